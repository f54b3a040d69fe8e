#pragma once

#include <QObject>

class QAction;
class QMenu;
class QToolButton;
class QWidget;

// What the linking menu and keys of the case registration open.
enum class ItemVinculoProcesso {
    Parte,
    Objeto,
    Arma,
    Valor,
    AditarParte,
    Assunto,
    Cda,
    Advogado,
    Artigo,
    Historico
};

// What its unlinking menu removes.
enum class ItemDesvinculoProcesso {
    Parte,
    Objeto,
    Arma,
    Valor,
    Assunto,
    Cda,
    Advogado,
    Artigo,
    Historico
};

// The "Vincular" and "Desvincular" menus of the case registration, hung on their tool buttons:
// to the case (party, object, weapon, value, added party, subject, debt certificate) and to the
// chosen parties (lawyer, article, history). The menus belong to `dono`; a chosen item is
// announced, and the form answers it.
class TMenusVinculoProcesso : public QObject {
    Q_OBJECT
  public:
    TMenusVinculoProcesso(QWidget* dono, QToolButton* vincular, QToolButton* desvincular);

    QMenu* MenuVincular;
    QAction* VincularCda;  // only for the debt-certificate class
    QMenu* MenuDesvincular;
    QAction* DesvincularParte;  // only with PermiteMenuParte
    QAction* DesvincularCda;    // only when the case has certificates

  signals:
    void Vincular(ItemVinculoProcesso item);
    void Desvincular(ItemDesvinculoProcesso item);

  private:
    void MontarVincular(QWidget* dono, QToolButton* vincular);
    void MontarDesvincular(QWidget* dono, QToolButton* desvincular);
};
