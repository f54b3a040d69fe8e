#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <memory>
#include <optional>

#include "platform/relatorio/Documento.h"

class QLabel;
class QPushButton;
class Query;
class TFormRelatorioBasico;

// The window a long report runs under: the report's name, the time gone,
// the stage the procedure tells ("Etapa: ..." notices, shown here instead of
// the message box), the pages laid out and "Cancelar", which asks the server
// to stop the statement, or stops the layout.
class TFormProgressoRelatorio : public QDialog {
    Q_OBJECT
  public:
    TFormProgressoRelatorio(QWidget* dono, const QString& relatorio);

    QLabel* lblRelatorio;
    QLabel* lblTempo;
    QLabel* lblEtapa;
    QLabel* lblPaginas;
    QPushButton* btnCancelar;

    // Whether the clerk asked to stop.
    bool CancelamentoPedido() const { return cancelamento_; }

    void btnCancelarClick();
    void MostrarTempo(qint64 milissegundos);
    void MostrarEtapa(const QString& etapa);
    void MostrarPaginas(int paginas);
    // The time gone shown, and the window's events (a click on "Cancelar")
    // run, while the work goes on.
    void Acompanhar();

  private:
    bool cancelamento_ = false;
    QElapsedTimer relogio_;
};

// A long report's whole run under one progress window, shown from its
// creation until the run ends: its statement, then its layout.
class TExecucaoRelatorio {
  public:
    TExecucaoRelatorio(QWidget* dono, const QString& relatorio);
    ~TExecucaoRelatorio();
    TExecucaoRelatorio(const TExecucaoRelatorio&) = delete;
    TExecucaoRelatorio& operator=(const TExecucaoRelatorio&) = delete;

    TFormProgressoRelatorio& Janela() { return *janela_; }

    // Opens the report's statement, the window painting while the server
    // works. False when the clerk cancelled it: the server stopped the
    // statement, nothing of it is left, the connection is ready for the next
    // one, and "Geração do relatório cancelada." was shown. Any other failure
    // (a time-out too) is thrown as it came, the window closed.
    bool Abrir(Query& consulta);
    // Lays the report out, the window counting the pages. Empty when the
    // clerk cancelled it ("Geração do relatório cancelada." shown). The
    // window closes either way.
    std::optional<relatorio::Documento> Gerar(TFormRelatorioBasico& relatorio);
    // Lays the report out and previews its pages until the preview is
    // closed; then the report's after-preview step runs. False when
    // cancelled.
    bool Visualizar(TFormRelatorioBasico& relatorio, QWidget* pai);

  private:
    void Cancelada();

    std::unique_ptr<TFormProgressoRelatorio> janela_;
};

// A run of the statement alone under its own progress window, as
// TExecucaoRelatorio::Abrir.
bool AbrirComProgresso(QWidget* dono, const QString& relatorio, Query& consulta);

// The notices a procedure sends to tell its stage begin with this.
inline const QString kPrefixoEtapa = QStringLiteral("Etapa: ");
