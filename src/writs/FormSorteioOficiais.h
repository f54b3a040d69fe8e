#pragma once

#include <QDate>

#include "framework/FormModelo.h"
#include "writs/FormSorteioOficiaisRelatorio.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

// "Sorteio": the public draw of the district's bailiffs to its zones.
// "O&k" opens the period chosen (or resumes its unfinished draw); each
// "Sortear" draws the next bailiff and his zone at that click, in the
// database, and shows what was just drawn; at the end "Imprimir" prints the
// draw.
class TFormSorteioOficiais : public TFormModelo {
  public:
    explicit TFormSorteioOficiais(QWidget* dono = nullptr);

    QFrame* pnlInfo;
    QLabel* lblDistrito;
    QFrame* pnlHR;
    QLabel* lblQuantidade;
    QLabel* lblBairros;
    QLabel* lblNomeSorteado;
    QFrame* pnlData;
    QComboBox* cmbMes;
    QComboBox* cmbAno;
    QPushButton* btnOk;
    QPushButton* btnCancelar;
    QGroupBox* gbListaSorteados;
    QListWidget* lstSorteados;
    QFrame* pnlBarra;
    QPushButton* btnSortear;
    QPushButton* btnImprimir;
    QPushButton* btnFechar;

    // The pause of a reveal, in milliseconds, after the screen has repainted.
    int TempoSorteio = 1000;
    PreviaSorteio Previa = PreviaPadraoSorteio;

    void FormCreate() override;
    void btnOkClick();
    void btnSortearClick();
    void btnImprimirClick();
    void btnFecharClick();

    int SorteioId() const { return sorteioId_; }

  private:
    void PrepararTela();
    void PeriodoAlterado();
    void MostrarSorteado(int zonaId, const QString& zona, int vagas, const QString& nome);
    void MostrarBairrosDistrito(int zonaId);
    void MostrarSorteadosDistrito(int zonaId);

    bool sorteioRealizado_ = false;
    int sorteioId_ = 0;
    QDate inicio_;
};
