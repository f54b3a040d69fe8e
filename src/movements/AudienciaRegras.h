#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

#include "framework/Recusa.h"

// The hearing and judgment rules that need neither widgets nor the
// database: the situations' roles, the checks of a save in their order, the
// movement texts and the weekday names. The stored procedures check the
// same rules again; these give the clerk the message before the call.

namespace audiencia {

// 102, 104, 105 and 115: a stored hearing in one of them is no longer saved.
bool SituacaoFinal(int situacao);
// 101, 102, 105, 106, 110 and 111 need a justification.
bool ExigeJustificativa(int situacao);
// 100, 101 and 103: the hearing is still open.
bool SituacaoAberta(int situacao);
// The movement text of 100, 101, 103 and 104 carries the designated date.
bool MovimentoComData(int situacao);
// 102, 104 and 105 are confirmed as definitive.
bool ConfirmacaoDefinitiva(int situacao);

// "Domingo" to "Sábado", from the date itself (never the server's week setting).
QString NomeDiaSemana(const QDate& data);

// What the editing tab holds when Salvar checks it.
struct DadosAudiencia {
    bool nova = true;
    QDateTime designadaCarregada;  // invalid: none loaded
    int juiz = 0;
    int tipo = 0;
    bool exigeConciliador = false;  // court type 2 and kind 101
    int conciliador = 0;
    QString designadaTexto;  // as typed, "dd/mm/yyyy hh:mm[:ss]"
    QString realizadaTexto;
    int pessoasASeremOuvidas = 0;
    int pessoasOuvidas = 0;
    bool turmaRecursal = false;
    int situacao = 0;
    QString nomeSituacao;
    QString observacao;
    int documento = 0;
    bool periodoExcepcional = false;
};

// "dd/mm/yyyy hh:mm" or "dd/mm/yyyy hh:mm:ss"; invalid otherwise.
QDateTime LerDataHora(const QString& texto);

// Steps 4 to 14 of a save, in order (the date-change question comes before,
// in the form); the first refusal, or none. hoje is today. The refusal
// names the field that gets the focus; the redesignation one is a plain
// message, the others information boxes.
std::optional<::Recusa> RecusaAudiencia(const DadosAudiencia& d, const QDate& hoje);

// Whether a save records a movement: always for a new hearing; for a stored
// one when the situation or the designated date (as text) changed.
bool GravaMovimento(bool nova, int situacao, int situacaoLinha, const QString& designadaTexto,
                    const QString& designadaLinhaTexto);

// The movement text from the type's template: each "tipo de audiência" and
// "situação" (with their double quotes, any case) replaced by the chosen
// kind and situation; for the situations with a date, the last character
// dropped and " - " + the first 16 characters of the designated date + ".".
QString TextoMovimento(const QString& modelo, const QString& tipo, const QString& situacao,
                       int situacaoId, const QString& designadaTexto);

// Apostrophes become "´" (only when a movement is recorded).
QString SemApostrofo(const QString& texto);

// ---------------------------------------------------------------- judgments

// The judgment's movement text: apostrophes as "´", then a blank line and
// "   Resp: " with the login.
QString TextoMovimentoSentenca(const QString& descritiva, const QString& login);
// The type's text naming the party: each "\"parte\"" replaced by the party,
// or " a  " + party appended; unchanged without a party selector.
QString TextoTipoSentenca(const QString& tipo, bool pedeParte, const QString& parte);
// Divorce classes 98 and 99 ask the divorce data unless the type hangs under 456.
bool ExigeDadosDivorcio(int classe, int tipoPai);

}  // namespace audiencia
