#pragma once

#include "framework/FormModelo.h"
#include "platform/db/Query.h"

class EditorTextoRico;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// The documents of one case: new ones from templates with their variables
// filled ("Ins. Dados"), edited, printed and deleted; in certificate mode the
// text of one certificate with its digest.
//
// Openers set intProcessoId (the certificate id in certificate mode) and,
// when they have them, intMandadoId, intDocumentoModeloId,
// intProcessoDocumentoId2, DocumentoAutomatico and ModoCertidao, then show it
// modally. The menus' case loop hands the case through intProcessoId.
class TFormCadastrarDocumentoProcesso_0 : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormCadastrarDocumentoProcesso_0(QWidget* dono = nullptr);

    // Inputs.
    QLineEdit* intProcessoId;
    QLineEdit* intMandadoId;
    QLineEdit* intDocumentoModeloId;
    QLineEdit* intProcessoDocumentoId2;
    bool DocumentoAutomatico = false;
    bool ModoCertidao = false;

    // Controls.
    QTableWidget* grdDocumentos;
    QRadioButton* rbTitulo;
    QRadioButton* rbData;
    QRadioButton* rbCrescente;
    QRadioButton* rbDecrescente;
    QLineEdit* strTitulo;
    QCheckBox* bolPublicado;
    QLabel* LblVisExterna;
    QComboBox* lckVariaveis;
    QPushButton* btnInserirVariavel;
    EditorTextoRico* txtDocumento;
    QLabel* lblRegistro;
    QToolButton* Novo;
    QToolButton* Salvar;
    QToolButton* Apagar;
    QToolButton* Imprimir;
    QToolButton* Sentenca;
    QToolButton* Modelos;
    QToolButton* InsDados;
    QToolButton* Processo;
    QToolButton* Localizacao;

    Query SqlPrincipal;
    Query sqlProcesso;

    int DocumentoId() const { return documentoId_; }
    bool Inserindo() const { return inserindo_; }

    // Handlers.
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void NovoClick();
    void SalvarClick();
    void ApagarClick();
    void ImprimirClick();
    void ModelosClick();
    void InsereModelo(int modeloId);
    void InsDadosClick();
    void ProcessoClick();
    void LocalizacaoClick();
    // "Sentença": the judgment form on the case (shown to a magistrate only).
    void SentencaClick();
    // Rereads the variable list; writ variables only where the current
    // document belongs to a writ. Runs each time the list drops down.
    void RecarregarVariaveis();
    void AbrirDocumentos(int selecionar = 0);
    void CarregarLinha(int linha);

  private:
    void Montar();
    void Botoes();
    // Asks before a document marked published goes public; No unmarks it.
    void ConfirmarPublicacao();
    // The title a case's document is stored (and checked for a repeat) under.
    QString TituloAGravar(const QString& titulo, bool novo) const;
    // Whether another document of the case is stored under the title.
    bool TituloRepetido(const QString& titulo) const;
    void SalvarDocumentoProcesso(const QString& titulo, bool novo);
    void SalvarDocumentoCertidao();
    bool PodeSairDaLinha();
    int ModeloId() const;

    int documentoId_ = 0;
    int mandadoLinha_ = 0;
    bool inserindo_ = false;
    bool magistrado_ = false;
    bool primeiraPintura_ = true;
};
