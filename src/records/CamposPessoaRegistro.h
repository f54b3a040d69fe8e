#pragma once

#include <QString>
#include <QStringList>

class QWidget;
class Query;
class TComboBox;
class TMaskEdit;
class TwwDBEdit;
class TwwDBLookupCombo;

// What differs between the registers that keep a person's identity and address
// (witnesses, jurors): the captions, the masks, the order of the sex list and
// whether a person responsible is kept.
struct ModeloCamposPessoa {
    QString colunaNome;  // the register's name column, e.g. "strJurado"
    QString legendaNome;
    QString legendaEndereco;
    QString legendaBairro;
    QString legendaComplemento;
    QString legendaMunicipio;
    QString legendaNascimento;
    QString legendaNaturalidade;
    QString legendaSexo;
    QString mascaraCep;
    QString mascaraNascimento;
    QStringList sexos;  // after the empty first item
    bool comResponsavel = false;
};

// The person fields those registers share, each named after its column so the
// base form binds it by name, laid out two to a row on the data page.
class TCamposPessoaRegistro {
  public:
    TwwDBEdit* strEndereco = nullptr;
    TwwDBEdit* strBairro = nullptr;
    TwwDBEdit* strComplemento = nullptr;
    TMaskEdit* strCEP = nullptr;
    TwwDBLookupCombo* intMunicipioId = nullptr;
    TwwDBEdit* strFoneResidencial = nullptr;
    TwwDBEdit* strFoneComercial = nullptr;
    TwwDBEdit* strCelular = nullptr;
    TwwDBEdit* strFax = nullptr;
    TwwDBEdit* strEmail = nullptr;
    TMaskEdit* dtaNascimento = nullptr;
    TwwDBEdit* strPai = nullptr;
    TwwDBEdit* strMae = nullptr;
    TwwDBLookupCombo* intProfissaoId = nullptr;
    TwwDBLookupCombo* intMunicipioNaturalidadeId = nullptr;
    TwwDBLookupCombo* intNacionalidadeId = nullptr;
    TwwDBLookupCombo* intEstadoCivilId = nullptr;
    TwwDBEdit* strLocalTrabalho = nullptr;
    TwwDBLookupCombo* intGrauInstrucaoId = nullptr;
    TwwDBEdit* strResponsavel = nullptr;  // only when the register keeps one
    TComboBox* bolSexo = nullptr;

  protected:
    // Binds every person field to the same-named parameter of the register's
    // write: empty texts and lists as NULL, the birth date at midnight, the
    // sex as its first letter. Some registers keep the parents' names in
    // capitals.
    void PassarDadosPessoa(Query& gravar, bool paisEmMaiusculas) const;

    // Leaves the sex and every reference list with no choice.
    void LimparListasPessoa();

    // Builds every field on the page and answers the name edit, which comes first.
    TwwDBEdit* MontarCamposPessoa(QWidget* pagina, const ModeloCamposPessoa& modelo);
};
