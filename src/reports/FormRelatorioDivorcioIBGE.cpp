/*
 * Prints divorce cases in landscape, two lines per case: the first with the case's own data, the
 * second with the husband's and the wife's. The rows come from a database function that names the
 * people as applicant and respondent, and Conjuge turns that into husband and wife while each row
 * prints. The constructor builds the layout from small position tables and ends with the legend of
 * the codes. Preparar sets and binds the statement and fills the two title lines, so it has to run
 * before the report is opened.
 */
#include "reports/FormRelatorioDivorcioIBGE.h"

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace {

const QString kSqlPrincipal = QStringLiteral(
    "select * from sp_DivorcioIBGE(:dataInicial, :dataFinal, :intVaraId, :intMunicipioComarcaId)");

// The spouse's column of the applicant or of the respondent: the applicant
// is the husband when the applicant is male.
QString Conjuge(const relatorio::Contexto& ctx, bool marido, const QString& coluna) {
    // Blanks and letter case are ignored, so " m " counts as male. Any other value, an empty one
    // included, makes the applicant the wife.
    const bool requerenteMarido = ctx.Texto("bolSexo_REQUERENTE")
                                      .trimmed()
                                      .compare(QStringLiteral("M"), Qt::CaseInsensitive) == 0;
    // The spouse wanted is the applicant when both flags agree. With an applicant marked "F",
    // asking for the husband compares true with false, so strSigla is read from
    // strSigla_REQUERIDO; asking for the wife compares false with false and reads
    // strSigla_REQUERENTE.
    const bool requerente = (marido == requerenteMarido);
    return ctx.Texto(coluna +
                     (requerente ? QStringLiteral("_REQUERENTE") : QStringLiteral("_REQUERIDO")));
}

// Each entry is one printed line. The first is written as two adjacent literals that the language
// joins, so there are five entries; a comma between them would make six.
const char* const kLegendas[] = {
    "Natureza: Consensual = 1; Não Consensual Requerido pelo marido = 1; "
    "Não Consensual Requerido pela mulher = 2",
    "Sentença: Concessão = 1; Denegação = 2    Recurso: Sim = 1; Não = 2",
    "Regime de bens: Comunhão Universal = 1; Comunhão Parcial = 2; Separação = 3",
    "Guarda dos filhos: Marido = 1; Mulher = 2; Ambos os cônjuges = 3; Outro = 4",
    "Cônjuge: MARIDO = 1; MULHER = 2",
};

}  // namespace

TFormRelatorioDivorcioIBGE::TFormRelatorioDivorcioIBGE() {
    rel.Paisagem();
    Titulo->texto = QStringLiteral("Relatório Estatístico de Divórcios para IBGE");
    Titulo->ret.setWidth(277);
    // Only the position changes; moveLeft keeps the item's width.
    QRSysData1->ret.moveLeft(227);
    QRSysData2->ret.moveLeft(227);
    forum->ret.setWidth(277);
    endereco->ret.setWidth(277);

    auto& titulo = rel.Titulo().Altura(12);
    lblPeriodo = &titulo.Rotulo({}, 0, 0, 277, 5).Nome(QStringLiteral("lblPeriodo")).Centro();
    lblVara = &titulo.Rotulo({}, 0, 6, 277, 5).Nome(QStringLiteral("lblVara")).Centro();

    // Two caption lines, at 0 and 5, matching the two lines of each case in the detail band.
    auto& colunas = rel.CabecalhoColunas().Altura(11);
    struct Coluna {
        const char* titulo;
        double x, largura;
    };
    // The offsets repeat those of the field tables further down: linha1 goes with campos, and
    // linha2 with conjuges. A column has to be moved in both.
    const Coluna linha1[] = {
        {"Nº", 0, 10},         {"Abertura", 11, 20},     {"Processo", 32, 50},
        {"Natureza", 83, 16},  {"Sentença em", 100, 22}, {"Situação", 123, 16},
        {"Recurso", 140, 14},  {"Casamento", 155, 20},   {"Regime", 176, 14},
        {"Filhos >", 191, 14}, {"Filhos <", 206, 14},    {"Guarda", 221, 14},
    };
    for (const Coluna& c : linha1)
        colunas.Rotulo(QString::fromUtf8(c.titulo), c.x, 0, c.largura, 5).Negrito().Tamanho(8);
    const Coluna linha2[] = {
        {"Nº", 0, 10},           {"Marido: UF", 11, 20},  {"Naturalidade", 32, 50},
        {"Nascimento", 83, 22},  {"Mulher: UF", 110, 20}, {"Naturalidade", 131, 60},
        {"Nascimento", 192, 22},
    };
    for (const Coluna& c : linha2)
        colunas.Rotulo(QString::fromUtf8(c.titulo), c.x, 5, c.largura, 5).Negrito().Tamanho(8);
    colunas.Linha(0, 10.5, 277, 10.5);

    QRBand2->Altura(10);
    // The running number of the row is printed on both lines, so the spouses' line can be matched
    // to its case.
    auto numero = [](const relatorio::Contexto& ctx) { return QString::number(ctx.Ordem()); };
    QRBand2->Formula(numero, 0, 0, 10, 4.5).Nome(QStringLiteral("numero")).Tamanho(8);
    QRBand2->Formula(numero, 0, 5, 10, 4.5).Nome(QStringLiteral("numero2")).Tamanho(8);
    // Here the titulo member holds the field's name, not a caption.
    const Coluna campos[] = {
        {"dtaAbertura", 11, 20},          {"strProcesso", 32, 50},
        {"strNaturezaDivorcio", 83, 16},  {"dtaProlatacao", 100, 22},
        {"strSituacaoSentenca", 123, 16}, {"strHouveRecurso", 140, 14},
        {"dtacasamento", 155, 20},        {"intTipoRegimeBensId", 176, 14},
        {"intQtdefilhosmaior", 191, 14},  {"intqtdefilhosmenor", 206, 14},
        {"intTipoGuardaId", 221, 14},
    };
    for (const Coluna& c : campos)
        QRBand2->Campo(QString::fromUtf8(c.titulo), c.x, 0, c.largura, 4.5)
            .Nome(QString::fromUtf8(c.titulo))
            .Tamanho(8);
    struct ColunaConjuge {
        const char* nome;
        bool marido;
        const char* coluna;
        double x, largura;
    };
    // These items have names of their own because the field behind each one is known only when the
    // row prints.
    const ColunaConjuge conjuges[] = {
        {"ufMarido", true, "strSigla", 11, 20},
        {"naturalidadeMarido", true, "strMunicipioNaturalidade", 32, 50},
        {"nascimentoMarido", true, "dtaNascimento", 83, 22},
        {"ufMulher", false, "strSigla", 110, 20},
        {"naturalidadeMulher", false, "strMunicipioNaturalidade", 131, 60},
        {"nascimentoMulher", false, "dtaNascimento", 192, 22},
    };
    for (const ColunaConjuge& c : conjuges) {
        // The formula runs at print time, when this local table no longer exists, so the flag and
        // the column name are captured by value.
        const bool marido = c.marido;
        const QString coluna = QString::fromUtf8(c.coluna);
        QRBand2
            ->Formula([marido, coluna](
                          const relatorio::Contexto& ctx) { return Conjuge(ctx, marido, coluna); },
                      c.x, 5, c.largura, 4.5)
            .Nome(QString::fromUtf8(c.nome))
            .Tamanho(8);
    }

    // Five legend lines of 4.5 from 8 down give a height of 30.5. The height follows the size of
    // the table, so a new legend needs no change here.
    QRBand3->Altura(8 + 4.5 * std::size(kLegendas));
    QRExpr1->ret.moveLeft(25);
    double y = 8;
    for (const char* legenda : kLegendas) {
        QRBand3->Rotulo(QString::fromUtf8(legenda), 0, y, 277, 4).Tamanho(8);
        y += 4.5;
    }
}

// The court's bound value and its caption come from the same Escolha, so the title always matches
// what was asked of the database.
void TFormRelatorioDivorcioIBGE::Preparar(const FiltroPeriodoVara& filtro) {
    const lancamento::Escolha vara = lancamento::EscolhaVara(filtro.vara, filtro.nomeVara);
    // In Qt's format MM is the month and mm the minutes, unlike the masks of the report fields. 5
    // March 2024 is sent as "05/03/2024"; an invalid date becomes an empty string.
    const QString formato = QStringLiteral("dd/MM/yyyy");
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlPrincipal);
    sqlPrincipal.ParamByName("dataInicial") = filtro.inicio.toString(formato);
    sqlPrincipal.ParamByName("dataFinal") = filtro.fim.toString(formato);
    sqlPrincipal.ParamByName("intVaraId") = vara.valor;
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;

    lblPeriodo->texto = lancamento::LegendaPeriodo(QStringLiteral("PERÍODO DE "), filtro.inicio,
                                                   QStringLiteral(" A "), filtro.fim);
    lblVara->texto = vara.legenda;
}
