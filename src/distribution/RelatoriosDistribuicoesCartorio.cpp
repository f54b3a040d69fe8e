/*
 * Builds two reports of the registry offices, the distributions of a period and the intermediate
 * petitions of a period, from one shared filter type. In both, the constructor fixes the layout
 * and keeps pointers to the caption labels, and Preparar later swaps marker lines in the SQL for
 * conditions, binds the parameters and fills those labels. Preparar therefore has to run before
 * printing. The markers are SQL comments, so a filter left unset needs no replacement. The report
 * breaks rely on the order by of each query, and the two must change together.
 */
#include "distribution/RelatoriosDistribuicoesCartorio.h"

#include "distribution/RelatoriosDistribuicaoComum.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace relatorios_cartorio {

namespace {

// The lateral subquery picks at most one registrar per row, the latest entry whose term has not
// ended, so it cannot multiply the distributions; the left join keeps rows that have none. Class
// and competence fall back to action type and nature when the first is null. lpad would cut a
// number longer than its target, hence greatest: 20 characters are padded to 25, while 27 stay
// whole. The status join is an inner one, so a case without a current status entry is left out
// even when no status is filtered.
const QString kSqlDistribuicoes = QStringLiteral(
    "select p.intProcessoId, d.dtaDistribuicao, extract(year from d.dtaDistribuicao)::integer as Ano,\n"
    "       d.intVaraId, v.strVara,\n"
    "       lpad(p.strNumeroUnico, greatest(25, length(p.strNumeroUnico)), '0') as strNumeroUnico,\n"
    "       fnpartesprocesso(p.intMunicipioComarcaId, p.intProcessoId, 'A') as parteativa,\n"
    "       fnpartesprocesso(p.intMunicipioComarcaId, p.intProcessoId, 'P') as partepassiva,\n"
    "       coalesce(clas.strClasseCNJ, ta.strTipoAcao) as strclassecnj,\n"
    "       coalesce(comp.strCompetencia, nat.strNatureza) as strcompetencia,\n"
    "       td.strTipoDistribuicao, e.strEscrivao\n"
    "  from tblDistribuicao d\n"
    "  join tblProcesso p on p.intProcessoId = d.intProcessoId\n"
    "   and p.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "  join tblProcessoReferencia pr on pr.intProcessoId = p.intProcessoId\n"
    "   and pr.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
    "  join tblProcessoStatusHistorico psh on psh.intProcessoStatusHistoricoId = pr.intProcessoStatusHistoricoId\n"
    "   and psh.intMunicipioComarcaId = pr.intMunicipioComarcaId\n"
    "  join tblVara v on v.intVaraId = d.intVaraId and v.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "  left join tblCompetencia comp on comp.intCompetenciaId = p.intCompetenciaId\n"
    "  left join tblClasseCNJ clas on clas.intClasseCNJId = p.intClasseCNJId\n"
    "  left join tblNatureza nat on nat.intNaturezaId = p.intNaturezaId\n"
    "  left join tblTipoAcao ta on ta.intTipoAcaoId = p.intTipoAcaoId\n"
    "  join tblTipoDistribuicao td on td.intTipoDistribuicaoId = d.intTipoDistribuicaoId\n"
    "  left join lateral (select ce.intEscrivaoId from tblCartorioEscrivao ce\n"
    "                      where ce.intCartorioId = d.intCartorioId\n"
    "                        and ce.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "                        and (ce.dtaTermino >= getdate() or ce.dtaTermino is null)\n"
    "                        and ce.intEscrivaoId > 0\n"
    "                      order by ce.intCartorioEscrivaoId desc limit 1) ce on true\n"
    "  left join tblEscrivao e on e.intEscrivaoId = ce.intEscrivaoId\n"
    " where d.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and d.dtaDistribuicao >= :dataInicial and d.dtaDistribuicao < :dataFinal\n"
    "--01\n"
    "--02\n"
    " order by v.strVara, d.intVaraId, Ano, strclassecnj, d.dtaDistribuicao, p.intProcessoId");

// One line per petition and party of its case; the filer is the party row
// the petition names.
const QString kSqlPeticoes = QStringLiteral(
    "select pi.intPeticaoIntermediariaId, pi.dtaPeticaIntermediaria, vp.strCartorio, vp.intCartorioId,\n"
    "       pi.strObservacao, pi.intQuantidadeDocumentos, pi.monValorDJO as valorDJO, pi.dtaDJO,\n"
    "       pa.strParte,\n"
    "       (select td.strSiglaDocumento || ' - ' || coalesce(pd.strDocumento, '')\n"
    "          from tblParteDocumento pd\n"
    "          join tblTipoDocumento td on td.intTipoDocumentoId = pd.intTipoDocumentoId\n"
    "         where pd.intParteId = pa.intParteId\n"
    "         order by pd.intParteDocumentoId limit 1) as Documento,\n"
    "       vp.intProcessoId, vp.strNumeroUnico, e.strEscrivao, tp.strTipoPeticao, tp.intTipoPeticaoId,\n"
    "       fp.strParte as strPeticionario\n"
    "  from tblPeticaoIntermediaria pi\n"
    "  join viewProcesso vp on vp.intProcessoId = pi.intProcessoId\n"
    "   and vp.intMunicipioComarcaId = pi.intMunicipioComarcaId\n"
    "  left join tblProcessoParte pp on pp.intProcessoId = vp.intProcessoId\n"
    "   and pp.intMunicipioComarcaId = vp.intMunicipioComarcaId and pp.bolParteExcluida = 'N'\n"
    "  left join tblParte pa on pa.intParteId = pp.intParteId\n"
    "  left join tblProcessoParte fpp on fpp.intProcessoParteId = pi.intProcessoParteId\n"
    "   and fpp.intMunicipioComarcaId = pi.intMunicipioComarcaId\n"
    "  left join tblParte fp on fp.intParteId = fpp.intParteId\n"
    "  join tblTipoPeticao tp on tp.intTipoPeticaoId = pi.intTipoPeticaoId\n"
    "  left join lateral (select ce.intEscrivaoId from tblCartorioEscrivao ce\n"
    "                      where ce.intCartorioId = vp.intCartorioId\n"
    "                        and ce.intMunicipioComarcaId = vp.intMunicipioComarcaId\n"
    "                        and (ce.dtaTermino >= getdate() or ce.dtaTermino is null)\n"
    "                        and ce.intEscrivaoId > 0\n"
    "                      order by ce.intCartorioEscrivaoId desc limit 1) ce on true\n"
    "  left join tblEscrivao e on e.intEscrivaoId = ce.intEscrivaoId\n"
    " where pi.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and pi.dtaPeticaIntermediaria >= :dataInicial and pi.dtaPeticaIntermediaria < :dataFinal\n"
    "--CARTORIO\n"
    "--STATUS\n"
    "--ORIGEM\n"
    "--TIPO\n"
    " order by vp.intCartorioId, pi.dtaPeticaIntermediaria, pi.intPeticaoIntermediariaId,"
    " pp.intProcessoParteId");

// Binds the three parameters both queries have in common. The SQL must already be set on q. The
// end is exclusive, to match the "<" in both statements, and the district comes from the session
// and not from the filter.
void Periodo(Query& q, const FiltroCartorio& f) {
    const lancamento::Periodo limites = lancamento::LimitesPeriodo(f.Inicio, f.Fim);
    q.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    q.ParamByName("dataInicial") = limites.inicio;
    q.ParamByName("dataFinal") = limites.fimExclusivo;
}

// Prints the dates as the user chose them, not the exclusive limit the query receives, so the last
// day shown is the last day covered.
QString Legenda(const FiltroCartorio& f) {
    return f.Inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" A ") +
           f.Fim.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

// The page is turned to landscape first; the widths of 277 used below assume it.
TRelatorioDistribuicoesCartorio::TRelatorioDistribuicoesCartorio() {
    relatorios_distribuicao::PaginaPaisagem(*this);
    rel.fontePadrao = relatorio::Fonte::Arial(8);
    Titulo->texto = QStringLiteral("Relatório de Distribuições");
    QRBand1->Altura(32);
    QRBand1->Rotulo(QStringLiteral("Período de Distribuição: "), 0, 21, 40, 5).Negrito();
    // Left empty here and kept by address, as is the status label after it, because Preparar
    // writes both for each run.
    LabPeriodoDistCartorio =
        &QRBand1->Rotulo({}, 41, 21, 80, 5).Nome(QStringLiteral("LabPeriodoDistCartorio"));
    pplblStatusDistribuicao =
        &QRBand1->Rotulo({}, 0, 26, 277, 5).Nome(QStringLiteral("pplblStatusDistribuicao"));

    // The three breaks nest in the order they are declared: court, year, class. The query sorts by
    // court name, court id, year and class for that reason. Breaking on the id keeps courts of the
    // same name apart.
    auto& porVara = rel.AgruparPor(QStringLiteral("intVaraId"));
    porVara.NovaPagina();
    porVara.Cabecalho()
        .Altura(6)
        .Campo(QStringLiteral("strvara"), 0, 0.5, 277, 5)
        .Nome(QStringLiteral("strvara"))
        .Negrito();
    // Ano is computed in the query from the distribution date, so a period that crosses a new year
    // yields two blocks within a court.
    auto& porAno = rel.AgruparPor(QStringLiteral("Ano"));
    porAno.Cabecalho()
        .Altura(5.5)
        .Campo(QStringLiteral("Ano"), 5, 0.5, 30, 4.5)
        .Nome(QStringLiteral("Ano"))
        .Negrito();
    auto& porClasse = rel.AgruparPor(QStringLiteral("strclassecnj"));
    auto& cabecalhoClasse = porClasse.Cabecalho().Altura(11);
    // A formula joins caption and value into one text, so the class follows the caption directly
    // whatever its length. The caption names both kinds because the query puts the action type
    // where there is no CNJ class.
    cabecalhoClasse
        .Formula(
            [](const relatorio::Contexto& c) {
                return QStringLiteral("Classe CNJ / Tipo Ação :") + c.Texto("strclassecnj");
            },
            5, 0.5, 270, 4.5)
        .Nome(QStringLiteral("strclassecnj"))
        .Negrito();
    // One entry describes a column once, for its caption in the class header and its field in the
    // detail band, so the two cannot drift apart.
    struct Coluna {
        const char* titulo;
        const char* campo;
        double x, largura;
    };
    // Each column starts 1 after the previous one ends: 0 + 28 leads to 29, 29 + 50 to 80, and the
    // last, 253 + 24, ends at 277, the full landscape width. Widening one means moving those to
    // its right.
    constexpr Coluna colunas[] = {{"Data Distribuição", "dtaDistribuicao", 0, 28},
                                  {"Nº Único Processo", "strNumeroUnico", 29, 50},
                                  {"Tipo Distribuição", "strtipodistribuicao", 80, 30},
                                  {"Partes Ativas", "parteativa", 111, 70},
                                  {"Partes Passivas", "partepassiva", 182, 70},
                                  {"Nº Antigo", "intProcessoId", 253, 24}};
    QRBand2->Altura(4.5);
    // The loop uses the column's data name for special treatment, so a column added to the table
    // gets it through its prefix alone.
    for (const Coluna& c : colunas) {
        cabecalhoClasse.Rotulo(QString::fromUtf8(c.titulo), c.x, 6, c.largura, 4.5).Negrito();
        auto& campo = QRBand2->Campo(QString::fromLatin1(c.campo), c.x, 0, c.largura, 4)
                          .Nome(QString::fromLatin1(c.campo));
        // Matches parteativa and partepassiva, whose lists of names may need more than one line.
        // The comparison is case-sensitive, so the lowercase spelling in the table matters.
        if (QLatin1String(c.campo).startsWith(QLatin1String("parte"))) campo.Esticar();
        // Dates are recognised by their prefix too, and here they stop at the minute.
        if (QLatin1String(c.campo).startsWith(QLatin1String("dta")))
            campo.Formato(QStringLiteral("dd/mm/yyyy hh:nn"));
    }
    // Counts the detail rows of a court across its years and classes. A row is one distribution,
    // since the query starts from tblDistribuicao.
    auto& contaVara = rel.Contar(&porVara);
    auto& rodapeVara = porVara.Rodape().Altura(7);
    rodapeVara.Campo(QStringLiteral("strvara"), 0, 1, 150, 5).Negrito();
    rodapeVara.Rotulo(QStringLiteral("Total de Processos Distribuídos :"), 151, 1, 60, 5).Negrito();
    rodapeVara.ValorTotal(contaVara, QStringLiteral("0"), 212, 1, 30, 5)
        .Nome(QStringLiteral("LabCountProcesso"))
        .Negrito();
    // Totals are given per court in its footer, so the summary band is switched off.
    QRBand3->Visivel(false);
    rodape->Altura(22);
    // The registrar's name comes from the data row and is empty when the office has no entry whose
    // term is still open.
    rodape->Campo(QStringLiteral("strEscrivao"), 0, 9, 200, 4).Nome(QStringLiteral("strEscrivao"));
    rodape->Rotulo(relatorios_distribuicao::kNotaDistribuicao, 0, 13.5, 277, 8)
        .Tamanho(7)
        .QuebrarLinhas();
}

// Starts again from the constant, so conditions from an earlier call are gone, and closes the
// query before its text changes.
void TRelatorioDistribuicoesCartorio::Preparar(const FiltroCartorio& f) {
    sqlPrincipal.Close();
    QString sql = kSqlDistribuicoes;
    // Filters by the office recorded on the distribution, not by one read from the case.
    if (f.Cartorio)
        sql = lancamento::TrocarMarcador(sql, QStringLiteral("--01"),
                                         QStringLiteral("   and d.intCartorioId = :intCartorioId"));
    // Tests the status entry that tblProcessoReferencia points to, that is the case's present
    // status and not the one at the time of distribution.
    if (f.Status)
        sql = lancamento::TrocarMarcador(
            sql, QStringLiteral("--02"),
            QStringLiteral("   and psh.intProcessoStatusId = :intStatus"));
    // Must come after both replacements and before any parameter is bound, because the text
    // decides which parameters exist.
    sqlPrincipal.setSql(sql);
    Periodo(sqlPrincipal, f);
    // The optional parameters repeat the tests made above. Binding one whose condition was not
    // inserted would address a name the statement does not contain.
    if (f.Cartorio) sqlPrincipal.ParamByName("intCartorioId") = *f.Cartorio;
    if (f.Status) sqlPrincipal.ParamByName("intStatus") = *f.Status;
    LabPeriodoDistCartorio->texto = Legenda(f);
    // With a status set, the caption relies on the caller having filled LegendaStatus; the id
    // alone is not translated here.
    pplblStatusDistribuicao->texto = f.Status
                                         ? QStringLiteral("PROCESSOS COM STATUS ") + f.LegendaStatus
                                         : QStringLiteral("PROCESSOS EM TODOS OS STATUS");
}

// This report stays in portrait, so its full-width cells end at 190 instead of 277. Its query
// returns one row per petition and party, which is why petition data sits in a group header and
// the detail band holds just the party and a document.
TRelatorioPeticoesCartorio::TRelatorioPeticoesCartorio() {
    rel.fontePadrao = relatorio::Fonte::Arial(8);
    Titulo->texto = QStringLiteral("Relatório de Petições Intermediárias");
    QRBand1->Altura(37);
    QRBand1->Rotulo(QStringLiteral("Período :"), 0, 21, 20, 5).Negrito();
    // The period, origin and status labels are filled by Preparar; their captions are separate
    // fixed labels at the left.
    LabPeriodoPetIntermediaria =
        &QRBand1->Rotulo({}, 21, 21, 80, 5).Nome(QStringLiteral("LabPeriodoPetIntermediaria"));
    QRBand1->Rotulo(QStringLiteral("Origem :"), 0, 26, 20, 5).Negrito();
    LabOrigemPetIntermediaria =
        &QRBand1->Rotulo({}, 21, 26, 169, 5).Nome(QStringLiteral("LabOrigemPetIntermediaria"));
    QRBand1->Rotulo(QStringLiteral("Status :"), 0, 31, 20, 5).Negrito();
    pplblStatusPeticao =
        &QRBand1->Rotulo({}, 21, 31, 169, 5).Nome(QStringLiteral("pplblStatusPeticao"));

    // Outer break, by office. The query sorts by the office id first, so the offices appear in the
    // order of their ids and not of their names.
    auto& porCartorio = rel.AgruparPor(QStringLiteral("intCartorioId"));
    porCartorio.NovaPagina();
    porCartorio.Cabecalho()
        .Altura(6)
        .Campo(QStringLiteral("strCartorio"), 0, 0.5, 190, 5)
        .Nome(QStringLiteral("strCartorio"))
        .Negrito();
    // Inner break, by petition. Sorting by petition id ahead of the party id keeps the party lines
    // of one petition together, even when two petitions carry the same date and time.
    auto& porPeticao = rel.AgruparPor(QStringLiteral("intPeticaoIntermediariaId"));
    auto& cabecalho = porPeticao.Cabecalho().Altura(24);
    cabecalho.Rotulo(QStringLiteral("Data da Petição :"), 0, 0.5, 28, 4.5).Negrito();
    cabecalho.Campo(QStringLiteral("dtaPeticaIntermediaria"), 29, 0.5, 35, 4.5)
        .Nome(QStringLiteral("dtaPeticaIntermediaria"))
        .Formato(QStringLiteral("dd/mm/yyyy hh:nn"));
    cabecalho.Rotulo(QStringLiteral("Petição N.:"), 66, 0.5, 20, 4.5).Negrito();
    cabecalho.Campo(QStringLiteral("intPeticaoIntermediariaId"), 87, 0.5, 25, 4.5)
        .Nome(QStringLiteral("intPeticaoIntermediariaId"));
    cabecalho.Rotulo(QStringLiteral("Qtd. Docs:"), 114, 0.5, 18, 4.5).Negrito();
    cabecalho.Campo(QStringLiteral("intQuantidadeDocumentos"), 133, 0.5, 15, 4.5);
    cabecalho.Rotulo(QStringLiteral("Processo N.:"), 0, 5, 22, 4.5).Negrito();
    cabecalho.Campo(QStringLiteral("strnumerounico"), 23, 5, 55, 4.5)
        .Nome(QStringLiteral("strnumerounico"));
    cabecalho.Rotulo(QStringLiteral("Nr. Processo Antigo:"), 80, 5, 32, 4.5).Negrito();
    cabecalho.Campo(QStringLiteral("intProcessoId"), 113, 5, 25, 4.5)
        .Nome(QStringLiteral("intProcessoId"));
    cabecalho.Rotulo(QStringLiteral("Tipo Petição :"), 0, 9.5, 22, 4.5).Negrito();
    cabecalho.Campo(QStringLiteral("strTipoPeticao"), 23, 9.5, 80, 4.5)
        .Nome(QStringLiteral("strTipoPeticao"));
    // The judicial deposit only for its petition type.
    auto deposito = [](const relatorio::Contexto& c) {
        // Evaluated on the current row and shared by the four deposit cells, so they appear or
        // stay out together: a petition of type 27 prints caption, value, "em:" and date, one of
        // type 5 none of them.
        return c.Campo("intTipoPeticaoId").AsInteger() == 27;
    };
    cabecalho.Rotulo(QStringLiteral("(R$) : "), 105, 9.5, 12, 4.5)
        .Nome(QStringLiteral("lblValorDJO"))
        .ImprimirSe(deposito);
    // The same test as for its caption, so that an amount stored for another petition type is not
    // printed without its label.
    cabecalho.Campo(QStringLiteral("valorDJO"), 118, 9.5, 30, 4.5)
        .Nome(QStringLiteral("valorDJO"))
        .Formato(QStringLiteral("#,##0.00"))
        .ImprimirSe(deposito);
    cabecalho.Rotulo(QStringLiteral("em: "), 150, 9.5, 8, 4.5).ImprimirSe(deposito);
    cabecalho.Campo(QStringLiteral("dtaDJO"), 158, 9.5, 30, 4.5)
        .Nome(QStringLiteral("dtaDJO"))
        .Formato(QStringLiteral("dd/mm/yyyy"))
        .ImprimirSe(deposito);
    cabecalho.Rotulo(QStringLiteral("Peticionário :"), 0, 14, 22, 4.5).Negrito();
    // The filer is found through the party row the petition itself names and is joined separately
    // from the party list; a petition that names none still prints, with this field empty.
    cabecalho.Campo(QStringLiteral("strPeticionario"), 23, 14, 120, 4.5)
        .Nome(QStringLiteral("strPeticionario"));
    // Column captions for the party lines, at the same positions, 5 and 110, as the detail fields
    // below.
    cabecalho.Rotulo(QStringLiteral("Parte"), 5, 19, 100, 4.5).Negrito();
    cabecalho.Rotulo(QStringLiteral("Documento"), 110, 19, 80, 4.5).Negrito();
    QRBand2->Altura(4.5);
    // Excluded parties are filtered in the join condition and not in the where clause, so a case
    // left without parties still gives one line, with party and document empty, and its petition
    // is not lost.
    QRBand2->Campo(QStringLiteral("strParte"), 5, 0, 100, 4).Nome(QStringLiteral("strParte"));
    // The subquery takes the party's first document by id, with its type's abbreviation in front,
    // so a party with several documents still takes one line.
    QRBand2->Campo(QStringLiteral("Documento"), 110, 0, 80, 4).Nome(QStringLiteral("Documento"));
    // Each petition once, however many parties its case has.
    auto& peticoes = rel.Principal().Somar(
        [](const relatorio::Contexto& c) { return c.OrdemNoGrupo() == 1 ? 1.0 : 0.0; },
        &porCartorio);
    // The total adds 1 for the first line of a petition and 0 for the rest. A petition with three
    // parties gives 1 + 0 + 0 and one without parties gives 1 for its single line, so together
    // they make 2, where a row count would say 4.
    auto& rodapeCartorio = porCartorio.Rodape().Altura(7);
    rodapeCartorio.Rotulo(QStringLiteral("Total de Petições Intermediárias :"), 0, 1, 60, 5)
        .Negrito();
    rodapeCartorio.Campo(QStringLiteral("strCartorio"), 61, 1, 100, 5).Negrito();
    rodapeCartorio.ValorTotal(peticoes, QStringLiteral("0"), 162, 1, 28, 5)
        .Nome(QStringLiteral("LabCountPetIntermediaria"))
        .Negrito();
    // As in the distributions report, the totals stand in the group footer and no summary is
    // printed.
    QRBand3->Visivel(false);
    rodape->Altura(22);
    rodape->Rotulo(QStringLiteral("Secretário(a):"), 0, 9, 22, 4);
    // The registrar is looked up for the office of the case, which is also the office the pages
    // are grouped by.
    rodape->Campo(QStringLiteral("strEscrivao"), 23, 9, 160, 4);
    rodape->Rotulo(relatorios_distribuicao::kNotaDistribuicao, 0, 13.5, 190, 8)
        .Tamanho(7)
        .QuebrarLinhas();
}

// Follows the same sequence as the other report: close, rebuild the text from the constant, set
// it, bind, then write the captions.
void TRelatorioPeticoesCartorio::Preparar(const FiltroCartorio& f) {
    sqlPrincipal.Close();
    QString sql = kSqlPeticoes;
    // Filters by the office the case view gives, since the petition row is not what decides the
    // grouping either.
    if (f.Cartorio)
        sql =
            lancamento::TrocarMarcador(sql, QStringLiteral("--CARTORIO"),
                                       QStringLiteral("   and vp.intCartorioId = :intCartorioId"));
    // Here the status comes straight from the case view, without the history join of the
    // distributions query.
    if (f.Status)
        sql = lancamento::TrocarMarcador(
            sql, QStringLiteral("--STATUS"),
            QStringLiteral("   and vp.intProcessoStatusId = :intStatus"));
    // Origin 1 selects petitions with bolCartorio 'N' and 2 those with 'S'. Any other value leaves
    // the marker in place and takes both. The values are literals, so no parameter has to be bound
    // for them later.
    if (f.Origem == 1)
        sql = lancamento::TrocarMarcador(sql, QStringLiteral("--ORIGEM"),
                                         QStringLiteral("   and pi.bolCartorio = 'N'"));
    else if (f.Origem == 2)
        sql = lancamento::TrocarMarcador(sql, QStringLiteral("--ORIGEM"),
                                         QStringLiteral("   and pi.bolCartorio = 'S'"));
    if (f.TipoPeticao)
        sql = lancamento::TrocarMarcador(
            sql, QStringLiteral("--TIPO"),
            QStringLiteral("   and pi.intTipoPeticaoId = :intTipoPeticaoId"));
    // All four markers have been handled by now; a replacement made after this line would not
    // reach the query.
    sqlPrincipal.setSql(sql);
    Periodo(sqlPrincipal, f);
    // These three tests must stay paired with the conditions inserted above, one parameter for one
    // condition.
    if (f.Cartorio) sqlPrincipal.ParamByName("intCartorioId") = *f.Cartorio;
    if (f.Status) sqlPrincipal.ParamByName("intStatus") = *f.Status;
    if (f.TipoPeticao) sqlPrincipal.ParamByName("intTipoPeticaoId") = *f.TipoPeticao;
    LabPeriodoPetIntermediaria->texto = Legenda(f);
    // Printed as received, so the caller has to keep LegendaOrigem in step with Origem.
    LabOrigemPetIntermediaria->texto = f.LegendaOrigem;
    // No "PROCESSOS COM STATUS" prefix here, because a fixed "Status :" caption already stands
    // beside the label.
    pplblStatusPeticao->texto = f.Status ? f.LegendaStatus : QStringLiteral("TODOS");
}

}  // namespace relatorios_cartorio
