/*
 * Lists the cases of the session's registry office that lack a class, a subject or a party's
 * document, and opens the window that supplies the missing item. The radio buttons pick one of
 * three statements that share their columns, filter and parameters; Pesquisar binds the session
 * and status values and fills the grid. The button, a double click and a confirmed quick search
 * all lead to CorrigirClick, which opens the editor through AbrirCorrecao and then searches again.
 */
#include "shell/FormVerificaProcessosInformacoesPendentes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/AlteracaoCompetenciaClasse.h"
#include "framework/Construtores.h"
#include "framework/PesquisaRapida.h"
#include "framework/Sessao.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "records/FormVincularAssunto.h"
#include "records/FormVincularParteProcesso.h"

namespace {

const QString kSqlProcessoStatus = QStringLiteral(
    "select intProcessoStatusId, strProcessoStatus from tblProcessoStatus"
    " order by strProcessoStatus");

// The cases of one kind of the office, all statuses when :bolTodos is 'S'.
// District, office and status are bound.
const QString kSqlColunas = QStringLiteral(
    "SELECT DISTINCT %1 as strTipoPendencia, '%2' as bolTipoPendencia, p.strProcessoStatus,"
    "       p.intProcessoId, lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico,"
    "       p.dtaDistribuicao, p.strCompetencia, p.strClasseCNJ"
    "  FROM viewProcesso p");
// The bolTodos parameter turns the status test off inside the statement, so the same four
// parameters are bound in either case. With 'S' the status id has no influence, not even the 0
// that an empty combo gives.
const QString kSqlFiltro = QStringLiteral(
    " WHERE p.intMunicipioComarcaId = :intMunicipioId AND p.intCartorioId = :intCartorioId"
    "   AND (:bolTodos = 'S' OR p.intProcessoStatusId = :intProcessoStatusId)");
// Both sort keys must stay in the select list above, because SQL demands that of a DISTINCT query.
const QString kSqlOrdem = QStringLiteral(" ORDER BY strProcessoStatus, dtaDistribuicao ");

// The first argument brings its own SQL quotes, while %2 already stands between quotes in the
// template and takes the bare digit. That digit comes back in each row as bolTipoPendencia and
// later selects the correction. These constants are built in the order of their declaration, so
// the fragments must stay above the statements that join them.
const QString kSqlSemClasse = kSqlColunas.arg(QStringLiteral("'Sem Classe CNJ'"), u"1") +
                              kSqlFiltro + QStringLiteral(" AND p.intClasseCNJId IS NULL") +
                              kSqlOrdem;
// The subquery matches district and case id together; a subject row that shares only the case id
// does not count as the case's subject.
const QString kSqlSemAssunto = kSqlColunas.arg(QStringLiteral("'Sem Assunto CNJ'"), u"2") +
                               kSqlFiltro +
                               QStringLiteral(
                                   " AND NOT EXISTS (SELECT FROM tblProcessoAssunto pa"
                                   " WHERE pa.intProcessoId = p.intProcessoId"
                                   " AND pa.intMunicipioComarcaId = p.intMunicipioComarcaId)") +
                               kSqlOrdem;
// One party without a document of type 1 or 2 is enough to list the case: with three parties, one
// of them lacking it, the case appears once. A case with no parties at all is not listed.
const QString kSqlSemDocumento =
    kSqlColunas.arg(QStringLiteral("'Partes Sem CPF ou CNPJ'"), u"3") + kSqlFiltro +
    QStringLiteral(
        " AND EXISTS (SELECT FROM tblProcessoParte pp"
        " WHERE pp.intProcessoId = p.intProcessoId"
        " AND pp.intMunicipioComarcaId = p.intMunicipioComarcaId"
        " AND NOT EXISTS (SELECT FROM tblParteDocumento d"
        " WHERE d.intParteId = pp.intParteId AND d.intTipoDocumentoId IN (1, 2)))") +
    kSqlOrdem;

}  // namespace

// Builds and wires the controls but opens no query: FormCreate opens the status list and FormShow
// runs the first search.
TFormVerificaProcessosInformacoesPendentes::TFormVerificaProcessosInformacoesPendentes(
    QWidget* dono)
    : TFormBasico(dono) {
    setWindowTitle(QStringLiteral("Processos com Informações Complementares Pendentes"));
    Titulo->setText(QStringLiteral("Processos com Informações Complementares Pendentes"));
    for (QToolButton* botao : {Inserir, Salvar, Imprimir, Localizar, Apagar, Consultar})
        botao->hide();
    resize(900, 560);

    SqlProcessoStatus = new TADOQuery(this, QStringLiteral("SqlProcessoStatus"), Sessao().Conexao,
                                      kSqlProcessoStatus);
    SqlProcessoStatus->Tag = 1;
    // The list is read on demand, with the kind's statement.
    SqlPrincipal->Tag = 1;

    auto* corpo = new QVBoxLayout(AreaCliente);
    auto* topo = new QHBoxLayout;
    auto* tipos = new QGroupBox(QStringLiteral("Pendência"), AreaCliente);
    tipos->setObjectName(QStringLiteral("grpTipoPendencia"));
    auto* tiposLayout = new QVBoxLayout(tipos);
    rbSemClasseCNJ = new QRadioButton(QStringLiteral("Processos Sem Classe CNJ"), tipos);
    rbSemClasseCNJ->setObjectName(QStringLiteral("rbSemClasseCNJ"));
    rbSemAssuntoCNJ = new QRadioButton(QStringLiteral("Processos Sem Assunto CNJ"), tipos);
    rbSemAssuntoCNJ->setObjectName(QStringLiteral("rbSemAssuntoCNJ"));
    rbSemCPFCNPJ = new QRadioButton(QStringLiteral("Partes Sem CPF ou CNPJ"), tipos);
    rbSemCPFCNPJ->setObjectName(QStringLiteral("rbSemCPFCNPJ"));
    for (QRadioButton* rb : {rbSemClasseCNJ, rbSemAssuntoCNJ, rbSemCPFCNPJ}) {
        tiposLayout->addWidget(rb);
        // A change of radio button emits toggled twice, false for the one left and true for the
        // one chosen; testing marcado makes that a single search.
        connect(rb, &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado && !carregando_) Pesquisar();
        });
    }
    topo->addWidget(tipos);

    auto* status = new QGroupBox(QStringLiteral("Status"), AreaCliente);
    status->setObjectName(QStringLiteral("grpStatus"));
    auto* statusLayout = new QVBoxLayout(status);
    chkTodos = new QCheckBox(QStringLiteral("Todos"), status);
    chkTodos->setObjectName(QStringLiteral("chkTodos"));
    dbLkpProcessoStatus = new TwwDBLookupCombo(status, QStringLiteral("dbLkpProcessoStatus"));
    dbLkpProcessoStatus->LookupField = QStringLiteral("intProcessoStatusId");
    dbLkpProcessoStatus->Selected = {QStringLiteral("strProcessoStatus\t30\tStatus")};
    dbLkpProcessoStatus->setMinimumWidth(220);
    statusLayout->addWidget(chkTodos);
    statusLayout->addWidget(dbLkpProcessoStatus);
    // Ticking searches at once. Unticking searches only when a status is chosen, since Pesquisar
    // would otherwise just ask for one; the rows of the last search then stay in the grid. The
    // combo is enabled or disabled before the loading test, so it follows the box even while the
    // form loads.
    connect(chkTodos, &QCheckBox::toggled, this, [this](bool marcado) {
        dbLkpProcessoStatus->setEnabled(!marcado);
        if (carregando_) return;
        if (marcado || !dbLkpProcessoStatus->LookupValue().isEmpty()) Pesquisar();
    });
    // Qt emits activated for a choice by the user, even of the item already selected, and not for
    // a value set by code. Picking the current status again therefore repeats the search.
    connect(dbLkpProcessoStatus, qOverload<int>(&QComboBox::activated), this, [this] {
        if (!carregando_) Pesquisar();
    });
    topo->addWidget(status);

    TPesquisaRapida::Opcoes opcoesPesquisa;
    opcoesPesquisa.nomeBotao = QStringLiteral("btnPesquisar");
    opcoesPesquisa.textoBotao = QStringLiteral("Pesquisar");
    auto* rapida = new TPesquisaRapida(AreaCliente, *Eventos, opcoesPesquisa);
    rapida->Lista = [this] { return SqlPrincipal; };
    rapida->AntesDePesquisar = [this] {
        return SqlPrincipal->Active() && !SqlPrincipal->IsEmpty();
    };
    connect(rapida, &TPesquisaRapida::Encontrado, this, [this] {
        if (Confirmar(QStringLiteral("Processo encontrado. Proceder com a correção?")))
            CorrigirClick();
    });
    entradaNumero = rapida->Entrada();
    pesquisaRapida = rapida;
    topo->addWidget(rapida, 1);
    corpo->addLayout(topo);

    gridProcessosPendentes = new TwwDBGrid(AreaCliente, QStringLiteral("gridProcessosPendentes"));
    gridProcessosPendentes->SetSelected({QStringLiteral("strTipoPendencia\t20\tPendência"),
                                         QStringLiteral("strProcessoStatus\t14\tSatus"),
                                         QStringLiteral("strNumeroUnico\t32\tNúmero Único"),
                                         QStringLiteral("dtaDistribuicao\t16\tData Distribuição"),
                                         QStringLiteral("strCompetencia\t20\tCompetência"),
                                         QStringLiteral("strClasseCNJ\t25\tClasse CNJ")});
    gridProcessosPendentes->SetDataSource(DsSqlPrincipal);
    connect(gridProcessosPendentes, &QAbstractItemView::doubleClicked, this,
            [this] { CorrigirClick(); });
    corpo->addWidget(gridProcessosPendentes, 1);

    auto* rodape = new QHBoxLayout;
    lblQtdRegistros = new QLabel(AreaCliente);
    lblQtdRegistros->setObjectName(QStringLiteral("lblQtdRegistros"));
    btnCorrigir = new QPushButton(QStringLiteral("Corrigir"), AreaCliente);
    btnCorrigir->setObjectName(QStringLiteral("btnCorrigir"));
    btnCorrigir->setAutoDefault(false);
    connect(btnCorrigir, &QPushButton::clicked, this, [this] { CorrigirClick(); });
    rodape->addWidget(lblQtdRegistros);
    rodape->addStretch();
    rodape->addWidget(btnCorrigir);
    corpo->addLayout(rodape);

    // Kind 1 goes to an installed function, 2 to the subjects window and 3 to the parties window;
    // another value opens nothing. CorrigirClick calls this member without testing it, so whatever
    // replaces it must be callable.
    AbrirCorrecao = [this](const QString& tipo, int processoId) {
        if (tipo == u"1") {
            // The competence and class window, when the program installed it.
            if (AlteracaoCompetenciaClasse::Abrir)
                AlteracaoCompetenciaClasse::Abrir(this, Sessao().ComarcaId, processoId);
            return;
        }
        FormCriado<TFormBasicoProcesso> form;
        if (tipo == u"2")
            form = TFormModelo::Criar<TFormVincularAssunto>(this);
        else if (tipo == u"3")
            form = TFormModelo::Criar<TFormVincularParteProcesso>(this);
        else
            return;
        // The case is loaded before the dialog is shown. For these two kinds exec returns only
        // when the dialog closes, so the search that follows in CorrigirClick reads what was saved
        // there.
        form->AbrirProcesso(processoId);
        form->exec();
    };
}

// The status list must be open and attached to the combo before FormShow selects a status in it by
// id.
void TFormVerificaProcessosInformacoesPendentes::FormCreate() {
    TFormBasico::FormCreate();
    SqlProcessoStatus->Open();
    dbLkpProcessoStatus->DefinirConsulta(*SqlProcessoStatus);
}

// Gives "1" also when no button is checked, so the result is one of the three kinds that Pesquisar
// tells apart.
QString TFormVerificaProcessosInformacoesPendentes::TipoEscolhido() const {
    if (rbSemAssuntoCNJ->isChecked()) return QStringLiteral("2");
    if (rbSemCPFCNPJ->isChecked()) return QStringLiteral("3");
    return QStringLiteral("1");
}

// Carries TipoPendencia and ProcessoStatusId over to the controls, so both must be set before the
// form is shown. A kind other than 2 or 3 selects the first button. An id of 0 or less leaves the
// combo empty, and the search then asks for a status unless chkTodos is ticked.
void TFormVerificaProcessosInformacoesPendentes::FormShow() {
    TFormBasico::FormShow();
    // Holds the handlers back until both values are in place. Without it, kind "2" would start a
    // search from setChecked, while the combo still held its former status.
    carregando_ = true;
    if (TipoPendencia == u"2")
        rbSemAssuntoCNJ->setChecked(true);
    else if (TipoPendencia == u"3")
        rbSemCPFCNPJ->setChecked(true);
    else
        rbSemClasseCNJ->setChecked(true);
    dbLkpProcessoStatus->SetLookupValue(ProcessoStatusId > 0 ? QString::number(ProcessoStatusId)
                                                             : QString());
    carregando_ = false;
    Pesquisar();
}

void TFormVerificaProcessosInformacoesPendentes::AtualizarCorrigir() {
    // A case without class is corrected through the competence and class
    // window, which the distribution layer installs.
    const bool corrige =
        TipoEscolhido() != u"1" || static_cast<bool>(AlteracaoCompetenciaClasse::Abrir);
    // Pesquisar ends here after success and failure alike; a failed search has closed the query,
    // which turns the button off.
    btnCorrigir->setEnabled(corrige && SqlPrincipal->Active() && !SqlPrincipal->IsEmpty());
}

// Without a status and without chkTodos it stops before touching the query, so the former rows,
// their count and the button stay as they were.
void TFormVerificaProcessosInformacoesPendentes::Pesquisar() {
    if (!chkTodos->isChecked() && dbLkpProcessoStatus->LookupValue().isEmpty()) {
        MensagemInformacao(QStringLiteral("Informe o status do processo."));
        return;
    }
    const QString tipo = TipoEscolhido();
    try {
        // Destroyed on leaving the try block, before the handler runs, so the error message does
        // not open under the wait cursor.
        CursorEspera ampulheta;
        SqlPrincipal->Close();
        // The statement is replaced while the query is closed, and the parameters are bound
        // afterwards because they belong to the new text.
        SqlPrincipal->setSql(tipo == u"2"   ? kSqlSemAssunto
                             : tipo == u"3" ? kSqlSemDocumento
                                            : kSqlSemClasse);
        SqlPrincipal->ParamByName("intMunicipioId") = Sessao().ComarcaId;
        SqlPrincipal->ParamByName("intCartorioId") = Sessao().CartorioId;
        SqlPrincipal->ParamByName("bolTodos") =
            chkTodos->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
        SqlPrincipal->ParamByName("intProcessoStatusId") =
            dbLkpProcessoStatus->LookupValue().toInt();
        SqlPrincipal->Open();
        const int linhas = SqlPrincipal->RecordCount();
        lblQtdRegistros->setText(linhas > 0 ? QString::number(linhas) +
                                                  QStringLiteral(" registro(s) encontrado(s)")
                                            : QString());
    } catch (const std::exception&) {
        // After an error no rows or count of an earlier search remain that could pass for the
        // result of this one.
        SqlPrincipal->Close();
        lblQtdRegistros->clear();
        MensagemInformacao(QStringLiteral("Erro ao efetuar pesquisa. Tente novamente."));
    }
    AtualizarCorrigir();
}

void TFormVerificaProcessosInformacoesPendentes::CorrigirClick() {
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    // The kind comes from the row, not from the radio buttons. The two can differ: when a newly
    // chosen kind finds no status, Pesquisar returns early and the grid still holds rows of the
    // former kind.
    const QString tipo = SqlPrincipal->FieldByName("bolTipoPendencia").AsString();
    // A double click or a quick search arrives here without passing through btnCorrigir, so its
    // disabled state does not cover this case.
    if (tipo == u"1" && !AlteracaoCompetenciaClasse::Abrir) return;
    // Read before the new search reopens the query. The target is the row above the corrected one:
    // from row 5 it is 4, and if only 2 rows remain qBound makes it 2. From row 1 it is 0, which
    // qBound raises to 1.
    const int anterior = SqlPrincipal->RecNo() - 1;  // 0: none (the first row)
    AbrirCorrecao(tipo, SqlPrincipal->FieldByName("intProcessoId").AsInteger());
    Pesquisar();
    // An empty result is left out because qBound needs a maximum no smaller than its minimum of 1.
    if (SqlPrincipal->Active() && !SqlPrincipal->IsEmpty())
        SqlPrincipal->setRecNo(qBound(1, anterior, SqlPrincipal->RecordCount()));
}

void TFormVerificaProcessosInformacoesPendentes::PesquisaRapida() {
    pesquisaRapida->Pesquisar();
}
