#pragma once

#include <memory>

#include "framework/DataSetMemoria.h"
#include "framework/FormBasicoProcesso.h"
#include "intake/ExecutarDistribuicao.h"

class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class TArvoreClasses;
class TCaixaPesquisaClasse;

// "Receber Recurso": an appeal against a small-claims judgment of any
// district is received by the appeal panel as a new case. The form shows the
// origin case, the clerk picks the appeal's class in the tree of the panel's
// competence, may leave a judge out of the draw, and the case is distributed
// keeping the origin's unique number and, in tblProcessoOrigem, where it
// came from.
class TFormReceberRecurso : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    // The panel's generic competence, whose class tree the form shows.
    static constexpr int kCompetenciaRecurso = 50;

    explicit TFormReceberRecurso(QWidget* dono = nullptr);
    ~TFormReceberRecurso() override;

    // The origin case and its district (texts of intProcessoId and
    // intMunicipioComarcaId); the district may differ from the session's.
    int Processo() const;
    void SetProcesso(int processo);
    int Comarca() const;
    void SetComarca(int comarca);

    // With both above 0 shows the form modally for that case; otherwise
    // "É necessário informar o processo e o município de origem" and nothing.
    void AbrirProcessoOrigem(int processo, int comarca);

    // The header of the origin case, the panel's class tree, the origin's
    // class shown (not chosen).
    void FormShow() override;
    void MostrarDadosProcessoOrigem();
    // The tree's class-selected event: a selected leaf becomes the class.
    void ClasseEscolhida();
    // Distributes the appeal ("&Distribuir").
    void SalvarClick() override;

    // What the distribution receives for the case on screen with that
    // class and judge left out; the form reads it from the origin's row.
    EntradaDistribuicao EntradaDoRecurso(int juizExcluidoId) const;

    void rbCodigoClick();
    void rbTextoClick();
    void btnPesquisarClick();
    void btn1Click();
    void btn2Click();

    // The class chosen in the tree; 0 while none was.
    int ClasseEscolhidaId = 0;
    // The case the last distribution created; 0 when none did.
    int ProcessoDistribuido = 0;

    TADOQuery* sqlDadosProcesso;  // Tag 1: the origin case's own row
    DataSetMemoria cdsClasses{QStringLiteral("cdsClasses")};
    std::unique_ptr<TArvoreClasses> Arvore;

    QTreeWidget* tv1;
    QLabel* lblCompetenciaImportacao;
    QLabel* lblResultado;
    QLabel* lblTotal;
    TDBMemo* memClasseCNJ;
    TDBMemo* strGlossario;
    TEdit* strDispositivoLegal;
    TEdit* strArtigo;
    TEdit* strSigla;
    TCaixaPesquisaClasse* PesquisaClasse;
    QGroupBox* gbPesquisaClasse;  // the box PesquisaClasse
    TEdit* strValor;
    QPushButton* btnPesquisar;
    QPushButton* btn1;
    QPushButton* btn2;
    QRadioButton* rbCodigo;
    QRadioButton* rbTexto;
    QListWidget* cklPesquisa;

  private:
    void CriarControles();
    // Distributes the appeal and tells the clerk how it went; the form closes
    // after it either way.
    void Distribuir();
};
