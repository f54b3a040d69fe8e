#include "reports/ListasProcesso.h"

#include "framework/Sessao.h"
#include "platform/db/Query.h"

namespace listas_processo {

namespace {

// The text expects the main table under the alias x and leaves the WHERE open, so a list can
// append more "and" conditions before its ordering. Constants of one source file are built in
// order of definition, so this one must stay above the statements that append it.
const QString kFiltroDoCaso = QStringLiteral(
    "\n where x.intProcessoId = :intProcessoId and x.intMunicipioComarcaId = "
    ":intMunicipioComarcaId");

// Room of a caption before its value, in mm.
constexpr double kLarguraLegenda = 26;

}  // namespace

// The deadline leaves the database already as text, so its field needs no date format, unlike
// dtaExpedicao. The state is reached through the municipality, and the left joins keep a letter
// that has neither.
const QString kSqlCartaPrecatoria =
    QStringLiteral(
        "select x.strNumero, x.dtaExpedicao, to_char(x.dtaPrazoCumprimento, 'DD/MM/YYYY') as "
        "strPrazoCumprimento,\n"
        "       m.strMunicipio, uf.strSigla, x.strDeprecante\n"
        "  from tblCartaPrecatoria x\n"
        "  left join tblMunicipio m on m.intMunicipioId = x.intMunicipioId\n"
        "  left join tblUF uf on uf.intUFId = m.intUFId") +
    kFiltroDoCaso + QStringLiteral("\n order by x.dtaExpedicao desc");

const QString kSqlInquerito =
    QStringLiteral(
        "select x.strNumero, x.dtaInquerito, dp.strDistritoPolicial\n"
        "  from tblInquerito x\n"
        "  left join tblDistritoPolicial dp on dp.intDistritoPolicialId = "
        "x.intDistritoPolicialId\n"
        "   and dp.intMunicipioComarcaId = x.intMunicipioComarcaId") +
    kFiltroDoCaso + QStringLiteral("\n order by x.dtaInquerito desc");

// MaeFantasia is the mother's name for a party of type 1 and the trade name for any other type; a
// missing type counts as 1. Each subquery needs its "limit 1", because a subquery used as a value
// fails when it returns more than one row. Excluded parties are left out.
const QString kSqlParte =
    QStringLiteral(
        "select x.intProcessoParteId, x.intParteId, pa.strParte, tp.strTipoParticipacao, "
        "tp.bolAtivoPassivo,\n"
        "       case when coalesce(pa.intTipoParteId, 1) = 1\n"
        "            then (select f.strMae from tblParteFisica f where f.intParteId = "
        "pa.intParteId\n"
        "                   order by f.intParteFisicaId limit 1)\n"
        "            else (select j.strNomeFantasia from tblParteJuridica j where j.intParteId "
        "= pa.intParteId\n"
        "                   order by j.intParteJuridicaId limit 1) end as MaeFantasia\n"
        "  from tblProcessoParte x\n"
        "  join tblParte pa on pa.intParteId = x.intParteId\n"
        "  left join tblTipoParticipacao tp on tp.intTipoParticipacaoId = "
        "x.intTipoParticipacaoId") +
    kFiltroDoCaso +
    QStringLiteral(
        " and x.bolParteExcluida = 'N'\n"
        " order by tp.bolAtivoPassivo, x.intProcessoParteId, x.intParteId");

namespace {
// Ends right after the case filter, so that one list can append an ordering and the other a
// further condition. lpad fills the referenced number with zeros on the left up to 25 characters:
// one of 24 gains a single zero. A distribution without a referenced case keeps its row, with that
// number null.
const QString kSqlDistribuicaoBase =
    QStringLiteral(
        "select x.dtaDistribuicao, td.strTipoDistribuicao, v.strVara, c.strCartorio, "
        "c.bolSecretaria,\n"
        "       o.strOficialJustica, j.strJuiz, x.strMotivo, x.intProcessoReferenciaId,\n"
        "       lpad(r.strNumeroUnico, 25, '0') as strProcessoReferenciaNumeracaoUnica\n"
        "  from tblDistribuicao x\n"
        "  left join tblVara v on v.intVaraId = x.intVaraId and v.intMunicipioComarcaId = "
        "x.intMunicipioComarcaId\n"
        "  left join tblCartorio c on c.intCartorioId = x.intCartorioId\n"
        "   and c.intMunicipioComarcaId = x.intMunicipioComarcaId\n"
        "  left join tblOficialJustica o on o.intOficialJusticaId = x.intOficialJusticaId\n"
        "  left join tblJuiz j on j.intJuizId = x.intJuizId\n"
        "  left join tblTipoDistribuicao td on td.intTipoDistribuicaoId = "
        "x.intTipoDistribuicaoId\n"
        "  left join tblProcesso r on r.intProcessoId = x.intProcessoReferenciaId\n"
        "   and r.intMunicipioComarcaId = x.intMunicipioComarcaId") +
    kFiltroDoCaso;
}  // namespace

const QString kSqlDistribuicao =
    kSqlDistribuicaoBase + QStringLiteral("\n order by x.dtaDistribuicao desc");

// Keeps the rows that carry the case's latest distribution date. Two distributions can share that
// date, so more than one row may come back; the one with the highest id is first.
const QString kSqlUltimaDistribuicao =
    kSqlDistribuicaoBase +
    QStringLiteral(
        "\n   and x.dtaDistribuicao = (select max(u.dtaDistribuicao) from tblDistribuicao u\n"
        "                             where u.intProcessoId = x.intProcessoId\n"
        "                               and u.intMunicipioComarcaId = "
        "x.intMunicipioComarcaId)\n"
        " order by x.intDistribuicaoId desc");

const QString kSqlPeticao =
    QStringLiteral(
        "select x.dtaPeticaIntermediaria, t.strTipoPeticao, x.strObservacao\n"
        "  from tblPeticaoIntermediaria x\n"
        "  left join tblTipoPeticao t on t.intTipoPeticaoId = x.intTipoPeticaoId") +
    kFiltroDoCaso + QStringLiteral("\n order by x.dtaPeticaIntermediaria desc");

// Works for a query whose text has both case parameters. The district comes from the session, so
// the caller passes only the case id. The list is closed before the new values are set, and Open
// then reads the rows of the new case.
void Reabrir(Query& lista, const QVariant& processoId) {
    lista.Close();
    lista.ParamByName("intProcessoId") = processoId;
    lista.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    lista.Open();
}

// Puts a bold caption and its value side by side and returns the value, so a format chained by the
// caller applies to the value and not to the caption. At x = 63 the caption spans 63 to 88 and the
// value starts at 89.
relatorio::Texto& Rotulado(relatorio::Banda& banda, const QString& legenda, const QString& campo,
                           double x, double y, double largura) {
    banda.Rotulo(legenda, x, y, kLarguraLegenda - 1, 4.5).Negrito();
    return banda.Campo(campo, x + kLarguraLegenda, y, largura, 4.5).Nome(campo);
}

// Each column is a heading with its left edge, and the edges must be given in ascending order.
// Without columns the band is 7 high instead of 12, enough for the title and the rule at 6.5.
void TituloLista(relatorio::Secao& secao, const QString& titulo,
                 std::initializer_list<std::pair<QString, double>> colunas) {
    auto& cabecalho = secao.Cabecalho().Altura(colunas.size() ? 12 : 7);
    cabecalho.ManterComProxima();
    cabecalho.Rotulo(titulo, 0, 1.5, 190, 5).Tamanho(9).Negrito();
    cabecalho.Linha(0, 6.5, 190, 6.5);
    double ultimo = 190;
    // Goes from right to left, so that each heading can reach to 1 mm before the next one. Edges
    // 0, 30 and 90 give widths of 99, 59 and 29, taken from the last column to the first.
    for (auto it = std::rbegin(colunas); it != std::rend(colunas); ++it) {
        cabecalho.Rotulo(it->first, it->second, 7, ultimo - it->second - 1, 4.5).Negrito();
        ultimo = it->second;
    }
}

// The caption appears only on the row whose Ordem() is 1; later rows print an empty text in its
// place, so the values stay aligned. The formula holds its own copy of legenda, because it runs
// after this function has returned.
void LinhaComLegenda(relatorio::Secao& secao, const QString& legenda, const QString& nomeLegenda,
                     const QString& campo, const QString& nomeCampo) {
    auto& linha = secao.Detalhe().Altura(4.5);
    linha
        .Formula([legenda](
                     const relatorio::Contexto& c) { return c.Ordem() == 1 ? legenda : QString(); },
                 10, 0, 28, 4)
        .Nome(nomeLegenda)
        .Negrito()
        .Direita();
    linha.Campo(campo, 40, 0, 150, 4).Nome(nomeCampo);
}

// The caller chooses the case number's column, but the query must also return dtaAbertura and
// strclassecnjcompleta. The prefix keeps element names apart when several sections of a report use
// this line.
void LinhaProcesso(relatorio::Secao& secao, const QString& campoProcesso, const QString& prefixo) {
    auto& linha = secao.Detalhe().Altura(4.5);
    linha.Campo(campoProcesso, 0, 0, 28, 4).Nome(prefixo + QStringLiteral("Processo"));
    linha.Campo(QStringLiteral("dtaAbertura"), 30, 0, 28, 4)
        .Nome(prefixo + QStringLiteral("Abertura"))
        .Formato(QStringLiteral("dd/mm/yyyy"));
    linha.Campo(QStringLiteral("strclassecnjcompleta"), 60, 0, 130, 4)
        .Nome(prefixo + QStringLiteral("Classe"))
        .Esticar();
}

// Three rows start at 1, 6 and 11, each 4.5 high, so the last ends at 15.5 within the band's 16. A
// further row needs a taller band.
relatorio::Secao& SecaoCartaPrecatoria(relatorio::Secao& secao) {
    auto& carta = secao.Detalhe().Altura(16);
    Rotulado(carta, QStringLiteral("Carta Prectória"), QStringLiteral("strNumero"), 0, 1, 35);
    Rotulado(carta, QStringLiteral("Data Expedição"), QStringLiteral("dtaExpedicao"), 63, 1, 22)
        .Formato(QStringLiteral("dd/mm/yyyy"));
    Rotulado(carta, QStringLiteral("Prazo cumprimento"), QStringLiteral("strPrazoCumprimento"), 120,
             1, 40);
    Rotulado(carta, QStringLiteral("Comarca Origem"), QStringLiteral("strMunicipio"), 0, 6, 80);
    Rotulado(carta, QStringLiteral("UF"), QStringLiteral("strSigla"), 120, 6, 20);
    Rotulado(carta, QStringLiteral("Juiz da Comarca"), QStringLiteral("strDeprecante"), 0, 11, 160);
    return secao;
}

relatorio::Secao& SecaoInquerito(relatorio::Secao& secao) {
    auto& inquerito = secao.Detalhe().Altura(11);
    Rotulado(inquerito, QStringLiteral("Inquérito nº"), QStringLiteral("strNumero"), 0, 1, 35);
    Rotulado(inquerito, QStringLiteral("Data Inquérito"), QStringLiteral("dtaInquerito"), 63, 1, 22)
        .Formato(QStringLiteral("dd/mm/yyyy"));
    Rotulado(inquerito, QStringLiteral("Distrito Policial"), QStringLiteral("strDistritoPolicial"),
             0, 6, 160);
    return secao;
}

// The headings' left edges 0, 30 and 90 repeat those of the fields below, so a column has to be
// moved in both places.
relatorio::Secao& SecaoPeticao(relatorio::Secao& secao) {
    TituloLista(secao, QStringLiteral("PETIÇÕES INTERMEDIÁRIAS"),
                {{QStringLiteral("Data"), 0},
                 {QStringLiteral("Tipo"), 30},
                 {QStringLiteral("Complemento"), 90}});
    auto& peticao = secao.Detalhe().Altura(4.5);
    peticao.Campo(QStringLiteral("dtaPeticaIntermediaria"), 0, 0, 28, 4)
        .Nome(QStringLiteral("dtaPeticaIntermediaria"))
        .Formato(QStringLiteral("dd/mm/yyyy"));
    peticao.Campo(QStringLiteral("strTipoPeticao"), 30, 0, 58, 4)
        .Nome(QStringLiteral("strTipoPeticao"))
        .QuebrarLinhas();
    // The element's name differs from its column: code that looks it up by name must use
    // strObservacaoPeticao.
    peticao.Campo(QStringLiteral("strObservacao"), 90, 0, 100, 4)
        .Nome(QStringLiteral("strObservacaoPeticao"))
        .Esticar();
    return secao;
}

// The caller picks the caption and column of the referenced case, for instance the padded
// strProcessoReferenciaNumeracaoUnica or the plain intProcessoReferenciaId of the distribution
// SELECTs.
relatorio::Secao& SecaoDistribuicao(relatorio::Secao& secao, const QString& legendaReferencia,
                                    const QString& campoReferencia,
                                    relatorio::Formula legendaCartorio) {
    TituloLista(secao, QStringLiteral("DISTRIBUIÇÕES"));
    auto& d = secao.Detalhe().Altura(32);
    Rotulado(d, QStringLiteral("Distribuição"), QStringLiteral("dtaDistribuicao"), 0, 1, 30)
        .Formato(QStringLiteral("dd/mm/yyyy hh:nn"));
    Rotulado(d, QStringLiteral("Tipo"), QStringLiteral("strTipoDistribuicao"), 60, 1, 40);
    d.Rotulo(legendaReferencia, 130, 1, 35, 4.5).Negrito();
    // The value stands under its caption, not beside it: placed as Rotulado does, it would run
    // from 156 to 216, past the 190 of the title line.
    d.Campo(campoReferencia, 130, 5.5, 60, 4.5).Nome(campoReferencia);
    Rotulado(d, QStringLiteral("Vara"), QStringLiteral("strVara"), 0, 6, 100);
    // Without a formula the caption is the fixed "Secretaria:". Both branches name the element
    // lblCartorio, so it is found under one name either way. Rotulado takes only a fixed caption,
    // which is why this row is placed by hand.
    if (legendaCartorio)
        d.Formula(std::move(legendaCartorio), 0, 11, kLarguraLegenda - 1, 4.5)
            .Nome(QStringLiteral("lblCartorio"))
            .Negrito();
    else
        d.Rotulo(QStringLiteral("Secretaria:"), 0, 11, kLarguraLegenda - 1, 4.5)
            .Nome(QStringLiteral("lblCartorio"))
            .Negrito();
    d.Campo(QStringLiteral("strCartorio"), kLarguraLegenda, 11, 130, 4.5)
        .Nome(QStringLiteral("strCartorio"));
    Rotulado(d, QStringLiteral("Oficial de Justiça"), QStringLiteral("strOficialJustica"), 0, 16,
             130);
    Rotulado(d, QStringLiteral("Juiz"), QStringLiteral("strJuiz"), 0, 21, 130);
    // The reason is the last row of the band, so a long text that stretches has no row beneath it
    // to cover.
    Rotulado(d, QStringLiteral("Motivo"), QStringLiteral("strMotivo"), 0, 26, 160)
        .QuebrarLinhas()
        .Esticar();
    return secao;
}

}  // namespace listas_processo
