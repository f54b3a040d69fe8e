/*
 * Lays out and fills the analytic report of the convict search. The constructor fixes the bands
 * once: a head per convict, a line per movement and a total at the foot; the formulas run later,
 * as the rows print. Abrir must come before the printing, because it opens the rows and reads the
 * total. Its two statements are run separately, so the caller must build both from the same
 * filter.
 */
#include "penal/RelatorioApenadoGeral.h"

#include "framework/Sessao.h"
#include "penal/RelatoriosExecucaoComum.h"
#include "platform/db/Query.h"

namespace {

// The district is taken from the session, since the conditions name it but leave it out of the
// list of values.
void Vincular(Query& q, const pesquisa_apenados::Consulta& c) {
    q.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    for (const auto& [nome, valor] : c.parametros) q.ParamByName(nome) = valor;
}

}  // namespace

TFormRelatorioApenadoGeral::TFormRelatorioApenadoGeral() {
    Titulo->texto = QStringLiteral("RELATÓRIO GERAL DE APENADOS (Analítico)");
    QRBand1->Altura(28);
    // Starts empty; whoever launches the report can write the caption of the order through this
    // pointer.
    ordenacao = &QRBand1->Rotulo(QString(), 0, 21, 190, 5).Nome(QStringLiteral("ordenacao"));
    auto& porApenado = rel.AgruparPor(QStringLiteral("intApenadoId"));
    auto& cab = porApenado.Cabecalho().Altura(34);
    relatorios_execucao::BlocoDoApenado(
        cab, {{"Nº Apenado:", "intApenadoId", 0, 1},
              {"Apenado:", "strApenado", 0, 6},
              {"Pai:", "strPai", 0, 11},
              {"Mãe:", "strMae", 0, 16},
              {"Local de Cumprimento:", "strLocalCumprimentoPena", 0, 21},
              {"Status:", "strApenadoStatus", 100, 1},
              {"Nascimento:", "dtaDataNascimento", 100, 6},
              {"Sexo:", "bolSexo", 100, 11},
              {"Previsão de Soltura:", "dtaTerminoPenaRecalculado", 100, 21}});
    // Set apart from the block above because the value needs a suffix: 428 prints as "428 dias",
    // and an empty value stays blank. It fills the row at 16 that the right column left free.
    cab.Rotulo(QStringLiteral("Tempo de Cumprimento:"), 100, 16, 36, 5).Negrito().Tamanho(8);
    cab.Formula(
           [](const relatorio::Contexto& c) {
               const QString dias = c.Texto(u"intPenaEmDias");
               return dias.isEmpty() ? QString() : dias + QStringLiteral(" dias");
           },
           136, 16, 54, 5)
        .Nome(QStringLiteral("intPenaEmDias"))
        .Tamanho(8);
    cab.Rotulo(QStringLiteral("Movimentações:"), 0, 28, 40, 5).Negrito();
    // A convict without movements still has its one line, with no type.
    QRBand2->Altura(5);
    QRBand2
        ->Formula(
            [](const relatorio::Contexto& c) {
                const QString tipo = c.Texto(u"strTipoMovimentacaoVEC");
                return tipo.isEmpty() ? QStringLiteral("-----") : tipo;
            },
            10, 0, 130, 4.5)
        .Nome(QStringLiteral("strTipoMovimentacaoVEC"))
        .Tamanho(8);
    QRBand2->Campo(QStringLiteral("dtaMovimentacaoVEC"), 145, 0, 45, 4.5)
        .Nome(QStringLiteral("dtaMovimentacaoVEC"))
        .Formato(QStringLiteral("dd/mm/yyyy"))
        .Tamanho(8);
    porApenado.Rodape().Altura(3).Linha(0, 1.5, 190, 1.5);
    // "Total" counts the convicts, not their movements.
    QRExpr1->Visivel(false);
    // The formula reads the member at printing time, so it shows what Abrir stored and not the 0
    // of the construction.
    QRBand3
        ->Formula(
            [this](const relatorio::Contexto&) {
                return QString::number(totalApenados) + QStringLiteral(" apenados");
            },
            20, 1, 40, 5)
        .Nome(QStringLiteral("totalApenados"));
}

void TFormRelatorioApenadoGeral::Abrir(const pesquisa_apenados::Consulta& consulta,
                                       const pesquisa_apenados::Consulta& contagem) {
    sqlPrincipal.Close();
    sqlPrincipal.setSql(consulta.sql);
    Vincular(sqlPrincipal, consulta);
    sqlPrincipal.Open();
    Query total(Sessao().Conexao, contagem.sql);
    Vincular(total, contagem);
    total.Open();
    totalApenados = total.FieldByName("totalApenados").AsInteger();
}
