/*
 * Modal dialog for finding a CNJ subject in a tree, by code or by text, and handing it back to the
 * caller. The subjects come from the file kept by dmXML, through cdsXMLAssuntoCNJ; arvore_ builds
 * the tree from them and is given the controls that show a subject's details. The caller sets
 * PermitirSelecao, runs Selecionar and, if it returns true, reads AssuntoSelecionado. Escolhido
 * carries the result from the handlers that close the dialog back to Selecionar.
 */
#include "admin/FormListarAssuntoCNJ.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "admin/ArvoreAssuntos.h"
#include "admin/PesquisaAssunto.h"
#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/dmXML.h"
#include "platform/Mensagens.h"

TFormListarAssuntoCNJ::TFormListarAssuntoCNJ(QWidget* dono) : TFormModelo(dono) {
    setObjectName(QStringLiteral("FormListarAssuntoCNJ"));
    setWindowTitle(QStringLiteral("Lista de Assuntos CNJ"));
    Titulo->setText(QStringLiteral("Lista de Assuntos CNJ"));
    btnSelecionar =
        NovoBotao(ToolBar2, QStringLiteral("btnSelecionar"), QStringLiteral("&Selecionar(F11)"));
    connect(btnSelecionar, &QToolButton::clicked, this, [this] { btnSelecionarClick(); });

    // Must exist before gbPesquisa, which is given it below.
    arvore_ = new TArvoreAssuntos(this);
    tv1 = new QTreeWidget(AreaCliente);
    tv1->setObjectName(QStringLiteral("tv1"));
    tv1->setHeaderHidden(true);
    connect(tv1, &QTreeWidget::itemDoubleClicked, this, [this] { tv1DblClick(); });
    rbCodigo = new QRadioButton(QStringLiteral("Código"), AreaCliente);
    rbCodigo->setObjectName(QStringLiteral("rbCodigo"));
    rbTexto = new QRadioButton(QStringLiteral("Texto"), AreaCliente);
    rbTexto->setObjectName(QStringLiteral("rbTexto"));
    // setChecked doesn't emit clicked, so rbCodigoClick doesn't run here; that is why the option
    // list is hidden separately below.
    rbCodigo->setChecked(true);
    connect(rbCodigo, &QRadioButton::clicked, this, [this] { rbCodigoClick(); });
    connect(rbTexto, &QRadioButton::clicked, this, [this] { rbTextoClick(); });
    gbPesquisa = new TCaixaPesquisaAssunto(AreaCliente, arvore_);
    strValorAssunto = gbPesquisa->strValorAssunto;
    // "Pesquisar" searches by code or by text, as the radio buttons say.
    gbPesquisa->btnPesquisarAssunto->disconnect(gbPesquisa);
    strValorAssunto->disconnect(gbPesquisa);
    connect(gbPesquisa->btnPesquisarAssunto, &QPushButton::clicked, this,
            [this] { btnPesquisarClick(); });
    connect(strValorAssunto, &QLineEdit::returnPressed, this, [this] { btnPesquisarClick(); });
    gbPesquisa->cklPesquisaAssunto->hide();
    lblTotal = Rotulo(AreaCliente, QStringLiteral("lblTotal"), QString());
    memAssunto = new QPlainTextEdit(AreaCliente);
    memAssunto->setObjectName(QStringLiteral("memAssunto"));
    mmGlossario = new QPlainTextEdit(AreaCliente);
    mmGlossario->setObjectName(QStringLiteral("mmGlossario"));
    strArtigo = new QLineEdit(AreaCliente);
    strArtigo->setObjectName(QStringLiteral("strArtigo"));
    strDispositivoLegal = new QLineEdit(AreaCliente);
    strDispositivoLegal->setObjectName(QStringLiteral("strDispositivoLegal"));
    // These only display the current subject; the user can't type in them.
    for (QWidget* w :
         std::initializer_list<QWidget*>{memAssunto, mmGlossario, strArtigo, strDispositivoLegal})
        w->setEnabled(false);

    auto* grade = new QGridLayout(AreaCliente);
    auto* modos = new QHBoxLayout;
    modos->addWidget(rbCodigo);
    modos->addWidget(rbTexto);
    modos->addStretch(1);
    grade->addLayout(modos, 0, 0);
    grade->addWidget(gbPesquisa, 1, 0);
    // Spans rows 2 to 6, beside the details on the right, which leaves row 7 for the total.
    grade->addWidget(tv1, 2, 0, 5, 1);
    grade->addWidget(lblTotal, 7, 0);
    grade->addWidget(new QLabel(QStringLiteral("Descrição"), AreaCliente), 0, 1);
    grade->addWidget(memAssunto, 1, 1, 2, 1);
    grade->addWidget(new QLabel(QStringLiteral("Glossário"), AreaCliente), 3, 1);
    grade->addWidget(mmGlossario, 4, 1);
    grade->addWidget(new QLabel(QStringLiteral("Artigo"), AreaCliente), 5, 1);
    grade->addWidget(strArtigo, 6, 1);
    grade->addWidget(new QLabel(QStringLiteral("Dispositivo Legal"), AreaCliente), 7, 1);
    grade->addWidget(strDispositivoLegal, 8, 1);
    grade->setColumnStretch(0, 3);
    grade->setColumnStretch(1, 2);
    resize(860, 560);

    // In code mode the value takes digits only.
    Eventos->Registrar({{QStringLiteral("strValorAssunto"), QuandoControle::Tecla,
                         AcaoTecla([this](QKeyEvent& tecla) {
                             const QString texto = tecla.text();
                             // Keys without a single character of text, such as the arrows, always
                             // pass, and in text mode nothing is held back.
                             if (!rbCodigo->isChecked() || texto.size() != 1) return false;
                             const QChar c = texto.at(0);
                             // True drops the key: a letter such as "a" sorts after "9" and is
                             // stopped. isPrint lets control characters through, since Delete
                             // (0x7F) also sorts after "9" and would otherwise be lost.
                             return c == u' ' || (c.isPrint() && c > u'9');
                         })}});
}

// Connects everything to arvore_ first and calls MontarArvore last, because building the tree
// needs the bound widget and dataset. Without a dmXML cache the dataset gets neither file name nor
// integrity check, but the tree is still wired up.
void TFormListarAssuntoCNJ::FormCreate() {
    TFormModelo::FormCreate();
    if (TdmXML* cache = dmXML()) {
        cdsXMLAssuntoCNJ.FileName = cache->CaminhoArquivo(cache->cdsXMLAssuntoCNJ);
        // The cache is captured as a bare pointer, so it must still exist whenever the dataset is
        // opened.
        cdsXMLAssuntoCNJ.BeforeOpen = [cache](DataSetMemoria& dados) {
            return cache->VerificarIntegridade(dados);
        };
    }
    arvore_->LigarArvore(tv1);
    arvore_->LabelTotal = lblTotal;
    arvore_->MemoAssunto = memAssunto;
    arvore_->MemoGlossario = mmGlossario;
    arvore_->EditArtigo = strArtigo;
    arvore_->EditDispositivoLegal = strDispositivoLegal;
    arvore_->LigarDataSet(&cdsXMLAssuntoCNJ);
    arvore_->MontarArvore();
}

// PermitirSelecao is read at each showing, so it has to be set before the dialog opens. Disabling
// the button also turns off F11, which FormKeyDown ties to it.
void TFormListarAssuntoCNJ::FormShow() {
    TFormModelo::FormShow();
    btnSelecionar->setEnabled(PermitirSelecao);
    strValorAssunto->clear();
    strValorAssunto->setFocus();
}

void TFormListarAssuntoCNJ::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    if (Key == Qt::Key_F11 && btnSelecionar->isEnabled()) {
        // Zeroing Key marks it as handled. With the button disabled, F11 goes to the base form
        // like any other key.
        Key = 0;
        btnSelecionarClick();
        return;
    }
    TFormModelo::FormKeyDown(Key, Shift);
}

// Escolhido is cleared first, so closing the dialog in any other way returns false even if an
// earlier run ended in a choice.
bool TFormListarAssuntoCNJ::Selecionar() {
    Escolhido = false;
    exec();
    return Escolhido;
}

int TFormListarAssuntoCNJ::AssuntoSelecionado() const {
    return arvore_->AssuntoSelecionado();
}

// Also unticks the options, which are hidden in this mode; rbTextoClick ticks them all again, so
// choices made earlier don't survive a change of mode.
void TFormListarAssuntoCNJ::rbCodigoClick() {
    gbPesquisa->cklPesquisaAssunto->hide();
    for (int i = 0; i < gbPesquisa->cklPesquisaAssunto->count(); ++i)
        gbPesquisa->cklPesquisaAssunto->item(i)->setCheckState(Qt::Unchecked);
    strValorAssunto->setFocus();
}

void TFormListarAssuntoCNJ::rbTextoClick() {
    gbPesquisa->cklPesquisaAssunto->show();
    for (int i = 0; i < gbPesquisa->cklPesquisaAssunto->count(); ++i)
        gbPesquisa->cklPesquisaAssunto->item(i)->setCheckState(Qt::Checked);
    strValorAssunto->setFocus();
}

void TFormListarAssuntoCNJ::btnPesquisarClick() {
    if (!rbCodigo->isChecked()) {
        gbPesquisa->Pesquisar();
        return;
    }
    try {
        bool numero = false;
        const int codigo = strValorAssunto->text().trimmed().toInt(&numero);
        // Text that is no whole number, such as "12a" or an empty field, is searched as code 0.
        arvore_->PesquisarCodigo(numero ? codigo : 0);
        arvore_->MostrarDetalhesAssunto();
    } catch (const ErroArvoreAssuntos& erro) {
        MensagemErro(erro.mensagem());
    }
}

void TFormListarAssuntoCNJ::btnSelecionarClick() {
    // The description shown is the sign that a subject is current; without one the dialog stays
    // open.
    if (memAssunto->toPlainText().trimmed().isEmpty()) return;
    Escolhido = true;
    Close();
}

void TFormListarAssuntoCNJ::tv1DblClick() {
    Escolhido = true;
    Close();
}
