/*
 * Builds a page for choosing a competence and a class, and links the competence list to the class
 * tree controller. All the work is done in the constructor, which creates the controls, places
 * them in one grid and connects the list. Filling the list, attaching tvClasses to the controller
 * and handling btnAvancar are left to the owner through the public members.
 */
#include "costs/PaginaClassificacaoCustas.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "framework/ArvoreClasses.h"
#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/PesquisaClasse.h"

// Two lambdas keep a reference to arvore, so the controller must outlive the page.
TPaginaClassificacaoCustas::TPaginaClassificacaoCustas(QWidget* pai, TArvoreClasses& arvore)
    : QWidget(pai) {
    setObjectName(QStringLiteral("pgClassificacao"));
    auto* grade = new QGridLayout(this);
    grade->setContentsMargins(0, 0, 0, 0);
    intCompetenciaId = new TEdit(this, QStringLiteral("intCompetenciaId"));
    strCompetencia = new TwwDBLookupCombo(this, QStringLiteral("strCompetencia"));
    strCompetencia->LookupField = QStringLiteral("intCompetenciaId");
    // Column, width and heading, separated by tabs. The list shows the name, while LookupField
    // makes the id the value that its change signal delivers.
    strCompetencia->Selected = {QStringLiteral("strCompetencia\t50\tCompetência")};
    grade->addWidget(Rotulo(this, QStringLiteral("lblCodigo"), QStringLiteral("Código:")), 0, 0);
    grade->addWidget(intCompetenciaId, 0, 1);
    grade->addWidget(Rotulo(this, QStringLiteral("lblDescricao"), QStringLiteral("Descrição:")), 0,
                     2);
    grade->addWidget(strCompetencia, 0, 3);
    gbPesquisa = new TCaixaPesquisaClasse(this, [&arvore] { return &arvore; });
    grade->addWidget(gbPesquisa, 1, 0, 1, 4);
    tvClasses = new QTreeWidget(this);
    tvClasses->setObjectName(QStringLiteral("tvClasses"));
    tvClasses->setHeaderHidden(true);
    // The tree spans rows 2 to 7 on the left: the five details fill rows 2 to 6 on the right, and
    // linha ends at 7 for the button. Another detail would need a longer span.
    grade->addWidget(tvClasses, 2, 0, 6, 2);
    memClasse = new QPlainTextEdit(this);
    memClasse->setObjectName(QStringLiteral("memClasse"));
    strGlossario = new QPlainTextEdit(this);
    strGlossario->setObjectName(QStringLiteral("strGlossario"));
    strArtigo = new QLineEdit(this);
    strArtigo->setObjectName(QStringLiteral("strArtigo"));
    strDispositivoLegal = new QLineEdit(this);
    strDispositivoLegal->setObjectName(QStringLiteral("strDispositivoLegal"));
    strSigla = new QLineEdit(this);
    strSigla->setObjectName(QStringLiteral("strSigla"));
    const struct {
        const char* rotulo;
        QWidget* controle;
    } detalhes[] = {{"Dispositivo legal:", strDispositivoLegal},
                    {"Artigo:", strArtigo},
                    {"Sigla:", strSigla},
                    {"Glossário:", strGlossario},
                    {"Descrição:", memClasse}};
    int linha = 2;
    for (const auto& d : detalhes) {
        grade->addWidget(new QLabel(QString::fromUtf8(d.rotulo), this), linha, 2);
        grade->addWidget(d.controle, linha++, 3);
        // QWidget has no setReadOnly, so each control is tried as both editor types. A detail of
        // some other type would stay editable.
        if (auto* edit = qobject_cast<QLineEdit*>(d.controle)) edit->setReadOnly(true);
        if (auto* memo = qobject_cast<QPlainTextEdit*>(d.controle)) memo->setReadOnly(true);
    }
    btnAvancar = new QPushButton(QStringLiteral("Avançar (F9)"), this);
    btnAvancar->setObjectName(QStringLiteral("btnAvancar"));
    grade->addWidget(btnAvancar, linha, 3, Qt::AlignRight);
    connect(strCompetencia, &TwwDBLookupCombo::LookupValueMudou, this,
            [this, &arvore](const QString& id) {
                // A cleared list or an id that is not a number converts to 0 and is ignored,
                // leaving the former code and tree in place. The link runs one way: typing in
                // intCompetenciaId does not move the list here.
                if (id.toInt() <= 0) return;
                intCompetenciaId->setText(id);
                arvore.SetCompetencia(id.toInt());
            });
}
