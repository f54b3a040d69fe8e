#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "framework/Recusa.h"

// The rules of the redistribution form that need no database: the type
// list by the number of courts of the competence, the caption of the
// reference or court, what refuses a save before anything is looked up,
// and the texts the save shows.

// Pages of the form's tab control.
constexpr int kAbaClassificacao = 0;
constexpr int kAbaRedistribuicao = 1;

// The condition added to the type list: more than one court leaves out the
// only-court type 4; a single court offers only 4 and 2; none, every type.
QString FiltroTiposRedistribuicao(int varas);
// Redistribuir is enabled only when a court takes the competence and the
// case may be redistributed.
bool RedistribuicaoHabilitada(int varas, bool podeRedistribuir);
// "Processo Referência:" for type 2, "Vara:" for types 3 and 12.
QString RotuloReferenciaVara(int tipo);
bool TipoDirigido(int tipo);

struct DadosRedistribuicao {
    QString Competencia;
    QString Classe;
    int Tipo = 0;  // 0: none chosen
    QString MotivoId;
    QString Motivo;
    QString Referencia;  // type 2: the reference case's id as resolved ("-1": none)
    QString Vara;
    QString Cartorio;
};

// In order: no competence, no class, no type, no reason, a reason text of
// five characters or fewer (trimmed), type 2 without a reference, types 3
// and 12 without a court or an office.
std::optional<Recusa> RecusaRedistribuicao(const DadosRedistribuicao& dados);

// The question before redistributing, naming the active appended cases that
// go along when there are any.
QString PerguntaRedistribuicao(const QString& numero, const QStringList& apensos);

// A redistribution the procedure did not make.
QString MensagemFalhaRedistribuicao(int erro, const QString& mensagem);

// Whether a key typed in a code (the type's, the competence's) goes in:
// digits, Backspace and Enter; a key without a character (an arrow) and Tab
// are not the field's and pass.
bool TeclaDoCodigo(const QString& texto);

// Whether the save asks the installation's environmental-improbity notice:
// the district, in three digits at least, is one of the "-"-joined codes of
// `comarcas`, and the competence chosen is the notice's. Either setting
// empty: never.
bool AvisoAmbientalExigido(int comarca, const QString& comarcas, const QString& competenciaAviso,
                           const QString& competencia);

// The tabs a class shows: the inquiry's and the precatory letter's.
bool ClasseDeInquerito(int classe);
bool ClasseDeCarta(int classe);
