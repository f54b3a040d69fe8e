/*
 * Prints counts of active cases, one line per court for a sector or one line per sector for a
 * court, with their sum at the end. The constructor builds one portrait layout, and PrepararSetor
 * or PrepararVara adapts its captions and variable field before opening the matching procedure.
 * The title waits until printing starts, when the configured term for a case is read.
 */
#include "reports/FormRelatorioProcessosAtivosNoSetorSintetico.h"

#include "framework/ConfProcesso.h"
#include "framework/Sessao.h"

namespace {

const QString kSqlSetor = QStringLiteral(
    "select * from sp_Relatorio_ProcessosAtivosnoSetor(:intMunicipioComarcaId, :intSetorId, 'S')");
const QString kSqlVara = QStringLiteral(
    "select * from sp_Relatorio_ProcessosAtivosdaVara(:intMunicipioComarcaId, :intVaraId, :intSetorId, 'S')");

}  // namespace

TFormRelatorioProcessosAtivosNoSetorSintetico::TFormRelatorioProcessosAtivosNoSetorSintetico() {
    lblSetor = &rel.Titulo()
                    .Altura(6)
                    .Rotulo(QString(), 0, 0, 190, 5)
                    .Nome(QStringLiteral("lblSetor"))
                    .Negrito();
    auto& colunas = rel.CabecalhoColunas().Altura(6);
    lblVara = &colunas.Rotulo(QStringLiteral("Vara"), 0, 0, 140, 5)
                   .Nome(QStringLiteral("lblVara"))
                   .Negrito();
    colunas.Rotulo(QStringLiteral("Quantidade"), 150, 0, 40, 5).Negrito().Direita();
    colunas.Linha(0, 5.5, 190, 5.5);
    QRBand2->Altura(5);
    // The pointer is kept because the preparing methods redirect this column between strVara and
    // strSetor.
    QRDBSetorVara = &QRBand2->Campo(QStringLiteral("strVara"), 0, 0, 140, 4.5)
                         .Nome(QStringLiteral("QRDBSetorVara"));
    QRBand2->Campo(QStringLiteral("qtd"), 150, 0, 40, 4.5).Nome(QStringLiteral("qtd")).Direita();
    // The summary adds up the quantities instead of counting lines: rows of 12 and 30 give 42. The
    // inherited expression is hidden in its favour, and the sum sits at 150 with width 40, right
    // under its column.
    soma = &rel.Somar(QStringLiteral("qtd"));
    QRExpr1->Visivel(false);
    QRBand3->ValorTotal(*soma, QStringLiteral("0"), 150, 1, 40, 5)
        .Nome(QStringLiteral("QRExprSoma"))
        .Direita();
}

// Restores the court caption and field, which a previous PrepararVara on the same object would
// have changed.
void TFormRelatorioProcessosAtivosNoSetorSintetico::PrepararSetor(int setor,
                                                                  const QString& nomeSetor) {
    lblSetor->texto = QStringLiteral("Setor: ") + nomeSetor;
    lblVara->texto = QStringLiteral("Vara");
    QRDBSetorVara->campo = QStringLiteral("strVara");
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlSetor);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("intSetorId") = setor;
    sqlPrincipal.Open();
}

// Each row now stands for a sector, so the column must read strSetor. The sector id is bound even
// when it is 0, as the statement always contains it.
void TFormRelatorioProcessosAtivosNoSetorSintetico::PrepararVara(int vara, const QString& nomeVara,
                                                                 int setor) {
    lblSetor->texto = QStringLiteral("Vara: ") + nomeVara;
    lblVara->texto = QStringLiteral("Setor");
    QRDBSetorVara->campo = QStringLiteral("strSetor");
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlVara);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("intVaraId") = vara;
    sqlPrincipal.ParamByName("intSetorId") = setor;
    sqlPrincipal.Open();
}

// The title is written after the base version has run, so this text prevails; the "s" after %1
// makes the plural of the term.
void TFormRelatorioProcessosAtivosNoSetorSintetico::QuickRepBeforePrint() {
    TFormRelatorioBasico::QuickRepBeforePrint();
    Titulo->texto = QStringLiteral("Relatório de %1s Ativos no Setor - Sintético")
                        .arg(Sessao().ObterConfProcesso().NomeProcesso());
}
