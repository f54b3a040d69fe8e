/*
 * Gathers the filter for a family of writ reports and launches the one given by TipoRelatorio,
 * which also decides which controls are shown or open. PrepararTipo and, for a bailiff,
 * FixarOficialDoUsuario must run before FormShow, because FormShow loads and locks the lists from
 * what they left and from the session's menus and office. Each "&Imprimir" checks Dados, turns the
 * controls into a FiltroMandados and builds, opens and shows the report without closing the
 * dialog. The productivity report is then also offered as a CSV file.
 */
#include "writs/FormSelecionarDataVaraOficial.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

#include "framework/ArquivoCsv.h"
#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/ListasFiltro.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"
#include "writs/RelatoriosMandadosLayouts.h"

using namespace relatorio_mandados;

namespace {

// The district's offices that have a court, only those of the central of
// writs' courts for its users.
const QString kSqlCartorio = QStringLiteral(
    "select distinct c.intCartorioId, c.strCartorio from tblCartorio c\n"
    "  join tblVaraCartorio vc on vc.intCartorioId = c.intCartorioId"
    " and vc.intMunicipioComarcaId = c.intMunicipioComarcaId\n"
    "  join tblVara v on v.intVaraId = vc.intVaraId"
    " and v.intMunicipioComarcaId = vc.intMunicipioComarcaId\n"
    " where vc.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "--2\n"
    " order by c.intCartorioId");
// Takes the place of the "--2" marker in the office query. Left in place, the marker is just an
// SQL comment, so the query also runs without the condition. The marker needs its own line:
// anything after it on that line, such as the "order by", would be commented out too.
const QString kCartorioCentral = QStringLiteral("   and v.bolUsaCentralMandados = 'S'");

// Whether an office of the district holds the bailiff today.
const QString kVinculoAtual = QStringLiteral(
    "(select 1 from tblCartorioOficialJustica co"
    " where co.intOficialJusticaId = oj.intOficialJusticaId"
    " and co.intMunicipioComarcaId = :intMunicipioComarcaId"
    " and getdate() between coalesce(co.dtaInicio, '-infinity') and coalesce(co.dtaTermino, 'infinity'))");

// The central's bailiffs: its own (active while no office holds them) and the
// offices' bailiffs it lends.
const QString kSqlOficialCentral =
    QStringLiteral(
        "select 'Ativo' as status, oj.intOficialJusticaId,"
        " upper(oj.strOficialJustica) as strOficialJustica\n"
        "  from tblOficialJustica oj\n"
        " where oj.bolParticipaCentralMandados = 'S' and not exists ") +
    kVinculoAtual +
    QStringLiteral(
        "\n--01\n"
        "union\n"
        "select 'Inativo', oj.intOficialJusticaId, upper(oj.strOficialJustica)\n"
        "  from tblOficialJustica oj\n"
        " where oj.bolParticipaCentralMandados = 'N' and exists ") +
    kVinculoAtual + QStringLiteral("\n--01\n order by 1, 3");

// The offices' own bailiffs, active while their link runs.
const QString kSqlOficialCartorio = QStringLiteral(
    "select distinct case when coalesce(co.dtaTermino, 'infinity') > getdate()"
    " then 'Ativo' else 'Inativo' end as status, oj.intOficialJusticaId,"
    " upper(oj.strOficialJustica) as strOficialJustica\n"
    "  from tblCartorioOficialJustica co\n"
    "  join tblOficialJustica oj on oj.intOficialJusticaId = co.intOficialJusticaId\n"
    " where co.intMunicipioComarcaId = :intMunicipioComarcaId"
    " and oj.bolParticipaCentralMandados = 'N'\n"
    "--01\n"
    " order by 1, 3");
// Takes the place of "--01", which stands once in the offices' query and once in each half of the
// central's union. Both halves must get it, or the other half would still list the remaining
// bailiffs. Every query that carries the marker has to name the bailiff table oj.
const QString kOficialFixo =
    QStringLiteral("   and oj.intOficialJusticaId = :intOficialJusticaFixo");

// Loaded by FormShow only for the type that shows the group panel.
const QString kSqlDocumentoGrupo =
    QStringLiteral("select intDocumentoGrupoId, strGrupo from tblDocumentoGrupo order by strGrupo");
// Loaded by FormShow only for the types that open the situation panel.
const QString kSqlMandadoHistoricoSituacao = QStringLiteral(
    "select intMandadoHistoricoSituacaoId, strMandadoHistoricoSituacao"
    " from tblMandadoHistoricoSituacao order by strMandadoHistoricoSituacao");

// When several bailiff rows belong to the user, the lowest id is taken, so the choice does not
// vary between openings.
const QString kSqlOficialDoUsuario = QStringLiteral(
    "select intOficialJusticaId, strOficialJustica from tblOficialJustica"
    " where intUsuarioId = :intUsuarioId order by intOficialJusticaId limit 1");

// The name must be plain ASCII, as it is read as Latin-1; the text may hold accents.
QCheckBox* Caixa(QWidget* pai, const char* nome, const QString& texto) {
    auto* caixa = new QCheckBox(texto, pai);
    caixa->setObjectName(QString::fromLatin1(nome));
    return caixa;
}

// The parent matters here: Qt makes radio buttons with the same parent exclusive. The urgency pair
// hangs from the dialog and the period pair from pnlPeriodo, so a choice in one pair does not undo
// the other.
QRadioButton* Radio(QWidget* pai, const char* nome, const QString& texto) {
    auto* radio = new QRadioButton(texto, pai);
    radio->setObjectName(QString::fromLatin1(nome));
    return radio;
}

// A bare container, so that a label, list and check box can be hidden or disabled in one call.
QWidget* Painel(QWidget* pai, const char* nome) {
    auto* painel = new QWidget(pai);
    painel->setObjectName(QString::fromLatin1(nome));
    return painel;
}

// The file suggested for the productivity export, in the user's documents.
QString ArquivoSugerido() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("Relatório da Produtividade por Oficial de Justiça.csv"));
}

}  // namespace

TFormSelecionarDataVaraOficial::TFormSelecionarDataVaraOficial(QWidget* dono)
    : TDialogoFiltroRelatorio(dono, QStringLiteral("FormSelecionarDataVaraOficial"),
                              QStringLiteral("Selecionar Data, Vara e Oficial de Justiça")) {
    // The button already exists when this body runs; only its object name changes, and code goes
    // on using the member btnImprimir.
    btnImprimir->setObjectName(QStringLiteral("btnPesquisar"));
    // Empty until PrepararTipo puts the report's title in it.
    lblTipoRelatorio = Rotulo(this, QStringLiteral("lblTipoRelatorio"), QString());
    QFont negrito = lblTipoRelatorio->font();
    negrito.setBold(true);
    lblTipoRelatorio->setFont(negrito);

    lblSecretaria = Rotulo(this, QStringLiteral("lblSecretaria"), QStringLiteral("Secretaria"));
    // The control speaks of a secretariat, but its key is intCartorioId, the same id that the
    // session's CartorioId holds.
    intSecretariaId =
        NovaListaFiltro(this, QStringLiteral("intSecretariaId"), QStringLiteral("intCartorioId"),
                        {QStringLiteral("strCartorio\t40\tSecretaria")});
    CkSecretaria = Caixa(this, "CkSecretaria", QStringLiteral("Todas"));
    lblOficial = Rotulo(this, QStringLiteral("lblOficial"), QStringLiteral("Oficial de Justiça"));
    // The second column shows the 'Ativo' or 'Inativo' that the bailiff queries compute, so both
    // must return a field named status.
    intOficialJusticaId = NovaListaFiltro(
        this, QStringLiteral("intOficialJusticaId"), QStringLiteral("intOficialJusticaId"),
        {QStringLiteral("strOficialJustica\t40\tOficial de Justiça"),
         QStringLiteral("status\t8\tStatus")});
    ckOficial = Caixa(this, "ckOficial", QStringLiteral("Todos"));
    lblMandados = Rotulo(this, QStringLiteral("lblMandados"), QStringLiteral("Mandados"));
    rdBtnUrgente = Radio(this, "rdBtnUrgente", QStringLiteral("Urgentes"));
    rdBtnTodos = Radio(this, "rdBtnTodos", QStringLiteral("Todos"));

    pnlPeriodo = Painel(this, "pnlPeriodo");
    lblPeriodo = Rotulo(pnlPeriodo, QStringLiteral("lblPeriodo"), QStringLiteral("Período"));
    rbMovimentacao = Radio(pnlPeriodo, "rbMovimentacao", QStringLiteral("Movimentação Expediente"));
    rbDistribuicao = Radio(pnlPeriodo, "rbDistribuicao", QStringLiteral("Distribuição Expediente"));
    rbMovimentacao->setChecked(true);
    DataInicial = new TwwDBDateTimePicker(pnlPeriodo, QStringLiteral("DataInicial"));
    DataFinal = new TwwDBDateTimePicker(pnlPeriodo, QStringLiteral("DataFinal"));
    auto* periodo = new QGridLayout(pnlPeriodo);
    periodo->setContentsMargins(0, 0, 0, 0);
    periodo->addWidget(lblPeriodo, 0, 0, 1, 3);
    periodo->addWidget(rbMovimentacao, 1, 0);
    periodo->addWidget(rbDistribuicao, 1, 1, 1, 2);
    periodo->addWidget(DataInicial, 2, 0);
    periodo->addWidget(new QLabel(QStringLiteral("a"), pnlPeriodo), 2, 1);
    periodo->addWidget(DataFinal, 2, 2);
    chkSituacaoAtual =
        Caixa(this, "chkSituacaoAtual",
              QStringLiteral("Mostrar conforme situação atual - independente de datas"));
    // Hidden from the start; FormShow reveals it only for kNaoDevolvidos.
    chkSituacaoAtual->hide();

    pnlDocumentoGrupo = Painel(this, "pnlDocumentoGrupo");
    chkDocGrupoTodos = Caixa(pnlDocumentoGrupo, "chkDocGrupoTodos", QStringLiteral("Todos"));
    chkDocGrupoTodos->setChecked(true);
    intDocumentoGrupoId = NovaListaFiltro(pnlDocumentoGrupo, QStringLiteral("intDocumentoGrupoId"),
                                          QStringLiteral("intDocumentoGrupoId"),
                                          {QStringLiteral("strGrupo\t40\tGrupo Documento")});
    // Disabled by hand because the box was ticked before its toggled signal was connected further
    // down, so nothing reacted to that first tick. The situation list below needs the same.
    intDocumentoGrupoId->setEnabled(false);
    auto* grupo = new QHBoxLayout(pnlDocumentoGrupo);
    grupo->setContentsMargins(0, 0, 0, 0);
    grupo->addWidget(Rotulo(pnlDocumentoGrupo, QStringLiteral("lblDocumentoGrupo"),
                            QStringLiteral("Grupo Documento")));
    grupo->addWidget(intDocumentoGrupoId, 1);
    grupo->addWidget(chkDocGrupoTodos);
    pnlDocumentoGrupo->hide();

    pnlSituacao = Painel(this, "pnlSituacao");
    chkSituacaoTodas = Caixa(pnlSituacao, "chkSituacaoTodas", QStringLiteral("Todas"));
    chkSituacaoTodas->setChecked(true);
    intMandadoHistoricoSituacaoId =
        NovaListaFiltro(pnlSituacao, QStringLiteral("intMandadoHistoricoSituacaoId"),
                        QStringLiteral("intMandadoHistoricoSituacaoId"),
                        {QStringLiteral("strMandadoHistoricoSituacao\t40\tSituação")});
    intMandadoHistoricoSituacaoId->setEnabled(false);
    auto* situacao = new QHBoxLayout(pnlSituacao);
    situacao->setContentsMargins(0, 0, 0, 0);
    situacao->addWidget(
        Rotulo(pnlSituacao, QStringLiteral("lblSituacao"), QStringLiteral("Situação do Mandado")));
    situacao->addWidget(intMandadoHistoricoSituacaoId, 1);
    situacao->addWidget(chkSituacaoTodas);
    // The panel stays visible but closed, which also closes its children. FormShow opens it for
    // the types that filter by situation, and the list then still obeys its own "Todas" box.
    pnlSituacao->setEnabled(false);

    // These two react to the user's clicks only, so code that ticks them must call the handler
    // itself, as FormShow does. The boxes connected to toggled below also react to setChecked.
    connect(CkSecretaria, &QCheckBox::clicked, this, [this] { CkSecretariaClick(); });
    connect(ckOficial, &QCheckBox::clicked, this, [this] { ckOficialClick(); });
    connect(chkDocGrupoTodos, &QCheckBox::toggled, this,
            [this](bool todos) { intDocumentoGrupoId->setEnabled(!todos); });
    connect(chkSituacaoTodas, &QCheckBox::toggled, this,
            [this](bool todas) { intMandadoHistoricoSituacaoId->setEnabled(!todas); });
    // The current situation does not depend on dates, so the whole period block disappears while
    // the box is ticked and returns when it is unticked.
    connect(chkSituacaoAtual, &QCheckBox::toggled, this,
            [this](bool atual) { pnlPeriodo->setVisible(!atual); });

    auto* grade = new QGridLayout;
    grade->addWidget(lblSecretaria, 0, 0);
    grade->addWidget(intSecretariaId, 0, 1);
    grade->addWidget(CkSecretaria, 0, 2);
    grade->addWidget(lblOficial, 1, 0);
    grade->addWidget(intOficialJusticaId, 1, 1);
    grade->addWidget(ckOficial, 1, 2);
    auto* mandados = new QHBoxLayout;
    mandados->addWidget(rdBtnUrgente);
    mandados->addWidget(rdBtnTodos);
    mandados->addStretch();
    grade->addWidget(lblMandados, 2, 0);
    grade->addLayout(mandados, 2, 1, 1, 2);
    grade->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTipoRelatorio);
    layout->addLayout(grade);
    layout->addWidget(pnlPeriodo);
    layout->addWidget(chkSituacaoAtual);
    layout->addWidget(pnlDocumentoGrupo);
    layout->addWidget(pnlSituacao);
    layout->addLayout(LinhaBotoes());
    resize(520, 330);
}

// Adapts a newly built dialog to one report type. The changes are not undone by a second call:
// controls hidden for one type would stay hidden for the next, so each dialog should be prepared
// once. Types without a case of their own get only the title.
void TFormSelecionarDataVaraOficial::PrepararTipo(int tipo, const QString& titulo) {
    TipoRelatorio = tipo;
    lblTipoRelatorio->setText(titulo);
    switch (tipo) {
        case kEntreguesAoOficial:
            // For this type the first period option means the delivery to the bailiff, so only its
            // text changes; Filtro still reports it as not being the distribution period.
            rbMovimentacao->setText(QStringLiteral("Período de Entrega Expediente"));
            rbMovimentacao->setChecked(true);
            break;
        case kSituacaoPorSecretaria:
            setWindowTitle(QStringLiteral("Selecionar Período e Secretaria"));
            for (QWidget* w : std::initializer_list<QWidget*>{rdBtnUrgente, rdBtnTodos, lblMandados,
                                                              intOficialJusticaId, ckOficial}) {
                w->setEnabled(false);
                w->hide();
            }
            // Ticked although hidden, so that Dados reports all bailiffs and the hidden list does
            // not count as a missing choice. The label is emptied instead of hidden.
            ckOficial->setChecked(true);
            lblOficial->clear();
            break;
        case kSituacaoPorOficial:
            lblPeriodo->setText(QStringLiteral("Período de Movimentação Expediente"));
            // Frees the office list from the lock that FormShow puts on a clerk of one office.
            SecretariaLivre = true;
            break;
        case kPartesIntimadas:
            SecretariaLivre = true;
            break;
        default:
            break;
    }
}

// Remembers the logged-in user's bailiff for FormShow to select and lock. OficialJusticaFixo
// doubles as the flag: empty means that no bailiff is fixed, which is also how it stays when the
// user has no bailiff row.
void TFormSelecionarDataVaraOficial::FixarOficialDoUsuario() {
    Query oficial(Sessao().Conexao, kSqlOficialDoUsuario);
    oficial.ParamByName("intUsuarioId") = Sessao().UsuarioId;
    oficial.Open();
    if (oficial.IsEmpty()) return;
    OficialJusticaFixo = oficial.FieldByName("intOficialJusticaId").AsString();
    // Shows the name already now; the list is loaded and the id selected in FormShow.
    intOficialJusticaId->setEditText(oficial.FieldByName("strOficialJustica").AsString());
}

void TFormSelecionarDataVaraOficial::FormShow() {
    TSessao& sessao = Sessao();
    // Kept in a member because it picks the queries here and later goes into the filter of the
    // report as well.
    CentralMandados = sessao.MenuVisivel(QStringLiteral("menuCentraldeMandados"));
    QString cartorios = kSqlCartorio;
    if (CentralMandados) cartorios = lancamento::TrocarMarcador(cartorios, "--2", kCartorioCentral);
    CarregarListaFiltro(intSecretariaId, cartorios, {{"intMunicipioComarcaId", sessao.ComarcaId}});
    intSecretariaId->setEnabled(true);

    // A clerk of one office reports on his own office.
    if (sessao.CartorioId > 0 && !sessao.MenuVisivel(QStringLiteral("menuPreDistribuicao")) &&
        !SecretariaLivre) {
        // The office box is still unticked at this point, so Filtro takes the selected office.
        // With CartorioId 7, no pre-distribution menu and a type that does not free the office,
        // office 7 is selected and both controls are locked.
        intSecretariaId->SetLookupValue(QString::number(sessao.CartorioId));
        intSecretariaId->setEnabled(false);
        CkSecretaria->setEnabled(false);
    }

    // The two queries return the same columns and carry the same marker, so the steps below work
    // for either.
    QString oficiais = CentralMandados ? kSqlOficialCentral : kSqlOficialCartorio;
    const bool fixo = !OficialJusticaFixo.isEmpty();
    if (fixo) oficiais = lancamento::TrocarMarcador(oficiais, "--01", kOficialFixo);
    // The bailiff's parameter is passed only when the condition that names it has been put into
    // the query.
    if (fixo)
        CarregarListaFiltro(intOficialJusticaId, oficiais,
                            {{"intMunicipioComarcaId", sessao.ComarcaId},
                             {"intOficialJusticaFixo", OficialJusticaFixo.toInt()}});
    else
        CarregarListaFiltro(intOficialJusticaId, oficiais,
                            {{"intMunicipioComarcaId", sessao.ComarcaId}});
    if (fixo) {
        ckOficial->setEnabled(false);
        intOficialJusticaId->SetLookupValue(OficialJusticaFixo);
        intOficialJusticaId->setEnabled(false);
    } else if (TipoRelatorio != kSituacaoPorSecretaria) {
        // The type by office is left out, since PrepararTipo has disabled and hidden its bailiff
        // controls.
        ckOficial->setEnabled(true);
    }

    if (intOficialJusticaId->isEnabled() && TipoRelatorio != kSituacaoPorSecretaria) {
        // setChecked does not emit clicked, so the handler is called here to clear and close the
        // list. The office box below works the same way.
        ckOficial->setChecked(true);
        ckOficialClick();
    }
    // A disabled list here means the clerk's own office was locked above; ticking "Todas" would
    // replace it with all offices.
    if (intSecretariaId->isEnabled()) {
        CkSecretaria->setChecked(true);
        CkSecretariaClick();
    }

    const bool naoDevolvidos = TipoRelatorio == kNaoDevolvidos;
    chkSituacaoAtual->setVisible(naoDevolvidos);
    pnlDocumentoGrupo->setVisible(naoDevolvidos);
    if (naoDevolvidos) CarregarListaFiltro(intDocumentoGrupoId, kSqlDocumentoGrupo);
    // The test relies on the order of the type constants: any type numbered between these two,
    // both included, filters by situation. Whoever adds or renumbers a type has to check this
    // range.
    const bool situacao = TipoRelatorio >= kQuantitativoPorOficial && TipoRelatorio <= kPorOficial;
    pnlSituacao->setEnabled(situacao);
    if (situacao) CarregarListaFiltro(intMandadoHistoricoSituacaoId, kSqlMandadoHistoricoSituacao);
    // Only the option buttons go; the dates stay. rbMovimentacao remains checked while hidden, so
    // the filter does not ask for the distribution period.
    if (TipoRelatorio == kProdutividade) {
        rbMovimentacao->hide();
        rbDistribuicao->hide();
    }
}

void TFormSelecionarDataVaraOficial::CkSecretariaClick() {
    const bool todas = CkSecretaria->isChecked();
    // The old choice is cleared as well as closed, so the list does not show an office while the
    // report covers them all. Unticking opens an empty list and a new choice is needed.
    if (todas) intSecretariaId->Limpar();
    intSecretariaId->setEnabled(!todas);
}

void TFormSelecionarDataVaraOficial::ckOficialClick() {
    // For the type by office, the controls must stay as PrepararTipo left them.
    if (TipoRelatorio == kSituacaoPorSecretaria) return;
    const bool todos = ckOficial->isChecked();
    if (todos) intOficialJusticaId->Limpar();
    intOficialJusticaId->setEnabled(!todos);
}

// Collects the state of the controls for RecusaFiltroMandados without judging it; Filtro starts
// from the same data, so both see the same ticks and dates.
DadosFiltroMandados TFormSelecionarDataVaraOficial::Dados() const {
    DadosFiltroMandados d;
    d.Tipo = TipoRelatorio;
    // isHidden tells whether the box itself was hidden, whereas isVisible would also be false
    // while the dialog is not on screen. A box hidden for this type does not count, even if
    // ticked.
    d.SituacaoAtual = !chkSituacaoAtual->isHidden() && chkSituacaoAtual->isChecked();
    d.DataInicialPreenchida = DataPreenchida(DataInicial);
    d.DataFinalPreenchida = DataPreenchida(DataFinal);
    d.Inicio = DataInicial->Date().date();
    d.Fim = DataFinal->Date().date();
    d.TodasSecretarias = CkSecretaria->isChecked();
    d.SecretariaEscolhida = IdEscolhido(intSecretariaId).has_value();
    d.TodosOficiais = ckOficial->isChecked();
    // A fixed bailiff counts as chosen without looking at the list.
    d.OficialEscolhido =
        !OficialJusticaFixo.isEmpty() || IdEscolhido(intOficialJusticaId).has_value();
    d.TodosGrupos = chkDocGrupoTodos->isChecked();
    d.GrupoEscolhido = IdEscolhido(intDocumentoGrupoId).has_value();
    d.TodasSituacoes = chkSituacaoTodas->isChecked();
    d.SituacaoEscolhida = IdEscolhido(intMandadoHistoricoSituacaoId).has_value();
    return d;
}

FiltroMandados TFormSelecionarDataVaraOficial::Filtro() const {
    const DadosFiltroMandados d = Dados();
    FiltroMandados f;
    f.Tipo = TipoRelatorio;
    f.Comarca = Sessao().ComarcaId;
    if (!d.TodasSecretarias) {
        f.Cartorio = IdEscolhido(intSecretariaId);
        f.NomeCartorio = intSecretariaId->DisplayValue();
    }
    // The fixed id goes before the list's selection. The type by office takes no bailiff, whatever
    // the controls hold.
    if (!d.TodosOficiais && TipoRelatorio != kSituacaoPorSecretaria)
        f.Oficial = OficialJusticaFixo.isEmpty() ? IdEscolhido(intOficialJusticaId)
                                                 : std::optional<int>(OficialJusticaFixo.toInt());
    // The panel's state tells whether the type filters by situation, so a list that is closed for
    // this type cannot restrict the report.
    if (pnlSituacao->isEnabled() && !d.TodasSituacoes) {
        f.Situacao = IdEscolhido(intMandadoHistoricoSituacaoId);
        f.NomeSituacao = intMandadoHistoricoSituacaoId->DisplayValue();
    }
    if (!pnlDocumentoGrupo->isHidden() && !d.TodosGrupos)
        f.Grupo = IdEscolhido(intDocumentoGrupoId);
    f.Urgentes = rdBtnUrgente->isChecked();
    f.PeriodoDistribuicao = rbDistribuicao->isChecked();
    f.SituacaoAtual = d.SituacaoAtual;
    f.CentralMandados = CentralMandados;
    // The dates are passed on even when SituacaoAtual is set; the report gets both and the flag
    // tells it which case applies.
    f.Inicio = d.Inicio;
    f.Fim = d.Fim;
    return f;
}

// The dialog is not closed on any path, so the user can correct a refused filter or print again
// with other values.
void TFormSelecionarDataVaraOficial::btnImprimirClick() {
    if (const std::optional<Recusa> recusa = RecusaFiltroMandados(Dados())) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    // Stops here, without a message, before a report is asked for with a type that has none.
    if (!TipoValido(TipoRelatorio)) return;
    const FiltroMandados filtro = Filtro();
    // The first five tell the clerk the failure's own words.
    std::function<QString(const QString&)> textoFalha;
    // Relies on the numbering of the types, with kEntreguesAoOficial as the last of that first
    // group. A failure with detail "x" gives the usual text followed by "Mensagem: x". For the
    // other types the function stays empty.
    if (TipoRelatorio <= kEntreguesAoOficial)
        textoFalha = [](const QString& detalhe) {
            return lancamento::kFalhaRelatorio + QStringLiteral("\r\rMensagem: ") + detalhe;
        };
    // The functions capture locals by reference, so they must be called before this method
    // returns.
    lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            std::unique_ptr<TFormRelatorioMandados> relatorio = NovoRelatorioMandados(filtro.Tipo);
            // The filter goes in before the query is opened, as the report is chosen by type but
            // filled from this filter.
            relatorio->Preparar(filtro);
            relatorio->sqlPrincipal.Open();
            return relatorio;
        },
        [&](TFormRelatorioBasico& relatorio) {
            if (Mostrar)
                Mostrar(relatorio);
            else
                relatorio.Visualizar(this);
            // Runs once the preview or Mostrar has returned, while the report and its open query
            // still exist, since the export reads from them.
            if (filtro.Tipo == kProdutividade) Exportar(relatorio);
        },
        textoFalha);
}

void TFormSelecionarDataVaraOficial::Exportar(TFormRelatorioBasico& relatorio) {
    // The cast is not checked at run time. It holds only because the one caller here tests for
    // kProdutividade first; a report of another class would give undefined behaviour.
    auto& produtividade = static_cast<TFormRelatorioProdutividadePorOficialJustica&>(relatorio);
    // With no rows, the user is not asked for a file at all.
    if (produtividade.sqlPrincipal.IsEmpty()) return;
    const std::optional<QString> arquivo = csv::EscolherArquivo(ArquivoSugerido());
    // No file chosen means no export, and nothing is reported.
    if (!arquivo) return;
    // If writing fails, the user gets the error and is not asked whether to open the file.
    if (!csv::Gravar(*arquivo, produtividade.ConteudoCsv())) {
        MensagemErro(QStringLiteral("Não foi possível gravar o arquivo."));
        return;
    }
    // Any answer but yes leaves the written file where it is.
    if (MessageDlg(PerguntaAbrirCsv(*arquivo), TipoMensagem::Confirmacao, Botoes::SimNao) !=
        Resposta::Sim)
        return;
    // When AbrirArquivo is set, it replaces the desktop's program. Otherwise the path is turned
    // into a file URL, because openUrl expects a URL and the suggested name has spaces and
    // accents.
    if (AbrirArquivo)
        AbrirArquivo(*arquivo);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(*arquivo));
}
