/*
 * Prints the participation types linked to each class, one group per class. The constructor lays
 * out the bands and QuickRepBeforePrint gives the report its query, which takes no parameter and
 * so does not depend on the session's district.
 */
#include "admin/FormRelatorioClasseCNJTipoParticipacao.h"

namespace {

// The heading text joins number and name, as in "12 - NAME". Inner joins leave out a class with no
// linked type. The order by class keeps each group's rows together.
const QString kSqlVinculos = QStringLiteral(
    "select ct.intClasseCNJId, c.intClasseCNJId || ' - ' || c.strClasseCNJ as strClasseCNJ,"
    "       ct.intTipoParticipacaoId, t.strTipoParticipacao"
    "  from tblClasseCNJTipoParticipacao ct"
    "  join tblClasseCNJ c on c.intClasseCNJId = ct.intClasseCNJId"
    "  join tblTipoParticipacao t on t.intTipoParticipacaoId = ct.intTipoParticipacaoId"
    " order by ct.intClasseCNJId, ct.intTipoParticipacaoId");

}  // namespace

TFormRelatorioClasseCNJTipoParticipacao::TFormRelatorioClasseCNJTipoParticipacao() {
    Titulo->texto = QStringLiteral("Relatório Classe CNJ / Tipo Participação");

    auto& colunas = rel.CabecalhoColunas().Altura(6);
    // Details start at 10, indented under the class heading at 0; the same positions are repeated
    // in QRBand2 below.
    colunas.Rotulo(QStringLiteral("Código"), 10, 0, 20, 5).Negrito();
    colunas.Rotulo(QStringLiteral("Tipo Participação"), 32, 0, 150, 5).Negrito();
    colunas.Linha(0, 5.5, 190, 5.5);

    auto& porClasse = rel.AgruparPor(QStringLiteral("intClasseCNJId"));
    porClasse.Cabecalho()
        .Altura(6)
        .Campo(QStringLiteral("strClasseCNJ"), 0, 0.5, 190, 5)
        .Nome(QStringLiteral("strClasseCNJ"))
        .Negrito();
    QRBand2->Altura(5);
    QRBand2->Campo(QStringLiteral("intTipoParticipacaoId"), 10, 0, 20, 4.5)
        .Nome(QStringLiteral("intTipoParticipacaoId"))
        .Tamanho(9);
    QRBand2->Campo(QStringLiteral("strTipoParticipacao"), 32, 0, 150, 4.5)
        .Nome(QStringLiteral("strTipoParticipacao"))
        .Tamanho(9);
}

// Closes the query before replacing its text, so each printing starts from a fresh read.
void TFormRelatorioClasseCNJTipoParticipacao::QuickRepBeforePrint() {
    TFormRelatorioBasico::QuickRepBeforePrint();
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlVinculos);
}
