/*
 * Runs a search in the calling form's main query and leaves the chosen row current there. Showing
 * the dialog closes that query, ties the grid to it and takes the statement to run. The search
 * button or Enter in the edit leads to PesquisaClick, which trims and checks the text, has
 * ValorDaPesquisa turn it into the value of :Nome, and opens the query. A double click or Enter in
 * the grid just closes the dialog, since the grid and the caller share one cursor. FormChamador
 * must be set again before each showing, because closing clears it.
 */
#include "framework/FormPesquisar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/FormBasico.h"
#include "framework/FormatosSessao.h"
#include "framework/Sessao.h"
#include "platform/Documentos.h"
#include "platform/Mensagens.h"

TFormPesquisar::TFormPesquisar(QWidget* dono) : TFormModelo(dono) {
    resize(1006, 517);
    Pesquisa = NovoBotao(ToolBar2, QStringLiteral("Pesquisa"), QStringLiteral("Pesquisa"));
    connect(Pesquisa, &QToolButton::clicked, this, [this] { PesquisaClick(); });

    auto* layout = new QVBoxLayout(AreaCliente);
    layout->setContentsMargins(0, 0, 0, 0);
    Panel2 = new QFrame(AreaCliente);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* faixa = new QHBoxLayout(Panel2);
    Label1 = new QLabel(QStringLiteral("NOME:"), Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edtNome = new TEdit(Panel2, QStringLiteral("edtNome"));
    faixa->addWidget(Label1);
    faixa->addWidget(edtNome, 1);
    layout->addWidget(Panel2);

    DsSQLPrincipal = new TDataSource(this, QStringLiteral("DsSQLPrincipal"));
    wwDBGrid1 = new TwwDBGrid(AreaCliente, QStringLiteral("wwDBGrid1"));
    wwDBGrid1->SetDataSource(DsSQLPrincipal);
    layout->addWidget(wwDBGrid1, 1);

    connect(wwDBGrid1, &QAbstractItemView::doubleClicked, this, [this] { wwDBGrid1DblClick(); });
    // wwDBGrid1KeyDown takes the key by reference, but here that is the lambda's own copy, so
    // changing it there does not reach the grid.
    connect(wwDBGrid1, &TwwDBGrid::TeclaPressionada, this,
            [this](int tecla, Qt::KeyboardModifiers modificadores) {
                wwDBGrid1KeyDown(tecla, modificadores);
            });
}

QVariant TFormPesquisar::ValorDaPesquisa(const QString& prompt, const QString& digitado,
                                         bool literais) {
    // A slip number is compared whole, however it is prompted ("Boleto:" or the
    // revenue's "Boleto: "): as a number of up to 17 digits it would not survive
    // a double.
    if (prompt.trimmed() == QLatin1String("Boleto:")) return digitado;
    QString texto = digitado;
    if (literais) {
        // The backslash goes first: done last, it would double the ones just put before % and _,
        // and these would be wildcards again. "50%_" becomes "50\%\_".
        texto.replace(u'\\', QStringLiteral("\\\\"));
        texto.replace(u'%', QStringLiteral("\\%"));
        texto.replace(u'_', QStringLiteral("\\_"));
    }
    // A CPF is text however it is prompted ("CPF:" or the lawyers' "CPF: "): digits
    // typed are its beginning, never a number.
    if (prompt.trimmed() == QLatin1String("CPF:")) return QString(texto + u'%');
    // This prompt is compared with its trailing space, so "OAB:" alone falls through to the rules
    // below.
    if (prompt == QLatin1String("OAB: ")) return QString(u'%' + texto + u'%');
    double numero = 0.0;
    // The number test comes before the surname rule, so text that converts is bound as a double
    // even under "SOBRENOME:". Other text gets its wildcards: "silva" becomes "%silva%" there and
    // "silva%" under "NOME:".
    if (TextoParaNumero(texto, numero)) return numero;
    if (prompt == QLatin1String("SOBRENOME:")) return QString(u'%' + texto + u'%');
    return QString(texto + u'%');
}

void TFormPesquisar::FormShow() {
    TFormModelo::FormShow();
    if (FormChamador) {
        FormChamador->SqlPrincipal->Close();
        DsSQLPrincipal->setDataSet(FormChamador->SqlPrincipal);
    }
    setWindowTitle(Titulo->text());
    ComandoAtual = ComandoPesquisa;
}

void TFormPesquisar::FormActivate() {
    TFormModelo::FormActivate();
    // Rows listed by an earlier search are gone once this runs, until the next PesquisaClick.
    if (FormChamador) FormChamador->SqlPrincipal->Close();
}

void TFormPesquisar::FormClose(TCloseAction& Action) {
    TFormModelo::FormClose(Action);
    // The caller's query stays open, which is what keeps the picked row current; only the link to
    // the caller is dropped.
    FormChamador = nullptr;
}

void TFormPesquisar::PesquisaClick() {
    QString texto = AparadoNasPontas(edtNome->text());
    edtNome->setText(texto);
    // The length is taken after trimming but before TextoLimpo: " ab " counts as 2 and is refused.
    if (texto.size() < 3) {
        ShowMessage(QStringLiteral(
            "São necessários pelo menos 3(três) caracteres p/ realizar esta consulta"));
        edtNome->setFocus();
        return;
    }
    texto = TextoLimpo(texto);
    edtNome->setText(texto);

    TADOQuery* consulta = FormChamador->SqlPrincipal;
    consulta->Close();
    consulta->setSql(ComandoAtual);
    // Either place may be missing from the statement, as FindParam's result is tested before use.
    // Both values are set after setSql, which brings in the statement they belong to, and before
    // Open.
    if (Parametro* comarca = consulta->FindParam(u"intMunicipioComarcaId"))
        *comarca = Sessao().ComarcaId;
    if (Parametro* nome = consulta->FindParam(u"Nome"))
        *nome = ValorDaPesquisa(Label1->text(), texto, CuringasLiterais);
    consulta->Open();
    if (!consulta->IsEmpty()) {
        // With the focus in the grid, a second Enter accepts the current row.
        wwDBGrid1->setFocus();
    } else {
        MensagemInformacao(QStringLiteral("Nenhum Registro Encontrado!"));
        edtNome->setFocus();
    }
}

void TFormPesquisar::wwDBGrid1DblClick() {
    Close();
}

void TFormPesquisar::wwDBGrid1KeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    Q_UNUSED(Shift);
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) Close();
}

void TFormPesquisar::edtNomeKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    Q_UNUSED(Shift);
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) PesquisaClick();
}

// The form sees the key first, then the edit's own handler.
bool TFormPesquisar::eventFilter(QObject* objeto, QEvent* evento) {
    if (TFormModelo::eventFilter(objeto, evento)) return true;
    if (objeto != edtNome || evento->type() != QEvent::KeyPress) return false;
    auto* tecla = static_cast<QKeyEvent*>(evento);
    int codigo = tecla->key();
    edtNomeKeyDown(codigo, tecla->modifiers());
    // A handler consumes the key by setting the code to 0. edtNomeKeyDown leaves it unchanged, so
    // Enter starts the search and still reaches the edit; an override may decide otherwise.
    return codigo == 0;
}
