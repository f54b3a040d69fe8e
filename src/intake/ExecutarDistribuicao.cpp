#include "intake/ExecutarDistribuicao.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QVector>
#include <stdexcept>

#include "platform/ConfiguracaoInstalacao.h"
#include "platform/Mensagens.h"

namespace {

// clang-format off
// A procedure by name (%1) with its argument list (%2).
const QString kSqlChamada = QStringLiteral("select * from %1(%2)");

// What a failed call answers in place of the procedure's row.
const QString kSqlLinhaDeFalha = QStringLiteral(
    "SELECT -99 as intErro, :MSG::text as MSG, '' as intProcessoId, '' as dtaDistribuicao, '' as strVara, "
    "'' as strJuiz, '' as strCartorio, '' as strOficialJustica, '' as strEscrivao, "
    ":errosql::text as errosql");
// clang-format on

// The distribution procedures can run long.
constexpr int kTempoLimiteSegundos = 500;

// The date the procedures take for "no date".
const QString kSemData = QStringLiteral("01/01/1901");

// How a value is written into the call.
enum class Tipo { Inteiro, Texto, Decimal, Data, DataDoServidor };

struct Argumento {
    QString nome;
    Tipo tipo;
    QVariant valor;  // invalid: NULL
};

bool Vazio(const QVariant& valor) {
    return !valor.isValid() || valor.isNull() || valor.toString().trimmed().isEmpty();
}

bool Numerico(const QVariant& valor) {
    switch (valor.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Double:
        case QMetaType::Float:
            return true;
        default:
            return false;
    }
}

[[noreturn]] void Invalido(const QString& nome, const QVariant& valor) {
    throw ErroBanco(QStringLiteral("Valor inválido para %1: \"%2\".").arg(nome, valor.toString()),
                    ErroBanco::Tipo::Parametro);
}

// The input as an integer; a text that is not one fails the call.
QVariant Inteiro(const QString& nome, const QVariant& valor) {
    if (Numerico(valor)) {
        bool ok = false;
        const double d = valor.toDouble(&ok);
        if (!ok || d != static_cast<double>(static_cast<qint64>(d))) Invalido(nome, valor);
        return QVariant(valor.toLongLong());
    }
    bool ok = false;
    const qint64 numero = valor.toString().trimmed().toLongLong(&ok);
    if (!ok) Invalido(nome, valor);
    return QVariant(numero);
}

QVariant InteiroOuZero(const QString& nome, const QVariant& valor) {
    return Vazio(valor) ? QVariant(0) : Inteiro(nome, valor);
}

QVariant InteiroOuNulo(const QString& nome, const QVariant& valor) {
    return Vazio(valor) ? QVariant() : Inteiro(nome, valor);
}

// A Boolean input: true, a non-zero number, or the texts "S", "true", "1".
bool Logico(const QVariant& valor) {
    if (valor.typeId() == QMetaType::QString) {
        const QString texto = valor.toString().trimmed().toUpper();
        return texto == u"S" || texto == u"TRUE" || texto == u"1";
    }
    return valor.toBool();
}

QVariant Flag(const QVariant& valor) {
    return Logico(valor) ? QStringLiteral("S") : QStringLiteral("N");
}

// Texts reach the procedure exactly as typed.
QVariant Texto(const QVariant& valor) {
    return (!valor.isValid() || valor.isNull()) ? QVariant() : QVariant(valor.toString());
}

// The day/month/year text the server converts; with the time of day when
// the value has one. An empty date, or a masked edit without digits, is no
// date.
QString TextoData(const QVariant& valor) {
    if (valor.typeId() == QMetaType::QDateTime) {
        const QDateTime dataHora = valor.toDateTime();
        if (!dataHora.isValid()) return kSemData;
        if (dataHora.time() == QTime(0, 0)) return dataHora.toString(QStringLiteral("dd/MM/yyyy"));
        return dataHora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    if (valor.typeId() == QMetaType::QDate) {
        const QDate data = valor.toDate();
        return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : kSemData;
    }
    const QString texto = valor.toString().trimmed();
    for (const QChar c : texto)
        if (c.isDigit()) return texto;
    return kSemData;
}

// An amount typed as "1.234,56": points are thousands, the comma is the
// decimal separator. A number is taken as it is.
QVariant Valor(const QString& nome, const QVariant& valor) {
    if (Numerico(valor)) return QString::number(valor.toDouble(), 'f', 2);
    QString texto = valor.toString().trimmed();
    if (texto.isEmpty()) return QStringLiteral("0");
    texto.remove(u'.').replace(u',', u'.');
    bool ok = false;
    texto.toDouble(&ok);
    if (!ok) Invalido(nome, valor);
    return texto;
}

// The origin's unique number; the separators alone (with, in the
// exceptional registration, the installation's segment and court in their
// places) mean that none was typed.
QVariant NumeroUnico(const QVariant& valor, bool aceitarCodigosDaInstalacao) {
    if (!valor.isValid() || valor.isNull()) return QString();
    const QString texto = valor.toString().trimmed();
    if (texto == u"-....") return QString();
    if (aceitarCodigosDaInstalacao) {
        const ConfiguracaoInstalacao instalacao = ConfiguracaoInstalacao::Ler();
        if (texto ==
            QStringLiteral("-..%1.%2.").arg(instalacao.SegmentoJustica, instalacao.CodigoTribunal))
            return QString();
    }
    return valor.toString();
}

QVariant JuizExcluido(const QVariant& valor) {
    if (Vazio(valor)) return {};
    const QVariant juiz = Inteiro(QStringLiteral("JuizExcluidoId"), valor);
    return juiz.toLongLong() > 0 ? juiz : QVariant();
}

// "select * from <procedure>(...)" with every value a parameter, positional
// or by name.
void Montar(Query& consulta, const QString& procedimento, const QVector<Argumento>& argumentos,
            bool porNome) {
    QStringList partes;
    for (const Argumento& a : argumentos) {
        QString valor;
        switch (a.tipo) {
            case Tipo::Inteiro:
                valor = QStringLiteral(":%1::integer").arg(a.nome);
                break;
            case Tipo::Texto:
                valor = QStringLiteral(":%1::text").arg(a.nome);
                break;
            case Tipo::Decimal:
                valor = QStringLiteral(":%1::numeric").arg(a.nome);
                break;
            case Tipo::Data:
                valor = QStringLiteral("fnConverterData103(:%1)").arg(a.nome);
                break;
            case Tipo::DataDoServidor:
                valor = QStringLiteral("getdate()");
                break;
        }
        partes.append(porNome ? QStringLiteral("%1 => %2").arg(a.nome, valor) : valor);
    }
    consulta.Close();
    consulta.setSql(kSqlChamada.arg(procedimento, partes.join(QStringLiteral(", "))));
    for (const Argumento& a : argumentos) {
        if (a.tipo == Tipo::DataDoServidor) continue;
        if (!a.valor.isValid() || a.valor.isNull())
            consulta.ParamByName(a.nome).Clear();
        else
            consulta.ParamByName(a.nome) = a.valor;
    }
}

std::unique_ptr<Query> NovaConsulta(Conexao& conexao) {
    auto consulta = std::make_unique<Query>(conexao);
    consulta->CommandTimeout = kTempoLimiteSegundos;
    return consulta;
}

// The row that stands for a failed redistribution or exceptional
// registration: a non-zero error number and the reason in MSG, so that no
// caller can take it for a success; errosql carries the server's SQLSTATE.
std::unique_ptr<Query> LinhaDeFalha(Conexao& conexao, const ErroBanco* erro,
                                    const QString& motivo) {
    const QString mensagem = QStringLiteral("Erro ao executar a distribuição: %1").arg(motivo);
    try {
        auto linha = NovaConsulta(conexao);
        linha->setSql(kSqlLinhaDeFalha);
        linha->ParamByName(u"MSG") = mensagem;
        linha->ParamByName(u"errosql") = erro ? erro->sqlState() : QString();
        linha->Open();
        return linha;
    } catch (const std::exception&) {
        // Not even that row could be read (the connection is gone): the
        // reason it would have carried is shown instead.
        MensagemErro(mensagem);
        return nullptr;
    }
}

// Every parameter of the distribution procedures, in their order, with
// what a call passes for the ones it has no value for: a redistribution
// passes these for everything about the petition.
QVector<Argumento> ArgumentosNeutros() {
    return {
        {QStringLiteral("TipoDistribuicao"), Tipo::Inteiro, {}},
        {QStringLiteral("DistribuicaoouRedistribuicao"), Tipo::Texto, {}},
        {QStringLiteral("RedistribuicaoNormal"), Tipo::Texto, {}},
        {QStringLiteral("Excepcional"), Tipo::Texto, QStringLiteral("N")},
        {QStringLiteral("UsuarioId"), Tipo::Inteiro, {}},
        {QStringLiteral("ProcessoID"), Tipo::Inteiro, 0},
        {QStringLiteral("Abertura"), Tipo::DataDoServidor, {}},
        {QStringLiteral("MunicipioComarcaID"), Tipo::Inteiro, {}},
        {QStringLiteral("ParteAtiva"), Tipo::Texto, {}},
        {QStringLiteral("AdvogadoParteAtiva"), Tipo::Texto, {}},
        {QStringLiteral("PartePassiva"), Tipo::Texto, {}},
        {QStringLiteral("Observacao"), Tipo::Texto, {}},
        {QStringLiteral("QuantidadeDocumentos"), Tipo::Inteiro, 0},
        {QStringLiteral("Volumes"), Tipo::Inteiro, 0},
        {QStringLiteral("BoletoID"), Tipo::Inteiro, 0},
        {QStringLiteral("Plantao"), Tipo::Texto, QStringLiteral("N")},
        {QStringLiteral("DataPlantao"), Tipo::Data, kSemData},
        {QStringLiteral("AssistenciaJudiciaria"), Tipo::Texto, QStringLiteral("N")},
        {QStringLiteral("ParteIsentaCustas"), Tipo::Texto, QStringLiteral("N")},
        {QStringLiteral("SegredoJustica"), Tipo::Texto, QStringLiteral("N")},
        {QStringLiteral("ReuPreso"), Tipo::Texto, QStringLiteral("N")},
        {QStringLiteral("ClassificacaoID"), Tipo::Inteiro, {}},
        {QStringLiteral("SetorID"), Tipo::Inteiro, 0},
        {QStringLiteral("ComarcaOrigem"), Tipo::Texto, QStringLiteral("N")},
        {QStringLiteral("ValorAcao"), Tipo::Decimal, QStringLiteral("0.00")},
        {QStringLiteral("NumeroProcessoAntigo"), Tipo::Texto, QStringLiteral("0")},
        {QStringLiteral("ProcessoReferenciaID"), Tipo::Inteiro, 0},
        {QStringLiteral("VaraID"), Tipo::Inteiro, 0},
        {QStringLiteral("SecretariaID"), Tipo::Inteiro, 0},
        {QStringLiteral("OficialID"), Tipo::Inteiro, 0},
        {QStringLiteral("Motivo"), Tipo::Texto, {}},
        {QStringLiteral("MunicipioCartaPrecatoriaID"), Tipo::Inteiro, 0},
        {QStringLiteral("Expedicao"), Tipo::Data, kSemData},
        {QStringLiteral("NumeroCartaPrecatoria"), Tipo::Texto, QStringLiteral("0")},
        {QStringLiteral("Deprecante"), Tipo::Texto, {}},
        {QStringLiteral("PrazoCumprimento"), Tipo::Texto, QStringLiteral("0")},
        {QStringLiteral("DistritoPolicialID"), Tipo::Inteiro, 0},
        {QStringLiteral("DataInquerito"), Tipo::Data, kSemData},
        {QStringLiteral("dtaFato"), Tipo::Data, kSemData},
        {QStringLiteral("strOrigem"), Tipo::Texto, QStringLiteral("")},
        {QStringLiteral("NumeroInquerito"), Tipo::Texto, QStringLiteral("0")},
        {QStringLiteral("ProcessoIDOriginal"), Tipo::Texto, QStringLiteral("0")},
        {QStringLiteral("MunicipioComarcaIDOriginal"), Tipo::Inteiro, 0},
        {QStringLiteral("intMunicipioTermoId"), Tipo::Inteiro, 0},
        {QStringLiteral("MunicipioTermoIDOriginal"), Tipo::Inteiro, 0},
        {QStringLiteral("DataPagamento"), Tipo::Data, kSemData},
        {QStringLiteral("ClasseCNJId"), Tipo::Inteiro, {}},
        {QStringLiteral("CompetenciaId"), Tipo::Inteiro, {}},
        {QStringLiteral("intParteAutorId"), Tipo::Inteiro, 0},
        {QStringLiteral("intAdvogadoAutorId"), Tipo::Inteiro, 0},
        {QStringLiteral("intParteReuId"), Tipo::Inteiro, 0},
        {QStringLiteral("intMotivoRedistribuicaoid"), Tipo::Inteiro, -1},
        {QStringLiteral("strNumeroUnico"), Tipo::Texto, {}},
        {QStringLiteral("erro"), Tipo::Inteiro, {}},
        {QStringLiteral("MSG"), Tipo::Texto, {}},
        {QStringLiteral("BOLMOSTRASELECT"), Tipo::Texto, QStringLiteral("S")},
        {QStringLiteral("JuizExcluidoId"), Tipo::Inteiro, {}},
    };
}

Argumento& Procurar(QVector<Argumento>& argumentos, QStringView nome) {
    for (Argumento& a : argumentos)
        if (a.nome == nome) return a;
    throw std::logic_error("parâmetro da distribuição desconhecido: " +
                           nome.toString().toStdString());
}

void Definir(QVector<Argumento>& argumentos, QStringView nome, const QVariant& valor) {
    Procurar(argumentos, nome).valor = valor;
}

// The value converted by a conversion that names the parameter when the
// input does not convert.
void Definir(QVector<Argumento>& argumentos, QStringView nome,
             QVariant (*converter)(const QString& nome, const QVariant& valor),
             const QVariant& valor) {
    Definir(argumentos, nome, converter(nome.toString(), valor));
}

// An optional id as a variant input: none is an empty input.
QVariant Variante(const std::optional<int>& valor) {
    return valor ? QVariant(*valor) : QVariant();
}
const QVariant& Variante(const QVariant& valor) {
    return valor;
}

void Remover(QVector<Argumento>& argumentos, QStringView nome) {
    argumentos.removeIf([nome](const Argumento& a) { return a.nome == nome; });
}

// Where the case goes: what every call, distribution or redistribution,
// takes from its input.
template <typename Entrada>
void DefinirDestino(QVector<Argumento>& a, const Entrada& e) {
    Definir(a, u"TipoDistribuicao", Inteiro, e.TipoDistribuicao);
    Definir(a, u"DistribuicaoouRedistribuicao",
            Logico(e.DistribuicaoouRedistribuicao) ? QStringLiteral("D") : QStringLiteral("R"));
    Definir(a, u"RedistribuicaoNormal",
            Logico(e.RedistribuicaoNormal) ? QStringLiteral("N") : QStringLiteral("S"));
    Definir(a, u"UsuarioId", Inteiro, e.UsuarioId);
    Definir(a, u"MunicipioComarcaID", Inteiro, e.MunicipioComarcaID);
    Definir(a, u"ClassificacaoID", Inteiro, e.ClassificacaoID);
    Definir(a, u"ProcessoReferenciaID", InteiroOuZero, e.ProcessoReferenciaID);
    Definir(a, u"VaraID", InteiroOuZero, e.VaraID);
    Definir(a, u"SecretariaID", InteiroOuZero, e.SecretariaID);
    Definir(a, u"Motivo", Texto(e.Motivo));
    Definir(a, u"ClasseCNJId", Inteiro, e.ClasseCNJId);
    Definir(a, u"CompetenciaId", Inteiro, e.CompetenciaId);
}

// The petition of a new case, as the initial petition and the exceptional
// registration both hold it.
template <typename Entrada>
void DefinirPeticao(QVector<Argumento>& a, const Entrada& e) {
    DefinirDestino(a, e);
    Definir(a, u"Excepcional", Flag(e.Excepcional));
    // The date typed, not the server's clock (no date: the procedure takes
    // the clock itself).
    Argumento& abertura = Procurar(a, u"Abertura");
    abertura.tipo = Tipo::Data;
    abertura.valor = TextoData(e.Abertura);
    Definir(a, u"ParteAtiva", Texto(e.ParteAtiva));
    Definir(a, u"AdvogadoParteAtiva", Texto(e.AdvogadoParteAtiva));
    Definir(a, u"PartePassiva", Texto(e.PartePassiva));
    Definir(a, u"Observacao", Texto(e.Observacao));
    Definir(a, u"QuantidadeDocumentos", Inteiro, e.QuantidadeDocumentos);
    Definir(a, u"Volumes", Inteiro, e.Volumes);
    Definir(a, u"AssistenciaJudiciaria", Flag(e.AssistenciaJudiciaria));
    Definir(a, u"ParteIsentaCustas", Flag(e.ParteIsentaCustas));
    Definir(a, u"SegredoJustica", Flag(e.SegredoJustica));
    Definir(a, u"ReuPreso", Flag(e.ReuPreso));
    Definir(a, u"SetorID", InteiroOuZero, e.SetorID);
    Definir(a, u"ComarcaOrigem", Flag(e.ComarcaOrigem));
    Definir(a, u"ValorAcao", Valor, e.ValorAcao);
    Definir(a, u"MunicipioCartaPrecatoriaID", InteiroOuZero, e.MunicipioCartaPrecatoriaID);
    Definir(a, u"Expedicao", TextoData(e.Expedicao));
    Definir(a, u"NumeroCartaPrecatoria", Texto(e.NumeroCartaPrecatoria));
    Definir(a, u"Deprecante", Texto(e.Deprecante));
    Definir(a, u"DistritoPolicialID", InteiroOuZero, e.DistritoPolicialID);
    Definir(a, u"DataInquerito", TextoData(e.DataInquerito));
    Definir(a, u"dtaFato", TextoData(e.dtaFato));
    Definir(a, u"strOrigem", Texto(e.strOrigem));
    Definir(a, u"NumeroInquerito", Texto(e.NumeroInquerito));
    Definir(a, u"ProcessoIDOriginal", Texto(e.ProcessoIDOriginal));
    Definir(a, u"MunicipioComarcaIDOriginal", InteiroOuZero, e.MunicipioComarcaIDOriginal);
    Definir(a, u"intMunicipioTermoId", Inteiro, e.intMunicipioTermoId);
    Definir(a, u"MunicipioTermoIDOriginal", InteiroOuZero, e.MunicipioTermoIDOriginal);
    Definir(a, u"intParteAutorId", InteiroOuNulo, Variante(e.intParteAutorId));
    Definir(a, u"intAdvogadoAutorId", InteiroOuNulo, Variante(e.intAdvogadoAutorId));
    Definir(a, u"intParteReuId", InteiroOuNulo, Variante(e.intParteReuId));
}

}  // namespace

std::unique_ptr<Query> ExecutarDistribuicao(Conexao& conexao, const EntradaDistribuicao& e) {
    try {
        auto consulta = NovaConsulta(conexao);
        QVector<Argumento> argumentos = ArgumentosNeutros();
        DefinirPeticao(argumentos, e);
        Definir(argumentos, u"BoletoID", InteiroOuZero, e.BoletoID);
        Definir(argumentos, u"Plantao", Flag(e.Plantao));
        Definir(argumentos, u"DataPlantao", TextoData(e.DataPlantao));
        Definir(argumentos, u"NumeroProcessoAntigo", Texto(e.NumeroProcessoAntigo));
        Definir(argumentos, u"PrazoCumprimento",
                InteiroOuZero(QStringLiteral("PrazoCumprimento"), e.PrazoCumprimento).toString());
        Definir(argumentos, u"DataPagamento", TextoData(e.DataPagamento));
        Definir(argumentos, u"strNumeroUnico", NumeroUnico(e.strNumeroUnico, false));
        Definir(argumentos, u"JuizExcluidoId", JuizExcluido(e.JuizExcluidoId));
        Montar(*consulta, QStringLiteral("SP_Distribuicao"), argumentos, false);
        consulta->Open();
        return consulta;
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("Erro ao chamar sp_distribuição"));
        return nullptr;
    }
}

std::unique_ptr<Query> ExecutarDistribuicaoLote(Conexao& conexao,
                                                const EntradaDistribuicaoLote& e) {
    auto consulta = NovaConsulta(conexao);
    try {
        QVector<Argumento> argumentos = ArgumentosNeutros();
        DefinirDestino(argumentos, e);
        Definir(argumentos, u"ProcessoID", Inteiro, e.ProcessoID);
        Definir(argumentos, u"intMotivoRedistribuicaoid", Inteiro, e.intMotivoRedistribuicaoid);
        Definir(argumentos, u"JuizExcluidoId", JuizExcluido(e.JuizExcluidoId));
        // The redistribution procedures have no switch for the result row.
        Remover(argumentos, u"BOLMOSTRASELECT");
        Montar(*consulta,
               e.LC140 ? QStringLiteral("SP_DistribuicaoLoteLC140")
                       : QStringLiteral("SP_DistribuicaoLote"),
               argumentos, false);
        consulta->Open();
        return consulta;
    } catch (const std::exception& erro) {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        return LinhaDeFalha(conexao, dynamic_cast<const ErroBanco*>(&erro),
                            MensagemDaExcecao(erro));
    }
}

std::unique_ptr<Query> ExecutarDistribuicaoExcepcional(Conexao& conexao,
                                                       const EntradaDistribuicaoExcepcional& e) {
    auto consulta = NovaConsulta(conexao);
    try {
        // Without an old number the case gets a new one: -1 as the case and
        // as the old number.
        const QVariant antigo =
            Vazio(e.NumeroProcessoAntigo) ? QVariant(QStringLiteral("-1")) : e.NumeroProcessoAntigo;
        QVector<Argumento> argumentos = ArgumentosNeutros();
        DefinirPeticao(argumentos, e);
        Definir(argumentos, u"ProcessoID", Inteiro(QStringLiteral("NumeroProcessoAntigo"), antigo));
        Definir(argumentos, u"NumeroProcessoAntigo", Texto(antigo));
        Definir(argumentos, u"OficialID", InteiroOuZero, e.OficialID);
        Definir(argumentos, u"PrazoCumprimento", Texto(e.PrazoCumprimento));
        Definir(argumentos, u"strNumeroUnico", NumeroUnico(e.strNumeroUnico, true));
        // Called by name: the judge left out of the draw keeps the
        // procedure's default, nobody.
        Remover(argumentos, u"JuizExcluidoId");
        Montar(*consulta, QStringLiteral("sp_Distribuicao"), argumentos, true);
        consulta->Open();
        return consulta;
    } catch (const std::exception& erro) {
        return LinhaDeFalha(conexao, dynamic_cast<const ErroBanco*>(&erro),
                            MensagemDaExcecao(erro));
    }
}
