#pragma once

#include <QString>

#include "records/FormBasicoParteProcesso.h"

struct DadosVinculoParte;

class QGroupBox;
class QLabel;
class QRadioButton;
class QToolButton;

// Links registered parties to one case (tblProcessoParte): found by name,
// by CPF/CNPJ or among the parties of the initial petition, with their
// participation type, qualification, prisoner and secrecy marks and up to
// two legal representatives. A link and its prisoner history row are
// written in one transaction, numbered under the table's lock.
class TFormVincularParteProcesso : public TFormBasicoParteProcesso {
    Q_OBJECT
  public:
    explicit TFormVincularParteProcesso(QWidget* dono = nullptr);

    // Passed on to the party register.
    bool PermiteAlterarCadastro = false;

    // Controls.
    QWidget* tsVinculadas;
    QWidget* tsVincular;
    TwwDBGrid* grdVinculadas;
    QLabel* lblRepresentante1;
    QLabel* lblRepresentante2;

    QGroupBox* gbParte;
    QRadioButton* rbCPF;
    QRadioButton* rbCNPJ;
    TMaskEdit* edtDocumento;
    QToolButton* btnPesquisarDocumento;
    QToolButton* btnNovaParte;
    TEdit* edtNome;
    QToolButton* btnPesquisarNome;
    QLabel* lblBusca;
    TCheckBox* bolTemRepresentante;

    struct Representante {
        QGroupBox* grupo;
        QRadioButton* rbCPF;
        QRadioButton* rbCNPJ;
        TMaskEdit* edtDocumento;
        QToolButton* btnPesquisarDocumento;
        TEdit* edtNome;
        QToolButton* btnPesquisarNome;
        QToolButton* btnRemover;
        TADOQuery* consulta;
        TDataSource* fonte;
        int escolhido = 0;  // party id; 0 none
    };
    Representante Representante1;
    Representante Representante2;

    // Queries.

    bool PartesDaPeticao = false;  // the search list holds the petition's parties
    bool VinculoPendente = false;

    // Handlers.
    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void LocalizarClick() override;
    virtual void PageControl1Change(int indice);
    virtual void PesquisarNome();
    virtual void PesquisarDocumento();
    virtual void PesquisarRepresentanteNome(Representante& representante);
    virtual void PesquisarRepresentanteDocumento(Representante& representante);
    virtual void intQualificacaoIdChange();
    virtual void btnPartesClick();
    virtual void btnNovaParteClick();
    virtual void bolSegredoJusticaExit();

    // The parties of the initial petition not yet linked on their side.
    QList<int> PartesPeticaoNaoVinculadas();

  private:
    void MontarRepresentante(Representante& r, int numero, QWidget* pai);
    void ReiniciarQualificacao();
    void PesquisarPorIds(const QList<int>& ids);
    bool AbrirPesquisa(TADOQuery& consulta, const QString& filtro, const QVariantMap& parametros,
                       bool limitar);
    void MostrarListaDaParte();
    void MostrarRepresentantes();
    void AtualizarBotaoPartes();
    // A text of the CPF/CNPJ edit without its mask's places.
    static QString DigitosDoDocumento(const TMaskEdit* edit);
    // Validates a typed CPF/CNPJ; "" when it is refused (after its message).
    QString DocumentoValido(TMaskEdit* edit, bool cnpj);
    // Writes the judged link with its history row, checking the party's
    // links again under the case's lock; false after telling why not.
    bool Vincular(int processoId, int parteId, const DadosVinculoParte& dados);
    bool vinculou_ = false;  // the last save linked the party
};
