/*
 * Builds and runs a modal screen that shows one court case, with its related lists spread over the
 * tabs of PagResumo. The opener runs SqlProcesso first; showing the form then leads through
 * FormShow to CarregarResumo, which opens the other queries from the current row of SqlProcesso
 * and hides tabs that have nothing to show. The documents and the last page wait until their tab
 * is chosen. Double clicks on related cases open a further instance of the same form on top, after
 * an access check. Printing, the party register and the movement form are reached through static
 * callbacks that other code must install. Closing the form closes the lists but leaves SqlProcesso
 * open.
 */
#include "records/FormResumoProcesso.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <memory>

#include "framework/Componentes.h"
#include "framework/Construtores.h"
#include "framework/EntregaProcesso.h"
#include "framework/GeometriaJanela.h"
#include "framework/Sessao.h"
#include "framework/Vocabulario.h"
#include "platform/Mensagens.h"
#include "records/FormEscolherProcessoNovo2.h"
#include "records/FormSelecionarMovimentacoes.h"
#include "records/PaginasResumoProcesso.h"
#include "records/ResumoProcessoSql.h"

using namespace resumo_processo;

// These callbacks start empty and are shared by all instances, including summaries opened from
// other summaries. CarregarResumo tests them to enable the buttons, so one installed while a form
// is already on screen enables its button there only at the next load.
std::function<void(QWidget*, int, int)> TFormResumoProcesso::ImprimirFichaProcesso;
std::function<void(int)> TFormResumoProcesso::ImprimirCapaProcesso;
std::function<void(QWidget*, const QList<int>&, int, bool)>
    TFormResumoProcesso::AbrirCadastroPartes;
std::function<QDialog*(QWidget*)> TFormResumoProcesso::CriarMovimentacao;

// ---------------------------------------------------------------- creation

TFormResumoProcesso::TFormResumoProcesso(QWidget* dono) : QDialog(dono) {
    // The order of the steps below matters: the terms can be replaced only in labels that exist,
    // and the movement text can be saved only once SqlMovimento has been created. The filter goes
    // last because eventFilter dereferences the pages.
    setObjectName(QStringLiteral("FormResumoProcesso"));
    setWindowTitle(QStringLiteral("Resumo Processo"));
    resize(1000, 700);
    new TGeometriaJanela(this);
    CriarControles();
    TrocarTermos();
    // Keeps the plain movement text. AbrirMovimentos builds on this copy each time, so the filter
    // and the ordering do not pile up when the list is opened again.
    textoMovimento_ = SqlMovimento->Sql();
    // Key preview: the form sees the keys before its controls.
    qApp->installEventFilter(this);
}

// The filter sits on the application object, which outlives the form. Several summaries can be
// registered at once when related cases are opened one over another, and each takes out only
// itself.
TFormResumoProcesso::~TFormResumoProcesso() {
    qApp->removeEventFilter(this);
}

// The form is the parent of the query: Qt deletes it with the form, and FormClose finds it through
// findChildren. The connection is read from the session here, so the session must have its
// connection before a summary is constructed.
TADOQuery* TFormResumoProcesso::NovaConsulta(const QString& nome, const QString& sql) {
    return new TADOQuery(this, nome, Sessao().Conexao, sql);
}

// Only creates the queries, without opening any. The opener still has to give SqlProcesso its two
// parameters, and the rest depend on its row.
void TFormResumoProcesso::CriarConsultas() {
    SqlProcesso = NovaConsulta(QStringLiteral("SqlProcesso"), kSqlProcesso);
    SqlAssunto = NovaConsulta(QStringLiteral("SqlAssunto"), kSqlAssunto);
    SqlLocalizacao = NovaConsulta(QStringLiteral("SqlLocalizacao"), kSqlLocalizacao);
    SqlDependentes = NovaConsulta(QStringLiteral("SqlDependentes"), kSqlDependentes);
    SqlDistribuicao = NovaConsulta(QStringLiteral("SqlDistribuicao"), kSqlDistribuicao);
    SqlCartaPrecatoria = NovaConsulta(QStringLiteral("SqlCartaPrecatoria"), kSqlCartaPrecatoria);
    SqlInquerito = NovaConsulta(QStringLiteral("SqlInquerito"), kSqlInquerito);
    SqlPeticao = NovaConsulta(QStringLiteral("SqlPeticao"), kSqlPeticao);
    SqlParte = NovaConsulta(QStringLiteral("SqlParte"), kSqlParte);
    SqlParteAdvogado = NovaConsulta(QStringLiteral("SqlParteAdvogado"), kSqlParteAdvogado);
    SqlParteHistorico = NovaConsulta(QStringLiteral("SqlParteHistorico"), kSqlParteHistorico);
    SqlParteArtigo = NovaConsulta(QStringLiteral("SqlParteArtigo"), kSqlParteArtigo);
    SqlMovimento = NovaConsulta(QStringLiteral("SqlMovimento"), kSqlMovimento);
    SqlMovimento->CommandTimeout = 120;
    SqlCustas = NovaConsulta(QStringLiteral("SqlCustas"), kSqlCustas);
    SqlDesmembrado = NovaConsulta(QStringLiteral("SqlDesmembrado"), kSqlDesmembrado);
    SqlDependencia = NovaConsulta(QStringLiteral("SqlDependencia"), kSqlDependencia);
    SqlConexao = NovaConsulta(QStringLiteral("SqlConexao"), kSqlConexao);
    SqlConectadoA = NovaConsulta(QStringLiteral("SqlConectadoA"), kSqlConectadoA);
    SqlApenso = NovaConsulta(QStringLiteral("SqlApenso"), kSqlApenso);
    SqlDocumento = NovaConsulta(QStringLiteral("SqlDocumento"), kSqlDocumento);
    SqlObjeto = NovaConsulta(QStringLiteral("SqlObjeto"), kSqlObjeto);
    SqlArma = NovaConsulta(QStringLiteral("SqlArma"), kSqlArma);
    SqlValor = NovaConsulta(QStringLiteral("SqlValor"), kSqlValor);
    SqlCda = NovaConsulta(QStringLiteral("SqlCda"), kSqlCda);
}
// Queries come first because the pages receive them as constructor arguments. Events come last
// because the wiring dereferences buttons and grids that the header and the pages create; this
// also keeps PagResumoChange from running while tabs are being added.
void TFormResumoProcesso::CriarControles() {
    CriarConsultas();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(CriarCabecalho());
    PagResumo = NovasAbas(this, QStringLiteral("PagResumo"));
    layout->setStretchFactor(PagResumo, 1);
    CriarPaginas();
    LigarEventos();
}

QGridLayout* TFormResumoProcesso::CriarCabecalho() {
    auto* cabecalho = new QGridLayout;
    strMunicipio = Valor(this, QStringLiteral("strMunicipio"));
    dtaAbertura = Valor(this, QStringLiteral("dtaAbertura"));
    lblNumero = Valor(this, QStringLiteral("lblNumero"));
    strPrateleira = Valor(this, QStringLiteral("strPrateleira"));
    LinhaRotulada(cabecalho, 0, 0, Rotulo(this, {}, QStringLiteral("Município:")), strMunicipio);
    LinhaRotulada(cabecalho, 0, 2, Rotulo(this, {}, QStringLiteral("Data de Abertura:")),
                  dtaAbertura);
    LinhaRotulada(cabecalho, 1, 0, Rotulo(this, {}, QStringLiteral("Número:")), lblNumero);
    LinhaRotulada(cabecalho, 1, 2, Rotulo(this, {}, QStringLiteral("Prateleira:")), strPrateleira);
    Fechar = BotaoTexto(this, QStringLiteral("Fechar"), QStringLiteral("&Fechar (F12)"));
    Imprimir = BotaoTexto(this, QStringLiteral("Imprimir"), QStringLiteral("&Imprimir (F11)"));
    ImprimirCapa =
        BotaoTexto(this, QStringLiteral("ImprimirCapa"), QStringLiteral("Imprimir capa "));
    cabecalho->addWidget(Imprimir, 0, 4);
    cabecalho->addWidget(ImprimirCapa, 0, 5);
    cabecalho->addWidget(Fechar, 0, 6);
    // Columns 1 and 3 share the spare width, so the buttons in columns 4 to 6 keep their natural
    // size when the window grows.
    cabecalho->setColumnStretch(1, 1);
    cabecalho->setColumnStretch(3, 1);
    return cabecalho;
}

// ---- 0: the case

// The pages in the order of Pagina, which the keys F2 to F10 follow.
void TFormResumoProcesso::CriarPaginas() {
    // The position of a page is its number: setTabVisible, PagResumoChange and the function keys
    // all use the values of Pagina. A page added or moved here needs the same change in that enum,
    // and the key named in the tab titles has to follow.
    PaginaProcesso = new TPaginaProcesso(PagResumo, SqlAssunto, SqlLocalizacao, SqlDependentes);

    auto* distribuicoes = new TPaginaLista(
        PagResumo, QStringLiteral("TabDistribuicoes"), QStringLiteral("&Distribuições (F3)"),
        QStringLiteral("grdDistribuicao"), SqlDistribuicao,
        {QStringLiteral("dtaDistribuicao\t18\tDt. Distribuição"),
         QStringLiteral("strTipoDistribuicao\t15\tTipo Distribuição"),
         QStringLiteral("strVara\t20\tVara"), QStringLiteral("strCartorio\t20\tCartório"),
         QStringLiteral("strOficialJustica\t20\tOficial de Justiça"),
         QStringLiteral("intProcessoReferenciaId\t10\tProcesso Referência")});
    memDistribuicaoObservacao = distribuicoes->AdicionarObservacao(
        QStringLiteral("memDistribuicaoObservacao"), "strMotivo");
    new TPaginaLista(
        PagResumo, QStringLiteral("TabCartaPrecatoria"), QStringLiteral("&Carta Precatória (F4)"),
        QStringLiteral("grdCartaPrecatoria"), SqlCartaPrecatoria,
        {QStringLiteral("strMunicipio\t20\tComarca"), QStringLiteral("strNumero\t15\tNúmero"),
         QStringLiteral("dtaExpedicao\t12\tExpedição"),
         QStringLiteral("strDeprecante\t30\tJuíz da Comarca"),
         QStringLiteral("dtaPrazoCumprimento\t12\tPrazo Cumprimento"),
         QStringLiteral("strSigla\t4\tUF")});
    new TPaginaLista(
        PagResumo, QStringLiteral("TabInquerito"), QStringLiteral("In&quérito (F5)"),
        QStringLiteral("grdInquerito"), SqlInquerito,
        {QStringLiteral("strNumero\t15\tNúmero"),
         QStringLiteral("dtaInquerito\t12\tData Inquérito"),
         QStringLiteral("strDistritoPolicial\t30\tDistrito Policial"),
         QStringLiteral("dtaFato\t12\tData do Fato"), QStringLiteral("strOrigem\t30\tOrigem")});
    auto* peticoes = new TPaginaLista(
        PagResumo, QStringLiteral("TabPeticoes"), QStringLiteral("P&etições Intermediárias (F6)"),
        QStringLiteral("grdPeticao"), SqlPeticao,
        {QStringLiteral("dtaPeticaIntermediaria\t18\tData Petição"),
         QStringLiteral("strPeticaoIntermediaria\t30\tPetição Intermediária"),
         QStringLiteral("strTipoPeticao\t20\tTipo Petição"),
         QStringLiteral("monValorDJO\t12\tValor DJO (R$)"),
         QStringLiteral("dtaDJO\t12\tData (DJO)"),
         QStringLiteral("intQuantidadeDocumentos\t6\tQt.Docs.")});
    memPeticaoObservacao =
        peticoes->AdicionarObservacao(QStringLiteral("memPeticaoObservacao"), "strObservacao");

    PaginaPartes = new TPaginaPartes(PagResumo, SqlProcesso, SqlParte, SqlParteAdvogado,
                                     SqlParteHistorico, SqlParteArtigo);

    // Kept in a member, unlike the other plain list pages, because the Movimentar button is added
    // to it below.
    PaginaMovimentos = new TPaginaLista(
        PagResumo, QStringLiteral("TabMovimentacoes"), QStringLiteral("&Movimentações (F8)"),
        QStringLiteral("grdMovimento"), SqlMovimento,
        {QStringLiteral("dtaMovimento\t18\tData"),
         QStringLiteral("strTipoMovimentacao\t40\tTipo Movimentacao"),
         QStringLiteral("bolGeraCustas\t6\tGera Custas"),
         QStringLiteral("intDiasMovAnterior\t15\tDias Movimentação Anterior")});
    memMovimentoObservacao = PaginaMovimentos->AdicionarObservacao(
        QStringLiteral("memMovimentoObservacao"), "strMovimentacao");
    Movimentar =
        BotaoTexto(PaginaMovimentos, QStringLiteral("Movimentar"), QStringLiteral("Movimentar"));
    // The cast is unchecked and relies on the page using a QVBoxLayout. If the page were given
    // another kind of layout, this line would have to change with it. Stretch 0 leaves the spare
    // height to the list and its notes.
    static_cast<QVBoxLayout*>(PaginaMovimentos->layout())->addWidget(Movimentar, 0, Qt::AlignRight);
    new TPaginaLista(
        PagResumo, QStringLiteral("TabCustas"), QStringLiteral("C&ustas (F9)"),
        QStringLiteral("grdCustas"), SqlCustas,
        {QStringLiteral("dtaCustas\t18\tData"), QStringLiteral("strPagante\t30\tPagante"),
         QStringLiteral("strNumeroBoleto\t18\tBoleto nº"),
         QStringLiteral("strRecebimento\t15\tRecebimento"),
         QStringLiteral("strFaseCustas\t15\tFase Custas"),
         QStringLiteral("strCustasReceitaStatus\t15\tStatus Custa")});

    PaginaRelacionados =
        new TPaginaRelacionados(PagResumo, SqlDesmembrado, SqlDependencia, SqlConexao, SqlApenso);

    PaginaDocumentos = new TPaginaDocumentos(PagResumo, SqlDocumento);
    // No member keeps this page; the form works with it only through the four queries, which
    // PagResumoChange opens.
    new TPaginaOutras(PagResumo, SqlObjeto, SqlArma, SqlValor, SqlCda);
}

// ---- wiring

void TFormResumoProcesso::LigarEventos() {
    connect(Fechar, &QPushButton::clicked, this, [this] { reject(); });
    connect(Imprimir, &QPushButton::clicked, this, [this] { ImprimirClick(); });
    connect(ImprimirCapa, &QPushButton::clicked, this, [this] { ImprimirCapaClick(); });
    connect(PaginaPartes->Partes, &QPushButton::clicked, this, [this] { PartesClick(); });
    // A double click reaches PartesClick even while the Partes button is disabled, which is why
    // that handler repeats the tests for the callback and for an empty list.
    connect(PaginaPartes->grdParte, &QAbstractItemView::doubleClicked, this,
            [this] { PartesClick(); });
    connect(Movimentar, &QPushButton::clicked, this, [this] { MovimentarClick(); });
    connect(PagResumo, &QTabWidget::currentChanged, this, [this] { PagResumoChange(); });
    // Must be set before SqlParte is first opened, because opening it is what fills the details of
    // the first party.
    SqlParte->AfterScroll = [this](TADOQuery&) { SqlParteAfterScroll(); };
    // Wires a grid so that a double click on a row opens that case. A case is identified by id and
    // district together; the flag tells whether the district comes from the case on screen or from
    // the clicked row. With true, a dependent with id 50 of a case in district 3 opens as (50, 3);
    // with false, the row's own intMunicipioComarcaId is used.
    const auto relacionado = [this](TwwDBGrid* grade, TADOQuery* consulta, bool comarcaDoProcesso) {
        connect(
            grade, &QAbstractItemView::doubleClicked, this, [this, consulta, comarcaDoProcesso] {
                // Record numbers start at 1, so a smaller one means there is no current row to
                // read.
                if (!consulta->Active() || consulta->RecNo() < 1) return;
                const int comarca =
                    comarcaDoProcesso
                        ? SqlProcesso->FieldByName("intMunicipioComarcaId").AsInteger()
                        : consulta->FieldByName("intMunicipioComarcaId").AsInteger();
                AbrirResumoRelacionado(consulta->FieldByName("intProcessoId").AsInteger(), comarca);
            });
    };
    relacionado(PaginaProcesso->grdDependentes, SqlDependentes, true);
    relacionado(PaginaRelacionados->grdDesmembrado, SqlDesmembrado, false);
    relacionado(PaginaRelacionados->grdDependencia, SqlDependencia, false);
    relacionado(PaginaRelacionados->grdConexao, SqlConexao, false);
}

// Runs once, from the constructor, when the labels still hold only their fixed captions; text
// loaded later from the database is not touched. The accented and unaccented spellings are both
// tested because a case-insensitive comparison still tells "ó" from "o".
void TFormResumoProcesso::TrocarTermos() {
    for (QObject* objeto : findChildren<QLabel*>()) {
        auto* rotulo = static_cast<QLabel*>(objeto);
        if (rotulo->text().contains(QStringLiteral("Cartório"), Qt::CaseInsensitive) ||
            rotulo->text().contains(QStringLiteral("Cartorio"), Qt::CaseInsensitive) ||
            rotulo->text().contains(QStringLiteral("Escrivão"), Qt::CaseInsensitive) ||
            rotulo->text().contains(QStringLiteral("Escrivao"), Qt::CaseInsensitive))
            rotulo->setText(ComTermos(rotulo->text()));
    }
}

// ---------------------------------------------------------------- show, load and close

void TFormResumoProcesso::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Skipping them avoids reloading the whole case and jumping back to the first tab.
    if (evento->spontaneous()) return;
    FormShow();
}

// Expects the opener to have opened SqlProcesso. Without a row it reports that and loads nothing,
// so the window appears with empty fields.
void TFormResumoProcesso::FormShow() {
    if (!SqlProcesso->Active() || SqlProcesso->IsEmpty()) {
        ShowMessage(QStringLiteral("Processo não cadastrado"));
        return;
    }
    PaginaProcesso->MostrarMarcas(SqlProcesso);
    CarregarResumo();
}

// Builds the movement text again from the saved base and opens it. For a case in sector 7 and a
// session in sector 3 the text is base, visibility filter, ordering; for a session in sector 7 the
// filter is left out. The ordering is appended last because SQL wants it after the conditions.
// MovimentarClick also calls this to refresh the list.
void TFormResumoProcesso::AbrirMovimentos() {
    const TSessao& sessao = Sessao();
    QString sql = textoMovimento_;
    // A case lying in another sector shows only the movements that sectors
    // outside it may see.
    if (SqlProcesso->FieldByName("intSetorId").AsInteger() != sessao.SetorId)
        sql += kFiltroMovimentoVisivel;
    sql += kOrdemMovimento;
    SqlMovimento->setSql(sql);
    AbrirDoProcesso(SqlMovimento, SqlProcesso);
}

void TFormResumoProcesso::CarregarResumo() {
    const TSessao& sessao = Sessao();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor restores the cursor on any way out of the method, also when a query throws.
    // Override cursors form a stack, so each set needs exactly one restore.
    struct RestaurarCursor {
        ~RestaurarCursor() { QApplication::restoreOverrideCursor(); }
    } restaurar;

    strMunicipio->setText(Texto(SqlProcesso, "strMunicipio"));
    dtaAbertura->setText(Texto(SqlProcesso, "dtaAbertura"));
    lblNumero->setText(Texto(SqlProcesso, "strNumeroUnico"));
    strPrateleira->setText(Texto(SqlProcesso, "strPrateleira"));
    PaginaProcesso->Carregar(SqlProcesso);

    AbrirDoProcesso(SqlLocalizacao, SqlProcesso);
    AbrirDoProcesso(SqlCartaPrecatoria, SqlProcesso);
    AbrirDoProcesso(SqlInquerito, SqlProcesso);
    // Tabs are hidden, not removed, so the indexes of the pages after them stay equal to Pagina.
    PagResumo->setTabVisible(PagCartaPrecatoria, !SqlCartaPrecatoria->IsEmpty());
    PagResumo->setTabVisible(PagInquerito, !SqlInquerito->IsEmpty());
    // Excluded parties only for a session with the right to register cases.
    SqlParte->Close();
    // The parameter has to be set before the opening below, which is what runs the query with it.
    SqlParte->ParamByName("bolParteExcluida") =
        sessao.DireitoCadastroProcesso ? QStringLiteral("%") : QStringLiteral("N");
    // Opening runs the party step, also for a case without parties.
    AbrirDoProcesso(SqlParte, SqlProcesso);
    AbrirDoProcesso(SqlDependentes, SqlProcesso);
    AbrirMovimentos();
    AbrirDoProcesso(SqlDistribuicao, SqlProcesso);
    AbrirDoProcesso(SqlPeticao, SqlProcesso);
    AbrirDoProcesso(SqlCustas, SqlProcesso);
    for (TADOQuery* consulta :
         {SqlDesmembrado, SqlDependencia, SqlConexao, SqlConectadoA, SqlAssunto, SqlApenso})
        AbrirDoProcesso(consulta, SqlProcesso);
    // A single row in any of the five lists keeps the page. All five must already be open here, so
    // this test cannot move above the loop.
    const bool relacionados = !SqlDesmembrado->IsEmpty() || !SqlDependencia->IsEmpty() ||
                              !SqlConexao->IsEmpty() || !SqlConectadoA->IsEmpty() ||
                              !SqlApenso->IsEmpty();
    PagResumo->setTabVisible(PagRelacionados, relacionados);
    PaginaRelacionados->MostrarConectadoA(SqlConectadoA);
    // Recording a movement: a case of the session's sector, a profile that
    // moves cases (magistrate or registry office), a case in progress (status 1 or 2).
    const int status = SqlProcesso->FieldByName("intProcessoStatusId").AsInteger();
    // All three conditions must hold. For a registry office session in sector 5, a case in sector
    // 5 with status 2 shows the button; with status 3, or in sector 6, it is hidden. Visibility
    // depends on the case and the session, while enabling below depends only on the installed
    // callback.
    Movimentar->setVisible(
        SqlProcesso->FieldByName("intSetorId").AsInteger() == sessao.SetorId &&
        (sessao.PerfilId == perfil::Magistrado || sessao.PerfilId == perfil::Cartorio) &&
        (status == 1 || status == 2));
    Movimentar->setEnabled(static_cast<bool>(CriarMovimentacao));
    // A reload ends on the first page. Choosing the documents or the last page afterwards is a tab
    // change again, which makes PagResumoChange open their queries for the current case.
    PagResumo->setCurrentIndex(PagProcesso);

    Imprimir->setEnabled(static_cast<bool>(ImprimirFichaProcesso));
    ImprimirCapa->setEnabled(static_cast<bool>(ImprimirCapaProcesso));
    PaginaPartes->Partes->setEnabled(static_cast<bool>(AbrirCadastroPartes) &&
                                     !SqlParte->IsEmpty());
}

void TFormResumoProcesso::SqlParteAfterScroll() {
    PaginaPartes->ParteMudou();
}

// Opens the queries of the two pages that CarregarResumo leaves out, which keeps the first display
// shorter. They are run again on each visit to the tab, so the page follows the current row of
// SqlProcesso.
void TFormResumoProcesso::PagResumoChange() {
    if (!SqlProcesso->Active() || SqlProcesso->IsEmpty()) return;
    if (PagResumo->currentIndex() == PagDocumentos) {
        AbrirDoProcesso(SqlDocumento, SqlProcesso);
        // With no document there is no row to replace the text, so what an earlier document left
        // in the viewer is cleared here.
        if (SqlDocumento->IsEmpty()) PaginaDocumentos->txtDocumento->clear();
    } else if (PagResumo->currentIndex() == PagOutras) {
        for (TADOQuery* consulta : {SqlObjeto, SqlArma, SqlValor, SqlCda})
            AbrirDoProcesso(consulta, SqlProcesso);
    }
}

// QDialog sends accept, reject, Escape and the closing of a visible window through done, so this
// one place covers them all. The queries are closed before the base class ends the modal loop and
// the opener continues.
void TFormResumoProcesso::done(int resultado) {
    FormClose();
    QDialog::done(resultado);
}

// SqlProcesso is left open because FormShow needs its row if the same form is shown again, and the
// opener may still read it. The base movement text is put back so that the query does not keep the
// filter of the last case.
void TFormResumoProcesso::FormClose() {
    for (TADOQuery* consulta : findChildren<TADOQuery*>())
        if (consulta != SqlProcesso) consulta->Close();
    SqlMovimento->setSql(textoMovimento_);
}

// ---------------------------------------------------------------- keys and clicks

bool TFormResumoProcesso::eventFilter(QObject* objeto, QEvent* evento) {
    // An application filter sees the events of all windows, and a key that a control ignores is
    // offered again to its parents. The window test leaves other forms alone, including a summary
    // opened on top of this one; the focus test takes the key at its first stop, or at the form
    // itself when no control has the focus. isWidgetType must come before the cast to QWidget.
    if (evento->type() == QEvent::KeyPress && objeto->isWidgetType() &&
        static_cast<QWidget*>(objeto)->window() == this &&
        (objeto == focusWidget() || objeto == this)) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla >= Qt::Key_F2 && tecla <= Qt::Key_F10) {
            // F2 gives 0 and F8 gives 6, which is PagMovimentacoes; F10 gives 8, so the documents
            // and the last page have no key. The key is consumed even when its tab is hidden: F4
            // on a case without a carta precatória does nothing and does not reach the focused
            // control.
            const int indice = tecla - Qt::Key_F2;
            if (PagResumo->isTabVisible(indice)) PagResumo->setCurrentIndex(indice);
            return true;
        }
        if (tecla == Qt::Key_F11) {
            if (Imprimir->isEnabled()) Imprimir->click();
            return true;
        }
        if (tecla == Qt::Key_F12) {
            Fechar->click();
            return true;
        }
    }
    // A QLabel has no clicked signal, so the two number labels are served here. The cast is valid
    // because the object has just been compared with those labels.
    if (evento->type() == QEvent::MouseButtonRelease &&
        (objeto == PaginaProcesso->strNumeroUnico || objeto == PaginaProcesso->intProcessoId)) {
        CopiarNumero(static_cast<QLabel*>(objeto));
        return true;
    }
    // The group box shows its case in separate controls instead of a grid, so a double click on
    // any direct child of the box counts. Without a connected case the event goes on as usual.
    if (evento->type() == QEvent::MouseButtonDblClick && objeto->isWidgetType() &&
        static_cast<QWidget*>(objeto)->parentWidget() == PaginaRelacionados->grpConectadoA &&
        SqlConectadoA->RecordCount() > 0) {
        AbrirResumoRelacionado(SqlConectadoA->FieldByName("intProcessoId").AsInteger(),
                               SqlConectadoA->FieldByName("intMunicipioComarcaId").AsInteger());
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFormResumoProcesso::CopiarNumero(QLabel* rotulo) {
    QApplication::clipboard()->setText(rotulo->text());
    ShowMessage(QStringLiteral("Copiado para área de transferência:\r") + rotulo->text());
}

// Creates a second, independent summary and opens its SqlProcesso before showing it, as any opener
// must. The unique_ptr destroys it when this method returns, whether it was shown or refused;
// being destroyed first, it also leaves the children of this form, so it is not deleted twice.
void TFormResumoProcesso::AbrirResumoRelacionado(int processoId, int comarcaId) {
    auto resumo = std::make_unique<TFormResumoProcesso>(this);
    resumo->SqlProcesso->Close();
    resumo->SqlProcesso->ParamByName("intProcessoId") = processoId;
    resumo->SqlProcesso->ParamByName("intMunicipioComarcaId") = comarcaId;
    resumo->SqlProcesso->Open();
    // The secrecy rule of the rows hides a secret case that the session may
    // not see: it comes back empty and is refused as a masked one is.
    if (resumo->SqlProcesso->IsEmpty()) {
        MensagemAviso(QStringLiteral("Processo em Segredo de Justiça ou de outra secretaria."));
        return;
    }
    // A row that came back may still be closed to this session, by its secrecy flag, registry
    // office or sector. This check has to stay before exec, since showing the form loads and
    // displays the whole case.
    if (!TFormEscolherProcessoNovo2::PodeAbrirProcesso(
            Texto(resumo->SqlProcesso, "bolSegredoJustica"),
            resumo->SqlProcesso->FieldByName("intCartorioId").AsInteger(),
            resumo->SqlProcesso->FieldByName("intSetorId").AsInteger()))
        return;
    resumo->exec();
}

void TFormResumoProcesso::ImprimirClick() {
    if (!ImprimirFichaProcesso || !SqlProcesso->Active() || SqlProcesso->IsEmpty()) return;
    // 0 asks for all movements and n for the last n. The inner block destroys the selection dialog
    // before the report starts, and cancelling it prints nothing.
    int ultimas = 0;
    {
        TFormSelecionarMovimentacoes quantas(this);
        if (quantas.exec() != QDialog::Accepted) return;
        ultimas = quantas.QuantidadeMovimentacoes;
    }
    ImprimirFichaProcesso(this, SqlProcesso->FieldByName("intProcessoId").AsInteger(), ultimas);
}

void TFormResumoProcesso::ImprimirCapaClick() {
    if (!ImprimirCapaProcesso) return;
    if (!SqlProcesso->Active() || SqlProcesso->IsEmpty() ||
        SqlProcesso->FieldByName("intProcessoId").IsNull()) {
        ShowMessage(QStringLiteral("Localize um processo."));
        return;
    }
    ImprimirCapaProcesso(SqlProcesso->FieldByName("intProcessoId").AsInteger());
}

// Hands the register the ids in the order of the list. With parties 11, 12 and 15 and the second
// row current, it receives {11, 12, 15} and 12 as the current party.
void TFormResumoProcesso::PartesClick() {
    if (!AbrirCadastroPartes || !SqlParte->Active() || SqlParte->IsEmpty()) return;
    const TSessao& sessao = Sessao();
    // The ids are read from the result directly instead of moving SqlParte through its rows;
    // moving it would run SqlParteAfterScroll and refresh the party details along the way.
    const auto resultado = SqlParte->Result();
    const int coluna = resultado->IndiceColuna(u"intParteId");
    QList<int> ids;
    for (int linha = 0; linha < resultado->Linhas(); ++linha)
        ids.append(Campo(resultado.get(), linha, coluna).AsInteger());
    const int linhaAtual = SqlParte->RecNo();
    AbrirCadastroPartes(
        this, ids, SqlParte->FieldByName("intParteId").AsInteger(),
        sessao.PerfilId == perfil::Distribuicao || sessao.SetorId == setor::Distribuicao);
    // Puts the list back on the row that was current before the register opened, so the party
    // details match the selection again.
    SqlParte->setRecNo(linhaAtual);
}

// The movement form must have its case before exec, and it is released only after exec has
// returned. Afterwards only the movement list is read again; the other lists and the row of
// SqlProcesso stay as they were loaded.
void TFormResumoProcesso::MovimentarClick() {
    if (!CriarMovimentacao || !SqlProcesso->Active() || SqlProcesso->IsEmpty()) return;
    QDialog* movimentacao = CriarMovimentacao(this);
    EntregarProcesso(movimentacao, QStringLiteral("intProcessoId"),
                     SqlProcesso->FieldByName("intProcessoId").AsInteger(), true);
    movimentacao->exec();
    LiberarJanela(movimentacao);
    AbrirMovimentos();
}
