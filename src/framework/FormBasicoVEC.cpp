/*
 * Runs the editing cycle of a penal-execution screen: show a row, start a new one, save, delete or
 * cancel, and move between rows. Scrolling SqlPrincipal updates the counter and, through
 * CarregarCampos, the controls; the vinculo functions do the actual binding between controls and
 * queries. The caption of Apagar doubles as the form's state: "&Cancelar" marks a new record in
 * progress, "&Apagar" the normal state. Handlers test that caption, so it has to change together
 * with the enabled buttons. A descendant must set CampoChave before the first save, and its text
 * picks between insert and update.
 */
#include "framework/FormBasicoVEC.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "framework/FormLocalizar.h"
#include "framework/Sessao.h"
#include "framework/VinculoControles.h"
#include "platform/Mensagens.h"

// These are shared by all forms of this class and start out empty. FormCreate reads them to enable
// the buttons, so one installed later does not enable its button on a form already created.
std::function<void(QWidget* dono)> TFormBasicoVEC::AbrirCalculadora;
std::function<void(QWidget* dono)> TFormBasicoVEC::ConsultarProcessoVEC;
std::function<void(QWidget* dono)> TFormBasicoVEC::ConsultarProcesso;

// Only builds and connects; values that depend on the session's district or on the installed
// functions are set in FormCreate.
TFormBasicoVEC::TFormBasicoVEC(QWidget* dono) : TFormModelo(dono) {
    Inserir = NovoBotao(ToolBar2, QStringLiteral("Inserir"), QStringLiteral("&Novo"));
    Salvar = NovoBotao(ToolBar2, QStringLiteral("Salvar"), QStringLiteral("&Salvar"));
    Imprimir = NovoBotao(ToolBar2, QStringLiteral("Imprimir"), QStringLiteral("&Imprimir"));
    Localizar = NovoBotao(ToolBar2, QStringLiteral("Localizar"), QStringLiteral("&Localizar"));
    NovoSeparador(ToolBar2, QStringLiteral("ToolButton6"));
    Apagar = NovoBotao(ToolBar2, QStringLiteral("Apagar"), QStringLiteral("&Apagar"));
    VEC = NovoBotao(ToolBar2, QStringLiteral("VEC"), QStringLiteral("&VEC"));
    NovoSeparador(ToolBar2, QStringLiteral("ToolButton7"));
    Processo = NovoBotao(ToolBar2, QStringLiteral("Processo"), QStringLiteral("&Processo"));
    Calculadora =
        NovoBotao(ToolBar2, QStringLiteral("Calculadora"), QStringLiteral("&Calculadora"));

    QtdRegistros = new QLabel(Panel4);
    QtdRegistros->setObjectName(QStringLiteral("QtdRegistros"));
    LayoutTitulo()->addWidget(QtdRegistros);
    intMunicipioComarcaId = new TwwDBEdit(Panel4, QStringLiteral("intMunicipioComarcaId"));
    intMunicipioComarcaId->hide();
    ToolBar3 = new QFrame(Panel4);
    ToolBar3->setObjectName(QStringLiteral("ToolBar3"));
    auto* navegador = new QHBoxLayout(ToolBar3);
    navegador->setContentsMargins(0, 0, 0, 0);
    // Buttons join the bar in the order of the calls, so the calls below also fix the order on the
    // screen.
    const auto botao = [&](const char* nome, const char* texto, const char* dica) {
        auto* b = new QToolButton(ToolBar3);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QString::fromUtf8(texto));
        b->setToolTip(QString::fromUtf8(dica));
        navegador->addWidget(b);
        return b;
    };
    ButtonPrimeiro = botao("ButtonPrimeiro", "|<", "Primeiro registro");
    ButtonPaginaAnterior = botao("ButtonPaginaAnterior", "<<", "Página anterior");
    ButtonAnterior = botao("ButtonAnterior", "<", "Registro anterior");
    ButtonProximo = botao("ButtonProximo", ">", "Próximo registro");
    ButtonPaginaProximo = botao("ButtonPaginaProximo", ">>", "Próxima página");
    ButtonUltimo = botao("ButtonUltimo", ">|", "Último registro");
    LayoutTitulo()->addWidget(ToolBar3);

    Conexao& conexao = Sessao().Conexao;
    SqlPrincipal = new TADOQuery(this, QStringLiteral("SqlPrincipal"), conexao);
    DsSqlPrincipal = new TDataSource(this, QStringLiteral("DsSqlPrincipal"), SqlPrincipal);
    SqlSalvar = new TADOQuery(this, QStringLiteral("SqlSalvar"), conexao);
    SqlInserir = new TADOQuery(this, QStringLiteral("SqlInserir"), conexao);
    SqlApagar = new TADOQuery(this, QStringLiteral("SqlApagar"), conexao);
    for (TADOQuery* q : {SqlSalvar, SqlInserir, SqlApagar}) q->Tag = 1;
    // Goes through the virtual method, so a descendant's override sees each scroll too.
    SqlPrincipal->AfterScroll = [this](TADOQuery&) { SqlPrincipalAfterScroll(); };

    // The lambdas call the virtual handlers on this, so an override in a descendant runs without
    // being connected again.
    connect(Inserir, &QToolButton::clicked, this, [this] { InserirClick(); });
    connect(Salvar, &QToolButton::clicked, this, [this] { SalvarClick(); });
    connect(Localizar, &QToolButton::clicked, this, [this] { LocalizarClick(); });
    connect(Apagar, &QToolButton::clicked, this, [this] { ApagarClick(); });
    connect(VEC, &QToolButton::clicked, this, [this] { VECClick(); });
    connect(Processo, &QToolButton::clicked, this, [this] { ProcessoClick(); });
    connect(Calculadora, &QToolButton::clicked, this, [this] { CalculadoraClick(); });
    connect(ButtonPrimeiro, &QToolButton::clicked, this, [this] { ButtonPrimeiroClick(); });
    connect(ButtonPaginaAnterior, &QToolButton::clicked, this,
            [this] { ButtonPaginaAnteriorClick(); });
    connect(ButtonAnterior, &QToolButton::clicked, this, [this] { ButtonAnteriorClick(); });
    connect(ButtonProximo, &QToolButton::clicked, this, [this] { ButtonProximoClick(); });
    connect(ButtonPaginaProximo, &QToolButton::clicked, this,
            [this] { ButtonPaginaProximoClick(); });
    connect(ButtonUltimo, &QToolButton::clicked, this, [this] { ButtonUltimoClick(); });
}

// The district goes into the hidden edit so that statements can take it as a parameter, like the
// value of any other control named after one.
void TFormBasicoVEC::FormCreate() {
    TFormModelo::FormCreate();
    intMunicipioComarcaId->setText(QString::number(Sessao().ComarcaId));
    Calculadora->setEnabled(static_cast<bool>(AbrirCalculadora));
    VEC->setEnabled(static_cast<bool>(ConsultarProcessoVEC));
    Processo->setEnabled(static_cast<bool>(ConsultarProcesso));
}

// OperacaoOk is reset last, so it reports on a statement run since the form was shown and not on
// an earlier showing.
void TFormBasicoVEC::FormShow() {
    AbrirConsultas(true);
    OperacaoOk = false;
}

// The base decides first and may set Action to caNone to keep the form open; the queries then have
// to stay open, since the user goes on working with them.
void TFormBasicoVEC::FormClose(TCloseAction& Action) {
    TFormModelo::FormClose(Action);
    if (Action != TCloseAction::caNone) AbrirConsultas(false);
}

// Both conditions are needed: a new record in which nothing was typed can be dropped without loss,
// and so is not pending.
bool TFormBasicoVEC::EdicaoPendente() const {
    return Apagar->text() == QLatin1String("&Cancelar") && Digitado();
}

// The base sees the key first, and Key is a reference, so the tests below use whatever value it
// leaves. Going through click() gives the keys the same path as the mouse; while a new record is
// open Inserir is disabled and F2 does nothing.
void TFormBasicoVEC::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    TFormModelo::FormKeyDown(Key, Shift);
    if (Key == Qt::Key_F2 && Inserir->isEnabled()) Inserir->click();
    if (Key == Qt::Key_F3 && Salvar->isEnabled()) Salvar->click();
}

// Fechar is in the group so that a new record is ended by saving or cancelling before the form is
// closed with that button. Salvar is left out because callers set it to the opposite state.
void TFormBasicoVEC::BotoesDeRegistro(bool habilitados) {
    Inserir->setEnabled(habilitados);
    Localizar->setEnabled(habilitados);
    Imprimir->setEnabled(habilitados);
    Fechar->setEnabled(habilitados);
}

// Switches the form to its new-record state. The typed mark is cleared after the fields are
// emptied, so the record starts with nothing typed and EdicaoPendente answers false until the user
// enters something.
void TFormBasicoVEC::InserirClick() {
    Apagar->setText(QStringLiteral("&Cancelar"));
    BotoesDeRegistro(false);
    Salvar->setEnabled(true);
    LimparCampos();
    EsquecerDigitado();
}

// A missing CampoChave is a programming error in the descendant, so it is raised before a button
// or a row changes.
void TFormBasicoVEC::SalvarClick() {
    if (!CampoChave) throw std::logic_error("O formulário não definiu CampoChave.");
    BotoesDeRegistro(true);
    Salvar->setEnabled(false);
    // The key's text chooses the statement: empty, as for a new record, runs SqlInserir; "87" runs
    // SqlSalvar on the existing row.
    ExecutarSql(CampoChave->text().isEmpty() ? *SqlInserir : *SqlSalvar);
    Apagar->setText(QStringLiteral("&Apagar"));
}

// One button with two jobs, told apart by its caption. Answering No leaves rows, fields and
// buttons as they were. After Yes, both jobs end in the same state: caption "&Apagar", record
// buttons enabled and Salvar disabled.
void TFormBasicoVEC::ApagarClick() {
    bool confirmou;
    if (Apagar->text() == QLatin1String("&Apagar")) {
        confirmou = Confirmar(QStringLiteral("Deseja apagar o registro!"));
        if (confirmou) ExecutarSql(*SqlApagar);
    } else {
        confirmou = Confirmar(QStringLiteral("Deseja cancelar as alterações?"));
        if (confirmou) {
            // Cancelling reloads the main query's current row over what was typed, and only then
            // clears the typed mark, so the reloaded values do not count as an edit.
            CarregarCampos();
            EsquecerDigitado();
        }
    }
    if (!confirmou) return;
    Apagar->setText(QStringLiteral("&Apagar"));
    BotoesDeRegistro(true);
    Salvar->setEnabled(false);
}

// Shows, for example, "Registro 3 de 12.   ". A descendant that sets Tag to 1 on the main query
// keeps the counter but stops the scroll from filling the controls.
void TFormBasicoVEC::SqlPrincipalAfterScroll() {
    QtdRegistros->setText(QStringLiteral("Registro ") + QString::number(SqlPrincipal->RecNo()) +
                          QStringLiteral(" de ") + QString::number(SqlPrincipal->RecordCount()) +
                          QStringLiteral(".   "));
    if (SqlPrincipal->Tag != 1) CarregarCampos();
}

// Moves by a number of rows and stops at the ends. Row numbers start at 1: with 12 rows and the
// cursor on 5, +10 asks for 15 and lands on 12, and -10 asks for -5 and lands on 1. The test for
// an empty query must come first, because std::clamp needs an upper bound not below the lower one,
// and no rows would give the range 1 to 0.
void TFormBasicoVEC::MoverPor(int linhas) {
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    const int alvo = std::clamp(SqlPrincipal->RecNo() + linhas, 1, SqlPrincipal->RecordCount());
    SqlPrincipal->setRecNo(alvo);
}

// First and Last need an open query, so the click is ignored while it is closed.
void TFormBasicoVEC::ButtonPrimeiroClick() {
    if (SqlPrincipal->Active()) SqlPrincipal->First();
}
void TFormBasicoVEC::ButtonAnteriorClick() {
    MoverPor(-1);
}
void TFormBasicoVEC::ButtonProximoClick() {
    MoverPor(1);
}
void TFormBasicoVEC::ButtonUltimoClick() {
    if (SqlPrincipal->Active()) SqlPrincipal->Last();
}
// A page is ten rows here, whatever the screen shows; ButtonPaginaProximoClick must use the same
// step.
void TFormBasicoVEC::ButtonPaginaAnteriorClick() {
    MoverPor(-10);
}
void TFormBasicoVEC::ButtonPaginaProximoClick() {
    MoverPor(10);
}

// The search runs on CampoLocalizar, the column a descendant chooses, and only if the dialog was
// confirmed. The unique_ptr deletes the dialog on return; without it, each search would leave one
// more child alive until the form is destroyed.
void TFormBasicoVEC::LocalizarClick() {
    auto dialogo = std::make_unique<TFormLocalizar>(this);
    dialogo->Label1->setText(QStringLiteral("Procurar por:"));
    dialogo->exec();
    if (dialogo->Confirmado) SqlPrincipal->LocalizarInicio(CampoLocalizar, dialogo->Texto->text());
}

// The test stays although the button is disabled without a function, because the method can also
// be called directly, and calling an empty std::function throws. The next two handlers follow the
// same rule.
void TFormBasicoVEC::CalculadoraClick() {
    if (AbrirCalculadora) AbrirCalculadora(this);
}

void TFormBasicoVEC::VECClick() {
    if (ConsultarProcessoVEC) ConsultarProcessoVEC(this);
}

void TFormBasicoVEC::ProcessoClick() {
    if (ConsultarProcesso) ConsultarProcesso(this);
}

// Reads through the data source and not SqlPrincipal itself, so a form whose source points to
// another query loads from that one. With no data set, the controls keep their contents.
void TFormBasicoVEC::CarregarCampos() {
    if (TADOQuery* principal = DsSqlPrincipal->DataSet())
        vinculo::CarregarCampos(this, *principal, true);
}

void TFormBasicoVEC::LimparCampos() {
    vinculo::LimparCampos(this, Sessao().ComarcaId);
}

void TFormBasicoVEC::AbrirConsultas(bool abrir) {
    vinculo::AbrirConsultas(this, abrir, Sessao().ComarcaId);
}

// The outcome is kept in OperacaoOk, where a descendant can check it after SalvarClick or
// ApagarClick returns.
void TFormBasicoVEC::ExecutarSql(TADOQuery& instrucao) {
    OperacaoOk = vinculo::ExecutarSql(this, instrucao, DsSqlPrincipal->DataSet());
}
