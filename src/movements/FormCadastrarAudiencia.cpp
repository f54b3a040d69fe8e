#include "movements/FormCadastrarAudiencia.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/ChamadaProcedimento.h"
#include "framework/ConfProcesso.h"
#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/Sessao.h"
#include "movements/AudienciaRegras.h"
#include "movements/FormCadastrarDocumentoProcesso_0.h"
#include "movements/FrmCadastrarSentenca.h"
#include "movements/PartesSemCpfCnpj.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"

namespace {

// clang-format off
// The hearings with their case, kind, situation, judge, conciliator and
// document. The markers take one fixed clause each, with bound values.
const QString kSqlLista = QStringLiteral(
    "select tblProcesso.strNumeroUnico, tblAudiencia.intProcessoId, tblAudiencia.intAudienciaId,\n"
    "       tblAudiencia.dtaDesignada, tblAudiencia.dtaRealizada, tblAudiencia.intJuizId,\n"
    "       (array['Domingo', 'Segunda-feira', 'Terça-feira', 'Quarta-feira', 'Quinta-feira',\n"
    "              'Sexta-feira', 'Sábado'])[extract(dow from tblAudiencia.dtaDesignada)::integer + 1]\n"
    "           as strDiaSemana,\n"
    "       tblAudiencia.strLocal, tblTipoAudiencia.strTipoAudiencia, tblAudiencia.intTipoAudienciaId,\n"
    "       tblAudiencia.intProcessoDocumentoId, tblProcessoDocumento.txtDocumento, tblJuiz.strJuiz,\n"
    "       tblConciliador.strConciliador, tblAudiencia.intConciliadorId,\n"
    "       tblAudienciaSituacao.strAudienciaSituacao, tblAudiencia.intAudienciaSituacaoId,\n"
    "       tblAudiencia.intPessoasASeremOuvidas, tblAudiencia.intPessoasOuvidas,\n"
    "       tblAudiencia.strObservacao, tblAudiencia.intMovimentoId, tblAudiencia.intMunicipioComarcaId,\n"
    "       tblAudiencia.intVersao,\n"
    "       tblProcessoStatusHistorico.intProcessoStatusId\n"
    "  from tblAudiencia\n"
    "  join tblTipoAudiencia on tblTipoAudiencia.intTipoAudienciaId = tblAudiencia.intTipoAudienciaId\n"
    "  join tblAudienciaSituacao on tblAudienciaSituacao.intAudienciaSituacaoId = tblAudiencia.intAudienciaSituacaoId\n"
    "  join tblJuiz on tblJuiz.intJuizId = tblAudiencia.intJuizId\n"
    "  join tblProcesso on tblProcesso.intProcessoId = tblAudiencia.intProcessoId\n"
    "       and tblProcesso.intMunicipioComarcaId = tblAudiencia.intMunicipioComarcaId\n"
    "  join tblProcessoReferencia on tblProcessoReferencia.intProcessoId = tblProcesso.intProcessoId\n"
    "       and tblProcessoReferencia.intMunicipioComarcaId = tblProcesso.intMunicipioComarcaId\n"
    "  join tblProcessoStatusHistorico\n"
    "       on tblProcessoStatusHistorico.intProcessoStatusHistoricoId = tblProcessoReferencia.intProcessoStatusHistoricoId\n"
    "  left join tblConciliador on tblConciliador.intConciliadorId = tblAudiencia.intConciliadorId\n"
    "  left join tblProcessoDocumento\n"
    "       on tblProcessoDocumento.intProcessoDocumentoId = tblAudiencia.intProcessoDocumentoId\n"
    "       and tblProcessoDocumento.intMunicipioComarcaId = tblAudiencia.intMunicipioComarcaId\n"
    "WHERE   1 = 1\n"
    "--01\n--02\n--03\n--04\n--05\n--06\n--07\n--08\n"
    "ORDER BY tblAudiencia.dtaDesignada DESC, intAudienciaId DESC");

// The judges of the case's court in the district, active, and the case's own.
const QString kSqlJuiz = QStringLiteral(
    "select distinct j.intJuizId, j.strJuiz from tblJuiz j\n"
    " where j.intJuizId in (\n"
    "   select vj.intJuizId from tblVaraJuiz vj\n"
    "     left join tblTipoSituacaoJuiz ts on ts.intTipoSituacaoJuizId = vj.intTipoSituacaoJuizId\n"
    "    where vj.intMunicipioComarcaId = :intMunicipioComarcaId and vj.intVaraId = :intVaraId\n"
    "      and coalesce(ts.bolSituacaoAtiva, 'S') = 'S' and (vj.dtaTermino is null or vj.dtaTermino >= getdate())\n"
    "   union select v.intJuizId from viewProcesso v\n"
    "    where v.intProcessoId = :intProcessoId and v.intMunicipioComarcaId = :intMunicipioComarcaId)\n"
    " order by j.strJuiz");

const QString kSqlVaraDoProcesso = QStringLiteral(
    "select coalesce(intVaraId, 0) as intVaraId from viewProcesso\n"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId");

const QString kSqlConciliador = QStringLiteral(
    "select intConciliadorId, strConciliador, strEndereco, strBairro from tblConciliador\n"
    " where intMunicipioComarcaId = :intMunicipioComarcaId order by strConciliador");

const QString kSqlTipoAudiencia = QStringLiteral(
    "select intTipoAudienciaId, strTipoAudiencia from tblTipoAudiencia\n"
    " where bolRecursal = :bolRecursal and bolCancelado = 'N' order by strTipoAudiencia");

const QString kSqlSituacao = QStringLiteral(
    "select intAudienciaSituacaoId, strAudienciaSituacao from tblAudienciaSituacao\n"
    " order by intAudienciaSituacaoId");

// Documents of the case that belong to no writ and to no other hearing.
const QString kSqlDocumentos = QStringLiteral(
    "select d.intProcessoDocumentoId, d.strTitulo, to_char(d.dtaProcessoDocumento, 'DD/MM/YYYY') as dtaProcessoDocumento,\n"
    "       d.txtDocumento\n"
    "  from tblProcessoDocumento d\n"
    " where d.intProcessoId = :intProcessoId and d.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and coalesce(d.intMandadoId, 0) = 0\n"
    "   and not exists (select 1 from tblAudiencia a where a.intProcessoDocumentoId = d.intProcessoDocumentoId\n"
    "                      and a.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "                      and a.intAudienciaId <> :intAudienciaId)\n"
    " order by d.dtaProcessoDocumento desc, d.intProcessoDocumentoId desc");

const QString kSqlSituacaoPrazo = QStringLiteral(
    "select s.intPrazoAtualizacao, coalesce(p.strAudienciaSituacao, '') as StrSituacaoAposPrazo\n"
    "  from tblAudienciaSituacao s\n"
    "  left join tblAudienciaSituacao p on p.intAudienciaSituacaoId = s.intAudienciaSituacaoAposPrazoId\n"
    " where s.intAudienciaSituacaoId = :intAudienciaSituacaoId");

const QString kSqlFeriado = QStringLiteral(
    "select 1 from tblFeriado where intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and :dia::date between dtaInicio::date and dtaFim::date limit 1");

const QString kSqlAudienciaAberta = QStringLiteral(
    "select 1 from tblAudiencia where intProcessoId = :intProcessoId\n"
    "   and intMunicipioComarcaId = :intMunicipioComarcaId and intAudienciaSituacaoId in (100, 101, 103) limit 1");

// The hearing movement's template: the type named by reference 33, else 970.
const QString kSqlModeloMovimento = QStringLiteral(
    "select coalesce(strMovimentoCNJDescricao, strTipoMovimentoCNJ) as strModelo, intTipoMovimentoCNJId\n"
    "  from tblTipoMovimentoCNJ\n"
    " where intTipoMovimentoCNJId = coalesce((select intTabelaId from tblReferencia where intReferenciaId = 33), 970)");

const QString kSqlCadastrar = QStringLiteral(
    "select * from sp_CadastrarAudiencia(:intMunicipioComarcaId, :intProcessoId, :intJuizId, :dtaDesignada,\n"
    "       :intTipoAudienciaId, :strLocal, :dtaRealizada::timestamp, :intPessoasASeremOuvidas,\n"
    "       :intPessoasOuvidas, :intAudienciaSituacaoId, :strObservacao, :intProcessoDocumentoId::integer,\n"
    "       :intConciliadorId::integer, :intTipoMovimentoCNJId, :strMovimento, getdate(), getdate(),\n"
    "       :intUsuarioId, :bolGravarMovimento, :intAudienciaId::integer, :intMovimentoId::integer,\n"
    "       :intVersao::integer)");

const QString kSqlExcluir = QStringLiteral(
    "select * from sp_ExcluirAudiencia(:intAudienciaId, :intUsuarioId)");

const QString kSqlPapelMagistrado = QStringLiteral(
    "select pg_has_role(current_user, 'rolMagistrado', 'MEMBER') as bolMagistrado");
// clang-format on

// The hearing's dates are kept to the minute: the clerk types day, month,
// year, hours and minutes into the mask, and a hearing read back compares
// with what the mask can show.
const QString kFormatoDataHora = QStringLiteral("dd/MM/yyyy HH:mm");
const QString kMascaraDataHora = QStringLiteral("99/99/9999 99:99;_");

QDateTime AoMinuto(const QDateTime& momento) {
    if (!momento.isValid()) return momento;
    return QDateTime(momento.date(), QTime(momento.time().hour(), momento.time().minute()));
}

QString TextoDataHora(const Campo& campo) {
    if (campo.IsNull()) return {};
    return AoMinuto(campo.AsDateTime()).toString(kFormatoDataHora);
}

void Habilitar(std::initializer_list<QWidget*> controles, bool sim) {
    for (QWidget* c : controles) c->setEnabled(sim);
}

// A caption beside a filter that empties it when clicked.
QToolButton* RotuloLimpar(QWidget* pai, const char* nome, const char* texto) {
    QToolButton* rotulo = BotaoFerramenta(pai, QString::fromLatin1(nome), QString::fromUtf8(texto));
    rotulo->setAutoRaise(true);
    rotulo->setCursor(Qt::PointingHandCursor);
    rotulo->setFocusPolicy(Qt::NoFocus);
    return rotulo;
}

void Definir(Query& consulta, const char* nome, int valor) {
    if (valor > 0)
        consulta.ParamByName(nome) = valor;
    else
        consulta.ParamByName(nome).Clear();
}

}  // namespace

TFormCadastrarAudiencia::TFormCadastrarAudiencia(QWidget* dono) : TFormBasicoProcesso(dono) {
    Titulo->setText(QStringLiteral("Cadastrar Audiência"));
    resize(1000, 700);
    Localizar->hide();
    pgcAudiencia = NovasAbas(AreaCliente, QStringLiteral("pgcAudiencia"));
    tsAudiencias =
        NovaAba(pgcAudiencia, QStringLiteral("tsAudiencias"), QStringLiteral("Audiências"));
    tsCadastrar = NovaAba(pgcAudiencia, QStringLiteral("tsCadastrar"), QStringLiteral("Cadastrar"));
    tsDocumento = NovaAba(pgcAudiencia, QStringLiteral("tsDocumento"), QStringLiteral("Documento"));
    ConstruirLista();
    ConstruirCadastro();

    Conexao& conexao = Sessao().Conexao;
    SqlPrincipal->Tag = 1;
    SqlPrincipal->setSql(kSqlLista);
    dbgAudiencias->SetDataSource(DsSqlPrincipal);
    SqlJuiz = new TADOQuery(this, QStringLiteral("SqlJuiz"), conexao, kSqlJuiz);
    SqlJuiz2 = new TADOQuery(this, QStringLiteral("SqlJuiz2"), conexao, kSqlJuiz);
    SqlConciliador =
        new TADOQuery(this, QStringLiteral("SqlConciliador"), conexao, kSqlConciliador);
    SqlDocumentos = new TADOQuery(this, QStringLiteral("SqlDocumentos"), conexao, kSqlDocumentos);
    SqlTipoAudiencia =
        new TADOQuery(this, QStringLiteral("SqlTipoAudiencia"), conexao, kSqlTipoAudiencia);
    SqlSituacao = new TADOQuery(this, QStringLiteral("SqlSituacao"), conexao, kSqlSituacao);
    for (TADOQuery* q :
         {SqlJuiz, SqlJuiz2, SqlConciliador, SqlDocumentos, SqlTipoAudiencia, SqlSituacao})
        q->Tag = 1;

    connect(btnPesquisar, &QPushButton::clicked, this, [this] { btnPesquisarClick(); });
    connect(dbgAudiencias, &QAbstractItemView::doubleClicked, this,
            [this] { dbgAudienciasDblClick(); });
    connect(pgcAudiencia, &QTabWidget::currentChanged, this, [this] { pgcAudienciaChange(); });
    connect(chkAudienciasProcessoSelecionado, &QCheckBox::toggled, this, [this](bool marcado) {
        pnlFiltro->setVisible(!marcado);
        if (!marcado) medtProcessoId->setFocus();
        btnPesquisarClick();
    });
    connect(chkAudienciasMes, &QCheckBox::toggled, this, [this](bool marcado) {
        dtaPesquisa->setEnabled(marcado);
        btnPesquisarClick();
    });
    connect(intTipoAudienciaId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intTipoAudienciaIdChange(); });
    connect(intProcessoDocumentoId, &TwwDBLookupCombo::LookupValueMudou, this, [this] {
        txtDocumento->setHtml(
            intProcessoDocumentoId->ValorDaColuna(QStringLiteral("txtDocumento")));
    });
    connect(btnVisualizarDocumento, &QPushButton::clicked, this, [this] {
        if (intProcessoDocumentoId->LookupValue().isEmpty()) {
            MensagemInformacao(QStringLiteral("Escolha o documento para visualizá-lo!"));
            return;
        }
        pgcAudiencia->setCurrentWidget(tsDocumento);
    });
    connect(btnCadastrarDocumento, &QPushButton::clicked, this, [this] {
        auto documento = TFormModelo::Criar<TFormCadastrarDocumentoProcesso_0>(this);
        documento->intProcessoId->setText(intProcessoId->text());
        documento->exec();
        CarregarDocumentos();
    });
    connect(btnSentencas, &QPushButton::clicked, this, [this] {
        auto sentencas = TFormModelo::Criar<TfrmCadastrarSentenca>(this);
        sentencas->intProcessoId->setText(intProcessoId->text());
        sentencas->intMunicipioComarcaId->setText(QString::number(Sessao().ComarcaId));
        sentencas->exec();
    });
    Eventos->Registrar(
        {{QStringLiteral("intAudienciaSituacaoId"), QuandoControle::Sair,
          [this] { AvisarPrazoAtualizacao(); }},
         {QStringLiteral("medtProcessoId"), QuandoControle::Tecla,
          AcaoTecla([this](QKeyEvent& tecla) { return TeclaNumeroProcesso(tecla); })}});
}

bool TFormCadastrarAudiencia::TeclaNumeroProcesso(QKeyEvent& tecla) {
    // The whole number is copied or cut, whatever is selected: the clerk
    // takes it to another screen's case search.
    if (tecla.matches(QKeySequence::Copy) || tecla.matches(QKeySequence::Cut)) {
        QApplication::clipboard()->setText(medtProcessoId->text());
        if (tecla.matches(QKeySequence::Cut)) medtProcessoId->clear();
        return true;
    }
    // A number copied with its separators ("0001234-56.2026...") pastes as digits.
    if (tecla.matches(QKeySequence::Paste)) {
        medtProcessoId->insert(Sessao().SomenteDigitos(QApplication::clipboard()->text()));
        return true;
    }
    const QString texto = tecla.text();
    if (texto.isEmpty() || (tecla.modifiers() & Qt::ControlModifier)) return false;
    const QChar c = texto.at(0);
    return !(c.isDigit() || c == QChar(u'\b') || tecla.key() == Qt::Key_Backspace);
}

void TFormCadastrarAudiencia::ConstruirLista() {
    auto* coluna = new QVBoxLayout(tsAudiencias);
    chkAudienciasProcessoSelecionado = new QCheckBox(
        QStringLiteral("Mostrar somente audiências do processo selecionado"), tsAudiencias);
    chkAudienciasProcessoSelecionado->setObjectName(
        QStringLiteral("chkAudienciasProcessoSelecionado"));
    chkAudienciasProcessoSelecionado->setChecked(true);
    coluna->addWidget(chkAudienciasProcessoSelecionado);

    pnlFiltro = new QFrame(tsAudiencias);
    pnlFiltro->setObjectName(QStringLiteral("pnlFiltro"));
    // Columns: caption, control, its clearing caption; twice.
    auto* grade = new QGridLayout(pnlFiltro);
    medtProcessoId = new TEdit(pnlFiltro, QStringLiteral("medtProcessoId"));
    // Digits only, also for what the context menu pastes; the keys above
    // turn a pasted number with separators into its digits.
    medtProcessoId->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d*")), medtProcessoId));
    LinhaRotulada(grade, 0, 0,
                  Rotulo(pnlFiltro, QStringLiteral("lblProcesso2"), QStringLiteral("Processo:")),
                  medtProcessoId);
    lblTodosProcessos = RotuloLimpar(pnlFiltro, "lblTodosProcessos", "Todos processos");
    grade->addWidget(lblTodosProcessos, 0, 2);
    chkAudienciasMes =
        new QCheckBox(QStringLiteral("Mostrar audiências agendadas para o mês:"), pnlFiltro);
    chkAudienciasMes->setObjectName(QStringLiteral("chkAudienciasMes"));
    grade->addWidget(chkAudienciasMes, 0, 3);
    dtaPesquisa = new TwwDBDateTimePicker(pnlFiltro, QStringLiteral("dtaPesquisa"));
    dtaPesquisa->DisplayFormat = QStringLiteral("MMMM 'de' yyyy");
    dtaPesquisa->Tag = 1;
    dtaPesquisa->setEnabled(false);
    grade->addWidget(dtaPesquisa, 0, 4);
    DataInicial = new TwwDBDateTimePicker(pnlFiltro, QStringLiteral("DataInicial"));
    DataFinal = new TwwDBDateTimePicker(pnlFiltro, QStringLiteral("DataFinal"));
    LinhaRotulada(grade, 1, 0,
                  Rotulo(pnlFiltro, QStringLiteral("lblDataInicial"), QStringLiteral("Período:")),
                  DataInicial);
    LinhaRotulada(grade, 1, 3,
                  Rotulo(pnlFiltro, QStringLiteral("lblDataFinal"), QStringLiteral("a")),
                  DataFinal);
    lblTodasDatas = RotuloLimpar(pnlFiltro, "lblTodasDatas", "Vazio assume todas");
    grade->addWidget(lblTodasDatas, 1, 5);
    intJuizId2 = new TwwDBLookupCombo(pnlFiltro, QStringLiteral("intJuizId2"));
    LinhaRotulada(grade, 2, 0,
                  Rotulo(pnlFiltro, QStringLiteral("lblJuiz2"), QStringLiteral("Juiz:")),
                  intJuizId2);
    lblTodosJuizes = RotuloLimpar(pnlFiltro, "lblTodosJuizes", "Vazio assume todos");
    grade->addWidget(lblTodosJuizes, 2, 2);
    intTipoAudienciaId2 = new TwwDBLookupCombo(pnlFiltro, QStringLiteral("intTipoAudienciaId2"));
    LinhaRotulada(grade, 2, 3,
                  Rotulo(pnlFiltro, QStringLiteral("lblTipo2"), QStringLiteral("Tipo:")),
                  intTipoAudienciaId2);
    lblTodosTipos = RotuloLimpar(pnlFiltro, "lblTodosTipos", "Vazio assume todos");
    grade->addWidget(lblTodosTipos, 2, 5);
    intAudienciaSituacaoId2 =
        new TwwDBLookupCombo(pnlFiltro, QStringLiteral("intAudienciaSituacaoId2"));
    LinhaRotulada(grade, 3, 0,
                  Rotulo(pnlFiltro, QStringLiteral("lblSituacao2"), QStringLiteral("Situação:")),
                  intAudienciaSituacaoId2);
    lblTodasSituacoes = RotuloLimpar(pnlFiltro, "lblTodasSituacoes", "Vazio assume todas");
    grade->addWidget(lblTodasSituacoes, 3, 2);
    pnlConciliador = new QFrame(pnlFiltro);
    pnlConciliador->setObjectName(QStringLiteral("pnlConciliador"));
    auto* linhaConciliador = new QHBoxLayout(pnlConciliador);
    linhaConciliador->setContentsMargins(0, 0, 0, 0);
    intConciliadorId2 = new TwwDBLookupCombo(pnlConciliador, QStringLiteral("intConciliadorId2"));
    linhaConciliador->addWidget(
        Rotulo(pnlConciliador, QStringLiteral("lblConciliador2"), QStringLiteral("Conciliador:")));
    linhaConciliador->addWidget(intConciliadorId2, 1);
    lblTodosConciliadores =
        RotuloLimpar(pnlConciliador, "lblTodosConciliadores", "Vazio assume todos");
    linhaConciliador->addWidget(lblTodosConciliadores);
    grade->addWidget(pnlConciliador, 3, 3, 1, 3);
    btnPesquisar = new QPushButton(QStringLiteral("Pesquisar"), pnlFiltro);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    grade->addWidget(btnPesquisar, 4, 4);
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(4, 1);
    for (ControleDados* c : std::initializer_list<ControleDados*>{
             medtProcessoId, DataInicial, DataFinal, intJuizId2, intConciliadorId2,
             intTipoAudienciaId2, intAudienciaSituacaoId2})
        c->Tag = 1;
    // Each clearing caption empties the filter beside it; the period's
    // empties both of its dates.
    const std::pair<QToolButton*, std::function<void()>> limpezas[] = {
        {lblTodosProcessos, [this] { medtProcessoId->clear(); }},
        {lblTodasDatas,
         [this] {
             DataFinal->Limpar();
             DataInicial->Limpar();
         }},
        {lblTodosJuizes, [this] { intJuizId2->Limpar(); }},
        {lblTodosTipos, [this] { intTipoAudienciaId2->Limpar(); }},
        {lblTodasSituacoes, [this] { intAudienciaSituacaoId2->Limpar(); }},
        {lblTodosConciliadores, [this] { intConciliadorId2->Limpar(); }}};
    for (const auto& [rotulo, limpar] : limpezas)
        connect(rotulo, &QToolButton::clicked, this, limpar);
    pnlFiltro->hide();
    coluna->addWidget(pnlFiltro);

    lblAudiencias =
        Rotulo(tsAudiencias, QStringLiteral("lblAudiencias"), QStringLiteral("0 audiência(s)"));
    coluna->addWidget(lblAudiencias);
    dbgAudiencias = new TwwDBGrid(tsAudiencias, QStringLiteral("dbgAudiencias"));
    coluna->addWidget(dbgAudiencias, 1);
}

void TFormCadastrarAudiencia::ConstruirCadastro() {
    auto* grade = new QGridLayout(tsCadastrar);
    intAudienciaId = new TwwDBEdit(tsCadastrar, QStringLiteral("intAudienciaId"));
    intAudienciaId->hide();
    intMovimentoId = new TwwDBEdit(tsCadastrar, QStringLiteral("intMovimentoId"));
    intMovimentoId->hide();
    intJuizId = new TwwDBLookupCombo(tsCadastrar, QStringLiteral("intJuizId"));
    LinhaRotulada(grade, 0, 0,
                  Rotulo(tsCadastrar, QStringLiteral("lblJuiz"), QStringLiteral("Juiz:")),
                  intJuizId);
    intTipoAudienciaId = new TwwDBLookupCombo(tsCadastrar, QStringLiteral("intTipoAudienciaId"));
    LinhaRotulada(
        grade, 1, 0,
        Rotulo(tsCadastrar, QStringLiteral("lblTipo"), QStringLiteral("Tipo da Audiência:")),
        intTipoAudienciaId);
    pnlConciliad = new QFrame(tsCadastrar);
    pnlConciliad->setObjectName(QStringLiteral("pnlConciliad"));
    auto* linha = new QHBoxLayout(pnlConciliad);
    linha->setContentsMargins(0, 0, 0, 0);
    lblConciliador =
        Rotulo(pnlConciliad, QStringLiteral("lblConciliador"), QStringLiteral("Conciliador:"));
    intConciliadorId = new TwwDBLookupCombo(pnlConciliad, QStringLiteral("intConciliadorId"));
    intConciliadorId->Selected = {QStringLiteral("strConciliador\t30\tConciliador"),
                                  QStringLiteral("strEndereco\t30\tEndereço"),
                                  QStringLiteral("strBairro\t15\tBairro")};
    linha->addWidget(lblConciliador);
    linha->addWidget(intConciliadorId, 1);
    grade->addWidget(pnlConciliad, 2, 0, 1, 4);
    dtaDesignada = new TwwDBEdit(tsCadastrar, QStringLiteral("dtaDesignada"));
    dtaDesignada->setInputMask(kMascaraDataHora);
    LinhaRotulada(
        grade, 3, 0,
        Rotulo(tsCadastrar, QStringLiteral("lblDesignada"), QStringLiteral("Data/Hora Designada:")),
        dtaDesignada);
    dtaRealizada = new TwwDBEdit(tsCadastrar, QStringLiteral("dtaRealizada"));
    dtaRealizada->setInputMask(kMascaraDataHora);
    LinhaRotulada(
        grade, 3, 2,
        Rotulo(tsCadastrar, QStringLiteral("lblRealizada"), QStringLiteral("Data/Hora Realizada:")),
        dtaRealizada);
    intPessoasASeremOuvidas = new TSpinEdit(tsCadastrar, QStringLiteral("intPessoasASeremOuvidas"));
    intPessoasOuvidas = new TSpinEdit(tsCadastrar, QStringLiteral("intPessoasOuvidas"));
    for (TSpinEdit* s : {intPessoasASeremOuvidas, intPessoasOuvidas}) s->setRange(0, 999999);
    LinhaRotulada(grade, 4, 0,
                  Rotulo(tsCadastrar, QStringLiteral("lblASeremOuvidas"),
                         QStringLiteral("Pessoas a serem ouvidas:")),
                  intPessoasASeremOuvidas);
    LinhaRotulada(
        grade, 4, 2,
        Rotulo(tsCadastrar, QStringLiteral("lblOuvidas"), QStringLiteral("Pessoas ouvidas:")),
        intPessoasOuvidas);
    strLocal = new TwwDBEdit(tsCadastrar, QStringLiteral("strLocal"));
    connect(strLocal, &QLineEdit::textEdited, strLocal, [this](const QString& t) {
        const int cursor = strLocal->cursorPosition();
        strLocal->setText(t.toUpper());
        strLocal->setCursorPosition(cursor);
    });
    LinhaRotulada(grade, 5, 0,
                  Rotulo(tsCadastrar, QStringLiteral("lblLocal"), QStringLiteral("Local:")),
                  strLocal);
    intAudienciaSituacaoId =
        new TwwDBLookupCombo(tsCadastrar, QStringLiteral("intAudienciaSituacaoId"));
    LinhaRotulada(grade, 5, 2,
                  Rotulo(tsCadastrar, QStringLiteral("lblSituacao"), QStringLiteral("Situação:")),
                  intAudienciaSituacaoId);
    strObservacao = new TMemo(tsCadastrar, QStringLiteral("strObservacao"));
    LinhaRotulada(grade, 6, 0,
                  Rotulo(tsCadastrar, QStringLiteral("lblObservacao"),
                         QStringLiteral("Observação / Justificativa:")),
                  strObservacao);
    intProcessoDocumentoId =
        new TwwDBLookupCombo(tsCadastrar, QStringLiteral("intProcessoDocumentoId"));
    intProcessoDocumentoId->Selected = {QStringLiteral("strTitulo\t40\tTítulo"),
                                        QStringLiteral("dtaProcessoDocumento\t10\tData")};
    LinhaRotulada(grade, 7, 0,
                  Rotulo(tsCadastrar, QStringLiteral("lblDocumento"), QStringLiteral("Documento:")),
                  intProcessoDocumentoId);
    auto* botoes = new QHBoxLayout();
    btnCadastrarDocumento = new QPushButton(QStringLiteral("Cadastrar Documento"), tsCadastrar);
    btnCadastrarDocumento->setObjectName(QStringLiteral("btnCadastrarDocumento"));
    btnVisualizarDocumento = new QPushButton(QStringLiteral("Visualizar Documento"), tsCadastrar);
    btnVisualizarDocumento->setObjectName(QStringLiteral("btnVisualizarDocumento"));
    btnSentencas = new QPushButton(QStringLiteral("Sentenças"), tsCadastrar);
    btnSentencas->setObjectName(QStringLiteral("btnSentencas"));
    btnSentencas->hide();
    botoes->addWidget(btnCadastrarDocumento);
    botoes->addWidget(btnVisualizarDocumento);
    botoes->addStretch(1);
    botoes->addWidget(btnSentencas);
    grade->addLayout(botoes, 8, 0, 1, 4);
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);
    grade->setRowStretch(6, 1);
    for (TwwDBLookupCombo* c : {intJuizId, intTipoAudienciaId, intAudienciaSituacaoId,
                                intConciliadorId, intProcessoDocumentoId, intJuizId2,
                                intTipoAudienciaId2, intAudienciaSituacaoId2, intConciliadorId2})
        if (c->LookupField.isEmpty()) c->LookupField = c->objectName().remove(QLatin1Char('2'));

    auto* coluna = new QVBoxLayout(tsDocumento);
    txtDocumento = new QTextEdit(tsDocumento);
    txtDocumento->setObjectName(QStringLiteral("txtDocumento"));
    txtDocumento->setReadOnly(true);
    coluna->addWidget(txtDocumento);
}

void TFormCadastrarAudiencia::FormCreate() {
    CampoChave = intAudienciaId;
    TFormBasicoProcesso::FormCreate();
    SqlListaModelo = SqlPrincipal->Sql();
    AbertaDaMovimentacao = AbertaAposDistribuicao = AbertaAposSalvarMovimento = false;
    const bool turma = Sessao().ObterConfProcesso().EhTurmaRecursal();
    Habilitar({intPessoasASeremOuvidas, intPessoasOuvidas, intConciliadorId}, !turma);
    QString nome = Sessao().ObterConfProcesso().NomeProcesso(true);
    if (!nome.isEmpty()) nome[0] = nome[0].toUpper();
    gb_DadosProcessos->setTitle(QStringLiteral("   Dados do ") + nome);
    dtaPesquisa->SetDate(QDateTime::currentDateTime());
    pgcAudiencia->setCurrentWidget(tsAudiencias);
}

int TFormCadastrarAudiencia::ProcessoDoForm() const {
    return intProcessoId->text().toInt();
}

int TFormCadastrarAudiencia::ProcessoDaLinha() const {
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return 0;
    return SqlPrincipal->FieldByName("intProcessoId").AsInteger();
}

bool TFormCadastrarAudiencia::EmNovo() const {
    return Apagar->text() == QStringLiteral("&Cancelar");
}

void TFormCadastrarAudiencia::AbrirReferencias() {
    TSessao& sessao = Sessao();
    SqlTipoAudiencia->Close();
    SqlTipoAudiencia->ParamByName("bolRecursal") =
        sessao.ObterConfProcesso().EhTurmaRecursal() ? QStringLiteral("S") : QStringLiteral("N");
    SqlTipoAudiencia->Open();
    intTipoAudienciaId->DefinirConsulta(*SqlTipoAudiencia);
    intTipoAudienciaId2->DefinirConsulta(*SqlTipoAudiencia);
    SqlSituacao->Close();
    SqlSituacao->Open();
    intAudienciaSituacaoId->DefinirConsulta(*SqlSituacao);
    intAudienciaSituacaoId2->DefinirConsulta(*SqlSituacao);
    SqlConciliador->Close();
    SqlConciliador->ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    SqlConciliador->Open();
    intConciliadorId->DefinirConsulta(*SqlConciliador);
    intConciliadorId2->DefinirConsulta(*SqlConciliador);
}

void TFormCadastrarAudiencia::AbrirJuizes() {
    TSessao& sessao = Sessao();
    Query vara(sessao.Conexao, kSqlVaraDoProcesso);
    vara.ParamByName("intProcessoId") = ProcessoDoForm();
    vara.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    vara.Open();
    const int varaId = vara.IsEmpty() ? 0 : vara.FieldByName("intVaraId").AsInteger();
    for (TADOQuery* q : {SqlJuiz, SqlJuiz2}) {
        q->Close();
        q->ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        q->ParamByName("intVaraId") = varaId;
        q->ParamByName("intProcessoId") = ProcessoDoForm();
        q->Open();
    }
    intJuizId->DefinirConsulta(*SqlJuiz);
    intJuizId2->DefinirConsulta(*SqlJuiz2);
}

void TFormCadastrarAudiencia::FormShow() {
    TSessao& sessao = Sessao();
    pgcAudiencia->setCurrentWidget(tsAudiencias);
    medtProcessoId->setText(intProcessoId->text());
    TFormBasicoProcesso::FormShow();
    AbrirReferencias();
    const bool tipo2 = sessao.ComarcaTipo2;
    pnlConciliador->setVisible(tipo2);
    pnlConciliad->setVisible(tipo2);
    QStringList colunas = {QStringLiteral("strNumeroUnico\t25\tNúmero Unico"),
                           QStringLiteral("intProcessoId\t10\tNº Processo"),
                           QStringLiteral("intAudienciaId\t10\tNº Audiência"),
                           QStringLiteral("dtaDesignada\t18\tData Designada"),
                           QStringLiteral("strDiaSemana\t13\tDia da Semana"),
                           QStringLiteral("strLocal\t20\tLocal"),
                           QStringLiteral("strTipoAudiencia\t20\tTipo Audiência"),
                           QStringLiteral("strJuiz\t25\tJuiz")};
    if (tipo2) colunas << QStringLiteral("strConciliador\t25\tConciliador");
    colunas << QStringLiteral("strAudienciaSituacao\t18\tSituação")
            << QStringLiteral("dtaRealizada\t18\tData Realizada");
    dbgAudiencias->SetSelected(colunas);
    try {
        AbrirJuizes();
        pnlFiltro->hide();
        {
            const QSignalBlocker bloqueio(chkAudienciasProcessoSelecionado);
            chkAudienciasProcessoSelecionado->setChecked(true);
        }
        btnPesquisarClick();
        if (SqlPrincipal->IsEmpty()) Salvar->setEnabled(false);
        Query papel(sessao.Conexao, kSqlPapelMagistrado);
        papel.Open();
        btnSentencas->setVisible(papel.FieldByName("bolMagistrado").AsBoolean());
    } catch (const std::exception&) {
        MensagemAviso(QStringLiteral("Não foi possível exibir os Dados dos Juízes do Processo."));
        return;
    }
    CarregarDocumentos();
    if (AbertaDaMovimentacao || AbertaAposDistribuicao || AbertaAposSalvarMovimento) {
        Inserir->setEnabled(true);
        InserirClick();
        return;
    }
    const int status =
        SqlPrincipal->IsEmpty() ? 0 : SqlPrincipal->FieldByName("intProcessoStatusId").AsInteger();
    if (!AvisarSomenteAtualizacaoCadastral(status) && !ProcessoNoSetorDoUsuario(ProcessoDoForm())) {
        Habilitar({Inserir, Salvar, Apagar}, false);
    }
    PerguntarPartesSemCpfCnpj(this, sessao.ComarcaId, ProcessoDoForm());
}

void TFormCadastrarAudiencia::btnPesquisarClick() {
    TSessao& sessao = Sessao();
    if (intMunicipioComarcaId->text().isEmpty() && sessao.ComarcaId == 0) return;
    SqlPrincipal->Close();
    QString sql = SqlListaModelo;
    QVariantMap valores;
    auto marcar = [&sql, &valores](const char* marcador, const QString& clausula,
                                   const char* parametro, const QVariant& valor) {
        sql.replace(QString::fromLatin1(marcador), clausula);
        valores.insert(QString::fromLatin1(parametro), valor);
    };
    marcar("--01",
           QStringLiteral("   and tblAudiencia.intMunicipioComarcaId = :intMunicipioComarcaId01"),
           "intMunicipioComarcaId01", sessao.ComarcaId);
    if (chkAudienciasProcessoSelecionado->isChecked()) {
        marcar("--02", QStringLiteral("   and tblAudiencia.intProcessoId = :intProcessoId02"),
               "intProcessoId02", ProcessoDoForm());
    } else if (chkAudienciasMes->isChecked()) {
        marcar("--02",
               QStringLiteral("   and date_trunc('month', tblAudiencia.dtaDesignada) = "
                              "date_trunc('month', :dtaPesquisa02::timestamp)"),
               "dtaPesquisa02", dtaPesquisa->Date());
    } else {
        if (medtProcessoId->text().trimmed().isEmpty() && !DataInicial->Date().isValid() &&
            !DataFinal->Date().isValid() && intJuizId2->LookupValue().isEmpty() &&
            intConciliadorId2->LookupValue().isEmpty() &&
            intTipoAudienciaId2->LookupValue().isEmpty() &&
            intAudienciaSituacaoId2->LookupValue().isEmpty())
            medtProcessoId->setText(intProcessoId->text());
        const QString processo = sessao.SomenteDigitos(medtProcessoId->text());
        if (!processo.isEmpty())
            marcar("--02", QStringLiteral("   and tblAudiencia.intProcessoId = :intProcessoId02"),
                   "intProcessoId02", processo.toInt());
        if (DataInicial->Date().isValid())
            marcar("--03", QStringLiteral("   and tblAudiencia.dtaDesignada >= :DataInicial03"),
                   "DataInicial03", QDateTime(DataInicial->Date().date(), QTime(0, 0)));
        if (DataFinal->Date().isValid())
            marcar("--04", QStringLiteral("   and tblAudiencia.dtaDesignada <= :DataFinal04"),
                   "DataFinal04", QDateTime(DataFinal->Date().date(), QTime(23, 59, 59)));
        auto lista = [&marcar](const char* marcador, const char* coluna, const char* parametro,
                               TwwDBLookupCombo* c) {
            if (c->LookupValue().isEmpty()) return;
            marcar(marcador,
                   QStringLiteral("   and tblAudiencia.%1 = :%2")
                       .arg(QString::fromLatin1(coluna), QString::fromLatin1(parametro)),
                   parametro, c->LookupValue().toInt());
        };
        lista("--05", "intJuizId", "intJuizId05", intJuizId2);
        lista("--06", "intConciliadorId", "intConciliadorId06", intConciliadorId2);
        lista("--07", "intTipoAudienciaId", "intTipoAudienciaId07", intTipoAudienciaId2);
        lista("--08", "intAudienciaSituacaoId", "intAudienciaSituacaoId08",
              intAudienciaSituacaoId2);
    }
    SqlPrincipal->setSql(sql);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        SqlPrincipal->ParamByName(it.key()) = it.value();
    SqlPrincipal->Open();
    if (SqlPrincipal->IsEmpty()) Salvar->setEnabled(false);
    lblAudiencias->setText(QString::number(SqlPrincipal->RecordCount()) +
                           QStringLiteral(" Audiência(s)"));
    SqlPrincipalAfterScroll();
}

void TFormCadastrarAudiencia::SqlPrincipalAfterScroll() {
    TFormBasicoProcesso::SqlPrincipalAfterScroll();
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty() || EmNovo()) return;
    const Query& q = *SqlPrincipal;
    intAudienciaId->setText(q.FieldByName("intAudienciaId").AsString());
    intMovimentoId->setText(q.FieldByName("intMovimentoId").AsString());
    intJuizId->SetLookupValue(q.FieldByName("intJuizId").AsString());
    intTipoAudienciaId->SetLookupValue(q.FieldByName("intTipoAudienciaId").AsString());
    intConciliadorId->SetLookupValue(q.FieldByName("intConciliadorId").AsString());
    dtaDesignada->setText(TextoDataHora(q.FieldByName("dtaDesignada")));
    dtaRealizada->setText(TextoDataHora(q.FieldByName("dtaRealizada")));
    intPessoasASeremOuvidas->setValue(q.FieldByName("intPessoasASeremOuvidas").AsInteger());
    intPessoasOuvidas->setValue(q.FieldByName("intPessoasOuvidas").AsInteger());
    strLocal->setText(q.FieldByName("strLocal").AsString());
    intAudienciaSituacaoId->SetLookupValue(q.FieldByName("intAudienciaSituacaoId").AsString());
    strObservacao->setPlainText(q.FieldByName("strObservacao").AsString());
    DataDesignadaCarregada = AoMinuto(q.FieldByName("dtaDesignada").AsDateTime());
    situacaoAvisada_ = 0;
    txtDocumento->setHtml(q.FieldByName("txtDocumento").AsString());
    if (SqlDocumentos->Active())
        intProcessoDocumentoId->SetLookupValue(q.FieldByName("intProcessoDocumentoId").AsString());
    AjustarEdicaoPorSituacao();
}

void TFormCadastrarAudiencia::AjustarEdicaoPorSituacao() {
    const int situacao = intAudienciaSituacaoId->LookupValue().toInt();
    const bool travada = !Sessao().PeriodoExcepcionalAberto && audiencia::SituacaoFinal(situacao);
    Habilitar({intJuizId, intTipoAudienciaId, dtaDesignada, dtaRealizada, strLocal,
               intAudienciaSituacaoId, strObservacao, intProcessoDocumentoId},
              !travada);
    const bool contagens = !travada && !Sessao().ObterConfProcesso().EhTurmaRecursal();
    Habilitar({intPessoasASeremOuvidas, intPessoasOuvidas}, contagens);
    if (travada) Salvar->setEnabled(false);
}

void TFormCadastrarAudiencia::CarregarDocumentos() {
    SqlDocumentos->Close();
    SqlDocumentos->ParamByName("intProcessoId") = ProcessoDoForm();
    SqlDocumentos->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlDocumentos->ParamByName("intAudienciaId") = EmNovo() ? -1 : intAudienciaId->text().toInt();
    SqlDocumentos->Open();
    intProcessoDocumentoId->DefinirConsulta(*SqlDocumentos);
    if (!EmNovo() && SqlPrincipal->Active() && !SqlPrincipal->IsEmpty())
        intProcessoDocumentoId->SetLookupValue(
            SqlPrincipal->FieldByName("intProcessoDocumentoId").AsString());
}

void TFormCadastrarAudiencia::intTipoAudienciaIdChange() {
    const bool conciliacao = intTipoAudienciaId->LookupValue() == QStringLiteral("101");
    intConciliadorId->setEnabled(conciliacao && !Sessao().ObterConfProcesso().EhTurmaRecursal());
    lblConciliador->setEnabled(conciliacao);
    if (!conciliacao) intConciliadorId->SetLookupValue({});
}

void TFormCadastrarAudiencia::InserirClick() {
    intPessoasASeremOuvidas->setValue(0);
    intPessoasOuvidas->setValue(0);
    Salvar->setEnabled(true);
    TFormBasicoProcesso::InserirClick();
    intAudienciaId->clear();
    intMovimentoId->clear();
    dtaDesignada->clear();
    dtaRealizada->clear();
    strLocal->clear();
    strObservacao->clear();
    DataDesignadaCarregada = {};
    const bool aposMovimento = AbertaAposSalvarMovimento;
    for (QWidget* b : std::initializer_list<QWidget*>{btnSentencas, Alternar, ToolButton1, Procurar,
                                                      Consultar, Imprimir})
        if (aposMovimento) b->hide();
    if (aposMovimento && JuizDaMovimentacao > 0)
        intJuizId->SetLookupValue(QString::number(JuizDaMovimentacao));
    pgcAudiencia->setCurrentWidget(tsCadastrar);
    Habilitar({intJuizId, intTipoAudienciaId, dtaDesignada, strLocal, intAudienciaSituacaoId,
               strObservacao, intProcessoDocumentoId},
              true);
    intPessoasASeremOuvidas->setEnabled(!Sessao().ObterConfProcesso().EhTurmaRecursal());
    intAudienciaSituacaoId->SetLookupValue(QStringLiteral("100"));
    situacaoAvisada_ = 0;
    AjustarPelaSituacao();
    CarregarDocumentos();
    intProcessoDocumentoId->SetLookupValue({});
    intJuizId->setFocus();
}

QString TFormCadastrarAudiencia::AjustarPelaSituacao() {
    const int situacao = intAudienciaSituacaoId->LookupValue().toInt();
    dtaRealizada->setEnabled(situacao == 104);
    intPessoasOuvidas->setEnabled(situacao == 104 &&
                                  !Sessao().ObterConfProcesso().EhTurmaRecursal());
    Query q(Sessao().Conexao, kSqlSituacaoPrazo);
    q.ParamByName("intAudienciaSituacaoId") = situacao;
    q.Open();
    if (!q.IsEmpty() && q.FieldByName("intPrazoAtualizacao").AsInteger() != 0 &&
        !q.FieldByName("StrSituacaoAposPrazo").AsString().isEmpty() &&
        !intTipoAudienciaId->LookupValue().isEmpty()) {
        return QStringLiteral(
                   "Esta situação de audiência requer que a audiência seja atualizada no "
                   "prazo de ") +
               q.FieldByName("intPrazoAtualizacao").AsString() +
               QStringLiteral(
                   " dias, após a data designada. \rApós esse prazo, a situação da "
                   "audiência será alterada automaticamente para ") +
               q.FieldByName("StrSituacaoAposPrazo").AsString();
    }
    intProcessoDocumentoId->setEnabled(situacao == 104);
    return {};
}

void TFormCadastrarAudiencia::AvisarPrazoAtualizacao() {
    const QString aviso = AjustarPelaSituacao();
    const int situacao = intAudienciaSituacaoId->LookupValue().toInt();
    if (aviso.isEmpty() || situacao == situacaoAvisada_) return;
    situacaoAvisada_ = situacao;
    MensagemInformacao(aviso);
}

bool TFormCadastrarAudiencia::VerificaFeriado(const QDateTime& designada) {
    Query q(Sessao().Conexao, kSqlFeriado);
    q.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    q.ParamByName("dia") = designada;
    q.Open();
    return !q.IsEmpty();
}

void TFormCadastrarAudiencia::SalvarClick() {
    TSessao& sessao = Sessao();
    const bool nova = EmNovo();
    const bool temLinha = SqlPrincipal->Active() && !SqlPrincipal->IsEmpty();
    if (!nova && !intAudienciaId->text().isEmpty() && temLinha) {
        const int situacaoLinha = SqlPrincipal->FieldByName("intAudienciaSituacaoId").AsInteger();
        if (audiencia::SituacaoFinal(situacaoLinha)) {
            MensagemInformacao(QStringLiteral("Impossível alterar audiência no status de ") +
                               SqlPrincipal->FieldByName("strAudienciaSituacao").AsString() +
                               QStringLiteral("."));
            return;
        }
        if (ProcessoDaLinha() != ProcessoDoForm()) {
            if (MessageDlg(QStringLiteral("Impossível modificar a audiência selecionada, pois ela "
                                          "pertence \ra um processo diferente do processo "
                                          "pesquisado para entrar nessa tela.\r\rDeseja alternar "
                                          "para o processo da audiência selecionada."),
                           TipoMensagem::Aviso, Botoes::SimNao) == Resposta::Sim)
                dbgAudienciasDblClick();
            return;
        }
    }
    const QDateTime designada = audiencia::LerDataHora(dtaDesignada->text());
    if (!nova && designada.isValid() && designada != DataDesignadaCarregada &&
        intAudienciaSituacaoId->LookupValue() != QStringLiteral("101")) {
        if (MessageDlg(QStringLiteral("A data da audiência foi alterada. A situação deve ser "
                                      "alterada para Redesignada. Deseja alterar "
                                      "automaticamente?"),
                       TipoMensagem::Aviso, Botoes::SimNao) != Resposta::Sim)
            return;
        intAudienciaSituacaoId->SetLookupValue(QStringLiteral("101"));
    }
    audiencia::DadosAudiencia d;
    d.nova = nova;
    d.designadaCarregada = nova ? QDateTime() : DataDesignadaCarregada;
    d.juiz = intJuizId->LookupValue().toInt();
    d.tipo = intTipoAudienciaId->LookupValue().toInt();
    d.exigeConciliador = pnlConciliad->isVisible() && d.tipo == 101;
    d.conciliador = intConciliadorId->LookupValue().toInt();
    d.designadaTexto = dtaDesignada->text();
    d.realizadaTexto = dtaRealizada->text();
    d.pessoasASeremOuvidas = intPessoasASeremOuvidas->value();
    d.pessoasOuvidas = intPessoasOuvidas->value();
    d.turmaRecursal = sessao.ObterConfProcesso().EhTurmaRecursal();
    d.situacao = intAudienciaSituacaoId->LookupValue().toInt();
    d.nomeSituacao = intAudienciaSituacaoId->DisplayValue();
    d.observacao = strObservacao->toPlainText();
    d.documento = intProcessoDocumentoId->LookupValue().toInt();
    d.periodoExcepcional = sessao.PeriodoExcepcionalAberto;
    if (const std::optional<Recusa> recusa = audiencia::RecusaAudiencia(d, QDate::currentDate())) {
        MostrarMensagemRecusa(*recusa);
        if (auto* campo = findChild<QWidget*>(recusa->Controle)) {
            pgcAudiencia->setCurrentWidget(tsCadastrar);
            campo->setFocus();
        }
        return;
    }
    dtaPesquisa->setEnabled(false);
    const QString designadaLinha =
        (!nova && temLinha) ? TextoDataHora(SqlPrincipal->FieldByName("dtaDesignada")) : QString();
    const int situacaoLinha =
        (!nova && temLinha) ? SqlPrincipal->FieldByName("intAudienciaSituacaoId").AsInteger() : 0;
    // The version of the row as this workstation read it: the procedure
    // refuses the save when another one has saved the hearing since.
    const QVariant versaoLida = (!nova && temLinha)
                                    ? QVariant(SqlPrincipal->FieldByName("intVersao").AsInteger())
                                    : QVariant();
    const QString designadaTexto = designada.toString(kFormatoDataHora);
    const bool movimentar =
        audiencia::GravaMovimento(nova, d.situacao, situacaoLinha, designadaTexto, designadaLinha);
    // What the clerk should know before saving is said in the question
    // itself: one box to answer, not a notice before it.
    QStringList avisos;
    if (nova) {
        try {
            Query aberta(sessao.Conexao, kSqlAudienciaAberta);
            aberta.ParamByName("intProcessoId") = ProcessoDoForm();
            aberta.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
            aberta.Open();
            if (!aberta.IsEmpty())
                avisos << QStringLiteral(
                    "Atenção: existe uma audiência em aberto para esse processo.");
        } catch (const std::exception&) {
            // Only a warning: the save goes on without it.
        }
    }
    const QString prazo = AjustarPelaSituacao();
    if (!prazo.isEmpty() && d.situacao != situacaoAvisada_) avisos << prazo;
    QString pergunta;
    if (VerificaFeriado(designada))
        pergunta = QStringLiteral("A data informada é um feriado! Deseja salvar o registro?");
    else if (audiencia::ConfirmacaoDefinitiva(d.situacao))
        pergunta = QStringLiteral(
            "Esta operação será definitiva, e não poderá mais ser "
            "modificada.\rDeseja Salvar o Registro ?");
    else
        pergunta = QStringLiteral("Deseja salvar o registro?");
    avisos << pergunta;
    if (MessageDlg(avisos.join(QStringLiteral("\r\r")), TipoMensagem::Confirmacao,
                   Botoes::SimNao) != Resposta::Sim)
        return;
    SqlPrincipal->Close();

    QString textoMovimento;
    int tipoMovimento = 0;
    QString observacao = d.observacao;
    if (movimentar) {
        try {
            Query modelo(sessao.Conexao, kSqlModeloMovimento);
            modelo.Open();
            if (modelo.IsEmpty()) throw std::runtime_error("sem modelo");
            tipoMovimento = modelo.FieldByName("intTipoMovimentoCNJId").AsInteger();
            textoMovimento = audiencia::TextoMovimento(modelo.FieldByName("strModelo").AsString(),
                                                       intTipoAudienciaId->DisplayValue(),
                                                       d.nomeSituacao, d.situacao, designadaTexto);
            observacao = audiencia::SemApostrofo(observacao);
            strObservacao->setPlainText(observacao);
        } catch (const std::exception&) {
            MensagemErro(
                QStringLiteral("Não foi possível gerar a Movimentação de Audiência do "
                               "Processo."));
            return;
        }
    }
    try {
        Query chamada(sessao.Conexao, kSqlCadastrar);
        chamada.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        chamada.ParamByName("intProcessoId") = ProcessoDoForm();
        chamada.ParamByName("intJuizId") = d.juiz;
        chamada.ParamByName("dtaDesignada") = designada;
        chamada.ParamByName("intTipoAudienciaId") = d.tipo;
        chamada.ParamByName("strLocal") = strLocal->text();
        const QDateTime realizada = audiencia::LerDataHora(d.realizadaTexto);
        if (realizada.isValid())
            chamada.ParamByName("dtaRealizada") = realizada;
        else
            chamada.ParamByName("dtaRealizada").Clear();
        chamada.ParamByName("intPessoasASeremOuvidas") = d.pessoasASeremOuvidas;
        chamada.ParamByName("intPessoasOuvidas") = d.pessoasOuvidas;
        chamada.ParamByName("intAudienciaSituacaoId") = d.situacao;
        chamada.ParamByName("strObservacao") = observacao;
        Definir(chamada, "intProcessoDocumentoId", d.documento);
        Definir(chamada, "intConciliadorId", d.conciliador);
        chamada.ParamByName("intTipoMovimentoCNJId") = movimentar ? tipoMovimento : 0;
        chamada.ParamByName("strMovimento") = movimentar ? textoMovimento : QString();
        chamada.ParamByName("intUsuarioId") = sessao.UsuarioId;
        chamada.ParamByName("bolGravarMovimento") =
            movimentar ? QStringLiteral("S") : QStringLiteral("N");
        Definir(chamada, "intAudienciaId", nova ? 0 : intAudienciaId->text().toInt());
        Definir(chamada, "intMovimentoId", nova ? 0 : intMovimentoId->text().toInt());
        if (versaoLida.isValid())
            chamada.ParamByName("intVersao") = versaoLida;
        else
            chamada.ParamByName("intVersao").Clear();
        const RespostaProcedimento resposta = ChamarProcedimento(chamada, {"erro", "MSG"});
        if (resposta.falhou) {
            MostrarFalha(resposta.falha);
            return;
        }
        intAudienciaId->setText(chamada.FieldByName("intAudienciaId").AsString());
        intMovimentoId->setText(chamada.FieldByName("intMovimentoId").AsString());
        if (resposta.erro != 0) {
            ShowMessage(QStringLiteral("Não foi possível Inserir Audiência!\rErro N.:") +
                        QString::number(resposta.erro) + QStringLiteral("\rOcorreu um erro no ") +
                        resposta.mensagem + QStringLiteral("\r Por favor, tente novamente."));
            return;
        }
        MensagemInformacao(QStringLiteral("Operação feita com sucesso"));
    } catch (const std::exception& erro) {
        MostrarFalha(erro);
        return;
    }
    TerminarOperacao();
}

void TFormCadastrarAudiencia::TerminarOperacao() {
    pgcAudiencia->setCurrentWidget(tsAudiencias);
    Apagar->setText(QStringLiteral("&Apagar"));
    LiberaBotoes();
    if (AbertaAposSalvarMovimento) {
        Close();
        return;
    }
    btnPesquisarClick();
}

void TFormCadastrarAudiencia::LiberaBotoes() {
    Habilitar({Inserir, Imprimir, Fechar}, true);
    btnPesquisar->setEnabled(true);
}

void TFormCadastrarAudiencia::ApagarClick() {
    TSessao& sessao = Sessao();
    if (EmNovo()) {
        TerminarOperacao();
        return;
    }
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    if (ProcessoDaLinha() != ProcessoDoForm()) {
        if (MessageDlg(QStringLiteral("Impossível apagar a audiência selecionada, pois ela "
                                      "pertence \ra um processo diferente do processo pesquisado "
                                      "para entrar nessa tela.\r\rDeseja alternar para o "
                                      "processo da audiência selecionada."),
                       TipoMensagem::Aviso, Botoes::SimNao) == Resposta::Sim)
            dbgAudienciasDblClick();
        return;
    }
    if (MessageDlg(QStringLiteral("Deseja apagar a audiência selecionada?"),
                   TipoMensagem::Confirmacao, Botoes::SimNao) != Resposta::Sim)
        return;
    try {
        Query chamada(sessao.Conexao, kSqlExcluir);
        chamada.ParamByName("intAudienciaId") =
            SqlPrincipal->FieldByName("intAudienciaId").AsInteger();
        chamada.ParamByName("intUsuarioId") = sessao.UsuarioId;
        const RespostaProcedimento resposta = ChamarProcedimento(chamada, {"erro", "MSG"});
        if (resposta.falhou) {
            MostrarFalha(resposta.falha);
            return;
        }
        intAudienciaId->setText(chamada.FieldByName("intAudienciaId").AsString());
        intMovimentoId->setText(chamada.FieldByName("intMovimentoId").AsString());
        if (resposta.erro != 0) {
            ShowMessage(QStringLiteral("Não foi possível excluir audiência!\rErro N.:") +
                        QString::number(resposta.erro) + QStringLiteral("\rOcorreu um erro no ") +
                        resposta.mensagem + QStringLiteral("\r Por favor, tente novamente."));
            return;
        }
        MensagemInformacao(QStringLiteral("Operação feita com sucesso"));
    } catch (const std::exception& erro) {
        MostrarFalha(erro);
        return;
    }
    TerminarOperacao();
}

void TFormCadastrarAudiencia::dbgAudienciasDblClick() {
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    const int processo = ProcessoDaLinha();
    if (processo != ProcessoDoForm()) {
        intProcessoId->setText(QString::number(processo));
        MostrarDadosProcesso(processo);
    }
    intAudienciaId->setText(SqlPrincipal->FieldByName("intAudienciaId").AsString());
    pgcAudiencia->setCurrentWidget(tsCadastrar);
    CarregarDocumentos();
}

void TFormCadastrarAudiencia::pgcAudienciaChange() {
    const int processoLinha = ProcessoDaLinha();
    if (pgcAudiencia->currentWidget() == tsCadastrar && ProcessoDoForm() > 0 && processoLinha > 0 &&
        !intAudienciaId->text().isEmpty() && processoLinha != ProcessoDoForm()) {
        // The editing tab would show another case's hearing under this
        // case's header: the clerk either switches case or stays on the list.
        if (MessageDlg(QStringLiteral("Impossível visualizar a audiência selecionada, pois ela "
                                      "pertence \ra um processo diferente do processo pesquisado "
                                      "para entrar nessa tela.\r\rDeseja alternar para o "
                                      "processo da audiência selecionada? "),
                       TipoMensagem::Aviso, Botoes::SimNao) == Resposta::Sim)
            dbgAudienciasDblClick();
        else
            pgcAudiencia->setCurrentWidget(tsAudiencias);
        return;
    }
    CarregarDocumentos();
}

void TFormCadastrarAudiencia::AlternarClick() {
    TFormBasicoProcesso::AlternarClick();
    if (!ProcessoNoSetorDoUsuario(ProcessoDoForm())) Habilitar({Inserir, Salvar, Apagar}, false);
}
