/*
 * Lists, in landscape, the rows a database function returns for a court, the session's district
 * and a number of idle days. The constructor draws headings and detail fields from one column
 * table; Preparar binds the three values and opens the query. Selection and order are left to the
 * function.
 */
#include "reports/FormRelatorioProcessosParadosNaSecretaria.h"

#include "framework/Sessao.h"

namespace {

const QString kSqlPrincipal = QStringLiteral(
    "select * from sp_ProcessosAtivosParados(:intVaraId, :intMunicipioComarcaId, :diasParados)");

constexpr double kLargura = 277;

}  // namespace

TFormRelatorioProcessosParadosNaSecretaria::TFormRelatorioProcessosParadosNaSecretaria() {
    rel.Paisagem();
    Titulo->ret.setWidth(kLargura);
    QRSysData1->ret.moveRight(kLargura);
    QRSysData2->ret.moveRight(kLargura);
    forum->ret.setWidth(kLargura);
    endereco->ret.setWidth(kLargura);
    Titulo->texto = QStringLiteral("Relatório de Processos Ativos e Parados na Secretaria");
    // One entry gives a heading and its field the same x and width, so they cannot drift apart.
    // The campo must be a column of the function's result, and also serves as the element's name.
    // The last column ends at 252 + 25 = 277, the full width.
    const struct {
        const char* titulo;
        const char* campo;
        double x, largura;
    } colunas[] = {{"Vara", "strVara", 0, 50},
                   {"Nº Único Processo", "strNumeroUnico", 52, 46},
                   {"NºAntigo", "intProcessoId", 100, 18},
                   {"Data do Movimento", "dtaMovimento", 120, 28},
                   {"Movimento", "descMovimento", 150, 100},
                   {"Dias Parados", "DiasParados", 252, 25}};
    auto& cabecalho = rel.CabecalhoColunas().Altura(6);
    QRBand2->Altura(5);
    for (const auto& c : colunas) {
        cabecalho.Rotulo(QString::fromUtf8(c.titulo), c.x, 0, c.largura, 5).Tamanho(8).Negrito();
        QRBand2->Campo(QString::fromLatin1(c.campo), c.x, 0, c.largura, 4.5)
            .Nome(QString::fromLatin1(c.campo))
            .Tamanho(8)
            .QuebrarLinhas()
            .Esticar();
    }
    cabecalho.Linha(0, 5.5, kLargura, 5.5);
    QRLabel4->ret.moveLeft(kLargura - 70);
    QRExpr1->ret.moveLeft(kLargura - 30);
}

void TFormRelatorioProcessosParadosNaSecretaria::Preparar(std::optional<int> vara,
                                                          int diasParados) {
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlPrincipal);
    // An empty court is passed as a null QVariant instead of 0, which keeps "all courts" apart
    // from a court id.
    sqlPrincipal.ParamByName("intVaraId") = vara ? QVariant(*vara) : QVariant();
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("diasParados") = diasParados;
    sqlPrincipal.Open();
}
