/*
 * Gives a database form its common frame: record buttons, a navigator and the queries behind them.
 * The constructor builds the widgets and queries and ties them to the click methods. SqlPrincipal
 * holds the list of rows; when it scrolls, the counter and usually the fields follow. Saving,
 * inserting and deleting use separate queries that all run through ExecutarSql, which leaves the
 * outcome in OperacaoOk. The caption of Apagar doubles as the form's mode: InserirClick turns it
 * to "&Cancelar", and a confirmed ApagarClick puts "&Apagar" back.
 */
#include "framework/FormBasico.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>
#include <stdexcept>

#include "framework/Componentes.h"
#include "framework/FormLocalizar.h"
#include "framework/FormatosSessao.h"
#include "framework/NumeracaoChaves.h"
#include "framework/Sessao.h"
#include "framework/VinculoControles.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"

// Shared by all forms of this class and empty until assigned; ConsultarClick tests it before the
// call.
std::function<void(QWidget* dono)> TFormBasico::AbrirConsultaProcessos;

namespace {

QToolButton* BotaoNavegador(QFrame* barra, QHBoxLayout* layout, const QString& nome,
                            const QString& texto, const QString& dica) {
    auto* botao = new QToolButton(barra);
    botao->setObjectName(nome);
    botao->setText(texto);
    botao->setToolTip(dica);
    botao->setAutoRaise(true);
    // 27 wide at least, wider where the font needs it for "<<" or ">>".
    botao->setFixedHeight(26);
    botao->setMinimumWidth(27);
    layout->addWidget(botao);
    return botao;
}

QLabel* RotuloItalico(QWidget* pai, const QString& nome, const QString& texto, const char* cor) {
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(nome);
    QFont fonte = rotulo->font();
    fonte.setItalic(true);
    rotulo->setFont(fonte);
    rotulo->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(cor)));
    return rotulo;
}

// A navigator button on a list that is not open has no row to move to and
// does nothing. A move whose consequences fail (the row's fields, a form's
// own reaction to the new row) leaves the list where the failure stopped it
// and tells the user why.
void MoverNaLista(TADOQuery& lista, const std::function<void()>& mover) {
    // Checked outside the try, so a closed list is passed over silently and not reported as an
    // error.
    if (!lista.Active()) return;
    try {
        mover();
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
    }
}

}  // namespace

TFormBasico::TFormBasico(QWidget* dono) : TFormModelo(dono) {
    setWindowState(windowState() | Qt::WindowMaximized);
    // Maroon where a control can be used; the disabled colours stay the
    // style's, or a disabled button would look as live as the others.
    QPalette paleta = palette();
    for (QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole papel :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            paleta.setColor(grupo, papel, clMaroon);
    setPalette(paleta);

    // The client area scrolls when the form is larger than the screen.
    auto* rolagem = new QScrollArea(this);
    rolagem->setObjectName(QStringLiteral("RolagemCliente"));
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidgetResizable(true);
    // replaceWidget hands back the layout item that held AreaCliente, and the caller owns it; the
    // delete frees that item, not the widget. The swap comes before setWidget, which reparents
    // AreaCliente and so takes it out of this layout, leaving nothing to replace.
    delete LayoutFormulario()->replaceWidget(AreaCliente, rolagem);
    rolagem->setWidget(AreaCliente);
    // QScrollArea::setWidget turns this property on, so it can only be turned off afterwards. With
    // the viewport's fill off too, the form's own background shows through.
    AreaCliente->setAutoFillBackground(false);
    rolagem->viewport()->setAutoFillBackground(false);

    Inserir = NovoBotao(ToolBar2, QStringLiteral("Inserir"), QStringLiteral("&Novo"));
    Salvar = NovoBotao(ToolBar2, QStringLiteral("Salvar"), QStringLiteral("&Salvar"));
    Imprimir = NovoBotao(ToolBar2, QStringLiteral("Imprimir"), QStringLiteral("&Imprimir"));
    Localizar = NovoBotao(ToolBar2, QStringLiteral("Localizar"), QStringLiteral("&Local."),
                          QStringLiteral("Localizar"));
    ToolButton6 = NovoSeparador(ToolBar2, QStringLiteral("ToolButton6"));
    Apagar = NovoBotao(ToolBar2, QStringLiteral("Apagar"), QStringLiteral("&Apagar"));
    ToolButton7 = NovoSeparador(ToolBar2, QStringLiteral("ToolButton7"));
    Consultar = NovoBotao(ToolBar2, QStringLiteral("Consultar"), QStringLiteral("&Consultar"),
                          QStringLiteral("Consulta Outros Processos"));

    QtdRegistros = RotuloItalico(Panel4, QStringLiteral("QtdRegistros"), {}, "#800000");
    lblEspaco = new QLabel(QStringLiteral("     "), Panel4);
    lblEspaco->setObjectName(QStringLiteral("lblEspaco"));
    lblLocaliza = RotuloItalico(Panel4, QStringLiteral("lblLocaliza"), {}, "#0000ff");
    intMunicipioComarcaId = new TwwDBEdit(Panel4, QStringLiteral("intMunicipioComarcaId"));
    // Never shown to the user: it carries the session's ComarcaId as a control of the form, filled
    // in FormCreate.
    intMunicipioComarcaId->hide();
    ToolBar3 = new QFrame(Panel4);
    ToolBar3->setObjectName(QStringLiteral("ToolBar3"));
    layoutNavegador_ = new QHBoxLayout(ToolBar3);
    layoutNavegador_->setContentsMargins(0, 0, 0, 0);
    layoutNavegador_->setSpacing(0);
    ButtonPrimeiro = BotaoNavegador(ToolBar3, layoutNavegador_, QStringLiteral("ButtonPrimeiro"),
                                    QStringLiteral("|<"), QStringLiteral("Primeiro Registro"));
    ButtonPaginaAnterior =
        BotaoNavegador(ToolBar3, layoutNavegador_, QStringLiteral("ButtonPaginaAnterior"),
                       QStringLiteral("<<"), QStringLiteral("Retroceder 10 Registros"));
    ButtonAnterior = BotaoNavegador(ToolBar3, layoutNavegador_, QStringLiteral("ButtonAnterior"),
                                    QStringLiteral("<"), QStringLiteral("Registro Anterior"));
    ButtonProximo = BotaoNavegador(ToolBar3, layoutNavegador_, QStringLiteral("ButtonProximo"),
                                   QStringLiteral(">"), QStringLiteral("Próximo Registro"));
    ButtonPaginaProximo =
        BotaoNavegador(ToolBar3, layoutNavegador_, QStringLiteral("ButtonPaginaProximo"),
                       QStringLiteral(">>"), QStringLiteral("Avançar 10 Registros"));
    ButtonUltimo = BotaoNavegador(ToolBar3, layoutNavegador_, QStringLiteral("ButtonUltimo"),
                                  QStringLiteral(">|"), QStringLiteral("Último Registro"));
    LayoutTitulo()->addWidget(lblLocaliza);
    LayoutTitulo()->addWidget(lblEspaco);
    LayoutTitulo()->addWidget(QtdRegistros);
    LayoutTitulo()->addWidget(intMunicipioComarcaId);
    LayoutTitulo()->addWidget(ToolBar3);

    Conexao& conexao = Sessao().Conexao;
    SqlPrincipal = new TADOQuery(this, QStringLiteral("SqlPrincipal"), conexao);
    DsSqlPrincipal = new TDataSource(this, QStringLiteral("DsSqlPrincipal"), SqlPrincipal);
    SqlSalvar = new TADOQuery(this, QStringLiteral("SqlSalvar"), conexao);
    SqlInserir = new TADOQuery(this, QStringLiteral("SqlInserir"), conexao);
    SqlApagar = new TADOQuery(this, QStringLiteral("SqlApagar"), conexao);
    SqlExecutar = new TADOQuery(this, QStringLiteral("SqlExecutar"), conexao);
    SqlSalvar->Tag = 1;
    SqlInserir->Tag = 1;
    SqlApagar->Tag = 1;
    SqlExecutar->Tag = 1;
    // The navigator methods only move the query; the counter and the fields follow through this
    // hook.
    SqlPrincipal->AfterScroll = [this](TADOQuery&) { SqlPrincipalAfterScroll(); };

    LigarBotoes();
}

// Each connection has the form as its context object, so none of them outlives it.
void TFormBasico::LigarBotoes() {
    connect(Inserir, &QToolButton::clicked, this, [this] { InserirClick(); });
    connect(Salvar, &QToolButton::clicked, this, [this] { SalvarClick(); });
    connect(Localizar, &QToolButton::clicked, this, [this] { LocalizarClick(); });
    connect(Apagar, &QToolButton::clicked, this, [this] { ApagarClick(); });
    connect(Consultar, &QToolButton::clicked, this, [this] { ConsultarClick(); });
    connect(ButtonPrimeiro, &QToolButton::clicked, this, [this] { ButtonPrimeiroClick(); });
    connect(ButtonPaginaAnterior, &QToolButton::clicked, this,
            [this] { ButtonPaginaAnteriorClick(); });
    connect(ButtonAnterior, &QToolButton::clicked, this, [this] { ButtonAnteriorClick(); });
    connect(ButtonProximo, &QToolButton::clicked, this, [this] { ButtonProximoClick(); });
    connect(ButtonPaginaProximo, &QToolButton::clicked, this,
            [this] { ButtonPaginaProximoClick(); });
    connect(ButtonUltimo, &QToolButton::clicked, this, [this] { ButtonUltimoClick(); });
}

// Follows the data source and not SqlPrincipal: loading fields and running statements use
// whichever query DsSqlPrincipal points at, while the navigator stays on SqlPrincipal.
// CarregarCampos allows for a null result.
TADOQuery* TFormBasico::ConsultaPrincipal() const {
    return DsSqlPrincipal->DataSet();
}

// ---------------------------------------------------------------- life

void TFormBasico::FormCreate() {
    TFormModelo::FormCreate();
    intMunicipioComarcaId->setText(QString::number(Sessao().ComarcaId));
}

void TFormBasico::FormShow() {
    // OperacaoOk is cleared once the queries are open, so a success left from an earlier showing
    // is not taken for one of this showing.
    AbrirConsultas(true);
    OperacaoOk = false;
}

void TFormBasico::FormClose(TCloseAction& Action) {
    // Action is left as the caller set it.
    Q_UNUSED(Action);
}

void TFormBasico::FormDestroy() {
    TFormModelo::FormDestroy();
}

// Both conditions are needed. After InserirClick the caption alone says "&Cancelar", but a new
// record in which nothing was typed yet is not a pending edit.
bool TFormBasico::EdicaoPendente() const {
    return Apagar->text() == QLatin1String("&Cancelar") && Digitado();
}

void TFormBasico::FecharClick() {
    // Asked before anything is closed, so a refusal leaves the list open and the form as it was.
    if (!PodeFechar()) return;
    // The main query is read-only: there is no pending change to cancel.
    SqlPrincipal->Close();
    TFormModelo::FecharClick();
}

void TFormBasico::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    // The base form goes first and takes Key by reference, so the tests below see the key as it
    // left it. F2 and F3 then use click(), the same path as the mouse.
    TFormModelo::FormKeyDown(Key, Shift);
    if (Key == Qt::Key_F2 && Inserir->isEnabled()) Inserir->click();
    if (Key == Qt::Key_F3 && Salvar->isEnabled()) Salvar->click();
}

// ---------------------------------------------------------------- modes

void TFormBasico::BotoesDeRegistro(bool habilitados) {
    // Salvar and Apagar are left out on purpose of the mode: during an insertion they are the two
    // ways to go on, storing the record or cancelling it. Fechar is held back until one of them is
    // used.
    Inserir->setEnabled(habilitados);
    Localizar->setEnabled(habilitados);
    Imprimir->setEnabled(habilitados);
    Fechar->setEnabled(habilitados);
}

// Only prepares the form; no row is written before SalvarClick. EsquecerDigitado comes last so
// that changes made by clearing the fields do not count as the user's typing.
void TFormBasico::InserirClick() {
    Apagar->setText(QStringLiteral("&Cancelar"));
    BotoesDeRegistro(false);
    LimparCampos();
    EsquecerDigitado();
}

// The key field chooses the statement: with "57" in it the record is updated, and with an empty
// text a new one is inserted. An empty TabelaNumerada means the insertion needs no numbering lock.
// The form must have set CampoChave before this runs.
void TFormBasico::SalvarClick() {
    if (!CampoChave) throw std::logic_error("O formulário não definiu CampoChave.");
    BotoesDeRegistro(true);
    if (!CampoChave->text().isEmpty()) {
        ExecutarAlteracao();
        return;
    }
    const QString tabela = TabelaNumerada();
    if (tabela.isEmpty()) {
        ExecutarInclusao();
        return;
    }
    // The key is read and the row written under the table's lock, so that
    // another workstation numbering the same table waits for this row.
    TravaNumeracao trava(SqlInserir->Connection(), tabela);
    // The number has to be in the key field before the insertion runs on this form. The key
    // control's objectName is also the column name. When TabelaChave is empty the field is left
    // alone, though the lock is still held.
    if (!TabelaChave.isEmpty())
        CampoChave->setText(QString::number(ProximoCodigo(TabelaChave, CampoChave->objectName())));
    ExecutarInclusao();
    // Reached only when nothing above threw; an exception destroys trava without Concluir.
    trava.Concluir();
}

// The caption decides what the click means: "&Apagar" deletes the record, and any other text
// cancels the edit. Answering no leaves the caption, the buttons and the fields untouched.
void TFormBasico::ApagarClick() {
    bool confirmou;
    if (Apagar->text() == QLatin1String("&Apagar")) {
        confirmou = Confirmar(QStringLiteral("Deseja apagar o registro!"));
        if (confirmou) ExecutarExclusao();
    } else {
        confirmou = Confirmar(QStringLiteral("Deseja cancelar as alterações?"));
        if (confirmou) {
            // Loading the current row again overwrites what was typed. The typing is forgotten
            // after that, so EdicaoPendente does not see the reload as an edit.
            CarregarCampos();
            EsquecerDigitado();
        }
    }
    if (!confirmou) return;
    Apagar->setText(QStringLiteral("&Apagar"));
    BotoesDeRegistro(true);
}

void TFormBasico::ExecutarAlteracao() {
    // The key is read before the statement runs: should the list move meanwhile,
    // SqlPrincipalAfterScroll can reload the fields and put another record's key here.
    const qint64 chave = vinculo::TextoParaInteiro(CampoChave->text());
    ExecutarSql(*SqlSalvar);
    // Brings the list to the record just saved, found by the key control's objectName as the
    // column. A nonzero Tag on SqlPrincipal turns this off.
    if (SqlPrincipal->Tag == 0) SqlPrincipal->Locate(CampoChave->objectName(), chave);
}

void TFormBasico::ExecutarInclusao() {
    // SalvarClick comes here with or without the numbering lock, and has settled the key field by
    // then.
    ExecutarSql(*SqlInserir);
}

void TFormBasico::ExecutarExclusao() {
    // Asks nothing itself; the question to the user belongs to ApagarClick.
    ExecutarSql(*SqlApagar);
}

void TFormBasico::SqlPrincipalAfterScroll() {
    // On the third of twenty rows this reads "Registro 3 de 20."
    QtdRegistros->setText(QStringLiteral("Registro ") + QString::number(SqlPrincipal->RecNo()) +
                          QStringLiteral(" de ") + QString::number(SqlPrincipal->RecordCount()) +
                          QStringLiteral(".   "));
    // A Tag of 1 keeps the fields as they are while the list moves; the counter is updated all the
    // same.
    if (SqlPrincipal->Tag != 1) CarregarCampos();
}

// ---------------------------------------------------------------- navigator

void TFormBasico::PrepararRecuo() {
    // Must be called before the move, because it judges the position the previous move left. The
    // backward buttons therefore go grey on the click after the one that reached the start.
    // Nothing is returned, so the move is still attempted; the forward buttons are enabled in
    // either case.
    if (SqlPrincipal->Bof()) {
        ButtonPrimeiro->setEnabled(false);
        ButtonPaginaAnterior->setEnabled(false);
        ButtonAnterior->setEnabled(false);
    }
    ButtonUltimo->setEnabled(true);
    ButtonPaginaProximo->setEnabled(true);
    ButtonProximo->setEnabled(true);
}

bool TFormBasico::PrepararAvanco() {
    // Also looks at the position before the move, but here the end refuses it: false tells the
    // click method to stop. The backward buttons come back only when the move may go on.
    if (SqlPrincipal->Eof()) {
        ButtonUltimo->setEnabled(false);
        ButtonPaginaProximo->setEnabled(false);
        ButtonProximo->setEnabled(false);
        return false;
    }
    ButtonPrimeiro->setEnabled(true);
    ButtonPaginaAnterior->setEnabled(true);
    ButtonAnterior->setEnabled(true);
    return true;
}

void TFormBasico::MoverComControlesDesligados(const std::function<void()>& mover) {
    // MoverNaLista catches a failing move and reports it, so EnableControls is still reached.
    // Pending events are processed inside the move, while the controls are off.
    SqlPrincipal->DisableControls();
    MoverNaLista(*SqlPrincipal, [&mover] {
        mover();
        QCoreApplication::processEvents();
    });
    SqlPrincipal->EnableControls();
}

// Moves up to `linhas` rows; running into either end marks it (Eof or Bof)
// as a move by one row there would.
void TFormBasico::MoverPor(int linhas) {
    const int atual = SqlPrincipal->RecNo();
    // With 25 rows, +10 from row 20 aims at 30 and stops on 25 through Last; from row 25 itself
    // Next is used, to run into the end. Going back, -10 from row 4 aims at -6 and stops on row 1
    // through First, and from row 1 Prior is used. From row 15, +10 aims at exactly 25 and is a
    // plain setRecNo.
    const int alvo = atual + linhas;
    if (alvo > SqlPrincipal->RecordCount()) {
        if (atual < SqlPrincipal->RecordCount())
            SqlPrincipal->Last();
        else
            SqlPrincipal->Next();
    } else if (alvo < 1) {
        if (atual > 1)
            SqlPrincipal->First();
        else
            SqlPrincipal->Prior();
    } else {
        SqlPrincipal->setRecNo(alvo);
    }
}

void TFormBasico::ButtonPrimeiroClick() {
    PrepararRecuo();
    MoverComControlesDesligados([this] { SqlPrincipal->First(); });
}

void TFormBasico::ButtonPaginaAnteriorClick() {
    PrepararRecuo();
    MoverComControlesDesligados([this] { MoverPor(-10); });
}

void TFormBasico::ButtonAnteriorClick() {
    PrepararRecuo();
    // A single step moves with the controls on, unlike the longer jumps, which switch them off
    // around the move.
    MoverNaLista(*SqlPrincipal, [this] { SqlPrincipal->Prior(); });
}

void TFormBasico::ButtonProximoClick() {
    // At the end of the list the click only greys the forward buttons.
    if (!PrepararAvanco()) return;
    MoverNaLista(*SqlPrincipal, [this] { SqlPrincipal->Next(); });
}

void TFormBasico::ButtonPaginaProximoClick() {
    if (!PrepararAvanco()) return;
    MoverComControlesDesligados([this] { MoverPor(10); });
}

void TFormBasico::ButtonUltimoClick() {
    if (!PrepararAvanco()) return;
    MoverComControlesDesligados([this] { SqlPrincipal->Last(); });
}

// ---------------------------------------------------------------- find, query

void TFormBasico::LocalizarClick() {
    // The dialog has the form as parent but is freed on leaving this method, so dialogs do not
    // pile up on the form. Its fields are read after exec while it still exists.
    auto dialogo = std::make_unique<TFormLocalizar>(this);
    const QString rotulo = lblLocaliza->text();
    // A label "Nome" becomes "Nome:", and a blank one falls back to the general prompt.
    dialogo->Label1->setText(rotulo.trimmed().isEmpty() ? QStringLiteral("Procurar por:")
                                                        : rotulo + u':');
    dialogo->exec();
    if (dialogo->Confirmado) SqlPrincipal->LocalizarInicio(CampoLocalizar, dialogo->Texto->text());
}

void TFormBasico::ConsultarClick() {
    // Filled before the hook runs, since the hook receives this form and may read the field.
    if (intMunicipioComarcaId->text().isEmpty())
        intMunicipioComarcaId->setText(QString::number(Sessao().ComarcaId));
    if (AbrirConsultaProcessos) AbrirConsultaProcessos(this);
}

// ---------------------------------------------------------------- services

int TFormBasico::ProximoCodigo(const QString& tabela, const QString& chave, const QString& condicao,
                               const QVariantMap& parametros) {
    // The leading :: picks the free function; without it the name would find this member.
    // SqlExecutar is used so that the list and the save queries are not disturbed.
    return ::ProximoCodigo(*SqlExecutar, tabela, chave, condicao, parametros);
}

bool TFormBasico::ValidaData(const QString& texto) {
    // The user is told here, so a caller only has to stop on false.
    if (TextoParaDataHora(texto).isValid()) return true;
    ShowMessage(QStringLiteral("Data Inválida!"));
    return false;
}

// Takes what lies between the first and the last separator, inner ones included: "a/b/c/d" with
// '/' gives "b/c". With no separator, or just one, the result is empty, as it is when the two
// stand side by side.
QString TFormBasico::TextoEntreDelimitadores(const QString& texto, QChar separador) {
    const qsizetype primeiro = texto.indexOf(separador);
    const qsizetype ultimo = texto.lastIndexOf(separador);
    if (primeiro < 0 || ultimo <= primeiro) return {};
    return texto.mid(primeiro + 1, ultimo - primeiro - 1);
}

void TFormBasico::RestaurarCorCampos() {
    CamposObrigatorios.RestaurarCores();
}

// ---------------------------------------------------------------- binding

void TFormBasico::CarregarCampos() {
    if (TADOQuery* principal = ConsultaPrincipal()) vinculo::CarregarCampos(this, *principal);
}

void TFormBasico::LimparCampos() {
    // ComarcaId comes from the session and not from the hidden edit, so a changed edit has no
    // effect here; the same holds for AbrirConsultas.
    vinculo::LimparCampos(this, Sessao().ComarcaId);
}

void TFormBasico::AbrirConsultas(bool abrir) {
    vinculo::AbrirConsultas(this, abrir, Sessao().ComarcaId);
}

void TFormBasico::PreencherParametros(TADOQuery& consulta) {
    vinculo::PreencherParametros(this, consulta);
}

void TFormBasico::ConverterValorParametro(Parametro& parametro, const QString& texto,
                                          AtributosParametro atributos) {
    // The outcome is written into parametro, which the caller passes by reference.
    vinculo::ConverterValorParametro(parametro, texto, atributos);
}

void TFormBasico::ExecutarSql(TADOQuery& instrucao) {
    // Update, insertion and deletion all end here, so OperacaoOk tells how the latest statement
    // went and each run overwrites the one before.
    OperacaoOk = vinculo::ExecutarSql(this, instrucao, ConsultaPrincipal());
}

TipoCampo TFormBasico::TipoPeloPrefixo(QStringView nome) {
    return vinculo::TipoPeloPrefixo(nome);
}
