/*
 * Runs a long report under a modal window, first its statement and then its page layout. While the
 * server is awaited and at each page's end, a callback refreshes the window and lets its events
 * run; a click on the cancel button only sets a flag. The callback reads that flag and turns it
 * into a cancel request to the server or into an exception that unwinds the layout. A successful
 * statement leaves the window open, so the layout can follow under the same clock and flag.
 */
#include "framework/ProgressoRelatorio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/FormRelatorioBasico.h"
#include "platform/Mensagens.h"
#include "platform/db/Conexao.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/relatorio/Paginador.h"
#include "platform/relatorio/Saida.h"

namespace {

// The server's code of a statement stopped by a cancel request (or by its
// time-out, which the clerk did not ask for).
const QString kConsultaCancelada = QStringLiteral("57014");

const QString kCancelada = QStringLiteral("Geração do relatório cancelada.");

// Thrown from a page's end to stop a layout the clerk cancelled.
struct LeiauteCancelado {};

}  // namespace

TFormProgressoRelatorio::TFormProgressoRelatorio(QWidget* dono, const QString& relatorio)
    : QDialog(dono) {
    setObjectName(QStringLiteral("TFormProgressoRelatorio"));
    setWindowTitle(QStringLiteral("Gerando relatório"));
    lblRelatorio = new QLabel(relatorio, this);
    lblRelatorio->setObjectName(QStringLiteral("lblRelatorio"));
    lblTempo = new QLabel(this);
    lblTempo->setObjectName(QStringLiteral("lblTempo"));
    lblEtapa = new QLabel(this);
    lblEtapa->setObjectName(QStringLiteral("lblEtapa"));
    lblPaginas = new QLabel(this);
    lblPaginas->setObjectName(QStringLiteral("lblPaginas"));
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    for (QLabel* l : {lblRelatorio, lblTempo, lblEtapa, lblPaginas}) layout->addWidget(l);
    layout->addLayout(botoes);
    MostrarTempo(0);
    // Started once here, so the time shown covers the statement and the layout together.
    relogio_.start();
}

void TFormProgressoRelatorio::btnCancelarClick() {
    cancelamento_ = true;
    btnCancelar->setEnabled(false);
}

void TFormProgressoRelatorio::MostrarTempo(qint64 milissegundos) {
    // Part seconds are dropped and minutes do not roll over into hours: 125000 ms shows 02:05 and
    // 3725000 ms shows 62:05.
    const qint64 segundos = milissegundos / 1000;
    lblTempo->setText(QStringLiteral("Tempo decorrido: %1:%2")
                          .arg(segundos / 60, 2, 10, QLatin1Char('0'))
                          .arg(segundos % 60, 2, 10, QLatin1Char('0')));
}

void TFormProgressoRelatorio::MostrarEtapa(const QString& etapa) {
    lblEtapa->setText(etapa);
}

void TFormProgressoRelatorio::MostrarPaginas(int paginas) {
    lblPaginas->setText(QStringLiteral("Páginas geradas: %1").arg(paginas));
}

void TFormProgressoRelatorio::Acompanhar() {
    MostrarTempo(relogio_.elapsed());
    QCoreApplication::processEvents();
}

// ---------------------------------------------------------------- the run

TExecucaoRelatorio::TExecucaoRelatorio(QWidget* dono, const QString& relatorio)
    : janela_(std::make_unique<TFormProgressoRelatorio>(dono, relatorio)) {
    janela_->setModal(true);
    // show() returns at once, unlike exec(), so the caller can go on with the work; being modal,
    // the window keeps clicks off the other windows when Acompanhar runs the events.
    janela_->show();
}

TExecucaoRelatorio::~TExecucaoRelatorio() = default;

void TExecucaoRelatorio::Cancelada() {
    janela_->close();
    MessageDlg(kCancelada, TipoMensagem::Informacao, Botoes::Ok);
}

bool TExecucaoRelatorio::Abrir(Query& consulta) {
    Conexao& conexao = consulta.Connection();
    TFormProgressoRelatorio& janela = *janela_;
    bool pedidoEnviado = false;
    auto avisoAnterior = conexao.InfoMessage;
    // A stage notice loses its prefix and goes to the window ("Etapa: Somando" shows "Somando");
    // any other still reaches the handler that was there before.
    conexao.InfoMessage = [&janela, avisoAnterior](const QString& aviso) {
        if (aviso.startsWith(kPrefixoEtapa))
            janela.MostrarEtapa(aviso.mid(kPrefixoEtapa.size()));
        else if (avisoAnterior)
            avisoAnterior(aviso);
    };
    conexao.AoAguardar = [&] {
        janela.Acompanhar();
        // The request is repeated on later waits until CancelarConsulta answers true, then not
        // sent again.
        if (janela.CancelamentoPedido() && !pedidoEnviado)
            pedidoEnviado = conexao.CancelarConsulta();
    };
    // Both callbacks refer to the window, and AoAguardar also to locals of this call, so they must
    // not outlive it. The destructor takes them off on every way out, exceptions included.
    struct Restaurar {
        Conexao& conexao;
        std::function<void(const QString&)> aviso;
        ~Restaurar() {
            conexao.AoAguardar = nullptr;
            conexao.InfoMessage = std::move(aviso);
        }
    } restaurar{conexao, avisoAnterior};
    try {
        consulta.Open();
    } catch (const ErroBanco& erro) {
        // It takes both the click and the server's code to count as a cancel: a time-out gives the
        // same code without a click, and another failure may arrive after one.
        if (!janela.CancelamentoPedido() || erro.sqlState() != kConsultaCancelada) {
            janela.close();
            throw;
        }
        Cancelada();
        return false;
    } catch (...) {
        janela.close();
        throw;
    }
    // The window stays open here. A click that came too late to stop the statement keeps its flag,
    // so Gerar stops at the end of the first page.
    return true;
}

std::optional<relatorio::Documento> TExecucaoRelatorio::Gerar(TFormRelatorioBasico& relatorio) {
    TFormProgressoRelatorio& janela = *janela_;
    janela.MostrarPaginas(0);
    // The clerk's cancel stops the layout at the end of the page being laid out.
    relatorio::AcompanhamentoPaginas paginas([&janela](int prontas) {
        janela.MostrarPaginas(prontas);
        // Events run before the flag is read, so a click made during this page stops the layout
        // here and not a page later.
        janela.Acompanhar();
        if (janela.CancelamentoPedido()) throw LeiauteCancelado{};
    });
    try {
        relatorio::Documento documento = relatorio.Gerar();
        // Closed before the document is handed back, so that no modal progress window stands over
        // the preview.
        janela.close();
        return documento;
    } catch (const LeiauteCancelado&) {
        Cancelada();
        return std::nullopt;
    } catch (...) {
        janela.close();
        throw;
    }
}

bool TExecucaoRelatorio::Visualizar(TFormRelatorioBasico& relatorio, QWidget* pai) {
    // Declared before the layout starts, so the after-preview step also runs when the clerk
    // cancels or the layout throws.
    struct FecharComarca {
        TFormRelatorioBasico& relatorio;
        ~FecharComarca() { relatorio.QuickRepAfterPreview(); }
    } aoFechar{relatorio};
    std::optional<relatorio::Documento> documento = Gerar(relatorio);
    if (!documento) return false;
    relatorio::Visualizar(*documento, pai);
    return true;
}

bool AbrirComProgresso(QWidget* dono, const QString& relatorio, Query& consulta) {
    // Abrir leaves the window open on success; the end of this local object is what takes it away.
    TExecucaoRelatorio execucao(dono, relatorio);
    return execucao.Abrir(consulta);
}
