#pragma once

#include <QSet>

#include "admin/ArvoresCnj.h"

class QListWidget;
class QListWidgetItem;

// "Cadastrar Competência": which courts of the session district receive a
// competence's cases, and which national classes the competence admits.
// Competences are neither created, changed nor deleted here: a save writes
// only the links.
class TFormCadastrarCompetencia : public TFormArvoreCnj {
    Q_OBJECT
  public:
    explicit TFormCadastrarCompetencia(QWidget* dono = nullptr);

    TwwDBEdit* intCompetenciaId;  // hidden
    TwwDBEdit* StrCompetencia;
    TwwDBEdit* StrObservacao;
    QListWidget* Varas;
    QTreeWidget* ClasseCnj;

    void FormCreate() override;
    void FormShow() override;
    void SqlPrincipalAfterScroll() override;
    void intCompetenciaIdChange();
    void ClasseCnjClick(QTreeWidgetItem* no);
    void SalvarClick() override;

    void CarregarVaras();
    void MarcarVaras();
    void MarcarClasses();
    // The court id of a court item: the text between its first and last "|".
    static int VaraDoItem(const QListWidgetItem& item);

  private:
    int Competencia() const;
    QSet<int> VarasVinculadas();
    QSet<int> ClassesVinculadas();
    bool arvoreMontada_ = false;
};
