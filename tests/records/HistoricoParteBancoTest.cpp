// A party's history on the real database: the custody flags of the parties
// and of the case after adding and removing events, the refusals that write
// nothing, only the latest event's complement changing, and the suspect
// turned defendant by the accusation.
//
// Case 123 holds the natural persons of links 1 and 2; case 124 the company
// of link 3 and the natural person of link 4.

#include <gtest/gtest.h>

#include <QDate>
#include <QVariant>

#include "platform/db/Conexao.h"
#include "platform/db/Query.h"
#include "support/ConexaoPerfil.h"

namespace {

// Calls the stored procedures that add, change and remove party events, then compares their error
// code and message and the state of the tables. Vincular, Alterar and Remover run on the escrivao
// connection and hand their query to Ler, while Valor reads the outcome over the administrator's
// connection. Presos folds the custody flags of a case into one string, so a single comparison
// covers its parties and the case itself. Within a test the calls build on each other, because the
// flags depend on the events recorded so far.
const QString kSqlVincular = QStringLiteral(
    "select * from sp_VincularHistoricoParte(:processo, 2101, string_to_array(:partes, ',')::integer[],"
    " :tipo, :data, null, null, :complemento)");
const QString kSqlAlterar =
    QStringLiteral("select * from sp_AlterarHistoricoParte(:id, 2101, :complemento)");
const QString kSqlRemover = QStringLiteral("select * from sp_RemoverHistoricoParte(:id, 2101)");

struct Resposta {
    // Starts at -1 because 0 means success, so an answer that was never filled cannot pass for
    // one.
    int erro = -1;
    QString msg;
};

class HistoricoParteBancoTest : public BancoTestePerfil {
  protected:
    // The history forms of the registry office's menu.
    void SetUp() override {
        BancoTestePerfil::SetUp();
        if (HasFatalFailure()) return;
        Conectar(escrivao, kEscrivao);
    }
    Conexao escrivao;

    Resposta Ler(Query& q) {
        // A refusal arrives as a row with erro and msg, but an error raised by the database leaves
        // as an exception and never becomes a Resposta. FalhaNoMeioNaoDeixaNada relies on that
        // difference.
        q.Open();
        return {q.FieldByName("erro").AsInteger(), q.FieldByName("msg").AsString()};
    }
    Resposta Vincular(int processo, const QString& partes, int tipo, const QDateTime& data,
                      const QString& complemento = QStringLiteral("obs")) {
        Query q(escrivao, kSqlVincular);
        q.ParamByName("processo") = processo;
        // The links travel as one text that the SQL splits and casts: "1,2" becomes the integer
        // array {1,2}.
        q.ParamByName("partes") = partes;
        q.ParamByName("tipo") = tipo;
        q.ParamByName("data") = data;
        q.ParamByName("complemento") = complemento;
        return Ler(q);
    }
    Resposta Remover(int id) {
        Query q(escrivao, kSqlRemover);
        q.ParamByName("id") = id;
        return Ler(q);
    }
    Resposta Alterar(int id, const QString& complemento) {
        Query q(escrivao, kSqlAlterar);
        q.ParamByName("id") = id;
        q.ParamByName("complemento") = complemento;
        return Ler(q);
    }
    QVariant Valor(const QString& sql) {
        Query q(Admin(), sql);
        q.Open();
        return q.Fields(0).Value();
    }
    // "link:flag,..." of the case's links, then "|" and the case's flag.
    QString Presos(int processo) {
        // Links marked as excluded are left out, and ordering by id keeps the text stable. With no
        // link left, string_agg gives null, the whole concatenation becomes null and the result is
        // an empty string.
        return Valor(
                   QStringLiteral("select string_agg(intProcessoParteId || ':' || bolPreso, ','"
                                  " order by intProcessoParteId) || '|' ||"
                                  " (select bolReuPreso from tblProcesso where intProcessoId = %1"
                                  "   and intMunicipioComarcaId = 2101)"
                                  "  from tblProcessoParte where intProcessoId = %1"
                                  "   and intMunicipioComarcaId = 2101 and bolParteExcluida = 'N'")
                       .arg(processo))
            .toString();
    }
    // Latest here means the highest id, not the latest event date. For a party without events max
    // gives null, which toInt turns into 0.
    int UltimoEvento(int parte) {
        return Valor(
                   QStringLiteral("select max(intProcessoParteHistoricoId)"
                                  "  from tblProcessoParteHistorico where intProcessoParteId = %1")
                       .arg(parte))
            .toInt();
    }
    int Eventos() {
        // Counts the whole table, so a row written for an unexpected party is noticed too.
        return Valor(QStringLiteral("select count(*) from tblProcessoParteHistorico")).toInt();
    }
    static QDateTime Dia(int dia, const char* hora = "10:00") {
        return QDateTime(QDate(2025, 5, dia), QTime::fromString(QString::fromLatin1(hora)));
    }
};

// Types 2 and 3 arrest, 4 releases, 9 leaves custody alone.
TEST_F(HistoricoParteBancoTest, FlagsDePrisaoSeguemOsEventos) {
    ASSERT_EQ(Vincular(123, QStringLiteral("1,2"), 2, Dia(1)).erro, 0);
    EXPECT_EQ(Presos(123), QStringLiteral("1:S,2:S|S"));
    // An event without effect on custody changes nothing.
    ASSERT_EQ(Vincular(123, QStringLiteral("2"), 9, Dia(2)).erro, 0);
    EXPECT_EQ(Presos(123), QStringLiteral("1:S,2:S|S"));
    // Releasing one keeps the case's flag for the other.
    ASSERT_EQ(Vincular(123, QStringLiteral("1"), 4, Dia(3)).erro, 0);
    EXPECT_EQ(Presos(123), QStringLiteral("1:N,2:S|S"));
    // Removing the other's arrest clears the case's flag too.
    const int prisao2 =
        Valor(QStringLiteral("select intProcessoParteHistoricoId from"
                             " tblProcessoParteHistorico where intProcessoParteId = 2"
                             " and intTipoEventoId = 2"))
            .toInt();
    // Party 2 keeps only the type 9 event, which decides nothing about custody, so its flag falls
    // to N. Party 1 was released before, so nobody is left to hold the case's flag.
    ASSERT_EQ(Remover(prisao2).erro, 0);
    EXPECT_EQ(Presos(123), QStringLiteral("1:N,2:N|N"));
    // Removing the release puts the first one back in custody.
    ASSERT_EQ(Remover(UltimoEvento(1)).erro, 0);
    EXPECT_EQ(Presos(123), QStringLiteral("1:S,2:N|S"));
    // Removing the last arrest clears them all.
    ASSERT_EQ(Remover(UltimoEvento(1)).erro, 0);
    EXPECT_EQ(Presos(123), QStringLiteral("1:N,2:N|N"));
}

// A party marked in custody when it was linked, with no custody event yet.
TEST_F(HistoricoParteBancoTest, EventoSemEfeitoNaoMexeNoPreso) {
    // The flag is written straight into the table, so no event explains it. Recomputing it from
    // the events alone would find no arrest and wrongly free the party.
    ExecutarAdmin(
        QStringLiteral("update tblProcessoParte set bolPreso = 'S'"
                       " where intProcessoParteId = 1 and intMunicipioComarcaId = 2101"));
    ASSERT_EQ(Vincular(123, QStringLiteral("1"), 9, Dia(1)).erro, 0);
    // The first 7 characters are the two party flags. The case's flag is cut off because the
    // update above did not touch it.
    EXPECT_EQ(Presos(123).left(7), QStringLiteral("1:S,2:N"));
    ASSERT_EQ(Remover(UltimoEvento(1)).erro, 0);
    EXPECT_EQ(Presos(123).left(7), QStringLiteral("1:S,2:N"));
}

TEST_F(HistoricoParteBancoTest, PessoaJuridicaNaoContaParaOProcesso) {
    ASSERT_EQ(Vincular(124, QStringLiteral("3"), 3, Dia(1)).erro, 0);
    // The company's own link is marked, yet the case stays at N; it turns to S only when the
    // natural person of link 4 is arrested as well.
    EXPECT_EQ(Presos(124), QStringLiteral("3:S,4:N|N"));
    ASSERT_EQ(Vincular(124, QStringLiteral("4"), 3, Dia(1)).erro, 0);
    EXPECT_EQ(Presos(124), QStringLiteral("3:S,4:S|S"));
}

TEST_F(HistoricoParteBancoTest, RecusasNaoGravamNada) {
    // Gives the refusals something to collide with: type 2 on 5 May at 08:00 for party 1. The
    // count is taken after it, so this row is part of the baseline.
    ASSERT_EQ(Vincular(123, QStringLiteral("1"), 2, Dia(5, "08:00")).erro, 0);
    const int antes = Eventos();
    // Worked out from the current date, since a fixed day would stop being in the future.
    const QDateTime amanha(QDate::currentDate().addDays(1), QTime(9, 0));
    const struct {
        const char* descricao;
        const char* partes;
        int tipo;
        QDateTime data;
        const char* msg;
    } casos[] = {
        {"flagrante amanhã", "1", 6, amanha,
         "Esse tipo de evento não pode ser cadastrado em data futura."},
        {"mesmo tipo no mesmo dia", "2,1", 2, Dia(5, "17:30"),
         "Ja existe este tipo de evento cadastrado nesta data."},
        {"outro tipo na mesma hora", "1", 9, Dia(5, "08:00"),
         "Ja existe este Evento cadastrado nesta data e hora, diferencia a hora."},
        {"parte de outro processo", "1,3", 9, Dia(6), "Você deve selecionar as partes antes."},
        {"nenhuma parte", "", 9, Dia(6), "Você deve selecionar as partes antes."},
        {"tipo inexistente", "1", 999, Dia(6),
         "Favor escolher o evento a ser vinculado à(s) parte(s) selecionada(s)."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        const Resposta r = Vincular(123, QString::fromLatin1(caso.partes), caso.tipo, caso.data);
        EXPECT_NE(r.erro, 0);
        EXPECT_EQ(r.msg, QString::fromUtf8(caso.msg));
        // In "2,1" party 2 has no such event on that day, and in "1,3" only link 3 belongs to
        // another case. The unchanged count shows that one unfit party stops the whole call,
        // including the row of the other.
        EXPECT_EQ(Eventos(), antes);
    }
    EXPECT_EQ(Presos(123), QStringLiteral("1:S,2:N|S"));
}

TEST_F(HistoricoParteBancoTest, OutroTipoNoFuturoEOutraHoraSaoAceitos) {
    const QDateTime amanha(QDate::currentDate().addDays(1), QTime(9, 0));
    EXPECT_EQ(Vincular(123, QStringLiteral("1"), 9, amanha).erro, 0);
    // One minute later, 09:01 instead of 09:00, because two events of a party at the same date and
    // time are refused even when their types differ.
    EXPECT_EQ(Vincular(123, QStringLiteral("1"), 2, amanha.addSecs(60)).erro, 0);
    // Type 6 is refused only for a future date, so the present moment is accepted.
    EXPECT_EQ(Vincular(123, QStringLiteral("1"), 6, QDateTime::currentDateTime()).erro, 0);
}

TEST_F(HistoricoParteBancoTest, SoOUltimoEventoTemOComplementoAlterado) {
    ASSERT_EQ(Vincular(123, QStringLiteral("1"), 9, Dia(1)).erro, 0);
    // Must be read before the second event is added, as UltimoEvento then returns the newer id.
    const int antigo = UltimoEvento(1);
    ASSERT_EQ(Vincular(123, QStringLiteral("1"), 2, Dia(2)).erro, 0);
    const int ultimo = UltimoEvento(1);

    const Resposta recusada = Alterar(antigo, QStringLiteral("novo"));
    EXPECT_EQ(recusada.msg,
              QStringLiteral("Alteração somente é possível para o último histórico cadastrado."));
    const Resposta aceita = Alterar(ultimo, QStringLiteral("Recolhido ao presídio"));
    EXPECT_EQ(aceita.erro, 0);
    EXPECT_EQ(aceita.msg, QStringLiteral("Registro alterado."));
    // The older event still has "obs", the default of Vincular. The coalesce matters because
    // string_agg skips nulls, and a complement that was wiped would otherwise vanish from the text
    // instead of showing as "-".
    EXPECT_EQ(Valor(QStringLiteral("select string_agg(coalesce(strComplemento, '-'), ','"
                                   " order by intProcessoParteHistoricoId)"
                                   " from tblProcessoParteHistorico where intProcessoParteId = 1"))
                  .toString(),
              QStringLiteral("obs,Recolhido ao presídio"));
}

TEST_F(HistoricoParteBancoTest, DenunciaTornaIndiciadoEmDenunciado) {
    ExecutarAdmin(
        QStringLiteral("update tblProcessoParte set intTipoParticipacaoId = 45"
                       " where intProcessoParteId = 2 and intMunicipioComarcaId = 2101"));
    ASSERT_EQ(Vincular(123, QStringLiteral("1,2"), 1, Dia(1)).erro, 0);
    // Link 2 was set to participation 45 above and the type 1 event turns it into 33. Link 1 got
    // the same event but had another participation, so it keeps 1.
    EXPECT_EQ(Valor(QStringLiteral("select string_agg(intProcessoParteId || ':' ||"
                                   " intTipoParticipacaoId, ',' order by intProcessoParteId)"
                                   " from tblProcessoParte where intProcessoId = 123"
                                   " and intProcessoParteId in (1, 2)"))
                  .toString(),
              QStringLiteral("1:1,2:33"));
}

// A statement failing after the first party's row leaves no row and no flag.
TEST_F(HistoricoParteBancoTest, FalhaNoMeioNaoDeixaNada) {
    // The trigger lets party 1 through and raises only for party 2. Refusing every row would leave
    // nothing to undo and prove less.
    ExecutarAdmin(QStringLiteral(
        "create function fnFalharHistorico() returns trigger language plpgsql as $$"
        " begin if new.intProcessoParteId = 2 then raise exception 'recusado'; end if;"
        " return new; end $$;"
        "create trigger trgFalharHistorico before insert on tblProcessoParteHistorico"
        " for each row execute function fnFalharHistorico();"));
    const int antes = Eventos();
    EXPECT_THROW(Vincular(123, QStringLiteral("1,2"), 2, Dia(1)), ErroBanco);
    // PostgreSQL undoes a failed statement as a whole, including the rows written by the function
    // it called.
    EXPECT_EQ(Eventos(), antes);
    EXPECT_EQ(Presos(123), QStringLiteral("1:N,2:N|N"));
}

}  // namespace
