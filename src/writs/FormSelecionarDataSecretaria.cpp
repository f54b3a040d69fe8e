/*
 * Lets the user choose the period, office, bailiff and layout of the bailiff productivity report,
 * then runs that report. A Preparar... call comes first and sets the period and the central's
 * check box, and in the bailiff's case the fixed bailiff. The first show then runs FormShow, which
 * decides from that and from the session which lists are open or locked. On "&Imprimir", Dados
 * gathers the state for the refusal check, and only a filter that passes clears Cancelado and
 * accepts the dialog. ImprimirProdutividadeOficial afterwards reads Filtro and Analitico from the
 * closed dialog, so the dialog object must still exist then.
 */
#include "writs/FormSelecionarDataSecretaria.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/ListasFiltro.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/db/Query.h"
#include "writs/FormRelatorioProdutividadeOficialJustica.h"

using produtividade::DadosFiltroProdutividade;
using produtividade::FiltroProdutividade;

namespace {

// The district comes from the session, so the list holds no office of another district.
const QString kSqlCartorio = QStringLiteral(
    "select intCartorioId, strCartorio, intMunicipioComarcaId from tblCartorio"
    " where intMunicipioComarcaId = :intMunicipioComarcaId order by strCartorio");
// The bailiffs linked to an office of the district.
const QString kSqlOficialJustica = QStringLiteral(
    "select distinct oj.intOficialJusticaId, oj.strOficialJustica from tblOficialJustica oj"
    "  join tblCartorioOficialJustica co on co.intOficialJusticaId = oj.intOficialJusticaId"
    " where co.intMunicipioComarcaId = :intMunicipioComarcaId order by oj.strOficialJustica");
// The fixed bailiff, linked to an office or not.
const QString kSqlOficialFixo = QStringLiteral(
    "select intOficialJusticaId, strOficialJustica from tblOficialJustica"
    " where intOficialJusticaId = :intOficialJusticaId");
// A user may have several bailiff rows: the lowest id wins, so the answer is the same at each
// opening. A null participation flag reads as 'N'.
const QString kSqlOficialDoUsuario = QStringLiteral(
    "select coalesce(bolParticipaCentralMandados, 'N') as bolParticipaCentralMandados,"
    " intOficialJusticaId, strOficialJustica from tblOficialJustica"
    " where intUsuarioId = :intUsuarioId order by intOficialJusticaId limit 1");

// The parent given here owns the box, so nobody deletes it by hand. The object name goes through
// Latin-1 and must stay plain ASCII, while the visible text comes as a QString because it may hold
// accents.
QCheckBox* Caixa(QWidget* pai, const char* nome, const QString& texto) {
    auto* caixa = new QCheckBox(texto, pai);
    caixa->setObjectName(QString::fromLatin1(nome));
    return caixa;
}

}  // namespace

TFormSelecionarDataSecretaria::TFormSelecionarDataSecretaria(QWidget* dono) : QDialog(dono) {
    setObjectName(QStringLiteral("FormSelecionarDataSecretaria"));
    setWindowTitle(QStringLiteral("Produtividade de Oficial Justiça"));
    setModal(true);
    // The object names repeat the member names, so a control can also be found by name from
    // outside.
    DataInicial = new TwwDBDateTimePicker(this, QStringLiteral("DataInicial"));
    DataFinal = new TwwDBDateTimePicker(this, QStringLiteral("DataFinal"));
    intCartorioId =
        NovaListaFiltro(this, QStringLiteral("intCartorioId"), QStringLiteral("intCartorioId"),
                        {QStringLiteral("strCartorio\t40\tSecretaria")});
    bolTodasSecretarias =
        Caixa(this, "bolTodasSecretarias", QStringLiteral("Todas as Secretarias"));
    intOficialJusticaId = NovaListaFiltro(
        this, QStringLiteral("intOficialJusticaId"), QStringLiteral("intOficialJusticaId"),
        {QStringLiteral("strOficialJustica\t40\tOficial de Justiça")});
    bolTodosOficiasJustica =
        Caixa(this, "bolTodosOficiasJustica", QStringLiteral("Todos os Oficiais de Justiça"));
    chkSomenteCentral =
        Caixa(this, "chkSomenteCentral", QStringLiteral("Participante(s) da central de mandados"));
    rdgTipoRelatorio = new QGroupBox(QStringLiteral("Tipo do Relatório "), this);
    rdgTipoRelatorio->setObjectName(QStringLiteral("rdgTipoRelatorio"));
    // Both buttons have the group box as parent, and Qt makes sibling radio buttons exclusive.
    // Given another parent, one of them could be checked together with the other.
    rbSintetico = new QRadioButton(QStringLiteral("Sintético"), rdgTipoRelatorio);
    rbSintetico->setObjectName(QStringLiteral("rbSintetico"));
    rbAnalitico = new QRadioButton(QStringLiteral("Analítico"), rdgTipoRelatorio);
    rbAnalitico->setObjectName(QStringLiteral("rbAnalitico"));
    rbSintetico->setChecked(true);
    auto* tipos = new QHBoxLayout(rdgTipoRelatorio);
    tipos->addWidget(rbSintetico);
    tipos->addWidget(rbAnalitico);
    cmdImprimir = BotaoTexto(this, QStringLiteral("cmdImprimir"), QStringLiteral("&Imprimir"));
    cmdSair = BotaoTexto(this, QStringLiteral("cmdSair"), QStringLiteral("&Sair"));

    // The boxes are tied to clicked, which Qt emits for the user's clicks but not for setChecked.
    // FormShow and the Preparar... methods can therefore tick boxes without running these
    // handlers, and FormShow has to set the enabled state of the lists itself.
    connect(bolTodasSecretarias, &QCheckBox::clicked, this, [this] { bolTodasSecretariasClick(); });
    connect(bolTodosOficiasJustica, &QCheckBox::clicked, this,
            [this] { bolTodosOficiasJusticaClick(); });
    connect(chkSomenteCentral, &QCheckBox::clicked, this, [this] { chkSomenteCentralClick(); });
    connect(cmdImprimir, &QPushButton::clicked, this, [this] { cmdImprimirClick(); });
    // Cancelado is not touched here, so it keeps its initial true and the caller knows that no
    // report is wanted.
    connect(cmdSair, &QPushButton::clicked, this, [this] { reject(); });

    auto* grade = new QGridLayout;
    grade->addWidget(Rotulo(this, QStringLiteral("lblPeriodo"), QStringLiteral("Período")), 0, 0);
    auto* datas = new QHBoxLayout;
    datas->addWidget(DataInicial);
    datas->addWidget(new QLabel(QStringLiteral("a"), this));
    datas->addWidget(DataFinal);
    datas->addStretch();
    grade->addLayout(datas, 0, 1, 1, 2);
    grade->addWidget(Rotulo(this, QStringLiteral("lblSecretaria"), QStringLiteral("Secretaria")), 1,
                     0);
    grade->addWidget(intCartorioId, 1, 1);
    grade->addWidget(bolTodasSecretarias, 1, 2);
    grade->addWidget(
        Rotulo(this, QStringLiteral("lblOficialJustica"), QStringLiteral("Oficial de Justiça")), 2,
        0);
    grade->addWidget(intOficialJusticaId, 2, 1);
    grade->addWidget(bolTodosOficiasJustica, 2, 2);
    // Only the column of the two lists takes the extra width when the dialog is widened.
    grade->setColumnStretch(1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdImprimir);
    botoes->addWidget(cmdSair);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grade);
    layout->addWidget(chkSomenteCentral);
    layout->addWidget(rdgTipoRelatorio);
    layout->addLayout(botoes);
    resize(560, 230);

    TSessao& sessao = Sessao();
    // Both lists are loaded while the dialog is built, so the session's connection and district
    // must be ready before that. FormShow later only selects in them, except for a fixed bailiff,
    // whose list it loads again.
    CarregarListaFiltro(intCartorioId, kSqlCartorio, {{"intMunicipioComarcaId", sessao.ComarcaId}});
    CarregarListaFiltro(intOficialJusticaId, kSqlOficialJustica,
                        {{"intMunicipioComarcaId", sessao.ComarcaId}});
}

// The rule works out the two dates from today's date. The pickers take a date with a time, so each
// date goes in as the start of its day; Dados and Filtro read back only the date part.
void TFormSelecionarDataSecretaria::PeriodoPadrao() {
    const auto [inicio, fim] = produtividade::PeriodoPadraoProdutividade(QDate::currentDate());
    DataInicial->SetDate(inicio.startOfDay());
    DataFinal->SetDate(fim.startOfDay());
}

// The box follows the session's setting, but stays open to the user, who can still change it.
void TFormSelecionarDataSecretaria::PrepararSecretaria() {
    chkSomenteCentral->setChecked(Sessao().UsaCentralMandados);
    PeriodoPadrao();
}

void TFormSelecionarDataSecretaria::PrepararCentral() {
    chkSomenteCentral->setChecked(true);
    PeriodoPadrao();
}

// Looks up the bailiff of the logged-in user and notes his id for FormShow, which does the actual
// locking. It must therefore run before the first show. If the user has no bailiff row,
// FixarOficialJustica stays as it was and the central's box is unticked.
void TFormSelecionarDataSecretaria::PrepararOficialJustica() {
    TSessao& sessao = Sessao();
    Query oficial(sessao.Conexao, kSqlOficialDoUsuario);
    oficial.ParamByName("intUsuarioId") = sessao.UsuarioId;
    oficial.Open();
    if (!oficial.IsEmpty()) {
        FixarOficialJustica = true;
        OficialJusticaFixo = oficial.FieldByName("intOficialJusticaId").AsString();
        intOficialJusticaId->setEditText(oficial.FieldByName("strOficialJustica").AsString());
    }
    // IsEmpty is tested first so that no field is read from an empty result. A row with 'S' ticks
    // the box; 'N', or a null turned into 'N' by the query, leaves it unticked.
    chkSomenteCentral->setChecked(!oficial.IsEmpty() &&
                                  oficial.FieldByName("bolParticipaCentralMandados").AsString() ==
                                      QStringLiteral("S"));
    PeriodoPadrao();
}

// Qt sends a show event each time the dialog appears, not only the first time. The flag limits
// FormShow to the first one; without it, hiding and showing the dialog again would throw away the
// user's choices.
void TFormSelecionarDataSecretaria::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (mostrado_) return;
    mostrado_ = true;
    FormShow();
}

void TFormSelecionarDataSecretaria::FormShow() {
    TSessao& sessao = Sessao();
    intCartorioId->setEnabled(true);
    intOficialJusticaId->setEnabled(true);
    DataInicial->setFocus();
    // This case returns early, so the rules on the user's office below do not apply to a bailiff:
    // he reports on all offices, but only on himself.
    if (FixarOficialJustica) {
        bolTodasSecretarias->setChecked(true);
        bolTodasSecretarias->setEnabled(false);
        intCartorioId->Limpar();
        intCartorioId->setEnabled(false);
        bolTodosOficiasJustica->setChecked(false);
        bolTodosOficiasJustica->setEnabled(false);
        // The bailiff need not be linked to an office of the district.
        CarregarListaFiltro(intOficialJusticaId, kSqlOficialFixo,
                            {{"intOficialJusticaId", OficialJusticaFixo.toInt()}});
        // The value is selected after the reload, when the list holds the bailiff's row. The id is
        // kept as text for this call and turned into a number only for the query.
        intOficialJusticaId->SetLookupValue(OficialJusticaFixo);
        intOficialJusticaId->setEnabled(false);
        return;
    }
    // A session without an office, or one that sees the pre-distribution menu, may choose offices
    // freely. With CartorioId 0 the report starts with all offices; with CartorioId 7 and no such
    // menu, office 7 is selected and locked below.
    if (sessao.CartorioId < 1 || sessao.MenuVisivel(QStringLiteral("menuPreDistribuicao"))) {
        bolTodasSecretarias->setChecked(true);
        bolTodasSecretarias->setEnabled(true);
        intCartorioId->Limpar();
        intCartorioId->setEnabled(false);
    } else {
        // A clerk of one office reports on his own office.
        bolTodasSecretarias->setChecked(false);
        bolTodasSecretarias->setEnabled(false);
        intCartorioId->SetLookupValue(QString::number(sessao.CartorioId));
        intCartorioId->setEnabled(false);
    }
    // Both kinds of user start with all bailiffs and may untick the box, which opens the list.
    bolTodosOficiasJustica->setChecked(true);
    bolTodosOficiasJustica->setEnabled(true);
    intOficialJusticaId->Limpar();
    intOficialJusticaId->setEnabled(false);
}

// The selection is not cleared here; it has no effect while the box is ticked, because Filtro then
// skips the list.
void TFormSelecionarDataSecretaria::bolTodasSecretariasClick() {
    intCartorioId->setEnabled(!bolTodasSecretarias->isChecked());
}

void TFormSelecionarDataSecretaria::bolTodosOficiasJusticaClick() {
    intOficialJusticaId->setEnabled(!bolTodosOficiasJustica->isChecked());
}

// A fixed bailiff has "all bailiffs" unticked, so running that handler for him would open the
// locked list and let him pick someone else.
void TFormSelecionarDataSecretaria::chkSomenteCentralClick() {
    if (!FixarOficialJustica) bolTodosOficiasJusticaClick();
}

bool TFormSelecionarDataSecretaria::Analitico() const {
    return rbAnalitico->isChecked();
}

// Only collects facts for RecusaFiltroProdutividade and refuses nothing itself. The filled flags
// travel beside the dates, so the rule can tell a blank date from a typed one.
DadosFiltroProdutividade TFormSelecionarDataSecretaria::Dados() const {
    DadosFiltroProdutividade d;
    d.DataInicialPreenchida = DataPreenchida(DataInicial);
    d.DataFinalPreenchida = DataPreenchida(DataFinal);
    d.Inicio = DataInicial->Date().date();
    d.Fim = DataFinal->Date().date();
    d.TodasSecretarias = bolTodasSecretarias->isChecked();
    d.SecretariaEscolhida = IdEscolhido(intCartorioId).has_value();
    d.TodosOficiais = bolTodosOficiasJustica->isChecked();
    // A fixed bailiff counts as chosen whatever the list shows.
    d.OficialEscolhido = FixarOficialJustica || IdEscolhido(intOficialJusticaId).has_value();
    return d;
}

// An office or bailiff that is not restricted is left as FiltroProdutividade creates it. With
// office 7 chosen and all bailiffs ticked, Cartorio becomes 7 and Oficial is not assigned.
FiltroProdutividade TFormSelecionarDataSecretaria::Filtro() const {
    FiltroProdutividade f;
    f.Inicio = DataInicial->Date().date();
    f.Fim = DataFinal->Date().date();
    f.Comarca = Sessao().ComarcaId;
    if (!bolTodasSecretarias->isChecked()) {
        f.Cartorio = IdEscolhido(intCartorioId);
        f.NomeCartorio = intCartorioId->DisplayValue();
    }
    // The fixed id goes before the check box and the list, so neither can widen a bailiff's own
    // report.
    if (FixarOficialJustica)
        f.Oficial = OficialJusticaFixo.toInt();
    else if (!bolTodosOficiasJustica->isChecked())
        f.Oficial = IdEscolhido(intOficialJusticaId);
    f.SomenteCentral = chkSomenteCentral->isChecked();
    return f;
}

// A refusal is shown and the dialog stays open with its values for correction. Cancelado is
// cleared before accept, so whoever waits on the dialog finds it already set.
void TFormSelecionarDataSecretaria::cmdImprimirClick() {
    if (const auto recusa = produtividade::RecusaFiltroProdutividade(Dados())) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    Cancelado = false;
    accept();
}

bool ImprimirProdutividadeOficial(const TFormSelecionarDataSecretaria& dialogo,
                                  const std::function<void(TFormRelatorioBasico&)>& mostrar) {
    // Filter and layout are copied first, so the steps below no longer depend on the controls. The
    // preview gets the dialog's parent as owner, since the dialog itself is closed by now.
    const FiltroProdutividade filtro = dialogo.Filtro();
    const bool analitico = dialogo.Analitico();
    QWidget* dono = dialogo.parentWidget();
    // Both functions capture local variables by reference, so they may only be called before this
    // function returns.
    return lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            std::unique_ptr<TFormRelatorioProdutividadeOficialJustica> relatorio;
            if (analitico)
                relatorio = std::make_unique<TFormRelatorioProdutividadeOficialJusticaAnalitico>();
            else
                relatorio = std::make_unique<TFormRelatorioProdutividadeOficialJusticaSintetico>();
            // The filter has to be in the report before its query is opened.
            relatorio->Preparar(filtro);
            relatorio->sqlPrincipal.Open();
            return relatorio;
        },
        [&](TFormRelatorioBasico& relatorio) {
            // An empty std::function tests false, and calling it would throw, hence the choice.
            if (mostrar)
                mostrar(relatorio);
            else
                relatorio.Visualizar(dono);
        });
}
