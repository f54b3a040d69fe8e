/*
 * Runs the costs tab of the petition: it looks up the payment slip, shows its costs and hands the
 * slip to the distribution. Leaving the number edit leads to ConsultarNumeroBoleto, which copies
 * the result into SqlCustas and lets SqlCustasAfterOpen fill the fields. The number and Internet
 * mark of that lookup are remembered, and BoletoConsultadoAtual compares them with the screen
 * before the case is distributed. BoletoDaDistribuicao then packs the slip, and
 * ReservarBoletoDaDistribuicao judges it again under a lock, on the connection it is given,
 * without touching the screen.
 */
#include "intake/AbaPeticaoCustas.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>

#include "framework/ControlesDados.h"
#include "framework/EventosControles.h"
#include "framework/FormatosSessao.h"
#include "framework/Sessao.h"
#include "framework/VerificacoesBoleto.h"
#include "intake/AbaPeticao.h"
#include "intake/AlterarPeticaoRegras.h"
#include "intake/ValidadorNumeroBoleto.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

// An online slip this petition registered, removed after a refused distribution; never a slip
// of the costs office.
const QString kSqlRemoverBoletoInternet = QStringLiteral(
    "delete from tblboleto"
    " where intboletoid = :intBoletoId"
    "   and intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and bolInternet = 'S'");

// One wording for both refusals: the lookup on the tab and the check made under the lock.
const QString kBoletoDeOutroProcesso =
    QStringLiteral("O número de boleto informado já está cadastrado para outro processo.");

// A column the result lacks reads as zero, so results with different columns can go through the
// same code.
double LerValor(const DataSetMemoria& dados, const char* nome) {
    const auto campo = dados.FindField(QString::fromLatin1(nome));
    return campo ? campo->AsFloat() : 0.0;
}

QString TextoDoCampo(const DataSetMemoria& dados, const char* nome) {
    const auto campo = dados.FindField(QString::fromLatin1(nome));
    return campo ? campo->AsString() : QString();
}

// Names and titles are paired by position. The first name also serves AbrirSqlCustas as the sign
// that a result carries items.
const QStringList kColunasCustas{QStringLiteral("strTipoCustas"),
                                 QStringLiteral("monCustasDiscriminacao")};
const QStringList kTitulosCustas{QStringLiteral("Tipo Custas"),
                                 QStringLiteral("Valor Tipo Custas")};

}  // namespace

// ---------------------------------------------------------------- building

TAbaPeticaoCustas::TAbaPeticaoCustas(TEventosControles& eventos, LigacoesAbaCustas ligacoes)
    : ligacoes_(std::move(ligacoes)) {
    setObjectName(QStringLiteral("TabCustas"));
    // The controls must exist before LigarEventos, which registers the handlers under their object
    // names.
    Montar();
    LigarEventos(eventos);
}

TAbaPeticaoCustas::~TAbaPeticaoCustas() = default;

void TAbaPeticaoCustas::Montar() {
    QWidget* aba = this;
    auto* coluna = new QVBoxLayout(aba);

    auto* linha = new QHBoxLayout;
    coluna->addLayout(linha);
    rdgTipoBoleto =
        new TwwRadioGroup(aba, QStringLiteral("rdgTipoBoleto"), QStringLiteral("Tipo de Boleto"));
    rdgTipoBoleto->SetItems({QStringLiteral("11 Números"), QStringLiteral("17 Números")});
    rdgTipoBoleto->SetItemIndex(0);
    linha->addWidget(rdgTipoBoleto);

    auto* dados = new QVBoxLayout;
    linha->addLayout(dados);
    auto* numero = new QHBoxLayout;
    dados->addLayout(numero);
    intBoletoId = new TwwDBEdit(aba, QStringLiteral("intBoletoId"));
    chkInternet = new TCheckBox(aba, QStringLiteral("chkInternet"), QStringLiteral("Internet"));
    numero->addWidget(new QLabel(QStringLiteral("Número Boleto:"), aba));
    numero->addWidget(intBoletoId);
    numero->addWidget(chkInternet);
    numero->addStretch(1);
    auto* pagamento = new QHBoxLayout;
    dados->addLayout(pagamento);
    dtaPagamento = new TwwDBDateTimePicker(aba, QStringLiteral("dtaPagamento"));
    dtaPagamento->setToolTip(QStringLiteral("(ex: 01/01/1900)"));
    dtaPagamento->setMaximumWidth(120);
    monValorBoleto = new TwwDBEdit(aba, QStringLiteral("monValorBoleto"));
    monValorBoleto->setMaximumWidth(120);
    // Locked until chkInternetExit finds the box checked: the amount of an office slip comes from
    // its lookup, while that of an online slip is typed.
    monValorBoleto->setEnabled(false);
    pagamento->addWidget(new QLabel(QStringLiteral("Data Pagamento:"), aba));
    pagamento->addWidget(dtaPagamento);
    pagamento->addWidget(new QLabel(QStringLiteral("Valor do Boleto (R$):"), aba));
    pagamento->addWidget(monValorBoleto);
    pagamento->addStretch(1);
    linha->addStretch(1);

    gbInformacoesCustas = new QGroupBox(QStringLiteral("Informações das Custas "), aba);
    gbInformacoesCustas->setObjectName(QStringLiteral("gbInformacoesCustas"));
    auto* informacoes = new QVBoxLayout(gbInformacoesCustas);
    const auto rotulo = [this](const QString& nome, const QString& texto) {
        auto* label = new QLabel(texto, gbInformacoesCustas);
        label->setObjectName(nome);
        return label;
    };
    lblValorAcao = rotulo(QStringLiteral("lblValorAcao"), QStringLiteral("Valor da Ação:"));
    Label30 = rotulo(QStringLiteral("Label30"), QStringLiteral("Total: R$ 0,00"));
    lblCompetencia = rotulo(QStringLiteral("lblCompetencia"), QStringLiteral("Competência: "));
    lblClasseCNJ2 = rotulo(QStringLiteral("lblClasseCNJ2"), QStringLiteral("Classe CNJ: "));
    StrEstruturaCnj = new TDBMemo(gbInformacoesCustas, QStringLiteral("StrEstruturaCnj"));
    StrEstruturaCnj->setReadOnly(true);
    StrEstruturaCnj->setMaximumHeight(60);
    grdCustas = new QTableView(gbInformacoesCustas);
    grdCustas->setObjectName(QStringLiteral("grdCustas"));
    grdCustas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCustas->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCustas->horizontalHeader()->setStretchLastSection(true);
    // An open set with the grid's two columns and no rows. The grid is pointed at it whenever
    // there are no items to list, so its model has a data set at all times.
    custasSemItens_.DefinirColunas(
        {{kColunasCustas[0], TipoCampo::Texto}, {kColunasCustas[1], TipoCampo::Decimal}});
    custasSemItens_.Open();
    modeloCustas_ = new DataSetMemoriaModel(grdCustas);
    modeloCustas_->DefinirDataSet(&custasSemItens_, kColunasCustas, kTitulosCustas);
    grdCustas->setModel(modeloCustas_);
    auto* valores = new QHBoxLayout;
    valores->addWidget(lblValorAcao);
    valores->addWidget(Label30);
    valores->addStretch(1);
    informacoes->addLayout(valores);
    informacoes->addWidget(lblCompetencia);
    informacoes->addWidget(lblClasseCNJ2);
    informacoes->addWidget(StrEstruturaCnj);
    informacoes->addWidget(grdCustas, 1);
    coluna->addWidget(gbInformacoesCustas, 1);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    SBCustas = new QPushButton(QStringLiteral("Avançar (F9)"), aba);
    SBCustas->setObjectName(QStringLiteral("SBCustas"));
    SBCustas->setCursor(Qt::PointingHandCursor);
    rodape->addWidget(SBCustas);
    coluna->addLayout(rodape);

    // The radio buttons are not connected yet at this point, so this call is what gives the number
    // edit its first validator and width.
    SelecionarLayoutBoleto(11);
}

void TAbaPeticaoCustas::LigarEventos(TEventosControles& eventos) {
    // A change of choice toggles two buttons, one off and one on; reacting to the one going on
    // runs the handler once.
    for (QRadioButton* item : rdgTipoBoleto->findChildren<QRadioButton*>())
        connect(item, &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado) rdgTipoBoletoClick();
        });
    // The exit handlers may show a message and send the focus back, so they run after the focus
    // move. The entry handler of the slip value is registered without this wrapper because it
    // already waits on a timer of its own.
    const auto adiado = [this](AcaoControle acao) {
        return AdiadoNaPeticao(this, std::move(acao));
    };
    eventos.Registrar(
        {intBoletoId->objectName(), QuandoControle::Sair, adiado([this] { intBoletoIdExit(); })});
    eventos.Registrar(
        {chkInternet->objectName(), QuandoControle::Sair, adiado([this] { chkInternetExit(); })});
    eventos.Registrar(
        {dtaPagamento->objectName(), QuandoControle::Sair, adiado([this] { dtaPagamentoExit(); })});
    eventos.Registrar({monValorBoleto->objectName(), QuandoControle::Entrar,
                       SelecionarValorAoEntrarNaPeticao(monValorBoleto)});
    eventos.Registrar({monValorBoleto->objectName(), QuandoControle::Sair,
                       adiado([this] { monValorBoletoExit(); })});
    connect(SBCustas, &QPushButton::clicked, this, [this] { SBCustasClick(); });
}

// ---------------------------------------------------------------- layout

int TAbaPeticaoCustas::DigitosBoleto() const {
    // Whatever is not the second choice counts as 11 digits, a group without a choice included.
    return rdgTipoBoleto->ItemIndex() == 1 ? 17 : 11;
}

// The direct call covers an index that was already right, when no button toggles. Running the
// handler twice does no harm, as it merely replaces the validator again.
void TAbaPeticaoCustas::SelecionarLayoutBoleto(int digitos) {
    rdgTipoBoleto->SetItemIndex(digitos == 17 ? 1 : 0);
    rdgTipoBoletoClick();
}

void TAbaPeticaoCustas::rdgTipoBoletoClick() {
    const int digitos = DigitosBoleto();
    // The edit does not delete a replaced validator, so the old one is deleted here, after the new
    // one is in place; the edit is thus never left pointing at a deleted object. On the first call
    // there is none, and deleting null does nothing.
    const QValidator* anterior = intBoletoId->validator();
    intBoletoId->setValidator(new ValidadorNumeroBoleto(digitos, intBoletoId));
    delete anterior;
    intBoletoId->setFixedWidth(digitos == 17 ? 150 : 120);
}

// Cuts at the dash first and then at the layout's length. With 11 digits, both "12345678901-2" and
// "123456789012" give "12345678901".
QString TAbaPeticaoCustas::NumeroBoletoSemDigito() const {
    return intBoletoId->text().trimmed().section(u'-', 0, 0).left(DigitosBoleto());
}

// ---------------------------------------------------------------- lookup

QString TAbaPeticaoCustas::TextoCodigoBoleto(int codigo, bool internet) {
    // An empty text does not mean that the slip was accepted: an online lookup answering -4 has no
    // text here, yet ConsultarNumeroBoleto still refuses it for its negative code and shows the
    // number alone.
    switch (codigo) {
        case -1:
            return QStringLiteral(" Usuario nao existe/ nao tem permissao");
        case -2:
            return QStringLiteral(" Dv Inválido");
        case -3:
            return QStringLiteral(" Tamanho de Numero do Boleto Invalido");
        case -4:
            return internet ? QString()
                            : QStringLiteral(" O boleto não foi encontrado em tblBoleto");
        case -5:
            return internet ? QString()
                            : QStringLiteral(" O boleto não foi encontrado em tblRegistroBoleto.");
        case -6:
            return internet ? QString() : QStringLiteral(" Não Existem custas para este boleto.");
        case -7:
            return QStringLiteral(" Já existe um processo para este boleto.");
        case -8:
            return internet ? QStringLiteral(" Boleto ja cadastrado.") : QString();
        default:
            return {};
    }
}

// The three inputs whose change calls for a new lookup. The value of the case is among them
// because SqlCustasAfterOpen compares it with the value in the costs.
TAbaPeticaoCustas::Julgado TAbaPeticaoCustas::JulgadoAgora() const {
    return Julgado{intBoletoId->text().trimmed(), chkInternet->isChecked(),
                   ligacoes_.ValorAcao().trimmed()};
}

void TAbaPeticaoCustas::intBoletoIdExit() {
    // A refusal sends the focus back to the edit. Without this test, leaving it again with nothing
    // changed would repeat the lookup and its message, and the clerk could hardly get away.
    if (julgado_ && *julgado_ == JulgadoAgora()) return;
    ConsultarNumeroBoleto();
}

void TAbaPeticaoCustas::ConsultarNumeroBoleto() {
    // Recorded before the lookup and its early returns, so a refused or empty number counts as
    // judged too.
    julgado_ = JulgadoAgora();
    const QString numero = intBoletoId->text().trimmed();
    if (numero.isEmpty()) {
        // An office that files without a slip starts again from an empty lookup.
        if (BoletoDispensado()) {
            LimparInformacoes();
            FecharSqlCustas();
        }
        return;
    }

    const bool internet = chkInternet->isChecked();
    Conexao& conexao = Sessao().Conexao;
    const QString comarca = ligacoes_.Comarca();
    // The two kinds of slip have separate lookups, but both results pass through the same
    // SqlCustas and error codes.
    AbrirSqlCustas(internet ? ConsultarBoletoProcesso(conexao, numero, comarca)
                            : ConsultarBoleto(conexao, numero, comarca));
    // Set after AbrirSqlCustas, which closes the previous lookup first and so clears
    // numeroConsultado_. Set earlier, the number would be lost and no lookup would count as
    // current.
    numeroConsultado_ = numero;
    consultaInternet_ = internet;
    const int codigo = CodigoSqlCustas();
    const QString texto = TextoCodigoBoleto(codigo, internet);
    if (!texto.isEmpty()) ligacoes_.AnotarErro(texto);

    // Whatever the lookup said, a slip that already paid for a case of the
    // district cannot pay for this one.
    if (ProcessoDoNumeroBoleto(conexao, QString::number(Sessao().ComarcaId),
                               NumeroBoletoSemDigito())) {
        ligacoes_.BoletoDeOutroProcesso();
        ShowMessage(kBoletoDeOutroProcesso);
        // Closing also forgets the looked-up number, so BoletoConsultadoAtual answers false until
        // another lookup succeeds.
        FecharSqlCustas();
        intBoletoId->setFocus();
        return;
    }

    // Here the refused result stays open: its negative code is what keeps SBCustasClick from
    // advancing.
    if (codigo < 0) {
        ShowMessage(QStringLiteral("Erro N.: ") + QString::number(codigo) + QStringLiteral("\r") +
                    texto);
        intBoletoId->setFocus();
        LimparInformacoes();
    }
}

// Leaves the slip value and the total alone; SqlCustasAfterClose resets those.
void TAbaPeticaoCustas::LimparInformacoes() {
    lblValorAcao->setText(QStringLiteral("Valor da Ação:"));
    lblCompetencia->setText(QStringLiteral("Competência:"));
    StrEstruturaCnj->clear();
}

// Takes a result that must not be null and copies its columns and rows into the member set.
// Closing first moves the grid off SqlCustas before its columns are redefined.
void TAbaPeticaoCustas::AbrirSqlCustas(std::unique_ptr<DataSetMemoria> dados) {
    FecharSqlCustas();
    SqlCustas.DefinirColunas(dados->Colunas());
    for (int linha = 0; linha < dados->TotalLinhas(); ++linha) {
        QVector<QVariant> valores;
        for (int c = 0; c < dados->Colunas().size(); ++c)
            valores.append(dados->ValorBruto(linha, c));
        SqlCustas.AdicionarLinha(valores);
    }
    SqlCustas.Open();
    SqlCustas.First();
    // The grid lists the items of a slip that may pay these costs; an online
    // check and a refused lookup have none to show.
    const bool comItens = !chkInternet->isChecked() && CodigoSqlCustas() >= 0 &&
                          SqlCustas.IndiceColuna(kColunasCustas[0]) >= 0;
    modeloCustas_->DefinirDataSet(comItens ? &SqlCustas : &custasSemItens_, kColunasCustas,
                                  kTitulosCustas);
    // Called last, when the rows are in place and the grid is set, because it reads the current
    // row and may stop on a message.
    SqlCustasAfterOpen();
}

void TAbaPeticaoCustas::FecharSqlCustas() {
    // Cleared even when nothing is open, so no number can pass for a current lookup after a close.
    numeroConsultado_.clear();
    if (!SqlCustas.Active()) return;
    // The grid's model leaves SqlCustas before the set is closed and stripped of its columns.
    modeloCustas_->DefinirDataSet(&custasSemItens_, kColunasCustas, kTitulosCustas);
    SqlCustas.Close();
    SqlCustas.DefinirColunas({});
    SqlCustasAfterClose();
}

void TAbaPeticaoCustas::Limpar() {
    // Forgets the last judgement, so the same number typed for the next petition is looked up
    // again.
    julgado_.reset();
    intBoletoId->clear();
    // Must come before the closing below: SqlCustasAfterClose leaves the amounts as they are while
    // the box is checked.
    chkInternet->setChecked(false);
    monValorBoleto->setEnabled(false);
    dtaPagamento->Limpar();
    SelecionarLayoutBoleto(11);
    FecharSqlCustas();
    LimparInformacoes();
    // The value and total of no slip, as a closed lookup leaves them.
    SqlCustasAfterClose();
}

// Zero covers a closed set, an empty one and a result without the error column. It therefore means
// "not refused", not "slip found", and callers that need a slip test for its id as well.
int TAbaPeticaoCustas::CodigoSqlCustas() const {
    if (!SqlCustas.Active() || SqlCustas.IsEmpty()) return 0;
    const auto codigo = SqlCustas.FindField(u"erro");
    return codigo ? codigo->AsInteger() : 0;
}

void TAbaPeticaoCustas::SqlCustasAfterOpen() {
    // An online check fills nothing in, which leaves the amount and date typed by the clerk
    // untouched.
    if (chkInternet->isChecked() || CodigoSqlCustas() < 0) return;
    const double totalCustas = LerValor(SqlCustas, "monTotalCustas");
    const double acaoCustas = LerValor(SqlCustas, "monAcao");
    const QString total = TextoDeValorNaPeticao(totalCustas);
    const QString valorCustas = TextoDeValorNaPeticao(acaoCustas);
    monValorBoleto->setText(total);
    Label30->setText(QStringLiteral("Total: ") + TextoDeMoeda(totalCustas));
    lblValorAcao->setText(QStringLiteral("Valor da Ação: ") + TextoDeMoeda(acaoCustas));
    lblCompetencia->setText(QStringLiteral("Competência: ") +
                            TextoDoCampo(SqlCustas, "strCompetencia"));
    StrEstruturaCnj->setPlainText(TextoDoCampo(SqlCustas, "strclassecnjcompleta"));
    const auto pago = SqlCustas.FindField(u"dtaPagamento");
    dtaPagamento->SetDate(pago ? pago->AsDateTime() : QDateTime());

    // The petition keeps its own value; the clerk is only told. A value
    // typed without its decimals is the same value.
    const QString valorPeticao = ligacoes_.ValorAcao().trimmed();
    // Both values are compared as text in the money form: "1000" in the petition becomes
    // "1.000,00" and matches costs of 1000, so no warning appears. A text that is no amount is
    // compared, and later shown, just as it was typed.
    const std::optional<double> numeroPeticao = ValorDigitado(valorPeticao);
    const bool peticaoNumerica = numeroPeticao.has_value();
    const QString peticaoEscrita =
        peticaoNumerica ? TextoDeValorNaPeticao(*numeroPeticao) : valorPeticao;
    if (valorCustas != peticaoEscrita)
        ShowMessage(
            QStringLiteral(
                "ATENÇÃO: \rO Valor da Ação informado nas Custas Iniciais é diferente do Valor "
                "da Ação informado nesta Petição Inicial.\r  Valor da Ação nas Custas = ") +
            TextoDeMoeda(acaoCustas) + QStringLiteral("\r") +
            QStringLiteral("  Valor da Ação na Petição = ") +
            (peticaoNumerica ? TextoDeMoeda(*numeroPeticao)
                             : QStringLiteral("R$ ") + valorPeticao));
}

void TAbaPeticaoCustas::SqlCustasAfterClose() {
    // A new online lookup closes the previous one on its way. Without this return it would wipe
    // the amount the clerk typed, which NovoBoletoInternet reads later.
    if (chkInternet->isChecked()) return;
    monValorBoleto->setText(QStringLiteral("0,00"));
    Label30->setText(QStringLiteral("Total: R$ 0,00"));
}

// ---------------------------------------------------------------- slip value

void TAbaPeticaoCustas::chkInternetExit() {
    monValorBoleto->setEnabled(chkInternet->isChecked());
}

void TAbaPeticaoCustas::monValorBoletoExit() {
    ReescreverValorNaPeticao(monValorBoleto);
}

void TAbaPeticaoCustas::dtaPagamentoExit() {
    // The check is an optional hook of the host; when unset, leaving the date does nothing.
    if (ConferirDataPagamento) ConferirDataPagamento();
}

// ---------------------------------------------------------------- advance

void TAbaPeticaoCustas::SBCustasClick() {
    // Only an open, refused lookup holds the clerk here. With no lookup at all the tab still
    // advances, and the number is judged by BoletoAindaConsultado.
    if (SqlCustas.Active() && CodigoSqlCustas() < 0) return;
    ligacoes_.AvancarParaDistribuicao();
}

// ---------------------------------------------------------------- distribution

bool TAbaPeticaoCustas::BoletoConsultadoAtual() const {
    const bool internet = chkInternet->isChecked();
    if (!SqlCustas.Active() || numeroConsultado_ != intBoletoId->text().trimmed() ||
        consultaInternet_ != internet || CodigoSqlCustas() < 0)
        return false;
    // An online slip has no stored id yet, so a lookup that was not refused is enough. An office
    // slip must also bring a positive id.
    if (internet) return true;
    const auto boleto = SqlCustas.FindField(u"intBoletoId");
    return boleto && boleto->AsInteger() > 0;
}

bool TAbaPeticaoCustas::BoletoDispensado() const {
    // An unset hook means that the slip is required. Even an office that files without one is
    // excused only while the number is blank.
    return EscritorioSemBoleto && EscritorioSemBoleto() && intBoletoId->text().trimmed().isEmpty();
}

bool TAbaPeticaoCustas::BoletoAindaConsultado() {
    // A typed number goes with the case only as its lookup judged it: one
    // changed, refused, already used, or left from the petition before is
    // looked up again, and a refusal of that lookup (which tells why)
    // refuses the distribution rather than letting the case go without its
    // slip.
    if (BoletoConsultadoAtual()) return true;
    // Called directly, not through intBoletoIdExit, whose shortcut would skip a number already
    // judged. The lookup returns nothing, so its outcome is read back with the same test.
    ConsultarNumeroBoleto();
    return BoletoConsultadoAtual();
}

int TAbaPeticaoCustas::BoletoIdParaDistribuicao() {
    // Zero stands for no stored slip, which includes an online one: that gets its id when it is
    // inserted.
    if (chkInternet->isChecked() || !SqlCustas.Active() || SqlCustas.IsEmpty()) return 0;
    const auto boleto = SqlCustas.FindField(u"intBoletoId");
    return boleto ? boleto->AsInteger() : 0;
}

bool TAbaPeticaoCustas::DeveRegistrarBoletoInternet() const {
    return ligacoes_.CustasDevidas() && chkInternet->isChecked() &&
           !intBoletoId->text().trimmed().isEmpty();
}

NovoBoleto TAbaPeticaoCustas::NovoBoletoInternet() const {
    NovoBoleto boleto;
    boleto.Numero = NumeroBoletoSemDigito();
    // Passing through a number gives one spelling of the district: "007" becomes "7".
    // BoletoDaDistribuicao does the same, so the lock, the check and the insert agree.
    boleto.Comarca = QString::number(ligacoes_.Comarca().toInt());
    boleto.Tipo = u'C';
    boleto.StatusId = 2;
    boleto.DataPagamento = TextoParaDataHora(dtaPagamento->text().trimmed()).date();
    // Written with a point and two decimals, so "1234,5" becomes "1234.50". A text that is no
    // amount leaves Valor as NovoBoleto starts it.
    if (const std::optional<double> valor = ValorDigitado(monValorBoleto->text()))
        boleto.Valor = QString::number(*valor, 'f', 2);
    boleto.Internet = true;
    return boleto;
}

int TAbaPeticaoCustas::RegistrarBoletoInternet() {
    return InserirBoleto(Sessao().Conexao, NovoBoletoInternet());
}

// The answer takes one of three shapes: an online slip to insert, with its number; a stored slip,
// with id and number; or no slip, with the number blank, which ReservarBoletoDaDistribuicao takes
// as nothing to reserve.
BoletoNaDistribuicao TAbaPeticaoCustas::BoletoDaDistribuicao() {
    BoletoNaDistribuicao boleto;
    boleto.Comarca = QString::number(ligacoes_.Comarca().toInt());
    if (DeveRegistrarBoletoInternet()) {
        boleto.Numero = NumeroBoletoSemDigito();
        boleto.Internet = NovoBoletoInternet();
        return boleto;
    }
    boleto.BoletoId = BoletoIdParaDistribuicao();
    if (boleto.BoletoId > 0) boleto.Numero = NumeroBoletoSemDigito();
    return boleto;
}

void TAbaPeticaoCustas::RemoverBoletoInternet(int id) {
    // Zero is the id of "no slip" throughout this tab, so there is nothing to delete.
    if (id <= 0) return;
    Query remocao(Sessao().Conexao, kSqlRemoverBoletoInternet);
    remocao.ParamByName("intBoletoId") = id;
    remocao.ParamByName("intMunicipioComarcaId") = ligacoes_.Comarca().toInt();
    remocao.ExecSQL();
}

// ---------------------------------------------------------------- the slip of a distribution

BoletoReservado ReservarBoletoDaDistribuicao(Conexao& conexao, const BoletoNaDistribuicao& boleto) {
    BoletoReservado reservado;
    // An online slip has no id until the insert below; an office slip keeps the one from its
    // lookup. A filled Recusa tells the caller that the reservation was refused.
    reservado.BoletoId = boleto.Internet ? 0 : boleto.BoletoId;
    if (boleto.Numero.isEmpty()) return reservado;

    // Locked before both the check and the insert, so two desks using the same number take turns
    // and the second sees what the first one kept.
    TravarNumeroBoleto(conexao, boleto.Comarca, boleto.Numero);
    // The petition's lookup may be minutes old: under the lock the number is judged as it
    // stands now, after any distribution that kept it has committed.
    if (ProcessoDoNumeroBoleto(conexao, boleto.Comarca, boleto.Numero)) {
        reservado.BoletoId = 0;
        reservado.Recusa = kBoletoDeOutroProcesso;
        return reservado;
    }
    // An office slip is already stored, so passing the check is all it needs.
    if (!boleto.Internet) return reservado;
    reservado.BoletoId = InserirBoleto(conexao, *boleto.Internet);
    // Registered meanwhile by the costs office or another desk, held by no case yet: the
    // online check's own answer for a known number.
    if (reservado.BoletoId == 0)
        reservado.Recusa =
            QStringLiteral("Erro N.: -8\r") + TAbaPeticaoCustas::TextoCodigoBoleto(-8, true);
    return reservado;
}
