// The alteration of a distributed initial petition as the database decides
// it: what a success writes (the case's row, the class history, the moved
// links, the slip, the origin, letter and inquiry rows), what it refuses
// and that a refusal writes nothing, the duty-hours rule, the exceptional
// update period, the callers that may run it, and two workstations tying
// one slip at once.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>
#include <thread>
#include <vector>

#include "intake/AlterarPeticaoInicial.h"
#include "platform/db/Query.h"
#include "support/DistribuicaoTeste.h"

namespace {

using distribuicao_teste::DistribuicaoTeste;

// Runs the petition alteration against the test database and judges it by the returned code and
// message and by what the tables hold afterwards. SetUp seeds extra rows and distributes one case,
// whose id stays in processo_. Entrada builds a request that repeats that case as distributed; a
// test changes the fields it is about, sends the request through Alterar and reads the result back
// with Campo, Valor, Contar or Escrito. SetUp has to run first, because Entrada and Campo both
// depend on processo_.
struct Resposta {
    // Stays at -1000 when the call does not answer with exactly one row, so a missing answer
    // cannot pass for success, which is 0.
    int erro = -1000;
    QString msg;
};

class AlterarPeticaoInicialTest : public DistribuicaoTeste {
  protected:
    void SetUp() override {
        DistribuicaoTeste::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so the failure has to be
        // tested here; otherwise the seeding would go on against a half-built fixture.
        if (HasFatalFailure()) return;
        // A second class of the test competence, one that asks for no
        // costs, parties and lawyers to choose, and a slip of the district.
        ExecutarAdmin(QStringLiteral(
            "insert into tblClasseCNJ (intClasseCNJId, strClasseCNJ, intClasseCNJPaiId, "
            "  intClassificacaoId, bolExigeCustas) values (90002, 'Outra Classe', 1, 1, 'S'),"
            "  (90003, 'Classe Sem Custas', 1, 1, 'N');"
            "insert into tblCompetenciaClasseCNJ (intCompetenciaId, intClasseCNJId) values (90, 90002),"
            "  (90, 90003), (91, 90002);"
            "insert into tblParte (intParteId, strParte, intMunicipioComarcaId) values"
            "  (9001, 'AUTOR ESCOLHIDO', 2101), (9002, 'RÉU ESCOLHIDO', 2101);"
            "insert into tblAdvogado (intAdvogadoId, strAdvogado) values (9101, 'ADVOGADO ANTIGO'),"
            "  (9102, 'ADVOGADO NOVO');"
            "insert into tblBoleto (intNumeroBoleto, intMunicipioComarcaId, intBoletoStatusId)"
            "  values (12345678901234999, 2101, 2), (11122233344, 2101, 2);"));
        // The names given here are repeated in Entrada, so an alteration sent without changes
        // describes the same petition.
        EntradaDistribuicao e = Peticao();
        e.ParteAtiva = QStringLiteral("AUTOR DA PETIÇÃO");
        e.PartePassiva = QStringLiteral("RÉU DA PETIÇÃO");
        e.AdvogadoParteAtiva = QStringLiteral("ADVOGADO ANTIGO");
        // Gives the case a lawyer link to 9101, which the success test later expects to find
        // pointing at 9102.
        e.intAdvogadoAutorId = 9101;
        const auto r = Distribuir(e);
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs with
        // processo_ still at 0.
        ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
        processo_ = r.processo;
    }

    // The case as distributed, with legal aid so that no slip is owed.
    EntradaAlteracaoPeticao Entrada() const {
        EntradaAlteracaoPeticao e;
        e.MunicipioComarcaId = 2101;
        e.ProcessoId = processo_;
        // Same class and competence as the distribution used, so the request needs no motive until
        // a test changes the class.
        e.NovaClasseCNJId = distribuicao_teste::kClasse;
        e.NovaCompetenciaId = distribuicao_teste::kCompetencia;
        e.ParteAtiva = QStringLiteral("AUTOR DA PETIÇÃO");
        e.PartePassiva = QStringLiteral("RÉU DA PETIÇÃO");
        e.AdvogadoParteAtiva = QStringLiteral("ADVOGADO ANTIGO");
        e.QuantidadeDocumentos = 1;
        e.Volumes = 1;
        e.ValorAcao = 0.0;
        e.AssistenciaJudiciaria = true;
        e.MunicipioTermoId = 2101;
        e.ClassificacaoId = 1;
        // Has to be the id of the user behind the connection: the distribution login is accepted
        // with 2 and gets -1 with 4.
        e.UsuarioId = 2;
        return e;
    }

    // Reads the single answer row by its columns erro and MSG. An exception from the database is
    // let through, which the test of the callers relies on to recognise a call refused by rights.
    Resposta Alterar(Conexao& conexao, const EntradaAlteracaoPeticao& e) {
        auto linha = ExecutarAlteracaoPeticao(conexao, e);
        if (!linha || linha->RecordCount() != 1) return {};
        return {linha->FieldByName(u"erro").AsInteger(), linha->FieldByName(u"MSG").AsString()};
    }
    // As the distribution desk's alteration screen sends it.
    Resposta Alterar(const EntradaAlteracaoPeticao& e) { return Alterar(Mesa(), e); }

    // The argument is pasted into the select, so it may be an expression as well as a column. The
    // ::text cast binds tighter than ||, so in a joined expression it reaches the last operand
    // alone, and one null operand makes the whole text null. A null and a missing row both come
    // back as an empty string; callers that must tell a null apart wrap it in coalesce.
    QString Campo(const QString& coluna) {
        return Valor(QStringLiteral("select %1::text from tblProcesso where intProcessoId = %2 and "
                                    "intMunicipioComarcaId = 2101")
                         .arg(coluna)
                         .arg(processo_))
            .toString();
    }

    // Everything an alteration may write, at once.
    QString Escrito() {
        // Case and party rows are hashed whole, so a single changed column alters the text, and
        // they are ordered by id so that equal rows give equal hashes. The other tables enter by
        // their row count. The coalesce is needed because string_agg over no rows is null, and one
        // null would turn the whole concatenation into null, making any two snapshots look equal.
        return Valor(QStringLiteral(
                         "select (select md5(string_agg(p::text, '|' order by intProcessoId)) from "
                         "tblProcesso p) || (select count(*) from tblProcessoParte) || '/' || "
                         "(select md5(coalesce(string_agg(x::text, '|' order by "
                         "intProcessoParteId), '')) from tblProcessoParte x) || '/' || "
                         "(select count(*) from tblProcessoParteAdvogado) || '/' || "
                         "(select count(*) from tblProcessoClasseCNJHistorico) || '/' || "
                         "(select count(*) from tblBoleto) || '/' || (select count(*) from "
                         "tblProcessoOrigem) || '/' || (select count(*) from tblCartaPrecatoria) "
                         "|| '/' || (select count(*) from tblInquerito)"))
            .toString();
    }

    // Id of the case distributed by SetUp; a test working on a second case has to overwrite
    // ProcessoId in what Entrada returns.
    int processo_ = 0;
};

// Changes nearly every field in one request, then follows the change through the case row, the
// class history, the party links and the lawyer link.
TEST_F(AlterarPeticaoInicialTest, SucessoGravaOProcessoAHistoriaDaClasseEMoveOsVinculos) {
    EntradaAlteracaoPeticao e = Entrada();
    // SetUp links 90002 to competence 90 as well, so the class can change while the competence
    // stays the same.
    e.NovaClasseCNJId = 90002;
    e.Motivo = QStringLiteral("Classe errada na petição");
    e.ParteAtiva = QStringLiteral("AUTOR ESCOLHIDO");
    e.ParteAutorId = 9001;
    e.PartePassiva = QStringLiteral("RÉU ESCOLHIDO");
    e.ParteReuId = 9002;
    // The custody mark belongs to the defendant's link and the secrecy to both. The links are
    // therefore expected as 9001SNS (author, not in custody, secret) and 9002NSS (not author, in
    // custody, secret).
    e.ReuPreso = true;
    e.AdvogadoParteAtiva = QStringLiteral("ADVOGADO NOVO");
    e.AdvogadoAutorId = 9102;
    e.ValorAcao = 1234567.89;
    e.QuantidadeDocumentos = 7;
    e.Volumes = 2;
    e.SegredoJustica = true;
    e.Observacao = QStringLiteral("<p>alterada</p>");
    e.NumeroProcessoAntigo = QStringLiteral("999");  // not an exceptional case: kept as it was
    const Resposta r = Alterar(e);
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    EXPECT_EQ(r.msg, QStringLiteral("Operação feita com sucesso"));

    EXPECT_EQ(Campo(QStringLiteral("intClasseCNJId")), QStringLiteral("90002"));
    // The amount is compared as the text of the stored column, so a lost cent or a rounding would
    // show.
    EXPECT_EQ(Campo(QStringLiteral("monAcao")), QStringLiteral("1234567.89"));
    EXPECT_EQ(Campo(QStringLiteral("intQuantidadeDocumentos || '/' || intVolumes")),
              QStringLiteral("7/2"));
    // Three one-letter flags read side by side, S for each that was set; legal aid is on because
    // Entrada sets it.
    EXPECT_EQ(Campo(QStringLiteral("bolSegredoJustica || bolReuPreso || bolAssistenciaJudiciaria")),
              QStringLiteral("SSS"));
    EXPECT_EQ(Campo(QStringLiteral("intParteAutorId || '/' || intParteReuId || '/' || "
                                   "intAdvogadoAutorId")),
              QStringLiteral("9001/9002/9102"));
    EXPECT_EQ(Campo(QStringLiteral("strObservacao")), QStringLiteral("<p>alterada</p>"));
    // The 999 sent above must not arrive; a null column reads as empty through Campo.
    EXPECT_TRUE(Campo(QStringLiteral("strNumeroProcessoAntigo")).isEmpty());

    // The class change with its motive, user and time.
    EXPECT_EQ(Valor(QStringLiteral("select intClasseCNJAnteriorId || '/' || intClasseCNJNovaId || "
                                   "'/' || strMotivo || '/' || intUsuarioId || '/' || "
                                   "(dtaAlteracao > now() - interval '1 hour')::text "
                                   "from tblProcessoClasseCNJHistorico where intProcessoId = %1")
                        .arg(processo_))
                  .toString(),
              QStringLiteral("90001/90002/Classe errada na petição/2/true"));

    // The links the distribution made now name the chosen parties and
    // lawyer, follow the secrecy and the custody, and no link was added.
    EXPECT_EQ(Valor(QStringLiteral("select string_agg(intParteId || bolParteAutora || bolPreso || "
                                   "bolSegredoJustica, ',' order by intParteId) from "
                                   "tblProcessoParte where intProcessoId = %1 and "
                                   "intMunicipioComarcaId = 2101")
                        .arg(processo_))
                  .toString(),
              QStringLiteral("9001SNS,9002NSS"));
    // Reaches the lawyers through the party links of the case. A link that was added instead of
    // moved would give two ids, such as 9101,9102, and fail the comparison.
    EXPECT_EQ(Valor(QStringLiteral("select string_agg(a.intAdvogadoId::text, ',') from "
                                   "tblProcessoParteAdvogado a join tblProcessoParte pp on "
                                   "pp.intProcessoParteId = a.intProcessoParteId where "
                                   "pp.intProcessoId = %1 and pp.intMunicipioComarcaId = 2101")
                        .arg(processo_))
                  .toString(),
              QStringLiteral("9102"));

    // Saved again unchanged: no second history row.
    ASSERT_EQ(Alterar(e).erro, 0);
    // The second call still carries a motive, but its class 90002 is already the stored one. What
    // makes a history row is the change, not the presence of a motive.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoClasseCNJHistorico")), 1);
}

// Takes one snapshot before the loop and compares it after each refusal, so a row written by any
// case is reported under that case's name.
TEST_F(AlterarPeticaoInicialTest, RecusasNaoEscrevemNada) {
    struct Caso {
        const char* nome;
        // The lambdas capture nothing, which is what lets them convert to a plain function
        // pointer.
        void (*mudar)(EntradaAlteracaoPeticao&);
        int erro;
        // Compared as a prefix, so the text that may follow it in the answer is not fixed by this
        // table.
        const char* mensagem;
    };
    const std::vector<Caso> casos = {
        {"classe sem motivo", [](EntradaAlteracaoPeticao& e) { e.NovaClasseCNJId = 90002; }, 6,
         "A Classe CNJ foi alterada, mas não foi informado o motivo."},
        {"outra competência fora do período",
         [](EntradaAlteracaoPeticao& e) {
             // Class 90002 is linked to competence 91 and a motive is given, so neither the class
             // nor the motive gives a reason to refuse; what remains is that the case already has
             // competence 90.
             e.NovaCompetenciaId = 91;
             e.NovaClasseCNJId = 90002;
             e.Motivo = QStringLiteral("m");
         },
         4, "Este processo já tem uma competência informada."},
        {"classe fora da competência",
         [](EntradaAlteracaoPeticao& e) {
             // SetUp uses class 1 as the parent of its new classes and does not link it to
             // competence 90. The motive is filled so that the expected code is 3 and not the 6 of
             // a missing motive.
             e.NovaClasseCNJId = 1;
             e.Motivo = QStringLiteral("m");
         },
         3, "Por favor, selecione uma Classe CNJ válida na árvore!"},
        {"processo de outra comarca", [](EntradaAlteracaoPeticao& e) { e.ProcessoId += 100000; }, 1,
         "Processo não encontrado nesta comarca."},
        {"sem autor nem réu",
         [](EntradaAlteracaoPeticao& e) {
             // Two blanks have to count as no name at all, the same as the cleared defendant
             // below.
             e.ParteAtiva = QStringLiteral("  ");
             e.PartePassiva.clear();
         },
         7, "Por favor, informe o Autor ou o Réu Ação!"},
        {"custas devidas sem boleto",
         [](EntradaAlteracaoPeticao& e) { e.AssistenciaJudiciaria = false; }, 10,
         "Por favor, informe o número do boleto!"},
        {"boleto inexistente", [](EntradaAlteracaoPeticao& e) { e.NumeroBoleto = 99999999999; }, -4,
         "O boleto não foi encontrado em tblBoleto"},
        {"boleto de internet já cadastrado",
         [](EntradaAlteracaoPeticao& e) {
             // SetUp has already registered this number. With Internet set the slip is one to be
             // registered, so finding it there is the error; without the flag an existing number
             // is what the alteration looks for.
             e.NumeroBoleto = 11122233344;
             e.Internet = true;
         },
         -8, "Boleto ja cadastrado."},
        {"plantão em horário de expediente",
         [](EntradaAlteracaoPeticao& e) {
             e.Plantao = true;
             // 6 March 2024 is a Wednesday, so 10:00 falls within working hours.
             e.DataPlantao = QDateTime(QDate(2024, 3, 6), QTime(10, 0));
         },
         9, "A data do plantão não é válida."},
        {"parte inexistente", [](EntradaAlteracaoPeticao& e) { e.ParteAutorId = 987654; }, 13,
         "A parte autora informada não existe no cadastro."},
    };
    const QString antes = Escrito();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Starts again from the valid request, so the change of one case does not carry over into
        // the next.
        EntradaAlteracaoPeticao e = Entrada();
        caso.mudar(e);
        const Resposta r = Alterar(e);
        EXPECT_EQ(r.erro, caso.erro) << r.msg.toStdString();
        EXPECT_TRUE(r.msg.startsWith(QString::fromUtf8(caso.mensagem))) << r.msg.toStdString();
        EXPECT_EQ(Escrito(), antes);
    }
}

// The accepted times lie on both sides of the Wednesday's working hours: 07:59 and 18:00 pass
// while 10:00 is refused. The same 10:00 passes on a Saturday and on a holiday.
TEST_F(AlterarPeticaoInicialTest, DataDoPlantaoSoForaDoExpedienteENuncaNoFuturo) {
    struct Caso {
        QDateTime data;
        bool aceita;
    };
    const QDate quarta(2024, 3, 6);
    const std::vector<Caso> casos = {
        {QDateTime(quarta, QTime(10, 0)), false},
        {QDateTime(quarta, QTime(7, 59)), true},
        {QDateTime(quarta, QTime(18, 0)), true},
        {QDateTime(QDate(2024, 3, 9), QTime(10, 0)), true},   // a Saturday
        {QDateTime(QDate(2025, 3, 19), QTime(10, 0)), true},  // a holiday of the district
        {QDateTime::currentDateTime().addDays(2), false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.data.toString(Qt::ISODate).toStdString());
        EntradaAlteracaoPeticao e = Entrada();
        e.Plantao = true;
        e.DataPlantao = caso.data;
        const Resposta r = Alterar(e);
        EXPECT_EQ(r.erro, caso.aceita ? 0 : 9) << r.msg.toStdString();
        if (caso.aceita) {
            // Both sides are cut to the minute, so seconds take no part in the comparison.
            EXPECT_EQ(Campo(QStringLiteral("to_char(dtaPlantao, 'YYYY-MM-DD HH24:MI')")),
                      caso.data.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        }
    }
    // Duty unchecked clears the date.
    ASSERT_EQ(Alterar(Entrada()).erro, 0);
    // The last case of the loop is refused, so the row still held the holiday's date before this
    // alteration cleared it. The coalesce turns the null date into '-', giving N-; without it the
    // null would swallow the flag and Campo would return an empty text.
    EXPECT_EQ(Campo(QStringLiteral("bolPlantao || coalesce(dtaPlantao::text, '-')")),
              QStringLiteral("N-"));
}

// The steps build on one another: the competence is emptied, then the quotas are removed, and only
// then is the period opened. Opening it earlier would lift the two rules that the first steps
// expect to see refuse.
TEST_F(AlterarPeticaoInicialTest, CompetenciaEClasseSoPelaVaraForaDoPeriodoELivresNele) {
    // A case of the test courts without a competence yet may get one of its
    // own court only.
    ExecutarAdmin(QStringLiteral("update tblProcesso set intCompetenciaId = null where "
                                 "intProcessoId = %1")
                      .arg(processo_));
    EntradaAlteracaoPeticao e = Entrada();
    e.NovaCompetenciaId = 91;  // linked to court 95 only
    // Class 90002 belongs to competence 91, so the refusal is about the court and not about a
    // class outside its competence.
    e.NovaClasseCNJId = 90002;
    e.Motivo = QStringLiteral("m");
    Resposta r = Alterar(e);
    EXPECT_EQ(r.erro, 4);
    EXPECT_TRUE(r.msg.startsWith(QStringLiteral(
        "A competência escolhida não esta vinculada à vara do processo ou não é exclusiva dessa "
        "vara.\nEste procedimento")))
        << r.msg.toStdString();

    // A class whose competences have no quota for the case's registry office.
    ExecutarAdmin(
        QStringLiteral("delete from tblQuantidadeDistribuicao where intCompetenciaId = 90"));
    // Asks for the case's own competence and class again, so the missing quota is what gets
    // refused, with 5.
    e = Entrada();
    r = Alterar(e);
    EXPECT_EQ(r.erro, 5);
    EXPECT_EQ(r.msg, QStringLiteral("A classe escolhida não pode ser distribuída para esta "
                                    "secretaria. \nVá a redistribuição para alterar esta ação."));
    // Both refusals left the competence null, which the coalesce shows as 0.
    EXPECT_EQ(Campo(QStringLiteral("coalesce(intCompetenciaId, 0)")), QStringLiteral("0"));

    // While an update period is open both are sent as chosen.
    ExecutarAdmin(QStringLiteral(
        "insert into tblPeriodoExcepcional (intMunicipioComarcaId, dtaInicio, dtaTermino, chrTipo)"
        " values (2101, now() - interval '1 day', now() + interval '1 day', 'A')"));
    e = Entrada();
    // The same competence that was refused with 4 above, with the quotas of 90 still deleted, now
    // passes because the period covers the present moment.
    e.NovaCompetenciaId = 91;
    e.NovaClasseCNJId = 90002;
    e.Motivo = QStringLiteral("Cadastro atualizado");
    r = Alterar(e);
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    EXPECT_EQ(Campo(QStringLiteral("intCompetenciaId || '/' || intClasseCNJId")),
              QStringLiteral("91/90002"));
    // Read without a filter, because the refused attempts wrote no history and a single row is
    // expected. The earlier competence was null, hence the 0 before 91.
    EXPECT_EQ(Valor(QStringLiteral("select coalesce(intCompetenciaAnteriorId, 0) || '/' || "
                                   "intCompetenciaNovaId from tblProcessoClasseCNJHistorico"))
                  .toString(),
              QStringLiteral("0/91"));
}

TEST_F(AlterarPeticaoInicialTest, BoletoNovoLigadoOuRegistradoERecusadoEmOutroProcesso) {
    // A slip of the costs office is tied with its payment date.
    EntradaAlteracaoPeticao e = Entrada();
    // Turns off the exemption set by Entrada, so a slip is owed and its number has to be given.
    e.AssistenciaJudiciaria = false;
    // Odd and above 2^53 (9007199254740992), so a double could not hold it exactly. The comparison
    // of all its digits below would show a number that had been rounded on the way.
    e.NumeroBoleto = 12345678901234999;
    e.DataPagamento = QDate(2024, 2, 1);
    Resposta r = Alterar(e);
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    EXPECT_EQ(
        Valor(QStringLiteral("select b.intNumeroBoleto || '/' || b.dtaPagamento::date from "
                             "tblProcesso p join tblBoleto b on b.intBoletoId = p.intBoletoId "
                             "where p.intProcessoId = %1")
                  .arg(processo_))
            .toString(),
        QStringLiteral("12345678901234999/2024-02-01"));
    // A recorded slip is not swapped here.
    e.NumeroBoleto = 11122233344;
    // 11122233344 is registered and tied to no case, so the -7 comes from the slip this case
    // already has.
    EXPECT_EQ(Alterar(e).erro, -7);

    // A second case cannot take it; an online slip is registered for it.
    EntradaDistribuicao outra = Peticao();
    outra.ParteAtiva = QStringLiteral("OUTRO AUTOR");
    const auto segundo = Distribuir(outra);
    ASSERT_EQ(segundo.erro, 0);
    EntradaAlteracaoPeticao s = Entrada();
    // Entrada points at the first case; without this line the request would alter that one again.
    s.ProcessoId = segundo.processo;
    s.AssistenciaJudiciaria = false;
    s.NumeroBoleto = 12345678901234999;
    r = Alterar(s);
    EXPECT_EQ(r.erro, -7);
    EXPECT_EQ(r.msg, QStringLiteral("O número de boleto informado já está cadastrado para outro "
                                    "processo."));
    // This number is not among the seeded slips. Internet is what lets it be registered, where an
    // unknown number otherwise ends in -4.
    s.NumeroBoleto = 55566677788;
    s.Internet = true;
    // Sent as 150.3 and expected back as 150.30, since the column keeps two decimals.
    s.ValorBoleto = 150.3;
    s.DataPagamento = QDate(2024, 2, 2);
    r = Alterar(s);
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    EXPECT_EQ(
        Valor(QStringLiteral("select b.bolInternet || '/' || b.monValorBoleto || '/' || "
                             "b.bolCustasOuReceita || '/' || b.intBoletoStatusId from "
                             "tblProcesso p join tblBoleto b on b.intBoletoId = p.intBoletoId "
                             "and b.intMunicipioComarcaId = p.intMunicipioComarcaId where "
                             "p.intProcessoId = %1")
                  .arg(segundo.processo))
            .toString(),
        QStringLiteral("S/150.30/C/2"));
}

TEST_F(AlterarPeticaoInicialTest, SemBoletoQuandoOriundoDeOutraComarcaOuClasseSemCustas) {
    EntradaAlteracaoPeticao e = Entrada();
    e.AssistenciaJudiciaria = false;
    // No legal aid and no slip number would be refused with 10; coming from another district is
    // what lifts the demand.
    e.ComarcaOrigem = true;
    e.NumeroProcessoComarca = QStringLiteral("0001/2020");
    e.MunicipioComarcaOrigemId = 2101;
    Resposta r = Alterar(e);
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    const QString origem =
        QStringLiteral("select intNumeroProcesso from tblProcessoOrigem where intProcessoId = %1")
            .arg(processo_);
    EXPECT_EQ(Valor(origem).toString(), QStringLiteral("0001/2020"));
    // Unchecked, the origin row goes.
    ASSERT_EQ(Alterar(Entrada()).erro, 0);
    // An invalid value means that the query found no row, so the origin was deleted and not just
    // emptied.
    EXPECT_FALSE(Valor(origem).isValid());

    e = Entrada();
    e.AssistenciaJudiciaria = false;
    // Seeded with bolExigeCustas 'N' and linked to competence 90, so the missing slip is accepted
    // because of the class.
    e.NovaClasseCNJId = 90003;
    e.Motivo = QStringLiteral("Classe sem custas");
    r = Alterar(e);
    EXPECT_EQ(r.erro, 0) << r.msg.toStdString();
}

TEST_F(AlterarPeticaoInicialTest, CartaPrecatoriaEInqueritoSeguemAClassificacao) {
    EntradaAlteracaoPeticao e = Entrada();
    // Classification 3 goes with the letter row and 2, further down, with the inquiry row.
    e.ClassificacaoId = 3;
    e.NumeroCartaPrecatoria = QStringLiteral("CP-1");
    e.Expedicao = QDate(2024, 1, 10);
    e.MunicipioCartaPrecatoriaId = 2101;
    e.Deprecante = QStringLiteral("Juiz Deprecante");
    e.PrazoCumprimento = QStringLiteral("30");
    ASSERT_EQ(Alterar(e).erro, 0);
    // The second save has to replace the row. Had it added one, the aggregate below would list
    // CP-1 and CP-2 separated by a comma.
    e.NumeroCartaPrecatoria = QStringLiteral("CP-2");
    ASSERT_EQ(Alterar(e).erro, 0);
    EXPECT_EQ(
        Valor(QStringLiteral(
                  "select string_agg(strNumero || '/' || dtaExpedicao::date || '/' "
                  "|| strPrazoCumprimento, ',') from tblCartaPrecatoria where intProcessoId = %1")
                  .arg(processo_))
            .toString(),
        QStringLiteral("CP-2/2024-01-10/30"));

    e = Entrada();
    e.ClassificacaoId = 2;
    e.NumeroInquerito = QStringLiteral("IP-7");
    e.DataInquerito = QDate(2024, 1, 11);
    // Differs from the inquiry date, so storing one date in the place of the other would show in
    // the comparison.
    e.DataFato = QDate(2024, 1, 1);
    e.Origem = QStringLiteral("Delegacia");
    ASSERT_EQ(Alterar(e).erro, 0);
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblCartaPrecatoria where intProcessoId = %1")
                   .arg(processo_)),
        0);
    EXPECT_EQ(Valor(QStringLiteral("select strNumero || '/' || dtaFato::date || '/' || strOrigem "
                                   "from tblInquerito where intProcessoId = %1")
                        .arg(processo_))
                  .toString(),
              QStringLiteral("IP-7/2024-01-01/Delegacia"));
}

// Pairs a login and its role with the user id sent in the request. A wrong id is answered with -1
// in the row, while a role without the right to run the alteration ends in an exception.
TEST_F(AlterarPeticaoInicialTest, SoOUsuarioConectadoDosMenusDaAlteracao) {
    struct Caso {
        const char* login;
        const char* perfil;
        int usuario;
        int erro;  // -1000: refused by the database's rights
    };
    const std::vector<Caso> casos = {
        {"distribuidor", "perfil_distribuicao", 2, 0},
        {"distribuidor", "perfil_distribuicao", 4, -1},  // another user's id
        {"admin", "perfil_administrador", 1, 0},
        {"escrivao", "perfil_cartorio", 3, -1000},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.login) + "/" + std::to_string(caso.usuario));
        // A new connection for each case, because set role stays in force for the rest of a
        // session.
        Conexao conexao;
        conexao.Open(ParametrosUsuario(QString::fromUtf8(caso.login), QStringLiteral("lumora")));
        conexao.Executar(QStringLiteral("set role %1").arg(QString::fromUtf8(caso.perfil)));
        EntradaAlteracaoPeticao e = Entrada();
        e.UsuarioId = caso.usuario;
        e.Observacao = QString::fromUtf8(caso.login);
        if (caso.erro == -1000) {
            EXPECT_THROW(Alterar(conexao, e), std::exception);
            continue;
        }
        const Resposta r = Alterar(conexao, e);
        EXPECT_EQ(r.erro, caso.erro) << r.msg.toStdString();
    }
    // The observation holds the login of the last write. The escrivao case runs after admin, so a
    // write by it would have left its own name here.
    EXPECT_EQ(Campo(QStringLiteral("strObservacao")), QStringLiteral("admin"));
}

TEST_F(AlterarPeticaoInicialTest, DuasEstacoesComOMesmoBoletoLigamUmSoProcesso) {
    EntradaDistribuicao outra = Peticao();
    outra.ParteAtiva = QStringLiteral("OUTRO AUTOR");
    const auto segundo = Distribuir(outra);
    ASSERT_EQ(segundo.erro, 0);
    // Sized before the threads start, so the vector does not move and each thread writes its own
    // element without a lock.
    std::vector<Resposta> respostas(2);
    std::vector<std::thread> estacoes;
    const int processos[] = {processo_, segundo.processo};
    for (int i = 0; i < 2; ++i) {
        // The index is captured by value because the loop goes on changing it while the thread
        // runs; what is captured by reference outlives the threads, which are joined below.
        estacoes.emplace_back([&, i] {
            // Each thread opens its own connection, so the two alterations run in separate
            // database sessions, as two workstations would.
            Conexao conexao;
            AbrirComoPerfil(conexao, Banco(), kDistribuidor);
            EntradaAlteracaoPeticao e = Entrada();
            e.ProcessoId = processos[i];
            e.AssistenciaJudiciaria = false;
            e.NumeroBoleto = 12345678901234999;
            respostas[i] = Alterar(conexao, e);
        });
    }
    // Joining comes before the answers are read, so both threads have finished writing them.
    for (auto& t : estacoes) t.join();
    // Which station wins is left open; adding the two comparisons requires exactly one success.
    EXPECT_EQ((respostas[0].erro == 0) + (respostas[1].erro == 0), 1);
    // The loser has to get the refusal for a slip taken by another case, not some other error.
    EXPECT_EQ((respostas[0].erro == -7) + (respostas[1].erro == -7), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcesso p join tblBoleto b on "
                                    "b.intBoletoId = p.intBoletoId where b.intNumeroBoleto = "
                                    "12345678901234999")),
              1);
}

}  // namespace
