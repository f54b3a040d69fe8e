#pragma once

#include <QDialog>
#include <vector>

#include "reports/GeradorPermissoes.h"

class Conexao;
class QLabel;
class QPushButton;
class QTreeWidget;
struct DonoRelatorio;

// "Permissões": the profiles a stored report is shared with (left, with
// whether each may change it) and the others (right). Grant and revoke ask
// first; the server refuses them to who may not save over the report.
class TfrmPermissoes : public QDialog {
  public:
    TfrmPermissoes(Conexao& conexao, int intRelatorioId, const DonoRelatorio& dono,
                   QWidget* pai = nullptr);

    // Both lists read again.
    void Ler();
    // Shares the selected available profile, asking whether it may change the report.
    void Conceder();
    // Takes back the selected permitted profile's share, after the question.
    void Revogar();

    QLabel* lblCriador = nullptr;
    QLabel* lblDataCriacao = nullptr;
    QLabel* lblDataAlteracao = nullptr;
    QTreeWidget* lvPermitidos = nullptr;   // "Nome do Perfil", "Pode editar"
    QTreeWidget* lvDisponiveis = nullptr;  // "Perfis disponíveis"
    QPushButton* btnConceder = nullptr;
    QPushButton* btnRevogar = nullptr;
    QPushButton* btnFechar = nullptr;

    std::vector<TPerfil> perfis;

  private:
    const TPerfil* Perfil(QTreeWidget* lista) const;
    void AtualizarBotoes();

    Conexao& conexao_;
    int intRelatorioId_;
};
