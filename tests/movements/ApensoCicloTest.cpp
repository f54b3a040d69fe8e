// Appending cases to each other with the movement batch, as the registry
// office's clerk: a ring of appended cases, of any length, is refused, so
// no case is left waiting for a principal that waits for it; and two clerks
// closing a ring from disjoint pairs of cases at once are serialised, the
// second refused once the first commits.

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "platform/db/Query.h"
#include "support/AmbienteSessao.h"
#include "support/DuasEstacoes.h"

namespace {

const QString kAnel = QStringLiteral(
    "Este processo já está apensado, direta ou indiretamente, ao processo a ser "
    "apensado.");

struct Resultado {
    int erro = -1;
    QString retorno;
};

// Type 135 for one case, appending another, as the movement form sends it.
Resultado ApensarEm(Conexao& conexao, int usuario, int principal, int apenso) {
    Query q(conexao,
            QStringLiteral(
                "select * from sp_MovimentarProcesso_Lote(:lista, 2101, 135, 'Apensamento', 'N', "
                "'', -1, '', -1, null, -1, -1, -1, -1, '', null, -1, null, '', -1, -1, 'N', -1, "
                "'N', '', '', 'N', :apenso, 1, '', null, null, null, :usuario, 'S')"));
    q.ParamByName("lista") = QString::number(principal);
    q.ParamByName("apenso") = apenso;
    q.ParamByName("usuario") = usuario;
    q.Open();
    if (q.RecordCount() != 1) return {-1000, QStringLiteral("sem linha")};
    return {q.FieldByName("erro").AsInteger(), q.FieldByName("retorno").AsString()};
}

class ApensoCiclo : public AmbienteSessao {
  protected:
    void SetUp() override {
        AmbienteSessao::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }

    Resultado Apensar(int principal, int apenso) {
        return ApensarEm(sessao->Conexao, kEscrivao.usuarioId, principal, apenso);
    }

    int Vinculos(int principal, int apenso) {
        return Contar(QStringLiteral("select count(*) from tblProcessoApenso where "
                                     "intMunicipioComarcaId = 2101 and intProcessoPrincipalId = "
                                     "%1 and intProcessoApensadoId = %2")
                          .arg(principal)
                          .arg(apenso));
    }
};

// Closing a ring of two or of three cases is refused and writes nothing; the
// principal at the top still moves, carrying what hangs from it.
TEST_F(ApensoCiclo, AnelDeQualquerTamanhoERecusado) {
    ASSERT_EQ(Apensar(124, 123).erro, 0);
    ASSERT_EQ(Apensar(302, 303).erro, 0);
    ASSERT_EQ(Apensar(303, 304).erro, 0);
    const int movimentos = Contar(QStringLiteral("select count(*) from tblMovimento"));

    const struct {
        const char* nome;
        int principal;
        int apenso;
    } aneis[] = {
        {"dois processos", 123, 124},
        {"três processos", 304, 302},
    };
    for (const auto& anel : aneis) {
        SCOPED_TRACE(anel.nome);
        const Resultado r = Apensar(anel.principal, anel.apenso);
        EXPECT_EQ(r.erro, 5);
        EXPECT_EQ(r.retorno.toStdString(), kAnel.toStdString());
        EXPECT_EQ(Vinculos(anel.principal, anel.apenso), 0);
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMovimento")), movimentos);

    // The principal is sent and carries its appended case along.
    Query envio(sessao->Conexao,
                QStringLiteral("select erro from sp_MovimentarProcesso_Lote('124', 2101, 123, "
                               "'Remessa', 'N', '', -1, '', -1, null, -1, 4, -1, -1, '', null, "
                               "-1, null, '', -1, -1, 'N', -1, 'N', '', '', 'N', -1, -1, '', "
                               "null, null, null, :usuario, 'S')"));
    envio.ParamByName("usuario") = kEscrivao.usuarioId;
    envio.Open();
    EXPECT_EQ(envio.FieldByName("erro").AsInteger(), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMovimento where intProcessoId in "
                                    "(123, 124) and intTipoMovimentoCNJId = 123")),
              2);
}

// 321 -> 322 and 323 -> 302 exist. One clerk appends 323 under 322 and holds
// the transaction; another appends 321 under 302 at once (the rows each locks
// are disjoint): the second waits for the district's appending lock and,
// when the first commits, sees the ring it would close and is refused.
TEST_F(ApensoCiclo, DuasEstacoesNaoFechamUmAnelEntreSi) {
    ASSERT_EQ(Apensar(321, 322).erro, 0);
    ASSERT_EQ(Apensar(323, 302).erro, 0);

    Conexao segunda;
    AbrirComoPerfil(segunda, Banco(), kEscrivao);

    sessao->Conexao.Executar(QStringLiteral("begin"));
    ASSERT_EQ(Apensar(322, 323).erro, 0);
    Resultado daSegunda;
    const bool esperou = SegundaEsperaAPrimeira(
        ParametrosAdmin(), PidDoServidor(segunda),
        [&] { sessao->Conexao.Executar(QStringLiteral("commit")); },
        [&] { daSegunda = ApensarEm(segunda, kEscrivao.usuarioId, 302, 321); });
    EXPECT_TRUE(esperou);
    EXPECT_EQ(daSegunda.erro, 5);
    EXPECT_EQ(daSegunda.retorno.toStdString(), kAnel.toStdString());
    EXPECT_EQ(Vinculos(322, 323), 1);
    EXPECT_EQ(Vinculos(302, 321), 0);
}

}  // namespace
