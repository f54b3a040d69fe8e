#pragma once

#include <QList>

#include "framework/FormBasico.h"

class QLabel;
struct Recusa;

// Links one article of a law, with an optional requester, to every party
// the caller selected in a case. The parties come bound as a list of ids;
// Save links each party that lacks the link, all of them in one
// transaction, so a failure leaves none linked.
class TFormVincularArtigo : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormVincularArtigo(QWidget* dono = nullptr);

    // The parties of the case the user selected (tblProcessoParte keys);
    // set before the form is shown. Only those of the session's district
    // are listed and linked.
    void DefinirPartesSelecionadas(const QList<int>& partes);

    // Controls.
    QLabel* lblPartes;
    TwwDBGrid* grdPartes;
    QLabel* lblArtigos;
    TwwDBGrid* grdArtigos;
    QLabel* lblLei;
    TwwDBLookupCombo* intLeiId;
    QLabel* lblArtigo;
    TwwDBLookupCombo* intArtigoId;
    QLabel* lblSolicitante;
    TwwDBLookupCombo* intTipoSolicitanteId;
    TwwDBEdit* intProcessoParteArtigoId;  // hidden; the base's key control
    TwwDBEdit* intProcessoParteId;        // hidden; the party being linked

    // Queries.
    TADOQuery* SqlPartesProcesso;
    TDataSource* DsPartesProcesso;
    TADOQuery* SqlArtigoVinculado;
    TDataSource* DsArtigoVinculado;
    TADOQuery* sqlLei;
    TADOQuery* SqlArtigo;
    TADOQuery* SqlSolicitante;

    // Handlers.
    void FormShow() override;
    void SqlPartesProcessoAfterScroll();
    void SalvarClick() override;
    void FormCreate() override;
    void InserirClick() override;
    void intLeiIdEnter();
    void intArtigoIdEnter();

  private:
    void MostrarRecusa(const Recusa& recusa);
    void LerArtigosVinculados();
    void LerArtigosDaLei();
    void Vincular(int artigo, std::optional<int> solicitante);

    QList<int> partes_;
};
