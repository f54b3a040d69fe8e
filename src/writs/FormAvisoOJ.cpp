/*
 * Tells a bailiff at logon how many of his writs are overdue and lets him print them. The
 * constructor builds the window and then calls Contar, which finds the session user's bailiff,
 * counts his writs and sets TemAviso. The caller reads that flag to decide on showing the window
 * through Exibir. The bailiff id found by the count is the one the print button later passes to
 * the report.
 */
#include "writs/FormAvisoOJ.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "framework/GeometriaJanela.h"
#include "framework/Sessao.h"
#include "platform/CursorEspera.h"
#include "platform/db/Query.h"
#include "writs/FormRelatorioMandadosAtrasados.h"

namespace {

const QString kAguarde = QStringLiteral("Aguarde, consultando Mandados em atraso...");

// If more than one bailiff is linked to the user, the lowest id wins, so the choice is the same at
// each logon.
const QString kSqlOficial = QStringLiteral(
    "select intOficialJusticaId from tblOficialJustica where intUsuarioId = :intUsuarioId"
    " order by intOficialJusticaId limit 1");

const QString kSqlMandadosAtrasados = QStringLiteral(
    "select count(*) as qtdMandAtrs"
    "  from fnMandadosAtrasadosOficial(:intMunicipioComarcaId, :intOficialJusticaId)");

}  // namespace

QString TFormAvisoOJ::SqlMandadosAtrasados() {
    return kSqlMandadosAtrasados;
}

// Kept in a replaceable function because exec blocks until the window closes; a replacement can
// inspect the window without waiting for a user.
std::function<void(TFormAvisoOJ&)> TFormAvisoOJ::Exibir = [](TFormAvisoOJ& aviso) { aviso.exec(); };

TFormAvisoOJ::TFormAvisoOJ(QWidget* dono, std::function<void(const QString&)> avisar)
    : QDialog(dono, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FormAvisoOJ"));
    setWindowTitle(QStringLiteral("Informações"));

    grpInformacoes = new QGroupBox(QStringLiteral(" Informações Importantes "), this);
    grpInformacoes->setObjectName(QStringLiteral("grpInformacoes"));
    auto* linha = new QGridLayout(grpInformacoes);
    pnlMandadosAtrasados = new QLabel(QStringLiteral("       Mandados em Atraso"), grpInformacoes);
    pnlMandadosAtrasados->setObjectName(QStringLiteral("pnlMandadosAtrasados"));
    imgMandadosOk = new QLabel(grpInformacoes);
    imgMandadosOk->setObjectName(QStringLiteral("imgMandadosOk"));
    imgMandadosOk->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16, 16));
    imgMandadosOk->setToolTip(QStringLiteral("Nenhum mandado em atraso"));
    lblMandadosAtrasados = new QLabel(grpInformacoes);
    lblMandadosAtrasados->setObjectName(QStringLiteral("lblMandadosAtrasados"));
    btnMandadosAtrasados = new QPushButton(QStringLiteral("Imprimir"), grpInformacoes);
    btnMandadosAtrasados->setObjectName(QStringLiteral("btnMandadosAtrasados"));
    btnMandadosAtrasados->setToolTip(
        QStringLiteral("Imprimir relatório de processos pendetes de conclusão"));
    // Push buttons in a QDialog are auto-default unless told otherwise; turning it off here and on
    // "Sair" keeps Enter from printing or closing by accident.
    btnMandadosAtrasados->setAutoDefault(false);
    connect(btnMandadosAtrasados, &QPushButton::clicked, this,
            [this] { btnMandadosAtrasadosClick(); });
    linha->addWidget(pnlMandadosAtrasados, 0, 0);
    linha->addWidget(imgMandadosOk, 0, 1);
    linha->addWidget(lblMandadosAtrasados, 0, 2);
    linha->addWidget(btnMandadosAtrasados, 0, 3);
    linha->setColumnStretch(0, 1);

    bt1 = new QPushButton(QStringLiteral("Sair"), this);
    bt1->setObjectName(QStringLiteral("bt1"));
    bt1->setAutoDefault(false);
    connect(bt1, &QPushButton::clicked, this, &QDialog::reject);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(bt1);
    auto* corpo = new QVBoxLayout(this);
    corpo->addWidget(grpInformacoes);
    corpo->addLayout(botoes);
    resize(420, 130);
    new TGeometriaJanela(this);

    // Counting comes last because Contar changes the label, the icon and the button, which must
    // already exist. The notice function is used during this call and is not stored.
    Contar(avisar);
}

void TFormAvisoOJ::Contar(const std::function<void(const QString&)>& avisar) {
    // The flag and the two controls are reset before the first query, so an error while reading
    // the database leaves the window without a notice.
    TemAviso = false;
    lblMandadosAtrasados->hide();
    btnMandadosAtrasados->hide();
    TSessao& sessao = Sessao();
    try {
        if (avisar) avisar(kAguarde);
        Query oficial(sessao.Conexao, kSqlOficial);
        oficial.ParamByName("intUsuarioId") = sessao.UsuarioId;
        // When no row comes back, the id and the count keep their initial 0 and TemAviso stays
        // false, so the caller has nothing to show.
        oficial.Open();
        // A user who is no bailiff has nothing overdue of his own.
        if (!oficial.IsEmpty()) {
            OficialJusticaId = oficial.FieldByName("intOficialJusticaId").AsInteger();
            if (avisar) avisar(kAguarde);
            Query contagem(sessao.Conexao, kSqlMandadosAtrasados);
            contagem.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
            contagem.ParamByName("intOficialJusticaId") = OficialJusticaId;
            contagem.Open();
            QtdMandadosAtrasados = contagem.FieldByName("qtdMandAtrs").AsInteger();
            // A count of 3 shows "(3)" and the print button and hides the tick; a count of 0 does
            // the reverse.
            TemAviso = QtdMandadosAtrasados > 0;
            lblMandadosAtrasados->setText(
                QStringLiteral("(") + QString::number(QtdMandadosAtrasados) + QStringLiteral(")"));
            btnMandadosAtrasados->setVisible(TemAviso);
            lblMandadosAtrasados->setVisible(TemAviso);
            imgMandadosOk->setVisible(!TemAviso);
        }
    } catch (const std::exception&) {
        // The notice never stops the logon; what was counted stands.
    }
    // Placed after the catch so that the wait notice is also removed when a query fails.
    if (avisar) avisar(QString());
}

void TFormAvisoOJ::btnMandadosAtrasadosClick() {
    CursorEspera ampulheta;
    try {
        // The report lives only until this block ends, so whatever shows it must be done with it
        // on return; MostrarRelatorio must not keep the reference.
        TFormRelatorioMandadosAtrasados relatorio;
        relatorio.Titulo->texto = QStringLiteral("RELATÓRIO DE MANDADOS EM ATRASO");
        // The id was filled in by Contar, and the button is visible only when that count was above
        // zero, so a click always has a bailiff behind it.
        relatorio.Abrir(OficialJusticaId);
        // The cursor is put back before the report is shown, so the hourglass covers only the
        // preparation and not the time the user spends reading.
        ampulheta.Restaurar();
        if (MostrarRelatorio)
            MostrarRelatorio(relatorio);
        else
            relatorio.Visualizar(this);
    } catch (const std::exception&) {
        // A failed print leaves nothing open and says nothing.
    }
}
