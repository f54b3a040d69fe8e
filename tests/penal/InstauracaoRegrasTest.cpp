// The rules of opening an execution case and of a new certificate that need
// no database: the refusals of the save in the order of the pages, when a
// location row is written, the sentence text, the place-and-date line, what
// a new certificate takes from the convict and what refuses a certificate.

#include <gtest/gtest.h>

#include "penal/AtestadoRegras.h"
#include "penal/InstauracaoProcessoVEC.h"

using namespace instauracao_vec;

namespace {

// Builds an opening that RecusaInstauracao has no reason to refuse. Each case spoils one thing in
// a copy of it, so the refusal can only come from that one thing. The case number is not part of
// it, because the rule takes it as a separate argument.
DadosProcessoVEC Completo() {
    DadosProcessoVEC d;
    d.NumeroConhecimento = QStringLiteral("123");
    d.ParteId = 96101;
    d.ParteVinculada = true;
    d.CrimeId = 1;
    d.RegimePenaId = 1;
    // The years are the only part of the sentence filled here. That is why the "pena zero" case
    // needs to clear PenaAno alone to reach a sentence of nothing.
    d.PenaAno = 2;
    d.InicioPena = QDate(2020, 1, 10);
    d.TerminoPena = QDate(2022, 1, 10);
    return d;
}

TEST(InstauracaoRegras, RecusasNaOrdemDasPaginas) {
    // One row is one fault with the refusal it must cause: the text, the page and the control that
    // is named.
    struct Caso {
        const char* nome;
        // Takes the case number besides the data, since the number travels outside
        // DadosProcessoVEC. It is a plain function pointer, so the lambdas in the table cannot
        // capture anything.
        void (*estragar)(DadosProcessoVEC&, QString&);
        // Null stands for the date message held in "data", which the start and the end of the
        // sentence share.
        const char* mensagem;
        int pagina;
        const char* controle;
    };
    const QString data =
        QStringLiteral("É necessário informar a Data de Cumprimento antes de salvar !");
    // The rows follow the order of the checks. A certificate number of one blank counts as
    // missing. A negative month is refused although two years remain in the sentence, so each part
    // is judged by itself and not only the total; it also has a message of its own, apart from the
    // one for a sentence of zero.
    const Caso casos[] = {
        {"sem número", [](DadosProcessoVEC&, QString& n) { n.clear(); },
         "É necessário informar o Número do Processo antes de salvar !", kPaginaOrigem,
         "strNumeroProcessoVEC"},
        {"sem conhecimento",
         [](DadosProcessoVEC& d, QString&) { d.NumeroConhecimento = QStringLiteral(" "); },
         "É necessário informar o Número do Conhecimento antes de salvar !", kPaginaOrigem,
         "intNumeroConhecimento"},
        {"sem parte", [](DadosProcessoVEC& d, QString&) { d.ParteId = 0; },
         "É necessário informar o Nome do Sentenciado antes de salvar !", kPaginaOrigem,
         "intParteId"},
        {"parte não vinculada", [](DadosProcessoVEC& d, QString&) { d.ParteVinculada = false; },
         "É necessário que a parte selecionada esteja vinculada ao apenado !", kPaginaOrigem,
         "strVulgo"},
        {"sem crime", [](DadosProcessoVEC& d, QString&) { d.CrimeId = 0; },
         "É necessário informar o Crime antes de salvar !", kPaginaCadastro, "intCrimeId"},
        {"sem regime", [](DadosProcessoVEC& d, QString&) { d.RegimePenaId = 0; },
         "É necessário informar o Regime da Pena antes de salvar !", kPaginaCadastro,
         "intRegimePenaId"},
        {"sem início", [](DadosProcessoVEC& d, QString&) { d.InicioPena = {}; }, nullptr,
         kPaginaCadastro, "dtaInicioPena"},
        {"sem término", [](DadosProcessoVEC& d, QString&) { d.TerminoPena = {}; }, nullptr,
         kPaginaCadastro, "dtaTerminoPena"},
        {"pena zero", [](DadosProcessoVEC& d, QString&) { d.PenaAno = 0; },
         "É necessário informar a Pena antes de salvar !", kPaginaCadastro, "intPenaAno"},
        {"meses negativos", [](DadosProcessoVEC& d, QString&) { d.PenaMes = -1; },
         "Valor da Pena menor que 0(Zero) !", kPaginaCadastro, "intPenaMes"},
        {"dias negativos", [](DadosProcessoVEC& d, QString&) { d.PenaDia = -2; },
         "Valor da Pena menor que 0(Zero) !", kPaginaCadastro, "intPenaDia"},
        {"multa sem dias", [](DadosProcessoVEC& d, QString&) { d.Multa = true; },
         "É necessário informar o valor da multa antes de salvar !", kPaginaCadastro,
         "intDiasMulta"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A fresh copy for each row, so that one fault does not leak into the next and hide behind
        // an earlier check.
        DadosProcessoVEC d = Completo();
        QString numero = QStringLiteral("57.1");
        caso.estragar(d, numero);
        const std::optional<Recusa> recusa = RecusaInstauracao(numero, d);
        // Stops the whole test when a row is accepted, because the lines below read through the
        // optional.
        ASSERT_TRUE(recusa.has_value());
        EXPECT_EQ(recusa->Mensagem, caso.mensagem ? QString::fromUtf8(caso.mensagem) : data);
        EXPECT_EQ(recusa->Aba, caso.pagina);
        EXPECT_EQ(recusa->Controle, QString::fromLatin1(caso.controle));
    }
    // Every page wrong at once: the first page's refusal comes first.
    DadosProcessoVEC tudo;
    // The case number is given here, so the first check passes. The next one on the origin page is
    // the knowledge-case number, and it must win over the missing convict, crime, regime, dates
    // and sentence.
    EXPECT_EQ(RecusaInstauracao(QStringLiteral("57.1"), tudo)->Controle,
              QStringLiteral("intNumeroConhecimento"));

    // Accepted: one day alone, a fine with its days.
    DadosProcessoVEC dia = Completo();
    // With the years at zero the sentence is 0 years, 0 months and 1 day. This proves that the
    // zero check looks at the three parts together and not at the years alone.
    dia.PenaAno = 0;
    dia.PenaDia = 1;
    // The same flag without days is refused in the table above; the ten days set next are what
    // make the fine acceptable.
    dia.Multa = true;
    dia.DiasMulta = 10;
    EXPECT_FALSE(RecusaInstauracao(QStringLiteral("57.1"), dia).has_value());
}

TEST(InstauracaoRegras, LocalizacaoSoComLugarOuObservacao) {
    DadosProcessoVEC d = Completo();
    EXPECT_FALSE(TemLocalizacao(d));
    // Blanks alone do not count as a place, so they must not cause a location row.
    d.Sala = QStringLiteral("  ");
    EXPECT_FALSE(TemLocalizacao(d));
    // Walks the six fields through pointers to members, so each is tried as the only one filled. A
    // new location field in DadosProcessoVEC needs an entry here to be covered.
    for (QString DadosProcessoVEC::*campo :
         {&DadosProcessoVEC::Predio, &DadosProcessoVEC::Sala, &DadosProcessoVEC::Estante,
          &DadosProcessoVEC::Prateleira, &DadosProcessoVEC::Caixa, &DadosProcessoVEC::Observacao}) {
        // Starts again from data without any location; otherwise the field of the previous round
        // would make the answer true by itself.
        DadosProcessoVEC um = Completo();
        um.*campo = QStringLiteral("X");
        EXPECT_TRUE(TemLocalizacao(um));
    }
}

TEST(InstauracaoRegras, TerminoPelaCalculadora) {
    // Years first, then months, then days: 10/01/2020 plus 2 years is 10/01/2022, plus 3 months is
    // 10/04/2022, plus 25 days is 05/05/2022.
    EXPECT_EQ(TerminoDaPena(QDate(2020, 1, 10), 2, 3, 25), QDate(2022, 5, 5));
    // One day ends on the next date, so the starting day itself is not counted.
    EXPECT_EQ(TerminoDaPena(QDate(2020, 1, 10), 0, 0, 1), QDate(2020, 1, 11));
    // An invalid start gives no end at all, even with a sentence filled in.
    EXPECT_EQ(TerminoDaPena(QDate(), 2, 3, 25), std::nullopt);
}

TEST(AtestadoRegras, TextoDaPena) {
    struct Caso {
        int anos, meses, dias;
        const char* texto;
    };
    // Parts at zero are left out, and the last two that remain are joined by "e". The final full
    // stop appears when there are days or when two parts are joined; a lone year or month goes
    // without it, as in "5 anos" and "4 meses". One is singular, and "mes" is expected without an
    // accent. Three zeros give an empty text.
    const Caso casos[] = {
        {2, 3, 10, "2 anos, 3 meses e 10 dias."},
        {1, 1, 0, "1 ano e 1 mes."},
        {0, 4, 0, "4 meses"},
        {5, 0, 0, "5 anos"},
        {0, 0, 12, "12 dias."},
        {0, 2, 1, "2 meses e 1 dia."},
        {0, 0, 0, ""},
        {1, 0, 1, "1 ano e 1 dia."},
        {0, 1, 0, "1 mes"},
        {3, 1, 5, "3 anos, 1 mes e 5 dias."},
        {0, 0, 1, "1 dia."},
        {2, 5, 0, "2 anos e 5 meses."},
    };
    // The three counts are added to a failure because the row has no name to tell it by.
    for (const Caso& c : casos)
        EXPECT_EQ(atestado_vec::TextoPena(c.anos, c.meses, c.dias), QString::fromUtf8(c.texto))
            << c.anos << "," << c.meses << "," << c.dias;
}

TEST(AtestadoRegras, LocalEDataDoAtestado) {
    const QString modelo = QStringLiteral("xCOMARCAx, xDIAx de xMESx de xANOx");
    // The day is written without a leading zero: the 5th gives "5", not "05".
    EXPECT_EQ(
        atestado_vec::PreencherTexto(modelo, QStringLiteral("Vila Quiraz"), QDate(2026, 3, 5)),
        QStringLiteral("Vila Quiraz, 5 de Março de 2026"));
    // December is the last valid month, and a day of two digits goes in whole.
    EXPECT_EQ(
        atestado_vec::PreencherTexto(modelo, QStringLiteral("Vila Quiraz"), QDate(2025, 12, 31)),
        QStringLiteral("Vila Quiraz, 31 de Dezembro de 2025"));
    // The same mark may appear more than once and each occurrence is filled. A text without the
    // date marks is accepted too.
    EXPECT_EQ(atestado_vec::PreencherTexto(QStringLiteral("O juiz de xCOMARCAx e xCOMARCAx."),
                                           QStringLiteral("X"), QDate(2026, 1, 1)),
              QStringLiteral("O juiz de X e X."));
    EXPECT_EQ(atestado_vec::NomeDoMes(1), QStringLiteral("Janeiro"));
    // A month past December gives an empty name.
    EXPECT_EQ(atestado_vec::NomeDoMes(13), QString());
}

// A new certificate from the convict as the central shows it: the texts and
// codes as they are, the sentence as words, the days as "N dias.", the
// dates read back, an empty date left out and the default texts filled for
// the district and the day.
TEST(AtestadoRegras, NovoAtestadoDoApenado) {
    atestado_vec::ApenadoDoAtestado a;
    a.Nome = QStringLiteral("JOSÉ APARECIDO NUNES");
    a.LocalCumprimento = QStringLiteral("PENITENCIÁRIA REGIONAL");
    a.Vulgo = QStringLiteral("ZÉ DO PONTO");
    a.Nascimento = QStringLiteral("14/03/1985");
    a.Sexo = QStringLiteral("M");
    a.EstadoCivil = QStringLiteral("S");
    a.Escolaridade = QStringLiteral("EF");
    a.InicioPena = QStringLiteral("10/01/2020");
    // Left empty on purpose: an empty date must put no entry in Datas, which the checks with
    // contains confirm below.
    a.InicioCalculo = QString();
    a.TerminoPena = QStringLiteral("05/05/2022");
    a.Anos = QStringLiteral("2");
    a.Meses = QStringLiteral("3");
    a.Dias = QStringLiteral("25");
    // The counts agree with the dates: 400 served and 446 to serve are 846, the days from
    // 10/01/2020 to 05/05/2022. They are still passed in as texts, as the other fields are.
    a.DiasCumpridos = QStringLiteral("400");
    a.DiasQueFaltam = QStringLiteral("446");
    const atestado_vec::TextosPadraoAtestado textos{
        QStringLiteral("O juiz de xCOMARCAx certifica."), QStringLiteral("Juiz de xCOMARCAx"),
        QStringLiteral("xCOMARCAx, xDIAx de xMESx de xANOx"), QStringLiteral("Rua do Fórum, 100")};
    const atestado_vec::DadosAtestado d = atestado_vec::AtestadoDoApenado(
        a, textos, QStringLiteral("Vila Quiraz"), QDate(2026, 3, 5));
    // value gives an empty text for a key that is not there, so a misspelt column shows up as a
    // mismatch with the expected text.
    const auto texto = [&d](const char* coluna) { return d.Textos.value(QLatin1String(coluna)); };
    EXPECT_EQ(texto("strAcusado"), QStringLiteral("JOSÉ APARECIDO NUNES"));
    EXPECT_EQ(texto("strLocalCumprimentoPena"), QStringLiteral("PENITENCIÁRIA REGIONAL"));
    EXPECT_EQ(texto("strVulgo"), QStringLiteral("ZÉ DO PONTO"));
    // Made from the three separate counts by the same wording that TextoDaPena checks: three
    // parts, with a comma, an "e" and the final stop.
    EXPECT_EQ(texto("strPena"), QStringLiteral("2 anos, 3 meses e 25 dias."));
    EXPECT_EQ(texto("strPenaCumprida"), QStringLiteral("400 dias."));
    EXPECT_EQ(texto("strPenaACumprir"), QStringLiteral("446 dias."));
    EXPECT_EQ(texto("strAtestado"), QStringLiteral("O juiz de Vila Quiraz certifica."));
    EXPECT_EQ(texto("strLocalData"), QStringLiteral("Vila Quiraz, 5 de Março de 2026"));
    // The signature is carried over as it stands, mark included, while the certificate text and
    // the place-and-date line are filled.
    EXPECT_EQ(texto("strAssinatura"), QStringLiteral("Juiz de xCOMARCAx"));
    EXPECT_EQ(texto("strEndereco"), QStringLiteral("Rua do Fórum, 100"));
    // Day comes before month when the text is read back: 14/03/1985 is 14 March.
    EXPECT_EQ(d.Datas.value(QStringLiteral("dtaNascimento")), QDate(1985, 3, 14));
    EXPECT_EQ(d.Datas.value(QStringLiteral("dtaInicioCumprimentoPena")), QDate(2020, 1, 10));
    EXPECT_EQ(d.Datas.value(QStringLiteral("dtaTerminoCumprimentoPena")), QDate(2022, 5, 5));
    // Asks whether the key exists, because value would return an invalid date both for a missing
    // key and for a stored invalid one.
    EXPECT_FALSE(d.Datas.contains(QStringLiteral("dtaReinicioCumprimentoPena")));
    EXPECT_FALSE(d.Datas.contains(QStringLiteral("dtaLivramentoCondicional")));
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // the macro's arguments.
    EXPECT_EQ((QStringList{d.Sexo, d.EstadoCivil, d.Escolaridade}),
              (QStringList{QStringLiteral("M"), QStringLiteral("S"), QStringLiteral("EF")}));
    // The convict brings no case with it, so the certificate starts with none chosen.
    EXPECT_EQ(d.ProcessoVECId, 0);
    EXPECT_FALSE(d.Flagrante);

    // A count that is not a number leaves the sentence empty; no days, no text.
    a.Meses = QStringLiteral("x");
    // Without a count there must be no lone " dias." either.
    a.DiasCumpridos.clear();
    const atestado_vec::DadosAtestado semPena = atestado_vec::AtestadoDoApenado(
        a, textos, QStringLiteral("Vila Quiraz"), QDate(2026, 3, 5));
    EXPECT_EQ(semPena.Textos.value(QStringLiteral("strPena")), QString());
    EXPECT_EQ(semPena.Textos.value(QStringLiteral("strPenaCumprida")), QString());
}

TEST(AtestadoRegras, RecusasDoAtestado) {
    EXPECT_EQ(atestado_vec::RecusaAtestado(true), std::nullopt);
    // The refusal is compared as a whole. It carries -1 in the place where the refusals of the
    // opening carry a page.
    EXPECT_EQ(atestado_vec::RecusaAtestado(false),
              (Recusa{QStringLiteral("Selecione o processo VEC."), TipoMensagem::Simples, -1,
                      QStringLiteral("intProcessoVECId")}));
    // A blank date is accepted because it may be left out. A typed one must exist and have a year
    // of four digits: 29/02/2024 falls in a leap year and passes, 31/02/2024 does not exist, and
    // 10/01/20 is refused.
    const struct {
        const char* texto;
        bool recusada;
    } datas[] = {{"", false},           {"  ", false},        {"10/01/2020", false},
                 {"29/02/2024", false}, {"31/02/2024", true}, {"10/01/20", true},
                 {"abc", true}};
    for (const auto& c : datas) {
        const std::optional<Recusa> r = atestado_vec::RecusaDataDigitada(
            QStringLiteral("dtaPrisao"), QString::fromUtf8(c.texto));
        EXPECT_EQ(r.has_value(), c.recusada) << c.texto;
        // Accepted texts have no refusal to look into.
        if (r) {
            EXPECT_EQ(r->Mensagem, QStringLiteral("Data inválida."));
            // The control named is the column handed in, so the same check can serve other date
            // fields.
            EXPECT_EQ(r->Controle, QStringLiteral("dtaPrisao"));
        }
    }
}

}  // namespace
