// What a deleted or altered intermediate petition gives back, as the
// registry office's clerk saves and deletes them: the Internet slip it
// registered is set free, so the petition can be entered again with it,
// while a slip of the costs office stays; and its number is never handed
// out again, so no two printed receipts carry one number.

#include <gtest/gtest.h>

#include <QString>
#include <QVariant>

#include "platform/db/Query.h"
#include "support/AmbienteSessao.h"

namespace {

struct Resposta {
    int id = 0;
    int erro = -1000;
    QString msg;
};

// What the screen sends for a petition of case 123 (party row 1) of a costed
// secretariat's type, with an Internet slip or a slip of the register.
struct Peticao {
    QVariant boletoId{};
    QVariant numeroInternet{};
    QVariant alterar{};  // the petition altered; null for a new one
};

const QString kSqlSalvar = QStringLiteral(
    "select * from SP_CadastrarPeticaoIntermediaria(2101, 123, 699, :boleto::integer, 1, null, "
    "'Embargos.\n   Resp: ESCRIVAO', 1, 'N', null, 'N', 118, 'Petição de Embargos de "
    "Declaração', 'N', 'N', timestamp '2026-12-15', :internet::text, :numero::bigint, 10.0, "
    ":usuario, null, :alterar::integer, null, null, 'N')");

class PeticaoIntermediariaExclusao : public AmbienteSessao {
  protected:
    void SetUp() override {
        AmbienteSessao::SetUp();
        if (HasFatalFailure()) return;
        // The server's clock on a Wednesday morning, within office hours.
        ExecutarAdmin(
            QStringLiteral("create or replace function getdate() returns timestamp "
                           "language sql stable as $$ select timestamp '2026-12-16 "
                           "10:00' $$"));
        EntrarComo(kEscrivao);
    }

    Resposta Salvar(const Peticao& p) {
        Query q(sessao->Conexao, kSqlSalvar);
        q.ParamByName("boleto") = p.boletoId;
        q.ParamByName("internet") =
            p.numeroInternet.isValid() ? QStringLiteral("S") : QStringLiteral("N");
        q.ParamByName("numero") = p.numeroInternet;
        q.ParamByName("usuario") = kEscrivao.usuarioId;
        q.ParamByName("alterar") = p.alterar;
        q.Open();
        return {q.FieldByName("intPeticaoIntermediariaid").AsInteger(),
                q.FieldByName("erro").AsInteger(), q.FieldByName("MSG").AsString()};
    }

    Resposta Excluir(int peticao) {
        Query q(sessao->Conexao,
                QStringLiteral("select * from SP_ExcluirPeticaoIntermediaria(2101, 123, :pet, "
                               ":usuario)"));
        q.ParamByName("pet") = peticao;
        q.ParamByName("usuario") = kEscrivao.usuarioId;
        q.Open();
        return {peticao, q.FieldByName("erro").AsInteger(), q.FieldByName("MSG").AsString()};
    }

    int Boletos(qlonglong numero) {
        return Contar(QStringLiteral("select count(*) from tblBoleto where intMunicipioComarcaId "
                                     "= 2101 and intNumeroBoleto = %1")
                          .arg(numero));
    }
};

// An Internet slip comes free when its petition is deleted or re-pointed to
// another slip, and the same number is then accepted again; a slip of the
// costs office stays when its petition goes.
TEST_F(PeticaoIntermediariaExclusao, BoletoDaInternetVoltaASerLivre) {
    constexpr qlonglong kPrimeiro = 55555555555LL, kSegundo = 55555555566LL;
    const Resposta primeira = Salvar({.numeroInternet = kPrimeiro});
    ASSERT_EQ(primeira.erro, 0) << primeira.msg.toStdString();
    ASSERT_EQ(Boletos(kPrimeiro), 1);

    const Resposta exclusao = Excluir(primeira.id);
    ASSERT_EQ(exclusao.erro, 0) << exclusao.msg.toStdString();
    EXPECT_EQ(Boletos(kPrimeiro), 0);

    // Entered again with the same slip.
    const Resposta denovo = Salvar({.numeroInternet = kPrimeiro});
    ASSERT_EQ(denovo.erro, 0) << denovo.msg.toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblPeticaoIntermediaria pi join "
                                    "tblBoleto b on b.intBoletoId = pi.intBoletoId where "
                                    "pi.intPeticaoIntermediariaId = %1 and b.intNumeroBoleto = "
                                    "%2 and b.bolInternet = 'S'")
                         .arg(denovo.id)
                         .arg(kPrimeiro)),
              1);

    // Re-pointed to another Internet slip: the first comes free again, and a
    // new petition takes it.
    const Resposta alterada = Salvar({.numeroInternet = kSegundo, .alterar = denovo.id});
    ASSERT_EQ(alterada.erro, 0) << alterada.msg.toStdString();
    EXPECT_EQ(Boletos(kPrimeiro), 0);
    EXPECT_EQ(Boletos(kSegundo), 1);
    const Resposta outra = Salvar({.numeroInternet = kPrimeiro});
    EXPECT_EQ(outra.erro, 0) << outra.msg.toStdString();
    // The slip a petition still holds is refused as before.
    EXPECT_EQ(Salvar({.numeroInternet = kSegundo}).erro, -8);

    // A slip of the costs office, registered before any petition.
    ExecutarAdmin(QStringLiteral(
        "insert into tblBoleto (intNumeroBoleto, dtaBoleto, monValorBoleto, bolCustasOuReceita, "
        "intBoletoStatusId, intPrazoValidade, intMunicipioComarcaId, bolInternet) values "
        "(77777777777, '2026-12-01', 10, 'C', 2, 30, 2101, 'N')"));
    const int doCartorio = Contar(
        QStringLiteral("select intBoletoId from tblBoleto where intNumeroBoleto = 77777777777"));
    const Resposta comBoleto = Salvar({.boletoId = doCartorio});
    ASSERT_EQ(comBoleto.erro, 0) << comBoleto.msg.toStdString();
    ASSERT_EQ(Excluir(comBoleto.id).erro, 0);
    EXPECT_EQ(Boletos(77777777777LL), 1);
}

// The number of a deleted petition, the district's highest, is not handed
// out again: the next petition takes the one after it. Numbers still run
// without gaps otherwise.
TEST_F(PeticaoIntermediariaExclusao, NumeroDeExcluidaNaoEDadoDeNovo) {
    const Resposta a = Salvar({});
    ASSERT_EQ(a.erro, 0) << a.msg.toStdString();
    const Resposta b = Salvar({});
    ASSERT_EQ(b.erro, 0) << b.msg.toStdString();
    EXPECT_EQ(b.id, a.id + 1);
    ASSERT_EQ(Excluir(b.id).erro, 0);

    const Resposta c = Salvar({});
    ASSERT_EQ(c.erro, 0) << c.msg.toStdString();
    EXPECT_EQ(c.id, b.id + 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblPeticaoIntermediaria where "
                                    "intMunicipioComarcaId = 2101 and intPeticaoIntermediariaId "
                                    "= %1")
                         .arg(b.id)),
              0);
}

}  // namespace
