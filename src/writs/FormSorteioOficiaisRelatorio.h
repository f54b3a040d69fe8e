#pragma once

#include <QDate>
#include <QString>
#include <functional>

#include "framework/DialogoFiltroRelatorio.h"
#include "framework/FormRelatorioBasico.h"

class QListWidget;
class QComboBox;

// "SORTEIO DE DISTRITO / OFICIAIS DE JUSTIÇA": the placements of one draw of
// the session's district, one group per zone, one line per bailiff, under
// the period line.
class TRelatorioSorteioOficiais : public TFormRelatorioBasico {
  public:
    TRelatorioSorteioOficiais();

    relatorio::Texto* lblPeriodo;

    // The placements starting on `inicio`; with a zone, only that zone's.
    // Answers whether there was any; the period line comes from the first.
    bool Abrir(int comarcaId, const QDate& inicio, int zonaId = 0);
};

// How the draw's screens show a report: the print preview, which a test
// replaces to read the pages instead.
using PreviaSorteio = std::function<void(TFormRelatorioBasico& relatorio, QWidget* pai)>;
void PreviaPadraoSorteio(TFormRelatorioBasico& relatorio, QWidget* pai);

// "Impressão de Resultado de Sorteio": prints again a past draw of the
// session's district, all zones or one.
class TFormSorteioOficiaisRelatorio : public TDialogoFiltroRelatorio {
  public:
    explicit TFormSorteioOficiaisRelatorio(QWidget* dono = nullptr);

    QListWidget* lstDataSorteio;
    QComboBox* lstDistrito;

    PreviaSorteio Previa = PreviaPadraoSorteio;

    void FormShow() override;
    void btnImprimirClick() override;
};
