// The rules of the cost-account forms, from plain inputs: the count panel of
// each calculation type, what the value of the action accepts as it is typed
// and how it is rewritten when left, the refusals of the initial save in
// their order, and how a loaded account's status sets the form.

#include <gtest/gtest.h>

#include <vector>

#include "costs/ContasCustasRegras.h"

namespace {

TEST(ContasCustasRegras, PainelDeCadaTipoDeCalculo) {
    const PainelContagens oculto{false, QString()};
    const PainelContagens semExtra{true, QString()};
    const PainelContagens ars{true, QStringLiteral("Nº ARs:")};
    for (int tipo : {1, 6, 15, 17}) {
        EXPECT_EQ(PainelDoTipoCalculo(tipo), oculto) << tipo;
        EXPECT_TRUE(TipoSemContagens(tipo)) << tipo;
    }
    for (int tipo : {2, 4, 5, 7, 8, 11, 12, 16}) {
        EXPECT_EQ(PainelDoTipoCalculo(tipo), semExtra) << tipo;
        EXPECT_FALSE(TipoSemContagens(tipo)) << tipo;
    }
    for (int tipo : {3, 13, 14}) EXPECT_EQ(PainelDoTipoCalculo(tipo), ars) << tipo;
    EXPECT_EQ(PainelDoTipoCalculo(9), (PainelContagens{true, QStringLiteral("Nº Impetrantes:")}));
    EXPECT_EQ(PainelDoTipoCalculo(10), (PainelContagens{true, QStringLiteral("Nº Folhas:")}));
    // 0 and the types above 17 leave the panel as it was.
    for (int tipo : {0, 18, 95951}) {
        EXPECT_FALSE(PainelDoTipoCalculo(tipo).has_value()) << tipo;
        EXPECT_FALSE(TipoSemContagens(tipo)) << tipo;
    }
}

// Typing "1", ",", "2", "," keeps the four characters; the next key is
// refused with "Valor incorreto" and takes the last comma away.
TEST(ContasCustasRegras, ValorDaAcaoDigitado) {
    QString campo;
    for (const QChar tecla : QStringLiteral("1,2,")) {
        const TeclaValorCustas t = TeclaValorAcao(campo, tecla);
        ASSERT_TRUE(t.Aceitar) << campo.toStdString();
        EXPECT_TRUE(t.Mensagem.isEmpty());
        campo += tecla;
    }
    EXPECT_EQ(campo, QStringLiteral("1,2,"));
    EXPECT_EQ(TeclaValorAcao(campo, u'3'),
              (TeclaValorCustas{false, true, QStringLiteral("Valor incorreto")}));
    // A letter skips the number check and is dropped; so are a point and a minus.
    EXPECT_EQ(TeclaValorAcao(campo, u'a'), (TeclaValorCustas{false, false, QString()}));
    EXPECT_EQ(TeclaValorAcao(QStringLiteral("12"), u'.'),
              (TeclaValorCustas{false, false, QString()}));
    EXPECT_EQ(TeclaValorAcao(QStringLiteral("12"), u'-'),
              (TeclaValorCustas{false, false, QString()}));
    EXPECT_EQ(TeclaValorAcao(QStringLiteral("12"), QChar(8)),
              (TeclaValorCustas{false, true, QString()}));
    EXPECT_EQ(TeclaValorAcao(QString(), u','), (TeclaValorCustas{true, false, QString()}));
}

TEST(ContasCustasRegras, ValorDaAcaoAoSair) {
    struct Caso {
        const char* digitado;
        const char* texto;
        const char* mensagem;
    };
    const std::vector<Caso> casos = {
        {"1.234,56", "1234,56", ""},
        {"1234,5", "1234,50", ""},
        {"1,", "1,00", ""},
        {"0", "0,00", ""},
        {"-3", "0,00", "Valor negativo é inválido para as custas!"},
        {"", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        EXPECT_EQ(ValorAcaoAoSair(QString::fromUtf8(c.digitado)),
                  (ValorAoSair{QString::fromUtf8(c.texto), QString::fromUtf8(c.mensagem)}));
    }
    EXPECT_EQ(SomenteNumerosDoValor(QStringLiteral("R$ -1.234,56x")), QStringLiteral("-1234,56"));
    // The total of the items is shown grouped; the value of the action is not.
    EXPECT_EQ(Dinheiro::DeCentavos(123456).Formatar(u"#,##0.00;(#,##0.00)"),
              QStringLiteral("1.234,56"));
}

TEST(ContasCustasRegras, RecusasDoSalvarNaOrdem) {
    DadosCustasIniciais ok;
    ok.CodigoCompetencia = QStringLiteral("1");
    ok.CompetenciaLista = 1;
    ok.ArvoreTemNos = true;
    ok.FolhaSelecionada = true;
    ok.TipoCalculo = 2;
    ok.ValorAcao = QStringLiteral("1000,00");
    ok.ContaExistente = true;
    ok.Validas = true;
    ok.Itens = 2;
    ok.Total = Dinheiro::DeCentavos(1);
    EXPECT_FALSE(RecusaCustasIniciais(ok).has_value());

    struct Caso {
        const char* porque;
        DadosCustasIniciais dados;
        QString mensagem;
        int aba;
        QString controle;
    };
    std::vector<Caso> casos;
    const auto caso = [&](const char* porque, auto mudar, const char* mensagem, int aba,
                          const char* controle) {
        DadosCustasIniciais d = ok;
        mudar(d);
        casos.push_back({porque, d, QString::fromUtf8(mensagem), aba, QString::fromUtf8(controle)});
    };
    // The competence code first, even before an empty class tree or no type.
    caso(
        "a code other than the list's",
        [](DadosCustasIniciais& d) {
            d.CodigoCompetencia = QStringLiteral("2");
            d.TipoCalculo = -1;
        },
        "Erro no Código da Competência.", abacustas::Classificacao, "intCompetenciaId");
    caso(
        "valid without items",
        [](DadosCustasIniciais& d) {
            d.Itens = 0;
            d.CompetenciaLista = -1;
            d.CodigoCompetencia.clear();
        },
        "É preciso informar pelo menos uma discriminação das custas para validar as custas!", -1,
        "");
    caso(
        "valid with a total of 0,00", [](DadosCustasIniciais& d) { d.Total = Dinheiro(); },
        "O total das custas deve ser maior que zero para validar as custas!", -1, "");
    caso(
        "no competence",
        [](DadosCustasIniciais& d) {
            d.CompetenciaLista = -1;
            d.CodigoCompetencia.clear();
        },
        "Por favor, informe a competência!", abacustas::Classificacao, "intCompetenciaId");
    caso(
        "a branch selected", [](DadosCustasIniciais& d) { d.FolhaSelecionada = false; },
        "Por favor, selecione uma Classe CNJ na árvore!", abacustas::Classificacao, "tvClasses");
    caso(
        "no calculation type", [](DadosCustasIniciais& d) { d.TipoCalculo = -1; },
        "Por favor, selecione um tipo de cálculo das custas!", abacustas::Informacoes,
        "IntTipoCalculoId");
    caso(
        "no value of the action", [](DadosCustasIniciais& d) { d.ValorAcao = QStringLiteral(" "); },
        "Os campos na cor azul tem de ser preenchidos!", abacustas::Informacoes, "monAcao");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        const std::optional<Recusa> r = RecusaCustasIniciais(c.dados);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->Mensagem, c.mensagem);
        EXPECT_EQ(r->Aba, c.aba);
        EXPECT_EQ(r->Controle, c.controle);
    }

    // An empty tree (a competence without classes) is no refusal; a new
    // account is not judged by the valid rule.
    DadosCustasIniciais semArvore = ok;
    semArvore.ArvoreTemNos = false;
    semArvore.FolhaSelecionada = false;
    EXPECT_FALSE(RecusaCustasIniciais(semArvore).has_value());
    DadosCustasIniciais nova = ok;
    nova.ContaExistente = false;
    nova.Itens = 0;
    EXPECT_FALSE(RecusaCustasIniciais(nova).has_value());
}

TEST(ContasCustasRegras, StatusDaContaEBoleto) {
    const EstadoConta rascunho{QStringLiteral("&Apagar"), true, true};
    EXPECT_EQ(EstadoDaConta(statuscustas::Rascunho), rascunho);
    EXPECT_EQ(EstadoDaConta(statuscustas::Pendente), rascunho);
    EXPECT_EQ(EstadoDaConta(statuscustas::Valido),
              (EstadoConta{QStringLiteral("&Cancelar"), false, false}));
    EXPECT_EQ(EstadoDaConta(statuscustas::Cancelado), (EstadoConta{QString(), false, false}));

    EXPECT_FALSE(RecusaBoletoIntermediaria(statuscustas::Rascunho, QString()).has_value());
    EXPECT_FALSE(RecusaBoletoIntermediaria(statuscustas::Pendente, QString()).has_value());
    ASSERT_TRUE(RecusaBoletoIntermediaria(statuscustas::Valido, QStringLiteral(" ")).has_value());
    EXPECT_FALSE(RecusaBoletoIntermediaria(statuscustas::Valido, QStringLiteral("21010000002-8"))
                     .has_value());

    EXPECT_EQ(DigitosDoBoleto(QStringLiteral("21010000002-8"), false),
              QStringLiteral("21010000002"));
    EXPECT_EQ(DigitosDoBoleto(QStringLiteral("21010000000000002-1"), true),
              QStringLiteral("21010000000000002"));
    EXPECT_EQ(MensagemErroCustas(QStringLiteral("Não foi possível Inserir a Custa Inicial!"), 5,
                                 QStringLiteral("X")),
              QStringLiteral("Não foi possível Inserir a Custa Inicial!\rErro N.:5\r Ocorreu um "
                             "erro no X\r Por favor, tente novamente."));
}

}  // namespace

namespace {

// An item typed into the grid: the negative refusal comes before the
// missing-field one; zero passes; an unreadable amount counts as missing.
TEST(ContasCustasRegras, ItemDigitadoNaGrade) {
    const QString negativo = QStringLiteral("Não é permitida a entrada de valores negativos");
    const QString faltando = QStringLiteral(
        "Os campos tem de ser preenchidos!\rOu tecle <ESC> para cancelar as alterações.");
    struct Caso {
        const char* porque;
        bool temTipo;
        const char* valor;
        QString mensagem;  // empty: accepted
    };
    const Caso casos[] = {
        {"negative without a kind", false, "-1,00", negativo},
        {"negative", true, "-0,01", negativo},
        {"no kind", false, "10,00", faltando},
        {"no amount", true, "", faltando},
        {"unreadable amount", true, "1,2,", faltando},
        {"zero", true, "0,00", QString()},
        {"grouped", true, "1.234,56", QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        const std::optional<Recusa> r =
            RecusaItemCustas(c.temTipo, Dinheiro::DoTexto(QString::fromUtf8(c.valor)));
        EXPECT_EQ(r.has_value() ? r->Mensagem : QString(), c.mensagem);
    }
    // The intermediate account refuses zero as a negative; the rest alike.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porque);
        const std::optional<Dinheiro> valor = Dinheiro::DoTexto(QString::fromUtf8(c.valor));
        const std::optional<Recusa> r = RecusaItemIntermediaria(c.temTipo, valor);
        const QString esperada = valor && valor->Zero() ? negativo : c.mensagem;
        EXPECT_EQ(r.has_value() ? r->Mensagem : QString(), esperada);
    }
}

}  // namespace
