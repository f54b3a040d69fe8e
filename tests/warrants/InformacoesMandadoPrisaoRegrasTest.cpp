/*
 * Exercises the warrant's checks and its number format as plain functions, with no window or
 * database. The checks take one structure holding the form's values together with today's date,
 * and return either nothing or the first refusal, with its text, kind of message, tab and control
 * name. The table test starts each row from the same valid data, applies that row's change and
 * compares the whole refusal. Since the first failing check wins, a few rows break two fields at
 * once to pin down the order.
 */
#include <gtest/gtest.h>

#include <functional>

#include "warrants/InformacoesMandadoPrisaoRegras.h"

namespace {

// A fixed date passed in as data keeps the results independent of the clock and lets the messages
// be compared with the literal 10/06/2026.
const QDate kHoje(2026, 6, 10);

// Baseline that passes every check, with both dates on their limits: expiry one day after kHoje,
// offence on kHoje itself. NomeOrigem and Prazo stay empty because origin 2 and prison type 2 do
// not require them. If this stopped being valid, rows could fail on a fault they did not
// introduce.
DadosInformacoesMandadoPrisao Valido() {
    DadosInformacoesMandadoPrisao d;
    d.SituacaoId = 1;
    d.AssuntoId = 3370;
    d.Validade = kHoje.addDays(1);
    d.Delito = kHoje;
    d.Hoje = kHoje;
    d.Sintese = QStringLiteral("Prisão preventiva decretada");
    d.JuizId = 1;
    d.TipoOrigemId = 2;
    d.TipoPrisaoId = 2;
    d.ProcessoParteId = 1;
    d.ParteTemDados = true;
    return d;
}

// Each check in its order, from valid data with one fault; the first that
// fails is the one told, with its box, tab and control.
TEST(InformacoesMandadoPrisaoRegras, CadaRecusaNaOrdem) {
    // mudar alters a fresh copy of the valid data; an empty esperado means the data must still be
    // accepted.
    struct Caso {
        const char* rotulo;
        std::function<void(DadosInformacoesMandadoPrisao&)> mudar;
        std::optional<Recusa> esperado;
    };
    // The two helpers differ in the kind of message box expected. Texts are read as UTF-8 for
    // their accents, while control names are plain ASCII.
    const auto erro = [](const char* texto, int aba, const char* controle) {
        return std::optional<Recusa>(Recusa{QString::fromUtf8(texto), TipoMensagem::Erro, aba,
                                            QString::fromLatin1(controle)});
    };
    const auto info = [](const QString& texto, int aba, const char* controle) {
        return std::optional<Recusa>(
            Recusa{texto, TipoMensagem::Informacao, aba, QString::fromLatin1(controle)});
    };
    const Caso casos[] = {
        {"valido", [](auto&) {}, std::nullopt},
        {"sem situacao",
         [](auto& d) {
             // Situation and subject are both missing, and only the situation is told, which
             // proves it is checked first.
             d.SituacaoId = 0;
             d.AssuntoId = 0;
         },
         erro("A situação do mandado de prisão deve ser informada.", 0,
              "intTipoSituacaoMandadoPrisaoId")},
        {"sem assunto", [](auto& d) { d.AssuntoId = 0; },
         erro("O assunto deve ser informado.", 0, "intAssuntoCNJId")},
        {"sem validade", [](auto& d) { d.Validade = {}; },
         erro("A data de validade deve ser preenchida.", 0, "dtaValidade")},
        {"sem delito", [](auto& d) { d.Delito = {}; },
         erro("A data do delito deve ser preenchida.", 0, "dtaDelito")},
        {"validade hoje", [](auto& d) { d.Validade = kHoje; },
         info(QStringLiteral(
                  "A data de validade não pode ser menor ou igual à data de hoje (10/06/2026)"),
              0, "dtaValidade")},
        {"validade ontem", [](auto& d) { d.Validade = kHoje.addDays(-1); },
         info(QStringLiteral(
                  "A data de validade não pode ser menor ou igual à data de hoje (10/06/2026)"),
              0, "dtaValidade")},
        {"delito amanha", [](auto& d) { d.Delito = kHoje.addDays(1); },
         info(QStringLiteral(
                  "A data do delito não pode ser maior do que a data de hoje (10/06/2026)"),
              0, "dtaDelito")},
        {"sintese em branco", [](auto& d) { d.Sintese = QStringLiteral("  \n "); },
         erro("A síntese da decisão deve ser preenchida.", 0, "strSinteseDecisao")},
        {"sem juiz", [](auto& d) { d.JuizId = 0; },
         erro("O juiz expedidor deve ser informado.", 0, "intJuizId")},
        {"sem origem", [](auto& d) { d.TipoOrigemId = 0; },
         erro("O tipo de procedimento de origem deve ser informado.", 1,
              "intTipoProcedimentoOrigemId")},
        {"outro sem nome",
         [](auto& d) {
             // A name made only of spaces counts as not filled in.
             d.TipoOrigemId = kOrigemOutro;
             d.NomeOrigem = QStringLiteral("  ");
         },
         info(
             QStringLiteral(
                 "Quando o \"Tipo de Procedimento de Origem\" for igual a \"Outro\", o nome do tipo de "
                 "procedimento deverá ser informado."),
             1, "strNomeProcedimentoOrigem")},
        {"outro com nome",
         [](auto& d) {
             d.TipoOrigemId = kOrigemOutro;
             d.NomeOrigem = QStringLiteral("Sindicância");
         },
         std::nullopt},
        {"sem tipo de prisao", [](auto& d) { d.TipoPrisaoId = 0; },
         erro("O tipo de prisão deve ser informado.", 1, "intTipoPrisaoid")},
        {"temporaria sem prazo", [](auto& d) { d.TipoPrisaoId = kPrisaoTemporaria; },
         erro("Para prisão temporária, o prazo da prisão é obrigatório.", 1, "intPrazoPrisao")},
        {"temporaria com 6 digitos",
         [](auto& d) {
             // Six digits are one too many; the next row shows that five, "12345", still pass.
             d.TipoPrisaoId = kPrisaoTemporaria;
             d.Prazo = QStringLiteral("123456");
         },
         erro("Prazo da prisão inválido. Não pode exceder 5 dígitos.", 1, "intPrazoPrisao")},
        {"temporaria com 5 digitos",
         [](auto& d) {
             d.TipoPrisaoId = kPrisaoTemporaria;
             d.Prazo = QStringLiteral("12345");
         },
         std::nullopt},
        {"sem parte",
         [](auto& d) {
             // The situation is also revoked here, yet the missing party is the one reported, so
             // the revoked check comes after the party's.
             d.ProcessoParteId = 0;
             d.SituacaoId = kSituacaoRevogado;
         },
         erro("Não há parte selecionada.", 2, "intProcessoParteId")},
        {"parte sem dados", [](auto& d) { d.ParteTemDados = false; },
         info(
             QStringLiteral(
                 "A parte deve ter pelo menos um dado informado.\nPor favor, atualize o cadastro da "
                 "parte selecionada."),
             2, "")},
        {"revogado por ultimo", [](auto& d) { d.SituacaoId = kSituacaoRevogado; },
         info(
             QStringLiteral(
                 "A situação \"revogado\" não é permitida para mandados ainda não enviados do BNMP."),
             0, "intTipoSituacaoMandadoPrisaoId")},
    };
    for (const Caso& c : casos) {
        // Each row gets its own copy, so no change leaks into the next one.
        DadosInformacoesMandadoPrisao d = Valido();
        c.mudar(d);
        const std::optional<Recusa> r = RecusaInformacoesMandadoPrisao(d);
        // Must be an ASSERT: if a refusal came where none was expected, the comparisons below
        // would read an empty optional. A mismatch ends the test, so later rows do not run.
        ASSERT_EQ(r.has_value(), c.esperado.has_value()) << c.rotulo;
        if (r) {
            // The text is compared on its own first so that a failure prints both messages; the
            // next comparison covers the kind, tab and control too.
            EXPECT_EQ(r->Mensagem, c.esperado->Mensagem) << c.rotulo;
            EXPECT_EQ(*r, *c.esperado) << c.rotulo;
        }
    }
}

// The sequence is padded with zeros to four digits but never cut: 4 gives .0004 and 12345 stays
// whole. With four digits the length is 25 for the case number, 1 for the dot and 4 for the
// sequence, 30 in all.
TEST(InformacoesMandadoPrisaoRegras, NumeroDoMandado) {
    EXPECT_EQ(NumeroMandadoPrisao(QStringLiteral("0000123-77.2024.8.26.4101"), 4),
              QStringLiteral("0000123-77.2024.8.26.4101.0004"));
    EXPECT_EQ(NumeroMandadoPrisao(QStringLiteral("0000123-77.2024.8.26.4101"), 12345),
              QStringLiteral("0000123-77.2024.8.26.4101.12345"));
    EXPECT_EQ(NumeroMandadoPrisao(QStringLiteral("0000123-77.2024.8.26.4101"), 4).size(), 30);
}

}  // namespace
