/*
 * Maintains users and the profile rows that give them a profile in a comarca and sector. Moving in
 * the user grid resets the editing state and reopens the profile grid, whose own scroll fills the
 * profile editors. Two flags steer the screen: alterado_ for pending user data and editandoPerfil_
 * for a profile row being added; AplicarEstadoBotoes derives the buttons from them and must run
 * after they change. Reads and writes go through database functions, with rules checked before
 * each write, and carregando_ silences scroll handling during a reload.
 */
#include "admin/FormCadastrarUsuario.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "admin/CadastroUsuarioRegras.h"
#include "admin/TabelasSimples.h"
#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/VerificadorScram.h"

namespace {

// The users the operator may see; the function applies his rights.
const QString kSqlUsuarios = QStringLiteral(
    "select * from fnUsuariosCadastro(cast(:bolInativos as boolean),"
    " cast(:intMunicipioComarcaId as integer))");

// The profile rows of the loaded user the operator may see.
const QString kSqlPerfis = QStringLiteral(
    "select * from fnPerfisUsuarioCadastro(cast(:intUsuarioId as integer),"
    " cast(:intMunicipioComarcaId as integer))");

// The comarcas of the session district's state that have a configuration;
// for a restricted operator only the session comarca and those it heads.
const QString kSqlComarcas = QStringLiteral(
    "select m.intMunicipioId, m.strMunicipio from tblMunicipio m"
    " where m.intUFId = (select s.intUFId from tblMunicipio s"
    "                     where s.intMunicipioId = :intMunicipioComarcaId)"
    "   and exists (select from tblConfig c"
    "                where c.intMunicipioId = m.intMunicipioId and c.intMunicipioId > 0)"
    "   and (cast(:bolIrrestrito as boolean) or m.intMunicipioId = :intMunicipioComarcaId"
    "        or m.intMunicipioPrincipalId = :intMunicipioComarcaId)"
    " order by m.strMunicipio, m.intMunicipioId");

// The profiles the operator may grant.
const QString kSqlPerfisEscolha = QStringLiteral(
    "select intPerfilId, strPerfil from tblPerfil"
    " where cast(:bolIrrestrito as boolean) or intPerfilId not in (10, 11)"
    " order by strPerfil, intPerfilId");

// The sectors of one comarca.
const QString kSqlSetores = QStringLiteral(
    "select s.intSetorId, s.strSetor from tblSetor s"
    "  join tblMunicipioSetor ms on ms.intSetorId = s.intSetorId"
    " where ms.intMunicipioId = :intMunicipioId"
    " order by s.strSetor, s.intSetorId");

// Whether a login or a matrícula is already taken, by a user or by any
// database role.
const QString kSqlEmUso = QStringLiteral(
    "select exists (select from tblUsuario u"
    "                where lower(btrim(u.strUsuario)) = lower(btrim(:strUsuario))"
    "                   or btrim(u.strMatricula) = btrim(:strMatricula))"
    "    or exists (select from pg_roles r where r.rolname = lower(btrim(:strUsuario)))"
    "       as bolEmUso");

// This and the other writes are functions called in a select, which is why they are run with
// Open() and not ExecSQL().
const QString kSqlCadastrar = QStringLiteral(
    "select fnCadastrarUsuario(:strUsuario, :strNome, :strMatricula, cast(:bolAtivo as char(1)),"
    " cast(:intMunicipioId as integer), :strSenha, :strVerificador) as intUsuarioId");

// The login is not among the parameters: a stored user keeps the one given at creation.
const QString kSqlAlterar = QStringLiteral(
    "select fnAlterarUsuario(cast(:intUsuarioId as integer), :strNome, :strMatricula,"
    " cast(:bolAtivo as char(1)))");

const QString kSqlZerarSenha = QStringLiteral(
    "select fnZerarSenhaUsuario(cast(:intUsuarioId as integer), :strSenha, :strVerificador)"
    " as strUsuario");

// A null intUsuarioPerfilId asks for a new row. The id returned lets btnSalvarPerfilClick place
// the grid on the row just written.
const QString kSqlGravarPerfil = QStringLiteral(
    "select fnGravarPerfilCadastro(cast(:intUsuarioPerfilId as integer),"
    " cast(:intUsuarioId as integer), cast(:intMunicipioId as integer),"
    " cast(:intPerfilId as integer), cast(:intSetorId as integer), cast(:bolAtivo as char(1)))"
    " as intUsuarioPerfilId");

const QString kSqlApagarPerfil =
    QStringLiteral("select fnApagarPerfilCadastro(cast(:intUsuarioPerfilId as integer))");

// Only fills the edit for a loaded user; no save in this class reads strSenha.
const QString kMascaraSenha = QStringLiteral("********");

// The database functions take the active flags as one letter, not as a boolean.
QString SimNao(bool sim) {
    return sim ? QStringLiteral("S") : QStringLiteral("N");
}

}  // namespace

TFormCadastrarUsuario::TFormCadastrarUsuario(QWidget* dono) : TFormBasicoAdministracao(dono) {
    Titulo->setText(QStringLiteral("Cadastrar Usuário"));
    Consultar->hide();
    ToolButton7->hide();
    // Users are never deleted; the list is printed by the users' report.
    Apagar->hide();
    // The default opens a preview; a caller may replace this member to receive the report in
    // another way.
    MostrarRelatorio = [this](TFormRelatorioBasico& relatorio) { relatorio.Visualizar(this); };
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
    btnCancelar = NovoBotao(ToolBar2, QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"));
    btnZerarSenha =
        NovoBotao(ToolBar2, QStringLiteral("btnZerarSenha"), QStringLiteral("&Zerar Senha"));
    connect(btnCancelar, &QToolButton::clicked, this, [this] { btnCancelarClick(); });
    connect(btnZerarSenha, &QToolButton::clicked, this, [this] { btnZerarSenhaClick(); });

    auto* layout = new QVBoxLayout(AreaCliente);
    auto* grade = new QGridLayout;
    layout->addLayout(grade);
    intUsuarioId = new TwwDBEdit(AreaCliente, QStringLiteral("intUsuarioId"));
    intUsuarioId->hide();
    lblUsuario = Rotulo(AreaCliente, QStringLiteral("lblUsuario"), QStringLiteral("Login"));
    strUsuario = LinhaRotulada(grade, 0, 0, lblUsuario,
                               new TwwDBEdit(AreaCliente, QStringLiteral("strUsuario")));
    strUsuario->setMaxLength(63);
    // InserirClick enables it and loading a row disables it again, so a login can be typed for a
    // new user alone.
    strUsuario->setEnabled(false);
    lblMatricula = Rotulo(AreaCliente, QStringLiteral("lblMatricula"), QStringLiteral("Matrícula"));
    strMatricula = LinhaRotulada(grade, 0, 2, lblMatricula,
                                 new TwwDBEdit(AreaCliente, QStringLiteral("strMatricula")));
    strMatricula->setMaxLength(30);
    lblNome = Rotulo(AreaCliente, QStringLiteral("lblNome"), QStringLiteral("Nome"));
    strNome = LinhaRotulada(grade, 1, 0, lblNome,
                            new TwwDBEdit(AreaCliente, QStringLiteral("strNome")), 3);
    strNome->setMaxLength(150);
    lblSenha = Rotulo(AreaCliente, QStringLiteral("lblSenha"), QStringLiteral("Senha"));
    strSenha =
        LinhaRotulada(grade, 2, 0, lblSenha, new TEdit(AreaCliente, QStringLiteral("strSenha")));
    strSenha->Tag = 1;
    strSenha->setEchoMode(QLineEdit::Password);
    // Stays disabled: passwords are generated in SalvarClick and btnZerarSenhaClick and not typed
    // here.
    strSenha->setEnabled(false);
    bolAtivo = new TCheckBox(AreaCliente, QStringLiteral("bolAtivo"), QStringLiteral("&Ativo"));
    grade->addWidget(bolAtivo, 2, 2);
    lblInativos =
        Rotulo(AreaCliente, QStringLiteral("lblInativos"), QStringLiteral("Mostrar Inativos?"));
    rbInativosNao = new QRadioButton(QStringLiteral("Não"), AreaCliente);
    rbInativosNao->setObjectName(QStringLiteral("rbInativosNao"));
    // Checked before its signal is connected, so building the form does not load the list. It
    // agrees with the false given to bolInativos below.
    rbInativosNao->setChecked(true);
    rbInativosSim = new QRadioButton(QStringLiteral("Sim"), AreaCliente);
    rbInativosSim->setObjectName(QStringLiteral("rbInativosSim"));
    auto* inativos = new QHBoxLayout;
    inativos->addWidget(lblInativos);
    inativos->addWidget(rbInativosNao);
    inativos->addWidget(rbInativosSim);
    inativos->addStretch(1);
    grade->addLayout(inativos, 3, 0, 1, 4);
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);
    // Creates grpPerfis, so it has to run before the next line adds that group to the layout.
    MontarPerfis();
    layout->addWidget(grpPerfis, 1);

    // Switching the choice toggles both buttons; acting on the one that became checked loads the
    // list once instead of twice.
    connect(rbInativosNao, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado) MostrarInativos(false);
    });
    connect(rbInativosSim, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado) MostrarInativos(true);
    });
    // textEdited, like the clicked signal of the check box below, comes from the operator and not
    // from setText, so loading a row does not count as a change.
    for (TwwDBEdit* campo : {strMatricula, strNome})
        connect(campo, &QLineEdit::textEdited, this, [this] { MarcarAlterado(); });
    connect(bolAtivo, &QCheckBox::clicked, this, [this] { MarcarAlterado(); });
    connect(strUsuario, &QLineEdit::textEdited, this, [this](const QString& texto) {
        // The login is kept in capitals, as the logon compares it.
        const int cursor = strUsuario->cursorPosition();
        // setText moves the cursor to the end, so its position is saved before and put back after;
        // otherwise a letter typed in the middle would throw the cursor to the end. It does not
        // emit textEdited, so this handler does not call itself.
        strUsuario->setText(texto.toUpper());
        strUsuario->setCursorPosition(cursor);
        MarcarAlterado();
    });

    Eventos->Registrar({{QStringLiteral("cbSetorPerfil"), QuandoControle::Entrar,
                         [this] { cbSetorPerfilEnter(); }}});

    SqlPrincipal->setSql(kSqlUsuarios);
    SqlPrincipal->ParamByName("bolInativos") = false;
    wwDBGrid1->SetSelected(
        {QStringLiteral("intUsuarioId\t6\tID"), QStringLiteral("strUsuario\t16\tLogin"),
         QStringLiteral("strNome\t40\tNome"), QStringLiteral("strMatricula\t12\tMatrícula"),
         QStringLiteral("bolAtivo\t6\tAtivo?")});
}

// Builds the profile group: grid, editors, buttons and the second query with its data source. The
// query uses the connection of SqlPrincipal, which must therefore exist already.
void TFormCadastrarUsuario::MontarPerfis() {
    grpPerfis = new QGroupBox(QStringLiteral(" Perfis do usuário: "), AreaCliente);
    grpPerfis->setObjectName(QStringLiteral("grpPerfis"));
    auto* grade = new QGridLayout(grpPerfis);
    dbgPerfis = new TwwDBGrid(grpPerfis, QStringLiteral("dbgPerfis"));
    dbgPerfis->SetSelected(
        {QStringLiteral("strMunicipio\t24\tComarca"), QStringLiteral("strPerfil\t24\tPerfil"),
         QStringLiteral("strSetor\t24\tSetor"), QStringLiteral("bolAtivo\t6\tAtivo")});
    // A user holds a few profile rows: the list of users keeps the room.
    dbgPerfis->setFixedHeight(130);
    grade->addWidget(dbgPerfis, 0, 0, 1, 4);

    // The profile row's editors are not the user's columns.
    auto escolha = [this](const QString& nome, const QString& chave, const QString& coluna,
                          const QString& titulo, const QString& dica) {
        auto* combo = new TwwDBLookupCombo(grpPerfis, nome);
        combo->Tag = 1;
        combo->LookupField = chave;
        // For the comarca list this makes "strMunicipio", 30 and "Comarca", separated by tabs:
        // column, width and heading.
        combo->Selected = {coluna + QStringLiteral("\t30\t") + titulo};
        combo->setToolTip(dica);
        return combo;
    };
    cbComarcaPerfil = escolha(QStringLiteral("cbComarcaPerfil"), QStringLiteral("intMunicipioId"),
                              QStringLiteral("strMunicipio"), QStringLiteral("Comarca"),
                              QStringLiteral("Selecione a comarca do usuário"));
    cbPerfil = escolha(QStringLiteral("cbPerfil"), QStringLiteral("intPerfilId"),
                       QStringLiteral("strPerfil"), QStringLiteral("Perfil"),
                       QStringLiteral("Selecione o perfil do usuário"));
    cbSetorPerfil = escolha(QStringLiteral("cbSetorPerfil"), QStringLiteral("intSetorId"),
                            QStringLiteral("strSetor"), QStringLiteral("Setor"),
                            QStringLiteral("Selecione o setor do usuário"));
    chkPerfilAtivo =
        new TCheckBox(grpPerfis, QStringLiteral("chkPerfilAtivo"), QStringLiteral("Ativo"));
    chkPerfilAtivo->Tag = 1;
    grade->addWidget(
        Rotulo(grpPerfis, QStringLiteral("lblComarcaPerfil"), QStringLiteral("Comarca")), 1, 0);
    grade->addWidget(cbComarcaPerfil, 1, 1);
    grade->addWidget(Rotulo(grpPerfis, QStringLiteral("lblPerfil"), QStringLiteral("Perfil")), 1,
                     2);
    grade->addWidget(cbPerfil, 1, 3);
    grade->addWidget(Rotulo(grpPerfis, QStringLiteral("lblSetorPerfil"), QStringLiteral("Setor")),
                     2, 0);
    grade->addWidget(cbSetorPerfil, 2, 1);
    grade->addWidget(chkPerfilAtivo, 2, 3);
    auto* botoes = new QHBoxLayout;
    auto botao = [&](const QString& nome, const QString& texto) {
        QPushButton* b = BotaoTexto(grpPerfis, nome, texto);
        b->setToolTip(texto);
        botoes->addWidget(b);
        return b;
    };
    btnIncluirPerfil = botao(QStringLiteral("btnIncluirPerfil"), QStringLiteral("Incluir perfil"));
    btnSalvarPerfil = botao(QStringLiteral("btnSalvarPerfil"), QStringLiteral("Salvar perfil"));
    btnApagarPerfil = botao(QStringLiteral("btnApagarPerfil"), QStringLiteral("Apagar perfil"));
    btnCancelarPerfil =
        botao(QStringLiteral("btnCancelarPerfil"), QStringLiteral("Cancelar perfil"));
    botoes->addStretch(1);
    grade->addLayout(botoes, 3, 0, 1, 4);
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);

    SqlPerfis =
        new TADOQuery(this, QStringLiteral("SqlPerfis"), SqlPrincipal->Connection(), kSqlPerfis);
    SqlPerfis->Tag = 1;
    DsSqlPerfis = new TDataSource(this, QStringLiteral("DsSqlPerfis"), SqlPerfis);
    dbgPerfis->SetDataSource(DsSqlPerfis);
    // Moving in the profile grid copies the row to the editors below it, which are filled by hand.
    SqlPerfis->AfterScroll = [this](TADOQuery&) { SqlPerfisAfterScroll(); };

    connect(btnIncluirPerfil, &QPushButton::clicked, this, [this] { btnIncluirPerfilClick(); });
    connect(btnSalvarPerfil, &QPushButton::clicked, this, [this] { btnSalvarPerfilClick(); });
    connect(btnApagarPerfil, &QPushButton::clicked, this, [this] { btnApagarPerfilClick(); });
    connect(btnCancelarPerfil, &QPushButton::clicked, this, [this] { btnCancelarPerfilClick(); });
    // A sector belongs to a comarca, so the sector list has to follow the comarca chosen.
    connect(cbComarcaPerfil, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { cbComarcaPerfilChange(); });
}

void TFormCadastrarUsuario::FormCreate() {
    TFormBasicoAdministracao::FormCreate();
    CampoChave = intUsuarioId;
    CampoLocalizar = QStringLiteral("strUsuario");
}

void TFormCadastrarUsuario::FormShow() {
    CarregarEscolhas();
    // Rows that scroll by while the form opens are ignored; the explicit call at the end then
    // loads the details of the current row once.
    carregando_ = true;
    // The register reads through its function and writes through its own
    // functions: no table statements are made from the controls (the
    // function call is no table name to make them of).
    TFormBasico::FormShow();
    lblLocaliza->setText(QStringLiteral("Localiza por ") +
                         SqlPrincipal->DisplayLabel(CampoLocalizar));
    carregando_ = false;
    SqlPrincipalAfterScroll();
}

// ---------------------------------------------------------------- lists

void TFormCadastrarUsuario::CarregarEscolhas() {
    TSessao& sessao = Sessao();
    // The operator's rights shape both lists: with a restricted profile he gets the session
    // comarca and those it heads, and profiles 10 and 11 are left out.
    Query comarcas(sessao.Conexao, kSqlComarcas);
    comarcas.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    comarcas.ParamByName("bolIrrestrito") = sessao.PerfilIrrestrito();
    comarcas.Open();
    cbComarcaPerfil->DefinirConsulta(comarcas);
    Query perfis(sessao.Conexao, kSqlPerfisEscolha);
    perfis.ParamByName("bolIrrestrito") = sessao.PerfilIrrestrito();
    perfis.Open();
    cbPerfil->DefinirConsulta(perfis);
    // Starts with no profile row being added, which also sets the buttons for the first time.
    EditarPerfil(false);
}

// Replaces the sector list with that of the given comarca. The value selected is read before the
// rows are replaced and set again afterwards.
void TFormCadastrarUsuario::CarregarSetores(int comarca) {
    Query setores(Sessao().Conexao, kSqlSetores);
    setores.ParamByName("intMunicipioId") = comarca;
    setores.Open();
    const QString atual = cbSetorPerfil->LookupValue();
    cbSetorPerfil->DefinirConsulta(setores);
    cbSetorPerfil->SetLookupValue(atual);
}

// The query is closed before its parameter changes, and the current login is kept so that the
// reload can return to the same user.
void TFormCadastrarUsuario::MostrarInativos(bool sim) {
    const QString login = strUsuario->text();
    SqlPrincipal->Close();
    SqlPrincipal->ParamByName("bolInativos") = sim;
    RecarregarLista(login);
}

// Reopens the user list and goes to the given login. The scroll handler stays silent meanwhile, so
// profiles are fetched once, for the row where the list ends up, and not also for the first one.
void TFormCadastrarUsuario::RecarregarLista(const QString& login) {
    carregando_ = true;
    SqlPrincipal->Close();
    SqlPrincipal->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlPrincipal->Open();
    // With an empty login, or one no longer listed, no particular user is sought out or found. An
    // inactive user is an example after the choice returns to "Não".
    if (!login.isEmpty()) SqlPrincipal->Locate(u"strUsuario", login, true);
    carregando_ = false;
    // Called by hand because the scrolls above were ignored; without it the flags, profiles and
    // buttons would still describe the old row.
    SqlPrincipalAfterScroll();
}

// Gives 0 while a user is being added, whatever the hidden edit holds, and also when that edit is
// empty. Callers take 0 as no stored user.
int TFormCadastrarUsuario::UsuarioCarregado() const {
    if (inserindo_) return 0;
    return intUsuarioId->text().trimmed().toInt();
}

// Brings the whole screen to the state of an unedited row: it is the one place where a loaded
// user's details are renewed.
void TFormCadastrarUsuario::SqlPrincipalAfterScroll() {
    if (carregando_) return;
    TFormBasicoAdministracao::SqlPrincipalAfterScroll();
    const bool carregado = SqlPrincipal->Active() && !SqlPrincipal->IsEmpty();
    // The name as stored is kept apart, since strNome may be changed before SalvarClick asks for
    // confirmation with the former name.
    nomeLido_ = carregado ? SqlPrincipal->FieldByName(u"strNome").AsString() : QString();
    strSenha->setText(carregado ? kMascaraSenha : QString());
    strUsuario->setEnabled(false);
    // Both flags are cleared before the two calls below: UsuarioCarregado() gives 0 while
    // inserindo_ is set, which would leave the profiles closed, and the buttons depend on
    // alterado_.
    inserindo_ = false;
    alterado_ = false;
    AbrirPerfis();
    AplicarEstadoBotoes();
}

// Reopens the profile rows for the loaded user and ends any profile row being added. Without a
// stored user the query stays closed.
void TFormCadastrarUsuario::AbrirPerfis() {
    SqlPerfis->Close();
    // Has to come before SqlPerfisAfterScroll, which does nothing while a profile row is being
    // added.
    EditarPerfil(false);
    const int usuario = UsuarioCarregado();
    if (usuario <= 0) return;
    SqlPerfis->ParamByName("intUsuarioId") = usuario;
    SqlPerfis->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlPerfis->Open();
    // Called outright so that the editors are also cleared when the user has no profile rows.
    SqlPerfisAfterScroll();
}

// ---------------------------------------------------------------- states

bool TFormCadastrarUsuario::TemDireitoSobreCarregado() const {
    // The user's field is read just when there is a row; for an empty list the flag passed is
    // false.
    const bool carregado = SqlPrincipal->Active() && !SqlPrincipal->IsEmpty();
    return DireitoSobreUsuario(
        {Sessao().PerfilIrrestrito(), Sessao().UsuarioId, UsuarioCarregado(),
         carregado && SqlPrincipal->FieldByName(u"bolPerfilIrrestrito").AsBoolean()});
}

// Called from the edits and the active box. Changes during a reload do not count, as they are not
// the operator's.
void TFormCadastrarUsuario::MarcarAlterado() {
    if (carregando_) return;
    alterado_ = true;
    AplicarEstadoBotoes();
}

// Derives each button from the flags and the two queries. After a letter typed in strNome, Salvar
// and Cancelar are on, while Inserir, Localizar, Fechar, the inactive choice and the profile
// buttons other than Cancelar perfil are off until the change is saved or cancelled.
void TFormCadastrarUsuario::AplicarEstadoBotoes() {
    const bool comLinhas = SqlPrincipal->Active() && !SqlPrincipal->IsEmpty();
    Inserir->setEnabled(!alterado_);
    Salvar->setEnabled(alterado_);
    btnCancelar->setEnabled(alterado_);
    Localizar->setEnabled(!alterado_ && comLinhas);
    Fechar->setEnabled(!alterado_);
    lblInativos->setEnabled(!alterado_);
    rbInativosNao->setEnabled(!alterado_);
    rbInativosSim->setEnabled(!alterado_);
    btnZerarSenha->setEnabled(comLinhas);
    // Profile rows need a stored user to belong to, and user data without pending changes.
    const bool perfis = UsuarioCarregado() > 0 && !alterado_;
    btnIncluirPerfil->setEnabled(perfis && !editandoPerfil_);
    btnApagarPerfil->setEnabled(perfis && !editandoPerfil_ && SqlPerfis->Active() &&
                                !SqlPerfis->IsEmpty());
    // Stays available outside the adding state, because the editors of an existing row are changed
    // in place; that state is entered for new rows alone.
    btnSalvarPerfil->setEnabled(perfis);
    btnCancelarPerfil->setEnabled(editandoPerfil_);
}

// Counts both kinds of unfinished work, the user's data and a profile row being added.
bool TFormCadastrarUsuario::EdicaoPendente() const {
    return alterado_ || editandoPerfil_;
}

// ---------------------------------------------------------------- the user

void TFormCadastrarUsuario::InserirClick() {
    // The base prepares the new record first; the lines below then set this form's own fields on
    // top of it.
    TFormBasicoAdministracao::InserirClick();
    // Without closing it, the grid would go on showing the profiles of the user loaded before.
    SqlPerfis->Close();
    EditarPerfil(false);
    strSenha->clear();
    strUsuario->setEnabled(true);
    strUsuario->setFocus();
    bolAtivo->setChecked(true);
    nomeLido_.clear();
    // Set last, followed by the buttons: EditarPerfil above has already computed them once with
    // the old flags.
    inserindo_ = true;
    alterado_ = true;
    AplicarEstadoBotoes();
}

// Used for new users. The login is compared without regard to capitals or outer spaces, also with
// the database roles, so "ABC" counts as taken when a role "abc" exists.
bool TFormCadastrarUsuario::LoginOuMatriculaEmUso(const QString& login, const QString& matricula) {
    Query emUso(Sessao().Conexao, kSqlEmUso);
    emUso.ParamByName("strUsuario") = login;
    emUso.ParamByName("strMatricula") = matricula;
    emUso.Open();
    return emUso.FieldByName("bolEmUso").AsBoolean();
}

void TFormCadastrarUsuario::SalvarClick() {
    DadosUsuario dados;
    // Trimmed and in capitals, as one form for the checks, the write and the search in the
    // reloaded list.
    dados.Login = strUsuario->text().trimmed().toUpper();
    dados.Matricula = strMatricula->text().trimmed();
    dados.Inserindo = inserindo_;
    // The rules run twice: first on what was typed alone, so a refusal at this point costs no
    // query, then again with the fact looked up below.
    if (const std::optional<Recusa> recusa = RecusaUsuario(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    // A new user must not clash with an existing one; for a stored user the question is whether
    // the operator has rights over him.
    if (inserindo_) {
        dados.Existente = LoginOuMatriculaEmUso(dados.Login, dados.Matricula);
    } else {
        dados.TemDireito = TemDireitoSobreCarregado();
    }
    if (const std::optional<Recusa> recusa = RecusaUsuario(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    // Asked for changes alone, a new user being saved directly. The login and name come from the
    // stored row, so the operator sees whom he is changing even after retyping the name.
    if (!inserindo_ &&
        !Confirmar(QStringLiteral("O usuário '") +
                   SqlPrincipal->FieldByName(u"strUsuario").AsString() + QStringLiteral("' - '") +
                   nomeLido_ +
                   QStringLiteral("' teve seus dados alterados.\rDeseja alterar o registro desse "
                                  "usuário?")))
        return;

    TSessao& sessao = Sessao();
    // Declared outside the try block because the closing message needs it after the write.
    QString senha;
    try {
        if (inserindo_) {
            senha = GerarSenhaTemporaria();
            Query cadastrar(sessao.Conexao, kSqlCadastrar);
            cadastrar.ParamByName("strUsuario") = dados.Login;
            cadastrar.ParamByName("strNome") = strNome->text().trimmed();
            cadastrar.ParamByName("strMatricula") = dados.Matricula;
            cadastrar.ParamByName("bolAtivo") = SimNao(bolAtivo->isChecked());
            cadastrar.ParamByName("intMunicipioId") = sessao.ComarcaId;
            cadastrar.ParamByName("strSenha") = senha;
            // Computed from the same login and password sent in this call; the three values have
            // to match.
            cadastrar.ParamByName("strVerificador") =
                VerificadorScram(sessao.Conexao, dados.Login, senha);
            cadastrar.Open();
        } else {
            Query alterar(sessao.Conexao, kSqlAlterar);
            alterar.ParamByName("intUsuarioId") = UsuarioCarregado();
            alterar.ParamByName("strNome") = strNome->text().trimmed();
            alterar.ParamByName("strMatricula") = dados.Matricula;
            alterar.ParamByName("bolAtivo") = SimNao(bolAtivo->isChecked());
            alterar.Open();
        }
    } catch (const ErroBanco& erro) {
        // Another workstation took the login or the matrícula in between.
        if (erro.sqlState() == u"23505")
            MensagemErro(
                QStringLiteral("Você está informando um(a) LOGIN/MATRÍCULA JÁ EXISTENTE "
                               "no sistema."));
        else
            MensagemErro(QStringLiteral("Não foi possível salvar as informações do Usuário "
                                        "(INSERT/UPDATE não funcionou).\r") +
                         MensagemDaExcecao(erro));
        // The flags and the typed data are left alone, so the operator can correct them and save
        // again.
        return;
    }
    // Remembered before the flag is cleared, since the message at the end depends on it.
    const bool novo = inserindo_;
    inserindo_ = false;
    alterado_ = false;
    Apagar->setText(QStringLiteral("&Apagar"));
    // Finds the saved user by login, which for a new user is the key at hand, and brings the
    // stored values back to the screen.
    RecarregarLista(dados.Login);
    wwDBGrid1->setFocus();
    // Given after the write has succeeded, as the password was generated here and the operator has
    // not seen it.
    if (novo) ShowMessage(MensagemSenhaTemporaria(dados.Login, senha));
}

void TFormCadastrarUsuario::btnCancelarClick() {
    // A login typed for a new user is not stored, so there is nothing to return to; for a stored
    // user the list goes back to the same row.
    const QString login = inserindo_ ? QString() : strUsuario->text();
    inserindo_ = false;
    alterado_ = false;
    Apagar->setText(QStringLiteral("&Apagar"));
    // Rereading the list is what discards the typed values and restores the stored ones.
    RecarregarLista(login);
}

void TFormCadastrarUsuario::btnZerarSenhaClick() {
    // False while a user is being added, so the reset is judged as having no loaded user.
    const bool carregado = UsuarioCarregado() > 0;
    DadosZerarSenha dados;
    dados.Carregado = carregado;
    dados.Irrestrito = Sessao().PerfilIrrestrito();
    dados.UsuarioIrrestrito =
        carregado && SqlPrincipal->FieldByName(u"bolPerfilIrrestrito").AsBoolean();
    dados.Login = strUsuario->text().trimmed();
    // Checked before a password is generated or anything is written.
    if (const std::optional<Recusa> recusa = RecusaZerarSenha(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    TSessao& sessao = Sessao();
    const QString senha = GerarSenhaTemporaria();
    try {
        Query zerar(sessao.Conexao, kSqlZerarSenha);
        zerar.ParamByName("intUsuarioId") = UsuarioCarregado();
        zerar.ParamByName("strSenha") = senha;
        zerar.ParamByName("strVerificador") = VerificadorScram(sessao.Conexao, dados.Login, senha);
        zerar.Open();
    } catch (const ErroBanco&) {
        // The reset is one statement: the previous password stays.
        ShowMessage(QStringLiteral("Não foi possível zerar a senha."));
        return;
    }
    // Reached when the reset has gone through; after a failure this password was never put in
    // force and is not shown.
    ShowMessage(MensagemSenhaTemporaria(dados.Login, senha));
}

// ---------------------------------------------------------------- profile rows

void TFormCadastrarUsuario::EditarPerfil(bool editando) {
    editandoPerfil_ = editando;
    dbgPerfis->setEnabled(!editando);
    AplicarEstadoBotoes();
}

// Copies the current profile row to the editors, or empties them when there is none.
void TFormCadastrarUsuario::SqlPerfisAfterScroll() {
    // Values typed for a new row must not be overwritten by a scroll of the grid.
    if (editandoPerfil_) return;
    const bool linha = SqlPerfis->Active() && !SqlPerfis->IsEmpty();
    // The id of the row the editors stand for; 0 means that a save would create a row.
    perfilEditado_ = linha ? SqlPerfis->FieldByName(u"intUsuarioPerfilId").AsInteger() : 0;
    const QString comarca =
        linha ? SqlPerfis->FieldByName(u"intMunicipioId").AsString() : QString();
    cbComarcaPerfil->SetLookupValue(comarca);
    // The sectors of the row's comarca are loaded before its sector is selected below, so that the
    // value has a list to be found in.
    if (linha) CarregarSetores(comarca.toInt());
    cbPerfil->SetLookupValue(linha ? SqlPerfis->FieldByName(u"intPerfilId").AsString() : QString());
    cbSetorPerfil->SetLookupValue(linha ? SqlPerfis->FieldByName(u"intSetorId").AsString()
                                        : QString());
    chkPerfilAtivo->setChecked(linha && SqlPerfis->FieldByName(u"bolAtivo").AsString() ==
                                            QLatin1String("S"));
    AplicarEstadoBotoes();
}

void TFormCadastrarUsuario::cbComarcaPerfilChange() {
    const int comarca = cbComarcaPerfil->LookupValue().toInt();
    // With no comarca chosen the sector list is left as it is.
    if (comarca > 0) CarregarSetores(comarca);
}

// Runs when the sector list gets the focus: without a comarca the operator is told so, and with
// one the sectors are read again.
void TFormCadastrarUsuario::cbSetorPerfilEnter() {
    const int comarca = cbComarcaPerfil->LookupValue().toInt();
    if (const std::optional<Recusa> recusa = RecusaSetorSemComarca(comarca)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    CarregarSetores(comarca);
}

void TFormCadastrarUsuario::btnIncluirPerfilClick() {
    if (UsuarioCarregado() <= 0) return;
    // Rights are checked before the editors open, so the operator is not left to fill in a row he
    // may not save.
    if (!TemDireitoSobreCarregado()) {
        MensagemAviso(QStringLiteral("Operação não permitida para o usuário logado."));
        return;
    }
    // Must precede the assignments below: from here on a scroll event can no longer refill the
    // editors or change perfilEditado_.
    EditarPerfil(true);
    perfilEditado_ = 0;
    // The session comarca is offered as the start value, with its sectors loaded to match.
    cbComarcaPerfil->SetLookupValue(QString::number(Sessao().ComarcaId));
    CarregarSetores(Sessao().ComarcaId);
    cbPerfil->SetLookupValue({});
    cbSetorPerfil->SetLookupValue({});
    chkPerfilAtivo->setChecked(true);
    cbComarcaPerfil->setFocus();
}

bool TFormCadastrarUsuario::PerfilDuplicado(int comarca, int perfil, int setor) const {
    // The rows the operator may see hold every row that could clash: a
    // restricted operator writes only in the session comarca, whose rows he
    // sees.
    Query perfis(Sessao().Conexao, kSqlPerfis);
    // Uses a query of its own, so the position of the profile grid does not move. The parameters
    // are those of AbrirPerfis, which gives the same view of the rows.
    perfis.ParamByName("intUsuarioId") = UsuarioCarregado();
    perfis.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    perfis.Open();
    for (perfis.First(); !perfis.Eof(); perfis.Next()) {
        // A clash needs the same comarca, profile and sector in another row. Saving row 7
        // unchanged does not clash with itself, while for a new row, with perfilEditado_ at 0, a
        // stored row 7 with the same three values does. The active flag plays no part.
        if (perfis.FieldByName(u"intMunicipioId").AsInteger() == comarca &&
            perfis.FieldByName(u"intPerfilId").AsInteger() == perfil &&
            perfis.FieldByName(u"intSetorId").AsInteger() == setor &&
            perfis.FieldByName(u"intUsuarioPerfilId").AsInteger() != perfilEditado_)
            return true;
    }
    return false;
}

void TFormCadastrarUsuario::btnSalvarPerfilClick() {
    DadosPerfilUsuario dados;
    // An empty list reads as 0, and the rules receive it that way.
    dados.ComarcaId = cbComarcaPerfil->LookupValue().toInt();
    dados.PerfilId = cbPerfil->LookupValue().toInt();
    dados.SetorId = cbSetorPerfil->LookupValue().toInt();
    dados.ComarcaSessao = Sessao().ComarcaId;
    dados.Irrestrito = Sessao().PerfilIrrestrito();
    dados.TemDireito = TemDireitoSobreCarregado();
    // Computed beforehand, since the rules are given facts and do no reading here.
    dados.Duplicado = PerfilDuplicado(dados.ComarcaId, dados.PerfilId, dados.SetorId);
    if (const std::optional<Recusa> recusa = RecusaPerfilUsuario(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    // A new row is active as its user is.
    const bool ativo = perfilEditado_ == 0 ? bolAtivo->isChecked() : chkPerfilAtivo->isChecked();
    int gravado = 0;
    try {
        Query gravar(Sessao().Conexao, kSqlGravarPerfil);
        // Cleared means null, which makes the database function create a row; otherwise the id
        // names the row to change.
        if (perfilEditado_ == 0)
            gravar.ParamByName("intUsuarioPerfilId").Clear();
        else
            gravar.ParamByName("intUsuarioPerfilId") = perfilEditado_;
        gravar.ParamByName("intUsuarioId") = UsuarioCarregado();
        gravar.ParamByName("intMunicipioId") = dados.ComarcaId;
        gravar.ParamByName("intPerfilId") = dados.PerfilId;
        gravar.ParamByName("intSetorId") = dados.SetorId;
        gravar.ParamByName("bolAtivo") = SimNao(ativo);
        gravar.Open();
        // The function returns the row's id, which a new row did not have until now.
        gravado = gravar.FieldByName("intUsuarioPerfilId").AsInteger();
    } catch (const ErroBanco& erro) {
        MensagemErro(MensagemDaExcecao(erro));
        return;
    }
    // Also leaves the adding state. After a refusal or a database error this line is not reached,
    // so the typed values stay for another try.
    AbrirPerfis();
    // Reopening loses the position, so the saved row is found by id and its stored values are then
    // copied to the editors.
    SqlPerfis->Locate(u"intUsuarioPerfilId", gravado);
    SqlPerfisAfterScroll();
}

void TFormCadastrarUsuario::btnApagarPerfilClick() {
    if (!SqlPerfis->Active() || SqlPerfis->IsEmpty()) return;
    // A row with no comarca, or with comarca 0, is not deleted from here; the click ends without a
    // message.
    if (SqlPerfis->FieldByName(u"intMunicipioId").AsInteger() == 0) return;
    if (!TemDireitoSobreCarregado()) {
        MensagemAviso(QStringLiteral("Operação não permitida para o usuário logado."));
        return;
    }
    if (!Confirmar(QStringLiteral("Confirma exclusão ?"))) return;
    try {
        Query apagar(Sessao().Conexao, kSqlApagarPerfil);
        // Taken from the grid's current row, not from the editors, which may have been changed
        // since.
        apagar.ParamByName("intUsuarioPerfilId") =
            SqlPerfis->FieldByName(u"intUsuarioPerfilId").AsInteger();
        apagar.Open();
    } catch (const ErroBanco& erro) {
        MensagemErro(MensagemDaExcecao(erro));
        return;
    }
    // Reopens the rows, so the deleted one disappears and the editors take the row now current.
    AbrirPerfis();
}

void TFormCadastrarUsuario::btnCancelarPerfilClick() {
    // Comes first, because the refill below does nothing while a row is being added. The editors
    // then return to the values of the grid's current row.
    EditarPerfil(false);
    SqlPerfisAfterScroll();
}

void TFormCadastrarUsuario::ImprimirClick() {
    // The report exists for the length of this call, so whatever is installed in MostrarRelatorio
    // must have finished with it on returning.
    TFormRelatorioLista relatorio(RelatorioUsuarios());
    MostrarRelatorio(relatorio);
}
