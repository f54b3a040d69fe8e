#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "framework/Recusa.h"

class Query;

// The batch protocol shared by the send and receive screens: the user's open
// batch in tblProtocolo (kind 1 send, 2 reception), the movement type of the
// user's profile, and the confirmation that moves each case of the batch by
// its own call, so cases moved before a failure stay moved.

// The movement text of a send: the type's description with every "destino"
// between double quotes (any letter case) replaced by the destination's name,
// then the signature " Usuario: " + login + " Id:" + id.
QString TextoMovimentoEnvio(const QString& descricao, const QString& destino, const QString& login,
                            int usuarioId);
// The movement text of a reception: the description, the signature, two line
// breaks and "  Resp: " with the user id.
QString TextoMovimentoRecebimento(const QString& descricao, const QString& login, int usuarioId);

// The ids of the cases sent, as the protocol names them: "(11,12)"; "()" when
// none.
QString TextoProcessosEnviados(const QList<int>& ids);
// The same ids as an integer array literal the print statement binds: "{11,12}".
QString ArrayProcessosEnviados(const QList<int>& ids);

// The send screen's date filter: the caption of LblFiltroStatus for the
// bounds typed ("FILTRO ATIVO: " with "De d" and " Ate d"); empty when neither
// was typed.
QString TextoFiltroStatus(const QString& de, const QString& ate);

// The refusals and questions of adding a case to a batch.
QString TextoRecusaApensado(int processoId, int principalId);
QString TextoPerguntaApensados(int processoId, const QList<int>& apensados);

// The operations on the session's open batch and its confirmation.
class TProtocoloEnvioReceber {
  public:
    // bolProtocolo: 1 send, 2 reception.
    explicit TProtocoloEnvioReceber(int bolProtocolo) : tipo_(bolProtocolo) {}

    struct TipoMovimento {
        int id = 0;
        QString nome;
        QString descricao;
    };
    // The protocol movement type of the user's profile in his sector (the
    // first row); none when the profile has none.
    std::optional<TipoMovimento> BuscarTipoMovimento() const;

    // 'C' with the appension checks; 'E'; 'L'. False when it did not happen
    // (the message already shown).
    bool InserirProtocolo(int processoId) const;
    bool ExcluirProtocolo(int processoId) const;
    bool LimparTudo() const;

    // The server's clock, read once per confirmation: "yyyy-mm-dd hh:mi:ss.mmm".
    static QString CarimboLote();

    struct Caso {
        int processoId = 0;
        int setorOrigemId = 0;
        int setorDestinoId = 0;
    };
    struct Confirmacao {
        QList<int> movidos;
    };
    // Moves each case by its own call, in order; a refused or failing case is
    // reported and the next one goes on.
    Confirmacao Confirmar(const QList<Caso>& casos, const TipoMovimento& tipo,
                          const QString& textoMovimento) const;

  private:
    bool Operacao(const QString& operacao, int processoId, const QString& falha) const;
    int tipo_;
};

// What a confirmation of the batch is judged on: whether the profile has a
// protocol movement type and how many cases the batch holds.
struct DadosConfirmacaoProtocolo {
    bool TemTipo = false;
    int Casos = 0;
};
// Sending needs the type and at least one case in the batch.
std::optional<Recusa> RecusaEnvioProtocolo(const DadosConfirmacaoProtocolo& dados);
// Receiving needs the type only: an empty batch receives nothing.
std::optional<Recusa> RecusaRecebimentoProtocolo(const DadosConfirmacaoProtocolo& dados);
