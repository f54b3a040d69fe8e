// Linking witnesses and jurors to a case on the real database: order numbers
// that run 1, 2, ... and are never given again after an unlink, a person
// linked again keeping its one link (only the listing or the secrecy flag
// changes), the refusals, and two workstations linking to one case at once.

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "framework/AmbienteFormularios.h"
#include "platform/db/Conexao.h"
#include "platform/db/Query.h"
#include "support/EntradaPerfil.h"

namespace {

// One kind of link: its procedure, with the person and the value that goes
// with the link (arrolamento or secrecy flag), and the link table.
struct TipoVinculo {
    const char* nome;
    const char* sqlVincular;  // :processo, :pessoa, :valor
    const char* tabela;
    const char* colunaPessoa;
    const char* colunaOrdem;
    const char* colunaValor;
    const char* sqlPessoa;  // registers one person as the register screen, %1 its name: its key
    QVariant valor1;
    QVariant valor2;
};

const TipoVinculo kTipos[] = {
    {"testemunha", "select * from sp_VincularTestemunha(:processo, :pessoa, :valor, 2101)",
     "tblProcessoTestemunha", "intTestemunhaId", "intNumeroSequenciaTestemunha",
     "intTipoArrolamentoId",
     "insert into tblTestemunha (strTestemunha) values ('%1') returning intTestemunhaId", 1, 2},
    {"jurado", "select * from sp_VincularJurado(:processo, :pessoa, :valor, 2101)",
     "tblProcessoJurado", "intJuradoId", "intNumeroSequenciaJurado", "bolSegredoJustica",
     "select intJuradoId from sp_CadastrarJurado('%1', null, null, null, null, null, null, null,"
     " null, null, null, null, null, null, null, null, null, null, null, 'F', null, 3, null)",
     QStringLiteral("N"), QStringLiteral("S")},
};

struct Resposta {
    int erro = -1;
    QString msg;
    int ordem = 0;
};

Resposta Vincular(Conexao& conexao, const TipoVinculo& tipo, int processo, int pessoa,
                  const QVariant& valor) {
    Query q(conexao, QString::fromUtf8(tipo.sqlVincular));
    q.ParamByName("processo") = processo;
    q.ParamByName("pessoa") = pessoa;
    if (valor.isNull())
        q.ParamByName("valor").Clear();
    else if (valor.typeId() == QMetaType::Int)
        q.ParamByName("valor") = valor.toInt();
    else
        q.ParamByName("valor") = valor.toString();
    q.Open();
    return {q.FieldByName("erro").AsInteger(), q.FieldByName("msg").AsString(),
            q.Fields(3).AsInteger()};
}

class VinculoTestemunhaJuradoBancoTest : public AmbienteSessao {
  protected:
    // The witness and juror links of the registry office's menu.
    void SetUp() override {
        AmbienteSessao::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }

    int NovaPessoa(const TipoVinculo& tipo, const QString& nome) {
        Query pessoa(sessao->Conexao, QString::fromUtf8(tipo.sqlPessoa).arg(nome));
        pessoa.Open();
        return pessoa.Fields(0).AsInteger();
    }
    int Ordem(const TipoVinculo& tipo, int pessoa) {
        return Contar(QStringLiteral("select %1 from %2 where %3 = %4 and intProcessoId = 123"
                                     " and intMunicipioComarcaId = 2101")
                          .arg(QLatin1String(tipo.colunaOrdem), QLatin1String(tipo.tabela),
                               QLatin1String(tipo.colunaPessoa))
                          .arg(pessoa));
    }
    int Links(const TipoVinculo& tipo) {
        return Contar(QStringLiteral("select count(*) from %1 where intProcessoId = 123")
                          .arg(QLatin1String(tipo.tabela)));
    }
    // As the link screens unlink.
    void Desvincular(const TipoVinculo& tipo, int pessoa) {
        sessao->Conexao.Executar(
            QStringLiteral("delete from %1 where %2 = %3 and intProcessoId = 123"
                           " and intMunicipioComarcaId = 2101")
                .arg(QLatin1String(tipo.tabela), QLatin1String(tipo.colunaPessoa))
                .arg(pessoa));
    }
};

TEST_F(VinculoTestemunhaJuradoBancoTest, OrdensCorremENaoSeRepetemDepoisDeDesvincular) {
    for (const TipoVinculo& tipo : kTipos) {
        SCOPED_TRACE(tipo.nome);
        const int a = NovaPessoa(tipo, QStringLiteral("PRIMEIRA PESSOA"));
        const int b = NovaPessoa(tipo, QStringLiteral("SEGUNDA PESSOA"));
        const int c = NovaPessoa(tipo, QStringLiteral("TERCEIRA PESSOA"));
        EXPECT_EQ(Vincular(sessao->Conexao, tipo, 123, a, tipo.valor1).ordem, 1);
        EXPECT_EQ(Vincular(sessao->Conexao, tipo, 123, b, tipo.valor1).ordem, 2);
        // The last one unlinked: its number is not given again, nor is the first's.
        Desvincular(tipo, b);
        EXPECT_EQ(Vincular(sessao->Conexao, tipo, 123, c, tipo.valor1).ordem, 3);
        Desvincular(tipo, a);
        EXPECT_EQ(Vincular(sessao->Conexao, tipo, 123, a, tipo.valor1).ordem, 4);
        // Another case of the district counts on its own.
        EXPECT_EQ(Vincular(sessao->Conexao, tipo, 124, b, tipo.valor1).ordem, 1);
        EXPECT_EQ(Links(tipo), 2);
    }
}

TEST_F(VinculoTestemunhaJuradoBancoTest, VincularDeNovoMudaSoOValorDoVinculo) {
    for (const TipoVinculo& tipo : kTipos) {
        SCOPED_TRACE(tipo.nome);
        const int a = NovaPessoa(tipo, QStringLiteral("PRIMEIRA PESSOA"));
        const int b = NovaPessoa(tipo, QStringLiteral("SEGUNDA PESSOA"));
        Vincular(sessao->Conexao, tipo, 123, a, tipo.valor1);
        Vincular(sessao->Conexao, tipo, 123, b, tipo.valor1);
        const Resposta r = Vincular(sessao->Conexao, tipo, 123, a, tipo.valor2);
        EXPECT_EQ(r.erro, 0);
        EXPECT_EQ(r.ordem, 1);
        EXPECT_EQ(Links(tipo), 2);
        EXPECT_EQ(Ordem(tipo, a), 1);
        const QString valor = QStringLiteral("select %1::text from %2 where %3 = %4")
                                  .arg(QLatin1String(tipo.colunaValor), QLatin1String(tipo.tabela),
                                       QLatin1String(tipo.colunaPessoa));
        EXPECT_EQ(Valor(valor.arg(a)).toString(), tipo.valor2.toString());
        EXPECT_EQ(Valor(valor.arg(b)).toString(), tipo.valor1.toString());
        // The next new link still follows the largest number given.
        const int c = NovaPessoa(tipo, QStringLiteral("TERCEIRA PESSOA"));
        EXPECT_EQ(Vincular(sessao->Conexao, tipo, 123, c, tipo.valor1).ordem, 3);
    }
}

TEST_F(VinculoTestemunhaJuradoBancoTest, RecusasNaoGravamNada) {
    const TipoVinculo& testemunha = kTipos[0];
    const TipoVinculo& jurado = kTipos[1];
    const int t = NovaPessoa(testemunha, QStringLiteral("TESTEMUNHA"));
    const int j = NovaPessoa(jurado, QStringLiteral("JURADO"));
    const struct {
        const char* nome;
        const TipoVinculo& tipo;
        int processo;
        int pessoa;
        QVariant valor;
        QString msg;
    } casos[] = {
        {"sem arrolamento", testemunha, 123, t, QVariant(),
         QStringLiteral("Campo Arrolamento tem de ser preenchido!")},
        {"arrolamento inexistente", testemunha, 123, t, 99,
         QStringLiteral("Campo Arrolamento tem de ser preenchido!")},
        {"testemunha fora do cadastro", testemunha, 123, t + 1000, 1,
         QStringLiteral("Testemunha não encontrada no cadastro.")},
        {"processo de outra comarca", testemunha, 999999, t, 1,
         QStringLiteral("Processo não encontrado nesta comarca.")},
        {"jurado fora do cadastro", jurado, 123, j + 1000, QStringLiteral("S"),
         QStringLiteral("Jurado não encontrado no cadastro.")},
        {"jurado em processo de outra comarca", jurado, 999999, j, QStringLiteral("S"),
         QStringLiteral("Processo não encontrado nesta comarca.")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const Resposta r =
            Vincular(sessao->Conexao, caso.tipo, caso.processo, caso.pessoa, caso.valor);
        EXPECT_EQ(r.erro, 1);
        EXPECT_EQ(r.msg, caso.msg);
    }
    EXPECT_EQ(Links(testemunha) + Links(jurado), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoNumeracaoVinculo")), 0);
}

// Two workstations linking to one case at once: the second waits for the
// first transaction and then takes the next number.
TEST_F(VinculoTestemunhaJuradoBancoTest, DuasEstacoesAoMesmoTempoRecebemOrdensDistintas) {
    for (const TipoVinculo& tipo : kTipos) {
        SCOPED_TRACE(tipo.nome);
        const int a = NovaPessoa(tipo, QStringLiteral("PRIMEIRA ESTACAO"));
        const int b = NovaPessoa(tipo, QStringLiteral("SEGUNDA ESTACAO"));
        // The same clerk at another workstation.
        Conexao outra;
        AbrirComoPerfil(outra, Banco(), kEscrivao);
        sessao->Conexao.Executar(QStringLiteral("begin"));
        const Resposta primeira = Vincular(sessao->Conexao, tipo, 123, a, tipo.valor1);
        auto segunda = std::async(std::launch::async, [&outra, &tipo, b] {
            return Vincular(outra, tipo, 123, b, tipo.valor1);
        });
        EXPECT_EQ(segunda.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
        sessao->Conexao.Executar(QStringLiteral("commit"));
        const Resposta r = segunda.get();
        EXPECT_EQ(primeira.ordem, 1);
        EXPECT_EQ(r.erro, 0);
        EXPECT_EQ(r.ordem, 2);
        EXPECT_EQ(Links(tipo), 2);
    }
}

}  // namespace
