/*
 * Turns a filled EntradaAlteracaoPeticao into a single call of sp_AlterarPeticaoInicial. Small
 * converters decide whether a field travels as a value or as NULL, and Ligar puts the outcome on
 * the query under the parameter's name. The query is opened once everything is bound and is handed
 * over with its result. No value is judged here, so whatever must be refused has to be refused
 * before the call.
 */
#include "intake/AlterarPeticaoInicial.h"

#include <QVariant>

namespace {

// The procedure receives its arguments by position, so the order of this list matters, while the
// order of the Ligar calls does not. A name changed here must change in its Ligar call too. The
// casts keep each argument typed even when it is NULL.
const QString kSqlAlterarPeticaoInicial = QStringLiteral(
    "select * from sp_AlterarPeticaoInicial("
    " :intMunicipioComarcaId::integer, :intProcessoId::integer, :NovaClasseCNJId::integer,"
    " :NovaCompetenciaId::integer, :strmotivo::text, :strNumeroProcessoAntigo::text,"
    " :strNumeroProcessoComarca::text, :strParteAtiva::text, :strAdvogadoParteAtiva::text,"
    " :strPartePassiva::text, :intQuantidadeDocumentos::integer, :intVolumes::integer,"
    " :bolPlantao::text, :dtaPlantao::timestamp, :bolAssistenciaJudiciaria::text,"
    " :bolParteIsentaCustas::text, :bolSegredoJustica::text, :bolReuPreso::text,"
    " :bolComarcaOrigem::text, :monAcao::numeric, :intMunicipioComarcaOrigemId::integer,"
    " :intMunicipioTermoId::integer, :intMunicipioTermoOrigemId::integer,"
    " :intParteAutorId::integer, :intAdvogadoAutorId::integer, :intParteReuId::integer,"
    " :strObservacao::text, :intClassificacaoId::integer, :strNumeroCartaPrecatoria::text,"
    " :dtaExpedicao::timestamp, :intMunicipioCartaPrecatoriaId::integer, :strDeprecante::text,"
    " :strPrazoCumprimento::text, :strNumeroInquerito::text, :dtaInquerito::timestamp,"
    " :dtaFato::timestamp, :strOrigem::text, :intDistritoPolicialId::integer,"
    " :intnumeroboleto::bigint, :dtapagamento::timestamp, :bolInternet::text,"
    " :monValorBoleto::numeric, :intUsuarioId::integer)");

// An unticked box is sent as "N", so the procedure gets an explicit answer and not a NULL.
QVariant Flag(bool marcado) {
    return marcado ? QStringLiteral("S") : QStringLiteral("N");
}

// Negative ids become NULL just as 0 does.
QVariant Id(int id) {
    return id > 0 ? QVariant(id) : QVariant();
}

// Trimming only decides whether there is any text; what is sent keeps its outer spaces.
QVariant Texto(const QString& texto) {
    return texto.trimmed().isEmpty() ? QVariant() : QVariant(texto);
}

// Unlike Id, a zero that was really given stays 0; only the absent value becomes NULL.
template <typename T>
QVariant Opcional(const std::optional<T>& valor) {
    return valor ? QVariant::fromValue(*valor) : QVariant();
}

// Money travels as a decimal with two places, never through a double's digits.
QVariant ValorDinheiro(const std::optional<double>& valor) {
    // 1234.5 becomes "1234.50", with a point whatever the locale, which the numeric cast in the
    // SQL reads.
    return valor ? QVariant(QString::number(*valor, 'f', 2)) : QVariant();
}

// The parameters are timestamps, so a plain day is sent as its midnight.
QVariant Data(const QDate& data) {
    return data.isValid() ? QVariant(QDateTime(data, QTime(0, 0))) : QVariant();
}

// Keeps the time of day, which Data would set to midnight.
QVariant DataHora(const QDateTime& data) {
    return data.isValid() ? QVariant(data) : QVariant();
}

// The converters answer an invalid QVariant for "no value"; it is cleared here and not assigned.
void Ligar(Query& consulta, const char* nome, const QVariant& valor) {
    if (!valor.isValid() || valor.isNull())
        consulta.ParamByName(QString::fromLatin1(nome)).Clear();
    else
        consulta.ParamByName(QString::fromLatin1(nome)) = valor;
}

}  // namespace

std::unique_ptr<Query> ExecutarAlteracaoPeticao(Conexao& conexao,
                                                const EntradaAlteracaoPeticao& e) {
    // The unique_ptr owns the query from the start, so an exception while binding or opening
    // releases it.
    auto consulta = std::make_unique<Query>(conexao, kSqlAlterarPeticaoInicial);
    Query& q = *consulta;
    Ligar(q, "intMunicipioComarcaId", Id(e.MunicipioComarcaId));
    Ligar(q, "intProcessoId", Id(e.ProcessoId));
    Ligar(q, "NovaClasseCNJId", Id(e.NovaClasseCNJId));
    Ligar(q, "NovaCompetenciaId", Id(e.NovaCompetenciaId));
    // Bound without Texto, so a text of spaces goes as it stands; the party names, the lawyer's
    // name, Observacao and Origem do the same.
    Ligar(q, "strmotivo", e.Motivo);
    Ligar(q, "strNumeroProcessoAntigo", Texto(e.NumeroProcessoAntigo));
    Ligar(q, "strNumeroProcessoComarca", Texto(e.NumeroProcessoComarca));
    Ligar(q, "strParteAtiva", e.ParteAtiva);
    Ligar(q, "strAdvogadoParteAtiva", e.AdvogadoParteAtiva);
    Ligar(q, "strPartePassiva", e.PartePassiva);
    Ligar(q, "intQuantidadeDocumentos", Opcional(e.QuantidadeDocumentos));
    Ligar(q, "intVolumes", Opcional(e.Volumes));
    Ligar(q, "bolPlantao", Flag(e.Plantao));
    // A date still held in the entry is dropped when Plantao is off, so "N" never travels with a
    // date.
    Ligar(q, "dtaPlantao", e.Plantao ? DataHora(e.DataPlantao) : QVariant());
    Ligar(q, "bolAssistenciaJudiciaria", Flag(e.AssistenciaJudiciaria));
    Ligar(q, "bolParteIsentaCustas", Flag(e.ParteIsentaCustas));
    Ligar(q, "bolSegredoJustica", Flag(e.SegredoJustica));
    Ligar(q, "bolReuPreso", Flag(e.ReuPreso));
    Ligar(q, "bolComarcaOrigem", Flag(e.ComarcaOrigem));
    Ligar(q, "monAcao", ValorDinheiro(e.ValorAcao));
    Ligar(q, "intMunicipioComarcaOrigemId", Id(e.MunicipioComarcaOrigemId));
    Ligar(q, "intMunicipioTermoId", Id(e.MunicipioTermoId));
    Ligar(q, "intMunicipioTermoOrigemId", Id(e.MunicipioTermoOrigemId));
    Ligar(q, "intParteAutorId", Id(e.ParteAutorId));
    Ligar(q, "intAdvogadoAutorId", Id(e.AdvogadoAutorId));
    Ligar(q, "intParteReuId", Id(e.ParteReuId));
    Ligar(q, "strObservacao", e.Observacao);
    Ligar(q, "intClassificacaoId", Id(e.ClassificacaoId));
    Ligar(q, "strNumeroCartaPrecatoria", Texto(e.NumeroCartaPrecatoria));
    Ligar(q, "dtaExpedicao", Data(e.Expedicao));
    Ligar(q, "intMunicipioCartaPrecatoriaId", Id(e.MunicipioCartaPrecatoriaId));
    Ligar(q, "strDeprecante", Texto(e.Deprecante));
    Ligar(q, "strPrazoCumprimento", Texto(e.PrazoCumprimento));
    Ligar(q, "strNumeroInquerito", Texto(e.NumeroInquerito));
    Ligar(q, "dtaInquerito", Data(e.DataInquerito));
    Ligar(q, "dtaFato", Data(e.DataFato));
    Ligar(q, "strOrigem", e.Origem);
    Ligar(q, "intDistritoPolicialId", Id(e.DistritoPolicialId));
    // Tested here and not through Id, whose int parameter could cut a 64-bit number.
    Ligar(q, "intnumeroboleto", e.NumeroBoleto > 0 ? QVariant(e.NumeroBoleto) : QVariant());
    Ligar(q, "dtapagamento", Data(e.DataPagamento));
    Ligar(q, "bolInternet", Flag(e.Internet));
    Ligar(q, "monValorBoleto", ValorDinheiro(e.ValorBoleto));
    Ligar(q, "intUsuarioId", Id(e.UsuarioId));
    // Opened as a select because the procedure answers with a row. Its erro column is not examined
    // here; the caller must read it before taking the alteration as done.
    q.Open();
    return consulta;
}
