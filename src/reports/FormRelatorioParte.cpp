/*
 * Prints the cases of one party as blocks: a heading with the case's data, then a line for each
 * participant. The constructor builds the layout and ties fields to query columns by name;
 * Preparar completes the statement and the title from the filter, binds the values and opens the
 * query. The chosen party is tested in an EXISTS rather than in the join that supplies the lines,
 * which is why the other participants of the case are printed as well. Rows must arrive with each
 * case's lines together, since both the grouping and the case count depend on it.
 */
#include "reports/FormRelatorioParte.h"

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace {

// The current distribution, status and office of each case come from the
// case's reference row (viewProcesso). A party whose participation type has
// no side still counts for "Todos". intNovoProcesso is 1 on the first line
// of each case, so that its sum counts the cases.
const QString kSqlPrincipal = QStringLiteral(
    "select p.intProcessoId,\n"
    "       to_char(p.dtaDistribuicao, 'DD/MM/YYYY') as dtaDistribuicao,\n"
    "       p.monAcao,\n"
    "       coalesce(p.strClasseCNJ, p.strTipoAcao) as strTipoAcao,\n"
    "       p.strCartorio, p.strVara, pa.strParte,\n"
    "       esc.strParte || ' - Id: ' || esc.intParteId as strParteEscolhida,\n"
    "       tp.strTipoParticipacao, coalesce(doc.Documento, '') as Documento,\n"
    "       p.strProcessoStatus,\n"
    "       lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico,\n"
    "       case when row_number() over (partition by p.intProcessoId\n"
    "                                    order by tp.bolAtivoPassivo, pp.intProcessoParteId) = 1\n"
    "            then 1 else 0 end as intNovoProcesso\n"
    "  from viewProcesso p\n"
    "  join tblProcessoParte pp on pp.intProcessoId = p.intProcessoId\n"
    "   and pp.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
    "   and pp.bolParteExcluida = 'N'\n"
    "  join tblParte pa on pa.intParteId = pp.intParteId\n"
    "  left join tblTipoParticipacao tp on tp.intTipoParticipacaoId = pp.intTipoParticipacaoId\n"
    "  join tblParte esc on esc.intParteId = :intParteId\n"
    "  left join lateral (select coalesce(td.strSiglaDocumento, '') || ' ' ||\n"
    "                            coalesce(d.strDocumento, '') as Documento\n"
    "                       from tblParteDocumento d\n"
    "                       join tblTipoDocumento td on td.intTipoDocumentoId = d.intTipoDocumentoId\n"
    "                      where d.intParteId = pa.intParteId\n"
    "                        and d.intTipoDocumentoId in (1, 2, 4)\n"
    "                      order by d.intParteDocumentoId\n"
    "                      limit 1) doc on true\n"
    " where p.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and exists (select from tblProcessoParte e\n"
    "                 left join tblTipoParticipacao et\n"
    "                   on et.intTipoParticipacaoId = e.intTipoParticipacaoId\n"
    "                where e.intProcessoId = p.intProcessoId\n"
    "                  and e.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
    "                  and e.intParteId = :intParteId\n"
    "                  and e.bolParteExcluida = 'N'\n"
    "                  and coalesce(et.bolAtivoPassivo, '') like :bolAtivoPassivo)\n"
    "--1\n"
    "--2\n"
    "--3\n"
    " order by p.dtaDistribuicao, p.intProcessoId, tp.bolAtivoPassivo, pp.intProcessoParteId");

// These three conditions extend the WHERE clause, so each begins with "and". They test the case
// and not the participant: a case is kept or dropped whole, with its full list of parties.
const QString kSqlCartorio = QStringLiteral("   and p.intCartorioId = :intCartorioId");
const QString kSqlCompetencia = QStringLiteral("   and p.intCompetenciaId = :intCompetenciaId");
const QString kSqlStatus = QStringLiteral("   and p.intProcessoStatusId = :intProcessoStatusId");

const QString kTitulo = QStringLiteral("PROCESSOS POR PARTE");

}  // namespace

TFormRelatorioParte::TFormRelatorioParte() {
    const double largura = relatorios_partes::PaginaPaisagemCarta(*this);
    Titulo->texto = kTitulo;
    QRBand1->Altura(30);
    // The chosen party is joined separately as esc, so its name and id are on every row, even on
    // those that describe another participant.
    strParteEscolhida = &QRBand1->Campo(QStringLiteral("strParteEscolhida"), 0, 22, largura, 6)
                             .Nome(QStringLiteral("strParteEscolhida"))
                             .Tamanho(12)
                             .Negrito()
                             .Centro();

    // Columns: number, distribution, value, class, office, court, status.
    struct Coluna {
        const char* titulo;
        double x, largura;
    };
    // The x positions are repeated by the group fields below, so a column moved here must be moved
    // there as well. Neighbouring columns are two units apart: the distribution date ends at 54 +
    // 22 = 76 and the value starts at 78. The last width depends on the page width returned above.
    const Coluna colunas[] = {{"Processo", 0, 52},           {"Distribuição", 54, 22},
                              {"Valor Ação", 78, 26},        {"Tipo Ação/Classe CNJ", 106, 50},
                              {"Cartório", 158, 36},         {"Vara", 196, 36},
                              {"Status", 234, largura - 234}};
    auto& cabecalho = rel.CabecalhoColunas().Altura(6);
    for (const Coluna& c : colunas) {
        auto& rotulo =
            cabecalho.Rotulo(QString::fromUtf8(c.titulo), c.x, 0, c.largura, 5).Negrito();
        // The value column is recognised by its position, so 78 here must follow any change in the
        // table. Its caption goes to the right to stand over the right-aligned amounts.
        if (c.x == 78) rotulo.Direita();
    }
    cabecalho.Linha(0, 5.5, largura, 5.5);

    // The statement sorts by distribution date and then by case id; the id keeps the lines of two
    // cases distributed on the same date from mixing, which would split the groups.
    porProcesso = &rel.AgruparPor(QStringLiteral("intProcessoId"));
    // Ten units hold two lines of text: the case id ends at 5.5 + 4.5, and the wrapping fields at
    // 1 + 9.
    auto& grupo = porProcesso->Cabecalho().Altura(10);
    grupo.Linha(0, 0.3, largura, 0.3);
    grupo.Campo(QStringLiteral("strNumeroUnico"), 0, 1, 52, 4.5)
        .Nome(QStringLiteral("strNumeroUnico"))
        .Negrito()
        .Tamanho(9);
    grupo.Campo(QStringLiteral("intProcessoId"), 0, 5.5, 52, 4.5)
        .Nome(QStringLiteral("intProcessoId"))
        .Tamanho(8);
    // This column is already text in day/month/year form. The ORDER BY names p.dtaDistribuicao
    // with its table alias and so sorts by the date itself; sorting the text would put 01/02/2024
    // before 31/01/2024.
    grupo.Campo(QStringLiteral("dtaDistribuicao"), 54, 1, 22, 4.5)
        .Nome(QStringLiteral("dtaDistribuicao"))
        .Tamanho(9);
    // Unlike the date, the amount leaves the query as a number and gets its separators and two
    // decimals here.
    grupo.Campo(QStringLiteral("monAcao"), 78, 1, 26, 4.5)
        .Nome(QStringLiteral("monAcao"))
        .Formato(QStringLiteral("#,##0.00"))
        .Direita()
        .Tamanho(9);
    grupo.Campo(QStringLiteral("strTipoAcao"), 106, 1, 50, 9)
        .Nome(QStringLiteral("strTipoAcao"))
        .QuebrarLinhas()
        .Tamanho(8);
    grupo.Campo(QStringLiteral("strCartorio"), 158, 1, 36, 9)
        .Nome(QStringLiteral("strCartorio"))
        .QuebrarLinhas()
        .Tamanho(8);
    grupo.Campo(QStringLiteral("strVara"), 196, 1, 36, 9)
        .Nome(QStringLiteral("strVara"))
        .QuebrarLinhas()
        .Tamanho(8);
    grupo.Campo(QStringLiteral("strProcessoStatus"), 234, 1, largura - 234, 9)
        .Nome(QStringLiteral("strProcessoStatus"))
        .QuebrarLinhas()
        .Tamanho(8);

    QRBand2->Altura(5);
    QRBand2->Campo(QStringLiteral("strTipoParticipacao"), 6, 0, 46, 4.5)
        .Nome(QStringLiteral("strTipoParticipacao"))
        .Negrito()
        .Tamanho(8);
    QRBand2->Campo(QStringLiteral("strParte"), 54, 0, 120, 4.5)
        .Nome(QStringLiteral("strParte"))
        .Tamanho(8);
    QRBand2->Rotulo(QStringLiteral("Documento:"), 176, 0, 18, 4.5).Tamanho(8);
    // Holds at most one document per party: of the types 1, 2 and 4, the one with the lowest
    // intParteDocumentoId. A party with none keeps its line, with empty text here.
    QRBand2->Campo(QStringLiteral("Documento"), 196, 0, largura - 196, 4.5)
        .Nome(QStringLiteral("Documento"))
        .Tamanho(8);

    // The summary counts the cases: one for the first line of each.
    processosImpressos = &rel.Somar(QStringLiteral("intNovoProcesso"));
    QRLabel4->texto = QStringLiteral("Total de processos:");
    QRLabel4->ret = QRectF(0, 1, 45, 5);
    QRExpr1->Visivel(false);
    // Cases with four, two and one parties give seven lines but a total of 3, because only the
    // first line of each carries a 1.
    QRExprProcessos = &QRBand3->ValorTotal(*processosImpressos, QStringLiteral("0"), 46, 1, 30, 5)
                           .Nome(QStringLiteral("QRExprProcessos"))
                           .Negrito();
}

void TFormRelatorioParte::Preparar(const relatorios_partes::FiltroProcessosParte& filtro) {
    // Each unused marker stays in the text as an SQL comment. Such a comment runs to the end of
    // its line, so every marker needs a line of its own, or it would swallow what follows it.
    QString sql = kSqlPrincipal;
    QString titulo = kTitulo;
    // The office narrows the rows but adds nothing to the title; it can be read in the heading of
    // each case.
    if (filtro.cartorioId)
        sql = lancamento::TrocarMarcador(sql, QStringLiteral("--1"), kSqlCartorio);
    if (filtro.competenciaId) {
        sql = lancamento::TrocarMarcador(sql, QStringLiteral("--2"), kSqlCompetencia);
        titulo += QStringLiteral(" - Competência: ") + filtro.competencia;
    }
    if (filtro.statusId) {
        sql = lancamento::TrocarMarcador(sql, QStringLiteral("--3"), kSqlStatus);
        titulo += QStringLiteral(" - Status: ") + filtro.status;
    }
    // Assigned on every call, also without filters, so that the suffix of an earlier call does not
    // remain. With both names the title reads like "PROCESSOS POR PARTE - Competência: X - Status:
    // Y".
    Titulo->texto = titulo;

    sqlPrincipal.Close();
    sqlPrincipal.setSql(sql);
    // The statement uses this value twice, for the name in the header and for the choice of cases,
    // so the two cannot disagree.
    sqlPrincipal.ParamByName("intParteId") = filtro.parteId;
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("bolAtivoPassivo") = relatorios_partes::PadraoPolo(filtro.polo);
    // These parameters exist only when their condition was put into the text, so each binding
    // repeats the test made above; the test also guards the dereference.
    if (filtro.cartorioId) sqlPrincipal.ParamByName("intCartorioId") = *filtro.cartorioId;
    if (filtro.competenciaId) sqlPrincipal.ParamByName("intCompetenciaId") = *filtro.competenciaId;
    if (filtro.statusId) sqlPrincipal.ParamByName("intProcessoStatusId") = *filtro.statusId;
    sqlPrincipal.Open();
}
