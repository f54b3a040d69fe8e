#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "framework/Recusa.h"

// What the movement of a convict judges, from plain values: the fields its
// kind asks for, the captions and lists that follow the kind, and the checks
// of the convict as the database holds it. The database applies the same
// checks again under the convict row's lock.
namespace movimentacao_apenado {

// The kinds the checks know by id.
enum Tipo {
    kFuga = 2,
    kCaptura = 3,
    kPerdaRemicao = 5,
    kSursis = 7,
    kLivramento = 9,
    kRevogacaoSursis = 16,
    kPrisao = 22,
    kRevogacaoLivramento = 23,
    kSoltura = 29,
    kFimLivramento = 30,
    kSaidaConvencional = 31,
    kSaidaEspecial = 32,
    kRetorno = 33,
    kAlvara = 34,
    kNovaData = 37,
};

// The convict's statuses the checks read.
inline constexpr int kStatusForagido = 2;
inline constexpr int kStatusEmLiberdade = 4;
inline constexpr int kStatusLivramento = 6;

// The groups of fields a kind's flags enable (and require).
struct CamposDoTipo {
    bool remicao = false;
    bool periodo = false;
    bool regime = false;
    bool local = false;
    bool saida = false;
    bool data = false;
};

// The period's caption for a kind; `anterior` for a kind without its own.
QString RotuloPeriodo(int tipo, const QString& anterior);
// Kinds 7, 16 and 31 record a period with its end.
bool ComTermino(int tipo);
// The release date's caption for a kind; `anterior` for the others.
QString RotuloSoltura(int tipo, const QString& anterior);
// The kind of leave a kind offers: 'S' conventional (31), 'N' special (32);
// nothing for a kind that leaves the list as it is.
std::optional<QString> TipoSaidaDoTipo(int tipo);

inline const QString kTipoInvalido = QStringLiteral("Tipo de movimentação não é válida.");
inline const QString kPreencha = QStringLiteral("Preencha todos os campos !");
inline const QString kPeriodoInvertido = QStringLiteral(
    "A Data de Inicial do Período não pode ser maior que a Data de Final do Período !");
inline const QString kPendentes = QStringLiteral(
    "Existem processos pendentes de ativação. Ative-os ou cancele-os e, em seguida, execute "
    "esta movimentação.");
inline const QString kSucesso = QStringLiteral("Movimentação cadastrada com sucesso.");
inline const QString kErroCadastro = QStringLiteral("Erro ao cadastrar a movimentação.");

struct DadosMovimentacao {
    int tipo = 0;  // 0: none chosen
    CamposDoTipo campos;
    bool diasRemidos = false;  // a number of days typed
    bool trabalhoInterno = false;
    bool trabalhoExterno = false;
    QDate inicio;  // invalid: none
    QDate termino;
    bool regime = false;
    bool local = false;
    bool saida = false;
    bool soltura = false;
    // The convict as the database holds it, fetched before judging.
    int status = 0;
    int remidosApenado = 0;
    int sursisApenado = 0;
    bool processoPendente = false;
};

// The first refusal, with the control to focus (the controls are named after
// the columns), or nothing when the movement may be recorded.
std::optional<Recusa> RecusaMovimentacao(const DadosMovimentacao& dados);

// The central's own refusal before the form opens: a convict in liberty.
std::optional<QString> RecusaAbrirMovimentacao(int status);

}  // namespace movimentacao_apenado
