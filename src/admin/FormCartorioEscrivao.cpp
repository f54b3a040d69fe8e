/*
 * Keeps the links between secretarias and their secretários for the session's comarca, each with a
 * start date and an optional end date. FormShow fills the two lookup lists, and Recarregar runs
 * the joined query behind the grid in the order picked in the radio group. The hidden key field
 * carries the state between handlers: empty, SalvarClick inserts; filled, it asks and then updates
 * that row, and ApagarClick can delete it. Saving and deleting both end in Recarregar, which reads
 * that key to find its place again, so the field must be set or cleared before the call.
 */
#include "admin/FormCartorioEscrivao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "admin/SecretariasRegras.h"
#include "framework/Construtores.h"
#include "framework/NumeracaoChaves.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace {

// Stops after the where clause because one of the kOrdens endings is appended to it. The joins are
// inner ones, so a link shows only if its secretaria exists in the same comarca as the link
// itself.
const QString kSqlVinculos = QStringLiteral(
    "select ce.intCartorioEscrivaoId, ce.intEscrivaoId, e.strEscrivao, ce.intCartorioId,"
    "       c.strCartorio, ce.dtaInicio, ce.dtaTermino, ce.intMunicipioComarcaId"
    "  from tblCartorioEscrivao ce"
    "  join tblEscrivao e on e.intEscrivaoId = ce.intEscrivaoId"
    "  join tblCartorio c on c.intCartorioId = ce.intCartorioId"
    "                    and c.intMunicipioComarcaId = ce.intMunicipioComarcaId"
    " where ce.intMunicipioComarcaId = :intMunicipioComarcaId");
// The position matches the item index of rgpOrdem, so both lists must change together. Each ending
// begins with a space, as it is glued to kSqlVinculos, and closes with the key, so rows with equal
// names keep a fixed order.
const QString kOrdens[] = {
    QStringLiteral(" order by ce.intCartorioId, e.strEscrivao, ce.intCartorioEscrivaoId"),
    QStringLiteral(" order by c.strCartorio, e.strEscrivao, ce.intCartorioEscrivaoId"),
    QStringLiteral(" order by e.strEscrivao, ce.intCartorioEscrivaoId"),
};
const QString kSqlCartorios = QStringLiteral(
    "select intCartorioId, strCartorio from tblCartorio"
    " where intMunicipioComarcaId = :intMunicipioComarcaId order by intCartorioId");
// Takes no comarca parameter: the secretários offered are those of the whole table, unlike the
// secretarias.
const QString kSqlEscrivaes =
    QStringLiteral("select intEscrivaoId, strEscrivao from tblEscrivao order by strEscrivao");
// The key is the highest one in the table plus one: with 41 as the maximum the new row gets 42.
// The aggregate gives one row even on an empty table, where coalesce turns null into 0 and the
// first key is 1. An empty dtaTermino becomes null through nullif before to_date sees it.
const QString kSqlInserir = QStringLiteral(
    "insert into tblCartorioEscrivao (intCartorioEscrivaoId, intEscrivaoId, intCartorioId,"
    " dtaInicio, dtaTermino, intMunicipioComarcaId)"
    " select coalesce(max(intCartorioEscrivaoId), 0) + 1, :intEscrivaoId, :intCartorioId,"
    " to_date(:dtaInicio, 'DD/MM/YYYY'), to_date(nullif(:dtaTermino, ''), 'DD/MM/YYYY'),"
    " :intMunicipioComarcaId from tblCartorioEscrivao returning intCartorioEscrivaoId");
// The comarca is part of the condition and is not among the columns set, so a key belonging to
// another comarca matches no row, and a link cannot move between comarcas here.
const QString kSqlAlterar = QStringLiteral(
    "update tblCartorioEscrivao set intEscrivaoId = :intEscrivaoId, intCartorioId = :intCartorioId,"
    " dtaInicio = to_date(:dtaInicio, 'DD/MM/YYYY'),"
    " dtaTermino = to_date(nullif(:dtaTermino, ''), 'DD/MM/YYYY')"
    " where intCartorioEscrivaoId = :intCartorioEscrivaoId"
    "   and intMunicipioComarcaId = :intMunicipioComarcaId");
const QString kSqlApagar = QStringLiteral(
    "delete from tblCartorioEscrivao where intCartorioEscrivaoId = :intCartorioEscrivaoId"
    " and intMunicipioComarcaId = :intMunicipioComarcaId");

// The object name doubles as the lookup's key column, so it must be a column of the query later
// given to DefinirConsulta. Selected becomes, for example, strCartorio, 35 and Secretaria,
// separated by tabs.
TwwDBLookupCombo* Escolha(QWidget* pai, const QString& nome, const QString& coluna,
                          const QString& titulo) {
    auto* combo = new TwwDBLookupCombo(pai, nome);
    combo->LookupField = nome;
    combo->Selected = {coluna + QStringLiteral("\t35\t") + titulo};
    return combo;
}

}  // namespace

TFormCartorioEscrivao::TFormCartorioEscrivao(QWidget* dono) : TFormBasicoAdministracao(dono) {
    Titulo->setText(QStringLiteral("Secretaria / Secretário"));
    Consultar->hide();
    ToolButton7->hide();
    Imprimir->hide();
    auto* layout = new QVBoxLayout(AreaCliente);
    intCartorioEscrivaoId = new TwwDBEdit(AreaCliente, QStringLiteral("intCartorioEscrivaoId"));
    intCartorioEscrivaoId->hide();
    rgpOrdem = new TwwRadioGroup(AreaCliente, QStringLiteral("rgpOrdem"),
                                 QStringLiteral("Ordem das linhas no Grid"));
    rgpOrdem->Tag = 1;
    rgpOrdem->SetItems({QStringLiteral("Cod. Secretaria"), QStringLiteral("Secretaria"),
                        QStringLiteral("Secretário")});
    rgpOrdem->SetEmLinha(true);
    rgpOrdem->SetItemIndex(0);
    layout->addWidget(rgpOrdem);
    auto* caixa =
        new QGroupBox(QStringLiteral(" Adicionar Secretário por Secretaria "), AreaCliente);
    caixa->setObjectName(QStringLiteral("grpAdicionar"));
    auto* grade = new QGridLayout(caixa);
    intCartorioId = LinhaRotulada(
        grade, 0, 0, Rotulo(caixa, QStringLiteral("lblCartorio"), QStringLiteral("Secretaria")),
        Escolha(caixa, QStringLiteral("intCartorioId"), QStringLiteral("strCartorio"),
                QStringLiteral("Secretaria")));
    intEscrivaoId = LinhaRotulada(
        grade, 0, 2, Rotulo(caixa, QStringLiteral("lblEscrivao"), QStringLiteral("Secretário")),
        Escolha(caixa, QStringLiteral("intEscrivaoId"), QStringLiteral("strEscrivao"),
                QStringLiteral("Secretário")));
    dtaInicio = LinhaRotulada(grade, 1, 0,
                              Rotulo(caixa, QStringLiteral("lblInicio"), QStringLiteral("Início")),
                              new TwwDBDateTimePicker(caixa, QStringLiteral("dtaInicio")));
    dtaTermino = LinhaRotulada(
        grade, 1, 2, Rotulo(caixa, QStringLiteral("lblTermino"), QStringLiteral("Término")),
        new TwwDBDateTimePicker(caixa, QStringLiteral("dtaTermino")));
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);
    layout->addWidget(caixa);
    // The radio buttons are looked up as children, so this must come after SetItems. The clicked
    // signal comes from the user's action and not from a change of state in code, so SetItemIndex
    // starts no reload.
    for (QRadioButton* opcao : rgpOrdem->findChildren<QRadioButton*>())
        connect(opcao, &QRadioButton::clicked, this, [this] { Recarregar(); });
    SqlPrincipal->setSql(kSqlVinculos + kOrdens[0]);
    wwDBGrid1->SetSelected(
        {QStringLiteral("intCartorioId\t5\tCod"), QStringLiteral("strCartorio\t30\tSecretaria"),
         QStringLiteral("strEscrivao\t30\tSecretário"), QStringLiteral("dtaInicio\t10\tInício"),
         QStringLiteral("dtaTermino\t10\tTérmino")});
}

void TFormCartorioEscrivao::FormCreate() {
    TFormBasicoAdministracao::FormCreate();
    CampoChave = intCartorioEscrivaoId;
    CampoLocalizar = QStringLiteral("strCartorio");
}

// The secretarias are read for the session's comarca at each showing, and both lookups get their
// rows before the base form's own FormShow runs.
void TFormCartorioEscrivao::FormShow() {
    Query cartorios(Sessao().Conexao, kSqlCartorios);
    cartorios.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    cartorios.Open();
    intCartorioId->DefinirConsulta(cartorios);
    Query escrivaes(Sessao().Conexao, kSqlEscrivaes);
    escrivaes.Open();
    intEscrivaoId->DefinirConsulta(escrivaes);
    TFormBasicoAdministracao::FormShow();
}

void TFormCartorioEscrivao::Recarregar() {
    // Read before the query is closed, so the same record can be sought in the new order. An empty
    // field gives 0, which no inserted key has, and the search is then left out.
    const int atual = intCartorioEscrivaoId->text().toInt();
    SqlPrincipal->Close();
    // With no item chosen an index of -1 is clamped to 0, the order by secretaria code, so the
    // array is never read outside its three entries.
    SqlPrincipal->setSql(kSqlVinculos + kOrdens[std::clamp(rgpOrdem->ItemIndex(), 0, 2)]);
    SqlPrincipal->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlPrincipal->Open();
    if (atual) SqlPrincipal->Locate(u"intCartorioEscrivaoId", atual);
    // ApagarClick decides by this caption, so it has to go back from Cancelar to Apagar once the
    // list is fresh; otherwise the next click would still go to the base form.
    Apagar->setText(QStringLiteral("&Apagar"));
    for (QToolButton* botao : {Inserir, Salvar, Localizar, Apagar, Fechar}) botao->setEnabled(true);
}

void TFormCartorioEscrivao::InserirClick() {
    TFormBasicoAdministracao::InserirClick();
    intEscrivaoId->SetLookupValue({});
}

void TFormCartorioEscrivao::SalvarClick() {
    // A lookup without a choice yields 0 for its id, and that is what RecusaCartorioEscrivao gets
    // to judge.
    const DadosCartorioEscrivao dados{dtaInicio->text(), dtaTermino->text(),
                                      intCartorioId->LookupValue().toInt(),
                                      intEscrivaoId->LookupValue().toInt()};
    if (const std::optional<Recusa> recusa = RecusaCartorioEscrivao(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    const QString chave = intCartorioEscrivaoId->text().trimmed();
    // The names in the question come from the query's current row, not from the lookups, so they
    // show the link as last read even when another secretário has just been picked.
    if (!chave.isEmpty() &&
        !Confirmar(QStringLiteral("Secretário: ") +
                   SqlPrincipal->FieldByName(u"strEscrivao").AsString() +
                   QStringLiteral("\rSecretaria: ") +
                   SqlPrincipal->FieldByName(u"strCartorio").AsString() +
                   QStringLiteral("\rteve seus dados modificados.\rDeseja alterar o registro do "
                                  "Secretário ")))
        return;
    const QDate termino = QDate::fromString(dados.Termino.trimmed(), QStringLiteral("dd/MM/yyyy"));
    TSessao& sessao = Sessao();
    int salvo = chave.toInt();
    try {
        // Taken before the insert because the key is computed from the current maximum: two
        // sessions reading 41 at once would both try 42. It lives inside the try block, so after a
        // database error it is destroyed before the message is shown.
        TravaNumeracao trava(sessao.Conexao, QStringLiteral("tblCartorioEscrivao"));
        Query gravar(sessao.Conexao, chave.isEmpty() ? kSqlInserir : kSqlAlterar);
        gravar.ParamByName("intEscrivaoId") = dados.EscrivaoId;
        gravar.ParamByName("intCartorioId") = dados.CartorioId;
        gravar.ParamByName("dtaInicio") = dados.Inicio.trimmed();
        // A blank or unreadable end date is sent as an empty text, which the SQL stores as null, a
        // link with no end.
        gravar.ParamByName("dtaTermino") = termino.isValid() ? dados.Termino.trimmed() : QString();
        gravar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        // The insert is opened like a select because its returning clause hands back the new key;
        // the update returns no row and is just executed.
        if (chave.isEmpty()) {
            gravar.Open();
            salvo = gravar.FieldByName(u"intCartorioEscrivaoId").AsInteger();
        } else {
            gravar.ParamByName("intCartorioEscrivaoId") = salvo;
            gravar.ExecSQL();
        }
        trava.Concluir();
    } catch (const ErroBanco& erro) {
        MensagemErro(MensagemDaExcecao(erro));
        return;
    }
    // Puts the new key in the field first, so that Recarregar lands on the row just saved.
    intCartorioEscrivaoId->setText(QString::number(salvo));
    Recarregar();
}

void TFormCartorioEscrivao::ApagarClick() {
    const QString chave = intCartorioEscrivaoId->text().trimmed();
    // While the button reads Cancelar, or when no record is loaded, there is nothing to delete
    // here and the click is left to the base form.
    if (Apagar->text() == QLatin1String("&Cancelar") || chave.isEmpty()) {
        TFormBasicoAdministracao::ApagarClick();
        return;
    }
    if (!Confirmar(QStringLiteral("Deseja apagar o registro selecionado?"))) return;
    Query apagar(Sessao().Conexao, kSqlApagar);
    apagar.ParamByName("intCartorioEscrivaoId") = chave.toInt();
    apagar.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    apagar.ExecSQL();
    // Cleared before the reload, or Recarregar would look for the key just deleted.
    intCartorioEscrivaoId->clear();
    Recarregar();
}
