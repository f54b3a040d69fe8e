#pragma once

#include <QString>
#include <stdexcept>

namespace relatorio {

// Every failure of laying out, printing or exporting a report: a data source
// that cannot be read, a bar code that cannot be encoded, a printer that is
// missing or refuses to start, a file that cannot be written. The message is
// in the words the user reads; callers show it (MensagemErro) or pass it on.
class ErroRelatorio : public std::runtime_error {
  public:
    explicit ErroRelatorio(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}
    const QString& mensagem() const { return mensagem_; }

  private:
    QString mensagem_;
};

}  // namespace relatorio
