#include "distribution/MarcacaoGrade.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"

MarcacaoGrade::MarcacaoGrade(TwwDBGrid* grade, TADOQuery* consulta, QString chave)
    : QObject(grade), grade_(grade), consulta_(consulta), chave_(std::move(chave)) {
    // Rows are chosen by the keys, never by moving the cursor.
    grade_->setSelectionMode(QAbstractItemView::NoSelection);
    connect(grade_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { Pintar(); });
}

void MarcacaoGrade::Recarregar() {
    linhas_.clear();
    marcadas_.clear();
    if (consulta_->Active()) {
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
    Pintar();
}

void MarcacaoGrade::MarcarTodas() {
    marcadas_ = linhas_;
    Pintar();
}

void MarcacaoGrade::Limpar() {
    marcadas_.clear();
    Pintar();
}

void MarcacaoGrade::Pintar() {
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
