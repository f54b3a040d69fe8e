// The change of a case's competence and class as the database takes it from
// the registry office's session: each refusal leaves the case and its class
// history as they were; a class change keeps its reason, a competence change
// alone its own history row.

#include <gtest/gtest.h>

#include "framework/AmbienteFormularios.h"
#include "platform/db/Query.h"
#include "support/PapeisTeste.h"

namespace {

// Case 1501 of the demonstration district has competence 1 and no class;
// case 123 has class 7 and competence 1. Registry office 1 takes competences
// 1, 3 and 4; class 7 belongs to competence 1 only, 1450 ("Cartas") groups
// other classes.
class AlterarClasseCNJProcedimentoTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }

    struct Resposta {
        int erro;
        QString msg;
    };
    Resposta Alterar(int processo, QVariant classe, int competencia, const QString& motivo,
                     int usuario = kEscrivao.usuarioId) {
        Query q(sessao->Conexao,
                QStringLiteral("select interro, MSG from sp_AlterarClasseCNJ(2101, :p, :c::integer,"
                               " :k, :m, :u, 'S')"));
        q.ParamByName("p") = processo;
        q.ParamByName("c") = classe;
        q.ParamByName("k") = competencia;
        q.ParamByName("m") = motivo;
        q.ParamByName("u") = usuario;
        q.Open();
        return {q.FieldByName("interro").AsInteger(), q.FieldByName("MSG").AsString()};
    }

    // The case's class and competence and the number of its history rows.
    QString Estado(int processo) {
        return Valor(QStringLiteral("select coalesce(intClasseCNJId::text, '-') || '/' || "
                                    "intCompetenciaId || '/' || (select count(*) from "
                                    "tblProcessoClasseCNJHistorico h where h.intProcessoId = %1) "
                                    "from tblProcesso where intProcessoId = %1")
                         .arg(processo))
            .toString();
    }
};

TEST_F(AlterarClasseCNJProcedimentoTest, RecusasNaoGravamNada) {
    // Competence 21 takes class 7 here, but the class still needs its reason.
    ExecutarAdmin(QStringLiteral(
        "insert into tblCompetenciaClasseCNJ (intCompetenciaId, intClasseCNJId) values (21, 7)"));
    struct Caso {
        const char* nome;
        int processo;
        QVariant classe;
        int competencia;
        const char* motivo;
        int usuario;
        int erro;
        QString msg;
    };
    const Caso casos[] = {
        {"outro usuario", 1501, 7, 1, "Motivo", kDistribuidor.usuarioId, 1,
         QStringLiteral("Usuário da sessão não reconhecido.")},
        {"processo de outra comarca", 999999, 7, 1, "Motivo", kEscrivao.usuarioId, 2,
         QStringLiteral("Processo não encontrado nesta comarca.")},
        {"competencia inexistente", 1501, 7, 99, "Motivo", kEscrivao.usuarioId, 3,
         QStringLiteral("Por favor, selecione uma competência!")},
        {"grupo de classes", 1501, 1450, 1, "Motivo", kEscrivao.usuarioId, 4,
         QStringLiteral("Por favor, selecione uma Classe CNJ na árvore!")},
        {"classe de outra competencia", 1501, 7, 3, "Motivo", kEscrivao.usuarioId, 4,
         QStringLiteral("Por favor, selecione uma Classe CNJ na árvore!")},
        {"sem classe", 1501, QVariant(), 1, "Motivo", kEscrivao.usuarioId, 4,
         QStringLiteral("Por favor, selecione uma Classe CNJ na árvore!")},
        {"competencia de outro cartorio", 1501, 279, 2, "Motivo", kEscrivao.usuarioId, 5,
         QStringLiteral(
             "A competência selecionada não pode deve escolhida para esta secretaria. ")},
        {"classe nova sem motivo", 1501, 7, 1, "   ", kEscrivao.usuarioId, 6,
         QStringLiteral("A Classe CNJ foi escolhida, mas não foi informado o motivo. Por favor, "
                        "informe o motivo da alteração e salve novamente.")},
        // The special court passes the office check, not the reason check.
        {"juizado sem motivo", 1501, 7, 21, "", kEscrivao.usuarioId, 6,
         QStringLiteral("A Classe CNJ foi escolhida, mas não foi informado o motivo. Por favor, "
                        "informe o motivo da alteração e salve novamente.")},
    };
    // A class of competence 2 to try competence 2 with.
    ASSERT_EQ(Contar(QStringLiteral("select count(*) from tblCompetenciaClasseCNJ where "
                                    "intCompetenciaId = 2 and intClasseCNJId = 279")),
              1);
    const QString antes = Estado(1501);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const Resposta r = Alterar(caso.processo, caso.classe, caso.competencia,
                                   QString::fromUtf8(caso.motivo), caso.usuario);
        EXPECT_EQ(r.erro, caso.erro);
        EXPECT_EQ(r.msg, caso.msg);
        EXPECT_EQ(Estado(1501), antes);
    }
    EXPECT_EQ(antes, QStringLiteral("-/1/0"));
}

TEST_F(AlterarClasseCNJProcedimentoTest, ClasseComMotivoECompetenciaSozinhaGravamHistorico) {
    // A class for a case without one: saved with its reason.
    Resposta r = Alterar(1501, 7, 1, QStringLiteral("  Classe faltava  "));
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    EXPECT_EQ(r.msg, QStringLiteral("Operação feita com sucesso"));
    EXPECT_EQ(Estado(1501), QStringLiteral("7/1/1"));
    EXPECT_EQ(
        Valor(QStringLiteral(
                  "select coalesce(intClasseCNJAnteriorId::text, '-') || '>' || intClasseCNJNovaId "
                  "|| ' ' || intCompetenciaAnteriorId || '>' || intCompetenciaNovaId || ' ' || "
                  "strMotivo || ' ' || intUsuarioId from tblProcessoClasseCNJHistorico where "
                  "intProcessoId = 1501"))
            .toString(),
        QStringLiteral("-"
                       ">7 1>1 Classe faltava %1")
            .arg(kEscrivao.usuarioId));

    // Nothing changes: nothing written, no refusal.
    r = Alterar(1501, 7, 1, QString());
    EXPECT_EQ(r.erro, 0);
    EXPECT_EQ(Estado(1501), QStringLiteral("7/1/1"));

    // The special-court competence, confirmed on the window, for a class it
    // takes: the competence alone changes, without a reason.
    ExecutarAdmin(QStringLiteral(
        "insert into tblCompetenciaClasseCNJ (intCompetenciaId, intClasseCNJId) values (21, 7)"));
    r = Alterar(1501, 7, 21, QString());
    ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
    EXPECT_EQ(Estado(1501), QStringLiteral("7/21/2"));
    EXPECT_EQ(Valor(QStringLiteral("select intClasseCNJAnteriorId || '>' || intClasseCNJNovaId || "
                                   "' ' || intCompetenciaAnteriorId || '>' || intCompetenciaNovaId "
                                   "from tblProcessoClasseCNJHistorico where intProcessoId = 1501 "
                                   "order by intProcessoClasseCNJHistoricoId desc limit 1"))
                  .toString(),
              QStringLiteral("7>7 1>21"));
}

// The case must lie in the caller's sector: a case sent elsewhere is not his
// to change, whatever the window showed.
TEST_F(AlterarClasseCNJProcedimentoTest, ProcessoForaDoSetorRecusado) {
    ExecutarAdmin(
        QStringLiteral("update tblProcesso set intSetorId = 205 where intProcessoId = 1501"));
    const Resposta r = Alterar(1501, 7, 1, QStringLiteral("Motivo"));
    EXPECT_EQ(r.erro, 2);
    EXPECT_EQ(r.msg, QStringLiteral("O processo não está no setor do usuário."));
    EXPECT_EQ(Estado(1501), QStringLiteral("-/1/0"));
}

}  // namespace
