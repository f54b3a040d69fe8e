#pragma once

#include <QString>

#include "platform/db/Query.h"
#include "platform/relatorio/Relatorio.h"

class QWidget;

// The base of the printed reports: an A4 portrait page (10 mm margins,
// Arial) with the standard heading (the judiciary's name, the title, the
// district, date and time, page number), an empty detail band for the
// descendant's fields, a summary with the count of printed rows and a footer
// with the district's forum and address.
//
// A launcher makes a descendant, sets Titulo's text and sqlPrincipal's
// statement (and parameters) and previews, prints or saves it. Before every
// layout the district query is reopened for the session's district, so the
// heading and the footer always show it.
//
// The district query is registered on the report as "sqlComarca"; its row
// gives "StrMunicipio" ("COMARCA DE " and the district's name in capitals),
// "strForum" and "strEndereco".
class TFormRelatorioBasico {
  public:
    TFormRelatorioBasico();
    virtual ~TFormRelatorioBasico();
    TFormRelatorioBasico(const TFormRelatorioBasico&) = delete;
    TFormRelatorioBasico& operator=(const TFormRelatorioBasico&) = delete;

    int Tag = 1;

    Query sqlPrincipal;
    Query sqlComarca;
    relatorio::Relatorio rel;

    // Bands: page header, detail, summary, page footer.
    relatorio::Banda* QRBand1;
    relatorio::Banda* QRBand2;
    relatorio::Banda* QRBand3;
    relatorio::Banda* rodape;
    // Elements.
    relatorio::Texto* QRLabel1;
    relatorio::Texto* Titulo;
    relatorio::Texto* QRSysData1;
    relatorio::Texto* QRSysData2;
    relatorio::Texto* QRDBText5;
    relatorio::Texto* QRLabel4;
    relatorio::Texto* QRExpr1;
    relatorio::Texto* forum;
    relatorio::Texto* endereco;
    // The count of printed rows that QRExpr1 shows.
    relatorio::Total* linhasImpressas;

    // Handlers; a descendant's own before-print step calls the base's first.
    virtual void QuickRepAfterPreview();
    virtual void QuickRepBeforePrint();
    virtual void sqlPrincipalBeforeOpen();

    // Lays the report out into pages (what the preview and the printer get).
    relatorio::Documento Gerar();
    // Print preview until it is closed; then the district query closes.
    void Visualizar(QWidget* pai = nullptr);
    // Through the printer dialog (false when the user cancels it) or straight
    // to the default printer.
    bool Imprimir(bool escolherImpressora = true, QWidget* pai = nullptr);
    void SalvarPdf(const QString& arquivo);

  private:
    QString CampoComarca(const QString& campo) const;
};
