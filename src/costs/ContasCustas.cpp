/*
 * Reads an account's item sum, checks and registers its slip, and cancels the two together,
 * through SQL and stored procedures. Registering sends the sum just read by LerItensDaConta and
 * leaves the transaction to the caller, while cancelling opens and confirms its own. The account
 * id is bound together with its district.
 */
#include "costs/ContasCustas.h"

#include "costs/Boletos.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

namespace {

// Without items sum() is null, so coalesce turns it into 0. The cast to text keeps the exact
// decimal digits.
const QString kSqlItensDaConta = QStringLiteral(
    "select count(*) as intItens, coalesce(sum(monCustasDiscriminacao), 0)::text as Total"
    "  from tblCustasDiscriminacao"
    " where intCustasId = :intCustasId and intMunicipioComarcaId = :intMunicipioComarcaId");
// The total handed over is checked by the procedure against the items' sum
// under the account's lock.
const QString kSqlInserirBoleto = QStringLiteral(
    "select intBoletoId, erro, MSG from SP_InserirBoleto(:comarca, :numero::bigint, 'C', 2, 10,"
    " localtimestamp, 'N', :total::numeric, :conta)");

// Status 3 is statuscustas::Cancelado; the literal has to stay in step with that constant.
const QString kSqlCancelar = QStringLiteral(
    "update tblCustas set intCustasReceitaStatusId = 3"
    " where intCustasId = :intCustasId and intMunicipioComarcaId = :intMunicipioComarcaId");
const QString kSqlCancelarBoleto =
    QStringLiteral("select erro, MSG from SP_SituacaoBoletoCustas(:comarca, :conta, 3, :usuario)");

}  // namespace

ItensDaConta LerItensDaConta(Conexao& conexao, int conta, int comarca) {
    Query itens(conexao, kSqlItensDaConta);
    itens.ParamByName("intCustasId") = conta;
    itens.ParamByName("intMunicipioComarcaId") = comarca;
    itens.Open();
    ItensDaConta lidos;
    lidos.Itens = itens.FieldByName("intItens").AsInteger();
    lidos.TotalNumerico = itens.FieldByName("Total").AsString();
    // A sum that does not convert becomes a default Dinheiro, while TotalNumerico keeps the
    // database's text.
    lidos.Total = Dinheiro::DoNumeric(lidos.TotalNumerico).value_or(Dinheiro());
    return lidos;
}

bool BoletoNovoValido(Conexao& conexao, int comarca, const QString& digitado) {
    TBoletoValidoContadoria boleto(conexao, digitado.trimmed(), QString::number(comarca));
    return boleto.Validar();
}

RespostaProcedimento RegistrarBoletoDaConta(Conexao& conexao, int comarca, int conta,
                                            const QString& digitos, int* boletoId) {
    Query boleto(conexao, kSqlInserirBoleto);
    boleto.ParamByName("comarca") = comarca;
    boleto.ParamByName("numero") = digitos;
    // Passes the text and not the Dinheiro value, so the procedure compares the same digits the
    // database wrote. Read it in the transaction that registers the slip, after the items are
    // written.
    boleto.ParamByName("total") = LerItensDaConta(conexao, conta, comarca).TotalNumerico;
    boleto.ParamByName("conta") = conta;
    const RespostaProcedimento r = ChamarProcedimento(boleto, {"erro", "MSG"});
    // The id is read only after an accepted answer; on a refusal *boletoId keeps its earlier
    // value. A null pointer means the caller does not want the id.
    if (r.Ok() && boletoId) *boletoId = boleto.FieldByName("intBoletoId").AsInteger();
    return r;
}

bool CancelarContaEBoleto(Conexao& conexao, int comarca, int conta, int usuario) {
    try {
        // Guards both steps: leaving the block before Confirmar, by the return below or by an
        // exception, undoes the account's update as well. A new step belongs before Confirmar.
        Transacao transacao(conexao);
        Query cancelar(conexao, kSqlCancelar);
        cancelar.ParamByName("intCustasId") = conta;
        cancelar.ParamByName("intMunicipioComarcaId") = comarca;
        cancelar.ExecSQL();
        Query boleto(conexao, kSqlCancelarBoleto);
        boleto.ParamByName("comarca") = comarca;
        boleto.ParamByName("conta") = conta;
        boleto.ParamByName("usuario") = usuario;
        // A refusal comes back as an answer and not as an exception, so it has to be tested here.
        if (!ChamarProcedimento(boleto, {"erro", "MSG"}).Ok()) return false;
        transacao.Confirmar();
    } catch (const std::exception&) {
        // The screens tell any failure of the cancelling in one message of
        // their own; the guard has undone the account's update.
        return false;
    }
    return true;
}
