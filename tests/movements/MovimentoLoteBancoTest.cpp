// Recording a movement for a batch of cases: what each type sets off (the
// case's pointers, transit, the conclusion steps, status 3, the write-off at
// the general archive, appending), the checks the procedure makes again for
// every case, a case that fails leaving nothing, and workstations moving the
// same case at once.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/db/Query.h"
#include "support/ConexaoPerfil.h"
#include "support/DistribuicaoTeste.h"

namespace {

using distribuicao_teste::DistribuicaoTeste;
using distribuicao_teste::Resultado;

// One result row of the batch: "case:error".
struct Linha {
    int processo = 0;
    int erro = -1;
    QString retorno;
};

// The arguments that vary between the cases of these tests; the rest go as
// the form sends them for a type that asks for nothing.
struct Chamada {
    QString lista;
    int tipo = 0;
    QString texto = QStringLiteral("Movimento de teste");
    int destino = -1;
    int juiz = -1;
    int apenso = -1;
    int volumes = -1;
    QString declinio = QStringLiteral("N");
    QString localizacao;
    int usuario = 0;  // 0: the connected user's
};

const QString kSqlLote = QStringLiteral(
    "select * from sp_MovimentarProcesso_Lote(:lista, 2101, :tipo, :texto, 'N', '', :juiz, '', -1, "
    "null, -1, :destino, -1, -1, '', null, -1, null, '', -1, -1, 'N', -1, :mudar, :localizacao, "
    "'', :declinio, :apenso, :volumes, '', null, null, null, :usuario, 'S')");

class MovimentoLoteBanco : public DistribuicaoTeste {
  protected:
    std::unique_ptr<Conexao> Escrivao() { return Estacao(Banco(), kEscrivao); }
    std::unique_ptr<Conexao> Juiz() { return Estacao(Banco(), kJuiz); }
    static int UsuarioDe(Conexao& c) { return UsuarioDaConexao(c); }

    static std::vector<Linha> Lote(Conexao& c, const Chamada& ch) {
        Query q(c, kSqlLote);
        q.ParamByName("lista") = ch.lista;
        q.ParamByName("tipo") = ch.tipo;
        q.ParamByName("texto") = ch.texto;
        q.ParamByName("juiz") = ch.juiz;
        q.ParamByName("destino") = ch.destino;
        q.ParamByName("mudar") =
            ch.localizacao.isEmpty() ? QStringLiteral("N") : QStringLiteral("S");
        q.ParamByName("localizacao") = ch.localizacao;
        q.ParamByName("declinio") = ch.declinio;
        q.ParamByName("apenso") = ch.apenso;
        q.ParamByName("volumes") = ch.volumes;
        q.ParamByName("usuario") = ch.usuario ? ch.usuario : UsuarioDe(c);
        q.Open();
        std::vector<Linha> linhas;
        for (q.First(); !q.Eof(); q.Next())
            linhas.push_back({q.FieldByName("processo").AsInteger(),
                              q.FieldByName("erro").AsInteger(),
                              q.FieldByName("retorno").AsString()});
        return linhas;
    }
    // "case:error" per row, in the order the procedure answered.
    static QStringList Resumo(const std::vector<Linha>& linhas) {
        QStringList r;
        for (const Linha& l : linhas) r << QStringLiteral("%1:%2").arg(l.processo).arg(l.erro);
        return r;
    }
    QString Texto(const QString& sql) { return Valor(sql).toString(); }
    // The case's pointers and sector: "movement/remittance/reception/sector/status".
    QString Ponteiros(int processo) {
        return Texto(
            QStringLiteral(
                "select coalesce(r.intMovimentoId, 0) || '/' || "
                "coalesce(r.intMovimentoRemessaId, 0) || '/' || "
                "coalesce(r.intMovimentoRecebimentoId, 0) || '/' || p.intSetorId || '/' || "
                "fnStatusAtualProcesso(2101, p.intProcessoId)"
                "  from tblProcesso p join tblProcessoReferencia r using (intProcessoId, "
                "intMunicipioComarcaId) where p.intProcessoId = %1 and "
                "p.intMunicipioComarcaId = 2101")
                .arg(processo));
    }
    int UltimoMovimento(int processo, int tipo) {
        return Contar(QStringLiteral("select coalesce(max(intMovimentoId), 0) from tblMovimento "
                                     "where intProcessoId = %1 and intMunicipioComarcaId = 2101 "
                                     "and intTipoMovimentoCNJId = %2")
                          .arg(processo)
                          .arg(tipo));
    }
};

// Sending sets the remittance and leaves the case where it was, in transit;
// the judge's office returns it into its own sector. A conclusion opens a
// pending record; the magistrate's movement receives it on the way (the
// office had not) and becomes pending itself; the secretariat's next
// movement receives the return and closes the record.
TEST_F(MovimentoLoteBanco, PonteirosTransitoEConclusao) {
    auto escrivao = Escrivao();
    auto juiz = Juiz();
    const QString antes124 = Ponteiros(124);

    EXPECT_EQ(Resumo(Lote(*escrivao, {.lista = QStringLiteral("127"), .tipo = 51})),
              QStringList{QStringLiteral("127:0")});
    const int conclusao = UltimoMovimento(127, 51);
    EXPECT_EQ(Texto(QStringLiteral("select strTipoMovimento from tblMovimento where "
                                   "intMovimentoId = %1")
                        .arg(conclusao)),
              QStringLiteral("Conclusos (pendente)"));

    EXPECT_EQ(
        Resumo(Lote(*escrivao, {.lista = QStringLiteral("123,127"), .tipo = 123, .destino = 4})),
        (QStringList{QStringLiteral("123:0"), QStringLiteral("127:0")}));
    const int remessa = UltimoMovimento(123, 123);
    EXPECT_EQ(Ponteiros(123), QStringLiteral("%1/%1/0/2/1").arg(remessa));
    EXPECT_EQ(Ponteiros(124), antes124);  // not in the list
    // In transit the sender records nothing but a return.
    const auto emTransito = Lote(*escrivao, {.lista = QStringLiteral("123"), .tipo = 11383});
    ASSERT_EQ(emTransito.size(), 1u);
    EXPECT_EQ(emTransito[0].erro, 4);
    EXPECT_EQ(
        emTransito[0].retorno,
        QStringLiteral("O processo está em trânsito: só é permitido registrar o recebimento."));

    EXPECT_EQ(Resumo(Lote(*juiz, {.lista = QStringLiteral("123,127"), .tipo = 132})),
              (QStringList{QStringLiteral("123:0"), QStringLiteral("127:0")}));
    const int recebimento = UltimoMovimento(123, 132);
    EXPECT_EQ(Ponteiros(123), QStringLiteral("%1/%2/%1/4/1").arg(recebimento).arg(remessa));

    EXPECT_EQ(Resumo(Lote(*juiz, {.lista = QStringLiteral("127"), .tipo = 11010})),
              QStringList{QStringLiteral("127:0")});
    const int despacho = UltimoMovimento(127, 11010);
    EXPECT_EQ(
        Texto(QStringLiteral(
            "select (dtaConclusoRecebimento is not null) || '/' || intMagistradoMovimentoId "
            "|| '/' || bolFinalizado || '/' || m1.strTipoMovimento || '/' || "
            "m2.strTipoMovimento from tblProtocoloProcessoConcluso c "
            "join tblMovimento m1 on m1.intMovimentoId = c.intConclusoMovimentoId "
            "join tblMovimento m2 on m2.intMovimentoId = c.intMagistradoMovimentoId "
            "where c.intProcessoId = 127")),
        QStringLiteral("true/%1/N/Conclusos/Despacho de Mero Expediente (pendente)").arg(despacho));

    // Back to the secretariat, whose next movement receives the return.
    EXPECT_EQ(Resumo(Lote(*juiz, {.lista = QStringLiteral("127"), .tipo = 123, .destino = 2})),
              QStringList{QStringLiteral("127:0")});
    EXPECT_EQ(Resumo(Lote(*escrivao, {.lista = QStringLiteral("127"), .tipo = 132})),
              QStringList{QStringLiteral("127:0")});
    EXPECT_EQ(Resumo(Lote(*escrivao, {.lista = QStringLiteral("127"), .tipo = 11383})),
              QStringList{QStringLiteral("127:0")});
    EXPECT_EQ(Texto(QStringLiteral("select c.bolFinalizado || '/' || m2.strTipoMovimento "
                                   "from tblProtocoloProcessoConcluso c join tblMovimento m2 "
                                   "on m2.intMovimentoId = c.intMagistradoMovimentoId "
                                   "where c.intProcessoId = 127")),
              QStringLiteral("S/Despacho de Mero Expediente"));
}

// A staying type sets status 3; a send to the general archive writes the
// case off (status 7, type 22) and ends its appended links; appending links
// a case, which then travels with its principal and cannot travel alone.
TEST_F(MovimentoLoteBanco, SobrestamentoBaixaEApensamento) {
    auto escrivao = Escrivao();
    ExecutarAdmin(QStringLiteral(
        "update tblTipoMovimentoCNJ set bolSobrestamento = 'S' where intTipoMovimentoCNJId = 11383"));
    EXPECT_EQ(Resumo(Lote(*escrivao, {.lista = QStringLiteral("124"), .tipo = 11383})),
              QStringList{QStringLiteral("124:0")});
    EXPECT_TRUE(Ponteiros(124).endsWith(QStringLiteral("/3")));
    ExecutarAdmin(QStringLiteral(
        "update tblTipoMovimentoCNJ set bolSobrestamento = 'N' where intTipoMovimentoCNJId = 11383"));

    EXPECT_EQ(
        Resumo(Lote(*escrivao,
                    {.lista = QStringLiteral("123"), .tipo = 135, .apenso = 125, .volumes = 2})),
        QStringList{QStringLiteral("123:0")});
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoApenso where "
                                    "intProcessoPrincipalId = 123 and intProcessoApensadoId = 125 "
                                    "and intVolumes = 2")),
              1);
    // The appended case moves only with its principal.
    const auto sozinho =
        Lote(*escrivao, {.lista = QStringLiteral("125"), .tipo = 123, .destino = 4});
    ASSERT_EQ(sozinho.size(), 1u);
    EXPECT_EQ(sozinho[0].erro, 4);
    EXPECT_TRUE(
        sozinho[0].retorno.startsWith(QStringLiteral("O processo está apensado ao processo 123")));
    EXPECT_EQ(UltimoMovimento(125, 123), 0);

    // Sent to the archive: written off with the active appended case carried
    // along, and the links ended. 126, appended but inactive, stays behind.
    EXPECT_EQ(
        Resumo(Lote(*escrivao, {.lista = QStringLiteral("123"), .tipo = 123, .destino = 314})),
        QStringList{QStringLiteral("123:0")});
    EXPECT_NE(UltimoMovimento(125, 123), 0);
    EXPECT_EQ(UltimoMovimento(126, 123), 0);
    EXPECT_TRUE(Ponteiros(123).endsWith(QStringLiteral("/7")));
    EXPECT_NE(UltimoMovimento(123, 22), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoApenso where "
                                    "intProcessoPrincipalId = 123 or intProcessoApensadoId = 123")),
              0);
    // A written-off case moves no more.
    EXPECT_EQ(Lote(*escrivao, {.lista = QStringLiteral("123"), .tipo = 11383})[0].retorno,
              QStringLiteral("O processo não está ativo."));

    // A declined competence writes the case off too.
    EXPECT_EQ(Resumo(Lote(*escrivao, {.lista = QStringLiteral("127"),
                                      .tipo = 11383,
                                      .declinio = QStringLiteral("S")})),
              QStringList{QStringLiteral("127:0")});
    EXPECT_TRUE(Ponteiros(127).endsWith(QStringLiteral("/7")));
}

// Each case is checked again: unknown, in another sector, a type outside the
// profile's catalogue, another user's id. A case whose writing fails midway
// keeps nothing of it while the others are recorded.
TEST_F(MovimentoLoteBanco, RecusasEFalhaParcial) {
    auto escrivao = Escrivao();
    const auto linhas = Lote(*escrivao, {.lista = QStringLiteral("201,123,999999"),
                                         .tipo = 11383,
                                         .localizacao = QStringLiteral("Estante 4")});
    EXPECT_EQ(Resumo(linhas), (QStringList{QStringLiteral("201:4"), QStringLiteral("123:0"),
                                           QStringLiteral("999999:4")}));
    EXPECT_EQ(linhas[0].retorno, QStringLiteral("O processo não está no setor do usuário."));
    EXPECT_EQ(linhas[2].retorno, QStringLiteral("Processo não encontrado."));
    EXPECT_EQ(UltimoMovimento(201, 11383), 0);
    EXPECT_EQ(Texto(QStringLiteral("select strLocalizacao from tblProcessoLocalizacao where "
                                   "intProcessoId = 123 order by intProcessoLocalizacaoId desc "
                                   "limit 1")),
              QStringLiteral("Estante 4"));

    struct Recusa {
        const char* nome;
        Chamada chamada;
        int erro;
    };
    const std::vector<Recusa> recusas = {
        {"tipo do magistrado", {.lista = QStringLiteral("123"), .tipo = 11010}, 3},
        {"outro usuário", {.lista = QStringLiteral("123"), .tipo = 11383, .usuario = 4}, 2},
        {"lista com texto", {.lista = QStringLiteral("123;delete"), .tipo = 11383}, 1},
        {"retorno sem remessa", {.lista = QStringLiteral("123"), .tipo = 132}, 4},
        {"remessa ao próprio setor",
         {.lista = QStringLiteral("123"), .tipo = 123, .destino = 2},
         4},
        // The secretariat of the 2nd criminal court is a sector of the district, but
        // not one the civil registry office sends to.
        {"remessa a setor que o setor não alcança",
         {.lista = QStringLiteral("123"), .tipo = 123, .destino = 3},
         4},
    };
    const int antes = Contar(QStringLiteral("select count(*) from tblMovimento"));
    for (const Recusa& r : recusas) {
        SCOPED_TRACE(r.nome);
        const auto l = Lote(*escrivao, r.chamada);
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].erro, r.erro) << l[0].retorno.toStdString();
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMovimento")), antes);

    // Case 124's writing fails after its movement was inserted.
    ExecutarAdmin(QStringLiteral(
        "create function fnFalhaTeste() returns trigger language plpgsql as $$ begin "
        "if new.intProcessoId = 124 then raise exception 'falha forçada' using errcode = '23514'; "
        "end if; return new; end $$;"
        "create trigger trgFalhaTeste after update on tblProcessoReferencia for each row "
        "execute function fnFalhaTeste();"));
    const QString antes124 = Ponteiros(124);
    const auto parcial =
        Lote(*escrivao, {.lista = QStringLiteral("124,125"), .tipo = 123, .destino = 4});
    EXPECT_EQ(Resumo(parcial), (QStringList{QStringLiteral("124:99"), QStringLiteral("125:0")}));
    EXPECT_EQ(parcial[0].retorno, QStringLiteral("Um dos valores informados não é aceito."));
    EXPECT_EQ(UltimoMovimento(124, 123), 0);
    EXPECT_EQ(Ponteiros(124), antes124);
    ExecutarAdmin(QStringLiteral("drop trigger trgFalhaTeste on tblProcessoReferencia"));
    // The retry of the failed case alone records it once.
    EXPECT_EQ(Resumo(Lote(*escrivao, {.lista = QStringLiteral("124"), .tipo = 123, .destino = 4})),
              QStringList{QStringLiteral("124:0")});
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMovimento where intProcessoId in "
                                    "(124, 125) and intTipoMovimentoCNJId = 123")),
              2);
}

// Sixteen workstations moving one case: every movement recorded, ids
// growing, the case's pointer on the last. Two sending one case at once:
// one send, one refusal. A distribution beside a batch: both end.
TEST_F(MovimentoLoteBanco, EstacoesAoMesmoTempo) {
    constexpr int kEstacoes = 16;
    std::vector<std::unique_ptr<Conexao>> estacoes;
    for (int i = 0; i < kEstacoes; ++i) estacoes.push_back(Escrivao());
    const int usuario = UsuarioDe(*estacoes[0]);

    const auto emParalelo = [&](int quantas, const std::function<std::vector<Linha>(int)>& f) {
        std::vector<std::vector<Linha>> resultados(quantas);
        std::atomic<int> prontas{0};
        std::vector<std::thread> threads;
        for (int i = 0; i < quantas; ++i)
            threads.emplace_back([&, i] {
                ++prontas;
                while (prontas.load() < quantas) std::this_thread::yield();
                resultados[i] = f(i);
            });
        for (auto& t : threads) t.join();
        return resultados;
    };

    const auto todas = emParalelo(kEstacoes, [&](int i) {
        return Lote(*estacoes[i], {.lista = QStringLiteral("127"),
                                   .tipo = 11383,
                                   .texto = QStringLiteral("Estação %1").arg(i),
                                   .usuario = usuario});
    });
    for (const auto& r : todas) EXPECT_EQ(Resumo(r), QStringList{QStringLiteral("127:0")});
    // In the order the workstations got the case, ids and dates grow together.
    EXPECT_EQ(
        Contar(QStringLiteral(
            "select count(*) from (select intMovimentoId, dtaMovimento, lag(dtaMovimento) over "
            "(order by intMovimentoId) as anterior from tblMovimento where intProcessoId = 127 "
            "and intTipoMovimentoCNJId = 11383) m where m.anterior <= m.dtaMovimento")),
        kEstacoes - 1);
    EXPECT_TRUE(Ponteiros(127).startsWith(QStringLiteral("%1/").arg(UltimoMovimento(127, 11383))));

    const auto envios = emParalelo(2, [&](int i) {
        return Lote(
            *estacoes[i],
            {.lista = QStringLiteral("124"), .tipo = 123, .destino = 4, .usuario = usuario});
    });
    QStringList erros{QString::number(envios[0].at(0).erro), QString::number(envios[1].at(0).erro)};
    erros.sort();
    EXPECT_EQ(erros, (QStringList{QStringLiteral("0"), QStringLiteral("4")}));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMovimento where intProcessoId = 124 "
                                    "and intTipoMovimentoCNJId = 123")),
              1);

    // A distribution on its own connection beside a batch on another.
    std::vector<Linha> lote;
    Resultado distribuicao;
    std::thread t1([&] {
        lote = Lote(*estacoes[0],
                    {.lista = QStringLiteral("123,125"), .tipo = 11383, .usuario = usuario});
    });
    std::thread t2([&] { distribuicao = Distribuir(Peticao()); });
    t1.join();
    t2.join();
    EXPECT_EQ(Resumo(lote), (QStringList{QStringLiteral("123:0"), QStringLiteral("125:0")}));
    EXPECT_EQ(distribuicao.erro, 0) << distribuicao.msg.toStdString();
}

// Cancelling the judge's decision with a second user's authorisation: blank
// justifications first, then the authoriser's checks (the connected user
// himself, a user without the right, wrong passwords counted), and the
// stored justification, canceller and authoriser; the case's last-movement
// pointer goes back to the movement before.
TEST_F(MovimentoLoteBanco, CancelamentoComAutorizacao) {
    auto escrivao = Escrivao();
    auto juiz = Juiz();
    ASSERT_EQ(Resumo(Lote(*escrivao, {.lista = QStringLiteral("123"), .tipo = 123, .destino = 4})),
              QStringList{QStringLiteral("123:0")});
    ASSERT_EQ(Resumo(Lote(*juiz, {.lista = QStringLiteral("123"), .tipo = 132})),
              QStringList{QStringLiteral("123:0")});
    const int recebimento = UltimoMovimento(123, 132);
    ASSERT_EQ(Resumo(Lote(*juiz, {.lista = QStringLiteral("123"), .tipo = 11010})),
              QStringList{QStringLiteral("123:0")});
    const int decisao = UltimoMovimento(123, 11010);

    const auto cancelar = [&](const QString& justificativa, const QString& login,
                              const QString& senha) {
        Query q(*juiz, QStringLiteral("select * from sp_CancelarMovimento(123, :m, 2101, :j, 4, "
                                      ":login, :senha)"));
        q.ParamByName("m") = decisao;
        q.ParamByName("j") = justificativa;
        q.ParamByName("login") = login;
        q.ParamByName("senha") = senha;
        q.Open();
        return QStringLiteral("%1 %2")
            .arg(q.FieldByName("erro").AsInteger())
            .arg(q.FieldByName("msg").AsString());
    };
    const QString texto = QStringLiteral("Justificativa de Cancelamento: engano Usuário: juiz");
    struct Passo {
        const char* nome;
        QString justificativa, login, senha, resposta;
    };
    const QString errada = QStringLiteral("3 Usuário inexistente ou senha inválida.");
    const std::vector<Passo> passos = {
        {"justificativa em branco", QStringLiteral("   "), QStringLiteral("juiz2"),
         QStringLiteral("lumora"),
         QStringLiteral("1 Preencha a justificativa do cancelamento da movimentação.")},
        {"o próprio usuário", texto, QStringLiteral("juiz"), QStringLiteral("lumora"),
         QStringLiteral("3 A autorização deve ser dada por outro usuário.")},
        {"sem direito de cancelar", texto, QStringLiteral("escrivao"), QStringLiteral("lumora"),
         QStringLiteral("3 O usuário não tem permissão para autorizar o cancelamento.")},
        {"primeira senha errada", texto, QStringLiteral("juiz2"), QStringLiteral("x"), errada},
        {"segunda senha errada", texto, QStringLiteral("juiz2"), QStringLiteral("y"), errada},
        {"certa na terceira", texto, QStringLiteral("juiz2"), QStringLiteral("lumora"),
         QStringLiteral("0 ")},
        {"já cancelado", texto, QStringLiteral("juiz2"), QStringLiteral("lumora"),
         QStringLiteral("4 Não é possível cancelar a movimentação selecionada.")},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.nome);
        EXPECT_EQ(cancelar(p.justificativa, p.login, p.senha), p.resposta);
    }
    EXPECT_EQ(
        Texto(QStringLiteral("select bolCancelado || '|' || strJustificativaCancelamento || '|' "
                             "|| intUsuarioCancelamentoId || '|' || intUsuarioAutorizacaoId "
                             "from tblMovimento where intMovimentoId = %1")
                  .arg(decisao)),
        QStringLiteral("S|") + texto + QStringLiteral("|4|6"));
    EXPECT_TRUE(Ponteiros(123).startsWith(QStringLiteral("%1/").arg(recebimento)));

    // Refusals older than fifteen minutes no longer count; three in a row
    // refuse the fourth try even with the right password.
    ExecutarAdmin(
        QStringLiteral("update tblTentativaAutorizacao set dtaTentativa = dtaTentativa - "
                       "interval '16 minutes'"));
    for (const char* senha : {"a", "b", "c"})
        EXPECT_EQ(cancelar(texto, QStringLiteral("juiz2"), QString::fromLatin1(senha)), errada);
    EXPECT_EQ(cancelar(texto, QStringLiteral("juiz2"), QStringLiteral("lumora")),
              QStringLiteral("3 Usuário bloqueado por tentativas inválidas. Tente novamente mais "
                             "tarde."));
}

}  // namespace
