#pragma once

#include <QString>
#include <optional>

#include "framework/Recusa.h"

// The pages of the transfer form and their texts, and what refuses a
// transfer before anything is sent.

enum class PaginaTransferencia { Juizes = 0, Secretarios = 1, Oficiais = 2 };

// The rows a case list shows at first, and each "more" adds.
inline constexpr int kPassoTransferencia = 200;

struct TextosTransferencia {
    QString OrigemVaziaPesquisa;
    QString DestinoVazioPesquisa;
    QString SemProcessos;
    QString FalhaPesquisa;
    QString PerguntaInicio;
    QString PerguntaMeio;
    QString OrigemNaoEscolhida;
    QString DestinoNaoEscolhido;
    QString MesmaPessoa;
};
const TextosTransferencia& TextosDaPagina(PaginaTransferencia pagina);

struct DadosTransferencia {
    PaginaTransferencia Pagina = PaginaTransferencia::Juizes;
    QString OrigemId;  // empty: none chosen
    QString DestinoId;
};

// In order: no origin, no destination, the same person on both sides (two
// empty choices count as the same). The control named is the combo to focus.
std::optional<Recusa> RecusaTransferencia(const DadosTransferencia& dados,
                                          const QString& comboOrigem, const QString& comboDestino);

// "Deseja Tranferir todos os processos do(a) juiz(a) A para o(a) juiz(a) B?"
QString PerguntaTransferencia(PaginaTransferencia pagina, const QString& origem,
                              const QString& destino);

// The case list of a side: the person's cases in progress by their current
// distribution, oldest first, at most :limite rows; parameters
// :intMunicipioComarcaId, :intPessoaId and :limite.
QString SqlProcessosTransferencia(PaginaTransferencia pagina);
