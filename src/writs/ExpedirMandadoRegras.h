#pragma once

#include <QString>
#include <optional>

#include "framework/Recusa.h"

// The rules of "Gerar Expediente": the deadline of a writ, what refuses its
// issue or its cancellation, which templates bring the bailiff tab, the texts
// the issue sends and shows, and which controls each state of the window
// enables.
namespace expedir {

// The tabs of the window, in their order.
enum Aba { AbaExpedidos = 0, AbaCadastrar = 1, AbaParteTestemunha = 2, AbaOficial = 3 };

// The window's states.
enum Estado { Parado = 0, Navegando = 1, Salvo = 2, Compondo = 3 };

// The deadline in days and the range its edit accepts: an urgent writ is
// served in one day, a special deadline runs from 2 to 9 days and starts at
// 2, any other writ has 10.
struct Prazo {
    int dias;
    int minimo;
    int maximo;
    bool editavel;  // only a special deadline is typed
};
Prazo PrazoDoExpediente(bool urgente, bool especial);

// The document groups whose writs a bailiff serves: their templates show the
// "Oficial" tab.
bool GrupoComOficial(int grupo);

// Whether a new writ starts exempt from costs. In a special court every writ
// is exempt; elsewhere legal aid, an exempt party or the exemption chosen
// for the last writ make it start exempt.
bool ComecaIsento(bool juizadoEspecial, bool assistenciaJudiciaria, bool parteIsenta,
                  bool isencaoPadrao);

// What "Salvar" judges, read from the controls.
struct DadosExpedirMandado {
    QString ModeloId;  // the hidden template id as typed; not a number is no template
    bool Urgente = false;
    bool Especial = false;
    QString Prazo;  // the deadline edit's text
    QString JustificativaUrgencia;
    bool Isentar = false;
    QString JustificativaIsencao;
};

// The first reason the writ cannot be issued, in the order the window
// checks them; nothing when it can.
std::optional<Recusa> RecusaExpedirMandado(const DadosExpedirMandado& dados);

// Only a writ still "Expediente Gerado" (it has not left the registry
// office) is cancelled.
std::optional<Recusa> RecusaCancelarMandado(int situacaoAtual);

// The observation with the line naming the issuing user after it. The line
// goes once: a retry after a failed issue finds it at the end already and
// sends the same text again.
QString ObservacaoComUsuario(const QString& observacao, const QString& login, int usuarioId);

// The issuing movement's text: the observation, a blank line and who was
// responsible.
QString TextoMovimentoExpedicao(const QString& observacaoComUsuario, const QString& login);

// The issuing movement's type text: "Expedição de " and the group's name.
QString TipoMovimentoExpedicao(const QString& grupo);

// What a successful issue tells: a warrant has nothing to link; any other
// writ waits for a recipient and a bailiff.
QString TextoExpedienteGerado(bool mandadoPrisao);
extern const QString kTextoGerouCustas;

// A procedure's refusal as the window shows it.
QString TextoNaoGerou(int erro, const QString& mensagem);
QString TextoNaoCancelou(int erro, const QString& mensagem);

// The question of the Apagar button: cancelling a listed writ (states 1 and
// 2) or giving up the one being composed.
QString PerguntaApagar(int estado);

extern const QString kSemMandadoSalvo;
extern const QString kFecharRecusado;
extern const QString kJustificativaJuizado;
extern const QString kAvisoMandadoPrisao;

// What each state of the window enables or shows.
struct ControlesDoEstado {
    bool novoFecharDocumento;     // "&Novo", "&Fechar (F12)", "&Gera Doc." and the hidden ones
    bool salvarModelo;            // "&Salvar", "&Modelo"
    bool apagarVisivel;           // the Apagar button (always enabled)
    QString apagarTexto;          // "&Cancelar" while composing, "&Apagar" otherwise
    bool composicao;              // warrant box, "Modelo:", "Expediente Urgente", the memo
    bool especialEDestinatarios;  // "Expediente com Prazo Especial", the memo's caption
    bool prazo;                   // the deadline caption, edit and up-down
};
ControlesDoEstado ControlesNoEstado(int estado, bool especial);

}  // namespace expedir
