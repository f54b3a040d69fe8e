#pragma once

#include "admin/ArvoresCnj.h"

class TMemo;

// "Cadastrar Classe CNJ" / "Assunto CNJ": the national subject tree with the
// details of the subject chosen; nothing is written.
class TFormCadastrarAssuntoCNJ : public TFormArvoreCnj {
    Q_OBJECT
  public:
    explicit TFormCadastrarAssuntoCNJ(QWidget* dono = nullptr);

    TwwDBEdit* IntAssuntoCNJId;  // hidden
    TwwDBEdit* StrDispositivoLegal;
    TwwDBEdit* StrArtigo;
    TMemo* StrGlossario;
    QTreeWidget* AssuntoCnj;

    void FormCreate() override;
    void AssuntoCnjChange() { ArvoreChange(); }
};
