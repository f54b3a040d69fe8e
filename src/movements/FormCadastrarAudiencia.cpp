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
    lista_ = new TPaginaListaAudiencias(pgcAudiencia);
    cadastro_ = new TPaginaCadastroAudiencia(pgcAudiencia);
    documento_ = new TPaginaDocumentoAudiencia(pgcAudiencia);
    pgcAudiencia->addTab(lista_, QStringLiteral("Audiências"));
    pgcAudiencia->addTab(cadastro_, QStringLiteral("Cadastrar"));
    pgcAudiencia->addTab(documento_, QStringLiteral("Documento"));
    tsAudiencias = lista_;
    tsCadastrar = cadastro_;
    tsDocumento = documento_;
    ApontarControles();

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
    // The list page has shown or enabled its filters by now.
    connect(chkAudienciasProcessoSelecionado, &QCheckBox::toggled, this,
            [this] { btnPesquisarClick(); });
    connect(chkAudienciasMes, &QCheckBox::toggled, this, [this] { btnPesquisarClick(); });
    connect(intProcessoDocumentoId, &TwwDBLookupCombo::LookupValueMudou, this, [this] {
        documento_->MostrarDocumento(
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
        documento->intProcessoId->setText(QString::number(ProcessoId()));
        documento->exec();
        CarregarDocumentos();
    });
    connect(btnSentencas, &QPushButton::clicked, this, [this] {
        auto sentencas = TFormModelo::Criar<TfrmCadastrarSentenca>(this);
        sentencas->AbrirProcesso(ProcessoId());
        sentencas->intMunicipioComarcaId->setText(QString::number(Sessao().ComarcaId));
        sentencas->exec();
    });
    Eventos->Registrar(
        {{QStringLiteral("intAudienciaSituacaoId"), QuandoControle::Sair,
          [this] { AvisarPrazoAtualizacao(); }},
         {QStringLiteral("medtProcessoId"), QuandoControle::Tecla,
          AcaoTecla([this](QKeyEvent& tecla) { return TeclaNumeroProcesso(tecla); })}});
}

void TFormCadastrarAudiencia::ApontarControles() {
    chkAudienciasProcessoSelecionado = lista_->chkAudienciasProcessoSelecionado;
    pnlFiltro = lista_->pnlFiltro;
    medtProcessoId = lista_->medtProcessoId;
    chkAudienciasMes = lista_->chkAudienciasMes;
    dtaPesquisa = lista_->dtaPesquisa;
    DataInicial = lista_->DataInicial;
    DataFinal = lista_->DataFinal;
    intJuizId2 = lista_->intJuizId2;
    pnlConciliador = lista_->pnlConciliador;
    intConciliadorId2 = lista_->intConciliadorId2;
    intTipoAudienciaId2 = lista_->intTipoAudienciaId2;
    intAudienciaSituacaoId2 = lista_->intAudienciaSituacaoId2;
    btnPesquisar = lista_->btnPesquisar;
    lblTodosProcessos = lista_->lblTodosProcessos;
    lblTodasDatas = lista_->lblTodasDatas;
    lblTodosJuizes = lista_->lblTodosJuizes;
    lblTodosTipos = lista_->lblTodosTipos;
    lblTodasSituacoes = lista_->lblTodasSituacoes;
    lblTodosConciliadores = lista_->lblTodosConciliadores;
    lblAudiencias = lista_->lblAudiencias;
    dbgAudiencias = lista_->dbgAudiencias;

    intAudienciaId = cadastro_->intAudienciaId;
    intMovimentoId = cadastro_->intMovimentoId;
    intJuizId = cadastro_->intJuizId;
    intTipoAudienciaId = cadastro_->intTipoAudienciaId;
    pnlConciliad = cadastro_->pnlConciliad;
    lblConciliador = cadastro_->lblConciliador;
    intConciliadorId = cadastro_->intConciliadorId;
    dtaDesignada = cadastro_->dtaDesignada;
    dtaRealizada = cadastro_->dtaRealizada;
    intPessoasASeremOuvidas = cadastro_->intPessoasASeremOuvidas;
    intPessoasOuvidas = cadastro_->intPessoasOuvidas;
    strLocal = cadastro_->strLocal;
    intAudienciaSituacaoId = cadastro_->intAudienciaSituacaoId;
    strObservacao = cadastro_->strObservacao;
    intProcessoDocumentoId = cadastro_->intProcessoDocumentoId;
    btnCadastrarDocumento = cadastro_->btnCadastrarDocumento;
    btnVisualizarDocumento = cadastro_->btnVisualizarDocumento;
    btnSentencas = cadastro_->btnSentencas;

    txtDocumento = documento_->txtDocumento;
}

bool TFormCadastrarAudiencia::TeclaNumeroProcesso(QKeyEvent& tecla) {
    return lista_->TeclaNumeroProcesso(tecla);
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
    return ProcessoId();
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
    SqlSituacao->Close();
    SqlSituacao->Open();
    SqlConciliador->Close();
    SqlConciliador->ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    SqlConciliador->Open();
    cadastro_->DefinirReferencias(*SqlTipoAudiencia, *SqlSituacao, *SqlConciliador);
    lista_->DefinirReferencias(*SqlTipoAudiencia, *SqlSituacao, *SqlConciliador);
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
    cadastro_->DefinirJuizes(*SqlJuiz);
    lista_->DefinirJuizes(*SqlJuiz2);
}

void TFormCadastrarAudiencia::FormShow() {
    TSessao& sessao = Sessao();
    pgcAudiencia->setCurrentWidget(tsAudiencias);
    medtProcessoId->setText(QString::number(ProcessoId()));
    TFormBasicoProcesso::FormShow();
    AbrirReferencias();
    const bool tipo2 = sessao.ComarcaTipo2;
    lista_->MostrarConciliador(tipo2);
    pnlConciliad->setVisible(tipo2);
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
    const TPaginaListaAudiencias::Filtro filtro = lista_->MontarFiltro(
        SqlListaModelo, sessao.ComarcaId, ProcessoDoForm(), QString::number(ProcessoId()));
    SqlPrincipal->setSql(filtro.sql);
    for (auto it = filtro.valores.cbegin(); it != filtro.valores.cend(); ++it)
        SqlPrincipal->ParamByName(it.key()) = it.value();
    SqlPrincipal->Open();
    if (SqlPrincipal->IsEmpty()) Salvar->setEnabled(false);
    lista_->MostrarContagem(SqlPrincipal->RecordCount());
    SqlPrincipalAfterScroll();
}

void TFormCadastrarAudiencia::SqlPrincipalAfterScroll() {
    TFormBasicoProcesso::SqlPrincipalAfterScroll();
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty() || EmNovo()) return;
    const Query& q = *SqlPrincipal;
    cadastro_->MostrarLinha(q);
    DataDesignadaCarregada = AoMinuto(q.FieldByName("dtaDesignada").AsDateTime());
    situacaoAvisada_ = 0;
    documento_->MostrarDocumento(q.FieldByName("txtDocumento").AsString());
    if (SqlDocumentos->Active())
        intProcessoDocumentoId->SetLookupValue(q.FieldByName("intProcessoDocumentoId").AsString());
    AjustarEdicaoPorSituacao();
}

void TFormCadastrarAudiencia::AjustarEdicaoPorSituacao() {
    if (cadastro_->AjustarEdicaoPorSituacao()) Salvar->setEnabled(false);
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
    return cadastro_->AjustarPelaSituacao();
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
        AbrirProcesso(processo);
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
