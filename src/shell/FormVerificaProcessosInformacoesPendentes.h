#pragma once

#include <functional>

#include "framework/FormBasico.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TEntradaNumeroProcesso;
class TPesquisaRapida;

// "Processos com Informações Complementares Pendentes": the cases of the
// user's registry office registered without a national class, without a
// national subject, or with parties lacking a CPF or CNPJ, and from a row
// the form that supplies what is missing.
class TFormVerificaProcessosInformacoesPendentes : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormVerificaProcessosInformacoesPendentes(QWidget* dono = nullptr);

    // Set by the caller before showing: the kind ('1', '2' or '3') and the
    // case status.
    QString TipoPendencia = QStringLiteral("1");
    int ProcessoStatusId = 0;

    // Opens, modally, the form that corrects a case of a kind: the
    // competence and class window for kind 1, the subject and party-linking
    // forms for kinds 2 and 3.
    std::function<void(const QString& tipo, int processoId)> AbrirCorrecao;

    QRadioButton* rbSemClasseCNJ;
    QRadioButton* rbSemAssuntoCNJ;
    QRadioButton* rbSemCPFCNPJ;
    QCheckBox* chkTodos;
    TwwDBLookupCombo* dbLkpProcessoStatus;
    TwwDBGrid* gridProcessosPendentes;
    QLabel* lblQtdRegistros;
    TEntradaNumeroProcesso* entradaNumero;
    TPesquisaRapida* pesquisaRapida;
    QPushButton* btnCorrigir;

    TADOQuery* SqlProcessoStatus;

    void FormCreate() override;
    void FormShow() override;
    void Pesquisar();
    void CorrigirClick();
    void PesquisaRapida();

  private:
    QString TipoEscolhido() const;
    void AtualizarCorrigir();
    bool carregando_ = false;
};
