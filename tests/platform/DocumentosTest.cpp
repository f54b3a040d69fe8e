#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/Documentos.h"
#include "support/ImpressaoQt.h"

namespace {

struct CasoDocumento {
    const char* texto;
    int tipo;
    bool valido;
};

// Known numbers, checked by hand: 529.982.247-25 and 111.444.777-35 are
// valid CPFs, 11.222.333/0001-81 and 11.444.777/0001-61 valid CNPJs.
const CasoDocumento kCasosDocumento[] = {
    {"52998224725", kDocumentoCPF, true},
    {"11144477735", kDocumentoCPF, true},
    {"52998224715", kDocumentoCPF, false},  // first check digit changed
    {"52998224724", kDocumentoCPF, false},  // second check digit changed
    {"52998224735", kDocumentoCPF, false},  // first changed, second kept
    // One repeated digit carries correct check digits: the check passes.
    {"11111111111", kDocumentoCPF, true},
    {"00000000000", kDocumentoCPF, true},
    {"11222333000181", kDocumentoCNPJ, true},
    {"11444777000161", kDocumentoCNPJ, true},
    {"11222333000191", kDocumentoCNPJ, false},
    {"11222333000182", kDocumentoCNPJ, false},
    {"00000000000000", kDocumentoCNPJ, true},
    // A CPF read as a CNPJ and the other way round.
    {"11222333000181", kDocumentoCPF, false},
    {"52998224725", kDocumentoCNPJ, false},
    // Any other kind is false, whatever the digits.
    {"52998224725", 0, false},
    {"11222333000181", 3, false},
    // Shorter than the kind needs.
    {"5299822472", kDocumentoCPF, false},
    {"", kDocumentoCPF, false},
    {"1122233300018", kDocumentoCNPJ, false},
    // Only the positions the check reads count.
    {"52998224725XYZ", kDocumentoCPF, true},
};

class ValidarDigitos : public ::testing::TestWithParam<CasoDocumento> {};

TEST_P(ValidarDigitos, ConfereOsDigitosVerificadores) {
    const CasoDocumento& caso = GetParam();
    EXPECT_EQ(ValidarDigitosCPFCNPJ(QString::fromLatin1(caso.texto), caso.tipo), caso.valido)
        << caso.texto << " tipo " << caso.tipo;
}

// Test names: position, kind and the number's letters and digits.
std::string NomeCaso(const ::testing::TestParamInfo<CasoDocumento>& info) {
    std::string nome = std::to_string(info.index) + "_tipo" + std::to_string(info.param.tipo) + "_";
    for (const char* c = info.param.texto; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) nome += *c;
    return nome;
}

INSTANTIATE_TEST_SUITE_P(Documentos, ValidarDigitos, ::testing::ValuesIn(kCasosDocumento),
                         NomeCaso);

TEST(Documentos, NumeroComMascaraPassaPelaLimpezaAntesDaValidacao) {
    EXPECT_EQ(LimparDocumento(QStringLiteral("529.982.247-25")), QStringLiteral("52998224725"));
    EXPECT_EQ(LimparDocumento(QStringLiteral("11.222.333/0001-81")),
              QStringLiteral("11222333000181"));
    EXPECT_TRUE(
        ValidarDigitosCPFCNPJ(LimparDocumento(QStringLiteral("529.982.247-25")), kDocumentoCPF));
    EXPECT_TRUE(ValidarDigitosCPFCNPJ(LimparDocumento(QStringLiteral("11.222.333/0001-81")),
                                      kDocumentoCNPJ));
    // The masked text itself has a point where a digit is read.
    EXPECT_THROW(ValidarDigitosCPFCNPJ(QStringLiteral("529.982.247-25"), kDocumentoCPF),
                 ErroConversao);
    EXPECT_THROW(ValidarDigitosCPFCNPJ(QStringLiteral("11.222.333/0001-81"), kDocumentoCNPJ),
                 ErroConversao);
    EXPECT_THROW(ValidarDigitosCPFCNPJ(QStringLiteral("5299822472A"), kDocumentoCPF),
                 ErroConversao);
}

TEST(Documentos, LimparDocumentoTiraSoPontoHifenEBarra) {
    EXPECT_EQ(LimparDocumento(QStringLiteral(" 12.3/4-5 a ")), QStringLiteral(" 12345 a "));
    EXPECT_EQ(LimparDocumento(QString()), QString());
}

TEST(Documentos, SomenteDigitosDeUmNumeroUnicoFormatado) {
    EXPECT_EQ(SomenteDigitos(QStringLiteral("0001234-56.2010.8.26.0100")),
              QStringLiteral("00012345620108260100"));
    EXPECT_EQ(SomenteDigitos(QStringLiteral("abc")), QString());
    EXPECT_EQ(SomenteDigitos(QStringLiteral("1a2²3")), QStringLiteral("123"));
}

TEST(Documentos, FormatarCPFCNPJPelasMascaras) {
    EXPECT_EQ(FormatarCPFCNPJ(QStringLiteral("52998224725")), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(FormatarCPFCNPJ(QStringLiteral("11222333000181")),
              QStringLiteral("11.222.333/0001-81"));
    // A masked number is written again through its mask.
    EXPECT_EQ(FormatarCPFCNPJ(QStringLiteral("529.982.247-25")), QStringLiteral("529.982.247-25"));
    // Any other count of digits is left as it is.
    EXPECT_EQ(FormatarCPFCNPJ(QStringLiteral("1234")), QStringLiteral("1234"));
}

TEST(Documentos, MD5DeAbcEmHexadecimalMaiusculo) {
    const QString esperado = QStringLiteral("900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(CalcularMD5(QStringLiteral("abc")), esperado);
    EXPECT_EQ(CalcularMD5(QStringLiteral("  abc \t\r\n")), esperado);
    EXPECT_EQ(CalcularMD5(QStringLiteral("\x01"
                                         "abc\x1f")),
              esperado);
    EXPECT_EQ(CalcularMD5(QString()), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
    // Blanks inside the text count.
    EXPECT_NE(CalcularMD5(QStringLiteral("a bc")), esperado);
    // One byte per character: "é" is the single byte E9.
    EXPECT_EQ(CalcularMD5(QStringLiteral("é")), DigestoMD5(QByteArray("\xE9")));
}

}  // namespace
