/*
 * Builds the report of cases written off in one batch, as a flat list without groups. The
 * constructor lays the shared heading and the column titles on the page header band and binds the
 * detail fields to the query's columns. Abrir supplies the cases; the heading's texts come from a
 * separate call to the heading's Preparar.
 */
#include "movements/FormRelatorioProcessosBaixadosEmLote.h"

#include "movements/BaixaRegras.h"
#include "movements/LoteProcessos.h"

namespace {

// The batch's cases now written off (status 7), newest first; the cases come
// as an integer array, never spliced into the text.
const QString kSqlPrincipal =
    QStringLiteral("select getdate() as data, '1'::text as tipoArquivamento,\n") +
    SqlColunasProcessoLote(QStringLiteral("StrClasseCnj")) + QStringLiteral("\n") +
    SqlProcessoLote() +
    QStringLiteral(
        " where p.intMunicipioComarcaId = :intMunicipioComarcaId\n"
        "   and p.intProcessoId = any(cast(:processos as integer[]))\n"
        "   and h.intProcessoStatusId = 7\n"
        " order by p.dtaAbertura desc");

}  // namespace

TFormRelatorioProcessosBaixadosEmLote::TFormRelatorioProcessosBaixadosEmLote() : cabecalho(*this) {
    sqlPrincipal.setSql(kSqlPrincipal);
    Titulo->texto = QStringLiteral("PROCESSOS BAIXADOS EM LOTE");
    const double topo = TCabecalhoLote::kFim;
    // The heading has already set this band to 52; 7 more make 59, room for the titles at 52 to 57
    // and the rule at 58.
    QRBand1->Altura(topo + 7);
    struct Coluna {
        const char* titulo;
        const char* campo;
        double x, largura;
    };
    // The widths leave a gap of 1 and end at 164 + 26 = 190, like the rule.
    const Coluna colunas[] = {{"Processo", "strNumeroUnico", 0, 50},
                              {"Classe CNJ", "StrClasseCnj", 51, 50},
                              {"Tipo Ação", "strTipoAcao", 102, 40},
                              {"Distribuição", "dtaDistribuicao", 143, 20},
                              {"Status", "strProcessoStatus", 164, 26}};
    QRBand2->Altura(10);
    for (const Coluna& c : colunas) {
        QRBand1->Rotulo(QString::fromUtf8(c.titulo), c.x, topo, c.largura, 5).Negrito().Tamanho(8);
        auto& valor = QRBand2->Campo(QString::fromLatin1(c.campo), c.x, 0, c.largura, 5)
                          .Nome(QString::fromLatin1(c.campo))
                          .Tamanho(8);
        if (QLatin1String(c.campo) == QLatin1String("dtaDistribuicao"))
            valor.Formato(QStringLiteral("dd/mm/yyyy"));
    }
    QRBand1->Linha(0, topo + 6, 190, topo + 6);
    QRBand2->Campo(QStringLiteral("intProcessoId"), 0, 5, 50, 5)
        .Nome(QStringLiteral("intProcessoId"))
        .Tamanho(8);
}

// Open it after the batch has saved the new status: a listed case whose status is not 7 is left
// out without notice.
void TFormRelatorioProcessosBaixadosEmLote::Abrir(int comarcaId, const QList<int>& processos) {
    sqlPrincipal.Close();
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = comarcaId;
    sqlPrincipal.ParamByName("processos") = ArrayProcessos(processos);
    sqlPrincipal.Open();
}
