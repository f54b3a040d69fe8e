#pragma once

#include <QList>
#include <QString>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TADOQuery;
class TDataSource;
class TwwDBGrid;
class TwwDBLookupCombo;

// The tabs "Parte / Testemunha" and "Oficial" of "Gerar Expediente": the
// choosers and lists through which a writ's recipients and its bailiff are
// linked, removed and replaced. The window tells the page which case it
// shows (Carregar) and which writ is current (MostrarMandado); the page
// answers its own buttons, each change one procedure call that checks it
// again under the writ's lock.
class TDestinatariosMandado {
  public:
    // `abas` is the window's tab control, whose pages the refusals show.
    TDestinatariosMandado(QWidget* parteTestemunha, QWidget* oficial, QTabWidget* abas);

    // Nothing chosen.
    void Limpar();
    // The case's parties and witnesses, the other addressees' kinds and the
    // bailiffs of the session's registry office.
    void Carregar(int processoId);
    void CarregarPartes();
    void CarregarTestemunhas();
    // The recipients and the bailiff of the writ, and what its situation
    // lets the user change; a writ of 0 (none, or one being composed) shows
    // nothing and changes nothing.
    void MostrarMandado(int mandadoId, int situacao = 0, bool mandadoPrisao = false);

    // "Testem." and "Parte": the case's linking windows, then the chooser
    // again.
    void AbrirVincularTestemunha(QWidget* dono);
    void AbrirVincularParte(QWidget* dono);

    // Handlers.
    void btnIncluirParteClick();
    void btnIncluirTestemunhaClick();
    void btnIncluirOutraParteClick();
    void btnExcluirParteClick();
    void btnInserirOficialClick();
    void IntTipoOutraParteIdChange();

    // The bailiffs the writ's list shows.
    QList<int> OficiaisDoMandado() const;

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

    TADOQuery* SqlMandadoParte;
    TADOQuery* SqlMandadoOficial;

  private:
    void MontarParteTestemunha(QWidget* p);
    void MontarOficial(QWidget* o);
    void Habilitar();
    void AbrirListas();
    bool ListaTem(const char* campo, const QString& valor) const;
    // Links what the arguments name; answers the procedure's code (-1 when the
    // call failed), having told the user of a refusal other than the question.
    int Vincular(const QString& parte, const QString& testemunha, const QString& tipo,
                 const QString& nome, bool confirmaOutros, QString* pergunta = nullptr);

    QWidget* tela_;
    QTabWidget* abas_;
    TDataSource* DsMandadoParte;
    TDataSource* DsMandadoOficial;
    int processo_ = 0;
    int mandado_ = 0;
    int situacao_ = 0;
    bool prisao_ = false;
    bool destinatariosLivres_ = false;
};
