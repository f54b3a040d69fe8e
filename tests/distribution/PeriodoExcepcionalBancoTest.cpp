// The exceptional period procedure, called by the administration and by the
// configuration: its refusals, the whole last day, another district and the
// replication to every district of the server, which only the configuration
// may do.

#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "platform/db/Query.h"
#include "support/ConexaoPerfil.h"

namespace {

// Cadastrar runs the procedure on the connection whose rights are under test, while Periodos
// counts the stored rows through Admin(), so the count does not depend on what that profile may
// see.
class PeriodoExcepcionalBancoTest : public BancoTestePerfil {
  protected:
    // The default code lies outside the 0 to 6 the cases expect, so a call that does not give
    // exactly one row cannot pass for a result.
    struct Retorno {
        int erro = -1000;
        QString msg;
    };

    // Both dates go in as day/month/year text; the case without dates passes a null QString for
    // the first one.
    static Retorno Cadastrar(Conexao& conexao, const QString& inicio, const QString& fim,
                             int comarca, bool replicar, int usuario,
                             const QString& motivo = QStringLiteral("Ofício 12 de 28/02/2025")) {
        // The login is session_user, the role that opened the connection, so the server supplies
        // it. The user id is a separate argument, which the caller has to choose to go with the
        // connection.
        Query q(conexao, QStringLiteral("select * from sp_CadastrarPeriodoExcepcional(:i, :f, :m, "
                                        "'A', :c, :r, session_user::text, :u, null, null)"));
        q.ParamByName(u"i") = inicio;
        q.ParamByName(u"f") = fim;
        q.ParamByName(u"m") = motivo;
        q.ParamByName(u"c") = comarca;
        q.ParamByName(u"r") = replicar ? QStringLiteral("S") : QStringLiteral("N");
        q.ParamByName(u"u") = usuario;
        q.Open();
        if (q.RecordCount() != 1) return {};
        return {q.FieldByName(u"erro").AsInteger(), q.FieldByName(u"msg").AsString()};
    }

    // The reason is the only key, whatever the district, so each case in the table below needs a
    // reason of its own: two cases sharing one would count each other's rows.
    int Periodos(const QString& motivo) {
        Query q(Admin(), QStringLiteral("select count(*) as n from tblPeriodoExcepcional where "
                                        "strMotivo = :m"));
        q.ParamByName(u"m") = motivo;
        q.Open();
        return q.FieldByName(u"n").AsInteger();
    }
};

TEST_F(PeriodoExcepcionalBancoTest, SoAConfiguracaoReplicaOuCriaParaOutraComarca) {
    Conexao administracao;
    const UsuarioPapel usuarioAdm = UsuarioDoPapel(Admin(), QStringLiteral("rolAdministracao"));
    Conectar(administracao, usuarioAdm);
    Conexao configuracao;
    // The demonstration administrator: administration and configuration.
    Conectar(configuracao, UsuarioPapel{QStringLiteral("admin"),
                                        QStringLiteral("perfil_administrador"), 1, 11, 5, -1});
    // Rows expected from a replication, one for each district with a configuration. Reading the
    // number from the database lets the test follow the districts the server really has.
    const int comarcas = [&] {
        Query q(Admin(), QStringLiteral("select count(distinct intMunicipioId) as n from "
                                        "tblConfig"));
        q.Open();
        return q.FieldByName(u"n").AsInteger();
    }();
    // With a single district a replication would look the same as a plain insert.
    ASSERT_GE(comarcas, 2);

    // An empty mensagem leaves the text unchecked. linhas is the number of rows found under the
    // case's reason after the call, 0 for a refusal.
    struct Caso {
        const char* nome;
        Conexao* conexao;
        int usuario;
        QString inicio;
        QString fim;
        int comarca;
        bool replicar;
        QString motivo;
        int erro;
        QString mensagem;
        int linhas;
    };
    // Rows of earlier cases stay in the table. The period accepted for 2101 under Ofício 12 still
    // exists when the replication writes the same days there, and the replication must succeed all
    // the same.
    const std::vector<Caso> casos = {
        {"sem datas", &administracao, usuarioAdm.usuarioId, QString(), QStringLiteral("10/03/2025"),
         2101, false, QStringLiteral("Ofício 1 de 01/03/2025"), 1,
         QStringLiteral("O(s) campos com data deve(m) ser preenchido(s)."), 0},
        {"datas fora de ordem", &administracao, usuarioAdm.usuarioId, QStringLiteral("11/03/2025"),
         QStringLiteral("10/03/2025"), 2101, false, QStringLiteral("Ofício 2 de 01/03/2025"), 2,
         QStringLiteral("A data inicial NÃO pode ser maior que a data final."), 0},
        {"sem ofício", &administracao, usuarioAdm.usuarioId, QStringLiteral("10/03/2025"),
         QStringLiteral("10/03/2025"), 2101, false, QStringLiteral("  "), 4,
         QStringLiteral("Informe o número e a data do ofício."), 0},
        {"administração replicando", &administracao, usuarioAdm.usuarioId,
         QStringLiteral("10/03/2025"), QStringLiteral("12/03/2025"), 2101, true,
         QStringLiteral("Ofício 3 de 01/03/2025"), 5, QString(), 0},
        {"administração na própria comarca", &administracao, usuarioAdm.usuarioId,
         QStringLiteral("10/03/2025"), QStringLiteral("12/03/2025"), 2101, false,
         QStringLiteral("Ofício 12 de 28/02/2025"), 0, QString(), 1},
        {"administração em outra comarca", &administracao, usuarioAdm.usuarioId,
         QStringLiteral("10/03/2025"), QStringLiteral("12/03/2025"), 2110, false,
         QStringLiteral("Ofício 5 de 01/03/2025"), 6, QString(), 0},
        {"configuração em outra comarca", &configuracao, 1, QStringLiteral("10/03/2025"),
         QStringLiteral("12/03/2025"), 2110, false, QStringLiteral("Ofício 6 de 01/03/2025"), 0,
         QString(), 1},
        {"configuração replicando", &configuracao, 1, QStringLiteral("10/03/2025"),
         QStringLiteral("12/03/2025"), 2101, true, QStringLiteral("Ofício 4 de 01/03/2025"), 0,
         QString(), comarcas},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const Retorno r = Cadastrar(*caso.conexao, caso.inicio, caso.fim, caso.comarca,
                                    caso.replicar, caso.usuario, caso.motivo);
        EXPECT_EQ(r.erro, caso.erro) << r.msg.toStdString();
        if (!caso.mensagem.isEmpty()) {
            EXPECT_EQ(r.msg, caso.mensagem);
        }
        // A refusal must leave nothing behind, not just return its code.
        EXPECT_EQ(Periodos(caso.motivo), caso.linhas);
    }
    // One row per district, each deleted on its own; the period is open to
    // the end of its last day.
    Query linhas(Admin(), QStringLiteral(
                              "select count(distinct intMunicipioComarcaId) as comarcas, "
                              "bool_and(timestamp '2025-03-12 23:30' between dtaInicio and "
                              "dtaTermino) as ultimoDia, bool_or(timestamp '2025-03-13 00:00' "
                              "between dtaInicio and dtaTermino) as diaSeguinte from "
                              "tblPeriodoExcepcional where strMotivo = 'Ofício 4 de 01/03/2025'"));
    // bool_and is true only if all the rows still cover 23:30 of the 12th, and bool_or is false
    // only if none reaches midnight of the 13th. BETWEEN includes both ends, so an end stored as
    // 13/03 00:00 would fail here.
    linhas.Open();
    EXPECT_EQ(linhas.FieldByName(u"comarcas").AsInteger(), comarcas);
    EXPECT_TRUE(linhas.FieldByName(u"ultimoDia").AsBoolean());
    EXPECT_FALSE(linhas.FieldByName(u"diaSeguinte").AsBoolean());
    // The delete runs as the administration, which was refused the replication itself, and names
    // one district: with 3 districts, 3 rows become 2.
    Query apagar(administracao, QStringLiteral("delete from tblPeriodoExcepcional where "
                                               "intMunicipioComarcaId = 2101 and strMotivo = "
                                               "'Ofício 4 de 01/03/2025'"));
    apagar.ExecSQL();
    EXPECT_EQ(Periodos(QStringLiteral("Ofício 4 de 01/03/2025")), comarcas - 1);
}

}  // namespace
