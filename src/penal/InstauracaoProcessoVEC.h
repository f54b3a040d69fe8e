#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "framework/Recusa.h"

class Conexao;

// Opening an execution case for a convict, and saving it again. The rules a
// workstation cannot decide alone (the case's sequence and number among the
// convict's cases, whether it is the valid one, the keys) are the
// database's, taken while the convict row is locked; this side writes the
// case, its link to the case of origin, its first location and its opening
// calculation as one transaction.
namespace instauracao_vec {

// The pages of the registration, in order.
enum PaginaInstauracao : int {
    kPaginaOrigem = 0,
    kPaginaCadastro = 1,
    kPaginaLocalizacao = 2,
    kPaginaArtigos = 3
};

// An article of law the case is executed under; the key is the database's
// and exists only once the row is saved.
struct ArtigoProcessoVEC {
    int ProcessoVECArtigoId = 0;  // 0: not saved yet
    int ArtigoId = 0;
    QString NumeroLei, NumeroArtigo, NumeroParagrafo, Complemento;
};

struct DadosProcessoVEC {
    int ComarcaId = 0;
    int UsuarioId = 0;
    int ApenadoId = 0;
    // The case of origin: a case record of this district (its id typed) or a
    // case of another origin (its number as typed, its district and court).
    bool OutraOrigem = false;
    QString NumeroConhecimento;
    int MunicipioOutraOrigemId = 0;  // 0: none
    QString VaraOutraOrigem;
    QString JuizOrigem, Vitima, Artigo, LocalPraticaCrime, DistritoPolicial;
    QDate PraticaCrime, Sentenca;
    int ParteId = 0;  // 0: none chosen
    bool ParteVinculada = false;
    QString Vulgo;
    int CrimeId = 0;
    int RegimePenaId = 0;
    int PenaAno = 0, PenaMes = 0, PenaDia = 0;
    QDate InicioPena, TerminoPena;
    bool ExecucaoProvisoria = false, Preso = false, Foragido = false, PrisaoDomiciliar = false,
         SuspensaoCondicional = false, LivramentoCondicional = false,
         TratamentoAmbulatorial = false, Internacao = false, Pecunia = false, Servicos = false,
         InterdicaoDireito = false, FimSemana = false, Multa = false;
    std::optional<int> DiasMulta;
    int InstituicaoId = 0;  // 0: none
    QString Predio, Sala, Estante, Prateleira, Caixa, Observacao;
    // The articles the clerk left on the page (the new ones are inserted)
    // and the keys of the saved ones taken off (deleted); rows another
    // workstation added meanwhile stay.
    QList<ArtigoProcessoVEC> Artigos;
    QList<int> ArtigosRemovidos;
};

// A case of the convict found by its number, as the form shows it again.
struct ProcessoCarregado {
    int ProcessoVECId = 0;
    int Sequencial = 0;
    QString Numero;
    QString NomeParte;
    DadosProcessoVEC Dados;
};

struct ProcessoInstaurado {
    int ProcessoVECId = 0;
    QString Numero;
    int Sequencial = 0;
    int StatusId = 0;
    QString Valido;
};

// The first refusal of a save, in the order the clerk reads the pages; the
// case number is the one shown (empty before "&Novo").
std::optional<Recusa> RecusaInstauracao(const QString& numeroProcessoVEC,
                                        const DadosProcessoVEC& dados);

// The end of the sentence put into the end date on leaving the start date:
// the start plus the sentence by the calculator's date-plus-sentence rule;
// nothing when the start is empty or the result is no calendar date (the end
// date then keeps its value).
std::optional<QDate> TerminoDaPena(const QDate& inicio, int anos, int meses, int dias);

// Whether the save writes a first location: a place field or the observation filled.
bool TemLocalizacao(const DadosProcessoVEC& dados);

// The new case with its link, first location (when TemLocalizacao) and
// opening calculation, in one transaction: all of it or, on any failure
// (ErroBanco thrown), nothing.
ProcessoInstaurado InstaurarProcessoVEC(Conexao& conexao, const DadosProcessoVEC& dados);

// The case again in the edit state: its row and only the sentence of its
// current link (the one not unified into another), in one transaction.
void AtualizarProcessoVEC(Conexao& conexao, int processoVECId, const DadosProcessoVEC& dados);

// Whether the article is among the case's already (added once only).
bool ArtigoIncluido(const QList<ArtigoProcessoVEC>& artigos, int artigoId);

// The case's articles with their law, in the order they were added.
QList<ArtigoProcessoVEC> ArtigosDoProcesso(Conexao& conexao, int comarcaId, int processoVECId);

// The convict's case of the district with this number, with its current
// link to the case of origin; nothing when the number is not one of them.
std::optional<ProcessoCarregado> CarregarProcessoVEC(Conexao& conexao, int comarcaId, int apenadoId,
                                                     const QString& numero);

// The number of the first execution case of the district whose sentenced
// party is this one; nothing when the party has none.
std::optional<QString> OutroProcessoDaParte(Conexao& conexao, int comarcaId, int parteId);

// The question before a new case of a party that has one already.
QString PerguntaParteEmOutroProcesso(const QString& nome, int parteId, const QString& numero);

// The offer to link a party when none of the case of origin is the
// convict's; the list holds one "code - name" line per party.
QString PerguntaVincularParte(const QStringList& partes);

// The party's link, in any district, as the box tells it: "Parte …
// (Cód.: …) já vinculada ao apenado … (Cód.: …)."; nothing when it has none.
std::optional<QString> VinculoDaParte(Conexao& conexao, int parteId);

// The link of a party of a case of origin to the convict. A party is linked
// to one convict only: nothing when it is linked now; otherwise the text of
// the box naming the convict it is already linked to, also when another
// workstation linked it first. Any other failure throws ErroBanco.
std::optional<QString> VincularParteAoApenado(Conexao& conexao, int comarcaId, int apenadoId,
                                              int parteId);

}  // namespace instauracao_vec
