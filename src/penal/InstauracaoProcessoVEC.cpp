/*
 * Writes, reads back and checks a convict's execution case in the database, and phrases the
 * questions a form puts before linking a party or opening another case. A DadosProcessoVEC carries
 * the form's values through it: RecusaInstauracao checks them without touching the database, then
 * InstaurarProcessoVEC inserts or AtualizarProcessoVEC updates, both through the same column list
 * and the same binding helper. CarregarProcessoVEC fills the same structure from the stored row,
 * so a loaded case can be saved again. The save functions don't run the checks themselves, so
 * RecusaInstauracao has to be called first. Every write runs inside a Transacao that is confirmed
 * only after its last statement.
 */
#include "penal/InstauracaoProcessoVEC.h"

#include <QDateTime>
#include <QVariant>

#include "penal/CalculadoraPenalRegras.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

namespace instauracao_vec {

namespace {

// Shared by the start and the end date: RecusaInstauracao gives the same text for both, and only
// the control it names tells them apart.
const QString kDataCumprimento =
    QStringLiteral("É necessário informar a Data de Cumprimento antes de salvar !");

// An empty date goes to the database as null, so no invalid QDate is ever bound.
QVariant Data(const QDate& data) {
    return data.isValid() ? QVariant(data) : QVariant();
}

// Blank text, spaces included, becomes null. Other text is bound as typed, not trimmed: "  " gives
// null, while " A1 " keeps both of its spaces.
QVariant Texto(const QString& texto) {
    return texto.trimmed().isEmpty() ? QVariant() : QVariant(texto);
}

// Zero stands for "none chosen" in the data structure. It must reach the database as null, because
// a 0 in a key column would claim a row with that key.
QVariant Chave(int id) {
    return id > 0 ? QVariant(id) : QVariant();
}

// The flag columns hold the letters S and N, not booleans; Marcada is the reverse step when a case
// is loaded.
QString Marca(bool marcada) {
    return marcada ? QStringLiteral("S") : QStringLiteral("N");
}

// The typed number of a case of origin as the integer the columns keep;
// nothing when it is not one.
QVariant NumeroConhecimento(const QString& texto) {
    // toInt accepts the text only as a whole: " 123 " gives 123 after the trim, while "123/2004",
    // an empty text or a number too large for an int leaves ok false and gives null. The number as
    // typed isn't lost then, since InstaurarProcessoVEC also writes it as text on the link row.
    bool ok = false;
    const int numero = texto.trimmed().toInt(&ok);
    return ok ? QVariant(numero) : QVariant();
}

// The columns the registration writes and saves again, bound by name.
const char* const kColunasEditaveis[] = {"dtaInicioPena",
                                         "dtaTerminoPena",
                                         "strJuizOrigem",
                                         "strVitima",
                                         "strArtigo",
                                         "strLocalPraticaCrime",
                                         "dtaSentenca",
                                         "dtaPraticaCrime",
                                         "strDistritoPolicial",
                                         "strVulgo",
                                         "intCrimeId",
                                         "intPenaAno",
                                         "intPenaMes",
                                         "intPenaDia",
                                         "intRegimePenaId",
                                         "bolExecucaoProvisoria",
                                         "bolPreso",
                                         "bolForagido",
                                         "bolPrisaoDomiciliar",
                                         "bolSuspensaoCondicionalProcesso",
                                         "bolLivramentoCondicional",
                                         "bolMedidaSegurancaTratamentoAmbulatorial",
                                         "bolMedidaSegurancaInternacao",
                                         "bolPenaAlternativaPecunia",
                                         "bolPenaAlternativaServicos",
                                         "bolPenaAlternativaInterdicaoDireito",
                                         "bolPenaAlternativaFimSemana",
                                         "bolPenaAlternativaMulta",
                                         "intInstituicaoId",
                                         "strPredio",
                                         "strSala",
                                         "strEstante",
                                         "strPrateleira",
                                         "strCaixa",
                                         "strObservacao",
                                         "intDiasMulta"};
// These columns are kept out of the main list because they are written only for a case of another
// origin. For a case of the district the statement doesn't name them, so an update leaves their
// stored values alone.
const char* const kColunasOrigem[] = {"intProcessoOrigemId", "intMunicipioOutraOrigemId",
                                      "strVaraOutraOrigem"};

// Binds one parameter per name in kColunasEditaveis. The list makes the SQL and this function
// supplies the values, so a column added to one must be added to the other, under exactly the same
// name. The parameter names outside the list, such as the keys, are bound by the functions that
// build the statements.
void Vincular(Query& q, const DadosProcessoVEC& d) {
    q.ParamByName("dtaInicioPena") = Data(d.InicioPena);
    q.ParamByName("dtaTerminoPena") = Data(d.TerminoPena);
    q.ParamByName("strJuizOrigem") = Texto(d.JuizOrigem);
    q.ParamByName("strVitima") = Texto(d.Vitima);
    q.ParamByName("strArtigo") = Texto(d.Artigo);
    q.ParamByName("strLocalPraticaCrime") = Texto(d.LocalPraticaCrime);
    q.ParamByName("dtaSentenca") = Data(d.Sentenca);
    q.ParamByName("dtaPraticaCrime") = Data(d.PraticaCrime);
    q.ParamByName("strDistritoPolicial") = Texto(d.DistritoPolicial);
    q.ParamByName("strVulgo") = Texto(d.Vulgo);
    q.ParamByName("intCrimeId") = Chave(d.CrimeId);
    // The three parts of the sentence are bound as plain numbers, so a zero is stored as 0 and not
    // as null, unlike the keys around them.
    q.ParamByName("intPenaAno") = d.PenaAno;
    q.ParamByName("intPenaMes") = d.PenaMes;
    q.ParamByName("intPenaDia") = d.PenaDia;
    q.ParamByName("intRegimePenaId") = Chave(d.RegimePenaId);
    q.ParamByName("bolExecucaoProvisoria") = Marca(d.ExecucaoProvisoria);
    q.ParamByName("bolPreso") = Marca(d.Preso);
    q.ParamByName("bolForagido") = Marca(d.Foragido);
    q.ParamByName("bolPrisaoDomiciliar") = Marca(d.PrisaoDomiciliar);
    q.ParamByName("bolSuspensaoCondicionalProcesso") = Marca(d.SuspensaoCondicional);
    q.ParamByName("bolLivramentoCondicional") = Marca(d.LivramentoCondicional);
    q.ParamByName("bolMedidaSegurancaTratamentoAmbulatorial") = Marca(d.TratamentoAmbulatorial);
    q.ParamByName("bolMedidaSegurancaInternacao") = Marca(d.Internacao);
    q.ParamByName("bolPenaAlternativaPecunia") = Marca(d.Pecunia);
    q.ParamByName("bolPenaAlternativaServicos") = Marca(d.Servicos);
    q.ParamByName("bolPenaAlternativaInterdicaoDireito") = Marca(d.InterdicaoDireito);
    q.ParamByName("bolPenaAlternativaFimSemana") = Marca(d.FimSemana);
    q.ParamByName("bolPenaAlternativaMulta") = Marca(d.Multa);
    q.ParamByName("intInstituicaoId") = Chave(d.InstituicaoId);
    q.ParamByName("strPredio") = Texto(d.Predio);
    q.ParamByName("strSala") = Texto(d.Sala);
    q.ParamByName("strEstante") = Texto(d.Estante);
    q.ParamByName("strPrateleira") = Texto(d.Prateleira);
    q.ParamByName("strCaixa") = Texto(d.Caixa);
    q.ParamByName("strObservacao") = Texto(d.Observacao);
    // The days count only while the fine is marked. With Multa false and DiasMulta 10 the column
    // gets null, so unmarking the fine and saving clears the old number; with Multa true and
    // DiasMulta 0 it gets 0.
    q.ParamByName("intDiasMulta") = d.Multa && d.DiasMulta ? QVariant(*d.DiasMulta) : QVariant();
}

// Goes with ListaColunas(true, ...): these parameters exist in the statement only when the origin
// columns were listed, so both calls must depend on the same OutraOrigem value.
void VincularOrigem(Query& q, const DadosProcessoVEC& d) {
    q.ParamByName("intProcessoOrigemId") = NumeroConhecimento(d.NumeroConhecimento);
    q.ParamByName("intMunicipioOutraOrigemId") = Chave(d.MunicipioOutraOrigemId);
    q.ParamByName("strVaraOutraOrigem") = Texto(d.VaraOutraOrigem);
}

// Puts each column name into the format and joins the results with commas. arg replaces every %1
// in the format, so "%1 = :%1" gives "dtaInicioPena = :dtaInicioPena, dtaTerminoPena =
// :dtaTerminoPena, ...", ready for an update, while "v.%1" gives a select list. The order is that
// of the arrays, so two calls with the same flag give lists that match position by position.
QString ListaColunas(bool comOrigem, const QString& formato) {
    QStringList partes;
    for (const char* c : kColunasEditaveis) partes << formato.arg(QLatin1String(c));
    // The origin columns come last, after the editable ones, in whichever format was asked for.
    if (comOrigem)
        for (const char* c : kColunasOrigem) partes << formato.arg(QLatin1String(c));
    return partes.join(QStringLiteral(", "));
}

}  // namespace

// Looks the link up by the party alone, with no district or convict in the condition, and
// describes the first row found. The text is the same whichever convict holds the link, even the
// one the caller is working on.
std::optional<QString> VinculoDaParte(Conexao& conexao, int parteId) {
    Query q(conexao,
            QStringLiteral(
                "select p.strParte, p.intParteId, a.strApenado, a.intApenadoId"
                " from tblApenadoParte ap join tblApenado a on a.intApenadoId = ap.intApenadoId"
                " join tblParte p on p.intParteId = ap.intParteId"
                " where ap.intParteId = :intParteId"));
    q.ParamByName("intParteId") = parteId;
    q.Open();
    if (q.Eof()) return std::nullopt;
    // The four values go into a single arg call, which replaces the markers in one pass. Chained
    // calls would search the inserted names again, and a name holding "%3" would then be altered.
    return QStringLiteral("Parte %1 (Cód.: %2) já vinculada ao apenado %3 (Cód.: %4).")
        .arg(q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(),
             q.Fields(3).AsString());
}

namespace {

// The case's articles as the clerk changed them: the saved rows taken off
// are deleted, the new ones inserted (their keys are the database's); the
// other saved rows are not touched.
void GravarArtigos(Conexao& conexao, int comarcaId, int processoVECId, const DadosProcessoVEC& d) {
    // With nothing taken off, the delete isn't sent at all.
    if (!d.ArtigosRemovidos.isEmpty()) {
        QStringList removidos;
        for (int id : d.ArtigosRemovidos) removidos << QString::number(id);
        Query apagar(conexao,
                     QStringLiteral("delete from tblProcessoVECArtigo where intProcessoVECId ="
                                    " :intProcessoVECId and intMunicipioComarcaId ="
                                    " :intMunicipioComarcaId and intProcessoVECArtigoId ="
                                    " any(:Removidos::integer[])"));
        apagar.ParamByName("intProcessoVECId") = processoVECId;
        apagar.ParamByName("intMunicipioComarcaId") = comarcaId;
        // The keys travel as one text in the array form of PostgreSQL, which the statement casts
        // to integer[]: keys 3 and 7 become "{3,7}". The case and district conditions stand beside
        // it, so a key that belongs to another case deletes nothing.
        apagar.ParamByName("Removidos") = QStringLiteral("{%1}").arg(removidos.join(u','));
        apagar.ExecSQL();
    }
    // One statement serves the whole loop; only its parameters change, so each pass has to bind
    // all four again or a value of the previous article would remain.
    Query inserir(conexao, QStringLiteral("insert into tblProcessoVECArtigo (intMunicipioComarcaId,"
                                          " intProcessoVECId, intArtigoId, strComplemento) values"
                                          " (:intMunicipioComarcaId, :intProcessoVECId,"
                                          " :intArtigoId, :strComplemento)"));
    for (const ArtigoProcessoVEC& a : d.Artigos) {
        // A positive key means the row is already stored, and inserting it again would duplicate
        // it. The new keys aren't written back into the data, so saving the same structure a
        // second time would insert its new articles again; ArtigosDoProcesso reads the list with
        // its keys.
        if (a.ProcessoVECArtigoId > 0) continue;
        inserir.ParamByName("intMunicipioComarcaId") = comarcaId;
        inserir.ParamByName("intProcessoVECId") = processoVECId;
        inserir.ParamByName("intArtigoId") = a.ArtigoId;
        inserir.ParamByName("strComplemento") = Texto(a.Complemento);
        inserir.ExecSQL();
    }
}

// Only a capital S counts as marked; any other content of the column reads as not marked.
bool Marcada(const Query& q, const char* coluna) {
    return q.FieldByName(coluna).AsString() == QLatin1String("S");
}

}  // namespace

// Compares the key of the article of law, not the key of the saved row, so an article added on the
// page but not saved yet is found too.
bool ArtigoIncluido(const QList<ArtigoProcessoVEC>& artigos, int artigoId) {
    for (const ArtigoProcessoVEC& a : artigos)
        if (a.ArtigoId == artigoId) return true;
    return false;
}

// The fields are read by position, so the select list, the indexes 0 to 5 and the member order of
// ArtigoProcessoVEC must change together. Ordering by the row key gives the order of insertion. A
// case without articles gives an empty list.
QList<ArtigoProcessoVEC> ArtigosDoProcesso(Conexao& conexao, int comarcaId, int processoVECId) {
    Query q(conexao,
            QStringLiteral("select a.intProcessoVECArtigoId, a.intArtigoId, l.strNumeroLei,"
                           " ar.strNumeroArtigo, ar.strNumeroParagrafo, a.strComplemento"
                           " from tblProcessoVECArtigo a join tblArtigo ar on ar.intArtigoId ="
                           " a.intArtigoId join tblLei l on l.intLeiId = ar.intLeiId"
                           " where a.intProcessoVECId = :intProcessoVECId"
                           " and a.intMunicipioComarcaId = :intMunicipioComarcaId"
                           " order by a.intProcessoVECArtigoId"));
    q.ParamByName("intProcessoVECId") = processoVECId;
    q.ParamByName("intMunicipioComarcaId") = comarcaId;
    q.Open();
    QList<ArtigoProcessoVEC> artigos;
    for (; !q.Eof(); q.Next())
        artigos.append({q.Fields(0).AsInteger(), q.Fields(1).AsInteger(), q.Fields(2).AsString(),
                        q.Fields(3).AsString(), q.Fields(4).AsString(), q.Fields(5).AsString()});
    return artigos;
}

// Finds the case by district, convict and number, and reads the row with its current link in one
// query. The lateral subquery yields at most one link, the one with the lowest key, so several
// links can't multiply the case row; being a left join, it also keeps a case that has no link. The
// editable columns carry the prefix "v." because the link table has columns of the same names,
// such as intPenaAno, and the link's own columns get aliases for the same reason.
std::optional<ProcessoCarregado> CarregarProcessoVEC(Conexao& conexao, int comarcaId, int apenadoId,
                                                     const QString& numero) {
    // The current link is the one not unified into another case.
    Query q(conexao,
            QStringLiteral("select v.intProcessoVECId, v.intSeqApenado, v.strNumeroProcessoVEC,"
                           " p.strParte, v.intParteId, r.intProcessoId, r.strProcessoOutraOrigem,"
                           " r.intMunicipioOutraOrigemId as intMunicipioLigacaoId,"
                           " r.strVaraOutraOrigem as strVaraLigacao, %1"
                           " from tblProcessoVEC v left join tblParte p on p.intParteId ="
                           " v.intParteId left join lateral (select * from"
                           " tblProcessoRelacionadoVEC r where r.intProcessoVECPrincipalId ="
                           " v.intProcessoVECId and r.intMunicipioComarcaId ="
                           " v.intMunicipioComarcaId and r.intProcessoVECUnificadoId is null"
                           " order by r.intProcessoRelacionadoVECId limit 1) r on true"
                           " where v.intMunicipioComarcaId = :intMunicipioComarcaId"
                           " and v.intApenadoId = :intApenadoId"
                           " and v.strNumeroProcessoVEC = :strNumeroProcessoVEC")
                .arg(ListaColunas(false, QStringLiteral("v.%1"))));
    q.ParamByName("intMunicipioComarcaId") = comarcaId;
    q.ParamByName("intApenadoId") = apenadoId;
    // The number is trimmed and then compared whole, so a part of a number finds nothing.
    q.ParamByName("strNumeroProcessoVEC") = numero.trimmed();
    q.Open();
    if (q.Eof()) return std::nullopt;
    ProcessoCarregado c;
    c.ProcessoVECId = q.FieldByName("intProcessoVECId").AsInteger();
    c.Sequencial = q.FieldByName("intSeqApenado").AsInteger();
    c.Numero = q.FieldByName("strNumeroProcessoVEC").AsString();
    c.NomeParte = q.FieldByName("strParte").AsString();
    // Refers to the structure inside the result, so what is set through d is returned with c.
    // ParteVinculada and UsuarioId aren't read here and keep their defaults, false and 0;
    // RecusaInstauracao refuses data whose ParteVinculada is false, so the link has to be
    // established before a loaded case is checked.
    DadosProcessoVEC& d = c.Dados;
    d.ComarcaId = comarcaId;
    d.ApenadoId = apenadoId;
    // The link tells the origin: a case record of the district by its id,
    // or another origin by its number as typed.
    d.OutraOrigem = q.FieldByName("intProcessoId").IsNull();
    // A case without a current link has a null intProcessoId too, and therefore loads as one of
    // another origin.
    d.NumeroConhecimento = d.OutraOrigem ? q.FieldByName("strProcessoOutraOrigem").AsString()
                                         : q.FieldByName("intProcessoId").AsString();
    // For a case of the district these two values are replaced further down by those of the case
    // record itself.
    d.MunicipioOutraOrigemId = q.FieldByName("intMunicipioLigacaoId").AsInteger();
    d.VaraOutraOrigem = q.FieldByName("strVaraLigacao").AsString();
    d.JuizOrigem = q.FieldByName("strJuizOrigem").AsString();
    d.Vitima = q.FieldByName("strVitima").AsString();
    d.Artigo = q.FieldByName("strArtigo").AsString();
    d.LocalPraticaCrime = q.FieldByName("strLocalPraticaCrime").AsString();
    d.DistritoPolicial = q.FieldByName("strDistritoPolicial").AsString();
    d.PraticaCrime = q.FieldByName("dtaPraticaCrime").AsDate();
    d.Sentenca = q.FieldByName("dtaSentenca").AsDate();
    d.ParteId = q.FieldByName("intParteId").AsInteger();
    d.Vulgo = q.FieldByName("strVulgo").AsString();
    d.CrimeId = q.FieldByName("intCrimeId").AsInteger();
    d.RegimePenaId = q.FieldByName("intRegimePenaId").AsInteger();
    d.PenaAno = q.FieldByName("intPenaAno").AsInteger();
    d.PenaMes = q.FieldByName("intPenaMes").AsInteger();
    d.PenaDia = q.FieldByName("intPenaDia").AsInteger();
    d.InicioPena = q.FieldByName("dtaInicioPena").AsDate();
    d.TerminoPena = q.FieldByName("dtaTerminoPena").AsDate();
    d.ExecucaoProvisoria = Marcada(q, "bolExecucaoProvisoria");
    d.Preso = Marcada(q, "bolPreso");
    d.Foragido = Marcada(q, "bolForagido");
    d.PrisaoDomiciliar = Marcada(q, "bolPrisaoDomiciliar");
    d.SuspensaoCondicional = Marcada(q, "bolSuspensaoCondicionalProcesso");
    d.LivramentoCondicional = Marcada(q, "bolLivramentoCondicional");
    d.TratamentoAmbulatorial = Marcada(q, "bolMedidaSegurancaTratamentoAmbulatorial");
    d.Internacao = Marcada(q, "bolMedidaSegurancaInternacao");
    d.Pecunia = Marcada(q, "bolPenaAlternativaPecunia");
    d.Servicos = Marcada(q, "bolPenaAlternativaServicos");
    d.InterdicaoDireito = Marcada(q, "bolPenaAlternativaInterdicaoDireito");
    d.FimSemana = Marcada(q, "bolPenaAlternativaFimSemana");
    d.Multa = Marcada(q, "bolPenaAlternativaMulta");
    // The test for null keeps "no days given" apart from 0 days: DiasMulta stays without a value,
    // which RecusaInstauracao refuses when the fine is marked.
    if (!q.FieldByName("intDiasMulta").IsNull())
        d.DiasMulta = q.FieldByName("intDiasMulta").AsInteger();
    d.InstituicaoId = q.FieldByName("intInstituicaoId").AsInteger();
    d.Predio = q.FieldByName("strPredio").AsString();
    d.Sala = q.FieldByName("strSala").AsString();
    d.Estante = q.FieldByName("strEstante").AsString();
    d.Prateleira = q.FieldByName("strPrateleira").AsString();
    d.Caixa = q.FieldByName("strCaixa").AsString();
    d.Observacao = q.FieldByName("strObservacao").AsString();
    if (!d.OutraOrigem) {
        // A case record of the district: its district and court as the case shows them.
        Query origem(conexao,
                     QStringLiteral("select intMunicipioComarcaId, strVara from viewProcesso"
                                    " where intProcessoId = :intProcessoId"
                                    " and intMunicipioComarcaId = :intMunicipioComarcaId"));
        origem.ParamByName("intProcessoId") = q.FieldByName("intProcessoId").AsInteger();
        origem.ParamByName("intMunicipioComarcaId") = comarcaId;
        origem.Open();
        // If the view has no such case in this district, the municipality and the court are
        // emptied, not left with the values read from the link.
        d.MunicipioOutraOrigemId = origem.Eof() ? 0 : origem.Fields(0).AsInteger();
        d.VaraOutraOrigem = origem.Eof() ? QString() : origem.Fields(1).AsString();
    }
    // Has to follow the reading of ProcessoVECId, which selects the articles.
    d.Artigos = ArtigosDoProcesso(conexao, comarcaId, c.ProcessoVECId);
    return c;
}

// Only the district and the party are compared, so the case found may be any of the party's, the
// one being edited included. The lowest key is taken, which makes the answer the same on every
// call.
std::optional<QString> OutroProcessoDaParte(Conexao& conexao, int comarcaId, int parteId) {
    Query q(conexao, QStringLiteral("select strNumeroProcessoVEC from tblProcessoVEC"
                                    " where intMunicipioComarcaId = :intMunicipioComarcaId"
                                    " and intParteId = :intParteId order by intProcessoVECId"
                                    " limit 1"));
    q.ParamByName("intMunicipioComarcaId") = comarcaId;
    q.ParamByName("intParteId") = parteId;
    q.Open();
    if (q.Eof()) return std::nullopt;
    return q.Fields(0).AsString();
}

// Only builds the text. The three values are inserted in one pass, so a percent sign in the name
// can't be taken for a marker.
QString PerguntaParteEmOutroProcesso(const QString& nome, int parteId, const QString& numero) {
    return QStringLiteral(
               "A Parte: %1(%2)\n já foi cadastrada em outro(s) processo(s).\n"
               "Processo VEC: %3.\n\nDeseja continuar assim mesmo?")
        .arg(nome, QString::number(parteId), numero);
}

// The lines are joined as the caller made them, one party to a line; an empty list would leave the
// heading with nothing under it.
QString PerguntaVincularParte(const QStringList& partes) {
    return QStringLiteral(
               "Não foi encontrada uma parte vinculada a este apenado para o processo"
               " informado. \n\nLista de partes encontradas: ") +
           partes.join(u'\n') + QStringLiteral("\n\nDesejar vincular uma dessas partes agora?");
}

// Looks first and inserts after, but two workstations can both pass the look-up before either
// inserts. The unique key of the database settles that case, and the catch block turns its refusal
// into the same text the look-up would have given.
std::optional<QString> VincularParteAoApenado(Conexao& conexao, int comarcaId, int apenadoId,
                                              int parteId) {
    // A link that exists ends the call here with its text, even when it is already the link to
    // apenadoId; nothing means that this call made the link.
    if (std::optional<QString> existente = VinculoDaParte(conexao, parteId)) return existente;
    try {
        // Declared inside the try block so that it is destroyed before the handler runs.
        // PostgreSQL refuses further statements in a transaction that has failed, and the handler
        // needs to query again.
        Transacao transacao(conexao);
        Query q(conexao, QStringLiteral("insert into tblApenadoParte (intApenadoId, intParteId,"
                                        " intMunicipioComarcaId) values (:intApenadoId,"
                                        " :intParteId, :intMunicipioComarcaId)"));
        q.ParamByName("intApenadoId") = apenadoId;
        q.ParamByName("intParteId") = parteId;
        q.ParamByName("intMunicipioComarcaId") = comarcaId;
        q.ExecSQL();
        transacao.Confirmar();
    } catch (const ErroBanco& erro) {
        // Another workstation linked the party meanwhile: the unique key
        // refused this one, and the box names the winner's convict.
        if (erro.sqlState() != QLatin1String("23505")) throw;
        // The link is read anew to name the convict that now holds the party. If none is found,
        // for example because it was removed in the meantime, there is nothing to tell and the
        // original error goes on to the caller.
        if (std::optional<QString> existente = VinculoDaParte(conexao, parteId)) return existente;
        throw;
    }
    return std::nullopt;
}

// Stops at the first failed check, so the order of the tests decides which message appears when
// several fields are missing. Each refusal carries the page and the control it concerns. The
// checks of the origin page come before those of the registration page; the location and the
// articles aren't checked.
std::optional<Recusa> RecusaInstauracao(const QString& numeroProcessoVEC,
                                        const DadosProcessoVEC& d) {
    // Fixes the message type, so each check gives only its text, page and control name.
    const auto recusa = [](const QString& mensagem, int pagina, const char* controle) {
        return Recusa{mensagem, TipoMensagem::Simples, pagina, QString::fromLatin1(controle)};
    };
    if (numeroProcessoVEC.trimmed().isEmpty())
        return recusa(
            QStringLiteral("É necessário informar o Número do Processo antes de salvar !"),
            kPaginaOrigem, "strNumeroProcessoVEC");
    // Only blank text is refused here. Whether the number fits the kind of origin isn't tested, so
    // "12/2003" passes.
    if (d.NumeroConhecimento.trimmed().isEmpty())
        return recusa(
            QStringLiteral("É necessário informar o Número do Conhecimento antes de salvar !"),
            kPaginaOrigem, "intNumeroConhecimento");
    if (d.ParteId <= 0)
        return recusa(
            QStringLiteral("É necessário informar o Nome do Sentenciado antes de salvar !"),
            kPaginaOrigem, "intParteId");
    if (!d.ParteVinculada)
        return recusa(
            QStringLiteral("É necessário que a parte selecionada esteja vinculada ao apenado !"),
            kPaginaOrigem, "strVulgo");
    if (d.CrimeId <= 0)
        return recusa(QStringLiteral("É necessário informar o Crime antes de salvar !"),
                      kPaginaCadastro, "intCrimeId");
    if (d.RegimePenaId <= 0)
        return recusa(QStringLiteral("É necessário informar o Regime da Pena antes de salvar !"),
                      kPaginaCadastro, "intRegimePenaId");
    if (!d.InicioPena.isValid()) return recusa(kDataCumprimento, kPaginaCadastro, "dtaInicioPena");
    if (!d.TerminoPena.isValid())
        return recusa(kDataCumprimento, kPaginaCadastro, "dtaTerminoPena");
    // Refuses only when all three parts are zero: 0 years, 6 months, 0 days passes. A negative
    // part isn't zero, so -1, 0, 0 goes on to the tests below and gets their message.
    if (d.PenaAno == 0 && d.PenaMes == 0 && d.PenaDia == 0)
        return recusa(QStringLiteral("É necessário informar a Pena antes de salvar !"),
                      kPaginaCadastro, "intPenaAno");
    const QString menor = QStringLiteral("Valor da Pena menor que 0(Zero) !");
    // Each part is tested alone, so a negative one isn't balanced by the others: 1 year and -1
    // month is refused at the month.
    if (d.PenaAno < 0) return recusa(menor, kPaginaCadastro, "intPenaAno");
    if (d.PenaMes < 0) return recusa(menor, kPaginaCadastro, "intPenaMes");
    if (d.PenaDia < 0) return recusa(menor, kPaginaCadastro, "intPenaDia");
    // Tests whether a value is present, not its size: a fine of 0 days passes, a marked fine with
    // no days is refused.
    if (d.Multa && !d.DiasMulta)
        return recusa(QStringLiteral("É necessário informar o valor da multa antes de salvar !"),
                      kPaginaCadastro, "intDiasMulta");
    return std::nullopt;
}

// The calculator takes the operands in pairs, the part of the date followed by the same part of
// the sentence: year and years, month and months, day and days. All six are plain ints, so a
// swapped pair would compile and give a wrong date.
std::optional<QDate> TerminoDaPena(const QDate& inicio, int anos, int meses, int dias) {
    if (!inicio.isValid()) return std::nullopt;
    return DataDoResultado(SomaPenas(inicio.year(), anos, inicio.month(), meses, inicio.day(), dias,
                                     TipoOperacaoPena::DataEPena));
}

// Goes through pointers to the six fields, so no string is copied. Fields with only spaces count
// as empty, the same rule by which Texto turns them into null, so a location row with all six
// places null isn't written.
bool TemLocalizacao(const DadosProcessoVEC& d) {
    for (const QString* campo :
         {&d.Predio, &d.Sala, &d.Estante, &d.Prateleira, &d.Caixa, &d.Observacao})
        if (!campo->trimmed().isEmpty()) return true;
    return false;
}

// The order of the inserts matters: the case goes first because the link, the location, the
// calculation and the articles all need the key it gets.
ProcessoInstaurado InstaurarProcessoVEC(Conexao& conexao, const DadosProcessoVEC& d) {
    Transacao transacao(conexao);
    // The database numbers the case and decides its status under the
    // convict's lock; the statement gives back what it decided.
    const bool outra = d.OutraOrigem;
    // The number goes in empty and the status as 4; the values that count are those given back by
    // "returning". Both column lists come from ListaColunas with the same flag, so names and
    // parameters stand in the same order.
    Query caso(conexao,
               QStringLiteral("insert into tblProcessoVEC (intMunicipioComarcaId, "
                              "strNumeroProcessoVEC, intProcessoVECStatusId, intApenadoId, "
                              "intParteId, %1) values (:intMunicipioComarcaId, '', 4, "
                              ":intApenadoId, :intParteId, %2) returning intProcessoVECId, "
                              "strNumeroProcessoVEC, intSeqApenado, intProcessoVECStatusId, "
                              "bolValido")
                   .arg(ListaColunas(outra, QStringLiteral("%1")),
                        ListaColunas(outra, QStringLiteral(":%1"))));
    caso.ParamByName("intMunicipioComarcaId") = d.ComarcaId;
    caso.ParamByName("intApenadoId") = d.ApenadoId;
    caso.ParamByName("intParteId") = Chave(d.ParteId);
    Vincular(caso, d);
    if (outra) VincularOrigem(caso, d);
    // Opened like a select, not executed, because the insert returns a row that has to be read.
    caso.Open();
    // The fields follow the "returning" list, which is also the member order of
    // ProcessoInstaurado; a change to one needs the other two.
    ProcessoInstaurado novo{caso.Fields(0).AsInteger(), caso.Fields(1).AsString(),
                            caso.Fields(2).AsInteger(), caso.Fields(3).AsInteger(),
                            caso.Fields(4).AsString()};

    // The two kinds of origin fill different columns: another origin is kept as text with its
    // municipality and court, a case of the district only by its id. CarregarProcessoVEC later
    // tells them apart by whether intProcessoId is null.
    Query vinculo(
        conexao,
        outra ? QStringLiteral("insert into tblProcessoRelacionadoVEC (intMunicipioComarcaId, "
                               "intProcessoVECPrincipalId, strProcessoOutraOrigem, "
                               "intMunicipioOutraOrigemId, strVaraOutraOrigem, intPenaAno, "
                               "intPenaMes, intPenaDia) values (:intMunicipioComarcaId, "
                               ":intProcessoVECId, :strProcessoOutraOrigem, "
                               ":intMunicipioOutraOrigemId, :strVaraOutraOrigem, :intPenaAno, "
                               ":intPenaMes, :intPenaDia)")
              : QStringLiteral("insert into tblProcessoRelacionadoVEC (intMunicipioComarcaId, "
                               "intProcessoVECPrincipalId, intProcessoId, intPenaAno, "
                               "intPenaMes, intPenaDia) values (:intMunicipioComarcaId, "
                               ":intProcessoVECId, :intProcessoId, :intPenaAno, :intPenaMes, "
                               ":intPenaDia)"));
    vinculo.ParamByName("intMunicipioComarcaId") = d.ComarcaId;
    vinculo.ParamByName("intProcessoVECId") = novo.ProcessoVECId;
    if (outra) {
        vinculo.ParamByName("strProcessoOutraOrigem") = d.NumeroConhecimento.trimmed();
        vinculo.ParamByName("intMunicipioOutraOrigemId") = Chave(d.MunicipioOutraOrigemId);
        vinculo.ParamByName("strVaraOutraOrigem") = Texto(d.VaraOutraOrigem);
    } else {
        // Not a number is no case of this district: the insert refuses it.
        vinculo.ParamByName("intProcessoId") = d.NumeroConhecimento.trimmed();
    }
    // The link holds a copy of the case's sentence; AtualizarProcessoVEC writes both again so that
    // they stay equal.
    vinculo.ParamByName("intPenaAno") = d.PenaAno;
    vinculo.ParamByName("intPenaMes") = d.PenaMes;
    vinculo.ParamByName("intPenaDia") = d.PenaDia;
    vinculo.ExecSQL();

    // The places are already in the case row through Vincular; this adds the separate location
    // row, and only when there is something to put in it.
    if (TemLocalizacao(d)) {
        Query local(
            conexao,
            QStringLiteral("insert into tblProcessoVECLocalizacao (intProcessoVECId, "
                           "intMunicipioComarcaId, strPredio, strSala, strEstante, strPrateleira, "
                           "strCaixa, strObservacao, intItemId, bolTipo, intUsuarioId) values "
                           "(:intProcessoVECId, :intMunicipioComarcaId, :strPredio, :strSala, "
                           ":strEstante, :strPrateleira, :strCaixa, :strObservacao, 0, 'P', "
                           ":intUsuarioId)"));
        local.ParamByName("intProcessoVECId") = novo.ProcessoVECId;
        local.ParamByName("intMunicipioComarcaId") = d.ComarcaId;
        local.ParamByName("strPredio") = Texto(d.Predio);
        local.ParamByName("strSala") = Texto(d.Sala);
        local.ParamByName("strEstante") = Texto(d.Estante);
        local.ParamByName("strPrateleira") = Texto(d.Prateleira);
        local.ParamByName("strCaixa") = Texto(d.Caixa);
        local.ParamByName("strObservacao") = Texto(d.Observacao);
        local.ParamByName("intUsuarioId") = Chave(d.UsuarioId);
        local.ExecSQL();
    }

    // The calculation the summary shows before any movement.
    Query calculo(
        conexao,
        QStringLiteral("insert into tblCalculoPena (intMunicipioComarcaId, intProcessoVECId, "
                       "intMovimentacaoVECId, dtaCalculoPena, dtaInicioPena, dtaTerminoPena, "
                       "dtaSoltura, intPenaAno, intPenaMes, intPenaDia) select "
                       "intMunicipioComarcaId, intProcessoVECId, 0, now(), dtaInicioPena, "
                       "dtaTerminoPena, dtaSoltura, intPenaAno, intPenaMes, intPenaDia from "
                       "tblProcessoVEC where intProcessoVECId = :intProcessoVECId and "
                       "intMunicipioComarcaId = :intMunicipioComarcaId"));
    // The values are copied from the case row just inserted, not from the data, so the calculation
    // shows what the database stored. This includes dtaSoltura, which this function doesn't send.
    // It must therefore run after the insert of the case and in the same transaction.
    calculo.ParamByName("intProcessoVECId") = novo.ProcessoVECId;
    calculo.ParamByName("intMunicipioComarcaId") = d.ComarcaId;
    calculo.ExecSQL();

    // Only articles whose row key is 0 are inserted. Those loaded from another case keep their
    // keys and would be skipped.
    GravarArtigos(conexao, d.ComarcaId, novo.ProcessoVECId, d);
    transacao.Confirmar();
    return novo;
}

// Writes the editable columns, the sentence on the link and the changes to the articles. The
// party, the convict, the number and the status of the case aren't written, nor are the location
// and calculation rows made when it was opened: changed places reach only the case row.
void AtualizarProcessoVEC(Conexao& conexao, int processoVECId, const DadosProcessoVEC& d) {
    Transacao transacao(conexao);
    // dtaSoltura uses the same named parameter as dtaTerminoPena, so the single value bound in
    // Vincular goes to both columns, and a cleared end date clears both.
    Query caso(conexao, QStringLiteral("update tblProcessoVEC set %1, dtaSoltura = "
                                       ":dtaTerminoPena where intProcessoVECId = "
                                       ":intProcessoVECId and intMunicipioComarcaId = "
                                       ":intMunicipioComarcaId")
                            .arg(ListaColunas(d.OutraOrigem, QStringLiteral("%1 = :%1"))));
    caso.ParamByName("intProcessoVECId") = processoVECId;
    caso.ParamByName("intMunicipioComarcaId") = d.ComarcaId;
    Vincular(caso, d);
    if (d.OutraOrigem) VincularOrigem(caso, d);
    caso.ExecSQL();

    // The condition is the one by which the loader finds the current link, but without its limit:
    // if a case has several links not unified, all of them get the new sentence. Links that were
    // unified keep theirs.
    Query vinculo(conexao, QStringLiteral("update tblProcessoRelacionadoVEC set intPenaAno = "
                                          ":intPenaAno, intPenaMes = :intPenaMes, intPenaDia = "
                                          ":intPenaDia where intProcessoVECPrincipalId = "
                                          ":intProcessoVECId and intMunicipioComarcaId = "
                                          ":intMunicipioComarcaId and intProcessoVECUnificadoId "
                                          "is null"));
    vinculo.ParamByName("intPenaAno") = d.PenaAno;
    vinculo.ParamByName("intPenaMes") = d.PenaMes;
    vinculo.ParamByName("intPenaDia") = d.PenaDia;
    vinculo.ParamByName("intProcessoVECId") = processoVECId;
    vinculo.ParamByName("intMunicipioComarcaId") = d.ComarcaId;
    vinculo.ExecSQL();
    // Inside the transaction, so a failure on an article also undoes the changes to the case and
    // its link.
    GravarArtigos(conexao, d.ComarcaId, processoVECId, d);
    transacao.Confirmar();
}

}  // namespace instauracao_vec
