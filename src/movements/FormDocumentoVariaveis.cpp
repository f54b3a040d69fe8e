/*
 * Keeps the register of document variables: a grid lists the records, and the fields beside it
 * edit the one that is loaded. Abrir reads the table into the grid, with the key and the statement
 * stored in the name cell, and CarregarLinha copies a row from there into the fields without
 * another query. The hidden key field decides what a save does: empty means a new record, a number
 * means that record is updated. Saving and deleting both end in Abrir, so the grid is read again
 * from the database after each change.
 */
#include "movements/FormDocumentoVariaveis.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>

#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "framework/SqlVariavel.h"
#include "movements/DocumentoRegras.h"
#include "movements/VariaveisDocumento.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace {

const QString kSqlVariaveis = QStringLiteral(
    "select intDocumentoVariavelId, strDocumentoVariavel, bolTipo, bolMultiplo, strSql"
    " from tblDocumentoVariaveis order by strDocumentoVariavel");
// The record's own key is left out, so saving a variable under its unchanged name does not count
// as a repeat. For a new record the key bound is 0, which leaves out no row numbered from 1 up.
const QString kSqlRepetida = QStringLiteral(
    "select 1 from tblDocumentoVariaveis where strDocumentoVariavel = :strDocumentoVariavel"
    " and intDocumentoVariavelId <> :intDocumentoVariavelId");
const QString kSqlInserir = QStringLiteral(
    "insert into tblDocumentoVariaveis (strDocumentoVariavel, bolTipo, bolMultiplo, strSql)"
    " values (:strDocumentoVariavel, :bolTipo, :bolMultiplo, :strSql)"
    " returning intDocumentoVariavelId");
// Returns the key just as the insert does, so SalvarClick can open either statement and read the
// same first column.
const QString kSqlAtualizar = QStringLiteral(
    "update tblDocumentoVariaveis set strDocumentoVariavel = :strDocumentoVariavel,"
    " bolTipo = :bolTipo, bolMultiplo = :bolMultiplo, strSql = :strSql"
    " where intDocumentoVariavelId = :intDocumentoVariavelId"
    " returning intDocumentoVariavelId");
const QString kSqlApagar = QStringLiteral(
    "delete from tblDocumentoVariaveis where intDocumentoVariavelId = :intDocumentoVariavelId");

}  // namespace

TFormDocumentoVariaveis::TFormDocumentoVariaveis(QWidget* dono) : TFormModelo(dono) {
    setObjectName(QStringLiteral("FormDocumentoVariaveis"));
    setWindowTitle(QStringLiteral("Variaveis de Documento"));
    Titulo->setText(QStringLiteral("Variaveis de Documento"));
    resize(900, 560);
    Tag = 1;  // Enter belongs to the statement
    Novo = NovoBotao(ToolBar2, QStringLiteral("Novo"), QStringLiteral("&Novo"));
    Salvar = NovoBotao(ToolBar2, QStringLiteral("Salvar"), QStringLiteral("&Salvar"));
    Apagar = NovoBotao(ToolBar2, QStringLiteral("Apagar"), QStringLiteral("&Apagar"));
    TestaSql = NovoBotao(ToolBar2, QStringLiteral("TestaSql"), QStringLiteral("&Testa SQL"));
    connect(Novo, &QToolButton::clicked, this, &TFormDocumentoVariaveis::NovoClick);
    connect(Salvar, &QToolButton::clicked, this, &TFormDocumentoVariaveis::SalvarClick);
    connect(Apagar, &QToolButton::clicked, this, &TFormDocumentoVariaveis::ApagarClick);
    connect(TestaSql, &QToolButton::clicked, this, &TFormDocumentoVariaveis::TestaSqlClick);

    auto* raiz = new QHBoxLayout(AreaCliente);
    grdVariaveis = new QTableWidget(0, 3, AreaCliente);
    grdVariaveis->setObjectName(QStringLiteral("grdVariaveis"));
    grdVariaveis->setHorizontalHeaderLabels(
        {QStringLiteral("Váriavel"), QStringLiteral("Banco"), QStringLiteral("Multiplo")});
    grdVariaveis->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdVariaveis->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdVariaveis->setSelectionMode(QAbstractItemView::SingleSelection);
    grdVariaveis->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdVariaveis->verticalHeader()->hide();
    grdVariaveis->setMinimumWidth(340);
    connect(grdVariaveis, &QTableWidget::cellClicked, this,
            [this](int linha) { CarregarLinha(linha); });
    raiz->addWidget(grdVariaveis);
    auto* campos = new QFormLayout;
    intdocumentovariavelid = new QLineEdit(AreaCliente);
    intdocumentovariavelid->setObjectName(QStringLiteral("intdocumentovariavelid"));
    intdocumentovariavelid->hide();
    strdocumentovariavel = new QLineEdit(AreaCliente);
    strdocumentovariavel->setObjectName(QStringLiteral("strdocumentovariavel"));
    strdocumentovariavel->setMaxLength(102);
    // textEdited is raised by typing and not by setText, so the call inside does not set this
    // handler off again. setText moves the cursor to the end, hence the position saved before it
    // and put back after: typing "b" between "A" and "C" gives "ABC" with the cursor still after
    // the B.
    connect(strdocumentovariavel, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int c = strdocumentovariavel->cursorPosition();
        strdocumentovariavel->setText(t.toUpper());
        strdocumentovariavel->setCursorPosition(c);
    });
    boltipo = new QCheckBox(QStringLiteral("Variável de Banco"), AreaCliente);
    boltipo->setObjectName(QStringLiteral("boltipo"));
    bolmultiplo = new QCheckBox(QStringLiteral("Resultado Múltiplo"), AreaCliente);
    bolmultiplo->setObjectName(QStringLiteral("bolmultiplo"));
    strsql = new QPlainTextEdit(AreaCliente);
    strsql->setObjectName(QStringLiteral("strsql"));
    // clicked, unlike toggled, is not raised by setChecked. Code that ticks the box itself must
    // therefore set the dependent fields too, as CarregarLinha does, or call boltipoClick, as
    // NovoClick does.
    connect(boltipo, &QCheckBox::clicked, this, &TFormDocumentoVariaveis::boltipoClick);
    campos->addRow(QStringLiteral("Variável"), strdocumentovariavel);
    campos->addRow(boltipo);
    campos->addRow(bolmultiplo);
    campos->addRow(QStringLiteral("SQL"), strsql);
    raiz->addLayout(campos, 1);
    CamposObrigatorios.Declarar({{strdocumentovariavel, QStringLiteral("Variável Inválida.")}});
}

void TFormDocumentoVariaveis::FormShow() {
    TFormModelo::FormShow();
    Abrir();
}

// Rebuilds the grid, then loads the row whose key is selecionar, failing that the first row, and
// on an empty table falls back to the blank record of NovoClick. The default of 0 is meant to
// match no key, so a plain Abrir() lands on the first row.
void TFormDocumentoVariaveis::Abrir(int selecionar) {
    Query q(Sessao().Conexao, kSqlVariaveis);
    q.Open();
    grdVariaveis->setRowCount(0);
    int linhaSelecionada = -1;
    for (q.First(); !q.Eof(); q.Next()) {
        const int l = grdVariaveis->rowCount();
        grdVariaveis->insertRow(l);
        auto* nome = new QTableWidgetItem(q.FieldByName("strDocumentoVariavel").AsString());
        // The name cell carries the rest of the record: the key under Qt::UserRole and the
        // statement under the role after it. CarregarLinha reads the same two roles, so both
        // methods must change together.
        nome->setData(Qt::UserRole, q.FieldByName("intDocumentoVariavelId").AsInteger());
        nome->setData(Qt::UserRole + 1, q.FieldByName("strSql").AsString());
        grdVariaveis->setItem(l, 0, nome);
        grdVariaveis->setItem(l, 1, new QTableWidgetItem(q.FieldByName("bolTipo").AsString()));
        grdVariaveis->setItem(l, 2, new QTableWidgetItem(q.FieldByName("bolMultiplo").AsString()));
        if (q.FieldByName("intDocumentoVariavelId").AsInteger() == selecionar) linhaSelecionada = l;
    }
    if (linhaSelecionada >= 0)
        CarregarLinha(linhaSelecionada);
    else if (grdVariaveis->rowCount() > 0)
        CarregarLinha(0);
    else
        NovoClick();
}

// Fills the fields from the grid alone. A row out of range is ignored and leaves the fields as
// they were.
void TFormDocumentoVariaveis::CarregarLinha(int linha) {
    if (linha < 0 || linha >= grdVariaveis->rowCount()) return;
    grdVariaveis->selectRow(linha);
    QTableWidgetItem* nome = grdVariaveis->item(linha, 0);
    intdocumentovariavelid->setText(nome->data(Qt::UserRole).toString());
    strdocumentovariavel->setText(nome->text());
    strsql->setPlainText(nome->data(Qt::UserRole + 1).toString());
    // The grid shows the flags as the table stores them, and only "S" ticks the box; "N" or an
    // empty cell leaves it clear.
    boltipo->setChecked(grdVariaveis->item(linha, 1)->text() == QStringLiteral("S"));
    bolmultiplo->setChecked(grdVariaveis->item(linha, 2)->text() == QStringLiteral("S"));
    bolmultiplo->setEnabled(boltipo->isChecked());
    strsql->setEnabled(boltipo->isChecked());
}

// A variable that is not a database one cannot be multiple, so that tick is dropped. The
// statement's text stays in its disabled box, and ticking the option again brings it back for
// editing.
void TFormDocumentoVariaveis::boltipoClick() {
    if (!boltipo->isChecked()) bolmultiplo->setChecked(false);
    bolmultiplo->setEnabled(boltipo->isChecked());
    strsql->setEnabled(boltipo->isChecked());
}

// Clearing the hidden key is what turns the next save into an insert; with the old key left there,
// SalvarClick would overwrite the record shown before.
void TFormDocumentoVariaveis::NovoClick() {
    grdVariaveis->clearSelection();
    intdocumentovariavelid->clear();
    strdocumentovariavel->clear();
    strsql->clear();
    boltipo->setChecked(false);
    boltipoClick();
    strdocumentovariavel->setFocus();
}

// The order matters: required field, then the name normalised, then the search for a repeat, then
// the write. A refusal at any of these checks leaves the table untouched and the fields open for
// correction.
void TFormDocumentoVariaveis::SalvarClick() {
    if (!CamposObrigatorios.Verificar()) return;
    // A name is kept without accents; the one checked for a repeat is that one.
    const QString nome = RetiraAcento(strdocumentovariavel->text());
    strdocumentovariavel->setText(nome);
    const int id = intdocumentovariavelid->text().toInt();
    TSessao& sessao = Sessao();
    Query repetida(sessao.Conexao, kSqlRepetida);
    repetida.ParamByName("strDocumentoVariavel") = nome;
    repetida.ParamByName("intDocumentoVariavelId") = id;
    repetida.Open();
    if (const std::optional<Recusa> recusa = RecusaVariavelRepetida(!repetida.IsEmpty())) {
        MostrarRecusa(*recusa);
        return;
    }
    Query gravar(sessao.Conexao, id > 0 ? kSqlAtualizar : kSqlInserir);
    gravar.ParamByName("strDocumentoVariavel") = nome;
    gravar.ParamByName("bolTipo") =
        boltipo->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    gravar.ParamByName("bolMultiplo") =
        bolmultiplo->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    // An empty QVariant is bound when the variable is not a database one, so text left in the
    // disabled box is not saved with it.
    gravar.ParamByName("strSql") =
        boltipo->isChecked() ? QVariant(strsql->toPlainText()) : QVariant();
    // Bound for the update alone, since the insert has no such parameter.
    if (id > 0) gravar.ParamByName("intDocumentoVariavelId") = id;
    // Opened rather than executed because both statements return a row; its key lets Abrir
    // reselect the record, wherever its name now sorts.
    gravar.Open();
    Abrir(gravar.Fields(0).AsInteger());
}

void TFormDocumentoVariaveis::MostrarRecusa(const Recusa& recusa) {
    MostrarRecusaNaTela(this, recusa);
}

void TFormDocumentoVariaveis::ApagarClick() {
    const int id = intdocumentovariavelid->text().toInt();
    // An empty key field converts to 0, so an unsaved record ends here before the question is
    // asked.
    if (id <= 0 || !Confirmar(QStringLiteral("Deseja apagar o registro!"))) return;
    Query apagar(Sessao().Conexao, kSqlApagar);
    apagar.ParamByName("intDocumentoVariavelId") = id;
    apagar.ExecSQL();
    Abrir();
}

// Runs the text in the editor as it stands, saved or not. A database error is shown with its own
// message; an exception of another type is not caught here.
void TFormDocumentoVariaveis::TestaSqlClick() {
    try {
        ExecutarSqlVariavel(Sessao().Conexao, strsql->toPlainText(), nullptr);
        ShowMessage(QStringLiteral("Tudo Ok!"));
    } catch (const ErroBanco& erro) {
        MensagemErro(QStringLiteral("Falha!\r\r") + erro.mensagem());
    }
}
