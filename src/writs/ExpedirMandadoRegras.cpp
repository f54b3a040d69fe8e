/*
 * Holds the decisions behind issuing and cancelling a writ as functions of their arguments, so
 * they can be used without a window or a database. The checks return the first Recusa that
 * applies, or nothing when the operation may go on. For an issue, the observation first gets the
 * user's line from ObservacaoComUsuario, and that result is what TextoMovimentoExpedicao expects.
 * ControlesNoEstado and PerguntaApagar read the same Estado numbers, so a change to that enum
 * touches both.
 */
#include "writs/ExpedirMandadoRegras.h"

#include "writs/SituacaoMandado.h"

namespace expedir {

const QString kTextoGerouCustas = QStringLiteral("Este Documento gerou custas!");
const QString kSemMandadoSalvo =
    QStringLiteral("Para gerar o Texto do Documento do Mandado é nescessário salvar o mandado!");
const QString kFecharRecusado =
    QStringLiteral("Para fechar esta tela, é nescessário concluir ou cancelar a operação!");
const QString kJustificativaJuizado = QStringLiteral("Juizado Especial");
const QString kAvisoMandadoPrisao = QStringLiteral(
    "Para inserir um mandado de prisão, são necessárias algumas informações adicionais que "
    "deverão ser preenchidas na janela a seguir.");

Prazo PrazoDoExpediente(bool urgente, bool especial) {
    // Urgency is tested first, so a writ marked both urgent and special gets 1 day and a locked
    // edit. The values are days, minimum, maximum and whether the edit can be typed in.
    if (urgente) return {1, 1, 10, false};
    if (especial) return {2, 2, 9, true};
    return {10, 1, 10, false};
}

bool GrupoComOficial(int grupo) {
    switch (grupo) {
        case 1:
        case 2:
        case 8:
        case 16:
        case 17:
        case 22:
        case 30:
        case 55:
            return true;
        default:
            return false;
    }
}

// One true flag is enough to start exempt; the exemption still needs its justification when
// RecusaExpedirMandado runs.
bool ComecaIsento(bool juizadoEspecial, bool assistenciaJudiciaria, bool parteIsenta,
                  bool isencaoPadrao) {
    return juizadoEspecial || assistenciaJudiciaria || parteIsenta || isencaoPadrao;
}

std::optional<Recusa> RecusaExpedirMandado(const DadosExpedirMandado& dados) {
    bool numero = false;
    const int modelo = dados.ModeloId.trimmed().toInt(&numero);
    if (!numero || modelo == 0)
        return Recusa{QStringLiteral("Informe o Modelo de Documento do Expediente."),
                      TipoMensagem::Simples,
                      AbaCadastrar,
                      {}};
    if (dados.Especial) {
        // No success flag is needed here: a text that is not a number becomes 0, which falls below
        // 2 and is refused. So "2" and "9" pass, while "", "1" and "10" do not.
        const int prazo = dados.Prazo.trimmed().toInt();
        if (prazo < 2 || prazo > 9)
            return Recusa{
                QStringLiteral("O prazo para o Expediente Especial deve ser entre 2 a 9 dias."),
                TipoMensagem::Simples, AbaCadastrar, QStringLiteral("intPrazo")};
    }
    // Either flag alone demands the reason, and a text of blanks counts as none.
    if ((dados.Urgente || dados.Especial) && dados.JustificativaUrgencia.trimmed().isEmpty())
        return Recusa{QStringLiteral("A justificativa deve ser informada quando o Expediente é "
                                     "Urgente ou quando o Expediente é com Prazo Especial."),
                      TipoMensagem::Simples, AbaCadastrar,
                      QStringLiteral("strJustificativaUrgencia")};
    if (dados.Isentar && dados.JustificativaIsencao.trimmed().isEmpty())
        return Recusa{QStringLiteral("Para Isentar custas é necessário informar a justificativa."),
                      TipoMensagem::Simples, AbaCadastrar,
                      QStringLiteral("strJustificativaIsencaoCustas")};
    return std::nullopt;
}

std::optional<Recusa> RecusaCancelarMandado(int situacaoAtual) {
    if (situacaoAtual == mandado::kGerado) return std::nullopt;
    return Recusa{
        QStringLiteral("Só é possível cancelar um expediente com o status \"Expediente Gerado\""),
        TipoMensagem::Simples,
        -1,
        {}};
}

namespace {

// Qt's text documents separate paragraphs with U+2029, so text taken from one may hold that
// character instead of CR or LF.
bool QuebraDeLinha(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar(QChar::ParagraphSeparator);
}

}  // namespace

QString ObservacaoComUsuario(const QString& observacao, const QString& login, int usuarioId) {
    const QString linha =
        QStringLiteral(" Usuario: ") + login + QStringLiteral(" Id:") + QString::number(usuarioId);
    // With login "ana" and id 7, "Réu preso" becomes "Réu preso", CR LF, " Usuario: ana Id:7".
    // Sent in again, the text loses that last line and its break, then gets both back, so it comes
    // out the same. A line with another login or id does not match and stays, with the new one
    // below it.
    QString texto = observacao;
    // The memo shows the text sent with its line; a retry finds the line on a
    // line of its own at the end (the memo may have turned CR LF into LF).
    if (texto.endsWith(linha)) {
        QString antes = texto.left(texto.size() - linha.size());
        if (!antes.isEmpty() && QuebraDeLinha(antes.back())) {
            // CR LF goes as a pair, since a CR left behind would add a character on a retry. Just
            // one break is removed, so blank lines the user typed above it survive.
            antes.chop(antes.endsWith(QStringLiteral("\r\n")) ? 2 : 1);
            texto = antes;
        }
    }
    return texto + QStringLiteral("\r\n") + linha;
}

QString TextoMovimentoExpedicao(const QString& observacaoComUsuario, const QString& login) {
    return observacaoComUsuario + QStringLiteral("\r\n\r\n   Resp: ") + login;
}

QString TipoMovimentoExpedicao(const QString& grupo) {
    return QStringLiteral("Expedição de ") + grupo;
}

QString TextoExpedienteGerado(bool mandadoPrisao) {
    QString texto = QStringLiteral("O expediente foi gerado.");
    if (!mandadoPrisao)
        texto += QStringLiteral(
            "\rPara entregá-lo a um oficial de justiça, vincule, no mínimo, uma parte/testemunha "
            "e um oficial de justiça ao mesmo.\r\rEnquanto isto, o expediente não tramitará.");
    return texto;
}

namespace {

QString TextoRecusaProcedimento(const QString& titulo, int erro, const QString& mensagem) {
    // The parts are joined rather than passed through arg, so a percent sign in the message
    // appears as it came.
    return titulo + QStringLiteral("\rErro N.:") + QString::number(erro) +
           QStringLiteral("\rOcorreu um erro no ") + mensagem + QStringLiteral("\r");
}

}  // namespace

QString TextoNaoGerou(int erro, const QString& mensagem) {
    return TextoRecusaProcedimento(QStringLiteral("Não foi possível gerar expediente!"), erro,
                                   mensagem);
}

QString TextoNaoCancelou(int erro, const QString& mensagem) {
    return TextoRecusaProcedimento(QStringLiteral("Não foi possível cancelar expediente!"), erro,
                                   mensagem);
}

QString PerguntaApagar(int estado) {
    // A state outside 1 and 2, including 0, gets the question about giving up an inclusion.
    return estado == Navegando || estado == Salvo
               ? QStringLiteral("Deseja cancelar este registro?")
               : QStringLiteral("Deseja cancelar a inclusão do registro?");
}

ControlesDoEstado ControlesNoEstado(int estado, bool especial) {
    // The bools have no defaults, so a field added to the struct must be assigned here. State 0
    // leaves only the new, close and document controls on; 1 adds the Apagar button and the
    // special-deadline box; 2 trades the first group for saving and the template; 3 adds the
    // composing controls to those of 2.
    ControlesDoEstado c;
    c.novoFecharDocumento = estado == Parado || estado == Navegando;
    c.salvarModelo = estado == Salvo || estado == Compondo;
    c.apagarVisivel = estado >= Navegando && estado <= Compondo;
    c.apagarTexto = estado == Compondo ? QStringLiteral("&Cancelar") : QStringLiteral("&Apagar");
    c.composicao = estado == Compondo;
    c.especialEDestinatarios = estado >= Navegando && estado <= Compondo;
    // The deadline can be edited only while composing a special writ, which matches the editavel
    // flag of PrazoDoExpediente.
    c.prazo = estado == Compondo && especial;
    return c;
}

}  // namespace expedir
