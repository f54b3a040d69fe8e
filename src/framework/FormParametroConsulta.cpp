/*
 * Lets the user build a selection condition row by row and leaves it in Condicao and
 * ValoresCondicao. FormShow fills the field box from the catalogue of Grupo, which must be set
 * before showing. The chosen field fixes TipoCampo, which decides the operators offered, and the
 * operator decides what the content box accepts. Confirming the content writes a grid row;
 * Alterando and LinhaAlterada decide whether it is a new row or replaces one. ImprimirClick turns
 * the rows into the condition and accepts the dialog, while the close button sets Fechado.
 */
#include "framework/FormParametroConsulta.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/Sessao.h"
#include "platform/ConfiguracaoInstalacao.h"
#include "platform/Mensagens.h"

namespace {

// The fields of one group, by title.
const QString kSqlPrincipal = QStringLiteral(
    "select strCampo, strTitulo from tblConsulta where strGrupo = :strGrupo order by strTitulo");

const QString kDadosInvalidos = QStringLiteral("Dados Inválidos!");
const QString kGrupoInexistente = QStringLiteral("Grupo de Campos Inexistente.");
const QString kAlterandoLinha = QStringLiteral("Atenção: Alterando a linha ");

}  // namespace

TFormParametroConsulta::TFormParametroConsulta(QWidget* dono) : TFormBasico(dono) {
    setObjectName(QStringLiteral("FormParametroConsulta"));
    setWindowTitle(QStringLiteral("Parâmetro Consulta"));
    // TFormModelo::FormCreate copies this text to the window caption, so it is the one the user
    // sees there once the dialog is made.
    Titulo->setText(QStringLiteral("Condições de Seleção"));
    resize(720, 480);
    Salvar->hide();
    Localizar->hide();
    // The main query is the field catalogue, not records to walk through.
    ToolBar3->hide();
    QtdRegistros->hide();
    // Only the text is set here; the query is opened in FormShow, when Grupo is known.
    SqlPrincipal->setSql(kSqlPrincipal);
    CriarControles();
}

void TFormParametroConsulta::CriarControles() {
    auto* layout = new QVBoxLayout(AreaCliente);
    auto* grade = new QGridLayout;
    layout->addLayout(grade);
    Label1 = Rotulo(AreaCliente, QStringLiteral("Label1"), QStringLiteral("Campo"));
    Label2 = Rotulo(AreaCliente, QStringLiteral("Label2"), QStringLiteral("Operador"));
    Label3 = Rotulo(AreaCliente, QStringLiteral("Label3"),
                    QStringLiteral("Conteúdo (Informe e tecle ENTER)"));
    cboCampo = new QComboBox(AreaCliente);
    cboCampo->setObjectName(QStringLiteral("cboCampo"));
    cboCampo->setMinimumContentsLength(22);
    cboOperador = new QComboBox(AreaCliente);
    cboOperador->setObjectName(QStringLiteral("cboOperador"));
    cboOperador->setMinimumContentsLength(14);
    edtConteudo = new QLineEdit(AreaCliente);
    edtConteudo->setObjectName(QStringLiteral("edtConteudo"));
    edtConteudo->setToolTip(QStringLiteral("Informe o conteúdo e tecle ENTER"));
    edtConteudo->setMinimumWidth(220);
    SpeedButton1 = BotaoFerramenta(AreaCliente, QStringLiteral("SpeedButton1"), QStringLiteral("+"),
                                   QStringLiteral("Inserir Parâmetro"));
    SpeedButton2 = BotaoFerramenta(AreaCliente, QStringLiteral("SpeedButton2"), QStringLiteral("C"),
                                   QStringLiteral("Limpar"));
    grade->addWidget(Label1, 0, 0);
    grade->addWidget(Label2, 0, 1);
    grade->addWidget(Label3, 0, 2);
    grade->addWidget(cboCampo, 1, 0);
    grade->addWidget(cboOperador, 1, 1);
    grade->addWidget(edtConteudo, 1, 2);
    grade->addWidget(SpeedButton1, 1, 3);
    grade->addWidget(SpeedButton2, 1, 4);
    grade->setColumnStretch(2, 1);
    lblOperador = Rotulo(AreaCliente, QStringLiteral("lblOperador"), QString());
    grade->addWidget(lblOperador, 2, 0, 1, 5);
    Label4 = Rotulo(AreaCliente, QStringLiteral("Label4"), QString());
    Label4->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    layout->addWidget(Label4);

    // The grid starts with one blank row and is never left with none. A blank field cell in row 0
    // means that there are no conditions yet.
    StringGrid1 = new QTableWidget(1, 6, AreaCliente);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->verticalHeader()->hide();
    // The hidden columns hold the field's column name and the operator's code. The condition is
    // built from these, and a double click finds the combo entries by them; the visible columns
    // only show captions.
    StringGrid1->setColumnHidden(ColStrCampo, true);
    StringGrid1->setColumnHidden(ColCodigo, true);
    StringGrid1->setColumnWidth(ColIndicador, 12);
    StringGrid1->horizontalHeader()->setStretchLastSection(false);
    StringGrid1->horizontalHeader()->setSectionResizeMode(ColConteudo, QHeaderView::Stretch);
    StringGrid1->setColumnWidth(ColCampo, 180);
    StringGrid1->setColumnWidth(ColOperador, 130);
    StringGrid1->setMinimumHeight(150);
    layout->addWidget(StringGrid1, 1);
    Label5 =
        Rotulo(AreaCliente, QStringLiteral("Label5"),
               QStringLiteral("Para alterar um parâmetro, dê um duplo click na linha desejada."));
    layout->addWidget(Label5);

    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    // activated fires on the user's choice, not on setCurrentIndex, so code that selects an entry
    // itself must call the change handler, as StringGrid1DblClick does for the operator.
    connect(cboCampo, &QComboBox::activated, this, [this] { cboCampoChange(); });
    connect(cboOperador, &QComboBox::activated, this, [this] { cboOperadorChange(); });
    connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, [this] { StringGrid1DblClick(); });
    // The flag mask ("!") takes one character, in upper case.
    connect(edtConteudo, &QLineEdit::textEdited, this, [this](const QString& texto) {
        // setText does not emit textEdited, so the correction does not call this handler again.
        // Comparing first leaves the cursor alone when the text is already in capitals.
        if (TipoCampo == TipoCampoConsulta::Logico && texto != texto.toUpper()) {
            edtConteudo->setText(texto.toUpper());
        }
    });
    // Handlers are bound by control name, so these strings must match the object names given
    // above.
    Eventos->Registrar(
        {{QStringLiteral("cboCampo"), QuandoControle::Entrar, [this] { cboCampoEnter(); }},
         {QStringLiteral("cboCampo"), QuandoControle::Sair, [this] { cboCampoExit(); }},
         {QStringLiteral("cboOperador"), QuandoControle::Entrar, [this] { cboOperadorEnter(); }},
         {QStringLiteral("cboOperador"), QuandoControle::Sair, [this] { cboOperadorExit(); }},
         {QStringLiteral("edtConteudo"), QuandoControle::Entrar, [this] { edtConteudoEnter(); }}});
    Eventos->Registrar(EventoControle(
        QStringLiteral("edtConteudo"), QuandoControle::Tecla, AcaoTecla([this](QKeyEvent& tecla) {
            // The main Enter and the keypad's Enter are different Qt keys, so both are tested.
            // Either one does the same as the "+" button.
            if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter) return false;
            SpeedButton1Click();
            return true;
        })));
    Eventos->Registrar(EventoControle(
        QStringLiteral("StringGrid1"), QuandoControle::Tecla, AcaoTecla([this](QKeyEvent& tecla) {
            // Enter on the grid removes a row; changing one is done by double click.
            if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter) return false;
            ApagarClick();
            return true;
        })));
}

// Runs once, after the constructor, so the controls already exist. Label4 stays hidden until a row
// is being changed.
void TFormParametroConsulta::FormCreate() {
    // The base record editor's create step is not this dialog's.
    TFormModelo::FormCreate();
    StringGrid1->setHorizontalHeaderLabels({QString(), QStringLiteral("Campo"),
                                            QStringLiteral("Operador"), QStringLiteral("Conteúdo"),
                                            QStringLiteral("strCampo"), QStringLiteral("Codigo")});
    lblOperador->clear();
    Alterando = false;
    Fechado = false;
    Label4->hide();
}

// Fills the field box on the first showing. A box that already has entries is kept as it is, so a
// new Grupo takes effect only if the box was emptied before.
void TFormParametroConsulta::FormShow() {
    // The field list is loaded once per dialog (or per group, see the callers).
    if (cboCampo->count() > 0) return;
    SqlPrincipal->Close();
    SqlPrincipal->ParamByName("strGrupo") = Grupo;
    SqlPrincipal->Open();
    // A group without fields leaves the box empty, so showing the dialog again would repeat the
    // query.
    if (SqlPrincipal->IsEmpty()) {
        MensagemAviso(kGrupoInexistente);
        Fechado = true;
        // Closed once the showing is over, so that a caller's loop ends.
        QTimer::singleShot(0, this, [this] { Close(); });
        return;
    }
    // This field is added by code, ahead of the catalogue's entries, so it stays first whatever
    // the order of the titles.
    if (Grupo == QLatin1String("Audiencia") && Sessao().ComarcaTipo2)
        cboCampo->addItem(QStringLiteral("Conciliador"),
                          QStringLiteral("tblConciliador.strConciliador"));
    for (SqlPrincipal->First(); !SqlPrincipal->Eof(); SqlPrincipal->Next()) {
        const QString campo = SqlPrincipal->FieldByName("strCampo").AsString();
        // The entry's data must name table and column, as in "tblConciliador.strConciliador"; a
        // catalogue row without the dot is not offered.
        if (!campo.contains(QLatin1Char('.'))) continue;
        cboCampo->addItem(SqlPrincipal->FieldByName("strTitulo").AsString(), campo);
    }
    // Adding the first item to an empty combo box selects it. This undoes that, so the user has to
    // choose a field and the index tests elsewhere can tell that none was chosen.
    cboCampo->setCurrentIndex(-1);
}

// ---------------------------------------------------------------- entering a row

void TFormParametroConsulta::cboCampoEnter() {
    // Going back to the field normally starts the entry over. During a change the loaded operator
    // and content must stay, as StringGrid1DblClick ends by focusing this box.
    if (Alterando) return;
    cboOperador->clear();
    edtConteudo->clear();
}

// Shows a sample process number for the fields that take one. The test is on the visible title,
// not on the column, so a title changed in tblConsulta loses its hint.
void TFormParametroConsulta::cboCampoChange() {
    lblOperador->clear();
    const QString titulo = cboCampo->currentText();
    if (titulo == QLatin1String("Processo") || titulo == QLatin1String("Processo Principal") ||
        titulo == QLatin1String("Processo Referência")) {
        const ConfiguracaoInstalacao instalacao = ConfiguracaoInstalacao::Ler();
        // With segment "8" and court "26" in the installation's settings, the hint reads "Ex:
        // 0012010-45.2010.8.26.0001".
        lblOperador->setText(
            QStringLiteral("Ex: 0012010-45.2010.%1.%2.0001")
                .arg(instalacao.SegmentoJustica.trimmed(), instalacao.CodigoTribunal.trimmed()));
    } else if (titulo == QLatin1String("Processo Antigo") ||
               titulo == QLatin1String("Processo Principal Antigo") ||
               titulo == QLatin1String("Processo Referência Antigo")) {
        lblOperador->setText(QStringLiteral("Ex: 12010"));
    }
}

void TFormParametroConsulta::cboCampoExit() {
    TipoCampo = TipoDoCampoConsulta(cboCampo->currentData().toString());
}

// Rebuilds the operator list for the current field each time the box is entered. Without a field
// there is nothing to list, so the focus goes back to the field box.
void TFormParametroConsulta::cboOperadorEnter() {
    if (cboCampo->currentIndex() < 0) {
        cboCampo->setFocus();
        return;
    }
    TipoCampo = TipoDoCampoConsulta(cboCampo->currentData().toString());
    // The chosen code is saved before clear() drops it. It is selected again if the new list still
    // has it; otherwise findData gives -1 and no operator is selected.
    const QString atual = cboOperador->currentData().toString();
    cboOperador->clear();
    for (const OperadorConsulta& o : OperadoresDoTipo(TipoCampo))
        cboOperador->addItem(o.legenda, o.codigo);
    cboOperador->setCurrentIndex(cboOperador->findData(atual));
}

void TFormParametroConsulta::cboOperadorChange() {
    const QString codigo = cboOperador->currentData().toString();
    lblOperador->setText(ExemploDoOperador(TipoCampo, codigo));
    const QString mascara = MascaraDoOperador(TipoCampo, codigo);
    // The limits of the previous operator are lifted first, since a mask that matches none of the
    // cases below leaves the content free. 32767 is QLineEdit's own default length.
    edtConteudo->setValidator(nullptr);
    edtConteudo->setMaxLength(32767);
    if (mascara == QLatin1String("#*#")) {
        edtConteudo->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]*")), edtConteudo));
    } else if (mascara == QLatin1String("#*# #*#")) {
        // Two runs of digits with spaces between them, such as "10 20". Either run may be empty,
        // so this only filters typing; whether the content is complete is for ValidaDados to tell.
        edtConteudo->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]* *[0-9]*")), edtConteudo));
    } else if (mascara == QLatin1String("!")) {
        // One character; the textEdited handler puts it in capitals when the field is a flag.
        edtConteudo->setMaxLength(1);
    }
}

// Checks the operator on leaving its box and sends the focus back when it cannot stand: to the
// field if no operator was chosen, to the operator if it does not suit the field's type.
bool TFormParametroConsulta::cboOperadorExit() {
    const QString codigo = cboOperador->currentData().toString();
    if (codigo.isEmpty()) {
        cboCampo->setFocus();
        return false;
    }
    if (!OperadorServeAoTipo(TipoCampo, codigo)) {
        MensagemAviso(MensagemOperadorImproprio(TipoCampo));
        cboOperador->setFocus();
        return false;
    }
    return true;
}

void TFormParametroConsulta::edtConteudoEnter() {
    if (cboOperador->currentIndex() < 0) cboOperador->setFocus();
}

bool TFormParametroConsulta::ValidaDados() {
    QString valor = edtConteudo->text();
    // The leading :: calls the free function; without it the name would find this method. The text
    // is written back to the box afterwards, whether or not it was valid.
    const bool valido = ::ValidaDados(valor, cboCampo->currentData().toString(),
                                      cboOperador->currentData().toString());
    edtConteudo->setText(valor);
    return valido;
}

// ---------------------------------------------------------------- rows

int TFormParametroConsulta::LinhasDados() const {
    return StringGrid1->rowCount();
}

// Copies the entry controls into a row, so it must run before LimparEntradas empties them. setItem
// makes the grid own the new item and deletes the one it replaces, so the same code serves new and
// changed rows.
void TFormParametroConsulta::EscreverLinha(int linha) {
    const auto celula = [this, linha](int coluna, const QString& texto) {
        StringGrid1->setItem(linha, coluna, new QTableWidgetItem(texto));
    };
    celula(ColCampo, cboCampo->currentText());
    celula(ColOperador, cboOperador->currentText());
    celula(ColConteudo, edtConteudo->text());
    celula(ColStrCampo, cboCampo->currentData().toString());
    celula(ColCodigo, cboOperador->currentData().toString());
}

void TFormParametroConsulta::LimparEntradas() {
    cboCampo->setCurrentIndex(-1);
    cboOperador->clear();
    edtConteudo->clear();
    cboCampo->setFocus();
}

// Adds the entry as a row. The type is worked out again from the field box, so the check does not
// depend on TipoCampo being up to date. A refused entry stays in the controls to be corrected.
void TFormParametroConsulta::Insere() {
    if (cboCampo->currentIndex() < 0 ||
        !OperadorServeAoTipo(TipoDoCampoConsulta(cboCampo->currentData().toString()),
                             cboOperador->currentData().toString()) ||
        !ValidaDados()) {
        MensagemAviso(kDadosInvalidos);
        edtConteudo->setFocus();
        return;
    }
    const QTableWidgetItem* primeiro = StringGrid1->item(0, ColCampo);
    int linha = LinhasDados();
    // The blank starting row is filled before any row is added. With one blank row the entry goes
    // to row 0; with one filled row, linha stays 1 and a second row is inserted at the end.
    if (linha == 1 && (!primeiro || primeiro->text().isEmpty())) {
        linha = 0;
    } else {
        StringGrid1->insertRow(linha);
    }
    EscreverLinha(linha);
    LimparEntradas();
}

// Writes the entry over the row being changed, after the same checks as Insere. Alterando is
// cleared only on success, which is how SpeedButton1Click recognises a refusal.
void TFormParametroConsulta::Atualiza() {
    if (cboCampo->currentIndex() < 0 ||
        !OperadorServeAoTipo(TipoDoCampoConsulta(cboCampo->currentData().toString()),
                             cboOperador->currentData().toString()) ||
        !ValidaDados()) {
        MensagemAviso(kDadosInvalidos);
        edtConteudo->setFocus();
        return;
    }
    // LinhaAlterada counts from 1, as shown to the user, while the grid counts from 0.
    EscreverLinha(LinhaAlterada - 1);
    Alterando = false;
    LimparEntradas();
}

void TFormParametroConsulta::SpeedButton1Click() {
    // Atualiza may clear the member, so the mode is remembered here to choose the path and to
    // compare afterwards.
    const bool alterando = Alterando;
    if (alterando) {
        Atualiza();
    } else {
        Insere();
    }
    // A refused value keeps the row being changed, so that the next try
    // still writes that row instead of adding one.
    if (alterando && Alterando) return;
    Alterando = false;
    Label4->hide();
}

// Gives up the entry in progress. A row that was being changed keeps its old values, since the
// grid is written only on confirming.
void TFormParametroConsulta::SpeedButton2Click() {
    Alterando = false;
    Label4->hide();
    cboCampo->setCurrentIndex(-1);
    cboOperador->clear();
    edtConteudo->clear();
    cboCampo->setFocus();
}

void TFormParametroConsulta::StringGrid1DblClick() {
    const int linha = StringGrid1->currentRow();
    const QTableWidgetItem* campo = linha >= 0 ? StringGrid1->item(linha, ColCampo) : nullptr;
    if (!campo || campo->text().isEmpty()) return;
    // Must be set before the focus moves to cboCampo below, or cboCampoEnter would erase the
    // values just loaded.
    Alterando = true;
    // Double-clicking the third row gives linha 2 and LinhaAlterada 3: the notice says 3, and
    // Atualiza writes back to row 2.
    LinhaAlterada = linha + 1;
    Label4->setText(kAlterandoLinha + QString::number(LinhaAlterada));
    Label4->show();
    cboCampo->setCurrentIndex(cboCampo->findData(StringGrid1->item(linha, ColStrCampo)->text()));
    TipoCampo = TipoDoCampoConsulta(cboCampo->currentData().toString());
    // The operator list depends on the field's type, so it is filled before the row's operator is
    // looked up in it.
    cboOperadorEnter();
    cboOperador->setCurrentIndex(
        cboOperador->findData(StringGrid1->item(linha, ColCodigo)->text()));
    // The operator's limits are applied before the content is loaded. A length of 1 left by an
    // earlier flag operator would otherwise cut the content to one character.
    cboOperadorChange();
    edtConteudo->setText(StringGrid1->item(linha, ColConteudo)->text());
    cboCampo->setFocus();
}

// Starts the list over. clearContents keeps the column titles, and the one row left is the blank
// one that Insere fills first.
void TFormParametroConsulta::InserirClick() {
    StringGrid1->clearContents();
    StringGrid1->setRowCount(1);
    Alterando = false;
    Label4->hide();
}

// Removes the current row, or the last one when none is current: with three rows and no current
// one, row 2 goes. A single row is blanked instead of removed, to keep the grid's starting state.
void TFormParametroConsulta::ApagarClick() {
    if (LinhasDados() <= 1) {
        StringGrid1->clearContents();
        StringGrid1->setRowCount(1);
        return;
    }
    const int linha = StringGrid1->currentRow();
    StringGrid1->removeRow(linha >= 0 ? linha : LinhasDados() - 1);
}

void TFormParametroConsulta::ImprimirClick() {
    const QTableWidgetItem* primeiro = StringGrid1->item(0, ColCampo);
    if (!primeiro || primeiro->text().isEmpty()) return;
    // The old result is dropped before the new one is built, so rows that are refused below do not
    // leave an earlier condition behind.
    Condicao.clear();
    ValoresCondicao.clear();
    QList<LinhaCondicao> linhas;
    for (int i = 0; i < LinhasDados(); ++i) {
        const auto texto = [this, i](int coluna) {
            const QTableWidgetItem* item = StringGrid1->item(i, coluna);
            return item ? item->text() : QString();
        };
        if (texto(ColCampo).isEmpty()) continue;
        linhas.append({texto(ColCampo), texto(ColStrCampo), texto(ColCodigo), texto(ColConteudo)});
    }
    const auto condicao = MontarCondicaoConsulta(linhas);
    // No result means that some row was refused and the user is warned. An empty text just leaves
    // the dialog open.
    if (!condicao) {
        MensagemAviso(kDadosInvalidos);
        return;
    }
    if (condicao->texto.isEmpty()) return;
    Condicao = condicao->texto;
    ValoresCondicao = condicao->valores;
    // An earlier FecharClick may have left this true; it has to be false for an accepted
    // condition.
    Fechado = false;
    // Ends the dialog directly, without passing through Close() and FormClose.
    done(QDialog::Accepted);
}

void TFormParametroConsulta::FecharClick() {
    TFormBasico::FecharClick();
    Fechado = true;
}
