/*
 * Judges, saves and cancels one miscellaneous revenue item. RecusaItemReceita checks what was
 * typed without the database; SalvarItemReceita then repeats the duplicate check under a lock and
 * writes slip, revenue row and item in one transaction. A refusal or an exception leaves before
 * Confirmar, so nothing is kept. CancelarItemReceita leaves its work to a stored procedure.
 */
#include "costs/ReceitaDiversa.h"

#include "costs/Boletos.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

namespace {

const QString kSqlTravar = QStringLiteral(
    "select fnTravarReceitaPagante(:intMunicipioComarcaId, :strPagante, :dtaReceita)");

// The type among the payer's valid items of the day (00:00:00 to 23:59:00).
const QString kSqlTipoDoDia = QStringLiteral(
    "select 1 from tblReceita r\n"
    "  join tblReceitaDiscriminacao d on d.intReceitaId = r.intReceitaId\n"
    " where r.intMunicipioComarcaId = :intMunicipioComarcaId and r.strPagante = :strPagante\n"
    "   and r.dtaReceita between :dtaReceita::date and :dtaReceita::date + time '23:59:00'\n"
    "   and r.intCustasReceitaStatusId = 2 and d.intTipoReceitaId = :intTipoReceitaId\n"
    " limit 1");

// The item's day at the server's time of day, kept inside the day's window.
const QString kSqlInserirReceita = QStringLiteral(
    "insert into tblReceita (intMunicipioComarcaId, intBoletoId, bolOrigemBoleto, strPagante, strObservacao,\n"
    "                        dtaReceita, intCustasReceitaStatusId)\n"
    " values (:intMunicipioComarcaId, :intBoletoId, 'B', :strPagante, :strObservacao,\n"
    "         :dtaReceita::date + least(localtime(0), time '23:59:00'), 2)\n"
    " returning intReceitaId");

const QString kSqlInserirItem = QStringLiteral(
    "insert into tblReceitaDiscriminacao (intTipoReceitaId, intReceitaId, monReceitaDiscriminacao)\n"
    " values (:intTipoReceitaId, :intReceitaId, :monReceitaDiscriminacao)");

const QString kSqlCancelarReceita = QStringLiteral(
    "select erro, MSG from sp_CancelarReceitaDiversa(:intMunicipioComarcaId, :intReceitaId, :intUsuarioId)");

Recusa Recusar(const QString& mensagem, const QString& controle) {
    return Recusa{mensagem, TipoMensagem::Simples, -1, controle};
}

}  // namespace

// The first failing check wins, and its refusal names the control concerned. The order matters:
// the later checks read *Valor, which is there once the second check has passed.
std::optional<Recusa> RecusaItemReceita(const DadosItemReceita& d) {
    if (d.TipoReceitaId <= 0) return Recusar(kReceitaSemTipo, QStringLiteral("IntTipoReceitaId"));
    if (!d.Valor) return Recusar(kReceitaValorInvalido, QStringLiteral("monValorBoleto"));
    // A type with a price of its own may not be saved at zero: with ValorDoTipo 25,00 and a Valor
    // of 0,00 the item is refused. Zero passes when the user types the value or the type's own
    // value is zero.
    if (d.Valor->Zero() && !d.ValorInformado && !d.ValorDoTipo.Zero())
        return Recusar(kReceitaValorFixo, QStringLiteral("monValorBoleto"));
    if (!d.Valor->Zero() && d.NumeroBoleto.trimmed().isEmpty())
        return Recusar(kReceitaSemBoleto, QStringLiteral("strNumeroBoleto"));
    if (d.TipoListado) return Recusar(kReceitaTipoRepetido, QStringLiteral("IntTipoReceitaId"));
    return std::nullopt;
}

ReceitaSalva SalvarItemReceita(Conexao& conexao, const ItemReceita& item) {
    // " Maria " and "MARIA" have to count as one payer, so the lock, the duplicate query and the
    // stored row all use this form of the name.
    const QString pagante = item.Pagante.trimmed().toUpper();
    Transacao transacao(conexao);
    // Taken before the duplicate check. Without it two saves for the same payer and day could both
    // find no item and both insert one.
    Query travar(conexao, kSqlTravar);
    travar.ParamByName("intMunicipioComarcaId") = item.Comarca;
    travar.ParamByName("strPagante") = pagante;
    travar.ParamByName("dtaReceita") = item.Data;
    travar.Open();

    Query tipo(conexao, kSqlTipoDoDia);
    tipo.ParamByName("intMunicipioComarcaId") = item.Comarca;
    tipo.ParamByName("strPagante") = pagante;
    tipo.ParamByName("dtaReceita") = item.Data;
    tipo.ParamByName("intTipoReceitaId") = item.TipoReceitaId;
    tipo.Open();
    // Returning here skips Confirmar, so the transaction is undone; the ids in the answer keep
    // their defaults, 0 and -1.
    if (!tipo.IsEmpty()) return {Recusar(kReceitaTipoRepetido, QStringLiteral("IntTipoReceitaId"))};

    ReceitaSalva salva;
    // Without a slip number BoletoId stays at -1, and the revenue row is inserted with that value.
    if (!item.NumeroBoleto.trimmed().isEmpty()) {
        NovoBoleto boleto;
        boleto.Numero = item.NumeroBoleto.trimmed();
        boleto.Comarca = QString::number(item.Comarca);
        boleto.Tipo = u'R';
        boleto.StatusId = 1;
        boleto.Valor = item.Valor.TextoNumerico();
        salva.BoletoId = InserirBoleto(conexao, boleto);
        // An id of zero or less is taken to mean that the number is already registered.
        if (salva.BoletoId <= 0)
            return {Recusar(kReceitaBoletoCadastrado, QStringLiteral("strNumeroBoleto"))};
    }

    Query receita(conexao, kSqlInserirReceita);
    receita.ParamByName("intMunicipioComarcaId") = item.Comarca;
    receita.ParamByName("intBoletoId") = salva.BoletoId;
    receita.ParamByName("strPagante") = pagante;
    receita.ParamByName("strObservacao") =
        item.Observacao.trimmed().isEmpty() ? kReceitaObservacaoPadrao : item.Observacao.trimmed();
    // The statement adds the server's time, capped at 23:59:00. A save at 23:59:30 is stored as
    // 23:59:00, so the duplicate query, whose window ends there, still finds it.
    receita.ParamByName("dtaReceita") = item.Data;
    receita.Open();
    salva.ReceitaId = receita.FieldByName("intReceitaId").AsInteger();

    Query discriminacao(conexao, kSqlInserirItem);
    discriminacao.ParamByName("intTipoReceitaId") = item.TipoReceitaId;
    discriminacao.ParamByName("intReceitaId") = salva.ReceitaId;
    discriminacao.ParamByName("monReceitaDiscriminacao") = item.Valor.TextoNumerico();
    discriminacao.ExecSQL();
    transacao.Confirmar();
    return salva;
}

RespostaProcedimento CancelarItemReceita(Conexao& conexao, int comarca, int receitaId,
                                         int usuarioId) {
    Query cancelar(conexao, kSqlCancelarReceita);
    cancelar.ParamByName("intMunicipioComarcaId") = comarca;
    cancelar.ParamByName("intReceitaId") = receitaId;
    cancelar.ParamByName("intUsuarioId") = usuarioId;
    // The two names are the columns that kSqlCancelarReceita selects; they have to change
    // together.
    return ChamarProcedimento(cancelar, {"erro", "MSG"});
}

std::optional<QString> MensagemBoletoReceita(int codigo, bool JaCadastrado) {
    if (codigo == 0) return std::nullopt;
    if (codigo == -6 || codigo == -5 || codigo == -4) {
        if (JaCadastrado) return kReceitaBoletoCadastrado;
        return std::nullopt;
    }
    QString texto;
    switch (codigo) {
        case -2:
            texto = QStringLiteral(" Dv Inválido");
            break;
        case -3:
            texto = QStringLiteral(" Tamanho de Numero do Boleto Invalido");
            break;
        case -7:
            texto = QStringLiteral(" Já existe um processo para este boleto.");
            break;
        default:
            break;
    }
    // Code -2 gives "Erro N.: -2", a line break and " Dv Inválido"; a code without a case of its
    // own ends after the line break.
    return QStringLiteral("Erro N.: ") + QString::number(codigo) + QStringLiteral("\n") + texto;
}
