/*
 * Sets up the form that keeps the values of a case: the constructor hands its base class the
 * title, the key, the two entries and the four SQL statements, and declares the description
 * mandatory. It also watches the application's focus, so that entering the linking page from
 * elsewhere lands on the inquiry number.
 */
#include "records/FormVincularValor.h"

#include <QApplication>

#include "framework/LimitesColunas.h"

namespace {

// clang-format off
// The case's values in the district.
const QString kSqlValores = QStringLiteral(
    "select * from tblProcessoValor\n"
    " where tblProcessoValor.intProcessoId = :intProcessoId\n"
    "   and tblProcessoValor.intMunicipioComarcaId = :intMunicipioComarcaId");

// A value never moves to another case: only its texts change.
const QString kSqlAlterarValor = QStringLiteral(
    "update tblProcessoValor set strValor = :strValor, strNumeroInquerito = :strNumeroInquerito\n"
    " where intProcessoValorId = :intProcessoValorId and intMunicipioComarcaId = :intMunicipioComarcaId");

// The key intProcessoValorId is not in the list, so the table has to supply it.
const QString kSqlIncluirValor = QStringLiteral(
    "insert into tblProcessoValor (intMunicipioComarcaId, intProcessoId, strValor, strNumeroInquerito)\n"
    "values (:intMunicipioComarcaId, :intProcessoId, :strValor, :strNumeroInquerito)");

const QString kSqlApagarValor = QStringLiteral(
    "delete from tblProcessoValor\n"
    " where intMunicipioComarcaId = :intMunicipioComarcaId and intProcessoValorId = :intProcessoValorId");
// clang-format on

}  // namespace

TFormVincularValor::TFormVincularValor(QWidget* dono)
    : TFormVincularItemProcesso(dono, QStringLiteral("Vincular Valor"),
                                QStringLiteral("intProcessoValorId"), QStringLiteral("TabValor"),
                                QStringLiteral("Valores Vinculados")) {
    strNumeroInquerito = Entrada(QStringLiteral("Número Inquérito:"),
                                 new TwwDBEdit(TabVincular, QStringLiteral("strNumeroInquerito")));
    strValor =
        Entrada(QStringLiteral("Descrição:"), new TMemo(TabVincular, QStringLiteral("strValor")));
    FecharEntradas();
    // The object name doubles as the column name in tblProcessoValor, so renaming a control here
    // would look up the wrong column's limit.
    for (QWidget* campo : std::initializer_list<QWidget*>{strNumeroInquerito, strValor})
        LimitarPelaColuna(campo, QStringLiteral("tblProcessoValor"), campo->objectName());

    wwDBGrid1->SetSelected({QStringLiteral("intProcessoValorId\t8\tCódigo"),
                            QStringLiteral("strValor\t50\tDescrição"),
                            QStringLiteral("strNumeroInquerito\t15\tInquérito")});
    SqlPrincipal->setSql(kSqlValores);
    SqlSalvar->setSql(kSqlAlterarValor);
    SqlInserir->setSql(kSqlIncluirValor);
    SqlApagar->setSql(kSqlApagarValor);

    // The signal covers the whole application; passing this as context ends the connection when
    // the form is destroyed.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* saiu, QWidget* entrou) {
        // A null entrou means that no widget has the focus now. When saiu is inside the page the
        // user is only moving between its entries, which must stay possible.
        if (!entrou || (saiu && TabVincular->isAncestorOf(saiu))) return;
        TabVincularEnter(entrou);
    });

    CamposObrigatorios.Declarar(
        {strValor, QStringLiteral(" * Favor preencher o campo Valor"), TabVincular});
}

// Clicking strValor from outside the page sends the focus to strNumeroInquerito. That second
// change has strValor as saiu, inside the page, so the filter above stops it and there is no loop.
void TFormVincularValor::TabVincularEnter(QWidget* entrou) {
    if (TabVincular->isAncestorOf(entrou) && entrou != strNumeroInquerito)
        strNumeroInquerito->setFocus();
}
