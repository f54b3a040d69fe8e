/*
 * Lays out the divorce fields and decides what confirming them means. The constructor creates the
 * controls and fills the two lookup lists, so that the first show can select stored values in
 * them. Whether DivorcioIBGEId is empty, which the opener settles before showing, splits the two
 * paths: if empty, Ok validates, asks and closes without touching the database; otherwise FormShow
 * loads the row and Ok may run an UPDATE through Gravar. Errors while loading or saving the row
 * end in a message box, while those from filling the lists leave the constructor as exceptions.
 */
#include "records/FormDadosDivorcio.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "framework/ControlesDados.h"
#include "framework/GeometriaJanela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace {

// Both lookup queries return an id and a text column whose names must match the LookupField and
// Selected settings made in the constructor; renaming a column here means changing it there too.
const QString kSqlRegimes = QStringLiteral(
    "select intTipoRegimeBensId, strTipoRegimeBens from tblTipoRegimeBens"
    " order by intTipoRegimeBensId");
const QString kSqlGuardas = QStringLiteral(
    "select intTipoGuardaId, strTipoGuarda from tblTipoGuarda order by intTipoGuardaId");
const QString kSqlDivorcio =
    QStringLiteral("SELECT * FROM tblDivorcioIBGE WHERE intDivorcioIBGEId = :intDivorcioIBGEId");
// Five columns are written and the id serves only to pick the row. Gravar binds a value to each
// named parameter, so a column added here needs its own ParamByName line there.
const QString kSqlAtualizar = QStringLiteral(
    "UPDATE tblDivorcioIBGE SET dtaCasamento = :dtaCasamento,"
    " intTipoRegimeBensId = :intTipoRegimeBensId, intQtdeFilhosMenor = :intQtdeFilhosMenor,"
    " intQtdeFilhosMaior = :intQtdeFilhosMaior, intTipoGuardaId = :intTipoGuardaId"
    " WHERE intDivorcioIBGEId = :intDivorcioIBGEId");

// A count of children: only the arrows change it, never below 0.
QSpinBox* ContagemFilhos(QWidget* pai, const QString& nome) {
    auto* spin = new QSpinBox(pai);
    spin->setObjectName(nome);
    // QSpinBox clamps what setValue receives to this range, so a stored count of 120 would appear
    // as 99.
    spin->setRange(0, 99);
    // Typing is refused; the arrows and the wheel still step the value.
    if (auto* texto = spin->findChild<QLineEdit*>()) texto->setReadOnly(true);
    return spin;
}

QLabel* Legenda(QWidget* pai, const QString& nome, const QString& texto, QWidget* buddy) {
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(nome);
    rotulo->setBuddy(buddy);
    return rotulo;
}

}  // namespace

TFormDadosDivorcio::TFormDadosDivorcio(QWidget* dono)
    : QDialog(dono, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FormDadosDivorcio"));
    setWindowTitle(QStringLiteral("Dados do Divórcio"));

    dtaCasamento = new TwwDBDateTimePicker(this, QStringLiteral("dtaCasamento"));
    intTipoRegimeBensId = new TwwDBLookupCombo(this, QStringLiteral("intTipoRegimeBensId"));
    intTipoRegimeBensId->LookupField = QStringLiteral("intTipoRegimeBensId");
    intTipoRegimeBensId->Selected = {QStringLiteral("strTipoRegimeBens\t40\tTipo Regime de Bens")};
    intQtdeFilhosMenor = ContagemFilhos(this, QStringLiteral("intQtdeFilhosMenor"));
    intQtdeFilhosMaior = ContagemFilhos(this, QStringLiteral("intQtdeFilhosMaior"));
    intTipoGuardaId = new TwwDBLookupCombo(this, QStringLiteral("intTipoGuardaId"));
    intTipoGuardaId->LookupField = QStringLiteral("intTipoGuardaId");
    intTipoGuardaId->Selected = {QStringLiteral("strTipoGuarda\t40\tTipo de Guarda")};

    auto* grade = new QGridLayout;
    // One entry makes one grid row, in the order listed. The row index grows only when the control
    // is placed, after its caption, so both land on the same row.
    const struct {
        const char* nome;
        const char* texto;
        QWidget* controle;
    } linhas[] = {
        {"lblDataCasamento", "Data do casamento:", dtaCasamento},
        {"lblRegimeBens", "Regime de bens:", intTipoRegimeBensId},
        {"lblFilhosMenores", "Nº de filhos menores:", intQtdeFilhosMenor},
        {"lblFilhosMaiores", "Nº de filhos maiores:", intQtdeFilhosMaior},
        {"lblGuarda", "Responsável pela guarda dos filhos:", intTipoGuardaId},
    };
    int linha = 0;
    for (const auto& l : linhas) {
        grade->addWidget(
            Legenda(this, QString::fromUtf8(l.nome), QString::fromUtf8(l.texto), l.controle), linha,
            0);
        grade->addWidget(l.controle, linha++, 1);
    }

    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setToolTip(QStringLiteral("Gravar operação"));
    btnOk->setDefault(true);
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnCancelar->setToolTip(QStringLiteral("Cancelar operação"));
    connect(btnOk, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { CancelarClick(); });

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    auto* corpo = new QVBoxLayout(this);
    corpo->addLayout(grade);
    corpo->addLayout(botoes);

    resize(440, 220);
    new TGeometriaJanela(this);
    CarregarListas();
}

// Runs both lookup queries and hands them to the combos, then sets an empty lookup value in each.
// That starting state matters because OkClick takes an empty LookupValue as no choice made and
// refuses it.
void TFormDadosDivorcio::CarregarListas() {
    Query regimes(Sessao().Conexao, kSqlRegimes);
    regimes.Open();
    intTipoRegimeBensId->DefinirConsulta(regimes);
    Query guardas(Sessao().Conexao, kSqlGuardas);
    guardas.Open();
    intTipoGuardaId->DefinirConsulta(guardas);
    intTipoRegimeBensId->SetLookupValue(QString());
    intTipoGuardaId->SetLookupValue(QString());
}

void TFormDadosDivorcio::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Show events also come when a hidden window is shown again; the flag keeps FormShow from
    // running a second time and overwriting what the user has edited.
    if (mostrado_) return;
    mostrado_ = true;
    FormShow();
}

void TFormDadosDivorcio::FormShow() {
    if (DivorcioIBGEId.isEmpty()) return;
    try {
        Query dados(Sessao().Conexao, kSqlDivorcio);
        dados.ParamByName("intDivorcioIBGEId") = DivorcioIBGEId.toInt();
        dados.Open();
        if (dados.RecordCount() == 0) return;
        dtaCasamento->SetDate(dados.FieldByName("dtaCasamento").AsDateTime());
        intTipoRegimeBensId->SetLookupValue(dados.FieldByName("intTipoRegimeBensId").AsString());
        intQtdeFilhosMenor->setValue(qMax(0, dados.FieldByName("intQtdeFilhosMenor").AsInteger()));
        intQtdeFilhosMaior->setValue(qMax(0, dados.FieldByName("intQtdeFilhosMaior").AsInteger()));
        intTipoGuardaId->SetLookupValue(dados.FieldByName("intTipoGuardaId").AsString());
        // Reached only when the fields above were read, since an exception jumps past it to the
        // message; the caption then tells that the button will change an existing row.
        btnOk->setText(QStringLiteral("Alterar"));
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
    }
}

// Checks date, regime and custody in that order and stops at the first one missing, putting the
// focus there. The child counts need no check because zero is a valid answer.
void TFormDadosDivorcio::OkClick() {
    if (!dtaCasamento->Date().isValid()) {
        MensagemInformacao(QStringLiteral("A data do casamento deve ser informada."));
        dtaCasamento->setFocus();
        return;
    }
    if (intTipoRegimeBensId->LookupValue().isEmpty()) {
        MensagemInformacao(QStringLiteral("O regime de bens deve ser informado."));
        intTipoRegimeBensId->setFocus();
        return;
    }
    if (intTipoGuardaId->LookupValue().isEmpty()) {
        MensagemInformacao(QStringLiteral("O responsável pela guarda ser informado."));
        intTipoGuardaId->setFocus();
        return;
    }
    if (DivorcioIBGEId.isEmpty()) {
        if (!Confirmar(QStringLiteral("Confirmar dados para inclusão na sentença?"))) return;
        DadosDivorcioConfirmados = true;
        accept();
        return;
    }
    // The && runs Gravar only after a yes, and a failed save returns here with the dialog still
    // open for another try. A no skips the update, and the dialog still closes with the flag set.
    if (Confirmar(QStringLiteral("Confirmar alteração dos dados?")) && !Gravar()) return;
    DadosDivorcioConfirmados = true;
    accept();
}

bool TFormDadosDivorcio::Gravar() {
    try {
        Query atualizar(Sessao().Conexao, kSqlAtualizar);
        atualizar.ParamByName("dtaCasamento") = dtaCasamento->Date();
        // toInt would turn an empty choice into 0, so the save relies on OkClick having refused
        // empty lookups before calling it.
        atualizar.ParamByName("intTipoRegimeBensId") = intTipoRegimeBensId->LookupValue().toInt();
        atualizar.ParamByName("intQtdeFilhosMenor") = intQtdeFilhosMenor->value();
        atualizar.ParamByName("intQtdeFilhosMaior") = intQtdeFilhosMaior->value();
        atualizar.ParamByName("intTipoGuardaId") = intTipoGuardaId->LookupValue().toInt();
        atualizar.ParamByName("intDivorcioIBGEId") = DivorcioIBGEId.toInt();
        atualizar.ExecSQL();
    } catch (const std::exception& erro) {
        MensagemErro(QStringLiteral("Erro ao atualizar dados do divórcio\rErro: ") +
                     MensagemDaExcecao(erro));
        return false;
    }
    MensagemInformacao(QStringLiteral("Dados atualizados"));
    return true;
}

void TFormDadosDivorcio::CancelarClick() {
    // Cleared explicitly because an earlier Ok on the same object may have set it.
    DadosDivorcioConfirmados = false;
    reject();
}
