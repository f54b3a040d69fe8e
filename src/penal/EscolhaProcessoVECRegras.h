#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "framework/Recusa.h"

// What the execution-case and convict choosers and the appended cases judge
// and search, from plain values: no form, no database.

namespace escolha_vec {

enum class Modo { NumeroVEC, Sentenciado, Vulgo, Conhecimento };
enum class Situacao { Todos, Tramitando, Arquivado };
// The number kind of the knowledge-case mode.
enum class NumeroConhecimento { Unico, Antigo };

// Title, search label and list header of a mode.
struct TextosModo {
    QString titulo;
    QString rotulo;
    QString cabecalho;
};
TextosModo Textos(Modo modo);

// A number typed in the execution-number mode as it is searched: a text of
// more than 5 characters without "." loses its "/" and "-", its trailing
// capitals become one suffix letter, the last four characters the year
// ("1232009" -> "123/2009", "123/2009-AB" -> "123/2009-A"). A number with
// "." (convict and sequence, "123456.1") is taken as typed.
QString NumeroVECPesquisado(const QString& texto);

// The appended case's number as the appended-cases form looks it up: "/"
// and "-" removed, every trailing capital kept after a "-"; nothing when 4
// characters or fewer remain. A number with "." is taken as typed.
std::optional<QString> NumeroVECDoApenso(const QString& texto);

// The like parameter of a search: the trimmed text then "%" for a session
// with a registry office, between two "%" for one without.
QString ParametroPesquisa(const QString& texto, bool temCartorio);

// The unique-number parts of the knowledge-case search as integers; the
// origin unit of only zeros is no value. Nothing when a part is no number.
struct PartesConhecimento {
    int sequencial = 0;
    int dv = 0;
    int ano = 0;
    std::optional<int> unidadeOrigem;
};
std::optional<PartesConhecimento> PartesDoConhecimento(const QString& sequencial, const QString& dv,
                                                       const QString& ano, const QString& unidade);

// The chooser's statements: columns id and item for top lines; in the tree
// modes also subsqlid (the top line's key) and subitem (its execution case),
// one row per execution case, ordered so that a top line's cases follow it.
// The parameters: intMunicipioComarcaId and the mode's own (strNumeroProcessoVEC,
// strParte, strVulgo, strProcessoOrigem or intNSequencial, intNDV, intNAno,
// intNUnidadeOrigem).
QString SqlEscolha(Modo modo, NumeroConhecimento numero, Situacao situacao);

// The convict chooser: by number (intApenadoId) or by name (strApenado).
QString SqlEscolhaApenado(bool porNumero);

inline const QString kDigiteValor = QStringLiteral("Digite um valor para ser pesquisado.");
inline const QString kValorInvalido = QStringLiteral("Valor inválido");
inline const QString kNenhumProcesso = QStringLiteral("Não foram encontrados processos.");
inline const QString kNenhumApenado = QStringLiteral("Não foram encontrados apenados.");
inline const QString kSelecioneProcesso = QStringLiteral("Selecione um número de processo!");
inline const QString kSelecioneApenado = QStringLiteral("Selecione um apenado!");
inline const QString kAguarde = QStringLiteral("Aguarde. Pesquisando ......");
inline const QString kCabecalhoApenado = QStringLiteral(
    "Nº         Nome do Apenado                                             Nome da Mãe           "
    "                         Nome do Pai");

// "Foram encontrados N processos." or kNenhumProcesso.
QString TextoContagem(int processos);

// ---------------------------------------------------------------- appended cases

inline const QString kNumeroCurto =
    QStringLiteral("O campo Número VEC deve conter no mínimo 5(cinco) dígitos !");
inline const QString kNaoLocalizado = QStringLiteral("Processo não Localizado!");
inline const QString kApensoEleMesmo =
    QStringLiteral("Você não pode Apensar o Processo à ele mesmo!");
inline const QString kJaApensado =
    QStringLiteral("Você não pode Apensar o Processo que já está apenso!");
inline const QString kSemDataApenso = QStringLiteral("Informe a data do apenso.");

// What "&Salvar" of the appended cases judges: a new appension needs the
// appended case found, other than the main one and not yet appended to it,
// and its date; a change only touches the kind, the date and the observation.
struct DadosApenso {
    bool inclusao = false;
    int processoId = 0;  // the main case
    int apensoId = 0;    // the appended case found; 0: none
    bool jaApensado = false;
    QDate data;
};
std::optional<Recusa> RecusaApenso(const DadosApenso& dados);

}  // namespace escolha_vec
