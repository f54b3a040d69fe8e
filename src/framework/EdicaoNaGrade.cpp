#include "framework/EdicaoNaGrade.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>

#include "framework/ControlesDados.h"

TEdicaoNaGrade::TEdicaoNaGrade(TwwDBGrid* grade) : QObject(grade), grade_(grade) {
    // The form's own keys leave the grid alone (TFormModelo looks for this mark on the
    // focused control and the widgets that hold it).
    grade_->setProperty("TeclasRetidas", true);
    // Seen before the form's filter, which was installed earlier.
    qApp->installEventFilter(this);
    const auto posicionar = [this] { Posicionar(); };
    QAbstractItemModel* modelo = grade_->model();
    connect(modelo, &QAbstractItemModel::modelReset, this, posicionar);
    connect(modelo, &QAbstractItemModel::layoutChanged, this, posicionar);
    connect(modelo, &QAbstractItemModel::rowsInserted, this, posicionar);
    connect(modelo, &QAbstractItemModel::rowsRemoved, this, posicionar);
    connect(grade_->horizontalHeader(), &QHeaderView::sectionResized, this, posicionar);
    connect(grade_->verticalHeader(), &QHeaderView::sectionResized, this, posicionar);
    connect(grade_->horizontalScrollBar(), &QScrollBar::valueChanged, this, posicionar);
    connect(grade_->verticalScrollBar(), &QScrollBar::valueChanged, this, posicionar);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* agora) {
        // Leaving the grid for another control of its window; a message box or another
        // window taking the focus is not leaving it.
        if (antes && agora && grade_->isVisible() && NaGrade(antes) && !NaGrade(agora) &&
            agora->window() == grade_->window())
            TerminouLinha();
    });
}

TEdicaoNaGrade::~TEdicaoNaGrade() {
    qApp->removeEventFilter(this);
}

void TEdicaoNaGrade::Editor(const QString& campo, QWidget* editor) {
    editores_.insert(campo.toLower(), editor);
    editor->setParent(grade_->viewport());
    QHeaderView* linhas = grade_->verticalHeader();
    linhas->setDefaultSectionSize(
        std::max(linhas->defaultSectionSize(), editor->sizeHint().height()));
    Posicionar();
}

void TEdicaoNaGrade::EditarLinha(int linha) {
    linha_ = linha;
    Posicionar();
}

bool TEdicaoNaGrade::FocoNaGrade() const {
    return NaGrade(QApplication::focusWidget());
}

bool TEdicaoNaGrade::NaGrade(const QWidget* w) const {
    for (; w; w = w->parentWidget())
        if (w == grade_) return true;
    return false;
}

QWidget* TEdicaoNaGrade::EditorDaColuna(int coluna) const {
    return editores_.value(grade_->CampoDaColuna(coluna).toLower());
}

int TEdicaoNaGrade::ColunaDoEditor(const QWidget* w) const {
    const int colunas = grade_->model()->columnCount();
    for (; w && w != grade_; w = w->parentWidget())
        for (int c = 0; c < colunas; ++c)
            if (EditorDaColuna(c) == w) return c;
    return -1;
}

void TEdicaoNaGrade::FocarColuna(int coluna) {
    if (QWidget* editor = EditorDaColuna(coluna)) editor->setFocus(Qt::TabFocusReason);
}

void TEdicaoNaGrade::Posicionar() {
    // A list closed to be read again keeps its editors where they are (and the focus in
    // them) until its columns come back.
    if (grade_->model()->columnCount() == 0) return;
    const int linhas = grade_->model()->rowCount();
    const int linha = linha_ >= 0 && linha_ < linhas ? linha_ : -1;
    int y = 0;
    int altura = grade_->verticalHeader()->defaultSectionSize();
    if (linha >= 0) {
        y = grade_->rowViewportPosition(linha);
        altura = grade_->rowHeight(linha);
    } else if (linhas > 0) {
        // The new row, under the last one.
        y = grade_->rowViewportPosition(linhas - 1) + grade_->rowHeight(linhas - 1);
    }
    QList<QWidget*> posicionados;
    for (int c = 0; c < grade_->model()->columnCount(); ++c) {
        QWidget* editor = EditorDaColuna(c);
        if (!editor) continue;
        editor->setGeometry(grade_->columnViewportPosition(c), y, grade_->columnWidth(c), altura);
        editor->show();
        editor->raise();
        posicionados.append(editor);
    }
    for (const auto& editor : std::as_const(editores_))
        if (editor && !posicionados.contains(editor)) editor->hide();
}

bool TEdicaoNaGrade::TerminouLinha() {
    if (terminando_ || !Editando || !Editando()) return true;
    terminando_ = true;
    try {
        if (TerminarLinha) TerminarLinha();
    } catch (...) {
        terminando_ = false;
        throw;
    }
    terminando_ = false;
    return !Editando();
}

bool TEdicaoNaGrade::Tecla(QWidget* alvo, int tecla, Qt::KeyboardModifiers modificadores) {
    switch (tecla) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            const int colunas = grade_->model()->columnCount();
            int coluna =
                alvo == grade_ ? grade_->currentIndex().column() - 1 : ColunaDoEditor(alvo);
            while (++coluna < colunas && !EditorDaColuna(coluna)) {
            }
            if (coluna < colunas)
                FocarColuna(coluna);
            else
                TerminouLinha();
            return true;
        }
        case Qt::Key_Insert:
            if (modificadores == Qt::NoModifier && Inserir) {
                if (TerminouLinha()) Inserir();
                return true;
            }
            return false;
        case Qt::Key_Delete:
            if ((modificadores & Qt::ControlModifier) && Apagar) {
                Apagar();
                return true;
            }
            return false;
        case Qt::Key_Escape:
            if (Cancelar) Cancelar();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // A list moves through its own items.
            for (const QWidget* w = alvo; w && w != grade_; w = w->parentWidget())
                if (qobject_cast<const QComboBox*>(w)) return false;
            // Another row: the row being changed ends first, and stays when refused.
            return !TerminouLinha();
        default:
            return false;
    }
}

bool TEdicaoNaGrade::eventFilter(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
        case QEvent::KeyPress: {
            if (!objeto->isWidgetType()) return false;
            auto* alvo = static_cast<QWidget*>(objeto);
            // A key travelling up from the focused control is seen once, where it was sent;
            // an open list's own window keeps its keys (Enter chooses, Escape closes it).
            if (alvo != QApplication::focusWidget() || !NaGrade(alvo) ||
                alvo->window() != grade_->window())
                return false;
            auto* tecla = static_cast<QKeyEvent*>(evento);
            return Tecla(alvo, tecla->key(), tecla->modifiers());
        }
        case QEvent::MouseButtonPress:
            // A click on another row while the row holds changes ends it first.
            if (objeto == grade_->viewport()) return !TerminouLinha();
            return false;
        case QEvent::FocusIn:
            // The grid itself hands the focus to the editor of its current column.
            if (objeto == grade_) {
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (QApplication::focusWidget() != grade_) return;
                        const int atual = std::max(0, grade_->currentIndex().column());
                        for (int c = atual; c < grade_->model()->columnCount(); ++c)
                            if (EditorDaColuna(c)) return FocarColuna(c);
                        for (int c = 0; c < atual; ++c)
                            if (EditorDaColuna(c)) return FocarColuna(c);
                    },
                    Qt::QueuedConnection);
            }
            return false;
        case QEvent::Resize:
            if (objeto == grade_->viewport()) Posicionar();
            return false;
        default:
            return false;
    }
}
