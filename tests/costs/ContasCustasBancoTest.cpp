// Cost accounts computed by the database, as the costs office's forms call
// the procedures: the items come from the rules (rounded to cents, half away
// from zero, zero items left out) and the total is their sum; an
// intermediate account is tied to a movement written in the same call; a
// recomputation keeps the id; every refusal writes nothing. A slip is born
// open, due in 30 days and unpaid, valued at the items' sum under the
// account's lock; valid and cancelled accounts are frozen. Two workstations:
// one draft validated twice gets one slip, one number on two accounts one
// slip, and items written while the account is being validated are refused.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "support/ConexaoPerfil.h"
#include "support/DuasEstacoes.h"

namespace {

// The inputs of SP_CadastrarCustas that the tests vary; the rest are NULL.
struct Entrada {
    // Default calculation type of the fixture, offered to both forms. With the other defaults it
    // yields 1% of 1234.50 = 12.345, rounded to 12.35, plus the fixed 20.00. That is the 32.35 the
    // slip tests pass as the total, so changing a default here means changing those totals too.
    int tipoCalculo = 95951;
    // Kept as text and cast to numeric inside the SQL, so the decimal reaches the database
    // exactly, without passing through a binary floating-point value.
    QString valorAcao = QStringLiteral("1234.50");
    int urbanas = 0;
    int rurais = 0;
    int outras = 0;
    // 1 is an initial account and 2 an intermediate one. Phase 2 also needs processo and
    // tipoMovimento, which are empty by default.
    int fase = 1;
    // An account may only be born a draft (1); asking for 2 is refused with error 3.
    int status = 1;
    std::optional<int> processo;
    std::optional<int> tipoMovimento;
    // Filled in by default because an initial account without it is refused with error 9; a test
    // empties it with reset() to reach that refusal.
    std::optional<int> competencia = 1;
    QString pagante = QStringLiteral("JOSE DA SILVA");
};

// The row SP_CadastrarCustas answers with. A refusal comes back as a nonzero erro with id 0, not
// as an exception; erro starts at -1 so that an unfilled answer cannot pass for success, which is
// 0.
struct Criada {
    int id = 0;
    int erro = -1;
    QString msg;
};

// Answer of a recomputation. It carries no id because the account keeps the one the caller passed
// in.
struct Resposta {
    int erro = -1;
    QString msg;
};

// Binds the value, or NULL when the optional is empty, so a missing case or competence reaches the
// procedure as NULL and not as 0.
void Opcional(Query& q, const char* nome, const std::optional<int>& valor) {
    if (valor)
        q.ParamByName(nome) = *valor;
    else
        q.ParamByName(nome).Clear();
}

// Creates an account through the procedure and returns its answer unjudged, so the same helper
// serves accepted and refused calls. The usuario argument is passed separately from the
// connection's own login, which lets a test claim a different user.
Criada Cadastrar(Conexao& c, int usuario, const Entrada& e) {
    Query q(
        c, QStringLiteral(
               "select intCustasId, erro, MSG from SP_CadastrarCustas(2101, :tipo, :valor::numeric,"
               " :urb, :rur, :out, :usuario, :competencia, null, 1, :processo, null, :pagante,"
               " 'observação', null, :fase, null, null, :status, null, :tipoMov,"
               " 'Realizado cálculo de custas', null)"));
    q.ParamByName("tipo") = e.tipoCalculo;
    q.ParamByName("valor") = e.valorAcao;
    q.ParamByName("urb") = e.urbanas;
    q.ParamByName("rur") = e.rurais;
    q.ParamByName("out") = e.outras;
    q.ParamByName("usuario") = usuario;
    Opcional(q, "competencia", e.competencia);
    Opcional(q, "processo", e.processo);
    q.ParamByName("pagante") = e.pagante;
    q.ParamByName("fase") = e.fase;
    q.ParamByName("status") = e.status;
    Opcional(q, "tipoMov", e.tipoMovimento);
    // The procedure is called in a select, so opening the query is what performs the write.
    q.Open();
    return {q.FieldByName("intCustasId").AsInteger(), q.FieldByName("erro").AsInteger(),
            q.FieldByName("MSG").AsString()};
}

// Recomputes an existing account in place. Only the urban count can vary; the two counts after it
// are sent as 0, so a recomputation here yields no 95955 item.
Resposta Alterar(Conexao& c, int usuario, int conta, int tipo, const QString& valor, int urb,
                 int fase) {
    Query q(c, QStringLiteral("select erro, MSG from SP_AlterarCustas(:conta, 2101, :tipo,"
                              " :valor::numeric, :urb, 0, 0, :usuario, :fase)"));
    q.ParamByName("conta") = conta;
    q.ParamByName("tipo") = tipo;
    q.ParamByName("valor") = valor;
    q.ParamByName("urb") = urb;
    q.ParamByName("usuario") = usuario;
    q.ParamByName("fase") = fase;
    q.Open();
    return {q.FieldByName("erro").AsInteger(), q.FieldByName("MSG").AsString()};
}

// Answer of the slip procedure. As with accounts, refusals are told by erro, and the tests expect
// id 0 with them.
struct Boleto {
    int id = 0;
    int erro = -1;
    QString msg;
};

// As the forms pass it: status 2 and a payment date now, which the
// procedure does not take.
Boleto InserirBoleto(Conexao& c, qint64 numero, const QString& total, int conta) {
    Query q(c, QStringLiteral("select intBoletoId, erro, MSG from SP_InserirBoleto(2101,"
                              " :numero::bigint, 'C', 2, 10, localtimestamp, 'N', :total::numeric,"
                              " :conta)"));
    // Slip numbers have 11 digits, such as 95950000001, which is beyond a 32-bit integer. The
    // number therefore travels as text and is cast to bigint in the SQL.
    q.ParamByName("numero") = QString::number(numero);
    q.ParamByName("total") = total;
    q.ParamByName("conta") = conta;
    q.Open();
    return {q.FieldByName("intBoletoId").AsInteger(), q.FieldByName("erro").AsInteger(),
            q.FieldByName("MSG").AsString()};
}

// The save of a validation: the slip, then the account valid with it.
Boleto Validar(Conexao& c, int conta, qint64 numero, const QString& total) {
    // The slip has to come first because the account's update needs its id. These are two separate
    // statements: a caller that wants both or neither must open the transaction itself, as the
    // two-workstation tests do.
    const Boleto b = InserirBoleto(c, numero, total, conta);
    // Leaving here on a refusal keeps the account a draft without a slip; going on would mark it
    // valid with the id of a slip that does not exist.
    if (b.erro != 0) return b;
    // Status and slip id are written in one update, because once the account has status 2 further
    // changes such as a new payer are refused.
    Query q(c, QStringLiteral("update tblCustas set intBoletoId = :boleto, bolOrigemBoleto = 'B',"
                              " intCustasReceitaStatusId = 2"
                              " where intCustasId = :conta and intMunicipioComarcaId = 2101"));
    q.ParamByName("boleto") = b.id;
    q.ParamByName("conta") = conta;
    q.ExecSQL();
    return b;
}

// Calculation type 95951 (both forms): 1% of the action's value at least
// 10,00 and at most 500,00 (kind 95951), a fixed 20,00 (95952), 7,50 per
// urban citation (95953), 0,00 fixed (95954, never an item), 3,33 per
// extra count (95955). Type 95952 is intermediate only;
// type 95953 has no rules. Case 95951 is a case of the district; movement
// type 95951 generates costs, 95952 not.
class ContasCustasBanco : public BancoTestePerfil {
  protected:
    void SetUp() override {
        BancoTestePerfil::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the inserts below would run on a connection that may not be ready.
        if (HasFatalFailure()) return;
        // Kinds and calculation types come before the rules that name them. The rule for 95954 is
        // worth 0 on purpose: its absence from every expected item list shows that zero items are
        // left out.
        ExecutarAdmin(QStringLiteral(
            "insert into tblTIpoCalculo (intTipoCalculoId, strTipoCalculo, bolInicial,"
            "                            bolIntermediaria) values"
            " (95951, 'Teste ambas', 'S', 'S'), (95952, 'Teste intermediária', 'N', 'S'),"
            " (95953, 'Teste sem regras', 'S', 'S');"
            "insert into tblTipoCustas (intTipoCustasId, strTipoCustas) values"
            " (95951, 'Taxa teste'), (95952, 'Fixa teste'), (95953, 'Citação teste'),"
            " (95954, 'Zero teste'), (95955, 'Outras teste');"
            "insert into tblRegraCustas (intTipoCalculoId, intTipoCustasId, strModo, monValor,"
            "                            numPercentual, monMinimo, monMaximo) values"
            " (95951, 95951, 'P', 0, 1, 10, 500), (95951, 95952, 'F', 20, 0, null, null),"
            " (95951, 95953, 'U', 7.5, 0, null, null), (95951, 95954, 'F', 0, 0, null, null),"
            " (95951, 95955, 'O', 3.33, 0, null, null), (95952, 95952, 'F', 45, 0, null, null);"
            "insert into tblTipoMovimentoCNJ (intTipoMovimentoCNJId, strTipoMovimentoCNJ,"
            "                                 bolGeraCustas) values"
            " (95951, 'Gera custas teste', 'S'), (95952, 'Não gera teste', 'N');"
            "insert into tblProcesso (intProcessoId, intMunicipioComarcaId, bolSegredoJustica,"
            "                         monAcao) values"
            " (95951, 2101, 'N', 800);"));
        // The tests write as a user holding the costs office's role, so permissions and refusals
        // are those a clerk would meet; the admin connection only prepares data and reads results.
        usuario = UsuarioDoPapel(Admin(), QStringLiteral("rolContadoria"));
        contador = std::make_unique<Conexao>();
        Conectar(*contador, usuario);
    }

    // First column of the first row as text, or an empty string when there is no row. It reads
    // through the admin connection, apart from contador, so it sees contador's work only after
    // commit; inside an open transaction it would still show the old state.
    QString Texto(const QString& sql) {
        Query consulta(Admin(), sql);
        consulta.Open();
        return consulta.RecordCount() ? consulta.Fields(0).AsString() : QString();
    }
    // An empty or non-numeric text counts as 0, since toInt() returns 0 when it cannot convert.
    int Contar(const QString& sql) { return Texto(sql).toInt(); }

    // "kind:amount" of the account's items by kind, and its stored total.
    QString Itens(int conta) {
        // Ordering by kind makes the text comparable, for example "95951:12.35 95952:20.00". The
        // coalesce turns the NULL that string_agg gives for no rows into an empty string.
        return Texto(QStringLiteral("select coalesce(string_agg(intTipoCustasId || ':' ||"
                                    " monCustasDiscriminacao, ' ' order by intTipoCustasId), '')"
                                    " from tblCustasDiscriminacao where intCustasId = %1"
                                    " and intMunicipioComarcaId = 2101")
                         .arg(conta));
    }
    QString Total(int conta) {
        return Texto(
            QStringLiteral("select monTotalCustas::text from tblCustas where intCustasId = %1"
                           " and intMunicipioComarcaId = 2101")
                .arg(conta));
    }
    // These counts cover the whole table, including rows a test did not create, so tests compare
    // them before and after and do not expect fixed numbers.
    int Contas() { return Contar(QStringLiteral("select count(*) from tblCustas")); }
    int Boletos() { return Contar(QStringLiteral("select count(*) from tblBoleto")); }
    int Movimentos() { return Contar(QStringLiteral("select count(*) from tblMovimento")); }

    // Creates an account that is expected to succeed and returns its id. ASSERT macros cannot be
    // used in a function that returns a value, so a failure is only recorded here and the id comes
    // back anyway; callers that cannot go on without it check for an id above 0.
    int Rascunho(const Entrada& e = {}) {
        const Criada c = Cadastrar(*contador, usuario.usuarioId, e);
        EXPECT_EQ(c.erro, 0) << c.msg.toStdString();
        return c.id;
    }

    // Kept for the whole test because the procedures take its id and the two-workstation tests
    // open their second connection with the same login.
    UsuarioPapel usuario;
    std::unique_ptr<Conexao> contador;
};

TEST_F(ContasCustasBanco, ItensDasRegrasArredondadosESomados) {
    struct Caso {
        const char* porque;
        const char* valor;
        int urbanas, outras;
        QString itens;
        QString total;
    };
    // Worked figures: 1% of 300 is 3.00, raised to 10.00; 1% of 90000 is 900.00, cut to 500.00.
    // With three citations and three extra counts, 3 x 7.50 = 22.50 and 3 x 3.33 = 9.99, so the
    // total is 10.00 + 20.00 + 22.50 + 9.99 = 62.49.
    const Caso casos[] = {
        {"1% of 1.234,50 is 12,345: half away from zero", "1234.50", 0, 0,
         QStringLiteral("95951:12.35 95952:20.00"), QStringLiteral("32.35")},
        {"the floor", "300", 0, 0, QStringLiteral("95951:10.00 95952:20.00"),
         QStringLiteral("30.00")},
        {"the cap", "90000", 0, 0, QStringLiteral("95951:500.00 95952:20.00"),
         QStringLiteral("520.00")},
        {"per citation and per extra count", "1000", 3, 3,
         QStringLiteral("95951:10.00 95952:20.00 95953:22.50 95955:9.99"), QStringLiteral("62.49")},
        {"a value of the action of zero takes the floor", "0", 0, 0,
         QStringLiteral("95951:10.00 95952:20.00"), QStringLiteral("30.00")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.porque);
        Entrada e;
        e.valorAcao = QString::fromLatin1(caso.valor);
        e.urbanas = caso.urbanas;
        e.outras = caso.outras;
        const int conta = Rascunho(e);
        ASSERT_GT(conta, 0);
        EXPECT_EQ(Itens(conta), caso.itens);
        EXPECT_EQ(Total(conta), caso.total);
        // Phase, status, slip and case in one text: an initial draft with neither slip nor case.
        // The coalesce calls are needed because joining a NULL with || would make the whole text
        // NULL.
        EXPECT_EQ(Texto(QStringLiteral("select intFaseCustasId || ' ' || intCustasReceitaStatusId"
                                       " || ' ' || coalesce(intBoletoId::text, '-') || ' ' ||"
                                       " coalesce(intProcessoId::text, '-') from tblCustas"
                                       " where intCustasId = %1")
                            .arg(conta)),
                  QStringLiteral("1 1 - -"));
    }
}

TEST_F(ContasCustasBanco, RecusasNaoGravamNada) {
    struct Caso {
        const char* porque;
        Entrada entrada;
        int erro;
    };
    // Each refused input is a copy of an accepted one with a single thing wrong, so the expected
    // code can only come from that change.
    Entrada base;
    Entrada soIntermediaria = base;
    soIntermediaria.tipoCalculo = 95952;
    // This type is offered to both forms, so the refusal comes from its lack of rules and not from
    // the form.
    Entrada semRegras = base;
    semRegras.tipoCalculo = 95953;
    Entrada negativo = base;
    negativo.valorAcao = QStringLiteral("-1");
    Entrada valida = base;
    valida.status = 2;
    Entrada semCompetencia = base;
    semCompetencia.competencia.reset();
    // Phase 2 with a type the intermediate form offers and a movement type that generates costs:
    // only the case is missing. The next two inputs build on it and supply a case.
    Entrada semProcesso = base;
    semProcesso.fase = 2;
    semProcesso.tipoMovimento = 95951;
    Entrada secreto = semProcesso;
    // A case id the fixture does not insert. It gets the same code 11 as no case at all.
    secreto.processo = 95999;
    Entrada naoGera = semProcesso;
    naoGera.processo = 95951;
    naoGera.tipoMovimento = 95952;
    const Caso casos[] = {
        {"a type of the intermediate form only", soIntermediaria, 4},
        {"a type without rules", semRegras, 5},
        {"a negative value of the action", negativo, 6},
        {"an account born valid", valida, 3},
        {"an initial account without competence", semCompetencia, 9},
        {"an intermediate account without case", semProcesso, 11},
        {"a case the district does not have", secreto, 11},
        {"a movement type that generates no costs", naoGera, 13},
    };
    // Taken before the loop and compared after it, so one check covers every refused call,
    // movements included, since an intermediate account writes one of those too.
    const int contas = Contas(), movimentos = Movimentos();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.porque);
        const Criada c = Cadastrar(*contador, usuario.usuarioId, caso.entrada);
        EXPECT_EQ(c.erro, caso.erro) << c.msg.toStdString();
        EXPECT_EQ(c.id, 0);
    }
    // Someone claiming another user's id is nobody.
    EXPECT_EQ(Cadastrar(*contador, usuario.usuarioId + 1, base).erro, 1);
    EXPECT_EQ(Contas(), contas);
    EXPECT_EQ(Movimentos(), movimentos);
}

TEST_F(ContasCustasBanco, IntermediariaComMovimentoERecalculoMantemId) {
    Entrada e;
    e.fase = 2;
    // A type for the intermediate form only, with a single fixed rule of 45.00; the value of 800
    // therefore has no effect on the first computation.
    e.tipoCalculo = 95952;
    e.processo = 95951;
    e.tipoMovimento = 95951;
    e.valorAcao = QStringLiteral("800");
    const int movimentos = Movimentos();
    const int conta = Rascunho(e);
    ASSERT_GT(conta, 0);
    EXPECT_EQ(Movimentos(), movimentos + 1);
    // Follows the account's own link to its movement, which shows that the movement counted above
    // is tied to this account, with its type, its text and its case.
    EXPECT_EQ(Texto(QStringLiteral("select m.intTipoMovimentoCNJId || ' ' || m.strMovimento || ' '"
                                   " || m.intProcessoId from tblCustas c join tblMovimento m"
                                   " on m.intMovimentoId = c.intMovimentoId"
                                   " and m.intMunicipioComarcaId = c.intMunicipioComarcaId"
                                   " where c.intCustasId = %1")
                        .arg(conta)),
              QStringLiteral("95951 Realizado cálculo de custas 95951"));
    EXPECT_EQ(Itens(conta), QStringLiteral("95952:45.00"));

    // Recomputed with the other type: the same id, the new items, the new total.
    Resposta r = Alterar(*contador, usuario.usuarioId, conta, 95951, QStringLiteral("800"), 2, 2);
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    EXPECT_EQ(Itens(conta), QStringLiteral("95951:10.00 95952:20.00 95953:15.00"));
    // The new total equals the earlier 45.00, so it is the item list above that tells the two
    // computations apart.
    EXPECT_EQ(Total(conta), QStringLiteral("45.00"));
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblCustas where intCustasId = %1").arg(conta)),
        1);

    // A pending account (4) is recomputed like a draft; an intermediate one
    // does not become initial; a type the intermediate form does not offer,
    // or one without rules, is refused and the items stay.
    ExecutarAdmin(
        QStringLiteral("update tblCustas set intCustasReceitaStatusId = 4 where intCustasId = %1")
            .arg(conta));
    EXPECT_EQ(Alterar(*contador, usuario.usuarioId, conta, 95952, QStringLiteral("800"), 0, 3).erro,
              0);
    EXPECT_EQ(Itens(conta), QStringLiteral("95952:45.00"));
    // Type 95951 is offered to both forms, so this 4 comes from asking for phase 1 on an
    // intermediate account.
    EXPECT_EQ(Alterar(*contador, usuario.usuarioId, conta, 95951, QStringLiteral("800"), 0, 1).erro,
              4);
    EXPECT_EQ(Alterar(*contador, usuario.usuarioId, conta, 95953, QStringLiteral("800"), 0, 2).erro,
              5);
    // Still the items of the last accepted recomputation: the two refused calls did not clear them
    // on the way.
    EXPECT_EQ(Itens(conta), QStringLiteral("95952:45.00"));
}

TEST_F(ContasCustasBanco, BoletoNasceAbertoPeloTotalDosItens) {
    const int conta = Rascunho();  // 32,35
    const int boletos = Boletos();
    struct Caso {
        const char* porque;
        qint64 numero;
        const char* total;
        int erro;
    };
    ExecutarAdmin(QStringLiteral(
        "insert into tblBoleto (intNumeroBoleto, intMunicipioComarcaId, intBoletoStatusId) values"
        " (95950000099, 2101, 3)"));
    // Each case is wrong in one respect only: the wrong totals use a free number and the wrong
    // numbers use the right total. The refusals must also leave 95950000001 unused, because the
    // validation below takes it.
    const Caso casos[] = {
        {"another total", 95950000001, "32.00", 9},
        {"a number already registered, even cancelled", 95950000099, "32.35", 10},
        {"a number of 12 digits", 959500000011, "32.35", 2},
        {"a total of zero", 95950000001, "0", 4},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.porque);
        const Boleto b =
            InserirBoleto(*contador, caso.numero, QString::fromLatin1(caso.total), conta);
        EXPECT_EQ(b.erro, caso.erro) << b.msg.toStdString();
        EXPECT_EQ(b.id, 0);
    }
    EXPECT_EQ(Boletos(), boletos + 1);  // the cancelled one of the fixture only

    const Boleto b = Validar(*contador, conta, 95950000001, QStringLiteral("32.35"));
    ASSERT_EQ(b.erro, 0) << b.msg.toStdString();
    // Status 1, 30 days and no payment date, although the call passed status 2 and the current
    // time: the procedure sets these itself.
    EXPECT_EQ(Texto(QStringLiteral("select intBoletoStatusId || ' ' || intPrazoValidade || ' ' ||"
                                   " coalesce(dtaPagamento::text, '-') || ' ' || monValorBoleto"
                                   " || ' ' || bolCustasOuReceita || ' ' ||"
                                   " (dtaBoleto::date = current_date) from tblBoleto"
                                   " where intBoletoId = %1")
                        .arg(b.id)),
              QStringLiteral("1 30 - 32.35 C true"));
    // Validated: another slip for it is refused.
    const Boleto outro = InserirBoleto(*contador, 95950000002, QStringLiteral("32.35"), conta);
    EXPECT_EQ(outro.erro, 7);
    EXPECT_EQ(outro.msg, QStringLiteral("Custas já validadas por outro usuário."));
    // An account without items is refused.
    ExecutarAdmin(
        QStringLiteral("insert into tblCustas (intCustasId, intMunicipioComarcaId,"
                       " dtaCustas, intFaseCustasId, intCustasReceitaStatusId) values"
                       " (95959, 2101, now(), 1, 1)"));
    EXPECT_EQ(InserirBoleto(*contador, 95950000003, QStringLiteral("1.00"), 95959).erro, 8);
}

TEST_F(ContasCustasBanco, ContaValidaOuCanceladaCongelada) {
    const int conta = Rascunho();
    // A draft's items are the costs office's to correct.
    contador->Executar(QStringLiteral("update tblCustasDiscriminacao set monCustasDiscriminacao ="
                                      " 21 where intCustasId = %1 and intTipoCustasId = 95952")
                           .arg(conta));
    ASSERT_EQ(Validar(*contador, conta, 95950000001, QStringLiteral("33.35")).erro, 0);

    // Covers adding, changing and deleting items, then changing, reopening and deleting the
    // account itself. All are plain table writes, so the freeze has to hold outside the procedures
    // as well.
    const QStringList recusados = {
        QStringLiteral("insert into tblCustasDiscriminacao (intCustasId, intMunicipioComarcaId,"
                       " intTipoCustasId, monCustasDiscriminacao) values (%1, 2101, 95953, 1)"),
        QStringLiteral("update tblCustasDiscriminacao set monCustasDiscriminacao = 1"
                       " where intCustasId = %1"),
        QStringLiteral("delete from tblCustasDiscriminacao where intCustasId = %1"),
        QStringLiteral("update tblCustas set strPagante = 'OUTRO' where intCustasId = %1"),
        QStringLiteral("update tblCustas set intCustasReceitaStatusId = 1, intBoletoId = null"
                       " where intCustasId = %1"),
        QStringLiteral("delete from tblCustas where intCustasId = %1"),
    };
    for (const QString& sql : recusados) {
        SCOPED_TRACE(sql.toStdString());
        // A refused table write surfaces as an exception, not as an erro code. No transaction is
        // open here; within one, PostgreSQL would reject every later statement until a rollback,
        // and the following cases would fail for that reason alone.
        EXPECT_THROW(contador->Executar(sql.arg(conta)), ErroBanco);
    }
    EXPECT_EQ(Alterar(*contador, usuario.usuarioId, conta, 95951, QStringLiteral("10"), 0, 1).erro,
              3);
    // The amounts as validated, with the draft's correction to 21.00 still in place.
    EXPECT_EQ(Itens(conta), QStringLiteral("95951:12.35 95952:21.00"));

    // Cancelled, with its slip: then nothing changes any more.
    contador->Executar(QStringLiteral("update tblCustas set intCustasReceitaStatusId = 3"
                                      " where intCustasId = %1 and intMunicipioComarcaId = 2101")
                           .arg(conta));
    // The slip has its own status, changed through this procedure; cancelling the account is a
    // separate step. The query after it expects 3 on both rows.
    Query situacao(*contador,
                   QStringLiteral("select erro from SP_SituacaoBoletoCustas(2101, :conta,"
                                  " 3, :usuario)"));
    situacao.ParamByName("conta") = conta;
    situacao.ParamByName("usuario") = usuario.usuarioId;
    situacao.Open();
    EXPECT_EQ(situacao.FieldByName("erro").AsInteger(), 0);
    EXPECT_EQ(Texto(QStringLiteral("select c.intCustasReceitaStatusId || ' ' || b.intBoletoStatusId"
                                   " from tblCustas c join tblBoleto b on b.intBoletoId ="
                                   " c.intBoletoId where c.intCustasId = %1")
                        .arg(conta)),
              QStringLiteral("3 3"));
    EXPECT_THROW(
        contador->Executar(QStringLiteral("update tblCustas set intCustasReceitaStatusId = 2 where"
                                          " intCustasId = %1")
                               .arg(conta)),
        ErroBanco);
}

// Two clerks validate one draft with two slip numbers: the second waits for
// the first's account lock and is told; one slip row.
TEST_F(ContasCustasBanco, DuasEstacoesUmRascunhoUmBoleto) {
    const int conta = Rascunho();
    const int boletos = Boletos();
    Conexao outra;
    Conectar(outra, usuario);
    // The open transaction keeps the account's lock held after Validar returns. Without it the
    // lock would be gone at once and the second station would have nothing to wait for.
    contador->Executar(QStringLiteral("begin"));
    ASSERT_EQ(Validar(*contador, conta, 95950000001, QStringLiteral("32.35")).erro, 0);
    Boleto segunda;
    // The arguments are evaluated before the call, so the server process id of outra is obtained
    // while that connection is still idle. The first lambda ends the first station's transaction
    // and so frees the lock; the second is the work expected to block on it.
    const bool esperou = SegundaEsperaAPrimeira(
        ParametrosAdmin(), PidDoServidor(outra),
        [&] { contador->Executar(QStringLiteral("commit")); },
        [&] {
            // The second station runs its save in its own transaction, as a real one would, and
            // rolls back because its slip is refused.
            outra.Executar(QStringLiteral("begin"));
            segunda = Validar(outra, conta, 95950000002, QStringLiteral("32.35"));
            outra.Executar(QStringLiteral("rollback"));
        });
    EXPECT_TRUE(esperou);
    // Its number is free and its total is right, so the 7 shows that the account's status was read
    // after the wait, once the first commit was visible.
    EXPECT_EQ(segunda.erro, 7);
    EXPECT_EQ(segunda.msg, QStringLiteral("Custas já validadas por outro usuário."));
    EXPECT_EQ(Boletos(), boletos + 1);
}

// One slip number typed on two accounts at once: the second waits for the
// number's lock and finds it taken.
TEST_F(ContasCustasBanco, DuasEstacoesUmNumeroDuasContas) {
    const int primeira = Rascunho(), segundaConta = Rascunho();
    Conexao outra;
    Conectar(outra, usuario);
    contador->Executar(QStringLiteral("begin"));
    ASSERT_EQ(Validar(*contador, primeira, 95950000001, QStringLiteral("32.35")).erro, 0);
    Boleto segunda;
    // The two stations work on different accounts, so an account lock alone could not make the
    // second wait; the wait shows that the slip number is locked as well.
    const bool esperou = SegundaEsperaAPrimeira(
        ParametrosAdmin(), PidDoServidor(outra),
        [&] { contador->Executar(QStringLiteral("commit")); },
        [&] { segunda = Validar(outra, segundaConta, 95950000001, QStringLiteral("32.35")); });
    EXPECT_TRUE(esperou);
    EXPECT_EQ(segunda.erro, 10);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblBoleto where intNumeroBoleto ="
                                    " 95950000001")),
              1);
    // The losing account is still a draft and can be validated later with another number.
    EXPECT_EQ(Texto(QStringLiteral("select intCustasReceitaStatusId from tblCustas where"
                                   " intCustasId = %1")
                        .arg(segundaConta)),
              QStringLiteral("1"));
}

// An item written while another clerk validates the account waits for the
// validation and is refused.
TEST_F(ContasCustasBanco, DuasEstacoesItemDeContaQueAcabaDeSerValidada) {
    const int conta = Rascunho();
    Conexao outra;
    Conectar(outra, usuario);
    contador->Executar(QStringLiteral("begin"));
    ASSERT_EQ(Validar(*contador, conta, 95950000001, QStringLiteral("32.35")).erro, 0);
    bool recusado = false;
    const bool esperou = SegundaEsperaAPrimeira(
        ParametrosAdmin(), PidDoServidor(outra),
        [&] { contador->Executar(QStringLiteral("commit")); },
        [&] {
            // Caught inside the lambda so that the expected refusal becomes a flag and does not
            // escape through the helper that runs it.
            try {
                // The statement touches only item rows, which the first station did not write, so
                // the wait shows that an item write also depends on the account's lock.
                outra.Executar(QStringLiteral("update tblCustasDiscriminacao set"
                                              " monCustasDiscriminacao = 99 where intCustasId = %1"
                                              " and intMunicipioComarcaId = 2101")
                                   .arg(conta));
            } catch (const ErroBanco&) {
                recusado = true;
            }
        });
    EXPECT_TRUE(esperou);
    EXPECT_TRUE(recusado);
    EXPECT_EQ(Itens(conta), QStringLiteral("95951:12.35 95952:20.00"));
}

// A refused slip inside the save's transaction leaves the account as it was:
// the caller rolls back, and neither slip nor status remains.
TEST_F(ContasCustasBanco, BoletoRecusadoDeixaAContaComoEstava) {
    const int conta = Rascunho();
    const int boletos = Boletos();
    contador->Executar(QStringLiteral("begin"));
    // The slip asks for 1.00 against items worth 32.35. The refusal is a returned code and not a
    // database error, so the transaction stays open until the caller ends it.
    EXPECT_EQ(Validar(*contador, conta, 95950000001, QStringLiteral("1.00")).erro, 9);
    contador->Executar(QStringLiteral("rollback"));
    EXPECT_EQ(Boletos(), boletos);
    // Status 1 followed by a dash for the NULL slip id: still a draft with no slip.
    EXPECT_EQ(Texto(QStringLiteral("select intCustasReceitaStatusId || coalesce(intBoletoId::text,"
                                   " '-') from tblCustas where intCustasId = %1")
                        .arg(conta)),
              QStringLiteral("1-"));
    EXPECT_EQ(Itens(conta), QStringLiteral("95951:12.35 95952:20.00"));
}

}  // namespace
