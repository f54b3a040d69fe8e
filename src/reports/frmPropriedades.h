#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPixmap;
class QPushButton;
class QRadioButton;
class TGViewer;

// "Propriedades" of the report being designed: orientation (with a small
// sheet drawn in it), page break per group, the group bands, the tabular
// layout and the district option. The bands and the tabular layout change at
// once, as their boxes are clicked; "Ok" applies the orientation, the page
// break and the district option, "Cancelar" none of them.
class TfrmPropriedades : public QDialog {
  public:
    explicit TfrmPropriedades(QWidget* pai = nullptr);

    // The boxes from the report (done before it is shown).
    void Preparar(TGViewer& relatorio);
    // "Ok": the orientation, the page break and the district option go to the report.
    void Aplicar();
    // Preparar, then the dialog; Aplicar when it closes with "Ok".
    bool Executar(TGViewer& relatorio);

    // A white sheet with a folded corner and an "A", upright or lying.
    static QPixmap Folha(bool paisagem);

    QRadioButton* rbRetrato = nullptr;
    QRadioButton* rbPaisagem = nullptr;
    QLabel* imgOrientacao = nullptr;
    QRadioButton* rbQuebraNao = nullptr;
    QRadioButton* rbQuebraSim = nullptr;
    QCheckBox* chkCabecalho = nullptr;
    QCheckBox* chkRodape = nullptr;
    QCheckBox* chkTabular = nullptr;
    QCheckBox* chkComarca = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancelar = nullptr;

  private:
    void ClicarCabecalho();
    void ClicarRodape();
    void ClicarTabular();
    void Desenhar();

    TGViewer* relatorio_ = nullptr;
};
