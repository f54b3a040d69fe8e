#pragma once

#include <QString>
#include <optional>

#include "framework/Recusa.h"

// The rules of "Gerar Expediente" for a registry office that sends its writs
// through the central of writs: what refuses an issue or a cancellation, the
// texts the window asks and tells, and which controls each mode enables.
namespace expedircm {

// The tabs of the window, in their order.
enum Aba { AbaGerados = 0, AbaCadastar = 1, AbaDestinatarios = 2 };

// The window's modes: browsing the list, just saved, entering a new writ.
enum Modo { Navegando = 1, Salvo = 2, Compondo = 3 };

// An urgent writ is served in one day, any other in ten.
int PrazoDoExpediente(bool urgente);

// What "&Salvar" judges before it asks the database, read from the controls.
struct DadosExpedirMandadoCM {
    QString ModeloId;  // the hidden template id as typed
    bool Urgente = false;
    QString JustificativaUrgencia;
    bool Central = false;  // "Distribuir para Central"
    QString ZonaId;        // the zone combo's value, empty when none
};
// The first refusal in the order the window checks them: the template, the
// urgency's justification, the zone of a writ for the central.
std::optional<Recusa> RecusaExpedirMandadoCM(const DadosExpedirMandadoCM& dados);

// The zone has no bailiff the central could give the writ to.
extern const QString kSemOficialNoDistrito;

// The confirmation before the issue.
QString PerguntaSalvar(bool central);

// What a successful issue tells: a writ for the central waits for a
// recipient before it travels.
QString TextoExpedienteGerado(bool central, bool mandadoPrisao);

// Only a writ issued for the central and not yet received there (101, 102)
// is cancelled; any other is refused before anything is asked.
std::optional<Recusa> RecusaCancelarMandadoCM(int situacaoAtual);
// The reason a cancellation asks for, blank refused.
std::optional<Recusa> RecusaMotivoCancelamento(const QString& motivo);
QString PerguntaCancelarGerado(int mandado);
QString TituloCancelamento(int mandado);
extern const QString kRotuloJustificativa;
extern const QString kPerguntaCancelarInclusao;
extern const QString kPerguntaCriarDocumento;

// A procedure's refusal as the window shows it.
QString TextoNaoCancelou(int erro, const QString& mensagem);

// What each mode enables.
struct ControlesDoModo {
    bool novoImprimirFechar;  // "&Novo", "&Imprimir", "&Fechar (F12)"
    bool salvar;              // "&Salvar"
    QString apagarTexto;      // "&Cancelar" while entering, "&Apagar" otherwise
    bool navegacao;           // "&Processo", "Alternar", "&Documento", "&Consultar", "&Local."
    bool numeroENavegador;    // the record navigator and the writ number panel shown
    bool modeloBairro;        // "&Modelo", "Bairro"
    bool composicao;          // central flag, warrant, urgency, zone, neighbourhoods, memo
};
ControlesDoModo ControlesNoModo(int modo);

}  // namespace expedircm
