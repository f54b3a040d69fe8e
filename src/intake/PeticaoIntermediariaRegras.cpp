/*
 * Works only on the values passed in and keeps no state, so the caller fetches flags, codes and
 * server times first. Required fields pass through a chain: CamposFaltantes lists the gaps,
 * MensagemCamposObrigatorios joins their lines, and RecusaPeticaoIntermediaria wraps the result as
 * a refusal. For a slip, CodigoBoletoEfetivo comes before MensagemErroBoleto, because it may turn
 * an error code into 0. The other functions build the texts and flags of the save, settle rights
 * by profile and word the failures of the procedures.
 */
#include "intake/PeticaoIntermediariaRegras.h"

#include "framework/Vocabulario.h"

namespace peticao_intermediaria {

bool PermiteSemCustas(int tipoPeticaoId) {
    return tipoPeticaoId == 699 || tipoPeticaoId == 700;
}

// The description is read only for types other than 672, so it may be empty for that one. Both
// branches put the type's name last.
QString TextoMovimento(int tipoPeticaoId, const QString& descricaoRecebimento,
                       const QString& nomeTipo) {
    if (tipoPeticaoId == kTipoProtocolizado) return QStringLiteral("Protocolizado ") + nomeTipo;
    return descricaoRecebimento + QStringLiteral(" de ") + nomeTipo;
}

// Quotes are removed before the signature is joined, so only the observation loses them and the
// login goes in as given. Passing a text that is already signed adds a second signature line.
QString ObservacaoAssinada(const QString& observacao, const QString& login) {
    QString texto = observacao;
    texto.remove(u'"');
    return texto + QStringLiteral("\r\n   Resp: ") + login;
}

// Trimming comes first, so that a leading blank does not take the place of a digit. With dezessete
// false, "123456789012" gives "12345678901"; a shorter text comes back whole, since the length is
// not checked here.
QString NumeroBoletoSemDv(const QString& digitado, bool dezessete) {
    return digitado.trimmed().left(dezessete ? 17 : 11);
}

// comarcaTipo2 makes semCustas irrelevant. With no slip, a type that generates costs and semCustas
// true, the flag is 'N' in other districts but 'S' when comarcaTipo2 is true.
QString FlagSemBoleto(bool semBoleto, bool geraCustas, bool comarcaTipo2, bool semCustas) {
    const bool devido = semBoleto && geraCustas && (comarcaTipo2 || !semCustas);
    return devido ? QStringLiteral("S") : QStringLiteral("N");
}

bool PodeAlterar(int perfilId, bool tipoDistribuidor, bool tipoSecretario) {
    return (tipoDistribuidor && perfilId == perfil::Distribuicao) ||
           (tipoSecretario && (perfilId == perfil::Magistrado || perfilId == perfil::Cartorio));
}

// A type with neither flag can be altered by no profile, yet these two profiles can still delete
// it.
bool PodeApagar(int perfilId, bool tipoDistribuidor, bool tipoSecretario) {
    return perfilId == perfil::Gestor || perfilId == perfil::Administrador ||
           PodeAlterar(perfilId, tipoDistribuidor, tipoSecretario);
}

QString TituloProtocolo(bool reemitido, const QString& dataImpressao) {
    const QString titulo = QStringLiteral("PROTOCOLO DE ENTREGA - PETIÇÃO INTERMEDIÁRIA");
    if (!reemitido) return titulo;
    return titulo + QStringLiteral(" (REEMITIDO EM: ") + dataImpressao + QStringLiteral(")");
}

// The two exceptions do not overlap: -7 stands with Internet, and -4 to -6 stand without it. For
// example, -7 without Internet, with the slip and the petition both on case 50, becomes 0 in phase
// 2 but stays -7 in phase 1. Codes -1 to -3 pass through unchanged.
int CodigoBoletoEfetivo(int codigo, bool internet, int processoDoBoleto, int processo,
                        int faseCustas) {
    if (internet && (codigo == -4 || codigo == -5 || codigo == -6)) return 0;
    if (!internet && codigo == -7 && processoDoBoleto == processo && faseCustas != 1) return 0;
    return codigo;
}

// A code outside the list keeps its number in the first line and leaves the second one empty.
QString MensagemErroBoleto(int codigo) {
    QString texto;
    switch (codigo) {
        case -1:
            texto = QStringLiteral(" Usuario nao existe/ nao tem permissao");
            break;
        case -2:
            texto = QStringLiteral(" Dv Inválido");
            break;
        case -3:
            texto = QStringLiteral(" Tamanho de Numero do Boleto Invalido");
            break;
        case -4:
            texto = QStringLiteral(" O boleto não foi encontrado em tblBoleto");
            break;
        case -5:
            texto = QStringLiteral(" O boleto não foi encontrado em tblRegistroBoleto.");
            break;
        case -6:
            texto = QStringLiteral(" Não Existem custas para este boleto.");
            break;
        case -7:
            texto = QStringLiteral(" Já existe um processo para este boleto.");
            break;
        default:
            break;
    }
    return QStringLiteral("Erro N.: ") + QString::number(codigo) + QStringLiteral("\n") + texto;
}

// The hour is a whole number, so 17 covers everything up to 17:59: weekday 3 at hour 17 without a
// holiday is false, at hour 18 true. The weekday's range is not checked; PlantaoNoMomento answers
// -1 for a null weekday before it gets here.
bool MomentoDePlantao(int diaSemana, int hora, bool feriado) {
    return diaSemana == 1 || diaSemana == 7 || hora < 8 || hora > 17 || feriado;
}

QString MensagemRecebimentoInvalido(const QDateTime& recebimento) {
    return QStringLiteral("A data do recebimento da Petição Intermediária foi ") +
           recebimento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) +
           QStringLiteral(". \nEsta data não é valida.");
}

QString MensagemCamposObrigatorios(const QStringList& falhas) {
    return QStringLiteral("Os campos de cor azul tem de ser preenchidos!\n") +
           falhas.join(QStringLiteral("\n"));
}

std::vector<CampoFaltante> CamposFaltantes(const DadosPeticaoIntermediaria& dados) {
    std::vector<CampoFaltante> faltas;
    const QString parte = QStringLiteral(" * Favor preencher o campo Parte");
    // Only one source of the filer is judged: with parteNaoVinculada set, a chosen party's key
    // does not make up for a blank name.
    if (dados.parteNaoVinculada) {
        if (dados.nomeNaoVinculado.trimmed().isEmpty())
            faltas.push_back({QStringLiteral("strParteNaoVinculada"), parte});
    } else if (dados.processoParteId.isEmpty()) {
        faltas.push_back({QStringLiteral("intProcessoParteId"), parte});
    }
    if (dados.tipoPeticaoId.isEmpty())
        faltas.push_back({QStringLiteral("intTipoPeticaoId"),
                          QStringLiteral(" * Favor preencher o campo Peticao")});
    // Zero documents is accepted; only a negative count is reported.
    if (dados.quantidadeDocumentos < 0)
        faltas.push_back({QStringLiteral("intQuantidadeDocumentos"),
                          QStringLiteral(" * Favor preencher o campo Quantidade de Documentos "
                                         "corretamente")});
    if (!dados.numeroBoleto.isEmpty() && !dados.pagamentoValido)
        faltas.push_back({QStringLiteral("edtPagamento"),
                          QStringLiteral(" * Favor preencher o campo Data Pagamento corretamente "
                                         "(Obrigado ao informar o boleto)")});
    return faltas;
}

// Only the lines go into the refusal. The control names are dropped, so a caller that has to mark
// the fields needs CamposFaltantes itself.
std::optional<Recusa> RecusaPeticaoIntermediaria(const DadosPeticaoIntermediaria& dados) {
    const std::vector<CampoFaltante> faltas = CamposFaltantes(dados);
    if (faltas.empty()) return std::nullopt;
    QStringList linhas;
    for (const CampoFaltante& falta : faltas) linhas << falta.linha;
    Recusa recusa;
    recusa.Mensagem = MensagemCamposObrigatorios(linhas);
    return recusa;
}

namespace {
// msg completes the sentence "Ocorreu um erro no ", so it has to read on from those words.
QString MensagemFalha(const QString& cabeca, int erro, const QString& msg) {
    return cabeca + QStringLiteral("\nErro N.:") + QString::number(erro) +
           QStringLiteral("\n Ocorreu um erro no ") + msg +
           QStringLiteral("\n Por favor, tente novamente.");
}
}  // namespace

QString MensagemFalhaGravar(int erro, const QString& msg) {
    return MensagemFalha(
        QStringLiteral("Não foi possível Inserir/Alterar a Petição Intermediária!"), erro, msg);
}

QString MensagemFalhaExcluir(int erro, const QString& msg) {
    return MensagemFalha(QStringLiteral("Não foi possível Excluir a Petição Intermediária!"), erro,
                         msg);
}

// When the call itself failed, the text comes from falha; otherwise the procedure answered with an
// error and its own mensagem is shown.
std::optional<Recusa> RecusaEnvioPeticao(const RespostaProcedimento& resposta) {
    if (resposta.Ok()) return std::nullopt;
    return Recusa{QStringLiteral("Erro no envio das petições intermediárias\n") +
                  (resposta.falhou ? resposta.falha : resposta.mensagem)};
}

}  // namespace peticao_intermediaria
