// The small services that forms of every area call on the main window: case
// number and id, digests, document numbers and the arrest-warrant warning.
// Each one uses the shared connection and the session's district and keeps
// no state of its own.

#include "platform/Documentos.h"
#include "platform/Mensagens.h"
#include "shell/FormPrincipal.h"

namespace {

// Profile that administers users of every district.
constexpr int kPerfilIrrestrito = 11;

}  // namespace

QString TFormPrincipal::TextoSqlMandadoPrisao() {
    return QStringLiteral(
        "SELECT COUNT(*) AS Quantidade"
        "  FROM tblMandado m"
        "  JOIN tblMandadoPrisao mp ON mp.intMandadoId = m.intMandadoId"
        "   AND mp.intMunicipioComarcaId = m.intMunicipioComarcaId"
        " WHERE m.intMunicipioComarcaId = :intMunicipioComarcaId"
        "   AND m.intProcessoId = :intProcessoId"
        "   AND mp.intTipoSituacaoMandadoPrisaoId = 1");
}

QString TFormPrincipal::BuscarIdProcesso(const QString& sequencial, const QString& dv,
                                         const QString& ano, const QString& origem) {
    // The parts are typed texts; they travel as parameters, which the server
    // reads as the integers the columns hold. Segment and court take no part.
    Query consulta(Conexao, QStringLiteral(
        "select intProcessoId from tblProcesso"
        " where intNSequencial = :intNSequencial"
        "   and intNDV = :intNDV"
        "   and intNAno = :intNAno"
        "   and intNUnidadeOrigemId = :intNUnidadeOrigemId"
        "   and intMunicipioComarcaId = :intMunicipioComarcaId"));
    consulta.ParamByName("intNSequencial") = sequencial.trimmed();
    consulta.ParamByName("intNDV") = dv.trimmed();
    consulta.ParamByName("intNAno") = ano.trimmed();
    consulta.ParamByName("intNUnidadeOrigemId") = origem.trimmed();
    consulta.ParamByName("intMunicipioComarcaId") = ComarcaId;
    consulta.Open();
    if (consulta.IsEmpty()) return QStringLiteral("-1");
    return consulta.FieldByName("intProcessoId").AsString();
}

QString TFormPrincipal::BuscarNumeroUnico(const QString& processoId) {
    Query consulta(Conexao, QStringLiteral(
        "select strNumeroUnico from tblProcesso"
        " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId"));
    consulta.ParamByName("intProcessoId") = processoId.trimmed();
    consulta.ParamByName("intMunicipioComarcaId") = ComarcaId;
    consulta.Open();
    if (consulta.IsEmpty()) return {};
    return consulta.FieldByName("strNumeroUnico").AsString();
}

QString TFormPrincipal::CalcularMD5(const QString& texto) const {
    return ::CalcularMD5(texto);
}

QString TFormPrincipal::LimparDocumento(const QString& texto) const {
    return ::LimparDocumento(texto);
}

bool TFormPrincipal::ValidarDigitosCPFCNPJ(const QString& digitos, int tipo) const {
    return ::ValidarDigitosCPFCNPJ(digitos, tipo);
}

bool TFormPrincipal::AvisarMandadosPrisao(const QString& processoId, const QString& operacao) {
    SqlMandadoPrisao.Close();
    SqlMandadoPrisao.ParamByName("intMunicipioComarcaId") = ComarcaId;
    SqlMandadoPrisao.ParamByName("intProcessoId") = processoId.trimmed();
    SqlMandadoPrisao.Open();
    const int quantidade = SqlMandadoPrisao.FieldByName("Quantidade").AsInteger();
    SqlMandadoPrisao.Close();
    if (quantidade < 1) return true;
    return Confirmar(QStringLiteral("Processo possui (") + QString::number(quantidade) +
                     QStringLiteral(") mandado(s) de prisão aguardando cumprimento.") +
                     QStringLiteral("\r") + QStringLiteral("Deseja continuar com a operação ") +
                     operacao + QStringLiteral(" ?"));
}

bool TFormPrincipal::PerfilIrrestrito() const {
    return PerfilId == kPerfilIrrestrito;
}

QString TFormPrincipal::SomenteDigitos(const QString& texto) const {
    return ::SomenteDigitos(texto);
}
