/*
 * Supplies what is particular to weapons to the shared item form TFormVincularItemProcesso: four
 * SQL statements, the entry controls, the grid columns and the required fields. The constructor
 * builds the entries on TabVincular, limits the text ones by their database columns and hands the
 * statements to queries the base already owns. FormShow then loads the weapon kinds before the
 * base shows itself. Controls, columns and SQL parameters share the same names, so a renamed
 * column has to change in all three places. Saving and deleting have no code of their own here.
 */
#include "records/FormVincularArma.h"

#include "framework/LimitesColunas.h"
#include "framework/Sessao.h"

namespace {

// clang-format off
// The case's weapons in the district.
const QString kSqlArmas = QStringLiteral(
    "select tblProcessoArma.*, tblTipoArma.strTipoArma\n"
    "  from tblProcessoArma\n"
    "  left join tblTipoArma on tblTipoArma.intTipoArmaId = tblProcessoArma.intTipoArmaId\n"
    " where tblProcessoArma.intProcessoId = :intProcessoId\n"
    "   and tblProcessoArma.intMunicipioComarcaId = :intMunicipioComarcaId");

// Sorted by name, so the drop-down lists the kinds alphabetically whatever their ids.
const QString kSqlTiposArma = QStringLiteral(
    "select intTipoArmaId, strTipoArma from tblTipoArma order by strTipoArma");

// The row is found by its key together with the district, so a weapon with the same key in another
// district is left alone. The case id is among the written values, not in the condition.
const QString kSqlAlterarArma = QStringLiteral(
    "update tblProcessoArma set intProcessoId = :intProcessoId, strArma = :strArma,\n"
    "       intTipoArmaId = :intTipoArmaId, strNumeroInquerito = :strNumeroInquerito,\n"
    "       strModelo = :strModelo, strMarca = :strMarca, strNumeroRegistro = :strNumeroRegistro,\n"
    "       strNumeroSerie = :strNumeroSerie\n"
    " where intProcessoArmaId = :intProcessoArmaId and intMunicipioComarcaId = :intMunicipioComarcaId");

// No intProcessoArmaId is given, so numbering the new row is left to the table.
const QString kSqlIncluirArma = QStringLiteral(
    "insert into tblProcessoArma (intMunicipioComarcaId, intProcessoId, strArma, intTipoArmaId,\n"
    "       strNumeroInquerito, strModelo, strMarca, strNumeroRegistro, strNumeroSerie)\n"
    "values (:intMunicipioComarcaId, :intProcessoId, :strArma, :intTipoArmaId,\n"
    "       :strNumeroInquerito, :strModelo, :strMarca, :strNumeroRegistro, :strNumeroSerie)");

// Uses the same key and district pair as the update; the case plays no part in choosing the row.
const QString kSqlApagarArma = QStringLiteral(
    "delete from tblProcessoArma\n"
    " where intMunicipioComarcaId = :intMunicipioComarcaId and intProcessoArmaId = :intProcessoArmaId");
// clang-format on

}  // namespace

TFormVincularArma::TFormVincularArma(QWidget* dono)
    : TFormVincularItemProcesso(dono, QStringLiteral("Vincular Arma"),
                                QStringLiteral("intProcessoArmaId"), QStringLiteral("TabArma"),
                                QStringLiteral("Armas Vinculadas")) {
    // The base constructor has already run here, so TabVincular, wwDBGrid1 and the four queries
    // exist before the body uses them.
    const QString tabela = QStringLiteral("tblProcessoArma");
    strNumeroInquerito = Entrada(QStringLiteral("Número Inquérito:"),
                                 new TwwDBEdit(TabVincular, QStringLiteral("strNumeroInquerito")));
    intTipoArmaId = Entrada(QStringLiteral("Tipo Arma:"),
                            new TwwDBLookupCombo(TabVincular, QStringLiteral("intTipoArmaId")));
    // The combo holds the id while the user sees the name. Each Selected entry is column, width
    // and heading separated by tabs: strTipoArma, 30, "Tipo Arma".
    intTipoArmaId->LookupField = QStringLiteral("intTipoArmaId");
    intTipoArmaId->Selected = {QStringLiteral("strTipoArma\t30\tTipo Arma")};
    intTipoArmaId->setToolTip(QStringLiteral("Selecione o tipo do arma"));
    strArma =
        Entrada(QStringLiteral("Descrição:"), new TMemo(TabVincular, QStringLiteral("strArma")));
    strModelo = Entrada(QStringLiteral("Modelo: "),
                        new TwwDBEdit(TabVincular, QStringLiteral("strModelo")));
    strModelo->setToolTip(QStringLiteral("Digite o modelo da arma"));
    strMarca =
        Entrada(QStringLiteral("Marca:"), new TwwDBEdit(TabVincular, QStringLiteral("strMarca")));
    strMarca->setToolTip(QStringLiteral("Digite a  marca da arma"));
    strNumeroRegistro = Entrada(QStringLiteral("Número Registro:"),
                                new TwwDBEdit(TabVincular, QStringLiteral("strNumeroRegistro")));
    strNumeroRegistro->setToolTip(QStringLiteral("Digite o número do registro da arma"));
    strNumeroSerie = Entrada(QStringLiteral("Número Série:"),
                             new TwwDBEdit(TabVincular, QStringLiteral("strNumeroSerie")));
    strNumeroSerie->setToolTip(QStringLiteral("Digite o número de série da arma"));
    FecharEntradas();
    // Each control's object name doubles as the column name, so strMarca is limited by
    // tblProcessoArma.strMarca. The kind is left out because it is picked from a list, not typed.
    for (QWidget* campo : std::initializer_list<QWidget*>{
             strNumeroInquerito, strArma, strModelo, strMarca, strNumeroRegistro, strNumeroSerie})
        LimitarPelaColuna(campo, tabela, campo->objectName());

    // strTipoArma comes from the left join in kSqlArmas, so a weapon whose kind is missing still
    // gets its row, with that cell empty.
    wwDBGrid1->SetSelected(
        {QStringLiteral("strNumeroInquerito\t12\tInquérito"),
         QStringLiteral("intProcessoArmaId\t8\tCódigo"),
         QStringLiteral("strTipoArma\t15\tTipo Arma"), QStringLiteral("strArma\t30\tArma"),
         QStringLiteral("strModelo\t12\tModelo"), QStringLiteral("strMarca\t12\tMarca"),
         QStringLiteral("strNumeroRegistro\t12\tRegistro"),
         QStringLiteral("strNumeroSerie\t12\tSérie")});
    SqlPrincipal->setSql(kSqlArmas);
    SqlSalvar->setSql(kSqlAlterarArma);
    SqlInserir->setSql(kSqlIncluirArma);
    SqlApagar->setSql(kSqlApagarArma);
    SqlTipoArma =
        new TADOQuery(this, QStringLiteral("SqlTipoArma"), Sessao().Conexao, kSqlTiposArma);
    SqlTipoArma->Tag = 1;

    // Each entry ties a control to its message and to the tab that holds it. Brand, model and the
    // numbers are not declared, so they may stay blank.
    CamposObrigatorios.Declarar(
        {{intTipoArmaId, QStringLiteral(" * Favor preencher o campo \"Tipo Arma\""), TabVincular},
         {strArma, QStringLiteral(" * Favor preencher o campo \"Descrição\""), TabVincular}});
}

void TFormVincularArma::FormShow() {
    // Closing first makes each showing read the kinds afresh. The combo receives the query once it
    // is open, and the base comes last; if Open throws, the base's FormShow does not run.
    SqlTipoArma->Close();
    SqlTipoArma->Open();
    intTipoArmaId->DefinirConsulta(*SqlTipoArma);
    TFormVincularItemProcesso::FormShow();
}
