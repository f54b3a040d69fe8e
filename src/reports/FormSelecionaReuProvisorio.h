#pragma once

#include <functional>
#include <optional>

#include "framework/DialogoFiltroRelatorio.h"
#include "reports/RelControlePrisaoProvisoria.h"

class QCheckBox;
class QRadioButton;
class QSpinBox;
class TwwDBLookupCombo;

// "Seleção de Réu Preso Provisório e Sentenciado": the filter of the
// provisional-prison control report, which it prints itself.
class TformselecionaReuProvisorio : public TDialogoFiltroRelatorio {
    Q_OBJECT
  public:
    explicit TformselecionaReuProvisorio(QWidget* dono = nullptr);

    // The report the dialog prints: 1, the provisional-prison control.
    int Modo = 1;
    // How the built report reaches the clerk: previewed over the dialog
    // unless set otherwise.
    std::function<void(TFormRelatorioBasico&)> Mostrar;

    TwwDBLookupCombo* intVaraId;
    QCheckBox* chkTodas;
    QRadioButton* rbSentenciadoSim;
    QRadioButton* rbSentenciadoNao;
    QRadioButton* rbSentenciadoTodos;
    QCheckBox* chkPreso;
    QCheckBox* chkSolto;
    QCheckBox* chkForagido;
    QSpinBox* edtMinino;
    QSpinBox* edtMaximo;

    void FormShow() override;
    void btnImprimirClick() override;
    // The choices; none when they are incomplete (the clerk was told).
    std::optional<FiltroPrisaoProvisoria> Filtro();
};
