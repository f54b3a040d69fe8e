#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

#include "framework/FormBasicoProcesso.h"
#include "intake/PeticaoIntermediariaRegras.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QTabWidget;
class TPaginaCadastroPeticao;
class TPainelCustasPeticao;

namespace relatorio {
class Relatorio;
}

// "Receber Petição Intemediária": the intermediate petitions of one case (a
// list tab) and the reception of a new one or the alteration of the chosen
// one (the "Cadastrar" tab), with the petition's costs and payment slip.
// Every write goes through SP_CadastrarPeticaoIntermediaria and
// SP_ExcluirPeticaoIntermediaria, which judge again the office hours, the
// profile's rights and the slip; the form only spares the clerk a round trip.
class TFormCadastrarPeticaoIntermediaria : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    explicit TFormCadastrarPeticaoIntermediaria(QWidget* dono = nullptr);

    // Screen modes.
    static constexpr int kModoLista = 0;
    static constexpr int kModoAlteracao = 2;
    static constexpr int kModoNovo = 3;

    int ModoTela = kModoLista;
    QDateTime DataRecebimento;
    bool DataRecebimentoValida = false;
    bool ProcessoBaixado = false;
    // True in the reception forms: opening goes straight into a new
    // petition and the alteration asks the profile's right.
    bool ModoRecepcao = true;
    bool ProtocoloReemitido = true;
    bool ValidarBoletoAoSair = false;

    // Where the three-copy protocol goes; by default straight to the
    // default printer. Answers whether it was printed.
    std::function<bool(relatorio::Relatorio&)> EnviarProtocolo;

    QTabWidget* PageControl;
    QWidget* tsPeticoes;
    TwwDBGrid* dbgPeticoes;
    // The "Cadastrar" tab: the petition's controls and its cost panel
    // (Pagina->pnlCustas), reached through the page that holds them.
    TPaginaCadastroPeticao* Pagina = nullptr;

    TADOQuery* SqlParte;
    TADOQuery* SqlTipoPeticao;
    TADOQuery* SqlCustas;
    TDataSource* DsSqlCustas;

    void FormCreate() override;
    void FormShow() override;
    void FormActivate() override;
    void FormClose(TCloseAction& Action) override;
    void InserirClick() override;
    void SalvarClick() override;
    void ApagarClick() override;
    void SqlPrincipalAfterScroll() override;

    void DataSource(int modo);
    void MostrarAbas();
    void Cancelar();
    void ImprimirClick();
    void dbgPeticoesDblClick();
    void PageControlChange();
    void bolPlantaoClick();
    void dtaPlantaoExit();
    void bolParteNaoVinculadaClick();
    void intTipoPeticaoIdExit();
    void ValorDJOExit();
    void dtaDJOExit();
    void rgTipoBoletoClick();
    void chkInternetClick();
    void bolSemCustasClick();
    void monValorBoletoExit();
    void edtNumeroBoletoExit();
    void ListaCustas();
    peticao_intermediaria::DadosPeticaoIntermediaria LerDados() const;
    bool PodeAlterarPeticao();

  protected:
    // The cost panel of the registration page.
    TPainelCustasPeticao* Custas() const;
    // Reopens the case's petitions and loads the current one.
    void AbrirLista();
    // Loads the list's current row into the registration controls.
    void CarregarPeticao(bool aposRolagem);
    bool FasePermitida() const;
    bool Dezessete() const;
    bool GeraCustasDoTipo() const;

  private:
    void ConstruirLista();
    // Marks the fields that the petition's rules find left wanting; the focus ends on the
    // first one.
    void MarcarFaltantes(const peticao_intermediaria::DadosPeticaoIntermediaria& dados);
    void LigarEventos();
    void AbrirTipos();
    void FecharCustas();
    bool ImprimirProtocolo();
};
