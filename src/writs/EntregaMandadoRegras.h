#pragma once

#include <QString>
#include <optional>

#include "framework/Recusa.h"

// What refuses handing a writ to its bailiff before the database is asked,
// and the texts of the delivery window. The delivery procedure makes the
// same refusals again under the writ's lock.
namespace entrega {

inline const QString kTituloEntrega = QStringLiteral("Entregar Documento");
inline const QString kSemNumeroProcesso =
    QStringLiteral("Para realiza a busca, entre com o número do processo!");
inline const QString kSemNumeroDocumento =
    QStringLiteral("Para realiza a busca, entre com o número do documento!");
inline const QString kDocumentoNaoEncontrado = QStringLiteral("Este documento não foi encontrado!");

// One writ of the selection as the handler found it.
struct DadosEntrega {
    int Mandado = 0;
    int Destinatarios = 0;  // its recipients, counted by the handler
};
// The writ without a recipient is not delivered (the others are).
std::optional<Recusa> RecusaEntregaMandado(const DadosEntrega& dados);

// A refusal or failure of the database on one writ: the delivery stops.
QString MensagemFalhaEntrega(int erro, const QString& mensagem);

QString PerguntaExcluirEntrega(int mandado, int processo);

// The writ number typed in the quick search: refused when empty.
std::optional<Recusa> RecusaPesquisaDocumento(const QString& texto);

}  // namespace entrega
