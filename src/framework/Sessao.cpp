// The session's values and the small services that forms of every area call
// on them: case number and id, digests, document numbers, the arrest-warrant
// warning and the handling of transactions a batch left open. Each one uses
// the shared connection and the session's district.

#include "framework/Sessao.h"

#include <stdexcept>

#include "framework/Vocabulario.h"
#include "platform/Documentos.h"
#include "platform/Mensagens.h"

namespace {

TSessao* sessaoAtual = nullptr;

// The case whose unique number has these parts, in the session's district.
const QString kSqlIdProcessoPorPartes = QStringLiteral(
    "select intProcessoId from tblProcesso"
    " where intNSequencial = :intNSequencial"
    "   and intNDV = :intNDV"
    "   and intNAno = :intNAno"
    "   and intNUnidadeOrigemId = :intNUnidadeOrigemId"
    "   and intMunicipioComarcaId = :intMunicipioComarcaId");

// The unique number of a case of the session's district.
const QString kSqlNumeroUnico = QStringLiteral(
    "select strNumeroUnico from tblProcesso"
    " where intProcessoId = :intProcessoId and "
    "intMunicipioComarcaId = :intMunicipioComarcaId");

}  // namespace

TSessao& Sessao() {
    if (!sessaoAtual) throw std::logic_error("A sessão do programa não existe.");
    return *sessaoAtual;
}

TSessao* SessaoAtual() {
    return sessaoAtual;
}

TSessao::TSessao() = default;

TSessao::~TSessao() {
    if (sessaoAtual == this) sessaoAtual = nullptr;
}

void TSessao::Registrar() {
    sessaoAtual = this;
}

TConfProcesso& TSessao::ObterConfProcesso() {
    if (!ConfProcesso) ConfProcesso = std::make_unique<TConfProcesso>();
    return *ConfProcesso;
}

QString TSessao::TextoSqlMandadoPrisao() {
    return QStringLiteral(
        "SELECT COUNT(*) AS Quantidade"
        "  FROM tblMandado m"
        "  JOIN tblMandadoPrisao mp ON mp.intMandadoId = m.intMandadoId"
        "   AND mp.intMunicipioComarcaId = m.intMunicipioComarcaId"
        " WHERE m.intMunicipioComarcaId = :intMunicipioComarcaId"
        "   AND m.intProcessoId = :intProcessoId"
        "   AND mp.intTipoSituacaoMandadoPrisaoId = 1");
}

QString TSessao::BuscarIdProcesso(const QString& sequencial, const QString& dv, const QString& ano,
                                  const QString& origem) {
    // The parts are typed texts; they travel as parameters, which the server
    // reads as the integers the columns hold. Segment and court take no part.
    Query consulta(Conexao, kSqlIdProcessoPorPartes);
    consulta.ParamByName("intNSequencial") = sequencial.trimmed();
    consulta.ParamByName("intNDV") = dv.trimmed();
    consulta.ParamByName("intNAno") = ano.trimmed();
    consulta.ParamByName("intNUnidadeOrigemId") = origem.trimmed();
    consulta.ParamByName("intMunicipioComarcaId") = ComarcaId;
    consulta.Open();
    if (consulta.IsEmpty()) return QStringLiteral("-1");
    return consulta.FieldByName("intProcessoId").AsString();
}

QString TSessao::BuscarNumeroUnico(const QString& processoId) {
    Query consulta(Conexao, kSqlNumeroUnico);
    consulta.ParamByName("intProcessoId") = processoId.trimmed();
    consulta.ParamByName("intMunicipioComarcaId") = ComarcaId;
    consulta.Open();
    if (consulta.IsEmpty()) return {};
    return consulta.FieldByName("strNumeroUnico").AsString();
}

bool TSessao::AvisarMandadosPrisao(const QString& processoId, const QString& operacao) {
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

bool TSessao::PerfilIrrestrito() const {
    return PerfilId == perfil::Administrador;
}

QString TSessao::CalcularMD5(const QString& texto) const {
    return ::CalcularMD5(texto);
}

QString TSessao::LimparDocumento(const QString& texto) const {
    return ::LimparDocumento(texto);
}

bool TSessao::ValidarDigitosCPFCNPJ(const QString& digitos, int tipo) const {
    return ::ValidarDigitosCPFCNPJ(digitos, tipo);
}

QString TSessao::SomenteDigitos(const QString& texto) const {
    return ::SomenteDigitos(texto);
}

void TSessao::AvancarProgresso(int passo) const {
    if (AoAvancarProgresso) AoAvancarProgresso(passo);
}

bool TSessao::MenuVisivel(const QString& nome) const {
    return AoConsultarMenuVisivel && AoConsultarMenuVisivel(nome);
}
