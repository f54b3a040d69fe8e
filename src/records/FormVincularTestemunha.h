#pragma once

#include <functional>

#include "framework/FormBasicoProcesso.h"
#include "records/VincularTestemunhaRegras.h"

class QLabel;

// Lists the witnesses linked to one case, finds witnesses of the register by
// part of their name and links the found one with the party that listed it
// ("Arrolado Por:"), or unlinks a linked one. A witness linked already keeps
// its link and order number; linking it again changes who listed it.
class TFormVincularTestemunha : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    explicit TFormVincularTestemunha(QWidget* dono = nullptr);

    // Shows the witness register modally with the given owner and answers
    // the name it holds when closed; tests put their own in its place.
    // "&Testemunhas" is disabled while there is none.
    static std::function<QString(QWidget* dono)> AbrirCadastroTestemunha;

    QToolButton* btnTestemunhas;
    QLabel* lblTestemunha;
    TwwDBEdit* strTestemunha;
    TwwDBGrid* dbGrdTestemunha;
    QLabel* lblArrolamento;
    TwwDBLookupCombo* intTipoArrolamentoID;
    QLabel* lblVinculadas;
    TwwDBGrid* wwDBGrid1;
    TwwDBEdit* intProcessoTestemunhaId;  // the base's key control
    TwwDBEdit* intTestemunhaID;          // the found list's current witness
    TwwDBEdit* intTestemunhaVazia;       // always empty

    TADOQuery* SqlTestemunha;  // found witnesses
    TDataSource* DsSqlTestemunha;
    TADOQuery* SQLTestemunhaVinculada;  // linked witnesses
    TDataSource* DsSQLTestemunhaVinculada;
    TADOQuery* SqlArrolamento;

    void FormCreate() override;
    void FormShow() override;
    void LocalizarClick() override;
    void SalvarClick() override;
    void ApagarClick() override;
    void InserirClick() override;
    void AlternarClick() override;
    virtual void btnTestemunhasClick();
    virtual void dbGrdTestemunhaDblClick();
    // The Enter search: no row found is told.
    void PesquisarTestemunha();

  private:
    // Links the witness through the procedure; false after telling why not.
    bool Vincular(const DadosVinculoTestemunha& dados);
    bool Pesquisar();
    void LerVinculadas();
    void AplicarSetor();
    void AtualizarTestemunhaAtual();
    QString searchTemplate_;
};
