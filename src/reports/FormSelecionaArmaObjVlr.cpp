/*
 * Asks for a case status and a registry office, either of which may be left as all, and launches
 * the report with them. The constructor ties each list to its "all" box, FormShow loads the lists
 * and may fix the office to the user's own, and btnImprimirClick validates the choices and passes
 * them on as values or typed nulls. The boxes drive the lists through toggled, which code also
 * triggers, so the order of setChecked and setEnabled calls matters here.
 */
#include "reports/FormSelecionaArmaObjVlr.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/EventosControles.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/ListasFiltro.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "reports/FormRelatorioArmaObjVlr.h"

namespace {

// The list shows both columns, and the id is the key that is read back when printing.
const QString kSqlProcessoStatus = QStringLiteral(
    "select strProcessoStatus, intProcessoStatusId from tblProcessoStatus order by "
    "strProcessoStatus");

// The district's offices that serve a court; from the menu, a registry
// office's user sees only his own.
const QString kSqlCartorio = QStringLiteral(
    "select c.intCartorioId, c.strCartorio from tblCartorio c"
    " where c.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and exists (select from tblVaraCartorio vc where vc.intCartorioId = c.intCartorioId"
    "                  and vc.intMunicipioComarcaId = c.intMunicipioComarcaId)"
    "   and (cast(:intCartorioId as integer) is null or c.intCartorioId = :intCartorioId)"
    " order by c.strCartorio");

}  // namespace

// Both boxes start unticked with their lists enabled; FormShow sets the initial choice afterwards.
TFormSelecionaArmaObjVlr::TFormSelecionaArmaObjVlr(QWidget* dono)
    : TDialogoFiltroRelatorio(dono, QStringLiteral("FormSelecionaArmaObjVlr"),
                              QStringLiteral("Seleção de Status do Processo")) {
    auto* lblStatus =
        Rotulo(this, QStringLiteral("lblStatus"), QStringLiteral("Status do Processo"));
    dbLkpProcessoStatus = NovaListaFiltro(this, QStringLiteral("dbLkpProcessoStatus"),
                                          QStringLiteral("intProcessoStatusId"),
                                          {QStringLiteral("strProcessoStatus\t30\tStatus"),
                                           QStringLiteral("intProcessoStatusId\t5\tCódigo")});
    lblStatus->setBuddy(dbLkpProcessoStatus);
    chkTodosStatus = new QCheckBox(QStringLiteral("Todos"), this);
    chkTodosStatus->setObjectName(QStringLiteral("chkTodosStatus"));
    connect(chkTodosStatus, &QCheckBox::toggled, this,
            [this](bool todos) { dbLkpProcessoStatus->setEnabled(!todos); });

    auto* lblCartorio = Rotulo(this, QStringLiteral("lblCartorio"), QStringLiteral("Secretaria"));
    intCartorioId =
        NovaListaFiltro(this, QStringLiteral("intCartorioId"), QStringLiteral("intCartorioId"),
                        {QStringLiteral("strCartorio\t40\tSecretaria")});
    lblCartorio->setBuddy(intCartorioId);
    chkTodosCartorios = new QCheckBox(QStringLiteral("Todas"), this);
    chkTodosCartorios->setObjectName(QStringLiteral("chkTodosCartorios"));
    connect(chkTodosCartorios, &QCheckBox::toggled, this,
            [this](bool todas) { intCartorioId->setEnabled(!todas); });

    auto* eventos = new TEventosControles(this);
    // Both lists get the same handler for gaining focus. It is registered under the object name,
    // so the name given to a list matters here as well.
    for (TwwDBLookupCombo* lista : {dbLkpProcessoStatus, intCartorioId})
        eventos->Registrar(
            {lista->objectName(), QuandoControle::Entrar, AbrirListaAoEntrar(lista)});

    auto* grade = new QGridLayout;
    grade->addWidget(lblStatus, 0, 0);
    grade->addWidget(dbLkpProcessoStatus, 1, 0);
    grade->addWidget(chkTodosStatus, 1, 1);
    grade->addWidget(lblCartorio, 2, 0);
    grade->addWidget(intCartorioId, 3, 0);
    grade->addWidget(chkTodosCartorios, 3, 1);
    grade->setColumnStretch(0, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grade);
    layout->addLayout(LinhaBotoes());
    resize(420, 170);
}

// Loads the lists from the database when the dialog is shown, so the session's district and office
// are read then and not at construction.
void TFormSelecionaArmaObjVlr::FormShow() {
    TSessao& sessao = Sessao();
    CarregarListaFiltro(dbLkpProcessoStatus, kSqlProcessoStatus);
    // The office is fixed only when three things hold: the dialog came from the menu, the session
    // has an office, and the user does not see menuPreDistribuicao. With CartorioId 0, for
    // instance, the full list is offered.
    const bool fixarCartorio = AbertoPeloMenu && sessao.CartorioId > 0 &&
                               !sessao.MenuVisivel(QStringLiteral("menuPreDistribuicao"));
    // The office parameter is a null of type int when the office is not fixed, which turns the
    // statement's office condition off and lists the offices of the district that serve a court.
    CarregarListaFiltro(intCartorioId, kSqlCartorio,
                        {{"intMunicipioComarcaId", sessao.ComarcaId},
                         {"intCartorioId", fixarCartorio ? QVariant(sessao.CartorioId)
                                                         : QVariant(QMetaType::fromType<int>())}});
    if (fixarCartorio) {
        // Selected after the load, when the list already holds the office's row.
        intCartorioId->SetLookupValue(QString::number(sessao.CartorioId));
        chkTodosCartorios->setChecked(false);
        // Has to follow the setChecked above: unticking a ticked box emits toggled, and its
        // handler would enable the list again.
        intCartorioId->setEnabled(false);
        chkTodosCartorios->setEnabled(false);
    }
    // Emits toggled when the box was unticked, which disables the status list, so the dialog opens
    // set to every status. The office box gets no such default: unless the office is fixed, the
    // user must pick one or tick "Todas".
    chkTodosStatus->setChecked(true);
}

// Reads both choices first, then refuses to go on when a list is in force, its box being unticked,
// but has nothing chosen.
void TFormSelecionaArmaObjVlr::btnImprimirClick() {
    const std::optional<int> cartorio = IdEscolhido(intCartorioId);
    const std::optional<int> status = IdEscolhido(dbLkpProcessoStatus);
    if (!chkTodosCartorios->isChecked() && !cartorio) {
        ShowMessage(QStringLiteral("O Cartório deve ser informado"));
        intCartorioId->setFocus();
        return;
    }
    if (!chkTodosStatus->isChecked() && !status) {
        ShowMessage(QStringLiteral("O status deve ser informado"));
        dbLkpProcessoStatus->setFocus();
        return;
    }
    // Stands for "all" in both values passed to Preparar, and keeps the integer type that a plain
    // empty QVariant would lack.
    const QVariant nulo(QMetaType::fromType<int>());
    const bool todos = chkTodosCartorios->isChecked();
    // The checks above guarantee a value whenever the box is unticked, so the dereference is
    // valid; the status below relies on the same rule.
    const QVariant valorCartorio = todos ? nulo : QVariant(*cartorio);
    const QString nomeCartorio =
        todos ? QStringLiteral("Todos os Cartórios") : intCartorioId->DisplayValue();
    const QVariant valorStatus = chkTodosStatus->isChecked() ? nulo : QVariant(*status);
    // The first function captures the local values by reference and must therefore run before this
    // method returns.
    lancamento::LancarRelatorio(
        [&] {
            auto relatorio = std::make_unique<TFormRelatorioArmaObjVlr>();
            relatorio->Preparar(valorCartorio, nomeCartorio, valorStatus);
            // The explicit conversion makes the function's deduced return type a pointer to the
            // base report; a plain return would deduce the derived type.
            return std::unique_ptr<TFormRelatorioBasico>(std::move(relatorio));
        },
        [this](TFormRelatorioBasico& relatorio) {
            // The preview is used only when no caller has set Mostrar.
            if (Mostrar)
                Mostrar(relatorio);
            else
                relatorio.Visualizar(this);
        });
}
