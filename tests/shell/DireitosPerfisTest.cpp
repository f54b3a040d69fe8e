// What each demonstration profile may do through the database, checked as a
// user with a plain connection would: log on as the profile's user, SET ROLE
// to the profile, run the statement. PostgreSQL itself must refuse (42501)
// exactly what the profile's menus do not reach, and let through what they
// do, whatever the client shows or hides.
//
// A form that adds a procedure, a table write or a read to the database adds
// its rows to kDireitos below, with the profiles whose menus reach it.

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "platform/db/Query.h"
#include "support/BancoTeste.h"

namespace {

// The demonstration profiles, one bit each.
enum Perfil : unsigned {
    Distribuicao = 1,   // distribuidor: pre-distribution, distribution, case registration
    Cartorio = 2,       // escrivao: registry office, documents
    Magistrado = 4,     // juiz
    Administrador = 8,  // admin: administration, configuration
};
constexpr unsigned Ninguem = 0;
constexpr unsigned Todos = Distribuicao | Cartorio | Magistrado | Administrador;

struct PerfilDemo {
    Perfil perfil;
    const char* login;
    const char* papel;
};
constexpr PerfilDemo kPerfis[] = {
    {Distribuicao, "distribuidor", "perfil_distribuicao"},
    {Cartorio, "escrivao", "perfil_cartorio"},
    {Magistrado, "juiz", "perfil_magistrado"},
    {Administrador, "admin", "perfil_administrador"},
};

struct Direito {
    const char* sql;  // %N stands for N untyped NULL arguments
    unsigned podem;   // the profiles whose menus reach it
};

// Table writes are written so that no row is touched (`where false`): the
// privilege check comes before any row, so the only failure left is the
// refusal itself.
const Direito kDireitos[] = {
    // ------------------------------------------------ logon and the "Segurança" menu
    {"select * from sp_ValidaUsuario('juiz', 'lumora', 1)", Todos},
    {"select sp_login('juiz', 'lumora')", Todos},
    {"select * from sp_AlterarSenha(%4)", Todos},
    {"select * from sp_GravarPerfilUsuario(%2)", Todos},
    {"select intUsuarioId, strUsuario, strNome, bolAtivo from tblUsuario", Todos},
    {"select strSenha from tblUsuario", Ninguem},
    {"update tblUsuario set strNome = strNome where false", Ninguem},
    {"insert into tblUsuarioPerfil select * from tblUsuarioPerfil where false", Ninguem},
    {"select fnSincronizarPerfisUsuario(1)", Ninguem},

    // ------------------------------------------------ reference lists and their cache
    {"select * from tblConfig", Todos},
    {"select * from tblSetorVaraDistribuicao", Todos},
    {"select * from tblClasseCNJ", Todos},
    {"select * from tblVersaoTabela", Todos},
    {"select * from tblTipoVara", Todos},
    {"insert into tblTipoVara select * from tblTipoVara where false", Ninguem},
    {"select FDescricaoCodClasseCNJ(1), fnCalculaMOD97(1, 1)", Todos},
    {"update tblVersaoTabela set strNomeTabela = strNomeTabela where false", Ninguem},
    {"insert into tblVara select * from tblVara where false", Ninguem},
    {"delete from tblMunicipio where false", Ninguem},

    // ------------------------------------------------ district configuration
    {"update tblConfig set strVersao = strVersao where false", Administrador},
    {"select * from sp_ReconfigurarComarca(%3)", Administrador},
    {"update tblPeriodoExcepcional set dtaTermino = dtaTermino where false", Administrador},
    {"insert into tblPeriodoExcepcional select * from tblPeriodoExcepcional where false", Ninguem},

    // ------------------------------------------------ case query (every "Consultar Processo")
    {"select fnDefinirEscopoSessao(%2)", Todos},
    {"select * from SP_EscolherProcesso_Parte_1(%14)", Todos},
    {"select * from SP_EscolherProcesso_NumeroUnico_1(%10)", Todos},
    {"select * from SP_EscolherProcesso_NumeroAntigo_1(%7)", Todos},
    {"select * from SP_EscolherProcesso_Advogado_1(%9)", Todos},
    {"select * from SP_EscolherProcesso_Outros_1(%8)", Todos},
    {"select * from viewProcesso", Todos},
    {"select * from ViewResumoProcesso", Todos},
    {"select * from tblConsulta", Todos},
    {"insert into tblConsulta select * from tblConsulta where false", Ninguem},
    {"select * from viewProcessoParteAdvogado", Distribuicao | Cartorio | Magistrado},
    {"select * from tblProcesso", Todos},
    {"select * from tblProcessoParte", Todos},
    {"insert into tblProcesso select * from tblProcesso where false", Ninguem},
    {"update tblProcesso set bolSegredoJustica = bolSegredoJustica where false", Ninguem},
    {"delete from tblProcesso where false", Ninguem},
    {"delete from tblDistribuicao where false", Ninguem},

    // ------------------------------------------------ party register ("Cadastrar Parte")
    {"select * from sp_CadastrarParte(%32)", Distribuicao | Cartorio},
    {"select fnTextoFalha('22001')", Distribuicao | Cartorio},
    {"insert into tblParte select * from tblParte where false", Distribuicao | Cartorio},
    {"update tblParteFisica set strMae = strMae where false", Distribuicao | Cartorio},
    {"delete from tblParteDocumento where false", Distribuicao | Cartorio},
    {"insert into tblPartePerfil select * from tblPartePerfil where false",
     Distribuicao | Cartorio},

    // ------------------------------------------------ lawyer register ("Cadastrar Advogado/...")
    {"select * from sp_CadastrarAdvogado(%23)", Distribuicao | Cartorio},
    {"select * from sp_AlterarAdvogado(%21)", Distribuicao | Cartorio},
    {"insert into tblAdvogado select * from tblAdvogado where false", Distribuicao | Cartorio},
    {"update tblAdvogado set strAdvogado = strAdvogado where false", Distribuicao | Cartorio},
    {"delete from tblAdvogado where false", Distribuicao | Cartorio},
    {"select * from tblAdvogado", Todos},

    // ------------------------------------------------ parties of a case
    {"insert into tblProcessoParte select * from tblProcessoParte where false",
     Distribuicao | Cartorio},
    {"update tblProcessoParte set bolParteExcluida = bolParteExcluida where false",
     Distribuicao | Cartorio},
    {"insert into tblProcessoParteHistorico select * from tblProcessoParteHistorico where false",
     Distribuicao | Cartorio},
    {"delete from tblProcessoParte where false", Ninguem},

    // ------------------------------------------------ where a case file lies
    {"insert into tblProcessoLocalizacao select * from tblProcessoLocalizacao where false",
     Distribuicao | Cartorio | Magistrado},
    {"delete from tblProcessoLocalizacao where false", Ninguem},

    // ------------------------------------------------ slips and their series
    {"select * from tblBoleto", Todos},
    {"insert into tblBoleto select * from tblBoleto where false", Distribuicao},
    {"delete from tblBoleto where false", Distribuicao},
    {"update tblBoleto set intNumeroBoleto = intNumeroBoleto where false", Ninguem},
    // The costs office's series: no demonstration profile shows its menu.
    {"insert into tblRegistroBoleto select * from tblRegistroBoleto where false", Ninguem},
    {"update tblRegistroBoleto set intSerieFinal = intSerieFinal where false", Ninguem},
    {"delete from tblRegistroBoleto where false", Ninguem},

    // ------------------------------------------------ distribution
    {"select * from SP_Distribuicao(%57)", Distribuicao | Cartorio | Magistrado},
    {"select * from SP_DistribuicaoLote(%56)", Distribuicao},
    {"select * from SP_DistribuicaoLoteLC140(%56)", Distribuicao},
    // The steps inside the procedures are theirs alone.
    {"select fnDistribuirProcessoNovo(%54)", Ninguem},
    {"select fnRedistribuirProcesso(%15)", Ninguem},
    {"select fnProximoSequencial(%2)", Ninguem},
    {"select * from tblQuantidadeDistribuicao", Todos},
    {"update tblQuantidadeDistribuicao set intQuantidade = intQuantidade where false", Ninguem},
    {"select * from tblSorteioDistribuicao", Todos},
    {"insert into tblSorteioDistribuicao overriding system value "
     "select * from tblSorteioDistribuicao where false",
     Ninguem},
    {"delete from tblSorteioDistribuicao where false", Ninguem},
    {"truncate tblSorteioDistribuicao", Ninguem},
    // TFormHistoricoParteProcesso and TFormVincularHistorico
    {"select * from sp_VincularHistoricoParte(%8)", Distribuicao | Cartorio},
    {"select * from sp_AlterarHistoricoParte(%3)", Distribuicao | Cartorio},
    {"select * from sp_RemoverHistoricoParte(%2)", Distribuicao | Cartorio},
    {"select * from tblProcessoParteHistorico", Todos},
    {"delete from tblProcessoParteHistorico where false", Distribuicao | Cartorio},
    {"update tblProcessoParteHistorico set strComplemento = strComplemento where false",
     Distribuicao | Cartorio},
    {"update tblProcessoParteHistorico set dtaEvento = dtaEvento where false", Ninguem},
    {"update tblProcesso set bolReuPreso = bolReuPreso where false", Distribuicao | Cartorio},
    {"select * from tblTipoEvento", Todos},

    // TFormVincularAssunto (opened by the case registration hub) and the subject tab of
    // TFormAlterarPeticaoInicial (also in the administration menu)
    {"select * from sp_CadastrarProcessoAssunto(%5)", Distribuicao | Cartorio | Administrador},
    {"select fnMoverProcessoAssunto(%4)", Distribuicao | Cartorio | Administrador},
    {"select fnRemoverProcessoAssunto(%2)", Distribuicao | Cartorio | Administrador},
    {"select fnTravarAssuntosProcesso(%2)", Distribuicao | Cartorio | Administrador},
    {"select * from tblProcessoAssunto", Todos},
    {"insert into tblProcessoAssunto select * from tblProcessoAssunto where false",
     Distribuicao | Cartorio | Administrador},
    {"update tblProcessoAssunto set intOrdem = intOrdem where false",
     Distribuicao | Cartorio | Administrador},
    {"delete from tblProcessoAssunto where false", Distribuicao | Cartorio | Administrador},

    // TFormAlterarPeticaoInicial (pre-distribution, administration and external distribution)
    {"select * from sp_AlterarPeticaoInicial(%43)", Distribuicao | Administrador},
    {"select fnDataPlantaoValida(%2)", Distribuicao | Administrador},
    {"select * from tblProcessoClasseCNJHistorico", Todos},
    {"insert into tblProcessoClasseCNJHistorico select * from tblProcessoClasseCNJHistorico "
     "where false",
     Ninguem},

    // TFormVincularAdvogado (opened by the case registration hub)
    {"select FListaTiposAdvogado(1)", Distribuicao | Cartorio},
    {"insert into tblProcessoParteAdvogado select * from tblProcessoParteAdvogado where false",
     Distribuicao | Cartorio},
    {"update tblProcessoParteAdvogado set intTipoAdvogadoId = intTipoAdvogadoId where false",
     Ninguem},

    // ------------------------------------------------ articles: "Cadastrar Artigo",
    // TFormVincularArtigo
    {"insert into tblArtigo select * from tblArtigo where false", Distribuicao},
    {"update tblArtigo set strNumeroArtigo = strNumeroArtigo where false", Distribuicao},
    {"delete from tblArtigo where false", Distribuicao},
    {"select * from tblTipoSolicitante", Distribuicao | Cartorio},
    {"insert into tblProcessoParteArtigo (intProcessoParteId, intArtigoId) "
     "select intProcessoParteId, intArtigoId from tblProcessoParteArtigo where false",
     Distribuicao | Cartorio},
    {"update tblProcessoParteArtigo set intArtigoId = intArtigoId where false", Ninguem},
    // The case registration hub unlinks an article from a party.
    {"delete from tblProcessoParteArtigo where false", Distribuicao | Cartorio},
    {"insert into tblTipoSolicitante select * from tblTipoSolicitante where false", Ninguem},
    // "Tipificação da parte em Processos  Criminais" reads where each article came from.
    {"select * from tblOrigemTipificacao", Cartorio | Magistrado},
    {"insert into tblOrigemTipificacao select * from tblOrigemTipificacao where false", Ninguem},
    // TFormVincularArma, TFormVincularObjeto, TFormVincularValor, TFormVincularCda
    {"select * from tblProcessoArma, tblProcessoObjeto, tblProcessoValor, tblProcessoCda where false",
     Todos},
    {"insert into tblProcessoArma select * from tblProcessoArma where false",
     Distribuicao | Cartorio},
    {"update tblProcessoObjeto set strObjeto = strObjeto where false", Distribuicao | Cartorio},
    {"delete from tblProcessoValor where false", Distribuicao | Cartorio},
    {"insert into tblProcessoCda select * from tblProcessoCda where false",
     Distribuicao | Cartorio},
    {"update tblProcessoCda set StrCda = StrCda where false", Distribuicao | Cartorio},
    {"delete from tblProcessoCda where false", Distribuicao | Cartorio},
    {"delete from tblProcessoArma where false", Distribuicao | Cartorio},
    // ------------------------------------------------ TFormVincularTestemunha, TFormVincularJurado
    {"select * from sp_VincularTestemunha(%4)", Cartorio | Magistrado},
    {"select * from sp_VincularJurado(%4)", Cartorio | Magistrado},
    {"select * from tblProcessoTestemunha", Cartorio | Magistrado},
    {"select * from tblTipoArrolamento", Cartorio | Magistrado},
    {"select * from tblProcessoJurado", Cartorio | Magistrado},
    {"delete from tblProcessoTestemunha where false", Cartorio | Magistrado},
    {"delete from tblProcessoJurado where false", Cartorio | Magistrado},
    {"insert into tblProcessoTestemunha select * from tblProcessoTestemunha where false", Ninguem},
    {"update tblProcessoJurado set bolSegredoJustica = 'N' where false", Ninguem},
    {"select * from tblProcessoNumeracaoVinculo", Ninguem},
    {"select fnProximoNumeroVinculo(%4)", Ninguem},

    // ------------------------------------------------ amendment (TFormAditarParteProcesso):
    // witnesses
    // (the reads are the registers' rows below)

    // ------------------------------------------------ TFormCadastrarTestemunha,
    // TFormCadastrarJurado
    {"select * from tblTestemunha", Distribuicao | Cartorio | Magistrado},
    {"insert into tblTestemunha select * from tblTestemunha where false", Cartorio | Magistrado},
    {"update tblTestemunha set strTestemunha = strTestemunha where false", Cartorio | Magistrado},
    {"delete from tblTestemunha where false", Cartorio | Magistrado},
    {"select * from tblTestemunhaDocumento", Distribuicao | Cartorio | Magistrado},
    {"insert into tblTestemunhaDocumento select * from tblTestemunhaDocumento where false",
     Cartorio | Magistrado},
    {"update tblTestemunhaDocumento set strNumeroDocumento = strNumeroDocumento where false",
     Cartorio | Magistrado},
    {"delete from tblTestemunhaDocumento where false", Cartorio | Magistrado},
    {"select * from sp_CadastrarJurado(%23)", Cartorio | Magistrado},
    {"select * from tblJurado", Cartorio | Magistrado},
    {"insert into tblJurado select * from tblJurado where false", Ninguem},
    {"update tblJurado set strJurado = strJurado where false", Ninguem},
    {"delete from tblJurado where false", Ninguem},
    {"select * from tblJuradoDocumento", Cartorio | Magistrado},
    {"insert into tblJuradoDocumento select * from tblJuradoDocumento where false",
     Cartorio | Magistrado},
    {"update tblJuradoDocumento set strNumeroDocumento = strNumeroDocumento where false",
     Cartorio | Magistrado},
    {"delete from tblJuradoDocumento where false", Cartorio | Magistrado},
    // TFormCadastrarProcesso: party unlink, detail, classification, letter, inquiry, last
    // distribution
    {"select * from SP_ExcluirProcessoParte(%2)", Distribuicao | Cartorio},
    {"delete from tblProcessoParteAdvogado where false", Distribuicao | Cartorio},
    {"update tblProcessoParte set intTipoParticipacaoId = intTipoParticipacaoId,"
     " intQualificacaoId = intQualificacaoId, bolSegredoJustica = bolSegredoJustica,"
     " bolParteAutora = bolParteAutora where false",
     Distribuicao | Cartorio},
    {"update tblProcesso set intCompetenciaId = intCompetenciaId, intClasseCNJId = intClasseCNJId"
     " where false",
     Distribuicao | Cartorio},
    {"select * from sp_SalvarCartaPrecatoria(%7)", Distribuicao | Cartorio},
    {"select * from sp_SalvarInquerito(%7)", Distribuicao | Cartorio},
    {"select fnTravarDadosProcesso(%3)", Distribuicao | Cartorio},
    {"insert into tblCartaPrecatoria (intProcessoId, intMunicipioComarcaId, strNumero)"
     " select intProcessoId, intMunicipioComarcaId, strNumero from tblCartaPrecatoria where false",
     Distribuicao | Cartorio},
    {"update tblCartaPrecatoria set strNumero = strNumero where false", Distribuicao | Cartorio},
    {"update tblCartaPrecatoria set intProcessoId = intProcessoId where false", Ninguem},
    {"delete from tblCartaPrecatoria where false", Ninguem},
    {"insert into tblInquerito (intProcessoId, intMunicipioComarcaId, strNumero)"
     " select intProcessoId, intMunicipioComarcaId, strNumero from tblInquerito where false",
     Distribuicao | Cartorio},
    {"update tblInquerito set dtaFato = dtaFato where false", Distribuicao | Cartorio},
    {"update tblInquerito set intProcessoId = intProcessoId where false", Ninguem},
    {"delete from tblInquerito where false", Ninguem},
    {"select * from sp_SalvarUltimaDistribuicao(%13)", Distribuicao | Cartorio},
    {"select fnTravarNumeroBoleto(%2)", Distribuicao | Cartorio},
    {"update tblDistribuicao set intJuizId = intJuizId, intEscrivaoId = intEscrivaoId,"
     " dtaDesignada = dtaDesignada, intOficialJusticaId = intOficialJusticaId,"
     " strMotivo = strMotivo where false",
     Distribuicao | Cartorio},
    {"update tblDistribuicao set intVaraId = intVaraId where false", Ninguem},
    {"update tblProcesso set bolAssistenciaJudiciaria = bolAssistenciaJudiciaria,"
     " intBoletoId = intBoletoId where false",
     Distribuicao | Cartorio},
    {"insert into tblBoleto (intNumeroBoleto, intMunicipioComarcaId, intBoletoStatusId,"
     " intPrazoValidade, bolInternet) select intNumeroBoleto, intMunicipioComarcaId,"
     " intBoletoStatusId, intPrazoValidade, bolInternet from tblBoleto where false",
     Distribuicao | Cartorio},
    {"select * from tblCartorioOficialJustica where false", Distribuicao | Cartorio},
    {"insert into tblCartorioOficialJustica (intOficialJusticaId, intCartorioId,"
     " intMunicipioComarcaId) select intOficialJusticaId, intCartorioId, intMunicipioComarcaId"
     " from tblCartorioOficialJustica where false",
     Ninguem},
    // ------------------------------------------------ prisoner and seized-items reports
    // TFormSelecionaArmaObjVlr, TformselecionaReuProvisorio
    {"select * from SP_Relatorio_ArmaObjetoValor(%3)", Distribuicao | Cartorio},
    {"select * from sp_RelatorioControlePrisaoProvisoria(%7)", Distribuicao | Cartorio},
    // ------------------------------------------------ flow reports
    // TFormSelecionarDataVaraMovimento (secretariat, magistrate, distribution),
    // TFormSelecionarDataMovimento (secretariat)
    {"select * from sp_arvore_movimento_cnj(%1)", Distribuicao | Cartorio | Magistrado},
    {"select * from tblNaturezaTipoVara, tblClasseTipoAcao, tblNaturezaClasse where false",
     Distribuicao | Cartorio | Magistrado},
    {"insert into tblNaturezaTipoVara select * from tblNaturezaTipoVara where false", Ninguem},
    // TFormSelecionaDataProtocolo (secretariat and the support sectors)
    {"select * from sp_Relatorio_RecebimentoProcessosQuantitativo(%6)", Cartorio},
    {"select * from fnProtocoloUltimoMovimentoPeriodo(%6)", Cartorio},
    // Active cases of the sector (distribution), of the court and idle (secretariat)
    {"select * from sp_Relatorio_ProcessosAtivosnoSetor(%3)", Distribuicao},
    {"select * from sp_Relatorio_ProcessosAtivosdaVara(%4)", Cartorio},
    {"select * from fnRelatorioProcessosAtivos(%5)", Distribuicao | Cartorio},
    {"select * from sp_ProcessosAtivosParados(%3)", Cartorio},
    {"select * from viewUltimoMovimento where false", Cartorio},
    // Remittances (secretariat); carga and vista (secretariat and magistrate)
    {"select * from sp_Relatorio_RemessaProcessos(%5)", Cartorio},
    {"select * from sp_Relatorio_ProcessosCargaVista(%10)", Cartorio | Magistrado},
    // ------------------------------------------------ moving a lawyer's or party's cases
    // TFormTransferirProcessoAdvogado, TFormTransferirProcessoParte
    {"select * from SP_TransferirParte(%6)", Distribuicao},
    {"select * from sp_TransferirAdvogado(%2)", Distribuicao},
    {"select * from sp_ExcluirAdvogadoSemVinculo(%1)", Distribuicao},
    {"update tblProcessoParteAdvogado set intAdvogadoId = intAdvogadoId where false", Ninguem},
    // ------------------------------------------------ divorce data of a judgment
    // TFormDadosDivorcio
    {"select * from tblTipoRegimeBens, tblTipoGuarda", Todos},
    {"select * from tblDivorcioIBGE", Cartorio | Magistrado},
    {"update tblDivorcioIBGE set dtaCasamento = dtaCasamento where false", Cartorio},
    {"delete from tblDivorcioIBGE where false", Ninguem},
    // ------------------------------------------------ templates and documents of a case
    // TFormDocumentoArvoreModeloNovo (sector templates; generic ones from the configuration)
    {"select intDocumentoModeloId from tblDocumentoModelo, tblDocumentoGrupo, tblDocumentoSubGrupo"
     " where false",
     Cartorio | Administrador},
    {"insert into tblDocumentoModelo select * from tblDocumentoModelo where false",
     Cartorio | Administrador},
    {"update tblDocumentoModelo set strTitulo = strTitulo where false", Cartorio | Administrador},
    {"delete from tblDocumentoCompetencia where false", Cartorio | Administrador},
    {"insert into tblDocumentoGrupo select * from tblDocumentoGrupo where false", Ninguem},
    // TFormDocumentoVariaveis
    {"select strSql from tblDocumentoVariaveis", Cartorio | Administrador},
    {"update tblDocumentoVariaveis set strSql = strSql where false", Administrador},
    // TFormCadastrarDocumentoProcesso_0
    {"select * from sp_cadastrar_documento(%8)", Cartorio},
    {"select strTitulo from tblProcessoDocumento", Todos},  // the case summary lists them
    {"delete from tblProcessoDocumento where false", Cartorio},
    {"update tblProcessoDocumento set bolPublicado = 'S' where false", Cartorio},
    {"select * from sp_salvar_documento_certidao(%4)", Ninguem},
    // ------------------------------------------------ moving a case: the type picker and the
    // lists of the movement form's detail panels
    {"select FDescricaoCodTipoMovimentoCNJ(1)", Todos},
    {"select * from tblTipoMovimentoCNJGrupo, tblTipoMovimentoCNJPerfil, tblTipoConclusao,"
     " tblSituacaoEvento, tblDestinatario, tblSetorRemessa, tblTipoSituacaoJuiz,"
     " tblMovimentoProcessoParte, tblPublicacao where false",
     Todos},
    {"insert into tblTipoMovimentoCNJPerfil select * from tblTipoMovimentoCNJPerfil where false",
     Ninguem},
    {"select * from fnJuizMovimentacao(123, 2101)", Distribuicao | Cartorio | Magistrado},
    {"select * from fnPerfisDoUsuario(3), fnSetorTemPerfil(2, 4)",
     Distribuicao | Cartorio | Magistrado},
    {"select * from tblMunicipioSetor", Distribuicao | Cartorio | Magistrado},
    {"select strGrupo from tblDocumentoGrupo", Todos},  // the movement form's groups
    {"select * from tblUsuarioPerfil", Ninguem},
    // recording movements: the batch of the movement form and the conclusion
    // steps it keeps; the writers run only inside the procedures
    {"select * from sp_MovimentarProcesso_Lote(%35)", Distribuicao | Cartorio | Magistrado},
    // The journal publication and the writ print of the movement form.
    {"insert into tblPublicacao select * from tblPublicacao where false",
     Distribuicao | Cartorio | Magistrado},
    {"select * from tblMandadoOficialJustica where false", Distribuicao | Cartorio | Magistrado},
    {"select * from tblProtocoloProcessoConcluso where false",
     Distribuicao | Cartorio | Magistrado},
    {"select fnGravarMovimento(%12)", Ninguem},
    {"select fnGravarStatusProcesso(%4)", Ninguem},
    {"select fnBaixarProcesso(%4)", Ninguem},
    {"select * from fnPerfilSessaoMovimento(%2)", Ninguem},
    // cancelling a movement, with a second user's authorisation
    {"select * from sp_ValidarAutorizacao(%3)", Magistrado},
    {"select * from sp_CancelarMovimento(%7)", Magistrado},
    {"select * from fnValidarAutorizador(%3)", Ninguem},
    // linking articles to the parties after a denúncia, from the movement form
    {"select sp_VincularArtigoMovimento(%4)", Distribuicao | Cartorio | Magistrado},
    // receiving conclusions, archiving and unarchiving, the conclusos report
    {"select * from sp_ReceberProcessosConclusos(%4)", Cartorio | Magistrado},
    {"select * from SP_ArquivarProcesso(%12)", Cartorio | Magistrado},
    {"select * from SP_DesarquivarProcesso(%7)", Cartorio | Magistrado},
    {"select fnProcessoConclusoJuiz(%2)", Cartorio | Magistrado},
    {"select fnProcessoCustasPendentes(%2)", Distribuicao | Cartorio | Magistrado},
    // the batch archive's grid, judges and appending links (its writes are the archive
    // procedure and the location entries above)
    {"select * from tblProcessoApenso, tblVaraCartorio, tblVaraJuiz where false", Todos},
    {"select fnpartesprocesso(%3)", Cartorio | Magistrado},
    {"select * from tblClasse where false", Cartorio | Magistrado},
    // hearings and judgments: written only through their procedures; the
    // hearing offer after a distribution reaches the distribution profile
    {"select * from sp_CadastrarAudiencia(%21)", Distribuicao | Cartorio | Magistrado},
    {"select * from sp_ExcluirAudiencia(%2)", Cartorio | Magistrado},
    {"select SP_AtualizaAudiencias(%1)", Todos},
    {"select * from sp_CadastrarSentenca(%18)", Cartorio | Magistrado},
    {"select * from sp_AlterarSentenca(%7)", Cartorio | Magistrado},
    {"select sp_RetirarPendente(%3)", Cartorio | Magistrado},
    {"select * from sp_DivorcioIBGE(%4)", Cartorio | Magistrado},
    {"select fnPeriodoExcepcionalAberto(%1)", Ninguem},
    {"select fnRecusaEscritaProcesso(%5)", Ninguem},
    {"select * from tblSentenca, tblTipoAtoSentenca, ViewComarca, ViewTermo where false",
     Cartorio | Magistrado},
    {"insert into tblSentencaArtigo select * from tblSentencaArtigo where false",
     Cartorio | Magistrado},
    {"update tblSentenca set strDescritiva = strDescritiva where false", Ninguem},
    {"insert into tblAudiencia select * from tblAudiencia where false", Ninguem},
    {"select * from tblConciliador, tblReferencia where false",
     Distribuicao | Cartorio | Magistrado},
    // sending and receiving between sectors: the open batch, the move of one
    // case, and the lists' reading of batches and sent protocols
    {"select * from sp_EnviarReceberProtocolo(%8)", Distribuicao | Cartorio | Magistrado},
    {"select * from sp_EnviarReceberProcesso(%19)", Distribuicao | Cartorio | Magistrado},
    {"select * from tblProtocolo, tblProtocoloProcesso where false",
     Distribuicao | Cartorio | Magistrado},
    {"insert into tblProtocolo select * from tblProtocolo where false", Ninguem},
    {"delete from tblProtocoloProcesso where false", Ninguem},
    {"select fnRecusaEnvioReceber(%4)", Ninguem},
    // intermediate petitions: received, altered and deleted from the secretariat, magistrate,
    // pre-distribution, external distribution and administration menus; sent from
    // pre-distribution
    {"select * from SP_CadastrarPeticaoIntermediaria(%25)", Todos},
    {"select * from SP_ExcluirPeticaoIntermediaria(%4)", Todos},
    {"select * from tblPeticaoIntermediariaNumeroAntigo", Todos},
    {"insert into tblPeticaoIntermediaria select * from tblPeticaoIntermediaria where false",
     Ninguem},
    {"select * from tblProtocoloPeticaoIntermediaria, tblProtocolo where false", Distribuicao},
    {"update tblProtocoloPeticaoIntermediaria set dtaEnvio = dtaEnvio where false", Ninguem},
    {"select * from SP_EnviarPeticaoIntermediaria(%3)", Distribuicao},
    {"select fnRetirarPeticaoEnvio(%3)", Distribuicao},
    {"select fnSelecionarPeticaoEnvio(1, 1, 1)", Distribuicao},
    {"select fnHorarioExpediente(%2)", Ninguem},
    // writing cases off, one by one and in batches
    {"select * from SP_BaixarProcesso(%8)", Distribuicao},
    {"select * from SP_BaixarProcesso_Lote(%7)", Distribuicao},
    {"select * from fnBaixarProcessoVerificado(%7)", Ninguem},
    {"select fnPodeAlterarPeticao(%3)", Ninguem},
    {"select * from fnPerfilSessaoPeticao(%2)", Ninguem},
};

// Expands %N into N untyped NULLs: each procedure has one signature, so
// PostgreSQL resolves the call by name and number of arguments.
QString Expandir(const char* modelo) {
    QString sql = QString::fromUtf8(modelo);
    const qsizetype marca = sql.indexOf(u'%');
    if (marca < 0) return sql;
    qsizetype fim = marca + 1;
    while (fim < sql.size() && sql[fim].isDigit()) ++fim;
    const int quantos = sql.mid(marca + 1, fim - marca - 1).toInt();
    QStringList nulos;
    for (int i = 0; i < quantos; ++i) nulos << QStringLiteral("null");
    return sql.left(marca) + nulos.join(QStringLiteral(", ")) + sql.mid(fim);
}

class DireitosPerfisTest : public BancoTeste {
  protected:
    // The profile's user, logged on with his own password and under the
    // profile's role, as the main window leaves a session.
    std::unique_ptr<Conexao> Conectar(const PerfilDemo& p) {
        auto conexao = std::make_unique<Conexao>();
        conexao->Open(ParametrosUsuario(QString::fromUtf8(p.login), QStringLiteral("lumora")));
        conexao->Executar(QStringLiteral("set role ") +
                          conexao->CitarIdentificador(QString::fromUtf8(p.papel)));
        return conexao;
    }

    // The SQLSTATE of the statement's failure, empty when it ran.
    static QString EstadoDe(Conexao& conexao, const QString& sql) {
        try {
            Query q(conexao, sql);
            q.ExecSQL();
            return {};
        } catch (const ErroBanco& e) {
            return e.sqlState().isEmpty() ? QStringLiteral("?") : e.sqlState();
        }
    }

    // The same, in a transaction that is always rolled back.
    static QString EstadoSemEfeito(Conexao& conexao, const QString& sql) {
        conexao.Executar(QStringLiteral("begin"));
        const QString estado = EstadoDe(conexao, sql);
        conexao.Executar(QStringLiteral("rollback"));
        return estado;
    }
};

TEST_F(DireitosPerfisTest, BancoRecusaOQueOsMenusDoPerfilNaoAlcancam) {
    for (const PerfilDemo& p : kPerfis) {
        auto conexao = Conectar(p);
        for (const Direito& d : kDireitos) {
            const QString sql = Expandir(d.sql);
            SCOPED_TRACE(std::string(p.papel) + ": " + sql.toStdString());
            const QString estado = EstadoSemEfeito(*conexao, sql);
            // Any other error of class 42 (no such object, wrong arguments,
            // syntax) means the row itself is wrong and proves nothing.
            if (estado.startsWith(QStringLiteral("42")) && estado != QStringLiteral("42501")) {
                ADD_FAILURE() << "linha inválida da tabela: " << estado.toStdString();
                continue;
            }
            if (d.podem & p.perfil)
                EXPECT_NE(estado, QStringLiteral("42501")) << "recusado a quem o menu alcança";
            else
                EXPECT_EQ(estado, QStringLiteral("42501")) << "permitido fora dos menus";
        }
    }
}

// The draw record stays whole even for its owner: no change but the move of
// its district, no removal, no emptying.
TEST_F(DireitosPerfisTest, RegistroDoSorteioNaoSeAlteraNemPeloDono) {
    ExecutarAdmin(QStringLiteral(
        "insert into tblSorteioDistribuicao (intMunicipioComarcaId, intCompetenciaId, "
        "intProcessoId, intDistribuicaoId, dtaSorteio, jsnCandidatas, jsnEmpatadas, "
        "jsnCartorios, intValorAleatorio, intVaraId, intCartorioId) "
        "values (2101, 1, 1, 1, now(), '[]', '[]', '[]', 7, 1, 1)"));
    const struct {
        const char* sql;
        bool recusa;
    } casos[] = {
        {"truncate tblSorteioDistribuicao", true},
        {"truncate tblSorteioDistribuicao restart identity cascade", true},
        {"delete from tblSorteioDistribuicao", true},
        {"update tblSorteioDistribuicao set intVaraId = 2", true},
        {"update tblSorteioDistribuicao set intMunicipioComarcaId = 2102", false},
    };
    // Each statement on its own, committed when it runs: what a refusal
    // leaves is what the owner would find afterwards.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(EstadoDe(Admin(), QString::fromUtf8(c.sql)),
                  c.recusa ? QStringLiteral("42501") : QString());
        Query q(Admin(),
                QStringLiteral("select count(*), min(intVaraId), min(intMunicipioComarcaId) "
                               "from tblSorteioDistribuicao"));
        q.Open();
        EXPECT_EQ(q.Fields(0).AsInteger(), 1);
        EXPECT_EQ(q.Fields(1).AsInteger(), 1);
        EXPECT_EQ(q.Fields(2).AsInteger(), c.recusa ? 2101 : 2102);
    }
}

}  // namespace

// Menu roles that no demonstration profile holds still get what their menus
// open: every role whose menu reaches the case registration screen writes the
// items that screen's linking keys open.
TEST_F(DireitosPerfisTest, PapeisDoCadastroDoProcessoGravamOsItensQueEleAbre) {
    const char* papeis[] = {"rolCartorio", "rolDistribuicaoCadastroProcesso",
                            "rolDistribuicaoExterna"};
    const char* tabelas[] = {"tblProcessoArma", "tblProcessoObjeto", "tblProcessoValor",
                             "tblProcessoCda", "tblProcessoAssunto"};
    for (const char* papel : papeis) {
        for (const char* tabela : tabelas) {
            Query q(Admin(), QStringLiteral("select has_table_privilege(:papel, :tabela, 'INSERT')"
                                            " and has_table_privilege(:papel, :tabela, 'UPDATE')"
                                            " and has_table_privilege(:papel, :tabela, 'DELETE')"
                                            " as pode"));
            q.ParamByName("papel") = QString::fromUtf8(papel);
            q.ParamByName("tabela") = QString::fromUtf8(tabela);
            q.Open();
            EXPECT_TRUE(q.FieldByName("pode").AsBoolean()) << papel << " " << tabela;
        }
        Query f(Admin(), QStringLiteral("select has_function_privilege(:papel,"
                                        " 'sp_CadastrarProcessoAssunto(integer, integer, integer,"
                                        " text, integer)', 'EXECUTE') as pode"));
        f.ParamByName("papel") = QString::fromUtf8(papel);
        f.Open();
        EXPECT_TRUE(f.FieldByName("pode").AsBoolean()) << papel;
        // The bailiffs the last distribution offers.
        Query o(Admin(), QStringLiteral("select has_table_privilege(:papel,"
                                        " 'tblCartorioOficialJustica', 'SELECT') as pode"));
        o.ParamByName("papel") = QString::fromUtf8(papel);
        o.Open();
        EXPECT_TRUE(o.FieldByName("pode").AsBoolean()) << papel;
    }
}

// The parties page of the case registration screen: whatever it reads, every
// profile holding one of the roles whose menus open the screen reads (the role
// itself or the base role every profile holds); what it writes, the role holds.
TEST_F(DireitosPerfisTest, PapeisDoCadastroDoProcessoAlcancamAPaginaDePartes) {
    const char* papeis[] = {"rolCartorio", "rolDistribuicaoCadastroProcesso",
                            "rolDistribuicaoExterna"};
    struct Objeto {
        const char* tipo;  // "tabela", "coluna" or "funcao"
        const char* nome;
        const char* direito;
        const char* coluna;
    };
    const Objeto objetos[] = {
        {"tabela", "tblProcessoParte", "SELECT", nullptr},
        {"tabela", "tblParte", "SELECT", nullptr},
        {"tabela", "tblParteFisica", "SELECT", nullptr},
        {"tabela", "tblParteJuridica", "SELECT", nullptr},
        {"tabela", "tblTipoParticipacao", "SELECT", nullptr},
        {"tabela", "tblClasseCNJTipoParticipacao", "SELECT", nullptr},
        {"tabela", "tblQualificacao", "SELECT", nullptr},
        {"tabela", "tblProcessoParteAdvogado", "SELECT", nullptr},
        {"tabela", "tblAdvogado", "SELECT", nullptr},
        {"tabela", "tblProcessoParteArtigo", "SELECT", nullptr},
        {"tabela", "tblArtigo", "SELECT", nullptr},
        {"tabela", "tblLei", "SELECT", nullptr},
        {"tabela", "tblTipoSolicitante", "SELECT", nullptr},
        {"tabela", "tblProcessoParteHistorico", "SELECT", nullptr},
        {"tabela", "tblTipoEvento", "SELECT", nullptr},
        {"coluna", "tblProcessoParte", "UPDATE", "intTipoParticipacaoId"},
        {"coluna", "tblProcessoParte", "UPDATE", "intQualificacaoId"},
        {"coluna", "tblProcessoParte", "UPDATE", "bolSegredoJustica"},
        {"coluna", "tblProcessoParte", "UPDATE", "bolParteAutora"},
        {"tabela", "tblProcessoParteAdvogado", "DELETE", nullptr},
        {"tabela", "tblProcessoParteArtigo", "DELETE", nullptr},
        {"tabela", "tblProcessoParteHistorico", "DELETE", nullptr},
        {"funcao", "SP_ExcluirProcessoParte(integer, integer)", "EXECUTE", nullptr},
        {"funcao", "fnRemoverProcessoAssunto(integer, integer)", "EXECUTE", nullptr},
    };
    for (const char* papel : papeis) {
        for (const Objeto& o : objetos) {
            QString sql;
            const QString tipo = QString::fromUtf8(o.tipo);
            if (tipo == u"tabela")
                sql = QStringLiteral(
                    "select has_table_privilege(:papel, :nome, :direito)"
                    "    or (:direito = 'SELECT'"
                    "        and has_table_privilege('rollumorapg', :nome, 'SELECT'))"
                    "    as pode");
            else if (tipo == u"coluna")
                sql = QStringLiteral(
                    "select has_column_privilege(:papel, :nome, :coluna, :direito) as pode");
            else
                sql = QStringLiteral(
                    "select has_function_privilege(:papel, :nome, :direito) as pode");
            Query q(Admin(), sql);
            q.ParamByName("papel") = QString::fromUtf8(papel);
            q.ParamByName("nome") = QString::fromUtf8(o.nome);
            q.ParamByName("direito") = QString::fromUtf8(o.direito);
            // Column names are given as typed; the catalogue holds them folded.
            if (o.coluna) q.ParamByName("coluna") = QString::fromUtf8(o.coluna).toLower();
            q.Open();
            EXPECT_TRUE(q.FieldByName("pode").AsBoolean())
                << papel << " " << o.nome << " " << o.direito << " " << (o.coluna ? o.coluna : "");
        }
    }
}
