/*
 * Supplies what the shared item screen needs to keep the objects of a case: seven inputs, the
 * grid's columns, four SQL statements and two required fields. The inputs carry the names of the
 * table's columns, and the same names appear as parameters in the update and insert statements.
 * The object types come from a separate query, which FormShow opens and gives to the combo before
 * the base shows the items.
 */
#include "records/FormVincularObjeto.h"

#include "framework/LimitesColunas.h"
#include "framework/Sessao.h"

namespace {

// clang-format off
// The case's weapons in the district.
const QString kSqlObjetos = QStringLiteral(
    "select tblProcessoObjeto.*, tblTipoObjeto.strTipoObjeto\n"
    "  from tblProcessoObjeto\n"
    "  left join tblTipoObjeto on tblTipoObjeto.intTipoObjetoId = tblProcessoObjeto.intTipoObjetoId\n"
    " where tblProcessoObjeto.intProcessoId = :intProcessoId\n"
    "   and tblProcessoObjeto.intMunicipioComarcaId = :intMunicipioComarcaId");

// Sorted by name because the clerk picks from this list by the type's text.
const QString kSqlTiposObjeto = QStringLiteral(
    "select intTipoObjetoId, strTipoObjeto from tblTipoObjeto order by strTipoObjeto");

// A new column needs an input of the same name and a place in both this statement and the insert;
// the list query already takes every column of the table with its asterisk. The row is found by
// key and district together.
const QString kSqlAlterarObjeto = QStringLiteral(
    "update tblProcessoObjeto set intProcessoId = :intProcessoId, strObjeto = :strObjeto,\n"
    "       intTipoObjetoId = :intTipoObjetoId, strNumeroInquerito = :strNumeroInquerito,\n"
    "       strModelo = :strModelo, strMarca = :strMarca, strNumeroRegistro = :strNumeroRegistro,\n"
    "       strNumeroSerie = :strNumeroSerie\n"
    " where intProcessoObjetoId = :intProcessoObjetoId and intMunicipioComarcaId = :intMunicipioComarcaId");

// intProcessoObjetoId is left out of the column list, because the database assigns the key.
const QString kSqlIncluirObjeto = QStringLiteral(
    "insert into tblProcessoObjeto (intMunicipioComarcaId, intProcessoId, strObjeto, intTipoObjetoId,\n"
    "       strNumeroInquerito, strModelo, strMarca, strNumeroRegistro, strNumeroSerie)\n"
    "values (:intMunicipioComarcaId, :intProcessoId, :strObjeto, :intTipoObjetoId,\n"
    "       :strNumeroInquerito, :strModelo, :strMarca, :strNumeroRegistro, :strNumeroSerie)");

const QString kSqlApagarObjeto = QStringLiteral(
    "delete from tblProcessoObjeto\n"
    " where intMunicipioComarcaId = :intMunicipioComarcaId and intProcessoObjetoId = :intProcessoObjetoId");
// clang-format on

}  // namespace

TFormVincularObjeto::TFormVincularObjeto(QWidget* dono)
    : TFormVincularItemProcesso(dono, QStringLiteral("Vincular Objeto"),
                                QStringLiteral("intProcessoObjetoId"), QStringLiteral("TabObjeto"),
                                QStringLiteral("Objetos Vinculados")) {
    const QString tabela = QStringLiteral("tblProcessoObjeto");
    strNumeroInquerito = Entrada(QStringLiteral("Número Inquérito:"),
                                 new TwwDBEdit(TabVincular, QStringLiteral("strNumeroInquerito")));
    intTipoObjetoId = Entrada(QStringLiteral("Tipo Objeto:"),
                              new TwwDBLookupCombo(TabVincular, QStringLiteral("intTipoObjetoId")));
    // The combo stores the type's id while its list shows strTipoObjeto, so both columns must stay
    // in kSqlTiposObjeto.
    intTipoObjetoId->LookupField = QStringLiteral("intTipoObjetoId");
    intTipoObjetoId->Selected = {QStringLiteral("strTipoObjeto\t30\tTipo Objeto")};
    intTipoObjetoId->setToolTip(QStringLiteral("Selecione o tipo do objeto"));
    strObjeto =
        Entrada(QStringLiteral("Descrição:"), new TMemo(TabVincular, QStringLiteral("strObjeto")));
    strModelo = Entrada(QStringLiteral("Modelo: "),
                        new TwwDBEdit(TabVincular, QStringLiteral("strModelo")));
    strModelo->setToolTip(QStringLiteral("Digite o modelo do objeto"));
    strMarca =
        Entrada(QStringLiteral("Marca:"), new TwwDBEdit(TabVincular, QStringLiteral("strMarca")));
    strMarca->setToolTip(QStringLiteral("Digite a  marca do objeto"));
    strNumeroRegistro = Entrada(QStringLiteral("Número Registro:"),
                                new TwwDBEdit(TabVincular, QStringLiteral("strNumeroRegistro")));
    strNumeroRegistro->setToolTip(QStringLiteral("Digite o número do registro"));
    strNumeroSerie = Entrada(QStringLiteral("Número Série:"),
                             new TwwDBEdit(TabVincular, QStringLiteral("strNumeroSerie")));
    strNumeroSerie->setToolTip(QStringLiteral("Digite o número de série"));
    // Follows the last Entrada, because it puts the stretch on the row after those used so far.
    FecharEntradas();
    // Each input's object name is passed as the column name, so renaming a widget breaks the
    // lookup of its limit. The type combo is left out, since its value is an id picked from a
    // list. The list type is spelled out because TMemo and TwwDBEdit pointers would not deduce to
    // one common type.
    for (QWidget* campo : std::initializer_list<QWidget*>{
             strNumeroInquerito, strObjeto, strModelo, strMarca, strNumeroRegistro, strNumeroSerie})
        LimitarPelaColuna(campo, tabela, campo->objectName());

    // strTipoObjeto comes from the left join, so an object whose type is not found is still
    // listed, with that column empty.
    wwDBGrid1->SetSelected(
        {QStringLiteral("strNumeroInquerito\t12\tInquérito"),
         QStringLiteral("intProcessoObjetoId\t8\tCódigo"), QStringLiteral("strObjeto\t30\tObjeto"),
         QStringLiteral("strTipoObjeto\t15\tTipo Objeto"), QStringLiteral("strModelo\t12\tModelo"),
         QStringLiteral("strMarca\t12\tMarca"), QStringLiteral("strNumeroRegistro\t12\tRegistro"),
         QStringLiteral("strNumeroSerie\t12\tSérie")});
    SqlPrincipal->setSql(kSqlObjetos);
    SqlSalvar->setSql(kSqlAlterarObjeto);
    SqlInserir->setSql(kSqlIncluirObjeto);
    SqlApagar->setSql(kSqlApagarObjeto);
    SqlTipoObjeto =
        new TADOQuery(this, QStringLiteral("SqlTipoObjeto"), Sessao().Conexao, kSqlTiposObjeto);
    SqlTipoObjeto->Tag = 1;

    // Only the description and the type are required; the inquiry number, model, brand,
    // registration and serial number may stay blank. TabVincular is given as the page on which
    // both inputs lie.
    CamposObrigatorios.Declarar(
        {{strObjeto, QStringLiteral(" * Favor preencher o campo Objeto"), TabVincular},
         {intTipoObjetoId, QStringLiteral(" * Favor preencher o campo Tipo Objeto"), TabVincular}});
}

void TFormVincularObjeto::FormShow() {
    // Closing first makes each showing read the types again, so one added since the last time
    // appears. The combo gets its rows before the base's FormShow, so a type id loaded there can
    // be shown as its name.
    SqlTipoObjeto->Close();
    SqlTipoObjeto->Open();
    intTipoObjetoId->DefinirConsulta(*SqlTipoObjeto);
    TFormVincularItemProcesso::FormShow();
}
