/*
 * Looks up the costs account of a payment slip, shows its items and total, and gathers the slip's
 * fields for the alteration. A typed number goes through ConsultarBoletoDigitado and a recorded
 * one through AbrirContaGravada; both place their rows in SqlCustas before calling MostrarConta,
 * which reads them from there. The typed path drops the rows once shown, while the recorded path
 * keeps them, and their presence stops a second load until Limpar. The slip type governs the input
 * mask and the digit count used when the number is sent.
 */
#include "intake/PaginaAlteracaoCustas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

#include "costs/Boletos.h"
#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/Sessao.h"
#include "intake/AbaPeticao.h"
#include "intake/AbaPeticaoCustas.h"
#include "intake/AlterarPeticaoInicial.h"
#include "intake/AlterarPeticaoRegras.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

// A slip of the district already tied to another case.
const QString kSqlBoletoOutroProcesso = QStringLiteral(
    "select 1 from tblProcesso p"
    "  join tblBoleto b on b.intBoletoId = p.intBoletoId"
    "   and b.intMunicipioComarcaId = p.intMunicipioComarcaId"
    " where b.intNumeroBoleto = :intNumeroBoleto and p.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and p.intProcessoId <> :intProcessoId");

// The costs account of a slip of the district, one row per item: what the slip pays for.
const QString kSqlCustas = QStringLiteral(
    "select c.intCustasId, c.monAcao,"
    "       sum(d.monCustasDiscriminacao) over (partition by c.intCustasId) as monTotalCustas,"
    "       d.monCustasDiscriminacao, t.strTipoCustas, c.intBoletoId, c.intTipoAcaoId,"
    "       ta.strTipoAcao, 0 as erro, c.intNaturezaId, n.strNatureza, ta.intProcedimentoId,"
    "       pr.strProcedimento, b.dtaPagamento as dtapagamento"
    "  from tblCustas c"
    "  join tblBoleto b on b.intBoletoId = c.intBoletoId"
    "                  and b.intMunicipioComarcaId = c.intMunicipioComarcaId"
    "  join tblCustasDiscriminacao d on d.intCustasId = c.intCustasId"
    "                               and d.intMunicipioComarcaId = c.intMunicipioComarcaId"
    "  left join tblTipoCustas t on t.intTipoCustasId = d.intTipoCustasId"
    "  left join tblTipoAcao ta on ta.intTipoAcaoId = c.intTipoAcaoId"
    "  left join tblNatureza n on n.intNaturezaId = c.intNaturezaId"
    "  left join tblProcedimento pr on pr.intProcedimentoId = ta.intProcedimentoId"
    " where c.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and b.intNumeroBoleto = :intNumeroBoleto"
    " order by t.strTipoCustas, d.intCustasDiscriminacaoId");

// A plain test for empty text would fail on the masked field, whose text keeps the mask's hyphen:
// an untouched field reads "-", which has no digit and so counts as blank, while "12-" does not.
bool SemDigitos(const QString& texto) {
    return texto.count(QRegularExpression(QStringLiteral("\\d"))) == 0;
}

}  // namespace

TPaginaAlteracaoCustas::TPaginaAlteracaoCustas(QWidget* aba) : QObject(aba) {
    auto* grade = new QGridLayout(aba);
    rdgTipoBoleto =
        new TwwRadioGroup(aba, QStringLiteral("rdgTipoBoleto"), QStringLiteral("Tipo de Boleto"));
    rdgTipoBoleto->Tag = 1;
    // The positions matter: index 1 means 17 digits in rdgTipoBoletoClick and DigitosBoleto, and
    // EscolherTipoDoBoleto sets the same indexes.
    rdgTipoBoleto->SetItems({QStringLiteral("11 Números"), QStringLiteral("17 Números")});
    rdgTipoBoleto->SetEmLinha(true);
    chkInternet = new TCheckBox(aba, QStringLiteral("chkInternet"), QStringLiteral("Internet"));
    chkInternet->Tag = 1;
    intNumeroBoleto = new TwwDBEdit(aba, QStringLiteral("intNumeroBoleto"));
    intNumeroBoleto->Tag = 1;
    monValorBoleto = new TwwDBEdit(aba, QStringLiteral("monValorBoleto"));
    monValorBoleto->setFixedWidth(120);
    // Starts disabled to match the unchecked box, because the toggled signal connected below fires
    // only when the state changes.
    monValorBoleto->setEnabled(false);
    dtaPagamento = new TwwDBDateTimePicker(aba, QStringLiteral("dtaPagamento"));
    grade->addWidget(rdgTipoBoleto, 0, 0, 1, 2);
    grade->addWidget(chkInternet, 0, 2);
    LinhaRotulada(grade, 1, 0, Rotulo(aba, {}, QStringLiteral("Número Boleto:")), intNumeroBoleto);
    LinhaRotulada(grade, 2, 0, Rotulo(aba, {}, QStringLiteral("Valor do Boleto (R$):")),
                  monValorBoleto);
    LinhaRotulada(grade, 3, 0, Rotulo(aba, {}, QStringLiteral("Data Pagamento:")), dtaPagamento);
    grade->addWidget(Rotulo(aba, {}, QStringLiteral("(ex: 01/01/1900)")), 3, 2);

    gbInformacoesCustas = new QGroupBox(QStringLiteral("Informações das Custas "), aba);
    gbInformacoesCustas->setObjectName(QStringLiteral("gbInformacoesCustas"));
    auto* resumo = new QVBoxLayout(gbInformacoesCustas);
    lblValorAcaoCustas = Rotulo(gbInformacoesCustas, QStringLiteral("lblValorAcaoCustas"),
                                QStringLiteral("Valor da Ação:"));
    lblNaturezaCustas = Rotulo(gbInformacoesCustas, QStringLiteral("lblNaturezaCustas"),
                               QStringLiteral("Natureza: "));
    lblTipoAcaoCustas = Rotulo(gbInformacoesCustas, QStringLiteral("lblTipoAcaoCustas"),
                               QStringLiteral("Tipo Ação: "));
    lblProcedimentoCustas = Rotulo(gbInformacoesCustas, QStringLiteral("lblProcedimentoCustas"),
                                   QStringLiteral("Procedimento: "));
    grdCustas = new QTableWidget(0, 2, gbInformacoesCustas);
    grdCustas->setObjectName(QStringLiteral("grdCustas"));
    grdCustas->setHorizontalHeaderLabels(
        {QStringLiteral("Tipo Custas"), QStringLiteral("Valor Tipo Custas")});
    grdCustas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCustas->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdCustas->verticalHeader()->hide();
    lblTotalCustas = Rotulo(gbInformacoesCustas, QStringLiteral("lblTotalCustas"),
                            QStringLiteral("Total: R$0,00"));
    for (QWidget* w : std::initializer_list<QWidget*>{lblValorAcaoCustas, lblNaturezaCustas,
                                                      lblTipoAcaoCustas, lblProcedimentoCustas})
        resumo->addWidget(w);
    grdCustas->setMaximumHeight(220);
    resumo->addWidget(grdCustas);
    resumo->addWidget(lblTotalCustas, 0, Qt::AlignRight);
    resumo->addStretch();
    grade->addWidget(gbInformacoesCustas, 0, 4, 5, 1);
    // Row 4 holds no field and takes the spare height, so the entry rows stay together at the top
    // beside the account box, which spans all five rows.
    grade->setRowStretch(4, 1);
    grade->setColumnStretch(4, 1);
    rdgTipoBoleto->SetItemIndex(0);
    // Called directly so that the mask and width are in place before any number is set.
    rdgTipoBoletoClick();
    // The value is open to typing only for an internet slip; for the others MostrarConta fills it
    // from the account.
    connect(chkInternet, &QCheckBox::toggled, this,
            [this](bool marcado) { monValorBoleto->setEnabled(marcado); });
}

// Defined here, where DataSetMemoria is a complete type, as destroying the pointer in SqlCustas
// requires.
TPaginaAlteracaoCustas::~TPaginaAlteracaoCustas() = default;

// Anything but index 1 counts as the short slip, including no choice at all. Each 9 in the mask
// stands for a digit, so the short mask takes 11 digits, a hyphen and one more.
void TPaginaAlteracaoCustas::rdgTipoBoletoClick() {
    const bool onze = rdgTipoBoleto->ItemIndex() != 1;
    intNumeroBoleto->setFixedWidth(onze ? 120 : 150);
    intNumeroBoleto->setInputMask(onze ? QStringLiteral("99999999999-9;_")
                                       : QStringLiteral("99999999999999999-9;_"));
}

// The digit after the hyphen isn't counted: the short mask holds 12 digits and the answer is 11.
// NumeroBoletoEnviado receives this length with the text.
int TPaginaAlteracaoCustas::DigitosBoleto() const {
    return rdgTipoBoleto->ItemIndex() == 1 ? 17 : 11;
}

// Judges by length alone: an empty number or one of 11 characters selects the short slip, any
// other length the long one. It has to run before a long number is put in the field, because the
// short mask has no room for 17 digits.
void TPaginaAlteracaoCustas::EscolherTipoDoBoleto(const QString& boleto) {
    rdgTipoBoleto->SetItemIndex(!boleto.isEmpty() && boleto.size() != 11 ? 1 : 0);
    rdgTipoBoletoClick();
}

void TPaginaAlteracaoCustas::MostrarBoletoGravado(const QString& boleto, bool internet,
                                                  std::optional<double> valor) {
    intNumeroBoleto->setText(boleto);
    chkInternet->setChecked(internet);
    // A case without a slip value shows an empty field, not a zero amount.
    monValorBoleto->setText(valor ? TextoDeValorNaPeticao(*valor) : QString());
}

// Dropping SqlCustas does more than clear the screen: AbrirContaGravada loads nothing while an
// account is held.
void TPaginaAlteracaoCustas::Limpar() {
    SqlCustas.reset();
    grdCustas->setRowCount(0);
    lblTotalCustas->setText(QStringLiteral("Total: R$0,00"));
}

// Consults the slip, shows its account when there is one, then checks whether another case of the
// district uses it. The result's code is kept in a local variable because the rows are gone by the
// time the messages are chosen.
void TPaginaAlteracaoCustas::ConsultarBoletoDigitado(int processoId, const QString& valorAcao) {
    const QString numero = intNumeroBoleto->text().trimmed();
    if (SemDigitos(numero)) return;
    TSessao& sessao = Sessao();
    const QString comarca = QString::number(sessao.ComarcaId);
    const bool internet = chkInternet->isChecked();
    std::unique_ptr<DataSetMemoria> resultado =
        internet ? ConsultarBoletoProcesso(sessao.Conexao, numero, comarca)
                 : ConsultarBoleto(sessao.Conexao, numero, comarca);
    // Only a slip that is not from the internet, with at least one row and an intProcessoId
    // column, is treated as carrying an account.
    const bool comItens = resultado->RecordCount() > 0 && !internet &&
                          resultado->FindField(u"intProcessoId").has_value();
    // An empty result has no row to read the code from and counts as 0, which raises no error
    // message below.
    int codigo = resultado->RecordCount() ? resultado->FieldByName(u"erro").AsInteger() : 0;
    // The initial costs of this very case in phase 1: the slip is already its own.
    if (codigo == -7 && comItens &&
        resultado->FieldByName(u"intProcessoId").AsInteger() == processoId &&
        resultado->FieldByName(u"intFaseCustasId").AsString() == QLatin1String("1"))
        codigo = 0;
    // MostrarConta reads the member, not the local pointer, so the rows move there first; from
    // this line on, resultado is empty.
    SqlCustas = std::move(resultado);
    if (codigo >= 0 && comItens) MostrarConta(valorAcao);
    // Asked whatever the first consultation answered. The case being altered is left out, so its
    // own slip doesn't count against it.
    Query outro(sessao.Conexao, kSqlBoletoOutroProcesso);
    outro.ParamByName("intNumeroBoleto") = NumeroBoletoEnviado(numero, DigitosBoleto());
    outro.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    outro.ParamByName("intProcessoId") = processoId;
    outro.Open();
    // Released before either message, so both ways out leave no account held; what was shown stays
    // on the screen.
    SqlCustas.reset();
    // Takes precedence over the code: a slip of another case that also came back with a negative
    // code gives only this message, and the focus returns to the number.
    if (outro.RecordCount() > 0) {
        ShowMessage(
            QStringLiteral("O número de boleto informado já está cadastrado para outro processo."));
        intNumeroBoleto->setFocus();
        return;
    }
    if (codigo < 0) {
        const QString texto = TAbaPeticaoCustas::TextoCodigoBoleto(codigo, internet);
        ShowMessage(QStringLiteral("Erro N.: ") + QString::number(codigo) + QLatin1Char('\n') +
                    texto);
    }
}

// Adds the items by walking SqlCustas, so items of 100.00, 50.50 and 25.00 give 175.50. It ends on
// the first row again, because MostrarConta then reads the account's common fields from the
// current row. Without rows loaded or without the item column the sum is 0.
double TPaginaAlteracaoCustas::SomarCustas() {
    double total = 0.0;
    if (!SqlCustas || !SqlCustas->FindField(u"monCustasDiscriminacao")) return total;
    for (SqlCustas->First(); !SqlCustas->Eof(); SqlCustas->Next())
        total += SqlCustas->FieldByName(u"monCustasDiscriminacao").AsFloat();
    SqlCustas->First();
    return total;
}

void TPaginaAlteracaoCustas::MostrarConta(const QString& valorAcao) {
    // An account that is absent, empty, without item values or marked with a negative erro changes
    // nothing on the screen.
    if (!SqlCustas || SqlCustas->RecordCount() == 0 ||
        !SqlCustas->FindField(u"monCustasDiscriminacao") ||
        SqlCustas->FieldByName(u"erro").AsInteger() < 0)
        return;
    grdCustas->setRowCount(0);
    for (SqlCustas->First(); !SqlCustas->Eof(); SqlCustas->Next()) {
        const int linha = grdCustas->rowCount();
        grdCustas->insertRow(linha);
        grdCustas->setItem(
            linha, 0, new QTableWidgetItem(SqlCustas->FieldByName(u"strTipoCustas").AsString()));
        grdCustas->setItem(linha, 1,
                           new QTableWidgetItem(TextoDeValorNaPeticao(
                               SqlCustas->FieldByName(u"monCustasDiscriminacao").AsFloat())));
    }
    const double total = SomarCustas();
    lblTotalCustas->setText(QStringLiteral("Total: R$") + TextoDeValorNaPeticao(total));
    // For columns that not every source of SqlCustas need bring: an absent one gives empty text
    // after its label.
    const auto texto = [this](const char16_t* nome) {
        const auto campo = SqlCustas->FindField(nome);
        return campo ? campo->AsString() : QString();
    };
    // An internet slip keeps the value in its field. Otherwise the account's total is used, which
    // kSqlCustas repeats on each item row, so the first row is enough.
    if (!chkInternet->isChecked())
        monValorBoleto->setText(
            TextoDeValorNaPeticao(SqlCustas->FieldByName(u"monTotalCustas").AsFloat()));
    const QString acaoCustas = TextoDeValorNaPeticao(SqlCustas->FieldByName(u"monAcao").AsFloat());
    lblValorAcaoCustas->setText(QStringLiteral("Valor da Ação: R$ ") + acaoCustas);
    lblNaturezaCustas->setText(QStringLiteral("Natureza: ") + texto(u"strNatureza"));
    lblTipoAcaoCustas->setText(QStringLiteral("Tipo Ação: ") + texto(u"strTipoAcao"));
    lblProcedimentoCustas->setText(QStringLiteral("Procedimento: ") + texto(u"strProcedimento"));
    // A null payment date clears the picker, while a result without the column leaves the date as
    // it was.
    if (const auto pago = SqlCustas->FindField(u"dtapagamento"))
        dtaPagamento->SetDate(pago->IsNull() ? QDateTime() : pago->AsDateTime());
    // The petition keeps its own value; the clerk is only told of the difference.
    const std::optional<double> valorPeticao = ValorDigitado(valorAcao);
    // Both amounts pass through the same formatter, so they are compared as equal-looking text and
    // a different way of typing the same value raises no warning. A value that ValorDigitado can't
    // read is compared, and shown, as typed.
    const QString acaoPeticao =
        valorPeticao ? TextoDeValorNaPeticao(*valorPeticao) : valorAcao.trimmed();
    if (acaoCustas != acaoPeticao)
        ShowMessage(QStringLiteral("ATENÇÃO: \nO Valor da Ação informado nas Custas Iniciais é "
                                   "diferente do Valor da Ação informado nesta Petição Inicial."
                                   "\n  Valor da Ação nas Custas = R$ ") +
                    acaoCustas + QStringLiteral("\n  Valor da Ação na Petição = R$ ") +
                    acaoPeticao);
}

// Loads the account of the recorded slip once. It stops if an account is already held, if the
// number field has no digits or if no number was recorded; the query uses the recorded number, not
// the field's text.
void TPaginaAlteracaoCustas::AbrirContaGravada(const QString& gravado, const QString& valorAcao) {
    if (SqlCustas || SemDigitos(intNumeroBoleto->text()) || gravado.isEmpty()) return;
    Query consulta(Sessao().Conexao, kSqlCustas);
    consulta.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    // A 64-bit number is needed: even 11 digits can exceed the 2147483647 that a 32-bit int holds.
    consulta.ParamByName("intNumeroBoleto") = gravado.toLongLong();
    consulta.Open();
    SqlCustas = std::make_unique<DataSetMemoria>(QStringLiteral("SqlCustas"));
    // The rows are copied out of the local query, so the account remains after this method ends.
    // Their erro column is the constant 0 of kSqlCustas, which passes the test in MostrarConta.
    SqlCustas->CarregarDaConsulta(consulta);
    MostrarConta(valorAcao);
}

void TPaginaAlteracaoCustas::LerEntrada(EntradaAlteracaoPeticao& e) const {
    e.NumeroBoleto = NumeroBoletoEnviado(intNumeroBoleto->text(), DigitosBoleto());
    // A blank picker is sent as a null date, decided from its text, so that no date the clerk
    // didn't enter is taken from the control.
    e.DataPagamento =
        dtaPagamento->text().trimmed().isEmpty() ? QDate() : dtaPagamento->Date().date();
    e.Internet = chkInternet->isChecked();
    e.ValorBoleto = ValorDigitado(monValorBoleto->text());
}
