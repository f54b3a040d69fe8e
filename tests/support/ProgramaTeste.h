#pragma once

// The program as a newcomer starts it on the demonstration district: its
// registry and installation files in a folder of the test's own, the
// reference-table cache there too, and a logon through the logon window as a
// demonstration login. The server's clock is held on a Wednesday morning,
// within office hours, so that a distribution runs whatever hour the test
// runs at.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "platform/db/Query.h"
#include "shell/FormLogon.h"
#include "shell/FormPrincipal.h"
#include "shell/Inicializacao.h"
#include "support/AmbientePeticao.h"
#include "support/BancoTeste.h"
#include "support/EntradaDemonstracao.h"
#include "support/MensagensRoteiro.h"

class ProgramaTeste : public BancoTeste {
  protected:
    // The unit the logon offers first (the registry's ComarcaPadrao).
    virtual const char* Unidade() const { return "1"; }

    void SetUp() override {
        BancoTeste::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(pasta.isValid());
        for (const char* variavel :
             {"LUMORAPG_REGISTRO", "LUMORAPG_INSTALACAO", "XDG_DATA_HOME", "LUMORAPG_CACHE_DIR"})
            anteriores_.append({variavel, qgetenv(variavel)});
        qputenv("LUMORAPG_REGISTRO", pasta.filePath(QStringLiteral("registro.ini")).toUtf8());
        qputenv("LUMORAPG_INSTALACAO", pasta.filePath(QStringLiteral("instalacao.ini")).toUtf8());
        qputenv("XDG_DATA_HOME", pasta.path().toUtf8());
        qputenv("LUMORAPG_CACHE_DIR", pasta.filePath(QStringLiteral("xml")).toUtf8());
        QSettings registro(pasta.filePath(QStringLiteral("registro.ini")), QSettings::IniFormat);
        registro.setValue(QStringLiteral("3.0/Servidor"), Servidor());
        registro.setValue(QStringLiteral("3.0/Database"), Banco());
        registro.setValue(QStringLiteral("3.0/ComarcaPadrao"), QString::fromLatin1(Unidade()));
        registro.sync();
        QSettings instalacao(pasta.filePath(QStringLiteral("instalacao.ini")),
                             QSettings::IniFormat);
        instalacao.setValue(QStringLiteral("logon/login"), ParametrosLogon().login);
        instalacao.setValue(QStringLiteral("logon/senha"), ParametrosLogon().senha);
        instalacao.setValue(QStringLiteral("unicos/SegmentoJustica"), QStringLiteral("8"));
        instalacao.setValue(QStringLiteral("unicos/CodigoTribunal"), QStringLiteral("26"));
        instalacao.setValue(QStringLiteral("peticao/UFPadrao"), QStringLiteral("10"));
        instalacao.sync();
        ExecutarAdmin(SqlRelogioParado("2026-12-16 10:00"));
    }

    void TearDown() override {
        principal.reset();
        for (const auto& [variavel, valor] : anteriores_) qputenv(variavel, valor);
        BancoTeste::TearDown();
    }

    // Logs on through the logon window as `login` (password "lumora"); when
    // the login holds several profiles the one whose text is `perfil` is
    // chosen in "Perfil:", as the clerk does after the first OK. The main
    // window is made anew, with the security step run.
    void Entrar(const QString& login, const QString& perfil = {}) {
        const QString falha = EntrarPelaJanela(principal, login, perfil, mensagens);
        ASSERT_TRUE(falha.isEmpty()) << falha.toStdString();
        ASSERT_TRUE(principal->AplicarSeguranca()) << mensagens.Textos().join(u'|').toStdString();
        mensagens.Limpar();
    }

    // A value read back as the administrator, to check what the screens wrote.
    QVariant Valor(const QString& sql) {
        Query consulta(Admin(), sql);
        consulta.Open();
        return consulta.RecordCount() ? consulta.Fields(0).Value() : QVariant();
    }

    QTemporaryDir pasta;
    MensagensRoteiro mensagens;
    std::unique_ptr<TFormPrincipal> principal;

  private:
    QList<QPair<const char*, QByteArray>> anteriores_;
};
