#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "framework/AmbienteFormularios.h"
#include "framework/VerificacoesBoleto.h"

namespace {

// ---------------------------------------------------------------- check digit

struct CasoDv {
    const char* numero;
    const char* digito;
    bool valido;
};

// Digits computed by hand (modulo 11, weights 2 to 9 from the right).
const CasoDv kCasosDv[] = {
    {"11111111111", "2", true},       {"11111111111", "3", false},
    {"12345678901", "0", true},       {"12345678901", "X", true},  // no whole number: counts as 0
    {"12345678901", "00", true},      {"99999999999", "7", true},
    {"99999999999", "07", true},                                   // "07" is compared as "7"
    {"99999999999", "8", false},      {"11111111112", "0", true},  // remainder 1 gives 0
    {"12345678901234567", "5", true}, {"12345678901234567", "4", false},
    {"1111111111", "6", true},
};

class DigitoBoleto : public ::testing::TestWithParam<CasoDv> {};

TEST_P(DigitoBoleto, Modulo11) {
    const CasoDv& caso = GetParam();
    EXPECT_EQ(ValidarDvBoleto(QString::fromLatin1(caso.numero), QString::fromLatin1(caso.digito)),
              caso.valido)
        << caso.numero << "-" << caso.digito;
}

std::string NomeCaso(const ::testing::TestParamInfo<CasoDv>& info) {
    std::string nome = std::to_string(info.index) + "_" + info.param.numero + "_dv";
    for (const char* c = info.param.digito; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) nome += *c;
    return nome;
}

INSTANTIATE_TEST_SUITE_P(Boletos, DigitoBoleto, ::testing::ValuesIn(kCasosDv), NomeCaso);

// ---------------------------------------------------------------- slips of the district

// The slip checks of the intermediate petition's reception, run by the
// registry office's clerk.
class ValidarBoletoTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
        // Ids and numbers far from the demonstration's own slips.
        ExecutarAdmin(QStringLiteral(
            "insert into tblBoleto (intBoletoId, intNumeroBoleto, intMunicipioComarcaId, intBoletoStatusId) values"
            " (9001, 11111111111, 2101, 1),"
            " (9002, 55555555555, 2101, 3),"        // cancelled
            " (9003, 98765432109876543, 2101, 1),"  // 17 digits, no series
            " (9004, 22222222222, 2101, 2),"        // tied to case 9020
            " (9005, 33333333333, 2101, 1),"        // outside every series
            " (9006, 44444444444, 2102, 1);"        // the neighbour's
            "insert into tblRegistroBoleto (intRegistroBoletoId, intMunicipioComarcaId, intSerieInicial, intSerieFinal)"
            " values (9001, 2101, 11111111100, 11111111199), (9002, 2101, 22222222200, 22222222299),"
            "        (9001, 2102, 33333333300, 33333333399), (9002, 2102, 44444444400, 44444444499);"
            "insert into tblProcesso (intProcessoId, intMunicipioComarcaId, intBoletoId) values"
            " (9020, 2101, 9004), (9021, 2101, null), (9020, 2102, 9006);"));
    }
};

struct CasoBoleto {
    const char* boleto;
    const char* processo;
    int resultado;
    const char* mensagem;  // null: accepted without a message
};

const char* const kDvInvalido = "Dígito Verificador Inválido!";
const char* const kTamanhoInvalido = "Tamanho de Número do Boleto  Inválido!";
const char* const kNaoEncontrado = "Boleto Não Encontrado ou Cancelado.";
const char* const kOutroProcesso = "O Boleto já está vinculado a Outro Processo.";
const char* const kFaixaInvalida = "Faixa de Boleto Inválida.";

TEST_F(ValidarBoletoTest, CodigosEMensagens) {
    const CasoBoleto casos[] = {
        {"11111111111-2", "", 9001, nullptr},
        {"11111111111", "", 9001, nullptr},  // no hyphen: no digit or length check
        {"11111111111-2", "9021", 9001, nullptr},
        {"11111111111-3", "", -1, kDvInvalido},
        {"1111111111-6", "", -2, kTamanhoInvalido},  // right digit, 10 digits
        {"55555555555-0", "", -3, kNaoEncontrado},   // cancelled
        {"99999999999-7", "", -3, kNaoEncontrado},   // unknown
        {"44444444444-8", "", -3, kNaoEncontrado},   // the neighbour's slip
        {"98765432109876543-0", "", 9003, nullptr},  // 17 digits need no series
        {"22222222222-4", "9021", -4, kOutroProcesso},
        {"22222222222-4", "9020", 9004, nullptr},  // already the same case's
        {"22222222222-4", "", 9004, nullptr},
        {"33333333333-6", "", -5, kFaixaInvalida},  // the series is the neighbour's
        {"abc", "", -3, kNaoEncontrado},
        {"11111111111 or 1=1", "", -3, kNaoEncontrado},
    };
    for (const auto& caso : casos) {
        mensagens.Limpar();
        const int resultado =
            ValidarBoleto(QString::fromLatin1(caso.boleto), QStringLiteral("2101"),
                          QString::fromLatin1(caso.processo));
        EXPECT_EQ(resultado, caso.resultado) << caso.boleto << " processo " << caso.processo;
        if (caso.mensagem) {
            ASSERT_EQ(mensagens.registros.size(), 1) << caso.boleto;
            EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Aviso);
            EXPECT_EQ(mensagens.registros[0].texto, QString::fromUtf8(caso.mensagem))
                << caso.boleto;
        } else {
            EXPECT_TRUE(mensagens.registros.isEmpty()) << caso.boleto;
        }
    }
}

TEST_F(ValidarBoletoTest, DigitoErradoRecusadoAntesDeQualquerConsulta) {
    Conexao fechada;
    EXPECT_EQ(ValidarBoleto(fechada, QStringLiteral("11111111111-3"), QStringLiteral("2101"), {}),
              -1);
    EXPECT_EQ(ValidarBoleto(fechada, QStringLiteral("1111111111-6"), QStringLiteral("2101"), {}),
              -2);
    EXPECT_THROW(
        ValidarBoleto(fechada, QStringLiteral("11111111111-2"), QStringLiteral("2101"), {}),
        ErroBanco);
}

TEST_F(ValidarBoletoTest, CadaDistritoComSeusBoletosSeriesEProcessos) {
    const QString comarca = QStringLiteral("2102");
    EXPECT_EQ(ValidarBoleto(sessao->Conexao, QStringLiteral("44444444444-8"), comarca, {}), 9006);
    EXPECT_EQ(ValidarBoleto(sessao->Conexao, QStringLiteral("44444444444-8"), comarca,
                            QStringLiteral("9020")),
              9006);
    // Case 9021 of the district does not exist; case 9020 holds the slip.
    EXPECT_EQ(ValidarBoleto(sessao->Conexao, QStringLiteral("44444444444-8"), comarca,
                            QStringLiteral("9021")),
              -4);
    EXPECT_EQ(ValidarBoleto(sessao->Conexao, QStringLiteral("11111111111-2"), comarca, {}), -3);
}

// ---------------------------------------------------------------- office hours

// The office-hours check of the petitions' receptions, run by the registry
// office's clerk.
class EhPlantaoTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
        // Holidays as the holiday screen keeps them: whole days with start
        // and end at midnight; and an afternoon off.
        ExecutarAdmin(QStringLiteral(
            "insert into tblFeriado (intFeriadoId, intMunicipioComarcaId, dtaInicio, dtaFim) values"
            " (9010, 2101, '2025-01-08 00:00', '2025-01-08 00:00'),"
            " (9011, 2101, '2025-01-10 12:00', '2025-01-10 18:00'),"
            " (9012, 2101, '2025-01-20 00:00', '2025-01-21 00:00'),"
            " (9010, 2102, '2025-01-07 00:00', '2025-01-07 00:00');"));
    }
};

struct CasoPlantao {
    const char* momento;
    int resultado;
};

TEST_F(EhPlantaoTest, ExpedienteDiasUteisEFeriados) {
    const CasoPlantao casos[] = {
        {"03/01/2025 17:59", 0},  // Friday
        {"03/01/2025 17:59:59", 0},
        {"03/01/2025 18:00", 1},
        {"03/01/2025 08:00", 0},
        {"03/01/2025 07:59", 1},
        {"04/01/2025 10:00", 1},  // Saturday
        {"05/01/2025 10:00", 1},  // Sunday
        {"03/01/2025", 1},        // midnight
        {"08/01/2025 10:00", 1},  // holiday of the district, a whole day
        {"08/01/2025 17:59", 1},
        {"09/01/2025 10:00", 0},  // the day after
        {"10/01/2025 10:00", 0},  // before the afternoon off
        {"10/01/2025 14:00", 1},
        {"20/01/2025 10:00", 1},  // two-day holiday, both days
        {"21/01/2025 16:00", 1},
        {"22/01/2025 10:00", 0},
        {"07/01/2025 10:00", 0},   // the neighbour's holiday
        {"32/01/2025 10:00", -1},  // no date
        {"amanhã", -1},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(EhPlantao(QString::fromUtf8(caso.momento), QStringLiteral("2101")),
                  caso.resultado)
            << caso.momento;
    EXPECT_EQ(EhPlantao(QStringLiteral("07/01/2025 10:00"), QStringLiteral("2102")), 1);
    EXPECT_EQ(EhPlantao(QStringLiteral("03/01/2025 10:00"), QStringLiteral("x")), -1);
    EXPECT_TRUE(mensagens.registros.isEmpty());
}

TEST_F(EhPlantaoTest, SemTextoUsaAHoraDoServidor) {
    const int esperado = Contar(QStringLiteral(
        "select case when extract(hour from getdate()) between 8 and 17"
        "             and extract(isodow from getdate()) between 1 and 5 then 0 else 1 end"));
    EXPECT_EQ(EhPlantao(sessao->Conexao, QStringLiteral("  "), QStringLiteral("2101")), esperado);
}

}  // namespace
