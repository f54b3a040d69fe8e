#pragma once

#include <QWidget>

#include "penal/InstauracaoProcessoVEC.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TADOQuery;
class TMemo;
class TwwDBDateTimePicker;
class TwwDBEdit;
class TwwDBLookupCombo;

// The "Cadastro" page of the execution-case registration: the crime, the
// sentence and its dates, the flags, the alternative penalties with their
// entity, the security measures and the observations. The page keeps its own
// rules (the exclusive pairs, days of fine only with a fine) and answers its
// values; the form reads and shows them.
class TPaginaCadastroProcessoVEC : public QWidget {
    Q_OBJECT
  public:
    explicit TPaginaCadastroProcessoVEC(QWidget* pai);

    TwwDBLookupCombo* intCrimeId;
    TwwDBEdit* intPenaAno;
    TwwDBEdit* intPenaMes;
    TwwDBEdit* intPenaDia;
    TwwDBLookupCombo* intRegimePenaId;
    TwwDBDateTimePicker* dtaInicioPena;
    TwwDBDateTimePicker* dtaTerminoPena;
    QCheckBox* bolPreso;
    QCheckBox* bolForagido;
    QCheckBox* bolPrisaoDomiciliar;
    QCheckBox* bolSuspensaoCondicionalProcesso;
    QCheckBox* bolLivramentoCondicional;
    QCheckBox* bolPenaAlternativaMulta;
    QLabel* lblDiasMulta;
    TwwDBEdit* intDiasMulta;
    QCheckBox* bolPenaAlternativaServicos;
    QCheckBox* bolPenaAlternativaFimSemana;
    QCheckBox* bolPenaAlternativaInterdicaoDireito;
    QCheckBox* bolPenaAlternativaPecunia;
    TwwDBLookupCombo* intInstituicaoId;  // "Entidade:" of an alternative penalty
    QCheckBox* bolMedidaSegurancaTratamentoAmbulatorial;
    QCheckBox* bolMedidaSegurancaInternacao;
    TMemo* strObservacao;
    QPushButton* SBCadastro;
    TADOQuery* SqlCrimes;
    TADOQuery* SqlRegimes;
    TADOQuery* SqlInstituicoes;

    // The crimes, regimes and the district's entities to choose from.
    void AbrirListas();
    // Everything emptied; the sentence 0 years, 0 months, 0 days.
    void Limpar();
    void Mostrar(const instauracao_vec::DadosProcessoVEC& dados);
    void Ler(instauracao_vec::DadosProcessoVEC& dados) const;
    void AtualizarMulta();
};
