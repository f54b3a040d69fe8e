#pragma once

#include <functional>

#include "admin/ArvoresCnj.h"

class QListWidget;
class QListWidgetItem;
class TFormRelatorioBasico;
class TMemo;

// "Cadastrar Classe CNJ": the national class tree with the details of the
// class chosen, and which participation types a class without sub-classes
// admits, the one thing written here.
class TFormCadastrarClasseCNJ : public TFormArvoreCnj {
    Q_OBJECT
  public:
    explicit TFormCadastrarClasseCNJ(QWidget* dono = nullptr);

    TwwDBEdit* IntClasseCNJId;  // hidden
    TwwDBEdit* StrDispositivoLegal;
    TwwDBEdit* StrArtigo;
    TwwDBEdit* StrSigla;
    TMemo* StrGlossario;
    QListWidget* TipoParticipacoes;
    QTreeWidget* ClasseCnj;

    // How the printed list is shown; the print preview unless a test looks
    // at the pages instead.
    std::function<void(TFormRelatorioBasico&)> MostrarRelatorio;

    void FormCreate() override;
    void ArvoreChange() override;
    void ClasseCnjChange() { ArvoreChange(); }
    void SalvarClick() override;
    void ImprimirClick();

    void CarregarTiposParticipacao();
    void MarcarTiposParticipacao();
    // The participation type of an item: the text between its first and
    // last "|".
    static int TipoDoItem(const QListWidgetItem& item);

  private:
    // The leaf class chosen; 0 when none (or one with sub-classes).
    int ClasseFolha() const;
};
