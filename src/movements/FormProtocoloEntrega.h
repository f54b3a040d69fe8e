#pragma once

#include <QList>
#include <QString>

#include "platform/db/Query.h"
#include "platform/relatorio/Relatorio.h"

class QWidget;

// The delivery protocol: the cases moved together by a send or a return,
// each with its parties, grouped by movement type, with the signatures of
// who hands the files over and who receives them.
//
// The caller may set the captions of Titulo, Lblvara and LblDtaMovimento,
// sets sqlPrincipal (DefinirMovimentacao gives the movement form's
// statement) and the number of copies, then previews it. sqlPrincipal gives
// one row per party: intprocessoid, strNumeroUnico, strParte,
// strTipoParticipacao, strtipomovimento.
class TFormProtocoloEntrega {
  public:
    TFormProtocoloEntrega();
    TFormProtocoloEntrega(const TFormProtocoloEntrega&) = delete;
    TFormProtocoloEntrega& operator=(const TFormProtocoloEntrega&) = delete;

    Query sqlPrincipal;
    Query sqlComarca;
    Query sqlVara;
    relatorio::Relatorio rel;

    relatorio::Texto* Titulo;
    relatorio::Texto* Lblvara;
    relatorio::Texto* strvara;
    relatorio::Texto* StrMunicipio;
    relatorio::Texto* LblDtaMovimento;

    // The parties not excluded of the listed cases, each case with its
    // latest movement of the type, in the session's district.
    void DefinirMovimentacao(const QList<int>& processos, int tipoMovimentoCNJId);

    // Reopens the district and the courts of the listed cases.
    void QuickRepBeforePrint();

    relatorio::Documento Gerar();
    void Visualizar(QWidget* pai = nullptr);

  private:
    QString Comarca() const;
    QString Varas() const;
};
