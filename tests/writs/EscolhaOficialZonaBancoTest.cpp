// The choice of a bailiff for a writ by its zone, in the database: the lift
// and the band of counters, who is left out (leaves, periods, the writ's own
// bailiffs), the read-only pre-check agreeing with the choice, the record that
// replays every choice and that nobody may change, the uniformity of the draw
// and two workstations choosing in one zone at once.
//
// The choice is internal (the issue procedures call it as its owner), so the
// tests call it on the administrator's connection; the pre-check is called by
// the registry office's clerk, whose menu issues writs.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QVariant>
#include <algorithm>
#include <optional>
#include <thread>
#include <vector>

#include "platform/db/ErroBanco.h"
#include "platform/db/Transacao.h"
#include "support/DuasEstacoes.h"
#include "writs/MandadoDeTeste.h"
#include "writs/SorteioOficiaisTeste.h"

namespace {

using Contador = std::optional<int>;  // empty: a counter the quarterly draw left empty

class EscolhaOficialZonaBanco : public AmbienteSorteioOficiais {
  protected:
    void SetUp() override {
        AmbienteSorteioOficiais::SetUp();
        if (HasFatalFailure()) return;
        // The pre-check is asked by the registry office issuing a writ.
        EntrarComo(kEscrivao);
        comarca = sessao->ComarcaId;
        ExecutarAdmin(QStringLiteral("delete from tblAfastamentoOficialJustica"));
        Oficiais(90001, 40);
    }

    // An assignment of the district from `inicio` to `fim` (days from today).
    void Alocar(int id, int oficial, int zona, Contador qtde, int inicio = -30, int fim = 60) {
        Query q(Admin(),
                QStringLiteral(
                    "insert into tblZonaGeograficaOficialJustica"
                    " (intZonaGeograficaOficialJusticaId, intZonaGeograficaId, intOficialJusticaId,"
                    " dtaInicio, dtaTermino, intMunicipioComarcaId, intQtde)"
                    " values (:id, :zona, :oficial, current_date + cast(:inicio as integer),"
                    " current_date + cast(:fim as integer) + interval '23:59:59', :comarca,"
                    " cast(:qtde as integer))"));
        q.ParamByName("id") = id;
        q.ParamByName("zona") = zona;
        q.ParamByName("oficial") = oficial;
        q.ParamByName("inicio") = inicio;
        q.ParamByName("fim") = fim;
        q.ParamByName("comarca") = comarca;
        q.ParamByName("qtde") = qtde ? QVariant(*qtde) : QVariant();
        q.ExecSQL();
    }

    // A leave from `inicio` to `fim` (days from today), recorded for a district.
    void Afastar(int oficial, int tipo, int inicio, int fim, int distrito) {
        Query q(Admin(),
                QStringLiteral(
                    "insert into tblAfastamentoOficialJustica (intAfastamentoOficialJusticaId,"
                    " intMunicipioComarcaId, intOficialJusticaId, intTipoAfastamentoId, dtaInicio,"
                    " dtaTermino) select coalesce(max(intAfastamentoOficialJusticaId), 0) + 1,"
                    " :distrito, :oficial, :tipo, current_date + cast(:inicio as integer),"
                    " current_date + cast(:fim as integer) from tblAfastamentoOficialJustica"));
        q.ParamByName("distrito") = distrito;
        q.ParamByName("oficial") = oficial;
        q.ParamByName("tipo") = tipo;
        q.ParamByName("inicio") = inicio;
        q.ParamByName("fim") = fim;
        q.ExecSQL();
    }

    struct Escolha {
        int alocacao = 0;  // 0: no candidate
        int oficial = 0;
    };
    Escolha Escolher(Conexao& conexao, int zona, int mandado = 0, bool soCandidatos = true,
                     bool geral = false) {
        Query q(conexao, QStringLiteral("select * from fnEscolherOficialZona(:zona, :comarca,"
                                        " cast(:mandado as integer), :so, :geral, :usuario)"));
        q.ParamByName("zona") = zona;
        q.ParamByName("comarca") = comarca;
        q.ParamByName("mandado") = mandado ? QVariant(mandado) : QVariant();
        q.ParamByName("so") = soCandidatos;
        q.ParamByName("geral") = geral;
        q.ParamByName("usuario") = sessao->UsuarioId;
        q.Open();
        if (!q.RecordCount()) return {};
        return {q.FieldByName("intZonaGeograficaOficialJusticaId").AsInteger(),
                q.FieldByName("intOficialJusticaId").AsInteger()};
    }
    Escolha Escolher(int zona, int mandado = 0, bool soCandidatos = true, bool geral = false) {
        return Escolher(Admin(), zona, mandado, soCandidatos, geral);
    }

    bool Valida(int zona, int mandado = 0, bool soCandidatos = true, bool geral = false) {
        Query q(
            sessao->Conexao,
            QStringLiteral("select ValidaDistribuicao(:zona, :comarca, cast(:mandado as integer),"
                           " :so, :geral) as ok"));
        q.ParamByName("zona") = zona;
        q.ParamByName("comarca") = comarca;
        q.ParamByName("mandado") = mandado ? QVariant(mandado) : QVariant();
        q.ParamByName("so") = soCandidatos;
        q.ParamByName("geral") = geral;
        q.Open();
        return q.FieldByName("ok").AsBoolean();
    }

    Contador Qtde(int alocacao) {
        const QVariant v =
            Valor(QStringLiteral("select intQtde from tblZonaGeograficaOficialJustica"
                                 " where intZonaGeograficaOficialJusticaId = %1")
                      .arg(alocacao));
        return v.isNull() ? Contador() : Contador(v.toInt());
    }

    // The assignments of the latest record's candidates, in the order recorded.
    QList<int> CandidatosRegistrados() {
        const QJsonArray candidatos =
            QJsonDocument::fromJson(
                Valor(QStringLiteral("select jsnCandidatos::text from tblEscolhaOficialRegistro"
                                     " order by intEscolhaOficialRegistroId desc limit 1"))
                    .toString()
                    .toUtf8())
                .array();
        QList<int> ids;
        for (const QJsonValue& c : candidatos) ids << c.toObject().value("alocacao").toInt();
        return ids;
    }

    int Registros() {
        return Contar(QStringLiteral("select count(*) from tblEscolhaOficialRegistro"));
    }
};

// The band, with and without the lift. Each case is a zone of its own, its
// assignments numbered from the zone's id times ten: the counters before, as
// the choice's lift leaves them, and the candidates; the choice takes one of
// them and raises it by one, and the pre-check accepts the zone as the choice
// finds someone there.
TEST_F(EscolhaOficialZonaBanco, ElevacaoEFaixa) {
    struct Caso {
        const char* nome;
        std::vector<Contador> antes;
        std::vector<Contador> elevados;
        QSet<int> candidatos;  // positions in `antes`
    };
    const Caso casos[] = {
        {"0, 3, 5, 6, 12: os três de baixo sobem a 6, o de 12 fica fora",
         {0, 3, 5, 6, 12},
         {6, 6, 6, 6, 12},
         {0, 1, 2, 3}},
        {"todos vazios: -6, todos candidatos", {{}, {}, {}}, {-6, -6, -6}, {0, 1, 2}},
        {"um vazio ao lado de 10: sobe a 4, só ele na faixa", {10, {}}, {10, 4}, {1}},
        {"faixa de cinco acima do menor, inclusive", {7, 12, 13, 9}, {7, 12, 13, 9}, {0, 1, 3}},
        {"um só: sempre escolhido", {{}}, {-6}, {0}},
    };
    int zona = 901, oficial = 90001;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Zona(zona, QStringLiteral("ZONA %1").arg(zona), 0);
        const int primeira = zona * 10;
        for (size_t i = 0; i < c.antes.size(); ++i)
            Alocar(primeira + int(i), oficial++, zona, c.antes[i]);
        EXPECT_TRUE(Valida(zona));

        const Escolha e = Escolher(zona);
        ASSERT_NE(e.alocacao, 0);
        const int posicao = e.alocacao - primeira;
        EXPECT_TRUE(c.candidatos.contains(posicao)) << "escolhido " << posicao;
        QList<int> esperados;
        for (int p : c.candidatos) esperados << primeira + p;
        std::sort(esperados.begin(), esperados.end());
        EXPECT_EQ(CandidatosRegistrados(), esperados);
        for (size_t i = 0; i < c.antes.size(); ++i) {
            SCOPED_TRACE(i);
            const Contador esperado =
                int(i) == posicao ? Contador(*c.elevados[i] + 1) : c.elevados[i];
            EXPECT_EQ(Qtde(primeira + int(i)), esperado);
        }
        EXPECT_EQ(
            Valor(QStringLiteral("select intOficialJusticaId from tblZonaGeograficaOficialJustica"
                                 " where intZonaGeograficaOficialJusticaId = %1")
                      .arg(e.alocacao))
                .toInt(),
            e.oficial);
        ++zona;
    }
    EXPECT_EQ(Registros(), int(std::size(casos)));

    // A zone with no assignment, and a zone that does not exist: refused by
    // both, nothing written.
    Zona(950, QStringLiteral("VAZIA"), 0);
    EXPECT_FALSE(Valida(950));
    EXPECT_EQ(Escolher(950).alocacao, 0);
    EXPECT_FALSE(Valida(901 + 100));
    EXPECT_EQ(Registros(), int(std::size(casos)));
}

// Who is left out today: leaves of kind 1 and 2 ten days ahead, any leave
// while it lasts, periods ending today or not yet begun, leaves of other
// districts only where the member counts them. All counters are equal, so
// the candidates are exactly the eligible assignments.
TEST_F(EscolhaOficialZonaBanco, QuemFicaDeFora) {
    const int outra = comarca + 1000;
    struct Caso {
        const char* nome;
        int tipo;  // 0: no leave
        int inicio, fim;
        bool outraComarca;
        int alocInicio, alocFim;
        bool naComarca, emQualquer;  // eligible counting the district's leaves, any leave
    };
    const Caso casos[] = {
        {"férias daqui a dez dias", 1, 10, 20, false, -30, 60, false, false},
        {"férias daqui a onze dias", 1, 11, 20, false, -30, 60, true, true},
        {"licença médica daqui a dez dias", 2, 10, 12, false, -30, 60, false, false},
        {"outro tipo a partir de amanhã", 3, 1, 5, false, -30, 60, true, true},
        {"outro tipo hoje", 4, 0, 0, false, -30, 60, false, false},
        {"férias que acabaram ontem", 1, -10, -1, false, -30, 60, true, true},
        {"afastado hoje noutra comarca", 4, -1, 1, true, -30, 60, true, false},
        {"alocação que termina hoje", 0, 0, 0, false, -30, 0, true, true},
        {"alocação que terminou ontem", 0, 0, 0, false, -30, -1, false, false},
        {"alocação que começa amanhã", 0, 0, 0, false, 1, 60, false, false},
        {"alocação que começa hoje", 0, 0, 0, false, 0, 60, true, true},
    };
    Zona(901, QStringLiteral("CENTRO"), 0);
    QList<int> naComarca, emQualquer;
    int id = 9010;
    for (const Caso& c : casos) {
        const int oficial = 90001 + id - 9010;
        Alocar(id, oficial, 901, 0, c.alocInicio, c.alocFim);
        if (c.tipo) Afastar(oficial, c.tipo, c.inicio, c.fim, c.outraComarca ? outra : comarca);
        if (c.naComarca) naComarca << id;
        if (c.emQualquer) emQualquer << id;
        ++id;
    }
    for (const bool geral : {false, true}) {
        SCOPED_TRACE(geral ? "afastamentos de qualquer comarca" : "afastamentos da comarca");
        EXPECT_TRUE(Valida(901, 0, true, geral));
        const Escolha e = Escolher(901, 0, true, geral);
        const QList<int>& esperados = geral ? emQualquer : naComarca;
        EXPECT_TRUE(esperados.contains(e.alocacao));
        EXPECT_EQ(CandidatosRegistrados(), esperados);
        // Whoever is out under both rules was never lifted nor raised.
        for (int i = 0; i < int(std::size(casos)); ++i) {
            if (!naComarca.contains(9010 + i)) {
                EXPECT_EQ(Qtde(9010 + i), Contador(0)) << casos[i].nome << ": fora da escolha";
            }
        }
    }

    // The only bailiff on leave: the pre-check refuses, the choice finds no
    // one and writes nothing, not even the lift of an empty counter.
    Zona(902, QStringLiteral("NORTE"), 0);
    Alocar(9030, 90040, 902, {});
    Afastar(90040, 1, 3, 30, comarca);
    const int antes = Registros();
    EXPECT_FALSE(Valida(902));
    EXPECT_EQ(Escolher(902).alocacao, 0);
    EXPECT_EQ(Qtde(9030), Contador());
    EXPECT_EQ(Registros(), antes);
}

// The writ's own bailiffs (active or not). Moving a writ into the central
// leaves them out of the candidates only: they still count for the lift and
// the lowest counter, so a zone whose other bailiffs are above the band is
// refused by both the pre-check and the choice. Redistribution leaves them out
// of everything: the others form the band among themselves.
TEST_F(EscolhaOficialZonaBanco, OficiaisDoProprioMandado) {
    const int mandado = ExpedirMandadoDeTeste(sessao->Conexao, sessao->UsuarioId);
    ASSERT_GT(mandado, 0);
    Zona(901, QStringLiteral("CENTRO"), 0);
    Alocar(9010, 90001, 901, 0);  // had the writ, no longer active
    Alocar(9011, 90002, 901, 2);  // has it now
    Alocar(9012, 90003, 901, 9);
    Alocar(9013, 90004, 901, 11);
    ExecutarAdmin(QStringLiteral("insert into tblMandadoOficialJustica (intMandadoId,"
                                 " intMunicipioComarcaId, intOficialJusticaId, bolAtivo)"
                                 " values (%1, %2, 90001, 'N'), (%1, %2, 90002, 'S')")
                      .arg(mandado)
                      .arg(comarca));

    // Lift to 11 - 6 = 5: 0 and 2 become 5, the band is 5..10; only the
    // writ's own bailiffs and 9 lie in it, and 9 is the one candidate, twice.
    EXPECT_TRUE(Valida(901, mandado, true));
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        EXPECT_EQ(Escolher(901, mandado, true).alocacao, 9012);
    }
    EXPECT_EQ(Qtde(9010), Contador(5));
    EXPECT_EQ(Qtde(9011), Contador(5));
    EXPECT_EQ(Qtde(9012), Contador(11));
    // Now both 11s stand above the band 5..10: nobody but the writ's own.
    EXPECT_FALSE(Valida(901, mandado, true));
    const int antes = Registros();
    EXPECT_EQ(Escolher(901, mandado, true).alocacao, 0);
    EXPECT_EQ(Registros(), antes);

    // Redistribution: the others among themselves, both at 11, both in band;
    // the writ's own bailiffs neither lifted nor chosen.
    ExecutarAdmin(
        QStringLiteral("update tblZonaGeograficaOficialJustica set intQtde = 0"
                       " where intZonaGeograficaOficialJusticaId in (9010, 9011)"));
    EXPECT_TRUE(Valida(901, mandado, false, true));
    const Escolha e = Escolher(901, mandado, false, true);
    EXPECT_TRUE(e.alocacao == 9012 || e.alocacao == 9013);
    EXPECT_EQ(CandidatosRegistrados(), (QList<int>{9012, 9013}));
    EXPECT_EQ(Qtde(9010), Contador(0));
    EXPECT_EQ(Qtde(9011), Contador(0));
}

// Every record replays its choice from what it read: the lift's floor and
// the lifted counters from the eligible assignments, the band from the
// lowest, the candidates in id order, the one at the random value's position.
// Nobody, not even the owner, may change or remove a record.
TEST_F(EscolhaOficialZonaBanco, RegistroReproduzCadaEscolha) {
    Zona(901, QStringLiteral("CENTRO"), 0);
    const std::vector<Contador> contadores{0, 3, {}, 6, 12, 20, 1};
    for (size_t i = 0; i < contadores.size(); ++i)
        Alocar(9010 + int(i), 90001 + int(i), 901, contadores[i]);
    constexpr int kEscolhas = 40;
    QList<int> escolhidas;
    for (int vez = 0; vez < kEscolhas; ++vez) {
        // Halfway, one bailiff goes on leave and later counts behind.
        if (vez == kEscolhas / 2) Afastar(90006, 1, 2, 20, comarca);
        escolhidas << Escolher(901).alocacao;
    }

    Query r(Admin(),
            QStringLiteral("select jsnElegiveis::text as e, intPiso, jsnCandidatos::text as c,"
                           " intValor, intPosicao, intZonaGeograficaOficialJusticaId,"
                           " intOficialJusticaId, strUsuario, intUsuarioId,"
                           " dtaEscolha <= localtimestamp as hora"
                           " from tblEscolhaOficialRegistro order by intEscolhaOficialRegistroId"));
    r.Open();
    ASSERT_EQ(r.RecordCount(), kEscolhas);
    int vez = 0;
    for (; !r.Eof(); r.Next(), ++vez) {
        SCOPED_TRACE(vez);
        const QJsonArray elegiveis =
            QJsonDocument::fromJson(r.FieldByName("e").AsString().toUtf8()).array();
        ASSERT_FALSE(elegiveis.isEmpty());
        int maior = 0;
        for (const QJsonValue& e : elegiveis)
            maior = std::max(maior, e.toObject().value("qtde").toInt(0));
        const int piso = maior - 6;
        EXPECT_EQ(r.FieldByName("intPiso").AsInteger(), piso);
        QMap<int, int> elevados;  // assignment -> counter after the lift, in id order
        for (const QJsonValue& e : elegiveis) {
            const QJsonObject o = e.toObject();
            const int qtde =
                o.value("qtde").isNull() ? piso : std::max(o.value("qtde").toInt(), piso);
            elevados[o.value("alocacao").toInt()] = qtde;
        }
        const int menor = *std::min_element(elevados.begin(), elevados.end());
        QList<int> candidatos;
        for (auto it = elevados.begin(); it != elevados.end(); ++it)
            if (it.value() <= menor + 5) candidatos << it.key();
        QList<int> registrados;
        for (const QJsonValue& c :
             QJsonDocument::fromJson(r.FieldByName("c").AsString().toUtf8()).array())
            registrados << c.toObject().value("alocacao").toInt();
        EXPECT_EQ(registrados, candidatos);
        const qint64 valor = r.FieldByName("intValor").AsLargeInt();
        EXPECT_GE(valor, 0);
        const int posicao = int(valor % candidatos.size());
        EXPECT_EQ(r.FieldByName("intPosicao").AsInteger(), posicao);
        EXPECT_EQ(r.FieldByName("intZonaGeograficaOficialJusticaId").AsInteger(),
                  candidatos[posicao]);
        EXPECT_EQ(candidatos[posicao], escolhidas[vez]);
        EXPECT_EQ(r.FieldByName("intOficialJusticaId").AsInteger(),
                  90001 + candidatos[posicao] - 9010);
        EXPECT_EQ(r.FieldByName("intUsuarioId").AsInteger(), sessao->UsuarioId);
        EXPECT_FALSE(r.FieldByName("strUsuario").AsString().isEmpty());
        EXPECT_TRUE(r.FieldByName("hora").AsBoolean());
        // The bailiff on leave is out of the records after it.
        if (vez >= kEscolhas / 2) {
            EXPECT_FALSE(elevados.contains(9015));
        }
    }

    for (const char* sql :
         {"update tblEscolhaOficialRegistro set intPosicao = 0",
          "delete from tblEscolhaOficialRegistro", "truncate tblEscolhaOficialRegistro"}) {
        SCOPED_TRACE(sql);
        EXPECT_THROW(ExecutarAdmin(QString::fromUtf8(sql)), ErroBanco);
    }
    EXPECT_EQ(Registros(), kEscolhas);
}

// Six equal bailiffs, 600 choices in one statement: every counter stays
// within six of the lowest, they add up to the choices, and each bailiff is
// chosen about as often as another (chi-square, 5 degrees of freedom; 30 is
// passed by chance less than once in ten thousand runs).
TEST_F(EscolhaOficialZonaBanco, EscolhaUniformeEntreIguais) {
    Zona(901, QStringLiteral("CENTRO"), 0);
    for (int i = 0; i < 6; ++i) Alocar(9010 + i, 90001 + i, 901, {});
    constexpr int kEscolhas = 600;
    ExecutarAdmin(QStringLiteral("do $$ begin for i in 1..%1 loop"
                                 " perform fnEscolherOficialZona(901, %2, null, true, false, null);"
                                 " end loop; end $$")
                      .arg(kEscolhas)
                      .arg(comarca));
    EXPECT_EQ(Registros(), kEscolhas);
    // Every counter starts at -6 after the first lift.
    EXPECT_EQ(Contar(QStringLiteral("select sum(intQtde) from tblZonaGeograficaOficialJustica"
                                    " where intZonaGeograficaId = 901")),
              kEscolhas - 36);
    EXPECT_LE(Contar(QStringLiteral(
                  "select max(intQtde) - min(intQtde) from tblZonaGeograficaOficialJustica"
                  " where intZonaGeograficaId = 901")),
              6);
    // Never above the lowest + 6 at any step: the counters each choice read.
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblEscolhaOficialRegistro r where"
                              " (select max((e ->> 'qtde')::integer) - min((e ->> 'qtde')::integer)"
                              " from jsonb_array_elements(r.jsnElegiveis) e) > 6")),
        0);

    // Uniform among the candidates of each choice: the position drawn.
    Query q(Admin(),
            QStringLiteral("select count(*) as n from tblEscolhaOficialRegistro"
                           " where jsonb_array_length(jsnCandidatos) = 6 group by intPosicao"));
    q.Open();
    // With six equal bailiffs the band holds all six in about half of the
    // choices (the one just raised to the band's top drops out until the
    // others catch up); a quarter is plenty for the test below.
    const int completas =
        Contar(QStringLiteral("select count(*) from tblEscolhaOficialRegistro"
                              " where jsonb_array_length(jsnCandidatos) = 6"));
    ASSERT_GT(completas, kEscolhas / 4);
    double qui = 0;
    int posicoes = 0;
    for (; !q.Eof(); q.Next(), ++posicoes) {
        const double n = q.FieldByName("n").AsInteger(), esperado = completas / 6.0;
        qui += (n - esperado) * (n - esperado) / esperado;
    }
    EXPECT_EQ(posicoes, 6);
    EXPECT_LT(qui, 30.0);
    // And by bailiff over all choices.
    Query b(Admin(), QStringLiteral("select count(*) as n from tblEscolhaOficialRegistro"
                                    " group by intOficialJusticaId"));
    b.Open();
    double quiOficial = 0;
    for (; !b.Eof(); b.Next()) {
        const double n = b.FieldByName("n").AsInteger(), esperado = kEscolhas / 6.0;
        quiOficial += (n - esperado) * (n - esperado) / esperado;
    }
    EXPECT_EQ(b.RecordCount(), 6);
    EXPECT_LT(quiOficial, 30.0);
}

// Two workstations choosing in one zone at once: the second waits for the
// first's transaction, then reads its raise; both raises stay, the band is
// kept.
TEST_F(EscolhaOficialZonaBanco, DuasEstacoesNaMesmaZona) {
    Zona(901, QStringLiteral("CENTRO"), 0);
    for (int i = 0; i < 3; ++i) Alocar(9010 + i, 90001 + i, 901, 4);
    // An equal counter in another zone is not locked by this one's choice.
    Zona(902, QStringLiteral("NORTE"), 0);
    Alocar(9020, 90010, 902, 4);
    Conexao primeira, segunda;
    primeira.Open(ParametrosAdmin());
    segunda.Open(ParametrosAdmin());

    Escolha daPrimeira, daSegunda, outraZona;
    {
        auto transacao = std::make_unique<Transacao>(primeira);
        daPrimeira = Escolher(primeira, 901);
        ASSERT_NE(daPrimeira.alocacao, 0);
        outraZona = Escolher(segunda, 902);
        const bool esperou = SegundaEsperaAPrimeira(
            ParametrosAdmin(), PidDoServidor(segunda), [&] { transacao->Confirmar(); },
            [&] { daSegunda = Escolher(segunda, 901); });
        EXPECT_TRUE(esperou);
    }
    EXPECT_EQ(outraZona.alocacao, 9020);
    ASSERT_NE(daSegunda.alocacao, 0);
    EXPECT_EQ(Contar(QStringLiteral("select sum(intQtde) from tblZonaGeograficaOficialJustica"
                                    " where intZonaGeograficaId = 901")),
              3 * 4 + 2);
    // The second read the first's raise.
    EXPECT_EQ(Contar(QStringLiteral(
                         "select (e ->> 'qtde')::integer from tblEscolhaOficialRegistro r,"
                         " jsonb_array_elements(r.jsnElegiveis) e where r.intZonaGeograficaId = 901"
                         " and (e ->> 'alocacao')::integer = %1"
                         " order by r.intEscolhaOficialRegistroId desc limit 1")
                         .arg(daPrimeira.alocacao)),
              5);
    EXPECT_EQ(Registros(), 3);

    // Both choosing until each did twenty, on two threads.
    std::thread outra([&] {
        for (int i = 0; i < 20; ++i) Escolher(primeira, 901);
    });
    for (int i = 0; i < 20; ++i) Escolher(segunda, 901);
    outra.join();
    EXPECT_EQ(Contar(QStringLiteral("select sum(intQtde) from tblZonaGeograficaOficialJustica"
                                    " where intZonaGeograficaId = 901")),
              3 * 4 + 42);
    EXPECT_LE(Contar(QStringLiteral(
                  "select max(intQtde) - min(intQtde) from tblZonaGeograficaOficialJustica"
                  " where intZonaGeograficaId = 901")),
              6);
}

}  // namespace
