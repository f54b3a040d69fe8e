#pragma once

#include <QString>
#include <optional>

#include "framework/Recusa.h"

// What refuses archiving or unarchiving one case, before the database is
// asked: the database makes the same refusals again for every caller.

// The case's state as the archive form read it, and what the user chose.
struct DadosArquivamento {
    QString NumeroUnico;
    bool Concluso = false;    // with the judge: not returned, or not received by the office
    bool EmTransito = false;  // sent and not yet received
    int StatusId = 0;
    QString StatusNome;
    QString JuizId;  // empty: none chosen
    int Opcao = -1;  // 0 "Definitivo", 1 "Provisório", -1 none
    QString Justificativa;
};
std::optional<Recusa> RecusaArquivamento(const DadosArquivamento& dados);

struct DadosDesarquivamento {
    int StatusId = 0;
    QString JuizId;
    QString Justificativa;
};
std::optional<Recusa> RecusaDesarquivamento(const DadosDesarquivamento& dados);

// The archive option's status code and national movement type.
constexpr int kStatusArquivadoDefinitivo = 8;
constexpr int kStatusArquivadoProvisorio = 6;
constexpr int kMovimentoArquivoDefinitivo = 246;
constexpr int kMovimentoArquivoProvisorio = 245;

// The justification as the procedures keep it: the text, a blank line and
// who answered for it.
QString JustificativaComResponsavel(const QString& texto, const QString& login);

// A status procedure's refusal as the status screens show it: `inicio` ("Não foi possível
// baixar o processo!"), the error number and the procedure's message.
QString MensagemFalhaStatus(const QString& inicio, int erro, const QString& mensagem);
