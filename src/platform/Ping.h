#pragma once

#include <QHostAddress>
#include <QString>
#include <optional>

// ICMP echo: sends one echo request to the server and waits for its reply.
// Answers the address that replied, or nothing when no reply came within the
// time-out or the name does not resolve. A server given as the folder of a
// Unix socket ("/...") is this machine, 127.0.0.1.
std::optional<QHostAddress> Ping(const QString& servidor, int tempoLimiteMs = 1000);

// The address a server name stands for, as Ping uses it; null when it does
// not resolve.
QHostAddress EnderecoDoServidor(const QString& servidor);
