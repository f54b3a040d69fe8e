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

namespace {

// The choosers' lines: each field cut to its first width and padded to the
// second, blanks for a missing value, so that the lines read as a table.
TEST_F(ExecucaoPenalBanco, LinhasDosSeletoresTemLargurasFixas) {
    const struct {
        const char* sql;
        QString esperada;
    } casos[] = {
        {"select fnLinhaProcessoVEC('123/2009-A', 'MARCOS ANTÔNIO DE SOUZA', 3, 0, 0, 'FURTO QUALIFICADO',"
         " 'ARQUIVADO', '2009-05-04 09:00', 96102)",
         QStringLiteral("123/2009-A  ") +
             QStringLiteral("MARCOS ANTÔNIO DE SOUZA").leftJustified(35) +
             QStringLiteral("  3 ANO(S), ") + QStringLiteral(" 0 MES(ES), ") +
             QStringLiteral(" 0 DIA(S) ") + QStringLiteral("FURTO QUALIFICADO").leftJustified(25) +
             QStringLiteral("ARQUIVADO").leftJustified(15) +
             QStringLiteral("04 May 2009 09:00:00") + QStringLiteral(" Id:") +
             QStringLiteral("96102     ")},
        // Long values cut, missing ones blank.
        {"select fnLinhaProcessoVEC(repeat('9', 20), repeat('X', 60), 1234, 123, 456, repeat('X', 60),"
         " repeat('X', 60), null, 12345678)",
         QString(12, u'9') + QString(34, u'X') + u' ' + QStringLiteral("123 ANO(S), ") +
             QStringLiteral("12 MES(ES), ") + QStringLiteral("45 DIA(S) ") + QString(24, u'X') +
             u' ' + QString(14, u'X') + u' ' + QString(20, u' ') + QStringLiteral(" Id:") +
             QStringLiteral("12345678  ")},
        {"select fnLinhaSentenciadoVEC(repeat('X', 60), null, 'MÃE', null, null, 96101)",
         QString(49, u'X') + u' ' + QStringLiteral("MÃE").leftJustified(30) + QString(30, u' ') +
             QString(20, u' ') + QStringLiteral("96101     ")},
        {"select fnLinhaSentenciadoVEC('ZÉ', 'JOSÉ', null, null, '2020-01-15 10:00', 1)",
         QStringLiteral("ZÉ").leftJustified(50) + QStringLiteral("JOSÉ").leftJustified(30) +
             QString(60, u' ') + QStringLiteral("15 Jan 2020 10:00:00") +
             QStringLiteral("1").leftJustified(10)},
        {"select fnLinhaOrigemVEC('0001234-56.2009.8.06.0001', 'Arraial', null, 'OUTRA ORIGEM')",
         QStringLiteral("0001234-56.2") + QStringLiteral("Arraial").leftJustified(25) +
             QString(25, u' ') + QStringLiteral("OUTRA ORIGEM").leftJustified(25)},
        // A convict's whole number, past five digits.
        {"select fnLinhaApenadoVEC(123456, 'MARCOS', null, 'JOÃO')",
         QStringLiteral("123456    ") + QStringLiteral("MARCOS").leftJustified(35) +
             QString(35, u' ') + QStringLiteral("JOÃO").leftJustified(35)},
    };
    auto execucao = Estacao(Banco(), kConsultaExecucao);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        Query q(*execucao, QString::fromUtf8(c.sql));
        q.Open();
        EXPECT_EQ(q.Fields(0).AsString(), c.esperada);
    }
}

}  // namespace
