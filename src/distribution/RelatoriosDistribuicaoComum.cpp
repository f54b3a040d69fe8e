#include "distribution/RelatoriosDistribuicaoComum.h"

#include "framework/FormRelatorioBasico.h"

namespace relatorios_distribuicao {

const QString kNotaDistribuicao = QStringLiteral(
    "O SISTEMA DISTRIBUI OS PROCESSOS DE FORMA EQUITATIVA ENTRE AS VARAS, DE ACORDO COM A "
    "COMPETÊNCIA, EXCETUANDO-SE OS CASOS DE COMPETÊNCIA EXCLUSIVA (CONFORME AS NORMAS DOS "
    "SERVIÇOS JUDICIAIS, NO CAPÍTULO II - DA DISTRIBUIÇÃO, SEÇÃO I - DAS DISPOSIÇÕES GERAIS).");

void PaginaPaisagem(TFormRelatorioBasico& r) {
    constexpr double kLargura = 277;
    r.rel.Paisagem();
    r.Titulo->ret.setWidth(kLargura);
    r.QRSysData1->ret.moveRight(kLargura);
    r.QRSysData2->ret.moveRight(kLargura);
    r.forum->ret.setWidth(kLargura);
    r.endereco->ret.setWidth(kLargura);
}

}  // namespace relatorios_distribuicao
