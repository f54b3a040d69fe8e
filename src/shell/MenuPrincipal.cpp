/*
 * Builds the main window's menu bar from a table of items and ties each leaf item to the code that
 * opens its screen or report. The subsystems and the window first put their openers, keyed by
 * name, into one AbridoresMenu. The MenuPrincipal constructor then walks the table once, creates a
 * submenu or an action for each row and asks that registry for the leaf's opener. It keeps the
 * actions by name and in table order, and the lookups and the visibility reset work from those
 * records. The rows and the window are held by reference, so both must outlive the menu's actions.
 */
#include "shell/MenuPrincipal.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <stdexcept>

#include "admin/AberturasAdministracao.h"
#include "costs/AberturasCustas.h"
#include "distribution/AberturasDistribuicao.h"
#include "distribution/AberturasRelatoriosDistribuicao.h"
#include "framework/dmXML.h"
#include "intake/AberturasEntrada.h"
#include "movements/AberturasMovimentacao.h"
#include "penal/AberturasPenal.h"
#include "records/AberturasRegistros.h"
#include "reports/AberturasEstatisticas.h"
#include "reports/AberturasRelatorios.h"
#include "shell/EscolhasPenal.h"
#include "shell/FormPrincipal.h"
#include "shell/LancadorFichaProcesso.h"
#include "shell/LancadoresRelatorios.h"
#include "shell/Sobre.h"
#include "warrants/AberturasMandadosPrisao.h"
#include "writs/AberturasComissarios.h"
#include "writs/AberturasEntrega.h"
#include "writs/AberturasMandados.h"
#include "writs/AberturasRelatoriosMandados.h"
#include "writs/AberturasSorteio.h"
#include "writs/AberturasZonas.h"

// ---------------------------------------------------------------- openers

namespace {

// The window's own handlers, and the launchers of the reports that it prints.
void RegistrarAberturasJanela(AbridoresMenu& a) {
    // Quitting only asks the event loop to end, so this handler returns normally before the
    // program leaves its loop.
    a.Registrar(QStringLiteral("Sair1Click"),
                [](TFormPrincipal&, const ItemMenuPrincipal&) { QCoreApplication::quit(); });
    // The cache object is fetched at the click and not captured here, because a logoff or profile
    // change that moves to another district deletes it and creates a new one.
    a.Registrar(QStringLiteral("Excluirarquivosdecache1Click"),
                [](TFormPrincipal&, const ItemMenuPrincipal&) { dmXML()->ExcluirArquivosCache(); });
    a.Registrar(QStringLiteral("TFormAlterarSenha"),
                [](TFormPrincipal& p, const ItemMenuPrincipal&) { p.TrocarSenha1Click(); });
    a.Registrar(QStringLiteral("MudarPerfil1Click"),
                [](TFormPrincipal& p, const ItemMenuPrincipal&) { p.MudarPerfil1Click(); });
    // This may end the program: when the new logon is cancelled or the new session cannot be set
    // up, the window closes the program instead of going back to the old session.
    a.Registrar(QStringLiteral("EfetuarLogoff1Click"),
                [](TFormPrincipal& p, const ItemMenuPrincipal&) { p.EfetuarLogoff1Click(); });
    a.Registrar(QStringLiteral("Sobre1Click"),
                [](TFormPrincipal& p, const ItemMenuPrincipal&) { MostrarSobre(p); });
    a.Registrar(QStringLiteral("Configurao1Click"),
                [](TFormPrincipal& p, const ItemMenuPrincipal&) { p.Configurao1Click(); });
    a.Registrar(QStringLiteral("EmitirCapaProcesso1Click"),
                [](TFormPrincipal& p, const ItemMenuPrincipal&) { p.EmitirCapaProcesso1Click(); });
    a.Registrar(QStringLiteral("EmissaoCapaProcesso1Click"),
                [](TFormPrincipal& p, const ItemMenuPrincipal&) { p.EmissaoCapaProcesso1Click(); });
    // The flag is the only difference between this entry and the next: true prints the case
    // status, false is the central of writs' form without it.
    a.Registrar(
        QStringLiteral("RelatriodeAudinciasMarcadas1Click"),
        [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarAudienciasMarcadas(p, true); });
    a.Registrar(
        QStringLiteral("RelatriodeAudinciasMarcadas3Click"),
        [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarAudienciasMarcadas(p, false); });
    a.Registrar(QStringLiteral("RelatrioEstatsticodeDivrciosparaIBGE1Click"),
                [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarDivorcioIBGE(p); });
    a.Registrar(
        QStringLiteral("RelatriodeImprobidadeAdministrativa1Click"),
        [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarImprobidadeAdministrativa(p); });
    a.Registrar(QStringLiteral("RelatoriodeCrimesContraaVida1Click"),
                [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarCrimesContraVida(p); });
    a.Registrar(
        QStringLiteral("RelatrioEstatsticodeMovimentosporSecretaria1Click"),
        [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarMovimentosPorSecretaria(p); });
    // The prisoner and seized-items reports.
    a.Registrar(QStringLiteral("RelatriodeProcessoscomRuProcesso1Click"),
                [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarProcessosReuPreso(p); });
    a.Registrar(QStringLiteral("RelatriodeArmasobjetoseValores1Click"),
                [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarArmasObjetosValores(p); });
    // The movements report: the registry office's court fixed, or free.
    a.Registrar(QStringLiteral("RelatriodeMovimentaes1Click"),
                [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarMovimentacoes(p, true); });
    // The flag picks the destination: false for the police station, true in the next entry for the
    // court of justice.
    a.Registrar(QStringLiteral("RelatriodeRemessadeProcessosparaDelegacia1Click"),
                [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarRemessas(p, false); });
    a.Registrar(QStringLiteral("RelatriodeRemessadeProcessosparaTribunaldeJustia1Click"),
                [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarRemessas(p, true); });
    // Active cases of the sector (support sectors and distribution) and of the court.
    for (const char* nome :
         {"Analtico1Click", "Analtico2Click", "Analtico3Click", "Analtico4Click", "Analtico5Click"})
        a.Registrar(QString::fromLatin1(nome), [](TFormPrincipal& p, const ItemMenuPrincipal&) {
            // The five names share this one launcher. Each menu item needs a name of its own, so
            // the same report is registered once per name.
            LancarAtivosNoSetor(p, true);
        });
    // The counted form of the same sector report, reached by two item names. The names must stay
    // plain ASCII, as they are read as Latin-1.
    for (const char* nome : {"Sinttico1Click", "ImprimirProcessosAtivosSetorSintetico"})
        a.Registrar(QString::fromLatin1(nome), [](TFormPrincipal& p, const ItemMenuPrincipal&) {
            LancarAtivosNoSetor(p, false);
        });
    a.Registrar(QStringLiteral("Analtico6Click"),
                [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarAtivosDaVara(p, true); });
    a.Registrar(QStringLiteral("Sinttico6Click"),
                [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarAtivosDaVara(p, false); });
    a.Registrar(QStringLiteral("RelatoriodeRecebimentodeProcessosConclusosouparaConcluso1Click"),
                [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarRecebimentoConclusos(p); });
    a.Registrar(QStringLiteral("ProtocoloCargaemVista1Click"),
                [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarReciboProcesso(p); });
    a.Registrar(QStringLiteral("TFormSelecionarDataMovimento"),
                [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarUltimaMovimentacao(p); });
    a.Registrar(QStringLiteral("RelatriodeMovimentaes4Click"),
                [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarMovimentacoes(p, false); });
    a.Registrar(QStringLiteral("TFormFiltroRelatorioPrisaoDecretada"),
                [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarReusPresos(p); });
    a.Registrar(QStringLiteral("RelatriodeRuPresoProvisrio1Click"),
                [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarReuPresoProvisorio(p); });
    a.Registrar(QStringLiteral("Reemissodeprotocolo1Click"),
                [](TFormPrincipal& p, const ItemMenuPrincipal&) { p.Reemissodeprotocolo1Click(); });
    // The complete record of the cases a condition chooses, on every role's menu.
    a.Registrar(QStringLiteral("RelatriodeFichaCompletadoProcesso1Click"),
                [](TFormPrincipal& p, const ItemMenuPrincipal&) { LancarFichaCompleta(&p); });
}

}  // namespace

// The registry is filled once, on the first call, and the same constant object is returned from
// then on. Openers can therefore not be added through this reference; a new one belongs in one of
// the registration functions called below.
const AbridoresMenu& AbridoresDoPrograma() {
    static const AbridoresMenu abridores = [] {
        AbridoresMenu a;
        InstalarAbridoresDoPrograma(a);
        return a;
    }();
    return abridores;
}

// Adds to the registry it is given and does not clear it, so a caller can fill a registry of its
// own instead of using the shared one.
void InstalarAbridoresDoPrograma(AbridoresMenu& abridores) {
    // Each subsystem registers its own screens; the window keeps its own
    // handlers and the launchers of the reports that it prints.
    RegistrarAberturasRegistros(abridores);
    RegistrarAberturasCustas(abridores);
    RegistrarAberturasEntrada(abridores);
    RegistrarAberturasMovimentacao(abridores);
    RegistrarAberturasDistribuicao(abridores);
    RegistrarAberturasRelatoriosDistribuicao(abridores);
    RegistrarAberturasRelatorios(abridores);
    RegistrarAberturasEstatisticas(abridores);
    RegistrarAberturasMandados(abridores);
    RegistrarAberturasZonas(abridores);
    RegistrarAberturasRelatoriosMandados(abridores);
    RegistrarAberturasMandadosPrisao(abridores);
    RegistrarAberturasSorteio(abridores);
    RegistrarAberturasEntrega(abridores);
    RegistrarAberturasComissarios(abridores);
    RegistrarAberturasPenal(abridores);
    RegistrarAberturasLacoPenal(abridores);
    RegistrarAberturasAdministracao(abridores);
    RegistrarAberturasJanela(abridores);
}

// ---------------------------------------------------------------- the bar

MenuPrincipal::MenuPrincipal(QMenuBar& barra, TFormPrincipal& principal,
                             const AbridoresMenu& abridores,
                             std::span<const ItemMenuPrincipal> itens) {
    // A single pass in table order, which is also the order on screen. A submenu's row must come
    // before the rows that name it as parent.
    for (const ItemMenuPrincipal& item : itens) {
        const QString nome = QString::fromUtf8(item.nome);
        // The name is the key for every later lookup, so a second row with the same name stops the
        // construction before anything is created for it.
        if (porNome_.contains(nome))
            throw std::logic_error("Item de menu repetido: " + std::string(item.nome));
        QMenu* menuPai = nullptr;
        // A null parent places the item directly on the bar. Otherwise the parent must already be
        // in submenus_: with row "A" as a submenu and then row "B" under "A", B finds its menu;
        // with the two swapped, the lookup gives null and the constructor throws. Naming a leaf as
        // parent throws too, since only submenus are entered there.
        if (item.pai) {
            menuPai = submenus_.value(QString::fromUtf8(item.pai));
            if (!menuPai)
                throw std::logic_error("Item de menu antes do seu menu: " + std::string(item.nome));
        }
        // The separator has to be added before the item's own action to stand above it. It is not
        // recorded in itens_, so the visibility reset does not touch it.
        if (item.separadorAntes) {
            if (menuPai)
                menuPai->addSeparator();
            else
                barra.addSeparator();
        }

        const QString texto = QString::fromUtf8(item.texto);
        QAction* acao = nullptr;
        if (item.despacho == Despacho::Submenu) {
            // The Qt parent given here owns the submenu, because addMenu does not take ownership.
            // The cast gives both branches of the choice a common pointer type.
            auto* submenu = new QMenu(texto, menuPai ? static_cast<QWidget*>(menuPai) : &barra);
            submenu->setObjectName(nome);
            // A submenu is shown or hidden through its menu action, so that action is what gets
            // recorded. Item() and RestaurarVisibilidade() can then treat submenus and leaves
            // alike.
            acao = submenu->menuAction();
            if (menuPai)
                menuPai->addMenu(submenu);
            else
                barra.addMenu(submenu);
            submenus_.insert(nome, submenu);
        } else {
            acao = menuPai ? menuPai->addAction(texto) : barra.addAction(texto);
            if (item.atalho) acao->setShortcut(QKeySequence(QString::fromUtf8(item.atalho)));
            const AbridorItem* abridor = abridores.Procurar(item);
            // An item without an opener stays in the menu but greyed out, so a row may exist
            // before its screen is registered.
            acao->setEnabled(abridor != nullptr);
            if (abridor) {
                // The opener is copied into the connection, so the registry need not outlive the
                // menu. The window and the row are captured by reference, and the row is an
                // element of the caller's table, which must therefore not be a temporary. With the
                // action as context, the connection ends when the action is destroyed.
                QObject::connect(acao, &QAction::triggered, acao,
                                 [&principal, &item, abrir = *abridor] { abrir(principal, item); });
            }
        }
        acao->setObjectName(nome);
        acao->setVisible(item.visivel);
        porNome_.insert(nome, acao);
        // Keeps the address of the row and not a copy, because the reset reads the initial
        // visibility from the table again.
        itens_.append({&item, acao});
    }
}

// An unknown name throws, so a misspelt one shows at once and callers need not test for null.
// Submenus are found here too, as their menu actions.
QAction* MenuPrincipal::Item(QAnyStringView nome) const {
    QAction* acao = porNome_.value(nome.toString());
    if (!acao)
        throw std::out_of_range("Item de menu inexistente: " + nome.toString().toStdString());
    return acao;
}

// Unlike Item(), this returns null for an unknown name, and also for a leaf item, since leaves are
// never entered in submenus_.
QMenu* MenuPrincipal::Submenu(QAnyStringView nome) const {
    return submenus_.value(nome.toString());
}

// Gives the direct children only, in menu order: a nested submenu appears as its own action and
// its contents are not followed. Hidden items are included. A leaf or an unknown name gives an
// empty list.
QList<QAction*> MenuPrincipal::Filhos(QAnyStringView nome) const {
    QList<QAction*> filhos;
    if (QMenu* menu = Submenu(nome)) {
        for (QAction* acao : menu->actions())
            if (!acao->isSeparator()) filhos.append(acao);
    }
    return filhos;
}

// Undoes visibility changes made since construction by setting every recorded item back to its
// table value. Whether an item is enabled is left as it is.
void MenuPrincipal::RestaurarVisibilidade() {
    for (const auto& [item, acao] : itens_) acao->setVisible(item->visivel);
}
