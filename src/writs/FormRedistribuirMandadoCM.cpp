/*
 * Redistributes a writ that waits at the central, either to a bailiff picked by hand or without
 * naming one. The current row of sqlMandados drives the form: moving it runs MandadoEscolhido,
 * which resets the options and shows the writ's bailiff, urgency and zone. The two check boxes
 * decide which zones are offered, and the zone in the combo decides which neighbourhoods are
 * listed. Saving checks the input, asks the database about the zone when no bailiff is named,
 * confirms, calls ReDistribuirMandado and reloads the list at the same position.
 */
#include "writs/FormRedistribuirMandadoCM.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/EventosControles.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"
#include "writs/FormLocalizarBairro.h"
#include "writs/MesaMandados.h"
#include "writs/RedistribuirMandadoRegras.h"

namespace {

// The district's writs that wait at the central to go to their bailiff,
// one row per writ and active bailiff; urgent writs first.
const QString kSqlMandados = QStringLiteral(
    "select md.intMandadoId, na.intMandadoAntigoId, md.intProcessoId, md.bolMandadoUrgente,\n"
    "       oj.intOficialJusticaId, oj.strOficialJustica, dm.strTitulo, g.strGrupo,\n"
    "       hs.strMandadoHistoricoSituacao, md.intPrazo, z.strZonaGeografica,\n"
    "       mo.intOficialJusticaId as intOficialJusticaMandadoId, mo.dtaDistribuicao,\n"
    "       md.intZonaGeograficaId, md.dtaCriacao, md.intMunicipioComarcaId,\n"
    "       md.intDocumentoModeloId, lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico\n"
    "  from tblMandado md\n"
    "  left join tblMandadoNumeroAntigo na on na.intMandadoId = md.intMandadoId\n"
    "   and na.intMunicipioComarcaId = md.intMunicipioComarcaId\n"
    "  left join tblMandadoHistoricoSituacao hs\n"
    "    on hs.intMandadoHistoricoSituacaoId = md.intMandadoHistoricoSituacaoId\n"
    "  join tblProcesso p on p.intProcessoId = md.intProcessoId\n"
    "   and p.intMunicipioComarcaId = md.intMunicipioComarcaId\n"
    "  join tblMandadoOficialJustica mo on mo.intMandadoId = md.intMandadoId\n"
    "   and mo.intMunicipioComarcaId = md.intMunicipioComarcaId and mo.bolAtivo = 'S'\n"
    "  left join tblZonaGeografica z on z.intZonaGeograficaId = md.intZonaGeograficaId\n"
    "   and z.intMunicipioComarcaId = md.intMunicipioComarcaId\n"
    "  left join tblDocumentoModelo dm on dm.intDocumentoModeloId = md.intDocumentoModeloId\n"
    "   and dm.intMunicipioComarcaId = md.intMunicipioComarcaId\n"
    "  left join tblDocumentoGrupo g on g.intDocumentoGrupoId = dm.intGrupoId\n"
    "  join tblOficialJustica oj on oj.intOficialJusticaId = mo.intOficialJusticaId\n"
    " where md.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and md.intMandadoHistoricoSituacaoId in (103, 104, 111, 113)\n"
    "   and md.bolFinalizado = 'N'\n"
    " order by md.bolMandadoUrgente desc, md.intMandadoId");

// The zones of the district; with :bolFiltrar, only those flagged as
// :bolPlantao says (zones without the flag are then left out).
const QString kSqlZonas = QStringLiteral(
    "select intZonaGeograficaId, strZonaGeografica from tblZonaGeografica\n"
    " where intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and (not :bolFiltrar or bolEspecialPlantao = case when :bolPlantao then 'S' else 'N' end)\n"
    " order by strZonaGeografica, intZonaGeograficaId");

// Neighbourhoods of one zone. The district is part of the condition as well as the zone, so both
// parameters are set before each opening.
const QString kSqlBairros = QStringLiteral(
    "select strBairro from tblZonaGeograficaBairro\n"
    " where intZonaGeograficaId = :intZonaGeograficaId\n"
    "   and intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by strBairro");

// The central's bailiffs with an assignment of any period in the district.
const QString kSqlOficiais = QStringLiteral(
    "select distinct o.intOficialJusticaId, o.strOficialJustica from tblOficialJustica o\n"
    " where o.bolParticipaCentralMandados = 'S'\n"
    "   and exists (select from tblZonaGeograficaOficialJustica z\n"
    "                where z.intOficialJusticaId = o.intOficialJusticaId\n"
    "                  and z.intMunicipioComarcaId = :intMunicipioComarcaId)\n"
    " order by o.strOficialJustica, o.intOficialJusticaId");

// Asks the database whether the writ can be distributed in the zone. btnRedistribuirClick runs it
// when no bailiff is named and reads the answer by the alias bolValida.
const QString kSqlValida = QStringLiteral(
    "select ValidaDistribuicao(:intZonaGeograficaId, :intMunicipioComarcaId, :intMandadoId, false,"
    " false) as bolValida");

// The arguments go by position, so their order here must follow the function's. The columns erro
// and MSG are the names handed to ChamarProcedimento, and a change to one needs the other.
const QString kSqlRedistribuir = QStringLiteral(
    "select erro, MSG, intOficialJusticaId from ReDistribuirMandado(:intMunicipioComarcaId,"
    " :intMandadoId, :intOficialJusticaId, :bolApenasRedistribuir, :bolMandadoUrgente,"
    " :intZonaGeograficaId, :strJustificativa, :intUsuarioId)");

// Shown when ValidaDistribuicao answers false; the redistribution then stops before the
// confirmation.
const QString kSemOficialNoDistrito = QStringLiteral(
    "Não foi possível distribuir este expediente! Não há Oficial de Justiça para o Distrito!");

// Turns a check box into the 'S' or 'N' the flag columns hold, as in bolAtivo = 'S' above.
QString Sn(bool valor) {
    return valor ? QStringLiteral("S") : QStringLiteral("N");
}

}  // namespace

// Adapts the base form's toolbar, creates the closed queries and lays out the parts. CriarLista
// and CriarProcesso just create their outer widgets, which are placed here, so each must run
// before its widgets are added to a layout.
TFormRedistribuirMandadoCM::TFormRedistribuirMandadoCM(QWidget* dono) : TFormBasico(dono) {
    setObjectName(QStringLiteral("FormRedistribuirMandadoCM"));
    setWindowTitle(QStringLiteral("Redistribuir Expediente"));
    Titulo->setText(QStringLiteral("Redistribuir Mandado"));
    resize(1100, 680);
    for (QToolButton* oculto : {Inserir, Salvar, Imprimir, Localizar}) oculto->hide();
    Apagar->setEnabled(false);
    ToolBar3->hide();
    QtdRegistros->hide();
    Consultar->setText(QStringLiteral("&Mandado"));
    Consultar->setToolTip(QStringLiteral("Consulta Mandados"));
    SqlPrincipal->Tag = 1;

    TSessao& sessao = Sessao();
    sqlMandados = new TADOQuery(this, QStringLiteral("sqlMandados"), sessao.Conexao, kSqlMandados);
    SqlZonaGeograficaBairro =
        new TADOQuery(this, QStringLiteral("SqlZonaGeograficaBairro"), sessao.Conexao, kSqlBairros);
    sqlOficialJustica =
        new TADOQuery(this, QStringLiteral("sqlOficialJustica"), sessao.Conexao, kSqlOficiais);
    for (TADOQuery* q : {sqlMandados, SqlZonaGeograficaBairro, sqlOficialJustica}) q->Tag = 1;
    // The handler touches widgets that are created further down. That works because sqlMandados is
    // first opened in FormShow, after the constructor has ended.
    sqlMandados->AfterScroll = [this](TADOQuery&) { MandadoEscolhido(); };

    auto* corpo = new QVBoxLayout(AreaCliente);
    CriarLista(AreaCliente);
    corpo->addWidget(Rotulo(AreaCliente, QStringLiteral("lblMandados"),
                            QStringLiteral("Mandados que estão na central, aguardando envio para "
                                           "oficial de justiça")));
    auto* busca = new QHBoxLayout;
    busca->addWidget(edtPesquisaMandado);
    busca->addWidget(btnPesquisarReceberSec);
    busca->addStretch(1);
    corpo->addLayout(busca);
    corpo->addWidget(dbgMandadoOJ, 1);
    CriarProcesso(AreaCliente);
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(grpProcesso, 3);
    auto* direita = new QVBoxLayout;
    direita->addWidget(grpJustificativa, 1);
    direita->addWidget(btnRedistribuir, 0, Qt::AlignRight);
    baixo->addLayout(direita, 2);
    corpo->addLayout(baixo);
}

// Creates the search field, its button and the grid of writs; the constructor puts them in the
// layout.
void TFormRedistribuirMandadoCM::CriarLista(QWidget* pai) {
    edtPesquisaMandado = new QLineEdit(pai);
    edtPesquisaMandado->setObjectName(QStringLiteral("edtPesquisaMandado"));
    // Writ numbers as people type them: digits, '-' and '.'.
    edtPesquisaMandado->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9.-]*")), edtPesquisaMandado));
    btnPesquisarReceberSec =
        BotaoTexto(pai, QStringLiteral("btnPesquisarReceberSec"), QStringLiteral("Localizar"));
    connect(btnPesquisarReceberSec, &QPushButton::clicked, this,
            [this] { btnPesquisarReceberSecClick(); });
    // Return and the keypad's Enter both start the search, as the button does. Other keys answer
    // false, so typing goes on as usual.
    Eventos->Registrar(
        {{QStringLiteral("edtPesquisaMandado"), QuandoControle::Tecla, [this](QKeyEvent& tecla) {
              if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter) return false;
              btnPesquisarReceberSecClick();
              return true;
          }}});
    dbgMandadoOJ = new TwwDBGrid(pai, QStringLiteral("dbgMandadoOJ"));
    // Each entry holds the field, the width and the title, split by tabs. The 25 of strNumeroUnico
    // is the length kSqlMandados pads the number to with zeros.
    dbgMandadoOJ->SetSelected(
        {QStringLiteral("intMandadoId\t9\tMandado"),
         QStringLiteral("intMandadoAntigoId\t10\tNº Mand. Antigo"),
         QStringLiteral("strNumeroUnico\t25\tNº Processo"),
         QStringLiteral("intProcessoId\t9\tNº Antigo  "),
         QStringLiteral("bolMandadoUrgente\t8\tUrgente?"),
         QStringLiteral("strOficialJustica\t30\tOficial de Justiça"),
         QStringLiteral("strMandadoHistoricoSituacao\t28\tSituação"),
         QStringLiteral("strGrupo\t20\tDescrição"), QStringLiteral("strTitulo\t24\tTipo Documento"),
         QStringLiteral("intPrazo\t5\tPrazo"), QStringLiteral("strZonaGeografica\t20\tDistrito")});
    dbgMandadoOJ->SetDataSource(
        new TDataSource(this, QStringLiteral("DsSqlMandados"), sqlMandados));
    dbgMandadoOJ->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One row at a time, since the whole form works on the single current row of sqlMandados.
    dbgMandadoOJ->setSelectionMode(QAbstractItemView::SingleSelection);
}

// Builds the options for the current writ, the justification box and the button. grpProcesso holds
// a grid: options in columns 0 and 1, neighbourhoods in column 2. The justification and the button
// belong to pai instead, and the constructor places them beside the group.
void TFormRedistribuirMandadoCM::CriarProcesso(QWidget* pai) {
    grpProcesso =
        new QGroupBox(QStringLiteral(" Informações referente ao processo selecionado "), pai);
    grpProcesso->setObjectName(QStringLiteral("grpProcesso"));
    auto* grade = new QGridLayout(grpProcesso);

    rgDirecionarMandado = new QGroupBox(QStringLiteral(" Direcionar mandado "), grpProcesso);
    rgDirecionarMandado->setObjectName(QStringLiteral("rgDirecionarMandado"));
    auto* opcoes = new QHBoxLayout(rgDirecionarMandado);
    rbDirecionarSim = new QRadioButton(QStringLiteral("Sim"), rgDirecionarMandado);
    rbDirecionarSim->setObjectName(QStringLiteral("rbDirecionarSim"));
    rbDirecionarNao = new QRadioButton(QStringLiteral("Não"), rgDirecionarMandado);
    rbDirecionarNao->setObjectName(QStringLiteral("rbDirecionarNao"));
    rbDirecionarNao->setChecked(true);
    opcoes->addWidget(rbDirecionarSim);
    opcoes->addWidget(rbDirecionarNao);
    // Listening to Sim alone is enough: the two buttons exclude each other, so choosing Não
    // switches Sim off and raises the same signal. It also fires when code changes the choice, as
    // after a successful save.
    connect(rbDirecionarSim, &QRadioButton::toggled, this, [this] { rgDirecionarMandadoClick(); });
    grade->addWidget(rgDirecionarMandado, 0, 0);

    bolApenasRedistribuir = new QCheckBox(QStringLiteral("Apenas Redistribuir"), grpProcesso);
    bolApenasRedistribuir->setObjectName(QStringLiteral("bolApenasRedistribuir"));
    bolApenasRedistribuir->setStyleSheet(QStringLiteral("color: red"));
    // clicked, unlike toggled, is not raised by setChecked. MandadoEscolhido can therefore set the
    // box first and call the handler itself, once.
    connect(bolApenasRedistribuir, &QCheckBox::clicked, this,
            [this] { bolApenasRedistribuirClick(); });
    grade->addWidget(bolApenasRedistribuir, 0, 1);

    // The bailiff to direct the writ to, over the urgency and zone controls.
    pnlOficialJustica =
        new QGroupBox(QStringLiteral(" Distribuição Oficial de Justiça "), grpProcesso);
    pnlOficialJustica->setObjectName(QStringLiteral("pnlOficialJustica"));
    intOficialJusticaId =
        mesamandados::Escolha(pnlOficialJustica, QStringLiteral("intOficialJusticaId"),
                              QStringLiteral("intOficialJusticaId"),
                              QStringLiteral("strOficialJustica\t40\tOficial de Justiça"));
    (new QVBoxLayout(pnlOficialJustica))->addWidget(intOficialJusticaId);
    // Takes rows 1 and 2 of columns 0 and 1, the same cells as bolUrgente (row 1) and the zone
    // line (row 2). It covers them while shown, and hiding it uncovers them.
    grade->addWidget(pnlOficialJustica, 1, 0, 2, 2);

    bolUrgente = new QCheckBox(QStringLiteral("Mandado Urgente"), grpProcesso);
    bolUrgente->setObjectName(QStringLiteral("bolUrgente"));
    // Also clicked and not toggled, so loading a writ's urgency into the box does not reload the
    // zones by itself.
    connect(bolUrgente, &QCheckBox::clicked, this, [this] { bolUrgenteClick(); });
    grade->addWidget(bolUrgente, 1, 0);
    auto* zona = new QHBoxLayout;
    lblZonaGeografica =
        Rotulo(grpProcesso, QStringLiteral("lblZonaGeografica"), QStringLiteral("Distrito:"));
    intZonaGeograficaId = mesamandados::Escolha(
        grpProcesso, QStringLiteral("intZonaGeograficaId"), QStringLiteral("intZonaGeograficaId"),
        QStringLiteral("strZonaGeografica\t30\tZona Geográfica"));
    lblZonaGeografica->setBuddy(intZonaGeograficaId);
    // Serves the user's own choice. When code refills the combo it blocks this signal and calls
    // the handler directly.
    connect(intZonaGeograficaId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intZonaGeograficaIdChange(); });
    btnBairro = BotaoTexto(grpProcesso, QStringLiteral("btnBairro"), QStringLiteral("Bairro"));
    connect(btnBairro, &QPushButton::clicked, this, [this] { btnBairroClick(); });
    zona->addWidget(lblZonaGeografica);
    zona->addWidget(intZonaGeograficaId, 1);
    zona->addWidget(btnBairro);
    grade->addLayout(zona, 2, 0, 1, 2);

    grpOficialAtual =
        new QGroupBox(QStringLiteral(" Distribuição Oficial de Justiça "), grpProcesso);
    grpOficialAtual->setObjectName(QStringLiteral("grpOficialAtual"));
    txtOficialJustica = Rotulo(grpOficialAtual, QStringLiteral("txtOficialJustica"), {});
    QFont negrito = txtOficialJustica->font();
    negrito.setBold(true);
    txtOficialJustica->setFont(negrito);
    txtOficialJustica->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(grpOficialAtual))->addWidget(txtOficialJustica);
    grade->addWidget(grpOficialAtual, 3, 0, 1, 2);

    grpBairros = new QGroupBox(QStringLiteral("Bairros do Distrito "), grpProcesso);
    grpBairros->setObjectName(QStringLiteral("grpBairros"));
    dbgBairros = new TwwDBGrid(grpBairros, QStringLiteral("dbgBairros"));
    dbgBairros->SetSelected({QStringLiteral("strBairro\t30\tBairro")});
    dbgBairros->SetDataSource(new TDataSource(this, QStringLiteral("DsSqlZonaGeograficaBairro"),
                                              SqlZonaGeograficaBairro));
    (new QVBoxLayout(grpBairros))->addWidget(dbgBairros);
    // Spans rows 0 to 3, so the neighbourhoods stand beside all the options at full height.
    grade->addWidget(grpBairros, 0, 2, 4, 1);
    grade->setColumnStretch(2, 1);

    grpJustificativa = new QGroupBox(QStringLiteral("Justificativa de Redistribuição"), pai);
    grpJustificativa->setObjectName(QStringLiteral("grpJustificativa"));
    strJustificativa = new QTextEdit(grpJustificativa);
    strJustificativa->setObjectName(QStringLiteral("strJustificativa"));
    strJustificativa->setAcceptRichText(false);
    (new QVBoxLayout(grpJustificativa))->addWidget(strJustificativa);
    btnRedistribuir =
        BotaoTexto(pai, QStringLiteral("btnRedistribuir"), QStringLiteral("&Redistribuir"));
    btnRedistribuir->setToolTip(QStringLiteral("Redistribuir mandado"));
    connect(btnRedistribuir, &QPushButton::clicked, this, [this] { btnRedistribuirClick(); });
    // Starts hidden to match Não, which was checked before the signal was connected.
    pnlOficialJustica->hide();
}

// Reloads the bailiffs for the session's district, clears the choice and lists the writs from the
// start, leaving the cursor in the search field.
void TFormRedistribuirMandadoCM::FormShow() {
    TFormBasico::FormShow();
    sqlOficialJustica->Close();
    sqlOficialJustica->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlOficialJustica->Open();
    intOficialJusticaId->DefinirConsulta(*sqlOficialJustica);
    intOficialJusticaId->SetLookupValue(QString());
    pnlOficialJustica->hide();
    AbrirMandados(0);
    edtPesquisaMandado->setFocus();
}

// True when there is a current writ to read. Active() is tested first, so a closed query is not
// asked whether it is empty.
bool TFormRedistribuirMandadoCM::HaMandado() const {
    return sqlMandados->Active() && !sqlMandados->IsEmpty();
}

// Reloads the writs. posicionar is a row number counted from 1, not a writ number, and 0 keeps the
// row the opening gives. After saving on row 5 the form returns to row 5, whichever writ is there
// now.
void TFormRedistribuirMandadoCM::AbrirMandados(int posicionar) {
    sqlMandados->Close();
    sqlMandados->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlMandados->Open();
    if (posicionar > 0 && !sqlMandados->IsEmpty()) sqlMandados->setRecNo(posicionar);
    const bool ha = HaMandado();
    // With no writ listed, the options, the justification and the button are all disabled.
    for (QWidget* w : {static_cast<QWidget*>(btnRedistribuir), static_cast<QWidget*>(grpProcesso),
                       static_cast<QWidget*>(grpJustificativa)})
        w->setEnabled(ha);
    // Called directly so that an empty list also clears the details, without relying on a scroll
    // event.
    MandadoEscolhido();
}

// Fills the zone combo. No value offers all the district's zones, true those flagged 'S' and false
// those flagged 'N'. The combo is left empty, and the neighbourhoods are not refreshed, so callers
// go on to MostrarZonaDoMandado.
void TFormRedistribuirMandadoCM::AbrirZonas(std::optional<bool> plantao) {
    Query zonas(Sessao().Conexao, kSqlZonas);
    zonas.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    zonas.ParamByName("bolFiltrar") = plantao.has_value();
    // When no filter is wanted the parameter still needs a value; false is a filler there, since
    // :bolFiltrar already lets each zone through.
    zonas.ParamByName("bolPlantao") = plantao.value_or(false);
    zonas.Open();
    // Without this, refilling and clearing the combo could run intZonaGeograficaIdChange for
    // values that are about to be replaced.
    const QSignalBlocker bloqueio(intZonaGeograficaId);
    intZonaGeograficaId->DefinirConsulta(zonas);
    intZonaGeograficaId->SetLookupValue(QString());
}

// The writ's own zone in the combo (empty when it has none or the list
// does not hold it), and its neighbourhoods.
void TFormRedistribuirMandadoCM::MostrarZonaDoMandado() {
    const int zona = HaMandado() ? sqlMandados->FieldByName("intZonaGeograficaId").AsInteger() : 0;
    {
        const QSignalBlocker bloqueio(intZonaGeograficaId);
        intZonaGeograficaId->SetLookupValue(zona > 0 ? QString::number(zona) : QString());
        // A value the list does not hold leaves no current item, so it is cleared; otherwise
        // saving could read a zone the user cannot see. For example, a writ in zone 7, flagged
        // 'S', shows an empty combo while just the 'N' zones are listed.
        if (intZonaGeograficaId->currentIndex() < 0) intZonaGeograficaId->SetLookupValue(QString());
    }
    // The blocked signal is made up for with one call, which also empties the neighbourhoods when
    // there is no zone.
    intZonaGeograficaIdChange();
}

// Runs when the current row moves and after each reload. It returns the form to "Apenas
// Redistribuir", so options changed for one writ do not pass to the next.
void TFormRedistribuirMandadoCM::MandadoEscolhido() {
    // Needed by the empty case below, which goes straight to MostrarZonaDoMandado. With a writ,
    // the last call of this method loads the zones again.
    AbrirZonas(std::nullopt);
    bolApenasRedistribuir->setChecked(true);
    if (!HaMandado()) {
        txtOficialJustica->clear();
        bolUrgente->setChecked(false);
        MostrarZonaDoMandado();
        return;
    }
    txtOficialJustica->setText(sqlMandados->FieldByName("strOficialJustica").AsString());
    bolUrgente->setChecked(sqlMandados->FieldByName("bolMandadoUrgente").AsString() ==
                           QLatin1String("S"));
    // setChecked above raises no clicked signal, so the handler is called here to set the enabled
    // state, the zones and the neighbourhoods.
    bolApenasRedistribuirClick();
}

// While the box is checked, urgency and zone are locked at the writ's own values; unchecking it
// opens them for change.
void TFormRedistribuirMandadoCM::bolApenasRedistribuirClick() {
    const bool apenas = bolApenasRedistribuir->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(bolUrgente), static_cast<QWidget*>(lblZonaGeografica),
                       static_cast<QWidget*>(intZonaGeograficaId), static_cast<QWidget*>(btnBairro),
                       static_cast<QWidget*>(grpBairros), static_cast<QWidget*>(grpOficialAtual)})
        w->setEnabled(!apenas);
    // Puts back the writ's stored urgency, so checking the box again drops a change the user had
    // made.
    if (HaMandado())
        bolUrgente->setChecked(sqlMandados->FieldByName("bolMandadoUrgente").AsString() ==
                               QLatin1String("S"));
    // Locked, the list holds all zones, so the writ's own can be found whatever its flag.
    // Unlocked, the urgency filters it: an urgent writ is offered the zones flagged 'S', another
    // the ones flagged 'N'.
    if (apenas)
        AbrirZonas(std::nullopt);
    else
        AbrirZonas(bolUrgente->isChecked());
    MostrarZonaDoMandado();
}

// A new urgency means another set of zones. The writ's own zone is selected again if the new list
// has it; otherwise the combo is empty and the user has to choose.
void TFormRedistribuirMandadoCM::bolUrgenteClick() {
    if (bolApenasRedistribuir->isChecked()) return;
    AbrirZonas(bolUrgente->isChecked());
    MostrarZonaDoMandado();
}

// Shows or hides the choice of bailiff, following Sim.
void TFormRedistribuirMandadoCM::rgDirecionarMandadoClick() {
    pnlOficialJustica->setVisible(rbDirecionarSim->isChecked());
    // The panel was created before the controls that share its cells, so it lies beneath them
    // until it is raised.
    if (rbDirecionarSim->isChecked()) pnlOficialJustica->raise();
}

// Lists the neighbourhoods of the zone in the combo. The query is closed first, so an empty
// choice, which converts to 0, leaves the grid without the previous zone's rows.
void TFormRedistribuirMandadoCM::intZonaGeograficaIdChange() {
    SqlZonaGeograficaBairro->Close();
    const int zona = intZonaGeograficaId->LookupValue().toInt();
    if (zona <= 0) return;
    SqlZonaGeograficaBairro->ParamByName("intZonaGeograficaId") = zona;
    SqlZonaGeograficaBairro->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlZonaGeograficaBairro->Open();
}

// Opens the neighbourhood search and waits for it to close. Nothing is read back from it, so the
// zone in the combo stays as it was.
void TFormRedistribuirMandadoCM::btnBairroClick() {
    TformLocalizarBairro localizar(this);
    localizar.exec();
}

// Selects the writ whose number was typed. An empty field, an empty list or text that does not
// convert to an int leaves the selection alone.
void TFormRedistribuirMandadoCM::btnPesquisarReceberSecClick() {
    const QString texto = edtPesquisaMandado->text().trimmed();
    if (texto.isEmpty() || !HaMandado()) return;
    bool ok = false;
    const int numero = texto.toInt(&ok);
    if (!ok) return;
    // Remembered so that a search without a match can put the row back.
    const int atual = sqlMandados->RecNo();
    // The current number is tried before the old one: if 1234 is one writ's number and another's
    // old number, the first is selected.
    if (sqlMandados->Locate(QStringLiteral("intMandadoId"), numero) ||
        sqlMandados->Locate(QStringLiteral("intMandadoAntigoId"), numero))
        return;
    // Neither number is listed: the selection stays where it was.
    if (sqlMandados->RecNo() != atual) sqlMandados->setRecNo(atual);
}

// Checks the input, has the zone validated if no bailiff is named, confirms and calls the
// procedure. Any stop on the way keeps the justification and the choices on the screen.
void TFormRedistribuirMandadoCM::btnRedistribuirClick() {
    if (!HaMandado()) return;
    redistribuir::DadosRedistribuicao dados;
    dados.Justificativa = strJustificativa->toPlainText();
    dados.Direcionado = rbDirecionarSim->isChecked();
    dados.Zona = intZonaGeograficaId->LookupValue();
    dados.Oficial = intOficialJusticaId->LookupValue();
    // The rules look at the zone and the bailiff as text, straight from the combos; the
    // conversions to int come after this check.
    if (const std::optional<Recusa> recusa = redistribuir::RecusaRedistribuicao(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    TSessao& sessao = Sessao();
    const int mandado = sqlMandados->FieldByName("intMandadoId").AsInteger();
    // A bailiff chosen by hand skips this question. It comes before the confirmation, so the user
    // is not asked to confirm something the database has already ruled out.
    if (!dados.Direcionado) {
        Query valida(sessao.Conexao, kSqlValida);
        valida.ParamByName("intZonaGeograficaId") = dados.Zona.toInt();
        valida.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        valida.ParamByName("intMandadoId") = mandado;
        valida.Open();
        if (!valida.FieldByName("bolValida").AsBoolean()) {
            MensagemInformacao(kSemOficialNoDistrito);
            return;
        }
    }
    if (!Confirmar(QStringLiteral("Deseja redistribuir o mandado nº %1?").arg(mandado))) return;

    Query chamada(sessao.Conexao, kSqlRedistribuir);
    chamada.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    chamada.ParamByName("intMandadoId") = mandado;
    // Without a chosen bailiff the parameter is a null that still carries the int type. A bailiff
    // left in the hidden combo is not sent, because Direcionado decides.
    chamada.ParamByName("intOficialJusticaId") =
        dados.Direcionado ? QVariant(dados.Oficial.toInt()) : QVariant(QMetaType(QMetaType::Int));
    chamada.ParamByName("bolApenasRedistribuir") = Sn(bolApenasRedistribuir->isChecked());
    chamada.ParamByName("bolMandadoUrgente") = Sn(bolUrgente->isChecked());
    // Sent in both modes. With "Apenas Redistribuir" checked the combo is disabled, but it still
    // holds the writ's own zone when it has one.
    chamada.ParamByName("intZonaGeograficaId") = dados.Zona.toInt();
    chamada.ParamByName("strJustificativa") = dados.Justificativa;
    chamada.ParamByName("intUsuarioId") = sessao.UsuarioId;
    const RespostaProcedimento r = ChamarProcedimento(chamada, {"erro", "MSG"});
    // A call that failed is reported apart from one that ran and refused, whose own message is
    // shown below. Both return before the list is reloaded.
    if (r.falhou) {
        MostrarRecusa(r);
        return;
    }
    if (!r.Ok()) {
        MensagemInformacao(r.mensagem);
        return;
    }
    // Read before AbrirMandados closes the query and the current row is lost.
    const int posicao = sqlMandados->RecNo();
    AbrirMandados(posicao);
    strJustificativa->clear();
    // Switching back to Não turns Sim off, and that signal hides the bailiff's panel.
    rbDirecionarNao->setChecked(true);
    MensagemInformacao(QStringLiteral("Mandado redistribuído."));
}

// Runs from the toolbar's Consultar button, which the constructor relabels "&Mandado".
void TFormRedistribuirMandadoCM::ConsultarClick() {
    mesamandados::AbrirConsultaMandados(this);
}
