/*
 * Lists the articles recorded against one party, grouped by court and case. The constructor lays
 * out the page once and ties each printed field to a query column by name, so a column alias
 * changed in the statement has to change there too. Preparar then runs the fixed statement for a
 * given party and side. The group key, the row order and the intNovoGrupo window all rest on
 * court, case number and case id, and must stay in step.
 */
#include "reports/FormRelatorioOrigemTipificacao.h"

#include "framework/Sessao.h"

namespace {

// The court is the one of the case's current distribution. intNovoGrupo is 1
// on the first article of each court and case, so that its sum counts the
// groups.
const QString kSqlPrincipal = QStringLiteral(
    "select pa.intParteId, pa.strParte, v.strVara, pp.intProcessoId,\n"
    "       lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico,\n"
    "       'ARTIGO ' || a.strNumeroArtigo || ' ' || coalesce(a.strNumeroParagrafo, '') || ' ' ||\n"
    "           l.strNumeroLei as strNumeroLei,\n"
    "       coalesce(o.strOrigemTipificacao, '') as strOrigemTipificacao,\n"
    "       case when row_number() over (partition by v.strVara, p.strNumeroUnico, pp.intProcessoId\n"
    "                                    order by ppa.intProcessoParteArtigoId) = 1\n"
    "            then 1 else 0 end as intNovoGrupo\n"
    "  from tblProcessoParte pp\n"
    "  join tblParte pa on pa.intParteId = pp.intParteId\n"
    "  join tblProcesso p on p.intProcessoId = pp.intProcessoId\n"
    "   and p.intMunicipioComarcaId = pp.intMunicipioComarcaId\n"
    "  left join tblTipoParticipacao tp on tp.intTipoParticipacaoId = pp.intTipoParticipacaoId\n"
    "  join tblProcessoParteArtigo ppa on ppa.intProcessoParteId = pp.intProcessoParteId\n"
    "   and ppa.intMunicipioComarcaId = pp.intMunicipioComarcaId\n"
    "  join tblArtigo a on a.intArtigoId = ppa.intArtigoId\n"
    "  join tblLei l on l.intLeiId = a.intLeiId\n"
    "  left join tblOrigemTipificacao o\n"
    "    on o.intOrigemTipificacaoId = ppa.intOrigemTipificacaoId\n"
    "  left join tblProcessoReferencia r on r.intProcessoId = p.intProcessoId\n"
    "   and r.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
    "  left join tblDistribuicao d on d.intDistribuicaoId = r.intDistribuicaoId\n"
    "   and d.intMunicipioComarcaId = r.intMunicipioComarcaId\n"
    "  left join tblVara v on v.intVaraId = d.intVaraId\n"
    "   and v.intMunicipioComarcaId = d.intMunicipioComarcaId\n"
    " where pp.intParteId = :IntParteId\n"
    "   and pp.intMunicipioComarcaId = :IntMunicipioComarcaId\n"
    "   and pp.bolParteExcluida = 'N'\n"
    "   and coalesce(tp.bolAtivoPassivo, '') like :bolAtivoPassivo\n"
    " order by pa.strParte, pa.intParteId, v.strVara, p.strNumeroUnico, pp.intProcessoId,\n"
    "          ppa.intProcessoParteArtigoId");

}  // namespace

TFormRelatorioOrigemTipificacao::TFormRelatorioOrigemTipificacao() {
    const double largura = relatorios_partes::PaginaPaisagemCarta(*this);
    Titulo->texto = QStringLiteral("Tipificação das partes em Processos Criminais");
    QRBand1->Altura(30);
    // The name is read from the query rows, not from Preparar's arguments. Every row is for the
    // same party, so whichever row feeds the header gives the same text.
    strparte = &QRBand1->Campo(QStringLiteral("strParte"), 0, 22, largura, 6)
                    .Nome(QStringLiteral("strparte"))
                    .Tamanho(12)
                    .Negrito()
                    .Centro();

    auto& cabecalho = rel.CabecalhoColunas().Altura(6);
    cabecalho.Rotulo(QStringLiteral("Vara"), 0, 0, 90, 5).Negrito();
    cabecalho.Rotulo(QStringLiteral("Processo"), 92, 0, 60, 5).Negrito();
    cabecalho.Rotulo(QStringLiteral("Artigos"), 154, 0, largura - 154, 5).Negrito();
    cabecalho.Linha(0, 5.5, largura, 5.5);

    // The court and the case together make the group: the same number under
    // two courts prints twice.
    porVaraProcesso = &rel.AgruparPor([](const relatorio::Contexto& c) {
        // The separator keeps neighbouring values from running together: without it "1" followed
        // by "23" and "12" followed by "3" would give the same key. The case id comes last so that
        // cases without a number, whose padded number is all zeros, still form separate groups.
        return c.Texto("strVara") + QLatin1Char('\x1f') + c.Texto("strNumeroUnico") +
               QLatin1Char('\x1f') + c.Texto("intProcessoId");
    });
    auto& grupo = porVaraProcesso->Cabecalho().Altura(6);
    grupo.Campo(QStringLiteral("strVara"), 0, 0.5, 90, 5)
        .Nome(QStringLiteral("strvara"))
        .Negrito()
        .Tamanho(9);
    grupo.Campo(QStringLiteral("strNumeroUnico"), 92, 0.5, 60, 5)
        .Nome(QStringLiteral("strnumerounico"))
        .Negrito()
        .Tamanho(9);

    QRBand2->Altura(5);
    QRBand2->Campo(QStringLiteral("strNumeroLei"), 154, 0, 70, 4.5)
        .Nome(QStringLiteral("strNumeroLei"))
        .Tamanho(8);
    // Starts at 226, two units after the article text ends (154 + 70), and takes the rest of the
    // width. Both fields sit under the single "Artigos" caption.
    QRBand2->Campo(QStringLiteral("strOrigemTipificacao"), 226, 0, largura - 226, 4.5)
        .Nome(QStringLiteral("strOrigemTipificacao"))
        .Tamanho(8);

    // Rows are articles, so a row count would be too high. Two cases with three and two articles
    // give 1, 0, 0, 1, 0, which sums to 2.
    gruposImpressos = &rel.Somar(QStringLiteral("intNovoGrupo"));
    QRExpr1->Visivel(false);
    QRExprGrupos = &QRBand3->ValorTotal(*gruposImpressos, QStringLiteral("0"), 20, 1, 30, 5)
                        .Nome(QStringLiteral("QRExprGrupos"))
                        .Negrito();
}

void TFormRelatorioOrigemTipificacao::Preparar(int parteId, relatorios_partes::Polo polo) {
    // Closing first lets the same form be prepared again for another party.
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlPrincipal);
    sqlPrincipal.ParamByName("IntParteId") = parteId;
    sqlPrincipal.ParamByName("IntMunicipioComarcaId") = Sessao().ComarcaId;
    // The pattern is compared with LIKE against a side that coalesce has turned from null into
    // empty text; a null there would drop the row whatever the pattern.
    sqlPrincipal.ParamByName("bolAtivoPassivo") = relatorios_partes::PadraoPolo(polo);
    sqlPrincipal.Open();
}
