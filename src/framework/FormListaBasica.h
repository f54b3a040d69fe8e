#pragma once

#include <QDialog>
#include <QSize>
#include <QString>
#include <QStringList>

#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"

class QLabel;
class QPushButton;
class QVBoxLayout;
class TEventosControles;

// The base of the dialogs that list rows to pick one: the caller gives the list's query and
// shows the dialog modally; the dialog opens the query when shown, lists it in a grid, may
// narrow it by a search box, and on "Selecionar" (or a double click) takes the current row and
// closes with Selecionado set. An empty list gives nothing back.
class TFormListaBasica : public QDialog {
    Q_OBJECT
  public:
    // What a list is made of: the dialog's name, caption and size, the names of its query,
    // data source and grid, and the grid's columns ("column\twidth\ttitle").
    struct Definicao {
        QString nome;
        QString titulo;
        QSize tamanho;
        QString consulta;
        QString fonte;
        QString grade;
        QStringList colunas;
    };

    TFormListaBasica(QWidget* dono, const Definicao& definicao);
    ~TFormListaBasica() override;

    QPushButton* btnSelecionar;  // "Selecionar"

    // False until the user picks a row.
    bool Selecionado = false;

    // Handlers.
    virtual void FormShow();
    virtual void SelecionarClick();
    // Narrows the list by the search box; lists without one have nothing to narrow.
    virtual void LocalizarClick() {}

  protected:
    void showEvent(QShowEvent* evento) override;

    // Adds the search line above the grid: the caption, the box (Enter in it searches) and
    // the "Localizar" button.
    void CriarBusca(const QString& rotulo);
    // The chosen row, read into the dialog's fields when the user picks it.
    virtual void LerEscolha() {}
    // The control that has the focus when the list is shown.
    virtual QWidget* FocoAoMostrar() const;

    TADOQuery* ConsultaLista() const { return consulta_; }
    TDataSource* FonteLista() const { return fonte_; }
    TwwDBGrid* GradeLista() const { return grade_; }
    QLabel* RotuloBusca() const { return rotuloBusca_; }
    TEdit* EditBusca() const { return editBusca_; }
    QPushButton* BotaoBusca() const { return botaoBusca_; }
    TEventosControles* Eventos() const { return eventos_; }

  private:
    TADOQuery* consulta_;
    TDataSource* fonte_;
    TwwDBGrid* grade_;
    QLabel* rotuloBusca_ = nullptr;
    TEdit* editBusca_ = nullptr;
    QPushButton* botaoBusca_ = nullptr;
    QVBoxLayout* layout_;
    TEventosControles* eventos_;
};
