#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "framework/Recusa.h"

// The rules of the identity-document grid that the witness and juror
// registers share, and of the two registers' saves. No widget, no database.

inline const QString kDocumentoSemNumero =
    QStringLiteral("O campo número de documento nao pode ser vazio!");
inline const QString kDocumentoSemTipo =
    QStringLiteral("O Tipo de documento tem de ser informado!");
inline const QString kDocumentoCPFCNPJInvalido = QStringLiteral("CPF ou CNPJ inválido");
inline const QString kTestemunhaSemNome = QStringLiteral(
    "Os campos de cor azul tem de ser preenchidos!\r * Favor preencher o campo "
    "Testemunha");
inline const QString kJuradoSemNome = QStringLiteral("Favor Informar o Nome do Jurado!");
inline const QString kJuradoSemSexo =
    QStringLiteral("Favor informar corretamente o sexo do Jurado!");
inline const QString kDataInvalida = QStringLiteral("Data Inválida!");

// The number without ".", and for a CPF (type 1) or CNPJ (type 2) also
// without "-", and for a CNPJ without "/".
QString RemoverMascaraDocumento(const QString& numero, int tipo);

// Whether the digits are a CPF of 11 digits (type 1) or a CNPJ of 14 digits
// (type 2) with their check digits; any other type is refused.
bool ValidarCPFCNPJDocumento(const QString& digitos, int tipo);

// The edit mask of the number for the type chosen: the CPF's, the CNPJ's, or none.
QString MascaraNumeroDocumento(int tipo);

// The number shown in the grid: a CPF or CNPJ of the right length through its mask.
QString NumeroDocumentoExibido(const QString& numero, int tipo);

// One row of the grid as the user left it.
struct DadosDocumentoPessoa {
    int Tipo = 0;    // 0: none chosen
    QString Numero;  // as typed, mask characters included
};

// The first refusal of a row about to be posted, in the grid's order: the
// number, the type, the CPF or CNPJ check digits.
std::optional<Recusa> RecusaDocumentoPessoa(const DadosDocumentoPessoa& documento);

// The number as it is stored: digits only for a CPF or CNPJ, points removed
// from the others, trimmed.
QString NumeroDocumentoGravado(const DadosDocumentoPessoa& documento);

// What leaving the grid does with the row being edited.
enum class SaidaGrade { Nada, Postar, Cancelar };
SaidaGrade AoSairDaGrade(bool editando, int tipo);

// ---------------------------------------------------------------- the two registers

std::optional<Recusa> RecusaTestemunha(const QString& nome);

struct DadosJurado {
    QString Nome;
    QString Sexo;        // the text of the sex list
    QString Nascimento;  // as typed; empty when none
};
std::optional<Recusa> RecusaJurado(const DadosJurado& jurado);

// The birth date typed as day/month/year with two or four digits of year;
// invalid when the text is not such a date (31/02 included).
QDate DataNascimentoDigitada(const QString& texto);
