/*
 * Builds a landscape list of parties in provisional custody, read from a stored database function.
 * The constructor fixes the page, captions and fields once; Preparar then loads the statement and
 * binds one filter, leaving the query closed. The two halves meet in the column names: each field
 * placed in the detail band must also be a name in the select list.
 */
#include "reports/RelControlePrisaoProvisoria.h"

#include "framework/Sessao.h"

namespace {

const QString kSqlPrincipal = QStringLiteral(
    "select strParte, strMae, strSituacao, bolSentenciado,"
    "       to_char(dtaEvento, 'DD/MM/YYYY') as dtaEvento, intDias, intGuiaVEP,"
    "       strNumeroUnico, intProcessoId, strProcessoStatus"
    "  from sp_RelatorioControlePrisaoProvisoria(:intmunicipiocomarcaid, :intVaraId,"
    "       :bolReuPreso, :bolSentenciado, 'D', :intQtDiasIni, :intQtDiasFin)");

constexpr double kLargura = 277;

}  // namespace

TRelControlePrisaoProvisoria::TRelControlePrisaoProvisoria() {
    rel.Paisagem();
    Titulo->ret.setWidth(kLargura);
    // moveRight shifts a rectangle without resizing it, so these two end at the wider page's edge,
    // while setWidth keeps the left edge and stretches.
    QRSysData1->ret.moveRight(kLargura);
    QRSysData2->ret.moveRight(kLargura);
    forum->ret.setWidth(kLargura);
    endereco->ret.setWidth(kLargura);
    Titulo->texto = QStringLiteral("Relatório de Controle de Prisão Provisória");

    // One table drives both caption and field, so the two cannot drift apart. Columns keep a 2 mm
    // gap (0 + 58, next at 60) and the last ends at 261 + 16 = 277, the full width; widening one
    // means shifting those after it.
    const struct {
        const char* legenda;
        const char* campo;
        double x, largura;
    } colunas[] = {
        {"Nome do Réu", "strParte", 0, 58},       {"Nome da Mãe", "strMae", 60, 50},
        {"Situação", "strSituacao", 112, 16},     {"Sentenciado", "bolSentenciado", 130, 18},
        {"Dt. Evento", "dtaEvento", 150, 18},     {"Dias", "intDias", 170, 10},
        {"Guia VEP", "intGuiaVEP", 182, 15},      {"No. Processo", "strNumeroUnico", 199, 44},
        {"No. Antigo", "intProcessoId", 245, 14}, {"Status", "strProcessoStatus", 261, 16},
    };
    auto& cabecalho = rel.CabecalhoColunas().Altura(6);
    QRBand2->Altura(5);
    for (const auto& c : colunas) {
        cabecalho.Rotulo(QString::fromUtf8(c.legenda), c.x, 0, c.largura, 5).Negrito().Tamanho(8);
        QRBand2->Campo(QString::fromLatin1(c.campo), c.x, 0, c.largura, 4.5)
            .Nome(QString::fromLatin1(c.campo))
            .Tamanho(7);
    }
    cabecalho.Linha(0, 5.5, kLargura, 5.5);
    QRLabel4->ret = QRectF(kLargura - 70, 1, 40, 5);
    QRExpr1->ret = QRectF(kLargura - 30, 1, 30, 5);
    QRExpr1->Direita();
}

void TRelControlePrisaoProvisoria::Preparar(const FiltroPrisaoProvisoria& filtro) {
    // A null that still carries the int type. Limits of 0 or below are bound as this null: 30 and
    // 0 become 30 and NULL.
    const QVariant semLimite(QMetaType::fromType<int>());
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlPrincipal);
    sqlPrincipal.ParamByName("intmunicipiocomarcaid") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("intVaraId") = filtro.vara;
    sqlPrincipal.ParamByName("bolReuPreso") = filtro.situacoes;
    sqlPrincipal.ParamByName("bolSentenciado") = filtro.sentenciado;
    sqlPrincipal.ParamByName("intQtDiasIni") =
        filtro.diasMinimo > 0 ? QVariant(filtro.diasMinimo) : semLimite;
    sqlPrincipal.ParamByName("intQtDiasFin") =
        filtro.diasMaximo > 0 ? QVariant(filtro.diasMaximo) : semLimite;
}
