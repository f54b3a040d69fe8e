#pragma once

#include <QWidget>

#include "platform/TextoRico.h"

class QTextEdit;
class QToolButton;
class QFontComboBox;
class QComboBox;

// The rich-text editor of templates and documents: a tool bar (font, size,
// colour, bold, italic, underline, alignment, lists, undo, redo, cut, copy,
// paste, zoom, "A4", "Ca", "C / R") over a QTextEdit named after the
// document's column. The set-up and the headers/footers travel with the
// text (Carregar / Guardar).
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

    QToolButton* BotaoA4;
    QToolButton* BotaoCarta;
    QToolButton* BotaoCabecalhos;

  signals:
    void Alterado();
    void PaginaAlterada();

  private:
    void EditarCabecalhos();
    QToolButton* Botao(const QString& nome, const QString& texto, const QString& dica);

    QTextEdit* texto_;
    QFontComboBox* fonte_;
    QComboBox* tamanho_;
    ConfiguracaoPagina pagina_ = ConfiguracaoPagina::A4();
    QList<CabecalhoRodape> cabecalhos_;
};
