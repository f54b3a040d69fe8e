/*
 * Gives the monthly court report its title, its query and a caption function that searches four
 * fields of the row, then leaves binding the filter to PrepararAno.
 */
#include "reports/FormRelatorioEstatisticoRMA.h"

namespace {

const QString kSqlPrincipal = QStringLiteral(
    "select * from sp_est_processo_por_movimento_analitico_mensal(:intVaraId::integer,"
    " :intMunicipioComarcaId::integer, :ano::integer)");

// The first level of the row's path that has a name, the deepest first.
QString Movimento(const relatorio::Contexto& c) {
    // With movimentacao and neto empty and filho "Decisão", the caption is "Decisão" and pai is
    // not read; with all four empty it is an empty text.
    for (const char* campo : {"movimentacao", "neto", "filho", "pai"}) {
        const QString texto = c.Texto(QString::fromLatin1(campo));
        if (!texto.isEmpty()) return texto;
    }
    return {};
}

}  // namespace

TFormRelatorioEstatisticoRMA::TFormRelatorioEstatisticoRMA()
    : TRelatorioMensalVara(QStringLiteral("Relatório Estatístico RMA"), Movimento,
                           QStringLiteral("Total_Ano"), false) {}

void TFormRelatorioEstatisticoRMA::Preparar(const FiltroEstatisticaAno& filtro) {
    PrepararAno(kSqlPrincipal, filtro);
    sqlPrincipal.CommandTimeout = 300;
}
