#pragma once

#include <QObject>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>

class QGroupBox;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;
class TADOQuery;
class TCheckBox;
class TEventosControles;
class TMaskEdit;
class TwwDBEdit;
class TwwDBLookupCombo;

// What the parties need of the rest of the petition; the form installs each before they are
// used.
struct LigacoesPartesPeticao {
    // The home state of bar numbers, which the state of the lawyer goes back to.
    std::function<QString()> UFPadrao;
    // The warning below the title band: shown (true) while the author has no valid CPF or CNPJ.
    std::function<void(bool)> AvisoDocumentoAutor;
};

// The author, the author's lawyer and the defendant of the initial petition: parties found by
// CPF or CNPJ or registered on the spot, the lawyer found by OAB number and state or typed by
// hand, the warning on an author without a valid document, and the cases that already have the
// same parties. It builds and owns the three group boxes (the form places them on the general
// page), their queries and handlers, and answers their events in the form's event table.
class TPartesPeticao : public QObject {
    Q_OBJECT
  public:
    // The group boxes are made children of `pagina`, in the order of the page's tabbing.
    TPartesPeticao(QWidget* pagina, TEventosControles& eventos, LigacoesPartesPeticao ligacoes);
    ~TPartesPeticao() override;

    // ------------------------------------------------------------ controls

    QGroupBox* gbAutor;
    QRadioButton* rbAutorCPF;
    QRadioButton* rbAutorCNPJ;
    TMaskEdit* strAutorCPFCNPJ;
    QToolButton* btnPesquisaAutor;
    QToolButton* btnAddParte;
    TwwDBEdit* strParteAtiva;
    TwwDBEdit* intParteAutorId;
    QGroupBox* gbAdvogado;
    TCheckBox* bolPesquisaOutros;
    TwwDBEdit* strOab;
    TwwDBLookupCombo* intUFId;
    QToolButton* btnPesquisaAdvogado;
    TCheckBox* bolAdvogadoNaoCadastrado;
    TwwDBEdit* strAdvogadoParteAtiva;
    TwwDBEdit* intAdvogadoAutorId;
    QGroupBox* gbReu;
    QRadioButton* rbReuCPF;
    QRadioButton* rbReuCNPJ;
    TMaskEdit* strReuCPFCNPJ;
    QToolButton* btnPesquisaReu;
    QToolButton* btnAddParte2;
    TwwDBEdit* strPartePassiva;
    TCheckBox* bolReuPreso;
    QPushButton* btnLocalizarMesmoReu;
    TwwDBEdit* intParteReuId;

    // The lawyer of the typed bar number (tag 1: the handlers run it).
    TADOQuery* SqlOAB;

    // ------------------------------------------------------------ handlers

    void rbAutorCPFClick();
    void rbAutorCNPJClick();
    void strAutorCPFCNPJChange();
    void strAutorCPFCNPJExit();
    void btnPesquisaAutorClick();
    void btnAddParteClick();
    void strParteAtivaKeyDown(int& Key);
    void strParteAtivaExit();
    void rbReuCPFClick();
    void rbReuCNPJClick();
    void strReuCPFCNPJChange();
    void strReuCPFCNPJExit();
    void btnPesquisaReuClick();
    void btnAddParte2Click();
    void strPartePassivaKeyDown(int& Key);
    void strPartePassivaExit();
    void btnLocalizarMesmoReuClick();
    void bolPesquisaOutrosClick();
    void strOabEnter();
    void strOabChange();
    void strOabExit();
    void intUFIdExit();
    void btnPesquisaAdvogadoClick();
    void bolAdvogadoNaoCadastradoClick();
    void bolAdvogadoNaoCadastradoEnter();
    void strAdvogadoParteAtivaKeyDown(int& Key);

    // ------------------------------------------------------------ operations

    // A new petition: no parties, no lawyer, the lawyer's state back to the home state.
    void Limpar();
    // Shows the warning panel unless the author has a valid CPF or CNPJ.
    void VerificarDocumentoAutor();
    // Offers the district's cases with the same author and defendant. Asked by the button
    // (AvisarSeNenhum), it always looks; asked on the way (leaving the defendant, the tab's
    // advance), it asks once for a pair of names: again only when the names changed since.
    void VerificarMesmasPartes(bool AvisarSeNenhum);
    // Both the author's and the defendant's names are filled.
    bool AmbasAsPartesInformadas() const;

  private:
    void Montar(QWidget* pagina);
    void LigarEventos(TEventosControles& eventos);

    // The search by document of one side.
    struct LadoParte;
    LadoParte Autor();
    LadoParte Reu();
    void DefinirTipoDocumento(const LadoParte& lado, bool cnpj);
    void PesquisarDocumento(const LadoParte& lado);
    void CadastrarNovaParte(const LadoParte& lado);
    void DesvincularNome(const LadoParte& lado);
    static bool DocumentoVazio(const TMaskEdit* documento);
    // The lawyer search with the lawyer list for several rows.
    void EscolherAdvogadoDaLista();
    QString CondicaoAdvogados() const;

    QWidget* pagina_;
    LigacoesPartesPeticao ligacoes_;
    // The author and defendant the cases with the same parties were last looked up for.
    std::optional<QPair<QString, QString>> mesmasPartesVistas_;
};
