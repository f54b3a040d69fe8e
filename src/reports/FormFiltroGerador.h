#pragma once

#include <QMap>
#include <QString>
#include <memory>
#include <vector>

class QDialog;
class QFrame;
class QWidget;
class TGFilter;
class TGViewer;

// The run-time dialog "Refine o relatório": one panel per filter whose value
// is asked at run time, with editors by the filter's kind and the column's
// type (a date picker for dates, a number box for numbers, a choice of
// "Nenhum", "Falso", "Verdadeiro" for a null test, a list of the local
// reference-table cache for a lookup). "&Ok" checks the filters in order and
// stops at the first that fails; the values the editors hold become the
// filters' values.
class TGFilterForm {
  public:
    explicit TGFilterForm(TGViewer& relatorio);
    ~TGFilterForm();
    TGFilterForm(const TGFilterForm&) = delete;
    TGFilterForm& operator=(const TGFilterForm&) = delete;

    // Makes the panels of the asked filters (clearing their values).
    void Preparar();
    // "&Ok": false, after the filter's message, at the first filter that
    // fails; true when every one passes (the run is confirmed).
    bool Confirmar();
    // Preparar, the dialog until "&Ok" passes or it is closed, then the
    // panels go. Answers whether the run was confirmed.
    bool Executar(QWidget* pai = nullptr);
    // The panels go with their editors.
    void Limpar();

    QDialog& Janela() { return *janela_; }
    bool confirmado = false;

  private:
    void Painel(TGFilter& filtro, int indice);

    TGViewer& relatorio_;
    std::unique_ptr<QDialog> janela_;
    QWidget* area_ = nullptr;
    QMap<QString, QFrame*> paineis_;
    int alturaPaineis_ = 0;
};
