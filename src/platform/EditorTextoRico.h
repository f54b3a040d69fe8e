#pragma once

#include <QImage>
#include <QWidget>

#include "platform/TextoRico.h"

class QTextEdit;
class QToolButton;
class QFontComboBox;
class QComboBox;
class QLabel;
class QPageLayout;
class QScrollBar;

// A ruler in centimetres along the page of the editor: the margins shaded,
// a tick every half centimetre, a number every centimetre. The horizontal
// one follows the page width, the vertical one the page height; both follow
// the zoom and the scrolling of the text.
class ReguaCentimetros : public QWidget {
    Q_OBJECT
  public:
    ReguaCentimetros(QWidget* pai, Qt::Orientation orientacao);
    // Length of the page in twips, margins before and after, screen pixels
    // per centimetre at the current zoom, and where the page starts on the
    // ruler (pixels; moves with scrolling). The vertical one repeats every
    // `periodo` pixels (a page's body: the text runs on without gaps).
    void Definir(int comprimentoTwips, int margemAntes, int margemDepois, double pixelsPorCm,
                 double inicio, double periodo = 0);
    Qt::Orientation Orientacao() const { return orientacao_; }
    double ComprimentoCm() const;
    double PixelsPorCm() const { return pixelsPorCm_; }
    double Inicio() const { return inicio_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Qt::Orientation orientacao_;
    int comprimento_ = 0;
    int margemAntes_ = 0;
    int margemDepois_ = 0;
    double pixelsPorCm_ = 0;
    double inicio_ = 0;
    double periodo_ = 0;
};

// The rich-text editor of templates and documents: a tool bar (font, size,
// text and background colour, bold, italic, underline, alignment, bullets,
// numbering and outline levels, print and print set-up, fit to page width
// or height, zoom, next and prior page, undo, redo, cut, copy, paste, find,
// replace, tables and borders, "A4", "Ca", "C / R") and rulers in
// centimetres over a QTextEdit named after the document's column. The text
// is laid out at the page's width, so lines break where they will print.
// The set-up and the headers/footers travel with the text (Carregar /
// Guardar).
//
//   auto* editor = new EditorTextoRico(pai, QStringLiteral("txtDocumentoModelo"));
//   editor->Carregar(textoGuardado);          // unmodified afterwards
//   editor->TextoPlano();                     // emptiness and change checks
//   editor->Guardar();                        // what goes back to the column
//   connect(editor, &EditorTextoRico::Alterado, ...);        // any edit, undo or redo
//   connect(editor, &EditorTextoRico::PaginaAlterada, ...);  // "A4", "Ca", "C / R"
class EditorTextoRico : public QWidget {
    Q_OBJECT
  public:
    EditorTextoRico(QWidget* pai, const QString& nome);

    QTextEdit* Texto() const { return texto_; }
    void Carregar(const QString& guardado);
    QString Guardar() const;
    DocumentoRico Documento() const;
    QString TextoPlano() const;
    bool Modificado() const;
    void SetModificado(bool modificado);
    void Limpar();

    ConfiguracaoPagina Pagina() const { return pagina_; }
    // Applies a set-up; `avisar` false leaves PaginaAlterada unsent ("&Novo").
    void DefinirPagina(const ConfiguracaoPagina& pagina, bool avisar = true);
    QList<CabecalhoRodape> Cabecalhos() const { return cabecalhos_; }
    void DefinirCabecalhos(const QList<CabecalhoRodape>& cabecalhos);
    // Puts text at the cursor and gives the editor the focus (variables).
    void InserirNoCursor(const QString& texto);

    // Zoom in percent of the page's real size (10 to 500).
    int Zoom() const { return zoom_; }
    void DefinirZoom(int percentual);
    void AjustarLarguraPagina();  // the page's width fills the view
    void AjustarAlturaPagina();   // a whole page's height fills the view
    // Page the cursor is on (1-based), as the pager lays the text out, and
    // moves to the start of the next or prior page.
    int PaginaAtual() const;
    int TotalPaginas() const;
    void ProximaPagina();
    void PaginaAnterior();

    // Find and replace. Localizar searches forward from the cursor and wraps
    // round to the start; the hit is selected. Substituir replaces the
    // selected hit (when it is one) and moves to the next; SubstituirTodos
    // replaces every occurrence as a single undo step and returns how many.
    bool Localizar(const QString& texto, bool diferenciarMaiusculas = false);
    bool Substituir(const QString& texto, const QString& por, bool diferenciarMaiusculas = false);
    int SubstituirTodos(const QString& texto, const QString& por,
                        bool diferenciarMaiusculas = false);

    // Tables: a new bordered table at the cursor, a row or column after the
    // cursor's cell, and the borders of the cursor's table on or off.
    void InserirTabela(int linhas, int colunas);
    bool InserirLinhaTabela();
    bool InserirColunaTabela();
    bool AlternarBordas();

    // Outline levels: in a list the paragraph moves one level in or out (its
    // numbering style follows the level); outside a list it is indented.
    void AumentarNivel();
    void DiminuirNivel();

    // The printer's page set-up dialog's result, taken as the document's.
    void AplicarLayoutImpressao(const QPageLayout& layout);

    QToolButton* BotaoA4;
    QToolButton* BotaoCarta;
    QToolButton* BotaoCabecalhos;
    ReguaCentimetros* ReguaHorizontal;
    ReguaCentimetros* ReguaVertical;
    QLabel* lblZoom;
    QLabel* lblPagina;

  signals:
    void Alterado();
    void PaginaAlterada();

  protected:
    void resizeEvent(QResizeEvent* evento) override;

  private:
    void EditarCabecalhos();
    void AbrirLocalizar(bool substituir);
    void PedirTabela();
    void ImprimirDocumento();
    void ConfigurarImpressao();
    void AplicarLarguraTexto();
    void AtualizarReguas();
    void AtualizarPagina();
    QList<int> InicioPaginas() const;
    void IrParaPagina(int pagina);
    QToolButton* Botao(const QString& nome, const QString& texto, const QString& dica);

    QTextEdit* texto_;
    QFontComboBox* fonte_;
    QComboBox* tamanho_;
    ConfiguracaoPagina pagina_ = ConfiguracaoPagina::A4();
    QList<CabecalhoRodape> cabecalhos_;
    int zoom_ = 100;
    QImage dispositivo_;  // lays the text out at the zoom's resolution
};
