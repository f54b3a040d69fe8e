// The security step of the main window: from a logged-on session to the
// menus, terms and flags that the user's profile allows.

#include <QAction>
#include <QMenuBar>
#include <QSettings>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "framework/Vocabulario.h"
#include "framework/dmXML.h"
#include "platform/ConfiguracaoInstalacao.h"
#include "platform/Mensagens.h"
#include "platform/Registro.h"
#include "platform/Sistema.h"
#include "shell/FormLogon.h"
#include "shell/FormPrincipal.h"
#include "warrants/EnvioBNMP.h"

namespace {

// The roles are read from PostgreSQL's catalogue: every role granted to the
// profile's role, directly or through other roles, except the role that
// every profile holds. A user without a row of tblUsuario gets no row. The
// password hash is not among the columns (the profiles may not read it).
// Rows come in the order of the role names, so that the roles that undo
// each other's menus ("rolConfiguracao" hides the consultation menu) always
// end the same way.
const char* const kSqlSeguranca = R"(
with recursive papeis (oid) as (
    select m.roleid
      from pg_auth_members m
      join pg_roles perfil on perfil.oid = m.member
     where perfil.rolname = :PerfilUsuario
    union
    select m.roleid
      from pg_auth_members m
      join papeis p on p.oid = m.member
)
select rolsysusers.rolname::text as name,
       tblUsuario.intUsuarioId, tblUsuario.strUsuario, tblUsuario.strNome, tblUsuario.strMatricula,
       tblUsuario.bolAtivo, tblUsuario.intUsuarioPerfilId, tblUsuario.dtaUltimoAcesso
  from papeis
  join pg_roles rolsysusers on rolsysusers.oid = papeis.oid
  join tblUsuario on lower(btrim(tblUsuario.strUsuario)) = lower(btrim(:usuario))
 where rolsysusers.rolname <> 'rollumorapg'
 order by lower(rolsysusers.rolname), rolsysusers.rolname
)";

// Filtered by sector and district together. AplicarSeguranca turns the rows into comma-separated
// lists, and the order by keeps those lists in ascending order of court.
const char* const kSqlSetorVaraDistribuicao = R"(
select * from tblSetorVaraDistribuicao
 where intSetorId = :intSetorId and intMunicipioComarcaId = :intMunicipioComarcaId
 order by intVaraId
)";

// The left joins keep the configuration row even when its municipality or state is not found; the
// update path, the journal address and the warrant address still come through, and only the joined
// columns are null.
const char* const kSqlConfig = R"(
SELECT tblConfig.*, strMunicipio, strSigla, intTipoComarcaId, tblMunicipio.intMunicipioPrincipalId
  FROM tblConfig
  LEFT JOIN tblMunicipio ON tblMunicipio.intMunicipioId = tblConfig.intMunicipioId
  LEFT JOIN tblUF ON tblUF.intUFId = tblMunicipio.intUFId
 WHERE tblConfig.intMunicipioId = :intMunicipioComarcaId
   AND tblConfig.intConfigId = :intconfigid
)";

// An office is looked up by its own id and the district's together. When the pair matches nothing,
// the result is empty and AplicarSeguranca falls back to the ordinary office terms.
const char* const kSqlCartorio = R"(
select tblCartorio.intCartorioId, tblCartorio.strCartorio, tblCartorio.intMunicipioComarcaId,
       tblMunicipio.strMunicipio, tblCartorio.bolSecretaria
  from tblCartorio
  join tblMunicipio on tblMunicipio.intMunicipioId = tblCartorio.intMunicipioComarcaId
 where tblCartorio.intCartorioId = :intCartorioId
   and tblCartorio.intMunicipioComarcaId = :intMunicipioComarcaId
)";

// The first court of the office decides whether it works with the central
// of writs.
const char* const kSqlVarasCartorio = R"(
select tblVara.bolUsaCentralMandados
  from tblVara
  join tblVaraCartorio on tblVaraCartorio.intVaraId = tblVara.intVaraId
                      and tblVaraCartorio.intMunicipioComarcaId = tblVara.intMunicipioComarcaId
 where tblVaraCartorio.intCartorioId = :intCartorioId
   and tblVaraCartorio.intMunicipioComarcaId = :intMunicipioComarcaId
 order by tblVara.intVaraId, tblVaraCartorio.intVaraCartorioId
 limit 1
)";

// Only the existence of a row matters, hence "select 1" and the limit. BETWEEN includes both ends
// of the period. getdate() is not built into PostgreSQL, so the database has to provide it.
const char* const kSqlPeriodoExcepcionalAberto = R"(
select 1 from tblPeriodoExcepcional
 where getdate() between dtaInicio and dtaTermino
   and intMunicipioComarcaId = :intMunicipioComarcaId
   and chrTipo = 'A'
 limit 1
)";

// A function called through select, so it is run with Open() like a query although it is called
// for its effect and its result is not read.
const char* const kSqlAtualizaAudiencias = "select SP_AtualizaAudiencias(:intMunicipioComarcaId)";

// The top menus that only a role shows.
const char* const kMenusDosPapeis[] = {
    "menuCartorio",
    "menuMagistrado",
    "menuVara",
    "menuCentraldeMandados",
    "menuOficialJustica",
    "menuCentraldePrecatria",
    "menuCentraldeInqurito",
    "menuVEC",
    "menuContadoria",
    "menuPreDistribuicao",
    "menuDistribuicao",
    "menuDistribuicaoExterna",
    "menuPartidorJudicial",
    "menuAvaliadorJudicial",
    "menuPsicossocial",
    "MenuConsulta",
    "menuDocumento",
    "menuAdministracao",
    "menuSistema",
    "menuComissarios",
};

// The distribution items that a role of their own shows.
const char* const kItensDeDireitos[] = {
    "DesmembramentodeAutos1", "CadastrarProcesso1",           "BaixarProcesso1", "ReabrirProcesso1",
    "CancelarDistribuio1",    "AlterarMotivodaReDistribuio1", "PetioInicial2",   "PetioInicial3",
    "BaixarProcessosemLote1", "AlterarJuizdaDistribuio1",
};

// These follow Sessao.RecebePeticaoInicial, which comes from the district's configuration, and not
// a role. That is why they are missing from the two lists above, which step 12 hides.
const char* const kReceberPeticaoInicial[] = {"ReceberPetioInicial1", "ReceberPetioInicial2",
                                              "ReceberPetioInicial3", "ReceberPetioInicial4"};

// ---------------------------------------------------------------- roles

enum class Efeito {
    // Mostrar and Ocultar, like the effects on the items of a menu, act only when the rule's
    // condition holds. When it does not, they leave the visibility as it was.
    Mostrar,
    Ocultar,
    VisivelSe,     // shown exactly when the condition holds
    MostrarItens,  // every item directly below the menu
    OcultarItens,
    // This and the two rights below set a flag in the session instead of touching a menu, so their
    // rules carry nullptr as the target.
    DireitoVEC,
    DireitoAlterarClasse,
    DireitoCadastroProcesso,
};

// Each value is tested against a flag of the session in CondicaoAtendida. The central and district
// flags are fixed before the first role is applied, but DireitoVEC can change while the roles are
// being applied.
enum class Condicao { Sempre, ComCentralMandados, SemCentralMandados, ComarcaTipo2, SemDireitoVEC };

struct RegraPapel {
    // Compared without regard to case in AplicarPapel. Several rules may name the same role, and
    // all of them are applied.
    const char* papel;
    Efeito efeito;
    // The name of a menu item, or of a submenu or top menu for the effects on its items. It has to
    // exist in the menu table, since looking up an unknown name throws std::out_of_range and would
    // stop the security step.
    const char* alvo;
    Condicao condicao = Condicao::Sempre;
};

using enum Efeito;
using enum Condicao;

// What each role does to the menus, in the order applied. A role not
// listed changes nothing.
const RegraPapel kRegrasPapeis[] = {
    {"rolCartorio", Mostrar, "menuCartorio"},
    {"rolCartorio", Mostrar, "menuDocumento"},
    // The writ items of an office without the central of writs ...
    {"rolCartorio", VisivelSe, "ExpedirMandado1", SemCentralMandados},
    {"rolCartorio", VisivelSe, "EntregarMandadoparaOficial3", SemCentralMandados},
    {"rolCartorio", VisivelSe, "DevolverMandadoparaCartrio2", SemCentralMandados},
    {"rolCartorio", VisivelSe, "ExpedirMandado3", SemCentralMandados},
    {"rolCartorio", VisivelSe, "EntregarMandadoparaOficial4", SemCentralMandados},
    {"rolCartorio", VisivelSe, "DevolverMandadoparaCartorio3", SemCentralMandados},
    // ... and of one with it.
    {"rolCartorio", VisivelSe, "GerarMandado1", ComCentralMandados},
    {"rolCartorio", VisivelSe, "ProtocoloEletrnico1", ComCentralMandados},
    {"rolCartorio", VisivelSe, "GerarMandado3", ComCentralMandados},
    {"rolCartorio", VisivelSe, "ProtocoloEletrnico11", ComCentralMandados},
    {"rolCartorio", VisivelSe, "ProtocoloEletrnico13", ComCentralMandados},
    {"rolCartorio", Mostrar, "DevolverExpedienteprasecretaria1"},
    {"rolConsulta", Mostrar, "MenuConsulta"},
    {"rolVara", Mostrar, "menuVara"},
    {"rolMagistrado", Mostrar, "menuMagistrado"},
    {"rolMagistrado", Mostrar, "ReceberProcessosConclusos1"},
    {"rolCentraldePrecatria", Mostrar, "menuCentraldePrecatria"},
    {"rolCentralMandados", Mostrar, "menuCentraldeMandados"},
    {"rolOficialJustica", Mostrar, "menuOficialJustica"},
    {"rolCentralMandadosAdministrador", Mostrar, "AdministraodaCM1"},
    {"rolCentralMandadosAdministrador", Mostrar, "SorteiodeOficiaisporDistrito1"},
    {"rolCentralMandadosAdministrador", Mostrar, "ImprimirResultado1"},
    {"rolCentralInquerito", Mostrar, "menuCentraldeInqurito"},
    // Consultation of penal execution: two items, unless the whole menu is
    // already the user's.
    {"rolConsultaVEC", Mostrar, "menuVEC", SemDireitoVEC},
    {"rolConsultaVEC", OcultarItens, "menuVEC", SemDireitoVEC},
    {"rolConsultaVEC", Mostrar, "ConsultaVEC", SemDireitoVEC},
    {"rolConsultaVEC", Mostrar, "RelatorioVEC", SemDireitoVEC},
    {"rolVEC", DireitoVEC, nullptr},
    {"rolVEC", Mostrar, "menuVEC"},
    {"rolVEC", MostrarItens, "menuVEC"},
    {"rolContadoria", Mostrar, "menuContadoria"},
    {"rolDocumento", Mostrar, "menuDocumento"},
    {"rolPreDistribuicao", Mostrar, "menuPreDistribuicao"},
    {"rolAdministracao", Mostrar, "menuAdministracao"},
    {"rolAdministracao", VisivelSe, "Conciliador1", ComarcaTipo2},
    {"rolAdministracao", Mostrar, "MenuConsulta"},
    {"rolConfiguracao", Mostrar, "menuSistema"},
    {"rolConfiguracao", Ocultar, "MenuConsulta"},
    {"rolOperador", Mostrar, "menuAdministracao"},
    {"rolOperador", VisivelSe, "Conciliador1", ComarcaTipo2},
    {"rolDistribuicao", Mostrar, "menuDistribuicao"},
    {"rolDistribuicao", Mostrar, "menuDocumento"},
    {"rolAvalJudicial", Mostrar, "menuAvaliadorJudicial"},
    {"rolPartJudicial", Mostrar, "menuPartidorJudicial"},
    {"rolPsicossocial", Mostrar, "menuPsicossocial"},
    {"rolDistribuicaoAlterarClasse", DireitoAlterarClasse, nullptr},
    {"rolDistribuicaoAlterarClasse", Mostrar, "AlterarMotivodaReDistribuio1"},
    {"rolDistribuicaoAlterarClasse", Mostrar, "AlterarJuizdaDistribuio1"},
    {"rolDistribuicaoDesmembramento", Mostrar, "DesmembramentodeAutos1"},
    {"rolDistribuicaoCadastroProcesso", DireitoCadastroProcesso, nullptr},
    {"rolDistribuicaoCadastroProcesso", Mostrar, "CadastrarProcesso1"},
    {"rolDistribuicaoReabertura", Mostrar, "ReabrirProcesso1"},
    {"rolDistribuicaoBaixa", Mostrar, "BaixarProcesso1"},
    {"rolDistribuicaoBaixa", Mostrar, "BaixarProcessosemLote1"},
    {"rolDistribuicaoCancelar", Mostrar, "CancelarDistribuio1"},
    {"rolDistribuicaoExterna", Mostrar, "menuDistribuicaoExterna"},
    {"rolDistribuicaoExterna", Mostrar, "PetioInicial2"},
    {"rolDistribuicaoExterna", Mostrar, "PetioInicial3"},
    {"rolcomissario", Mostrar, "menuComissarios"},
};

// Reads the session as it stands at the moment of the call. For SemDireitoVEC this makes the order
// of the roles count: rolConsultaVEC sorts before rolVEC, so its restriction is applied first, and
// rolVEC then shows the whole menu again through MostrarItens.
bool CondicaoAtendida(const TFormPrincipal& principal, Condicao condicao) {
    switch (condicao) {
        case Sempre:
            return true;
        case ComCentralMandados:
            return principal.Sessao.UsaCentralMandados;
        case SemCentralMandados:
            return !principal.Sessao.UsaCentralMandados;
        case ComarcaTipo2:
            return principal.Sessao.ComarcaTipo2;
        case SemDireitoVEC:
            return !principal.Sessao.DireitoVEC;
    }
    // Reached only by a value outside the enum. Leaving out a default lets compilers warn when a
    // new condition has no case.
    return false;
}

// PostgreSQL folds unquoted names to lower case, so a role may come back as
// "rolcartorio": names are compared without regard to case.
void AplicarPapel(TFormPrincipal& principal, const QString& papel) {
    // The loop runs through the whole table without stopping at the first match, because a role
    // has several rules: rolCartorio alone shows two menus and then sorts out the writ items.
    for (const RegraPapel& regra : kRegrasPapeis) {
        if (papel.compare(QLatin1String(regra.papel), Qt::CaseInsensitive) != 0) continue;
        const bool atendida = CondicaoAtendida(principal, regra.condicao);
        // Handled before the general test because it acts in both directions. With the central of
        // writs in use, GerarMandado1 is shown and ExpedirMandado1 is hidden; the effects below
        // would do nothing on a false condition.
        if (regra.efeito == VisivelSe) {
            principal.ItemMenu(regra.alvo)->setVisible(atendida);
            continue;
        }
        if (!atendida) continue;
        switch (regra.efeito) {
            case Mostrar:
                principal.ItemMenu(regra.alvo)->setVisible(true);
                break;
            case Ocultar:
                principal.ItemMenu(regra.alvo)->setVisible(false);
                break;
            case MostrarItens:
            case OcultarItens:
                // Filhos returns the direct items without separators. Items deeper in a submenu
                // keep their own visibility, although they cannot be reached while their parent is
                // hidden.
                for (QAction* item : principal.Menu->Filhos(regra.alvo))
                    item->setVisible(regra.efeito == MostrarItens);
                break;
            case DireitoVEC:
                principal.Sessao.DireitoVEC = true;
                break;
            case DireitoAlterarClasse:
                principal.Sessao.DireitoAlterarClasse = true;
                break;
            case DireitoCadastroProcesso:
                principal.Sessao.DireitoCadastroProcesso = true;
                break;
            // Already dealt with above; the case is here so that the switch names every effect.
            case VisivelSe:
                break;
        }
    }
}

// Where the captions of the menus say "Cartório" or "Escrivão", the office
// of a secretariat says "Secretaria" and "Secretário(a)".
void AplicarTermosEscritorio(TFormPrincipal& principal) {
    // Reads the terms that step 8 put in the session, so it must run after that step. It works on
    // the captions as they are now and not on the table's.
    for (const auto& [item, acao] : principal.Menu->Itens()) {
        QString texto = acao->text();
        const QString original = texto;
        // Both spellings are looked for because "ó" and "o" are different letters to a comparison
        // that only ignores case. In an ordinary office this also turns an unaccented "Cartorio"
        // into "Cartório".
        if (texto.contains(QStringLiteral("Cartório"), Qt::CaseInsensitive) ||
            texto.contains(QStringLiteral("Cartorio"), Qt::CaseInsensitive)) {
            texto.replace(QStringLiteral("Cartório"), principal.Sessao.TermoCartorio,
                          Qt::CaseInsensitive);
            texto.replace(QStringLiteral("Cartorio"), principal.Sessao.TermoCartorio,
                          Qt::CaseInsensitive);
        }
        if (texto.contains(QStringLiteral("Escrivão"))) {
            texto.replace(QStringLiteral("Escrivão"), principal.Sessao.TermoEscrivao,
                          Qt::CaseInsensitive);
            texto.replace(QStringLiteral("Escrivao"), principal.Sessao.TermoEscrivao,
                          Qt::CaseInsensitive);
        }
        if (texto != original) acao->setText(texto);
    }
}

// ---------------------------------------------------------------- court-type captions

enum class Termo { Processo, Peticao, Julgamento, Orgao, Decisao, Despacho };

// One caption with places for the court type's own words. The terms are used in the order listed,
// so they must match the order of the "%s" marks in the format.
struct TextoComTermos {
    const char* item;
    const char* formato;  // each "%s" takes the next term
    std::initializer_list<Termo> termos;
};

// In "%ss" only "%s" is the mark and the second "s" is plain text that forms the plural: with the
// term "Processo", "Baixar %ss em Lote" becomes "Baixar Processos em Lote". A term whose plural is
// not made with an "s" needs other wording.
const TextoComTermos kTextosComTermos[] = {
    {"AlteraodeStatusdoProcesso1", "Alteração do Status do %s", {Termo::Processo}},
    {"ArquivarProcesso1", "Arquivar %s", {Termo::Processo}},
    {"DesarquivarProcesso1", "Desarquivar %s", {Termo::Processo}},
    {"ReativarProcesso1", "Reativar %s", {Termo::Processo}},
    {"MovimentacaoProcessos", "Movimentação do %s", {Termo::Processo}},
    {"Processo3", "%s", {Termo::Processo}},
    {"CadastrarProcesso2", "Cadastrar %s", {Termo::Processo}},
    {"ConectarProcesso2", "Conectar %s", {Termo::Processo}},
    {"ReceberProcesso1", "Receber %s", {Termo::Processo}},
    {"ReceberProcessosConclusos1", "Receber %ss Devolvidos pelo Magistrado", {Termo::Processo}},
    {"PetioInicial2", "%s", {Termo::Peticao}},
    {"ConsultarProcesso7", "Consultar %s", {Termo::Processo}},
    {"ReceberPetioInicial3", "Receber %s", {Termo::Processo}},
    {"AlterarPetioInicial1", "Alterar %s", {Termo::Processo}},
    {"ReemissodeprotocolodePetioInicial3", "Reemissão de Protocolo de %s", {Termo::Processo}},
    {"RelatriodeFichaCompletadoProcesso1", "Relatório de Ficha Completa do %s", {Termo::Processo}},
    {"RelatriodeProcessosDistribudosporTipodeAo1",
     "Relatório de %s Distribuidos",
     {Termo::Processo}},
    {"RelatrioEstatsticodeProcessosDistribudos1",
     "Relatório Estatístico de %s Distribuidos",
     {Termo::Processo}},
    {"RelatrioQuantitativodeProcessosporSetor2",
     "Relatório Estatístico de %s por Setor",
     {Termo::Processo}},
    {"MnuTipificacaoPartes1", "Tipificação da Parte em %s Criminais", {Termo::Processo}},
    {"RelatriodeProcessosAtivosnaVara1",
     "Relatório de %ss Ativos da %s",
     {Termo::Processo, Termo::Orgao}},
    {"menuVara", "%s", {Termo::Orgao}},
    {"CadastrarJulgamento1", "Cadastrar %s", {Termo::Julgamento}},
    {"RelatrioDescritivodeSentenaDecisoeDespacho1",
     "Relatório Descritivo de %s, %s e %s",
     {Termo::Julgamento, Termo::Decisao, Termo::Despacho}},
    {"GrficodeSentenaDecisoDespacho1",
     "Relatório Quantitativo de %s, %s e %s",
     {Termo::Julgamento, Termo::Decisao, Termo::Despacho}},
    {"MnuTipificacaoPartes2", "Tipificação da Parte em %ss Criminais", {Termo::Processo}},
    {"RelatriodeProcessoemAndamentonoCartrio1",
     "Relatório de %ss Ativos da Vara",
     {Termo::Processo}},
    {"PetioInicial1", "%s", {Termo::Peticao}},
    {"RedistribuiodeProcesso1", "Redistribuição de %s", {Termo::Processo}},
    {"AlteraodeStatusdoProcesso3", "Alteração de Status do %s", {Termo::Processo}},
    {"BaixarProcesso1", "Baixar %s", {Termo::Processo}},
    {"BaixarProcessosemLote1", "Baixar %ss em Lote", {Termo::Processo}},
    {"EnviarProcesso1", "Enviar %s", {Termo::Processo}},
};

// Captions fixed per mode: the appeal panel's and everybody else's.
struct TextoPorModo {
    // Set in AtualizarTextosMenu by a single test of EhTurmaRecursal(), with no term filled in.
    // Some of these items are also the source of copies in the table below.
    const char* item;
    const char* turmaRecursal;
    const char* comum;
};

const TextoPorModo kTextosPorModo[] = {
    {"Audincia1", "Sessão", "Audiência"},
    {"CadastrarAudincia1", "Cadastrar Sessão", "Cadastrar Audiência"},
    {"ConsultarAudincia1", "Consultar Sessão", "Consultar Audiência"},
    {"RelatriodeAudinciasMarcadas1", "Relatório de Sessões", "Relatório de Audiências"},
    {"ReceberPetioInicial1", "Receber Processo Originário", "Receber Petição Inicial"},
};

// Items that say what another item says (copied after it is set).
struct TextoCopiado {
    // The text is read from the origin's action when the copy is made, not from a table, so the
    // origin must already carry its new caption.
    const char* item;
    const char* origem;
};

// Every origin here gets its caption from one of the two tables above, and none of them is itself
// a copy. The order of these lines therefore does not matter; a copy of a copy would make it
// matter.
const TextoCopiado kTextosCopiados[] = {
    {"Audincia2", "Audincia1"},
    {"Audincia3", "Audincia1"},
    {"Audincia4", "Audincia1"},
    {"CadastrarAudincia2", "CadastrarAudincia1"},
    {"CadastrarUdincia1", "CadastrarAudincia1"},
    {"ConsultarAudincia2", "ConsultarAudincia1"},
    {"ConsultarAudincia3", "ConsultarAudincia1"},
    {"ConsultarAudincia5", "ConsultarAudincia1"},
    {"AlteraodeStatusdoProcesso4", "AlteraodeStatusdoProcesso1"},
    {"ArquivarProcesso3", "ArquivarProcesso1"},
    {"DesarquivarProcesso3", "DesarquivarProcesso1"},
    {"ReativarProcesso2", "ReativarProcesso1"},
    {"ReabrirProcesso1", "ReativarProcesso1"},
    {"MovimentacaoProcessos2", "MovimentacaoProcessos"},
    {"MovimentaodeProcessos1", "MovimentacaoProcessos"},
    {"Processo4", "Processo3"},
    {"Processo7", "Processo3"},
    {"Processo8", "Processo3"},
    {"Processo9", "Processo3"},
    {"ReceberProcesso3", "ReceberProcesso1"},
    {"ReceberProcesso4", "ReceberProcesso1"},
    {"ConsultarProcesso1", "ConsultarProcesso7"},
    {"ConsultarProcesso4", "ConsultarProcesso7"},
    {"ConsultarProcesso6", "ConsultarProcesso7"},
    {"ConsultarProcesso9", "ConsultarProcesso7"},
    {"ConsultarProcesso10", "ConsultarProcesso7"},
    {"PetioInicial3", "PetioInicial2"},
    {"ReceberPetioInicial2", "ReceberPetioInicial3"},
    {"ReemissodeprotocolodePetioInicial1", "ReemissodeprotocolodePetioInicial3"},
    {"ReemissodeprotocolodePetioInicial4", "ReemissodeprotocolodePetioInicial3"},
    {"ReemissodeProtocolodePetioInicial5", "ReemissodeprotocolodePetioInicial3"},
    {"CadastrarProcesso1", "CadastrarProcesso2"},
    {"RelatriodeFichaCompletadoProcesso2", "RelatriodeFichaCompletadoProcesso1"},
    {"RelatriodeFichaCompletadoProcesso3", "RelatriodeFichaCompletadoProcesso1"},
    {"RelatriodeFichaCompletadoProcesso7", "RelatriodeFichaCompletadoProcesso1"},
    {"RelatriodeFichaCompletadoProcesso10", "RelatriodeFichaCompletadoProcesso1"},
    {"RelatriodeFichaCompletadoProcesso15", "RelatriodeFichaCompletadoProcesso1"},
    {"RelatriodeAudinciasMarcadas5", "RelatriodeAudinciasMarcadas1"},
};

// What an appeal panel does not use.
const char* const kOcultosNaTurmaRecursal[] = {
    "AlterarPetioInicial1",
    "ControlarMandado1",
    "ProcessoExcepcional1",
    "ProcessoExcepcional2",
    "ReceberBoleto1",
    "QuintarProcessoscomCustasPendentes1",
    "CadastrarPetioIntermediria1",
    "ReceberPetioIntermedirias1",
    "SubmenuMandados1",
    "ConsultarMandados1",
};

// Four of the words come from the configuration and change with the court type, while "Decisão"
// and "Despacho" are fixed. The empty string at the end is for a value outside the enum.
QString TextoDoTermo(const TConfProcesso& conf, Termo termo) {
    switch (termo) {
        case Termo::Processo:
            return conf.NomeProcesso();
        case Termo::Peticao:
            return conf.NomePeticao();
        case Termo::Julgamento:
            return conf.NomeJulgamento();
        case Termo::Orgao:
            return conf.NomeOrgao();
        case Termo::Decisao:
            return QStringLiteral("Decisão");
        case Termo::Despacho:
            return QStringLiteral("Despacho");
    }
    return {};
}

// Each "%s" of the format, in turn, by the next term.
QString Formatar(const TConfProcesso& conf, const TextoComTermos& texto) {
    // For "Relatório de %ss Ativos da %s" the first mark is at 13, so "Relatório de " and the
    // first term are added and the scan goes on at 15. The second mark is at 27, which adds "s
    // Ativos da " and the second term; nothing remains after 29.
    const QString formato = QString::fromUtf8(texto.formato);
    QString resultado;
    auto termo = texto.termos.begin();
    qsizetype inicio = 0;
    for (qsizetype marca = formato.indexOf(QLatin1String("%s")); marca >= 0;
         marca = formato.indexOf(QLatin1String("%s"), inicio)) {
        resultado += formato.mid(inicio, marca - inicio);
        // When there are more marks than terms, the surplus marks vanish from the caption instead
        // of reading past the list. Surplus terms are ignored.
        if (termo != texto.termos.end()) resultado += TextoDoTermo(conf, *termo++);
        // The search continues in the format and never in the result, so a "%s" inside a term
        // would not be replaced again.
        inicio = marca + 2;
    }
    return resultado + formato.mid(inicio);
}

}  // namespace

// ---------------------------------------------------------------- the window's side

void TFormPrincipal::PrepararSeguranca() {
    // Has to come before any use of ItemMenu, which goes through this pointer without a check. The
    // menu keeps working with the table of openers and with this window's handlers.
    Menu = std::make_unique<MenuPrincipal>(*menuBar(), *this, AbridoresDoPrograma());
    SqlSeguranca.setSql(QString::fromUtf8(kSqlSeguranca));
    SqlSetorVaraDistribuicao.setSql(QString::fromUtf8(kSqlSetorVaraDistribuicao));
    sqlCartorio.setSql(QString::fromUtf8(kSqlCartorio));
    SqlConfig.setSql(QString::fromUtf8(kSqlConfig));
    // Only registered here, so the queries run when the window goes through its steps on being
    // shown, by which time the session has to be logged on.
    PassosAoMostrar.append([this] { return AplicarSeguranca(); });
}

// Throws std::out_of_range for a name that is no item, so callers use the result without testing
// for null.
QAction* TFormPrincipal::ItemMenu(QAnyStringView nome) const {
    return Menu->Item(nome);
}

// The window's way to the session's configuration, which also connects it to the menus. Code that
// changes the mode should get the object here, since one taken straight from the session may not
// have the callbacks yet.
TConfProcesso& TFormPrincipal::ObterConfProcesso() {
    TConfProcesso& conf = Sessao.ObterConfProcesso();
    // One test stands for both callbacks because they are set together. AtualizarTextosMenu and
    // ConfigurarTurmaRecursal call this method again from inside the callbacks, and by then it
    // merely returns the object.
    if (!conf.OnMudarModo) {
        conf.OnMudarModo = [this](TConfProcesso&) { AtualizarTextosMenu(); };
        conf.OnModo2 = [this](TConfProcesso&) { ConfigurarTurmaRecursal(); };
    }
    return conf;
}

// Carries the session from the logon to a usable window, in an order that matters: the queries
// fill the session's flags, the role rules read those flags, the notices read the resulting menus,
// and the court type has the last word. It answers false when the user has no role or when the
// update check ends the program. It can run again for another profile, so each step sets its
// values afresh.
bool TFormPrincipal::AplicarSeguranca() {
    // 1. The roles of the profile.
    MostrarProgresso(QStringLiteral("Aplicando restrições de segurança"), 15);
    // Closed before the parameters change, so that a second run reads the roles of the present
    // profile and not the rows of the former one.
    SqlSeguranca.Close();
    SqlSeguranca.ParamByName("usuario") = Sessao.Login;
    SqlSeguranca.ParamByName("PerfilUsuario") = Sessao.LoginPerfil;
    SqlSeguranca.Open();
    // Tested before anything is touched: on refusal the menus and the session's user id remain as
    // they were.
    if (SqlSeguranca.IsEmpty()) {
        MensagemErro(QStringLiteral(
            "O usuário não possui permissão. Entre em contato com o administrador."));
        return false;
    }
    // Every item goes back to how it was before any profile, so that nothing
    // a former profile was shown outlives a logoff or a change of profile.
    Menu->RestaurarVisibilidade();

    // 2. The user.
    SqlSeguranca.First();
    // The user's columns are repeated on each role's row, so the first row is enough.
    Sessao.UsuarioId = SqlSeguranca.FieldByName("intUsuarioId").AsInteger();

    // 3. The courts of the sector.
    SqlSetorVaraDistribuicao.Close();
    SqlSetorVaraDistribuicao.ParamByName("intSetorId") = Sessao.SetorId;
    SqlSetorVaraDistribuicao.ParamByName("intMunicipioComarcaId") = Sessao.ComarcaId;
    SqlSetorVaraDistribuicao.Open();
    // The leading "0" keeps the lists from ever being empty and lets each court be added with a
    // comma in front. With courts 3 and 7, of which only 7 takes external distribution, the
    // results are "0,3,7" and "0,7".
    Sessao.VarasSetor = QStringLiteral("0");
    Sessao.VarasDistribuicaoExterna = QStringLiteral("0");
    for (SqlSetorVaraDistribuicao.First(); !SqlSetorVaraDistribuicao.Eof();
         SqlSetorVaraDistribuicao.Next()) {
        const QString vara = SqlSetorVaraDistribuicao.FieldByName("intVaraId").AsString();
        Sessao.VarasSetor += QStringLiteral(",") + vara;
        if (SqlSetorVaraDistribuicao.FieldByName("bolDistribuicaoExterna").AsString() ==
            QLatin1String("S"))
            Sessao.VarasDistribuicaoExterna += QStringLiteral(",") + vara;
    }

    // 4. The district configuration.
    SqlConfig.Close();
    SqlConfig.ParamByName("intMunicipioComarcaId") = Sessao.ComarcaId;
    SqlConfig.ParamByName("intconfigid") = Sessao.ConfigId;
    SqlConfig.Open();
    const QString tipoComarca = SqlConfig.FieldByName("intTipoComarcaId").AsString();
    // Compared as text, unlike step 19, which reads the same column as a number. The flag has to
    // be set before step 13, where the Conciliador1 rules depend on it.
    Sessao.ComarcaTipo2 = tipoComarca == QLatin1String("2");
    Sessao.ComarcaTipo3 = tipoComarca == QLatin1String("3");
    // Districts of other types take initial petitions without looking at the setting; one of type
    // 2 does so only when bolCadastroNovoProcesso is "S".
    Sessao.RecebePeticaoInicial =
        !Sessao.ComarcaTipo2 ||
        SqlConfig.FieldByName("bolCadastroNovoProcesso").AsString() == QLatin1String("S");
    Sessao.MunicipioPrincipalId = SqlConfig.FieldByName("intMunicipioPrincipalId").AsInteger();
    for (const char* item : kReceberPeticaoInicial)
        ItemMenu(item)->setVisible(Sessao.RecebePeticaoInicial);

    // 5. The machine remembers the configuration and its update path.
    MostrarProgresso(QStringLiteral("Verificando nova versão"), 20);
    // Taken again on each run, because a change of district can bring a different path.
    Sessao.CaminhoAtualizacao = SqlConfig.FieldByName("strPathAtualizacao").AsString();
    {
        Registro registro;
        // Written and saved before the update check, because that check may end the program and
        // nothing after it would run.
        registro.Gravar(QStringLiteral("strPathAtualizacao"), Sessao.CaminhoAtualizacao);
        registro.Gravar(QStringLiteral("ComarcaPadrao"),
                        SqlConfig.FieldByName("intconfigid").AsString());
        registro.Salvar();
    }
    // The update check; when it ends the program, nothing else runs.
    if (!VerificarAtualizacao()) return false;

    // 6. The electronic journal; development works against its test host.
    Sessao.HostDiarioOnline = SqlConfig.FieldByName("strurldiarioonline").AsString();
    // The address from the database is replaced, not completed: if the installation file has no
    // such key, QSettings gives an empty value and the host becomes empty.
    if (Sistema::ModoDesenvolvimento())
        Sessao.HostDiarioOnline =
            QSettings(ConfiguracaoInstalacao::CaminhoArquivo(), QSettings::IniFormat)
                .value(QStringLiteral("diario/hostTeste"))
                .toString();

    // 7. Status bars.
    DefinirPainelStatus(
        1, QStringLiteral("Usuário: ") + Sessao.Login + QStringLiteral(" - ") + Sessao.NomePerfil);
    DefinirPainelStatus(2, QStringLiteral("Servidor de Banco de Dados: ") +
                               ServidorMostrado(Sessao.Servidor) + QStringLiteral(" - ") +
                               Sessao.BancoDados);
    DefinirPainelStatusDJ(QStringLiteral("Setor: ") + Sessao.NomeSetor);

    // 8. Office terms.
    sqlCartorio.Close();
    sqlCartorio.ParamByName("intCartorioId") = Sessao.CartorioId;
    sqlCartorio.ParamByName("intMunicipioComarcaId") = Sessao.ComarcaId;
    sqlCartorio.Open();
    // Without an office, or with one that is not found, the result is empty and the ordinary terms
    // apply. The test for rows comes first so that the field is read only when there is one.
    const bool secretaria =
        !sqlCartorio.IsEmpty() && sqlCartorio.FieldByName("bolSecretaria").AsInteger() == 1;
    Sessao.TermoCartorio = secretaria ? QStringLiteral("Secretaria") : QStringLiteral("Cartório");
    Sessao.TermoEscrivao =
        secretaria ? QStringLiteral("Secretário(a)") : QStringLiteral("Escrivão");

    // 9. The central of writs.
    Sessao.UsaCentralMandados = false;
    if (Sessao.CartorioId > 0) {
        Query varas(Sessao.Conexao, QString::fromUtf8(kSqlVarasCartorio));
        varas.ParamByName("intCartorioId") = Sessao.CartorioId;
        varas.ParamByName("intMunicipioComarcaId") = Sessao.ComarcaId;
        varas.Open();
        // Decides which set of writ items rolCartorio shows in step 13, so it must be settled
        // before the roles are applied. Anything other than "S" counts as not using the central.
        Sessao.UsaCentralMandados =
            varas.FieldByName("bolUsaCentralMandados").AsString() == QLatin1String("S");
    }

    // 10. An exceptional period open for updates.
    {
        Query periodo(Sessao.Conexao, QString::fromUtf8(kSqlPeriodoExcepcionalAberto));
        periodo.ParamByName("intMunicipioComarcaId") = Sessao.ComarcaId;
        periodo.Open();
        // Any row means open; the query's contents are not looked at.
        Sessao.PeriodoExcepcionalAberto = !periodo.IsEmpty();
    }

    // 11. The menus in the office's words.
    MostrarProgresso(QStringLiteral("Atualizando menu do Lumora PG"), 30);
    // Needs the terms of step 8. It comes before the court-type captions of step 19, which are
    // written whole and so replace whatever was put into those items here.
    AplicarTermosEscritorio(*this);

    // 12. Nothing of a role before the roles are read.
    MostrarProgresso(QStringLiteral("Atualizando menu do Lumora PG"), 32);
    // The roles mostly add, so what they may show has to start hidden. Items that a role shows but
    // neither list names, such as AdministraodaCM1, start from the visibility that
    // RestaurarVisibilidade gave them.
    for (const char* menu : kMenusDosPapeis) ItemMenu(menu)->setVisible(false);
    MostrarProgresso(QStringLiteral("Atualizando menu do Lumora PG"), 35);
    for (const char* item : kItensDeDireitos) ItemMenu(item)->setVisible(false);
    // The rights are cleared together with the menus, since the role rules only ever set them to
    // true. A DireitoVEC left from a former profile would also switch off the rolConsultaVEC
    // rules.
    Sessao.DireitoAlterarClasse = false;
    Sessao.DireitoCadastroProcesso = false;
    Sessao.DireitoVEC = false;

    // 13. Role by role, in the order read.
    const int linhas = SqlSeguranca.RecordCount();
    // The bar takes one position for the whole loop, worked out from the number of roles. With 30
    // roles, 100 / 30 rounds to 3 and gives 35 + 60 = 95; with 10 it would be 235 and is cut to
    // 100. The division cannot meet zero because an empty result has already returned.
    const int posicao = std::min(100, 35 + 20 * static_cast<int>(std::nearbyint(100.0 / linhas)));
    // The cursor is sent back to the start before the rows are walked. The order of the query
    // counts here: rolAdministracao shows MenuConsulta and rolConfiguracao, which comes later,
    // hides it again.
    for (SqlSeguranca.First(); !SqlSeguranca.Eof(); SqlSeguranca.Next()) {
        MostrarProgresso(QStringLiteral("Atualizando menu do Lumora PG: Cartorios."), posicao);
        AplicarPapel(*this, SqlSeguranca.FieldByName("name").AsString());
    }

    // 14. The window has no role tool bars to hide.
    // 15. The start-up notices: the registry office's, then the bailiff's.
    // The pending panel of a former profile's office goes with it.
    grpInformacoesComplementaresPendentes->hide();
    // Both notices come after the roles. The bailiff's looks at whether menuOficialJustica is
    // visible, which is not known until step 13 has finished.
    VerificarAvisosSecretaria();
    VerificarAvisosOficial();
    // 16. The reference-table cache, once per run (a change of district
    // rebuilds it through the logoff and profile change).
    if (!dmXML()) new TdmXML(this);
    // 17. The pending arrest warrants, once per run.
    EnviarMandadosBNMP();
    // 18. Hearings whose update deadline has passed take their follow-up
    // situation; a failure here must not keep the user out.
    MostrarProgresso(QStringLiteral("Atualizando audiências com prazos decorridos"), 95);
    // The call has its own try, so a failure here only skips the update of the hearings, and the
    // court-type step below still runs.
    try {
        Query audiencias(Sessao.Conexao, QString::fromUtf8(kSqlAtualizaAudiencias));
        audiencias.ParamByName("intMunicipioComarcaId") = Sessao.ComarcaId;
        audiencias.Open();
    } catch (const std::exception&) {
        // Left for the next logon: the statement ran alone, nothing of it stays.
    }

    // 19. Court-type terms.
    TConfProcesso& conf = ObterConfProcesso();
    // The name and the abbreviation are set before the mode, because the methods behind the mode's
    // callbacks put both into the window title.
    conf.SetMunicipio(SqlConfig.FieldByName("strMunicipio").AsString());
    conf.SetSigla(SqlConfig.FieldByName("strSigla").AsString());
    // The database counts the types from 1 and the configuration counts its modes from 0, so type
    // 3 becomes mode 2. For any other value the mode is left as it is.
    switch (SqlConfig.FieldByName("intTipoComarcaId").AsInteger()) {
        case 1:
            conf.SetModo(0);
            break;
        case 2:
            conf.SetModo(1);
            break;
        case 3:
            conf.SetModo(2);
            break;
        default:
            break;
    }

    // 20. An appeal panel opens its menus by profile.
    if (conf.EhTurmaRecursal()) {
        // Replaces what the roles decided for these four menus. A profile of perfil::Magistrado
        // sees menuMagistrado and menuCartorio, one of perfil::Cartorio only menuCartorio, and one
        // of perfil::Distribuicao the two distribution menus. menuVara is not narrowed here.
        ItemMenu("menuMagistrado")->setVisible(Sessao.PerfilId == perfil::Magistrado);
        ItemMenu("menuCartorio")
            ->setVisible(Sessao.PerfilId == perfil::Magistrado ||
                         Sessao.PerfilId == perfil::Cartorio);
        ItemMenu("menuPreDistribuicao")->setVisible(Sessao.PerfilId == perfil::Distribuicao);
        ItemMenu("menuDistribuicao")->setVisible(Sessao.PerfilId == perfil::Distribuicao);
    }
    return true;
}

// Sends the pending warrants at most once for this window, however many times the security step
// runs.
void TFormPrincipal::EnviarMandadosBNMP() {
    if (MandadosBNMPEnviados) return;
    // Needs the configuration query of step 4. If it is not open the address is empty and the
    // method returns without sending.
    const QString url =
        SqlConfig.Active() ? SqlConfig.FieldByName("strURLBNMP").AsString() : QString();
    const ConfiguracaoBNMP configuracao = ConfiguracaoBNMP::Ler();
    // The flag is still false at this point, so a district without an address does not use up the
    // one sending: after a change to a district that has one, the next security step can still
    // send.
    if (url.trimmed().isEmpty() || configuracao.ArquivoChave.isEmpty()) return;
    // Set before the call, so a sending that fails is not started again by a later change of
    // profile in the same run.
    MandadosBNMPEnviados = true;
    // The call below begins with "::" to reach the free function; without it the name would
    // resolve to this method, which takes no arguments.
    MostrarProgresso(QStringLiteral("Enviando mandados de prisão ao BNMP"), 90);
    ::EnviarMandadosBNMP(Sessao.Conexao, Sessao.ComarcaId, url, configuracao);
}

// Writes the captions whole from the tables, never from the present text, so it can be repeated
// for any mode. The copies come last because they read what the first two loops have just set.
void TFormPrincipal::AtualizarTextosMenu() {
    const TConfProcesso& conf = ObterConfProcesso();
    for (const TextoComTermos& texto : kTextosComTermos)
        ItemMenu(texto.item)->setText(Formatar(conf, texto));
    for (const TextoPorModo& texto : kTextosPorModo)
        ItemMenu(texto.item)
            ->setText(
                QString::fromUtf8(conf.EhTurmaRecursal() ? texto.turmaRecursal : texto.comum));
    for (const TextoCopiado& copia : kTextosCopiados)
        ItemMenu(copia.item)->setText(ItemMenu(copia.origem)->text());
    // Set in both directions, so that leaving the appeal panel's mode brings the items back.
    // DistribuirRecurso is the opposite case and appears only in that mode.
    for (const char* item : kOcultosNaTurmaRecursal)
        ItemMenu(item)->setVisible(!conf.EhTurmaRecursal());
    ItemMenu("DistribuirRecurso")->setVisible(conf.EhTurmaRecursal());
    // The general form of the title, with "Comarca de" before the municipality.
    // ConfigurarTurmaRecursal writes the same title without those words, so whichever of the two
    // runs last decides it.
    setWindowTitle(QStringLiteral("Lumora PG 3 - Comarca de ") + conf.Municipio() +
                   QStringLiteral("-") + conf.Sigla());
}

void TFormPrincipal::ConfigurarTurmaRecursal() {
    // Shows the five menus whatever the roles said. On its own this would be too much for most
    // profiles; step 20 of AplicarSeguranca then narrows four of them by profile, which is why it
    // has to follow the change of mode.
    for (const char* menu :
         {"menuPreDistribuicao", "menuDistribuicao", "menuCartorio", "menuMagistrado", "menuVara"})
        ItemMenu(menu)->setVisible(true);
    const TConfProcesso& conf = ObterConfProcesso();
    setWindowTitle(QStringLiteral("Lumora PG 3 - ") + conf.Municipio() + QStringLiteral("-") +
                   conf.Sigla());
}
