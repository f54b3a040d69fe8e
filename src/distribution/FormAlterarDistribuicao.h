#pragma once

#include "framework/FormBasicoProcesso.h"

class QTabWidget;

// "Alterar Distribuição": corrects one field of a recorded distribution of
// a case without redistributing it. TFormAlterarDistribuicao changes the
// reason of any of the case's distributions; TFormAlterarDistribuicaoJuiz
// the judge of its latest one only. Each change is kept in the
// distribution's change history by the database.
class TFormAlterarDistribuicao : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    explicit TFormAlterarDistribuicao(QWidget* dono = nullptr);

    QTabWidget* PageControl1;
    QWidget* TabDistribuicoes;
    QWidget* TabCadastrar;
    TwwDBGrid* wwDBGrid1;
    TwwDBEdit* intDistribuicaoId;  // hidden key
    TwwDBEdit* dtaDistribuicao;
    TwwDBLookupCombo* intTipoDistribuicaoId;
    // The lists of the reference-table cache (the server's when there is
    // none): the district's courts and offices, every clerk and bailiff.
    TwwDBLookupCombo* intVaraId;
    TwwDBLookupCombo* intCartorioId;
    TwwDBLookupCombo* intEscrivaoId;
    TwwDBLookupCombo* intOficialJusticaId;
    TwwDBEdit* intProcessoReferenciaId;
    TwwDBEdit* bolDistribuicaoOuRedistribuicao;
    TwwDBEdit* bolRedistribuicaoNormal;
    TwwDBLookupCombo* intJuizId;
    TMemo* strMotivo;
    TADOQuery* sqlJuiz;              // Tag 1: the judges who ever sat in the district
    TADOQuery* SqlTipoDistribuicao;  // Tag 1

    void FormCreate() override;
    void FormShow() override;
    void SalvarClick() override;
    void SqlPrincipalAfterScroll() override;

  protected:
    TFormAlterarDistribuicao(QWidget* dono, bool juiz);
    void CarregarListas();
    // Enables what the form may change on the current row.
    virtual void HabilitarEdicao();
    QString Confirmacao;
};

class TFormAlterarDistribuicaoJuiz : public TFormAlterarDistribuicao {
    Q_OBJECT
  public:
    explicit TFormAlterarDistribuicaoJuiz(QWidget* dono = nullptr);

    // The case's latest distribution when the form was shown; 0: none.
    int UltimaDistribuicaoId = 0;

    void FormShow() override;

  protected:
    void HabilitarEdicao() override;
};
