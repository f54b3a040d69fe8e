/*
 * Lays out a printed delivery receipt for a set of petitions and loads the rows it prints. The
 * constructor builds the bands once and ties each printed value to a query column by name; it
 * opens nothing. Preparar then sets the statement, binds its two parameters and opens it, so it
 * has to run before printing. Layout and query meet only in those column names: an alias changed
 * in the SQL must change in the constructor too.
 */
#include "intake/FormRelatorioProtocoloPetIntermediaria.h"

#include <QStringList>

#include "framework/Sessao.h"

namespace {

// The sent petitions by their ids (a list of numbers the program made, bound
// as one text), with their protocol's sectors and their filer.
const QString kSqlPrincipal = QStringLiteral(
    "select pi.intProcessoId, pp.intSetorOrigemId as IntSetorOrigemId,\n"
    "       so.strSetor as StrSetorOrigem, pp.intSetorDestinoId as IntSetorDestinoId,\n"
    "       sd.strSetor as StrSetorDestino, pi.intPeticaoIntermediariaId,\n"
    "       to_char(pi.dtaPeticaIntermediaria, 'DD/MM/YYYY HH24:MI') as dtaPeticaIntermediaria,\n"
    "       pi.strObservacao, tp.strTipoPeticao,\n"
    "       coalesce(pi.strParteNaoVinculada, '') as strParteNaoVinculada,\n"
    "       case when coalesce(btrim(pi.strParteNaoVinculada), '') <> '' then "
    "pi.strParteNaoVinculada\n"
    "            else pa.strParte end as strParte,\n"
    "       lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico\n"
    "  from tblProtocoloPeticaoIntermediaria pp\n"
    "  join tblPeticaoIntermediaria pi on pi.intPeticaoIntermediariaId = "
    "pp.intPeticaoIntermediariaId\n"
    "   and pi.intMunicipioComarcaId = pp.intMunicipioComarcaId\n"
    "  join tblProcesso p on p.intProcessoId = pi.intProcessoId\n"
    "   and p.intMunicipioComarcaId = pi.intMunicipioComarcaId\n"
    "  join tblSetor so on so.intSetorId = pp.intSetorOrigemId\n"
    "  join tblSetor sd on sd.intSetorId = pp.intSetorDestinoId\n"
    "  left join tblTipoPeticao tp on tp.intTipoPeticaoId = pi.intTipoPeticaoId\n"
    "  left join tblProcessoParte ppa on ppa.intProcessoParteId = pi.intProcessoParteId\n"
    "   and ppa.intMunicipioComarcaId = pi.intMunicipioComarcaId\n"
    "  left join tblParte pa on pa.intParteId = ppa.intParteId\n"
    " where pp.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and pp.intStatusProtocoloId = 1\n"
    "   and pp.intPeticaoIntermediariaId = any (cast(string_to_array(:strPeticoes, ',') as "
    "integer[]))\n"
    " order by pi.dtaPeticaIntermediaria, pi.intPeticaoIntermediariaId");

}  // namespace

TFormRelatorioProtocoloPetIntermediaria::TFormRelatorioProtocoloPetIntermediaria() {
    Titulo->texto = QStringLiteral("PROTOCOLO DE ENTREGA - PETIÇÃO INTERMEDIÁRIA");
    QRBand1->Altura(34);
    // Positions read x, y, width, height, and the rows of this layout share a total width of 190.
    // Here the label takes 0 to 28 and its value the remaining 162.
    QRBand1->Rotulo(QStringLiteral("Setor Origem:"), 0, 21, 28, 5).Negrito();
    strSetorOrigem = &QRBand1->Campo(QStringLiteral("StrSetorOrigem"), 28, 21, 162, 5)
                          .Nome(QStringLiteral("strSetorOrigem"));
    QRBand1->Rotulo(QStringLiteral("Setor Destino:"), 0, 27, 28, 5).Negrito();
    strSetorDestino = &QRBand1->Campo(QStringLiteral("StrSetorDestino"), 28, 27, 162, 5)
                           .Nome(QStringLiteral("strSetorDestino"));

    struct Coluna {
        const char* titulo;
        const char* campo;
        double x, largura;
    };
    // Each column starts one unit after the previous one ends: 0 + 44 = 44, next at 45; 45 + 16 =
    // 61, next at 62. The last ends at 150 + 40 = 190, so widening one column means shifting those
    // to its right and taking the space from another.
    const Coluna colunas[] = {{"Processo nº:", "strNumeroUnico", 0, 44},
                              {"Petição nº:", "intPeticaoIntermediariaId", 45, 16},
                              {"Data Petição:", "dtaPeticaIntermediaria", 62, 25},
                              {"Tipo Petição:", "strTipoPeticao", 88, 30},
                              {"Parte:", "strParte", 119, 30},
                              {"Observação:", "strObservacao", 150, 40}};
    auto& cabecalho = rel.CabecalhoColunas().Altura(6);
    QRBand2->Altura(9);
    for (const Coluna& c : colunas) {
        // Heading and value take x and width from the same entry, which keeps them aligned. Titles
        // hold accented letters and go through fromUtf8; the column names are plain ASCII.
        cabecalho.Rotulo(QString::fromUtf8(c.titulo), c.x, 0, c.largura, 5).Negrito();
        const QString campo = QString::fromLatin1(c.campo);
        // Names and remarks run over as many lines as they need.
        const bool longo = campo == u"strParte" || campo == u"strObservacao";
        (longo ? QRBand2->Memo(campo, c.x, 0, c.largura, 4.5)
               : QRBand2->Campo(campo, c.x, 0, c.largura, 4.5))
            .Nome(campo)
            .Tamanho(8);
    }
    // Sits under the unique number, in the same 44-wide column: the first row ends at 4.5 and this
    // one at 8.5, inside the band's height of 9.
    QRBand2->Campo(QStringLiteral("intProcessoId"), 0, 4.5, 44, 4)
        .Nome(QStringLiteral("intProcessoId"))
        .Tamanho(7);
    cabecalho.Linha(0, 5.5, 190, 5.5);

    // Where the two sectors sign for the papers.
    QRBand3->Altura(36);
    // Two boxes of 92 with a gap of 6 between them fill the 190 width (0 to 92, 98 to 190). They
    // end at 9 + 26 = 35, just within the band's 36.
    QRBand3->Retangulo(0, 9, 92, 26);
    QRBand3->Rotulo(QStringLiteral("Origem"), 2, 10, 88, 5).Negrito();
    QRBand3->Campo(QStringLiteral("StrSetorOrigem"), 2, 16, 88, 5)
        .Nome(QStringLiteral("strSetorOrigemResumo"))
        .QuebrarLinhas();
    QRBand3->Retangulo(98, 9, 92, 26);
    QRBand3->Rotulo(QStringLiteral("Destino"), 100, 10, 88, 5).Negrito();
    QRBand3->Campo(QStringLiteral("StrSetorDestino"), 100, 16, 88, 5)
        .Nome(QStringLiteral("strSetorDestinoResumo"))
        .QuebrarLinhas();
}

// Rows come out by petition date and then id, whatever the order of the list, and an id given
// twice still prints once. An empty list matches no row.
void TFormRelatorioProtocoloPetIntermediaria::Preparar(const QList<int>& peticoesEnviadas) {
    QStringList ids;
    for (int id : peticoesEnviadas) ids << QString::number(id);
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlPrincipal);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    // Ids 12 and 15 travel as the single text "12,15", which the statement splits and casts to an
    // integer array; the SQL therefore stays the same for any number of petitions.
    sqlPrincipal.ParamByName("strPeticoes") = ids.join(u',');
    sqlPrincipal.Open();
}
