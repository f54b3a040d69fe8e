// The rules of "Gerar Expediente" without widgets or database: the deadline,
// the refusals in their order, the bailiff tab's groups, the first cost
// choice, the user line of the observation and the texts of an issue.

#include <gtest/gtest.h>

#include "writs/ExpedirMandadoRegras.h"

using namespace expedir;

// Checks PrazoDoExpediente row by row: an urgent writ gets 1 day within 1 to 10, a special one 2
// days within 2 to 9, and an ordinary one 10 days within 1 to 10. Only the special deadline may be
// edited.
TEST(ExpedirMandadoRegras, PrazoUrgenteEspecialOuNormal) {
    struct Caso {
        bool urgente, especial;
        int dias, minimo, maximo;
        bool editavel;
    } casos[] = {
        {true, false, 1, 1, 10, false},
        {false, true, 2, 2, 9, true},
        {false, false, 10, 1, 10, false},
    };
    for (const Caso& c : casos) {
        // The two flags are streamed without a separator, so a failure in the urgent row is
        // labelled "truefalse" and one in the ordinary row "falsefalse".
        SCOPED_TRACE(testing::Message() << c.urgente << c.especial);
        const Prazo p = PrazoDoExpediente(c.urgente, c.especial);
        EXPECT_EQ(p.dias, c.dias);
        EXPECT_EQ(p.minimo, c.minimo);
        EXPECT_EQ(p.maximo, c.maximo);
        EXPECT_EQ(p.editavel, c.editavel);
    }
}

// Feeds RecusaExpedirMandado one filled-in form at a time and compares the refusal's text, tab and
// control. Rows with several faults fix which one is reported, so reordering the checks in the
// rule breaks them.
TEST(ExpedirMandadoRegras, RecusasNaOrdem) {
    // The aggregate is filled by position: template, urgent, special, deadline, justification,
    // exempt, exemption reason. The two neighbouring flags are both bool, so swapping them would
    // still compile and change what a row means.
    const DadosExpedirMandado valido{QStringLiteral("3"), false, false,    QStringLiteral("10"),
                                     QString(),           false, QString()};
    // An empty optional means that the writ is accepted.
    EXPECT_FALSE(RecusaExpedirMandado(valido));

    const QString kModelo = QStringLiteral("Informe o Modelo de Documento do Expediente.");
    // The limits are inclusive: the rows with 2 and 9 days are saved, while those with 1, 10, 0
    // and an empty deadline get this text.
    const QString kPrazo =
        QStringLiteral("O prazo para o Expediente Especial deve ser entre 2 a 9 dias.");
    const QString kJustificativa = QStringLiteral(
        "A justificativa deve ser informada quando o Expediente é Urgente ou quando o "
        "Expediente é com Prazo Especial.");
    const QString kIsencao =
        QStringLiteral("Para Isentar custas é necessário informar a justificativa.");
    struct Caso {
        const char* nome;
        DadosExpedirMandado dados;
        QString mensagem;  // empty: saved
        // Name of the control the refusal points to. It stays empty for the template refusals,
        // which name a tab but no control.
        QString controle;
    } casos[] = {
        // Every fault at once: the template is judged first.
        {"sem modelo", {"", true, true, "12", " ", true, " "}, kModelo, {}},
        {"modelo nao numerico", {"abc", false, false, "10", {}, false, {}}, kModelo, {}},
        {"modelo zero", {"0", false, false, "10", {}, false, {}}, kModelo, {}},
        {"especial 1 dia", {"3", false, true, "1", "motivo", false, {}}, kPrazo, "intPrazo"},
        {"especial 10 dias", {"3", false, true, "10", "motivo", false, {}}, kPrazo, "intPrazo"},
        {"especial vazio", {"3", false, true, "", "motivo", false, {}}, kPrazo, "intPrazo"},
        {"especial 2 dias", {"3", false, true, "2", "motivo", false, {}}, {}, {}},
        {"especial 9 dias", {"3", false, true, "9", "motivo", false, {}}, {}, {}},
        // The deadline before the justification.
        {"especial sem prazo nem justificativa",
         {"3", false, true, "0", "", false, {}},
         kPrazo,
         "intPrazo"},
        {"urgente sem justificativa",
         {"3", true, false, "1", "   ", false, {}},
         kJustificativa,
         "strJustificativaUrgencia"},
        {"especial sem justificativa",
         {"3", false, true, "5", "", false, {}},
         kJustificativa,
         "strJustificativaUrgencia"},
        // A justification is asked only of an urgent or special writ.
        {"normal sem justificativa", {"3", false, false, "10", "", false, {}}, {}, {}},
        {"isento sem justificativa",
         {"3", true, false, "1", "motivo", true, "  "},
         kIsencao,
         "strJustificativaIsencaoCustas"},
        {"isento justificado", {"3", false, false, "10", {}, true, "Pobreza"}, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::optional<Recusa> r = RecusaExpedirMandado(c.dados);
        // An empty expected message marks a row that must be accepted, so the checks on the
        // refusal's contents are skipped for it.
        if (c.mensagem.isEmpty()) {
            // The streamed text is evaluated only when the expectation fails, which is exactly
            // when r holds a refusal, so an empty optional is not dereferenced here.
            EXPECT_FALSE(r) << r->Mensagem.toStdString();
            continue;
        }
        // ASSERT rather than EXPECT, because the lines below dereference r. A missing refusal ends
        // the whole test, including the rows still to come.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Mensagem, c.mensagem);
        // The tab is the same for each refusal in the table, even where no control is named.
        EXPECT_EQ(r->Aba, AbaCadastrar);
        EXPECT_EQ(r->Controle, c.controle);
    }
}

// Situation 1 is the one accepted for cancelling; the others tried, 0 among them, are refused with
// one common text.
TEST(ExpedirMandadoRegras, SoCancelaExpedienteGerado) {
    EXPECT_FALSE(RecusaCancelarMandado(1));
    for (int situacao : {2, 16, 18, 0}) {
        const std::optional<Recusa> r = RecusaCancelarMandado(situacao);
        ASSERT_TRUE(r) << situacao;
        EXPECT_EQ(r->Mensagem, QStringLiteral("Só é possível cancelar um expediente com o status "
                                              "\"Expediente Gerado\""));
    }
}

// The accepted groups do not form a range: 16 and 17 have the tab but 18 does not, and 30 has it
// but 31 does not. A change to the list needs its neighbours checked as well.
TEST(ExpedirMandadoRegras, GruposComAbaOficial) {
    for (int g : {1, 2, 8, 16, 17, 22, 30, 55}) EXPECT_TRUE(GrupoComOficial(g)) << g;
    for (int g : {0, 3, 4, 9, 18, 31, 56}) EXPECT_FALSE(GrupoComOficial(g)) << g;
}

// Each of the first four rows sets a single flag, which is enough to start as exempt. The last row
// sets none and starts as not exempt.
TEST(ExpedirMandadoRegras, EscolhaInicialDasCustas) {
    struct Caso {
        bool juizado, assistencia, parteIsenta, padrao, isento;
    } casos[] = {
        {true, false, false, false, true},   {false, true, false, false, true},
        {false, false, true, false, true},   {false, false, false, true, true},
        {false, false, false, false, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ComecaIsento(c.juizado, c.assistencia, c.parteIsenta, c.padrao), c.isento)
            << c.juizado << c.assistencia << c.parteIsenta << c.padrao;
}

// The user line goes on once: the memo shows the text sent, and a second
// save after a refusal sends that same text, whatever line break the memo
// turned CR LF into.
TEST(ExpedirMandadoRegras, LinhaDoUsuarioUmaSoVez) {
    // The leading space belongs to the line. It must match what ObservacaoComUsuario builds from
    // the user "escrivao" and the id 3, or the rows below would not recognise it.
    const QString linha = QStringLiteral(" Usuario: escrivao Id:3");
    const QString enviado = QStringLiteral("Citar com urgência\r\n") + linha;
    struct Caso {
        QString observacao, esperado;
    } casos[] = {
        {QStringLiteral("Citar com urgência"), enviado},
        {enviado, enviado},
        {QStringLiteral("Citar com urgência\n") + linha, enviado},
        {QStringLiteral("Citar com urgência") + QChar(QChar::ParagraphSeparator) + linha, enviado},
        {QString(), QStringLiteral("\r\n") + linha},
        {QStringLiteral("\r\n") + linha, QStringLiteral("\r\n") + linha},
        // Another user's line, or the line run into the text, is the user's own text.
        {QStringLiteral("a\r\n Usuario: outro Id:9"),
         QStringLiteral("a\r\n Usuario: outro Id:9\r\n") + linha},
        {QStringLiteral("a") + linha, QStringLiteral("a") + linha + QStringLiteral("\r\n") + linha},
        // Id 3 is not id 33.
        {QStringLiteral("a\r\n Usuario: escrivao Id:33"),
         QStringLiteral("a\r\n Usuario: escrivao Id:33\r\n") + linha},
    };
    // A line already present is not just recognised: the break before it is brought back to CR LF.
    // The row with a bare LF and the one with a paragraph separator therefore both come out equal
    // to enviado.
    for (const Caso& c : casos)
        EXPECT_EQ(ObservacaoComUsuario(c.observacao, QStringLiteral("escrivao"), 3), c.esperado)
            << c.observacao.toStdString();
    // The movement text keeps the user line already in the observation, then adds a blank line and
    // the responsible user, indented by three spaces.
    EXPECT_EQ(TextoMovimentoExpedicao(enviado, QStringLiteral("escrivao")),
              enviado + QStringLiteral("\r\n\r\n   Resp: escrivao"));
}

TEST(ExpedirMandadoRegras, TextosDaExpedicao) {
    EXPECT_EQ(TipoMovimentoExpedicao(QStringLiteral("MANDADOS")),
              QStringLiteral("Expedição de MANDADOS"));
    EXPECT_EQ(TextoExpedienteGerado(true), QStringLiteral("O expediente foi gerado."));
    // Without a linked recipient and bailiff the text goes on to explain what is needed. Its
    // breaks are lone CRs, unlike the CR LF of the observation, and the comparison is exact.
    EXPECT_EQ(TextoExpedienteGerado(false),
              QStringLiteral("O expediente foi gerado.\rPara entregá-lo a um oficial de justiça, "
                             "vincule, no mínimo, uma parte/testemunha e um oficial de justiça "
                             "ao mesmo.\r\rEnquanto isto, o expediente não tramitará."));
    // The second argument completes the sentence "Ocorreu um erro no", so callers pass a bare
    // phrase without a final stop; the closing CR is added by the function.
    EXPECT_EQ(TextoNaoGerou(3, QStringLiteral("processo bloqueado")),
              QStringLiteral("Não foi possível gerar expediente!\rErro N.:3\rOcorreu um erro no "
                             "processo bloqueado\r"));
    EXPECT_EQ(TextoNaoCancelou(7, QStringLiteral("x")),
              QStringLiteral("Não foi possível cancelar expediente!\rErro N.:7\rOcorreu um erro no "
                             "x\r"));
    EXPECT_EQ(PerguntaApagar(Navegando), QStringLiteral("Deseja cancelar este registro?"));
    EXPECT_EQ(PerguntaApagar(Salvo), QStringLiteral("Deseja cancelar este registro?"));
    // While composing there is no saved record yet, so the question is about giving up the
    // inclusion. Browsing and just saved share the other question.
    EXPECT_EQ(PerguntaApagar(Compondo), QStringLiteral("Deseja cancelar a inclusão do registro?"));
}

// Gives ControlesNoEstado a state and the special flag and compares each control. The browsing row
// has the flag set and still expects the deadline closed: it opens only while composing a special
// writ.
TEST(ExpedirMandadoRegras, ControlesDeCadaEstado) {
    struct Caso {
        int estado;
        bool especial;
        bool novo, salvar, apagar;
        // Plain ASCII with the keyboard mnemonic, which is why fromLatin1 is enough when it is
        // compared below.
        const char* apagarTexto;
        bool composicao, especialVisivel, prazo;
    } casos[] = {
        {Parado, false, true, false, false, "&Apagar", false, false, false},
        {Navegando, true, true, false, true, "&Apagar", false, true, false},
        {Salvo, false, false, true, true, "&Apagar", false, true, false},
        {Compondo, false, false, true, true, "&Cancelar", true, true, false},
        {Compondo, true, false, true, true, "&Cancelar", true, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.estado << c.especial);
        const ControlesDoEstado e = ControlesNoEstado(c.estado, c.especial);
        EXPECT_EQ(e.novoFecharDocumento, c.novo);
        EXPECT_EQ(e.salvarModelo, c.salvar);
        EXPECT_EQ(e.apagarVisivel, c.apagar);
        EXPECT_EQ(e.apagarTexto, QString::fromLatin1(c.apagarTexto));
        EXPECT_EQ(e.composicao, c.composicao);
        EXPECT_EQ(e.especialEDestinatarios, c.especialVisivel);
        EXPECT_EQ(e.prazo, c.prazo);
    }
}
