// The send records of the national warrant database as the server keeps
// them: the lock of a kind per district, the selections that record what a
// send took, the write-back that only an open send's own warrants take, and
// the stored request that never holds the key.

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "support/DuasEstacoes.h"
#include "warrants/MandadosBNMPTeste.h"

namespace {

const QString kNumero = QStringLiteral("0000123-77.2024.8.26.4101.01.0001-01");

struct Abertura {
    int envio = 0;
    int ocupado = 0;
};

Abertura Abrir(Conexao& conexao, const char* tipo, int comarca = 2101) {
    Query q(conexao, QStringLiteral("select * from fnBNMPAbrirEnvio(:c, :t, 5)"));
    q.ParamByName("c") = comarca;
    q.ParamByName("t") = QString::fromLatin1(tipo);
    q.Open();
    return {q.FieldByName("intEnvioId").AsInteger(),
            q.FieldByName("intEnvioOcupadoId").AsInteger()};
}

QStringList Selecionar(Conexao& conexao, const QString& funcao, int envio, int quantidade = 20) {
    Query q(conexao, QStringLiteral("select numeroMandado from %1(:e, :q) order by 1").arg(funcao));
    q.ParamByName("e") = envio;
    q.ParamByName("q") = quantidade;
    q.Open();
    QStringList numeros;
    for (q.First(); !q.Eof(); q.Next()) numeros << q.Fields(0).AsString();
    return numeros;
}

void Retorno(Conexao& conexao, int envio, const QString& numero, const QString& erro,
             qint64 protocolo = 77) {
    Query q(conexao, QStringLiteral("select fnBNMPRetornoMandado(:e, :n, :erro, :p, :d)"));
    q.ParamByName("e") = envio;
    q.ParamByName("n") = numero;
    q.ParamByName("erro") = erro;
    q.ParamByName("p") = protocolo;
    q.ParamByName("d") = QDateTime(QDate(2026, 5, 4), QTime(10, 11, 12, 500));
    q.Open();
}

void Executar(Conexao& conexao, const QString& sql) {
    Query q(conexao, sql);
    q.Open();
}

class EnvioBNMPBanco : public AmbienteBNMP {};

// A send of a kind started some minutes ago, open or closed: within the
// window this run's send of that kind is not opened, the other kind and the
// other district are; past the window an open one is closed and a closed one
// ignored.
TEST_F(EnvioBNMPBanco, JanelaDoBloqueioPorTipoEComarca) {
    struct Caso {
        const char* status;
        int minutos;
        bool abre;
    };
    const Caso casos[] = {
        {"P", 2, false}, {"C", 2, false}, {"P", 4, false},
        {"P", 7, true},  {"C", 7, true},  {"C", 5, true},
    };
    EntrarComo(kEscrivao);
    for (const Caso& c : casos) {
        const QString rotulo =
            QStringLiteral("%1 %2 min").arg(QLatin1String(c.status)).arg(c.minutos);
        ExecutarAdmin(
            QStringLiteral("delete from tblEnvioBNMP;"
                           " insert into tblEnvioBNMP (intMunicipioComarcaId, bolStatusOperacao,"
                           " strTipoEnvio, dtaInicio) values (2101, '%1', 'M',"
                           " date_trunc('minute', localtimestamp) - interval '%2 minutes')")
                .arg(QLatin1String(c.status))
                .arg(c.minutos));
        const int antigo = Contar(QStringLiteral("select max(intEnvioId) from tblEnvioBNMP"));
        const Abertura m = Abrir(sessao->Conexao, "M");
        if (c.abre) {
            EXPECT_GT(m.envio, antigo) << rotulo.toStdString();
            EXPECT_EQ(m.ocupado, 0) << rotulo.toStdString();
            EXPECT_EQ(Texto(QStringLiteral(
                                "select bolStatusOperacao from tblEnvioBNMP where intEnvioId = %1")
                                .arg(antigo)),
                      QStringLiteral("C"))
                << rotulo.toStdString();
            EXPECT_EQ(
                Texto(QStringLiteral("select bolStatusOperacao || strTipoEnvio from tblEnvioBNMP"
                                     " where intEnvioId = %1")
                          .arg(m.envio)),
                QStringLiteral("PM"));
        } else {
            EXPECT_EQ(m.envio, 0) << rotulo.toStdString();
            EXPECT_EQ(m.ocupado, antigo) << rotulo.toStdString();
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblEnvioBNMP")), 1)
                << rotulo.toStdString();
            EXPECT_EQ(Texto(QStringLiteral("select bolStatusOperacao from tblEnvioBNMP")),
                      QLatin1String(c.status));
        }
        // The status changes and the other district keep their own lock.
        EXPECT_GT(Abrir(sessao->Conexao, "S").envio, 0) << rotulo.toStdString();
        EXPECT_GT(Abrir(Admin(), "M", 2110).envio, 0) << rotulo.toStdString();
    }
    // A district the session does not name, or where its user does not work
    // under its profile, is no send at all.
    EXPECT_THROW(Abrir(sessao->Conexao, "M", 0), std::exception);
    const int envios = Contar(QStringLiteral("select count(*) from tblEnvioBNMP"));
    EXPECT_THROW(Abrir(sessao->Conexao, "S", 2110), std::exception);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblEnvioBNMP")), envios);
}

// The send is the sender profile's alone: a menu role runs none of its
// functions, so reads no warrant's person through the selection. A sender
// reads only what the secrecy rule lets him: a secret case's warrant, or one
// whose person's link is secret, and a secret case's status change stay out
// of the batches of the clerk of another registry office and go in those of
// the case's own office.
TEST_F(EnvioBNMPBanco, SoORemetenteLeOsMandadosENadaDoSegredo) {
    const QString alterado = QStringLiteral("0000123-77.2024.8.26.4101.01.0002-01");
    CriarMandado(96401, kNumero);
    CriarMandado(96402, alterado, QStringLiteral("R"));
    EntrarComoPapel(QStringLiteral("rolCartorio"));
    EXPECT_THROW(Abrir(sessao->Conexao, "M"), std::exception);
    const int aberto = Abrir(Admin(), "M").envio;
    EXPECT_THROW(Selecionar(sessao->Conexao, QStringLiteral("fnBNMPSelecionarMandados"), aberto),
                 std::exception);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblEnvioBNMPMandado")), 0);
    Executar(Admin(), QStringLiteral("select fnBNMPFecharEnvio(%1, null)").arg(aberto));

    struct Caso {
        const char* rotulo;
        const char* segredo;  // what is made secret
        bool processoSecreto;
    };
    const Caso casos[] = {
        {"processo", "update tblProcesso set bolSegredoJustica = 'S' where intProcessoId = 123",
         true},
        {"vínculo da parte",
         "update tblProcessoParte set bolSegredoJustica = 'S' where intProcessoParteId = 1", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rotulo);
        ExecutarAdmin(QStringLiteral(
            "delete from tblEnvioBNMPMandado; delete from tblEnvioBNMP;"
            " update tblProcesso set bolSegredoJustica = 'N' where intProcessoId = 123;"
            " update tblProcessoParte set bolSegredoJustica = 'N' where intProcessoParteId = 1"));
        ExecutarAdmin(QString::fromUtf8(c.segredo));
        EntrarComo(kEscrivaoCM);
        const int alheio = Abrir(sessao->Conexao, "M").envio;
        ASSERT_GT(alheio, 0);
        EXPECT_TRUE(Selecionar(sessao->Conexao, QStringLiteral("fnBNMPSelecionarMandados"), alheio)
                        .isEmpty());
        // The status change of a secret case stays too; a secret link does not hide it.
        const int alheioS = Abrir(sessao->Conexao, "S").envio;
        EXPECT_EQ(Selecionar(sessao->Conexao, QStringLiteral("fnBNMPSelecionarSituacoes"), alheioS),
                  c.processoSecreto ? QStringList() : QStringList{alterado});
        ExecutarAdmin(QStringLiteral("delete from tblEnvioBNMPMandado; delete from tblEnvioBNMP"));
        EntrarComo(kEscrivao);
        const int proprio = Abrir(sessao->Conexao, "M").envio;
        EXPECT_EQ(Selecionar(sessao->Conexao, QStringLiteral("fnBNMPSelecionarMandados"), proprio),
                  QStringList{kNumero});
        const int proprioS = Abrir(sessao->Conexao, "S").envio;
        EXPECT_EQ(
            Selecionar(sessao->Conexao, QStringLiteral("fnBNMPSelecionarSituacoes"), proprioS),
            QStringList{alterado});
    }
}

// Two workstations starting at once: the second waits for the first's
// registration and, seeing it, skips.
TEST_F(EnvioBNMPBanco, DuasEstacoesUmaEnviaAOutraPula) {
    EntrarComo(kEscrivao);
    Conexao outra;
    AbrirComoPerfil(outra, Banco(), UsuarioDe(kEscrivaoCM));
    Abertura primeira, segunda;
    {
        auto transacao = std::make_unique<Transacao>(sessao->Conexao);
        primeira = Abrir(sessao->Conexao, "M");
        ASSERT_GT(primeira.envio, 0);
        EXPECT_TRUE(SegundaEsperaAPrimeira(
            ParametrosAdmin(), PidDoServidor(outra), [&] { transacao->Confirmar(); },
            [&] { segunda = Abrir(outra, "M"); }));
    }
    EXPECT_EQ(segunda.envio, 0);
    EXPECT_EQ(segunda.ocupado, primeira.envio);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblEnvioBNMP")), 1);
}

// What the warrant selection takes: the send's district, warrants to send
// awaiting fulfilment, of the national competences, with a main-crime
// subject other than 90000, those without error first; each taken row is
// recorded as the send's; at most the batch size.
TEST_F(EnvioBNMPBanco, SelecaoDeMandadosFiltraERegistra) {
    struct Caso {
        int mandado;
        const char* numero;
        const char* envio;
        const char* extra;
        bool selecionado;
    };
    const Caso casos[] = {
        {96401, "0000123-77.2024.8.26.4101.01.0001-01", "N", "", true},
        {96402, "0000123-77.2024.8.26.4101.01.0002-01", "N", "strErro = 'pendente'", true},
        {96403, "0000123-77.2024.8.26.4101.01.0003-01", "E", "", false},
        {96404, "0000123-77.2024.8.26.4101.01.0004-01", "R", "", false},
        {96405, "0000123-77.2024.8.26.4101.01.0005-01", "N", "intTipoSituacaoMandadoPrisaoId = 2",
         false},
        {96406, "0000123-77.2024.8.26.4101.01.0006-01", "N",
         "intAssuntoCNJDelitoPrincipalId = null", false},
        {96407, "0000123-77.2024.8.26.4101.01.0007-01", "N", "intJuizId = null", false},
    };
    ExecutarAdmin(
        QStringLiteral("insert into tblAssuntoCNJ (intAssuntoCNJId, strAssuntoCNJ, bolFolha)"
                       " values (90000, 'Sem assunto', 'S') on conflict do nothing"));
    QStringList esperados;
    for (const Caso& c : casos) {
        CriarMandado(c.mandado, QLatin1String(c.numero), QLatin1String(c.envio),
                     QLatin1String(c.extra));
        if (c.selecionado) esperados << QLatin1String(c.numero);
    }
    CriarMandado(96408, QStringLiteral("0000123-77.2024.8.26.4101.01.0008-01"), QStringLiteral("N"),
                 QStringLiteral("intAssuntoCNJDelitoPrincipalId = 90000"));
    // A case outside the national competences.
    ExecutarAdmin(
        QStringLiteral("update tblProcesso set intCompetenciaId = 2 where intProcessoId = 127"));
    CriarMandado(96409, QStringLiteral("0000127-00.2024.8.26.4101.01.0001-01"), QStringLiteral("N"),
                 QStringLiteral("intProcessoParteId = 9"), 127);

    // Another district's send takes nothing of this one.
    const int outra = Abrir(Admin(), "M", 2110).envio;
    EXPECT_TRUE(Selecionar(Admin(), QStringLiteral("fnBNMPSelecionarMandados"), outra).isEmpty());

    EntrarComo(kEscrivao);

    const int envio = Abrir(sessao->Conexao, "M").envio;
    EXPECT_EQ(Selecionar(sessao->Conexao, QStringLiteral("fnBNMPSelecionarMandados"), envio),
              esperados);
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(strNumeroMandadoPrisao, ',' order by 1)"
                                   " from tblEnvioBNMPMandado where intEnvioId = %1")
                        .arg(envio)),
              esperados.join(u','));

    // The batch size, the error-free warrant first.
    ExecutarAdmin(QStringLiteral("delete from tblEnvioBNMPMandado; delete from tblEnvioBNMP"));
    const int lote = Abrir(sessao->Conexao, "M").envio;
    EXPECT_EQ(Selecionar(sessao->Conexao, QStringLiteral("fnBNMPSelecionarMandados"), lote, 1),
              QStringList{QString::fromLatin1(casos[0].numero)});

    // A status send selects only 'R', and no selection runs on a closed send
    // or on a send of the other kind.
    const int situacoes = Abrir(sessao->Conexao, "S").envio;
    EXPECT_EQ(Selecionar(sessao->Conexao, QStringLiteral("fnBNMPSelecionarSituacoes"), situacoes),
              QStringList{QString::fromLatin1(casos[3].numero)});
    EXPECT_THROW(Selecionar(sessao->Conexao, QStringLiteral("fnBNMPSelecionarMandados"), situacoes),
                 std::exception);
    Executar(sessao->Conexao, QStringLiteral("select fnBNMPFecharEnvio(%1, null)").arg(lote));
    EXPECT_THROW(Selecionar(sessao->Conexao, QStringLiteral("fnBNMPSelecionarMandados"), lote),
                 std::exception);
}

// The case's other subjects go each once, however many warrants the case
// has, at most ten, in their order.
TEST_F(EnvioBNMPBanco, AssuntosDoProcessoDistintosEAteDez) {
    CriarMandado(96401, kNumero);
    CriarMandado(96402, QStringLiteral("0000123-77.2024.8.26.4101.01.0002-01"),
                 QStringLiteral("E"));
    ExecutarAdmin(QStringLiteral(
        "insert into tblProcessoAssunto (intProcessoId, intMunicipioComarcaId, intAssuntoId, intOrdem)"
        " select 123, 2101, a.intAssuntoCNJId, 10 + row_number() over (order by a.intAssuntoCNJId)"
        " from tblAssuntoCNJ a where a.intAssuntoCNJId not in (10431, 10433)"
        " order by a.intAssuntoCNJId limit 10"));
    ASSERT_EQ(
        Contar(QStringLiteral("select count(*) from tblProcessoAssunto where intProcessoId = 123")),
        12);
    EntrarComo(kEscrivao);
    const int envio = Abrir(sessao->Conexao, "M").envio;
    Query q(
        sessao->Conexao,
        QStringLiteral(
            "select array_length(assuntos, 1) as n, assuntos[1] as primeiro, assuntos[2] as segundo,"
            " (select count(distinct x) from unnest(assuntos) x) as distintos"
            " from fnBNMPSelecionarMandados(:e, 20)"));
    q.ParamByName("e") = envio;
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("n").AsInteger(), 10);
    EXPECT_EQ(q.FieldByName("distintos").AsInteger(), 10);
    EXPECT_EQ(q.FieldByName("primeiro").AsInteger(), 10431);
    EXPECT_EQ(q.FieldByName("segundo").AsInteger(), 10433);
}

// The answer reaches only a warrant this open send selected: sent 'E' with
// protocol and date to the second; with an error a warrant stays 'N' and a
// status change stays 'R'. Outside the open send, or for a warrant it did not
// take, nothing is written.
TEST_F(EnvioBNMPBanco, RetornoSoParaMandadoDoEnvioAberto) {
    const QString segundo = QStringLiteral("0000123-77.2024.8.26.4101.01.0002-01");
    const QString alterado = QStringLiteral("0000123-77.2024.8.26.4101.01.0003-01");
    CriarMandado(96401, kNumero);
    CriarMandado(96402, segundo);
    CriarMandado(96403, alterado, QStringLiteral("R"));
    EntrarComo(kEscrivaoCM);
    const int envio = Abrir(sessao->Conexao, "M").envio;
    // A batch of one takes one of the two warrants; the other waits.
    const QStringList lote =
        Selecionar(sessao->Conexao, QStringLiteral("fnBNMPSelecionarMandados"), envio, 1);
    ASSERT_EQ(lote.size(), 1);
    const QString tomado = lote.first();
    const QString naoTomado = tomado == kNumero ? segundo : kNumero;
    EXPECT_THROW(Retorno(sessao->Conexao, envio, naoTomado, QString()), std::exception);
    EXPECT_EQ(Estado(naoTomado), QStringLiteral("N|0|0|"));
    // In another letter case the number is the same warrant; a number
    // longer than 30 characters is not cut to its first 30, which the two
    // warrants share.
    ASSERT_EQ(tomado.left(30), naoTomado.left(30));
    Retorno(sessao->Conexao, envio, tomado.toLower(), QString());
    EXPECT_EQ(Estado(tomado), QStringLiteral("E|%1|77|").arg(envio));
    EXPECT_EQ(Texto(QStringLiteral(
                        "select to_char(dtaEnvio, 'DD/MM/YYYY HH24:MI:SS.US') from tblMandadoPrisao"
                        " where strNumeroMandadoPrisao = '%1'")
                        .arg(tomado)),
              QStringLiteral("04/05/2026 10:11:12.000000"));
    Retorno(sessao->Conexao, envio, tomado, QStringLiteral("  - Classe CNJ nao informada "), 0);
    EXPECT_EQ(Estado(tomado), QStringLiteral("N|%1|0|- Classe CNJ nao informada").arg(envio));

    const int situacao = Abrir(sessao->Conexao, "S").envio;
    ASSERT_EQ(Selecionar(sessao->Conexao, QStringLiteral("fnBNMPSelecionarSituacoes"), situacao),
              QStringList{alterado});
    Retorno(sessao->Conexao, situacao, alterado, QStringLiteral("Erro ocorrido no CNJ: falha"));
    EXPECT_EQ(Estado(alterado),
              QStringLiteral("R|%1|77|Erro ocorrido no CNJ: falha").arg(situacao));
    Retorno(sessao->Conexao, situacao, alterado, QString());
    EXPECT_EQ(Estado(alterado), QStringLiteral("E|%1|77|").arg(situacao));

    // Closed, the send takes no more answers.
    Executar(sessao->Conexao, QStringLiteral("select fnBNMPFecharEnvio(%1, 'acabou')").arg(envio));
    EXPECT_THROW(Retorno(sessao->Conexao, envio, tomado, QString()), std::exception);
    EXPECT_EQ(Estado(tomado), QStringLiteral("N|%1|0|- Classe CNJ nao informada").arg(envio));
    EXPECT_EQ(
        Texto(QStringLiteral(
                  "select bolStatusOperacao || strErro from tblEnvioBNMP where intEnvioId = %1")
                  .arg(envio)),
        QStringLiteral("Cacabou"));
}

// An open send belongs to the logon that opened it, which takes its batch
// once: another workstation's logon carries nothing of it on.
TEST_F(EnvioBNMPBanco, EnvioDaPropriaEstacaoELoteUmaVez) {
    CriarMandado(96401, kNumero);
    EntrarComo(kEscrivao);
    const int envio = Abrir(sessao->Conexao, "M").envio;
    EXPECT_EQ(Selecionar(sessao->Conexao, QStringLiteral("fnBNMPSelecionarMandados"), envio),
              QStringList{kNumero});
    EXPECT_THROW(Selecionar(sessao->Conexao, QStringLiteral("fnBNMPSelecionarMandados"), envio),
                 std::exception);

    Conexao outra;
    AbrirComoPerfil(outra, Banco(), UsuarioDe(kEscrivaoCM));
    EXPECT_THROW(Retorno(outra, envio, kNumero, QString()), std::exception);
    EXPECT_THROW(Executar(outra, QStringLiteral("select fnBNMPFecharEnvio(%1, null)").arg(envio)),
                 std::exception);
    EXPECT_EQ(Estado(kNumero), QStringLiteral("N|0|0|"));

    Retorno(sessao->Conexao, envio, kNumero, QString());
    EXPECT_EQ(Estado(kNumero), QStringLiteral("E|%1|77|").arg(envio));
}

// The stored request holds the key masked; one that holds it in clear is
// refused and nothing is stored.
TEST_F(EnvioBNMPBanco, DocumentoGravadoNuncaTemAChave) {
    EntrarComo(kEscrivao);
    const int envio = Abrir(sessao->Conexao, "M").envio;
    const auto gravar = [&](const QString& xml) {
        Query q(sessao->Conexao, QStringLiteral("select fnBNMPGravarDocumentos(:e, :x, '<r/>')"));
        q.ParamByName("e") = envio;
        q.ParamByName("x") = xml;
        q.Open();
    };
    EXPECT_THROW(
        gravar(QStringLiteral("<a><chaveAcesso>%1</chaveAcesso></a>").arg(QString(64, u'a'))),
        std::exception);
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblEnvioBNMP where xmlEnviado is not null")),
        0);
    gravar(QStringLiteral("<a><chaveAcesso>****</chaveAcesso></a>"));
    EXPECT_EQ(Texto(QStringLiteral("select xmlEnviado || xmlComprovanteEnvio from tblEnvioBNMP")),
              QStringLiteral("<a><chaveAcesso>****</chaveAcesso></a><r/>"));
}

}  // namespace
