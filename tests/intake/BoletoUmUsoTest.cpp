// One payment slip pays one thing: a new case or an intermediate petition,
// whichever takes it first. The registry office saving a petition and the
// distribution desk distributing a new case with the same slip at the same
// time: the later waits on the slip's lock and is refused, in either order.

#include <gtest/gtest.h>

#include <QString>
#include <functional>

#include "platform/db/Conexao.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "support/DistribuicaoTeste.h"
#include "support/DuasEstacoes.h"

namespace {

using distribuicao_teste::DistribuicaoTeste;
using distribuicao_teste::Resultado;

// A costed petition type on case 1028 (its party row 1028), received by the
// registry office's clerk (user 3) with the slip the screen found.
const QString kSqlPeticao = QStringLiteral(
    "select * from SP_CadastrarPeticaoIntermediaria(2101, 1028, 699, :boleto::integer, 1028,"
    " null::text, 'Petição.', 1, 'N', null::timestamp, 'N', 118, 'Petição', 'N', 'N',"
    " null::timestamp, 'N', null::bigint, null::numeric, 3, null::timestamp, null::integer,"
    " null::numeric, null::timestamp, 'N')");

class BoletoUmUsoTest : public DistribuicaoTeste {
  protected:
    void SetUp() override {
        DistribuicaoTeste::SetUp();
        if (HasFatalFailure()) return;
        // A Wednesday morning on the server's clock: the office takes petitions.
        ExecutarAdmin(
            QStringLiteral("create or replace function getdate() returns timestamp"
                           " language sql stable as $$ select timestamp '2026-12-16 10:00' $$"));
    }

    int NovoBoleto(qlonglong numero) {
        return Contar(QStringLiteral("insert into tblBoleto (intNumeroBoleto, "
                                     "intMunicipioComarcaId, intBoletoStatusId)"
                                     " values (%1, 2101, 2) returning intBoletoId")
                          .arg(numero));
    }

    static Resultado Peticionar(Conexao& conexao, int boleto) {
        Query q(conexao, kSqlPeticao);
        q.ParamByName("boleto") = boleto;
        q.Open();
        return {q.FieldByName("erro").AsInteger(), q.FieldByName("MSG").AsString(),
                q.FieldByName("intPeticaoIntermediariaid").AsInteger()};
    }

    // Petitions and cases of the district that the slip pays.
    int Usos(int boleto) {
        return Contar(QStringLiteral("select (select count(*) from tblPeticaoIntermediaria"
                                     "          where intMunicipioComarcaId = 2101 and "
                                     "intBoletoId = %1)"
                                     "     + (select count(*) from tblProcesso"
                                     "          where intMunicipioComarcaId = 2101 and "
                                     "intBoletoId = %1)")
                          .arg(boleto));
    }
};

TEST_F(BoletoUmUsoTest, PeticaoEProcessoNovoDisputamOBoletoEOSegundoERecusado) {
    struct Caso {
        const char* nome;
        qlonglong numero;
        bool peticaoPrimeiro;
        const char* recusa;
    };
    const Caso casos[] = {
        {"a petição primeiro", 21019999981LL, true,
         "O Número do Boleto já está relacionado a uma Petição Intermediária."},
        {"o processo novo primeiro", 21019999982LL, false,
         "Já existe um processo para este boleto."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const int boleto = NovoBoleto(caso.numero);
        ASSERT_GT(boleto, 0);
        Conexao cartorio;
        AbrirComoPerfil(cartorio, Banco(), kEscrivao);
        Conexao mesa;
        AbrirComoPerfil(mesa, Banco(), kDistribuidor);
        EntradaDistribuicao entrada = Peticao();
        entrada.BoletoID = boleto;
        const std::function<Resultado()> peticionar = [&] { return Peticionar(cartorio, boleto); };
        const std::function<Resultado()> distribuir = [&] { return Distribuir(mesa, entrada); };
        const std::function<Resultado()> primeiro = caso.peticaoPrimeiro ? peticionar : distribuir;
        const std::function<Resultado()> segundo = caso.peticaoPrimeiro ? distribuir : peticionar;
        Conexao& daPrimeira = caso.peticaoPrimeiro ? cartorio : mesa;
        Conexao& daSegunda = caso.peticaoPrimeiro ? mesa : cartorio;

        // The first has taken the slip and not yet committed when the second tries.
        Transacao transacao(daPrimeira);
        const Resultado r1 = primeiro();
        ASSERT_EQ(r1.erro, 0) << r1.msg.toStdString();
        Resultado r2;
        const bool esperou = SegundaEsperaAPrimeira(
            ParametrosAdmin(), PidDoServidor(daSegunda), [&] { transacao.Confirmar(); },
            [&] { r2 = segundo(); });
        EXPECT_TRUE(esperou) << "a segunda estação deveria esperar pela primeira";
        EXPECT_EQ(r2.erro, -7);
        EXPECT_EQ(r2.msg, QString::fromUtf8(caso.recusa));
        EXPECT_EQ(Usos(boleto), 1);
    }
}

}  // namespace
