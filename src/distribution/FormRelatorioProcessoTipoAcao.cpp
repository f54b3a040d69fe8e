/*
 * Builds a landscape listing of distributed cases grouped by court, and writes the same rows as
 * CSV lines. The constructor lays out the bands once; Preparar then closes the queries, composes
 * the statement from the filter, binds its parameters and sets the captions, so it has to run
 * before printing or LinhasCsv. Both outputs read sqlPrincipal and share LerPartes, which loads
 * the parties of the listed cases in one query, and partes_, which is narrowed to one case at a
 * time. The flag mostrarPartes_, set in Preparar, decides for both whether parties are listed.
 */
#include "distribution/FormRelatorioProcessoTipoAcao.h"

#include <QColor>

#include "distribution/RelatoriosDistribuicaoComum.h"
#include "framework/ArquivoCsv.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

using namespace relatorios_distribuicao;

namespace {

// The cases whose current distribution is not cancelled; each optional
// condition stands on its marker line, the period and the order always.
const QString kSqlPrincipal = QStringLiteral(
    "select distinct lpad(vp.strNumeroUnico, greatest(25, length(vp.strNumeroUnico)), '0')"
    " as strNumeroUnico,\n"
    "       vp.dtaAbertura, vp.dtaDistribuicao, vp.intProcessoId, vp.monAcao, vp.strVara,"
    " vp.intVaraId,\n"
    "       vp.strProcessoStatus, coalesce(vp.strClasseCNJ, vp.strTipoAcao) as strClasseCNJ,\n"
    "       coalesce(vp.strCompetencia, vp.strNatureza) as strCompetencia\n"
    "  from viewProcesso vp\n"
    " where vp.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and vp.intProcessoStatusId <> 5\n"
    "--VARA\n"
    "--COMPETENCIA\n"
    "--CLASSE\n"
    "--CARTORIO\n"
    "--ASSISTENCIA\n"
    "--PERIODO\n"
    "--ORDEM\n");

// The parties, not removed, of every listed case at once; a secret case's
// or a secret link's name is followed by " *" (the row policy keeps out
// what the user may not see). The document is the party's oldest one, shown
// only when it is of type 1 or 2.
const QString kSqlParte = QStringLiteral(
    "select x.intProcessoId, tp.bolAtivoPassivo, x.intProcessoParteId, x.intParteId,\n"
    "       pa.strParte || case when p.bolSegredoJustica = 'S' or x.bolSegredoJustica = 'S'"
    " then ' *' else '' end as strParte,\n"
    "       tp.strTipoParticipacao,\n"
    "       coalesce((select case when d.intTipoDocumentoId in (1, 2)\n"
    "                             then coalesce(td.strSiglaDocumento, '') || ' ' ||"
    " coalesce(d.strDocumento, '')\n"
    "                             else '' end\n"
    "                   from tblParteDocumento d\n"
    "                   join tblTipoDocumento td on td.intTipoDocumentoId = d.intTipoDocumentoId\n"
    "                  where d.intParteId = x.intParteId\n"
    "                  order by d.intParteDocumentoId limit 1), '') as Documento\n"
    "  from tblProcessoParte x\n"
    "  join tblProcesso p on p.intProcessoId = x.intProcessoId\n"
    "   and p.intMunicipioComarcaId = x.intMunicipioComarcaId\n"
    "  join tblParte pa on pa.intParteId = x.intParteId\n"
    "  left join tblTipoParticipacao tp on tp.intTipoParticipacaoId = x.intTipoParticipacaoId\n"
    " where x.intProcessoId = any(:Processos::int[])\n"
    "   and x.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and x.bolParteExcluida = 'N'\n"
    " order by x.intProcessoId, tp.bolAtivoPassivo, x.intProcessoParteId, x.intParteId");

const QString kTitulo = QStringLiteral("Relatório de Processos Distribuídos");
// The titles follow the field order of the csv::Linha call in LinhasCsv, seven in each. A column
// added or moved there has to change here too, and in kColunas for the printed page.
const QString kCabecalhoCsv = QStringLiteral(
    "Nº Único Processo;Nº Antigo;Data Abertura;Data Distribuição;Competência / Natureza;"
    "Classe CNJ / Tipo Ação;Status");

// One printed column: its title, the field of sqlPrincipal it shows, and its left edge and width
// on the band. Titles hold accented letters and are decoded as UTF-8; field names are plain ASCII.
struct Coluna {
    const char* titulo;
    const char* campo;
    double x, largura;
};
// Each column starts one unit after the previous one ends: 0 + 52 = 52, so the next starts at 53.
// The last ends at 248 + 29 = 277, the full width used by the captions, so widening one column
// means taking the space from another.
constexpr Coluna kColunas[] = {{"Nº Único Processo", "strNumeroUnico", 0, 52},
                               {"Nº Antigo", "intProcessoId", 53, 18},
                               {"Data Abertura", "dtaAbertura", 72, 30},
                               {"Data Distribuição", "dtaDistribuicao", 103, 30},
                               {"Competência / Natureza", "strCompetencia", 134, 50},
                               {"Classe CNJ / Tipo Ação", "strClasseCNJ", 185, 62},
                               {"Status", "strprocessostatus", 248, 29}};

}  // namespace

// sqlParte is declared before partes_ in the class, so it is already built when partes_ receives
// it; that declaration order has to stay. Texts that depend on the filter are created empty here
// and kept as pointers for Preparar to fill.
TFormRelatorioProcessoTipoAcao::TFormRelatorioProcessoTipoAcao()
    : sqlParte(Sessao().Conexao, kSqlParte), partes_(sqlParte, QStringLiteral("intProcessoId")) {
    PaginaPaisagem(*this);
    rel.fontePadrao = relatorio::Fonte::Arial(8);
    Titulo->texto = kTitulo;
    // Leaves room for the four caption lines below, which are 5 high, start at 22 and end at 42.
    QRBand1->Altura(44);
    periodo = &QRBand1->Rotulo({}, 0, 22, 277, 5).Nome(QStringLiteral("periodo")).Negrito();
    compnat = &QRBand1->Rotulo({}, 0, 27, 277, 5).Nome(QStringLiteral("compnat"));
    ClasseTipo = &QRBand1->Rotulo({}, 0, 32, 277, 5).Nome(QStringLiteral("ClasseTipo"));
    assistencia = &QRBand1->Rotulo({}, 0, 37, 277, 5).Nome(QStringLiteral("assistencia"));

    auto& porVara = rel.AgruparPor(QStringLiteral("strVara"));
    porVara.RepetirCabecalho();
    // The column titles share this header with the court's name, so they repeat along with it.
    // They start at 6 and end at 10.5, within the height of 11.
    auto& cabecalho = porVara.Cabecalho().Altura(11);
    cabecalho.Rotulo(QStringLiteral("VARA:"), 0, 0.5, 12, 5).Negrito();
    cabecalho.Campo(QStringLiteral("strVara"), 13, 0.5, 200, 5)
        .Nome(QStringLiteral("strVara"))
        .Negrito();
    fundoProcesso = &QRBand2->Retangulo(0, 0, 277, 4.5)
                         .Preenchimento(QColor(192, 192, 192))
                         .Espessura(0)
                         .Nome(QStringLiteral("fundoProcesso"));
    for (const Coluna& c : kColunas) {
        cabecalho.Rotulo(QString::fromUtf8(c.titulo), c.x, 6, c.largura, 4.5).Negrito();
        auto& campo = QRBand2->Campo(QString::fromLatin1(c.campo), c.x, 0, c.largura, 4)
                          .Nome(QString::fromLatin1(c.campo));
        // The prefix of the field name picks the date columns: dtaAbertura and dtaDistribuicao get
        // the format, intProcessoId does not.
        if (QLatin1String(c.campo).startsWith(QLatin1String("dta")))
            campo.Formato(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    }
    QRBand2->Altura(4.5);
    // Counted within porVara, so the footer shows the cases of its own court, apart from the grand
    // total.
    auto& contaVara = rel.Contar(&porVara);
    auto& rodapeVara = porVara.Rodape().Altura(7);
    rodapeVara.Rotulo(QStringLiteral("Total de Processos Distribuídos:"), 150, 1, 60, 5).Negrito();
    rodapeVara.ValorTotal(contaVara, QStringLiteral("0"), 211, 1, 30, 5)
        .Nome(QStringLiteral("TotalVara"))
        .Negrito();

    // The callback runs while printing and reads mostrarPartes_ at that moment, so the layout
    // built here serves both choices of a later Preparar.
    auto& secaoPartes =
        rel.Principal().SubDetalhe(partes_).AoIniciar([this](const relatorio::Contexto& mestre) {
            if (!mostrarPartes_) {
                partes_.MostrarNenhuma();
                return;
            }
            // The query is opened for the first case and found active for the following ones;
            // after that, each case costs just the narrowing of partes_ to its id.
            LerPartes();
            partes_.Filtrar(mestre.Campo("intProcessoId").AsLargeInt());
        });
    secaoPartes.Cabecalho()
        .Altura(4.5)
        .Rotulo(QStringLiteral("Partes"), 10, 0, 30, 4)
        .Nome(QStringLiteral("lblPartes"))
        .Negrito();
    auto& parte = secaoPartes.Detalhe().Altura(4.5);
    parte.Campo(QStringLiteral("strTipoParticipacao"), 10, 0, 50, 4)
        .Nome(QStringLiteral("strTipoParticipacao"));
    parte.Campo(QStringLiteral("strParte"), 61, 0, 140, 4).Nome(QStringLiteral("strParte"));
    parte.Campo(QStringLiteral("Documento"), 202, 0, 75, 4).Nome(QStringLiteral("Documento"));

    // The inherited grand total is reused: its label is widened to 70 and its value moved to 71,
    // so the longer text does not run into the number.
    QRLabel4->texto = QStringLiteral("Total Geral de Processos Distribuídos:");
    QRLabel4->ret.setWidth(70);
    QRExpr1->ret.moveLeft(71);
    QRExpr1->nome = QStringLiteral("TotalGeral");

    // Holds the three notes below, the last of which ends at 27 + 4 = 31.
    rodape->Altura(34);
    notaSegredo = &rodape->Rotulo(QStringLiteral("* Partes em segredo de justiça"), 0, 9, 120, 4)
                       .Nome(QStringLiteral("notaSegredo"))
                       .Tamanho(7);
    rodape->Rotulo(QStringLiteral("   ") + kNotaDistribuicao, 0, 14, 277, 12)
        .Nome(QStringLiteral("notaDistribuicao"))
        .Tamanho(7)
        .QuebrarLinhas();
    rodape
        ->Rotulo(
            QStringLiteral("Obs.:Este relatório mostra apenas a distribuição atual do processo "
                           "e não mostra processos com distribuição cancelada"),
            0, 27, 277, 4)
        .Nome(QStringLiteral("obs"))
        .Tamanho(7);
}

// Can be called again with another filter: the statement is rebuilt from kSqlPrincipal, and both
// queries are closed so that rows of the previous filter are not reused. It opens neither query;
// printing or LinhasCsv does that later.
void TFormRelatorioProcessoTipoAcao::Preparar(const FiltroProcessoTipoAcao& f) {
    mostrarPartes_ = f.MostrarPartes;
    // The asterisk it explains is added to party names by kSqlParte, so the note has no use when
    // no parties are listed.
    notaSegredo->visivel = f.MostrarPartes;
    fundoProcesso->visivel = f.MostrarPartes;
    sqlParte.Close();
    // Without parties their statement reads nothing, should it be opened.
    if (!mostrarPartes_) {
        // '{}' is PostgreSQL's empty array, and "= any" over an empty array matches no row.
        sqlParte.ParamByName("Processos") = QStringLiteral("{}");
        sqlParte.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    }

    // A marker that is not replaced stays in the text as an SQL comment line, so a condition the
    // filter leaves out has no effect.
    QString sql = kSqlPrincipal;
    if (f.Vara) sql = lancamento::TrocarMarcador(sql, "--VARA", "   and vp.intVaraId = :intVaraId");
    // Competence and nature use different columns but the same parameter name, so the binding
    // further down need not know which was chosen. Class and action type share intClasseId in the
    // same way.
    if (f.Competencia)
        sql = lancamento::TrocarMarcador(
            sql, "--COMPETENCIA",
            f.TipoDaCompetencia == TipoCompetencia::Natureza
                ? QStringLiteral("   and vp.intNaturezaId = :intCompetenciaId")
                : QStringLiteral("   and vp.intCompetenciaId = :intCompetenciaId"));
    if (f.Classe)
        sql = lancamento::TrocarMarcador(
            sql, "--CLASSE",
            f.TipoDaClasse == TipoClasse::TipoAcao
                ? QStringLiteral("   and vp.intTipoAcaoId = :intClasseId")
                : QStringLiteral("   and vp.intClasseCNJId = :intClasseId"));
    // An office of zero or less adds no condition, and its parameter is then not bound either.
    if (f.Cartorio > 0)
        sql = lancamento::TrocarMarcador(sql, "--CARTORIO",
                                         "   and vp.intCartorioId = :intCartorioId");
    // A value other than 'S' or 'N' leaves the marker in place and lists cases with and without
    // legal aid.
    if (f.Assistencia == u'S')
        sql = lancamento::TrocarMarcador(sql, "--ASSISTENCIA",
                                         "   and vp.bolAssistenciaJudiciaria = 'S'");
    else if (f.Assistencia == u'N')
        sql = lancamento::TrocarMarcador(sql, "--ASSISTENCIA",
                                         "   and vp.bolAssistenciaJudiciaria = 'N'");
    // The chosen date column drives both the period and the order within a court.
    const QString coluna =
        f.PorAbertura ? QStringLiteral("vp.dtaAbertura") : QStringLiteral("vp.dtaDistribuicao");
    // The single arg fills both %1. The end is exclusive: with dataFinal at 01/04 00:00, a case of
    // 31/03 23:59:59 is listed and one of 01/04 00:00 is not.
    sql = lancamento::TrocarMarcador(
        sql, "--PERIODO",
        QStringLiteral("   and %1 >= :dataInicial and %1 < :dataFinal").arg(coluna));
    // The court comes first because the report groups on strVara; otherwise one court could break
    // into several groups. As the statement is a "select distinct", PostgreSQL accepts in the
    // order only expressions from the select list, which all of these are.
    sql = lancamento::TrocarMarcador(
        sql, "--ORDEM", QStringLiteral(" order by vp.strVara, %1, vp.intProcessoId").arg(coluna));

    sqlPrincipal.Close();
    sqlPrincipal.setSql(sql);
    TSessao& sessao = Sessao();
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    const lancamento::Periodo limites = lancamento::LimitesPeriodo(f.Inicio, f.Fim);
    sqlPrincipal.ParamByName("dataInicial") = limites.inicio;
    sqlPrincipal.ParamByName("dataFinal") = limites.fimExclusivo;
    // Optional parameters are bound under the same tests that put their lines into the statement;
    // the two sets of conditions have to change together.
    if (f.Vara) sqlPrincipal.ParamByName("intVaraId") = *f.Vara;
    if (f.Competencia) sqlPrincipal.ParamByName("intCompetenciaId") = *f.Competencia;
    if (f.Classe) sqlPrincipal.ParamByName("intClasseId") = *f.Classe;
    if (f.Cartorio > 0) sqlPrincipal.ParamByName("intCartorioId") = f.Cartorio;

    periodo->texto = LegendaPeriodoTipoAcao(f);
    compnat->texto = LegendaCompetenciaNatureza(f);
    ClasseTipo->texto = LegendaClasseTipo(f);
    assistencia->texto = LegendaAssistencia(f);
}

// Without the close, LerPartes would find sqlParte active and keep the parties of an earlier
// reading.
void TFormRelatorioProcessoTipoAcao::QuickRepBeforePrint() {
    TFormRelatorioBasico::QuickRepBeforePrint();
    // The parties follow the rows read for this printing.
    sqlParte.Close();
}

// Needs sqlPrincipal open, since the ids of its rows become the array in :Processos. Returns at
// once when the parties are already read, so it can be called for each case.
void TFormRelatorioProcessoTipoAcao::LerPartes() {
    if (sqlParte.Active()) return;
    sqlParte.ParamByName("Processos") = relatorio::ArrayDeInteiros(
        relatorio::DadosQuery(sqlPrincipal), QStringLiteral("intProcessoId"));
    sqlParte.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlParte.Open();
}

// Relies on Preparar for the statement, the parameters and the captions copied into the heading.
// It walks sqlPrincipal with its own cursor, from the first row to the end.
QStringList TFormRelatorioProcessoTipoAcao::LinhasCsv() {
    // The qualified call runs the base step alone, not this class's override, so parties already
    // read are not closed.
    if (!sqlComarca.Active()) TFormRelatorioBasico::QuickRepBeforePrint();
    if (!sqlPrincipal.Active()) sqlPrincipal.Open();
    // Without a district row the heading keeps its line, with an empty name.
    const QString comarca =
        sqlComarca.IsEmpty() ? QString() : sqlComarca.FieldByName("StrMunicipio").AsString();
    QStringList linhas{csv::Campo(QRLabel1->texto),
                       csv::Campo(comarca),
                       csv::Campo(periodo->texto),
                       csv::Campo(compnat->texto),
                       csv::Campo(ClasseTipo->texto),
                       QString(),
                       csv::Campo(kTitulo),
                       QString(),
                       csv::Campo(assistencia->texto),
                       QString(),
                       kCabecalhoCsv};
    // Read before the loop, which then sets the cursor to the first row itself.
    if (mostrarPartes_) LerPartes();
    for (sqlPrincipal.First(); !sqlPrincipal.Eof(); sqlPrincipal.Next()) {
        linhas << csv::Linha(
            {sqlPrincipal.FieldByName("strNumeroUnico").AsString(),
             sqlPrincipal.FieldByName("intProcessoId").AsString(),
             DataHoraExportacao(sqlPrincipal.FieldByName("dtaAbertura").AsDateTime()),
             DataHoraExportacao(sqlPrincipal.FieldByName("dtaDistribuicao").AsDateTime()),
             sqlPrincipal.FieldByName("strCompetencia").AsString(),
             sqlPrincipal.FieldByName("strClasseCNJ").AsString(),
             sqlPrincipal.FieldByName("strprocessostatus").AsString()});
        if (!mostrarPartes_) continue;
        linhas << QStringLiteral("Partes");
        // A case with no parties yields zero rows here, so its "Partes" line is followed directly
        // by the next case.
        partes_.Filtrar(sqlPrincipal.FieldByName("intProcessoId").AsLargeInt());
        const int tipo = partes_.Coluna(u"strTipoParticipacao");
        const int nome = partes_.Coluna(u"strParte");
        const int documento = partes_.Coluna(u"Documento");
        for (int i = 0; i < partes_.Linhas(); ++i)
            linhas << csv::Linha(
                {partes_.Texto(i, tipo), partes_.Texto(i, nome), partes_.Texto(i, documento)});
    }
    // Label and number form one field, not two: twelve cases give the label, its spaces and "12"
    // in a single cell.
    linhas << csv::Campo(QStringLiteral("Total Geral de Processos Distribuídos:    ") +
                         QString::number(sqlPrincipal.RecordCount()));
    return linhas;
}

QByteArray TFormRelatorioProcessoTipoAcao::ConteudoCsv() {
    return csv::Conteudo(LinhasCsv());
}
