#pragma once

#include <QKeySequence>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QKeyEvent;
class QLineEdit;
class QPushButton;
class TEdit;
class TEventosControles;

// The six parts of a unique case number, as typed: sequential, check digits, year, justice
// segment, court and origin unit.
using PartesNumeroUnico = std::array<QString, 6>;

// The digits a unique number has without its separators.
inline constexpr int kDigitosNumeroUnico = 20;

// A text of exactly twenty characters split 7/2/4/1/2/4 into the six parts; nullopt for any
// other length (a formatted number with its separators is not split).
std::optional<PartesNumeroUnico> DividirNumeroUnico(const QString& texto);

// "0001234-56.2020.8.05.0001": the sequential left-padded with '0' to 7 digits and the origin
// unit to 4, the parts trimmed.
QString MontarNumeroUnico(const PartesNumeroUnico& partes);

// The text left-padded with '0' to the size (the lists pad numbers to 25 characters).
QString PreencherComZeros(const QString& texto, int tamanho);

// The text trimmed, without its leading zeros ("0" stays "0").
QString SemZerosAEsquerda(const QString& texto);

// Whether a typed character may enter a part: letters, other characters above '9' and the
// blank are dropped; digits and the control characters and punctuation below '0' pass.
bool CaracterePermitidoNumero(QChar caractere);

// The objectNames of the controls (two entries of one form need different names).
struct NomesEntradaNumero {
    QString numero = QStringLiteral("edtProcesso");
    QString dv = QStringLiteral("edDV");
    QString ano = QStringLiteral("edAno");
    QString segmento = QStringLiteral("edJ");
    QString tribunal = QStringLiteral("edTR");
    QString origem = QStringLiteral("edUO");
    QString botaoNumeroUnico = QStringLiteral("btnNumeracaoUnica");
    QString botaoNumeroAntigo = QStringLiteral("btnNumeroAntigo");
    QString botaoAjuda = QStringLiteral("btnFaqNumeracaoUnica");
};

// What differs between the screens that use the entry.
struct OpcoesEntradaNumero {
    // The mode keys, e.g. Ctrl+F1 / Ctrl+F2 (none when empty); window shortcuts.
    QKeySequence atalhoNumeroUnico;
    QKeySequence atalhoNumeroAntigo;
    // The mode keys do nothing while the entry is hidden (an entry on a panel that comes
    // and goes); otherwise they switch the mode and focus the number only when visible.
    bool atalhosSomenteVisivel = false;
    // "." or Enter moves to the next part, "-" in the sequential moves to the check
    // digits, and only digits enter the parts.
    bool pontoAvanca = false;
};

// The six-part entry of a case number that the batch and search screens share: the number edit
// (the sequential in unique-number mode, the internal id in old-number mode), the five other
// parts, the new-numbering, old-numbering and help buttons. Typing runs from part to part as
// the parts fill (the sequential after its seventh digit in unique-number mode), so a number
// typed whole, with or without its separators, lands part by part; Enter moves on and, on the
// last part (or on the number edit in old-number mode, or with twenty digits pasted into it),
// the entry is confirmed. The form keeps
// the keys through its own event table, so the form's Enter-moves-on never sees them.
class TEntradaNumeroProcesso : public QWidget {
    Q_OBJECT
  public:
    enum class Modo { NumeroUnico, NumeroAntigo };

    using Nomes = NomesEntradaNumero;
    using Opcoes = OpcoesEntradaNumero;

    // The controls are named and their keys registered in the form's event table.
    TEntradaNumeroProcesso(QWidget* pai, TEventosControles& eventos, Nomes nomes = {},
                           Opcoes opcoes = {});

    // Opens the unique-number help (set once at start-up by the layer that has the help form);
    // without it the help button is disabled.
    static std::function<void(QWidget* dono)> AbrirAjudaNumeracaoUnica;

    Modo ModoAtual() const { return modo_; }
    // Unique-number mode shows the six parts with the number edit 77 pixels wide; old-number
    // mode widens it to 246 pixels over the other five. The buttons show the mode.
    void SetModo(Modo modo);

    // The number edit, trimmed: the sequential or the internal id.
    QString TextoNumero() const;
    bool Vazio() const { return TextoNumero().isEmpty(); }
    PartesNumeroUnico Partes() const;
    // The typed parts joined as a unique number (MontarNumeroUnico).
    QString NumeroUnico() const { return MontarNumeroUnico(Partes()); }

    // Clears the sequential, check digits, year and origin unit (segment and court keep the
    // installation's codes) and focuses the number edit.
    void LimparParaProximo();
    void FocarNumero();
    // Writes the parts (a unique number in unique-number mode).
    void SetPartes(const PartesNumeroUnico& partes);
    void SetTextoNumero(const QString& texto);

    TEdit* EditNumero() const { return partes_[0]; }
    TEdit* EditParte(int indice) const { return partes_[indice]; }
    QPushButton* BotaoNumeroUnico() const { return btnNumeroUnico_; }
    QPushButton* BotaoNumeroAntigo() const { return btnNumeroAntigo_; }
    QPushButton* BotaoAjuda() const { return btnAjuda_; }

  signals:
    // The user confirmed the number (add it, search it).
    void Confirmado();
    void ModoMudou(TEntradaNumeroProcesso::Modo modo);

  private:
    bool Tecla(int indice, QKeyEvent& tecla);
    void SairDoNumero();
    void TextoEditado(int indice, const QString& texto);
    bool DividirEConfirmar();
    void Focar(int indice);

    Opcoes opcoes_;
    Modo modo_ = Modo::NumeroUnico;
    // The part the entry has just moved the focus to by itself (-1: none). The key that moves
    // on, typed there at once into the empty part, was meant for the move already made.
    int chegada_ = -1;
    // The year moved on to the origin unit past the installation's segment and court: a fifth
    // digit there means the clerk was typing those two as well.
    bool saltouSegmento_ = false;
    std::array<TEdit*, 6> partes_{};
    QPushButton* btnNumeroUnico_ = nullptr;
    QPushButton* btnNumeroAntigo_ = nullptr;
    QPushButton* btnAjuda_ = nullptr;
};
