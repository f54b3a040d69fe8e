/*
 * Builds four productivity reports on writs: a summary per bailiff, counts per document and
 * situation, receipts per zone over twelve months, and bailiffs month by month. The constructors
 * lay out bands whose fields name the statements' columns. In three classes Preparar sets the
 * statement and binds its parameters; in the zone report this happens in sqlPrincipalBeforeOpen,
 * from the period held in the form. Optional conditions enter through marker lines in the SQL, and
 * their parameters are bound only if the condition went in. None of these methods opens the query.
 */
#include "writs/FormRelatoriosProdutividadeCentral.h"

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"
#include "writs/ProdutividadeOficiaisRegras.h"

using relatorio::Banda;
using relatorio::Contexto;
using relatorio::Grupo;
using relatorio::Texto;

namespace {

constexpr double kRetrato = 190;
constexpr double kPaisagem = 277;

Texto& Negrito(Banda& banda, const QString& texto, double x, double y, double largura) {
    return banda.Rotulo(texto, x, y, largura, 5).Negrito();
}

Texto& Coluna(Banda& banda, const char* campo, double x, double largura) {
    return banda.Campo(QString::fromLatin1(campo), x, 0.5, largura, 4)
        .Nome(QString::fromLatin1(campo));
}

// Shared by the two reports that filter on one period. The upper limit is exclusive, which is why
// their statements test >= :dtaInicio and < :dtaFim; using between there would let in a step dated
// exactly on the limit.
void Limites(Query& q, const QDate& inicio, const QDate& fim) {
    const lancamento::Periodo p = lancamento::LimitesPeriodo(inicio, fim);
    q.ParamByName("dtaInicio") = p.inicio;
    q.ParamByName("dtaFim") = p.fimExclusivo;
}

QString LegendaDe(const FiltroProdutividadeCentral& f) {
    return lancamento::LegendaPeriodo(QStringLiteral("De "), f.Inicio, QStringLiteral("  a  "),
                                      f.Fim);
}

// The bailiff of a writ is its latest assignment.
const QString kUltimoOficial = QStringLiteral(
    "  join lateral (select x.intOficialJusticaId from tblMandadoOficialJustica x"
    " where x.intMandadoId = m.intMandadoId and x.intMunicipioComarcaId = m.intMunicipioComarcaId"
    " order by x.intMandadoOficialJusticaId desc limit 1) moj on true\n");

// Counts steps in the writs' history, not writs: a writ with two steps that pass the where adds 2,
// and its value is summed once for each step whose situation pays. The inner lateral join drops
// writs with no bailiff assigned. A sum over no paying rows is null, hence the coalesce to 0. The
// --OFICIAL marker stands on a line of its own, since left in place it is an SQL comment and would
// swallow whatever followed it on that line.
const QString kSqlSintetico =
    QStringLiteral(
        "select oj.intOficialJusticaId, oj.strOficialJustica,"
        " count(*) as intMandadosRecebidos,"
        " count(*) filter (where s.bolPagaOficial = 'S') as intMandadosAPagar,"
        " coalesce(sum(m.monValor) filter (where s.bolPagaOficial = 'S'), 0) as monApagar\n"
        "  from tblMandadoHistorico h\n"
        "  join tblMandadoHistoricoSituacao s"
        " on s.intMandadoHistoricoSituacaoId = h.intMandadoHistoricoSituacaoId\n"
        "  join tblMandado m on m.intMandadoId = h.intMandadoId"
        " and m.intMunicipioComarcaId = h.intMunicipioComarcaId\n") +
    kUltimoOficial +
    QStringLiteral(
        "  join tblOficialJustica oj on oj.intOficialJusticaId = moj.intOficialJusticaId\n"
        " where h.intMunicipioComarcaId = :intMunicipioComarcaId\n"
        "   and h.dtaMandadoHistorico >= :dtaInicio and h.dtaMandadoHistorico < :dtaFim\n"
        "   and s.bolMostraSituacao = 'S'\n"
        "--OFICIAL\n"
        " group by oj.intOficialJusticaId, oj.strOficialJustica\n"
        " order by oj.strOficialJustica, oj.intOficialJusticaId");

// The left join keeps writs without a document template, which fall under an empty title;
// templates that share a title are merged, as the grouping is on the text. bolPagaOficial is part
// of the group, so a line is either wholly payable or not: three steps of 50 in a paying situation
// give 150, while in one that doesn't pay the quantity is 3 and the value 0.
const QString kSqlGeral = QStringLiteral(
    "select coalesce(dm.strTitulo, '') as strtitulo, s.bolPagaOficial,"
    " s.strMandadoHistoricoSituacao, count(*) as intQuantidade,"
    " coalesce(sum(m.monValor) filter (where s.bolPagaOficial = 'S'), 0) as monValor\n"
    "  from tblMandado m\n"
    "  left join tblDocumentoModelo dm on dm.intDocumentoModeloId = m.intDocumentoModeloId"
    " and dm.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    "  join tblMandadoHistorico h on h.intMandadoId = m.intMandadoId"
    " and h.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    "  join tblMandadoHistoricoSituacao s"
    " on s.intMandadoHistoricoSituacaoId = h.intMandadoHistoricoSituacaoId\n"
    " where m.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and h.dtaMandadoHistorico >= :dtaInicio and h.dtaMandadoHistorico < :dtaFim\n"
    "   and s.bolMostraSituacao = 'S'\n"
    "--MODELO\n"
    "--SITUACAO\n"
    " group by 1, s.bolPagaOficial, s.strMandadoHistoricoSituacao\n"
    " order by 1, s.bolPagaOficial, s.strMandadoHistoricoSituacao");

// The writ's first receipt by a bailiff (105), under a bailiff assignment.
const QString kPrimeiroRecebimento = QStringLiteral(
    "(select count(*) from tblMandado m"
    " join lateral (select min(r.dtaMandadoHistorico) as dta from tblMandadoHistorico r"
    " where r.intMandadoId = m.intMandadoId and r.intMunicipioComarcaId = m.intMunicipioComarcaId"
    " and r.intMandadoHistoricoSituacaoId = 105"
    " and r.intMandadoHistoricoId = (select min(r2.intMandadoHistoricoId) from tblMandadoHistorico r2"
    " where r2.intMandadoId = m.intMandadoId and r2.intMunicipioComarcaId = m.intMunicipioComarcaId"
    " and r2.intMandadoHistoricoSituacaoId = 105)) pr on true"
    " where m.intMunicipioComarcaId = z.intMunicipioComarcaId"
    " and m.intZonaGeograficaId = z.intZonaGeograficaId"
    " and exists (select from tblMandadoOficialJustica o where o.intMandadoId = m.intMandadoId"
    " and o.intMunicipioComarcaId = m.intMunicipioComarcaId)"
    " and pr.dta >= :inicio%1 and pr.dta < :fim%1)");

// The writ's last step among `situacoes`, under its latest bailiff.
QString ParteMesAMes(const char* tipo, const char* situacoes) {
    // The subselect takes the highest history id among the given situations, so a writ counts once
    // per part, in the month of that step: one returned first as 106 and later as 109 appears just
    // as 109. The two text pieces are completed apart, since each arg call binds to its own
    // literal before the joining; both can therefore use %1, first for the type and then for the
    // codes. Group by 2 to 8 covers the columns between the constant type and the count.
    return QStringLiteral(
               "select '%1' as strTipo, oj.intOficialJusticaId, oj.strOficialJustica,"
               " s.intMandadoHistoricoSituacaoId, s.strMandadoHistoricoSituacao,"
               " extract(month from h.dtaMandadoHistorico)::int as dtaMesEntrega,"
               " extract(year from h.dtaMandadoHistorico)::int as dtaAnoEntrega,"
               " extract(month from h.dtaMandadoHistorico)::int || '/' ||"
               " extract(year from h.dtaMandadoHistorico)::int as dtaMesAnoEntrega,"
               " count(*) as intQuantidade\n"
               "  from tblMandado m\n")
               .arg(QString::fromUtf8(tipo)) +
           kUltimoOficial +
           QStringLiteral(
               "  join tblOficialJustica oj on oj.intOficialJusticaId = moj.intOficialJusticaId\n"
               "  join tblMandadoHistorico h on h.intMandadoId = m.intMandadoId"
               " and h.intMunicipioComarcaId = m.intMunicipioComarcaId"
               " and h.intMandadoHistoricoId = (select max(x.intMandadoHistoricoId)"
               " from tblMandadoHistorico x where x.intMandadoId = m.intMandadoId"
               " and x.intMunicipioComarcaId = m.intMunicipioComarcaId"
               " and x.intMandadoHistoricoSituacaoId in (%1))\n"
               "  join tblMandadoHistoricoSituacao s"
               " on s.intMandadoHistoricoSituacaoId = h.intMandadoHistoricoSituacaoId\n"
               " where m.intMunicipioComarcaId = :intMunicipioComarcaId"
               " and h.dtaMandadoHistorico >= :dtaDesde\n"
               " group by 2, 3, 4, 5, 6, 7, 8\n")
               .arg(QString::fromLatin1(situacoes));
}

}  // namespace

// ---------------------------------------------------------------- synthetic

TFormRelatorioMandadoSintetico::TFormRelatorioMandadoSintetico() {
    Titulo->texto = QStringLiteral("RELATÓRIO SINTÉTICO DE PRODUTIVIDADE DOS OFICIAIS DE JUSTIÇA");
    QRLabel10 = &rel.Titulo()
                     .Altura(6)
                     .Rotulo(QString(), 0, 0, kRetrato, 5)
                     .Centro()
                     .Nome(QStringLiteral("QRLabel10"));
    // The columns take 85 + 35 + 35 + 35 = 190. The detail line and the totals repeat these
    // positions by hand, so a column moved here has to move there too.
    Banda& colunas = rel.CabecalhoColunas().Altura(6);
    Negrito(colunas, QStringLiteral("OFICIAL"), 0, 0.5, 85);
    Negrito(colunas, QStringLiteral("MANDADOS RECEBIDOS"), 85, 0.5, 35).Direita();
    Negrito(colunas, QStringLiteral("MANDADOS A PAGAR"), 120, 0.5, 35).Direita();
    Negrito(colunas, QStringLiteral("VALOR A PAGAR (R$)"), 155, 0.5, 35).Direita();
    QRBand2->Altura(5);
    Coluna(*QRBand2, "strOficialJustica", 0, 85);
    Coluna(*QRBand2, "intMandadosRecebidos", 85, 35).Direita();
    Coluna(*QRBand2, "intMandadosAPagar", 120, 35).Direita();
    Coluna(*QRBand2, "monApagar", 155, 35).Formato(QStringLiteral("#,##0.00")).Direita();
    QRBand3->Altura(13);
    Negrito(*QRBand3, QStringLiteral("TOTAL"), 0, 7, 30);
    QRBand3
        ->ValorTotal(rel.Somar(QStringLiteral("intMandadosRecebidos")), QStringLiteral("0"), 85, 7,
                     35, 5)
        .Nome(QStringLiteral("TotalRecebidos"))
        .Direita();
    QRBand3
        ->ValorTotal(rel.Somar(QStringLiteral("intMandadosAPagar")), QStringLiteral("0"), 120, 7,
                     35, 5)
        .Nome(QStringLiteral("TotalAPagar"))
        .Direita();
    QRBand3
        ->ValorTotal(rel.Somar(QStringLiteral("monApagar")), QStringLiteral("#,##0.00"), 155, 7, 35,
                     5)
        .Nome(QStringLiteral("TotalValor"))
        .Direita();
}

void TFormRelatorioMandadoSintetico::Preparar(const FiltroProdutividadeCentral& f) {
    sqlPrincipal.Close();
    // A copy, so the constant keeps its marker for the next call, which may come with another
    // filter.
    QString sql = kSqlSintetico;
    if (f.Oficial)
        sql = lancamento::TrocarMarcador(
            sql, QStringLiteral("--OFICIAL"),
            QStringLiteral("   and oj.intOficialJusticaId = :intOficialJusticaId"));
    sqlPrincipal.setSql(sql);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = f.Comarca;
    Limites(sqlPrincipal, f.Inicio, f.Fim);
    // Same test as above, as the parameter exists only when the condition replaced the marker.
    // With Oficial 12 the statement gains oj.intOficialJusticaId = :intOficialJusticaId and 12 is
    // bound to it; without it the marker stays a comment and no bailiff is filtered out.
    if (f.Oficial) sqlPrincipal.ParamByName("intOficialJusticaId") = *f.Oficial;
    QRLabel10->texto = LegendaDe(f);
}

// ---------------------------------------------------------------- general

TFormRelatorioMandadoGeral::TFormRelatorioMandadoGeral() {
    Titulo->texto = QStringLiteral("PRODUTIVIDADE GERAL");
    QRLabel10 = &rel.Titulo()
                     .Altura(6)
                     .Rotulo(QString(), 0, 0, kRetrato, 5)
                     .Centro()
                     .Nome(QStringLiteral("QRLabel10"));
    // Breaks on the same text that leads the statement's order by, so the rows of a title come
    // together. The captions are in this head and are repeated with it.
    Grupo& porModelo = rel.AgruparPor(QStringLiteral("strtitulo")).RepetirCabecalho();
    Banda& modelo = porModelo.Cabecalho().Altura(12);
    modelo.Campo(QStringLiteral("strtitulo"), 0, 0.5, kRetrato, 5)
        .Nome(QStringLiteral("strtitulo"))
        .Negrito();
    Negrito(modelo, QStringLiteral("SITUAÇÃO"), 0, 6.5, 120);
    Negrito(modelo, QStringLiteral("QUANT."), 120, 6.5, 30).Direita();
    Negrito(modelo, QStringLiteral("VALOR (R$)"), 150, 6.5, 40).Direita();
    QRBand2->Altura(5);
    Coluna(*QRBand2, "strMandadoHistoricoSituacao", 0, 120);
    Coluna(*QRBand2, "intQuantidade", 120, 30).Direita();
    Coluna(*QRBand2, "monValor", 150, 40).Formato(QStringLiteral("#,##0.00")).Direita();
    Banda& rodape = porModelo.Rodape().Altura(6);
    Negrito(rodape, QStringLiteral("Total: "), 90, 0.5, 30);
    // Passing the group limits the sum to one title; the totals in QRBand3 leave it out and run
    // over the whole report.
    rodape
        .ValorTotal(rel.Somar(QStringLiteral("intQuantidade"), &porModelo), QStringLiteral("0"),
                    120, 0.5, 30, 5)
        .Nome(QStringLiteral("TotalModelo"))
        .Direita();
    rodape
        .ValorTotal(rel.Somar(QStringLiteral("monValor"), &porModelo), QStringLiteral("#,##0.00"),
                    150, 0.5, 40, 5)
        .Nome(QStringLiteral("ValorModelo"))
        .Direita();
    QRBand3->Altura(13);
    Negrito(*QRBand3, QStringLiteral("TOTAL GERAL:"), 90, 7, 30);
    QRBand3
        ->ValorTotal(rel.Somar(QStringLiteral("intQuantidade")), QStringLiteral("0"), 120, 7, 30, 5)
        .Nome(QStringLiteral("TotalGeral"))
        .Direita();
    QRBand3
        ->ValorTotal(rel.Somar(QStringLiteral("monValor")), QStringLiteral("#,##0.00"), 150, 7, 40,
                     5)
        .Nome(QStringLiteral("ValorGeral"))
        .Direita();
}

void TFormRelatorioMandadoGeral::Preparar(const FiltroProdutividadeCentral& f) {
    sqlPrincipal.Close();
    QString sql = kSqlGeral;
    // The two filters are independent and each has its own marker, so either, both or neither may
    // be set. A template filter also removes the writs without a template, since a null id never
    // equals the one asked for.
    if (f.Modelo)
        sql = lancamento::TrocarMarcador(
            sql, QStringLiteral("--MODELO"),
            QStringLiteral("   and dm.intDocumentoModeloId = :intDocumentoModeloId"));
    if (f.Situacao)
        sql = lancamento::TrocarMarcador(
            sql, QStringLiteral("--SITUACAO"),
            QStringLiteral(
                "   and s.intMandadoHistoricoSituacaoId = :intMandadoHistoricoSituacaoId"));
    sqlPrincipal.setSql(sql);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = f.Comarca;
    Limites(sqlPrincipal, f.Inicio, f.Fim);
    if (f.Modelo) sqlPrincipal.ParamByName("intDocumentoModeloId") = *f.Modelo;
    if (f.Situacao) sqlPrincipal.ParamByName("intMandadoHistoricoSituacaoId") = *f.Situacao;
    QRLabel10->texto = LegendaDe(f);
}

// ---------------------------------------------------------------- district month by month

TFormRelatorioExpedienteDistritoMesAMes::TFormRelatorioExpedienteDistritoMesAMes() {
    rel.Paisagem();
    Titulo->ret.setWidth(kPaisagem);
    Titulo->texto = QStringLiteral("QUANTIDADE DE EXPEDIENTES POR DISTRITO MÊS A MÊS");
    // The zone's name and twelve months take 60 + 12 * 16 = 252, and the total's 20 brings it to
    // 272, inside the landscape 277.
    constexpr double kDistrito = 60;
    constexpr double kMes = 16;
    Banda& colunas = rel.CabecalhoColunas().Altura(6);
    Negrito(colunas, QStringLiteral("Distrito"), 0, 0.5, kDistrito);
    QRBand2->Altura(5);
    Coluna(*QRBand2, "strZonaGeografica", 0, kDistrito);
    QRBand3->Altura(13);
    Negrito(*QRBand3, QStringLiteral("Total Distritos:"), 0, 7, 30);
    QRBand3->ValorTotal(rel.Contar(), QStringLiteral("0"), 30, 7, 20, 5)
        .Nome(QStringLiteral("TotalDistritos"));
    for (int k = 0; k < 12; ++k) {
        const double x = kDistrito + k * kMes;
        // Columns are numbered from 1 while k runs from 0: k = 0 is MesAno1 at 60 and k = 11 is
        // MesAno12 at 236. The statement must produce exactly these names.
        const QString campo = QStringLiteral("MesAno%1").arg(k + 1);
        // The pointers are kept because the month titles depend on the period;
        // sqlPrincipalBeforeOpen writes them.
        lblMesAno[k] = &colunas.Rotulo(QString(), x, 0.5, kMes, 5)
                            .Nome(QStringLiteral("lblMesAno%1").arg(k + 1))
                            .Negrito()
                            .Tamanho(8)
                            .Direita();
        QRBand2->Campo(campo, x, 0.5, kMes, 4).Nome(campo).Direita();
        QRBand3->ValorTotal(rel.Somar(campo), QStringLiteral("0"), x, 7, kMes, 5)
            .Nome(QStringLiteral("Soma") + campo)
            .Direita();
    }
    const double xTotal = kDistrito + 12 * kMes;
    Negrito(colunas, QStringLiteral("Total"), xTotal, 0.5, 20).Direita();
    // Adds the twelve months of the current row. It serves both the total at the end of the line
    // and the grand total, so the two can't drift apart.
    auto linha = [](const Contexto& c) {
        double soma = 0;
        for (int k = 1; k <= 12; ++k) soma += c.Campo(QStringLiteral("MesAno%1").arg(k)).AsFloat();
        return soma;
    };
    QRBand2
        ->Formula(relatorio::Formula([linha](const Contexto& c) {
                      // The cast makes the count print as a whole number; number() on a double
                      // would turn 1234567 into 1.23457e+06.
                      return QString::number(static_cast<qint64>(linha(c)));
                  }),
                  xTotal, 0.5, 20, 4)
        .Nome(QStringLiteral("TotalDistrito"))
        .Direita();
    QRBand3->ValorTotal(rel.Principal().Somar(linha), QStringLiteral("0"), xTotal, 7, 20, 5)
        .Nome(QStringLiteral("TotalGeral"))
        .Direita();
}

// Builds the statement from PeriodoInicio and PeriodoFim, so both must be set before it runs. Each
// of the twelve months becomes a column: the counting subselect for months that count, a literal 0
// for the others. The second loop then binds limits for the same months the first one counted.
void TFormRelatorioExpedienteDistritoMesAMes::sqlPrincipalBeforeOpen() {
    TFormRelatorioBasico::sqlPrincipalBeforeOpen();
    const auto colunas = produtividade::ColunasMeses(PeriodoInicio, PeriodoFim);
    QString sql = QStringLiteral("select z.intZonaGeograficaId, z.strZonaGeografica");
    for (int k = 0; k < 12; ++k) {
        const auto& c = colunas[static_cast<std::size_t>(k)];
        lblMesAno[k]->texto = c.Titulo;
        // arg replaces each %1 in the fragment, so for k = 2 the subselect asks for :inicio3 and
        // :fim3 and the column is MesAno3. A month not counted still needs its column, because the
        // layout and the row sum read all twelve.
        sql += QStringLiteral(", ") +
               (c.Contada ? kPrimeiroRecebimento.arg(k + 1) : QStringLiteral("0")) +
               QStringLiteral(" as MesAno%1").arg(k + 1);
    }
    // Rows come from the zone table alone, with the counts as subselects, so a zone with no
    // receipts still prints, with zeros.
    sql += QStringLiteral(
        " from tblZonaGeografica z where z.intMunicipioComarcaId = :intMunicipioComarcaId"
        " order by z.intZonaGeograficaId");
    sqlPrincipal.Close();
    sqlPrincipal.setSql(sql);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    for (int k = 0; k < 12; ++k) {
        const auto& c = colunas[static_cast<std::size_t>(k)];
        // A month written as 0 has no placeholders, so there is nothing to bind.
        if (!c.Contada) continue;
        const lancamento::Periodo p = lancamento::LimitesPeriodo(c.Inicio, c.Fim);
        sqlPrincipal.ParamByName(QStringLiteral("inicio%1").arg(k + 1)) = p.inicio;
        sqlPrincipal.ParamByName(QStringLiteral("fim%1").arg(k + 1)) = p.fimExclusivo;
    }
}

// ---------------------------------------------------------------- bailiff month by month

TFormRelatorioProdutividadeOficialJusticaMesAMes::
    TFormRelatorioProdutividadeOficialJusticaMesAMes() {
    Titulo->texto = QStringLiteral("PRODUTIVIDADE DE OFICIAL DE JUSTIÇA");
    // The month is the outer group and the bailiff the inner one, in the order the statement sorts
    // by; the total belongs to the bailiff within the month.
    Grupo& porMes = rel.AgruparPor(QStringLiteral("dtaMesAnoEntrega"));
    Banda& mes = porMes.Cabecalho().Altura(6);
    Negrito(mes, QStringLiteral("Mês / Ano:"), 0, 0.5, 25);
    mes.Campo(QStringLiteral("dtaMesAnoEntrega"), 25, 0.5, 40, 5)
        .Nome(QStringLiteral("dtaMesAnoEntrega"))
        .Negrito();
    Grupo& porOficial = rel.AgruparPor(QStringLiteral("strOficialjustica"));
    Banda& oficial = porOficial.Cabecalho().Altura(6);
    Negrito(oficial, QStringLiteral("Oficial de Justiça:"), 5, 0.5, 35);
    oficial.Campo(QStringLiteral("strOficialjustica"), 40, 0.5, 150, 5)
        .Nome(QStringLiteral("strOficialjustica"))
        .Negrito();
    QRBand2->Altura(5);
    Coluna(*QRBand2, "strTipo", 10, 25);
    Coluna(*QRBand2, "strMandadoHistoricoSituacao", 35, 120);
    Coluna(*QRBand2, "intQuantidade", 155, 35).Direita();
    Banda& rodape = porOficial.Rodape().Altura(6);
    Negrito(rodape, QStringLiteral("Total do Oficial de Justiça:"), 95, 0.5, 60);
    rodape
        .ValorTotal(rel.Somar(QStringLiteral("intQuantidade"), &porOficial), QStringLiteral("0"),
                    155, 0.5, 35, 5)
        .Nome(QStringLiteral("TotalOficial"))
        .Direita();
}

void TFormRelatorioProdutividadeOficialJusticaMesAMes::Preparar() {
    sqlPrincipal.Close();
    // Sorts by year and month as numbers, since the text dtaMesAnoEntrega has no leading zero and
    // would put 10/2024 before 3/2024. The descending type places Entrega ahead of Devolução. Both
    // halves come from the same function, which gives them the matching columns that union all
    // needs.
    sqlPrincipal.setSql(QStringLiteral("select * from (") + ParteMesAMes("Entrega", "105") +
                        QStringLiteral(" union all ") +
                        ParteMesAMes("Devolução", "106, 107, 108, 109, 110") +
                        QStringLiteral(") t order by dtaAnoEntrega, dtaMesEntrega,"
                                       " strOficialjustica, strTipo desc,"
                                       " intMandadoHistoricoSituacaoId"));
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    // Fixed start of the listing: 1 October 2005. The statement has no upper limit, so the report
    // runs up to the latest step recorded.
    sqlPrincipal.ParamByName("dtaDesde") = QDate(2005, 10, 1).startOfDay();
}
