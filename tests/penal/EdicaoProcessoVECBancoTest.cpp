// The execution case edited again from the registration: its articles saved
// with the case in the one transaction (kept rows untouched, removed rows
// deleted, new rows keyed by the database), a case found by its number only
// among the convict's cases of the district, read back as it was saved for
// either origin; the party's other case that the registration asks about;
// and the texts of the registration's questions.

#include <gtest/gtest.h>

#include "penal/InstauracaoProcessoVEC.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "support/ConexaoPerfil.h"

using namespace instauracao_vec;

namespace {

// Convicts 9767 and 9768 of the demonstration district, with no case yet.
const char* const kSqlApenados = R"sql(
insert into tblApenado (intApenadoId, intMunicipioComarcaId, strApenado, intApenadoStatusId)
    values (9767, 2101, 'APENADO EDITADO', 1), (9768, 2101, 'OUTRO APENADO EDITADO', 1);
)sql";

ArtigoProcessoVEC Artigo(int artigoId, const char* complemento) {
    ArtigoProcessoVEC a;
    a.ArtigoId = artigoId;
    a.Complemento = QString::fromUtf8(complemento);
    return a;
}

DadosProcessoVEC Dados() {
    DadosProcessoVEC d;
    d.ComarcaId = 2101;
    d.ApenadoId = 9767;
    d.NumeroConhecimento = QStringLiteral("123");
    d.ParteId = 96101;
    d.ParteVinculada = true;
    d.Vulgo = QStringLiteral("ZÉ");
    d.JuizOrigem = QStringLiteral("DR. JUIZ");
    d.PraticaCrime = QDate(2019, 5, 2);
    d.CrimeId = 1;
    d.RegimePenaId = 2;
    d.PenaAno = 2;
    d.PenaMes = 3;
    d.PenaDia = 25;
    d.InicioPena = QDate(2020, 1, 10);
    d.TerminoPena = QDate(2022, 5, 5);
    d.Preso = true;
    d.Multa = true;
    d.DiasMulta = 10;
    d.Sala = QStringLiteral("SALA 9");
    d.Artigos = {Artigo(1, "caput"), Artigo(4, "")};
    return d;
}

class EdicaoProcessoVECBanco : public BancoTestePerfil {
  protected:
    void SetUp() override {
        BancoTestePerfil::SetUp();
        ExecutarAdmin(QString::fromUtf8(kSqlApenados));
        Conectar(estacao, kExecucao);
    }

    QString Ler(const QString& sql) {
        Query q(Admin(), sql);
        q.Open();
        return q.Fields(0).AsString();
    }

    // The case's articles as "article:complement", in key order.
    QString ArtigosGravados(int processo) {
        return Ler(QStringLiteral("select string_agg(intArtigoId || ':' || coalesce(strComplemento,"
                                  " '-'), ' ' order by intProcessoVECArtigoId)"
                                  " from tblProcessoVECArtigo where intProcessoVECId = %1"
                                  " and intMunicipioComarcaId = 2101")
                       .arg(processo));
    }

    Conexao estacao;
};

TEST_F(EdicaoProcessoVECBanco, ArtigosGravadosComOProcessoELidosDeNovo) {
    const ProcessoInstaurado novo = InstaurarProcessoVEC(estacao, Dados());
    EXPECT_EQ(ArtigosGravados(novo.ProcessoVECId), QStringLiteral("1:caput 4:-"));

    const std::optional<ProcessoCarregado> lido =
        CarregarProcessoVEC(estacao, 2101, 9767, QStringLiteral("9767.1"));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->ProcessoVECId, novo.ProcessoVECId);
    EXPECT_EQ(lido->Sequencial, 1);
    EXPECT_EQ(lido->NomeParte, QStringLiteral("JOSÉ APARECIDO NUNES"));
    const DadosProcessoVEC& d = lido->Dados;
    EXPECT_FALSE(d.OutraOrigem);
    EXPECT_EQ(d.NumeroConhecimento, QStringLiteral("123"));
    // A case of this district shows its own district.
    EXPECT_EQ(d.MunicipioOutraOrigemId, 2101);
    EXPECT_EQ(d.JuizOrigem, QStringLiteral("DR. JUIZ"));
    EXPECT_EQ(d.PraticaCrime, QDate(2019, 5, 2));
    EXPECT_EQ(d.ParteId, 96101);
    EXPECT_EQ(d.RegimePenaId, 2);
    EXPECT_EQ((QList<int>{d.PenaAno, d.PenaMes, d.PenaDia}), (QList<int>{2, 3, 25}));
    EXPECT_EQ(d.TerminoPena, QDate(2022, 5, 5));
    EXPECT_TRUE(d.Preso);
    EXPECT_FALSE(d.Foragido);
    EXPECT_TRUE(d.Multa);
    EXPECT_EQ(d.DiasMulta, std::optional<int>(10));
    EXPECT_EQ(d.Sala, QStringLiteral("SALA 9"));
    EXPECT_TRUE(d.Predio.isEmpty());
    ASSERT_EQ(d.Artigos.size(), 2);
    EXPECT_GT(d.Artigos[0].ProcessoVECArtigoId, 0);
    EXPECT_EQ(d.Artigos[0].ArtigoId, 1);
    EXPECT_EQ(d.Artigos[0].Complemento, QStringLiteral("caput"));
    EXPECT_FALSE(d.Artigos[0].NumeroLei.isEmpty());
    EXPECT_FALSE(d.Artigos[0].NumeroArtigo.isEmpty());

    // Another workstation adds an article to the case meanwhile.
    Conexao outra;
    Conectar(outra, kExecucao);
    DadosProcessoVEC daOutra = d;
    daOutra.Artigos = {Artigo(2, "outra estação")};
    AtualizarProcessoVEC(outra, novo.ProcessoVECId, daOutra);

    // Saved again without the first article and with a new one: the one
    // that stays keeps its key, the other workstation's row stays too.
    DadosProcessoVEC editado = d;
    const int mantido = d.Artigos[1].ProcessoVECArtigoId;
    editado.Artigos = {d.Artigos[1], Artigo(1, "tentativa")};
    editado.ArtigosRemovidos = {d.Artigos[0].ProcessoVECArtigoId};
    AtualizarProcessoVEC(estacao, novo.ProcessoVECId, editado);
    EXPECT_EQ(ArtigosGravados(novo.ProcessoVECId),
              QStringLiteral("4:- 2:outra estação 1:tentativa"));
    EXPECT_EQ(ArtigosDoProcesso(estacao, 2101, novo.ProcessoVECId).first().ProcessoVECArtigoId,
              mantido);
    // Saved again as it is: nothing removed, nothing added.
    editado.Artigos = ArtigosDoProcesso(estacao, 2101, novo.ProcessoVECId);
    editado.ArtigosRemovidos.clear();
    AtualizarProcessoVEC(estacao, novo.ProcessoVECId, editado);
    EXPECT_EQ(ArtigosGravados(novo.ProcessoVECId),
              QStringLiteral("4:- 2:outra estação 1:tentativa"));
}

TEST_F(EdicaoProcessoVECBanco, ArtigoRecusadoNaoDeixaProcesso) {
    // An article that does not exist, after two good ones: the case, its
    // link, its calculation and the good articles go too.
    const QString contar = QStringLiteral(
        "select (select count(*) from tblProcessoVECArtigo) || '|' ||"
        " (select count(*) from tblProcessoRelacionadoVEC) || '|' ||"
        " (select count(*) from tblCalculoPena)");
    const QString antes = Ler(contar);
    DadosProcessoVEC d = Dados();
    d.Artigos.append(Artigo(987654, "inexistente"));
    EXPECT_THROW(InstaurarProcessoVEC(estacao, d), ErroBanco);
    EXPECT_EQ(Ler(QStringLiteral("select count(*) from tblProcessoVEC where intApenadoId = 9767")),
              QStringLiteral("0"));
    EXPECT_EQ(Ler(contar), antes);
}

TEST_F(EdicaoProcessoVECBanco, OutraOrigemLidaDoVinculo) {
    // A number of another origin that is no integer: the link tells the origin.
    DadosProcessoVEC d = Dados();
    d.OutraOrigem = true;
    d.NumeroConhecimento = QStringLiteral("0001234-56.2019.8.26.0001");
    d.MunicipioOutraOrigemId = 2102;
    d.VaraOutraOrigem = QStringLiteral("VARA ÚNICA");
    d.Artigos.clear();
    InstaurarProcessoVEC(estacao, d);
    const std::optional<ProcessoCarregado> lido =
        CarregarProcessoVEC(estacao, 2101, 9767, QStringLiteral(" 9767.1 "));
    ASSERT_TRUE(lido);
    EXPECT_TRUE(lido->Dados.OutraOrigem);
    EXPECT_EQ(lido->Dados.NumeroConhecimento, QStringLiteral("0001234-56.2019.8.26.0001"));
    EXPECT_EQ(lido->Dados.MunicipioOutraOrigemId, 2102);
    EXPECT_EQ(lido->Dados.VaraOutraOrigem, QStringLiteral("VARA ÚNICA"));
    EXPECT_TRUE(lido->Dados.Artigos.isEmpty());
}

TEST_F(EdicaoProcessoVECBanco, NumeroSoDosProcessosDoApenadoNaComarca) {
    InstaurarProcessoVEC(estacao, Dados());
    // Another convict's case, a case of another district, a number nobody has.
    EXPECT_FALSE(CarregarProcessoVEC(estacao, 2101, 9768, QStringLiteral("9767.1")));
    EXPECT_FALSE(CarregarProcessoVEC(estacao, 2102, 9767, QStringLiteral("9767.1")));
    EXPECT_FALSE(CarregarProcessoVEC(estacao, 2101, 9767, QStringLiteral("9767.2")));
    EXPECT_TRUE(CarregarProcessoVEC(estacao, 2101, 57, QStringLiteral("57.1")));
}

TEST_F(EdicaoProcessoVECBanco, OutroProcessoDaParteNaComarca) {
    EXPECT_EQ(OutroProcessoDaParte(estacao, 2101, 96101), std::optional<QString>("57.1"));
    EXPECT_EQ(OutroProcessoDaParte(estacao, 2102, 96101), std::nullopt);
    // A party with no execution case.
    EXPECT_EQ(OutroProcessoDaParte(estacao, 2101, 2305), std::nullopt);
}

TEST(InstauracaoPerguntas, TextosDasPerguntasEArtigoRepetido) {
    EXPECT_EQ(PerguntaParteEmOutroProcesso(QStringLiteral("JOSÉ"), 96101, QStringLiteral("57.1")),
              QStringLiteral("A Parte: JOSÉ(96101)\n já foi cadastrada em outro(s) processo(s).\n"
                             "Processo VEC: 57.1.\n\nDeseja continuar assim mesmo?"));
    EXPECT_EQ(PerguntaVincularParte({QStringLiteral("1 - ANA"), QStringLiteral("2 - RUI")}),
              QStringLiteral("Não foi encontrada uma parte vinculada a este apenado para o "
                             "processo informado. \n\nLista de partes encontradas: 1 - ANA\n"
                             "2 - RUI\n\nDesejar vincular uma dessas partes agora?"));
    const QList<ArtigoProcessoVEC> artigos = {Artigo(1, "caput"), Artigo(4, "")};
    EXPECT_TRUE(ArtigoIncluido(artigos, 4));
    EXPECT_FALSE(ArtigoIncluido(artigos, 2));
    EXPECT_FALSE(ArtigoIncluido({}, 1));
}

}  // namespace
