#pragma once

#include <QGroupBox>
#include <QWidget>

#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"

class QToolButton;

// The page of a natural person's aliases and physical traits. It works on the
// person it was last given.
class TPaginaComplementoParte : public QWidget {
    Q_OBJECT
  public:
    explicit TPaginaComplementoParte(QWidget* pai = nullptr);

    // The natural-person row whose aliases and traits are shown; 0: none.
    void DefinirPessoa(int parteFisicaId);
    // Reads the aliases, the traits and the groups still free again.
    void Ler();
    // Whether the page was read for a person.
    bool Lida() const;
    void InserirAlcunhaClick();
    void ApagarAlcunhaClick();
    void GrupoCaracteristicaMudou();
    void InserirCaracteristicaClick();
    void ApagarCaracteristicaClick();

    QGroupBox* gbAlcunhas;
    TwwDBEdit* strParteFisicaAlcunha;
    QToolButton* btnInserirAlcunha;
    QToolButton* btnApagarAlcunha;
    TwwDBGrid* grdAlcunhas;

    QGroupBox* gbCaracteristicas;
    TwwDBLookupCombo* intGrupoCaracteristicaFisicaId;
    TwwDBLookupCombo* intTipoCaracteristicaFisicaId;
    TwwDBEdit* strParteFisicaCaracteristica;
    QToolButton* btnInserirCaracteristica;
    QToolButton* btnApagarCaracteristica;
    TwwDBGrid* grdCaracteristicas;

    TADOQuery* SqlAlcunhas;
    TDataSource* dsAlcunhas;
    TADOQuery* SqlCaracteristicas;
    TDataSource* dsCaracteristicas;
    TADOQuery* SqlGruposLivres;
    TADOQuery* SqlTiposCaracteristica;

  private:
    int pessoa_ = 0;
};
