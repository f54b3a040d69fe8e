#pragma once

#include <QGroupBox>
#include <QString>

#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"

class QToolButton;

// The documents of a party (CPF, CNPJ, identity card, ...): the entry line, its
// "+" and "-" buttons and the grid. It works on the party it was last given.
class TPainelDocumentosParte : public QGroupBox {
    Q_OBJECT
  public:
    explicit TPainelDocumentosParte(QWidget* pai);

    // The party whose documents are shown and added; 0: none.
    void DefinirParte(int parteId);
    // Reads the party's documents again (closed when there is no party).
    void Ler();
    void InserirDocumentoClick();
    void ApagarDocumentoClick();
    // The mask the number entry takes for a kind of document.
    void AplicarMascara(int tipoDocumento);

    // Document numbers as stored: no points; for CPF and CNPJ no hyphens
    // either, and for CNPJ no slashes.
    static QString RemoverMascara(const QString& numero, int tipoDocumento);
    static bool ValidarCPFCNPJ(const QString& numero, int tipoDocumento);
    // The document number as the grid shows it.
    static QString NumeroDocumentoExibido(const QString& numero, int tipoDocumento);

    TwwDBLookupCombo* intTipoDocumentoId;
    TMaskEdit* strNumeroDocumento;
    TMaskEdit* dtaEmissaoDocumento;
    TwwDBEdit* strOrgaoExpedidor;
    QToolButton* btnInserirDocumento;
    QToolButton* btnApagarDocumento;
    TwwDBGrid* grdDocumentos;
    TADOQuery* SqlDocumentos;
    TDataSource* dsDocumentos;

  private:
    int parteId_ = 0;
};
