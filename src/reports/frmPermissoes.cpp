/*
 * Shows who owns a stored report and lets the user grant or take back its use by profiles. The
 * constructor builds the header, the two lists and the arrows between them, then loads the
 * profiles. Both lists are views of the one vector `perfis`: a row holds an index into it, and the
 * buttons and actions find their profile through that index. Granting or revoking goes to the
 * database first and then reads everything again, so the lists show what was stored rather than
 * what was asked for.
 */
#include "reports/frmPermissoes.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "framework/ChamadaProcedimento.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "reports/GeradorRelatorio.h"

namespace {

QLabel* Valor(QWidget* pai, const char* nome, const QString& texto) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    return l;
}

QTreeWidget* Lista(QWidget* pai, const char* nome, const QStringList& titulos) {
    auto* l = new QTreeWidget(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setRootIsDecorated(false);
    l->setHeaderLabels(titulos);
    return l;
}

// Auto-default is turned off because a push button in a QDialog has it on, and Enter could then
// grant or revoke a permission.
QPushButton* Seta(QWidget* pai, const char* nome, const QString& glifo, const QString& dica) {
    auto* b = new QPushButton(glifo, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setFixedSize(25, 25);
    b->setToolTip(dica);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// The values of `dono` are turned into label text here and not kept, so the header stays as it was
// on opening even when `Ler` reloads the lists.
TfrmPermissoes::TfrmPermissoes(Conexao& conexao, int intRelatorioId, const DonoRelatorio& dono,
                               QWidget* pai)
    : QDialog(pai), conexao_(conexao), intRelatorioId_(intRelatorioId) {
    setObjectName(QStringLiteral("TfrmPermissoes"));
    setWindowTitle(QStringLiteral("Permissões"));
    resize(520, 380);
    const QString formato = QStringLiteral("dd/MM/yyyy hh:mm:ss");
    auto* layout = new QVBoxLayout(this);

    auto* cabecalho = new QFrame(this);
    auto* grade = new QGridLayout(cabecalho);
    grade->addWidget(new QLabel(QStringLiteral("Criador:"), cabecalho), 0, 0);
    lblCriador = Valor(cabecalho, "lblCriador", dono.strUsuario);
    grade->addWidget(lblCriador, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Criado em:"), cabecalho), 1, 0);
    lblDataCriacao = Valor(cabecalho, "lblDataCriacao", dono.dtaCriacao.toString(formato));
    grade->addWidget(lblDataCriacao, 1, 1);
    grade->addWidget(new QLabel(QStringLiteral("Última alteração:"), cabecalho), 2, 0);
    lblDataAlteracao = Valor(cabecalho, "lblDataAlteracao", dono.dtaAlteracao.toString(formato));
    grade->addWidget(lblDataAlteracao, 2, 1);
    // The empty third column takes the spare width, which keeps the values next to their captions.
    grade->setColumnStretch(2, 1);
    layout->addWidget(cabecalho);

    auto* meio = new QHBoxLayout;
    lvPermitidos = Lista(this, "lvPermitidos",
                         {QStringLiteral("Nome do Perfil"), QStringLiteral("Pode editar")});
    lvDisponiveis = Lista(this, "lvDisponiveis", {QStringLiteral("Perfis disponíveis")});
    auto* setas = new QVBoxLayout;
    btnConceder = Seta(this, "btnConceder", QStringLiteral("◀"), QStringLiteral("Dar permissão"));
    btnRevogar = Seta(this, "btnRevogar", QStringLiteral("▶"), QStringLiteral("Excluir permissão"));
    setas->addStretch();
    setas->addWidget(btnConceder);
    setas->addWidget(btnRevogar);
    setas->addStretch();
    meio->addWidget(lvPermitidos, 1);
    meio->addLayout(setas);
    meio->addWidget(lvDisponiveis, 1);
    layout->addLayout(meio, 1);

    auto* rodape = new QHBoxLayout;
    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    rodape->addStretch();
    rodape->addWidget(btnFechar);
    layout->addLayout(rodape);

    // A selection in one list clears the other's, so one button at a time acts.
    connect(lvPermitidos, &QTreeWidget::itemSelectionChanged, this, [this] {
        // Clearing the other list fires its own handler, but that one finds its selection empty
        // and clears nothing back, so the two do not call each other endlessly.
        if (!lvPermitidos->selectedItems().isEmpty()) lvDisponiveis->clearSelection();
        AtualizarBotoes();
    });
    connect(lvDisponiveis, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!lvDisponiveis->selectedItems().isEmpty()) lvPermitidos->clearSelection();
        AtualizarBotoes();
    });
    connect(btnConceder, &QPushButton::clicked, this, [this] { Conceder(); });
    connect(btnRevogar, &QPushButton::clicked, this, [this] { Revogar(); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    // Comes last because it fills both lists and sets the state of both arrows, which must exist
    // by then.
    Ler();
}

// Replaces `perfis` and rebuilds both lists from it. When the read throws, the vector and the rows
// stay as they were, still matching each other.
void TfrmPermissoes::Ler() {
    try {
        perfis = LerPerfisRelatorio(conexao_, intRelatorioId_);
    } catch (const ErroBanco& e) {
        MostrarFalha(e);
        return;
    }
    lvPermitidos->clear();
    lvDisponiveis->clear();
    for (size_t i = 0; i < perfis.size(); ++i) {
        const TPerfil& p = perfis[i];
        auto* linha = new QTreeWidgetItem(p.permitido ? lvPermitidos : lvDisponiveis);
        linha->setText(0, p.strPerfil);
        if (p.permitido)
            linha->setText(1, p.podeAlterar ? QStringLiteral("Sim") : QStringLiteral("Não"));
        // The index counts over the whole vector, not the row's place in its list: with profiles
        // permitted, not permitted, permitted, the left rows hold 0 and 2 and the right one 1.
        linha->setData(0, Qt::UserRole, static_cast<int>(i));
    }
    AtualizarBotoes();
}

// Null when nothing is selected or the index is out of range. The pointer goes into `perfis`, so
// it must not be used after `Ler` has replaced the vector.
const TPerfil* TfrmPermissoes::Perfil(QTreeWidget* lista) const {
    const QList<QTreeWidgetItem*> sel = lista->selectedItems();
    if (sel.isEmpty()) return nullptr;
    const int i = sel.front()->data(0, Qt::UserRole).toInt();
    return i >= 0 && i < static_cast<int>(perfis.size()) ? &perfis[static_cast<size_t>(i)]
                                                         : nullptr;
}

void TfrmPermissoes::AtualizarBotoes() {
    btnRevogar->setEnabled(Perfil(lvPermitidos) != nullptr);
    btnConceder->setEnabled(Perfil(lvDisponiveis) != nullptr);
}

// Answering no to the question still grants the profile, only without the right to edit.
void TfrmPermissoes::Conceder() {
    const TPerfil* p = Perfil(lvDisponiveis);
    if (!p) return;
    const int perfil = p->intPerfilId;
    const bool podeAlterar = Confirmar(QStringLiteral("Esse perfil pode alterar o relatório?"));
    try {
        ConcederPerfilRelatorio(conexao_, intRelatorioId_, perfil, podeAlterar);
    } catch (const ErroBanco& e) {
        // SQLSTATE 42501 is insufficient privilege, which gets its own message; other errors go to
        // the general one.
        if (e.sqlState() == u"42501")
            MensagemErro(QStringLiteral("Você não tem permissão para alterar esse relatório."));
        else
            MostrarFalha(e);
    }
    Ler();
}

void TfrmPermissoes::Revogar() {
    const TPerfil* p = Perfil(lvPermitidos);
    if (!p) return;
    // The id is copied because it is needed after `Ler`, when `p` no longer points to a valid
    // entry.
    const int perfil = p->intPerfilId;
    if (MessageDlg(QStringLiteral("Deseja realmente excluir essa permissão?"),
                   TipoMensagem::Confirmacao, Botoes::OkCancelar) != Resposta::Ok)
        return;
    bool revogado = false;
    try {
        revogado = RevogarPerfilRelatorio(conexao_, intRelatorioId_, perfil);
    } catch (const ErroBanco& e) {
        MostrarFalha(e);
    }
    Ler();
    // Gone already (taken back by another at the same time) is no refusal.
    if (revogado) return;
    // With nothing revoked, the fresh list decides: a profile still permitted there means the
    // server refused, while one no longer permitted passes silently.
    for (const TPerfil& atual : perfis) {
        if (atual.intPerfilId == perfil && atual.permitido)
            MensagemErro(QStringLiteral("Você não tem permissão para alterar esse relatório."));
    }
}
