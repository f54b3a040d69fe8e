/*
 * Carries one distribution from slip to commit: the slip is reserved, its id goes into the
 * procedure's entry, and the case the procedure returns receives its subject. Each step runs only
 * if the one before it was accepted, and the outcome is gathered in one result, which callers
 * should judge through Distribuido().
 */
#include "intake/GravacaoPeticaoInicial.h"

#include <memory>
#include <stdexcept>

#include "framework/Sessao.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

namespace {

// The subject of the case this transaction has just distributed.
const QString kSqlAssuntoDaDistribuicao = QStringLiteral(
    "select erro, MSG from fnAssuntoDaDistribuicao(:intProcessoId, :intMunicipioComarcaId,"
    " :intAssuntoId, :strProcessoAssunto, :intUsuarioId)");

}  // namespace

GravacaoPeticaoInicial GravarDistribuicaoPeticao(
    Conexao& conexao, const BoletoNaDistribuicao& boleto,
    const std::function<EntradaDistribuicao(int boletoId)>& entrada,
    const std::optional<AssuntoDistribuido>& assunto) {
    const TSessao& sessao = Sessao();
    GravacaoPeticaoInicial gravacao;
    Transacao transacao(conexao);
    const BoletoReservado reservado = ReservarBoletoDaDistribuicao(conexao, boleto);
    if (!reservado.Recusa.isEmpty()) {
        transacao.Desfazer();
        gravacao.RecusaBoleto = reservado.Recusa;
        return gravacao;
    }
    // The entry is built only here, once the slip is accepted, because it needs the id the
    // reservation gave.
    const std::unique_ptr<Query> resultado =
        ExecutarDistribuicao(conexao, entrada(reservado.BoletoId));
    // A call the server refused was told by the call itself; the guard undoes whatever the
    // transaction held.
    if (conexao.TransacaoComErro()) {
        // Erro and Mensagem keep their defaults on this path, so an empty Mensagem alone does not
        // prove success.
        gravacao.RecusadaNaChamada = true;
        return gravacao;
    }
    // Tested after the refusal above, so that a refused call returns normally and only an
    // unexplained lack of result throws.
    if (!resultado)
        throw std::runtime_error("O procedimento de distribuição não devolveu o resultado.");

    gravacao.Erro = resultado->FieldByName("intErro").AsInteger();
    gravacao.Mensagem = resultado->FieldByName("MSG").AsString();
    // Filled before the outcome is settled: if the procedure returns case 812 and the subject is
    // then refused, Processo stays 812 although that case is rolled back.
    gravacao.Processo = resultado->FieldByName("intProcessoId").AsInteger();
    if (gravacao.Mensagem.isEmpty() && assunto) {
        Query vinculo(conexao, kSqlAssuntoDaDistribuicao);
        vinculo.ParamByName("intProcessoId") = gravacao.Processo;
        vinculo.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        vinculo.ParamByName("intAssuntoId") = assunto->AssuntoId;
        vinculo.ParamByName("strProcessoAssunto") = assunto->Texto;
        vinculo.ParamByName("intUsuarioId") = sessao.UsuarioId;
        vinculo.Open();
        if (vinculo.FieldByName("erro").AsInteger() != 0) {
            gravacao.Erro = vinculo.FieldByName("erro").AsInteger();
            gravacao.Mensagem = vinculo.FieldByName("MSG").AsString();
        }
    }
    // Mensagem may come from the procedure or from the subject link, so this one test settles
    // both.
    if (gravacao.Mensagem.isEmpty())
        transacao.Confirmar();
    else
        transacao.Desfazer();
    return gravacao;
}
