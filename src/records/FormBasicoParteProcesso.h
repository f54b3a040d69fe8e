#pragma once

#include <QString>

#include "framework/FormBasicoProcesso.h"

class QGridLayout;
class QTabWidget;
class QToolButton;

// The base of the forms that put a party on a case under way (the link and the amendment):
// the case's current parties, the search list of parties, and the fields of the link, which
// are the participation types of the case's class, the qualification and the prisoner and
// secrecy marks.
class TFormBasicoParteProcesso : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    // The current (not excluded) parties of a case in a district, with :intProcessoId and
    // :intMunicipioComarcaId.
    static QString TextoSqlPartesVinculadas();

    QTabWidget* PageControl1;
    QToolButton* btnPartes;
    TwwDBGrid* grdPesquisa;
    TwwDBLookupCombo* intTipoParticipacaoId;
    TwwDBLookupCombo* intQualificacaoId;
    TCheckBox* bolPreso;
    TCheckBox* bolSegredoJustica;

    TADOQuery* SqlPesquisa;  // the party search list
    TDataSource* dsPesquisa;
    TADOQuery* SqlParticipacao;

    // Only a party on the passive side can be a prisoner.
    virtual void bolPresoClick();

  protected:
    // `titulo` names the form; SqlPrincipal lists the case's parties in `ordem`; the toolbar
    // gets the button to the party register.
    TFormBasicoParteProcesso(QWidget* dono, const QString& titulo, const QString& ordem,
                             const QString& textoPartes, const QString& dicaPartes = {});

    // The list of the case's parties (SqlPrincipal), at the top of a page of its own.
    TwwDBGrid* GradePartesVinculadas(QWidget* aba, const QString& nome);
    // The search list (SqlPesquisa) on a page.
    TwwDBGrid* GradePesquisa(QWidget* aba);
    // The fields of the link, on three rows of a page's grid from `linha`: participation,
    // qualification, then the prisoner and secrecy marks side by side.
    void CriarCamposVinculo(QGridLayout* grade, QWidget* aba, int linha);

    // The link's fields as the parameters of the statement that writes it: participation,
    // qualification, secrecy, prisoner, and whether the party is on the active side.
    void ParametrosDoVinculo(Query& instrucao) const;

    // The participation types of the case's class, into their list.
    void LerParticipacoes();
    void LerPartesVinculadas();
};
