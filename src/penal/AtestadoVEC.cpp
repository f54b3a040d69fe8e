/*
 * Saves, reads and deletes the certificates of tblProcessoVECAtestado and holds the query that
 * prints one. The column-name arrays drive the work: Colunas joins them into the SQL, and the same
 * names serve as parameter names and as keys of the Textos and Datas maps. Each statement is
 * limited to a district as well as to a certificate. Saving and deleting run inside a Transacao
 * that is confirmed as the last step, so an exception on the way leaves the work unconfirmed.
 */
#include "penal/AtestadoVEC.h"

#include <QStringList>
#include <QVariant>

#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

namespace atestado_vec {

// The size is also fixed in the header's declaration, so a new column means changing both. Raising
// only the size would leave null pointers at the end, which the loops below would take for names.
const char* const kColunasData[9] = {"dtaNascimento",
                                     "dtaSentenca",
                                     "dtaTransitoEmJulgado",
                                     "dtaInicioCumprimentoPena",
                                     "dtaReinicioCumprimentoPena",
                                     "dtaTerminoCumprimentoPena",
                                     "dtaProgressaoRegime",
                                     "dtaLivramentoCondicional",
                                     "dtaLiberdadeDefinitiva"};

namespace {

// Each name is a column, a parameter and a key of DadosAtestado::Textos at once. A key spelled
// differently elsewhere, as in AtestadoDoApenado, would not be found, and the column would be
// saved as NULL.
const char* const kTextos[] = {"strLocalCumprimentoPena",
                               "strAcusado",
                               "strVulgo",
                               "strPai",
                               "strMae",
                               "strNaturalidade",
                               "strProfissao",
                               "strEnderecoResidencial",
                               "strRG",
                               "strCPF",
                               "strProcessoVEC",
                               "strVaraOrigem",
                               "strArtigo",
                               "strJuizProlator",
                               "strPena",
                               "strRegimePena",
                               "strPenaCumprida",
                               "strPenaACumprir",
                               "strAdvogado",
                               "strAdvogadoEndereco",
                               "strDefensor",
                               "strDefensorEndereco",
                               "strAtestado",
                               "strLocalData",
                               "strAssinatura",
                               "strEndereco"};
// These columns are not plain texts or dates. Adding one here puts it into the SQL only; it also
// needs its own binding in SalvarAtestado and its own read in LerAtestado.
const char* const kOutras[] = {"intProcessoVECId", "bolEstadoCivil", "bolSexo", "bolEscolaridade",
                               "bolFlagrante"};

// The order has no meaning of its own, but the insert's column list and value list are both
// derived from this one result, which keeps their positions matched.
QStringList Colunas() {
    QStringList colunas;
    for (const char* c : kTextos) colunas << QLatin1String(c);
    for (const char* c : kColunasData) colunas << QLatin1String(c);
    for (const char* c : kOutras) colunas << QLatin1String(c);
    return colunas;
}

// An invalid QVariant stands for NULL, so an empty text is not stored as an empty string.
QVariant Opcional(const QString& texto) {
    return texto.isEmpty() ? QVariant() : QVariant(texto);
}

}  // namespace

// The first CTE picks the certificate, and the second lists its imprisonments and then its
// remissions under shared columns c1 to c8. The casts in the first half give the null columns a
// type for the union to match. The left joins keep a row for a group with no entries, so two
// imprisonments and no remissions give three rows: two 'P' and one 'R' with c4 to c8 null. Sorting
// by c1 puts 'P' before 'R', then orders each group by its own date. A code outside the case lists
// decodes to null.
const QString kSqlAtestadoImpressao = QStringLiteral(
    "with a as (select * from tblProcessoVECAtestado"
    " where intProcessoVECAtestadoId = :intProcessoVECAtestadoId"
    " and intMunicipioComarcaId = :intMunicipioComarcaId),"
    " linhas as ("
    " select a.*, 'P'::text as c1, p.strTipoPrisao as c2, p.dtaPrisao as c3, null::timestamp as c4,"
    " null::timestamp as c5, null::integer as c6, null::integer as c7, null::integer as c8"
    " from a left join tblProcessoVECAtestadoPrisao p"
    " on p.intProcessoVECAtestadoId = a.intProcessoVECAtestadoId"
    " and p.intMunicipioComarcaId = a.intMunicipioComarcaId"
    " union all"
    " select a.*, 'R', null, null, r.dtaInicial, r.dtaFinal, r.intAno, r.intMes, r.intDia"
    " from a left join tblProcessoVECAtestadoRemicao r"
    " on r.intProcessoVECAtestadoId = a.intProcessoVECAtestadoId"
    " and r.intMunicipioComarcaId = a.intMunicipioComarcaId)"
    " select l.*, to_char(now(), 'DD/MM/YYYY') as Data, to_char(now(), 'HH24:MI:SS') as Hora,"
    " case l.bolSexo when 'M' then 'Masculino' when 'F' then 'Feminino' end as sexo,"
    " case l.bolEstadoCivil when 'S' then 'Solteiro' when 'C' then 'Casado' when 'V' then 'Viúvo'"
    " when 'D' then 'Divorciado' when 'N' then 'Não informado' end as estadocivil,"
    " case l.bolEscolaridade when 'G' then 'Graduação' when 'PG' then 'Pós-Graduação'"
    " when 'MB' then 'MBA' when 'M' then 'Mestrado' when 'D' then 'Doutorado'"
    " when 'LD' then 'Livre Docência' when 'T' then 'Técnico' when 'EM' then 'Ensino Médio'"
    " when 'EF' then 'Ensino Fundamental' when 'NA' then 'Não Alfabetizado'"
    " when 'NI' then 'Não Informado' end as escolaridade"
    " from linhas l order by l.c1, l.c3, l.c4");

// An id of 0 selects the insert and any other value the update. Both return the key and the
// sequence number, so the code after the query is the same for the two.
AtestadoGravado SalvarAtestado(Conexao& conexao, const DadosAtestado& d, int atestadoId) {
    const QStringList colunas = Colunas();
    QStringList valores, atribuicoes;
    for (const QString& c : colunas) {
        // For strRG the insert gets ":strRG" among its values and the update gets "strRG =
        // :strRG".
        valores << u':' + c;
        atribuicoes << c + QStringLiteral(" = :") + c;
    }
    Transacao transacao(conexao);
    // Only the constant column names are spliced into the statement; the certificate's own values
    // all travel as parameters.
    Query q(conexao,
            atestadoId == 0
                ? QStringLiteral("insert into tblProcessoVECAtestado (intMunicipioComarcaId, "
                                 "intApenadoId, %1) values (:intMunicipioComarcaId, "
                                 ":intApenadoId, %2) returning intProcessoVECAtestadoId, "
                                 "intSequencialId")
                      .arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")))
                : QStringLiteral("update tblProcessoVECAtestado set %1 where "
                                 "intProcessoVECAtestadoId = :intProcessoVECAtestadoId and "
                                 "intMunicipioComarcaId = :intMunicipioComarcaId and "
                                 "intApenadoId = :intApenadoId returning "
                                 "intProcessoVECAtestadoId, intSequencialId")
                      .arg(atribuicoes.join(QStringLiteral(", "))));
    // In the insert these two are stored values; in the update they are conditions. An id that
    // belongs to another convict or district therefore matches no row.
    q.ParamByName("intMunicipioComarcaId") = d.ComarcaId;
    q.ParamByName("intApenadoId") = d.ApenadoId;
    // The insert has no such parameter, as the database supplies the key.
    if (atestadoId != 0) q.ParamByName("intProcessoVECAtestadoId") = atestadoId;
    for (const char* c : kTextos)
        q.ParamByName(QLatin1String(c)) = Opcional(d.Textos.value(QLatin1String(c)));
    for (const char* c : kColunasData) {
        // value() gives an invalid date for a key that is not in the map, so a missing date and an
        // invalid one both become NULL.
        const QDate data = d.Datas.value(QLatin1String(c));
        q.ParamByName(QLatin1String(c)) = data.isValid() ? QVariant(data) : QVariant();
    }
    // Zero is the default for no case chosen and is stored as NULL, not as an id.
    q.ParamByName("intProcessoVECId") =
        d.ProcessoVECId > 0 ? QVariant(d.ProcessoVECId) : QVariant();
    q.ParamByName("bolEstadoCivil") = Opcional(d.EstadoCivil);
    q.ParamByName("bolSexo") = Opcional(d.Sexo);
    q.ParamByName("bolEscolaridade") = Opcional(d.Escolaridade);
    // Always written as one of the two letters, never as NULL.
    q.ParamByName("bolFlagrante") = d.Flagrante ? QStringLiteral("S") : QStringLiteral("N");
    // Opened as a query and not merely executed, because the returning clause yields a row to
    // read.
    q.Open();
    // An update that matched nothing returns no row. Throwing here comes before the confirmation,
    // so the caller does not mistake it for a save.
    if (q.Eof()) throw ErroBanco(QStringLiteral("O atestado não foi encontrado."));
    // The positions follow the returning clause: 0 is the key and 1 the sequence number. A change
    // to one has to be made in both statements and here.
    const AtestadoGravado gravado{q.Fields(0).AsInteger(), q.Fields(1).AsInteger()};
    // Confirmed only after the returned row has been read, so a failure in reading it also
    // prevents the save.
    transacao.Confirmar();
    return gravado;
}

const QString kSqlAtestado = QStringLiteral(
    "select * from tblProcessoVECAtestado where intProcessoVECAtestadoId = "
    ":intProcessoVECAtestadoId and intMunicipioComarcaId = :intMunicipioComarcaId");

// The counterpart of SalvarAtestado: it walks the same column arrays and rebuilds the same
// structure, so what it returns can be edited and passed back to be saved.
std::optional<AtestadoLido> LerAtestado(Conexao& conexao, int atestadoId, int comarcaId) {
    Query q(conexao, kSqlAtestado);
    q.ParamByName("intProcessoVECAtestadoId") = atestadoId;
    q.ParamByName("intMunicipioComarcaId") = comarcaId;
    q.Open();
    if (q.Eof()) return std::nullopt;
    AtestadoLido lido;
    // A reference into the result, so filling d fills lido.Dados.
    DadosAtestado& d = lido.Dados;
    d.ComarcaId = comarcaId;
    d.ApenadoId = q.FieldByName("intApenadoId").AsInteger();
    d.ProcessoVECId = q.FieldByName("intProcessoVECId").AsInteger();
    for (const char* c : kTextos) d.Textos[QLatin1String(c)] = q.FieldByName(c).AsString();
    // A NULL date leaves no entry in the map, just as AtestadoDoApenado leaves out a date the
    // convict lacks.
    for (const char* c : kColunasData)
        if (!q.FieldByName(c).IsNull()) d.Datas[QLatin1String(c)] = q.FieldByName(c).AsDate();
    // The three codes lose any surrounding blanks, matching the trimmed codes a new certificate
    // starts with.
    d.EstadoCivil = q.FieldByName("bolEstadoCivil").AsString().trimmed();
    d.Sexo = q.FieldByName("bolSexo").AsString().trimmed();
    d.Escolaridade = q.FieldByName("bolEscolaridade").AsString().trimmed();
    // Anything other than "S", a NULL included, reads as false.
    d.Flagrante = q.FieldByName("bolFlagrante").AsString() == QLatin1String("S");
    lido.Chave = {atestadoId, q.FieldByName("intSequencialId").AsInteger()};
    return lido;
}

void ExcluirAtestado(Conexao& conexao, int atestadoId, int comarcaId) {
    Transacao transacao(conexao);
    // The dependent rows go before the certificate they refer to. In the reverse order a foreign
    // key on them would refuse the deletion.
    for (const char* tabela : {"tblProcessoVECAtestadoPrisao", "tblProcessoVECAtestadoRemicao",
                               "tblProcessoVECAtestado"}) {
        // A table name cannot be a bound parameter, so it is spliced in from the constant list
        // above. The same two conditions work for all three tables because they share the key
        // columns.
        Query q(conexao, QStringLiteral("delete from %1 where intProcessoVECAtestadoId = "
                                        ":intProcessoVECAtestadoId and intMunicipioComarcaId = "
                                        ":intMunicipioComarcaId")
                             .arg(QLatin1String(tabela)));
        q.ParamByName("intProcessoVECAtestadoId") = atestadoId;
        q.ParamByName("intMunicipioComarcaId") = comarcaId;
        q.ExecSQL();
    }
    // One confirmation after the loop covers the three deletions together. The number of rows
    // deleted is not checked here.
    transacao.Confirmar();
}

}  // namespace atestado_vec
