#pragma once

#include <QString>
#include <QStyledItemDelegate>
#include <functional>

class QCheckBox;
class QLineEdit;
class QWidget;
class Query;
class TwwDBGrid;

// What the two "Gerar Expediente" windows (with and without the central of
// writs) build and do alike.
namespace expedicao {

inline QString SimNao(bool valor) {
    return valor ? QStringLiteral("S") : QStringLiteral("N");
}

// A hidden edit the window keeps a value in.
QLineEdit* Oculto(QWidget* pai, const char* nome);
QCheckBox* Caixa(QWidget* pai, const char* nome, const QString& texto);

// The writ list's painting: each cell's option passes through `pintar`
// (row, option) after the standard one, as the cancelled writs' red font.
class DelegadoLinhas : public QStyledItemDelegate {
  public:
    DelegadoLinhas(TwwDBGrid* grade, std::function<void(int, QStyleOptionViewItem&)> pintar);

  protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override;

  private:
    std::function<void(int, QStyleOptionViewItem&)> pintar_;
};

// The writ list's row `linha` in red when the writ's current situation is
// `situacao` (the cancelled writs of each window).
void PintarNaSituacao(const Query& lista, int linha, int situacao, QStyleOptionViewItem& opcao);

// The document group (id and name) of a template of the session's district;
// both empty when the template has none.
struct GrupoModelo {
    QString Id;
    QString Nome;
};
GrupoModelo GrupoDoModelo(int modelo);

// Opens the case document of the writ, with its template fixed: the one
// already written, or a new one made from the template.
void AbrirDocumentoDoMandado(QWidget* dono, int processo, int mandado, const QString& modelo);

}  // namespace expedicao
