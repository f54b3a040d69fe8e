/*
 * Moves a case to another court or office by a new draw or a directed choice, optionally
 * correcting its competence and class first. Showing the form decides whether the case may be
 * redistributed and loads its data into the pages; the competence then drives the class tree, the
 * types offered and the courts and offices listed. Hidden edits hold the class, classification and
 * reference ids that the save reads back. Saving goes from rules on the entries, to checks in the
 * database, to confirmation, to the distribution call, and ends by showing the result and
 * reloading the case. PodeRedistribuir and CompetenciaAtual are the state shared between these
 * steps.
 */
#include "distribution/FormRedistribuicao.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <exception>

#include "distribution/PaginasDadosRedistribuicao.h"
#include "distribution/RedistribuicaoRegras.h"
#include "framework/ArvoreClasses.h"
#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/EntradaNumeroProcesso.h"
#include "framework/EventosControles.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "framework/dmXML.h"
#include "intake/AbaCartaPrecatoriaProcesso.h"
#include "intake/AbaInqueritoProcesso.h"
#include "intake/ExclusaoJuizRecurso.h"
#include "intake/ExecutarDistribuicao.h"
#include "intake/FormResultadoDistribuicao.h"
#include "intake/SelecaoClasse.h"
#include "platform/ConfiguracaoInstalacao.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

// clang-format off
// The case with its competence and class; a case without a class is read all the same.
const QString kSqlCaso = QStringLiteral(
    "select vw.intProcessoId, vw.strNumeroUnico, vw.intCompetenciaId, vw.strCompetencia, vw.intClasseCNJId,\n"
    "       cls.strClasseCNJ, cls.strClasseCNJDescricao, cls.intClassificacaoId, vw.bolSegredoJustica,\n"
    "       vw.bolReuPreso, p.strNumeroProcessoAntigo, vw.strMunicipioTermo, vw.intQuantidadeDocumentos,\n"
    "       vw.intVolumes, vw.strObservacao, vw.monAcao\n"
    "  from viewProcesso vw\n"
    "  join tblProcesso p on p.intProcessoId = vw.intProcessoId and p.intMunicipioComarcaId = vw.intMunicipioComarcaId\n"
    "  left join tblClasseCNJ cls on cls.intClasseCNJId = vw.intClasseCNJId\n"
    " where vw.intProcessoId = :intProcessoId and vw.intMunicipioComarcaId = :intMunicipioComarcaId");

// Looked up when a competence code is typed; no row means that the code does not exist.
const QString kSqlCompetencia = QStringLiteral(
    "select strCompetencia from tblCompetencia where intCompetenciaId = :intCompetenciaId");

// Below two, FormShow skips the check of the case's sector.
const QString kSqlVarasComarca = QStringLiteral(
    "select count(*) from tblVara where intMunicipioComarcaId = :intMunicipioComarcaId");

// Gives 1 or 0 for a single case, since it filters by the case's id and district; FormShow takes 0
// as a case that may not be redistributed from here.
const QString kSqlNaDistribuicao = QStringLiteral(
    "select count(*) from tblProcesso where intProcessoId = :intProcessoId\n"
    "   and intMunicipioComarcaId = :intMunicipioComarcaId and intSetorId = 205");

// Counts distinct courts because the table also has an office column, so one court can have
// several rows for a competence. ConfigTipoRedistriuicao uses the count to pick the types offered
// and to enable the save.
const QString kSqlVarasCompetencia = QStringLiteral(
    "select count(distinct intVaraId) from tblQuantidadeDistribuicao\n"
    " where intCompetenciaId = :intCompetenciaId and intMunicipioComarcaId = :intMunicipioComarcaId");

// Left open at its where clause: ConfigTipoRedistriuicao appends a further filter and then the
// order by. An order by or a closing clause added here would break the joined text.
const QString kSqlTipos = QStringLiteral(
    "Select intTipoDistribuicaoId, strTipoDistribuicao From tblTipoDistribuicao where bolRedistribuicao = 'S'");

// A court is listed when it holds the competence chosen on the form, which may differ from the one
// the case has now.
const QString kSqlVaras = QStringLiteral(
    "select distinct v.intVaraId, v.strVara from tblVara v\n"
    "  join tblCompetenciaVara cv on cv.intVaraId = v.intVaraId and cv.intMunicipioComarcaId = v.intMunicipioComarcaId\n"
    " where v.intMunicipioComarcaId = :intMunicipioComarcaId and cv.intCompetenciaId = :intCompetenciaId\n"
    " order by v.strVara");

// The offices that take part in the court's distribution of the competence.
const QString kSqlCartorios = QStringLiteral(
    "select distinct c.intCartorioId, c.strCartorio from tblQuantidadeDistribuicao q\n"
    "  join tblCartorio c on c.intCartorioId = q.intCartorioId and c.intMunicipioComarcaId = q.intMunicipioComarcaId\n"
    "  join tblCompetenciaVara cv on cv.intVaraId = q.intVaraId and cv.intMunicipioComarcaId = q.intMunicipioComarcaId\n"
    "   and cv.intCompetenciaId = q.intCompetenciaId\n"
    " where cv.intCompetenciaId = :intCompetenciaId and cv.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and cv.intVaraId = :intVaraId\n"
    " order by c.strCartorio");

// Cancelled reasons are left out of the list, so they cannot be picked for a new redistribution.
const QString kSqlMotivos = QStringLiteral(
    "select intMotivoRedistribuicaoId, strMotivoRedistribuicao from tblMotivoRedistribuicao\n"
    " where bolCancelado = 'N' order by strMotivoRedistribuicao");

// The reference case in a court of the competence.
const QString kSqlReferencia = QStringLiteral(
    "select vw.intProcessoId from viewProcesso vw\n"
    "  join tblCompetenciaVara cv on cv.intVaraId = vw.intVaraId and cv.intMunicipioComarcaId = vw.intMunicipioComarcaId\n"
    "  join tblProcessoReferencia pr on pr.intProcessoId = vw.intProcessoId and pr.intMunicipioComarcaId = vw.intMunicipioComarcaId\n"
    " where vw.intProcessoId = :intProcessoId and vw.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and cv.intCompetenciaId = :intCompetenciaId");

// The case's latest movements that redistributed it to the court and office chosen.
const QString kSqlJaRedistribuido = QStringLiteral(
    "select v.strVara, c.strCartorio from tblMovimento m\n"
    "  join tblDistribuicao d on d.intProcessoId = m.intProcessoId and d.intMovimentoId = m.intMovimentoId\n"
    "   and d.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    "  join tblVara v on v.intVaraId = d.intVaraId and v.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "  join tblCartorio c on c.intCartorioId = d.intCartorioId and c.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    " where m.intProcessoId = :intProcessoId and m.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and d.bolDistribuicaoOuRedistribuicao = 'R' and d.intVaraId = :intVaraId and d.intCartorioId = :intCartorioId\n"
    "   and m.dtaMovimento = (select max(u.dtaMovimento) from tblMovimento u\n"
    "                          where u.intProcessoId = m.intProcessoId and u.intMunicipioComarcaId = m.intMunicipioComarcaId)");

// The inner join on the dispatch movement drops a case that was never dispatched, so no row means
// nothing is pending. The coalesce turns a missing receipt into 0, which is lower than any
// positive dispatch id and so counts as not yet received.
const QString kSqlRemessa = QStringLiteral(
    "select coalesce(pr.intMovimentoRecebimentoId, 0) as recebimento, coalesce(pr.intMovimentoRemessaId, 0) as remessa,\n"
    "       s.strSetor\n"
    "  from tblProcessoReferencia pr\n"
    "  join tblMovimento m on m.intMovimentoId = pr.intMovimentoRemessaId and m.intMunicipioComarcaId = pr.intMunicipioComarcaId\n"
    "  join tblSetor s on s.intSetorId = m.intSetorDestinoId\n"
    " where pr.intProcessoId = :intProcessoId and pr.intMunicipioComarcaId = :intMunicipioComarcaId");

// This query and the next read the same table from opposite ends. Here the case is the attached
// one, and a row blocks the redistribution; in the next it is the principal, and the rows only go
// into the confirmation question.
const QString kSqlPrincipalAtivo = QStringLiteral(
    "select v.strNumeroUnico from tblProcessoApenso a\n"
    "  join viewProcesso v on v.intProcessoId = a.intProcessoPrincipalId and v.intMunicipioComarcaId = a.intMunicipioComarcaId\n"
    " where a.intMunicipioComarcaId = :intMunicipioComarcaId and a.intProcessoApensadoId = :intProcessoId\n"
    "   and v.intProcessoStatusId in (1, 2)");

// Ordered so that the numbers appear in the same sequence each time the question is put.
const QString kSqlApensosAtivos = QStringLiteral(
    "select v.strNumeroUnico from tblProcessoApenso a\n"
    "  join viewProcesso v on v.intProcessoId = a.intProcessoApensadoId and v.intMunicipioComarcaId = a.intMunicipioComarcaId\n"
    " where a.intMunicipioComarcaId = :intMunicipioComarcaId and a.intProcessoPrincipalId = :intProcessoId\n"
    "   and v.intProcessoStatusId in (1, 2)\n"
    " order by a.intProcessoApensadoId");
// clang-format on

// A caption of the case's header as this form words it; none: hidden.
void Legendar(QWidget* cabecalho, const QString& de, const QString& para) {
    // Labels are found by their exact text among the direct children only. A caption that is
    // worded differently in the header matches nothing and stays as it is, without any error, so
    // the texts passed here must follow those of the base form.
    for (QLabel* rotulo : cabecalho->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (rotulo->text() != de) continue;
        if (para.isEmpty())
            rotulo->hide();
        else
            rotulo->setText(para);
    }
}

// Builds the lookup lists of the redistribution page alike: chave is the field whose value
// LookupValue gives back, coluna the one shown to the user. The list has no rows until
// DefinirConsulta hands it an open query.
TwwDBLookupCombo* Lista(QWidget* pai, const QString& nome, const QString& chave,
                        const QString& coluna) {
    auto* lista = new TwwDBLookupCombo(pai, nome);
    lista->Tag = 1;
    lista->LookupField = chave;
    lista->Selected = {coluna + QStringLiteral("\t40\t")};
    return lista;
}

}  // namespace

TFormRedistribuicao::TFormRedistribuicao(QWidget* dono) : TFormBasicoProcesso(dono) {
    setObjectName(QStringLiteral("FormRedistribuicao"));
    setWindowTitle(QStringLiteral("Redistribuição de Processos"));
    Titulo->setText(QStringLiteral("Redistribuição de Processos"));
    resize(1100, 740);
    for (QToolButton* botao : {Inserir, Imprimir, Apagar, Localizar}) botao->hide();
    ToolBar3->hide();
    QtdRegistros->hide();
    SqlPrincipal->Tag = 1;  // the case comes through the header
    Salvar->setText(QStringLiteral("&Redistribuir"));
    TSessao& sessao = Sessao();

    PagRedistribuicao = NovasAbas(AreaCliente, QStringLiteral("PagRedistribuicao"));
    AreaCliente->layout()->setContentsMargins(0, 0, 0, 0);
    TabClassificacao = NovaAba(PagRedistribuicao, QStringLiteral("TabClassificacao"),
                               QStringLiteral("Classificação"));
    // The tree is handed over as a function and not as a pointer because arvore_ is still empty
    // here; FormCreate makes it later.
    Classificacao = new TSelecaoClasse(
        TabClassificacao,
        {FormaSelecaoClasse::Disposicao::Compacta, QStringLiteral(" Selecione uma Competência "),
         QStringLiteral("Competencia")},
        [this] { return arvore_.get(); });

    TabRedistribuicao = NovaAba(PagRedistribuicao, QStringLiteral("TabRedistribuicao"),
                                QStringLiteral("Redistribuição"));
    auto* grade = new QGridLayout(TabRedistribuicao);
    auto* motivo = new QGroupBox(QStringLiteral("Motivo Redistribuição:"), TabRedistribuicao);
    auto* radios = new QHBoxLayout(motivo);
    bolRedistribuicaoNormal = new QRadioButton(QStringLiteral("Normal"), motivo);
    bolRedistribuicaoNormal->setObjectName(QStringLiteral("bolRedistribuicaoNormal"));
    // Normal is the starting choice, so a user who never touches the pair sends
    // RedistribuicaoNormal as true. Both buttons share one parent, which makes them exclude each
    // other.
    bolRedistribuicaoNormal->setChecked(true);
    bolRedistribuicaoErro = new QRadioButton(QStringLiteral("Erro Digitação"), motivo);
    bolRedistribuicaoErro->setObjectName(QStringLiteral("bolRedistribuicaoErro"));
    radios->addWidget(bolRedistribuicaoNormal);
    radios->addWidget(bolRedistribuicaoErro);
    grade->addWidget(motivo, 0, 0, 1, 3);

    grade->addWidget(new QLabel(QStringLiteral("Tipo Distribuição:"), TabRedistribuicao), 1, 0);
    wwDBEdit3 = new TwwDBEdit(TabRedistribuicao, QStringLiteral("wwDBEdit3"));
    wwDBEdit3->Tag = 1;
    wwDBEdit3->setMaximumWidth(60);
    grade->addWidget(wwDBEdit3, 1, 1);
    lkpTipoDistribuicao =
        Lista(TabRedistribuicao, QStringLiteral("lkpTipoDistribuicao"),
              QStringLiteral("intTipoDistribuicaoId"), QStringLiteral("strTipoDistribuicao"));
    grade->addWidget(lkpTipoDistribuicao, 1, 2);

    lblReferencia_Vara = new QLabel(TabRedistribuicao);
    lblReferencia_Vara->setObjectName(QStringLiteral("lblReferencia_Vara"));
    grade->addWidget(lblReferencia_Vara, 2, 0);
    NomesEntradaNumero nomes;
    nomes.numero = QStringLiteral("edtPesquisa");
    // Ctrl+F1 and Ctrl+F2 switch the entry only while it is shown.
    OpcoesEntradaNumero opcoes;
    opcoes.atalhoNumeroUnico = QKeySequence(QStringLiteral("Ctrl+F1"));
    opcoes.atalhoNumeroAntigo = QKeySequence(QStringLiteral("Ctrl+F2"));
    opcoes.atalhosSomenteVisivel = true;
    Referencia = new TEntradaNumeroProcesso(TabRedistribuicao, *Eventos, nomes, opcoes);
    grade->addWidget(Referencia, 2, 1, 1, 2);
    // Never typed into: SalvarClick empties it and fills it with the reference case found from the
    // entry above, and both the rules and PassoBanco read it from here.
    edtProcessoReferencia =
        new TwwDBEdit(TabRedistribuicao, QStringLiteral("edtProcessoReferencia"));
    edtProcessoReferencia->Tag = 1;
    edtProcessoReferencia->hide();
    lkpVara = Lista(TabRedistribuicao, QStringLiteral("lkpVara"), QStringLiteral("intVaraId"),
                    QStringLiteral("strVara"));
    grade->addWidget(lkpVara, 3, 1, 1, 2);
    Label9 = new QLabel(QStringLiteral("Cartório:"), TabRedistribuicao);
    grade->addWidget(Label9, 4, 0);
    lkpCartorioId = Lista(TabRedistribuicao, QStringLiteral("lkpCartorioId"),
                          QStringLiteral("intCartorioId"), QStringLiteral("strCartorio"));
    grade->addWidget(lkpCartorioId, 4, 1, 1, 2);

    grade->addWidget(new QLabel(QStringLiteral("Motivo:"), TabRedistribuicao), 5, 0);
    IntMotivoRedistribuicaoId = Lista(
        TabRedistribuicao, QStringLiteral("IntMotivoRedistribuicaoId"),
        QStringLiteral("intMotivoRedistribuicaoId"), QStringLiteral("strMotivoRedistribuicao"));
    grade->addWidget(IntMotivoRedistribuicaoId, 5, 1, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Motivo (Descritivo):"), TabRedistribuicao), 6, 0,
                     Qt::AlignTop);
    memMotivo = new TMemo(TabRedistribuicao, QStringLiteral("memMotivo"));
    memMotivo->Tag = 1;
    grade->addWidget(memMotivo, 6, 1, 1, 2);
    grade->setRowStretch(6, 1);
    grade->setColumnStretch(2, 1);

    // Hidden holders of the class chosen. CarregaDadosProcesso fills them from the case,
    // ClasseSelecionada overwrites them from the tree, and SalvarClick sends the class and
    // classification ids on.
    intClasseCNJId = new TwwDBEdit(TabRedistribuicao, QStringLiteral("intClasseCNJId"));
    intClassificacaoId = new TwwDBEdit(TabRedistribuicao, QStringLiteral("intClassificacaoId"));
    edtTipoAcaoDescricao = new TwwDBEdit(TabRedistribuicao, QStringLiteral("edtTipoAcaoDescricao"));
    for (TwwDBEdit* oculto : {intClasseCNJId, intClassificacaoId, edtTipoAcaoDescricao}) {
        oculto->Tag = 1;
        oculto->hide();
    }

    TabProcesso =
        NovaAba(PagRedistribuicao, QStringLiteral("TabProcesso"), QStringLiteral("Processo"));
    PaginaProcesso = new TPaginaProcessoRedistribuicao(TabProcesso);
    (new QVBoxLayout(TabProcesso))->addWidget(PaginaProcesso);
    TabPartes = NovaAba(PagRedistribuicao, QStringLiteral("TabPartes"), QStringLiteral("Partes"));
    PaginaPartes = new TPaginaPartesRedistribuicao(TabPartes);
    (new QVBoxLayout(TabPartes))->addWidget(PaginaPartes);
    TabCustas = NovaAba(PagRedistribuicao, QStringLiteral("TabCustas"), QStringLiteral("Custas"));
    PaginaCustas = new TPaginaCustasRedistribuicao(TabCustas);
    (new QVBoxLayout(TabCustas))->addWidget(PaginaCustas);

    TabInquerito =
        NovaAba(PagRedistribuicao, QStringLiteral("TabInquerito"), QStringLiteral("Inquérito"));
    AbaInquerito = new TAbaInqueritoProcesso(TabInquerito);
    (new QVBoxLayout(TabInquerito))->addWidget(AbaInquerito);
    TabCarta = NovaAba(PagRedistribuicao, QStringLiteral("TabCarta"),
                       QStringLiteral("Carta Precatória/Ordem"));
    AbaCarta = new TAbaCartaPrecatoriaProcesso(TabCarta);
    (new QVBoxLayout(TabCarta))->addWidget(AbaCarta);

    // The queries are only created here. Each is opened where its parameters are known: the types
    // in ConfigTipoRedistriuicao, the courts once a directed type is picked, the offices once a
    // court is picked, the reasons on show and the case in CarregaDadosProcesso.
    SqlTipoDistribuicao =
        new TADOQuery(this, QStringLiteral("SqlTipoDistribuicao"), sessao.Conexao, kSqlTipos);
    SqlVara = new TADOQuery(this, QStringLiteral("SqlVara"), sessao.Conexao, kSqlVaras);
    SqlCartorio = new TADOQuery(this, QStringLiteral("SqlCartorio"), sessao.Conexao, kSqlCartorios);
    sqlMotivoRedistribuicao =
        new TADOQuery(this, QStringLiteral("sqlMotivoRedistribuicao"), sessao.Conexao, kSqlMotivos);
    SqlCaso = new TADOQuery(this, QStringLiteral("SqlCaso"), sessao.Conexao, kSqlCaso);
    for (TADOQuery* consulta :
         {SqlTipoDistribuicao, SqlVara, SqlCartorio, sqlMotivoRedistribuicao, SqlCaso})
        consulta->Tag = 1;

    // activated fires for a choice made by the user and not for one set by code. That lets
    // ConfigTipoRedistriuicao restore the type with SetLookupValue without emptying the entries
    // again.
    connect(lkpTipoDistribuicao, QOverload<int>::of(&QComboBox::activated), this,
            [this] { lkpTipoDistribuicaoCloseUp(); });
    connect(wwDBEdit3, &QLineEdit::editingFinished, this,
            [this] { lkpTipoDistribuicao->SetLookupValue(wwDBEdit3->text().trimmed()); });
    connect(lkpVara, &TwwDBLookupCombo::LookupValueMudou, this, [this] { lkpVaraExit(); });
    // currentChanged also fires when code changes the page, so both handlers run on such changes
    // and each first checks which page is current. PagRedistribuicaoChange may itself send the
    // user back, which is why TabProcessoShow asks for the current page and receives none.
    connect(PagRedistribuicao, &QTabWidget::currentChanged, this, [this] {
        PagRedistribuicaoChange();
        TabProcessoShow();
    });
    // The code is written to its edit before ConfigTipoRedistriuicao, which counts the courts by
    // reading that edit. CompetenciaAtual is updated too, so that leaving the code field
    // afterwards is not taken for a new competence and the tree is not loaded twice.
    connect(Classificacao->strCompetencia, QOverload<int>::of(&QComboBox::activated), this, [this] {
        const QString competencia = Classificacao->strCompetencia->LookupValue();
        Classificacao->intCompetenciaId->setText(competencia);
        CompetenciaAtual = competencia;
        if (arvore_ && !competencia.isEmpty()) arvore_->SetCompetencia(competencia.toInt());
        wwDBEdit3->clear();
        ConfigTipoRedistriuicao();
        Classificacao->strValor->setFocus();
    });

    // The header as this form words it; the claim's value is on "Custas".
    Legendar(gb_DadosProcessos, QStringLiteral("Secretaria:"), QStringLiteral("Cartório:"));
    Legendar(gb_DadosProcessos, QStringLiteral("Situação/Localização:"),
             QStringLiteral("Localização:"));
    Legendar(gb_DadosProcessos, QStringLiteral("Valor da Ação:"), QString());
    // The value goes with its caption, hidden just above; otherwise a bare amount would stay in
    // the header.
    lblMonAcao->hide();

    // Both code fields share one key rule, and a handler gives true for a key that TeclaDoCodigo
    // turns down. Controls are matched by object name, so renaming wwDBEdit3 or intCompetenciaId
    // means changing the names here.
    Eventos->Registrar({{QStringLiteral("wwDBEdit3"), QuandoControle::Tecla,
                         [](QKeyEvent& tecla) { return !TeclaDoCodigo(tecla.text()); }},
                        {QStringLiteral("intCompetenciaId"), QuandoControle::Tecla,
                         [](QKeyEvent& tecla) { return !TeclaDoCodigo(tecla.text()); }},
                        {QStringLiteral("intCompetenciaId"), QuandoControle::Sair,
                         [this] { intCompetenciaIdExit(); }}});
}

// Defined here, where TArvoreClasses is a complete type, because destroying the pointer that owns
// the tree needs its full definition.
TFormRedistribuicao::~TFormRedistribuicao() = default;

// Joins the class page, the cached lookup data and the tree. The constructor must have run, since
// it makes the controls used here, and FormShow must come later, because loading the case selects
// a class in this tree.
void TFormRedistribuicao::FormCreate() {
    TFormBasicoProcesso::FormCreate();
    // Without the cache the competence list is not filtered from it and the class data set gets
    // neither a file nor an integrity check; the tree is still created with the session's
    // connection.
    if (TdmXML* cache = dmXML()) {
        cache->FiltrarLookup(Classificacao->strCompetencia, cache->cdsXMLCompetencia, QString());
        cdsClasses_.FileName = cache->CaminhoArquivo(cache->cdsXMLCompetenciaClasse);
        // The check is tied to the opening of the data set, so it runs when the classes are really
        // read and not while the form is being created.
        cdsClasses_.BeforeOpen = [cache](DataSetMemoria& dados) {
            return cache->VerificarIntegridade(dados);
        };
    }
    arvore_ = std::make_unique<TArvoreClasses>(Sessao().Conexao);
    Classificacao->LigarDetalhes(*arvore_);
    arvore_->LigarDataSet(&cdsClasses_);
    // From here on a class chosen in the tree reaches the hidden edits and the header. The tree
    // argument is ignored because ClasseSelecionada reads the current node from the page's own
    // tree.
    arvore_->OnClasseSelecionada = [this](QTreeWidget*) { ClasseSelecionada(); };
}

// Runs any of the counting queries and gives the first column of its row. The case and the
// competence are bound only if the text names them, so the competence argument does not matter to
// a query without that parameter. The district is always bound, so every query passed here must
// have :intMunicipioComarcaId.
int TFormRedistribuicao::Contar(const QString& sql, int competencia) {
    Query consulta(Sessao().Conexao, sql);
    if (sql.contains(u":intProcessoId")) consulta.ParamByName("intProcessoId") = ProcessoId();
    if (sql.contains(u":intCompetenciaId")) consulta.ParamByName("intCompetenciaId") = competencia;
    consulta.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    consulta.Open();
    return consulta.Fields(0).AsInteger();
}

// With no type chosen the text is empty and toInt gives 0, so callers need no separate test for a
// missing type.
int TFormRedistribuicao::TipoAtual() const {
    return lkpTipoDistribuicao->LookupValue().toInt();
}

void TFormRedistribuicao::FormShow() {
    TFormBasicoProcesso::FormShow();
    // A district of a single court has no distribution sector to check.
    if (Contar(kSqlVarasComarca) < 2) {
        PodeRedistribuir = true;
    } else {
        PodeRedistribuir = Contar(kSqlNaDistribuicao) > 0;
        if (!PodeRedistribuir)
            MensagemInformacao(QStringLiteral("Processo não se encontra na distribuição"));
    }
    // Only a first setting: ConfigTipoRedistriuicao decides again when the redistribution page
    // opens, and PodeRedistribuir is one of its two inputs.
    Salvar->setEnabled(PodeRedistribuir);
    CarregaDadosProcesso();
    lkpTipoDistribuicao->Limpar();
    wwDBEdit3->clear();
    Referencia->hide();
    lblReferencia_Vara->clear();
    // The court and office entries stay hidden until a directed type is picked;
    // lkpTipoDistribuicaoCloseUp shows them again.
    for (QWidget* w : std::initializer_list<QWidget*>{lkpVara, lkpCartorioId, Label9}) w->hide();
    PagRedistribuicao->setCurrentWidget(TabClassificacao);
    // Must follow CarregaDadosProcesso, which writes the case's competence to the edit. Taken
    // earlier, it would hold the value of the previous case and make the first exit from the field
    // look like a change.
    CompetenciaAtual = Classificacao->intCompetenciaId->text();
    sqlMotivoRedistribuicao->Close();
    sqlMotivoRedistribuicao->Open();
    IntMotivoRedistribuicaoId->DefinirConsulta(*sqlMotivoRedistribuicao);
    IntMotivoRedistribuicaoId->Limpar();
}

// Reads the case and spreads it over the header, the class page and the other pages. It runs on
// show and again after a successful redistribution, so it has to replace what the previous reading
// left in the controls it fills.
void TFormRedistribuicao::CarregaDadosProcesso() {
    SqlCaso->Close();
    ParametrosDoProcesso(*SqlCaso);
    try {
        SqlCaso->Open();
    } catch (const std::exception&) {
        MensagemErro(QStringLiteral("Não foi possível exibir os Dados do Processo."));
        return;
    }
    if (SqlCaso->IsEmpty()) return;
    numero_ = SqlCaso->FieldByName("strNumeroUnico").AsString();
    lblCompetencia->setText(SqlCaso->FieldByName("strCompetencia").AsString().toUpper());
    lblClasseCNJ->setText(SqlCaso->FieldByName("strClasseCNJDescricao").AsString());
    const int competencia = SqlCaso->FieldByName("intCompetenciaId").AsInteger();
    const int classe = SqlCaso->FieldByName("intClasseCNJId").AsInteger();
    edtTipoAcaoDescricao->setText(SqlCaso->FieldByName("strClasseCNJ").AsString());
    // A competence of 0 is written as empty text and not as "0", because PagRedistribuicaoChange
    // recognises a missing competence by the empty edit.
    Classificacao->intCompetenciaId->setText(competencia ? QString::number(competencia)
                                                         : QString());
    intClasseCNJId->setText(classe ? QString::number(classe) : QString());
    intClassificacaoId->setText(SqlCaso->FieldByName("intClassificacaoId").AsString());
    if (arvore_) arvore_->Limpar();
    if (competencia) {
        // The competence goes to the tree before the class is selected, since it is the competence
        // that determines the classes the tree works with.
        Classificacao->strCompetencia->SetLookupValue(QString::number(competencia));
        arvore_->SetCompetencia(competencia);
        if (classe) arvore_->SelecionarClasse(classe);
        // SelecionarClasse tells the class as chosen: the case's own, kept.
        intClasseCNJId->setText(classe ? QString::number(classe) : QString());
    }
    // Without this right the class page and the class description are disabled, and the case keeps
    // the class it was loaded with.
    const bool classificacao = Sessao().DireitoAlterarClasse;
    TabClassificacao->setEnabled(classificacao);
    edtTipoAcaoDescricao->setEnabled(classificacao);
    PaginaProcesso->Mostrar(*SqlCaso);
    CarregarPaginas();
    // Selecting the case's class above can run ClasseSelecionada, which may hide these two pages.
    // They are brought back here for the loaded case, and choosing another class later decides
    // again.
    PagRedistribuicao->setTabVisible(PagRedistribuicao->indexOf(TabInquerito), true);
    PagRedistribuicao->setTabVisible(PagRedistribuicao->indexOf(TabCarta), true);
    memMotivo->clear();
}

// Each page tells its own failure; the next ones are read all the same.
void TFormRedistribuicao::CarregarPaginas() {
    // The id is taken once, so the pages below are all read for the same case.
    const int processo = ProcessoId();
    // Each step runs at once inside carregar, so it may capture the locals by reference. The try
    // is in the helper and not around the whole sequence, which is what keeps one failing page
    // from stopping the rest.
    const auto carregar = [](const QString& falha, const auto& passo) {
        try {
            passo();
        } catch (const std::exception&) {
            MensagemErro(falha);
        }
    };
    carregar(QStringLiteral("Não foi possível exibir os Dados das Partes."),
             [&] { PaginaPartes->CarregaSQLPartes(processo); });
    carregar(QStringLiteral("Não foi possível exibir os Dados de Custas do Processo."),
             [&] { PaginaCustas->Carregar(processo, SqlCaso->FieldByName("monAcao").AsFloat()); });
    carregar(QStringLiteral("Não foi possível exibir os Dados do Inquérito."), [&] {
        AbaInquerito->Carregar(processo);
        // Made read-only after loading: the page is there for consultation, and nothing on it
        // takes part in the save.
        AbaInquerito->SetSomenteLeitura(true);
    });
    carregar(QStringLiteral("Não foi possível exibir os Dados da Carta Precatória."), [&] {
        AbaCarta->Carregar(processo);
        AbaCarta->SetSomenteLeitura(true);
    });
    // A reload may happen while the case page is already in front; no page change would then fire,
    // so the subjects are asked for here.
    TabProcessoShow();
}

// The subjects are read when the page is first shown for the case.
void TFormRedistribuicao::TabProcessoShow() {
    if (PagRedistribuicao->currentWidget() != TabProcesso) return;
    try {
        PaginaProcesso->TabProcessoShow(ProcessoId());
    } catch (const std::exception& erro) {
        MostrarFalha(erro);
    }
}

// Runs when the user leaves the competence code and brings the list and the class tree into line
// with it. It is the typed counterpart of the choice in the competence list, which does the same
// work in the constructor's handler.
void TFormRedistribuicao::intCompetenciaIdExit() {
    const QString codigo = Classificacao->intCompetenciaId->text().trimmed();
    // Leaving the field without a change must not reload the tree, as that could lose the class
    // already selected in it. For example, with CompetenciaAtual "12", leaving the field on "12"
    // ends here, while "15" goes on.
    if (codigo.isEmpty() || codigo == CompetenciaAtual) return;
    CompetenciaAtual = codigo;
    Query consulta(Sessao().Conexao, kSqlCompetencia);
    consulta.ParamByName("intCompetenciaId") = codigo.toInt();
    consulta.Open();
    if (consulta.IsEmpty()) {
        MensagemInformacao(QStringLiteral("Competência inexistente. Tente novamente."));
        Classificacao->intCompetenciaId->setFocus();
        return;
    }
    Classificacao->strCompetencia->SetLookupValue(codigo);
    try {
        // A failure of the tree itself is shown in its own words and the user may go on; other
        // exceptions are not caught here.
        if (arvore_) arvore_->SetCompetencia(codigo.toInt());
    } catch (const ErroArvoreClasses& erro) {
        MensagemErro(erro.mensagem());
    }
    Classificacao->strValor->setFocus();
}

void TFormRedistribuicao::InserirClick() {
    // These entries depend on the type picked; the type and the listed reason are not emptied by
    // these lines.
    lkpVara->Limpar();
    lkpCartorioId->Limpar();
    edtProcessoReferencia->clear();
    memMotivo->clear();
    TFormBasicoProcesso::InserirClick();
    // There is no record to enter here: the form stays as it was, closable,
    // and F2 keeps emptying the entries.
    Fechar->setEnabled(true);
    Inserir->setEnabled(true);
    Apagar->setText(QStringLiteral("&Apagar"));
}

// Carries the class chosen in the tree into the hidden edits, the header and the visible pages. It
// is called by the tree, both for a choice of the user and when CarregaDadosProcesso selects the
// case's class.
void TFormRedistribuicao::ClasseSelecionada() {
    QTreeWidgetItem* no = Classificacao->tv1->currentItem();
    if (!no) return;
    // The tree keeps the ids in its nodes: the state number is the class id and the image number
    // is the classification id. Changing either number for display would change what the save
    // sends.
    const int classe = TArvoreClasses::EstadoDoNo(no);
    intClasseCNJId->setText(QString::number(classe));
    intClassificacaoId->setText(QString::number(TArvoreClasses::ImagemDoNo(no)));
    edtTipoAcaoDescricao->setText(no->text(0));
    // The description on the class page is preferred; when it is blank, the header falls back on
    // the text of the node.
    lblClasseCNJ->setText(Classificacao->memClasseCNJ->toPlainText().trimmed().isEmpty()
                              ? no->text(0)
                              : Classificacao->memClasseCNJ->toPlainText());
    // The inquiry and letter pages follow the class, so only a class that concerns one of them
    // keeps it visible.
    PagRedistribuicao->setTabVisible(PagRedistribuicao->indexOf(TabInquerito),
                                     ClasseDeInquerito(classe));
    PagRedistribuicao->setTabVisible(PagRedistribuicao->indexOf(TabCarta), ClasseDeCarta(classe));
}

void TFormRedistribuicao::PagRedistribuicaoChange() {
    // Only entering the redistribution page matters. Sending the user back below fires
    // currentChanged again, and that nested call ends on this line.
    if (PagRedistribuicao->currentWidget() != TabRedistribuicao) return;
    if (Classificacao->intCompetenciaId->text().trimmed().isEmpty()) {
        MensagemInformacao(QStringLiteral("Escolha a competência."));
        PagRedistribuicao->setCurrentWidget(TabClassificacao);
        return;
    }
    // The types depend on the competence, which may have changed on the class page, so the list is
    // rebuilt at each entry.
    ConfigTipoRedistriuicao();
}

// Rebuilds the list of types for the competence on the form and sets the save button to match. The
// number of courts that distribute the competence decides both, so it must run again whenever the
// competence changes.
void TFormRedistribuicao::ConfigTipoRedistriuicao() {
    lblReferencia_Vara->setText(RotuloReferenciaVara(TipoAtual()));
    const int competencia = Classificacao->intCompetenciaId->text().toInt();
    const int varas = Contar(kSqlVarasCompetencia, competencia);
    // Kept before the list is reopened and put back afterwards, so rebuilding the list does not
    // cost the user the type chosen.
    const QString tipo = lkpTipoDistribuicao->LookupValue();
    SqlTipoDistribuicao->Close();
    // The filter follows directly on the where condition of kSqlTipos, so it has to come with its
    // own leading space and "and" or be empty.
    SqlTipoDistribuicao->setSql(kSqlTipos + FiltroTiposRedistribuicao(varas) +
                                QStringLiteral(" Order By strTipoDistribuicao"));
    SqlTipoDistribuicao->Open();
    lkpTipoDistribuicao->DefinirConsulta(*SqlTipoDistribuicao);
    lkpTipoDistribuicao->SetLookupValue(tipo);
    // Depends on the number of courts as well as on the case's situation, so a save allowed on
    // show can still be turned off by the competence.
    Salvar->setEnabled(RedistribuicaoHabilitada(varas, PodeRedistribuir));
}

// Picking a type empties what the previous type asked for, the reason typed included.
void TFormRedistribuicao::lkpTipoDistribuicaoCloseUp() {
    // Taken first because the list is rebuilt below, and the rest of the method must work with the
    // type the user picked.
    const QString tipo = lkpTipoDistribuicao->LookupValue();
    wwDBEdit3->setText(tipo);
    lkpVara->Limpar();
    lkpCartorioId->Limpar();
    edtProcessoReferencia->clear();
    memMotivo->clear();
    ConfigTipoRedistriuicao();
    lkpTipoDistribuicao->SetLookupValue(tipo);
    // Only type 2 asks for a reference case, and its entry starts in unique-number mode each time.
    // Directed types ask for a court and an office instead.
    Referencia->setVisible(tipo.toInt() == 2);
    if (tipo.toInt() == 2) Referencia->SetModo(TEntradaNumeroProcesso::Modo::NumeroUnico);
    const bool dirigido = TipoDirigido(tipo.toInt());
    for (QWidget* w : std::initializer_list<QWidget*>{lkpVara, lkpCartorioId, Label9})
        w->setVisible(dirigido);
    // Called after the court list is visible, to fill it for the current competence.
    if (dirigido) lkpTipoDistribuicaoExit();
}

// Loads the courts that can be chosen for a directed type. For other types it does nothing, since
// their court is not asked for.
void TFormRedistribuicao::lkpTipoDistribuicaoExit() {
    if (!TipoDirigido(TipoAtual())) return;
    SqlVara->Close();
    SqlVara->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlVara->ParamByName("intCompetenciaId") = Classificacao->intCompetenciaId->text().toInt();
    SqlVara->Open();
    lkpVara->DefinirConsulta(*SqlVara);
}

// Loads the offices of the chosen court for the competence. The order is thus type, court, office,
// each list depending on the choice before it.
void TFormRedistribuicao::lkpVaraExit() {
    // Clearing the court also lands here; an empty court has no offices to read and must not raise
    // the incompatibility warning.
    if (lkpVara->LookupValue().isEmpty()) return;
    SqlCartorio->Close();
    SqlCartorio->ParamByName("intCompetenciaId") = Classificacao->intCompetenciaId->text().toInt();
    SqlCartorio->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlCartorio->ParamByName("intVaraId") = lkpVara->LookupValue().toInt();
    SqlCartorio->Open();
    lkpCartorioId->DefinirConsulta(*SqlCartorio);
    if (SqlCartorio->IsEmpty())
        MensagemAviso(QStringLiteral(
            "A competência desse processo não é compatível com a vara selecionada, nas bases de "
            "dados do LumoraPG.\rCaso essa compatibilidade exista, entre em contato com o setor "
            "de informática."));
}

// Steps that read the database before anything is written; false ends the save.
bool TFormRedistribuicao::PassoBanco() {
    // The checks run from outright refusals to questions: reference, repeated destination, pending
    // dispatch, principal case, notice, final confirmation. The user is therefore not asked to
    // confirm something that a later check would refuse.
    TSessao& sessao = Sessao();
    const int tipo = TipoAtual();
    // The reference must exist in this district, be in a court that holds the chosen competence
    // and have its row in tblProcessoReferencia. The three cannot be told apart from an empty
    // result, which is why the message names more than one cause.
    if (tipo == 2) {
        Query referencia(sessao.Conexao, kSqlReferencia);
        referencia.ParamByName("intProcessoId") = edtProcessoReferencia->text().toInt();
        referencia.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        referencia.ParamByName("intCompetenciaId") =
            Classificacao->intCompetenciaId->text().toInt();
        referencia.Open();
        if (referencia.IsEmpty()) {
            MostrarRecusaNaTela(
                this,
                Recusa{QStringLiteral("Não existe nenhum processo com este número "
                                      "ou o processo referência possui outra "
                                      "competência!\rPor favor digite um número de "
                                      "processo válido!"),
                       TipoMensagem::Informacao, kAbaRedistribuicao, QStringLiteral("edtPesquisa")},
                PagRedistribuicao);
            return false;
        }
    }
    // Refuses a directed redistribution to the court and office where the latest movement already
    // put the case. RedistribuicaoEspecial lifts this check.
    if (TipoDirigido(tipo) && !RedistribuicaoEspecial) {
        Query ja(sessao.Conexao, kSqlJaRedistribuido);
        ja.ParamByName("intProcessoId") = ProcessoId();
        ja.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        ja.ParamByName("intVaraId") = lkpVara->LookupValue().toInt();
        ja.ParamByName("intCartorioId") = lkpCartorioId->LookupValue().toInt();
        ja.Open();
        if (!ja.IsEmpty()) {
            MensagemInformacao(QStringLiteral("Este processo já foi redistribuído para ") +
                               ja.FieldByName("strvara").AsString() + QStringLiteral(" - ") +
                               ja.FieldByName("strcartorio").AsString());
            return false;
        }
    }
    Query remessa(sessao.Conexao, kSqlRemessa);
    remessa.ParamByName("intProcessoId") = ProcessoId();
    remessa.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    remessa.Open();
    // Compares movement ids: with dispatch 500 and no receipt, 0 < 500 blocks; with receipt 510,
    // 510 < 500 is false and the case passes. No row at all also passes.
    if (!remessa.IsEmpty() && remessa.FieldByName("recebimento").AsInteger() <
                                  remessa.FieldByName("remessa").AsInteger()) {
        MensagemAviso(QStringLiteral("Impossível redistribuir. \rO processo ") + numero_ +
                      QStringLiteral(" foi remetido ao setor ") +
                      remessa.FieldByName("strSetor").AsString() +
                      QStringLiteral(".\r\rEsse setor deve fazer o recebimento e devolver o "
                                     "processo para a distribuição para que possa ser "
                                     "redistribuído."));
        return false;
    }
    Query principal(sessao.Conexao, kSqlPrincipalAtivo);
    principal.ParamByName("intProcessoId") = ProcessoId();
    principal.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    principal.Open();
    // An attached case follows its principal, so the redistribution has to start from there; the
    // message gives the principal's number.
    if (!principal.IsEmpty()) {
        const QString outro = principal.FieldByName("strNumeroUnico").AsString();
        MensagemAviso(QStringLiteral("Impossível redistribuir. \rO processo ") + numero_ +
                      QStringLiteral(" está apensado ao processo ") + outro +
                      QStringLiteral(" (processo principal).\rRedistribua a partir do processo ") +
                      outro + QStringLiteral("."));
        return false;
    }
    // The notice applies to the districts and the competence set in the installation's
    // configuration. Declining it ends the save, just as declining the last question does.
    const ConfiguracaoInstalacao instalacao = ConfiguracaoInstalacao::Ler();
    if (AvisoAmbientalExigido(sessao.ComarcaId, instalacao.ComarcasAvisoAmbiental,
                              instalacao.CompetenciaAvisoAmbiental,
                              Classificacao->strCompetencia->LookupValue()) &&
        !Confirmar(instalacao.TextoAvisoAmbiental))
        return false;
    // Gathers the numbers of the attached cases, so that the question tells the user which ones
    // are involved. With none, the list is empty and the question is still asked.
    Query apensos(sessao.Conexao, kSqlApensosAtivos);
    apensos.ParamByName("intProcessoId") = ProcessoId();
    apensos.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    apensos.Open();
    QStringList numeros;
    for (apensos.First(); !apensos.Eof(); apensos.Next())
        numeros.append(apensos.FieldByName("strNumeroUnico").AsString());
    return Confirmar(PerguntaRedistribuicao(numero_, numeros));
}

// Runs the whole redistribution: resolve the reference, test the entries, check the database, call
// the distribution, show the result. Until the call nothing is written by this method, so each
// early return leaves the case as it was and the form open for correction.
void TFormRedistribuicao::SalvarClick() {
    TSessao& sessao = Sessao();
    const int tipo = TipoAtual();
    // The reference case by its unique number ("-1": none) or by its id.
    edtProcessoReferencia->clear();
    // With type 2 and an empty entry the reference stays empty, and judging that is left to
    // RecusaRedistribuicao.
    if (tipo == 2 && !Referencia->Vazio()) {
        if (Referencia->ModoAtual() == TEntradaNumeroProcesso::Modo::NumeroUnico) {
            // Sequential, check digits, year, segment, court, origin unit.
            const PartesNumeroUnico partes = Referencia->Partes();
            // Leading zeros are removed but the last digit is kept: "0012" becomes "12" and "0000"
            // becomes "0". The sequential goes the other way, padded on the left to seven digits,
            // so "123" becomes "0000123".
            QString origem = partes[5];
            while (origem.startsWith(u'0') && origem.size() > 1) origem.remove(0, 1);
            try {
                edtProcessoReferencia->setText(sessao.BuscarIdProcesso(
                    partes[0].rightJustified(7, u'0'), partes[1], partes[2], origem));
            } catch (const std::exception&) {
                return;
            }
        } else {
            edtProcessoReferencia->setText(Referencia->TextoNumero());
        }
    }
    // The entries are gathered into a plain record, so the rules can judge them without touching
    // the controls or the database.
    DadosRedistribuicao dados;
    dados.Competencia = Classificacao->intCompetenciaId->text();
    dados.Classe = intClasseCNJId->text();
    dados.Tipo = tipo;
    dados.MotivoId = IntMotivoRedistribuicaoId->LookupValue();
    dados.Motivo = memMotivo->Text();
    dados.Referencia = edtProcessoReferencia->text();
    dados.Vara = lkpVara->LookupValue();
    dados.Cartorio = lkpCartorioId->LookupValue();
    if (const std::optional<Recusa> recusa = RecusaRedistribuicao(dados)) {
        // When the refusal is about the type, its list is rebuilt first, so the user is sent to a
        // list that fits the current competence.
        if (recusa->Controle == u"lkpTipoDistribuicao") ConfigTipoRedistriuicao();
        MostrarRecusaNaTela(this, *recusa, PagRedistribuicao);
        return;
    }
    try {
        if (!PassoBanco()) return;
        // Zero means that no judge is excluded. The choice is offered only when the configuration
        // says EhTurmaRecursal and a selection function has been set; testing the function first
        // avoids calling an empty one.
        int excluido = 0;
        if (sessao.ObterConfProcesso().EhTurmaRecursal() &&
            ExclusaoJuizRecurso::SelecionarJuizExcluido)
            excluido =
                ExclusaoJuizRecurso::SelecionarJuizExcluido(this, sessao.ComarcaId, ProcessoId());

        EntradaDistribuicaoLote e;
        e.ProcessoID = ProcessoId();
        e.MunicipioComarcaID = sessao.ComarcaId;
        e.ClassificacaoID = intClassificacaoId->text();
        e.TipoDistribuicao = tipo;
        // The reference goes along only for type 2. The court and office need no such test,
        // because changing the type empties both lists.
        e.ProcessoReferenciaID = tipo == 2 ? edtProcessoReferencia->text() : QString();
        e.VaraID = lkpVara->LookupValue();
        e.SecretariaID = lkpCartorioId->LookupValue();
        e.Motivo = memMotivo->Text();
        e.RedistribuicaoNormal = bolRedistribuicaoNormal->isChecked();
        // False marks the call as a redistribution; the same input record also serves the first
        // distribution.
        e.DistribuicaoouRedistribuicao = false;
        e.CompetenciaId = dados.Competencia.trimmed();
        e.ClasseCNJId = dados.Classe.trimmed();
        e.UsuarioId = sessao.UsuarioId;
        e.intMotivoRedistribuicaoid = dados.MotivoId;
        e.LC140 = RedistribuicaoEspecial;
        e.JuizExcluidoId = excluido;
        // Declared outside the block so that the row outlives the wait cursor, which is restored
        // at the closing brace, before any message or dialog opens.
        std::unique_ptr<Query> linha;
        {
            CursorEspera espera;
            linha = ExecutarDistribuicaoLote(sessao.Conexao, e);
        }
        if (!linha) return;
        const int erro = linha->FieldByName("intErro").AsInteger();
        const QString mensagem = linha->FieldByName("MSG").AsString();
        // Either sign is enough for failure: a non-zero code, or a message even when the code is
        // 0. Only code 0 with an empty message goes on to the result.
        if (erro != 0 || !mensagem.isEmpty()) {
            ShowMessage(MensagemFalhaRedistribuicao(erro, mensagem));
            return;
        }
        auto resultado = TFormModelo::Criar<TFormResultadoDistribuicao>(this);
        resultado->SqlProcesso.Close();
        // The parameters are set by position, the case first and the district second, so their
        // order in the result form's query matters.
        resultado->SqlProcesso.Params(0) = linha->FieldByName("intProcessoId").AsInteger();
        resultado->SqlProcesso.Params(1) = sessao.ComarcaId;
        resultado->SqlProcesso.Open();
        // SqlCaso still holds the case as read before the call; secrecy and the imprisoned
        // defendant are taken from that reading, which is why the reload waits until the dialog
        // closes.
        resultado->Label20->setVisible(SqlCaso->FieldByName("bolSegredoJustica").AsString() ==
                                       u"S");
        resultado->lblReuPreso->setVisible(SqlCaso->FieldByName("bolReuPreso").AsString() == u"S");
        resultado->exec();
        // The header and the pages are read again after the result closes, so the form shows the
        // case as the redistribution left it.
        MostrarDadosProcesso(ProcessoId());
        CarregaDadosProcesso();
    } catch (const std::exception& erro) {
        // A failed check leaves the form as it was, and says why.
        MostrarFalha(erro);
    }
}
