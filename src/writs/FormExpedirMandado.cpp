/*
 * Window that issues a case's writs without the central of writs, shows the issued ones and
 * cancels them. Estado drives it: DataSource sets the state and enables controls to match, and
 * SqlPrincipalAfterScroll fills the fields from the listed row unless a writ is being composed. A
 * new writ goes from InserirClick through the template and deadline handlers to SalvarClick, which
 * checks the input and gathers warrant data, and then to Gravar, which makes the single database
 * call and reloads the list. Because the reload is ignored while composing, the state must change
 * before AbrirLista is called.
 */
#include "writs/FormExpedirMandado.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/AlteracaoCompetenciaClasse.h"
#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "movements/FormCadastrarDocumentoProcesso_0.h"
#include "movements/FormDocumentoArvoreModeloNovo.h"
#include "platform/Mensagens.h"
#include "writs/ExpedicaoMandadoComum.h"
#include "writs/ExpedirMandadoRegras.h"
#include "writs/FormDevolverMandado.h"
#include "writs/FormEntregarMandado.h"
#include "writs/FormExpedirMandadoDestinatarios.h"
#include "writs/MandadoPrisaoExpedicao.h"
#include "writs/SituacaoMandado.h"

namespace {

// clang-format off
// The case's writs without the central of writs, newest first, each with its
// latest step, its former number, its issuing movement's group and cost
// choice, and its template.
const QString kSqlLista = QStringLiteral(
    "select m.intMandadoId, na.intMandadoAntigoId, h.dtaMandadoHistorico, g.strGrupo,\n"
    "       m.bolMandadoUrgente, m.strObservacao, m.intPrazo, mv.bolIsentaCustas,\n"
    "       mv.strJustificativaIsencaoCustas, s.strMandadoHistoricoSituacao,\n"
    "       h.intMandadoHistoricoSituacaoId, m.bolMandadoEspecial, m.strJustificativaUrgencia,\n"
    "       m.intDocumentoModeloId, m.bolMandadoPrisao, dm.strTitulo, mv.intDocumentoGrupoId,\n"
    "       m.intMovimentoId, m.intCustasId\n"
    "  from tblMandado m\n"
    "  join lateral (select x.dtaMandadoHistorico, x.intMandadoHistoricoSituacaoId\n"
    "                  from tblMandadoHistorico x\n"
    "                 where x.intMandadoId = m.intMandadoId\n"
    "                   and x.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    "                 order by x.intMandadoHistoricoId desc limit 1) h on true\n"
    "  join tblMandadoHistoricoSituacao s\n"
    "       on s.intMandadoHistoricoSituacaoId = h.intMandadoHistoricoSituacaoId\n"
    "  left join tblMandadoNumeroAntigo na on na.intMandadoId = m.intMandadoId\n"
    "       and na.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    "  left join tblMovimento mv on mv.intMovimentoId = m.intMovimentoId\n"
    "       and mv.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    "  left join tblDocumentoGrupo g on g.intDocumentoGrupoId = mv.intDocumentoGrupoId\n"
    "  left join tblDocumentoModelo dm on dm.intDocumentoModeloId = m.intDocumentoModeloId\n"
    "       and dm.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    " where m.intMunicipioComarcaId = :intMunicipioComarcaId and m.intProcessoId = :intProcessoId\n"
    "   and h.intMandadoHistoricoSituacaoId > 0 and h.intMandadoHistoricoSituacaoId < 100\n"
    " order by m.intMandadoId desc");

// Gravar binds each placeholder by name, so a name changed here must change there and in
// kArgumentosPrisao, odd capitals included. The casts give a type to arguments that may arrive as
// NULL, which the server could otherwise fail to match to the function's parameters. Flags travel
// as text.
const QString kSqlCadastrar = QStringLiteral(
    "select * from sp_CadastrarExpedirMandado(:intMunicipioComarcaId, :intProcessoId,\n"
    "    :intDocumentoGrupoId::integer, :strMovimento::text, :strJustificativaIsencaoCustas::text,\n"
    "    :bolIsentaCustas::text, :dtaMovimento::timestamp, :dtaCadastro::timestamp,\n"
    "    :intTipoMovimentoCNJId, :strTipoMovimento::text, :bolCancelado::text,\n"
    "    :intCompetenciaId::integer, :strNumeroMandadoPrisao::text,\n"
    "    :strNumeroMandadoPrisaoAnterior::text, :intJuizId::integer, :intPrazoPrisao::integer,\n"
    "    :numValorFianca::numeric, :intprocessoparteid::integer, :intTipoPrisaoid::integer,\n"
    "    :strPenaImposta::text, :StrRegimeCumprimentoPena::text,\n"
    "    :intTipoProcedimentoOrigemId::integer, :strNumeroProcedimentoOrigem::text,\n"
    "    :strNomeProcedimentoOrigem::text, :intAssuntoCNJDelitoPrincipalId::integer,\n"
    "    :dtaDelito::timestamp, :dtaValidade::timestamp, :bolRecaptura::text,\n"
    "    :intTipoSituacaoMandadoPrisaoId::integer, :strSinteseDecisao::text, :chrEnvio::text,\n"
    "    :bolMandadoPrisao::text, :bolMandadoPrisaoOk::text, :intMandadoHistoricoSituacaoId,\n"
    "    :bolIntimado::text, :intClasseCNJId::integer, :intPrazo, :strObservacao::text,\n"
    "    :bolMandadoUrgente::text, :intDocumentoModeloId::integer, :monAcao::numeric,\n"
    "    :strMandadoHistorico::text, :strJustificativaUrgencia::text, :intSetorId,\n"
    "    :bolMandadoEspecial::text, :intUsuarioId)");

// The fourth argument is fixed at a typed NULL; the caller supplies only the writ, its warrant
// flag and the user.
const QString kSqlCancelar = QStringLiteral(
    "select * from sp_CancelarExpedirMandado(:intMandadoId, :bolMandadoPrisao::text,\n"
    "    :intUsuarioId, null::integer)");
// clang-format on

// The arrest-warrant arguments, NULL for any writ but a warrant.
const char* const kArgumentosPrisao[] = {"strNumeroMandadoPrisao",
                                         "strNumeroMandadoPrisaoAnterior",
                                         "intJuizId",
                                         "intPrazoPrisao",
                                         "numValorFianca",
                                         "intprocessoparteid",
                                         "intTipoPrisaoid",
                                         "strPenaImposta",
                                         "StrRegimeCumprimentoPena",
                                         "intTipoProcedimentoOrigemId",
                                         "strNumeroProcedimentoOrigem",
                                         "strNomeProcedimentoOrigem",
                                         "intAssuntoCNJDelitoPrincipalId",
                                         "dtaDelito",
                                         "dtaValidade",
                                         "bolRecaptura",
                                         "intTipoSituacaoMandadoPrisaoId",
                                         "strSinteseDecisao",
                                         "chrEnvio"};

}  // namespace

// The order of building matters: the tabs come first, then the fields of tsCadastrar, then
// Destinatarios, which works inside two of the tabs, and the signals last, when the widgets they
// use exist. No data is read here; the list is first opened by Cancelar when the window is shown.
TFormExpedirMandado::TFormExpedirMandado(QWidget* dono) : TFormExpedicaoMandado(dono) {
    Titulo->setText(QStringLiteral("Gerar Expediente"));
    resize(1000, 720);
    // The print and search buttons of the base have nothing to do here.
    Imprimir->hide();
    Localizar->hide();
    Consultar->hide();
    Texto = NovoBotao(ToolBar2, QStringLiteral("Texto"), QStringLiteral("&Gera Doc."));
    Testemunha = NovoBotao(ToolBar2, QStringLiteral("Testemunha"), QStringLiteral("Testem."));
    Parte = NovoBotao(ToolBar2, QStringLiteral("Parte"), QStringLiteral("Parte"));
    Entregar = NovoBotao(ToolBar2, QStringLiteral("Entregar"), QStringLiteral("Entregar"));
    Devolver = NovoBotao(ToolBar2, QStringLiteral("Devolver"), QStringLiteral("Devolver"));
    Entregar->setToolTip(QStringLiteral("Entregar Expediente p/ Oficial de Justiça "));
    Devolver->setToolTip(QStringLiteral("Receber Expediente do Oficial de Justiça"));
    // Handing the writ over and back: their own windows, for every writ of the
    // office, once this one is saved.
    connect(Entregar, &QToolButton::clicked, this, [this] {
        // The test is on the list's current row. The writ itself is not handed to the window that
        // opens, so this only makes sure the case has a saved one.
        if (MandadoAtual() <= 0) {
            ShowMessage(QStringLiteral(
                "Para Entregar Mandado para Oficial é necessário salvar o mandado!"));
            return;
        }
        TFormModelo::Criar<TFormEntregarMandado>(this)->exec();
    });
    connect(Devolver, &QToolButton::clicked, this, [this] {
        if (MandadoAtual() <= 0) {
            ShowMessage(
                QStringLiteral("Para receber Mandado de Oficial é necessário salvar o mandado!"));
            return;
        }
        TFormModelo::Criar<TFormDevolverMandado>(this)->exec();
    });

    pgcMandado = NovasAbas(AreaCliente, QStringLiteral("pgcMandado"));
    tsExpedidos = NovaAba(pgcMandado, QStringLiteral("tsExpedidos"), QStringLiteral("Expedidos"));
    tsCadastrar = NovaAba(pgcMandado, QStringLiteral("tsCadastrar"), QStringLiteral("Cadastrar"));
    tsParteTestemunha = NovaAba(pgcMandado, QStringLiteral("tsParteTestemunha"),
                                QStringLiteral("Parte / Testemunha"));
    // btnModeloClick shows or hides the bailiff tab by its index, expedir::AbaOficial, so adding
    // or reordering tabs means checking that constant.
    tsOficial = NovaAba(pgcMandado, QStringLiteral("tsOficial"), QStringLiteral("Oficial"));

    auto* lista = new QVBoxLayout(tsExpedidos);
    lblCancelados = Rotulo(tsExpedidos, QStringLiteral("lblCancelados"),
                           QStringLiteral("Os mandados cancelados são mostrados na cor vermelha."));
    lblCancelados->setStyleSheet(QStringLiteral("color: red"));
    lista->addWidget(lblCancelados);
    dbgMandado = new TwwDBGrid(tsExpedidos, QStringLiteral("dbgMandado"));
    // Each entry is a field name, a width and a title separated by tabs, some with a further S/N
    // part. The field names must be columns of kSqlLista.
    dbgMandado->SetSelected({QStringLiteral("intMandadoId\t10\tExpediente"),
                             QStringLiteral("intMandadoAntigoId\t10\tNº Exp. Antigo"),
                             QStringLiteral("dtaMandadoHistorico\t16\tData Expedição"),
                             QStringLiteral("strGrupo\t16\tGrupo"),
                             QStringLiteral("bolMandadoUrgente\t7\tUrgente\tS/N"),
                             QStringLiteral("strObservacao\t30\tObservação"),
                             QStringLiteral("intPrazo\t6\tPrazo"),
                             QStringLiteral("bolIsentaCustas\t8\tCustas Isentas\tS/N"),
                             QStringLiteral("strJustificativaIsencaoCustas\t25\tJustificativa "
                                            "Custas Isentas"),
                             QStringLiteral("strMandadoHistoricoSituacao\t20\tStatus")});
    lista->addWidget(dbgMandado);

    MontarCadastrar();
    Destinatarios =
        std::make_unique<TDestinatariosMandado>(tsParteTestemunha, tsOficial, pgcMandado);

    SqlPrincipal->Tag = 1;
    // Only the text is set; AbrirLista binds the case's parameters and opens the query.
    SqlPrincipal->setSql(kSqlLista);
    dbgMandado->SetDataSource(DsSqlPrincipal);
    // The delegate passes each row to dbgMandadoDrawDataCell, which can change the style options
    // before the row is painted.
    dbgMandado->setItemDelegate(new expedicao::DelegadoLinhas(
        dbgMandado,
        [this](int linha, QStyleOptionViewItem& opcao) { dbgMandadoDrawDataCell(linha, opcao); }));

    connect(Texto, &QToolButton::clicked, this, [this] { TextoClick(); });
    connect(Testemunha, &QToolButton::clicked, this,
            [this] { Destinatarios->AbrirVincularTestemunha(this); });
    connect(Parte, &QToolButton::clicked, this,
            [this] { Destinatarios->AbrirVincularParte(this); });
    // From here on the boxes use clicked, which Qt emits for the user's clicks but not for
    // setChecked. Loading a listed writ therefore does not run the handlers that reset the
    // deadline.
    connect(btnModelo, &QPushButton::clicked, this, [this] { btnModeloClick(); });
    connect(bolMandadoUrgente, &QCheckBox::clicked, this, [this] { bolMandadoUrgenteClick(); });
    connect(bolMandadoEspecial, &QCheckBox::clicked, this, [this] { bolMandadoEspecialClick(); });
    connect(rdgGerarCustas, &TwwRadioGroup::clicked, this, [this] { rdgGerarCustasClick(); });
    // The spin box and the text field mirror each other. This direction runs when the spin
    // changes, and equal text is left alone.
    connect(udPrazo, &QSpinBox::valueChanged, this, [this](int dias) {
        if (intPrazo->text() != QString::number(dias)) intPrazo->setText(QString::number(dias));
    });
    // textEdited fires for typing only, not for setText, so the two handlers cannot chase each
    // other. The spin is blocked because it clamps: with a range of 1 to 10, typing 25 puts the
    // spin at 10 while the field still reads 25. The text field is the value that SalvarClick
    // checks and Gravar sends.
    connect(intPrazo, &QLineEdit::textEdited, this, [this](const QString& texto) {
        const QSignalBlocker bloqueio(udPrazo);
        udPrazo->setValue(texto.toInt());
    });
}

// Builds the entry tab in grid rows 0 to 5 and creates the hidden fields the base class reads and
// writes. It must run before anything calls Cancelar or DataSource, which use these pointers
// without testing them.
void TFormExpedirMandado::MontarCadastrar() {
    QWidget* p = tsCadastrar;
    auto* grade = new QGridLayout(p);
    bolMandadoPrisao = expedicao::Caixa(p, "bolMandadoPrisao", QStringLiteral("Mandado de Prisão"));
    btnMandadoPrisao =
        BotaoTexto(p, QStringLiteral("btnMandadoPrisao"), QStringLiteral("Ver Mandado de Prisão"));
    // Off until a writ is being composed (the box) or one marked as an arrest warrant is shown.
    bolMandadoPrisao->setEnabled(false);
    btnMandadoPrisao->setEnabled(false);
    connect(btnMandadoPrisao, &QPushButton::clicked, this, [this] {
        // The writ id and the case data are read at the click, so they follow whichever row is
        // shown by then.
        expedicao::VerMandadoPrisao(
            this, intMandadoId->text().toInt(),
            {ProcessoId(), SqlProcesso->FieldByName("intCartorioId").AsInteger(),
             SqlProcesso->FieldByName("strNumeroUnico").AsString()});
    });
    auto* prisao = new QHBoxLayout();
    prisao->addWidget(bolMandadoPrisao);
    prisao->addWidget(btnMandadoPrisao);
    prisao->addStretch(1);
    grade->addLayout(prisao, 0, 1);

    lblModelo = Rotulo(p, QStringLiteral("lblModelo"), QStringLiteral("Modelo:"));
    strModelo = new QLineEdit(p);
    strModelo->setObjectName(QStringLiteral("strModelo"));
    strModelo->setReadOnly(true);
    btnModelo = BotaoTexto(p, QStringLiteral("btnModelo"), QStringLiteral("&Modelo"));
    auto* modelo = new QHBoxLayout();
    modelo->addWidget(strModelo, 1);
    modelo->addWidget(btnModelo);
    grade->addWidget(lblModelo, 1, 0);
    grade->addLayout(modelo, 1, 1);

    bolMandadoUrgente =
        expedicao::Caixa(p, "bolMandadoUrgente", QStringLiteral("Expediente Urgente"));
    bolMandadoEspecial =
        expedicao::Caixa(p, "bolMandadoEspecial", QStringLiteral("Expediente com Prazo Especial"));
    lblPrazo = Rotulo(p, QStringLiteral("lblPrazo"), QStringLiteral("Prazo (em dias):"));
    intPrazo = new QLineEdit(QStringLiteral("10"), p);
    intPrazo->setObjectName(QStringLiteral("intPrazo"));
    // Digits only, but an empty field passes too and then converts to 0.
    intPrazo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), intPrazo));
    intPrazo->setMaximumWidth(50);
    udPrazo = new QSpinBox(p);
    udPrazo->setObjectName(QStringLiteral("udPrazo"));
    // Starting range and value, in step with the 10 in the text field; MostrarPrazo replaces them
    // according to the kind of writ.
    udPrazo->setRange(1, 10);
    udPrazo->setValue(10);
    // Kept narrow because the number is read in intPrazo; the spin mainly offers its arrows.
    udPrazo->setMaximumWidth(20);
    auto* prazo = new QHBoxLayout();
    prazo->addWidget(bolMandadoUrgente);
    prazo->addWidget(bolMandadoEspecial);
    prazo->addWidget(lblPrazo);
    prazo->addWidget(intPrazo);
    prazo->addWidget(udPrazo);
    prazo->addStretch(1);
    grade->addLayout(prazo, 2, 1);

    lblJustificativa =
        Rotulo(p, QStringLiteral("lblJustificativa"), QStringLiteral("Justificativa:"));
    strJustificativaUrgencia = new QLineEdit(p);
    strJustificativaUrgencia->setObjectName(QStringLiteral("strJustificativaUrgencia"));
    // MostrarPrazo opens it once the writ is urgent or has a special deadline.
    strJustificativaUrgencia->setEnabled(false);
    LinhaRotulada(grade, 3, 0, lblJustificativa, strJustificativaUrgencia);

    lblObservacao = Rotulo(p, QStringLiteral("lblObservacao"), QStringLiteral("Observação:"));
    strObservacao = new QPlainTextEdit(p);
    strObservacao->setObjectName(QStringLiteral("strObservacao"));
    LinhaRotulada(grade, 4, 0, lblObservacao, strObservacao);

    rdgGerarCustas =
        new TwwRadioGroup(p, QStringLiteral("rdgGerarCustas"), QStringLiteral(" Custas "));
    rdgGerarCustas->Tag = 1;
    rdgGerarCustas->SetItems({QStringLiteral("Gerar"), QStringLiteral("Isentar")});
    rdgGerarCustas->SetEmLinha(true);
    // Index 0 is Gerar and index 1 is Isentar; the rest of the class tests for 1, so the items
    // must keep this order.
    rdgGerarCustas->SetItemIndex(0);
    strJustificativaIsencaoCustas = new QLineEdit(p);
    strJustificativaIsencaoCustas->setObjectName(QStringLiteral("strJustificativaIsencaoCustas"));
    // Shown only with the Isentar choice, and not at all in a special court.
    strJustificativaIsencaoCustas->hide();
    auto* custas = new QHBoxLayout();
    custas->addWidget(rdgGerarCustas);
    custas->addWidget(strJustificativaIsencaoCustas, 1);
    grade->addLayout(custas, 5, 1);
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(4, 1);

    // Values kept as text in invisible fields, where empty means none. The base class's methods
    // exchange the writ, template and group through them.
    intMandadoId = expedicao::Oculto(p, "intMandadoId");
    intMovimentacaoId = expedicao::Oculto(p, "intMovimentacaoId");
    intCustasId = expedicao::Oculto(p, "intCustasId");
    intDocumentoModeloId = expedicao::Oculto(p, "intDocumentoModeloId");
    intGrupoId = expedicao::Oculto(p, "intGrupoId");
    strGrupo = expedicao::Oculto(p, "strGrupo");
}

TFormExpedirMandado::~TFormExpedirMandado() = default;

void TFormExpedirMandado::FormCreate() {
    TFormBasicoProcesso::FormCreate();
    // Set after the base's FormCreate so that this title is the one that stays.
    setWindowTitle(QStringLiteral("Gerar Expediente"));
}

// ---------------------------------------------------------------- showing

void TFormExpedirMandado::FormShow() {
    // The costs of a special court are fixed before Cancelar, which keeps that court's
    // justification and opens the list. OcultarAcoes comes after Cancelar because it has the last
    // word on the buttons. The competence and class offer comes last, and Gravar reads both values
    // again when saving, so a change made there is picked up.
    TFormBasicoProcesso::FormShow();
    TSessao& sessao = Sessao();
    if (sessao.ComarcaTipo2) {
        // A special court charges no costs for its writs.
        rdgGerarCustas->hide();
        // Index 1 is Isentar. Gravar also treats such a court as exempt whatever this group says.
        rdgGerarCustas->SetItemIndex(1);
        strJustificativaIsencaoCustas->setText(expedir::kJustificativaJuizado);
        strJustificativaIsencaoCustas->hide();
    }
    // The starting point for the cost choice of the next writ; outside a special court SalvarClick
    // replaces it with the clerk's latest choice.
    IsencaoPadrao = sessao.ComarcaTipo2;
    Cancelar();
    Destinatarios->Carregar(ProcessoId());
    // A case outside the user's sector can still be looked at, but the buttons that act on writs
    // are taken away.
    if (!ProcessoNoSetorDoUsuario(ProcessoId())) OcultarAcoes();
    ClasseAlterada = OferecerCompetenciaClasse();
}

// The flag is needed besides hiding the buttons: DataSource sets the visibility of Apagar at each
// change of state and would bring it back.
void TFormExpedirMandado::OcultarAcoes() {
    acoesOcultas_ = true;
    for (QToolButton* b : {Inserir, Salvar, Apagar, Texto, Testemunha, Parte, Entregar, Devolver})
        b->hide();
}

void TFormExpedirMandado::AlternarClick() {
    // The base handler runs first, and the status, recipients and sector are then taken from the
    // case that is current after it.
    TFormBasicoProcesso::AlternarClick();
    const int status =
        SqlProcesso->IsEmpty() ? 0 : SqlProcesso->FieldByName("intProcessoStatusId").AsInteger();
    // Returns before the recipients are loaded and the sector is checked, so both stay as they
    // were. With no case the status passed is 0.
    if (AvisarSomenteAtualizacaoCadastral(status)) return;
    Destinatarios->Carregar(ProcessoId());
    if (!ProcessoNoSetorDoUsuario(ProcessoId())) OcultarAcoes();
}

// ---------------------------------------------------------------- states

void TFormExpedirMandado::DataSource(int estado) {
    // The state is stored first, since MostrarPrazo and SqlPrincipalAfterScroll decide by it.
    // Composing also empties the recipients' view, because a draft has no id to look them up by.
    // The rest applies the table from expedir::ControlesNoEstado. That table also takes the
    // special-deadline box, so callers must set the box before calling this.
    Estado = estado;
    if (estado == expedir::Compondo) Destinatarios->MostrarMandado(0);
    const expedir::ControlesDoEstado c =
        expedir::ControlesNoEstado(estado, bolMandadoEspecial->isChecked());
    // Fechar is more than a button here: the base's FormKeyDown and FormClose read its enabled
    // state to decide whether the window may close.
    for (QWidget* w : std::initializer_list<QWidget*>{Inserir, Fechar, Texto, Imprimir, Localizar})
        w->setEnabled(c.novoFecharDocumento);
    Salvar->setEnabled(c.salvarModelo);
    btnModelo->setEnabled(c.salvarModelo);
    // Stays enabled in all states; visibility alone says whether it is offered, and its caption
    // changes with the state.
    Apagar->setEnabled(true);
    // Once OcultarAcoes has run, the state may no longer decide the visibility, or the button
    // would reappear.
    if (!acoesOcultas_) Apagar->setVisible(c.apagarVisivel);
    Apagar->setText(c.apagarTexto);
    for (QWidget* w : std::initializer_list<QWidget*>{lblModelo, bolMandadoUrgente,
                                                      bolMandadoPrisao, strObservacao})
        w->setEnabled(c.composicao);
    for (QWidget* w : std::initializer_list<QWidget*>{bolMandadoEspecial, lblObservacao})
        w->setEnabled(c.especialEDestinatarios);
    for (QWidget* w : std::initializer_list<QWidget*>{lblPrazo, intPrazo, udPrazo})
        w->setEnabled(c.prazo);
}

// Returns the window to rest: empties the fields, drops the draft and reloads the list. If the
// case has writs, the reload fills the fields again from the current row and the state moves on
// from Parado to Navegando; with an empty list it stays Parado and the fields stay empty.
void TFormExpedirMandado::Cancelar() {
    for (QLineEdit* e : {intMandadoId, intMovimentacaoId, intCustasId, intDocumentoModeloId,
                         intGrupoId, strGrupo, strModelo, strJustificativaUrgencia})
        e->clear();
    for (QCheckBox* c : {bolMandadoPrisao, bolMandadoUrgente, bolMandadoEspecial}) {
        // Blocked so that clearing the box sets off nothing connected to it.
        const QSignalBlocker bloqueio(c);
        c->setChecked(false);
    }
    MostrarPrazo(false, false);
    strObservacao->clear();
    // A special court's exemption keeps its justification.
    if (!Sessao().ComarcaTipo2) strJustificativaIsencaoCustas->clear();
    Destinatarios->Limpar();
    QWidget* aba = pgcMandado->currentWidget();
    // Only the tabs used for composing are left; a clerk on the bailiff tab stays there.
    if (aba == tsCadastrar || aba == tsParteTestemunha) pgcMandado->setCurrentWidget(tsExpedidos);
    // Must come before AbrirLista: while Estado is still Compondo, SqlPrincipalAfterScroll returns
    // early and the current writ would not be shown.
    DataSource(expedir::Parado);
    AbrirLista();
}

void TFormExpedirMandado::SqlPrincipalAfterScroll() {
    TFormBasicoProcesso::SqlPrincipalAfterScroll();
    // While composing, moving in the list must not overwrite the draft, so the row is ignored and
    // the recipients stay empty. A closed or empty list ends the same way.
    if (Estado == expedir::Compondo || !SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) {
        Destinatarios->MostrarMandado(0);
        return;
    }
    const Query& q = *SqlPrincipal;
    const auto texto = [&q](const char* campo) {
        return q.FieldByName(QLatin1String(campo)).AsString();
    };
    MostrarValoresDoMandado(q);
    const bool urgente = texto("bolMandadoUrgente") == QLatin1String("S");
    const bool especial = texto("bolMandadoEspecial") == QLatin1String("S");
    // The three boxes are set from the row before DataSource runs, since it reads
    // bolMandadoEspecial to decide on the deadline controls.
    for (auto [caixa, valor] :
         {std::pair{bolMandadoUrgente, urgente}, std::pair{bolMandadoEspecial, especial},
          std::pair{bolMandadoPrisao, texto("bolMandadoPrisao") == QLatin1String("S")}}) {
        const QSignalBlocker bloqueio(caixa);
        caixa->setChecked(valor);
    }
    if (!Sessao().ComarcaTipo2) {
        // Anything but N counts as exempt. The value comes from the issuing movement through a
        // left join, so a writ without a matching movement is shown as exempt as well.
        const bool isento = texto("bolIsentaCustas") != QLatin1String("N");
        rdgGerarCustas->SetItemIndex(isento ? 1 : 0);
        strJustificativaIsencaoCustas->setVisible(isento);
        strJustificativaIsencaoCustas->setText(isento ? texto("strJustificativaIsencaoCustas")
                                                      : QString());
    }
    DataSource(expedir::Navegando);
    // DataSource does not handle this button, so it is set here: on for an arrest warrant, off for
    // any other writ.
    btnMandadoPrisao->setEnabled(texto("bolMandadoPrisao") == QLatin1String("S"));
    // The situation and the warrant flag go along with the id, so the recipients' tabs need not
    // look them up in the list.
    Destinatarios->MostrarMandado(texto("intMandadoId").toInt(),
                                  q.FieldByName("intMandadoHistoricoSituacaoId").AsInteger(),
                                  texto("bolMandadoPrisao") == QLatin1String("S"));
}

// ---------------------------------------------------------------- a new writ

void TFormExpedirMandado::InserirClick() {
    // Starts from a clean window. Cancelar reloads the list and may show the current writ's values
    // again, which is why the cost choice and the template fields are set after it. It also leaves
    // the state at rest, so Compondo has to be set later than this call.
    Cancelar();
    TSessao& sessao = Sessao();
    if (!sessao.ComarcaTipo2) {
        // True only for a loaded case whose field holds S; without a case the answer is no.
        const auto sim = [this](const char* campo) {
            return !SqlProcesso->IsEmpty() &&
                   SqlProcesso->FieldByName(QLatin1String(campo)).AsString() == QLatin1String("S");
        };
        // The first argument is plain false because this branch runs only outside a special court.
        // The case's two flags and the remembered choice are weighed by ComecaIsento.
        const bool isento = expedir::ComecaIsento(false, sim("bolAssistenciaJudiciaria"),
                                                  sim("bolParteIsentaCustas"), IsencaoPadrao);
        rdgGerarCustas->SetItemIndex(isento ? 1 : 0);
        // Setting the index is not a click, so the handler is called directly to empty the
        // justification and to show or hide its field.
        rdgGerarCustasClick();
    }
    pgcMandado->setCurrentWidget(tsCadastrar);
    DataSource(expedir::Compondo);
    TFormBasicoProcesso::InserirClick();
    // The reload inside Cancelar may have filled these four fields from a listed writ; a new one
    // must begin without a template or group.
    intDocumentoModeloId->clear();
    strModelo->clear();
    intGrupoId->clear();
    strGrupo->clear();
    // Repeated now that the state is Compondo: the call inside Cancelar ran under the earlier
    // state, and the deadline can be edited only while composing.
    MostrarPrazo(false, false);
    // With an exempt start and the legal-aid label showing, the label's text becomes the
    // justification. It must follow rdgGerarCustasClick, which clears that field. isHidden asks
    // whether the label itself was hidden, whatever its parents' visibility.
    if (!sessao.ComarcaTipo2 && !lblAssitenciaJudiciaria->isHidden() &&
        rdgGerarCustas->ItemIndex() == 1)
        strJustificativaIsencaoCustas->setText(lblAssitenciaJudiciaria->text());
    // A draft has no saved warrant to look at yet.
    btnMandadoPrisao->setEnabled(false);
}

// Sets the range, the days and the editing of the deadline from the kind of writ. Each call puts
// the days back to the default for that kind, so a number typed before the kind is changed is
// lost.
void TFormExpedirMandado::MostrarPrazo(bool urgente, bool especial) {
    const expedir::Prazo prazo = expedir::PrazoDoExpediente(urgente, especial);
    {
        // Narrowing the range can change the value by itself: a spin at 15 given a range of 1 to
        // 10 drops to 10 and emits it. Blocked, the text field is written just once, below, with
        // the final number.
        const QSignalBlocker bloqueio(udPrazo);
        udPrazo->setRange(prazo.minimo, prazo.maximo);
        udPrazo->setValue(prazo.dias);
    }
    intPrazo->setText(QString::number(prazo.dias));
    // The rule for the kind of writ is not enough; outside composing the deadline is only
    // displayed.
    const bool editavel = prazo.editavel && Estado == expedir::Compondo;
    for (QWidget* w : std::initializer_list<QWidget*>{lblPrazo, intPrazo, udPrazo})
        w->setEnabled(editavel);
    // Either kind opens the justification; an ordinary writ closes it.
    strJustificativaUrgencia->setEnabled(urgente || especial);
}

// Urgent and special exclude each other: ticking this box unticks the other and keeps it disabled
// until this one is cleared. The deadline is worked out last, from the final choice.
void TFormExpedirMandado::bolMandadoUrgenteClick() {
    const bool urgente = bolMandadoUrgente->isChecked();
    if (urgente) {
        // The other box is changed silently, so that only this handler decides the deadline.
        const QSignalBlocker bloqueio(bolMandadoEspecial);
        bolMandadoEspecial->setChecked(false);
    }
    bolMandadoEspecial->setEnabled(!urgente);
    MostrarPrazo(urgente, false);
}

void TFormExpedirMandado::bolMandadoEspecialClick() {
    const bool especial = bolMandadoEspecial->isChecked();
    if (especial) {
        const QSignalBlocker bloqueio(bolMandadoUrgente);
        bolMandadoUrgente->setChecked(false);
    }
    // The special box has its own enabling flag in DataSource, separate from that of the urgent
    // box. The state is tested here so that clearing it outside composing does not open the urgent
    // one.
    bolMandadoUrgente->setEnabled(!especial && Estado == expedir::Compondo);
    MostrarPrazo(false, especial);
}

void TFormExpedirMandado::rdgGerarCustasClick() {
    // A special court's fixed justification must not be cleared.
    if (Sessao().ComarcaTipo2) return;
    // Each click empties the text, even one on the option already chosen, so a justification typed
    // for an exemption does not linger once costs are to be charged.
    strJustificativaIsencaoCustas->clear();
    strJustificativaIsencaoCustas->setVisible(rdgGerarCustas->ItemIndex() == 1);
}

void TFormExpedirMandado::btnModeloClick() {
    // Without a choice the template is unchanged, so the tab need not be looked at again.
    if (!EscolherModelo()) return;
    // The bailiff tab follows the template's group.
    pgcMandado->setTabVisible(expedir::AbaOficial,
                              expedir::GrupoComOficial(intGrupoId->text().toInt()));
}

// ---------------------------------------------------------------- saving

void TFormExpedirMandado::SalvarClick() {
    // Collects the input as typed and has the rules judge it before anything else happens. Then
    // come the warrant's data, the group and the user line on the observation; the database is
    // written only in Gravar, so each early return leaves the draft as it stands.
    expedir::DadosExpedirMandado dados;
    dados.ModeloId = intDocumentoModeloId->text();
    dados.Urgente = bolMandadoUrgente->isChecked();
    dados.Especial = bolMandadoEspecial->isChecked();
    dados.Prazo = intPrazo->text();
    dados.JustificativaUrgencia = strJustificativaUrgencia->text();
    dados.Isentar = rdgGerarCustas->ItemIndex() == 1;
    dados.JustificativaIsencao = strJustificativaIsencaoCustas->text();
    if (const std::optional<Recusa> recusa = expedir::RecusaExpedirMandado(dados)) {
        // The tab control is passed along with the refusal, since the field concerned may sit on a
        // tab that is not in front.
        MostrarRecusaNaTela(this, *recusa, pgcMandado);
        return;
    }
    // Forgets the warrant of an earlier attempt. Without this, data confirmed for one writ could
    // still be there when the next is saved.
    MandadoPrisaoConfirmado = false;
    MandadoPrisao.reset();
    if (bolMandadoPrisao->isChecked()) {
        // The warrant's data come from its own window; without them no
        // warrant is issued, and a cancelled window ends the save quietly.
        MandadoPrisao = expedicao::PedirMandadoPrisao(
            this, {ProcessoId(), SqlProcesso->FieldByName("intCartorioId").AsInteger(),
                   SqlProcesso->FieldByName("strNumeroUnico").AsString()});
        MandadoPrisaoConfirmado = MandadoPrisao != nullptr;
        if (!MandadoPrisaoConfirmado) return;
    }
    try {
        // The group is looked up again from the template id just before saving, so what Gravar
        // sends does not depend on what the field held before. A failed lookup ends the save here.
        BuscarGrupo();
    } catch (const std::exception& erro) {
        MostrarFalha(erro);
        return;
    }
    TSessao& sessao = Sessao();
    // Put into the memo as well, so the clerk sees the text that will be stored.
    strObservacao->setPlainText(expedir::ObservacaoComUsuario(strObservacao->toPlainText(),
                                                              sessao.Login, sessao.UsuarioId));
    // Remembered before the call, so the choice carries over to the next writ even if this save
    // fails.
    if (!sessao.ComarcaTipo2) IsencaoPadrao = dados.Isentar;
    Gravar();
}

// Issues the writ with one call to the stored procedure and answers whether it succeeded. Refusals
// and failures are shown here, so SalvarClick ignores the result. When the procedure fails or
// refuses, the state stays at Compondo and the clerk can correct the draft and save again.
bool TFormExpedirMandado::Gravar() {
    TSessao& sessao = Sessao();
    const int processo = ProcessoId();
    const bool juizado = sessao.ComarcaTipo2;
    // A special court is exempt whatever the radio group says; elsewhere index 1, Isentar,
    // decides.
    const bool isento = juizado || rdgGerarCustas->ItemIndex() == 1;
    const bool prisao = bolMandadoPrisao->isChecked();
    // The observation as the memo shows it, with the user line sent once.
    const QString observacao =
        expedir::ObservacaoComUsuario(strObservacao->toPlainText(), sessao.Login, sessao.UsuarioId);
    try {
        // Read afresh because the competence and class window may have changed them since the
        // case's header was loaded.
        const CasoAtual caso = LerCasoAtual();

        Query chamada(sessao.Conexao, kSqlCadastrar);
        // Binds one argument, turning a null QVariant into a database NULL. The warrant's
        // arguments go through the same function.
        const auto p = [&chamada](const char* nome, const QVariant& valor) {
            if (valor.isNull())
                chamada.ParamByName(nome).Clear();
            else
                chamada.ParamByName(nome) = valor;
        };
        // Taken once, so the movement date and the registration date are identical.
        const QDateTime agora = QDateTime::currentDateTime();
        const int modelo = intDocumentoModeloId->text().trimmed().toInt();
        p("intMunicipioComarcaId", sessao.ComarcaId);
        p("intProcessoId", processo);
        // No group is sent as NULL; converting the blank text would give 0, which would pass for
        // an id.
        p("intDocumentoGrupoId",
          intGrupoId->text().isEmpty() ? QVariant() : QVariant(intGrupoId->text().toInt()));
        p("strMovimento", expedir::TextoMovimentoExpedicao(observacao, sessao.Login));
        p("strJustificativaIsencaoCustas",
          juizado ? expedir::kJustificativaJuizado : strJustificativaIsencaoCustas->text());
        p("bolIsentaCustas", expedicao::SimNao(isento));
        p("dtaMovimento", agora);
        p("dtaCadastro", agora);
        p("intTipoMovimentoCNJId", mandado::kMovimentoExpedicao);
        p("strTipoMovimento", expedir::TipoMovimentoExpedicao(strGrupo->text()));
        p("bolCancelado", QStringLiteral("N"));
        p("intCompetenciaId", caso.competencia);
        // All warrant arguments are set to NULL first and a warrant then overwrites its own. An
        // ordinary writ thus sends 19 NULLs, and no placeholder is left unbound.
        for (const char* nome : kArgumentosPrisao) p(nome, QVariant());
        if (prisao && MandadoPrisao) expedicao::ArgumentosDoMandadoPrisao(*MandadoPrisao, p);
        p("bolMandadoPrisao", expedicao::SimNao(prisao));
        // Says that the warrant's window confirmed the data, so it is yes only together with the
        // warrant flag.
        p("bolMandadoPrisaoOk", expedicao::SimNao(prisao && MandadoPrisaoConfirmado));
        p("intMandadoHistoricoSituacaoId", mandado::kGerado);
        p("bolIntimado", QStringLiteral("N"));
        p("intClasseCNJId", caso.classe);
        p("intPrazo", intPrazo->text().trimmed().toInt());
        p("strObservacao", observacao);
        p("bolMandadoUrgente", expedicao::SimNao(bolMandadoUrgente->isChecked()));
        // Blank or non-numeric text converts to 0, and anything below 1 goes as NULL.
        p("intDocumentoModeloId", modelo >= 1 ? QVariant(modelo) : QVariant());
        p("monAcao", caso.valorAcao);
        p("strMandadoHistorico", QVariant());
        p("strJustificativaUrgencia", strJustificativaUrgencia->text());
        p("intSetorId", sessao.SetorId);
        p("bolMandadoEspecial", expedicao::SimNao(bolMandadoEspecial->isChecked()));
        p("intUsuarioId", sessao.UsuarioId);

        const RespostaProcedimento r = ChamarProcedimento(chamada, {"erro", "MSG"});
        // Two kinds of failure: falhou means that the call itself did not work, so no result may
        // be read; a non-zero erro is the procedure's own refusal, explained by its message.
        if (r.falhou) {
            MostrarFalha(r.falha);
            return false;
        }
        intMovimentacaoId->setText(chamada.FieldByName("intMovimentoId").AsString());
        intCustasId->setText(chamada.FieldByName("intCustasId").AsString());
        intMandadoId->setText(chamada.FieldByName("intMandadoId").AsString());
        if (r.erro != 0) {
            ShowMessage(expedir::TextoNaoGerou(r.erro, r.mensagem));
            return false;
        }
        const int novo = chamada.FieldByName("intMandadoId").AsInteger();
        // The notice about costs appears only when the procedure reports that it created them, and
        // comes before the notice of issue.
        if (chamada.FieldByName("bolMsgGeraCustas").AsString() == QLatin1String("S"))
            ShowMessage(expedir::kTextoGerouCustas);
        ShowMessage(expedir::TextoExpedienteGerado(prisao));
        // The state must leave Compondo before the list is reopened, or SqlPrincipalAfterScroll
        // would ignore the row and the new writ's values would not be shown.
        DataSource(expedir::Salvo);
        AbrirLista(novo);
        return true;
    } catch (const std::exception& erro) {
        MostrarFalha(erro);
        return false;
    }
}

// ---------------------------------------------------------------- cancelling

void TFormExpedirMandado::ApagarClick() {
    // The question depends on the state, because the same button either drops a draft or cancels a
    // saved writ. Any answer but yes changes nothing.
    if (MessageDlg(expedir::PerguntaApagar(Estado), TipoMensagem::Confirmacao, Botoes::SimNao) !=
        Resposta::Sim)
        return;
    // A draft exists only on screen, so clearing the window is enough and the database is not
    // called.
    if (Estado == expedir::Compondo) {
        Cancelar();
        return;
    }
    const int mandado = MandadoAtual();
    if (mandado == 0) return;
    // Judged by the situation in the listed row, as it was when the list was last opened; a
    // refusal ends here without a call.
    if (const std::optional<Recusa> recusa = expedir::RecusaCancelarMandado(
            SqlPrincipal->FieldByName("intMandadoHistoricoSituacaoId").AsInteger())) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    try {
        Query chamada(Sessao().Conexao, kSqlCancelar);
        chamada.ParamByName("intMandadoId") = mandado;
        chamada.ParamByName("bolMandadoPrisao") =
            SqlPrincipal->FieldByName("bolMandadoPrisao").AsString();
        chamada.ParamByName("intUsuarioId") = Sessao().UsuarioId;
        const RespostaProcedimento r = ChamarProcedimento(chamada, {"erro", "MSG"});
        if (r.falhou)
            MostrarFalha(r.falha);
        else if (r.erro != 0)
            ShowMessage(expedir::TextoNaoCancelou(r.erro, r.mensagem));
        // Reloaded after a refusal by the procedure as well as after success, so that the row
        // shows the situation now stored, with the list back on the same writ. An exception skips
        // this.
        AbrirLista(mandado);
    } catch (const std::exception& erro) {
        MostrarFalha(erro);
    }
}

// ---------------------------------------------------------------- the writ's document

void TFormExpedirMandado::TextoClick() {
    // The base decides by the hidden writ id and shows a notice when none is saved.
    AbrirDocumento();
}

// Reached through the delegate set in the constructor. The situation singled out is kCancelado,
// matching the label above the grid that explains the red rows.
void TFormExpedirMandado::dbgMandadoDrawDataCell(int linha, QStyleOptionViewItem& opcao) const {
    expedicao::PintarNaSituacao(*SqlPrincipal, linha, mandado::kCancelado, opcao);
}
