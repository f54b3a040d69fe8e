/*
 * Lists the subjects of one case in a grid and writes additions, removals and moves straight to
 * the database, beside a subject tree whose controller comes from outside. No case number or copy
 * of the rows is kept: after a write, Abrir reads the list again, so the grid shows what the
 * database holds. Column 0 links the two sides, with the order as its text and the row's key as
 * hidden data. Adicionar and Remover first ask ProcessoDoEscolhedorNaAlteracao whether the case
 * chooser still agrees with the page.
 */
#include "intake/PaginaAlteracaoAssuntos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "admin/ArvoreAssuntos.h"
#include "admin/PesquisaAssunto.h"
#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"
#include "records/FormEscolherProcessoNovo2.h"

namespace {

// Mover relies on the sort by intOrdem: it turns a place in the order into a grid row, which works
// only while the rows arrive in that order.
const QString kSqlAssuntos = QStringLiteral(
    "select intOrdem, FDescricaoAssuntoCNJ(intAssuntoId) as strProcessoAssunto,"
    "       intProcessoAssuntoId"
    "  from tblProcessoAssunto"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by intOrdem");

// Adds a subject at the end, its order taken under the lock of the case's subjects.
const QString kSqlCadastrarAssunto = QStringLiteral(
    "select * from sp_CadastrarProcessoAssunto(:intProcessoId, :intMunicipioComarcaId,"
    " :intAssuntoId, :strProcessoAssunto, :intUsuarioId)");

// Removes a subject and closes the gap in the order, under the same lock.
const QString kSqlRemoverAssunto = QStringLiteral(
    "select fnRemoverProcessoAssunto(:intProcessoAssuntoId, :intMunicipioComarcaId)");

// The alias intOrdem is the name under which Mover reads the function's answer, the subject's
// place after the move.
const QString kSqlMoverAssunto = QStringLiteral(
    "select fnMoverProcessoAssunto(:intProcessoId, :intMunicipioComarcaId, :intOrdem, :intPasso)"
    " as intOrdem");

// Ends the refusals of both Adicionar and Remover; the leading line break sets it on a line of its
// own.
const QString kRefacaPesquisa =
    QStringLiteral("\nPor favor, feche esta tela, refaça e pesquisa e tente novamente!");

}  // namespace

// The controls are children of the tab, which deletes them. The tree controller is only pointed
// to, so it has to outlive this page, and it does not know the page's tree until LigarArvore runs.
TPaginaAlteracaoAssuntos::TPaginaAlteracaoAssuntos(QWidget* aba, TArvoreAssuntos* arvore)
    : QObject(aba), arvore_(arvore) {
    auto* corpo = new QHBoxLayout(aba);
    auto* esquerda = new QVBoxLayout;
    tvAssuntos = new QTreeWidget(aba);
    tvAssuntos->setObjectName(QStringLiteral("tvAssuntos"));
    tvAssuntos->setHeaderHidden(true);
    memAssunto = new TDBMemo(aba, QStringLiteral("memAssunto"));
    memAssunto->setReadOnly(true);
    memAssunto->setMaximumHeight(60);
    strDispositivoLegalAssunto = new TEdit(aba, QStringLiteral("strDispositivoLegalAssunto"));
    strArtigoAssunto = new TEdit(aba, QStringLiteral("strArtigoAssunto"));
    strGlossarioAssunto = new TDBMemo(aba, QStringLiteral("strGlossarioAssunto"));
    strGlossarioAssunto->setMaximumHeight(50);
    for (TEdit* detalhe : {strDispositivoLegalAssunto, strArtigoAssunto})
        detalhe->setReadOnly(true);
    strGlossarioAssunto->setReadOnly(true);
    esquerda->addWidget(tvAssuntos, 1);
    esquerda->addWidget(memAssunto);
    auto* detalhes = new QGridLayout;
    LinhaRotulada(detalhes, 0, 0, Rotulo(aba, {}, QStringLiteral("Dispositivo legal")),
                  strDispositivoLegalAssunto);
    LinhaRotulada(detalhes, 0, 2, Rotulo(aba, {}, QStringLiteral("Artigo")), strArtigoAssunto);
    esquerda->addLayout(detalhes);
    esquerda->addWidget(Rotulo(aba, {}, QStringLiteral("Glossário:")));
    esquerda->addWidget(strGlossarioAssunto);
    corpo->addLayout(esquerda, 3);

    auto* direita = new QVBoxLayout;
    // The search box gets the same controller that LigarArvore binds to tvAssuntos, so the search
    // and the page work on one tree.
    PesquisaAssunto = new TCaixaPesquisaAssunto(aba, arvore);
    direita->addWidget(PesquisaAssunto);
    direita->addWidget(Rotulo(aba, {}, QStringLiteral("Assuntos cadastrados:")));
    grdAssuntos = new QTableWidget(0, 2, aba);
    grdAssuntos->setObjectName(QStringLiteral("grdAssuntos"));
    grdAssuntos->setHorizontalHeaderLabels({QStringLiteral("Ordem"), QStringLiteral("Assunto")});
    // Remover and OrdemAtual act on the current row alone, hence whole rows and one at a time.
    // Editing is off because OrdemAtual reads the order back from the cell's text, and a typed
    // change would reach the database as a wrong place.
    grdAssuntos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdAssuntos->setSelectionMode(QAbstractItemView::SingleSelection);
    grdAssuntos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdAssuntos->horizontalHeader()->setStretchLastSection(true);
    grdAssuntos->verticalHeader()->hide();
    direita->addWidget(grdAssuntos, 1);
    auto* botoes = new QHBoxLayout;
    btnAdicionarAssunto =
        BotaoTexto(aba, QStringLiteral("btnAdicionarAssunto"), QStringLiteral("Adicionar"));
    btnRemoverAssunto =
        BotaoTexto(aba, QStringLiteral("btnRemoverAssunto"), QStringLiteral("Remover"));
    btnSubirAssunto = BotaoTexto(aba, QStringLiteral("btnSubirAssunto"), QStringLiteral("▲"));
    btnSubirAssunto->setToolTip(QStringLiteral("Subir um nível."));
    btnDescerAssunto = BotaoTexto(aba, QStringLiteral("btnDescerAssunto"), QStringLiteral("▼"));
    btnDescerAssunto->setToolTip(QStringLiteral("Descer um nível."));
    for (QPushButton* b :
         {btnAdicionarAssunto, btnRemoverAssunto, btnSubirAssunto, btnDescerAssunto})
        botoes->addWidget(b);
    direita->addLayout(botoes);
    corpo->addLayout(direita, 2);
}

// The tree and the detail controls are handed over before anything is built, so that the
// controller has its targets when MontarArvore runs.
void TPaginaAlteracaoAssuntos::LigarArvore(DataSetMemoria* assuntos) {
    arvore_->LigarArvore(tvAssuntos);
    arvore_->MemoAssunto = memAssunto;
    arvore_->MemoGlossario = strGlossarioAssunto;
    arvore_->EditArtigo = strArtigoAssunto;
    arvore_->EditDispositivoLegal = strDispositivoLegalAssunto;
    // Without a list the controls stay bound and nothing is built.
    if (!assuntos) return;
    arvore_->LigarDataSet(assuntos);
    // Only the tree's own error is caught and shown, which leaves the page open; other exceptions
    // pass to the caller.
    try {
        arvore_->MontarArvore();
    } catch (const ErroArvoreAssuntos& erro) {
        MensagemErro(erro.mensagem());
    }
}

bool ProcessoDoEscolhedorNaAlteracao(int processoId, const QString& recusa) {
    TFormEscolherProcessoNovo2* escolha = FormEscolherProcessoNovo2();
    // With no chooser there is nothing to disagree with, so the answer is true. With a chooser on
    // case 120, a page on 120 passes, while a page on 121 shows the refusal and gets false.
    if (!escolha || escolha->ProcessoEscolhido == processoId) return true;
    ShowMessage(recusa);
    return false;
}

// Replaces the whole grid. Old rows go first, so repeated calls don't pile up, and the selection
// goes with them; a caller that wants it back has to select again, as Mover does.
void TPaginaAlteracaoAssuntos::Abrir(int processoId) {
    Query consulta(Sessao().Conexao, kSqlAssuntos);
    consulta.ParamByName("intProcessoId") = processoId;
    consulta.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    consulta.Open();
    grdAssuntos->setRowCount(0);
    for (consulta.First(); !consulta.Eof(); consulta.Next()) {
        const int linha = grdAssuntos->rowCount();
        grdAssuntos->insertRow(linha);
        auto* ordem = new QTableWidgetItem(consulta.FieldByName(u"intOrdem").AsString());
        // The key travels with the row because the order can't identify a subject for long: it
        // changes with moves and removals. Remover reads the key from here.
        ordem->setData(Qt::UserRole, consulta.FieldByName(u"intProcessoAssuntoId").AsInteger());
        grdAssuntos->setItem(linha, 0, ordem);
        grdAssuntos->setItem(
            linha, 1, new QTableWidgetItem(consulta.FieldByName(u"strProcessoAssunto").AsString()));
    }
}

// Answers 0 when no row is current, when the cell is absent or when its text is no number, so the
// single test for a positive order in Mover covers these cases.
int TPaginaAlteracaoAssuntos::OrdemAtual() const {
    const int linha = grdAssuntos->currentRow();
    if (linha < 0 || !grdAssuntos->item(linha, 0)) return 0;
    return grdAssuntos->item(linha, 0)->text().toInt();
}

void TPaginaAlteracaoAssuntos::Adicionar(int processoId) {
    if (!ProcessoDoEscolhedorNaAlteracao(
            processoId, QStringLiteral("Não foi possível incluir o assunto. O número de "
                                       "processo carregado para esta tela é diferente do "
                                       "processo escolhido na tela anterior.") +
                            kRefacaPesquisa))
        return;
    // Only a leaf of the tree can be added: a node with children, or no node at all, ends the call
    // without a message, as does a node whose subject number is not positive.
    QTreeWidgetItem* no = tvAssuntos->currentItem();
    if (!no || no->childCount() > 0) return;
    const int assunto = TArvoreAssuntos::AssuntoDoNo(no);
    if (assunto <= 0) return;
    TSessao& sessao = Sessao();
    Query cadastrar(sessao.Conexao, kSqlCadastrarAssunto);
    cadastrar.ParamByName("intProcessoId") = processoId;
    cadastrar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    cadastrar.ParamByName("intAssuntoId") = assunto;
    cadastrar.ParamByName("strProcessoAssunto") = no->text(0);
    cadastrar.ParamByName("intUsuarioId") = sessao.UsuarioId;
    cadastrar.Open();
    // The procedure reports a refusal as a row with a nonzero erro and its text in MSG. The list
    // is read again in either case.
    if (cadastrar.FieldByName(u"erro").AsInteger() != 0)
        ShowMessage(cadastrar.FieldByName(u"MSG").AsString());
    Abrir(processoId);
}

void TPaginaAlteracaoAssuntos::Remover(int processoId) {
    if (!ProcessoDoEscolhedorNaAlteracao(
            processoId, QStringLiteral("Não foi possível remover o assunto. O número de "
                                       "processo carregado para esta tela é diferente do "
                                       "processo escolhido na tela anterior.") +
                            kRefacaPesquisa))
        return;
    // The row is checked before the question, so the clerk is not asked to confirm the removal of
    // nothing.
    const int linha = grdAssuntos->currentRow();
    if (linha < 0) return;
    if (!Confirmar(QStringLiteral("Deseja realmente excluir o assunto selecionado?"))) return;
    Query remover(Sessao().Conexao, kSqlRemoverAssunto);
    remover.ParamByName("intProcessoAssuntoId") =
        grdAssuntos->item(linha, 0)->data(Qt::UserRole).toInt();
    remover.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    remover.Open();
    Abrir(processoId);
}

// The order and the step go to the database, which decides the new place. With three subjects,
// order 2 and step -1, an answer of 1 makes the refilled grid select row 0.
void TPaginaAlteracaoAssuntos::Mover(int processoId, int passo) {
    const int ordem = OrdemAtual();
    if (ordem <= 0) return;
    Query mover(Sessao().Conexao, kSqlMoverAssunto);
    mover.ParamByName("intProcessoId") = processoId;
    mover.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    mover.ParamByName("intOrdem") = ordem;
    mover.ParamByName("intPasso") = passo;
    mover.Open();
    const int nova = mover.FieldByName(u"intOrdem").AsInteger();
    Abrir(processoId);
    // Orders count from 1 and rows from 0. The selection comes after Abrir, which would have
    // dropped it, and an answer outside the list, such as 0 or 4 among three rows, selects
    // nothing.
    if (nova >= 1 && nova <= grdAssuntos->rowCount()) grdAssuntos->selectRow(nova - 1);
}
