/*
 * Lists the judgments of one case and lets the clerk record a new one, change one or tie law
 * articles to it. EstadoEdicao steers the form: 1 browses, 2 edits the current row and 3 writes a
 * new judgment, and DataSource enables the controls to match. Moving to another tab is itself a
 * step, since pgcSentencaChange loads the selectors and passes between states 1 and 2. Saving
 * gathers the fields, lets RecusaSentenca refuse them, and then writes through the database
 * procedures and the article insert. Cancelar is the common way back to the list, so the order of
 * its steps matters to nearly all the other paths.
 */
#include "movements/FrmCadastrarSentenca.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/JuizesDaVara.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "movements/AudienciaRegras.h"
#include "movements/FormCadastrarDocumentoProcesso_0.h"
#include "movements/FormListarTipoMovimentacaoCNJ.h"
#include "movements/PartesSemCpfCnpj.h"
#include "movements/ProcessoComMagistrado.h"
#include "movements/SentencaRegras.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "records/FormDadosDivorcio.h"

namespace {

// clang-format off
const QString kSqlLista = QStringLiteral(
    "select s.intSentencaId, s.intMunicipioComarcaId, s.intProcessoId, s.dtaProlatacao, s.dtaPublicacao,\n"
    "       s.strDescritiva, s.intDocumentoId, s.intMovimentoId, d.txtDocumento,\n"
    "       coalesce(s.intTipoMovimentoCNJId, 0) as IntTipoMovimentoCNJId,\n"
    "       coalesce(t.strTipoMovimentoCNJ, ' ') as StrTipoMovimentoCNJ,\n"
    "       coalesce(t.strMovimentoCNJDescricao, ' ') as StrMovimentoCNJDescricao,\n"
    "       s.bolCancelada, s.intJuizId, j.strJuiz,\n"
    "       (select max(dv.intDivorcioIBGEId) from tblDivorcioIBGE dv where dv.intProcessoId = s.intProcessoId\n"
    "           and dv.intMunicipioComarcaId = s.intMunicipioComarcaId) as intDivorcioIBGEId\n"
    "  from tblSentenca s\n"
    "  left join tblProcessoDocumento d on d.intProcessoDocumentoId = s.intDocumentoId\n"
    "       and d.intMunicipioComarcaId = s.intMunicipioComarcaId\n"
    "  left join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = s.intTipoMovimentoCNJId\n"
    "  left join tblJuiz j on j.intJuizId = s.intJuizId\n"
    " where s.intProcessoId = :intProcessoId and s.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by s.dtaProlatacao, s.dtaPublicacao, s.intSentencaId");

// Judgment types: group 3, parent of no other type of the group.
const QString kSqlTipos = QStringLiteral(
    "select t.IntTipoMovimentoCNJid, t.StrTipoMovimentoCNJ, t.StrMovimentoCNJDescricao,\n"
    "       coalesce(t.strTipoMovimentoCNJDescricao, t.StrTipoMovimentoCNJ) as strTipoMovimentoCNJDescricao,\n"
    "       coalesce(t.IntTipoMovimentoCNJPaiId, 0) as IntTipoMovimentoCNJPaiId, t.bolSolicitaParte,\n"
    "       t.strDispositivoLegal, t.strArtigo, t.strGlossario, t.bolUltimoNivel\n"
    "  from tblTipoMovimentoCNJ t\n"
    " where t.intTipoMovimentoCNJGrupoId = 3\n"
    "   and not exists (select 1 from tblTipoMovimentoCNJ f where f.intTipoMovimentoCNJPaiId = t.intTipoMovimentoCNJId\n"
    "                      and f.intTipoMovimentoCNJGrupoId = 3)\n"
    " order by t.StrMovimentoCNJDescricao");

// Documents free for a judgment: those of a mandate or already tied to another judgment are left
// out. The judgment passed as :intSentencaId does not count as another, so its own document stays
// in the list while it is edited.
const QString kSqlDocumentos = QStringLiteral(
    "select d.intProcessoDocumentoId as intDocumentoId, d.strTitulo, d.txtDocumento from tblProcessoDocumento d\n"
    " where d.intProcessoId = :intProcessoId and d.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and coalesce(d.intMandadoId, 0) = 0\n"
    "   and not exists (select 1 from tblSentenca s where s.intDocumentoId = d.intProcessoDocumentoId\n"
    "                      and s.intMunicipioComarcaId = d.intMunicipioComarcaId and s.intSentencaId <> :intSentencaId)\n"
    " order by d.dtaProcessoDocumento desc, d.intProcessoDocumentoId desc");

const QString kSqlPartes = QStringLiteral(
    "select pp.intProcessoParteId, p.strParte from tblProcessoParte pp join tblParte p on p.intParteId = pp.intParteId\n"
    " where pp.intProcessoId = :intProcessoId and pp.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and pp.bolParteExcluida = 'N' order by p.strParte");

// The coalesce calls drop the missing pieces together with their separators, because joining text
// to null gives null: number 1234 with year 2001 and no qualification reads '1234/2001'. The year
// and the qualification also come as columns of their own for MostrarLeiArtigo.
const QString kSqlLeis = QStringLiteral(
    "select intLeiId, strNumeroLei || coalesce('/' || intAno, '') || coalesce(' - ' || strQualificacaoLei, '') as strLei,\n"
    "       intAno, strQualificacaoLei\n"
    "  from tblLei order by strNumeroLei, intAno, strQualificacaoLei");

// The identifier has to stay the first column, because the constructor's handler for the law takes
// the first cell of the first row as the article to select.
const QString kSqlArtigos = QStringLiteral(
    "select intArtigoId, 'Art. ' || strNumeroArtigo || coalesce(' § ' || strNumeroParagrafo, '') as strArtigo,\n"
    "       strNumeroArtigo, strNumeroParagrafo\n"
    "  from tblArtigo where intLeiId = :intLeiId order by strNumeroArtigo, strNumeroParagrafo");

const QString kSqlArtigosSentenca = QStringLiteral(
    "select l.strNumeroLei, a.strNumeroArtigo, a.strNumeroParagrafo, l.strQualificacaoLei\n"
    "  from tblSentencaArtigo sa join tblArtigo a on a.intArtigoId = sa.intArtigoId\n"
    "  join tblLei l on l.intLeiId = a.intLeiId\n"
    " where sa.intSentencaId = :intSentencaId order by l.strNumeroLei, a.strNumeroArtigo");

// A pair that breaks a uniqueness rule of the table is skipped without an error, and GravarArtigo
// then goes on as after a normal insert.
const QString kSqlInserirArtigo = QStringLiteral(
    "insert into tblSentencaArtigo (intSentencaId, intArtigoId) values (:intSentencaId, :intArtigoId)\n"
    "    on conflict do nothing");

// Looks from the principal case's side: a case that appears in tblConexao just as the connected
// one finds no rows here, and GravarNova asks nothing.
const QString kSqlConectados = QStringLiteral(
    "select distinct intProcessoConectadoId from tblConexao\n"
    " where intProcessoPrincipalId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by intProcessoConectadoId");

const QString kSqlClasse = QStringLiteral(
    "select coalesce(intClasseCNJId, 0) as intClasseCNJId from tblProcesso\n"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId");

// The casts give a type to the divorce parameters, which GravarNova sends as null when the
// judgment needs no such data.
const QString kSqlCadastrar = QStringLiteral(
    "select * from sp_CadastrarSentenca(:intProcessoId, :intMunicipioComarcaId, :dtaProlatacao, :intJuizId,\n"
    "       :IntTipoMovimentoCNJId, :strTipoMovimento, null, null, null, :strMov, :documento, :bolProcessoConectado,\n"
    "       :intUsuarioId, :dtaCasamento::timestamp, :intTipoRegimeBensId::integer, :intTipoGuardaid::integer,\n"
    "       :intQtdeFilhosMenor::integer, :intQtdeFilhosMaior::integer)");

// The conclusion movements (type 51) of the case stop showing as pending
// once a judgment is recorded.
const QString kSqlRetirarPendente = QStringLiteral(
    "select sp_RetirarPendente(:intMunicipioComarcaId, :intProcessoId, :intUsuarioId) as intQtde");

// There is no parameter for the date or the party, which is why DataSource keeps both locked for a
// judgment that already exists.
const QString kSqlAlterar = QStringLiteral(
    "select * from sp_AlterarSentenca(:intSentencaId, :intMunicipioComarcaId, :intJuizId, :intDocumentoId,\n"
    "       :IntTipoMovimentoCNJId::integer, :strDescritiva, :intUsuarioId)");
// clang-format on

TwwDBLookupCombo* Lista(QWidget* pai, const char* nome, const char* chave, QStringList colunas) {
    auto* c = new TwwDBLookupCombo(pai, QString::fromLatin1(nome));
    c->LookupField = QString::fromLatin1(chave);
    c->Selected = std::move(colunas);
    c->Tag = 1;
    return c;
}

// Draws the judgment grid's rows through the form's own rule.
class DelegadoSentencas : public QStyledItemDelegate {
  public:
    DelegadoSentencas(const TfrmCadastrarSentenca* form, TwwDBGrid* grid)
        : QStyledItemDelegate(grid), form_(form) {}

  protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override {
        QStyledItemDelegate::initStyleOption(opcao, indice);
        // The form's colours go on after the base has filled the option from the model; the other
        // way round the base could overwrite them.
        form_->dbgSentencasDrawDataCell(indice.row(), *opcao);
    }

  private:
    const TfrmCadastrarSentenca* form_;
};

// The query is closed first because AbrirLista and CarregarArtigosDaSentenca run the same object
// again with new values. Each key of the map has to be the name of a parameter in the statement;
// an empty map opens a statement without parameters.
void Abrir(Query& q, const QVariantMap& valores) {
    q.Close();
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        q.ParamByName(it.key()) = it.value();
    q.Open();
}

}  // namespace

// Builds the four tabs and ties the controls to their handlers. The lists are filled later:
// FormShow brings the types and laws, AbrirLista the judgments, and the remaining selectors are
// loaded as the tabs and choices need them.
TfrmCadastrarSentenca::TfrmCadastrarSentenca(QWidget* dono) : TFormBasicoProcesso(dono) {
    Titulo->setText(QStringLiteral("Cadastrar Julgamento"));
    resize(1000, 700);
    Localizar->hide();
    pgcSentenca = NovasAbas(AreaCliente, QStringLiteral("pgcSentenca"));
    tsJulgamentos =
        NovaAba(pgcSentenca, QStringLiteral("tsJulgamentos"), QStringLiteral("Julgamentos"));
    tsCadastro = NovaAba(pgcSentenca, QStringLiteral("tsCadastro"), QStringLiteral("Cadastro"));
    tsArtigo = NovaAba(pgcSentenca, QStringLiteral("tsArtigo"), QStringLiteral("Artigo"));
    tsDocumento = NovaAba(pgcSentenca, QStringLiteral("tsDocumento"), QStringLiteral("Documento"));

    auto* lista = new QVBoxLayout(tsJulgamentos);
    dbgSentencas = new TwwDBGrid(tsJulgamentos, QStringLiteral("dbgSentencas"));
    dbgSentencas->SetSelected({QStringLiteral("intSentencaId\t10\tNº Sentença"),
                               QStringLiteral("dtaProlatacao\t12\tData Prolatação"),
                               QStringLiteral("strJuiz\t25\tJuiz"),
                               QStringLiteral("StrMovimentoCNJDescricao\t30\tDescrição Movimento"),
                               QStringLiteral("StrTipoMovimentoCNJ\t20\tTipo Movimento")});
    lista->addWidget(dbgSentencas, 2);
    lblCanceladas = Rotulo(tsJulgamentos, QStringLiteral("lblCanceladas"),
                           QStringLiteral("As sentenças canceladas são mostradas na cor vermelha"));
    lblCanceladas->setStyleSheet(QStringLiteral("color: red"));
    lista->addWidget(lblCanceladas);
    dbgArtigos = new TwwDBGrid(tsJulgamentos, QStringLiteral("dbgArtigos"));
    dbgArtigos->SetSelected({QStringLiteral("strNumeroLei\t12\tNº Lei"),
                             QStringLiteral("strNumeroArtigo\t10\tNº Artigo"),
                             QStringLiteral("strNumeroParagrafo\t10\tNº Parágrafo"),
                             QStringLiteral("strQualificacaoLei\t30\tQualificação Lei")});
    lista->addWidget(dbgArtigos, 1);

    auto* grade = new QGridLayout(tsCadastro);
    // Hidden, yet the article list and GravarArtigo read the judgment's number from here and not
    // from the grid's row. SqlPrincipalAfterScroll has to keep it in step with the row.
    intSentencaId = new TwwDBEdit(tsCadastro, QStringLiteral("intSentencaId"));
    intSentencaId->hide();
    dtaProlatacao = new TwwDBEdit(tsCadastro, QStringLiteral("dtaProlatacao"));
    dtaProlatacao->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    LinhaRotulada(
        grade, 0, 0,
        Rotulo(tsCadastro, QStringLiteral("lblProlatacao"), QStringLiteral("Data Prolatação:")),
        dtaProlatacao);
    intjuizid = Lista(tsCadastro, "intjuizid", "intjuizid", {QStringLiteral("strJuiz\t30\tJuiz")});
    LinhaRotulada(grade, 1, 0,
                  Rotulo(tsCadastro, QStringLiteral("lblJuiz"), QStringLiteral("Juiz:")),
                  intjuizid);
    IntTipoMovimentoCNJ = new TEdit(tsCadastro, QStringLiteral("IntTipoMovimentoCNJ"));
    // Nine digits at most, so that a typed code fits in the int it is turned into when the
    // judgment is saved.
    IntTipoMovimentoCNJ->setValidator(new QIntValidator(0, 999999999, IntTipoMovimentoCNJ));
    IntTipoMovimentoCNJId = Lista(tsCadastro, "IntTipoMovimentoCNJId", "IntTipoMovimentoCNJid",
                                  {QStringLiteral("StrMovimentoCNJDescricao\t40\tTipo")});
    btnArvoreTipo = new QToolButton(tsCadastro);
    btnArvoreTipo->setObjectName(QStringLiteral("btnArvoreTipo"));
    btnArvoreTipo->setText(QStringLiteral("..."));
    btnArvoreTipo->setToolTip(QStringLiteral("Consultar árvore de Tipos de Movimento"));
    auto* tipo = new QHBoxLayout();
    tipo->addWidget(IntTipoMovimentoCNJ);
    tipo->addWidget(IntTipoMovimentoCNJId, 1);
    tipo->addWidget(btnArvoreTipo);
    grade->addWidget(
        Rotulo(tsCadastro, QStringLiteral("lblTipoMovimento"), QStringLiteral("Tipo Movimento:")),
        2, 0);
    grade->addLayout(tipo, 2, 1);
    lblCaminhoTipo = Rotulo(tsCadastro, QStringLiteral("lblCaminhoTipo"), QString());
    lblCaminhoTipo->setWordWrap(true);
    grade->addWidget(lblCaminhoTipo, 3, 1);
    lblParte = Rotulo(tsCadastro, QStringLiteral("lblParte"), QStringLiteral("Parte:"));
    intProcessoParteId = Lista(tsCadastro, "intProcessoParteId", "intProcessoParteId",
                               {QStringLiteral("strParte\t40\tParte")});
    LinhaRotulada(grade, 4, 0, lblParte, intProcessoParteId);
    intDocumentoId = Lista(tsCadastro, "intDocumentoId", "intDocumentoId",
                           {QStringLiteral("strTitulo\t40\tDocumento")});
    btnCadastrarDocumento = new QPushButton(QStringLiteral("Cadastrar Documento"), tsCadastro);
    btnCadastrarDocumento->setObjectName(QStringLiteral("btnCadastrarDocumento"));
    btnVisualizarDocumento = new QPushButton(QStringLiteral("Visualizar Documento"), tsCadastro);
    btnVisualizarDocumento->setObjectName(QStringLiteral("btnVisualizarDocumento"));
    auto* documento = new QHBoxLayout();
    documento->addWidget(intDocumentoId, 1);
    documento->addWidget(btnCadastrarDocumento);
    documento->addWidget(btnVisualizarDocumento);
    grade->addWidget(
        Rotulo(tsCadastro, QStringLiteral("lblDocumento"), QStringLiteral("Documento:")), 5, 0);
    grade->addLayout(documento, 5, 1);
    strDescritiva = new QTextEdit(tsCadastro);
    strDescritiva->setObjectName(QStringLiteral("strDescritiva"));
    LinhaRotulada(
        grade, 6, 0,
        Rotulo(tsCadastro, QStringLiteral("lblDescritiva"), QStringLiteral("Descritiva:")),
        strDescritiva);
    btnDivorcio = new QPushButton(QStringLiteral("Ver Dados do Divórcio"), tsCadastro);
    btnDivorcio->setObjectName(QStringLiteral("btnDivorcio"));
    grade->addWidget(btnDivorcio, 7, 1, Qt::AlignRight);
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(6, 1);
    // The party stays out of sight until TipoEscolhido meets a type that asks for one.
    lblParte->hide();
    intProcessoParteId->hide();

    auto* artigo = new QGridLayout(tsArtigo);
    intLeiId = Lista(tsArtigo, "intLeiId", "intLeiId", {QStringLiteral("strLei\t50\tLei")});
    intArtigoId =
        Lista(tsArtigo, "intArtigoId", "intArtigoId", {QStringLiteral("strArtigo\t30\tArtigo")});
    LinhaRotulada(artigo, 0, 0, Rotulo(tsArtigo, QStringLiteral("lblLei"), QStringLiteral("Lei:")),
                  intLeiId);
    LinhaRotulada(artigo, 1, 0,
                  Rotulo(tsArtigo, QStringLiteral("lblArtigo"), QStringLiteral("Artigo:")),
                  intArtigoId);
    // What the chosen law and article are, shown and never typed.
    auto somenteLeitura = [this](const char* nome) {
        auto* campo = new QLineEdit(tsArtigo);
        campo->setObjectName(QString::fromLatin1(nome));
        campo->setReadOnly(true);
        return campo;
    };
    intAno = somenteLeitura("intAno");
    strQualificacaoLei = somenteLeitura("strQualificacaoLei");
    strNumeroArtigo = somenteLeitura("strNumeroArtigo");
    strNumeroParagrafo = somenteLeitura("strNumeroParagrafo");
    LinhaRotulada(artigo, 2, 0, Rotulo(tsArtigo, QStringLiteral("lblAno"), QStringLiteral("Ano:")),
                  intAno);
    LinhaRotulada(
        artigo, 3, 0,
        Rotulo(tsArtigo, QStringLiteral("lblQualificacao"), QStringLiteral("Qualificação:")),
        strQualificacaoLei);
    LinhaRotulada(artigo, 4, 0,
                  Rotulo(tsArtigo, QStringLiteral("lblNumeroArtigo"), QStringLiteral("Nº Artigo:")),
                  strNumeroArtigo);
    LinhaRotulada(
        artigo, 5, 0,
        Rotulo(tsArtigo, QStringLiteral("lblNumeroParagrafo"), QStringLiteral("Nº Parágrafo:")),
        strNumeroParagrafo);
    artigo->setColumnStretch(1, 1);
    artigo->setRowStretch(6, 1);

    auto* doc = new QVBoxLayout(tsDocumento);
    txtDocumento = new QTextEdit(tsDocumento);
    txtDocumento->setObjectName(QStringLiteral("txtDocumento"));
    txtDocumento->setReadOnly(true);
    doc->addWidget(txtDocumento);

    Conexao& conexao = Sessao().Conexao;
    SqlPrincipal->Tag = 1;
    SqlPrincipal->setSql(kSqlLista);
    dbgSentencas->SetDataSource(DsSqlPrincipal);
    // The grid is the delegate's parent and so destroys it; the form is lent to it just for the
    // drawing rule.
    dbgSentencas->setItemDelegate(new DelegadoSentencas(this, dbgSentencas));
    SqlTipoMovimentoCNJ =
        new TADOQuery(this, QStringLiteral("SqlTipoMovimentoCNJ"), conexao, kSqlTipos);
    SqlTipoMovimentoCNJ->Tag = 1;
    SqlArtigosSentenca =
        new TADOQuery(this, QStringLiteral("SqlArtigosSentenca"), conexao, kSqlArtigosSentenca);
    SqlArtigosSentenca->Tag = 1;
    dbgArtigos->SetDataSource(
        new TDataSource(this, QStringLiteral("DsSqlArtigosSentenca"), SqlArtigosSentenca));

    connect(IntTipoMovimentoCNJId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { TipoEscolhido(); });
    connect(btnArvoreTipo, &QToolButton::clicked, this, [this] { btnArvoreTipoClick(); });
    // Enter on a typed code, while the selector shows a type, takes the code
    // and goes to the selector.
    Eventos->Registrar({QStringLiteral("IntTipoMovimentoCNJ"), QuandoControle::Tecla,
                        AcaoTecla([this](QKeyEvent& tecla) {
                            if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter)
                                return false;
                            if (IntTipoMovimentoCNJId->LookupValue().isEmpty() ||
                                IntTipoMovimentoCNJ->text().isEmpty())
                                return false;
                            IntTipoMovimentoCNJId->setFocus();
                            IntTipoMovimentoCNJId->SetLookupValue(IntTipoMovimentoCNJ->text());
                            TipoEscolhido();
                            return true;
                        })});
    connect(IntTipoMovimentoCNJ, &QLineEdit::editingFinished, this, [this] {
        // Leaving the field empty keeps the type chosen before, and a code equal to the selector's
        // needs no work. The party query in TipoEscolhido therefore runs here just for a code that
        // differs.
        if (IntTipoMovimentoCNJ->text().isEmpty() ||
            IntTipoMovimentoCNJ->text() == IntTipoMovimentoCNJId->LookupValue())
            return;
        IntTipoMovimentoCNJId->SetLookupValue(IntTipoMovimentoCNJ->text());
        // The path and the party selector follow the type, as when it is picked.
        TipoEscolhido();
    });
    connect(intDocumentoId, &TwwDBLookupCombo::LookupValueMudou, this, [this] {
        // The text came with the rows of kSqlDocumentos, so following the selector costs no
        // further query.
        txtDocumento->setHtml(intDocumentoId->ValorDaColuna(QStringLiteral("txtDocumento")));
    });
    // A new law replaces the list of articles and selects its first one. A law without articles
    // gives an empty value here, since value(0) on an empty list returns an empty entry. An
    // article chosen this way counts as waiting to be saved, just like one picked by hand.
    connect(intLeiId, &TwwDBLookupCombo::LookupValueMudou, this, [this] {
        Query q(Sessao().Conexao, kSqlArtigos);
        Abrir(q, {{QStringLiteral("intLeiId"), intLeiId->LookupValue().toInt()}});
        intArtigoId->DefinirConsulta(q);
        intArtigoId->SetLookupValue(intArtigoId->Linhas().Linhas.value(0).value(0));
        MostrarLeiArtigo();
    });
    connect(intArtigoId, &TwwDBLookupCombo::LookupValueMudou, this, [this] { MostrarLeiArtigo(); });
    connect(btnVisualizarDocumento, &QPushButton::clicked, this, [this] {
        if (intDocumentoId->LookupValue().isEmpty()) {
            MensagemInformacao(QStringLiteral("Escolha o documento para visualizá-lo!"));
            return;
        }
        pgcSentenca->setCurrentWidget(tsDocumento);
    });
    connect(btnCadastrarDocumento, &QPushButton::clicked, this,
            [this] { btnCadastrarDocumentoClick(); });
    connect(pgcSentenca, &QTabWidget::currentChanged, this, [this] { pgcSentencaChange(); });
    connect(dbgSentencas, &QAbstractItemView::doubleClicked, this, [this] {
        if (SqlPrincipal->IsEmpty()) return;
        // The change of tab does the rest: pgcSentencaChange loads the selectors and puts the row
        // into editing when the user may edit.
        pgcSentenca->setCurrentWidget(tsCadastro);
    });
    connect(btnDivorcio, &QPushButton::clicked, this, [this] {
        if (EstadoEdicao != 1 || SqlPrincipal->IsEmpty()) return;
        TFormDadosDivorcio dados(this);
        dados.DivorcioIBGEId = SqlPrincipal->FieldByName("intDivorcioIBGEId").AsString();
        dados.exec();
    });
}

void TfrmCadastrarSentenca::FormCreate() {
    // Set before the base class runs its own FormCreate, so that the key field is already there
    // for it.
    CampoChave = intSentencaId;
    TFormBasicoProcesso::FormCreate();
    setWindowTitle(QStringLiteral("Cadastrar Sentenças e Decisões"));
}

int TfrmCadastrarSentenca::SentencaAtual() const {
    // Zero stands for no current judgment, and the callers test for it before they use the number.
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return 0;
    return SqlPrincipal->FieldByName("intSentencaId").AsInteger();
}

void TfrmCadastrarSentenca::FormShow() {
    TFormBasicoProcesso::FormShow();
    // The types and laws are loaded before Cancelar, which opens the list and shows its current
    // row: MostrarLinha sets the type selector to a code that has to be found among these rows.
    Abrir(*SqlTipoMovimentoCNJ, {});
    IntTipoMovimentoCNJId->DefinirConsulta(*SqlTipoMovimentoCNJ);
    Query leis(Sessao().Conexao, kSqlLeis);
    leis.Open();
    intLeiId->DefinirConsulta(leis);
    Cancelar();
    TSessao& sessao = Sessao();
    PerguntarPartesSemCpfCnpj(this, sessao.ComarcaId, ProcessoId());
    const int status =
        SqlProcesso->IsEmpty() ? 0 : SqlProcesso->FieldByName("intProcessoStatusId").AsInteger();
    if (AvisarSomenteAtualizacaoCadastral(status)) return;
    // The judge decides a case with him from his office, in whatever sector
    // the registry office keeps it.
    const int processo = ProcessoId();
    // One of the two conditions is enough. When neither holds, the three buttons go off, and
    // pgcSentencaChange takes that as a sign to show the judgment without passing to state 2.
    if (ProcessoComMagistrado(processo) || ProcessoNoSetorDoUsuario(processo))
        CarregarJuizes();
    else
        for (QWidget* b : std::initializer_list<QWidget*>{Inserir, Salvar, Apagar})
            b->setEnabled(false);
}

void TfrmCadastrarSentenca::AbrirLista() {
    // Read before the query is reopened, because reopening loses the position. The clerk then
    // comes back to the same judgment after a save or a cancel.
    const int manter = SentencaAtual();
    Abrir(*SqlPrincipal, {{QStringLiteral("intProcessoId"), ProcessoId()},
                          {QStringLiteral("intMunicipioComarcaId"), Sessao().ComarcaId}});
    if (manter) SqlPrincipal->Locate(QStringLiteral("intSentencaId"), manter);
    // Called by hand so that the fields are filled again from the fresh rows even when Locate was
    // skipped or the position did not change.
    SqlPrincipalAfterScroll();
}

// The judges on offer depend on the date of the judgment, so dtaProlatacao has to hold a valid
// date before this is called. A date that does not exist, such as 31/02/2020, gives a message and
// leaves the selector's list as it was.
void TfrmCadastrarSentenca::CarregarJuizes() {
    const QDate data =
        QDate::fromString(dtaProlatacao->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid()) {
        MensagemErro(QStringLiteral("Você precisa informar a data da Prolatação."));
        dtaProlatacao->setFocus();
        return;
    }
    Query q(Sessao().Conexao, SqlJuizesDoProcessoNaData());
    const int vara = SqlProcesso->Active() && !SqlProcesso->IsEmpty()
                         ? SqlProcesso->FieldByName("intVaraId").AsInteger()
                         : 0;
    Abrir(q, {{QStringLiteral("intProcessoId"), ProcessoId()},
              {QStringLiteral("intVaraId"), vara},
              {QStringLiteral("intMunicipioComarcaId"), Sessao().ComarcaId},
              {QStringLiteral("dta"), QDateTime(data, QTime(0, 0))}});
    // Taken before the list is replaced, so that a reload keeps the judge already picked. In state
    // 2 the judge of the stored row wins instead: with 7 in the row and 9 in the selector, 7 is
    // shown again.
    const QString atual = intjuizid->LookupValue();
    intjuizid->DefinirConsulta(q);
    intjuizid->SetLookupValue(EstadoEdicao == 2 && !SqlPrincipal->IsEmpty()
                                  ? SqlPrincipal->FieldByName("intJuizId").AsString()
                                  : atual);
}

void TfrmCadastrarSentenca::CarregarDocumentos() {
    Query q(Sessao().Conexao, kSqlDocumentos);
    // A new judgment passes -1, so that the row still current in the grid is treated as another
    // judgment and its document is not offered.
    Abrir(q, {{QStringLiteral("intProcessoId"), ProcessoId()},
              {QStringLiteral("intMunicipioComarcaId"), Sessao().ComarcaId},
              {QStringLiteral("intSentencaId"), EstadoEdicao == 3 ? -1 : SentencaAtual()}});
    intDocumentoId->DefinirConsulta(q);
    // In state 3 the selection is left to the caller: InserirClick empties it, and
    // btnCadastrarDocumentoClick puts back the earlier choice or the document just written.
    if (EstadoEdicao != 3 && !SqlPrincipal->IsEmpty())
        intDocumentoId->SetLookupValue(SqlPrincipal->FieldByName("intDocumentoId").AsString());
}

void TfrmCadastrarSentenca::CarregarArtigosDaSentenca() {
    Abrir(*SqlArtigosSentenca, {{QStringLiteral("intSentencaId"), intSentencaId->text().toInt()}});
}

void TfrmCadastrarSentenca::SqlPrincipalAfterScroll() {
    TFormBasicoProcesso::SqlPrincipalAfterScroll();
    // While a new judgment is being written, the row behind it must not overwrite what was typed.
    // With an empty list the fields also stay as they are, and Cancelar clears the key, the
    // document and the description itself.
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty() || EstadoEdicao == 3) {
        btnDivorcio->hide();
        return;
    }
    const Query& q = *SqlPrincipal;
    // The number goes in first, because CarregarArtigosDaSentenca at the end reads it from this
    // field to find the articles.
    intSentencaId->setText(q.FieldByName("intSentencaId").AsString());
    dtaProlatacao->setText(
        q.FieldByName("dtaProlatacao").AsDateTime().toString(QStringLiteral("dd/MM/yyyy")));
    MostrarLinha();
    // The divorce number comes from a subquery on the case, so the button shows for any judgment
    // of a case that has such data.
    btnDivorcio->setVisible(!q.FieldByName("intDivorcioIBGEId").IsNull());
    txtDocumento->setHtml(q.FieldByName("txtDocumento").AsString());
    CarregarArtigosDaSentenca();
}

void TfrmCadastrarSentenca::MostrarLinha() {
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    const Query& q = *SqlPrincipal;
    // The list statement turns a missing type into 0. It is shown as an empty field, so that 0 is
    // not taken for a real code.
    const QString tipo = q.FieldByName("IntTipoMovimentoCNJId").AsString();
    IntTipoMovimentoCNJ->setText(tipo == QStringLiteral("0") ? QString() : tipo);
    IntTipoMovimentoCNJId->SetLookupValue(tipo == QStringLiteral("0") ? QString() : tipo);
    intjuizid->SetLookupValue(q.FieldByName("intJuizId").AsString());
    intDocumentoId->SetLookupValue(q.FieldByName("intDocumentoId").AsString());
    strDescritiva->setHtml(q.FieldByName("strDescritiva").AsString());
}

void TfrmCadastrarSentenca::MostrarLeiArtigo() {
    intAno->setText(intLeiId->ValorDaColuna(QStringLiteral("intAno")));
    strQualificacaoLei->setText(intLeiId->ValorDaColuna(QStringLiteral("strQualificacaoLei")));
    strNumeroArtigo->setText(intArtigoId->ValorDaColuna(QStringLiteral("strNumeroArtigo")));
    strNumeroParagrafo->setText(intArtigoId->ValorDaColuna(QStringLiteral("strNumeroParagrafo")));
}

void TfrmCadastrarSentenca::pgcSentencaChange() {
    // The steps below change tabs themselves (a cancel returns to the list);
    // those changes are theirs, not the clerk's.
    if (mudandoAba_) return;
    // The flag goes back to false on each way out of the method, the early returns included.
    // SalvarClick and Cancelar, called below, can change tabs without starting this handler again.
    const QScopedValueRollback<bool> guarda(mudandoAba_, true);
    if (intSentencaId->text().isEmpty() && SentencaAtual())
        intSentencaId->setText(QString::number(SentencaAtual()));
    // The three buttons are all off when FormShow refused the case to this user; in the ordinary
    // states 1 to 3 at least one of them is on.
    const bool podeEditar = Inserir->isEnabled() || Salvar->isEnabled() || Apagar->isEnabled();
    QWidget* aba = pgcSentenca->currentWidget();
    if (aba == tsJulgamentos) {
        // Going back to the list ends an edit without a question, and what was typed is not saved.
        // A new judgment, state 3, survives the visit to the list.
        if (EstadoEdicao == 2 && podeEditar) DataSource(1);
        return;
    }
    if (aba != tsCadastro) return;
    CarregarDocumentos();
    // An article still chosen outside a new judgment has not been saved, and it would be lost from
    // sight on this tab. Cancel goes back to the article, yes saves it, and no drops it through
    // Cancelar, which ends on the list.
    if ((EstadoEdicao == 1 || EstadoEdicao == 2) && !intArtigoId->LookupValue().isEmpty()) {
        const Resposta resposta = MessageDlg(QStringLiteral("Deseja salvar o artigo selecionado?"),
                                             TipoMensagem::Confirmacao, Botoes::SimNaoCancelar);
        if (resposta == Resposta::Cancelar) {
            pgcSentenca->setCurrentWidget(tsArtigo);
            return;
        }
        if (resposta == Resposta::Sim)
            SalvarClick();
        else
            Cancelar();
        // Saving the article or cancelling ends on another tab.
        if (pgcSentenca->currentWidget() != tsCadastro) return;
    }
    CarregarJuizes();
    // InserirClick sets state 3 before it moves to this tab, so a new judgment comes through here
    // with an empty type and is not filled from the grid's row by MostrarLinha.
    if (EstadoEdicao == 3) {
        IntTipoMovimentoCNJ->clear();
        IntTipoMovimentoCNJId->SetLookupValue({});
        lblCaminhoTipo->clear();
        for (QWidget* c : std::initializer_list<QWidget*>{IntTipoMovimentoCNJId,
                                                          IntTipoMovimentoCNJ, btnArvoreTipo})
            c->setEnabled(true);
        return;
    }
    // The lists of documents and judges were just replaced, so the row's values are set again
    // before DataSource opens the fields for editing.
    MostrarLinha();
    if (podeEditar) DataSource(2);
    btnArvoreTipo->setEnabled(IntTipoMovimentoCNJId->isEnabled());
}

void TfrmCadastrarSentenca::btnCadastrarDocumentoClick() {
    auto documento = TFormModelo::Criar<TFormCadastrarDocumentoProcesso_0>(this);
    documento->intProcessoId->setText(QString::number(ProcessoId()));
    documento->exec();
    // Read before CarregarDocumentos, which replaces the list and in states 1 and 2 also sets the
    // selector back to the row's document.
    const QString escolhido = intDocumentoId->LookupValue();
    // The number is copied out because the dialog is destroyed on the next line.
    const int escrito = documento->DocumentoId();
    documento.reset();
    CarregarDocumentos();
    // The document just written is the one the judgment is for, unless the
    // judge had chosen one already.
    if (escolhido.isEmpty() && escrito > 0) {
        intDocumentoId->SetLookupValue(QString::number(escrito));
        // The new document may be missing from the list, for example when it belongs to a mandate.
        // The selector is then emptied, so that it does not hold a number with no row behind it.
        if (intDocumentoId->currentIndex() < 0) intDocumentoId->SetLookupValue({});
    } else {
        intDocumentoId->SetLookupValue(escolhido);
    }
    txtDocumento->setHtml(intDocumentoId->ValorDaColuna(QStringLiteral("txtDocumento")));
}

// Answers from the row chosen in the type selector, so it holds whichever tab is open; the
// visibility of the party selector would not.
bool TfrmCadastrarSentenca::TipoPedeParte() const {
    return IntTipoMovimentoCNJId->ValorDaColuna(QStringLiteral("bolSolicitaParte")) ==
           QStringLiteral("S");
}

void TfrmCadastrarSentenca::TipoEscolhido() {
    IntTipoMovimentoCNJ->setText(IntTipoMovimentoCNJId->LookupValue());
    lblCaminhoTipo->setText(
        IntTipoMovimentoCNJId->ValorDaColuna(QStringLiteral("strTipoMovimentoCNJDescricao")));
    const bool pedeParte = TipoPedeParte();
    // The parties are read just for a type that asks for one. For other types the selector is
    // hidden but may still hold an earlier party, which is why SalvarClick and GravarNova pass
    // TipoPedeParte along with it.
    if (pedeParte) {
        Query q(Sessao().Conexao, kSqlPartes);
        Abrir(q, {{QStringLiteral("intProcessoId"), ProcessoId()},
                  {QStringLiteral("intMunicipioComarcaId"), Sessao().ComarcaId}});
        intProcessoParteId->DefinirConsulta(q);
    }
    lblParte->setVisible(pedeParte);
    intProcessoParteId->setVisible(pedeParte);
}

void TfrmCadastrarSentenca::DataSource(int estado) {
    EstadoEdicao = estado;
    const bool salva = estado == 2 || estado == 3;
    Inserir->setEnabled(estado < 2);
    Fechar->setEnabled(estado < 2);
    Salvar->setEnabled(salva);
    // The inherited Apagar button serves as cancel on this form: ApagarClick asks for confirmation
    // and calls Cancelar, and no judgment is deleted.
    Apagar->setEnabled(estado >= 1 && estado <= 3);
    Apagar->setText(QStringLiteral("&Cancelar"));
    // The date and the party are given once, with the new judgment, and stay locked afterwards.
    dtaProlatacao->setEnabled(estado == 3);
    intProcessoParteId->setEnabled(estado == 3);
    for (QWidget* c : std::initializer_list<QWidget*>{intjuizid, intDocumentoId, strDescritiva,
                                                      btnCadastrarDocumento})
        c->setEnabled(salva);
    // Needs the list to be open on the judgment in question. A stored type cannot be changed, but
    // a judgment recorded without one, which the list shows as 0, may receive it in state 2.
    const bool semTipo = SqlPrincipal->Active() && !SqlPrincipal->IsEmpty() &&
                         SqlPrincipal->FieldByName("IntTipoMovimentoCNJId").AsInteger() == 0;
    IntTipoMovimentoCNJId->setEnabled(estado == 3 || (estado == 2 && semTipo));
    IntTipoMovimentoCNJ->setEnabled(IntTipoMovimentoCNJId->isEnabled());
    btnArvoreTipo->setEnabled(IntTipoMovimentoCNJId->isEnabled());
    // An article is tied to a judgment by its number, which a new judgment does not have until it
    // is saved, so state 3 keeps these controls off.
    for (QWidget* c :
         std::initializer_list<QWidget*>{intLeiId, intArtigoId, intAno, strQualificacaoLei,
                                         strNumeroArtigo, strNumeroParagrafo, dbgArtigos})
        c->setEnabled(estado == 1 || estado == 2);
}

void TfrmCadastrarSentenca::Cancelar() {
    // Today's date goes in first because an empty list would leave the field blank, and the
    // CarregarJuizes that follows in FormShow needs a valid date. When there is a row, AbrirLista
    // then puts that row's date in its place.
    dtaProlatacao->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    // Has to come before AbrirLista: in state 3 SqlPrincipalAfterScroll returns early, and the
    // fields would keep the text of the abandoned judgment.
    EstadoEdicao = 1;
    AbrirLista();
    if (SqlPrincipal->IsEmpty()) {
        intSentencaId->clear();
        intDocumentoId->SetLookupValue({});
        strDescritiva->clear();
    }
    // The law is cleared before the article. The law's handler selects an article by itself, so
    // with the other order one could be left chosen, and pgcSentencaChange would ask to save it.
    intLeiId->SetLookupValue({});
    intArtigoId->SetLookupValue({});
    MostrarLeiArtigo();
    DataSource(1);
    // Last, because the change of tab may run pgcSentencaChange, which by now finds state 1 and
    // nothing waiting to be saved.
    if (pgcSentenca->currentWidget() != tsJulgamentos) pgcSentenca->setCurrentWidget(tsJulgamentos);
}

void TfrmCadastrarSentenca::InserirClick() {
    // Starts from the list with no article chosen, so that the move to tsCadastro below is a real
    // change of tab and runs its handler.
    Cancelar();
    DataSource(3);
    pgcSentenca->setCurrentWidget(tsCadastro);
    // The key is emptied along with the rest, because it still holds the number of the row that
    // Cancelar showed.
    intSentencaId->clear();
    dtaProlatacao->clear();
    IntTipoMovimentoCNJ->clear();
    IntTipoMovimentoCNJId->SetLookupValue({});
    lblCaminhoTipo->clear();
    strDescritiva->clear();
    // Put back before CarregarJuizes, which refuses an empty date and lists the judges for the day
    // given here.
    dtaProlatacao->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    CarregarJuizes();
    CarregarDocumentos();
    // CarregarDocumentos sets no selection in state 3, so one left over from the list's row is
    // removed here.
    intDocumentoId->SetLookupValue({});
    dtaProlatacao->setFocus();
}

void TfrmCadastrarSentenca::ApagarClick() {
    if (MessageDlg(QStringLiteral("Deseja cancelar esta operação!"), TipoMensagem::Confirmacao,
                   Botoes::SimNao) == Resposta::Sim)
        Cancelar();
}

void TfrmCadastrarSentenca::SalvarClick() {
    DadosSentenca dados;
    dados.Prolatacao = dtaProlatacao->text();
    dados.Juiz = intjuizid->LookupValue();
    dados.Nova = EstadoEdicao == 3;
    dados.TipoMovimento = IntTipoMovimentoCNJId->LookupValue();
    // Sent beside the party so that the check can tell a party that is required from one left over
    // in a hidden selector.
    dados.TipoPedeParte = TipoPedeParte();
    dados.Parte = intProcessoParteId->LookupValue();
    dados.Documento = intDocumentoId->LookupValue();
    dados.Descritiva = strDescritiva->toPlainText();
    // A refusal stops here, before anything is written. What was typed stays on the screen, and
    // the tabs are passed along with the refusal.
    if (const std::optional<Recusa> recusa = RecusaSentenca(dados)) {
        MostrarRecusaNaTela(this, *recusa, pgcSentenca);
        return;
    }
    // Both states 1 and 2 count as existing: in state 1 there is no change to write, but a chosen
    // article can still be saved.
    if (dados.Nova)
        GravarNova();
    else
        GravarExistente();
}

void TfrmCadastrarSentenca::GravarExistente() {
    RetirarPendente();
    // In state 1 just the article is written. In state 2 the judgment is updated first, and an
    // article chosen as well is then added to it.
    if (EstadoEdicao == 2) GravarAlteracao();
    if (!intArtigoId->LookupValue().isEmpty()) GravarArtigo();
}

// Asks every question first, about connected cases and then about the divorce, and writes
// afterwards. It returns false when the divorce data is given up or when the database throws.
// After a success the form is in state 1, on the article tab or on the list.
bool TfrmCadastrarSentenca::GravarNova() {
    TSessao& sessao = Sessao();
    const int processo = ProcessoId();
    const QString strMov =
        audiencia::TextoMovimentoSentenca(strDescritiva->toPlainText(), sessao.Login);
    // The party selector is shown by the chosen type, whichever tab the
    // judge saves from ("Documento" hides the selector, not the party).
    const QString tipo = audiencia::TextoTipoSentenca(
        IntTipoMovimentoCNJId->DisplayValue(), TipoPedeParte(), intProcessoParteId->DisplayValue());
    QString conectado = QStringLiteral("N");
    Query conexos(sessao.Conexao, kSqlConectados);
    Abrir(conexos, {{QStringLiteral("intProcessoId"), processo},
                    {QStringLiteral("intMunicipioComarcaId"), sessao.ComarcaId}});
    // The question is put just when there are connected cases. Without them, or with the answer
    // no, the procedure receives 'N' and the judgment is asked for this case alone.
    if (!conexos.IsEmpty()) {
        QStringList ids;
        for (conexos.First(); !conexos.Eof(); conexos.Next()) ids << conexos.Fields(0).AsString();
        if (MessageDlg(QStringLiteral("O Processo ") + QString::number(processo) +
                           QStringLiteral(" está conectado ao(s) seguinte(s) processo(s): ") +
                           ids.join(QStringLiteral(", ")) +
                           QStringLiteral(
                               ".\rDeseja gerar esta sentença para o(s) processo(s) conectado(s)?"),
                       TipoMensagem::Confirmacao, Botoes::SimNao) == Resposta::Sim)
            conectado = QStringLiteral("S");
    }
    Query classe(sessao.Conexao, kSqlClasse);
    Abrir(classe, {{QStringLiteral("intProcessoId"), processo},
                   {QStringLiteral("intMunicipioComarcaId"), sessao.ComarcaId}});
    // Reset for each judgment, so that a confirmation given for an earlier one does not carry
    // over.
    DadosDivorcioConfirmados = false;
    QVariantMap divorcio;
    // The case's class and the parent of the chosen type decide together. A case without a class,
    // or one that is not found, goes in as 0.
    if (audiencia::ExigeDadosDivorcio(
            classe.IsEmpty() ? 0 : classe.FieldByName("intClasseCNJId").AsInteger(),
            IntTipoMovimentoCNJId->ValorDaColuna(QStringLiteral("IntTipoMovimentoCNJPaiId"))
                .toInt())) {
        MensagemInformacao(
            QStringLiteral("Para setenciar um divórcio, são necessárias algumas informações "
                           "adicionais que deverão ser preenchidas na janela a seguir."));
        TFormDadosDivorcio dados(this);
        dados.exec();
        // Nothing has been written yet at this point, and the form stays in state 3 with all that
        // was typed.
        if (!dados.DadosDivorcioConfirmados) return false;
        DadosDivorcioConfirmados = true;
        // The keys have to equal the parameter names of kSqlCadastrar, because the loop further
        // down looks the values up by those names.
        divorcio = {
            {QStringLiteral("dtaCasamento"), dados.dtaCasamento->Date()},
            {QStringLiteral("intTipoRegimeBensId"),
             dados.intTipoRegimeBensId->LookupValue().toInt()},
            {QStringLiteral("intTipoGuardaid"), dados.intTipoGuardaId->LookupValue().toInt()},
            {QStringLiteral("intQtdeFilhosMenor"), dados.intQtdeFilhosMenor->value()},
            {QStringLiteral("intQtdeFilhosMaior"), dados.intQtdeFilhosMaior->value()}};
    }
    // Only once the clerk has answered every question: a judgment given up at
    // the divorce data leaves the conclusion pending.
    RetirarPendente();
    try {
        Query chamada(sessao.Conexao, kSqlCadastrar);
        chamada.ParamByName("intProcessoId") = processo;
        chamada.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        chamada.ParamByName("dtaProlatacao") = QDateTime(
            QDate::fromString(dtaProlatacao->text().trimmed(), QStringLiteral("dd/MM/yyyy")),
            QTime(0, 0));
        chamada.ParamByName("intJuizId") = intjuizid->LookupValue().toInt();
        chamada.ParamByName("IntTipoMovimentoCNJId") = IntTipoMovimentoCNJId->LookupValue().toInt();
        chamada.ParamByName("strTipoMovimento") = tipo;
        chamada.ParamByName("strMov") = strMov;
        chamada.ParamByName("documento") = intDocumentoId->LookupValue().toInt();
        chamada.ParamByName("bolProcessoConectado") = conectado;
        chamada.ParamByName("intUsuarioId") = sessao.UsuarioId;
        // All five parameters have to be set on each call. When the divorce dialog was not needed
        // the map is empty, and each of them goes as null.
        for (const char* nome : {"dtaCasamento", "intTipoRegimeBensId", "intTipoGuardaid",
                                 "intQtdeFilhosMenor", "intQtdeFilhosMaior"}) {
            const QString chave = QString::fromLatin1(nome);
            if (divorcio.contains(chave))
                chamada.ParamByName(nome) = divorcio.value(chave);
            else
                chamada.ParamByName(nome).Clear();
        }
        const RespostaProcedimento resposta = ChamarProcedimento(chamada, {"interro", "MSG"});
        if (!resposta.Ok())
            return MostrarRecusa(resposta,
                                 QStringLiteral("Não foi possível cadastrar a sentença!"));
        // The number of the new judgment comes back in the procedure's own result and serves to
        // find its row once the list is reopened.
        const QString nova = chamada.FieldByName("intSentencaId").AsString();
        if (MessageDlg(
                QStringLiteral(
                    "Sentença cadastrada com sucesso.\rDeseja cadastrar artigos para esta sentença?"),
                TipoMensagem::Confirmacao, Botoes::SimNao) == Resposta::Sim) {
            // State 1 comes before the list is opened, or SqlPrincipalAfterScroll would still take
            // the form for a new judgment and skip the fields.
            EstadoEdicao = 1;
            AbrirLista();
            // AbrirLista returns to the row that was current before, so the new judgment has to be
            // looked for. The call after it puts the new number into intSentencaId, and the
            // articles saved next are tied to that number.
            SqlPrincipal->Locate(QStringLiteral("intSentencaId"), nova.toInt());
            SqlPrincipalAfterScroll();
            DataSource(1);
            pgcSentenca->setCurrentWidget(tsArtigo);
            intLeiId->setFocus();
        } else {
            Cancelar();
        }
        return true;
    } catch (const std::exception& erro) {
        MostrarFalha(erro);
        return false;
    }
}

void TfrmCadastrarSentenca::GravarAlteracao() {
    TSessao& sessao = Sessao();
    try {
        Query chamada(sessao.Conexao, kSqlAlterar);
        chamada.ParamByName("intSentencaId") = SentencaAtual();
        chamada.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        chamada.ParamByName("intJuizId") = intjuizid->LookupValue().toInt();
        chamada.ParamByName("intDocumentoId") = intDocumentoId->LookupValue().toInt();
        // The type is sent just when the field was open, which in state 2 means a judgment without
        // one. A row with type 0 and a pick of 50 sends 50; a row that already has 50 sends null.
        if (IntTipoMovimentoCNJId->isEnabled() && !IntTipoMovimentoCNJId->LookupValue().isEmpty())
            chamada.ParamByName("IntTipoMovimentoCNJId") =
                IntTipoMovimentoCNJId->LookupValue().toInt();
        else
            chamada.ParamByName("IntTipoMovimentoCNJId").Clear();
        chamada.ParamByName("strDescritiva") = strDescritiva->toPlainText();
        chamada.ParamByName("intUsuarioId") = sessao.UsuarioId;
        const RespostaProcedimento resposta = ChamarProcedimento(chamada, {"interro", "MSG"});
        // The list is not reloaded after a refusal, so the clerk's changes are still on the screen
        // to be corrected.
        if (!resposta.Ok()) {
            MostrarRecusa(resposta);
            return;
        }
        // Comes back to the same judgment and leaves the article selector alone, which
        // GravarExistente reads right after this method.
        AbrirLista();
        MensagemInformacao(QStringLiteral("Sentença atualizada com sucesso !"));
    } catch (const std::exception& erro) {
        MostrarFalha(erro);
    }
}

// Ties the chosen article to the judgment whose number is in intSentencaId, so the caller makes
// sure that an article is chosen. An error leaves the article selected, and saving can be tried
// again.
void TfrmCadastrarSentenca::GravarArtigo() {
    TSessao& sessao = Sessao();
    try {
        Query inserir(sessao.Conexao, kSqlInserirArtigo);
        inserir.ParamByName("intSentencaId") = intSentencaId->text().toInt();
        inserir.ParamByName("intArtigoId") = intArtigoId->LookupValue().toInt();
        inserir.ExecSQL();
    } catch (const std::exception& erro) {
        MostrarFalha(erro);
        return;
    }
    if (MessageDlg(QStringLiteral("Deseja cadastrar outro artigo para esta sentença?"),
                   TipoMensagem::Confirmacao, Botoes::SimNao) == Resposta::Sim) {
        // Emptied because an article left in the selector would count as unsaved and bring up the
        // question in pgcSentencaChange on the way to the other tab.
        intLeiId->SetLookupValue({});
        intArtigoId->SetLookupValue({});
        MostrarLeiArtigo();
        pgcSentenca->setCurrentWidget(tsArtigo);
        CarregarArtigosDaSentenca();
        return;
    }
    // Saying no to another article ends the work on this judgment and goes back to the list, with
    // the selectors cleared.
    Cancelar();
}

void TfrmCadastrarSentenca::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    Q_UNUSED(Shift);
    if (Key != Qt::Key_Escape) return;
    Key = 0;
    // Fechar is enabled just in the states below 2, so Escape closes the form while browsing.
    // During an edit or a new judgment it goes back to the list without the question that
    // ApagarClick asks.
    if (Fechar->isEnabled())
        Close();
    else
        Cancelar();
}

void TfrmCadastrarSentenca::btnArvoreTipoClick() {
    auto lista = TFormModelo::Criar<TFormListarTipoMovimentacaoCNJ>(this);
    lista->RestringirPerfil = false;
    // The dialog receives the statement behind the selector, so that both start from the same set
    // of types and a code picked there can be found here.
    lista->SqlBase = SqlTipoMovimentoCNJ->Sql();
    lista->CodigoInicial = IntTipoMovimentoCNJId->LookupValue();
    lista->exec();
    // Closing the dialog without a pick leaves the type, its path and the party as they were.
    if (!lista->Selecionou) return;
    IntTipoMovimentoCNJId->SetLookupValue(lista->CodigoSelecionado);
    TipoEscolhido();
}

// Runs before the judgment is written. A failure is shown but not passed on, so the caller goes on
// to save whatever happens here.
void TfrmCadastrarSentenca::RetirarPendente() {
    TSessao& sessao = Sessao();
    try {
        Query retirar(sessao.Conexao, kSqlRetirarPendente);
        retirar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        retirar.ParamByName("intProcessoId") = ProcessoId();
        retirar.ParamByName("intUsuarioId") = sessao.UsuarioId;
        // Opened and not executed, since the procedure is called through a select; the number it
        // returns is not used.
        retirar.Open();
    } catch (const std::exception& erro) {
        MensagemErro(
            QStringLiteral("Não foi possível fazer o recebimento do processo para conclusão.\r\r"
                           "Mensagem: ") +
            MensagemDaExcecao(erro));
    }
}

void TfrmCadastrarSentenca::dbgSentencasDrawDataCell(int linha, QStyleOptionViewItem& opcao) const {
    const auto resultado = SqlPrincipal->Result();
    if (!resultado) return;
    const int coluna = resultado->IndiceColuna(QStringLiteral("bolCancelada"));
    // The null test comes before the first character is read below. A missing column, a row
    // outside the result or a null value leaves the row in its usual colours.
    if (coluna < 0 || linha < 0 || linha >= resultado->Linhas() || resultado->Nulo(linha, coluna))
        return;
    if (resultado->Bruto(linha, coluna)[0] != 'S') return;
    opcao.palette.setColor(QPalette::Text, Qt::red);
    // The highlighted text is coloured too, so that a cancelled judgment stays red while its row
    // is selected.
    opcao.palette.setColor(QPalette::HighlightedText, Qt::red);
}
