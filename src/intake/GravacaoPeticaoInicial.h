#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "intake/AbaPeticaoCustas.h"
#include "intake/ExecutarDistribuicao.h"

class Conexao;

// The case's national subject, as the distribution links it to the new case.
struct AssuntoDistribuido {
    int AssuntoId = 0;
    QString Texto;
};

// What the distribution of an initial petition wrote, or why it wrote nothing.
struct GravacaoPeticaoInicial {
    // The slip, judged again under its number's lock, was refused: nothing was written.
    QString RecusaBoleto;
    // The server refused the call and the call told the clerk so: nothing was written.
    bool RecusadaNaChamada = false;
    // The procedure's (or the subject's) refusal: nothing was written. Empty on success.
    int Erro = 0;
    QString Mensagem;
    // The new case, once written.
    int Processo = 0;

    bool Distribuido() const {
        return RecusaBoleto.isEmpty() && !RecusadaNaChamada && Mensagem.isEmpty();
    }
};

// The online slip, the case, everything the procedure writes and the case's subject in one
// transaction: a distribution that fails or is refused leaves no slip behind, and no case
// leaves without its subject. The slip is reserved first, under its number's lock held until
// the transaction ends, so that of two desks distributing with one slip the second waits and
// is refused; `entrada` is then asked for the procedure's entry with the reserved slip's id.
// A failure throws, and the transaction is rolled back.
GravacaoPeticaoInicial GravarDistribuicaoPeticao(
    Conexao& conexao, const BoletoNaDistribuicao& boleto,
    const std::function<EntradaDistribuicao(int boletoId)>& entrada,
    const std::optional<AssuntoDistribuido>& assunto);
