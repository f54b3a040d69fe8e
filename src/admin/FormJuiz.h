#pragma once

#include <QUrl>

#include "framework/FormBasicoAdministracao.h"

class QLabel;

// The personnel service a judge's registration number is checked against,
// from the installation settings ([pessoal] servidor, porta, tempoLimiteMs;
// port 81 and ten seconds unless told): no server set, no check.
struct ServicoPessoal {
    QUrl Endereco;  // empty: no check
    int TempoLimiteMs = 10000;
    static ServicoPessoal DaInstalacao();
};

// "Cadastrar Juiz": the judges of every district. A judge's registration
// number, checked online before each save, is also his key: a changed
// number changes his key, which his links and distributions follow.
class TFormJuiz : public TFormBasicoAdministracao {
    Q_OBJECT
  public:
    explicit TFormJuiz(QWidget* dono = nullptr);

    TwwDBEdit* intJuizId;  // hidden; the record key as read
    QLabel* lblJuiz;
    TwwDBEdit* strJuiz;
    QLabel* lblMatricula;
    TwwDBEdit* intMatriculaId;
    QLabel* lblEndereco;
    TwwDBEdit* strEndereco;
    QLabel* lblComplemento;
    TwwDBEdit* strComplemento;
    QLabel* lblBairro;
    TwwDBEdit* strBairro;
    QLabel* lblCEP;
    TMaskEdit* strCEP;
    QLabel* lblMunicipio;
    TwwDBLookupCombo* intMunicipioId;
    QLabel* lblFoneResidencial;
    TwwDBEdit* strFoneResidencial;
    QLabel* lblFoneComercial;
    TwwDBEdit* strFoneComercial;
    QLabel* lblCelular;
    TwwDBEdit* strCelular;
    QLabel* lblFax;
    TwwDBEdit* strFax;
    QLabel* lblEmail;
    TwwDBEdit* strEmail;

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void SalvarClick() override;
    void ApagarClick() override;
    void strJuizExit();

  private:
    bool Novo() const;
    int Contar(const QString& sql, const QVariantMap& parametros);
    void Gravar(bool novo, int numero);
};
