#pragma once

#include <QString>
#include <optional>

#include "framework/Recusa.h"

// The rules of the register of users, over what the screen read. The
// database functions behind it apply the same rights on their own: these
// only spare the operator a refused call and give each refusal its words.

// A temporary password: twelve characters of letters and digits that cannot
// be told apart wrongly (no 0/O, 1/l/I), drawn from the system's random
// source, so nothing about the user leads to it.
QString GerarSenhaTemporaria();

// A login is letters, digits, "." and "_", at most 63 of them: the name of
// the user's own database login.
bool LoginValido(const QString& login);

// Whether the operator may change a user: an unrestricted operator always;
// any other never himself nor a holder of the unrestricted profile.
struct DadosDireitoUsuario {
    bool Irrestrito = false;
    int OperadorId = 0;
    int UsuarioId = 0;
    bool UsuarioIrrestrito = false;  // holds a profile row of profile 11
};
bool DireitoSobreUsuario(const DadosDireitoUsuario& dados);

struct DadosUsuario {
    QString Login;
    QString Matricula;
    bool Inserindo = false;
    bool Existente = false;  // inserting: the login or the matrícula is in use
    bool TemDireito = true;  // editing: DireitoSobreUsuario
};
std::optional<Recusa> RecusaUsuario(const DadosUsuario& dados);

struct DadosPerfilUsuario {
    int ComarcaId = 0;  // 0: none chosen
    int PerfilId = 0;
    int SetorId = 0;
    int ComarcaSessao = 0;
    bool Irrestrito = false;
    bool TemDireito = true;  // DireitoSobreUsuario of the loaded user
    bool Duplicado = false;  // another row of the user with comarca, profile and sector
};
std::optional<Recusa> RecusaPerfilUsuario(const DadosPerfilUsuario& dados);

// Profiles 10 and 11 are granted only by an unrestricted operator.
bool PerfilConcedivel(int perfilId, bool irrestrito);

struct DadosZerarSenha {
    bool Carregado = false;  // a saved user is loaded
    bool Irrestrito = false;
    bool UsuarioIrrestrito = false;
    QString Login;
};
std::optional<Recusa> RecusaZerarSenha(const DadosZerarSenha& dados);

// The sector list follows the comarca: without one it cannot be chosen.
std::optional<Recusa> RecusaSetorSemComarca(int comarcaId);

// What the operator is told of a new or reset password, once.
QString MensagemSenhaTemporaria(const QString& login, const QString& senha);
