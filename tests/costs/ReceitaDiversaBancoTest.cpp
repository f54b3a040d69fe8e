// Miscellaneous revenue in the database, as the costs office saves it: an
// item of a type fixed at zero needs no slip (-1); an item with a value takes
// its own revenue slip; one type once per payer and day, also for two
// workstations saving at once; a refused item leaves no row; a cancelled
// item cancels its slip.

#include <gtest/gtest.h>

#include <memory>

#include "costs/ReceitaDiversa.h"
#include "platform/db/Query.h"
#include "support/ConexaoPerfil.h"
#include "support/DuasEstacoes.h"

namespace {

TEST(ReceitaDiversaRegras, RecusasNaOrdem) {
    const DadosItemReceita valido{95943,      Dinheiro::DeCentavos(1050),    true,
                                  Dinheiro(), QStringLiteral("95900000041"), false};
    struct Caso {
        const char* porque;
        void (*mudar)(DadosItemReceita&);
        QString mensagem;
    };
    const Caso casos[] = {
        {"valid", [](DadosItemReceita&) {}, {}},
        {"no type", [](DadosItemReceita& d) { d.TipoReceitaId = 0; }, kReceitaSemTipo},
        {"no amount", [](DadosItemReceita& d) { d.Valor.reset(); }, kReceitaValorInvalido},
        {"zero of a fixed type that is not zero",
         [](DadosItemReceita& d) {
             d.Valor = Dinheiro();
             d.ValorInformado = false;
             d.ValorDoTipo = Dinheiro::DeCentavos(1000);
         },
         kReceitaValorFixo},
        {"zero of a type fixed at zero, no slip",
         [](DadosItemReceita& d) {
             d.Valor = Dinheiro();
             d.ValorInformado = false;
             d.NumeroBoleto.clear();
         },
         {}},
        {"a value without slip", [](DadosItemReceita& d) { d.NumeroBoleto = QStringLiteral(" "); },
         kReceitaSemBoleto},
        {"the type listed already", [](DadosItemReceita& d) { d.TipoListado = true; },
         kReceitaTipoRepetido},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.porque);
        DadosItemReceita dados = valido;
        caso.mudar(dados);
        const auto recusa = RecusaItemReceita(dados);
        EXPECT_EQ(recusa ? recusa->Mensagem : QString(), caso.mensagem);
    }
}

class ReceitaDiversaBanco : public BancoTestePerfil {
  protected:
    void SetUp() override {
        BancoTestePerfil::SetUp();
        if (HasFatalFailure()) return;
        ExecutarAdmin(QStringLiteral(
            "insert into tblTipoReceita (intTipoReceitaId, strTipoReceita, monValorReceita, bolValorInformado)"
            " values (95941, 'CERTIDÃO GRATUITA', 0, 'N'), (95942, 'CERTIDÃO FIXA', 10, 'N'),"
            "        (95943, 'CERTIDÃO DIGITADA', 0, 'S');"
            "insert into tblBoleto (intBoletoId, intNumeroBoleto, intMunicipioComarcaId, intBoletoStatusId,"
            "                       bolCustasOuReceita) values (95949, 95900000049, 2101, 3, 'C')"));
        contador = std::make_unique<Conexao>();
        usuario = UsuarioDoPapel(Admin(), QStringLiteral("rolContadoria"));
        Conectar(*contador, usuario);
    }

    ItemReceita Item(int tipo, qint64 centavos, const QString& boleto,
                     const QString& pagante = {}) {
        ItemReceita item;
        item.Comarca = 2101;
        item.Data = QDate(2025, 6, 5);
        item.Pagante = pagante.isEmpty() ? QStringLiteral("Maria da Silva") : pagante;
        item.TipoReceitaId = tipo;
        item.Valor = Dinheiro::DeCentavos(centavos);
        item.NumeroBoleto = boleto;
        return item;
    }

    QString Ler(const QString& sql) {
        Query q(Admin(), sql);
        q.Open();
        return q.IsEmpty() ? QString() : q.Fields(0).AsString();
    }
    int Itens() {
        return Ler(QStringLiteral("select count(*) from tblReceitaDiscriminacao")).toInt();
    }

    UsuarioPapel usuario;
    std::unique_ptr<Conexao> contador;
};

TEST_F(ReceitaDiversaBanco, SalvaComESemBoletoUmaVezPorTipoECancela) {
    // A type fixed at zero: no slip.
    ReceitaSalva gratuita = SalvarItemReceita(*contador, Item(95941, 0, {}));
    ASSERT_FALSE(gratuita.recusa);
    EXPECT_EQ(gratuita.BoletoId, -1);
    EXPECT_EQ(Ler(QStringLiteral(
                      "select intBoletoId || ' ' || strPagante || ' ' || strObservacao || ' '"
                      " || intCustasReceitaStatusId || ' ' || to_char(dtaReceita, 'YYYY-MM-DD')"
                      " from tblReceita where intReceitaId = %1")
                      .arg(gratuita.ReceitaId)),
              QStringLiteral("-1 MARIA DA SILVA Emissão de Certidões 2 2025-06-05"));

    // A typed value, exact to the cent, on its own revenue slip.
    ReceitaSalva digitada =
        SalvarItemReceita(*contador, Item(95943, 267, QStringLiteral("95900000041")));
    ASSERT_FALSE(digitada.recusa);
    EXPECT_GT(digitada.BoletoId, 0);
    EXPECT_EQ(
        Ler(QStringLiteral(
                "select intNumeroBoleto || ' ' || bolCustasOuReceita || ' ' || intBoletoStatusId"
                " || ' ' || monValorBoleto || ' ' || intPrazoValidade from tblBoleto"
                " where intBoletoId = %1")
                .arg(digitada.BoletoId)),
        QStringLiteral("95900000041 R 1 2.67 30"));
    EXPECT_EQ(Ler(QStringLiteral("select monReceitaDiscriminacao from tblReceitaDiscriminacao"
                                 " where intReceitaId = %1")
                      .arg(digitada.ReceitaId)),
              QStringLiteral("2,67"));

    // Refusals write nothing: the type again for the payer and day (any case
    // of the name), a number that is a slip already (cancelled included).
    const int antes = Itens();
    struct Caso {
        ItemReceita item;
        QString mensagem;
    };
    const Caso casos[] = {
        {Item(95943, 500, QStringLiteral("95900000042"), QStringLiteral("maria da silva")),
         kReceitaTipoRepetido},
        {Item(95942, 1000, QStringLiteral("95900000041")), kReceitaBoletoCadastrado},
        {Item(95942, 1000, QStringLiteral("95900000049")), kReceitaBoletoCadastrado},
    };
    for (const Caso& caso : casos) {
        const ReceitaSalva r = SalvarItemReceita(*contador, caso.item);
        ASSERT_TRUE(r.recusa.has_value());
        EXPECT_EQ(r.recusa->Mensagem, caso.mensagem);
    }
    EXPECT_EQ(Itens(), antes);
    EXPECT_EQ(
        Ler(QStringLiteral("select count(*) from tblBoleto where intNumeroBoleto = 95900000042")),
        QStringLiteral("0"));
    // Another payer, or another day, may have the type.
    EXPECT_FALSE(SalvarItemReceita(*contador, Item(95943, 500, QStringLiteral("95900000043"),
                                                   QStringLiteral("João")))
                     .recusa);

    // Only with the session's own user; once.
    EXPECT_EQ(CancelarItemReceita(*contador, 2101, digitada.ReceitaId, usuario.usuarioId + 1).erro,
              1);
    EXPECT_TRUE(CancelarItemReceita(*contador, 2101, digitada.ReceitaId, usuario.usuarioId).Ok());
    EXPECT_EQ(CancelarItemReceita(*contador, 2101, digitada.ReceitaId, usuario.usuarioId).erro, 2);
    EXPECT_EQ(Ler(QStringLiteral("select intBoletoStatusId from tblBoleto where intBoletoId = %1")
                      .arg(digitada.BoletoId)),
              QStringLiteral("3"));
    EXPECT_EQ(Ler(QStringLiteral(
                      "select intCustasReceitaStatusId from tblReceita where intReceitaId = %1")
                      .arg(digitada.ReceitaId)),
              QStringLiteral("3"));
    // Cancelled, the type may be saved again for the payer and day.
    EXPECT_FALSE(
        SalvarItemReceita(*contador, Item(95943, 500, QStringLiteral("95900000044"))).recusa);
}

// Two workstations save one type for one payer and day at once: the second
// waits for the first's lock of the day and then finds its item.
TEST_F(ReceitaDiversaBanco, DuasEstacoesUmTipoUmItem) {
    Conexao outra;
    ConectarPapel(outra, QStringLiteral("rolContadoria"));
    contador->Executar(QStringLiteral("begin"));
    ASSERT_FALSE(
        SalvarItemReceita(*contador, Item(95943, 500, QStringLiteral("95900000045"))).recusa);
    ReceitaSalva segunda;
    const bool esperou = SegundaEsperaAPrimeira(
        ParametrosAdmin(), PidDoServidor(outra),
        [&] { contador->Executar(QStringLiteral("commit")); },
        [&] {
            segunda = SalvarItemReceita(outra, Item(95943, 700, QStringLiteral("95900000046")));
        });
    EXPECT_TRUE(esperou);
    ASSERT_TRUE(segunda.recusa.has_value());
    EXPECT_EQ(segunda.recusa->Mensagem, kReceitaTipoRepetido);
    EXPECT_EQ(Itens(), 1);
    EXPECT_EQ(
        Ler(QStringLiteral("select count(*) from tblBoleto where intNumeroBoleto = 95900000046")),
        QStringLiteral("0"));
}

}  // namespace
