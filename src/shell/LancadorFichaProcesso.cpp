/*
 * Prints case records by two routes. ImprimirFichaProcesso previews the sheet of one case and is
 * installed as the case summary's hook. LancarFichaCompleta shows a condition dialog in a loop,
 * turns each condition into case ids with ProcessosDaCondicao and gives them to the query report.
 * Both routes go through lancamento::LancarRelatorio, which takes one function to build the report
 * and one to show it.
 */
#include "shell/LancadorFichaProcesso.h"

#include <memory>

#include "framework/FormModelo.h"
#include "framework/FormParametroConsulta.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"
#include "records/FormResumoProcesso.h"
#include "reports/FormRelatorioCadastroProcesso.h"
#include "reports/FormRelatorioConsulta.h"

namespace {

// The builder's condition follows as a whole clause of its own; it holds
// only catalogue columns, fixed operators and the placeholders :vc1, ...
const QString kSqlProcessosCondicao = QStringLiteral(
    "select distinct intProcessoId as intProcessoId\n"
    "  from viewProcessoParteAdvogado\n"
    " where intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and bolSegredoJustica = 'N'\n"
    "   and (");
// Closes the parenthesis that kSqlProcessosCondicao leaves open. The pair keeps an "or" in the
// condition inside the district and secrecy filters: without it, "a or b" would also select cases
// of other districts through b.
const QString kSqlProcessosCondicaoFim = QStringLiteral(")\n order by intProcessoId");

const QString kGrupoFichaCompleta = QStringLiteral("ProcessoParteAdvogado");
const QString kNenhumRegistro = QStringLiteral("Nenhum registro encontrado");

}  // namespace

void ImprimirFichaProcesso(QWidget* dono, int processoId, int ultimasMovimentacoes) {
    lancamento::LancarRelatorio(
        [&] {
            auto ficha = std::make_unique<TFormRelatorioCadastroProcesso>();
            ficha->ProcessoId = processoId;
            ficha->LimiteMovimentos = ultimasMovimentacoes;
            return ficha;
        },
        [dono](TFormRelatorioBasico& ficha) { ficha.Visualizar(dono); });
}

void InstalarImpressaoFichaProcesso() {
    TFormResumoProcesso::ImprimirFichaProcesso = ImprimirFichaProcesso;
}

QList<int> ProcessosDaCondicao(const QString& condicao, const ValoresCondicao& valores) {
    Query consulta(Sessao().Conexao, kSqlProcessosCondicao + condicao + kSqlProcessosCondicaoFim);
    consulta.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    VincularValoresCondicao(consulta, valores);
    consulta.Open();
    QList<int> processos;
    for (consulta.First(); !consulta.Eof(); consulta.Next())
        processos.append(consulta.FieldByName("intProcessoId").AsInteger());
    return processos;
}

void LancarFichaCompleta(QWidget* dono, const std::function<void(TFormRelatorioBasico&)>& mostrar) {
    auto dialogo = TFormModelo::Criar<TFormParametroConsulta>(dono);
    dialogo->Grupo = kGrupoFichaCompleta;
    for (;;) {
        // Leaving the dialog by its window's close box ends the loop too.
        if (dialogo->exec() != QDialog::Accepted || dialogo->Fechado) break;
        if (!dialogo->Condicao.isEmpty()) {
            QList<int> processos;
            const bool lidos = lancamento::LancarRelatorio(
                [&]() -> std::unique_ptr<TFormRelatorioBasico> {
                    // No case found gives a null report. The list lives outside the lambda so that
                    // it can still be examined after the launch.
                    processos = ProcessosDaCondicao(dialogo->Condicao, dialogo->ValoresCondicao);
                    if (processos.isEmpty()) return nullptr;
                    auto consulta = std::make_unique<TFormRelatorioConsulta>();
                    consulta->FiltrarProcessos(processos);
                    return consulta;
                },
                [&](TFormRelatorioBasico& consulta) {
                    if (mostrar)
                        mostrar(consulta);
                    else
                        consulta.Visualizar(dono);
                });
            // The list is also empty when the query never finished, so the launch's own result is
            // asked before saying that nothing was found.
            if (lidos && processos.isEmpty()) MensagemInformacao(kNenhumRegistro);
        }
        // The same dialog object is shown again, so the condition and its bound values are cleared
        // together; a leftover condition could otherwise print the previous report once more.
        dialogo->Condicao.clear();
        dialogo->ValoresCondicao.clear();
    }
}
