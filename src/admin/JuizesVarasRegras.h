#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

#include "framework/Recusa.h"

// The rules of the judges' register and of the links of judges, clerks and
// bailiffs to courts and offices, over what the screens read.

// ---------------------------------------------------------------- periods

// A period of service; no end is an open one, reaching to the end of time.
struct Periodo {
    QDate Inicio;
    std::optional<QDate> Termino;
};

// Whether two periods share at least one day: touching at a day, one
// inside the other, one containing the other, or one left open.
bool PeriodosSobrepostos(const Periodo& a, const Periodo& b);

// Whether a period holds the day (an open end holds every later day).
bool PeriodoContem(const Periodo& periodo, const QDate& dia);

// ---------------------------------------------------------------- the judge's number

enum class RespostaMatricula { Valida, Invalida, Falha };

// Judges a reply of the personnel service: its first line names the
// employee unless its 14th character is "|"; a line shorter than that names
// nobody. A reply without any line is a failure of the service.
RespostaMatricula JulgarRespostaMatricula(const QByteArray& corpo);

// The address asked for a registration number: the service's base
// (scheme, host and port) and the fixed path with the number trimmed.
QUrl EnderecoConsultaMatricula(const QUrl& servico, const QString& matricula);

// Asks the personnel service, waiting at most the time-out; a failed
// request (no server, no reply in time, an HTTP error) is a Falha.
RespostaMatricula ConsultarMatricula(const QUrl& servico, const QString& matricula,
                                     int tempoLimiteMs);

// The two lines shown when the service fails.
QString MensagemFalhaMatricula();

// Keys typed into the registration number: digits and backspace only.
bool TeclaDeMatricula(int tecla, const QString& texto);

struct DadosJuiz {
    QString Nome;
    QString Matricula;
    bool Novo = false;
    // Fetched by the screen before it asks.
    std::optional<RespostaMatricula> Consulta;  // none: no service set, no check
    bool NomeRepetido = false;                  // a new judge's name taken by another
    bool MatriculaRepetida = false;             // the number taken by another judge
};
std::optional<Recusa> RecusaJuiz(const DadosJuiz& dados);

// Why a judge may not go (fnVinculosJuiz's answer): 2 distributions, 1 court links.
std::optional<Recusa> RecusaExclusaoJuiz(int vinculos);

// ---------------------------------------------------------------- court links of judges

inline constexpr int kSituacaoTitular = 12;
inline constexpr int kComarcaTitularesMultiplos = 3;

struct DadosVaraJuiz {
    QString Inicio;   // "dd/MM/yyyy"
    QString Termino;  // "dd/MM/yyyy"
    int JuizId = 0;
    int VaraId = 0;
    int SituacaoId = 0;
    bool Novo = false;
};
std::optional<Recusa> RecusaVaraJuiz(const DadosVaraJuiz& dados);

// A stored link of the court, as the overlap tests read it.
struct VinculoGuardado {
    int Id = 0;
    int JuizId = 0;
    int SituacaoId = 0;
    Periodo Vigencia;
};

// The stored links (of the same court) that the new period conflicts with:
// the same situation for a new link; a titular one for a titular link
// (any but the link itself), unless the district allows several titulars.
QList<VinculoGuardado> ConflitosSituacao(const QList<VinculoGuardado>& guardados,
                                         const Periodo& novo, int situacao, int proprioId);
QList<VinculoGuardado> ConflitosTitular(const QList<VinculoGuardado>& guardados,
                                        const Periodo& novo, int proprioId, int tipoComarca);

// The warnings of a conflict; they stop a restricted operator only.
Recusa AvisoSituacaoRepetida();
Recusa AvisoTitularRepetido();

// One count of the judge's activity in the link's period.
struct ContagemAtividade {
    QString Rotulo;
    int Quantidade = 0;
};
enum class ModoAtividade { Alterar, Excluir };
// The message about the judge's activity, none when there is none.
std::optional<Recusa> AvisoAtividades(const QList<ContagemAtividade>& contagens,
                                      const QString& inicio, const QString& termino,
                                      ModoAtividade modo, bool irrestrito);
