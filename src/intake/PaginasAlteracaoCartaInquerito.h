#pragma once

#include <QObject>

struct DadosValidacaoAlteracao;
struct EntradaAlteracaoPeticao;
class QWidget;
class TADOQuery;
class TwwDBDateTimePicker;
class TwwDBEdit;
class TwwDBLookupCombo;

// The "Carta Precatória/Ordem" page of the petition alteration, shown for a class of the
// letters' classification: the letter's number, dates, district and judge. It builds its
// controls on the tab it is given.
class TPaginaAlteracaoCarta : public QObject {
    Q_OBJECT
  public:
    explicit TPaginaAlteracaoCarta(QWidget* aba);

    TwwDBEdit* strNumeroCartaPrecatoria;
    TwwDBDateTimePicker* dtaExpedicao;
    TwwDBLookupCombo* intMunicipioCartaPrecatoriaId;
    TwwDBEdit* strDeprecante;
    TwwDBEdit* strPrazoCumprimento;

    // Leaving a required text of the letter empty: the clerk is told and kept on it.
    static void CampoObrigatorioExit(QWidget* campo);
    // Leaving the letter's district unchosen: the same.
    void intMunicipioCartaPrecatoriaIdExit();

    // What the checks of the alteration read of this page.
    void LerValidacao(DadosValidacaoAlteracao& d) const;
    // What the alteration writes of this page.
    void LerEntrada(EntradaAlteracaoPeticao& e) const;
};

// The "Inquérito" page of the petition alteration, shown for a class of the inquiries'
// classification: the police inquiry's district, number and dates.
class TPaginaAlteracaoInquerito : public QObject {
    Q_OBJECT
  public:
    explicit TPaginaAlteracaoInquerito(QWidget* aba);

    TwwDBLookupCombo* intDistritoPolicialId;
    TwwDBDateTimePicker* dtaInquerito;
    TwwDBEdit* strNumeroInquerito;
    TwwDBDateTimePicker* dtaFato;
    TwwDBEdit* strOrigem;

    // The clerk may leave the page: its number and police district are given; otherwise the
    // missing one is named and takes the focus.
    bool PodeSair();
    // The district list offers the police districts of the session's district, read again
    // by `distritos`.
    void OferecerDistritos(TADOQuery& distritos);

    // What the checks of the alteration read of this page.
    void LerValidacao(DadosValidacaoAlteracao& d) const;
    // What the alteration writes of this page.
    void LerEntrada(EntradaAlteracaoPeticao& e) const;
};
