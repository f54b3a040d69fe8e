/*
 * Lists the conclusions of cases by registry office and then by judge, with a statement assembled
 * from shared columns, one of two where clauses and a common order. On one path Filtrar puts a
 * fixed condition into the single-office statement, and Abrir binds and opens it. On the other,
 * Preparar builds the district's statement from the dialog's choices, sets the captions, binds and
 * opens by itself. Both paths write the text of the same sqlPrincipal, so the last one called
 * decides which rows are read and which parameters exist.
 */
#include "movements/FormRelatorioReceberProcessosConclusos.h"

#include "framework/LancamentoRelatorio.h"

namespace {

// The conclusions of the cases, the step shown being the magistrate's when
// there is one; the judge is the conclusion's, or the case's when the
// conclusion names none.
const QString kSqlColunas = QStringLiteral(
    "select lpad(v.strNumeroUnico, 25, '0') as strNumeroUnico,\n"
    "       v.strNumeroUnico as strNumeroUnicoPuro, v.strCartorio, v.intProcessoId,\n"
    "       v.strProcessoStatus, coalesce(j.strJuiz, v.strJuiz) as Juiz, c.intJuizId,\n"
    "       case when mov2.strTipoMovimento is not null then mov2.strTipoMovimento\n"
    "            else mov1.strTipoMovimento end as strTipoMovimento,\n"
    "       case when mov2.strTipoMovimento is not null then mov2.strMovimento\n"
    "            else mov1.strTipoMovimento end as strMovimento,\n"
    "       case when mov2.strTipoMovimento is not null then mov2.dtaMovimento\n"
    "            else mov1.dtaMovimento end as dtaMovimento,\n"
    "       case when mov2.strTipoMovimento is not null then t2.strTipoMovimentoCNJ\n"
    "            else t1.strTipoMovimentoCNJ end as strTipoMovimentoCNJ,\n"
    "       c.dtaConclusoRecebimento, c.intProtocoloProcessoConclusoId\n"
    "  from viewProcesso v\n"
    "  join tblProtocoloProcessoConcluso c on c.intProcessoId = v.intProcessoId\n"
    "   and c.intMunicipioComarcaId = v.intMunicipioComarcaId\n"
    "  left join tblJuiz j on j.intJuizId = c.intJuizId\n"
    "  left join tblMovimento mov1 on mov1.intMovimentoId = c.intConclusoMovimentoId\n"
    "   and mov1.intMunicipioComarcaId = c.intMunicipioComarcaId\n"
    "  left join tblMovimento mov2 on mov2.intMovimentoId = c.intMagistradoMovimentoId\n"
    "   and mov2.intMunicipioComarcaId = c.intMunicipioComarcaId\n"
    "  left join tblTipoMovimentoCNJ t1 on t1.intTipoMovimentoCNJId = mov1.intTipoMovimentoCNJId\n"
    "  left join tblTipoMovimentoCNJ t2 on t2.intTipoMovimentoCNJId = mov2.intTipoMovimentoCNJId\n");

// The open conclusions of one office's cases still in progress;
// "--PESQUISA1" takes the caller's fixed condition on the step.
const QString kSqlSecretaria = QStringLiteral(
    " where v.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and v.intCartorioId = :intcartorioid\n"
    "   and v.intProcessoStatusId not in (4, 5, 7, 8)\n"
    "   and c.bolFinalizado = 'N'\n"
    "--PESQUISA1\n");

// Follows the report's groups, office and then judge, so that the rows of a group arrive together;
// a change to the groups needs the same change here. Juiz is the alias from the select list,
// already resolved to the conclusion's or the case's judge. The conclusion's id orders the rows
// within a judge.
const QString kSqlOrdem =
    QStringLiteral(" order by v.strCartorio, Juiz, c.intProtocoloProcessoConclusoId");

// The main window's report of one step of the conclusions, received or not.
// The step's conditions say which rows count, so conclusions already
// finished are listed too: a case received back is "Devolvidos" and
// "Recebidos". "--VARA" takes the office of the chosen court (none: every
// office of the district); each marker left alone stays a comment.
const QString kSqlRecebimento = QStringLiteral(
    " where v.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and v.intProcessoStatusId not in (4, 5, 7, 8)\n"
    "--VARA\n"
    "--PESQUISA1\n"
    "--PESQUISA2\n"
    "--PESQUISA3\n"
    "--PESQUISA4\n");

// The office of a court: its lowest linked office, the same on every
// workstation. A court without one lists nothing.
const QString kSqlCondicaoVara = QStringLiteral(
    "   and v.intCartorioId = (select min(vc.intCartorioId) from tblVaraCartorio vc\n"
    "                           where vc.intVaraId = :intVaraId\n"
    "                             and vc.intMunicipioComarcaId = :intMunicipioComarcaId)");

// The columns of each step: the movement that opened it, its reception and
// the movement whose date the period bounds. The judge filter is the judge
// each row is printed under, for both steps.
struct CondicoesPasso {
    // These names are pasted into the SQL text, not bound, so they must stay constants that use
    // the aliases of kSqlColunas.
    const char* movimento;
    const char* recebimento;
    // Belongs to the movement joined through the id in movimento: mov1 for the conclusion, mov2
    // for the magistrate's step.
    const char* data;
};
constexpr CondicoesPasso kConclusos = {"c.intConclusoMovimentoId", "c.dtaConclusoRecebimento",
                                       "mov1.dtaMovimento"};
constexpr CondicoesPasso kDevolvidos = {"c.intMagistradoMovimentoId", "c.dtaMagistradoRecebimento",
                                        "mov2.dtaMovimento"};

// Report statements may run long.
constexpr int kTempoLimite = 500;
// Page header height with and without the period line.
constexpr double kCabecalhoCompleto = 34;
// The 6 units saved are the distance from the subtitle at 21 to the period line at 27. The
// subtitle ends at 26, so it still fits in 28.
constexpr double kCabecalhoCurto = 28;

}  // namespace

// Replaces the marker line of kSqlSecretaria together with its line break, so it brings its own
// "and" and its own line break.
const QString TFormRelatorioReceberProcessosConclusos::kAguardandoGabinete =
    QStringLiteral(" and c.dtaConcluso is not null and c.dtaConclusoRecebimento is null\n");
// Requires dtaConclusoRecebimento to be filled where kAguardandoGabinete requires it to be null,
// so no conclusion meets both conditions.
const QString TFormRelatorioReceberProcessosConclusos::kAguardandoSecretaria = QStringLiteral(
    " and c.dtaConcluso is not null and c.dtaConclusoRecebimento is not null\n"
    " and c.dtaMagistrado is not null and c.dtaMagistradoRecebimento is null\n");

TFormRelatorioReceberProcessosConclusos::TFormRelatorioReceberProcessosConclusos() {
    rel.Paisagem();
    sqlPrincipal.CommandTimeout = kTempoLimite;
    // Leaves a complete statement in place from the start, listing the office's open conclusions,
    // so a caller without a condition can go straight to Abrir.
    Filtrar(QString());
    Titulo->texto = QStringLiteral("RELATÓRIO DE PROCESSOS CONCLUSOS");
    // The inherited title and system-data items are fitted to the 277 width of this landscape
    // layout.
    Titulo->ret.setWidth(277);
    QRSysData1->ret.moveLeft(227);
    QRSysData2->ret.moveLeft(227);
    QRBand1->Altura(kCabecalhoCompleto);
    subTitulo = &QRBand1->Rotulo(QString(), 0, 21, 277, 5)
                     .Nome(QStringLiteral("subTitulo"))
                     .Negrito()
                     .Centro();
    lblPeriodo =
        &QRBand1->Rotulo(QString(), 0, 27, 277, 5).Nome(QStringLiteral("lblPeriodo")).Centro();

    auto& secretaria = rel.AgruparPor(QStringLiteral("strCartorio")).RepetirCabecalho();
    auto& cabSecretaria = secretaria.Cabecalho().Altura(7);
    cabSecretaria.Rotulo(QStringLiteral("SECRETARIA"), 0, 1, 28, 5).Negrito();
    cabSecretaria.Campo(QStringLiteral("strCartorio"), 30, 1, 240, 5)
        .Nome(QStringLiteral("strCartorio"))
        .Negrito();

    struct Coluna {
        const char* titulo;
        const char* campo;
        double x, largura;
        bool data;
    };
    // The columns leave a gap of one unit and end at 248 + 29 = 277, the width of the title and of
    // the rule under the headings. A wider column has to take its space from another.
    const Coluna colunas[] = {{"Nº Único Processo", "strNumeroUnico", 0, 52, false},
                              {"Data", "dtaMovimento", 53, 28, true},
                              {"Tipo Movimento", "strTipoMovimentoCNJ", 82, 50, false},
                              {"Movimento (breve)", "strMovimento", 133, 54, false},
                              {"Status Processo", "strProcessoStatus", 188, 30, false},
                              {"Recebimento", "dtaConclusoRecebimento", 219, 28, true},
                              {"Nª Antigo", "intProcessoId", 248, 29, false}};
    // The column titles are placed in this group's heading, so they come again with each judge and
    // stay directly above that judge's rows.
    auto& juiz = rel.AgruparPor(QStringLiteral("Juiz")).RepetirCabecalho();
    auto& cabJuiz = juiz.Cabecalho().Altura(13);
    cabJuiz.Rotulo(QStringLiteral("JUIZ"), 0, 1, 28, 5).Negrito();
    cabJuiz.Campo(QStringLiteral("Juiz"), 30, 1, 240, 5).Nome(QStringLiteral("Juiz")).Negrito();
    QRBand2->Altura(5);
    for (const Coluna& c : colunas) {
        auto& titulo =
            cabJuiz.Rotulo(QString::fromUtf8(c.titulo), c.x, 7, c.largura, 5).Negrito().Tamanho(8);
        auto& valor = QRBand2->Campo(QString::fromLatin1(c.campo), c.x, 0, c.largura, 5)
                          .Nome(QString::fromLatin1(c.campo))
                          .Tamanho(8);
        // Dates print to the minute.
        if (c.data) valor.Formato(QStringLiteral("dd/mm/yyyy hh:nn"));
        // Matched by the exact spelling used in the table above; renaming the field there without
        // changing it here would lose the right alignment.
        if (QLatin1String(c.campo) == QLatin1String("intProcessoId")) {
            titulo.Direita();
            valor.Direita();
        }
    }
    cabJuiz.Linha(0, 12.5, 277, 12.5);
    rodape->Altura(9);
}

// Starts from the constant on each call, so a new condition replaces the previous one instead of
// adding to it. An empty condition just removes the marker line. The text becomes part of the SQL,
// so pass fixed conditions only, never typed input. The query is neither closed nor opened here.
void TFormRelatorioReceberProcessosConclusos::Filtrar(const QString& condicao) {
    QString sql = kSqlSecretaria;
    sql.replace(QStringLiteral("--PESQUISA1\n"), condicao);
    sqlPrincipal.setSql(kSqlColunas + sql + kSqlOrdem);
}

// Each choice swaps one marker for a condition. With conclusos set, recebimento 1 and no court,
// period or judge, the added conditions are c.intConclusoMovimentoId is not null and
// c.dtaConclusoRecebimento is null, while the other three markers remain as SQL comments.
void TFormRelatorioReceberProcessosConclusos::Preparar(int comarcaId,
                                                       const FiltroPeriodoVaraJuiz& filtro) {
    const CondicoesPasso& passo = filtro.conclusos ? kConclusos : kDevolvidos;
    const QString movimento = QString::fromLatin1(passo.movimento);
    const QString recebimento = QString::fromLatin1(passo.recebimento);
    QString sql = kSqlColunas + kSqlRecebimento + kSqlOrdem;
    // For a court without an office, min() over no rows gives null, and an equality with null
    // keeps no case.
    if (filtro.vara)
        sql = lancamento::TrocarMarcador(sql, QStringLiteral("--VARA"), kSqlCondicaoVara);
    sql = lancamento::TrocarMarcador(sql, QStringLiteral("--PESQUISA1"),
                                     QStringLiteral("   and %1 is not null").arg(movimento));
    // 0 keeps received rows and 1 those not received; another value adds no condition. The
    // subtitle below is chosen by the same three cases.
    if (filtro.recebimento == 0)
        sql = lancamento::TrocarMarcador(sql, QStringLiteral("--PESQUISA2"),
                                         QStringLiteral("   and %1 is not null").arg(recebimento));
    else if (filtro.recebimento == 1)
        sql = lancamento::TrocarMarcador(sql, QStringLiteral("--PESQUISA2"),
                                         QStringLiteral("   and %1 is null").arg(recebimento));
    // Both ends are needed. With only one given, no bound is added and the caption says that no
    // period is set.
    const bool comPeriodo = filtro.inicio && filtro.fim;
    // arg fills both %1 places with the same column. The start is inclusive and the end exclusive,
    // which is why fimExclusivo is bound below while the caption shows the end date as chosen.
    if (comPeriodo)
        sql =
            lancamento::TrocarMarcador(sql, QStringLiteral("--PESQUISA3"),
                                       QStringLiteral("   and %1 >= :dtaInicial and %1 < :dtaFinal")
                                           .arg(QString::fromLatin1(passo.data)));
    if (filtro.juiz)
        sql = lancamento::TrocarMarcador(
            sql, QStringLiteral("--PESQUISA4"),
            QStringLiteral("   and coalesce(c.intJuizId, v.intJuizId) = :intJuizId"));
    // The parameters are bound further down, after setSql, because the assembled text decides
    // which of them exist.
    sqlPrincipal.Close();
    sqlPrincipal.setSql(sql);

    Titulo->texto = filtro.conclusos
                        ? QStringLiteral("RELATÓRIO DE PROCESSOS CONCLUSOS AO JUIZ")
                        : QStringLiteral("RELATÓRIO DE PROCESSOS DEVOLVIDOS PARA A SECRETARIA");
    subTitulo->texto = filtro.recebimento == 0   ? QStringLiteral("-- Recebidos --")
                       : filtro.recebimento == 1 ? QStringLiteral("-- Não recebidos --")
                                                 : QStringLiteral("Recebidos e não recebidos");
    lblPeriodo->texto =
        comPeriodo ? lancamento::LegendaPeriodo(QStringLiteral("Período de movimentações de "),
                                                *filtro.inicio, QStringLiteral(" e "), *filtro.fim)
                   : QStringLiteral("Sem período definido");

    sqlPrincipal.ParamByName("intMunicipioComarcaId") = comarcaId;
    // Each optional value is bound under the same test that put its condition into the text;
    // otherwise the statement has no parameter of that name.
    if (filtro.vara) sqlPrincipal.ParamByName("intVaraId") = *filtro.vara;
    if (comPeriodo) {
        const lancamento::Periodo periodo = lancamento::LimitesPeriodo(*filtro.inicio, *filtro.fim);
        sqlPrincipal.ParamByName("dtaInicial") = periodo.inicio;
        sqlPrincipal.ParamByName("dtaFinal") = periodo.fimExclusivo;
    }
    if (filtro.juiz) sqlPrincipal.ParamByName("intJuizId") = *filtro.juiz;
    sqlPrincipal.Open();
}

// Nothing in this class shows the line again: a later Preparar still sets the text of lblPeriodo,
// but it stays hidden.
void TFormRelatorioReceberProcessosConclusos::EncurtarCabecalho() {
    lblPeriodo->visivel = false;
    QRBand1->Altura(kCabecalhoCurto);
}

// Needs a statement with exactly these two parameters, such as the one Filtrar leaves. The text
// built by Preparar has no intcartorioid, so after Preparar call Filtrar before this.
void TFormRelatorioReceberProcessosConclusos::Abrir(int comarcaId, int cartorioId) {
    sqlPrincipal.Close();
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = comarcaId;
    sqlPrincipal.ParamByName("intcartorioid") = cartorioId;
    sqlPrincipal.Open();
}
