/*
 * Lays out a case report with one master band per case and a section per child list, and opens the
 * main query only as printing begins. The constructor ties each section to its own query and hooks
 * it so that the query is reopened for the current master case each time the section starts. The
 * main statement carries a marker line, which FiltrarProcessos swaps for a clause on the chosen
 * ids. That call has to come before the print, because QuickRepBeforePrint only binds the district
 * and opens whichever statement is set. Without it the marker stays a plain SQL comment and the
 * query returns all the non-secret cases of the district.
 */
#include "reports/FormRelatorioConsulta.h"

#include <QStringList>

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"
#include "reports/ListasProcesso.h"

namespace {

// The --PROCESSOS marker must stay alone on its line: as an SQL comment it runs to the line's end,
// and would swallow the order by if the line break went. The secrecy test is part of the fixed
// text, so an id list can narrow the result but never bring a secret case back. The lpad fills the
// case number with zeros on the left up to 25 characters, so a 20-character number gets five
// zeros.
const QString kSqlPrincipal = QStringLiteral(
    "select v.intProcessoId, v.intMunicipioComarcaId, lpad(v.strNumeroUnico, 25, '0') as "
    "strNumeroUnico,\n"
    "       v.dtaAbertura, v.strCompetencia, v.strClasseCNJ as strClasse,\n"
    "       FDescricaoClasseCNJ(v.intClasseCNJId) as strClasseCNJDescricao,\n"
    "       FDescricaoClasseCNJ(v.intClasseCNJId) as strclassecnjcompleta,\n"
    "       v.strDescricaoTipoAcao as strTipoAcaoDescricao, v.strObjetoAcao, v.monAcao, "
    "v.intVolumes,\n"
    "       v.intQuantidadeDocumentos, v.strObservacao, v.bolAssistenciaJudiciaria, "
    "v.bolReuPreso,\n"
    "       v.bolSegredoJustica\n"
    "  from viewProcesso v\n"
    " where v.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and v.bolSegredoJustica = 'N'\n"
    "--PROCESSOS\n"
    " order by v.intProcessoId");
// The chosen cases, as one bound array.
const QString kSqlFiltroProcessos =
    QStringLiteral("   and v.intProcessoId = any(:intProcessoIds::integer[])");

// One row per party and lawyer (one row with no lawyer for a party without).
const QString kSqlParte = QStringLiteral(
    "select x.intProcessoParteId, x.intParteId, pa.strParte, tp.strTipoParticipacao, "
    "tp.bolAtivoPassivo,\n"
    "       a.strAdvogado as stradvogado,\n"
    "       case when coalesce(pa.intTipoParteId, 1) = 1\n"
    "            then (select f.strMae from tblParteFisica f where f.intParteId = pa.intParteId\n"
    "                   order by f.intParteFisicaId limit 1)\n"
    "            else (select j.strNomeFantasia from tblParteJuridica j where j.intParteId = "
    "pa.intParteId\n"
    "                   order by j.intParteJuridicaId limit 1) end as MaeFantasia\n"
    "  from tblProcessoParte x\n"
    "  join tblProcesso p on p.intProcessoId = x.intProcessoId\n"
    "   and p.intMunicipioComarcaId = x.intMunicipioComarcaId and p.bolSegredoJustica = 'N'\n"
    "  join tblParte pa on pa.intParteId = x.intParteId\n"
    "  left join tblTipoParticipacao tp on tp.intTipoParticipacaoId = x.intTipoParticipacaoId\n"
    "  left join tblProcessoParteAdvogado ppa on ppa.intProcessoParteId = x.intProcessoParteId\n"
    "  left join tblAdvogado a on a.intAdvogadoId = ppa.intAdvogadoId\n"
    " where x.intProcessoId = :intProcessoId and x.intMunicipioComarcaId = "
    ":intMunicipioComarcaId\n"
    "   and x.bolParteExcluida = 'N'\n"
    " order by tp.bolAtivoPassivo, x.intProcessoParteId, x.intParteId, a.strAdvogado");

// The national movements of the case, the newest first; a cancelled one is
// no longer part of the record.
const QString kSqlMovimentacao = QStringLiteral(
    "select x.dtaMovimento, t.strTipoMovimentoCNJ, x.strMovimento\n"
    "  from tblMovimento x\n"
    "  join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = x.intTipoMovimentoCNJId\n"
    " where x.intProcessoId = :intProcessoId and x.intMunicipioComarcaId = "
    ":intMunicipioComarcaId\n"
    "   and x.bolCancelado = 'N'\n"
    " order by x.dtaMovimento desc, x.intMovimentoId desc");

// Cancelled certificates stay in this list and are marked in words, whereas kSqlMovimentacao drops
// cancelled movements. The case expression reuses the column's name, so the BolCancelado field
// read by the report holds "Cancelado" or a single blank, not the S/N flag.
const QString kSqlCda = QStringLiteral(
    "select x.StrCda, x.DtaEmissao, x.DtaCadastro, x.MonDivida,\n"
    "       case when x.BolCancelado = 'S' then 'Cancelado' else ' ' end as BolCancelado,\n"
    "       x.StrObservacao\n"
    "  from tblProcessoCda x\n"
    " where x.IntProcessoId = :intProcessoId and x.IntMunicipioComarcaId = "
    ":intMunicipioComarcaId\n"
    " order by x.DtaEmissao, x.StrCda");

using relatorio::Banda;
using relatorio::Contexto;
using relatorio::Secao;

// Gives the text only when the field is exactly "S"; any other value, a lower-case "s" included,
// gives an empty string, so the item prints blank.
QString Se(const Contexto& c, const char* campo, const QString& texto) {
    return c.Texto(campo) == u"S" ? texto : QString();
}

}  // namespace

// The child queries get their connection and statement here but stay closed; the section hooks
// below run them. Those hooks refer to the query members of this very object, so the form has to
// stay alive and in place while the report runs.
TFormRelatorioConsulta::TFormRelatorioConsulta()
    : sqlParte(Sessao().Conexao, kSqlParte),
      sqlDistribuicao(Sessao().Conexao, listas_processo::kSqlUltimaDistribuicao),
      sqlMovimentacao(Sessao().Conexao, kSqlMovimentacao),
      sqlPeticaoIntermediaria(Sessao().Conexao, listas_processo::kSqlPeticao),
      sqlInquerito(Sessao().Conexao, listas_processo::kSqlInquerito),
      sqlCartaPrecatoria(Sessao().Conexao, listas_processo::kSqlCartaPrecatoria),
      SqlCda(Sessao().Conexao, kSqlCda) {
    using namespace listas_processo;
    // The statement is set with its marker still in place; FiltrarProcessos later starts again
    // from the same constant, not from this copy.
    sqlPrincipal.setSql(kSqlPrincipal);
    // The other reports in this group print their overall total on this band; here it is hidden.
    QRBand3->Visivel(false);
    // The default size for the items; those that call Tamanho(10) override it.
    rel.fontePadrao = relatorio::Fonte::Arial(8);

    // Each case opens a new page. The band holds rows 5 apart, the last one starting at 37, so a
    // row added below that needs a larger height.
    QRBand2->Altura(47).NovaPaginaAntes();
    // The pointer is kept because this caption is only a starting value: QuickRepBeforePrint
    // replaces it with the term configured for a case.
    lblProcesso = &QRBand2->Rotulo(QStringLiteral("Processo"), 0, 0, 22, 5)
                       .Nome(QStringLiteral("lblProcesso"));
    lblProcesso->Tamanho(10).Negrito();
    QRBand2->Campo(QStringLiteral("strNumeroUnico"), 24, 0.5, 50, 4.5)
        .Nome(QStringLiteral("strNumeroUnico"));
    QRBand2->Campo(QStringLiteral("intProcessoId"), 76, 0.5, 20, 4.5)
        .Nome(QStringLiteral("intProcessoId"));
    // A formula is worked out for each case, so the notice can appear on one page and be blank on
    // the next. It takes 98 to 153 and the next notice 155 to 190, so both fit side by side when a
    // case has both flags.
    lblAssistencia = &QRBand2
                          ->Formula(
                              [](const Contexto& c) {
                                  return Se(c, "bolAssistenciaJudiciaria",
                                            QStringLiteral("ASSISTÊNCIA JUDICIÁRIA"));
                              },
                              98, 0, 55, 5)
                          .Nome(QStringLiteral("lblAssistencia"))
                          .Tamanho(10)
                          .Negrito()
                          .Centro();
    lblReuPreso = &QRBand2
                       ->Formula(
                           [](const Contexto& c) {
                               return Se(c, "bolReuPreso", QStringLiteral("RÉU PRESO"));
                           },
                           155, 0, 35, 5)
                       .Nome(QStringLiteral("lblReuPreso"))
                       .Tamanho(10)
                       .Negrito()
                       .Centro();
    // The numbers after the field name are left, top and width. Rows go from 7 to 37 in steps of
    // 5, and the short values share a row by starting at 70 or 120.
    Rotulado(*QRBand2, QStringLiteral("Data Abertura"), QStringLiteral("dtaAbertura"), 0, 7, 40)
        .Formato(QStringLiteral("dd/mm/yyyy"));
    Rotulado(*QRBand2, QStringLiteral("Competência"), QStringLiteral("strCompetencia"), 70, 7, 90);
    Rotulado(*QRBand2, QStringLiteral("Classe"), QStringLiteral("strClasse"), 0, 12, 160);
    Rotulado(*QRBand2, QStringLiteral("Classe CNJ"), QStringLiteral("strClasseCNJDescricao"), 0, 17,
             160)
        .Esticar();
    Rotulado(*QRBand2, QStringLiteral("Descrição"), QStringLiteral("strTipoAcaoDescricao"), 0, 22,
             160);
    Rotulado(*QRBand2, QStringLiteral("Objeto Ação"), QStringLiteral("strObjetoAcao"), 0, 27, 160)
        .Esticar();
    Rotulado(*QRBand2, QStringLiteral("Valor Ação"), QStringLiteral("monAcao"), 0, 32, 35)
        .Formato(QStringLiteral("#,##0.00"));
    Rotulado(*QRBand2, QStringLiteral("Volumes"), QStringLiteral("intVolumes"), 70, 32, 20);
    Rotulado(*QRBand2, QStringLiteral("Qtde Docs."), QStringLiteral("intQuantidadeDocumentos"), 120,
             32, 20);
    Rotulado(*QRBand2, QStringLiteral("Observação"), QStringLiteral("strObservacao"), 0, 37, 160)
        .Esticar();

    // Builds the start hook for one query: it reads the case id from the master row and reopens
    // the query with it. The inner lambda refers to the query member itself, not to the parameter,
    // so it stays valid after doProcesso returns.
    const auto doProcesso = [](Query& q) {
        return
            [&q](const Contexto& mestre) { Reabrir(q, mestre.Campo("intProcessoId").AsInteger()); };
    };

    // The query given to SubDetalhe and the one given to doProcesso must be the same. With two
    // different ones the section would walk a query that was not reopened for the current case.
    SecaoCartaPrecatoria(rel.SubDetalhe(sqlCartaPrecatoria))
        .AoIniciar(doProcesso(sqlCartaPrecatoria));
    SecaoInquerito(rel.SubDetalhe(sqlInquerito)).AoIniciar(doProcesso(sqlInquerito));

    // Parties: a group per party, a lawyer line per lawyer, the caption on
    // the first lawyer of each party only.
    Secao& partes = rel.SubDetalhe(sqlParte).AoIniciar(doProcesso(sqlParte));
    TituloLista(partes, QStringLiteral("PARTES"));
    // The key uses the leading columns of the order by in kSqlParte, in the same order, so the
    // rows of one party stay together. The separator keeps ids apart: 1 and 23 give "1|23", while
    // 12 and 3 give "12|3". A party with two lawyers yields two rows but one key, hence one name
    // line and two lawyer lines.
    auto& porParte = partes.AgruparPor([](const Contexto& c) {
        return c.Texto("bolAtivoPassivo") + u'|' + c.Texto("intProcessoParteId") + u'|' +
               c.Texto("intParteId");
    });
    auto& parte = porParte.Cabecalho().Altura(5);
    parte.Campo(QStringLiteral("strTipoParticipacao"), 0, 0, 38, 4.5)
        .Nome(QStringLiteral("strTipoParticipacao"))
        .Negrito()
        .Direita();
    parte.Campo(QStringLiteral("strParte"), 40, 0, 150, 4.5).Nome(QStringLiteral("strParte"));
    Banda& advogado = partes.Detalhe().Altura(4.5);
    // The left join still returns one row for a party without a lawyer, with stradvogado null.
    // Skipping the band for it leaves just the party's name line, with no empty line under it.
    advogado.AntesDeImprimir(
        [](relatorio::EventoBanda& e) { e.imprimir = !e.contexto.Campo("stradvogado").IsNull(); });
    advogado
        .Formula(
            [](const Contexto& c) {
                return c.OrdemNoGrupo() == 1 ? QStringLiteral("Advogado(s)") : QString();
            },
            10, 0, 28, 4)
        .Nome(QStringLiteral("lblAdvogado"))
        .Negrito()
        .Direita();
    advogado.Campo(QStringLiteral("stradvogado"), 40, 0, 150, 4)
        .Nome(QStringLiteral("stradvogado"));

    // The caption, the field and the formula fill the parts of this section that the caller
    // chooses. Here bolSecretaria is read as a number, unlike the S/N flags of the main query; any
    // value other than 1 prints as "Cartório".
    SecaoDistribuicao(rel.SubDetalhe(sqlDistribuicao), QStringLiteral("Processo de Referência"),
                      QStringLiteral("intProcessoReferenciaId"),
                      [](const Contexto& c) {
                          return c.Campo("bolSecretaria").AsInteger() == 1
                                     ? QStringLiteral("Sec. de Vara")
                                     : QStringLiteral("Cartório");
                      })
        .AoIniciar(doProcesso(sqlDistribuicao));

    Secao& movimentos = rel.SubDetalhe(sqlMovimentacao).AoIniciar(doProcesso(sqlMovimentacao));
    // The offsets 0, 30 and 90 repeat the left edges of the three detail fields below, so a column
    // has to be moved in both places.
    TituloLista(movimentos, QStringLiteral("MOVIMENTAÇÕES"),
                {{QStringLiteral("Data"), 0},
                 {QStringLiteral("Tipo"), 30},
                 {QStringLiteral("Complemento"), 90}});
    Banda& movimento = movimentos.Detalhe().Altura(4.5);
    // In these masks mm is the month, so the minutes are written nn.
    movimento.Campo(QStringLiteral("dtaMovimento"), 0, 0, 28, 4)
        .Nome(QStringLiteral("dtaMovimento"))
        .Formato(QStringLiteral("dd/mm/yyyy hh:nn"));
    movimento.Campo(QStringLiteral("strTipoMovimentoCNJ"), 30, 0, 58, 4)
        .Nome(QStringLiteral("strTipoMovimentoCNJ"))
        .QuebrarLinhas();
    movimento.Campo(QStringLiteral("strMovimento"), 90, 0, 100, 4)
        .Nome(QStringLiteral("strMovimento"))
        .Esticar();

    SecaoPeticao(rel.SubDetalhe(sqlPeticaoIntermediaria))
        .AoIniciar(doProcesso(sqlPeticaoIntermediaria));

    Secao& cdas = rel.SubDetalhe(SqlCda).AoIniciar(doProcesso(SqlCda));
    // These offsets match the left edges of the detail fields below and must change with them.
    TituloLista(cdas, QStringLiteral("CDA´S"),
                {{QStringLiteral("CDA(No.)"), 0},
                 {QStringLiteral("Emissão"), 32},
                 {QStringLiteral("Valor (R$)"), 56},
                 {QStringLiteral("Cadastro"), 86},
                 {QStringLiteral("Situação"), 110},
                 {QStringLiteral("Observações"), 132}});
    Banda& cda = cdas.Detalhe().Altura(4.5);
    cda.Campo(QStringLiteral("StrCda"), 0, 0, 30, 4).Nome(QStringLiteral("StrCda"));
    cda.Campo(QStringLiteral("DtaEmissao"), 32, 0, 22, 4)
        .Nome(QStringLiteral("DtaEmissao"))
        .Formato(QStringLiteral("dd/mm/yyyy"));
    cda.Campo(QStringLiteral("MonDivida"), 56, 0, 26, 4)
        .Nome(QStringLiteral("MonDivida"))
        .Formato(QStringLiteral("#,##0.00"))
        .Direita();
    cda.Campo(QStringLiteral("DtaCadastro"), 86, 0, 22, 4)
        .Nome(QStringLiteral("DtaCadastro"))
        .Formato(QStringLiteral("dd/mm/yyyy"));
    // Prints the wording made by the case expression in kSqlCda, so no formula is needed here.
    cda.Campo(QStringLiteral("BolCancelado"), 110, 0, 20, 4).Nome(QStringLiteral("BolCancelado"));
    cda.Campo(QStringLiteral("StrObservacao"), 132, 0, 58, 4)
        .Nome(QStringLiteral("StrObservacaoCda"))
        .Esticar();
}

// Writes the ids as a PostgreSQL array literal, so 12 and 34 become "{12,34}". An empty list gives
// "{}", which matches no row: the report comes out without cases, not with all of them. Repeated
// ids do not repeat a case, and the print order follows the statement, not the list.
void TFormRelatorioConsulta::FiltrarProcessos(const QList<int>& processos) {
    QStringList ids;
    for (int id : processos) ids.append(QString::number(id));
    sqlPrincipal.Close();
    // Starting from the constant, not from the current text, lets a second call replace the first
    // filter; the marker is gone from a statement already filtered.
    sqlPrincipal.setSql(lancamento::TrocarMarcador(kSqlPrincipal, QStringLiteral("--PROCESSOS"),
                                                   kSqlFiltroProcessos));
    // This parameter exists only in the filtered text, so it has to be bound after setSql.
    sqlPrincipal.ParamByName("intProcessoIds") = QStringLiteral("{%1}").arg(ids.join(u','));
}

// Runs once the statement has been chosen. The base goes first, so the title written here is the
// one that stays.
void TFormRelatorioConsulta::QuickRepBeforePrint() {
    TFormRelatorioBasico::QuickRepBeforePrint();
    const QString termo = Sessao().ObterConfProcesso().NomeProcesso();
    Titulo->texto = QStringLiteral("CONSULTA DE ") + termo.toUpper();
    lblProcesso->texto = termo;
    // The district is bound here and not in FiltrarProcessos, so the filtered and the unfiltered
    // statement both get it. Closing first makes a repeated print read the rows again.
    sqlPrincipal.Close();
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.Open();
}
