// Sending and receiving cases between sectors: the open batch, the movement of
// one case with its appended chain, the rules checked again under the case's
// lock, a failing case leaving nothing while the rest of the confirmation
// goes on, and two workstations moving the same case at once.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/db/Query.h"
#include "support/DistribuicaoTeste.h"
#include "support/DuasEstacoes.h"
#include "support/EntradaPerfil.h"

namespace {

const QString kSqlProtocolo = QStringLiteral(
    "select * from sp_EnviarReceberProtocolo(2101, :caso, :setor, :tipo, :usuario, :operacao, "
    "null, 'S')");
const QString kSqlProcesso = QStringLiteral(
    "select * from sp_EnviarReceberProcesso(2101, :caso, :tipoMovimento, 'Remessa', :texto, "
    "null, :origem, :destino, null, 'N', ' ', -1, 'N', :tipo, :usuario, :envio::timestamp, null, "
    "null, 'S')");

constexpr int kDistribuidor = 2;
constexpr int kEscrivao = 3;
constexpr int kJuiz = 4;
constexpr int kJuiz2 = 6;
constexpr int kRemessa = 123;
constexpr int kRecebimento = 132;

struct Resposta {
    int erro = -1;
    QString msg;
};

class EnviarReceberBanco : public distribuicao_teste::DistribuicaoTeste {
  protected:
    // A workstation as the logon leaves it: the user's login, the profile
    // role taken, the registry office and sector claimed.
    std::unique_ptr<Conexao> Estacao(const QString& login, const QString& papel, int cartorio,
                                     int setor) {
        auto conexao = std::make_unique<Conexao>();
        AbrirComoPerfil(*conexao, Banco(), UsuarioPapel{login, papel, 0, 0, setor, cartorio});
        return conexao;
    }
    std::unique_ptr<Conexao> Distribuidor() {
        return Estacao(QStringLiteral("distribuidor"), QStringLiteral("perfil_distribuicao"), -1,
                       205);
    }
    std::unique_ptr<Conexao> Escrivao(int cartorio = 1, int setor = 2) {
        return Estacao(QStringLiteral("escrivao"), QStringLiteral("perfil_cartorio"), cartorio,
                       setor);
    }

    static Resposta Protocolo(Conexao& c, int caso, int setor, int tipo, int usuario,
                              const char* operacao) {
        Query q(c, kSqlProtocolo);
        q.ParamByName("caso") = caso;
        q.ParamByName("setor") = setor;
        q.ParamByName("tipo") = tipo;
        q.ParamByName("usuario") = usuario;
        q.ParamByName("operacao") = QString::fromLatin1(operacao);
        q.Open();
        return {q.FieldByName("erro").AsInteger(), q.FieldByName("MSG").AsString()};
    }
    struct Movimento {
        int caso;
        int tipo;  // 1 send, 2 reception
        int usuario;
        int origem;
        int destino;
        QString envio = QStringLiteral("2026-03-02 10:11:12.345");
    };
    static Resposta Mover(Conexao& c, const Movimento& m) {
        Query q(c, kSqlProcesso);
        q.ParamByName("caso") = m.caso;
        q.ParamByName("tipoMovimento") = m.tipo == 1 ? kRemessa : kRecebimento;
        q.ParamByName("texto") = QStringLiteral("Movimento Usuario: TESTE Id:%1").arg(m.usuario);
        q.ParamByName("origem") = m.origem;
        q.ParamByName("destino") = m.destino;
        q.ParamByName("tipo") = m.tipo;
        q.ParamByName("usuario") = m.usuario;
        q.ParamByName("envio") = m.envio;
        q.Open();
        return {q.FieldByName("erro").AsInteger(), q.FieldByName("MSG").AsString()};
    }

    QString Texto(const QString& sql) { return Valor(sql).toString(); }
    // "sector/in transit" of a case: t when its dispatch is pending.
    QString Estado(int caso) {
        return Texto(
            QStringLiteral(
                "select p.intSetorId || '/' || case when coalesce(r.intMovimentoRemessaId, "
                "0) > coalesce(r.intMovimentoRecebimentoId, 0) then 't' else 'r' end "
                "from tblProcesso p left join tblProcessoReferencia r using "
                "(intProcessoId, intMunicipioComarcaId) where p.intProcessoId = %1 and "
                "p.intMunicipioComarcaId = 2101")
                .arg(caso));
    }
    int Movimentos(int caso) {
        return Contar(QStringLiteral("select count(*) from tblMovimento where intProcessoId = %1 "
                                     "and intMunicipioComarcaId = 2101")
                          .arg(caso));
    }
    int NoLote(int caso, int tipo) {
        return Contar(QStringLiteral("select count(*) from tblProtocolo where IntProcessoId = %1 "
                                     "and bolProtocolo = %2")
                          .arg(caso)
                          .arg(tipo));
    }
};

// From distribution (205) to sector 2 and received there: two movements with
// their sectors and text, both pointers set, one protocol row with the
// confirmation's timestamp, the batch rows gone. A case that never had
// pointers (204 has no movement) counts as at rest.
TEST_F(EnviarReceberBanco, EnviaERecebe) {
    auto distribuidor = Distribuidor();
    ExecutarAdmin(QStringLiteral("delete from tblProcessoReferencia where intProcessoId = 204"));
    ASSERT_EQ(Protocolo(*distribuidor, 204, 205, 1, kDistribuidor, "C").erro, 0);
    EXPECT_EQ(NoLote(204, 1), 1);
    const Resposta envio = Mover(*distribuidor, {204, 1, kDistribuidor, 205, 2});
    ASSERT_EQ(envio.erro, 0) << envio.msg.toStdString();
    EXPECT_EQ(Estado(204), QStringLiteral("205/t"));
    EXPECT_EQ(NoLote(204, 1), 0);
    EXPECT_EQ(Texto(QStringLiteral(
                  "select intSetorOrigemId || '>' || intSetorDestinoId || ' ' || intUsuarioId || "
                  "' ' || to_char(dtaEnvio, 'YYYY-MM-DD HH24:MI:SS.MS') from tblProtocoloProcesso "
                  "where intProcessoId = 204")),
              QStringLiteral("205>2 2 2026-03-02 10:11:12.345"));

    auto escrivao = Escrivao();
    ASSERT_EQ(Protocolo(*escrivao, 204, 2, 2, kEscrivao, "C").erro, 0);
    const Resposta recebe = Mover(*escrivao, {204, 2, kEscrivao, 205, 2});
    ASSERT_EQ(recebe.erro, 0) << recebe.msg.toStdString();
    EXPECT_EQ(Estado(204), QStringLiteral("2/r"));
    EXPECT_EQ(NoLote(204, 2), 0);
    EXPECT_EQ(
        Texto(QStringLiteral(
            "select string_agg(m.intTipoMovimentoCNJId || ':' || m.intSetorOrigemId || '>' "
            "|| m.intSetorDestinoId || ':' || (m.intMovimentoId = case m.intTipoMovimentoCNJId "
            "when 123 then r.intMovimentoRemessaId else r.intMovimentoRecebimentoId end), ' ' "
            "order by m.intMovimentoId) from tblMovimento m join tblProcessoReferencia r using "
            "(intProcessoId, intMunicipioComarcaId) where m.intProcessoId = 204")),
        QStringLiteral("123:205>2:true 132:205>2:true"));
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from tblProtocoloProcesso where intProcessoId = 204")),
              1);
}

// What the procedures refuse leaves nothing behind: no movement, no batch
// row, no protocol.
TEST_F(EnviarReceberBanco, RecusasNaoDeixamNada) {
    auto distribuidor = Distribuidor();
    auto escrivao = Escrivao();
    const struct {
        const char* descricao;
        Conexao* estacao;
        Movimento movimento;
        int erro;
        const char* mensagem;
    } casos[] = {
        {"destino fora da tabela de remessa",
         distribuidor.get(),
         {204, 1, kDistribuidor, 205, 4},
         4,
         "Setor de destino inválido."},
        {"processo de outro setor",
         distribuidor.get(),
         {123, 1, kDistribuidor, 205, 2},
         4,
         "O processo não está no setor do usuário."},
        {"apensado a principal ativo",
         escrivao.get(),
         {126, 1, kEscrivao, 2, 6},
         4,
         "O processo 126 está apensado ao processo 123. Este tipo de movimentação só é "
         "permitida a partir do processo principal."},
        {"já em trânsito",
         distribuidor.get(),
         {2401, 1, kDistribuidor, 205, 2},
         4,
         "O processo já foi enviado e está em trânsito."},
        {"recebimento sem remessa",
         escrivao.get(),
         {125, 2, kEscrivao, 2, 2},
         4,
         "O processo não está em trânsito: já foi recebido ou não foi enviado."},
        {"remetido a outro setor",
         escrivao.get(),
         {2402, 2, kEscrivao, 205, 2},
         4,
         "O processo não foi remetido a este setor."},
        {"usuário que não é o da sessão",
         distribuidor.get(),
         {204, 1, kEscrivao, 205, 2},
         2,
         "Usuário ou setor da sessão não reconhecido."},
    };
    const int movimentosAntes = Contar(QStringLiteral("select count(*) from tblMovimento"));
    const int protocolosAntes = Contar(QStringLiteral("select count(*) from tblProtocoloProcesso"));
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        const Resposta r = Mover(*caso.estacao, caso.movimento);
        EXPECT_EQ(r.erro, caso.erro);
        EXPECT_EQ(r.msg, QString::fromUtf8(caso.mensagem));
    }
    // The batch refuses the same cases, and a sector that is not the session's.
    EXPECT_EQ(Protocolo(*escrivao, 126, 2, 1, kEscrivao, "C").erro, 4);
    EXPECT_EQ(Protocolo(*escrivao, 2402, 2, 2, kEscrivao, "C").erro, 4);
    EXPECT_EQ(Protocolo(*escrivao, 124, 3, 1, kEscrivao, "C").erro, 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMovimento")), movimentosAntes);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProtocolo")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProtocoloProcesso")), protocolosAntes);
}

// 'C' twice keeps one row; 'E' takes one case out; 'L' empties only the
// user's batch of that kind in that sector.
TEST_F(EnviarReceberBanco, LoteAbertoIncluiExcluiLimpa) {
    auto escrivao = Escrivao();
    for (int caso : {124, 125, 127})
        ASSERT_EQ(Protocolo(*escrivao, caso, 2, 1, kEscrivao, "C").erro, 0);
    ASSERT_EQ(Protocolo(*escrivao, 124, 2, 1, kEscrivao, "C").erro, 0);
    ASSERT_EQ(Protocolo(*escrivao, 2401, 2, 2, kEscrivao, "C").erro, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProtocolo where bolProtocolo = 1")),
              3);
    ASSERT_EQ(Protocolo(*escrivao, 125, 2, 1, kEscrivao, "E").erro, 0);
    EXPECT_EQ(NoLote(125, 1), 0);
    ASSERT_EQ(Protocolo(*escrivao, 0, 2, 1, kEscrivao, "L").erro, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProtocolo where bolProtocolo = 1")),
              0);
    EXPECT_EQ(NoLote(2401, 2), 1);
    EXPECT_EQ(Protocolo(*escrivao, 124, 2, 1, kEscrivao, "X").erro, 5);
}

// The appended chain travels with its principal both ways, and an appended
// case whose principal is no longer active moves by itself.
TEST_F(EnviarReceberBanco, ApensadosEmCadeia) {
    auto escrivao = Escrivao();
    ASSERT_EQ(Mover(*escrivao, {2403, 2, kEscrivao, 205, 2}).erro, 0);
    EXPECT_EQ(Estado(2403), QStringLiteral("2/r"));
    EXPECT_EQ(Estado(2404), QStringLiteral("2/r"));
    const Resposta envio = Mover(*escrivao, {2403, 1, kEscrivao, 2, 6});
    ASSERT_EQ(envio.erro, 0) << envio.msg.toStdString();
    EXPECT_EQ(Estado(2404), QStringLiteral("2/t"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProtocoloProcesso where "
                                    "intProcessoId = 2404")),
              0);

    // 126 is appended to 123; once 123 is archived, 126 goes alone.
    ExecutarAdmin(QStringLiteral("select fnGravarStatusProcesso(2101, 123, 8, 1)"));
    EXPECT_EQ(Mover(*escrivao, {126, 1, kEscrivao, 2, 6}).erro, 0);
    EXPECT_EQ(Estado(126), QStringLiteral("2/t"));
}

// A failure on the third case of five leaves that case as it was (its
// movement undone, its batch row kept) and cases four and five still go;
// every case of the confirmation carries the same dtaEnvio.
TEST_F(EnviarReceberBanco, FalhaNoTerceiroDeCinco) {
    ExecutarAdmin(QStringLiteral(
        "create function falhar_teste() returns trigger language plpgsql as $$ begin "
        "if new.intProcessoId = 125 then raise exception using errcode = '23514'; end if; "
        "return new; end $$;"
        "create trigger falhar before insert on tblProtocoloProcesso for each row "
        "execute function falhar_teste();"));
    auto escrivao = Escrivao();
    const int casos[] = {123, 124, 125, 127, 128};
    for (int caso : casos) ASSERT_EQ(Protocolo(*escrivao, caso, 2, 1, kEscrivao, "C").erro, 0);
    const int movimentos125 = Movimentos(125);
    QStringList erros;
    for (int caso : casos)
        erros << QString::number(Mover(*escrivao, {caso, 1, kEscrivao, 2, 6}).erro);
    EXPECT_EQ(erros.join(','), QStringLiteral("0,0,99,0,0"));
    EXPECT_EQ(Estado(125), QStringLiteral("2/r"));
    EXPECT_EQ(Movimentos(125), movimentos125);
    EXPECT_EQ(NoLote(125, 1), 1);
    for (int caso : {127, 128}) EXPECT_EQ(Estado(caso), QStringLiteral("2/t")) << caso;
    EXPECT_EQ(Texto(QStringLiteral(
                  "select string_agg(distinct to_char(dtaEnvio, 'HH24:MI:SS.MS'), ',') || ' ' || "
                  "count(*) from tblProtocoloProcesso where intSetorOrigemId = 2 and "
                  "intProcessoId in (123, 124, 125, 127, 128)")),
              QStringLiteral("10:11:12.345 4"));
}

// Two workstations receive the same case at once: the second waits for the
// first's lock, then is told the case is no longer in transit.
TEST_F(EnviarReceberBanco, DuasEstacoesRecebemOMesmoProcesso) {
    auto primeira = Escrivao();
    auto segunda = Escrivao();
    primeira->Executar(QStringLiteral("begin"));
    ASSERT_EQ(Mover(*primeira, {2401, 2, kEscrivao, 205, 2}).erro, 0);
    Resposta r;
    const bool esperou = SegundaEsperaAPrimeira(
        ParametrosAdmin(), PidDoServidor(*segunda),
        [&] { primeira->Executar(QStringLiteral("commit")); },
        [&] {
            r = Mover(*segunda, {2401, 2, kEscrivao, 205, 2});
        });
    EXPECT_TRUE(esperou);
    EXPECT_EQ(r.erro, 4);
    EXPECT_EQ(r.msg, QStringLiteral(
                         "O processo não está em trânsito: já foi recebido ou não foi enviado."));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMovimento where intProcessoId = 2401 "
                                    "and intTipoMovimentoCNJId = 132")),
              1);
}

// One case in two users' send batches of one sector (the judge's office):
// the second send waits, then is refused; the case is sent once.
TEST_F(EnviarReceberBanco, UmProcessoEmDoisLotesEnviadoUmaVez) {
    ExecutarAdmin(
        QStringLiteral("update tblProcesso set intSetorId = 4 where intProcessoId = 124"));
    auto juiz = Estacao(QStringLiteral("juiz"), QStringLiteral("perfil_magistrado"), -1, 4);
    auto juiz2 = Estacao(QStringLiteral("juiz2"), QStringLiteral("perfil_magistrado"), -1, 4);
    ASSERT_EQ(Protocolo(*juiz, 124, 4, 1, kJuiz, "C").erro, 0);
    ASSERT_EQ(Protocolo(*juiz2, 124, 4, 1, kJuiz2, "C").erro, 0);
    juiz->Executar(QStringLiteral("begin"));
    ASSERT_EQ(Mover(*juiz, {124, 1, kJuiz, 4, 2}).erro, 0);
    Resposta r;
    const bool esperou = SegundaEsperaAPrimeira(
        ParametrosAdmin(), PidDoServidor(*juiz2), [&] { juiz->Executar(QStringLiteral("commit")); },
        [&] {
            r = Mover(*juiz2, {124, 1, kJuiz2, 4, 3});
        });
    EXPECT_TRUE(esperou);
    EXPECT_EQ(r.erro, 4);
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(intUsuarioId || '>' || intSetorDestinoId, "
                                   "',') from tblProtocoloProcesso where intProcessoId = 124")),
              QStringLiteral("4>2"));
}

}  // namespace
