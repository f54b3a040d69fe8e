#pragma once

#include <memory>

#include "framework/CamposObrigatorios.h"
#include "framework/FormModelo.h"
#include "movements/DocTree.h"
#include "platform/db/Query.h"

class EditorTextoRico;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QSplitter;
class QTextEdit;
class QTreeWidget;

// "Modelos": the rich-text templates of the sector (and, through
// EditarModelosGenericos, the district's generic ones) over the template
// tree; also the template picker of other forms:
//
//   auto f = TFormModelo::Criar<TFormDocumentoArvoreModeloNovo>(this);
//   f->FecharAoEscolher = true;
//   f->exec();
//   if (f->Escolheu) usar(f->ModeloEscolhidoId, f->TituloEscolhido);
class TFormDocumentoArvoreModeloNovo : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormDocumentoArvoreModeloNovo(QWidget* dono = nullptr);
    ~TFormDocumentoArvoreModeloNovo() override;

    bool FecharAoEscolher = false;
    bool Escolheu = false;
    int ModeloEscolhidoId = 0;
    QString TituloEscolhido;
    bool ModoGenerico = false;
    TDocTree* ArvoreModelos() const { return arvore_.get(); }
    QString TextoCarregado;

    void EditarModelosGenericos();

    // Controls.
    QTreeWidget* tvModelos;
    QWidget* pnlDica;  // the drag hint, closed by its own button
    QToolButton* imgFecharDica;
    QMenu* PopupArvore;  // "Ocultar" / "Mostrar"
    QSplitter* Splitter1;
    QLineEdit* edtBusca;
    QLabel* lblOcorrencia;
    QToolButton* btnAnterior;
    QToolButton* btnProxima;
    QToolButton* btnLimparBusca;
    QLineEdit* strTitulo;
    TCamposObrigatorios CamposObrigatorios;
    QTextEdit* strobservacao;
    QComboBox* intSubGrupoId;
    QComboBox* lckVariaveis;
    QPushButton* btnAdicionarVariavel;
    QLineEdit* intDocumentoModeloId;
    EditorTextoRico* txtDocumentoModelo;
    QToolButton* Novo;
    QToolButton* Salvar;
    QToolButton* Imprimir;
    QToolButton* Apagar;
    QToolButton* Escolher;

    Query SqlPrincipal;
    Query sqlSubgrupos;
    Query SqlVariaveis;

    // Handlers.
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void SelecionarNo();
    void EscolherClick();
    void SalvarClick();
    void ApagarClick();
    void NovoClick();
    void ImprimirClick();
    void AdicionarVariavelClick();
    void LocalizarClick();
    void VerificarAlteracao();
    void Soltar(QTreeWidgetItem* alvo);
    // The tree's pop-up menu: narrows the tree to a strip or widens it back.
    void OcultarArvore();
    void MostrarArvore();

  private:
    void Montar();
    void MostrarCampoBusca();
    void MostrarOcorrencias();
    void AbrirSubgrupos();

    std::unique_ptr<TDocTree> arvore_;
};
