/*
 * Holds the rules of the commissioners' screens as functions of their arguments alone: they open
 * no window, run no query and read no clock. The Recusa functions check fields in a fixed order
 * and answer the first failure, with its message and the control it concerns, or nullopt when all
 * is in order. The caller supplies the current time and the results of searches for duplicates.
 */
#include "writs/ComissariosRegras.h"

namespace comissarios {

namespace {

Recusa Erro(const QString& mensagem, const char* controle) {
    return {mensagem, TipoMensagem::Erro, -1, QString::fromLatin1(controle)};
}

}  // namespace

// Keeps digits in their order and drops the rest: "12-3a" gives "123", and an empty phone mask
// such as "() -" gives "", which is how RecusaComissario sees a missing telephone.
QString SoDigitos(const QString& texto) {
    QString digitos;
    for (const QChar c : texto)
        if (c.isDigit()) digitos.append(c);
    return digitos;
}

// Blanks around the number are accepted, as is a sign: " 42 " gives 42 and "-5" gives -5. Empty
// text, "12a" and values beyond int, such as "2147483648", give nullopt.
std::optional<int> NumeroDigitado(const QString& texto) {
    bool ok = false;
    const int numero = texto.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return numero;
}

std::optional<Recusa> RecusaComissario(const DadosComissario& dados) {
    if (dados.Nome.trimmed().isEmpty())
        return Erro(QStringLiteral("Um nome de comissário deve ser informado."),
                    "strComissarioJustica");
    // Only a residential or a mobile telephone reaches a commissioner on duty.
    if (SoDigitos(dados.FoneResidencial).isEmpty() && SoDigitos(dados.Celular).isEmpty())
        return Erro(QStringLiteral("Um telefone deve ser informado."), "strFoneResidencial");
    if (dados.MunicipioId.trimmed().isEmpty())
        return Erro(QStringLiteral("O município não foi informado."), "intMunicipioId");
    if (!NumeroDigitado(dados.Matricula))
        return Erro(QStringLiteral("A matrícula deve ser um número."), "intMatriculaId");
    if (!NumeroDigitado(dados.UsuarioId))
        return Erro(QStringLiteral("O ID do usuário deve ser um número."), "intUsuarioId");
    // The caller determines both duplicate flags; they are looked at only once both numbers have
    // proved readable.
    if (dados.MatriculaDeOutro)
        return Erro(QStringLiteral("Um comissário com a mesma matrícula já existe."),
                    "intMatriculaId");
    if (dados.UsuarioDeOutro)
        return Erro(QStringLiteral("Um usuário com a mesma identificação já existe."),
                    "intUsuarioId");
    return std::nullopt;
}

std::optional<Recusa> RecusaSolicitacao(const DadosSolicitacao& dados) {
    if (dados.ResumoDescricao.trimmed().isEmpty())
        return Erro(QStringLiteral("Você deve fornecer um resumo da descrição"),
                    "strDescSolicitacaoCurta");
    if (dados.Descricao.trimmed().isEmpty())
        return Erro(QStringLiteral("Você deve fornecer uma descrição"), "strDescricaoSolicitacao");
    if (dados.Origem.trimmed().isEmpty())
        return Erro(QStringLiteral("Você deve fornecer uma origem"), "BolOrigemSolicitacao");
    return std::nullopt;
}

// An untouched mask such as "____-__.____" gives an empty string. Otherwise "0012345-67.2010"
// becomes "12345-67.2010".
QString NumeroUnicoDigitado(const QString& texto) {
    QString semSeparadores = texto;
    semSeparadores.remove(u'-').remove(u'.').remove(u'_');
    if (semSeparadores.trimmed().isEmpty()) return {};
    // Starts again from the typed text: "-" and "." were removed only for the emptiness test and
    // stay in the result.
    QString numero = texto;
    numero.remove(u'_').remove(u' ');
    while (numero.startsWith(u'0')) numero.remove(0, 1);
    return numero;
}

std::optional<Recusa> RecusaDestino(const DadosDestino& dados) {
    if (dados.Destino.trimmed().isEmpty())
        return Erro(QStringLiteral("Você não informou um destino"), "strDestino");
    // A date equal to Agora passes; only an earlier or invalid one is refused.
    if (!dados.Data.isValid() || dados.Data < dados.Agora)
        return Erro(
            QStringLiteral("A data/hora da diligência não pode ser anterior ao do cadastro"),
            "dtaDiligencia");
    return std::nullopt;
}

QColor CorDoDestino(const QString& objetivoAtingido, const QDateTime& data,
                    const QDateTime& agora) {
    // Tested first, so a destination whose objective was met is grey whatever its date. Of the
    // rest, past ones are white; future, current and undated ones are green.
    if (objetivoAtingido == u"S") return QColor(0xC0, 0xC0, 0xC0);
    if (data.isValid() && data < agora) return Qt::white;
    return QColor(0x33, 0xFF, 0x99);
}

// Only the first reason found is reported: with 2 diligences, 1 without destination and 3
// destinations without commissioner, the text names the missing destination alone. An empty answer
// means the request can be consolidated.
QString MotivoNaoConsolidavel(const DiligenciasDaSolicitacao& d) {
    QString motivo;
    if (d.Diligencias == 0)
        motivo = QStringLiteral("Não existe nenhuma diligência criada para esta solicitação.");
    else if (d.SemDestino > 0)
        motivo = QStringLiteral("Uma diligência não teve seu(s) destino(s) cadastrado(s).");
    else if (d.DestinosSemComissario > 0)
        motivo =
            QStringLiteral("Um dos destinos de diligência não teve nenhum comissário cadastrado.");
    if (motivo.isEmpty()) return {};
    return QStringLiteral("A solicitação não pode ser consolidada:\r- ") + motivo;
}

std::optional<Recusa> RecusaConsolidacao(const DadosConsolidacao& dados) {
    if (dados.SolicitacaoId.trimmed().isEmpty())
        return Erro(QStringLiteral("Solicitação não informada"), "intSolicitacaoId");
    if (dados.Observacao.trimmed().isEmpty())
        return Erro(QStringLiteral("Observação não informada"), "strObservacaoJuiz");
    if (dados.JuizId.trimmed().isEmpty())
        return Erro(QStringLiteral("Juiz não informado"), "IntJuizId");
    return std::nullopt;
}

// Only builds the question; asking it is left to the caller. outroProcesso is used only when
// desseProcesso is false.
QString PerguntaNumeroARDuplicado(bool desseProcesso, const QString& outroProcesso) {
    return QStringLiteral("Número de AR já foi cadadastra para ") +
           (desseProcesso ? QStringLiteral(" esse processo")
                          : QStringLiteral("outro Processo No. ") + outroProcesso) +
           QStringLiteral(".\rDeseja salvar a AR com número duplicado ?");
}

}  // namespace comissarios
