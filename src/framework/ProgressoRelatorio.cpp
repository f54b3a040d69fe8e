#include "framework/ProgressoRelatorio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Mensagens.h"
#include "platform/db/Conexao.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace {

// The server's code of a statement stopped by a cancel request (or by its
// time-out, which the clerk did not ask for).
const QString kConsultaCancelada = QStringLiteral("57014");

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
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    for (QLabel* l : {lblRelatorio, lblTempo, lblEtapa}) layout->addWidget(l);
    layout->addLayout(botoes);
    MostrarTempo(0);
}

void TFormProgressoRelatorio::btnCancelarClick() {
    cancelamento_ = true;
    btnCancelar->setEnabled(false);
}

void TFormProgressoRelatorio::MostrarTempo(qint64 milissegundos) {
    const qint64 segundos = milissegundos / 1000;
    lblTempo->setText(QStringLiteral("Tempo decorrido: %1:%2")
                          .arg(segundos / 60, 2, 10, QLatin1Char('0'))
                          .arg(segundos % 60, 2, 10, QLatin1Char('0')));
}

void TFormProgressoRelatorio::MostrarEtapa(const QString& etapa) {
    lblEtapa->setText(etapa);
}

bool AbrirComProgresso(QWidget* dono, const QString& relatorio, Query& consulta) {
    Conexao& conexao = consulta.Connection();
    TFormProgressoRelatorio janela(dono, relatorio);
    janela.setModal(true);
    janela.show();
    QElapsedTimer relogio;
    relogio.start();
    bool pedidoEnviado = false;
    auto avisoAnterior = conexao.InfoMessage;
    conexao.InfoMessage = [&janela, avisoAnterior](const QString& aviso) {
        if (aviso.startsWith(kPrefixoEtapa))
            janela.MostrarEtapa(aviso.mid(kPrefixoEtapa.size()));
        else if (avisoAnterior)
            avisoAnterior(aviso);
    };
    conexao.AoAguardar = [&] {
        janela.MostrarTempo(relogio.elapsed());
        QCoreApplication::processEvents();
        if (janela.CancelamentoPedido() && !pedidoEnviado)
            pedidoEnviado = conexao.CancelarConsulta();
    };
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
        if (!janela.CancelamentoPedido() || erro.sqlState() != kConsultaCancelada) throw;
        janela.close();
        MessageDlg(QStringLiteral("Geração do relatório cancelada."), TipoMensagem::Informacao,
                   Botoes::Ok);
        return false;
    }
    return true;
}
