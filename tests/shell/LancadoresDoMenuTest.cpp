// The report launchers of the main menu (and the other items whose handlers
// sit among them) as one table: each item, clicked by a clerk who logged on
// as a profile whose menu shows it, opens its first window of the right class
// with the settings the launcher gives it (caption, panels shown, mode, Tag,
// report type, title, what is fixed or preset); the window is then closed as
// the clerk would cancel it. Heights follow each dialog's layout once the
// launcher has hidden its panels, so they are not listed.

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QStringList>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "distribution/FormSelecionarAnoCompetencia.h"
#include "distribution/FormSelecionarProcessoTipoAcao.h"
#include "framework/ControlesDados.h"
#include "framework/FormParametroConsulta.h"
#include "framework/FormSelecionarData.h"
#include "framework/FormSelecionarDataCartorio.h"
#include "framework/FormSelecionarDataVaraJuiz.h"
#include "platform/db/Query.h"
#include "reports/FormSelecionaDataProtocolo.h"
#include "reports/FormSelecionaReuProvisorio.h"
#include "reports/FormSelecionarSetor.h"
#include "shell/FormPrincipal.h"
#include "shell/MenuPrincipal.h"
#include "support/EntradaDemonstracao.h"
#include "support/EstacaoTeste.h"
#include "support/ItemMenuTeste.h"
#include "support/MensagensRoteiro.h"
#include "support/MotoristaMenus.h"
#include "support/PapeisTeste.h"
#include "warrants/FormSelecionaPeriodo.h"
#include "writs/FormSelecionarDataSecretaria.h"
#include "writs/FormSelecionarDataVaraOficial.h"

namespace {

// Turns a flag into the one-letter text the table uses, so a switch can be compared as a plain
// string: an enabled chkVara ends up as the line "todasVaras=S", a disabled one as "todasVaras=N".
QString Sim(bool valor) {
    return valor ? QStringLiteral("S") : QStringLiteral("N");
}

// The window's own C++ class, also of a form that declares no meta-object of
// its own.
QString Classe(const QDialog& janela) {
    // Stays 0 only when the demangler succeeds. On any other value `nome` is null, and the raw
    // type name is used instead, so a failed demangle shows up as a class mismatch and not as a
    // crash.
    int estado = 0;
    // typeid on a reference to a polymorphic object yields the type of the object itself, not
    // QDialog. The meta-object would give the nearest base that declares one. The result carries
    // its namespace, which is why the table spells the preview window as
    // "relatorio::JanelaPrevia". With a null buffer the function allocates the text itself, and
    // the caller has to free it.
    char* nome = abi::__cxa_demangle(typeid(janela).name(), nullptr, nullptr, &estado);
    // fromLatin1 copies the characters, so the QString stays valid after the buffer is freed on
    // the next line. Keep this order.
    const QString classe = QString::fromLatin1(estado == 0 ? nome : typeid(janela).name());
    // The demangler allocates with malloc, so the buffer goes back through free and not delete.
    // Freeing a null pointer after a failed demangle does nothing.
    std::free(nome);
    return classe;
}

// The names of those of `paineis` a window shows (hidden by the launcher or
// not), in the order given.
QString Mostrados(std::initializer_list<const QWidget*> paineis) {
    // Collects object names, not captions, so a panel renamed in its form also has to be renamed
    // in the table rows that list it.
    QStringList nomes;
    // isHidden() is true only for a panel that was itself hidden. isVisible() would also be false
    // for a panel whose parent is not on screen, and would then drop panels the launcher left
    // alone.
    for (const QWidget* painel : paineis)
        if (!painel->isHidden()) nomes << painel->objectName();
    // With five panels passed in and three of them hidden, the result is for example
    // "pnlVara,pnlProcessoStatus". The order is that of the call, so the rows must list panels in
    // the same order. With every panel hidden the text is empty and the line reads just
    // "paineis=".
    return nomes.join(u',');
}

// What a launcher sets on its first window, as "name=value" lines; a row of
// the table names the lines it is about.
QStringList Ajustes(QDialog& janela) {
    // These two lines are written for every window, whatever its class. No row asks for the
    // height; it is there because a failed row prints the whole list, where it helps to recognise
    // the window.
    QStringList a{QStringLiteral("legenda=") + janela.windowTitle(),
                  QStringLiteral("altura=%1").arg(janela.height())};
    // Both lines are added only for a maximized window, so there is no "maximizada=N" to ask for:
    // a row wanting "maximizada=S" fails because the line is absent. WindowMinMaxButtonsHint joins
    // two bits, so semMinMax is S only when the window has neither the minimize nor the maximize
    // button.
    if (janela.isMaximized())
        a << QStringLiteral("maximizada=S")
          << QStringLiteral("semMinMax=") +
                 Sim(!(janela.windowFlags() & Qt::WindowMinMaxButtonsHint));
    // The casts from here on are separate tests and not an else-if chain, because qobject_cast
    // also accepts derived classes and one window may match several. The rows with "Tag=1" and
    // "Tag=2" name TFormSelecionarDataVara, and this is the only place that writes a Tag line, so
    // they rely on that class deriving from TFormSelecionarData.
    if (auto* d = qobject_cast<TFormSelecionarData*>(&janela))
        a << QStringLiteral("Tag=%1").arg(d->Tag);
    // This dialog serves several reports that differ mainly in which panels and switches are left
    // to the clerk, so it has the longest list of lines.
    if (auto* d = qobject_cast<TFormSelecionarDataCartorio*>(&janela)) {
        a << QStringLiteral("paineis=") +
                 Mostrados({d->pnlCartorio, d->pnlVara, d->pnlProcessoStatus,
                            d->pnlSituacaoAudiencia, d->pnlCompetenciaClasse})
          << QStringLiteral("todasSecretarias=") + Sim(d->CkCartorio->isEnabled())
          << QStringLiteral("fixarSecretaria=") + Sim(d->FixarSecretaria)
          << QStringLiteral("noDialogo=") + Sim(d->ImprimirNoDialogo)
          << QStringLiteral("periodo=") + d->lblPeriodo->text()
          << QStringLiteral("todosStatus=") + Sim(d->chkProcessoStatus->isChecked())
          << QStringLiteral("todasVaras=") + Sim(d->chkVara->isEnabled());
    }
    // The report type and the title are set apart from each other, so both are listed: type 3 with
    // the title of type 1 would fail. "oficial=" with nothing after it means no officer is fixed.
    // It is compared as a whole line, so "oficial=1" does not satisfy it. The rows of the
    // "oficial" login expect 1 where the same items under rolOficialJustica expect the empty
    // value.
    if (auto* d = qobject_cast<TFormSelecionarDataVaraOficial*>(&janela))
        a << QStringLiteral("tipo=%1").arg(d->TipoRelatorio)
          << QStringLiteral("titulo=") + d->lblTipoRelatorio->text()
          << QStringLiteral("oficial=") + d->OficialJusticaFixo;
    // The same class is opened with the central-only box ticked from the rolCentralMandados menu
    // and unticked from the others, so the row has to state it. The officer line works as in the
    // dialog above.
    if (auto* d = qobject_cast<TFormSelecionarDataSecretaria*>(&janela))
        a << QStringLiteral("somenteCentral=") + Sim(d->chkSomenteCentral->isChecked())
          << QStringLiteral("oficial=") + d->OficialJusticaFixo;
    // In the table the two values go together: "cartorio=1" comes with "todasVaras=N", and
    // "cartorio=-1" with "todasVaras=S". The rows for TFormSelecionarDataVara2 ask for these lines
    // too, so they rely on that class deriving from this one.
    if (auto* d = qobject_cast<TFormSelecionarProcessoTipoAcao*>(&janela))
        a << QStringLiteral("cartorio=%1").arg(d->CartorioFiltro)
          << QStringLiteral("todasVaras=") + Sim(d->CkVara->isEnabled());
    // The names "tipo" and "titulo" are reused by several dialogs with their own numbering. Here
    // type 1 goes with "Relatório Quantitativo de Processos por Secretaria", while type 1 of the
    // officer dialog is another report. The number has a meaning only together with the class of
    // the row.
    if (auto* d = qobject_cast<TFormSelecionaDataProtocolo*>(&janela))
        a << QStringLiteral("tipo=%1").arg(d->TipoRelatorio)
          << QStringLiteral("titulo=") + d->lblTipoRelatorio->text();
    // The title is the text of the panel itself here, not of a label as in the dialogs above. The
    // line keeps the same name, so the rows read alike.
    if (auto* d = qobject_cast<TFormSelecionarSetor*>(&janela))
        a << QStringLiteral("tipo=%1").arg(d->TipoRelatorio)
          << QStringLiteral("titulo=") + d->pnlRelatorio->text();
    // The mode is written as a number, so the row expects "modo=1" and any other mode shows up in
    // the failure text.
    if (auto* d = qobject_cast<TformselecionaReuProvisorio*>(&janela))
        a << QStringLiteral("modo=%1").arg(d->Modo);
    // The window title does not say which report was asked for, so the flag is checked next to it.
    if (auto* d = qobject_cast<TfrmSelecionaPeriodo*>(&janela))
        a << QStringLiteral("enviados=") + Sim(d->Enviados);
    // Both values occur in the table under the same title: the two reports of cases received for
    // conclusion expect N, the other launchers of this dialog expect S. The title alone would not
    // notice a launcher that passes the wrong one.
    if (auto* d = qobject_cast<TFormSelecionarDataVaraJuiz*>(&janela))
        a << QStringLiteral("exigirJuiz=") + Sim(d->ExigirJuiz);
    // Every row for this dialog has the title "Condições de Seleção", so the group is what tells
    // them apart: ProcessoParteAdvogado, CustasMovimentacao or ReceitaDiversa.
    if (auto* d = qobject_cast<TFormParametroConsulta*>(&janela))
        a << QStringLiteral("grupo=") + d->Grupo;
    // A window that matches none of the casts comes back with its title and height alone, plus the
    // maximized lines if they apply. Rows for such classes, the report preview among them, can
    // therefore ask for little more than "legenda=".
    return a;
}

// One row of the table. The members are plain literals, so the table needs no construction code.
// Rows of one profile should stay next to each other: the test logs on again whenever the profile
// differs from that of the row before, so a stray row costs two more logons.
struct Lancador {
    // The name under which the menu item is looked up, both in the item descriptions and in the
    // window. It is not unique: "OficiaisdeJustiaxMandados2" has one row for rolOficialJustica and
    // one for the "oficial" login, with different settings expected.
    const char* item;
    // The prefix decides how the value is used. A name starting with "rol" is a role and is turned
    // into the login of its test user; anything else, here "central" and "oficial", is taken as a
    // login itself.
    const char* papel;    // a menu role whose menu shows the item
    // Compared with the full C++ name, upper and lower case and namespace included, so
    // "TformselecionaReuProvisorio" has to keep its small letters.
    const char* classe;   // the class of the first window
    // A subset of what Ajustes() returns: lines left out are not checked. Since "|" separates the
    // lines, no expected value can contain that character.
    const char* ajustes;  // the lines of Ajustes() the row is about, "|" between them
};

// clang-format off
const Lancador kLancadores[] = {
    {"ReativarProcesso1", "rolCartorio", "TFormEscolherProcessoNovo2",
     "legenda=Consultar Processos"},
    {"MovimentacaoProcessos", "rolCartorio", "TFormEscolherProcessoNovo2",
     "legenda=Consultar Processos"},
    {"EmitirCapaProcesso1", "rolCartorio", "TFormSelecionaProcessoCapa",
     "legenda=Emitir Capa do Processo"},
    {"RelatriodeFichaCompletadoProcesso1", "rolCartorio", "TFormParametroConsulta",
     "legenda=Condições de Seleção|grupo=ProcessoParteAdvogado"},
    {"Analtico6", "rolCartorio", "TFormSelecionarSetor",
     "legenda=Selecionar Setor|tipo=1|titulo=Relatório de Processos Ativos da Vara - Analítico"},
    {"Sinttico6", "rolCartorio", "TFormSelecionarSetor",
     "legenda=Selecionar Setor|tipo=2|titulo=Relatório de Processos Ativos da Vara - Sintético"},
    {"RelatrioEstatsticodeMovimentosporSecretaria1", "rolCartorio", "TFormSelecionarDataCartorio",
     "legenda=Selecionar Data e Secretaria|paineis=pnlCartorio|todasSecretarias=N|fixarSecretaria=S|noDialogo=S|periodo=Período (data para sentença é a data do movimento)|todosStatus=N|todasVaras=S"},
    {"RelatriodeRemessadeProcessosparaDelegacia1", "rolCartorio", "TFormSelecionarData",
     "legenda=Selecionar Data"},
    {"RelatriodeRemessadeProcessosparaTribunaldeJustia1", "rolCartorio", "TFormSelecionarData",
     "legenda=Selecionar Data"},
    {"RelatriodeProcessoscomRuProcesso1", "rolCartorio", "TFormSelecionarDataCartorio",
     "legenda=Relatório - Processos com Réu Preso|paineis=pnlVara,pnlProcessoStatus|todasSecretarias=S|fixarSecretaria=N|noDialogo=N|periodo=Período de Abertura|todosStatus=N|todasVaras=N"},
    {"RelatriodeRuPresoProvisrio1", "rolCartorio", "TformselecionaReuProvisorio",
     "legenda=Seleção de Réu Preso Provisório e Sentenciado|modo=1"},
    {"Relatrio1", "rolCartorio", "Tformselecionastatusprocesso2",
     "legenda=Seleção de Status do Processo"},
    {"RelatriodeStatusdoProcessodapoca1", "rolCartorio", "Tformselecionastatusprocesso2",
     "legenda=Relatório de Status do Processo (da Época)"},
    {"RelatorioMudancaStatusProcesso1", "rolCartorio", "Tformselecionastatusprocesso2",
     "legenda=Relatório de Mudanças Status do Processo"},
    {"RelatoriodeRecebimentodeProcessosConclusosouparaConcluso1", "rolCartorio", "TFormSelecionarDataVaraJuiz",
     "legenda=Selecionar Data, Vara e Juiz|exigirJuiz=N"},
    {"RelatriodeAudinciasMarcadas1", "rolCartorio", "TFormSelecionarDataCartorio",
     "legenda=Relatório de Audiências|paineis=pnlCartorio,pnlProcessoStatus,pnlSituacaoAudiencia,pnlCompetenciaClasse|todasSecretarias=N|fixarSecretaria=S|noDialogo=N|periodo=Período da Audiência|todosStatus=S|todasVaras=S"},
    {"RelatriodeProcessosDistribudosporTipodeAo1", "rolCartorio", "TFormSelecionarProcessoTipoAcao",
     "legenda=Seleção|cartorio=1|todasVaras=N"},
    {"RelatrioEstatsticodeProcessosDistribudos1", "rolCartorio", "TFormSelecionarDataVara2",
     "legenda=Relatório Estatístico de Processos Distribuídos|cartorio=1|todasVaras=N"},
    {"RelatriodeImprobidadeAdministrativa1", "rolCartorio", "TFormSelecionarDataVara",
     "legenda=Selecionar Data e Vara|Tag=1"},
    {"RelatoriodeCrimesContraaVida1", "rolCartorio", "TFormSelecionarDataVara",
     "legenda=Selecionar Data e Vara|Tag=2"},
    {"OficiaisdeJustiaxMandadosUrgentes1", "rolCartorio", "TFormSelecionarDataVaraOficial",
     "legenda=Selecionar Data, Vara e Oficial de Justiça|tipo=3|titulo=Relatório de Mandados por Oficial de Justiça|oficial="},
    {"OficiaisdeJustiaxMandados1", "rolCartorio", "TFormSelecionarDataVaraOficial",
     "legenda=Selecionar Data, Vara e Oficial de Justiça|tipo=1|titulo=Relatório de Quantitativo de Mandados por Oficial de Justiça|oficial="},
    {"SituaodeMandadosporSecretaria1", "rolCartorio", "TFormSelecionarDataVaraOficial",
     "legenda=Selecionar Período e Secretaria|tipo=6|titulo=Relatório Quantitativo de Situação Mandados por Secretaria|oficial="},
    {"SecretariasxMandadosNoDevolvidos1", "rolCartorio", "TFormSelecionarDataVaraOficial",
     "legenda=Selecionar Data, Vara e Oficial de Justiça|tipo=2|titulo=Relatório de Mandados não Devolvidos Pelo Oficial de Justiça|oficial="},
    {"RelatriodeMandadosenviadosaoBNMP1", "rolCartorio", "TfrmSelecionaPeriodo",
     "legenda=Selecionar datas|enviados=S"},
    {"ExpedientesEntreguesaOficialdeJusita1", "rolCartorio", "TFormSelecionarDataVaraOficial",
     "legenda=Selecionar Data, Vara e Oficial de Justiça|tipo=5|titulo=EXPEDIENTES ENTREGUES AO OFICIAL DE JUSTIÇA|oficial="},
    {"ProdutividadedeOficialdeJustica1", "rolCartorio", "TFormSelecionarDataSecretaria",
     "legenda=Produtividade de Oficial Justiça|somenteCentral=N|oficial="},
    {"ProdutividadeporOficialdeJustia1", "rolCartorio", "TFormSelecionarDataVaraOficial",
     "legenda=Selecionar Data, Vara e Oficial de Justiça|tipo=8|titulo=Relatório de Produtividade por Oficial de Justiça|oficial="},
    {"ConselhoNacionaldeJusticaCNJ2", "rolCartorio", "TFormSelecionarDataVaraJuiz",
     "legenda=Selecionar Data, Vara e Juiz|exigirJuiz=S"},
    {"RelatrioEstatsticoRMA1", "rolCartorio", "TFormSelecionarAnoVaraJuiz",
     "legenda=Selecionar Ano, Vara e Juiz"},
    {"QuantitativosporMovimento1", "rolCartorio", "TFormSelecionarAnoVaraJuiz",
     "legenda=Selecionar Ano, Vara e Juiz"},
    {"QuantitativosporClasseTipoAo1", "rolCartorio", "TFormSelecionarAnoVaraJuiz",
     "legenda=Selecionar Ano, Vara e Juiz"},
    {"AssuntosProcessuais1", "rolCartorio", "TFormSelecionarDataVaraJuiz",
     "legenda=Selecionar Data, Vara e Juiz|exigirJuiz=S"},
    {"ClassesProcessuais1", "rolCartorio", "TFormSelecionarDataVaraJuiz",
     "legenda=Selecionar Data, Vara e Juiz|exigirJuiz=S"},
    {"ReativarProcesso2", "rolMagistrado", "TFormEscolherProcessoNovo2",
     "legenda=Consultar Processos"},
    {"MovimentacaoProcessos2", "rolMagistrado", "TFormEscolherProcessoNovo2",
     "legenda=Consultar Processos"},
    {"RelatriodeFichaCompletadoProcesso2", "rolMagistrado", "TFormParametroConsulta",
     "legenda=Condições de Seleção|grupo=ProcessoParteAdvogado"},
    {"RelatrioEstatsticodeMovimentosporSecretaria2", "rolMagistrado", "TFormSelecionarDataCartorio",
     "legenda=Selecionar Data e Secretaria|paineis=pnlCartorio|todasSecretarias=S|fixarSecretaria=S|noDialogo=S|periodo=Período (data para sentença é a data do movimento)|todosStatus=N|todasVaras=S"},
    {"RelatrioDescritivodeSentenaDecisoeDespacho1", "rolMagistrado", "TFormSelecionarDataVaraJuiz",
     "legenda=Selecionar Data, Vara e Juiz|exigirJuiz=S"},
    {"GrficodeSentenaDecisoDespacho1", "rolMagistrado", "TFormSelecionarDataVaraJuiz",
     "legenda=Selecionar Data, Vara e Juiz|exigirJuiz=S"},
    {"RelatriodeStatusdoProcessodapoca2", "rolMagistrado", "Tformselecionastatusprocesso2",
     "legenda=Relatório de Status do Processo (da Época)"},
    {"RelatriodeAudinciasMarcadas5", "rolMagistrado", "TFormSelecionarDataCartorio",
     "legenda=Relatório de Audiências|paineis=pnlCartorio,pnlProcessoStatus,pnlSituacaoAudiencia,pnlCompetenciaClasse|todasSecretarias=N|fixarSecretaria=S|noDialogo=N|periodo=Período da Audiência|todosStatus=S|todasVaras=S"},
    {"RelatoriodeRecebimentodeProcessosConclusosouparaConcluso2", "rolMagistrado", "TFormSelecionarDataVaraJuiz",
     "legenda=Selecionar Data, Vara e Juiz|exigirJuiz=N"},
    {"RelatriodeProcessosDistribudosporTipodeAo2", "rolMagistrado", "TFormSelecionarProcessoTipoAcao",
     "legenda=Seleção|cartorio=-1|todasVaras=S"},
    {"RelatrioEstatsticodeProcessosDistribudos2", "rolMagistrado", "TFormSelecionarDataVara2",
     "legenda=Relatório Estatístico de Processos Distribuídos|cartorio=-1|todasVaras=S"},
    {"ConselhoNacionaldeJusticaCNJ1", "rolMagistrado", "TFormSelecionarDataVaraJuiz",
     "legenda=Selecionar Data, Vara e Juiz|exigirJuiz=S"},
    {"ClassesProcessuais2", "rolMagistrado", "TFormSelecionarDataVaraJuiz",
     "legenda=Selecionar Data, Vara e Juiz|exigirJuiz=S"},
    {"AssuntosProcessuais2", "rolMagistrado", "TFormSelecionarDataVaraJuiz",
     "legenda=Selecionar Data, Vara e Juiz|exigirJuiz=S"},
    {"QuantitativosporClasseTipoAo2", "rolMagistrado", "TFormSelecionarAnoVaraJuiz",
     "legenda=Selecionar Ano, Vara e Juiz"},
    {"RelatriodeFichaCompletadoProcesso3", "rolVara", "TFormParametroConsulta",
     "legenda=Condições de Seleção|grupo=ProcessoParteAdvogado"},
    {"Analtico7", "rolVara", "TFormSelecionarSetor",
     "legenda=Selecionar Setor|tipo=1|titulo=Relatório de Processos Ativos da Vara - Analítico"},
    {"Sinttico7", "rolVara", "TFormSelecionarSetor",
     "legenda=Selecionar Setor|tipo=2|titulo=Relatório de Processos Ativos da Vara - Sintético"},
    {"RelatriodeFichaCompletadoProcesso4", "rolVara", "TFormParametroConsulta",
     "legenda=Condições de Seleção|grupo=ProcessoParteAdvogado"},
    {"RelatrioEstatsticoRMA2", "rolVara", "TFormSelecionarAnoVaraJuiz",
     "legenda=Selecionar Ano, Vara e Juiz"},
    {"RelatriodeAudinciasMarcadas3", "rolCentralMandados", "TFormSelecionarDataCartorio",
     "legenda=Relatório de Audiências|paineis=pnlCartorio,pnlSituacaoAudiencia,pnlCompetenciaClasse|todasSecretarias=N|fixarSecretaria=S|noDialogo=N|periodo=Período da Audiência|todosStatus=S|todasVaras=S"},
    {"OficiaisdeJustiaxMandadosUrgentes3", "rolCentralMandados", "TFormSelecionarDataVaraOficial",
     "legenda=Selecionar Data, Vara e Oficial de Justiça|tipo=3|titulo=Relatório de Mandados por Oficial de Justiça|oficial="},
    {"OficiaisdeJustiaxMandados3", "rolCentralMandados", "TFormSelecionarDataVaraOficial",
     "legenda=Selecionar Data, Vara e Oficial de Justiça|tipo=1|titulo=Relatório de Quantitativo de Mandados por Oficial de Justiça|oficial="},
    {"SituaodeMandadosporSecretaria2", "rolCentralMandados", "TFormSelecionarDataVaraOficial",
     "legenda=Selecionar Período e Secretaria|tipo=6|titulo=Relatório Quantitativo de Situação Mandados por Secretaria|oficial="},
    {"SecretariasxMandadosNoDevolvidos3", "rolCentralMandados", "TFormSelecionarDataVaraOficial",
     "legenda=Selecionar Data, Vara e Oficial de Justiça|tipo=2|titulo=Relatório de Mandados não Devolvidos Pelo Oficial de Justiça|oficial="},
    {"ExpedientesEntreguesaOficialdeJusita2", "rolCentralMandados", "TFormSelecionarDataVaraOficial",
     "legenda=Selecionar Data, Vara e Oficial de Justiça|tipo=5|titulo=EXPEDIENTES ENTREGUES AO OFICIAL DE JUSTIÇA|oficial="},
    {"ProdutividadedeOficialJustia1", "rolCentralMandados", "TFormSelecionarDataSecretaria",
     "legenda=Produtividade de Oficial Justiça|somenteCentral=S|oficial="},
    {"ProdutividadeporOficialdeJustia2", "rolCentralMandados", "TFormSelecionarDataVaraOficial",
     "legenda=Selecionar Data, Vara e Oficial de Justiça|tipo=8|titulo=Relatório de Produtividade por Oficial de Justiça|oficial="},
    {"ProdutividadeporDistrito1", "rolCentralMandados", "TFormSelecionarData",
     "legenda=Selecionar Data"},
    {"SorteiodeOficiaisporDistrito1", "central", "TFormSorteioOficiais",
     "legenda=Sorteio|maximizada=S|semMinMax=S"},
    {"ImprimirResultado1", "central", "TFormSorteioOficiaisRelatorio",
     "legenda=Impressão de Resultado de Sorteio"},
    {"OficiaisdeJustiaxMandados2", "rolOficialJustica", "TFormSelecionarDataVaraOficial",
     "legenda=Selecionar Data, Vara e Oficial de Justiça|tipo=1|titulo=Relatório de Quantitativo de Mandados por Oficial de Justiça|oficial="},
    {"OficiaisdeJustiaxMandadosUrgentes2", "rolOficialJustica", "TFormSelecionarDataVaraOficial",
     "legenda=Selecionar Data, Vara e Oficial de Justiça|tipo=3|titulo=Relatório de Mandados por Oficial de Justiça|oficial="},
    {"SecretariasxMandadosNoDevolvidos2", "rolOficialJustica", "TFormSelecionarDataVaraOficial",
     "legenda=Selecionar Data, Vara e Oficial de Justiça|tipo=2|titulo=Relatório de Mandados não Devolvidos Pelo Oficial de Justiça|oficial="},
    {"ProdutividadedeOficialdeJustica2", "rolOficialJustica", "TFormSelecionarDataSecretaria",
     "legenda=Produtividade de Oficial Justiça|somenteCentral=N|oficial="},
    {"ProdutividadeporOficialdeJustia3", "rolOficialJustica", "TFormSelecionarDataVaraOficial",
     "legenda=Selecionar Data, Vara e Oficial de Justiça|tipo=8|titulo=Relatório de Produtividade por Oficial de Justiça|oficial="},
    {"OficiaisdeJustiaxMandados2", "oficial", "TFormSelecionarDataVaraOficial",
     "legenda=Selecionar Data, Vara e Oficial de Justiça|tipo=1|titulo=Relatório de Quantitativo de Mandados por Oficial de Justiça|oficial=1"},
    {"OficiaisdeJustiaxMandadosUrgentes2", "oficial", "TFormSelecionarDataVaraOficial",
     "legenda=Selecionar Data, Vara e Oficial de Justiça|tipo=3|titulo=Relatório de Mandados por Oficial de Justiça|oficial=1"},
    {"SecretariasxMandadosNoDevolvidos2", "oficial", "TFormSelecionarDataVaraOficial",
     "legenda=Selecionar Data, Vara e Oficial de Justiça|tipo=2|titulo=Relatório de Mandados não Devolvidos Pelo Oficial de Justiça|oficial=1"},
    {"ProdutividadedeOficialdeJustica2", "oficial", "TFormSelecionarDataSecretaria",
     "legenda=Produtividade de Oficial Justiça|somenteCentral=N|oficial=1"},
    {"MovimentarProcesso1", "rolCentraldePrecatria", "TFormEscolherProcessoNovo2",
     "legenda=Consultar Processos"},
    {"RelatriodeFichaCompletadoProcesso5", "rolCentraldePrecatria", "TFormParametroConsulta",
     "legenda=Condições de Seleção|grupo=ProcessoParteAdvogado"},
    {"MovimentarProcesso2", "rolCentralInquerito", "TFormEscolherProcessoNovo2",
     "legenda=Consultar Processos"},
    {"RelatriodeFichaCompletadoProcesso6", "rolCentralInquerito", "TFormParametroConsulta",
     "legenda=Condições de Seleção|grupo=ProcessoParteAdvogado"},
    {"CentraldeApenados1", "rolVEC", "TFormEscolherApenado",
     "legenda=Escolher Apenado por Número"},
    {"ConsultarProcessodeExecuo1", "rolVEC", "TFormEscolherProcessoVEC",
     "legenda=Escolher Processo por Número"},
    {"RelatriodeFichaCompletadoProcesso7", "rolContadoria", "TFormParametroConsulta",
     "legenda=Condições de Seleção|grupo=ProcessoParteAdvogado"},
    {"RelatriodeMovimentaesdeCustasGEradas1", "rolContadoria", "TFormParametroConsulta",
     "legenda=Condições de Seleção|grupo=CustasMovimentacao"},
    {"RelatrioGeraldasContasdeCustas1", "rolContadoria", "TFormParametroConsulta",
     "legenda=Condições de Seleção|grupo=CustasMovimentacao"},
    {"RelatrioGeraldasContasdeReceitaDiversa1", "rolContadoria", "TFormParametroConsulta",
     "legenda=Condições de Seleção|grupo=ReceitaDiversa"},
    {"RelatrioQuantitativodeProcessosporSetor1", "rolContadoria", "TFormSelecionaDataProtocolo",
     "legenda=Selecione o período do protocolo|tipo=1|titulo=Relatório Quantitativo de Processos por Secretaria"},
    {"RelaodeProcessosporSetor1", "rolContadoria", "TFormSelecionaDataProtocolo",
     "legenda=Selecione o período do protocolo|tipo=2|titulo=Relação de Processos por Secretaria"},
    {"Analtico1", "rolContadoria", "relatorio::JanelaPrevia",
     "legenda=Relatório de Processos Ativos no Setor - Analítico"},
    {"Sinttico1", "rolContadoria", "relatorio::JanelaPrevia",
     "legenda=Relatório de Processos Ativos no Setor - Sintético"},
    {"ReemissodeprotocolodePetioInicial1", "rolPreDistribuicao", "TFormSelecionaProcesso",
     "legenda=Seleciona Processo"},
    {"EmissaoCapaProcesso1", "rolPreDistribuicao", "TFormSelecionaProcessoCapa",
     "legenda=Emitir Capa do Processo"},
    {"RelatriodeFichaCompletadoProcesso10", "rolPreDistribuicao", "TFormParametroConsulta",
     "legenda=Condições de Seleção|grupo=ProcessoParteAdvogado"},
    {"RelatriodeFichaCompletadoProcesso15", "rolDistribuicao", "TFormParametroConsulta",
     "legenda=Condições de Seleção|grupo=ProcessoParteAdvogado"},
    {"RelatriodeStatusdoProcessodapoca3", "rolDistribuicao", "Tformselecionastatusprocesso2",
     "legenda=Relatório de Status do Processo (da Época)"},
    {"RelatriodeProcessosDistribudosporTipodeAo3", "rolDistribuicao", "TFormSelecionarProcessoTipoAcao",
     "legenda=Seleção|cartorio=-1|todasVaras=S"},
    {"RelatrioEstatsticodeProcessosDistribudos3", "rolDistribuicao", "TFormSelecionarDataVara2",
     "legenda=Relatório Estatístico de Processos Distribuídos|cartorio=-1|todasVaras=S"},
    {"RelatorioEstatisticodeProcessosporCompetencia", "rolDistribuicao", "TFormSelecionarData",
     "legenda=Selecionar Data"},
    {"MnuRelatorioDistribuicaoCompetencia", "rolDistribuicao", "TFormSelecionarAnoCompetencia",
     "legenda=Selecionar Ano e Competência."},
    {"Analtico2", "rolDistribuicao", "relatorio::JanelaPrevia",
     "legenda=Relatório de Processos Ativos no Setor - Analítico"},
    {"Sinttico2", "rolDistribuicao", "relatorio::JanelaPrevia",
     "legenda=Relatório de Processos Ativos no Setor - Sintético"},
    {"DesmembramentodeAutos2", "rolDistribuicaoExterna", "TFormEscolherProcessoNovo2",
     "legenda=Consultar Processos"},
    {"RelatriodeProcessosDistribudosporTipodeAo4", "rolDistribuicaoExterna", "TFormSelecionarProcessoTipoAcao",
     "legenda=Seleção|cartorio=-1|todasVaras=S"},
    {"RelatrioQuantitativodeProcessosporSecretaria2", "rolPartJudicial", "TFormSelecionaDataProtocolo",
     "legenda=Selecione o período do protocolo|tipo=1|titulo=Relatório Quantitativo de Processos por Secretaria"},
    {"RelaodeProcessosporSecretaria2", "rolPartJudicial", "TFormSelecionaDataProtocolo",
     "legenda=Selecione o período do protocolo|tipo=2|titulo=Relação de Processos por Secretaria"},
    {"Analtico3", "rolPartJudicial", "relatorio::JanelaPrevia",
     "legenda=Relatório de Processos Ativos no Setor - Analítico"},
    {"Sinttico3", "rolPartJudicial", "relatorio::JanelaPrevia",
     "legenda=Relatório de Processos Ativos no Setor - Sintético"},
    {"RelatrioQuantitativodeProcessosporSecretaria1", "rolAvalJudicial", "TFormSelecionaDataProtocolo",
     "legenda=Selecione o período do protocolo|tipo=1|titulo=Relatório Quantitativo de Processos por Secretaria"},
    {"RelaodeprocessosporSecretaria1", "rolAvalJudicial", "TFormSelecionaDataProtocolo",
     "legenda=Selecione o período do protocolo|tipo=2|titulo=Relação de Processos por Secretaria"},
    {"Analtico4", "rolAvalJudicial", "relatorio::JanelaPrevia",
     "legenda=Relatório de Processos Ativos no Setor - Analítico"},
    {"Sinttico4", "rolAvalJudicial", "relatorio::JanelaPrevia",
     "legenda=Relatório de Processos Ativos no Setor - Sintético"},
    {"RelatrioQuantitativodeProcessosporSecretaria3", "rolPsicossocial", "TFormSelecionaDataProtocolo",
     "legenda=Selecione o período do protocolo|tipo=1|titulo=Relatório Quantitativo de Processos por Secretaria"},
    {"RelaodeProcessosporSecretaria3", "rolPsicossocial", "TFormSelecionaDataProtocolo",
     "legenda=Selecione o período do protocolo|tipo=2|titulo=Relação de Processos por Secretaria"},
    {"Analtico5", "rolPsicossocial", "relatorio::JanelaPrevia",
     "legenda=Relatório de Processos Ativos no Setor - Analítico"},
    {"Sinttico5", "rolPsicossocial", "relatorio::JanelaPrevia",
     "legenda=Relatório de Processos Ativos no Setor - Sintético"},
    {"ReemissodeprotocolodePetioInicial4", "rolConsulta", "TFormSelecionaProcesso",
     "legenda=Seleciona Processo"},
    {"Configurao1", "rolConfiguracao", "TFormConfiguracao",
     "legenda=Configuração"},
    {"SituacaodosARs1", "rolConfiguracao", "TFormSituacaoAR",
     "legenda=Cadastrar Situacao do Aviso de Recebimento (AR)"},
};
// clang-format on

class LancadoresDoMenuTest : public EstacaoTeste {
  protected:
    // One recorder serves the logons and the clicks of the whole table. As a member of the fixture
    // it outlives the main window, which is a local of the test body and is handed this object at
    // logon.
    MensagensRoteiro mensagens;
};

}  // namespace

// Walks the table in one test so that neighbouring rows can share a logged-on window. EXPECT
// failures let the walk go on to the next row; an ASSERT leaves the function, and the rows after
// it are not run.
TEST_F(LancadoresDoMenuTest, CadaItemAbreSuaJanelaComOsAjustesDaLinha) {
    // Some items first ask for a case, and the driver needs one that exists in the test database.
    // The lowest id serves without tying the test to a fixed number. An aggregate without grouping
    // gives exactly one row, so the field is read without looking for the end of the data.
    Query caso(Admin(), QStringLiteral("select min(intProcessoId) from tblProcesso"));
    caso.Open();
    const int processoId = caso.Fields(0).AsInteger();
    // Starts empty, which matches no row, so the first row is sure to log on and `principal` is
    // set before it is used.
    QString papelAtual;
    // Kept outside the loop so that it lasts across the rows of one profile. On a change of
    // profile the new window is built first and the old one destroyed by the assignment, so both
    // exist for a moment.
    std::unique_ptr<TFormPrincipal> principal;
    for (const Lancador& l : kLancadores) {
        // Puts the item name on every failure reported until the end of this pass; without it a
        // failure in the shared loop would not tell which row it belongs to.
        SCOPED_TRACE(l.item);
        const QString papel = QString::fromLatin1(l.papel);
        // Logs on only when the profile changes. For example, "ClassesProcessuais1" still uses the
        // rolCartorio window, and the next row, "ReativarProcesso2", asks for rolMagistrado and
        // replaces it.
        if (papel != papelAtual) {
            // Through the logon, as the role's test user or the demonstration login.
            principal = EntrarComoDemonstracao(papel.startsWith(QLatin1String("rol"))
                                                   ? UsuarioDoPapel(Admin(), papel).login
                                                   : papel,
                                               mensagens);
            // Remembered right after the logon, so the next row of the same profile reuses this
            // window.
            papelAtual = papel;
            // Without its rights applied, the menu would say nothing about what the profile may
            // open, so a failure here ends the test. The recorded messages are printed because
            // they are where a refusal would give its reason.
            ASSERT_TRUE(principal->AplicarSeguranca())
                << mensagens.Textos().join(u'|').toStdString();
        }
        // The description of the item, independent of any window. The check below dereferences it,
        // so a name with no description has to stop the test and not merely be noted.
        const ItemMenuPrincipal* item = ItemDoMenu(l.item);
        ASSERT_NE(item, nullptr);
        // Looked up anew for each row, since the action belongs to the current window and is gone
        // once another profile replaces that window.
        QAction* acao = principal->ItemMenu(l.item);
        // The profile sees it, on menus it can open.
        if (!AoAlcance(*principal, *item, acao)) {
            // Reported without ending the test, then the row is skipped: clicking anyway would
            // only add failures about a window the profile could not have opened, and hide the
            // real cause.
            ADD_FAILURE() << l.papel << " não alcança o item";
            continue;
        }
        // Drops the messages of the logon and of earlier rows, so the check for errors at the end
        // of the pass judges this click alone. It has to come before the trigger.
        mensagens.Limpar();
        // Also serves as the mark that no window has been seen yet, so it must start empty on each
        // pass.
        QString classe;
        QStringList ajustes;
        // Must exist before the click, because the windows open and close while trigger() is
        // running and control returns here only afterwards. The callback writes to `classe` and
        // `ajustes` by reference; both are declared before the driver and so outlive it.
        MotoristaMenus motorista(processoId, QString::fromLatin1(l.item), [&](QDialog& janela) {
            // Only the first window counts. An item may open more, such as a form after its case
            // chooser, and those would otherwise overwrite the values. Classe() gives a non-empty
            // name, so the test holds from the second window on.
            if (!classe.isEmpty()) return;
            // Class and settings are copied to strings while the window is still open, since
            // nothing guarantees that the window exists once the click has returned.
            classe = Classe(janela);
            ajustes = Ajustes(janela);
        });
        // Runs the same handler as a click by the clerk. The checks follow at once, so by the time
        // this returns the driver must have reported the first window.
        acao->trigger();
        // Trouble the driver met while working the windows is checked first, as it often explains
        // a mismatch in the lines below.
        EXPECT_EQ(motorista.falhas, QStringList());
        // If the click opened no window, `classe` is still empty and fails here, and each expected
        // line fails after it because `ajustes` is empty too.
        EXPECT_EQ(classe, QString::fromLatin1(l.classe));
        // Each part must equal one whole line, in any position: "legenda=Selecionar Data e
        // Vara|Tag=1" gives two searches, and "Tag=1" is not satisfied by "Tag=10". The text is
        // read as UTF-8 because the captions have accents; the other columns are plain ASCII.
        // Empty parts are skipped, so a trailing bar asks for nothing, while "oficial=" is not
        // empty and is still checked.
        for (const QString& linha : QString::fromUtf8(l.ajustes).split(u'|', Qt::SkipEmptyParts))
            EXPECT_TRUE(ajustes.contains(linha))
                << linha.toStdString() << " em " << ajustes.join(u'|').toStdString();
        // A notice about the case the driver chose is the form's own; a failure is not.
        for (const auto& registro : mensagens.registros)
            EXPECT_NE(registro.tipo, TipoMensagem::Erro) << registro.texto.toStdString();
    }
}
