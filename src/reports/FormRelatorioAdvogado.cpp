/*
 * Prints the cases of one lawyer in the session's district as a five-column list. The constructor
 * fixes the layout and names the query field behind each cell; Preparar then binds the lawyer and
 * the district and opens the query that feeds those cells. The field names in the layout must
 * therefore match the column names the query returns.
 */
#include "reports/FormRelatorioAdvogado.h"

#include "framework/Sessao.h"

namespace {

// The lawyer's links name the party's link, whose district is the case's.
// Distribution, office and court are those of the case's reference row.
const QString kSqlPrincipal = QStringLiteral(
    "select distinct p.intProcessoId,\n"
    "       lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico,\n"
    "       p.dtaDistribuicao as dtaOrdem,\n"
    "       to_char(p.dtaDistribuicao, 'DD/MM/YYYY') as dtaDistribuicao,\n"
    "       coalesce(p.strClasseCNJ, p.strTipoAcao) as strTipoAcao,\n"
    "       p.strCartorio, p.strVara,\n"
    "       a.strAdvogado || ' - OAB: ' || coalesce(a.strOAB, '') || '/' ||\n"
    "           coalesce(u.strSigla, '') || ' - Id: ' || a.intAdvogadoId as strAdvogado\n"
    "  from tblAdvogado a\n"
    "  join tblProcessoParteAdvogado ppa on ppa.intAdvogadoId = a.intAdvogadoId\n"
    "  join tblProcessoParte pp on pp.intProcessoParteId = ppa.intProcessoParteId\n"
    "   and pp.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "  join viewProcesso p on p.intProcessoId = pp.intProcessoId\n"
    "   and p.intMunicipioComarcaId = pp.intMunicipioComarcaId\n"
    "  left join tblUF u on u.intUFId = a.intUFOABId\n"
    " where a.intAdvogadoId = :intAdvogadoId\n"
    " order by dtaOrdem, p.intProcessoId");

}  // namespace

TFormRelatorioAdvogado::TFormRelatorioAdvogado() {
    Titulo->texto = QStringLiteral("Pesquisa por Advogado");
    QRBand1->Altura(29);
    // The query joins name, OAB, state and id into one text, such as "Fulano - OAB: 123/SP - Id:
    // 7", and repeats it on each row.
    strAdvogado = &QRBand1->Campo(QStringLiteral("strAdvogado"), 0, 21, 190, 6)
                       .Nome(QStringLiteral("strAdvogado"))
                       .Tamanho(11)
                       .Negrito()
                       .Centro();

    struct Coluna {
        const char* titulo;
        const char* campo;
        double x, largura;
    };
    // Each column starts one unit after the previous one ends: 0 + 50 leaves 50 and the next
    // begins at 51. The last ends at 156 + 34 = 190, the length of the rule under the headings.
    const Coluna colunas[] = {{"Processo", "strNumeroUnico", 0, 50},
                              {"Distribuição", "dtaDistribuicao", 51, 21},
                              {"Tipo Ação/Classe CNJ", "strTipoAcao", 73, 45},
                              {"Cartório", "strCartorio", 119, 36},
                              {"Vara", "strVara", 156, 34}};
    auto& cabecalho = rel.CabecalhoColunas().Altura(6);
    QRBand2->Altura(5);
    // One table places both heading and cell, so they stay aligned when a width changes.
    for (const Coluna& c : colunas) {
        cabecalho.Rotulo(QString::fromUtf8(c.titulo), c.x, 0, c.largura, 5).Negrito();
        QRBand2->Campo(QString::fromLatin1(c.campo), c.x, 0, c.largura, 4.5)
            .Nome(QString::fromLatin1(c.campo))
            .QuebrarLinhas()
            .Tamanho(8);
    }
    cabecalho.Linha(0, 5.5, 190, 5.5);
}

void TFormRelatorioAdvogado::Preparar(int advogadoId) {
    sqlPrincipal.Close();
    // The query returns the distribution date twice: dtaOrdem as a date for sorting,
    // dtaDistribuicao as text for printing. Sorted as text, 01/12 would come before 02/01 of the
    // same year.
    sqlPrincipal.setSql(kSqlPrincipal);
    sqlPrincipal.ParamByName("intAdvogadoId") = advogadoId;
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.Open();
}
