// The distribution of the initial petition: the distribution tab composed into the form,
// "Distribuir", which checks the whole petition once more and distributes
// the new case, and the re-issue of a delivery protocol.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "framework/ChamadaProcedimento.h"
#include "framework/FormatosSessao.h"
#include "framework/Sessao.h"
#include "intake/AbaPeticaoCustas.h"
#include "intake/AbaPeticaoDistribuicao.h"
#include "intake/AlterarPeticaoRegras.h"
#include "intake/ArvoreClasses.h"
#include "intake/AudienciaAposDistribuicao.h"
#include "intake/ExecutarDistribuicao.h"
#include "intake/FormCadastrarPeticaoInicial.h"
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
#include "platform/db/ErroBanco.h"
#include "platform/db/Transacao.h"

namespace {

// The server's clock, for the opening date of the case.
const QString kSqlAgora = QStringLiteral("select getdate() as datasistema");

}  // namespace

using ValoresPeticao::DataHora;
using ValoresPeticao::Inteiro;

// ---------------------------------------------------------------- the tab

// The distribution page is made after the costs page, so that the focus runs through its
// controls in the order of the pages.
void TFormCadastrarPeticaoInicial::MontarDistribuicao() {
    LigacoesAbaDistribuicao ligacoes;
    ligacoes.Competencia = [this] { return Classificacao->intCompetenciaId->text(); };
    ligacoes.DistribuirHabilitado = [this] { return Salvar->isEnabled(); };
    ligacoes.HabilitarDistribuir = [this](bool habilitado) { Salvar->setEnabled(habilitado); };
    ligacoes.AbaAtiva = [this] { return PagPeticaoInicial->currentIndex() == AbaDistribuicao; };
    ligacoes.Ativar = [this] { AtivarAba(AbaDistribuicao); };
    // Leaving the motive because "Distribuir" runs is no reason to ask, nor is a new petition
    // that took the focus away and hid the motive (its handler runs once the move is done).
    ligacoes.MotivoDeixado = [this] {
        if (DistribuicaoFeita || distribuindo_) return;
        if (Distribuicao->strMotivo->isHidden() ||
            PagPeticaoInicial->currentIndex() != AbaDistribuicao)
            return;
        ConfirmarDistribuicao();
    };
    Distribuicao = new TAbaPeticaoDistribuicao(*Eventos, std::move(ligacoes));
    TabDistribuicao = Distribuicao;
    PagPeticaoInicial->addTab(Distribuicao, QStringLiteral("Distribuição"));

    // The two hot keys, for the form's own window.
    AtalhoNumeracaoUnica = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), this);
    AtalhoNumeracaoUnica->setObjectName(QStringLiteral("AtalhoNumeracaoUnica"));
    AtalhoNumeracaoUnica->setContext(Qt::WindowShortcut);
    AtalhoNumeroAntigo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F2), this);
    AtalhoNumeroAntigo->setObjectName(QStringLiteral("AtalhoNumeroAntigo"));
    AtalhoNumeroAntigo->setContext(Qt::WindowShortcut);
}

void TFormCadastrarPeticaoInicial::LigarEventosDistribuicao() {
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
    connect(AtalhoNumeracaoUnica, &QShortcut::activated, this, [this] { WMHotKey(1); });
    connect(AtalhoNumeroAntigo, &QShortcut::activated, this, [this] { WMHotKey(2); });
}

void TFormCadastrarPeticaoInicial::WMHotKey(int id) {
    if (id == 1) Distribuicao->btnNumeracaoUnicaClick();
    if (id == 2) Distribuicao->btnNumeroAntigoClick();
}

void TFormCadastrarPeticaoInicial::TabDistribuicaoEnter() {
    DistribuicaoFeita = false;
    Distribuicao->TabDistribuicaoEnter();
}

void TFormCadastrarPeticaoInicial::ConfirmarDistribuicao() {
    if (Confirmar(QStringLiteral("Deseja distribuir?"))) SalvarClick();
}

// ---------------------------------------------------------------- distributing

bool TFormCadastrarPeticaoInicial::AvisoAmbientalAceito() {
    const ConfiguracaoInstalacao instalacao = ConfiguracaoInstalacao::Ler();
    const QString& comarcas = instalacao.ComarcasAvisoAmbiental;
    const QString& competencia = instalacao.CompetenciaAvisoAmbiental;
    const QString& texto = instalacao.TextoAvisoAmbiental;
    if (comarcas.isEmpty() || competencia.isEmpty() || texto.isEmpty()) return true;
    const QString comarca = QStringLiteral("%1").arg(Sessao().ComarcaId, 3, 10, QChar(u'0'));
    bool listada = false;
    for (const QString& item : comarcas.split(u'-')) listada = listada || item.trimmed() == comarca;
    if (!listada || Classificacao->intCompetenciaId->text().trimmed() != competencia) return true;
    return Confirmar(texto);
}

DadosDistribuicaoPeticao TFormCadastrarPeticaoInicial::LerDadosDistribuicao() {
    DadosDistribuicaoPeticao d;
    d.ClassificacaoEscolhida = !intClassificacaoId->text().trimmed().isEmpty();
    d.CompetenciaEscolhida = !Classificacao->intCompetenciaId->text().trimmed().isEmpty();
    LerPartes(d);
    d.ClasseCnjValida = Classificacao->Arvore->ClasseValidaSelecionada();
    d.TermoEscolhido = !Geral->IntMunicipioTermoId->LookupValue().trimmed().isEmpty();
    d.NumeroOrigemPorValidar = Geral->Origem->NumeroUnicoPendente();
    d.ComarcaOrigem = Geral->bolComarcaOrigem->isChecked();
    d.NumeroProcessoOrigem = Geral->Origem->intNumeroProcesso->text();
    d.ComarcaOrigemEscolhida = !Geral->Origem->intMunicipioComarcaOrigemId->LookupValue().isEmpty();
    d.TermoOrigemEscolhido = !Geral->Origem->IntMunicipioTermoOrigemId->LookupValue().isEmpty();
    d.TipoConfirmado = Distribuicao->TipoDistribuicaoConfirmado;
    d.TipoDistribuicao = Distribuicao->TipoParaDistribuicao();
    d.Motivo = Distribuicao->strMotivo->toPlainText();
    d.ComCartaPrecatoria = AbaVisivel(AbaCartaPrecatoria);
    d.NumeroCartaPrecatoria = CartaPrecatoria->strNumeroCartaPrecatoria->text();
    d.ComInquerito = AbaVisivel(AbaInquerito);
    d.NumeroInquerito = Inquerito->strNumeroInquerito->text();
    LerDadosBoleto(d);
    // The reference case is looked up only for a dependency (a read, which
    // shows nothing).
    if (d.TipoDistribuicao == kTipoDependencia) {
        d.ProcessoReferenciaId = Distribuicao->IdProcessoReferencia();
        const std::optional<int> vara =
            d.ProcessoReferenciaId.isEmpty()
                ? std::nullopt
                : Distribuicao->VaraDoProcessoReferencia(d.ProcessoReferenciaId);
        d.ProcessoReferenciaExiste = vara.has_value();
        d.ProcessoReferenciaDaVara = !vara || VaraDeReferenciaAceita(*vara);
    }
    return d;
}

bool TFormCadastrarPeticaoInicial::VaraDeReferenciaAceita(int) {
    return true;
}

void TFormCadastrarPeticaoInicial::MostrarRecusa(const Recusa& recusaDaRegra) {
    const Recusa recusa =
        RecusaNaAbaAlcancada(recusaDaRegra, [this](int aba) { return AbaVisivel(aba); });
    MostrarMensagemRecusa(recusa);
    if (recusa.Aba < 0) return;
    // The costs tab is hidden while no costs are due; a refused slip shows it.
    if (recusa.Aba == AbaCustas) MostrarAba(AbaCustas, true);
    AtivarAba(recusa.Aba);
    if (recusa.Controle.isEmpty()) return;
    if (auto* controle = findChild<QWidget*>(recusa.Controle)) controle->setFocus();
}

void TFormCadastrarPeticaoInicial::SalvarClick() {
    // One distribution at a time: leaving the motive, or F3 pressed again
    // while this one runs, does not start another.
    if (distribuindo_) return;
    TSessao& sessao = Sessao();
    Conexao& conexao = sessao.Conexao;

    // The control being left is left as the clerk leaves it (F3 pressed in the type's code
    // chooses that type first): the focus goes to the form itself, and the exit handlers it
    // starts run now, before anything is judged.
    distribuindo_ = true;
    if (QWidget* ativo = focusWidget(); ativo && ativo != this) {
        setFocus(Qt::ShortcutFocusReason);
        if (focusWidget() == ativo) ativo->clearFocus();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);

    // Every way out but a success gives "Distribuir" back.
    Salvar->setEnabled(false);
    bool distribuido = false;
    const auto aoSair = qScopeGuard([&] {
        distribuindo_ = false;
        if (!distribuido) Salvar->setEnabled(true);
    });

    try {
        const DadosDistribuicaoPeticao dados = LerDadosDistribuicao();
        PassosDistribuicaoPeticao passos;
        passos.AvisoAmbientalAceito = [this] { return AvisoAmbientalAceito(); };
        passos.CamposObrigatoriosPreenchidos = [this] { return PintarCamposObrigatorios(); };
        // Office hours are judged when the petition starts and again by the
        // server's clock now: a petition kept open across the closing time
        // is not distributed after it.
        passos.DentroDoExpediente = [&] {
            return DentroExpediente && DentroDoExpediente(conexao, sessao.ComarcaId);
        };
        passos.BoletoConsultado = [this] { return Custas->BoletoAindaConsultado(); };
        const std::optional<Recusa> recusa = RecusaDistribuicaoPeticao(dados, passos);
        // The type is judged again next time unless its list is left again.
        Distribuicao->TipoDistribuicaoConfirmado = false;
        if (recusa) {
            MostrarRecusa(*recusa);
            return;
        }
        Distribuir(dados, distribuido);
    } catch (const std::exception& excecao) {
        DistribuicaoFeita = false;
        distribuido = false;
        // A failure before anything is written (reading the tabs, the
        // checks' reads). The write has a handler of its own.
        MostrarFalha(excecao);
    }
}

void TFormCadastrarPeticaoInicial::Distribuir(const DadosDistribuicaoPeticao& dados,
                                              bool& distribuido) {
    TSessao& sessao = Sessao();
    Conexao& conexao = sessao.Conexao;
    CursorEspera cursor;
    MensagemErro.clear();
    intPeticaoInicialId->setText(QStringLiteral("0"));

    if (DataServidor.time() < QTime(18, 0)) {
        Query agora(conexao, kSqlAgora);
        agora.Open();
        DataServidor = agora.FieldByName("datasistema").AsDateTime();
    }
    if (dados.TipoDistribuicao == kTipoDependencia)
        Distribuicao->intProcessoReferenciaId->setText(
            QString::number(dados.ProcessoReferenciaId.toLongLong()));

    const int assunto = Classificacao->AssuntoEscolhido();
    if (PedeAssunto() && assunto == 0) {
        MostrarRecusa(Recusa{kSelecioneAssunto, TipoMensagem::Informacao, AbaClassificacao,
                             QStringLiteral("tvAssuntos")});
        return;
    }

    std::optional<AssuntoDistribuido> assuntoDistribuido;
    if (PedeAssunto())
        assuntoDistribuido =
            AssuntoDistribuido{assunto, Classificacao->tvAssuntos->currentItem()->text(0)};
    try {
        const GravacaoPeticaoInicial gravacao = GravarDistribuicaoPeticao(
            conexao, Custas->BoletoDaDistribuicao(),
            [&](int boletoId) { return EntradaDaPeticao(dados, boletoId); }, assuntoDistribuido);
        if (!gravacao.RecusaBoleto.isEmpty()) {
            Custas->FecharSqlCustas();
            MostrarRecusa(Recusa{gravacao.RecusaBoleto, TipoMensagem::Simples, AbaCustas,
                                 QStringLiteral("intBoletoId")});
            return;
        }
        if (gravacao.RecusadaNaChamada) return;
        MensagemErro = gravacao.Mensagem;
        if (gravacao.Distribuido()) {
            MensagemErro.clear();
            distribuido = true;
            AudienciaAposDistribuicao::Oferecer(this, gravacao.Processo,
                                                intClasseCNJId->text().toInt());
            MostrarResultado(gravacao.Processo);
            intPeticaoInicialId->setText(QString::number(gravacao.Processo));
            if (objectName() == QLatin1String("FormCadastrarPeticaoInicial")) InserirClick();
            DistribuicaoFeita = true;
        } else {
            ShowMessage(QStringLiteral("Não foi possível distribuir o processo!\rErro N.:") +
                        QString::number(gravacao.Erro) + QStringLiteral("\r") + MensagemErro +
                        QStringLiteral("\r") + QStringLiteral(" Por favor, tente novamente."));
        }
        Classificacao->Arvore->Limpar();
        Classificacao->strValor->clear();
    } catch (const std::exception& excecao) {
        DistribuicaoFeita = false;
        distribuido = false;
        // Nothing of the transaction is kept: the save rolled it back.
        MostrarFalha(excecao);
    }
}

EntradaDistribuicao TFormCadastrarPeticaoInicial::EntradaDaPeticao(
    const DadosDistribuicaoPeticao& dados, int boletoId) {
    const TSessao& sessao = Sessao();
    EntradaDistribuicao e;
    e.Abertura = DataServidor;
    e.MunicipioComarcaID =
        Inteiro(QStringLiteral("MunicipioComarcaID"), intMunicipioComarcaId->text());
    e.BoletoID = boletoId;
    Geral->LerEntrada(e);
    e.ClassificacaoID = Inteiro(QStringLiteral("ClassificacaoID"), intClassificacaoId->text());
    e.Excepcional = false;
    e.SetorID = sessao.SetorId;
    e.DataPagamento =
        DataHora(QStringLiteral("DataPagamento"), Custas->dtaPagamento->text()).date();
    // The letter's and the inquiry's data go only with a class that asks for
    // them: what was typed for a class chosen before stays behind.
    if (dados.ComCartaPrecatoria) CartaPrecatoria->LerEntrada(e);
    if (dados.ComInquerito) Inquerito->LerEntrada(e);
    e.TipoDistribuicao =
        Inteiro(QStringLiteral("TipoDistribuicao"), Distribuicao->TipoDistribuicaoEscolhido());
    e.ProcessoReferenciaID = Inteiro(QStringLiteral("ProcessoReferenciaID"),
                                     Distribuicao->intProcessoReferenciaId->text());
    e.VaraID = Inteiro(QStringLiteral("VaraID"), Distribuicao->intVaraId->LookupValue());
    e.SecretariaID =
        Inteiro(QStringLiteral("SecretariaID"), Distribuicao->intCartorioId->LookupValue());
    e.Motivo = Distribuicao->strMotivo->toPlainText();
    e.RedistribuicaoNormal = false;
    e.DistribuicaoouRedistribuicao = true;
    e.NumeroProcessoAntigo = strNumeroProcessoAntigo->text();
    e.CompetenciaId =
        Inteiro(QStringLiteral("CompetenciaId"), Classificacao->intCompetenciaId->text());
    e.ClasseCNJId = Inteiro(QStringLiteral("ClasseCNJId"), intClasseCNJId->text());
    e.UsuarioId = sessao.UsuarioId;
    e.JuizExcluidoId = Distribuicao->JuizExcluidoId;
    return e;
}

void TFormCadastrarPeticaoInicial::MostrarResultado(int processo) {
    auto resultadoForm = TFormModelo::Criar<TFormResultadoDistribuicao>(this);
    resultadoForm->SqlProcesso.Close();
    resultadoForm->SqlProcesso.Params(0) = processo;
    resultadoForm->SqlProcesso.Params(1) = Sessao().ComarcaId;
    resultadoForm->SqlProcesso.Open();
    resultadoForm->Label20->setVisible(Geral->bolSegredoJustica->isChecked());
    resultadoForm->lblReuPreso->setVisible(Geral->Partes->bolReuPreso->isChecked());
    QApplication::restoreOverrideCursor();
    resultadoForm->exec();
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

// ---------------------------------------------------------------- protocol

void TFormCadastrarPeticaoInicial::ImprimirClick() {
    TFormSelecionaProcesso dialogo(this);
    dialogo.ImprimirDireto = true;
    dialogo.exec();
    if (dialogo.Cancelado) return;
    // The custody mark by the case's parties in custody; a failure to print
    // is told, not dropped.
    dialogo.ImprimirProtocolo({true, QStringLiteral("Sec. de Vara")});
}
