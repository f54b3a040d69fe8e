/*
 * Prints three counts of writs by situation: for one bailiff, for one sector, and for every
 * bailiff with steps in a period. The first two share a layout, a chain of checks and the Lancar
 * template, which runs the dialog, copies its values into a filter, prepares the report, opens its
 * query and shows it. The third has its own dialog, which launches the report from its print
 * button. In each report the constructor lays out the bands, Preparar sets the statement,
 * parameters and period caption, and only then may the query be opened. The district comes from
 * the session throughout.
 */
#include "writs/FormRelatoriosQuantitativoMandados.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/ListasFiltro.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"

using relatorio::Banda;
using relatorio::Grupo;
using relatorio::Texto;

namespace {

// Counts by the writ's current situation, with the period tested on the writ's creation date, not
// on the date of assignment. The join yields one row per assignment, so distinct is needed: a writ
// assigned twice to the same bailiff gives two rows but counts as 1. Any assignment to the bailiff
// qualifies, not just the latest.
const QString kSqlOficial = QStringLiteral(
    "select oj.strOficialJustica, s.strMandadoHistoricoSituacao,"
    " count(distinct m.intMandadoId) as intQuantidade\n"
    "  from tblMandadoOficialJustica moj\n"
    "  join tblMandado m on m.intMandadoId = moj.intMandadoId"
    " and m.intMunicipioComarcaId = moj.intMunicipioComarcaId\n"
    "  join tblMandadoHistoricoSituacao s"
    " on s.intMandadoHistoricoSituacaoId = m.intMandadoHistoricoSituacaoId\n"
    "  join tblOficialJustica oj on oj.intOficialJusticaId = moj.intOficialJusticaId\n"
    " where moj.intOficialJusticaId = :intOficialJusticaId"
    "   and m.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and m.dtaCriacao >= :dtaInicial and m.dtaCriacao < :dtaFinal\n"
    " group by oj.strOficialJustica, s.strMandadoHistoricoSituacao\n"
    " order by oj.strOficialJustica, s.strMandadoHistoricoSituacao");

// Same count taken from the writ's own sector, so assignments play no part and an unassigned writ
// counts too. The inner joins leave out writs without a sector or situation. The alias strsetor is
// the field name the report's heading asks for, so the two must change together.
const QString kSqlSetor = QStringLiteral(
    "select st.strSetor as strsetor, s.strMandadoHistoricoSituacao,"
    " count(distinct m.intMandadoId) as intQuantidade\n"
    "  from tblMandado m\n"
    "  join tblMandadoHistoricoSituacao s"
    " on s.intMandadoHistoricoSituacaoId = m.intMandadoHistoricoSituacaoId\n"
    "  join tblSetor st on st.intSetorId = m.intSetorId\n"
    " where m.intSetorId = :intSetorId"
    "   and m.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and m.dtaCriacao >= :dtaInicial and m.dtaCriacao < :dtaFinal\n"
    " group by st.strSetor, s.strMandadoHistoricoSituacao\n"
    " order by st.strSetor, s.strMandadoHistoricoSituacao");

// Counts steps from the history rather than current situations, with the period tested on the
// step's date. Distinct works within each situation: a writ with two 107 steps and one 108 step in
// the period adds 1 to each of the two rows, so a bailiff's total can exceed his number of writs.
// The lateral join picks the assignment with the highest id, so every step is credited to the
// writ's latest bailiff, even one recorded under an earlier bailiff. Ordering by bailiff first
// keeps his rows together for the report's group.
const QString kSqlSituacaoOficial = QStringLiteral(
    "select oj.strOficialJustica, s.intMandadoHistoricoSituacaoId,"
    " s.strMandadoHistoricoSituacao, count(distinct m.intMandadoId) as Qtd_Dentro_Prazo\n"
    "  from tblMandadoHistorico h\n"
    "  join tblMandado m on m.intMandadoId = h.intMandadoId"
    " and m.intMunicipioComarcaId = h.intMunicipioComarcaId\n"
    "  join lateral (select x.intOficialJusticaId from tblMandadoOficialJustica x"
    " where x.intMandadoId = m.intMandadoId and x.intMunicipioComarcaId = m.intMunicipioComarcaId"
    " order by x.intMandadoOficialJusticaId desc limit 1) moj on true\n"
    "  join tblOficialJustica oj on oj.intOficialJusticaId = moj.intOficialJusticaId\n"
    "  join tblMandadoHistoricoSituacao s"
    " on s.intMandadoHistoricoSituacaoId = h.intMandadoHistoricoSituacaoId\n"
    " where h.intMandadoHistoricoSituacaoId in (105, 107, 108, 109, 110)"
    "   and h.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and h.dtaMandadoHistorico >= :DataInicial and h.dtaMandadoHistorico < :DataFinal\n"
    " group by oj.strOficialJustica, s.intMandadoHistoricoSituacaoId,"
    " s.strMandadoHistoricoSituacao\n"
    " order by oj.strOficialJustica, s.intMandadoHistoricoSituacaoId");

// A bailiff may hold several zones of the district, and distinct lists him once. Bailiffs without
// a zone there are not offered.
const QString kSqlOficiaisComZona = QStringLiteral(
    "select distinct oj.intOficialJusticaId, oj.strOficialJustica"
    "  from tblZonaGeograficaOficialJustica z"
    "  join tblOficialJustica oj on oj.intOficialJusticaId = z.intOficialJusticaId"
    " where z.intMunicipioComarcaId = :intMunicipioComarcaId order by oj.strOficialJustica");

// The sectors offered are those linked to the district in tblMunicipioSetor, whose intMunicipioId
// is matched against the same district id that the report queries use.
const QString kSqlSetores = QStringLiteral(
    "select ms.intSetorId, st.strSetor, ms.intMunicipioId as intMunicipioComarcaId"
    "  from tblMunicipioSetor ms join tblSetor st on st.intSetorId = ms.intSetorId"
    " where ms.intMunicipioId = :intMunicipioComarcaId order by st.strSetor");

// Binds both ends of a period to the parameters named by the caller, since the statements name
// them differently. The statements test the end with <, so the bound must lie past the last day:
// for a period ending on 31 March, a writ created that afternoon is counted only if the bound is
// the start of 1 April. Call it after setSql, when the statement holding these parameters is in
// place.
void Limites(Query& q, const char* inicio, const char* fim, const QDate& d1, const QDate& d2) {
    const lancamento::Periodo p = lancamento::LimitesPeriodo(d1, d2);
    q.ParamByName(inicio) = p.inicio;
    q.ParamByName(fim) = p.fimExclusivo;
}

// The heading band of one bailiff or sector, the two columns and the totals.
Texto* Quantitativo(TFormRelatorioBasico& r, const QString& titulo, const QString& legenda,
                    const char* campoNome) {
    r.Titulo->texto = titulo;
    // Created empty because the dates are unknown while the layout is built. The pointer is
    // returned so that each report's Preparar can fill it in.
    Texto* periodo = &r.rel.Titulo()
                          .Altura(6)
                          .Rotulo(QString(), 0, 0, 190, 5)
                          .Centro()
                          .Nome(QStringLiteral("periodo"));
    Banda& cab = r.rel.CabecalhoColunas().Altura(12);
    cab.Rotulo(legenda, 0, 0.5, 40, 5).Negrito();
    // One name in the column heading is enough because the query is limited to a single bailiff or
    // sector. campoNome must match a column of that query.
    cab.Campo(QString::fromLatin1(campoNome), 40, 0.5, 150, 5)
        .Nome(QString::fromLatin1(campoNome))
        .Negrito();
    cab.Rotulo(QStringLiteral("Situação"), 0, 6.5, 150, 5).Negrito();
    cab.Rotulo(QStringLiteral("Quantidade"), 150, 6.5, 40, 5).Negrito().Direita();
    r.QRBand2->Altura(5);
    r.QRBand2->Campo(QStringLiteral("strMandadoHistoricoSituacao"), 0, 0.5, 150, 4)
        .Nome(QStringLiteral("strMandadoHistoricoSituacao"));
    r.QRBand2->Campo(QStringLiteral("intQuantidade"), 150, 0.5, 40, 4)
        .Nome(QStringLiteral("intQuantidade"))
        .Direita();
    // Somar gets no group here, as the whole result belongs to one bailiff or sector; the report
    // by bailiff passes its group instead.
    r.QRBand3
        ->ValorTotal(r.rel.Somar(QStringLiteral("intQuantidade")), QStringLiteral("0"), 150, 1, 40,
                     5)
        .Nome(QStringLiteral("TotalQuantidade"))
        .Direita();
    return periodo;
}

QString LegendaMaiuscula(const QDate& inicio, const QDate& fim) {
    return lancamento::LegendaPeriodo(QStringLiteral("PERÍODO DE "), inicio, QStringLiteral(" A "),
                                      fim);
}

QCheckBox* Caixa(QWidget* pai, const char* nome, const QString& texto) {
    auto* caixa = new QCheckBox(texto, pai);
    caixa->setObjectName(QString::fromLatin1(nome));
    return caixa;
}

// The check box and lookup row a twin dialog adds above its buttons.
void AcrescentarEscolha(QDialog* dialogo, QCheckBox* caixa, TwwDBLookupCombo* lista) {
    // The cast is unchecked, so the base dialog must already have a QVBoxLayout as its layout,
    // with the buttons as the last item.
    auto* layout = static_cast<QVBoxLayout*>(dialogo->layout());
    // Inserting at count() - 1 puts the widget just before the buttons. With two items, the box
    // goes in at index 1; the count is then 3, so the list goes in at index 2 and the buttons end
    // up last, at index 3.
    layout->insertWidget(layout->count() - 1, caixa);
    layout->insertWidget(layout->count() - 1, lista);
    // Ticking the box greys out the list and unticking it brings the list back. The signal fires
    // only on a change, so the starting state has to be set elsewhere, which each FormShow does.
    QObject::connect(caixa, &QCheckBox::toggled, lista,
                     [lista](bool todos) { lista->setEnabled(!todos); });
}

// The twins' common checks, in order; false after telling the clerk.
bool PeriodoEEscolhaValidos(TFormSelecionarData& d, QCheckBox* caixa, TwwDBLookupCombo* lista,
                            const QString& faltaEscolha) {
    // The first failed check shows its message, moves the focus to the field concerned and ends
    // the chain, so the clerk sees one message at a time. Both dates are known to be valid before
    // they are compared below.
    if (d.DataInicial->text().trimmed().isEmpty() || !d.DataInicial->Date().isValid()) {
        ShowMessage(QStringLiteral("A data inicial deve ser preenchida"));
        d.DataInicial->setFocus();
        return false;
    }
    if (d.DataFinal->text().trimmed().isEmpty() || !d.DataFinal->Date().isValid()) {
        ShowMessage(QStringLiteral("A data final deve ser preenchida"));
        d.DataFinal->setFocus();
        return false;
    }
    // Equal dates pass, which allows a period of a single day.
    if (d.DataFinal->Date().date() < d.DataInicial->Date().date()) {
        ShowMessage(QStringLiteral("A data final deve ser maior ou igual a data inicial"));
        d.DataInicial->setFocus();
        return false;
    }
    // A ticked box would waive the choice, but both dialogs disable their box, which starts
    // unticked, so the clerk cannot avoid choosing from the list.
    if (!caixa->isChecked() && !IdEscolhido(lista)) {
        ShowMessage(faltaEscolha);
        lista->setFocus();
        return false;
    }
    return true;
}

// The pointer to member tells the template which lookup of the dialog holds the chosen id, so one
// body serves both twins. Returns false when the dialog is cancelled, otherwise whatever
// LancarRelatorio reports.
template <class Dialogo, class Relatorio>
bool Lancar(QWidget* dono, TwwDBLookupCombo* Dialogo::*lista,
            const std::function<void(TFormRelatorioBasico&)>& mostrar) {
    auto dialogo = TFormSelecionarData::Criar<Dialogo>(dono);
    dialogo->exec();
    if (dialogo->Cancelado) return false;
    FiltroQuantitativoMandados f;
    f.Inicio = dialogo->DataInicial->Date().date();
    f.Fim = dialogo->DataFinal->Date().date();
    f.Comarca = Sessao().ComarcaId;
    // The dialog's own check refuses an empty choice, so 0 is only a fallback. The queries compare
    // the id by equality, so 0 does not act as a wildcard.
    f.Id = IdEscolhido((*dialogo).*lista).value_or(0);
    // Both lambdas capture locals by reference, the filter among them, so they are valid only
    // while this call runs and must not be kept for later.
    return lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            auto relatorio = std::make_unique<Relatorio>();
            // Preparar has to come before Open, because it sets the statement and binds the
            // parameters that Open runs with.
            relatorio->Preparar(f);
            relatorio->sqlPrincipal.Open();
            return relatorio;
        },
        [&](TFormRelatorioBasico& relatorio) {
            // An empty mostrar means the normal preview; a caller that passes a function receives
            // the opened report instead.
            if (mostrar)
                mostrar(relatorio);
            else
                relatorio.Visualizar(dono);
        });
}

}  // namespace

// ---------------------------------------------------------------- reports

TFormRelatorioQuantitativoOficialJustica::TFormRelatorioQuantitativoOficialJustica() {
    periodo = Quantitativo(*this, QStringLiteral("QUANTITATIVO POR OFICIAL DE JUSTIÇA"),
                           QStringLiteral("Oficial(a) de Justiça:"), "strOficialJustica");
}

// Closes the query before replacing its statement, so the same report can be prepared again for
// another filter. The parameters are bound after setSql because they belong to the new statement.
// The query is left closed for the caller to open.
void TFormRelatorioQuantitativoOficialJustica::Preparar(const FiltroQuantitativoMandados& f) {
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlOficial);
    sqlPrincipal.ParamByName("intOficialJusticaId") = f.Id;
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = f.Comarca;
    Limites(sqlPrincipal, "dtaInicial", "dtaFinal", f.Inicio, f.Fim);
    periodo->texto = LegendaMaiuscula(f.Inicio, f.Fim);
}

TFormRelatorioQuantitativoSetor::TFormRelatorioQuantitativoSetor() {
    periodo = Quantitativo(*this, QStringLiteral("QUANTITATIVO POR SECRETARIA"),
                           QStringLiteral("Secretaria(s):"), "strsetor");
}

// Follows the same order as the bailiff's report, but f.Id is here a sector id; the filter itself
// does not say which kind it carries.
void TFormRelatorioQuantitativoSetor::Preparar(const FiltroQuantitativoMandados& f) {
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlSetor);
    sqlPrincipal.ParamByName("intSetorId") = f.Id;
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = f.Comarca;
    Limites(sqlPrincipal, "dtaInicial", "dtaFinal", f.Inicio, f.Fim);
    periodo->texto = LegendaMaiuscula(f.Inicio, f.Fim);
}

TFormRelatorioQuantidadeMandadoSituacaoOficial::TFormRelatorioQuantidadeMandadoSituacaoOficial() {
    Titulo->texto = QStringLiteral("RELATÓRIO DE QUANTIDADE DE MANDADOS POR OFICIAL");
    periodo = &rel.Titulo()
                   .Altura(6)
                   .Rotulo(QString(), 0, 0, 190, 5)
                   .Centro()
                   .Nome(QStringLiteral("periodo"));
    // The group breaks when the name changes from one row to the next, so it relies on the query
    // sorting by strOficialJustica first; unsorted rows would split a bailiff into several groups.
    Grupo& porOficial = rel.AgruparPor(QStringLiteral("strOficialJustica")).RepetirCabecalho();
    Banda& cab = porOficial.Cabecalho().Altura(12);
    cab.Campo(QStringLiteral("strOficialJustica"), 0, 0.5, 190, 5)
        .Nome(QStringLiteral("strOficialJustica"))
        .Negrito();
    cab.Rotulo(QStringLiteral("Situação Mandado"), 0, 6.5, 150, 5).Negrito();
    cab.Rotulo(QStringLiteral("Qtd. no Prazo"), 150, 6.5, 40, 5).Negrito().Direita();
    QRBand2->Altura(5);
    QRBand2->Campo(QStringLiteral("strMandadoHistoricoSituacao"), 0, 0.5, 150, 4)
        .Nome(QStringLiteral("strMandadoHistoricoSituacao"));
    QRBand2->Campo(QStringLiteral("Qtd_Dentro_Prazo"), 150, 0.5, 40, 4)
        .Nome(QStringLiteral("Qtd_Dentro_Prazo"))
        .Direita();
    Banda& rodape = porOficial.Rodape().Altura(6);
    rodape.Rotulo(QStringLiteral("Total"), 110, 0.5, 40, 5).Negrito();
    // Passing the group limits the sum to one bailiff: rows of 4 and 3 print a total of 7, and the
    // next bailiff starts afresh.
    rodape
        .ValorTotal(rel.Somar(QStringLiteral("Qtd_Dentro_Prazo"), &porOficial), QStringLiteral("0"),
                    150, 0.5, 40, 5)
        .Nome(QStringLiteral("TotalOficial"))
        .Direita();
}

// Takes only the dates and reads the district from the session itself, where the other two reports
// receive it in the filter. Its statement names the bounds DataInicial and DataFinal, so those
// names go to Limites.
void TFormRelatorioQuantidadeMandadoSituacaoOficial::Preparar(const QDate& inicio,
                                                              const QDate& fim) {
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlSituacaoOficial);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    Limites(sqlPrincipal, "DataInicial", "DataFinal", inicio, fim);
    periodo->texto =
        lancamento::LegendaPeriodo(QStringLiteral("Período: "), inicio, QStringLiteral(" a "), fim);
}

// ---------------------------------------------------------------- the twin dialogs

TFormSelecionarDataOficialJustica::TFormSelecionarDataOficialJustica(QWidget* dono)
    : TFormSelecionarData(dono) {
    setObjectName(QStringLiteral("FormSelecionarDataOficialJustica"));
    setWindowTitle(QStringLiteral("Selecione a Data e o Oficial de Justiça"));
    CkOficialJustica =
        Caixa(this, "CkOficialJustica", QStringLiteral("Listar todos os Oficiais de Justiça"));
    intOficialJusticaId = NovaListaFiltro(
        this, QStringLiteral("intOficialJusticaId"), QStringLiteral("intOficialJusticaId"),
        {QStringLiteral("strOficialJustica\t40\tOficial de Justiça")});
    // Needs both widgets created and the base constructor finished, since it inserts them into the
    // layout built there.
    AcrescentarEscolha(this, CkOficialJustica, intOficialJusticaId);
    // A bailiff must be chosen.
    CkOficialJustica->setEnabled(false);
}

// The list is filled when the dialog is shown, not in the constructor, using the session's
// district at that moment. It is enabled explicitly because the disabled box will not send the
// signal that would do so.
void TFormSelecionarDataOficialJustica::FormShow() {
    TFormSelecionarData::FormShow();
    CarregarListaFiltro(intOficialJusticaId, kSqlOficiaisComZona,
                        {{"intMunicipioComarcaId", Sessao().ComarcaId}});
    intOficialJusticaId->setEnabled(true);
}

// The base handler runs only once all the checks pass; a failed one returns first, leaving the
// clerk in the dialog to correct the field.
void TFormSelecionarDataOficialJustica::btnImprimirClick() {
    if (!PeriodoEEscolhaValidos(*this, CkOficialJustica, intOficialJusticaId,
                                QStringLiteral("O Oficial de Justiça deve ser informado")))
        return;
    TFormSelecionarData::btnImprimirClick();
}

TFormSelecionarDataSetor::TFormSelecionarDataSetor(QWidget* dono) : TFormSelecionarData(dono) {
    setObjectName(QStringLiteral("FormSelecionarDataSetor"));
    setWindowTitle(QStringLiteral("Selecione a Data e o Setor"));
    chkSetor = Caixa(this, "chkSetor", QStringLiteral("Considerar  os Setores"));
    IntSetorId = NovaListaFiltro(this, QStringLiteral("IntSetorId"), QStringLiteral("intSetorId"),
                                 {QStringLiteral("strSetor\t40\tSetor")});
    AcrescentarEscolha(this, chkSetor, IntSetorId);
    // A sector must be chosen.
    chkSetor->setEnabled(false);
}

// The parameter keeps the name intMunicipioComarcaId, as written in kSqlSetores, although the
// column it is compared with is intMunicipioId.
void TFormSelecionarDataSetor::FormShow() {
    TFormSelecionarData::FormShow();
    CarregarListaFiltro(IntSetorId, kSqlSetores, {{"intMunicipioComarcaId", Sessao().ComarcaId}});
    IntSetorId->setEnabled(true);
}

void TFormSelecionarDataSetor::btnImprimirClick() {
    if (!PeriodoEEscolhaValidos(*this, chkSetor, IntSetorId,
                                QStringLiteral("O Setor deve ser informado")))
        return;
    TFormSelecionarData::btnImprimirClick();
}

bool LancarQuantitativoOficialJustica(QWidget* dono,
                                      const std::function<void(TFormRelatorioBasico&)>& mostrar) {
    return Lancar<TFormSelecionarDataOficialJustica, TFormRelatorioQuantitativoOficialJustica>(
        dono, &TFormSelecionarDataOficialJustica::intOficialJusticaId, mostrar);
}

bool LancarQuantitativoSetor(QWidget* dono,
                             const std::function<void(TFormRelatorioBasico&)>& mostrar) {
    return Lancar<TFormSelecionarDataSetor, TFormRelatorioQuantitativoSetor>(
        dono, &TFormSelecionarDataSetor::IntSetorId, mostrar);
}

// ---------------------------------------------------------------- the period dialog

TFormEscolherPeriodo::TFormEscolherPeriodo(QWidget* dono) : QDialog(dono) {
    setObjectName(QStringLiteral("FormEscolherPeriodo"));
    setWindowTitle(QStringLiteral("Definir Período"));
    auto* grupo = new QGroupBox(QStringLiteral("Período"), this);
    // The pickers are children of the group box, and the box is a child of the dialog, so Qt
    // destroys them all with the dialog and nothing here needs deleting.
    DataInicial = new TwwDBDateTimePicker(grupo, QStringLiteral("DataInicial"));
    DataFinal = new TwwDBDateTimePicker(grupo, QStringLiteral("DataFinal"));
    auto* datas = new QGridLayout(grupo);
    datas->addWidget(new QLabel(QStringLiteral("Data inicial:"), grupo), 0, 0);
    datas->addWidget(DataInicial, 0, 1);
    datas->addWidget(new QLabel(QStringLiteral("Data final:"), grupo), 1, 0);
    datas->addWidget(DataFinal, 1, 1);
    btnImprimir = BotaoTexto(this, QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"));
    btnCancelar = BotaoTexto(this, QStringLiteral("btnCancelar"), QStringLiteral("&Cancelar"));
    connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { reject(); });
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnImprimir);
    botoes->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grupo);
    layout->addLayout(botoes);
}

// Checks that both dates are filled in before reading them, then refuses an end earlier than the
// start; equal dates pass. The handler does not call accept, so the dialog stays open after the
// report and another period can be printed.
void TFormEscolherPeriodo::btnImprimirClick() {
    if (!DataPreenchida(DataInicial) || !DataPreenchida(DataFinal)) {
        MensagemErro(QStringLiteral("Data inválida."));
        return;
    }
    const QDate inicio = DataInicial->Date().date();
    const QDate fim = DataFinal->Date().date();
    if (fim < inicio) {
        MensagemErro(QStringLiteral("Período inválido. Tente novamente."));
        return;
    }
    // The lambdas use the local dates by reference, so they are meant to run during this call. The
    // result is not used, as the dialog behaves the same either way.
    lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            auto relatorio = std::make_unique<TFormRelatorioQuantidadeMandadoSituacaoOficial>();
            relatorio->Preparar(inicio, fim);
            relatorio->sqlPrincipal.Open();
            return relatorio;
        },
        [&](TFormRelatorioBasico& relatorio) {
            // Mostrar, when set, receives the opened report in place of the preview, the same hook
            // that the Lancar functions take as an argument.
            if (Mostrar)
                Mostrar(relatorio);
            else
                relatorio.Visualizar(this);
        });
}
