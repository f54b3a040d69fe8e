#pragma once

#include <QString>
#include <optional>

// What the older case chooser judges and searches, from plain values: the
// modes and their texts, the search's refusals, the number's parts as
// integers, the like pattern and the ids read out of a line's text.

namespace escolha_antiga {

enum class Modo { NumeroUnico, NumeroAntigo, Parte, Advogado, Oab, Cda, Precatoria, Boleto };

// Window title and the search edit's label of a mode.
struct TextosModo {
    QString titulo;
    QString rotulo;
};
TextosModo Textos(Modo modo);

// The unique and old number list cases at the tree's first level; every
// other mode lists a person (or datum) with its cases below.
bool PorNumero(Modo modo);
// Printing is offered for a party, a lawyer or an OAB registration.
bool Imprime(Modo modo);
// The modes whose edit takes only what a number may contain.
bool SomenteNumeros(Modo modo);

inline const QString kDigiteValor = QStringLiteral("Digite um valor para ser pesquisado.");
inline const QString kTresCaracteres =
    QStringLiteral("São necessários pelo menos 3(três) caracteres p/ realizar esta consulta");
inline const QString kBoletoDigitos = QStringLiteral(
    "Para pesquisar pelo Número Boleto, informe apenas os 11 ou 17 dígitos básicos,\r\n Não "
    "informe o traço, nem os digitos de verificação.");
inline const QString kValorInvalido = QStringLiteral("Valor inválido");
inline const QString kNenhumProcesso = QStringLiteral("Não foram encontrados processos.");
inline const QString kSelecioneProcesso = QStringLiteral("Selecione um número de processo!");
inline const QString kSelecioneParte =
    QStringLiteral("Selecione uma parte para imprimir o relatório de processos.");
inline const QString kSelecioneAdvogado =
    QStringLiteral("Selecione um advogado para imprimir o relatório de processos.");
inline const QString kAguarde = QStringLiteral("Aguarde. Pesquisando ......");

// "Foram encontrados N processos.", or the not-found text for none.
QString TextoContagem(int processos);

// The refusal of a search before anything is read, with the trimmed text of
// the edit (the sequential or the old number in the number modes): an empty
// text, fewer than 3 characters in a text mode, a slip number of other than
// 11 or 17 digits. Nothing when the search may run.
std::optional<QString> RecusaPesquisa(Modo modo, const QString& texto);

// The party mode's competence and status filters: a box unchecked ("all")
// wants a value of its list.
struct FiltrosParte {
    bool todasCompetencias = true;
    bool competenciaEscolhida = false;
    bool todosStatus = true;
    bool statusEscolhido = false;
};
inline const QString kEscolhaCompetencia =
    QStringLiteral("Escolha uma competência ou marque a opção Todas as Competências.");
inline const QString kEscolhaStatus =
    QStringLiteral("Escolha um status ou marque a opção Todos os Status.");
// As above, with the filters judged after the empty text and before its
// length; they count only in the party mode.
std::optional<QString> RecusaPesquisa(Modo modo, const QString& texto, const FiltrosParte& filtros);

// The like pattern of a text mode: the trimmed text then "%", with a "%"
// before it as well when the text may lie anywhere in the name.
QString Padrao(const QString& texto, bool qualquerPosicao);

// The unique number's parts the search takes: the sequential left-padded
// with "0" to 7 digits, the origin without its leading zeros, each an
// integer. Nothing (a "Valor inválido") for a part that is no number and for
// an origin of only zeros.
struct NumeroUnicoPesquisa {
    int sequencial = 0;
    int dv = 0;
    int ano = 0;
    int origem = 0;
};
std::optional<NumeroUnicoPesquisa> NumeroUnicoDaPesquisa(const QString& sequencial,
                                                         const QString& dv, const QString& ano,
                                                         const QString& origem);
// The old number as an integer; nothing when it is none.
std::optional<int> NumeroAntigoDaPesquisa(const QString& texto);

// The case id a case line begins with (its text up to the first blank);
// nothing for a masked line, whose text is no number.
std::optional<int> IdDaLinha(const QString& texto);
// The person's id a group line carries after "Id:"; nothing without one.
std::optional<int> IdDoGrupo(const QString& texto);

// The statement of a mode: the older procedure with the session's scope
// (layout 1, reach 8, any registry office and sector). Parameters by mode:
// intNSequencial, intNDV, intNAno, intNUnidadeOrigem (unique); intProcessoId
// (old); strPesquisa, bolParteExcluida, bolAtivoPassivo, intCompetenciaId,
// intProcessoStatusId (party); strPesquisa (the others); every one
// intMunicipioComarcaId.
QString SqlPesquisa(Modo modo);

}  // namespace escolha_antiga
