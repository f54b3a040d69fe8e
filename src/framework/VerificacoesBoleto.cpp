#include "framework/VerificacoesBoleto.h"

#include <optional>

#include "framework/FormModelo.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/Conexao.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace {

// clang-format off
const QString kSqlBoletoNaoCancelado = QStringLiteral(
    "select b.intBoletoId"
    "  from tblBoleto b"
    "  join tblBoletoStatus s on s.intBoletoStatusId = b.intBoletoStatusId"
    " where b.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and b.intNumeroBoleto = :intNumeroBoleto"
    "   and s.strBoletoStatus <> 'Cancelado'"
    " order by b.intBoletoId limit 1");

const QString kSqlSerieDoBoleto = QStringLiteral(
    "select intRegistroBoletoId from tblRegistroBoleto"
    " where intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and intSerieInicial <= :intNumeroBoleto and intSerieFinal >= :intNumeroBoleto"
    " order by intRegistroBoletoId limit 1");

const QString kSqlOutroProcessoDoBoleto = QStringLiteral(
    "select intProcessoId from tblProcesso"
    " where intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and intBoletoId = :intBoletoId"
    "   and intProcessoId <> :intProcessoId");

// One lock per district and number: the text is the one the distribution procedure hashes.
const QString kSqlTravarNumeroBoleto = QStringLiteral(
    "select pg_advisory_xact_lock(hashtextextended('tblboleto:' || :comarca::text || ':' || :numero::text, 0))");

const QString kSqlProcessoDoNumeroBoleto = QStringLiteral(
    "select p.intProcessoId"
    "  from tblProcesso p"
    "  join tblBoleto b on b.intBoletoId = p.intBoletoId"
    "                  and b.intMunicipioComarcaId = p.intMunicipioComarcaId"
    " where b.intNumeroBoleto = :intNumeroBoleto"
    "   and p.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by p.intProcessoId limit 1");

const QString kSqlPlantao = QStringLiteral(
    "select case when extract(hour from m.momento) > 7 and extract(hour from m.momento) < 18"
    "             and extract(isodow from m.momento) between 1 and 5 then 0 else 1 end as DataHoraValida,"
    "       (select count(*) from tblFeriado f"
    "         where f.intMunicipioComarcaId = :intMunicipioComarcaId"
    "           and f.dtaInicio <= m.momento"
    "           and (m.momento <= f.dtaFim"
    "                or (f.dtaFim = date_trunc('day', f.dtaFim)"
    "                    and m.momento < f.dtaFim + interval '1 day'))) as Feriados"
    "  from (select coalesce(fnConverterData103(:dataHora), getdate()) as momento) m");
// clang-format on

// Numbers of more digits do not fit the slip column (bigint) and are no
// slip of any district.
constexpr int kMaximoDigitosBoleto = 18;

// The first column of the first row, when there is a row.
std::optional<int> PrimeiroId(Query& consulta) {
    consulta.Open();
    if (consulta.IsEmpty()) return std::nullopt;
    return consulta.Fields(0).AsInteger();
}

int Recusar(const QString& mensagem, int codigo) {
    MensagemAviso(mensagem);
    return codigo;
}

}  // namespace

bool EhNumeroDeBoleto(const QString& texto) {
    if (texto.isEmpty() || texto.size() > kMaximoDigitosBoleto) return false;
    for (const QChar c : texto)
        if (c < u'0' || c > u'9') return false;
    return true;
}

void TravarNumeroBoleto(Conexao& conexao, const QString& comarcaId, const QString& numero) {
    if (!EhNumeroDeBoleto(numero)) return;
    if (conexao.TransacoesAbertas() == 0)
        throw ErroBanco(QStringLiteral("O número do boleto só pode ser reservado numa transação."),
                        ErroBanco::Tipo::Parametro);
    // Both written as the database writes its integers ("0123" is 123), so that this lock and
    // the procedure's are one.
    Query trava(conexao, kSqlTravarNumeroBoleto);
    trava.ParamByName("comarca") = QString::number(comarcaId.trimmed().toLongLong());
    trava.ParamByName("numero") = QString::number(numero.toLongLong());
    trava.Open();
}

std::optional<int> ProcessoDoNumeroBoleto(Conexao& conexao, const QString& comarcaId,
                                          const QString& numero) {
    if (!EhNumeroDeBoleto(numero)) return std::nullopt;
    Query consulta(conexao, kSqlProcessoDoNumeroBoleto);
    consulta.ParamByName("intNumeroBoleto") = numero;
    consulta.ParamByName("intMunicipioComarcaId") = comarcaId.trimmed();
    return PrimeiroId(consulta);
}

std::optional<int> BoletoNaoCanceladoDaComarca(Conexao& conexao, const QString& numero,
                                               const QString& comarcaId) {
    Query consulta(conexao, kSqlBoletoNaoCancelado);
    consulta.ParamByName("intMunicipioComarcaId") = comarcaId.trimmed();
    consulta.ParamByName("intNumeroBoleto") = numero;
    return PrimeiroId(consulta);
}

std::optional<int> SerieDaComarcaDoBoleto(Conexao& conexao, const QString& numero,
                                          const QString& comarcaId) {
    Query consulta(conexao, kSqlSerieDoBoleto);
    consulta.ParamByName("intMunicipioComarcaId") = comarcaId.trimmed();
    consulta.ParamByName("intNumeroBoleto") = numero;
    return PrimeiroId(consulta);
}

bool ValidarDvBoleto(const QString& numero, const QString& digito) {
    bool inteiro = false;
    const int informado = digito.trimmed().toInt(&inteiro);
    const QString normalizado = QString::number(inteiro ? informado : 0);

    const QString texto = QStringLiteral("0") + numero;
    int soma = 0;
    int peso = 2;
    for (qsizetype i = texto.size() - 1; i >= 0; --i) {
        soma += peso * (texto.at(i).unicode() - u'0');
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    const int calculado = (resto == 0 || resto == 1) ? 0 : 11 - resto;
    return QString::number(calculado) == normalizado;
}

int ValidarBoleto(const QString& boleto, const QString& comarcaId, const QString& processoId) {
    return ValidarBoleto(Sessao().Conexao, boleto, comarcaId, processoId);
}

int ValidarBoleto(Conexao& conexao, const QString& boleto, const QString& comarcaId,
                  const QString& processoId) {
    QString numero = boleto;
    if (boleto.contains(u'-')) {
        const QString digito = boleto.right(1);
        numero = boleto.left(boleto.size() - 2);
        if (!ValidarDvBoleto(numero, digito))
            return Recusar(QStringLiteral("Dígito Verificador Inválido!"), -1);
        if (boleto.size() != 13 && boleto.size() != 19)
            return Recusar(QStringLiteral("Tamanho de Número do Boleto  Inválido!"), -2);
    }
    // A text that is no number can be no slip: it is not found, rather than
    // a conversion failure of the statement.
    if (!EhNumeroDeBoleto(numero))
        return Recusar(QStringLiteral("Boleto Não Encontrado ou Cancelado."), -3);

    const std::optional<int> encontrado = BoletoNaoCanceladoDaComarca(conexao, numero, comarcaId);
    if (!encontrado) return Recusar(QStringLiteral("Boleto Não Encontrado ou Cancelado."), -3);
    const int boletoId = *encontrado;

    if (!processoId.trimmed().isEmpty()) {
        Query consulta(conexao, kSqlOutroProcessoDoBoleto);
        consulta.ParamByName("intMunicipioComarcaId") = comarcaId.trimmed();
        consulta.ParamByName("intBoletoId") = boletoId;
        consulta.ParamByName("intProcessoId") = processoId.trimmed();
        consulta.Open();
        if (!consulta.IsEmpty())
            return Recusar(QStringLiteral("O Boleto já está vinculado a Outro Processo."), -4);
    }

    if (numero.size() != 17 && !SerieDaComarcaDoBoleto(conexao, numero, comarcaId))
        return Recusar(QStringLiteral("Faixa de Boleto Inválida."), -5);
    return boletoId;
}

int EhPlantao(const QString& dataHora, const QString& comarcaId) {
    TSessao* sessao = SessaoAtual();
    if (!sessao) return -1;
    return EhPlantao(sessao->Conexao, dataHora, comarcaId);
}

int EhPlantao(Conexao& conexao, const QString& dataHora, const QString& comarcaId) {
    try {
        // Office hours by the server: 08:00 to 17:59, Monday to Friday. A
        // holiday covers dtaInicio to dtaFim; the holiday screen keeps whole
        // days with their end at midnight, which stands for the whole of
        // that day.
        Query consulta(conexao, kSqlPlantao);
        consulta.ParamByName("intMunicipioComarcaId") = comarcaId.trimmed();
        consulta.ParamByName("dataHora") = dataHora.trimmed();
        consulta.Open();
        if (consulta.FieldByName("DataHoraValida").AsInteger() != 0) return 1;
        return consulta.FieldByName("Feriados").AsInteger() > 0 ? 1 : 0;
    } catch (const std::exception&) {
        // -1 is the documented "could not tell" (most often a text that is
        // no date): each caller decides what an unknown moment means and
        // says so to the user in its own words.
        return -1;
    }
}
