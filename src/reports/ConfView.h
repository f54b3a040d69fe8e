#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QLabel;
class QTableWidget;
class TGViewer;
class TGViewerObj;

// The property inspector of the designer: the editable properties of the
// band, placed field, caption, filter or ordering entry shown, one row each
// in the value list `lstInspector` (name, value), and the edits written
// back. Rows with a pick list edit through a combo; "Fonte" through the font
// service; read-only rows do not edit at all. Whole-number rows refuse
// anything else ("Informe um número inteiro.") and keep their value.
class TConfView : public QObject {
  public:
    struct Linha {
        QString nome;
        QString valor;
        QStringList opcoes;  // a pick list; empty: typed
        bool somenteLeitura = false;
    };

    // `cabecalho` (optional) shows " Propriedades de " and the object's
    // description, or "Selecione um campo".
    TConfView(QTableWidget& lstInspector, TGViewer& relatorio, QLabel* cabecalho = nullptr);
    ~TConfView() override;

    // The previous object loses its highlight, the rows are filled, the new
    // object is highlighted (a filter instead has its table selected). Null
    // empties the inspector.
    void Mostrar(TGViewerObj* objeto);
    void Limpar() { Mostrar(nullptr); }
    TGViewerObj* Objeto() const { return objeto_; }

    QString Cabecalho() const;
    const std::vector<Linha>& Linhas() const { return linhas_; }
    const Linha* LinhaPorNome(const QString& nome) const;
    QString Valor(const QString& nome) const;

    // A row's edit as the cell is validated: false when the row is unknown or
    // read-only, or the value refused (after its message). The rows are
    // filled again either way.
    bool Editar(const QString& nome, const QString& valor);
    // The "Fonte" row's button: the font service, from the object's font.
    bool EscolherFonte();
    // After an edit was applied to the object shown: the designer places its
    // captions and lays its band out again.
    std::function<void(TGViewerObj&)> AoEditar;

  private:
    bool Aplicar(const QString& nome, const QString& valor);
    bool AplicarFonte();
    void Preencher();
    void PreencherLinhas();
    void PreencherTabela();
    void Avisar(bool aplicado);
    void Depois();  // fills again once the editing control is done with

    QTableWidget& lista_;
    TGViewer& relatorio_;
    QLabel* cabecalho_;
    TGViewerObj* objeto_ = nullptr;
    std::vector<Linha> linhas_;
    bool preenchendo_ = false;
};
