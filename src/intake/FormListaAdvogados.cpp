/*
 * A modal picker over a lawyer query whose statement the caller supplies. On show, that statement
 * is kept as the unfiltered one; a search rebuilds it with a name condition in place of the
 * marker, and emptying the box puts it back. Moving through the rows copies the current lawyer's
 * number and ids into the public fields; choosing one copies them again with the name, sets
 * Selecionado and accepts. The marker must already be in the statement when the form is shown,
 * since searches start from the kept copy.
 */
#include "intake/FormListaAdvogados.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/Sessao.h"
#include "framework/FormModelo.h"

// Left in place, the marker is an SQL comment to the end of its line, so the caller's statement
// runs unfiltered. A search replaces every occurrence, so the same text must not turn up
// elsewhere, as in an expression like 5--1.
const QString TFormListaAdvogados::MarcadorFiltro = QStringLiteral("--1");

namespace {

// The typed text as the start of a LIKE pattern: its own % and _ are
// letters, not wildcards.
QString InicioDoPadrao(const QString& texto) {
    QString padrao = texto;
    // The backslash goes first; done last, it would double the ones just added before % and _.
    // Typing 5%_a gives 5\%\_a% after the three steps and the closing wildcard.
    padrao.replace(u'\\', QStringLiteral("\\\\"));
    padrao.replace(u'%', QStringLiteral("\\%"));
    padrao.replace(u'_', QStringLiteral("\\_"));
    return padrao + u'%';
}

// A list the user only reads: whole rows, the chosen one marked even
// while the search box has the focus.
void ConfigurarGradeDeEscolha(TwwDBGrid* grade) {
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QPalette paleta = grade->palette();
    paleta.setColor(QPalette::Inactive, QPalette::Highlight, paleta.color(QPalette::Active, QPalette::Highlight));
    paleta.setColor(QPalette::Inactive, QPalette::HighlightedText,
                    paleta.color(QPalette::Active, QPalette::HighlightedText));
    grade->setPalette(paleta);
}

}  // namespace

TFormListaAdvogados::TFormListaAdvogados(QWidget* dono) : QDialog(dono) {
    setObjectName(QStringLiteral("FormListaAdvogados"));
    setWindowTitle(QStringLiteral("Advogados Cadastrados"));
    resize(560, 380);

    SqlAdvogados = new TADOQuery(this, QStringLiteral("SqlAdvogados"), Sessao().Conexao);
    dsAdvogados = new TDataSource(this, QStringLiteral("dsAdvogados"), SqlAdvogados);

    auto* layout = new QVBoxLayout(this);
    auto* linhaBusca = new QHBoxLayout;
    lblLocalizar = new QLabel(QStringLiteral("Localizar:"), this);
    lblLocalizar->setObjectName(QStringLiteral("lblLocalizar"));
    edtLocalizar = new TEdit(this, QStringLiteral("edtLocalizar"));
    lblLocalizar->setBuddy(edtLocalizar);
    btnLocalizar = new QPushButton(QStringLiteral("Localizar"), this);
    btnLocalizar->setObjectName(QStringLiteral("btnLocalizar"));
    // Push buttons in a dialog are auto-default by nature, so Enter could press one; here Enter
    // searches from the box and picks from the grid.
    btnLocalizar->setAutoDefault(false);
    linhaBusca->addWidget(lblLocalizar);
    linhaBusca->addWidget(edtLocalizar, 1);
    linhaBusca->addWidget(btnLocalizar);
    layout->addLayout(linhaBusca);

    grdAdvogados = new TwwDBGrid(this, QStringLiteral("grdAdvogados"));
    // The columns leave out intadvogadoid and intufid, but the rows must still carry them, since
    // the handlers read both.
    grdAdvogados->SetSelected({QStringLiteral("stroab\t10\tOAB No."), QStringLiteral("stradvogado\t40\tAdvogado"),
                               QStringLiteral("strsigla\t4\tUF")});
    grdAdvogados->SetDataSource(dsAdvogados);
    ConfigurarGradeDeEscolha(grdAdvogados);
    layout->addWidget(grdAdvogados, 1);

    auto* linhaBotoes = new QHBoxLayout;
    btnSelecionar = new QPushButton(QStringLiteral("Selecionar"), this);
    btnSelecionar->setObjectName(QStringLiteral("btnSelecionar"));
    btnSelecionar->setAutoDefault(false);
    linhaBotoes->addStretch(1);
    linhaBotoes->addWidget(btnSelecionar);
    layout->addLayout(linhaBotoes);

    SqlAdvogados->AfterScroll = [this](TADOQuery&) { SqlAdvogadosAfterScroll(); };
    connect(btnLocalizar, &QPushButton::clicked, this, [this] { LocalizarClick(); });
    connect(btnSelecionar, &QPushButton::clicked, this, [this] { SelecionarClick(); });
    connect(grdAdvogados, &QAbstractItemView::doubleClicked, this, [this] { SelecionarClick(); });
    connect(grdAdvogados, &TwwDBGrid::TeclaPressionada, this, [this](int tecla, Qt::KeyboardModifiers) {
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) SelecionarClick();
    });
    // Emptying the box, or leaving only spaces, restores the full list. The other two tests skip
    // the reopen before the first show, when no statement is kept yet, and when the list is
    // already unfiltered.
    connect(edtLocalizar, &QLineEdit::textChanged, this, [this](const QString& texto) {
        if (texto.trimmed().isEmpty() && !sqlSemFiltro_.isEmpty() && SqlAdvogados->Sql() != sqlSemFiltro_)
            Reabrir(sqlSemFiltro_, QString());
    });
    edtLocalizar->installEventFilter(this);
}

TFormListaAdvogados::~TFormListaAdvogados() {
    SqlAdvogados->Close();
}

void TFormListaAdvogados::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Spontaneous show events come from the window system, as when a minimised window is restored.
    // Running FormShow then would drop the choice and could keep a filtered statement as the
    // unfiltered one.
    if (!evento->spontaneous()) FormShow();
}

void TFormListaAdvogados::FormShow() {
    if (!SqlAdvogados->Active()) SqlAdvogados->Open();
    Selecionado = false;
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    edtLocalizar->setFocus();
    sqlSemFiltro_ = SqlAdvogados->Sql();
    // Fills the fields from the current row even when the query was already open and nothing
    // scrolls now.
    SqlAdvogadosAfterScroll();
}

void TFormListaAdvogados::SqlAdvogadosAfterScroll() {
    // On an empty list the fields keep their former values, so they count as a choice only when
    // Selecionado is set.
    if (!SqlAdvogados->Active() || SqlAdvogados->IsEmpty()) return;
    Oab = SqlAdvogados->FieldByName("stroab").AsString();
    UfId = SqlAdvogados->FieldByName("intufid").AsInteger();
    AdvogadoId = SqlAdvogados->FieldByName("intadvogadoid").AsInteger();
}

void TFormListaAdvogados::Reabrir(const QString& sql, const QString& inicioNome) {
    SqlAdvogados->Close();
    SqlAdvogados->setSql(sql);
    // Only the filtered statement holds this parameter, so the unfiltered reopen passes an empty
    // name and skips it.
    if (!inicioNome.isEmpty()) SqlAdvogados->ParamByName("strAdvogadoInicio") = InicioDoPadrao(inicioNome);
    SqlAdvogados->Open();
}

void TFormListaAdvogados::LocalizarClick() {
    const QString texto = edtLocalizar->text().trimmed();
    if (texto.isEmpty()) return;
    // The caller's own conditions stay; the name only narrows them. The
    // text travels as a parameter, never inside the statement.
    QString sql = sqlSemFiltro_.isEmpty() ? SqlAdvogados->Sql() : sqlSemFiltro_;
    // Each search starts from the kept statement, marker included, so looking for Ana and then Bru
    // lists the names starting with Bru instead of asking for both. The inserted text opens with
    // "and", so a condition has to come before the marker.
    sql.replace(MarcadorFiltro, QStringLiteral("and tblAdvogado.strAdvogado ilike :strAdvogadoInicio"));
    Reabrir(sql, texto);
    grdAdvogados->setFocus();
}

void TFormListaAdvogados::SelecionarClick() {
    // An empty list has no lawyer to give back.
    if (!SqlAdvogados->Active() || SqlAdvogados->IsEmpty()) return;
    Oab = SqlAdvogados->FieldByName("stroab").AsString();
    UfId = SqlAdvogados->FieldByName("IntUFId").AsInteger();
    AdvogadoId = SqlAdvogados->FieldByName("IntAdvogadoId").AsInteger();
    // The name is filled here alone; scrolling leaves it as it was.
    NomeAdvogado = SqlAdvogados->FieldByName("stradvogado").AsString();
    Selecionado = true;
    accept();
}

bool TFormListaAdvogados::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == edtLocalizar && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            LocalizarClick();
            // Returning true swallows the key, so neither the edit nor the dialog acts on it as
            // well.
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
