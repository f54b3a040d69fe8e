// What a convict's movement does to the convict row, judged and applied by
// the database under the convict row's lock: the refusals of the movement
// form said again by the server, each kind's effect on the status and the
// sums of days, two workstations recording one escape, the benefit dates of
// viewCalculoApenado worked by hand, the numbering of movements and covers,
// and the consultation profile that may read the dates but move no one.

#include <gtest/gtest.h>

#include <QDate>
#include <optional>

#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "support/ConexaoPerfil.h"
#include "support/DuasEstacoes.h"

namespace {

// Convict 96290 of the demonstration district: sentence from 10/01/2020 to
// 05/05/2022 (846 days), in prison, nothing remitted.
const char* const kSqlApenado = R"sql(
insert into tblApenado (intApenadoId, intMunicipioComarcaId, strApenado, intApenadoStatusId, intRegimePenaId,
                        dtaInicioPena, dtaTerminoPena)
    values (96290, 2101, 'APENADO DE TESTE', 1, 1, '2020-01-10', '2022-05-05');
)sql";

// The insert names no id: the database assigns it, and "returning" hands it back as a row, which
// is why the statement is opened like a select. District, movement time and the two work flags are
// fixed, as no test here varies them.
const QString kSqlMovimentar = QStringLiteral(
    "insert into tblMovimentacaoVEC (intMunicipioComarcaId, intApenadoId, intTipoMovimentacaoVECId,"
    " dtaMovimentacaoVEC, dtaInicio, dtaTermino, intDiasRemidos, intRegimePenaId,"
    " intLocalCumprimentoPenaId, dtaSoltura, bolTrabalhoInterno, bolTrabalhoExterno)"
    " values (2101, :intApenadoId, :intTipo, now(), :dtaInicio, :dtaTermino, :intDiasRemidos,"
    " :intRegimePenaId, :intLocalCumprimentoPenaId, :dtaSoltura, 'S', 'N')"
    " returning intMovimentacaoVECId");

// The tests fill this by position, so the order of the members matters. Days, regime and place
// have the same type, and swapping them would still compile while sending values to the wrong
// columns. Members left out reach the database as null.
struct Movimento {
    int tipo = 0;
    const char* inicio = nullptr;
    const char* termino = nullptr;
    std::optional<int> dias;
    std::optional<int> regime;
    std::optional<int> local;
    const char* soltura = nullptr;
};

// A null pointer becomes a null value, so "no date" reaches the database as null and not as an
// invalid date.
QVariant Data(const char* texto) {
    return texto ? QVariant(
                       QDate::fromString(QString::fromLatin1(texto), QStringLiteral("dd/MM/yyyy"))
                           .startOfDay())
                 : QVariant();
}

// An empty optional becomes null, which keeps "not given" apart from a given 0.
QVariant Opcional(const std::optional<int>& valor) {
    return valor ? QVariant(*valor) : QVariant();
}

// The movement as a workstation records it: its new id, or the server's refusal.
struct Resultado {
    int id = 0;
    QString recusa;
};

// Runs one movement on the given connection, so that the same call serves either workstation. A
// refusal is returned as text for the caller to compare, which means a caller expecting success
// must check that recusa is empty.
Resultado Movimentar(Conexao& conexao, const Movimento& m, int apenado = 96290) {
    Query q(conexao, kSqlMovimentar);
    q.ParamByName("intApenadoId") = apenado;
    q.ParamByName("intTipo") = m.tipo;
    q.ParamByName("dtaInicio") = Data(m.inicio);
    q.ParamByName("dtaTermino") = Data(m.termino);
    q.ParamByName("intDiasRemidos") = Opcional(m.dias);
    q.ParamByName("intRegimePenaId") = Opcional(m.regime);
    q.ParamByName("intLocalCumprimentoPenaId") = Opcional(m.local);
    q.ParamByName("dtaSoltura") = Data(m.soltura);
    try {
        // Opening the query performs the insert, so the database's checks raise their error here.
        q.Open();
        return {q.Fields(0).AsInteger(), {}};
    } catch (const ErroBanco& erro) {
        return {0, erro.mensagem()};
    }
}

// Movements go through the station's connection, with the clerk's rights. Preparing rows and
// reading results go through the administrator's, so what a test reads back was committed and
// doesn't depend on what the clerk may see.
class CentralApenadosBanco : public BancoTestePerfil {
  protected:
    // Puts the convict in before the station connects, so the tests begin with 96290 in prison,
    // with no movement of his own.
    void SetUp() override {
        BancoTestePerfil::SetUp();
        ExecutarAdmin(QString::fromUtf8(kSqlApenado));
        Conectar(estacao, kExecucao);
    }

    // Gives the first column of the first row as text, so numbers are compared with strings such
    // as "846".
    QString Ler(const QString& sql) {
        Query q(Admin(), sql);
        q.Open();
        return q.Fields(0).AsString();
    }

    // The column name is pasted into the statement because a name can't be a bound parameter. It
    // must be a literal of the test.
    QString Apenado(const char* coluna) {
        return Ler(QStringLiteral("select %1 from tblApenado where intApenadoId = 96290")
                       .arg(QLatin1String(coluna)));
    }

    Conexao estacao;
};

TEST_F(CentralApenadosBanco, DatasDeBeneficioFeitasAMao) {
    // The insert gives no total, so this one is worked out by the database: 731 days to 10/01/2022
    // and 115 more to 05/05/2022, with the first day not counted.
    EXPECT_EQ(Apenado("intPenaEmDias"), QStringLiteral("846"));
    // Escape on 20/02/2020, capture on 01/03/2020 (a leap February: 10 days),
    // 30 days remitted.
    for (const Movimento& m :
         {Movimento{2, "20/02/2020"}, Movimento{3, "01/03/2020", nullptr, {}, {}, 1},
          Movimento{1, nullptr, nullptr, 30}}) {
        // The order counts: the capture is accepted because the escape before it made the convict
        // a fugitive.
        const Resultado r = Movimentar(estacao, m);
        ASSERT_TRUE(r.recusa.isEmpty()) << m.tipo << ": " << r.recusa.toStdString();
    }
    EXPECT_EQ(Apenado("intDiasForagido"), QStringLiteral("10"));
    // The capture has put the status back from fugitive to in prison.
    EXPECT_EQ(Apenado("intApenadoStatusId"), QStringLiteral("1"));

    // The count starts 10 days late for the time at large: 20/01/2020. The end moves by + 10 - 30,
    // from 05/05 to 15/04/2022. A sixth of 846 is 141, less 30 remitted is 111 days, so
    // 10/05/2020. The second sixth comes 117 days later, a sixth of the 705 left, cut to whole
    // days. A third is 282 - 30 = 252 days from the start, and two thirds are 564 - 30 = 534.
    const struct {
        const char* coluna;
        const char* data;
    } datas[] = {
        {"dtaParaCalculo", "20/01/2020"},
        {"dtaTerminoPenaRecalculado", "15/04/2022"},
        {"dtaUmSexto", "10/05/2020"},
        {"dtaUmSexto2", "04/09/2020"},
        {"dtaUmTerco", "28/09/2020"},
        {"dtaDoisTercos", "07/07/2021"},
        // 1/2: 20/01/2020 + 423 - 30; 3/5: + 3 x 169 - 30.
        {"dtaUmMeio", "16/02/2021"},
        {"dtaTresQuintos", "11/05/2021"},
    };
    // The profile's own read of the view, as the central makes it.
    for (const auto& d : datas) {
        SCOPED_TRACE(d.coluna);
        // The date is turned to text by the server, so no conversion on the client's side can
        // shift the day.
        Query q(estacao, QStringLiteral("select to_char(%1, 'DD/MM/YYYY') from viewCalculoApenado"
                                        " where intApenadoId = 96290")
                             .arg(QLatin1String(d.coluna)));
        q.Open();
        EXPECT_EQ(q.Fields(0).AsString(), QString::fromLatin1(d.data));
    }
    // Past dates count no days left.
    EXPECT_EQ(Ler(QStringLiteral(
                  "select intDiasUmSexto from viewCalculoApenado where intApenadoId = 96290")),
              QStringLiteral("0"));

    // Losing 40 of the 30 remitted leaves none, not a debt.
    ASSERT_TRUE(Movimentar(estacao, {5, nullptr, nullptr, 40}).recusa.isEmpty());
    // The loss was accepted because some remitted days were on record. With none, the same kind is
    // refused, as the next test shows.
    EXPECT_EQ(Apenado("intDiasRemidos"), QStringLiteral("0"));

    // Started 100 days ago, nothing at large, 30 remitted: 130 served, 716 to serve.
    ExecutarAdmin(QStringLiteral(
        "update tblApenado set dtaInicioPena = current_date - 100, dtaTerminoPena = current_date + 746,"
        " intDiasForagido = 0, intDiasRemidos = 30 where intApenadoId = 96290"));
    // The dates were set relative to today, so these figures hold on whatever day the test runs.
    // The two ends lie 100 + 746 = 846 days apart, the same sentence length as before.
    EXPECT_EQ(Ler(QStringLiteral(
                  "select intDiasCumpridos || '/' || intDiasQueFaltam || '/' || intPenaEmDias"
                  " from viewCalculoApenado where intApenadoId = 96290")),
              QStringLiteral("130/716/846"));
    // The 1/6 lies 141 - 30 - 100 = 11 days ahead.
    EXPECT_EQ(Ler(QStringLiteral(
                  "select intDiasUmSexto from viewCalculoApenado where intApenadoId = 96290")),
              QStringLiteral("11"));
}

// Each case puts the convict row in a known state, records one movement, and checks the refusal's
// whole text, the number of movement rows and, when accepted, the row afterwards. The messages are
// part of what is tested, so a change of wording in the database must be made here too.
TEST_F(CentralApenadosBanco, RecusasEEfeitosPorTipo) {
    const QString emLiberdade =
        QStringLiteral("Impossível movimentar: o apenado está em liberdade.");
    const QString foragido = QStringLiteral("Impossível movimentar: o apenado já está foragido.");
    const QString naoForagido =
        QStringLiteral("Impossível movimentar: o apenado não está foragido.");
    const QString semRemidos = QStringLiteral(
        "Impossível movimentar: não foram cadastrados dias remidos para este apenado.");
    // The check goes by the convict's sum of suspension days, not by a recorded movement: the
    // accepted revocation below runs with 5 days on the row and before any suspension movement of
    // this convict.
    const QString semSursis = QStringLiteral(
        "Impossível movimentar: não existe movimentação de \"Sursis da Pena\" para este apenado.");
    const QString semLivramento =
        QStringLiteral("Impossível movimentar: este apenado não está em livramento condicional.");
    const struct {
        const char* caso;
        // The status before the movement: 1 in prison, 2 fugitive, 4 at liberty, 6 on conditional
        // release. The same codes open the text of the state expected afterwards.
        int status;
        int remidos;
        int sursis;
        Movimento movimento;
        // Empty means the movement must be accepted.
        QString recusa;
        // status|remitted|suspension|regime|place|release after the movement
        const char* depois;
    } casos[] = {
        {"fuga em liberdade", 4, 0, 0, {2, "01/02/2024"}, emLiberdade, nullptr},
        {"fuga de foragido", 2, 0, 0, {2, "01/02/2024"}, foragido, nullptr},
        {"fuga", 1, 0, 0, {2, "01/02/2024"}, {}, "2|0|0|1||"},
        {"captura sem fuga", 1, 0, 0, {3, "01/02/2024"}, naoForagido, nullptr},
        {"captura", 2, 0, 0, {3, "01/02/2024", nullptr, {}, {}, 2}, {}, "1|0|0|1|2|"},
        {"perda sem remidos", 1, 0, 0, {5, nullptr, nullptr, 10}, semRemidos, nullptr},
        {"perda", 1, 10, 0, {5, nullptr, nullptr, 4}, {}, "1|6|0|1||"},
        {"remição", 1, 10, 0, {1, nullptr, nullptr, 5}, {}, "1|15|0|1||"},
        {"revogação sem sursis", 1, 0, 0, {16, "01/02/2024", "10/02/2024"}, semSursis, nullptr},
        {"revogação do sursis", 1, 0, 5, {16, "01/02/2024", "10/02/2024"}, {}, "1|0|5|1||"},
        // 01/01/2024 to 01/03/2024: 31 + 29 days.
        {"sursis", 1, 0, 5, {7, "01/01/2024", "01/03/2024"}, {}, "1|0|65|1||"},
        {"livramento", 1, 0, 0, {9, "01/02/2024"}, {}, "6|0|0|1||"},
        {"revogação sem livramento", 1, 0, 0, {23, "01/02/2024"}, semLivramento, nullptr},
        {"fim sem livramento", 2, 0, 0, {30}, semLivramento, nullptr},
        {"revogação do livramento", 6, 0, 0, {23, "01/02/2024"}, {}, "1|0|0|1||"},
        {"soltura",
         1,
         0,
         0,
         {29, nullptr, nullptr, {}, {}, {}, "15/03/2024"},
         {},
         "4|0|0|1||15/03/2024"},
        {"progressão", 1, 0, 0, {4, nullptr, nullptr, {}, 3}, {}, "1|0|0|3||"},
        {"transferência", 1, 0, 0, {8, nullptr, nullptr, {}, {}, 2}, {}, "1|0|0|1|2|"},
        // A kind that changes no regime leaves it, whatever the row carries.
        {"juntada com regime", 1, 0, 0, {41, nullptr, nullptr, {}, 3}, {}, "1|0|0|1||"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The cases share one convict, so everything an earlier movement may have changed is set
        // back, place and release date included. Otherwise the place left by "captura" would show
        // up in the cases after it.
        ExecutarAdmin(
            QStringLiteral("update tblApenado set intApenadoStatusId = %1, intDiasRemidos = %2,"
                           " intDiasSursis = %3, intRegimePenaId = 1,"
                           " intLocalCumprimentoPenaId = null, dtaSoltura = null"
                           " where intApenadoId = 96290")
                .arg(c.status)
                .arg(c.remidos)
                .arg(c.sursis));
        // Movement rows pile up from case to case, so the count is compared with the one just
        // before: one more if accepted, the same if refused.
        const int antes = Ler(QStringLiteral("select count(*) from tblMovimentacaoVEC")).toInt();
        const Resultado r = Movimentar(estacao, c.movimento);
        EXPECT_EQ(r.recusa, c.recusa);
        const int depois = Ler(QStringLiteral("select count(*) from tblMovimentacaoVEC")).toInt();
        EXPECT_EQ(depois, antes + (c.recusa.isEmpty() ? 1 : 0));
        if (c.depois) {
            // concat_ws leaves out null arguments together with their separator, so the two
            // columns that may be null are turned into empty text. Without that, "1|0|0|1||" would
            // come out as "1|0|0|1".
            EXPECT_EQ(Ler(QStringLiteral(
                          "select concat_ws('|', intApenadoStatusId, intDiasRemidos, intDiasSursis,"
                          " intRegimePenaId, coalesce(intLocalCumprimentoPenaId::text, ''),"
                          " coalesce(to_char(dtaSoltura, 'DD/MM/YYYY'), ''))"
                          " from tblApenado where intApenadoId = 96290")),
                      QString::fromUtf8(c.depois));
        }
    }

    // A case of the convict pending activation stops every movement.
    ExecutarAdmin(QStringLiteral(
        "insert into tblProcessoVEC (intProcessoVECId, intMunicipioComarcaId, strNumeroProcessoVEC,"
        " intApenadoId, intProcessoVECStatusId) values (96290, 2101, '96290.1', 96290, 4)"));
    // A progression is used because the table above shows it accepted for a convict in prison, so
    // the refusal can come from the pending case alone.
    EXPECT_EQ(
        Movimentar(estacao, {4, nullptr, nullptr, {}, 2}).recusa,
        QStringLiteral("Existem processos pendentes de ativação. Ative-os ou cancele-os e, em "
                       "seguida, execute esta movimentação."));
}

// Both stations record the escape while the status still reads "in prison" to anyone outside the
// first transaction. The second must wait for the first to commit and then judge by the new
// status. Without the wait it would go by the old one and record the escape twice.
TEST_F(CentralApenadosBanco, DuasEstacoesRegistramAMesmaFuga) {
    auto segunda = Estacao(Banco(), kExecucao);
    Resultado daPrimeira, daSegunda;
    {
        // The transaction keeps the first escape uncommitted while the second station tries. Its
        // commit is handed over as a callback, so that it happens once the second attempt is under
        // way.
        auto transacao = std::make_unique<Transacao>(estacao);
        daPrimeira = Movimentar(estacao, {2, "01/02/2024"});
        ASSERT_TRUE(daPrimeira.recusa.isEmpty()) << daPrimeira.recusa.toStdString();
        const bool esperou = SegundaEsperaAPrimeira(
            ParametrosAdmin(), PidDoServidor(*segunda), [&] { transacao->Confirmar(); },
            [&] {
                // The result is kept in a variable outside, to be checked after the block, when
                // both attempts are over.
                daSegunda = Movimentar(*segunda, {2, "01/02/2024"});
            });
        EXPECT_TRUE(esperou);
    }
    EXPECT_EQ(daSegunda.recusa,
              QStringLiteral("Impossível movimentar: o apenado já está foragido."));
    // One row, as the refused movement leaves none behind.
    EXPECT_EQ(
        Ler(QStringLiteral("select count(*) from tblMovimentacaoVEC where intApenadoId = 96290")),
        QStringLiteral("1"));
    EXPECT_EQ(Apenado("intApenadoStatusId"), QStringLiteral("2"));
}

// Neither insert passes a number, so both sequences come from the database. Movements count within
// the district, covers within the convict. The district's movements are deleted first because rows
// already there would move the starting number.
TEST_F(CentralApenadosBanco, NumeracaoDeMovimentosECapas) {
    // The first movement of a district is 1, the next 2.
    ExecutarAdmin(
        QStringLiteral("delete from tblMovimentacaoVEC where intMunicipioComarcaId = 2101"));
    EXPECT_EQ(Movimentar(estacao, {1, nullptr, nullptr, 3}).id, 1);
    EXPECT_EQ(Movimentar(estacao, {1, nullptr, nullptr, 3}).id, 2);

    // Covers: 1 and 2 for this convict, saved at once from two workstations,
    // then 1 again for another convict.
    const QString capa = QStringLiteral(
        "insert into tblProcessoVECCapa (intMunicipioComarcaId, intApenadoId, strAcusado)"
        " values (2101, :intApenadoId, 'X') returning intSequencialId");
    // Saves a cover and gives back the number it received. Errors aren't caught here, so a refused
    // insert fails the test.
    const auto numerar = [&](Conexao& conexao, int apenado) {
        Query q(conexao, capa);
        q.ParamByName("intApenadoId") = apenado;
        q.Open();
        return q.Fields(0).AsInteger();
    };
    auto segunda = Estacao(Banco(), kExecucao);
    int daPrimeira = 0, daSegunda = 0;
    {
        auto transacao = std::make_unique<Transacao>(estacao);
        daPrimeira = numerar(estacao, 96290);
        // The second cover's number depends on whether the first is committed, so it has to wait.
        // If both numbered at once, both could take 1.
        EXPECT_TRUE(SegundaEsperaAPrimeira(
            ParametrosAdmin(), PidDoServidor(*segunda), [&] { transacao->Confirmar(); },
            [&] { daSegunda = numerar(*segunda, 96290); }));
    }
    EXPECT_EQ(daPrimeira, 1);
    EXPECT_EQ(daSegunda, 2);
    // The count starts again for another convict, which relies on 96202 having no cover yet.
    EXPECT_EQ(numerar(estacao, 96202), 1);
}

// The role sees the convict's row in the view, yet its insert must fail for lack of permission and
// leave the status as it was.
TEST_F(CentralApenadosBanco, ConsultaLeDatasENaoMovimenta) {
    Conexao consulta;
    ConectarPapel(consulta, QStringLiteral("rolConsultaVEC"));
    Query datas(
        consulta,
        QStringLiteral("select count(*) from viewCalculoApenado where intApenadoId = 96290"));
    datas.Open();
    EXPECT_EQ(datas.Fields(0).AsInteger(), 1);
    try {
        // The statement is written out instead of calling Movimentar, which passes on the message
        // but not the SQLSTATE needed below.
        Query q(consulta, kSqlMovimentar);
        q.ParamByName("intApenadoId") = 96290;
        q.ParamByName("intTipo") = 2;
        for (const char* nome : {"dtaInicio", "dtaTermino", "intDiasRemidos", "intRegimePenaId",
                                 "intLocalCumprimentoPenaId", "dtaSoltura"})
            q.ParamByName(nome) = QVariant();
        q.Open();
        // Reached if the insert went through, which would otherwise end the test without a failure
        // being noted at this point.
        ADD_FAILURE() << "a consulta movimentou o apenado";
    } catch (const ErroBanco& erro) {
        // 42501 is PostgreSQL's code for insufficient privilege. Checking it, and not merely that
        // an error came, tells a missing right apart from the movement rules' own refusals.
        EXPECT_EQ(erro.sqlState(), QStringLiteral("42501"));
    }
    EXPECT_EQ(Apenado("intApenadoStatusId"), QStringLiteral("1"));
}

}  // namespace
