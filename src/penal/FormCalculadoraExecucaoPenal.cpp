/*
 * Builds a calculator form of four independent groups and runs their sums on demand. The
 * constructor has each group built before laying them out, and the Calcular buttons read their
 * inputs through LerPena and LerData, pass the numbers to the sentence rules and write the answer
 * into read-only fields. The sentence group and the date group share one chosen operation,
 * operacao_, so their "+" and "-" buttons only record a choice and the last one pressed in either
 * group wins. The date difference and the fraction don't look at it. Input that can't be read
 * stops a calculation with a message and the focus on the field concerned.
 */
#include "penal/FormCalculadoraExecucaoPenal.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/ControlesDados.h"
#include "platform/Mensagens.h"

namespace {

const QString kAviso = QStringLiteral("Aviso");
const QString kInformeDataMaior = QStringLiteral("Informe a data maior !");
const QString kInformeDataMenor = QStringLiteral("Informe a data menor !");
const QString kDataMaiorPrimeiro =
    QStringLiteral("Informe primeiro a Data Maior e depois a Data Menor !");
const QString kInformeDataPena = QStringLiteral("Informe a data da pena !");

// Notices for a missing or misordered entry go through here as information with a single Ok
// button; text that can't be read as a count or date goes to MensagemErro instead.
void Avisar(const QString& texto) {
    Mensagens().Mostrar(TipoMensagem::Informacao, texto, Botoes::Ok, kAviso);
}

// A count entry: digits only, as many as a 32-bit count has.
QLineEdit* CampoContagem(QWidget* pai, const QString& nome) {
    auto* campo = new QLineEdit(pai);
    campo->setObjectName(nome);
    // The pattern limits the length, not the value: 9999999999 has ten digits and passes, though a
    // 32-bit count ends at 2147483647. An empty field passes too, so LerPena still has to check
    // the conversion. The validator is a child of the field and is destroyed with it.
    campo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,10}")), campo));
    campo->setAlignment(Qt::AlignRight);
    campo->setMaximumWidth(80);
    return campo;
}

QLineEdit* CampoResultado(QWidget* pai, const QString& nome) {
    auto* campo = new QLineEdit(pai);
    campo->setObjectName(nome);
    campo->setReadOnly(true);
    // Neither Tab nor a click stops here, so keyboard entry goes from input to input; the text
    // changes only from code.
    campo->setFocusPolicy(Qt::NoFocus);
    campo->setAlignment(Qt::AlignRight);
    campo->setMaximumWidth(80);
    return campo;
}

QPushButton* Botao(QWidget* pai, const QString& nome, const QString& texto) {
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(nome);
    // Inside a dialog a push button is auto-default unless told otherwise, and Enter typed in a
    // field could then press it.
    botao->setAutoDefault(false);
    return botao;
}

QLabel* Legenda(QWidget* pai, const QString& texto) {
    return new QLabel(texto, pai);
}

// Writes the three counts as plain digits, zeros included, so a result of 0 years shows "0" and
// can be told from a field that was cleared.
void MostrarPena(const TriploPena& pena, QLineEdit* anos, QLineEdit* meses, QLineEdit* dias) {
    anos->setText(QString::number(pena.Anos));
    meses->setText(QString::number(pena.Meses));
    dias->setText(QString::number(pena.Dias));
}

}  // namespace

TFormCalculadoraExecucaoPenal::TFormCalculadoraExecucaoPenal(QWidget* dono) : TFormModelo(dono) {
    setObjectName(QStringLiteral("FormCalculadoraExecucaoPenal"));
    setWindowTitle(QStringLiteral("Calculadora de Execuções Penais"));
    Titulo->setText(QStringLiteral("Calculadora de Execuções Penais"));
    resize(720, 520);
    // The button is named ToolButton2 but its click runs ToolButton1Click, which empties the
    // fields.
    ToolButton2 =
        NovoBotao(ToolBar2, QStringLiteral("ToolButton2"), QStringLiteral("Novo Cálculo"));
    connect(ToolButton2, &QToolButton::clicked, this, [this] { ToolButton1Click(); });

    auto* grade = new QGridLayout(AreaCliente);
    // These four calls create the group boxes that the grid receives below, so they must come
    // first; until then the group pointers are not set.
    MontarDiferencaDatas();
    MontarOperacoesPenas();
    MontarPorcentagem();
    MontarDatasPenas();
    grade->addWidget(grpDiferencaDatas, 0, 0);
    grade->addWidget(grpOperacoesPenas, 0, 1);
    grade->addWidget(grpPorcentagem, 1, 0);
    grade->addWidget(grpDatasPenas, 1, 1);
    // Row 2 holds no widget and takes the spare height, which keeps the groups at the top when the
    // window grows.
    grade->setRowStretch(2, 1);
}

void TFormCalculadoraExecucaoPenal::MontarDiferencaDatas() {
    grpDiferencaDatas = new QGroupBox(QStringLiteral("Diferença entre  Datas "), AreaCliente);
    grpDiferencaDatas->setObjectName(QStringLiteral("grpDiferencaDatas"));
    auto* g = new QGridLayout(grpDiferencaDatas);
    mskPData = new TwwDBDateTimePicker(grpDiferencaDatas, QStringLiteral("mskPData"));
    mskSData = new TwwDBDateTimePicker(grpDiferencaDatas, QStringLiteral("mskSData"));
    g->addWidget(Legenda(grpDiferencaDatas, QStringLiteral("Data Maior :")), 0, 0);
    // The picker spans columns 1 to 3, the same ones that hold the years, months and days of the
    // result beneath it.
    g->addWidget(mskPData, 0, 1, 1, 3);
    g->addWidget(Legenda(grpDiferencaDatas, QStringLiteral("Data Menor :")), 1, 0);
    g->addWidget(mskSData, 1, 1, 1, 3);
    mskAnoDt = CampoResultado(grpDiferencaDatas, QStringLiteral("mskAnoDt"));
    mskMesDt = CampoResultado(grpDiferencaDatas, QStringLiteral("mskMesDt"));
    mskDiaDt = CampoResultado(grpDiferencaDatas, QStringLiteral("mskDiaDt"));
    g->addWidget(Legenda(grpDiferencaDatas, QStringLiteral("Anos")), 2, 1);
    g->addWidget(Legenda(grpDiferencaDatas, QStringLiteral("Meses")), 2, 2);
    g->addWidget(Legenda(grpDiferencaDatas, QStringLiteral("Dias")), 2, 3);
    g->addWidget(mskAnoDt, 3, 1);
    g->addWidget(mskMesDt, 3, 2);
    g->addWidget(mskDiaDt, 3, 3);
    BitBtn3 = Botao(grpDiferencaDatas, QStringLiteral("BitBtn3"), QStringLiteral("Calcular"));
    g->addWidget(BitBtn3, 4, 3);
    // Passing this as the context ends the connection when the form is destroyed, so the lambda
    // can't run on a form that is gone.
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
}

void TFormCalculadoraExecucaoPenal::MontarOperacoesPenas() {
    grpOperacoesPenas =
        new QGroupBox(QStringLiteral("Operações entre Penas (Ano, Mês, Dia)"), AreaCliente);
    grpOperacoesPenas->setObjectName(QStringLiteral("grpOperacoesPenas"));
    auto* g = new QGridLayout(grpOperacoesPenas);
    QWidget* p = grpOperacoesPenas;
    mskAnoPena = CampoContagem(p, QStringLiteral("mskAnoPena"));
    mskMesPena = CampoContagem(p, QStringLiteral("mskMesPena"));
    mskDiaPena = CampoContagem(p, QStringLiteral("mskDiaPena"));
    mskAnoSPena = CampoContagem(p, QStringLiteral("mskAnoSPena"));
    mskMesSPena = CampoContagem(p, QStringLiteral("mskMesSPena"));
    mskDiaSPena = CampoContagem(p, QStringLiteral("mskDiaSPena"));
    mskAnoR = CampoResultado(p, QStringLiteral("mskAnoR"));
    mskMesR = CampoResultado(p, QStringLiteral("mskMesR"));
    mskDiaR = CampoResultado(p, QStringLiteral("mskDiaR"));
    g->addWidget(Legenda(p, QStringLiteral("Primeira Pena :")), 0, 0);
    g->addWidget(mskAnoPena, 0, 1);
    g->addWidget(mskMesPena, 0, 2);
    g->addWidget(mskDiaPena, 0, 3);
    g->addWidget(Legenda(p, QStringLiteral("Segunda Pena:")), 1, 0);
    g->addWidget(mskAnoSPena, 1, 1);
    g->addWidget(mskMesSPena, 1, 2);
    g->addWidget(mskDiaSPena, 1, 3);
    g->addWidget(Legenda(p, QStringLiteral("Pena Resultado:")), 2, 0);
    g->addWidget(mskAnoR, 2, 1);
    g->addWidget(mskMesR, 2, 2);
    g->addWidget(mskDiaR, 2, 3);
    // These two only choose the operation; the numbers are read and the result written when
    // BitBtn6 is pressed.
    btSoma = Botao(p, QStringLiteral("btSoma"), QStringLiteral("+"));
    BitBtn5 = Botao(p, QStringLiteral("BitBtn5"), QStringLiteral("-"));
    BitBtn6 = Botao(p, QStringLiteral("BitBtn6"), QStringLiteral("Calcular"));
    g->addWidget(btSoma, 3, 1);
    g->addWidget(BitBtn5, 3, 2);
    g->addWidget(BitBtn6, 3, 3);
    connect(btSoma, &QPushButton::clicked, this, [this] { btSomaClick(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
}

void TFormCalculadoraExecucaoPenal::MontarPorcentagem() {
    grpPorcentagem =
        new QGroupBox(QStringLiteral("Porcentagem da Pena (Ano, Mês, Dia)"), AreaCliente);
    grpPorcentagem->setObjectName(QStringLiteral("grpPorcentagem"));
    auto* g = new QGridLayout(grpPorcentagem);
    QWidget* p = grpPorcentagem;
    MaskEdit1 = CampoContagem(p, QStringLiteral("MaskEdit1"));
    MaskEdit2 = CampoContagem(p, QStringLiteral("MaskEdit2"));
    MaskEdit3 = CampoContagem(p, QStringLiteral("MaskEdit3"));
    MaskEdit7 = CampoResultado(p, QStringLiteral("MaskEdit7"));
    MaskEdit8 = CampoResultado(p, QStringLiteral("MaskEdit8"));
    MaskEdit9 = CampoResultado(p, QStringLiteral("MaskEdit9"));
    rdgPercentual1 = new TwwRadioGroup(p, QStringLiteral("rdgPercentual1"));
    // The order of the items is tied to kFracoes in BitBtn1Click, which is indexed by the chosen
    // position: "1/6" is item 2 and must match the third entry there. Add or move a fraction in
    // both places.
    rdgPercentual1->SetItems({QStringLiteral("1/2"), QStringLiteral("1/3"), QStringLiteral("1/6"),
                              QStringLiteral("2/3")});
    rdgPercentual1->SetEmLinha(true);
    // Starts with no fraction chosen; BitBtn1Click shows no result while the index is negative.
    rdgPercentual1->SetItemIndex(-1);
    g->addWidget(Legenda(p, QStringLiteral("Pena:")), 0, 0);
    g->addWidget(MaskEdit1, 0, 1);
    g->addWidget(MaskEdit2, 0, 2);
    g->addWidget(MaskEdit3, 0, 3);
    g->addWidget(rdgPercentual1, 1, 0, 1, 4);
    g->addWidget(Legenda(p, QStringLiteral("Pena Resultado:")), 2, 0);
    g->addWidget(MaskEdit7, 2, 1);
    g->addWidget(MaskEdit8, 2, 2);
    g->addWidget(MaskEdit9, 2, 3);
    BitBtn1 = Botao(p, QStringLiteral("BitBtn1"), QStringLiteral("Calcular"));
    g->addWidget(BitBtn1, 3, 3);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TFormCalculadoraExecucaoPenal::MontarDatasPenas() {
    grpDatasPenas = new QGroupBox(QStringLiteral("Operações entre Datas e  Penas (Ano, Mês, Dia)"),
                                  AreaCliente);
    grpDatasPenas->setObjectName(QStringLiteral("grpDatasPenas"));
    auto* g = new QGridLayout(grpDatasPenas);
    QWidget* p = grpDatasPenas;
    mskData = new TwwDBDateTimePicker(p, QStringLiteral("mskData"));
    mskPenaA = CampoContagem(p, QStringLiteral("mskPenaA"));
    mskPenaM = CampoContagem(p, QStringLiteral("mskPenaM"));
    mskDiaP = CampoContagem(p, QStringLiteral("mskDiaP"));
    mskDtResultado = new TwwDBDateTimePicker(p, QStringLiteral("mskDtResultado"));
    // The user can't type in the result; BitBtn7Click fills it through SetDate.
    mskDtResultado->setReadOnly(true);
    g->addWidget(Legenda(p, QStringLiteral("Data:")), 0, 0);
    g->addWidget(mskData, 0, 1, 1, 3);
    g->addWidget(Legenda(p, QStringLiteral("Pena:")), 1, 0);
    g->addWidget(mskPenaA, 1, 1);
    g->addWidget(mskPenaM, 1, 2);
    g->addWidget(mskDiaP, 1, 3);
    g->addWidget(Legenda(p, QStringLiteral("Data Resultado:")), 2, 0);
    g->addWidget(mskDtResultado, 2, 1, 1, 3);
    btMais = Botao(p, QStringLiteral("btMais"), QStringLiteral("+"));
    btMenos = Botao(p, QStringLiteral("btMenos"), QStringLiteral("-"));
    BitBtn7 = Botao(p, QStringLiteral("BitBtn7"), QStringLiteral("Calcular"));
    g->addWidget(btMais, 3, 1);
    g->addWidget(btMenos, 3, 2);
    g->addWidget(BitBtn7, 3, 3);
    connect(btMais, &QPushButton::clicked, this, [this] { btMaisClick(); });
    connect(btMenos, &QPushButton::clicked, this, [this] { btMenosClick(); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
}

// Reads years, then months, then days, and stops at the first text that is no count, so the user
// gets one message and the focus lands on that field. Callers return at once on an empty result,
// since the message has already been shown.
std::optional<TriploPena> TFormCalculadoraExecucaoPenal::LerPena(QLineEdit* anos, QLineEdit* meses,
                                                                 QLineEdit* dias) {
    TriploPena pena;
    // Pairs each field with the member it fills, so the loop can write straight into pena; pena
    // must outlive these pointers, as it does here.
    const std::pair<QLineEdit*, qint64*> campos[] = {
        {anos, &pena.Anos}, {meses, &pena.Meses}, {dias, &pena.Dias}};
    for (const auto& [campo, valor] : campos) {
        const std::optional<qint64> contagem = ContagemDigitada(campo->text());
        if (!contagem) {
            MensagemErro(QStringLiteral("'%1' não é um valor inteiro válido.").arg(campo->text()));
            campo->setFocus();
            return std::nullopt;
        }
        *valor = *contagem;
    }
    return pena;
}

// Works on the picker's text, so what was typed is what gets checked and quoted in the message.
// Callers test for an empty picker beforehand to give their own notice for it.
std::optional<QDate> TFormCalculadoraExecucaoPenal::LerData(TwwDBDateTimePicker* campo) {
    const std::optional<QDate> data = DataDaCalculadora(campo->text());
    if (!data) {
        MensagemErro(QStringLiteral("'%1' não é uma data válida.").arg(campo->text()));
        campo->setFocus();
    }
    return data;
}

// Both pickers are tested for emptiness before either text is parsed, and each failure returns, so
// one click gives at most one message. With both empty, only the later date is asked for.
void TFormCalculadoraExecucaoPenal::BitBtn3Click() {
    if (mskPData->text().trimmed().isEmpty()) {
        Avisar(kInformeDataMaior);
        mskPData->setFocus();
        return;
    }
    if (mskSData->text().trimmed().isEmpty()) {
        Avisar(kInformeDataMenor);
        mskSData->setFocus();
        return;
    }
    const std::optional<QDate> maior = LerData(mskPData);
    if (!maior) return;
    const std::optional<QDate> menor = LerData(mskSData);
    if (!menor) return;
    // Equal dates pass and go on to the calculation; only a later date in the second picker is
    // refused.
    if (*maior < *menor) {
        Avisar(kDataMaiorPrimeiro);
        mskPData->setFocus();
        return;
    }
    // The arguments go in pairs, larger date first: 15/03/2020 and 10/01/2018 are passed as 2020,
    // 2018, 3, 1, 15, 10. The result is used below without a test, so the order check above must
    // stay ahead of this call.
    const std::optional<TriploPena> r =
        DifPenas(maior->year(), menor->year(), maior->month(), menor->month(), maior->day(),
                 menor->day(), TipoOperacaoPena::DataMenosData);
    MostrarPena(*r, mskAnoDt, mskMesDt, mskDiaDt);
}

// Clears the old sentence result so that it isn't read as the answer to the newly chosen
// operation. It also unselects the fraction, after which BitBtn1Click shows nothing until one is
// picked again.
void TFormCalculadoraExecucaoPenal::EscolherOperacaoDePenas(Operacao operacao) {
    operacao_ = operacao;
    mskAnoR->clear();
    mskMesR->clear();
    mskDiaR->clear();
    rdgPercentual1->SetItemIndex(-1);
}

void TFormCalculadoraExecucaoPenal::btSomaClick() {
    EscolherOperacaoDePenas(Operacao::SomaPenas);
}

void TFormCalculadoraExecucaoPenal::BitBtn5Click() {
    EscolherOperacaoDePenas(Operacao::DiferencaPenas);
}

// Both sentences are read and checked before the operation is looked at, so a bad count is
// reported even when no sentence operation is chosen. With none chosen, or with a date operation
// in force, the result fields stay as they are.
void TFormCalculadoraExecucaoPenal::BitBtn6Click() {
    const std::optional<TriploPena> a = LerPena(mskAnoPena, mskMesPena, mskDiaPena);
    if (!a) return;
    const std::optional<TriploPena> b = LerPena(mskAnoSPena, mskMesSPena, mskDiaSPena);
    if (!b) return;
    if (operacao_ == Operacao::SomaPenas) {
        // Counts are passed in pairs by unit, not sentence by sentence: 5 years 2 months 10 days
        // and 3 years 1 month 4 days go in as 5, 3, 2, 1, 10, 4. All are integers, so the compiler
        // won't catch a swap.
        MostrarPena(SomaPenas(a->Anos, b->Anos, a->Meses, b->Meses, a->Dias, b->Dias,
                              TipoOperacaoPena::PenaEPena),
                    mskAnoR, mskMesR, mskDiaR);
    } else if (operacao_ == Operacao::DiferencaPenas) {
        // The first sentence is the one subtracted from, so the order of a and b matters here,
        // unlike in the sum. An empty result means no difference can be shown: the user is told
        // and sent back to the first sentence.
        const std::optional<TriploPena> r = DifPenas(a->Anos, b->Anos, a->Meses, b->Meses, a->Dias,
                                                     b->Dias, TipoOperacaoPena::PenaEPena);
        if (!r) {
            Avisar(kPenaMaiorPrimeiro);
            mskAnoPena->setFocus();
            return;
        }
        MostrarPena(*r, mskAnoR, mskMesR, mskDiaR);
    }
}

void TFormCalculadoraExecucaoPenal::BitBtn1Click() {
    const std::optional<TriploPena> pena = LerPena(MaskEdit1, MaskEdit2, MaskEdit3);
    if (!pena) return;
    const int indice = rdgPercentual1->ItemIndex();
    // No fraction is chosen, and -1 must not reach the array index below.
    if (indice < 0) return;
    // Same order as the items of rdgPercentual1: index 0 is "1/2", 1 is "1/3", 2 is "1/6" and 3 is
    // "2/3".
    static constexpr FracaoPena kFracoes[] = {FracaoPena::Metade, FracaoPena::Terco,
                                              FracaoPena::Sexto, FracaoPena::DoisTercos};
    MostrarPena(FracaoDaPena(*pena, kFracoes[indice]), MaskEdit7, MaskEdit8, MaskEdit9);
}

// Replaces whatever operation was chosen, including one of the sentence group; BitBtn6Click then
// has no case to run until btSoma or BitBtn5 is pressed again.
void TFormCalculadoraExecucaoPenal::btMaisClick() {
    operacao_ = Operacao::DataMaisPena;
}

void TFormCalculadoraExecucaoPenal::btMenosClick() {
    operacao_ = Operacao::DataMenosPena;
}

// Checks for an empty date, then an unreadable one, then the three counts, and only then applies
// the operation. The first failure ends the click and leaves the earlier result on screen.
void TFormCalculadoraExecucaoPenal::BitBtn7Click() {
    if (mskData->text().trimmed().isEmpty()) {
        Avisar(kInformeDataPena);
        mskData->setFocus();
        return;
    }
    const std::optional<QDate> data = LerData(mskData);
    if (!data) return;
    const std::optional<TriploPena> pena = LerPena(mskPenaA, mskPenaM, mskDiaP);
    if (!pena) return;
    std::optional<TriploPena> r;
    if (operacao_ == Operacao::DataMaisPena) {
        // The date travels as a year, month and day triple beside the sentence: 10/05/2020 plus 1
        // year 2 months 3 days is passed as 2020, 1, 5, 2, 10, 3. DataEPena marks the mix of a
        // date and a sentence, where BitBtn6Click passes PenaEPena.
        r = SomaPenas(data->year(), pena->Anos, data->month(), pena->Meses, data->day(), pena->Dias,
                      TipoOperacaoPena::DataEPena);
    } else if (operacao_ == Operacao::DataMenosPena) {
        r = DifPenas(data->year(), pena->Anos, data->month(), pena->Meses, data->day(), pena->Dias,
                     TipoOperacaoPena::DataEPena);
    } else {
        // With no date operation chosen, the typed date is shown unchanged as the result, though
        // the sentence must still have been readable to get here.
        mskDtResultado->SetDate(QDateTime(*data, QTime(0, 0)));
        return;
    }
    // The rules return three counts, which need not form a calendar date, so they are converted
    // and tested before the picker is filled.
    const std::optional<QDate> resultado = DataDoResultado(*r);
    if (!resultado) {
        // A sentence taking the date back before the year 1: no date to show.
        MensagemErro(QStringLiteral("A data resultante (%1/%2/%3) não é uma data válida.")
                         .arg(r->Dias)
                         .arg(r->Meses)
                         .arg(r->Anos));
        return;
    }
    // SetDate takes a date with a time; midnight stands in because only the day matters here.
    mskDtResultado->SetDate(QDateTime(*resultado, QTime(0, 0)));
}

void TFormCalculadoraExecucaoPenal::ToolButton1Click() {
    // The casts give every element the type QLineEdit*, without which the list has no single type
    // to deduce. A field added to the form has to be added here to be emptied. The chosen
    // operation and fraction are not text fields and are not touched.
    for (QLineEdit* campo : {static_cast<QLineEdit*>(mskPData),
                             static_cast<QLineEdit*>(mskSData),
                             mskAnoDt,
                             mskMesDt,
                             mskDiaDt,
                             mskAnoPena,
                             mskMesPena,
                             mskDiaPena,
                             mskAnoSPena,
                             mskMesSPena,
                             mskDiaSPena,
                             mskAnoR,
                             mskMesR,
                             mskDiaR,
                             MaskEdit1,
                             MaskEdit2,
                             MaskEdit3,
                             MaskEdit7,
                             MaskEdit8,
                             MaskEdit9,
                             static_cast<QLineEdit*>(mskData),
                             mskPenaA,
                             mskPenaM,
                             mskDiaP,
                             static_cast<QLineEdit*>(mskDtResultado)})
        campo->clear();
}
