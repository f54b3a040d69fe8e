// Who the judges of a court are, as the screens' lists read them on the
// registry clerk's connection: sitting today (situation, start and end of
// the link), every judge who served, the case's own judge added, the status
// lists and the office's courts.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <utility>

#include "framework/JuizesDaVara.h"
#include "platform/db/Query.h"
#include "support/ConexaoPerfil.h"

namespace {

class JuizesDaVaraTest : public BancoTestePerfil {
  protected:
    void SetUp() override {
        BancoTestePerfil::SetUp();
        if (HasFatalFailure()) return;
        // Court 1 (office 1) and court 2 (office 2) of the demonstration
        // district; case 123 lies in court 1. Only the judges made here
        // (ids from 9001) are looked at.
        ExecutarAdmin(QStringLiteral(
            "insert into tblTipoSituacaoJuiz (intTipoSituacaoJuizId, strTipoSituacaoJuiz,"
            " bolSituacaoAtiva) values (9901, 'Afastado', 'N');"
            "insert into tblJuiz (intJuizId, strJuiz) values (9001, 'Ana Sentada'),"
            " (9002, 'Bruno Afastado'), (9003, 'Carla Encerrada'), (9004, 'Davi Último Dia'),"
            " (9005, 'Elisa Futura'), (9006, 'Fábio Outra Vara'), (9007, 'Gilda Voltou'),"
            " (9008, 'Hugo Sem Situação');"
            "insert into tblVaraJuiz (intVaraId, intMunicipioComarcaId, intJuizId, dtaInicio,"
            " dtaTermino, intTipoSituacaoJuizId) values"
            " (1, 2101, 9001, getdate() - interval '100 days', null, 1),"
            " (1, 2101, 9002, getdate() - interval '100 days', null, 9901),"
            " (1, 2101, 9003, getdate() - interval '300 days', getdate() - interval '1 day', 1),"
            " (1, 2101, 9004, getdate() - interval '100 days', getdate()::date, 2),"
            " (1, 2101, 9005, getdate() + interval '1 day', null, 1),"
            " (2, 2101, 9006, getdate() - interval '100 days', null, 1),"
            " (1, 2101, 9007, getdate() - interval '300 days', getdate() - interval '200 days', 1),"
            " (1, 2101, 9007, getdate() - interval '10 days', null, 2),"
            " (1, 2101, 9008, null, null, null);"
            // The case's distribution names a judge who no longer sits.
            "update tblDistribuicao d set intJuizId = 9003 from tblProcessoReferencia r"
            " where r.intDistribuicaoId = d.intDistribuicaoId"
            "   and r.intMunicipioComarcaId = d.intMunicipioComarcaId"
            "   and r.intProcessoId = 123 and r.intMunicipioComarcaId = 2101"));
        ConectarPapel(escrivao, QStringLiteral("rolCartorio"));
    }

    // The rows of the test's judges, each "id:name" with the given further
    // columns, in the order the text returns them.
    QStringList Linhas(const QString& sql,
                       std::initializer_list<std::pair<const char*, QVariant>> parametros,
                       std::initializer_list<const char*> mais = {}) {
        Query consulta(escrivao, sql);
        consulta.ParamByName("intMunicipioComarcaId") = 2101;
        for (const auto& [nome, valor] : parametros) consulta.ParamByName(nome) = valor;
        consulta.Open();
        QStringList linhas;
        for (consulta.First(); !consulta.Eof(); consulta.Next()) {
            if (consulta.FieldByName("intJuizId").AsInteger() < 9001) continue;
            QString linha = consulta.FieldByName("intJuizId").AsString() + QLatin1Char(':') +
                            consulta.FieldByName("strJuiz").AsString();
            for (const char* coluna : mais)
                linha += QLatin1Char(':') + consulta.FieldByName(coluna).AsString();
            linhas << linha;
        }
        return linhas;
    }

    QVariant Valor(const QString& sql) {
        Query consulta(Admin(), sql);
        consulta.Open();
        return consulta.Fields(0).Value();
    }

    Conexao escrivao;
};

TEST_F(JuizesDaVaraTest, CadaListaMostraQuemDeve) {
    const QVariant nulo(QMetaType(QMetaType::Int));
    const QString passado =
        Valor(QStringLiteral("select to_char(getdate() - interval '250 days', 'YYYY-MM-DD')"))
            .toString();
    const struct {
        const char* nome;
        const QString& sql;
        std::initializer_list<std::pair<const char*, QVariant>> parametros;
        std::initializer_list<const char*> mais;
        QStringList esperado;
    } casos[] = {
        // Sitting today: an open link in a sitting situation or in none, a
        // link ending today, a judge back after an ended link (once); not
        // one away, ended, not begun or of another court.
        {"da vara hoje",
         SqlJuizesAtivosDaVara(),
         {{"intVaraId", 1}},
         {},
         {"9001:Ana Sentada", "9004:Davi Último Dia", "9007:Gilda Voltou",
          "9008:Hugo Sem Situação"}},
        {"quem serviu na vara",
         SqlJuizesQueServiramNaVara(),
         {{"intVaraId", 1}},
         {},
         {"9001:Ana Sentada", "9002:Bruno Afastado", "9003:Carla Encerrada", "9004:Davi Último Dia",
          "9005:Elisa Futura", "9007:Gilda Voltou", "9008:Hugo Sem Situação"}},
        // The case's own judge joins the sitting ones, once even when he
        // sits too.
        {"do processo hoje",
         SqlJuizesDoProcesso(),
         {{"intVaraId", 1}, {"intProcessoId", 123}},
         {},
         {"9001:Ana Sentada", "9003:Carla Encerrada", "9004:Davi Último Dia", "9007:Gilda Voltou",
          "9008:Hugo Sem Situação"}},
        {"do processo numa data passada",
         SqlJuizesDoProcessoNaData(),
         {{"intVaraId", 1}, {"intProcessoId", 123}, {"dta", passado}},
         {},
         {"9003:Carla Encerrada", "9007:Gilda Voltou", "9008:Hugo Sem Situação"}},
        // Every court of the district: one row a judge, the sitting first.
        {"da comarca com situação",
         SqlJuizesComSituacao(),
         {{"intVaraId", nulo}},
         {"status"},
         {"9001:Ana Sentada:Ativo", "9004:Davi Último Dia:Ativo", "9006:Fábio Outra Vara:Ativo",
          "9007:Gilda Voltou:Ativo", "9008:Hugo Sem Situação:Ativo", "9002:Bruno Afastado:Inativo",
          "9003:Carla Encerrada:Inativo", "9005:Elisa Futura:Inativo"}},
        {"de uma vara com situação",
         SqlJuizesComSituacao(),
         {{"intVaraId", 2}},
         {"status"},
         {"9006:Fábio Outra Vara:Ativo"}},
        {"do cartório com situação",
         SqlJuizesDoCartorio(),
         {{"intCartorioId", 2}},
         {"intVaraId", "status"},
         {"9006:Fábio Outra Vara:2:Ativo"}},
        {"do cartório hoje",
         SqlJuizesAtivosDoCartorio(),
         {{"intCartorioId", 1}},
         {},
         {"9001:ANA SENTADA", "9004:DAVI ÚLTIMO DIA", "9007:GILDA VOLTOU",
          "9008:HUGO SEM SITUAÇÃO"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Joined, so that a failure reads as the names.
        EXPECT_EQ(Linhas(caso.sql, caso.parametros, caso.mais).join(u" | "),
                  caso.esperado.join(u" | "));
    }
}

// The end shown with a sitting judge is his latest period's, none while one
// of his periods has no end.
TEST_F(JuizesDaVaraTest, TerminoDoPeriodoMaisRecente) {
    const QString hoje =
        Valor(QStringLiteral("select to_char(getdate(), 'DD/MM/YYYY')")).toString();
    Query consulta(escrivao, SqlJuizesAtivosDaVara());
    consulta.ParamByName("intMunicipioComarcaId") = 2101;
    consulta.ParamByName("intVaraId") = 1;
    consulta.Open();
    QStringList terminos;
    for (consulta.First(); !consulta.Eof(); consulta.Next())
        if (consulta.FieldByName("intJuizId").AsInteger() >= 9001)
            terminos << consulta.FieldByName("dtatermino")
                            .AsDateTime()
                            .toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(terminos.join(u" | "),
              (QStringList{QString(), hoje, QString(), QString()}).join(u" | "));
}

}  // namespace
