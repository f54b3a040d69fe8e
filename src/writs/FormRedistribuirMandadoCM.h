#pragma once

#include <optional>

#include "framework/FormBasico.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class TwwDBLookupCombo;

// "Redistribuir Mandado": the central's writs that wait to go to their
// bailiff (103, 104, 111, 113), each of which the user gives to another
// bailiff, by the zone's choice or to one he names, with a justification.
// The redistribution is one call of the database, which checks again what
// the list showed; the screen itself writes nothing.
class TFormRedistribuirMandadoCM : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormRedistribuirMandadoCM(QWidget* dono = nullptr);

    QLineEdit* edtPesquisaMandado;
    QPushButton* btnPesquisarReceberSec;
    TwwDBGrid* dbgMandadoOJ;
    QGroupBox* rgDirecionarMandado;
    QRadioButton* rbDirecionarSim;
    QRadioButton* rbDirecionarNao;
    QGroupBox* grpProcesso;
    QCheckBox* bolApenasRedistribuir;
    QCheckBox* bolUrgente;
    QLabel* lblZonaGeografica;
    TwwDBLookupCombo* intZonaGeograficaId;
    QPushButton* btnBairro;
    QGroupBox* grpOficialAtual;
    QLabel* txtOficialJustica;
    QGroupBox* grpBairros;
    TwwDBGrid* dbgBairros;
    QGroupBox* pnlOficialJustica;
    TwwDBLookupCombo* intOficialJusticaId;
    QGroupBox* grpJustificativa;
    QTextEdit* strJustificativa;
    QPushButton* btnRedistribuir;

    TADOQuery* sqlMandados;
    TADOQuery* SqlZonaGeograficaBairro;
    TADOQuery* sqlOficialJustica;

    void FormShow() override;
    void ConsultarClick() override;

    void btnPesquisarReceberSecClick();
    void btnRedistribuirClick();
    void btnBairroClick();
    void MandadoEscolhido();
    void bolApenasRedistribuirClick();
    void bolUrgenteClick();
    void rgDirecionarMandadoClick();
    void intZonaGeograficaIdChange();

  private:
    void CriarLista(QWidget* pai);
    void CriarProcesso(QWidget* pai);
    void AbrirMandados(int posicionar);
    // The zones of the district; with `plantao` set, only the duty zones
    // (true) or those flagged otherwise (false).
    void AbrirZonas(std::optional<bool> plantao);
    void MostrarZonaDoMandado();
    bool HaMandado() const;
};
