/*
 * Runs a modal dialog that lists stored reports and hands back the id of the one chosen.
 * EscolherRelatorio clears the previous choice, fills the list through Preencher and runs the
 * dialog; the button and double-click handlers leave their result in intRelatorioId and strTitulo
 * and close it. The vector itens and the rows of lvRelatorios are filled in the same order, and
 * Selecionado depends on that to turn a row into its record.
 */
#include "reports/GLoader.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "framework/ChamadaProcedimento.h"
#include "platform/Mensagens.h"
#include "platform/db/Conexao.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "reports/GeradorPermissoes.h"

namespace {

// Every stored report the row policies let the session see.
const QString kSqlRelatorios = QStringLiteral(
    "select intRelatorioId, strTitulo, dtaCriacao, dtaAlteracao, intUsuarioId, intPerfilId"
    "  from tblRelatorioGerador"
    " order by dtaAlteracao desc, dtaCriacao desc, intRelatorioId desc");

QPushButton* Botao(QWidget* pai, const char* nome, const QString& texto, int esquerda) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setGeometry(esquerda, 3, 100, 25);
    // Qt gives buttons inside a dialog autoDefault, which lets Enter press the one that has the
    // focus. It is off here so that Preencher alone decides about the default button.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

TGLoader::TGLoader(Conexao& conexao) : conexao_(conexao), janela_(std::make_unique<QDialog>()) {
    janela_->setObjectName(QStringLiteral("TGLoader"));
    janela_->setWindowTitle(QStringLiteral("Carregar configurações de relatório"));
    janela_->resize(500, 400);
    auto* layout = new QVBoxLayout(janela_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* titulo = new QLabel(QStringLiteral("Escolha o relatório na lista abaixo"), janela_.get());
    titulo->setObjectName(QStringLiteral("lblTitulo"));
    titulo->setAlignment(Qt::AlignCenter);
    QFont fonte(QStringLiteral("Trebuchet MS"), 14);
    fonte.setBold(true);
    titulo->setFont(fonte);
    layout->addWidget(titulo);

    auto* painel = new QFrame(janela_.get());
    auto* painelLayout = new QVBoxLayout(painel);
    painelLayout->setContentsMargins(5, 5, 5, 5);
    lvRelatorios = new QTreeWidget(painel);
    lvRelatorios->setObjectName(QStringLiteral("lvRelatorios"));
    lvRelatorios->setRootIsDecorated(false);
    lvRelatorios->setHeaderLabels({QStringLiteral("Relatório"), QStringLiteral("Data de criação"),
                                   QStringLiteral("Atualizado em")});
    lvRelatorios->header()->setStretchLastSection(false);
    lvRelatorios->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lvRelatorios->setColumnWidth(1, 100);
    lvRelatorios->setColumnWidth(2, 100);
    painelLayout->addWidget(lvRelatorios);
    layout->addWidget(painel, 1);

    auto* base = new QFrame(janela_.get());
    base->setFixedHeight(30);
    btnExcluir = Botao(base, "btnExcluir", QStringLiteral("&Excluir"), 50);
    btnNovo = Botao(base, "btnNovo", QStringLiteral("&Novo"), 50);
    btnNovo->hide();
    btnAbrir = Botao(base, "btnAbrir", QStringLiteral("&Abrir"), 200);
    btnCancelar = Botao(base, "btnCancelar", QStringLiteral("&Cancelar"), 350);
    layout->addWidget(base);

    QObject::connect(btnAbrir, &QPushButton::clicked, janela_.get(),
                     [this] { AbrirSelecionado(); });
    QObject::connect(lvRelatorios, &QTreeWidget::itemDoubleClicked, janela_.get(),
                     [this] { AbrirSelecionado(); });
    QObject::connect(btnCancelar, &QPushButton::clicked, janela_.get(), &QDialog::reject);
    QObject::connect(btnExcluir, &QPushButton::clicked, janela_.get(),
                     [this] { ExcluirSelecionado(); });
}

// Defined here, where QDialog is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
TGLoader::~TGLoader() = default;

void TGLoader::Preencher() {
    itens.clear();
    lvRelatorios->clear();
    try {
        Transacao leitura(conexao_, Transacao::Modo::LeituraConsistente);
        Query q(conexao_, kSqlRelatorios);
        q.Open();
        // The read transaction ends before the rows are walked, so the loop depends on the query
        // keeping its rows readable after that.
        leitura.Desfazer();
        for (q.First(); !q.Eof(); q.Next()) {
            TGLoaderItem item;
            item.intRelatorioId = q.FieldByName("intRelatorioId").AsInteger();
            item.strTitulo = q.FieldByName("strTitulo").AsString();
            item.dtaCriacao = q.FieldByName("dtaCriacao").AsDateTime();
            item.dtaAlteracao = q.FieldByName("dtaAlteracao").AsDateTime();
            item.intUsuarioId = q.FieldByName("intUsuarioId").AsInteger();
            item.intPerfilId = q.FieldByName("intPerfilId").AsInteger();
            itens.push_back(item);
        }
    } catch (const ErroBanco& e) {
        MostrarFalha(e);
    }
    // Runs after a failed read too, with whatever rows were stored before the error. Rows must be
    // appended in the order of itens and the widget left unsorted, because Selecionado maps by
    // position: row 2 is itens[2].
    for (const TGLoaderItem& item : itens) {
        auto* linha = new QTreeWidgetItem(lvRelatorios);
        linha->setText(0, item.strTitulo);
        linha->setText(1, item.dtaCriacao.toString(QStringLiteral("dd/MM/yyyy")));
        linha->setText(2, item.dtaAlteracao.toString(QStringLiteral("dd/MM/yyyy")));
    }
    btnAbrir->setEnabled(!itens.empty());
    btnAbrir->setDefault(!itens.empty());
    if (!itens.empty()) lvRelatorios->setCurrentItem(lvRelatorios->topLevelItem(0));
}

// Gives the record behind the current row, or null. A row can be current without being selected,
// for example after Ctrl+click clears it, hence both tests. The pointer goes into itens and lasts
// only until the next Preencher.
const TGLoaderItem* TGLoader::Selecionado() const {
    QTreeWidgetItem* linha = lvRelatorios->currentItem();
    if (!linha || !linha->isSelected()) return nullptr;
    const int i = lvRelatorios->indexOfTopLevelItem(linha);
    return i >= 0 && i < static_cast<int>(itens.size()) ? &itens[static_cast<size_t>(i)] : nullptr;
}

std::optional<int> TGLoader::EscolherRelatorio(QWidget* pai) {
    intRelatorioId = 0;
    strTitulo.clear();
    // The flags are passed along because setParent with a parent alone would clear the window
    // flags and embed the dialog in the parent.
    if (pai) janela_->setParent(pai, janela_->windowFlags());
    Preencher();
    janela_->exec();
    // The stored id decides, not the result of exec: cancelling leaves the 0 set above, and so
    // does a deletion.
    if (intRelatorioId > 0) return intRelatorioId;
    return std::nullopt;
}

void TGLoader::AbrirSelecionado() {
    const TGLoaderItem* item = Selecionado();
    if (!item) return;
    // The choice is written before accept, since EscolherRelatorio reads it as soon as exec
    // returns.
    intRelatorioId = item->intRelatorioId;
    strTitulo = item->strTitulo;
    janela_->accept();
}

void TGLoader::ExcluirSelecionado() {
    const TGLoaderItem* item = Selecionado();
    if (!item) {
        MensagemErro(QStringLiteral("Relatório não encontrado"));
        return;
    }
    if (!Confirmar(QStringLiteral("Tem certeza que deseja excluir este relatório?"))) return;
    try {
        // False means refused and an exception means the database failed; both leave the dialog
        // open with its list unchanged.
        if (!ExcluirRelatorioGerador(conexao_, item->intRelatorioId)) {
            MensagemErro(QStringLiteral("Você não tem permissão para excluir esse relatório."));
            return;
        }
    } catch (const ErroBanco& e) {
        MostrarFalha(e);
        return;
    }
    MensagemInformacao(QStringLiteral("Relatório excluído"));
    // The choice is emptied so that EscolherRelatorio reports none. The deleted row still sits in
    // itens until Preencher runs again.
    intRelatorioId = 0;
    strTitulo.clear();
    janela_->reject();
}
