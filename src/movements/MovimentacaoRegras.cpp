/*
 * Answers the movement form's questions with functions that keep no state: input comes in as
 * arguments and the answer is a value, an optional text or a Recusa. FlagsDoTipo turns a catalogue
 * row into FlagsTipoMovimento, which PaineisDoTipo, LoteVisivel, DetalheExigido and
 * ProtocoloDaGravacao then read, so a flag changed there moves panels, checks and recording
 * together. DetalhesExigidos runs the details through DetalheExigido in checking order, and
 * MensagemDoDetalhe words them. The batch functions write a line and parse it back by fixed
 * positions, so their constants must change together. An empty optional means there is nothing to
 * refuse, announce or ask.
 */
#include "movements/MovimentacaoRegras.h"

#include "framework/Vocabulario.h"

namespace {

// Eight characters wide: after the 25 of the number it fills indexes 25 to 32, so the id starts at
// index 33. Another width must be matched in kInicioIdLote and kTamanhoNumeroDuplicado.
const QString kSeparadorLote = QStringLiteral("   >>   ");
constexpr int kTamanhoNumeroLote = 25;
// Falls just past the '>>' (indexes 28 and 29), on the separator's last three spaces, which
// IdDaLinhaLote trims away.
constexpr int kInicioIdLote = 30;  // character 31
// Three of the 15 are separator spaces, which leaves 12 for the id; the largest 32-bit int needs
// ten.
constexpr int kTamanhoIdLote = 15;
// The 25 characters of the number plus two separator spaces, which the trim removes.
constexpr int kTamanhoNumeroDuplicado = 27;

constexpr int kTipoRetornoQualquer = 11010;
constexpr int kTipoConclusao = 51;
constexpr int kTipoPeticao = 85;
constexpr int kTipoDocumento = 581;
constexpr int kGrupoMandados = 2;  // the document group of writs
constexpr int kTipoSecretario = 11383;
constexpr int kTipoJulgamento = 848;
// A positive number, so the test for ids of 0 or less does not catch it and it needs a comparison
// of its own.
constexpr int kProcessoNaoCarregado = 99999999;

}  // namespace

// rightJustified pads but does not cut, so the trimmed number must have at most 25 characters.
// With 26 the separator moves one place right, the id slice begins at a '>' and IdDaLinhaLote
// reads 0.
QString LinhaLoteProcesso(const QString& numero, int processoId) {
    return numero.trimmed().rightJustified(kTamanhoNumeroLote, QLatin1Char('0')) + kSeparadorLote +
           QString::number(processoId);
}

// For id 98765 the slice is three spaces and the digits. A line that ends too early gives an empty
// slice, and toInt turns that, like any text that is not a number, into 0.
int IdDaLinhaLote(const QString& linha) {
    return linha.mid(kInicioIdLote, kTamanhoIdLote).trimmed().toInt();
}

// Keeps the zeros LinhaLoteProcesso put in front, so a number compared with it must be padded to
// 25 characters too.
QString NumeroDaLinhaLote(const QString& linha) {
    return linha.left(kTamanhoNumeroDuplicado).trimmed();
}

bool NovoPermitido(const std::optional<UltimoProtocolo>& ultimo, int setorSessao) {
    if (!ultimo) return true;
    // After a send from sector 3 to sector 7 both may start a movement; after a return from 7 to 3
    // only sector 3 may, by the last line.
    if (ultimo->bolProtocolo == QLatin1Char('1'))
        return ultimo->intSetorOrigemId == setorSessao || ultimo->intSetorDestinoId == setorSessao;
    return ultimo->intSetorDestinoId == setorSessao;
}

std::optional<QString> RecusaCondicaoRemessa(bool principalEnviado,
                                             const std::optional<UltimoProtocolo>& doAdicionado,
                                             int tipoMovimento) {
    // Tested first, so a batch of this type may mix sent and unsent cases.
    if (tipoMovimento == kTipoRetornoQualquer) return std::nullopt;
    // A case without any send or return counts as not sent, just like one whose latest movement is
    // a return.
    const bool adicionadoEnviado = doAdicionado && doAdicionado->bolProtocolo == QLatin1Char('1');
    if (principalEnviado && !adicionadoEnviado)
        return QStringLiteral(
            "Processo informado não Encontra-se na mesma condição do principal (em remessa).");
    if (!principalEnviado && adicionadoEnviado)
        return QStringLiteral(
            "Processo informado (em remesssa) não encontra-se na mesma condição do principal.");
    return std::nullopt;
}

std::optional<QString> AvisoSetorProcesso(int setorProcesso, int setorSessao,
                                          const std::optional<DestinoRemessa>& destino) {
    if (setorProcesso == setorSessao || !destino) return std::nullopt;
    // No notice either when the last remittance came to the session's own sector, even if
    // setorProcesso says otherwise.
    if (destino->intSetorDestinoId == setorSessao || destino->intSetorOrigemRemessaId == 0)
        return std::nullopt;
    // A name made only of spaces would leave a hole in the sentence below, so it gets the text
    // without a name.
    if (destino->strSetor.trimmed().isEmpty())
        return QStringLiteral(
            "O processo está em outro setor. Algumas funcionalidades foram inativadas.");
    return QStringLiteral("O processo está no setor ") + destino->strSetor +
           QStringLiteral(". Algumas funcionalidades foram inativadas.");
}

// The tests are independent and add up, so one type can open several panels. The set carries no
// order and absorbs repeats, which lets several flags share a panel.
QSet<Painel> PaineisDoTipo(const FlagsTipoMovimento& f, bool comPartes) {
    QSet<Painel> paineis;
    // The secretary's type opens the judge's panel even without the juiz flag; DetalheExigido then
    // asks for Secretario in place of Juiz.
    if (f.juiz || f.tipo == kTipoSecretario) paineis << Painel::Juiz;
    if (f.setor) paineis << Painel::SetorDestino;
    if (f.conclusao) paineis << Painel::TipoConclusao;
    if (f.peticao) paineis << Painel::TipoPeticao;
    if (f.documento) paineis << Painel::Documento;
    if (f.destinatario) paineis << Painel::Destinatario;
    if (f.leilao || f.tribunal || f.audiencia) paineis << Painel::DtaHraLocal;
    if (f.apenso) paineis << Painel::Apenso;
    if (f.decisaoAnterior) paineis << Painel::DecisaoAnterior;
    if (f.mandadoOficio) paineis << Painel::MandadoOficio;
    if (f.distribuicao || f.redistribuicao) paineis << Painel::TipoDistribuicao;
    if (f.ato) paineis << Painel::AtoPublicado;
    // comPartes affects only the panel: DetalheExigido asks for Parte by the flag alone.
    if (f.parte && comPartes) paineis << Painel::Parte;
    if (f.tipo == kTipoJulgamento) paineis << Painel::Julgamento;
    return paineis;
}

bool LoteVisivel(const FlagsTipoMovimento& flags, int documentoGrupo) {
    // The exceptions come before the parte flag so that they win over it. Type 581 asking for
    // parties keeps the tab with group 2 and loses it with group 3.
    if (flags.tipo == kTipoPeticao) return true;
    if (flags.tipo == kTipoDocumento && documentoGrupo == 2) return true;
    return !flags.parte;
}

QString ContadorMovimento(int tamanho) {
    // The limit stands here as text and below as kTamanhoMaximoMovimento; both must change
    // together. Nothing is clamped, so 7801 characters show -1 remaining.
    return QString::number(tamanho) +
           QStringLiteral("/7800                                         ") +
           QString::number(kTamanhoMaximoMovimento - tamanho) +
           QStringLiteral(" Caracter(es) restante(s).");
}

FlagsTipoMovimento FlagsDoTipo(int tipo, const std::function<QString(const QString&)>& coluna) {
    // The comparison is exact: 'N', an empty text or a lower-case 's' leaves the flag false.
    const auto flag = [&coluna](const char* nome) {
        return coluna(QString::fromLatin1(nome)) == QLatin1String("S");
    };
    FlagsTipoMovimento f;
    f.tipo = tipo;
    f.juiz = flag("bolSolicitaJuiz");
    f.setor = flag("bolSolicitaSetor");
    f.conclusao = flag("bolSolicitaConclusao");
    f.peticao = flag("bolSolicitaTipoPeticao");
    f.documento = flag("bolSolicitaDocumento");
    f.destinatario = flag("bolSolicitaDestinatario");
    f.leilao = flag("bolSolicitaLeilao");
    f.tribunal = flag("bolSolicitaTribunal");
    f.audiencia = flag("bolSolicitaAudiencia");
    f.apenso = flag("bolSolicitaApenso");
    f.decisaoAnterior = flag("bolSolicitaDecisaoAnterior");
    f.mandadoOficio = flag("bolSolicitaMandadoOficio");
    f.distribuicao = flag("bolDistribuicao");
    f.redistribuicao = flag("bolRedistribuicao");
    f.ato = flag("bolSolicitaAto");
    f.parte = flag("bolSolicitaParte");
    return f;
}

bool ProcessoCarregadoConfere(int cabecalho, int digitado, std::optional<int> linhaDaLista) {
    // Testing one id for 0 is enough, because the equality then rules out 0 for the other as well.
    if (cabecalho == 0 || cabecalho != digitado) return false;
    return !linhaDaLista || *linhaDaLista == digitado;
}

bool TeclaRecusadaNoNumeroDoTipo(const QString& texto) {
    // Keys such as Backspace carry an empty or unprintable text and must pass, or the field could
    // not be edited.
    if (texto.isEmpty() || !texto.at(0).isPrint()) return false;
    return !texto.at(0).isDigit();
}

bool DetalheExigido(DetalheMovimento detalhe, const FlagsTipoMovimento& f,
                    const SituacaoDetalhes& s) {
    using enum DetalheMovimento;
    // There is no default label, so a compiler can warn when a new detail has no case; the return
    // after the switch only serves values outside the enum.
    switch (detalhe) {
        case Tipo:
            return true;
        case Localizacao:
            return s.mudarLocalizacao;
        case JuizDeclinio:
            return s.declinio;
        case Secretario:
            return f.tipo == kTipoSecretario;
        case Juiz:
            // Keeps judge and secretary exclusive: type 11383 asks for the secretary even when its
            // juiz flag is set.
            return f.juiz && f.tipo != kTipoSecretario;
        case Parte:
            return f.parte;
        case Descricao:
            return f.tipo != kTipoConclusao;
        case TipoConclusao:
            return f.conclusao;
        case Destinatario:
            return f.destinatario;
        case Oab:
        case Advogado:
            return f.destinatario && s.advogado;
        case SetorDestino:
            return f.setor;
        case GrupoDocumento:
            return f.documento;
        case AtoPublicado:
        case DataPublicacao:
            return f.ato;
        case SituacaoEvento:
        case DataEvento:
        case LocalEvento:
            return f.leilao || f.tribunal || f.audiencia;
        case ProcessoApensado:
        case VolumesApensado:
            return f.apenso;
        case TransitoEmJulgado:
            // From here on details wait for aposApenso. A second call with it true returns the
            // earlier details again along with these.
            return s.aposApenso && s.julgamento;
        case TipoPeticao:
            return s.aposApenso && f.peticao;
        case Mandado:
            return s.aposApenso && f.tipo == kTipoDocumento && f.documento &&
                   s.grupoDocumento == kGrupoMandados;
        case PeticaoIntermediaria:
            return s.aposApenso && f.tipo == kTipoPeticao;
    }
    return false;
}

QList<DetalheMovimento> DetalhesExigidos(const FlagsTipoMovimento& flags,
                                         const SituacaoDetalhes& situacao) {
    QList<DetalheMovimento> detalhes;
    // Needs the enum to count up from 0 without gaps and PeticaoIntermediaria to stay last, since
    // the count derives from it. A type without flags, with nothing set on the screen, yields Tipo
    // and Descricao.
    for (int i = 0; i < kQuantidadeDetalhes; ++i)
        if (DetalheExigido(static_cast<DetalheMovimento>(i), flags, situacao))
            detalhes.append(static_cast<DetalheMovimento>(i));
    return detalhes;
}

QString MensagemDoDetalhe(DetalheMovimento detalhe) {
    using enum DetalheMovimento;
    switch (detalhe) {
        case Tipo:
            return {};
        case Localizacao:
            return QStringLiteral("É necessário informar a nova localização física do processo.");
        case JuizDeclinio:
            return QStringLiteral(
                "É necessário informar o Juiz que determinou o Declínio de Competência.");
        case Secretario:
            return QStringLiteral("É necessário informar o Secretário.");
        case Juiz:
            return QStringLiteral("É necessário informar o Juiz.");
        case Parte:
            return QStringLiteral("É necessário selecionar pelo menos uma parte.");
        case Descricao:
            return QStringLiteral("É necessário preencher a descrição do movimento.");
        case TipoConclusao:
            return QStringLiteral("É necessário informar o tipo de conclusão.");
        case Destinatario:
            return QStringLiteral("É necessário informar o destinatário.");
        case Oab:
            return QStringLiteral("É necessário informar a OAB do advogado.");
        case Advogado:
            return QStringLiteral("É necessário informar o advogado.");
        case SetorDestino:
            return QStringLiteral("É necessário informar o setor de destino.");
        case GrupoDocumento:
            return QStringLiteral("É necessário informar o grupo do documento.");
        case AtoPublicado:
            return QStringLiteral("É necessário informar o ato publicado ou republicado.");
        case DataPublicacao:
            return QStringLiteral(
                "É necessário informar a data da publicação ou republicação do ato.");
        case SituacaoEvento:
            return QStringLiteral("É necessário informar a situação do evento.");
        case DataEvento:
            return QStringLiteral("É necessário informar a data do evento.");
        case LocalEvento:
            return QStringLiteral("É necessário informar o local do evento.");
        case ProcessoApensado:
            return QStringLiteral("É necessário informar o processo a ser apensado.");
        case VolumesApensado:
            return QStringLiteral(
                "É necessário informar a quantidade de volumes do processo a ser apensado.");
        case TransitoEmJulgado:
            return QStringLiteral("É necessário informar a data do trânsito em julgado.");
        case TipoPeticao:
            return QStringLiteral("É necessário informar o tipo de petição.");
        case Mandado:
            return QStringLiteral("É necessário informar o mandado");
        case PeticaoIntermediaria:
            return QStringLiteral("É necessário informar a petição intermediária");
    }
    return {};
}

std::optional<Recusa> RecusaGravacaoMovimento(const DadosGravacaoMovimento& dados) {
    // Judged before the loaded case, so when both fail the user hears of the empty list. Either
    // count at 0 is enough to refuse.
    if (dados.ProcessosNoLote == 0 || dados.LinhasDaLista == 0)
        return Recusa{QStringLiteral("Nenhum processo na lista para movimentar.\rClique na aba "
                                     "Movimento em Lote e digite o(s) processo(s)."),
                      TipoMensagem::Aviso,
                      -1,
                      {}};
    if (dados.ProcessoCarregado <= 0 || dados.ProcessoCarregado == kProcessoNaoCarregado)
        return Recusa{QStringLiteral("O processo não foi carregado totalmente. Feche a janela de "
                                     "movimentação, abra novamente e tente.\rSe o erro persistir, "
                                     "entre em contato com o setor de atendimento ao usuário."),
                      TipoMensagem::Erro,
                      -1,
                      {}};
    return std::nullopt;
}

std::optional<QString> PerguntaConclusaoAberta(const DadosGravacaoMovimento& dados,
                                               bool semRecebimento, bool devolucaoSemRecebimento) {
    // Each pending state matters to one profile only: a magistrate's type ignores
    // devolucaoSemRecebimento, and a registry type ignores semRecebimento.
    if (dados.PerfilDoTipo == perfil::Magistrado && semRecebimento)
        return QStringLiteral(
            "O processo se encontra pendente de recebimento para conclusão. "
            "Deseja fazer esse recebimento agora e já cadastrar a movimentação?");
    if (dados.PerfilDoTipo == perfil::Cartorio && devolucaoSemRecebimento)
        return QStringLiteral(
            "O processo se encontra pendente de recebimento após conclusão. "
            "Deseja fazer esse recebimento agora e já cadastrar a movimentação?");
    return std::nullopt;
}

ProtocoloGravacao ProtocoloDaGravacao(const DadosGravacaoMovimento& dados) {
    ProtocoloGravacao p;
    // An empty or non-numeric code converts to 0 and so counts as no code. A code such as "3"
    // would have the remittance checked without being a send or a return.
    p.conferirRemessa = dados.Protocolo.toInt() != 0;
    p.envio = dados.Protocolo == u"1";
    p.entrega = p.envio || dados.Protocolo == u"2";
    // Reads entrega, so it must come after it. Code "2" with Flags.setor false gives entrega and
    // semSetor true and envio false.
    p.semSetor = p.entrega && !dados.Flags.setor;
    p.sobrestamento = dados.Sobrestamento == u"S";
    return p;
}

Recusa RecusaProcessoApensado(const QString& principal) {
    return Recusa{QStringLiteral("Este processo está apensado a outro.\rVocê deve movimentar "
                                 "primeiro o processo principal No. %1.")
                      .arg(principal),
                  TipoMensagem::Erro,
                  -1,
                  {}};
}
