#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "platform/db/Query.h"
#include "platform/relatorio/Relatorio.h"

// The cover sheet of a case file ("capa": court, district, the unique number
// with its bar code, distribution, judge, registry office, bailiff, class,
// subjects, parties and lawyers, the filing term) and its back cover
// ("contra-capa": the parties with the legal articles linked to them), with
// the queries they are made of. One instance serves one printing: Preparar
// for the cover, then PrepararContraCapa for the back cover.
class TFormCapaProcesso {
  public:
    explicit TFormCapaProcesso(Conexao& conexao);
    TFormCapaProcesso(const TFormCapaProcesso&) = delete;
    TFormCapaProcesso& operator=(const TFormCapaProcesso&) = delete;

    // The installation's justice segment and court code, the middle of the
    // bar code; read from the installation settings at creation.
    QString SegmentoJustica;
    QString CodigoTribunal;

    // Parameters intProcessoId and intMunicipioComarcaId, all of them.
    Query SqlComprovante1Via;  // the case's row: what both sheets print
    Query sqlProcessoAssunto;
    Query sqlPartes;
    Query sqlReuPreso;
    Query sqlCartaPrecatoria;
    Query sqlPartesArtigos;  // the back cover's rows

    relatorio::Relatorio Capa;
    relatorio::Relatorio ContraCapa;

    // Elements the preparation fills (the tests read them by these names).
    relatorio::Texto* lblComarca;     // "DA COMARCA DE ..."
    relatorio::Texto* lblReuPreso;    // "Réu Preso" or a blank
    relatorio::Texto* mmAssunto;      // the subjects
    relatorio::Texto* mmTermo;        // the filing term
    relatorio::Texto* mmPartes;       // the party lines
    relatorio::Texto* lblPrecatoria;  // the precatory letter at the foot
    relatorio::Texto* mmPartesArtigos;

    // Opens the case's rows for the district and fills the cover. False,
    // with nothing filled, when the district has no such case. Throws
    // ErroBanco when a query fails.
    bool Preparar(int processoId, int comarcaId, bool turmaRecursal, const QDate& dataAutuacao);
    // After Preparar: opens the parties' articles and fills the back cover;
    // false when no current party of the case has an article (there is no
    // back cover to offer).
    bool PrepararContraCapa();

    // The compositions, each over the current rows of its query.
    static QString TextoAssuntos(Query& assuntos);
    // At most 19 lines; when rows are left over, "e Outros..." closes them.
    static QStringList LinhasPartes(Query& partes);
    static QStringList LinhasPartesArtigos(Query& artigos);
    static QString TermoAutuacao(const QDate& data, const QString& cidade, bool secretaria);
    static QString LegendaComarca(const QString& municipio, bool turmaRecursal);

  private:
    void MontarCapa();
    void MontarContraCapa();
    void Parametrizar(Query& consulta) const;

    int processoId_ = 0;
    int comarcaId_ = 0;
};
