/*
 * Lists, schedules, edits and deletes the hearings of a case, over three tabs: the list with its
 * filters, the editing page and the document text. SqlPrincipal feeds the list, and its current
 * row is copied to the editing page by SqlPrincipalAfterScroll; saving and deleting go through
 * stored procedures and end in TerminarOperacao, which searches again. The form's case and the
 * row's case can differ, because the list may show other cases, so saving, deleting and changing
 * tab compare the two. Whether a new hearing is being entered is read from the caption of the
 * Apagar button.
 */
#include "movements/FormCadastrarAudiencia.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <stdexcept>

#include "framework/ChamadaProcedimento.h"
#include "framework/ConfProcesso.h"
#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/EventosControles.h"
#include "framework/Sessao.h"
#include "movements/AudienciaRegras.h"
#include "movements/AudienciaSql.h"
#include "movements/DataHoraAudiencia.h"
#include "movements/FormCadastrarDocumentoProcesso_0.h"
#include "movements/FrmCadastrarSentenca.h"
#include "movements/PaginaCadastroAudiencia.h"
#include "movements/PaginaDocumentoAudiencia.h"
#include "movements/PaginaListaAudiencias.h"
#include "movements/PartesSemCpfCnpj.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

using namespace audiencia_sql;
using data_hora_audiencia::AoMinuto;
using data_hora_audiencia::kFormatoDataHora;
using data_hora_audiencia::TextoDataHora;

namespace {

void Habilitar(std::initializer_list<QWidget*> controles, bool sim) {
    for (QWidget* c : controles) c->setEnabled(sim);
}

// Sends null for zero or a negative number. An empty lookup gives 0 through toInt(), so an
// unchosen conciliator or document reaches the procedure as null and not as an id of 0.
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
    tsAudiencias = new TPaginaListaAudiencias(pgcAudiencia);
    tsCadastrar = new TPaginaCadastroAudiencia(pgcAudiencia);
    tsDocumento = new TPaginaDocumentoAudiencia(pgcAudiencia);
    pgcAudiencia->addTab(tsAudiencias, QStringLiteral("Audiências"));
    pgcAudiencia->addTab(tsCadastrar, QStringLiteral("Cadastrar"));
    pgcAudiencia->addTab(tsDocumento, QStringLiteral("Documento"));

    Conexao& conexao = Sessao().Conexao;
    SqlPrincipal->Tag = 1;
    SqlPrincipal->setSql(kSqlLista);
    tsAudiencias->dbgAudiencias->SetDataSource(DsSqlPrincipal);
    SqlJuiz = new TADOQuery(this, QStringLiteral("SqlJuiz"), conexao, kSqlJuiz);
    // The same SQL is opened twice so that the editing page and the list's filter each have a
    // judge query of their own, with its own current row.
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

    connect(tsAudiencias->btnPesquisar, &QPushButton::clicked, this,
            [this] { btnPesquisarClick(); });
    connect(tsAudiencias->dbgAudiencias, &QAbstractItemView::doubleClicked, this,
            [this] { dbgAudienciasDblClick(); });
    // Qt emits this signal for setCurrentWidget as well as for a click on a tab, so every tab
    // change made in this code also runs pgcAudienciaChange.
    connect(pgcAudiencia, &QTabWidget::currentChanged, this, [this] { pgcAudienciaChange(); });
    // The list page has shown or enabled its filters by now.
    connect(tsAudiencias->chkAudienciasProcessoSelecionado, &QCheckBox::toggled, this,
            [this] { btnPesquisarClick(); });
    connect(tsAudiencias->chkAudienciasMes, &QCheckBox::toggled, this,
            [this] { btnPesquisarClick(); });
    // The document tab follows the combo: the text is taken from the chosen row of SqlDocumentos,
    // with no further query.
    connect(tsCadastrar->intProcessoDocumentoId, &TwwDBLookupCombo::LookupValueMudou, this, [this] {
        tsDocumento->MostrarDocumento(
            tsCadastrar->intProcessoDocumentoId->ValorDaColuna(QStringLiteral("txtDocumento")));
    });
    connect(tsCadastrar->btnVisualizarDocumento, &QPushButton::clicked, this, [this] {
        if (tsCadastrar->intProcessoDocumentoId->LookupValue().isEmpty()) {
            MensagemInformacao(QStringLiteral("Escolha o documento para visualizá-lo!"));
            return;
        }
        pgcAudiencia->setCurrentWidget(tsDocumento);
    });
    connect(tsCadastrar->btnCadastrarDocumento, &QPushButton::clicked, this, [this] {
        auto documento = TFormModelo::Criar<TFormCadastrarDocumentoProcesso_0>(this);
        documento->intProcessoId->setText(QString::number(ProcessoId()));
        documento->exec();
        // The modal form may have added a document, so the combo's query is run again after it
        // closes.
        CarregarDocumentos();
    });
    connect(tsCadastrar->btnSentencas, &QPushButton::clicked, this, [this] {
        auto sentencas = TFormModelo::Criar<TfrmCadastrarSentenca>(this);
        sentencas->AbrirProcesso(ProcessoId());
        sentencas->intMunicipioComarcaId->setText(QString::number(Sessao().ComarcaId));
        sentencas->exec();
    });
    // The actions are tied to controls by object name, so renaming either control breaks its link
    // without a compile error.
    Eventos->Registrar(
        {{QStringLiteral("intAudienciaSituacaoId"), QuandoControle::Sair,
          [this] { AvisarPrazoAtualizacao(); }},
         {QStringLiteral("medtProcessoId"), QuandoControle::Tecla,
          AcaoTecla([this](QKeyEvent& tecla) { return TeclaNumeroProcesso(tecla); })}});
}

bool TFormCadastrarAudiencia::TeclaNumeroProcesso(QKeyEvent& tecla) {
    return tsAudiencias->TeclaNumeroProcesso(tecla);
}

// Runs once, before the form is shown. It keeps the unfiltered SQL as the model from which every
// later search is built, and sets the opening flags to false, so code that opens the form for a
// new hearing must set them after creation and before showing it.
void TFormCadastrarAudiencia::FormCreate() {
    CampoChave = tsCadastrar->intAudienciaId;
    TFormBasicoProcesso::FormCreate();
    SqlListaModelo = SqlPrincipal->Sql();
    AbertaDaMovimentacao = AbertaAposDistribuicao = AbertaAposSalvarMovimento = false;
    const bool turma = Sessao().ObterConfProcesso().EhTurmaRecursal();
    Habilitar({tsCadastrar->intPessoasASeremOuvidas, tsCadastrar->intPessoasOuvidas,
               tsCadastrar->intConciliadorId},
              !turma);
    QString nome = Sessao().ObterConfProcesso().NomeProcesso(true);
    // Indexing the first letter of an empty string would be out of range, hence the test.
    if (!nome.isEmpty()) nome[0] = nome[0].toUpper();
    gb_DadosProcessos->setTitle(QStringLiteral("   Dados do ") + nome);
    tsAudiencias->dtaPesquisa->SetDate(QDateTime::currentDateTime());
    pgcAudiencia->setCurrentWidget(tsAudiencias);
}

int TFormCadastrarAudiencia::ProcessoDoForm() const {
    return ProcessoId();
}

// Gives 0 when there is no row, which pgcAudienciaChange takes as nothing to compare.
int TFormCadastrarAudiencia::ProcessoDaLinha() const {
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return 0;
    return SqlPrincipal->FieldByName("intProcessoId").AsInteger();
}

// The caption is the sole record of the mode: changing this text, here or where it is set, changes
// how searching, loading documents, saving and deleting behave. TerminarOperacao puts '&Apagar'
// back to leave the mode.
bool TFormCadastrarAudiencia::EmNovo() const {
    return Apagar->text() == QStringLiteral("&Cancelar");
}

// Loads the lists that do not depend on the case. Hearing types differ between an appeals panel
// and an ordinary court, so that query is told which one is in use. The queries are opened before
// they are handed to the two pages.
void TFormCadastrarAudiencia::AbrirReferencias() {
    TSessao& sessao = Sessao();
    SqlTipoAudiencia->Close();
    SqlTipoAudiencia->ParamByName("bolRecursal") =
        sessao.ObterConfProcesso().EhTurmaRecursal() ? QStringLiteral("S") : QStringLiteral("N");
    SqlTipoAudiencia->Open();
    SqlSituacao->Close();
    SqlSituacao->Open();
    SqlConciliador->Close();
    SqlConciliador->ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    SqlConciliador->Open();
    tsCadastrar->DefinirReferencias(*SqlTipoAudiencia, *SqlSituacao, *SqlConciliador);
    tsAudiencias->DefinirReferencias(*SqlTipoAudiencia, *SqlSituacao, *SqlConciliador);
}

// Has to run again when the case changes, since the judges are looked up by the case's court. A
// case that is not found gives court 0, and the queries still open with that value.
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
    tsCadastrar->DefinirJuizes(*SqlJuiz);
    tsAudiencias->DefinirJuizes(*SqlJuiz2);
}

// Prepares the lists, searches the hearings of the case, then either goes straight to a new
// hearing or settles which buttons the user may use. The references are opened before the search
// because the search moves the current row and so fills the editing page's lookups.
void TFormCadastrarAudiencia::FormShow() {
    TSessao& sessao = Sessao();
    pgcAudiencia->setCurrentWidget(tsAudiencias);
    tsAudiencias->medtProcessoId->setText(QString::number(ProcessoId()));
    TFormBasicoProcesso::FormShow();
    AbrirReferencias();
    const bool tipo2 = sessao.ComarcaTipo2;
    tsAudiencias->MostrarConciliador(tipo2);
    tsCadastrar->pnlConciliad->setVisible(tipo2);
    try {
        AbrirJuizes();
        tsAudiencias->pnlFiltro->hide();
        {
            // Ticking the box would otherwise fire its toggled handler and run the search; with
            // the signal blocked, the search runs once, by the explicit call below.
            const QSignalBlocker bloqueio(tsAudiencias->chkAudienciasProcessoSelecionado);
            tsAudiencias->chkAudienciasProcessoSelecionado->setChecked(true);
        }
        btnPesquisarClick();
        if (SqlPrincipal->IsEmpty()) Salvar->setEnabled(false);
        Query papel(sessao.Conexao, kSqlPapelMagistrado);
        papel.Open();
        tsCadastrar->btnSentencas->setVisible(papel.FieldByName("bolMagistrado").AsBoolean());
    } catch (const std::exception&) {
        MensagemAviso(QStringLiteral("Não foi possível exibir os Dados dos Juízes do Processo."));
        return;
    }
    CarregarDocumentos();
    // When the form was opened to schedule a hearing it goes directly to a new entry. The return
    // skips the sector test and the question about parties without CPF or CNPJ.
    if (AbertaDaMovimentacao || AbertaAposDistribuicao || AbertaAposSalvarMovimento) {
        Inserir->setEnabled(true);
        InserirClick();
        return;
    }
    // The case's status is taken from the current row of the list; a case with no hearings yields
    // 0.
    const int status =
        SqlPrincipal->IsEmpty() ? 0 : SqlPrincipal->FieldByName("intProcessoStatusId").AsInteger();
    // The sector is looked up only when the first call returns false, since && stops there.
    // Outside the user's sector the hearings can be seen but not added, saved or deleted.
    if (!AvisarSomenteAtualizacaoCadastral(status) && !ProcessoNoSetorDoUsuario(ProcessoDoForm())) {
        Habilitar({Inserir, Salvar, Apagar}, false);
    }
    PerguntarPartesSemCpfCnpj(this, sessao.ComarcaId, ProcessoDoForm());
}

// Builds each search from the untouched model SQL, never from the previous search, so filters do
// not pile up. The filter brings both the SQL and the values for its parameters, and the two must
// be applied together before opening.
void TFormCadastrarAudiencia::btnPesquisarClick() {
    TSessao& sessao = Sessao();
    if (intMunicipioComarcaId->text().isEmpty() && sessao.ComarcaId == 0) return;
    SqlPrincipal->Close();
    const TPaginaListaAudiencias::Filtro filtro = tsAudiencias->MontarFiltro(
        SqlListaModelo, sessao.ComarcaId, ProcessoDoForm(), QString::number(ProcessoId()));
    SqlPrincipal->setSql(filtro.sql);
    for (auto it = filtro.valores.cbegin(); it != filtro.valores.cend(); ++it)
        SqlPrincipal->ParamByName(it.key()) = it.value();
    SqlPrincipal->Open();
    if (SqlPrincipal->IsEmpty()) Salvar->setEnabled(false);
    tsAudiencias->MostrarContagem(SqlPrincipal->RecordCount());
    // Called directly so that the editing page and the document tab match the row on which the new
    // search stopped.
    SqlPrincipalAfterScroll();
}

// Copies the current row to the editing page. While a new hearing is being entered it stops early,
// or moving through the list would overwrite what the clerk has typed.
void TFormCadastrarAudiencia::SqlPrincipalAfterScroll() {
    TFormBasicoProcesso::SqlPrincipalAfterScroll();
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty() || EmNovo()) return;
    const Query& q = *SqlPrincipal;
    tsCadastrar->MostrarLinha(q);
    // This is the date SalvarClick compares with the one in the box to learn whether the clerk
    // changed it; it goes through AoMinuto because the box is read back from text.
    DataDesignadaCarregada = AoMinuto(q.FieldByName("dtaDesignada").AsDateTime());
    situacaoAvisada_ = 0;
    tsDocumento->MostrarDocumento(q.FieldByName("txtDocumento").AsString());
    // During the first search of FormShow the documents are not open yet; CarregarDocumentos makes
    // the same selection later.
    if (SqlDocumentos->Active())
        tsCadastrar->intProcessoDocumentoId->SetLookupValue(
            q.FieldByName("intProcessoDocumentoId").AsString());
    AjustarEdicaoPorSituacao();
}

// Can disable saving but does not enable it again; InserirClick does that for a new hearing.
void TFormCadastrarAudiencia::AjustarEdicaoPorSituacao() {
    if (tsCadastrar->AjustarEdicaoPorSituacao()) Salvar->setEnabled(false);
}

void TFormCadastrarAudiencia::CarregarDocumentos() {
    SqlDocumentos->Close();
    SqlDocumentos->ParamByName("intProcessoId") = ProcessoDoForm();
    SqlDocumentos->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    // A new hearing has no id yet, so -1 is sent in its place; an existing one sends the id held
    // by the editing page.
    SqlDocumentos->ParamByName("intAudienciaId") =
        EmNovo() ? -1 : tsCadastrar->intAudienciaId->text().toInt();
    SqlDocumentos->Open();
    tsCadastrar->intProcessoDocumentoId->DefinirConsulta(*SqlDocumentos);
    if (!EmNovo() && SqlPrincipal->Active() && !SqlPrincipal->IsEmpty())
        tsCadastrar->intProcessoDocumentoId->SetLookupValue(
            SqlPrincipal->FieldByName("intProcessoDocumentoId").AsString());
}

// Starts a new hearing with an empty page. The id is cleared before the tab is changed:
// pgcAudienciaChange would otherwise compare the row's case with the form's and might ask to
// switch case in the middle of the insertion.
void TFormCadastrarAudiencia::InserirClick() {
    tsCadastrar->intPessoasASeremOuvidas->setValue(0);
    tsCadastrar->intPessoasOuvidas->setValue(0);
    Salvar->setEnabled(true);
    TFormBasicoProcesso::InserirClick();
    tsCadastrar->intAudienciaId->clear();
    tsCadastrar->intMovimentoId->clear();
    tsCadastrar->dtaDesignada->clear();
    tsCadastrar->dtaRealizada->clear();
    tsCadastrar->strLocal->clear();
    tsCadastrar->strObservacao->clear();
    DataDesignadaCarregada = {};
    const bool aposMovimento = AbertaAposSalvarMovimento;
    for (QWidget* b : std::initializer_list<QWidget*>{tsCadastrar->btnSentencas, Alternar,
                                                      ToolButton1, Procurar, Consultar, Imprimir})
        if (aposMovimento) b->hide();
    // The judge of the movement just saved is offered as the initial choice; zero means none was
    // given.
    if (aposMovimento && JuizDaMovimentacao > 0)
        tsCadastrar->intJuizId->SetLookupValue(QString::number(JuizDaMovimentacao));
    pgcAudiencia->setCurrentWidget(tsCadastrar);
    // A row shown earlier may have left these fields disabled because of its situation, so they
    // are enabled again for the new entry.
    Habilitar({tsCadastrar->intJuizId, tsCadastrar->intTipoAudienciaId, tsCadastrar->dtaDesignada,
               tsCadastrar->strLocal, tsCadastrar->intAudienciaSituacaoId,
               tsCadastrar->strObservacao, tsCadastrar->intProcessoDocumentoId},
              true);
    tsCadastrar->intPessoasASeremOuvidas->setEnabled(
        !Sessao().ObterConfProcesso().EhTurmaRecursal());
    tsCadastrar->intAudienciaSituacaoId->SetLookupValue(QStringLiteral("100"));
    // With the memory of the last notice cleared, the deadline notice can appear again for this
    // hearing.
    situacaoAvisada_ = 0;
    AjustarPelaSituacao();
    CarregarDocumentos();
    // Reloading the list must not leave a document chosen: a new hearing starts without one.
    tsCadastrar->intProcessoDocumentoId->SetLookupValue({});
    tsCadastrar->intJuizId->setFocus();
}

QString TFormCadastrarAudiencia::AjustarPelaSituacao() {
    return tsCadastrar->AjustarPelaSituacao();
}

// Tells the deadline once per situation. Leaving the field with 101 and a notice shows it and
// stores 101; leaving it again with 101 stays silent; choosing another situation that has a notice
// shows that one.
void TFormCadastrarAudiencia::AvisarPrazoAtualizacao() {
    const QString aviso = AjustarPelaSituacao();
    const int situacao = tsCadastrar->intAudienciaSituacaoId->LookupValue().toInt();
    if (aviso.isEmpty() || situacao == situacaoAvisada_) return;
    situacaoAvisada_ = situacao;
    MensagemInformacao(aviso);
}

// Any row returned for the comarca and the day counts as a holiday.
bool TFormCadastrarAudiencia::VerificaFeriado(const QDateTime& designada) {
    Query q(Sessao().Conexao, kSqlFeriado);
    q.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    q.ParamByName("dia") = designada;
    q.Open();
    return !q.IsEmpty();
}

// Saves in stages: tests on the stored row, the change of date, the entry rules, one question to
// the clerk, the movement text, and the call to the procedure. Up to the question nothing is
// written, so each return before it leaves the hearing as it was in the database.
void TFormCadastrarAudiencia::SalvarClick() {
    TSessao& sessao = Sessao();
    const bool nova = EmNovo();
    const bool temLinha = SqlPrincipal->Active() && !SqlPrincipal->IsEmpty();
    if (!nova && !tsCadastrar->intAudienciaId->text().isEmpty() && temLinha) {
        // The situation tested is the one stored in the row, not the one now in the combo, so
        // choosing another situation does not reopen a hearing that is already final.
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
    const QDateTime designada = audiencia::LerDataHora(tsCadastrar->dtaDesignada->text());
    // A changed date requires situation 101, the one the message calls Redesignada. If 14:00 was
    // loaded and 15:00 is typed while the combo holds 100, the clerk is asked: yes sets 101 and
    // goes on, no stops the save. An unreadable date skips the question.
    if (!nova && designada.isValid() && designada != DataDesignadaCarregada &&
        tsCadastrar->intAudienciaSituacaoId->LookupValue() != QStringLiteral("101")) {
        if (MessageDlg(QStringLiteral("A data da audiência foi alterada. A situação deve ser "
                                      "alterada para Redesignada. Deseja alterar "
                                      "automaticamente?"),
                       TipoMensagem::Aviso, Botoes::SimNao) != Resposta::Sim)
            return;
        tsCadastrar->intAudienciaSituacaoId->SetLookupValue(QStringLiteral("101"));
    }
    audiencia::DadosAudiencia d;
    d.nova = nova;
    d.designadaCarregada = nova ? QDateTime() : DataDesignadaCarregada;
    d.juiz = tsCadastrar->intJuizId->LookupValue().toInt();
    d.tipo = tsCadastrar->intTipoAudienciaId->LookupValue().toInt();
    d.exigeConciliador = tsCadastrar->pnlConciliad->isVisible() && d.tipo == 101;
    d.conciliador = tsCadastrar->intConciliadorId->LookupValue().toInt();
    d.designadaTexto = tsCadastrar->dtaDesignada->text();
    d.realizadaTexto = tsCadastrar->dtaRealizada->text();
    d.pessoasASeremOuvidas = tsCadastrar->intPessoasASeremOuvidas->value();
    d.pessoasOuvidas = tsCadastrar->intPessoasOuvidas->value();
    d.turmaRecursal = sessao.ObterConfProcesso().EhTurmaRecursal();
    d.situacao = tsCadastrar->intAudienciaSituacaoId->LookupValue().toInt();
    d.nomeSituacao = tsCadastrar->intAudienciaSituacaoId->DisplayValue();
    d.observacao = tsCadastrar->strObservacao->toPlainText();
    d.documento = tsCadastrar->intProcessoDocumentoId->LookupValue().toInt();
    d.periodoExcepcional = sessao.PeriodoExcepcionalAberto;
    // The rules see only the values gathered in d and today's date. A refusal names the control it
    // concerns, which is found by object name and focused after its tab is brought forward.
    if (const std::optional<Recusa> recusa = audiencia::RecusaAudiencia(d, QDate::currentDate())) {
        MostrarMensagemRecusa(*recusa);
        if (auto* campo = findChild<QWidget*>(recusa->Controle)) {
            pgcAudiencia->setCurrentWidget(tsCadastrar);
            campo->setFocus();
        }
        return;
    }
    tsAudiencias->dtaPesquisa->setEnabled(false);
    // The row's values are copied here because SqlPrincipal is closed before the procedure is
    // called, and its fields cannot be read after that.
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
    // Whether a movement is recorded depends on the old and new situation and date. Both dates are
    // compared as text, so they must be written in the same format.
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
    // The deadline joins the question unless AvisarPrazoAtualizacao has already shown it for this
    // situation.
    if (!prazo.isEmpty() && d.situacao != situacaoAvisada_) avisos << prazo;
    QString pergunta;
    // The holiday is tested first, so its wording is used even when the situation would also call
    // for the definitive one. With an open hearing on the case, the box shows that notice, a blank
    // line and then the question.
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
            // A missing model is turned into an exception so that it ends in the same message as a
            // failed query; the hearing is then not saved without its movement.
            if (modelo.IsEmpty()) throw std::runtime_error("sem modelo");
            tipoMovimento = modelo.FieldByName("intTipoMovimentoCNJId").AsInteger();
            textoMovimento =
                audiencia::TextoMovimento(modelo.FieldByName("strModelo").AsString(),
                                          tsCadastrar->intTipoAudienciaId->DisplayValue(),
                                          d.nomeSituacao, d.situacao, designadaTexto);
            // The observation is changed only when a movement is recorded, and the box is updated
            // so that the clerk sees the text that is sent.
            observacao = audiencia::SemApostrofo(observacao);
            tsCadastrar->strObservacao->setPlainText(observacao);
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
        chamada.ParamByName("strLocal") = tsCadastrar->strLocal->text();
        const QDateTime realizada = audiencia::LerDataHora(d.realizadaTexto);
        // A blank or unreadable time of the hearing's holding is sent as null.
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
        // Without a movement the type is 0 and the text empty, and bolGravarMovimento carries 'N'
        // to say so.
        chamada.ParamByName("intTipoMovimentoCNJId") = movimentar ? tipoMovimento : 0;
        chamada.ParamByName("strMovimento") = movimentar ? textoMovimento : QString();
        chamada.ParamByName("intUsuarioId") = sessao.UsuarioId;
        chamada.ParamByName("bolGravarMovimento") =
            movimentar ? QStringLiteral("S") : QStringLiteral("N");
        // A new hearing sends null for both ids, since Definir turns 0 into null; an existing one
        // sends the ids shown on the editing page.
        Definir(chamada, "intAudienciaId", nova ? 0 : tsCadastrar->intAudienciaId->text().toInt());
        Definir(chamada, "intMovimentoId", nova ? 0 : tsCadastrar->intMovimentoId->text().toInt());
        if (versaoLida.isValid())
            chamada.ParamByName("intVersao") = versaoLida;
        else
            chamada.ParamByName("intVersao").Clear();
        const RespostaProcedimento resposta = ChamarProcedimento(chamada, {"erro", "MSG"});
        // Two outcomes are kept apart: falhou means the call itself failed, while a nonzero erro
        // is an answer from the procedure with its own number and message. Either one returns
        // before TerminarOperacao, so the page stays open with the entry.
        if (resposta.falhou) {
            MostrarFalha(resposta.falha);
            return;
        }
        tsCadastrar->intAudienciaId->setText(chamada.FieldByName("intAudienciaId").AsString());
        tsCadastrar->intMovimentoId->setText(chamada.FieldByName("intMovimentoId").AsString());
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

// Ends a save, a deletion or a cancelled entry. The caption is put back before the search, because
// SqlPrincipalAfterScroll does nothing while EmNovo is true and the page would keep the old entry.
// A form opened after saving a movement closes instead of searching.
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

// Leaves Salvar and Apagar as they are; their state depends on the row and on the user's sector.
void TFormCadastrarAudiencia::LiberaBotoes() {
    Habilitar({Inserir, Imprimir, Fechar}, true);
    tsAudiencias->btnPesquisar->setEnabled(true);
}

void TFormCadastrarAudiencia::ApagarClick() {
    TSessao& sessao = Sessao();
    // During a new entry this button is the cancel button: nothing was stored, so it just leaves
    // the mode without asking.
    if (EmNovo()) {
        TerminarOperacao();
        return;
    }
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    // The list may show hearings of other cases; one of them cannot be deleted under this case's
    // header, and the clerk is offered to switch to its case.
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
        // The id comes from the list's current row, the one just compared with the form's case,
        // and not from the editing page.
        chamada.ParamByName("intAudienciaId") =
            SqlPrincipal->FieldByName("intAudienciaId").AsInteger();
        chamada.ParamByName("intUsuarioId") = sessao.UsuarioId;
        const RespostaProcedimento resposta = ChamarProcedimento(chamada, {"erro", "MSG"});
        if (resposta.falhou) {
            MostrarFalha(resposta.falha);
            return;
        }
        tsCadastrar->intAudienciaId->setText(chamada.FieldByName("intAudienciaId").AsString());
        tsCadastrar->intMovimentoId->setText(chamada.FieldByName("intMovimentoId").AsString());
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

// Opens the row's hearing for editing, switching the form to its case when they differ. The switch
// comes before the tab change, so that pgcAudienciaChange finds both cases equal and asks nothing.
// The row's case is held in a local variable while the form changes case.
void TFormCadastrarAudiencia::dbgAudienciasDblClick() {
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    const int processo = ProcessoDaLinha();
    if (processo != ProcessoDoForm()) {
        AbrirProcesso(processo);
        MostrarDadosProcesso(processo);
    }
    tsCadastrar->intAudienciaId->setText(SqlPrincipal->FieldByName("intAudienciaId").AsString());
    pgcAudiencia->setCurrentWidget(tsCadastrar);
    CarregarDocumentos();
}

void TFormCadastrarAudiencia::pgcAudienciaChange() {
    const int processoLinha = ProcessoDaLinha();
    if (pgcAudiencia->currentWidget() == tsCadastrar && ProcessoDoForm() > 0 && processoLinha > 0 &&
        !tsCadastrar->intAudienciaId->text().isEmpty() && processoLinha != ProcessoDoForm()) {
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
        // No reload is needed here: a switch loads the documents itself, and going back to the
        // list fires this handler again, which then falls through to the load below.
        return;
    }
    CarregarDocumentos();
}

// After the base class has switched the case, the sector is tested again for the new one. The test
// only takes buttons away; it does not give back those disabled for the previous case.
void TFormCadastrarAudiencia::AlternarClick() {
    TFormBasicoProcesso::AlternarClick();
    if (!ProcessoNoSetorDoUsuario(ProcessoDoForm())) Habilitar({Inserir, Salvar, Apagar}, false);
}
