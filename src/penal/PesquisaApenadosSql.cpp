/*
 * Builds the SQL text and the bound values of the convict search, without running anything.
 * Condicoes turns a Filtro into one where clause and appends the matching values to the Consulta;
 * Sintetica, Analitica and Contagem set it in their own selects over the shared joins. Text and
 * values belong together, and whoever runs them also binds :intMunicipioComarcaId, which is not in
 * the list. RecusaOrdem should be asked before Sintetica, since the movement order names a column
 * that Analitica alone returns.
 */
#include "penal/PesquisaApenadosSql.h"

#include <QStringList>

namespace pesquisa_apenados {

namespace {

const QString kColunas = QStringLiteral(
    "a.intApenadoId, a.strApenado, a.strPai, a.strMae, a.dtaDataNascimento, a.bolSexo,"
    " s.strApenadoStatus, l.strLocalCumprimentoPena, v.intPenaEmDias,"
    " v.dtaTerminoPenaRecalculado");

// The left join keeps a convict with no place of serving; the inner joins drop one that has no row
// in the view or no status.
const QString kOrigem = QStringLiteral(
    "  from tblApenado a\n"
    "  join viewCalculoApenado v on v.intApenadoId = a.intApenadoId\n"
    "  join tblApenadoStatus s on s.intApenadoStatusId = a.intApenadoStatusId\n"
    "  left join tblLocalCumprimentoPena l\n"
    "    on l.intLocalCumprimentoPenaId = a.intLocalCumprimentoPenaId\n");

// The conditions of the convict set; the movement's only when asked.
QString Condicoes(const Filtro& f, bool comMovimentacao, Consulta& c) {
    // The district always opens the list, so the where clause is never empty.
    QStringList w{QStringLiteral("a.intMunicipioComarcaId = :intMunicipioComarcaId")};
    const auto par = [&](const char* nome, const QVariant& valor) {
        c.parametros.append({QString::fromLatin1(nome), valor});
    };
    // strpos looks for the text literally, so % or _ in a name are not wildcards; a name of blanks
    // adds no condition.
    if (f.nome && !f.nome->trimmed().isEmpty()) {
        w << QStringLiteral("strpos(upper(a.strApenado), upper(:strApenado)) > 0");
        par("strApenado", f.nome->trimmed());
    }
    if (f.nascimentoInicial.isValid()) {
        w << QStringLiteral("a.dtaDataNascimento::date >= :dtaNascimentoInicial");
        par("dtaNascimentoInicial", f.nascimentoInicial);
    }
    // The cast to date drops the time of day, so a value at any hour of the last day still falls
    // within the bound.
    if (f.nascimentoFinal.isValid()) {
        w << QStringLiteral("a.dtaDataNascimento::date <= :dtaNascimentoFinal");
        par("dtaNascimentoFinal", f.nascimentoFinal);
    }
    if (f.sexo) {
        w << QStringLiteral("upper(a.bolSexo) = upper(:bolSexo)");
        par("bolSexo", *f.sexo);
    }
    if (f.status) {
        w << QStringLiteral("a.intApenadoStatusId = :intApenadoStatusId");
        par("intApenadoStatusId", *f.status);
    }
    if (f.tempo) {
        // The operator comes from these three constants because it is written into the SQL, while
        // the number of days is bound.
        const char* op = f.comparacao == Comparacao::Menor   ? "<"
                         : f.comparacao == Comparacao::Maior ? ">"
                                                             : "=";
        w << QStringLiteral("v.intPenaEmDias %1 :intPenaEmDias").arg(QLatin1String(op));
        par("intPenaEmDias", DiasDaPena(f.anos, f.meses, f.dias));
    }
    if (f.solturaInicial.isValid()) {
        w << QStringLiteral("v.dtaTerminoPenaRecalculado::date >= :dtaSolturaInicial");
        par("dtaSolturaInicial", f.solturaInicial);
    }
    if (f.solturaFinal.isValid()) {
        w << QStringLiteral("v.dtaTerminoPenaRecalculado::date <= :dtaSolturaFinal");
        par("dtaSolturaFinal", f.solturaFinal);
    }
    if (f.local) {
        w << QStringLiteral("a.intLocalCumprimentoPenaId = :intLocalCumprimentoPenaId");
        par("intLocalCumprimentoPenaId", *f.local);
    }
    // The alias m exists in the selects of Analitica alone; the other statements pass false, or
    // they would name an unknown table.
    if (comMovimentacao && f.tipoMovimentacao) {
        w << QStringLiteral("m.intTipoMovimentacaoVECId = :intTipoMovimentacaoVECId");
        par("intTipoMovimentacaoVECId", *f.tipoMovimentacao);
    }
    // A chosen status, in liberty or not, is what the clerk asked for.
    if (!f.incluirLiberdade && !f.status) w << QStringLiteral("a.intApenadoStatusId <> 4");
    return QStringLiteral(" where ") + w.join(QStringLiteral("\n   and ")) + u'\n';
}

struct DadosOrdem {
    const char* chave;  // over the output columns
    const char* legenda;
};

// Indexed by the numeric value of Ordem, so the rows must follow the enum: Local is 7 and takes
// the eighth row. The keys carry no table alias because they sort the outer select u by its output
// columns.
const DadosOrdem kOrdens[] = {
    {"strApenado", "Ordenação: apenados por ordem alfabética"},
    {"dtaDataNascimento, strApenado", "Ordenação: data de nascimento"},
    {"bolSexo, strApenado", "Ordenação: tipo de sexo"},
    {"strApenadoStatus, strApenado", "Ordenação: situação do apenado"},
    {"intPenaEmDias, strApenado", "Ordenação: tempo de cumprimento de pena"},
    {"dtaTerminoPenaRecalculado, strApenado", "Ordenação: previsão de soltura"},
    {"strTipoMovimentacaoVEC, strApenado, dtaMovimentacaoVEC", "Ordenação: tipo de movimentação"},
    {"strLocalCumprimentoPena, strApenado", "Ordenação: local de cumprimento de pena"},
    {"intApenadoId", "Ordenação: apenados por numeração"},
};

}  // namespace

// A year counts 365 days and a month 30, with no calendar: 1 year, 6 months and 10 days give 10 +
// 365 + 180 = 555.
int DiasDaPena(int anos, int meses, int dias) {
    return dias + anos * 365 + meses * 30;
}

Consulta Sintetica(const Filtro& f, Ordem ordem) {
    Consulta c;
    c.sql = QStringLiteral("select * from (select ") + kColunas + u'\n' + kOrigem +
            Condicoes(f, false, c) + QStringLiteral(") u order by ") +
            QString::fromLatin1(kOrdens[static_cast<int>(ordem)].chave) +
            QStringLiteral(", intApenadoId");
    return c;
}

// The first select takes the movements tied to the convict and, by its left join, keeps a convict
// that has none, unless a movement type is asked, as that condition fails on null. The second
// takes those tied to its cases. union, unlike union all, drops equal rows, so a movement reached
// both ways is listed once. The movement order already ends with the date, so the date is added to
// the other keys only.
Consulta Analitica(const Filtro& f, Ordem ordem) {
    Consulta c;
    const QString movimento = QStringLiteral(
        ", m.intMovimentacaoVECId, m.intTipoMovimentacaoVECId, t.strTipoMovimentacaoVEC,"
        " m.dtaMovimentacaoVEC, 1 as contador\n");
    // The condition is written in both selects; its values are bound once.
    const QString condicoes = Condicoes(f, true, c);
    c.sql = QStringLiteral("select * from (\nselect ") + kColunas + movimento + kOrigem +
            QStringLiteral(
                "  left join tblMovimentacaoVEC m\n"
                "    on m.intApenadoId = a.intApenadoId"
                " and m.intMunicipioComarcaId = a.intMunicipioComarcaId\n"
                "  left join tblTipoMovimentacaoVEC t"
                " on t.intTipoMovimentacaoVECId = m.intTipoMovimentacaoVECId\n") +
            condicoes + QStringLiteral("union\nselect ") + kColunas + movimento + kOrigem +
            QStringLiteral(
                "  join tblProcessoVEC pv\n"
                "    on pv.intApenadoId = a.intApenadoId"
                " and pv.intMunicipioComarcaId = a.intMunicipioComarcaId\n"
                "  join tblMovimentacaoVEC m\n"
                "    on m.intProcessoVECId = pv.intProcessoVECId"
                " and m.intMunicipioComarcaId = pv.intMunicipioComarcaId\n"
                "  join tblTipoMovimentacaoVEC t"
                " on t.intTipoMovimentacaoVECId = m.intTipoMovimentacaoVECId\n") +
            condicoes + QStringLiteral(") u order by ") +
            QString::fromLatin1(kOrdens[static_cast<int>(ordem)].chave) +
            (ordem == Ordem::Movimentacao ? QString() : QStringLiteral(", dtaMovimentacaoVEC")) +
            QStringLiteral(", intApenadoId, intMovimentacaoVECId");
    return c;
}

// Leaves out the movement joins and their condition, so a convict with several movements is not
// counted once for each.
Consulta Contagem(const Filtro& f) {
    Consulta c;
    c.sql = QStringLiteral("select count(a.strApenado) as totalApenados\n") + kOrigem +
            Condicoes(f, false, c);
    return c;
}

std::optional<QString> RecusaOrdem(bool sintetico, Ordem ordem) {
    if (sintetico && ordem == Ordem::Movimentacao)
        return QStringLiteral("Relatório não permitido em modo sintético");
    return std::nullopt;
}

QString Legenda(Ordem ordem) {
    return QString::fromUtf8(kOrdens[static_cast<int>(ordem)].legenda);
}

}  // namespace pesquisa_apenados
