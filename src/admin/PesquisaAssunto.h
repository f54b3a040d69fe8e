#pragma once

#include <QGroupBox>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TArvoreAssuntos;

// The box "Pesquisa de Assunto" beside a subject tree: the search text, "Pesquisar", the texts
// searched ("Assunto", "Artigo", "Dispositivo legal", "Termo do glossário"), "<<" and ">>".
// The search finds in the tree's list and shows the subject found; Enter in the text searches.
class TCaixaPesquisaAssunto : public QGroupBox {
    Q_OBJECT
  public:
    TCaixaPesquisaAssunto(QWidget* pai, TArvoreAssuntos* arvore);

    QLineEdit* strValorAssunto;
    QPushButton* btnPesquisarAssunto;
    QListWidget* cklPesquisaAssunto;
    QPushButton* btnAssuntoAnterior;  // "<<"
    QPushButton* btnAssuntoProximo;   // ">>"
    QLabel* lblResultadoAssunto;

    void Pesquisar();
    void Anterior();
    void Proximo();

  private:
    bool Marcado(int linha) const;
    template <typename Passo>
    void Executar(Passo passo);
    TArvoreAssuntos* arvore_;
};
