#include "writs/FormTipoAfastamento.h"

#include <QFormLayout>
#include <QLabel>
#include <QToolButton>

#include "framework/Construtores.h"

namespace {

const QString kSqlTipos = QStringLiteral(
    "select * from tblTipoAfastamento order by strTipoAfastamento, intTipoAfastamentoId");

}  // namespace

TFormTipoAfastamento::TFormTipoAfastamento(QWidget* dono) : TFormBasicoAdministracao(dono) {
    Titulo->setText(QStringLiteral("Tipos de Afastamento"));
    Consultar->hide();
    ToolButton7->hide();
    Imprimir->hide();
    // The kinds are common to every district: the district is neither a
    // column they are written with nor part of their numbering.
    intMunicipioComarcaId->Tag = 1;

    auto* layout = new QFormLayout(AreaCliente);
    intTipoAfastamentoId = new TwwDBEdit(AreaCliente, QStringLiteral("intTipoAfastamentoId"));
    intTipoAfastamentoId->hide();
    lblTipoAfastamento = Rotulo(AreaCliente, QStringLiteral("lblTipoAfastamento"),
                                QStringLiteral("Tipo de Afastamento:"));
    strTipoAfastamento = new TwwDBEdit(AreaCliente, QStringLiteral("strTipoAfastamento"));
    strTipoAfastamento->setMaxLength(100);
    layout->addRow(lblTipoAfastamento, strTipoAfastamento);

    SqlPrincipal->setSql(kSqlTipos);
    wwDBGrid1->SetSelected({QStringLiteral("strTipoAfastamento\t40\tTipo Afastamento"),
                            QStringLiteral("intTipoAfastamentoId\t8\tCódigo")});
}

void TFormTipoAfastamento::FormCreate() {
    TFormBasicoAdministracao::FormCreate();
    CampoChave = intTipoAfastamentoId;
    CampoLocalizar = QStringLiteral("strTipoAfastamento");
    CamposObrigatorios.Declarar(
        {strTipoAfastamento, QStringLiteral("Campo obrigatório.\rInforme o Tipo de Afastamento")});
}

void TFormTipoAfastamento::SalvarClick() {
    // A kind without a name is no kind.
    if (!CamposObrigatorios.Verificar()) return;
    OperacaoOk = false;
    TFormBasicoAdministracao::SalvarClick();
    // Once saved there is nothing left to cancel: "Apagar" deletes again.
    if (OperacaoOk) Apagar->setText(QStringLiteral("&Apagar"));
}
