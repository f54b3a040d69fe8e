/*
 * Turns what a user types into search values, builds the SQL that lists matching cases or
 * convicts, and judges whether a case may be appended to another. Typed case numbers are split by
 * Partir and put back together by Montar, with the public functions checking lengths in between.
 * The SQL builders assemble fixed fragments and leave values to named parameters, so typed text
 * never enters a statement's text. Nothing here keeps state between calls; an empty optional means
 * unusable input in the parsers but acceptance in RecusaApenso.
 */
#include "penal/EscolhaProcessoVECRegras.h"

#include <QRegularExpression>

namespace escolha_vec {

namespace {

// "/" and "-" out, the trailing capitals apart.
struct NumeroPartido {
    QString corpo;
    QString letras;
};

// Separators go first, so that letters are found with or without a hyphen: "123/2009-AB" gives
// corpo "1232009" and letras "AB". Only A to Z count as letters; lower-case ones stay in corpo.
NumeroPartido Partir(const QString& texto) {
    QString t = texto.trimmed();
    t.remove(u'/');
    t.remove(u'-');
    qsizetype fim = t.size();
    while (fim > 0 && t[fim - 1] >= u'A' && t[fim - 1] <= u'Z') --fim;
    return {t.left(fim), t.mid(fim)};
}

// Needs a corpo of at least 5 characters, which both callers check: "1232009" gives "123" and
// "2009", but 4 characters would leave nothing before the slash, and with fewer left() gets a
// negative length and returns the whole text.
QString Montar(const QString& corpo, const QString& letras) {
    QString numero = corpo.left(corpo.size() - 4) + u'/' + corpo.right(4);
    if (!letras.isEmpty()) numero += u'-' + letras;
    return numero;
}

// Refers to the alias v, so each statement that uses it must name viewEscolherProcessoVEC v.
const QString kLinhaProcesso = QStringLiteral(
    "fnLinhaProcessoVEC(v.strNumeroProcessoVEC, v.strParte, v.intPenaAno, v.intPenaMes,"
    " v.intPenaDia, v.strCrime, v.strProcessoVECStatus, v.dtaProcessoVEC, v.intProcessoVECId)");

QString FiltroSituacao(Situacao situacao) {
    switch (situacao) {
        case Situacao::Tramitando:
            return QStringLiteral(" and v.bolStatusFinalizacao = 'N'");
        case Situacao::Arquivado:
            return QStringLiteral(" and v.bolStatusFinalizacao = 'S'");
        case Situacao::Todos:
            break;
    }
    return {};
}

}  // namespace

TextosModo Textos(Modo modo) {
    switch (modo) {
        case Modo::NumeroVEC:
            return {
                QStringLiteral("Escolher Processo por Número"), QStringLiteral("Número VEC:"), {}};
        case Modo::Sentenciado:
            return {QStringLiteral("Escolher Processo por Nome do(a) Sentenciado(a)"),
                    QStringLiteral("Nome:"), QStringLiteral("Nome do(a) Sentenciado(a)")};
        case Modo::Vulgo:
            return {QStringLiteral("Escolher Processo pelo Vulgo do(a) Sentenciado(a)"),
                    QStringLiteral("Vulgo:"), QStringLiteral("Vulgo do(a) Sentenciado(a)")};
        case Modo::Conhecimento:
            // Leaves the switch so that the final return serves this mode and every path returns a
            // value.
            break;
    }
    return {QStringLiteral("Escolher Processo de Conhecimento"), QStringLiteral("Nº Conhecimento:"),
            QStringLiteral("Número do Processo de Conhecimento")};
}

QString NumeroVECPesquisado(const QString& texto) {
    const QString t = texto.trimmed();
    // The length includes separators: "12345" stays as typed, while "1/2009" has 6 characters and
    // goes on to be rebuilt as "1/2009".
    if (t.size() <= 5 || t.contains(u'.')) return t;
    const NumeroPartido p = Partir(t);
    // Many letters can pass the first length test with a short body, as "12-ABCD" does; Montar
    // could not split it, so the text stays as typed.
    if (p.corpo.size() < 5) return t;
    return Montar(p.corpo, p.letras.left(1));
}

std::optional<QString> NumeroVECDoApenso(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.contains(u'.')) return t;
    const NumeroPartido p = Partir(t);
    // Letters count here too: "123/4" leaves 4 characters and gives nothing, whereas "123AB"
    // passes with 5 and is then returned as typed because its body is too short to split.
    if (p.corpo.size() + p.letras.size() <= 4) return std::nullopt;
    if (p.corpo.size() < 5) return t;
    return Montar(p.corpo, p.letras);
}

QString ParametroPesquisa(const QString& texto, bool temCartorio) {
    const QString t = texto.trimmed();
    // "SILVA" becomes "SILVA%", matching from the start, or "%SILVA%", matching anywhere. An empty
    // text leaves only wildcards, which match any non-null value.
    return temCartorio ? t + u'%' : u'%' + t + u'%';
}

std::optional<PartesConhecimento> PartesDoConhecimento(const QString& sequencial, const QString& dv,
                                                       const QString& ano, const QString& unidade) {
    // At most 9 digits keeps the largest value, 999999999, within a 32-bit int, so toInt cannot
    // overflow; signs and blanks fail the pattern.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,9}$"));
    const auto numero = [](const QString& t) -> std::optional<int> {
        const QString limpo = t.trimmed();
        if (!digitos.match(limpo).hasMatch()) return std::nullopt;
        return limpo.toInt();
    };
    const auto s = numero(sequencial);
    const auto d = numero(dv);
    const auto a = numero(ano);
    if (!s || !d || !a) return std::nullopt;
    PartesConhecimento partes{*s, *d, *a, std::nullopt};
    // A blank unit is allowed and leaves the search open to any unit, as "0000" does, but a unit
    // that is not a number refuses the whole search.
    if (!unidade.trimmed().isEmpty()) {
        const auto u = numero(unidade);
        if (!u) return std::nullopt;
        if (*u != 0) partes.unidadeOrigem = *u;
    }
    return partes;
}

// The numero argument matters only in the Conhecimento mode; the situation filter applies in all
// of them. Fragments are joined without separators, so each must carry its own spaces.
QString SqlEscolha(Modo modo, NumeroConhecimento numero, Situacao situacao) {
    const QString filtro = FiltroSituacao(situacao);
    switch (modo) {
        case Modo::NumeroVEC:
            return QStringLiteral("select v.intProcessoVECId as id, ") + kLinhaProcesso +
                   QStringLiteral(
                       " as item from viewEscolherProcessoVEC v"
                       " where v.intMunicipioComarcaId = :intMunicipioComarcaId"
                       " and v.strNumeroProcessoVEC like :strNumeroProcessoVEC") +
                   filtro + QStringLiteral(" order by v.dtaProcessoVEC, v.intProcessoVECId");
        case Modo::Sentenciado:
        case Modo::Vulgo: {
            // The window function runs after the where clause, so the date shown is the latest
            // among the cases that pass the filters. By nickname the partition includes strVulgo,
            // giving each nickname of a party its own latest date. Ordering by intParteId after
            // the name keeps the cases of namesakes apart.
            const bool vulgo = modo == Modo::Vulgo;
            // One top line per party, with its latest case's date; its cases
            // follow in number order.
            return QStringLiteral(
                       "select v.intParteId as subsqlid,"
                       " fnLinhaSentenciadoVEC(") +
                   (vulgo ? QStringLiteral("v.strVulgo, coalesce(v.strParte, '')")
                          : QStringLiteral("v.strParte, null")) +
                   QStringLiteral(
                       ", v.strMae, v.strPai,"
                       " max(v.dtaProcessoVEC) over (partition by v.intParteId") +
                   (vulgo ? QStringLiteral(", v.strVulgo") : QString()) +
                   QStringLiteral("), v.intParteId) as item, v.intProcessoVECId as id, ") +
                   kLinhaProcesso +
                   QStringLiteral(
                       " as subitem from viewEscolherProcessoVEC v"
                       " where v.intMunicipioComarcaId = :intMunicipioComarcaId and ") +
                   (vulgo ? QStringLiteral(
                                "fnNormalizarNome(v.strVulgo) like fnNormalizarNome(:strVulgo)")
                          : QStringLiteral(
                                "fnNormalizarNome(v.strParte) like fnNormalizarNome(:strParte)")) +
                   filtro +
                   (vulgo
                        ? QStringLiteral(
                              " order by v.strVulgo, v.strParte, v.intParteId, v.strNumeroProcessoVEC")
                        : QStringLiteral(
                              " order by v.strParte, v.intParteId, v.strNumeroProcessoVEC"));
        }
        case Modo::Conhecimento:
            break;
    }
    // A null unit switches its condition off; the cast gives PostgreSQL a type for a parameter
    // that may be null. The caller must bind the parameters of the chosen number kind only.
    const QString condicao =
        numero == NumeroConhecimento::Unico
            ? QStringLiteral(
                  " and r.intNSequencial = :intNSequencial and r.intNDV = :intNDV"
                  " and r.intNAno = :intNAno"
                  " and (cast(:intNUnidadeOrigem as integer) is null"
                  "      or r.intNUnidadeOrigemId = :intNUnidadeOrigem)")
            : QStringLiteral(" and r.strProcessoOrigem like :strProcessoOrigem");
    // A row is one origin with its principal case, so a case with two matching origins appears
    // under both.
    return QStringLiteral(
               "select r.intProcessoRelacionadoVECId as subsqlid,"
               " fnLinhaOrigemVEC(r.strProcessoOrigem, r.strMunicipioOrigem, r.strVaraOrigem,"
               " r.strTipoOrigem) as item, v.intProcessoVECId as id, ") +
           kLinhaProcesso +
           QStringLiteral(
               " as subitem from viewProcessoRelacionadoVEC r"
               " join viewEscolherProcessoVEC v on v.intProcessoVECId = r.intProcessoVECPrincipalId"
               " and v.intMunicipioComarcaId = r.intMunicipioComarcaPrincipalId"
               " where r.intMunicipioComarcaPrincipalId = :intMunicipioComarcaId") +
           condicao + filtro +
           QStringLiteral(
               " order by r.strProcessoOrigem, r.intProcessoRelacionadoVECId, v.strNumeroProcessoVEC");
}

// Only the parameter of the chosen branch exists in the statement. Names are normalised on both
// sides, so the typed name and the stored one are compared in the same form.
QString SqlEscolhaApenado(bool porNumero) {
    return QStringLiteral(
               "select a.intApenadoId as id,"
               " fnLinhaApenadoVEC(a.intApenadoId, a.strApenado, a.strMae, a.strPai) as item"
               " from tblApenado a where a.intMunicipioComarcaId = :intMunicipioComarcaId and ") +
           (porNumero
                ? QStringLiteral("a.intApenadoId = :intApenadoId")
                : QStringLiteral("fnNormalizarNome(a.strApenado) like fnNormalizarNome(:strApenado)"
                                 " order by a.strApenado, a.intApenadoId"));
}

QString TextoContagem(int processos) {
    if (processos <= 0) return kNenhumProcesso;
    return QStringLiteral("Foram encontrados ") + QString::number(processos) +
           QStringLiteral(" processos.");
}

// The first failed check decides the message, and no value means the record may be saved. The
// not-found test comes before the comparison with the main case, so that two zero ids are reported
// as not found.
std::optional<Recusa> RecusaApenso(const DadosApenso& dados) {
    const QString numero = QStringLiteral("edtNumeroProcessoVEC");
    if (dados.inclusao) {
        if (dados.apensoId <= 0) return Recusa{kNaoLocalizado, TipoMensagem::Aviso, 1, numero};
        if (dados.apensoId == dados.processoId)
            return Recusa{kApensoEleMesmo, TipoMensagem::Aviso, 1, numero};
        if (dados.jaApensado) return Recusa{kJaApensado, TipoMensagem::Aviso, 1, numero};
    }
    // Checked for changes as well as inclusions; a default QDate is invalid, so a date never
    // filled in is refused here.
    if (!dados.data.isValid())
        return Recusa{kSemDataApenso, TipoMensagem::Aviso, 1, QStringLiteral("dtaApensoVEC")};
    return std::nullopt;
}

}  // namespace escolha_vec
