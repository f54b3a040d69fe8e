/*
 * Collects the filter of the distributed cases listing, previews the report and then offers its
 * export file. The lists form a chain: the court, or all courts, opens the competence list, and
 * the chosen competence or nature decides which classes and action types are loaded. Handlers run
 * on the user's clicks and on list changes, while ajustando_ silences the changes that the form
 * makes itself in the competence list. Printing checks Dados() first and builds Filtro() only
 * after that. The statistics dialog derives from this form and reuses the chain with a print
 * handler of its own.
 */
#include "distribution/FormSelecionarProcessoTipoAcao.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

#include "distribution/FormRelatorioProcessoTipoAcao.h"
#include "framework/ArquivoCsv.h"
#include "framework/ControlesDados.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/ListasFiltro.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"

using namespace relatorios_distribuicao;

namespace {

// The courts of the district, one line per court; with an office, only
// the courts linked to it.
const QString kSqlVara = QStringLiteral(
    "select distinct v.intVaraId, v.strVara from tblVara v\n"
    "  join tblVaraCartorio vc on vc.intVaraId = v.intVaraId\n"
    "   and vc.intMunicipioComarcaId = v.intMunicipioComarcaId\n"
    " where vc.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "--CARTORIO\n"
    " order by v.strVara, v.intVaraId");
// A competence and a nature, a class and an action type may share an id:
// the lists are keyed by the kind and the id together.
const QString kSqlCompetenciaNatureza = QStringLiteral(
    "select strTipo || ':' || intCompetenciaId as strChave, intCompetenciaId, strCompetencia,"
    " strTipo from fnCompetenciaNaturezaFiltro(:intMunicipioComarcaId, :intVaraId)");
// The variant picks the set of classes: INICIAL and TODAS go with id 0, COMPETENCIA and NATUREZA
// with the id of the row chosen in the list above.
const QString kSqlCNJTipoAcao = QStringLiteral(
    "select strTipo || ':' || intTipoAcaoId as strChave, intTipoAcaoId, strTipoAcao, strTipo"
    "  from fnClasseTipoAcaoFiltro(:variante, :id)");

const QString kArquivoSugerido = QStringLiteral("RelatorioProcessoDistribuidos.csv");

QCheckBox* Caixa(QWidget* pai, const char* nome, const QString& texto) {
    auto* caixa = new QCheckBox(texto, pai);
    caixa->setObjectName(QString::fromLatin1(nome));
    return caixa;
}

QRadioButton* Opcao(QWidget* pai, const char* nome, const QString& texto) {
    auto* opcao = new QRadioButton(texto, pai);
    opcao->setObjectName(QString::fromLatin1(nome));
    return opcao;
}

QGroupBox* Grupo(QWidget* pai, const char* nome, const QString& titulo) {
    auto* grupo = new QGroupBox(titulo, pai);
    grupo->setObjectName(QString::fromLatin1(nome));
    return grupo;
}

// The id of the chosen row of a list keyed by kind and id.
std::optional<int> IdDaLinha(const TwwDBLookupCombo* lista, const QString& coluna) {
    // The lookup value is the joined key, such as "NATUREZA:5", which is no number; the id 5 is
    // read from its own column. An empty value means that no row is chosen.
    if (lista->LookupValue().isEmpty()) return std::nullopt;
    bool ok = false;
    const int id = lista->ValorDaColuna(coluna).toInt(&ok);
    // A column that holds no number counts as no choice, so callers never get a false id 0.
    if (!ok) return std::nullopt;
    return id;
}

std::optional<int> CompetenciaEscolhida(const TwwDBLookupCombo* lista) {
    return IdDaLinha(lista, QStringLiteral("intCompetenciaId"));
}

std::optional<int> ClasseEscolhida(const TwwDBLookupCombo* lista) {
    return IdDaLinha(lista, QStringLiteral("intTipoAcaoId"));
}

// Drops the choice and then the rows; clearing alone would leave the old rows there to be picked.
void Vazia(TwwDBLookupCombo* lista) {
    lista->Limpar();
    lista->DefinirLinhas(TabelaLookup{});
}

}  // namespace

TFormSelecionarProcessoTipoAcao::TFormSelecionarProcessoTipoAcao(QWidget* dono)
    : TFormSelecionarData(dono) {
    setObjectName(QStringLiteral("FormSelecionarProcessoTipoAcao"));
    setWindowTitle(QStringLiteral("Seleção"));
    Label1->hide();
    // Portuguese for "to": the two dates read as a range.
    Label2->setText(QStringLiteral("a"));

    grpPeriodo = Grupo(this, "grpPeriodo", QStringLiteral("Período"));
    // Radio buttons exclude one another among the children of one parent, so each set needs its
    // own group box as parent; otherwise choosing a period kind would clear the legal aid choice.
    rbDistribuicao = Opcao(grpPeriodo, "rbDistribuicao", QStringLiteral("Distribuição"));
    rbAbertura = Opcao(grpPeriodo, "rbAbertura", QStringLiteral("Abertura"));
    rbDistribuicao->setChecked(true);
    auto* periodo = new QHBoxLayout(grpPeriodo);
    periodo->addWidget(rbDistribuicao);
    periodo->addWidget(rbAbertura);

    grpVara = Grupo(this, "grpVara", QStringLiteral("Vara"));
    intVaraId = NovaListaFiltro(grpVara, QStringLiteral("intVaraId"), QStringLiteral("intVaraId"),
                                {QStringLiteral("strVara\t40\tVara")});
    CkVara = Caixa(grpVara, "CkVara", QStringLiteral("Todas"));
    auto* vara = new QHBoxLayout(grpVara);
    vara->addWidget(intVaraId, 1);
    vara->addWidget(CkVara);

    grpCompetenciaNatureza =
        Grupo(this, "grpCompetenciaNatureza", QStringLiteral("Competência/Natureza"));
    // Keyed by strChave and not by the id: a competence 5 and a nature 5 may both be in the list.
    dbLkpCompetenciaNatureza =
        NovaListaFiltro(grpCompetenciaNatureza, QStringLiteral("dbLkpCompetenciaNatureza"),
                        QStringLiteral("strChave"),
                        {QStringLiteral("strCompetencia\t40\tCompetência/Natureza"),
                         QStringLiteral("strTipo\t14\tTipo")});
    chkTodosCompetencia =
        Caixa(grpCompetenciaNatureza, "chkTodosCompetencia", QStringLiteral("Todos"));
    auto* competencia = new QHBoxLayout(grpCompetenciaNatureza);
    competencia->addWidget(dbLkpCompetenciaNatureza, 1);
    competencia->addWidget(chkTodosCompetencia);

    grpCNJTipo = Grupo(this, "grpCNJTipo", QStringLiteral("Classe CNJ/Tipo Ação"));
    dbLkpCNJTipo =
        NovaListaFiltro(grpCNJTipo, QStringLiteral("dbLkpCNJTipo"), QStringLiteral("strChave"),
                        {QStringLiteral("strTipoAcao\t50\tClasse CNJ/Tipo Ação"),
                         QStringLiteral("strTipo\t12\tTipo")});
    dbLkpCNJTipo->setMaxVisibleItems(12);
    chkTodosCNJTipo = Caixa(grpCNJTipo, "chkTodosCNJTipo", QStringLiteral("Todos"));
    auto* classe = new QHBoxLayout(grpCNJTipo);
    classe->addWidget(dbLkpCNJTipo, 1);
    classe->addWidget(chkTodosCNJTipo);

    grpAssistencia = Grupo(this, "grpAssistencia", QStringLiteral("Assistência Judiciária"));
    rbAssistSim = Opcao(grpAssistencia, "rbAssistSim", QStringLiteral("Com"));
    rbAssistNao = Opcao(grpAssistencia, "rbAssistNao", QStringLiteral("Sem"));
    rbAssistTodos = Opcao(grpAssistencia, "rbAssistTodos", QStringLiteral("Todos"));
    rbAssistTodos->setChecked(true);
    auto* assistencia = new QHBoxLayout(grpAssistencia);
    assistencia->addWidget(rbAssistSim);
    assistencia->addWidget(rbAssistNao);
    assistencia->addWidget(rbAssistTodos);

    chkMostraParte = Caixa(this, "chkMostraParte", QStringLiteral("Mostrar Partes"));
    chkTodosCompetencia->setChecked(true);
    chkTodosCNJTipo->setChecked(true);

    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    // The six widgets take the places 2 to 7 of the base's layout, in the order in which the user
    // fills them; whatever the base had from index 2 on moves below them.
    int posicao = 2;
    for (QWidget* w : std::initializer_list<QWidget*>{grpPeriodo, grpVara, grpCompetenciaNatureza,
                                                      grpCNJTipo, grpAssistencia, chkMostraParte})
        layout->insertWidget(posicao++, w);
    btnCancelar->setText(QStringLiteral("&Cancelar"));

    // The boxes are connected to clicked, which setChecked does not emit. Code that ticks a box
    // must therefore call its handler or set the dependent controls itself.
    connect(CkVara, &QCheckBox::clicked, this, [this] { CkVaraClick(); });
    connect(intVaraId, &TwwDBLookupCombo::LookupValueMudou, this, [this] {
        if (!ajustando_) intVaraIdChange();
    });
    connect(chkTodosCompetencia, &QCheckBox::clicked, this, [this] { chkTodosCompetenciaClick(); });
    connect(dbLkpCompetenciaNatureza, &TwwDBLookupCombo::LookupValueMudou, this, [this] {
        if (!ajustando_) dbLkpCompetenciaNaturezaChange();
    });
    connect(chkTodosCNJTipo, &QCheckBox::clicked, this, [this] { chkTodosCNJTipoClick(); });
    // The filter lets the form see the focus entering the competence list, see eventFilter.
    dbLkpCompetenciaNatureza->installEventFilter(this);
}

// Brings the lists to their starting state and loads the courts, which depend on CartorioFiltro; a
// caller must therefore set the office before the form is shown.
void TFormSelecionarProcessoTipoAcao::FormShow() {
    FecharAoImprimir = false;
    FecharCompetencias();
    CarregarClasses(QStringLiteral("INICIAL"));
    dbLkpCNJTipo->setEnabled(false);
    dbLkpCompetenciaNatureza->setEnabled(false);
    QString sql = kSqlVara;
    // The marker is itself an SQL comment, so without an office the statement runs as it stands.
    // With one, the marker's line becomes the condition on intCartorioId.
    if (CartorioFiltro > 0)
        sql =
            lancamento::TrocarMarcador(sql, QStringLiteral("--CARTORIO"),
                                       QStringLiteral("   and vc.intCartorioId = :intCartorioId"));
    TSessao& sessao = Sessao();
    // The office parameter is passed only when the condition that uses it was put into the
    // statement.
    if (CartorioFiltro > 0)
        CarregarListaFiltro(
            intVaraId, sql,
            {{"intMunicipioComarcaId", sessao.ComarcaId}, {"intCartorioId", CartorioFiltro}});
    else
        CarregarListaFiltro(intVaraId, sql, {{"intMunicipioComarcaId", sessao.ComarcaId}});
    if (CartorioFiltro < 1) {
        CkVara->setEnabled(true);
    } else {
        // The office's first court, fixed.
        const auto& linhas = intVaraId->Linhas().Linhas;
        if (!linhas.isEmpty()) {
            // The column is looked up by its lower-case name. If it is not found, column 0 is
            // used, which in kSqlVara is the court's id as well.
            const int chave = static_cast<int>(intVaraId->Linhas().Colunas.indexOf(u"intvaraid"));
            intVaraId->SetLookupValue(linhas.first().value(chave < 0 ? 0 : chave));
        }
        // Called also when the office has no court: with "Todas" clear, the competence list then
        // stays closed.
        intVaraIdChange();
        intVaraId->setEnabled(false);
        CkVara->setEnabled(false);
    }
    DataInicial->setFocus();
}

void TFormSelecionarProcessoTipoAcao::CarregarCompetencias() {
    // Loading may change the list's value; the flag keeps that from running the change handler,
    // which resets the class list.
    ajustando_ = true;
    // With "Todas" ticked or no court chosen, the court goes to the database as null, not as 0.
    const std::optional<int> vara = CkVara->isChecked() ? std::nullopt : IdEscolhido(intVaraId);
    CarregarListaFiltro(dbLkpCompetenciaNatureza, kSqlCompetenciaNatureza,
                        {{"intMunicipioComarcaId", Sessao().ComarcaId},
                         {"intVaraId", vara ? QVariant(*vara) : QVariant()}});
    ajustando_ = false;
    competenciasAbertas_ = true;
}

// Empties the list under the same guard and marks it closed, so that entering it sends the focus
// back to the court.
void TFormSelecionarProcessoTipoAcao::FecharCompetencias() {
    ajustando_ = true;
    Vazia(dbLkpCompetenciaNatureza);
    ajustando_ = false;
    competenciasAbertas_ = false;
}

void TFormSelecionarProcessoTipoAcao::CarregarClasses(const QString& variante, int id) {
    CarregarListaFiltro(dbLkpCNJTipo, kSqlCNJTipoAcao, {{"variante", variante}, {"id", id}});
}

void TFormSelecionarProcessoTipoAcao::FecharClasses() {
    Vazia(dbLkpCNJTipo);
}

// The chosen court is not cleared, only disabled: clearing the box gives it back, and Filtro()
// ignores it while the box is ticked.
void TFormSelecionarProcessoTipoAcao::CkVaraClick() {
    intVaraId->setEnabled(!CkVara->isChecked());
    intVaraIdChange();
}

// Either all courts or one chosen court is enough to open the competences; with neither, the list
// is emptied.
void TFormSelecionarProcessoTipoAcao::intVaraIdChange() {
    if (CkVara->isChecked() || IdEscolhido(intVaraId))
        CarregarCompetencias();
    else
        FecharCompetencias();
}

void TFormSelecionarProcessoTipoAcao::chkTodosCompetenciaClick() {
    if (chkTodosCompetencia->isChecked()) {
        // Without the guard, clearing the choice would run the change handler, which disables and
        // empties the class list that is about to be opened.
        ajustando_ = true;
        dbLkpCompetenciaNatureza->Limpar();
        ajustando_ = false;
        dbLkpCompetenciaNatureza->setEnabled(false);
        dbLkpCNJTipo->setEnabled(true);
        // The user has to decide on the class again, since the list now holds another set of rows.
        chkTodosCNJTipo->setChecked(false);
        chkTodosCNJTipo->setEnabled(true);
        CarregarClasses(QStringLiteral("TODAS"));
        return;
    }
    dbLkpCompetenciaNatureza->setEnabled(true);
    dbLkpCNJTipo->setEnabled(false);
    chkTodosCNJTipo->setChecked(false);
    chkTodosCNJTipo->setEnabled(false);
    // Run by hand to bring the class list in line with the competence list: without a choice there
    // it is emptied, with one it is loaded for it.
    dbLkpCompetenciaNaturezaChange();
}

void TFormSelecionarProcessoTipoAcao::dbLkpCompetenciaNaturezaChange() {
    const std::optional<int> id = CompetenciaEscolhida(dbLkpCompetenciaNatureza);
    if (!id) {
        chkTodosCNJTipo->setChecked(false);
        chkTodosCNJTipo->setEnabled(false);
        dbLkpCNJTipo->setEnabled(false);
        FecharClasses();
        return;
    }
    chkTodosCNJTipo->setEnabled(true);
    chkTodosCNJTipo->setChecked(false);
    dbLkpCNJTipo->setEnabled(true);
    const bool natureza =
        dbLkpCompetenciaNatureza->ValorDaColuna(QStringLiteral("strTipo")) == u"NATUREZA";
    CarregarClasses(natureza ? QStringLiteral("NATUREZA") : QStringLiteral("COMPETENCIA"), *id);
}

void TFormSelecionarProcessoTipoAcao::dbLkpCompetenciaNaturezaEnter() {
    // A closed list has nothing to offer, so the focus goes to the court, which has to be chosen
    // first.
    if (!competenciasAbertas_) intVaraId->setFocus();
}

bool TFormSelecionarProcessoTipoAcao::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == dbLkpCompetenciaNatureza && evento->type() == QEvent::FocusIn)
        dbLkpCompetenciaNaturezaEnter();
    // The event is not consumed here; the base decides, as it does for its own controls.
    return TFormSelecionarData::eventFilter(objeto, evento);
}

void TFormSelecionarProcessoTipoAcao::chkTodosCNJTipoClick() {
    // Only the choice is dropped; the rows stay loaded for when the box is cleared again.
    if (chkTodosCNJTipo->isChecked()) dbLkpCNJTipo->Limpar();
    dbLkpCNJTipo->setEnabled(!chkTodosCNJTipo->isChecked());
}

// Reports what the user filled in, complete or not, for the rules to judge. It holds presence
// flags for the lists and no ids; those are read by Filtro().
DadosFiltroProcessoTipoAcao TFormSelecionarProcessoTipoAcao::Dados() const {
    DadosFiltroProcessoTipoAcao d;
    d.DataInicialPreenchida = DataPreenchida(DataInicial);
    d.DataFinalPreenchida = DataPreenchida(DataFinal);
    d.Inicio = DataInicial->Date().date();
    d.Fim = DataFinal->Date().date();
    d.TodasVaras = CkVara->isChecked();
    d.VaraEscolhida = IdEscolhido(intVaraId).has_value();
    d.TodasCompetencias = chkTodosCompetencia->isChecked();
    d.CompetenciaEscolhida = CompetenciaEscolhida(dbLkpCompetenciaNatureza).has_value();
    d.TodasClasses = chkTodosCNJTipo->isChecked();
    d.ClasseEscolhida = ClasseEscolhida(dbLkpCNJTipo).has_value();
    return d;
}

// Turns the fields into the report's filter and checks nothing itself: call it after the rules
// have accepted Dados(). A field whose "all" box is ticked keeps the default of the filter type.
FiltroProcessoTipoAcao TFormSelecionarProcessoTipoAcao::Filtro() const {
    FiltroProcessoTipoAcao f;
    f.Inicio = DataInicial->Date().date();
    f.Fim = DataFinal->Date().date();
    f.PorAbertura = rbAbertura->isChecked();
    if (!CkVara->isChecked()) f.Vara = IdEscolhido(intVaraId);
    if (!chkTodosCompetencia->isChecked()) {
        f.Competencia = CompetenciaEscolhida(dbLkpCompetenciaNatureza);
        // The id alone is ambiguous, so the kind goes with it. Only "NATUREZA" is singled out;
        // another value counts as a competence.
        f.TipoDaCompetencia =
            dbLkpCompetenciaNatureza->ValorDaColuna(QStringLiteral("strTipo")) == u"NATUREZA"
                ? TipoCompetencia::Natureza
                : TipoCompetencia::Competencia;
        f.NomeCompetencia =
            dbLkpCompetenciaNatureza->ValorDaColuna(QStringLiteral("strCompetencia"));
    }
    if (!chkTodosCNJTipo->isChecked()) {
        f.Classe = ClasseEscolhida(dbLkpCNJTipo);
        // Same rule as for the competence: "TIPOACAO" is an action type, another value a CNJ
        // class.
        f.TipoDaClasse = dbLkpCNJTipo->ValorDaColuna(QStringLiteral("strTipo")) == u"TIPOACAO"
                             ? TipoClasse::TipoAcao
                             : TipoClasse::ClasseCNJ;
        f.NomeClasse = dbLkpCNJTipo->ValorDaColuna(QStringLiteral("strTipoAcao"));
    }
    f.Cartorio = CartorioFiltro;
    if (rbAssistSim->isChecked()) f.Assistencia = u'S';
    if (rbAssistNao->isChecked()) f.Assistencia = u'N';
    f.MostrarPartes = chkMostraParte->isChecked();
    return f;
}

void TFormSelecionarProcessoTipoAcao::btnImprimirClick() {
    if (const auto recusa = RecusaProcessoTipoAcao(Dados())) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    // Taken once, before the launch, so the report is made from the very values that were just
    // accepted.
    const FiltroProcessoTipoAcao filtro = Filtro();
    lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            auto relatorio = std::make_unique<TFormRelatorioProcessoTipoAcao>();
            relatorio->Preparar(filtro);
            relatorio->sqlPrincipal.Open();
            return relatorio;
        },
        [&](TFormRelatorioBasico& relatorio) {
            if (MostrarRelatorio)
                MostrarRelatorio(relatorio);
            else
                relatorio.Visualizar(this);
            // Runs after the showing call has returned and uses the same report, whose open query
            // supplies the file.
            Exportar(relatorio);
        });
}

void TFormSelecionarProcessoTipoAcao::Exportar(TFormRelatorioBasico& relatorio) {
    // The cast is unchecked. It holds because btnImprimirClick, the caller, makes this very type;
    // another kind of report must not be passed in.
    auto& listagem = static_cast<TFormRelatorioProcessoTipoAcao&>(relatorio);
    const std::optional<QString> arquivo = csv::EscolherArquivo(kArquivoSugerido);
    if (!arquivo) return;
    // The file is written before the test for rows, so an empty report still leaves a file, but
    // the user is not asked whether to open it.
    if (!csv::Gravar(*arquivo, listagem.ConteudoCsv())) {
        MensagemErro(QStringLiteral("Não foi possível gravar o arquivo."));
        return;
    }
    if (listagem.sqlPrincipal.IsEmpty()) return;
    if (MessageDlg(
            QStringLiteral("Deseja abrir arquivo de exportação para EXCEL criado na pasta: \r") +
                *arquivo + QStringLiteral(" ?"),
            TipoMensagem::Confirmacao, Botoes::SimNao) != Resposta::Sim)
        return;
    if (AbrirArquivo)
        AbrirArquivo(*arquivo);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(*arquivo));
}
