/*
 * Writes off many cases in one stored procedure call. Choosing an office fills the grid and the
 * judges; cases then enter ListaProcessos by double click or by quick search, each with an 'S' or
 * 'N' saying whether the user accepted its pending costs. Incluir and Remover are the way in and
 * out for single cases, so that the batch, the lbBaixar box and the grid stay in step. SalvarClick
 * sends the batch as arrays, reports the cases that came back with an error, empties the batch and
 * closes. Printing reads the same batch, so it has to be done before a completed save.
 */
#include "movements/FormBaixarLote.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/ChamadaProcedimento.h"
#include "framework/JuizesDaVara.h"
#include "framework/PesquisaRapida.h"
#include "framework/Sessao.h"
#include "movements/BaixaRegras.h"
#include "movements/FormRelatorioProcessosBaixadosEmLote.h"
#include "movements/LoteProcessos.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"

namespace {

// Offices of the session's comarca, for the combo that decides which cases and judges are loaded.
const QString kSqlCartorio = QStringLiteral(
    "select intCartorioId, strCartorio from tblCartorio\n"
    " where intMunicipioComarcaId = :intMunicipioComarcaId order by strCartorio");

// The office's cases that can still be written off; for an appended case,
// its principal.
const QString kSqlProcessos =
    QStringLiteral("select") + SqlColunasProcessoLote(QStringLiteral("StrClasseCnjDescricao")) +
    QStringLiteral(
        ",\n"
        "       m.strTipoMovimento as strMovimento,\n"
        "       (select min(a.intProcessoPrincipalId) from tblProcessoApenso a\n"
        "         where a.intProcessoApensadoId = p.intProcessoId\n"
        "           and a.intMunicipioComarcaId = p.intMunicipioComarcaId) as existeapenso\n") +
    SqlProcessoLote() +
    QStringLiteral(
        "  left join tblMovimento m on m.intMovimentoId = r.intMovimentoId\n"
        "   and m.intMunicipioComarcaId = r.intMunicipioComarcaId\n"
        " where p.intMunicipioComarcaId = :intMunicipioComarcaId and d.intCartorioId = "
        ":intCartorioId\n"
        "   and h.intProcessoStatusId not in (3, 4, 5, 7, 8)\n"
        " order by p.dtaAbertura desc");

// The cases and their costs answers go as two array texts, which the casts turn into integer[] and
// text[]. The result is read as rows with the fields processo, erro and retorno.
const QString kSqlBaixarLote = QStringLiteral(
    "select * from SP_BaixarProcesso_Lote(:IntMunicipioComarcaID, :intJuizId,"
    " cast(:StrProcessos as integer[]), :strMov, :isentarCustas, :intUsuarioId,"
    " cast(:BolBaixadoComCustasPendente as text[]))");

// Each entry holds field, width and heading separated by tabs. The field names must be ones that
// kSqlProcessos returns; strMovimento, for example, exists only as an alias there.
const QStringList kColunas = {
    QStringLiteral("strNumeroUnico\t28\tProcesso"),
    QStringLiteral("intProcessoId\t9\tNº Antigo  "),
    QStringLiteral("strProcessoStatus\t16\tStatus"),
    QStringLiteral("StrClasseCnjDescricao\t24\tClasse CNJ"),
    QStringLiteral("strTipoAcao\t20\tTipo Ação"),
    QStringLiteral("strMovimento\t24\tMovimento"),
};

}  // namespace

TFormBaixarLote::TFormBaixarLote(QWidget* dono) : TFormBasico(dono) {
    setObjectName(QStringLiteral("FormBaixarLote"));
    setWindowTitle(QStringLiteral("Baixar processos em lote"));
    Titulo->setText(QStringLiteral("Baixar processos em lote"));
    resize(1000, 680);
    Inserir->setText(QStringLiteral("&Novo"));
    for (QToolButton* botao : {Apagar, Localizar, Consultar}) botao->hide();
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
    ToolBar3->hide();
    QtdRegistros->hide();
    SqlPrincipal->Tag = 1;

    TSessao& sessao = Sessao();
    sqlCartorio = new TADOQuery(this, QStringLiteral("sqlCartorio"), sessao.Conexao, kSqlCartorio);
    sqlProcessos =
        new TADOQuery(this, QStringLiteral("sqlProcessos"), sessao.Conexao, kSqlProcessos);
    sqlProcessos->CommandTimeout = 60;
    sqlJuiz =
        new TADOQuery(this, QStringLiteral("sqlJuiz"), sessao.Conexao, SqlJuizesAtivosDoCartorio());
    for (TADOQuery* q : {sqlCartorio, sqlProcessos, sqlJuiz}) q->Tag = 1;
    dsProcessos = new TDataSource(this, QStringLiteral("dsProcessos"), sqlProcessos);

    auto* corpo = new QGridLayout(AreaCliente);
    intcartorioid = new TwwDBLookupCombo(AreaCliente, QStringLiteral("intcartorioid"));
    intcartorioid->Tag = 1;
    intcartorioid->LookupField = QStringLiteral("intCartorioId");
    intcartorioid->Selected = {QStringLiteral("strCartorio\t40\tSecretaria")};
    auto* lblCartorio = new QLabel(QStringLiteral("Secretaria"), AreaCliente);
    lblCartorio->setBuddy(intcartorioid);
    // Connected to the change of value, so despite the handler's name the grid and the judges
    // reload as soon as another office is chosen, not when the focus leaves.
    connect(intcartorioid, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intcartorioidExit(); });

    // The search works on sqlProcessos, the grid's own query, and its callback treats the case
    // found there as the one to add.
    pesquisaRapida = NovaPesquisaLote(AreaCliente, *Eventos, sqlProcessos,
                                      [this] { btLocalizarProcessoClick(); });

    corpo->addWidget(lblCartorio, 0, 0);
    corpo->addWidget(intcartorioid, 1, 0);
    corpo->addWidget(pesquisaRapida, 0, 1, 2, 1);

    gridProcessos = new TwwDBGrid(AreaCliente, QStringLiteral("gridProcessos"));
    // The grid reports back through two callbacks, one that adds or removes the current case and
    // one for deletion, shared with the Del shortcut of the list below.
    PrepararGradeLote(
        *gridProcessos, dsProcessos, kColunas, [this] { gridProcessosDblClick(); },
        [this] { lbBaixarDelete(); });
    corpo->addWidget(gridProcessos, 2, 0, 1, 2);

    auto* grupo = new QGroupBox(QStringLiteral("Processos selecionados"), AreaCliente);
    grupo->setObjectName(QStringLiteral("gbBaixar"));
    auto* lista = new QVBoxLayout(grupo);
    lbBaixar = new QListWidget(grupo);
    lbBaixar->setObjectName(QStringLiteral("lbBaixar"));
    lista->addWidget(lbBaixar);
    corpo->addWidget(grupo, 3, 0);

    auto* dados = new QVBoxLayout;
    const DadosLote lote = NovosDadosLote(AreaCliente);
    intjuizid = lote.juiz;
    strMotivo = lote.motivo;
    // Kept because SalvarClick sends its state, though it is given no place in the layout here.
    ckIsentarCustas = lote.isentarCustas;
    dados->addWidget(lote.rotuloJuiz);
    dados->addWidget(intjuizid);
    dados->addWidget(lote.rotuloMotivo);
    dados->addWidget(strMotivo, 1);
    corpo->addLayout(dados, 3, 1);
    corpo->setRowStretch(2, 2);
    corpo->setRowStretch(3, 1);

    // The progress of a save.
    const PainelLote painel = NovoPainelLote(AreaCliente);
    pnlLote = painel.painel;
    lblMensagem1 = painel.mensagem1;
    lblMensagem2 = painel.mensagem2;
    pbLote = painel.barra;
    corpo->addWidget(pnlLote, 4, 0, 1, 2);

    // Del in the list takes its selected case out of the batch.
    auto* apagar = new QShortcut(QKeySequence(Qt::Key_Delete), lbBaixar);
    // Restricts the shortcut to the moments when lbBaixar itself has the focus. With a wider
    // context, Del pressed while editing the justification could take a case out of the batch.
    apagar->setContext(Qt::WidgetShortcut);
    connect(apagar, &QShortcut::activated, this, [this] { lbBaixarDelete(); });

    // Held in a replaceable function so that ImprimirClick can prepare the report without being
    // tied to how it is shown.
    MostrarRelatorio = [this](TFormRelatorioProcessosBaixadosEmLote& relatorio) {
        relatorio.Visualizar(this);
    };
}

// The base class's version is deliberately not called, which is what keeps its shortcuts from
// acting.
void TFormBaixarLote::FormKeyDown(int&, Qt::KeyboardModifiers) {
    // Enter, F2, F3 and F12 mean nothing on this screen.
}

// Loads the offices and puts the focus on the combo, since the cases and judges depend on that
// choice. The batch is not emptied here; InserirClick and a completed save do that.
void TFormBaixarLote::FormShow() {
    TFormBasico::FormShow();
    sqlCartorio->Close();
    sqlCartorio->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlCartorio->Open();
    intcartorioid->DefinirConsulta(*sqlCartorio);
    pesquisaRapida->Reiniciar();
    intcartorioid->setFocus();
}

void TFormBaixarLote::intcartorioidExit() {
    try {
        CursorEspera ampulheta;
        // With no office chosen the conversion gives 0, and the two queries are opened with that
        // value.
        const int cartorio = intcartorioid->LookupValue().toInt();
        AbrirNoCartorioLote(*sqlProcessos, cartorio);
        AbrirJuizesLote(*sqlJuiz, *intjuizid, cartorio);
    } catch (const std::exception&) {
        // The grid stays as it was; the cursor comes back.
    }
}

// The item text identifies a case throughout this form: it is what the batch is searched by and
// what ProcessoDoItemLote turns back into an id. Callers treat an empty text as no current case.
QString TFormBaixarLote::ItemAtual() const {
    return ItemAtualLote(*sqlProcessos);
}

bool TFormBaixarLote::PossuiCustasPendentes(int processoId) {
    return CustasPendentesLote(processoId);
}

// Looks at the grid's current row, so it must be called before the query moves. existeapenso is
// the lowest principal id, or null without one: a case appended to 45 and 80 gives 45 and counts
// as appended, while a principal that is itself appended to nothing gives null and does not.
bool TFormBaixarLote::ProcessoEhApenso() const {
    return sqlProcessos->Active() && !sqlProcessos->IsEmpty() &&
           !sqlProcessos->FieldByName("existeapenso").IsNull();
}

// Does not look for duplicates itself; both callers test Contem first.
void TFormBaixarLote::Incluir(const QString& item, const QString& custas) {
    IncluirNoLote(ListaProcessos, lbBaixar, gridProcessos, item, custas);
}

void TFormBaixarLote::Remover(const QString& item) {
    RemoverDoLote(ListaProcessos, {lbBaixar}, gridProcessos, item);
}

void TFormBaixarLote::LimparPesquisa() {
    pesquisaRapida->Reiniciar();
}

// Adds the case found by the quick search. Unlike the double click it never removes: a case
// already in the batch stays with its first costs answer, and only the search is cleared.
void TFormBaixarLote::btLocalizarProcessoClick() {
    const QString item = ItemAtual();
    if (item.isEmpty()) return;
    const int processo = ProcessoDoItemLote(item);
    QString custas = QStringLiteral("N");
    // The answer is remembered as 'S' and stored with the case, because the procedure receives it
    // for each case at saving time. Declining keeps the case out.
    if (PossuiCustasPendentes(processo)) {
        if (!Confirmar(QStringLiteral("ATENÇÃO: O processo informado possui custas pendentes. "
                                      "Confirma a Baixa nessas condições ? "))) {
            LimparPesquisa();
            return;
        }
        custas = QStringLiteral("S");
    }
    // An appended case is refused outright here, whereas gridProcessosDblClick lets the user go on
    // after a question. The search is left as it is.
    if (ProcessoEhApenso()) {
        MensagemErro(
            QStringLiteral("O processo selecionado está apensado a outro processo e por isso não "
                           "pode ser baixado.\rPara conseguir baixá-lo você deverá baixar também "
                           "o processo principal."));
        return;
    }
    if (!Sessao().AvisarMandadosPrisao(QString::number(processo),
                                       QStringLiteral("baixar processo")))
        return;
    if (!ListaProcessos.Contem(item)) Incluir(item, custas);
    LimparPesquisa();
}

// Works as a switch: a case in the batch is taken out, any other goes through the questions and is
// added.
void TFormBaixarLote::gridProcessosDblClick() {
    const QString item = ItemAtual();
    if (item.isEmpty()) return;
    // Tested before the questions, so that removing a case asks nothing.
    if (ListaProcessos.Contem(item)) {
        Remover(item);
        return;
    }
    const int processo = ProcessoDoItemLote(item);
    QString custas = QStringLiteral("N");
    if (PossuiCustasPendentes(processo)) {
        if (!Confirmar(QStringLiteral("ATENÇÃO: O processo informado possui custas pendentes. "
                                      "Confirma a Baixa nessas condições ?")))
            return;
        custas = QStringLiteral("S");
    }
    // The question is put only for an appended case; for the others the && stops at the first
    // test.
    if (ProcessoEhApenso() && !Confirmar(PerguntaApensoLote())) return;
    if (!Sessao().AvisarMandadosPrisao(QString::number(processo),
                                       QStringLiteral("baixar processo")))
        return;
    Incluir(item, custas);
}

// Serves Del in both the grid and the list. ItemAApagarLote receives the two and settles which
// item is meant; an empty text means there is nothing to remove.
void TFormBaixarLote::lbBaixarDelete() {
    const QString item = ItemAApagarLote(*gridProcessos, *sqlProcessos, *lbBaixar);
    if (!item.isEmpty()) Remover(item);
}

// Starts a new batch: the box and ListaProcessos are emptied together, since either one alone
// would show something different from what would be saved.
void TFormBaixarLote::InserirClick() {
    lbBaixar->clear();
    ListaProcessos.Limpar();
    strMotivo->clear();
    intcartorioid->Limpar();
    intjuizid->Limpar();
    // Closed after the office is cleared, so that a reload started by that change cannot leave the
    // grid filled.
    sqlProcessos->Close();
    intcartorioid->setFocus();
}

void TFormBaixarLote::SalvarClick() {
    TSessao& sessao = Sessao();
    if (const std::optional<Recusa> recusa =
            RecusaBaixaLote({intjuizid->LookupValue(), strMotivo->Text()})) {
        MostrarMensagemRecusa(*recusa);
        // The refusal names its control by object name, so renaming the judge or justification
        // widget would lose the focus without any error; the test covers a name that is not found.
        if (QWidget* controle = findChild<QWidget*>(recusa->Controle)) controle->setFocus();
        return;
    }
    // No keeps the batch: the user may still want to write it off.
    if (!Confirmar(QStringLiteral("Deseja iniciar o procedimento de baixa de processos em lote ?")))
        return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    lblMensagem1->setText(QStringLiteral("Baixando processos..."));
    pbLote->setRange(0, static_cast<int>(ListaProcessos.Itens().size()));
    pnlLote->show();
    // Taken once, so that the progress texts and the array sent to the procedure come from the
    // same list.
    const QList<int> processos = ListaProcessos.Processos();
    for (int i = 0; i < processos.size(); ++i) {
        lblMensagem2->setText(QStringLiteral("Processo nº ") + QString::number(processos[i]));
        pbLote->setValue(i + 1);
    }
    QString erros;
    try {
        Query lote(sessao.Conexao, kSqlBaixarLote);
        // One statement handles the whole batch, hence a limit far above the 60 given to the
        // grid's query.
        lote.CommandTimeout = 3600;
        lote.ParamByName("IntMunicipioComarcaID") = sessao.ComarcaId;
        lote.ParamByName("intJuizId") = intjuizid->LookupValue().toInt();
        lote.ParamByName("StrProcessos") = ArrayProcessos(processos);
        lote.ParamByName("strMov") = JustificativaBaixaLote(strMotivo->Text(), sessao.Login);
        lote.ParamByName("isentarCustas") =
            ckIsentarCustas->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
        lote.ParamByName("intUsuarioId") = sessao.UsuarioId;
        // Comes from the same ListaProcessos as the ids above, with nothing changing the batch in
        // between, so the two arrays describe the same cases.
        lote.ParamByName("BolBaixadoComCustasPendente") = ArrayCustas(ListaProcessos.Custas());
        lote.Open();
        // Rows with erro 0 are passed over. If 101 returns 0 and 102 returns 5 with the text "X",
        // erros becomes "Processo: 102 Erro: X," and the success message is not shown.
        for (lote.First(); !lote.Eof(); lote.Next())
            if (lote.FieldByName("erro").AsInteger() != 0)
                erros += QStringLiteral("Processo: ") + lote.FieldByName("processo").AsString() +
                         QStringLiteral(" Erro: ") + lote.FieldByName("retorno").AsString() +
                         QStringLiteral(",\r");
    } catch (const std::exception& erro) {
        // The panel and cursor are put back before the failure is shown. The batch and the fields
        // stay, so the user can try again.
        pnlLote->hide();
        QApplication::restoreOverrideCursor();
        MostrarFalha(erro);
        return;
    }
    pnlLote->hide();
    QApplication::restoreOverrideCursor();
    if (!erros.isEmpty())
        ShowMessage(QStringLiteral("Ocorreu erro no(s) processo(s): \r") + erros);
    else
        ShowMessage(QStringLiteral("Processos baixados com sucesso."));
    // Refused cases leave the batch as well, so the message above is where the user sees them, and
    // trying again means selecting them anew.
    lbBaixar->clear();
    ListaProcessos.Limpar();
    Close();
}

void TFormBaixarLote::ImprimirClick() {
    TSessao& sessao = Sessao();
    try {
        TFormRelatorioProcessosBaixadosEmLote relatorio;
        // The heading takes the office, judge and justification as they stand on the screen, saved
        // or not.
        relatorio.cabecalho.Preparar(sessao.ComarcaId, intcartorioid->LookupValue().toInt(),
                                     sessao.UsuarioId, intjuizid->currentText(), strMotivo->Text());
        relatorio.Abrir(sessao.ComarcaId, ListaProcessos.Processos());
        // The report is a local object that ends with this block, so a replacement for
        // MostrarRelatorio must finish with it before returning.
        MostrarRelatorio(relatorio);
    } catch (const std::exception&) {
        MensagemErro(QStringLiteral("Erro ao gerar relatório"));
    }
}
