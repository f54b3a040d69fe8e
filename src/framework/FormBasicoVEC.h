#pragma once

#include <QString>
#include <functional>

#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/FormModelo.h"

class QLabel;

// The record-editing base of the penal-execution screens: New, Save, Print,
// Find and Delete, and the buttons that open the sentence calculator, the
// execution-case consultation ("&VEC") and the case consultation
// ("&Processo"); a record navigator and counter; a main query whose current
// row the controls named after its columns show, and the save, insert and
// delete statements whose parameters come from the controls named after
// them. Keys are never computed here: the statements number their rows.
// Save is enabled when the form opens and by New, disabled after every
// save, delete or cancel.
class TFormBasicoVEC : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormBasicoVEC(QWidget* dono = nullptr);

    QToolButton* Inserir;
    QToolButton* Salvar;
    QToolButton* Imprimir;
    QToolButton* Localizar;
    QToolButton* Apagar;
    QToolButton* VEC;
    QToolButton* Processo;
    QToolButton* Calculadora;
    QLabel* QtdRegistros;
    TwwDBEdit* intMunicipioComarcaId;  // hidden; the session's district
    QFrame* ToolBar3;
    QToolButton* ButtonPrimeiro;
    QToolButton* ButtonPaginaAnterior;
    QToolButton* ButtonAnterior;
    QToolButton* ButtonProximo;
    QToolButton* ButtonPaginaProximo;
    QToolButton* ButtonUltimo;

    TADOQuery* SqlPrincipal;  // Tag 0
    TDataSource* DsSqlPrincipal;
    TADOQuery* SqlSalvar;   // Tag 1
    TADOQuery* SqlInserir;  // Tag 1
    TADOQuery* SqlApagar;   // Tag 1

    TwwDBEdit* CampoChave = nullptr;  // empty text: a new record
    QString CampoLocalizar;
    bool OperacaoOk = false;

    // What the three buttons open, with the form as owner; installed by the
    // layers that have those screens. Without one its button is disabled.
    static std::function<void(QWidget* dono)> AbrirCalculadora;
    static std::function<void(QWidget* dono)> ConsultarProcessoVEC;
    static std::function<void(QWidget* dono)> ConsultarProcesso;

    void FormCreate() override;
    virtual void InserirClick();
    virtual void SalvarClick();
    virtual void ApagarClick();
    virtual void SqlPrincipalAfterScroll();
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    virtual void ButtonPrimeiroClick();
    virtual void ButtonAnteriorClick();
    virtual void ButtonProximoClick();
    virtual void ButtonUltimoClick();
    virtual void ButtonPaginaAnteriorClick();
    virtual void ButtonPaginaProximoClick();
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    virtual void LocalizarClick();
    virtual void CalculadoraClick();
    virtual void VECClick();
    virtual void ProcessoClick();
    bool EdicaoPendente() const override;

    // Every managed control must have its column in the main query.
    void CarregarCampos();
    void LimparCampos();
    void AbrirConsultas(bool abrir);
    void ExecutarSql(TADOQuery& instrucao);

  private:
    void BotoesDeRegistro(bool habilitados);
    void MoverPor(int linhas);
};
