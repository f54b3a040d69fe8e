/*
 * Links menu entries to launchers that show a modal selection dialog and lead to a report. For the
 * statistics, the dialog's choices are copied into a plain filter, which LancarComProgresso hands
 * to the report before running its statement and previewing it; a cancelled dialog ends the launch
 * there. Three templates cover the period, year and judge variants, so a launcher mostly names its
 * report class and adjusts the dialog. The case-status launchers share one dialog told apart by a
 * mode number and captions, and build no filter here. Nothing is kept between two launches.
 */
#include "reports/AberturasEstatisticas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <memory>

#include "framework/AbridoresMenu.h"
#include "framework/ControlesDados.h"
#include "framework/FormSelecionarAnoVaraJuiz.h"
#include "framework/FormSelecionarDataVaraJuiz.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/ProgressoRelatorio.h"
#include "reports/FormRelatorioDescritivoMovimentoMagistrado.h"
#include "reports/FormRelatorioEstatisticaCNJAssuntos.h"
#include "reports/FormRelatorioEstatisticaCNJClasses.h"
#include "reports/FormRelatorioEstatisticaQuantitativosPorClasseTipoAcao.h"
#include "reports/FormRelatorioEstatisticaQuantitativosPorMovimento.h"
#include "reports/FormRelatorioEstatisticasCNJ.h"
#include "reports/FormRelatorioEstatisticoMovimentoMagistradoNovo.h"
#include "reports/FormRelatorioEstatisticoRMA.h"
#include "reports/Formselecionastatusprocesso2.h"

namespace {

// What the movement-type and RMA reports add to the failure's words.
QString FalhaComContato(const QString& detalhe) {
    QString texto = lancamento::kFalhaRelatorio;
    // The "Mensagem" paragraph appears only when there is a detail; with an empty one the general
    // sentence is followed directly by the request to contact the team.
    if (!detalhe.isEmpty()) texto += QStringLiteral("\n\nMensagem: ") + detalhe;
    return texto +
           QStringLiteral(
               "\n\nPor favor, entre em contato com a equipe de desenvolvimento de sistemas");
}

// Takes the dialog and not just its choices, because the status name is read from the dialog's own
// control. It therefore has to run while the closed dialog still exists.
FiltroEstatisticaPeriodo FiltroDoPeriodo(const TFormSelecionarDataVaraJuiz& dialogo) {
    const FiltroPeriodoVaraJuiz escolha = dialogo.Filtro();
    FiltroEstatisticaPeriodo filtro;
    // A date left open becomes a null QDate, so a report that receives this filter has to test
    // isValid() and not expect an optional.
    filtro.inicio = escolha.inicio.value_or(QDate());
    filtro.fim = escolha.fim.value_or(QDate());
    filtro.vara = escolha.vara;
    filtro.nomeVara = escolha.nomeVara;
    filtro.status = escolha.status;
    // Without a chosen status the name stays empty, so it cannot disagree with an empty status.
    if (escolha.status) filtro.nomeStatus = dialogo.intProcessoStatusId->DisplayValue();
    return filtro;
}

// The report of the filter run under one progress window, from its
// statement through its layout, then previewed over `dono`; cancelled, no
// report.
template <class TRelatorio, class TFiltro>
void LancarComProgresso(QWidget* dono, const TFiltro& filtro,
                        const std::function<QString(const QString&)>& textoFalha = {}) {
    // Declared outside the lambdas because the first one creates it and the second one previews
    // with it. Both capture locals by reference, so they must have run before this function
    // returns.
    std::unique_ptr<TExecucaoRelatorio> execucao;
    lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            auto relatorio = std::make_unique<TRelatorio>();
            // The filter goes in before the title and the statement are read, so whatever Preparar
            // sets in them is what the progress window and the query receive.
            relatorio->Preparar(filtro);
            execucao = std::make_unique<TExecucaoRelatorio>(dono, relatorio->Titulo->texto);
            // A null report is how this lambda tells LancarRelatorio that there is nothing to
            // preview.
            if (!execucao->Abrir(relatorio->sqlPrincipal)) return nullptr;
            return relatorio;
        },
        [&](TFormRelatorioBasico& relatorio) { execucao->Visualizar(relatorio, dono); },
        textoFalha);
}

// The period dialog, set up by `ajustar`; the report of its choices
// previewed over the dialog's owner when the clerk asks for it.
template <class TRelatorio>
void LancarPorPeriodo(QWidget* dono,
                      const std::function<void(TFormSelecionarDataVaraJuiz&)>& ajustar) {
    auto dialogo = TFormSelecionarData::Criar<TFormSelecionarDataVaraJuiz>(dono);
    // The adjustments come before exec(), which blocks until the dialog closes; made later, the
    // clerk would not see them.
    ajustar(*dialogo);
    dialogo->exec();
    // Cancelado decides whether to go on, not the result of exec().
    if (dialogo->Cancelado) return;
    const FiltroEstatisticaPeriodo filtro = FiltroDoPeriodo(*dialogo);
    LancarComProgresso<TRelatorio>(dono, filtro);
}

// The year dialog, with or without its judge; the report of its year and
// court previewed.
template <class TRelatorio>
void LancarPorAno(QWidget* dono, bool semJuiz,
                  const std::function<QString(const QString&)>& textoFalha = {}) {
    auto dialogo = TFormSelecionarAnoVaraJuiz::Criar(dono);
    if (semJuiz) {
        // The box is ticked before it is hidden, since the clerk has no way to change it
        // afterwards.
        dialogo->chkJuiz->setChecked(true);
        for (QWidget* w :
             {static_cast<QWidget*>(dialogo->lblJuiz), static_cast<QWidget*>(dialogo->intJuizId),
              static_cast<QWidget*>(dialogo->chkJuiz)})
            w->hide();
        // Shrinks the dialog to the controls that are left, so that the hidden judge row leaves no
        // gap.
        dialogo->adjustSize();
    }
    dialogo->exec();
    if (dialogo->Cancelado) return;
    const FiltroAnoVaraJuiz escolha = dialogo->Filtro();
    // Only the year and the court are carried over. A judge picked in the dialog is dropped here,
    // even when its controls were visible.
    FiltroEstatisticaAno filtro;
    filtro.ano = escolha.ano;
    filtro.vara = escolha.vara;
    filtro.nomeVara = escolha.nomeVara;
    LancarComProgresso<TRelatorio>(dono, filtro, textoFalha);
}

// The period dialog in its judge mode: one judge, the first of the list
// chosen, and the competence type; the report of the judge's acts.
template <class TRelatorio>
void LancarPorMagistrado(QWidget* dono) {
    auto dialogo = TFormSelecionarData::Criar<TFormSelecionarDataVaraJuiz>(dono);
    dialogo->grbVara->hide();
    dialogo->grbJuiz->show();
    dialogo->lblTipoCompetencia->show();
    dialogo->cbTipoCompetencia->show();
    // Qt's setChecked does not emit clicked, so the click handler is called by hand to bring the
    // dialog in line with the cleared box. The box is disabled afterwards, which keeps the clerk
    // from ticking it again and leaving the report without its one judge.
    dialogo->chkJuiz->setChecked(false);
    dialogo->chkJuizClick();
    dialogo->chkJuiz->setEnabled(false);
    dialogo->FecharCancela = false;
    dialogo->adjustSize();
    dialogo->exec();
    if (dialogo->Cancelado) return;
    const FiltroPeriodoVaraJuiz escolha = dialogo->Filtro();
    // The report's filter holds plain values and not optionals, so judge, start and end must all
    // be there before they are dereferenced below. If one is missing, the launch ends without a
    // report.
    if (!escolha.juiz || !escolha.inicio || !escolha.fim) return;
    FiltroEstatisticaMagistrado filtro;
    filtro.inicio = *escolha.inicio;
    filtro.fim = *escolha.fim;
    filtro.juiz = *escolha.juiz;
    filtro.tipoCompetencia = escolha.tipoCompetencia;
    LancarComProgresso<TRelatorio>(dono, filtro);
}

}  // namespace

void LancarJusticaEmNumeros(QWidget* dono) {
    // The year and semester set the period; the dates are not typed.
    LancarPorPeriodo<TFormRelatorioEstatisticasCNJ>(
        dono, [](TFormSelecionarDataVaraJuiz& d) { d.UsarAnoSemestre(); });
}

void LancarEstatisticaClasses(QWidget* dono) {
    LancarPorPeriodo<TFormRelatorioEstatisticaCNJClasses>(dono, [](TFormSelecionarDataVaraJuiz& d) {
        d.grbStatusProcesso->show();
        // As in the judge mode, the handler is run by hand because setChecked does not emit
        // clicked. The size is adjusted last, once the status group is visible.
        d.chkStatus->setChecked(true);
        d.chkStatusClick();
        d.AbrirStatus();
        d.adjustSize();
    });
}

// Uses the period dialog as it comes, so the setup function is empty.
void LancarEstatisticaAssuntos(QWidget* dono) {
    LancarPorPeriodo<TFormRelatorioEstatisticaCNJAssuntos>(dono,
                                                           [](TFormSelecionarDataVaraJuiz&) {});
}

void LancarEstatisticaMensalClasses(QWidget* dono) {
    LancarPorAno<TFormRelatorioEstatisticaQuantitativosPorClasseTipoAcao>(dono, true);
}

// Hands over FalhaComContato so that a failure shows its detail and the contact request; the class
// and action-type report above passes no such function.
void LancarEstatisticaMensalMovimentos(QWidget* dono) {
    LancarPorAno<TFormRelatorioEstatisticaQuantitativosPorMovimento>(dono, true, FalhaComContato);
}

void LancarEstatisticaRMA(QWidget* dono) {
    // The dialog as designed: its judge is offered but counts for nothing.
    LancarPorAno<TFormRelatorioEstatisticoRMA>(dono, false, FalhaComContato);
}

void LancarMagistradoQuantitativo(QWidget* dono) {
    LancarPorMagistrado<TFormRelatorioEstatisticoMovimentoMagistradoNovo>(dono);
}

void LancarMagistradoDescritivo(QWidget* dono) {
    LancarPorMagistrado<TFormRelatorioDescritivoMovimentoMagistrado>(dono);
}

namespace {

// The case-status dialog of one mode; it prints from itself and is released
// when it closes.
void LancarStatus(QWidget* dono, int modo, const QString& titulo, const QString& sufixoStatus) {
    // Modes 2, 3 and 4 come from the three launchers below. The mode and both flags are set before
    // exec(), so they are in place when the clerk starts to use the dialog.
    auto dialogo = TFormSelecionarData::Criar<Tformselecionastatusprocesso2>(dono);
    dialogo->Modo = modo;
    dialogo->RestringirCartorio = true;
    dialogo->MostrarDataFinal = true;
    // An empty title keeps the dialog's own one, as the current-status launcher wants.
    if (!titulo.isEmpty()) dialogo->setWindowTitle(titulo);
    // The suffix is appended to the label's existing text as it stands, so it has to bring its own
    // leading space, as " atual" does. An empty suffix leaves the label unchanged.
    dialogo->lblProcessoStatus->setText(dialogo->lblProcessoStatus->text() + sufixoStatus);
    if (modo == 3) dialogo->lblPeriodo->setText(QStringLiteral("Período do Status"));
    dialogo->exec();
}

}  // namespace

void LancarStatusAtual(QWidget* dono) {
    LancarStatus(dono, 2, {}, QStringLiteral(" atual"));
}

void LancarStatusEpoca(QWidget* dono) {
    LancarStatus(dono, 3, QStringLiteral("Relatório de Status do Processo (da Época)"),
                 QStringLiteral(" da época"));
}

void LancarMudancaStatus(QWidget* dono) {
    LancarStatus(dono, 4, QStringLiteral("Relatório de Mudanças Status do Processo"), {});
}

void RegistrarAberturasEstatisticas(AbridoresMenu& a) {
    // Wraps a launcher in the form that the menu registry takes. The inner lambda copies the
    // function pointer, so it stays valid after `abrir` goes out of scope; the menu item itself is
    // ignored.
    const auto abrir = [](void (*lancar)(QWidget*)) {
        return [lancar](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
            lancar(j.JanelaPrincipal());
        };
    };
    // The strings are keys, odd spelling included, and have to stay equal to the names the menus
    // ask for. Renaming a launcher does not call for a new key.
    a.Registrar(QStringLiteral("ConselhoNacionaldeJusticaCNJ2Click"),
                abrir(LancarJusticaEmNumeros));
    a.Registrar(QStringLiteral("ClassesProcessuais1Click"), abrir(LancarEstatisticaClasses));
    a.Registrar(QStringLiteral("AssuntosProcessuais1Click"), abrir(LancarEstatisticaAssuntos));
    a.Registrar(QStringLiteral("QuantitativosporClasseTipoAo1Click"),
                abrir(LancarEstatisticaMensalClasses));
    a.Registrar(QStringLiteral("QuantitativosporMovimento1Click"),
                abrir(LancarEstatisticaMensalMovimentos));
    a.Registrar(QStringLiteral("RelatrioEstatsticoRMA1Click"), abrir(LancarEstatisticaRMA));
    a.Registrar(QStringLiteral("GrficodeSentenaDecisoDespacho1Click"),
                abrir(LancarMagistradoQuantitativo));
    a.Registrar(QStringLiteral("RelatrioDescritivodeSentenaDecisoeDespacho1Click"),
                abrir(LancarMagistradoDescritivo));
    // The case-status reports: the secretariat's and the distribution's
    // current status, the three menus' past date, the secretariat's changes.
    for (const char* nome : {"Relatrio1Click", "RelatriodeStatusAtualdoProcesso1Click"})
        a.Registrar(QString::fromLatin1(nome), abrir(LancarStatusAtual));
    a.Registrar(QStringLiteral("AbrirRelatorioStatusEpoca"), abrir(LancarStatusEpoca));
    a.Registrar(QStringLiteral("RelatorioMudancaStatusProcesso1Click"), abrir(LancarMudancaStatus));
}
