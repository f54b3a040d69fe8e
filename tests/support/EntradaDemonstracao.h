#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "shell/FormLogon.h"
#include "shell/FormPrincipal.h"
#include "shell/Inicializacao.h"
#include "support/MensagensRoteiro.h"

// The one way the tests log on through the logon window: as `login`
// (password "lumora"); when the login holds several profiles the one whose
// text is `perfil` is chosen in "Perfil:" (the first one offered when
// `perfil` is empty), as the clerk does after the first OK. `principal` is
// made anew after the logon box, as the program does, and its session is
// started from what the logon read: the user's own connection with the
// profile's role. Answers what went wrong, with the messages the program
// showed; empty when the user logged on.
inline QString EntrarPelaJanela(std::unique_ptr<TFormPrincipal>& principal, const QString& login,
                                const QString& perfil, const MensagensRoteiro& mensagens) {
    const auto falha = [&mensagens](const QString& motivo) {
        return motivo + QStringLiteral(": ") + mensagens.Textos().join(u'|');
    };
    principal.reset();
    TFormLogon logon;
    logon.Login->setText(login);
    logon.Senha->setText(QStringLiteral("lumora"));
    logon.Image2Click();
    if (logon.NaoLogado && !logon.ComboPerfil->isHidden()) {
        if (!perfil.isEmpty()) {
            const int linha = logon.ComboPerfil->findText(perfil);
            if (linha < 0) {
                principal = std::make_unique<TFormPrincipal>();
                return falha(QStringLiteral("perfil \"%1\" não oferecido").arg(perfil));
            }
            logon.ComboPerfil->setCurrentIndex(linha);
        }
        logon.Image2Click();
    }
    principal = std::make_unique<TFormPrincipal>();
    if (logon.NaoLogado) return falha(QStringLiteral("logon recusado"));
    if (!IniciarSessao(*principal, logon.Dados))
        return falha(QStringLiteral("sessão não iniciada"));
    return {};
}

// The session of a demonstration user, who takes the first profile offered
// in the unit. Failures are reported with the messages the program showed.
inline std::unique_ptr<TFormPrincipal> EntrarComoDemonstracao(const QString& login,
                                                              const MensagensRoteiro& mensagens) {
    std::unique_ptr<TFormPrincipal> principal;
    const QString falha = EntrarPelaJanela(principal, login, {}, mensagens);
    EXPECT_TRUE(falha.isEmpty()) << falha.toStdString();
    return principal;
}
