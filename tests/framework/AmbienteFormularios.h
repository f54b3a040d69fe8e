#pragma once

#include <gtest/gtest.h>

#include "support/ImpressaoQt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QVariant>
#include <functional>
#include <memory>
#include <ostream>

#include "platform/db/Query.h"
#include "shell/FormPrincipal.h"
#include "support/BancoTeste.h"
#include "support/MensagensRoteiro.h"


// A test database with the main window's session on it: the shared
// connection opened as the cluster's administrator, the demonstration
// district as the session's district, the registry-office terms, and the
// scripted message service.
class AmbienteFormularios : public BancoTeste {
  protected:
    void SetUp() override {
        BancoTeste::SetUp();
        if (HasFatalFailure()) return;
        principal = std::make_unique<TFormPrincipal>();
        // The session's own after-connect step logs a user on; the tests
        // connect as the administrator instead.
        principal->Conexao.AfterConnect = nullptr;
        principal->Conexao.Open(ParametrosAdmin());
        Query config(principal->Conexao,
                     QStringLiteral("select intMunicipioId from tblConfig order by intConfigId"));
        config.Open();
        principal->ComarcaId = config.FieldByName("intMunicipioId").AsInteger();
        principal->TermoCartorio = QStringLiteral("Cartório");
        principal->TermoEscrivao = QStringLiteral("Escrivão");
    }

    void TearDown() override {
        principal.reset();
        BancoTeste::TearDown();
    }

    // One value read by the administrator's own connection (what another
    // workstation would see).
    QVariant Valor(const QString& sql) {
        Query consulta(Admin(), sql);
        consulta.Open();
        return consulta.RecordCount() ? consulta.Fields(0).Value() : QVariant();
    }

    int Contar(const QString& sql) { return Valor(sql).toInt(); }

    MensagensRoteiro mensagens;
    std::unique_ptr<TFormPrincipal> principal;
};

// A key pressed on a control, as the keyboard would send it.
inline void Tecla(QWidget* alvo, int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
    const QString texto = (tecla == Qt::Key_Return) ? QStringLiteral("\r") : QString();
    QKeyEvent pressionada(QEvent::KeyPress, tecla, modificadores, texto);
    QApplication::sendEvent(alvo, &pressionada);
    QKeyEvent solta(QEvent::KeyRelease, tecla, modificadores, texto);
    QApplication::sendEvent(alvo, &solta);
}

// Runs `acao` on the modal dialog that the next call opens (waiting up to
// a second for it to show).
template <typename Dialogo>
void AoAbrirModal(std::function<void(Dialogo*)> acao, int tentativas = 100) {
    QTimer::singleShot(10, [acao, tentativas] {
        if (auto* dialogo = qobject_cast<Dialogo*>(QApplication::activeModalWidget())) {
            acao(dialogo);
            return;
        }
        if (tentativas > 0) {
            AoAbrirModal<Dialogo>(acao, tentativas - 1);
            return;
        }
        ADD_FAILURE() << "o diálogo modal esperado não apareceu";
        if (QWidget* outro = QApplication::activeModalWidget()) outro->close();
    });
}
