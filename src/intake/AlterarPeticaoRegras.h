#pragma once

#include <QString>
#include <optional>

#include "framework/Recusa.h"

// The pages of the petition alteration form, by index.
enum AbaAlteracaoPeticao : int {
    AbaAlteracaoProcesso = 0,
    AbaAlteracaoClassificacao = 1,
    AbaAlteracaoAssunto = 2,
    AbaAlteracaoCartaPrecatoria = 3,
    AbaAlteracaoInquerito = 4,
    AbaAlteracaoCustas = 5,
};

// What the tabs of the alteration hold when it is checked: the texts as typed, and what the
// handler reads of the lists, the trees and the case's subjects before it asks.
struct DadosValidacaoAlteracao {
    QString ParteAtiva;
    QString PartePassiva;
    QString QuantidadeDocumentos;  // the spin edit's text
    int ValorQuantidadeDocumentos = 0;
    QString Volumes;
    int ValorVolumes = 0;
    QString ValorAcao;
    bool Plantao = false;
    QString DataPlantao;
    bool CompetenciaEscolhida = false;
    bool ClasseValida = false;
    // The subject tree has nodes, its selected node has children and the case has no subject.
    bool ArvoreAssuntosComNos = false;
    bool AssuntoSelecionadoComFilhos = false;
    bool ProcessoComAssunto = false;
    bool AbaCartaVisivel = false;
    QString NumeroCartaPrecatoria;
    bool ExpedicaoValida = false;
    bool ComarcaCartaEscolhida = false;
    QString Deprecante;
    QString PrazoCumprimento;
    bool AbaInqueritoVisivel = false;
    bool DistritoEscolhido = false;
    bool DataInqueritoValida = false;
    QString NumeroInquerito;
};

// The first check of the tabs that fails, in the order the clerk reads them, or none.
std::optional<Recusa> RecusaValidacaoAlteracao(const DadosValidacaoAlteracao& dados);

// An amount as typed ("1.234,56", "1.000", "1234,5", "1234.5", "12"): its value, or none when
// it is no number.
std::optional<double> ValorDigitado(const QString& texto);

// The slip number that travels: the first 17 (or 11) characters typed, without the check digit;
// 0 when there is none or it is no number.
qint64 NumeroBoletoEnviado(const QString& texto, int digitos);

// What the save checks outside an open exceptional period, with the answers the handler read.
struct DadosRegrasAlteracao {
    int CompetenciaEscolhida = 0;
    int CompetenciaCarregada = 0;  // 0: the case has none
    int VaraId = 0;                // 0: the case has no court
    bool CompetenciaDaVara = false;
    bool ClasseDistribuivel = false;  // a quota row of the case's office takes the chosen class
};
std::optional<Recusa> RecusaForaDoPeriodoExcepcional(const DadosRegrasAlteracao& dados);
