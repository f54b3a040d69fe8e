#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "movements/BaixaRegras.h"

// What the batch archive decides without widgets or database: which case a
// pass refuses before asking the database, how the appending links of a
// picked case reach the batch, and the texts of each pass's result.

// What "Salvar" of the batch archive judges before it asks to start.
struct DadosArquivamentoLote {
    int Processos = 0;       // the cases in the two boxes
    QString Juiz;            // key of the judge chosen; empty when none
    QString Motivo;          // the justification as typed
    bool Localizar = false;  // "Informar localização dos processos" is checked
    QString Localizacao;     // the location as typed
};

// The cases, the judge, the justification, then the location when one is
// to be written.
std::optional<Recusa> RecusaArquivamentoLote(const DadosArquivamentoLote& dados);

// A case as a pass reads it before archiving.
struct SituacaoArquivamentoLote {
    int ProcessoId = 0;
    int StatusId = 0;
    QString StatusNome;
    int SetorId = 0;
    bool Concluso = false;
};

// The note that names a refused case in its pass's message ("123(processo
// está concluso ao juiz), "), or empty when the pass may archive it. The
// state comes first, then the distribution's sector, then the judge.
QString NotaRecusaArquivamentoLote(const SituacaoArquivamentoLote& caso);

// One appending link, both ends as batch item texts.
struct VinculoApensoLote {
    QString Principal;
    QString Apensado;
};

// True when some link of the case has neither end in the batch: picking the
// case would part it from cases left outside.
bool ApensoForaDoLote(const QList<VinculoApensoLote>& vinculos, const ListaLote& lote);

// The items a pick with "include the appended cases" adds, in order: for each
// link its principal and then its appended case, each once and only when not
// yet in the batch.
QStringList ApensosAIncluir(const QList<VinculoApensoLote>& vinculos, const ListaLote& lote);

// The final message of a pass over `quantidade` listed cases: the refused
// and failed cases named, or the success text. Empty when the box was empty.
QString MensagemResultadoArquivamentoLote(bool definitivo, int quantidade, const QString& erros);

// The warning after a case's archive failed with an error of its own.
QString MensagemFalhaArquivamentoLote(bool definitivo, const QString& erros,
                                      const QString& mensagem);

// The panel's count line over the grid: "  1.234 processo(s)".
QString TextoQuantidadeProcessos(int quantidade);
