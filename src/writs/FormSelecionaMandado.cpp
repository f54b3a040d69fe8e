/*
 * Asks for a period and a few optional filters and launches one of two productivity reports,
 * chosen by the mode letter given at construction. Mode G filters by document model and situation,
 * mode S by bailiff. The lists are loaded and the dates preset on first showing; printing checks
 * the dates, gathers the choices into one filter and hands the launcher one function that builds
 * the report and another that shows it.
 */
#include "writs/FormSelecionaMandado.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/ListasFiltro.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "writs/ProdutividadeOficiaisRegras.h"

namespace {

// Document models of the session's district, ordered by title as the list shows them.
const QString kSqlMandado = QStringLiteral(
    "select intDocumentoModeloId, strTitulo from tblDocumentoModelo"
    " where intMunicipioComarcaId = :intMunicipioComarcaId order by strTitulo");
// Only active situations that are marked to be shown and carry the letter C are offered.
const QString kSqlSituacao = QStringLiteral(
    "select intMandadoHistoricoSituacaoId, strMandadoHistoricoSituacao, bolTemJustificativa"
    " from tblMandadoHistoricoSituacao where bolMostraSituacao = 'S' and bolAtivo = 'S'"
    " and bolSecretariaOuCentral = 'C' order by strMandadoHistoricoSituacao");
const QString kSqlOficial = QStringLiteral(
    "select intOficialJusticaId, strOficialJustica from tblOficialJustica"
    " order by strOficialJustica");

}  // namespace

// Creates the controls of both modes and hides those of the other one, so the members are valid
// pointers whatever the mode. The lists stay empty until FormShow.
TFormSelecionaMandado::TFormSelecionaMandado(QChar modo, QWidget* dono)
    : QDialog(dono), modo_(modo) {
    setObjectName(QStringLiteral("FormSelecionaMandado"));
    setWindowTitle(QStringLiteral("Seleciona Mandado"));
    setModal(true);
    Dt_Inicial = new TwwDBDateTimePicker(this, QStringLiteral("Dt_Inicial"));
    Dt_Final = new TwwDBDateTimePicker(this, QStringLiteral("Dt_Final"));
    wwDBLookupCombo1 = NovaListaFiltro(this, QStringLiteral("wwDBLookupCombo1"),
                                       QStringLiteral("intdocumentomodeloid"),
                                       {QStringLiteral("strtitulo\t40\tMandado")});
    wwDBLookupCombo2 = NovaListaFiltro(
        this, QStringLiteral("wwDBLookupCombo2"), QStringLiteral("intMandadoHistoricoSituacaoId"),
        {QStringLiteral("strMandadoHistoricoSituacao\t40\tSituação")});
    wwDBLookupCombo4 = NovaListaFiltro(this, QStringLiteral("wwDBLookupCombo4"),
                                       QStringLiteral("intOficialJusticaId"),
                                       {QStringLiteral("strOficialJustica\t40\tOficial")});
    btnImprimir = BotaoTexto(this, QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"));
    btnCancelar = BotaoTexto(this, QStringLiteral("btnCancelar"), QStringLiteral("&Cancelar"));
    connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { reject(); });

    auto* grade = new QGridLayout;
    auto* datas = new QHBoxLayout;
    datas->addWidget(Dt_Inicial);
    datas->addWidget(new QLabel(QStringLiteral("a"), this));
    datas->addWidget(Dt_Final);
    datas->addStretch();
    grade->addWidget(Rotulo(this, QStringLiteral("lblPeriodo"), QStringLiteral("Período:")), 0, 0);
    grade->addLayout(datas, 0, 1, 1, 2);
    // Row 0 holds the period. The lambda below takes this counter by reference and advances it, so
    // its three calls fill rows 1, 2 and 3.
    int linha = 1;
    // Each lookup of the mode, with its caption and its "Limpar".
    auto lista = [&](TwwDBLookupCombo* combo, const QString& legenda, bool doModo) {
        auto* rotulo = new QLabel(legenda, this);
        auto* limpar = BotaoTexto(this, combo->objectName() + QStringLiteral("Limpar"),
                                  QStringLiteral("Limpar"));
        connect(limpar, &QPushButton::clicked, combo, [combo] { combo->Limpar(); });
        grade->addWidget(rotulo, linha, 0);
        grade->addWidget(combo, linha, 1);
        grade->addWidget(limpar, linha, 2);
        ++linha;
        // Caption, combo and clear button are hidden together. The grid layout gives no room to
        // hidden widgets, so the rows of the other mode leave no gap.
        for (QWidget* w : {static_cast<QWidget*>(rotulo), static_cast<QWidget*>(combo),
                           static_cast<QWidget*>(limpar)})
            w->setVisible(doModo);
    };
    lista(wwDBLookupCombo1, QStringLiteral("Mandado:"), modo_ == u'G');
    lista(wwDBLookupCombo2, QStringLiteral("Situação:"), modo_ == u'G');
    lista(wwDBLookupCombo4, QStringLiteral("Oficial de Justiça"), modo_ == u'S');
    grade->setColumnStretch(1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnImprimir);
    botoes->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grade);
    layout->addLayout(botoes);
    resize(520, 200);
}

// Qt sends this event each time the dialog is shown, but the preparation runs only once. Otherwise
// hiding and showing it again would reset the dates and reload the lists.
void TFormSelecionaMandado::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (mostrado_) return;
    mostrado_ = true;
    FormShow();
}

// Loads just the lists the mode uses, then presets the period from the first day of the current
// month to today. Opened on the 17th, it proposes the 1st to the 17th.
void TFormSelecionaMandado::FormShow() {
    if (modo_ == u'G') {
        CarregarListaFiltro(wwDBLookupCombo1, kSqlMandado,
                            {{"intMunicipioComarcaId", Sessao().ComarcaId}});
        CarregarListaFiltro(wwDBLookupCombo2, kSqlSituacao);
    } else {
        CarregarListaFiltro(wwDBLookupCombo4, kSqlOficial);
    }
    const QDate hoje = QDate::currentDate();
    Dt_Inicial->SetDate(QDate(hoje.year(), hoje.month(), 1).startOfDay());
    Dt_Final->SetDate(hoje.startOfDay());
}

// Collects the choices on screen. Only the fields of the current mode are set and the others keep
// their initial values; the time of day in the pickers is dropped.
FiltroProdutividadeCentral TFormSelecionaMandado::Filtro() const {
    FiltroProdutividadeCentral f;
    f.Inicio = Dt_Inicial->Date().date();
    f.Fim = Dt_Final->Date().date();
    f.Comarca = Sessao().ComarcaId;
    if (modo_ == u'G') {
        f.Modelo = IdEscolhido(wwDBLookupCombo1);
        f.Situacao = IdEscolhido(wwDBLookupCombo2);
    } else {
        f.Oficial = IdEscolhido(wwDBLookupCombo4);
    }
    return f;
}

// Prints without closing the dialog, so another report can be launched with other filters.
void TFormSelecionaMandado::btnImprimirClick() {
    // Empty dates are refused first, because the check that follows compares the actual days.
    if (!DataPreenchida(Dt_Inicial) || !DataPreenchida(Dt_Final)) {
        ShowMessage(QStringLiteral("Datas Inválidas"));
        return;
    }
    // A result here means the period was refused and carries the dates to use instead. They are
    // put in the pickers and the click ends there, so the user sees the new period and has to
    // press the button again.
    if (const auto correcao = produtividade::CorrecaoDatasInvalidas(
            Dt_Inicial->Date().date(), Dt_Final->Date().date(), QDate::currentDate())) {
        ShowMessage(QStringLiteral("Datas Inválidas"));
        Dt_Inicial->SetDate(correcao->Inicio.startOfDay());
        Dt_Final->SetDate(correcao->Fim.startOfDay());
        return;
    }
    const FiltroProdutividadeCentral filtro = Filtro();
    // Both functions capture the filter and the dialog's state by reference, so they are valid
    // only while this method runs.
    lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            if (modo_ == u'G') {
                auto relatorio = std::make_unique<TFormRelatorioMandadoGeral>();
                // The filter has to be in place before the query is opened on the next line, and
                // the same order holds for the other report.
                relatorio->Preparar(filtro);
                relatorio->sqlPrincipal.Open();
                return relatorio;
            }
            auto relatorio = std::make_unique<TFormRelatorioMandadoSintetico>();
            relatorio->Preparar(filtro);
            relatorio->sqlPrincipal.Open();
            return relatorio;
        },
        [&](TFormRelatorioBasico& relatorio) {
            if (Mostrar)
                Mostrar(relatorio);
            else
                relatorio.Visualizar(this);
        });
}
