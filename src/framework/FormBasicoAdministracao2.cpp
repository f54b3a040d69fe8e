/*
 * Shows the main query in a grid, generates the statements after the base's FormShow, and saves an
 * existing record only once the user has confirmed.
 */
#include "framework/FormBasicoAdministracao2.h"

#include <QVBoxLayout>

#include "framework/InstrucoesTabela.h"

TFormBasicoAdministracao2::TFormBasicoAdministracao2(QWidget* dono) : TFormBasico(dono) {
    wwDBGrid1 = new TwwDBGrid(this, QStringLiteral("wwDBGrid1"));
    wwDBGrid1->SetDataSource(DsSqlPrincipal);
    LayoutFormulario()->addWidget(wwDBGrid1, 1);
}

QString TFormBasicoAdministracao2::NomeTabelaPrincipal() const {
    return ::NomeTabelaPrincipal(SqlPrincipal->Sql());
}

void TFormBasicoAdministracao2::FormShow() {
    TFormBasico::FormShow();
    GerarInstrucoesDaTabela(*this);
}

void TFormBasicoAdministracao2::SalvarClick() {
    // Only a filled key brings the question; a new record goes straight to the base.
    if (CampoChave && !CampoChave->text().isEmpty()) {
        if (!ConfirmarAlteracaoDoRegistro(CampoChave->text())) return;
    }
    TFormBasico::SalvarClick();
}
