// The writes of the case registration screen on the real database: unlinking
// and excluding parties without leaving a side empty (also from two
// workstations at once), the precatory letter and the inquiry saved once per
// case, and the last distribution saved whole or not at all with its slip.
//
// Demonstration case 123 has link 1 (active), link 2 (passive) and the
// excluded passive link 24; cases 124 and 126 have no slip, case 123 has slip
// 1, slip 3 is open and free, case 125 has legal aid.

#include <gtest/gtest.h>

#include <QDate>
#include <QVariant>

#include "platform/db/Conexao.h"
#include "platform/db/Query.h"
#include "support/ConexaoPerfil.h"
#include "support/DuasEstacoes.h"
#include "support/OutraEstacao.h"

namespace {

// Calls the screen's procedures as the distribution desk or the registry office and reads the
// outcome back through the Admin() connection, which sees committed data only. The procedures
// answer with an error code and a message in Resposta; excluding a party is a plain update, so its
// refusal arrives as an ErroBanco exception. Tests that need two active parties first call
// SegundaParteAtiva, which adds link 900 to case 123. The two-workstation tests leave the first
// transaction open, start the second operation and let the first commit while the second is
// waiting.
const QString kSemAtiva = QStringLiteral("Esse processo não pode ficar sem parte ativa");
const QString kSemPassiva = QStringLiteral("Esse processo não pode ficar sem parte passiva");

const QString kSqlExcluirVinculo =
    QStringLiteral("select * from SP_ExcluirProcessoParte(:vinculo, :comarca)");
// The links go as one comma-separated text, such as "1,900", turned into an array by the server.
// Several parties are thus marked in a single statement, and the refusal has to consider them
// together, not one at a time.
const QString kSqlMarcarExcluida = QStringLiteral(
    "update tblProcessoParte set bolParteExcluida = 'S', strJustificativaExclusao = 'teste'"
    " where intMunicipioComarcaId = 2101 and intProcessoParteId = any(string_to_array(:ids, ',')::integer[])");
const QString kSqlCarta = QStringLiteral(
    "select * from sp_SalvarCartaPrecatoria(:processo, 2101, :numero, :expedicao, :municipio,"
    " :deprecante, :prazo)");
const QString kSqlInquerito = QStringLiteral(
    "select * from sp_SalvarInquerito(:processo, 2101, :numero, :data, :distrito, :origem, :fato)");
// A slip can come in two ways: :internet, with :pagamento and :valor, registers a new one by its
// number, while :boleto links one that already exists by its key. With both null the case's slip
// is left as it is.
const QString kSqlUltimaDistribuicao = QStringLiteral(
    "select * from sp_SalvarUltimaDistribuicao(:processo, 2101, :distribuicao, :juiz, :escrivao,"
    " :oficial, :designada, :motivo, :retirar, :internet, :pagamento, :valor, :boleto)");

// The error starts at -1, so in the two-workstation tests an answer that was not filled in cannot
// be taken for success.
struct Resposta {
    int erro = -1;
    QString msg;
    QVariant id;  // the row the procedure wrote, when it answers one
};

// The key column has a different name in each procedure, so the caller passes it. Without a name
// the id stays an invalid QVariant and no such column is asked for, which suits the unlink and the
// refusal tests.
Resposta Ler(Query& q, const char* coluna = nullptr) {
    q.Open();
    Resposta r{q.FieldByName("erro").AsInteger(), q.FieldByName("msg").AsString(), {}};
    if (coluna) r.id = q.FieldByName(QString::fromLatin1(coluna)).Value();
    return r;
}

// The district goes along with the link because both are needed to find it; the default is the one
// the demonstration cases belong to.
Resposta ExcluirVinculo(Conexao& conexao, int vinculo, int comarca = 2101) {
    Query q(conexao, kSqlExcluirVinculo);
    q.ParamByName("vinculo") = vinculo;
    q.ParamByName("comarca") = comarca;
    return Ler(q);
}

// The last distribution's save, with the values of a valid save on case 126.
struct Distribuicao {
    int processo = 126;
    // Has to be a distribution of the case above. The pair is changed together in the tests that
    // use another case, and a mismatch is refused with code 5.
    int distribuicao = 1126;
    // Kept as QVariant so that a test can send null for a person not chosen.
    QVariant juiz = 2, escrivao = 2, oficial = 1;
    QVariant designada = QDateTime(QDate(2027, 3, 4), QTime(14, 30));
    QString motivo = QStringLiteral("Juiz titular designado");
    bool retirar = false;
    // Null means that the save brings no slip, which is the usual state; a test fills in only the
    // ones it is about.
    QVariant internet, pagamento, valor, boleto;
};

// Binds the whole struct, nulls included, so a test describes a save just by the fields that
// differ from the valid one. The id in the answer is the slip's key, not the distribution's.
Resposta SalvarDistribuicao(Conexao& conexao, const Distribuicao& d) {
    Query q(conexao, kSqlUltimaDistribuicao);
    q.ParamByName("processo") = d.processo;
    q.ParamByName("distribuicao") = d.distribuicao;
    q.ParamByName("juiz") = d.juiz;
    q.ParamByName("escrivao") = d.escrivao;
    q.ParamByName("oficial") = d.oficial;
    q.ParamByName("designada") = d.designada;
    q.ParamByName("motivo") = d.motivo;
    q.ParamByName("retirar") = d.retirar;
    q.ParamByName("internet") = d.internet;
    q.ParamByName("pagamento") = d.pagamento;
    q.ParamByName("valor") = d.valor;
    q.ParamByName("boleto") = d.boleto;
    return Ler(q, "intBoletoId");
}

class CadastroProcessoBancoTest : public BancoTestePerfil {
  protected:
    // The case registration of the distribution desk unlinks and excludes
    // parties; the registry office's completes the letter, the inquiry and
    // the last distribution.
    void SetUp() override {
        BancoTestePerfil::SetUp();
        // A fatal failure in the base SetUp returns only from there; this stops the two
        // connections from being opened after it.
        if (HasFatalFailure()) return;
        Conectar(distribuidor, kDistribuidor);
        Conectar(escrivao, kEscrivao);
    }
    Conexao distribuidor;
    Conexao escrivao;

    // Returns the first column of the first row. It reads from a session apart from the profiles'
    // ones, so what a profile has written inside an open transaction does not show here until its
    // commit.
    QVariant Valor(const QString& sql) {
        Query q(Admin(), sql);
        q.Open();
        return q.Fields(0).Value();
    }
    // A second active party on case 123 (link 900, Carlos Eduardo), with a
    // lawyer, an article and a custody event of its own.
    // Linked as the distribution desk's screens link them; the preventive
    // arrest (event 2) puts the party and the case in custody.
    void SegundaParteAtiva() {
        // The lawyer and the article are simply those with the lowest keys; what matters is that
        // link 900 has one row of each hanging from it. The 'S' in bolParteAutora places the party
        // on the active side, next to link 1.
        distribuidor.Executar(QStringLiteral(
            "insert into tblProcessoParte (intProcessoParteId, intMunicipioComarcaId, intProcessoId,"
            " intParteId, bolParteExcluida, intTipoParticipacaoId, bolParteAutora)"
            " values (900, 2101, 123, 11, 'N', 3, 'S');"
            "insert into tblProcessoParteAdvogado (intProcessoParteId, intAdvogadoId)"
            " select 900, min(intAdvogadoId) from tblAdvogado;"
            "insert into tblProcessoParteArtigo (intProcessoParteId, intArtigoId)"
            " select 900, min(intArtigoId) from tblArtigo;"));
        Query evento(distribuidor,
                     QStringLiteral("select erro, msg from sp_VincularHistoricoParte(123, 2101,"
                                    " array[900], 2, '2025-05-01 10:00', null, null, null)"));
        evento.Open();
        // ASSERT macros return from the enclosing function, so this helper has to stay void. The
        // procedure reports a refusal as a code, not an exception, hence the check.
        ASSERT_EQ(evento.FieldByName("erro").AsInteger(), 0)
            << evento.FieldByName("msg").AsString().toStdString();
        // Confirms both flags, the party's and the case's, before the test goes on. If the case
        // were not in custody already, finding 'N' after the unlink would prove nothing.
        ASSERT_EQ(
            Valor(QStringLiteral("select bolPreso || bolReuPreso from tblProcessoParte pp"
                                 " join tblProcesso p using (intProcessoId, intMunicipioComarcaId)"
                                 " where intProcessoParteId = 900"))
                .toString(),
            QStringLiteral("SS"));
    }
    // "link:excluded" of case 123's links.
    QString Vinculos() {
        // The aggregate is ordered by key so that the text can be compared as a whole. The
        // demonstration data gives "1:N,2:N,24:S"; a deleted link disappears from the text, while
        // an excluded one stays with S.
        return Valor(
                   QStringLiteral("select string_agg(intProcessoParteId || ':' || bolParteExcluida,"
                                  " ',' order by intProcessoParteId) from tblProcessoParte"
                                  " where intProcessoId = 123 and intMunicipioComarcaId = 2101"))
            .toString();
    }
    // Rows hanging from a link: lawyers, articles, history.
    QString Pendurados(int vinculo) {
        // One arg call fills the three %1 markers, since Qt replaces each occurrence of the same
        // marker. Link 900 gives "1/1/1" when just added and "0/0/0" once unlinked.
        return Valor(
                   QStringLiteral("select (select count(*) from tblProcessoParteAdvogado where"
                                  " intProcessoParteId = %1) || '/' || (select count(*) from"
                                  " tblProcessoParteArtigo where intProcessoParteId = %1) || '/' ||"
                                  " (select count(*) from tblProcessoParteHistorico where"
                                  " intProcessoParteId = %1)")
                       .arg(vinculo))
            .toString();
    }
    QString EstadoDistribuicao(int id) {
        // Concatenating a null in SQL makes the whole text null, so the columns that may be empty
        // are turned into '-' first. The result reads judge|clerk|bailiff|date|reason and lets a
        // refused save be checked with one comparison.
        return Valor(QStringLiteral(
                         "select intJuizId || '|' || coalesce(intEscrivaoId::text, '-') || '|'"
                         " || coalesce(intOficialJusticaId::text, '-') || '|'"
                         " || coalesce(to_char(dtaDesignada, 'DD/MM/YYYY HH24:MI'), '-')"
                         " || '|' || coalesce(strMotivo, '-') from tblDistribuicao"
                         " where intDistribuicaoId = %1 and intMunicipioComarcaId = 2101")
                         .arg(id))
            .toString();
    }
    QString BoletoDoProcesso(int processo) {
        // Answers '-' when the case has no slip, so that "none linked" can be told apart from a
        // query that found no case, which gives an empty text.
        return Valor(QStringLiteral("select coalesce(intBoletoId::text, '-') from tblProcesso"
                                    " where intProcessoId = %1 and intMunicipioComarcaId = 2101")
                         .arg(processo))
            .toString();
    }
    int Boletos() { return Valor(QStringLiteral("select count(*) from tblBoleto")).toInt(); }
};

// ---------------------------------------------------------------- unlinking a party

TEST_F(CadastroProcessoBancoTest, DesvincularParteLevaAdvogadosArtigosEHistorico) {
    SegundaParteAtiva();
    // Makes sure there is something to remove; the zeros checked after the unlink depend on it.
    ASSERT_EQ(Pendurados(900), QStringLiteral("1/1/1"));
    const Resposta r = ExcluirVinculo(distribuidor, 900);
    EXPECT_EQ(r.erro, 0);
    EXPECT_EQ(r.msg, QStringLiteral("Operação feita com sucesso"));
    // Link 900 is gone from the list, not marked with S: unlinking deletes the row, whereas
    // excluding keeps it.
    EXPECT_EQ(Vinculos(), QStringLiteral("1:N,2:N,24:S"));
    EXPECT_EQ(Pendurados(900), QStringLiteral("0/0/0"));
    // The other party keeps its lawyer; nobody else is in custody any more.
    EXPECT_EQ(Pendurados(1), QStringLiteral("1/0/0"));
    EXPECT_EQ(Valor(QStringLiteral("select bolReuPreso from tblProcesso where intProcessoId = 123"
                                   " and intMunicipioComarcaId = 2101"))
                  .toString(),
              QStringLiteral("N"));
    // An excluded party no longer counts for its side: the last passive one
    // not excluded is link 2, and link 24 goes.
    EXPECT_EQ(ExcluirVinculo(distribuidor, 24).erro, 0);
    EXPECT_EQ(Vinculos(), QStringLiteral("1:N,2:N"));
}

TEST_F(CadastroProcessoBancoTest, DesvincularRecusadoNaoApagaNada) {
    // Link 2 counts as the last passive party even though link 24 is on the same side, because 24
    // is excluded. Link 1 asked for under another district gets code 1, not 2: a link that is not
    // found there is answered before the question of the empty side comes up.
    const struct {
        const char* descricao;
        int vinculo;
        int comarca;
        int erro;
        QString msg;
    } casos[] = {
        {"última ativa", 1, 2101, 2, kSemAtiva},
        {"última passiva", 2, 2101, 2, kSemPassiva},
        {"vínculo de outra comarca", 1, 2102, 1,
         QStringLiteral("Parte não encontrada neste processo.")},
        {"vínculo inexistente", 99999, 2101, 1,
         QStringLiteral("Parte não encontrada neste processo.")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        const Resposta r = ExcluirVinculo(distribuidor, caso.vinculo, caso.comarca);
        EXPECT_EQ(r.erro, caso.erro);
        EXPECT_EQ(r.msg, caso.msg);
        // Checked after each case, since the cases run on the same data and a deletion in one
        // would change what the next one means.
        EXPECT_EQ(Vinculos(), QStringLiteral("1:N,2:N,24:S"));
    }
}

// Each workstation unlinks one of the case's two active parties: the second
// waits for the first, then sees that its party is the last one.
TEST_F(CadastroProcessoBancoTest, DuasEstacoesDesvinculamAsDuasUltimasAtivas) {
    SegundaParteAtiva();
    Conexao segunda;
    Conectar(segunda, kEscrivao);
    escrivao.Executar(QStringLiteral("begin"));
    // Accepted because link 900 is still there. The deletion stays uncommitted, so the second
    // session has to wait to learn which active parties remain.
    ASSERT_EQ(ExcluirVinculo(escrivao, 1).erro, 0);
    Resposta r;
    // The commit is handed over as a callback instead of being run here: once the first
    // transaction had ended, the second would have nothing to wait for and the test would show
    // only the plain sequence. The second's answer comes out through r, captured by reference.
    const bool esperou = SegundaEsperaAPrimeira(
        ParametrosAdmin(), PidDoServidor(segunda),
        [this] { escrivao.Executar(QStringLiteral("commit")); },
        [&] { r = ExcluirVinculo(segunda, 900); });
    EXPECT_TRUE(esperou);
    EXPECT_EQ(r.erro, 2);
    EXPECT_EQ(r.msg, kSemAtiva);
    // Link 1, removed by the first workstation, is gone and 900 remains, so the active side keeps
    // one party. Had both decided on what they saw at the start, neither would have been left.
    EXPECT_EQ(Vinculos(), QStringLiteral("2:N,24:S,900:N"));
}

// The unlink runs with its owner's rights, so it asks the secrecy rule
// itself: a clerk of another office does not find the links of secret case
// 202 (office 2, sector 3), the case's own office does.
TEST_F(CadastroProcessoBancoTest, DesvincularSegueOSegredoDeJustica) {
    // The order matters. The office that must not find the links goes first and is compared with
    // the count taken before the loop; the case's own office may really remove one, after which
    // that count would no longer hold.
    const struct {
        const char* descricao;
        int cartorio;
        int setor;
        bool encontra;
    } casos[] = {
        {"cartório de outro ofício", 1, 2, false},
        {"secretaria do caso", 2, 3, true},
    };
    const QString vinculos = QStringLiteral(
        "select count(*) from tblProcessoParte where intProcessoId = 202 and intMunicipioComarcaId = 2101");
    const int antes = Valor(vinculos).toInt();
    // With no links in the case the lowest key would come back as 0, and "not found" would be the
    // answer for both offices, secrecy or not.
    ASSERT_GT(antes, 0);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        Conexao escrivao;
        // The helper takes the sector before the office, the reverse of the table's columns. This
        // connection is local to the pass and is the one used below, not the fixture's member of
        // the same name.
        AbrirComoPerfil(escrivao, Banco(), UsuarioNoSetor(kEscrivao, caso.setor, caso.cartorio));
        const int vinculo =
            Valor(QStringLiteral("select min(intProcessoParteId) from tblProcessoParte"
                                 " where intProcessoId = 202 and intMunicipioComarcaId = 2101"))
                .toInt();
        const Resposta r = ExcluirVinculo(escrivao, vinculo);
        if (caso.encontra) {
            // Only being found is checked here. The unlink may still be refused because the party
            // is the last of its side, and that is not what this test is about.
            EXPECT_NE(r.msg, QStringLiteral("Parte não encontrada neste processo."));
        } else {
            EXPECT_EQ(r.erro, 1);
            EXPECT_EQ(r.msg, QStringLiteral("Parte não encontrada neste processo."));
            EXPECT_EQ(Valor(vinculos).toInt(), antes);
        }
    }
}

// ---------------------------------------------------------------- excluding parties

TEST_F(CadastroProcessoBancoTest, ExclusaoNaoDeixaLadoSemParte) {
    SegundaParteAtiva();
    // The cases build on each other. Marking 1 and 900 together would empty the active side and is
    // refused whole; 24 is already excluded, so marking it again takes nobody away; 900 alone is
    // accepted because 1 remains; after that, 1 is the last active party and is refused.
    const struct {
        const char* descricao;
        const char* ids;
        QString recusa;  // empty: accepted
    } casos[] = {
        {"as duas ativas de uma vez", "1,900", kSemAtiva},
        {"a única passiva", "2", kSemPassiva},
        {"a já excluída de novo", "24", {}},
        {"uma das duas ativas", "900", {}},
        {"a outra ativa depois", "1", kSemAtiva},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        const QString antes = Vinculos();
        Query q(distribuidor, kSqlMarcarExcluida);
        q.ParamByName("ids") = QString::fromLatin1(caso.ids);
        if (caso.recusa.isEmpty()) {
            EXPECT_NO_THROW(q.ExecSQL());
        } else {
            try {
                q.ExecSQL();
                // Reached only when the update raised no error, which for these cases is itself
                // the failure.
                ADD_FAILURE() << "exclusão aceita";
            } catch (const ErroBanco& e) {
                EXPECT_EQ(e.mensagem(), caso.recusa);
            }
            // The statement is undone as a whole: for "1,900" neither link may be left marked,
            // even though excluding just one of them would have been accepted.
            EXPECT_EQ(Vinculos(), antes);
        }
    }
    EXPECT_EQ(Vinculos(), QStringLiteral("1:N,2:N,24:S,900:S"));
}

// The exclusion form of two workstations, each excluding one of the two
// active parties: the second waits on the first's lock and is refused.
TEST_F(CadastroProcessoBancoTest, DuasEstacoesExcluemAsDuasUltimasAtivas) {
    SegundaParteAtiva();
    Conexao segunda;
    Conectar(segunda, kDistribuidor);
    distribuidor.Executar(QStringLiteral("begin"));
    Query primeira(distribuidor, kSqlMarcarExcluida);
    primeira.ParamByName("ids") = QStringLiteral("900");
    // Marks link 900 and leaves the transaction open. On its own this is valid, as link 1 is still
    // active.
    primeira.ExecSQL();
    QString recusa;
    const bool esperou = SegundaEsperaAPrimeira(
        ParametrosAdmin(), PidDoServidor(segunda),
        [this] { distribuidor.Executar(QStringLiteral("commit")); },
        [&] {
            Query q(segunda, kSqlMarcarExcluida);
            q.ParamByName("ids") = QStringLiteral("1");
            // The refusal is an exception, so it is caught inside the callback and its text kept
            // for the check below. If the update were accepted, the text would stay empty and the
            // comparison would fail.
            try {
                q.ExecSQL();
            } catch (const ErroBanco& e) {
                recusa = e.mensagem();
            }
        });
    EXPECT_TRUE(esperou);
    EXPECT_EQ(recusa, kSemAtiva);
    // Link 1 stays active although both exclusions were valid when each workstation began; only
    // the first one stands.
    EXPECT_EQ(Vinculos(), QStringLiteral("1:N,2:N,24:S,900:S"));
}

// ---------------------------------------------------------------- precatory letter

TEST_F(CadastroProcessoBancoTest, CartaPrecatoriaInsereUmaVezDepoisAtualiza) {
    const int municipio =
        Valor(QStringLiteral("select min(intMunicipioId) from tblMunicipio")).toInt();
    // The highest key before the save, or 0 for an empty table, so a greater one afterwards shows
    // that a new row was inserted.
    const int maiorAntes =
        Valor(
            QStringLiteral("select coalesce(max(intCartaPrecatoriaId), 0) from tblCartaPrecatoria"))
            .toInt();
    auto salvar = [&](const QString& numero, int prazo) {
        Query q(escrivao, kSqlCarta);
        q.ParamByName("processo") = 123;
        q.ParamByName("numero") = numero;
        // The date is today's because a future one is refused. The time, 16:45, is there to be
        // dropped: the query further down expects 00:00.
        q.ParamByName("expedicao") = QDateTime(QDate::currentDate(), QTime(16, 45));
        q.ParamByName("municipio") = municipio;
        q.ParamByName("deprecante") = QStringLiteral("Dra. Helena Prado");
        q.ParamByName("prazo") = prazo;
        return Ler(q, "intCartaPrecatoriaId");
    };
    const Resposta primeira = salvar(QStringLiteral("CP 12/2026"), -5);
    // The first save sends -5 days and still has to succeed: a negative term is adjusted, not
    // refused.
    ASSERT_EQ(primeira.erro, 0) << primeira.msg.toStdString();
    EXPECT_GT(primeira.id.toInt(), maiorAntes);
    const Resposta segunda = salvar(QStringLiteral("CP 13/2026"), 15);
    ASSERT_EQ(segunda.erro, 0);
    EXPECT_EQ(segunda.id, primeira.id);
    // Aggregating over the case's letters checks the number of rows as well: a second letter would
    // add another entry after a comma. The number and the term are those of the second save.
    EXPECT_EQ(
        Valor(QStringLiteral("select string_agg(strNumero || '|' || strPrazoCumprimento || '|'"
                             " || to_char(dtaExpedicao, 'HH24:MI'), ',') from tblCartaPrecatoria"
                             " where intProcessoId = 123 and intMunicipioComarcaId = 2101"))
            .toString(),
        QStringLiteral("CP 13/2026|15|00:00"));
    // A negative term is kept as zero.
    ASSERT_EQ(salvar(QStringLiteral("CP 13/2026"), -1).erro, 0);
    EXPECT_EQ(Valor(QStringLiteral("select strPrazoCumprimento from tblCartaPrecatoria"
                                   " where intProcessoId = 123 and intMunicipioComarcaId = 2101"))
                  .toString(),
              QStringLiteral("0"));
}

TEST_F(CadastroProcessoBancoTest, CartaPrecatoriaRecusadaNaoGrava) {
    const int municipio =
        Valor(QStringLiteral("select min(intMunicipioId) from tblMunicipio")).toInt();
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
    // Each case spoils one value and keeps the others valid, so that the message can be put down
    // to that value. A missing district of origin and one that does not exist, -1, share the same
    // message.
    const struct {
        const char* descricao;
        int processo;
        QString numero;
        QVariant expedicao;
        QVariant municipio;
        QString deprecante;
        QString msg;
    } casos[] = {
        {"processo inexistente", 99999, QStringLiteral("1"), hoje, municipio, QStringLiteral("Dr"),
         QStringLiteral("Processo não encontrado.")},
        {"sem número", 124, QStringLiteral("  "), hoje, municipio, QStringLiteral("Dr"),
         QStringLiteral("Informe o Número da carta precatória.")},
        {"sem data", 124, QStringLiteral("1"), QVariant(), municipio, QStringLiteral("Dr"),
         QStringLiteral("Data Inválida!")},
        {"expedida amanhã", 124, QStringLiteral("1"), hoje.addDays(1), municipio,
         QStringLiteral("Dr"), QStringLiteral("A data de expedição não pode ser uma data futura.")},
        {"sem comarca de origem", 124, QStringLiteral("1"), hoje, QVariant(), QStringLiteral("Dr"),
         QStringLiteral("Deve ser selecionado uma comarca de origem.")},
        {"comarca de origem inexistente", 124, QStringLiteral("1"), hoje, -1, QStringLiteral("Dr"),
         QStringLiteral("Deve ser selecionado uma comarca de origem.")},
        {"sem juiz deprecante", 124, QStringLiteral("1"), hoje, municipio, QString(),
         QStringLiteral("Informe o Nome do Juiz Deprecante.")},
    };
    const int antes = Valor(QStringLiteral("select count(*) from tblCartaPrecatoria")).toInt();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        Query q(escrivao, kSqlCarta);
        q.ParamByName("processo") = caso.processo;
        q.ParamByName("numero") = caso.numero;
        q.ParamByName("expedicao") = caso.expedicao;
        q.ParamByName("municipio") = caso.municipio;
        q.ParamByName("deprecante") = caso.deprecante;
        q.ParamByName("prazo") = 10;
        const Resposta r = Ler(q);
        // The code is only required not to be 0; the message is what tells one refusal from
        // another.
        EXPECT_NE(r.erro, 0);
        EXPECT_EQ(r.msg, caso.msg);
    }
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tblCartaPrecatoria")).toInt(), antes);
}

// ---------------------------------------------------------------- inquiry

TEST_F(CadastroProcessoBancoTest, InqueritoInsereUmaVezDepoisAtualiza) {
    // Sends times of day on purpose, 09:15 for the inquiry here and 22:00 for the fact in the
    // first save; both are expected back as 00:00, since only the day is kept.
    auto salvar = [&](const QString& numero, const QVariant& distrito, const QVariant& fato) {
        Query q(escrivao, kSqlInquerito);
        q.ParamByName("processo") = 124;
        q.ParamByName("numero") = numero;
        q.ParamByName("data") = QDateTime(QDate(2026, 2, 10), QTime(9, 15));
        q.ParamByName("distrito") = distrito;
        q.ParamByName("origem") = QStringLiteral("1ª DP");
        q.ParamByName("fato") = fato;
        return Ler(q, "intInqueritoId");
    };
    const int antes = Valor(QStringLiteral("select count(*) from tblInquerito")).toInt();
    const Resposta primeira =
        salvar(QStringLiteral("IP 40/2026"), 1, QDateTime(QDate(2026, 1, 3), QTime(22, 0)));
    EXPECT_EQ(primeira.erro, 0);
    EXPECT_EQ(primeira.msg, QStringLiteral("Dados do Inquérito salvos com sucesso !"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tblInquerito")).toInt(), antes + 1);
    // The second save updates the same row; an empty fact date keeps the one stored.
    const Resposta segunda = salvar(QStringLiteral("IP 41/2026"), 1, QVariant());
    EXPECT_EQ(segunda.erro, 0);
    EXPECT_EQ(segunda.id, primeira.id);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tblInquerito")).toInt(), antes + 1);
    // The number comes from the second save, but the fact date is still 3 January from the first:
    // the null sent the second time did not erase it.
    EXPECT_EQ(Valor(QStringLiteral(
                        "select strNumero || '|' || to_char(dtaInquerito, 'DD/MM/YYYY HH24:MI')"
                        " || '|' || to_char(dtaFato, 'DD/MM/YYYY HH24:MI') from tblInquerito"
                        " where intProcessoId = 124 and intMunicipioComarcaId = 2101"))
                  .toString(),
              QStringLiteral("IP 41/2026|10/02/2026 00:00|03/01/2026 00:00"));
    // No police district, or one of another district: refused, nothing written.
    for (const QVariant& distrito : {QVariant(), QVariant(99999)}) {
        const Resposta r = salvar(QStringLiteral("IP 42/2026"), distrito, QVariant());
        EXPECT_EQ(r.erro, 2);
        EXPECT_EQ(r.msg, QStringLiteral("Deve ser selecionado um distrito policial."));
    }
    // The refused saves carried the number IP 42/2026, so finding IP 41/2026 shows that an
    // existing inquiry is not touched either.
    EXPECT_EQ(Valor(QStringLiteral("select strNumero from tblInquerito where intProcessoId = 124"
                                   " and intMunicipioComarcaId = 2101"))
                  .toString(),
              QStringLiteral("IP 41/2026"));
}

// ---------------------------------------------------------------- last distribution

TEST_F(CadastroProcessoBancoTest, UltimaDistribuicaoComBoletoInternet) {
    Distribuicao d;
    // The number has eleven digits, more than a 32-bit int can hold (at most 2147483647), hence
    // the qlonglong.
    d.internet = qlonglong(55500011122);
    d.pagamento = QDateTime(QDate(2026, 11, 30), QTime(0, 0));
    d.valor = 187.45;
    const Resposta r = SalvarDistribuicao(escrivao, d);
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    // The reason begins with a line break because it is appended to what was stored, even when
    // that was empty. Unlike the letter's date, the designated one keeps its time, 14:30.
    EXPECT_EQ(EstadoDistribuicao(1126),
              QStringLiteral("2|2|1|04/03/2027 14:30|\r\nJuiz titular designado"));
    // The number, the value and the payment date are the ones sent. The status 2, the term of 30,
    // the S and the C are filled in by the procedure, along with today's date, so a change to
    // those defaults has to be repeated here.
    EXPECT_EQ(Valor(QStringLiteral(
                        "select intNumeroBoleto || '|' || intBoletoStatusId || '|' ||"
                        " intPrazoValidade || '|' || bolInternet || '|' || bolCustasOuReceita"
                        " || '|' || monValorBoleto || '|' || to_char(dtaPagamento, 'DD/MM/YYYY')"
                        " || '|' || (dtaBoleto::date = current_date) from tblBoleto"
                        " where intBoletoId = %1")
                        .arg(r.id.toInt()))
                  .toString(),
              QStringLiteral("55500011122|2|30|S|C|187.45|30/11/2026|true"));
    EXPECT_EQ(BoletoDoProcesso(126), r.id.toString());

    // Every save appends its reason on a line of its own.
    Distribuicao outra;
    // No slip is sent this time. The check at the end shows that the case keeps the one linked by
    // the first save, so null does not mean unlink.
    outra.motivo = QStringLiteral("Troca do oficial");
    ASSERT_EQ(SalvarDistribuicao(escrivao, outra).erro, 0);
    EXPECT_EQ(
        EstadoDistribuicao(1126),
        QStringLiteral("2|2|1|04/03/2027 14:30|\r\nJuiz titular designado\r\nTroca do oficial"));
    EXPECT_EQ(BoletoDoProcesso(126), r.id.toString());
}

// Any refusal leaves the distribution, the case's slip and the slips as they were.
TEST_F(CadastroProcessoBancoTest, UltimaDistribuicaoRecusadaNaoGravaNada) {
    // Prepares the cancelled slip of the table below; the change has to come before the cases run.
    ExecutarAdmin(
        QStringLiteral("update tblBoleto set intBoletoStatusId = 3 where intBoletoId = 2"));
    // Takes a valid distribution, applies one change and returns the copy, so each case differs
    // from an accepted save in a single point and the code can be traced to it.
    auto com = [](auto muda) {
        Distribuicao d;
        muda(d);
        return d;
    };
    const struct {
        const char* descricao;
        Distribuicao d;
        int erro;
        QString msg;
    } casos[] = {
        {"sem juiz", com([](Distribuicao& d) { d.juiz = QVariant(); }), 2,
         QStringLiteral("Deve ser selecionado um Juiz para designar ao Processo.")},
        {"escrivão inexistente", com([](Distribuicao& d) { d.escrivao = 99999; }), 3,
         QStringLiteral("Deve ser selecionado um Escrivão para designar ao Processo.")},
        {"sem oficial", com([](Distribuicao& d) { d.oficial = QVariant(); }), 4,
         QStringLiteral("Deve ser selecionado um Oficial de Justiça para designar ao Processo.")},
        {"distribuição de outro processo", com([](Distribuicao& d) { d.distribuicao = 1123; }), 5,
         QStringLiteral("Distribuição não encontrada para este processo.")},
        {"boleto internet com número de outro processo",
         com([](Distribuicao& d) { d.internet = qlonglong(12345678901); }), 6,
         QStringLiteral("Boleto já cadastrado ou vinculado a outro processo.")},
        {"boleto cancelado", com([](Distribuicao& d) { d.boleto = 2; }), 7,
         QStringLiteral("O boleto não foi encontrado em tblBoleto")},
        {"boleto de outra comarca", com([](Distribuicao& d) { d.boleto = 99999; }), 7,
         QStringLiteral("O boleto não foi encontrado em tblBoleto")},
        {"boleto vinculado a outro processo", com([](Distribuicao& d) { d.boleto = 1; }), 8,
         QStringLiteral("O número de boleto informado já está cadastrado para outro processo.")},
        {"motivo que não cabe", com([](Distribuicao& d) { d.motivo = QString(5000, u'x'); }), 9,
         QStringLiteral(
             "O motivo acumulado da distribuição excede 5000 caracteres. Informe um motivo "
             "menor.")},
    };
    // Taken once for the whole loop, because none of the cases may write: the state after each has
    // to equal the one before the first.
    const QString antes = EstadoDistribuicao(1126);
    const int boletos = Boletos();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        // The last case sends 5000 characters, which would fit by themselves. The line break put
        // before each reason adds two, 5002 in total, so it is the accumulated text that goes over
        // the limit.
        const Resposta r = SalvarDistribuicao(escrivao, caso.d);
        EXPECT_EQ(r.erro, caso.erro);
        EXPECT_EQ(r.msg, caso.msg);
        EXPECT_EQ(EstadoDistribuicao(1126), antes);
        // Case 126 has no slip to begin with, so '-' means that the refused save linked nothing;
        // the count below covers a slip created but left without a case.
        EXPECT_EQ(BoletoDoProcesso(126), QStringLiteral("-"));
        EXPECT_EQ(Boletos(), boletos);
    }
}

TEST_F(CadastroProcessoBancoTest, UltimaDistribuicaoVinculaBoletoERetiraAssistencia) {
    Distribuicao d;
    d.boleto = 3;
    const Resposta r = SalvarDistribuicao(escrivao, d);
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    // The answer is the key of the slip that was sent: the existing one is linked, with no new one
    // registered.
    EXPECT_EQ(r.id.toInt(), 3);
    EXPECT_EQ(BoletoDoProcesso(126), QStringLiteral("3"));

    Distribuicao assistencia;
    assistencia.processo = 125;
    // Goes with case 125, the one that has legal aid. The flag alone asks for its withdrawal;
    // judge, clerk and bailiff still have to be valid, as in the other saves.
    assistencia.distribuicao = 1125;
    assistencia.retirar = true;
    ASSERT_EQ(SalvarDistribuicao(escrivao, assistencia).erro, 0);
    EXPECT_EQ(Valor(QStringLiteral("select bolAssistenciaJudiciaria from tblProcesso"
                                   " where intProcessoId = 125 and intMunicipioComarcaId = 2101"))
                  .toString(),
              QStringLiteral("N"));
}

// Two workstations registering one Internet slip number on two cases at
// once: the second waits on the number's lock and is refused.
TEST_F(CadastroProcessoBancoTest, DuasEstacoesComOMesmoBoletoInternet) {
    Conexao segunda;
    Conectar(segunda, kEscrivao);
    Distribuicao primeira;
    primeira.processo = 124;
    // The distribution that belongs to case 124. The keys do not follow one pattern, 1126 for case
    // 126 but 2124 here, so they cannot be worked out from the case number.
    primeira.distribuicao = 2124;
    primeira.internet = qlonglong(55500099988);
    Distribuicao outra;
    // The same number on another case, 126 by default. Each save would be accepted by itself; only
    // the shared number sets them against each other.
    outra.internet = primeira.internet;
    escrivao.Executar(QStringLiteral("begin"));
    // The slip exists only inside this open transaction. A check that looked just at visible rows
    // would not find it and would accept the number a second time, so the second save has to wait.
    ASSERT_EQ(SalvarDistribuicao(escrivao, primeira).erro, 0);
    const QString antes = EstadoDistribuicao(1126);
    Resposta r;
    const bool esperou = SegundaEsperaAPrimeira(
        ParametrosAdmin(), PidDoServidor(segunda),
        [this] { escrivao.Executar(QStringLiteral("commit")); },
        [&] { r = SalvarDistribuicao(segunda, outra); });
    EXPECT_TRUE(esperou);
    // The same code as for a number registered long before: after waiting, the second save sees
    // the slip now committed for case 124.
    EXPECT_EQ(r.erro, 6);
    EXPECT_EQ(EstadoDistribuicao(1126), antes);
    EXPECT_EQ(BoletoDoProcesso(126), QStringLiteral("-"));
    // The first save stands, so the number ends up with one case and the refusal did not cost both
    // workstations their slip.
    EXPECT_NE(BoletoDoProcesso(124), QStringLiteral("-"));
}

}  // namespace
