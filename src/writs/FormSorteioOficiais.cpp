/*
 * Conducts a draw from the choice of its month to the last bailiff. FormCreate proposes a period,
 * btnOkClick opens it through a stored procedure, and each btnSortearClick calls a second
 * procedure and shows the row it returns. The choice of bailiff and zone is made in the database;
 * the form keeps only whether a draw is open, its id and its first day, and the last two mean
 * something only after a successful opening. The id is used to draw, while the first day finds the
 * placements to list and print.
 */
#include "writs/FormSorteioOficiais.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QThread>
#include <QVBoxLayout>
#include <optional>

#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/Sessao.h"
#include "platform/db/Query.h"
#include "writs/SorteioOficiaisRegras.h"

namespace {

using namespace sorteio_oficiais;

// The latest end among the district's assignments: the proposed period
// follows it.
const QString kSqlUltimoTermino = QStringLiteral(
    "select max(dtaTermino) as dtaTermino from tblZonaGeograficaOficialJustica\n"
    " where intMunicipioComarcaId = :intMunicipioComarcaId and dtaTermino < fnFimEmAberto()");

// btnOkClick reads the draw's id, its first and last days and intPendentes from the row this
// returns, once ChamarProcedimento has accepted the reply.
const QString kSqlAbrir = QStringLiteral(
    "select * from sp_AbrirSorteioOficiais(:intMunicipioComarcaId, :intMes, :intAno, :intUsuarioId)");

// Draws one bailiff per call. In the row returned, a zone id of 0 means he got no zone, and
// bolFinalizado with S means the draw is over.
const QString kSqlSortear = QStringLiteral(
    "select * from sp_SortearOficialDistrito(:intMunicipioComarcaId, :intSorteioOficialId,"
    " :intUsuarioId)");

// The zone is matched together with its district, as in the other queries on zones here.
const QString kSqlBairros = QStringLiteral(
    "select strBairro from tblZonaGeograficaBairro\n"
    " where intZonaGeograficaId = :intZonaGeograficaId"
    " and intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by strBairro");

// The bailiffs this draw placed in a zone so far, in the order drawn.
const QString kSqlSorteadosZona = QStringLiteral(
    "select upper(oj.strOficialJustica) as strOficialJustica\n"
    "  from tblZonaGeograficaOficialJustica a\n"
    "  join tblOficialJustica oj on oj.intOficialJusticaId = a.intOficialJusticaId\n"
    " where a.intMunicipioComarcaId = :intMunicipioComarcaId"
    " and a.intZonaGeograficaId = :intZonaGeograficaId\n"
    "   and a.dtaInicio = :dtaInicio\n"
    " order by a.intZonaGeograficaOficialJusticaId");

// Heading before a draw is opened. The same label later shows the period, set by btnOkClick, and
// then the zone of the bailiff drawn.
const QString kTituloInicial = QStringLiteral("Sorteio de Oficiais de Justiça e Distritos");

}  // namespace

// Builds both stages of the form at once: pnlData to choose the period, gbListaSorteados and
// pnlBarra to conduct the draw. PrepararTela and btnOkClick switch between them by hiding and
// showing, so no widget is created later.
TFormSorteioOficiais::TFormSorteioOficiais(QWidget* dono) : TFormModelo(dono) {
    setObjectName(QStringLiteral("FormSorteioOficiais"));
    setWindowTitle(QStringLiteral("Sorteio"));
    Titulo->setText(QStringLiteral("Sorteio"));
    resize(900, 600);

    auto* layout = new QVBoxLayout(AreaCliente);
    pnlInfo = new QFrame(AreaCliente);
    pnlInfo->setObjectName(QStringLiteral("pnlInfo"));
    // Without this the frame would not fill itself with its palette's Window colour, and the white
    // set below would not show.
    pnlInfo->setAutoFillBackground(true);
    QPalette branco = pnlInfo->palette();
    branco.setColor(QPalette::Window, Qt::white);
    pnlInfo->setPalette(branco);
    auto* info = new QVBoxLayout(pnlInfo);

    lblDistrito = Rotulo(pnlInfo, QStringLiteral("lblDistrito"), QString());
    QFont grande = lblDistrito->font();
    grande.setPointSize(22);
    grande.setBold(true);
    lblDistrito->setFont(grande);
    QPalette marrom = lblDistrito->palette();
    marrom.setColor(QPalette::WindowText, QColor(128, 0, 0));
    lblDistrito->setPalette(marrom);
    pnlHR = new QFrame(pnlInfo);
    pnlHR->setObjectName(QStringLiteral("pnlHR"));
    pnlHR->setFrameShape(QFrame::HLine);
    // A plain frame line is drawn in the WindowText colour, so the heading's palette colours the
    // rule as well.
    pnlHR->setPalette(marrom);
    lblQuantidade = Rotulo(pnlInfo, QStringLiteral("lblQuantidade"), QString());
    lblBairros = Rotulo(pnlInfo, QStringLiteral("lblBairros"), QString());
    lblBairros->setWordWrap(true);
    lblNomeSorteado = Rotulo(pnlInfo, QStringLiteral("lblNomeSorteado"), QString());
    lblNomeSorteado->setFont(grande);
    info->addWidget(lblDistrito);
    info->addWidget(pnlHR);
    info->addWidget(lblQuantidade);
    info->addWidget(lblBairros);
    info->addWidget(lblNomeSorteado);

    pnlData = new QFrame(pnlInfo);
    pnlData->setObjectName(QStringLiteral("pnlData"));
    pnlData->setFrameShape(QFrame::StyledPanel);
    auto* data = new QGridLayout(pnlData);
    QLabel* rotuloData =
        Rotulo(pnlData, QStringLiteral("lblData"), QStringLiteral("Selecione a &data de início"));
    cmbMes = new QComboBox(pnlData);
    cmbMes->setObjectName(QStringLiteral("cmbMes"));
    // Added in calendar order so that the index plus 1 is the month: index 0 is month 1 and index
    // 11 is month 12. The methods below rely on that and do not read the item data.
    for (int mes = 1; mes <= 12; ++mes) cmbMes->addItem(NomeMes(mes), mes);
    rotuloData->setBuddy(cmbMes);
    cmbAno = new QComboBox(pnlData);
    cmbAno->setObjectName(QStringLiteral("cmbAno"));
    btnOk = BotaoTexto(pnlData, QStringLiteral("btnOk"), QStringLiteral("O&k"));
    btnOk->setDefault(true);
    btnCancelar = BotaoTexto(pnlData, QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"));
    data->addWidget(rotuloData, 0, 0, 1, 2);
    data->addWidget(cmbMes, 1, 0);
    data->addWidget(cmbAno, 1, 1);
    data->addWidget(btnOk, 2, 0);
    data->addWidget(btnCancelar, 2, 1);
    info->addWidget(pnlData, 0, Qt::AlignCenter);
    info->addStretch();
    layout->addWidget(pnlInfo, 1);

    gbListaSorteados =
        new QGroupBox(QStringLiteral(" Oficiais sorteados para este distrito "), AreaCliente);
    gbListaSorteados->setObjectName(QStringLiteral("gbListaSorteados"));
    auto* lista = new QVBoxLayout(gbListaSorteados);
    lstSorteados = new QListWidget(gbListaSorteados);
    lstSorteados->setObjectName(QStringLiteral("lstSorteados"));
    lista->addWidget(lstSorteados);
    layout->addWidget(gbListaSorteados);

    pnlBarra = new QFrame(AreaCliente);
    pnlBarra->setObjectName(QStringLiteral("pnlBarra"));
    auto* barra = new QHBoxLayout(pnlBarra);
    btnSortear = BotaoTexto(pnlBarra, QStringLiteral("btnSortear"), QStringLiteral("Sortear"));
    btnImprimir = BotaoTexto(pnlBarra, QStringLiteral("btnImprimir"), QStringLiteral("Imprimir"));
    btnFechar = BotaoTexto(pnlBarra, QStringLiteral("btnFechar"), QStringLiteral("Fechar"));
    barra->addStretch();
    barra->addWidget(btnSortear);
    barra->addWidget(btnImprimir);
    barra->addWidget(btnFechar);
    layout->addWidget(pnlBarra);

    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnFecharClick(); });
    connect(btnSortear, &QPushButton::clicked, this, [this] { btnSortearClick(); });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    connect(btnFechar, &QPushButton::clicked, this, [this] { btnFecharClick(); });
    // Connected after the months were added, so filling that list did not call PeriodoAlterado.
    // The years are added later, in FormCreate, with the connection already in place.
    connect(cmbMes, &QComboBox::currentIndexChanged, this, [this] { PeriodoAlterado(); });
    connect(cmbAno, &QComboBox::currentIndexChanged, this, [this] { PeriodoAlterado(); });
}

void TFormSorteioOficiais::FormCreate() {
    TFormModelo::FormCreate();
    const QDate hoje = QDate::currentDate();
    // Lists the current year and the next five: in 2030, 2030 to 2035. The first one added becomes
    // current and fires PeriodoAlterado while it is the only entry; a move to another year then
    // finds nothing in the list and is ignored.
    for (int ano = hoje.year(); ano <= hoje.year() + 5; ++ano)
        cmbAno->addItem(QString::number(ano));

    TSessao& sessao = Sessao();
    Query ultimo(sessao.Conexao, kSqlUltimoTermino);
    ultimo.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    ultimo.Open();
    // max over no rows is null, so a district with no matching assignment leaves this empty and
    // PeriodoPadrao has only today's date to go by.
    std::optional<QDate> termino;
    if (!ultimo.FieldByName("dtaTermino").IsNull())
        termino = ultimo.FieldByName("dtaTermino").AsDate();
    const MesAno padrao = PeriodoPadrao(termino, hoje);
    // The lists hold the current year on: a period proposed before it
    // gives way to the first one they can show.
    const MesAno proposto = PeriodoEscolhido(padrao.mes, padrao.ano, hoje);
    // Both lists stay blocked to the end of the method. Otherwise setting the month would call
    // PeriodoAlterado while the year was still the old one, and the proposal could be altered
    // halfway.
    const QSignalBlocker mes(cmbMes);
    const QSignalBlocker ano(cmbAno);
    // Months count from 1 and indexes from 0: month 3 is index 2.
    cmbMes->setCurrentIndex(proposto.mes - 1);
    cmbAno->setCurrentIndex(cmbAno->findText(QString::number(proposto.ano)));
    PrepararTela();
}

// Sets the stage before a draw: the period panel is visible, the list and the button bar are
// hidden. With sorteioRealizado_ false, btnOkClick can run and btnSortearClick does nothing.
void TFormSorteioOficiais::PrepararTela() {
    sorteioRealizado_ = false;
    lblDistrito->setText(kTituloInicial);
    lblQuantidade->clear();
    lblBairros->clear();
    lblNomeSorteado->clear();
    gbListaSorteados->hide();
    pnlBarra->hide();
    pnlData->setMinimumSize(425, 89);
    pnlData->show();
    btnImprimir->setEnabled(false);
    btnSortear->setEnabled(false);
}

// A month already gone this year means next year's: the year list follows,
// once, whatever is chosen after.
void TFormSorteioOficiais::PeriodoAlterado() {
    const MesAno escolhido = PeriodoEscolhido(cmbMes->currentIndex() + 1,
                                              cmbAno->currentText().toInt(), QDate::currentDate());
    // Only the year is moved, not the month. A year outside the list gives -1 and leaves the
    // choice alone, and the blocker keeps the change from calling this method again.
    const int indice = cmbAno->findText(QString::number(escolhido.ano));
    if (indice >= 0 && indice != cmbAno->currentIndex()) {
        const QSignalBlocker bloqueio(cmbAno);
        cmbAno->setCurrentIndex(indice);
    }
}

// Opens the draw of the chosen month. Once one is open, further calls do nothing, so the id and
// first day held by the form cannot change in the middle of a draw.
void TFormSorteioOficiais::btnOkClick() {
    if (sorteioRealizado_) return;
    TSessao& sessao = Sessao();
    Query abrir(sessao.Conexao, kSqlAbrir);
    abrir.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    abrir.ParamByName("intMes") = cmbMes->currentIndex() + 1;
    abrir.ParamByName("intAno") = cmbAno->currentText().toInt();
    abrir.ParamByName("intUsuarioId") = sessao.UsuarioId;
    const RespostaProcedimento r = ChamarProcedimento(abrir);
    if (!r.Ok()) {
        // A refused or failed draw leaves nothing; the screen closes as the
        // draw it was opened for cannot be held.
        MostrarRecusa(r);
        lblNomeSorteado->setText(QStringLiteral("Aguarde"));
        Close();
        return;
    }
    // The members are set only after an accepted reply. The first day comes from the procedure and
    // not from the lists, because it must equal the dtaInicio stored with the placements.
    sorteioRealizado_ = true;
    sorteioId_ = abrir.FieldByName("intSorteioOficialId").AsInteger();
    inicio_ = abrir.FieldByName("dtaInicio").AsDate();
    pnlData->hide();
    lblDistrito->setText(TextoPeriodo(inicio_, abrir.FieldByName("dtaTermino").AsDate()));
    // Here the label counts what is pending in the draw; MostrarSorteado later uses it for the
    // seats of a zone.
    lblQuantidade->setText(TextoQuantidade(abrir.FieldByName("intPendentes").AsInteger()));
    lblBairros->clear();
    lblNomeSorteado->clear();
    lstSorteados->clear();
    gbListaSorteados->show();
    pnlBarra->show();
    btnSortear->setEnabled(true);
    // Default and focus both leave btnOk, now hidden, so the draw can go on from the keyboard.
    btnSortear->setDefault(true);
    btnSortear->setFocus();
}

// Draws one bailiff. The button is disabled first because processEvents delivers waiting clicks;
// the isEnabled test also turns away a direct call made before the current draw is done.
void TFormSorteioOficiais::btnSortearClick() {
    if (!sorteioRealizado_ || !btnSortear->isEnabled()) return;
    btnSortear->setEnabled(false);
    btnImprimir->setEnabled(false);
    lblNomeSorteado->setText(QStringLiteral("Sorteando Oficial"));
    // The audience sees the screen change before the pause.
    QCoreApplication::processEvents();
    // The pause blocks the interface thread, so the window does not respond for that time, one
    // second by default. Zero skips it, and so does a negative value, which the cast would turn
    // into a huge one.
    if (TempoSorteio > 0) QThread::msleep(static_cast<unsigned long>(TempoSorteio));

    TSessao& sessao = Sessao();
    // The procedure is called only after the pause, so while the screen says "Sorteando Oficial"
    // no name has been drawn yet.
    Query sortear(sessao.Conexao, kSqlSortear);
    sortear.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    sortear.ParamByName("intSorteioOficialId") = sorteioId_;
    sortear.ParamByName("intUsuarioId") = sessao.UsuarioId;
    const RespostaProcedimento r = ChamarProcedimento(sortear);
    if (!r.Ok()) {
        lblNomeSorteado->clear();
        MostrarRecusa(r);
        // Another workstation may have drawn the last one: nothing more to do.
        const bool encerrado = !r.falhou && r.erro == 3;
        // Code 3 in a call that did not fail closes the draw and leaves only printing. Other
        // refusals, and failed calls, enable the button again for another try.
        btnSortear->setEnabled(!encerrado);
        btnImprimir->setEnabled(encerrado);
        return;
    }
    MostrarSorteado(sortear.FieldByName("intZonaGeograficaId").AsInteger(),
                    sortear.FieldByName("strZonaGeografica").AsString(),
                    sortear.FieldByName("intQuantidadeOficialJustica").AsInteger(),
                    sortear.FieldByName("strOficialJustica").AsString());
    // On the last draw the closing text takes the place of the name just shown, while the zone and
    // its list stay on screen. btnSortear remains disabled from the start of the method.
    if (sortear.FieldByName("bolFinalizado").AsString() == QLatin1String("S")) {
        lblNomeSorteado->setText(QStringLiteral("Sorteio Finalizado"));
        btnImprimir->setEnabled(true);
        btnImprimir->setDefault(true);
        return;
    }
    btnSortear->setEnabled(true);
    btnSortear->setDefault(true);
}

void TFormSorteioOficiais::MostrarSorteado(int zonaId, const QString& zona, int vagas,
                                           const QString& nome) {
    if (zonaId == 0) {
        // Every zone with seats but his last is closed to him: he is named,
        // and stays out of this draw.
        lblDistrito->setText(QStringLiteral("Sem distrito disponível"));
        // Clears what the previous bailiff's zone left in the label and, below, in the list;
        // otherwise this one would seem to be placed there.
        lblQuantidade->clear();
        lblBairros->setText(
            QStringLiteral("O oficial não pode voltar ao distrito do último sorteio."));
        lstSorteados->clear();
        lblNomeSorteado->setText(nome);
        return;
    }
    lblDistrito->setText(zona);
    lblQuantidade->setText(TextoQuantidade(vagas));
    // Both are read from the database after the procedure has run, so the list already counts the
    // bailiff just placed.
    MostrarBairrosDistrito(zonaId);
    MostrarSorteadosDistrito(zonaId);
    lblNomeSorteado->setText(nome);
}

// Shows the names in one line, as in "A, B"; a zone without neighbourhoods leaves the label empty.
void TFormSorteioOficiais::MostrarBairrosDistrito(int zonaId) {
    TSessao& sessao = Sessao();
    Query bairros(sessao.Conexao, kSqlBairros);
    bairros.ParamByName("intZonaGeograficaId") = zonaId;
    bairros.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    bairros.Open();
    QStringList nomes;
    for (bairros.First(); !bairros.Eof(); bairros.Next())
        nomes << bairros.FieldByName("strBairro").AsString();
    lblBairros->setText(nomes.join(QStringLiteral(", ")));
}

// Rebuilds the whole list instead of adding a name, since the zone shown may change from one draw
// to the next.
void TFormSorteioOficiais::MostrarSorteadosDistrito(int zonaId) {
    TSessao& sessao = Sessao();
    Query sorteados(sessao.Conexao, kSqlSorteadosZona);
    sorteados.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    sorteados.ParamByName("intZonaGeograficaId") = zonaId;
    // Compared for equality at midnight of the draw's first day, so placements of the same zone
    // that start on another day stay out.
    sorteados.ParamByName("dtaInicio") = QDateTime(inicio_, QTime(0, 0));
    sorteados.Open();
    lstSorteados->clear();
    for (sorteados.First(); !sorteados.Eof(); sorteados.Next())
        lstSorteados->addItem(sorteados.FieldByName("strOficialJustica").AsString());
}

// Finds the draw by district and first day, not by sorteioId_, as the dialog for earlier draws
// also does. An empty result is reported and does not reach the preview.
void TFormSorteioOficiais::btnImprimirClick() {
    TRelatorioSorteioOficiais relatorio;
    if (!relatorio.Abrir(Sessao().ComarcaId, inicio_)) {
        MensagemErro(QStringLiteral("Não foi encontrato registro desse sorteio"));
        return;
    }
    // The report is destroyed when this method returns, so a function put in Previa must be done
    // with it by then.
    Previa(relatorio, this);
}

// Serves both Cancelar and Fechar. There is nothing to save here, since each bailiff is drawn by
// the procedure at its own click.
void TFormSorteioOficiais::btnFecharClick() {
    Close();
}
