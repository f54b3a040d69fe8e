#pragma once

#include <QList>

#include "framework/FormBasico.h"

class QGroupBox;
class QLabel;
class TEdit;
class TwwDBGrid;
class TwwDBLookupCombo;

// Links one person of the lawyer register (lawyer, defender, prosecutor or
// attorney) to every party the user selected in the case registration hub,
// in one of the capacities the person holds. A plaintiff-side party without
// anyone yet is offered the lawyer named on the initial petition.
//
// The caller sets IdProcesso and the selected parties (DefinirPartes) before
// showing the form.
class TFormVincularAdvogado : public TFormBasico {
    Q_OBJECT

  public:
    explicit TFormVincularAdvogado(QWidget* dono = nullptr);

    // The case of the parties (its id as text).
    QString IdProcesso;
    // The parties selected by the caller; bound as one array, never spliced.
    void DefinirPartes(const QList<int>& partes);
    const QList<int>& Partes() const { return partes_; }

    TADOQuery* SqlPartesProcesso;
    TDataSource* DsSqlPartesProcesso;
    TADOQuery* SqlAdvogadoVinculado;
    TDataSource* DsSqlAdvogadoVinculado;
    TADOQuery* SqlAdvogado;
    TADOQuery* SqlTipoAdvogado;

    TwwDBGrid* grdPartes;
    TwwDBGrid* grdAdvogadosVinculados;
    QGroupBox* gbPesquisa;
    TEdit* strOAB;
    TEdit* strAdvogado;
    QToolButton* btnPesquisar;
    QLabel* lblAdvogado;
    TwwDBLookupCombo* intAdvogadoId;
    QLabel* lblTipoAdvogado;
    TwwDBLookupCombo* intTipoAdvogadoId;
    QToolButton* ToolButton1;
    TwwDBEdit* intProcessoParteAdvogadoId;
    TwwDBEdit* intProcessoParteId;

    // True at creation, after New and after a completed link; false from the
    // start of a link until it completes, so it stays false after a refusal.
    bool Pronto = true;

    void FormCreate() override;
    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void LocalizarClick() override;
    void SqlPartesProcessoAfterScroll();
    void intTipoAdvogadoIdExit();
    void ToolButton1Click();
    void SqlAdvogadoAfterOpen();
    void SqlAdvogadoAfterClose();
    void btnPesquisarClick();
    void intAdvogadoIdCloseUp();

  private:
    void LerPartes(Query& consulta);
    // The people linked to the current party.
    void LerVinculados();
    void FecharPesquisa();
    void PropostaDaPeticao();
    void ControlesDaPesquisa(bool habilitados);
    // The chosen row of a drop-down; empty when none is shown.
    static QString Escolhido(const TwwDBLookupCombo* lista);
    bool Gravar(int advogadoId, int tipoId);

    QList<int> partes_;
    bool gravando_ = false;
    QString modeloPesquisa_;
};
