/*
 * Carries an initial petition from the screen to a distributed case. Comecar and Terminar bracket
 * one run through distribuindo_ and the button. Between them LerDados copies the pages into plain
 * data, Passos hands out the checks that need the screen or the server, and Gravar, called once
 * the rules have passed, writes the case, shows the result and reports by signals. The pages are
 * not owned: p_ only points to them, so they must live as long as this object, whose QObject
 * parent is the window.
 */
#include "intake/DistribuicaoPeticao.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QShortcut>
#include <QTabWidget>
#include <QTreeWidget>

#include "framework/ArvoreClasses.h"
#include "framework/ControlesDados.h"
#include "framework/FormatosSessao.h"
#include "framework/Sessao.h"
#include "framework/VerificacoesBoleto.h"
#include "intake/AbaPeticaoCustas.h"
#include "intake/AbaPeticaoDistribuicao.h"
#include "intake/AudienciaAposDistribuicao.h"
#include "intake/FormResultadoDistribuicao.h"
#include "intake/FormSelecionaProcesso.h"
#include "intake/GravacaoPeticaoInicial.h"
#include "intake/PaginaPeticaoClassificacao.h"
#include "intake/PaginaPeticaoGeral.h"
#include "intake/PaginasPeticaoCartaInquerito.h"
#include "intake/PainelOrigemPeticao.h"
#include "intake/PartesPeticao.h"
#include "intake/ValoresPeticao.h"
#include "platform/ConfiguracaoInstalacao.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

// The server's clock, for the opening date of the case.
const QString kSqlAgora = QStringLiteral("select getdate() as datasistema");

}  // namespace

using ValoresPeticao::DataHora;
using ValoresPeticao::Inteiro;

bool DentroDoExpediente(Conexao& conexao, int comarcaId) {
    // Only the answer 0 counts as inside office hours; whatever else EhPlantao answers counts as
    // outside.
    return EhPlantao(conexao, QString(), QString::number(comarcaId)) == 0;
}

TDistribuicaoPeticao::TDistribuicaoPeticao(const PaginasPeticao& paginas)
    : QObject(paginas.Janela), p_(paginas) {
    AtalhoNumeracaoUnica = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), p_.Janela);
    AtalhoNumeracaoUnica->setObjectName(QStringLiteral("AtalhoNumeracaoUnica"));
    // With the window context the keys work whichever control of the window has the focus. The
    // window is also the shortcuts' parent and deletes them.
    AtalhoNumeracaoUnica->setContext(Qt::WindowShortcut);
    AtalhoNumeroAntigo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F2), p_.Janela);
    AtalhoNumeroAntigo->setObjectName(QStringLiteral("AtalhoNumeroAntigo"));
    AtalhoNumeroAntigo->setContext(Qt::WindowShortcut);
    connect(AtalhoNumeracaoUnica, &QShortcut::activated, this, [this] { WMHotKey(1); });
    connect(AtalhoNumeroAntigo, &QShortcut::activated, this, [this] { WMHotKey(2); });
}

void TDistribuicaoPeticao::WMHotKey(int id) {
    if (id == 1) p_.Distribuicao->btnNumeracaoUnicaClick();
    if (id == 2) p_.Distribuicao->btnNumeroAntigoClick();
}

// ---------------------------------------------------------------- reading

bool TDistribuicaoPeticao::AvisoAmbientalAceito() {
    const ConfiguracaoInstalacao instalacao = ConfiguracaoInstalacao::Ler();
    const QString& comarcas = instalacao.ComarcasAvisoAmbiental;
    const QString& competencia = instalacao.CompetenciaAvisoAmbiental;
    const QString& texto = instalacao.TextoAvisoAmbiental;
    // The three settings work together: when one of them is empty there is no warning and the
    // distribution goes on.
    if (comarcas.isEmpty() || competencia.isEmpty() || texto.isEmpty()) return true;
    // The district is padded to three digits before it is compared as text: district 7 becomes
    // "007", which is found in "001-007" but not in "1-7".
    const QString comarca = QStringLiteral("%1").arg(Sessao().ComarcaId, 3, 10, QChar(u'0'));
    bool listada = false;
    for (const QString& item : comarcas.split(u'-')) listada = listada || item.trimmed() == comarca;
    // The competence is compared as text too, so "07" typed against a configured "7" is no match
    // and passes without the question.
    if (!listada || p_.Classificacao->intCompetenciaId->text().trimmed() != competencia)
        return true;
    return Confirmar(texto);
}

void TDistribuicaoPeticao::LerPartes(const TPaginaPeticaoGeral& geral, bool partePassivaOpcional,
                                     DadosDistribuicaoPeticao& dados) {
    dados.ParteAtiva = geral.Partes->strParteAtiva->text();
    dados.PartePassiva = geral.Partes->strPartePassiva->text();
    dados.PartePassivaOpcional = partePassivaOpcional;
}

// The claim's value comes from the first page, the rest from the costs page. The texts are passed
// on unparsed, so the rules judge them as typed.
void TDistribuicaoPeticao::LerBoleto(bool custasDevidas, bool boletoOpcional,
                                     DadosDistribuicaoPeticao& dados) const {
    dados.CustasDevidas = custasDevidas;
    dados.BoletoOpcional = boletoOpcional;
    dados.BoletoDispensado = p_.Custas->BoletoDispensado();
    dados.NumeroBoleto = p_.Custas->intBoletoId->text();
    dados.ValorAcao = p_.Geral->monValorAcao->text();
    dados.DataPagamento = p_.Custas->dtaPagamento->text();
}

DadosDistribuicaoPeticao TDistribuicaoPeticao::LerDados(const PedidoDistribuicaoPeticao& pedido) {
    TPaginaPeticaoGeral& geral = *p_.Geral;
    TAbaPeticaoDistribuicao& distribuicao = *p_.Distribuicao;
    DadosDistribuicaoPeticao d;
    d.ClassificacaoEscolhida = !p_.intClassificacaoId->text().trimmed().isEmpty();
    d.CompetenciaEscolhida = !p_.Classificacao->intCompetenciaId->text().trimmed().isEmpty();
    LerPartes(geral, pedido.PartePassivaOpcional, d);
    d.ClasseCnjValida = p_.Classificacao->Arvore->ClasseValidaSelecionada();
    d.TermoEscolhido = !geral.IntMunicipioTermoId->LookupValue().trimmed().isEmpty();
    d.NumeroOrigemPorValidar = geral.Origem->NumeroUnicoPendente();
    d.ComarcaOrigem = geral.bolComarcaOrigem->isChecked();
    d.NumeroProcessoOrigem = geral.Origem->intNumeroProcesso->text();
    d.ComarcaOrigemEscolhida = !geral.Origem->intMunicipioComarcaOrigemId->LookupValue().isEmpty();
    d.TermoOrigemEscolhido = !geral.Origem->IntMunicipioTermoOrigemId->LookupValue().isEmpty();
    d.TipoConfirmado = distribuicao.TipoDistribuicaoConfirmado;
    d.TipoDistribuicao = distribuicao.TipoParaDistribuicao();
    d.Motivo = distribuicao.strMotivo->toPlainText();
    // Visibility of the tab decides whether its data count. EntradaDaPeticao uses the same two
    // flags, so what is judged and what is sent agree.
    d.ComCartaPrecatoria = p_.Abas->isTabVisible(AbaCartaPrecatoria);
    d.NumeroCartaPrecatoria = p_.CartaPrecatoria->strNumeroCartaPrecatoria->text();
    d.ComInquerito = p_.Abas->isTabVisible(AbaInquerito);
    d.NumeroInquerito = p_.Inquerito->strNumeroInquerito->text();
    LerBoleto(pedido.CustasDevidas, pedido.BoletoOpcional, d);
    // The reference case is looked up only for a dependency (a read, which
    // shows nothing).
    if (d.TipoDistribuicao == kTipoDependencia) {
        // An empty id skips the court lookup, and an empty vara then means that no reference case
        // was found.
        d.ProcessoReferenciaId = distribuicao.IdProcessoReferencia();
        const std::optional<int> vara =
            d.ProcessoReferenciaId.isEmpty()
                ? std::nullopt
                : distribuicao.VaraDoProcessoReferencia(d.ProcessoReferenciaId);
        d.ProcessoReferenciaExiste = vara.has_value();
        // A case that was not found passes the court test, so that only ProcessoReferenciaExiste
        // reports it. Without a VaraDeReferenciaAceita every court is accepted.
        d.ProcessoReferenciaDaVara =
            !vara || !pedido.VaraDeReferenciaAceita || pedido.VaraDeReferenciaAceita(*vara);
    }
    return d;
}

// ---------------------------------------------------------------- distributing

bool TDistribuicaoPeticao::Comecar() {
    // The flag is set before the focus moves, because an exit handler started by that move may
    // itself ask for a distribution; it then gets false here.
    if (distribuindo_) return false;
    // The control being left is left as the clerk leaves it (F3 pressed in the type's code
    // chooses that type first): the focus goes to the window itself, and the exit handlers it
    // starts run now, before anything is judged.
    distribuindo_ = true;
    QWidget* janela = p_.Janela;
    if (QWidget* ativo = janela->focusWidget(); ativo && ativo != janela) {
        janela->setFocus(Qt::ShortcutFocusReason);
        // When the window did not take the focus, clearing it on the control still makes the
        // control lose it, which is what starts its exit handler.
        if (janela->focusWidget() == ativo) ativo->clearFocus();
    }
    // Queued slot calls travel as MetaCall events. Sending the pending ones for all receivers lets
    // handlers queued by the focus change finish before the pages are read; other kinds of posted
    // events stay in the queue.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    p_.Distribuir->setEnabled(false);
    return true;
}

// Has to follow every Comecar that returned true, also when the run ends in a refusal or an
// exception; otherwise distribuindo_ stays set and no later distribution can start.
void TDistribuicaoPeticao::Terminar(bool distribuido) {
    distribuindo_ = false;
    if (!distribuido) p_.Distribuir->setEnabled(true);
}

PassosDistribuicaoPeticao TDistribuicaoPeticao::Passos(const PedidoDistribuicaoPeticao& pedido) {
    PassosDistribuicaoPeticao passos;
    // The steps run only when the rules call them, and they capture this object, so they must not
    // be used after it is gone.
    passos.AvisoAmbientalAceito = [this] { return AvisoAmbientalAceito(); };
    passos.CamposObrigatoriosPreenchidos = pedido.CamposObrigatoriosPreenchidos;
    // Office hours are judged when the petition starts and again by the
    // server's clock now: a petition kept open across the closing time
    // is not distributed after it.
    passos.DentroDoExpediente = [dentro = pedido.DentroExpediente] {
        // A petition started outside office hours fails on the copied flag alone, without asking
        // the server.
        return dentro && DentroDoExpediente(Sessao().Conexao, Sessao().ComarcaId);
    };
    passos.BoletoConsultado = [this] { return p_.Custas->BoletoAindaConsultado(); };
    return passos;
}

bool TDistribuicaoPeticao::Gravar(const DadosDistribuicaoPeticao& dados,
                                  const PedidoDistribuicaoPeticao& pedido) {
    Conexao& conexao = Sessao().Conexao;
    // Covers the whole save; the hearing question and MostrarResultado lift the wait cursor while
    // their dialogs are open.
    CursorEspera cursor;
    // Back to 0 before the attempt, so that a refused or failed one does not leave an earlier
    // case's number there.
    p_.intPeticaoInicialId->setText(QStringLiteral("0"));

    QDateTime abertura = pedido.DataServidor;
    // A petition started at 17:50 and distributed at 17:58 opens at 17:58. One whose start time is
    // 18:00 or later keeps that time, and the clock is not read again.
    if (abertura.time() < QTime(18, 0)) {
        Query agora(conexao, kSqlAgora);
        agora.Open();
        abertura = agora.FieldByName("datasistema").AsDateTime();
        emit DataServidorLida(abertura);
    }
    // EntradaDaPeticao takes the reference case from this edit, so it must be filled before the
    // save. The round trip through a number drops leading zeros: "00123" becomes "123".
    if (dados.TipoDistribuicao == kTipoDependencia)
        p_.Distribuicao->intProcessoReferenciaId->setText(
            QString::number(dados.ProcessoReferenciaId.toLongLong()));

    TPaginaPeticaoClassificacao& classificacao = *p_.Classificacao;
    const int assunto = classificacao.AssuntoEscolhido();
    // Nothing has been written at this point, and the early return skips the clearing at the end,
    // so the class chosen stays for the next attempt.
    if (pedido.PedeAssunto && assunto == 0) {
        emit Recusada(Recusa{kSelecioneAssunto, TipoMensagem::Informacao, AbaClassificacao,
                             QStringLiteral("tvAssuntos")});
        return false;
    }

    bool distribuido = false;
    std::optional<AssuntoDistribuido> assuntoDistribuido;
    // The subject's text is read from the current tree item, which relies on a non-zero
    // AssuntoEscolhido meaning that there is one.
    if (pedido.PedeAssunto)
        assuntoDistribuido =
            AssuntoDistribuido{assunto, classificacao.tvAssuntos->currentItem()->text(0)};
    // The entry is built by a callback because it needs the slip's id, which is passed in only
    // during the save.
    const GravacaoPeticaoInicial gravacao = GravarDistribuicaoPeticao(
        conexao, p_.Custas->BoletoDaDistribuicao(),
        [&](int boletoId) { return EntradaDaPeticao(dados, abertura, boletoId); },
        assuntoDistribuido);
    if (!gravacao.RecusaBoleto.isEmpty()) {
        p_.Custas->FecharSqlCustas();
        emit Recusada(Recusa{gravacao.RecusaBoleto, TipoMensagem::Simples, AbaCustas,
                             QStringLiteral("intBoletoId")});
        return false;
    }
    // This outcome ends without a message or a signal from here, and the class tree keeps its
    // choice.
    if (gravacao.RecusadaNaChamada) return false;
    if (gravacao.Distribuido()) {
        distribuido = true;
        // The order counts for whoever listens to Distribuido: by then the hearing was offered,
        // the result was shown and intPeticaoInicialId holds the case, while the class tree is not
        // yet cleared.
        AudienciaAposDistribuicao::Oferecer(p_.Janela, gravacao.Processo,
                                            p_.intClasseCNJId->text().toInt());
        MostrarResultado(gravacao.Processo);
        p_.intPeticaoInicialId->setText(QString::number(gravacao.Processo));
        emit Distribuido(gravacao.Processo);
    } else {
        // Reached when the save came back without a distributed case; its error number and text
        // are shown. An exception leaves Gravar without passing here or through the clearing
        // below.
        ShowMessage(QStringLiteral("Não foi possível distribuir o processo!\rErro N.:") +
                    QString::number(gravacao.Erro) + QStringLiteral("\r") + gravacao.Mensagem +
                    QStringLiteral("\r") + QStringLiteral(" Por favor, tente novamente."));
    }
    // Cleared after this kind of failure as well as after a success, so another attempt starts by
    // choosing the class again.
    classificacao.Arvore->Limpar();
    classificacao.strValor->clear();
    return distribuido;
}

// Reads the pages again rather than the judged data, from which it takes only the two tab flags.
// The pages must therefore not change between LerDados and this call.
EntradaDistribuicao TDistribuicaoPeticao::EntradaDaPeticao(const DadosDistribuicaoPeticao& dados,
                                                           const QDateTime& abertura,
                                                           int boletoId) const {
    const TSessao& sessao = Sessao();
    const TAbaPeticaoDistribuicao& distribuicao = *p_.Distribuicao;
    EntradaDistribuicao e;
    e.Abertura = abertura;
    e.MunicipioComarcaID =
        Inteiro(QStringLiteral("MunicipioComarcaID"), p_.intMunicipioComarcaId->text());
    e.BoletoID = boletoId;
    p_.Geral->LerEntrada(e);
    e.ClassificacaoID = Inteiro(QStringLiteral("ClassificacaoID"), p_.intClassificacaoId->text());
    e.Excepcional = false;
    e.SetorID = sessao.SetorId;
    // Only the day is kept, so TextoData writes it as dd/MM/yyyy without a time; an invalid date
    // becomes its "01/01/1901".
    e.DataPagamento =
        DataHora(QStringLiteral("DataPagamento"), p_.Custas->dtaPagamento->text()).date();
    // The letter's and the inquiry's data go only with a class that asks for
    // them: what was typed for a class chosen before stays behind.
    if (dados.ComCartaPrecatoria) p_.CartaPrecatoria->LerEntrada(e);
    if (dados.ComInquerito) p_.Inquerito->LerEntrada(e);
    e.TipoDistribuicao =
        Inteiro(QStringLiteral("TipoDistribuicao"), distribuicao.TipoDistribuicaoEscolhido());
    e.ProcessoReferenciaID = Inteiro(QStringLiteral("ProcessoReferenciaID"),
                                     distribuicao.intProcessoReferenciaId->text());
    e.VaraID = Inteiro(QStringLiteral("VaraID"), distribuicao.intVaraId->LookupValue());
    e.SecretariaID =
        Inteiro(QStringLiteral("SecretariaID"), distribuicao.intCartorioId->LookupValue());
    e.Motivo = distribuicao.strMotivo->toPlainText();
    // DefinirDestino turns these two into the letters the procedure takes: false here gives "S",
    // and true on the next one gives "D" for a distribution.
    e.RedistribuicaoNormal = false;
    e.DistribuicaoouRedistribuicao = true;
    e.NumeroProcessoAntigo = p_.strNumeroProcessoAntigo->text();
    e.CompetenciaId =
        Inteiro(QStringLiteral("CompetenciaId"), p_.Classificacao->intCompetenciaId->text());
    e.ClasseCNJId = Inteiro(QStringLiteral("ClasseCNJId"), p_.intClasseCNJId->text());
    e.UsuarioId = sessao.UsuarioId;
    // An id of 0 or less reaches the procedure as null, by way of JuizExcluido.
    e.JuizExcluidoId = distribuicao.JuizExcluidoId;
    return e;
}

void TDistribuicaoPeticao::MostrarResultado(int processo) {
    auto resultadoForm = TFormModelo::Criar<TFormResultadoDistribuicao>(p_.Janela);
    resultadoForm->SqlProcesso.Close();
    // The parameters go by position, the case first and the district second, so they depend on
    // their order in the form's query. It is closed first so that Open reads with the new values.
    resultadoForm->SqlProcesso.Params(0) = processo;
    resultadoForm->SqlProcesso.Params(1) = Sessao().ComarcaId;
    resultadoForm->SqlProcesso.Open();
    // Both marks come from the check boxes still on screen, not from the saved case, so the result
    // has to be shown before the petition is reset.
    resultadoForm->Label20->setVisible(p_.Geral->bolSegredoJustica->isChecked());
    resultadoForm->lblReuPreso->setVisible(p_.Geral->Partes->bolReuPreso->isChecked());
    // Unlike Perguntar, this does not test for an override cursor: it counts on the one set in
    // Gravar. Called without one, the method would leave a wait cursor behind.
    QApplication::restoreOverrideCursor();
    resultadoForm->exec();
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

// ---------------------------------------------------------------- protocol

void TDistribuicaoPeticao::ReimprimirProtocolo() {
    TFormSelecionaProcesso dialogo(p_.Janela);
    dialogo.ImprimirDireto = true;
    dialogo.exec();
    // The dialog object is still needed after it closes, since it does the printing; a cancelled
    // choice must leave before that.
    if (dialogo.Cancelado) return;
    // The custody mark by the case's parties in custody; a failure to print
    // is told, not dropped.
    dialogo.ImprimirProtocolo({true, QStringLiteral("Sec. de Vara")});
}
