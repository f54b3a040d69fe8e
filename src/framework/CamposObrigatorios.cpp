/*
 * Tracks the fields a form cannot save without, tests them for emptiness, and paints, reveals and
 * focuses those it refuses. Declarar fills campos_; Verificar and VerificarTodos first call
 * RestaurarCores, then judge the rows through Falta and note each painted control in recusados_,
 * which the next RestaurarCores reads to undo the paint. Rows hold controls and pages by QPointer,
 * so one destroyed after its declaration reads as null and is skipped. Captions are found
 * separately by RotuloDe, through buddies first and layouts second.
 */
#include "framework/CamposObrigatorios.h"

#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <algorithm>
#include <stdexcept>

#include "framework/ControlesDados.h"
#include "platform/Mensagens.h"

namespace {

// Shows the page: the tab widget that holds it makes it current, and so on outwards, for
// pages inside pages.
void MostrarAba(QWidget* aba) {
    // A QTabWidget keeps its pages inside an inner stacked widget, so the tab widget is the page's
    // grandparent, not its parent. Trying every ancestor as a possible page lets the walk start
    // from a control deep inside one; a null start does nothing.
    for (QWidget* pagina = aba; pagina; pagina = pagina->parentWidget()) {
        QWidget* pilha = pagina->parentWidget();
        auto* abas = pilha ? qobject_cast<QTabWidget*>(pilha->parentWidget()) : nullptr;
        if (abas && abas->indexOf(pagina) >= 0) abas->setCurrentWidget(pagina);
    }
}

// The layout that holds the control itself, searched from the layout of its parent down.
QLayout* LayoutQueContem(QLayout* layout, const QWidget* controle) {
    if (!layout) return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        // Spacers and nested layouts answer null from widget(), and plain widgets answer null from
        // layout(), which ends the recursion at once.
        if (item->widget() == controle) return layout;
        if (QLayout* dentro = LayoutQueContem(item->layout(), controle)) return dentro;
    }
    return nullptr;
}

QLabel* RotuloNaGrade(QGridLayout* grade, int linha, int coluna) {
    // The caller subtracts one from a row or column, so a control on the grid's first row or
    // column asks for -1 here and simply has no label on that side.
    if (linha < 0 || coluna < 0) return nullptr;
    QLayoutItem* item = grade->itemAtPosition(linha, coluna);
    return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

QLabel* RotuloNoLayout(QLayout* layout, QWidget* controle) {
    if (auto* formulario = qobject_cast<QFormLayout*>(layout))
        return qobject_cast<QLabel*>(formulario->labelForField(controle));
    const int indice = layout->indexOf(controle);
    if (auto* grade = qobject_cast<QGridLayout*>(layout)) {
        int linha = 0, coluna = 0, linhas = 0, colunas = 0;
        // The index is valid because LayoutQueContem returned the layout that holds the control
        // directly. A control at row 2, column 1 looks for its label at (2, 0), then at (1, 1).
        grade->getItemPosition(indice, &linha, &coluna, &linhas, &colunas);
        if (QLabel* aoLado = RotuloNaGrade(grade, linha, coluna - 1)) return aoLado;
        return RotuloNaGrade(grade, linha - 1, coluna);
    }
    // In a box layout only the item just before the control counts; a spacer or nested layout
    // there means no caption.
    if (qobject_cast<QBoxLayout*>(layout) && indice > 0)
        return qobject_cast<QLabel*>(layout->itemAt(indice - 1)->widget());
    return nullptr;
}

}  // namespace

QWidget* RotuloDe(QWidget* controle) {
    // An untitled group ends the search with null: neither buddies nor its layout are consulted.
    if (auto* grupo = qobject_cast<QGroupBox*>(controle))
        return grupo->title().isEmpty() ? nullptr : grupo;
    // Buddies are sought in the whole window and before the layout, so an explicit buddy wins over
    // a label that merely stands beside the control.
    for (QLabel* rotulo : controle->window()->findChildren<QLabel*>())
        if (rotulo->buddy() == controle) return rotulo;
    QWidget* pai = controle->parentWidget();
    QLayout* layout = pai ? LayoutQueContem(pai->layout(), controle) : nullptr;
    return layout ? RotuloNoLayout(layout, controle) : nullptr;
}

void TCamposObrigatorios::MarcarObrigatorio(QWidget* controle) {
    QWidget* rotulo = RotuloDe(controle);
    if (!rotulo) return;
    QFont negrito = rotulo->font();
    negrito.setBold(true);
    rotulo->setFont(negrito);
    // A group's title is its caption: its options keep the form's weight.
    if (qobject_cast<QGroupBox*>(rotulo)) {
        QFont normal;
        normal.setBold(false);
        // Children without a font of their own would inherit the group's bold. This font sets the
        // weight alone, so family and size still come from the parent.
        for (QWidget* opcao : rotulo->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            opcao->setFont(normal);
    }
}

bool CampoVazio(const QWidget* controle) {
    // The two framework controls are asked before the plain Qt types, so a lookup is judged by its
    // value and a group by its chosen option.
    if (auto* pesquisa = qobject_cast<const TwwDBLookupCombo*>(controle))
        return pesquisa->LookupValue().isEmpty();
    if (auto* grupo = qobject_cast<const TwwRadioGroup*>(controle)) return grupo->ItemIndex() < 0;
    if (auto* edit = qobject_cast<const QLineEdit*>(controle)) {
        // A masked edit shows its separators ("  /  /    ") when nothing was typed.
        if (edit->inputMask().isEmpty()) return edit->text().trimmed().isEmpty();
        // One letter or digit is enough to count as filled: "1 /  /    " is not empty here, so
        // whether the date is complete is a separate check.
        const QString texto = edit->text();
        return std::none_of(texto.begin(), texto.end(),
                            [](QChar c) { return c.isLetterOrNumber(); });
    }
    if (auto* caixa = qobject_cast<const QComboBox*>(controle)) return caixa->currentIndex() < 0;
    if (auto* numero = qobject_cast<const QAbstractSpinBox*>(controle))
        return numero->text().trimmed().isEmpty();
    if (auto* texto = qobject_cast<const QPlainTextEdit*>(controle))
        return texto->toPlainText().trimmed().isEmpty();
    if (auto* texto = qobject_cast<const QTextEdit*>(controle))
        return texto->toPlainText().trimmed().isEmpty();
    if (qobject_cast<const QCheckBox*>(controle)) return false;
    throw std::logic_error(QStringLiteral("O controle \"%1\" não pode ser um campo obrigatório.")
                               .arg(controle->objectName())
                               .toStdString());
}

void TCamposObrigatorios::Declarar(std::initializer_list<CampoObrigatorio> campos) {
    for (const CampoObrigatorio& campo : campos) Declarar(campo);
}

void TCamposObrigatorios::Declarar(const CampoObrigatorio& campo) {
    if (!campo.controle) throw std::logic_error("Um campo obrigatório precisa do seu controle.");
    // Refuses a control that cannot be empty or filled, unless the form tells its emptiness.
    if (!campo.vazio) CampoVazio(campo.controle);
    // Reached only after the control was accepted, so a throw adds no row and changes no colour
    // for it. When a list is declared, the fields before the refused one stay declared.
    campos_.push_back({campo.controle, campo.mensagem, campo.aba, campo.exigido, campo.vazio});
    DefinirCor(campo.controle, clCampoObrigatorio);
    MarcarObrigatorio(campo.controle);
}

bool TCamposObrigatorios::Contem(const QWidget* controle) const {
    return LinhaDe(controle) != nullptr;
}

const TCamposObrigatorios::Linha* TCamposObrigatorios::LinhaDe(const QWidget* controle) const {
    // A control declared twice is found at its first row. The pointer returned aims into campos_
    // and may dangle once another Declarar grows the vector.
    const auto linha = std::find_if(campos_.begin(), campos_.end(),
                                    [controle](const Linha& l) { return l.controle == controle; });
    return linha == campos_.end() ? nullptr : &*linha;
}

bool TCamposObrigatorios::Falta(const Linha& linha) {
    // The condition is asked anew at each check and before the emptiness test, so a field not
    // required at the moment never has its `vazio` called.
    if (!linha.controle || (linha.exigido && !linha.exigido())) return false;
    return linha.vazio ? linha.vazio() : CampoVazio(linha.controle);
}

std::optional<CampoRecusado> TCamposObrigatorios::PrimeiroVazio() const {
    for (const Linha& linha : campos_)
        if (Falta(linha)) return CampoRecusado{linha.controle, linha.mensagem, linha.aba};
    return std::nullopt;
}

bool TCamposObrigatorios::Verificar() {
    // Restoring first means that a field filled since the last check loses its refused colour even
    // when another field is refused now.
    RestaurarCores();
    const std::optional<CampoRecusado> vazio = PrimeiroVazio();
    if (!vazio) return true;
    Recusar(vazio->controle);
    MensagemErro(vazio->mensagem);
    return false;
}

bool TCamposObrigatorios::VerificarTodos(const QString& cabecalho, const QColor& cor) {
    RestaurarCores();
    QString mensagem = cabecalho;
    QWidget* primeiro = nullptr;
    for (const Linha& linha : campos_) {
        if (!Falta(linha)) continue;
        // With heading "H" and the messages "A" and "C" missing, the text becomes "H\rA\rC".
        mensagem += u'\r' + linha.mensagem;
        DefinirCor(linha.controle, cor);
        recusados_.emplace_back(linha.controle);
        if (!primeiro) primeiro = linha.controle;
    }
    if (!primeiro) return true;
    const Linha* linha = LinhaDe(primeiro);
    // A row without a page hands over the control itself, and MostrarAba climbs from there to
    // whatever tabs enclose it.
    MostrarAba(linha && linha->aba ? linha->aba.data() : primeiro);
    primeiro->setFocus();
    MensagemErro(mensagem);
    return false;
}

void TCamposObrigatorios::Recusar(QWidget* controle) {
    if (!controle) return;
    DefinirCor(controle, clCampoRecusado);
    recusados_.emplace_back(controle);
    // The control need not be declared: without a row, the page is found from the control's own
    // ancestors.
    const Linha* linha = LinhaDe(controle);
    MostrarAba(linha && linha->aba ? linha->aba.data() : controle);
    controle->setFocus();
}

void TCamposObrigatorios::RestaurarCores() {
    for (const QPointer<QWidget>& controle : recusados_)
        if (controle && (CorDe(controle) == clCampoRecusado || CorDe(controle) == clCampoAzul))
            DefinirCor(controle, clCampoObrigatorio);
    recusados_.clear();
    // A field a form painted as refused by hand goes back as well.
    for (const Linha& linha : campos_)
        if (linha.controle && CorDe(linha.controle) == clCampoRecusado)
            DefinirCor(linha.controle, clCampoObrigatorio);
}
