/*
 * Keeps the register of lawyers, defenders, prosecutors and attorneys: it opens on a blank record,
 * finds people by name, bar number or CPF, and inserts, alters or deletes them. The text of the
 * hidden intAdvogadoId carries the state: above 0 a stored person is on screen and saving alters
 * it, otherwise saving inserts. The kind boxes open and shut the bar number and its state.
 * ComandoPesquisa keeps the statement with the filter last used, and the caption of Apagar tells
 * whether that button cancels or deletes.
 */
#include "records/FormCadastrarAdvogado.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/EventosControles.h"
#include "framework/FormPesquisar.h"
#include "framework/Sessao.h"
#include "framework/VinculoControles.h"
#include "framework/dmXML.h"
#include "platform/Mensagens.h"
#include "platform/Sistema.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "records/CadastroAdvogadoRegras.h"

namespace {

// Every person with the state of the bar number and the kinds read as one
// text ("Advogado e Procurador" for a lawyer who is also an attorney).
const QString kSqlListaAdvogados = QStringLiteral(
    "select uf.strSigla, a.*,"
    " case when a.bolAdvogado = 'S' then 'Advogado' else '' end"
    " || case when a.bolDefensor = 'S' then 'Defensor'"
    "         when a.bolPromotor = 'S' then 'Promotor'"
    "         when a.bolProcurador = 'S'"
    "              then case when a.bolAdvogado = 'S' then ' e ' else '' end || 'Procurador'"
    "         else '' end as strTipo"
    " from tblAdvogado a"
    " left join tblUF uf on a.intUFOABId = uf.intUFId"
    " where strAdvogado like :Nome"
    " order by a.intAdvogadoId desc");

// The columns a search may filter by, as they stand in the statement above.
const QString kFiltroNome = QStringLiteral("strAdvogado like");
// Pesquisar finds these phrases by plain text. If the spacing in the where clause of the list
// statement changed, the replacement would find nothing and the search would keep its former
// filter.
const QString kFiltroOAB = QStringLiteral("strOAB like");
const QString kFiltroCPF = QStringLiteral("strCPF like");

const QString kSqlUF = QStringLiteral("select intUFId, strSigla from tblUF order by strSigla");
// The state's initials come along so that municipalities of the same name can be told apart in the
// list.
const QString kSqlMunicipios = QStringLiteral(
    "select m.intMunicipioId, m.strMunicipio, u.strSigla from tblMunicipio m"
    " join tblUF u on u.intUFId = m.intUFId"
    " where m.intTipoComarcaId = 1 or m.intTipoComarcaId is null order by m.strMunicipio");

// Another person holding the bar number in the state shown.
const QString kSqlOABRepetida = QStringLiteral(
    "select count(*) as contador from tblAdvogado a join tblUF uf on uf.intUFId = a.intUFOABId"
    " where uf.strSigla = :strSigla and upper(a.strOAB) = upper(:strOAB)"
    " and a.bolAdvogado = 'S' and (:intAdvogadoId = 0 or a.intAdvogadoId <> :intAdvogadoId)");

// One row is enough to know that a link exists, hence the limit.
const QString kSqlVinculado = QStringLiteral(
    "select intAdvogadoId from tblProcessoParteAdvogado where intAdvogadoId = :intAdvogadoId"
    " limit 1");

// The arguments go by position, so their order must follow the declaration of the database
// function. Gravar binds the names and expects the columns erro, msg and intAdvogadoId in the
// answer.
const QString kSqlCadastrar = QStringLiteral(
    "select * from sp_CadastrarAdvogado(:strAdvogado, :strOAB, :intUFOABId, :strEndereco,"
    " :strComplemento, :strBairro, :strCEP, :intMunicipioId, :strFoneResidencial,"
    " :strFoneComercial, :strCelular, :strFax, :strEmail, :strLogin, :dtaCadastro,"
    " :strComputador, 'N', :bolAdvogado, :bolProcurador, :bolDefensor, :bolPromotor, :strCPF,"
    " :intUsuarioId, :intMunicipioComarcaId)");

const QString kSqlAlterar = QStringLiteral(
    "select * from sp_AlterarAdvogado(:intAdvogadoId, :strAdvogado, :strOAB, :intUFOABId,"
    " :strEndereco, :strComplemento, :strBairro, :strCEP, :intMunicipioId, :strFoneResidencial,"
    " :strFoneComercial, :strCelular, :strFax, :strEmail, :bolEnviarEmail, :bolAdvogado,"
    " :bolProcurador, :bolDefensor, :bolPromotor, :strCPF, :intUsuarioId)");

// Deletes without a condition on links; ApagarClick asks AdvogadoVinculado before running it.
const QString kSqlApagar =
    QStringLiteral("delete from tblAdvogado where intAdvogadoId = :intAdvogadoId");

const QString kMascaraCPF = QStringLiteral("000.000.000-00;_");
const QColor kCorRecusa(0xAE, 0xAE, 0xFF);

// An empty QVariant reaches the database as null, so a field left blank is not stored as empty
// text. " Centro " gives "Centro", and three spaces give null.
QVariant TextoOuNulo(const QString& texto) {
    const QString limpo = texto.trimmed();
    return limpo.isEmpty() ? QVariant() : QVariant(limpo);
}

// No choice, text that is not a number, and ids of 0 or less all give null, so no row is ever
// referred to by an id of 0.
QVariant IdOuNulo(const TwwDBLookupCombo* lista) {
    bool ok = false;
    const int id = lista->LookupValue().toInt(&ok);
    return ok && id > 0 ? QVariant(id) : QVariant();
}

QString Flag(const QCheckBox* caixa) {
    return caixa->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
}

// The text of the CEP edit without its mask's blanks; empty when nothing was typed.
QString CEPDigitado(const QLineEdit* edit) {
    // An untouched field may read "_____-___" or just "-"; with the blanks removed both are "-",
    // which counts as empty. A full "12345-678" keeps its hyphen.
    QString texto = edit->text();
    texto.remove(u'_');
    return texto.trimmed() == QLatin1String("-") ? QString() : texto.trimmed();
}

// Return, Enter and Backspace carry a character of their own and must be named here, or the key
// filters would refuse them. Arrows and similar keys carry no text, which the last test covers.
bool TeclaDeControle(const QKeyEvent& tecla) {
    return tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter ||
           tecla.key() == Qt::Key_Backspace || tecla.text().isEmpty();
}

// The ranges are plain ASCII on purpose of the filters: accented letters such as "ç" are refused,
// which QChar::isLetterOrNumber would accept.
bool LetraOuDigito(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

}  // namespace

// Shows the reason to the user itself, so a caller only has to act on the answer.
bool ValidarEmail(const QString& email) {
    const std::optional<QString> erro = ErroEmail(email);
    if (!erro) return true;
    MessageDlg(*erro + QStringLiteral("\nFormato de E-mail não aceitável!!"), TipoMensagem::Aviso,
               Botoes::Ok);
    return false;
}

TFormCadastrarAdvogado::TFormCadastrarAdvogado(QWidget* dono) : TFormBasico(dono) {
    setWindowTitle(QStringLiteral("Cadastrar Advogado/Defensor/Promotor/Procurador"));
    Titulo->setText(QStringLiteral("Cadastrar Advogado/Defensor/Promotor/Procurador"));
    // One person's data fits a window of its own size; maximized it would be mostly empty.
    setWindowState(windowState() & ~Qt::WindowMaximized);
    QWidget* t = AreaCliente;
    auto* layout = new QVBoxLayout(t);
    auto* grade = new QGridLayout;
    layout->addLayout(grade);

    // The two hidden edits hold state. intAdvogadoId has the key of the person on screen, and
    // strCPF has the bare CPF that is saved, while edtCPF shows it under a mask.
    intAdvogadoId = new TwwDBEdit(t, QStringLiteral("intAdvogadoId"));
    intAdvogadoId->hide();
    strCPF = new TwwDBEdit(t, QStringLiteral("strCPF"));
    strCPF->hide();
    strAdvogado = new TwwDBEdit(t, QStringLiteral("strAdvogado"));
    strOAB = new TwwDBEdit(t, QStringLiteral("strOAB"));
    strOAB->setMaxLength(20);
    intUFOABId = new TwwDBLookupCombo(t, QStringLiteral("intUFOABId"));
    intUFOABId->LookupField = QStringLiteral("intUFId");
    intUFOABId->Selected = {QStringLiteral("strSigla\t4\tUF")};
    strEndereco = new TwwDBEdit(t, QStringLiteral("strEndereco"));
    strComplemento = new TwwDBEdit(t, QStringLiteral("strComplemento"));
    strBairro = new TwwDBEdit(t, QStringLiteral("strBairro"));
    intMunicipioId = new TwwDBLookupCombo(t, QStringLiteral("intMunicipioId"));
    intMunicipioId->LookupField = QStringLiteral("intMunicipioId");
    intMunicipioId->Selected = {QStringLiteral("strMunicipio\t30\tMunicípio"),
                                QStringLiteral("strSigla\t4\tUF")};
    strCEP = new TMaskEdit(t, QStringLiteral("strCEP"));
    strCEP->SetEditMask(QStringLiteral("99999-999"));
    strFoneResidencial = new TwwDBEdit(t, QStringLiteral("strFoneResidencial"));
    strFoneComercial = new TwwDBEdit(t, QStringLiteral("strFoneComercial"));
    strCelular = new TwwDBEdit(t, QStringLiteral("strCelular"));
    strFax = new TwwDBEdit(t, QStringLiteral("strFax"));
    strEmail = new TwwDBEdit(t, QStringLiteral("strEmail"));
    strEmail->setMaxLength(50);
    BolEnviarEMail = new TCheckBox(
        t, QStringLiteral("bolEnviarEmail"),
        QStringLiteral(
            "Marque se o advogado deseja receber e-mails sobre movimentações dos processos"));
    // Shut until there is an address to send to; strEmailExit opens it once the address passes the
    // check.
    BolEnviarEMail->setEnabled(false);
    edtCPF = new TMaskEdit(t, QStringLiteral("edtCPF"));
    edtCPF->Tag = 1;
    edtCPF->SetEditMask(kMascaraCPF);

    pnlTipos = new QFrame(t);
    pnlTipos->setObjectName(QStringLiteral("pnlTipos"));
    // A child widget does not paint its own background by default; without this the green of the
    // palette would not show.
    pnlTipos->setAutoFillBackground(true);
    QPalette verde = pnlTipos->palette();
    verde.setColor(QPalette::Window, QColor(0, 128, 0));
    verde.setColor(QPalette::WindowText, Qt::white);
    pnlTipos->setPalette(verde);
    auto* tipos = new QHBoxLayout(pnlTipos);
    bolAdvogado =
        new TCheckBox(pnlTipos, QStringLiteral("bolAdvogado"), QStringLiteral("Advogado"));
    bolDefensor =
        new TCheckBox(pnlTipos, QStringLiteral("bolDefensor"), QStringLiteral("Defensor"));
    bolPromotor =
        new TCheckBox(pnlTipos, QStringLiteral("bolPromotor"), QStringLiteral("Promotor"));
    bolProcurador =
        new TCheckBox(pnlTipos, QStringLiteral("bolProcurador"), QStringLiteral("Procurador"));
    for (QCheckBox* caixa : {bolAdvogado, bolDefensor, bolPromotor, bolProcurador})
        tipos->addWidget(caixa);
    bolAdvogado->setChecked(true);

    int linha = 0;
    // Puts the label in the given column and the control in the next one, on the current row. It
    // does not advance linha, so two calls can share a row: columns 0 and 1 for the first, 2 and 3
    // for a call with coluna = 2.
    const auto campo = [&](const QString& rotulo, QWidget* controle, int coluna = 0) {
        grade->addWidget(Rotulo(t, {}, rotulo), linha, coluna);
        grade->addWidget(controle, linha, coluna + 1);
    };
    grade->addWidget(pnlTipos, linha++, 0, 1, 4);
    campo(QStringLiteral("Nome:"), strAdvogado);
    // Adding the field again moves it from its single cell to a span of three columns. The row
    // number is advanced only after its old value is passed, so label and field stay on the same
    // row.
    grade->addWidget(strAdvogado, linha++, 1, 1, 3);
    campo(QStringLiteral("OAB:"), strOAB);
    campo(QStringLiteral("UF da OAB:"), intUFOABId, 2);
    ++linha;
    campo(QStringLiteral("CPF:"), edtCPF);
    ++linha;
    campo(QStringLiteral("Endereço:"), strEndereco);
    grade->addWidget(strEndereco, linha++, 1, 1, 3);
    campo(QStringLiteral("Complemento:"), strComplemento);
    campo(QStringLiteral("Bairro:"), strBairro, 2);
    ++linha;
    campo(QStringLiteral("Município:"), intMunicipioId);
    campo(QStringLiteral("CEP:"), strCEP, 2);
    ++linha;
    campo(QStringLiteral("Fone Residencial:"), strFoneResidencial);
    campo(QStringLiteral("Fone Comercial:"), strFoneComercial, 2);
    ++linha;
    campo(QStringLiteral("Celular:"), strCelular);
    campo(QStringLiteral("Fax:"), strFax, 2);
    ++linha;
    campo(QStringLiteral("E-mail:"), strEmail);
    grade->addWidget(strEmail, linha++, 1, 1, 3);
    grade->addWidget(BolEnviarEMail, linha++, 0, 1, 4);
    layout->addStretch();

    MenuLocalizar = new QMenu(this);
    MenuLocalizar->setObjectName(QStringLiteral("MenuLocalizar"));
    PorNome1 = MenuLocalizar->addAction(QStringLiteral("Por Nome"));
    PorNome1->setObjectName(QStringLiteral("PorNome1"));
    PorOAB1 = MenuLocalizar->addAction(QStringLiteral("Por OAB"));
    PorOAB1->setObjectName(QStringLiteral("PorOAB1"));
    porCPF1 = MenuLocalizar->addAction(QStringLiteral("Por CPF"));
    porCPF1->setObjectName(QStringLiteral("porCPF1"));
    connect(PorNome1, &QAction::triggered, this, [this] { PorNome1Click(); });
    connect(PorOAB1, &QAction::triggered, this, [this] { PorOAB1Click(); });
    connect(porCPF1, &QAction::triggered, this, [this] { porCPF1Click(); });

    // These handlers run on the user's clicks only. Qt does not send clicked for setChecked, so
    // they can change each other's boxes without a chain of calls, and code that sets a box must
    // call the handler itself.
    connect(bolAdvogado, &QCheckBox::clicked, this, [this] { bolAdvogadoClick(); });
    connect(bolDefensor, &QCheckBox::clicked, this, [this] { bolDefensorClick(); });
    connect(bolPromotor, &QCheckBox::clicked, this, [this] { bolPromotorClick(); });
    connect(bolProcurador, &QCheckBox::clicked, this, [this] { bolProcuradorClick(); });

    // The keys of this list are object names, not member names. A key handler answers true to
    // refuse the key and false to let it through.
    Eventos->Registrar(
        {{QStringLiteral("strEmail"), QuandoControle::Sair, [this] { strEmailExit(); }},
         {QStringLiteral("edtCPF"), QuandoControle::Sair, [this] { edtCPFExit(); }},
         {QStringLiteral("strOAB"), QuandoControle::Tecla,
          [](QKeyEvent& tecla) {
              if (TeclaDeControle(tecla)) return false;
              // Only a single ASCII letter or digit passes: "A" is taken, while "-", "/" and a
              // space are refused.
              return !(tecla.text().size() == 1 && LetraOuDigito(tecla.text()[0]));
          }},
         {QStringLiteral("strEmail"), QuandoControle::Tecla, [](QKeyEvent& tecla) {
              if (TeclaDeControle(tecla)) return false;
              // Text of more than one character from a single key event is refused before the
              // first character is looked at.
              if (tecla.text().size() != 1) return true;
              const QChar c = tecla.text()[0];
              return !(LetraOuDigito(c) || QStringLiteral("@.#_-").contains(c));
          }}});
}

void TFormCadastrarAdvogado::FormCreate() {
    // The key field and the search column are set before the base class runs its own FormCreate,
    // so it runs with both in place.
    CampoChave = intAdvogadoId;
    CampoLocalizar = QStringLiteral("strAdvogado");
    TFormBasico::FormCreate();
    SqlPrincipal->Tag = 1;
    SqlPrincipal->setSql(kSqlListaAdvogados);
    Conexao& conexao = Sessao().Conexao;
    // The states and municipalities are read once, at creation; rows added to those tables later
    // do not reach this form's lists until it is created again.
    Query uf(conexao, kSqlUF);
    uf.Open();
    intUFOABId->DefinirConsulta(uf);
    Query municipios(conexao, kSqlMunicipios);
    municipios.Open();
    intMunicipioId->DefinirConsulta(municipios);
}

void TFormCadastrarAdvogado::FormShow() {
    TFormBasico::FormShow();
    // Each showing goes back to the filter by name, whatever column the last search used, and then
    // opens a blank record.
    ComandoPesquisa = kSqlListaAdvogados;
    InserirClick();
}

void TFormCadastrarAdvogado::InserirClick() {
    TFormBasico::InserirClick();
    Apagar->setVisible(true);
    // During an insertion there is nothing to delete, so the button cancels instead. ApagarClick
    // reads this caption to choose its branch. The button is also made visible, as a person with
    // links shown before may have hidden it.
    Apagar->setText(QStringLiteral("&Cancelar"));
    Localizar->setEnabled(true);
    bolAdvogado->setChecked(true);
    bolDefensor->setChecked(false);
    bolPromotor->setChecked(false);
    bolProcurador->setChecked(false);
    // Setting the boxes by code does not run their handlers, so this call opens the bar number and
    // state for the default kind.
    bolAdvogadoClick();
    // LimpaTelaAdv does not touch the two CPF fields, so a blank record depends on their being
    // cleared here.
    edtCPF->clear();
    strCPF->clear();
}

// ---------------------------------------------------------------- kinds

void TFormCadastrarAdvogado::DesligarOAB() {
    for (QWidget* controle : std::initializer_list<QWidget*>{strOAB, intUFOABId}) {
        controle->setEnabled(false);
        DefinirCor(controle, palette().color(QPalette::Button));
    }
    // Shutting the inputs is not enough: Gravar sends their contents whether enabled or not, so a
    // bar number left here would be saved for a person who is not a lawyer.
    strOAB->clear();
    intUFOABId->SetLookupValue(QString());
}

// Leaves bolProcurador as it is, since lawyer and attorney is the one pair of kinds that may stand
// together. Unticking the box empties and shuts the bar inputs.
void TFormCadastrarAdvogado::bolAdvogadoClick() {
    if (bolAdvogado->isChecked()) {
        for (QWidget* controle : std::initializer_list<QWidget*>{strOAB, intUFOABId}) {
            controle->setEnabled(true);
            DefinirCor(controle, Qt::white);
        }
        bolDefensor->setChecked(false);
        bolPromotor->setChecked(false);
    } else {
        DesligarOAB();
    }
}

// A defender holds no other kind, so ticking this clears the rest and the bar number. Unticking
// changes nothing else, and the bar inputs stay shut until Advogado is ticked.
void TFormCadastrarAdvogado::bolDefensorClick() {
    if (!bolDefensor->isChecked()) return;
    DesligarOAB();
    bolAdvogado->setChecked(false);
    bolPromotor->setChecked(false);
    bolProcurador->setChecked(false);
}

// Exclusive in the same way as the defender: the other three boxes go off together with the bar
// number.
void TFormCadastrarAdvogado::bolPromotorClick() {
    if (!bolPromotor->isChecked()) return;
    DesligarOAB();
    bolAdvogado->setChecked(false);
    bolDefensor->setChecked(false);
    bolProcurador->setChecked(false);
}

// With Advogado ticked, both boxes stay on and the bar inputs stay open. Without it, the bar
// number is cleared, whether this box was just ticked or unticked.
void TFormCadastrarAdvogado::bolProcuradorClick() {
    if (bolProcurador->isChecked()) {
        bolDefensor->setChecked(false);
        bolPromotor->setChecked(false);
    }
    if (!bolAdvogado->isChecked()) DesligarOAB();
}

// ---------------------------------------------------------------- search

void TFormCadastrarAdvogado::LocalizarClick() {
    SqlPrincipal->setSql(ComandoPesquisa);
    // The menu opens under the lower left corner of the button. popup returns at once, and the
    // search starts later from the action that the user picks.
    MenuLocalizar->popup(Localizar->mapToGlobal(QPoint(0, Localizar->height())));
}

void TFormCadastrarAdvogado::PorNome1Click() {
    Pesquisar(QStringLiteral("Pesquisar por Nome"), kFiltroNome, QStringLiteral("Nome: "),
              {QStringLiteral("strAdvogado\t50\tNome"), QStringLiteral("strTipo\t35\tTipo"),
               QStringLiteral("strOAB\t35\tOAB"), QStringLiteral("strSigla\t35\tUF")});
}

void TFormCadastrarAdvogado::PorOAB1Click() {
    Pesquisar(QStringLiteral("Pesquisar por OAB"), kFiltroOAB, QStringLiteral("OAB: "),
              {QStringLiteral("strAdvogado\t50\tAdvogado"), QStringLiteral("strOAB\t35\tOAB"),
               QStringLiteral("strSigla\t35\tUF")});
}

// The search dialog treats the "CPF: " prompt as the beginning of a CPF, never as a number.
void TFormCadastrarAdvogado::porCPF1Click() {
    Pesquisar(QStringLiteral("Pesquisar por CPF"), kFiltroCPF, QStringLiteral("CPF: "),
              {QStringLiteral("strAdvogado\t50\tNome"), QStringLiteral("strTipo\t35\tTipo"),
               QStringLiteral("strOAB\t35\tOAB"), QStringLiteral("strSigla\t35\tUF")});
}

void TFormCadastrarAdvogado::Pesquisar(const QString& titulo, const QString& coluna,
                                       const QString& prompt, const QStringList& colunas) {
    // Only one of the three fixed column phrases is ever put in the statement.
    QString comando = ComandoPesquisa;
    // The statement may hold any of the three phrases, left by the search before, so each is
    // tried. After a search by bar number it reads "where strOAB like :Nome"; a search by CPF
    // finds nothing in the first pass, turns it into "where strCPF like :Nome" in the second, and
    // replaces the phrase by itself in the third. The parameter stays :Nome throughout.
    for (const QString& filtro : {kFiltroNome, kFiltroOAB, kFiltroCPF})
        comando.replace(filtro, coluna, Qt::CaseInsensitive);
    // Closed first, so that Active in BotoesAposPesquisa speaks of this search and not of rows
    // left open by a former one.
    SqlPrincipal->Close();
    SqlPrincipal->setSql(comando);
    // Kept for LocalizarClick, which puts it back in the query, and for the next replacement.
    ComandoPesquisa = comando;
    auto dialogo = TFormModelo::Criar<TFormPesquisar>(this);
    dialogo->ComandoPesquisa = comando;
    dialogo->FormChamador = this;
    // A % or _ in a name, bar number or CPF typed by the user is looked for as it is.
    dialogo->CuringasLiterais = true;
    dialogo->Titulo->setText(titulo);
    dialogo->Label1->setText(prompt);
    dialogo->wwDBGrid1->SetSelected(colunas);
    dialogo->exec();
    // The dialog is destroyed before the buttons and fields of this form are updated.
    dialogo.reset();
    BotoesAposPesquisa();
}

void TFormCadastrarAdvogado::BotoesAposPesquisa() {
    // When the query was not opened, the record on screen and its buttons stay as they were; only
    // Fechar is enabled in both cases.
    if (SqlPrincipal->Active()) {
        Inserir->setEnabled(true);
        Apagar->setText(QStringLiteral("&Apagar"));
        Apagar->setEnabled(true);
        Salvar->setEnabled(true);
        SqlPrincipalAfterScroll();
    }
    Fechar->setEnabled(true);
}

void TFormCadastrarAdvogado::SqlPrincipalAfterScroll() {
    TFormBasico::SqlPrincipalAfterScroll();
    // With no current row there is nothing to load, and the fields keep their contents.
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    vinculo::CarregarCampos(this, *SqlPrincipal);
    // The kinds as loaded decide which inputs are open.
    if (bolAdvogado->isChecked()) {
        for (QWidget* controle : std::initializer_list<QWidget*>{strOAB, intUFOABId}) {
            controle->setEnabled(true);
            DefinirCor(controle, Qt::white);
        }
    } else {
        // Shuts the inputs without emptying them, unlike DesligarOAB, so what was loaded from the
        // row stays visible.
        for (QWidget* controle : std::initializer_list<QWidget*>{strOAB, intUFOABId}) {
            controle->setEnabled(false);
            DefinirCor(controle, palette().color(QPalette::Button));
        }
    }
    // The mask is set before the text so that the bare digits are shown through it: 11122233344
    // appears as 111.222.333-44.
    edtCPF->SetEditMask(kMascaraCPF);
    edtCPF->setText(strCPF->text());
    // A person shown may be altered or deleted.
    Apagar->setText(QStringLiteral("&Apagar"));
    Apagar->setEnabled(true);
    Salvar->setEnabled(true);
    // A person linked to a party does not get the delete button. InserirClick shows it again for
    // the next blank record.
    Apagar->setVisible(!AdvogadoVinculado());
    // The box is open after a load only if the mark was stored; otherwise it opens when the user
    // leaves the e-mail field with a valid address.
    BolEnviarEMail->setEnabled(BolEnviarEMail->isChecked());
}

bool TFormCadastrarAdvogado::AdvogadoVinculado() {
    const int id = intAdvogadoId->text().toInt();
    // A blank record has no id, its empty text converting to 0, so it cannot be linked and the
    // database is not asked.
    if (id <= 0) return false;
    Query consulta(Sessao().Conexao, kSqlVinculado);
    consulta.ParamByName("intAdvogadoId") = id;
    consulta.Open();
    return !consulta.IsEmpty();
}

// ---------------------------------------------------------------- e-mail and CPF

void TFormCadastrarAdvogado::strEmailExit() {
    const QString email = strEmail->text().trimmed();
    // An empty address is allowed and gives no warning, but the mark goes off with it, as there is
    // nowhere to send.
    if (email.isEmpty()) {
        BolEnviarEMail->setChecked(false);
        BolEnviarEMail->setEnabled(false);
        return;
    }
    if (ValidarEmail(email)) {
        BolEnviarEMail->setEnabled(true);
        return;
    }
    BolEnviarEMail->setChecked(false);
    BolEnviarEMail->setEnabled(false);
    // Takes the user back to the address that ValidarEmail has just complained about; the text is
    // kept for correction.
    strEmail->setFocus();
}

void TFormCadastrarAdvogado::edtCPFExit() {
    // The bare number goes to strCPF first and is checked there. Leaving the field empty is
    // accepted at this point, while a wrong number clears both fields so that strCPF does not keep
    // it for a save.
    strCPF->setText(RemoverMascaraAdvogado(edtCPF->text()));
    if (strCPF->text().isEmpty() || ValidarCPFAdvogado(strCPF->text())) return;
    ShowMessage(QStringLiteral("CPF inválido"));
    edtCPF->clear();
    strCPF->clear();
    edtCPF->setFocus();
}

// Empties the visible fields and returns to the default kind, but leaves intAdvogadoId and the CPF
// alone. Callers go on to NovoEmBranco, whose InserirClick clears the CPF.
void TFormCadastrarAdvogado::LimpaTelaAdv() {
    // The casts give the list a single element type, as the edits are of two classes.
    for (QLineEdit* edit :
         {static_cast<QLineEdit*>(strAdvogado), static_cast<QLineEdit*>(strOAB),
          static_cast<QLineEdit*>(strEndereco), static_cast<QLineEdit*>(strComplemento),
          static_cast<QLineEdit*>(strBairro), static_cast<QLineEdit*>(strFoneResidencial),
          static_cast<QLineEdit*>(strFoneComercial), static_cast<QLineEdit*>(strCelular),
          static_cast<QLineEdit*>(strFax), static_cast<QLineEdit*>(strEmail),
          static_cast<QLineEdit*>(strCEP)})
        edit->clear();
    intUFOABId->SetLookupValue(QString());
    intMunicipioId->SetLookupValue(QString());
    BolEnviarEMail->setChecked(false);
    DefinirCor(strAdvogado, Qt::white);
    bolAdvogado->setChecked(true);
    bolAdvogadoClick();
}

// ---------------------------------------------------------------- save and delete

bool TFormCadastrarAdvogado::OABRepetida() {
    Query contagem(Sessao().Conexao, kSqlOABRepetida);
    contagem.ParamByName("strSigla") = intUFOABId->DisplayValue();
    contagem.ParamByName("strOAB") = strOAB->text().trimmed();
    // A new person sends 0, which makes the statement count every holder of the number. When
    // person 57 is altered, the row with id 57 is left out, so keeping one's own number is not a
    // repetition.
    contagem.ParamByName("intAdvogadoId") = intAdvogadoId->text().toInt();
    contagem.Open();
    return contagem.FieldByName("contador").AsInteger() > 0;
}

// Gathers the screen into plain data, lets RecusaCadastroAdvogado judge it, and writes only when
// there is no refusal. A refusal marks the field concerned and leaves the screen as typed, except
// for a refused CPF, which is emptied.
void TFormCadastrarAdvogado::SalvarClick() {
    RestaurarCorCampos();
    DadosCadastroAdvogado dados;
    dados.Advogado = bolAdvogado->isChecked();
    dados.Defensor = bolDefensor->isChecked();
    dados.Promotor = bolPromotor->isChecked();
    dados.Procurador = bolProcurador->isChecked();
    dados.OAB = strOAB->text();
    // The initials count only when the combo holds a real id; text shown without a choice behind
    // it is treated as no state.
    dados.UF = IdOuNulo(intUFOABId).isNull() ? QString() : intUFOABId->DisplayValue();
    dados.Nome = strAdvogado->text();
    // Read from the visible edit, because strCPF follows it only when the focus leaves, and
    // pressing a toolbar button need not move the focus.
    dados.CPF = RemoverMascaraAdvogado(edtCPF->text());
    // The database is asked only when there is a lawyer with both number and state to look for.
    if (dados.Advogado && !dados.OAB.trimmed().isEmpty() && !dados.UF.isEmpty())
        dados.OABRepetida = OABRepetida();
    if (const std::optional<Recusa> recusa = RecusaCadastroAdvogado(dados)) {
        MostrarMensagemRecusa(*recusa);
        // The refusal names its control by object name, so renaming a widget breaks this lookup;
        // without a match no control is coloured or focused, and the save still stops.
        auto* controle = findChild<QWidget*>(recusa->Controle);
        // This refusal concerns the number and the state together but names one control. The
        // second is coloured by recognising the start of the message, so that wording must stay in
        // step with the rules that produce it.
        const bool ambos = recusa->Mensagem.startsWith(QStringLiteral("Não preencher OAB"));
        if (ambos) DefinirCor(intUFOABId, kCorRecusa);
        if (controle == edtCPF) {
            edtCPF->clear();
        } else if (controle && !qobject_cast<QCheckBox*>(controle)) {
            // Check boxes receive the focus but not the refusal colour.
            DefinirCor(controle, kCorRecusa);
        }
        if (controle) controle->setFocus();
        return;
    }
    // Gravar binds strCPF, so the number just checked has to be there before the call.
    strCPF->setText(dados.CPF);
    // Gravar deals with its own failure messages; stopping here keeps the typed data for another
    // try.
    if (!Gravar()) return;

    edtCPF->clear();
    Apagar->setText(QStringLiteral("&Apagar"));
    MessageDlg(QStringLiteral("Registro salvo com sucesso."), TipoMensagem::Informacao, Botoes::Ok);
    LimpaTelaAdv();
    NovoEmBranco();
}

bool TFormCadastrarAdvogado::Gravar() {
    TSessao& sessao = Sessao();
    // The two statements do not take the same parameters: those bound inside this branch belong to
    // one of them, and those after it are common to both.
    const bool alterar = intAdvogadoId->text().toInt() > 0;
    Query instrucao(sessao.Conexao, alterar ? kSqlAlterar : kSqlCadastrar);
    if (alterar) {
        instrucao.ParamByName("intAdvogadoId") = intAdvogadoId->text().toInt();
        instrucao.ParamByName("bolEnviarEmail") = Flag(BolEnviarEMail);
    } else {
        instrucao.ParamByName("strLogin") = sessao.Login;
        instrucao.ParamByName("dtaCadastro") = QDateTime::currentDateTime();
        // The type is stated so that the parameter goes as a date with its time.
        instrucao.ParamByName("dtaCadastro").DataType = TipoCampo::DataHora;
        instrucao.ParamByName("strComputador") = Sistema::NomeComputador();
        instrucao.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    }
    instrucao.ParamByName("strAdvogado") = strAdvogado->text().trimmed();
    instrucao.ParamByName("strOAB") = TextoOuNulo(strOAB->text());
    instrucao.ParamByName("intUFOABId") = IdOuNulo(intUFOABId);
    instrucao.ParamByName("strEndereco") = TextoOuNulo(strEndereco->text());
    instrucao.ParamByName("strComplemento") = TextoOuNulo(strComplemento->text());
    instrucao.ParamByName("strBairro") = TextoOuNulo(strBairro->text());
    instrucao.ParamByName("strCEP") = TextoOuNulo(CEPDigitado(strCEP));
    instrucao.ParamByName("intMunicipioId") = IdOuNulo(intMunicipioId);
    instrucao.ParamByName("strFoneResidencial") = TextoOuNulo(strFoneResidencial->text());
    instrucao.ParamByName("strFoneComercial") = TextoOuNulo(strFoneComercial->text());
    instrucao.ParamByName("strCelular") = TextoOuNulo(strCelular->text());
    instrucao.ParamByName("strFax") = TextoOuNulo(strFax->text());
    instrucao.ParamByName("strEmail") = TextoOuNulo(strEmail->text());
    instrucao.ParamByName("bolAdvogado") = Flag(bolAdvogado);
    instrucao.ParamByName("bolProcurador") = Flag(bolProcurador);
    instrucao.ParamByName("bolDefensor") = Flag(bolDefensor);
    instrucao.ParamByName("bolPromotor") = Flag(bolPromotor);
    instrucao.ParamByName("strCPF") = strCPF->text();
    instrucao.ParamByName("intUsuarioId") = sessao.UsuarioId;

    // The callback reads the id from the row the procedure answers, so the hidden key names the
    // person just written.
    const RespostaProcedimento resposta = ChamarProcedimento(instrucao, {"erro", "msg"}, [&] {
        intAdvogadoId->setText(instrucao.FieldByName("intAdvogadoId").AsString());
    });
    // Two kinds of failure are told apart: falhou means that the call itself did not succeed,
    // while an erro other than 0 is a refusal by the procedure, shown with its own text. The first
    // is tested before the second, and the save counts as done only when neither applies.
    if (resposta.falhou) return MostrarRecusa(resposta);
    if (resposta.erro != 0) return ShowMessage(resposta.mensagem), false;
    return true;
}

// InserirClick comes first because it sets up the buttons; the lines after it then have the last
// word and leave Salvar and Apagar disabled.
void TFormCadastrarAdvogado::NovoEmBranco() {
    InserirClick();
    Fechar->setEnabled(true);
    Salvar->setEnabled(false);
    Apagar->setEnabled(false);
}

void TFormCadastrarAdvogado::ApagarClick() {
    // The caption selects the action and must equal the text set by InserirClick, ampersand
    // included. If the two differed, a press meant to cancel would go on to the deletion branch.
    if (Apagar->text() == QLatin1String("&Cancelar")) {
        if (!Confirmar(QStringLiteral("Deseja cancelar as alterações?"))) return;
        NovoEmBranco();
        return;
    }
    const int id = intAdvogadoId->text().toInt();
    // A person linked to a party is never deleted, even when the button was
    // still on screen from before the link was made.
    if (id > 0 && !AdvogadoVinculado() && Confirmar(QStringLiteral("Deseja apagar o registro!"))) {
        try {
            Query apagar(Sessao().Conexao, kSqlApagar);
            apagar.ParamByName("intAdvogadoId") = id;
            apagar.ExecSQL();
        } catch (const ErroBanco& falha) {
            // A database failure is shown and the person stays on screen, since the record was not
            // deleted.
            MostrarFalha(falha);
            return;
        }
    }
    LimpaTelaAdv();
    // LimpaTelaAdv leaves the key in place. Gravar takes an id above 0 for an alteration, so the
    // key of a deleted person must not remain for the next record.
    intAdvogadoId->clear();
    NovoEmBranco();
}
