// The hearing form offered after saving movements: one question per case of
// the batch, in order, with its unique number; each "Sim" opens the form on
// that case with the movement's judge, as opened after saving.

#include <gtest/gtest.h>

#include "framework/AmbienteFormularios.h"
#include "movements/AudienciasDaMovimentacao.h"

namespace {

struct Abertura {
    int processo;
    int juiz;
    bool aposSalvar;
    bool operator==(const Abertura&) const = default;
};

class AudienciasDaMovimentacaoTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        // The registry clerk who has just saved the movements.
        EntrarComo(kEscrivao);
        anterior = AudienciasDaMovimentacao::Abrir;
        AudienciasDaMovimentacao::Abrir = [this](QWidget*, int processo, int juiz, bool apos) {
            abertas.append({processo, juiz, apos});
        };
    }
    void TearDown() override {
        AudienciasDaMovimentacao::Abrir = anterior;
        AmbienteFormularios::TearDown();
    }
    std::function<void(QWidget*, int, int, bool)> anterior;
    QList<Abertura> abertas;
};

TEST_F(AudienciasDaMovimentacaoTest, UmaPerguntaPorProcessoDoLote) {
    const auto numero = [this](int processo) {
        return Valor(QStringLiteral("select strNumeroUnico from tblProcesso where intProcessoId = "
                                    "%1 and intMunicipioComarcaId = 2101")
                         .arg(processo))
            .toString();
    };
    mensagens.Responder(Resposta::Nao);
    mensagens.Responder(Resposta::Sim);
    AudienciasDaMovimentacao::OferecerAposSalvar(janela.get(), {123, 124}, 5);
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{QStringLiteral("Deseja cadastrar audiência para o processo ") +
                               numero(123) + QStringLiteral("?"),
                           QStringLiteral("Deseja cadastrar audiência para o processo ") +
                               numero(124) + QStringLiteral("?")}));
    EXPECT_EQ(abertas, (QList<Abertura>{{124, 5, true}}));
}

}  // namespace
