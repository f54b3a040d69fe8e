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

#include "framework/PesquisaRapida.h"
#include "framework/Sessao.h"
#include "movements/FormRelatorioProcessosBaixadosEmLote.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"

namespace {

const QString kTagSalvar = QStringLiteral("FormBaixarLote.SalvarClick");

const QString kSqlCartorio = QStringLiteral(
    "select intCartorioId, strCartorio from tblCartorio\n"
    " where intMunicipioComarcaId = :intMunicipioComarcaId order by strCartorio");

// The office's cases that can still be written off; for an appended case,
// its principal.
const QString kSqlProcessos = QStringLiteral(
    "select p.intProcessoId, d.dtaDistribuicao, p.dtaAbertura, c.strCartorio,\n"
    "       coalesce(ta.strTipoAcao, 'NÃO DISPONÍVEL') as strTipoAcao,\n"
    "       coalesce(cc.strClasseCNJDescricao, cc.strClasseCNJ, 'NÃO DISPONÍVEL') as "
    "StrClasseCnjDescricao,\n"
    "       s.strProcessoStatus, lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico,\n"
    "       m.strTipoMovimento as strMovimento,\n"
    "       (select min(a.intProcessoPrincipalId) from tblProcessoApenso a\n"
    "         where a.intProcessoApensadoId = p.intProcessoId\n"
    "           and a.intMunicipioComarcaId = p.intMunicipioComarcaId) as existeapenso\n"
    "  from tblProcesso p\n"
    "  join tblProcessoReferencia r on r.intProcessoId = p.intProcessoId\n"
    "   and r.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
    "  join tblDistribuicao d on d.intDistribuicaoId = r.intDistribuicaoId\n"
    "   and d.intMunicipioComarcaId = r.intMunicipioComarcaId\n"
    "  join tblCartorio c on c.intCartorioId = d.intCartorioId\n"
    "   and c.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    "  join tblProcessoStatusHistorico h on h.intProcessoStatusHistoricoId = "
    "r.intProcessoStatusHistoricoId\n"
    "   and h.intMunicipioComarcaId = r.intMunicipioComarcaId\n"
    "  join tblProcessoStatus s on s.intProcessoStatusId = h.intProcessoStatusId\n"
    "  left join tblTipoAcao ta on ta.intTipoAcaoId = p.intTipoAcaoId\n"
    "  left join tblClasseCNJ cc on cc.intClasseCNJId = p.intClasseCNJId\n"
    "  left join tblMovimento m on m.intMovimentoId = r.intMovimentoId\n"
    "   and m.intMunicipioComarcaId = r.intMunicipioComarcaId\n"
    " where p.intMunicipioComarcaId = :intMunicipioComarcaId and d.intCartorioId = :intCartorioId\n"
    "   and h.intProcessoStatusId not in (3, 4, 5, 7, 8)\n"
    " order by p.dtaAbertura desc");

// Judges with an open period at a court of the office.
const QString kSqlJuiz = QStringLiteral(
    "select distinct j.intJuizId, upper(j.strJuiz) as strJuiz\n"
    "  from tblVaraJuiz vj\n"
    "  join tblJuiz j on j.intJuizId = vj.intJuizId\n"
    "  join tblVaraCartorio vc on vc.intVaraId = vj.intVaraId\n"
    "   and vc.intMunicipioComarcaId = vj.intMunicipioComarcaId\n"
    " where vc.intCartorioId = :intCartorioId and vj.intMunicipioComarcaId = "
    ":intMunicipioComarcaId\n"
    "   and (vj.dtaTermino is null or vj.dtaTermino >= now())\n"
    " order by 2");

const QString kSqlCustas = QStringLiteral(
    "select fnProcessoCustasPendentes(:intMunicipioComarcaId, :intProcessoId) as pendente");

const QString kSqlBaixarLote = QStringLiteral(
    "select * from SP_BaixarProcesso_Lote(:IntMunicipioComarcaID, :intJuizId,"
    " cast(:StrProcessos as integer[]), :strMov, :isentarCustas, :intUsuarioId,"
    " cast(:BolBaixadoComCustasPendente as text[]))");

const QStringList kColunas = {
    QStringLiteral("strNumeroUnico\t28\tProcesso"),
    QStringLiteral("intProcessoId\t9\tNº Antigo  "),
    QStringLiteral("strProcessoStatus\t16\tStatus"),
    QStringLiteral("StrClasseCnjDescricao\t24\tClasse CNJ"),
    QStringLiteral("strTipoAcao\t20\tTipo Ação"),
    QStringLiteral("strMovimento\t24\tMovimento"),
};

const QString kPerguntaApenso = QStringLiteral(
    "Este processo está apensado a outro(s). A baixa deste processo acarretará no seu "
    "desapensamento.\rDeseja continuar?");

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
    sqlJuiz = new TADOQuery(this, QStringLiteral("sqlJuiz"), sessao.Conexao, kSqlJuiz);
    for (TADOQuery* q : {sqlCartorio, sqlProcessos, sqlJuiz}) q->Tag = 1;
    dsProcessos = new TDataSource(this, QStringLiteral("dsProcessos"), sqlProcessos);

    auto* corpo = new QGridLayout(AreaCliente);
    intcartorioid = new TwwDBLookupCombo(AreaCliente, QStringLiteral("intcartorioid"));
    intcartorioid->Tag = 1;
    intcartorioid->LookupField = QStringLiteral("intCartorioId");
    intcartorioid->Selected = {QStringLiteral("strCartorio\t40\tSecretaria")};
    auto* lblCartorio = new QLabel(QStringLiteral("Secretaria"), AreaCliente);
    lblCartorio->setBuddy(intcartorioid);
    connect(intcartorioid, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intcartorioidExit(); });

    pesquisaRapida =
        new TPesquisaRapida(AreaCliente, *Eventos,
                            {QStringLiteral("btLocalizarProcesso"), QStringLiteral("Localizar"),
                             QStringLiteral("Entre com o número do processo."), true});
    pesquisaRapida->setTitle(QStringLiteral("Pesquisa rápida"));
    pesquisaRapida->Lista = [this] { return static_cast<Query*>(sqlProcessos); };
    connect(pesquisaRapida, &TPesquisaRapida::Encontrado, this,
            [this] { btLocalizarProcessoClick(); });

    corpo->addWidget(lblCartorio, 0, 0);
    corpo->addWidget(intcartorioid, 1, 0);
    corpo->addWidget(pesquisaRapida, 0, 1, 2, 1);

    gridProcessos = new TwwDBGrid(AreaCliente, QStringLiteral("gridProcessos"));
    gridProcessos->SetSelected(kColunas);
    gridProcessos->SetDataSource(dsProcessos);
    gridProcessos->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridProcessos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(gridProcessos, &QAbstractItemView::doubleClicked, this,
            [this] { gridProcessosDblClick(); });
    connect(gridProcessos, &TwwDBGrid::TeclaPressionada, this, [this](int tecla, auto) {
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) gridProcessosDblClick();
        if (tecla == Qt::Key_Delete) lbBaixarDelete();
    });
    corpo->addWidget(gridProcessos, 2, 0, 1, 2);

    auto* grupo = new QGroupBox(QStringLiteral("Processos selecionados"), AreaCliente);
    grupo->setObjectName(QStringLiteral("gbBaixar"));
    auto* lista = new QVBoxLayout(grupo);
    lbBaixar = new QListWidget(grupo);
    lbBaixar->setObjectName(QStringLiteral("lbBaixar"));
    lista->addWidget(lbBaixar);
    corpo->addWidget(grupo, 3, 0);

    auto* dados = new QVBoxLayout;
    intjuizid = new TwwDBLookupCombo(AreaCliente, QStringLiteral("intjuizid"));
    intjuizid->Tag = 1;
    intjuizid->LookupField = QStringLiteral("intJuizId");
    intjuizid->Selected = {QStringLiteral("strJuiz\t40\tJuiz(a)")};
    intjuizid->setMaxVisibleItems(10);
    auto* lblJuiz = new QLabel(QStringLiteral("Juiz(a)"), AreaCliente);
    lblJuiz->setBuddy(intjuizid);
    strMotivo = new TMemo(AreaCliente, QStringLiteral("strMotivo"));
    strMotivo->Tag = 1;
    auto* lblMotivo = new QLabel(QStringLiteral("Justificativa"), AreaCliente);
    lblMotivo->setBuddy(strMotivo);
    ckIsentarCustas = new TCheckBox(AreaCliente, QStringLiteral("ckIsentarCustas"),
                                    QStringLiteral("Isentar Custas"));
    ckIsentarCustas->Tag = 1;
    ckIsentarCustas->hide();
    dados->addWidget(lblJuiz);
    dados->addWidget(intjuizid);
    dados->addWidget(lblMotivo);
    dados->addWidget(strMotivo, 1);
    corpo->addLayout(dados, 3, 1);
    corpo->setRowStretch(2, 2);
    corpo->setRowStretch(3, 1);

    // The progress of a save.
    pnlLote = new QWidget(AreaCliente);
    pnlLote->setObjectName(QStringLiteral("pnlLote"));
    auto* progresso = new QVBoxLayout(pnlLote);
    progresso->addWidget(new QLabel(QStringLiteral(" Por favor, aguarde..."), pnlLote));
    lblMensagem1 = new QLabel(pnlLote);
    lblMensagem2 = new QLabel(pnlLote);
    pbLote = new QProgressBar(pnlLote);
    progresso->addWidget(lblMensagem1);
    progresso->addWidget(lblMensagem2);
    progresso->addWidget(pbLote);
    corpo->addWidget(pnlLote, 4, 0, 1, 2);
    pnlLote->hide();

    // Del in the list takes its selected case out of the batch.
    auto* apagar = new QShortcut(QKeySequence(Qt::Key_Delete), lbBaixar);
    apagar->setContext(Qt::WidgetShortcut);
    connect(apagar, &QShortcut::activated, this, [this] { lbBaixarDelete(); });

    MostrarRelatorio = [this](TFormRelatorioProcessosBaixadosEmLote& relatorio) {
        relatorio.Visualizar(this);
    };
}

void TFormBaixarLote::FormKeyDown(int&, Qt::KeyboardModifiers) {
    // Enter, F2, F3 and F12 mean nothing on this screen.
}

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
        const TSessao& sessao = Sessao();
        sqlProcessos->Close();
        sqlProcessos->ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        sqlProcessos->ParamByName("intCartorioId") = intcartorioid->LookupValue().toInt();
        sqlProcessos->Open();
        sqlJuiz->Close();
        sqlJuiz->ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        sqlJuiz->ParamByName("intCartorioId") = intcartorioid->LookupValue().toInt();
        sqlJuiz->Open();
        intjuizid->DefinirConsulta(*sqlJuiz);
    } catch (const std::exception&) {
        // The grid stays as it was; the cursor comes back.
    }
}

QString TFormBaixarLote::ItemAtual() const {
    if (!sqlProcessos->Active() || sqlProcessos->IsEmpty()) return {};
    return TextoItemLote(sqlProcessos->FieldByName("strNumeroUnico").AsString(),
                         sqlProcessos->FieldByName("intProcessoId").AsInteger());
}

bool TFormBaixarLote::PossuiCustasPendentes(int processoId) {
    try {
        Query custas(Sessao().Conexao, kSqlCustas);
        custas.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        custas.ParamByName("intProcessoId") = processoId;
        custas.Open();
        return custas.FieldByName("pendente").AsString() == QLatin1String("t") ||
               custas.FieldByName("pendente").AsString() == QLatin1String("true");
    } catch (const std::exception& erro) {
        ShowMessage(QStringLiteral("Erro ao pesquisar custas.\r\rMensagem: ") +
                    MensagemDaExcecao(erro));
        return false;
    }
}

bool TFormBaixarLote::ProcessoEhApenso() const {
    return sqlProcessos->Active() && !sqlProcessos->IsEmpty() &&
           !sqlProcessos->FieldByName("existeapenso").IsNull();
}

void TFormBaixarLote::Incluir(const QString& item, const QString& custas) {
    if (ListaProcessos.Incluir(item, custas)) lbBaixar->addItem(item);
    gridProcessos->viewport()->update();
}

void TFormBaixarLote::Remover(const QString& item) {
    ListaProcessos.Remover(item);
    for (QListWidgetItem* linha : lbBaixar->findItems(item, Qt::MatchExactly))
        delete lbBaixar->takeItem(lbBaixar->row(linha));
    gridProcessos->viewport()->update();
}

void TFormBaixarLote::LimparPesquisa() {
    pesquisaRapida->Reiniciar();
}

void TFormBaixarLote::btLocalizarProcessoClick() {
    const QString item = ItemAtual();
    if (item.isEmpty()) return;
    const int processo = ProcessoDoItemLote(item);
    QString custas = QStringLiteral("N");
    if (PossuiCustasPendentes(processo)) {
        if (!Confirmar(QStringLiteral("ATENÇÃO: O processo informado possui custas pendentes. "
                                      "Confirma a Baixa nessas condições ? "))) {
            LimparPesquisa();
            return;
        }
        custas = QStringLiteral("S");
    }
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

void TFormBaixarLote::gridProcessosDblClick() {
    const QString item = ItemAtual();
    if (item.isEmpty()) return;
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
    if (ProcessoEhApenso() && !Confirmar(kPerguntaApenso)) return;
    if (!Sessao().AvisarMandadosPrisao(QString::number(processo),
                                       QStringLiteral("baixar processo")))
        return;
    Incluir(item, custas);
}

void TFormBaixarLote::lbBaixarDelete() {
    if (gridProcessos->hasFocus()) {
        Remover(ItemAtual());
        return;
    }
    if (QListWidgetItem* linha = lbBaixar->currentItem()) Remover(linha->text());
}

void TFormBaixarLote::InserirClick() {
    lbBaixar->clear();
    ListaProcessos.Limpar();
    strMotivo->clear();
    intcartorioid->Limpar();
    intjuizid->Limpar();
    sqlProcessos->Close();
    intcartorioid->setFocus();
}

void TFormBaixarLote::SalvarClick() {
    TSessao& sessao = Sessao();
    if (intjuizid->LookupValue().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Informe o juiz"));
        intjuizid->setFocus();
        return;
    }
    if (strMotivo->Text().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Informe a justificativa"));
        strMotivo->setFocus();
        return;
    }
    // No keeps the batch: the user may still want to write it off.
    if (!Confirmar(QStringLiteral("Deseja iniciar o procedimento de baixa de processos em lote ?")))
        return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    lblMensagem1->setText(QStringLiteral("Baixando processos..."));
    pbLote->setRange(0, static_cast<int>(ListaProcessos.Itens().size()));
    pnlLote->show();
    const QList<int> processos = ListaProcessos.Processos();
    for (int i = 0; i < processos.size(); ++i) {
        lblMensagem2->setText(QStringLiteral("Processo nº ") + QString::number(processos[i]));
        pbLote->setValue(i + 1);
    }
    QString erros;
    try {
        Query lote(sessao.Conexao, kSqlBaixarLote);
        lote.CommandTimeout = 3600;
        lote.ParamByName("IntMunicipioComarcaID") = sessao.ComarcaId;
        lote.ParamByName("intJuizId") = intjuizid->LookupValue().toInt();
        lote.ParamByName("StrProcessos") = ArrayProcessos(processos);
        lote.ParamByName("strMov") = JustificativaBaixaLote(strMotivo->Text(), sessao.Login);
        lote.ParamByName("isentarCustas") =
            ckIsentarCustas->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
        lote.ParamByName("intUsuarioId") = sessao.UsuarioId;
        lote.ParamByName("BolBaixadoComCustasPendente") = ArrayCustas(ListaProcessos.Custas());
        lote.Open();
        if (sessao.TratarErroTransacao(kTagSalvar, {})) {
            pnlLote->hide();
            QApplication::restoreOverrideCursor();
            return;
        }
        for (lote.First(); !lote.Eof(); lote.Next())
            if (lote.FieldByName("erro").AsInteger() != 0)
                erros += QStringLiteral("Processo: ") + lote.FieldByName("processo").AsString() +
                         QStringLiteral(" Erro: ") + lote.FieldByName("retorno").AsString() +
                         QStringLiteral(",\r");
    } catch (const std::exception& erro) {
        pnlLote->hide();
        QApplication::restoreOverrideCursor();
        sessao.TratarErroTransacao(kTagSalvar, MensagemDaExcecao(erro));
        return;
    }
    pnlLote->hide();
    QApplication::restoreOverrideCursor();
    if (!erros.isEmpty())
        ShowMessage(QStringLiteral("Ocorreu erro no(s) processo(s): \r") + erros);
    else
        ShowMessage(QStringLiteral("Processos baixados com sucesso."));
    lbBaixar->clear();
    ListaProcessos.Limpar();
    Close();
}

void TFormBaixarLote::ImprimirClick() {
    TSessao& sessao = Sessao();
    try {
        TFormRelatorioProcessosBaixadosEmLote relatorio;
        relatorio.cabecalho.Preparar(sessao.ComarcaId, intcartorioid->LookupValue().toInt(),
                                     sessao.UsuarioId, intjuizid->currentText(), strMotivo->Text());
        relatorio.Abrir(sessao.ComarcaId, ListaProcessos.Processos());
        MostrarRelatorio(relatorio);
    } catch (const std::exception&) {
        MensagemErro(QStringLiteral("Erro ao gerar relatório"));
    }
}
