// The rules of the register of users, without widgets or database: every
// refusal with its words, box and control, and the cases that pass.

#include <gtest/gtest.h>

#include <QSet>

#include "admin/CadastroUsuarioRegras.h"

namespace {

// Recusa values are compared whole, so one changed letter or full stop here fails the "já existe"
// case. FormCadastrarUsuarioTest.cpp keeps its own copy of this sentence; both must follow the
// text of the rule.
const QString kJaExiste =
    QStringLiteral("Você está informando um(a) LOGIN/MATRÍCULA JÁ EXISTENTE no sistema.");

TEST(CadastroUsuarioRegras, Usuario) {
    // The rows fill DadosUsuario by position. Its flags are all bool, so reordering them would
    // still compile and silently change what each row tests. Flags a row leaves out take the
    // defaults of DadosUsuario.
    struct Caso {
        const char* nome;
        DadosUsuario dados;
        std::optional<Recusa> esperada;
    };
    const Recusa semLogin{QStringLiteral("É preciso informar o Nome do Usuário!"),
                          TipoMensagem::Aviso, -1, QStringLiteral("strUsuario")};
    const Recusa semMatricula{QStringLiteral("É preciso informar a Matrícula do Usuário!"),
                              TipoMensagem::Aviso, -1, QStringLiteral("strMatricula")};
    const Recusa loginInvalido{
        QStringLiteral("O login aceita só letras, dígitos, \".\" e \"_\", até 63 caracteres."),
        TipoMensagem::Aviso, -1, QStringLiteral("strUsuario")};
    // Spaces alone count as blank, for the login and for the number alike. The pair of 64 and 63
    // letters fixes the limit on both sides: 64 is refused, 63 passes. The third value tells a new
    // user (true) from a change (false), which is why "JOSE SILVA" is refused in one row and
    // accepted in another.
    const Caso casos[] = {
        {"login em branco", {QStringLiteral("  "), QStringLiteral("1"), true}, semLogin},
        {"matrícula em branco", {QStringLiteral("JOSE"), QStringLiteral(" "), true}, semMatricula},
        {"login com espaço",
         {QStringLiteral("JOSE SILVA"), QStringLiteral("1"), true},
         loginInvalido},
        {"login com aspas", {QStringLiteral("JO\"SE"), QStringLiteral("1"), true}, loginInvalido},
        {"login de 64", {QString(64, u'A'), QStringLiteral("1"), true}, loginInvalido},
        {"login de 63", {QString(63, u'A'), QStringLiteral("1"), true}, std::nullopt},
        {"pontos e sublinhados",
         {QStringLiteral("jose.silva_2"), QStringLiteral("1"), true},
         std::nullopt},
        {"já existe",
         {QStringLiteral("JOSE"), QStringLiteral("1"), true, true},
         Recusa{kJaExiste, TipoMensagem::Erro, -1, QStringLiteral("strUsuario")}},
        // An existing user's login is not edited: neither its form nor its
        // uniqueness is judged again.
        {"alterando, login antigo",
         {QStringLiteral("JOSE SILVA"), QStringLiteral("1"), false},
         std::nullopt},
        {"alterando sem direito",
         {QStringLiteral("JOSE"), QStringLiteral("1"), false, false, false},
         Recusa{QStringLiteral("Operação não permitida."), TipoMensagem::Aviso, -1, {}}},
    };
    // EXPECT_EQ lets the remaining rows run after a failure, and the row's name in the output
    // tells which one broke.
    for (const Caso& c : casos) EXPECT_EQ(RecusaUsuario(c.dados), c.esperada) << c.nome;
}

TEST(CadastroUsuarioRegras, DireitoSobreUsuario) {
    struct Caso {
        DadosDireitoUsuario dados;
        bool pode;
    };
    // Operator 915 is restricted: he may act on user 3, but neither on himself nor on user 1, who
    // holds profile 11. With the first flag set both bars fall, so operator 1 may act on himself
    // although he holds that profile.
    const Caso casos[] = {
        {{false, 915, 3, false}, true}, {{false, 915, 915, false}, false},  // himself
        {{false, 915, 1, true}, false},  // a holder of profile 11
        {{true, 1, 1, true}, true},     {{true, 1, 915, false}, true},
    };
    // The fourth value is not printed; the three that are differ from row to row, so they are
    // enough to find the failing one.
    for (const Caso& c : casos)
        EXPECT_EQ(DireitoSobreUsuario(c.dados), c.pode)
            << c.dados.Irrestrito << " " << c.dados.OperadorId << " " << c.dados.UsuarioId;
}

TEST(CadastroUsuarioRegras, PerfilDoUsuario) {
    // This record passes as it stands, so the result of each other row comes from the members that
    // row changes. The comarca chosen and the operator's own are both 2101; changing ComarcaId to
    // 2110 is what makes it another comarca.
    const DadosPerfilUsuario valido{2101, 4, 2, 2101, false, true, false};
    // Applies the change to a copy, so no row can affect the next. The lambda passed in must take
    // its argument by reference, as the rows do with auto&; taken by value, the change would be
    // lost and the row would test the valid record.
    auto com = [&](auto mudar) {
        DadosPerfilUsuario d = valido;
        mudar(d);
        return d;
    };
    // Shared by the rows for a missing right and for profiles 10 and 11. The control name is left
    // empty, as the refusal points to no single box of the form.
    const Recusa naoPermitida{QStringLiteral("Operação não permitida para o usuário logado."),
                              TipoMensagem::Aviso,
                              -1,
                              {}};
    struct Caso {
        const char* nome;
        DadosPerfilUsuario dados;
        std::optional<Recusa> esperada;
    };
    const Caso casos[] = {
        {"válido", valido, std::nullopt},
        {"sem comarca", com([](auto& d) { d.ComarcaId = 0; }),
         Recusa{QStringLiteral("Você deve selecionar a comarca."), TipoMensagem::Erro, -1,
                QStringLiteral("cbComarcaPerfil")}},
        {"sem perfil", com([](auto& d) { d.PerfilId = 0; }),
         Recusa{QStringLiteral("Você deve selecionar o Perfil."), TipoMensagem::Erro, -1,
                QStringLiteral("cbPerfil")}},
        {"sem setor", com([](auto& d) { d.SetorId = 0; }),
         Recusa{QStringLiteral("Você deve selecionar o Setor."), TipoMensagem::Erro, -1,
                QStringLiteral("cbSetorPerfil")}},
        {"outra comarca", com([](auto& d) { d.ComarcaId = 2110; }),
         Recusa{QStringLiteral("Só pode inserir ou alterar usuários de sua própria comarca"),
                TipoMensagem::Informacao, -1, QStringLiteral("cbComarcaPerfil")}},
        {"outra comarca, irrestrito", com([](auto& d) {
             // Both members change here: 2110 alone is refused in the row above, and Irrestrito
             // lifts that refusal.
             d.ComarcaId = 2110;
             d.Irrestrito = true;
         }),
         std::nullopt},
        {"sem direito sobre o usuário", com([](auto& d) { d.TemDireito = false; }), naoPermitida},
        {"perfil 11", com([](auto& d) { d.PerfilId = 11; }), naoPermitida},
        {"perfil 10", com([](auto& d) { d.PerfilId = 10; }), naoPermitida},
        {"perfil 11, irrestrito", com([](auto& d) {
             // Profile 11 is refused to a restricted operator two rows above; the same profile
             // with Irrestrito set passes.
             d.PerfilId = 11;
             d.Irrestrito = true;
         }),
         std::nullopt},
        {"repetido", com([](auto& d) { d.Duplicado = true; }),
         Recusa{QStringLiteral("Perfil já está cadastrado nesta comarca, neste setor.\rFavor "
                               "altere o perfil do usuário e tente salvar novamente."),
                TipoMensagem::Erro, -1, QStringLiteral("cbPerfil")}},
    };
    for (const Caso& c : casos) EXPECT_EQ(RecusaPerfilUsuario(c.dados), c.esperada) << c.nome;
}

TEST(CadastroUsuarioRegras, ZerarSenhaESetor) {
    // With the first flag false the user counts as not registered, and that refusal comes whatever
    // right the second flag grants. The expected Recusa stands in parentheses because the
    // preprocessor would otherwise take the commas inside its braces as separators of macro
    // arguments.
    EXPECT_EQ(RecusaZerarSenha({false, true, false, QStringLiteral("JOSE")}),
              (Recusa{QStringLiteral("Não foi possível zerar a senha. O Usuário deve estar "
                                     "cadastrado."),
                      TipoMensagem::Simples,
                      -1,
                      {}}));
    // This refusal needs the second flag false and the third true together; the next two checks
    // turn one of them each and pass. The login is part of the message, so it must reach the text
    // unchanged.
    EXPECT_EQ(RecusaZerarSenha({true, false, true, QStringLiteral("ADMIN")}),
              (Recusa{QStringLiteral("Não foi possível zerar a senha, pois o usuário ADMIN possui "
                                     "cadastro restrito."),
                      TipoMensagem::Aviso,
                      -1,
                      {}}));
    EXPECT_EQ(RecusaZerarSenha({true, true, true, QStringLiteral("ADMIN")}), std::nullopt);
    EXPECT_EQ(RecusaZerarSenha({true, false, false, QStringLiteral("JOSE")}), std::nullopt);

    // Zero stands for no comarca chosen; 2101, a real key, lets the sector be picked.
    EXPECT_EQ(RecusaSetorSemComarca(0),
              (Recusa{QStringLiteral("Favor selecione a Comarca antes."), TipoMensagem::Simples, -1,
                      QStringLiteral("cbComarcaPerfil")}));
    EXPECT_EQ(RecusaSetorSemComarca(2101), std::nullopt);
}

// Temporary passwords: twelve characters of the alphabet without look-alikes,
// never the same twice in a run of draws.
TEST(CadastroUsuarioRegras, SenhaTemporaria) {
    // A set drops repeats, so its size equals the number of draws only if no password came up
    // twice.
    QSet<QString> vistas;
    for (int i = 0; i < 200; ++i) {
        const QString senha = GerarSenhaTemporaria();
        // A wrong length ends the test at once instead of repeating the failure over 200 draws.
        ASSERT_EQ(senha.size(), 12);
        for (QChar c : senha) {
            // isLetterOrNumber also accepts accented letters and the digits of other scripts; the
            // bound of 128 narrows it to plain ASCII letters and digits.
            EXPECT_TRUE(c.isLetterOrNumber() && c.unicode() < 128) << senha.toStdString();
            // Zero and capital O, and one, small L and capital I, are easily confused when a
            // password is read off the screen.
            EXPECT_FALSE(QStringLiteral("0O1lI").contains(c)) << senha.toStdString();
        }
        vistas.insert(senha);
    }
    EXPECT_EQ(vistas.size(), 200);
    // The password closes the sentence with nothing after it. SenhaMostrada in
    // FormCadastrarUsuarioTest.cpp relies on this: it cuts off the beginning and takes the rest as
    // the password.
    EXPECT_EQ(MensagemSenhaTemporaria(QStringLiteral("JOSE"), QStringLiteral("abc")),
              QStringLiteral("Senha zerada com sucesso. A nova senha de JOSE é abc"));
}

}  // namespace
