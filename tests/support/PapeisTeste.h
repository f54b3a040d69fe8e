#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

#include "framework/Sessao.h"
#include "platform/db/Query.h"

// The test user of one menu role, as the template of the test databases
// registers it: the login teste_<role> (password "lumora") under the profile
// perfil_teste_<role>, which holds that menu role and the base role only.
struct UsuarioPapel {
    QString login;
    QString papel;  // the profile's database role, taken with SET ROLE
    int usuarioId = 0;
    int perfilId = 0;
    int setorId = 0;
    int cartorioId = -1;  // -1: none
};

// The demonstration users a form's test logs on as: login, database role,
// user, profile, sector and registry office (-1: none) as the demonstration
// data register them.
struct UsuarioDemonstracao {
    const char* login;
    const char* papel;
    int usuarioId;
    int perfilId;
    int setorId;
    int cartorioId;
};
// The clerk of the 1st registry office.
inline constexpr UsuarioDemonstracao kEscrivao{"escrivao", "perfil_cartorio", 3, 4, 2, 1};
// The distribution clerk.
inline constexpr UsuarioDemonstracao kDistribuidor{
    "distribuidor", "perfil_distribuicao", 2, 3, 205, -1};
// The judge, at the judge's office.
inline constexpr UsuarioDemonstracao kJuiz{"juiz", "perfil_magistrado", 4, 1, 4, -1};
// The central of writs' clerk, who also administers it (sector 206).
inline constexpr UsuarioDemonstracao kCentral{"central", "perfil_central_mandados", 206, 16, 206,
                                              -1};

// The clerk of the 3rd registry office, whose court sends its writs through
// the central of writs.
inline constexpr UsuarioDemonstracao kEscrivaoCM{"escrivaocm", "perfil_cartorio", 230, 4, 30, 30};
// A second clerk of the central of writs.
inline constexpr UsuarioDemonstracao kCentralCM{
    "centralcm", "perfil_central_mandados", 231, 16, 206, -1};
// The court commissioners' clerk, at the registry office's sector.
inline constexpr UsuarioDemonstracao kComissario{
    "comissario", "perfil_comissario", 9550, 9550, 2, 1};
// The clerk of the penal-execution court (sector 9610), with its two
// profiles: the penal-execution menu and its consultation.
inline constexpr UsuarioDemonstracao kExecucao{"execucao", "perfil_execucao", 9610, 9610, 9610, -1};
inline constexpr UsuarioDemonstracao kConsultaExecucao{
    "execucao", "perfil_consulta_execucao", 9610, 9611, 9610, -1};
// The costs office's clerk (sector 6, the "Contadoria Judicial").
inline constexpr UsuarioDemonstracao kContador{"contador", "perfil_contadoria", 5, 2, 6, -1};

// The restricted administrator (profile 10): the administration menus
// without the unrestricted profile.
inline constexpr UsuarioDemonstracao kAdministradorRestrito{
    "admrestrito", "perfil_administrador_restrito", 9650, 10, 5, -1};

// A demonstration user described as a role's test user is.
inline UsuarioPapel UsuarioDe(const UsuarioDemonstracao& usuario) {
    return {QString::fromLatin1(usuario.login),
            QString::fromLatin1(usuario.papel),
            usuario.usuarioId,
            usuario.perfilId,
            usuario.setorId,
            usuario.cartorioId};
}

// On a connection opened with the user's own login, what the logon does
// next: the profile's role taken with SET ROLE and the registry office and
// sector the session claims (the scope the procedures and the secrecy rule
// read).
inline void EntrarNaConexao(Conexao& conexao, const UsuarioPapel& usuario) {
    conexao.Executar(QStringLiteral("set role ") + conexao.CitarIdentificador(usuario.papel));
    Query escopo(conexao, QStringLiteral("select fnDefinirEscopoSessao(:cartorio, :setor)"));
    escopo.ParamByName("cartorio") = usuario.cartorioId;
    escopo.ParamByName("setor") = usuario.setorId;
    escopo.Open();
}

// The session's district, the demonstration's, read from its configuration,
// with the registry-office terms.
inline void DarDistritoDeTeste(TSessao& sessao) {
    Query config(sessao.Conexao,
                 QStringLiteral("select intMunicipioId from tblConfig order by intConfigId"));
    config.Open();
    sessao.ComarcaId = config.FieldByName("intMunicipioId").AsInteger();
    sessao.TermoCartorio = QStringLiteral("Cartório");
    sessao.TermoEscrivao = QStringLiteral("Escrivão");
}

// The user's ids as the logon leaves them in a session.
inline void AplicarUsuario(TSessao& sessao, const UsuarioPapel& usuario) {
    sessao.UsuarioId = usuario.usuarioId;
    sessao.SetorId = usuario.setorId;
    sessao.PerfilId = usuario.perfilId;
    sessao.CartorioId = usuario.cartorioId;
    sessao.Login = usuario.login;
}

// The SQLSTATE a statement fails with on the connection ("42501": refused
// for want of rights), empty when it ran.
inline QString EstadoDe(Conexao& conexao, const QString& sql) {
    try {
        Query q(conexao, sql);
        q.ExecSQL();
        return {};
    } catch (const ErroBanco& e) {
        return e.sqlState().isEmpty() ? QStringLiteral("?") : e.sqlState();
    }
}

// As EstadoDe, but a function that ran and raised "42501" itself (a session
// it does not recognise, say) answers "P0001": it was let in, so only the
// server's own refusals, for want of a right or of a row policy, count.
inline QString EstadoDeDireito(Conexao& conexao, const QString& sql) {
    try {
        Query q(conexao, sql);
        q.ExecSQL();
        return {};
    } catch (const ErroBanco& e) {
        if (e.sqlState() != u"42501")
            return e.sqlState().isEmpty() ? QStringLiteral("?") : e.sqlState();
        const bool doServidor = !e.diagnostico().contexto.contains(QStringLiteral("at RAISE"));
        return doServidor ? e.sqlState() : QStringLiteral("P0001");
    }
}

// The test user of a menu role ("rolCartorio", ...), read from the database.
inline UsuarioPapel UsuarioDoPapel(Conexao& conexao, const QString& papelMenu) {
    Query q(conexao,
            QStringLiteral("select lower(u.strUsuario) as login, pf.strUsuarioPerfil as papel,"
                           "       u.intUsuarioId, pf.intPerfilId, up.intSetorId,"
                           "       coalesce(up.intCartorioId, -1) as intCartorioId"
                           "  from tblUsuario u"
                           "  join tblUsuarioPerfil up on up.intUsuarioId = u.intUsuarioId"
                           "  join tblPerfil pf on pf.intPerfilId = up.intPerfilId"
                           " where pf.strUsuarioPerfil = 'perfil_teste_' || lower(:papel)"));
    q.ParamByName("papel") = papelMenu;
    q.Open();
    if (q.RecordCount() != 1)
        throw std::runtime_error("sem usuário de teste para o papel " + papelMenu.toStdString());
    return {q.FieldByName("login").AsString(),         q.FieldByName("papel").AsString(),
            q.FieldByName("intUsuarioId").AsInteger(), q.FieldByName("intPerfilId").AsInteger(),
            q.FieldByName("intSetorId").AsInteger(),   q.FieldByName("intCartorioId").AsInteger()};
}

// Every menu role of the program (the roles that decide the main window's
// menus), in the order of their names.
inline QStringList PapeisDeMenu(Conexao& conexao) {
    Query q(conexao, QStringLiteral("select rolname::text from pg_roles"
                                    " where rolname like 'rol%' and rolname <> 'rollumorapg'"
                                    "   and not rolcanlogin order by lower(rolname)"));
    q.Open();
    QStringList papeis;
    for (q.First(); !q.Eof(); q.Next()) papeis << q.Fields(0).AsString();
    return papeis;
}
