/*
 * Lists the parties linked to a case and shows the current one's detail, lawyers, articles and
 * history below the list. Abrir binds the case and opens the list; each move in it reaches
 * MostrarParteAtual, which fills the detail and reopens the three dependent queries. A save
 * compares the screen with the stored row, writes the differences and reopens the list on the same
 * link. The chosen rows are a separate set of link ids, independent of the current row, which the
 * grid's delegate paints and the exclusion check reads.
 */
#include "intake/AbaPartesProcesso.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "framework/dmXML.h"
#include "platform/Mensagens.h"

namespace {

// clang-format off
// The links of the case with their party, side, qualification and representatives.
const QString kSqlParte = QStringLiteral(
    "select pp.intProcessoParteId, pp.intParteId, pa.strParte, tp.strTipoParticipacao,\n"
    "       case when tp.bolAtivoPassivo = 'A' then 'ATIVA' else 'PASSIVA' end as strTipoParte,\n"
    "       tp.bolAtivoPassivo, q.strQualificacao,\n"
    "       case when pa.intTipoParteId = 1 then pf.strMae else pj.strNomeFantasia end as MaeFantasia,\n"
    "       pp.bolParteExcluida, pp.bolSegredoJustica, pp.bolParteAutora, pp.bolPreso,\n"
    "       pp.intTipoParticipacaoId, pp.intQualificacaoId, pp.strJustificativaExclusao,\n"
    "       pp.intParteId_Representante1, pp.intParteId_Representante2,\n"
    "       r1.strParte as Representante1, r2.strParte as Representante2\n"
    "  from tblProcessoParte pp\n"
    "  join tblParte pa on pa.intParteId = pp.intParteId\n"
    "  left join tblTipoParticipacao tp on tp.intTipoParticipacaoId = pp.intTipoParticipacaoId\n"
    "  left join tblQualificacao q on q.intQualificacaoId = pp.intQualificacaoId\n"
    "  left join tblParte r1 on r1.intParteId = pp.intParteId_Representante1\n"
    "  left join tblParte r2 on r2.intParteId = pp.intParteId_Representante2\n"
    "  left join lateral (select f.strMae from tblParteFisica f where f.intParteId = pa.intParteId\n"
    "                      order by f.intParteFisicaId limit 1) pf on true\n"
    "  left join lateral (select j.strNomeFantasia from tblParteJuridica j\n"
    "                      where j.intParteId = pa.intParteId\n"
    "                      order by j.intParteJuridicaId limit 1) pj on true\n"
    " where pp.intProcessoId = :intProcessoId and pp.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by pp.intTipoParticipacaoId, pp.intProcessoParteId");

// The participations the case's class allows.
const QString kSqlParticipacao = QStringLiteral(
    "select tp.intTipoParticipacaoId, tp.strTipoParticipacao\n"
    "  from tblTipoParticipacao tp\n"
    "  join tblClasseCNJTipoParticipacao c on c.intTipoParticipacaoId = tp.intTipoParticipacaoId\n"
    " where c.intClasseCNJId = :intClasseCNJId\n"
    " order by tp.strTipoParticipacao");

// Tied to the link (intProcessoParteId) and not to the party, so a party present in two cases has
// its own lawyers in each. The rows come in the order of their ids.
const QString kSqlAdvogados = QStringLiteral(
    "select ppa.intProcessoParteAdvogadoId, a.strAdvogado, a.strOAB\n"
    "  from tblProcessoParteAdvogado ppa\n"
    "  join tblAdvogado a on a.intAdvogadoId = ppa.intAdvogadoId\n"
    " where ppa.intProcessoParteId = :intProcessoParteId\n"
    " order by ppa.intProcessoParteAdvogadoId");

// The only one of the three dependent queries that also takes the district, which is why
// MostrarParteAtual looks for that parameter before setting it. The left join keeps an article
// that has no requester.
const QString kSqlArtigos = QStringLiteral(
    "select ppa.intProcessoParteArtigoId, ar.strNumeroArtigo, ar.strNumeroParagrafo, l.intAno,\n"
    "       l.strQualificacaoLei, ts.strTipoSolicitante\n"
    "  from tblProcessoParteArtigo ppa\n"
    "  join tblArtigo ar on ar.intArtigoId = ppa.intArtigoId\n"
    "  join tblLei l on l.intLeiId = ar.intLeiId\n"
    "  left join tblTipoSolicitante ts on ts.intTipoSolicitanteId = ppa.intTipoSolicitanteId\n"
    " where ppa.intProcessoParteId = :intProcessoParteId\n"
    "   and ppa.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by ar.strNumeroArtigo");

// The left join keeps an event whose type is missing. Events of the same date are ordered by the
// name of their type.
const QString kSqlHistorico = QStringLiteral(
    "select h.intProcessoParteHistoricoId, h.dtaEvento, te.strTipoEvento, h.intGuiaVEP,\n"
    "       h.dtaTransitoEmJulgado, h.strComplemento\n"
    "  from tblProcessoParteHistorico h\n"
    "  left join tblTipoEvento te on te.intTipoEventoId = h.intTipoEventoId\n"
    " where h.intProcessoParteId = :intProcessoParteId\n"
    " order by h.dtaEvento, te.strTipoEvento");

// The detail's columns are fixed; a null value keeps the stored one.
const QString kSqlSalvarParte = QStringLiteral(
    "update tblProcessoParte\n"
    "   set intTipoParticipacaoId = coalesce(cast(:intTipoParticipacaoId as integer), intTipoParticipacaoId),\n"
    "       intQualificacaoId = coalesce(cast(:intQualificacaoId as integer), intQualificacaoId),\n"
    "       bolSegredoJustica = coalesce(cast(:bolSegredoJustica as char(1)), bolSegredoJustica),\n"
    "       bolParteAutora = coalesce(cast(:bolParteAutora as char(1)), bolParteAutora)\n"
    " where intMunicipioComarcaId = :intMunicipioComarcaId and intProcessoId = :intProcessoId\n"
    "   and intProcessoParteId = :intProcessoParteId and intParteId = :intParteId");
// clang-format on

// The upper panel's height, taller when a representative is shown.
constexpr int kAlturaSuperior = 210;
// Thirty pixels more than kAlturaSuperior. MostrarParteAtual chooses between the two each time it
// shows a row.
constexpr int kAlturaComRepresentante = 240;

// Chosen rows in bold on a yellow ground, excluded parties in red: the
// grid's own selection only follows the current row.
class DelegadoPartes : public QStyledItemDelegate {
  public:
    // The grid is the delegate's parent and deletes it, so grdPartes must exist before the
    // delegate is created. The page is only borrowed.
    explicit DelegadoPartes(TAbaPartesProcesso* aba)
        : QStyledItemDelegate(aba->grdPartes), aba_(aba) {}

  protected:
    // Reads the cells straight from the result by row number and never moves SqlParte: a move
    // would run AfterScroll and reload the detail in the middle of painting. It relies on grid row
    // n being result row n, so sorting the view alone would colour the wrong parties.
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override {
        QStyledItemDelegate::initStyleOption(opcao, indice);
        const auto resultado = aba_->SqlParte->Result();
        // The grid may ask for a cell while the query is closed or has fewer rows than the view
        // still knows; such a cell keeps the default look.
        if (!aba_->SqlParte->Active() || !resultado || indice.row() >= resultado->Linhas()) return;
        const Campo excluida(resultado.get(), indice.row(),
                             resultado->IndiceColuna(u"bolParteExcluida"));
        const Campo id(resultado.get(), indice.row(),
                       resultado->IndiceColuna(u"intProcessoParteId"));
        // Chosen rows stand out from the current one, which the grid highlights.
        if (aba_->EstaSelecionada(id.AsInteger())) {
            opcao->font.setBold(true);
            if (!(opcao->state & QStyle::State_Selected))
                opcao->backgroundBrush = QColor(255, 236, 160);
        }
        // Both text colours are set, so an excluded party stays red when its row is the current
        // one too. A row that is chosen, excluded and not current ends up bold and red on yellow.
        if (excluida.AsString() == u"S") {
            opcao->palette.setColor(QPalette::Text, Qt::red);
            opcao->palette.setColor(QPalette::HighlightedText, Qt::red);
        }
    }

  private:
    TAbaPartesProcesso* aba_;
};

// Builds a grid bound to a query. Each column entry gives field, width and title separated by
// tabs, as in "strParte", 32, "Parte". The data source takes its name from the query, so SqlParte
// gives "dsSqlParte"; the query therefore needs its object name beforehand.
TwwDBGrid* Lista(QWidget* pai, const QString& nome, TADOQuery* consulta,
                 const QStringList& colunas) {
    auto* grade = new TwwDBGrid(pai, nome);
    grade->SetSelected(colunas);
    grade->SetDataSource(
        new TDataSource(pai, QStringLiteral("ds") + consulta->objectName(), consulta));
    return grade;
}

}  // namespace

// The order matters: the queries come first because Lista binds the grids to them, then the
// widgets, and the scroll handler only when everything it touches exists. No query is opened here;
// the page stays blank until Abrir is called.
TAbaPartesProcesso::TAbaPartesProcesso(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("AbaPartesProcesso"));
    Conexao& conexao = Sessao().Conexao;
    SqlParte = new TADOQuery(this, QStringLiteral("SqlParte"), conexao, kSqlParte);
    SqlParticipacao =
        new TADOQuery(this, QStringLiteral("SqlParticipacao"), conexao, kSqlParticipacao);
    SqlAdvogados = new TADOQuery(this, QStringLiteral("SqlAdvogados"), conexao, kSqlAdvogados);
    SqlArtigos = new TADOQuery(this, QStringLiteral("SqlArtigos"), conexao, kSqlArtigos);
    SqlHistorico = new TADOQuery(this, QStringLiteral("SqlHistorico"), conexao, kSqlHistorico);
    // The host opens them on its case.
    for (TADOQuery* q : {SqlParte, SqlParticipacao, SqlAdvogados, SqlArtigos, SqlHistorico})
        q->Tag = 1;

    auto* coluna = new QVBoxLayout(this);
    pnlSuperior = new QWidget(this);
    pnlSuperior->setObjectName(QStringLiteral("pnlSuperior"));
    auto* superior = new QVBoxLayout(pnlSuperior);
    superior->setContentsMargins(0, 0, 0, 0);
    lblExcluidas = new QLabel(QStringLiteral("As partes excluídas são mostradas na cor vermelha"),
                              pnlSuperior);
    lblExcluidas->setObjectName(QStringLiteral("lblExcluidas"));
    lblExcluidas->setStyleSheet(QStringLiteral("color: red"));
    lblPartes = new QLabel(
        QStringLiteral("   Clique no botão 'Partes' para alterar dados das partes (inclusive "
                       "documentos)"),
        pnlSuperior);
    lblPartes->setObjectName(QStringLiteral("lblPartes"));
    auto* notas = new QHBoxLayout;
    notas->addWidget(lblExcluidas);
    notas->addWidget(lblPartes, 1);
    superior->addLayout(notas);
    grdPartes =
        Lista(pnlSuperior, QStringLiteral("grdPartes"), SqlParte,
              {QStringLiteral("intParteId\t7\tCódigo"), QStringLiteral("strParte\t32\tParte"),
               QStringLiteral("strTipoParticipacao\t18\tTipo de Participação"),
               QStringLiteral("strTipoParte\t8\tTipo Parte"),
               QStringLiteral("strQualificacao\t14\tQualificação"),
               QStringLiteral("MaeFantasia\t22\tFantasia ou Mâe"),
               QStringLiteral("bolParteExcluida\t4\tExcluída\tS/N"),
               QStringLiteral("bolSegredoJustica\t4\tSegredo Justica\tS/N"),
               QStringLiteral("bolParteAutora\t4\tAutora\tS/N"),
               QStringLiteral("bolPreso\t4\tPreso\tS/N")});
    // Needs SqlParte and the grid, both created above, since the delegate reads the page's query
    // whenever it paints.
    grdPartes->setItemDelegate(new DelegadoPartes(this));
    // Sends the grid's key presses through eventFilter, where Enter and Space toggle the choice of
    // the current row.
    grdPartes->installEventFilter(this);
    // The clicked index is not used: AlternarSelecao acts on the query's current row.
    connect(grdPartes, &QAbstractItemView::doubleClicked, this, [this] { AlternarSelecao(); });
    superior->addWidget(grdPartes, 1);
    coluna->addWidget(pnlSuperior);

    auto* inferior = new QHBoxLayout;
    coluna->addLayout(inferior, 1);
    auto* detalhe = new QVBoxLayout;
    gbDetalheParte = new QGroupBox(this);
    gbDetalheParte->setObjectName(QStringLiteral("gbDetalheParte"));
    auto* grade = new QGridLayout(gbDetalheParte);
    intTipoParticipacaoId =
        new TwwDBLookupCombo(gbDetalheParte, QStringLiteral("intTipoParticipacaoId"));
    intTipoParticipacaoId->LookupField = QStringLiteral("intTipoParticipacaoId");
    intTipoParticipacaoId->Selected = {QStringLiteral("strTipoParticipacao\t40\tParticipação")};
    intQualificacaoId = new TwwDBLookupCombo(gbDetalheParte, QStringLiteral("intQualificacaoId"));
    intQualificacaoId->LookupField = QStringLiteral("intQualificacaoId");
    intQualificacaoId->Selected = {QStringLiteral("strQualificacao\t40\tQualificação")};
    bolParteAutora = new TCheckBox(gbDetalheParte, QStringLiteral("bolParteAutora"),
                                   QStringLiteral("Parte autora"));
    bolSegredoJustica = new TCheckBox(gbDetalheParte, QStringLiteral("bolSegredoJustica"),
                                      QStringLiteral("Segredo de Justiça"));
    lblRepresentante1 = new QLabel(gbDetalheParte);
    lblRepresentante1->setObjectName(QStringLiteral("lblRepresentante1"));
    lblRepresentante2 = new QLabel(gbDetalheParte);
    lblRepresentante2->setObjectName(QStringLiteral("lblRepresentante2"));
    btnSalvarParte = new QPushButton(QStringLiteral("Salvar "), gbDetalheParte);
    btnSalvarParte->setObjectName(QStringLiteral("btnSalvarParte"));
    grade->addWidget(new QLabel(QStringLiteral("Participação:"), gbDetalheParte), 0, 0);
    grade->addWidget(intTipoParticipacaoId, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Qualificação:"), gbDetalheParte), 1, 0);
    grade->addWidget(intQualificacaoId, 1, 1);
    grade->addWidget(bolParteAutora, 2, 0);
    grade->addWidget(bolSegredoJustica, 2, 1);
    grade->addWidget(lblRepresentante1, 3, 0, 1, 2);
    grade->addWidget(lblRepresentante2, 4, 0, 1, 2);
    grade->addWidget(btnSalvarParte, 5, 1, Qt::AlignRight);
    grade->setRowStretch(6, 1);
    detalhe->addWidget(gbDetalheParte, 1);

    // Shares the column with gbDetalheParte. MostrarParteAtual shows one or the other, depending
    // on whether the party is excluded.
    pnlExclusao = new QWidget(this);
    pnlExclusao->setObjectName(QStringLiteral("pnlExclusao"));
    auto* exclusao = new QVBoxLayout(pnlExclusao);
    exclusao->addWidget(new QLabel(QStringLiteral("  Motivo da Exclusão da Parte:"), pnlExclusao));
    strJustificativaExclusao = new QLabel(pnlExclusao);
    strJustificativaExclusao->setObjectName(QStringLiteral("strJustificativaExclusao"));
    strJustificativaExclusao->setWordWrap(true);
    strJustificativaExclusao->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    exclusao->addWidget(strJustificativaExclusao, 1);
    pnlExclusao->hide();
    detalhe->addWidget(pnlExclusao, 1);
    inferior->addLayout(detalhe, 2);

    PaginaParte = new QTabWidget(this);
    PaginaParte->setObjectName(QStringLiteral("PaginaParte"));
    // Creates a tab page with its own layout. The layout installs itself on the page, so the code
    // below reaches it through layout() and no pointer to it is kept.
    const auto aba = [this](const QString& titulo) {
        auto* pagina = new QWidget(PaginaParte);
        new QVBoxLayout(pagina);
        PaginaParte->addTab(pagina, titulo);
        return pagina;
    };
    QWidget* advogados = aba(QStringLiteral("Advogados"));
    grdAdvogados =
        Lista(advogados, QStringLiteral("grdAdvogados"), SqlAdvogados,
              {QStringLiteral("strAdvogado\t40\tAdvogado"), QStringLiteral("strOAB\t12\tOAB")});
    advogados->layout()->addWidget(grdAdvogados);
    QWidget* artigos = aba(QStringLiteral("Artigos"));
    grdArtigos = Lista(artigos, QStringLiteral("grdArtigos"), SqlArtigos,
                       {QStringLiteral("strNumeroArtigo\t10\tNum.Artigo"),
                        QStringLiteral("strNumeroParagrafo\t10\tNum.Parágrafo"),
                        QStringLiteral("intAno\t8\tAno Lei"),
                        QStringLiteral("strQualificacaoLei\t25\tQualificação"),
                        QStringLiteral("strTipoSolicitante\t15\tSolicitante")});
    artigos->layout()->addWidget(grdArtigos);
    QWidget* historico = aba(QStringLiteral("Histórico"));
    grdHistorico = Lista(
        historico, QStringLiteral("grdHistorico"), SqlHistorico,
        {QStringLiteral("dtaEvento\t10\tData"), QStringLiteral("strTipoEvento\t25\tTipo de Evento"),
         QStringLiteral("intGuiaVEP\t8\tGuia VEP"),
         QStringLiteral("dtaTransitoEmJulgado\t10\tTrânsito em Julgado"),
         QStringLiteral("strComplemento\t30\tComplemento")});
    historico->layout()->addWidget(grdHistorico);
    inferior->addWidget(PaginaParte, 3);

    pnlSuperior->setFixedHeight(kAlturaSuperior);
    // Set only after the detail, the tabs and the labels exist, because the handler writes to all
    // of them.
    SqlParte->AfterScroll = [this](TADOQuery&) { MostrarParteAtual(); };
    connect(btnSalvarParte, &QPushButton::clicked, this, [this] { SalvarParteClick(); });
    // The qualifications come from the shared cache and do not depend on the case, so they are
    // bound once here. The participations depend on the class and are read again by each Abrir.
    if (TdmXML* cache = dmXML())
        cache->FiltrarLookup(intQualificacaoId, cache->cdsXMLQualificacao, QString());
    // Puts the page in its "no current party" state, the same one MostrarParteAtual falls back to
    // when the list is empty.
    Limpar();
}

// Must run before the page is used for a case. It drops the choice, because the ids in it are
// links of the previous case. The participations are loaded before the parties, since showing a
// party sets its participation in that combo.
void TAbaPartesProcesso::Abrir(int processo, int classe) {
    processo_ = processo;
    selecionadas_.clear();
    SqlParticipacao->Close();
    SqlParticipacao->ParamByName("intClasseCNJId") = classe;
    SqlParticipacao->Open();
    intTipoParticipacaoId->DefinirConsulta(*SqlParticipacao);
    // The query is closed before its parameters change, so that Open runs it again for the new
    // case.
    SqlParte->Close();
    SqlParte->ParamByName("intProcessoId") = processo;
    SqlParte->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlParte->Open();
    SqlParte->First();
    // Called directly so that the page is also brought up to date for a case without parties,
    // whatever the scroll event has done by then.
    MostrarParteAtual();
}

// Runs the list again with the parameters Abrir left in it. The position is remembered by link id
// and not by row number: the list is ordered by participation, so a save that changes it can move
// link 57 from the third row to the first.
void TAbaPartesProcesso::ReabrirPartes() {
    const int atual = ProcessoParteAtual();
    SqlParte->Close();
    SqlParte->Open();
    // Links gone from the case are no longer chosen.
    QSet<int> presentes;
    // Has to follow Open: Selecionadas keeps only the ids found in the fresh rows, so 12, 15 and
    // 20 become 12 and 20 when link 15 is gone. With the query closed it would return nothing and
    // the choice would be lost.
    for (int id : Selecionadas()) presentes.insert(id);
    selecionadas_ = presentes;
    // Falls back to the first row when there was no current link or it is no longer in the list.
    if (atual <= 0 || !SqlParte->Locate("intProcessoParteId", atual)) SqlParte->First();
    MostrarParteAtual();
}

// Blanks the detail and closes the three dependent queries, so no rows of an earlier party remain
// in the tabs. The list of parties, the case and the chosen rows are not touched.
void TAbaPartesProcesso::Limpar() {
    gbDetalheParte->setTitle(QString());
    intTipoParticipacaoId->SetLookupValue({});
    intQualificacaoId->SetLookupValue({});
    bolParteAutora->setChecked(false);
    bolSegredoJustica->setChecked(false);
    lblRepresentante1->hide();
    lblRepresentante2->hide();
    pnlExclusao->hide();
    gbDetalheParte->show();
    for (TADOQuery* q : {SqlAdvogados, SqlArtigos, SqlHistorico}) q->Close();
}

// Returns 0 when the query is closed, empty or not on a row. The other methods test for that 0
// before they read a field of the current row.
int TAbaPartesProcesso::ProcessoParteAtual() const {
    if (!SqlParte->Active() || SqlParte->IsEmpty() || SqlParte->RecNo() <= 0) return 0;
    return SqlParte->FieldByName("intProcessoParteId").AsInteger();
}

// This is the party's id, not the link's: one party can be linked to the case more than once, so
// only ProcessoParteAtual identifies a row.
int TAbaPartesProcesso::ParteAtual() const {
    if (ProcessoParteAtual() == 0) return 0;
    return SqlParte->FieldByName("intParteId").AsInteger();
}

QString TAbaPartesProcesso::NomeParteAtual() const {
    if (ProcessoParteAtual() == 0) return {};
    return SqlParte->FieldByName("strParte").AsString();
}

// Each party once, in the order of the list: rows with parties 8, 3 and 8 give 8 and 3. Excluded
// parties are included. The rows are read from the result, so the current one does not change.
QList<int> TAbaPartesProcesso::PartesDoProcesso() const {
    QList<int> partes;
    const auto resultado = SqlParte->Result();
    if (!SqlParte->Active() || !resultado) return partes;
    const int coluna = resultado->IndiceColuna(u"intParteId");
    for (int linha = 0; linha < resultado->Linhas(); ++linha) {
        const int id = Campo(resultado.get(), linha, coluna).AsInteger();
        if (!partes.contains(id)) partes.append(id);
    }
    return partes;
}

// Walks the rows and not the set, which gives the ids in the order of the list and skips any id
// that is no longer in it.
QList<int> TAbaPartesProcesso::Selecionadas() const {
    QList<int> ids;
    const auto resultado = SqlParte->Result();
    if (!SqlParte->Active() || !resultado) return ids;
    const int coluna = resultado->IndiceColuna(u"intProcessoParteId");
    for (int linha = 0; linha < resultado->Linhas(); ++linha) {
        const int id = Campo(resultado.get(), linha, coluna).AsInteger();
        if (selecionadas_.contains(id)) ids.append(id);
    }
    return ids;
}

void TAbaPartesProcesso::AlternarSelecao() {
    const int atual = ProcessoParteAtual();
    if (atual == 0) return;
    // remove answers false when the id was not in the set, and only then is it inserted, so one
    // line covers both directions.
    if (!selecionadas_.remove(atual)) selecionadas_.insert(atual);
    // The data has not changed, so the grid has no reason to repaint by itself; without this the
    // new colours would not appear at once.
    grdPartes->viewport()->update();
}

// Clears first in both cases. With marcar true, every row of the list is then added, excluded
// parties included; if the query is closed, nothing stays chosen.
void TAbaPartesProcesso::SelecionarTodas(bool marcar) {
    selecionadas_.clear();
    const auto resultado = SqlParte->Result();
    if (marcar && SqlParte->Active() && resultado) {
        const int coluna = resultado->IndiceColuna(u"intProcessoParteId");
        for (int linha = 0; linha < resultado->Linhas(); ++linha)
            selecionadas_.insert(Campo(resultado.get(), linha, coluna).AsInteger());
    }
    grdPartes->viewport()->update();
}

void TAbaPartesProcesso::LimparSelecao() {
    SelecionarTodas(false);
}

// Turns each row into id, active side, passive side and excluded flag, and hands these with the
// chosen ids to FaltaParteAoExcluir. A closed query gives an empty text.
QString TAbaPartesProcesso::FaltaParteAoExcluirSelecionadas() const {
    QList<ParteDoProcesso> partes;
    const auto resultado = SqlParte->Result();
    if (!SqlParte->Active() || !resultado) return {};
    const int id = resultado->IndiceColuna(u"intProcessoParteId");
    // The side is read from bolAtivoPassivo because strTipoParte says 'PASSIVA' for anything but
    // 'A', even a missing participation. Here a row with neither 'A' nor 'P' counts for neither
    // side.
    const int lado = resultado->IndiceColuna(u"bolAtivoPassivo");
    const int excluida = resultado->IndiceColuna(u"bolParteExcluida");
    for (int linha = 0; linha < resultado->Linhas(); ++linha) {
        const QString l = Campo(resultado.get(), linha, lado).AsString();
        partes.append({Campo(resultado.get(), linha, id).AsInteger(), l == u"A", l == u"P",
                       Campo(resultado.get(), linha, excluida).AsString() == u"S"});
    }
    return FaltaParteAoExcluir(partes, selecionadas_);
}

// Returning true ends the handling of the key, so the grid does not act on it as well. Other keys
// and events go on as usual, including the arrows that move the current row.
bool TAbaPartesProcesso::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == grdPartes && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) {
            AlternarSelecao();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// Brings everything below the list in line with the current row. It runs on each scroll and at the
// end of Abrir and ReabrirPartes, so it must be able to run twice on the same row.
void TAbaPartesProcesso::MostrarParteAtual() {
    const int atual = ProcessoParteAtual();
    if (atual == 0) {
        Limpar();
        pnlSuperior->setFixedHeight(kAlturaSuperior);
        return;
    }
    const bool excluida = SqlParte->FieldByName("bolParteExcluida").AsString() == u"S";
    pnlExclusao->setVisible(excluida);
    // The save button sits inside this box, so hiding the box also keeps the clerk from saving an
    // excluded party. Its controls are not refilled in that case and are set again at the next
    // party that is not excluded.
    gbDetalheParte->setVisible(!excluida);
    if (excluida) {
        strJustificativaExclusao->setText(
            SqlParte->FieldByName("strJustificativaExclusao").AsString());
    } else {
        intTipoParticipacaoId->SetLookupValue(
            SqlParte->FieldByName("intTipoParticipacaoId").AsString());
        intQualificacaoId->SetLookupValue(SqlParte->FieldByName("intQualificacaoId").AsString());
        gbDetalheParte->setTitle(SqlParte->FieldByName("strParte").AsString());
        bolParteAutora->setChecked(SqlParte->FieldByName("bolParteAutora").AsString() == u"S");
        bolSegredoJustica->setChecked(SqlParte->FieldByName("bolSegredoJustica").AsString() ==
                                      u"S");
    }
    // The dependent queries are reopened for excluded parties too. Only SqlArtigos has the
    // district parameter; asking with FindParam lets one loop serve all three.
    for (TADOQuery* q : {SqlAdvogados, SqlArtigos, SqlHistorico}) {
        q->Close();
        q->ParamByName("intProcessoParteId") = atual;
        if (Parametro* comarca = q->FindParam(u"intMunicipioComarcaId"))
            *comarca = Sessao().ComarcaId;
        q->Open();
    }
    bool representante = false;
    const std::pair<QLabel*, const char*> rotulos[] = {{lblRepresentante1, "1"},
                                                       {lblRepresentante2, "2"}};
    for (const auto& [rotulo, n] : rotulos) {
        const QString sufixo = QString::fromLatin1(n);
        // The id decides whether there is a representative, not the name. The suffix builds the
        // field names: "2" gives intParteId_Representante2 for the test and Representante2 for the
        // name shown.
        const bool tem =
            !SqlParte->FieldByName(QStringLiteral("intParteId_Representante") + sufixo).IsNull();
        rotulo->setVisible(tem);
        if (tem)
            rotulo->setText(
                QStringLiteral("Representante ") + sufixo + QStringLiteral(": ") +
                SqlParte->FieldByName(QStringLiteral("Representante") + sufixo).AsString());
        representante = representante || tem;
    }
    // One representative or two give 240 pixels, none gives 210.
    pnlSuperior->setFixedHeight(representante ? kAlturaComRepresentante : kAlturaSuperior);
}

// The values as they stand in the list, for comparison with the screen. The order is
// participation, qualification, secrecy, author, and SalvarParteClick fills Tela in the same
// order; swapping the last two in one place would still compile and mix up the flags. Needs a
// current row.
DetalheParte TAbaPartesProcesso::DetalheGravado() const {
    return {SqlParte->FieldByName("intTipoParticipacaoId").AsInteger(),
            SqlParte->FieldByName("intQualificacaoId").AsInteger(),
            SqlParte->FieldByName("bolSegredoJustica").AsString() == u"S",
            SqlParte->FieldByName("bolParteAutora").AsString() == u"S"};
}

// Collects the stored and the displayed values, lets RecusaAlteracaoParte decide, and writes only
// when it returns no refusal. The check also runs with no current link, with the id then 0.
void TAbaPartesProcesso::SalvarParteClick() {
    DadosAlteracaoParte dados;
    dados.ProcessoParteId = ProcessoParteAtual();
    // Read only while a link is shown: the list has no current row otherwise.
    if (dados.ProcessoParteId != 0) dados.Gravado = DetalheGravado();
    // A combo without a choice has an empty value, which toInt turns into 0.
    dados.Tela = {intTipoParticipacaoId->LookupValue().toInt(),
                  intQualificacaoId->LookupValue().toInt(), bolSegredoJustica->isChecked(),
                  bolParteAutora->isChecked()};
    if (const std::optional<Recusa> recusa = RecusaAlteracaoParte(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    GravarAlteracoes(dados);
}

// Sends only what changed. A field without a value in alteracoes goes as null, and the update's
// coalesce then keeps the stored one: when only Segredo has a value, true, the flags and ids go as
// null, null, 'S', null. Emptying a column is therefore not possible this way.
void TAbaPartesProcesso::GravarAlteracoes(const DadosAlteracaoParte& dados) {
    const int atual = dados.ProcessoParteId;
    const AlteracoesParte alteracoes = AlteracoesDoDetalhe(dados.Gravado, dados.Tela);
    const QString nome = NomeParteAtual();
    // Three outcomes: 'S' for true, 'N' for false and null for no change. A plain bool could not
    // tell "set to no" from "leave as it is".
    const auto sn = [](const std::optional<bool>& valor) {
        return valor ? QVariant(QString(*valor ? u'S' : u'N')) : QVariant();
    };
    try {
        Query salvar(Sessao().Conexao, kSqlSalvarParte);
        salvar.ParamByName("intTipoParticipacaoId") =
            alteracoes.Participacao ? QVariant(*alteracoes.Participacao) : QVariant();
        salvar.ParamByName("intQualificacaoId") =
            alteracoes.Qualificacao ? QVariant(*alteracoes.Qualificacao) : QVariant();
        salvar.ParamByName("bolSegredoJustica") = sn(alteracoes.Segredo);
        salvar.ParamByName("bolParteAutora") = sn(alteracoes.Autora);
        salvar.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        // The case comes from the last Abrir, while the link and the party come from the current
        // row; the update matches all of them together with the district.
        salvar.ParamByName("intProcessoId") = processo_;
        salvar.ParamByName("intProcessoParteId") = atual;
        salvar.ParamByName("intParteId") = ParteAtual();
        salvar.ExecSQL();
    } catch (const std::exception&) {
        // Leaves without reopening the list, so the screen keeps the clerk's changes and the save
        // can be tried again.
        MensagemErro(QStringLiteral("Não foi possível gravar modificações. Tente outra vez"));
        return;
    }
    ShowMessage(QStringLiteral("Efetuadas alterações da parte ") + nome);
    // Reads the list again so that the grid and the next comparison start from the stored values;
    // the current link and the chosen rows are kept.
    ReabrirPartes();
}
