#pragma once

#include <QChar>
#include <QString>
#include <optional>

#include "framework/Recusa.h"
#include "platform/Dinheiro.h"

// The rules of the two cost-account forms (initial and intermediate), as
// plain functions: what the calculation inputs show and accept, and what
// refuses a save. The amounts themselves are the database's (the forms
// never compute an item).

// The count panel of a calculation type: shown or hidden, and the caption
// of the extra count (empty: no extra count).
struct PainelContagens {
    bool Mostrar = false;
    QString RotuloExtra;

    friend bool operator==(const PainelContagens&, const PainelContagens&) = default;
};

// The panel of type `tipo`; nothing for 0 and the types above 17, which
// leave the panel as it was.
std::optional<PainelContagens> PainelDoTipoCalculo(int tipo);

// Types without counts: leaving the type list computes the account.
bool TipoSemContagens(int tipo);

// The characters ",", "-" and "0" to "9" of the text, in order.
QString SomenteNumerosDoValor(const QString& texto);

// Whether a value being typed is a number with a decimal comma ("1",
// "1,", "1,2", ",5"); "1,2," and "1.234,56" are not.
bool ValorDigitadoConverte(const QString& texto);

// What a key typed into the value of the action does.
struct TeclaValorCustas {
    bool Aceitar = false;  // the character enters the field
    bool Apagar = false;   // the field's last character goes (the key became a backspace)
    QString Mensagem;      // shown first when not empty

    friend bool operator==(const TeclaValorCustas&, const TeclaValorCustas&) = default;
};
TeclaValorCustas TeclaValorAcao(const QString& atual, QChar tecla);

// The value of the action as its field is left: empty stays empty; a
// negative value warns and becomes "0,00"; any other is rewritten with two
// decimals and no grouping ("1.234,5" gives "1234,50").
struct ValorAoSair {
    QString Texto;
    QString Mensagem;

    friend bool operator==(const ValorAoSair&, const ValorAoSair&) = default;
};
ValorAoSair ValorAcaoAoSair(const QString& texto);

// A slip number as the database keeps it: the first 11 or 17 characters of
// the typed text (by the slip type), without the check digit.
QString DigitosDoBoleto(const QString& digitado, bool dezessete);

// The "Custas Válidas" rule: an account declared valid needs items and a
// total greater than zero. The total is the items' sum as money.
std::optional<Recusa> RecusaCustasValidas(bool validas, int itens, Dinheiro total);

// An item typed into the initial account's grid before it is written: a
// negative amount is refused first, then a missing kind or amount (the
// amount as typed; an unreadable one counts as missing). Zero passes.
std::optional<Recusa> RecusaItemCustas(bool temTipo, const std::optional<Dinheiro>& valor);
// The intermediate account's item: zero is refused as a negative is.
std::optional<Recusa> RecusaItemIntermediaria(bool temTipo, const std::optional<Dinheiro>& valor);

// The tabs of the initial form.
namespace abacustas {
inline constexpr int Classificacao = 0;
inline constexpr int Informacoes = 1;
}  // namespace abacustas

// The refusal of an initial account whose value of the action (or
// calculation type) is empty; the form paints those fields blue.
extern const QString kCamposCalculoAzuis;

// What the save of an initial account judges, in its order.
struct DadosCustasIniciais {
    QString CodigoCompetencia;  // the code field as typed
    int CompetenciaLista = -1;  // the id the competence list shows; -1 none
    bool ArvoreTemNos = false;
    bool FolhaSelecionada = false;  // the selected node is a class without children
    int TipoCalculo = -1;           // -1 none chosen
    QString ValorAcao;
    bool ContaExistente = false;  // the account id field is filled
    bool Validas = false;         // "Custas Válidas" checked
    int Itens = 0;
    Dinheiro Total;
};
std::optional<Recusa> RecusaCustasIniciais(const DadosCustasIniciais& dados);

// The statuses of an account (tblCustasReceitaStatus).
namespace statuscustas {
inline constexpr int Rascunho = 1;
inline constexpr int Valido = 2;
inline constexpr int Cancelado = 3;
inline constexpr int Pendente = 4;
}  // namespace statuscustas

// How a loaded account's status sets the form: Apagar's caption ("" hides
// it), whether the account can still be edited, whether Imprimir saves
// first.
struct EstadoConta {
    QString Apagar;
    bool Editavel = false;
    bool SalvarAntesDeImprimir = false;

    friend bool operator==(const EstadoConta&, const EstadoConta&) = default;
};
EstadoConta EstadoDaConta(int status);

// The intermediate form's slip check at the save: only a "Válido" account
// needs its slip number.
std::optional<Recusa> RecusaBoletoIntermediaria(int status, const QString& numeroBoleto);

// The text of a non-zero answer of a cost procedure.
QString MensagemErroCustas(const QString& titulo, int erro, const QString& mensagem);
