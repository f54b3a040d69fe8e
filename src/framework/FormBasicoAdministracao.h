#pragma once

#include "framework/FormBasico.h"

// The base of the reference-table forms: the form writes its own insert,
// update and delete statements from its controls when it is shown (see
// InstrucoesTabela.h), lists the table in a grid whose column titles choose
// the column Find searches, and asks before changing an existing record.
//
// A descendant gives SqlPrincipal a select of the table (normally with
// :intMunicipioComarcaId), one control per column named like it, a hidden
// key control as CampoChave, and CampoLocalizar.
class TFormBasicoAdministracao : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormBasicoAdministracao(QWidget* dono = nullptr);

    TwwDBGrid* wwDBGrid1;

    // Handlers.
    void FormShow() override;
    void SalvarClick() override;
    virtual void wwDBGrid1TitleButtonClick(const QString& campo);

    // The table the statements write to: the word after "from" in the main
    // query's text, in lower case.
    QString NomeTabelaPrincipal() const;
    void TiparParametros();

  protected:
    QString TabelaNumerada() const override { return NomeTabelaPrincipal(); }

  private:
    void MostrarColunaLocalizada();
};
