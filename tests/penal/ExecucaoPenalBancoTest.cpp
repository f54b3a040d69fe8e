// The penal-execution tables under the secrecy of their cases of origin: an
// execution case whose origin is a secret case of another registry office,
// and everything hanging from it, is not there for the court's clerk, until
// the origin stops being secret or the link goes; an appension that would
// reach it is refused. The origin view splits a unique number typed for
// another origin into its parts.

#include <gtest/gtest.h>

#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "support/ConexaoPerfil.h"

namespace {

// Case 202 of the demonstration is secret, of registry office 2; the court's
// clerk (execucao, sector 9610, no office) may not see it. The execution case
// 96190 comes from it, with a movement, an article, a calculation and an
// appension to the open case 96101.
const char* const kSqlPreparo = R"sql(
insert into tblProcessoVEC (intProcessoVECId, intMunicipioComarcaId, strNumeroProcessoVEC, intApenadoId, intParteId,
                            intProcessoVECStatusId, intPenaAno, intPenaMes, intPenaDia)
    values (96190, 2101, '96101.9', 96101, 96103, 1, 4, 0, 0);
insert into tblProcessoRelacionadoVEC (intProcessoRelacionadoVECId, intMunicipioComarcaId, intProcessoVECPrincipalId,
                                       intProcessoId)
    values (96190, 2101, 96190, 202);
insert into tblMovimentacaoVEC (intMovimentacaoVECId, intMunicipioComarcaId, intProcessoVECId, intApenadoId,
                                intTipoMovimentacaoVECId, dtaMovimentacaoVEC)
    values (96190, 2101, 96190, 96101, 9, '2024-05-02');
insert into tblProcessoVECArtigo (intProcessoVECArtigoId, intMunicipioComarcaId, intProcessoVECId, intArtigoId)
    values (96190, 2101, 96190, 1);
insert into tblCalculoPena (intCalculoPenaId, intMunicipioComarcaId, intProcessoVECId, dtaCalculoPena)
    values (96190, 2101, 96190, '2024-05-02');
insert into tblApensoVEC (intApensoVECId, intMunicipioComarcaId, intProcessoVECId, intProcessoApensoVECId,
                          dtaApensoVEC)
    values (96190, 2101, 96101, 96190, '2024-05-03');
)sql";

const char* const kLeituras[] = {
    "select count(*) from tblProcessoVEC where intProcessoVECId = 96190",
    "select count(*) from viewProcessoVEC where intProcessoVECId = 96190",
    "select count(*) from viewEscolherProcessoVEC where intProcessoVECId = 96190",
    "select count(*) from tblProcessoRelacionadoVEC where intProcessoVECPrincipalId = 96190",
    "select count(*) from viewProcessoRelacionadoVEC where intProcessoVECPrincipalId = 96190",
    "select count(*) from tblMovimentacaoVEC where intProcessoVECId = 96190",
    "select count(*) from tblProcessoVECArtigo where intProcessoVECId = 96190",
    "select count(*) from tblCalculoPena where intProcessoVECId = 96190",
    "select count(*) from tblApensoVEC where intProcessoApensoVECId = 96190",
};

int Contar(Conexao& conexao, const char* sql) {
    Query q(conexao, QString::fromLatin1(sql));
    q.Open();
    return q.Fields(0).AsInteger();
}

class ExecucaoPenalBanco : public BancoTeste {};

TEST_F(ExecucaoPenalBanco, CasoDeOrigemSigilosoEscondeAExecucaoETudoQueDelaPende) {
    ExecutarAdmin(QString::fromUtf8(kSqlPreparo));
    auto execucao = Estacao(Banco(), kExecucao);
    auto consulta = Estacao(Banco(), kConsultaExecucao);

    const auto conferir = [&](int esperado, const char* quando) {
        for (const char* sql : kLeituras) {
            SCOPED_TRACE(std::string(quando) + ": " + sql);
            EXPECT_EQ(Contar(*execucao, sql), esperado);
            EXPECT_EQ(Contar(*consulta, sql), esperado);
            // The owner reads every row.
            EXPECT_EQ(Contar(Admin(), sql), 1);
        }
    };
    conferir(0, "origem sigilosa");
    // The convict's own movements and the open cases stay.
    EXPECT_EQ(
        Contar(*execucao, "select count(*) from tblMovimentacaoVEC where intProcessoVECId = 0"), 1);
    EXPECT_EQ(Contar(*execucao, "select count(*) from viewEscolherProcessoVEC"), 4);

    // An appension that would reach the hidden case is refused by the policy.
    try {
        execucao->Executar(QStringLiteral(
            "insert into tblApensoVEC (intApensoVECId, intMunicipioComarcaId, intProcessoVECId,"
            " intProcessoApensoVECId, dtaApensoVEC) values (96191, 2101, 96190, 96104, now())"));
        ADD_FAILURE() << "apenso de processo invisível aceito";
    } catch (const ErroBanco& erro) {
        EXPECT_EQ(erro.sqlState(), QStringLiteral("42501")) << erro.what();
    }
    // A screen cannot clear the copied flag.
    ExecutarAdmin(QStringLiteral(
        "update tblProcessoVEC set bolSegredoJustica = 'N' where intProcessoVECId = 96190"));
    conferir(0, "marca apagada à mão");

    // The origin stops being secret: the execution case follows.
    ExecutarAdmin(QStringLiteral(
        "update tblProcesso set bolSegredoJustica = 'N' where intProcessoId = 202 and intMunicipioComarcaId = 2101"));
    conferir(1, "origem aberta");
    ExecutarAdmin(QStringLiteral(
        "update tblProcesso set bolSegredoJustica = 'S' where intProcessoId = 202 and intMunicipioComarcaId = 2101"));
    conferir(0, "origem sigilosa de novo");
    // The link goes to another origin: nothing secret is left behind it.
    ExecutarAdmin(QStringLiteral(
        "update tblProcessoRelacionadoVEC set intProcessoId = null, strProcessoOutraOrigem = '1/2020'"
        " where intProcessoRelacionadoVECId = 96190 and intMunicipioComarcaId = 2101"));
    conferir(1, "outra origem");
}

TEST_F(ExecucaoPenalBanco, OrigensDaDemonstracaoComPartesDoNumeroUnico) {
    auto execucao = Estacao(Banco(), kExecucao);
    Query q(
        *execucao,
        QStringLiteral(
            "select intProcessoRelacionadoVECId, strProcessoOrigem, strTipoOrigem, bolUnificado,"
            " intNSequencial, intNDV, intNAno, intNUnidadeOrigemId, strMunicipioOrigem,"
            " strVaraOrigem from viewProcessoRelacionadoVEC order by 1"));
    q.Open();
    QStringList linhas;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList campos;
        for (int i = 0; i < q.FieldCount(); ++i) campos << q.Fields(i).AsString();
        linhas << campos.join(u'|');
    }
    EXPECT_EQ(linhas,
              (QStringList{
                  QStringLiteral(
                      "96101|123|PROCESSO DA COMARCA|N|123|77|2024|4101|Vila Quiraz|1ª Vara Cível"),
                  QStringLiteral("96102|0001234-56.2009.8.06.0001|OUTRA ORIGEM|N|1234|56|2009|1|"
                                 "Arraial de Santa Luzia|VARA ÚNICA"),
                  QStringLiteral(
                      "96103|45/2008|OUTRA ORIGEM|N|||||Arraial de Santa Luzia|2ª VARA CRIMINAL"),
                  QStringLiteral(
                      "96104|0000777-10.2018.8.26.4101|OUTRA ORIGEM|S|777|10|2018|4101|Vila Quiraz|"
                      "1ª VARA CRIMINAL"),
                  QStringLiteral("96105|123/2009|OUTRA ORIGEM|N|||||Vila Quiraz|VARA CRIMINAL")}));
}

}  // namespace
