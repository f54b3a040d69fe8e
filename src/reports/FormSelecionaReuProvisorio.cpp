/*
 * Collects the court, the sentence status, the defendants' situations and a range of days, and
 * prints the provisional-prison control report from them. FormShow loads the courts and, for a
 * registry office user outside the pre-distribution, fixes the choice to the court of that office.
 * Filtro turns the controls into a FiltroPrisaoProvisoria, or tells the clerk what is missing and
 * returns nothing. btnImprimirClick goes ahead only with a complete filter. Null values in the
 * filter stand for no restriction by court or sentence.
 */
#include "reports/FormSelecionaReuProvisorio.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <memory>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/ListasFiltro.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"

namespace {

// The district's courts; a registry office's user sees only the court his
// office serves.
const QString kSqlVara = QStringLiteral(
    "select intVaraId, strVara from tblVara"
    " where intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and (cast(:intVaraId as integer) is null or intVaraId = :intVaraId)"
    " order by strVara");

// Used for both ends of the range, so each starts at 0 and its value stays between 0 and 99999
// whatever is typed.
QSpinBox* NovosDias(QWidget* pai, const QString& nome) {
    auto* dias = new QSpinBox(pai);
    dias->setObjectName(nome);
    dias->setRange(0, 99999);  // at most five digits
    dias->setValue(0);
    return dias;
}

}  // namespace

TformselecionaReuProvisorio::TformselecionaReuProvisorio(QWidget* dono)
    : TDialogoFiltroRelatorio(dono, QStringLiteral("formselecionaReuProvisorio"),
                              QStringLiteral("Seleção de Réu Preso Provisório e Sentenciado")) {
    auto* lblVara = Rotulo(this, QStringLiteral("lblVara"), QStringLiteral("Secretaria"));
    intVaraId = NovaListaFiltro(this, QStringLiteral("intVaraId"), QStringLiteral("intVaraId"),
                                {QStringLiteral("strVara\t40\tVara")});
    lblVara->setBuddy(intVaraId);
    chkTodas = new QCheckBox(QStringLiteral("Todas"), this);
    chkTodas->setObjectName(QStringLiteral("chkTodas"));
    // The list is only disabled and keeps its choice, which is why Filtro looks at the box before
    // the list.
    connect(chkTodas, &QCheckBox::toggled, this,
            [this](bool todas) { intVaraId->setEnabled(!todas); });

    auto* sentenciado = new QGroupBox(QStringLiteral(" Réu Sentenciado (guia emitida)"), this);
    rbSentenciadoSim = new QRadioButton(QStringLiteral("Sim"), sentenciado);
    rbSentenciadoSim->setObjectName(QStringLiteral("rbSentenciadoSim"));
    rbSentenciadoNao = new QRadioButton(QStringLiteral("Não"), sentenciado);
    rbSentenciadoNao->setObjectName(QStringLiteral("rbSentenciadoNao"));
    rbSentenciadoTodos = new QRadioButton(QStringLiteral("Todos"), sentenciado);
    rbSentenciadoTodos->setObjectName(QStringLiteral("rbSentenciadoTodos"));
    // The three buttons share the group box as parent and exclude each other, so one of them is
    // always on after this default.
    rbSentenciadoSim->setChecked(true);
    auto* linhaSentenciado = new QHBoxLayout(sentenciado);
    for (QRadioButton* b : {rbSentenciadoSim, rbSentenciadoNao, rbSentenciadoTodos})
        linhaSentenciado->addWidget(b);

    auto* situacao = new QGroupBox(QStringLiteral(" Situação do Réu"), this);
    chkPreso = new QCheckBox(QStringLiteral("Preso"), situacao);
    chkPreso->setObjectName(QStringLiteral("chkPreso"));
    chkPreso->setChecked(true);
    chkSolto = new QCheckBox(QStringLiteral("Solto"), situacao);
    chkSolto->setObjectName(QStringLiteral("chkSolto"));
    chkForagido = new QCheckBox(QStringLiteral("Foragido"), situacao);
    chkForagido->setObjectName(QStringLiteral("chkForagido"));
    auto* linhaSituacao = new QHBoxLayout(situacao);
    for (QCheckBox* c : {chkPreso, chkSolto, chkForagido}) linhaSituacao->addWidget(c);

    auto* dias = new QGroupBox(QStringLiteral(" Quantidade de dias na Situação "), this);
    edtMinino = NovosDias(dias, QStringLiteral("edtMinino"));
    edtMaximo = NovosDias(dias, QStringLiteral("edtMaximo"));
    auto* linhaDias = new QHBoxLayout(dias);
    linhaDias->addWidget(new QLabel(QStringLiteral("De"), dias));
    linhaDias->addWidget(edtMinino);
    linhaDias->addWidget(new QLabel(QStringLiteral("Até"), dias));
    linhaDias->addWidget(edtMaximo);
    linhaDias->addStretch();

    auto* vara = new QGridLayout;
    vara->addWidget(lblVara, 0, 0);
    vara->addWidget(intVaraId, 1, 0);
    vara->addWidget(chkTodas, 1, 1);
    vara->setColumnStretch(0, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(vara);
    layout->addWidget(sentenciado);
    layout->addWidget(situacao);
    layout->addWidget(dias);
    layout->addLayout(LinhaBotoes());
    resize(440, 300);
}

void TformselecionaReuProvisorio::FormShow() {
    TSessao& sessao = Sessao();
    std::optional<int> vara;
    // The user is tied to a court only with a registry office in the session and without the
    // pre-distribution menu. If the lookup finds no court, vara stays empty and the user is
    // treated like the others.
    if (sessao.CartorioId >= 1 && !sessao.MenuVisivel(QStringLiteral("menuPreDistribuicao")))
        vara = VaraDoCartorioDoUsuario();
    // A null court switches off the condition in kSqlVara and brings every court of the district.
    // With court 7, for example, only that row is loaded.
    CarregarListaFiltro(
        intVaraId, kSqlVara,
        {{"intMunicipioComarcaId", sessao.ComarcaId},
         {"intVaraId", vara ? QVariant(*vara) : QVariant(QMetaType::fromType<int>())}});
    if (vara) {
        // The list is loaded first, so the court being selected is already among its rows.
        intVaraId->SetLookupValue(QString::number(*vara));
        // Unticking must precede disabling the list: if the box was ticked, its toggled handler
        // enables the list again. Disabling the box as well keeps the user from widening the
        // report to all courts.
        chkTodas->setChecked(false);
        intVaraId->setEnabled(false);
        chkTodas->setEnabled(false);
    }
}

std::optional<FiltroPrisaoProvisoria> TformselecionaReuProvisorio::Filtro() {
    FiltroPrisaoProvisoria filtro;
    // A null of integer type asks for all courts. Testing the box first makes a choice left in the
    // disabled list harmless.
    if (chkTodas->isChecked()) {
        filtro.vara = QVariant(QMetaType::fromType<int>());
    } else if (const std::optional<int> vara = IdEscolhido(intVaraId)) {
        filtro.vara = *vara;
    } else {
        ShowMessage(QStringLiteral("A Vara deve ser informada"));
        intVaraId->setFocus();
        return std::nullopt;
    }
    // Each ticked box adds its letter, in this fixed order: Preso and Foragido together give "PF".
    if (chkPreso->isChecked()) filtro.situacoes += u'P';
    if (chkSolto->isChecked()) filtro.situacoes += u'S';
    if (chkForagido->isChecked()) filtro.situacoes += u'F';
    // Without a situation there is nothing to list: the server is not asked.
    if (filtro.situacoes.isEmpty()) {
        ShowMessage(QStringLiteral("Informe a situação do réu."));
        chkPreso->setFocus();
        return std::nullopt;
    }
    // The third button, for all defendants, leaves a null of text type instead of a letter.
    if (rbSentenciadoSim->isChecked())
        filtro.sentenciado = QStringLiteral("S");
    else if (rbSentenciadoNao->isChecked())
        filtro.sentenciado = QStringLiteral("N");
    else
        filtro.sentenciado = QVariant(QMetaType::fromType<QString>());
    filtro.diasMinimo = edtMinino->value();
    filtro.diasMaximo = edtMaximo->value();
    return filtro;
}

void TformselecionaReuProvisorio::btnImprimirClick() {
    // Filtro has already shown the message and moved the focus when it returns nothing, so there
    // is nothing more to do here.
    const std::optional<FiltroPrisaoProvisoria> filtro = Filtro();
    if (!filtro) return;
    lancamento::LancarRelatorio(
        [&] {
            auto relatorio = std::make_unique<TRelControlePrisaoProvisoria>();
            relatorio->Preparar(*filtro);
            // The pointer is converted to the base class because the lambda's return type is
            // deduced from this expression. The report is built as its own class first, since
            // Preparar is called on that class.
            return std::unique_ptr<TFormRelatorioBasico>(std::move(relatorio));
        },
        [this](TFormRelatorioBasico& relatorio) {
            // Mostrar, when set, receives the report instead of the preview.
            if (Mostrar)
                Mostrar(relatorio);
            else
                relatorio.Visualizar(this);
        });
}
