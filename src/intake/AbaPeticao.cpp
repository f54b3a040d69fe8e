/*
 * Gives the petition's tabs their common handling of focus, money edits, required lists and case
 * numbers typed in six parts. Nothing is kept between calls: a six-part entry is the plain list of
 * edits that MontarNumeroUnicoNaPeticao returns, and the caller hands it back to the split, key
 * and advance functions, which find a part by its position. Keys are judged before the edit takes
 * them, while advancing goes by the text already in the part.
 */
#include "intake/AbaPeticao.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>

#include "framework/ControlesDados.h"
#include "framework/FormatosSessao.h"
#include "intake/AlterarPeticaoRegras.h"
#include "platform/Mensagens.h"

// The zero timer fires once control is back in the event loop. A copy of the action is posted on
// every run, so the returned handler can be called many times.
AcaoControle AdiadoNaPeticao(QObject* contexto, AcaoControle acao) {
    return [contexto, acao = std::move(acao)] { QTimer::singleShot(0, contexto, acao); };
}

AcaoControle SelecionarValorAoEntrarNaPeticao(TwwDBEdit* campo) {
    // After the click that brought the focus has placed the cursor.
    return [alvo = QPointer<TwwDBEdit>(campo)] {
        QTimer::singleShot(0, alvo, [alvo] {
            if (alvo && alvo->hasFocus()) alvo->selectAll();
        });
    };
}

QString TextoDeValorNaPeticao(double valor) {
    return TextoDeValor(valor);
}

void ReescreverValorNaPeticao(TwwDBEdit* campo) {
    const std::optional<double> valor = ValorDigitado(campo->text());
    if (!valor) {
        ShowMessage(QStringLiteral("Valor inválido."));
        // The refused text stays as typed for the clerk to correct. Taking the focus back holds
        // only after the focus move is over, which is why the costs tab defers this call.
        campo->setFocus();
        return;
    }
    campo->setText(TextoDeValorNaPeticao(*valor));
}

bool ExigirEscolhaNaPeticao(TwwDBLookupCombo* lista, const QString& mensagem) {
    if (!lista->LookupValue().isEmpty()) return true;
    ShowMessage(mensagem);
    lista->setFocus();
    return false;
}

// ---------------------------------------------------------------- six-part case numbers

namespace {

// Indices of the six parts.
enum ParteNumero { Sequencial = 0, Digito = 1, Ano = 2, Segmento = 3, Tribunal = 4, Origem = 5 };

// The width of the sequence part while the entry is typed in parts.
constexpr int kLarguraSequencial = 77;

}  // namespace

// Digits, control characters and the punctuation before "0" in the character set.
bool CaractereDeNumeroNaPeticao(QChar caractere) {
    // Control characters pass so that editing keys and shortcuts, whose text lies below 0x20,
    // still reach the edit. The space (0x20) falls between the accepted ranges and is refused; "-"
    // (0x2D) passes, "A" (0x41) does not.
    const char16_t c = caractere.unicode();
    return (c >= u'0' && c <= u'9') || c < 0x20 || (c >= u'!' && c <= u'/');
}

bool SoDigitosNaPeticao(const QString& texto) {
    if (texto.isEmpty()) return false;
    for (const QChar c : texto)
        if (c < u'0' || c > u'9') return false;
    return true;
}

QList<TEdit*> MontarNumeroUnicoNaPeticao(QWidget* pai, QHBoxLayout* linha, const QStringList& nomes,
                                         int tamanhoSequencial, QList<QLabel*>& separadores) {
    struct Parte {
        int tamanho;
        int largura;
        const char* separadorAntes;
    };
    // The rows stand in the order of ParteNumero, which the loop uses as index. A whole 20-digit
    // number fits the first part only if tamanhoSequencial is at least 20, because setMaxLength
    // cuts longer text.
    const Parte formato[] = {
        {tamanhoSequencial, kLarguraSequencial, nullptr},
        {2, 25, "-"},
        {4, 40, "."},
        {1, 18, "."},
        {2, 25, "."},
        {4, 40, "."},
    };
    QList<TEdit*> partes;
    for (int indice = Sequencial; indice <= Origem; ++indice) {
        const Parte& parte = formato[indice];
        if (parte.separadorAntes) {
            auto* separador = new QLabel(QString::fromLatin1(parte.separadorAntes), pai);
            separadores.append(separador);
            linha->addWidget(separador);
        }
        auto* edit = new TEdit(pai, nomes.value(indice));
        edit->setMaxLength(parte.tamanho);
        edit->setFixedWidth(parte.largura);
        linha->addWidget(edit);
        partes.append(edit);
    }
    return partes;
}

bool DividirNumeroUnicoNaPeticao(const QList<TEdit*>& partes) {
    const QString numero = partes[Sequencial]->text().trimmed();
    // The cuts are 7, 2, 4, 1, 2 and 4 digits: 00012345620208260100 becomes 0001234, 56, 2020, 8,
    // 26 and 0100. On a refusal no part is changed.
    if (numero.size() != 20 || !SoDigitosNaPeticao(numero)) return false;
    partes[Sequencial]->setText(numero.left(7));
    partes[Digito]->setText(numero.mid(7, 2));
    partes[Ano]->setText(numero.mid(9, 4));
    partes[Segmento]->setText(numero.mid(13, 1));
    partes[Tribunal]->setText(numero.mid(14, 2));
    partes[Origem]->setText(numero.mid(16, 4));
    return true;
}

bool TeclaNumeroUnicoNaPeticao(const QList<TEdit*>& partes, int indice, QKeyEvent& tecla,
                               bool porPartes, const std::function<void()>& aoCompletar) {
    TEdit* parte = partes[indice];
    // porPartes matters for Enter on the first part and for the arrows; Enter on a later part and
    // Backspace on an empty one move the focus either way.
    switch (tecla.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (indice == Sequencial) {
                // Typed whole (the old number), Enter leaves the edit like any other.
                if (!porPartes) return false;
                if (DividirNumeroUnicoNaPeticao(partes)) {
                    if (aoCompletar) aoCompletar();
                    return true;
                }
                partes[Digito]->setFocus();
                return true;
            }
            if (indice < Origem) {
                partes[indice + 1]->setFocus();
                return true;
            }
            if (aoCompletar) {
                aoCompletar();
                return true;
            }
            return false;
        case Qt::Key_Backspace:
            if (indice > Sequencial && parte->text().isEmpty()) {
                partes[indice - 1]->setFocus();
                return true;
            }
            return false;
        case Qt::Key_Left:
            if (porPartes && indice > Sequencial) {
                partes[indice - 1]->setFocus();
                return true;
            }
            return false;
        case Qt::Key_Right:
            if (porPartes && indice < Origem) {
                partes[indice + 1]->setFocus();
                return true;
            }
            return false;
        default:
            break;
    }
    // Keys without text, such as function keys, go through to the edit; only the first character
    // of the text is judged.
    const QString texto = tecla.text();
    return !texto.isEmpty() && !CaractereDeNumeroNaPeticao(texto.at(0));
}

void AvancarNumeroUnicoNaPeticao(const QList<TEdit*>& partes, int indice) {
    const int tamanho = partes[indice]->text().size();
    switch (indice) {
        case Digito:
            if (tamanho == 2) partes[Ano]->setFocus();
            break;
        case Ano:
            // After 2020 an empty segment gets the focus, but a segment already holding 8 sends it
            // straight to the origin.
            if (tamanho == 4)
                (partes[Segmento]->text().isEmpty() ? partes[Segmento] : partes[Origem])
                    ->setFocus();
            break;
        case Segmento:
            if (tamanho == 1) partes[Tribunal]->setFocus();
            break;
        case Tribunal:
            if (tamanho == 2) partes[Origem]->setFocus();
            break;
        // The sequence does not advance, as it may be growing into a whole number, and the origin
        // has no next part.
        default:
            break;
    }
}

void MostrarFocoNaPeticao(QWidget* janela) {
    QObject::connect(qApp, &QApplication::focusChanged, janela, [janela](QWidget*, QWidget* agora) {
        // The new widget is null when the application loses the focus. The connection has janela
        // as its context and ends with it.
        if (!agora || !janela->isAncestorOf(agora)) return;
        for (QWidget* dono = agora->parentWidget(); dono && dono != janela;
             dono = dono->parentWidget())
            if (auto* rolagem = qobject_cast<QScrollArea*>(dono)) {
                rolagem->ensureWidgetVisible(agora);
                return;
            }
    });
}
