// A case's slip received and a slip cancelled, in the database, as the
// screens call them: every refusal leaves the slip, its accounts and its case
// as they were; a slip is paid once, at 23:59:59 of its day, only on a
// business day that is not after today nor before its issue; the last open
// slip paid clears the case's pending-costs mark, and two workstations paying
// a case's two last slips at once clear it too. A cancelled slip leaves its
// case (NULL), its accounts (drafts again) and its revenue row behind, and
// the letter stays on record.

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "platform/Dinheiro.h"
#include "platform/db/Query.h"
#include "support/ConexaoPerfil.h"
#include "support/DuasEstacoes.h"

namespace {

// Each test calls sp_ReceberBoleto or sp_CancelarBoleto on a connection logged in as a user of a
// given role, then reads the tables back through the administrator's connection, which sees only
// what was committed. The two fixtures seed their own rows under ids from 95901 up, so the
// expected counts and texts depend on those inserts. Receber and Cancelar turn the procedure's
// single row into a Resposta, where 0 is success and any other code is a refusal with its text.
// The default of -1 is neither, so an answer that was never filled in cannot pass for a success.
// The tests with two workstations keep a transaction open on the first connection while the second
// one calls.
struct Resposta {
    int erro = -1;
    QString msg;
};

// A refusal comes back as a row, so callers compare erro instead of catching an exception. The
// user id is passed apart from the login of the connection, which lets a test claim an id that is
// not its own. After an explicit begin on the same connection the payment stays uncommitted, and
// the tests with two workstations depend on that.
Resposta Receber(Conexao& c, int processo, int boleto, const QDate& data, int usuario) {
    Query q(c, QStringLiteral("select erro, MSG from sp_ReceberBoleto(2101, :processo, :boleto,"
                              " :data, :usuario)"));
    q.ParamByName("processo") = processo;
    q.ParamByName("boleto") = boleto;
    q.ParamByName("data") = data;
    q.ParamByName("usuario") = usuario;
    q.Open();
    return {q.FieldByName("erro").AsInteger(), q.FieldByName("MSG").AsString()};
}

// A processo of 0 reaches the server as NULL, meaning that no case was typed. The letter's date is
// fixed here, and the success test expects it back as 02/06/2025. Slip and case come in the
// opposite order to Receber, and both are int, so swapped arguments would still compile.
Resposta Cancelar(Conexao& c, int boleto, int processo, const QString& oficio, int usuario) {
    Query q(c, QStringLiteral("select erro, MSG from sp_CancelarBoleto(2101, :boleto,"
                              " nullif(:processo, 0), :oficio, '2025-06-02 10:00', :usuario)"));
    q.ParamByName("boleto") = boleto;
    q.ParamByName("processo") = processo;
    q.ParamByName("oficio") = oficio;
    q.ParamByName("usuario") = usuario;
    q.Open();
    return {q.FieldByName("erro").AsInteger(), q.FieldByName("MSG").AsString()};
}

// Values read back by the administrator's connection (what another
// workstation sees).
class BancoCustas : public BancoTestePerfil {
  protected:
    // Gives the first column of the first row, or an invalid QVariant when the query finds
    // nothing, which later turns into an empty string or 0.
    QVariant Valor(const QString& sql) {
        Query consulta(Admin(), sql);
        consulta.Open();
        return consulta.RecordCount() ? consulta.Fields(0).Value() : QVariant();
    }
    // Reads any integer, not only counts: some tests use it to fetch an id. No row, or a NULL,
    // also gives 0, so an expected 0 is meaningful only for a count(*).
    int Contar(const QString& sql) { return Valor(sql).toInt(); }
};

// Case 95901, written off with pending costs, has two open slips (95901 and
// 95902), one paid (95903), one cancelled (95904) and one issued on
// 2025-06-10 (95906); case 95902 has its own open slip (95905); case 95903,
// a secret case of no registry office, one open slip (95907). Holidays of
// 2101: a whole day on 2025-06-02 (its end at midnight) and a morning on
// 2025-06-04; the demonstration's holiday 1 covers 2025-03-19.
class ReceberBoletoBanco : public BancoCustas {
  protected:
    // A fatal failure in the base SetUp ends only that function, so it has to be tested here
    // before anything is inserted through a connection that may not exist.
    void SetUp() override {
        BancoCustas::SetUp();
        if (HasFatalFailure()) return;
        // In this fixture a slip belongs to a case only through its row in tblCustas; the cases
        // carry no slip of their own. All three cases start with the mark at 'S', so an 'N' read
        // later can come only from a payment.
        ExecutarAdmin(QStringLiteral(
            "insert into tblFeriado (intFeriadoId, intMunicipioComarcaId, dtaInicio, dtaFim) values"
            " (95901, 2101, '2025-06-02 00:00', '2025-06-02 00:00'),"
            " (95902, 2101, '2025-06-04 08:00', '2025-06-04 12:00');"
            "insert into tblBoleto (intBoletoId, intNumeroBoleto, intMunicipioComarcaId, intBoletoStatusId,"
            "                       dtaBoleto, dtaPagamento, bolCustasOuReceita, intPrazoValidade) values"
            " (95901, 95900000001, 2101, 1, '2025-05-30 10:00', null, 'C', 30),"
            " (95902, 95900000002, 2101, 1, '2025-06-05 10:00', null, 'C', 30),"
            " (95903, 95900000003, 2101, 2, '2025-05-30 10:00', '2025-05-30 23:59:59', 'C', 30),"
            " (95904, 95900000004, 2101, 3, '2025-05-30 10:00', null, 'C', 30),"
            " (95905, 95900000005, 2101, 1, '2025-05-30 10:00', null, 'C', 30),"
            " (95906, 95900000006, 2101, 1, '2025-06-10 10:00', null, 'C', 30),"
            " (95907, 95900000007, 2101, 1, '2025-05-30 10:00', null, 'C', 30);"
            "insert into tblProcesso (intProcessoId, intMunicipioComarcaId, bolBaixadoComCustasPendente,"
            "                         bolSegredoJustica) values"
            " (95901, 2101, 'S', 'N'), (95902, 2101, 'S', 'N'), (95903, 2101, 'S', 'S');"
            "insert into tblCustas (intCustasId, intMunicipioComarcaId, intProcessoId, dtaCustas, intBoletoId,"
            "                       intFaseCustasId, intCustasReceitaStatusId) values"
            " (95901, 2101, 95901, '2025-05-30', 95901, 2, 2),"
            " (95902, 2101, 95901, '2025-06-05', 95902, 2, 2),"
            " (95903, 2101, 95901, '2025-05-30', 95903, 2, 2),"
            " (95904, 2101, 95901, '2025-05-30', 95904, 2, 2),"
            " (95905, 2101, 95902, '2025-05-30', 95905, 2, 2),"
            " (95906, 2101, 95901, '2025-06-10', 95906, 2, 2),"
            " (95907, 2101, 95903, '2025-05-30', 95907, 2, 2);"));
        // The user is looked up before connecting because the same record provides both the login
        // and the id that the procedure receives.
        usuario = UsuarioDoPapel(Admin(), QStringLiteral("rolCartorio"));
        cartorio = std::make_unique<Conexao>();
        Conectar(*cartorio, usuario);
    }

    // The slip's payment as another workstation reads it.
    QString Pagamento(int boleto) {
        // Status and date come as one text, such as "2 2025-06-05 23:59:59" or "1 -". The coalesce
        // is needed because in SQL a NULL date would make the whole concatenation NULL.
        return Valor(QStringLiteral(
                         "select intBoletoStatusId || ' ' || coalesce(to_char(dtaPagamento,"
                         " 'YYYY-MM-DD HH24:MI:SS'), '-') from tblBoleto where intBoletoId = %1")
                         .arg(boleto))
            .toString();
    }
    // An unknown case gives an empty text, which matches neither 'S' nor 'N', so a mistyped id
    // fails the test.
    QString Marca(int processo) {
        return Valor(QStringLiteral("select bolBaixadoComCustasPendente from tblProcesso"
                                    " where intProcessoId = %1 and intMunicipioComarcaId = 2101")
                         .arg(processo))
            .toString();
    }

    // Also used to log in the second workstation, so both connections act as the same user.
    UsuarioPapel usuario;
    std::unique_ptr<Conexao> cartorio;
};

// The cases run one after another on the same rows with nothing restored between them. That works
// only while every one is refused: a payment let through would show in the checks after the loop.
TEST_F(ReceberBoletoBanco, RecusasNaoMudamNada) {
    const QString kDiaUtil = QStringLiteral("A data de pagameneto do boleto tem que ser dia útil!");
    // Finds the next weekday after today, so that the refusal is for the future date and not for a
    // weekend. On a Friday, 1 and 2 land on Saturday and Sunday (6 and 7), and the loop stops at
    // 3, the Monday.
    int futuro = 1;
    while (QDate::currentDate().addDays(futuro).dayOfWeek() > 5) ++futuro;
    struct Caso {
        const char* porque;
        int processo;
        int boleto;
        QDate data;
        int erro;
        QString msg;
    };
    // 2025-06-05 is a Thursday with no holiday, so the rows that use it are refused for the slip
    // or the case and not for the day. The row of 2025-03-19 is also earlier than the slip's issue
    // on 2025-05-30, yet expects 4: the business day is judged before the issue date. A secret
    // case of another office gets the same code and text as an unknown one, so the answer does not
    // reveal that it exists.
    const Caso casos[] = {
        {"a Saturday", 95901, 95901, QDate(2025, 6, 7), 4, kDiaUtil},
        {"the holiday of id 1", 95901, 95901, QDate(2025, 3, 19), 4, kDiaUtil},
        {"a holiday ending at midnight", 95901, 95901, QDate(2025, 6, 2), 4, kDiaUtil},
        {"a holiday of a morning", 95901, 95901, QDate(2025, 6, 4), 4, kDiaUtil},
        {"a business day after today", 95901, 95901, QDate::currentDate().addDays(futuro), 5,
         QStringLiteral("A data de pagameneto do boleto não pode ser maior que hoje!")},
        {"a slip paid", 95901, 95903, QDate(2025, 6, 5), 7,
         QStringLiteral("O boleto nº 95900000003 já foi quitado ou cancelado.")},
        {"a slip cancelled", 95901, 95904, QDate(2025, 6, 5), 7,
         QStringLiteral("O boleto nº 95900000004 já foi quitado ou cancelado.")},
        {"another case's slip", 95901, 95905, QDate(2025, 6, 5), 6,
         QStringLiteral("O boleto não pertence às custas do processo.")},
        {"a day before the issue", 95901, 95906, QDate(2025, 6, 9), 8,
         QStringLiteral("A data de pagamento não pode ser menor que a data de emissão!")},
        {"a secret case of another office", 95903, 95907, QDate(2025, 6, 5), 2,
         QStringLiteral("Processo não encontrado.")},
        {"an unknown case", 95999, 95901, QDate(2025, 6, 5), 2,
         QStringLiteral("Processo não encontrado.")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.porque);
        const Resposta r =
            Receber(*cartorio, caso.processo, caso.boleto, caso.data, usuario.usuarioId);
        EXPECT_EQ(r.erro, caso.erro);
        // Compared as std::string so that a mismatch is printed as readable text.
        EXPECT_EQ(r.msg.toStdString(), caso.msg.toStdString());
    }
    // The one date is that of slip 95903, which was seeded as paid.
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from tblBoleto where intBoletoId between 95901 and 95907"
                  " and dtaPagamento is not null")),
              1);
    // The count above looks only at dates, so the status of the cancelled slip is checked on its
    // own.
    EXPECT_EQ(Pagamento(95904), QStringLiteral("3 -"));
    EXPECT_EQ(Marca(95901), QStringLiteral("S"));
    EXPECT_EQ(Marca(95903), QStringLiteral("S"));

    // A user who claims another's id is nobody.
    const Resposta r = Receber(*cartorio, 95901, 95901, QDate(2025, 6, 5), usuario.usuarioId + 1);
    EXPECT_EQ(r.erro, 1);
    EXPECT_EQ(Pagamento(95901), QStringLiteral("1 -"));
}

// Pays the three open slips of case 95901 in turn and reads the mark after each, so it is seen to
// stay while one is open and to go with the last.
TEST_F(ReceberBoletoBanco, PagaAs235959EOUltimoLimpaAMarca) {
    // Issued at 10:00 and paid on the same day: the payment counts at 23:59:59.
    Resposta r = Receber(*cartorio, 95901, 95902, QDate(2025, 6, 5), usuario.usuarioId);
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    EXPECT_EQ(Pagamento(95902), QStringLiteral("2 2025-06-05 23:59:59"));
    EXPECT_EQ(Marca(95901), QStringLiteral("S"));  // 95901 and 95906 still open

    r = Receber(*cartorio, 95901, 95901, QDate(2025, 6, 5), usuario.usuarioId);
    ASSERT_EQ(r.erro, 0);
    EXPECT_EQ(Marca(95901), QStringLiteral("S"));
    // Slip 95906 was issued on 2025-06-10, so a payment on 2025-06-06 would be refused with 8.
    // Moving the issue to 2025-06-03 lets it be paid as the last open slip.
    ExecutarAdmin(
        QStringLiteral("update tblBoleto set dtaBoleto = '2025-06-03' where intBoletoId = 95906"));
    r = Receber(*cartorio, 95901, 95906, QDate(2025, 6, 6), usuario.usuarioId);
    ASSERT_EQ(r.erro, 0);
    // The cancelled slip 95904 is still tied to the case through its account, so this also shows
    // that a cancelled slip does not keep the mark.
    EXPECT_EQ(Marca(95901), QStringLiteral("N"));
    // Case 95902 still has its open slip 95905: clearing the mark must touch only the case that
    // was paid.
    EXPECT_EQ(Marca(95902), QStringLiteral("S"));

    // Paid twice: the first payment stands.
    r = Receber(*cartorio, 95901, 95901, QDate(2025, 6, 6), usuario.usuarioId);
    // The repeat uses the next day, so an overwritten payment would show as 2025-06-06 in the
    // check below.
    EXPECT_EQ(r.erro, 7);
    EXPECT_EQ(Pagamento(95901), QStringLiteral("2 2025-06-05 23:59:59"));
}

// Two workstations pay one slip at once: one payment, the second told.
TEST_F(ReceberBoletoBanco, DuasEstacoesUmBoletoUmPagamento) {
    Conexao outra;
    Conectar(outra, usuario);
    // Without the explicit begin the payment would commit at once and leave no lock for the second
    // workstation to meet.
    cartorio->Executar(QStringLiteral("begin"));
    ASSERT_EQ(Receber(*cartorio, 95901, 95901, QDate(2025, 6, 5), usuario.usuarioId).erro, 0);
    Resposta segunda;
    // The commit is handed over as an action, not run here, because once the first transaction
    // ends there is nothing left to wait for. The server process id of the second connection
    // identifies the session whose wait is of interest.
    const bool esperou = SegundaEsperaAPrimeira(
        ParametrosAdmin(), PidDoServidor(outra),
        [&] { cartorio->Executar(QStringLiteral("commit")); },
        [&] { segunda = Receber(outra, 95901, 95901, QDate(2025, 6, 6), usuario.usuarioId); });
    EXPECT_TRUE(esperou);
    // The second call has to judge the slip as it stands after the wait. Judged on what it was
    // before, the slip would still be open and would end up with the date 2025-06-06.
    EXPECT_EQ(segunda.erro, 7);
    EXPECT_EQ(Pagamento(95901), QStringLiteral("2 2025-06-05 23:59:59"));
}

// A case's two last open slips paid at once by two workstations: each
// waits for the case, so the second sees the first's payment and the mark
// goes.
TEST_F(ReceberBoletoBanco, DuasEstacoesOsDoisUltimosLimpamAMarca) {
    // Pays 95906 directly, so that 95901 and 95902 are the only open slips left and the two calls
    // below settle the case between them.
    ExecutarAdmin(
        QStringLiteral("update tblBoleto set intBoletoStatusId = 2, dtaPagamento = '2025-06-06'"
                       " where intBoletoId = 95906"));
    Conexao outra;
    Conectar(outra, usuario);
    cartorio->Executar(QStringLiteral("begin"));
    ASSERT_EQ(Receber(*cartorio, 95901, 95901, QDate(2025, 6, 5), usuario.usuarioId).erro, 0);
    Resposta segunda;
    const bool esperou = SegundaEsperaAPrimeira(
        ParametrosAdmin(), PidDoServidor(outra),
        [&] { cartorio->Executar(QStringLiteral("commit")); },
        [&] { segunda = Receber(outra, 95901, 95902, QDate(2025, 6, 5), usuario.usuarioId); });
    // The two calls pay different slips, so a lock on the slip alone would not make the second one
    // wait; this shows that the payments are serialised by case.
    EXPECT_TRUE(esperou);
    EXPECT_EQ(segunda.erro, 0) << segunda.msg.toStdString();
    // If the two payments ran side by side, each would still see the other's slip as open and
    // neither would clear the mark.
    EXPECT_EQ(Marca(95901), QStringLiteral("N"));
}

// ---------------------------------------------------------------- cancelling

// Slip 95911 is held by case 95911 and its initial account; 95912 is a
// revenue slip with its row and item; 95913 pays an intermediate petition.
class CancelarBoletoBanco : public BancoCustas {
  protected:
    void SetUp() override {
        BancoCustas::SetUp();
        if (HasFatalFailure()) return;
        // Slip 95911 is tied twice, by tblProcesso.intBoletoId and by its account, and both ties
        // must go. The account starts with status 2 and origin 'B' so that its return to 1 and
        // NULL can be seen. Slip 95912 has no link to the case that shares its number: that case
        // holds no slip and only owns the petition paid by 95913.
        ExecutarAdmin(QStringLiteral(
            "insert into tblBoleto (intBoletoId, intNumeroBoleto, intMunicipioComarcaId, intBoletoStatusId,"
            "                       dtaBoleto, bolCustasOuReceita, intPrazoValidade) values"
            " (95911, 95900000011, 2101, 1, '2025-05-30 10:00', 'C', 30),"
            " (95912, 95900000012, 2101, 1, '2025-05-30 10:00', 'R', 30),"
            " (95913, 95900000013, 2101, 2, '2025-05-30 10:00', 'C', 30);"
            "insert into tblProcesso (intProcessoId, intMunicipioComarcaId, intBoletoId) values"
            " (95911, 2101, 95911), (95912, 2101, null);"
            "insert into tblCustas (intCustasId, intMunicipioComarcaId, intProcessoId, dtaCustas, intBoletoId,"
            "                       intFaseCustasId, intCustasReceitaStatusId, bolOrigemBoleto) values"
            " (95911, 2101, 95911, '2025-05-30', 95911, 1, 2, 'B');"
            "insert into tblTipoReceita (intTipoReceitaId, strTipoReceita, monValorReceita, bolValorInformado)"
            " values (95911, 'CERTIDÃO DE TESTE', 10, 'N');"
            "insert into tblReceita (intReceitaId, intMunicipioComarcaId, intBoletoId, bolOrigemBoleto,"
            "                        strPagante, dtaReceita, intCustasReceitaStatusId)"
            " values (95911, 2101, 95912, 'B', 'MARIA DE TESTE', '2025-05-30 10:00', 2);"
            "insert into tblReceitaDiscriminacao (intTipoReceitaId, intReceitaId, monReceitaDiscriminacao)"
            " values (95911, 95911, 10);"
            "insert into tblPeticaoIntermediaria (intPeticaoIntermediariaId, intMunicipioComarcaId,"
            "                                     intProcessoId, dtaPeticaIntermediaria, intBoletoId)"
            " values (95913, 2101, 95912, '2025-05-30', 95913);"));
        // Cancelling is exercised as a user of rolAdministracao, while the receiving tests log in
        // with rolCartorio.
        usuario = UsuarioDoPapel(Admin(), QStringLiteral("rolAdministracao"));
        conexao = std::make_unique<Conexao>();
        Conectar(*conexao, usuario);
    }

    // Counts only this fixture's slips, so other rows in the database do not matter. Cancelling
    // deletes the row from tblBoleto, so the number falls from 3 by one for each success.
    int Boletos() {
        return Contar(QStringLiteral(
            "select count(*) from tblBoleto where intBoletoId between 95911 and 95913"));
    }

    UsuarioPapel usuario;
    std::unique_ptr<Conexao> conexao;
};

TEST_F(CancelarBoletoBanco, RecusasNaoMudamNada) {
    struct Caso {
        const char* porque;
        int boleto;
        int processo;
        const char* oficio;
        int erro;
        QString msg;
    };
    // Codes 3 and 4 separate the two mismatches. With 0 typed, a slip held by a case gives 4 and
    // the text names that case; with a case typed that does not hold the slip, the answer is 3,
    // even when no case holds it. The blank letter is tried on slip 95912, which the next test
    // cancels with a letter, so the letter alone is the reason there.
    const Caso casos[] = {
        {"no letter", 95912, 0, "  ", 2, QStringLiteral("Número do Ofício não pode ser branco.")},
        {"held by a case not typed", 95911, 0, "12/2025", 4,
         QStringLiteral("O Boleto esta vinculado ao processo95911.")},
        {"another case typed", 95911, 95912, "12/2025", 3,
         QStringLiteral("O Boleto não esta vinculado ao processo informado.")},
        {"a case typed for a loose slip", 95912, 95911, "12/2025", 3,
         QStringLiteral("O Boleto não esta vinculado ao processo informado.")},
        {"an unknown slip", 95999, 0, "12/2025", 5, QStringLiteral("Valor Inválido para Boleto")},
        {"an intermediate petition's slip", 95913, 0, "12/2025", 6,
         QStringLiteral(
             "O Boleto está vinculado a uma petição intermediária e não pode ser cancelado.")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.porque);
        const Resposta r = Cancelar(*conexao, caso.boleto, caso.processo,
                                    QString::fromUtf8(caso.oficio), usuario.usuarioId);
        EXPECT_EQ(r.erro, caso.erro);
        EXPECT_EQ(r.msg.toStdString(), caso.msg.toStdString());
    }
    EXPECT_EQ(Boletos(), 3);
    // Counts the whole table, so it relies on no cancelled slip being on record when the test
    // starts.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblBoletoCancelado")), 0);
    // Reads the id itself: had a refusal unlinked the slip, the NULL would come back as 0.
    EXPECT_EQ(
        Contar(QStringLiteral("select intBoletoId from tblProcesso where intProcessoId = 95911")),
        95911);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblReceita where intReceitaId = 95911")),
              1);
}

TEST_F(CancelarBoletoBanco, DesligaCasoContaEReceitaEGuardaOOficio) {
    // The letter is sent with a space on each side, and the record read below must hold it as
    // 12/2025, trimmed.
    Resposta r = Cancelar(*conexao, 95911, 95911, QStringLiteral(" 12/2025 "), usuario.usuarioId);
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    EXPECT_EQ(r.msg, QStringLiteral("Boleto cancelado com sucesso."));
    EXPECT_EQ(Valor(QStringLiteral("select coalesce(intBoletoId::text, 'NULL') from tblProcesso"
                                   " where intProcessoId = 95911"))
                  .toString(),
              QStringLiteral("NULL"));
    // The account went in as "95911 2 B"; it loses the slip and the origin and goes back to status
    // 1, while its row stays.
    EXPECT_EQ(
        Valor(QStringLiteral("select coalesce(intBoletoId::text, 'NULL') || ' '"
                             " || intCustasReceitaStatusId || ' ' || coalesce(bolOrigemBoleto, '-')"
                             " from tblCustas where intCustasId = 95911"))
            .toString(),
        QStringLiteral("NULL 1 -"));
    // No column has a coalesce here on purpose of the check: one NULL would turn the whole text
    // into NULL and fail it, so the record must hold the case, the account, the letter and the
    // user together.
    EXPECT_EQ(
        Valor(QStringLiteral(
                  "select intNumeroBoleto || ' ' || bolCustasOuReceita || ' ' || intProcessoId"
                  " || ' ' || intCustasId || ' ' || strNumeroOficio || ' ' || intUsuarioId"
                  " || ' ' || to_char(dtaOficio, 'DD/MM/YYYY')"
                  " from tblBoletoCancelado where intBoletoId = 95911"))
            .toString(),
        QStringLiteral("95900000011 C 95911 95911 12/2025 %1 02/06/2025").arg(usuario.usuarioId));

    // A revenue slip: its revenue row goes with its item.
    r = Cancelar(*conexao, 95912, 0, QStringLiteral("13/2025"), usuario.usuarioId);
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblReceita where intReceitaId = 95911")),
              0);
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from tblReceitaDiscriminacao where intReceitaId = 95911")),
              0);
    // The record keeps the id of the revenue row although that row has just been deleted, so the
    // id can no longer be joined to tblReceita.
    EXPECT_EQ(Contar(QStringLiteral(
                  "select intReceitaId from tblBoletoCancelado where intBoletoId = 95912")),
              95911);
    // Only slip 95913, which pays the petition, is left of the three.
    EXPECT_EQ(Boletos(), 1);
}

// The largest amount a numeric(18,2) holds goes to the server and back
// unchanged through the money type; through a double it would not.
TEST_F(CancelarBoletoBanco, ValorMaximoIdaEVoltaPeloServidor) {
    // The amount has 18 digits, 16 of them before the decimal comma. At this size neighbouring
    // doubles are 2 apart, so the nearest one is 10000000000000000, which no longer fits
    // numeric(18,2).
    const Dinheiro maximo = *Dinheiro::DoTexto(u"9.999.999.999.999.999,99");
    // The server compares the value with its own literal, so an error on the way in is caught even
    // if the way back happened to undo it. The parameter appears twice in the text and is set
    // once.
    Query q(Admin(), QStringLiteral("select :v::numeric(18,2) as monValor, :v::numeric(18,2)"
                                    " = 9999999999999999.99 as igual"));
    q.ParamByName("v") = maximo.TextoNumerico();
    q.Open();
    EXPECT_TRUE(q.FieldByName("igual").AsBoolean());
    EXPECT_EQ(q.FieldByName("monValor").AsDinheiro(), maximo);
    EXPECT_EQ(TextoDeValor(q.FieldByName("monValor").AsDinheiro()),
              QStringLiteral("9.999.999.999.999.999,99"));
}

}  // namespace
