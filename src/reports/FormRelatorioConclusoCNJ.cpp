/*
 * Lists the conclusions still waiting for the judge in one registry office, longest wait first, on
 * a landscape page. The constructor lays out the page from a table of columns. Preparar has
 * MontarSql turn the filter into statement text, puts that text into sqlPrincipal and binds the
 * values, but does not open the query. Both methods test the same filter fields, and these tests
 * must stay in step so that each placeholder gets its value.
 */
#include "reports/FormRelatorioConclusoCNJ.h"

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace {

// The open conclusions of the office's cases still with the judge, concluded
// after some movement of the magistrate's profile; the optional conditions
// stand on their marker lines. The conclusion's movement is found by its key
// alone: it is always one of the case's own, and saying so again (the case
// equal on both sides) makes the planner expect a single row and rescan the
// case view for every conclusion, minutes on a busy office.
const QString kSqlRelatorio = QStringLiteral(
    "select distinct m.intmovimentoid, m.intprocessoid, m.inttipomovimentocnjid,\n"
    "       m.strtipomovimento, m.dtamovimento, d.intcartorioid, c.strcartorio, p.strjuiz,\n"
    "       lpad(p.strNumeroUnico, 25, '0') as strNumeroUnico,\n"
    "       (current_date - m.dtamovimento::date) as intDiasConcluso,\n"
    "       fnpartesprocesso(ppc.intMunicipioComarcaId, ppc.intProcessoId, 'P') as partepassiva,\n"
    "       fnpartesprocesso(ppc.intMunicipioComarcaId, ppc.intProcessoId, 'A') as parteativa,\n"
    "       coalesce(clas.strClasseCNJ, ta.strTipoAcao) as strclassecnj,\n"
    "       coalesce(comp.strCompetencia, nat.strNatureza) as strcompetencia\n"
    "  from tblProtocoloProcessoConcluso ppc\n"
    "  join tblMovimento m on m.intMunicipioComarcaId = ppc.intMunicipioComarcaId\n"
    "   and m.intMovimentoId = ppc.intConclusoMovimentoId\n"
    "  join tblProcessoReferencia r on r.intProcessoId = ppc.intProcessoId\n"
    "   and r.intMunicipioComarcaId = ppc.intMunicipioComarcaId\n"
    "  join tblDistribuicao d on d.intDistribuicaoId = r.intDistribuicaoId\n"
    "   and d.intMunicipioComarcaId = r.intMunicipioComarcaId\n"
    "  join tblCartorio c on c.intCartorioId = d.intCartorioId\n"
    "   and c.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "  join viewProcesso p on p.intProcessoId = ppc.intProcessoId\n"
    "   and p.intMunicipioComarcaId = ppc.intMunicipioComarcaId\n"
    "  left join tblCompetencia comp on comp.intCompetenciaId = p.intCompetenciaId\n"
    "  left join tblClasseCNJ clas on clas.intClasseCNJId = p.intClasseCNJId\n"
    "  left join tblNatureza nat on nat.intNaturezaId = p.intNaturezaId\n"
    "  left join tblTipoAcao ta on ta.intTipoAcaoId = p.intTipoAcaoId\n"
    " where ppc.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and ppc.bolFinalizado = 'N'\n"
    "   and m.bolCancelado = 'N'\n"
    "   and d.intCartorioId = :intCartorioId\n"
    "   and ppc.dtaMagistrado is null\n"
    "   and exists (select from tblMovimento mj\n"
    "                 join tblTipoMovimentoCNJ tj on tj.intTipoMovimentoCNJId = mj.intTipoMovimentoCNJId\n"
    "                where mj.intProcessoId = ppc.intProcessoId\n"
    "                  and mj.intMunicipioComarcaId = ppc.intMunicipioComarcaId\n"
    "                  and mj.bolCancelado = 'N' and tj.intPerfilId = 1\n"
    "                  and mj.dtaMovimento < m.dtaMovimento)\n"
    "--JUIZ\n"
    "--TIPOCONCLUSAO\n"
    "--COMPETENCIA\n"
    "--CLASSE\n"
    "--DIAS\n"
    " ORDER BY intDiasConcluso desc ");

}  // namespace

TFormRelatorioConclusoCNJ::TFormRelatorioConclusoCNJ() {
    rel.Paisagem();
    Titulo->texto = QStringLiteral("RELATÓRIO DE PROCESSOS CONCLUSOS AO JUIZ");
    // The title and the two system items are inherited from the base form and are fitted to the
    // landscape width here: 227 leaves 50 up to the right edge at 277.
    Titulo->ret.setWidth(277);
    QRSysData1->ret.moveLeft(227);
    QRSysData2->ret.moveLeft(227);

    auto& cabecalho = rel.CabecalhoColunas().Altura(19);
    // Office and judge names come from the query's row, because the filter supplies just the
    // values bound as their ids.
    cabecalho.Rotulo(QStringLiteral("Secretaria:"), 0, 1, 22, 5).Negrito();
    cabecalho.Campo(QStringLiteral("strcartorio"), 23, 1, 120, 5)
        .Nome(QStringLiteral("strcartorio"));
    cabecalho.Rotulo(QStringLiteral("Juiz:"), 0, 7, 22, 5).Negrito();
    cabecalho.Campo(QStringLiteral("strjuiz"), 23, 7, 120, 5).Nome(QStringLiteral("strjuiz"));

    struct Coluna {
        const char* titulo;
        const char* campo;
        double x, largura;
    };
    // Each entry gives heading, query field, left edge and width. Columns are one unit apart (33 +
    // 48 = 81, the next starts at 82) and the last ends at 254 + 23 = 277, so widening one means
    // shifting those after it.
    const Coluna colunas[] = {{"      Data Movimento", "dtamovimento", 0, 32},
                              {"Tipo de Movimento", "strtipomovimento", 33, 48},
                              {"Número Único", "strNumeroUnico", 82, 50},
                              {"Dias Conc", "intDiasConcluso", 133, 16},
                              {"Competência / Natureza", "strcompetencia", 150, 50},
                              {"Classe CNJ / Tipo Ação", "strclassecnj", 201, 52},
                              {"Num Antigo", "intprocessoid", 254, 23}};
    QRBand2->Altura(5);
    // Heading and value share the left edge and width of one entry, which keeps them aligned. The
    // headings contain accents and are decoded as UTF-8; the field names are plain ASCII.
    for (const Coluna& c : colunas) {
        auto& titulo = cabecalho.Rotulo(QString::fromUtf8(c.titulo), c.x, 13, c.largura, 5)
                           .Negrito()
                           .Tamanho(8);
        auto& valor = QRBand2->Campo(QString::fromLatin1(c.campo), c.x, 0, c.largura, 5)
                          .Nome(QString::fromLatin1(c.campo))
                          .Tamanho(8);
        // The comparisons below are case-sensitive, so these names must be spelled as in the
        // table, or the column loses its special format or alignment.
        const QLatin1String campo(c.campo);
        // The conclusion's date to the minute.
        if (campo == QLatin1String("dtamovimento"))
            valor.Formato(QStringLiteral("dd/mm/yyyy hh:nn"));
        if (campo == QLatin1String("intDiasConcluso")) {
            titulo.Centro();
            valor.Centro();
        }
        if (campo == QLatin1String("intprocessoid")) {
            titulo.Direita();
            valor.Direita();
        }
    }
    cabecalho.Linha(0, 18.5, 277, 18.5);
}

// Starts from the fixed text and swaps a marker line for a condition when that choice is set. A
// marker left in place begins with "--" and is an SQL comment, so an unset choice restricts
// nothing.
QString TFormRelatorioConclusoCNJ::MontarSql(const FiltroConclusoCNJ& filtro) {
    using lancamento::TrocarMarcador;
    QString sql = kSqlRelatorio;
    if (filtro.juiz)
        sql = TrocarMarcador(sql, QStringLiteral("--JUIZ"),
                             QStringLiteral("  AND p.intjuizid = :intJuizId"));
    if (filtro.tipoConclusao)
        sql = TrocarMarcador(sql, QStringLiteral("--TIPOCONCLUSAO"),
                             QStringLiteral("  AND m.inttipoconclusaoid = :intTipoConclusaoId"));
    // "N" selects the nature, another letter the competence. Both conditions use the same
    // placeholder, so Preparar can bind the id without looking at the letter. As the tables are
    // left-joined, the condition also drops cases that have no such entry.
    if (filtro.competenciaNatureza)
        sql = TrocarMarcador(
            sql, QStringLiteral("--COMPETENCIA"),
            filtro.competenciaNatureza->first == u'N'
                ? QStringLiteral("  AND  nat.intNaturezaId = :intCompetenciaNaturezaId")
                : QStringLiteral("  AND comp.intcompetenciaid = :intCompetenciaNaturezaId"));
    // Works like the previous choice, with "T" for the old action type and another letter for the
    // national class.
    if (filtro.classeTipoAcao)
        sql = TrocarMarcador(sql, QStringLiteral("--CLASSE"),
                             filtro.classeTipoAcao->first == u'T'
                                 ? QStringLiteral("  AND ta.intTipoAcaoId = :intClasseTipoId")
                                 : QStringLiteral("  AND clas.intclassecnjid = :intClasseTipoId"));
    // Zero means no condition on the days. Both comparisons are strict: with 30, maisDe lists
    // waits from 31 days on and its opposite those up to 29, so a wait of exactly 30 days appears
    // in neither.
    if (filtro.dias != 0)
        sql = TrocarMarcador(
            sql, QStringLiteral("--DIAS"),
            filtro.maisDe
                ? QStringLiteral("  AND (current_date - m.dtamovimento::date) > :intDias")
                : QStringLiteral("  AND (current_date - m.dtamovimento::date) < :intDias"));
    return sql;
}

// Must run before the report is printed, and again whenever the filter changes. The office is
// bound in every case, while the other choices are optional.
void TFormRelatorioConclusoCNJ::Preparar(const FiltroConclusoCNJ& filtro) {
    Titulo->texto = QStringLiteral("Relatório de Processos Conclusos ao Juiz");
    Query& q = sqlPrincipal;
    q.Close();
    // The new text comes before the bindings because it determines which parameters exist.
    q.setSql(MontarSql(filtro));
    q.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    q.ParamByName("intCartorioId") = filtro.cartorio;
    // From here on, a value is bound only if MontarSql has put its placeholder into the text.
    if (filtro.juiz) q.ParamByName("intJuizId") = *filtro.juiz;
    if (filtro.tipoConclusao) q.ParamByName("intTipoConclusaoId") = *filtro.tipoConclusao;
    if (filtro.competenciaNatureza)
        q.ParamByName("intCompetenciaNaturezaId") = filtro.competenciaNatureza->second;
    if (filtro.classeTipoAcao) q.ParamByName("intClasseTipoId") = filtro.classeTipoAcao->second;
    if (filtro.dias != 0) q.ParamByName("intDias") = filtro.dias;
}
