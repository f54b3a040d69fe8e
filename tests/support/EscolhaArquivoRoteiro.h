#pragma once

#include <QString>
#include <QStringList>

#include "platform/relatorio/EscolhaArquivo.h"

// Answers the save dialog from a script, for as long as it lives, and
// records what it was asked: the filters and the file names suggested.
class EscolhaArquivoRoteiro final : public ServicoEscolhaArquivo {
  public:
    EscolhaArquivoRoteiro() : anterior_(DefinirServicoEscolhaArquivo(this)) {}
    ~EscolhaArquivoRoteiro() override { DefinirServicoEscolhaArquivo(anterior_); }
    EscolhaArquivoRoteiro(const EscolhaArquivoRoteiro&) = delete;
    EscolhaArquivoRoteiro& operator=(const EscolhaArquivoRoteiro&) = delete;

    bool Salvar(const QString&, const QString& filtro, QString& arquivo) override {
        filtros.append(filtro);
        sugestoes.append(arquivo);
        if (resposta.isEmpty()) return false;
        arquivo = resposta;
        return true;
    }

    QString resposta;  // empty: the user cancels
    QStringList filtros, sugestoes;

  private:
    ServicoEscolhaArquivo* anterior_;
};
