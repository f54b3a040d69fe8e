#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "framework/Recusa.h"

// What refuses writing a case off before the database is asked: the
// database makes the same refusals again for every caller.

struct DadosBaixa {
    int StatusId = 0;
    QString JuizId;  // empty: none chosen
    QString Justificativa;
};
std::optional<Recusa> RecusaBaixa(const DadosBaixa& dados);
// A batch write-off asks for the magistrate and the justification typed
// once for every case of the batch.
struct DadosBaixaLote {
    QString JuizId;  // empty: none chosen
    QString Justificativa;
};
std::optional<Recusa> RecusaBaixaLote(const DadosBaixaLote& dados);
// The refusal that the case's state alone decides, whatever is typed: told
// as soon as the case is chosen, and again on saving.
std::optional<Recusa> RecusaEstadoBaixa(int status);

// Whether a case in this state can be written off: the two active states
// and the provisional archive.
bool StatusPermiteBaixa(int status);

// The justification of a batch write-off: the text, two carriage returns
// and who answered for it (a single write-off uses
// JustificativaComResponsavel).
QString JustificativaBaixaLote(const QString& texto, const QString& login);

// A batch entry's text: the unique number padded to 25, the separator and
// the internal id; and the id read back from such a text (0 when none).
QString TextoItemLote(const QString& numeroUnico, int processoId);
int ProcessoDoItemLote(const QString& item);

// The batch's parallel lists: one item text and one pending-costs answer
// ('S' or 'N') per case, never the same case twice.
class ListaLote {
  public:
    bool Contem(const QString& item) const { return itens_.contains(item); }
    // Adds the case with its answer; false (nothing changes) when listed.
    bool Incluir(const QString& item, const QString& custas);
    // Takes the case out of both lists; false when it was not listed.
    bool Remover(const QString& item);
    void Limpar();
    const QStringList& Itens() const { return itens_; }
    const QStringList& Custas() const { return custas_; }
    QList<int> Processos() const;

  private:
    QStringList itens_;
    QStringList custas_;
};

// The lists as the batch write-off procedure takes them: the ids and the
// answers as PostgreSQL array texts.
QString ArrayProcessos(const QList<int>& processos);
QString ArrayCustas(const QStringList& custas);
