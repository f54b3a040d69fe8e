#pragma once

#include <QDialog>
#include <memory>

#include "framework/DataSetMemoria.h"
#include "framework/FormModelo.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class TArvoreClasses;
class TCaixaPesquisaClasse;
class TwwDBLookupCombo;

// "Lista de Classes CNJ": the national classes of one competence as a tree,
// with their search; browsing from the menu, or choosing a class when the
// opener leaves "&Selecionar (F11)" enabled.
class TFormListarClasseCNJ : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormListarClasseCNJ(QWidget* dono = nullptr);
    ~TFormListarClasseCNJ() override;

    int Competencia = 0;
    QString ClasseSelecionada;
    bool Selecionado = false;
    TArvoreClasses* Arvore() const { return arvore_.get(); }

    QLabel* lblCompetencia;
    QTreeWidget* ArvoreClasseCNJ;
    DataSetMemoria cdsXMLClasseCNJ{QStringLiteral("cdsXMLClasseCNJ")};
    TCaixaPesquisaClasse* gbPesquisa;
    QLineEdit* strDispositivoLegal;
    QLineEdit* strArtigo;
    QLineEdit* strSigla;
    QPlainTextEdit* strGlossario;
    QPlainTextEdit* memClasseCNJ;
    QToolButton* btnSelecionar;
    // "Localizar Classe CNJ por Tipo Ação (Classificação Antiga)": a nature,
    // one of its action types (by the list or by its code), and the national
    // classes that type maps to.
    QGroupBox* gbTipoAcao;
    TwwDBLookupCombo* lcbNatureza;
    TwwDBLookupCombo* lcbTipoAcao;
    QLineEdit* wwDBEdit1;
    QPushButton* btnPesquisarTipoAcao;
    QPlainTextEdit* DBMemo1;

    void FormCreate() override;
    void FormShow() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void ArvoreClasseCNJClick();
    void ArvoreClasseCNJDblClick();
    void btnSelecionarClick();
    void lcbNaturezaChange();
    void lcbTipoAcaoCloseUp();
    void wwDBEdit1Exit();
    void btnPesquisarTipoAcaoClick();

  private:
    // Selects and focuses the tree node of a class, as a click would.
    bool SelecionarNoDaClasse(int classeId);

    std::unique_ptr<TArvoreClasses> arvore_;
};

// "Escolher Competência": a competence, by its code or from the list, whose
// classes "&Listar" shows for browsing.
class TFormEscolherCompetencia : public QDialog {
    Q_OBJECT
  public:
    explicit TFormEscolherCompetencia(QWidget* dono = nullptr);

    QLineEdit* edtCodigo;
    TwwDBLookupCombo* intCompetenciaId;
    QPushButton* btnListar;
    QPushButton* btnCancelar;

    void FormShow();
    void edtCodigoExit();
    void intCompetenciaIdCloseUp();
    void btnListarClick();

  protected:
    void showEvent(QShowEvent* evento) override;
};
