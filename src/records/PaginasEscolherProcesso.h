#pragma once

#include <QString>
#include <QVariantMap>
#include <QWidget>

#include "framework/ControlesDados.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The search pages of the case query. Each builds its fields and reads
// them into the parameters of its search, with the warning when they are
// not enough; none knows the form that holds it.
namespace escolha_processo {

// A button that Enter does not press.
QPushButton* Botao(const QString& nome, const QString& texto, QWidget* pai);

// "Por Número (F2/F3)": the parts of the number, which the number search
// (TBuscaProcesso) drives, and the buttons of its modes.
class TPaginaNumero : public QWidget {
    Q_OBJECT
  public:
    explicit TPaginaNumero(QTabWidget* abas);

    QFrame* pnlBuscaProcesso;
    TEdit* edtNumero;
    TEdit* edtDV;
    TEdit* edtAno;
    TEdit* edtJ;
    TEdit* edtTR;
    TEdit* edtSequencial;  // the origin unit
    TEdit* edtNumeroAntigo;
    TEdit* edtLeitor;
    QPushButton* btnNumeroAntigo;
    QPushButton* btnNumeracaoUnica;
    QPushButton* btnFaqNumeracaoUnica;
};

// "Por Parte (F4)": name, birth date, CPF/CNPJ, side, competence and status.
class TPaginaParte : public QWidget {
    Q_OBJECT
  public:
    explicit TPaginaParte(QTabWidget* abas);

    // The mask of the document follows its type; the digits typed stay.
    void TrocarTipoDocumento();
    // Checks the typed CPF/CNPJ; false (after the error) when it is invalid.
    bool DocumentoValido();
    // The party search's own parameters; false, after the warning, when
    // the fields do not make a search. `prefixo` goes before the name.
    bool LerPesquisa(QVariantMap& parametros, const QString& prefixo, bool comExcluidas);
    void Limpar();

    TEdit* EdtParte;
    TwwDBDateTimePicker* dtaNascimento;
    QComboBox* intTipoDocumentoId;
    TMaskEdit* StrNumeroDocumento;
    QRadioButton* Todos;
    QRadioButton* Autor;
    QRadioButton* Reu;
    QCheckBox* chkCompetencia;
    TwwDBLookupCombo* dbLkpCompetencia;
    QCheckBox* chkProcessoStatus;
    TwwDBLookupCombo* dbLkpProcessoStatus;
    QCheckBox* cbSelecionaTudo;
};

// "Por Advogado (F5)": a lawyer's name or OAB number.
class TPaginaAdvogado : public QWidget {
    Q_OBJECT
  public:
    explicit TPaginaAdvogado(QTabWidget* abas);

    bool LerPesquisa(QVariantMap& parametros, const QString& prefixo);
    void Limpar();

    TEdit* edtAdvogado;
    TEdit* edtOAB;
};

// "Por Outras Informações": a slip or a precatory letter's number.
class TPaginaOutros : public QWidget {
    Q_OBJECT
  public:
    explicit TPaginaOutros(QTabWidget* abas);

    bool LerPesquisa(QVariantMap& parametros);
    void Limpar();

    TMaskEdit* edtBoleto;
    TEdit* edtPrecatoria;
};

}  // namespace escolha_processo
