#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "framework/FormSelecionarData.h"
#include "platform/db/Query.h"

class QLineEdit;
class QTableWidget;
class QToolButton;
class TFormProtocoloEntrega;
class TwwDBLookupCombo;

// "Selecionar Data e Vara" of the carga receipt: the deliveries in carga or
// vista (type 493) or sends to another sector (type 123) of one court in a
// period, found by the addressee, lawyer or sector named in the movement's
// text; the clerk marks the cases and prints one delivery protocol for them,
// with each case's parties.
class TFormReciboProcesso : public TFormSelecionarData {
    Q_OBJECT
  public:
    explicit TFormReciboProcesso(QWidget* dono = nullptr);
    ~TFormReciboProcesso() override;

    // The movement-type tree over the dialog's type list. Set by the launcher.
    std::function<std::optional<int>(QWidget*, const QString&)> EscolherNaArvore;
    // Shows the protocol; the preview unless a caller sets another.
    std::function<void(TFormProtocoloEntrega&)> MostrarProtocolo;

    QLabel* lblVara;
    TwwDBLookupCombo* intVaraId;
    QLabel* lblTipoMovimento;
    QLineEdit* inttipomovimentocnj;
    TwwDBLookupCombo* intTipoMovimentoCNJId;
    QToolButton* btnArvore;
    QWidget* pnlSetorDestino;
    TwwDBLookupCombo* strSetorDestinoId;
    QWidget* pnlDestinatario;
    TwwDBLookupCombo* Intdestinatarioid;
    QWidget* pnlAdvogado;
    TwwDBLookupCombo* strAdvogado;
    QPushButton* BtnFiltrar;
    QLabel* lblMarcar;
    QTableWidget* dbgProcesso;
    QToolButton* BtnTodosOn;
    QToolButton* BtnTodosOff;
    QLabel* pnlAguarde;

    // The destination text the search looks for in the movement's text.
    QString TextoDestino;
    // The last search's rows (empty until a search ran).
    Query SqlProcesso;

    void FormShow() override;
    void btnImprimirClick() override;
    // The type chosen: the destination panel that the type asks for.
    void intTipoMovimentoCNJIdExit();
    void inttipomovimentocnjExit();
    void IntdestinatarioidChange();
    void btnArvoreClick();
    void BtnFiltrarClick();
    void BtnTodosOnClick();
    void BtnTodosOffClick();
    // Space or a double click on a row.
    void AlternarMarca(int linha);
    bool Marcado(int linha) const;
    // The ids of the marked cases, in the grid's order, each once.
    QList<int> ProcessosMarcados() const;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    QString DestinoDoTipo() const;
    void PreencherGrade();
    bool pesquisou_ = false;
};
