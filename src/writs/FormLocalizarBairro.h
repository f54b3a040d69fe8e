#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TADOQuery;
class TDataSource;
class TEdit;
class TEventosControles;
class TwwDBGrid;
class TwwDBLookupCombo;

// "Localizar Bairro": every neighbourhood of the district with its zone, found
// by the first letters of its name; "&OK" puts the chosen neighbourhood's
// zone into the zone combo (intZonaGeograficaId) of the form that opened it.
class TformLocalizarBairro : public QDialog {
    Q_OBJECT
  public:
    // The opener's zone combo and district edit are found by their names;
    // without a district edit the session's district is listed.
    explicit TformLocalizarBairro(QWidget* opener);

    QLabel* lblBairro;
    TEdit* strBairro;
    QPushButton* btnLocalizar;
    TwwDBGrid* dbgBairros;
    QPushButton* btnOK;
    QPushButton* btnFechar;
    TADOQuery* SqlLocalizarBairro;
    TDataSource* DsSqlLocalizarBairro;

    // Handlers.
    void FormShow();
    void btnLocalizarClick();
    void btnOKClick();

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    int ComarcaDoOpener() const;

    QWidget* opener_;
    TEventosControles* eventos_;
    bool mostrado_ = false;
};
