#pragma once

#include <QString>

#include "intake/FormCadastrarPeticaoInicial.h"
#include "intake/ProcessoExcepcionalRegras.h"

class QLabel;
class QToolButton;
class TADOQuery;

// "Cadastrar Processo Excepcional": a case received without the system during an exceptional
// period of the district, registered and distributed afterwards with the date on which it was
// really opened and, when it had one, the old number it was given then. The parties, the
// lawyer, the classification, the precatory-letter and inquiry pages, the origin's unique
// number and the reference case are the initial petition's own; the case has no costs and no
// slip, so the costs page never shows, and the distribution goes through the exceptional call
// of the distribution procedure, which judges the period again on the server.
class TFormCadastrarProcessoExcepcional : public TFormCadastrarPeticaoInicial {
    Q_OBJECT
  public:
    explicit TFormCadastrarProcessoExcepcional(QWidget* dono = nullptr);

    // ------------------------------------------------------------ controls

    TwwDBDateTimePicker* dtaAbertura;         // "Data Abertura:" (kept for the next case)
    TwwDBEdit* StrNumeroProcessoExcepcional;  // the old number (kept for the next case)
    QToolButton* Cadastro;                    // "Cadas&tro", never enabled
    TwwDBEdit* strMotivo;                     // hidden; "Processo Excepcional" when sent
    // "Oficial de Justiça:" on the distribution page, beside the court and office: the
    // bailiffs attached to the chosen office now.
    QLabel* lblOficialJustica;
    TwwDBLookupCombo* intOficialJusticaId;
    TADOQuery* sqlOficialJustica;
    bool EmDistribuicao = false;

    // ------------------------------------------------------------ handlers

    void FormCreate() override;
    void FormShow() override;
    void InserirClick() override;
    void SBProcessoClick() override;
    void SBClassificacaoClick() override;
    void SBCartaPrecatoriaClick() override;
    void SBInqueritoClick() override;
    void TabDistribuicaoEnter() override;
    void PagPeticaoInicialChanging(bool& AllowChange) override;
    void SalvarClick() override;
    // The case registered here takes its subjects in the case registration.
    bool PedeAssunto() const override;
    // Leaving the old number: false when it was refused (message shown, focus back on it).
    bool StrNumeroProcessoExcepcionalExit();
    // Leaving the bailiff list offers to distribute, unless a distribution is under way.
    void intOficialJusticaIdExit();

    // ------------------------------------------------------------ operations

    // The class chosen in the tree: its classification, and the precatory-letter or inquiry
    // page when the class asks for one.
    void AplicarClasseSelecionada(QTreeWidget* Sender);
    // The first page's entries; the first failure is shown and focused.
    bool ValidarAbaProcesso();
    // The types of distribution the competence allows in this district, with the usual one
    // chosen: several courts a directed distribution, one court that court.
    void CarregarTiposDistribuicao();
    // The opening date lies in a registration period ('P') of the district or in a period of
    // a court the sector distributes to from outside. An empty date answers false silently.
    bool VerificarPeriodoExcepcional();
    // The reference case of a distribution by dependency as typed, looked up (its id left in
    // intProcessoReferenciaId); nothing is shown.
    ReferenciaExcepcional JulgarProcessoReferencia();
    // Courts and offices as the chosen type shows them: lists for a directed distribution and
    // for the only court (filled and fixed), none otherwise; no motive to type.
    void AjustarTipoDistribuicao();
    // The bailiffs of the chosen office, read again; the chosen one kept while still offered.
    void AbrirOficiaisJustica();

    // The old number as a case number, when it is one: more than the digits of a year, within
    // the range of the case keys.
    static bool NumeroAntigoNoIntervalo(const QString& texto, qint64& numero);

  private:
    void MontarExcepcional();
    void AvancarParaDistribuicao();
    // The opening date within a registration period of the district or of a court the sector
    // distributes to from outside.
    bool AberturaNoPeriodoExcepcional(const QDate& abertura);
    // The refusal's message, its page shown and its control focused.
    void MostrarRecusaExcepcional(const Recusa& recusa);
};
