/*
 * Builds the drop-down menus of two tool buttons, one for linking things to a case or party and
 * one for unlinking them. The constructor does all the work; afterwards each chosen item comes out
 * as a Vincular or Desvincular signal carrying its enum value. What the choice does is left to
 * whoever is connected to those signals.
 */
#include "intake/MenusVinculoProcesso.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

TMenusVinculoProcesso::TMenusVinculoProcesso(QWidget* dono, QToolButton* vincular,
                                             QToolButton* desvincular)
    : QObject(dono) {
    MontarVincular(dono, vincular);
    MontarDesvincular(dono, desvincular);
}

void TMenusVinculoProcesso::MontarVincular(QWidget* dono, QToolButton* vincular) {
    MenuVincular = new QMenu(dono);
    MenuVincular->setObjectName(QStringLiteral("MenuVincular"));
    // Creates one item in the given submenu and wires it to Vincular; the action is returned for
    // the caller that needs to keep it.
    const auto acao = [this](QMenu* menu, const QString& nome, const QString& texto,
                             const QString& tecla, ItemVinculoProcesso item) {
        // Qt shows the text after a tab in the menu's shortcut column, so "Parte" with "F2" reads
        // as a caption and its key. No shortcut is registered by this: pressing F2 does not
        // trigger the action, and a key changed here changes only the label.
        QAction* a = menu->addAction(tecla.isEmpty() ? texto : texto + u'\t' + tecla);
        // Captions repeat between the menus ("Parte" is in both), so the object name is what tells
        // the actions apart in a lookup.
        a->setObjectName(nome);
        // The item is captured by value because the connection outlives this call. Passing this as
        // context drops the connection when this object goes, even if the menu, a child of dono,
        // is still there.
        connect(a, &QAction::triggered, this, [this, item] { emit Vincular(item); });
        return a;
    };
    QMenu* processo = MenuVincular->addMenu(QStringLiteral("Ao Processo"));
    acao(processo, QStringLiteral("VincularParte"), QStringLiteral("Parte"), QStringLiteral("F2"),
         ItemVinculoProcesso::Parte);
    acao(processo, QStringLiteral("VincularObjeto"), QStringLiteral("Objeto"), QStringLiteral("F3"),
         ItemVinculoProcesso::Objeto);
    acao(processo, QStringLiteral("VincularArma"), QStringLiteral("Arma"), QStringLiteral("F4"),
         ItemVinculoProcesso::Arma);
    acao(processo, QStringLiteral("VincularValor"), QStringLiteral("Valor"), QStringLiteral("F5"),
         ItemVinculoProcesso::Valor);
    acao(processo, QStringLiteral("AditarParte"), QStringLiteral("Aditar Parte"),
         QStringLiteral("F6"), ItemVinculoProcesso::AditarParte);
    acao(processo, QStringLiteral("VincularAssunto"), QStringLiteral("Assunto"),
         QStringLiteral("F7"), ItemVinculoProcesso::Assunto);
    // Kept in a member so the action can be reached after construction. Its key is empty, so the
    // caption gets no tab.
    VincularCda = acao(processo, QStringLiteral("VincularCda"), QStringLiteral("Cda"), QString(),
                       ItemVinculoProcesso::Cda);
    QMenu* parte = MenuVincular->addMenu(QStringLiteral("À Parte"));
    acao(parte, QStringLiteral("VincularAdvogado"), QStringLiteral("Advogado"),
         QStringLiteral("F8"), ItemVinculoProcesso::Advogado);
    acao(parte, QStringLiteral("VincularArtigo"), QStringLiteral("Artigo"), QStringLiteral("F9"),
         ItemVinculoProcesso::Artigo);
    acao(parte, QStringLiteral("VincularHistorico"), QStringLiteral("Histórico"),
         QStringLiteral("F10"), ItemVinculoProcesso::Historico);
    // setMenu does not take ownership; the menu stays a child of dono.
    vincular->setMenu(MenuVincular);
    // With InstantPopup a press opens the menu at once and the button's own action is not
    // triggered, so the items are the only way to choose.
    vincular->setPopupMode(QToolButton::InstantPopup);
}

void TMenusVinculoProcesso::MontarDesvincular(QWidget* dono, QToolButton* desvincular) {
    MenuDesvincular = new QMenu(dono);
    MenuDesvincular->setObjectName(QStringLiteral("MenuDesvincular"));
    // Differs from the linking helper in having no key label and in emitting Desvincular with its
    // own enum; the two enums are not interchangeable.
    const auto acao = [this](QMenu* menu, const QString& nome, const QString& texto,
                             ItemDesvinculoProcesso item) {
        QAction* a = menu->addAction(texto);
        a->setObjectName(nome);
        connect(a, &QAction::triggered, this, [this, item] { emit Desvincular(item); });
        return a;
    };
    QMenu* processo = MenuDesvincular->addMenu(QStringLiteral("Do Processo"));
    // This action and DesvincularCda are kept in members; the other unlinking actions can be found
    // only through the menu or by object name.
    DesvincularParte = acao(processo, QStringLiteral("DesvincularParte"), QStringLiteral("Parte"),
                            ItemDesvinculoProcesso::Parte);
    acao(processo, QStringLiteral("DesvincularObjeto"), QStringLiteral("Objeto"),
         ItemDesvinculoProcesso::Objeto);
    acao(processo, QStringLiteral("DesvincularArma"), QStringLiteral("Arma"),
         ItemDesvinculoProcesso::Arma);
    acao(processo, QStringLiteral("DesvincularValor"), QStringLiteral("Valor"),
         ItemDesvinculoProcesso::Valor);
    acao(processo, QStringLiteral("DesvincularAssunto"), QStringLiteral("Assunto"),
         ItemDesvinculoProcesso::Assunto);
    DesvincularCda = acao(processo, QStringLiteral("DesvincularCda"), QStringLiteral("CDA"),
                          ItemDesvinculoProcesso::Cda);
    // The party items match those of the linking menu, whereas "Aditar Parte" in the case submenu
    // has no unlinking counterpart.
    QMenu* parte = MenuDesvincular->addMenu(QStringLiteral("Da Parte"));
    acao(parte, QStringLiteral("DesvincularAdvogado"), QStringLiteral("Advogado"),
         ItemDesvinculoProcesso::Advogado);
    acao(parte, QStringLiteral("DesvincularArtigo"), QStringLiteral("Artigo"),
         ItemDesvinculoProcesso::Artigo);
    acao(parte, QStringLiteral("DesvincularHistorico"), QStringLiteral("Histórico"),
         ItemDesvinculoProcesso::Historico);
    desvincular->setMenu(MenuDesvincular);
    desvincular->setPopupMode(QToolButton::InstantPopup);
}
