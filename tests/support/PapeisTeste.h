#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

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
