/*
 * Lets the user find a neighbourhood and hands its zone to the form that opened the dialog. The
 * first showing loads the list for one district, a search moves the query's current row to a
 * match, and OK reads that row. That current row is what the steps share: grid, search and OK all
 * work through SqlLocalizarBairro. The result is written straight into a combo of the opener,
 * found by its object name, so renaming that control breaks the link without a compile error.
 */
#include "writs/FormLocalizarBairro.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/EventosControles.h"
#include "framework/GeometriaJanela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"

namespace {

// Every neighbourhood of the district, duty zones included, by name.
const QString kSqlLocalizarBairro = QStringLiteral(
    "select b.strBairro, z.strZonaGeografica, b.intZonaGeograficaId"
    "  from tblZonaGeograficaBairro b"
    "  join tblZonaGeografica z on z.intZonaGeograficaId = b.intZonaGeograficaId"
    "   and z.intMunicipioComarcaId = b.intMunicipioComarcaId"
    " where b.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by b.strBairro, b.intZonaGeograficaBairroId");

}  // namespace

// Builds the controls and leaves the query closed; the district is read from the opener at the
// first showing, when its edit may hold a different value than now.
TformLocalizarBairro::TformLocalizarBairro(QWidget* opener) : QDialog(opener), opener_(opener) {
    setObjectName(QStringLiteral("formLocalizarBairro"));
    setWindowTitle(QStringLiteral("Localizar Bairro"));
    // A fixed border: no resizing, no maximising.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    resize(520, 420);
    new TGeometriaJanela(this);

    lblBairro = Rotulo(this, QStringLiteral("lblBairro"), QStringLiteral("Bairro:"));
    strBairro = new TEdit(this, QStringLiteral("strBairro"));
    btnLocalizar = BotaoTexto(this, QStringLiteral("btnLocalizar"), QStringLiteral("&Localizar"));
    dbgBairros = new TwwDBGrid(this, QStringLiteral("dbgBairros"));
    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // Enter presses OK from most places in the dialog. The close button gives up autoDefault so
    // that it does not take over that role when it gets the focus.
    btnOK->setDefault(true);
    btnFechar = new QPushButton(QStringLiteral("Fecha&r"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    btnFechar->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    auto* busca = new QHBoxLayout;
    busca->addWidget(lblBairro);
    busca->addWidget(strBairro, 1);
    busca->addWidget(btnLocalizar);
    layout->addLayout(busca);
    layout->addWidget(dbgBairros, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnOK);
    botoes->addWidget(btnFechar);
    layout->addLayout(botoes);

    SqlLocalizarBairro = new TADOQuery(this, QStringLiteral("SqlLocalizarBairro"), Sessao().Conexao,
                                       kSqlLocalizarBairro);
    DsSqlLocalizarBairro =
        new TDataSource(this, QStringLiteral("DsSqlLocalizarBairro"), SqlLocalizarBairro);
    dbgBairros->SetDataSource(DsSqlLocalizarBairro);
    dbgBairros->SetSelected({QStringLiteral("strBairro\t35\tBairro"),
                             QStringLiteral("strZonaGeografica\t30\tDistrito")});

    // Enter in the edit searches instead of pressing "&OK".
    eventos_ = new TEventosControles(this);
    // Return and the keypad's Enter are separate key codes in Qt, so both are tested. True marks
    // the key as dealt with, which keeps it from reaching the default button; other keys give
    // false and are typed as usual.
    eventos_->Registrar(
        {QStringLiteral("strBairro"), QuandoControle::Tecla, [this](QKeyEvent& tecla) {
             if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter) return false;
             btnLocalizarClick();
             return true;
         }});
    connect(btnLocalizar, &QPushButton::clicked, this, [this] { btnLocalizarClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(dbgBairros, &QAbstractItemView::doubleClicked, this, [this] { btnOKClick(); });
}

// Qt sends a show event each time the window appears again, so the flag keeps the list from being
// reloaded and the user's row from being lost. It is set before FormShow, so a show event arriving
// meanwhile does not load twice.
void TformLocalizarBairro::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (mostrado_) return;
    mostrado_ = true;
    FormShow();
}

// Takes the opener's district if its edit holds a positive number, else the session's. "12" gives
// 12; an empty text, "abc" and "0" all fall back to the session.
int TformLocalizarBairro::ComarcaDoOpener() const {
    if (opener_) {
        if (auto* comarca =
                opener_->findChild<QLineEdit*>(QStringLiteral("intMunicipioComarcaId"))) {
            bool ok = false;
            const int id = comarca->text().toInt(&ok);
            if (ok && id > 0) return id;
        }
    }
    return Sessao().ComarcaId;
}

// Closes before binding so that the query runs afresh; another call would list the district the
// opener shows by then.
void TformLocalizarBairro::FormShow() {
    SqlLocalizarBairro->Close();
    SqlLocalizarBairro->ParamByName("intMunicipioComarcaId") = ComarcaDoOpener();
    SqlLocalizarBairro->Open();
}

void TformLocalizarBairro::btnLocalizarClick() {
    const QString texto = strBairro->text().trimmed();
    if (texto.isEmpty()) {
        MensagemInformacao(QStringLiteral("Informe o Nome do Bairro."));
        strBairro->setFocus();
        return;
    }
    // Looks for a name that starts with the text, so "Cen" can land on "Centro". A query that is
    // not open is reported like a name not found.
    if (!SqlLocalizarBairro->Active() ||
        !SqlLocalizarBairro->LocalizarInicio(QStringLiteral("strBairro"), texto)) {
        MensagemInformacao(QStringLiteral("Bairro não encontrado!."));
        strBairro->setFocus();
        return;
    }
    // A hit shows itself as the new current row; the focus stays in the edit so that another name
    // can be typed at once.
    strBairro->setFocus();
}

// Copies the zone if there is a row and the opener has the combo. In the other cases the dialog
// still closes as accepted, with the opener unchanged.
void TformLocalizarBairro::btnOKClick() {
    if (SqlLocalizarBairro->Active() && !SqlLocalizarBairro->IsEmpty() && opener_) {
        if (auto* zona =
                opener_->findChild<TwwDBLookupCombo*>(QStringLiteral("intZonaGeograficaId"))) {
            const QString id = SqlLocalizarBairro->FieldByName(u"intZonaGeograficaId").AsString();
            // The value is set before the signal goes out, so that whoever listens and reads the
            // combo finds the new zone.
            zona->SetLookupValue(id);
            // The opener reloads what hangs on its zone as when the user picks one.
            emit zona->LookupValueMudou(id);
        }
    }
    accept();
}
