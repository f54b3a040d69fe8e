#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "framework/DataSetMemoria.h"
#include "intake/SelecaoClasse.h"

class QGroupBox;
class QPushButton;
class QTreeWidget;
class QWidget;
class TArvoreAssuntos;
class TArvoreClasses;
class TCaixaPesquisaAssunto;
class TDBMemo;
class TEdit;
class TEventosControles;

// The "Classificação" page of the initial petition: the competence, the class on that
// competence's tree with its search (TSelecaoClasse's), and the case's national subject beside
// them. It builds
// and owns its controls on the tab it is given; what the choice means for the other pages
// (secrecy, the pages a class asks for, the advance) is the form's, told by the signals.
class TPaginaPeticaoClassificacao : public TSelecaoClasse {
    Q_OBJECT
  public:
    TPaginaPeticaoClassificacao(QWidget* aba, TEventosControles& eventos);
    ~TPaginaPeticaoClassificacao() override;

    TEdit* PesquisaRapida;
    QPushButton* SBClassificacao;  // "Avançar (F9)"
    // The case's national subject, beside the class: the case is distributed with it, so that
    // it can be sent on.
    QGroupBox* gbAssunto;
    TCaixaPesquisaAssunto* PesquisaAssunto;
    QTreeWidget* tvAssuntos;
    TDBMemo* memAssunto;
    TArvoreAssuntos* ArvoreAssuntos;

    // The class rows of the tree and the subject rows, read from the reference-table cache.
    DataSetMemoria cdsClasses{QStringLiteral("cdsClasses")};
    DataSetMemoria cdsAssuntos{QStringLiteral("cdsAssuntos")};
    std::unique_ptr<TArvoreClasses> Arvore;

    // The tree's controller on the cached class rows and this page's controls, the competence
    // list unfiltered, and the subject tree when the petition names a subject (`pedeAssunto`).
    void Ligar(bool pedeAssunto);
    // The competence list on the district's courts' competences.
    void FiltrarCompetencias();
    // The competences of the district's courts (at most 100) as a list filter; empty when the
    // district has none.
    static QString FiltroCompetenciasVaras();
    // The classification of a class, from the cached class rows.
    QString ClassificacaoDaClasse(int classeId);
    // The subject chosen in the subject tree, when it is one of the last level; else 0.
    int AssuntoEscolhido() const;
    // Nothing chosen: a new petition starts.
    void Limpar();
    void LimparAssunto();
    // The chosen competence's code, as typed or chosen.
    QString Competencia() const;
    bool ClasseEscolhida() const;

    // Handlers.
    // False swallows the key.
    static bool intCompetenciaIdKeyPress(QChar Key);
    void intCompetenciaIdExit();
    void strCompetenciaEnter();
    void strCompetenciaChange();
    void strCompetenciaExit();
    void btnPesquisarClick();
    void rbCodigoClick();
    void rbTextoClick();
    void btn1Click();
    void btn2Click();

  signals:
    // A competence code typed and left, once the list is on it.
    void CompetenciaDigitada(int competencia);
    void Avancar();

  private:
    void MontarAssunto(QWidget* aba);
    DataSetMemoria cdsClassificacaoClasse_{QStringLiteral("cdsClassificacaoClasse")};
};
