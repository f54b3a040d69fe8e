#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "shell/FormLogon.h"
#include "shell/FormPrincipal.h"
#include "shell/Inicializacao.h"
#include "support/MensagensRoteiro.h"

// The session of a demonstration user (password "lumora"), on the user's own
// connection with the profile's role, as the program opens it after the
// logon box. A user with several profiles in the unit takes the first one
// offered. Failures are reported with the messages the program showed.
inline std::unique_ptr<TFormPrincipal> EntrarComoDemonstracao(const QString& login,
                                                              const MensagensRoteiro& mensagens) {
    TFormLogon logon;
    logon.Login->setText(login);
    logon.Senha->setText(QStringLiteral("lumora"));
    logon.Image2Click();
    if (logon.NaoLogado && !logon.ComboPerfil->isHidden()) logon.Image2Click();
    EXPECT_FALSE(logon.NaoLogado) << mensagens.Textos().join(u'|').toStdString();
    auto principal = std::make_unique<TFormPrincipal>();
    EXPECT_TRUE(IniciarSessao(*principal, logon.Dados))
        << mensagens.Textos().join(u'|').toStdString();
    return principal;
}
