/*
 * Runs a generator report from the asked values to the preview. The values must be answered before
 * the statement is announced and built, since both read them from the filters. A guard object
 * marks the report as running for the whole call.
 */
#include "reports/ExecucaoGerador.h"

#include "framework/FormRelatorioBasico.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"
#include "platform/db/ErroBanco.h"
#include "reports/GeradorImpressao.h"
#include "reports/GeradorRelatorio.h"
#include "reports/GeradorSql.h"

bool ExecutarRelatorioGerador(TGViewer& relatorio, const std::function<bool()>& perguntar,
                              const std::function<void(TFormRelatorioBasico&)>& mostrar) {
    // Its destructor runs on every way out, including a cancelled question or an exception, so
    // neither the flag nor the asked values outlast the call.
    struct Executando {
        TGViewer& r;
        explicit Executando(TGViewer& r) : r(r) { r.executando = true; }
        ~Executando() {
            r.LimparPerguntados();
            r.executando = false;
        }
    } executando(relatorio);

    bool algumPerguntado = false;
    for (const auto& f : relatorio.filtros) algumPerguntado = algumPerguntado || f->perguntado;
    // Without a `perguntar` function the run goes on with the values the filters hold.
    if (algumPerguntado && perguntar && !perguntar()) return false;
    // The designer shows the statement the run is about to build.
    relatorio.gerador.AvisarAntesDeImprimir();

    return lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            auto form = std::make_unique<TFormRelatorioBasico>();
            form->Titulo->texto = relatorio.titulo.trimmed();
            form->rel.Margens(6.35);
            // The generator's footers total by themselves.
            form->QRLabel4->visivel = false;
            form->QRExpr1->visivel = false;
            // A refusal by the generator is turned into `ErroBanco`, so that the launch handles it
            // like a database failure and shows its message as the detail.
            try {
                AbrirInstrucao(Sessao().Conexao, form->sqlPrincipal, MontarInstrucao(relatorio));
            } catch (const ErroGerador& recusa) {
                // Refused before anything was sent: the user's own words.
                throw ErroBanco(recusa.Mensagem(), ErroBanco::Tipo::Parametro);
            }
            TGPrinter(relatorio).MontarCorpo(form->rel);
            return form;
        },
        mostrar,
        [](const QString& detalhe) {
            return detalhe.isEmpty()
                       ? lancamento::kFalhaRelatorio
                       : lancamento::kFalhaRelatorio + QStringLiteral("\n\n") + detalhe;
        });
}
