#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "framework/Recusa.h"

// The rules of the tabs "Parte / Testemunha" and "Oficial" of "Gerar
// Expediente": which of their inputs a writ's situation opens, what refuses
// a link before it is asked of the database, and the questions they put.
namespace destinos {

// What the tabs let the user change on the writ on screen.
struct Habilitados {
    bool destinatarios;  // the choosers, "Incluir ..." and the removal of recipients
    bool oficial;        // the bailiff chooser and "Incluir &Oficial"
};
// A writ being composed has no number yet: nothing. A listed writ takes
// recipients while issued (1) or with its bailiff (2), unless it is an
// arrest warrant; its bailiff changes only while it is issued.
Habilitados HabilitadosNaSituacao(bool mandadoNaLista, int situacao, bool mandadoPrisao);

// "Incluir &Partes" and "Incluir &Testemunha": the chosen row (its key as
// the chooser answers it, empty when none) and whether the writ lists it.
struct DadosInclusao {
    QString Escolhido;
    bool JaNoMandado = false;
};
std::optional<Recusa> RecusaIncluirParte(const DadosInclusao& dados);
std::optional<Recusa> RecusaIncluirTestemunha(const DadosInclusao& dados);

// "Incluir &Outro ": the kind chosen, the name typed and whether a
// recipient of the writ is shown with that name (in upper case).
struct DadosOutroDestinatario {
    QString Tipo;
    QString Nome;
    bool NomeJaNoMandado = false;
};
std::optional<Recusa> RecusaIncluirOutro(const DadosOutroDestinatario& dados);
// The name as it is stored and compared: trimmed, in upper case.
QString NomeOutroDestinatario(const QString& digitado);

// "Incluir &Oficial": whether the writ has a recipient, the bailiff chosen
// (empty when none) and the bailiffs its list shows.
struct DadosOficial {
    bool TemDestinatario = false;
    QString Escolhido;
    QList<int> DoMandado;
};
enum class AcaoOficial {
    Recusar,     // `recusa` says why
    Nada,        // the one bailiff shown is the one chosen
    Vincular,    // the writ has none: assigned without a question
    Substituir,  // asked first
};
struct DecisaoOficial {
    AcaoOficial acao;
    std::optional<Recusa> recusa;
};
DecisaoOficial DecidirOficial(const DadosOficial& dados);

// The questions.
QString PerguntaOutrosExpedientes(const QString& outrosExpedientes);
QString PerguntaSubstituirOficial(const QString& oficialAtual);
extern const QString kPerguntaExcluir;

// The procedure's answer that asks for the user's word before a party
// already on other writs of the case is linked.
constexpr int kPerguntarOutros = 10;

}  // namespace destinos
