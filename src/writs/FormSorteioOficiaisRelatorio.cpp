/*
 * Prints the placements of a draw grouped by zone, and lets the user choose an earlier draw to
 * print. The report lays out its bands on construction and reads data only in Abrir, which must
 * return true before the report goes to a preview. The dialog lists the first days of the draws
 * and the zones of the session's district, and passes the chosen pair to Abrir. District and first
 * day identify the draw; a zone of 0 stands for all its zones.
 */
#include "writs/FormSorteioOficiaisRelatorio.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "writs/SorteioOficiaisRegras.h"

namespace {

// The placements of a draw of the district, zone by zone; a zone of 0 takes
// them all.
const QString kSqlResultado = QStringLiteral(
    "select a.intZonaGeograficaOficialJusticaId, a.intZonaGeograficaId, a.dtaInicio, a.dtaTermino,\n"
    "       zg.strZonaGeografica, zg.intQuantidadeOficialJustica,\n"
    "       upper(oj.strOficialJustica) as strOficialJustica\n"
    "  from tblZonaGeograficaOficialJustica a\n"
    "  join tblZonaGeografica zg on zg.intZonaGeograficaId = a.intZonaGeograficaId\n"
    "   and zg.intMunicipioComarcaId = a.intMunicipioComarcaId\n"
    "  join tblOficialJustica oj on oj.intOficialJusticaId = a.intOficialJusticaId\n"
    " where a.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and a.dtaInicio = :dtaInicio\n"
    "   and (:intZonaGeograficaId = 0 or a.intZonaGeograficaId = :intZonaGeograficaId)\n"
    " order by zg.strZonaGeografica, upper(oj.strOficialJustica)");

// The first days of the district's draws, newest first.
const QString kSqlDatas = QStringLiteral(
    "select distinct cast(dtaInicio as date) as dtaInicio from tblSorteioOficial\n"
    " where intMunicipioComarcaId = :intMunicipioComarcaId order by 1 desc");

// The district's zones that take part in the draws.
const QString kSqlZonas = QStringLiteral(
    "select intZonaGeograficaId, strZonaGeografica from tblZonaGeografica\n"
    " where intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and coalesce(intQuantidadeOficialJustica, 0) > 0\n"
    " order by strZonaGeografica");

}  // namespace

TRelatorioSorteioOficiais::TRelatorioSorteioOficiais() {
    sqlPrincipal.setSql(kSqlResultado);
    Titulo->texto = QStringLiteral("SORTEIO DE DISTRITO / OFICIAIS DE JUSTIÇA");
    QRBand1->Altura(30);
    // Starts empty and is kept as a pointer, because the period is known only when Abrir has read
    // the rows.
    lblPeriodo =
        &QRBand1->Rotulo(QString(), 0, 23, 190, 5).Nome(QStringLiteral("lblPeriodo")).Negrito();

    // The query sorts by this same field first, so the rows of a zone arrive together under one
    // header. Changing its order by would break the grouping.
    auto& zona = rel.AgruparPor(QStringLiteral("strZonaGeografica"));
    auto& cabecalho = zona.Cabecalho().Altura(9).ManterJunto();
    cabecalho.Campo(QStringLiteral("strZonaGeografica"), 0, 1, 190, 5)
        .Nome(QStringLiteral("strZonaGeografica"))
        .Negrito();
    cabecalho.Linha(0, 7, 190, 7);
    QRBand2->Altura(5);
    QRBand2->Campo(QStringLiteral("strOficialJustica"), 5, 0, 185, 5)
        .Nome(QStringLiteral("strOficialJustica"));
}

// Closes the query first, so one report can be opened again with other values. Returns false when
// no placement matches, before touching the period text.
bool TRelatorioSorteioOficiais::Abrir(int comarcaId, const QDate& inicio, int zonaId) {
    sqlPrincipal.Close();
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = comarcaId;
    // The stored start is compared for equality, so the date is sent as midnight of that day.
    sqlPrincipal.ParamByName("dtaInicio") = QDateTime(inicio, QTime(0, 0));
    sqlPrincipal.ParamByName("intZonaGeograficaId") = zonaId;
    sqlPrincipal.Open();
    if (sqlPrincipal.IsEmpty()) return false;
    // The period comes from the first row. The rows share the same start by the where clause; the
    // end shown is the one of that row.
    sqlPrincipal.First();
    lblPeriodo->texto =
        sorteio_oficiais::TextoPeriodo(sqlPrincipal.FieldByName("dtaInicio").AsDate(),
                                       sqlPrincipal.FieldByName("dtaTermino").AsDate());
    return true;
}

// Default preview of the draw form, given as a replaceable value so that the display can be
// changed without touching the code that opens the report.
void PreviaPadraoSorteio(TFormRelatorioBasico& relatorio, QWidget* pai) {
    relatorio.Visualizar(pai);
}

TFormSorteioOficiaisRelatorio::TFormSorteioOficiaisRelatorio(QWidget* dono)
    : TDialogoFiltroRelatorio(dono, QStringLiteral("FormSorteioOficiaisRelatorio"),
                              QStringLiteral("Impressão de Resultado de Sorteio")) {
    auto* layout = new QVBoxLayout(this);
    auto* rotuloData = new QLabel(QStringLiteral("&Data do Sorteio"), this);
    lstDataSorteio = new QListWidget(this);
    lstDataSorteio->setObjectName(QStringLiteral("lstDataSorteio"));
    rotuloData->setBuddy(lstDataSorteio);
    auto* rotuloDistrito = new QLabel(QStringLiteral("&Distrito"), this);
    lstDistrito = new QComboBox(this);
    lstDistrito->setObjectName(QStringLiteral("lstDistrito"));
    rotuloDistrito->setBuddy(lstDistrito);
    layout->addWidget(rotuloData);
    layout->addWidget(lstDataSorteio);
    layout->addWidget(rotuloDistrito);
    layout->addWidget(lstDistrito);
    layout->addLayout(LinhaBotoes());
    btnImprimir->setText(QStringLiteral("I&mprimir"));
    // No date is chosen yet. The signal below gives -1 when no row is current, so printing is
    // possible only with a date selected.
    btnImprimir->setEnabled(false);
    connect(lstDataSorteio, &QListWidget::currentRowChanged, this,
            [this](int linha) { btnImprimir->setEnabled(linha >= 0); });
    resize(360, 320);
}

// Fills the two lists for the session's district: the dates newest first, the zones by name and
// only those with seats.
void TFormSorteioOficiaisRelatorio::FormShow() {
    TSessao& sessao = Sessao();
    Query datas(sessao.Conexao, kSqlDatas);
    datas.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    datas.Open();
    for (datas.First(); !datas.Eof(); datas.Next()) {
        const QDate data = datas.FieldByName("dtaInicio").AsDate();
        auto* item =
            new QListWidgetItem(data.toString(QStringLiteral("dd/MM/yyyy")), lstDataSorteio);
        // The item's text is only for reading; the date itself is stored beside it, so
        // btnImprimirClick need not parse "dd/MM/yyyy" back.
        item->setData(Qt::UserRole, data);
    }
    Query zonas(sessao.Conexao, kSqlZonas);
    zonas.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    zonas.Open();
    // Carries 0 as its zone, which lifts the zone filter in kSqlResultado. Left selected, it
    // prints the whole draw.
    lstDistrito->addItem(QStringLiteral("Selecione o distrito"), 0);
    for (zonas.First(); !zonas.Eof(); zonas.Next())
        lstDistrito->addItem(zonas.FieldByName("strZonaGeografica").AsString(),
                             zonas.FieldByName("intZonaGeograficaId").AsInteger());
    lstDistrito->setCurrentIndex(0);
}

void TFormSorteioOficiaisRelatorio::btnImprimirClick() {
    QListWidgetItem* item = lstDataSorteio->currentItem();
    // The button is disabled without a date, but the method can also be called directly, and
    // currentItem is then null.
    if (!item) return;
    TRelatorioSorteioOficiais relatorio;
    // Takes the stored date and the zone id from the item data, not from the texts shown. A zone
    // that received nobody in that draw gives no rows and ends in the message below, with the
    // dialog still open for another choice.
    if (!relatorio.Abrir(Sessao().ComarcaId, item->data(Qt::UserRole).toDate(),
                         lstDistrito->currentData().toInt())) {
        MensagemErro(QStringLiteral("Não foi encontrato registro desse sorteio"));
        return;
    }
    Previa(relatorio, this);
}
