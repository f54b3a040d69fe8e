/*
 * Gives the controls of a form one common way to exchange values with database fields:
 * CarregarCampo shows a field, Limpar resets the control, ValorConsulta and ValorInstrucao give
 * the value back. ValorInstrucao may clean the text and show the cleaned form, so the call can
 * change what is on screen. Lookup lists work on a copied table of texts and keep the chosen key
 * apart from the shown row. The grid follows a TADOQuery through its signals and moves the query's
 * cursor when the user picks a row, with sincronizando_ keeping the two from answering each other.
 */
#include "framework/ControlesDados.h"

#include <QAbstractItemView>
#include <QAction>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "framework/Componentes.h"
#include "framework/ConsultaAdo.h"
#include "framework/FormatosSessao.h"
#include "framework/LimitesColunas.h"
#include "platform/Documentos.h"
#include "platform/db/DataSetModel.h"

namespace {

Qt::Alignment AlinhamentoQt(TAlignment alinhamento) {
    switch (alinhamento) {
        case TAlignment::taRightJustify:
            return Qt::AlignRight | Qt::AlignVCenter;
        case TAlignment::taCenter:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Cleans an edit's text and shows the cleaned text.
QString LimparTextoDoEdit(QLineEdit* edit) {
    const QString limpo = TextoLimpo(edit->text());
    // Set only when it differs, because setText moves the cursor to the end and drops the undo
    // history.
    if (limpo != edit->text()) edit->setText(limpo);
    return limpo;
}

}  // namespace

QColor CorDe(const QWidget* controle) {
    return controle->palette().color(QPalette::Base);
}

void DefinirCor(QWidget* controle, const QColor& cor) {
    QPalette paleta = controle->palette();
    // Both roles take the colour because entries paint their background with Base and button-like
    // controls with Button. CorDe reads back Base alone.
    paleta.setColor(QPalette::Base, cor);
    paleta.setColor(QPalette::Button, cor);
    controle->setPalette(paleta);
}

QString TextoLimpo(const QString& texto) {
    const QString aparado = AparadoNasPontas(texto);
    QString limpo;
    limpo.reserve(aparado.size());
    for (const QChar c : aparado) {
        // Only the blank character is folded: "Ana   Maria" becomes "Ana Maria", while tabs and
        // line breaks inside the text stay as they are.
        if (c == u' ' && !limpo.isEmpty() && limpo.back() == u' ') continue;
        limpo.append(c);
    }
    return limpo;
}

// The number comes from the function TADOQuery also uses, so controls and queries share one
// creation sequence.
ControleDados::ControleDados() : ordem_(ProximaOrdemDeCriacao()) {}

// ---------------------------------------------------------------- edits

TwwDBEdit::TwwDBEdit(QWidget* pai, const QString& nome) : QLineEdit(pai) {
    setObjectName(nome);
}

void TwwDBEdit::CarregarCampo(const Campo& campo) {
    QString texto = campo.AsString();
    // The zero date of the old databases stands for "no date".
    if (texto.startsWith(QLatin1String("30/12/1899"))) texto.clear();
    // The column's declared length bounds what can be typed; a field of no
    // declared length keeps the bound of the column the entry is saved to.
    const int limite = campo.Size() > 0 ? campo.Size() : LimiteEntrada(this);
    // 32767 is the default bound of QLineEdit. The bound is set before the text, since a smaller
    // one left by an earlier field would cut the new value; a value longer than the new bound is
    // cut by setText.
    setMaxLength(limite > 0 ? limite : 32767);
    setText(texto);
}

void TwwDBEdit::Limpar() {
    clear();
}
ValorControle TwwDBEdit::ValorConsulta() const {
    return ValorControle::Convertido(text());
}
ValorControle TwwDBEdit::ValorInstrucao() {
    return ValorControle::Convertido(LimparTextoDoEdit(this));
}

TEdit::TEdit(QWidget* pai, const QString& nome) : QLineEdit(pai) {
    setObjectName(nome);
}

void TEdit::SetAlignment(TAlignment alinhamento) {
    if (alinhamento == alinhamento_) return;
    alinhamento_ = alinhamento;
    setAlignment(AlinhamentoQt(alinhamento));
}

TMaskEdit::TMaskEdit(QWidget* pai, const QString& nome) : QLineEdit(pai) {
    setObjectName(nome);
}

void TMaskEdit::SetAlignment(TAlignment alinhamento) {
    if (alinhamento == alinhamento_) return;
    alinhamento_ = alinhamento;
    setAlignment(AlinhamentoQt(alinhamento));
}

void TMaskEdit::SetEditMask(const QString& mascara) {
    setInputMask(mascara);
    // Under a mask QLineEdit takes its maximum length from the mask, so the entry's own limit has
    // to be put back once the mask is removed.
    if (mascara.isEmpty() && LimiteEntrada(this) > 0) setMaxLength(LimiteEntrada(this));
}

void TMaskEdit::CarregarCampo(const Campo& campo) {
    // The column's size counts only for an entry without a mask; a field of size 0 leaves the
    // earlier bound in place.
    if (campo.Size() > 0 && inputMask().isEmpty()) setMaxLength(campo.Size());
    setText(campo.AsString());
}
void TMaskEdit::Limpar() {
    clear();
}
ValorControle TMaskEdit::ValorConsulta() const {
    return ValorControle::Convertido(text());
}
ValorControle TMaskEdit::ValorInstrucao() {
    return ValorControle::Convertido(LimparTextoDoEdit(this));
}

// ---------------------------------------------------------------- memos

TMemo::TMemo(QWidget* pai, const QString& nome) : QPlainTextEdit(pai) {
    setObjectName(nome);
}

void TMemo::CarregarCampo(const Campo& campo) {
    LimitarEntrada(this, campo.Size());
    setPlainText(campo.AsString());
}
void TMemo::Limpar() {
    clear();
}
ValorControle TMemo::ValorConsulta() const {
    return ValorControle::Convertido(toPlainText());
}

ValorControle TMemo::ValorInstrucao() {
    // Line breaks within the memo survive, but blanks that indent a line shrink to one: a line
    // break followed by three blanks keeps the break and one blank.
    const QString limpo = TextoLimpo(toPlainText());
    if (limpo != toPlainText()) setPlainText(limpo);
    return ValorControle::Convertido(limpo);
}

TDBMemo::TDBMemo(QWidget* pai, const QString& nome) : QPlainTextEdit(pai) {
    setObjectName(nome);
}

TwwDBRichEdit::TwwDBRichEdit(QWidget* pai, const QString& nome) : QTextEdit(pai) {
    setObjectName(nome);
}

void TwwDBRichEdit::CarregarCampo(const Campo& campo) {
    setPlainText(campo.AsString());
}
void TwwDBRichEdit::Limpar() {
    clear();
}
ValorControle TwwDBRichEdit::ValorConsulta() const {
    return ValorControle::Direto(toPlainText());
}
// Text goes in and out as plain text, so formatting is not part of the value. Unlike TMemo,
// nothing is cleaned here and runs of blanks are kept.
ValorControle TwwDBRichEdit::ValorInstrucao() {
    return ValorControle::Convertido(toPlainText());
}

// ---------------------------------------------------------------- lists

TwwDBComboBox::TwwDBComboBox(QWidget* pai, const QString& nome) : QComboBox(pai) {
    setObjectName(nome);
}

// An item is the shown text, a tab and the stored value: "Ativo\tA" shows "Ativo" and makes
// Value() return "A". Without a tab one text serves as both. valores_ runs parallel to the rows of
// the box, so both must be filled together.
void TwwDBComboBox::SetItems(const QStringList& itens) {
    clear();
    valores_.clear();
    for (const QString& item : itens) {
        const qsizetype tab = item.indexOf(u'\t');
        addItem(tab < 0 ? item : item.left(tab));
        valores_.append(tab < 0 ? item : item.mid(tab + 1));
    }
    // Adding the first item to an empty box selects it; this returns the box to no choice.
    setCurrentIndex(-1);
}

QString TwwDBComboBox::Value() const {
    const int i = currentIndex();
    return (i >= 0 && i < valores_.size()) ? valores_[i] : QString();
}

void TwwDBComboBox::SetValue(const QString& valor) {
    // A value the list lacks gives -1 from indexOf and so clears the choice; of two items with the
    // same stored value the first is taken.
    setCurrentIndex(valor.isEmpty() ? -1 : valores_.indexOf(valor));
}

void TwwDBComboBox::CarregarCampo(const Campo& campo) {
    SetValue(campo.AsString());
    // Such columns hold the item's position; any other text stops the
    // loading here with the data layer's conversion error.
    setCurrentIndex(campo.AsInteger());
}

void TwwDBComboBox::Limpar() {
    SetValue({});
}
// This gives the caption and ValorInstrucao the stored value: for "Ativo\tA" they are "Ativo" and
// "A".
ValorControle TwwDBComboBox::ValorConsulta() const {
    return ValorControle::Direto(currentText());
}
ValorControle TwwDBComboBox::ValorInstrucao() {
    return ValorControle::Convertido(Value());
}

// ---------------------------------------------------------------- dates

TwwDBDateTimePicker::TwwDBDateTimePicker(QWidget* pai, const QString& nome) : QLineEdit(pai) {
    setObjectName(nome);
    QAction* calendario =
        addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    connect(calendario, &QAction::triggered, this, &TwwDBDateTimePicker::MostrarCalendario);
    // Clerks type dates as digits on the numeric keypad; the slashes follow.
    connect(this, &QLineEdit::editingFinished, this, [this] {
        // Runs on Enter or when the focus leaves, not at each key. setText does not emit
        // editingFinished, so the completion does not set itself off again.
        const QString completa = CompletarDataDigitada(text());
        if (completa != text()) setText(completa);
    });
}

// The date is read from the text at each call. "MMM" is also found in "MMMM" and "ddd" in "dddd";
// a format such as dd/MM/yyyy has neither and goes to TextoParaDataHora.
QDateTime TwwDBDateTimePicker::Date() const {
    // A display with names ("dezembro de 2026") is read back in its own
    // format; typed dates keep the one strict reading of the program.
    if (DisplayFormat.contains(QStringLiteral("MMM")) ||
        DisplayFormat.contains(QStringLiteral("ddd")))
        return QLocale().toDateTime(text(), DisplayFormat);
    return TextoParaDataHora(text());
}

// An invalid date empties the control. Date() reads the text back, so a part that DisplayFormat
// leaves out, such as the time, is lost here.
void TwwDBDateTimePicker::SetDate(const QDateTime& data) {
    // Month and weekday names in the session's language, not the C locale's.
    setText(data.isValid() ? QLocale().toString(data, DisplayFormat) : QString());
}

void TwwDBDateTimePicker::MostrarCalendario() {
    auto* calendario = new QCalendarWidget(this);
    calendario->setWindowFlags(Qt::Popup);
    // Each opening makes a new calendar; without this attribute the closed ones would pile up as
    // children of the control until it is destroyed.
    calendario->setAttribute(Qt::WA_DeleteOnClose);
    const QDateTime atual = Date();
    if (atual.isValid()) calendario->setSelectedDate(atual.date());
    connect(calendario, &QCalendarWidget::clicked, this, [this, calendario](QDate data) {
        const QDateTime atual = Date();
        // The click changes the day and keeps the time: with 10/03/2026 14:30 in the control,
        // clicking the 12th sets 12/03/2026 14:30. Without a readable date the time is midnight.
        SetDate(QDateTime(data, atual.isValid() ? atual.time() : QTime(0, 0)));
        calendario->close();
    });
    // A popup is a window of its own, so its place under the control's lower left corner must be
    // given in screen coordinates.
    calendario->move(mapToGlobal(QPoint(0, height())));
    calendario->show();
}

void TwwDBDateTimePicker::CarregarCampo(const Campo& campo) {
    SetDate(campo.AsDateTime());
}
void TwwDBDateTimePicker::Limpar() {
    clear();
}
ValorControle TwwDBDateTimePicker::ValorConsulta() const {
    return ValorControle::Direto(text());
}

ValorControle TwwDBDateTimePicker::ValorInstrucao() {
    // An empty date is a case of its own and does not go through the conversion as an empty text.
    if (text().isEmpty()) return ValorControle::Mantido();
    return ValorControle::Convertido(text());
}

// ---------------------------------------------------------------- spins

TSpinEdit::TSpinEdit(QWidget* pai, const QString& nome) : QSpinBox(pai) {
    setObjectName(nome);
    // QSpinBox starts with the range 0 to 99 and would silently clamp a loaded value outside it.
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void TSpinEdit::CarregarCampo(const Campo& campo) {
    setValue(campo.AsInteger());
}
void TSpinEdit::Limpar() {
    // A cleared control holds 0 and cannot be told from one that was loaded with 0.
    setValue(0);
}
ValorControle TSpinEdit::ValorConsulta() const {
    return ValorControle::Direto(value());
}
ValorControle TSpinEdit::ValorInstrucao() {
    return ValorControle::Direto(value());
}

TwwDBSpinEdit::TwwDBSpinEdit(QWidget* pai, const QString& nome) : QDoubleSpinBox(pai) {
    setObjectName(nome);
    setDecimals(0);
    // The default range ends at 99.99 and would clamp larger values. Up to 1e15 a double still
    // holds every whole number exactly.
    setRange(-1e15, 1e15);
}

QString TwwDBSpinEdit::TextoValor() const {
    return TextoDeNumero(value());
}
void TwwDBSpinEdit::CarregarCampo(const Campo& campo) {
    setValue(campo.AsInteger());
}
void TwwDBSpinEdit::Limpar() {
    setValue(0);
}
ValorControle TwwDBSpinEdit::ValorConsulta() const {
    return ValorControle::Direto(value());
}
ValorControle TwwDBSpinEdit::ValorInstrucao() {
    return ValorControle::Convertido(TextoValor());
}

// ---------------------------------------------------------------- lookups

namespace {
// Up to this many rows a lookup list takes the width of its longest row;
// past it, the width of this many characters.
constexpr int kLinhasMedidas = 500;
constexpr int kLarguraListaLonga = 30;
}  // namespace

// Copies each row as text, so the list no longer depends on the query staying open. A query
// without a result gives a table with no columns and no rows.
TabelaLookup TabelaLookup::DaConsulta(const Query& consulta) {
    TabelaLookup tabela;
    const auto resultado = consulta.Result();
    if (!resultado) return tabela;
    for (int c = 0; c < resultado->Colunas(); ++c) tabela.Colunas.append(resultado->NomeColuna(c));
    for (int linha = 0; linha < resultado->Linhas(); ++linha) {
        QStringList textos;
        for (int c = 0; c < resultado->Colunas(); ++c)
            textos.append(Campo(resultado.get(), linha, c).AsString());
        tabela.Linhas.append(textos);
    }
    return tabela;
}

TwwDBLookupCombo::TwwDBLookupCombo(QWidget* pai, const QString& nome) : QComboBox(pai) {
    setObjectName(nome);
    // activated comes only from the user's choice, not from setCurrentIndex, so LookupValueMudou
    // stays quiet when the form itself sets a value.
    connect(this, &QComboBox::activated, this, [this](int linha) {
        const int chave = ColunaDaChave();
        // Without the key column there is no key to take, and valor_ keeps its former value.
        if (linha < 0 || linha >= tabela_.Linhas.size() || chave < 0) return;
        valor_ = tabela_.Linhas[linha].value(chave);
        emit LookupValueMudou(valor_);
    });
}

// LookupField has to be set before DefinirLinhas or SetLookupValue is called: without a key column
// neither can find the row of the value.
int TwwDBLookupCombo::ColunaDaChave() const {
    for (int c = 0; c < tabela_.Colunas.size(); ++c)
        if (MesmoNome(tabela_.Colunas[c], LookupField)) return c;
    return -1;
}

// The first entry of Selected decides, by its part before the tab. If it is missing or names no
// column of the table, the first column other than the key is shown: with columns codigo and nome
// and codigo as LookupField, that is nome. A table of the key alone shows the key.
int TwwDBLookupCombo::ColunaMostrada() const {
    if (!Selected.isEmpty()) {
        const QString primeira = Selected.first().section(u'\t', 0, 0);
        for (int c = 0; c < tabela_.Colunas.size(); ++c)
            if (MesmoNome(tabela_.Colunas[c], primeira)) return c;
    }
    const int chave = ColunaDaChave();
    for (int c = 0; c < tabela_.Colunas.size(); ++c)
        if (c != chave) return c;
    return tabela_.Colunas.isEmpty() ? -1 : 0;
}

void TwwDBLookupCombo::DefinirLinhas(const TabelaLookup& tabela) {
    tabela_ = tabela;
    // Lasts to the end of the method, so that neither the emptied list nor the passing selections
    // while it is refilled reach listeners as changes of choice.
    const QSignalBlocker bloqueio(this);
    clear();
    const int mostrada = ColunaMostrada();
    QStringList textos;
    textos.reserve(tabela_.Linhas.size());
    for (const QStringList& linha : tabela_.Linhas)
        textos.append(mostrada >= 0 ? linha.value(mostrada) : QString());
    addItems(textos);
    // A long list (a district's lawyers are tens of thousands) is not
    // measured row by row for its width when first shown: that alone took
    // a fifth of a second per list.
    if (textos.size() > kLinhasMedidas) {
        setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // Zero means that no minimum was set; a length chosen by the form is respected.
        if (minimumContentsLength() == 0) setMinimumContentsLength(kLarguraListaLonga);
    }
    // The key outlives the reload, so its row is chosen again even if it now stands elsewhere in
    // the list.
    SetLookupValue(valor_);
}

// Stores the key even when no row has it. The list then shows no choice, but ValorConsulta and
// ValorInstrucao still give the key, and a later DefinirLinhas that brings the row selects it. The
// comparison is exact and the first matching row wins.
void TwwDBLookupCombo::SetLookupValue(const QString& valor) {
    valor_ = valor;
    const int chave = ColunaDaChave();
    int escolhida = -1;
    if (!valor.isEmpty() && chave >= 0) {
        for (int linha = 0; linha < tabela_.Linhas.size(); ++linha) {
            if (tabela_.Linhas[linha].value(chave) == valor) {
                escolhida = linha;
                break;
            }
        }
    }
    setCurrentIndex(escolhida);
}

// Reads the row chosen in the list, not valor_, so it is empty while the key has no row. Columns
// that are not shown can be asked for as well.
QString TwwDBLookupCombo::ValorDaColuna(const QString& coluna) const {
    const int linha = currentIndex();
    if (linha < 0 || linha >= tabela_.Linhas.size()) return {};
    for (int c = 0; c < tabela_.Colunas.size(); ++c)
        if (MesmoNome(tabela_.Colunas[c], coluna)) return tabela_.Linhas[linha].value(c);
    return {};
}

void TwwDBLookupCombo::CarregarCampo(const Campo& campo) {
    SetLookupValue(campo.AsString());
}
void TwwDBLookupCombo::Limpar() {
    SetLookupValue({});
}
ValorControle TwwDBLookupCombo::ValorConsulta() const {
    return ValorControle::Convertido(valor_);
}
ValorControle TwwDBLookupCombo::ValorInstrucao() {
    return ValorControle::Convertido(valor_);
}

TwwDBLookupComboDlg::TwwDBLookupComboDlg(QWidget* pai, const QString& nome)
    : TwwDBLookupCombo(pai, nome) {}

ValorControle TwwDBLookupComboDlg::ValorConsulta() const {
    return ValorControle::Direto(LookupValue());
}
// Where the base class gives the key for both uses, here only ValorConsulta does; the statement
// takes DisplayValue().
ValorControle TwwDBLookupComboDlg::ValorInstrucao() {
    return ValorControle::Convertido(DisplayValue());
}

TComboBox::TComboBox(QWidget* pai, const QString& nome) : QComboBox(pai) {
    setObjectName(nome);
}

void TComboBox::CarregarCampo(const Campo& campo) {
    // A text the list lacks makes findText return -1, which clears the choice.
    setCurrentIndex(findText(campo.AsString(), Qt::MatchExactly));
}
// The list keeps its choice when the form clears its inputs.
void TComboBox::Limpar() {}
ValorControle TComboBox::ValorConsulta() const {
    return ValorControle::Direto(currentText());
}
ValorControle TComboBox::ValorInstrucao() {
    return ValorControle::Convertido(currentText());
}

// ---------------------------------------------------------------- choices

TCheckBox::TCheckBox(QWidget* pai, const QString& nome, const QString& texto)
    : QCheckBox(texto, pai) {
    setObjectName(nome);
}

void TCheckBox::CarregarCampo(const Campo& campo) {
    // Only an exact capital "S" checks the box; "s", "N" and an empty field leave it unchecked.
    setChecked(campo.AsString() == QLatin1String("S"));
}
void TCheckBox::Limpar() {
    setChecked(false);
}

ValorControle TCheckBox::ValorConsulta() const {
    return ValorControle::Direto(isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
}

ValorControle TCheckBox::ValorInstrucao() {
    return ValorConsulta();
}

TwwCheckBox::TwwCheckBox(QWidget* pai, const QString& nome, const QString& texto)
    : TCheckBox(pai, nome, texto) {}

// The statement takes the box's own pair of values in place of the "S" and "N" of TCheckBox.
ValorControle TwwCheckBox::ValorInstrucao() {
    return ValorControle::Direto(isChecked() ? ValueChecked : ValueUnchecked);
}

TwwRadioGroup::TwwRadioGroup(QWidget* pai, const QString& nome, const QString& titulo)
    : QGroupBox(titulo, pai), grupo_(new QButtonGroup(this)), layout_(new QVBoxLayout(this)) {
    setObjectName(nome);
}

void TwwRadioGroup::SetEmLinha(bool emLinha) {
    layout_->setDirection(emLinha ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void TwwRadioGroup::SetItems(const QStringList& itens) {
    // buttons() returns a copy of the list, so removing from the group inside the loop is allowed.
    // Deleting a button also takes it out of the layout.
    for (QAbstractButton* botao : grupo_->buttons()) {
        grupo_->removeButton(botao);
        delete botao;
    }
    itens_ = itens;
    for (int i = 0; i < itens.size(); ++i) {
        auto* botao = new QRadioButton(itens[i], this);
        // The id is the item's position, which is what lets ItemIndex use checkedId and
        // SetItemIndex use button(). With nothing checked the id is -1.
        grupo_->addButton(botao, i);
        layout_->addWidget(botao);
    }
}

int TwwRadioGroup::ItemIndex() const {
    return grupo_->checkedId();
}

void TwwRadioGroup::SetItemIndex(int indice) {
    if (QAbstractButton* botao = grupo_->button(indice)) {
        botao->setChecked(true);
        return;
    }
    // No item: the exclusive group would keep one checked.
    if (QAbstractButton* marcado = grupo_->checkedButton()) {
        grupo_->setExclusive(false);
        marcado->setChecked(false);
        grupo_->setExclusive(true);
    }
}

QString TwwRadioGroup::Value() const {
    const int i = ItemIndex();
    if (i < 0) return {};
    // valores_ may be shorter than the list, and then the caption stands in for the value: items
    // "Sim" and "Não" with the single value "S" give "S" and "Não". SetValue must follow the same
    // rule to find the item again.
    return i < valores_.size() ? valores_[i] : itens_.value(i);
}

void TwwRadioGroup::SetValue(const QString& valor) {
    int escolhido = -1;
    for (int i = 0; i < itens_.size() && escolhido < 0; ++i)
        if ((i < valores_.size() ? valores_[i] : itens_[i]) == valor) escolhido = i;
    // Still -1 when no item matches, which unchecks whatever was checked.
    SetItemIndex(escolhido);
}

void TwwRadioGroup::CarregarCampo(const Campo& campo) {
    SetValue(campo.AsString());
}
void TwwRadioGroup::Limpar() {
    // Clearing goes back to the first item, not to none, so a cleared group that has items still
    // gives a value.
    SetItemIndex(0);
}
ValorControle TwwRadioGroup::ValorConsulta() const {
    return ValorControle::Direto(Value());
}
ValorControle TwwRadioGroup::ValorInstrucao() {
    return ValorControle::Convertido(Value());
}

// ---------------------------------------------------------------- grid

TwwDBGrid::TwwDBGrid(QWidget* pai, const QString& nome)
    : QTableView(pai), modelo_(new DataSetModel(this)) {
    setObjectName(nome);
    setModel(modelo_);
    modelo_->TextoDaCelula = [](const QString& coluna, const Campo& campo) {
        // A null amount goes to the plain text below instead of being formatted as a number.
        if (ColunaDeValor(coluna, campo.DataType()) && !campo.IsNull())
            return TextoDeValor(campo.AsFloat());
        return campo.AsString();
    };
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    // Keeps sectionClicked from firing until SetTitleButtons turns the titles into buttons.
    horizontalHeader()->setSectionsClickable(false);
    // Must come after setModel, which gives the view a new selection model; a connection made
    // earlier would stay with the old one.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) { LinhaEscolhida(atual); });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (titleButtons_) emit TitleButtonClick(CampoDaColuna(coluna));
    });
}

void TwwDBGrid::SetDataSource(TDataSource* fonte) {
    // Drops everything the old source sends to this grid, or a later change of its query would
    // still switch the grid over.
    if (fonte_) disconnect(fonte_, nullptr, this, nullptr);
    fonte_ = fonte;
    if (fonte_) connect(fonte_, &TDataSource::DataSetMudou, this, &TwwDBGrid::LigarConsulta);
    LigarConsulta(fonte_ ? fonte_->DataSet() : nullptr);
}

void TwwDBGrid::LigarConsulta(TADOQuery* consulta) {
    // The stored handles cut the old query's connections without needing the query itself, which
    // may be gone already. Left connected, it would keep refreshing a grid that shows another
    // query.
    for (const auto& ligacao : ligacoes_) disconnect(ligacao);
    ligacoes_.clear();
    consulta_ = consulta;
    if (consulta_) {
        ligacoes_.append(
            connect(consulta_, &TADOQuery::DadosMudaram, this, &TwwDBGrid::AtualizarDados));
        ligacoes_.append(connect(consulta_, &TADOQuery::Rolou, this, &TwwDBGrid::AcompanharCursor));
    }
    // Also needed for a null query: it empties the model.
    AtualizarDados();
}

void TwwDBGrid::SetSelected(const QStringList& colunas) {
    selected_ = colunas;
    AtualizarDados();
}

void TwwDBGrid::SetTitleButtons(bool ativos) {
    titleButtons_ = ativos;
    horizontalHeader()->setSectionsClickable(ativos);
}

QString TwwDBGrid::CampoDaColuna(int coluna) const {
    return campos_.value(coluna);
}

// Rebuilds the columns from nothing on each data notice, since a new statement can bring other
// fields. campos_, titulos and larguras are filled together and share the column number as index;
// CampoDaColuna relies on that for title clicks.
void TwwDBGrid::AtualizarDados() {
    campos_.clear();
    if (!consulta_ || !consulta_->Active()) {
        modelo_->Limpar();
        return;
    }
    const auto resultado = consulta_->Result();
    QStringList titulos;
    QList<int> larguras;
    modelo_->ColunasCaixa.clear();
    if (selected_.isEmpty()) {
        for (int c = 0; c < resultado->Colunas(); ++c) {
            campos_.append(resultado->NomeColuna(c));
            titulos.append(consulta_->DisplayLabel(resultado->NomeColuna(c)));
            // Zero stands for no width given; the column then keeps its present width unless the
            // caption needs more.
            larguras.append(0);
        }
    } else {
        // Columns the result lacks are left out, as the grid always did.
        for (const QString& entrada : selected_) {
            // "nome\t40\tNome da parte" is the field nome, 40 characters wide, under the title
            // "Nome da parte". With fewer than three parts the field name is the title.
            const QStringList partes = entrada.split(u'\t');
            const QString campo = partes.value(0);
            if (resultado->IndiceColuna(campo) < 0) continue;
            const QString titulo = partes.size() > 2 ? partes[2] : campo;
            // The query keeps the title too, so that its DisplayLabel gives the same words as the
            // grid.
            consulta_->DefinirDisplayLabel(campo, titulo);
            campos_.append(campo);
            titulos.append(titulo);
            // A missing or unreadable width becomes 0.
            larguras.append(partes.value(1).toInt());
            // "campo\tlargura\ttítulo\tS/N": a flag shown as a check box.
            if (partes.value(3) == QLatin1String("S/N")) modelo_->ColunasCaixa.append(campo);
        }
    }
    {
        // While the model is refilled, a change of the current row must not reach LinhaEscolhida,
        // which would move the query's cursor. The block ends with this scope because the view
        // itself needs the selection signals once AcompanharCursor runs.
        const QSignalBlocker bloqueio(selectionModel());
        modelo_->Atualizar(*consulta_, campos_, titulos);
    }
    // A column is at least as wide as its caption, so no title reads cut.
    const int larguraLetra = fontMetrics().averageCharWidth();
    const QFontMetrics letrasTitulo(horizontalHeader()->font());
    const int folgaTitulo = 3 * letrasTitulo.averageCharWidth();
    for (int c = 0; c < larguras.size(); ++c) {
        const int titulo = letrasTitulo.horizontalAdvance(titulos.value(c)) + folgaTitulo;
        const int dados = larguras[c] > 0 ? larguras[c] * larguraLetra : columnWidth(c);
        // Widths are in pixels: 10 characters of 7 make 70, but a caption of 90 with 18 to spare
        // needs 108, and 108 is used.
        setColumnWidth(c, std::max(dados, titulo));
    }
    AcompanharCursor();
}

// Carries the query's position to the grid; LinhaEscolhida carries the user's choice the other
// way. Each sets sincronizando_ while it works and does nothing when it finds it set, so one move
// does not come back as another.
void TwwDBGrid::AcompanharCursor() {
    if (!consulta_ || !consulta_->Active() || sincronizando_) return;
    const int linha = consulta_->RecNo() - 1;
    // Records count from 1, so a RecNo of 0 means there is no row to select.
    if (linha < 0) return;
    sincronizando_ = true;
    selectionModel()->setCurrentIndex(
        modelo_->index(linha, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    sincronizando_ = false;
}

void TwwDBGrid::LinhaEscolhida(const QModelIndex& atual) {
    if (sincronizando_ || !atual.isValid() || !consulta_ || !consulta_->Active()) return;
    // The query is already on this row, and setting it again could run its scroll handlers for
    // nothing.
    if (consulta_->RecNo() == atual.row() + 1) return;
    sincronizando_ = true;
    // setRecNo can run the form's AfterScroll handler, which may throw. If the flag stayed set,
    // the grid and the query would stop following each other from then on.
    try {
        consulta_->setRecNo(atual.row() + 1);
    } catch (...) {
        sincronizando_ = false;
        throw;
    }
    sincronizando_ = false;
}

void TwwDBGrid::keyPressEvent(QKeyEvent* evento) {
    // Sent before the table handles the key, so a listener still finds the row that was current
    // before an arrow key moves it.
    emit TeclaPressionada(evento->key(), evento->modifiers());
    QTableView::keyPressEvent(evento);
}
