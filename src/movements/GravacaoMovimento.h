#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// What the movement form sends to the batch procedure and makes of its
// answer, without widgets or the database: the lists, the description, the
// act text and the message of the cases that failed.

// The case ids of the batch in list order, joined by "," with no blanks.
QString ListaIdsLote(const QList<int>& ids);

// The checked parties' ids, each left-padded with '0' to 10 digits, joined
// by ",".
QString ListaPartesLote(const QStringList& ids);

// The line a type puts at the top of its description: "Mandado: " + the writ
// for type 581 with document group 2, "Petição intermediária: " + the
// petition for type 85; empty otherwise.
QString LinhaTopoMovimento(int tipo, int grupoDocumento, const QString& mandado,
                           const QString& peticao);

// The description sent: the top line (when any) over the memo, the book and
// page of a type 92 act, two line breaks and "   Resp: " + the login. The top
// line goes into the text sent only, so a second attempt does not repeat it.
QString DescricaoMovimento(const QString& linhaTopo, const QString& memo, int tipo,
                           const QString& livro, const QString& folha, const QString& login);

// The act text sent: for type 92 with a book, the act immediately followed by
// "Livro: " + book + "     Folha: " + page.
QString TextoAtoPublicado(int tipo, const QString& ato, const QString& livro, const QString& folha);

// One answer row of the batch procedure.
struct ResultadoLote {
    int processo = 0;
    int erro = 0;
    QString retorno;
};

// "Ocorreu erro no(s) processo(s): \r" followed by "Processo: " + case +
// " Erro: " + message + "," + "\r" per failed case; empty when none failed.
QString MensagemErrosLote(const QList<ResultadoLote>& linhas);

// The types that may be recorded only from the principal of appended cases.
bool TipoExigeProcessoPrincipal(int tipo);

// The cases of a batch that an attempt recorded while others failed, kept by
// movement type: a new attempt sends only the rest, and only while it
// records the type they got. A type changed after the failure is a movement
// none of them has yet, so it goes to every case of the list as it stands.
class GravadosDoLote {
  public:
    void Registrar(int tipo, int processo) { porTipo_[tipo].insert(processo); }
    void Limpar() { porTipo_.clear(); }
    // The cases of the list, in its order, that the type was not recorded
    // for; empty when the attempts so far recorded it for all of them.
    QList<int> AEnviar(const QList<int>& lote, int tipo) const;

  private:
    QHash<int, QSet<int>> porTipo_;
};
