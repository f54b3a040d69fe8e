#pragma once

#include <QString>

#include "framework/CondicaoConsultaRegras.h"
#include "framework/FormBasico.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

// "Condições de Seleção": the user composes, from the fields of one group of
// the catalogue tblConsulta, rows of field, operator and value; "&Imprimir"
// turns them into Condicao (catalogue columns, fixed fragments and the
// placeholders :vc1, :vc2, ...) and ValoresCondicao, which the caller
// appends to its statement and binds with VincularValoresCondicao. The
// dialog itself runs nothing against the data it filters.
class TFormParametroConsulta : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormParametroConsulta(QWidget* dono = nullptr);

    // Set by the caller before showing.
    QString Grupo;
    // Built by "&Imprimir"; the caller clears it after use.
    QString Condicao;
    ::ValoresCondicao ValoresCondicao;
    // True once the user left with "&Fechar (F12)" (or the group is unknown).
    bool Fechado = false;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* lblOperador;
    QComboBox* cboCampo;
    QComboBox* cboOperador;
    QLineEdit* edtConteudo;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QTableWidget* StringGrid1;

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void cboCampoChange();
    void cboCampoEnter();
    void cboCampoExit();
    void cboOperadorEnter();
    void cboOperadorChange();
    bool cboOperadorExit();
    void edtConteudoEnter();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void StringGrid1DblClick();
    void InserirClick() override;
    void ApagarClick() override;
    void ImprimirClick();
    void FecharClick() override;

    bool ValidaDados();
    void Insere();
    void Atualiza();

    // Columns of the grid: indicator, the three shown, then the hidden ones.
    enum Coluna { ColIndicador, ColCampo, ColOperador, ColConteudo, ColStrCampo, ColCodigo };

  private:
    void CriarControles();
    void EscreverLinha(int linha);
    void LimparEntradas();
    int LinhasDados() const;

    TipoCampoConsulta TipoCampo = TipoCampoConsulta::Outro;
    bool Alterando = false;
    int LinhaAlterada = 0;
};
