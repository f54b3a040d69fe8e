/*
 * Turns a panel of bound line edits into one case-number entry and reports through a callback when
 * a search may run. Each binding registers key and focus handlers that lead into the same few
 * routines: a key press may paste, confirm or drop a character, a key release moves on from a full
 * part or switches the mode, and losing the focus records the tab position left. That position,
 * the mode and the flag for a finished search are shared by the handlers and decide between
 * advancing, correcting and searching. The panel must be bound before the edits.
 */
#include "records/BuscaProcesso.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <stdexcept>

#include "framework/EventosControles.h"
#include "platform/ConfiguracaoInstalacao.h"
#include "platform/Documentos.h"

namespace {

// Digits of the 20-digit form of the unique number: where each part starts
// and how long it is.
struct Trecho {
    int inicio;
    int tamanho;
};
// The parts lie end to end and cover the 20 digits: 12345678920241050006 splits into 1234567, 89,
// 2024, 1, 05 and 0006.
constexpr Trecho kSequencial{0, 7}, kDV{7, 2}, kAno{9, 4}, kJ{13, 1}, kTR{14, 2}, kUO{16, 4};
constexpr int kDigitosNumeroUnico = 20;
constexpr int kTopoEdits = 16;

}  // namespace

TBuscaProcesso::~TBuscaProcesso() {
    // The registered handlers capture this entry, so they must not outlive it. If the panel has
    // already destroyed them, the QPointer is null and the delete does nothing.
    delete eventos_;
}

TBuscaProcesso::TBuscaProcesso(QObject* dono) : QObject(dono) {
    const ConfiguracaoInstalacao instalacao = ConfiguracaoInstalacao::Ler();
    SegmentoJustica = instalacao.SegmentoJustica;
    CodigoTribunal = instalacao.CodigoTribunal;
}

// ---------------------------------------------------------------- binding

void TBuscaProcesso::SetPainel(QWidget* painel) {
    painel_ = painel;
    if (auto* grupo = qobject_cast<QGroupBox*>(painel)) grupo->setTitle({});
    if (auto* rotulo = qobject_cast<QLabel*>(painel)) rotulo->clear();
    if (QWidget* pai = painel->parentWidget()) {
        QPalette paleta = painel->palette();
        paleta.setColor(QPalette::Window, pai->palette().color(QPalette::Window));
        painel->setPalette(paleta);
    }
}

void TBuscaProcesso::EditNoPainel(QLineEdit* edit) const {
    // Only a direct child of the panel passes, and without a panel every edit is refused. Ligar
    // asks this first, so a refused edit keeps its geometry and text.
    if (!painel_ || edit->parentWidget() != painel_)
        throw std::invalid_argument(
            QStringLiteral("O campo de texto \"%1\" não está localizado no painel informado")
                .arg(edit->objectName())
                .toStdString());
}

void TBuscaProcesso::Ligar(QLineEdit* edit, const Parte& parte, const QString& texto) {
    EditNoPainel(edit);
    // A maximum of 0 leaves the edit's own limit alone. The stored 0 also keeps ParteCheia false
    // and CompletarZeros idle for that edit.
    if (parte.maximo > 0) edit->setMaxLength(parte.maximo);
    maximos_.insert(edit, parte.maximo);
    edit->setGeometry(parte.esquerda, kTopoEdits, parte.largura, edit->height());
    ordens_.insert(edit, parte.ordem);
    edit->setText(texto);
    // The edit adjusts itself on every focus change, the entry's own moves included: typing
    // runs from one part into the next, and a move back is told from the tab positions.
    if (!eventos_) eventos_ = new TEventosControles(painel_);
    const QString nome = edit->objectName();
    eventos_->Registrar({
        {nome, QuandoControle::Tecla,
         [this, edit](QKeyEvent& tecla) {
             return TeclaPressionada(edit, tecla.key(), tecla.modifiers(), tecla.text());
         }},
        {nome, QuandoControle::Soltar,
         [this, edit](QKeyEvent& tecla) {
             // The comparison runs when a key is released, not at binding, so it works although
             // SetEditLeitor stores the pointer only after Ligar returns.
             if (edit == EditLeitor)
                 LeitorKeyUp(tecla.key());
             else
                 TeclaSolta(edit, tecla.key());
             return false;
         }},
        {nome, QuandoControle::Recebeu, [this, edit] { Entrar(edit); }},
        {nome, QuandoControle::Perdeu, [this, edit] { Sair(edit); }},
    });

    // The focus follows the tab positions through the bound edits.
    QList<QLineEdit*> emOrdem;
    // A QHash has no order of its own, so the edits are sorted by tab position and the whole chain
    // is set again at each binding.
    for (auto it = ordens_.cbegin(); it != ordens_.cend(); ++it)
        emOrdem.append(const_cast<QLineEdit*>(it.key()));
    std::sort(emOrdem.begin(), emOrdem.end(),
              [this](QLineEdit* a, QLineEdit* b) { return Ordem(a) < Ordem(b); });
    for (qsizetype i = 1; i < emOrdem.size(); ++i) QWidget::setTabOrder(emOrdem[i - 1], emOrdem[i]);
}

void TBuscaProcesso::SetEditSequencial(QLineEdit* edit) {
    // The values are maximum length, left edge, width and tab position: seven characters at x 8,
    // 50 wide, first in the order. The pointer is stored after Ligar, so an edit that makes it
    // throw is never kept.
    Ligar(edit, {7, 8, 50, 0}, {});
    EditSequencial = edit;
    edit->setVisible(modo_ == ModoNumeroUnico);
}

void TBuscaProcesso::SetEditDV(QLineEdit* edit) {
    Ligar(edit, {2, 66, 20, 1}, {});
    EditDV = edit;
    edit->setVisible(modo_ == ModoNumeroUnico);
}

void TBuscaProcesso::SetEditAno(QLineEdit* edit) {
    Ligar(edit, {4, 94, 32, 2}, {});
    EditAno = edit;
    edit->setVisible(modo_ == ModoNumeroUnico);
}

void TBuscaProcesso::SetEditJ(QLineEdit* edit) {
    Ligar(edit, {1, 134, 14, 3}, SegmentoJustica);
    EditJ = edit;
    edit->setVisible(modo_ == ModoNumeroUnico);
}

void TBuscaProcesso::SetEditTR(QLineEdit* edit) {
    Ligar(edit, {2, 156, 20, 4}, CodigoTribunal);
    EditTR = edit;
    edit->setVisible(modo_ == ModoNumeroUnico);
}

void TBuscaProcesso::SetEditUO(QLineEdit* edit) {
    Ligar(edit, {4, 184, 32, 5}, {});
    EditUO = edit;
    edit->setVisible(modo_ == ModoNumeroUnico);
}

void TBuscaProcesso::SetEditNumeroAntigo(QLineEdit* edit) {
    Ligar(edit, {0, 8, 200, 6}, {});
    EditNumeroAntigo = edit;
    edit->setVisible(modo_ == ModoNumeroAntigo);
}

// Bind this edit last and once: the shift reaches only edits already bound (sequential goes from 0
// to 1, origin from 5 to 6), and one bound later would take its unshifted position and share it
// with another.
void TBuscaProcesso::SetEditLeitor(QLineEdit* edit) {
    // Taking tab position 0 moves every other bound edit one place on, so
    // the sequence is reader, sequential, DV, year, J, TR, origin, old number.
    for (auto it = ordens_.begin(); it != ordens_.end(); ++it) ++it.value();
    Ligar(edit, {kDigitosNumeroUnico, 8, 200, 0}, {});
    EditLeitor = edit;
    edit->setVisible(modo_ == ModoLeitor);
}

void TBuscaProcesso::Ativar() {
    // Set before the mode change, so that this first change already moves the focus.
    FocarAoMudarModo = true;
    SetModoNumeracao(ModoNumeroUnico);
}

// ---------------------------------------------------------------- queries and commands

QString TBuscaProcesso::GetNumeroProcesso() const {
    switch (modo_) {
        case ModoNumeroUnico: {
            const QList<QLineEdit*> partes{EditSequencial, EditDV, EditAno, EditJ, EditTR, EditUO};
            for (const QLineEdit* parte : partes)
                if (!parte || parte->text().isEmpty()) return {};
            return QStringLiteral("%1-%2.%3.%4.%5.%6")
                .arg(EditSequencial->text(), EditDV->text(), EditAno->text(), EditJ->text(),
                     EditTR->text(), EditUO->text());
        }
        case ModoNumeroAntigo:
            return EditNumeroAntigo ? EditNumeroAntigo->text() : QString();
        default:
            return {};
    }
}

ParametrosNumeroProcesso TBuscaProcesso::ParametrosNumero() {
    ParametrosNumeroProcesso parametros;
    if (modo_ == ModoNumeroUnico) {
        for (const QLineEdit* parte : {EditSequencial, EditDV, EditAno, EditUO})
            parametros.Valores.append(parte ? parte->text() : QString());
    } else {
        parametros.Valores.append(EditNumeroAntigo ? EditNumeroAntigo->text() : QString());
    }
    // With -1 no part ranks as earlier than the last one left, so the next key release is not
    // mistaken for a move back.
    UltimaOrdem = -1;
    return parametros;
}

void TBuscaProcesso::SetModoNumeracao(int modo) {
    modo_ = modo;
    for (QLineEdit* parte : {EditSequencial, EditDV, EditAno, EditJ, EditTR, EditUO})
        if (parte) parte->setVisible(modo_ == ModoNumeroUnico);
    if (EditNumeroAntigo) EditNumeroAntigo->setVisible(modo_ == ModoNumeroAntigo);
    if (EditLeitor) EditLeitor->setVisible(modo_ == ModoLeitor);

    // Every edit is emptied, whatever the new mode, so a caller that still needs a text must copy
    // it first. The segment and court defaults go back in afterwards.
    for (QLineEdit* edit :
         {EditLeitor, EditNumeroAntigo, EditSequencial, EditDV, EditAno, EditJ, EditTR, EditUO})
        if (edit) edit->clear();
    if (EditJ) EditJ->setText(SegmentoJustica);
    if (EditTR) EditTR->setText(CodigoTribunal);

    PesquisaRealizada = false;
    if (OnModoAlterado) OnModoAlterado(*this);

    // The focus moves last because it can run Entrar, which reads the texts and the positions; by
    // then the defaults are in place and the host has had its event.
    if (!FocarAoMudarModo) return;
    QLineEdit* primeiro = modo_ == ModoNumeroUnico    ? EditSequencial
                          : modo_ == ModoNumeroAntigo ? EditNumeroAntigo
                                                      : EditLeitor;
    if (primeiro) primeiro->setFocus();
}

void TBuscaProcesso::MarcarPesquisaRealizada() {
    // While this is set, a key release in a full origin empties that part instead of searching
    // again, which makes room for another number.
    PesquisaRealizada = true;
    UltimaOrdem = -1;
}

void TBuscaProcesso::ColarNumero(const QString& texto) {
    QString digitos = SomenteDigitos(texto);
    if (digitos.isEmpty()) return;
    // The zeros go in front because the sequence comes first: 18 digits get two zeros, and the
    // later parts keep their places counted from the right. Digits beyond the 20th reach no part.
    if (digitos.size() < kDigitosNumeroUnico)
        digitos.prepend(QString(kDigitosNumeroUnico - digitos.size(), u'0'));
    // This must come before the filling, since the mode change clears the edits. The pasted
    // segment and court then replace the defaults it restored.
    SetModoNumeracao(ModoNumeroUnico);
    const auto preencher = [&digitos](QLineEdit* edit, const Trecho& trecho) {
        if (edit) edit->setText(digitos.mid(trecho.inicio, trecho.tamanho));
    };
    preencher(EditSequencial, kSequencial);
    preencher(EditDV, kDV);
    preencher(EditAno, kAno);
    preencher(EditJ, kJ);
    preencher(EditTR, kTR);
    preencher(EditUO, kUO);
    // The next paste elsewhere gives plain digits.
    QApplication::clipboard()->setText(digitos);
}

bool TBuscaProcesso::TeclaModo(int& tecla) {
    int modo = -1;
    switch (tecla) {
        case Qt::Key_F2:
            modo = ModoNumeroAntigo;
            break;
        case Qt::Key_F3:
            modo = ModoNumeroUnico;
            break;
        case Qt::Key_F7:
            modo = ModoLeitor;
            break;
        default:
            return tecla == 0;
    }
    tecla = 0;
    SetModoNumeracao(modo);
    return true;
}

void TBuscaProcesso::CompletarZeros(QLineEdit* edit) const {
    const int maximo = Maximo(edit);
    // In the sequence, 123 becomes 0000123. A full text or an edit without a limit stays as it is.
    if (maximo <= 0 || edit->text().size() >= maximo) return;
    edit->setText(QString(maximo - edit->text().size(), u'0') + edit->text());
}

// ---------------------------------------------------------------- keys and focus

bool TBuscaProcesso::EhParte(const QLineEdit* edit) const {
    return edit && (edit == EditSequencial || edit == EditDV || edit == EditAno || edit == EditJ ||
                    edit == EditTR || edit == EditUO);
}

bool TBuscaProcesso::ParteCheia(const QLineEdit* edit) const {
    const int maximo = Maximo(edit);
    return maximo > 0 && edit->text().size() == maximo;
}

// The order of the number's parts, kept apart from the tab positions, which shift once a reader is
// bound. The origin ends it, and edits that are not parts have no successor either.
QLineEdit* TBuscaProcesso::ProximaParte(const QLineEdit* edit) const {
    if (edit == EditSequencial) return EditDV;
    if (edit == EditDV) return EditAno;
    if (edit == EditAno) return EditJ;
    if (edit == EditJ) return EditTR;
    if (edit == EditTR) return EditUO;
    return nullptr;
}

void TBuscaProcesso::Pesquisar() {
    if (OnPesquisar) OnPesquisar(*this);
}

bool TBuscaProcesso::TeclaPressionada(QLineEdit* edit, int tecla,
                                      Qt::KeyboardModifiers modificadores, const QString& texto) {
    if (tecla == Qt::Key_V && (modificadores & Qt::ControlModifier)) {
        const QString colado = QApplication::clipboard()->text();
        // isHidden tells the edit's own state, whatever its ancestors show, so this follows what
        // SetModoNumeracao last set.
        if (EditSequencial && !EditSequencial->isHidden())
            ColarNumero(colado);
        else if (EditNumeroAntigo)
            EditNumeroAntigo->setText(colado);
        Pesquisar();
        // The key counts as handled, so the edit does not paste the same text a second time.
        return true;
    }
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        if (modo_ == ModoNumeroUnico) {
            // Enter in the origin only pads, 15 becoming 0015. The release of the same key then
            // finds the part full in TeclaSolta, which starts the search or, after a finished one,
            // empties the origin.
            if (edit == EditUO) {
                CompletarZeros(edit);
            } else if (QLineEdit* proxima = ProximaParte(edit)) {
                proxima->setFocus();
            }
            return true;
        }
        if (modo_ == ModoNumeroAntigo) Pesquisar();
        return false;
    }
    // In the unique-number mode a typed character other than a digit is
    // dropped (Backspace and the control shortcuts pass).
    if (modo_ == ModoNumeroUnico && !texto.isEmpty()) {
        const QChar c = texto.at(0);
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F && (c < u'0' || c > u'9')) return true;
    }
    return false;
}

void TBuscaProcesso::TeclaSolta(QLineEdit* edit, int tecla) {
    int codigo = tecla;
    if (TeclaModo(codigo)) return;
    if (!EhParte(edit)) return;
    const int ordem = Ordem(edit);
    // Back in an earlier part (Shift+Tab): a full part opens its last digit
    // for correction.
    if (ordem < UltimaOrdem) {
        // Going back from the year to the check digits turns 89 into 8. Left full, the part would
        // send the focus forward again on this very release.
        if (ParteCheia(edit)) edit->setText(edit->text().chopped(1));
        // Lowering the position makes the next release here count as typing forward, so completing
        // the part advances again.
        UltimaOrdem = ordem;
        return;
    }
    if (!ParteCheia(edit)) return;
    if (edit != EditUO) {
        if (QLineEdit* proxima = ProximaParte(edit)) proxima->setFocus();
        return;
    }
    if (!PesquisaRealizada) {
        Pesquisar();
    } else {
        EditUO->clear();
        PesquisaRealizada = false;
    }
}

void TBuscaProcesso::LeitorKeyUp(int tecla) {
    int codigo = tecla;
    if (TeclaModo(codigo)) return;
    if (EditLeitor->text().size() != kDigitosNumeroUnico) return;
    // Copied first because the mode change clears the reader's edit. Until 20 characters have
    // arrived, each release ends above without effect.
    const QString lido = EditLeitor->text();
    SetModoNumeracao(ModoNumeroUnico);
    ColarNumero(lido);
    Pesquisar();
}

void TBuscaProcesso::Entrar(QLineEdit* edit) {
    // Reaching an edit with Tab selects its text, and the next digit would replace it. With the
    // cursor at the end, digits are appended.
    edit->deselect();
    edit->setCursorPosition(static_cast<int>(edit->text().size()));
    if (edit == EditUO && edit->text().trimmed().isEmpty())
        edit->setText(QString::number(UnidadeOrigemPadrao));
    // Typing runs from the year straight into the origin when the segment
    // and the court are the installation's own.
    const bool padrao = (edit == EditJ && edit->text() == SegmentoJustica) ||
                        (edit == EditTR && edit->text() == CodigoTribunal);
    // Leaving the year (2) for the segment (3) passes on to the court (4) and then to the origin.
    // Coming back from the origin (5), the court's 4 is lower, so the focus stays and the default
    // can be edited.
    if (padrao && Ordem(edit) >= UltimaOrdem) {
        if (QLineEdit* proxima = ProximaParte(edit)) proxima->setFocus();
    }
}

void TBuscaProcesso::Sair(QLineEdit* edit) {
    // Qt reports the lost focus before the gained one, so Entrar of the next edit already compares
    // with this position. An empty part gets no zeros and GetNumeroProcesso still sees it as
    // missing.
    UltimaOrdem = Ordem(edit);
    if ((edit == EditSequencial || edit == EditUO) && !edit->text().isEmpty()) CompletarZeros(edit);
}
