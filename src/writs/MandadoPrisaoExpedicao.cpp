#include "writs/MandadoPrisaoExpedicao.h"

#include "platform/Mensagens.h"
#include "writs/ExpedirMandadoRegras.h"

namespace expedicao {

std::shared_ptr<DadosMandadoPrisao> PedirMandadoPrisao(QWidget* dono,
                                                       const OrigemMandadoPrisao& origem) {
    MensagemInformacao(expedir::kAvisoMandadoPrisao);
    TFormInformacoesMandadoPrisao informacoes(dono, origem);
    informacoes.SituacaoEnvio = QStringLiteral("N");
    informacoes.exec();
    if (!informacoes.Confirmado) return nullptr;
    return std::make_shared<DadosMandadoPrisao>(informacoes.Valores());
}

void ArgumentosDoMandadoPrisao(const DadosMandadoPrisao& m,
                               const std::function<void(const char*, const QVariant&)>& p) {
    const auto id = [](int valor) { return valor ? QVariant(valor) : QVariant(); };
    const auto texto = [](const QString& valor) {
        return valor.trimmed().isEmpty() ? QVariant() : QVariant(valor.trimmed());
    };
    QString fianca = m.Fianca.trimmed();
    fianca.remove(u'.').replace(u',', u'.');
    p("strNumeroMandadoPrisao", m.Numero);
    p("strNumeroMandadoPrisaoAnterior", texto(m.NumeroAnterior));
    p("intJuizId", id(m.JuizId));
    p("intPrazoPrisao",
      m.Prazo.trimmed().isEmpty() ? QVariant() : QVariant(m.Prazo.trimmed().toInt()));
    p("numValorFianca", fianca.isEmpty() ? QVariant() : QVariant(fianca));
    p("intprocessoparteid", id(m.ProcessoParteId));
    p("intTipoPrisaoid", id(m.TipoPrisaoId));
    p("strPenaImposta", texto(m.Pena));
    p("StrRegimeCumprimentoPena", texto(m.Regime));
    p("intTipoProcedimentoOrigemId", id(m.TipoOrigemId));
    p("strNumeroProcedimentoOrigem", texto(m.NumeroOrigem));
    p("strNomeProcedimentoOrigem", texto(m.NomeOrigem));
    p("intAssuntoCNJDelitoPrincipalId", id(m.AssuntoId));
    p("dtaDelito", m.Delito.isValid() ? QVariant(m.Delito.startOfDay()) : QVariant());
    p("dtaValidade", m.Validade.isValid() ? QVariant(m.Validade.startOfDay()) : QVariant());
    p("bolRecaptura", m.Recapturado ? QStringLiteral("S") : QStringLiteral("N"));
    p("intTipoSituacaoMandadoPrisaoId", id(m.SituacaoId));
    p("strSinteseDecisao", texto(m.Sintese));
    p("chrEnvio", QStringLiteral("N"));
}

}  // namespace expedicao
