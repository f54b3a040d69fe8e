/*
 * Registers miscellaneous receipts for one payer on one day. Date and payer together select the
 * list in the grid, which LerItens reads from the two controls, while the remaining fields hold a
 * single item being typed or shown. Leaving a field runs its exit handler, which validates it and
 * prepares the next ones: the type sets the amount, and the type and amount decide whether a slip
 * number can be entered. BtnIncluirReceitaClick collects the fields again, has them judged and
 * saves one item, and btnCancelarReceitaClick cancels the receipt of the current row; both reread
 * the list on success. A search uses SqlPrincipal just to bring back a date and payer, from which
 * the list is then loaded.
 */
#include "costs/FormCadastrarReceitaDiversa.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

#include "costs/Boletos.h"
#include "costs/FormRelatorioContaReceitaDiversa.h"
#include "costs/ReceitaDiversa.h"
#include "framework/Construtores.h"
#include "framework/DataSetMemoria.h"
#include "framework/EventosControles.h"
#include "framework/FormPesquisar.h"
#include "framework/FormatosSessao.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "framework/VerificacoesBoleto.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace {

// clang-format off
// The payer's valid items of the day (00:00:00 to 23:59:00) in the district.
const QString kSqlReceitaDiscriminacao = QStringLiteral(
    "select r.intReceitaId, r.intBoletoId, d.intReceitaDiscriminacaoId, d.intTipoReceitaId, t.strTipoReceita,\n"
    "       d.monReceitaDiscriminacao, b.intNumeroBoleto::varchar(20) as intNumeroBoleto, r.strObservacao\n"
    "  from tblReceita r\n"
    "  join tblReceitaDiscriminacao d on d.intReceitaId = r.intReceitaId\n"
    "  join tblTipoReceita t on t.intTipoReceitaId = d.intTipoReceitaId\n"
    "  left join tblBoleto b on b.intBoletoId = r.intBoletoId and b.intMunicipioComarcaId = r.intMunicipioComarcaId\n"
    " where r.intMunicipioComarcaId = :intMunicipioComarcaId and r.strPagante = :strPagante\n"
    "   and r.dtaReceita between :dtaReceita::date and :dtaReceita::date + time '23:59:00'\n"
    "   and r.intCustasReceitaStatusId = 2\n"
    " order by d.intReceitaDiscriminacaoId");

// The price and bolValorInformado are not shown in the combo, but the exit handlers and the save
// read them through ValorDaColuna, so they must stay in the select.
const QString kSqlTipoReceita = QStringLiteral(
    "select intTipoReceitaId, strTipoReceita, monValorReceita, bolValorInformado\n"
    "  from tblTipoReceita where bolEmissaoCertidao = 'S' order by strTipoReceita");

// Whether the number is a slip of the district already, in any status.
const QString kSqlBoletoDaComarca = QStringLiteral(
    "select 1 from tblBoleto where intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and intNumeroBoleto = :intNumeroBoleto limit 1");
// Valid items whose slip is still open, with the place of the condition.
const QString kSqlPesquisaReceita = QStringLiteral(
    "select r.dtaReceita, r.strPagante, b.intNumeroBoleto::varchar(20) as intNumeroBoleto\n"
    "  from tblReceita r\n"
    "  join tblBoleto b on b.intBoletoId = r.intBoletoId and b.intMunicipioComarcaId = r.intMunicipioComarcaId\n"
    " where r.intMunicipioComarcaId = :intMunicipioComarcaId and r.intCustasReceitaStatusId = 2\n"
    "   and b.intBoletoStatusId = 1\n"
    "   and %1\n"
    " order by r.dtaReceita desc, r.intReceitaId desc");

// The payer's name contains the typed text (the dialog hands it over as its
// beginning, with its wildcards escaped).
const QString kCondicaoPagante =
    QStringLiteral("r.strPagante like '%' || upper(:Nome::text) || '%'");

// The whole number; a text that is no number finds nothing.
const QString kCondicaoBoleto = QStringLiteral(
    "b.intNumeroBoleto = case when :Nome::text ~ '^[0-9]{1,18}$' then :Nome::text::bigint end");
// clang-format on

const QString kMascaraCurta = QStringLiteral("99999999999-9");
// The masks take 11 or 17 digits, a dash and a check digit. NumeroSemDigito cuts at the same 11
// and 17, so the two places must change together.
const QString kMascaraLonga = QStringLiteral("99999999999999999-9");

// Tells a blank masked field from a filled one. A mask can leave its separators in the text, so "
// /  /    " is not an empty string but has no digit and counts as blank, while a single typed
// digit already counts as filled.
bool SemDigitos(const QString& texto) {
    static const QRegularExpression digito(QStringLiteral("\\d"));
    return !texto.contains(digito);
}

}  // namespace

// Builds the controls, the queries and the event wiring, but opens no query; FormShow does that
// once the form is displayed.
TFormCadastrarReceitaDiversa::TFormCadastrarReceitaDiversa(QWidget* dono) : TFormBasico(dono) {
    setObjectName(QStringLiteral("FormCadastrarReceitaDiversa"));
    setWindowTitle(QStringLiteral("Cadastrar Receita Diversa"));
    Titulo->setText(QStringLiteral("Cadastrar Receita Diversa"));
    resize(980, 640);
    // There is no save for the form as a whole: items are saved one at a time by
    // BtnIncluirReceita.
    Salvar->hide();
    MenuLocalizar = new QMenu(this);
    MenuLocalizar->setObjectName(QStringLiteral("MenuLocalizar"));
    PorPagante1 = MenuLocalizar->addAction(QStringLiteral("Por &Pagante"));
    PorPagante1->setObjectName(QStringLiteral("PorPagante1"));
    PorBoleto1 = MenuLocalizar->addAction(QStringLiteral("Por Boleto"));
    PorBoleto1->setObjectName(QStringLiteral("PorBoleto1"));
    Localizar->setMenu(MenuLocalizar);
    // With this mode the arrow opens the menu while the button itself keeps its own click;
    // LocalizarClick does the same payer search as the first menu entry.
    Localizar->setPopupMode(QToolButton::MenuButtonPopup);
    connect(PorPagante1, &QAction::triggered, this, [this] { PesquisarReceita(false); });
    connect(PorBoleto1, &QAction::triggered, this, [this] { PesquisarReceita(true); });
    SqlPrincipal->Tag = 1;

    auto* layout = new QVBoxLayout(AreaCliente);
    auto* grade = new QGridLayout;
    dtaReceita = new TMaskEdit(AreaCliente, QStringLiteral("dtaReceita"));
    dtaReceita->SetEditMask(QStringLiteral("99/99/9999"));
    grade->addWidget(
        Rotulo(AreaCliente, QStringLiteral("lblDtaReceita"), QStringLiteral("Data Receita:")), 0,
        0);
    grade->addWidget(dtaReceita, 0, 1);
    strPagante = new TEdit(AreaCliente, QStringLiteral("strPagante"));
    strPagante->setMaxLength(200);
    grade->addWidget(
        Rotulo(AreaCliente, QStringLiteral("lblPagante"), QStringLiteral("Nome Pagante:")), 0, 2);
    grade->addWidget(strPagante, 0, 3);
    IntTipoReceitaId = new TwwDBLookupCombo(AreaCliente, QStringLiteral("IntTipoReceitaId"));
    IntTipoReceitaId->LookupField = QStringLiteral("intTipoReceitaId");
    // Each entry holds the field name, the display width and the title, separated by tabs; the
    // grid columns below use the same form.
    IntTipoReceitaId->Selected = {QStringLiteral("strTipoReceita\t50\tTipo da Receita")};
    grade->addWidget(
        Rotulo(AreaCliente, QStringLiteral("lblTipoReceita"), QStringLiteral("Tipo da Receita:")),
        1, 0);
    grade->addWidget(IntTipoReceitaId, 1, 1, 1, 3);
    monValorBoleto = new TEdit(AreaCliente, QStringLiteral("monValorBoleto"));
    grade->addWidget(Rotulo(AreaCliente, QStringLiteral("lblValor"), QStringLiteral("Valor (R$):")),
                     2, 0);
    grade->addWidget(monValorBoleto, 2, 1);
    rdgTipoBoleto = new TwwRadioGroup(AreaCliente, QStringLiteral("rdgTipoBoleto"),
                                      QStringLiteral("Tipo de Boleto"));
    // The order matters: index 0 means 11 digits and index 1 means 17 in NumeroSemDigito,
    // rdgTipoBoletoClick and grdReceitaDblClick.
    rdgTipoBoleto->SetItems({QStringLiteral("11 "), QStringLiteral("17 ")});
    rdgTipoBoleto->SetEmLinha(true);
    rdgTipoBoleto->SetItemIndex(0);
    grade->addWidget(rdgTipoBoleto, 2, 2);
    strNumeroBoleto = new TMaskEdit(AreaCliente, QStringLiteral("strNumeroBoleto"));
    // Must agree with the index 0 selected above, since choosing it in code does not go through
    // rdgTipoBoletoClick.
    strNumeroBoleto->SetEditMask(kMascaraCurta);
    grade->addWidget(
        Rotulo(AreaCliente, QStringLiteral("lblNumeroBoleto"), QStringLiteral("Numero do Boleto")),
        3, 0);
    grade->addWidget(strNumeroBoleto, 3, 1);
    strObservacao = new TEdit(AreaCliente, QStringLiteral("strObservacao"));
    grade->addWidget(
        Rotulo(AreaCliente, QStringLiteral("lblObservacao"), QStringLiteral("Observação:")), 4, 0);
    grade->addWidget(strObservacao, 4, 1, 1, 3);
    BtnIncluirReceita = BotaoFerramenta(AreaCliente, QStringLiteral("BtnIncluirReceita"),
                                        QStringLiteral("+"), QStringLiteral("Salva dados"));
    btnCancelarReceita =
        BotaoFerramenta(AreaCliente, QStringLiteral("btnCancelarReceita"), QStringLiteral("-"),
                        QStringLiteral("Cancela Receita/Boleto"));
    grade->addWidget(BtnIncluirReceita, 4, 4);
    grade->addWidget(btnCancelarReceita, 4, 5);
    grade->setColumnStretch(3, 1);
    layout->addLayout(grade);
    grdReceita = new TwwDBGrid(AreaCliente, QStringLiteral("grdReceita"));
    grdReceita->SetSelected({QStringLiteral("strTipoReceita\t40\tTipo da Receita"),
                             QStringLiteral("monReceitaDiscriminacao\t12\tValor(R$)"),
                             QStringLiteral("intNumeroBoleto\t20\tBoleto"),
                             QStringLiteral("strObservacao\t30\tObservação")});
    layout->addWidget(grdReceita, 1);

    TSessao& sessao = Sessao();
    SqlReceitaDiscriminacao = new TADOQuery(this, QStringLiteral("SqlReceitaDiscriminacao"),
                                            sessao.Conexao, kSqlReceitaDiscriminacao);
    SqlReceitaDiscriminacao->Tag = 1;
    DsSqlReceitaDiscriminacao =
        new TDataSource(this, QStringLiteral("DsSqlReceitaDiscriminacao"), SqlReceitaDiscriminacao);
    grdReceita->SetDataSource(DsSqlReceitaDiscriminacao);
    SqlTipoReceita =
        new TADOQuery(this, QStringLiteral("SqlTipoReceita"), sessao.Conexao, kSqlTipoReceita);
    SqlTipoReceita->Tag = 1;

    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
    connect(BtnIncluirReceita, &QToolButton::clicked, this, [this] { BtnIncluirReceitaClick(); });
    connect(btnCancelarReceita, &QToolButton::clicked, this, [this] { btnCancelarReceitaClick(); });
    connect(grdReceita, &QAbstractItemView::doubleClicked, this, [this] { grdReceitaDblClick(); });
    // The buttons must exist by now, so this has to come after SetItems. Qt emits clicked for a
    // user's click and not for setChecked, so code that changes the choice calls
    // rdgTipoBoletoClick itself, as grdReceitaDblClick does.
    for (QAbstractButton* botao : rdgTipoBoleto->findChildren<QAbstractButton*>())
        connect(botao, &QAbstractButton::clicked, this, [this] { rdgTipoBoletoClick(); });
    // Handlers are tied to controls by object name, so renaming a control means changing its entry
    // here. The bool returned by the exit handlers is dropped in these lambdas; a handler holds
    // the user back by moving the focus itself.
    Eventos->Registrar(
        {{QStringLiteral("dtaReceita"), QuandoControle::Entrar,
          [this] {
              // Only a date without any digit is replaced by today's, so a partly typed one such
              // as "12/0" stays for the user to finish.
              if (SemDigitos(dtaReceita->text()))
                  dtaReceita->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
          }},
         {QStringLiteral("dtaReceita"), QuandoControle::Sair,
          [this] { ValidaData(dtaReceita->text()); }},
         {QStringLiteral("strPagante"), QuandoControle::Sair, [this] { strPaganteExit(); }},
         {QStringLiteral("IntTipoReceitaId"), QuandoControle::Sair,
          [this] { IntTipoReceitaIdExit(); }},
         {QStringLiteral("monValorBoleto"), QuandoControle::Sair, [this] { monValorBoletoExit(); }},
         {QStringLiteral("strNumeroBoleto"), QuandoControle::Sair,
          [this] { strNumeroBoletoExit(); }}});
}

void TFormCadastrarReceitaDiversa::FormCreate() {
    // The base form's create step binds the main query, which this form does
    // not use; only the root form's runs.
    TFormModelo::FormCreate();
}

void TFormCadastrarReceitaDiversa::FormShow() {
    // Nor its show step: the form reads its own queries.
    setWindowState(windowState() | Qt::WindowMaximized);
    // Cancelling goes through btnCancelarReceita, which acts on the current row of the list.
    Apagar->setEnabled(false);
    // Closing first makes each showing read the types again.
    SqlTipoReceita->Close();
    SqlTipoReceita->Open();
    // The combo needs its rows before InserirClick runs, because LimparItem selects the default
    // type in it.
    IntTipoReceitaId->DefinirConsulta(*SqlTipoReceita);
    InserirClick();
}

// The result may be an invalid date when the text cannot be read as one; strPaganteExit and
// ImprimirClick test for that before using it.
QDate TFormCadastrarReceitaDiversa::DataReceita() const {
    return TextoParaDataHora(dtaReceita->text()).date();
}

// The slip number as tblBoleto is queried, without the check digit: everything before the dash,
// trimmed and cut to the chosen length. With the 11-digit type, "12345678901-2" gives
// "12345678901"; a half-typed "123   -" gives "123", so the result can be shorter than the type
// asks.
QString TFormCadastrarReceitaDiversa::NumeroSemDigito() const {
    const int digitos = rdgTipoBoleto->ItemIndex() == 1 ? 17 : 11;
    return strNumeroBoleto->text().section(u'-', 0, 0).trimmed().left(digitos);
}

// Clears the item but leaves date and payer alone, so that several items can be entered in a row
// for the same payer. The slip number is enabled again because a zero amount may have disabled it
// for the previous item.
void TFormCadastrarReceitaDiversa::LimparItem() {
    IntTipoReceitaId->SetLookupValue(QString::number(kTipoPadrao));
    monValorBoleto->clear();
    strNumeroBoleto->clear();
    strNumeroBoleto->setEnabled(true);
    strObservacao->clear();
}

// Starts a new receipt. Closing the list matters because the grid would otherwise keep showing the
// previous payer's items.
void TFormCadastrarReceitaDiversa::InserirClick() {
    SqlReceitaDiscriminacao->Close();
    dtaReceita->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    strPagante->clear();
    LimparItem();
    // Undoes the lock that a successful save puts on date and payer.
    dtaReceita->setReadOnly(false);
    strPagante->setReadOnly(false);
    strPagante->setFocus();
    // Stays disabled until a search finds something, or a save or cancellation has been attempted.
    Inserir->setEnabled(false);
}

// Puts one of two fixed conditions in the place of %1. Both take the typed text through the same
// :Nome parameter, so the dialog can bind it without knowing which search it is running.
QString TFormCadastrarReceitaDiversa::ComandoPesquisa(bool porBoleto) {
    return kSqlPesquisaReceita.arg(porBoleto ? kCondicaoBoleto : kCondicaoPagante);
}

void TFormCadastrarReceitaDiversa::LocalizarClick() {
    PesquisarReceita(false);
}

// Runs the search dialog, which works on this form through FormChamador; the outcome is read back
// from SqlPrincipal. On a hit, the row supplies only date and payer, and the whole list of that
// day is then loaded.
void TFormCadastrarReceitaDiversa::PesquisarReceita(bool porBoleto) {
    // An earlier search must not remain open, or the test after the dialog would take its row for
    // a new result.
    SqlPrincipal->Close();
    auto dialogo = TFormModelo::Criar<TFormPesquisar>(this);
    dialogo->ComandoPesquisa = ComandoPesquisa(porBoleto);
    dialogo->FormChamador = this;
    // Only the payer condition uses like, where a typed "%" or "_" would otherwise match other
    // characters. The slip condition compares for equality and accepts digits alone.
    dialogo->CuringasLiterais = !porBoleto;
    dialogo->Label1->setText(porBoleto ? QStringLiteral("Boleto: ") : QStringLiteral("Nome: "));
    if (!porBoleto) dialogo->Titulo->setText(QStringLiteral("Pesquisar por Pagante"));
    dialogo->wwDBGrid1->SetSelected({QStringLiteral("dtaReceita\t18\tData"),
                                     QStringLiteral("strPagante\t60\tPagante"),
                                     QStringLiteral("intNumeroBoleto\t20\tBoleto")});
    dialogo->exec();
    dialogo.reset();
    // Nothing was found or chosen: the fields and the list stay as they were.
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    dtaReceita->setText(SqlPrincipal->FieldByName("dtaReceita")
                            .AsDateTime()
                            .date()
                            .toString(QStringLiteral("dd/MM/yyyy")));
    strPagante->setText(SqlPrincipal->FieldByName("strPagante").AsString());
    // Date and payer must already be in their controls, since LerItens takes its parameters from
    // there.
    LerItens();
    IntTipoReceitaId->SetLookupValue(QString::number(kTipoPadrao));
    // The list is ordered by item id, so the item copied into the fields is the one with the
    // lowest id of that day.
    SqlReceitaDiscriminacao->First();
    grdReceitaDblClick();
    Inserir->setEnabled(true);
}

// Reloads the list for the date and payer now on screen. The payer is compared with "=", so the
// text is trimmed and put in upper case first: " maria silva " looks for "MARIA SILVA". The date
// is not tested here; that is left to the callers.
void TFormCadastrarReceitaDiversa::LerItens() {
    SqlReceitaDiscriminacao->Close();
    SqlReceitaDiscriminacao->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlReceitaDiscriminacao->ParamByName("strPagante") = strPagante->text().trimmed().toUpper();
    SqlReceitaDiscriminacao->ParamByName("dtaReceita") = DataReceita();
    SqlReceitaDiscriminacao->Open();
}

// The payer is mandatory, and leaving the field loads what that person already has on the date.
// Even an unchanged name rereads the list and puts the type back to the default.
bool TFormCadastrarReceitaDiversa::strPaganteExit() {
    if (strPagante->text().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Por favor, digite o nome da pessoa pagante."));
        strPagante->setFocus();
        return false;
    }
    // Without a valid date there is no list to read. No message is shown here, because the date
    // control has its own check on exit.
    if (!DataReceita().isValid()) return false;
    LerItens();
    IntTipoReceitaId->SetLookupValue(QString::number(kTipoPadrao));
    return true;
}

// Applies the rules of the chosen type to the amount and slip fields. A type priced at 25.50 with
// "N" shows that amount read-only, allows a slip number and moves on to the observation; one
// without "N" makes the amount editable and moves there instead.
bool TFormCadastrarReceitaDiversa::IntTipoReceitaIdExit() {
    // An id with no display text counts as no type as well.
    if (IntTipoReceitaId->LookupValue().isEmpty() || IntTipoReceitaId->DisplayValue().isEmpty()) {
        ShowMessage(kReceitaSemTipo);
        IntTipoReceitaId->setFocus();
        return false;
    }
    // A price that cannot be read falls back to the default Dinheiro instead of stopping the
    // entry.
    const Dinheiro valor =
        Dinheiro::DoNumeric(IntTipoReceitaId->ValorDaColuna(QStringLiteral("monValorReceita")))
            .value_or(Dinheiro());
    monValorBoleto->setText(valor.Formatar(u"###0.00;(###0.00)"));
    // Only an exact "N" fixes the amount; an empty column counts as typed by the user.
    // monValorBoletoExit and BtnIncluirReceitaClick make the same test and must stay in step.
    const bool digitado =
        IntTipoReceitaId->ValorDaColuna(QStringLiteral("bolValorInformado")) != u"N";
    monValorBoleto->setReadOnly(!digitado);
    // The slip is closed only for a fixed price of zero. A typed amount may still become greater
    // than zero, so there the decision waits for monValorBoletoExit.
    strNumeroBoleto->setEnabled(!valor.Zero() || digitado);
    if (valor.Zero() && !digitado) strNumeroBoleto->clear();
    if (digitado)
        monValorBoleto->setFocus();
    else
        strObservacao->setFocus();
    return true;
}

// Checks the typed amount, rewrites it in the form's format and decides whether a slip number goes
// with it.
bool TFormCadastrarReceitaDiversa::monValorBoletoExit() {
    const std::optional<Dinheiro> valor = Dinheiro::DoTexto(monValorBoleto->text());
    // The unreadable text is left in place so that the user can correct it.
    if (!valor) {
        monValorBoleto->setFocus();
        ShowMessage(kReceitaValorInvalido);
        return false;
    }
    // Rounded to the cent, half away from zero, as it will be saved.
    monValorBoleto->setText(valor->Formatar(u"###0.00;(###0.00)"));
    const bool digitado =
        IntTipoReceitaId->ValorDaColuna(QStringLiteral("bolValorInformado")) != u"N";
    // A typed amount of zero takes no slip, so a number entered earlier is removed along with the
    // access to the field.
    if (digitado && valor->Zero()) {
        strNumeroBoleto->clear();
        strNumeroBoleto->setEnabled(false);
    } else {
        strNumeroBoleto->setEnabled(true);
        strNumeroBoleto->setFocus();
    }
    return true;
}

// Checks a slip number as soon as it is typed, before any save. Returning true means that it is
// blank or that MensagemBoletoReceita has no objection.
bool TFormCadastrarReceitaDiversa::strNumeroBoletoExit() {
    // A blank number passes here; the item as a whole is judged when it is saved.
    if (SemDigitos(strNumeroBoleto->text())) return true;
    TSessao& sessao = Sessao();
    const QString comarca = QString::number(sessao.ComarcaId);
    // The text goes in as typed, check digit included, unlike the query below, which takes the
    // number without it.
    const std::unique_ptr<DataSetMemoria> consulta =
        ConsultarBoleto(sessao.Conexao, strNumeroBoleto->text(), comarca);
    const int codigo = consulta->FieldByName(QStringLiteral("erro")).AsInteger();
    bool cadastrado = false;
    // For these three codes the message also depends on whether the district already has the slip,
    // so only they cost a second query. EhNumeroDeBoleto must accept the number before it is
    // bound; otherwise cadastrado stays false.
    if ((codigo == -6 || codigo == -5 || codigo == -4) && EhNumeroDeBoleto(NumeroSemDigito())) {
        Query existe(sessao.Conexao, kSqlBoletoDaComarca);
        existe.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        existe.ParamByName("intNumeroBoleto") = NumeroSemDigito();
        existe.Open();
        cadastrado = !existe.IsEmpty();
    }
    if (const std::optional<QString> mensagem = MensagemBoletoReceita(codigo, cadastrado)) {
        ShowMessage(*mensagem);
        strNumeroBoleto->setFocus();
        return false;
    }
    return true;
}

// The number is cleared because one typed for 11 digits does not fit the 17-digit mask, nor the
// reverse. Anyone filling the number in code must therefore do it after this call.
void TFormCadastrarReceitaDiversa::rdgTipoBoletoClick() {
    strNumeroBoleto->SetEditMask(rdgTipoBoleto->ItemIndex() == 1 ? kMascaraLonga : kMascaraCurta);
    strNumeroBoleto->clear();
}

// Saves one item in two stages: RecusaItemReceita judges the values taken from the screen, then
// SalvarItemReceita, which can still refuse, stores them. Everything is read from the controls
// again, so the save does not depend on the exit handlers having run.
void TFormCadastrarReceitaDiversa::BtnIncluirReceitaClick() {
    DadosItemReceita dados;
    dados.TipoReceitaId = IntTipoReceitaId->LookupValue().toInt();
    dados.Valor = Dinheiro::DoTexto(monValorBoleto->text());
    dados.ValorInformado =
        IntTipoReceitaId->ValorDaColuna(QStringLiteral("bolValorInformado")) != u"N";
    dados.ValorDoTipo =
        Dinheiro::DoNumeric(IntTipoReceitaId->ValorDaColuna(QStringLiteral("monValorReceita")))
            .value_or(Dinheiro());
    // A mask without digits becomes a null string, so that leftover separators are not taken for a
    // number.
    dados.NumeroBoleto = SemDigitos(strNumeroBoleto->text()) ? QString() : NumeroSemDigito();
    // While the list is closed there is nothing to search, and TipoListado keeps its default.
    if (SqlReceitaDiscriminacao->Active())
        dados.TipoListado =
            SqlReceitaDiscriminacao->Locate("intTipoReceitaId", dados.TipoReceitaId);
    if (const std::optional<Recusa> recusa = RecusaItemReceita(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    ItemReceita item;
    item.Comarca = Sessao().ComarcaId;
    item.Data = DataReceita();
    item.Pagante = strPagante->text();
    item.TipoReceitaId = dados.TipoReceitaId;
    // Valor is empty when the amount text could not be read, so this relies on RecusaItemReceita
    // having refused that case above.
    item.Valor = *dados.Valor;
    // A zero amount is saved without a slip, even if the field still holds a number.
    item.NumeroBoleto = dados.Valor->Zero() ? QString() : dados.NumeroBoleto;
    item.Observacao = strObservacao->text();
    try {
        const ReceitaSalva salva = SalvarItemReceita(Sessao().Conexao, item);
        if (salva.recusa) {
            MostrarRecusaNaTela(this, *salva.recusa);
        } else {
            // From the first saved item on, date and payer are locked, so further items join the
            // same list; InserirClick unlocks them.
            dtaReceita->setReadOnly(true);
            strPagante->setReadOnly(true);
            LimparItem();
            LerItens();
        }
    } catch (const ErroBanco& erro) {
        Mensagens().Mostrar(TipoMensagem::Erro,
                            QStringLiteral("Não foi possível salvar a  receita diversa. ") +
                                MensagemDaExcecao(erro),
                            Botoes::Ok, QStringLiteral("ERRO"));
    }
    // Also reached after a refusal by SalvarItemReceita or a database error, but not after the
    // earlier refusal, which returns before it.
    Inserir->setEnabled(true);
}

// Cancels the receipt of the current row together with its slip, after a confirmation that names
// both. With no list or an empty one it does nothing.
void TFormCadastrarReceitaDiversa::btnCancelarReceitaClick() {
    if (!SqlReceitaDiscriminacao->Active() || SqlReceitaDiscriminacao->IsEmpty()) return;
    const QString numero = SqlReceitaDiscriminacao->FieldByName("intNumeroBoleto").AsString();
    const QString tipo = SqlReceitaDiscriminacao->FieldByName("strTipoReceita").AsString();
    const QString pergunta = QStringLiteral("Deseja cancelar o boleto ") + numero +
                             QStringLiteral(" e a Certidão ") + tipo + QStringLiteral(" ? ");
    if (Mensagens().Mostrar(TipoMensagem::Confirmacao, pergunta, Botoes::SimNao,
                            QApplication::applicationDisplayName() +
                                QStringLiteral(": Confirmação")) != Resposta::Sim)
        return;
    // The receipt is identified by intReceitaId, not by the id of the item shown in the row.
    const RespostaProcedimento resposta = CancelarItemReceita(
        Sessao().Conexao, Sessao().ComarcaId,
        SqlReceitaDiscriminacao->FieldByName("intReceitaId").AsInteger(), Sessao().UsuarioId);
    if (resposta.Ok()) {
        LimparItem();
        LerItens();
    } else {
        // When the call itself failed, falha holds the text to show; otherwise the reply's own
        // mensagem does. The fields and the list are left untouched.
        Mensagens().Mostrar(TipoMensagem::Erro,
                            QStringLiteral("Não foi possível cancelar receita/boleto. ") +
                                (resposta.falhou ? resposta.falha : resposta.mensagem),
                            Botoes::Ok, QStringLiteral("ERRO"));
    }
    Inserir->setEnabled(true);
}

// Copies the current row into the item fields; PesquisarReceita also calls it to show the first
// item. The type's exit handler is not called, so the amount shown is the one stored with the item
// and not the type's current price.
void TFormCadastrarReceitaDiversa::grdReceitaDblClick() {
    if (!SqlReceitaDiscriminacao->Active() || SqlReceitaDiscriminacao->IsEmpty()) return;
    const QString numero = SqlReceitaDiscriminacao->FieldByName("intNumeroBoleto").AsString();
    // The stored number has no check digit, so "12345678901", with 11 characters, selects index 0.
    // Any other length selects index 1, including the empty text of an item without a slip.
    rdgTipoBoleto->SetItemIndex(numero.size() == 11 ? 0 : 1);
    // Has to run before the number is written below: it sets the mask for the chosen length and
    // clears the field.
    rdgTipoBoletoClick();
    IntTipoReceitaId->SetLookupValue(
        SqlReceitaDiscriminacao->FieldByName("intTipoReceitaId").AsString());
    monValorBoleto->setText(SqlReceitaDiscriminacao->FieldByName("monReceitaDiscriminacao")
                                .AsDinheiro()
                                .Formatar(u"###0.00;(###0.00)"));
    strNumeroBoleto->setText(numero);
    strObservacao->setText(SqlReceitaDiscriminacao->FieldByName("strObservacao").AsString());
}

// Prints the account of the date and payer on screen, with the name trimmed and in upper case as
// in LerItens, so both use the same key. Only that key and the district are passed on; an item
// typed but not saved does not reach the report. Without a valid date or a payer it returns
// silently.
void TFormCadastrarReceitaDiversa::ImprimirClick() {
    if (!DataReceita().isValid() || strPagante->text().trimmed().isEmpty()) return;
    ImprimirContaReceitaDiversa(this, DataReceita(), strPagante->text().trimmed().toUpper(),
                                Sessao().ComarcaId);
}
