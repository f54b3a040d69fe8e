#pragma once

#include <QList>
#include <QWidget>

#include "penal/InstauracaoProcessoVEC.h"

class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TwwDBEdit;
class TwwDBLookupCombo;

// The "Artigos" page of the execution-case registration: the laws and
// their articles to choose from, and the articles the case is executed
// under. The page only keeps the list and what was taken off it; the form
// writes them with the case, in the same transaction as the rest of the save.
class TPaginaArtigosProcessoVEC : public QWidget {
    Q_OBJECT
  public:
    explicit TPaginaArtigosProcessoVEC(QWidget* pai);

    TwwDBLookupCombo* intLeiId;
    TwwDBLookupCombo* intArtigoId;
    TwwDBEdit* strComplemento;
    QPushButton* btnAdicionarArtigo;
    QPushButton* btnRemoverArtigo;
    QTableWidget* grdArtigos;
    QPlainTextEdit* memComplemento;  // the complement of the current row, to read

    // The laws to choose from; their articles follow the chosen law.
    void AbrirListas();
    void intLeiIdChange();
    void AdicionarArtigoClick();
    void RemoverArtigoClick();

    void Mostrar(const QList<instauracao_vec::ArtigoProcessoVEC>& artigos);
    const QList<instauracao_vec::ArtigoProcessoVEC>& Artigos() const { return artigos_; }
    // The keys of the saved articles taken off since they were shown.
    const QList<int>& Removidos() const { return removidos_; }
    void Habilitar(bool habilitada);

  private:
    void Preencher();
    void LinhaAtualMudou();

    QList<instauracao_vec::ArtigoProcessoVEC> artigos_;
    QList<int> removidos_;
};
