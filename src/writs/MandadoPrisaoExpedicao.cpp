/*
 * Opens the arrest warrant's window for a new or a stored warrant and carries the data between it
 * and the database. PedirMandadoPrisao returns the entered values without storing them;
 * VerMandadoPrisao reads the stored row, shows it and sends what was confirmed to
 * sp_AlterarMandadoPrisao. ArgumentosDoMandadoPrisao turns the window's values into named
 * arguments and leaves it to the given function what becomes of them.
 */
#include "writs/MandadoPrisaoExpedicao.h"

#include "framework/ChamadaProcedimento.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"
#include "writs/ExpedirMandadoRegras.h"

namespace expedicao {

namespace {

const QString kSqlMandadoPrisao = QStringLiteral(
    "select mp.intMandadoPrisaoId, mp.strNumeroMandadoPrisao, mp.intTipoSituacaoMandadoPrisaoId,"
    "       mp.intAssuntoCNJDelitoPrincipalId, mp.dtaValidade, mp.dtaDelito, mp.bolRecaptura, mp.strSinteseDecisao,"
    "       mp.strNumeroMandadoPrisaoAnterior, mp.intJuizId, mp.intTipoProcedimentoOrigemId,"
    "       mp.strNumeroProcedimentoOrigem, mp.strNomeProcedimentoOrigem, mp.intTipoPrisaoid, mp.intPrazoPrisao,"
    "       mp.numValorFianca, mp.strPenaImposta, mp.strRegimeCumprimentoPena, mp.intProcessoParteId,"
    "       mp.chrEnvio, mp.strErro"
    "  from tblMandadoPrisao mp"
    " where mp.intMandadoId = :intMandadoId and mp.intMunicipioComarcaId = :intMunicipioComarcaId");

// The casts give an argument its type even when VerMandadoPrisao clears it to null. The names have
// to match those ArgumentosDoMandadoPrisao passes, less the ones filtered out before the call.
const QString kSqlAlterar = QStringLiteral(
    "select * from sp_AlterarMandadoPrisao(:intMunicipioComarcaId, :intMandadoPrisaoId, :intUsuarioId,"
    " :intTipoSituacaoMandadoPrisaoId::integer, :intAssuntoCNJDelitoPrincipalId::integer,"
    " :dtaValidade::timestamp, :dtaDelito::timestamp, :bolRecaptura::text, :strSinteseDecisao::text,"
    " :strNumeroMandadoPrisaoAnterior::text, :intJuizId::integer, :intTipoProcedimentoOrigemId::integer,"
    " :strNumeroProcedimentoOrigem::text, :strNomeProcedimentoOrigem::text, :intTipoPrisaoid::integer,"
    " :intPrazoPrisao::integer, :numValorFianca::numeric, :intprocessoparteid::integer)");

}  // namespace

std::shared_ptr<DadosMandadoPrisao> PedirMandadoPrisao(QWidget* dono,
                                                       const OrigemMandadoPrisao& origem) {
    MensagemInformacao(expedir::kAvisoMandadoPrisao);
    TFormInformacoesMandadoPrisao informacoes(dono, origem);
    // Set before the window runs, since a new warrant has no stored chrEnvio to show.
    informacoes.SituacaoEnvio = QStringLiteral("N");
    informacoes.exec();
    if (!informacoes.Confirmado) return nullptr;
    // Puts the values in an object of their own, which outlives the window destroyed on return.
    return std::make_shared<DadosMandadoPrisao>(informacoes.Valores());
}

// Calls p once for each argument before returning, so p may refer to the caller's locals. The
// warrant's number goes as it stands; the other typed texts are trimmed and become null when
// blank.
void ArgumentosDoMandadoPrisao(const DadosMandadoPrisao& m,
                               const std::function<void(const char*, const QVariant&)>& p) {
    // Zero means nothing chosen and becomes null.
    const auto id = [](int valor) { return valor ? QVariant(valor) : QVariant(); };
    const auto texto = [](const QString& valor) {
        return valor.trimmed().isEmpty() ? QVariant() : QVariant(valor.trimmed());
    };
    QString fianca = m.Fianca.trimmed();
    // The points go first: "1.234,56" becomes "1234,56" and then "1234.56". In the other order the
    // decimal point would be removed too, giving "123456".
    fianca.remove(u'.').replace(u',', u'.');
    p("strNumeroMandadoPrisao", m.Numero);
    p("strNumeroMandadoPrisaoAnterior", texto(m.NumeroAnterior));
    p("intJuizId", id(m.JuizId));
    p("intPrazoPrisao",
      m.Prazo.trimmed().isEmpty() ? QVariant() : QVariant(m.Prazo.trimmed().toInt()));
    p("numValorFianca", fianca.isEmpty() ? QVariant() : QVariant(fianca));
    p("intprocessoparteid", id(m.ProcessoParteId));
    p("intTipoPrisaoid", id(m.TipoPrisaoId));
    p("strPenaImposta", texto(m.Pena));
    // The capital S counts: VerMandadoPrisao filters this name with qstrcmp, which is case
    // sensitive.
    p("StrRegimeCumprimentoPena", texto(m.Regime));
    p("intTipoProcedimentoOrigemId", id(m.TipoOrigemId));
    p("strNumeroProcedimentoOrigem", texto(m.NumeroOrigem));
    p("strNomeProcedimentoOrigem", texto(m.NomeOrigem));
    p("intAssuntoCNJDelitoPrincipalId", id(m.AssuntoId));
    // A date becomes the start of its day, to fit a timestamp; an invalid date becomes null.
    p("dtaDelito", m.Delito.isValid() ? QVariant(m.Delito.startOfDay()) : QVariant());
    p("dtaValidade", m.Validade.isValid() ? QVariant(m.Validade.startOfDay()) : QVariant());
    p("bolRecaptura", m.Recapturado ? QStringLiteral("S") : QStringLiteral("N"));
    p("intTipoSituacaoMandadoPrisaoId", id(m.SituacaoId));
    p("strSinteseDecisao", texto(m.Sintese));
    p("chrEnvio", QStringLiteral("N"));
}

// Returns true only after the procedure reported success. A missing row, a cancelled window or a
// failed call gives false, and of these the cancelled window alone shows no message.
bool VerMandadoPrisao(QWidget* dono, int mandadoId, const OrigemMandadoPrisao& origem) {
    TSessao& sessao = Sessao();
    Query lido(sessao.Conexao, kSqlMandadoPrisao);
    lido.ParamByName("intMandadoId") = mandadoId;
    lido.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    lido.Open();
    if (lido.IsEmpty()) {
        ShowMessage(QStringLiteral("Dados não encontrados."));
        return false;
    }
    // Both helpers read the current row of lido, which has to stay open until intMandadoPrisaoId
    // is read below.
    const auto texto = [&lido](const char* coluna) { return lido.FieldByName(coluna).AsString(); };
    const auto inteiro = [&lido](const char* coluna) {
        return lido.FieldByName(coluna).AsInteger();
    };
    DadosMandadoPrisao d;
    d.Numero = texto("strNumeroMandadoPrisao");
    d.SituacaoId = inteiro("intTipoSituacaoMandadoPrisaoId");
    d.AssuntoId = inteiro("intAssuntoCNJDelitoPrincipalId");
    d.Validade = lido.FieldByName("dtaValidade").AsDate();
    d.Delito = lido.FieldByName("dtaDelito").AsDate();
    // Any text but "S" reads as not recaptured.
    d.Recapturado = texto("bolRecaptura") == u"S";
    d.Sintese = texto("strSinteseDecisao");
    d.NumeroAnterior = texto("strNumeroMandadoPrisaoAnterior");
    d.JuizId = inteiro("intJuizId");
    d.TipoOrigemId = inteiro("intTipoProcedimentoOrigemId");
    d.NumeroOrigem = texto("strNumeroProcedimentoOrigem");
    d.NomeOrigem = texto("strNomeProcedimentoOrigem");
    d.TipoPrisaoId = inteiro("intTipoPrisaoid");
    d.Prazo = texto("intPrazoPrisao");
    d.Fianca = texto("numValorFianca");
    d.Pena = texto("strPenaImposta");
    d.Regime = texto("strRegimeCumprimentoPena");
    d.ProcessoParteId = inteiro("intProcessoParteId");

    TFormInformacoesMandadoPrisao informacoes(dono, origem);
    informacoes.Preencher(d);
    // The sending state and its errors are not carried in d, so Preencher does not bring them.
    informacoes.SituacaoEnvio = texto("chrEnvio");
    informacoes.ErrosEnvio = texto("strErro");
    informacoes.exec();
    if (!informacoes.Confirmado) return false;

    const DadosMandadoPrisao v = informacoes.Valores();
    Query chamada(sessao.Conexao, kSqlAlterar);
    const auto p = [&chamada](const char* nome, const QVariant& valor) {
        if (valor.isNull())
            chamada.ParamByName(nome).Clear();
        else
            chamada.ParamByName(nome) = valor;
    };
    // kSqlAlterar has no parameter of these names, so they are dropped here before p would look
    // them up.
    ArgumentosDoMandadoPrisao(v, [&p](const char* nome, const QVariant& valor) {
        // The issue's own arguments that a change does not take.
        for (const char* fora :
             {"strNumeroMandadoPrisao", "strPenaImposta", "StrRegimeCumprimentoPena", "chrEnvio"})
            if (qstrcmp(nome, fora) == 0) return;
        p(nome, valor);
    });
    // The keys and the user come from the session and the row read, not from the window, so an
    // edit cannot move the change to another warrant.
    p("intMunicipioComarcaId", sessao.ComarcaId);
    p("intMandadoPrisaoId", inteiro("intMandadoPrisaoId"));
    p("intUsuarioId", sessao.UsuarioId);
    const RespostaProcedimento r = ChamarProcedimento(chamada, {"erro", "msg"});
    if (!r.Ok()) {
        ShowMessage(QStringLiteral("Erro ao alterar as informações do mandado de prisão."));
        return false;
    }
    ShowMessage(QStringLiteral("Informações alteradas com sucesso"));
    return true;
}

}  // namespace expedicao
