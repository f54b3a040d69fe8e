#pragma once

#include <QString>

#include "intake/ExecutarDistribuicao.h"

// A new case of the demonstration district (2101) with only what a
// distribution needs: one document in one volume, no amount, every option
// off, classification 1 in sector 1, drawn (type 1) among the courts of
// `competencia` for class `classe` by the distributing user (2), no unique
// number typed and no judge left out of the draw. Each caller changes what
// it is about.
inline EntradaDistribuicao PeticaoDeTeste(int competencia, int classe) {
    EntradaDistribuicao e;
    e.MunicipioComarcaID = 2101;
    e.QuantidadeDocumentos = 1;
    e.Volumes = 1;
    e.ValorAcao = 0.0;
    e.Plantao = false;
    e.AssistenciaJudiciaria = false;
    e.ParteIsentaCustas = false;
    e.SegredoJustica = false;
    e.ClassificacaoID = 1;
    e.Excepcional = false;
    e.SetorID = 1;
    e.ComarcaOrigem = false;
    e.PrazoCumprimento = 0;
    e.TipoDistribuicao = 1;
    e.RedistribuicaoNormal = false;
    e.DistribuicaoouRedistribuicao = true;
    e.CompetenciaId = competencia;
    e.ClasseCNJId = classe;
    e.UsuarioId = 2;
    e.ReuPreso = false;
    e.strNumeroUnico = QStringLiteral("-....");
    e.intMunicipioTermoId = 2101;
    e.JuizExcluidoId = 0;
    return e;
}

// An exceptional registration of the demonstration district, opened on 15/03/2022, directed
// (type 3) to `vara` and its registry office for competence `competencia` and class `classe`,
// from the registry office's sector (2, the demonstration clerk's) by `usuario`, motive
// "Processo Excepcional", with no old number. Each caller changes what it is about.
inline EntradaDistribuicaoExcepcional ExcepcionalDeTeste(int competencia, int classe, int vara,
                                                         int usuario) {
    EntradaDistribuicaoExcepcional e;
    e.Abertura = QStringLiteral("15/03/2022");
    e.MunicipioComarcaID = 2101;
    e.QuantidadeDocumentos = 1;
    e.Volumes = 1;
    e.ValorAcao = QStringLiteral("0,00");
    e.AssistenciaJudiciaria = false;
    e.ParteIsentaCustas = false;
    e.SegredoJustica = false;
    e.ClassificacaoID = 1;
    e.Excepcional = true;
    e.SetorID = 2;
    e.ComarcaOrigem = false;
    e.TipoDistribuicao = 3;
    e.VaraID = vara;
    e.SecretariaID = vara;
    e.Motivo = QStringLiteral("Processo Excepcional");
    e.RedistribuicaoNormal = false;
    e.DistribuicaoouRedistribuicao = true;
    e.CompetenciaId = competencia;
    e.ClasseCNJId = classe;
    e.UsuarioId = usuario;
    e.ReuPreso = false;
    e.intMunicipioTermoId = 2101;
    return e;
}
