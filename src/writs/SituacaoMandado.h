#pragma once

// The situation codes of a writ that the screens and procedures name, and the
// movement types its steps record. The names of the codes live in
// tblMandadoHistoricoSituacao; only these carry a meaning of their own.
namespace mandado {

// Without the central of writs (1 to 99).
constexpr int kGerado = 1;    // "Expediente Gerado": the only one that may be cancelled
constexpr int kEntregue = 2;  // delivered to the bailiff
constexpr int kCancelado = 16;
constexpr int kCumpridoTodos = 18;         // every recipient served
constexpr int kCumpridoSelecionados = 21;  // only the recipients chosen served
// Through the central of writs (101 to 115).
constexpr int kGeradoCentral = 101;
constexpr int kEnviadoCentral = 102;
constexpr int kRecebidoSecretaria = 115;

// The movement type an issue records.
constexpr int kMovimentoExpedicao = 60;

// A situation of the road without the central: the registry office's own
// lists show only these.
constexpr bool SituacaoSemCentral(int situacao) {
    return situacao > 0 && situacao < 100;
}

// The national movement types of a delivery to the bailiff and of a return,
// chosen by the writ's document group (0 when the issuing movement has none).
struct MovimentosDoGrupo {
    int entrega;
    int devolucao;
};
MovimentosDoGrupo MovimentosDoGrupoDocumento(int grupo);

}  // namespace mandado
