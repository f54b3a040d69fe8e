#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "framework/Recusa.h"

// Page indices of the petition's tab control (PagPeticaoInicial).
enum AbaPeticaoInicial {
    AbaProcesso = 0,
    AbaClassificacao = 1,
    AbaCartaPrecatoria = 2,
    AbaInquerito = 3,
    AbaCustas = 4,
    AbaDistribuicao = 5
};

// Types of distribution as the petition treats them.
inline constexpr int kTipoSorteio = 1;
inline constexpr int kTipoDependencia = 2;
inline constexpr int kTipoDirigida = 3;
inline constexpr int kTipoVaraUnica = 4;

// A petition without the case's subject (of the subject tree's last level).
inline const QString kSelecioneAssunto = QStringLiteral("Por favor, selecione um assunto!");

// The shortest motive a distribution other than by draw or to the only
// court accepts.
inline constexpr int kMotivoMinimo = 6;

// What "Distribuir" judges, as the tabs hold it when the user asks for the
// distribution.
struct DadosDistribuicaoPeticao {
    // Classification.
    bool ClassificacaoEscolhida = false;  // the title band holds a classification
    bool CompetenciaEscolhida = false;    // the competence code is typed
    bool ClasseCnjValida = false;         // the class tree's choice is a valid class

    // General data.
    QString ParteAtiva;
    QString PartePassiva;
    // An office that files petitions without a defendant (the external desk's exception).
    bool PartePassivaOpcional = false;
    bool TermoEscolhido = false;
    // The origin's unique number was typed and its "validar" button still
    // waits to be pressed.
    bool NumeroOrigemPorValidar = false;
    bool ComarcaOrigem = false;  // the case comes from another district
    QString NumeroProcessoOrigem;
    bool ComarcaOrigemEscolhida = false;
    bool TermoOrigemEscolhido = false;

    // Distribution.
    // The list was just left with a type: it is not judged again.
    bool TipoConfirmado = false;
    // The type the list shows; none while it shows none.
    std::optional<int> TipoDistribuicao;
    QString Motivo;
    // Dependency only: the id of the reference case found for what was
    // typed (empty when nothing was typed), and whether the district has
    // that case under the chosen competence.
    QString ProcessoReferenciaId;
    bool ProcessoReferenciaExiste = false;
    // The reference case lies in a court this desk distributes to (the external desk's
    // sector); every court on the central desk.
    bool ProcessoReferenciaDaVara = true;

    // Precatory letter and inquiry: their tabs are shown for the class.
    bool ComCartaPrecatoria = false;
    QString NumeroCartaPrecatoria;
    bool ComInquerito = false;
    QString NumeroInquerito;

    // Costs.
    bool CustasDevidas = false;     // neither legal aid nor exemption
    bool BoletoDispensado = false;  // an office that files without a slip left it empty
    bool BoletoOpcional = false;
    QString NumeroBoleto;
    QString ValorAcao;
    QString DataPagamento;
};

// The steps "Distribuir" takes at their turn among the checks, because each
// depends on the moment or on the user: the rules call them only once every
// check before them passed. An empty step passes.
struct PassosDistribuicaoPeticao {
    // The environmental warning of the installation, asked when it applies;
    // false when the user declines it.
    std::function<bool()> AvisoAmbientalAceito;
    // Paints the required fields (the empty ones refused, the last of them
    // focused); false when one is empty.
    std::function<bool()> CamposObrigatoriosPreenchidos;
    // The district's office hours, by the server's clock of this moment.
    std::function<bool()> DentroDoExpediente;
    // Whether the typed slip's lookup still holds; a stale one is looked up
    // again, and that lookup tells why it fails.
    std::function<bool()> BoletoConsultado;
};

// The author and, unless the office may leave it out, the defendant must be named: the case
// cannot be distributed without them. Judged by the first tab's "Avançar (F9)" and again by
// "Distribuir", with the first tab shown and the focus on the empty name.
std::optional<Recusa> RecusaPartesPeticao(const DadosDistribuicaoPeticao& dados);

// A refusal names the tab and control where the clerk mends it. A tab not reached yet (hidden,
// because the "Avançar (F9)" before it never passed) cannot be shown: the refusal goes to the
// last tab reached before it, with the focus on that tab's "Avançar (F9)", the way onward.
// The costs tab is not judged here: it is hidden while no costs are due, and a refused slip
// shows it.
Recusa RecusaNaAbaAlcancada(Recusa recusa, const std::function<bool(int)>& abaVisivel);

// The name of the "Avançar (F9)" button of a tab; empty for the distribution tab.
QString BotaoAvancarDaAba(int aba);

// The slip rules alone (also judged when the costs tab is left).
std::optional<Recusa> RecusaBoletoPeticao(const DadosDistribuicaoPeticao& dados,
                                          const PassosDistribuicaoPeticao& passos);

// The first reason the petition cannot be distributed now, in the order the
// user meets them; nothing when it can. A declined warning is a refusal
// without message, control or tab.
std::optional<Recusa> RecusaDistribuicaoPeticao(const DadosDistribuicaoPeticao& dados,
                                                const PassosDistribuicaoPeticao& passos);
