#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "framework/ChamadaProcedimento.h"
#include "framework/Recusa.h"

// What the intermediate petition screens decide without widgets or the
// database: the movement text and the signed observation sent to the save
// procedure, the slip number and flags it takes, who may alter or delete a
// petition, which slip checks pass, what a duty moment is, and the texts
// the clerk reads.

namespace peticao_intermediaria {

constexpr int kTipoDepositoJudicial = 27;   // asks for the judicial deposit
constexpr int kTipoProtocolizado = 672;     // its movement reads "Protocolizado " + the type
constexpr int kMovimentoRecebimento = 118;  // the national movement type of the reception

// Whether the type allows "Sem Custas" (the lawyer brought no paid costs).
bool PermiteSemCustas(int tipoPeticaoId);

// The movement text: "Protocolizado " + the type's name for type 672, else
// the description of movement type 118 + " de " + the type's name.
QString TextoMovimento(int tipoPeticaoId, const QString& descricaoRecebimento,
                       const QString& nomeTipo);

// The observation sent: without double quotes, then a line break and
// "   Resp: " + the login. The control keeps what the clerk typed, so a
// refused save and its retry send one such line.
QString ObservacaoAssinada(const QString& observacao, const QString& login);

// The slip number as the database keeps it: the first 17 characters of the
// typed text for "17 Números", else the first 11 (the digits before the
// check digit).
QString NumeroBoletoSemDv(const QString& digitado, bool dezessete);

// Argument 14 of the save: 'S' when no slip is attached (no number, or slip
// id "0"), the type generates costs and, unless the district hides the cost
// panel, "Sem Custas" is unchecked; else 'N'.
QString FlagSemBoleto(bool semBoleto, bool geraCustas, bool comarcaTipo2, bool semCustas);

// The alteration right of the reception form: profile 3 for the
// distribution's types, profiles 1 and 4 for the secretariat's.
bool PodeAlterar(int perfilId, bool tipoDistribuidor, bool tipoSecretario);
// Deleting: profiles 10 and 11 always, the others as PodeAlterar.
bool PodeApagar(int perfilId, bool tipoDistribuidor, bool tipoSecretario);

// The protocol's title; a re-issue carries the print date.
QString TituloProtocolo(bool reemitido, const QString& dataImpressao);

// The code of the slip check that counts: with Internet, -4, -5 and -6 count
// as 0 (an online slip need not be registered, in a series or costed);
// without it, -7 counts as 0 when the slip's costs are of this case in a
// phase other than 1.
int CodigoBoletoEfetivo(int codigo, bool internet, int processoDoBoleto, int processo,
                        int faseCustas);
// "Erro N.: " + the code + a line break + its text (codes -1 to -7).
QString MensagemErroBoleto(int codigo);

// A duty-hours moment by the server's weekday (Sunday = 1) and hour: outside
// Monday to Friday 8:00 to 17:59, or on a holiday of the district.
bool MomentoDePlantao(int diaSemana, int hora, bool feriado);

// The reception-date refusal of a new petition.
QString MensagemRecebimentoInvalido(const QDateTime& recebimento);

// The required-field message: the fixed line followed by the failing lines.
QString MensagemCamposObrigatorios(const QStringList& falhas);

// What the clerk typed for the petition, as its required fields are judged.
struct DadosPeticaoIntermediaria {
    bool parteNaoVinculada = false;  // the filer is a person not bound to the case
    QString nomeNaoVinculado;
    QString processoParteId;  // the chosen party's key; empty when none
    QString tipoPeticaoId;    // empty when no type was chosen
    int quantidadeDocumentos = 0;
    QString numeroBoleto;  // as typed, without the mask's blanks
    bool pagamentoValido = false;
};

// The fields left wanting, in the order the message names them: the control's name and
// the message's line.
struct CampoFaltante {
    QString controle;
    QString linha;
    friend bool operator==(const CampoFaltante&, const CampoFaltante&) = default;
};
std::vector<CampoFaltante> CamposFaltantes(const DadosPeticaoIntermediaria& dados);

// The one message that names every field left wanting; nothing when all are filled. The
// filer is wanted from the list or, for a person not bound to the case, by name; the
// payment date only when a slip number was typed.
std::optional<Recusa> RecusaPeticaoIntermediaria(const DadosPeticaoIntermediaria& dados);

// The save's and the delete's failure messages with the procedure's answer.
QString MensagemFalhaGravar(int erro, const QString& msg);
QString MensagemFalhaExcluir(int erro, const QString& msg);

// Why the sending of a petition stopped, from the send procedure's answer
// (its code and message, or the call's own failure); nothing when it was sent.
// The petitions sent before it stay sent.
std::optional<Recusa> RecusaEnvioPeticao(const RespostaProcedimento& resposta);

}  // namespace peticao_intermediaria
