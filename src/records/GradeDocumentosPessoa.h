#pragma once

#include <QVariant>
#include <QWidget>

class QToolButton;
class TADOQuery;
class TDataSource;
class TEdicaoNaGrade;
class TMaskEdit;
class TwwDBEdit;
class TwwDBGrid;
class TwwDBLookupCombo;

// Whose documents a grid keeps: a witness's (with the issuing body) or a juror's.
enum class DonoDocumentos { Testemunha, Jurado };

// The identity documents of one witness or juror, edited in the grid: the
// current row is the one changed (type, number, date of issue and, for a
// witness, the issuing body), or a new row under the last one. Leaving the
// row or the grid posts a row with a type and drops one without; a changed
// document keeps its key. The rules are those of DocumentosPessoaRegras.
class TGradeDocumentosPessoa : public QWidget {
    Q_OBJECT

  public:
    TGradeDocumentosPessoa(QWidget* pai, DonoDocumentos dono);
    ~TGradeDocumentosPessoa() override;

    TwwDBLookupCombo* intTipoDocumentoId;
    TMaskEdit* strNumeroDocumento;
    TMaskEdit* dtaEmissaoDocumento;
    TwwDBEdit* strOrgaoExpedidor = nullptr;  // witnesses only
    QToolButton* btnNovoDocumento;           // a new row, after the one typed is posted
    TwwDBGrid* GridDocumentos;
    TADOQuery* SqlDocumentos;
    TDataSource* DsDocumentos;
    TEdicaoNaGrade* Edicao;  // the grid's editing in place

    // Reads the documents of the person (0: none, the list closed) and starts a new row.
    void Abrir(int pessoaId);
    int PessoaId() const { return pessoaId_; }
    // Empties the row for a new document.
    void Novo();
    // Whether the row holds changes not yet posted.
    bool Editando() const { return editando_; }
    // Checks and writes the row; false when refused (the row stays as typed).
    bool Postar();
    // Drops the row's changes: the chosen document again, or a blank row.
    void Cancelar();
    // The register's "&Salvar" on the documents: posts the row the clerk
    // changed once the clerk confirms it.
    void PostarSeConfirmado();
    // Leaving the documents page: a changed row is posted or dropped, as the
    // clerk answers.
    void ConfirmarAoSairDaPagina();
    // Leaving the grid: a row with a type is posted, one without is dropped.
    void Sair();
    // The form's "&Apagar" on the documents: cancels the changes, or deletes
    // the current document, each after its question.
    void ApagarClick();
    // Choosing a type: the number's mask, and a number typed for another type emptied.
    void AplicarMascaraGrid(int tipo);

  private:
    void CarregarLinhaAtual();
    void Mudou();

    DonoDocumentos dono_;
    int pessoaId_ = 0;
    int documentoId_ = 0;  // the document in the row; 0: a new one
    int tipoAnterior_ = 0;
    bool editando_ = false;
    bool carregando_ = false;
};

// ---------------------------------------------------------------- a person's data page
// The pieces the witness and juror registers build their data pages from.

class QLineEdit;

enum class ListaPessoa { Municipio, Profissao, Nacionalidade, EstadoCivil, GrauInstrucao };

// A drop-down of a reference list, named `nome`, filled from the database
// (the municipalities of the comarcas and those of no comarca).
TwwDBLookupCombo* NovaListaPessoa(QWidget* pai, const QString& nome, ListaPessoa lista);

// An edit's text as a statement takes it: trimmed, NULL when empty.
QVariant TextoOuNuloPessoa(const QString& texto);
// A drop-down's id as a statement takes it: NULL when none is chosen.
QVariant IdOuNuloPessoa(const TwwDBLookupCombo* lista);
// A masked edit's text; empty when only the mask's separators are in it.
QString TextoDigitadoPessoa(const QLineEdit* edit);
