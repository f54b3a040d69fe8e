/*
 * Asks for the criteria of a general search of convicts and launches the analytic or the synthetic
 * report. Each criterion has a check box that enables its fields, and Filtro copies only the
 * ticked ones, leaving the rest at their initial values. btnImprimirClick first asks whether the
 * chosen order suits the report type, then builds the SQL from filter and order and hands a
 * function that creates the report to Lancar. The dialog closes only when the report was shown.
 */
#include "penal/FormPesquisaRelatorioGeralApenado.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

#include "framework/ControlesDados.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/ListasFiltro.h"
#include "penal/RelatorioApenadoGeral.h"
#include "penal/RelatorioApenadosSintetico.h"
#include "penal/RelatoriosExecucaoComum.h"
#include "platform/Mensagens.h"

using namespace pesquisa_apenados;

namespace {

const QString kSqlStatus = QStringLiteral(
    "select intApenadoStatusId, strApenadoStatus from tblApenadoStatus order by strApenadoStatus");

// The automatic kinds are listed too, unlike in the form that records movements: they cannot be
// entered by hand there, but convicts can be searched by them.
const QString kSqlTiposMovimentacao = QStringLiteral(
    "select intTipoMovimentacaoVECId, strTipoMovimentacaoVEC from tblTipoMovimentacaoVEC"
    " where bolApenado = 'S' order by strTipoMovimentacaoVEC");

// Places without a municipality or state remain in the list, with those columns empty.
const QString kSqlLocais = QStringLiteral(
    "select l.intLocalCumprimentoPenaId, l.strLocalCumprimentoPena, m.strMunicipio, u.strSigla"
    " from tblLocalCumprimentoPena l"
    " left join tblMunicipio m on m.intMunicipioId = l.intMunicipioId"
    " left join tblUF u on u.intUFId = m.intUFId"
    " order by l.strLocalCumprimentoPena");

// The position is the value: each index becomes the radio button's id, which Ordem() casts to the
// enum. Inserting or moving a caption here without the same change in pesquisa_apenados::Ordem
// would sort by something else than the caption says.
const char* const kOrdens[] = {
    "Ordem Alfabética", "Data de Nascimento",           "Sexo",
    "Situação",         "Tempo de Cumprimento",         "Previsão de Soltura",
    "Movimentação",     "Local de Cumprimento de Pena", "Numeração"};

// The caption is decoded as UTF-8 because several carry accents; the object name is plain ASCII,
// so Latin-1 is enough.
QCheckBox* Marca(QWidget* pai, const char* nome, const char* texto) {
    auto* c = new QCheckBox(QString::fromUtf8(texto), pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

// The check box enables its fields; all start disabled.
void Liga(QCheckBox* marca, std::initializer_list<QWidget*> campos) {
    for (QWidget* w : campos) w->setEnabled(false);
    // The widgets are copied into a QList because the array behind an initializer_list ends with
    // the call, while the handler runs for as long as the box exists.
    QObject::connect(marca, &QCheckBox::toggled, marca, [campos = QList<QWidget*>(campos)](bool l) {
        for (QWidget* w : campos) w->setEnabled(l);
    });
}

// A null date stands for no limit: it results from an unticked box and also from a ticked one
// whose picker is empty. Each end of a period is read separately, so only one of them may be
// given.
QDate Data(const QCheckBox* marca, const TwwDBDateTimePicker* data) {
    return marca->isChecked() ? data->Date().date() : QDate();
}

// Text that is not a whole number also gives 0, since toInt returns 0 on failure: " 12 " is 12,
// "1a" is 0.
int Numero(const TEdit* campo) {
    return campo->text().trimmed().toInt();  // empty counts 0
}

}  // namespace

// Lays out the criteria in one grid, then the report type, the order and the extra option. The
// lookup lists stay empty until FormShow loads them.
TFormPesquisaRelatorioGeralApenado::TFormPesquisaRelatorioGeralApenado(QWidget* dono)
    : TDialogoFiltroRelatorio(dono, QStringLiteral("FormPesquisaRelatorioGeralApenado"),
                              QStringLiteral("Pesquisa Geral de Apenados")) {
    auto* info = new QGroupBox(QStringLiteral(" Informações para pesquisa "), this);
    auto* g = new QGridLayout(info);
    // The current grid row. The last control of each criterion advances it, so a new criterion can
    // be put between two others without renumbering.
    int linha = 0;

    chkApenado = Marca(info, "chkApenado", "Apenado");
    strApenado = new TEdit(info, QStringLiteral("strApenado"));
    g->addWidget(chkApenado, linha, 0);
    g->addWidget(strApenado, linha++, 1, 1, 4);
    Liga(chkApenado, {strApenado});

    chkNascimento = Marca(info, "chkNascimento", "Data de Nascimento");
    dtaNascimentoInicial = new TwwDBDateTimePicker(info, QStringLiteral("dtaNascimentoInicial"));
    dtaNascimentoFinal = new TwwDBDateTimePicker(info, QStringLiteral("dtaNascimentoFinal"));
    g->addWidget(chkNascimento, linha, 0);
    g->addWidget(dtaNascimentoInicial, linha, 1);
    g->addWidget(new QLabel(QStringLiteral("a"), info), linha, 2);
    g->addWidget(dtaNascimentoFinal, linha++, 3);
    Liga(chkNascimento, {dtaNascimentoInicial, dtaNascimentoFinal});

    chkSexo = Marca(info, "chkSexo", "Sexo");
    bolSexo = new QComboBox(info);
    bolSexo->setObjectName(QStringLiteral("bolSexo"));
    // The second value, "M" or "F", is what goes into the filter; the first is only shown.
    bolSexo->addItem(QStringLiteral("Masculino"), QStringLiteral("M"));
    bolSexo->addItem(QStringLiteral("Feminino"), QStringLiteral("F"));
    // Starts with nothing selected, so ticking the box alone does not pick a sex; Filtro tests for
    // this index.
    bolSexo->setCurrentIndex(-1);
    g->addWidget(chkSexo, linha, 0);
    g->addWidget(bolSexo, linha++, 1);
    Liga(chkSexo, {bolSexo});

    chkSituacao = Marca(info, "chkSituacao", "Situação");
    intApenadoStatusId = NovaListaFiltro(info, QStringLiteral("intApenadoStatusId"),
                                         QStringLiteral("intApenadoStatusId"),
                                         {QStringLiteral("strApenadoStatus\t30\tSituação")});
    g->addWidget(chkSituacao, linha, 0);
    g->addWidget(intApenadoStatusId, linha++, 1, 1, 4);
    Liga(chkSituacao, {intApenadoStatusId});

    chkTempo = Marca(info, "chkTempo", "Tempo de Cumprimento");
    // The fields for the length of sentence sit in a widget of their own, which takes a single
    // grid cell and can be enabled as a whole.
    auto* tempo = new QWidget(info);
    auto* t = new QHBoxLayout(tempo);
    t->setContentsMargins(0, 0, 0, 0);
    intPenaAno = new TEdit(tempo, QStringLiteral("intPenaAno"));
    intPenaMes = new TEdit(tempo, QStringLiteral("intPenaMes"));
    intPenaDia = new TEdit(tempo, QStringLiteral("intPenaDia"));
    for (auto [campo, rotulo] : {std::pair{intPenaAno, "Anos"}, std::pair{intPenaMes, "Meses"},
                                 std::pair{intPenaDia, "Dias"}}) {
        // Five characters hold at most 99999, well within an int.
        campo->setMaxLength(5);
        campo->setMaximumWidth(60);
        t->addWidget(campo);
        t->addWidget(new QLabel(QString::fromLatin1(rotulo), tempo));
    }
    // Radio buttons with the same parent exclude each other, so these three form one choice, apart
    // from the report type and the order, whose buttons have other parents.
    rbMenor = new QRadioButton(QStringLiteral("Menor que"), tempo);
    rbMaior = new QRadioButton(QStringLiteral("Maior que"), tempo);
    rbIgual = new QRadioButton(QStringLiteral("Igual a"), tempo);
    rbMenor->setObjectName(QStringLiteral("rbMenor"));
    rbMaior->setObjectName(QStringLiteral("rbMaior"));
    rbIgual->setObjectName(QStringLiteral("rbIgual"));
    rbMenor->setChecked(true);
    for (QRadioButton* r : {rbMenor, rbMaior, rbIgual}) t->addWidget(r);
    g->addWidget(chkTempo, linha, 0);
    g->addWidget(tempo, linha++, 1, 1, 4);
    // Enabling or disabling the container reaches the number fields, their labels and the three
    // comparisons together.
    Liga(chkTempo, {tempo});

    chkSoltura = Marca(info, "chkSoltura", "Previsão de Soltura");
    dtaSolturaInicial = new TwwDBDateTimePicker(info, QStringLiteral("dtaSolturaInicial"));
    dtaSolturaFinal = new TwwDBDateTimePicker(info, QStringLiteral("dtaSolturaFinal"));
    g->addWidget(chkSoltura, linha, 0);
    g->addWidget(dtaSolturaInicial, linha, 1);
    g->addWidget(new QLabel(QStringLiteral("a"), info), linha, 2);
    g->addWidget(dtaSolturaFinal, linha++, 3);
    Liga(chkSoltura, {dtaSolturaInicial, dtaSolturaFinal});

    chkMovimentacao = Marca(info, "chkMovimentacao", "Movimentação");
    intTipoMovimentacaoVECId =
        NovaListaFiltro(info, QStringLiteral("intTipoMovimentacaoVECId"),
                        QStringLiteral("intTipoMovimentacaoVECId"),
                        {QStringLiteral("strTipoMovimentacaoVEC\t40\tMovimentação")});
    g->addWidget(chkMovimentacao, linha, 0);
    g->addWidget(intTipoMovimentacaoVECId, linha++, 1, 1, 4);
    Liga(chkMovimentacao, {intTipoMovimentacaoVECId});

    chkLocal = Marca(info, "chkLocal", "Local de Cumprimento");
    intLocalCumprimentoPenaId = NovaListaFiltro(
        info, QStringLiteral("intLocalCumprimentoPenaId"),
        QStringLiteral("intLocalCumprimentoPenaId"),
        {QStringLiteral("strLocalCumprimentoPena\t40\tLocal"),
         QStringLiteral("strMunicipio\t20\tMunicípio"), QStringLiteral("strSigla\t3\tUF")});
    g->addWidget(chkLocal, linha, 0);
    g->addWidget(intLocalCumprimentoPenaId, linha++, 1, 1, 4);
    Liga(chkLocal, {intLocalCumprimentoPenaId});
    // The spare width goes to column 4, which only the wide fields span; the date pickers keep
    // their size.
    g->setColumnStretch(4, 1);

    auto* tipo = new QGroupBox(QStringLiteral(" Tipo de Relatório "), this);
    auto* tl = new QVBoxLayout(tipo);
    rbAnalitico = new QRadioButton(QStringLiteral("Analítico"), tipo);
    rbSintetico = new QRadioButton(QStringLiteral("Sintético"), tipo);
    rbAnalitico->setObjectName(QStringLiteral("rbAnalitico"));
    rbSintetico->setObjectName(QStringLiteral("rbSintetico"));
    rbAnalitico->setChecked(true);
    tl->addWidget(rbAnalitico);
    tl->addWidget(rbSintetico);
    tl->addStretch();

    auto* ordem = new QGroupBox(QStringLiteral(" Ordernação "), this);
    auto* ol = new QGridLayout(ordem);
    // The group is there for the ids: it lets Ordem() ask for the checked button's number instead
    // of testing nine buttons.
    grpOrdenacao = new QButtonGroup(this);
    for (int i = 0; i < static_cast<int>(std::size(kOrdens)); ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(kOrdens[i]), ordem);
        r->setObjectName(QStringLiteral("rbOrdem%1").arg(i));
        grpOrdenacao->addButton(r, i);
        // Fills downwards, five to a column: button 3 goes to row 3 of column 0, and button 7 to
        // row 2 of column 1.
        ol->addWidget(r, i % 5, i / 5);
    }
    // One order is checked from the start, so the clerk need not choose.
    grpOrdenacao->button(0)->setChecked(true);

    auto* extras = new QGroupBox(QStringLiteral(" Opções Extras "), this);
    auto* el = new QVBoxLayout(extras);
    chkLiberdade = Marca(extras, "chkLiberdade", "Incluir apenados em liberdade");
    el->addWidget(chkLiberdade);
    // A chosen status already says whether those in liberty are listed.
    connect(chkSituacao, &QCheckBox::toggled, chkLiberdade, &QWidget::setDisabled);

    auto* inferior = new QHBoxLayout;
    inferior->addWidget(tipo);
    inferior->addWidget(ordem, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(info);
    layout->addLayout(inferior);
    layout->addWidget(extras);
    layout->addLayout(LinhaBotoes());
    resize(640, 520);
}

// Loads the lists when the dialog is shown, not when it is built, so they reflect the tables at
// that time.
void TFormPesquisaRelatorioGeralApenado::FormShow() {
    CarregarListaFiltro(intApenadoStatusId, kSqlStatus);
    CarregarListaFiltro(intTipoMovimentacaoVECId, kSqlTiposMovimentacao);
    CarregarListaFiltro(intLocalCumprimentoPenaId, kSqlLocais);
}

// Turns the screen into the filter that the queries are built from. What is typed or chosen under
// an unticked box stays on screen but is not copied, so a criterion can be switched off without
// losing its value.
pesquisa_apenados::Filtro TFormPesquisaRelatorioGeralApenado::Filtro() const {
    pesquisa_apenados::Filtro f;
    if (chkApenado->isChecked()) f.nome = strApenado->text();
    f.nascimentoInicial = Data(chkNascimento, dtaNascimentoInicial);
    f.nascimentoFinal = Data(chkNascimento, dtaNascimentoFinal);
    // Both tests are needed: the box may be ticked with no item chosen, and then there is no value
    // to filter by.
    if (chkSexo->isChecked() && bolSexo->currentIndex() >= 0)
        f.sexo = bolSexo->currentData().toString();
    if (chkSituacao->isChecked()) f.status = IdEscolhido(intApenadoStatusId);
    if (chkTempo->isChecked()) {
        // The flag is what tells a requested length of 0 years, 0 months and 0 days from no
        // criterion at all, since the numbers alone would be the same.
        f.tempo = true;
        f.anos = Numero(intPenaAno);
        f.meses = Numero(intPenaMes);
        f.dias = Numero(intPenaDia);
        // With "2" years, empty months, "15" days and "Maior que" checked, the filter gets 2, 0,
        // 15 and Maior. Menor is what remains when neither of the others is checked.
        f.comparacao = rbMaior->isChecked()   ? Comparacao::Maior
                       : rbIgual->isChecked() ? Comparacao::Igual
                                              : Comparacao::Menor;
    }
    f.solturaInicial = Data(chkSoltura, dtaSolturaInicial);
    f.solturaFinal = Data(chkSoltura, dtaSolturaFinal);
    if (chkMovimentacao->isChecked()) f.tipoMovimentacao = IdEscolhido(intTipoMovimentacaoVECId);
    if (chkLocal->isChecked()) f.local = IdEscolhido(intLocalCumprimentoPenaId);
    // Ticking "Situação" disables this box without unticking it, so the tick alone is not enough:
    // a box ticked earlier and now disabled must count as no.
    f.incluirLiberdade = chkLiberdade->isEnabled() && chkLiberdade->isChecked();
    return f;
}

pesquisa_apenados::Ordem TFormPesquisaRelatorioGeralApenado::Ordem() const {
    // checkedId returns -1 when no button is checked; the max turns that into 0, the first order,
    // so that -1 is never cast to the enum.
    return static_cast<pesquisa_apenados::Ordem>(std::max(0, grpOrdenacao->checkedId()));
}

// Checks, builds and launches the report. The type and order are read once at the start, so the
// check, the SQL and the printed caption all use the same choice.
void TFormPesquisaRelatorioGeralApenado::btnImprimirClick() {
    const bool sintetico = rbSintetico->isChecked();
    const pesquisa_apenados::Ordem ordem = Ordem();
    // Not every order need suit both report types. A refusal is shown before any query is built,
    // and the dialog stays open for another choice.
    if (const auto recusa = RecusaOrdem(sintetico, ordem)) {
        ShowMessage(*recusa);
        return;
    }
    const pesquisa_apenados::Filtro filtro = Filtro();
    // The function passed creates and opens the report when Lancar calls it. It captures the
    // filter, the order and the type by reference, so it must run before this method returns;
    // keeping it for later would leave it with dead locals.
    const bool mostrado = relatorios_execucao::Lancar(
        this,
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            if (sintetico) {
                // The synthetic query comes as SQL text with its parameters, which must be passed
                // to the report together.
                const Consulta c = Sintetica(filtro, ordem);
                auto r = std::make_unique<TFormRelatorioApenadoGeralSintetico>();
                r->Abrir(c.sql, c.parametros);
                r->ordenacao->texto = Legenda(ordem);
                return r;
            }
            auto r = std::make_unique<TFormRelatorioApenadoGeral>();
            // The analytic report receives two queries, the list and its count. Both come from the
            // same filter, so the total agrees with the criteria of the list; the count takes no
            // order, which cannot alter it.
            r->Abrir(Analitica(filtro, ordem), Contagem(filtro));
            // Writes the chosen order on the report, so the printed page says how it is sorted.
            r->ordenacao->texto = Legenda(ordem);
            return r;
        },
        Mostrar, QStringLiteral("Erro ao pesquisar"));
    // When no report was shown, the dialog stays open with its criteria, so they can be changed
    // and tried again.
    if (mostrado) accept();
}
