/*
 * Prints the judges linked to the courts of the session's district, one group per court. The
 * constructor sets the bands, and QuickRepBeforePrint sets the query and district before each
 * printing. Band fields find their data by the column names of kSqlVinculos.
 */
#include "admin/FormRelatorioVaraJuiz.h"

#include "framework/Sessao.h"

namespace {

// A link without a situation still prints, thanks to the left join, while one without a matching
// court or judge drops out. Courts are matched by number and district together. The sort is by
// court name, and the number after it keeps courts of equal name from mixing their rows.
const QString kSqlVinculos = QStringLiteral(
    "select vj.intVaraId, v.strVara, s.strTipoSituacaoJuiz, j.strJuiz,"
    "       to_char(vj.dtaInicio, 'DD/MM/YYYY') as dtaInicio,"
    "       to_char(vj.dtaTermino, 'DD/MM/YYYY') as dtaTermino"
    "  from tblVaraJuiz vj"
    "  join tblVara v on v.intVaraId = vj.intVaraId"
    "   and v.intMunicipioComarcaId = vj.intMunicipioComarcaId"
    "  join tblJuiz j on j.intJuizId = vj.intJuizId"
    "  left join tblTipoSituacaoJuiz s on s.intTipoSituacaoJuizId = vj.intTipoSituacaoJuizId"
    " where vj.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by v.strVara, vj.intVaraId, vj.dtaInicio, j.strJuiz");

}  // namespace

TFormRelatorioVaraJuiz::TFormRelatorioVaraJuiz() {
    Titulo->texto = QStringLiteral("RELATÓRIO DE VARAS E JUÍZES");

    auto& colunas = rel.CabecalhoColunas().Altura(6);
    // These four positions and widths are repeated for the detail fields below and must change
    // with them.
    colunas.Rotulo(QStringLiteral("Situação"), 0, 0, 48, 5).Negrito();
    colunas.Rotulo(QStringLiteral("Juiz"), 50, 0, 88, 5).Negrito();
    colunas.Rotulo(QStringLiteral("Data Inicial"), 140, 0, 24, 5).Negrito();
    colunas.Rotulo(QStringLiteral("Data Final"), 166, 0, 24, 5).Negrito();
    colunas.Linha(0, 5.5, 190, 5.5);

    // The break follows the court's number, not its printed name, so namesakes get a heading each.
    auto& porVara = rel.AgruparPor(QStringLiteral("intVaraId"));
    porVara.Cabecalho()
        .Altura(6)
        .Campo(QStringLiteral("strVara"), 0, 0.5, 190, 5)
        .Nome(QStringLiteral("strVara"))
        .Negrito();
    QRBand2->Altura(5);
    QRBand2->Campo(QStringLiteral("strTipoSituacaoJuiz"), 0, 0, 48, 4.5)
        .Nome(QStringLiteral("strTipoSituacaoJuiz"))
        .Tamanho(9);
    QRBand2->Campo(QStringLiteral("strJuiz"), 50, 0, 88, 4.5)
        .Nome(QStringLiteral("strJuiz"))
        .Tamanho(9);
    QRBand2->Campo(QStringLiteral("dtaInicio"), 140, 0, 24, 4.5)
        .Nome(QStringLiteral("dtaInicio"))
        .Tamanho(9);
    QRBand2->Campo(QStringLiteral("dtaTermino"), 166, 0, 24, 4.5)
        .Nome(QStringLiteral("dtaTermino"))
        .Tamanho(9);
}

void TFormRelatorioVaraJuiz::QuickRepBeforePrint() {
    TFormRelatorioBasico::QuickRepBeforePrint();
    // Read again for every printing, for the district of the session.
    sqlPrincipal.Close();
    // Setting the text comes first, since the district parameter belongs to this statement.
    sqlPrincipal.setSql(kSqlVinculos);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
}
