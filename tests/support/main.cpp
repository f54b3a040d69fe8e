#include <gtest/gtest.h>

#include "shell/Inicializacao.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's own application class, so that its handling of exceptions
    // that reach the event loop runs under the tests too.
    AplicacaoLumora app(argc, argv);
    return RUN_ALL_TESTS();
}
