// One "Salvar" of the delivery window handing LUMORAPG_BENCH_LOTE writs
// (default 200) to the bailiff, against the server's own time of the same
// calls: the registry office's clerk (escrivao, sector 2) opens "Entregar
// Documento" on the offscreen platform, chooses every writ issued to bailiff
// 1 and saves (one recipient count and one procedure call per writ, each
// committed on its own); then as many other writs are delivered by the same
// procedure in one server-side statement. Printed: both times, writs per
// second of each and their ratio. Every writ must end delivered once, with
// one movement, and no message may reach the clerk: anything else fails the
// program.
//
// Not a test: run it with scripts/bench bench_entrega_mandados.
#include <QApplication>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QStringList>
#include <cstdio>

#include "ComumBench.h"
#include "DistritoBench.h"
#include "LoteBench.h"
#include "framework/FormModelo.h"
#include "framework/Sessao.h"
#include "writs/FormEntregarMandado.h"

namespace {

const QString kBanco = QStringLiteral("lumorapg_bench_entrega_mandados");
constexpr int kEscrivao = 3;

// Writs issued on the demonstration's cases of sector 2, each given to
// bailiff 1 with one recipient; the first half for the window.
const QString kSqlGerar = QStringLiteral(
    "with casos as (select p.intProcessoId, row_number() over (order by p.intProcessoId) - 1 as n,"
    "                      count(*) over () as total"
    "                 from tblProcesso p where p.intMunicipioComarcaId = 2101 and p.intSetorId = 2),"
    " novos as (insert into tblMandado (intMunicipioComarcaId, intProcessoId, intDocumentoModeloId)"
    "           select 2101, c.intProcessoId, 3 from generate_series(0, :quantos - 1) g"
    "             join casos c on c.n = g % c.total"
    "           returning intMandadoId),"
    " historico as (insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId,"
    "                                                intMandadoHistoricoSituacaoId)"
    "               select intMandadoId, 2101, 1 from novos returning intMandadoId),"
    " oficial as (insert into tblMandadoOficialJustica (intMandadoId, intMunicipioComarcaId,"
    "                                                   intOficialJusticaId, dtaDistribuicao)"
    "             select intMandadoId, 2101, 1, getdate() from historico returning intMandadoId)"
    " insert into tblMandadoParte (intMandadoId, intMunicipioComarcaId, strOutraParte, intTipoOutraParteId)"
    " select intMandadoId, 2101, 'DESTINATÁRIO ' || intMandadoId, 5 from oficial"
    " returning intMandadoId");

// The window's call for every writ, in one statement on the server.
const QString kSqlLacoServidor = QStringLiteral(
    "select count(*) filter (where r.interro = 0) as entregues,"
    "       min(r.MSG) filter (where r.interro <> 0) as primeiraRecusa"
    "  from unnest(cast(:mandados as integer[])) m(id)"
    " cross join lateral sp_EntregarMandado(m.id, 1, :usuario) r");

QString ArrayDe(const QList<int>& ids) {
    QStringList textos;
    for (int id : ids) textos << QString::number(id);
    return QLatin1Char('{') + textos.join(QLatin1Char(',')) + QLatin1Char('}');
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!AmbienteBenchPronto()) return 1;
    const int lote = std::max(1, bench::InteiroDoAmbiente("LUMORAPG_BENCH_LOTE", 200));
    bench::MensagensGuardadas mensagens;
    Conexao admin;
    TSessao sessao;
    QList<int> mandados;
    try {
        std::printf("Banco %s: migrações e demonstração\n", kBanco.toUtf8().constData());
        bench::RecriarBanco(kBanco);
        admin.Open(bench::ParametrosLongos(kBanco));
        Query gerar(admin, kSqlGerar);
        gerar.ParamByName("quantos") = 2 * lote;
        gerar.Open();
        for (; !gerar.Eof(); gerar.Next())
            mandados << gerar.FieldByName("intMandadoId").AsInteger();
        std::sort(mandados.begin(), mandados.end());
        if (mandados.size() != 2 * lote)
            throw std::runtime_error("os expedientes não foram gerados");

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
    } catch (const std::exception& e) {
        std::fprintf(stderr, "preparação falhou: %s\n", e.what());
        return 1;
    }
    // The window's writs are issued before the loop's: the first half of
    // the list is theirs.
    const QList<int> pelaJanela = mandados.mid(0, lote);
    const QList<int> peloLaco = mandados.mid(lote, lote);

    QStringList problemas;
    double segJanela = 0, segLaco = 0;
    try {
        // The loop's writs leave the window's list first.
        admin.Executar(QStringLiteral("update tblMandadoOficialJustica set bolAtivo = 'N'"
                                      " where intMandadoId = any('%1'::integer[])")
                           .arg(ArrayDe(peloLaco)));
        {
            auto form = TFormModelo::Criar<TFormEntregarMandado>(nullptr);
            form->show();
            if (form->SqlExpedido->RecordCount() != lote)
                problemas << QStringLiteral("a janela listou %1 de %2 expedientes")
                                 .arg(form->SqlExpedido->RecordCount())
                                 .arg(lote);
            form->dbgMandadoExpedido->selectAll();
            QElapsedTimer relogio;
            relogio.start();
            form->SalvarClick();
            segJanela = relogio.nsecsElapsed() / 1e9;
            form->close();
        }
        admin.Executar(QStringLiteral("update tblMandadoOficialJustica set bolAtivo = 'S'"
                                      " where intMandadoId = any('%1'::integer[])")
                           .arg(ArrayDe(peloLaco)));

        QElapsedTimer relogio;
        relogio.start();
        Query laco(sessao.Conexao, kSqlLacoServidor);
        laco.CommandTimeout = 3600;
        laco.ParamByName("mandados") = ArrayDe(peloLaco);
        laco.ParamByName("usuario") = kEscrivao;
        laco.Open();
        segLaco = relogio.nsecsElapsed() / 1e9;
        if (laco.FieldByName("entregues").AsInteger() != lote)
            problemas << QStringLiteral("laço: %1 de %2 expedientes entregues (%3)")
                             .arg(laco.FieldByName("entregues").AsString())
                             .arg(lote)
                             .arg(laco.FieldByName("primeiraRecusa").AsString());

        // Each writ delivered once, with its movement.
        Query contagem(
            admin,
            QStringLiteral("select count(*) filter (where h.intMandadoHistoricoSituacaoId = 2)"
                           "        as entregas,"
                           "       count(distinct h.intMovimentoId) filter"
                           "        (where h.intMandadoHistoricoSituacaoId = 2) as movimentos"
                           "  from tblMandadoHistorico h"
                           " where h.intMandadoId = any(cast(:mandados as integer[]))"));
        contagem.ParamByName("mandados") = ArrayDe(mandados);
        contagem.Open();
        for (const char* campo : {"entregas", "movimentos"})
            if (contagem.FieldByName(campo).AsInteger() != 2 * lote)
                problemas << QStringLiteral("%1 %2 para %3 expedientes")
                                 .arg(contagem.FieldByName(campo).AsString(),
                                      QString::fromLatin1(campo))
                                 .arg(2 * lote);
    } catch (const std::exception& e) {
        problemas << QStringLiteral("a rodada parou: %1").arg(QString::fromUtf8(e.what()));
    }
    sessao.Conexao.Close();
    admin.Close();

    const auto porSegundo = [lote](double s) { return s > 0 ? lote / s : 0.0; };
    std::printf("\nEntrega de %d expedientes ao oficial de justiça\n", lote);
    std::printf("  %s %9.3f s %10.1f expedientes/s\n",
                bench::Coluna("\"Salvar\" da janela de entrega", 40).constData(), segJanela,
                porSegundo(segJanela));
    std::printf("  %s %9.3f s %10.1f expedientes/s\n",
                bench::Coluna("as mesmas chamadas num laço no servidor", 40).constData(), segLaco,
                porSegundo(segLaco));
    std::printf("  janela / laço no servidor: %.2fx\n", segLaco > 0 ? segJanela / segLaco : 0.0);
    const QStringList textos = mensagens.Textos();
    for (qsizetype i = 0; i < textos.size(); ++i)
        problemas << QStringLiteral("o escrivão recebeu uma mensagem");
    if (!ImprimirVerificacoes(textos, problemas)) return 1;
    std::printf("\nVerificações: cada expediente entregue uma vez, com seu movimento\n");
    bench::ApagarBanco(kBanco);
    return 0;
}
