/*
 * Lays out and prints a receipt for a set of cases, with their parties listed under each movement
 * type and two signature lines at the foot. The constructor fixes the layout once, and data is
 * read only when the report is generated. A caller binds the case ids and movement type, which
 * prepares the main query without opening it, then generates or previews. A hook run before
 * generation opens that query if needed, gathers the case ids from its rows and loads the district
 * and courts that the header formulas read.
 */
#include "movements/FormProtocoloEntrega.h"

#include <QSet>
#include <QStringList>

#include "framework/Sessao.h"

namespace {

// The inner join means a district without a tblConfig row returns nothing, and the header line
// then prints empty.
const QString kSqlComarca = QStringLiteral(
    "select tblConfig.*, 'COMARCA DE ' || upper(tblMunicipio.strMunicipio) as StrMunicipio\n"
    "  from tblMunicipio\n"
    " inner join tblConfig on tblConfig.intMunicipioId = tblMunicipio.intMunicipioId\n"
    " where tblMunicipio.intMunicipioId = :intMunicipioComarcaId");

// The courts the listed cases are distributed to. The list travels as one
// bound array, never as SQL text.
const QString kSqlVara = QStringLiteral(
    "select distinct p.strVara\n"
    "  from viewProcesso p\n"
    " where p.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and p.intProcessoId = any(cast(:processos as integer[]))\n"
    "   and p.strVara is not null\n"
    " order by p.strVara");

// One row per party. The movement is left joined on the highest intMovimentoId of the requested
// type, so a case without such a movement still appears, with a null type. The first two sort keys
// follow the nesting of the report's groups, keeping the rows of a type and of a case adjacent;
// changing them would split groups. The case number is padded to 25 characters, so one of 20 gains
// five leading zeros and a null one becomes 25 zeros.
const QString kSqlPartesMovimentacao = QStringLiteral(
    "select pp.intProcessoParteId, pp.intProcessoId, pp.intParteId, pp.intTipoParticipacaoId,\n"
    "       pa.strParte, tp.strTipoParticipacao, m.strTipoMovimento as strtipomovimento,\n"
    "       tp.bolAtivoPassivo,\n"
    "       case when pa.intTipoParteId = 1 then pf.strMae else pj.strNomeFantasia end\n"
    "           as MaeFantasia,\n"
    "       lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico\n"
    "  from tblProcessoParte pp\n"
    " inner join tblParte pa on pa.intParteId = pp.intParteId\n"
    " inner join tblTipoParticipacao tp on tp.intTipoParticipacaoId = pp.intTipoParticipacaoId\n"
    " inner join tblProcesso p\n"
    "    on p.intProcessoId = pp.intProcessoId\n"
    "   and p.intMunicipioComarcaId = pp.intMunicipioComarcaId\n"
    "  left join tblParteFisica pf on pf.intParteId = pa.intParteId\n"
    "  left join tblParteJuridica pj on pj.intParteId = pa.intParteId\n"
    "  left join tblMovimento m\n"
    "    on m.intProcessoId = pp.intProcessoId\n"
    "   and m.intMunicipioComarcaId = pp.intMunicipioComarcaId\n"
    "   and m.intMovimentoId = (select max(u.intMovimentoId) from tblMovimento u\n"
    "                            where u.intProcessoId = pp.intProcessoId\n"
    "                              and u.intMunicipioComarcaId = pp.intMunicipioComarcaId\n"
    "                              and u.intTipoMovimentoCNJId = :intTipoMovimentoCNJId)\n"
    " where pp.bolParteExcluida = 'N'\n"
    "   and pp.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and pp.intProcessoId = any(cast(:processos as integer[]))\n"
    " order by m.strTipoMovimento, pp.intProcessoId, tp.bolAtivoPassivo, pp.intProcessoParteId,\n"
    "          pp.intParteId");

// Writes the ids as a PostgreSQL array literal: 12 and 7 become {12,7}. An empty list gives {},
// which casts to an empty array, so a test with any() matches no row.
QString ArrayDeIds(const QList<int>& ids) {
    QStringList textos;
    for (int id : ids) textos << QString::number(id);
    return QLatin1Char('{') + textos.join(QLatin1Char(',')) + QLatin1Char('}');
}

}  // namespace

// The queries borrow the session's connection, so the session must already be connected to the
// database when the report is used. sqlPrincipal starts without a statement and gets one from the
// caller.
TFormProtocoloEntrega::TFormProtocoloEntrega()
    : sqlPrincipal(Sessao().Conexao),
      sqlComarca(Sessao().Conexao, kSqlComarca),
      sqlVara(Sessao().Conexao, kSqlVara) {
    rel.Dados(sqlPrincipal).Margens(10).FontePadrao(relatorio::Fonte::Arial(9));
    rel.cabecalhoNaPrimeiraPagina = true;
    rel.rodapeNaUltimaPagina = true;
    rel.imprimirSeVazio = true;
    rel.RegistrarConsulta(QStringLiteral("sqlComarca"), sqlComarca);
    rel.RegistrarConsulta(QStringLiteral("sqlVara"), sqlVara);

    auto& cabecalho = rel.CabecalhoPagina().Altura(30);
    cabecalho.Rotulo(QStringLiteral("PODER JUDICIÁRIO DO ESTADO DO SERRAVELA"), 0, 0, 130, 5)
        .Nome(QStringLiteral("QRLabel1"))
        .Tamanho(10)
        .Negrito();
    // A formula rather than a fixed label, because sqlComarca is not open yet while the
    // constructor runs.
    StrMunicipio =
        &cabecalho.Formula([this](const relatorio::Contexto&) { return Comarca(); }, 0, 6, 130, 5)
             .Nome(QStringLiteral("StrMunicipio"))
             .Negrito();
    Lblvara =
        &cabecalho.Rotulo(QStringLiteral("Vara:"), 0, 12, 14, 5).Nome(QStringLiteral("Lblvara"));
    strvara =
        &cabecalho.Formula([this](const relatorio::Contexto&) { return Varas(); }, 15, 12, 175, 5)
             .Nome(QStringLiteral("strvara"));
    Titulo = &cabecalho.Rotulo(QStringLiteral("PROTOCOLO DE ENTREGA DE PROCESSOS"), 0, 20, 190, 6)
                  .Nome(QStringLiteral("Titulo"))
                  .Tamanho(12)
                  .Negrito()
                  .Centro();
    cabecalho.Sistema(relatorio::ValorSistema::DataHora, 140, 0, 50, 5)
        .Nome(QStringLiteral("QRSysData1"))
        .Direita();

    // The outer group is the movement type and the inner one, added next, is the case. The
    // headings here sit at 0, 52, 74 and 112, and the case header and detail bands place their
    // fields at the same offsets, so a column has to be moved in all of them. The last column ends
    // at 112 + 78 = 190, the width of the title and the separator line.
    auto& porTipo = rel.AgruparPor(QStringLiteral("strtipomovimento"));
    auto& cabTipo = porTipo.Cabecalho().Altura(14);
    cabTipo.Rotulo(QStringLiteral("Data:"), 0, 1, 12, 5).Negrito();
    // Starts blank; the date is text the caller supplies, not a field of the query.
    LblDtaMovimento =
        &cabTipo.Rotulo(QString(), 13, 1, 30, 5).Nome(QStringLiteral("LblDtaMovimento"));
    cabTipo.Rotulo(QStringLiteral("Movimento:"), 45, 1, 20, 5).Negrito();
    cabTipo.Campo(QStringLiteral("strtipomovimento"), 66, 1, 124, 5)
        .Nome(QStringLiteral("strtipomovimento"));
    cabTipo.Rotulo(QStringLiteral("Nº Único Processo"), 0, 8, 50, 5).Negrito();
    cabTipo.Rotulo(QStringLiteral("NºAntigo"), 52, 8, 20, 5).Negrito();
    cabTipo.Rotulo(QStringLiteral("Tipo Participação"), 74, 8, 36, 5).Negrito();
    cabTipo.Rotulo(QStringLiteral("Nome da Parte"), 112, 8, 78, 5).Negrito();

    // The case's numbers are printed once in this header, while its parties follow in the detail
    // band, which fills only the two right-hand columns.
    auto& porProcesso = rel.AgruparPor(QStringLiteral("intprocessoid"));
    auto& cabProcesso = porProcesso.Cabecalho().Altura(5);
    cabProcesso.Campo(QStringLiteral("strNumeroUnico"), 0, 0, 50, 4.5)
        .Nome(QStringLiteral("strNumeroUnico"));
    cabProcesso.Campo(QStringLiteral("intprocessoid"), 52, 0, 20, 4.5)
        .Nome(QStringLiteral("intProcessoId"));
    porProcesso.Rodape().Altura(2).Linha(0, 1, 190, 1);

    auto& detalhe = rel.Detalhe().Altura(4.5);
    detalhe.Campo(QStringLiteral("strTipoParticipacao"), 74, 0, 36, 4.5)
        .Nome(QStringLiteral("strTipoParticipacao"));
    detalhe.Campo(QStringLiteral("strParte"), 112, 0, 78, 4.5).Nome(QStringLiteral("strParte"));

    auto& rodape = rel.RodapePagina().Altura(20);
    rodape.Linha(5, 12, 85, 12);
    rodape.Rotulo(QStringLiteral("Assinatura Remetente"), 5, 13, 80, 5)
        .Nome(QStringLiteral("lblAssinaturaRemetente"))
        .Centro();
    rodape.Linha(105, 12, 185, 12);
    rodape.Rotulo(QStringLiteral("Assinatura Destinatário"), 105, 13, 80, 5)
        .Nome(QStringLiteral("lblAssinaturaDestinatario"))
        .Centro();

    // Runs at generation time, so captions and parameters set after construction still count. The
    // main query must be open before QuickRepBeforePrint, which reads the case ids from it;
    // otherwise no court would be found. The handler captures this, as the header formulas do, so
    // the report cannot outlive this object.
    rel.antesDeGerar = [this](relatorio::Relatorio&) {
        if (!sqlPrincipal.Active()) sqlPrincipal.Open();
        QuickRepBeforePrint();
        // Taken here and not in the constructor so that a title changed by the caller also names
        // the document.
        rel.nomeDocumento = Titulo->texto;
    };
}

// Only prepares the query. Closing it first makes the hook reopen it with the new list, since the
// hook leaves an already open query alone. The district is the session's at the moment of this
// call.
void TFormProtocoloEntrega::DefinirMovimentacao(const QList<int>& processos,
                                                int tipoMovimentoCNJId) {
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlPartesMovimentacao);
    sqlPrincipal.ParamByName("processos") = ArrayDeIds(processos);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("intTipoMovimentoCNJId") = tipoMovimentoCNJId;
}

// Can be repeated, because both auxiliary queries are closed and bound again each time. With
// sqlPrincipal closed the id list stays empty and no court is found.
void TFormProtocoloEntrega::QuickRepBeforePrint() {
    TSessao& sessao = Sessao();
    sqlComarca.Close();
    sqlComarca.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    sqlComarca.Open();
    // "Vara:" names the courts of the cases on the protocol, not the
    // courts of the user's own office.
    QList<int> processos;
    // The main query repeats a case once per party, so ids are filtered here: rows for cases 7, 7
    // and 9 give the list 7, 9.
    QSet<int> vistos;
    if (sqlPrincipal.Active())
        for (sqlPrincipal.First(); !sqlPrincipal.Eof(); sqlPrincipal.Next()) {
            const int id = sqlPrincipal.FieldByName("intprocessoid").AsInteger();
            if (!vistos.contains(id)) {
                vistos.insert(id);
                processos.append(id);
            }
        }
    // The loop above left the cursor at the end; the report needs it back on the first row.
    if (sqlPrincipal.Active()) sqlPrincipal.First();
    sqlVara.Close();
    sqlVara.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    sqlVara.ParamByName("processos") = ArrayDeIds(processos);
    sqlVara.Open();
}

QString TFormProtocoloEntrega::Comarca() const {
    if (!sqlComarca.Active() || sqlComarca.IsEmpty()) return {};
    return sqlComarca.FieldByName("StrMunicipio").AsString();
}

// Joins the court names with commas in the query's alphabetical order, and gives an empty text
// when the query is closed or has no rows.
QString TFormProtocoloEntrega::Varas() const {
    if (!sqlVara.Active()) return {};
    QStringList varas;
    // Walking the rows moves the query's cursor, which a const method could not do otherwise.
    // Starting from First makes repeated evaluation, such as on each page, give the same text.
    Query& vara = const_cast<Query&>(sqlVara);
    for (vara.First(); !vara.Eof(); vara.Next()) varas << vara.FieldByName("strVara").AsString();
    return varas.join(QStringLiteral(", "));
}

relatorio::Documento TFormProtocoloEntrega::Gerar() {
    return rel.Gerar();
}

void TFormProtocoloEntrega::Visualizar(QWidget* pai) {
    rel.Visualizar(pai);
    // Only the two header queries are released; sqlPrincipal is left as it is, for the caller to
    // close or redefine.
    sqlComarca.Close();
    sqlVara.Close();
}
