/*
 * Shared layout helpers for the distribution reports: they adapt the base page to landscape, place
 * captioned fields in a band and hold the note on distribution.
 */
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
    // moveRight keeps the width and shifts the box to the new right edge, while setWidth stretches
    // the others.
    r.QRSysData1->ret.moveRight(kLargura);
    r.QRSysData2->ret.moveRight(kLargura);
    r.forum->ret.setWidth(kLargura);
    r.endereco->ret.setWidth(kLargura);
}

void CamposRotulados(relatorio::Banda& banda, std::initializer_list<CampoRotulado> campos,
                     double larguraRotulo) {
    for (const CampoRotulado& p : campos) {
        banda.Rotulo(QString::fromUtf8(p.rotulo) + u':', p.x, p.y, larguraRotulo, 4.5).Negrito();
        // With a width of 90 at x 0 and a caption of 12, the field starts at 13 and is 77 wide,
        // ending at 90.
        auto& campo = banda
                          .Campo(QString::fromLatin1(p.campo), p.x + larguraRotulo + 1, p.y,
                                 p.largura - larguraRotulo - 1, 4.5)
                          .Nome(QString::fromLatin1(p.campo));
        if (QLatin1String(p.campo).startsWith(QLatin1String("dta")))
            campo.Formato(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
    }
}

}  // namespace relatorios_distribuicao
