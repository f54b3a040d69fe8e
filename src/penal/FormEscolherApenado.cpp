/*
 * Lets the user find a convict by number or by name and leaves the chosen id in ApenadoEscolhido.
 * EscolherModo sets the mode in porNumero_, and btnPesquisarClick uses it to pick the SQL and the
 * one search parameter that goes with it. Each result line carries its id in Qt::UserRole, so
 * choosing never parses the displayed text. FormShow resets the result, and the caller should read
 * ApenadoEscolhido and Cancelado once the form has closed, before showing it again.
 */
#include "penal/FormEscolherApenado.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/Sessao.h"
#include "penal/EscolhaProcessoVECRegras.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

using namespace escolha_vec;

namespace {

// Works on a copy, so the size and weight of the control's own font are kept. The TypeWriter hint
// makes Qt look for another monospaced font where Courier New is not installed.
QFont FonteFixa(QFont fonte) {
    fonte.setFamily(QStringLiteral("Courier New"));
    fonte.setStyleHint(QFont::TypeWriter);
    return fonte;
}

}  // namespace

TFormEscolherApenado::TFormEscolherApenado(QWidget* dono) : TFormModelo(dono) {
    setObjectName(QStringLiteral("FormEscolherApenado"));
    setWindowTitle(QStringLiteral("Escolher Apenado"));
    Titulo->setText(QStringLiteral("Escolher Apenado"));
    resize(1000, 520);
    Tag = 1;  // Enter searches or chooses here

    btnNumeroApenado = BotaoTexto(AreaCliente, QStringLiteral("btnNumeroApenado"),
                                  QStringLiteral("&Nº Apenado [F2]"));
    btnNomeApenado =
        BotaoTexto(AreaCliente, QStringLiteral("btnNomeApenado"), QStringLiteral("No&me [F3]"));
    btnPesquisar =
        BotaoTexto(AreaCliente, QStringLiteral("btnPesquisar"), QStringLiteral("&Pesquisar [F4]"));
    btnSelecionar = BotaoTexto(AreaCliente, QStringLiteral("btnSelecionar"),
                               QStringLiteral("&Selecionar (F9)"));
    lblPesquisa = new QLabel(AreaCliente);
    lblPesquisa->setObjectName(QStringLiteral("lblPesquisa"));
    edtPesquisa = new QLineEdit(AreaCliente);
    edtPesquisa->setObjectName(QStringLiteral("edtPesquisa"));
    lblCabecalho = new QLabel(kCabecalhoApenado, AreaCliente);
    lblCabecalho->setObjectName(QStringLiteral("lblCabecalho"));
    // The label stands in for the tree's hidden header. It needs the same fixed-width font as the
    // list, or its captions would not line up with the text columns below.
    lblCabecalho->setFont(FonteFixa(lblCabecalho->font()));
    lstApenados = new QTreeWidget(AreaCliente);
    lstApenados->setObjectName(QStringLiteral("lstApenados"));
    lstApenados->setHeaderHidden(true);
    lstApenados->setRootIsDecorated(false);
    lstApenados->setFont(FonteFixa(lstApenados->font()));

    auto* grade = new QGridLayout(AreaCliente);
    auto* modos = new QHBoxLayout;
    modos->addWidget(btnNumeroApenado);
    modos->addWidget(btnNomeApenado);
    modos->addStretch(1);
    grade->addLayout(modos, 0, 0, 1, 4);
    grade->addWidget(lblPesquisa, 1, 0);
    grade->addWidget(edtPesquisa, 1, 1);
    grade->addWidget(btnPesquisar, 1, 2);
    grade->addWidget(btnSelecionar, 1, 3);
    grade->addWidget(lblCabecalho, 2, 0, 1, 4);
    grade->addWidget(lstApenados, 3, 0, 1, 4);
    grade->setRowStretch(3, 1);
    grade->setColumnStretch(1, 1);

    connect(btnNumeroApenado, &QPushButton::clicked, this, [this] { EscolherModo(true); });
    connect(btnNomeApenado, &QPushButton::clicked, this, [this] { EscolherModo(false); });
    connect(btnPesquisar, &QPushButton::clicked, this, [this] { btnPesquisarClick(); });
    connect(btnSelecionar, &QPushButton::clicked, this, [this] { btnSelecionarClick(); });
    connect(lstApenados, &QTreeWidget::itemDoubleClicked, this, [this] { btnSelecionarClick(); });
    // The handler is tied to the control by its object name, so renaming edtPesquisa must be done
    // here too. Return is the main key and Enter the keypad one; other keys return false and are
    // not consumed.
    Eventos->Registrar(
        {QStringLiteral("edtPesquisa"), QuandoControle::Tecla, [this](QKeyEvent& tecla) {
             if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter) return false;
             btnPesquisarClick();
             return true;
         }});
}

// Every showing starts over in number mode with an empty list. Setting -1 here keeps the id of an
// earlier showing from being taken for a new choice.
void TFormEscolherApenado::FormShow() {
    TFormModelo::FormShow();
    ApenadoEscolhido = -1;
    Cancelado = false;
    lstApenados->clear();
    EscolherModo(true);
}

void TFormEscolherApenado::FecharClick() {
    Cancelado = true;
    Close();
}

// Handles the function keys when no modifier is held and sets Key to 0 to mark them as used. Other
// keys, and combinations such as Shift+F2, go on to the base form.
void TFormEscolherApenado::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    if (Shift == Qt::NoModifier) {
        switch (Key) {
            case Qt::Key_F2:
                EscolherModo(true);
                Key = 0;
                return;
            case Qt::Key_F3:
                EscolherModo(false);
                Key = 0;
                return;
            case Qt::Key_F4:
                btnPesquisarClick();
                Key = 0;
                return;
            case Qt::Key_F9:
                btnSelecionarClick();
                Key = 0;
                return;
            default:
                break;
        }
    }
    TFormModelo::FormKeyDown(Key, Shift);
}

// Empties the text but leaves the list alone. Earlier lines can still be chosen after a switch,
// because their ids do not depend on the mode.
void TFormEscolherApenado::EscolherModo(bool porNumero) {
    porNumero_ = porNumero;
    const QString titulo = porNumero ? QStringLiteral("Escolher Apenado por Número")
                                     : QStringLiteral("Escolher Apenado por Nome");
    setWindowTitle(titulo);
    Titulo->setText(titulo);
    lblPesquisa->setText(porNumero ? QStringLiteral("Número Apenado:") : QStringLiteral("Nome:"));
    edtPesquisa->clear();
    edtPesquisa->setFocus();
}

void TFormEscolherApenado::btnPesquisarClick() {
    const QString texto = edtPesquisa->text().trimmed();
    if (texto.isEmpty()) {
        ShowMessage(kDigiteValor);
        edtPesquisa->setFocus();
        return;
    }
    TSessao& sessao = Sessao();
    Query busca(sessao.Conexao, SqlEscolhaApenado(porNumero_));
    busca.CommandTimeout = 300;
    busca.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    if (porNumero_) {
        bool ok = false;
        const int numero = texto.toInt(&ok);
        // Text such as "12a", or a number too large for an int, ends here before the query opens,
        // and the previous results stay listed.
        if (!ok) {
            ShowMessage(kValorInvalido);
            return;
        }
        busca.ParamByName("intApenadoId") = numero;
    } else {
        // Wrapped in wildcards, so "silva" is sent as "%silva%".
        busca.ParamByName("strApenado") = QStringLiteral("%") + texto + QStringLiteral("%");
    }
    {
        CursorEspera espera;
        busca.Open();
    }
    lstApenados->clear();
    for (busca.First(); !busca.Eof(); busca.Next()) {
        auto* linha = new QTreeWidgetItem(lstApenados, {busca.FieldByName("item").AsString()});
        linha->setData(0, Qt::UserRole, busca.FieldByName("id").AsInteger());
    }
    if (lstApenados->topLevelItemCount() == 0) {
        ShowMessage(kNenhumApenado);
        edtPesquisa->setFocus();
        return;
    }
    // A number with a single hit is taken as the choice and closes the form at once. A name with a
    // single hit still waits for the user, since part of a name may match someone else.
    if (porNumero_ && lstApenados->topLevelItemCount() == 1) {
        ApenadoEscolhido = lstApenados->topLevelItem(0)->data(0, Qt::UserRole).toInt();
        Close();
        return;
    }
    lstApenados->setCurrentItem(lstApenados->topLevelItem(0));
    lstApenados->setFocus();
}

// With no current line the QVariant stays invalid, so the message appears and the form remains
// open. An id of 0 would still count as valid, as the test is on presence and not on value.
void TFormEscolherApenado::btnSelecionarClick() {
    QTreeWidgetItem* linha = lstApenados->currentItem();
    const QVariant id = linha ? linha->data(0, Qt::UserRole) : QVariant();
    if (!id.isValid()) {
        ShowMessage(kSelecioneApenado);
        return;
    }
    ApenadoEscolhido = id.toInt();
    Close();
}
