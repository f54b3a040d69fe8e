/*
 * Lists the overdue writs of a bailiff, with the term and the delay as numbers on the right. The
 * constructor lays out a group head with the name and the column captions, the detail line and the
 * total; Abrir binds the session's district and the bailiff's id to the statement and opens it.
 * The rows come from a database function, so which writs count as late is decided there and not
 * here.
 */
#include "writs/FormRelatorioMandadosAtrasados.h"

#include "framework/Sessao.h"

namespace {

// The same set the logon counts, so the list never disagrees with the notice.
const QString kSqlPrincipal = QStringLiteral(
    "select intMandadoId, intProcessoId, strNumeroUnico, intPrazo, strObservacao,"
    "       intMandadoHistoricoSituacaoId, strMandadoHistoricoSituacao, intOficialJusticaId,"
    "       strOficialJustica, dtaMandadoHistorico, intAtraso as Atraso"
    "  from fnMandadosAtrasadosOficial(:intMunicipioComarcaId, :intOficialJusticaId)"
    " order by strOficialJustica, intPrazo desc, intMandadoId");

}  // namespace

TFormRelatorioMandadosAtrasados::TFormRelatorioMandadosAtrasados() {
    Titulo->texto = QStringLiteral("Relatório de Mandados em Atraso");

    auto& porOficial = rel.AgruparPor(QStringLiteral("strOficialJustica"));
    porOficial.RepetirCabecalho();
    // Holds two rows: the name from 0.5 and the captions from 7 to 12, with the rule at 12.5. As
    // the captions sit in the group head, they are repeated along with the name.
    auto& cabecalho = porOficial.Cabecalho().Altura(13);
    cabecalho.Campo(QStringLiteral("strOficialJustica"), 0, 0.5, 190, 5)
        .Nome(QStringLiteral("strOficialJustica"))
        .Negrito();
    // Numbers read from the right, under captions aligned with them.
    const struct {
        const char* legenda;
        double x;
        double largura;
        bool numero;
    } colunas[] = {{"Mandado", 0, 18, false},   {"Processo", 20, 50, false},
                   {"Situação", 72, 50, false}, {"Última situação", 124, 28, false},
                   {"Prazo", 154, 16, true},    {"Atraso", 172, 18, true}};
    // Positions here must match those of the fields in the detail band below, which are written
    // out one by one: Prazo, for instance, is at 154 and 16 wide in both.
    for (const auto& c : colunas) {
        auto& legenda = cabecalho.Rotulo(QString::fromUtf8(c.legenda), c.x, 7, c.largura, 5)
                            .Negrito()
                            .Tamanho(9);
        if (c.numero) legenda.Direita();
    }
    cabecalho.Linha(0, 12.5, 190, 12.5);

    QRBand2->Altura(5);
    QRBand2->Campo(QStringLiteral("intMandadoId"), 0, 0, 18, 4.5)
        .Nome(QStringLiteral("intMandadoId"))
        .Tamanho(9);
    QRBand2->Campo(QStringLiteral("strNumeroUnico"), 20, 0, 50, 4.5)
        .Nome(QStringLiteral("strNumeroUnico"))
        .Tamanho(9);
    QRBand2->Campo(QStringLiteral("strMandadoHistoricoSituacao"), 72, 0, 50, 4.5)
        .Nome(QStringLiteral("strMandadoHistoricoSituacao"))
        .Tamanho(8);
    QRBand2->Campo(QStringLiteral("dtaMandadoHistorico"), 124, 0, 28, 4.5)
        .Nome(QStringLiteral("dtaMandadoHistorico"))
        .Formato(QStringLiteral("dd/mm/yyyy"))
        .Tamanho(9);
    QRBand2->Campo(QStringLiteral("intPrazo"), 154, 0, 16, 4.5)
        .Nome(QStringLiteral("intPrazo"))
        .Direita()
        .Tamanho(9);
    // The statement renames intAtraso to Atraso, and that alias is the name the field looks up.
    QRBand2->Campo(QStringLiteral("Atraso"), 172, 0, 18, 4.5)
        .Nome(QStringLiteral("Atraso"))
        .Direita()
        .Tamanho(9);

    // The label is widened to hold this text, and QRExpr1 moves to 34 to leave it room.
    QRLabel4->texto = QStringLiteral("TOTAL GERAL:");
    QRLabel4->ret.setWidth(32);
    QRExpr1->ret.moveLeft(34);
}

void TFormRelatorioMandadosAtrasados::Abrir(int oficialJusticaId) {
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlPrincipal);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("intOficialJusticaId") = oficialJusticaId;
    sqlPrincipal.Open();
}
