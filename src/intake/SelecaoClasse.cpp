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

#include "framework/ControlesDados.h"
#include "intake/ArvoreClasses.h"
#include "intake/PesquisaClasse.h"

TSelecaoClasse::TSelecaoClasse(QWidget* aba, const FormaSelecaoClasse& forma,
                               std::function<TArvoreClasses*()> arvore)
    : QObject(aba), Coluna(new QVBoxLayout(aba)) {
    QVBoxLayout* coluna = Coluna;
    QWidget* donoCompetencia = aba;
    LinhaCompetencia = new QHBoxLayout;
    if (!forma.TituloCompetencia.isEmpty()) {
        gbCompetencia = new QGroupBox(forma.TituloCompetencia, aba);
        gbCompetencia->setObjectName(QStringLiteral("gbCompetencia"));
        gbCompetencia->setLayout(LinhaCompetencia);
        donoCompetencia = gbCompetencia;
    }
    intCompetenciaId = new TwwDBEdit(donoCompetencia, QStringLiteral("intCompetenciaId"));
    intCompetenciaId->setFixedWidth(60);
    strCompetencia = new TwwDBLookupCombo(donoCompetencia, QStringLiteral("strCompetencia"));
    strCompetencia->LookupField = QStringLiteral("intCompetenciaId");
    strCompetencia->Selected = {QStringLiteral("strCompetencia\t80\t") + forma.ColunaCompetencia};
    strCompetencia->setMinimumWidth(300);
    strCompetencia->view()->setMinimumWidth(550);
    if (gbCompetencia) {
        LinhaCompetencia->addWidget(strCompetencia, 1);
        LinhaCompetencia->addWidget(new QLabel(QStringLiteral("Código:"), gbCompetencia));
        LinhaCompetencia->addWidget(intCompetenciaId);
        coluna->addWidget(gbCompetencia);
    } else {
        coluna->addLayout(LinhaCompetencia);
        LinhaCompetencia->addWidget(new QLabel(QStringLiteral("Código:"), aba));
        LinhaCompetencia->addWidget(intCompetenciaId);
        LinhaCompetencia->addWidget(new QLabel(QStringLiteral("Descrição:"), aba));
        LinhaCompetencia->addWidget(strCompetencia, 1);
    }

    PesquisaClasse = new TCaixaPesquisaClasse(aba, std::move(arvore));
    PesquisaClasse->Expor(gbPesquisaClasse, strValor, btnPesquisar, rbCodigo, rbTexto, cklPesquisa,
                          btn1, btn2);
    if (forma.Compacta) {
        strValor->setPlaceholderText(QStringLiteral("Texto ou valor a pesquisar"));
        cklPesquisa->setToolTip(QStringLiteral("Campos selecionados"));
        PesquisaClasse->CamposEmLinha();
        btn1->setText(QStringLiteral("<"));
        btn2->setText(QStringLiteral(">"));
    } else {
        cklPesquisa->setSortingEnabled(true);
    }
    lblResultado = PesquisaClasse->AcrescentarResultado();
    coluna->addWidget(gbPesquisaClasse);

    Corpo = new QHBoxLayout;
    coluna->addLayout(Corpo, 1);
    auto* colunaArvore = new QVBoxLayout;
    tv1 = new QTreeWidget(aba);
    tv1->setObjectName(QStringLiteral("tv1"));
    tv1->setHeaderHidden(true);
    lblTotal = new QLabel(aba);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    colunaArvore->addWidget(tv1, 1);
    colunaArvore->addWidget(lblTotal);
    Corpo->addLayout(colunaArvore, 3);

    Detalhes = new QVBoxLayout;
    memClasseCNJ = new TDBMemo(aba, QStringLiteral("memClasseCNJ"));
    memClasseCNJ->setReadOnly(true);
    memClasseCNJ->setMaximumHeight(forma.Compacta ? 44 : 60);
    strGlossario = new TDBMemo(aba, QStringLiteral("strGlossario"));
    strGlossario->setReadOnly(true);
    strArtigo = new TEdit(aba, QStringLiteral("strArtigo"));
    strDispositivoLegal = new TEdit(aba, QStringLiteral("strDispositivoLegal"));
    strSigla = new TEdit(aba, QStringLiteral("strSigla"));
    for (TEdit* detalhe : {strArtigo, strDispositivoLegal, strSigla}) detalhe->setReadOnly(true);
    Detalhes->addWidget(new QLabel(QStringLiteral("Classe CNJ:"), aba));
    Detalhes->addWidget(memClasseCNJ);
    if (forma.Compacta) {
        auto* linhas = new QFormLayout;
        linhas->addRow(new QLabel(QStringLiteral("Artigo"), aba), strArtigo);
        linhas->addRow(new QLabel(QStringLiteral("Dispositivo legal"), aba), strDispositivoLegal);
        linhas->addRow(new QLabel(QStringLiteral("Sigla:"), aba), strSigla);
        Detalhes->addLayout(linhas);
        Detalhes->addWidget(new QLabel(QStringLiteral("Glossário:"), aba));
        strGlossario->setMinimumHeight(40);
        Detalhes->addWidget(strGlossario, 1);
    } else {
        Detalhes->addWidget(new QLabel(QStringLiteral("Glossário:"), aba));
        Detalhes->addWidget(strGlossario, 1);
        Detalhes->addWidget(new QLabel(QStringLiteral("Artigo"), aba));
        Detalhes->addWidget(strArtigo);
        Detalhes->addWidget(new QLabel(QStringLiteral("Dispositivo legal"), aba));
        Detalhes->addWidget(strDispositivoLegal);
        Detalhes->addWidget(new QLabel(QStringLiteral("Sigla"), aba));
        Detalhes->addWidget(strSigla);
    }
    Corpo->addLayout(Detalhes, 2);
}

void TSelecaoClasse::LigarDetalhes(TArvoreClasses& arvore) const {
    arvore.LigarArvore(tv1);
    arvore.LigarDetalhes(lblResultado, lblTotal, memClasseCNJ, strGlossario, strArtigo,
                         strDispositivoLegal, strSigla);
}
