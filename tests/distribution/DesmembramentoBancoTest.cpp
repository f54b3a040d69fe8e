// Splitting a case on the database, as the distribution desk calls it: the
// ids of the parties checked under the case's lock, the new case distributed
// by dependency on the original, the parties moved with their lawyers, and
// two workstations splitting the same party.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "support/DistribuicaoTeste.h"
#include "support/DuasEstacoes.h"

namespace {

using distribuicao_teste::DistribuicaoTeste;
using distribuicao_teste::Resultado;

// One answer of the split. A refusal brings novo 0 and a negative code; the defaults -1 and -1000
// remain when the procedure does not return exactly one row, so the two cannot be confused.
struct Desmembrado {
    int novo = -1;
    int erro = -1000;
    QString msg;
};

// Each test starts from a newly distributed case. The party members hold ids of the link between
// party and case (intProcessoParteId), not of the party itself, because that is what the procedure
// takes.
class DesmembramentoBancoTest : public DistribuicaoTeste {
  protected:
    // A case with one author (lawyer 1) and three defendants: the first
    // from the distribution, two more linked here, the second with lawyer 2;
    // and one subject.
    void SetUp() override {
        DistribuicaoTeste::SetUp();
        // A fatal failure in the base SetUp returns from that function but not from this one, so
        // it has to be tested before anything is built on it.
        if (HasFatalFailure()) return;
        auto peticao = Peticao();
        peticao.ParteAtiva = QStringLiteral("AUTORA ALFA");
        peticao.PartePassiva = QStringLiteral("REU UM");
        const Resultado r = Distribuir(peticao);
        ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
        caso = r.processo;
        // The party ids 95700 and 95701 are fixed so that the later inserts and the
        // two-workstation test can find them. REU TRES gets bolPreso 'S' and no lawyer; the split
        // test depends on both, expecting bolReuPreso 'S' on the new case and no lawyer entry for
        // him.
        ExecutarAdmin(
            QStringLiteral(
                "insert into tblParte (intParteId, strParte) values (95700, 'REU DOIS'), "
                "  (95701, 'REU TRES');"
                "insert into tblProcessoParte (intMunicipioComarcaId, intProcessoId, "
                "intParteId, intTipoParticipacaoId, bolParteAutora, bolPreso) "
                "  values (2101, %1, 95700, 2, 'N', 'N'), (2101, %1, 95701, 2, 'N', 'S');"
                "insert into tblProcessoParteAdvogado (intProcessoParteId, intAdvogadoId) "
                "  select intProcessoParteId, 2 from tblProcessoParte where intParteId = "
                "95700;"
                "insert into tblProcessoParteAdvogado (intProcessoParteId, intAdvogadoId) "
                "  select pp.intProcessoParteId, 1 from tblProcessoParte pp "
                "    join tblParte p using (intParteId) where p.strParte = 'AUTORA ALFA' "
                "and pp.intProcessoId = %1;"
                "insert into tblProcessoAssunto (intProcessoId, intMunicipioComarcaId, "
                "intAssuntoId, intOrdem) select %1, 2101, min(intAssuntoCNJId), 1 from "
                "tblAssuntoCNJ;")
                .arg(caso));
        // Read after the inserts, since the links get their ids there.
        reu1 = Vinculo(QStringLiteral("REU UM"));
        reu2 = Vinculo(QStringLiteral("REU DOIS"));
        reu3 = Vinculo(QStringLiteral("REU TRES"));
        autora = Vinculo(QStringLiteral("AUTORA ALFA"));
    }

    // Finds the link of a named party in the original case. The filter by case is needed because a
    // split links the same party to the new case too, under another link id.
    int Vinculo(const QString& nome) {
        return Contar(QStringLiteral("select pp.intProcessoParteId from tblProcessoParte pp join "
                                     "tblParte p using (intParteId) where pp.intMunicipioComarcaId "
                                     "= 2101 and pp.intProcessoId = %1 and p.strParte = '%2'")
                          .arg(caso)
                          .arg(nome));
    }

    // Runs the split on a given connection, which lets two workstations call it. The ids are a
    // variant, so malformed text, an empty text and a null all reach the procedure as they are.
    static Desmembrado Desmembrar(Conexao& conexao, int processo, const QVariant& ids, int juiz,
                                  const QString& motivo) {
        Query q(conexao, QStringLiteral("select * from sp_Desmembramento(:p, 2101, :ids, :motivo, "
                                        ":juiz, 2)"));
        q.ParamByName(u"p") = processo;
        q.ParamByName(u"ids") = ids;
        q.ParamByName(u"motivo") = motivo;
        q.ParamByName(u"juiz") = juiz;
        q.Open();
        if (q.RecordCount() != 1) return {};
        return {q.FieldByName(u"NovoProcessoID").AsInteger(), q.FieldByName(u"interro").AsInteger(),
                q.FieldByName(u"MSG").AsString()};
    }
    // Shorthand for the desk's connection and the fixture's case, with a valid judge and reason,
    // so that a test states just what it varies.
    Desmembrado Desmembrar(const QVariant& ids, int juiz = 90,
                           const QString& motivo = QStringLiteral("Excesso de litisconsortes")) {
        return Desmembrar(Mesa(), caso, ids, juiz, motivo);
    }

    // Joins with bare commas: the procedure refuses a list with spaces, an empty element or a
    // trailing comma.
    static QString Lista(std::initializer_list<int> ids) {
        QStringList texto;
        for (int id : ids) texto << QString::number(id);
        return texto.join(u',');
    }

    // Counts the cases of all districts, so a case created anywhere by a refused split would show.
    int Processos() { return Contar(QStringLiteral("select count(*) from tblProcesso")); }

    // The parties of a case: name, side, excluded, in link order.
    QString Partes(int processo) {
        // An entry reads "REU UM:PN": the side (A or P), then the excluded flag (S or N). Ordering
        // by link id gives the order in which the links were created, which lets a test check the
        // order of the parties moved.
        return Valor(QStringLiteral("select string_agg(p.strParte || ':' || t.bolAtivoPassivo || "
                                    "pp.bolParteExcluida, ' ' order by pp.intProcessoParteId) "
                                    "from tblProcessoParte pp join tblParte p using (intParteId) "
                                    "join tblTipoParticipacao t using (intTipoParticipacaoId) "
                                    "where pp.intMunicipioComarcaId = 2101 and pp.intProcessoId "
                                    "= %1")
                         .arg(processo))
            .toString();
    }

    int caso = 0;
    int autora = 0, reu1 = 0, reu2 = 0, reu3 = 0;
};

// Each refusal must give its own code and a message, and leave cases and parties as they were.
TEST_F(DesmembramentoBancoTest, RecusasNaoGravamNada) {
    const int antes = Processos();
    // Taken before REU UM is excluded below and not const, because the final comparison edits it
    // in place.
    QString partesAntes = Partes(caso);
    // With REU UM excluded, REU DOIS and REU TRES are the whole defendant side that remains.
    // Splitting off one of them is possible, both of them is not.
    ExecutarAdmin(QStringLiteral("update tblProcessoParte set bolParteExcluida = 'S' where "
                                 "intProcessoParteId = %1 and intMunicipioComarcaId = 2101")
                      .arg(reu1));
    // A link of the same district but of another case, so that the refusal is due to the case
    // alone.
    const int outroCaso = Contar(
        QStringLiteral(
            "select min(intProcessoParteId) from tblProcessoParte where intMunicipioComarcaId = 2101 "
            "and intProcessoId <> %1")
            .arg(caso));
    // Each row is ids, judge, reason, expected code and a label for the failure text. The codes
    // group as -3 for the list itself, -4 judge, -5 reason, -7 parties of another case or of both
    // sides, -8 excluded party, -9 nobody left on the side. The row with all three defendants fits
    // both -8 and -9 and fixes the order: exclusion is reported first. 99999999999 is all digits
    // but exceeds 2147483647, the largest integer.
    const struct {
        QVariant ids;
        int juiz;
        QString motivo;
        int erro;
        const char* caso;
    } casos[] = {
        {QStringLiteral("abc"), 90, QStringLiteral("m"), -3, "texto não numérico"},
        {QStringLiteral("%1,,%2").arg(reu2).arg(reu3), 90, QStringLiteral("m"), -3,
         "vírgula vazia"},
        {QStringLiteral("%1, %2").arg(reu2).arg(reu3), 90, QStringLiteral("m"), -3, "espaço"},
        {QStringLiteral("%1,").arg(reu2), 90, QStringLiteral("m"), -3, "vírgula final"},
        {QStringLiteral("-%1").arg(reu2), 90, QStringLiteral("m"), -3, "negativo"},
        {QStringLiteral("99999999999"), 90, QStringLiteral("m"), -3, "fora do inteiro"},
        {QString(), 90, QStringLiteral("m"), -3, "nenhuma parte"},
        {QVariant(), 90, QStringLiteral("m"), -3, "nulo"},
        {Lista({reu2, reu2}), 90, QStringLiteral("m"), -3, "repetida"},
        {Lista({reu2}), 0, QStringLiteral("m"), -4, "sem juiz"},
        {Lista({reu2}), 987654, QStringLiteral("m"), -4, "juiz inexistente"},
        {Lista({reu2}), 90, QStringLiteral("   "), -5, "sem motivo"},
        {Lista({reu2, outroCaso}), 90, QStringLiteral("m"), -7, "parte de outro processo"},
        {Lista({reu2, autora}), 90, QStringLiteral("m"), -7, "dois polos"},
        {Lista({reu1}), 90, QStringLiteral("m"), -8, "parte excluída"},
        {Lista({reu2, reu3}), 90, QStringLiteral("m"), -9, "todo o polo que resta"},
        {Lista({reu1, reu2, reu3}), 90, QStringLiteral("m"), -8, "todo o polo e uma excluída"},
        {Lista({autora}), 90, QStringLiteral("m"), -9, "a única autora"},
    };
    for (const auto& c : casos) {
        const Desmembrado d = Desmembrar(c.ids, c.juiz, c.motivo);
        EXPECT_EQ(d.erro, c.erro) << c.caso << ": " << d.msg.toStdString();
        // The new case's id is 0 on refusal, never null or a number already drawn.
        EXPECT_EQ(d.novo, 0) << c.caso;
        EXPECT_FALSE(d.msg.isEmpty()) << c.caso;
    }
    // The list that fits two refusals also fixes the text shown to the user, that of the excluded
    // party.
    EXPECT_EQ(Desmembrar(Lista({reu1, reu2, reu3})).msg,
              QStringLiteral("Não é possível desmembrar Parte(s) excluída(s)!"));
    EXPECT_EQ(Processos(), antes);
    // The one difference from the snapshot is the exclusion made by the test itself: "REU UM:PN"
    // becomes "REU UM:PS". Any other change to the parties would fail here.
    EXPECT_EQ(Partes(caso),
              partesAntes.replace(QStringLiteral("REU UM:PN"), QStringLiteral("REU UM:PS")));
}

// A successful split, followed through the court's count, the new case, its parties and lawyers,
// the original case and the movements.
TEST_F(DesmembramentoBancoTest, NovoProcessoPorDependenciaComAsPartesEscolhidas) {
    const int vara = VaraDoProcesso(caso);
    // Reads the court's total for competence 90 afresh on each call, to compare before and after.
    // A sum over no rows is null, so the coalesce turns a court without a count into 0.
    const auto contador = [&] {
        return Contar(QStringLiteral("select coalesce(sum(intQuantidade), 0) from "
                                     "tblQuantidadeDistribuicao where intMunicipioComarcaId = "
                                     "2101 and intCompetenciaId = 90 and intVaraId = %1")
                          .arg(vara));
    };
    const int antes = contador();
    // Chosen in the order defendant three, defendant two.
    const Desmembrado d = Desmembrar(Lista({reu3, reu2}));
    ASSERT_EQ(d.erro, 0) << d.msg.toStdString();
    // Asserted rather than expected, because the queries below look up the new case by this id.
    ASSERT_GT(d.novo, caso);
    // A case that arrives by dependency still counts as one distribution for the court.
    EXPECT_EQ(contador(), antes + 1);
    EXPECT_EQ(VaraDoProcesso(d.novo), vara);

    // Distributed by dependency (type 2) on the original, into its court and
    // office, with its class, competence and subjects, split from it.
    EXPECT_EQ(Valor(QStringLiteral(
                        "select d.intTipoDistribuicaoId || '|' || d.intProcessoReferenciaId || "
                        "'|' || d.intCartorioId || '|' || p.intProcessoPrincipalId || '|' || "
                        "p.intCompetenciaId || '|' || p.intClasseCNJId || '|' || "
                        "p.bolSegredoJustica || '|' || p.bolReuPreso || '|' || "
                        "(p.strNumeroUnico is not null) from tblProcesso p join "
                        "tblProcessoReferencia r using (intProcessoId, intMunicipioComarcaId) join "
                        "tblDistribuicao d on d.intDistribuicaoId = r.intDistribuicaoId and "
                        "d.intMunicipioComarcaId = r.intMunicipioComarcaId where p.intProcessoId = "
                        "%1 and p.intMunicipioComarcaId = 2101")
                        .arg(d.novo))
                  .toString(),
              QStringLiteral("2|%1|%2|%1|90|90001|N|S|true").arg(caso).arg(vara));
    // Joins the subjects of both cases on the subject itself, so it counts those in common. The
    // fixture gave the original one subject, hence 1.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoAssunto a join "
                                    "tblProcessoAssunto o using (intAssuntoId, "
                                    "intMunicipioComarcaId) where a.intProcessoId = %1 and "
                                    "o.intProcessoId = %2")
                         .arg(d.novo)
                         .arg(caso)),
              1);

    // The chosen defendants in the order chosen, then the author copied; each
    // with its lawyer. In the original they stay, excluded by the judge.
    EXPECT_EQ(Partes(d.novo), QStringLiteral("REU TRES:PN REU DOIS:PN AUTORA ALFA:AN"));
    // REU TRES is missing from the result because he has no lawyer and the join drops him. The
    // order here is by name, not by link as in Partes.
    EXPECT_EQ(Valor(QStringLiteral("select string_agg(p.strParte || '=' || a.intAdvogadoId, ' ' "
                                   "order by p.strParte) from tblProcessoParte pp join tblParte p "
                                   "using (intParteId) join tblProcessoParteAdvogado a using "
                                   "(intProcessoParteId) where pp.intMunicipioComarcaId = 2101 "
                                   "and pp.intProcessoId = %1")
                        .arg(d.novo))
                  .toString(),
              QStringLiteral("AUTORA ALFA=1 REU DOIS=2"));
    // The original keeps its four links in their old order; the two chosen defendants merely
    // change from N to S, and the author is untouched.
    EXPECT_EQ(Partes(caso), QStringLiteral("AUTORA ALFA:AN REU UM:PN REU DOIS:PS REU TRES:PS"));
    // The judge and the reason given to the split are stored on both excluded links. The two
    // entries are identical, so the aggregate needs no order.
    EXPECT_EQ(Valor(QStringLiteral("select string_agg(intJuizExclusaoId || ':' || "
                                   "strJustificativaExclusao, ' ') from tblProcessoParte where "
                                   "intMunicipioComarcaId = 2101 and intProcessoId = %1 and "
                                   "bolParteExcluida = 'S'")
                        .arg(caso))
                  .toString(),
              QStringLiteral("90:Excesso de litisconsortes 90:Excesso de litisconsortes"));

    // A movement of the split on each case, with the judge.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMovimento where "
                                    "intMunicipioComarcaId = 2101 and intTipoMovimentoCNJId = "
                                    "9570 and intJuizId = 90 and intProcessoId in (%1, %2)")
                         .arg(caso)
                         .arg(d.novo)),
              2);
}

// Two desks split off REU DOIS at the same moment. The second must wait, then see the party as
// already excluded, so that one new case results and not two.
TEST_F(DesmembramentoBancoTest, DuasEstacoesDesmembramUmaParte) {
    const int antes = Processos();
    Conexao primeira;
    AbrirComoPerfil(primeira, Banco(), kDistribuidor);
    Conexao segunda;
    AbrirComoPerfil(segunda, Banco(), kDistribuidor);
    // Taken before the second session starts its split, as it cannot answer while it waits.
    const int pidSegunda = PidDoServidor(segunda);
    const QString ids = Lista({reu2});
    const QString motivo = QStringLiteral("Ordem do juiz");

    // Keeps the first split uncommitted, and its locks held, until Confirmar is called below.
    Transacao transacao(primeira);
    const Desmembrado d1 = Desmembrar(primeira, caso, ids, 90, motivo);
    ASSERT_EQ(d1.erro, 0) << d1.msg.toStdString();
    Desmembrado d2;
    // The first function commits the first split; the second starts the competing one, whose
    // result is read after both have ended.
    const bool esperou = SegundaEsperaAPrimeira(
        ParametrosAdmin(), pidSegunda, [&] { transacao.Confirmar(); },
        [&] { d2 = Desmembrar(segunda, caso, ids, 90, motivo); });
    EXPECT_TRUE(esperou) << "a segunda estação deveria esperar pela primeira";
    // The code for an excluded party, which the second can know only by checking after its wait. A
    // check made before it would have found the party still free.
    EXPECT_EQ(d2.erro, -8);
    EXPECT_EQ(d2.novo, 0);
    EXPECT_EQ(Processos(), antes + 1);
    // The two links are the excluded one in the original and the one in the new case. A third
    // would come from a second split.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoParte where "
                                    "intMunicipioComarcaId = 2101 and intParteId = 95700")),
              2);
    // Exactly one case names the original as its main case, which confirms the same from the side
    // of the cases.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcesso where intMunicipioComarcaId "
                                    "= 2101 and intProcessoPrincipalId = %1")
                         .arg(caso)),
              1);
}

}  // namespace
