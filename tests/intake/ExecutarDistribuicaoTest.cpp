// The three distribution builders: what each input turns into by the time
// it reaches the procedure (read back from the case it created), the
// exceptional registration's numbers, and what the caller gets when the
// call fails.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>

#include "intake/ExecutarDistribuicao.h"
#include "platform/db/Query.h"
#include "support/BancoTeste.h"
#include "support/ConexaoPerfil.h"
#include "support/EntradaDistribuicaoTeste.h"
#include "support/InstalacaoTeste.h"
#include "support/MensagensRoteiro.h"

namespace {

// The builders are called on the workstations of the screens that use them:
// the distribution desk's (petitions, redistribution) and the registry
// office's (exceptional registration).
class ExecutarDistribuicaoTest : public BancoTeste {
  protected:
    // The base fixture runs first because both logins need the database that Banco() returns. Two
    // sessions stay open for the whole test, so each builder is called under the profile of the
    // screen that uses it.
    void SetUp() override {
        BancoTeste::SetUp();
        // A fatal assertion inside the base SetUp only returns from that function, so without this
        // check the two logins would go on against a fixture that was never prepared.
        if (HasFatalFailure()) return;
        AbrirComoPerfil(mesa, Banco(), kDistribuidor);
        AbrirComoPerfil(cartorio, Banco(), kEscrivao);
    }

    // Both sessions are closed before the base cleans up, the reverse of SetUp, so that neither
    // still holds the database when its own teardown runs.
    void TearDown() override {
        mesa.Close();
        cartorio.Close();
        BancoTeste::TearDown();
    }

    // A civil petition of Vila Quiraz (competence 1, class 7), drawn.
    static EntradaDistribuicao Peticao() {
        // Built anew on each call, so a table row can overwrite any field without touching the
        // next row's input.
        EntradaDistribuicao e = PeticaoDeTeste(1, 7);
        e.ParteAtiva = QStringLiteral("AUTORA");
        e.PartePassiva = QStringLiteral("RÉU");
        e.QuantidadeDocumentos = 3;
        return e;
    }

    // The user id in the input is that of the same profile cartorio is logged on with, so the
    // registration and its session name one user.
    static EntradaDistribuicaoExcepcional Excepcional() {
        EntradaDistribuicaoExcepcional e = ExcepcionalDeTeste(1, 7, 1, kEscrivao.usuarioId);
        e.ParteAtiva = QStringLiteral("AUTOR EXCEPCIONAL");
        return e;
    }

    // The case the row names, with the columns asked for.
    QVariantMap Processo(int processo, const QString& colunas) {
        // The column list is spliced in as text, which lets a caller pass subselects that refer to
        // the alias p, while the id stays a bound parameter. The read goes through Admin() and not
        // through the session that made the call.
        Query consulta(
            Admin(),
            QStringLiteral("select %1 from tblProcesso p where p.intMunicipioComarcaId = 2101 "
                           "and p.intProcessoId = :p")
                .arg(colunas));
        consulta.ParamByName(u"p") = processo;
        consulta.Open();
        QVariantMap valores;
        // An id that does not match exactly one case gives an empty map, so every expected value
        // that is not null then fails to compare.
        if (consulta.RecordCount() != 1) return valores;
        // Keys are lowered here, which is why the expected maps must write their column names in
        // lower case.
        for (int i = 0; i < consulta.FieldCount(); ++i)
            valores.insert(consulta.Fields(i).FieldName().toLower(), consulta.Fields(i).Value());
        return valores;
    }

    // Gives the first column of the first row, or an invalid QVariant when there is no row;
    // callers that convert it then see 0 or an empty text.
    QVariant Valor(const QString& sql) {
        Query consulta(Admin(), sql);
        consulta.Open();
        return consulta.RecordCount() ? consulta.Fields(0).Value() : QVariant();
    }

    // Collects what is shown to the user, so a test can tell a failure that was announced on
    // screen from one that was only handed back to the caller.
    MensagensRoteiro mensagens;
    Conexao mesa;
    Conexao cartorio;
};

// ---------------------------------------------------------------- inputs of a new case

TEST_F(ExecutarDistribuicaoTest, CadaEntradaChegaAoProcedimentoComoDeveChegar) {
    // One row of the table: preencher changes the base petition, colunas is the select list read
    // back for the created case, and esperado maps each column to its value. An invalid QVariant
    // in esperado means that the column must be null.
    struct Caso {
        const char* nome;
        std::function<void(EntradaDistribuicao&)> preencher;
        QString colunas;
        QVariantMap esperado;
    };
    // Shared by the two duty rows, whose lambdas capture it by reference: one drops the hour and
    // the other keeps 19:30.
    const QDateTime plantao(QDate(2014, 3, 10), QTime(19, 30));
    const std::vector<Caso> casos = {
        {"datas vazias",
         [](EntradaDistribuicao& e) {
             // The letter and inquiry numbers are filled in so that those records get created at
             // all, while their dates stay empty. The subselects count only records whose dates
             // are null, so a count of 1 proves both that the record exists and that an empty date
             // arrived as null.
             e.Plantao = true;
             e.DataPlantao = QDateTime();
             e.NumeroCartaPrecatoria = QStringLiteral("CP 12/2026");
             e.Expedicao = QDate();
             e.NumeroInquerito = QStringLiteral("IP 7/2026");
             e.DataInquerito = QDate();
             e.dtaFato = QDate();
         },
         QStringLiteral(
             "p.dtaPlantao, p.bolPlantao, "
             "(select count(*) from tblCartaPrecatoria c where c.intProcessoId = p.intProcessoId "
             "  and c.intMunicipioComarcaId = 2101 and c.dtaExpedicao is null) as cartas, "
             "(select count(*) from tblInquerito i where i.intProcessoId = p.intProcessoId "
             "  and i.intMunicipioComarcaId = 2101 and i.dtaInquerito is null and i.dtaFato is "
             "null) as inqueritos"),
         {{"dtaplantao", QVariant()},
          {"bolplantao", QStringLiteral("S")},
          {"cartas", 1},
          {"inqueritos", 1}}},
        {"plantão à meia-noite: só a data",
         [&](EntradaDistribuicao& e) {
             // 00:00 is the edge between a date alone and a date with an hour; the column must
             // read back as 10/03/2014 at midnight, not as null.
             e.Plantao = true;
             e.DataPlantao = QDateTime(plantao.date(), QTime(0, 0));
         },
         QStringLiteral("p.dtaPlantao"),
         {{"dtaplantao", QDateTime(plantao.date(), QTime(0, 0))}}},
        {"plantão com hora",
         [&](EntradaDistribuicao& e) {
             // Here the hour has to survive the trip: reading back midnight instead of 19:30 would
             // fail the row.
             e.Plantao = true;
             e.DataPlantao = plantao;
         },
         QStringLiteral("p.dtaPlantao"),
         {{"dtaplantao", plantao}}},
        {"petição sem advogado",
         [](EntradaDistribuicao& e) { e.intAdvogadoAutorId = 0; },
         QStringLiteral("p.intAdvogadoAutorId"),
         {{"intadvogadoautorid", QVariant()}}},
        {"valor com centavos",
         [](EntradaDistribuicao& e) { e.ValorAcao = 1234.56; },
         QStringLiteral("p.monAcao::text as valor"),
         {{"valor", QStringLiteral("1234.56")}}},
        {"apóstrofos",
         [](EntradaDistribuicao& e) {
             // The quote would end an SQL literal if the text were spliced into a statement. Both
             // texts must come back character for character, and the name also from the party
             // record that the case points to.
             e.ParteAtiva = QStringLiteral("JOANA D'ARC");
             e.Observacao = QStringLiteral("Pedido d'água'; drop table tblProcesso; --");
         },
         QStringLiteral("p.strParteAtiva, p.strObservacao, (select pa.strParte from tblParte pa "
                        "  where pa.intParteId = p.intParteAutorId) as autora"),
         {{"strparteativa", QStringLiteral("JOANA D'ARC")},
          {"strobservacao", QStringLiteral("Pedido d'água'; drop table tblProcesso; --")},
          {"autora", QStringLiteral("JOANA D'ARC")}}},
        {"partes escolhidas e flags",
         [](EntradaDistribuicao& e) {
             // Existing ids are given instead of names. The joined count checks that lawyer 1 is
             // linked to party 3 within the case, which the case's own intAdvogadoAutorId column
             // would not show.
             e.intParteAutorId = 3;
             e.intAdvogadoAutorId = 1;
             e.intParteReuId = 1;
             e.SegredoJustica = true;
             e.ReuPreso = true;
         },
         QStringLiteral("p.intParteAutorId, p.intParteReuId, p.bolSegredoJustica, p.bolReuPreso, "
                        "p.intAdvogadoAutorId, "
                        "(select count(*) from tblProcessoParte pp join tblProcessoParteAdvogado a "
                        "  on a.intProcessoParteId = pp.intProcessoParteId where pp.intProcessoId "
                        "= p.intProcessoId "
                        "  and pp.intMunicipioComarcaId = 2101 and pp.intParteId = 3 and "
                        "a.intAdvogadoId = 1) as advogado"),
         {{"intparteautorid", 3},
          {"intpartereuid", 1},
          {"intadvogadoautorid", 1},
          {"bolsegredojustica", QStringLiteral("S")},
          {"bolreupreso", QStringLiteral("S")},
          {"advogado", 1}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Every row starts from the plain petition and creates a case of its own in the same
        // database; only the returned id keeps the rows apart when they are read back.
        EntradaDistribuicao e = Peticao();
        caso.preencher(e);
        auto linha = ExecutarDistribuicao(mesa, e);
        ASSERT_TRUE(linha);
        // The procedure reports a refusal inside the row, so intErro has to be 0 before the case
        // id means anything; MSG is printed to explain a failure.
        ASSERT_EQ(linha->FieldByName(u"intErro").AsInteger(), 0)
            << linha->FieldByName(u"MSG").AsString().toStdString();
        const int processo = linha->FieldByName(u"intProcessoId").AsInteger();
        // "-...." is no number: the case got a new one of its court.
        EXPECT_TRUE(QRegularExpression(
                        QStringLiteral("^[0-9]{7}-[0-9]{2}\\.[0-9]{4}\\.8\\.26\\.41(01|10)$"))
                        .match(linha->FieldByName(u"strNumeroUnico").AsString())
                        .hasMatch())
            << linha->FieldByName(u"strNumeroUnico").AsString().toStdString();
        const QVariantMap valores = Processo(processo, caso.colunas);
        for (auto item = caso.esperado.constBegin(); item != caso.esperado.constEnd(); ++item) {
            SCOPED_TRACE(item.key().toStdString());
            // Null is tested first, since converting it would turn it into an ordinary empty
            // value. Dates are compared as QDateTime and the rest as text, so a count of 1 matches
            // whatever integer type the driver returns.
            if (!item.value().isValid())
                EXPECT_TRUE(valores.value(item.key()).isNull());
            else if (item.value().typeId() == QMetaType::QDateTime)
                EXPECT_EQ(valores.value(item.key()).toDateTime(), item.value().toDateTime());
            else
                EXPECT_EQ(valores.value(item.key()).toString(), item.value().toString());
        }
    }
}

TEST_F(ExecutarDistribuicaoTest, PeticaoComNumeroDeOutraComarcaMantemONumeroEOrigem) {
    EntradaDistribuicao e = Peticao();
    // Two different numbers are in play: ProcessoIDOriginal is the one the case had in district
    // 2103, and strNumeroUnico, set below, is the one it must keep here.
    e.ComarcaOrigem = true;
    e.ProcessoIDOriginal = QStringLiteral("0001234-77.2023.8.26.0310");
    e.MunicipioComarcaIDOriginal = 2103;
    e.MunicipioTermoIDOriginal = 2103;
    // The database's own functions work out the check digits for sequence 4321 of 2023, so the
    // number is valid without a digit typed by hand. Its origin 310 also sets it apart from newly
    // issued numbers, which end in 4101 or 4110 in the test above.
    const QString numero =
        Valor(
            QStringLiteral(
                "select fnFormatarNumeroUnico(4321, fnDigitoNumeroUnico(4321, 2023, '8', '26', 310), 2023, '8', '26', 310)"))
            .toString();
    e.strNumeroUnico = numero;
    auto linha = ExecutarDistribuicao(mesa, e);
    ASSERT_TRUE(linha);
    ASSERT_EQ(linha->FieldByName(u"intErro").AsInteger(), 0)
        << linha->FieldByName(u"MSG").AsString().toStdString();
    // A number that was given must come back unchanged, not replaced by a new one.
    EXPECT_EQ(linha->FieldByName(u"strNumeroUnico").AsString(), numero);
    const int processo = linha->FieldByName(u"intProcessoId").AsInteger();
    // The origin record joins the former number, exactly as typed, with district 2103.
    EXPECT_EQ(
        Valor(
            QStringLiteral(
                "select intNumeroProcesso || '/' || intMunicipioComarcaOrigemId from tblProcessoOrigem "
                "where intMunicipioComarcaId = 2101 and intProcessoId = %1")
                .arg(processo))
            .toString(),
        QStringLiteral("0001234-77.2023.8.26.0310/2103"));

    // The same number a second time is refused.
    auto segunda = ExecutarDistribuicao(mesa, e);
    ASSERT_TRUE(segunda);
    // A refusal by the procedure still returns a row, here with code 10; a null pointer is left
    // for a call that could not be made.
    EXPECT_EQ(segunda->FieldByName(u"intErro").AsInteger(), 10);
}

TEST_F(ExecutarDistribuicaoTest, ChamadaQueFalhaMostraErroESemLinha) {
    // Counted before the call, so that the comparison at the end shows that no case was written.
    const int casos = Valor(QStringLiteral("select count(*) from tblProcesso")).toInt();
    // A connection that never reached the server.
    Conexao fechada;
    // With no connection the petition builder returns null and shows the message itself. The other
    // two builders answer a failure differently, with a row of code -99 and no message.
    EXPECT_EQ(ExecutarDistribuicao(fechada, Peticao()), nullptr);
    EXPECT_EQ(mensagens.Textos(), QStringList({QStringLiteral("Erro ao chamar sp_distribuição")}));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tblProcesso")).toInt(), casos);
}

// ---------------------------------------------------------------- exceptional registration

TEST_F(ExecutarDistribuicaoTest, ExcepcionalUsaADataENumerosDigitados) {
    // A named local lasts until the end of the test, so segment 8 and court 26 hold for both rows;
    // the second row's number mask carries the same two values.
    const InstalacaoTeste instalacao(QStringLiteral("8"), QStringLiteral("26"));
    // The opening date lies in a registration period of the district.
    ExecutarAdmin(QStringLiteral(
        "insert into tblPeriodoExcepcional (intMunicipioComarcaId, dtaInicio, dtaTermino, chrTipo) "
        "values (2101, '2022-03-01', '2022-03-31', 'P')"));

    // An invalid antigo stands for a field left empty. processoEsperado is the id the case must
    // get, with 0 as the mark for the next free one.
    struct Caso {
        const char* nome;
        QVariant antigo;
        QString numeroUnico;
        int processoEsperado;  // 0: a new id
    };
    // Neither number text has a sequence or year filled in. What separates the rows is the old
    // number: 777 becomes the case id itself, while without it the id is the district's highest
    // plus one.
    const std::vector<Caso> casos = {
        {"sem número antigo", QVariant(), QStringLiteral("-...."), 0},
        {"número antigo digitado", QStringLiteral("777"), QStringLiteral("-..8.26."), 777},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Read before the call in each pass, because the case about to be created raises the
        // maximum itself.
        const int maior =
            Valor(
                QStringLiteral(
                    "select max(intProcessoId) from tblProcesso where intMunicipioComarcaId = 2101"))
                .toInt();
        EntradaDistribuicaoExcepcional e = Excepcional();
        e.NumeroProcessoAntigo = caso.antigo;
        e.strNumeroUnico = caso.numeroUnico;
        auto linha = ExecutarDistribuicaoExcepcional(cartorio, e);
        ASSERT_TRUE(linha);
        ASSERT_EQ(linha->FieldByName(u"intErro").AsInteger(), 0)
            << linha->FieldByName(u"MSG").AsString().toStdString();
        const int processo = linha->FieldByName(u"intProcessoId").AsInteger();
        EXPECT_EQ(processo, caso.processoEsperado ? caso.processoEsperado : maior + 1);
        const QVariantMap p =
            Processo(processo, QStringLiteral("p.dtaAbertura, p.bolExcepcional, p.intNAno, "
                                              "p.strNumeroUnico"));
        // The typed opening date, 15/03/2022, lies inside the period inserted above. It must
        // decide the opening, the year column and the distribution date alike, whatever day the
        // test runs on.
        EXPECT_EQ(p.value(QStringLiteral("dtaabertura")).toDateTime(),
                  QDateTime(QDate(2022, 3, 15), QTime(0, 0)));
        EXPECT_EQ(p.value(QStringLiteral("bolexcepcional")).toString(), QStringLiteral("S"));
        EXPECT_EQ(p.value(QStringLiteral("intnano")).toInt(), 2022);
        EXPECT_EQ(
            Valor(
                QStringLiteral(
                    "select dtaDistribuicao from tblDistribuicao where intMunicipioComarcaId = 2101 "
                    "and intProcessoId = %1")
                    .arg(processo))
                .toDateTime(),
            QDateTime(QDate(2022, 3, 15), QTime(0, 0)));
    }
}

// ---------------------------------------------------------------- the fallback row

TEST_F(ExecutarDistribuicaoTest, FalhaDaRedistribuicaoOuDoExcepcionalDevolveLinhaMenos99) {
    // The other fields are filled in, so that "abc", which is not a number, is what makes this
    // input invalid.
    EntradaDistribuicaoLote lote;
    lote.ProcessoID = QStringLiteral("abc");
    lote.MunicipioComarcaID = 2101;
    lote.ClassificacaoID = 1;
    lote.TipoDistribuicao = 1;
    lote.Motivo = QStringLiteral("Motivo");
    lote.RedistribuicaoNormal = true;
    lote.DistribuicaoouRedistribuicao = false;
    lote.CompetenciaId = 1;
    lote.ClasseCNJId = 7;
    lote.UsuarioId = 2;
    lote.intMotivoRedistribuicaoid = 1;

    EntradaDistribuicaoExcepcional excepcional = Excepcional();
    excepcional.Abertura = QStringLiteral("31/02/2022");  // the server refuses the date

    struct Caso {
        const char* nome;
        // A closure hides which builder, session and input a row uses, so that one loop can hold
        // both to the same fallback row.
        std::function<std::unique_ptr<Query>()> chamar;
        QString errosql;
    };
    // 22008 is the SQLSTATE PostgreSQL raises for a date out of range, such as 31 February. The
    // first row expects an empty errosql, as its failure carries no such code.
    const std::vector<Caso> casos = {
        {"redistribuição com entrada inválida",
         [&] { return ExecutarDistribuicaoLote(mesa, lote); }, QString()},
        {"excepcional recusado pelo servidor",
         [&] { return ExecutarDistribuicaoExcepcional(cartorio, excepcional); },
         QStringLiteral("22008")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto linha = caso.chamar();
        ASSERT_TRUE(linha);
        // Unlike the petition builder, these two always hand back a row to read: exactly one, with
        // the code -99 and a text in MSG.
        ASSERT_EQ(linha->RecordCount(), 1);
        EXPECT_EQ(linha->FieldByName(u"intErro").AsInteger(), -99);
        EXPECT_FALSE(linha->FieldByName(u"MSG").AsString().isEmpty());
        EXPECT_EQ(linha->FieldByName(u"errosql").AsString(), caso.errosql);
        // The columns of a normal answer must also exist in the fallback row, with empty text, so
        // that a caller reading them by name after a failure still finds them.
        for (const char* coluna : {"intProcessoId", "dtaDistribuicao", "strVara", "strJuiz",
                                   "strCartorio", "strOficialJustica", "strEscrivao"})
            EXPECT_EQ(linha->FieldByName(QLatin1String(coluna)).AsString(), QString()) << coluna;
    }
    // Nothing is shown on screen by these two; the caller has the text in MSG and decides what to
    // do with it.
    EXPECT_TRUE(mensagens.registros.isEmpty());
    // A transaction left open after an error would make PostgreSQL refuse the next statements on
    // that session, so both sessions must come out with none.
    EXPECT_EQ(mesa.TransacoesAbertas(), 0);
    EXPECT_EQ(cartorio.TransacoesAbertas(), 0);
}

}  // namespace
