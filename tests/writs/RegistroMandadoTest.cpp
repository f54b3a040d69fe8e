// The writ record as the database keeps it: the writ row's situation follows
// its latest step, whoever writes or removes it; a recipient is exactly one
// kind of addressee; writ numbers never repeat across districts.

#include <gtest/gtest.h>

#include "platform/db/Query.h"
#include "support/BancoTeste.h"

namespace {

class RegistroMandado : public BancoTeste {
  protected:
    int Inteiro(const QString& sql) {
        Query consulta(Admin(), sql);
        consulta.Open();
        return consulta.RecordCount() ? consulta.Fields(0).AsInteger() : -1;
    }
    // A new writ of a demonstration case, numbered by the sequence.
    int NovoMandado() {
        return Inteiro(QStringLiteral(
            "insert into tblMandado (intMunicipioComarcaId, intProcessoId)"
            " select intMunicipioComarcaId, intProcessoId from tblProcesso order by intProcessoId limit 1"
            " returning intMandadoId"));
    }
    void Passo(int mandado, int situacao) {
        ExecutarAdmin(
            QStringLiteral("insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId,"
                           " intMandadoHistoricoSituacaoId)"
                           " select intMandadoId, intMunicipioComarcaId, %2 from tblMandado"
                           " where intMandadoId = %1")
                .arg(mandado)
                .arg(situacao));
    }
    int Situacao(int mandado) {
        return Inteiro(
            QStringLiteral("select coalesce(intMandadoHistoricoSituacaoId, 0) from tblMandado"
                           " where intMandadoId = %1")
                .arg(mandado));
    }
};

TEST_F(RegistroMandado, SituacaoDaLinhaSegueOUltimoPassoEVoltaAoDesfazer) {
    const int mandado = NovoMandado();
    ASSERT_GT(mandado, 0);
    EXPECT_EQ(Situacao(mandado), 0);
    Passo(mandado, 1);
    Passo(mandado, 2);
    EXPECT_EQ(Situacao(mandado), 2);
    Passo(mandado, 18);
    EXPECT_EQ(Situacao(mandado), 18);
    // Undoing the return removes its row: the delivery is current again.
    ExecutarAdmin(QStringLiteral("delete from tblMandadoHistorico where intMandadoId = %1"
                                 " and intMandadoHistoricoSituacaoId = 18")
                      .arg(mandado));
    EXPECT_EQ(Situacao(mandado), 2);
    // Another writ's steps do not touch this one.
    const int outro = NovoMandado();
    Passo(outro, 1);
    Passo(outro, 16);
    EXPECT_EQ(Situacao(mandado), 2);
    EXPECT_EQ(Situacao(outro), 16);
    EXPECT_GT(outro, mandado);
}

// A bundle's step is one statement over many writs: each writ ends at its own
// latest step, and a writ whose every step a statement removes has none.
TEST_F(RegistroMandado, UmComandoSobreVariosMandadosDaACadaUmSeuUltimoPasso) {
    const int a = NovoMandado();
    const int b = NovoMandado();
    const int c = NovoMandado();
    Passo(a, 1);
    Passo(b, 101);
    ExecutarAdmin(
        QStringLiteral("insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId,"
                       " intMandadoHistoricoSituacaoId)"
                       " select m.intMandadoId, m.intMunicipioComarcaId, s.situacao"
                       " from tblMandado m join (values (%1, 2), (%2, 102), (%2, 103), (%3, 101))"
                       "   as s(mandado, situacao) on s.mandado = m.intMandadoId"
                       " order by m.intMandadoId, s.situacao")
            .arg(a)
            .arg(b)
            .arg(c));
    EXPECT_EQ(Situacao(a), 2);
    EXPECT_EQ(Situacao(b), 103);
    EXPECT_EQ(Situacao(c), 101);
    ExecutarAdmin(
        QStringLiteral("delete from tblMandadoHistorico"
                       " where (intMandadoId = %1 and intMandadoHistoricoSituacaoId = 103)"
                       "    or intMandadoId = %2")
            .arg(b)
            .arg(c));
    EXPECT_EQ(Situacao(a), 2);
    EXPECT_EQ(Situacao(b), 102);
    EXPECT_EQ(Situacao(c), 0);
}

TEST_F(RegistroMandado, DestinatarioEhUmSoTipoDeQuemRecebe) {
    const int mandado = NovoMandado();
    const int parte =
        Inteiro(QStringLiteral("select min(intProcessoParteId) from tblProcessoParte"));
    ASSERT_GT(parte, 0);
    struct Caso {
        const char* valores;
        bool aceito;
    } casos[] = {
        {"%1, null, null, null", true},                // a party of the case
        {"null, null, 'JOSÉ DA SILVA', 1", true},      // another addressee with its kind
        {"null, null, 'JOSÉ DA SILVA', null", false},  // another addressee without a kind
        {"%1, null, 'JOSÉ DA SILVA', 1", false},       // two kinds at once
        {"null, null, null, null", false},             // nobody
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.valores);
        const QString sql =
            QStringLiteral(
                "insert into tblMandadoParte (intMandadoId, intMunicipioComarcaId,"
                " intProcessoParteId, intProcessoTestemunhaId, strOutraParte, intTipoOutraParteId)"
                " select intMandadoId, intMunicipioComarcaId, ") +
            QString::fromLatin1(caso.valores).arg(parte) +
            QStringLiteral(" from tblMandado where intMandadoId = %1").arg(mandado);
        bool aceito = true;
        try {
            ExecutarAdmin(sql);
        } catch (const std::exception&) {
            aceito = false;
        }
        EXPECT_EQ(aceito, caso.aceito);
    }
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from tblMandadoParte where intMandadoId = %1"
                                     " and bolIntimado = 'N'")
                          .arg(mandado)),
              2);
}

}  // namespace
