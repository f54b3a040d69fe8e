/*
 * Plays an HTTP server on the test's own event loop. Bytes from a connection gather until the
 * headers and the declared body are in; only then is the request stored and answered from the
 * public fields. Those are read at that moment, so a test sets them before its request completes.
 * The free functions take a stored request apart.
 */
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

// A journal on 127.0.0.1: records each request as it arrived and answers
// with the given XML, or says nothing at all.
class DiarioFalso {
  public:
    explicit DiarioFalso(QTcpServer* servidor = nullptr)
        : servidor_(servidor ? servidor : &proprio_) {
        QObject::connect(servidor_, &QTcpServer::pendingConnectionAvailable, [this] {
            while (QTcpSocket* s = servidor_->nextPendingConnection()) Atender(s);
        });
        EXPECT_TRUE(servidor_->listen(QHostAddress::LocalHost));
    }
    QString Endereco(const char* esquema = "http") const {
        return QStringLiteral("%1://127.0.0.1:%2/diario/")
            .arg(QLatin1String(esquema))
            .arg(servidor_->serverPort());
    }
    QByteArray Resposta;
    bool Silencioso = false;
    // The status line's code and reason ("500 Internal Server Error").
    QByteArray Status = "200 OK";
    QList<QByteArray> Pedidos;

  private:
    void Atender(QTcpSocket* s) {
        // One request may arrive over several readyRead signals, so the buffer outlives each call,
        // held by the connected lambda.
        auto recebido = std::make_shared<QByteArray>();
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, recebido] {
            recebido->append(s->readAll());
            const qsizetype fim = recebido->indexOf("\r\n\r\n");
            if (fim < 0) return;
            qsizetype tamanho = 0;
            for (const QByteArray& linha : recebido->left(fim).split('\n'))
                if (linha.toLower().startsWith("content-length:"))
                    tamanho = linha.mid(15).trimmed().toLongLong();
            // With the blank line at 120 and a declared length of 30, it waits for 154 bytes;
            // without the header, the blank line ends the request.
            if (recebido->size() < fim + 4 + tamanho) return;
            Pedidos.append(*recebido);
            if (Silencioso) return;
            s->write("HTTP/1.1 " + Status +
                     "\r\nContent-Type: text/xml\r\nConnection: close\r\n"
                     "Content-Length: " +
                     QByteArray::number(Resposta.size()) + "\r\n\r\n" + Resposta);
            s->disconnectFromHost();
        });
    }
    QTcpServer proprio_;
    QTcpServer* servidor_;
};

// The body of a recorded request.
inline QByteArray CorpoDe(const QByteArray& pedido) {
    return pedido.mid(pedido.indexOf("\r\n\r\n") + 4);
}

// One field of a form-urlencoded body, decoded byte for byte.
inline QByteArray CampoDoCorpo(const QByteArray& corpo, const QByteArray& nome) {
    // Plus signs become spaces before percent-decoding, so "a%2Bb+c" gives "a+b c". The first
    // match wins; an absent field reads like an empty one.
    for (QByteArray par : corpo.split('&'))
        if (par.startsWith(nome + '='))
            return QByteArray::fromPercentEncoding(par.mid(nome.size() + 1).replace('+', ' '));
    return {};
}
