/*
 * Registers the screens of zones, assignments and leaves, each through AbrirCriado, and the
 * assignments report, which has its own launcher. That launcher alternates between a period dialog
 * and a preview: the first lambda says whether to go on, the second builds and shows the report
 * for the dates chosen.
 */
#include "writs/AberturasZonas.h"

#include <memory>

#include "framework/AbridoresMenu.h"
#include "framework/ControlesDados.h"
#include "framework/FormSelecionarData.h"
#include "framework/LancamentoRelatorio.h"
#include "writs/FormAfastamentoOficialJustica.h"
#include "writs/FormRelatorioDistritoOficialJusticaCM.h"
#include "writs/FormTipoAfastamento.h"
#include "writs/FormZonaGeografica.h"
#include "writs/FormZonaGeograficaOficialJustica.h"

namespace {

// The report of assignments asks for its period first, and again after
// each preview until the dialog is cancelled; the district is the session's.
void LancarDistritoOficialJustica(ServicosJanelaPrincipal& janela, const ItemMenuPrincipal&) {
    QWidget* dono = janela.JanelaPrincipal();
    // Created once, outside the loop, so the same dialog and its dates serve each round.
    auto dialogo = TFormSelecionarData::Criar<TFormSelecionarData>(dono);
    lancamento::RepetirAteCancelar(
        [&] {
            // Reset before each showing: a dialog closed without clearing the flag then counts as
            // cancelled, instead of keeping the false of an earlier round and previewing again.
            dialogo->Cancelado = true;
            dialogo->exec();
            return !dialogo->Cancelado;
        },
        [&] {
            // Read inside the loop, so each preview uses the period just accepted.
            const QDate inicio = dialogo->DataInicial->Date().date();
            const QDate fim = dialogo->DataFinal->Date().date();
            return lancamento::LancarRelatorio(
                [&]() -> std::unique_ptr<TFormRelatorioBasico> {
                    auto relatorio = std::make_unique<TFormRelatorioDistritoOficialJusticaCM>();
                    relatorio->Preparar(inicio, fim);
                    return relatorio;
                },
                [&](TFormRelatorioBasico& relatorio) { relatorio.Visualizar(dono); });
        });
}

}  // namespace

void RegistrarAberturasZonas(AbridoresMenu& a) {
    a.Registrar(QStringLiteral("TFormZonaGeografica"), AbrirCriado<TFormZonaGeografica>());
    a.Registrar(QStringLiteral("TFormZonaGeograficaOficialJustica"),
                AbrirCriado<TFormZonaGeograficaOficialJustica>());
    a.Registrar(QStringLiteral("TFormTipoAfastamento"), AbrirCriado<TFormTipoAfastamento>());
    a.Registrar(QStringLiteral("TFormAfastamentoOficialJustica"),
                AbrirCriado<TFormAfastamentoOficialJustica>());
    a.Registrar(QStringLiteral("TFormRelatorioDistritoOficialJusticaCM"),
                LancarDistritoOficialJustica);
}
