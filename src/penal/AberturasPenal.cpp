/*
 * Connects the penal-execution screens and reports to the places that open them.
 * RegistrarAberturasPenal hands the menu registry a callable for each key, a form's class name or
 * a click handler's name, and the main window becomes the owner of what opens. InstalarBotoesVEC
 * runs at application startup and fills static callbacks of TFormBasicoVEC and
 * TFormCentralApenados, through which those forms reach other forms. The consultation functions
 * and the movement report's dialog are plain functions taking an owner, so the menu and the
 * callbacks can share them.
 */
#include "penal/AberturasPenal.h"

#include <QCoreApplication>
#include <memory>

#include "framework/AbridoresMenu.h"
#include "framework/FormBasicoVEC.h"
#include "framework/Sessao.h"
#include "penal/EstatisticasApenados.h"
#include "penal/FormCadastrarApenado.h"
#include "penal/FormCadastrarCapaProcessoVEC.h"
#include "penal/FormCalculadoraExecucaoPenal.h"
#include "penal/FormCentralApenados.h"
#include "penal/FormEscolherProcessoVEC.h"
#include "penal/FormLocalizacaoProcessoVEC.h"
#include "penal/FormPesquisaRelatorioGeralApenado.h"
#include "penal/FormResumoProcessoVEC.h"
#include "penal/FormTabelasVEC.h"
#include "penal/RelatorioApenadosProcessos.h"
#include "penal/RelatorioApenadosSintetico.h"
#include "penal/RelatorioBeneficioPena.h"
#include "penal/RelatorioMovimentacaoVEC.h"
#include "penal/RelatorioSituacaoVEC.h"
#include "penal/RelatoriosProcessoVECAntigos.h"
#include "platform/Mensagens.h"
#include "records/FormEscolherProcesso.h"
#include "records/FormResumoProcesso.h"

// One chooser and one summary form serve every turn of the loop. exec() blocks until its dialog
// closes, so the choice is read only after the chooser is gone from the screen.
void ConsultarProcessoVEC(QWidget* dono) {
    auto escolha = TFormModelo::Criar<TFormEscolherProcessoVEC>(dono);
    auto resumo = TFormModelo::Criar<TFormResumoProcessoVEC>(dono);
    for (;;) {
        escolha->exec();
        // A negative id means that no case was chosen; zero would pass as an id. Either condition
        // ends the consultation before anything is loaded.
        if (escolha->ProcessoEscolhido < 0 || escolha->Cancelado) break;
        // A case the district does not have goes back to the chooser.
        if (resumo->Carregar(escolha->ProcessoEscolhido)) resumo->exec();
        // The flag was false before the summary, so this ends the loop only if it was set while
        // the summary was loading or open. Otherwise the chooser is shown again.
        if (escolha->Cancelado) break;
    }
}

// "&Processo" of the penal-execution record screens: the older case chooser
// and the summary of each case chosen, until the chooser is closed. A case
// the summary's query does not return goes back to the chooser.
void ConsultarProcessoAntigo(QWidget* dono) {
    // Same loop as ConsultarProcessoVEC, but here the summary's query is driven directly instead
    // of through a Carregar method.
    auto escolha = TFormModelo::Criar<TFormEscolherProcesso>(dono);
    // Held by a unique_ptr, the summary is destroyed when the function returns and does not wait
    // for the owner's end.
    auto resumo = std::make_unique<TFormResumoProcesso>(dono);
    for (;;) {
        escolha->exec();
        if (escolha->ProcessoEscolhido < 0 || escolha->Cancelado) break;
        // The query object is reused for every case, so the previous result is closed before the
        // parameters change and the query is opened again.
        resumo->SqlProcesso->Close();
        // Parameters are bound by position: 0 is the case and 1 the district. Reordering them in
        // the query's SQL would silently swap the two values here.
        resumo->SqlProcesso->Params(0) = QString::number(escolha->ProcessoEscolhido);
        resumo->SqlProcesso->Params(1) = QString::number(Sessao().ComarcaId);
        resumo->SqlProcesso->Open();
        // End of data right after Open means that no row matched the case in this district, so
        // there is no summary to show.
        if (!resumo->SqlProcesso->Eof()) resumo->exec();
        if (escolha->Cancelado) break;
    }
}

// The movement report of the old module: its dialog previews the report.
void SelecionarMovimentacaoVEC(QWidget* dono) {
    // What Criar returns lasts until the end of the statement, and exec() blocks inside it, so the
    // dialog needs no variable of its own.
    TFormSelecionarData::Criar<TFormSelecionarMovimentacaoVEC>(dono)->exec();
}

// No screen opens during registration. The lambdas ask for the main window only when they are
// called, and each builds a new dialog or report at that moment. The keys have to stay exactly as
// written, missing letters included, since they are what an item is looked up by.
void RegistrarAberturasPenal(AbridoresMenu& a) {
    a.Registrar(QStringLiteral("TFormSelecionarMovimentacaoVEC"),
                [](ServicosJanelaPrincipal& janela, const ItemMenuPrincipal&) {
                    SelecionarMovimentacaoVEC(janela.JanelaPrincipal());
                });
    a.Registrar(QStringLiteral("TFormSelecionarSituacaoVEC"), [](ServicosJanelaPrincipal& janela,
                                                                 const ItemMenuPrincipal&) {
        TFormSelecionarData::Criar<TFormSelecionarSituacaoVEC>(janela.JanelaPrincipal())->exec();
    });
    a.Registrar(
        QStringLiteral("TFormSelecionarTipoProcessoVEC"),
        [](ServicosJanelaPrincipal& janela, const ItemMenuPrincipal&) {
            TFormSelecionarData::Criar<TFormSelecionarTipoProcessoVEC>(janela.JanelaPrincipal())
                ->exec();
        });
    a.Registrar(QStringLiteral("TFormSelecionarDataVEC"), [](ServicosJanelaPrincipal& janela,
                                                             const ItemMenuPrincipal&) {
        TFormSelecionarData::Criar<TFormSelecionarDataVEC>(janela.JanelaPrincipal())->exec();
    });
    // For these forms AbrirCriado supplies the whole callable. The date-selection dialogs above
    // are created through TFormSelecionarData::Criar instead, so they have lambdas of their own.
    a.Registrar(QStringLiteral("TFormCalculadoraExecucaoPenal"),
                AbrirCriado<TFormCalculadoraExecucaoPenal>());
    a.Registrar(QStringLiteral("TFormLocalCumprimentoPena"),
                AbrirCriado<TFormLocalCumprimentoPena>());
    a.Registrar(QStringLiteral("TFormCadastrarSaidaTemporaria"),
                AbrirCriado<TFormCadastrarSaidaTemporaria>());
    a.Registrar(QStringLiteral("TFormTipoMovimentacaoVEC"),
                AbrirCriado<TFormTipoMovimentacaoVEC>());
    // "&Próximos Beneficiados": one report, the item's fraction.
    using relatorio_beneficio_pena::Fracao;
    // The item names are no guide to the fraction: A131Click is UmTerco, A121Click is UmMeio, and
    // A231Click and A232Click differ by one digit but mean DoisQuintos and TresQuintos. A new item
    // needs only a row here, as the loop below registers whatever the table holds.
    const struct {
        const char* item;
        Fracao fracao;
    } beneficios[] = {{"PrximosBeneficiadosa11Click", Fracao::UmSexto},
                      {"PrximosBeneficiadosa141Click", Fracao::UmQuinto},
                      {"PrximosBeneficiados1Click", Fracao::UmQuarto},
                      {"A131Click", Fracao::UmTerco},
                      {"A231Click", Fracao::DoisQuintos},
                      {"A121Click", Fracao::UmMeio},
                      {"A232Click", Fracao::TresQuintos},
                      {"A233Click", Fracao::DoisTercos}};
    for (const auto& b : beneficios) {
        // Copied so that the lambda can capture it by value. The table is a local array that is
        // gone when the menu item is used, and a captured reference to it would dangle.
        const Fracao fracao = b.fracao;
        a.Registrar(QString::fromLatin1(b.item),
                    [fracao](ServicosJanelaPrincipal& janela, const ItemMenuPrincipal&) {
                        relatorio_beneficio_pena::Imprimir(janela.JanelaPrincipal(), fracao);
                    });
    }
    // "&Apenados": the synthetic report in the item's order; the movement
    // order needs the general reports' search.
    using relatorio_apenados_sintetico::Ordem;
    // Same pattern as the fractions: one report, with the order chosen by the row. Por1Click,
    // whose name says nothing of its order, sorts by Ordem::Local.
    const struct {
        const char* item;
        Ordem ordem;
    } sinteticos[] = {{"PorOrdermAlfabtica1Click", Ordem::Alfabetica},
                      {"PorDatadeNascimento1Click", Ordem::Nascimento},
                      {"PorSexo1Click", Ordem::Sexo},
                      {"PorSituao1Click", Ordem::Situacao},
                      {"PorTempodeCumprimento1Click", Ordem::Tempo},
                      {"PorPrevisodeSoltura1Click", Ordem::Soltura},
                      {"Por1Click", Ordem::Local}};
    for (const auto& s : sinteticos) {
        // A copy for the capture, for the same reason as the fraction above: the lambda outlives
        // the table.
        const Ordem ordem = s.ordem;
        a.Registrar(QString::fromLatin1(s.item),
                    [ordem](ServicosJanelaPrincipal& janela, const ItemMenuPrincipal&) {
                        relatorio_apenados_sintetico::Imprimir(janela.JanelaPrincipal(), ordem);
                    });
    }
    a.Registrar(QStringLiteral("Geral1Click"),
                [](ServicosJanelaPrincipal& janela, const ItemMenuPrincipal&) {
                    // The dialog lives on the stack: exec() holds the lambda until the user closes
                    // it, and it is destroyed on return.
                    TFormPesquisaRelatorioGeralApenado dialogo(janela.JanelaPrincipal());
                    dialogo.exec();
                });
    // Goes straight to the report, with no dialog for criteria before it.
    a.Registrar(QStringLiteral("ApenadoseProcessos1Click"),
                [](ServicosJanelaPrincipal& janela, const ItemMenuPrincipal&) {
                    relatorio_apenados_processos::Imprimir(janela.JanelaPrincipal());
                });
    // This item prints nothing. It only tells the user to go to the general reports, so neither
    // argument is named.
    a.Registrar(QStringLiteral("PorMovimentao1Click"), [](ServicosJanelaPrincipal&,
                                                          const ItemMenuPrincipal&) {
        ShowMessage(QStringLiteral("Entre em relatórios gerais para imprimir esse relatório"));
    });
    // "&Estatísticos": nominal and quantitative, by age, place and sex.
    using estatisticas_apenados::Criterio;
    // Three criteria, each in a nominal and a quantitative version. The item names differ in small
    // ways, such as Porfaixaetria1Click (nominal) and PorFaixaEtria2Click (quantitative), and
    // PorSexo2Click here is not the PorSexo1Click of the synthetic report, so check digits and
    // capitals when editing.
    const struct {
        const char* item;
        Criterio criterio;
        bool nominal;
    } estatisticas[] = {{"Porfaixaetria1Click", Criterio::FaixaEtaria, true},
                        {"PorLocaldeCumprimentodePena1Click", Criterio::LocalCumprimento, true},
                        {"PorSexo2Click", Criterio::Sexo, true},
                        {"PorFaixaEtria2Click", Criterio::FaixaEtaria, false},
                        {"PorLocaldeCumprimentodePena2Click", Criterio::LocalCumprimento, false},
                        {"PorTipodeSexo1Click", Criterio::Sexo, false}};
    for (const auto& e : estatisticas) {
        // Both values are copied out of the row, because the lambda runs after the local table is
        // gone.
        const Criterio criterio = e.criterio;
        const bool nominal = e.nominal;
        a.Registrar(
            QString::fromLatin1(e.item),
            [criterio, nominal](ServicosJanelaPrincipal& janela, const ItemMenuPrincipal&) {
                // The flag picks the function, not an argument: the two versions are separate
                // reports that take the same criterion.
                if (nominal)
                    estatisticas_apenados::ImprimirNominal(janela.JanelaPrincipal(), criterio);
                else
                    estatisticas_apenados::ImprimirQuantitativo(janela.JanelaPrincipal(), criterio);
            });
    }
    // The lambda adapts the signature, since ConsultarProcessoVEC takes just an owner and not the
    // menu's two arguments.
    a.Registrar(QStringLiteral("ConsultarProcessodeExecuo1Click"),
                [](ServicosJanelaPrincipal& janela, const ItemMenuPrincipal&) {
                    ConsultarProcessoVEC(janela.JanelaPrincipal());
                });
}

// The penal-execution base forms reach the calculator and the consultation
// of execution cases through these.
static void InstalarBotoesVEC() {
    // The callbacks are static members, so a single assignment serves every form that uses them,
    // and assigning again replaces the opener for all of them.
    TFormBasicoVEC::AbrirCalculadora = [](QWidget* dono) {
        TFormModelo::Criar<TFormCalculadoraExecucaoPenal>(dono)->exec();
    };
    // These two already take just the owner widget, so they are assigned without a lambda.
    TFormBasicoVEC::ConsultarProcessoVEC = ConsultarProcessoVEC;
    TFormBasicoVEC::ConsultarProcesso = ConsultarProcessoAntigo;
    // The forms the convict central opens.
    TFormCentralApenados::AbrirRelatorioMovimentacao = SelecionarMovimentacaoVEC;
    // The third argument is part of the callback's signature but is not used here. The case id is
    // written into the form's field as text before exec(), because exec() returns only once the
    // form has closed.
    TFormCentralApenados::AbrirLocalizacao = [](QWidget* dono, int processoVECId, int) {
        auto localizacao = TFormModelo::Criar<TFormLocalizacaoProcessoVEC>(dono);
        localizacao->intProcessoVECId->setText(QString::number(processoVECId));
        localizacao->exec();
    };
    // The convict is loaded before exec() so that the form opens already showing the record.
    TFormCentralApenados::AbrirCadastroApenado = [](QWidget* dono, int apenadoId) {
        auto cadastro = TFormModelo::Criar<TFormCadastrarApenado>(dono);
        cadastro->MostrarApenado(apenadoId);
        cadastro->exec();
    };
    // Preparar receives the convict, the cover and the mode unchanged and has to come before
    // exec(), which blocks until the form closes.
    TFormCentralApenados::AbrirCapa = [](QWidget* dono, int apenadoId, int capaId, QChar modo) {
        auto capa = TFormModelo::Criar<TFormCadastrarCapaProcessoVEC>(dono);
        capa->Preparar(apenadoId, capaId, modo);
        capa->exec();
    };
}
// Qt calls the function while the QCoreApplication object is being constructed, before any widget
// can exist, so the callbacks are set by the time a form can use them. The registration is done by
// a static object of this translation unit, so the unit has to be linked into the program for it
// to happen.
Q_COREAPP_STARTUP_FUNCTION(InstalarBotoesVEC)
