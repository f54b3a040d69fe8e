#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QLineEdit;
class TEventosControles;
class QWidget;

// What a host searches with, as the entry gives it: in the unique-number
// mode the sequence, check digits, year and origin (segment and court take
// part in no search); in the other modes the old number.
struct ParametrosNumeroProcesso {
    QStringList Valores;
    // The values as one text, "a, b, c, d".
    QString Texto() const { return Valores.join(QStringLiteral(", ")); }
};

// The entry of a case number over a host form's panel and eight plain edits:
// the national unique number in six parts (mode 0), the old number, that is
// the internal case id (mode 1), or the 20 digits a bar-code reader types
// (mode 2). It filters keys, moves from part to part, pads parts with zeros,
// takes a pasted or scanned number apart, switches modes on F2, F3 and F7,
// and tells its host through OnPesquisar when a complete number may be
// there; the host reads GetNumeroProcesso or ParametrosNumero and runs its
// own search. It reads no database and shows no message.
//
// The host creates one (owner: the host form, so it goes with the form),
// sets UnidadeOrigemPadrao, binds its panel and the edits in this order
// (sequential, DV, year, J, TR, origin, old number, reader), assigns the
// events and calls Ativar in its FormShow.
class TBuscaProcesso : public QObject {
    Q_OBJECT
  public:
    explicit TBuscaProcesso(QObject* dono = nullptr);
    ~TBuscaProcesso() override;

    enum Modo : int { ModoNumeroUnico = 0, ModoNumeroAntigo = 1, ModoLeitor = 2 };

    QWidget* Painel() const { return painel_; }
    // Tab position of the bound edit last left; -1 when none.
    int UltimaOrdem = -1;
    // Origin unit put into an empty origin part.
    int UnidadeOrigemPadrao = 0;
    bool PesquisaRealizada = false;
    int ModoNumeracao() const { return modo_; }
    bool FocarAoMudarModo = false;

    // The installation's justice segment and court code (defaults of the J
    // and TR parts), read from the installation settings at creation.
    QString SegmentoJustica;
    QString CodigoTribunal;

    QLineEdit* EditLeitor = nullptr;
    QLineEdit* EditNumeroAntigo = nullptr;
    QLineEdit* EditSequencial = nullptr;
    QLineEdit* EditDV = nullptr;
    QLineEdit* EditAno = nullptr;
    QLineEdit* EditJ = nullptr;
    QLineEdit* EditTR = nullptr;
    QLineEdit* EditUO = nullptr;

    std::function<void(TBuscaProcesso&)> OnPesquisar;
    std::function<void(TBuscaProcesso&)> OnModoAlterado;

    // Binding. Each binder throws std::invalid_argument when the edit does
    // not lie on the bound panel.
    void SetPainel(QWidget* painel);
    void SetEditSequencial(QLineEdit* edit);
    void SetEditDV(QLineEdit* edit);
    void SetEditAno(QLineEdit* edit);
    void SetEditJ(QLineEdit* edit);
    void SetEditTR(QLineEdit* edit);
    void SetEditUO(QLineEdit* edit);
    void SetEditNumeroAntigo(QLineEdit* edit);
    void SetEditLeitor(QLineEdit* edit);
    // In the host's FormShow: mode 0, and from now on a mode change focuses
    // the new mode's first edit.
    void Ativar();

    // Mode 0: "sequential-DV.year.J.TR.origin" when every part has text
    // (empty otherwise); mode 1: the old number; mode 2: empty.
    QString GetNumeroProcesso() const;
    ParametrosNumeroProcesso ParametrosNumero();
    void SetModoNumeracao(int modo);
    void MarcarPesquisaRealizada();
    // Keeps the digits of the text (left-padded with zeros to 20), switches
    // to mode 0 and fills the six parts; the digits go back to the
    // clipboard. A text without digits changes nothing.
    void ColarNumero(const QString& texto);
    // F2 mode 1, F3 mode 0, F7 mode 2: the key is consumed (set to 0) and
    // the result is true. Other keys: true only for a key already consumed.
    bool TeclaModo(int& tecla);
    // Zeros before the edit's text up to its maximum length.
    void CompletarZeros(QLineEdit* edit) const;

    // The tab position the entry gave an edit; -1 for an edit it does not know.
    int Ordem(const QLineEdit* edit) const { return ordens_.value(edit, -1); }

  private:
    struct Parte {
        int maximo;  // 0: no limit
        int esquerda;
        int largura;
        int ordem;
    };
    void Ligar(QLineEdit* edit, const Parte& parte, const QString& texto);
    void EditNoPainel(QLineEdit* edit) const;
    bool ParteCheia(const QLineEdit* edit) const;
    int Maximo(const QLineEdit* edit) const { return maximos_.value(edit, 0); }
    QLineEdit* ProximaParte(const QLineEdit* edit) const;
    bool EhParte(const QLineEdit* edit) const;
    void Pesquisar();

    bool TeclaPressionada(QLineEdit* edit, int tecla, Qt::KeyboardModifiers modificadores,
                          const QString& texto);
    void TeclaSolta(QLineEdit* edit, int tecla);
    void LeitorKeyUp(int tecla);
    void Entrar(QLineEdit* edit);
    void Sair(QLineEdit* edit);

    QWidget* painel_ = nullptr;
    int modo_ = ModoNumeroUnico;
    QHash<const QLineEdit*, int> ordens_;
    QHash<const QLineEdit*, int> maximos_;
    // The keys and focus of the bound edits, in the panel's window; it goes with the panel or
    // with the entry, whichever goes first.
    QPointer<TEventosControles> eventos_;
};
