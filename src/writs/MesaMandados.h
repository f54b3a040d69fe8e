#pragma once

#include <QStringList>

struct RespostaProcedimento;
class Query;
class QGridLayout;
class QGroupBox;
class QString;
class QWidget;
class TADOQuery;
class TDataSource;
class TSessao;
class TwwDBGrid;
class TwwDBLookupCombo;

// What the writ desks build alike: the bailiff chooser over the registry
// office's bailiffs, and titled grids of writs a clerk picks rows from.
namespace mesamandados {

struct GradeTitulada {
    QGroupBox* grupo;
    TwwDBGrid* grade;
};

// A grid under a titled box; `varias` lets the clerk pick several rows with
// the space bar, and says so above the grid.
GradeTitulada Grade(QWidget* pai, const QString& nome, const QString& titulo, TDataSource* fonte,
                    const QStringList& colunas, bool varias);

// A lookup combo that shows `coluna` and answers the value of `chave`.
TwwDBLookupCombo* Escolha(QWidget* pai, const QString& nome, const QString& chave,
                          const QString& coluna);

// The bailiff chooser with its caption, in the first column of the desk's
// first two rows.
TwwDBLookupCombo* OficialNoTopo(QWidget* pai, QGridLayout* corpo);

// Opens the office's bailiffs into the chooser and picks `inicial`, or the
// first bailiff when none is asked for.
void AbrirOficiais(TADOQuery& oficiais, TwwDBLookupCombo& escolha, const TSessao& sessao,
                   int inicial = 0);

// "&Mandado" of the desks: the writ query, modal.
void AbrirConsultaMandados(QWidget* dono);

// The answers every step on an open bundle checks first: gone, claimed for
// the session (a bundle which had lost its owner), sent meanwhile, another
// user's.
constexpr int kLoteNaoExiste = 2;
constexpr int kLoteReivindicado = 3;
constexpr int kLoteJaEnviado = 4;
constexpr int kLoteDeOutro = 5;

// Binds a bundle step's bundle and writ (where it takes them), the session's
// district and user.
void ParametrosDoPasso(Query& passo, int lote, int mandado);

// Tells a refused bundle step in the engine's words: a warning when the
// bundle is another user's.
void MostrarPassoRecusado(const RespostaProcedimento& resposta);

// Runs one step of the bundle engine in its own transaction, kept when the
// step answers 0 or claims the bundle: the claim stands on purpose, so the
// user sees whose bundle it now is and repeats the action. Any other answer
// leaves nothing. Read by the columns "erro" and "MSG".
RespostaProcedimento PassoDoLote(Query& chamada);

}  // namespace mesamandados
