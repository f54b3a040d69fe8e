#pragma once

#include <QDateTime>
#include <QObject>
#include <functional>

#include "intake/ExecutarDistribuicao.h"
#include "intake/PeticaoInicialRegras.h"

class Conexao;
class QAbstractButton;
class QShortcut;
class QTabWidget;
class QWidget;
class TAbaPeticaoCustas;
class TAbaPeticaoDistribuicao;
class TPaginaPeticaoCartaPrecatoria;
class TPaginaPeticaoClassificacao;
class TPaginaPeticaoGeral;
class TPaginaPeticaoInquerito;
class TwwDBEdit;

// Whether the server's clock, at this moment, lies in the district's office
// hours: Monday to Friday, from 08:00 to before 18:00, on no holiday of the
// district. A failed check counts as outside, so that nothing is distributed
// on a moment nobody could judge. The petition judges it when a new petition
// starts; distributing judges it again by the server's clock of that moment.
bool DentroDoExpediente(Conexao& conexao, int comarcaId);

// What distributing an initial petition reads and writes of its screen: the window (owner of
// the dialogs and the hot keys, whose focus is left before anything is judged), the tabs, the
// "Distribuir" button, the hidden edits of the title band and the pages.
struct PaginasPeticao {
    QWidget* Janela = nullptr;
    QTabWidget* Abas = nullptr;
    QAbstractButton* Distribuir = nullptr;
    TwwDBEdit* intPeticaoInicialId = nullptr;
    TwwDBEdit* strNumeroProcessoAntigo = nullptr;
    TwwDBEdit* intClasseCNJId = nullptr;
    TwwDBEdit* intClassificacaoId = nullptr;
    TwwDBEdit* intMunicipioComarcaId = nullptr;
    TPaginaPeticaoGeral* Geral = nullptr;
    TPaginaPeticaoClassificacao* Classificacao = nullptr;
    TPaginaPeticaoCartaPrecatoria* CartaPrecatoria = nullptr;
    TPaginaPeticaoInquerito* Inquerito = nullptr;
    TAbaPeticaoCustas* Custas = nullptr;
    TAbaPeticaoDistribuicao* Distribuicao = nullptr;
};

// What the desk and the petition under way decide for one distribution.
struct PedidoDistribuicaoPeticao {
    // The petition names the case's subject.
    bool PedeAssunto = true;
    // The desk may file without a defendant.
    bool PartePassivaOpcional = false;
    // Neither legal aid nor exemption from costs.
    bool CustasDevidas = true;
    // The slip may be left empty (a case from another district, a class without costs).
    bool BoletoOpcional = false;
    // Office hours and the server's time, judged when the petition started.
    bool DentroExpediente = false;
    QDateTime DataServidor;
    // A court a reference case may lie in, for this desk.
    std::function<bool(int vara)> VaraDeReferenciaAceita;
    // Paints the required fields; false when one is empty (the rules ask it in their order).
    std::function<bool()> CamposObrigatoriosPreenchidos;
};

// "Distribuir (F3)" of the initial petition, the re-issue of a delivery protocol and the hot
// keys of the distribution tab (Ctrl+F1 unique-number mode, Ctrl+F2 old-number mode). It reads
// the pages it is given for the rules the form judges them by, distributes the new case in one
// transaction and shows the result; what the screen does about it (a refusal shown on its
// tab, the next petition started) it tells by its signals.
class TDistribuicaoPeticao : public QObject {
    Q_OBJECT
  public:
    explicit TDistribuicaoPeticao(const PaginasPeticao& paginas);

    // Ctrl+F1 and Ctrl+F2 while the window is active.
    QShortcut* AtalhoNumeracaoUnica;
    QShortcut* AtalhoNumeroAntigo;

    // A distribution runs now: leaving the motive, or F3 again, starts no other.
    bool Distribuindo() const { return distribuindo_; }
    // The hot keys: 1 unique-number mode, 2 old-number mode.
    void WMHotKey(int id);

    // A distribution's turn: false while one runs. Else the control being left is left as the
    // clerk leaves it, its exit handlers run now, and "Distribuir" is disabled until Terminar.
    bool Comecar();
    // The turn ends; "Distribuir" is given back unless the case was distributed.
    void Terminar(bool distribuido);
    // What the rules ask of the screen and the server while they judge.
    PassosDistribuicaoPeticao Passos(const PedidoDistribuicaoPeticao& pedido);
    // The online slip and the case, in one transaction, once the rules passed; the result shown.
    // True when the case was distributed. A refusal is told by Recusada; a failure is thrown,
    // with nothing of the transaction kept.
    bool Gravar(const DadosDistribuicaoPeticao& dados, const PedidoDistribuicaoPeticao& pedido);
    // What the pages hold for the distribution rules.
    DadosDistribuicaoPeticao LerDados(const PedidoDistribuicaoPeticao& pedido);
    // The two names of the first page.
    static void LerPartes(const TPaginaPeticaoGeral& geral, bool partePassivaOpcional,
                          DadosDistribuicaoPeticao& dados);
    // The costs page's part of what "Distribuir" judges.
    void LerBoleto(bool custasDevidas, bool boletoOpcional, DadosDistribuicaoPeticao& dados) const;

    // "&Imprimir (F11)": the delivery protocol of any case again.
    void ReimprimirProtocolo();

  signals:
    // A refusal, to be shown on its tab with the focus on its control.
    void Recusada(const Recusa& recusa);
    // The server's time read again for the opening of the case.
    void DataServidorLida(const QDateTime& agora);
    // The case distributed and its result shown; the class tree is emptied after this.
    void Distribuido(int processo);

  private:
    bool AvisoAmbientalAceito();
    // The petition as the distribution procedure takes it.
    EntradaDistribuicao EntradaDaPeticao(const DadosDistribuicaoPeticao& dados,
                                         const QDateTime& abertura, int boletoId) const;
    void MostrarResultado(int processo);

    PaginasPeticao p_;
    bool distribuindo_ = false;
};
