/*
 * Keeps a multiple choice of rows as a list of keys, apart from the grid's own selection.
 * Recarregar maps row numbers to keys in linhas_ and has to run after each opening of the query,
 * since clicks and toggles look their row up there. They change marcadas_, and Pintar turns its
 * keys back into rows to select.
 */
#include "distribution/MarcacaoGrade.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QMouseEvent>

#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"

MarcacaoGrade::MarcacaoGrade(TwwDBGrid* grade, TADOQuery* consulta, QString chave)
    : QObject(grade), grade_(grade), consulta_(consulta), chave_(std::move(chave)) {
    // Rows are chosen by the keys, never by moving the cursor.
    grade_->setSelectionMode(QAbstractItemView::NoSelection);
    // The connection belongs to the selection model present now. Setting another model on the grid
    // creates a new one, so the grid needs its final model before this object is made.
    connect(grade_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { Pintar(); });
    grade_->viewport()->installEventFilter(this);
}

bool MarcacaoGrade::eventFilter(QObject* alvo, QEvent* evento) {
    if (alvo == grade_->viewport() && evento->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        if (mouse->button() == Qt::LeftButton) {
            const QModelIndex indice = grade_->indexAt(mouse->position().toPoint());
            // The view moves the cursor to the row afterwards, which paints
            // the chosen rows again.
            if (indice.isValid()) Clicar(indice.row(), mouse->modifiers());
        }
    }
    // The press is not consumed, so the grid still handles it.
    return QObject::eventFilter(alvo, evento);
}

void MarcacaoGrade::Clicar(int linha, Qt::KeyboardModifiers teclas) {
    if (linha < 0 || linha >= linhas_.size()) return;
    const int chave = linhas_[linha];
    // The anchor stays put after a Shift+click, so the next one measures from the same row.
    // Without a usable anchor the click is treated as one without Shift.
    if (teclas.testFlag(Qt::ShiftModifier) && ancora_ >= 0 && ancora_ < linhas_.size()) {
        // From the last row clicked to this one, in that order; Ctrl keeps
        // what was chosen before, a plain Shift starts again from the range.
        if (!teclas.testFlag(Qt::ControlModifier)) marcadas_.clear();
        const int passo = linha >= ancora_ ? 1 : -1;
        // Both ends are included: with the anchor at 4 and a click on 2, passo is -1 and rows 4, 3
        // and 2 are visited. Keys already chosen keep their earlier place.
        for (int i = ancora_;; i += passo) {
            if (!marcadas_.contains(linhas_[i])) marcadas_.append(linhas_[i]);
            if (i == linha) break;
        }
    } else if (teclas.testFlag(Qt::ControlModifier)) {
        if (marcadas_.contains(chave))
            marcadas_.removeAll(chave);
        else
            marcadas_.append(chave);
        ancora_ = linha;
    } else {
        marcadas_ = {chave};
        ancora_ = linha;
    }
    Pintar();
}

void MarcacaoGrade::Recarregar() {
    linhas_.clear();
    marcadas_.clear();
    ancora_ = -1;
    if (consulta_->Active()) {
        // Reading the keys moves the query's cursor to the end, so the current record is noted
        // here and restored after the loop.
        const int atual = consulta_->RecNo();
        for (consulta_->First(); !consulta_->Eof(); consulta_->Next())
            linhas_ << consulta_->FieldByName(chave_).AsInteger();
        if (atual > 0) consulta_->setRecNo(atual);
    }
    Pintar();
}

void MarcacaoGrade::AlternarAtual() {
    const QModelIndex atual = grade_->currentIndex();
    if (!atual.isValid() || atual.row() >= linhas_.size()) return;
    const int chave = linhas_[atual.row()];
    if (marcadas_.contains(chave))
        marcadas_.removeAll(chave);
    else
        marcadas_.append(chave);
    ancora_ = atual.row();
    Pintar();
}

void MarcacaoGrade::MarcarTodas() {
    marcadas_ = linhas_;
    Pintar();
}

void MarcacaoGrade::Limpar() {
    marcadas_.clear();
    ancora_ = -1;
    Pintar();
}

void MarcacaoGrade::Pintar() {
    // The select() below emits selectionChanged, which is connected to this method; the flag stops
    // it from entering itself again.
    if (pintando_ || !grade_->model()) return;
    pintando_ = true;
    QItemSelection selecao;
    const int colunas = grade_->model()->columnCount();
    for (int chave : marcadas_) {
        const auto linha = linhas_.indexOf(chave);
        if (linha < 0 || colunas == 0) continue;
        selecao.select(grade_->model()->index(linha, 0),
                       grade_->model()->index(linha, colunas - 1));
    }
    grade_->selectionModel()->select(selecao, QItemSelectionModel::ClearAndSelect);
    pintando_ = false;
}
