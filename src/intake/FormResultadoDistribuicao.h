#pragma once

#include <QString>

#include "framework/ConsultaAdo.h"
#include "framework/FormModelo.h"

class QLabel;
class QToolButton;
class TDBMemo;
class TwwDBEdit;

// "Resultado da Distribuição": the distribution just made, read back from
// the database, with the case numbers to copy and the delivery protocol to
// print. The caller creates it (Criar), closes SqlProcesso, sets its first
// parameter to the new case id and its second to the session district,
// opens it, shows Label20 ("Segredo de Justiça") and lblReuPreso ("Réu
// Preso") as the petition had them, shows the form modally and frees it.
// Closing asks whether to print the protocol.
class TFormResultadoDistribuicao : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormResultadoDistribuicao(QWidget* dono = nullptr);

    // The case (intProcessoId), its current distribution and the user who
    // made it (intMunicipioComarcaId).
    TADOQuery SqlProcesso;

    TwwDBEdit* dtaDistribuicao;
    TwwDBEdit* strTipoDistribuicao;
    TwwDBEdit* strCartorio;
    TwwDBEdit* strOficialJustica;
    TwwDBEdit* strJuiz;
    TwwDBEdit* strEscrivao;
    TwwDBEdit* strMotivo;
    TwwDBEdit* strProcessoReferenciaNumeracaoUnica;
    TwwDBEdit* intNumeroBoleto;
    TwwDBEdit* strParteAtiva;
    TwwDBEdit* strAdvogadoParteAtiva;
    TwwDBEdit* strPartePassiva;
    TwwDBEdit* strVara;
    TwwDBEdit* strCompetencia;
    TDBMemo* strClasseCNJDescricao;
    TwwDBEdit* strLogon;
    TwwDBEdit* strNumeroUnico;
    TwwDBEdit* intProcessoId;
    QLabel* Label20;
    QLabel* lblReuPreso;
    QToolButton* Imprimir;

    // Handlers.
    void ImprimirClick();
    void strNumeroUnicoClick();
    void intProcessoIdClick();
    void FormClose(TCloseAction& Action) override;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void MostrarResultado();
    void Copiar(const QString& texto);
};
