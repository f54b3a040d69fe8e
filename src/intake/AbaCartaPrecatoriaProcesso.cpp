// The precatory-letter page of the case registration.

#include "intake/AbaCartaPrecatoriaProcesso.h"

#include <QDate>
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

// Every municipality of the country for the district the letter came from;
// the list shows each with its state, since names repeat across states.
const QString kSqlMunicipios = QStringLiteral(
    "select m.intMunicipioId, m.strMunicipio || coalesce(' - ' || u.strSigla, '') as strMunicipioUF,"
    "       m.strMunicipio, u.strSigla"
    "  from tblMunicipio m left join tblUF u on u.intUFId = m.intUFId"
    " order by m.strMunicipio, u.strSigla");

// The case's letter in the district (the first one, as the save keeps it).
const QString kSqlCarta = QStringLiteral(
    "select intCartaPrecatoriaId, strNumero, dtaExpedicao, intMunicipioId, strDeprecante,"
    "       strPrazoCumprimento"
    "  from tblCartaPrecatoria"
    " where intMunicipioComarcaId = :intMunicipioComarcaId and intProcessoId = :intProcessoId"
    " order by intCartaPrecatoriaId limit 1");

// Writes the letter: the first save of a case inserts it, later ones update it.
const QString kSqlSalvarCarta = QStringLiteral(
    "select * from sp_SalvarCartaPrecatoria(:intProcessoId, :intMunicipioComarcaId, :strNumero,"
    " :dtaExpedicao, :intMunicipioId, :strDeprecante, :intPrazoCumprimento)");

// The first four texts belong to Salvar, in the order it checks the fields. kPrazoNegativo comes
// from CorrigirPrazo, which also runs when the term box is left, so the clerk may see it without
// saving.
const QString kSemNumero = QStringLiteral("Informe o Número da carta precatória.");
const QString kDataFutura = QStringLiteral("A data de expedição não pode ser uma data futura.");
const QString kSemComarca = QStringLiteral("Deve ser selecionado uma comarca de origem.");
const QString kSemDeprecante = QStringLiteral("Informe o Nome do Juiz Deprecante.");
const QString kPrazoNegativo = QStringLiteral("Não é possível atribuir prazos negativos");

}  // namespace

// Montar has to run first: the registrations and connections below read the controls it creates.
TAbaCartaPrecatoriaProcesso::TAbaCartaPrecatoriaProcesso(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("AbaCartaPrecatoriaProcesso"));
    Montar();
    eventos_ = new TEventosControles(this);
    eventos_->Registrar(
        {intMunicipioId->objectName(), QuandoControle::Entrar, AbrirListaAoEntrar(intMunicipioId)});
    // The action drops CorrigirPrazo's result, because on leaving the box the correction itself is
    // enough. Only Salvar needs the answer, to stop the save.
    eventos_->Registrar({strPrazoCumprimento->objectName(), QuandoControle::Sair,
                         AcaoControle([this] { CorrigirPrazo(); })});
    // Carregar fetches the municipalities only while the list is empty, so this button is how a
    // page already in use picks up later changes to the table.
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { CarregarMunicipios(); });
    connect(btnSalvarPrecatoria, &QPushButton::clicked, this, [this] { Salvar(); });
}

void TAbaCartaPrecatoriaProcesso::Montar() {
    auto* coluna = new QVBoxLayout(this);
    auto* grade = new QGridLayout;
    coluna->addLayout(grade);
    int linha = 0;
    // Adds one labelled row to the grid and moves linha on, so the order of the calls is the order
    // on screen. linha is captured by reference; a copy would put every row at 0. A second
    // control, when given, shares the cell to the right of the first.
    const auto campo = [&](const QString& rotulo, QWidget* controle, QWidget* ao_lado = nullptr) {
        auto* texto = new QLabel(rotulo, this);
        texto->setBuddy(controle);
        grade->addWidget(texto, linha, 0);
        auto* caixa = new QHBoxLayout;
        caixa->addWidget(controle);
        if (ao_lado) caixa->addWidget(ao_lado);
        caixa->addStretch(1);
        grade->addLayout(caixa, linha, 1);
        ++linha;
    };

    strNumero = new TwwDBEdit(this, QStringLiteral("strNumero"));
    strNumero->setMinimumWidth(200);
    LimitarPelaColuna(strNumero, QStringLiteral("tblCartaPrecatoria"), QStringLiteral("strNumero"));
    campo(QStringLiteral("Número:"), strNumero);

    dtaExpedicao = new TwwDBDateTimePicker(this, QStringLiteral("dtaExpedicao"));
    dtaExpedicao->setMinimumWidth(120);
    campo(QStringLiteral("Data de Expedição:"), dtaExpedicao);

    intMunicipioId = new TwwDBLookupCombo(this, QStringLiteral("intMunicipioId"));
    // The value the combo exchanges with the code is the municipality's id, not its name: Carregar
    // selects by it and Salvar turns it into an integer.
    intMunicipioId->LookupField = QStringLiteral("intMunicipioId");
    // Each entry holds a column name, a width and a title, separated by tabs. The column names
    // must match those returned by kSqlMunicipios, where strMunicipioUF exists only as an alias.
    intMunicipioId->Selected = {QStringLiteral("strMunicipioUF\t45\tMunicípio - UF"),
                                QStringLiteral("strMunicipio\t40\tMunicípio"),
                                QStringLiteral("strSigla\t4\tUF")};
    intMunicipioId->setMinimumWidth(300);
    SpeedButton1 = new QPushButton(QStringLiteral("Atualizar"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    campo(QStringLiteral("Comarca de Origem:"), intMunicipioId, SpeedButton1);

    strDeprecante = new TwwDBEdit(this, QStringLiteral("strDeprecante"));
    strDeprecante->setMinimumWidth(350);
    LimitarPelaColuna(strDeprecante, QStringLiteral("tblCartaPrecatoria"),
                      QStringLiteral("strDeprecante"));
    campo(QStringLiteral("Juiz da Comarca:"), strDeprecante);

    // Days. Negative values are let through the box so that the one rule
    // that corrects them (on leaving and at the save) tells the clerk.
    strPrazoCumprimento = new TSpinEdit(this, QStringLiteral("strPrazoCumprimento"));
    strPrazoCumprimento->setRange(-99999, 99999);
    strPrazoCumprimento->setMinimumWidth(90);
    campo(QStringLiteral("Prazo para Cumprimento:"), strPrazoCumprimento);

    // Hidden holder of the letter's id, filled by Carregar and after a successful Salvar. It is
    // not sent with the save, which identifies the letter by case and district.
    intCartaPrecatoriaId = new TwwDBEdit(this, QStringLiteral("intCartaPrecatoriaId"));
    intCartaPrecatoriaId->setVisible(false);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    btnSalvarPrecatoria = new QPushButton(QStringLiteral("Salvar Dados da Precatória"), this);
    btnSalvarPrecatoria->setObjectName(QStringLiteral("btnSalvarPrecatoria"));
    rodape->addWidget(btnSalvarPrecatoria);
    coluna->addLayout(rodape);
    coluna->addStretch(1);
}

void TAbaCartaPrecatoriaProcesso::CarregarMunicipios() {
    Query consulta(Sessao().Conexao, kSqlMunicipios);
    consulta.Open();
    intMunicipioId->DefinirConsulta(consulta);
}

// Empties the fields but leaves processoId_ alone, so the page still belongs to the same case
// afterwards.
void TAbaCartaPrecatoriaProcesso::Limpar() {
    for (TwwDBEdit* texto : {strNumero, strDeprecante, intCartaPrecatoriaId}) texto->clear();
    dtaExpedicao->Limpar();
    intMunicipioId->SetLookupValue({});
    strPrazoCumprimento->setValue(0);
}

// Clearing comes first so that a case without a letter doesn't show the previous case's data.
// processoId_ is set before the letter is looked up because Salvar needs it even when there is
// none yet.
void TAbaCartaPrecatoriaProcesso::Carregar(int intProcessoId) {
    Limpar();
    processoId_ = intProcessoId;
    // The rows must be in place before an id is selected further down. They don't depend on the
    // case, so later calls reuse them.
    if (intMunicipioId->Linhas().Linhas.isEmpty()) CarregarMunicipios();
    Query consulta(Sessao().Conexao, kSqlCarta);
    consulta.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    consulta.ParamByName("intProcessoId") = intProcessoId;
    consulta.Open();
    // No letter is a normal result: the page stays blank and the next Salvar inserts the first
    // one.
    if (consulta.RecordCount() == 0) return;
    intCartaPrecatoriaId->setText(consulta.FieldByName("intCartaPrecatoriaId").AsString());
    strNumero->setText(consulta.FieldByName("strNumero").AsString());
    dtaExpedicao->SetDate(consulta.FieldByName("dtaExpedicao").AsDateTime());
    intMunicipioId->SetLookupValue(consulta.FieldByName("intMunicipioId").AsString());
    strDeprecante->setText(consulta.FieldByName("strDeprecante").AsString());
    // The column is text, and toInt gives 0 for anything that is not wholly a number: "30" becomes
    // 30, while an empty value becomes 0.
    strPrazoCumprimento->setValue(consulta.FieldByName("strPrazoCumprimento").AsString().toInt());
}

// The button's enabled state is the only record of read-only mode. Salvar tests it too, so a
// direct call is refused just like a click.
void TAbaCartaPrecatoriaProcesso::SetSomenteLeitura(bool somenteLeitura) {
    btnSalvarPrecatoria->setEnabled(!somenteLeitura);
}

bool TAbaCartaPrecatoriaProcesso::CorrigirPrazo() {
    if (strPrazoCumprimento->value() >= 0) return true;
    // The value is reset before the message opens. If the message box makes the control lose focus
    // and this runs again, it finds 0 and returns at once instead of showing a second message.
    // With -5 typed, the box shows 0 and the caller gets false.
    strPrazoCumprimento->setValue(0);
    MensagemErro(kPrazoNegativo);
    strPrazoCumprimento->setFocus();
    return false;
}

// Returns true only once the server has accepted the letter. The checks follow the page from top
// to bottom and stop at the first failure, so the clerk sees one message at a time.
bool TAbaCartaPrecatoriaProcesso::Salvar() {
    if (!btnSalvarPrecatoria->isEnabled() || processoId_ <= 0) return false;
    // Shows the text, moves the focus to the field and returns false, so each check can refuse in
    // a single statement. erro selects the error box instead of the plain message.
    const auto recusar = [](QWidget* campo, const QString& texto, bool erro = false) {
        if (erro)
            MensagemErro(texto);
        else
            ShowMessage(texto);
        campo->setFocus();
        return false;
    };
    if (strNumero->text().trimmed().isEmpty()) return recusar(strNumero, kSemNumero);
    const QDateTime expedicao = dtaExpedicao->Date();
    // This must precede the future-date test: Qt orders an invalid date before any valid one, so
    // an empty date would pass that comparison.
    if (!expedicao.isValid()) return recusar(dtaExpedicao, QStringLiteral("Data Inválida!"));
    // Only the calendar day is compared, so a letter issued today is accepted whatever the time.
    if (expedicao.date() > QDate::currentDate()) return recusar(dtaExpedicao, kDataFutura, true);
    if (intMunicipioId->LookupValue().isEmpty()) return recusar(intMunicipioId, kSemComarca);
    if (strDeprecante->text().trimmed().isEmpty()) return recusar(strDeprecante, kSemDeprecante);
    // The corrected term is shown before anything is written, so the clerk
    // saves what the page shows.
    if (!CorrigirPrazo()) return false;

    Query salvar(Sessao().Conexao, kSqlSalvarCarta);
    salvar.ParamByName("intProcessoId") = processoId_;
    salvar.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    salvar.ParamByName("strNumero") = strNumero->text().trimmed();
    // The time of day is dropped, so the date is sent as midnight.
    salvar.ParamByName("dtaExpedicao") = QDateTime(expedicao.date(), QTime(0, 0));
    salvar.ParamByName("intMunicipioId") = intMunicipioId->LookupValue().toInt();
    salvar.ParamByName("strDeprecante") = strDeprecante->text().trimmed();
    salvar.ParamByName("intPrazoCumprimento") = strPrazoCumprimento->value();
    salvar.Open();
    // A refusal arrives as a result row with a nonzero erro. What the clerk typed stays on the
    // page for correction.
    if (salvar.FieldByName("erro").AsInteger() != 0) {
        // The server checks again what the page checked; its refusal names
        // the field in the same words.
        ShowMessage(salvar.FieldByName("MSG").AsString());
        return false;
    }
    intCartaPrecatoriaId->setText(salvar.FieldByName("intCartaPrecatoriaId").AsString());
    return true;
}
