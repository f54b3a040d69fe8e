#pragma once

#include <QString>
#include <functional>
#include <memory>

class Conexao;
class QLabel;
class QTimer;

// Turns a panel of its host form into the red notice that every party of a
// case must have a CPF or CNPJ, tells whether a case has parties without
// one, and shows the notice blinking a few times or fixed. The host creates
// one in its FormCreate, binds its panel, and shows or hides the notice
// whenever the current case changes; the controller lives as long as the
// host keeps it.
class TPainelAvisoGp412012 {
  public:
    TPainelAvisoGp412012();
    ~TPainelAvisoGp412012();
    TPainelAvisoGp412012(const TPainelAvisoGp412012&) = delete;
    TPainelAvisoGp412012& operator=(const TPainelAvisoGp412012&) = delete;

    // Showing blinks; when false, showing is fixed.
    bool Piscar = true;
    // Called each time the notice is shown.
    std::function<void(TPainelAvisoGp412012&)> OnExibir;

    // Binds the host's panel: the notice's text, hidden, bold, 8 points (10
    // on a panel wider than 1200 pixels).
    void SetPainel(QLabel* painel);
    QLabel* Painel() const { return painel_; }

    // True when a party of the case (excluded ones too) has no document of
    // type 1 (CPF) or 2 (CNPJ). Throws ErroBanco.
    static bool ExistemPartesSemDocumento(int comarcaId, int processoId, Conexao& conexao);

    // False hides the panel; true shows a hidden one, blinking or fixed as
    // Piscar says. A panel already shown is left as it is.
    void Exibir(bool mostrar);
    void ExibirPiscando();
    void ExibirFixo();
    // One blink step (the timer's handler).
    void PiscarTimer();
    void CoresAlerta();
    void CoresNormais();

    // The blink timer (1000 ms) and its step count.
    QTimer* Timer() const { return timer_.get(); }
    int PassoPiscar() const { return passo_; }

  private:
    QLabel* painel_ = nullptr;
    std::unique_ptr<QTimer> timer_;
    int passo_ = 0;
};
