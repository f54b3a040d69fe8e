/*
 * Builds five grids, one per tab, and feeds each from its own query through a data source. The
 * constructor does all the work: a local helper makes the query, the grid, the source and the
 * layout, and the calls differ only in SQL and columns. It opens no query and sets no parameter,
 * so whoever opens one must first give intProcessoId and intMunicipioComarcaId, which all five
 * statements filter by. The field names in the column lists have to match the names the SQL
 * returns.
 */
#include "intake/PaginasListasProcesso.h"

#include <QVBoxLayout>

#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/Sessao.h"

namespace {

// clang-format off
const QString kSqlAssuntos = QStringLiteral(
    "select intProcessoAssuntoId, intOrdem, FDescricaoAssuntoCNJ(intAssuntoId) as strProcessoAssunto"
    "  from tblProcessoAssunto"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by intOrdem");

// The left join keeps an object whose type is null or matches no row of tblTipoObjeto; it is
// listed with an empty type. An inner join would drop it from the grid.
const QString kSqlObjetos = QStringLiteral(
    "select o.intProcessoObjetoId, t.strTipoObjeto, o.strObjeto, o.strMarca, o.strModelo, o.strNumeroInquerito,"
    "       o.strNumeroRegistro, o.strNumeroSerie"
    "  from tblProcessoObjeto o"
    "  left join tblTipoObjeto t on t.intTipoObjetoId = o.intTipoObjetoId"
    " where o.intProcessoId = :intProcessoId and o.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by o.strObjeto");

// The number columns carry the same names as in kSqlObjetos, which lets both grids share
// colunasItem. Rename them in one statement and the shared list no longer fits both.
const QString kSqlArmas = QStringLiteral(
    "select a.intProcessoArmaId, t.strTipoArma, a.strArma, a.strMarca, a.strModelo, a.strNumeroInquerito,"
    "       a.strNumeroRegistro, a.strNumeroSerie"
    "  from tblProcessoArma a"
    "  left join tblTipoArma t on t.intTipoArmaId = a.intTipoArmaId"
    " where a.intProcessoId = :intProcessoId and a.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by a.strArma");

const QString kSqlValores = QStringLiteral(
    "select intProcessoValorId, strNumeroInquerito, strValor"
    "  from tblProcessoValor"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by strValor");

// Only 'S' gives the text Cancelado; any other value, null included, gives an empty string.
// Certificates issued on the same date are ordered by StrCda.
const QString kSqlCda = QStringLiteral(
    "select StrCda, DtaEmissao, DtaCadastro, MonDivida,"
    "       case when BolCancelado = 'S' then 'Cancelado' else '' end as strSituacao,"
    "       StrObservacao, IntProcessoCdaId"
    "  from tblProcessoCda"
    " where IntProcessoId = :intProcessoId and IntMunicipioComarcaId = :intMunicipioComarcaId"
    " order by DtaEmissao, StrCda");

// clang-format on

}  // namespace

TPaginasListasProcesso::TPaginasListasProcesso(QObject* dono, QWidget* abaAssuntos,
                                               QWidget* abaObjetos, QWidget* abaArmas,
                                               QWidget* abaValores, QWidget* abaCda)
    : QObject(dono) {
    // The query and its source are created with `dono`, the grid and the layout with the tab.
    // `consulta` is a reference to the caller's member, so the member is already set when the data
    // source receives it two steps later.
    const auto lista = [dono](QWidget* aba, const QString& nome, const QString& nomeConsulta,
                              const QString& sql, const QStringList& colunas,
                              TADOQuery*& consulta) {
        consulta = new TADOQuery(dono, nomeConsulta, Sessao().Conexao, sql);
        auto* grade = new TwwDBGrid(aba, nome);
        // Each entry holds field, width and title separated by tabs: "strObjeto\t30\tObjeto" shows
        // strObjeto with width 30 under the title Objeto.
        grade->SetSelected(colunas);
        // The source's name is the query's with a prefix, so qryCda gives dsqryCda.
        grade->SetDataSource(new TDataSource(dono, QStringLiteral("ds") + nomeConsulta, consulta));
        auto* layout = new QVBoxLayout(aba);
        layout->addWidget(grade);
        return grade;
    };
    const QStringList colunasItem{QStringLiteral("strNumeroInquerito\t15\tInquérito"),
                                  QStringLiteral("strNumeroRegistro\t15\tNo. Registro"),
                                  QStringLiteral("strNumeroSerie\t15\tNo. Série")};
    grdAssuntos = lista(
        abaAssuntos, QStringLiteral("grdAssuntos"), QStringLiteral("qryAssuntos"), kSqlAssuntos,
        {QStringLiteral("intOrdem\t6\tOrdem"), QStringLiteral("strProcessoAssunto\t80\tAssunto")},
        qryAssuntos);
    // QStringList is written out here and for the weapons because a bare braced list cannot be the
    // left side of +. The shared number columns come last in both grids.
    grdObjetos = lista(
        abaObjetos, QStringLiteral("grdObjetos"), QStringLiteral("qryObjetos"), kSqlObjetos,
        QStringList{QStringLiteral("strTipoObjeto\t20\tTipo"),
                    QStringLiteral("strObjeto\t30\tObjeto"), QStringLiteral("strMarca\t15\tMarca"),
                    QStringLiteral("strModelo\t15\tModelo")} +
            colunasItem,
        qryObjetos);
    grdArmas =
        lista(abaArmas, QStringLiteral("grdArmas"), QStringLiteral("qryArmas"), kSqlArmas,
              QStringList{
                  QStringLiteral("strTipoArma\t20\tTipo"), QStringLiteral("strArma\t30\tArma"),
                  QStringLiteral("strMarca\t15\tMarca"), QStringLiteral("strModelo\t15\tModelo")} +
                  colunasItem,
              qryArmas);
    grdValores =
        lista(abaValores, QStringLiteral("grdValores"), QStringLiteral("qryValores"), kSqlValores,
              {QStringLiteral("strNumeroInquerito\t15\tInquérito"),
               QStringLiteral("strValor\t60\tValor")},
              qryValores);
    grdCda = lista(
        abaCda, QStringLiteral("grdCda"), QStringLiteral("qryCda"), kSqlCda,
        {QStringLiteral("StrCda\t20\tCDA (No.)"), QStringLiteral("DtaEmissao\t10\tEmissão"),
         QStringLiteral("DtaCadastro\t10\tCadastro"), QStringLiteral("MonDivida\t12\tValor (R$)"),
         QStringLiteral("strSituacao\t10\tSituação"),
         QStringLiteral("StrObservacao\t30\tObservação"),
         QStringLiteral("IntProcessoCdaId\t8\tSequencial")},
        qryCda);
}
