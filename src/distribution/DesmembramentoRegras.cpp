/*
 * Checks whether a case may be split and composes the texts shown before and after the attempt.
 * RecusaDesmembramento answers only the first obstacle found, so the order of its tests decides
 * what the user reads. The other functions just format values given to them.
 */
#include "distribution/DesmembramentoRegras.h"

#include <QStringList>

namespace {

// An invalid or null variant and a text of spaces all count as not chosen.
bool Vazio(const QVariant& valor) {
    return !valor.isValid() || valor.isNull() || valor.toString().trimmed().isEmpty();
}

}  // namespace

std::optional<Recusa> RecusaDesmembramento(const DadosDesmembramento& dados) {
    // Names no control to focus, unlike the refusals that follow.
    if (!dados.NoSetorDoUsuario)
        return Recusa{QStringLiteral("Este processo não poderá ser desmembrado por não se "
                                     "encontrar na Distribuição ou no setor apropriado"),
                      TipoMensagem::Aviso};
    // Tested before the comparison below, so that 0 chosen of 0 available asks for a choice
    // instead of complaining that all were chosen.
    if (dados.Selecionadas == 0)
        return Recusa{QStringLiteral("Favor escolher pelo menos uma Parte para o desmembramento "
                                     "de autos do processo!"),
                      TipoMensagem::Aviso, -1, QStringLiteral("dbgProcessoParte")};
    // At least one party has to remain in the original case: 3 chosen of 3 not excluded is
    // refused, 2 of 3 passes.
    if (dados.Selecionadas == dados.NaoExcluidas)
        return Recusa{QStringLiteral("Não é possível escolher todas as Partes para o "
                                     "desmembramento de autos do processo!"),
                      TipoMensagem::Aviso, -1, QStringLiteral("dbgProcessoParte")};
    if (dados.ExcluidaSelecionada)
        return Recusa{QStringLiteral("Não é possível desmembrar Parte(s) excluída(s)!"),
                      TipoMensagem::Aviso, -1, QStringLiteral("dbgProcessoParte")};
    if (Vazio(dados.JuizId))
        return Recusa{QStringLiteral("Favor informar o juiz que autorizou o desmembramento de "
                                     "autos do processo!"),
                      TipoMensagem::Aviso, -1, QStringLiteral("intJuizId")};
    if (dados.Motivo.trimmed().isEmpty())
        return Recusa{QStringLiteral("Favor informar o motivo para o desmembramento de autos do "
                                     "processo!"),
                      TipoMensagem::Aviso, -1, QStringLiteral("strMotivo")};
    return std::nullopt;
}

// Joins with bare commas and no spaces; an empty list gives an empty text.
QString IdsDesmembramento(const QList<int>& escolhidas) {
    QStringList ids;
    for (int id : escolhidas) ids << QString::number(id);
    return ids.join(u',');
}

QString AvisoForaDoSetor(const QString& numeroUnico) {
    return QStringLiteral("ATENÇÃO: Processo ") + numeroUnico +
           QStringLiteral(
               " NÃO poderá ser desmembrado por não se encontrar na Distribuição ou no "
               "setor apropriado.");
}

// The message is placed in the middle of a sentence and followed by a full stop.
QString FalhaDesmembramento(const QString& mensagem) {
    return QStringLiteral(
               "Não foi possível finalizar o desmembramento de autos do processo! "
               "\n\rOcorreu o erro ") +
           mensagem +
           QStringLiteral(
               ".\n\rPor favor, tente novamente.\n\rSe esse erro repetir várias "
               "vezes, entre em contato com a Administração do sistema.");
}

QString SucessoDesmembramento(const QString& numeroNovo) {
    return QStringLiteral(
               "Desmembramento de autos do processo realizado com sucesso! \n\rO "
               "número do novo processo é ") +
           numeroNovo + QStringLiteral(".");
}

// Pads on the left and does not shorten: "123" at size 5 becomes "00123", while a text already
// longer than the size comes back whole.
QString NumeroComZeros(const QString& numero, int tamanho) {
    return numero.rightJustified(tamanho, u'0');
}
