// The police-inquiry page of the case registration.

#include "intake/AbaInqueritoProcesso.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "framework/ControlesDados.h"
#include "framework/EventosControles.h"
#include "framework/LimitesColunas.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

// The police districts of the district.
const QString kSqlDistritosPoliciais = QStringLiteral(
    "select intDistritoPolicialId, strDistritoPolicial from tblDistritoPolicial"
    " where intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by strDistritoPolicial");

// The case's inquiry in the district (the first one, as the save keeps it).
const QString kSqlInquerito = QStringLiteral(
    "select intInqueritoId, strNumero, dtaInquerito, intDistritoPolicialId, strOrigem, dtaFato"
    "  from tblInquerito"
    " where intMunicipioComarcaId = :intMunicipioComarcaId and intProcessoId = :intProcessoId"
    " order by intInqueritoId limit 1");

// Writes the inquiry: the first save of a case inserts it, later ones update
// it (an empty fact date keeps the stored one).
const QString kSqlSalvarInquerito = QStringLiteral(
    "select * from sp_SalvarInquerito(:intProcessoId, :intMunicipioComarcaId, :strNumero,"
    " :dtaInquerito, :intDistritoPolicialId, :strOrigem, :dtaFato)");

const QString kSemDistrito = QStringLiteral("Deve ser selecionado um distrito policial.");
// Both date checks in Salvar use this text; the focus set by recusar shows which of the two fields
// it means.
const QString kDataInvalida = QStringLiteral("Data Inválida!");
const QString kSalvo = QStringLiteral("Dados do Inquérito salvos com sucesso !");

// Keeps the calendar day and drops the time: 14/03/2024 15:40 becomes 14/03/2024 00:00. Salvar
// calls it only with dates it has already found valid.
QDateTime MeiaNoite(const QDateTime& data) {
    return QDateTime(data.date(), QTime(0, 0));
}

}  // namespace

// Montar has to come first: the entry event is registered under the combo's object name and the
// click is connected to the save button, and Montar creates both.
TAbaInqueritoProcesso::TAbaInqueritoProcesso(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("AbaInqueritoProcesso"));
    Montar();
    eventos_ = new TEventosControles(this);
    eventos_->Registrar({intDistritoPolicialId->objectName(), QuandoControle::Entrar,
                         AbrirListaAoEntrar(intDistritoPolicialId)});
    connect(btnSalvarInquerito, &QPushButton::clicked, this, [this] { Salvar(); });
}

void TAbaInqueritoProcesso::Montar() {
    auto* coluna = new QVBoxLayout(this);
    auto* grade = new QGridLayout;
    coluna->addLayout(grade);
    int linha = 0;
    // Adds one labelled row to the grid. The row counter is captured by reference and advances
    // with each call, so the order of the calls below is the order on the page. The stretch after
    // the control keeps it from filling the whole width.
    const auto campo = [&](const QString& rotulo, QWidget* controle) {
        auto* texto = new QLabel(rotulo, this);
        texto->setBuddy(controle);
        grade->addWidget(texto, linha, 0);
        auto* caixa = new QHBoxLayout;
        caixa->addWidget(controle);
        caixa->addStretch(1);
        grade->addLayout(caixa, linha, 1);
        ++linha;
    };

    strNumero = new TwwDBEdit(this, QStringLiteral("strNumero"));
    strNumero->setMinimumWidth(200);
    LimitarPelaColuna(strNumero, QStringLiteral("tblInquerito"), QStringLiteral("strNumero"));
    campo(QStringLiteral("Número do Inquérito:"), strNumero);

    dtaInquerito = new TwwDBDateTimePicker(this, QStringLiteral("dtaInquerito"));
    dtaInquerito->setMinimumWidth(120);
    campo(QStringLiteral("Data do Inquérito:"), dtaInquerito);

    intDistritoPolicialId = new TwwDBLookupCombo(this, QStringLiteral("intDistritoPolicialId"));
    intDistritoPolicialId->LookupField = QStringLiteral("intDistritoPolicialId");
    intDistritoPolicialId->Selected = {QStringLiteral("strDistritoPolicial\t40\tDistrito")};
    intDistritoPolicialId->setMinimumWidth(300);
    campo(QStringLiteral("Distrito Policial:"), intDistritoPolicialId);

    StrOrigem = new TwwDBEdit(this, QStringLiteral("StrOrigem"));
    StrOrigem->setMinimumWidth(350);
    LimitarPelaColuna(StrOrigem, QStringLiteral("tblInquerito"), QStringLiteral("strOrigem"));
    campo(QStringLiteral("Origem:"), StrOrigem);

    dtaFato = new TwwDBDateTimePicker(this, QStringLiteral("dtaFato"));
    dtaFato->setMinimumWidth(120);
    campo(QStringLiteral("Data do Fato:"), dtaFato);

    // Gets no row in the grid, so it takes no space on the page; Carregar and Salvar only use it
    // to hold the key as text.
    IntInqueritoId = new TwwDBEdit(this, QStringLiteral("IntInqueritoId"));
    IntInqueritoId->setVisible(false);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    btnSalvarInquerito = new QPushButton(QStringLiteral("Salvar Dados do Inquérito"), this);
    btnSalvarInquerito->setObjectName(QStringLiteral("btnSalvarInquerito"));
    rodape->addWidget(btnSalvarInquerito);
    coluna->addLayout(rodape);
    coluna->addStretch(1);
}

void TAbaInqueritoProcesso::CarregarDistritos() {
    Query consulta(Sessao().Conexao, kSqlDistritosPoliciais);
    consulta.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    consulta.Open();
    intDistritoPolicialId->DefinirConsulta(consulta);
}

// Empties the controls but leaves processoId_ and the list of districts alone. Carregar assigns
// the case right after calling it.
void TAbaInqueritoProcesso::Limpar() {
    for (TwwDBEdit* texto : {strNumero, StrOrigem, IntInqueritoId}) texto->clear();
    dtaInquerito->Limpar();
    dtaFato->Limpar();
    intDistritoPolicialId->SetLookupValue({});
}

// Clears first, so nothing of the previous case survives when this one has no inquiry. The
// district list is filled before the stored district is set in the combo, because the combo looks
// its value up in that list.
void TAbaInqueritoProcesso::Carregar(int intProcessoId) {
    Limpar();
    processoId_ = intProcessoId;
    // The district's list is read for every case: the session's district
    // may have changed since the page was built.
    CarregarDistritos();
    Query consulta(Sessao().Conexao, kSqlInquerito);
    consulta.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    consulta.ParamByName("intProcessoId") = intProcessoId;
    consulta.Open();
    // Having no row is a normal result: the page stays blank with processoId_ already set, so the
    // next Salvar can write the case's first inquiry.
    if (consulta.RecordCount() == 0) return;
    IntInqueritoId->setText(consulta.FieldByName("intInqueritoId").AsString());
    strNumero->setText(consulta.FieldByName("strNumero").AsString());
    dtaInquerito->SetDate(consulta.FieldByName("dtaInquerito").AsDateTime());
    intDistritoPolicialId->SetLookupValue(consulta.FieldByName("intDistritoPolicialId").AsString());
    StrOrigem->setText(consulta.FieldByName("strOrigem").AsString());
    dtaFato->SetDate(consulta.FieldByName("dtaFato").AsDateTime());
}

// The button's enabled state is the only record of the read-only mode. The fields stay editable,
// but Salvar tests the button before anything else, so a direct call is refused as well.
void TAbaInqueritoProcesso::SetSomenteLeitura(bool somenteLeitura) {
    btnSalvarInquerito->setEnabled(!somenteLeitura);
}

// Returns false without a message when the button is disabled or no case is loaded. Otherwise the
// first failed check stops the save, in the order district, inquiry date, fact date. The number
// and the origin are not checked and may be sent empty.
bool TAbaInqueritoProcesso::Salvar() {
    if (!btnSalvarInquerito->isEnabled() || processoId_ <= 0) return false;
    // The message comes before the focus, so the clerk is back on the faulty field once the box is
    // closed. It returns false so that a check can refuse and leave in one statement.
    const auto recusar = [](QWidget* campo, const QString& texto) {
        ShowMessage(texto);
        campo->setFocus();
        return false;
    };
    if (intDistritoPolicialId->LookupValue().isEmpty())
        return recusar(intDistritoPolicialId, kSemDistrito);
    const QDateTime inquerito = dtaInquerito->Date();
    // Unlike the fact date below, an empty field gets no exemption here: the inquiry date is
    // required.
    if (!inquerito.isValid()) return recusar(dtaInquerito, kDataInvalida);
    // The fact date may stay empty; a typed one must be a date, or it would
    // be dropped without a word.
    const QDateTime fato = dtaFato->Date();
    // Blank text passes and is later sent as null, while text that yields no valid date is
    // refused.
    if (!dtaFato->text().trimmed().isEmpty() && !fato.isValid())
        return recusar(dtaFato, kDataInvalida);

    Query salvar(Sessao().Conexao, kSqlSalvarInquerito);
    salvar.ParamByName("intProcessoId") = processoId_;
    salvar.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    salvar.ParamByName("strNumero") = strNumero->text().trimmed();
    salvar.ParamByName("dtaInquerito") = MeiaNoite(inquerito);
    salvar.ParamByName("intDistritoPolicialId") = intDistritoPolicialId->LookupValue().toInt();
    salvar.ParamByName("strOrigem") = StrOrigem->text().trimmed();
    if (fato.isValid())
        salvar.ParamByName("dtaFato") = MeiaNoite(fato);
    else
        salvar.ParamByName("dtaFato").Clear();
    // Opened rather than just executed, because the procedure answers with a row: erro, MSG and
    // the inquiry's key.
    salvar.Open();
    // On a non-zero erro the procedure's own text is shown and the controls keep what was typed,
    // so the clerk can correct it and save again.
    if (salvar.FieldByName("erro").AsInteger() != 0) {
        ShowMessage(salvar.FieldByName("MSG").AsString());
        return false;
    }
    // After a first save this puts the new key in the hidden field. The key is not among the
    // parameters: the procedure is given the case and the district instead.
    IntInqueritoId->setText(salvar.FieldByName("intInqueritoId").AsString());
    ShowMessage(kSalvo);
    return true;
}
