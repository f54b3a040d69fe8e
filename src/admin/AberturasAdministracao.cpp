/*
 * Fills the registry it is given with the openers of the administration screens, each under a text
 * key that carries a form class name. Registers go through AbrirCriado, printed lists and reports
 * through LancarRelatorio with a function that makes the report and one that shows it over the
 * main window, and the simple reference tables through a single loop over their declarations. The
 * lambdas written here make their form or report when they run, not at registration.
 */
#include "admin/AberturasAdministracao.h"

#include "admin/FormCadastrarAssuntoCNJ.h"
#include "admin/FormCadastrarClasseCNJ.h"
#include "admin/FormCadastrarCompetencia.h"
#include "admin/FormCadastrarTipoMovimentoCNJ.h"
#include "admin/FormCadastrarTiposCertidaoComarca.h"
#include "admin/FormCadastrarUsuario.h"
#include "admin/FormCartorioEscrivao.h"
#include "admin/FormCartorioOficialJustica.h"
#include "admin/FormEscrivao.h"
#include "admin/FormJuiz.h"
#include "admin/FormOficialJustica.h"
#include "admin/FormRelatorioCartorioOficialJustica.h"
#include "admin/FormRelatorioVaraJuiz.h"
#include "admin/FormVara.h"
#include "admin/FormVaraJuiz.h"
#include "admin/TabelasSimples.h"
#include "framework/AbridoresMenu.h"
#include "framework/LancamentoRelatorio.h"

namespace {

// The opener of a printed list reached straight from a report menu.
AbridorItem LancarLista(std::function<RelatorioLista()> lista) {
    // The function is copied into the opener, because the opener lives on after LancarLista has
    // returned and its parameter is gone.
    return [lista](ServicosJanelaPrincipal& janela, const ItemMenuPrincipal&) {
        QWidget* dono = janela.JanelaPrincipal();
        // Both lambdas borrow lista and dono by reference from this call, so they must not be kept
        // past its return.
        lancamento::LancarRelatorio(
            [&]() -> std::unique_ptr<TFormRelatorioBasico> {
                // lista() is called at this point, so each launch builds its list anew.
                return std::make_unique<TFormRelatorioLista>(lista());
            },
            [&](TFormRelatorioBasico& relatorio) { relatorio.Visualizar(dono); });
    };
}

}  // namespace

// The key is a string apart from the template argument, so the compiler does not check that the
// two agree: renaming a form class leaves its key as it was. In the closing loop a table goes
// under its alvo, or under its formulario when alvo is empty.
void RegistrarAberturasAdministracao(AbridoresMenu& a) {
    // Both "Usuários" items open the same register in the same way.
    a.Registrar(QStringLiteral("TFormCadastrarUsuario"), AbrirCriado<TFormCadastrarUsuario>());
    a.Registrar(QStringLiteral("TFormJuiz"), AbrirCriado<TFormJuiz>());
    a.Registrar(QStringLiteral("TFormVaraJuiz"), AbrirCriado<TFormVaraJuiz>());
    a.Registrar(QStringLiteral("TFormEscrivao"), AbrirCriado<TFormEscrivao>());
    a.Registrar(QStringLiteral("TFormOficialJustica"), AbrirCriado<TFormOficialJustica>());
    a.Registrar(QStringLiteral("TFormVara"), AbrirCriado<TFormVara>());
    a.Registrar(QStringLiteral("TFormVaraCartorio"), AbrirCriado<TFormVaraCartorio>());
    a.Registrar(QStringLiteral("TFormCartorioEscrivao"), AbrirCriado<TFormCartorioEscrivao>());
    a.Registrar(QStringLiteral("TFormCartorioOficialJustica"),
                AbrirCriado<TFormCartorioOficialJustica>());
    // This report has a class of its own instead of a RelatorioLista, so its opener is written out
    // and cannot go through LancarLista.
    a.Registrar(QStringLiteral("TFormRelatorioVaraJuiz"),
                [](ServicosJanelaPrincipal& janela, const ItemMenuPrincipal&) {
                    QWidget* dono = janela.JanelaPrincipal();
                    lancamento::LancarRelatorio(
                        [] { return std::make_unique<TFormRelatorioVaraJuiz>(); },
                        [&](TFormRelatorioBasico& relatorio) { relatorio.Visualizar(dono); });
                });
    a.Registrar(QStringLiteral("TFormCadastrarTiposCertidaoComarca"),
                AbrirCriado<TFormCadastrarTiposCertidaoComarca>());
    a.Registrar(QStringLiteral("TFormCadastrarCompetencia"),
                AbrirCriado<TFormCadastrarCompetencia>());
    a.Registrar(QStringLiteral("TFormCadastrarClasseCNJ"), AbrirCriado<TFormCadastrarClasseCNJ>());
    a.Registrar(QStringLiteral("TFormCadastrarAssuntoCNJ"),
                AbrirCriado<TFormCadastrarAssuntoCNJ>());
    a.Registrar(QStringLiteral("TFormCadastrarTipoMovimentoCNJ"),
                AbrirCriado<TFormCadastrarTipoMovimentoCNJ>());
    a.Registrar(QStringLiteral("TFormRelatorioCartorioOficialJustica"),
                [](ServicosJanelaPrincipal& janela, const ItemMenuPrincipal&) {
                    QWidget* dono = janela.JanelaPrincipal();
                    lancamento::LancarRelatorio(
                        [] { return std::make_unique<TFormRelatorioCartorioOficialJustica>(); },
                        [&](TFormRelatorioBasico& relatorio) { relatorio.Visualizar(dono); });
                });
    // The function itself is handed over, not its result, so the list is made on opening.
    a.Registrar(QStringLiteral("TFormRelatorioTipoMovimentacao"),
                LancarLista(RelatorioTiposMovimento));
    // The petition kinds print the list their own form prints.
    a.Registrar(QStringLiteral("TFormRelatorioTipoPeticao"), LancarLista([] {
                    // The lookup runs on opening and its result is dereferenced at once, so a
                    // declaration for this form name has to stay among the tables.
                    return RelatorioDaTabela(
                        *TabelaSimplesDoFormulario(QStringLiteral("TFormTipoPeticao")));
                }));
    // The simple reference tables: one form class, made from each declaration.
    for (const TabelaSimples& tabela : TabelasSimples())
        a.Registrar(
            tabela.alvo.isEmpty() ? tabela.formulario : tabela.alvo,
            [&tabela](ServicosJanelaPrincipal& janela, const ItemMenuPrincipal&) {
                // The opener holds a reference to the declaration, not a copy: the list behind
                // TabelasSimples() must stay in place for as long as the opener can run.
                TFormModelo::Criar<TFormTabelaSimples>(tabela, janela.JanelaPrincipal())->exec();
            });
}
