#pragma once

#include <QGroupBox>
#include <QString>
#include <functional>

#include "framework/EntradaNumeroProcesso.h"

class Query;
class QPushButton;
class TEventosControles;

// Moves the list's current row to the case typed in the entry: in old-number mode the trimmed
// internal id in `intprocessoid`; in unique-number mode the composed number, padded with '0' to
// 25 characters as the lists pad `strNumeroUnico`, compared whole and case-sensitively. A list
// that is not open finds nothing.
bool LocalizarProcessoNaLista(Query& lista, const TEntradaNumeroProcesso& entrada);

// The "Pesquisa rápida" box of the case lists (send, receive, conclusions, batches): the six-part
// number entry with Ctrl+F1 / Ctrl+F2, the help button and the search button. It only moves the
// current row of the list the form gives it; it never reads the database itself.
class TPesquisaRapida : public QGroupBox {
    Q_OBJECT
  public:
    struct Opcoes {
        // The search button's name: `btLocalizarProcesso` on most lists.
        QString nomeBotao = QStringLiteral("btLocalizarProcesso");
        QString textoBotao = QStringLiteral("Localizar");
        // "Entre com o número do processo!" on most lists; the batch screens end it with a
        // full stop.
        QString mensagemVazio = QStringLiteral("Entre com o número do processo!");
        // The mode keys (the conclusion list has none).
        bool atalhos = true;
    };

    TPesquisaRapida(QWidget* pai, TEventosControles& eventos, Opcoes opcoes);
    TPesquisaRapida(QWidget* pai, TEventosControles& eventos)
        : TPesquisaRapida(pai, eventos, Opcoes{}) {}

    // The list searched (required before the first search).
    std::function<Query*()> Lista;
    // Runs before the list is searched: open it when closed, or warn and answer false to stop.
    std::function<bool()> AntesDePesquisar;

    TEntradaNumeroProcesso* Entrada() const { return entrada_; }
    QPushButton* BotaoLocalizar() const { return botao_; }

    // The search of the button and of Enter: an empty number warns; a case not in the list says
    // "Este processo não foi encontrado!" and empties the parts the user types (segment and
    // court keep the installation's codes). True when the list's current row is the case.
    bool Pesquisar();

    // As the lists start: the typed parts empty, unique-number mode.
    void Reiniciar();

    // Old-number mode with the internal id typed, then the search (a form opened on one case).
    bool PesquisarNumeroAntigo(int processoId);

  signals:
    // The list's current row is the case the user looked for.
    void Encontrado();

  private:
    Opcoes opcoes_;
    TEntradaNumeroProcesso* entrada_ = nullptr;
    QPushButton* botao_ = nullptr;
};
