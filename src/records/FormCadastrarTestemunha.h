#pragma once

#include "framework/FormBasico.h"
#include "records/CamposPessoaRegistro.h"

class QTabWidget;
class TComboBox;
class TGradeDocumentosPessoa;
class TMaskEdit;
class TwwDBEdit;
class TwwDBLookupCombo;

// The register of the people called as witnesses, with their identity
// documents on the page "Complemento". A caller (the witness links) opens it
// modally and reads the name left on screen with NomeTestemunha().
class TFormCadastrarTestemunha : public TFormBasico, public TCamposPessoaRegistro {
    Q_OBJECT

  public:
    explicit TFormCadastrarTestemunha(QWidget* dono = nullptr);

    // The witness last shown or saved, as the caller takes it.
    QString NomeTestemunha() const;
    int TestemunhaId() const;

    QTabWidget* pgTestemunha;
    QWidget* tabDadosTestemunha;
    QWidget* tabDocumentos;
    TwwDBEdit* intTestemunhaId;
    TwwDBEdit* strTestemunha;
    TGradeDocumentosPessoa* Documentos;

    // The list statement the search dialog runs.
    static const QString& ComandoLista();

    void FormCreate() override;
    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void ApagarClick() override;
    void LocalizarClick() override;
    void SqlPrincipalAfterScroll() override;
    void pgTestemunhaChange(int pagina);
    void AbrirDocumentos();

  private:
    void MostrarDocumentos(bool visivel);
    bool Gravar();
    bool ApagarTestemunha();
    void Reler(int id);
    bool naDocumentos_ = false;
};
