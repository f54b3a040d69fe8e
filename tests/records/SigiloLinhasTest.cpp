// Judicial secrecy kept by the rows: what a plain SELECT of each
// demonstration profile shows of a secret case and of a secret party link
// in an open case, against what the case search lists, masked, for the same
// session; and the rule itself, branch by branch.

#include <gtest/gtest.h>

#include <QString>
#include <QVariant>

#include "platform/db/Query.h"
#include "support/BancoTeste.h"

namespace {

constexpr int kComarca = 2101;
const QVariant N;  // NULL
const QString kSegredo = QStringLiteral(" SEGREDO DE JUSTIÇA ");

// Case 202 is secret (office 2, sector 3). Case 201 is open (office 2); the
// fixture puts its link 14 (the prisoner CARLOS EDUARDO NUNES, with a
// lawyer, a history entry and an article) under secrecy.
struct Leitura {
    const char* nome;
    const char* sql;
    bool doVinculoSecreto;  // reads link 14 rather than case 202
};

const Leitura kLeituras[] = {
    {"processo", "select count(*) from tblProcesso where intProcessoId = 202", false},
    {"nomes_da_peticao",
     "select count(strParteAtiva) + count(intParteAutorId) from tblProcesso "
     "where intProcessoId = 202",
     false},
    {"viewProcesso", "select count(*) from viewProcesso where intProcessoId = 202", false},
    {"ViewResumoProcesso", "select count(*) from ViewResumoProcesso where intProcessoId = 202",
     false},
    {"vinculos", "select count(*) from tblProcessoParte where intProcessoId = 202", false},
    {"cpf_pelos_vinculos",
     "select count(*) from tblProcessoParte pp join tblParteDocumento d on d.intParteId = "
     "pp.intParteId where pp.intProcessoId = 202",
     false},
    {"maes_pelos_vinculos",
     "select count(f.strMae) from tblProcessoParte pp join tblParteFisica f on f.intParteId = "
     "pp.intParteId where pp.intProcessoId = 202",
     false},
    {"advogados",
     "select count(*) from tblProcessoParteAdvogado where intProcessoParteId in (15, 16, 17)",
     false},
    {"peticoes", "select count(*) from tblPeticaoIntermediaria where intProcessoId = 202", false},
    {"custas", "select count(strPagante) from tblCustas where intProcessoId = 202", false},
    {"documentos", "select count(*) from tblProcessoDocumento where intProcessoId = 202", false},
    {"vinculo_secreto", "select count(*) from tblProcessoParte where intProcessoParteId = 14",
     true},
    {"historico_do_vinculo",
     "select count(*) from tblProcessoParteHistorico where intProcessoParteId = 14", true},
    {"artigos_do_vinculo",
     "select count(*) from tblProcessoParteArtigo where intProcessoParteId = 14", true},
    {"advogados_do_vinculo",
     "select count(*) from tblProcessoParteAdvogado where intProcessoParteId = 14", true},
};

// What every profile reads of open cases and open links, as before.
const char* const kAbertas[] = {
    "select count(*) from tblProcesso where intProcessoId in (123, 201)",
    "select count(*) from viewProcesso where intProcessoId in (123, 201)",
    "select count(*) from tblProcessoParte where intProcessoId in (123, 201) and "
    "intProcessoParteId <> 14",
    "select count(*) from tblProcessoParteAdvogado where intProcessoParteId in (1, 2, 3, 13)",
    "select count(*) from tblCustas where intProcessoId = 123",
    "select count(*) from tblPeticaoIntermediaria where intProcessoId = 123",
};

struct Perfil {
    const char* nome;
    const char* login;
    const char* papel;
    QVariant cartorio;  // what the workstation claims
    QVariant setor;
    bool veSegredo;  // entitled to the secrets of office 2
};

void PrintTo(const Perfil& perfil, std::ostream* saida) {
    *saida << perfil.nome;
}

class SigiloLinhas : public BancoTeste {
  protected:
    void SetUp() override {
        BancoTeste::SetUp();
        if (HasFatalFailure()) return;
        ExecutarAdmin(QStringLiteral(
            "update tblProcessoParte set bolSegredoJustica = 'S' where intProcessoParteId = 14;\n"
            "update tblProcesso set strParteAtiva = 'VÍTIMA', intParteAutorId = 12\n"
            " where intProcessoId = 202;\n"
            "insert into tblPeticaoIntermediaria (intPeticaoIntermediariaId, "
            "intMunicipioComarcaId, intProcessoId, dtaPeticaIntermediaria, "
            "strParteNaoVinculada)\n"
            " values (9202, 2101, 202, '2024-03-01', 'MÃE DA VÍTIMA');\n"
            "insert into tblCustas (intCustasId, intMunicipioComarcaId, intProcessoId, dtaCustas, "
            "strPagante)\n"
            " values (9202, 2101, 202, '2024-03-01', 'JOÃO BATISTA FERREIRA');\n"
            "insert into tblProcessoDocumento (intProcessoId, intMunicipioComarcaId, strTitulo, "
            "txtDocumento)\n"
            " values (202, 2101, 'Termo de depoimento', '<p>JOÃO BATISTA FERREIRA</p>')"));
    }

    // A connection of a demonstration user under one of his profiles, with
    // the registry office and sector the workstation claims.
    void ConectarComo(Conexao& conexao, const Perfil& perfil) {
        conexao.Open(
            ParametrosUsuario(QString::fromLatin1(perfil.login), QStringLiteral("lumora")));
        conexao.Executar(QStringLiteral("SET ROLE ") +
                         conexao.CitarIdentificador(QString::fromLatin1(perfil.papel)));
        Query escopo(conexao, QStringLiteral("select fnDefinirEscopoSessao(:c, :s)"));
        escopo.ParamByName("c") = perfil.cartorio;
        escopo.ParamByName("s") = perfil.setor;
        escopo.Open();
    }

    static int Contar(Conexao& conexao, const QString& sql) {
        Query consulta(conexao, sql);
        consulta.Open();
        return consulta.Fields(0).AsInteger();
    }
};

class SigiloPorPerfil : public SigiloLinhas, public ::testing::WithParamInterface<Perfil> {};

TEST_P(SigiloPorPerfil, SelectMostraSoOQueABuscaNaoMascara) {
    const Perfil& perfil = GetParam();
    Conexao usuario;
    ConectarComo(usuario, perfil);

    for (const Leitura& leitura : kLeituras) {
        SCOPED_TRACE(leitura.nome);
        const QString sql = QString::fromUtf8(leitura.sql);
        const int todas = Contar(Admin(), sql);
        ASSERT_GT(todas, 0) << "the fixture has nothing to hide";
        EXPECT_EQ(Contar(usuario, sql), perfil.veSegredo ? todas : 0);
    }
    for (const char* aberta : kAbertas) {
        SCOPED_TRACE(aberta);
        const QString sql = QString::fromUtf8(aberta);
        EXPECT_EQ(Contar(usuario, sql), Contar(Admin(), sql));
    }

    // The search still lists what the rows hide, masked by the same rule.
    Query busca(usuario, QStringLiteral("select * from SP_EscolherProcesso_NumeroAntigo_1("
                                        "202, :comarca, 1, 8, null, null, null)"));
    busca.ParamByName("comarca") = kComarca;
    busca.Open();
    ASSERT_EQ(busca.RecordCount(), 1);
    EXPECT_EQ(busca.FieldByName("Mae").AsString() == kSegredo, !perfil.veSegredo);

    Query parte(usuario,
                QStringLiteral("select * from SP_EscolherProcesso_Parte_1('CARLOS EDUARDO NUNES%', "
                               ":comarca, null, null, null, null, 1, 8, null, null, null)"));
    parte.ParamByName("comarca") = kComarca;
    parte.Open();
    ASSERT_TRUE(parte.Locate("intProcessoId", 201));
    EXPECT_EQ(parte.FieldByName("Item").AsString() == kSegredo, !perfil.veSegredo);
    EXPECT_EQ(parte.FieldByName("strSegredoJustica").AsString(), QStringLiteral("Não"));
}

INSTANTIATE_TEST_SUITE_P(
    Perfis, SigiloPorPerfil,
    ::testing::Values(Perfil{"cartorio_de_outro_oficio", "escrivao", "perfil_cartorio", 1, 2,
                             false},
                      Perfil{"secretaria_do_caso", "escrivao", "perfil_cartorio", 2, 3, true},
                      // Office 2 with the sector of office 1 is no row of the user.
                      Perfil{"escopo_misturado", "escrivao", "perfil_cartorio", 2, 2, false},
                      Perfil{"sem_escopo", "escrivao", "perfil_cartorio", N, N, false},
                      Perfil{"magistrado", "juiz", "perfil_magistrado", N, 4, false},
                      // The magistrate's row has no office: claiming one gains nothing.
                      Perfil{"magistrado_reivindica", "juiz", "perfil_magistrado", 2, 3, false},
                      Perfil{"administrador", "admin", "perfil_administrador", N, 5, false},
                      // The pre-distribution menu sees every secret case.
                      Perfil{"distribuicao", "distribuidor", "perfil_distribuicao", N, 1, true}),
    [](const ::testing::TestParamInfo<Perfil>& info) { return std::string(info.param.nome); });

// A row the session cannot see cannot be changed by it either, while the
// rows it sees are written as before.
TEST_F(SigiloLinhas, EscritaSoAlcancaOQueSeVe) {
    Conexao usuario;
    ConectarComo(usuario, Perfil{"", "escrivao", "perfil_cartorio", 1, 2, false});
    Query alterar(usuario,
                  QStringLiteral("update tblProcessoParte set strJustificativaAditamento = "
                                 "'alterado' where intProcessoId = :processo"));
    alterar.ParamByName("processo") = 202;
    EXPECT_EQ(alterar.ExecSQL(), 0);
    alterar.ParamByName("processo") = 125;  // secret, of the session's own office
    EXPECT_EQ(alterar.ExecSQL(), 2);
    EXPECT_EQ(Contar(Admin(), QStringLiteral("select count(*) from tblProcessoParte where "
                                             "strJustificativaAditamento = 'alterado'")),
              2);

    // A secret link added to a case of the office comes back to its writer.
    Query vincular(usuario, QStringLiteral("insert into tblProcessoParte (intProcessoParteId, "
                                           "intMunicipioComarcaId, intProcessoId, intParteId, "
                                           "bolSegredoJustica) values (9125, :comarca, 125, 12, "
                                           "'S') returning intProcessoParteId"));
    vincular.ParamByName("comarca") = kComarca;
    vincular.Open();
    EXPECT_EQ(vincular.Fields(0).AsInteger(), 9125);
}

// The rule on its own: a session scope against a secret case of a district,
// with the case's current registry office and sector.
struct Regra {
    const char* nome;
    const char* escopo;  // bolIrrestrito, intComarcas, intCartorioId, intSetorId, bolPsicossocial
    QVariant comarca;
    QVariant cartorio;
    QVariant setor;
    bool pode;
};

void PrintTo(const Regra& regra, std::ostream* saida) {
    *saida << regra.nome;
}

class RegraSegredo : public SigiloLinhas, public ::testing::WithParamInterface<Regra> {};

TEST_P(RegraSegredo, Decide) {
    const Regra& regra = GetParam();
    Query consulta(Admin(), QStringLiteral("select fnPodeVerSegredo(%1::tpEscopoSegredo, :comarca, "
                                           ":cartorio, :setor)")
                                .arg(QString::fromLatin1(regra.escopo)));
    consulta.ParamByName("comarca") = regra.comarca;
    consulta.ParamByName("cartorio") = regra.cartorio;
    consulta.ParamByName("setor") = regra.setor;
    consulta.Open();
    ASSERT_FALSE(consulta.Fields(0).IsNull());
    EXPECT_EQ(consulta.Fields(0).AsBoolean(), regra.pode);
}

INSTANTIATE_TEST_SUITE_P(
    Ramos, RegraSegredo,
    ::testing::Values(
        Regra{"irrestrito", "row(true, '{}', null, null, false)", 2101, 7, 9, true},
        Regra{"mesmo_cartorio", "row(false, '{2101}', 2, 3, false)", 2101, 2, 4, true},
        Regra{"outro_cartorio", "row(false, '{2101}', 2, 3, false)", 2101, 1, 3, false},
        Regra{"cartorio_de_outra_comarca", "row(false, '{2101}', 2, 3, false)", 2102, 2, 3, false},
        Regra{"setor_205", "row(false, '{2101}', null, 205, false)", 2101, 1, 2, true},
        Regra{"setor_205_de_outra_comarca", "row(false, '{2101}', null, 205, false)", 2102, 1, 2,
              false},
        Regra{"psicossocial_no_setor", "row(false, '{2101}', null, 3, true)", 2101, 1, 3, true},
        Regra{"psicossocial_fora_do_setor", "row(false, '{2101}', null, 3, true)", 2101, 1, 4,
              false},
        Regra{"setor_sem_psicossocial", "row(false, '{2101}', null, 3, false)", 2101, 1, 3, false},
        // A case not yet distributed has no office: no claim matches it.
        Regra{"caso_sem_cartorio", "row(false, '{2101}', null, 3, false)", 2101, N, 3, false},
        Regra{"escopo_vazio", "row(false, '{}', null, null, false)", 2101, 1, 3, false}),
    [](const ::testing::TestParamInfo<Regra>& info) { return std::string(info.param.nome); });

}  // namespace
