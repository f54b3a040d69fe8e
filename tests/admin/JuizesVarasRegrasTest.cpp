// The rules of judges and of the links of judges to courts and of bailiffs
// to offices: periods that
// meet, the personnel service's reply (also asked of a fake service on
// 127.0.0.1), the refusals and the warnings with their words.

#include <gtest/gtest.h>

#include <QTcpServer>

#include "admin/JuizesVarasRegras.h"
#include "admin/SecretariasRegras.h"
#include "support/DiarioFalso.h"

namespace {

// Exercises the rules for judges, their court links and the bailiffs' office links as plain
// functions, with no form or database: stored links are handed over as lists and an empty optional
// means that nothing is objected to. Periods are the common ground, with both end days included
// and a missing end meaning still open. The personnel service is covered in two steps, first the
// judging of raw replies and then the whole request against a local fake. D supplies the dates of
// the judges' tests, in March 2026 unless a month is given, so D(1, 6) is 1 June.
QDate D(int dia, int mes = 3) {
    return QDate(2026, mes, dia);
}

TEST(JuizesVarasRegras, PeriodosQueSeEncontram) {
    const Periodo guardado{D(10), D(20)};
    struct Caso {
        const char* nome;
        Periodo novo;
        bool sobrepostos;
    };
    // Against 10 to 20 March, a period ending on the 9th is free and one ending on the 10th is
    // not, because a single shared day is enough. An open period is judged by its start: from the
    // 21st it is free, from the 15th it meets the stored one.
    const Caso casos[] = {
        {"antes", {D(1), D(9)}, false},
        {"depois", {D(21), D(30)}, false},
        {"toca o início", {D(1), D(10)}, true},
        {"toca o fim", {D(20), D(30)}, true},
        {"dentro", {D(12), D(15)}, true},
        {"contém", {D(1), D(30)}, true},
        {"aberto depois", {D(21), std::nullopt}, false},
        {"aberto antes do fim", {D(15), std::nullopt}, true},
        {"aberto que começa antes", {D(1), std::nullopt}, true},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(PeriodosSobrepostos(c.novo, guardado), c.sobrepostos) << c.nome;
        // Overlap must not depend on the order of the arguments; swapping them also puts the open
        // periods in the second place.
        EXPECT_EQ(PeriodosSobrepostos(guardado, c.novo), c.sobrepostos) << c.nome << " (trocados)";
    }
    // A stored link left open meets everything after its start.
    const Periodo aberto{D(10), std::nullopt};
    EXPECT_TRUE(PeriodosSobrepostos({D(1, 12), D(2, 12)}, aberto));
    EXPECT_FALSE(PeriodosSobrepostos({D(1), D(9)}, aberto));
    EXPECT_TRUE(PeriodoContem(aberto, D(1, 12)));
    // The last day still belongs to the period, and the day after it does not.
    EXPECT_TRUE(PeriodoContem(guardado, D(20)));
    EXPECT_FALSE(PeriodoContem(guardado, D(21)));
}

TEST(JuizesVarasRegras, RespostaDoServicoDePessoal) {
    struct Caso {
        const char* nome;
        QByteArray corpo;
        RespostaMatricula esperada;
    };
    // The 14th character of the first line decides, not the words. In "+:NAO ENCONTR|ADO" it is
    // the bar, so the number is unknown; in "+:NAO ENCONT|RADO" the bar is 13th and the 14th is R,
    // which passes as a name. A first line of 13 characters has no 14th and is invalid too,
    // however long the second line is. An empty reply is a failure, which is kept apart from an
    // unknown number.
    const Caso casos[] = {
        {"nome do servidor", "+:HELENA QUIRO|GA TAVARES\n", RespostaMatricula::Valida},
        {"barra na 14ª posição", "+:NAO ENCONTR|ADO\n", RespostaMatricula::Invalida},
        {"barra na 13ª", "+:NAO ENCONT|RADO\n", RespostaMatricula::Valida},
        {"linha de 13", "+:NADA A VER1\nsegunda linha longa demais", RespostaMatricula::Invalida},
        {"linha de 14 com CR", "+:NAO ENCONTR|\r\n", RespostaMatricula::Invalida},
        {"sem resposta", "", RespostaMatricula::Falha},
    };
    for (const Caso& c : casos) EXPECT_EQ(JulgarRespostaMatricula(c.corpo), c.esperada) << c.nome;
    // Backspace arrives with an empty text, so a check for digits alone would shut it out and
    // leave typing errors impossible to correct.
    for (const auto& [tecla, texto, aceita] :
         {std::tuple{int(Qt::Key_5), QStringLiteral("5"), true},
          std::tuple{int(Qt::Key_Backspace), QString(), true},
          std::tuple{int(Qt::Key_A), QStringLiteral("a"), false},
          std::tuple{int(Qt::Key_Minus), QStringLiteral("-"), false},
          std::tuple{int(Qt::Key_Space), QStringLiteral(" "), false}})
        EXPECT_EQ(TeclaDeMatricula(tecla, texto), aceita) << texto.toStdString();
}

// The service asked on 127.0.0.1: the number in the path, each answer
// judged; a silent service or none at all is a failure, told as such.
TEST(JuizesVarasRegras, ServicoDePessoalFalso) {
    DiarioFalso servico;
    // Only the port is taken from the fake's address; the path and the query seen in the request
    // below are added by ConsultarMatricula.
    const QUrl base(QStringLiteral("http://127.0.0.1:%1").arg(QUrl(servico.Endereco()).port()));
    servico.Resposta = "+:HELENA QUIROGA TAVARES\n";
    // The number is passed with blanks around it, and the request checked below carries a bare
    // 2044.
    EXPECT_EQ(ConsultarMatricula(base, QStringLiteral(" 2044 "), 2000), RespostaMatricula::Valida);
    // This has to stop the test when no request arrived, since the next check reads the first
    // element.
    ASSERT_EQ(servico.Pedidos.size(), 1);
    EXPECT_TRUE(servico.Pedidos[0].startsWith(
        "GET /quadrix/?rs=buscarNomeFuncionario&rsargs[]=2044 HTTP/1.1"))
        << servico.Pedidos[0].left(80).toStdString();
    servico.Resposta = "+:NAO ENCONTR|ADO\n";
    EXPECT_EQ(ConsultarMatricula(base, QStringLiteral("99"), 2000), RespostaMatricula::Invalida);
    // The fake still holds the "not found" reply, so the change from invalid to failure comes from
    // the silence alone.
    servico.Silencioso = true;
    EXPECT_EQ(ConsultarMatricula(base, QStringLiteral("99"), 200), RespostaMatricula::Falha);

    // Listening without a port lets the system pick a free one. It is read while the server is
    // open, because a closed server reports 0; after the close nobody answers at that address.
    QTcpServer fechado;
    ASSERT_TRUE(fechado.listen(QHostAddress::LocalHost));
    const QUrl semServico(QStringLiteral("http://127.0.0.1:%1").arg(fechado.serverPort()));
    fechado.close();
    EXPECT_EQ(ConsultarMatricula(semServico, QStringLiteral("99"), 2000), RespostaMatricula::Falha);
}

TEST(JuizesVarasRegras, RecusasDoJuiz) {
    const DadosJuiz valido{QStringLiteral("HELENA"), QStringLiteral("2044"), true,
                           RespostaMatricula::Valida};
    // Returns the changed record and not the refusal, so that the table can hold the data and one
    // loop can judge all of it.
    auto com = [&](auto mudar) {
        DadosJuiz d = valido;
        mudar(d);
        return d;
    };
    // Shared by two cases: a number the service rejects and a service that is down give the same
    // refusal. A judge therefore cannot be saved while a configured service fails, whereas with no
    // service configured the number is accepted unasked.
    const Recusa invalida{QStringLiteral("A matrícula informada é inválida.\rDeve ser igual à "
                                         "matrícula do Quirelo."),
                          TipoMensagem::Aviso, -1, QStringLiteral("intMatriculaId")};
    const Recusa nomeRepetido{
        QStringLiteral("Já existe Juiz Cadastrado com este nome. Favor verificar cadastro."),
        TipoMensagem::Aviso, -1, QStringLiteral("strJuiz")};
    struct Caso {
        const char* nome;
        DadosJuiz dados;
        std::optional<Recusa> esperada;
    };
    const Caso casos[] = {
        {"válido", valido, std::nullopt},
        {"sem nome", com([](auto& d) { d.Nome = QStringLiteral("  "); }),
         Recusa{QStringLiteral("Nome do Juiz obrigatoriamente tem que ser informado."),
                TipoMensagem::Informacao, -1, QStringLiteral("strJuiz")}},
        {"sem matrícula", com([](auto& d) { d.Matricula.clear(); }),
         Recusa{QStringLiteral("A matrícula do juiz obrigatoriamente tem que ser informada."),
                TipoMensagem::Informacao, -1, QStringLiteral("intMatriculaId")}},
        {"recusada pelo serviço", com([](auto& d) { d.Consulta = RespostaMatricula::Invalida; }),
         invalida},
        {"serviço fora do ar", com([](auto& d) { d.Consulta = RespostaMatricula::Falha; }),
         invalida},
        {"sem serviço configurado", com([](auto& d) { d.Consulta.reset(); }), std::nullopt},
        {"nome repetido", com([](auto& d) { d.NomeRepetido = true; }), nomeRepetido},
        {"nome repetido, alterando", com([](auto& d) {
             // A repeated name stops only a new judge; an existing one who shares his name with
             // another can still be changed.
             d.NomeRepetido = true;
             d.Novo = false;
         }),
         std::nullopt},
        {"matrícula repetida", com([](auto& d) { d.MatriculaRepetida = true; }),
         Recusa{QStringLiteral("Já existe Juiz Cadastrado com esta matrícula. Favor verificar "
                               "cadastro."),
                TipoMensagem::Aviso, -1, QStringLiteral("intMatriculaId")}},
    };
    for (const Caso& c : casos) EXPECT_EQ(RecusaJuiz(c.dados), c.esperada) << c.nome;
    // The codes agree with what fnVinculosJuiz gives in the database test: 1 for a judge with a
    // court link alone, 2 once a distribution is his as well.
    EXPECT_EQ(RecusaExclusaoJuiz(0), std::nullopt);
    EXPECT_TRUE(RecusaExclusaoJuiz(1)->Mensagem.contains(QStringLiteral("vinculado a uma vara")));
    EXPECT_TRUE(RecusaExclusaoJuiz(2)->Mensagem.contains(QStringLiteral("processo(s)")));
}

TEST(JuizesVarasRegras, VinculoDeJuizAVara) {
    // The dates are kept as typed text, so the rule itself has to cope with an empty input mask
    // and with the order of the two dates.
    const DadosVaraJuiz valido{
        QStringLiteral("01/03/2026"), QStringLiteral("31/03/2026"), 2, 1, 13, true};
    auto com = [&](auto mudar) {
        DadosVaraJuiz d = valido;
        mudar(d);
        return d;
    };
    struct Caso {
        const char* nome;
        DadosVaraJuiz dados;
        std::optional<QString> mensagem;
        QString controle;
    };
    // A mask with nothing but its slashes counts as no date. An end on the day of the start is
    // accepted as a link of one day, while 28/02 against a start of 01/03 is refused.
    const Caso casos[] = {
        {"válido", valido, std::nullopt, {}},
        {"sem início", com([](auto& d) { d.Inicio.clear(); }),
         QStringLiteral("Campo obrigatório.\rInforme a data inicial"), QStringLiteral("dtaInicio")},
        {"sem término", com([](auto& d) { d.Termino = QStringLiteral("  /  /    "); }),
         QStringLiteral("Campo obrigatório.\rInforme a data Final"), QStringLiteral("dtaTermino")},
        {"término antes do início", com([](auto& d) { d.Termino = QStringLiteral("28/02/2026"); }),
         QStringLiteral("A data de término não pode ser menor que o início"),
         QStringLiteral("dtaTermino")},
        {"término no início", com([](auto& d) { d.Termino = d.Inicio; }), std::nullopt, {}},
        {"sem juiz", com([](auto& d) { d.JuizId = 0; }),
         QStringLiteral("Campo obrigatório.\rInforme o Juiz"), QStringLiteral("intJuizId")},
        {"novo sem vara", com([](auto& d) { d.VaraId = 0; }),
         QStringLiteral("Campo obrigatório.\rInforme a Vara"), QStringLiteral("intVaraId")},
        {"existente sem vara",
         com([](auto& d) {
             // The court is demanded of a new link only; on the form that field is locked once the
             // link has been saved.
             d.VaraId = 0;
             d.Novo = false;
         }),
         std::nullopt,
         {}},
        {"sem situação", com([](auto& d) { d.SituacaoId = 0; }),
         QStringLiteral("Campo obrigatório.\rInforme a Situação do Juiz"),
         QStringLiteral("intTipoSituacaoJuizId")},
    };
    for (const Caso& c : casos) {
        const std::optional<Recusa> r = RecusaVaraJuiz(c.dados);
        // Both sides must agree on whether there is a refusal before either is dereferenced;
        // accepted cases then skip the comparison of words.
        ASSERT_EQ(r.has_value(), c.mensagem.has_value()) << c.nome;
        if (!r) continue;
        EXPECT_EQ(r->Mensagem, *c.mensagem) << c.nome;
        EXPECT_EQ(r->Controle, c.controle) << c.nome;
    }
}

// Overlaps of links in one court: the same situation meets when the periods
// share a day (touching, inside, containing, open-ended); a titular meets
// every titular, except in a district of type 3; a link never meets itself.
TEST(JuizesVarasRegras, ConflitosDeVinculos) {
    // Each entry holds the link's number, the judge, the situation and the period. The third
    // covers the whole of March under situation 14, so it would turn up in the March cases below
    // if the situation were not compared.
    const QList<VinculoGuardado> guardados = {
        {1, 10, 13, {D(10), D(20)}},
        {2, 11, 12, {D(1, 1), std::nullopt}},  // the titular, open-ended
        {3, 12, 14, {D(1), D(31)}},
    };
    auto ids = [](const QList<VinculoGuardado>& vs) {
        QList<int> r;
        for (const auto& v : vs) r << v.Id;
        return r;
    };
    struct Caso {
        const char* nome;
        Periodo novo;
        int situacao;
        int proprio;
        QList<int> esperados;
    };
    // With the stored substitute on 10 to 20 March, a start on the 20th meets link 1 and a start
    // on the 21st meets none. The fourth value is the link being changed, 0 for a new one: 5 to 25
    // March gives link 1 for a new link and nothing when link 1 itself is moved.
    const Caso casos[] = {
        {"substituto tocando o fim", {D(20), D(25)}, 13, 0, {1}},
        {"substituto dentro", {D(12), D(13)}, 13, 0, {1}},
        {"substituto contendo", {D(5), D(25)}, 13, 0, {1}},
        {"substituto depois", {D(21), D(25)}, 13, 0, {}},
        {"o próprio vínculo", {D(5), D(25)}, 13, 1, {}},
        {"titular contra o aberto", {D(1, 6), D(30, 6)}, 12, 0, {2}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ids(ConflitosSituacao(guardados, c.novo, c.situacao, c.proprio)), c.esperados)
            << c.nome;
    // The same June period is asked three times against the titular open since January. It is
    // found for a new link in a district of type 1, passed over when it is the link being changed,
    // and ignored in type 3.
    EXPECT_EQ(ids(ConflitosTitular(guardados, {D(1, 6), D(30, 6)}, 0, 1)), QList<int>{2});
    EXPECT_EQ(ids(ConflitosTitular(guardados, {D(1, 6), D(30, 6)}, 2, 1)), QList<int>{});
    EXPECT_EQ(ids(ConflitosTitular(guardados, {D(1, 6), D(30, 6)}, 0, 3)), QList<int>{});
    EXPECT_EQ(AvisoSituacaoRepetida().Tipo, TipoMensagem::Aviso);
    EXPECT_EQ(AvisoTitularRepetido().Tipo, TipoMensagem::Informacao);
}

TEST(JuizesVarasRegras, AvisoDeAtividades) {
    // When all the counts are zero there is no message at all, not one with an empty list.
    const QList<ContagemAtividade> nada = {{QStringLiteral("Movimento(s)"), 0},
                                           {QStringLiteral("Distribuição(ões)"), 0}};
    EXPECT_EQ(AvisoAtividades(nada, QStringLiteral("01/03/2026"), QStringLiteral("31/03/2026"),
                              ModoAtividade::Alterar, false),
              std::nullopt);
    // The zero in the middle must leave no line behind: counts of 3, 0 and 1 give two lines. Each
    // line ends with its own break, so the closing sentence is joined on directly.
    const QList<ContagemAtividade> algumas = {{QStringLiteral("Movimento(s)"), 3},
                                              {QStringLiteral("Distribuição(ões)"), 0},
                                              {QStringLiteral("Audiência(s)"), 1}};
    const QString cabeca = QStringLiteral(
        "Juiz possui as seguintes atividades no período de 01/03/2026 a 31/03/2026:\r\r"
        " - 3 Movimento(s)\r - 1 Audiência(s)\r");
    struct Caso {
        ModoAtividade modo;
        bool irrestrito;
        QString fecho;
        TipoMensagem tipo;
    };
    // The mode sets the kind of message, a warning for a change and an error for a deletion, while
    // the user's right alters only the closing words. Both rights get a message back, so its
    // presence alone does not tell the caller that the action is barred.
    const Caso casos[] = {
        {ModoAtividade::Alterar, true,
         QStringLiteral("Certifique-se antes de ALTERAR os dados desse Juiz nessa vara e período."),
         TipoMensagem::Aviso},
        {ModoAtividade::Alterar, false,
         QStringLiteral("Impossível ALTERAR o juiz para o período informado."),
         TipoMensagem::Aviso},
        {ModoAtividade::Excluir, true,
         QStringLiteral("Certifique-se antes de EXCLUIR o Juiz dessa vara e período."),
         TipoMensagem::Erro},
        {ModoAtividade::Excluir, false,
         QStringLiteral("Impossível EXCLUIR Juiz dessa vara e período."), TipoMensagem::Erro},
    };
    for (const Caso& c : casos) {
        const std::optional<Recusa> r =
            AvisoAtividades(algumas, QStringLiteral("01/03/2026"), QStringLiteral("31/03/2026"),
                            c.modo, c.irrestrito);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->Mensagem, cabeca + c.fecho);
        EXPECT_EQ(r->Tipo, c.tipo);
    }
}

}  // namespace

// ---------------------------------------------------------------- bailiffs' offices

namespace {

TEST(SecretariasRegras, OficialUnicoESobreposicao) {
    // A fixed today keeps the results independent of the day on which the test runs.
    const QDate hoje(2026, 3, 15);
    const QList<VinculoOficial> vinculos = {
        {1, 100, 7, {QDate(2026, 1, 1), std::nullopt}},         // A, active
        {2, 100, 7, {QDate(2025, 1, 1), QDate(2025, 12, 31)}},  // A, closed
        {3, 101, 8, {QDate(2026, 1, 1), std::nullopt}},         // B, another office
    };
    const std::optional<QDate> fechaHoje = hoje;
    // Closing link 1 today would leave office 7 with nobody: link 2 ended in 2025 and link 3
    // belongs to office 8. A link that ends today already counts as not serving.
    EXPECT_TRUE(RecusaUnicoOficialAtivo(vinculos, 1, 7, fechaHoje, hoje, false).has_value());
    EXPECT_TRUE(
        RecusaUnicoOficialAtivo(vinculos, 1, 7, QDate(2026, 1, 2), hoje, false).has_value());
    // An end set for tomorrow, or none, keeps the bailiff active today, so nothing is refused.
    EXPECT_FALSE(RecusaUnicoOficialAtivo(vinculos, 1, 7, QDate(2026, 3, 16), hoje, false));
    EXPECT_FALSE(RecusaUnicoOficialAtivo(vinculos, 1, 7, std::nullopt, hoje, false));
    // The last argument marks a deletion; the link is then lost whatever its end date, and the
    // open end accepted just above no longer helps.
    EXPECT_TRUE(RecusaUnicoOficialAtivo(vinculos, 1, 7, std::nullopt, hoje, true).has_value());
    // Deleting a link that serves nobody today is free; closing a new old one too
    // while the active link stays.
    EXPECT_FALSE(RecusaUnicoOficialAtivo(vinculos, 2, 7, std::nullopt, hoje, true));
    EXPECT_FALSE(RecusaUnicoOficialAtivo(vinculos, 0, 7, QDate(2024, 6, 30), hoje, false));
    QList<VinculoOficial> comOutro = vinculos;
    // A second bailiff active in office 7 since 1 March makes the closing refused earlier
    // acceptable. He is added to a copy because the checks that follow rely on the original list.
    comOutro.append({4, 101, 7, {QDate(2026, 3, 1), std::nullopt}});
    EXPECT_FALSE(RecusaUnicoOficialAtivo(comOutro, 1, 7, fechaHoje, hoje, false));

    // One day is enough to clash: 31 December 2025 is the last day of link 2, of the same bailiff
    // in the same office.
    EXPECT_TRUE(
        RecusaSobreposicaoOficial(vinculos, 0, 7, 100, {QDate(2025, 12, 31), QDate(2025, 12, 31)}));
    // Link 2 is left out of its own comparison, and June 2025 lies before link 1 begins, so the
    // change is free.
    EXPECT_FALSE(
        RecusaSobreposicaoOficial(vinculos, 2, 7, 100, {QDate(2025, 6, 1), QDate(2025, 6, 30)}));
    // Bailiff and office must both match for a clash. Bailiff 101 is linked only to office 8 and
    // bailiff 100 only to office 7, so crossing them is free in both directions.
    EXPECT_FALSE(RecusaSobreposicaoOficial(vinculos, 0, 7, 101, {QDate(2026, 2, 1), std::nullopt}));
    EXPECT_FALSE(RecusaSobreposicaoOficial(vinculos, 0, 8, 100, {QDate(2026, 2, 1), std::nullopt}));

    EXPECT_EQ(RecusaCartorioOficial({QString(), QString(), 7, 100})->Mensagem,
              QStringLiteral("Campo obrigatório.\rInforme a data inicial"));
    EXPECT_EQ(
        RecusaCartorioOficial({QStringLiteral("10/03/2026"), QStringLiteral("09/03/2026"), 7, 100})
            ->Mensagem,
        QStringLiteral("A data de término não pode ser menor que o início"));
    // The empty end mask raises no objection and the check moves on to the missing office. Unlike
    // a judge's court link, a bailiff's link may be saved without an end.
    EXPECT_EQ(
        RecusaCartorioOficial({QStringLiteral("10/03/2026"), QStringLiteral("  /  /    "), 0, 100})
            ->Controle,
        QStringLiteral("intCartorioId"));
    EXPECT_EQ(RecusaCartorioOficial({QStringLiteral("10/03/2026"), QString(), 7, 0})->Mensagem,
              QStringLiteral("Campo obrigatório.\rInforme o Oficial de Justiça"));
    EXPECT_FALSE(RecusaCartorioOficial(
        {QStringLiteral("10/03/2026"), QStringLiteral("10/03/2026"), 7, 100}));
}

}  // namespace
