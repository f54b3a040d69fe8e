#include "distribution/FormExcluirJuizDistribuicao.h"

#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/JuizesDaVara.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"

namespace {

// The judge of the case's latest movement under the judgment branch of the
// national movement table.
const QString kSqlJulgamento = QStringLiteral(
    "select mov.intJuizId from tblMovimento mov"
    "  join tblTipoMovimentoCNJ tmov on tmov.intTipoMovimentoCNJId = mov.intTipoMovimentoCNJId"
    " where mov.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and mov.intProcessoId = :intProcessoId"
    "   and tmov.strTipoMovimentoCNJDescricao like '%| Julgamento |%'"
    " order by mov.intMovimentoId desc"
    " limit 1");

const QString kNaoExcluir = QStringLiteral("NÃO EXCLUIR");

}  // namespace

TFormExcluirJuizDistribuicao::TFormExcluirJuizDistribuicao(QWidget* dono) : TFormBasico(dono) {
    setWindowTitle(QStringLiteral("Excluir Juiz da Distribuicao do Recurso"));
    Titulo->setText(QStringLiteral("Excluir Juiz da Distribuicao do Recurso"));
    setWindowFlags(windowFlags() & ~(Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
    for (QToolButton* botao : {Inserir, Imprimir, Localizar, Apagar, Consultar, Fechar})
        botao->hide();
    // The list is the whole form: there are no records to step through.
    ToolBar3->hide();
    QtdRegistros->hide();
    Salvar->setText(QStringLiteral("&Selecionar"));
    Salvar->setEnabled(true);
    // A short list: a dialog of its own size, not a full screen.
    setWindowState(windowState() & ~Qt::WindowMaximized);
    resize(460, 380);

    SqlPrincipal->setSql(SqlJuizesAtivosDoDistrito());
    SqlPrincipal->Tag = 1;  // opened for the district the caller names
    SqlJulgamento =
        new TADOQuery(this, QStringLiteral("SqlJulgamento"), Sessao().Conexao, kSqlJulgamento);
    SqlJulgamento->Tag = 1;

    auto* layout = new QVBoxLayout(AreaCliente);
    ListaJuizes = new QListWidget(AreaCliente);
    ListaJuizes->setObjectName(QStringLiteral("ListaJuizes"));
    layout->addWidget(ListaJuizes);
    connect(ListaJuizes, &QListWidget::itemClicked, this, [this] { ListaJuizesClick(); });
    connect(ListaJuizes, &QListWidget::itemDoubleClicked, this, [this] { ListaJuizesDblClick(); });
}

void TFormExcluirJuizDistribuicao::FormCreate() {
    TFormBasico::FormCreate();
    JuizExcluido = 0;
}

void TFormExcluirJuizDistribuicao::PrepararSelecao(int comarcaId, int processoId) {
    SqlJulgamento->Close();
    SqlJulgamento->ParamByName("intMunicipioComarcaId") = comarcaId;
    SqlJulgamento->ParamByName("intProcessoId") = processoId;
    SqlJulgamento->Open();
    if (SqlJulgamento->RecordCount() > 0)
        JuizExcluido = SqlJulgamento->FieldByName(u"intJuizId").AsInteger();
    SqlPrincipal->Close();
    SqlPrincipal->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlPrincipal->Open();
    PreencherListaJuizes();
}

void TFormExcluirJuizDistribuicao::SelecionarJuizExcluido(int comarcaId, int processoId) {
    PrepararSelecao(comarcaId, processoId);
    exec();
}

void TFormExcluirJuizDistribuicao::PreencherListaJuizes() {
    ListaJuizes->clear();
    juizes_.clear();
    ListaJuizes->addItem(kNaoExcluir);
    ListaJuizes->setCurrentRow(0);
    int proposto = -1;
    for (SqlPrincipal->First(); !SqlPrincipal->Eof(); SqlPrincipal->Next()) {
        const int juiz = SqlPrincipal->FieldByName(u"intJuizId").AsInteger();
        juizes_.append(juiz);
        ListaJuizes->addItem(SqlPrincipal->FieldByName(u"strJuiz").AsString());
        if (juiz == JuizExcluido && proposto < 0) proposto = juizes_.size();
    }
    if (proposto > 0) {
        ListaJuizes->setCurrentRow(proposto);
        ListaJuizesClick();
    }
}

// Each item stands for its own judge, so two judges of one name are told
// apart by their place in the list.
void TFormExcluirJuizDistribuicao::ListaJuizesClick() {
    const int linha = ListaJuizes->currentRow();
    if (linha >= 1 && linha <= juizes_.size()) JuizExcluido = juizes_.at(linha - 1);
}

void TFormExcluirJuizDistribuicao::ListaJuizesDblClick() {
    SalvarClick();
}

// Salvar refuses nothing: it hands the chosen judge (or none, once the
// clerk confirms) back to the distribution that asked.
void TFormExcluirJuizDistribuicao::SalvarClick() {
    if (ListaJuizes->currentRow() <= 0) {
        if (!Confirmar(QStringLiteral("Você não selecionou nenhum Juiz. Tem certeza disso?")))
            return;
        JuizExcluido = 0;
    }
    Close();
}

void TFormExcluirJuizDistribuicao::FecharClick() {
    TFormBasico::FecharClick();
    JuizExcluido = 0;
}
