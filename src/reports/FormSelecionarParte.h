#pragma once

#include <QString>
#include <functional>

#include "framework/FormModelo.h"
#include "reports/RelatoriosPartes.h"

// The parties whose name starts with :strParte1 (natural persons) and :strParte2 (legal
// persons), at most 500 of each, with their first document; `condicao` ("     and ...\n")
// narrows both halves.
QString SqlPartesPorNome(const QString& condicao);

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TADOQuery;
class TDataSource;
class TEdit;
class TFormRelatorioBasico;
class TwwDBGrid;
class TwwDBLookupCombo;

// "Relatório de Processos da Parte": the clerk finds a party by the start of
// its name (natural and legal persons, at most 500 of each, only those with a
// case of the district) and prints "PROCESSOS POR PARTE" for the chosen row,
// on one side or both, optionally only the registry office's cases and only
// one status.
class TFormSelecionarParte : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormSelecionarParte(QWidget* dono = nullptr);

    QLabel* lblParte;
    TEdit* edtParte;  // "Nome da parte a ser pesquisada"
    QPushButton* btnPesquisar;
    QPushButton* btnImprimir;
    QPushButton* btnCancelar;
    QLabel* lblPartes;  // "Partes encontradas: " and the count
    TADOQuery* SqlPartes;
    TDataSource* dsPartes;
    TwwDBGrid* grdPartes;
    QGroupBox* grpPolo;
    QRadioButton* Autor;
    QRadioButton* Reu;
    QRadioButton* Todos;
    QCheckBox* chkSomenteVara;  // hidden without a registry office
    QGroupBox* pnlStatus;
    QCheckBox* chkTodosStatus;
    TwwDBLookupCombo* IntProcessoStatusId;
    TADOQuery* SqlProcessoStatus;

    // How a built report reaches the clerk: the print preview over this
    // dialog, until it is closed.
    std::function<void(TFormRelatorioBasico& relatorio, QWidget* dono)> MostrarRelatorio;

    // Handlers.
    virtual void btnPesquisarClick();
    virtual void btnImprimirClick();
    void FormShow() override;

  protected:
    // The search statement with its values bound, for the typed name.
    virtual void PrepararPesquisa(const QString& nome);
    // The selected row's party; false when the list has none.
    bool ParteSelecionada(int& parteId) const;
    relatorios_partes::Polo PoloEscolhido() const;
    // Builds the report under the hourglass and shows it; a failure tells the
    // clerk "Erro ao imprimir." (the server's text goes to the log).
    void Imprimir(const std::function<std::unique_ptr<TFormRelatorioBasico>()>& montar);
};
