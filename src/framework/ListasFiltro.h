#pragma once

#include <QString>
#include <QVariant>
#include <initializer_list>
#include <optional>
#include <utility>

class QWidget;
class TwwDBLookupCombo;
class TwwDBDateTimePicker;

// Pieces the report filter dialogs share: their lookup lists, read from the
// server on the session's connection, and the court that fixes a user's
// registry office.

// A lookup list keyed by `chave` that shows the column `mostrada`; further
// columns ("column\twidth\ttitle") make a list with several columns.
TwwDBLookupCombo* NovaListaFiltro(QWidget* pai, const QString& nome, const QString& chave,
                                  const QStringList& colunas);

// Fills the list with the rows of the statement, its parameters bound by
// name. The chosen key is kept when a row still has it. Throws ErroBanco.
void CarregarListaFiltro(TwwDBLookupCombo* lista, const QString& sql,
                         std::initializer_list<std::pair<const char*, QVariant>> parametros = {});

// The chosen key of a list as a number; none when nothing is chosen.
std::optional<int> IdEscolhido(const TwwDBLookupCombo* lista);

// The court of the user's registry office in the session's district: the
// lowest court linked to the office, so the choice is the same on every
// workstation. None when the user has no office or the office no court.
std::optional<int> VaraDoCartorioDoUsuario();

// A date picker with a readable date typed in it.
bool DataPreenchida(const TwwDBDateTimePicker* data);
