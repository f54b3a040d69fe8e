/*
 * Prints the list with one line per convict, from the menu or from a statement the caller
 * supplies. Imprimir asks about the convicts in liberty, builds the text with Sql and has the
 * launcher open the form and write the caption of the order. Abrir is not tied to that text:
 * another statement fits if it returns the columns laid out in the constructor and takes
 * :intMunicipioComarcaId.
 */
#include "penal/RelatorioApenadosSintetico.h"

#include <memory>

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"
#include "penal/RelatoriosExecucaoComum.h"
#include "platform/Mensagens.h"

namespace relatorio_apenados_sintetico {

namespace {

// %1 takes the liberty condition or nothing, and %2 the sort key; both come from constants, while
// the district is bound. The inner join leaves out a convict with no place of serving.
const QString kSql = QStringLiteral(
    "select a.intApenadoId, a.strApenado, a.dtaDataNascimento, a.bolSexo, s.strApenadoStatus,\n"
    "       l.strLocalCumprimentoPena, v.intPenaEmDias, v.dtaTerminoPenaRecalculado\n"
    "  from tblApenado a\n"
    "  join viewCalculoApenado v on v.intApenadoId = a.intApenadoId\n"
    "  join tblApenadoStatus s on s.intApenadoStatusId = a.intApenadoStatusId\n"
    "  join tblLocalCumprimentoPena l on l.intLocalCumprimentoPenaId = a.intLocalCumprimentoPenaId\n"
    " where a.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "%1"
    " order by %2, a.intApenadoId");

struct DadosOrdem {
    const char* chave;
    const char* legenda;
};

// Follows the enum Ordem of this namespace row by row. That enum has no movement order, so Local
// is 6 here and 7 in pesquisa_apenados; a value must not be cast from one to the other.
const DadosOrdem kOrdens[] = {
    {"a.strApenado", "Ordenação: apenados por ordem alfabética"},
    {"a.dtaDataNascimento, a.strApenado", "Ordenação: apenados por data de nascimento"},
    {"a.bolSexo, a.strApenado", "Ordenação: apenados por tipo de sexo"},
    {"s.strApenadoStatus, a.strApenado", "Ordenação: situação dos apenados"},
    {"v.intPenaEmDias, a.strApenado", "Ordenação: apenados por tempo de cumprimento"},
    {"v.dtaTerminoPenaRecalculado, a.strApenado", "Ordenação: previsão de soltura"},
    {"l.strLocalCumprimentoPena, a.strApenado",
     "Ordenação: apenados por local de cumprimento de pena"},
};

}  // namespace

QString Sql(Ordem ordem, bool incluirLiberdade) {
    return kSql.arg(
        incluirLiberdade ? QString() : QStringLiteral("   and a.intApenadoStatusId <> 4\n"),
        QString::fromLatin1(kOrdens[static_cast<int>(ordem)].chave));
}

QString Legenda(Ordem ordem) {
    return QString::fromUtf8(kOrdens[static_cast<int>(ordem)].legenda);
}

bool Imprimir(QWidget* dono, Ordem ordem,
              const std::function<void(TFormRelatorioBasico&)>& mostrar) {
    // Asked before the launch; answering no does not cancel the report, it leaves out the convicts
    // of status 4.
    const bool liberdade =
        Confirmar(QStringLiteral("Deseja incluir os apenados cadastrados que estão em liberdade?"));
    return relatorios_execucao::Lancar(
        dono,
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            auto r = std::make_unique<TFormRelatorioApenadoGeralSintetico>();
            r->Abrir(Sql(ordem, liberdade));
            r->ordenacao->texto = Legenda(ordem);
            return r;
        },
        mostrar);
}

}  // namespace relatorio_apenados_sintetico

TFormRelatorioApenadoGeralSintetico::TFormRelatorioApenadoGeralSintetico() {
    Titulo->texto = QStringLiteral("RELATÓRIO GERAL DE APENADOS (Sintético)");
    QRBand1->Altura(28);
    ordenacao = &QRBand1->Rotulo(QString(), 0, 21, 190, 5).Nome(QStringLiteral("ordenacao"));
    auto& cabecalho = rel.CabecalhoColunas().Altura(6);
    QRBand2->Altura(5);
    // The flag is true for the two date columns. The space from 149 to 169, between status and
    // release, belongs to the sentence column added below.
    relatorios_execucao::Colunas(
        cabecalho, *QRBand2,
        {{"Nº", "intApenadoId", 0, 14, false},
         {"Apenado", "strApenado", 15, 70, false},
         {"Nascimento", "dtaDataNascimento", 86, 19, true},
         {"Sexo", "bolSexo", 106, 9, false},
         {"Status", "strApenadoStatus", 116, 32, false},
         {"Prev. de Soltura", "dtaTerminoPenaRecalculado", 170, 20, true}});
    relatorios_execucao::ColunaPena(cabecalho, *QRBand2, 149, 20);
    cabecalho.Linha(0, 5.5, 190, 5.5);
}

void TFormRelatorioApenadoGeralSintetico::Abrir(const QString& sql,
                                                const QList<QPair<QString, QVariant>>& parametros) {
    sqlPrincipal.Close();
    sqlPrincipal.setSql(sql);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    // The list has the same type as the parametros of a Consulta; the menu's statement needs no
    // further values and passes none.
    for (const auto& [nome, valor] : parametros) sqlPrincipal.ParamByName(nome) = valor;
    sqlPrincipal.Open();
}
