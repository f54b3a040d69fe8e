/*
 * Builds the printed report of one consolidated request. The constructor gives the main query its
 * SQL and lays out two blocks: the request's own data, fed by sqlPrincipal, and a sub-detail of
 * diligences, fed by sqlDiligencias. Abrir then sets the parameters and opens both queries, so it
 * has to run before the report has data to print. The field names in the layout must match the
 * column names in the two SQL texts.
 */
#include "writs/FormRelSolicitacaoConsolidada.h"

#include "framework/Sessao.h"

namespace {

const QString kSqlConsolidacao = QStringLiteral(
    "select sol.intSolicitacaoId, sol.strObservacaoOrigem,"
    " case sol.bolOrigemSolicitacao when 'E' then 'Externa' when 'I' then 'Interna'"
    " when 'P' then 'Processual' end as bolOrigemSolicitacao,"
    " sol.strDescricaoSolicitacaoCurta, sol.strDescricaoSolicitacao, sol.dtaSolicitacao,"
    " pc.intProcessoId, pc.strNumeroUnico, ju.strJuiz, sc.dtaConsolidacao, sc.strObservacaoJuiz,"
    " sc.bolAprovado"
    " from tblCMJSolicitacaoConsolidada sc"
    " join tblCMJSolicitacao sol on sol.intSolicitacaoId = sc.intSolicitacaoId"
    " join tblJuiz ju on ju.intJuizId = sc.intJuizId"
    " left join tblProcesso pc on pc.intProcessoId = sol.intProcessoId"
    " and pc.intMunicipioComarcaId = sol.intMunicipioComarcaId"
    " where sc.intSolicitacaoId = :intSolicitacaoId"
    " and sol.intMunicipioComarcaId = :intMunicipioComarcaId");

// One line per diligence, destination and commissioner sent there.
const QString kSqlDiligencias = QStringLiteral(
    "select dil.intSolicitacaoId, dil.intDiligenciaId, dil.strDescricaoDiligencia,"
    " dd.dtaDiligencia, ddc.intComissarioJusticaId, c.strComissarioJustica"
    " from tblCMJDiligencia dil"
    " join tblCMJDiligenciaDestino dd on dd.intDiligenciaId = dil.intDiligenciaId"
    " join tblCMJDiligenciaDestinoComissario ddc"
    " on ddc.intDiligenciaDestinoId = dd.intDiligenciaDestinoId"
    " left join tblComissarioJustica c on c.intComissarioJusticaId = ddc.intComissarioJusticaId"
    " where dil.intSolicitacaoId = :intSolicitacaoId"
    " order by dil.intDiligenciaId, dd.dtaDiligencia, dd.intDiligenciaDestinoId,"
    " c.strComissarioJustica");

}  // namespace

TFormRelSolicitacaoConsolidada::TFormRelSolicitacaoConsolidada()
    : sqlDiligencias(Sessao().Conexao, kSqlDiligencias) {
    sqlPrincipal.setSql(kSqlConsolidacao);
    Titulo->texto = QStringLiteral("CONSOLIDAÇÃO DE SOLICITAÇÃO");

    struct Linha {
        const char* rotulo;
        const char* campo;
        double y;
        const char* formato;
    };
    // Rows stand 6 apart, except for the step from 24 to 34, which leaves room for the dividing
    // line at 31. The last row ends at 46 + 5 = 51, inside the band's 56.
    const Linha linhas[] = {
        {"Observação sobre a origem", "strObservacaoOrigem", 0, ""},
        {"Data da Solicitação", "dtaSolicitacao", 6, "dd/mm/yyyy hh:nn"},
        {"Descrição", "strDescricaoSolicitacao", 12, ""},
        {"Tipo da Solicitação", "bolOrigemSolicitacao", 18, ""},
        {"Processo de Origem", "strNumeroUnico", 24, ""},
        {"Data da Consolidação", "dtaConsolidacao", 34, "dd/mm/yyyy hh:nn"},
        {"Juiz", "strJuiz", 40, ""},
        {"Observação do Juiz", "strObservacaoJuiz", 46, ""},
    };
    QRBand2->Altura(56);
    for (const Linha& l : linhas) {
        QRBand2->Rotulo(QString::fromUtf8(l.rotulo), 0, l.y, 50, 5).Negrito();
        auto& valor = QRBand2->Campo(QString::fromLatin1(l.campo), 51, l.y, 139, 5)
                          .Nome(QString::fromLatin1(l.campo));
        // An empty format string starts with its terminator, so such a field gets no format.
        if (*l.formato) valor.Formato(QString::fromLatin1(l.formato));
    }
    QRBand2->Linha(0, 31, 190, 31);

    auto& diligencias = rel.Principal().SubDetalhe(sqlDiligencias);
    diligencias.Ligar(QStringLiteral("intSolicitacaoId"), QStringLiteral("intSolicitacaoId"));
    // A block repeats for each commissioner at each destination: two destinations with two
    // commissioners each give four blocks. Because of the query's inner joins, a diligence with no
    // commissioner sent gives none.
    auto& linha = diligencias.Detalhe().Altura(18);
    linha.Rotulo(QStringLiteral("Diligência No.:"), 0, 0, 30, 5).Negrito();
    linha.Campo(QStringLiteral("intDiligenciaId"), 31, 0, 20, 5);
    linha.Rotulo(QStringLiteral("Data da Diligência"), 60, 0, 35, 5).Negrito();
    linha.Campo(QStringLiteral("dtaDiligencia"), 96, 0, 40, 5)
        .Formato(QStringLiteral("dd/mm/yyyy hh:nn"));
    linha.Rotulo(QStringLiteral("Descrição"), 0, 6, 30, 5).Negrito();
    linha.Campo(QStringLiteral("strDescricaoDiligencia"), 31, 6, 159, 5);
    linha.Rotulo(QStringLiteral("Comissário:"), 0, 12, 30, 5).Negrito();
    linha.Campo(QStringLiteral("strComissarioJustica"), 31, 12, 159, 5)
        .Nome(QStringLiteral("strComissarioJustica"));
}

// Only the main query filters by the session's district; the diligences are chosen by request
// alone. Both are closed before their parameters change, so another request can be loaded into the
// same report.
void TFormRelSolicitacaoConsolidada::Abrir(int solicitacaoId) {
    sqlPrincipal.Close();
    sqlPrincipal.ParamByName("intSolicitacaoId") = solicitacaoId;
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.Open();
    sqlDiligencias.Close();
    sqlDiligencias.ParamByName("intSolicitacaoId") = solicitacaoId;
    sqlDiligencias.Open();
}
