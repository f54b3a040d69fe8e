// The recipients and the bailiff of a writ in the database, as the registry
// office's clerk: a party already on other writs of the case asked about
// before it is linked, every refusal of the three procedures leaving the
// recipients and assignments as they were, the replacement keeping one
// assignment of type 3, and two workstations replacing one writ's bailiff.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <thread>

#include "platform/db/Query.h"
#include "support/AmbienteSessao.h"
#include "support/ConexaoPerfil.h"
#include "writs/MandadoDeTeste.h"

namespace {

// Calls three stored procedures as the clerk's session and checks both their answers and what they
// leave in the tables. A refusal does not arrive as an exception but as a row with an error number
// and a message, which the wrappers turn into a Retorno. The fixture adds bailiffs with different
// attachments, and its Estado and Atribuicoes put the rows into text so that a single comparison
// covers them all. A writ must be issued and have a recipient before it can take a bailiff, so the
// tests prepare their data in that order.
const QString kSqlVincular = QStringLiteral(
    "select * from sp_VincularDestinatarioMandado(:mandado, :parte::integer, :testemunha::integer,"
    " :tipo::integer, :nome::text, :confirma, :usuario)");

const QString kSqlExcluir =
    QStringLiteral("select * from sp_ExcluirDestinatarioMandado(:linha, :usuario)");

// The casts give a type to the parameters that may go as null, from which the server could not
// otherwise tell which one is meant. The previous bailiff is the one the caller last saw, not one
// the procedure looks up.
const QString kSqlSubstituir = QStringLiteral(
    "select * from sp_SubstituirOficialMandado(:mandado, :oficial::integer, :anterior::integer,"
    " :usuario)");

struct Retorno {
    // Starts at -1 so that a result nobody filled is not taken for success, which is 0. The tests
    // also meet 10, the question to be confirmed, and 6, a bailiff changed meanwhile by another
    // workstation.
    int erro = -1;
    QString msg;
    int linha = 0;  // the new recipient row
};

// Zero stands for "not chosen" and is sent as null. The tests can therefore leave out a value
// simply by not setting it.
void Inteiro(Query& q, const char* nome, int valor) {
    if (valor)
        q.ParamByName(nome) = valor;
    else
        q.ParamByName(nome).Clear();
}

// What "Incluir ..." sends: a party, a witness or another addressee.
struct Destino {
    // One of party, witness, or type with name is meant to be filled. The others stay zero or
    // null, and the procedure refuses both none and more than one.
    int parte = 0;
    int testemunha = 0;
    int tipo = 0;
    QString nome;
    bool confirma = false;
};

// Unconfirmed unless asked for, so a plain call receives the question when the party is already on
// another writ of the case.
Destino Parte(int id, bool confirma = false) {
    Destino d;
    d.parte = id;
    d.confirma = confirma;
    return d;
}

Destino DaTestemunha(int id) {
    Destino d;
    d.testemunha = id;
    return d;
}

Destino Outro(int tipo, const QString& nome) {
    Destino d;
    d.tipo = tipo;
    d.nome = nome;
    return d;
}

Retorno Vincular(Conexao& c, int mandado, const Destino& d) {
    Query q(c, kSqlVincular);
    q.ParamByName("mandado") = mandado;
    Inteiro(q, "parte", d.parte);
    Inteiro(q, "testemunha", d.testemunha);
    Inteiro(q, "tipo", d.tipo);
    // Tests for null, not for empty: a name of blanks must reach the procedure as text, because it
    // has a refusal of its own that differs from that of a recipient without any name.
    if (d.nome.isNull())
        q.ParamByName("nome").Clear();
    else
        q.ParamByName("nome") = d.nome;
    q.ParamByName("confirma") = d.confirma ? QStringLiteral("S") : QStringLiteral("N");
    // The user is taken from the connection, so a second workstation acts under its own session
    // without the caller passing anything.
    q.ParamByName("usuario") = UsuarioDaConexao(c);
    q.Open();
    return {q.FieldByName("erro").AsInteger(), q.FieldByName("MSG").AsString(),
            q.FieldByName("intMandadoParteId").AsInteger()};
}

// Takes the key of the recipient's row, the one Vincular returns in linha, and not the number of
// the party. The returned linha stays 0 here.
Retorno Excluir(Conexao& c, int linha) {
    Query q(c, kSqlExcluir);
    q.ParamByName("linha") = linha;
    q.ParamByName("usuario") = UsuarioDaConexao(c);
    q.Open();
    return {q.FieldByName("erro").AsInteger(), q.FieldByName("MSG").AsString()};
}

// The previous bailiff is what the screen showed, with 0 for none. If the writ now has a different
// one, the procedure refuses, and that keeps one workstation from silently overwriting another's
// choice.
Retorno Substituir(Conexao& c, int mandado, int oficial, int anterior) {
    Query q(c, kSqlSubstituir);
    q.ParamByName("mandado") = mandado;
    Inteiro(q, "oficial", oficial);
    Inteiro(q, "anterior", anterior);
    q.ParamByName("usuario") = UsuarioDaConexao(c);
    q.Open();
    return {q.FieldByName("erro").AsInteger(), q.FieldByName("MSG").AsString()};
}

const QString kPrimeiroInclua = QStringLiteral("Primeiro inclua uma parte/testemunha.");
// The same answer is expected for a delivered writ and for a cancelled one.
const QString kSoGerado = QStringLiteral(
    "Só é possível vincular ou substituir o oficial de justiça de um expediente com o status "
    "\"Expediente Gerado\".");
// Stored with each assignment by the procedure, and part of the text that Atribuicoes returns.
const QString kMotivo = QStringLiteral("Expediente a ser cumprido sem Central de Mandados");

class DestinatariosMandadoBanco : public AmbienteSessao {
  protected:
    // The dates decide who may be chosen. Bailiff 3 has an end of attachment still ahead and is
    // accepted later, bailiff 4 ended in 2021 and is refused, and bailiff 5 is refused because he
    // belongs to office 2 only.
    void SetUp() override {
        AmbienteSessao::SetUp();
        // A fatal failure in the base only returns from the base's own SetUp. Without this check
        // the inserts would go on without a prepared environment.
        if (HasFatalFailure()) return;
        // Two more bailiffs of the clerk's registry office, one whose
        // attachment ended, one of the other registry office only.
        ExecutarAdmin(QStringLiteral(
            "insert into tblOficialJustica (intOficialJusticaId, strOficialJustica) values"
            " (2, 'BEATRIZ NUNES'), (3, 'CLÁUDIO MOTA'), (4, 'DENISE AFASTADA'), (5, 'EDUARDO "
            "OUTRO');"
            " insert into tblCartorioOficialJustica (intOficialJusticaId, intCartorioId,"
            " intMunicipioComarcaId, dtaInicio, dtaTermino) values"
            " (2, 1, 2101, '2020-01-01', null), (3, 1, 2101, '2020-01-01', '2099-12-31'),"
            " (4, 1, 2101, '2020-01-01', '2021-01-01'), (5, 2, 2101, '2020-01-01', null)"));
        EntrarComo(kEscrivao);
    }

    // The same connection throughout a test, so a transaction begun on it also covers the wrappers
    // called with it.
    Conexao& Sessao() { return sessao->Conexao; }

    // Gives back the number of the new writ, which the tests require to be above zero before they
    // build on it.
    int Expedir(int processo = 123) {
        return ExpedirMandadoDeTeste(Sessao(), UsuarioDaConexao(Sessao()), processo);
    }

    // A witness of the case, linked as its window links it.
    int Testemunha(int testemunha, int processo = 123) {
        return VincularTestemunhaDeTeste(Sessao(), testemunha, processo);
    }

    // The step another screen records.
    void Situacao(int mandado, int situacao) {
        ExecutarAdmin(QStringLiteral("insert into tblMandadoHistorico (intMandadoId,"
                                     " intMunicipioComarcaId, intMandadoHistoricoSituacaoId)"
                                     " values (%1, 2101, %2)")
                          .arg(mandado)
                          .arg(situacao));
    }

    // Everything a refusal must leave as it was.
    QString Estado() {
        return Valor(
                   QStringLiteral(
                       "select coalesce(string_agg(x, ';' order by x), '') from ("
                       " select 'p' || intMandadoParteId || ',' || intMandadoId || ','"
                       " || coalesce(intProcessoParteId, 0) || ',' || coalesce(intProcessoTestemunhaId, 0)"
                       " || ',' || coalesce(strOutraParte, '') x from tblMandadoParte"
                       " union all select 'o' || intMandadoOficialJusticaId || ',' || intMandadoId"
                       " || ',' || intOficialJusticaId from tblMandadoOficialJustica) t"))
            .toString();
    }

    // Fields are joined by "|" and rows by ";", so comparing with the text of one row also proves
    // that there is no second. The last field is true when the assignment was dated within the
    // past hour, which tests the time without knowing it exactly.
    QString Atribuicoes(int mandado) {
        return Valor(
                   QStringLiteral("select string_agg(intOficialJusticaId || '|' || bolPago || '|'"
                                  " || intTipoDistribuicaoId || '|' || strMotivo || '|' || bolAtivo"
                                  " || '|' || (dtaDistribuicao > now() - interval '1 hour'), ';')"
                                  " from tblMandadoOficialJustica where intMandadoId = %1")
                       .arg(mandado))
            .toString();
    }

    // Asks the server until some session of this database is waiting for a lock. The limit of 20
    // seconds turns a wait that never happens into a failed expectation instead of a test that
    // hangs.
    bool AlguemEsperaTrava() {
        QElapsedTimer relogio;
        relogio.start();
        while (relogio.elapsed() < 20000) {
            if (Contar(QStringLiteral(
                    "select count(*) from pg_stat_activity where datname = current_database()"
                    " and wait_event_type = 'Lock'")) > 0)
                return true;
            // Lets the other thread run between two queries, since it is the one that has to reach
            // the lock.
            std::this_thread::yield();
        }
        return false;
    }
};

}  // namespace

// Three writs of the case: the party on the first and the third is asked
// about when linked to the second, with both numbers; the question writes
// nothing, the confirmed call links it. A witness and another addressee
// (typed in lower case, stored in upper case) link without a question, and a
// removal takes one row.
TEST_F(DestinatariosMandadoBanco, ParteEmOutrosExpedientesPerguntaAntes) {
    const int primeiro = Expedir();
    const int segundo = Expedir();
    const int terceiro = Expedir();
    ASSERT_GT(primeiro, 0);
    ASSERT_EQ(Vincular(Sessao(), primeiro, Parte(1)).erro, 0);
    // Confirmed in advance, because the party is already on the first writ and the procedure would
    // otherwise ask.
    ASSERT_EQ(Vincular(Sessao(), terceiro, Parte(1, true)).erro, 0);
    const QString antes = Estado();
    const Retorno pergunta = Vincular(Sessao(), segundo, Parte(1));
    // 10 is the question, not a plain refusal: the same call with the confirmation goes through
    // below. The message lists the writs in ascending order, separated by commas.
    EXPECT_EQ(pergunta.erro, 10);
    EXPECT_EQ(pergunta.msg, QStringLiteral("Parte ja vinculada ao(s) expediente(s) %1, %2 deste"
                                           " mesmo processo.")
                                .arg(primeiro)
                                .arg(terceiro));
    EXPECT_EQ(Estado(), antes);
    const Retorno confirmada = Vincular(Sessao(), segundo, Parte(1, true));
    ASSERT_EQ(confirmada.erro, 0) << confirmada.msg.toStdString();
    EXPECT_GT(confirmada.linha, 0);

    const int testemunha = Testemunha(2);
    ASSERT_EQ(Vincular(Sessao(), segundo, DaTestemunha(testemunha)).erro, 0);
    // The blanks at both ends must go too, and the upper case has to reach the accented letter:
    // the stored name is "PERITO JOÃO DA LUZ".
    const Retorno outro =
        Vincular(Sessao(), segundo, Outro(2, QStringLiteral("  perito joão da luz ")));
    ASSERT_EQ(outro.erro, 0) << outro.msg.toStdString();
    EXPECT_EQ(Valor(QStringLiteral("select strOutraParte || '|' || intTipoOutraParteId || '|' ||"
                                   " bolIntimado from tblMandadoParte where intMandadoParteId = %1")
                        .arg(outro.linha))
                  .toString(),
              QStringLiteral("PERITO JOÃO DA LUZ|2|N"));
    // The confirmed party, the witness and the other addressee. The question that was refused
    // earlier left no row of its own.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMandadoParte where intMandadoId = %1")
                         .arg(segundo)),
              3);

    ASSERT_EQ(Excluir(Sessao(), confirmada.linha).erro, 0);
    // Only recipients that are parties are counted, so 0 means that the removed row was the right
    // one.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMandadoParte where intMandadoId = %1"
                                    " and intProcessoParteId is not null")
                         .arg(segundo)),
              0);
    // Removed already: told, nothing else goes.
    const QString depois = Estado();
    EXPECT_NE(Excluir(Sessao(), confirmada.linha).erro, 0);
    EXPECT_EQ(Estado(), depois);
}

// Every refusal, on the recipients and on the bailiff, leaves recipients and
// assignments exactly as they were.
TEST_F(DestinatariosMandadoBanco, RecusasNaoGravamNada) {
    // Each writ stands for one state that the cases need, so that a refusal can be put down to
    // that state. This one stays open and receives most of the calls.
    const int mandado = Expedir();
    const int vazio = Expedir();  // no recipient
    const int entregue = Expedir();
    const int cancelado = Expedir();
    const int prisao = Expedir();
    const int outroCaso = Expedir(124);
    ASSERT_GT(mandado, 0);
    const int testemunhaOutroCaso = Testemunha(3, 124);
    ASSERT_EQ(Vincular(Sessao(), mandado, Parte(1)).erro, 0);
    ASSERT_EQ(Vincular(Sessao(), mandado, Outro(5, QStringLiteral("FULANO"))).erro, 0);
    const int linha = Contar(QStringLiteral("select min(intMandadoParteId) from tblMandadoParte"
                                            " where intMandadoId = %1")
                                 .arg(mandado));
    // Has to come before the situations are recorded: once cancelled, a writ takes no more
    // recipients, and without a recipient no bailiff can be assigned.
    for (int m : {entregue, cancelado}) ASSERT_EQ(Vincular(Sessao(), m, Parte(2, true)).erro, 0);
    // Makes bailiff 1 the current one, which is why the cases below pass 1 as the bailiff they
    // saw.
    ASSERT_EQ(Substituir(Sessao(), mandado, 1, 0).erro, 0);
    ASSERT_EQ(Substituir(Sessao(), entregue, 1, 0).erro, 0);
    // Recorded only after the bailiff was assigned above, since a delivered writ no longer accepts
    // one.
    Situacao(entregue, 2);
    Situacao(cancelado, 16);
    // The warrant data come from the warrant form, which is not in this program yet.
    ExecutarAdmin(
        QStringLiteral("update tblMandado set bolMandadoPrisao = 'S' where intMandadoId = %1")
            .arg(prisao));
    // The recipient linked before the cancellation. The case that tries to remove it needs a row
    // that really exists, or it would be refused for another reason.
    const int linhaCancelado = Contar(QStringLiteral("select min(intMandadoParteId) from"
                                                     " tblMandadoParte where intMandadoId = %1")
                                          .arg(cancelado));

    const QString kRecipientesFechados = QStringLiteral(
        "Só é possível alterar os destinatários de um expediente com o status \"Expediente "
        "Gerado\" ou \"Entregue ao Oficial de Justiça\".");
    // Each case changes one thing against a call that would be accepted. "Oficial visto ja mudou"
    // offers the valid bailiff 2 but claims to have seen 3 while 1 is assigned. The repeated name
    // "fulano" comes with type 1 although FULANO was linked with type 5, so the name alone
    // decides, whatever its case or type.
    struct Caso {
        const char* nome;
        // Kept as a function so that the call runs inside the loop, after the state has been
        // recorded, and not while the table is being built.
        std::function<Retorno()> chamar;
        QString msg;  // empty: any refusal
    } casos[] = {
        {"expediente inexistente", [&] { return Vincular(Sessao(), 987654321, Parte(1)); }, {}},
        {"parte ja no expediente", [&] { return Vincular(Sessao(), mandado, Parte(1)); },
         QStringLiteral("Parte já vinculada ao expediente! Escolha outra parte.")},
        {"parte excluida do processo", [&] { return Vincular(Sessao(), mandado, Parte(24)); },
         QStringLiteral("Escolha uma parte para vincular ao expediente.")},
        {"parte de outro processo", [&] { return Vincular(Sessao(), outroCaso, Parte(1)); },
         QStringLiteral("Escolha uma parte para vincular ao expediente.")},
        {"nada escolhido", [&] { return Vincular(Sessao(), mandado, Destino{}); }, {}},
        {"dois destinatarios de uma vez",
         [&] {
             // Sets a party and another addressee in the same request, a combination the small
             // builders above cannot make.
             return Vincular(Sessao(), mandado, [] {
                 Destino d = Outro(1, QStringLiteral("Y"));
                 d.parte = 2;
                 return d;
             }());
         },
         {}},
        {"testemunha de outro processo",
         [&] { return Vincular(Sessao(), mandado, DaTestemunha(testemunhaOutroCaso)); },
         QStringLiteral("Escolha uma testemunha para vincular ao expediente.")},
        {"outro sem tipo",
         [&] { return Vincular(Sessao(), mandado, Outro(0, QStringLiteral("BELTRANO"))); },
         QStringLiteral("Informe o tipo de Outro Destinatário a vincular ao expediente.")},
        {"outro de tipo inexistente",
         [&] { return Vincular(Sessao(), mandado, Outro(99, QStringLiteral("B"))); },
         QStringLiteral("Informe o tipo de Outro Destinatário a vincular ao expediente.")},
        {"outro sem nome",
         [&] { return Vincular(Sessao(), mandado, Outro(2, QStringLiteral("  "))); },
         QStringLiteral("Informe o nome do Outro Destinatário a vincular ao expediente.")},
        {"outro com o nome de uma parte do expediente",
         [&] {
             // A party's name typed as another addressee: the comparison goes across the kinds of
             // recipient and ignores upper and lower case.
             return Vincular(Sessao(), mandado,
                             Outro(1, QStringLiteral("josé aparecido da silva")));
         },
         QStringLiteral("Destinatário já vinculada ao expediente! Escolha outro Destinatário.")},
        {"outro repetido em minusculas",
         [&] { return Vincular(Sessao(), mandado, Outro(1, QStringLiteral("fulano"))); },
         QStringLiteral("Destinatário já vinculada ao expediente! Escolha outro Destinatário.")},
        {"cancelado nao recebe destinatario",
         [&] { return Vincular(Sessao(), cancelado, Parte(1)); }, kRecipientesFechados},
        {"cancelado nao perde destinatario", [&] { return Excluir(Sessao(), linhaCancelado); },
         kRecipientesFechados},
        {"mandado de prisao", [&] { return Vincular(Sessao(), prisao, Parte(1)); },
         QStringLiteral("Os destinatários de um mandado de prisão não são alterados.")},
        {"oficial sem destinatario", [&] { return Substituir(Sessao(), vazio, 1, 0); },
         kPrimeiroInclua},
        {"oficial de outro cartorio", [&] { return Substituir(Sessao(), mandado, 5, 1); },
         QStringLiteral("Escolha um oficial de justiça para vincular ao expediente.")},
        {"oficial que deixou o cartorio", [&] { return Substituir(Sessao(), mandado, 4, 1); },
         QStringLiteral("Escolha um oficial de justiça para vincular ao expediente.")},
        {"oficial nenhum", [&] { return Substituir(Sessao(), mandado, 0, 1); },
         QStringLiteral("Escolha um oficial de justiça para vincular ao expediente.")},
        {"o mesmo oficial", [&] { return Substituir(Sessao(), mandado, 1, 1); },
         QStringLiteral("Oficial de Justiça já vinculado ao expediente! Escolha outro oficial de "
                        "justiça.")},
        {"oficial visto ja mudou", [&] { return Substituir(Sessao(), mandado, 2, 3); },
         QStringLiteral("O oficial de justiça do expediente foi alterado em outra estação. Confira "
                        "o oficial atual e tente novamente.")},
        {"entregue nao troca oficial", [&] { return Substituir(Sessao(), entregue, 2, 1); },
         kSoGerado},
        {"cancelado nao troca oficial", [&] { return Substituir(Sessao(), cancelado, 2, 0); },
         kSoGerado},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Read anew for each case, so a difference is charged to the case that caused it and not
        // to those after it.
        const QString antes = Estado();
        const Retorno r = c.chamar();
        EXPECT_NE(r.erro, 0);
        if (!c.msg.isEmpty()) {
            EXPECT_EQ(r.msg, c.msg);
        }
        EXPECT_EQ(Estado(), antes);
    }
    // With its bailiff a writ still takes and loses recipients.
    const Retorno naEntrega = Vincular(Sessao(), entregue, Parte(1, true));
    // Fatal, since the next line removes the row this call returned.
    ASSERT_EQ(naEntrega.erro, 0) << naEntrega.msg.toStdString();
    EXPECT_EQ(Excluir(Sessao(), naEntrega.linha).erro, 0);
    // Removes the party from the open writ, which also has a bailiff by now but was never
    // delivered.
    EXPECT_EQ(Excluir(Sessao(), linha).erro, 0);
}

// The first bailiff and each replacement leave one assignment: type 3, not
// paid, the fixed reason, active, at the server's time.
TEST_F(DestinatariosMandadoBanco, SubstituirDeixaUmaAtribuicao) {
    const int mandado = Expedir();
    // The party may be a recipient of the demonstration's writs too: confirmed.
    ASSERT_EQ(Vincular(Sessao(), mandado, Parte(2, true)).erro, 0);
    // 0 says that no bailiff was seen, which is true for a writ that never had one.
    ASSERT_EQ(Substituir(Sessao(), mandado, 1, 0).erro, 0);
    EXPECT_EQ(Atribuicoes(mandado), QStringLiteral("1|N|3|") + kMotivo + QStringLiteral("|S|true"));
    // Bailiff 3 replaces 1 and names the one he replaces. A row left over from bailiff 1 would add
    // a second entry after a ";" in the text compared below.
    const Retorno r = Substituir(Sessao(), mandado, 3, 1);
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    EXPECT_EQ(Atribuicoes(mandado), QStringLiteral("3|N|3|") + kMotivo + QStringLiteral("|S|true"));
}

// Two workstations replace the bailiff they both saw at once: the second
// waits for the first's lock and is then told; one assignment stays, the
// first one's.
TEST_F(DestinatariosMandadoBanco, DuasEstacoesSubstituemOOficial) {
    const int mandado = Expedir();
    // The party may be a recipient of the demonstration's writs too: confirmed.
    ASSERT_EQ(Vincular(Sessao(), mandado, Parte(2, true)).erro, 0);
    ASSERT_EQ(Substituir(Sessao(), mandado, 1, 0).erro, 0);
    // A second session of the same clerk. It has to be a separate connection, as a session does
    // not wait for its own locks.
    auto outra = Estacao(Banco(), kEscrivao);
    // Without this the first replacement would commit at once and release its lock before the
    // other workstation arrived.
    Sessao().Executar(QStringLiteral("begin"));
    const Retorno primeira = Substituir(Sessao(), mandado, 2, 1);
    ASSERT_EQ(primeira.erro, 0) << primeira.msg.toStdString();
    // Declared before the thread that writes it and read only after the join, so the two threads
    // never use it at the same time.
    Retorno segunda;
    // It also claims to have seen bailiff 1, which was true when both workstations looked.
    std::thread estacao([&] { segunda = Substituir(*outra, mandado, 3, 1); });
    // Waits before the commit, so that the second call is known to have met the lock. The result
    // is kept and checked after the join: leaving the test here by a fatal assertion would destroy
    // a running thread and end the whole program.
    const bool esperou = AlguemEsperaTrava();
    // Releases the lock. It must come before the join, which would otherwise wait for a thread
    // that is waiting for this transaction.
    Sessao().Executar(QStringLiteral("commit"));
    estacao.join();
    EXPECT_TRUE(esperou);
    // Once past the lock, the second call finds bailiff 2 where it expected 1 and gets the answer
    // for a writ changed at another workstation.
    EXPECT_EQ(segunda.erro, 6) << segunda.msg.toStdString();
    EXPECT_EQ(Atribuicoes(mandado), QStringLiteral("2|N|3|") + kMotivo + QStringLiteral("|S|true"));
}
