#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

#include "framework/Recusa.h"

// The rules of the movement form that need neither widgets nor the database:
// the lines of the batch list, when a new movement is allowed, which detail
// panels a movement type asks for, the description counter, and what Salvar
// judges besides the details.

// ---------------------------------------------------------------- the batch list

// "0001234-56.2020.8.05.0001   >>   98765": the number left-padded with '0'
// to 25 characters, the separator and the case id.
QString LinhaLoteProcesso(const QString& numero, int processoId);
// The case id of a line (its characters 31 to 45, trimmed); 0 when none.
int IdDaLinhaLote(const QString& linha);
// The number of a line, as the duplicate test compares it (its first 27
// characters, trimmed).
QString NumeroDaLinhaLote(const QString& linha);

// ---------------------------------------------------------------- remittance

// The case's latest non-cancelled send ('1') or return ('2') movement.
struct UltimoProtocolo {
    QChar bolProtocolo;
    int intSetorOrigemId = 0;
    int intSetorDestinoId = 0;
};

// Whether a new movement may start in the session's sector: a sent case only
// in the send's origin or destination, a returned one only in its
// destination, a case never sent anywhere.
bool NovoPermitido(const std::optional<UltimoProtocolo>& ultimo, int setorSessao);

// The refusal of a case added to the batch whose remittance condition is not
// the loaded case's; none for type 11010 or a matching condition.
std::optional<QString> RecusaCondicaoRemessa(bool principalEnviado,
                                             const std::optional<UltimoProtocolo>& doAdicionado,
                                             int tipoMovimento);

// The notice of a case whose last remittance went to another sector that
// sends on; none when nothing is restricted.
struct DestinoRemessa {
    int intSetorDestinoId = 0;
    QString strSetor;
    int intSetorOrigemRemessaId = 0;  // 0: the destination sends to no sector
};
std::optional<QString> AvisoSetorProcesso(int setorProcesso, int setorSessao,
                                          const std::optional<DestinoRemessa>& destino);

// ---------------------------------------------------------------- detail panels

enum class Painel {
    Juiz,
    SetorDestino,
    TipoConclusao,
    TipoPeticao,
    Documento,
    Destinatario,
    DtaHraLocal,
    Apenso,
    DecisaoAnterior,
    MandadoOficio,
    TipoDistribuicao,
    AtoPublicado,
    Parte,
    Julgamento,
};

// The flags of a type that decide its panels ('S' counts).
struct FlagsTipoMovimento {
    int tipo = 0;
    bool juiz = false, setor = false, conclusao = false, peticao = false, documento = false,
         destinatario = false, leilao = false, tribunal = false, audiencia = false, apenso = false,
         decisaoAnterior = false, mandadoOficio = false, distribuicao = false,
         redistribuicao = false, ato = false, parte = false;
};

// The flags of a type read from its catalogue row, by column name.
FlagsTipoMovimento FlagsDoTipo(int tipo, const std::function<QString(const QString&)>& coluna);

// The panels a type asks for; the parties' panel only when comPartes.
QSet<Painel> PaineisDoTipo(const FlagsTipoMovimento& flags, bool comPartes);

// The batch tab is offered unless the type asks for parties (type 85, and
// 581 with document group 2, keep it).
bool LoteVisivel(const FlagsTipoMovimento& flags, int documentoGrupo);

// ---------------------------------------------------------------- the case and the type typed

// Whether the case loaded is the one asked for: the case header's id and the
// id typed agree (neither 0), and so does the list's row when it has one (a
// case without movements is valid).
bool ProcessoCarregadoConfere(int cabecalho, int digitado, std::optional<int> linhaDaLista);

// Whether a key's text is kept out of the type number: a printable
// character that is not a digit.
bool TeclaRecusadaNoNumeroDoTipo(const QString& texto);

// ---------------------------------------------------------------- description

inline constexpr int kTamanhoMaximoMovimento = 7800;

// "12/7800                                         7788 Caracter(es) restante(s)."
QString ContadorMovimento(int tamanho);

// ---------------------------------------------------------------- details the type asks for

// What a movement may ask for besides its type, in the order Salvar checks
// them. The last three are checked after the appending's question (a type
// that appends asks whether the cases are the right way round first).
enum class DetalheMovimento {
    Tipo,  // the movement type itself: the heading alone asks for it
    Localizacao,
    JuizDeclinio,
    Secretario,
    Juiz,
    Parte,
    Descricao,
    TipoConclusao,
    Destinatario,
    Oab,
    Advogado,
    SetorDestino,
    GrupoDocumento,
    AtoPublicado,
    DataPublicacao,
    SituacaoEvento,
    DataEvento,
    LocalEvento,
    ProcessoApensado,
    VolumesApensado,
    TransitoEmJulgado,
    TipoPeticao,
    Mandado,
    PeticaoIntermediaria,
};
inline constexpr int kQuantidadeDetalhes =
    static_cast<int>(DetalheMovimento::PeticaoIntermediaria) + 1;

// What of the screen, besides the type's flags, decides the details asked.
struct SituacaoDetalhes {
    bool mudarLocalizacao = false;  // the physical location changes with the movement
    bool declinio = false;          // a declining of jurisdiction is checked
    bool advogado = false;          // the addressee is a lawyer (addressee 1)
    bool julgamento = false;        // the judgment's panel is shown
    bool aposApenso = false;        // the check is past the appending's question
    int grupoDocumento = 0;         // the document group chosen (0: none)
};

// Whether the type asks for the detail now.
bool DetalheExigido(DetalheMovimento detalhe, const FlagsTipoMovimento& flags,
                    const SituacaoDetalhes& situacao);
// The details asked now, in the order they are checked.
QList<DetalheMovimento> DetalhesExigidos(const FlagsTipoMovimento& flags,
                                         const SituacaoDetalhes& situacao);
// The message naming a detail left out, shown after the heading
// kPreenchaOsCamposEmVermelho; empty for the type.
QString MensagemDoDetalhe(DetalheMovimento detalhe);
inline const QString kPreenchaOsCamposEmVermelho =
    QStringLiteral("Você deve preencher os campos em vermelho.");

// ---------------------------------------------------------------- recording

// What Salvar reads of the screen before it judges anything: the batch list,
// the case loaded and the catalogue row of the type chosen.
struct DadosGravacaoMovimento {
    int ProcessosNoLote = 0;    // the case ids the batch holds
    int LinhasDaLista = 0;      // the lines the batch list shows
    int ProcessoCarregado = 0;  // 99999999: the header's placeholder, no case loaded
    FlagsTipoMovimento Flags;
    int PerfilDoTipo = 0;   // the profile whose movements the type is
    QString Protocolo;      // the type's send/return code ("0": neither)
    QString Sobrestamento;  // "S": the movement stays the cases
};

// The refusal of a recording with no case to move (an empty batch, a case
// not fully loaded); nothing when the details are next to check.
std::optional<Recusa> RecusaGravacaoMovimento(const DadosGravacaoMovimento& dados);

// The question a conclusion not yet received asks before a movement of the
// profile that receives it (the magistrate receives the conclusion, the
// registry office its return); nothing to ask otherwise.
std::optional<QString> PerguntaConclusaoAberta(const DadosGravacaoMovimento& dados,
                                               bool semRecebimento, bool devolucaoSemRecebimento);

// What the type's send/return code and stay flag make of a recording.
struct ProtocoloGravacao {
    bool conferirRemessa = false;  // any code: the batch's remittance is checked
    bool entrega = false;          // a send ("1") or a return ("2"): the delivery
                                   // protocol is offered afterwards
    bool envio = false;            // a send ("1")
    bool semSetor = false;         // a send or return of a type without sector
                                   // panel: the session's sector goes as both ends
    bool sobrestamento = false;
};
ProtocoloGravacao ProtocoloDaGravacao(const DadosGravacaoMovimento& dados);
inline const QString kAvisoSobrestamento =
    QStringLiteral("*** AVISO: Este movimento provocará o sobrestamento do(s) processo(s) ***");

// The refusal of a type recorded only from the principal of appended cases,
// shown in a case appended to the active principal `principal`.
Recusa RecusaProcessoApensado(const QString& principal);
