#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TGField;
class TGFilter;
class TGViewer;

// "Escolha de Tipo de Filtro": what a column dropped on the filter list
// becomes. Fourteen kinds: the six comparisons, content (contains, does not,
// starts, ends), null or not, a range and a lookup list of the local cache.
// A fixed value must be given here (a range's limit too) and must suit the
// column; a value asked at run time is not.
class TfrmSelecionarFiltro : public QDialog {
  public:
    // The kinds, in the list's order.
    enum Tipo {
        Igual,
        Diferente,
        MaiorQue,
        MenorQue,
        MaiorOuIgual,
        MenorOuIgual,
        Contem,
        NaoContem,
        IniciaCom,
        TerminaEm,
        Vazio,
        NaoVazio,
        Intervalo,
        ArquivoXml
    };

    explicit TfrmSelecionarFiltro(QWidget* pai = nullptr);

    // Before it is shown: the column's table joins the report, the value
    // boxes take the column's date mask, the heading names the column, and
    // every choice starts afresh.
    void Preparar(TGViewer& relatorio, TGField& campo);
    // "Ok": false, after the message and with the focus on the box, when a
    // fixed value is missing or its column cannot take it.
    bool Confirmar();
    // The filter the choice makes, appended to the report and shown by the
    // object hook; null when nothing was chosen.
    TGFilter* CriarFiltro();
    // Preparar, the dialog, and the filter when it closed with "Ok"; the
    // filter list is told in every case.
    TGFilter* Executar(TGViewer& relatorio, TGField& campo);

    QLabel* lblCampo = nullptr;
    QListWidget* lstTipos = nullptr;
    QCheckBox* chkSolicitar = nullptr;
    QCheckBox* chkObrigatorio = nullptr;
    QCheckBox* chkAgrupar = nullptr;
    QComboBox* cmbConector = nullptr;
    QLabel* lblValor = nullptr;
    QLineEdit* edtValor = nullptr;
    QLabel* lblValor2 = nullptr;
    QLineEdit* edtValor2 = nullptr;
    QLabel* lblArquivo = nullptr;
    QComboBox* cmbArquivo = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancelar = nullptr;

  private:
    void EscolherTipo();
    bool ConferirValor(QLineEdit* caixa, const QString& falta, bool fimDoDia);

    TGViewer* relatorio_ = nullptr;
    TGField* campo_ = nullptr;
};
