/*
 * Finds parties by the start of their name and prints the case report of the row selected in the
 * grid. A search validates the inputs, has PrepararPesquisa set and bind the statement, then opens
 * SqlPartes, which feeds the grid through dsPartes. Printing reads the current row of that same
 * query, so a successful search has to come first. Imprimir holds the shared building, showing and
 * error handling, while derived dialogs swap the statement and the report by overriding
 * PrepararPesquisa and btnImprimirClick.
 */
#include "reports/FormSelecionarParte.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <exception>
#include <memory>

#include "framework/Construtores.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/EventosControles.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "reports/FormRelatorioParte.h"

// Natural and legal persons whose name starts with the typed text, each half
// at most 500 rows, with the party's first document; `condicao` narrows both
// halves further.
QString SqlPartesPorNome(const QString& condicao) {
    // Builds one parenthesised half: %1 is the type column, %2 the join that restricts the person
    // kind, %3 the parameter name and %4 the extra condition. The parentheses let each half keep
    // its own order and limit, so 700 natural and 20 legal matches give 520 rows.
    const auto metade = [&condicao](const char* juncao, const char* tipo, const char* parametro) {
        // The left lateral join keeps a party without documents, with a null Documento, and its
        // order makes the chosen document stable. One arg call fills all four places in a single
        // pass, so a percent sign inside `condicao` is not taken for a placeholder. The type label
        // needs fromUtf8 because of its accented letter.
        return QStringLiteral(
                   " (select pa.intParteId, pa.strParte, %1, doc.Documento\n"
                   "    from tblParte pa\n"
                   "    %2\n"
                   "    left join lateral (select td.strSiglaDocumento || ': ' || d.strDocumento"
                   " as Documento\n"
                   "                         from tblParteDocumento d\n"
                   "                         join tblTipoDocumento td\n"
                   "                           on td.intTipoDocumentoId = d.intTipoDocumentoId\n"
                   "                        where d.intParteId = pa.intParteId\n"
                   "                        order by d.intTipoDocumentoId, d.intParteDocumentoId\n"
                   "                        limit 1) doc on true\n"
                   "   where fnNormalizarNome(pa.strParte) like fnNormalizarNome(:%3) || '%'\n"
                   "%4"
                   "   order by pa.strParte, pa.intParteId\n"
                   "   limit 500)\n")
            .arg(QString::fromUtf8(tipo), QLatin1String(juncao), QLatin1String(parametro),
                 condicao);
    };
    // The halves use different parameter names, so the same name must be bound twice. The union
    // takes its column names from the first half, which is why only that one says "as tipoParte".
    // The outer order is needed because a union promises none; a party in both person tables
    // appears once per type.
    return QStringLiteral("select intParteId, strParte, tipoParte, Documento from (\n") +
           metade("join tblParteFisica pf on pf.intParteId = pa.intParteId",
                  "'Pessoa Física'::text as tipoParte", "strParte1") +
           QStringLiteral(" union all\n") +
           metade("join tblParteJuridica pj on pj.intParteId = pa.intParteId",
                  "'Pessoa Jurídica'::text", "strParte2") +
           QStringLiteral(") partes\norder by strParte, intParteId");
}

namespace {

// Only parties with a case of the district where they were not excluded
// ("--3": only cases of one status).
const QString kSqlPartes = SqlPartesPorNome(
    QStringLiteral("     and exists (select from tblProcessoParte pp\n"
                   "                   join viewProcesso p on p.intProcessoId = pp.intProcessoId\n"
                   "                    and p.intMunicipioComarcaId = pp.intMunicipioComarcaId\n"
                   "                  where pp.intParteId = pa.intParteId\n"
                   "                    and pp.intMunicipioComarcaId = :intMunicipioComarcaId\n"
                   "                    and pp.bolParteExcluida = 'N'\n"
                   "--3\n"
                   "                )\n"));

// Takes the place of the "--3" line. Left as it is, that line is a plain SQL comment and cases of
// any status count.
const QString kSqlStatusPartes =
    QStringLiteral("                    and p.intProcessoStatusId = :intProcessoStatusId");

const QString kSqlProcessoStatus = QStringLiteral(
    "select intProcessoStatusId, strProcessoStatus from tblProcessoStatus order by "
    "strProcessoStatus");

// Auto-default is switched off because in a QDialog such a button would also react to the Enter
// key, which edtParte uses to search.
QPushButton* NovoBotaoDialogo(QWidget* pai, const QString& nome, const QString& texto) {
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(nome);
    botao->setAutoDefault(false);
    return botao;
}

}  // namespace

TFormSelecionarParte::TFormSelecionarParte(QWidget* dono) : TFormModelo(dono) {
    setObjectName(QStringLiteral("FormSelecionarParte"));
    setWindowTitle(QStringLiteral("Selecionar Parte"));
    Titulo->setText(QStringLiteral("Relatório de Processos da Parte"));
    resize(760, 520);
    Conexao& conexao = Sessao().Conexao;

    auto* layout = new QVBoxLayout(AreaCliente);
    auto* linhaNome = new QHBoxLayout;
    lblParte = Rotulo(AreaCliente, QStringLiteral("lblParte"),
                      QStringLiteral("Nome da parte a ser pesquisada"));
    edtParte = new TEdit(AreaCliente, QStringLiteral("edtParte"));
    lblParte->setBuddy(edtParte);
    btnPesquisar =
        NovoBotaoDialogo(AreaCliente, QStringLiteral("btnPesquisar"), QStringLiteral("Pesquisar"));
    linhaNome->addWidget(lblParte);
    linhaNome->addWidget(edtParte, 1);
    linhaNome->addWidget(btnPesquisar);
    layout->addLayout(linhaNome);

    auto* linhaFiltros = new QHBoxLayout;
    grpPolo = new QGroupBox(AreaCliente);
    grpPolo->setObjectName(QStringLiteral("grpPolo"));
    auto* polo = new QHBoxLayout(grpPolo);
    Autor = new QRadioButton(QStringLiteral("Autor"), grpPolo);
    Autor->setObjectName(QStringLiteral("Autor"));
    Reu = new QRadioButton(QStringLiteral("Reu"), grpPolo);
    Reu->setObjectName(QStringLiteral("Reu"));
    Todos = new QRadioButton(QStringLiteral("Todos"), grpPolo);
    Todos->setObjectName(QStringLiteral("Todos"));
    // One side is checked from the start, and the shared parent grpPolo makes the three buttons
    // exclusive.
    Todos->setChecked(true);
    for (QRadioButton* r : {Autor, Reu, Todos}) polo->addWidget(r);
    linhaFiltros->addWidget(grpPolo);

    chkSomenteVara = new QCheckBox(QStringLiteral("Somente processos desta vara"), AreaCliente);
    chkSomenteVara->setObjectName(QStringLiteral("chkSomenteVara"));
    // Zero counts as a registry office here; only a negative number hides the box.
    // btnImprimirClick applies the same test.
    chkSomenteVara->setVisible(Sessao().CartorioId >= 0);
    linhaFiltros->addWidget(chkSomenteVara);

    pnlStatus = new QGroupBox(AreaCliente);
    pnlStatus->setObjectName(QStringLiteral("pnlStatus"));
    auto* status = new QHBoxLayout(pnlStatus);
    chkTodosStatus = new QCheckBox(QStringLiteral("Todos os status"), pnlStatus);
    chkTodosStatus->setObjectName(QStringLiteral("chkTodosStatus"));
    chkTodosStatus->setChecked(true);
    IntProcessoStatusId = new TwwDBLookupCombo(pnlStatus, QStringLiteral("IntProcessoStatusId"));
    IntProcessoStatusId->LookupField = QStringLiteral("intProcessoStatusId");
    IntProcessoStatusId->Selected = {QStringLiteral("strProcessoStatus\t30\tStatus")};
    // Set by hand because chkTodosStatus was checked before its toggled signal is connected
    // further down.
    IntProcessoStatusId->setEnabled(false);
    IntProcessoStatusId->setMinimumWidth(180);
    status->addWidget(chkTodosStatus);
    status->addWidget(IntProcessoStatusId, 1);
    linhaFiltros->addWidget(pnlStatus, 1);
    layout->addLayout(linhaFiltros);

    // Created closed: the grid stays empty until the first search, which sets the statement again
    // before opening it.
    SqlPartes = new TADOQuery(this, QStringLiteral("SqlPartes"), conexao, kSqlPartes);
    dsPartes = new TDataSource(this, QStringLiteral("dsPartes"), SqlPartes);
    grdPartes = new TwwDBGrid(AreaCliente, QStringLiteral("grdPartes"));
    grdPartes->SetSelected(
        {QStringLiteral("intParteId\t8\tId"), QStringLiteral("strParte\t50\tParte"),
         QStringLiteral("tipoParte\t16\tTipo Parte"), QStringLiteral("Documento\t24\tDocumento")});
    grdPartes->SetDataSource(dsPartes);
    layout->addWidget(grdPartes, 1);

    auto* linhaBotoes = new QHBoxLayout;
    lblPartes = Rotulo(AreaCliente, QStringLiteral("lblPartes"), QString());
    btnImprimir =
        NovoBotaoDialogo(AreaCliente, QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"));
    btnCancelar =
        NovoBotaoDialogo(AreaCliente, QStringLiteral("btnCancelar"), QStringLiteral("&Cancelar"));
    linhaBotoes->addWidget(lblPartes, 1);
    linhaBotoes->addWidget(btnImprimir);
    linhaBotoes->addWidget(btnCancelar);
    layout->addLayout(linhaBotoes);

    // Opened in FormShow rather than here, so a derived dialog that hides pnlStatus in its
    // constructor never runs this query.
    SqlProcessoStatus =
        new TADOQuery(this, QStringLiteral("SqlProcessoStatus"), conexao, kSqlProcessoStatus);

    // A default that callers may replace after construction. The report is only lent for the
    // duration of the call, since Imprimir destroys it on return.
    MostrarRelatorio = [](TFormRelatorioBasico& relatorio, QWidget* d) { relatorio.Visualizar(d); };

    // The lambdas call virtual methods through this, so a click reaches the override of a derived
    // dialog.
    connect(btnPesquisar, &QPushButton::clicked, this, [this] { btnPesquisarClick(); });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { close(); });
    connect(chkTodosStatus, &QCheckBox::toggled, IntProcessoStatusId,
            [this](bool todos) { IntProcessoStatusId->setEnabled(!todos); });
    // Return is the main key and Enter the keypad one; both start the search and answer true,
    // other keys answer false.
    Eventos->Registrar(EventoControle(
        QStringLiteral("edtParte"), QuandoControle::Tecla, AcaoTecla([this](QKeyEvent& tecla) {
            if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter) return false;
            btnPesquisarClick();
            return true;
        })));
}

void TFormSelecionarParte::FormShow() {
    TFormModelo::FormShow();
    // isHidden reports an explicit hide, whereas isVisible would also depend on the parents being
    // shown. The Active test keeps the list already loaded when the dialog is shown again.
    if (!pnlStatus->isHidden() && !SqlProcessoStatus->Active()) {
        SqlProcessoStatus->Open();
        IntProcessoStatusId->DefinirConsulta(*SqlProcessoStatus);
    }
    edtParte->setFocus();
}

// Starts from kSqlPartes each time, so the marker is back after a search by status. With all
// statuses three parameters are bound; with one status the marker in the halves gives way to the
// condition and a fourth is bound. The district occurs in both halves but is bound once, by name.
void TFormSelecionarParte::PrepararPesquisa(const QString& nome) {
    QString sql = kSqlPartes;
    const bool umStatus = !chkTodosStatus->isChecked();
    if (umStatus) sql = lancamento::TrocarMarcador(sql, QStringLiteral("--3"), kSqlStatusPartes);
    SqlPartes->Close();
    SqlPartes->setSql(sql);
    SqlPartes->ParamByName("strParte1") = nome;
    SqlPartes->ParamByName("strParte2") = nome;
    SqlPartes->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    // This parameter exists only in a statement whose marker was replaced, so the same flag guards
    // both steps.
    if (umStatus)
        SqlPartes->ParamByName("intProcessoStatusId") = IntProcessoStatusId->LookupValue().toInt();
}

void TFormSelecionarParte::btnPesquisarClick() {
    // Outer blanks are dropped, so "  Ana " searches for "Ana". A blank name is refused because it
    // would leave no prefix to narrow the search.
    const QString nome = edtParte->text().trimmed();
    if (nome.isEmpty()) {
        MensagemAviso(QStringLiteral("Por favor, informe o nome a ser pesquisado."));
        edtParte->setFocus();
        return;
    }
    // The hidden test matters to derived dialogs without a status filter, where the clerk could
    // not answer this request.
    if (!pnlStatus->isHidden() && !chkTodosStatus->isChecked() &&
        IntProcessoStatusId->LookupValue().isEmpty()) {
        MensagemAviso(QStringLiteral("Por favor, selecione o status do processo."));
        IntProcessoStatusId->setFocus();
        return;
    }
    try {
        // Lives inside the try block, so it is destroyed before a handler opens its message.
        CursorEspera espera;
        PrepararPesquisa(nome);
        SqlPartes->Open();
    } catch (const std::exception& erro) {
        qWarning("Pesquisa de partes falhou: %s", erro.what());
        MensagemErro(QStringLiteral("Erro ao pesquisar partes"));
        return;
    }
    // Counts the rows returned, not all matches: 800 natural and 3 legal persons show 503.
    lblPartes->setText(QStringLiteral("Partes encontradas: ") +
                       QString::number(SqlPartes->RecordCount()));
}

// parteId is written only on success, so a caller's value survives a false answer. Before the
// first search the query is inactive and the answer is false.
bool TFormSelecionarParte::ParteSelecionada(int& parteId) const {
    if (!SqlPartes->Active() || SqlPartes->IsEmpty() || SqlPartes->RecNo() < 1) return false;
    parteId = SqlPartes->FieldByName("intParteId").AsInteger();
    return true;
}

relatorios_partes::Polo TFormSelecionarParte::PoloEscolhido() const {
    if (Autor->isChecked()) return relatorios_partes::Polo::Autor;
    if (Reu->isChecked()) return relatorios_partes::Polo::Reu;
    return relatorios_partes::Polo::Todos;
}

// Runs `montar` and the display before returning, which lets callers capture locals by reference.
void TFormSelecionarParte::Imprimir(
    const std::function<std::unique_ptr<TFormRelatorioBasico>()>& montar) {
    std::unique_ptr<TFormRelatorioBasico> relatorio;
    try {
        {
            // The inner block ends the hourglass before the preview opens, as the clerk may keep
            // that open for long.
            CursorEspera espera;
            relatorio = montar();
        }
        MostrarRelatorio(*relatorio, this);
    } catch (const ErroBanco& erro) {
        // Handled ahead of the general case so that the server's own text is logged; the clerk
        // sees the same short message either way.
        qWarning("Relatório de partes não gerado: %s", qUtf8Printable(erro.textoServidor()));
        MensagemErro(QStringLiteral("Erro ao imprimir."));
    } catch (const std::exception& erro) {
        qWarning("Relatório de partes não gerado: %s", erro.what());
        MensagemErro(QStringLiteral("Erro ao imprimir."));
    }
}

void TFormSelecionarParte::btnImprimirClick() {
    relatorios_partes::FiltroProcessosParte filtro;
    if (!ParteSelecionada(filtro.parteId)) {
        MensagemAviso(
            QStringLiteral("Por favor, selecione uma parte para impressão do relatório."));
        edtParte->setFocus();
        return;
    }
    filtro.polo = PoloEscolhido();
    const int cartorio = Sessao().CartorioId;
    // Without an office or with the box unchecked, cartorioId keeps the default of the filter
    // type.
    if (cartorio >= 0 && chkSomenteVara->isChecked()) filtro.cartorioId = cartorio;
    Imprimir([&filtro] {
        auto relatorio = std::make_unique<TFormRelatorioParte>();
        relatorio->Preparar(filtro);
        return relatorio;
    });
}
