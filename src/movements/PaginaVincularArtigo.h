#pragma once

class QPushButton;
class QVariant;
class QTabWidget;
class QWidget;
class TADOQuery;
class TwwDBGrid;
class TwwDBLookupCombo;

// The "Vincular Artigo" tab: the parties of a case charged by a denúncia,
// the law and article chosen, and the articles each party holds. It builds
// its own tab (hidden until asked for), reads its lists and writes the links;
// what it needs of the movement form comes in by its calls.
// The controls of the article-linking tab.
struct ControlesVincularArtigo {
    QWidget* TabVincularArtigo;
    QWidget* pnlVincularArtigo;
    TwwDBGrid* gridPartesProcesso;
    TwwDBGrid* gridArtigoVinculado;
    TwwDBLookupCombo* intLeiId;
    TwwDBLookupCombo* intArtigoId;
    QPushButton* btnVincularParteArtigo;
    QPushButton* Button1;  // "Desvincular artigo"
    TADOQuery* SqlPartesProcesso;
    TADOQuery* SqlArtigoVinculado;
};

class TPaginaVincularArtigo : public ControlesVincularArtigo {
  public:
    explicit TPaginaVincularArtigo(QTabWidget* abas);

    // The tab shown with the case's parties while articles are pending, or
    // hidden.
    void Mostrar(bool pendente, int processo);
    // Right after a denúncia was recorded: the parties of that movement, all
    // selected, the laws to choose from, the tab in front.
    void Iniciar(int processo, int movimentoId);
    // The articles of the party in the grid.
    void ParteMudou();
    // The articles of the law chosen.
    void LeiEscolhida();
    // Links the article chosen to every party of the list, for the movement
    // in the form's list (0: none shown).
    void Vincular(int movimentoId);
    // Unlinks the article in the grid, after asking.
    void Desvincular();

    QTabWidget* abas;

  private:
    void AbrirPartes(int processo, const QVariant& movimentoId);
};
