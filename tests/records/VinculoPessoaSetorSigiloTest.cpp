// Linking witnesses and jurors runs with the procedures' owner's rights, so
// the procedures ask again what the screens ask, for the session that calls
// them: the case lies in the session's sector (witnesses may also be linked
// from sector 205, jurors not), a secret case the session may not see is not
// found, and a sector the workstation claims but the user does not hold
// counts for nothing.

#include <gtest/gtest.h>

#include <QString>

#include "platform/db/Query.h"
#include "support/AmbienteSessao.h"

namespace {

// Demonstration data: case 123 lies in sector 2 (registry office 1), case
// 201 in sector 3, case 321 in sector 2 but distributed to registry office 2.
// Witness 1 and juror 1 are in the registers.
constexpr int kNoSetor = 123;
constexpr int kOutroSetor = 201;
constexpr int kDeOutroCartorio = 321;

const QString kForaDoSetor = QStringLiteral("O processo não está no setor do usuário.");
const QString kNaoEncontrado = QStringLiteral("Processo não encontrado nesta comarca.");
const QString kSetorAlheio = QStringLiteral("Usuário ou setor da sessão não reconhecido.");

class VinculoPessoaSetorSigilo : public AmbienteSessao {
  protected:
    struct Resposta {
        int erro = -1;
        QString msg;
    };

    Resposta Vincular(bool testemunha, int processo) {
        Query q(sessao->Conexao,
                testemunha ? QStringLiteral("select erro, MSG from sp_VincularTestemunha(:p, 1, 1, "
                                            "2101)")
                           : QStringLiteral("select erro, MSG from sp_VincularJurado(:p, 1, 'N', "
                                            "2101)"));
        q.ParamByName("p") = processo;
        q.Open();
        return {q.FieldByName("erro").AsInteger(), q.FieldByName("MSG").AsString()};
    }

    int Vinculos() {
        return Contar(QStringLiteral(
            "select (select count(*) from tblProcessoTestemunha where intTestemunhaId = 1) + "
            "(select count(*) from tblProcessoJurado where intJuradoId = 1)"));
    }
};

TEST_F(VinculoPessoaSetorSigilo, SetorESegredoDaSessao) {
    // Case 321 becomes secret: registry office 1 may not see it.
    ExecutarAdmin(
        QStringLiteral("update tblProcesso set bolSegredoJustica = 'S' where "
                       "intProcessoId = 321 and intMunicipioComarcaId = 2101"));
    const UsuarioPapel cartorio = UsuarioDoPapel(Admin(), QStringLiteral("rolCartorio"));
    // The same clerk also works at sector 205 (no registry office).
    ExecutarAdmin(QStringLiteral("insert into tblUsuarioPerfil (intUsuarioId, intMunicipioId, "
                                 "intPerfilId, intSetorId) values (%1, 2101, %2, 205)")
                      .arg(cartorio.usuarioId)
                      .arg(cartorio.perfilId));
    UsuarioPapel distribuicao = cartorio;
    distribuicao.setorId = 205;
    distribuicao.cartorioId = -1;
    // A sector the clerk does not hold, claimed by the workstation.
    UsuarioPapel alheio = cartorio;
    alheio.setorId = 3;

    const struct {
        const char* nome;
        const UsuarioPapel& usuario;
        bool testemunha;
        int processo;
        QString recusa;  // empty: linked
    } casos[] = {
        {"testemunha no setor do processo", cartorio, true, kNoSetor, {}},
        {"testemunha de outro setor", cartorio, true, kOutroSetor, kForaDoSetor},
        {"testemunha pelo setor 205", distribuicao, true, kOutroSetor, {}},
        {"testemunha em segredo alheio", cartorio, true, kDeOutroCartorio, kNaoEncontrado},
        {"testemunha por setor não seu", alheio, true, kOutroSetor, kSetorAlheio},
        {"jurado no setor do processo", cartorio, false, kNoSetor, {}},
        {"jurado de outro setor", cartorio, false, kOutroSetor, kForaDoSetor},
        {"jurado pelo setor 205", distribuicao, false, kNoSetor, kForaDoSetor},
        {"jurado em segredo alheio", cartorio, false, kDeOutroCartorio, kNaoEncontrado},
        {"jurado por setor não seu", alheio, false, kOutroSetor, kSetorAlheio},
    };
    int esperados = Vinculos();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EntrarComo(caso.usuario);
        const Resposta r = Vincular(caso.testemunha, caso.processo);
        if (caso.recusa.isEmpty()) {
            EXPECT_EQ(r.erro, 0) << r.msg.toStdString();
            ++esperados;
        } else {
            EXPECT_EQ(r.erro, 1);
            EXPECT_EQ(r.msg.toStdString(), caso.recusa.toStdString());
        }
        EXPECT_EQ(Vinculos(), esperados);
    }
}

}  // namespace
