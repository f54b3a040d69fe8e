/*
 * Takes the place of the program's message service while a test runs: messages and prompt labels
 * are logged in the order they arrive, and replies are taken from two separate queues, first in,
 * first out. Limpar empties the log but leaves queued replies waiting.
 */
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/Mensagens.h"
#include "support/ImpressaoQt.h"

// Message service for tests: records every message and answers from a script.
// Questions without a scripted answer get No; prompts without one are
// cancelled. Installed for the life of the object.
class MensagensRoteiro final : public ServicoMensagens {
  public:
    struct Registro {
        TipoMensagem tipo;
        QString texto;
    };

    MensagensRoteiro() : anterior_(DefinirServicoMensagens(this)) {}
    // Puts back the service found at construction, so nested objects must be destroyed in reverse
    // order of creation.
    ~MensagensRoteiro() override { DefinirServicoMensagens(anterior_); }

    void Responder(Resposta resposta) { respostas_.append(resposta); }
    void Digitar(const QString& texto) { textos_.append(texto); }

    Resposta Mostrar(TipoMensagem tipo, const QString& texto, Botoes botoes,
                     const QString&) override {
        registros.append({tipo, texto});
        // A queued answer goes to the next message of whatever kind, so a plain Ok notice uses one
        // up too.
        if (!respostas_.isEmpty()) return respostas_.takeFirst();
        return botoes == Botoes::Ok ? Resposta::Ok : Resposta::Nao;
    }

    bool PedirTexto(const QString&, const QString& rotulo, QString& valor, bool) override {
        perguntas.append(rotulo);
        // On this path valor stays as the caller passed it.
        if (textos_.isEmpty()) return false;
        valor = textos_.takeFirst();
        return true;
    }

    QStringList Textos() const {
        QStringList t;
        for (const auto& r : registros) t.append(r.texto);
        return t;
    }
    QString Ultima() const { return registros.isEmpty() ? QString() : registros.back().texto; }
    void Limpar() {
        registros.clear();
        perguntas.clear();
    }

    QList<Registro> registros;
    QStringList perguntas;

  private:
    ServicoMensagens* anterior_;
    QList<Resposta> respostas_;
    QStringList textos_;
};
