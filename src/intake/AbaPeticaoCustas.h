#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "costs/Boletos.h"
#include "framework/DataSetMemoria.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;
class TCheckBox;
class TDBMemo;
class TEventosControles;
class TwwDBDateTimePicker;
class TwwDBEdit;
class TwwRadioGroup;

class Conexao;

// The slip a distribution sends with the new case.
struct BoletoNaDistribuicao {
    QString Comarca;
    QString Numero;    // without its check digit; empty: no slip goes with the case
    int BoletoId = 0;  // the registered slip its lookup found
    std::optional<NovoBoleto> Internet;  // an online slip to register instead
};

// What became of it: the id to send, or the refusal to show.
struct BoletoReservado {
    int BoletoId = 0;
    QString Recusa;  // empty: the slip goes with the case
};

// Inside the distribution's open transaction, before the case is written: the number's lock is
// taken and held to the end of that transaction, the number is looked up again under it (a
// slip of that number already holding a case refuses it, whatever the petition's own lookup
// found earlier), and an online slip is registered. The distribution that commits first keeps
// the number; the other, waiting on the lock, is refused. Database failures are thrown.
BoletoReservado ReservarBoletoDaDistribuicao(Conexao& conexao, const BoletoNaDistribuicao& boleto);

// What the costs tab needs of the rest of the petition; the form installs each before the
// tab is used.
struct LigacoesAbaCustas {
    // Neither legal aid nor exemption from costs.
    std::function<bool()> CustasDevidas;
    // The action value as typed on the general tab.
    std::function<QString()> ValorAcao;
    // The district of the petition as its hidden control holds it.
    std::function<QString()> Comarca;
    // "Avançar (F9)" passed: the distribution tab shown, activated and focused.
    std::function<void()> AvancarParaDistribuicao;
    // A slip already used by another case: "Distribuir" is enabled again, so that the
    // distribution's own check tells the clerk why it refuses.
    std::function<void()> BoletoDeOutroProcesso;
    // The text of a refused lookup, kept with the petition's last error.
    std::function<void(const QString&)> AnotarErro;
};

// The "Custas" page of the initial petition: the payment slip of the initial costs, its lookup
// and the costs it pays, and the slip that "Distribuir" sends (or, for a slip bought online,
// registers) with the new case. It builds and owns its controls and answers their events in
// the form's event table.
class TAbaPeticaoCustas : public QWidget {
    Q_OBJECT
  public:
    TAbaPeticaoCustas(TEventosControles& eventos, LigacoesAbaCustas ligacoes);
    ~TAbaPeticaoCustas() override;

    // ------------------------------------------------------------ controls

    TwwRadioGroup* rdgTipoBoleto;  // "11 Números" / "17 Números"
    TwwDBEdit* intBoletoId;        // the slip number with its check digit
    TCheckBox* chkInternet;        // bought online, not registered yet
    TwwDBDateTimePicker* dtaPagamento;
    TwwDBEdit* monValorBoleto;  // typed by hand only for an online slip
    QGroupBox* gbInformacoesCustas;
    QLabel* lblValorAcao;
    QLabel* Label30;  // the total
    QLabel* lblCompetencia;
    QLabel* lblClasseCNJ2;
    TDBMemo* StrEstruturaCnj;  // the class path
    QTableView* grdCustas;     // the items the slip pays
    QPushButton* SBCustas;
    // The rows of the last slip lookup; it never runs a statement itself.
    DataSetMemoria SqlCustas{QStringLiteral("SqlCustas")};

    // ------------------------------------------------------------ variants

    // An office that may file without a slip (the external desk installs it); none when empty.
    std::function<bool()> EscritorioSemBoleto;
    // What leaving the payment date checks; nothing when empty (the external desk checks it).
    std::function<void()> ConferirDataPagamento;

    // ------------------------------------------------------------ handlers

    void rdgTipoBoletoClick();
    // Leaving the number looks it up, unless the clerk already had the answer for this number,
    // in this mode, against this action value: leaving it again (for another tab, a button)
    // asks nothing twice.
    void intBoletoIdExit();
    // The lookup of the typed number and what it tells the clerk, whatever was told before.
    void ConsultarNumeroBoleto();
    void SqlCustasAfterOpen();
    void SqlCustasAfterClose();
    void chkInternetExit();
    void monValorBoletoExit();
    void dtaPagamentoExit();
    void SBCustasClick();

    // ------------------------------------------------------------ operations

    // Hands a lookup's rows to SqlCustas (then SqlCustasAfterOpen), or closes it (then
    // SqlCustasAfterClose, when it was open).
    void AbrirSqlCustas(std::unique_ptr<DataSetMemoria> dados);
    void FecharSqlCustas();
    // The tab as a new petition finds it: no slip, no lookup, the 11-digit layout.
    void Limpar();
    // The code of the lookup SqlCustas holds; 0 when it is closed.
    int CodigoSqlCustas() const;
    // 11 or 17, by the chosen layout; SelecionarLayoutBoleto also sets the radio group and the
    // number's picture.
    int DigitosBoleto() const;
    void SelecionarLayoutBoleto(int digitos);
    // The typed number without its check digit.
    QString NumeroBoletoSemDigito() const;
    // The text shown for a lookup code (registered slip or online check); empty when the code
    // has none.
    static QString TextoCodigoBoleto(int codigo, bool internet);

    // Used by "Distribuir":
    // The office may file without a slip and left it empty.
    bool BoletoDispensado() const;
    // The typed slip's lookup still holds, or holds after looking it up again.
    bool BoletoAindaConsultado();
    // The id of the registered slip the lookup found; 0 for none or for an online slip (until
    // RegistrarBoletoInternet gives one).
    int BoletoIdParaDistribuicao();
    // Costs due, "Internet" checked and a number typed.
    bool DeveRegistrarBoletoInternet() const;
    // The slip "Distribuir" sends: the online one to register, or the registered one its
    // lookup found; no number when none goes with the case.
    BoletoNaDistribuicao BoletoDaDistribuicao();
    // Inserts the online slip (paid, valid 30 days) on the shared connection, inside the
    // caller's transaction when one is open, and returns its id. Database failures reach the
    // caller.
    int RegistrarBoletoInternet();
    // Deletes that slip again (for a refusal outside a transaction).
    void RemoverBoletoInternet(int id);

  private:
    // The online slip as the petition registers it: paid, with the typed date and value.
    NovoBoleto NovoBoletoInternet() const;
    void Montar();
    void LigarEventos(TEventosControles& eventos);
    // Whether SqlCustas holds a passing lookup of the number now typed, in the mode ("Internet"
    // or not) now chosen.
    bool BoletoConsultadoAtual() const;
    // The labels a refused or dispensed lookup leaves.
    void LimparInformacoes();

    LigacoesAbaCustas ligacoes_;
    DataSetMemoriaModel* modeloCustas_ = nullptr;
    // The grid's columns without rows, shown while SqlCustas holds no items.
    DataSetMemoria custasSemItens_;
    QString numeroConsultado_;
    bool consultaInternet_ = false;
    // What the clerk last had an answer for: number, mode and the petition's action value.
    struct Julgado {
        QString numero;
        bool internet = false;
        QString valorAcao;
        bool operator==(const Julgado&) const = default;
    };
    Julgado JulgadoAgora() const;
    std::optional<Julgado> julgado_;
};
