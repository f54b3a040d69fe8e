#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

struct DadosValidacaoAlteracao;
struct EntradaAlteracaoPeticao;
class QLabel;
class QWidget;
class TADOQuery;
class TCheckBox;
class TEventosControles;
class TPartesPeticao;
class TSpinEdit;
class TwwDBEdit;
class TwwDBLookupCombo;
class TwwDBRichEdit;

// The "Processo" page of the petition alteration: the duty moment, the term, legal aid and
// exemption, secrecy, the case of origin in another district, the parties, the counts, the
// action value and the remark. It builds its controls on the tab it is given and answers what
// concerns only them; what the other pages follow (costs owed, the tabs shown) is the form's.
class TPaginaAlteracaoProcesso : public QObject {
    Q_OBJECT
  public:
    // `termosOrigem` lists the terms of the origin district chosen on the page.
    TPaginaAlteracaoProcesso(QWidget* aba, TEventosControles& eventos, const QString& ufPadrao,
                             TADOQuery* termosOrigem);

    TCheckBox* bolPlantao;
    QLabel* lblDataPlantao;
    TwwDBEdit* dtaPlantao;
    QLabel* lblExemploPlantao;
    TwwDBLookupCombo* intMunicipioTermoId;
    TCheckBox* bolAssistenciaJudiciaria;
    TCheckBox* bolParteIsentaCustas;
    QLabel* lblNumeroProcessoAntigo;
    TwwDBEdit* strNumeroProcessoAntigo;
    TCheckBox* bolSegredoJustica;
    TCheckBox* bolComarcaOrigem;
    QLabel* lblNumeroProcesso;
    TwwDBEdit* intNumeroProcesso;
    QLabel* lblComarcaOrigem;
    TwwDBLookupCombo* intMunicipioComarcaOrigemId;
    QLabel* lblTermoOrigem;
    TwwDBLookupCombo* intMunicipioTermoOrigemId;
    TPartesPeticao* Partes;
    TSpinEdit* intQuantidadeDocumentos;
    TSpinEdit* intVolumes;
    TwwDBEdit* monAcao;
    TwwDBRichEdit* strObservacao;

    // The duty moment as the clerk types it ("dd/MM/yyyy hh:mm"); invalid when it is none.
    static QDateTime DataHoraPlantao(const QString& texto);

    // The duty moment's edit shown only for a petition that came in on duty.
    void bolPlantaoClick();
    // A typed duty moment must be a date and a duty of the district.
    void dtaPlantaoExit();
    // The case-of-origin fields shown or hidden together.
    void MostrarOrigem(bool visivel);
    // The case-of-origin fields emptied.
    void LimparOrigem();
    // The term list offers the terms of the origin district `comarca`.
    void AbrirTermosDaOrigem(int comarca);
    // The case of origin as the case row holds it: the box, its fields shown, the district's
    // terms listed and, for a case from another district, its district and term chosen.
    void CarregarOrigem(bool origem, const QString& comarca, const QString& termo);
    // The old number is shown, and may be changed, only for a case registered as exceptional.
    void MostrarNumeroAntigo(bool excepcional);
    // What the checks of the alteration read of this page.
    void LerValidacao(DadosValidacaoAlteracao& d) const;
    // What the alteration writes of this page.
    void LerEntrada(EntradaAlteracaoPeticao& e) const;

  private:
    TADOQuery* termosOrigem_;
};
