/*
 * Decides from plain values alone whether a writ may be issued or cancelled, and supplies the
 * texts and control states the window uses. A check answers with an optional Recusa: nothing means
 * go on, otherwise it carries the message, its kind, a tab and a control name. The functions query
 * nothing and keep no state between calls, so the caller reads the controls first and acts on the
 * answer.
 */
#include "writs/ExpedirMandadoCMRegras.h"

#include "writs/SituacaoMandado.h"

namespace expedircm {

const QString kSemOficialNoDistrito = QStringLiteral(
    "Não foi possível gerar este expediente! Não há Oficial de Justiça para o Distrito! Entre em "
    "contato com a Central de Mandados.");
const QString kRotuloJustificativa = QStringLiteral("Justificativa : ");
const QString kPerguntaCancelarInclusao =
    QStringLiteral("Deseja cancelar a inclusão do expediente?");
const QString kPerguntaCriarDocumento = QStringLiteral("Criar documento para o mandado criado?");

int PrazoDoExpediente(bool urgente) {
    return urgente ? 1 : 10;
}

std::optional<Recusa> RecusaExpedirMandadoCM(const DadosExpedirMandadoCM& dados) {
    bool numero = false;
    // toInt gives 0 and clears numero when the text is not a whole number, so an empty text, "abc"
    // and "0" are all refused, while " 12 " is trimmed and passes.
    const int modelo = dados.ModeloId.trimmed().toInt(&numero);
    if (!numero || modelo == 0)
        return Recusa{QStringLiteral("Informe o Modelo de Documento do Expediente."),
                      TipoMensagem::Simples,
                      AbaCadastar,
                      {}};
    if (dados.Urgente && dados.JustificativaUrgencia.trimmed().isEmpty())
        return Recusa{QStringLiteral("A justificativa deve ser informada quando o Expediente é "
                                     "Urgente ou quando o Expediente é com Prazo Especial."),
                      TipoMensagem::Simples, AbaCadastar,
                      QStringLiteral("strJustificativaUrgencia")};
    // The zone matters only for a writ that goes to the central; without that flag a blank zone
    // passes.
    if (dados.Central && dados.ZonaId.trimmed().isEmpty())
        return Recusa{QStringLiteral("Informe o Distrito do Expediente."), TipoMensagem::Simples,
                      AbaCadastar, QStringLiteral("intZonaGeograficaId")};
    return std::nullopt;
}

QString PerguntaSalvar(bool central) {
    return central ? QStringLiteral("Deseja salvar e distribuir o expediente?")
                   : QStringLiteral("Deseja salvar o expediente?");
}

QString TextoExpedienteGerado(bool central, bool mandadoPrisao) {
    QString texto = QStringLiteral("O expediente foi gerado.");
    if (central && !mandadoPrisao)
        texto += QStringLiteral(
            "\rPara entregá-lo à CENTRAL, vincule, no mínimo, uma parte/testemunha ao mesmo."
            "\r\rEnquanto isso, o expediente não tramitará.");
    return texto;
}

std::optional<Recusa> RecusaCancelarMandadoCM(int situacaoAtual) {
    if (situacaoAtual == mandado::kGeradoCentral || situacaoAtual == mandado::kEnviadoCentral)
        return std::nullopt;
    // -1 lies outside the Aba values and the control name is empty, so this refusal points at no
    // tab and no field.
    return Recusa{QStringLiteral("O expediente não pode ser cancelado.\rPara ser cancelado, não "
                                 "deve ser recedido pelo oficial de justiça."),
                  TipoMensagem::Informacao,
                  -1,
                  {}};
}

std::optional<Recusa> RecusaMotivoCancelamento(const QString& motivo) {
    if (!motivo.trimmed().isEmpty()) return std::nullopt;
    return Recusa{QStringLiteral("É necessário informar o motivo do cancelamento."),
                  TipoMensagem::Simples,
                  -1,
                  {}};
}

QString PerguntaCancelarGerado(int mandado) {
    return QStringLiteral("Deseja cancelar o expediente gerado nº %1?").arg(mandado);
}

QString TituloCancelamento(int mandado) {
    return QStringLiteral("Cancelamento - %1").arg(mandado);
}

QString TextoNaoCancelou(int erro, const QString& mensagem) {
    // The number goes in first and the message last, because a "%1" inside the message would be
    // taken for a placeholder by a later arg.
    return QStringLiteral(
               "Não foi possível cancelar este expediente!\rErro N.:%1\rOcorreu um "
               "erro no %2\r")
        .arg(erro)
        .arg(mensagem);
}

ControlesDoModo ControlesNoModo(int modo) {
    // The bools of ControlesDoModo have no defaults, so a field added there must be assigned here
    // too. Mode 2 enables saving, navigation and the template; mode 3 swaps navigation for the
    // composing controls; an unknown mode such as 0 leaves only navigation on.
    ControlesDoModo c;
    c.novoImprimirFechar = modo == Navegando;
    c.salvar = modo == Salvo || modo == Compondo;
    c.apagarTexto = modo == Compondo ? QStringLiteral("&Cancelar") : QStringLiteral("&Apagar");
    c.navegacao = modo != Compondo;
    c.numeroENavegador = modo == Navegando;
    c.modeloBairro = modo == Salvo || modo == Compondo;
    c.composicao = modo == Compondo;
    return c;
}

}  // namespace expedircm
