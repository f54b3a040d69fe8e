/*
 * Lists the cases of national class 64 by registry office, on a layout and a base query shared
 * with other reports of its kind. Preparar may add the final judgment condition to the text, hands
 * it to PrepararBase with the filter, then writes two captions: the movement condition and the
 * class path, which takes a query of its own.
 */
#include "reports/FormRelatorioImprobidadeAdministrativa.h"

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace {

// "Classe" is the case's type of action; the status is the newest of the
// case's status history; the court is the lowest of those the office serves.
const QString kSqlPrincipal =
    SqlColunasProcessoSecretaria() + QStringLiteral("\n") + SqlProcessoNoCartorio() +
    SqlVaraTipoAcaoEStatus() +
    QStringLiteral(
        " where p.intMunicipioComarcaId = :intMunicipioComarcaId\n"
        "   and p.intClasseCNJId = 64\n"
        "   and p.dtaAbertura >= :dataInicial and p.dtaAbertura < :dataFinal\n"
        "--5\n"
        "--6\n"
        "--7\n"
        " order by c.strCartorio, p.dtaAbertura, p.intProcessoId");

// Final judgment: a movement of national type 848 of the case that was not
// cancelled.
const QString kSqlTransitoJulgado = QStringLiteral(
    "   and exists (select from tblMovimento m\n"
    "                where m.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
    "                  and m.intTipoMovimentoCNJId = 848\n"
    "                  and m.intProcessoId = p.intProcessoId\n"
    "                  and m.bolCancelado = 'N')");

// The class number is written here, in the main query and in the caption built by Preparar; the
// three have to change together.
const QString kSqlCaminhoClasse = QStringLiteral("select FDescricaoCodClasseCNJ(64) as strCaminho");

}  // namespace

TFormRelatorioImprobidadeAdministrativa::TFormRelatorioImprobidadeAdministrativa()
    : TRelatorioProcessosSecretaria(false) {
    Titulo->texto = QStringLiteral("Relatorio de Improbidade Administrativa");
    // The height makes room for the two labels below, the lower of which ends at 18 + 5 = 23.
    bandaTitulo->Altura(24);
    lblClasseCNJ =
        &bandaTitulo->Rotulo({}, 0, 12, 190, 5).Nome(QStringLiteral("lblClasseCNJ")).Tamanho(8);
    qrlMovimentacao =
        &bandaTitulo->Rotulo({}, 0, 18, 190, 5).Nome(QStringLiteral("qrlMovimentacao")).Tamanho(8);
}

void TFormRelatorioImprobidadeAdministrativa::Preparar(const FiltroPeriodoVara& filtro) {
    // Works on a copy, so the shared text keeps its markers for the next call. A marker left in
    // place is an SQL comment that ends at its line break, which is why each stands on its own
    // line before the order by.
    QString sql = kSqlPrincipal;
    if (filtro.somenteTransitoJulgado)
        sql = lancamento::TrocarMarcador(sql, QStringLiteral("--7"), kSqlTransitoJulgado);
    // The upper date in the query is exclusive: to include all of 31 January, :dataFinal must be 1
    // February.
    PrepararBase(sql, filtro);

    qrlMovimentacao->texto =
        filtro.somenteTransitoJulgado
            ? QStringLiteral(
                  "Movimentação 848 | Serventuário | Escrivão/Diretor de Secretaria/"
                  "Secretário Jurídico | Trânsito em julgado")
            : QStringLiteral("Movimentação de Transito em Julgado: Ignorado");

    Query caminho(Sessao().Conexao, kSqlCaminhoClasse);
    caminho.Open();
    lblClasseCNJ->texto =
        QStringLiteral("Classe CNJ: 64 - ") + caminho.FieldByName("strCaminho").AsString();
}
