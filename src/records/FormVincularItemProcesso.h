#pragma once

#include <QString>

#include "framework/FormBasicoProcesso.h"

class QGridLayout;
class QTabWidget;

// The base of the screens that keep the items of one case, one screen per kind (weapons,
// objects, values, debt certificates): a list page with the case's items of the kind and the
// page "Vincular" whose inputs, named like the columns, serve for a new item and for editing
// the current one. The caller puts the case id into intProcessoId and shows the screen
// modally. A new item takes its key from the database.
//
// A descendant builds its inputs with Entrada, gives the four statements their SQL, declares
// its required fields (in the order they are checked) and names its first input.
class TFormVincularItemProcesso : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    QTabWidget* PageControl1;
    QWidget* TabLista;  // the list page, first
    TwwDBGrid* wwDBGrid1;
    QWidget* TabVincular;
    TwwDBEdit* ChaveItem;  // hidden; named like the table's key column

    void FormCreate() override;
    void InserirClick() override;
    void SalvarClick() override;
    // Loads the current item; the case stays the one the form was opened on,
    // also on a case with no items yet (whose empty row would clear it).
    void SqlPrincipalAfterScroll() override;

  protected:
    TFormVincularItemProcesso(QWidget* dono, const QString& titulo, const QString& nomeChave,
                              const QString& nomeLista, const QString& tituloLista);

    // Adds an input to the "Vincular" page under its caption; returns the input.
    template <class Controle>
    Controle* Entrada(const QString& legenda, Controle* controle) {
        AdicionarEntrada(legenda, controle);
        return controle;
    }
    void AdicionarEntrada(const QString& legenda, QWidget* controle);
    // Lets the last input take the height the page has left.
    void FecharEntradas();

    // The input that takes the focus after New.
    virtual QWidget* PrimeiraEntrada() const = 0;

  private:
    QGridLayout* gradeVincular_;
    int linhas_ = 0;
};
