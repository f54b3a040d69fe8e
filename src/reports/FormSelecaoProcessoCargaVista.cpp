/*
 * Collects the filter for the report of cases out with an addressee, launches the report and can
 * then export its rows as CSV. FormShow loads the lists, and the competence/nature choice decides
 * what the class/action type list offers. Both of those lists mix two kinds of record, told apart
 * by a one-letter prefix in the key, which IdDaChave strips and the callers test. btnImprimirClick
 * checks the choices, turns them into a FiltroCargaVista and passes the report's own query to
 * ExportarCsv once the report has been shown.
 */
#include "reports/FormSelecaoProcessoCargaVista.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "framework/ArquivoCsv.h"
#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/ListasFiltro.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

// The prefix keeps a competence and a nature with the same number apart, for example C:7 and N:7,
// so the key is unique across the union. The final order by 2 sorts both kinds together by name.
const QString kSqlCompetencia = QStringLiteral(
    "select 'C:' || intCompetenciaId as chave, upper(strCompetencia) as strCompetencia, 'COMPETÊNCIA' as strTipo"
    " from tblCompetencia union all"
    " select 'N:' || intNaturezaId, strNatureza, 'NATUREZA' from tblNatureza order by 2");
// Action types of the nature, or leaf classes of the competence.
const QString kSqlTipoAcaoNatureza = QStringLiteral(
    "select distinct 'T:' || ta.intTipoAcaoId as chave, ta.strTipoAcao as strNome, 'TIPOACAO' as strTipo"
    " from tblTipoAcao ta join tblClasseTipoAcao cta on cta.intTipoAcaoId = ta.intTipoAcaoId"
    " join tblNaturezaClasse nc on nc.intClasseId = cta.intClasseId"
    " where (cast(:intNaturezaId as integer) is null or nc.intNaturezaId = :intNaturezaId)");
// Has the same three columns as the action type statement so that the two can be joined by a
// union. Neither text carries an order by, because the callers append one for the whole result. A
// null parameter switches its condition off; the cast gives that null a type.
const QString kSqlClasseCompetencia = QStringLiteral(
    "select distinct 'C:' || c.intClasseCNJId as chave, c.strClasseCNJ as strNome, 'CLASSECNJ' as strTipo"
    " from tblClasseCNJ c join tblCompetenciaClasseCNJ cc on cc.intClasseCNJId = c.intClasseCNJId"
    " where not exists (select 1 from tblClasseCNJ f where f.intClasseCNJPaiId = c.intClasseCNJId)"
    " and (cast(:intCompetenciaId as integer) is null or cc.intCompetenciaId = :intCompetenciaId)");
const QString kSqlDestinatario = QStringLiteral(
    "select intDestinatarioId, strDestinatario from tblDestinatario order by strDestinatario");

const QString kCabecalhoCsv = QStringLiteral(
    "Secretaria; Data do movimento; Número Único; Número Antigo; Competência; Classe CNJ; tipo de Movimento;"
    " Dias em vista; Obs;");

// Extracts the number from a prefixed key: "N:12" gives 12. An empty key, a bare prefix such as
// "C:" or a part that is not a number gives no value, which the callers treat as nothing chosen.
std::optional<int> IdDaChave(const TwwDBLookupCombo* lista) {
    const QString chave = lista->LookupValue();
    bool ok = false;
    const int id = chave.mid(2).toInt(&ok);
    if (chave.size() < 3 || !ok) return std::nullopt;
    return id;
}

// A caption under a date that empties the date when clicked.
class RotuloLimpaData final : public QLabel {
  public:
    RotuloLimpaData(QWidget* pai, const QString& nome, const QString& texto,
                    TwwDBDateTimePicker* data)
        : QLabel(texto, pai), data_(data) {
        setObjectName(nome);
        setCursor(Qt::PointingHandCursor);
    }

  protected:
    void mouseReleaseEvent(QMouseEvent* evento) override {
        // The button has to be released inside the label, so a press can still be abandoned by
        // dragging away before letting go.
        if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()))
            data_->Limpar();
        QLabel::mouseReleaseEvent(evento);
    }

  private:
    // Borrowed from the dialog; the label never deletes it.
    TwwDBDateTimePicker* data_;
};

}  // namespace

// Creation order matters twice: the pickers must exist before the captions that clear them, and
// Qt's default tab order follows the order in which the controls are created.
TformSelecaoProcessoCargaVista::TformSelecaoProcessoCargaVista(QWidget* dono)
    : TDialogoFiltroRelatorio(dono, QStringLiteral("formSelecaoProcessoCargaVista"),
                              QStringLiteral("Selecionar Processos em Carga / Vista")) {
    auto* lblInicial =
        Rotulo(this, QStringLiteral("lblDataInicial"), QStringLiteral("Data Inicial"));
    DataInicial = new TwwDBDateTimePicker(this, QStringLiteral("DataInicial"));
    auto* lblFinal = Rotulo(this, QStringLiteral("lblDataFinal"), QStringLiteral("Data Final"));
    DataFinal = new TwwDBDateTimePicker(this, QStringLiteral("DataFinal"));
    auto* lblVazioInicial =
        new RotuloLimpaData(this, QStringLiteral("lblVazioDataInicial"),
                            QStringLiteral("Vazio = desde do início"), DataInicial);
    auto* lblVazioFinal = new RotuloLimpaData(this, QStringLiteral("lblVazioDataFinal"),
                                              QStringLiteral("Vazio = até o final"), DataFinal);
    auto* lblCompetencia =
        Rotulo(this, QStringLiteral("lblCompetencia"), QStringLiteral("Competência/Natureza"));
    dbLkpCompetenciaNatureza = NovaListaFiltro(
        this, QStringLiteral("dbLkpCompetenciaNatureza"), QStringLiteral("chave"),
        {QStringLiteral("strCompetencia\t40\tCompetência"), QStringLiteral("strTipo\t12\tTIPO")});
    chkTodosCompetencia = new QCheckBox(QStringLiteral("Todos"), this);
    chkTodosCompetencia->setObjectName(QStringLiteral("chkTodosCompetencia"));
    chkTodosCompetencia->setChecked(true);
    auto* lblClasse =
        Rotulo(this, QStringLiteral("lblCNJTipo"), QStringLiteral("Classe CNJ/Tipo Ação"));
    dbLkpCNJTipo = NovaListaFiltro(
        this, QStringLiteral("dbLkpCNJTipo"), QStringLiteral("chave"),
        {QStringLiteral("strNome\t40\tClasse CNJ/Tipo Ação"), QStringLiteral("strTipo\t12\tTipo")});
    chkTodosCNJTipo = new QCheckBox(QStringLiteral("Todos"), this);
    chkTodosCNJTipo->setObjectName(QStringLiteral("chkTodosCNJTipo"));
    chkTodosCNJTipo->setChecked(true);
    auto* lblDestinatario =
        Rotulo(this, QStringLiteral("lblDestinatario"), QStringLiteral("Destinatario"));
    intDestinatarioId = NovaListaFiltro(this, QStringLiteral("intDestinatarioId"),
                                        QStringLiteral("intDestinatarioId"),
                                        {QStringLiteral("strDestinatario\t40\tDestinatário")});
    cbTDestinatario = new QCheckBox(QStringLiteral("Todos"), this);
    cbTDestinatario->setObjectName(QStringLiteral("cbTDestinatario"));
    cbTDestinatario->setChecked(true);
    // Set by hand because the box was ticked before its toggled signal was connected, so the
    // handler below did not run for it.
    intDestinatarioId->setEnabled(false);
    auto* lblVista = Rotulo(this, QStringLiteral("lblVista"), QStringLiteral("Dias / Vista"));
    edVista = new QLineEdit(this);
    edVista->setObjectName(QStringLiteral("edVista"));
    // Allows blank or up to six digits, so the later conversion to int cannot overflow.
    edVista->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), edVista));
    chkExportarExcel = new QCheckBox(QStringLiteral("Exportar para E&xcel"), this);
    chkExportarExcel->setObjectName(QStringLiteral("chkExportarExcel"));

    // Connected to clicked, which a setChecked from code does not emit, unlike the toggled signal
    // used for the other two boxes. Code that changes this box has to call the handler itself.
    connect(chkTodosCompetencia, &QCheckBox::clicked, this, [this] { chkTodosCompetenciaClick(); });
    connect(dbLkpCompetenciaNatureza, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { dbLkpCompetenciaNaturezaChange(); });
    connect(chkTodosCNJTipo, &QCheckBox::toggled, this,
            [this](bool todos) { dbLkpCNJTipo->setEnabled(!todos); });
    connect(cbTDestinatario, &QCheckBox::toggled, this,
            [this](bool todos) { intDestinatarioId->setEnabled(!todos); });

    auto* grade = new QGridLayout;
    grade->addWidget(lblInicial, 0, 0);
    grade->addWidget(DataInicial, 0, 1);
    grade->addWidget(lblFinal, 0, 2);
    grade->addWidget(DataFinal, 0, 3);
    grade->addWidget(lblVazioInicial, 1, 1);
    grade->addWidget(lblVazioFinal, 1, 3);
    grade->addWidget(lblCompetencia, 2, 0);
    grade->addWidget(dbLkpCompetenciaNatureza, 2, 1, 1, 2);
    grade->addWidget(chkTodosCompetencia, 2, 3);
    grade->addWidget(lblClasse, 3, 0);
    grade->addWidget(dbLkpCNJTipo, 3, 1, 1, 2);
    grade->addWidget(chkTodosCNJTipo, 3, 3);
    grade->addWidget(lblDestinatario, 4, 0);
    grade->addWidget(intDestinatarioId, 4, 1, 1, 2);
    grade->addWidget(cbTDestinatario, 4, 3);
    grade->addWidget(lblVista, 5, 0);
    grade->addWidget(edVista, 5, 1);
    grade->addWidget(chkExportarExcel, 5, 2, 1, 2);
    grade->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grade);
    layout->addLayout(LinhaBotoes());
    resize(560, 250);
}

// The competence box is already ticked from the constructor and emits no click, so its handler is
// called directly to load the third list and set the enabled states.
void TformSelecaoProcessoCargaVista::FormShow() {
    CarregarListaFiltro(dbLkpCompetenciaNatureza, kSqlCompetencia);
    CarregarListaFiltro(intDestinatarioId, kSqlDestinatario);
    chkTodosCompetenciaClick();
}

void TformSelecaoProcessoCargaVista::chkTodosCompetenciaClick() {
    const bool todos = chkTodosCompetencia->isChecked();
    dbLkpCompetenciaNatureza->setEnabled(!todos);
    if (todos) {
        // Clearing the combo may report a change; dbLkpCompetenciaNaturezaChange returns at once
        // while the box is ticked, so the list loaded below is not replaced.
        dbLkpCompetenciaNatureza->Limpar();
        // Offers both kinds at once. The T: and C: prefixes keep an action type and a class with
        // the same number as separate rows in the union.
        Query tipos(Sessao().Conexao, kSqlTipoAcaoNatureza + QStringLiteral(" union ") +
                                          kSqlClasseCompetencia + QStringLiteral(" order by 2"));
        // Null in both parameters lifts the restriction to one nature or competence. The inner
        // joins remain, so an action type or class linked to none is still left out.
        tipos.ParamByName("intNaturezaId") = QVariant();
        tipos.ParamByName("intCompetenciaId") = QVariant();
        tipos.Open();
        dbLkpCNJTipo->DefinirConsulta(tipos);
        chkTodosCNJTipo->setEnabled(true);
        dbLkpCNJTipo->setEnabled(!chkTodosCNJTipo->isChecked());
    } else {
        dbLkpCompetenciaNaturezaChange();
    }
}

// Reloads the class/action type list to suit the chosen competence or nature. Without a valid
// choice the list is emptied and locked together with its box, so nothing can be picked that
// belongs to an earlier choice.
void TformSelecaoProcessoCargaVista::dbLkpCompetenciaNaturezaChange() {
    if (chkTodosCompetencia->isChecked()) return;
    const std::optional<int> id = IdDaChave(dbLkpCompetenciaNatureza);
    chkTodosCNJTipo->setEnabled(id.has_value());
    if (!id) {
        chkTodosCNJTipo->setChecked(false);
        // Must come after the box is unticked: a change of its state emits toggled, whose handler
        // enables this list again.
        dbLkpCNJTipo->setEnabled(false);
        dbLkpCNJTipo->DefinirLinhas({});
        return;
    }
    // With "N:7" the list shows the action types of nature 7; with "C:7" it shows the leaf classes
    // of competence 7.
    const bool natureza = dbLkpCompetenciaNatureza->LookupValue().startsWith(u'N');
    Query tipos(Sessao().Conexao, (natureza ? kSqlTipoAcaoNatureza : kSqlClasseCompetencia) +
                                      QStringLiteral(" order by 2"));
    // Only the parameter of the chosen statement is set, since the other name does not occur in
    // it.
    tipos.ParamByName(natureza ? "intNaturezaId" : "intCompetenciaId") = *id;
    tipos.Open();
    dbLkpCNJTipo->DefinirConsulta(tipos);
    dbLkpCNJTipo->setEnabled(!chkTodosCNJTipo->isChecked());
}

// Each check warns, moves the focus to the control concerned and stops, so the filter is built
// only from complete choices.
void TformSelecaoProcessoCargaVista::btnImprimirClick() {
    if (!chkTodosCompetencia->isChecked() && !IdDaChave(dbLkpCompetenciaNatureza)) {
        MensagemAviso(QStringLiteral("A Competência/Natureza deve ser informada."));
        dbLkpCompetenciaNatureza->setFocus();
        return;
    }
    if (!chkTodosCNJTipo->isChecked() && dbLkpCNJTipo->isEnabled() && !IdDaChave(dbLkpCNJTipo)) {
        MensagemAviso(QStringLiteral("A Classe CNJ/Tipo Ação deve ser informada."));
        dbLkpCNJTipo->setFocus();
        return;
    }
    if (!cbTDestinatario->isChecked() && !IdEscolhido(intDestinatarioId)) {
        MensagemAviso(QStringLiteral("O destinatário deve ser informado."));
        intDestinatarioId->setFocus();
        return;
    }
    // The order is checked only when both dates are filled, because an empty date leaves that end
    // of the period open.
    if (DataPreenchida(DataInicial) && DataPreenchida(DataFinal) &&
        DataFinal->Date() < DataInicial->Date()) {
        ShowMessage(QStringLiteral("A data inicial NÃO pode ser maior que a data final."));
        DataInicial->setFocus();
        return;
    }
    // Only the restrictions the user made are written; the other fields keep their defaults.
    FiltroCargaVista f;
    if (DataPreenchida(DataInicial)) f.inicio = DataInicial->Date().date();
    if (DataPreenchida(DataFinal)) f.fim = DataFinal->Date().date();
    if (!cbTDestinatario->isChecked()) f.destinatario = IdEscolhido(intDestinatarioId);
    if (!chkTodosCompetencia->isChecked()) {
        // The prefix selects the field, so at most one of natureza and competencia is filled:
        // "N:7" sets natureza to 7, "C:7" sets competencia to 7.
        if (dbLkpCompetenciaNatureza->LookupValue().startsWith(u'N'))
            f.natureza = IdDaChave(dbLkpCompetenciaNatureza);
        else
            f.competencia = IdDaChave(dbLkpCompetenciaNatureza);
    }
    if (!chkTodosCNJTipo->isChecked() && dbLkpCNJTipo->isEnabled()) {
        // In this list C: marks a CNJ class, not a competence as in the list above, and T: marks
        // an action type.
        if (dbLkpCNJTipo->LookupValue().startsWith(u'T'))
            f.tipoAcao = IdDaChave(dbLkpCNJTipo);
        else
            f.classe = IdDaChave(dbLkpCNJTipo);
    }
    // A blank box converts to 0.
    f.diasMinimos = edVista->text().toInt();
    const QString setor = Sessao().NomeSetor;
    // Both functions hold references to locals such as f and setor, so they must be called before
    // this method returns.
    lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            auto relatorio = std::make_unique<TFormRelatorioMovimentoCarga>();
            relatorio->Preparar(f);
            return relatorio;
        },
        [&](TFormRelatorioBasico& relatorio) {
            // A caller that sets Mostrar receives the report in place of the preview; the export
            // below follows in either case.
            if (Mostrar)
                Mostrar(relatorio);
            else
                relatorio.Visualizar(this);
            // The export comes after the display and reads the report's own query, so the file
            // holds the rows of that same statement. Without rows no file name is asked for.
            if (!chkExportarExcel->isChecked() || relatorio.sqlPrincipal.IsEmpty()) return;
            const std::optional<QString> arquivo = csv::EscolherArquivo();
            // No file chosen means the export was cancelled, so it ends without a message.
            if (!arquivo) return;
            if (ExportarCsv(*arquivo, setor, relatorio.sqlPrincipal))
                MensagemInformacao(QStringLiteral("Arquivo gerado com sucesso."));
            else
                MensagemErro(QStringLiteral("Não foi possível gravar o arquivo."));
        });
}

// Builds the whole content in memory and touches no file, which keeps it usable apart from
// ExportarCsv.
QByteArray TformSelecaoProcessoCargaVista::MontarCsv(const QString& setor, Query& dados) {
    QStringList linhas{kCabecalhoCsv};
    // The order must follow the header after its first column, Secretaria, which setor fills: 1 +
    // 8 values for nine headings. intProcessoId goes under "Número Antigo".
    const char* campos[] = {"dtaMovimento", "strNumeroUnico",   "intProcessoId", "strCompetencia",
                            "strClasseCNJ", "strTipoMovimento", "IntDiasVista",  "observacao"};
    // Starts from the first row wherever the display left the cursor, and leaves the cursor at the
    // end.
    for (dados.First(); !dados.Eof(); dados.Next()) {
        QStringList linha{setor};
        for (const char* campo : campos) linha << dados.FieldByName(campo).AsString();
        // The header text ends in a semicolon, so each row gets one too and the number of columns
        // agrees.
        linhas << csv::Linha(linha) + u';';
    }
    return csv::Conteudo(linhas);
}

bool TformSelecaoProcessoCargaVista::ExportarCsv(const QString& arquivo, const QString& setor,
                                                 Query& dados) {
    // The content is complete before Gravar is called, so the query is not read while the file is
    // being written.
    return csv::Gravar(arquivo, MontarCsv(setor, dados));
}
