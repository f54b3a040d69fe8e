#pragma once

#include <QString>
#include <memory>

#include "framework/FormBasico.h"

class QLabel;
class QTabWidget;
struct Recusa;
class TPaginaComplementoParte;
class TPaginaDadosParte;
class TPainelDocumentosParte;

// A registered party as the forms that register one on the spot get it
// back: its id, its CPF or CNPJ with punctuation (empty when none), its
// name, and whether it is a legal person.
class TRecParte {
  public:
    int ParteId = 0;
    QString Documento;
    QString Nome;
    bool PessoaJuridica = false;

    // The text without any ".", "-" and "/".
    static QString RemoverMascara(const QString& texto);
    // Stores the number as 000.000.000-00; a natural person.
    void SetCPF(const QString& numero);
    // Stores the number as 00.000.000/0000-00; a legal person.
    void SetCNPJ(const QString& numero);
};

// The register of parties (natural persons, legal persons and governmental
// bodies) with their documents, aliases and physical traits. Shown in
// existing-party mode when intParteId holds an id, else in new-party mode.
// New parties are created by sp_CadastrarParte; every save is one
// transaction, so a failure leaves no half-saved party.
class TFormCadastrarParte : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormCadastrarParte(QWidget* dono = nullptr);

    // Set by the opener.
    bool PermiteAlterarCadastro = false;  // the name may change; deleting and "&Novo" allowed
    int ParteIdInicial = 0;
    QString NomeInicial;
    bool NomePredefinido = false;
    // Shows the party without the commands that change it: the profile may
    // only read party records.
    bool SomenteConsulta = false;

    // The list query as openers prepare it (":Nome" and the "--1" marker).
    static QString TextoSqlLista();
    // The search template of the "&Local." button, shared by every register.
    static QString ComandoPesquisaParte;

    void SetParteId(int parteId);
    void SetNomeParte(const QString& nome);
    // The party's name as the register shows it.
    QString NomeParte() const;
    // Whether the name may be typed over; the opener decides before showing.
    void HabilitarNome(bool habilitado);
    void LimparNomeParte();
    // Shows the preset party modally; "Parte não informada" when none.
    void ExibirParte();
    // Shows the form modally in new-party mode; true when a party is shown at the end.
    bool CadastrarNovaParte();
    std::unique_ptr<TRecParte> ObterRecParte();

    // Document numbers as stored: no points; for CPF and CNPJ no hyphens
    // either, and for CNPJ no slashes.
    static QString RemoverMascara(const QString& numero, int tipoDocumento);
    static bool ValidarCPFCNPJ(const QString& numero, int tipoDocumento);
    // The document number as the grid shows it.
    static QString NumeroDocumentoExibido(const QString& numero, int tipoDocumento);
    void AplicarMascaraGrid(int tipoDocumento);

    // Controls.
    QTabWidget* PageControl1;
    // The pages hold their controls (the data page also the documents'
    // panel, tsDadosParte->documentos); the form reaches them through these.
    TPaginaDadosParte* tsDadosParte;
    TPaginaComplementoParte* tsComplemento;
    QLabel* lblCodigo;
    QLabel* lblIdParte;
    TwwDBEdit* intParteId;
    TwwDBEdit* intParteJuridicaId;
    TwwDBEdit* intParteFisica;

    // Queries.
    TADOQuery* SqlNaturalidade;  // Tag 0: birthplaces

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void InserirClick() override;
    void SalvarClick() override;
    void ApagarClick() override;
    void LocalizarClick() override;
    void SqlPrincipalAfterScroll() override;
    virtual void AutoNavegar();
    virtual void intTipoParteIdClick();
    virtual void PageControl1Change(int indice);
    virtual void btnInserirDocumentoClick();
    virtual void btnApagarDocumentoClick();
    virtual void btnInserirAlcunhaClick();
    virtual void btnApagarAlcunhaClick();
    virtual void intGrupoCaracteristicaFisicaIdChange();
    virtual void btnInserirCaracteristicaClick();
    virtual void btnApagarCaracteristicaClick();

    // "Nome" (false) or "Sobrenome" (true) search of the "&Local." button.
    void Pesquisar(bool sobrenome);

  private:
    // A refusal's message, its page, and the focus on its control (an entry
    // drawn in the refused colour).
    void MostrarRecusa(const Recusa& recusa);
    void PrepararListasReferencia();
    void AbrirSubRegistros();
    void LerDocumentos();
    void LerComplemento();
    bool IncluirParte();
    bool AlterarParte();
    void GravarPerfilOrgao(int parteId);
    void MostrarModoExistente();
    void TravarEdicao();
    void BotoesAposSalvar();
    int IdDaParte() const;

    bool mostrandoPesquisa_ = false;
};
