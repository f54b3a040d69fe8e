#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "intake/PartesProcessoRegras.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

// The parties of a case on the registration screen: the list of its links
// (several may be chosen at once: Enter, space or a double click toggles the
// current row), the detail of the current link with its lawyers, articles
// and history, and the save of the detail. The host opens it on a case and
// acts on the chosen links.
class TAbaPartesProcesso : public QWidget {
    Q_OBJECT
  public:
    explicit TAbaPartesProcesso(QWidget* pai);

    TwwDBGrid* grdPartes;
    QLabel* lblExcluidas;
    QLabel* lblPartes;
    QGroupBox* gbDetalheParte;
    TwwDBLookupCombo* intTipoParticipacaoId;
    TwwDBLookupCombo* intQualificacaoId;
    TCheckBox* bolParteAutora;
    TCheckBox* bolSegredoJustica;
    QLabel* lblRepresentante1;
    QLabel* lblRepresentante2;
    QPushButton* btnSalvarParte;
    QWidget* pnlExclusao;
    QLabel* strJustificativaExclusao;
    QWidget* pnlSuperior;
    QTabWidget* PaginaParte;
    TwwDBGrid* grdAdvogados;
    TwwDBGrid* grdArtigos;
    TwwDBGrid* grdHistorico;

    TADOQuery* SqlParte;
    TADOQuery* SqlParticipacao;
    TADOQuery* SqlAdvogados;
    TADOQuery* SqlArtigos;
    TADOQuery* SqlHistorico;

    // Opens the lists of the case; the participations are those of the class.
    void Abrir(int processo, int classe);
    // Reads the parties again, back on the same link when it is still there.
    void ReabrirPartes();
    void Limpar();

    int ProcessoId() const { return processo_; }
    // The current link (0 when none) and its party.
    int ProcessoParteAtual() const;
    int ParteAtual() const;
    QString NomeParteAtual() const;
    // Every party of the case (register ids), in list order, once each.
    QList<int> PartesDoProcesso() const;

    // The chosen links, in list order.
    QList<int> Selecionadas() const;
    bool EstaSelecionada(int processoParteId) const {
        return selecionadas_.contains(processoParteId);
    }
    void AlternarSelecao();
    void SelecionarTodas(bool marcar);
    void LimparSelecao();
    // Refusal text when excluding the chosen links would empty a side.
    QString FaltaParteAoExcluirSelecionadas() const;

    // Saves what the detail changed; nothing changed: nothing runs.
    void SalvarParteClick();

    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void MostrarParteAtual();
    DetalheParte DetalheGravado() const;
    // Writes what the judged detail changed, then tells it.
    void GravarAlteracoes(const DadosAlteracaoParte& dados);

    int processo_ = 0;
    QSet<int> selecionadas_;
};
