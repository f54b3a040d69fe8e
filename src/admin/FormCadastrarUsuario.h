#pragma once

#include <functional>

#include "framework/FormBasicoAdministracao.h"

class QGroupBox;
class TFormRelatorioBasico;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

// "Cadastrar Usuário": the people who may log on, each with his own
// database login, and his profiles per comarca and sector. Users are never
// deleted, only made inactive. Everything is written by the register's
// database functions, which judge the operator's rights again on their own:
// an operator without the unrestricted profile works only on the users of
// his comarca, never on himself or on a holder of the unrestricted profile.
// A new user, and a reset one, gets a temporary password shown once here,
// which the logon makes him change.
class TFormCadastrarUsuario : public TFormBasicoAdministracao {
    Q_OBJECT
  public:
    explicit TFormCadastrarUsuario(QWidget* dono = nullptr);

    TwwDBEdit* intUsuarioId;  // hidden; the record key
    QLabel* lblUsuario;
    TwwDBEdit* strUsuario;
    QLabel* lblMatricula;
    TwwDBEdit* strMatricula;
    QLabel* lblNome;
    TwwDBEdit* strNome;
    QLabel* lblSenha;
    TEdit* strSenha;  // never the password: a mask while a user is loaded
    TCheckBox* bolAtivo;
    QLabel* lblInativos;
    QRadioButton* rbInativosNao;
    QRadioButton* rbInativosSim;
    QToolButton* btnCancelar;
    QToolButton* btnZerarSenha;

    QGroupBox* grpPerfis;
    TwwDBGrid* dbgPerfis;
    TwwDBLookupCombo* cbComarcaPerfil;
    TwwDBLookupCombo* cbPerfil;
    TwwDBLookupCombo* cbSetorPerfil;
    TCheckBox* chkPerfilAtivo;
    QPushButton* btnIncluirPerfil;
    QPushButton* btnSalvarPerfil;
    QPushButton* btnApagarPerfil;
    QPushButton* btnCancelarPerfil;

    TADOQuery* SqlPerfis;
    TDataSource* DsSqlPerfis;

    // How the printed list is shown; the print preview unless a test looks
    // at the pages instead.
    std::function<void(TFormRelatorioBasico&)> MostrarRelatorio;

    bool Inserindo() const { return inserindo_; }
    bool Alterado() const { return alterado_; }
    bool EditandoPerfil() const { return editandoPerfil_; }

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void ImprimirClick();
    void InserirClick() override;
    void SalvarClick() override;
    void SqlPrincipalAfterScroll() override;
    bool EdicaoPendente() const override;
    void btnCancelarClick();
    void btnZerarSenhaClick();
    void MostrarInativos(bool sim);
    void btnIncluirPerfilClick();
    void btnSalvarPerfilClick();
    void btnApagarPerfilClick();
    void btnCancelarPerfilClick();
    void cbComarcaPerfilChange();
    void cbSetorPerfilEnter();
    void SqlPerfisAfterScroll();

  private:
    void MontarPerfis();
    void RecarregarLista(const QString& login);
    void AbrirPerfis();
    void CarregarEscolhas();
    void CarregarSetores(int comarca);
    void EditarPerfil(bool editando);
    void AplicarEstadoBotoes();
    void MarcarAlterado();
    bool TemDireitoSobreCarregado() const;
    bool PerfilDuplicado(int comarca, int perfil, int setor) const;
    bool LoginOuMatriculaEmUso(const QString& login, const QString& matricula);
    int UsuarioCarregado() const;

    bool inserindo_ = false;
    bool alterado_ = false;
    bool editandoPerfil_ = false;
    bool carregando_ = false;
    int perfilEditado_ = 0;  // 0: a new row
    QString nomeLido_;
};
