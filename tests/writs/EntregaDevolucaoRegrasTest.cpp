// The rules of the delivery and return windows, without widgets or
// database: each refusal with its message and control, and the texts the
// windows ask and tell with.

#include <gtest/gtest.h>

#include "writs/DevolucaoMandadoRegras.h"
#include "writs/EntregaMandadoRegras.h"

TEST(EntregaDevolucaoRegras, RecusasDaDevolucao) {
    const QString nome21 = QStringLiteral("Cumprido - Intimados os Selecionados");
    const struct {
        const char* nome;
        devolucao::DadosDevolucao dados;
        const char* mensagem;  // nullptr: accepted
        const char* controle;
    } casos[] = {
        {"lista vazia",
         {false, 18, {}, 0},
         "Não há documento(s) recebido(s) para o oficial de justiça selecionado !",
         "intOficialJusticaId"},
        {"sem situação",
         {true, 0, {}, 3},
         "Selecione a situação!",
         "intMandadoHistoricoSituacaoId"},
        {"21 sem parte",
         {true, 21, nome21, 0},
         "Você deve selecionar pelo menos uma parte intimada \rpara devolver com a situação "
         "Cumprido - Intimados os Selecionados.",
         "grdMandadoParte"},
        {"21 com parte", {true, 21, nome21, 2}, nullptr, nullptr},
        {"18 sem parte", {true, 18, {}, 0}, nullptr, nullptr},
        {"outra sem parte", {true, 12, {}, 0}, nullptr, nullptr},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::optional<Recusa> r = devolucao::RecusaDevolucao(caso.dados);
        if (!caso.mensagem) {
            EXPECT_FALSE(r.has_value());
            continue;
        }
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->Mensagem, QString::fromUtf8(caso.mensagem));
        EXPECT_EQ(r->Controle, QString::fromLatin1(caso.controle));
    }
}

TEST(EntregaDevolucaoRegras, RecusasDaEntregaETextos) {
    EXPECT_FALSE(entrega::RecusaEntregaMandado({12, 1}).has_value());
    const std::optional<Recusa> semParte = entrega::RecusaEntregaMandado({12, 0});
    ASSERT_TRUE(semParte.has_value());
    EXPECT_EQ(semParte->Mensagem,
              QStringLiteral("O mandado nº 12 não foi entregue, pois não possui pelo menos uma "
                             "parte/testemunha vinculada.\rEntre na tela de geração do "
                             "expediente e finalize seu cadastro"));
    for (const char* vazio : {"", "   "}) {
        const std::optional<Recusa> r =
            entrega::RecusaPesquisaDocumento(QString::fromLatin1(vazio));
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->Mensagem,
                  QStringLiteral("Para realiza a busca, entre com o número do documento!"));
        EXPECT_EQ(r->Controle, QStringLiteral("edExpediente"));
    }
    EXPECT_FALSE(entrega::RecusaPesquisaDocumento(QStringLiteral(" 15 ")).has_value());
    EXPECT_EQ(entrega::MensagemFalhaEntrega(3, QStringLiteral("X")),
              QStringLiteral("Não foi possível entregar o mandado para o oficial de justiça! "
                             "\rErro N.:3\rOcorreu um erro no X\r"));
    EXPECT_EQ(entrega::PerguntaExcluirEntrega(15, 123),
              QStringLiteral("Deseja excluir a entrega do mandado nº 15 do processo nº 123?"));
    EXPECT_EQ(devolucao::PerguntaDevolver(15, 123),
              QStringLiteral("Deseja devolver o mandado nº 15 do processo nº 123 !"));
    EXPECT_EQ(devolucao::MensagemFalhaDevolucao(2, QStringLiteral("Y")),
              QStringLiteral("Erro N.:2\rOcorreu um erro no Y\r"));
}
