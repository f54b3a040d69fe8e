#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "movements/BaixaRegras.h"

class QAbstractItemView;
class QLabel;
class QListWidget;
class QProgressBar;
class QWidget;
class TEventosControles;
class TPesquisaRapida;

// What the batch archive and the batch write-off share: the case lines of
// their grids and prints, the office's judges, the pending-costs question,
// and the grid, the quick search and the boxes of picked cases that hold the
// item texts of ListaLote.

// The columns of a batch's case line (id, distribution and opening dates,
// office, action type, CNJ class named `colunaClasse`, status, unique number
// padded to 25), without `select` and without a line end.
QString SqlColunasProcessoLote(const QString& colunaClasse);
// The case through its office, with its current status (h, s), action type
// (ta) and CNJ class (cc).
const QString& SqlProcessoLote();

// Asked when a case that already hangs on another is picked.
const QString& PerguntaApensoLote();

// Opens a statement of the office in the session's district; the office's
// judges also fill `juiz`.
void AbrirNoCartorioLote(TADOQuery& consulta, int cartorioId);
void AbrirJuizesLote(TADOQuery& sqlJuiz, TwwDBLookupCombo& juiz, int cartorioId);

// Whether the case has an open slip of its costs; a failed look-up is told
// and counts as none.
bool CustasPendentesLote(int processoId);

// The grid's current case as a batch item; empty when the grid is empty.
QString ItemAtualLote(const TADOQuery& processos);
// The answer the case was given about pending costs ("N" when not listed).
QString CustasDoItemLote(const ListaLote& lista, const QString& item);

// Adds the case to the batch and to `caixa` (once), and repaints the grid.
void IncluirNoLote(ListaLote& lista, QListWidget* caixa, QAbstractItemView* grade,
                   const QString& item, const QString& custas);
// Takes the case out of the batch and of every box; its pending-costs answer.
QString RemoverDoLote(ListaLote& lista, std::initializer_list<QListWidget*> caixas,
                      QAbstractItemView* grade, const QString& item);
// What Del takes out: the grid's current case when the grid has the focus,
// otherwise the selected case of `caixa` (empty when none).
QString ItemAApagarLote(const TwwDBGrid& grade, const TADOQuery& processos,
                        const QListWidget& caixa);

// The grid of the office's cases: whole rows, read only; double click and
// Enter pick the current case, Del takes it out.
void PrepararGradeLote(TwwDBGrid& grade, TDataSource* dados, const QStringList& colunas,
                       std::function<void()> escolher, std::function<void()> apagar);
// The quick search by number over the grid's cases; `encontrado` when found.
TPesquisaRapida* NovaPesquisaLote(QWidget* pai, TEventosControles& eventos, TADOQuery* processos,
                                  std::function<void()> encontrado);

// The judge, the justification and the never shown exemption of a batch.
struct DadosLote {
    TwwDBLookupCombo* juiz;
    QLabel* rotuloJuiz;
    TMemo* motivo;
    QLabel* rotuloMotivo;
    TCheckBox* isentarCustas;
};
DadosLote NovosDadosLote(QWidget* pai);

// The progress of a save, hidden until a save starts.
struct PainelLote {
    QWidget* painel;
    QLabel* mensagem1;
    QLabel* mensagem2;
    QProgressBar* barra;
};
PainelLote NovoPainelLote(QWidget* pai);
