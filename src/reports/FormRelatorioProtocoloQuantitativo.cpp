/*
 * Prints the number of cases per pair of origin and destination sectors in a period, with a grand
 * total. The counting is done by a database function; the constructor lays out the columns and
 * registers the sum, and Preparar binds the filter, opens the query and fills the captions from
 * the same filter.
 */
#include "reports/FormRelatorioProtocoloQuantitativo.h"

#include "framework/Sessao.h"

namespace {

const QString kSqlPrincipal = QStringLiteral(
    "select * from sp_Relatorio_RecebimentoProcessosQuantitativo(:dtaInicial, :dtaFinal, :intSetorOrigemId,"
    " :intSetorDestinoId, :intStatus, :intMunicipioComarcaId)");

}  // namespace

TFormRelatorioProtocoloQuantitativo::TFormRelatorioProtocoloQuantitativo() {
    Titulo->texto = QStringLiteral("QUANTITATIVO DE PROCESSOS");
    auto& titulo = rel.Titulo().Altura(16);
    lblPeriodo = &titulo.Rotulo(QString(), 0, 0, 190, 5).Nome(QStringLiteral("lblPeriodo"));
    lblSetor = &titulo.Rotulo(QString(), 0, 5.5, 190, 5).Nome(QStringLiteral("lblSetor"));
    lblStatus = &titulo.Rotulo(QString(), 0, 11, 190, 5).Nome(QStringLiteral("lblStatus"));
    auto& colunas = rel.CabecalhoColunas().Altura(6);
    colunas.Rotulo(QStringLiteral("Setor Origem"), 0, 0, 80, 5).Negrito();
    colunas.Rotulo(QStringLiteral("Setor Destino"), 82, 0, 80, 5).Negrito();
    colunas.Rotulo(QStringLiteral("Quantidade"), 164, 0, 26, 5).Negrito().Direita();
    QRBand2->Altura(5);
    QRBand2->Campo(QStringLiteral("strSetorOrigem"), 0, 0, 80, 4.5)
        .Nome(QStringLiteral("strSetorOrigem"));
    QRBand2->Campo(QStringLiteral("strSetorDestino"), 82, 0, 80, 4.5)
        .Nome(QStringLiteral("strSetorDestino"));
    QRBand2->Campo(QStringLiteral("qtd"), 164, 0, 26, 4.5).Nome(QStringLiteral("qtd")).Direita();
    // Each row already carries a count, so the total adds up qtd instead of counting rows: two
    // rows with 3 and 4 give 7. The inherited expression is hidden and this sum is printed in its
    // place.
    soma = &rel.Somar(QStringLiteral("qtd"));
    QRExpr1->Visivel(false);
    QRBand3->ValorTotal(*soma, QStringLiteral("0"), 164, 1, 26, 5)
        .Nome(QStringLiteral("QRExprSoma"))
        .Direita();
}

void TFormRelatorioProtocoloQuantitativo::Preparar(const FiltroProtocolo& f) {
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlPrincipal);
    sqlPrincipal.ParamByName("dtaInicial") = f.inicio;
    sqlPrincipal.ParamByName("dtaFinal") = f.fim;
    // The status decides which side the session's sector takes. With session sector 5 and no other
    // sector chosen, status 2 binds origin 5 and a null destination, while status 0 or 1 binds a
    // null origin and destination 5.
    sqlPrincipal.ParamByName("intSetorOrigemId") = f.Origem() ? QVariant(*f.Origem()) : QVariant();
    sqlPrincipal.ParamByName("intSetorDestinoId") =
        f.Destino() ? QVariant(*f.Destino()) : QVariant();
    sqlPrincipal.ParamByName("intStatus") = f.status;
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.Open();
    lblPeriodo->texto = QStringLiteral("Período: %1 a %2")
                            .arg(f.inicio.toString(QStringLiteral("dd/MM/yyyy")),
                                 f.fim.toString(QStringLiteral("dd/MM/yyyy")));
    lblSetor->texto = f.LinhaSetor();
    lblStatus->texto = f.LinhaStatus();
}
