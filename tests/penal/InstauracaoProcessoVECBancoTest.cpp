// Opening an execution case as the penal-execution menu does: the number and
// status the database decides under the convict's lock, the link, the first
// location only when a place is told, the opening calculation, all of it or
// nothing; two workstations opening one convict's first case at once; a save
// again that touches only the current link; the certificates' numbers and keys.

#include <gtest/gtest.h>

#include <memory>

#include "penal/AtestadoVEC.h"
#include "penal/CapaGuiaSql.h"
#include "penal/InstauracaoProcessoVEC.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "support/ConexaoPerfil.h"
#include "support/DuasEstacoes.h"

using namespace instauracao_vec;

namespace {

// Convicts 9700 and 9701 of the demonstration district, with no case yet;
// party 96101 is a natural person of the demonstration.
const char* const kSqlApenados = R"sql(
insert into tblApenado (intApenadoId, intMunicipioComarcaId, strApenado, intApenadoStatusId)
    values (9700, 2101, 'APENADO DE INSTAURAÇÃO', 1), (9701, 2101, 'OUTRO APENADO', 1);
)sql";

// Baseline request for the tests that open or save a case again; each changes just the fields it
// is about. The dates agree with the sentence: 2020-01-10 plus 2 years, 3 months and 25 days is
// 2022-05-05. The end is given here as data, so a test that changes the sentence has to change
// TerminoPena with it.
DadosProcessoVEC Dados(int apenado = 9700) {
    DadosProcessoVEC d;
    d.ComarcaId = 2101;
    d.ApenadoId = apenado;
    // Kept as text because its column depends on the origin: the tests read it back from
    // intProcessoId for a case of this district and from strProcessoOutraOrigem when OutraOrigem
    // is set.
    d.NumeroConhecimento = QStringLiteral("123");
    d.ParteId = 96101;
    d.ParteVinculada = true;
    d.Vulgo = QStringLiteral("ZÉ");
    d.CrimeId = 1;
    d.RegimePenaId = 1;
    d.PenaAno = 2;
    d.PenaMes = 3;
    d.PenaDia = 25;
    d.InicioPena = QDate(2020, 1, 10);
    d.TerminoPena = QDate(2022, 5, 5);
    return d;
}

// Writes under test go through estacao, connected with the execution profile, while preparation
// and checks go through the admin connection. A check therefore sees just what the workstation has
// committed.
class InstauracaoProcessoVECBanco : public BancoTestePerfil {
  protected:
    // The base class goes first because the admin script and the profile connection both rely on
    // what it prepares. The convicts are inserted before the workstation connects, so each test
    // starts with 9700 and 9701 in place.
    void SetUp() override {
        BancoTestePerfil::SetUp();
        ExecutarAdmin(QString::fromUtf8(kSqlApenados));
        Conectar(estacao, kExecucao);
    }

    // Gives the first column of the first row as text, without testing for an empty result, so
    // queries here are aggregates or look up a row known to exist. Many of them use concat_ws,
    // which skips nulls: a null column leaves no empty place between the bars, and a boolean comes
    // out as t or f.
    QString Ler(const QString& sql) {
        Query q(Admin(), sql);
        q.Open();
        return q.Fields(0).AsString();
    }

    Conexao estacao;
};

TEST_F(InstauracaoProcessoVECBanco, PrimeiroESegundoProcessoDoApenado) {
    const ProcessoInstaurado primeiro = InstaurarProcessoVEC(estacao, Dados());
    // The number is the convict's id, a point and the sequence within the convict: 9700 and 1 give
    // 9700.1. With no active case before it, the case opens with status 1 and valid S.
    EXPECT_EQ(primeiro.Numero, QStringLiteral("9700.1"));
    EXPECT_EQ(primeiro.Sequencial, 1);
    EXPECT_EQ(primeiro.StatusId, 1);
    EXPECT_EQ(primeiro.Valido, QStringLiteral("S"));
    // The key is the district's largest plus one, given back by the insert.
    EXPECT_EQ(QString::number(primeiro.ProcessoVECId),
              Ler(QStringLiteral("select max(intProcessoVECId) from tblProcessoVEC"
                                 " where intMunicipioComarcaId = 2101")));
    const QString id = QString::number(primeiro.ProcessoVECId);
    // dtaSoltura receives the TerminoPena of the request. The initial document was not given, and
    // the test asks for a real null there, not an empty text.
    EXPECT_EQ(Ler(QStringLiteral("select concat_ws('|', dtaSoltura::date, strPecaInicialDP is null,"
                                 " intParteId, strVulgo) from tblProcessoVEC"
                                 " where intProcessoVECId = %1 and intMunicipioComarcaId = 2101")
                      .arg(id)),
              QStringLiteral("2022-05-05|t|96101|ZÉ"));
    // One link row carries the typed number, converted to the integer 123, and the three parts of
    // the sentence. The count comes first so that a second link would fail the test even if its
    // values were equal.
    EXPECT_EQ(
        Ler(QStringLiteral("select concat_ws('|', count(*), min(intProcessoId),"
                           " min(intPenaAno), min(intPenaMes), min(intPenaDia))"
                           " from tblProcessoRelacionadoVEC where intProcessoVECPrincipalId = %1"
                           " and intMunicipioComarcaId = 2101")
                .arg(id)),
        QStringLiteral("1|123|2|3|25"));
    // Nothing of a place told: no location row.
    EXPECT_EQ(Ler(QStringLiteral("select count(*) from tblProcessoVECLocalizacao"
                                 " where intProcessoVECId = %1 and intMunicipioComarcaId = 2101")
                      .arg(id)),
              QStringLiteral("0"));
    // The opening calculation belongs to no movement, which is stored as 0. Since concat_ws would
    // drop a null, the 0 in the expected text proves that the column is really filled.
    EXPECT_EQ(Ler(QStringLiteral("select concat_ws('|', count(*), min(intMovimentacaoVECId),"
                                 " min(dtaInicioPena::date), min(dtaTerminoPena::date),"
                                 " min(intPenaAno)) from tblCalculoPena"
                                 " where intProcessoVECId = %1 and intMunicipioComarcaId = 2101")
                      .arg(id)),
              QStringLiteral("1|0|2020-01-10|2022-05-05|2"));

    // The convict now has an active case: the next is 9700.2, pending. The
    // observation alone gives one location row, of the user who saved.
    DadosProcessoVEC segundo = Dados();
    // A single filled location field is enough to create the location row; the box and the
    // building stay untold.
    segundo.Observacao = QStringLiteral("Autos no cartório.");
    segundo.UsuarioId = UsuarioDaConexao(estacao);
    const ProcessoInstaurado outro = InstaurarProcessoVEC(estacao, segundo);
    EXPECT_EQ(outro.Numero, QStringLiteral("9700.2"));
    EXPECT_EQ(outro.StatusId, 4);
    EXPECT_EQ(outro.Valido, QStringLiteral("N"));
    // Both cases are in district 2101, and the key counts by district, so the second takes the
    // next key after the first.
    EXPECT_EQ(outro.ProcessoVECId, primeiro.ProcessoVECId + 1);
    // Six expressions give five values, because strPredio is null and concat_ws leaves it out. The
    // row has type P and item 0, neither of which was set in the request, and the user comparison
    // yields t.
    EXPECT_EQ(Ler(QStringLiteral("select concat_ws('|', count(*), min(bolTipo), min(intItemId),"
                                 " min(strObservacao), min(intUsuarioId) = %2, min(strPredio))"
                                 " from tblProcessoVECLocalizacao where intProcessoVECId = %1"
                                 " and intMunicipioComarcaId = 2101")
                      .arg(outro.ProcessoVECId)
                      .arg(segundo.UsuarioId)),
              QStringLiteral("1|P|0|Autos no cartório.|t"));
}

// The same active case in district 2102 is met by two requests that differ in origin. It makes the
// new case pending when the origin is this district, and is ignored when the conviction comes from
// elsewhere.
TEST_F(InstauracaoProcessoVECBanco, AtivoEmOutraComarcaSoContaParaOrigemDestaComarca) {
    // Convict 9701 has an active case in another district.
    ExecutarAdmin(QStringLiteral(
        "insert into tblProcessoVEC (intProcessoVECId, intMunicipioComarcaId, strNumeroProcessoVEC,"
        " intApenadoId, intSeqApenado, intProcessoVECStatusId) values (9700, 2102, '9701.1', 9701, 1, 1)"));
    // One round: the origin asked for, then the status and validity expected from it.
    struct Caso {
        bool outraOrigem;
        int status;
        const char* valido;
    };
    for (const Caso caso : {Caso{true, 1, "S"}, Caso{false, 4, "N"}}) {
        SCOPED_TRACE(caso.outraOrigem);
        // Clears what the previous round opened, children before the case they refer to. Without
        // this the second round would be numbered 9701.2 and would find an active case in its own
        // district, hiding the rule under test. The filter on 2101 keeps the active case of 2102.
        // In the first round there is nothing to delete.
        ExecutarAdmin(QStringLiteral(
            "delete from tblCalculoPena c using tblProcessoVEC v where v.intProcessoVECId = c.intProcessoVECId"
            " and v.intMunicipioComarcaId = c.intMunicipioComarcaId and v.intApenadoId = 9701"
            " and v.intMunicipioComarcaId = 2101;"
            " delete from tblProcessoRelacionadoVEC r using tblProcessoVEC v"
            " where v.intProcessoVECId = r.intProcessoVECPrincipalId"
            " and v.intMunicipioComarcaId = r.intMunicipioComarcaId and v.intApenadoId = 9701"
            " and v.intMunicipioComarcaId = 2101;"
            " delete from tblProcessoVEC where intApenadoId = 9701 and intMunicipioComarcaId = 2101"));
        DadosProcessoVEC d = Dados(9701);
        d.OutraOrigem = caso.outraOrigem;
        // A conviction from elsewhere is told by number, municipality and court; the request for
        // this district keeps the plain number 123 from Dados.
        if (caso.outraOrigem) {
            d.NumeroConhecimento = QStringLiteral("4512");
            d.MunicipioOutraOrigemId = 2102;
            d.VaraOutraOrigem = QStringLiteral("VARA ÚNICA");
        }
        const ProcessoInstaurado novo = InstaurarProcessoVEC(estacao, d);
        // Still sequence 1 in both rounds, although the convict already has a 9701.1 in district
        // 2102: the sequence is counted inside the district of the new case.
        EXPECT_EQ(novo.Numero, QStringLiteral("9701.1"));
        EXPECT_EQ(novo.StatusId, caso.status);
        EXPECT_EQ(novo.Valido, QString::fromLatin1(caso.valido));
        // The four columns cover both ways of storing the link. For another district intProcessoId
        // is null and the text begins with 4512; for this one the three origin columns are null
        // and just 123 remains.
        EXPECT_EQ(
            Ler(QStringLiteral(
                    "select concat_ws('|', intProcessoId, strProcessoOutraOrigem,"
                    " intMunicipioOutraOrigemId, strVaraOutraOrigem)"
                    " from tblProcessoRelacionadoVEC where intProcessoVECPrincipalId = %1"
                    " and intMunicipioComarcaId = 2101")
                    .arg(novo.ProcessoVECId)),
            caso.outraOrigem ? QStringLiteral("4512|2102|VARA ÚNICA") : QStringLiteral("123"));
    }
}

// Shows that the number and the status are decided under a lock held until commit. If the second
// workstation did not wait, both could read a convict without cases and both open 9700.1 as
// active.
TEST_F(InstauracaoProcessoVECBanco, DuasEstacoesAbremOPrimeiroProcessoDoApenado) {
    auto segunda = Estacao(Banco(), kExecucao);
    ProcessoInstaurado daPrimeira, daSegunda;
    {
        // This outer transaction stays open after InstaurarProcessoVEC returns, so the convict's
        // lock is still held when the second workstation starts. It lives behind a pointer so the
        // callback can confirm it from inside the helper.
        auto transacao = std::make_unique<Transacao>(estacao);
        daPrimeira = InstaurarProcessoVEC(estacao, Dados());
        // The helper gets the server process of the second connection to watch, the action that
        // releases the first and the action that must block. It has to report that the second
        // really waited; the right numbers alone could also come from two calls run one after the
        // other.
        EXPECT_TRUE(SegundaEsperaAPrimeira(
            ParametrosAdmin(), PidDoServidor(*segunda), [&] { transacao->Confirmar(); },
            [&] { daSegunda = InstaurarProcessoVEC(*segunda, Dados()); }));
    }
    EXPECT_EQ(daPrimeira.Numero, QStringLiteral("9700.1"));
    EXPECT_EQ(daSegunda.Numero, QStringLiteral("9700.2"));
    EXPECT_EQ(daPrimeira.StatusId, 1);
    EXPECT_EQ(daSegunda.StatusId, 4);
    // Counted over all districts: whichever workstation wins, the convict ends with a single
    // active case.
    EXPECT_EQ(Ler(QStringLiteral("select count(*) from tblProcessoVEC where intApenadoId = 9700"
                                 " and intProcessoVECStatusId = 1")),
              QStringLiteral("1"));
}

TEST_F(InstauracaoProcessoVECBanco, VinculoQueFalhaNaoDeixaProcesso) {
    // A typed number that is no case id: the link's insert fails after the
    // case row was written, and the whole save is undone.
    DadosProcessoVEC d = Dados();
    // The number goes to the integer column intProcessoId, and 12a cannot be converted, so the
    // database itself raises the error.
    d.NumeroConhecimento = QStringLiteral("12a");
    // With a box told, a successful save would write a location row too. The text CX 1 lets the
    // check below find such a row without knowing the key of a case that was undone.
    d.Caixa = QStringLiteral("CX 1");
    EXPECT_THROW(InstaurarProcessoVEC(estacao, d), ErroBanco);
    EXPECT_EQ(Ler(QStringLiteral("select count(*) from tblProcessoVEC where intApenadoId = 9700")),
              QStringLiteral("0"));
    EXPECT_EQ(Ler(QStringLiteral("select count(*) from tblProcessoVECLocalizacao l"
                                 " where l.strCaixa = 'CX 1'")),
              QStringLiteral("0"));
    // The next try numbers as if nothing had happened.
    EXPECT_EQ(InstaurarProcessoVEC(estacao, Dados()).Numero, QStringLiteral("9700.1"));
}

TEST_F(InstauracaoProcessoVECBanco, SalvarDeNovoMudaSoOVinculoAtual) {
    const ProcessoInstaurado novo = InstaurarProcessoVEC(estacao, Dados());
    const QString id = QString::number(novo.ProcessoVECId);
    // A link unified into another, and a part the screen never writes.
    ExecutarAdmin(
        QStringLiteral(
            "insert into tblProcessoRelacionadoVEC (intMunicipioComarcaId, intProcessoVECPrincipalId,"
            " strProcessoOutraOrigem, intPenaAno, intPenaMes, intPenaDia, intProcessoVECUnificadoId)"
            " values (2101, %1, 'UNIFICADO', 7, 7, 7, 96101);"
            " update tblProcessoVEC set strPecaInicialDP = 'PEÇA' where intProcessoVECId = %1"
            " and intMunicipioComarcaId = 2101")
            .arg(id));
    // The same request as at the opening with another sentence: 2020-01-10 plus 4 years and 1 day
    // is 2024-01-11.
    DadosProcessoVEC d = Dados();
    d.PenaAno = 4;
    d.PenaMes = 0;
    d.PenaDia = 1;
    d.TerminoPena = QDate(2024, 1, 11);
    AtualizarProcessoVEC(estacao, novo.ProcessoVECId, d);
    // The current link has no intProcessoVECUnificadoId, so nulls first puts it ahead: 4/0/1 is
    // the new sentence, and 7/7/7 shows the unified link untouched.
    EXPECT_EQ(
        Ler(QStringLiteral("select string_agg(concat_ws('/', intPenaAno, intPenaMes, intPenaDia),"
                           " ' ' order by intProcessoVECUnificadoId nulls first)"
                           " from tblProcessoRelacionadoVEC where intProcessoVECPrincipalId = %1"
                           " and intMunicipioComarcaId = 2101")
                .arg(id)),
        QStringLiteral("4/0/1 7/7/7"));
    // The case row takes the new sentence and end date. The initial document, the number and the
    // active status survive, so a save must not write columns outside the request, nor decide the
    // status again because the convict already has an active case, which is this one.
    EXPECT_EQ(
        Ler(QStringLiteral("select concat_ws('|', intPenaAno, dtaSoltura::date, strPecaInicialDP,"
                           " strNumeroProcessoVEC, intProcessoVECStatusId) from tblProcessoVEC"
                           " where intProcessoVECId = %1 and intMunicipioComarcaId = 2101")
                .arg(id)),
        QStringLiteral("4|2024-01-11|PEÇA|9700.1|1"));
}

TEST_F(InstauracaoProcessoVECBanco, AtestadosNumeradosPorApenadoComChaves) {
    // Inserts a certificate without key or sequence and returns the pair the database chose. The
    // connection is a parameter, though the calls below all use the same workstation.
    const auto atestar = [&](Conexao& conexao, int apenado) {
        Query q(conexao, QStringLiteral("insert into tblProcessoVECAtestado (intMunicipioComarcaId,"
                                        " intApenadoId, strAcusado, bolFlagrante) values (2101,"
                                        " :intApenadoId, 'X', 'N')"
                                        " returning intProcessoVECAtestadoId, intSequencialId"));
        q.ParamByName("intApenadoId") = apenado;
        q.Open();
        return std::pair{q.Fields(0).AsInteger(), q.Fields(1).AsInteger()};
    };
    const auto [id1, seq1] = atestar(estacao, 9700);
    const auto [id2, seq2] = atestar(estacao, 9700);
    const auto [id3, seq3] = atestar(estacao, 9700);
    const auto [idOutro, seqOutro] = atestar(estacao, 9701);
    // The sequence restarts for each convict, so 9701 begins at 1 after the three of 9700.
    EXPECT_EQ((std::vector{seq1, seq2, seq3, seqOutro}), (std::vector{1, 2, 3, 1}));
    // The keys do not restart: they run through the district whoever the convict is, so the
    // certificate of 9701 gets id1 + 3.
    EXPECT_EQ((std::vector{id2, id3, idOutro}), (std::vector{id1 + 1, id1 + 2, id1 + 3}));
    // The first key must follow the largest one below it. With no earlier certificate in the
    // district, coalesce turns the null maximum into 0 and the key has to be 1.
    EXPECT_EQ(QString::number(id1),
              Ler(QStringLiteral("select coalesce(max(intProcessoVECAtestadoId), 0) + 1 from"
                                 " tblProcessoVECAtestado where intMunicipioComarcaId = 2101"
                                 " and intProcessoVECAtestadoId < %1")
                      .arg(id1)));
    // A detail row gets the district's next key.
    Query prisao(estacao,
                 QStringLiteral("insert into tblProcessoVECAtestadoPrisao"
                                " (intProcessoVECAtestadoId, intMunicipioComarcaId, strTipoPrisao,"
                                " dtaPrisao) values (:id, 2101, 'PREVENTIVA', '2020-01-10')"
                                " returning intProcessoVECAtestadoPrisaoId"));
    prisao.ParamByName("id") = id1;
    prisao.Open();
    EXPECT_EQ(prisao.Fields(0).AsString(),
              Ler(QStringLiteral(
                  "select max(intProcessoVECAtestadoPrisaoId) from tblProcessoVECAtestadoPrisao"
                  " where intMunicipioComarcaId = 2101")));
    // Being equal to the maximum would also hold for a zero or negative key, so the sign is
    // checked apart.
    EXPECT_GT(prisao.Fields(0).AsInteger(), 0);
}

TEST_F(InstauracaoProcessoVECBanco, ParteVinculadaAUmSoApenado) {
    ExecutarAdmin(QStringLiteral(
        "insert into tblParte (intParteId, strParte, intTipoParteId, intMunicipioId, intMunicipioComarcaId)"
        " values (9700, 'PARTE DE VÍNCULO', 1, 2101, 2101), (9701, 'PARTE DISPUTADA', 1, 2101, 2101)"));
    // The arguments are district, convict and party. An empty result means that the link was made;
    // otherwise the text names the party and the convict who already has it.
    EXPECT_EQ(VincularParteAoApenado(estacao, 2101, 9700, 9700), std::nullopt);
    const QString jaVinculada = QStringLiteral(
        "Parte PARTE DE VÍNCULO (Cód.: 9700) já vinculada ao apenado APENADO DE INSTAURAÇÃO (Cód.: 9700).");
    // Refused again, to the same convict and to another.
    EXPECT_EQ(VincularParteAoApenado(estacao, 2101, 9700, 9700), jaVinculada);
    // The message speaks of the convict who holds the party, 9700, and not of 9701, who is asking.
    EXPECT_EQ(VincularParteAoApenado(estacao, 2101, 9701, 9700), jaVinculada);
    EXPECT_EQ(Ler(QStringLiteral("select string_agg(intApenadoId::text, ',') from tblApenadoParte"
                                 " where intParteId = 9700")),
              QStringLiteral("9700"));

    // Two workstations link one party to two convicts at once: the second
    // waits for the first and is told who won.
    auto segunda = Estacao(Banco(), kExecucao);
    std::optional<QString> daPrimeira, daSegunda;
    {
        // As with the opening of cases, the transaction is left open so that the second link
        // request meets the first one uncommitted.
        auto transacao = std::make_unique<Transacao>(estacao);
        daPrimeira = VincularParteAoApenado(estacao, 2101, 9700, 9701);
        EXPECT_TRUE(SegundaEsperaAPrimeira(
            ParametrosAdmin(), PidDoServidor(*segunda), [&] { transacao->Confirmar(); },
            [&] { daSegunda = VincularParteAoApenado(*segunda, 2101, 9701, 9701); }));
    }
    EXPECT_EQ(daPrimeira, std::nullopt);
    EXPECT_EQ(daSegunda,
              QStringLiteral("Parte PARTE DISPUTADA (Cód.: 9701) já vinculada ao apenado "
                             "APENADO DE INSTAURAÇÃO (Cód.: 9700)."));
    EXPECT_EQ(Ler(QStringLiteral("select count(*) from tblApenadoParte where intParteId = 9701")),
              QStringLiteral("1"));
}

TEST_F(InstauracaoProcessoVECBanco, ApagarAtestadoEhTudoOuNada) {
    // Each certificate gets one imprisonment and one remission, so a deletion has rows to remove
    // in three tables.
    const auto atestar = [&] {
        Query q(estacao, QStringLiteral("insert into tblProcessoVECAtestado (intMunicipioComarcaId,"
                                        " intApenadoId, strAcusado) values (2101, 9700, 'X')"
                                        " returning intProcessoVECAtestadoId"));
        q.Open();
        const int id = q.Fields(0).AsInteger();
        Query prisao(
            estacao,
            QStringLiteral("insert into tblProcessoVECAtestadoPrisao"
                           " (intProcessoVECAtestadoId, intMunicipioComarcaId, strTipoPrisao)"
                           " values (:id, 2101, 'PREVENTIVA')"));
        prisao.ParamByName("id") = id;
        prisao.ExecSQL();
        Query remicao(estacao,
                      QStringLiteral("insert into tblProcessoVECAtestadoRemicao"
                                     " (intProcessoVECAtestadoId, intMunicipioComarcaId, intDia)"
                                     " values (:id, 2101, 10)"));
        remicao.ParamByName("id") = id;
        remicao.ExecSQL();
        return id;
    };
    // Counts what is left as certificate, imprisonments and remissions: 1|1|1 is untouched, 0|0|0
    // is wholly gone.
    const auto restam = [&](int id) {
        return Ler(QStringLiteral(
                       "select concat_ws('|', (select count(*) from tblProcessoVECAtestado where"
                       " intProcessoVECAtestadoId = %1 and intMunicipioComarcaId = 2101),"
                       " (select count(*) from tblProcessoVECAtestadoPrisao where"
                       " intProcessoVECAtestadoId = %1 and intMunicipioComarcaId = 2101),"
                       " (select count(*) from tblProcessoVECAtestadoRemicao where"
                       " intProcessoVECAtestadoId = %1 and intMunicipioComarcaId = 2101))")
                       .arg(id));
    };
    const int apagado = atestar();
    const int preso = atestar();
    atestado_vec::ExcluirAtestado(estacao, apagado, 2101);
    EXPECT_EQ(restam(apagado), QStringLiteral("0|0|0"));
    // The second certificate is of the same convict and district, so this shows that the details
    // are deleted by certificate key and not more widely.
    EXPECT_EQ(restam(preso), QStringLiteral("1|1|1"));

    // A row elsewhere that still refers to the certificate: its own deletion,
    // the last one, fails, and the imprisonments and remissions stay.
    ExecutarAdmin(QStringLiteral("create table tmpReferenciaAtestado (id integer, comarca integer,"
                                 " foreign key (id, comarca) references tblProcessoVECAtestado);"
                                 " insert into tmpReferenciaAtestado values (%1, 2101)")
                      .arg(preso));
    EXPECT_THROW(atestado_vec::ExcluirAtestado(estacao, preso, 2101), ErroBanco);
    // The details were deleted before the failing statement, so finding them again proves that the
    // three deletions share one transaction.
    EXPECT_EQ(restam(preso), QStringLiteral("1|1|1"));
}

TEST_F(InstauracaoProcessoVECBanco, AtestadoNovoEEditado) {
    const int processo = InstaurarProcessoVEC(estacao, Dados()).ProcessoVECId;
    atestado_vec::DadosAtestado d;
    d.ComarcaId = 2101;
    d.ApenadoId = 9700;
    d.ProcessoVECId = processo;
    // Texts and dates are maps keyed by column name. A key left out is stored as null, as strVulgo
    // and dtaNascimento show below.
    d.Textos[QStringLiteral("strAcusado")] = QStringLiteral("APENADO DE INSTAURAÇÃO");
    d.Textos[QStringLiteral("strPena")] = QStringLiteral("2 anos, 3 meses e 25 dias.");
    d.Datas[QStringLiteral("dtaInicioCumprimentoPena")] = QDate(2020, 1, 10);
    d.Datas[QStringLiteral("dtaLivramentoCondicional")] = QDate(2021, 3, 1);
    d.Sexo = QStringLiteral("M");
    d.Flagrante = true;
    const atestado_vec::AtestadoGravado primeiro = atestado_vec::SalvarAtestado(estacao, d);
    d.Flagrante = false;
    // From here on the request has no dates at all, so the second and third certificates are
    // stored with null ones.
    d.Datas.clear();
    const atestado_vec::AtestadoGravado segundo = atestado_vec::SalvarAtestado(estacao, d);
    const atestado_vec::AtestadoGravado terceiro = atestado_vec::SalvarAtestado(estacao, d);
    EXPECT_EQ((std::vector{primeiro.Sequencial, segundo.Sequencial, terceiro.Sequencial}),
              (std::vector{1, 2, 3}));
    // The coalesce calls write NULL in full, because concat_ws would drop an empty date and shift
    // the rest. The last value tells whether the certificate points to the case opened above.
    const auto linha = [&](int id) {
        return Ler(QStringLiteral("select concat_ws('|', intSequencialId, bolFlagrante,"
                                  " coalesce(dtaInicioCumprimentoPena::date::text, 'NULL'),"
                                  " coalesce(dtaLivramentoCondicional::date::text, 'NULL'),"
                                  " coalesce(dtaNascimento::text, 'NULL'), strPena, bolSexo,"
                                  " coalesce(strVulgo, 'NULL'), intProcessoVECId = %2)"
                                  " from tblProcessoVECAtestado where intProcessoVECAtestadoId = %1"
                                  " and intMunicipioComarcaId = 2101")
                       .arg(id)
                       .arg(processo));
    };
    EXPECT_EQ(linha(primeiro.Id),
              QStringLiteral("1|S|2020-01-10|2021-03-01|NULL|2 anos, 3 meses e 25 dias.|M|NULL|t"));
    EXPECT_EQ(linha(segundo.Id),
              QStringLiteral("2|N|NULL|NULL|NULL|2 anos, 3 meses e 25 dias.|M|NULL|t"));

    // Editing the first keeps its id, number and parole date.
    d.Textos[QStringLiteral("strPena")] = QStringLiteral("2 anos.");
    // Just the parole date is put back. The start of the sentence stays out of the map after the
    // clear above, and the edit must turn the stored 2020-01-10 into null: saving replaces the
    // dates, it does not merge them.
    d.Datas[QStringLiteral("dtaLivramentoCondicional")] = QDate(2021, 3, 1);
    d.Flagrante = true;
    // The third argument, the key of an existing certificate, makes this an edit; without it the
    // same call inserts a new one with the next sequence.
    const atestado_vec::AtestadoGravado editado =
        atestado_vec::SalvarAtestado(estacao, d, primeiro.Id);
    EXPECT_EQ(editado.Id, primeiro.Id);
    EXPECT_EQ(editado.Sequencial, 1);
    EXPECT_EQ(linha(primeiro.Id), QStringLiteral("1|S|NULL|2021-03-01|NULL|2 anos.|M|NULL|t"));
    // A certificate of another convict is not edited through this one.
    atestado_vec::DadosAtestado outro = d;
    outro.ApenadoId = 9701;
    // The key exists but belongs to convict 9700. The convict in the request has to match the
    // stored one, and a mismatch raises an error instead of passing silently with no row changed.
    EXPECT_THROW(atestado_vec::SalvarAtestado(estacao, outro, primeiro.Id), ErroBanco);
    EXPECT_EQ(linha(primeiro.Id), QStringLiteral("1|S|NULL|2021-03-01|NULL|2 anos.|M|NULL|t"));
}

TEST_F(InstauracaoProcessoVECBanco, AtestadoImpressoPorGrupos) {
    atestado_vec::DadosAtestado d;
    d.ComarcaId = 2101;
    d.ApenadoId = 9700;
    // Stored as codes and printed as words: F, S and EM come out below as Feminino, Solteiro and
    // Ensino Médio.
    d.Sexo = QStringLiteral("F");
    d.EstadoCivil = QStringLiteral("S");
    d.Escolaridade = QStringLiteral("EM");
    const int id = atestado_vec::SalvarAtestado(estacao, d).Id;
    // Runs the print query and flattens each row. c1 is the group, P for imprisonments and R for
    // remissions; c2 and c3 are the type and date of an imprisonment, c6 and c8 the years and days
    // of a remission. A null date becomes an empty text, so the bars keep their places.
    const auto imprimir = [&] {
        Query q(estacao, atestado_vec::kSqlAtestadoImpressao);
        q.ParamByName("intProcessoVECAtestadoId") = id;
        q.ParamByName("intMunicipioComarcaId") = 2101;
        q.Open();
        QStringList linhas;
        for (; !q.Eof(); q.Next())
            linhas << QStringList{q.FieldByName("c1").AsString(),
                                  q.FieldByName("c2").AsString(),
                                  q.FieldByName("c3").AsDate().toString(Qt::ISODate),
                                  q.FieldByName("c6").AsString(),
                                  q.FieldByName("c8").AsString(),
                                  q.FieldByName("sexo").AsString(),
                                  q.FieldByName("estadocivil").AsString(),
                                  q.FieldByName("escolaridade").AsString()}
                          .join(u'|');
        return linhas;
    };
    // No imprisonment nor remission: one empty row of each group.
    EXPECT_EQ(imprimir(), (QStringList{QStringLiteral("P|||||Feminino|Solteiro|Ensino Médio"),
                                       QStringLiteral("R|||||Feminino|Solteiro|Ensino Médio")}));
    ExecutarAdmin(
        QStringLiteral(
            "insert into tblProcessoVECAtestadoRemicao ("
            " intProcessoVECAtestadoId, intMunicipioComarcaId, dtaInicial, intAno, intDia)"
            " values (%1, 2101, '2021-01-01', 0, 12), (%1, 2101, '2020-01-01', 1, 3);"
            " insert into tblProcessoVECAtestadoPrisao ("
            " intProcessoVECAtestadoId, intMunicipioComarcaId, strTipoPrisao, dtaPrisao)"
            " values (%1, 2101, 'FLAGRANTE', '2019-05-04')")
            .arg(id));
    // Real rows take the place of the empty one in each group. The remissions were inserted with
    // 2021 first but print by initial date, so the one of 2020, 1 year and 3 days, comes before
    // the 12 days of 2021.
    EXPECT_EQ(
        imprimir(),
        (QStringList{QStringLiteral("P|FLAGRANTE|2019-05-04|||Feminino|Solteiro|Ensino Médio"),
                     QStringLiteral("R|||1|3|Feminino|Solteiro|Ensino Médio"),
                     QStringLiteral("R|||0|12|Feminino|Solteiro|Ensino Médio")}));
}

TEST_F(InstauracaoProcessoVECBanco, CapaMaisAntigaImprimeSeusDadosComACaixaMaisNova) {
    DadosProcessoVEC d = Dados();
    // Gives the case a location row at its opening. The one added below is dated a day ahead, so
    // it is the newer of the two without doubt.
    d.Caixa = QStringLiteral("CX ANTIGA");
    const int processo = InstaurarProcessoVEC(estacao, d).ProcessoVECId;
    ExecutarAdmin(
        QStringLiteral(
            "insert into tblProcessoVECLocalizacao (intProcessoVECId, intMunicipioComarcaId, strCaixa,"
            " dtaProcessoVECLocalizacao) values (%1, 2101, 'CX NOVA', now() + interval '1 day');"
            " insert into tblProcessoVECCapa (intMunicipioComarcaId, intApenadoId, strAcusado,"
            " intProcessoVECId) values (2101, 9700, 'PRIMEIRA', %1), (2101, 9700, 'SEGUNDA', %1)")
            .arg(processo));
    // Finds the cover's key by the name of the accused, unique in this test, then prints it for
    // the given district. The district is a parameter so that the same cover can be asked for from
    // another one.
    const auto imprimir = [&](const char* acusado, int comarca) {
        const QString capa =
            Ler(QStringLiteral(
                    "select intProcessoVECCapaId from tblProcessoVECCapa where strAcusado = '%1'")
                    .arg(QLatin1String(acusado)));
        Query q(estacao, capa_vec::kSqlCapaGuia);
        q.ParamByName("intProcessoVECCapaId") = capa.toInt();
        q.ParamByName("intMunicipioComarcaId") = comarca;
        q.Open();
        QStringList linhas;
        for (; !q.Eof(); q.Next())
            linhas << QStringList{q.FieldByName("strAcusado").AsString(),
                                  q.FieldByName("intSequencialId").AsString(),
                                  q.FieldByName("ano").AsString(),
                                  q.FieldByName("strCaixa").AsString()}
                          .join(u'|');
        return linhas;
    };
    // The covers were inserted without a year or a sequence, so the year printed is expected to be
    // the current one.
    const QString ano = QString::number(QDate::currentDate().year());
    EXPECT_EQ(imprimir("PRIMEIRA", 2101),
              QStringList{QStringLiteral("PRIMEIRA|1|%1|CX NOVA").arg(ano)});
    // Same convict, so the second cover has sequence 2. Each cover prints its own name and number,
    // while the box comes from the case's latest location and is the same on both.
    EXPECT_EQ(imprimir("SEGUNDA", 2101),
              QStringList{QStringLiteral("SEGUNDA|2|%1|CX NOVA").arg(ano)});
    // Only a cover of the session's district.
    EXPECT_TRUE(imprimir("PRIMEIRA", 2102).isEmpty());
}

}  // namespace
