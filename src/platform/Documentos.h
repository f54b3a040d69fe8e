#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

// Computations on document numbers and texts that many screens share: the
// taxpayer numbers (CPF of persons, CNPJ of companies), their masks, digits
// of a text and MD5 digests. None of them touches the database.

// The kinds of taxpayer number, as the document types 1 and 2 of the
// database name them.
constexpr int kDocumentoCPF = 1;
constexpr int kDocumentoCNPJ = 2;

// How a CPF and a CNPJ are written: each "0" stands for one digit.
inline const QString kFormatoCPF = QStringLiteral("000.000.000-00");
inline const QString kFormatoCNPJ = QStringLiteral("00.000.000/0000-00");

// A character that should have been a digit.
class ErroConversao : public std::invalid_argument {
  public:
    explicit ErroConversao(const QString& mensagem);
    const QString& mensagem() const { return mensagem_; }

  private:
    QString mensagem_;
};

// The text without leading and trailing blanks and control characters (every
// character up to U+0020), as the digests and the screens trim.
QString AparadoNasPontas(const QString& texto);

// The MD5 digest (RFC 1321) of the bytes, as 32 hexadecimal digits with
// upper-case letters.
QString DigestoMD5(const QByteArray& bytes);

// The MD5 text of a text: trimmed at both ends, one byte per character in
// the program's single-byte code page (Latin-1), digested.
QString CalcularMD5(const QString& texto);

// The text without any ".", "-" and "/"; nothing else changes.
QString LimparDocumento(const QString& texto);

// The characters "0" to "9" of the text, in their order.
QString SomenteDigitos(const QString& texto);

// Whether the digits carry the standard check digits of their kind
// (kDocumentoCPF: the 10th and 11th of 11 digits; kDocumentoCNPJ: the 13th
// and 14th of 14). Any other kind, and a text shorter than its kind needs,
// is false. A character that is not a digit at a position the check reads
// throws ErroConversao: callers pass digits only (LimparDocumento first).
// Numbers made of one repeated digit (000.000.000-00, 111.111.111-11...) do
// carry correct check digits and pass.
bool ValidarDigitosCPFCNPJ(const QString& digitos, int tipo);

// The digits of the text written through the CPF mask (11 digits) or the
// CNPJ mask (14 digits); any other count of digits gives the text unchanged.
QString FormatarCPFCNPJ(const QString& texto);
