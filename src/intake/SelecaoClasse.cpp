/*
 * Builds, in one pass of the constructor, the controls for classifying a case on a tab, in one of
 * three layouts, and later hands them to the tree's controller. The pass runs from top to bottom:
 * competence row, search box, then the tree beside the details, so the order of the add calls is
 * the order on screen. The constructor only passes the controller's getter on to the search box
 * and does not call it. LigarDetalhes is the separate step that binds the controller, once the
 * controls exist.
 */
#include "intake/SelecaoClasse.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>

#include "framework/ArvoreClasses.h"
#include "framework/ControlesDados.h"
#include "framework/PesquisaClasse.h"

// The tab is the parent of this object and of Coluna, so both are deleted with it. Creating Coluna
// on the tab also installs it as the tab's layout, so the tab must come without one.
TSelecaoClasse::TSelecaoClasse(QWidget* aba, const FormaSelecaoClasse& forma,
                               std::function<TArvoreClasses*()> arvore)
    : QObject(aba), Coluna(new QVBoxLayout(aba)) {
    using Disposicao = FormaSelecaoClasse::Disposicao;
    const bool compacta = forma.Forma == Disposicao::Compacta;
    const bool alteracao = forma.Forma == Disposicao::Alteracao;
    QWidget* dono = aba;
    QVBoxLayout* coluna = Coluna;
    // From here on dono and coluna stand for the place where the common controls go. In the
    // alteration layout both move into the group box, while Coluna stays the tab's own column, so
    // what a page adds to Coluna lands outside the box.
    if (alteracao) {
        gbClassificacao = new QGroupBox(QStringLiteral("Classificação CNJ "), aba);
        coluna = new QVBoxLayout(gbClassificacao);
        Coluna->addWidget(gbClassificacao, 1);
        dono = gbClassificacao;
    }

    QWidget* donoCompetencia = dono;
    // Created without a parent: it gets one from setLayout when there is a title, or from
    // addLayout further down when there is none.
    LinhaCompetencia = new QHBoxLayout;
    if (!forma.TituloCompetencia.isEmpty()) {
        gbCompetencia = new QGroupBox(forma.TituloCompetencia, dono);
        gbCompetencia->setObjectName(QStringLiteral("gbCompetencia"));
        gbCompetencia->setLayout(LinhaCompetencia);
        donoCompetencia = gbCompetencia;
    }
    intCompetenciaId = new TwwDBEdit(donoCompetencia, QStringLiteral("intCompetenciaId"));
    intCompetenciaId->setFixedWidth(60);
    strCompetencia = new TwwDBLookupCombo(donoCompetencia, QStringLiteral("strCompetencia"));
    if (alteracao) strCompetencia->Tag = 1;
    strCompetencia->LookupField = QStringLiteral("intCompetenciaId");
    strCompetencia->Selected = {QStringLiteral("strCompetencia\t80\t") + forma.ColunaCompetencia};
    strCompetencia->setMinimumWidth(300);
    if (!alteracao) strCompetencia->view()->setMinimumWidth(550);
    // The titled row puts the list first and the code after it; the plain row puts the code first.
    // A null gbCompetencia is what tells them apart.
    if (gbCompetencia) {
        LinhaCompetencia->addWidget(strCompetencia, 1);
        LinhaCompetencia->addWidget(new QLabel(QStringLiteral("Código:"), gbCompetencia));
        LinhaCompetencia->addWidget(intCompetenciaId);
        coluna->addWidget(gbCompetencia);
    } else {
        if (alteracao) LinhaCompetencia->setSpacing(4);
        coluna->addLayout(LinhaCompetencia);
        LinhaCompetencia->addWidget(new QLabel(QStringLiteral("Código:"), dono));
        LinhaCompetencia->addWidget(intCompetenciaId);
        if (!alteracao) LinhaCompetencia->addWidget(new QLabel(QStringLiteral("Descrição:"), dono));
        LinhaCompetencia->addWidget(strCompetencia, 1);
    }

    // The getter is moved into the search box, so the parameter arvore is empty from here on and
    // must not be used below.
    PesquisaClasse = new TCaixaPesquisaClasse(dono, std::move(arvore));
    // Fills the members that point at the search box's controls. They have no value before this
    // call, so every line that touches strValor, cklPesquisa, btn1, btn2 or gbPesquisaClasse has
    // to come after it.
    PesquisaClasse->Expor(gbPesquisaClasse, strValor, btnPesquisar, rbCodigo, rbTexto, cklPesquisa,
                          btn1, btn2);
    if (compacta) {
        strValor->setPlaceholderText(QStringLiteral("Texto ou valor a pesquisar"));
        cklPesquisa->setToolTip(QStringLiteral("Campos selecionados"));
        PesquisaClasse->CamposEmLinha();
        btn1->setText(QStringLiteral("<"));
        btn2->setText(QStringLiteral(">"));
    } else if (!alteracao) {
        cklPesquisa->setSortingEnabled(true);
    }
    // The result label has two sources: the search box makes it here for two of the layouts, and
    // the alteration layout creates its own below to sit under the tree. Either way it is set
    // before the constructor ends, as LigarDetalhes needs.
    if (!alteracao) lblResultado = PesquisaClasse->AcrescentarResultado();
    coluna->addWidget(gbPesquisaClasse);

    Corpo = new QHBoxLayout;
    coluna->addLayout(Corpo, 1);
    auto* colunaArvore = new QVBoxLayout;
    tv1 = new QTreeWidget(dono);
    tv1->setObjectName(QStringLiteral("tv1"));
    tv1->setHeaderHidden(true);
    if (alteracao) {
        lblResultado = new QLabel(dono);
        lblResultado->setObjectName(QStringLiteral("lblResultado"));
    }
    lblTotal = new QLabel(dono);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    colunaArvore->addWidget(tv1, 1);
    if (alteracao) colunaArvore->addWidget(lblResultado);
    colunaArvore->addWidget(lblTotal);
    // Stretch 3 here against 2 for the details shares the row's width at about three fifths to two
    // fifths.
    Corpo->addLayout(colunaArvore, 3);

    Detalhes = new QVBoxLayout;
    memClasseCNJ = new TDBMemo(dono, QStringLiteral("memClasseCNJ"));
    memClasseCNJ->setReadOnly(true);
    // The height limit is 44 pixels in the compact layout, 70 in the alteration and 60 in the
    // petition layout.
    memClasseCNJ->setMaximumHeight(compacta ? 44 : alteracao ? 70 : 60);
    strGlossario = new TDBMemo(dono, QStringLiteral("strGlossario"));
    strGlossario->setReadOnly(true);
    strArtigo = new TEdit(dono, QStringLiteral("strArtigo"));
    strDispositivoLegal = new TEdit(dono, QStringLiteral("strDispositivoLegal"));
    strSigla = new TEdit(dono, QStringLiteral("strSigla"));
    for (TEdit* detalhe : {strArtigo, strDispositivoLegal, strSigla}) detalhe->setReadOnly(true);
    // The captions hold accented letters, so the literals are read as UTF-8.
    const auto rotulo = [dono](const char* texto) {
        return new QLabel(QString::fromUtf8(texto), dono);
    };
    // The detail controls are the same in the three branches; only their order, captions and
    // heights differ. The alteration caps the glossary at 70 pixels, while the other two give it
    // the stretch, so there it takes the column's spare height.
    if (alteracao) {
        strGlossario->setMaximumHeight(70);
        Detalhes->addWidget(memClasseCNJ);
        Detalhes->addWidget(rotulo("Dispositivo legal"));
        Detalhes->addWidget(strDispositivoLegal);
        Detalhes->addWidget(rotulo("Artigo"));
        Detalhes->addWidget(strArtigo);
        Detalhes->addWidget(rotulo("Sigla"));
        Detalhes->addWidget(strSigla);
        Detalhes->addWidget(rotulo("Glossário:"));
        Detalhes->addWidget(strGlossario);
    } else if (compacta) {
        Detalhes->addWidget(rotulo("Classe CNJ:"));
        Detalhes->addWidget(memClasseCNJ);
        auto* linhas = new QFormLayout;
        linhas->addRow(rotulo("Artigo"), strArtigo);
        linhas->addRow(rotulo("Dispositivo legal"), strDispositivoLegal);
        linhas->addRow(rotulo("Sigla:"), strSigla);
        Detalhes->addLayout(linhas);
        Detalhes->addWidget(rotulo("Glossário:"));
        strGlossario->setMinimumHeight(40);
        Detalhes->addWidget(strGlossario, 1);
    } else {
        Detalhes->addWidget(rotulo("Classe CNJ:"));
        Detalhes->addWidget(memClasseCNJ);
        Detalhes->addWidget(rotulo("Glossário:"));
        Detalhes->addWidget(strGlossario, 1);
        Detalhes->addWidget(rotulo("Artigo"));
        Detalhes->addWidget(strArtigo);
        Detalhes->addWidget(rotulo("Dispositivo legal"));
        Detalhes->addWidget(strDispositivoLegal);
        Detalhes->addWidget(rotulo("Sigla"));
        Detalhes->addWidget(strSigla);
    }
    Corpo->addLayout(Detalhes, 2);
}

// Callable any time after the constructor, which has by then set every pointer passed here. It is
// const because it only reads the pointers, though the controller receives controls it can change.
void TSelecaoClasse::LigarDetalhes(TArvoreClasses& arvore) const {
    arvore.LigarArvore(tv1);
    arvore.LigarDetalhes(lblResultado, lblTotal, memClasseCNJ, strGlossario, strArtigo,
                         strDispositivoLegal, strSigla);
}
