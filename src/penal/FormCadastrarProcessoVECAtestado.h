#pragma once

#include <QChar>
#include <QString>

#include "framework/FormModelo.h"
#include "penal/AtestadoVEC.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QTabWidget;
class QTextEdit;
class QToolButton;
class TADOQuery;
class TGradeDetalheAtestado;
class TwwDBComboBox;
class TwwDBDateTimePicker;
class TwwDBLookupCombo;

// "Cadastro de Atestado de Pena a Cumprir": one certificate of sentence to
// be served, a snapshot of the convict's data, case and sentence that is
// edited here independently of the convict's record. The convict central
// fills it and says the mode: 'N' a new certificate (also a copy), 'E' an
// existing one. A new certificate is written once; after that only its
// imprisonments and remissions are added, in the two grids that appear with
// it. An edited one is written again under its id and number and the form
// closes.
class TFormCadastrarProcessoVECAtestado : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormCadastrarProcessoVECAtestado(QWidget* dono = nullptr);

    QToolButton* Salvar;
    QTabWidget* pgAtestado;
    QWidget* tsApenado;
    QWidget* tsProcesso;
    QWidget* tsPrisoes;
    QWidget* tsAtestado;
    TwwDBLookupCombo* intProcessoVECId;
    TwwDBComboBox* bolEstadoCivil;
    TwwDBComboBox* bolSexo;
    TwwDBComboBox* bolEscolaridade;
    QCheckBox* bolFlagrante;
    QTextEdit* strAtestado;
    QTextEdit* strAssinatura;
    QTextEdit* strLocalData;
    QTextEdit* strEndereco;
    QGroupBox* grpPrisoes;
    QGroupBox* grpRemicao;
    TGradeDetalheAtestado* dbPrisao;
    TGradeDetalheAtestado* dbRemicao;
    TADOQuery* sqlProcessos;

    // The mode, the convict and the district; opens the convict's running
    // cases for the chooser.
    void Preparar(QChar modo, int apenadoId, int comarcaId);
    // The fields from a certificate (its case chosen when it is one of the
    // running cases); a stored one's id and number, which an edit keeps.
    // An edit opens its imprisonments and remissions.
    void Preencher(const atestado_vec::DadosAtestado& dados, int atestadoId = 0,
                   int sequencial = 0);
    // The certificate as the fields hold it.
    atestado_vec::DadosAtestado Dados() const;

    QChar Modo() const { return modo_; }
    int AtestadoId() const { return atestadoId_; }
    int Sequencial() const { return sequencial_; }
    // The line edit or date picker of a column (strAcusado, dtaSentenca,
    // strprofissao...); null for another name.
    QLineEdit* CampoDe(const QString& nome) const;

    void FormShow() override;
    // A certificate not yet written with something typed into it, or a row
    // of its lists typed and not posted.
    bool EdicaoPendente() const override;
    void SalvarClick();
    void intProcessoVECIdChange();

  private:
    QLineEdit* NovaLinha(QWidget* pai, const char* nome, int tamanho);
    TwwDBDateTimePicker* NovaData(QWidget* pai, const char* nome);
    void CriarApenado();
    void CriarProcesso();
    void CriarPrisoes();
    void CriarAtestado();
    void MostrarDetalhes(bool visiveis);

    QChar modo_ = u'N';
    int apenadoId_ = 0;
    int comarcaId_ = 0;
    int atestadoId_ = 0;
    int sequencial_ = 0;
};
