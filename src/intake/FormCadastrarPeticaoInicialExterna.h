#pragma once

#include "intake/FormCadastrarPeticaoInicial.h"

// "Receber Petição Inicial Externa": the initial petition received by a
// distribution sector outside the district's central distribution. Every
// page, check and the distribution itself are the petition's; the courts
// and reference cases are those the user's sector distributes to, one
// registry office may file without a passive party and without a slip, and
// each successful distribution leaves an empty form for the next petition.
class TFormCadastrarPeticaoInicialExterna : public TFormCadastrarPeticaoInicial {
    Q_OBJECT
  public:
    explicit TFormCadastrarPeticaoInicialExterna(QWidget* dono = nullptr);

    // The courts of the session's sector (read-only).
    TADOQuery* SqlSetorDistribuicao;
    QLabel* lblSetorID;  // the session's sector id

    void FormShow() override;
    void TabDistribuicaoEnter() override;
    // A reference case must lie in a court the sector distributes to: what leaving the
    // distribution tab's reference id checks on this desk.
    void ConferirProcessoReferenciaDoSetor();
    // A court the sector distributes to (any court for a sector without courts of its own):
    // judged when the reference id is left and again at "Distribuir", where the reference is
    // typed as a case number.
    bool VaraDeReferenciaAceita(int vara) override;
    void SalvarClick() override;
    // The exempt office files without a defendant.
    bool PartePassivaOpcional() const override;

    // The registry office that files without a passive party and without a
    // slip: district 1, office 202, profile 21.
    static bool EscritorioExcetuado();
};
