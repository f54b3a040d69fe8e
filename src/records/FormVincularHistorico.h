#pragma once

#include <QList>
#include <QString>

#include "framework/FormBasico.h"

class QLabel;

// "Vincular Histórico": adds one dated event to every given party of a case,
// or changes the complement of a single party's latest event. Each save is
// one call of the database, which refuses a repeated event and keeps the
// custody flags of the parties and of the case.
//
// Callers: create, SelecionarPartes with the links chosen, set IdProcesso,
// show modally, then re-read their own history list.
class TFormVincularHistorico : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormVincularHistorico(QWidget* dono = nullptr);

    // The parties of the district, "--01" (the registration hub) or "--02"
    // (the history form) where the chosen links are put.
    static QString TextoSqlPartesProcesso();
    // Only these links (intProcessoParteId) are listed and receive events,
    // as bound values.
    void SelecionarPartes(const QList<int>& processoParteIds);
    // Offers only the event types that arrest or release.
    void SoEventosDeCustodia();

    QString IdProcesso;  // the case id

    enum class Modo { Incluindo, Alterando };
    Modo ModoAtual() const { return modo_; }
    bool PerguntarAoSalvar() const { return perguntar_; }

    TwwDBGrid* dbgHistorico;
    TwwDBGrid* dbgPartes;
    TwwDBLookupCombo* intTipoEventoId;
    TwwDBDateTimePicker* dtaDtaEvento;
    TMaskEdit* HorEvento;
    TwwDBEdit* strComplemento;
    TwwDBEdit* intGuiaVEP;
    TwwDBDateTimePicker* dtaTransitoEmJulgado;
    QLabel* lblAviso;
    TwwDBDateTimePicker* dtaEvento;          // hidden: the date and time composed
    TwwDBEdit* intProcessoParteId;           // hidden
    TwwDBEdit* intProcessoParteHistoricoId;  // hidden

    TADOQuery* SqlPartesProcesso;
    TDataSource* DsSqlPartesProcesso;
    TADOQuery* SqlTipoEvento;

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void SqlPrincipalAfterScroll() override;
    void SqlPartesProcessoAfterScroll();
    void dbgHistoricoDblClick();
    void intTipoEventoIdEnter();
    void intTipoEventoIdChange();
    void HorEventoExit();
    void dtaDtaEventoExit();
    void strComplementoExit();
    void intGuiaVEPExit();

  private:
    void LerPartes();
    void LerHistorico();
    void Recomecar();
    QList<int> partes_;
    Modo modo_ = Modo::Incluindo;
    bool perguntar_ = true;
};
