// The batch archive's decisions without widgets or database: which case a
// pass refuses and how it is named, which appending links ask and which
// cases they add, and the texts of each pass's result.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "movements/ArquivamentoLoteRegras.h"

namespace {

// The rows fix the order in which a refusal is chosen: status first, then sector 205, then the
// conclusion. The row "baixado" also has sector 205 and is concluded, yet its note carries only
// the status name; "na distribuição" is concluded too, yet the sector wins. Statuses 1, 2 and 3
// give no note by themselves.
TEST(ArquivamentoLoteRegras, NotaDaRecusaNaOrdem) {
    struct Caso {
        const char* nome;
        int status;
        const char* statusNome;
        int setor;
        bool concluso;
        // An empty note means the case may be archived. A refusal ends in a comma and a space, so
        // that notes of several cases can be strung together.
        const char* nota;
    };
    const Caso casos[] = {
        {"tramitando", 1, "Tramitando", 2, false, ""},
        {"reativado", 2, "Reativado", 2, false, ""},
        {"suspenso", 3, "Suspenso", 2, false, ""},
        {"extinto", 4, "Extinto", 2, false, "77(Extinto), "},
        {"provisório", 6, "Arquivado Provisoriamente", 2, false, "77(Arquivado Provisoriamente), "},
        {"baixado", 7, "Baixado", 205, true, "77(Baixado), "},
        {"definitivo", 8, "Arquivado Definitivamente", 2, true, "77(Arquivado Definitivamente), "},
        {"na distribuição", 1, "Tramitando", 205, true, "77(processo está na distribuição), "},
        {"concluso", 1, "Tramitando", 2, true, "77(processo está concluso ao juiz), "},
    };
    for (const Caso& c : casos) {
        const SituacaoArquivamentoLote caso{77, c.status, QString::fromUtf8(c.statusNome), c.setor,
                                            c.concluso};
        EXPECT_EQ(NotaRecusaArquivamentoLote(caso), QString::fromUtf8(c.nota)) << c.nome;
    }
}

// The question is asked while at least one link has neither end in the batch; the list to add is
// worked out separately and leaves out just the cases already there.
TEST(ArquivamentoLoteRegras, ApensosForaDoLote) {
    const QString p = TextoItemLote(QStringLiteral("1"), 10);
    const QString a1 = TextoItemLote(QStringLiteral("2"), 11);
    const QString a2 = TextoItemLote(QStringLiteral("3"), 12);
    // Both links share the principal, so a list built without removing repeats would hold it
    // twice.
    const QList<VinculoApensoLote> vinculos{{p, a1}, {p, a2}};

    ListaLote vazio;
    EXPECT_FALSE(ApensoForaDoLote({}, vazio));
    EXPECT_TRUE(ApensoForaDoLote(vinculos, vazio));
    // Each case once, the principal first, in the order of the links.
    EXPECT_EQ(ApensosAIncluir(vinculos, vazio), (QStringList{p, a1, a2}));

    ListaLote comApensado;
    comApensado.Incluir(a1, QStringLiteral("N"));
    // The second link still has neither end in the batch.
    EXPECT_TRUE(ApensoForaDoLote(vinculos, comApensado));
    // The link p-a1 no longer raises the question, but its missing end is still added: with a1 in
    // the batch, p and a2 remain.
    EXPECT_EQ(ApensosAIncluir(vinculos, comApensado), (QStringList{p, a2}));
    comApensado.Incluir(a2, QStringLiteral("S"));
    // Each link now has its appended case in the batch, so nothing is asked although p itself is
    // still outside.
    EXPECT_FALSE(ApensoForaDoLote(vinculos, comApensado));

    ListaLote comPrincipal;
    comPrincipal.Incluir(p, QStringLiteral("N"));
    EXPECT_FALSE(ApensoForaDoLote(vinculos, comPrincipal));
    // The list can be non-empty when the question is not raised, so a caller must test
    // ApensoForaDoLote and not the length of this list.
    EXPECT_EQ(ApensosAIncluir(vinculos, comPrincipal), (QStringList{a1, a2}));
}

TEST(ArquivamentoLoteRegras, MensagensDasPassagens) {
    const QString tente = QStringLiteral(
        "Tente novamente. Se o erro persistir, entre em contato com o setor de atendimento.");
    struct Caso {
        bool definitivo;
        int quantidade;
        QString erros;
        QString esperado;
    };
    // A count of zero gives no text, even with "5, " among the errors. Otherwise a non-empty error
    // list replaces the success text, and its last space is dropped before the full stop: "5(...),
    // 9, " becomes "5(...), 9,." in the message.
    const Caso casos[] = {
        {true, 0, {}, {}},
        {false, 0, QStringLiteral("5, "), {}},
        {true, 2, {}, QStringLiteral("Processos arquivados definitivamente com sucesso.")},
        {false, 1, {}, QStringLiteral("Processos arquivados provisoriamente com sucesso.")},
        {true, 3, QStringLiteral("5(processo está concluso ao juiz), 9, "),
         QStringLiteral("Erro ao arquivar definitivamente o(s) processo(s) 5(processo está "
                        "concluso ao juiz), 9,.\r") +
             tente + QStringLiteral("\r\r")},
        {false, 1, QStringLiteral("7(processo está na distribuição), "),
         QStringLiteral("Erro ao arquivar provisoriamente o(s) processo(s) 7(processo está na "
                        "distribuição),.\r") +
             tente + QStringLiteral("\r\r")},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(MensagemResultadoArquivamentoLote(c.definitivo, c.quantidade, c.erros),
                  c.esperado)
            << c.definitivo << ' ' << c.quantidade;

    // The failure text capitalises the operation, unlike the refusal text above, and adds the
    // error's own message at the end.
    EXPECT_EQ(MensagemFalhaArquivamentoLote(false, QStringLiteral("4,"), QStringLiteral("falhou")),
              QStringLiteral("Erro ao Arquivar Provisoriamente o(s) processo(s) 4,.\r") + tente +
                  QStringLiteral("\r\rMensagem: falhou"));
    // The two leading spaces and the dot between thousands are part of the text.
    EXPECT_EQ(TextoQuantidadeProcessos(1234), QStringLiteral("  1.234 processo(s)"));
}

TEST(ArquivamentoLoteRegras, RecusasDoSalvarNaOrdem) {
    // The last field names the control the refusal belongs to; it is empty when no single control
    // is at fault, as with an empty batch.
    const auto recusa = [](const char* mensagem, const char* controle) {
        return Recusa{QString::fromUtf8(mensagem), TipoMensagem::Simples, -1,
                      QString::fromLatin1(controle)};
    };
    const Recusa semProcessos = recusa("Selecione processo(s) para iniciar o arquivamento.", "");
    const Recusa semJuiz = recusa("Informe o juiz", "intjuizid");
    const Recusa semMotivo = recusa("Informe a justificativa", "strMotivo");
    const Recusa semLocal =
        recusa("Por favor, informe a localização do processo!", "strLocalizacao");
    const QString juiz = QStringLiteral("3");
    const QString motivo = QStringLiteral("Cumprida a sentença");
    const QString local = QStringLiteral("Estante 4");
    struct Caso {
        const char* nome;
        // The values are, in order, the number of cases, the judge, the justification, whether a
        // location is asked for, and the location.
        DadosArquivamentoLote dados;
        std::optional<Recusa> esperada;
    };
    // The first row lacks everything, so it shows that the empty batch is reported before the
    // other refusals. Text made only of spaces or line breaks counts as missing, and an empty
    // location matters only when it is asked for.
    const Caso casos[] = {
        {"lote vazio vem antes de tudo", {0, {}, {}, true, {}}, semProcessos},
        {"sem juiz", {2, {}, motivo, false, {}}, semJuiz},
        {"juiz em branco", {2, QStringLiteral("  "), motivo, false, {}}, semJuiz},
        {"sem justificativa", {2, juiz, QStringLiteral(" \n "), true, {}}, semMotivo},
        {"localização pedida e vazia", {1, juiz, motivo, true, QStringLiteral("  ")}, semLocal},
        {"localização não pedida", {1, juiz, motivo, false, {}}, std::nullopt},
        {"tudo informado", {1, juiz, motivo, true, local}, std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(RecusaArquivamentoLote(c.dados), c.esperada);
    }
}

}  // namespace
