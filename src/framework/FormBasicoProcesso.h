#pragma once

#include <QString>
#include <functional>

#include "framework/FormBasico.h"

class QGroupBox;
class QMenu;

// The base of the record-editing screens that work on one case. Adds to
// TFormBasico the header "Dados do Processo" with the case's main data, the
// hidden edit intProcessoId through which the case is handed in (set it
// before showing the form; the header is loaded when it is shown), the
// buttons that open the case summary ("&Processo") and the case location
// ("&Localização"), and the F5 switch to another case, active only when the
// main window's case loop opened the form (BolEscolherProcesso checked).
//
// A descendant that changes the case calls MostrarDadosProcesso again; one
// that binds its own switch overrides AlternarClick, usually calling
// ProcessoNoSetorDoUsuario.
class TFormBasicoProcesso : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormBasicoProcesso(QWidget* dono = nullptr);

    // Binds the form's case and the session's district to the query's
    // parameters :intProcessoId and :intMunicipioComarcaId.
    void ParametrosDoProcesso(TADOQuery& consulta) const;
    // The same, then runs the query again.
    void ReabrirDoProcesso(TADOQuery& consulta) const;
    // Hands the form its case, before it is shown.
    void AbrirProcesso(int processoId);
    // The form's case; 0 while none was handed in.
    int ProcessoId() const;

    // Tool bar.
    QToolButton* Procurar;
    QToolButton* ToolButton1;
    QToolButton* Alternar;

    // The case.
    TwwDBEdit* intProcessoId;  // hidden, Tag 0
    QGroupBox* gb_DadosProcessos;
    TCheckBox* BolEscolherProcesso;             // hidden, Tag 1
    TwwDBLookupCombo* lkp_ProcessoRelacionado;  // hidden, Tag 1
    TMemo* StrEstruturaCnj;                     // read-only, Tag 1
    QMenu* PopupMenu1;

    // Header values.
    QLabel* lblNumeroUnico;
    QLabel* lblProcesso;
    QLabel* lblProcessoPrincipal;
    QLabel* lblComarca;
    QLabel* lblVara;
    QLabel* lblCartorio;
    QLabel* lblDistribuicao;
    QLabel* lblTipoDistribuicao;
    QLabel* lblCompetencia;
    QLabel* lblClasseCNJ;
    QLabel* lblJuizTitulo;
    QLabel* lblJuizProcesso;
    QLabel* lblProcessoFase;
    QLabel* lblProcessoStatus;
    QLabel* lblProcessoSetor;
    QLabel* lblMonAcao;
    QLabel* lblAssitenciaJudiciaria;
    QLabel* lblReuPreso;
    QLabel* lblProcessosRelacionados;

    TADOQuery* SqlProcesso;      // Tag 1: the header row of ViewResumoProcesso
    TADOQuery* SqlRelacionados;  // Tag 1: the cases attached to the same principal case
    TDataSource* DsSqlRelacionados;
    TADOQuery* SqlEstruturaClasseCNJ;  // Tag 1: for descendants

    // The screens of the case records that these forms open, installed by the
    // records layer at start-up (it sits above this one): the case summary
    // of the district's case, the case location, and the handing of a case
    // to the case chooser of the running loop (F5). Each does nothing while
    // not installed.
    static std::function<void(QWidget* dono, const QString& processoId, int comarcaId)>
        AbrirResumoProcesso;
    static std::function<void(QWidget* dono, const QString& processoId, const QString& comarcaId)>
        AbrirLocalizacaoProcesso;
    static std::function<void(int processoId)> EntregarProcessoEscolhido;

    // Handlers.
    virtual void ToolButton1Click();
    void InserirClick() override;
    void FormShow() override;
    virtual void ProcurarClick();
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    virtual void AlternarClick();
    void FormCreate() override;

    // Loads the header of the case.
    void MostrarDadosProcesso(int processoId);
    // A case without a national class: asks whether to give it its competence
    // and class now and, on Yes, opens the window that does it; the header is
    // read again after a saved change. Answers whether the case changed.
    bool OferecerCompetenciaClasse();
    // Blanks the header.
    void LimparDadosProcesso();
    // True when the case exists in the session's district and lies in the
    // session's sector (any sector for sector 205).
    bool ProcessoPertenceSetor(const QString& processoId);
};

// True when the case lies in the session's sector; otherwise false after
// telling the user so. A case that is not found lies in no sector; a failing
// query gives false without a message.
bool ProcessoNoSetorDoUsuario(int processoId);

// While an exceptional period is open, an archived, written-off or suspended
// case (status 3, 6, 7 or 8) is open to updating its registration only: true
// after telling the user so; false, saying nothing, otherwise.
bool AvisarSomenteAtualizacaoCadastral(int statusProcesso);
