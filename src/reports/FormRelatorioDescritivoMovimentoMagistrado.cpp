/*
 * Lists the rows of a database function in landscape, grouped by court, then month, then kind of
 * movement, with a count at the foot of each group and one for the whole. The constructor fixes
 * the layout, and one column table places both the captions and the fields. Preparar then sets the
 * statement, binds the filter and writes the title and period. It must be called before the report
 * is opened, since the constructor sets no statement.
 */
#include "reports/FormRelatorioDescritivoMovimentoMagistrado.h"

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace {

// The casts fix the type of each argument, which matters for bolCriminal because it may be null.
// There is no order by here, so the nested groups rely on the function returning rows sorted by
// court, month and kind.
const QString kSqlPrincipal = QStringLiteral(
    "select * from fnMovimentoMagistradoDescritivo(:dtaInicial::date, :dtaFinal::date,"
    " :intMunicipioComarcaId::integer, :intJuizId::integer, :bolCriminal::char(1))");

const QString kTitulo = QStringLiteral("RELATÓRIO DESCRITIVO DE SENTENÇA, DECISÃO e DESPACHO");

const QString kNota = QStringLiteral(
    "Este relatório serve apenas para conferência dos atos lançados; os números de "
    "produtividade do magistrado são consultados no sistema de estatística do tribunal.");

// The usable width, and so the right edge for the titles, the rule and the last column.
constexpr double kLargura = 277;

struct Coluna {
    const char* titulo;
    const char* campo;
    double x, largura;
};
// Each column starts 1 after the previous one ends: 0 + 48 gives 49, and 49 + 22 gives 72. The
// last ends at 258 + 19 = 277, which is kLargura, so widening one column means narrowing another.
constexpr Coluna kColunas[] = {
    {"Processo", "strNumeroUnico", 0, 48},      {"Dta Sentença ", "dtaProlatacao", 49, 22},
    {"Competência", "strCompetencia", 72, 40},  {"ClasseCNJ", "strClasseCnj", 113, 45},
    {"Movimento", "strTipoMovimento", 159, 98}, {"Nº Antigo", "intProcessoId", 258, 19}};

}  // namespace

TFormRelatorioDescritivoMovimentoMagistrado::TFormRelatorioDescritivoMovimentoMagistrado() {
    rel.Paisagem();
    Titulo->texto = kTitulo;
    Titulo->ret.setWidth(kLargura);
    // moveRight shifts the item without changing its size, so it ends at the landscape edge.
    QRSysData1->ret.moveRight(kLargura);
    QRSysData2->ret.moveRight(kLargura);
    forum->ret.setWidth(kLargura);
    endereco->ret.setWidth(kLargura);
    auto& faixaTitulo = rel.Titulo().Altura(7);
    // Created empty; Preparar fills it through the kept pointer.
    Periodo = &faixaTitulo.Rotulo({}, 0, 1, kLargura, 5).Nome(QStringLiteral("Periodo")).Centro();

    // The groups are created from the outermost to the innermost. The judge's name in this header
    // is a field of the row, not text taken from the filter.
    auto& porVara = rel.AgruparPor(QStringLiteral("strVara"));
    auto& cabecalhoVara = porVara.Cabecalho().Altura(12);
    cabecalhoVara.Rotulo(QStringLiteral("Magistrado:"), 0, 1, 25, 5).Negrito();
    cabecalhoVara.Campo(QStringLiteral("strJuiz"), 26, 1, 200, 5).Nome(QStringLiteral("strJuiz"));
    cabecalhoVara.Rotulo(QStringLiteral("VARA:"), 0, 6.5, 25, 5).Negrito();
    cabecalhoVara.Campo(QStringLiteral("strVara"), 26, 6.5, 200, 5).Nome(QStringLiteral("strVara"));
    auto& porMes = rel.AgruparPor(QStringLiteral("intmesano"));
    auto& cabecalhoMes = porMes.Cabecalho().Altura(6);
    cabecalhoMes.Rotulo(QStringLiteral("Mês/Ano:"), 4, 0.5, 20, 5).Negrito();
    cabecalhoMes.Campo(QStringLiteral("intmesano"), 25, 0.5, 30, 5)
        .Nome(QStringLiteral("intmesano"));
    auto& porTipo = rel.AgruparPor(QStringLiteral("strTipoMovimentoCNJGrupo"));
    auto& cabecalhoTipo = porTipo.Cabecalho().Altura(12);
    cabecalhoTipo.Rotulo(QStringLiteral("Tipo:"), 8, 0.5, 12, 5).Negrito();
    cabecalhoTipo.Campo(QStringLiteral("strTipoMovimentoCNJGrupo"), 21, 0.5, 100, 5)
        .Nome(QStringLiteral("strTipoMovimentoCNJGrupo"));
    // The captions sit in the innermost header, so they are repeated for each kind. They hold
    // accented letters and need fromUtf8; the field names are plain ASCII.
    for (const Coluna& c : kColunas)
        cabecalhoTipo.Rotulo(QString::fromUtf8(c.titulo), c.x, 6, c.largura, 5).Negrito();
    cabecalhoTipo.Linha(0, 11.5, kLargura, 11.5);

    QRBand2->Altura(5);
    for (const Coluna& c : kColunas) {
        auto& campo = QRBand2->Campo(QString::fromLatin1(c.campo), c.x, 0, c.largura, 4.5)
                          .Nome(QString::fromLatin1(c.campo));
        if (QLatin1String(c.campo) == QLatin1String("dtaProlatacao"))
            campo.Formato(QStringLiteral("dd/mm/yyyy"));
    }

    // Adds a footer with a caption and a row count to one group. Three sentences and two decisions
    // in the same month give 3 and 2 under "Total Tipo" and 5 under "Total Mês/Ano".
    const auto rodape = [](relatorio::Grupo& grupo, const QString& rotulo, relatorio::Total& total,
                           const QString& nome) {
        auto& banda = grupo.Rodape().Altura(6);
        banda.Rotulo(rotulo, 150, 0.5, 60, 5).Negrito().Direita();
        banda.ValorTotal(total, QStringLiteral("0"), 212, 0.5, 20, 5)
            .Nome(nome)
            .Negrito()
            .Direita();
    };
    rodape(porTipo, QStringLiteral("Total Tipo"), rel.Contar(&porTipo),
           QStringLiteral("TotalTipo"));
    rodape(porMes, QStringLiteral("Total Mês/Ano"), rel.Contar(&porMes),
           QStringLiteral("TotalMes"));
    rodape(porVara, QStringLiteral("Total Vara"), rel.Contar(&porVara),
           QStringLiteral("TotalVara"));

    QRLabel4->texto = QStringLiteral("Total Geral");
    // The label now reaches 30, so the count beside it is moved to 32 to stay clear of it.
    QRLabel4->ret.setWidth(30);
    QRExpr1->ret.moveLeft(32);
    // The note starts at 8 and is 7 high, ending at 15, just inside the band.
    QRBand3->Altura(16);
    QRBand3->Rotulo(kNota, 0, 8, kLargura, 7)
        .Nome(QStringLiteral("nota"))
        .Tamanho(8)
        .Italico()
        .QuebrarLinhas();
}

void TFormRelatorioDescritivoMovimentoMagistrado::Preparar(
    const FiltroEstatisticaMagistrado& filtro) {
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlPrincipal);
    sqlPrincipal.ParamByName("dtaInicial") = filtro.inicio;
    sqlPrincipal.ParamByName("dtaFinal") = filtro.fim;
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("intJuizId") = filtro.juiz;
    const std::optional<QString> criminal = MarcaCriminal(filtro.tipoCompetencia);
    // Without a mark the parameter is a null of string type, not an empty string, and the title
    // below carries no competence.
    sqlPrincipal.ParamByName("bolCriminal") =
        criminal ? QVariant(*criminal) : QVariant(QMetaType(QMetaType::QString));
    // Built from kTitulo each time, so a second call does not add the suffix twice.
    Titulo->texto =
        criminal ? kTitulo + QStringLiteral(": COMPETÊNCIA ") + filtro.tipoCompetencia : kTitulo;
    Periodo->texto = lancamento::LegendaPeriodo(QStringLiteral("PERÍODO DE "), filtro.inicio,
                                                QStringLiteral(" A "), filtro.fim);
}
