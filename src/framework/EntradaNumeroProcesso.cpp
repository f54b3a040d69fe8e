/*
 * Runs the entry of a case number in six edits, or in one wide edit in old-number mode. Keys reach
 * Tecla through the form's event table before the edit acts on them, and text the user changed
 * reaches TextoEditado, which moves the focus on when a part is full. The two share chegada_ and
 * saltouSegmento_, which tell a key whether the focus has just moved by itself and whether the
 * segment and court were passed over. Twenty characters in the number edit are split by
 * DividirEConfirmar, on Enter or on leaving it, and Confirmado tells the owner that the number is
 * ready.
 */
#include "framework/EntradaNumeroProcesso.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <utility>

#include "framework/ControlesDados.h"
#include "framework/EventosControles.h"
#include "platform/ConfiguracaoInstalacao.h"

namespace {

// The values index partes_, kLarguras, kTamanhos and PartesNumeroUnico alike, and moving on is
// indice + 1, so their order must stay that of the written number.
enum Parte { kNumero = 0, kDv, kAno, kSegmento, kTribunal, kOrigem };

// Width and length of each part; the number edit holds twenty digits to be split.
constexpr std::array<int, 6> kLarguras{77, 24, 40, 16, 24, 40};
constexpr std::array<int, 6> kTamanhos{kDigitosNumeroUnico, 2, 4, 1, 2, 4};
constexpr int kLarguraNumeroAntigo = 246;
// The sequential as typed in unique-number mode.
constexpr int kDigitosSequencial = 7;

bool SoDigitos(const QString& texto) {
    // The empty text is refused by hand, because all_of is true over no characters.
    return !texto.isEmpty() &&
           std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); });
}

// The keys a clerk uses to go to the next part: the separators of the written number, Tab,
// Enter and the right arrow.
bool TeclaDeAvanco(const QKeyEvent& tecla) {
    switch (tecla.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Right:
            // The Enter of the numeric keypad arrives with KeypadModifier, so it has to be
            // accepted beside the plain keys.
            return tecla.modifiers() == Qt::NoModifier || tecla.modifiers() == Qt::KeypadModifier;
        default:
            return tecla.text() == QStringLiteral("-") || tecla.text() == QStringLiteral(".");
    }
}

// "Ctrl+F1" as the hints write it: "Ctrl + F1".
QString TextoAtalho(const QKeySequence& atalho) {
    return atalho.toString(QKeySequence::NativeText).replace(u'+', QStringLiteral(" + "));
}

QString Dica(const QString& texto, const QKeySequence& atalho) {
    return atalho.isEmpty() ? texto : texto + QStringLiteral(" (") + TextoAtalho(atalho) + u')';
}

}  // namespace

std::function<void(QWidget*)> TEntradaNumeroProcesso::AbrirAjudaNumeracaoUnica;

std::optional<PartesNumeroUnico> DividirNumeroUnico(const QString& texto) {
    // Only the length is checked. "00012345620208050001" gives 0001234, 56, 2020, 8, 05 and 0001.
    if (texto.size() != kDigitosNumeroUnico) return std::nullopt;
    return PartesNumeroUnico{texto.mid(0, 7),  texto.mid(7, 2),  texto.mid(9, 4),
                             texto.mid(13, 1), texto.mid(14, 2), texto.mid(16, 4)};
}

QString PreencherComZeros(const QString& texto, int tamanho) {
    // rightJustified does not cut here, so a text longer than tamanho comes back whole.
    return texto.rightJustified(tamanho, u'0');
}

QString SemZerosAEsquerda(const QString& texto) {
    QString limpo = texto.trimmed();
    // Stopping one short of the end keeps the last character even when it is a zero: "0012" gives
    // "12", "000" gives "0", and an empty text stays empty.
    qsizetype inicio = 0;
    while (inicio + 1 < limpo.size() && limpo[inicio] == u'0') ++inicio;
    return limpo.mid(inicio);
}

QString MontarNumeroUnico(const PartesNumeroUnico& partes) {
    // Nothing checks that the parts are filled: six empty ones give "0000000-....0000", so an
    // empty entry has to be detected with Vazio, not by an empty result.
    return PreencherComZeros(partes[kNumero].trimmed(), 7) + u'-' + partes[kDv].trimmed() + u'.' +
           partes[kAno].trimmed() + u'.' + partes[kSegmento].trimmed() + u'.' +
           partes[kTribunal].trimmed() + u'.' + PreencherComZeros(partes[kOrigem].trimmed(), 4);
}

bool CaracterePermitidoNumero(QChar caractere) {
    return caractere != u' ' && caractere <= u'9';
}

TEntradaNumeroProcesso::TEntradaNumeroProcesso(QWidget* pai, TEventosControles& eventos,
                                               Nomes nomes, Opcoes opcoes)
    : QWidget(pai), opcoes_(std::move(opcoes)) {
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    const std::array<QString, 6> nomesPartes{nomes.numero,   nomes.dv,       nomes.ano,
                                             nomes.segmento, nomes.tribunal, nomes.origem};
    for (int i = 0; i < 6; ++i) {
        partes_[i] = new TEdit(this, nomesPartes[i]);
        partes_[i]->setFixedWidth(kLarguras[i]);
        partes_[i]->setMaxLength(kTamanhos[i]);
        linha->addWidget(partes_[i]);
    }
    const ConfiguracaoInstalacao instalacao = ConfiguracaoInstalacao::Ler();
    // With the segment filled in from the start, a complete year moves straight to the origin unit
    // (see TextoEditado).
    partes_[kSegmento]->setText(instalacao.SegmentoJustica);
    partes_[kTribunal]->setText(instalacao.CodigoTribunal);

    btnNumeroUnico_ = new QPushButton(QStringLiteral("Nº Único"), this);
    btnNumeroUnico_->setObjectName(nomes.botaoNumeroUnico);
    btnNumeroUnico_->setToolTip(
        Dica(QStringLiteral("Pesquisar pela numeração nova"), opcoes_.atalhoNumeroUnico));
    btnNumeroAntigo_ = new QPushButton(QStringLiteral("Nº Antigo"), this);
    btnNumeroAntigo_->setObjectName(nomes.botaoNumeroAntigo);
    btnNumeroAntigo_->setToolTip(
        Dica(QStringLiteral("Pesquisar pela numeação antiga"), opcoes_.atalhoNumeroAntigo));
    btnAjuda_ = new QPushButton(QStringLiteral("?"), this);
    btnAjuda_->setObjectName(nomes.botaoAjuda);
    btnAjuda_->setToolTip(QStringLiteral("Dúvidas Frequentes - Numeração Única"));
    // Read once, here: the help function must be set before the entry is built, or its button
    // stays disabled.
    btnAjuda_->setEnabled(static_cast<bool>(AbrirAjudaNumeracaoUnica));
    for (QPushButton* botao : {btnNumeroUnico_, btnNumeroAntigo_, btnAjuda_}) {
        // In a dialog, an auto-default button could be clicked by an Enter meant for the edits.
        botao->setAutoDefault(false);
        linha->addWidget(botao);
    }
    linha->addStretch(1);

    connect(btnNumeroUnico_, &QPushButton::clicked, this, [this] {
        SetModo(Modo::NumeroUnico);
        if (isVisible()) FocarNumero();
    });
    connect(btnNumeroAntigo_, &QPushButton::clicked, this, [this] {
        SetModo(Modo::NumeroAntigo);
        if (isVisible()) FocarNumero();
    });
    connect(btnAjuda_, &QPushButton::clicked, this, [this] {
        if (AbrirAjudaNumeracaoUnica) AbrirAjudaNumeracaoUnica(window());
    });

    // The mode keys belong to the window, so they reach an entry on a page not showing.
    QWidget* janela = pai ? pai->window() : this;
    const auto atalho = [this, janela](const QKeySequence& tecla, QPushButton* botao) {
        if (tecla.isEmpty()) return;
        auto* atalho = new QShortcut(tecla, janela);
        atalho->setContext(Qt::WindowShortcut);
        connect(atalho, &QShortcut::activated, this, [this, botao] {
            if (opcoes_.atalhosSomenteVisivel && !isVisible()) return;
            // click() does nothing on a disabled button, so the key of the mode already in use has
            // no effect.
            botao->click();
        });
        // The shortcut goes with the entry.
        connect(this, &QObject::destroyed, atalho, &QObject::deleteLater);
    };
    atalho(opcoes_.atalhoNumeroUnico, btnNumeroUnico_);
    atalho(opcoes_.atalhoNumeroAntigo, btnNumeroAntigo_);

    for (int i = 0; i < 6; ++i) {
        eventos.Registrar({nomesPartes[i], QuandoControle::Tecla,
                           [this, i](QKeyEvent& tecla) { return Tecla(i, tecla); }});
        // textEdited fires for the user's changes only; the setText calls in SetPartes and Tecla
        // therefore move no focus.
        connect(partes_[i], &QLineEdit::textEdited, this,
                [this, i](const QString& texto) { TextoEditado(i, texto); });
    }
    eventos.Registrar({nomes.numero, QuandoControle::Sair, [this] { SairDoNumero(); }});
    SetModo(Modo::NumeroUnico);
}

// Only the display changes: the texts of all the parts, hidden ones included, survive a change of
// mode.
void TEntradaNumeroProcesso::SetModo(Modo modo) {
    modo_ = modo;
    const bool unico = modo == Modo::NumeroUnico;
    partes_[kNumero]->setFixedWidth(unico ? kLarguras[kNumero] : kLarguraNumeroAntigo);
    for (int i = kDv; i <= kOrigem; ++i) partes_[i]->setVisible(unico);
    btnNumeroUnico_->setEnabled(!unico);
    btnNumeroAntigo_->setEnabled(unico);
    emit ModoMudou(modo);
}

QString TEntradaNumeroProcesso::TextoNumero() const {
    return partes_[kNumero]->text().trimmed();
}

PartesNumeroUnico TEntradaNumeroProcesso::Partes() const {
    PartesNumeroUnico partes;
    for (int i = 0; i < 6; ++i) partes[i] = partes_[i]->text().trimmed();
    return partes;
}

void TEntradaNumeroProcesso::LimparParaProximo() {
    for (int i : {kNumero, kDv, kAno, kOrigem}) partes_[i]->clear();
    // Both marks describe the number just removed; left set, they could misread the first keys of
    // the next one.
    chegada_ = -1;
    saltouSegmento_ = false;
    FocarNumero();
}

void TEntradaNumeroProcesso::FocarNumero() {
    partes_[kNumero]->setFocus();
}

void TEntradaNumeroProcesso::SetPartes(const PartesNumeroUnico& partes) {
    for (int i = 0; i < 6; ++i) partes_[i]->setText(partes[i]);
    chegada_ = -1;
    saltouSegmento_ = false;
}

void TEntradaNumeroProcesso::SetTextoNumero(const QString& texto) {
    partes_[kNumero]->setText(texto);
}

void TEntradaNumeroProcesso::Focar(int indice) {
    partes_[indice]->setFocus();
}

bool TEntradaNumeroProcesso::DividirEConfirmar() {
    // After a split the number edit holds seven characters, so a second call, such as the one on
    // leaving the edit after Enter, returns false and does not confirm twice.
    const auto partes = DividirNumeroUnico(partes_[kNumero]->text());
    if (!partes) return false;
    SetPartes(*partes);
    emit Confirmado();
    return true;
}

void TEntradaNumeroProcesso::TextoEditado(int indice, const QString& texto) {
    if (modo_ != Modo::NumeroUnico) return;
    int proxima = -1;
    switch (indice) {
        case kNumero:
            // Twenty digits pasted stay whole, to be split; typed, the sequential ends at seven.
            if (texto.size() == kDigitosSequencial && SoDigitos(texto)) proxima = kDv;
            break;
        case kDv:
            if (texto.size() == 2) proxima = kAno;
            break;
        case kAno:
            if (texto.size() == 4) {
                const bool preenchido = !partes_[kSegmento]->text().isEmpty();
                proxima = preenchido ? kOrigem : kSegmento;
                // The mark is set only over an empty origin unit, since only then are the digits
                // that follow known to be typed from its start.
                saltouSegmento_ = preenchido && partes_[kOrigem]->text().isEmpty();
            }
            break;
        case kSegmento:
            if (texto.size() == 1) proxima = kTribunal;
            break;
        case kTribunal:
            if (texto.size() == 2) proxima = kOrigem;
            break;
        default:
            break;
    }
    if (proxima < 0) return;
    Focar(proxima);
    // Set only for moves made by a filled part. A move made by a key leaves it at -1, so the next
    // separator counts as a new move.
    chegada_ = proxima;
}

// Returns true when the key has been dealt with here and false when the edit is to handle it. The
// order of the tests matters: the swallowed key and the run over segment and court come before the
// general rule for separators.
bool TEntradaNumeroProcesso::Tecla(int indice, QKeyEvent& tecla) {
    const bool unico = modo_ == Modo::NumeroUnico;
    const QString texto = tecla.text();
    // Any key clears the mark, so only the first one after an automatic move can be swallowed.
    const bool recemChegado = std::exchange(chegada_, -1) == indice;
    const bool digito = texto.size() == 1 && texto[0].isDigit();
    const bool separador = texto == QStringLiteral("-") || texto == QStringLiteral(".");
    // Anything but the number going on ends the run over the segment and court.
    if (indice != kOrigem || !(digito || separador)) saltouSegmento_ = false;
    // In "0001234-56" the seventh digit has already moved to the check digits; the "-" arriving
    // there would otherwise skip on to the year.
    if (unico && recemChegado && partes_[indice]->text().isEmpty() && TeclaDeAvanco(tecla))
        return true;
    if (unico && indice == kOrigem && saltouSegmento_ && digito) {
        // Segment, court and origin unit typed in a row over the installation's codes: the
        // first three digits of the origin unit were the segment and the court.
        const QString origem = partes_[kOrigem]->text();
        // The edit takes four characters, so the fifth digit must be caught here. Typing 8050001
        // after the year first fills the origin unit with "8050"; the next 0 makes the segment 8,
        // the court 05 and the origin unit "00", and the last two digits complete "0001". With
        // text selected the digit replaces it instead, so nothing is shifted.
        if (origem.size() == 4 && SoDigitos(origem) && !partes_[kOrigem]->hasSelectedText()) {
            partes_[kSegmento]->setText(origem.left(1));
            partes_[kTribunal]->setText(origem.mid(1, 2));
            partes_[kOrigem]->setText(origem.mid(3) + texto);
            saltouSegmento_ = false;
            return true;
        }
    }
    if (unico && separador) {
        // The separators of the written number belong to no part: they move on to the next.
        if (indice < kOrigem) Focar(indice + 1);
        return true;
    }
    if (opcoes_.pontoAvanca && texto == QStringLiteral(".") && indice < kOrigem) {
        Focar(indice + 1);
        return true;
    }
    if (opcoes_.pontoAvanca && texto == QStringLiteral("-") && indice == kNumero && unico) {
        Focar(kDv);
        return true;
    }
    // Control characters are not printable, so the text of keys such as Backspace or Ctrl+C skips
    // this filter.
    if (texto.size() == 1 && texto[0].isPrint()) {
        const bool passa =
            opcoes_.pontoAvanca ? texto[0].isDigit() : CaracterePermitidoNumero(texto[0]);
        if (!passa) return true;
    }
    switch (tecla.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter confirms an old number as it stands, even empty. In unique-number mode it
            // confirms from here only when twenty characters could be split, and otherwise goes to
            // the check digits.
            if (indice == kNumero) {
                if (!unico)
                    emit Confirmado();
                else if (!DividirEConfirmar())
                    Focar(kDv);
            } else if (indice == kOrigem) {
                // The other parts are not checked before confirming, so whoever receives the
                // signal must judge whether the number is complete.
                emit Confirmado();
            } else {
                Focar(indice + 1);
            }
            return true;
        case Qt::Key_Right:
            // Old-number mode hides the other parts, so there the arrow is left to move the cursor
            // within the number.
            if (!unico || indice == kOrigem) return false;
            Focar(indice + 1);
            return true;
        case Qt::Key_Left:
            if (!unico || indice == kNumero) return false;
            Focar(indice - 1);
            return true;
        case Qt::Key_Backspace:
            // Backspace in an empty part only steps back; it takes another press to delete a
            // character in the part before.
            if (indice == kNumero || !partes_[indice]->text().isEmpty()) return false;
            Focar(indice - 1);
            return true;
        default:
            return false;
    }
}

void TEntradaNumeroProcesso::SairDoNumero() {
    // Leaving the edit with twenty characters in it confirms the number without Enter. An old
    // number is left alone, even at that length.
    if (modo_ == Modo::NumeroUnico) DividirEConfirmar();
}
