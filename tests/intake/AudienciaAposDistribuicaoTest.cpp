// The hearing offered after a distribution: only in a court of type 2 and
// for a class not classified 2 or 3; "Sim" opens the hearing form on the new
// case and the session's district, "Não" opens nothing.

#include <gtest/gtest.h>

#include "framework/AmbienteFormularios.h"
#include "intake/AudienciaAposDistribuicao.h"

namespace {

// Replaces the opening of the hearing form with a recorder, so each test can check which case and
// district would have been opened without showing a window.
class OfertaAudiencia : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so it has to be checked
        // here before using a session that may not exist.
        if (HasFatalFailure()) return;
        // The offer follows a distribution at the distribution desk.
        EntrarComo(kDistribuidor);
        AudienciaAposDistribuicao::AbrirAudiencia = [this](QWidget*, int processo, int comarca) {
            abertas.append({processo, comarca});
        };
    }
    void TearDown() override {
        // The hook is static and captures this fixture, so it must be cleared before the fixture
        // is destroyed.
        AudienciaAposDistribuicao::AbrirAudiencia = nullptr;
        AmbienteFormularios::TearDown();
    }
    int ClasseComClassificacao(const QString& condicao) {
        return Contar(QStringLiteral("select min(intClasseCNJId) from tblClasseCNJ where ") +
                      condicao);
    }
    QList<QPair<int, int>> abertas;
};

TEST_F(OfertaAudiencia, SoEmComarcaTipo2ParaClassificacaoForaDe2E3) {
    // The coalesce counts a class without classification as a common one; a plain "not in" would
    // leave out nulls.
    const int comum =
        ClasseComClassificacao(QStringLiteral("coalesce(intClassificacaoId, 0) not in (2, 3)"));
    // Makes sure that at least one class has classification 2, whatever the district's data holds.
    ExecutarAdmin(
        QStringLiteral("update tblClasseCNJ set intClassificacaoId = 2 where "
                       "intClasseCNJId = (select max(intClasseCNJId) from tblClasseCNJ)"));
    const int classificada2 = ClasseComClassificacao(QStringLiteral("intClassificacaoId = 2"));
    ASSERT_GT(comum, 0);
    ASSERT_GT(classificada2, 0);
    const QString pergunta = QStringLiteral("Deseja cadastrar audiência para essa petição?");
    struct Caso {
        const char* nome;
        bool tipo2;
        int classe;
        std::optional<Resposta> resposta;  // none: nothing is asked
        bool abre;
    };
    const Caso casos[] = {
        {"tipo 2, classe comum, sim", true, comum, Resposta::Sim, true},
        {"tipo 2, classe comum, não", true, comum, Resposta::Nao, false},
        {"tipo 2, classificação 2", true, classificada2, std::nullopt, false},
        {"outro tipo de comarca", false, comum, std::nullopt, false},
    };
    // The cases share one fixture, so the recorded openings and messages are cleared before each.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        abertas.clear();
        mensagens.Limpar();
        sessao->ComarcaTipo2 = c.tipo2;
        // An answer is prepared only where a question is expected.
        if (c.resposta) mensagens.Responder(*c.resposta);
        AudienciaAposDistribuicao::Oferecer(janela.get(), 777, c.classe);
        EXPECT_EQ(mensagens.Textos(), c.resposta ? QStringList{pergunta} : QStringList{});
        // The case number 777 must arrive unchanged, together with the district of the session,
        // which the caller does not pass.
        const QList<QPair<int, int>> esperadas =
            c.abre ? QList<QPair<int, int>>{{777, sessao->ComarcaId}} : QList<QPair<int, int>>{};
        EXPECT_EQ(abertas, esperadas);
    }
}

}  // namespace
