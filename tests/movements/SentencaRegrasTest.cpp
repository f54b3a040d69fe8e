// What refuses the save of a judgment, without widgets or database: each
// missing field in its order, the page and control each refusal shows.

#include <gtest/gtest.h>

#include "movements/SentencaRegras.h"

namespace {

// Starts from one complete judgment, lets each table entry alter its own copy of it, and compares
// what RecusaSentenca returns with the refusal expected, or with nullopt when nothing stands in
// the way of the save. The expected refusals are built first and shared by the entries, so that a
// message and its control are written in one place. Entries that empty two fields at once pin the
// order of the checks, because a single refusal comes back.
TEST(SentencaRegrasTest, RecusasDoSalvarNaOrdem) {
    const auto noCadastro = [](const char* mensagem, const char* controle) {
        return Recusa{QString::fromUtf8(mensagem), TipoMensagem::Informacao, kAbaCadastroSentenca,
                      QString::fromLatin1(controle)};
    };
    // Built without the lambda because its page is -1 instead of the kAbaCadastroSentenca that
    // noCadastro fills in.
    const Recusa semData{QStringLiteral("Data de Prolatação inválida!"), TipoMensagem::Informacao,
                         -1, QStringLiteral("dtaProlatacao")};
    const Recusa semJuiz = noCadastro("Juiz não selecionadao. Informe um Juiz!", "intjuizid");
    const Recusa semTipo = noCadastro("Escolha um Tipo de Movimento!", "IntTipoMovimentoCNJId");
    const Recusa semParte =
        noCadastro("Parte não selecionada. Informe a Parte!", "intProcessoParteId");
    const Recusa semDocumento =
        noCadastro("Documento não informado. Selecione ou crie um documento para a sentença!",
                   "intDocumentoId");
    const Recusa semDescritiva = noCadastro("Digite a Descritiva da Sentença!", "strDescritiva");

    // A new judgment with everything filled; each case takes one thing away.
    const DadosSentenca completa{QStringLiteral("12/03/2026"),
                                 QStringLiteral("4"),
                                 true,
                                 QStringLiteral("221"),
                                 true,
                                 QStringLiteral("2"),
                                 QStringLiteral("31"),
                                 QStringLiteral("Condeno a ré.")};
    struct Caso {
        const char* nome;
        // A plain function pointer, so the lambdas of the table cannot capture anything; what they
        // change arrives as the argument.
        void (*mudar)(DadosSentenca&);
        std::optional<Recusa> esperada;
    };
    const Caso casos[] = {
        {"completa", [](DadosSentenca&) {}, std::nullopt},
        {"sem data", [](DadosSentenca& d) { d.Prolatacao = QStringLiteral("  /  /    "); },
         semData},
        {"data que não existe",
         [](DadosSentenca& d) { d.Prolatacao = QStringLiteral("31/02/2026"); }, semData},
        {"data vem antes do juiz",
         [](DadosSentenca& d) {
             // Date and judge are both empty and semData is expected, so the date has to be
             // checked before the judge.
             d.Prolatacao.clear();
             d.Juiz.clear();
         },
         semData},
        {"sem juiz", [](DadosSentenca& d) { d.Juiz.clear(); }, semJuiz},
        {"nova sem tipo", [](DadosSentenca& d) { d.TipoMovimento.clear(); }, semTipo},
        {"alterada sem tipo",
         [](DadosSentenca& d) {
             // The same empty kind that is refused in the entry above passes once Nova is false.
             d.Nova = false;
             d.TipoMovimento.clear();
         },
         std::nullopt},
        {"tipo que nomeia parte, sem parte", [](DadosSentenca& d) { d.Parte.clear(); }, semParte},
        {"tipo sem parte",
         [](DadosSentenca& d) {
             // With TipoPedeParte off an empty party is accepted; the entry above leaves it on and
             // gets semParte.
             d.TipoPedeParte = false;
             d.Parte.clear();
         },
         std::nullopt},
        {"alterada sem parte",
         [](DadosSentenca& d) {
             d.Nova = false;
             d.Parte.clear();
         },
         std::nullopt},
        {"sem documento", [](DadosSentenca& d) { d.Documento.clear(); }, semDocumento},
        {"documento vem antes da descritiva",
         [](DadosSentenca& d) {
             d.Documento.clear();
             d.Descritiva.clear();
         },
         semDocumento},
        {"descritiva em branco", [](DadosSentenca& d) { d.Descritiva = QStringLiteral(" \n "); },
         semDescritiva},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh copy for each entry keeps one change from leaking into the next.
        DadosSentenca dados = completa;
        c.mudar(dados);
        EXPECT_EQ(RecusaSentenca(dados), c.esperada);
    }
}

}  // namespace
