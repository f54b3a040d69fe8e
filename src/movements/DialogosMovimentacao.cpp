/*
 * Runs the questions and dialogs around a case's movements: linking a subject, opening the
 * registration, cancelling, checking a remittance batch, receiving a conclusion, publishing and
 * choosing a type. The functions that open a form create it, fill in its case or movement and then
 * run it modally; most also accept a callback that receives the prepared form instead. Results are
 * read from the form after it closes, and checks that need no form come before it is created.
 */
#include "movements/DialogosMovimentacao.h"

#include "framework/Sessao.h"
#include "framework/Vocabulario.h"
#include "intake/FormCadastrarProcesso.h"
#include "movements/ConsultasMovimentacao.h"
#include "movements/FormCancelarMovimento.h"
#include "movements/FormDjOnline.h"
#include "movements/FormListarTipoMovimentacaoCNJ.h"
#include "movements/FormPrePublicacao.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "records/FormVincularAssunto.h"

void OferecerVincularAssunto(
    QWidget* pai, int processo,
    const std::function<void(TFormVincularAssunto&)>& AoAbrirVincularAssunto) {
    // Without a stored case there is nothing to link, so neither the query nor the question is
    // run.
    if (processo <= 0) return;
    if (QtdAssuntosProcesso(processo) > 0) return;
    if (!Confirmar(QStringLiteral("Este processo deve ter pelo menos um Assunto Vinculado. "
                                  "Deseja vincular Assunto Agora?")))
        return;
    auto vincular = TFormModelo::Criar<TFormVincularAssunto>(pai);
    vincular->AbrirProcesso(processo);
    vincular->intMunicipioComarcaId->setText(QString::number(Sessao().ComarcaId));
    // The callback replaces exec(), so a form handed to it is not shown from here.
    if (AoAbrirVincularAssunto)
        AoAbrirVincularAssunto(*vincular);
    else
        vincular->exec();
}

void AbrirCadastroProcesso(
    QWidget* pai, int processoId,
    const std::function<void(TFormCadastrarProcesso&)>& AoAbrirCadastroProcesso) {
    auto cadastro = TFormModelo::Criar<TFormCadastrarProcesso>(pai);
    cadastro->PermiteMenuParte = false;
    cadastro->PermiteExcluirEnviar = false;
    cadastro->AbrirProcesso(processoId);
    cadastro->intMunicipioComarcaId->setText(QString::number(Sessao().ComarcaId));
    if (AoAbrirCadastroProcesso)
        AoAbrirCadastroProcesso(*cadastro);
    else
        cadastro->exec();
}

bool CancelarMovimento(QWidget* pai, const MovimentoACancelar& m,
                       const std::function<void(TFormCancelarMovimento&)>& AoAbrirCancelamento) {
    // The flags are compared as text and must be exactly "N" to pass, so a blank distribution,
    // redistribution or cancellation flag also refuses. The protocol flag refuses only on "1" and
    // "2".
    if (m.bolProtocolo == u"1" || m.bolProtocolo == u"2" || m.bolDistribuicao != u"N" ||
        m.bolRedistribuicao != u"N" || m.bolCancelado != u"N" || m.intTipoMovimentoCNJId == u"0") {
        MensagemInformacao(QStringLiteral("Não é possível cancelar a movimentação selecionada."));
        return false;
    }
    TSessao& sessao = Sessao();
    // The accountant's limit is checked after the general refusal, so a movement that nobody may
    // cancel gets the general message for this profile too.
    if (sessao.PerfilId == perfil::Contadoria &&
        m.intPerfilId != QString::number(perfil::Contadoria)) {
        ShowMessage(QStringLiteral(
            "Para o perfil contator, só é permitido cancelar movimentações do tipo contadoria."));
        return false;
    }
    if (!Confirmar(QStringLiteral("Deseja cancelar o movimento selecionado?"))) return false;
    auto cancelamento = TFormModelo::Criar<TFormCancelarMovimento>(pai);
    cancelamento->ProcessoId = QString::number(m.processoId);
    cancelamento->MovimentoId = m.movimentoId;
    cancelamento->UsuarioId = sessao.UsuarioId;
    if (AoAbrirCancelamento)
        AoAbrirCancelamento(*cancelamento);
    else
        cancelamento->exec();
    // Answering Yes is not enough: the form must report the cancellation, so closing it without
    // cancelling returns false.
    if (!cancelamento->Cancelado) return false;
    MensagemInformacao(QStringLiteral("Movimento cancelado."));
    return true;
}

bool ConferirRemessaLote(const QList<int>& lote, QList<int>& apensosProtocolo) {
    // Three passes run over the whole batch, each finishing before the next begins: parties, then
    // principal cases, then appended cases. No movement is recorded here, so stopping at any point
    // leaves the cases as they were.
    for (int id : lote) {
        // A case without parties is only a warning, and the user may go on; refusing once ends the
        // check for the whole batch.
        if (PartesAtivasProcesso(id) == 0 &&
            !Confirmar(QStringLiteral("Processo No. ") + QString::number(id) +
                           QStringLiteral(" NÃO possui partes cadastradas.\rEsse processo NÃO será "
                                          "impresso no PROTOCOLO DE ENTREGA / DEVOLUÇÃO.\rDeseja "
                                          "movimentar o processo assim mesmo ?"),
                       TipoMensagem::Aviso))
            return false;
    }
    for (int id : lote) {
        // Here there is no choice: one case appended to an active principal refuses the batch.
        if (const std::optional<PrincipalAtivo> principal = LerPrincipalAtivo(id)) {
            MensagemErro(QStringLiteral("O processo ") + QString::number(id) +
                         QStringLiteral(" está apensado´ ao processo ") +
                         principal->intProcessoPrincipalId +
                         QStringLiteral(". Este tipo de movimentação só é permitida a partir do "
                                        "processo principal."));
            return false;
        }
    }
    QString lista;
    // The caller's list is emptied only once the first two passes succeed. A No further down
    // leaves it partly filled, so it is meaningful only when the function returns true.
    apensosProtocolo.clear();
    for (int id : lote) {
        const QList<int> apensos = ApensosAtivos(id);
        if (apensos.isEmpty()) continue;
        for (int apenso : apensos) {
            lista += QStringLiteral("\r   - ") + QString::number(apenso);
            apensosProtocolo.append(apenso);
        }
        if (!Confirmar(QStringLiteral("Existem processos apensados ao processo ") +
                       QString::number(id) +
                       QStringLiteral(". Todos esses processos serão movimentados em cadeia.\r"
                                      "Lista de processos apensados:") +
                       lista + QStringLiteral("\rDeseja continuar?")))
            return false;
    }
    return true;
}

bool ReceberConclusoDoProcesso(int processoId) {
    TSessao& sessao = Sessao();
    int recebidos = 0;
    {
        // The wait cursor lives only in this block, so it is gone before the messages that follow
        // the block.
        CursorEspera espera;
        try {
            // A magistrate receives under the magistrate's profile; any other profile receives as
            // perfil::Cartorio.
            recebidos = ReceberConclusosProcesso(
                processoId,
                sessao.PerfilId == perfil::Magistrado ? perfil::Magistrado : perfil::Cartorio,
                sessao.UsuarioId);
        } catch (const std::exception& e) {
            MensagemErro(QStringLiteral("Não foi possível fazer o recebimento.\r\rMensagem: ") +
                         QString::fromUtf8(e.what()));
            return false;
        }
    }
    // Another workstation received it first: nothing changed here.
    if (recebidos == 0) {
        MensagemInformacao(QStringLiteral("Não há recebimento pendente para este processo."));
        return false;
    }
    ShowMessage(QStringLiteral("Processo recebido!"));
    return true;
}

void AbrirPrePublicacao(QWidget* pai, const MovimentoParaPublicar& movimento,
                        const std::function<void(TFormPrePublicacao&)>& AoAbrirPrePublicacao) {
    auto prePublicacao = TFormModelo::Criar<TFormPrePublicacao>(pai);
    prePublicacao->Movimento = movimento;
    if (AoAbrirPrePublicacao)
        AoAbrirPrePublicacao(*prePublicacao);
    else
        prePublicacao->exec();
}

void AbrirPublicacoes(QWidget* pai, int movimentoId,
                      const std::function<void(TFormDjOnline&)>& AoAbrirPublicacoes) {
    auto publicacoes = TFormModelo::Criar<TFormDjOnline>(pai);
    // With an id of 0 or less the form opens with no publications loaded from here.
    if (movimentoId > 0) publicacoes->CarregarPublicacoes(movimentoId);
    if (AoAbrirPublicacoes)
        AoAbrirPublicacoes(*publicacoes);
    else
        publicacoes->exec();
}

std::optional<QString> EscolherTipoNaArvore(QWidget* pai, const QString& sqlCatalogo) {
    auto lista = TFormModelo::Criar<TFormListarTipoMovimentacaoCNJ>(pai);
    lista->RestringirPerfil = true;
    lista->SqlBase = sqlCatalogo;
    lista->exec();
    // The code is read only when a choice was made, so closing the tree gives nullopt rather than
    // an empty code.
    if (!lista->Selecionou) return std::nullopt;
    return lista->CodigoSelecionado;
}
