/*
 * Builds a landscape listing of cases distributed by dependency or redistribution, broken by
 * distribution type and then by court. The constructor lays out the bands, groups and counters and
 * sets the statement, but binds no parameter; Preparar binds the session's district and the period
 * and writes the caption, so it has to run before printing. The statement's order by type, court
 * and number must agree with the two groups, because the rows of a group have to come together
 * under one header and footer.
 */
#include "distribution/FormRelatorioDistribuicaoDependenciaPrevencao.h"

#include "distribution/RelatoriosDistribuicaoComum.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace {

// The current distribution only: the case's reference row names it.
const QString kSqlPrincipal = QStringLiteral(
    "select vp.intProcessoId, d.intProcessoReferenciaId, vp.strTipoDistribuicao, vp.strVara,\n"
    "       vp.strNumeroUnico, d.dtaDistribuicao, vp.strClasseCNJ, d.strMotivo, u.strUsuario,"
    " u.strNome,\n"
    "       vp.intMunicipioComarcaId,\n"
    "       'Proc. Referência: ' || r.strNumeroUnico as strReferencia,\n"
    "       'Classe: ' || rc.strClasseCNJ as strClasseReferencia\n"
    "  from viewProcesso vp\n"
    "  join tblDistribuicao d on d.intDistribuicaoId = vp.intDistribuicaoId\n"
    "   and d.intMunicipioComarcaId = vp.intMunicipioComarcaId\n"
    "   and d.intProcessoId = vp.intProcessoId\n"
    "  left join tblUsuario u on u.intUsuarioId = d.intUsuarioId\n"
    "  left join tblProcesso r on r.intProcessoId = d.intProcessoReferenciaId\n"
    "   and r.intMunicipioComarcaId = vp.intMunicipioComarcaId\n"
    "  left join tblClasseCNJ rc on rc.intClasseCNJId = r.intClasseCNJId\n"
    " where vp.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and d.dtaDistribuicao >= :dataInicial and d.dtaDistribuicao < :dataFinal\n"
    "   and vp.intTipoDistribuicaoId in (2, 3)\n"
    " order by vp.strTipoDistribuicao, vp.strVara, vp.strNumeroUnico");

// One column, used twice: titulo becomes a heading in the court header and campo a field in the
// detail band, both at the same x and largura so that they line up.
struct Coluna {
    const char* titulo;
    const char* campo;
    double x, largura;
};
// Columns are 1 apart: the first ends at 0 + 52 = 52 and the second starts at 53. The last ends at
// 236 + 41 = 277, the width of the period caption, so widening one means taking the room from
// another.
constexpr Coluna kColunas[] = {{"Número Processo", "strNumeroUnico", 0, 52},
                               {"Data", "dtaDistribuicao", 53, 30},
                               {"Classe", "strclassecnj", 84, 60},
                               {"Motivo", "strmotivo", 145, 90},
                               {"Usuário", "StrNome", 236, 41}};

}  // namespace

TFormRelatorioDistribuicaoDependenciaPrevencao::TFormRelatorioDistribuicaoDependenciaPrevencao() {
    relatorios_distribuicao::PaginaPaisagem(*this);
    rel.fontePadrao = relatorio::Fonte::Arial(8);
    Titulo->texto = QStringLiteral("PROCESSOS DISTRIBUÍDOS  POR DEPENDÊNCIA OU PREVENÇÃO");
    sqlPrincipal.setSql(kSqlPrincipal);
    QRBand1->Altura(27);
    periodo = &QRBand1->Rotulo({}, 0, 21, 277, 5).Nome(QStringLiteral("periodo")).Negrito();

    auto& porTipo = rel.AgruparPor(QStringLiteral("strtipodistribuicao"));
    porTipo.Cabecalho()
        .Altura(6)
        .Campo(QStringLiteral("strtipodistribuicao"), 0, 0.5, 200, 5)
        .Nome(QStringLiteral("strtipodistribuicao"))
        .Tamanho(10)
        .Negrito();
    // The key joins type and court, so a court that closes one type and opens the next still gets
    // a new key; by court name alone the two runs would look like one.
    auto& porVara = rel.AgruparPor([](const relatorio::Contexto& c) {
        return c.Texto("strtipodistribuicao") + u'\x1f' + c.Texto("strvara");
    });
    auto& cabecalhoVara = porVara.Cabecalho().Altura(11);
    cabecalhoVara.Campo(QStringLiteral("strvara"), 5, 0.5, 200, 5)
        .Nome(QStringLiteral("strvara"))
        .Negrito();
    for (const Coluna& c : kColunas) {
        cabecalhoVara.Rotulo(QString::fromUtf8(c.titulo), c.x, 6, c.largura, 4.5).Negrito();
        auto& campo = QRBand2->Campo(QString::fromLatin1(c.campo), c.x, 0, c.largura, 4)
                          .Nome(QString::fromLatin1(c.campo));
        if (QLatin1String(c.campo).startsWith(QLatin1String("dta")))
            campo.Formato(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    }
    QRBand2->Altura(13);
    // Without a reference case the left joins give null, and in SQL text joined to null is null,
    // so this line and the next then have no text.
    QRBand2->Campo(QStringLiteral("strreferencia"), 0, 4.5, 140, 4)
        .Nome(QStringLiteral("strreferencia"));
    QRBand2->Campo(QStringLiteral("strclassereferencia"), 0, 8.5, 140, 4)
        .Nome(QStringLiteral("strclassereferencia"));

    auto& contaVara = rel.Contar(&porVara);
    auto& rodapeVara = porVara.Rodape().Altura(6);
    rodapeVara.Rotulo(QStringLiteral("Total Vara"), 180, 0.5, 30, 5).Negrito();
    rodapeVara.ValorTotal(contaVara, QStringLiteral("0"), 211, 0.5, 20, 5)
        .Nome(QStringLiteral("TotalVara"))
        .Negrito();
    auto& contaTipo = rel.Contar(&porTipo);
    auto& rodapeTipo = porTipo.Rodape().Altura(7);
    rodapeTipo
        .Formula(
            [](const relatorio::Contexto& c) {
                return QStringLiteral("Total  ") + c.Texto("strtipodistribuicao");
            },
            120, 1, 90, 5)
        .Nome(QStringLiteral("LabTotalTipo"))
        .Negrito();
    rodapeTipo.ValorTotal(contaTipo, QStringLiteral("0"), 211, 1, 20, 5)
        .Nome(QStringLiteral("TotalTipo"))
        .Negrito();
    QRLabel4->texto = QStringLiteral("Total Processos");
    QRLabel4->ret.setWidth(30);
    QRExpr1->ret.moveLeft(31);
}

void TFormRelatorioDistribuicaoDependenciaPrevencao::Preparar(const QDate& inicio,
                                                              const QDate& fim) {
    sqlPrincipal.Close();
    // The statement tests `< :dataFinal`, so it needs the exclusive limit; binding fim itself, a
    // date without a time, would drop what was distributed during the last day. The caption below
    // shows the days as they were given.
    const lancamento::Periodo limites = lancamento::LimitesPeriodo(inicio, fim);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("dataInicial") = limites.inicio;
    sqlPrincipal.ParamByName("dataFinal") = limites.fimExclusivo;
    periodo->texto = lancamento::LegendaPeriodo(QStringLiteral("PERÍODO DE "), inicio,
                                                QStringLiteral(" A "), fim);
}
