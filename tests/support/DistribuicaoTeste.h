#pragma once

// A district ready for distribution tests: the demonstration district (2101)
// with a competence of five courts of its own, one of a single court and
// one without any, and the helpers that call the procedures the way the
// program does and read what they wrote.

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <utility>

#include "intake/ExecutarDistribuicao.h"
#include "platform/db/Query.h"
#include "support/BancoTeste.h"
#include "support/ConexaoPerfil.h"
#include "support/EntradaDistribuicaoTeste.h"
#include "support/MensagensRoteiro.h"

namespace distribuicao_teste {

constexpr int kComarca = 2101;
// A competence of the tests with five courts (90 to 94), each with its own
// registry office (same ids), origin unit 4190 + n and judge (same ids).
constexpr int kCompetencia = 90;
constexpr int kClasse = 90001;
constexpr int kPrimeiraVara = 90;
constexpr int kVaras = 5;

struct Resultado {
    int erro = 0;
    QString msg;
    int processo = 0;
};

class DistribuicaoTeste : public BancoTeste {
  protected:
    void SetUp() override {
        BancoTeste::SetUp();
        if (HasFatalFailure()) return;
        ExecutarAdmin(QStringLiteral(
            "insert into tblCompetencia (intCompetenciaId, strCompetencia) values (90, "
            "'Competência de Teste'), "
            "  (91, 'Competência de Uma Vara'), (92, 'Competência Sem Vara');"
            "insert into tblClasseCNJ (intClasseCNJId, strClasseCNJ, intClasseCNJPaiId, "
            "intClassificacaoId) "
            "  values (90001, 'Classe de Teste', 1, 1);"
            "insert into tblCompetenciaClasseCNJ (intCompetenciaId, intClasseCNJId) values (90, "
            "90001), (91, 90001), "
            "  (92, 90001);"
            "insert into tblCartorio (intCartorioId, intMunicipioComarcaId, strCartorio) "
            "  select 90 + i, 2101, 'Cartório de Teste ' || i from generate_series(0, 5) i;"
            "insert into tblVara (intVaraId, intMunicipioComarcaId, strVara, intUnidadeOrigemId) "
            "  select 90 + i, 2101, 'Vara de Teste ' || i, 4190 + i from generate_series(0, 5) i;"
            "insert into tblVaraCartorio (intVaraCartorioId, intMunicipioComarcaId, intVaraId, "
            "intCartorioId) "
            "  select 90 + i, 2101, 90 + i, 90 + i from generate_series(0, 5) i;"
            "insert into tblJuiz (intJuizId, strJuiz) select 90 + i, 'Juiz de Teste ' || i from "
            "generate_series(0, 5) i;"
            "insert into tblVaraJuiz (intVaraId, intMunicipioComarcaId, intJuizId, dtaInicio) "
            "  select 90 + i, 2101, 90 + i, timestamp '2020-01-01' from generate_series(0, 5) i;"
            "insert into tblCompetenciaVara (intCompetenciaId, intVaraId, intMunicipioComarcaId) "
            "  select 90, 90 + i, 2101 from generate_series(0, 4) i;"
            "insert into tblCompetenciaVara (intCompetenciaId, intVaraId, intMunicipioComarcaId) "
            "values (91, 95, 2101);"));
    }

    static EntradaDistribuicao Peticao(int tipo = 1, int competencia = kCompetencia) {
        EntradaDistribuicao e = PeticaoDeTeste(competencia, kClasse);
        e.TipoDistribuicao = tipo;
        return e;
    }

    static Resultado Ler(std::unique_ptr<Query> linha) {
        if (!linha || linha->RecordCount() != 1) return {-1000, QStringLiteral("sem linha"), 0};
        return {linha->FieldByName(u"intErro").AsInteger(), linha->FieldByName(u"MSG").AsString(),
                linha->FieldByName(u"intProcessoId").AsInteger()};
    }

    // The distribution desk's workstation: the demonstration user "distribuidor"
    // (user 2, the user of Peticao()) on his own connection with the distribution
    // profile, opened on first use. What the screens run, the tests run here.
    Conexao& Mesa() {
        if (!mesa_) {
            mesa_ = std::make_unique<Conexao>();
            AbrirComoPerfil(*mesa_, Banco(), kDistribuidor);
        }
        return *mesa_;
    }

    void TearDown() override {
        mesa_.reset();
        BancoTeste::TearDown();
    }

    // On the distribution desk's workstation.
    Resultado Distribuir(const EntradaDistribuicao& e) { return Distribuir(Mesa(), e); }
    Resultado Distribuir(Conexao& conexao, const EntradaDistribuicao& e) {
        return Ler(ExecutarDistribuicao(conexao, e));
    }

    QVariant Valor(const QString& sql) {
        Query consulta(Admin(), sql);
        consulta.Open();
        return consulta.RecordCount() ? consulta.Fields(0).Value() : QVariant();
    }
    int Contar(const QString& sql) { return Valor(sql).toInt(); }

    int VaraDoProcesso(int processo) {
        Query consulta(
            Admin(),
            QStringLiteral("select d.intVaraId from tblProcessoReferencia r join tblDistribuicao d "
                           "on d.intDistribuicaoId = r.intDistribuicaoId and "
                           "d.intMunicipioComarcaId = r.intMunicipioComarcaId "
                           "where r.intMunicipioComarcaId = 2101 and r.intProcessoId = :p"));
        consulta.ParamByName(u"p") = processo;
        consulta.Open();
        return consulta.RecordCount() ? consulta.FieldByName(u"intVaraId").AsInteger() : 0;
    }

    // Distributions per court of the test competence: {smallest, largest}.
    std::pair<int, int> FaixaPorVara() {
        Query consulta(
            Admin(), QStringLiteral(
                         "select coalesce(min(n), 0) as menor, coalesce(max(n), 0) as maior from ("
                         "  select v.intVaraId, count(d.intDistribuicaoId) as n from tblVara v"
                         "    left join tblDistribuicao d on d.intVaraId = v.intVaraId and "
                         "d.intMunicipioComarcaId = 2101"
                         "   where v.intMunicipioComarcaId = 2101 and v.intVaraId between 90 and "
                         "94 group by v.intVaraId) x"));
        consulta.Open();
        return {consulta.FieldByName(u"menor").AsInteger(),
                consulta.FieldByName(u"maior").AsInteger()};
    }

    MensagensRoteiro mensagens;

  private:
    std::unique_ptr<Conexao> mesa_;
};

}  // namespace distribuicao_teste
