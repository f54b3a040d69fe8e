#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "shell/FormAviso.h"
#include "shell/Inicializacao.h"
#include "writs/FormAvisoOJ.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The offscreen screen has the size of the clerks' screens, 1366x768.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen:configfile=" LUMORAPG_DIR_FIXTURES
                                                     "/tela-1366x768.json"));
    // Each test process gets its own reference-table cache, so tests running
    // side by side on different databases never read each other's files.
    QTemporaryDir cache;
    if (qEnvironmentVariableIsEmpty("LUMORAPG_CACHE_DIR"))
        qputenv("LUMORAPG_CACHE_DIR", cache.path().toUtf8());
    // Nor the sizes and places a test gave the screens.
    if (qEnvironmentVariableIsEmpty("LUMORAPG_JANELAS"))
        qputenv("LUMORAPG_JANELAS", (cache.path() + QStringLiteral("/janelas.ini")).toUtf8());
    // The error log and the user's files of a test run stay in the run's own
    // folder, never in the home of whoever runs the tests.
    QTemporaryDir dados;
    if (qEnvironmentVariableIsEmpty("XDG_DATA_HOME"))
        qputenv("XDG_DATA_HOME", dados.path().toUtf8());
    // The program's own application class, so that its handling of exceptions
    // that reach the event loop runs under the tests too.
    AplicacaoLumora app(argc, argv);
    // The start-up notices would wait for a person at every logon of a test
    // with a registry office; the notices' own tests show them their way.
    TFormAviso::Exibir = [](TFormAviso&) {};
    TFormAvisoOJ::Exibir = [](TFormAvisoOJ&) {};
    return RUN_ALL_TESTS();
}
