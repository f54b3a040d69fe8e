// What each menu role may do through the database, checked as its clerk's
// plain connection would: log on as the role's test user, SET ROLE to his
// profile (that role and the base role), run the statement. PostgreSQL itself
// must refuse (42501) exactly what the role's menus do not reach, and let
// through what they do, whatever the client shows or hides. The base role
// alone is checked too: it reaches logon and the reference lists, nothing
// else.
//
// A row names the roles whose menu items open a form that runs it, directly
// or through the forms that form opens (src/shell/SegurancaPrincipal.cpp says
// which role shows which item, src/shell/MenuPrincipal.cpp which form each
// item opens; an item without an opener reaches nothing). A form that adds a
// procedure, a table write or a read adds its rows here, with those roles.

#include <gtest/gtest.h>

#include <QStringList>
#include <cstdint>
#include <iterator>
#include <memory>

#include "platform/db/Query.h"
#include "support/BancoTeste.h"
#include "support/PapeisTeste.h"

namespace {

// ---------------------------------------------------------------- roles

using Papeis = std::uint32_t;

// The menu roles, one bit each, and the base role every profile holds.
enum : Papeis {
    Cartorio = 1u << 0,
    Consulta = 1u << 1,
    Vara = 1u << 2,
    Magistrado = 1u << 3,
    CentralPrecatoria = 1u << 4,
    CentralMandados = 1u << 5,
    OficialJustica = 1u << 6,
    CentralMandadosAdm = 1u << 7,
    CentralInquerito = 1u << 8,
    ConsultaVEC = 1u << 9,
    VEC = 1u << 10,
    Contadoria = 1u << 11,
    Documento = 1u << 12,
    PreDistribuicao = 1u << 13,
    Administracao = 1u << 14,
    Configuracao = 1u << 15,
    Operador = 1u << 16,
    Distribuicao = 1u << 17,
    AvalJudicial = 1u << 18,
    PartJudicial = 1u << 19,
    Psicossocial = 1u << 20,
    DistAlterarClasse = 1u << 21,
    DistDesmembramento = 1u << 22,
    DistCadastroProcesso = 1u << 23,
    DistReabertura = 1u << 24,
    DistCancelar = 1u << 25,
    DistBaixa = 1u << 26,
    DistExterna = 1u << 27,
    Comissario = 1u << 28,
    Base = 1u << 29,
};

struct PapelMenu {
    Papeis bit;
    const char* nome;
};
constexpr PapelMenu kPapeis[] = {
    {Cartorio, "rolCartorio"},
    {Consulta, "rolConsulta"},
    {Vara, "rolVara"},
    {Magistrado, "rolMagistrado"},
    {CentralPrecatoria, "rolCentraldePrecatria"},
    {CentralMandados, "rolCentralMandados"},
    {OficialJustica, "rolOficialJustica"},
    {CentralMandadosAdm, "rolCentralMandadosAdministrador"},
    {CentralInquerito, "rolCentralInquerito"},
    {ConsultaVEC, "rolConsultaVEC"},
    {VEC, "rolVEC"},
    {Contadoria, "rolContadoria"},
    {Documento, "rolDocumento"},
    {PreDistribuicao, "rolPreDistribuicao"},
    {Administracao, "rolAdministracao"},
    {Configuracao, "rolConfiguracao"},
    {Operador, "rolOperador"},
    {Distribuicao, "rolDistribuicao"},
    {AvalJudicial, "rolAvalJudicial"},
    {PartJudicial, "rolPartJudicial"},
    {Psicossocial, "rolPsicossocial"},
    {DistAlterarClasse, "rolDistribuicaoAlterarClasse"},
    {DistDesmembramento, "rolDistribuicaoDesmembramento"},
    {DistCadastroProcesso, "rolDistribuicaoCadastroProcesso"},
    {DistReabertura, "rolDistribuicaoReabertura"},
    {DistCancelar, "rolDistribuicaoCancelar"},
    {DistBaixa, "rolDistribuicaoBaixa"},
    {DistExterna, "rolDistribuicaoExterna"},
    {Comissario, "rolcomissario"},
};

constexpr Papeis Ninguem = 0;
// Every menu role: what the main window runs for any profile it opens for
// (a profile without a menu role is turned away at logon).
constexpr Papeis CadaPapel = Base - 1;
// The base role, so every profile: logon and the reference lists only.
constexpr Papeis Todos = CadaPapel | Base;

// ---------------------------------------------------------------- groups
//
// The roles that reach one form, named once. Some roles show an item inside
// another role's menu (the distribution items of their own, the
// magistrate's item in the secretariat's menu): the item's right is its own
// role's.

// The case chooser with its summary and its complete-record print: every
// "Consultar Processo" item (secretariat, magistrate, court, central of
// precatory letters, central of inquiries, penal execution "Consultar
// Processo de Conhecimento", costs office, pre-distribution, distribution,
// the three support sectors, "Consultas" of rolConsulta and of
// rolAdministracao) and every item that chooses a case first (the documents
// menu's "Cadastrar Documento", the external distribution's items, the
// operator's "Alterar Petição Inicial", "Cadastrar Processo" and "Baixar
// Processo" of their distribution roles).
constexpr Papeis kEscolhaProcesso =
    Cartorio | Consulta | Vara | Magistrado | CentralPrecatoria | CentralInquerito | ConsultaVEC |
    VEC | Contadoria | Documento | PreDistribuicao | Administracao | Operador | Distribuicao |
    AvalJudicial | PartJudicial | Psicossocial | DistCadastroProcesso | DistBaixa | DistExterna |
    // "Cancelar Distribuição", "Reativar Processo" and the distribution's corrections.
    DistCancelar | DistReabertura | DistAlterarClasse;
// The screens of one case (every form on the case loop, the hearing form the
// court's "Consultar Audiência" opens): their header and their "Localização"
// button. The pure case queries open none.
constexpr Papeis kTelasProcesso = kEscolhaProcesso & ~(Consulta | ConsultaVEC | VEC);
// What a case's own tables show, read by the case chooser and the case
// screens, and by the document variables of the system configuration, whose
// "Testa SQL" runs a variable's statement over a case.
constexpr Papeis kLeituraCaso = kEscolhaProcesso | Configuracao;
// The case registration hub (TFormCadastrarProcesso) and the linking forms it
// opens (parties, amendment, objects, weapons, values, subjects, debt
// certificates, lawyers, articles, history): "Cadastrar Processo" of the
// secretariat, "Cadastrar Informações de Processo Excepcional" of the
// secretariat and of the magistrate, "Cadastrar Processo" of
// rolDistribuicaoCadastroProcesso and of the external distribution, and the
// "Cadastrar" button of the movement form (rolCartorio, rolMagistrado,
// rolContadoria, rolDistribuicao).
constexpr Papeis kCadastroProcesso =
    Cartorio | Magistrado | Contadoria | Distribuicao | DistCadastroProcesso | DistExterna;
// The party register: "Cadastrar Parte" of the secretariat and of the
// distribution, the new party of the initial petitions (pre-distribution,
// external distribution, the exceptional case of the secretariat and of the
// magistrate) and of the petition alteration (pre-distribution,
// administration, operator, external distribution), the hub's party link and
// amendment, and the sentenced person added by the execution-case
// registration.
constexpr Papeis kCadastroParte =
    kCadastroProcesso | PreDistribuicao | Administracao | Operador | VEC;
// Changing a person already in the register: "Cadastrar Parte" of the
// secretariat and of the distribution, and the hub's party link, which opens
// the register on a linked party. A new party of a petition only adds one,
// and the magistrate's only hub item (the exceptional cases) opens the
// register read-only.
constexpr Papeis kAlteraParte = (Cartorio | Distribuicao | kCadastroProcesso) & ~Magistrado;
// The lawyer register: "Cadastrar Advogado/Defensor/Promotor/Procurador" of
// the secretariat and of the distribution, and the hub's lawyer link.
constexpr Papeis kCadastroAdvogado = Cartorio | Distribuicao | kCadastroProcesso;
// The initial petition and its distribution: "Receber Petição Inicial" of
// the pre-distribution and of the external distribution, "Cadastrar Processo
// Excepcional" of the secretariat and of the magistrate.
constexpr Papeis kPeticaoInicial = Cartorio | Magistrado | PreDistribuicao | DistExterna;
// "Alterar Petição Inicial" of the pre-distribution, the administration (and
// its operator) and the external distribution.
constexpr Papeis kAlterarPeticao = PreDistribuicao | Administracao | Operador | DistExterna;
// The subjects of a case: the hub's subject link and the alteration's page.
constexpr Papeis kAssuntos = kCadastroProcesso | kAlterarPeticao;
// "Receber Petição Intermediária" of the secretariat, magistrate, central of
// precatory letters, central of inquiries, pre-distribution, external
// distribution and "Alterar / Excluir Petição Intermediária" of the
// administration and its operator.
constexpr Papeis kPeticaoIntermediaria = Cartorio | Magistrado | CentralPrecatoria |
                                         CentralInquerito | PreDistribuicao | Administracao |
                                         Operador | DistExterna;
// The slips the intermediate petitions and the hub's last distribution issue.
constexpr Papeis kBoletos = kPeticaoIntermediaria | kCadastroProcesso;
// The movement form: "Movimentação de Processo" of the secretariat and of the
// magistrate, "Movimentar Processo (CNJ)" of the costs office, "Movimentação
// de Processos" of the distribution, "Movimentar Processo" of the two centrals.
constexpr Papeis kMovimentacao =
    Cartorio | Magistrado | Contadoria | Distribuicao | CentralPrecatoria | CentralInquerito;
// The writs of a case: issued by the registry office and the magistrate
// ("Gerar Expediente"), read by the central of writs for its reports.
constexpr Papeis kLeituraMandados = Cartorio | Magistrado | CentralMandados;
// "Gerar Expediente" of a court that works with the central of writs: the
// secretariat's and the magistrate's items and those of the two centrals.
constexpr Papeis kExpedicaoCentral = Cartorio | Magistrado | CentralPrecatoria | CentralInquerito;
// The writ reports of one filter dialog: the secretariat's "Submenu Mandados", the
// central of writs' and the bailiff's reports, and the magistrate's "Relatório de
// Expedientes / Oficial de Justiça" (which lists no writ one by one).
constexpr Papeis kRelatoriosMandados = Cartorio | Magistrado | CentralMandados | OficialJustica;
constexpr Papeis kRelatoriosMandadosDetalhe = kRelatoriosMandados & ~Magistrado;
// The hearing form: "Cadastrar Audiência" of the secretariat, magistrate and
// central of precatory letters, the court's "Consultar Audiência" (which
// opens a hearing), the movement form's "Audiências", and the offer after a
// distribution (pre-distribution, external distribution).
constexpr Papeis kAudiencia = Cartorio | Vara | Magistrado | CentralPrecatoria | Contadoria |
                              PreDistribuicao | Distribuicao | DistExterna;
// "Consultar Audiência" (secretariat, magistrate, court, central of
// precatory letters, whose "Consultar Advogado" opens it too; on an appeal
// panel the distribution profile's "Turma Recursal" menu, the court's).
constexpr Papeis kConsultaAudiencia =
    Cartorio | Vara | Magistrado | CentralPrecatoria | Distribuicao;
// The documents of a case: "Cadastrar Documento" of the documents menu
// (rolDocumento, rolCartorio, rolDistribuicao) and of the three support
// sectors, and the hearing form's "Cadastrar Documento".
constexpr Papeis kDocumentos = kAudiencia | Documento | AvalJudicial | PartJudicial | Psicossocial;
// The template tree: "Cadastrar Modelo(s)" of the same menus, the picker of
// the documents form (which saves and deletes as well), and the generic
// templates of the configuration.
constexpr Papeis kModelos = kDocumentos | Configuracao;
// The judgments: the magistrate's "Cadastrar Julgamento" (and his button on
// the hearing form), the central of precatory letters' "Cadastrar Sentença ou
// Decisão".
constexpr Papeis kJulgamento = Magistrado | CentralPrecatoria;
// Witnesses: "Cadastrar/Vincular Testemunha" of the secretariat and of the
// magistrate, "Vincular Testemunha" of the central of precatory letters.
constexpr Papeis kTestemunhas = Cartorio | Magistrado | CentralPrecatoria;
// Jurors: "Cadastrar/Vincular Jurado" of the secretariat and of the magistrate.
constexpr Papeis kJurados = Cartorio | Magistrado;
// Sending cases: "Enviar Processo" of the costs office, distribution,
// external distribution and support sectors, and the hub's "Enviar" (where
// its item lets it send: not from the movement form).
constexpr Papeis kEnvio = Cartorio | Magistrado | Contadoria | Distribuicao | AvalJudicial |
                          PartJudicial | Psicossocial | DistCadastroProcesso | DistExterna;
// "Receber Processo" of the same menus, the secretariat's and the magistrate's.
constexpr Papeis kRecebimento = Cartorio | Magistrado | Contadoria | Distribuicao | AvalJudicial |
                                PartJudicial | Psicossocial | DistExterna;
// "Arquivar Processo" (secretariat, magistrate, central of inquiries,
// external distribution); "Desarquivar Processo" (the first three).
constexpr Papeis kArquivamento = Cartorio | Magistrado | CentralInquerito | DistExterna;
constexpr Papeis kDesarquivamento = Cartorio | Magistrado | CentralInquerito;
// The cancellation of a movement, which the movement form offers to the
// magistrate's and the costs office's profiles.
constexpr Papeis kCancelarMovimento = Magistrado | Contadoria;
// Receiving conclusions: the magistrate's "Receber Processos Conclusos" and
// his item in the secretariat's menu, the movement form's receipt for the
// magistrate's and the secretariat's profiles.
constexpr Papeis kConclusos = Cartorio | Magistrado;
// The movements report dialogs: "Relatório de Movimentações" of the
// secretariat, magistrate, distribution and central of letters rogatory.
constexpr Papeis kFluxo = Cartorio | Magistrado | Distribuicao | CentralPrecatoria;
// The reception reports: "Relatório Quantitativo/Relação de Processos por
// Setor" of the secretariat, the costs office and the support sectors.
constexpr Papeis kRecebimentoProtocolo =
    Cartorio | Contadoria | AvalJudicial | PartJudicial | Psicossocial;
// "Relatório de Processos Ativos no Setor" (costs office, distribution,
// support sectors) and "... Ativos da Vara" (secretariat, court).
constexpr Papeis kAtivosNoSetor =
    Contadoria | Distribuicao | AvalJudicial | PartJudicial | Psicossocial;
constexpr Papeis kAtivosDaVara = Cartorio | Vara;
// The sectors of the district, offered by the send and reception forms,
// their reports and the sending of intermediate petitions.
constexpr Papeis kSetores = kEnvio | kAtivosDaVara | PreDistribuicao;
// The judges of a court: the hearing, archiving, unarchiving, judgment and
// conclusion screens, the write-off of the distribution (one case or a
// batch), the hub's party exclusion, and the report dialogs of the
// secretariat, the magistrate and the court that ask for a judge.
constexpr Papeis kJuizesDaVara =
    kAudiencia | kArquivamento | kJulgamento | kConclusos | kCadastroProcesso | DistBaixa | Vara;
// The judges a case's act may name (the court's and the case's own): the
// hearing, archiving and judgment screens.
constexpr Papeis kJuizesDoProcesso = kAudiencia | kArquivamento | kJulgamento;

// The register of users, on the administration and system configuration menus.
constexpr Papeis kCadastroUsuarios = Administracao | Configuracao | Operador;

struct Direito {
    const char* sql;  // %N stands for N untyped NULL arguments
    Papeis podem;     // the roles whose menus reach it
};

// Table writes are written so that no row is touched (`where false`): the
// privilege check comes before any row, so the only failure left is the
// refusal itself.
// The desks that build, send and receive writ bundles: the registry offices
// (and the centrals that issue like them), the central of writs, the bailiff.
// The menus that follow a case's writs ("Consultar Mandados do Processo" and its kin) and, from
// it, a writ's summary; on an appeal panel the distribution profile's "Turma
// Recursal" menu (the court's) has "Controlar Mandado".
constexpr Papeis kMandadosDoProcesso = Cartorio | Magistrado | Vara | CentralPrecatoria |
                                       CentralInquerito | CentralMandados | OficialJustica |
                                       Distribuicao;
constexpr Papeis kLotesMandados =
    Cartorio | Magistrado | CentralPrecatoria | CentralInquerito | CentralMandados | OficialJustica;
// "Protocolo Eletrônico", the registry office's writ desk: the secretariat's, the magistrate's
// and the two centrals' menus. Its lists read each writ's steps, old number, bailiff, zone,
// template, group, recipients and next hearing.
constexpr Papeis kMesaSecretaria = Cartorio | Magistrado | CentralPrecatoria | CentralInquerito;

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
    {"select * from tblCartorio, tblVara, tblMunicipio, tblUF, tblPeriodoExcepcional where "
     "false",
     Todos},
    {"select * from tblVersaoTabela", Todos},
    {"select * from tblTipoVara", Todos},
    {"insert into tblTipoVara select * from tblTipoVara where false", Ninguem},
    {"select FDescricaoCodClasseCNJ(1), fnCalculaMOD97(1, 1)", Todos},
    {"update tblVersaoTabela set strNomeTabela = strNomeTabela where false", Ninguem},
    {"insert into tblVara select * from tblVara where false", Configuracao},
    {"delete from tblMunicipio where false", Ninguem},

    // ------------------------------------------------ district configuration
    {"update tblConfig set strVersao = strVersao where false", Configuracao},
    {"select * from sp_ReconfigurarComarca(%3)", Configuracao},
    {"update tblPeriodoExcepcional set dtaTermino = dtaTermino where false", Configuracao},
    {"insert into tblPeriodoExcepcional select * from tblPeriodoExcepcional where false", Ninguem},
    // "Criação de Novo Período Excepcional" of the administration and of the configuration:
    // the procedure creates, the form deletes one period at a time.
    {"delete from tblPeriodoExcepcional where false", Administracao | Operador | Configuracao},
    {"select * from sp_CadastrarPeriodoExcepcional(%8)", Administracao | Operador | Configuracao},

    // ------------------------------------------------ the case query and the case's rows
    // The logon's scope of secrecy; the chooser's procedures; what its summary and
    // complete-record print read; the central of writs' hearings report reads cases and
    // parties too. The registers of people and the lists of laws are reference lists.
    {"select fnDefinirEscopoSessao(%2)", Todos},
    {"select * from SP_EscolherProcesso_Parte_1(%14)", kEscolhaProcesso},
    {"select * from SP_EscolherProcesso_NumeroUnico_1(%10)", kEscolhaProcesso},
    {"select * from SP_EscolherProcesso_NumeroAntigo_1(%7)", kEscolhaProcesso},
    {"select * from SP_EscolherProcesso_Advogado_1(%9)", kEscolhaProcesso},
    {"select * from SP_EscolherProcesso_Outros_1(%8)", kEscolhaProcesso},
    {"select * from viewProcesso", kLeituraCaso | CentralMandados | OficialJustica},
    {"select * from ViewResumoProcesso", kTelasProcesso | kMandadosDoProcesso},
    // the case header's status history, of every screen of one case
    {"select * from tblProcessoStatusHistorico where false",
     kLeituraCaso | CentralMandados | OficialJustica},
    {"select * from tblConsulta", Todos},
    {"insert into tblConsulta select * from tblConsulta where false", Ninguem},
    {"select * from viewProcessoParteAdvogado", kEscolhaProcesso},
    {"select * from tblProcesso", kLeituraCaso | kRelatoriosMandados | OficialJustica | Comissario},
    {"select * from tblProcessoParte", kLeituraCaso | CentralMandados | OficialJustica},
    {"select * from tblParte, tblParteFisica, tblParteJuridica, tblParteDocumento, "
     "tblTipoParticipacao, tblClasseCNJTipoParticipacao, tblQualificacao, tblLei, tblArtigo "
     "where false",
     Todos},
    {"select * from tblProcessoParteAdvogado where false", kLeituraCaso | CentralMandados},
    {"select * from tblProcessoParteArtigo where false", kLeituraCaso},
    {"insert into tblProcesso select * from tblProcesso where false", Ninguem},
    {"update tblProcesso set bolSegredoJustica = bolSegredoJustica where false", Ninguem},
    {"delete from tblProcesso where false", Ninguem},
    {"delete from tblDistribuicao where false", Ninguem},

    // ------------------------------------------------ party register ("Cadastrar Parte")
    {"select * from sp_CadastrarParte(%32)", kCadastroParte},
    {"select fnTextoFalha('22001')", kCadastroParte},
    {"insert into tblParte select * from tblParte where false", kCadastroParte},
    {"update tblParteFisica set strMae = strMae where false", kAlteraParte},
    {"delete from tblParteDocumento where false", kAlteraParte},
    {"insert into tblPartePerfil select * from tblPartePerfil where false", kCadastroParte},
    {"update tblParteJuridica set strNomeFantasia = strNomeFantasia where false", kAlteraParte},
    {"delete from tblParteFisicaAlcunha where false", kAlteraParte},
    {"insert into tblParteFisicaCaracteristica select * from tblParteFisicaCaracteristica "
     "where false",
     kCadastroParte},

    // ------------------------------------------------ lawyer register ("Cadastrar Advogado/...")
    {"select * from sp_CadastrarAdvogado(%23)", kCadastroAdvogado},
    {"select * from sp_AlterarAdvogado(%21)", kCadastroAdvogado},
    {"insert into tblAdvogado select * from tblAdvogado where false", kCadastroAdvogado},
    {"update tblAdvogado set strAdvogado = strAdvogado where false", kCadastroAdvogado},
    {"delete from tblAdvogado where false", kCadastroAdvogado},
    {"select fnRecusaAdvogado(%9)", kCadastroAdvogado},
    {"select fnTravarOabAdvogado(%2)", kCadastroAdvogado},
    {"select * from tblAdvogado", Todos},

    // ------------------------------------------------ parties of a case
    {"insert into tblProcessoParte (intProcessoId, intParteId, intTipoParticipacaoId,"
     " intQualificacaoId, bolSegredoJustica, bolParteAutora, intMunicipioComarcaId)"
     " select intProcessoId, intParteId, intTipoParticipacaoId, intQualificacaoId,"
     " bolSegredoJustica, bolParteAutora, intMunicipioComarcaId from tblProcessoParte where false",
     kCadastroProcesso},
    {"update tblProcessoParte set bolParteExcluida = bolParteExcluida where false",
     kCadastroProcesso},
    {"insert into tblProcessoParteHistorico select * from tblProcessoParteHistorico where "
     "false",
     kCadastroProcesso},
    {"delete from tblProcessoParte where false", Ninguem},

    // ------------------------------------------------ where a case file lies
    {"insert into tblProcessoLocalizacao select * from tblProcessoLocalizacao where false",
     kTelasProcesso},
    {"delete from tblProcessoLocalizacao where false", Ninguem},

    // ------------------------------------------------ slips and their series
    {"select * from tblBoleto", kEscolhaProcesso},
    // A slip's key is its own: no screen writes it (the slip columns are below, with the
    // hub's last distribution); the petition forms remove an initial petition's slip.
    {"insert into tblBoleto select * from tblBoleto where false", Ninguem},
    {"delete from tblBoleto where false", kPeticaoInicial | kAlterarPeticao},
    {"update tblBoleto set intNumeroBoleto = intNumeroBoleto where false", Ninguem},
    // The costs office's "Registro de Série de Boletos".
    {"insert into tblRegistroBoleto select * from tblRegistroBoleto where false", Contadoria},
    {"update tblRegistroBoleto set intSerieFinal = intSerieFinal where false", Contadoria},
    {"delete from tblRegistroBoleto where false", Contadoria},

    // ------------------------------------------------ distribution
    {"select * from SP_Distribuicao(%57)", kPeticaoInicial},
    // "Redistribuição de Processo" and "Redistribuição Especial" of the pre-distribution menu.
    {"select * from SP_DistribuicaoLote(%56)", PreDistribuicao},
    {"select * from SP_DistribuicaoLoteLC140(%56)", PreDistribuicao},
    {"select * from tblMotivoRedistribuicao", PreDistribuicao},
    {"insert into tblMotivoRedistribuicao select * from tblMotivoRedistribuicao where false",
     Ninguem},
    // "Cancelar Distribuição" of the distribution and of the external distribution.
    {"select * from SP_CancelarDistribuicao(%8)", DistCancelar | DistExterna},
    // "Reativar Processo" of the distribution, the secretariat and the magistrate.
    {"select * from SP_ReativarProcesso(%7)", DistReabertura | Cartorio | Magistrado},
    // "Desmembramento de Autos" of the pre-distribution (its own role) and of the external
    // distribution.
    {"select * from sp_Desmembramento(%6)", DistDesmembramento | DistExterna},
    // "Conectar Processo" of the secretariat.
    {"insert into tblConexao select * from tblConexao where false", Cartorio},
    {"delete from tblConexao where false", Cartorio},
    {"update tblConexao set intProcessoPrincipalId = intProcessoPrincipalId where false", Ninguem},
    // "Transferência de Processos Entre Juízes, Secretários e Oficiais de Justiça".
    {"select * from fnTransferirDistribuicoes(%5)", Distribuicao},
    // "Certidões" of the distribution: the kinds, the certificates, their cases, the
    // record's procedure, the emission and the digest check.
    // (the kinds themselves are the system configuration's: below)
    {"select * from tblTipoCertidaoComarca", Distribuicao},
    {"select * from tblCertidao", Distribuicao},
    {"insert into tblCertidao select * from tblCertidao where false", Distribuicao},
    {"update tblCertidao set dtaEmissao = dtaEmissao where false", Distribuicao},
    {"delete from tblCertidao where false", Distribuicao},
    {"select * from tblCertidaoProcesso", Distribuicao},
    {"insert into tblCertidaoProcesso select * from tblCertidaoProcesso where false", Distribuicao},
    {"delete from tblCertidaoProcesso where false", Distribuicao},
    {"select * from sp_CadastrarCertidao(%18)", Distribuicao},
    {"select * from fnEmitirCertidoes(%2)", Distribuicao},
    {"select fnCertidaoConfere(%2)", Distribuicao},
    {"select fnTrgCertidaoEmitida()", Ninguem},
    {"select fnTrgCertidaoProcessoEmitida()", Ninguem},
    // "Alterar Motivo da Distribuição" and "Alterar Juiz da Distribuição": one column each,
    // the change history written by its trigger alone.
    {"update tblDistribuicao set strMotivo = strMotivo, intJuizId = intJuizId where false",
     DistAlterarClasse | kCadastroProcesso},
    {"select * from tblDistribuicaoHistorico", Ninguem},
    {"insert into tblDistribuicaoHistorico select * from tblDistribuicaoHistorico where false",
     Ninguem},
    {"select fnTrgDistribuicaoHistorico()", Ninguem},
    // The steps inside the procedures are theirs alone.
    {"select fnDistribuirProcessoNovo(%54)", Ninguem},
    {"select fnRedistribuirProcesso(%15)", Ninguem},
    {"select fnProximoSequencial(%2)", Ninguem},
    // The exceptional case and the petition alteration read the counts; no screen reads
    // the draw record, only the procedures.
    {"select * from tblQuantidadeDistribuicao", kMovimentacao | kAlterarPeticao},
    {"update tblQuantidadeDistribuicao set intQuantidade = intQuantidade where false", Ninguem},
    {"select * from tblSorteioDistribuicao", Ninguem},
    {"insert into tblSorteioDistribuicao overriding system value select * from "
     "tblSorteioDistribuicao where false",
     Ninguem},
    {"delete from tblSorteioDistribuicao where false", Ninguem},
    {"truncate tblSorteioDistribuicao", Ninguem},
    // The history of a party: linked and changed from the hub's history form
    // (TFormVincularHistorico), removed only from the secretariat's "Cadastrar Histórico da
    // Parte" (TFormHistoricoParteProcesso); the custody it decides is recalculated with the
    // caller's rights.
    {"select * from sp_VincularHistoricoParte(%8)", kCadastroProcesso},
    {"select * from sp_AlterarHistoricoParte(%3)", kCadastroProcesso},
    // Also the hub's "Desvincular › Da Parte › Histórico".
    {"select * from sp_RemoverHistoricoParte(%2)", kCadastroProcesso},
    {"select * from tblProcessoParteHistorico", kLeituraCaso},
    {"delete from tblProcessoParteHistorico where false", kCadastroProcesso},
    {"update tblProcessoParteHistorico set strComplemento = strComplemento where false",
     kCadastroProcesso},
    {"update tblProcessoParteHistorico set dtaEvento = dtaEvento where false", Ninguem},
    {"update tblProcesso set bolReuPreso = bolReuPreso where false", kCadastroProcesso},
    {"select fnRecalcularReuPreso(%2)", kCadastroProcesso},
    {"select fnRecalcularPresoParte(%2)", kCadastroProcesso},
    {"select * from tblTipoEvento", Todos},

    // TFormVincularAssunto (opened by the case registration hub) and the subject tab of
    // TFormAlterarPeticaoInicial (also in the administration menu)
    {"select * from sp_CadastrarProcessoAssunto(%5)", kAssuntos},
    {"select fnMoverProcessoAssunto(%4)", kAssuntos},
    {"select fnRemoverProcessoAssunto(%2)", kAssuntos},
    {"select fnTravarAssuntosProcesso(%2)", kAssuntos},
    {"select * from tblProcessoAssunto", kLeituraCaso},
    {"insert into tblProcessoAssunto select * from tblProcessoAssunto where false", kAssuntos},
    {"update tblProcessoAssunto set intOrdem = intOrdem where false", kAssuntos},
    {"delete from tblProcessoAssunto where false", kAssuntos},

    // TFormAlterarPeticaoInicial (pre-distribution, administration and its operator, external
    // distribution); the class history is written by its procedure only, and read by none.
    {"select * from sp_AlterarPeticaoInicial(%43)", kAlterarPeticao},
    {"select fnDataPlantaoValida(%2)", kAlterarPeticao},
    {"select * from tblProcessoClasseCNJHistorico", Ninguem},
    {"insert into tblProcessoClasseCNJHistorico select * from tblProcessoClasseCNJHistorico "
     "where false",
     Ninguem},

    // TFormVincularAdvogado (opened by the case registration hub)
    {"select FListaTiposAdvogado(1)", kCadastroProcesso},
    {"insert into tblProcessoParteAdvogado select * from tblProcessoParteAdvogado where false",
     kCadastroProcesso},
    {"update tblProcessoParteAdvogado set intTipoAdvogadoId = intTipoAdvogadoId where false",
     Ninguem},

    // ------------------------------------------------ articles: "Cadastrar Artigo",
    // TFormVincularArtigo
    {"insert into tblArtigo select * from tblArtigo where false", Distribuicao},
    {"update tblArtigo set strNumeroArtigo = strNumeroArtigo where false", Distribuicao},
    {"delete from tblArtigo where false", Distribuicao},
    {"select * from tblTipoSolicitante", kCadastroProcesso},
    {"insert into tblProcessoParteArtigo (intProcessoParteId, intArtigoId) select "
     "intProcessoParteId, intArtigoId from tblProcessoParteArtigo where false",
     kCadastroProcesso},
    {"update tblProcessoParteArtigo set intArtigoId = intArtigoId where false", Ninguem},
    // The case registration hub unlinks an article from a party.
    {"delete from tblProcessoParteArtigo where false", kCadastroProcesso},
    {"insert into tblTipoSolicitante select * from tblTipoSolicitante where false", Ninguem},
    // "Tipificação da parte em Processos  Criminais" reads where each article came from.
    {"select * from tblOrigemTipificacao", Cartorio | Magistrado},
    {"insert into tblOrigemTipificacao select * from tblOrigemTipificacao where false", Ninguem},
    // TFormVincularArma, TFormVincularObjeto, TFormVincularValor, TFormVincularCda
    {"select * from tblProcessoArma, tblProcessoObjeto, tblProcessoValor, tblProcessoCda where "
     "false",
     kLeituraCaso},
    {"insert into tblProcessoArma select * from tblProcessoArma where false", kCadastroProcesso},
    {"update tblProcessoObjeto set strObjeto = strObjeto where false", kCadastroProcesso},
    {"delete from tblProcessoValor where false", kCadastroProcesso},
    {"insert into tblProcessoCda select * from tblProcessoCda where false", kCadastroProcesso},
    {"update tblProcessoCda set StrCda = StrCda where false", kCadastroProcesso},
    {"delete from tblProcessoCda where false", kCadastroProcesso},
    {"delete from tblProcessoArma where false", kCadastroProcesso},
    {"update tblProcessoArma set strArma = strArma where false", kCadastroProcesso},
    {"insert into tblProcessoObjeto select * from tblProcessoObjeto where false",
     kCadastroProcesso},
    {"delete from tblProcessoObjeto where false", kCadastroProcesso},
    {"insert into tblProcessoValor select * from tblProcessoValor where false", kCadastroProcesso},
    {"update tblProcessoValor set strValor = strValor where false", kCadastroProcesso},
    // ------------------------------------------------ TFormVincularTestemunha, TFormVincularJurado
    {"select * from sp_VincularTestemunha(%4)", kTestemunhas},
    {"select * from sp_VincularJurado(%4)", kJurados},
    {"select * from tblProcessoTestemunha",
     kTestemunhas | OficialJustica | kExpedicaoCentral | kMandadosDoProcesso},
    {"select * from tblTipoArrolamento", kTestemunhas},
    {"select * from tblProcessoJurado", kJurados},
    {"delete from tblProcessoTestemunha where false", kTestemunhas},
    {"delete from tblProcessoJurado where false", kJurados},
    {"insert into tblProcessoTestemunha select * from tblProcessoTestemunha where false", Ninguem},
    {"update tblProcessoJurado set bolSegredoJustica = 'N' where false", Ninguem},
    {"select * from tblProcessoNumeracaoVinculo", Ninguem},
    {"select fnProximoNumeroVinculo(%4)", Ninguem},

    // ------------------------------------------------ amendment (TFormAditarParteProcesso):
    // witnesses
    // (the reads are the registers' rows below)

    // ------------------------------------------------ TFormCadastrarTestemunha,
    // TFormCadastrarJurado
    {"select * from tblTestemunha",
     kTestemunhas | kCadastroProcesso | OficialJustica | kExpedicaoCentral | kMandadosDoProcesso},
    {"insert into tblTestemunha select * from tblTestemunha where false", kTestemunhas},
    {"update tblTestemunha set strTestemunha = strTestemunha where false", kTestemunhas},
    {"delete from tblTestemunha where false", kTestemunhas},
    {"select * from tblTestemunhaDocumento", kTestemunhas | kCadastroProcesso},
    {"insert into tblTestemunhaDocumento select * from tblTestemunhaDocumento where false",
     kTestemunhas},
    {"update tblTestemunhaDocumento set strNumeroDocumento = strNumeroDocumento where false",
     kTestemunhas},
    {"delete from tblTestemunhaDocumento where false", kTestemunhas},
    {"select * from sp_CadastrarJurado(%23)", kJurados},
    {"select * from tblJurado", kJurados},
    {"insert into tblJurado select * from tblJurado where false", Ninguem},
    {"update tblJurado set strJurado = strJurado where false", Ninguem},
    {"delete from tblJurado where false", Ninguem},
    {"select * from tblJuradoDocumento", kJurados},
    {"insert into tblJuradoDocumento select * from tblJuradoDocumento where false", kJurados},
    {"update tblJuradoDocumento set strNumeroDocumento = strNumeroDocumento where false", kJurados},
    {"delete from tblJuradoDocumento where false", kJurados},
    // TFormCadastrarProcesso: party unlink (only where its item gives it the party menu:
    // the exceptional case's item, the distribution's case registration), detail,
    // classification, letter, inquiry, last distribution
    {"select * from SP_ExcluirProcessoParte(%2)",
     Cartorio | Magistrado | DistCadastroProcesso | DistExterna},
    {"delete from tblProcessoParteAdvogado where false", kCadastroProcesso},
    {"update tblProcessoParte set intTipoParticipacaoId = intTipoParticipacaoId, "
     "intQualificacaoId = intQualificacaoId, bolSegredoJustica = bolSegredoJustica, "
     "bolParteAutora = bolParteAutora where false",
     kCadastroProcesso},
    {"update tblProcesso set intCompetenciaId = intCompetenciaId, intClasseCNJId = "
     "intClasseCNJId where false",
     kCadastroProcesso},
    {"select * from sp_SalvarCartaPrecatoria(%7)", kCadastroProcesso},
    {"select * from sp_SalvarInquerito(%7)", kCadastroProcesso},
    {"select fnTravarDadosProcesso(%3)", kCadastroProcesso},
    {"insert into tblCartaPrecatoria (intProcessoId, intMunicipioComarcaId, strNumero) select "
     "intProcessoId, intMunicipioComarcaId, strNumero from tblCartaPrecatoria where false",
     kCadastroProcesso},
    {"update tblCartaPrecatoria set strNumero = strNumero where false", kCadastroProcesso},
    {"update tblCartaPrecatoria set intProcessoId = intProcessoId where false", Ninguem},
    {"delete from tblCartaPrecatoria where false", Ninguem},
    {"insert into tblInquerito (intProcessoId, intMunicipioComarcaId, strNumero) select "
     "intProcessoId, intMunicipioComarcaId, strNumero from tblInquerito where false",
     kCadastroProcesso},
    {"update tblInquerito set dtaFato = dtaFato where false", kCadastroProcesso},
    {"update tblInquerito set intProcessoId = intProcessoId where false", Ninguem},
    {"delete from tblInquerito where false", Ninguem},
    {"select * from sp_SalvarUltimaDistribuicao(%13)", kCadastroProcesso},
    {"select fnTravarNumeroBoleto(%2)", kCadastroProcesso},
    {"update tblDistribuicao set intJuizId = intJuizId, intEscrivaoId = intEscrivaoId, "
     "dtaDesignada = dtaDesignada, intOficialJusticaId = intOficialJusticaId, strMotivo = "
     "strMotivo where false",
     kCadastroProcesso},
    {"update tblDistribuicao set intVaraId = intVaraId where false", Ninguem},
    {"update tblProcesso set bolAssistenciaJudiciaria = bolAssistenciaJudiciaria, intBoletoId "
     "= intBoletoId where false",
     kCadastroProcesso},
    {"insert into tblBoleto (intNumeroBoleto, intMunicipioComarcaId, intBoletoStatusId, "
     "intPrazoValidade, bolInternet) select intNumeroBoleto, intMunicipioComarcaId, "
     "intBoletoStatusId, intPrazoValidade, bolInternet from tblBoleto where false",
     kBoletos},
    {"select * from tblCartorioOficialJustica where false",
     kCadastroProcesso | kRelatoriosMandados | OficialJustica | kExpedicaoCentral | Administracao |
         Operador},
    {"insert into tblCartorioOficialJustica (intOficialJusticaId, intCartorioId, "
     "intMunicipioComarcaId) select intOficialJusticaId, intCartorioId, intMunicipioComarcaId "
     "from tblCartorioOficialJustica where false",
     Administracao | Operador},
    // ------------------------------------------------ prisoner and seized-items reports
    // TFormSelecionaArmaObjVlr, TformselecionaReuProvisorio
    {"select * from SP_Relatorio_ArmaObjetoValor(%3)", Cartorio},
    {"select * from sp_RelatorioControlePrisaoProvisoria(%7)", Cartorio},
    // ------------------------------------------------ flow reports
    // TFormSelecionarDataVaraMovimento (secretariat, magistrate, distribution),
    // TFormSelecionarDataMovimento (secretariat)
    {"select * from sp_arvore_movimento_cnj(%1)", kFluxo},
    {"select * from tblNaturezaTipoVara, tblClasseTipoAcao, tblNaturezaClasse where false", kFluxo},
    {"insert into tblNaturezaTipoVara select * from tblNaturezaTipoVara where false", Ninguem},
    // TFormSelecionaDataProtocolo (secretariat and the support sectors)
    {"select * from sp_Relatorio_RecebimentoProcessosQuantitativo(%6)", kRecebimentoProtocolo},
    {"select * from fnProtocoloUltimoMovimentoPeriodo(%6)", kRecebimentoProtocolo},
    // Active cases of the sector, of the court (with their common steps) and idle (secretariat)
    {"select * from sp_Relatorio_ProcessosAtivosnoSetor(%3)", kAtivosNoSetor},
    {"select * from sp_Relatorio_ProcessosAtivosdaVara(%4)", kAtivosDaVara},
    {"select * from fnRelatorioProcessosAtivos(%5)", kAtivosNoSetor | kAtivosDaVara},
    {"select * from fnProcessosAtivosLocalizados(%1)", kAtivosNoSetor | kAtivosDaVara},
    {"select * from fnProcessosAtivosLocalizados(%3)", kAtivosNoSetor | kAtivosDaVara},
    {"select * from fnProcessosAtivosNoSetor(%3)", kAtivosNoSetor | kAtivosDaVara},
    {"select * from fnQuantidadeAtivosNoSetor(%3)", kAtivosNoSetor | kAtivosDaVara},
    {"select * from fnAtivosNoSetorSemRegra(%3)", Ninguem},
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
    // TFormDadosDivorcio, opened by the judgment form; the judgment's procedure inserts them
    {"select * from tblTipoRegimeBens, tblTipoGuarda", kJulgamento},
    {"select * from tblDivorcioIBGE", kJulgamento | Cartorio},  // and the divorces report
    {"update tblDivorcioIBGE set dtaCasamento = dtaCasamento where false", kJulgamento},
    {"delete from tblDivorcioIBGE where false", Ninguem},
    {"insert into tblDivorcioIBGE select * from tblDivorcioIBGE where false", Ninguem},
    // ------------------------------------------------ templates and documents of a case
    // TFormDocumentoArvoreModeloNovo (sector templates, also the document form's picker;
    // generic ones from the configuration)
    {"select intDocumentoModeloId from tblDocumentoModelo, tblDocumentoGrupo, "
     "tblDocumentoSubGrupo where false",
     kModelos | kExpedicaoCentral | kMandadosDoProcesso},
    {"insert into tblDocumentoModelo select * from tblDocumentoModelo where false", kModelos},
    {"update tblDocumentoModelo set strTitulo = strTitulo where false", kModelos},
    {"delete from tblDocumentoCompetencia where false", kModelos},
    // the document groups of the system configuration ("Grupo de Documentos")
    {"insert into tblDocumentoGrupo select * from tblDocumentoGrupo where false", Configuracao},
    // TFormDocumentoVariaveis
    {"select strSql from tblDocumentoVariaveis", kModelos},
    {"update tblDocumentoVariaveis set strSql = strSql where false", Configuracao},
    // TFormCadastrarDocumentoProcesso_0; publishing is not a right of the table
    {"select * from sp_cadastrar_documento(%8)", kDocumentos},
    {"select strTitulo from tblProcessoDocumento",
     kLeituraCaso | kMandadosDoProcesso},  // the case summary lists them
    {"delete from tblProcessoDocumento where false", kDocumentos},
    // The document form writes the whole row; that only a magistrate publishes
    // is held by the table's trigger, whatever the statement
    // (RegrasPerfilBancoTest).
    {"update tblProcessoDocumento set bolPublicado = 'S' where false", kDocumentos},
    // The certificates' mode of the document form, opened by "Certidões" of the distribution.
    {"select * from sp_salvar_documento_certidao(%4)", Distribuicao},
    // ------------------------------------------------ moving a case: the type picker and the
    // lists of the movement form's detail panels
    {"select FDescricaoCodTipoMovimentoCNJ(1)", Todos},
    {"select * from tblTipoMovimentoCNJGrupo, tblTipoMovimentoCNJPerfil, tblTipoConclusao, "
     "tblSituacaoEvento, tblDestinatario, tblSetorRemessa, tblTipoSituacaoJuiz where false",
     Todos},
    {"select * from tblMovimentoProcessoParte, tblPublicacao where false", kMovimentacao},
    {"insert into tblTipoMovimentoCNJPerfil select * from tblTipoMovimentoCNJPerfil where "
     "false",
     Ninguem},
    {"select * from fnJuizMovimentacao(123, 2101)", kMovimentacao},
    {"select * from fnJuizesDaVara(%3)", kJuizesDaVara},
    {"select * from fnJuizesDoProcesso(%4)", kJuizesDoProcesso},
    {"select * from fnPerfisDoUsuario(3), fnSetorTemPerfil(2, 4)", kMovimentacao},
    // the central of writs' desk: the offices it receives from and returns to
    {"select * from tblMunicipioSetor", kSetores | CentralMandados | kCadastroUsuarios},
    {"select strGrupo from tblDocumentoGrupo",
     kModelos | kMovimentacao | kRelatoriosMandadosDetalhe | kExpedicaoCentral | kMesaSecretaria |
         kMandadosDoProcesso},  // the movement form's groups
    {"select * from tblUsuarioPerfil", Ninguem},
    // recording movements: the batch of the movement form and the conclusion
    // steps it keeps; the writers run only inside the procedures
    {"select * from sp_MovimentarProcesso_Lote(%35)", kMovimentacao},
    // The journal publication and the writ print of the movement form.
    {"insert into tblPublicacao select * from tblPublicacao where false", kMovimentacao},
    {"select * from tblMandadoOficialJustica where false",
     kMovimentacao | kLeituraMandados | kRelatoriosMandados | OficialJustica | kExpedicaoCentral |
         kMesaSecretaria | kMandadosDoProcesso},
    // The writ's history, recipients, former number and the situation codes.
    {"select * from tblMandadoHistorico, tblMandadoParte, tblMandadoNumeroAntigo where false",
     kLeituraMandados | OficialJustica | kExpedicaoCentral | kMandadosDoProcesso | kMesaSecretaria},
    {"select * from tblMandadoHistoricoSituacao, tblTipoOutraParte where false",
     kLeituraMandados | OficialJustica | kExpedicaoCentral | kMandadosDoProcesso},
    // The recipients' names and addresses as the writ's secrecy lets each reader see them,
    // and the rule every writ table's policy asks (each menu role reads through it).
    {"select * from viewMandadoDestinatario where false", kLeituraMandados | OficialJustica},
    {"select fnAlcanceMandadoSegredo(2101, 9125)", CadaPapel},
    // The bailiff zones, assignments and leaves of the central of writs.
    {"select * from tblZonaGeografica, tblZonaGeograficaOficialJustica, tblTipoAfastamento,"
     " tblAfastamentoOficialJustica where false",
     CentralMandados | CentralMandadosAdm},
    {"select * from tblZonaGeograficaBairro, tblPlantaoOficialJustica where false",
     CentralMandadosAdm},
    // The movement form, and whether a case is with the judge (archive, write-off).
    {"select * from tblProtocoloProcessoConcluso where false", kMovimentacao | kArquivamento},
    {"select fnGravarMovimento(%12)", Ninguem},
    {"select fnGravarStatusProcesso(%4)", Ninguem},
    {"select fnBaixarProcesso(%4)", Ninguem},
    {"select * from fnPerfilSessaoMovimento(%2)", Ninguem},
    // cancelling a movement, with a second user's authorisation (offered to the
    // magistrate's and the costs office's profiles)
    {"select * from sp_ValidarAutorizacao(%3)", kCancelarMovimento},
    {"select * from sp_CancelarMovimento(%7)", kCancelarMovimento},
    {"select * from fnValidarAutorizador(%3)", Ninguem},
    // linking articles to the parties after a denúncia, from the movement form
    {"select sp_VincularArtigoMovimento(%4)", kMovimentacao},
    // receiving conclusions, archiving and unarchiving, the conclusos report
    {"select * from sp_ReceberProcessosConclusos(%4)", kConclusos},
    {"select * from SP_ArquivarProcesso(%12)", kArquivamento},
    {"select * from SP_DesarquivarProcesso(%7)", kDesarquivamento},
    {"select fnProcessoConclusoJuiz(%2)", kArquivamento},
    {"select fnProcessoCustasPendentes(%2)", kArquivamento | DistBaixa},
    // The batch archiving: the secretariat's menu (the magistrate's profile's
    // too on an appeal panel) and the external distribution's
    {"select * from fnProcessosAtivosNoCartorio(%2)", Cartorio | Magistrado | DistExterna},
    // the batch archive's grid, judges and appending links (its writes are the archive
    // procedure and the location entries above); the conclusos report's parties; the old
    // class table only through the class picker below
    {"select * from tblVaraCartorio, tblVaraJuiz where false", Todos},
    {"select * from tblProcessoApenso where false", kLeituraCaso},
    {"select fnpartesprocesso(%3)", Cartorio | Magistrado | Distribuicao | DistExterna},
    {"select * from tblClasse where false", Consulta | Administracao},
    // "Listar Classes CNJ" (both consultation menus): the national classes of an old
    // action type, the action types of a nature
    {"select * from tblClasse, tblClasseTipoAcao, tblNaturezaClasse, tblTipoAcaoClasseCNJ where false",
     Consulta | Administracao},
    {"insert into tblTipoAcaoClasseCNJ select * from tblTipoAcaoClasseCNJ where false", Ninguem},
    // hearings and judgments: written only through their procedures; every main window
    // brings the hearings' situations up to date; the hearing lookup reads the district's
    // and the term's views
    {"select * from sp_CadastrarAudiencia(%21)", kAudiencia},
    {"select * from sp_ExcluirAudiencia(%2)", kAudiencia},
    {"select SP_AtualizaAudiencias(%1)", CadaPapel},
    {"select * from sp_CadastrarSentenca(%18)", kJulgamento},
    {"select * from sp_AlterarSentenca(%7)", kJulgamento},
    {"select sp_RetirarPendente(%3)", kJulgamento},
    {"select * from sp_DivorcioIBGE(%4)", Cartorio},
    // Every reader of the witness and juror registers runs their row policy.
    {"select * from viewTestemunhaVinculoVisivel, viewTestemunhaComVinculo,"
     " viewJuradoVinculoVisivel, viewJuradoComVinculo where false",
     Todos},
    {"select fnPeriodoExcepcionalAberto(%1)", Ninguem},
    {"select fnRecusaEscritaProcesso(%5)", Ninguem},
    {"select * from tblSentenca where false", kJulgamento | Cartorio},  // the divorces report
    {"select * from ViewComarca, ViewTermo where false", kConsultaAudiencia},
    // the magistrate's statements of judgments, decisions and dispatches read the act type
    // (and the act types' own form, "Cadastrar Tipo Ato Sentença")
    {"select * from tblTipoAtoSentenca where false", Magistrado | Configuracao},
    {"insert into tblSentencaArtigo select * from tblSentencaArtigo where false", kJulgamento},
    {"update tblSentenca set strDescritiva = strDescritiva where false", Ninguem},
    {"insert into tblAudiencia select * from tblAudiencia where false", Ninguem},
    {"select * from tblConciliador, tblReferencia where false", kAudiencia},
    // sending and receiving between sectors: the open batch, the move of one
    // case, and the lists' reading of batches and sent protocols
    {"select * from sp_EnviarReceberProtocolo(%8)", kEnvio | kRecebimento},
    {"select * from sp_EnviarReceberProcesso(%19)", kEnvio | kRecebimento},
    {"select * from tblProtocolo, tblProtocoloProcesso where false", kEnvio | kRecebimento},
    {"insert into tblProtocolo select * from tblProtocolo where false", Ninguem},
    {"delete from tblProtocoloProcesso where false", Ninguem},
    {"select fnRecusaEnvioReceber(%4)", Ninguem},
    // intermediate petitions: received, altered and deleted from the secretariat, magistrate,
    // central of precatory letters, central of inquiries, pre-distribution, external
    // distribution and administration menus; sent from pre-distribution
    {"select * from SP_CadastrarPeticaoIntermediaria(%25)", kPeticaoIntermediaria},
    {"select * from SP_ExcluirPeticaoIntermediaria(%4)", kPeticaoIntermediaria},
    {"select * from tblPeticaoIntermediariaNumeroAntigo", kPeticaoIntermediaria},
    {"insert into tblPeticaoIntermediaria select * from tblPeticaoIntermediaria where false",
     Ninguem},
    {"select * from tblProtocoloPeticaoIntermediaria, tblProtocolo where false", PreDistribuicao},
    {"update tblProtocoloPeticaoIntermediaria set dtaEnvio = dtaEnvio where false", Ninguem},
    {"select * from SP_EnviarPeticaoIntermediaria(%3)", PreDistribuicao},
    {"select fnRetirarPeticaoEnvio(%3)", PreDistribuicao},
    {"select fnSelecionarPeticaoEnvio(1, 1, 1)", PreDistribuicao},
    {"select fnHorarioExpediente(%2)", Ninguem},
    // writing cases off, one by one and in batches
    {"select * from SP_BaixarProcesso(%8)", DistBaixa},
    {"select * from SP_BaixarProcesso_Lote(%7)", DistBaixa},
    {"select * from fnBaixarProcessoVerificado(%7)", Ninguem},
    {"select fnPodeAlterarPeticao(%3)", Ninguem},
    {"select * from fnPerfilSessaoPeticao(%2)", Ninguem},
    // writs: "Gerar Expediente" of the secretariat's and the magistrate's menus issues and
    // cancels them; its delivery and return record their movements
    {"select * from sp_CadastrarExpedirMandado(%46)", Cartorio | Magistrado},
    {"select * from sp_CancelarExpedirMandado(%4)", Cartorio | Magistrado},
    // ... and, in a court that works with the central of writs, the same item of the two
    // centrals' menus too
    {"select * from sp_CadastrarExpedirMandadoCM(%47)",
     Cartorio | Magistrado | CentralPrecatoria | CentralInquerito},
    {"select * from sp_CancelarExpedirMandadoCM(%14)",
     Cartorio | Magistrado | CentralPrecatoria | CentralInquerito},
    // "Protocolo Eletrônico": a writ out of the central's flow before any bundle holds it
    {"select * from sp_CancelarDistribuicaoMandado(%3)",
     Cartorio | Magistrado | CentralPrecatoria | CentralInquerito},
    {"select * from sp_InserirMovimento(%36)", Cartorio | Magistrado},
    // "Consultar Mandado(s)" of the secretariat's, the magistrate's, the central's and the
    // bailiff's menus: its mode, the writs with their former number, bailiff, case, parties,
    // zone, template, group, sector and warrant; its cancel, the issuing sectors' and the
    // central's, never the bailiff's
    {"select fnSetorCentralMandados(%2)", kRelatoriosMandados},
    {"select 1 from tblMandado, tblMandadoNumeroAntigo, tblMandadoOficialJustica,"
     " tblOficialJustica, tblMandadoHistoricoSituacao, tblProcesso, tblProcessoParte, tblParte,"
     " tblZonaGeografica, tblDocumentoModelo, tblDocumentoGrupo, tblSetor, tblMandadoPrisao"
     " where false",
     kRelatoriosMandados | CentralInquerito |  // the inquiries' central: its own writs
         CentralPrecatoria},  // the letters' central reads warrants for the warrant window
    {"select * from sp_CancelarMandadoConsulta(%4)",
     Cartorio | Magistrado | CentralPrecatoria | CentralInquerito | CentralMandados},
    {"select fnCancelarMandadoPassos(%6)", Ninguem},
    {"select fnTravarLotesPendentesMandado(%2)", Ninguem},
    {"select fnLotesPendentesMandado(%2)", Ninguem},
    {"select * from tblMandadoPrisao where false",
     Cartorio | Magistrado | CentralInquerito | CentralMandados | OficialJustica | DistBaixa |
         DistExterna | CentralPrecatoria},  // the warrant window
    // "Relatório de Mandados enviados ao BNMP" and "... pendentes de envio  ao BNMP" of the
    // registry office's "Submenu Mandados": the warrants of the office's current distributions
    {"select 1 from tblMandadoPrisao, tblMandado, tblProcesso, tblProcessoReferencia,"
     " tblDistribuicao, tblVara where false",
     Cartorio | Magistrado | CentralInquerito | CentralMandados | OficialJustica | DistBaixa |
         DistExterna | CentralPrecatoria},  // also the warrant window's
    {"select fnRecusaEscritaMandado(%4)", Ninguem},
    {"select nextval('seqCustas')", Ninguem},
    {"insert into tblMandado select * from tblMandado where false", Ninguem},
    // "Gerar Expediente": the case's writs with their latest step, former number, issuing
    // movement, its group and the writ's template (the central of writs reads the writs for
    // its reports, not the templates)
    {"select 1 from tblMandado, tblMandadoHistorico, tblMandadoHistoricoSituacao,"
     " tblMandadoNumeroAntigo, tblMovimento, tblDocumentoGrupo, tblDocumentoModelo where false",
     kExpedicaoCentral | Vara | kMesaSecretaria | Distribuicao},  // the panel's writ control too
    // the competence and class window, opened by the writ forms and the movement form
    {"select * from sp_AlterarClasseCNJ(%7)", kMovimentacao},
    // The central's zones with their neighbourhoods, the bailiffs' assignments, the kinds
    // of leave and the leaves, kept from "Administração da CM"; the central finds a zone
    // by its neighbourhood; every list of bailiffs reads their district.
    {"select * from tblZonaGeograficaBairro where false",
     CentralMandados | CentralMandadosAdm | kExpedicaoCentral},
    {"select * from tblPlantaoOficialJustica where false", CentralMandadosAdm},
    {"select intOficialJusticaId, intMunicipioComarcaId from tblOficialJustica where false", Todos},
    {"insert into tblZonaGeografica select * from tblZonaGeografica where false",
     CentralMandadosAdm},
    {"update tblZonaGeografica set monMandado = monMandado where false", CentralMandadosAdm},
    {"delete from tblZonaGeografica where false", CentralMandadosAdm},
    {"insert into tblZonaGeograficaBairro select * from tblZonaGeograficaBairro where false",
     CentralMandadosAdm},
    {"delete from tblZonaGeograficaBairro where false", CentralMandadosAdm},
    {"insert into tblZonaGeograficaOficialJustica select * from tblZonaGeograficaOficialJustica"
     " where false",
     CentralMandadosAdm},
    {"delete from tblZonaGeograficaOficialJustica where false", CentralMandadosAdm},
    {"insert into tblTipoAfastamento select * from tblTipoAfastamento where false",
     CentralMandadosAdm},
    {"update tblTipoAfastamento set strTipoAfastamento = strTipoAfastamento where false",
     CentralMandadosAdm},
    {"delete from tblTipoAfastamento where false", CentralMandadosAdm},
    {"insert into tblAfastamentoOficialJustica select * from tblAfastamentoOficialJustica"
     " where false",
     CentralMandadosAdm},
    {"update tblAfastamentoOficialJustica set dtaTermino = dtaTermino where false",
     CentralMandadosAdm},
    {"delete from tblAfastamentoOficialJustica where false", CentralMandadosAdm},
    {"update tblPlantaoOficialJustica set intQtde = intQtde where false", Ninguem},

    // ------------------------------------------------ the writ reports
    // The writ, its steps and bailiffs up to its case's registry office: every report
    // of the filter "Selecionar Data, Vara e Oficial de Justiça".
    {"select * from tblMandado, tblMandadoHistorico, tblMandadoHistoricoSituacao,"
     " tblMandadoOficialJustica, tblOficialJustica, tblCartorioOficialJustica, tblProcesso,"
     " tblProcessoReferencia, tblDistribuicao, tblCartorio, tblVaraCartorio, tblVara, tblMunicipio"
     " where false",
     kRelatoriosMandados | kExpedicaoCentral | Distribuicao},  // the panel's writ control too
    // The zone, template, group and next hearing of each writ listed one by one; the
    // bailiff's writ desk, which the magistrate's menu reaches too, lists them as well.
    {"select * from tblZonaGeografica, tblDocumentoModelo, tblDocumentoGrupo, tblAudiencia"
     " where false",
     kRelatoriosMandadosDetalhe | kExpedicaoCentral | kMandadosDoProcesso | kMesaSecretaria},
    // Type 4 (no menu item opens it) reads the recipients: no role gets them for it. The
    // registry office's desk checks that a writ has one before it goes into a bundle.
    {"select * from tblMandadoParte, tblOficialJustica where false",
     kLeituraMandados | OficialJustica | kExpedicaoCentral | kMandadosDoProcesso | kMesaSecretaria},
    // "Gerar Expediente": the recipients and the bailiff of a writ, each change through its
    // procedure
    {"select * from sp_VincularDestinatarioMandado(%7)", kExpedicaoCentral},
    {"select * from sp_ExcluirDestinatarioMandado(%2)", kExpedicaoCentral},
    {"select * from sp_SubstituirOficialMandado(%4)", Cartorio | Magistrado},
    {"select * from fnTravarDestinosMandado(%2)", Ninguem},
    {"select fnRecusaSituacaoDestinatarios(%2)", Ninguem},
    {"insert into tblMandadoParte select * from tblMandadoParte where false", Ninguem},
    {"delete from tblMandadoParte where false", Ninguem},
    {"insert into tblMandadoOficialJustica select * from tblMandadoOficialJustica where false",
     Ninguem},
    {"delete from tblMandadoOficialJustica where false", Ninguem},
    // the draw of bailiffs to zones and its reprint, the central's administration alone: the
    // period proposed, the zones with their neighbourhoods, the placements and the draws; the
    // draw's record and its writes only through the procedures
    {"select * from sp_AbrirSorteioOficiais(%4)", CentralMandadosAdm},
    {"select fnFimEmAberto()", CentralMandadosAdm},
    {"select * from sp_SortearOficialDistrito(%3)", CentralMandadosAdm},
    {"select 1 from tblZonaGeografica, tblZonaGeograficaBairro, tblZonaGeograficaOficialJustica,"
     " tblSorteioOficial where false",
     CentralMandadosAdm},
    {"select * from tblSorteioOficialRegistro where false", Ninguem},
    {"update tblSorteioOficial set bolFinalizado = bolFinalizado where false", Ninguem},
    {"select fnSorteioOficiaisPendentes(1), fnValorAleatorioSorteio()", Ninguem},
    // the choice of a writ's bailiff by its zone: the pre-check to the menus that issue writs
    // and to the central's "Redistribuir Mandado"; the choice itself, its parts and its record
    // only through the issuing and redistributing procedures
    {"select ValidaDistribuicao(%5)",
     Cartorio | Magistrado | CentralPrecatoria | CentralInquerito | CentralMandados},
    // "Redistribuir Mandado" of the central's menu
    {"select * from ReDistribuirMandado(%8)", CentralMandados},
    {"select * from fnEscolherOficialZona(%6)", Ninguem},
    {"select * from fnAlocacoesElegiveisZona(%4)", Ninguem},
    {"select * from fnFaixaEscolhaZona(%6)", Ninguem},
    {"select * from tblEscolhaOficialRegistro where false", Ninguem},
    // delivering writs to the bailiff ("Entregar Expediente para Oficial" of the secretariat's
    // and the magistrate's menus) and receiving them back (their "Devolver Expediente para
    // Secretaria" and the bailiff's own item, his writs only), each with its undo
    {"select * from sp_EntregarMandado(%3)", Cartorio | Magistrado},
    {"select * from sp_CancelarEntregaMandado(%2)", Cartorio | Magistrado},
    {"select * from sp_DevolverMandado(%6)", Cartorio | Magistrado | OficialJustica},
    {"select * from sp_CancelarDevolucaoMandado(%2)", Cartorio | Magistrado | OficialJustica},
    {"select fnCancelarMovimentoPassos(%6)", Ninguem},
    {"select fnRecusaPassoMandado(%5)", Ninguem},
    {"select fnOficialDaSessaoMandado(%1)", Ninguem},
    {"select fnOficialAtualMandado(%2)", Ninguem},
    {"select fnTipoMovimentoPassoMandado(%3)", Ninguem},
    // writ bundles between the registry offices, the central of writs and the bailiffs: built,
    // sent and received through their functions alone, each checking the session's side
    {"select * from LoteCriar(%6)", kLotesMandados},
    {"select * from LoteIncluir(%4)", kLotesMandados},
    {"select * from LoteRetirar(%4)", kLotesMandados},
    {"select * from LoteCancelarAberto(%3)", kLotesMandados},
    {"select * from LoteRemoverAbertos(%3)", kLotesMandados},
    {"select * from LoteCancelarEnvio(%3)", kLotesMandados},
    {"select * from sp_EnviarLoteMandado(%4)", kLotesMandados},
    {"select * from sp_ReceberLoteMandado(%4)", kLotesMandados},
    {"select * from sp_ReceberMandado(%5)", kLotesMandados},
    {"select 1 from tblTransferenciaLote, tblTransferenciaDocumento where false",
     kLotesMandados | kMandadosDoProcesso},
    {"insert into tblTransferenciaLote select * from tblTransferenciaLote where false", Ninguem},
    {"update tblTransferenciaDocumento set bolRecebido = 'S' where false", Ninguem},
    {"delete from tblTransferenciaLote where false", Ninguem},
    {"select fnRecusaAtorLote(%7)", Ninguem},
    {"select fnRecusaDonoLote(%6)", Ninguem},
    {"select fnSituacaoNoLote(1)", Ninguem},
    {"select fnRecusaMandadoLote(%8)", Ninguem},
    {"select fnPrefixoLoteAberto(%4)", Ninguem},
    {"select fnDevolverMandadosLote(%3)", Ninguem},
    {"select fnSetorSessaoLote(%2)", Ninguem},
    {"select * from fnReceberLote(%5)", Ninguem},
    // the bailiff's notice of his overdue writs at his logon and the list it prints
    {"select * from fnMandadosAtrasadosOficial(%2)", OficialJustica},
    // changing a returned writ's outcome at the central of writs, through its procedure alone;
    // its steps are the procedure's
    {"select * from sp_AlterarRecebimentoMandado(%8)", CentralMandados},
    {"select fnIntimadosResultadoMandadoPassos(%4)", Ninguem},
    {"select fnDesfazerResultadoMandadoPassos(%5)", Ninguem},
    {"select * from fnRegistrarResultadoMandadoPassos(%7)", Ninguem},
    {"select fnRecusaResultadoMandado(%6)", Ninguem},
    // taking in a returned writ with its outcome at the central of writs, through its procedure
    // alone; its shared checks are the procedure's
    {"select * from sp_ReceberResultadoMandado(%8)", CentralMandados},
    {"select * from fnTravarMandadoResultado(%2)", Ninguem},
    {"select fnRecusaEscolhaResultadoMandado(%6)", Ninguem},
    {"select * from tblTipoJustificativaMandado",
     kLeituraMandados | Vara | CentralPrecatoria | CentralInquerito | OficialJustica},
    // the bailiff productivity of the secretariat's, the central of writs' and the bailiff's
    // report menus
    {"select * from sp_ProdutividadeOficialAnalitico(%5)",
     Cartorio | CentralMandados | OficialJustica},
    {"select * from sp_ProdutividadeOficialSintetico(%6)",
     Cartorio | CentralMandados | OficialJustica},
    // ------------------------------------------------ commissioners and postal receipts
    // the four items of the "Comissários" menu: the register, the requests, the diligences
    // with their destinations and commissioners, the consolidation (kept, never changed)
    {"select * from tblComissarioJustica, tblCMJSolicitacao, tblCMJDiligencia,"
     " tblCMJDiligenciaDestino, tblCMJDiligenciaDestinoComissario, tblCMJSolicitacaoConsolidada"
     " where false",
     Comissario},
    {"insert into tblComissarioJustica select * from tblComissarioJustica where false", Comissario},
    {"update tblComissarioJustica set strEmail = strEmail where false", Comissario},
    {"delete from tblComissarioJustica where false", Comissario},
    {"insert into tblCMJSolicitacao select * from tblCMJSolicitacao where false", Comissario},
    {"update tblCMJSolicitacao set strObservacaoOrigem = '' where false", Comissario},
    {"delete from tblCMJSolicitacao where false", Comissario},
    {"insert into tblCMJDiligencia select * from tblCMJDiligencia where false", Comissario},
    {"update tblCMJDiligencia set strDescricaoDiligencia = '' where false", Comissario},
    {"delete from tblCMJDiligencia where false", Comissario},
    {"insert into tblCMJDiligenciaDestino select * from tblCMJDiligenciaDestino where false",
     Comissario},
    {"update tblCMJDiligenciaDestino set bolObjetivoAtingido = 'S' where false", Comissario},
    {"delete from tblCMJDiligenciaDestino where false", Comissario},
    {"insert into tblCMJDiligenciaDestinoComissario"
     " select * from tblCMJDiligenciaDestinoComissario where false",
     Comissario},
    {"delete from tblCMJDiligenciaDestinoComissario where false", Comissario},
    {"insert into tblCMJSolicitacaoConsolidada select * from tblCMJSolicitacaoConsolidada"
     " where false",
     Comissario},
    {"update tblCMJSolicitacaoConsolidada set bolAprovado = 'S' where false", Ninguem},
    {"delete from tblCMJSolicitacaoConsolidada where false", Ninguem},
    // "Aviso de Recebimento (AR)" of the secretariat
    {"select * from tblAvisoRecebimento where false", Cartorio},
    {"insert into tblAvisoRecebimento select * from tblAvisoRecebimento where false", Cartorio},
    {"update tblAvisoRecebimento set strObjeto = strObjeto where false", Cartorio},
    {"delete from tblAvisoRecebimento where false", Cartorio},
    // its situations: listed by the receipts, kept by the system configuration, never deleted
    {"select * from tblTipoSituacaoAR where false", Cartorio | Configuracao},
    {"insert into tblTipoSituacaoAR select * from tblTipoSituacaoAR where false", Configuracao},
    {"update tblTipoSituacaoAR set strTipoSituacaoAR = strTipoSituacaoAR where false",
     Configuracao},
    {"delete from tblTipoSituacaoAR where false", Ninguem},
    // ------------------------------------------------ penal execution
    // the execution-case and convict choosers, the execution case's summary, header and cover,
    // and the appended cases: the penal-execution menu and its consultation
    {"select * from tblCrime", ConsultaVEC | VEC},
    {"select * from tblRegimePena", ConsultaVEC | VEC},
    {"select * from tblApenadoStatus", ConsultaVEC | VEC},
    {"select * from tblProcessoVECStatus", ConsultaVEC | VEC},
    {"select * from tblLocalCumprimentoPena", ConsultaVEC | VEC},
    {"select * from tblTipoMovimentacaoVEC", ConsultaVEC | VEC | Configuracao},
    {"select * from tblTipoApensoVEC", ConsultaVEC | VEC},
    {"select * from tblApenado", ConsultaVEC | VEC},
    {"select * from tblProcessoVEC", ConsultaVEC | VEC},
    {"select * from tblProcessoRelacionadoVEC", ConsultaVEC | VEC},
    {"select * from tblMovimentacaoVEC", ConsultaVEC | VEC},
    {"select * from tblProcessoVECArtigo", ConsultaVEC | VEC},
    {"select * from tblApensoVEC", ConsultaVEC | VEC},
    {"select * from tblCalculoPena", ConsultaVEC | VEC},
    {"select * from viewProcessoVEC", ConsultaVEC | VEC},
    {"select * from viewEscolherProcessoVEC", ConsultaVEC | VEC},
    {"select * from viewProcessoRelacionadoVEC", ConsultaVEC | VEC},
    {"select fnPodeVerProcessoVEC(1, 2101)", ConsultaVEC | VEC},
    {"select fnCampoLinhaVEC('x', 1, 2), fnDataLinhaVEC(null)", ConsultaVEC | VEC},
    {"select fnLinhaProcessoVEC(%9)", ConsultaVEC | VEC},
    {"select fnLinhaSentenciadoVEC(%6)", ConsultaVEC | VEC},
    {"select fnLinhaOrigemVEC(%4)", ConsultaVEC | VEC},
    {"select fnLinhaApenadoVEC(%4)", ConsultaVEC | VEC},
    // The older case chooser of the penal-execution record screens ("&Processo").
    {"select * from SP_EscolherProcesso_NumeroUnico(%9)", VEC},
    {"select * from SP_EscolherProcesso_NumeroAntigo(%6)", VEC},
    {"select * from SP_EscolherProcesso_Parte(%11)", VEC},
    {"select * from SP_EscolherProcesso_Advogado(%9)", VEC},
    {"select * from SP_EscolherProcesso_Outros(%8)", VEC},
    {"select * from fnEscolhaProcessoAntiga(%2)", Ninguem},
    {"select fnProximoApensoVEC(2101)", VEC},
    // the appended cases' "&Novo", "&Salvar" and "&Apagar": the penal-execution menu only
    {"insert into tblApensoVEC select * from tblApensoVEC where false", VEC},
    {"update tblApensoVEC set strObservacao = strObservacao where false", VEC},
    {"delete from tblApensoVEC where false", VEC},
    // "Instauração da Execução" of the central: the penal-execution menu opens
    // a case with its link, opening calculation and articles, and saves again
    // what the registration shows; the number, sequence, status and secrecy
    // are the database's.
    {"update tblProcessoVEC set strObservacao = strObservacao where false", VEC},
    {"insert into tblCalculoPena select * from tblCalculoPena where false", VEC},
    {"insert into tblProcessoVEC select * from tblProcessoVEC where false", VEC},
    {"update tblProcessoVEC set intPenaAno = intPenaAno, dtaSoltura = dtaSoltura, "
     "intProcessoOrigemId = intProcessoOrigemId where false",
     VEC},
    {"update tblProcessoVEC set strPecaInicialDP = strPecaInicialDP where false", Ninguem},
    {"update tblProcessoVEC set bolSegredoJustica = bolSegredoJustica where false", Ninguem},
    {"update tblProcessoVEC set strNumeroProcessoVEC = strNumeroProcessoVEC where false", Ninguem},
    {"update tblProcessoVEC set intProcessoVECStatusId = intProcessoVECStatusId where false",
     Ninguem},
    {"delete from tblProcessoVEC where false", Ninguem},
    {"insert into tblProcessoRelacionadoVEC select * from tblProcessoRelacionadoVEC where false",
     VEC},
    {"update tblProcessoRelacionadoVEC set intPenaAno = intPenaAno where false", VEC},
    {"update tblProcessoRelacionadoVEC set intProcessoId = intProcessoId where false", Ninguem},
    {"update tblCalculoPena set intPenaAno = intPenaAno where false", Ninguem},
    {"insert into tblProcessoVECArtigo select * from tblProcessoVECArtigo where false", VEC},
    {"delete from tblProcessoVECArtigo where false", VEC},
    {"insert into tblApenadoParte select * from tblApenadoParte where false", VEC},
    // The entities of an alternative penalty, chosen in the registration.
    {"select * from tblInstituicao", VEC},
    {"insert into tblInstituicao select * from tblInstituicao where false", Ninguem},
    {"select fnSegredoProcessoVEC(1, 2101)", Ninguem},
    // The convict central and the forms it opens: the penal-execution menu
    // reads them; the consultation reads the benefit dates only.
    {"select * from tblApenadoParte, tblProcessoVECLocalizacao, tblProcessoVECCapa, "
     "tblProcessoVECAtestado, tblProcessoVECAtestadoPrisao, tblProcessoVECAtestadoRemicao, "
     "tblSaidaTemporaria where false",
     VEC},
    {"select * from viewCalculoApenado", ConsultaVEC | VEC},
    {"select * from tblApenadoNumeracao", Ninguem},
    // "Nova" movement of the central, its location and cover data forms, the
    // leave programmes and places of serving of the penal-execution administration
    {"insert into tblMovimentacaoVEC select * from tblMovimentacaoVEC where false", VEC},
    {"update tblMovimentacaoVEC set strMovimentacaoVEC = strMovimentacaoVEC where false", Ninguem},
    {"delete from tblMovimentacaoVEC where false", Ninguem},
    {"insert into tblProcessoVECLocalizacao select * from tblProcessoVECLocalizacao where false",
     VEC},
    {"update tblProcessoVECLocalizacao set strSala = strSala where false", Ninguem},
    {"insert into tblProcessoVECCapa select * from tblProcessoVECCapa where false", VEC},
    {"update tblProcessoVECCapa set strPena = strPena where false", VEC},
    {"delete from tblProcessoVECCapa where false", Ninguem},
    {"insert into tblProcessoVECAtestado select * from tblProcessoVECAtestado where false", VEC},
    {"update tblProcessoVECAtestado set strPena = strPena where false", VEC},
    {"delete from tblProcessoVECAtestado where false", VEC},
    {"insert into tblProcessoVECAtestadoPrisao select * from tblProcessoVECAtestadoPrisao "
     "where false",
     VEC},
    {"update tblProcessoVECAtestadoPrisao set dtaPrisao = dtaPrisao where false", VEC},
    {"delete from tblProcessoVECAtestadoPrisao where false", VEC},
    {"insert into tblProcessoVECAtestadoRemicao select * from tblProcessoVECAtestadoRemicao "
     "where false",
     VEC},
    {"update tblProcessoVECAtestadoRemicao set intDia = intDia where false", VEC},
    {"delete from tblProcessoVECAtestadoRemicao where false", VEC},
    {"insert into tblSaidaTemporaria select * from tblSaidaTemporaria where false", VEC},
    {"update tblSaidaTemporaria set strSaidaTemporaria = strSaidaTemporaria where false", VEC},
    {"delete from tblSaidaTemporaria where false", VEC},
    {"insert into tblLocalCumprimentoPena select * from tblLocalCumprimentoPena where false", VEC},
    {"update tblLocalCumprimentoPena set strLocalCumprimentoPena = strLocalCumprimentoPena "
     "where false",
     VEC},
    {"delete from tblLocalCumprimentoPena where false", VEC},
    {"update tblApenado set strApenado = strApenado where false", Ninguem},
    // "Tipos de Movimentação VEC" of the system's configuration
    {"insert into tblTipoMovimentacaoVEC select * from tblTipoMovimentacaoVEC where false",
     Configuracao},
    {"update tblTipoMovimentacaoVEC set strTipoMovimentacaoVEC = strTipoMovimentacaoVEC "
     "where false",
     Configuracao},
    {"delete from tblTipoMovimentacaoVEC where false", Configuracao},
    // receiving a case's slip: "Receber Boleto de Processo" of the secretariat's and the
    // magistrate's menus, "Receber Boleto" of the central of precatory letters and "Receber
    // Boleto de Expediente" of the costs office, through its procedure alone
    {"select * from sp_ReceberBoleto(%5)", Cartorio | Magistrado | CentralPrecatoria | Contadoria},
    {"select fnDiaUtil(%2)", Cartorio | Magistrado | CentralPrecatoria | Contadoria},
    // cancelling a slip: "Cancelamento de Boletos" of the administration's and the system
    // configuration's menus, through its procedure alone; the record of cancelled slips is its own
    {"select * from sp_CancelarBoleto(%6)", Administracao | Operador | Configuracao},
    {"select * from tblBoletoCancelado where false", Ninguem},
    // "Quitar Processos Baixados com Custas Pendentes" of the secretariat's menu
    {"update tblProcesso set bolBaixadoComCustasPendente = 'N' where false", Cartorio},
    // miscellaneous revenue and the costs searches of the costs office's menu
    {"select * from tblTipoReceita where false", Contadoria},
    {"select * from tblReceita, tblReceitaDiscriminacao where false", Contadoria},
    {"insert into tblReceita select * from tblReceita where false", Contadoria},
    {"update tblReceita set intCustasReceitaStatusId = 3 where false", Ninguem},
    {"select * from sp_CancelarReceitaDiversa(%3)", Contadoria},
    {"update tblReceita set strPagante = strPagante where false", Ninguem},
    {"delete from tblReceita where false", Ninguem},
    {"insert into tblReceitaDiscriminacao select * from tblReceitaDiscriminacao where false",
     Contadoria},
    {"update tblBoleto set intBoletoStatusId = 3 where false", Ninguem},
    {"select fnTravarReceitaPagante(%3)", Contadoria},
    {"select * from viewPesquisaCustas where false", Contadoria},
    {"select * from viewPesquisaReceitas where false", Contadoria},
    // the cost accounts of "Cadastrar Custas Iniciais" and "Cadastrar Custas Intermediárias" of
    // the costs office's menu, computed by their procedures, and its cost reports (the calculation
    // types and rules they read); the helpers of the procedures are nobody's
    {"select * from SP_CadastrarCustas(%23)", Contadoria},
    {"select * from SP_AlterarCustas(%9)", Contadoria},
    {"select * from SP_InserirBoleto(%9)", Contadoria},
    {"select * from SP_SituacaoBoletoCustas(%4)", Contadoria},
    {"select fnTravarCustas(%2)", Contadoria},
    {"select fnGravacaoDoSistema()", Contadoria},
    {"select * from tblTIpoCalculo where false", Contadoria},
    {"select * from tblRegraCustas where false", Contadoria},
    {"insert into tblRegraCustas select * from tblRegraCustas where false", Ninguem},
    {"select * from fnItensCustas(%5)", Ninguem},
    {"select fnNovoIdCustas(%1)", Ninguem},
    {"insert into tblCustasDiscriminacao select * from tblCustasDiscriminacao where false",
     Contadoria},
    {"update tblCustasDiscriminacao set monCustasDiscriminacao = 0 where false", Contadoria},
    {"delete from tblCustasDiscriminacao where false", Contadoria},
    {"update tblCustas set strPagante = strPagante where false", Contadoria},
    {"update tblCustas set intProcessoId = intProcessoId where false", Ninguem},
    {"delete from tblCustas where false", Contadoria},
    {"insert into tblCustas select * from tblCustas where false", Ninguem},
    {"select * from viewCustasMovimentacao where false", Contadoria},
    {"select * from viewReceitaDiversa where false", Contadoria},
    // the start-up send of the arrest warrants to the national warrant database: only the
    // profiles holding its service role (lumorapg_envio_bnmp) run it, no menu role; the send
    // records and the send columns only through its functions
    {"select * from fnBNMPAbrirEnvio(%3)", Ninguem},
    {"select * from fnBNMPSelecionarMandados(%2)", Ninguem},
    {"select * from fnBNMPSelecionarSituacoes(%2)", Ninguem},
    {"select fnBNMPGravarDocumentos(%3)", Ninguem},
    {"select fnBNMPRetornoMandado(%5)", Ninguem},
    {"select fnBNMPFecharEnvio(%2)", Ninguem},
    {"select fnBNMPEnvioAberto(%2)", Ninguem},
    {"select fnBNMPNumeroPreenchido(%1)", Ninguem},
    {"select * from tblEnvioBNMP", Ninguem},
    {"insert into tblEnvioBNMP select * from tblEnvioBNMP where false", Ninguem},
    {"update tblEnvioBNMP set bolStatusOperacao = 'C' where false", Ninguem},
    {"select * from tblEnvioBNMPMandado", Ninguem},
    {"insert into tblEnvioBNMPMandado select * from tblEnvioBNMPMandado where false", Ninguem},
    {"update tblMandadoPrisao set chrEnvio = 'E' where false", Ninguem},
    {"update tblMandadoPrisao set intEnvioId = 0, intProtocoloEnvioBNMP = 0, dtaEnvio = null where false",
     Ninguem},
    // the arrest warrant's data window of the writ-issue forms
    {"select * from tblTipoSituacaoMandadoPrisao, tblTipoProcedimentoOrigem, tblTipoPrisao where false",
     kExpedicaoCentral},
    {"select * from tblCompetenciaBNMP", Ninguem},
    // "Ver Mandado de Prisão" of the two writ-issue windows
    {"select * from sp_AlterarMandadoPrisao(%18)", kExpedicaoCentral},
    // the register of users: only through its functions, which judge the operator themselves
    {"select * from fnUsuariosCadastro(%2)", kCadastroUsuarios},
    {"select * from fnPerfisUsuarioCadastro(%2)", kCadastroUsuarios},
    {"select fnCadastrarUsuario(%7)", kCadastroUsuarios},
    {"select fnAlterarUsuario(%4)", kCadastroUsuarios},
    {"select fnZerarSenhaUsuario(%3)", kCadastroUsuarios},
    {"select fnGravarPerfilCadastro(%6)", kCadastroUsuarios},
    {"select fnApagarPerfilCadastro(%1)", kCadastroUsuarios},
    {"select fnExigirDireitoSobreUsuario(1), fnDistritosAdministrados()", Ninguem},
    {"update tblUsuario set bolSenhaTemporaria = 'N' where false", Ninguem},
    {"select fnSenhaTemporaria()", Todos},
    // the judges and the courts' judges of the administration menu
    {"insert into tblJuiz select * from tblJuiz where false", Administracao | Operador},
    {"update tblJuiz set strJuiz = strJuiz where false", Administracao | Operador},
    {"delete from tblJuiz where false", Administracao | Operador},
    {"insert into tblVaraJuiz select * from tblVaraJuiz where false", Administracao | Operador},
    {"update tblVaraJuiz set dtaTermino = dtaTermino where false", Administracao | Operador},
    {"delete from tblVaraJuiz where false", Administracao | Operador},
    {"select fnVinculosJuiz(1)", Administracao | Operador},
    {"select * from fnAtividadesJuizVara(%3)", Administracao | Operador},
    // the bailiffs' offices of the administration menu
    {"update tblCartorioOficialJustica set dtaTermino = dtaTermino where false",
     Administracao | Operador},
    {"delete from tblCartorioOficialJustica where false", Administracao | Operador},
    // the clerks' register of the administration menu
    {"select * from sp_CadastrarSecretario(%12)", Administracao | Operador},
    {"insert into tblEscrivao select * from tblEscrivao where false", Ninguem},
    {"delete from tblEscrivao where false", Administracao | Operador},
    {"insert into tblCartorioEscrivao select * from tblCartorioEscrivao where false",
     Administracao | Operador},
    {"update tblCartorioEscrivao set dtaTermino = dtaTermino where false",
     Administracao | Operador},
    {"delete from tblCartorioEscrivao where false", Administracao | Operador},
    // the bailiffs' register of the administration menus
    {"select * from fnUsuariosOficiais(), fnVinculosOficial(1)",
     Administracao | Operador | CentralMandadosAdm},
    {"insert into tblOficialJustica select * from tblOficialJustica where false",
     Administracao | Operador | CentralMandadosAdm},
    {"update tblOficialJustica set strEmail = strEmail where false",
     Administracao | Operador | CentralMandadosAdm},
    {"delete from tblOficialJustica where false", Administracao | Operador | CentralMandadosAdm},
    // the courts and their offices of the system configuration menu
    {"update tblVara set strVara = strVara where false", Configuracao},
    {"delete from tblVara where false", Configuracao},
    {"insert into tblVaraCartorio select * from tblVaraCartorio where false", Configuracao},
    {"update tblVaraCartorio set intCartorioId = intCartorioId where false", Configuracao},
    {"delete from tblVaraCartorio where false", Configuracao},
    // the national statistics of the secretariat's and the magistrate's report menus (the RMA
    // of the secretariat's and the court's, the movements by type of the secretariat's alone)
    // and the helpers they call
    {"select * from sp_est_cnj_facade(%4)", Cartorio | Magistrado},
    {"select * from sp_GerarEstCNJClasse(%5)", Cartorio | Magistrado},
    {"select * from sp_GerarEstCNJAssunto(%4)", Cartorio | Magistrado},
    {"select * from sp_est_processo_por_classe_mensal(%3)", Cartorio | Magistrado},
    {"select * from sp_est_processo_por_movimento_mensal(%3)", Cartorio},
    {"select * from sp_est_processo_por_movimento_analitico_mensal(%3)", Cartorio | Vara},
    {"select fnVaraNaData(%3)", Cartorio | Magistrado | Vara},
    {"select * from fnCasosNovosNoPeriodo(%4)", Cartorio | Magistrado},
    {"select * from fnMovimentosDaVaraNoAno(%3)", Cartorio | Vara},
    // the magistrate's statements of judgments, decisions and dispatches
    {"select * from fnAtosMagistrado(%5)", Magistrado},
    {"select * from fnMovimentoMagistradoQuantitativo(%5)", Magistrado},
    {"select * from fnMovimentoMagistradoDescritivo(%5)", Magistrado},
    // the case-status reports: the past date of the secretariat's, the magistrate's and the
    // distribution's menus, the changes of the secretariat's
    {"select * from sp_RelatorioStatusProcesso_Epoca(%11)", Cartorio | Magistrado | Distribuicao},
    {"select * from fnCasosDoStatus(%7)", Cartorio | Magistrado | Distribuicao},
    {"select fnStatusNaData(%3)", Cartorio | Magistrado | Distribuicao},
    {"select * from sp_RelatorioMudancaStatusProcesso(%11)", Cartorio},

    // ------------------------------------------------ the simple reference tables of the
    // system configuration menu, written by their forms
    {"insert into tblEstadoCivil select * from tblEstadoCivil where false", Configuracao},
    {"update tblEstadoCivil set intEstadoCivilId = intEstadoCivilId where false", Configuracao},
    {"delete from tblEstadoCivil where false", Configuracao},
    {"insert into tblProcessoFase select * from tblProcessoFase where false", Configuracao},
    {"update tblProcessoFase set intProcessoFaseId = intProcessoFaseId where false", Configuracao},
    {"delete from tblProcessoFase where false", Configuracao},
    {"insert into tblGrauInstrucao select * from tblGrauInstrucao where false", Configuracao},
    {"update tblGrauInstrucao set intGrauInstrucaoId = intGrauInstrucaoId where false",
     Configuracao},
    {"delete from tblGrauInstrucao where false", Configuracao},
    {"insert into tblQualificacao select * from tblQualificacao where false", Configuracao},
    {"update tblQualificacao set intQualificacaoId = intQualificacaoId where false", Configuracao},
    {"delete from tblQualificacao where false", Configuracao},
    {"insert into tblMandadoHistoricoSituacao select * from tblMandadoHistoricoSituacao where false",
     Configuracao},
    {"update tblMandadoHistoricoSituacao set intMandadoHistoricoSituacaoId = intMandadoHistoricoSituacaoId where false",
     Configuracao},
    {"delete from tblMandadoHistoricoSituacao where false", Configuracao},
    {"insert into tblTipoSituacaoJuiz select * from tblTipoSituacaoJuiz where false", Configuracao},
    {"update tblTipoSituacaoJuiz set intTipoSituacaoJuizId = intTipoSituacaoJuizId where false",
     Configuracao},
    {"delete from tblTipoSituacaoJuiz where false", Configuracao},
    {"insert into tblTipoAudiencia select * from tblTipoAudiencia where false", Configuracao},
    {"update tblTipoAudiencia set intTipoAudienciaId = intTipoAudienciaId where false",
     Configuracao},
    {"delete from tblTipoAudiencia where false", Configuracao},
    {"insert into tblTipoEvento select * from tblTipoEvento where false", Configuracao},
    {"update tblTipoEvento set intTipoEventoId = intTipoEventoId where false", Configuracao},
    {"delete from tblTipoEvento where false", Configuracao},
    {"insert into tblTipoObjeto select * from tblTipoObjeto where false", Configuracao},
    {"update tblTipoObjeto set intTipoObjetoId = intTipoObjetoId where false", Configuracao},
    {"delete from tblTipoObjeto where false", Configuracao},
    {"insert into tblTipoParticipacao select * from tblTipoParticipacao where false", Configuracao},
    {"update tblTipoParticipacao set intTipoParticipacaoId = intTipoParticipacaoId where false",
     Configuracao},
    {"delete from tblTipoParticipacao where false", Configuracao},
    {"insert into tblTipoPeticao select * from tblTipoPeticao where false", Configuracao},
    {"update tblTipoPeticao set intTipoPeticaoId = intTipoPeticaoId where false", Configuracao},
    {"delete from tblTipoPeticao where false", Configuracao},
    {"insert into tblTipoDocumento select * from tblTipoDocumento where false", Configuracao},
    {"update tblTipoDocumento set intTipoDocumentoId = intTipoDocumentoId where false",
     Configuracao},
    {"delete from tblTipoDocumento where false", Configuracao},
    // the printed list of the courts ("Cadastrar Vara")
    {"select * from tblNaturezaTipoVara where false", kFluxo | Configuracao},
    // the report generator: every profile reaches it; the row policies decide which
    // stored reports a profile reads, changes and deletes; the creator, his profile and
    // the creation stamps never change; the district's table map has no screen of its own
    {"select * from tblRelatorioGerador", CadaPapel},
    {"insert into tblRelatorioGerador (intUsuarioId, intPerfilId, intUsuarioId_alteracao, "
     "strTitulo, strDescricao, strLogUsuarioInc, strLogHostnameInc, strXML) "
     "select 1, 1, 1, 'x', '', 'x', 'x', 'x' where false",
     CadaPapel},
    {"update tblRelatorioGerador set strTitulo = strTitulo, strXML = strXML, "
     "intUsuarioId_alteracao = 1, dtaAlteracao = now() where false",
     CadaPapel},
    {"update tblRelatorioGerador set intUsuarioId = 1 where false", Ninguem},
    {"update tblRelatorioGerador set dtaCriacao = now() where false", Ninguem},
    {"delete from tblRelatorioGerador where false", CadaPapel},
    {"select fnGeradorUsuarioSessao(), fnGeradorPerfilSessao(), fnGeradorAdministrador()",
     CadaPapel},
    // the profiles a stored report is shared with: who may save over a report grants and
    // revokes (the row policies); who granted, from where and when are the server's
    {"select * from tblRelatorioGeradorPerfil", CadaPapel},
    {"insert into tblRelatorioGeradorPerfil (intRelatorioId, intPerfilId, bolPodeAlterar) "
     "select 1, 1, 'N' where false",
     CadaPapel},
    {"insert into tblRelatorioGeradorPerfil (intRelatorioId, intPerfilId, strLogUsuarioInc) "
     "select 1, 1, 'x' where false",
     Ninguem},
    {"update tblRelatorioGeradorPerfil set bolPodeAlterar = bolPodeAlterar where false", CadaPapel},
    {"update tblRelatorioGeradorPerfil set intPerfilId = 1 where false", Ninguem},
    {"delete from tblRelatorioGeradorPerfil where false", CadaPapel},
    {"select fnGeradorDireito(1, 1, 1), fnGeradorDireitoRelatorio(1)", CadaPapel},
    {"select strXMLTabelasGeradorRelatorio from tblConfig", Todos},
    // the distribution listings' filter lists ("Relatório de Processos Distribuídos" of the
    // secretariat, the magistrate and both distributions; the distribution statistics) and
    // the external distribution's action groups, which no screen writes
    {"select * from fnCompetenciaNaturezaFiltro(%2)",
     Cartorio | Magistrado | Distribuicao | DistExterna},
    {"select * from fnClasseTipoAcaoFiltro(%2)",
     Cartorio | Magistrado | Distribuicao | DistExterna},
    {"select * from tblGrupoAcao, tblTipoAcaoVara, tblGrupoAcaoTipoAcaoVara where false",
     DistExterna},
    {"insert into tblGrupoAcao select * from tblGrupoAcao where false", Ninguem},
    {"delete from tblGrupoAcaoTipoAcaoVara where false", Ninguem},
    // the reference tables with rules of their own: the system configuration's
    {"insert into tblCartorio select * from tblCartorio where false", Configuracao},
    {"update tblCartorio set intCartorioId = intCartorioId where false", Configuracao},
    {"delete from tblCartorio where false", Configuracao},
    {"insert into tblTipoAtoSentenca select * from tblTipoAtoSentenca where false", Configuracao},
    {"update tblTipoAtoSentenca set intTipoAtoSentencaId = intTipoAtoSentencaId where false",
     Configuracao},
    {"delete from tblTipoAtoSentenca where false", Configuracao},
    {"insert into tblTipoCustas select * from tblTipoCustas where false", Configuracao},
    {"update tblTipoCustas set intTipoCustasId = intTipoCustasId where false", Configuracao},
    {"delete from tblTipoCustas where false", Configuracao},
    {"insert into tblTipoMovimentacao select * from tblTipoMovimentacao where false", Configuracao},
    {"update tblTipoMovimentacao set intTipoMovimentacaoId = intTipoMovimentacaoId where false",
     Configuracao},
    {"delete from tblTipoMovimentacao where false", Configuracao},
    {"update tblDocumentoGrupo set intDocumentoGrupoId = intDocumentoGrupoId where false",
     Configuracao},
    {"delete from tblDocumentoGrupo where false", Configuracao},
    {"insert into tblDocumentoSubGrupo select * from tblDocumentoSubGrupo where false",
     Configuracao},
    {"update tblDocumentoSubGrupo set intDocumentoSubgrupoId = intDocumentoSubgrupoId where false",
     Configuracao},
    {"delete from tblDocumentoSubGrupo where false", Configuracao},
    {"insert into tblTipoCertidao select * from tblTipoCertidao where false", Configuracao},
    {"update tblTipoCertidao set intTipoCertidaoId = intTipoCertidaoId where false", Configuracao},
    {"delete from tblTipoCertidao where false", Configuracao},
    {"insert into tblAudienciaSituacao select * from tblAudienciaSituacao where false",
     Configuracao},
    {"update tblAudienciaSituacao set intAudienciaSituacaoId = intAudienciaSituacaoId where false",
     Configuracao},
    {"delete from tblAudienciaSituacao where false", Configuracao},
    // and the administration's (its menu is shown to the operator too)
    {"insert into tblFeriado select * from tblFeriado where false", Administracao | Operador},
    {"update tblFeriado set intFeriadoId = intFeriadoId where false", Administracao | Operador},
    {"delete from tblFeriado where false", Administracao | Operador},
    {"insert into tblDistritoPolicial select * from tblDistritoPolicial where false",
     Administracao | Operador},
    {"update tblDistritoPolicial set intDistritoPolicialId = intDistritoPolicialId where false",
     Administracao | Operador},
    {"delete from tblDistritoPolicial where false", Administracao | Operador},
    {"insert into tblProfissao select * from tblProfissao where false", Administracao | Operador},
    {"update tblProfissao set intProfissaoId = intProfissaoId where false",
     Administracao | Operador},
    {"delete from tblProfissao where false", Administracao | Operador},
    {"insert into tblConciliador select * from tblConciliador where false",
     Administracao | Operador},
    {"update tblConciliador set intConciliadorId = intConciliadorId where false",
     Administracao | Operador},
    {"delete from tblConciliador where false", Administracao | Operador},
    // the national tables' screens ("Tabelas CNJ") write only the links
    {"insert into tblCompetenciaVara select * from tblCompetenciaVara where false", Configuracao},
    {"delete from tblCompetenciaVara where false", Configuracao},
    {"insert into tblCompetenciaClasseCNJ select * from tblCompetenciaClasseCNJ where false",
     Configuracao},
    {"delete from tblCompetenciaClasseCNJ where false", Configuracao},
    {"insert into tblClasseCNJTipoParticipacao select * from tblClasseCNJTipoParticipacao"
     " where false",
     Configuracao},
    {"delete from tblClasseCNJTipoParticipacao where false", Configuracao},
    {"update tblCompetencia set strCompetencia = strCompetencia where false", Ninguem},
    {"update tblClasseCNJ set strArtigo = strArtigo where false", Ninguem},
    // no screen writes the municipalities
    {"update tblMunicipio set strMunicipio = strMunicipio where false", Ninguem},
    // the district's certificate kinds, from the distribution's certificates menu
    {"insert into tblTipoCertidaoComarca select * from tblTipoCertidaoComarca where false",
     Distribuicao},
    {"update tblTipoCertidaoComarca set intTipoCertidaoId = intTipoCertidaoId where false",
     Distribuicao},
    {"delete from tblTipoCertidaoComarca where false", Distribuicao},
    {"select * from tblTipoCertidao where false", Distribuicao | Configuracao},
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
    // A user logged on with his own password and under the given role, as
    // the main window leaves a session.
    std::unique_ptr<Conexao> Conectar(const QString& login, const QString& papel) {
        auto conexao = std::make_unique<Conexao>();
        conexao->Open(ParametrosUsuario(login, QStringLiteral("lumora")));
        conexao->Executar(QStringLiteral("set role ") + conexao->CitarIdentificador(papel));
        return conexao;
    }

    // Every row of the table on one connection, in one transaction that is
    // rolled back; each statement behind its own savepoint, so a refusal
    // leaves the next one a working transaction.
    static void ConferirTabela(Conexao& conexao, Papeis papel, const std::string& quem) {
        conexao.Executar(QStringLiteral("begin"));
        for (const Direito& d : kDireitos) {
            const QString sql = Expandir(d.sql);
            SCOPED_TRACE(quem + ": " + sql.toStdString());
            conexao.Executar(QStringLiteral("savepoint linha"));
            const QString estado = EstadoDeDireito(conexao, sql);
            conexao.Executar(QStringLiteral("rollback to savepoint linha"));
            // Any other error of class 42 (no such object, wrong arguments,
            // syntax) means the row itself is wrong and proves nothing.
            if (estado.startsWith(QStringLiteral("42")) && estado != QStringLiteral("42501")) {
                ADD_FAILURE() << "linha inválida da tabela: " << estado.toStdString();
                continue;
            }
            const bool recusado = estado == u"42501";
            if (d.podem & papel)
                EXPECT_FALSE(recusado) << quem << " recusado a quem o menu alcança: " << d.sql;
            else
                EXPECT_TRUE(recusado) << quem << " permitido fora dos menus: " << d.sql;
        }
        conexao.Executar(QStringLiteral("rollback"));
    }
};

// The table knows every menu role of the database, and no other.
TEST_F(DireitosPerfisTest, TabelaConheceCadaPapelDeMenu) {
    QStringList conhecidos;
    for (const PapelMenu& p : kPapeis) conhecidos << QString::fromUtf8(p.nome);
    QStringList banco = PapeisDeMenu(Admin());
    conhecidos.sort(Qt::CaseInsensitive);
    banco.sort(Qt::CaseInsensitive);
    ASSERT_EQ(banco, conhecidos);
}

// Each menu role apart (they run side by side), and the base role on its
// own, taken by any of the test users.
class DireitosPorPapel : public DireitosPerfisTest,
                         public ::testing::WithParamInterface<std::size_t> {};

TEST_P(DireitosPorPapel, BancoRecusaOQueOsMenusDoPapelNaoAlcancam) {
    if (GetParam() < std::size(kPapeis)) {
        const PapelMenu& p = kPapeis[GetParam()];
        const UsuarioPapel usuario = UsuarioDoPapel(Admin(), QString::fromUtf8(p.nome));
        auto conexao = Conectar(usuario.login, usuario.papel);
        ConferirTabela(*conexao, p.bit, p.nome);
        return;
    }
    const UsuarioPapel usuario = UsuarioDoPapel(Admin(), QStringLiteral("rolConsulta"));
    auto conexao = Conectar(usuario.login, QStringLiteral("rollumorapg"));
    ConferirTabela(*conexao, Base, "rollumorapg");
}

INSTANTIATE_TEST_SUITE_P(Papeis, DireitosPorPapel,
                         ::testing::Range<std::size_t>(0, std::size(kPapeis) + 1),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return info.param < std::size(kPapeis)
                                        ? std::string(kPapeis[info.param].nome)
                                        : std::string("rollumorapg");
                         });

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
