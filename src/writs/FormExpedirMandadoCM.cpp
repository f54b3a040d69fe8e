/*
 * Runs the window that lists a case's writs, composes and issues a new one through a stored
 * procedure, and cancels one through another. SqlPrincipal holds the list, and moving to another
 * row copies it into the same fields that a new writ is typed in, so Modo decides which use is
 * current. DataSource(modo) records the mode and sets the controls for it, and Cancelar is the
 * common way back to browsing. A new writ goes from InserirClick through the checks of SalvarClick
 * to Gravar, which sends the fields and reopens the list on the number the procedure returned.
 */
#include "writs/FormExpedirMandadoCM.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "movements/FormCadastrarDocumentoProcesso_0.h"
#include "movements/FormDocumentoArvoreModeloNovo.h"
#include "movements/ImpressaoMandado.h"
#include "platform/Mensagens.h"
#include "writs/ExpedicaoMandadoComum.h"
#include "writs/ExpedirMandadoCMRegras.h"
#include "writs/ExpedirMandadoRegras.h"
#include "writs/FormExpedirMandadoDestinatarios.h"
#include "writs/FormLocalizarBairro.h"
#include "writs/MandadoPrisaoExpedicao.h"
#include "writs/SituacaoMandado.h"

namespace {

// A writ cancelled before the central received it.
constexpr int kCanceladoCentral = 112;

// clang-format off
// The case's writs, newest first, each with its latest step, its former
// number, its template and group, its zone, its issuing movement's cost
// choice and its bailiff rows (a writ with two is listed twice).
const QString kSqlLista = QStringLiteral(
    "select m.intMandadoId, m.intMunicipioComarcaId, m.intProcessoId, m.intMovimentoId,\n"
    "       m.intDocumentoModeloId, m.bolMandadoUrgente, m.bolMandadoEspecial, m.intPrazo,\n"
    "       m.strJustificativaUrgencia, m.intZonaGeograficaId, m.bolMultiploOficial,\n"
    "       m.strObservacao, coalesce(m.intCustasId, 0) as intCustasId,\n"
    "       m.bolDistribuirParaCentral, m.bolMandadoPrisao, na.intMandadoAntigoId, dm.strTitulo,\n"
    "       g.intDocumentoGrupoId, g.strGrupo, z.strZonaGeografica, mv.bolIsentaCustas,\n"
    "       mv.strJustificativaIsencaoCustas, h.dtaMandadoHistorico,\n"
    "       h.intMandadoHistoricoSituacaoId, s.strMandadoHistoricoSituacao,\n"
    "       moj.intOficialJusticaId\n"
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
    "  left join tblDocumentoModelo dm on dm.intDocumentoModeloId = m.intDocumentoModeloId\n"
    "       and dm.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    "  left join tblDocumentoGrupo g on g.intDocumentoGrupoId = dm.intGrupoId\n"
    "  left join tblMovimento mv on mv.intMovimentoId = m.intMovimentoId\n"
    "       and mv.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    "  left join tblZonaGeografica z on z.intZonaGeograficaId = m.intZonaGeograficaId\n"
    "       and z.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    "  left join tblMandadoOficialJustica moj on moj.intMandadoId = m.intMandadoId\n"
    "       and moj.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    " where m.intMunicipioComarcaId = :intMunicipioComarcaId and m.intProcessoId = :intProcessoId\n"
    " order by m.intMandadoId desc");

// The zones of the district: the duty zones for an urgent writ, the others
// (the flag empty included) otherwise.
const QString kSqlZonas = QStringLiteral(
    "select intZonaGeograficaId, strZonaGeografica from tblZonaGeografica\n"
    " where intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and (coalesce(bolEspecialPlantao, '') = 'S') = :bolPlantao\n"
    " order by strZonaGeografica, intZonaGeograficaId");

// The neighbourhoods of one zone, run again by intZonaGeograficaIdChange for each new choice. The
// zone is matched together with the district, as in the joins of kSqlLista.
const QString kSqlBairros = QStringLiteral(
    "select strBairro from tblZonaGeograficaBairro\n"
    " where intZonaGeograficaId = :intZonaGeograficaId\n"
    "   and intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by strBairro");

// The writ's first bailiff by name.
const QString kSqlOficial = QStringLiteral(
    "select oj.strOficialJustica from tblMandadoOficialJustica moj\n"
    "  left join tblOficialJustica oj on oj.intOficialJusticaId = moj.intOficialJusticaId\n"
    " where moj.intMandadoId = :intMandadoId and moj.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by oj.strOficialJustica limit 1");

// The pre-check of the central's choice: a bailiff of the zone is there.
const QString kSqlValidaDistribuicao = QStringLiteral(
    "select case when ValidaDistribuicao(:intZonaGeograficaId, :intMunicipioComarcaId)\n"
    "            then 1 else 0 end as intHaOficial");

// The arguments are positional, so their order, with the fixed null before :intSetorId, must stay
// that of the database function. The casts give a type even to a parameter bound as NULL. Each
// name here must be filled in Gravar under the same spelling, irregular ones such as
// intprocessoparteid and StrRegimeCumprimentoPena included, partly through kArgumentosPrisao.
const QString kSqlCadastrar = QStringLiteral(
    "select * from sp_CadastrarExpedirMandadoCM(:intMunicipioComarcaId, :intProcessoId,\n"
    "    :intTipoMovimentoCNJId, :intDocumentoGrupoId::integer, :strTipoMovimento::text,\n"
    "    :strMovimento::text, :strJustificativaIsencaoCustas::text, :bolIsentaCustas::text,\n"
    "    :intDocumentoModeloId::integer, :intPrazo, :bolMandadoUrgente::text,\n"
    "    :strObservacao::text, :intZonaGeograficaId::integer, :strJustificativaUrgencia::text,\n"
    "    :bolMultiploOficial::text, :bolMandadoEspecial::text, null, :intSetorId,\n"
    "    :bolDistribuirParaCentral::text, :bolMandadoPrisao::text,\n"
    "    :dtaMandadoHistorico::timestamp, :monAcao::numeric, :intClasseCNJId::integer,\n"
    "    :intCompetenciaId::integer, :strNumeroMandadoPrisao::text,\n"
    "    :strNumeroMandadoPrisaoAnterior::text, :intJuizId::integer, :intPrazoPrisao::integer,\n"
    "    :numValorFianca::numeric, :intprocessoparteid::integer, :intTipoPrisaoid::integer,\n"
    "    :strPenaImposta::text, :StrRegimeCumprimentoPena::text,\n"
    "    :intTipoProcedimentoOrigemId::integer, :strNomeProcedimentoOrigem::text,\n"
    "    :strNumeroProcedimentoOrigem::text, :intAssuntoCNJDelitoPrincipalId::integer,\n"
    "    :dtaDelito::timestamp, :dtaMandado::timestamp, :dtaValidade::timestamp,\n"
    "    :bolRecaptura::text, :intTipoSituacaoMandadoPrisaoId::integer,\n"
    "    :strSinteseDecisao::text, :chrEnvio::text, :bolMandadoPrisaoOk::text,\n"
    "    :bolIntimado::text, :intUsuarioId)");

// Positional as well, with a last argument that is always null. The date of the latest step
// travels as text, just as CancelarMandado reads it from the listed row.
const QString kSqlCancelar = QStringLiteral(
    "select * from sp_CancelarExpedirMandadoCM(:intMunicipioComarcaId, :intMandadoId,\n"
    "    :strJustificativaCancelamento::text, :intUsuarioCancelamentoId,\n"
    "    :bolMandadoUrgente::text, :intDocumentoGrupoId::integer, :intZonaGeograficaId::integer,\n"
    "    :intOficialJusticaId::integer, :dtaMandadoHistorico::text, :intCustasId,\n"
    "    :bolMandadoPrisao::text, :strLogin::text, :intUsuarioId, null::integer)");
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
                                         "strNomeProcedimentoOrigem",
                                         "strNumeroProcedimentoOrigem",
                                         "intAssuntoCNJDelitoPrincipalId",
                                         "dtaDelito",
                                         "dtaMandado",
                                         "dtaValidade",
                                         "bolRecaptura",
                                         "intTipoSituacaoMandadoPrisaoId",
                                         "strSinteseDecisao",
                                         "chrEnvio",
                                         "bolIntimado"};

}  // namespace

// The order matters: the tabs exist before the controls placed on them, MontarCadastar runs before
// the connections that use its widgets, and the hidden bailiff page exists before
// TDestinatariosMandado receives it.
TFormExpedirMandadoCM::TFormExpedirMandadoCM(QWidget* dono) : TFormExpedicaoMandado(dono) {
    Titulo->setText(QStringLiteral("Gerar Expediente"));
    resize(1000, 720);
    // The base's search has nothing to find here.
    Localizar->hide();
    Testemunha = NovoBotao(ToolBar2, QStringLiteral("Testemunha"), QStringLiteral("&Testem."));
    Testemunha->setToolTip(QStringLiteral("Cadastro de testemunha"));
    Parte = NovoBotao(ToolBar2, QStringLiteral("Parte"), QStringLiteral("&Parte"));
    Parte->setToolTip(QStringLiteral("Cadastro de parte"));
    Documento = NovoBotao(ToolBar2, QStringLiteral("Documento"), QStringLiteral("&Documento"));
    Distribuir = NovoBotao(ToolBar2, QStringLiteral("Distribuir"), QStringLiteral("Distribuir"));
    // Moving a writ issued outside the central into it has no screen yet.
    Distribuir->setEnabled(false);

    pgcMandado = NovasAbas(AreaCliente, QStringLiteral("pgcMandado"));
    tsGerados = NovaAba(pgcMandado, QStringLiteral("tsGerados"), QStringLiteral("Gerados"));
    tsCadastar = NovaAba(pgcMandado, QStringLiteral("tsCadastar"), QStringLiteral("Cadastar"));
    tsDestinatarios =
        NovaAba(pgcMandado, QStringLiteral("tsDestinatarios"), QStringLiteral("Destinatários"));

    auto* lista = new QVBoxLayout(tsGerados);
    lblCancelados = Rotulo(tsGerados, QStringLiteral("lblCancelados"),
                           QStringLiteral("Os mandados cancelados são mostrados na cor vermelha"));
    lblCancelados->setStyleSheet(QStringLiteral("color: red"));
    lista->addWidget(lblCancelados);
    dbgMandado = new TwwDBGrid(tsGerados, QStringLiteral("dbgMandado"));
    // Each entry holds the field, the width and the heading, parted by tabs, with S/N as a fourth
    // part on the two flag columns. The field names must be columns of kSqlLista.
    dbgMandado->SetSelected({QStringLiteral("intMandadoId\t10\tN. Expediente"),
                             QStringLiteral("intMandadoAntigoId\t10\tNº Exp. Antigo"),
                             QStringLiteral("bolDistribuirParaCentral\t8\tDistribui?\tS/N"),
                             QStringLiteral("strGrupo\t16\tGrupo"),
                             QStringLiteral("dtaMandadoHistorico\t16\tData"),
                             QStringLiteral("bolMandadoUrgente\t7\tUrgente\tS/N"),
                             QStringLiteral("strZonaGeografica\t18\tDistrito"),
                             QStringLiteral("strTitulo\t25\tModelo Expediente"),
                             QStringLiteral("strMandadoHistoricoSituacao\t22\tSituacao"),
                             QStringLiteral("intPrazo\t6\tPrazo")});
    lista->addWidget(dbgMandado);

    MontarCadastar();
    // The recipients page also builds a bailiff tab; the central gives the
    // bailiff, so that tab stays out of the window.
    tsOficialOculto_ = new QWidget(this);
    // Hidden explicitly, because a child widget without a layout would otherwise appear in the
    // window's top left corner once the window is shown.
    tsOficialOculto_->hide();
    Destinatarios =
        std::make_unique<TDestinatariosMandado>(tsDestinatarios, tsOficialOculto_, pgcMandado);

    SqlPrincipal->Tag = 1;
    SqlPrincipal->setSql(kSqlLista);
    dbgMandado->SetDataSource(DsSqlPrincipal);
    // The delegate only passes the row and its paint options back, so the rule for the colour
    // stays in dbgMandadoDrawDataCell. That method is const: painting must not move the list or
    // change the form.
    dbgMandado->setItemDelegate(new expedicao::DelegadoLinhas(
        dbgMandado,
        [this](int linha, QStyleOptionViewItem& opcao) { dbgMandadoDrawDataCell(linha, opcao); }));

    connect(Testemunha, &QToolButton::clicked, this,
            [this] { Destinatarios->AbrirVincularTestemunha(this); });
    connect(Parte, &QToolButton::clicked, this,
            [this] { Destinatarios->AbrirVincularParte(this); });
    connect(Documento, &QToolButton::clicked, this, [this] { DocumentoClick(); });
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
    connect(Modelo, &QPushButton::clicked, this, [this] { ModeloClick(); });
    connect(Bairro, &QPushButton::clicked, this, [this] { BairroClick(); });
    // QCheckBox::clicked comes from the user's click and not from setChecked, so code that ticks a
    // box itself and wants the effects must call the handler, as InserirClick does for the central
    // box.
    connect(bolMandadoUrgente, &QCheckBox::clicked, this, [this] { bolMandadoUrgenteClick(); });
    connect(bolDistribuirParaCentral, &QCheckBox::clicked, this,
            [this] { bolDistribuirParaCentralClick(); });
    connect(rdgGerarCustas, &TwwRadioGroup::clicked, this, [this] { rdgGerarCustasClick(); });
    connect(intZonaGeograficaId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intZonaGeograficaIdChange(); });
}

// Fills the tab tsCadastar and returns it; the constructor calls it once. Labels sit in column 0
// and fields in column 1 of the grid, rows 0 to 8 from top to bottom.
QWidget* TFormExpedirMandadoCM::MontarCadastar() {
    QWidget* p = tsCadastar;
    auto* grade = new QGridLayout(p);

    lblNumero = Rotulo(p, QStringLiteral("lblNumero"), QStringLiteral("Nº Expediente:"));
    txtIntMandadoId = Rotulo(p, QStringLiteral("txtIntMandadoId"), QString());
    bolDistribuirParaCentral =
        expedicao::Caixa(p, "bolDistribuirParaCentral", QStringLiteral("Distribuir para Central"));
    bolDistribuirParaCentral->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    auto* topo = new QHBoxLayout();
    topo->addWidget(lblNumero);
    topo->addWidget(txtIntMandadoId);
    topo->addSpacing(20);
    topo->addWidget(bolDistribuirParaCentral);
    topo->addStretch(1);
    grade->addLayout(topo, 0, 0, 1, 2);

    bolMandadoPrisao = expedicao::Caixa(p, "bolMandadoPrisao", QStringLiteral("Mandado de Prisão"));
    btnMandadoPrisao =
        BotaoTexto(p, QStringLiteral("btnMandadoPrisao"), QStringLiteral("Ver Mandado de Prisão"));
    // Off until a writ is being composed (the box) or one marked as an arrest warrant is shown.
    bolMandadoPrisao->setEnabled(false);
    btnMandadoPrisao->setEnabled(false);
    // Opens the warrant of the row selected in the list, not of what is typed on this tab, which
    // is why InserirClick turns the button off for a writ that has no number yet.
    connect(btnMandadoPrisao, &QPushButton::clicked, this, [this] {
        expedicao::VerMandadoPrisao(
            this, SqlPrincipal->FieldByName("intMandadoId").AsInteger(),
            {ProcessoId(), SqlProcesso->FieldByName("intCartorioId").AsInteger(),
             SqlProcesso->FieldByName("strNumeroUnico").AsString()});
    });
    auto* prisao = new QHBoxLayout();
    prisao->addWidget(bolMandadoPrisao);
    prisao->addWidget(btnMandadoPrisao);
    prisao->addStretch(1);
    grade->addLayout(prisao, 1, 1);

    lblModelo = Rotulo(p, QStringLiteral("lblModelo"), QStringLiteral("Modelo de documento:"));
    strModelo = new QLineEdit(p);
    strModelo->setObjectName(QStringLiteral("strModelo"));
    // Read-only because Gravar sends the number in intDocumentoModeloId: a title typed here would
    // not change the template that is issued.
    strModelo->setReadOnly(true);
    Modelo = BotaoTexto(p, QStringLiteral("Modelo"), QStringLiteral("&Modelo"));
    Modelo->setToolTip(QStringLiteral("Clique ou (ALT+M) p/ selecionar ou cadastrar modelo"));
    auto* modelo = new QHBoxLayout();
    modelo->addWidget(strModelo, 1);
    modelo->addWidget(Modelo);
    grade->addWidget(lblModelo, 2, 0);
    grade->addLayout(modelo, 2, 1);

    bolMandadoUrgente = expedicao::Caixa(p, "bolMandadoUrgente", QStringLiteral("Mandado Urgente"));
    bolMandadoUrgente->setToolTip(QStringLiteral("Informe se o Mandado é urgente."));
    grade->addWidget(bolMandadoUrgente, 3, 1);
    lblJustificativa =
        Rotulo(p, QStringLiteral("lblJustificativa"), QStringLiteral("Justificativa:"));
    strJustificativaUrgencia = new QLineEdit(p);
    strJustificativaUrgencia->setObjectName(QStringLiteral("strJustificativaUrgencia"));
    // Opened only by ticking the urgent box; bolMandadoUrgenteClick switches it, and Cancelar and
    // InserirClick close it again.
    strJustificativaUrgencia->setEnabled(false);
    LinhaRotulada(grade, 4, 0, lblJustificativa, strJustificativaUrgencia);

    lblZona = Rotulo(p, QStringLiteral("lblZona"), QStringLiteral("Distrito:"));
    intZonaGeograficaId = new TwwDBLookupCombo(p, QStringLiteral("intZonaGeograficaId"));
    // The combo's value is the zone's number while the list shows its name, so LookupValue can go
    // straight to the queries and to the procedures.
    intZonaGeograficaId->LookupField = QStringLiteral("intZonaGeograficaId");
    intZonaGeograficaId->Selected = {QStringLiteral("strZonaGeografica\t40\tZona Geográfica")};
    Bairro = BotaoTexto(p, QStringLiteral("Bairro"), QStringLiteral("Bairro"));
    auto* zona = new QHBoxLayout();
    zona->addWidget(intZonaGeograficaId, 1);
    zona->addWidget(Bairro);
    grade->addWidget(lblZona, 5, 0);
    grade->addLayout(zona, 5, 1);

    auto* bairros = new QGroupBox(QStringLiteral("Bairros do Distrito "), p);
    bairros->setObjectName(QStringLiteral("grpBairros"));
    auto* layoutBairros = new QVBoxLayout(bairros);
    dbgBairros = new TwwDBGrid(bairros, QStringLiteral("dbgBairros"));
    dbgBairros->SetSelected({QStringLiteral("strBairro\t40\tBairro")});
    layoutBairros->addWidget(dbgBairros);
    auto* oficial = new QGroupBox(QStringLiteral(" Distribuição Oficial de Justiça "), p);
    oficial->setObjectName(QStringLiteral("grpOficialJustica"));
    auto* layoutOficial = new QVBoxLayout(oficial);
    strOficialJustica = Rotulo(oficial, QStringLiteral("strOficialJustica"), QString());
    strOficialJustica->setAlignment(Qt::AlignCenter);
    strOficialJustica->setStyleSheet(QStringLiteral("font-weight: bold"));
    layoutOficial->addWidget(strOficialJustica);
    auto* meio = new QHBoxLayout();
    meio->addWidget(bairros, 1);
    meio->addWidget(oficial, 1);
    grade->addLayout(meio, 6, 1);

    lblObservacao = Rotulo(p, QStringLiteral("lblObservacao"), QStringLiteral("Observação:"));
    strObservacao = new QPlainTextEdit(p);
    strObservacao->setObjectName(QStringLiteral("strObservacao"));
    LinhaRotulada(grade, 7, 0, lblObservacao, strObservacao);

    rdgGerarCustas =
        new TwwRadioGroup(p, QStringLiteral("rdgGerarCustas"), QStringLiteral(" Custas "));
    rdgGerarCustas->Tag = 1;
    // The order carries meaning: index 0 charges the costs and index 1 exempts. InserirClick,
    // rdgGerarCustasClick and Gravar all rely on 1 being the exemption.
    rdgGerarCustas->SetItems({QStringLiteral("Gerar"), QStringLiteral("Isentar")});
    rdgGerarCustas->SetEmLinha(true);
    rdgGerarCustas->SetItemIndex(0);
    strJustificativaIsencaoCustas = new QPlainTextEdit(p);
    strJustificativaIsencaoCustas->setObjectName(QStringLiteral("strJustificativaIsencaoCustas"));
    strJustificativaIsencaoCustas->setMaximumHeight(50);
    strJustificativaIsencaoCustas->setEnabled(false);
    auto* custas = new QHBoxLayout();
    custas->addWidget(rdgGerarCustas);
    custas->addWidget(strJustificativaIsencaoCustas, 1);
    grade->addLayout(custas, 8, 1);
    grade->setColumnStretch(1, 1);
    // Rows 6 and 7, the neighbourhoods with the bailiff and the remarks, share the spare height
    // equally; the other rows keep their natural size.
    grade->setRowStretch(6, 1);
    grade->setRowStretch(7, 1);

    // These hidden edits carry values that the user does not type here. They hold text, and Gravar
    // turns the numbers back with toInt, so a blank one counts as 0. The 10 set below lasts until
    // Cancelar, called by FormShow, writes the deadline given by PrazoDoExpediente.
    intPrazo = expedicao::Oculto(p, "intPrazo");
    intPrazo->setText(QStringLiteral("10"));
    intMandadoId = expedicao::Oculto(p, "intMandadoId");
    intMovimentacaoId = expedicao::Oculto(p, "intMovimentacaoId");
    intCustasId = expedicao::Oculto(p, "intCustasId");
    intDocumentoModeloId = expedicao::Oculto(p, "intDocumentoModeloId");
    intGrupoId = expedicao::Oculto(p, "intGrupoId");
    strGrupo = expedicao::Oculto(p, "strGrupo");

    // Created without being opened here, since it has no zone yet; intZonaGeograficaIdChange sets
    // both parameters and opens it.
    SqlZonaGeograficaBairro = new TADOQuery(this, QStringLiteral("SqlZonaGeograficaBairro"),
                                            Sessao().Conexao, kSqlBairros);
    SqlZonaGeograficaBairro->Tag = 1;
    DsSqlZonaGeograficaBairro =
        new TDataSource(this, QStringLiteral("DsSqlZonaGeograficaBairro"), SqlZonaGeograficaBairro);
    dbgBairros->SetDataSource(DsSqlZonaGeograficaBairro);
    return p;
}

// Defined in this file because the pointer made with make_unique needs the complete
// TDestinatariosMandado type to delete it, and that type's header is included here.
TFormExpedirMandadoCM::~TFormExpedirMandadoCM() = default;

// Calls TFormBasicoProcesso by name, which skips any FormCreate of the direct base
// TFormExpedicaoMandado. The title is set afterwards so that it is the one that remains.
void TFormExpedirMandadoCM::FormCreate() {
    TFormBasicoProcesso::FormCreate();
    setWindowTitle(QStringLiteral("Gerar Expediente"));
}

// ---------------------------------------------------------------- showing

void TFormExpedirMandadoCM::FormShow() {
    TFormBasicoProcesso::FormShow();
    // The recipients page is loaded for the case before Cancelar, because Cancelar clears that
    // page and reopens the list, whose current row then shows its own recipients.
    Destinatarios->Carregar(ProcessoId());
    AbrirZonas(false);
    Cancelar();
    if (!ProcessoNoSetorDoUsuario(ProcessoId())) OcultarAcoes();
    ClasseAlterada = OferecerCompetenciaClasse();
}

// Besides turning the buttons off, it sets the flag that makes DataSource call it again at its
// end, so a later change of mode does not bring them back. Imprimir is not in the list: viewing a
// writ stays possible for a case outside the user's sector.
void TFormExpedirMandadoCM::OcultarAcoes() {
    acoesOcultas_ = true;
    for (QToolButton* b : {Inserir, Salvar, Apagar, Documento, Testemunha, Parte, Distribuir})
        b->setEnabled(false);
}

void TFormExpedirMandadoCM::AlternarClick() {
    TFormBasicoProcesso::AlternarClick();
    // With no case row there is no field to read, and the status counts as 0.
    const int status =
        SqlProcesso->IsEmpty() ? 0 : SqlProcesso->FieldByName("intProcessoStatusId").AsInteger();
    if (AvisarSomenteAtualizacaoCadastral(status)) return;
    // The flag belongs to the previous case and is cleared before Cancelar. Left true, the
    // DataSource call inside Cancelar would turn the buttons off even for a case of the user's own
    // sector. The check below sets it again when it applies.
    acoesOcultas_ = false;
    Destinatarios->Carregar(ProcessoId());
    Cancelar();
    if (!ProcessoNoSetorDoUsuario(ProcessoId())) OcultarAcoes();
}

// ---------------------------------------------------------------- modes

void TFormExpedirMandadoCM::DataSource(int modo) {
    // Stored first, since the other handlers read Modo to tell a writ being composed from a listed
    // one. The control states come from ControlesNoModo and are then narrowed by the central box
    // and by acoesOcultas_.
    Modo = modo;
    // A writ being composed has no number yet, so the recipients page is shown for writ 0 instead
    // of keeping those of the last listed row.
    if (modo == expedircm::Compondo) Destinatarios->MostrarMandado(0);
    const expedircm::ControlesDoModo c = expedircm::ControlesNoModo(modo);
    for (QWidget* w : std::initializer_list<QWidget*>{Inserir, Imprimir, Fechar})
        w->setEnabled(c.novoImprimirFechar);
    Salvar->setEnabled(c.salvar);
    // On in every mode, with only the caption changing, because ApagarClick does two jobs: it
    // drops the draft while composing and cancels the selected writ otherwise. OcultarAcoes can
    // still turn it off below.
    Apagar->setEnabled(true);
    Apagar->setText(c.apagarTexto);
    for (QWidget* w :
         std::initializer_list<QWidget*>{ToolButton1, Alternar, Documento, Consultar, Procurar})
        w->setEnabled(c.navegacao);
    for (QWidget* w :
         std::initializer_list<QWidget*>{ButtonPrimeiro, ButtonPaginaAnterior, ButtonAnterior,
                                         ButtonProximo, ButtonPaginaProximo, ButtonUltimo})
        w->setVisible(c.numeroENavegador);
    lblNumero->setVisible(modo != expedircm::Compondo);
    txtIntMandadoId->setVisible(modo != expedircm::Compondo);
    Modelo->setEnabled(c.modeloBairro);
    // Urgency and zone go only with the central. While composing with the box unticked, the urgent
    // box, the zone, its neighbourhoods and Bairro are off; ticking it lets them follow the mode.
    // Outside composing, Bairro depends on the mode alone. As the box is read here, whoever
    // changes it must call DataSource again.
    const bool central = bolDistribuirParaCentral->isChecked();
    Bairro->setEnabled(c.modeloBairro && (modo != expedircm::Compondo || central));
    bolDistribuirParaCentral->setEnabled(c.composicao);
    bolMandadoUrgente->setEnabled(c.composicao && central);
    for (QWidget* w : std::initializer_list<QWidget*>{lblZona, intZonaGeograficaId, dbgBairros})
        w->setEnabled(c.composicao && central);
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblObservacao, strObservacao, bolMandadoPrisao})
        w->setEnabled(c.composicao);
    // Must stay last: the loops above have just set Inserir, Salvar, Apagar and Documento from the
    // mode, and this turns them off again for a case outside the user's sector.
    if (acoesOcultas_) OcultarAcoes();
}

// Drops whatever is on the form and returns to browsing. It serves as the reset when a case is
// shown, before a new writ, after a declined save and after a successful cancellation, so it must
// not ask the user anything.
void TFormExpedirMandadoCM::Cancelar() {
    for (QLineEdit* e : {intMandadoId, intMovimentacaoId, intCustasId, intDocumentoModeloId,
                         intGrupoId, strGrupo, strModelo, strJustificativaUrgencia})
        e->clear();
    txtIntMandadoId->clear();
    // Signals are held back so that clearing a box does not set off anything connected to it; the
    // deadline, the justification and the zones are reset by hand below.
    for (QCheckBox* c : {bolMandadoPrisao, bolMandadoUrgente, bolDistribuirParaCentral}) {
        const QSignalBlocker bloqueio(c);
        c->setChecked(false);
    }
    strJustificativaUrgencia->setEnabled(false);
    intPrazo->setText(QString::number(expedircm::PrazoDoExpediente(false)));
    AbrirZonas(false);
    strObservacao->clear();
    strOficialJustica->clear();
    Destinatarios->Limpar();
    pgcMandado->setCurrentWidget(tsGerados);
    // The mode changes before the list is reopened. While Modo is still Compondo,
    // SqlPrincipalAfterScroll ignores the rows, and the first writ would not be shown.
    DataSource(expedircm::Navegando);
    AbrirLista();
}

// Fills the zone combo with the duty zones or with the others, and always leaves it with no zone
// chosen. A caller that wants a zone selected must set it afterwards.
void TFormExpedirMandadoCM::AbrirZonas(bool plantao) {
    Query zonas(Sessao().Conexao, kSqlZonas);
    zonas.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    zonas.ParamByName("bolPlantao") = plantao;
    zonas.Open();
    {
        // Refilling and emptying the combo would otherwise announce changes half way through. The
        // neighbourhoods are refreshed once, by the direct call below, when the new list is in
        // place.
        const QSignalBlocker bloqueio(intZonaGeograficaId);
        intZonaGeograficaId->DefinirConsulta(zonas);
        intZonaGeograficaId->SetLookupValue(QString());
    }
    intZonaGeograficaIdChange();
}

void TFormExpedirMandadoCM::intZonaGeograficaIdChange() {
    SqlZonaGeograficaBairro->Close();
    // An empty choice becomes 0 through toInt, so the query still runs with no zone picked and the
    // previous zone's neighbourhoods do not stay in the grid.
    SqlZonaGeograficaBairro->ParamByName("intZonaGeograficaId") =
        intZonaGeograficaId->LookupValue().toInt();
    SqlZonaGeograficaBairro->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlZonaGeograficaBairro->Open();
}

// Clears the label before anything else, so that a writ with no bailiff, or a number of 0 or less,
// does not keep the name shown for the writ before it.
void TFormExpedirMandadoCM::MostrarOficial(int mandado) {
    strOficialJustica->clear();
    if (mandado <= 0) return;
    Query oficial(Sessao().Conexao, kSqlOficial);
    oficial.ParamByName("intMandadoId") = mandado;
    oficial.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    oficial.Open();
    if (!oficial.IsEmpty())
        strOficialJustica->setText(oficial.FieldByName("strOficialJustica").AsString());
}

// SalvarClick checks this value and Gravar sends it. Both must go through here, or the zone that
// was checked could differ from the one that is saved.
QString TFormExpedirMandadoCM::ZonaEscolhida() const {
    // A value the list does not hold (a zone of the other list) is no zone.
    return intZonaGeograficaId->currentIndex() >= 0 ? intZonaGeograficaId->LookupValue()
                                                    : QString();
}

void TFormExpedirMandadoCM::SqlPrincipalAfterScroll() {
    TFormBasicoProcesso::SqlPrincipalAfterScroll();
    // The fields now belong to the draft; copying a row into them would overwrite what the user
    // has typed.
    if (Modo == expedircm::Compondo) return;
    // A case without writs has no row to read, so only the recipients page is emptied and the
    // method stops before touching the fields of the query.
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) {
        Destinatarios->MostrarMandado(0);
        return;
    }
    const Query& q = *SqlPrincipal;
    const auto texto = [&q](const char* campo) {
        return q.FieldByName(QLatin1String(campo)).AsString();
    };
    const auto sim = [&texto](const char* campo) { return texto(campo) == QLatin1String("S"); };
    MostrarValoresDoMandado(q);
    txtIntMandadoId->setText(texto("intMandadoId"));
    // The boxes are set to the row's values without signals, because showing a writ must not act
    // like a user's choice, which could change the deadline or empty the zone.
    for (auto [caixa, valor] :
         {std::pair{bolMandadoUrgente, sim("bolMandadoUrgente")},
          std::pair{bolDistribuirParaCentral, sim("bolDistribuirParaCentral")},
          std::pair{bolMandadoPrisao, sim("bolMandadoPrisao")}}) {
        const QSignalBlocker bloqueio(caixa);
        caixa->setChecked(valor);
    }
    {
        // The writ's own zone, whichever list it belongs to.
        AbrirZonas(sim("bolMandadoUrgente"));
        // Comes after AbrirZonas, which empties the choice. An urgent writ gets the duty list and
        // any other writ the ordinary one, so its zone is looked for in the list that matches its
        // flag.
        intZonaGeograficaId->SetLookupValue(texto("intZonaGeograficaId"));
        intZonaGeograficaIdChange();
    }
    DataSource(expedircm::Navegando);
    // DataSource leaves this button alone, so it is set here for each row: on for a writ marked as
    // an arrest warrant, off for the others.
    btnMandadoPrisao->setEnabled(sim("bolMandadoPrisao"));
    const int mandado = texto("intMandadoId").toInt();
    MostrarOficial(mandado);
    Destinatarios->MostrarMandado(mandado,
                                  q.FieldByName("intMandadoHistoricoSituacaoId").AsInteger(),
                                  sim("bolMandadoPrisao"));
}

// ---------------------------------------------------------------- a new writ

void TFormExpedirMandadoCM::InserirClick() {
    // Starts from a full reset. This also reopens the list while still browsing, which puts a
    // listed writ into the fields, hence the second clearing further down.
    Cancelar();
    // With no case row every flag reads as false, and the writ then starts with costs charged.
    const auto sim = [this](const char* campo) {
        return !SqlProcesso->IsEmpty() &&
               SqlProcesso->FieldByName(QLatin1String(campo)).AsString() == QLatin1String("S");
    };
    // Either flag of the case is enough. With bolAssistenciaJudiciaria at N and
    // bolParteIsentaCustas at S, isento is true, item 1 is selected and the justification opens.
    const bool isento = sim("bolAssistenciaJudiciaria") || sim("bolParteIsentaCustas");
    rdgGerarCustas->SetItemIndex(isento ? 1 : 0);
    // Called directly so that the justification field agrees with the item just set, whether or
    // not setting it by code raises a click.
    rdgGerarCustasClick();
    pgcMandado->setCurrentWidget(tsCadastar);
    // From here on SqlPrincipalAfterScroll leaves the fields alone, so the clearing below holds
    // even if the list moves.
    DataSource(expedircm::Compondo);
    TFormBasicoProcesso::InserirClick();
    // Resetting showed the list's first writ: nothing of it stays on the new one.
    for (QLineEdit* e : {intDocumentoModeloId, strModelo, intGrupoId, strGrupo, intMandadoId,
                         intMovimentacaoId, intCustasId, strJustificativaUrgencia})
        e->clear();
    txtIntMandadoId->clear();
    strObservacao->clear();
    for (QCheckBox* c : {bolMandadoUrgente, bolMandadoPrisao}) {
        const QSignalBlocker bloqueio(c);
        c->setChecked(false);
    }
    strJustificativaUrgencia->setEnabled(false);
    // The writ shown by the reset may have been urgent and left the duty zones in the combo; a new
    // writ starts as not urgent and needs the ordinary list.
    AbrirZonas(false);
    intPrazo->setText(QString::number(expedircm::PrazoDoExpediente(false)));
    strOficialJustica->clear();
    {
        // A new writ starts as one for the central. The box is ticked silently and its handler
        // then called once, which runs DataSource again and opens the urgent box and the zone
        // according to the box's new state.
        const QSignalBlocker bloqueio(bolDistribuirParaCentral);
        bolDistribuirParaCentral->setChecked(true);
    }
    bolDistribuirParaCentralClick();
    btnMandadoPrisao->setEnabled(false);
}

// Keeps three things in step with the box: the hidden deadline that Gravar sends, the
// justification field and the list of zones. The two lists hold different zones, so the one
// already picked is dropped and must be chosen again.
void TFormExpedirMandadoCM::bolMandadoUrgenteClick() {
    const bool urgente = bolMandadoUrgente->isChecked();
    intPrazo->setText(QString::number(expedircm::PrazoDoExpediente(urgente)));
    strJustificativaUrgencia->setEnabled(urgente);
    AbrirZonas(urgente);
}

// Unticking the central while the writ is urgent undoes the urgency too: the box is cleared, the
// deadline returns to PrazoDoExpediente(false), the justification closes, the ordinary zones are
// listed with none chosen, and DataSource then turns these controls off.
void TFormExpedirMandadoCM::bolDistribuirParaCentralClick() {
    if (!bolDistribuirParaCentral->isChecked() && bolMandadoUrgente->isChecked()) {
        {
            const QSignalBlocker bloqueio(bolMandadoUrgente);
            bolMandadoUrgente->setChecked(false);
        }
        // Called by hand because the box was changed by code with its signals blocked; without it
        // the urgent deadline and the duty zones would remain.
        bolMandadoUrgenteClick();
    }
    // Applies to a writ that was not urgent as well: a zone has no use outside the central, and
    // Gravar sends NULL for it in that case.
    if (!bolDistribuirParaCentral->isChecked()) {
        intZonaGeograficaId->SetLookupValue(QString());
        intZonaGeograficaIdChange();
    }
    // Same mode as before; the call is needed because DataSource also reads the central box to
    // decide which controls are on.
    DataSource(Modo);
}

void TFormExpedirMandadoCM::rdgGerarCustasClick() {
    const bool isentar = rdgGerarCustas->ItemIndex() == 1;
    // Gravar sends this text whatever the choice is, so it is emptied when costs are charged;
    // otherwise a writ with costs would carry a reason for exemption.
    if (!isentar) strJustificativaIsencaoCustas->clear();
    strJustificativaIsencaoCustas->setEnabled(isentar);
}

void TFormExpedirMandadoCM::ModeloClick() {
    EscolherModelo();
}

void TFormExpedirMandadoCM::BairroClick() {
    TformLocalizarBairro localizar(this);
    localizar.exec();
}

// ---------------------------------------------------------------- saving

void TFormExpedirMandadoCM::SalvarClick() {
    // The checks run from cheap to costly: the typed values first, then the database's answer
    // about the zone, then the user's confirmation, then the warrant window. A refusal in the
    // first two keeps the draft for correction.
    expedircm::DadosExpedirMandadoCM dados;
    dados.ModeloId = intDocumentoModeloId->text();
    dados.Urgente = bolMandadoUrgente->isChecked();
    dados.JustificativaUrgencia = strJustificativaUrgencia->text();
    dados.Central = bolDistribuirParaCentral->isChecked();
    dados.ZonaId = ZonaEscolhida();
    // The template's group is read again before the other checks: the
    // issue's movement is named after it.
    if (!expedircm::RecusaExpedirMandadoCM({dados.ModeloId, false, {}, false, {}})) {
        // Reached only when the template passes by itself, since the data tested above has urgency
        // and central off and nothing else filled. A refused template is reported by the full
        // check below, without a search for its group.
        try {
            BuscarGrupo();
        } catch (const std::exception& erro) {
            MostrarFalha(erro);
            return;
        }
    }
    if (const std::optional<Recusa> recusa = expedircm::RecusaExpedirMandadoCM(dados)) {
        MostrarRecusaNaTela(this, *recusa, pgcMandado);
        return;
    }
    TSessao& sessao = Sessao();
    // Only the central needs a bailiff in the zone; a writ kept outside it has no zone to ask
    // about.
    if (dados.Central) {
        Query valida(sessao.Conexao, kSqlValidaDistribuicao);
        valida.ParamByName("intZonaGeograficaId") = dados.ZonaId.toInt();
        valida.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        try {
            valida.Open();
        } catch (const std::exception& erro) {
            MostrarFalha(erro);
            return;
        }
        // An empty answer counts the same as a 0: the writ goes on only when the database states
        // that there is a bailiff.
        if (valida.IsEmpty() || valida.FieldByName("intHaOficial").AsInteger() != 1) {
            MensagemInformacao(expedircm::kSemOficialNoDistrito);
            return;
        }
    }
    // Answering no discards the draft and goes back to the list, unlike the refusals above, which
    // leave the typed values in place.
    if (MessageDlg(expedircm::PerguntaSalvar(dados.Central), TipoMensagem::Confirmacao,
                   Botoes::SimNao) != Resposta::Sim) {
        Cancelar();
        return;
    }
    // Clears the data of an earlier save, so that a warrant filled in for one writ is not sent
    // with the next.
    MandadoPrisao.reset();
    if (bolMandadoPrisao->isChecked()) {
        // Without the warrant's data no warrant is issued; a cancelled
        // window ends the save quietly.
        MandadoPrisao = expedicao::PedirMandadoPrisao(
            this, {ProcessoId(), SqlProcesso->FieldByName("intCartorioId").AsInteger(),
                   SqlProcesso->FieldByName("strNumeroUnico").AsString()});
        if (!MandadoPrisao) return;
    }
    // Gravar shows its own error messages, so its result is not used here. When the procedure
    // refuses, the mode is still composing and the user can correct the fields and save again.
    Gravar();
}

// Sends the fields to sp_CadastrarExpedirMandadoCM and returns true once the writ is saved and
// shown. It repeats none of the checks, so it must be reached through SalvarClick.
bool TFormExpedirMandadoCM::Gravar() {
    TSessao& sessao = Sessao();
    const int processo = ProcessoId();
    const bool isento = rdgGerarCustas->ItemIndex() == 1;
    const bool central = bolDistribuirParaCentral->isChecked();
    const bool prisao = bolMandadoPrisao->isChecked();
    const QString observacao = strObservacao->toPlainText();
    try {
        // The case's class, competence and value are read at the moment of saving, inside the try,
        // so that a failed read is shown and nothing is sent.
        const CasoAtual caso = LerCasoAtual();

        Query chamada(sessao.Conexao, kSqlCadastrar);
        // Binds one argument by name; a null QVariant becomes a database NULL through Clear. The
        // same function is handed on to ArgumentosDoMandadoPrisao so that warrant values are bound
        // in the same way.
        const auto p = [&chamada](const char* nome, const QVariant& valor) {
            if (valor.isNull())
                chamada.ParamByName(nome).Clear();
            else
                chamada.ParamByName(nome) = valor;
        };
        // Blank or non-numeric text gives 0, which stands for no value. An empty intGrupoId
        // becomes 0 and is sent as NULL, while a text of 12 is sent as 12.
        const int modelo = intDocumentoModeloId->text().trimmed().toInt();
        const int grupo = intGrupoId->text().trimmed().toInt();
        const int zona = ZonaEscolhida().toInt();
        p("intMunicipioComarcaId", sessao.ComarcaId);
        p("intProcessoId", processo);
        p("intTipoMovimentoCNJId", mandado::kMovimentoExpedicao);
        p("intDocumentoGrupoId", grupo > 0 ? QVariant(grupo) : QVariant());
        // The movement takes its name from the group, which is why SalvarClick calls BuscarGrupo
        // before coming here.
        p("strTipoMovimento", expedir::TipoMovimentoExpedicao(strGrupo->text()));
        p("strMovimento", expedir::TextoMovimentoExpedicao(observacao, sessao.Login));
        p("strJustificativaIsencaoCustas", strJustificativaIsencaoCustas->toPlainText());
        p("bolIsentaCustas", expedicao::SimNao(isento));
        p("intDocumentoModeloId", modelo >= 1 ? QVariant(modelo) : QVariant());
        p("intPrazo", intPrazo->text().trimmed().toInt());
        p("bolMandadoUrgente", expedicao::SimNao(bolMandadoUrgente->isChecked()));
        p("strObservacao", observacao);
        // Needs both the central and a zone. Zone 7 with the central ticked is sent as 7; with the
        // box unticked, or with no zone chosen, NULL is sent.
        p("intZonaGeograficaId", central && zona > 0 ? QVariant(zona) : QVariant());
        p("strJustificativaUrgencia", strJustificativaUrgencia->text());
        p("bolMultiploOficial", QStringLiteral("N"));
        p("bolMandadoEspecial", QStringLiteral("N"));
        p("intSetorId", sessao.SetorId);
        p("bolDistribuirParaCentral", expedicao::SimNao(central));
        p("bolMandadoPrisao", expedicao::SimNao(prisao));
        // The time comes from the clock of the computer running the window, not from the database
        // server.
        p("dtaMandadoHistorico", QDateTime::currentDateTime());
        p("monAcao", caso.valorAcao);
        p("intClasseCNJId", caso.classe);
        p("intCompetenciaId", caso.competencia);
        // First every warrant argument gets NULL, then a warrant replaces the ones it has. The
        // order matters, since the reverse would wipe the warrant's data, and the loop ensures
        // that an ordinary writ leaves none of these parameters unbound.
        for (const char* nome : kArgumentosPrisao) p(nome, QVariant());
        if (prisao && MandadoPrisao) expedicao::ArgumentosDoMandadoPrisao(*MandadoPrisao, p);
        // Sends S only when the box is ticked and the warrant's data was actually collected; the
        // ticked box alone is not enough.
        p("bolMandadoPrisaoOk", expedicao::SimNao(prisao && MandadoPrisao));
        p("intUsuarioId", sessao.UsuarioId);

        // Two kinds of failure follow: falhou means that the call itself did not work, while an
        // erro other than 0 means that the procedure ran and refused, with its reason in MSG.
        const RespostaProcedimento r = ChamarProcedimento(chamada, {"erro", "MSG"});
        if (r.falhou) {
            MostrarFalha(r.falha);
            return false;
        }
        if (r.erro != 0) {
            ShowMessage(expedir::TextoNaoGerou(r.erro, r.mensagem));
            return false;
        }
        // The procedure answers with a row holding the numbers it assigned to the movement, the
        // costs and the writ; they are read before the form moves on to the new writ.
        intMovimentacaoId->setText(chamada.FieldByName("intMovimentoId").AsString());
        intCustasId->setText(chamada.FieldByName("intCustasId").AsString());
        const int novo = chamada.FieldByName("intMandadoId").AsInteger();
        // Leaving the composing mode comes before AbrirLista, because SqlPrincipalAfterScroll
        // ignores rows while composing and the new writ would not be loaded into the form.
        DataSource(expedircm::Salvo);
        AbrirLista(novo);
        ShowMessage(expedircm::TextoExpedienteGerado(central, prisao));
        pgcMandado->setCurrentWidget(tsDestinatarios);
        // Looks the bailiff up by the new writ's number, so the label shows the one linked to it
        // during the save, if there is one.
        MostrarOficial(novo);
        if (!isento) ShowMessage(expedir::kTextoGerouCustas);
        // Cleared only after success: a refused save keeps the reason so that the user need not
        // type it again.
        strJustificativaIsencaoCustas->clear();
        if (Confirmar(expedircm::kPerguntaCriarDocumento)) DocumentoClick();
        return true;
    } catch (const std::exception& erro) {
        MostrarFalha(erro);
        return false;
    }
}

// ---------------------------------------------------------------- cancelling

void TFormExpedirMandadoCM::ApagarClick() {
    // While composing there is nothing in the database to cancel; after the confirmation only the
    // draft is dropped, and the procedure is not called.
    if (Modo == expedircm::Compondo) {
        if (Confirmar(expedircm::kPerguntaCancelarInclusao)) Cancelar();
        return;
    }
    const int mandado = MandadoAtual();
    if (mandado == 0) return;
    // Whether a writ may still be cancelled depends on its latest step, which the list brings with
    // each row. The rule runs before the confirmation, so the user is not asked about something
    // that will be refused.
    if (const std::optional<Recusa> recusa = expedircm::RecusaCancelarMandadoCM(
            SqlPrincipal->FieldByName("intMandadoHistoricoSituacaoId").AsInteger())) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    if (!Confirmar(expedircm::PerguntaCancelarGerado(mandado))) return;
    CancelarMandado(mandado);
}

// Asks for the reason, then calls the procedure with the values of the selected row. Closing the
// prompt or giving a refused reason ends it with nothing changed. ApagarClick has already checked
// the situation and asked for confirmation.
void TFormExpedirMandadoCM::CancelarMandado(int mandado) {
    QString motivo;
    if (!InputQuery(expedircm::TituloCancelamento(mandado), expedircm::kRotuloJustificativa,
                    motivo))
        return;
    if (const std::optional<Recusa> recusa = expedircm::RecusaMotivoCancelamento(motivo)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    TSessao& sessao = Sessao();
    // The arguments come from the listed row rather than from the form's fields. The list must
    // therefore stay on this row until they are all bound, which is why Cancelar, which reopens
    // it, runs only at the end.
    const Query& linha = *SqlPrincipal;
    // Turns a null or empty field into NULL, because an empty text cannot be cast to integer in
    // the call. A writ without a zone sends NULL; one in zone 7 sends the text 7, which the cast
    // turns into a number.
    const auto campo = [&linha](const char* nome) {
        const auto& f = linha.FieldByName(QLatin1String(nome));
        return f.IsNull() || f.AsString().isEmpty() ? QVariant() : QVariant(f.AsString());
    };
    try {
        Query chamada(sessao.Conexao, kSqlCancelar);
        const auto p = [&chamada](const char* nome, const QVariant& valor) {
            if (valor.isNull())
                chamada.ParamByName(nome).Clear();
            else
                chamada.ParamByName(nome) = valor;
        };
        p("intMunicipioComarcaId", sessao.ComarcaId);
        p("intMandadoId", mandado);
        p("strJustificativaCancelamento", motivo.trimmed());
        p("intUsuarioCancelamentoId", sessao.UsuarioId);
        p("bolMandadoUrgente", linha.FieldByName("bolMandadoUrgente").AsString());
        p("intDocumentoGrupoId", campo("intDocumentoGrupoId"));
        p("intZonaGeograficaId", campo("intZonaGeograficaId"));
        // A writ with two bailiffs fills two rows of the list, and the one sent is the bailiff of
        // the row that is selected.
        p("intOficialJusticaId", campo("intOficialJusticaId"));
        p("dtaMandadoHistorico", linha.FieldByName("dtaMandadoHistorico").AsString());
        // Read as a plain number without a test for null, since kSqlLista already turns a missing
        // cost into 0.
        p("intCustasId", linha.FieldByName("intCustasId").AsInteger());
        p("bolMandadoPrisao", linha.FieldByName("bolMandadoPrisao").AsString());
        p("strLogin", sessao.Login);
        p("intUsuarioId", sessao.UsuarioId);
        const RespostaProcedimento r = ChamarProcedimento(chamada, {"erro", "MSG"});
        if (r.falhou) {
            MostrarFalha(r.falha);
            return;
        }
        if (r.erro != 0) {
            ShowMessage(expedircm::TextoNaoCancelou(r.erro, r.mensagem));
            return;
        }
        // Only after success: the reset reads the list again, so the writ appears with its new
        // situation. After a failure the form and the selected row stay as they were.
        Cancelar();
    } catch (const std::exception& erro) {
        MostrarFalha(erro);
    }
}

// ---------------------------------------------------------------- the writ's document

void TFormExpedirMandadoCM::DocumentoClick() {
    AbrirDocumento();
}

void TFormExpedirMandadoCM::ImprimirClick() {
    const int mandado = MandadoAtual();
    // With no writ selected there is nothing to print, and the click ends without a message.
    if (mandado <= 0) return;
    // The writ's latest document is the one that goes to the bailiff.
    VisualizarMandado(this, mandado, AoMostrarMandado, DocumentosDoMandado::Ultimo);
}

void TFormExpedirMandadoCM::dbgMandadoDrawDataCell(int linha, QStyleOptionViewItem& opcao) const {
    // Judges the row being painted, given by linha, and not the current one, so each cancelled
    // writ keeps its colour wherever the selection is. Only situation 112 is tested here.
    expedicao::PintarNaSituacao(*SqlPrincipal, linha, kCanceladoCentral, opcao);
}
