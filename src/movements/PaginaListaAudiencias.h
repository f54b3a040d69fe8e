#pragma once

#include <QString>
#include <QVariantMap>
#include <QWidget>

class QCheckBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;
class QToolButton;
class Query;
class TEdit;
class TwwDBDateTimePicker;
class TwwDBGrid;
class TwwDBLookupCombo;

// The hearings list tab: the case-only and month switches, the free filter
// over the district with the captions that empty each filter, the count and
// the grid. It answers the statement its filters ask for; the form runs it.
class TPaginaListaAudiencias : public QWidget {
    Q_OBJECT
  public:
    explicit TPaginaListaAudiencias(QWidget* pai = nullptr);

    // The list statement with each marker the filters use replaced by its
    // clause, and the values those clauses bind.
    struct Filtro {
        QString sql;
        QVariantMap valores;
    };
    // With every free filter empty, the case the form shows (given by its
    // number as typed in the header) becomes the case filter.
    Filtro MontarFiltro(const QString& modelo, int comarca, int processoDoForm,
                        const QString& textoProcessoDoForm);

    // The judges of the filter, and the kinds, situations and conciliators
    // it shares with the editing tab.
    void DefinirJuizes(const Query& juizes);
    void DefinirReferencias(const Query& tipos, const Query& situacoes, const Query& conciliadores);
    // The conciliator's filter and column exist only in districts that keep
    // conciliators.
    void MostrarConciliador(bool sim);
    void MostrarContagem(int audiencias);
    // The case-number filter: digits and Backspace; Ctrl+C and Ctrl+X take the
    // whole number, Ctrl+V pastes the clipboard's digits. True keeps the key.
    bool TeclaNumeroProcesso(QKeyEvent& tecla);

    QCheckBox* chkAudienciasProcessoSelecionado;
    QFrame* pnlFiltro;
    TEdit* medtProcessoId;
    QCheckBox* chkAudienciasMes;
    TwwDBDateTimePicker* dtaPesquisa;
    TwwDBDateTimePicker* DataInicial;
    TwwDBDateTimePicker* DataFinal;
    TwwDBLookupCombo* intJuizId2;
    QFrame* pnlConciliador;
    TwwDBLookupCombo* intConciliadorId2;
    TwwDBLookupCombo* intTipoAudienciaId2;
    TwwDBLookupCombo* intAudienciaSituacaoId2;
    QPushButton* btnPesquisar;
    QToolButton* lblTodosProcessos;
    QToolButton* lblTodasDatas;
    QToolButton* lblTodosJuizes;
    QToolButton* lblTodosTipos;
    QToolButton* lblTodasSituacoes;
    QToolButton* lblTodosConciliadores;
    QLabel* lblAudiencias;
    TwwDBGrid* dbgAudiencias;

  private:
    void ConstruirFiltro();
};
