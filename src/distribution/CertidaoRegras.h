#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "framework/Recusa.h"

// The rules of the distribution certificates that need no screen: what a
// save refuses, which fields a requester type keeps, the list's filter and
// the emission's message.

// Requester types: 1 a person, 2 a couple, 3 a lawyer, 4 a legal person.
struct DadosCertidao {
    QString Data;  // "dd/mm/yyyy" as typed
    QString TipoComarcaId;
    QString TipoSolicitante;
    QString Solicitante;
    QString Cpf;  // digits only
    QString Rg;
    QString Mae;
    QString Pai;
    QString Conjuge;
    QString CpfConjuge;
    QString Periodo;
};

// Every fault of the record, each line ending in a carriage return, for one
// error box; empty when the record may be saved. `cpfValido` judges a CPF
// (kind 1) or CNPJ (kind 2) by its check digits.
QString ErrosCertidao(const DadosCertidao& dados,
                      bool (*cpfValido)(const QString& digitos, int tipo));

// The same faults as one refusal, shown in an error box.
std::optional<Recusa> RecusaCertidao(const DadosCertidao& dados,
                                     bool (*cpfValido)(const QString& digitos, int tipo));

// Which fields apply to a requester type.
bool UsaOab(const QString& tipoSolicitante);
bool UsaConjuge(const QString& tipoSolicitante);
bool UsaFiliacao(const QString& tipoSolicitante);  // RG, mother and father

// The filter of the list: "Não emitidas", "Emitidas", "Sem documento", "Todas".
struct FiltroCertidoes {
    QString DataInicial;  // "dd/mm/yyyy"; empty: none
    QString DataFinal;
    QString Situacao = QStringLiteral("Todas");
    QString Numero;  // a number replaces every other condition
    QString Solicitante;
};
// The conditions, joined by "and", over the parameters :dtaInicial,
// :dtaFinal, :strSolicitante and :intCertidaoId (only those used).
QStringList CondicoesCertidoes(const FiltroCertidoes& filtro);

// "A(s) certidão(ões) (12, 15) está(ão) sem documento gerado. Será(ão)
// gerada(s) 2 certidão(ões)."
QString MensagemEmissao(const QList<int>& semDocumento, int emitidas);
