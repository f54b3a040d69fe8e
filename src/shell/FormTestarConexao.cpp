/*
 * Probes two servers in turn and lists those that answer. Showing the dialog queues the test on
 * the event loop, and the test pings the session's server first and the central one second. A
 * blank name is skipped, and a server that stays silent adds no line.
 */
#include "shell/FormTestarConexao.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/Ping.h"

TFormTestarConexao::TFormTestarConexao(QString servidor, QString servidorCentral, QWidget* parent)
    : QDialog(parent),
      servidor_(std::move(servidor)),
      servidorCentral_(std::move(servidorCentral)) {
    setObjectName(QStringLiteral("FormTestarConexao"));
    setWindowTitle(QStringLiteral("Testar conexão"));

    lstRespostas = new QListWidget(this);
    lstRespostas->setObjectName(QStringLiteral("lstRespostas"));
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    fechar->setObjectName(QStringLiteral("btnFechar"));
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstRespostas);
    layout->addWidget(fechar, 0, Qt::AlignRight);
    resize(360, 200);
}

void TFormTestarConexao::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // The pings wait up to a second each; the window is painted first.
    if (!testado_) QTimer::singleShot(0, this, &TFormTestarConexao::FormShow);
}

void TFormTestarConexao::FormShow() {
    // Set before the pings, so showing the same dialog again does not queue a second test.
    testado_ = true;
    Testar(servidor_);
    // Lets the list paint the first answer before the second ping holds up the thread.
    QCoreApplication::processEvents();
    Testar(servidorCentral_);
    QCoreApplication::processEvents();
}

void TFormTestarConexao::Testar(const QString& servidor) {
    if (servidor.trimmed().isEmpty()) return;
    const auto resposta = Ping(servidor, kTempoLimiteMs);
    if (!resposta) return;
    // The wording depends on the address that answered, not on which name was pinged: when both
    // names lead to the same host, both lines name the central server. A null central address
    // gives the local wording.
    const QHostAddress central = EnderecoDoServidor(servidorCentral_);
    if (!central.isNull() && *resposta == central)
        lstRespostas->addItem(QStringLiteral("Servidor em Vila Quiraz está respondendo."));
    else
        lstRespostas->addItem(QStringLiteral("O Servidor local está respondendo."));
}
