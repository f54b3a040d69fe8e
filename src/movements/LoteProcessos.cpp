/*
 * Supplies the pieces that the batch screens put together: SQL fragments, lookups in the session's
 * district, upkeep of the picked cases, and ready-made controls. A picked case is known by its
 * item text, which ItemAtualLote makes from the grid's current row; the same text is the key in
 * ListaLote and the line in the list boxes, so adding and removing must go through IncluirNoLote
 * and RemoverDoLote to keep them in step. The functions keep no batch state of their own: the
 * caller owns the list, the queries and the boxes and passes them in.
 */
#include "movements/LoteProcessos.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QVBoxLayout>

#include "framework/EventosControles.h"
#include "framework/PesquisaRapida.h"
#include "framework/Sessao.h"
#include "framework/SqlProcesso.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"

namespace {

const QString kSqlCustas = QStringLiteral(
    "select fnProcessoCustasPendentes(:intMunicipioComarcaId, :intProcessoId) as pendente");

}  // namespace

QString SqlColunasProcessoLote(const QString& colunaClasse) {
    return QStringLiteral(
               "       p.intProcessoId, d.dtaDistribuicao, p.dtaAbertura, c.strCartorio,\n"
               "       coalesce(ta.strTipoAcao, 'NÃO DISPONÍVEL') as strTipoAcao,\n"
               "       coalesce(cc.strClasseCNJDescricao, cc.strClasseCNJ, 'NÃO DISPONÍVEL') as ") +
           colunaClasse +
           QStringLiteral(
               ",\n"
               "       s.strProcessoStatus, lpad(coalesce(p.strNumeroUnico, ''), 25, "
               "'0') as strNumeroUnico");
}

// The history and status joins are inner, so a case without a current status row drops out. Action
// type and class are left joins: a case lacking them stays, and the column list fills the gap. The
// text is built on the first call and the reference stays valid afterwards.
const QString& SqlProcessoLote() {
    static const QString sql =
        SqlProcessoNoCartorio() +
        QStringLiteral(
            "  join tblProcessoStatusHistorico h on h.intProcessoStatusHistoricoId = "
            "r.intProcessoStatusHistoricoId\n"
            "   and h.intMunicipioComarcaId = r.intMunicipioComarcaId\n"
            "  join tblProcessoStatus s on s.intProcessoStatusId = h.intProcessoStatusId\n"
            "  left join tblTipoAcao ta on ta.intTipoAcaoId = p.intTipoAcaoId\n"
            "  left join tblClasseCNJ cc on cc.intClasseCNJId = p.intClasseCNJId\n");
    return sql;
}

const QString& PerguntaApensoLote() {
    static const QString texto = QStringLiteral(
        "Este processo está apensado a outro(s). A baixa deste processo acarretará no seu "
        "desapensamento.\rDeseja continuar?");
    return texto;
}

// Closing first lets the same query be used again when the office changes; the statement must have
// both parameters named here.
void AbrirNoCartorioLote(TADOQuery& consulta, int cartorioId) {
    consulta.Close();
    consulta.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    consulta.ParamByName("intCartorioId") = cartorioId;
    consulta.Open();
}

// The query is opened for the office before the combo receives it.
void AbrirJuizesLote(TADOQuery& sqlJuiz, TwwDBLookupCombo& juiz, int cartorioId) {
    AbrirNoCartorioLote(sqlJuiz, cartorioId);
    juiz.DefinirConsulta(sqlJuiz);
}

// The false returned after an error looks the same to the caller as a case without pending costs;
// only the message tells them apart.
bool CustasPendentesLote(int processoId) {
    try {
        Query custas(Sessao().Conexao, kSqlCustas);
        custas.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        custas.ParamByName("intProcessoId") = processoId;
        custas.Open();
        return custas.FieldByName("pendente").AsBoolean();
    } catch (const std::exception& erro) {
        ShowMessage(QStringLiteral("Erro ao pesquisar custas.\r\rMensagem: ") +
                    MensagemDaExcecao(erro));
        return false;
    }
}

QString ItemAtualLote(const TADOQuery& processos) {
    // An inactive query is treated like an empty one, so this may be called before the grid's
    // query is opened.
    if (!processos.Active() || processos.IsEmpty()) return {};
    return TextoItemLote(processos.FieldByName("strNumeroUnico").AsString(),
                         processos.FieldByName("intProcessoId").AsInteger());
}

// Itens and Custas run in parallel: the position found in one is the index into the other.
QString CustasDoItemLote(const ListaLote& lista, const QString& item) {
    const qsizetype i = lista.Itens().indexOf(item);
    return i < 0 ? QStringLiteral("N") : lista.Custas().at(i);
}

void IncluirNoLote(ListaLote& lista, QListWidget* caixa, QAbstractItemView* grade,
                   const QString& item, const QString& custas) {
    // The box gets a line only when the list accepted the item, so picking a case twice leaves one
    // line. The grid is repainted in either case.
    if (lista.Incluir(item, custas)) caixa->addItem(item);
    grade->viewport()->update();
}

QString RemoverDoLote(ListaLote& lista, std::initializer_list<QListWidget*> caixas,
                      QAbstractItemView* grade, const QString& item) {
    // The answer must be read before the removal; afterwards the item would no longer be found and
    // "N" would come back for every case.
    const QString custas = CustasDoItemLote(lista, item);
    lista.Remover(item);
    // findItems returns its own list, so deleting lines does not disturb the loop. The row is
    // looked up again for each line because earlier removals shift it, and takeItem hands
    // ownership over, hence the delete.
    for (QListWidget* caixa : caixas)
        for (QListWidgetItem* linha : caixa->findItems(item, Qt::MatchExactly))
            delete caixa->takeItem(caixa->row(linha));
    grade->viewport()->update();
    return custas;
}

QString ItemAApagarLote(const TwwDBGrid& grade, const TADOQuery& processos,
                        const QListWidget& caixa) {
    // Focus decides which of the two selections is meant, since the grid and the box can both have
    // a current line.
    if (grade.hasFocus()) return ItemAtualLote(processos);
    const QListWidgetItem* linha = caixa.currentItem();
    return linha ? linha->text() : QString();
}

// The callbacks are copied into connections that last as long as the grid, so whatever they
// capture must live that long too.
void PrepararGradeLote(TwwDBGrid& grade, TDataSource* dados, const QStringList& colunas,
                       std::function<void()> escolher, std::function<void()> apagar) {
    grade.SetSelected(colunas);
    grade.SetDataSource(dados);
    grade.setSelectionBehavior(QAbstractItemView::SelectRows);
    grade.setEditTriggers(QAbstractItemView::NoEditTriggers);
    QObject::connect(&grade, &QAbstractItemView::doubleClicked, &grade, [escolher] { escolher(); });
    QObject::connect(&grade, &TwwDBGrid::TeclaPressionada, &grade,
                     [escolher, apagar](int tecla, auto) {
                         // Return and the keypad's Enter are separate key codes in Qt, so both are
                         // tested.
                         if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) escolher();
                         if (tecla == Qt::Key_Delete) apagar();
                     });
}

// The search keeps the processos pointer and reads it each time Lista is called, so the query must
// outlive the search.
TPesquisaRapida* NovaPesquisaLote(QWidget* pai, TEventosControles& eventos, TADOQuery* processos,
                                  std::function<void()> encontrado) {
    auto* pesquisa =
        new TPesquisaRapida(pai, eventos,
                            {QStringLiteral("btLocalizarProcesso"), QStringLiteral("Localizar"),
                             QStringLiteral("Entre com o número do processo."), true});
    pesquisa->setTitle(QStringLiteral("Pesquisa rápida"));
    pesquisa->Lista = [processos] { return static_cast<Query*>(processos); };
    QObject::connect(pesquisa, &TPesquisaRapida::Encontrado, pesquisa,
                     [encontrado] { encontrado(); });
    return pesquisa;
}

// Creates the controls without placing them: the caller puts them in its own layout. The labels
// belong to pai, so the returned struct only points at them and must not delete them.
DadosLote NovosDadosLote(QWidget* pai) {
    DadosLote dados;
    dados.juiz = new TwwDBLookupCombo(pai, QStringLiteral("intjuizid"));
    dados.juiz->Tag = 1;
    dados.juiz->LookupField = QStringLiteral("intJuizId");
    dados.juiz->Selected = {QStringLiteral("strJuiz\t40\tJuiz(a)")};
    dados.juiz->setMaxVisibleItems(10);
    dados.rotuloJuiz = new QLabel(QStringLiteral("Juiz(a)"), pai);
    dados.rotuloJuiz->setBuddy(dados.juiz);
    dados.motivo = new TMemo(pai, QStringLiteral("strMotivo"));
    dados.motivo->Tag = 1;
    dados.rotuloMotivo = new QLabel(QStringLiteral("Justificativa"), pai);
    dados.rotuloMotivo->setBuddy(dados.motivo);
    dados.isentarCustas =
        new TCheckBox(pai, QStringLiteral("ckIsentarCustas"), QStringLiteral("Isentar Custas"));
    dados.isentarCustas->Tag = 1;
    // A child hidden explicitly stays hidden when its parent is shown, so the box does not appear
    // with the form.
    dados.isentarCustas->hide();
    return dados;
}

// The labels and the bar are children of the panel, so showing or hiding the panel is enough for
// all of them. The caller places the panel, and updates the two messages and the bar through the
// returned pointers.
PainelLote NovoPainelLote(QWidget* pai) {
    PainelLote painel;
    painel.painel = new QWidget(pai);
    painel.painel->setObjectName(QStringLiteral("pnlLote"));
    auto* progresso = new QVBoxLayout(painel.painel);
    progresso->addWidget(new QLabel(QStringLiteral(" Por favor, aguarde..."), painel.painel));
    painel.mensagem1 = new QLabel(painel.painel);
    painel.mensagem2 = new QLabel(painel.painel);
    painel.barra = new QProgressBar(painel.painel);
    progresso->addWidget(painel.mensagem1);
    progresso->addWidget(painel.mensagem2);
    progresso->addWidget(painel.barra);
    painel.painel->hide();
    return painel;
}
