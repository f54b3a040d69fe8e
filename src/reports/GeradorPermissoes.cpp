/*
 * Lists the profiles a stored generator report is shared with, and grants, revokes or deletes
 * through single parameterised statements. Reading returns plain copies with no link to the
 * database. Each change runs in a transaction of its own, and its answer comes from the count of
 * affected rows, so a false result means nothing was changed rather than an error.
 */
#include "reports/GeradorPermissoes.h"

#include "platform/db/Conexao.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

namespace {

// Every profile, with the report's permission row when it has one.
const QString kSqlPerfisRelatorio = QStringLiteral(
    "select p.intPerfilId, p.strPerfil, rp.bolPodeAlterar"
    "  from tblPerfil p"
    "  left join tblRelatorioGeradorPerfil rp"
    "    on rp.intPerfilId = p.intPerfilId and rp.intRelatorioId = :relatorio"
    " order by lower(p.strPerfil), p.intPerfilId");

// A grant that meets a grant of the same profile keeps the first.
const QString kSqlConceder = QStringLiteral(
    "insert into tblRelatorioGeradorPerfil (intRelatorioId, intPerfilId, bolPodeAlterar)"
    " values (:relatorio, :perfil, :pode)"
    " on conflict (intRelatorioId, intPerfilId) do nothing");

// At most one row can match, because the grant's conflict clause depends on the pair of report and
// profile being unique.
const QString kSqlRevogar = QStringLiteral(
    "delete from tblRelatorioGeradorPerfil"
    " where intRelatorioId = :relatorio and intPerfilId = :perfil");

// The permission rows go with the report (on delete cascade).
const QString kSqlExcluir =
    QStringLiteral("delete from tblRelatorioGerador where intRelatorioId = :relatorio");

}  // namespace

std::vector<TPerfil> LerPerfisRelatorio(Conexao& conexao, int intRelatorioId) {
    Query q(conexao, kSqlPerfisRelatorio);
    q.ParamByName("relatorio") = intRelatorioId;
    q.Open();
    std::vector<TPerfil> perfis;
    for (q.First(); !q.Eof(); q.Next()) {
        TPerfil p;
        p.intPerfilId = q.FieldByName("intPerfilId").AsInteger();
        p.strPerfil = q.FieldByName("strPerfil").AsString();
        // The left join gives null for a profile without a permission row, so null here is read as
        // not shared. Exactly "S" then allows changes; "N" and null do not.
        p.permitido = !q.FieldByName("bolPodeAlterar").IsNull();
        p.podeAlterar = q.FieldByName("bolPodeAlterar").AsString() == u"S";
        perfis.push_back(p);
    }
    return perfis;
}

bool ConcederPerfilRelatorio(Conexao& conexao, int intRelatorioId, int intPerfilId,
                             bool podeAlterar) {
    Transacao transacao(conexao);
    Query q(conexao, kSqlConceder);
    q.ParamByName("relatorio") = intRelatorioId;
    q.ParamByName("perfil") = intPerfilId;
    q.ParamByName("pode") = podeAlterar ? QStringLiteral("S") : QStringLiteral("N");
    // A conflict inserts nothing and counts 0 rows, so the existing bolPodeAlterar stays. To
    // change that flag, revoke the share and grant it again.
    const int linhas = q.ExecSQL();
    transacao.Confirmar();
    return linhas == 1;
}

bool RevogarPerfilRelatorio(Conexao& conexao, int intRelatorioId, int intPerfilId) {
    Transacao transacao(conexao);
    Query q(conexao, kSqlRevogar);
    q.ParamByName("relatorio") = intRelatorioId;
    q.ParamByName("perfil") = intPerfilId;
    const int linhas = q.ExecSQL();
    transacao.Confirmar();
    // Answered after the commit, so true means that the deletion has been confirmed.
    return linhas == 1;
}

bool ExcluirRelatorioGerador(Conexao& conexao, int intRelatorioId) {
    Transacao transacao(conexao);
    Query q(conexao, kSqlExcluir);
    q.ParamByName("relatorio") = intRelatorioId;
    const int linhas = q.ExecSQL();
    transacao.Confirmar();
    // Counts report rows only; permission rows removed by the cascade are not part of it, so a
    // shared report still gives 1.
    return linhas == 1;
}
