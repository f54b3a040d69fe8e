#pragma once

#include <QString>
#include <QWidget>

class QTextEdit;

// The document tab: the text of the hearing's document, read only.
class TPaginaDocumentoAudiencia : public QWidget {
    Q_OBJECT
  public:
    explicit TPaginaDocumentoAudiencia(QWidget* pai = nullptr);

    void MostrarDocumento(const QString& html);

    QTextEdit* txtDocumento;
};
