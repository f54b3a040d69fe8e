/*
 * Shows the national class tree and lets the operator link participation types to a class that has
 * no sub-classes. Choosing a node moves the record list to its row and, for such a class, fills a
 * list of all types with the linked ones ticked. Saving compares the ticks with the links in the
 * database and writes only the differences, in one transaction. The type ids travel inside the
 * item texts, so the code that fills the list and the code that reads it must agree on their
 * format.
 */
#include "admin/FormCadastrarClasseCNJ.h"

#include <QFormLayout>
#include <QHash>
#include <QListWidget>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "admin/FormRelatorioClasseCNJTipoParticipacao.h"
#include "framework/Construtores.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

namespace {

const QString kSqlClasses = QStringLiteral(
    "select intClasseCNJId, strClasseCNJ, intClasseCNJPaiId, strDispositivoLegal, strArtigo,"
    " strSigla, strGlossario from tblClasseCNJ order by intClasseCNJId");

// The order by name is also the order in which SalvarClick writes, since it walks the list from
// top to bottom.
const QString kSqlTiposParticipacao = QStringLiteral(
    "select intTipoParticipacaoId, strTipoParticipacao, bolAtivoPassivo from tblTipoParticipacao"
    " order by strTipoParticipacao, intTipoParticipacaoId");

const QString kSqlTiposDaClasse = QStringLiteral(
    "select intTipoParticipacaoId from tblClasseCNJTipoParticipacao"
    " where intClasseCNJId = :intClasseCNJId");

const QString kSqlVincular = QStringLiteral(
    "insert into tblClasseCNJTipoParticipacao (intClasseCNJId, intTipoParticipacaoId)"
    " values (:intClasseCNJId, :intTipoParticipacaoId)");
const QString kSqlDesvincular = QStringLiteral(
    "delete from tblClasseCNJTipoParticipacao where intClasseCNJId = :intClasseCNJId"
    " and intTipoParticipacaoId = :intTipoParticipacaoId");

// A class without links, or the id 0, simply gives what the table holds for it, normally an empty
// set. The set makes the lookups in MarcarTiposParticipacao and CompararVinculos cheap.
QSet<int> TiposDaClasse(int classe) {
    Query q(Sessao().Conexao, kSqlTiposDaClasse);
    q.ParamByName("intClasseCNJId") = classe;
    QSet<int> tipos;
    for (q.Open(); !q.Eof(); q.Next()) tipos.insert(q.Fields(0).AsInteger());
    return tipos;
}

}  // namespace

TFormCadastrarClasseCNJ::TFormCadastrarClasseCNJ(QWidget* dono)
    : TFormArvoreCnj(TabelaCnj::Classe, QStringLiteral("ClasseCnj"), dono) {
    setObjectName(QStringLiteral("TFormCadastrarClasseCNJ"));
    setWindowTitle(QStringLiteral("Cadastrar Classe CNJ"));
    Titulo->setText(QStringLiteral("Classe CNJ x Tipo de Participação"));
    ClasseCnj = Arvore;

    auto* layout = new QVBoxLayout(AreaCliente);
    auto* divisao = new QSplitter(AreaCliente);
    // The base created the tree directly under AreaCliente; here it moves into the splitter, with
    // the details added after it.
    ClasseCnj->setParent(divisao);
    divisao->addWidget(ClasseCnj);
    auto* detalhe = new QWidget(divisao);
    auto* campos = new QFormLayout(detalhe);
    IntClasseCNJId = new TwwDBEdit(detalhe, QStringLiteral("IntClasseCNJId"));
    // The clerk does not see the id, but FormCreate makes this control the key by which the row of
    // a node is found.
    IntClasseCNJId->hide();
    StrDispositivoLegal = new TwwDBEdit(detalhe, QStringLiteral("StrDispositivoLegal"));
    StrArtigo = new TwwDBEdit(detalhe, QStringLiteral("StrArtigo"));
    StrSigla = new TwwDBEdit(detalhe, QStringLiteral("StrSigla"));
    StrGlossario = new TMemo(detalhe, QStringLiteral("StrGlossario"));
    TipoParticipacoes = new QListWidget(detalhe);
    TipoParticipacoes->setObjectName(QStringLiteral("TipoParticipacoes"));
    campos->addRow(Rotulo(detalhe, {}, QStringLiteral("Dispositivo Legal:")), StrDispositivoLegal);
    campos->addRow(Rotulo(detalhe, {}, QStringLiteral("Artigo:")), StrArtigo);
    campos->addRow(Rotulo(detalhe, {}, QStringLiteral("Sigla:")), StrSigla);
    campos->addRow(Rotulo(detalhe, {}, QStringLiteral("Glossário:")), StrGlossario);
    campos->addRow(Rotulo(detalhe, {}, QStringLiteral("Tipos de Participação")), TipoParticipacoes);
    divisao->addWidget(detalhe);
    layout->addWidget(divisao, 1);

    SqlPrincipal->setSql(kSqlClasses);
    wwDBGrid1->SetSelected({QStringLiteral("strClasseCNJ\t40\tClasse CNJ"),
                            QStringLiteral("intClasseCNJId\t8\tCódigo")});
    wwDBGrid1->hide();
    // ImprimirClick shows the report through this member, so the way of showing it can be replaced
    // without changing the handler.
    MostrarRelatorio = [this](TFormRelatorioBasico& relatorio) { relatorio.Visualizar(this); };
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
}

void TFormCadastrarClasseCNJ::FormCreate() {
    TFormArvoreCnj::FormCreate();
    // The caption is not the title here.
    setWindowTitle(QStringLiteral("Cadastrar Classe CNJ"));
    CampoChave = IntClasseCNJId;
    CampoLocalizar = QStringLiteral("strClasseCNJ");
}

// Reads the id back from the text built by CarregarTiposParticipacao: "Autor |12|" gives 12.
int TFormCadastrarClasseCNJ::TipoDoItem(const QListWidgetItem& item) {
    return TextoEntreDelimitadores(item.text(), u'|').toInt();
}

// Gives 0 both for no current node and for a class with sub-classes, so callers need a single
// test. NoTemFilhos reflects the table, so a class at the last level shown is not a leaf if it has
// children further down.
int TFormCadastrarClasseCNJ::ClasseFolha() const {
    const QTreeWidgetItem* no = ClasseCnj->currentItem();
    return (no && !NoTemFilhos(*no)) ? IdDoNo(*no) : 0;
}

// The base moves the record list first, so the detail controls follow every node, leaf or not. The
// types are cleared before the leaf test; otherwise a class with sub-classes would keep showing
// the ticks of the class chosen before.
void TFormCadastrarClasseCNJ::ArvoreChange() {
    TFormArvoreCnj::ArvoreChange();
    TipoParticipacoes->clear();
    if (ClasseFolha() == 0) return;
    MarcarTiposParticipacao();
}

// Lists every type unticked; the ticks are the work of MarcarTiposParticipacao.
void TFormCadastrarClasseCNJ::CarregarTiposParticipacao() {
    TipoParticipacoes->clear();
    Query q(Sessao().Conexao, kSqlTiposParticipacao);
    for (q.Open(); !q.Eof(); q.Next()) {
        // Passing the list to the constructor adds the item to it and gives the list ownership.
        // The id goes between bars after the name, where TipoDoItem looks for it.
        auto* item = new QListWidgetItem(
            q.FieldByName("strTipoParticipacao").AsString() + QStringLiteral(" |") +
                q.FieldByName("intTipoParticipacaoId").AsString() + u'|',
            TipoParticipacoes);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

// Rebuilds the list from the database, so ticks not yet saved are lost. It expects a current leaf
// class, which both callers check beforehand.
void TFormCadastrarClasseCNJ::MarcarTiposParticipacao() {
    CarregarTiposParticipacao();
    const QSet<int> vinculados = TiposDaClasse(ClasseFolha());
    for (int i = 0; i < TipoParticipacoes->count(); ++i) {
        QListWidgetItem* item = TipoParticipacoes->item(i);
        if (vinculados.contains(TipoDoItem(*item))) item->setCheckState(Qt::Checked);
    }
}

// Salvar refuses nothing: only a class without sub-classes takes links, the
// class's own columns are never written, and a failed link names its type
// and undoes the whole save.
void TFormCadastrarClasseCNJ::SalvarClick() {
    const int classe = ClasseFolha();
    if (classe == 0) return;
    // The screen's state is gathered before the transaction starts: tipos keeps the list's order,
    // marcados the ticked ids, and textos the words for a failure message.
    QList<int> tipos;
    QSet<int> marcados;
    QHash<int, QString> textos;
    for (int i = 0; i < TipoParticipacoes->count(); ++i) {
        const QListWidgetItem* item = TipoParticipacoes->item(i);
        const int tipo = TipoDoItem(*item);
        tipos.append(tipo);
        textos.insert(tipo, item->text());
        if (item->checkState() == Qt::Checked) marcados.insert(tipo);
    }
    // Declared outside the try block so that the handler can still read which type was being
    // written.
    QString falha;
    try {
        Transacao transacao(Sessao().Conexao);
        // The links are read again inside the transaction, so the differences are taken against
        // the database as it is now, not as it was when the list was filled.
        const AlteracoesVinculos alteracoes =
            CompararVinculos(tipos, marcados, TiposDaClasse(classe));
        auto executar = [&](const QString& sql, int tipo) {
            Query q(Sessao().Conexao, sql);
            q.ParamByName("intClasseCNJId") = classe;
            q.ParamByName("intTipoParticipacaoId") = tipo;
            q.ExecSQL();
        };
        // With types 3, 5 and 8 listed, 5 and 8 linked, and 3 and 8 ticked, this inserts 3,
        // deletes 5 and skips 8. Walking tipos instead of the two result lists keeps the writes in
        // list order.
        for (int tipo : tipos) {
            const bool incluir = alteracoes.incluir.contains(tipo);
            if (!incluir && !alteracoes.excluir.contains(tipo)) continue;
            // The message is prepared before the statement runs, because after an exception there
            // is no other record of the type that failed.
            falha = incluir ? QStringLiteral("Não foi possível vincular ClasseCNJ à ") +
                                  textos.value(tipo) + u'.'
                            : QStringLiteral("Não foi possível desvincular Classe CNJ à ") +
                                  textos.value(tipo) + u'.';
            executar(incluir ? kSqlVincular : kSqlDesvincular, tipo);
        }
        // Everything written above takes effect only here; an exception before this point leaves
        // the transaction unconfirmed.
        transacao.Confirmar();
        falha.clear();
    } catch (const ErroBanco&) {
        // The database's own words add nothing the clerk can act on: the
        // message names the type whose link failed.
        MensagemErro(falha);
    }
    // Runs after success and failure alike, so the ticks end up showing the links actually stored;
    // after a failure the clerk's changes have to be ticked again.
    MarcarTiposParticipacao();
}

void TFormCadastrarClasseCNJ::ImprimirClick() {
    // The report lives only until this method returns, so whatever MostrarRelatorio does must be
    // finished with it by then.
    TFormRelatorioClasseCNJTipoParticipacao relatorio;
    MostrarRelatorio(relatorio);
}
