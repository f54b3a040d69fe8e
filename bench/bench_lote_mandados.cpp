// A registry office's bundle of LUMORAPG_BENCH_LOTE writs (default 1,000) on its way to the
// central of writs, on a database of its own (migrations and the demonstration district):
// the 1st registry office's clerk (escrivao, sector 2) builds it writ by writ as the bundle
// window does (one LoteCriar, then one LoteIncluir a writ, each its own call and commit) and
// sends it (sp_EnviarLoteMandado); the central's clerk (central, sector 206) receives it whole
// (sp_ReceberLoteMandado). For each step, on the same data just before the step runs:
//   (a) the workstation's wall time of the step's calls;
//   (b) the server's time of the same calls under EXPLAIN (ANALYZE, BUFFERS), rolled back;
//   (c) the server's time of the step's main statements (the locks, the rows it writes),
//       each under EXPLAIN (ANALYZE, BUFFERS), rolled back: what the step cannot do without.
// Limits: (a) within 3 times (b) for the one-call steps (sending, receiving) and within 4 times
// for building, whose calls each cross the wire; (b) within 4 times (c) for sending and
// receiving, the cost of every check the step makes again under its locks. Building is a
// transaction a writ, each checking the case, its secrecy and sector and the bundle's owner
// again: its (b)/(c) is printed without a limit. The functions of (b) that spent the most time
// of their own, with their share of it, are printed with each step.
//
// Then the writ print ("Visualizar mandado") of a writ whose case document set is long
// (LUMORAPG_BENCH_DOCUMENTOS documents, default 6, of about three pages each):
//   (1) the print's statement opened and its rows read (LerExpedienteMandado);
//   (2) the page model of the same documents under a court's heading, as the preview lays
//       them out, and its first page painted;
//   (3) the whole print up to the preview's first page on screen: within 1.5 times (1)+(2).
// The ratio (3)/(1), the print against the query it prints from, is printed as well.
//
// Checks, so that a fast wrong answer cannot pass: every call answered success; the sending
// listed exactly the bundle's writs; in the end every writ stands received by the central
// (103) with exactly the steps 101, 102 and 103, the last two naming the bundle; the bundle is
// sent and received by the central with every writ marked received and none of the writs is
// in another bundle (the rolled-back runs left nothing); the print read every document of its
// writ with the writ's number and bailiff, and the preview has a page at least per document.
//
// Not a test: run it with scripts/bench bench_lote_mandados.
#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <vector>

#include "ComumBench.h"
#include "DistritoBench.h"
#include "LoteBench.h"
#include "MedicaoBench.h"
#include "framework/FormModelo.h"
#include "framework/Sessao.h"
#include "movements/FormVisualizarImpressao.h"
#include "movements/ImpressaoMandado.h"
#include "platform/db/ErroBanco.h"

namespace {

const QString kBanco = QStringLiteral("lumorapg_bench_lote_mandados");
const int kLote = std::max(2, bench::InteiroDoAmbiente("LUMORAPG_BENCH_LOTE", 1000));
const int kDocumentos = std::max(1, bench::InteiroDoAmbiente("LUMORAPG_BENCH_DOCUMENTOS", 6));
constexpr int kEscrivao = 3;
constexpr int kCentral = 206;
// Generated writs start far above the demonstration's; the printed writ follows the bundle's.
constexpr int kPrimeiroMandado = 5000000;
const int kMandadoImpresso = kPrimeiroMandado + kLote + 1;

QString Motivo(const std::exception& e) {
    if (const auto* erro = dynamic_cast<const ErroBanco*>(&e)) return erro->textoServidor();
    return QString::fromUtf8(e.what());
}

// The bundle's writs on the cases of sector 2 that are not secret, each issued for the central
// as its issue leaves it: its step 101 (the history's trigger sets the situation), bailiff 1
// chosen. The printed writ on one such case, with its documents of about three pages each.
void Gerar(Conexao& admin) {
    admin.Executar(
        QStringLiteral(
            "create temporary table casos as"
            " select p.intProcessoId, row_number() over (order by p.intProcessoId) - 1 as n"
            "   from tblProcesso p where p.intMunicipioComarcaId = 2101 and p.intSetorId = 2"
            "    and coalesce(p.bolSegredoJustica, 'N') <> 'S';"
            "insert into tblMandado (intMandadoId, intMunicipioComarcaId, intProcessoId,"
            " intDocumentoModeloId, intSetorId)"
            " select %1 + g, 2101, c.intProcessoId, 3, 2 from generate_series(1, %2 + 1) g"
            "   join casos c on c.n = g % (select count(*) from casos);"
            "insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId,"
            " intMandadoHistoricoSituacaoId)"
            " select %1 + g, 2101, 101 from generate_series(1, %2 + 1) g;"
            "insert into tblMandadoOficialJustica (intMandadoId, intMunicipioComarcaId,"
            " intOficialJusticaId, dtaDistribuicao)"
            " select %1 + g, 2101, 1, getdate() from generate_series(1, %2 + 1) g;"
            "insert into tblProcessoDocumento (intProcessoId, intMunicipioComarcaId, strTitulo,"
            " txtDocumento, intMandadoId)"
            " select m.intProcessoId, 2101, 'Mandado ' || m.intMandadoId || ' - parte ' || d,"
            "  (select string_agg('<p>Parte ' || d || ', parágrafo ' || i || ': fica o oficial de"
            " justiça incumbido de intimar a parte no endereço indicado, certificando o ocorrido"
            " e devolvendo o mandado no prazo.</p>', '' order by i) from generate_series(1, 70) i),"
            "  m.intMandadoId"
            "  from tblMandado m, generate_series(1, %3) d where m.intMandadoId = %4;"
            "analyze tblMandado; analyze tblMandadoHistorico; analyze tblMandadoOficialJustica;"
            " analyze tblProcessoDocumento")
            .arg(kPrimeiroMandado)
            .arg(kLote)
            .arg(kDocumentos)
            .arg(kMandadoImpresso),
        600);
    if (bench::Numero(admin, QStringLiteral("select count(*) from tblMandado where intMandadoId"
                                            " > %1 and intMandadoHistoricoSituacaoId = 101")
                                 .arg(kPrimeiroMandado)) != kLote + 1)
        throw std::runtime_error("os mandados gerados não estão na situação 101");
}

// What the server says one EXPLAIN (ANALYZE, BUFFERS, FORMAT JSON) took.
struct Plano {
    double ms = 0;      // planning plus execution, triggers included
    qint64 blocos = 0;  // shared blocks hit plus read by the plan's top node
};

Plano Explicar(Conexao& conexao, const QString& sql) {
    Query q(conexao, QStringLiteral("explain (analyze, buffers, format json) ") + sql);
    q.CommandTimeout = 600;
    q.Open();
    const QJsonObject plano =
        QJsonDocument::fromJson(q.Fields(0).AsString().toUtf8()).array().first().toObject();
    const QJsonObject topo = plano.value(QStringLiteral("Plan")).toObject();
    Plano p;
    p.ms = plano.value(QStringLiteral("Planning Time")).toDouble() +
           plano.value(QStringLiteral("Execution Time")).toDouble();
    p.blocos = topo.value(QStringLiteral("Shared Hit Blocks")).toInteger() +
               topo.value(QStringLiteral("Shared Read Blocks")).toInteger();
    return p;
}

// The statements explained one after the other in a transaction that is rolled back after
// `antes` (statements run, not timed, that the explained ones need); the sum of their times.
// With `perfil`, the functions the transaction ran that spent the most time of their own.
Plano ExplicarUmaVez(Conexao& conexao, const QString& antes, const QStringList& sqls,
                     QString* perfil) {
    Plano soma;
    // The function counts of earlier transactions go to the shared statistics first, so that
    // the profile is this run's.
    if (perfil) conexao.Executar(QStringLiteral("select pg_stat_force_next_flush()"));
    conexao.Executar(QStringLiteral("begin"));
    try {
        if (!antes.isEmpty()) conexao.Executar(antes, 600);
        for (const QString& sql : sqls) {
            const Plano p = Explicar(conexao, sql);
            soma.ms += p.ms;
            soma.blocos += p.blocos;
        }
        if (perfil) {
            Query funcoes(conexao, QStringLiteral(
                                       "select string_agg(format('%s %s%%', funcname, parte), ', '"
                                       " order by parte desc) from (select funcname,"
                                       " round(100 * self_time / nullif(sum(self_time) over (), 0))"
                                       " as parte from pg_stat_xact_user_functions"
                                       " order by self_time desc limit 4) f"));
            funcoes.Open();
            *perfil = funcoes.Fields(0).AsString();
        }
    } catch (...) {
        conexao.Executar(QStringLiteral("rollback"));
        throw;
    }
    conexao.Executar(QStringLiteral("rollback"));
    return soma;
}

// ExplicarUmaVez three times (the first call in a session compiles the functions and plans);
// the run of the median time.
Plano ExplicarDesfeito(Conexao& conexao, const QString& antes, const QStringList& sqls,
                       QString* perfil = nullptr) {
    std::vector<Plano> planos;
    std::vector<QString> perfis(3);
    for (int i = 0; i < 3; ++i)
        planos.push_back(ExplicarUmaVez(conexao, antes, sqls, perfil ? &perfis[i] : nullptr));
    std::vector<int> ordem{0, 1, 2};
    std::sort(ordem.begin(), ordem.end(),
              [&](int a, int b) { return planos[a].ms < planos[b].ms; });
    if (perfil) *perfil = perfis[ordem[1]];
    return planos[ordem[1]];
}

// One row of a step's answer: its error column and message.
struct Resposta {
    int erro = -1;
    QString msg;
    int lote = 0;
    QString resultado;
};

Resposta Chamar(Conexao& conexao, const QString& sql, const char* erro, const char* msg) {
    Query q(conexao, sql);
    q.CommandTimeout = 600;
    q.Open();
    Resposta r;
    r.erro = q.FieldByName(erro).AsInteger();
    r.msg = q.FieldByName(msg).AsString();
    if (sql.contains(QStringLiteral("LoteCriar")) || sql.contains(QStringLiteral("LoteIncluir")))
        r.lote = q.FieldByName("intTransferenciaLoteId").AsInteger();
    if (sql.contains(QStringLiteral("sp_EnviarLoteMandado")))
        r.resultado = q.FieldByName("resultado").AsString();
    return r;
}

struct Tempos {
    double estacao = 0;  // (a), ms
    Plano chamadas;      // (b)
    Plano principais;    // (c)
    QString perfil;      // the functions of (b) that took the most time of their own
};

QString Lista(int primeiro, int quantos) {
    QStringList ids;
    for (int i = 0; i < quantos; ++i) ids << QString::number(primeiro + i);
    return ids.join(QLatin1Char(','));
}

// The writs' lock as every step takes it, in the writs' order.
QString TravarMandados(int lote, const QString& filtro = {}) {
    return QStringLiteral(
               "select 1 from tblMandado md join tblTransferenciaDocumento d"
               " on d.intNumeroDocumentoId = md.intMandadoId"
               " and d.intMunicipioComarcaId = md.intMunicipioComarcaId"
               " where d.intTransferenciaLoteId = %1%2 order by md.intMandadoId for update of md")
        .arg(lote)
        .arg(filtro);
}

// Building: the first writ starts the bundle, each other one is a call of its own.
Tempos Montar(Conexao& escrivao, Conexao& admin, const std::vector<int>& mandados, int& lote,
              QStringList& problemas) {
    Tempos t;
    const QString criar = QStringLiteral("select * from LoteCriar(2101, 1, null, null, %1, %2)")
                              .arg(mandados[0])
                              .arg(kEscrivao);
    const QString ids = Lista(mandados[1], static_cast<int>(mandados.size()) - 1);
    // (b) The same calls in one statement; the bundle LoteCriar made in the transaction is
    // the session's only open one of these ends.
    t.chamadas = ExplicarDesfeito(
        escrivao, criar,
        {QStringLiteral("select count(*) filter (where r.erro = 0) from unnest('{%1}'::integer[])"
                        " m(id) cross join lateral LoteIncluir((select max(intTransferenciaLoteId)"
                        " from tblTransferenciaLote where intTipoLote = 1 and dtaEnvio is null),"
                        " m.id, 2101, %2) r")
             .arg(ids)
             .arg(kEscrivao)},
        &t.perfil);
    // (c) The cases and the writs locked, the bundle and its rows written.
    const QString todos = Lista(mandados[0], static_cast<int>(mandados.size()));
    t.principais = ExplicarDesfeito(
        admin, {},
        {QStringLiteral("select 1 from tblProcesso p where p.intMunicipioComarcaId = 2101 and"
                        " p.intProcessoId in (select intProcessoId from tblMandado where"
                        " intMandadoId = any('{%1}'::integer[])) for update of p")
             .arg(todos),
         QStringLiteral("select 1 from tblMandado where intMunicipioComarcaId = 2101 and"
                        " intMandadoId = any('{%1}'::integer[]) order by intMandadoId for update")
             .arg(todos),
         QStringLiteral("with l as (insert into tblTransferenciaLote (intMunicipioComarcaId,"
                        " intTipoLote, intTipoEnvioMandadoId, intSetorOrigemId, intSetorDestinoId,"
                        " intUsuarioOrigemId) values (2101, 1, 1, 2, 206, %2)"
                        " returning intTransferenciaLoteId)"
                        " insert into tblTransferenciaDocumento (intTransferenciaLoteId,"
                        " intTipoLote, intNumeroDocumentoId, intMunicipioComarcaId)"
                        " select l.intTransferenciaLoteId, 1, m, 2101 from l,"
                        " unnest('{%1}'::integer[]) m")
             .arg(todos)
             .arg(kEscrivao)});
    // (a) As the window makes them.
    QElapsedTimer relogio;
    relogio.start();
    const Resposta criado = Chamar(escrivao, criar, "erro", "MSG");
    lote = criado.lote;
    int recusas = criado.erro == 0 ? 0 : 1;
    if (criado.erro != 0) problemas << QStringLiteral("LoteCriar: %1").arg(criado.msg);
    for (std::size_t i = 1; i < mandados.size() && criado.erro == 0; ++i) {
        const Resposta r = Chamar(escrivao,
                                  QStringLiteral("select * from LoteIncluir(%1, %2, 2101, %3)")
                                      .arg(lote)
                                      .arg(mandados[i])
                                      .arg(kEscrivao),
                                  "erro", "MSG");
        if (r.erro != 0 && ++recusas <= 3)
            problemas << QStringLiteral("LoteIncluir %1: %2").arg(mandados[i]).arg(r.msg);
    }
    t.estacao = relogio.nsecsElapsed() / 1e6;
    if (recusas) problemas << QStringLiteral("montagem: %1 recusas").arg(recusas);
    return t;
}

Tempos Enviar(Conexao& escrivao, Conexao& admin, int lote, const QString& esperado,
              QStringList& problemas) {
    Tempos t;
    const QString chamada = QStringLiteral("select * from sp_EnviarLoteMandado(%1, 1, 2101, %2)")
                                .arg(lote)
                                .arg(kEscrivao);
    t.chamadas = ExplicarDesfeito(escrivao, {}, {chamada}, &t.perfil);
    t.principais = ExplicarDesfeito(
        admin, {},
        {QStringLiteral("select 1 from tblTransferenciaLote where intTransferenciaLoteId = %1"
                        " for update")
             .arg(lote),
         TravarMandados(lote),
         QStringLiteral("select min(md.intMandadoId) from tblTransferenciaDocumento d"
                        " join tblMandado md on md.intMandadoId = d.intNumeroDocumentoId"
                        " and md.intMunicipioComarcaId = d.intMunicipioComarcaId"
                        " where d.intTransferenciaLoteId = %1"
                        " and md.intMandadoHistoricoSituacaoId <> 101")
             .arg(lote),
         QStringLiteral("insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId,"
                        " intMandadoHistoricoSituacaoId, strMandadoHistorico)"
                        " select d.intNumeroDocumentoId, 2101, 102, 'Lote nº %1'"
                        " from tblTransferenciaDocumento d where d.intTransferenciaLoteId = %1")
             .arg(lote),
         QStringLiteral("update tblTransferenciaLote set dtaEnvio = getdate(),"
                        " intTipoEnvioMandadoId = intTipoLote, intUsuarioOrigemId = %2"
                        " where intTransferenciaLoteId = %1")
             .arg(lote)
             .arg(kEscrivao)});
    QElapsedTimer relogio;
    relogio.start();
    const Resposta r = Chamar(escrivao, chamada, "erro", "MSG");
    t.estacao = relogio.nsecsElapsed() / 1e6;
    if (r.erro != 0) problemas << QStringLiteral("sp_EnviarLoteMandado: %1").arg(r.msg);
    if (r.resultado != esperado)
        problemas << QStringLiteral("o envio listou %1 mandados, não os %2 do lote")
                         .arg(r.resultado.split(QLatin1Char(','), Qt::SkipEmptyParts).size())
                         .arg(kLote);
    return t;
}

Tempos Receber(Conexao& central, Conexao& admin, int lote, QStringList& problemas) {
    Tempos t;
    const QString chamada = QStringLiteral("select * from sp_ReceberLoteMandado(%1, 103, 2101, %2)")
                                .arg(lote)
                                .arg(kCentral);
    t.chamadas = ExplicarDesfeito(central, {}, {chamada}, &t.perfil);
    t.principais = ExplicarDesfeito(
        admin, {},
        {QStringLiteral("select 1 from tblTransferenciaLote where intTransferenciaLoteId = %1"
                        " for update")
             .arg(lote),
         TravarMandados(lote, QStringLiteral(" and d.bolRecebido = 'N'")),
         QStringLiteral(
             "with recebidos as (update tblTransferenciaDocumento d set bolRecebido = 'S'"
             " where d.intTransferenciaLoteId = %1 and d.bolRecebido = 'N'"
             " returning d.intNumeroDocumentoId)"
             " insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId,"
             " intMandadoHistoricoSituacaoId, strMandadoHistorico)"
             " select r.intNumeroDocumentoId, 2101, 103, 'Lote nº %1' from recebidos r")
             .arg(lote),
         QStringLiteral("update tblTransferenciaLote set dtaRecebimento = getdate(),"
                        " intUsuarioDestinoId = %2, strSituacao = 'Recebido'"
                        " where intTransferenciaLoteId = %1")
             .arg(lote)
             .arg(kCentral)});
    QElapsedTimer relogio;
    relogio.start();
    const Resposta r = Chamar(central, chamada, "interro", "msg");
    t.estacao = relogio.nsecsElapsed() / 1e6;
    if (r.erro != 0) problemas << QStringLiteral("sp_ReceberLoteMandado: %1").arg(r.msg);
    return t;
}

// The end state of the bundle and of its writs.
void Verificar(Conexao& admin, int lote, QStringList& problemas) {
    const QString faixa = QStringLiteral("intMandadoId between %1 and %2")
                              .arg(kPrimeiroMandado + 1)
                              .arg(kPrimeiroMandado + kLote);
    const qint64 certos = bench::Numero(
        admin,
        QStringLiteral(
            "select count(*) from tblMandado m where m.%1 and m.intMandadoHistoricoSituacaoId = 103"
            " and (select string_agg(h.intMandadoHistoricoSituacaoId || ':' ||"
            " coalesce(h.strMandadoHistorico, ''), ',' order by h.intMandadoHistoricoId)"
            " from tblMandadoHistorico h where h.intMandadoId = m.intMandadoId"
            " and h.intMunicipioComarcaId = m.intMunicipioComarcaId)"
            " = '101:,102:Lote nº %2,103:Lote nº %2'")
            .arg(faixa)
            .arg(lote));
    if (certos != kLote)
        problemas << QStringLiteral(
                         "%1 de %2 mandados recebidos na central com os passos 101,"
                         " 102 e 103 do lote")
                         .arg(certos)
                         .arg(kLote);
    const qint64 lotes = bench::Numero(
        admin, QStringLiteral("select count(distinct intTransferenciaLoteId) from"
                              " tblTransferenciaDocumento where intNumeroDocumentoId between %1"
                              " and %2")
                   .arg(kPrimeiroMandado + 1)
                   .arg(kPrimeiroMandado + kLote + 1));
    if (lotes != 1)
        problemas << QStringLiteral("os mandados estão em %1 lotes, não em um").arg(lotes);
    const qint64 recebidos = bench::Numero(
        admin, QStringLiteral("select count(*) from tblTransferenciaDocumento d"
                              " join tblTransferenciaLote l using (intTransferenciaLoteId)"
                              " where l.intTransferenciaLoteId = %1 and d.bolRecebido = 'S'"
                              " and l.intTipoEnvioMandadoId = 1 and l.dtaEnvio is not null"
                              " and l.dtaRecebimento is not null and l.intUsuarioOrigemId = %2"
                              " and l.intUsuarioDestinoId = %3 and l.strSituacao = 'Recebido'")
                   .arg(lote)
                   .arg(kEscrivao)
                   .arg(kCentral));
    if (recebidos != kLote)
        problemas << QStringLiteral(
                         "o lote %1 tem %2 mandados recebidos, enviado e recebido pela"
                         " central; deviam ser %3")
                         .arg(lote)
                         .arg(recebidos)
                         .arg(kLote);
}

// ---------------------------------------------------------------- the writ print

// A court's heading of the size the preview puts above every page.
const QString kTopoComoAPrevia = QStringLiteral(
    "<p align=\"center\"><b>PODER JUDICIÁRIO DO ESTADO</b><br/><b>COMARCA DE VILA QUIRAZ</b></p>");

struct TemposImpressao {
    double leitura = 0;  // (1) ms
    double paginas = 0;  // (2) ms
    double tela = 0;     // (3) ms
    int numeroPaginas = 0;
};

TemposImpressao MedirImpressao(Conexao& admin, QStringList& problemas) {
    constexpr int kRepeticoes = 5;
    Query nome(admin, QStringLiteral("select strOficialJustica from tblOficialJustica"
                                     " where intOficialJusticaId = 1"));
    nome.Open();
    const QString esperadoOficial = nome.FieldByName("strOficialJustica").AsString();

    std::vector<double> leitura, paginas, tela;
    ExpedienteMandado expediente;
    int numeroPaginas = 0;
    bool mostrado = false;
    for (int i = 0; i <= kRepeticoes; ++i) {  // the first run warms the caches
        QElapsedTimer relogio;
        relogio.start();
        expediente = LerExpedienteMandado(kMandadoImpresso);
        const double ms1 = relogio.nsecsElapsed() / 1e6;
        relogio.restart();
        const DocumentoRico documento = DocumentoExpediente(expediente);
        const PaginadorRico paginador(documento, kTopoComoAPrevia);
        numeroPaginas = paginador.NumeroPaginas();
        {
            const ConfiguracaoPagina& pagina = documento.pagina;
            QImage imagem(QSize(int(pagina.largura / 20.0), int(pagina.altura / 20.0)),
                          QImage::Format_RGB32);
            imagem.fill(Qt::white);
            QPainter pintor(&imagem);
            paginador.PintarPagina(pintor, 0, 1.0);
        }
        const double ms2 = relogio.nsecsElapsed() / 1e6;
        relogio.restart();
        mostrado = false;
        VisualizarMandado(nullptr, kMandadoImpresso, [&](TFormVisualizarImpressao& previa) {
            mostrado = previa.NumeroPaginas() >= kDocumentos;
            numeroPaginas = std::min(numeroPaginas, previa.NumeroPaginas());
            previa.close();
        });
        const double ms3 = relogio.nsecsElapsed() / 1e6;
        if (i == 0) continue;
        leitura.push_back(ms1);
        paginas.push_back(ms2);
        tela.push_back(ms3);
    }
    if (expediente.Documentos.size() != kDocumentos)
        problemas << QStringLiteral("a impressão leu %1 de %2 documentos")
                         .arg(expediente.Documentos.size())
                         .arg(kDocumentos);
    if (expediente.Mandado != QString::number(kMandadoImpresso).rightJustified(8, u'0'))
        problemas << QStringLiteral("a impressão numerou o mandado %1").arg(expediente.Mandado);
    if (expediente.OficialJustica != esperadoOficial)
        problemas
            << QStringLiteral("a impressão deu o oficial \"%1\"").arg(expediente.OficialJustica);
    if (!mostrado || numeroPaginas < kDocumentos)
        problemas << QStringLiteral("a prévia não mostrou uma página por documento (%1 páginas)")
                         .arg(numeroPaginas);
    return {bench::Mediana(leitura), bench::Mediana(paginas), bench::Mediana(tela), numeroPaginas};
}

// One step's times; `limiteEstacao` holds (a)/(b), `limiteServidor` (b)/(c) when positive.
void ImprimirPasso(const char* passo, const Tempos& t, double limiteEstacao, double limiteServidor,
                   bool& ok) {
    const double r1 = t.chamadas.ms > 0 ? t.estacao / t.chamadas.ms : 0;
    const double r2 = t.principais.ms > 0 ? t.chamadas.ms / t.principais.ms : 0;
    const bool ok1 = r1 <= limiteEstacao;
    const bool ok2 = limiteServidor <= 0 || r2 <= limiteServidor;
    ok = ok && ok1 && ok2;
    std::printf("\n%s\n", passo);
    std::printf("  (a) estação, as chamadas do programa     %10.1f ms %10.0f mandados/s\n",
                t.estacao, kLote / (t.estacao / 1000));
    std::printf("  (b) servidor, as mesmas chamadas         %10.1f ms %10lld blocos\n",
                t.chamadas.ms, static_cast<long long>(t.chamadas.blocos));
    std::printf("  (c) servidor, os comandos principais     %10.1f ms %10lld blocos\n",
                t.principais.ms, static_cast<long long>(t.principais.blocos));
    std::printf("  (a)/(b) = %.2f (limite %.2f) %s\n", r1, limiteEstacao,
                ok1 ? "OK" : "ACIMA DO LIMITE");
    if (limiteServidor > 0)
        std::printf("  (b)/(c) = %.2f (limite %.2f) %s\n", r2, limiteServidor,
                    ok2 ? "OK" : "ACIMA DO LIMITE");
    else
        std::printf(
            "  (b)/(c) = %.2f (sem limite: uma transação e suas verificações por mandado)\n", r2);
    std::printf("  tempo próprio das funções em (b): %s\n", qPrintable(t.perfil));
}

}  // namespace

int main(int argc, char** argv) {
    if (!AmbientePaginasPronto()) return 1;
    QApplication aplicacao(argc, argv);
    bench::MensagensGuardadas mensagens;
    Conexao admin;
    Conexao central;
    TSessao sessao;
    QStringList problemas;
    Tempos montagem, envio, recebimento;
    TemposImpressao impressao;
    int lote = 0;
    try {
        std::printf(
            "Banco %s: migrações, demonstração, %d mandados em 101 e um mandado de %d"
            " documentos\n",
            qPrintable(kBanco), kLote, kDocumentos);
        bench::RecriarBanco(kBanco);
        admin.Open(bench::ParametrosLongos(kBanco));
        Gerar(admin);
        // Each function's own time in the sessions opened from here on, for the profile of
        // the calls.
        admin.Executar(QStringLiteral("alter database %1 set track_functions = 'all'").arg(kBanco));

        // The registry office's clerk as the program logs him on, the current session (the
        // print reads through it); the central's clerk on a workstation of his own.
        ParametrosConexao p = ParametrosBench(kBanco);
        p.login = QStringLiteral("escrivao");
        p.senha = QStringLiteral("lumora");
        p.tempoLimiteSegundos = 3600;
        sessao.Conexao.AfterConnect = [](Conexao& c) {
            c.Executar(QStringLiteral("set role perfil_cartorio"));
            c.Executar(QStringLiteral("select fnDefinirEscopoSessao(1, 2)"));
        };
        sessao.Conexao.Open(p);
        sessao.ComarcaId = bench::kComarca;
        sessao.UsuarioId = kEscrivao;
        sessao.SetorId = 2;
        sessao.CartorioId = 1;
        sessao.Login = QStringLiteral("escrivao");
        sessao.NomeSetor = QStringLiteral("Secretaria");
        sessao.Registrar();
        bench::AbrirComoBalcao(central, kBanco, QStringLiteral("central"),
                               QStringLiteral("perfil_central_mandados"), -1, 206);

        std::vector<int> mandados;
        for (int i = 1; i <= kLote; ++i) mandados.push_back(kPrimeiroMandado + i);
        montagem = Montar(sessao.Conexao, admin, mandados, lote, problemas);
        if (problemas.isEmpty()) {
            envio =
                Enviar(sessao.Conexao, admin, lote, Lista(kPrimeiroMandado + 1, kLote), problemas);
            recebimento = Receber(central, admin, lote, problemas);
        }
        Verificar(admin, lote, problemas);
        impressao = MedirImpressao(admin, problemas);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "falha: %s\n", qPrintable(Motivo(e)));
        return 1;
    }
    if (!mensagens.Textos().isEmpty())
        problemas
            << QStringLiteral("o programa mostrou %1 mensagens").arg(mensagens.Textos().size());
    if (!ImprimirVerificacoes(mensagens.Textos(), problemas)) return 1;

    bool ok = true;
    std::printf("\nLote nº %d do 1º Ofício à central, %d mandados\n", lote, kLote);
    ImprimirPasso("montagem (LoteCriar e um LoteIncluir por mandado)", montagem, 4.0, 0, ok);
    ImprimirPasso("envio (sp_EnviarLoteMandado)", envio, 3.0, 4.0, ok);
    ImprimirPasso("recebimento pela central (sp_ReceberLoteMandado)", recebimento, 3.0, 4.0, ok);

    const double base = impressao.leitura + impressao.paginas;
    const double razao = base > 0 ? impressao.tela / base : 0;
    const bool okImpressao = razao <= 1.5;
    ok = ok && okImpressao;
    std::printf(
        "\nimpressão do mandado nº %d: %d documentos, %d páginas (medianas de 5)\n"
        "  (1) comando da impressão, linhas lidas  %10.2f ms\n"
        "  (2) modelo das páginas                  %10.2f ms\n"
        "  (3) impressão até a prévia na tela      %10.2f ms   (3)/(1) = %.1f\n"
        "  (3)/((1)+(2)) = %.2f (limite 1,50) %s\n",
        kMandadoImpresso, kDocumentos, impressao.numeroPaginas, impressao.leitura,
        impressao.paginas, impressao.tela,
        impressao.leitura > 0 ? impressao.tela / impressao.leitura : 0, razao,
        okImpressao ? "OK" : "ACIMA DO LIMITE");
    std::printf(
        "\nVerificações: todas as chamadas aceitas, cada mandado recebido com os passos"
        " do lote, nada dos EXPLAIN desfeitos ficou gravado\n");
    return ok ? 0 : 2;
}
