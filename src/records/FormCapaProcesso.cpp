/*
 * Builds the two printed sheets of a court case, a front cover and a back cover, from database
 * queries and fixed page layouts. The constructor lays out both sheets once and keeps pointers to
 * the text elements whose content depends on the case. Preparar then binds the case and district
 * to the queries, opens them and writes composed texts through those pointers, while the other
 * fields name columns of the main case row, the data source of both sheets. PrepararContraCapa
 * reuses the ids and the open case row that Preparar left behind, so it has to run second. The
 * static functions turn rows or plain values into text, and the grouping ones count on the sort
 * order of their SQL.
 */
#include "records/FormCapaProcesso.h"

#include <optional>

#include "platform/ConfiguracaoInstalacao.h"

namespace {

// The case's row. A case may have many movements: the row of the one with
// the highest national type (then the oldest) stands for all, and a case
// without any still gives its row. The bar code is the unique number's 20
// digits without separators; the segment and the court are the
// installation's and travel as parameters.
const QString kSqlComprovante1Via = QStringLiteral(R"(
select v.intProcessoId, v.intMunicipioComarcaId, v.intNSequencial, v.intNDV, v.intNAno,
       v.intNUnidadeOrigemId, v.dtaAbertura, v.dtaDistribuicao, v.intDistribuicaoId,
       v.intTipoDistribuicaoId, v.strTipoDistribuicao, v.intVaraId, v.strVara, v.intCartorioId,
       v.strCartorio, v.intJuizId, v.strJuiz, v.intOficialJusticaId, v.intProcessoReferenciaId,
       v.strMotivo, v.intProcessoStatusId, v.strProcessoStatus, v.strProcessoFase, v.strSetor,
       v.strCompetencia, v.intClasseCNJId, v.strClasseCNJ, v.strNatureza, v.strProcedimento,
       v.strTipoAcao, v.strDescricaoTipoAcao, v.strMunicipioComarca, v.strMunicipioTermo,
       v.strMunicipio, v.strObservacao, v.strObjetoAcao, v.monAcao, v.bolSegredoJustica,
       v.bolAssistenciaJudiciaria, v.bolReuPreso, v.bolPlantao,
       FDescricaoClasseCNJ(v.intClasseCNJId) as strClasseCNJDescricao,
       o.strOficialJustica,
       c.bolSecretaria,
       fnData103(getdate()) || ' ' || to_char(getdate(), 'HH24:MI:SS:MS') as DataAtual,
       lpad(v.intNSequencial::text, 7, '0') || lpad(v.intNDV::text, 2, '0')
           || lpad(v.intNAno::text, 4, '0') || lpad(:strSegmentoJustica, 1, '0')
           || lpad(:strCodigoTribunal, 2, '0') || lpad(v.intNUnidadeOrigemId::text, 4, '0')
           as intCodigoBarras,
       v.strNumeroUnico || ' (' || v.intProcessoId || ')' as strNumeroUnico,
       b.intNumeroBoleto::text as intNumeroBoleto,
       coalesce(m.dtaMovimento, v.dtaDistribuicao) as dtaMovimento_2,
       case when v.bolSegredoJustica = 'S' then '( Segredo de Justiça) ' else ' ' end
           as strSegredoJustica,
       case when v.bolAssistenciaJudiciaria = 'S' then 'Assistência Judiciária' else ' ' end
           as StrAssistenciaJudiciaria
  from viewProcesso v
  left join tblMovimento m
    on m.intProcessoId = v.intProcessoId and m.intMunicipioComarcaId = v.intMunicipioComarcaId
  left join tblOficialJustica o on o.intOficialJusticaId = v.intOficialJusticaId
  left join tblCartorio c
    on c.intCartorioId = v.intCartorioId and c.intMunicipioComarcaId = v.intMunicipioComarcaId
  left join tblBoleto b on b.intBoletoId = v.intBoletoId
 where v.intProcessoId = :intProcessoId
   and v.intMunicipioComarcaId = :intMunicipioComarcaId
 order by m.intTipoMovimentoCNJId desc nulls last, m.dtaMovimento
 limit 1
)");

// The parent subject is a left join, so a subject at the top of the tree still gives a row; its
// first column then starts with the bare separator, because coalesce turns the missing parent into
// an empty string. The sort by intOrdem fixes the order in which TextoAssuntos lists the subjects.
const QString kSqlProcessoAssunto = QStringLiteral(R"(
select coalesce(upper(pai.strAssuntoCNJ), '') || ' | ' || upper(a.strAssuntoCNJ) as strAssuntoCNJ,
       upper(FDescricaoAssuntoCNJ(a.intAssuntoCNJId)) as strAssuntoCNJdescricao
  from tblProcessoAssunto pa
  join tblAssuntoCNJ a on a.intAssuntoCNJId = pa.intAssuntoId
  left join tblAssuntoCNJ pai on pai.intAssuntoCNJId = a.intAssuntoCNJPaiId
 where pa.intProcessoId = :intProcessoId
   and pa.intMunicipioComarcaId = :intMunicipioComarcaId
 order by pa.intOrdem, pa.intProcessoAssuntoId
)");

// One row per lawyer of a party (a party without a lawyer gives one row).
const QString kSqlPartes = QStringLiteral(R"(
select tp.strTipoParticipacao as strtipoparticipacao, p.strParte as strparte,
       a.strAdvogado as stradvogado, a.strOAB as stroab
  from tblProcessoParte pp
  join tblParte p on p.intParteId = pp.intParteId
  join tblTipoParticipacao tp on tp.intTipoParticipacaoId = pp.intTipoParticipacaoId
  left join tblProcessoParteAdvogado ppa on ppa.intProcessoParteId = pp.intProcessoParteId
  left join tblAdvogado a on a.intAdvogadoId = ppa.intAdvogadoId
 where pp.intProcessoId = :intProcessoId
   and pp.intMunicipioComarcaId = :intMunicipioComarcaId
   and pp.bolParteExcluida = 'N'
 order by tp.strTipoParticipacao, p.strParte, pp.intProcessoParteId, a.strAdvogado
)");

// A count without grouping returns one row even when nothing matches, which is why Preparar reads
// QtdeReuPreso without testing for an empty result first.
const QString kSqlReuPreso = QStringLiteral(R"(
select count(*) as QtdeReuPreso
  from tblProcessoParte
 where intProcessoId = :intProcessoId
   and intMunicipioComarcaId = :intMunicipioComarcaId
   and bolParteExcluida = 'N'
   and bolPreso = 'S'
)");

// Preparar reads just the first row, so with several letters on one case the one with the lowest
// intCartaPrecatoriaId is printed. The municipality and its state are inner joins: a letter
// lacking either gives no row, and a null in any joined piece makes the whole sentence null.
const QString kSqlCartaPrecatoria = QStringLiteral(R"(
select 'Processo de origem ' || cp.strNumero || '  Juiz Deprecante: ' || cp.strDeprecante
       || '  Origem: ' || m.strMunicipio || '/' || uf.strSigla as strPrecatoria
  from tblCartaPrecatoria cp
  join tblMunicipio m on m.intMunicipioId = cp.intMunicipioId
  join tblUF uf on uf.intUFId = m.intUFId
 where cp.intProcessoId = :intProcessoId
   and cp.intMunicipioComarcaId = :intMunicipioComarcaId
 order by cp.intCartaPrecatoriaId
)");

// The inner joins drop parties without a linked article, so an empty result means there is nothing
// for the back cover. The sort runs party, qualification, law, article; LinhasPartesArtigos writes
// a heading whenever one of the first three changes, so another order would repeat headings.
const QString kSqlPartesArtigos = QStringLiteral(R"(
select p.strParte, l.strQualificacaoLei, l.strNumeroLei, ar.strNumeroArtigo, ar.strNumeroParagrafo
  from tblProcessoParteArtigo ppa
  join tblProcessoParte pp on pp.intProcessoParteId = ppa.intProcessoParteId
   and pp.intMunicipioComarcaId = ppa.intMunicipioComarcaId
  join tblParte p on p.intParteId = pp.intParteId
  join tblTipoParticipacao tp on tp.intTipoParticipacaoId = pp.intTipoParticipacaoId
  join tblArtigo ar on ar.intArtigoId = ppa.intArtigoId
  join tblLei l on l.intLeiId = ar.intLeiId
 where pp.intProcessoId = :intProcessoId
   and pp.intMunicipioComarcaId = :intMunicipioComarcaId
   and pp.bolParteExcluida = 'N'
 order by p.strParte, l.strQualificacaoLei, l.strNumeroLei, ar.strNumeroArtigo, ar.strNumeroParagrafo
)");

// A threshold tested after each complete row in LinhasPartes, not a cut in the middle of one. A
// row adds up to three lines (participation, party, lawyer), so a list standing at 18 can reach 21
// before it is closed.
constexpr int kMaximoLinhasPartes = 19;

// The fonts made here differ in size alone; the two flags are the same for all of them, so
// changing one alters the secrecy, legal aid, prisoner and precatory letter texts together.
relatorio::Fonte Narrow(double tamanho) {
    return {QStringLiteral("Arial Narrow"), tamanho, true, true};
}

// What both sheets share at the top: frame, bar code and the heading lines.
void Cabecalho(relatorio::Banda& banda) {
    banda.Retangulo(2.1, 4.5, 191.0, 254.3);
    // The same word serves twice: first as the column of the case row that supplies the digits,
    // then as the name of the element.
    banda.CodigoBarras(QStringLiteral("intCodigoBarras"), 114.6, 6.9, 69.6, 13.2)
        .Nome(QStringLiteral("intCodigoBarras"));
    banda.Rotulo(QStringLiteral("ESTADO DO SERRAVELA"), 5.3, 22.8, 186.5, 4.0).Centro();
    banda.Rotulo(QStringLiteral("PODER JUDICIÁRIO"), 5.3, 27.0, 186.5, 4.0).Centro();
    banda.Campo(QStringLiteral("strVara"), 5.3, 31.2, 186.5, 4.0).Centro();
}

}  // namespace

// No query is opened here; the members only receive their SQL. The layouts come last because they
// hand SqlComprovante1Via to both reports and set the element pointers, which hold nothing usable
// before that.
TFormCapaProcesso::TFormCapaProcesso(Conexao& conexao)
    : SqlComprovante1Via(conexao, kSqlComprovante1Via),
      sqlProcessoAssunto(conexao, kSqlProcessoAssunto),
      sqlPartes(conexao, kSqlPartes),
      sqlReuPreso(conexao, kSqlReuPreso),
      sqlCartaPrecatoria(conexao, kSqlCartaPrecatoria),
      sqlPartesArtigos(conexao, kSqlPartesArtigos) {
    const ConfiguracaoInstalacao instalacao = ConfiguracaoInstalacao::Ler();
    // Both codes stay in public members and are read again at each Preparar, so a value changed
    // between creation and preparation ends up in the bar code.
    SegmentoJustica = instalacao.SegmentoJustica;
    CodigoTribunal = instalacao.CodigoTribunal;
    MontarCapa();
    MontarContraCapa();
}

// Lays out the front cover by coordinates within a single detail band. Elements made with Campo
// name a column of the case row; those made with Rotulo carry fixed text, or start blank and are
// filled by Preparar through the saved pointers.
void TFormCapaProcesso::MontarCapa() {
    Capa.NomeDocumento(QStringLiteral("Capa do Processo"))
        .Margens(6.35)
        .FontePadrao(relatorio::Fonte::Arial(10))
        .Dados(SqlComprovante1Via);
    auto& banda = Capa.Detalhe().Altura(258.8);
    Cabecalho(banda);
    // The address of the element inside the band is kept, here and for the other saved pointers.
    // This relies on the band leaving its elements in place while more are added after them.
    lblComarca =
        &banda.Rotulo({}, 68.1, 35.5, 61.0, 4.0).Nome(QStringLiteral("lblComarca")).Centro();

    banda.Rotulo(QStringLiteral("PROCESSO:"), 5.3, 46.3, 36.0, 6.0).Tamanho(12).Negrito();
    banda.Campo(QStringLiteral("strNumeroUnico"), 42.3, 46.3, 97.0, 7.0).Tamanho(14).Negrito();
    banda.Campo(QStringLiteral("strSegredoJustica"), 140.2, 46.3, 50.6, 8.0)
        .ComFonte(Narrow(20))
        .Direita();

    banda.Rotulo(QStringLiteral("DISTRIBUIÇÃO:"), 5.3, 55.0, 36.0, 5.0);
    banda.Campo(QStringLiteral("dtaDistribuicao"), 42.3, 55.0, 100.0, 5.0);
    banda.Campo(QStringLiteral("StrAssistenciaJudiciaria"), 143.6, 55.0, 47.1, 5.6)
        .ComFonte(Narrow(14))
        .Direita();

    banda.Rotulo(QStringLiteral("JUIZ:"), 5.3, 61.1, 36.0, 5.0);
    banda.Campo(QStringLiteral("strJuiz"), 42.3, 61.1, 124.0, 5.0);
    // Starts with the same single blank that Preparar writes when nobody is in prison.
    lblReuPreso = &banda.Rotulo(QStringLiteral(" "), 167.0, 61.1, 23.8, 5.6)
                       .Nome(QStringLiteral("lblReuPreso"))
                       .ComFonte(Narrow(14))
                       .Direita();

    banda.Campo(QStringLiteral("strCartorio"), 5.3, 67.2, 185.5, 4.0);
    banda.Rotulo(QStringLiteral("OFICIAL DE JUSTIÇA:"), 5.3, 72.5, 36.0, 5.0);
    banda.Campo(QStringLiteral("strOficialJustica"), 42.3, 72.5, 148.2, 5.0);

    banda.Rotulo(QStringLiteral("AÇÃO (CLASSE):"), 5.3, 79.4, 36.0, 6.0).Tamanho(12).Negrito();
    banda.Campo(QStringLiteral("strClasseCNJ"), 42.3, 79.4, 148.2, 19.3).Negrito().QuebrarLinhas();
    banda.Campo(QStringLiteral("strClasseCNJDescricao"), 5.3, 100.3, 185.2, 14.6)
        .Negrito()
        .QuebrarLinhas();

    banda.Rotulo(QStringLiteral("ASSUNTO:"), 5.3, 116.4, 36.0, 6.0).Tamanho(12).Negrito();
    mmAssunto = &banda.Rotulo({}, 42.3, 116.4, 148.2, 18.8)
                     .Nome(QStringLiteral("mmAssunto"))
                     .QuebrarLinhas();
    mmTermo = &banda.Rotulo({}, 5.3, 136.8, 185.2, 19.6)
                   .Nome(QStringLiteral("mmTermo"))
                   .Tamanho(8)
                   .QuebrarLinhas();

    banda.Rotulo(QStringLiteral("PARTES:"), 5.3, 157.7, 36.0, 6.0).Tamanho(12).Negrito();
    // The box runs from 157.7 to 249.2 and the precatory letter starts at 249.5, so there is no
    // spare height below. Raising kMaximoLinhasPartes means finding room here as well.
    mmPartes = &banda.Rotulo({}, 42.3, 157.7, 148.2, 91.5)
                    .Nome(QStringLiteral("mmPartes"))
                    .QuebrarLinhas();
    lblPrecatoria = &banda.Rotulo({}, 5.3, 249.5, 185.2, 7.7)
                         .Nome(QStringLiteral("lblPrecatoria"))
                         .ComFonte(Narrow(12));
}

// Shares the frame, bar code and heading with the front cover, and the same case row as data
// source. Only mmPartesArtigos is kept for later filling, by PrepararContraCapa.
void TFormCapaProcesso::MontarContraCapa() {
    ContraCapa.NomeDocumento(QStringLiteral("Contra-capa do Processo"))
        .Margens(6.35)
        .FontePadrao(relatorio::Fonte::Arial(10))
        .Dados(SqlComprovante1Via);
    auto& banda = ContraCapa.Detalhe().Altura(258.8);
    Cabecalho(banda);
    banda.Rotulo(QStringLiteral("DA COMARCA DE "), 5.3, 35.5, 186.5, 4.0).Centro();
    banda.Campo(QStringLiteral("strMunicipioComarca"), 5.3, 39.7, 186.5, 4.0).Centro();
    banda.Campo(QStringLiteral("strSegredoJustica"), 140.2, 44.2, 50.6, 8.0)
        .ComFonte(Narrow(20))
        .Direita();
    banda.Rotulo(QStringLiteral("PROCESSO:"), 8.2, 54.5, 27.0, 5.0).Tamanho(12);
    banda.Campo(QStringLiteral("strNumeroUnico"), 35.5, 52.1, 150.0, 7.5).Tamanho(17).Negrito();
    banda.Campo(QStringLiteral("StrAssistenciaJudiciaria"), 143.6, 59.3, 47.1, 5.6)
        .ComFonte(Narrow(14))
        .Direita();
    banda.Rotulo({}, 143.6, 65.1, 47.1, 5.0).Direita();
    banda.Rotulo(QStringLiteral("PARTES E ARTIGOS ASSOCIADOS:"), 7.9, 70.4, 120.0, 5.0)
        .Tamanho(12)
        .Negrito();
    mmPartesArtigos = &banda.Rotulo({}, 7.9, 75.9, 182.8, 173.0)
                           .Nome(QStringLiteral("mmPartesArtigos"))
                           .QuebrarLinhas();
    banda.Rotulo({}, 5.3, 249.5, 185.2, 7.7);
}

// Closes the query before binding, so that the next Open runs with the new values instead of
// keeping rows of an earlier case. Every query passed here must have both parameters in its SQL;
// the extra ones of the main query are set by Preparar.
void TFormCapaProcesso::Parametrizar(Query& consulta) const {
    consulta.Close();
    consulta.ParamByName("intProcessoId") = processoId_;
    consulta.ParamByName("intMunicipioComarcaId") = comarcaId_;
}

// The main query goes first because the filing term and the district caption read the city and
// bolSecretaria from its row. An invalid dataAutuacao is accepted and replaced by today's date.
bool TFormCapaProcesso::Preparar(int processoId, int comarcaId, bool turmaRecursal,
                                 const QDate& dataAutuacao) {
    // Stored before any query runs, since Parametrizar takes the ids from these members, and
    // PrepararContraCapa later does the same.
    processoId_ = processoId;
    comarcaId_ = comarcaId;

    Parametrizar(SqlComprovante1Via);
    // The SQL pads these codes with lpad, which also cuts longer text on the right: a segment
    // given as " 8" would be reduced to its blank, so the spaces have to go first. With segment 8,
    // court 1, sequence 1234, check digits 5, year 2020 and unit 12, the result is
    // 00012340520208010012.
    SqlComprovante1Via.ParamByName("strSegmentoJustica") = SegmentoJustica.trimmed();
    SqlComprovante1Via.ParamByName("strCodigoTribunal") = CodigoTribunal.trimmed();
    SqlComprovante1Via.Open();
    // Leaves before any element is touched, so the texts still hold whatever they had before the
    // call.
    if (SqlComprovante1Via.IsEmpty()) return false;

    Parametrizar(sqlProcessoAssunto);
    sqlProcessoAssunto.Open();
    mmAssunto->texto = TextoAssuntos(sqlProcessoAssunto);

    // The filing term goes into the small memo below the subjects.
    mmTermo->texto =
        TermoAutuacao(dataAutuacao.isValid() ? dataAutuacao : QDate::currentDate(),
                      SqlComprovante1Via.FieldByName("strMunicipioComarca").AsString(),
                      SqlComprovante1Via.FieldByName("bolSecretaria").AsInteger() == 1);

    Parametrizar(sqlPartes);
    sqlPartes.Open();
    mmPartes->texto = LinhasPartes(sqlPartes).join(QLatin1Char('\n'));

    Parametrizar(sqlCartaPrecatoria);
    sqlCartaPrecatoria.Open();
    // Written in both cases, so a case without a letter clears the text of an earlier preparation.
    lblPrecatoria->texto = sqlCartaPrecatoria.IsEmpty()
                               ? QString()
                               : sqlCartaPrecatoria.FieldByName("strPrecatoria").AsString();

    lblComarca->texto = LegendaComarca(
        SqlComprovante1Via.FieldByName("strMunicipioComarca").AsString(), turmaRecursal);

    Parametrizar(sqlReuPreso);
    sqlReuPreso.Open();
    // Either source is enough: the flag on the case itself, or at least one party not excluded and
    // marked as imprisoned. A case flagged "N" with two such parties still prints the notice.
    const bool reuPreso =
        SqlComprovante1Via.FieldByName("bolReuPreso").AsString() == QLatin1String("S") ||
        sqlReuPreso.FieldByName("QtdeReuPreso").AsInteger() > 0;
    lblReuPreso->texto = reuPreso ? QStringLiteral("Réu Preso") : QStringLiteral(" ");
    return true;
}

// Takes the case from the ids stored by Preparar. When it returns false, mmPartesArtigos is left
// as it was, so the caller has to heed the result before printing.
bool TFormCapaProcesso::PrepararContraCapa() {
    Parametrizar(sqlPartesArtigos);
    sqlPartesArtigos.Open();
    if (sqlPartesArtigos.IsEmpty()) return false;
    mmPartesArtigos->texto = LinhasPartesArtigos(sqlPartesArtigos).join(QLatin1Char('\n'));
    return true;
}

// Rewinds with First, so it can run again over an open query, and leaves the cursor at the end.
// Two subjects A and B give "A, B"; no rows give an empty string.
QString TFormCapaProcesso::TextoAssuntos(Query& assuntos) {
    QStringList descricoes;
    for (assuntos.First(); !assuntos.Eof(); assuntos.Next())
        descricoes << assuntos.FieldByName("strAssuntoCNJdescricao").AsString();
    return descricoes.join(QStringLiteral(", "));
}

// Turns sorted rows into an indented list by writing a heading only when it differs from the
// previous row. Party P as plaintiff with lawyers X and Y, then P again as defendant without a
// lawyer, gives six lines: plaintiff, P, X, Y, defendant, P.
QStringList TFormCapaProcesso::LinhasPartes(Query& partes) {
    QStringList linhas;
    // Nothing real matches the starting values.
    std::optional<QString> tipoAnterior;
    std::optional<QString> parteAnterior;
    // The loop header has no step because Next is called inside the body, ahead of the test for
    // rows left over.
    for (partes.First(); !partes.Eof();) {
        const QString tipo = partes.FieldByName("strtipoparticipacao").AsString();
        const QString parte = partes.FieldByName("strparte").AsString();
        // An empty optional differs from any string, even an empty one, so the first row always
        // writes its heading.
        if (tipo != tipoAnterior) {
            linhas << tipo;
            tipoAnterior = tipo;
            // Under a new participation the party is named again.
            parteAnterior.reset();
        }
        if (parte != parteAnterior) {
            linhas << QStringLiteral(" - ") + parte;
            parteAnterior = parte;
        }
        // A party without a lawyer comes from the left join with no name in this column and gets
        // no lawyer line.
        if (!partes.FieldByName("stradvogado").AsString().isEmpty()) {
            linhas << QStringLiteral("    Advogado(a): ") +
                          partes.FieldByName("stradvogado").AsString() + QStringLiteral(" OAB: ") +
                          partes.FieldByName("stroab").AsString();
        }
        // Moving on first lets Eof tell whether rows remain: if the last row brings the list to 19
        // lines, no closing line is added.
        partes.Next();
        // "e Outros..." only when something is really left out.
        if (linhas.size() >= kMaximoLinhasPartes && !partes.Eof()) {
            linhas << QStringLiteral("e Outros...");
            break;
        }
    }
    return linhas;
}

// Works on three heading levels, party, qualification and law, with one article line for each row.
// A second article under the same law therefore adds a single line, while a new party starts its
// headings afresh.
QStringList TFormCapaProcesso::LinhasPartesArtigos(Query& artigos) {
    QStringList linhas;
    std::optional<QString> parteAnterior;
    std::optional<QString> qualificacaoAnterior;
    std::optional<QString> leiAnterior;
    for (artigos.First(); !artigos.Eof(); artigos.Next()) {
        const QString parte = artigos.FieldByName("strParte").AsString();
        const QString qualificacao = artigos.FieldByName("strQualificacaoLei").AsString();
        const QString lei = artigos.FieldByName("strNumeroLei").AsString();
        if (parte != parteAnterior) {
            linhas << parte;
            parteAnterior = parte;
            // Every party's articles say their law, even the law of the party before.
            qualificacaoAnterior.reset();
            leiAnterior.reset();
        }
        if (qualificacao != qualificacaoAnterior) {
            linhas << QStringLiteral("        - Qualificação Lei: ") + qualificacao;
            qualificacaoAnterior = qualificacao;
        }
        if (lei != leiAnterior) {
            linhas << QStringLiteral("                - Lei: ") + lei;
            leiAnterior = lei;
        }
        // Written for every row, outside the heading tests; an empty paragraph number just leaves
        // the separating blank at the end.
        linhas << QStringLiteral("                        - Artigo: ") +
                      artigos.FieldByName("strNumeroArtigo").AsString() + QLatin1Char(' ') +
                      artigos.FieldByName("strNumeroParagrafo").AsString();
    }
    return linhas;
}

// Needs a valid date: an invalid QDate has month 0, which would index the table at -1. Preparar
// ensures this by falling back to the current date.
QString TFormCapaProcesso::TermoAutuacao(const QDate& data, const QString& cidade,
                                         bool secretaria) {
    // Kept in calendar order, as month() - 1 is the index: March is 3 and picks entry 2. The names
    // hold accented letters, hence the conversion with fromUtf8 below.
    static const char* const kMeses[] = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                         "Maio",     "Junho",     "Julho",    "Agosto",
                                         "Setembro", "Outubro",   "Novembro", "Dezembro"};
    return QStringLiteral("Aos ") + QString::number(data.day()) +
           QStringLiteral(" dias do mês de ") + QString::fromUtf8(kMeses[data.month() - 1]) +
           QStringLiteral(" do ano de ") + QString::number(data.year()) +
           QStringLiteral(", nesta cidade de ") + cidade +
           QStringLiteral(" do Estado do Serravela, ") +
           (secretaria ? QStringLiteral(" nesta Secretaria") : QStringLiteral(" neste Cartório ")) +
           QStringLiteral(", autuo a petição e documentos que a instruem conforme se segue; ") +
           QStringLiteral(" e, para constar, lavro este termo.");
}

QString TFormCapaProcesso::LegendaComarca(const QString& municipio, bool turmaRecursal) {
    // The city is returned as stored, neither prefixed nor put in capitals; only the ordinary
    // caption uses upper case.
    if (turmaRecursal) return municipio;
    return QStringLiteral("DA COMARCA DE ") + municipio.toUpper();
}
