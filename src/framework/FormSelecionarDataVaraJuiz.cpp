/*
 * Builds a report dialog that adds court, judge, status, semester and other options to the base's
 * date period, checks them on print and hands them over as one filter. The constructor leaves all
 * but the court section hidden, and a launcher shows what its report needs. From then on the
 * visibility of the court, judge and status sections, with their "all" boxes, decides both what
 * btnImprimirClick demands and what Filtro returns, so the two must stay in step. FormShow loads
 * courts and judges, while statuses wait for AbrirStatus. The semester controls write into the
 * base's two date controls, so the period has a single source.
 */
#include "framework/FormSelecionarDataVaraJuiz.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/JuizesDaVara.h"
#include "framework/ListasFiltro.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"

namespace {

// The courts of the district but the "none" court 0.
const QString kSqlVara = QStringLiteral(
    "select intVaraId, strVara from tblVara"
    " where intMunicipioComarcaId = :intMunicipioComarcaId and intVaraId <> 0"
    " order by strVara");

const QString kSqlProcessoStatus = QStringLiteral(
    "select intProcessoStatusId, strProcessoStatus from tblProcessoStatus"
    " order by strProcessoStatus");

// Both ends are listed, giving 81 years. The combo is not editable, so setCurrentText with a year
// outside this range leaves the selection as it was.
const int kPrimeiroAno = 1950;
const int kUltimoAno = 2030;

QCheckBox* NovaCaixa(QWidget* pai, const QString& nome, const QString& texto) {
    auto* caixa = new QCheckBox(texto, pai);
    caixa->setObjectName(nome);
    return caixa;
}

QRadioButton* NovoRadio(QWidget* pai, const QString& nome, const QString& texto) {
    auto* botao = new QRadioButton(texto, pai);
    botao->setObjectName(nome);
    return botao;
}

}  // namespace

TFormSelecionarDataVaraJuiz::TFormSelecionarDataVaraJuiz(QWidget* dono)
    : TFormSelecionarData(dono) {
    setObjectName(QStringLiteral("FormSelecionarDataVaraJuiz"));
    setWindowTitle(QStringLiteral("Selecionar Data, Vara e Juiz"));

    bolFiltraPeriodo = NovaCaixa(this, QStringLiteral("bolFiltraPeriodo"),
                                 QStringLiteral("Filtra por Período da Movimentação"));
    bolFiltraPeriodo->hide();
    connect(bolFiltraPeriodo, &QCheckBox::clicked, this, [this] { bolFiltraPeriodoClick(); });

    lblAno = Rotulo(this, QStringLiteral("lblAno"), QStringLiteral("Ano"));
    cbbxAno = new QComboBox(this);
    cbbxAno->setObjectName(QStringLiteral("cbbxAno"));
    lblAno->setBuddy(cbbxAno);
    // The two semester buttons share the dialog as parent, so Qt's automatic exclusion keeps one
    // of them checked at a time without a button group.
    rbPrimSemestre =
        NovoRadio(this, QStringLiteral("rbPrimSemestre"), QStringLiteral("1o Semestre"));
    rbSegSemestre = NovoRadio(this, QStringLiteral("rbSegSemestre"), QStringLiteral("2o Semestre"));
    for (QWidget* w : {static_cast<QWidget*>(lblAno), static_cast<QWidget*>(cbbxAno),
                       static_cast<QWidget*>(rbPrimSemestre), static_cast<QWidget*>(rbSegSemestre)})
        w->hide();
    // The clicked signal comes from the user and not from setChecked, so code that checks a button
    // or box itself must also call its handler, as UsarAnoSemestre and FormShow do.
    connect(rbPrimSemestre, &QRadioButton::clicked, this, [this] { rbPrimSemestreClick(); });
    connect(rbSegSemestre, &QRadioButton::clicked, this, [this] { rbSegSemestreClick(); });
    // Unlike clicked, this signal also fires when code changes the selection, which is why the
    // methods that fill or set the year list block the combo's signals first.
    connect(cbbxAno, &QComboBox::currentTextChanged, this, [this] { cbbxAnoChange(); });

    grbVara = new QGroupBox(QStringLiteral("Vara"), this);
    grbVara->setObjectName(QStringLiteral("grbVara"));
    intVaraId = NovaListaFiltro(grbVara, QStringLiteral("intVaraId"), QStringLiteral("intVaraId"),
                                {QStringLiteral("strVara\t40\tVara")});
    chkVara = NovaCaixa(grbVara, QStringLiteral("chkVara"), QStringLiteral("Todas as Varas"));
    // Starts with all courts. As setChecked does not emit clicked, chkVaraClick does not run here
    // and the list is disabled by hand to match.
    chkVara->setChecked(true);
    intVaraId->setEnabled(false);
    connect(chkVara, &QCheckBox::clicked, this, [this] { chkVaraClick(); });
    auto* vara = new QHBoxLayout(grbVara);
    vara->addWidget(intVaraId, 1);
    vara->addWidget(chkVara);

    grbJuiz = new QGroupBox(QStringLiteral("Juiz"), this);
    grbJuiz->setObjectName(QStringLiteral("grbJuiz"));
    intJuizId = NovaListaFiltro(
        grbJuiz, QStringLiteral("intJuizId"), QStringLiteral("intJuizId"),
        {QStringLiteral("strJuiz\t40\tJuiz"), QStringLiteral("status\t8\tSituação")});
    // Left unchecked, so once a launcher shows this section a judge has to be picked, unless
    // ExigirJuiz is false or the box is ticked.
    chkJuiz = NovaCaixa(grbJuiz, QStringLiteral("chkJuiz"), QStringLiteral("Todos os Juízes"));
    connect(chkJuiz, &QCheckBox::clicked, this, [this] { chkJuizClick(); });
    lblTipoCompetencia =
        Rotulo(grbJuiz, QStringLiteral("lblTipoCompetencia"), QStringLiteral("Competência"));
    cbTipoCompetencia = new QComboBox(grbJuiz);
    cbTipoCompetencia->setObjectName(QStringLiteral("cbTipoCompetencia"));
    cbTipoCompetencia->addItems(
        {QStringLiteral("TODOS"), QStringLiteral("CÍVIL"), QStringLiteral("CRIMINAL")});
    cbTipoCompetencia->setCurrentIndex(0);
    lblTipoCompetencia->hide();
    cbTipoCompetencia->hide();
    auto* juiz = new QGridLayout(grbJuiz);
    juiz->addWidget(intJuizId, 0, 0);
    juiz->addWidget(chkJuiz, 0, 1);
    juiz->addWidget(lblTipoCompetencia, 1, 0);
    juiz->addWidget(cbTipoCompetencia, 2, 0);
    juiz->setColumnStretch(0, 1);
    grbJuiz->hide();

    grbStatusProcesso = new QGroupBox(QStringLiteral("Status do Processo"), this);
    grbStatusProcesso->setObjectName(QStringLiteral("grbStatusProcesso"));
    intProcessoStatusId = NovaListaFiltro(grbStatusProcesso, QStringLiteral("intProcessoStatusId"),
                                          QStringLiteral("intProcessoStatusId"),
                                          {QStringLiteral("strProcessoStatus\t40\tStatus")});
    // Also starts unchecked: showing the section makes a status compulsory until the user ticks
    // this box.
    chkStatus = NovaCaixa(grbStatusProcesso, QStringLiteral("chkStatus"),
                          QStringLiteral("Todos os Status"));
    connect(chkStatus, &QCheckBox::clicked, this, [this] { chkStatusClick(); });
    auto* status = new QHBoxLayout(grbStatusProcesso);
    status->addWidget(intProcessoStatusId, 1);
    status->addWidget(chkStatus);
    grbStatusProcesso->hide();

    grbOpcoes = new QGroupBox(
        QStringLiteral("Outras Opções para Relatório de Processos Conclusos ao Juiz / Devolvidos "
                       "para a Secretaria"),
        this);
    grbOpcoes->setObjectName(QStringLiteral("grbOpcoes"));
    rbDevolvidos = NovoRadio(grbOpcoes, QStringLiteral("rbDevolvidos"),
                             QStringLiteral("Devolvidos para a Secretaria"));
    rbConclusos =
        NovoRadio(grbOpcoes, QStringLiteral("rbConclusos"), QStringLiteral("Conclusos ao Juiz"));
    rbRecebidos = NovoRadio(grbOpcoes, QStringLiteral("rbRecebidos"), QStringLiteral("Recebidos"));
    rbNaoRecebidos =
        NovoRadio(grbOpcoes, QStringLiteral("rbNaoRecebidos"), QStringLiteral("Não Recebidos"));
    rbTodos = NovoRadio(grbOpcoes, QStringLiteral("rbTodos"), QStringLiteral("Todos"));
    // Radio buttons with the same parent exclude one another by default. The two groups split the
    // five into independent questions; without them, checking "Recebidos" would clear "Devolvidos
    // para a Secretaria".
    auto* destino = new QButtonGroup(grbOpcoes);
    destino->addButton(rbDevolvidos);
    destino->addButton(rbConclusos);
    auto* recebimento = new QButtonGroup(grbOpcoes);
    recebimento->addButton(rbRecebidos);
    recebimento->addButton(rbNaoRecebidos);
    recebimento->addButton(rbTodos);
    // These defaults agree with those of FiltroPeriodoVaraJuiz (conclusos false, recebimento 1),
    // so a launcher that leaves the section hidden gets the same values from Filtro.
    rbDevolvidos->setChecked(true);
    rbNaoRecebidos->setChecked(true);
    auto* opcoes = new QGridLayout(grbOpcoes);
    opcoes->addWidget(rbDevolvidos, 0, 0);
    opcoes->addWidget(rbConclusos, 1, 0);
    opcoes->addWidget(rbRecebidos, 0, 1);
    opcoes->addWidget(rbNaoRecebidos, 1, 1);
    opcoes->addWidget(rbTodos, 2, 1);
    grbOpcoes->hide();

    auto* ano = new QHBoxLayout;
    ano->addWidget(lblAno);
    ano->addWidget(cbbxAno);
    ano->addWidget(rbPrimSemestre);
    ano->addWidget(rbSegSemestre);
    ano->addStretch();
    // Depends on the base constructor having installed a QVBoxLayout; the cast is not checked at
    // run time.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    // The filter box above the dates it governs, the rest between the dates
    // and the buttons of the base.
    layout->insertWidget(1, bolFiltraPeriodo);
    // The index of the last item, the buttons. Each insertion there pushes them down and the
    // increment keeps the sections in order: with 4 items, the year row goes to 3, the four groups
    // to 4 through 7, and the buttons end at 8.
    int posicao = layout->count() - 1;
    layout->insertLayout(posicao++, ano);
    for (QWidget* secao :
         {static_cast<QWidget*>(grbVara), static_cast<QWidget*>(grbJuiz),
          static_cast<QWidget*>(grbStatusProcesso), static_cast<QWidget*>(grbOpcoes)})
        layout->insertWidget(posicao++, secao);
}

void TFormSelecionarDataVaraJuiz::FormCreate() {
    TFormSelecionarData::FormCreate();
    // A launcher that wants the judge to be optional must clear this after FormCreate has run, or
    // the value is overwritten here.
    ExigirJuiz = true;
}

// Without a court, the parameter is bound as a null of integer type and not as 0, because 0 is
// itself a court id, the one kSqlVara leaves out.
void TFormSelecionarDataVaraJuiz::AbrirJuizes(std::optional<int> vara) {
    const QVariant id = vara ? QVariant(*vara) : QVariant(QMetaType(QMetaType::Int));
    CarregarListaFiltro(intJuizId, SqlJuizesComSituacao(),
                        {{"intMunicipioComarcaId", Sessao().ComarcaId}, {"intVaraId", id}});
}

// The court list has to be loaded before a court is selected in it. When VaraDoCartorioDoUsuario
// gives a court, that one is preselected, "Todas as Varas" is cleared and the same court is passed
// on to the judge query; otherwise the judges are loaded with no court.
void TFormSelecionarDataVaraJuiz::FormShow() {
    TFormSelecionarData::FormShow();
    CarregarListaFiltro(intVaraId, kSqlVara, {{"intMunicipioComarcaId", Sessao().ComarcaId}});
    const std::optional<int> fixada = VaraDoCartorioDoUsuario();
    if (fixada) {
        intVaraId->SetLookupValue(QString::number(*fixada));
        chkVara->setChecked(false);
        chkVaraClick();
    }
    AbrirJuizes(fixada);
    if (!chkJuiz->isEnabled() && intJuizId->count() > 0) {
        intJuizId->setCurrentIndex(0);
        intJuizId->SetLookupValue(intJuizId->ValorDaColuna(QStringLiteral("intJuizId")));
    }
    // Brings the date controls in line with the movement-period box, but only when a launcher has
    // shown it; otherwise they stay as the base left them.
    if (!bolFiltraPeriodo->isHidden()) bolFiltraPeriodoClick();
}

void TFormSelecionarDataVaraJuiz::AbrirStatus() {
    CarregarListaFiltro(intProcessoStatusId, kSqlProcessoStatus);
}

void TFormSelecionarDataVaraJuiz::UsarAnoSemestre() {
    PreencherAnos();
    for (QWidget* w : {static_cast<QWidget*>(lblAno), static_cast<QWidget*>(cbbxAno),
                       static_cast<QWidget*>(rbPrimSemestre), static_cast<QWidget*>(rbSegSemestre)})
        w->show();
    // setChecked does not emit clicked, so the handler is called directly; it selects the current
    // year, hides the dates and sets the period.
    rbPrimSemestre->setChecked(true);
    rbPrimSemestreClick();
}

// Can be called repeatedly: a filled list is left alone, which keeps the year already selected.
// Signals are blocked because the first item added to an empty combo becomes current, and
// cbbxAnoChange would then write a period in 1950 into the dates. The index -1 leaves no year
// selected until a caller picks one.
void TFormSelecionarDataVaraJuiz::PreencherAnos() {
    if (cbbxAno->count() > 0) return;
    const QSignalBlocker bloqueio(cbbxAno);
    for (int ano = kPrimeiroAno; ano <= kUltimoAno; ++ano) cbbxAno->addItem(QString::number(ano));
    cbbxAno->setCurrentIndex(-1);
}

// The date controls are hidden but still hold the period that btnImprimirClick and Filtro read.
// The callers changed the year with signals blocked, so the closing call to cbbxAnoChange is what
// brings the dates up to date.
void TFormSelecionarDataVaraJuiz::MostrarAno() {
    PreencherAnos();
    cbbxAno->show();
    lblAno->show();
    for (QWidget* w : {static_cast<QWidget*>(DataInicial), static_cast<QWidget*>(DataFinal),
                       static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2)}) {
        w->setEnabled(false);
        w->hide();
    }
    cbbxAnoChange();
}

// Selects the current year on each click, whatever year was selected before. The inner block ends
// the signal blocking before MostrarAno, so the dates are computed once, there.
void TFormSelecionarDataVaraJuiz::rbPrimSemestreClick() {
    {
        const QSignalBlocker bloqueio(cbbxAno);
        PreencherAnos();
        cbbxAno->setCurrentText(QString::number(QDate::currentDate().year()));
    }
    MostrarAno();
}

// Keeps a year already selected and falls back to the current one only when there is none: with
// 2019 selected, the period becomes 1 July to 31 December 2019.
void TFormSelecionarDataVaraJuiz::rbSegSemestreClick() {
    {
        const QSignalBlocker bloqueio(cbbxAno);
        PreencherAnos();
        if (cbbxAno->currentText().isEmpty())
            cbbxAno->setCurrentText(QString::number(QDate::currentDate().year()));
    }
    MostrarAno();
}

// With no year selected the text is empty, the conversion fails and the dates keep their values.
// For 2024 the first semester gives 1 January to 30 June and the second 1 July to 31 December. The
// null QTime makes Qt use midnight for both ends.
void TFormSelecionarDataVaraJuiz::cbbxAnoChange() {
    bool ok = false;
    const int ano = cbbxAno->currentText().toInt(&ok);
    if (!ok) return;
    const bool segundo = rbSegSemestre->isChecked();
    DataInicial->SetDate(QDateTime(QDate(ano, segundo ? 7 : 1, 1), QTime()));
    DataFinal->SetDate(QDateTime(QDate(ano, segundo ? 12 : 6, segundo ? 31 : 30), QTime()));
}

// The dates are disabled but not cleared, so ticking the box again brings the same period back.
// While it is unticked, PeriodoExigido makes the check and the filter ignore them.
void TFormSelecionarDataVaraJuiz::bolFiltraPeriodoClick() {
    const bool ativo = bolFiltraPeriodo->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(DataInicial), static_cast<QWidget*>(DataFinal),
                       static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2)})
        w->setEnabled(ativo);
}

// The selected court stays in the disabled list; Filtro does not read it while the box is checked.
void TFormSelecionarDataVaraJuiz::chkVaraClick() {
    intVaraId->setEnabled(!chkVara->isChecked());
}

// Here, unlike for the court, ticking the box also clears the selection, so unticking it starts
// from an empty choice.
void TFormSelecionarDataVaraJuiz::chkJuizClick() {
    intJuizId->setEnabled(!chkJuiz->isChecked());
    if (chkJuiz->isChecked()) intJuizId->SetLookupValue({});
}

// The list is enabled before it is given the focus, since a disabled widget does not accept it.
void TFormSelecionarDataVaraJuiz::chkStatusClick() {
    intProcessoStatusId->setEnabled(!chkStatus->isChecked());
    if (chkStatus->isChecked())
        intProcessoStatusId->SetLookupValue({});
    else
        intProcessoStatusId->setFocus();
}

// Uses isHidden, which tells whether the box itself was hidden, and not isVisible, which is also
// false whenever the dialog is not on screen. The answer is therefore the same before showing and
// after closing, when a launcher may call Filtro.
bool TFormSelecionarDataVaraJuiz::PeriodoExigido() const {
    return bolFiltraPeriodo->isHidden() || bolFiltraPeriodo->isChecked();
}

// Keeps the first refusal found, in the order period, status, court, judge. A refusal leaves the
// dialog open with Cancelado true; resetting it at the start lets a corrected second attempt count
// as accepted.
void TFormSelecionarDataVaraJuiz::btnImprimirClick() {
    Cancelado = false;
    QString recusa;
    if (PeriodoExigido()) {
        if (!DataPreenchida(DataInicial) || !DataPreenchida(DataFinal))
            recusa = QStringLiteral("Informe o Período.");
        else if (DataFinal->Date() < DataInicial->Date())
            recusa = QStringLiteral("A data inicial NÃO pode ser maior que a data final.");
    }
    // This and the next two checks apply only to a section that is shown and whose "all" box is
    // unchecked, the same conditions under which Filtro reads an id.
    if (recusa.isEmpty() && !grbStatusProcesso->isHidden() && !chkStatus->isChecked() &&
        !IdEscolhido(intProcessoStatusId))
        recusa = QStringLiteral("Informe o Status do Processo.");
    if (recusa.isEmpty() && !grbVara->isHidden() && !chkVara->isChecked() &&
        !IdEscolhido(intVaraId))
        recusa = QStringLiteral("Informe a Vara.");
    if (recusa.isEmpty() && !grbJuiz->isHidden() && ExigirJuiz && !chkJuiz->isChecked() &&
        !IdEscolhido(intJuizId))
        recusa = QStringLiteral("Informe um Juiz.");
    if (!recusa.isEmpty()) {
        ShowMessage(recusa);
        ShowMessage(QStringLiteral("Os campos precisam ser preenchidos."));
        Cancelado = true;
        return;
    }
    // FecharCancela is cleared first because close() runs the closing code before it returns. When
    // FecharAoImprimir is false the dialog stays open, and Cancelado being false is what marks the
    // choices as accepted.
    if (FecharAoImprimir) {
        FecharCancela = false;
        close();
    }
}

void TFormSelecionarDataVaraJuiz::btnCancelarClick() {
    // Set before the base handler runs, so the flag already holds if that handler closes the
    // dialog.
    Cancelado = true;
    TFormSelecionarData::btnCancelarClick();
}

// Checks nothing itself and relies on btnImprimirClick having accepted the choices. Parts left out
// keep the struct's defaults: no dates, no ids and an empty nomeJuiz, while a missing court still
// gets its caption.
FiltroPeriodoVaraJuiz TFormSelecionarDataVaraJuiz::Filtro() const {
    FiltroPeriodoVaraJuiz filtro;
    if (PeriodoExigido()) {
        filtro.inicio = DataInicial->Date().date();
        filtro.fim = DataFinal->Date().date();
    }
    // A hidden court section counts as all courts, even if chkVara was unchecked by FormShow.
    if (grbVara->isHidden() || chkVara->isChecked()) {
        filtro.nomeVara = QStringLiteral("TODAS AS VARAS");
    } else {
        filtro.vara = IdEscolhido(intVaraId);
        filtro.nomeVara = intVaraId->DisplayValue();
    }
    if (!grbJuiz->isHidden() && !chkJuiz->isChecked()) {
        filtro.juiz = IdEscolhido(intJuizId);
        filtro.nomeJuiz = intJuizId->DisplayValue();
    }
    if (!grbStatusProcesso->isHidden() && !chkStatus->isChecked())
        filtro.status = IdEscolhido(intProcessoStatusId);
    filtro.tipoCompetencia = cbTipoCompetencia->currentText();
    filtro.conclusos = rbConclusos->isChecked();
    // Reads as 0 for rbRecebidos, 2 for rbTodos and 1 in the remaining case, rbNaoRecebidos.
    filtro.recebimento = rbRecebidos->isChecked() ? 0 : rbTodos->isChecked() ? 2 : 1;
    return filtro;
}
