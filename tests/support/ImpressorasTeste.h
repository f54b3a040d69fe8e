#pragma once

#include <QStringList>

#include "platform/relatorio/Saida.h"

// A computer whose installed printers are the ones the test names, for as
// long as the object lives: printing takes the path it takes on such a
// computer, whatever the machine running the tests has.
struct ImpressorasDoTeste {
    explicit ImpressorasDoTeste(QStringList nomes) {
        relatorio::DefinirImpressorasInstaladas([nomes] { return nomes; });
    }
    ~ImpressorasDoTeste() { relatorio::DefinirImpressorasInstaladas({}); }
    ImpressorasDoTeste(const ImpressorasDoTeste&) = delete;
    ImpressorasDoTeste& operator=(const ImpressorasDoTeste&) = delete;
};
