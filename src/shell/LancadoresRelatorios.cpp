/*
 * Opens the dialogs from which the reports are launched, sets their panels and defaults, and turns
 * the clerk's answers into filters. Some dialogs receive a print hook and call it while they are
 * still open; others are shown again and again through lancamento::RepetirAteCancelar, with
 * LancarRelatorio first building and then previewing the report. A few dialogs are only configured
 * and run here. InstalarRelatoriosConsulta opens nothing: it fills two static hooks of the case
 * chooser and has to run before they are used. Options are set before exec(), because it returns
 * only when the dialog closes.
 */
#include "shell/LancadoresRelatorios.h"

#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <algorithm>
#include <memory>

#include "framework/ConfProcesso.h"
#include "framework/ControlesDados.h"
#include "framework/FormSelecionarDataCartorio.h"
#include "framework/FormSelecionarDataVara.h"
#include "framework/FormSelecionarDataVaraJuiz.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/ListasFiltro.h"
#include "framework/Sessao.h"
#include "movements/FormListarTipoMovimentacaoCNJ.h"
#include "movements/FormReciboProcesso.h"
#include "movements/FormRelatorioReceberProcessosConclusos.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/relatorio/EscolhaArquivo.h"
#include "records/FormEscolherProcessoNovo2.h"
#include "reports/FormFiltroRelatorioPrisaoDecretada.h"
#include "reports/FormRelatorioAdvogado.h"
#include "reports/FormRelatorioAudienciaMarcada.h"
#include "reports/FormRelatorioDivorcioIBGE.h"
#include "reports/FormRelatorioImprobidadeAdministrativa.h"
#include "reports/FormRelatorioParte.h"
#include "reports/FormRelatorioProcessoReuPreso.h"
#include "reports/FormRelatorioProcessosAtivosNoSetorAnalitico.h"
#include "reports/FormRelatorioProcessosAtivosNoSetorSintetico.h"
#include "reports/FormRelatorioQuantitativoMovimentoCNJ.h"
#include "reports/FormRelatorioRemessaProcessosTribunal.h"
#include "reports/FormRelatoriodeCrimesContraVida.h"
#include "reports/FormSelecionaArmaObjVlr.h"
#include "reports/FormSelecionaReuProvisorio.h"
#include "reports/FormSelecionarDataMovimento.h"
#include "reports/FormSelecionarDataVaraMovimento.h"
#include "reports/FormSelecionarSetor.h"
#include "shell/FormPrincipal.h"

namespace {

// Builds the report under the wait cursor and previews it over the dialog;
// the report is gone before the dialog. A failure reaches the dialog, which
// tells the clerk.
template <typename Relatorio, typename Filtro>
bool Visualizar(QWidget* dialogo, const Filtro& filtro) {
    auto relatorio = std::make_unique<Relatorio>();
    {
        // The inner block ends the wait cursor before the preview opens; in one scope with the
        // preview, the cursor would stay for as long as the clerk reads the pages.
        CursorEspera espera;
        relatorio->Preparar(filtro);
    }
    relatorio->Visualizar(dialogo);
    // A failure leaves as an exception, so the answer is true whenever this point is reached and
    // false is never returned.
    return true;
}

// The period dialog of one report of cases by registry office (tag 1
// improbity, 2 crimes against life): the current month's first day and
// thirty days after it are offered.
template <typename Relatorio>
void LancarPorPeriodoEVara(TFormPrincipal& principal, int tag) {
    auto dialogo = TFormSelecionarData::Criar<TFormSelecionarDataVara>(&principal);
    dialogo->Tag = tag;
    const QDate hoje = QDate::currentDate();
    // The period has a fixed length and does not follow the month's end: any day of March offers 1
    // to 31 March, while any day of April offers 1 April to 1 May.
    const QDate inicio(hoje.year(), hoje.month(), 1);
    dialogo->DataInicial->SetDate(inicio.startOfDay());
    dialogo->DataFinal->SetDate(inicio.addDays(30).startOfDay());
    // The dialog hands itself to the hook, so nothing is captured and the filter is read at the
    // moment of printing, with whatever the clerk has chosen by then.
    dialogo->ImprimirRelatorio = [](TFormSelecionarDataVara& d) {
        return Visualizar<Relatorio>(&d, d.Filtro());
    };
    dialogo->exec();
}

}  // namespace

void LancarImprobidadeAdministrativa(TFormPrincipal& principal) {
    LancarPorPeriodoEVara<TFormRelatorioImprobidadeAdministrativa>(principal, 1);
}

void LancarCrimesContraVida(TFormPrincipal& principal) {
    LancarPorPeriodoEVara<TFormRelatoriodeCrimesContraVida>(principal, 2);
}

void LancarMovimentosPorSecretaria(TFormPrincipal& principal) {
    auto dialogo = TFormSelecionarDataCartorio::Criar(&principal);
    dialogo->ImprimirNoDialogo = true;
    // The movements are counted for one office: the clerk's, or one chosen.
    // Who has no office of his own (the judge, whose cases come from every
    // office of the forum) starts from all of them and may pick one.
    const bool semCartorio = principal.Sessao.CartorioId <= 0;
    // One value drives both the mark and the lock. With an office id of 12 the box is clear and
    // disabled, which holds the clerk to that office; with 0 or less it starts marked and can be
    // cleared.
    dialogo->CkCartorio->setChecked(semCartorio);
    dialogo->CkCartorio->setEnabled(semCartorio);
    dialogo->lblPeriodo->setText(
        QStringLiteral("Período (data para sentença é a data do movimento)"));
    dialogo->pnlCartorio->show();
    for (QWidget* painel : {dialogo->pnlCompetenciaClasse, dialogo->pnlSituacaoAudiencia,
                            dialogo->pnlVara, dialogo->pnlProcessoStatus})
        painel->hide();
    // The preview runs inside the dialog's own exec(), so the clerk comes back to the same dialog,
    // with its choices kept, when the preview closes.
    dialogo->ImprimirMovimentos = [](TFormSelecionarDataCartorio& d) {
        return Visualizar<TFormRelatorioQuantitativoMovimentoCNJ>(&d, d.Filtro());
    };
    dialogo->exec();
}

void LancarDivorcioIBGE(TFormPrincipal& principal) {
    // The divorce report shares the period dialog and its default dates with the improbity and
    // crimes against life reports; tag 3 is what tells the dialog which of them it serves.
    LancarPorPeriodoEVara<TFormRelatorioDivorcioIBGE>(principal, 3);
}

namespace {

// Saves the appeal panel's agenda as text where the clerk chooses.
void SalvarPautaEmTexto(TFormRelatorioAudienciaMarcada& relatorio) {
    // Asked after the preview has closed. Declining here, or cancelling the file dialog below,
    // leaves without writing anything.
    if (MessageDlg(QStringLiteral("Você gostaria de salvar a versão em arquivo de texto?"),
                   TipoMensagem::Confirmacao, Botoes::SimNao) != Resposta::Sim)
        return;
    TSaveDialog salvar;
    salvar.Title = QStringLiteral("Salvar pauta");
    salvar.Filter = QStringLiteral("Texto (*.txt)");
    salvar.FileName = QStringLiteral("pauta.txt");
    if (!salvar.Execute()) return;
    QFile arquivo(salvar.FileName);
    // Truncate replaces the content of a file that already exists. A file that cannot be opened is
    // reported here and the method returns normally, so the agenda's dialog loop is not broken by
    // it.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        MensagemErro(QStringLiteral("Não foi possível salvar o arquivo."));
        return;
    }
    // The text comes from the report already prepared for the preview, so no second preparation is
    // run; it is written as UTF-8, and the Text flag gives the line ends of the platform.
    arquivo.write(relatorio.TextoExportacao().toUtf8());
}

}  // namespace

void LancarAudienciasMarcadas(TFormPrincipal& principal, bool comStatus) {
    auto dialogo = TFormSelecionarDataCartorio::Criar(&principal);
    // One office always: "Todas" is not offered.
    dialogo->CkCartorio->setChecked(false);
    dialogo->CkCartorio->setEnabled(false);
    dialogo->pnlCartorio->show();
    dialogo->pnlVara->hide();
    dialogo->pnlSituacaoAudiencia->show();
    dialogo->pnlCompetenciaClasse->show();
    dialogo->cbRealizadas->show();
    dialogo->pnlProcessoStatus->setVisible(comStatus);
    // Set even when comStatus is false and the panel stays hidden, so that both variants of the
    // dialog start from the same state.
    dialogo->chkProcessoStatus->setChecked(true);
    dialogo->setWindowTitle(QStringLiteral("Relatório de Audiências"));
    dialogo->adjustSize();
    // Read once before the loop, because the same answer decides two things that belong together:
    // whether the extra band is shown and whether the text file is offered.
    const bool turma = Sessao().ObterConfProcesso().EhTurmaRecursal();
    lancamento::RepetirAteCancelar(
        [&] {
            // The dialog object is reused, so the flag is raised before each showing. Unless the
            // dialog clears it, the answer counts as a cancellation; without this line, a
            // confirmation from the previous round could be taken for a new one.
            dialogo->Cancelado = true;
            dialogo->exec();
            return !dialogo->Cancelado;
        },
        [&] {
            // The filter is taken after the dialog has closed and before the report is built, so
            // each round prints the choices of its own showing.
            const FiltroAudienciaMarcada filtro =
                TFormRelatorioAudienciaMarcada::FiltroDoDialogo(*dialogo);
            return lancamento::LancarRelatorio(
                [&] {
                    auto relatorio = std::make_unique<TFormRelatorioAudienciaMarcada>();
                    // The band appears only for an appeal panel, and is set before Preparar so
                    // that the preparation already finds it in its final state.
                    relatorio->QRBand5->Visivel(turma);
                    relatorio->Preparar(filtro);
                    // The explicit base pointer gives the lambda the base return type; other
                    // launchers reach the same end by naming the return type of the lambda.
                    return std::unique_ptr<TFormRelatorioBasico>(std::move(relatorio));
                },
                [&](TFormRelatorioBasico& relatorio) {
                    relatorio.Visualizar(dialogo.get());
                    if (turma)
                        SalvarPautaEmTexto(static_cast<TFormRelatorioAudienciaMarcada&>(relatorio));
                });
        });
}

void InstalarRelatoriosConsulta() {
    TFormEscolherProcessoNovo2::ImprimirRelatorioParte = [](QWidget* dono,
                                                            const FiltroRelatorioParte& f) {
        relatorios_partes::FiltroProcessosParte filtro;
        filtro.parteId = f.ParteId;
        // "A" selects the claimant's side and "P" the defendant's; any other value, an empty one
        // included, selects both sides.
        filtro.polo = f.Polo == QLatin1String("A")   ? relatorios_partes::Polo::Autor
                      : f.Polo == QLatin1String("P") ? relatorios_partes::Polo::Reu
                                                     : relatorios_partes::Polo::Todos;
        // An id of zero or less means no filter. Id and name are copied together, here and for the
        // status below, so the report never receives the name of a filter that does not apply.
        if (f.CompetenciaId > 0) {
            filtro.competenciaId = f.CompetenciaId;
            filtro.competencia = f.Competencia;
        }
        if (f.StatusId > 0) {
            filtro.statusId = f.StatusId;
            filtro.status = f.Status;
        }
        lancamento::LancarRelatorio(
            [&filtro]() -> std::unique_ptr<TFormRelatorioBasico> {
                auto relatorio = std::make_unique<TFormRelatorioParte>();
                relatorio->Preparar(filtro);
                return relatorio;
            },
            [dono](TFormRelatorioBasico& r) { r.Visualizar(dono); });
    };
    // The unnamed third argument belongs to the hook's signature but is not used: the lawyer's
    // report is prepared from the lawyer's id alone.
    TFormEscolherProcessoNovo2::ImprimirRelatorioAdvogado = [](QWidget* dono, int advogadoId, int) {
        lancamento::LancarRelatorio(
            [advogadoId]() -> std::unique_ptr<TFormRelatorioBasico> {
                auto relatorio = std::make_unique<TFormRelatorioAdvogado>();
                relatorio->Preparar(advogadoId);
                return relatorio;
            },
            [dono](TFormRelatorioBasico& r) { r.Visualizar(dono); });
    };
}

void LancarProcessosReuPreso(TFormPrincipal& principal) {
    auto dialogo = TFormSelecionarDataCartorio::Criar(&principal);
    dialogo->FixarSecretaria = false;
    dialogo->pnlCartorio->hide();
    dialogo->pnlProcessoStatus->show();
    dialogo->pnlVara->show();
    dialogo->pnlSituacaoAudiencia->hide();
    dialogo->pnlCompetenciaClasse->hide();
    dialogo->lblPeriodo->setText(QStringLiteral("Período de Abertura"));
    dialogo->setWindowTitle(QStringLiteral("Relatório - Processos com Réu Preso"));
    // A user of a registry office sees the court his office serves.
    if (const std::optional<int> vara = VaraDoCartorioDoUsuario()) {
        // Choosing the court is not enough: the filter below reads it only while chkVara is clear,
        // so the box is cleared as well, and both controls are locked to keep the choice. With no
        // value from VaraDoCartorioDoUsuario, the clerk stays free to choose.
        dialogo->intVaraId->SetLookupValue(QString::number(*vara));
        dialogo->chkVara->setChecked(false);
        dialogo->intVaraId->setEnabled(false);
        dialogo->chkVara->setEnabled(false);
    }
    dialogo->adjustSize();
    lancamento::RepetirAteCancelar(
        [&] {
            // Raised anew for each showing, as in the hearings loop, since this dialog is reused
            // too.
            dialogo->Cancelado = true;
            dialogo->exec();
            return !dialogo->Cancelado;
        },
        [&] {
            TFormSelecionarDataCartorio& d = *dialogo;
            // A marked box stands for all courts or all statuses: its fields are then left at the
            // filter's defaults, whatever the lookup beside it still shows. A clear box copies
            // both the id and the displayed name.
            FiltroProcessoReuPreso filtro;
            filtro.inicio = d.DataInicial->Date().date();
            filtro.fim = d.DataFinal->Date().date();
            if (!d.chkVara->isChecked()) {
                filtro.vara = IdEscolhido(d.intVaraId);
                filtro.nomeVara = d.intVaraId->DisplayValue();
            }
            if (!d.chkProcessoStatus->isChecked()) {
                filtro.status = IdEscolhido(d.IntProcessoStatusId);
                filtro.nomeStatus = d.IntProcessoStatusId->DisplayValue();
            }
            return lancamento::LancarRelatorio(
                [&] {
                    auto relatorio = std::make_unique<TFormRelatorioProcessoReuPreso>();
                    relatorio->Preparar(filtro);
                    return std::unique_ptr<TFormRelatorioBasico>(std::move(relatorio));
                },
                [&](TFormRelatorioBasico& relatorio) { relatorio.Visualizar(&principal); });
        });
}

void LancarArmasObjetosValores(TFormPrincipal& principal) {
    // As a local object the dialog is destroyed on return, which is soon enough because exec()
    // blocks until it closes. The two launchers that follow work the same way.
    TFormSelecionaArmaObjVlr dialogo(&principal);
    dialogo.AbertoPeloMenu = true;
    dialogo.exec();
}

void LancarReusPresos(TFormPrincipal& principal) {
    TFormFiltroRelatorioPrisaoDecretada dialogo(&principal);
    dialogo.exec();
}

void LancarReuPresoProvisorio(TFormPrincipal& principal) {
    TformselecionaReuProvisorio dialogo(&principal);
    dialogo.Modo = 1;
    dialogo.exec();
}

namespace {

// The movement-type tree over the dialog's own type list, every type
// offered whatever the profile; none when the clerk gave up.
std::optional<int> EscolherTipoNaArvore(QWidget* dono, const QString& sqlBase) {
    auto lista = TFormModelo::Criar<TFormListarTipoMovimentacaoCNJ>(dono);
    lista->SqlBase = sqlBase;
    lista->RestringirPerfil = false;
    lista->exec();
    bool ok = false;
    const int codigo = lista->CodigoSelecionado.toInt(&ok);
    // Both tests are needed. A code may be present although the clerk gave up, and a text that is
    // no number converts to 0 with ok false: "12" with a selection answers 12, an empty code
    // answers none.
    if (!lista->Selecionou || !ok) return std::nullopt;
    return codigo;
}

}  // namespace

void LancarMovimentacoes(TFormPrincipal& principal, bool doCartorio) {
    auto dialogo = TFormSelecionarData::Criar<TFormSelecionarDataVaraMovimento>(&principal);
    // Zero takes the place of the session's office when the launcher is not called for the clerk's
    // own office.
    dialogo->CartorioId = doCartorio ? Sessao().CartorioId : 0;
    if (doCartorio)
        dialogo->Label1->setText(
            QStringLiteral("Período (data para sentença é a data do movimento)"));
    // The same function serves this dialog, the receipt and the last movement, so a change in how
    // the tree is opened or read reaches all three.
    dialogo->EscolherNaArvore = EscolherTipoNaArvore;
    dialogo->exec();
}

void LancarReciboProcesso(TFormPrincipal& principal) {
    auto dialogo = TFormSelecionarData::Criar<TFormReciboProcesso>(&principal);
    dialogo->EscolherNaArvore = EscolherTipoNaArvore;
    dialogo->exec();
}

void LancarUltimaMovimentacao(TFormPrincipal& principal) {
    auto dialogo = TFormSelecionarData::Criar<TFormSelecionarDataMovimento>(&principal);
    dialogo->EscolherNaArvore = EscolherTipoNaArvore;
    dialogo->exec();
}

void LancarRemessas(TFormPrincipal& principal, bool tribunal) {
    // The base dialog itself is enough here, as only its two dates are read.
    auto dialogo = TFormSelecionarData::Criar<TFormSelecionarData>(&principal);
    lancamento::RepetirAteCancelar(
        [&] {
            dialogo->Cancelado = true;
            dialogo->exec();
            return !dialogo->Cancelado;
        },
        [&] {
            const QDate inicio = dialogo->DataInicial->Date().date();
            const QDate fim = dialogo->DataFinal->Date().date();
            return lancamento::LancarRelatorio(
                [&]() -> std::unique_ptr<TFormRelatorioBasico> {
                    // The two branches compile only because one report pointer converts to the
                    // other, so the two classes are related by inheritance and Preparar is called
                    // through the common type. An unrelated third report would need a branch of
                    // its own.
                    auto relatorio =
                        tribunal ? std::make_unique<TFormRelatorioRemessaProcessosTribunal>()
                                 : std::make_unique<TFormRelatorioRemessaProcessosDelegacia>();
                    relatorio->Preparar(inicio, fim);
                    return relatorio;
                },
                [&](TFormRelatorioBasico& relatorio) { relatorio.Visualizar(&principal); });
        });
}

void LancarAtivosNoSetor(TFormPrincipal& principal, bool analitico) {
    TSessao& sessao = Sessao();
    // No dialog is shown: sector id and name come straight from the session. The last function
    // ignores the text it is given and always answers the same sentence.
    lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            // The two reports are separate types, so each branch creates, prepares and returns its
            // own, converted to the base pointer named as the lambda's return type.
            if (analitico) {
                auto relatorio = std::make_unique<TFormRelatorioProcessosAtivosNoSetorAnalitico>();
                relatorio->PrepararSetor(sessao.SetorId, sessao.NomeSetor);
                return relatorio;
            }
            auto relatorio = std::make_unique<TFormRelatorioProcessosAtivosNoSetorSintetico>();
            relatorio->PrepararSetor(sessao.SetorId, sessao.NomeSetor);
            return relatorio;
        },
        [&](TFormRelatorioBasico& relatorio) { relatorio.Visualizar(&principal); },
        [](const QString&) { return QStringLiteral("Erro ao imprimir relatório"); });
}

void LancarAtivosDaVara(TFormPrincipal& principal, bool analitico) {
    TFormSelecionarSetor dialogo(&principal);
    // The number that selects the report and the heading below depend on the same flag and must
    // stay in step: 1 goes with the analytic heading, 2 with the synthetic one.
    dialogo.TipoRelatorio = analitico ? 1 : 2;
    dialogo.pnlRelatorio->setText(
        analitico ? QStringLiteral("Relatório de Processos Ativos da Vara - Analítico")
                  : QStringLiteral("Relatório de Processos Ativos da Vara - Sintético"));
    dialogo.exec();
}

namespace {

// The height that shows the dialog's period, court, judge and options
// sections without cutting any.
constexpr int kAlturaDialogoConclusos = 396;

void PrepararDialogoConclusos(TFormSelecionarDataVaraJuiz& dialogo) {
    dialogo.bolFiltraPeriodo->show();
    dialogo.bolFiltraPeriodo->setChecked(true);
    dialogo.grbVara->show();
    dialogo.grbJuiz->show();
    // One judge is listed at a time: the first of the list comes chosen and
    // the clerk may change it, but not ask for every judge.
    dialogo.chkJuiz->setChecked(false);
    dialogo.chkJuiz->setEnabled(false);
    dialogo.ExigirJuiz = false;
    dialogo.grbOpcoes->show();
    dialogo.adjustSize();
    // The dialog is first fitted to the sections just shown, then raised to the minimum height if
    // it came out lower: a fitted height of 350 becomes 396, while 420 stays. The width is kept.
    dialogo.resize(dialogo.width(), std::max(kAlturaDialogoConclusos, dialogo.height()));
}

}  // namespace

void LancarRecebimentoConclusos(TFormPrincipal& principal) {
    // A new dialog for every report, so a failed one does not end the loop:
    // the clerk is told and gets a fresh dialog.
    for (;;) {
        auto dialogo = TFormSelecionarData::Criar<TFormSelecionarDataVaraJuiz>(&principal);
        PrepararDialogoConclusos(*dialogo);
        dialogo->exec();
        // The only return from the loop. The flag is not raised beforehand as in the launchers
        // that reuse a dialog, so its value here rests wholly on the new dialog object.
        if (dialogo->Cancelado) return;
        const FiltroPeriodoVaraJuiz filtro = dialogo->Filtro();
        const int comarca = Sessao().ComarcaId;
        // The result is deliberately left unused, as the next round starts with a new dialog
        // either way; dates and judge therefore return to their defaults after each report.
        lancamento::LancarRelatorio(
            [&]() -> std::unique_ptr<TFormRelatorioBasico> {
                auto relatorio = std::make_unique<TFormRelatorioReceberProcessosConclusos>();
                relatorio->Preparar(comarca, filtro);
                return relatorio;
            },
            [&](TFormRelatorioBasico& relatorio) { relatorio.Visualizar(&principal); });
    }
}
