// The draw of bailiffs to zones in the database: opening a period (its
// refusals, one draw per period, resumed), one placement per call (the zone
// rule, a bailiff's last zone, the bailiffs who already hold one), the
// record that replays every placement and that nobody may change, the
// uniformity of both random choices and two workstations drawing at once.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <thread>

#include "platform/db/ErroBanco.h"
#include "platform/db/Transacao.h"
#include "support/ConexaoPerfil.h"
#include "support/DuasEstacoes.h"
#include "writs/SorteioOficiaisTeste.h"

namespace {

using SorteioOficiaisBanco = AmbienteSorteioOficiais;

const QString kSobreposto = QStringLiteral(
    "A data inicial para validade do sorteio coincide com outro sorteio realizado anteriormente e "
    "em vigência.\rVerifique com a Central de Mandados um período no qual você poderá realizar o "
    "próximo sorteio.");

// Two zones of 2 and 1 seats and four bailiffs never placed: the first goes
// to the 2-seat zone, the second to either, the third to the zone with a
// seat still free, the fourth to either. Each placement covers the period at
// 00:00 to 23:59 with an empty counter; then the draw is over.
TEST_F(SorteioOficiaisBanco, AssentosDoisEUm) {
    Zona(901, QStringLiteral("CENTRO"), 2);
    Zona(902, QStringLiteral("NORTE"), 1);
    Oficiais(90001, 4);
    const QDate inicio(ano, 11, 1);
    const auto aberto = Abrir(11, ano);
    ASSERT_EQ(aberto.erro, 0) << aberto.mensagem.toStdString();
    EXPECT_EQ(aberto.pendentes, 4);

    QSet<int> sorteados;
    for (int vez = 1; vez <= 4; ++vez) {
        SCOPED_TRACE(vez);
        const int livreCentro = 2 - Preenchidas(901, inicio);
        const int livreNorte = 1 - Preenchidas(902, inicio);
        const auto s = Sortear(aberto.sorteio);
        ASSERT_EQ(s.erro, 0) << s.mensagem.toStdString();
        EXPECT_FALSE(sorteados.contains(s.oficial));
        sorteados.insert(s.oficial);
        EXPECT_EQ(s.pendentes, 4 - vez);
        EXPECT_EQ(s.finalizado, vez == 4);
        EXPECT_EQ(s.vagas, s.zona == 901 ? 2 : 1);
        if (vez == 1) {
            EXPECT_EQ(s.zona, 901);
        }
        if (vez == 3) {
            EXPECT_EQ(s.zona, livreCentro > 0 ? 901 : 902);
        }
        if (vez == 3) {
            EXPECT_EQ(livreCentro + livreNorte, 1);
        }
        EXPECT_TRUE(s.zona == 901 || s.zona == 902);
    }
    EXPECT_EQ(sorteados, (QSet<int>{90001, 90002, 90003, 90004}));
    EXPECT_EQ(Preenchidas(901, inicio) + Preenchidas(902, inicio), 4);
    EXPECT_GE(Preenchidas(901, inicio), 2);
    EXPECT_GE(Preenchidas(902, inicio), 1);
    EXPECT_EQ(
        Contar(
            QStringLiteral("select count(*) from tblZonaGeograficaOficialJustica"
                           " where intOficialJusticaId between 90001 and 90004 and intQtde is null"
                           " and dtaInicio = '%1 00:00' and dtaTermino = '%2 23:59'")
                .arg(inicio.toString(Qt::ISODate), QDate(ano + 1, 1, 31).toString(Qt::ISODate))),
        4);

    // Over: another call and another opening of the period are refused and
    // leave nothing.
    const auto depois = Sortear(aberto.sorteio);
    EXPECT_EQ(depois.erro, 3);
    EXPECT_EQ(Abrir(11, ano).erro, 3);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblSorteioOficialRegistro")), 4);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblSorteioOficial")), 1);
}

// Opening a period: the refusals leave no draw; a draw left unfinished is
// resumed, with the bailiffs already placed left out.
TEST_F(SorteioOficiaisBanco, AberturaDoPeriodo) {
    struct Caso {
        const char* nome;
        int mes;
        int erro;
        QString mensagem;
    };
    {
        SCOPED_TRACE("sem oficiais nem distritos");
        const auto a = Abrir(1, ano);
        EXPECT_EQ(a.erro, 5);
        EXPECT_EQ(a.mensagem,
                  QStringLiteral("Não existe uma lista de oficiais para realizar este sorteio"));
        Oficiais(90001, 3);
        EXPECT_EQ(Abrir(1, ano).erro, 6);
        EXPECT_EQ(Abrir(13, ano).erro, 2);
    }
    Zona(901, QStringLiteral("CENTRO"), 2);
    Zona(902, QStringLiteral("NORTE"), 1);
    // An assignment of the district from 1 March to 30 June: a period may
    // start in its last ten days or after it, not earlier inside it.
    Alocacao(80001, 90001, 901, QDate(ano, 3, 1), QDate(ano, 6, 30));
    // An assignment without an end (kept as 31/12/9999) is no draw's period.
    Alocacao(80002, 90002, 902, QDate(ano, 1, 1), QDate(9999, 12, 31));
    const Caso casos[] = {
        {"início dentro da alocação", 4, 4, kSobreposto},
        {"início no primeiro dia da alocação", 3, 4, kSobreposto},
        {"início depois do fim da alocação", 7, 0, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto a = Abrir(c.mes, ano);
        EXPECT_EQ(a.erro, c.erro);
        if (c.erro) {
            EXPECT_EQ(a.mensagem, c.mensagem);
        }
    }
    ExecutarAdmin(
        QStringLiteral("update tblZonaGeograficaOficialJustica set dtaTermino = '%1-06-10'"
                       " where intZonaGeograficaOficialJusticaId = 80001")
            .arg(ano));
    EXPECT_EQ(Abrir(6, ano).erro, 0) << "início nos últimos dez dias da alocação";
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblSorteioOficial")), 2);

    // Resumed: the same draw, one bailiff fewer after a placement.
    const auto primeiro = Abrir(7, ano);
    ASSERT_EQ(primeiro.erro, 0);
    EXPECT_EQ(primeiro.pendentes, 3);
    ASSERT_EQ(Sortear(primeiro.sorteio).erro, 0);
    const auto retomado = Abrir(7, ano);
    EXPECT_EQ(retomado.erro, 0);
    EXPECT_EQ(retomado.sorteio, primeiro.sorteio);
    EXPECT_EQ(retomado.pendentes, 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblSorteioOficial")), 2);
}

// A bailiff is never placed in the zone of his latest assignment; with no
// other zone he stays unplaced, named, and is not drawn again. A bailiff who
// already holds a placement starting on the draw's first day (in any
// district) keeps it and is not drawn.
TEST_F(SorteioOficiaisBanco, UltimoDistritoEJaAlocados) {
    Zona(901, QStringLiteral("CENTRO"), 3);
    Oficiais(90001, 3);
    Alocacao(80001, 90001, 901, QDate(ano - 1, 1, 1), QDate(ano - 1, 3, 31));
    Alocacao(80002, 90003, 901, QDate(ano, 1, 1), QDate(ano, 3, 31));
    // 90003 already holds the period that starts on 1 January (an
    // interrupted draw): the overlap test stands aside for the opening day.
    ExecutarAdmin(
        QStringLiteral("update tblZonaGeograficaOficialJustica set dtaTermino = dtaInicio"
                       " where intZonaGeograficaOficialJusticaId = 80002"));
    const auto aberto = Abrir(1, ano);
    ASSERT_EQ(aberto.erro, 0) << aberto.mensagem.toStdString();
    EXPECT_EQ(aberto.pendentes, 2);

    QMap<int, int> zonaDe;
    for (int vez = 0; vez < 2; ++vez) {
        const auto s = Sortear(aberto.sorteio);
        ASSERT_EQ(s.erro, 0);
        zonaDe[s.oficial] = s.zona;
    }
    EXPECT_EQ(zonaDe, (QMap<int, int>{{90001, 0}, {90002, 901}}));
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblSorteioOficialRegistro"
                              " where intOficialJusticaId = 90001 and intZonaGeograficaId is null"
                              " and intZonaGeograficaOficialJusticaId is null"
                              " and intUltimaZonaId = 901 and jsnZonas = '[]'")),
        1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblZonaGeograficaOficialJustica"
                                    " where intOficialJusticaId = 90001")),
              1);
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblSorteioOficial where bolFinalizado = 'S'")),
        1);
}

// Every record of a draw, read back, gives the same placement: the bailiffs
// still to draw, the one the first value picks, his last zone, each zone's
// seats, filled seats and past turns, the zones tied at the top and the one
// the second value picks.
TEST_F(SorteioOficiaisBanco, RegistroReproduzCadaSorteio) {
    const QMap<int, int> vagas{{901, 2}, {902, 2}, {903, 1}};
    for (auto z = vagas.begin(); z != vagas.end(); ++z)
        Zona(z.key(), QStringLiteral("ZONA %1").arg(z.key()), z.value());
    Oficiais(90001, 6);
    // Past turns, the latest of each bailiff last.
    struct Passada {
        int oficial, zona;
        QDate inicio;
    };
    const Passada passadas[] = {
        {90001, 902, QDate(ano - 2, 10, 1)}, {90005, 903, QDate(ano - 2, 10, 1)},
        {90001, 901, QDate(ano - 1, 1, 1)},  {90002, 901, QDate(ano - 1, 1, 1)},
        {90003, 902, QDate(ano - 1, 1, 1)},  {90004, 903, QDate(ano - 1, 1, 1)},
    };
    QMap<int, int> ultima;
    QMap<QPair<int, int>, int> vezes;
    int id = 80001;
    for (const Passada& p : passadas) {
        Alocacao(id++, p.oficial, p.zona, p.inicio, p.inicio.addMonths(3).addDays(-1));
        ultima[p.oficial] = p.zona;
        ++vezes[{p.oficial, p.zona}];
    }
    const auto aberto = Abrir(1, ano);
    ASSERT_EQ(aberto.erro, 0);
    for (int vez = 0; vez < 6; ++vez) ASSERT_EQ(Sortear(aberto.sorteio).erro, 0);

    Query registros(
        Admin(), QStringLiteral(
                     "select r.*, a.intOficialJusticaId as alocadoOficial,"
                     " a.intZonaGeograficaId as alocadoZona, a.dtaInicio as alocadoInicio"
                     " from tblSorteioOficialRegistro r"
                     " left join tblZonaGeograficaOficialJustica a"
                     " on a.intZonaGeograficaOficialJusticaId = r.intZonaGeograficaOficialJusticaId"
                     " order by r.intSorteioOficialRegistroId"));
    registros.Open();
    ASSERT_EQ(registros.RecordCount(), 6);
    QList<int> pendentes{90001, 90002, 90003, 90004, 90005, 90006};
    QMap<int, int> preenchidas;
    for (registros.First(); !registros.Eof(); registros.Next()) {
        const auto json = [&](const char* campo) {
            return QJsonDocument::fromJson(registros.FieldByName(campo).AsString().toUtf8())
                .array();
        };
        QList<int> candidatos;
        for (const auto v : json("jsnCandidatos")) candidatos << v.toInt();
        ASSERT_EQ(candidatos, pendentes);
        const qint64 valorOficial = registros.FieldByName("intValorOficial").AsLargeInt();
        const int oficial = candidatos[static_cast<int>(valorOficial % candidatos.size())];
        SCOPED_TRACE(oficial);
        ASSERT_EQ(registros.FieldByName("intOficialJusticaId").AsInteger(), oficial);
        EXPECT_EQ(registros.FieldByName("intUltimaZonaId").AsInteger(), ultima.value(oficial));

        struct Linha {
            int zona, vagas, preenchidas, vezes, restantes;
            bool livre;
        };
        QList<Linha> esperadas;
        for (auto z = vagas.begin(); z != vagas.end(); ++z) {
            if (z.key() == ultima.value(oficial)) continue;
            const int cheias = preenchidas.value(z.key());
            const int turnos = vezes.value({oficial, z.key()});
            esperadas.append({z.key(), z.value(), cheias, turnos, z.value() - cheias - turnos,
                              cheias < z.value()});
        }
        std::sort(esperadas.begin(), esperadas.end(), [](const Linha& a, const Linha& b) {
            if (a.livre != b.livre) return a.livre;
            if (a.restantes != b.restantes) return a.restantes > b.restantes;
            if (a.vezes != b.vezes) return a.vezes < b.vezes;
            return a.zona < b.zona;
        });
        const QJsonArray zonas = json("jsnZonas");
        ASSERT_EQ(zonas.size(), esperadas.size());
        QList<int> empatadas;
        for (int i = 0; i < esperadas.size(); ++i) {
            const QJsonObject z = zonas[i].toObject();
            const Linha& e = esperadas[i];
            EXPECT_EQ(z[QStringLiteral("zona")].toInt(), e.zona);
            EXPECT_EQ(z[QStringLiteral("vagas")].toInt(), e.vagas);
            EXPECT_EQ(z[QStringLiteral("preenchidas")].toInt(), e.preenchidas);
            EXPECT_EQ(z[QStringLiteral("vezes")].toInt(), e.vezes);
            EXPECT_EQ(z[QStringLiteral("restantes")].toInt(), e.restantes);
            EXPECT_EQ(z[QStringLiteral("livre")].toBool(), e.livre);
            if (e.livre == esperadas[0].livre && e.restantes == esperadas[0].restantes &&
                e.vezes == esperadas[0].vezes)
                empatadas << e.zona;
        }
        std::sort(empatadas.begin(), empatadas.end());
        QList<int> gravadas;
        for (const auto v : json("jsnEmpatadas")) gravadas << v.toInt();
        EXPECT_EQ(gravadas, empatadas);
        const qint64 valorZona = registros.FieldByName("intValorZona").AsLargeInt();
        const int zona = empatadas[static_cast<int>(valorZona % empatadas.size())];
        EXPECT_EQ(registros.FieldByName("intZonaGeograficaId").AsInteger(), zona);
        EXPECT_EQ(registros.FieldByName("alocadoOficial").AsInteger(), oficial);
        EXPECT_EQ(registros.FieldByName("alocadoZona").AsInteger(), zona);
        EXPECT_EQ(registros.FieldByName("alocadoInicio").AsDate(), QDate(ano, 1, 1));
        EXPECT_EQ(registros.FieldByName("intUsuarioId").AsInteger(), sessao->UsuarioId);
        EXPECT_FALSE(registros.FieldByName("dtaSorteio").IsNull());
        pendentes.removeOne(oficial);
        ++preenchidas[zona];
    }
}

// Nobody changes or removes a draw's record, not even the tables' owner.
TEST_F(SorteioOficiaisBanco, RegistroNaoSeAltera) {
    Zona(901, QStringLiteral("CENTRO"), 1);
    Oficiais(90001, 1);
    const auto aberto = Abrir(1, ano);
    ASSERT_EQ(Sortear(aberto.sorteio).erro, 0);
    const char* const comandos[] = {
        "update tblSorteioOficialRegistro set intZonaGeograficaId = 902",
        "update tblSorteioOficialRegistro set intValorZona = intValorZona + 1",
        "delete from tblSorteioOficialRegistro",
        "truncate tblSorteioOficialRegistro",
    };
    for (const char* comando : comandos) {
        SCOPED_TRACE(comando);
        try {
            ExecutarAdmin(QString::fromLatin1(comando));
            ADD_FAILURE() << "o registro foi alterado";
        } catch (const ErroBanco& erro) {
            EXPECT_EQ(erro.sqlState(), QStringLiteral("42501"));
        }
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblSorteioOficialRegistro"
                                    " where intZonaGeograficaId = 901")),
              1);
}

// 1,000 draws of 12 new bailiffs over 4 zones of 3 seats: each bailiff of a
// batch lands in each zone, and is drawn at each position, equally often, and
// each position of a draw falls in each zone equally often.
// A generous chi-square bound keeps a fair draw from ever failing while a
// biased choice of bailiff or of zone fails at once.
TEST_F(SorteioOficiaisBanco, SorteioUniforme) {
    for (int z = 901; z <= 904; ++z) Zona(z, QStringLiteral("ZONA %1").arg(z), 3);
    constexpr int kSorteios = 1000;
    constexpr int kOficiais = 12;
    Oficiais(100000, kSorteios * kOficiais, false);
    Query papel(sessao->Conexao, QStringLiteral("select current_user::text as papel"));
    papel.Open();
    // Each batch takes part in its own draw only (the test prepares it; no screen does).
    ExecutarAdmin(QStringLiteral(
                      "create function fnTesteLoteSorteio(p_lote integer) returns void"
                      " language sql security definer as $$"
                      " update tblOficialJustica set bolParticipaCentralMandados ="
                      " case when intOficialJusticaId >= 100000 + p_lote * 12 then 'S' else 'N' end"
                      " where intOficialJusticaId between 100000 + (p_lote - 1) * 12"
                      " and 100000 + p_lote * 12 + 11 $$;"
                      " grant execute on function fnTesteLoteSorteio(integer) to %1")
                      .arg(papel.FieldByName("papel").AsString()));
    sessao->Conexao.Executar(
        QStringLiteral(
            "do $$ declare v_sorteio integer; v_erro integer; begin"
            " for i in 0..%1 loop"
            "   perform fnTesteLoteSorteio(i);"
            "   select intSorteioOficialId into v_sorteio"
            "     from sp_AbrirSorteioOficiais(%2, 1 + (i * 3) % 12, 2300 + (i * 3) / 12, %3);"
            "   if v_sorteio is null then raise exception 'abertura %', i; end if;"
            "   for j in 1..%4 loop"
            "     select interro into v_erro from sp_SortearOficialDistrito(%2, v_sorteio, %3);"
            "     if v_erro <> 0 then raise exception 'sorteio %', i; end if;"
            "   end loop;"
            // Each draw committed, as each opening of the screen would be.
            "   commit;"
            " end loop; end $$")
            .arg(kSorteios - 1)
            .arg(comarca)
            .arg(sessao->UsuarioId)
            .arg(kOficiais),
        300);

    const auto quiQuadrado = [&](const QString& sql, int celulas, double esperado) {
        Query contagem(Admin(), sql);
        contagem.Open();
        EXPECT_EQ(contagem.RecordCount(), celulas);
        double soma = 0;
        for (contagem.First(); !contagem.Eof(); contagem.Next()) {
            const double d = contagem.FieldByName("n").AsFloat() - esperado;
            soma += d * d / esperado;
        }
        return soma;
    };
    // 33 degrees of freedom (mean 33, deviation 8): 110 lies beyond nine deviations.
    EXPECT_LT(quiQuadrado(QStringLiteral("select (intOficialJusticaId - 100000) % 12 as oficial,"
                                         " intZonaGeograficaId, count(*) as n"
                                         " from tblZonaGeograficaOficialJustica"
                                         " where intOficialJusticaId >= 100000 group by 1, 2"),
                          kOficiais * 4, kSorteios / 4.0),
              110.0);
    // 121 degrees of freedom (deviation 15.6): 260 lies beyond eight deviations.
    EXPECT_LT(
        quiQuadrado(
            QStringLiteral(
                "select (intOficialJusticaId - 100000) % 12 as oficial, posicao, count(*) as n"
                " from (select intOficialJusticaId, row_number() over"
                " (partition by intSorteioOficialId order by intSorteioOficialRegistroId) as posicao"
                " from tblSorteioOficialRegistro) r group by 1, 2"),
            kOficiais * kOficiais, kSorteios / double(kOficiais)),
        260.0);
    // The zone a position of the draw gets: the ties broken at random, not
    // always the same way (33 degrees of freedom, as above).
    EXPECT_LT(
        quiQuadrado(
            QStringLiteral(
                "select posicao, intZonaGeograficaId, count(*) as n"
                " from (select intZonaGeograficaId, row_number() over"
                " (partition by intSorteioOficialId order by intSorteioOficialRegistroId) as posicao"
                " from tblSorteioOficialRegistro) r group by 1, 2"),
            kOficiais * 4, kSorteios / 4.0),
        110.0);
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblSorteioOficial where bolFinalizado = 'S'")),
        kSorteios);
}

// Two workstations clicking "Sortear" on one draw: the second waits for the
// first's placement and draws another bailiff; drawing on both until the end,
// nobody is placed twice and no zone is overfilled beside a free seat.
TEST_F(SorteioOficiaisBanco, DuasEstacoesNoMesmoSorteio) {
    Zona(901, QStringLiteral("CENTRO"), 3);
    Zona(902, QStringLiteral("NORTE"), 2);
    Zona(903, QStringLiteral("SUL"), 1);
    Oficiais(90001, 8);
    const auto aberto = Abrir(1, ano);
    ASSERT_EQ(aberto.erro, 0);
    auto primeira = Estacao(Banco(), kCentral);
    auto segunda = Estacao(Banco(), kCentral);

    Sorteado daPrimeira, daSegunda;
    {
        auto transacao = std::make_unique<Transacao>(*primeira);
        daPrimeira = Sortear(*primeira, aberto.sorteio);
        ASSERT_EQ(daPrimeira.erro, 0);
        const bool esperou = SegundaEsperaAPrimeira(
            ParametrosAdmin(), PidDoServidor(*segunda), [&] { transacao->Confirmar(); },
            [&] { daSegunda = Sortear(*segunda, aberto.sorteio); });
        EXPECT_TRUE(esperou);
    }
    ASSERT_EQ(daSegunda.erro, 0);
    EXPECT_NE(daSegunda.oficial, daPrimeira.oficial);
    EXPECT_EQ(daSegunda.pendentes, 6);

    const auto sortearAteOFim = [&](Conexao& conexao, int& feitos) {
        for (;;) {
            const auto s = Sortear(conexao, aberto.sorteio);
            if (s.erro != 0) return;
            ++feitos;
        }
    };
    int feitosPrimeira = 0, feitosSegunda = 0;
    std::thread outra([&] { sortearAteOFim(*primeira, feitosPrimeira); });
    sortearAteOFim(*segunda, feitosSegunda);
    outra.join();
    EXPECT_EQ(feitosPrimeira + feitosSegunda, 6);
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(distinct intOficialJusticaId) from tblSorteioOficialRegistro")),
              8);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblSorteioOficialRegistro")), 8);
    const QDate inicio(ano, 1, 1);
    const int centro = Preenchidas(901, inicio), norte = Preenchidas(902, inicio),
              sul = Preenchidas(903, inicio);
    EXPECT_EQ(centro + norte + sul, 8);
    // Six seats for eight bailiffs: every zone full before any takes more.
    EXPECT_GE(centro, 3);
    EXPECT_GE(norte, 2);
    EXPECT_GE(sul, 1);
}

}  // namespace
