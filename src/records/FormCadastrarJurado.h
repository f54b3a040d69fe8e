#pragma once

#include "framework/FormBasico.h"
#include "records/CamposPessoaRegistro.h"

class QLabel;
class QTabWidget;
class TComboBox;
class TGradeDocumentosPessoa;
class TMaskEdit;
class TwwDBEdit;
class TwwDBLookupCombo;

// The register of the citizens who serve as jurors, written through
// sp_CadastrarJurado, with their identity documents on "Documentação". It
// deletes no juror: "&Apagar" on the data page only clears the screen.
class TFormCadastrarJurado : public TFormBasico, public TCamposPessoaRegistro {
    Q_OBJECT

  public:
    explicit TFormCadastrarJurado(QWidget* dono = nullptr);

    static const QString& ComandoLista();
    int JuradoId() const;

    QTabWidget* pgJurado;
    QWidget* tabDadosJurado;
    QWidget* tabDocumentacao;
    TwwDBEdit* intJuradoId;
    TwwDBEdit* strJurado;
    QLabel* lblNomeCompleto;
    TGradeDocumentosPessoa* Documentos;

    void FormCreate() override;
    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void ApagarClick() override;
    void LocalizarClick() override;
    void SqlPrincipalAfterScroll() override;
    void pgJuradoChange(int pagina);

  private:
    void MostrarDocumentacao(bool visivel);
    void LimparDados();
    bool Gravar();
    bool naDocumentacao_ = false;
};
