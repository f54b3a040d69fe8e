/*
 * Puts a grid over the main query under the form's own controls and ties it to saving and
 * searching. FormShow runs the base first and then has the statements generated, so the generated
 * SQL exists only after the form is shown. FormShow and a click on a column title both use
 * MostrarColunaLocalizada, which shows the label of the column held in CampoLocalizar.
 */
#include "framework/FormBasicoAdministracao.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/InstrucoesTabela.h"

namespace {

void EstreitarNavegador(TFormBasico& formulario) {
    for (QToolButton* botao :
         {formulario.ButtonPrimeiro, formulario.ButtonPaginaAnterior, formulario.ButtonAnterior,
          formulario.ButtonProximo, formulario.ButtonPaginaProximo, formulario.ButtonUltimo})
        // Narrow, but never narrower than its caption needs.
        botao->setFixedWidth(std::max(23, botao->minimumSizeHint().width()));
}

}  // namespace

TFormBasicoAdministracao::TFormBasicoAdministracao(QWidget* dono) : TFormBasico(dono) {
    EstreitarNavegador(*this);
    wwDBGrid1 = new TwwDBGrid(this, QStringLiteral("wwDBGrid1"));
    wwDBGrid1->SetDataSource(DsSqlPrincipal);
    wwDBGrid1->SetTitleButtons(true);
    LayoutFormulario()->addWidget(wwDBGrid1, 1);
    connect(wwDBGrid1, &TwwDBGrid::TitleButtonClick, this,
            [this](const QString& campo) { wwDBGrid1TitleButtonClick(campo); });
}

QString TFormBasicoAdministracao::NomeTabelaPrincipal() const {
    // The leading :: reaches the free function; without it the name would resolve to this method,
    // which takes no argument.
    return ::NomeTabelaPrincipal(SqlPrincipal->Sql());
}

void TFormBasicoAdministracao::TiparParametros() {
    ::TiparParametros(*SqlApagar, *SqlPrincipal);
    ::TiparParametros(*SqlSalvar, *SqlPrincipal);
    ::TiparParametros(*SqlInserir, *SqlPrincipal);
}

void TFormBasicoAdministracao::FormShow() {
    TFormBasico::FormShow();
    // These two tables number their keys across the whole of a municipality
    // or of the database rather than per district.
    QStringList foraDoEscopo;
    if (TabelaChave == QLatin1String("tblTipoCertidaoComarca"))
        foraDoEscopo.append(QStringLiteral("intMunicipioId"));
    // The comparison respects case, so TabelaChave must be spelled exactly like this; with
    // "tblconciliador" the list would stay empty.
    if (TabelaChave == QLatin1String("tblConciliador"))
        foraDoEscopo.append(QStringLiteral("intMunicipioComarcaId"));
    GerarInstrucoesDaTabela(*this, foraDoEscopo);
    if (CampoLocalizar.isEmpty())
        lblLocaliza->clear();
    else
        MostrarColunaLocalizada();
}

void TFormBasicoAdministracao::SalvarClick() {
    // An empty key means a new record, which is saved without a question; declining the question
    // returns before the base writes anything.
    if (CampoChave && !CampoChave->text().isEmpty()) {
        if (!ConfirmarAlteracaoDoRegistro(CampoChave->text())) return;
        TiparParametros();
    }
    TFormBasico::SalvarClick();
}

void TFormBasicoAdministracao::wwDBGrid1TitleButtonClick(const QString& campo) {
    CampoLocalizar = campo;
    MostrarColunaLocalizada();
}

void TFormBasicoAdministracao::MostrarColunaLocalizada() {
    lblLocaliza->setText(QStringLiteral("Localiza por ") +
                         SqlPrincipal->DisplayLabel(CampoLocalizar));
}
