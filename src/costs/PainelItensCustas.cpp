/*
 * Shows the items of one cost account in a grid and writes a clerk's corrections to them.
 * AbrirItens stores the account and district that later reads and writes use, so it comes before
 * the three writes. Each write takes the same path: find its target, judge the input or ask the
 * user, run one statement, then reread the grid through Reabrir. A database error is shown and
 * answered with false, without a reread. The buttons and the total label are built here but
 * neither connected nor updated here; that is left to the panel's user.
 */
#include "costs/PainelItensCustas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "costs/ContasCustasRegras.h"
#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/RecusaNaTela.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace {

// clang-format off
const QString kSqlItens = QStringLiteral(
    "select d.intCustasDiscriminacaoId, d.intCustasId, d.intTipoCustasId, t.strTipoCustas,"
    "       d.monCustasDiscriminacao"
    "  from tblCustasDiscriminacao d"
    "  left join tblTipoCustas t on t.intTipoCustasId = d.intTipoCustasId"
    " where d.intCustasId = :intCustasId and d.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by t.strTipoCustas, d.intCustasDiscriminacaoId");
const QString kSqlTiposItem = QStringLiteral(
    "select intTipoCustasId, strTipoCustas from tblTipoCustas order by strTipoCustas");
// Matches on account and district as well as on the item's id, so an id that belongs to another
// account changes nothing. The amount is bound as text, hence the cast to numeric.
const QString kSqlCorrigir = QStringLiteral(
    "update tblCustasDiscriminacao set monCustasDiscriminacao = :valor::numeric"
    " where intCustasDiscriminacaoId = :item and intCustasId = :intCustasId"
    "   and intMunicipioComarcaId = :intMunicipioComarcaId");
// The returning clause hands back the new row's id, which Incluir needs to place the grid; that is
// why it opens this statement instead of executing it.
const QString kSqlIncluir = QStringLiteral(
    "insert into tblCustasDiscriminacao"
    "       (intCustasId, intMunicipioComarcaId, intTipoCustasId, monCustasDiscriminacao)"
    " values (:intCustasId, :intMunicipioComarcaId, :tipo, :valor::numeric)"
    " returning intCustasDiscriminacaoId");
const QString kSqlApagar = QStringLiteral(
    "delete from tblCustasDiscriminacao"
    " where intCustasDiscriminacaoId = :item and intCustasId = :intCustasId"
    "   and intMunicipioComarcaId = :intMunicipioComarcaId");
// clang-format on

// The item as typed, judged before anything is written; shows the refusal.
std::optional<Dinheiro> ValorAceito(bool temTipo, const TEdit* campo) {
    // The result may be none when the text is no amount; it goes to RecusaItemCustas in that
    // state, together with whether a kind is present.
    const std::optional<Dinheiro> valor = Dinheiro::DoTexto(campo->text());
    if (const std::optional<Recusa> recusa = RecusaItemCustas(temTipo, valor)) {
        MostrarMensagemRecusa(*recusa);
        return std::nullopt;
    }
    return valor;
}

}  // namespace

// Builds the queries first, because the data source and the grid refer to them. No query is opened
// here; that waits for AbrirItens. The panel keeps `conexao` by reference, so the connection has
// to outlive it.
TPainelItensCustas::TPainelItensCustas(QWidget* pai, Conexao& conexao)
    : QWidget(pai), conexao_(conexao) {
    setObjectName(QStringLiteral("pnlItens"));
    SqlItens = new TADOQuery(this, QStringLiteral("SqlItens"), conexao, kSqlItens);
    SqlTiposItem = new TADOQuery(this, QStringLiteral("SqlTiposItem"), conexao, kSqlTiposItem);
    for (TADOQuery* q : {SqlItens, SqlTiposItem}) q->Tag = 1;
    DsSqlItens = new TDataSource(this, QStringLiteral("DsSqlItens"), SqlItens);

    auto* itens = new QGridLayout(this);
    grdItens = new TwwDBGrid(this, QStringLiteral("grdItens"));
    grdItens->SetSelected({QStringLiteral("strTipoCustas\t50\tDiscriminacao Custa"),
                           QStringLiteral("monCustasDiscriminacao\t15\tValor (R$)")});
    grdItens->SetDataSource(DsSqlItens);
    itens->addWidget(grdItens, 0, 0, 1, 5);
    itens->addWidget(Rotulo(this, QStringLiteral("lblApagarItem"),
                            QStringLiteral("CTRL+[Delete] para apagar custas")),
                     1, 0, 1, 5);
    cbTipoItem = new TwwDBLookupCombo(this, QStringLiteral("cbTipoItem"));
    edtValorItem = new TEdit(this, QStringLiteral("edtValorItem"));
    btnGravarItem = new QPushButton(QStringLiteral("Gravar valor"), this);
    btnGravarItem->setObjectName(QStringLiteral("btnGravarItem"));
    btnIncluirItem = new QPushButton(QStringLiteral("Incluir item"), this);
    btnIncluirItem->setObjectName(QStringLiteral("btnIncluirItem"));
    btnApagarItem = new QPushButton(QStringLiteral("Apagar item"), this);
    btnApagarItem->setObjectName(QStringLiteral("btnApagarItem"));
    itens->addWidget(
        Rotulo(this, QStringLiteral("lblTipoItem"), QStringLiteral("Discriminacao Custa")), 2, 0);
    itens->addWidget(cbTipoItem, 2, 1);
    itens->addWidget(Rotulo(this, QStringLiteral("lblValorItem"), QStringLiteral("Valor (R$)")), 2,
                     2);
    itens->addWidget(edtValorItem, 2, 3);
    auto* botoes = new QHBoxLayout();
    for (QPushButton* b : {btnGravarItem, btnIncluirItem, btnApagarItem}) botoes->addWidget(b);
    itens->addLayout(botoes, 3, 0, 1, 5);
    lblTotal = Rotulo(this, QStringLiteral("lblTotal"), QStringLiteral("0,00"));
    itens->addWidget(
        Rotulo(this, QStringLiteral("lblTotalCustas"), QStringLiteral("Total Custas (R$):")), 4, 0);
    itens->addWidget(lblTotal, 4, 1);
}

void TPainelItensCustas::AbrirItens(int conta, int comarca) {
    conta_ = conta;
    comarca_ = comarca;
    // The kinds do not depend on the account, so this query is opened once and stays open when
    // FecharItens closes the items. Kinds added to the table meanwhile do not show while it
    // remains open.
    if (!SqlTiposItem->Active()) {
        SqlTiposItem->Open();
        cbTipoItem->DefinirConsulta(*SqlTiposItem);
    }
    Reabrir(0);
}

// With the query closed ItemAtual answers 0, and with conta_ at 0 Incluir stops too, so none of
// the three writes runs until the next AbrirItens.
void TPainelItensCustas::FecharItens() {
    SqlItens->Close();
    conta_ = 0;
}

// Closes first so that the parameters apply to a fresh read. `item` is the id to stand on
// afterwards; 0 means that no row is looked for.
void TPainelItensCustas::Reabrir(int item) {
    SqlItens->Close();
    SqlItens->ParamByName("intCustasId") = conta_;
    SqlItens->ParamByName("intMunicipioComarcaId") = comarca_;
    SqlItens->Open();
    if (item > 0) SqlItens->Locate("intCustasDiscriminacaoId", item);
}

int TPainelItensCustas::ItemAtual() const {
    if (!SqlItens->Active() || SqlItens->IsEmpty()) return 0;
    return SqlItens->FieldByName("intCustasDiscriminacaoId").AsInteger();
}

bool TPainelItensCustas::CorrigirValor() {
    const int item = ItemAtual();
    if (item <= 0) return false;
    // The row already has its kind, so `true` leaves just the amount to be judged.
    const std::optional<Dinheiro> valor = ValorAceito(true, edtValorItem);
    if (!valor) return false;
    try {
        Query gravar(conexao_, kSqlCorrigir);
        gravar.ParamByName("valor") = valor->TextoNumerico();
        gravar.ParamByName("item") = item;
        gravar.ParamByName("intCustasId") = conta_;
        gravar.ParamByName("intMunicipioComarcaId") = comarca_;
        gravar.ExecSQL();
    } catch (const ErroBanco& erro) {
        MostrarFalha(erro);
        return false;
    }
    // Reopening loses the position, so the corrected row is located again by its id.
    Reabrir(item);
    return true;
}

bool TPainelItensCustas::Incluir() {
    if (conta_ <= 0) return false;
    const QString tipo = cbTipoItem->LookupValue();
    // An empty lookup value means that no kind was chosen. It is tested as text, before toInt
    // below could turn it into 0.
    const std::optional<Dinheiro> valor = ValorAceito(!tipo.isEmpty(), edtValorItem);
    if (!valor) return false;
    // Declared outside the try block because Reabrir needs it after the inserting query is gone.
    int item = 0;
    try {
        Query incluir(conexao_, kSqlIncluir);
        incluir.ParamByName("intCustasId") = conta_;
        incluir.ParamByName("intMunicipioComarcaId") = comarca_;
        incluir.ParamByName("tipo") = tipo.toInt();
        incluir.ParamByName("valor") = valor->TextoNumerico();
        incluir.Open();
        item = incluir.FieldByName("intCustasDiscriminacaoId").AsInteger();
    } catch (const ErroBanco& erro) {
        MostrarFalha(erro);
        return false;
    }
    Reabrir(item);
    return true;
}

bool TPainelItensCustas::ApagarAtual() {
    // The id is taken before the question is put, so the row deleted is the one that was current
    // when the deletion was asked for.
    const int item = ItemAtual();
    if (item <= 0) return false;
    if (Mensagens().Mostrar(TipoMensagem::Confirmacao,
                            QStringLiteral("Deseja apagar a discriminação das custas?"),
                            Botoes::SimNao, QStringLiteral("Confirmação")) != Resposta::Sim)
        return false;
    try {
        Query apagar(conexao_, kSqlApagar);
        apagar.ParamByName("item") = item;
        apagar.ParamByName("intCustasId") = conta_;
        apagar.ParamByName("intMunicipioComarcaId") = comarca_;
        apagar.ExecSQL();
    } catch (const ErroBanco& erro) {
        MostrarFalha(erro);
        return false;
    }
    // The deleted id can no longer be found, so no row is asked for.
    Reabrir(0);
    return true;
}
