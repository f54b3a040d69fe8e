/*
 * Decides, from facts the caller has already gathered, whether a recipient or a bailiff may be
 * linked to a writ, and words the questions put to the user. The checks for recipients return
 * nothing when the link may go on, or the first refusal that applies, with the tab and control it
 * concerns. The bailiff needs more than yes or no, so DecidirOficial returns an action and fills
 * in a refusal only when that action is Recusar.
 */
#include "writs/DestinatariosMandadoRegras.h"

#include "writs/ExpedirMandadoRegras.h"
#include "writs/SituacaoMandado.h"

namespace destinos {

namespace {

// Control names are read as Latin-1, so they must stay within that character set.
Recusa NaAba(const QString& mensagem, int aba, const char* controle) {
    return Recusa{mensagem, TipoMensagem::Simples, aba, QString::fromLatin1(controle)};
}

}  // namespace

const QString kPerguntaExcluir = QStringLiteral("Deseja excluir esta parte deste expediente?");

// The two answers are independent. At kEntregue recipients may change but the bailiff may not; an
// arrest warrant at kGerado is the reverse, since mandadoPrisao closes only the recipients.
Habilitados HabilitadosNaSituacao(bool mandadoNaLista, int situacao, bool mandadoPrisao) {
    if (!mandadoNaLista) return {false, false};
    // A writ issued for the central takes its recipients until the central
    // has received it.
    const bool naSecretaria = situacao == mandado::kGerado || situacao == mandado::kEntregue ||
                              situacao == mandado::kGeradoCentral ||
                              situacao == mandado::kEnviadoCentral;
    return {naSecretaria && !mandadoPrisao, situacao == mandado::kGerado};
}

// The empty choice is tested first, because JaNoMandado only means something for a row that was
// chosen.
std::optional<Recusa> RecusaIncluirParte(const DadosInclusao& dados) {
    if (dados.Escolhido.trimmed().isEmpty())
        return NaAba(QStringLiteral("Escolha uma parte para vincular ao expediente."),
                     expedir::AbaParteTestemunha, "intProcessoParteID");
    if (dados.JaNoMandado)
        return NaAba(QStringLiteral("Parte já vinculada ao expediente! Escolha outra parte."),
                     expedir::AbaParteTestemunha, "intProcessoParteID");
    return std::nullopt;
}

// Same order of checks as for a party, but the refusal points to the witness chooser on the same
// tab.
std::optional<Recusa> RecusaIncluirTestemunha(const DadosInclusao& dados) {
    if (dados.Escolhido.trimmed().isEmpty())
        return NaAba(QStringLiteral("Escolha uma testemunha para vincular ao expediente."),
                     expedir::AbaParteTestemunha, "intProcessoTestemunhaId");
    if (dados.JaNoMandado)
        return NaAba(
            QStringLiteral("Testemunha já vinculada ao expediente! Escolha outra testemunha."),
            expedir::AbaParteTestemunha, "intProcessoTestemunhaId");
    return std::nullopt;
}

// Applying it twice changes nothing, so a name already in this form compares equal to itself: "
// josé " becomes "JOSÉ" and stays so.
QString NomeOutroDestinatario(const QString& digitado) {
    return digitado.trimmed().toUpper();
}

std::optional<Recusa> RecusaIncluirOutro(const DadosOutroDestinatario& dados) {
    if (dados.Tipo.trimmed().isEmpty())
        return NaAba(
            QStringLiteral("Informe o tipo de Outro Destinatário a vincular ao expediente."),
            expedir::AbaParteTestemunha, "IntTipoOutraParteId");
    // Tests the normalized name, so one made only of spaces is refused as missing.
    if (NomeOutroDestinatario(dados.Nome).isEmpty())
        return NaAba(
            QStringLiteral("Informe o nome do Outro Destinatário a vincular ao expediente."),
            expedir::AbaParteTestemunha, "strOutraParte");
    if (dados.NomeJaNoMandado)
        return NaAba(
            QStringLiteral("Destinatário já vinculada ao expediente! Escolha outro Destinatário."),
            expedir::AbaParteTestemunha, "strOutraParte");
    return std::nullopt;
}

// The order of the tests matters: a recipient must exist before the choice of bailiff is even
// looked at.
DecisaoOficial DecidirOficial(const DadosOficial& dados) {
    if (!dados.TemDestinatario)
        return {AcaoOficial::Recusar, NaAba(QStringLiteral("Primeiro inclua uma parte/testemunha."),
                                            expedir::AbaParteTestemunha, "intProcessoParteID")};
    bool numero = false;
    const int escolhido = dados.Escolhido.trimmed().toInt(&numero);
    // Empty text, text that is no number and a number too large for an int all leave numero false;
    // zero and negative ids are refused with them.
    if (!numero || escolhido <= 0)
        return {AcaoOficial::Recusar,
                NaAba(QStringLiteral("Escolha um oficial de justiça para vincular ao expediente."),
                      expedir::AbaOficial, "intOficialJusticaId")};
    // Must precede the contains test, which would refuse this case too. Choosing 7 gives Nada when
    // the list is {7}, Recusar when it is {7, 9}, Vincular when it is empty and Substituir when it
    // is {9}.
    if (dados.DoMandado == QList<int>{escolhido}) return {AcaoOficial::Nada, std::nullopt};
    if (dados.DoMandado.contains(escolhido))
        return {AcaoOficial::Recusar,
                NaAba(QStringLiteral("Oficial de Justiça já vinculado ao expediente! Escolha outro "
                                     "oficial de justiça."),
                      expedir::AbaOficial, "intOficialJusticaId")};
    if (dados.DoMandado.isEmpty()) return {AcaoOficial::Vincular, std::nullopt};
    return {AcaoOficial::Substituir, std::nullopt};
}

QString PerguntaOutrosExpedientes(const QString& outrosExpedientes) {
    return outrosExpedientes + QStringLiteral("\r\n Confirma Inclusão da parte selecionada?");
}

QString PerguntaSubstituirOficial(const QString& oficialAtual) {
    return QStringLiteral("Substituir o oficial de justiça ") + oficialAtual +
           QStringLiteral(" pelo oficial de justiça selecionado?");
}

}  // namespace destinos
