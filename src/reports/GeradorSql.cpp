/*
 * Turns a report definition into one SELECT with bound values and runs it. MontarInstrucao gathers
 * the columns and the conditions first, because these decide which tables the joins must connect.
 * Each value is stored at the moment its placeholder is numbered, and AbrirInstrucao relies on
 * that shared order to bind them. SessaoGeradorDe supplies the session values, among them the
 * district that limits every statement.
 */
#include "reports/GeradorSql.h"

#include <QStringList>
#include <QSysInfo>

#include "framework/Sessao.h"
#include "framework/SqlVariavel.h"
#include "platform/db/Query.h"
#include "platform/db/SqlParametros.h"
#include "reports/GeradorRelatorio.h"

namespace {

const QString kComarca = QStringLiteral("intMunicipioComarcaId");

// Finds the join that leads from one table to the other, or nullptr. A join's campo is a column of
// the table that owns the join, so linking two tables takes a lookup in each direction.
TGJoin* Juncao(const TGTable& de, const TGTable& para) {
    for (const auto& j : de.juncoes)
        if (j->tabelaDestino.compare(para.nome, Qt::CaseInsensitive) == 0) return j.get();
    return nullptr;
}

// "LEFT JOIN t ON t.a = o.b", and the district matched when both tables
// carry it: keys are an id plus the district.
QString LinhaJuncao(const TGTable& t, const TGJoin& deT, const TGTable& outra,
                    const TGJoin& deOutra) {
    const TGField* a = t.CampoPorNome(deT.campo);
    const TGField* b = outra.CampoPorNome(deOutra.campo);
    QString linha = QStringLiteral("LEFT JOIN %1 %2 ON %3 = %4")
                        .arg(CitarGerador(t.nome), CitarGerador(t.alias), a->NomeQualificado(),
                             b->NomeQualificado());
    const TGField* ca = t.CampoPorNome(kComarca);
    const TGField* cb = outra.CampoPorNome(kComarca);
    // When the join key is itself the district column, the ON clause already compares it, and the
    // extra condition is left out.
    if (ca && cb && ca != a)
        linha += QStringLiteral(" AND %1 = %2").arg(ca->NomeQualificado(), cb->NomeQualificado());
    return linha;
}

}  // namespace

QString InstrucaoGerador::Posicional() const {
    return QString::fromUtf8(TraduzirParametros(texto).texto);
}

InstrucaoGerador MontarInstrucao(const TGViewer& relatorio) {
    const TGerador& gerador = relatorio.gerador;
    InstrucaoGerador instrucao;

    // The printed, grouped and ordered columns, each once.
    auto usar = [&](const TGField* c) {
        // Fields are compared by address, so one that is printed, grouped on and ordered by is
        // selected once, at the place where it was first met.
        if (c && !instrucao.colunas.contains(c)) instrucao.colunas << c;
    };
    if (relatorio.principal) {
        const TGDetailBand& p = *relatorio.principal;
        for (const auto& l : p.campos) usar(l->campo);
        if (p.cabecalho)
            for (const auto& l : p.cabecalho->campos) usar(l->campo);
        if (p.rodape)
            for (const auto& l : p.rodape->campos) usar(l->campo);
        usar(p.campoGrupo);
    }
    for (const auto& o : relatorio.ordenacoes) usar(o->campo);
    if (instrucao.colunas.isEmpty())
        throw ErroGerador(QStringLiteral("O relatório não tem nenhum campo para imprimir."));

    // The conditions first: they tell which tables they need.
    ParametrosGerador parametros;
    TGTable* processo = gerador.TabelaPorNome(QStringLiteral("tblProcesso"));
    if (!processo)
        throw ErroGerador(QStringLiteral("O mapa de tabelas não tem a tabela tblProcesso."));
    // Every run, whatever the report filters: no secret case, the session's district.
    // (Placeholders one statement after the other: a sum's operands have no order.)
    const QString segredo = parametros.Marcar(QStringLiteral("N"));
    // The two automatic values take :g1 and :g2, so the report's own filters start at :g3.
    const QString comarca = parametros.Marcar(gerador.Sessao().intComarcaId);
    const QString automaticas =
        processo->CampoPorNome(QStringLiteral("bolSegredoJustica"))->NomeQualificado() +
        QStringLiteral(" = ") + segredo + QStringLiteral(" AND ") +
        processo->CampoPorNome(kComarca)->NomeQualificado() + QStringLiteral(" = ") + comarca;

    // The automatic conditions read tblProcesso, so it is needed even when the report prints
    // nothing from it.
    QList<const TGTable*> precisas{processo};
    QStringList partes;
    bool grupoAberto = false;
    const TGFilter* anterior = nullptr;
    for (const auto& f : relatorio.filtros) {
        if (!f->ComValor()) continue;
        const QString condicao = f->CondicaoSql(parametros);
        if (condicao.isEmpty()) continue;
        if (!precisas.contains(f->campo->tabela)) precisas << f->campo->tabela;
        // The connector comes from the previous filter that gave a condition, not from this one.
        // Skipped filters never become anterior, so they leave no stray AND or OR behind.
        if (anterior) partes << (anterior->ou ? QStringLiteral("OR") : QStringLiteral("AND"));
        QString item;
        // A group opens at the first filter marked agrupado and closes after the first one that is
        // not, which still belongs to it. With A marked and joined by OR, then B and C unmarked
        // and B joined by AND, the parts read "( A OR B ) AND C".
        if (f->agrupado && !grupoAberto) {
            item = QStringLiteral("( ");
            grupoAberto = true;
        }
        item += condicao;
        if (grupoAberto && !f->agrupado) {
            item += QStringLiteral(" )");
            grupoAberto = false;
        }
        partes << item;
        anterior = f.get();
    }
    // The last condition was still marked agrupado, so nothing closed its group. An open group
    // means at least one part was added, so last() has an element.
    if (grupoAberto) partes.last() += QStringLiteral(" )");

    for (const TGField* c : instrucao.colunas)
        if (!precisas.contains(c->tabela)) precisas << c->tabela;

    // The principal table is the first of them in map order.
    const TGTable* principal = nullptr;
    // The order of the map decides here, not the order in which the report uses the tables.
    for (const auto& t : gerador.Tabelas())
        if (!principal && precisas.contains(t.get())) principal = t.get();

    QStringList juncoes;
    QList<const TGTable*> ligadas{principal};
    // Tables the principal table joins, from its last join to its first.
    for (auto j = principal->juncoes.rbegin(); j != principal->juncoes.rend(); ++j) {
        const TGTable* t = gerador.TabelaPorNome((*j)->tabelaDestino);
        if (!t || !precisas.contains(t) || ligadas.contains(t)) continue;
        juncoes << LinhaJuncao(*t, *Juncao(*t, *principal), *principal, **j);
        ligadas << t;
    }
    // The others through one table that joins the principal table.
    for (auto i = precisas.rbegin(); i != precisas.rend(); ++i) {
        const TGTable* t = *i;
        if (ligadas.contains(t)) continue;
        const TGTable* ponte = nullptr;
        // Only one table may stand between: the first one t joins that itself joins the principal
        // table. A longer chain is refused below.
        for (const auto& j : t->juncoes) {
            const TGTable* x = gerador.TabelaPorNome(j->tabelaDestino);
            if (x && Juncao(*x, *principal)) {
                ponte = x;
                break;
            }
        }
        if (!ponte)
            throw ErroGerador(QStringLiteral("A tabela %1 não se liga à tabela %2 do relatório.")
                                  .arg(t->titulo, principal->titulo));
        // The bridge may be a table the report does not use, and its line must come before the
        // line of t, whose ON clause names the bridge's alias. A bridge that is already linked is
        // not joined twice.
        if (!ligadas.contains(ponte)) {
            juncoes << LinhaJuncao(*ponte, *Juncao(*ponte, *principal), *principal,
                                   *Juncao(*principal, *ponte));
            ligadas << ponte;
        }
        juncoes << LinhaJuncao(*t, *Juncao(*t, *ponte), *ponte, *Juncao(*ponte, *t));
        ligadas << t;
    }

    QStringList colunas;
    // The result name is double-quoted because it can hold a dot, as in "p.strnumerounico";
    // unquoted, the dot would be a syntax error in an alias.
    for (const TGField* c : instrucao.colunas)
        colunas << c->NomeQualificado() + QStringLiteral(" AS \"") + c->NomeResultado() +
                       QLatin1Char('"');
    QStringList linhas;
    linhas << QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", "));
    linhas << QStringLiteral("FROM %1 %2")
                  .arg(CitarGerador(principal->nome), CitarGerador(principal->alias));
    linhas << juncoes;
    QString onde = QStringLiteral("WHERE ") + automaticas;
    // The parentheses hold the report's conditions together. AND binds tighter than OR, so without
    // them "automatic AND A OR B" would let B bring in secret cases and those of other districts.
    if (!partes.isEmpty())
        onde += QStringLiteral(" AND (") + partes.join(QLatin1Char(' ')) + QLatin1Char(')');
    linhas << onde;
    // The rows of one group must come together for its header, footer and
    // totals: the group column orders first.
    QStringList ordem;
    const TGField* grupo = relatorio.principal ? relatorio.principal->campoGrupo : nullptr;
    // If the first ordering is the group column, its own direction holds and nothing is added.
    // Otherwise a report grouped by vara and ordered by date descending gets "vara ASC, date
    // DESC".
    if (grupo && (relatorio.ordenacoes.empty() || relatorio.ordenacoes.front()->campo != grupo))
        ordem << grupo->NomeQualificado() + QStringLiteral(" ASC");
    for (const auto& o : relatorio.ordenacoes)
        ordem << o->campo->NomeQualificado() +
                     (o->descendente ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    if (!ordem.isEmpty()) linhas << QStringLiteral("ORDER BY ") + ordem.join(QStringLiteral(", "));
    linhas << QStringLiteral("LIMIT %1").arg(kLinhasGerador);
    instrucao.texto = linhas.join(QLatin1Char('\n'));
    instrucao.valores = parametros.valores;
    return instrucao;
}

void AbrirInstrucao(Conexao& conexao, Query& consulta, const InstrucaoGerador& instrucao,
                    int tempoLimiteSegundos) {
    consulta.Close();
    consulta.setConnection(conexao);
    consulta.setSql(instrucao.texto);
    QStringList valores;
    for (qsizetype i = 0; i < instrucao.valores.size(); ++i) {
        // Placeholders count from 1 and the list from 0, so valores[0] goes to :g1. The log copy
        // is cut at 200 characters, while the bound value stays whole.
        consulta.ParamByName(QStringLiteral("g%1").arg(i + 1)) = instrucao.valores[i];
        valores << QStringLiteral("$%1=%2").arg(i + 1).arg(
            instrucao.valores[i].toString().left(200));
    }
    qInfo("Gerador de relatórios:\n%s\n%s", qUtf8Printable(instrucao.Posicional()),
          qUtf8Printable(valores.join(QStringLiteral(", "))));
    AbrirSomenteLeitura(conexao, consulta, tempoLimiteSegundos);
}

// The administrator answer is read once and copied into the result, so a change in the database
// shows only after another call.
SessaoGerador SessaoGeradorDe(TSessao& sessao) {
    Query administra(sessao.Conexao, QStringLiteral("select fnGeradorAdministrador()"));
    administra.Open();
    return {.intUsuarioId = sessao.UsuarioId,
            .intPerfilId = sessao.PerfilId,
            .administrador = administra.Fields(0).AsBoolean(),
            .computador = QSysInfo::machineHostName(),
            .login = sessao.Login,
            .intComarcaId = sessao.ComarcaId};
}
