#pragma once

class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;
class TwwDBGrid;
class TwwDBLookupCombo;

// The tabs "Parte / Testemunha" and "Oficial" of "Gerar Expediente": the
// choosers and lists through which a writ's recipients and its bailiff are
// linked. Built into the two pages the window gives, every input off: the
// screens that link recipients and bailiffs switch them on.
class TDestinatariosMandado {
  public:
    TDestinatariosMandado(QWidget* parteTestemunha, QWidget* oficial);

    // Nothing chosen.
    void Limpar();

    TwwDBLookupCombo* intProcessoParteID;
    QPushButton* btnIncluirParte;
    TwwDBLookupCombo* intProcessoTestemunhaId;
    QPushButton* btnIncluirTestemunha;
    TwwDBLookupCombo* IntTipoOutraParteId;
    QLineEdit* strOutraParte;
    QPushButton* btnIncluirOutraParte;
    QToolButton* btnExcluirParte;
    TwwDBGrid* dbgMandadoParte;
    TwwDBLookupCombo* intOficialJusticaId;
    QPushButton* btnInserirOficial;
    TwwDBGrid* dbgMandadoOficial;
};
