// Sending a batch of cases between sectors, on a generated district: the
// registry office's clerk (escrivao, sector 2) sends LUMORAPG_BENCH_LOTE
// cases (default 2,000) of a district of LUMORAPG_BENCH_PROCESSOS generated
// cases (default 200,000) to a sector his sector sends to:
//   - by the send form's confirmation (TProtocoloEnvioReceber::Confirmar):
//     the batch timestamp read once, then one call per case from the
//     workstation, wall time seen by the program;
//   - the same calls on as many other cases in one server-side loop (one
//     statement that calls the procedure for every case).
// Printed: both times, cases per second of each and the ratio of the
// confirmation to the loop. Every case must be sent once, with one protocol
// row, and no message may reach the clerk: anything else fails the program.
//
// Not a test: run it with scripts/bench bench_enviar_receber. A quick run:
// LUMORAPG_BENCH_PROCESSOS=20000 LUMORAPG_BENCH_LOTE=200.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>

#include "ComumBench.h"
#include "DistritoBench.h"
#include "LoteBench.h"
#include "framework/Sessao.h"
#include "movements/ProtocoloEnvioReceber.h"

namespace {

const QString kBanco = QStringLiteral("lumorapg_bench_enviar_receber");
constexpr int kEscrivao = 3;
constexpr int kSetor = 2;

// Generated active cases of the clerk's sector (even ids are in sector 2)
// that nothing is appended to and that hang from no case, in id order.
const QString kSqlCasosDoSetor = QStringLiteral(
    "select p.intProcessoId from tblProcesso p\n"
    " where p.intMunicipioComarcaId = 2101 and p.intSetorId = 2 and p.intProcessoId >= :primeiro\n"
    "   and coalesce(p.intProcessoPrincipalId, 0) = 0\n"
    "   and not exists (select from tblProcessoApenso a where a.intMunicipioComarcaId = 2101\n"
    "                     and p.intProcessoId in (a.intProcessoPrincipalId, a.intProcessoApensadoId))\n"
    "   and exists (select from viewProcesso v where v.intProcessoId = p.intProcessoId\n"
    "                  and v.intMunicipioComarcaId = 2101 and v.intProcessoStatusId = 1)\n"
    " order by p.intProcessoId limit :quantos");

// The send type of the clerk's profile and the first sector his sector
// sends to.
const QString kSqlTipoEnvio = QStringLiteral(
    "select t.intTipoMovimentoCNJId, t.strTipoMovimentoCNJ,"
    " coalesce(t.strMovimentoCNJDescricao, t.strTipoMovimentoCNJ) as strDescricao"
    "  from tblUsuarioPerfil up"
    "  join tblTipoMovimentoCNJPerfil tp on tp.intPerfilId = up.intPerfilId"
    "  join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = tp.intTipoMovimentoCNJId"
    " where up.intUsuarioId = :usuario and up.intSetorId = 2 and up.intMunicipioId = 2101"
    "   and up.bolAtivo = 'S' and t.bolProtocolo = '1'"
    " order by t.intTipoMovimentoCNJId limit 1");
const QString kSqlDestino = QStringLiteral(
    "select sr.intSetorDestinoId from tblSetorRemessa sr"
    "  join tblMunicipioSetor ms on ms.intSetorId = sr.intSetorDestinoId and ms.intMunicipioId = 2101"
    " where sr.intSetorOrigemId = 2 order by sr.intSetorDestinoId limit 1");

// The confirmation's call for every case, in one statement on the server,
// with one batch timestamp.
const QString kSqlLacoServidor = QStringLiteral(
    "select count(*) filter (where r.erro = 0) as movidos,"
    "       count(*) filter (where r.erro <> 0) as recusados,"
    "       min(r.MSG) filter (where r.erro <> 0) as primeiraRecusa"
    "  from unnest(cast(:processos as integer[])) with ordinality c(id, ordem)"
    " cross join lateral sp_EnviarReceberProcesso(2101, c.id, :tipo, :nomeTipo, :texto, null, 2,"
    "       :destino, null, 'N', ' ', -1, 'N', 1, :usuario,"
    "       clock_timestamp()::timestamp(3), null, null, 'S') r");

QString ArrayDe(const QList<int>& ids) {
    QStringList textos;
    for (int id : ids) textos << QString::number(id);
    return QLatin1Char('{') + textos.join(QLatin1Char(',')) + QLatin1Char('}');
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (!AmbienteBenchPronto()) return 1;
    const auto [processos, lote] = bench::TamanhoDoAmbiente();
    bench::MensagensGuardadas mensagens;
    Conexao admin;
    TSessao sessao;
    QList<int> casos;
    TProtocoloEnvioReceber::TipoMovimento tipo;
    int destino = 0;
    try {
        for (int id :
             bench::DistritoComAmostra(admin, kBanco, processos, kSqlCasosDoSetor, 2 * lote,
                                       "o distrito gerado tem poucos processos no setor 2"))
            casos << id;

        // The clerk's own session, as the logon leaves it.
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
        sessao.SetorId = kSetor;
        sessao.CartorioId = 1;
        sessao.Login = QStringLiteral("escrivao");
        sessao.Registrar();
        Query tipoEnvio(admin, kSqlTipoEnvio);
        tipoEnvio.ParamByName("usuario") = kEscrivao;
        tipoEnvio.Open();
        if (tipoEnvio.IsEmpty())
            throw std::runtime_error("o perfil do escrivão não tem tipo de envio");
        tipo.id = tipoEnvio.FieldByName("intTipoMovimentoCNJId").AsInteger();
        tipo.nome = tipoEnvio.FieldByName("strTipoMovimentoCNJ").AsString();
        tipo.descricao = tipoEnvio.FieldByName("strDescricao").AsString();
        Query setor(admin, kSqlDestino);
        setor.Open();
        if (setor.IsEmpty()) throw std::runtime_error("o setor 2 não envia a setor algum");
        destino = setor.FieldByName("intSetorDestinoId").AsInteger();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "preparação falhou: %s\n", e.what());
        return 1;
    }
    const QList<int> pelaConfirmacao = casos.mid(0, lote);
    const QList<int> peloLaco = casos.mid(lote, lote);
    const QString texto =
        TextoMovimentoEnvio(tipo.descricao, QStringLiteral("Destino"), sessao.Login, kEscrivao);

    QStringList problemas;
    double segConfirmacao = 0, segLaco = 0;
    try {
        // The form's confirmation, as the program makes it.
        QList<TProtocoloEnvioReceber::Caso> lista;
        for (int id : pelaConfirmacao) lista.append({id, kSetor, destino});
        TProtocoloEnvioReceber protocolo(1);
        QElapsedTimer relogio;
        relogio.start();
        const TProtocoloEnvioReceber::Confirmacao feita = protocolo.Confirmar(lista, tipo, texto);
        segConfirmacao = relogio.nsecsElapsed() / 1e9;
        if (feita.movidos.size() != lote)
            problemas << QStringLiteral("confirmação: %1 de %2 processos enviados")
                             .arg(feita.movidos.size())
                             .arg(lote);

        // The same calls in one loop on the server.
        relogio.restart();
        Query laco(sessao.Conexao, kSqlLacoServidor);
        laco.CommandTimeout = 3600;
        laco.ParamByName("processos") = ArrayDe(peloLaco);
        laco.ParamByName("tipo") = tipo.id;
        laco.ParamByName("nomeTipo") = tipo.nome;
        laco.ParamByName("texto") = texto;
        laco.ParamByName("destino") = destino;
        laco.ParamByName("usuario") = kEscrivao;
        laco.Open();
        segLaco = relogio.nsecsElapsed() / 1e9;
        if (laco.FieldByName("movidos").AsInteger() != lote)
            problemas << QStringLiteral("laço: %1 de %2 processos enviados (%3)")
                             .arg(laco.FieldByName("movidos").AsString())
                             .arg(lote)
                             .arg(laco.FieldByName("primeiraRecusa").AsString());

        // Each case sent once, with one protocol row.
        Query contagem(
            admin,
            QStringLiteral(
                "select (select count(*) from tblMovimento m where m.intMunicipioComarcaId = 2101"
                "          and m.intTipoMovimentoCNJId = :tipo"
                "          and m.intProcessoId = any(cast(:processos as integer[]))) as envios,"
                "       (select count(*) from tblProtocoloProcesso pp"
                "         where pp.intMunicipioComarcaId = 2101"
                "           and pp.intProcessoId = any(cast(:processos as integer[]))) as protocolos"));
        contagem.CommandTimeout = 600;
        contagem.ParamByName("tipo") = tipo.id;
        contagem.ParamByName("processos") = ArrayDe(casos);
        contagem.Open();
        if (contagem.FieldByName("envios").AsInteger() != 2 * lote)
            problemas << QStringLiteral("%1 envios gravados para %2 processos")
                             .arg(contagem.FieldByName("envios").AsString())
                             .arg(2 * lote);
        if (contagem.FieldByName("protocolos").AsInteger() != 2 * lote)
            problemas << QStringLiteral("%1 linhas de protocolo para %2 processos")
                             .arg(contagem.FieldByName("protocolos").AsString())
                             .arg(2 * lote);
    } catch (const std::exception& e) {
        problemas << QStringLiteral("a rodada parou: %1").arg(QString::fromUtf8(e.what()));
    }
    sessao.Conexao.Close();
    admin.Close();

    const auto porSegundo = [lote](double s) { return s > 0 ? lote / s : 0.0; };
    std::printf("\nEnvio de %d processos num distrito de %d processos\n", lote, processos);
    std::printf("  %s %9.3f s %10.1f processos/s\n",
                bench::Coluna("confirmação do formulário", 40).constData(), segConfirmacao,
                porSegundo(segConfirmacao));
    std::printf("  %s %9.3f s %10.1f processos/s\n",
                bench::Coluna("as mesmas chamadas num laço no servidor", 40).constData(), segLaco,
                porSegundo(segLaco));
    std::printf("  confirmação / laço no servidor: %.2fx\n",
                segLaco > 0 ? segConfirmacao / segLaco : 0.0);
    const QStringList textos = mensagens.Textos();
    for (qsizetype i = 0; i < textos.size(); ++i)
        problemas << QStringLiteral("o escrivão recebeu uma mensagem");
    if (!ImprimirVerificacoes(textos, problemas)) return 1;
    std::printf("\nVerificações: cada processo enviado uma vez, com sua linha de protocolo\n");
    bench::ApagarBanco(kBanco);
    return 0;
}
