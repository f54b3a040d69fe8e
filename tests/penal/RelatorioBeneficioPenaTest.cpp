// The next beneficiaries: per fraction, the district's convicts whose
// benefit date is today or earlier, in whole days, without those in liberty
// nor another district's, in alphabetical order; the report's page with the
// chosen column on grey; the menu items that open it; the empty result and
// a profile that may not read convicts.

#include <gtest/gtest.h>

#include <QDate>
#include <optional>

#include "framework/AmbienteFormularios.h"
#include "penal/AberturasPenal.h"
#include "penal/RelatorioBeneficioPena.h"
#include "platform/db/Query.h"
#include "platform/relatorio/JanelaPrevia.h"
#include "support/ItemMenuTeste.h"
#include "support/PapeisTeste.h"

using namespace relatorio_beneficio_pena;

namespace {

// Sentences of 300 days (1/6 = 50, 1/5 = 60, 1/4 = 75, 1/3 = 100, 2/5 = 120,
// 1/2 = 150, 3/5 = 180, 2/3 = 200 days from the start), nothing remitted.
// GAMA started 99 days ago, so his third falls tomorrow; BETA 100 days ago
// late in the evening, so his third falls today; ALFA 300 days ago has every
// fraction; DELTA is in liberty; EPSILON serves in another district.
const char* const kSqlApenados = R"sql(
insert into tblApenado (intApenadoId, intMunicipioComarcaId, strApenado, bolSexo, dtaDataNascimento,
                        intApenadoStatusId, intRegimePenaId, intLocalCumprimentoPenaId,
                        dtaInicioPena, dtaTerminoPena, intPenaEmDias)
select id, comarca, nome, 'M', date '1990-04-02', status, 1, 1,
       (current_date - inicio) + time '23:30', current_date - inicio + 300, 300
  from (values (9720, 2101, 'GAMA DE TESTE', 1, 99), (9721, 2101, 'ALFA DE TESTE', 1, 300),
               (9722, 2101, 'BETA DE TESTE', 1, 100), (9723, 2101, 'DELTA DE TESTE', 4, 300),
               (9724, 2102, 'EPSILON DE TESTE', 1, 300)) as f(id, comarca, nome, status, inicio);
)sql";

class RelatorioBeneficioPena : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        ExecutarAdmin(QString::fromUtf8(kSqlApenados));
    }
    // The fixture's convicts the statement lists, in its order.
    QList<int> Listados(Fracao fracao) {
        Query q(sessao->Conexao, Sql(fracao));
        q.ParamByName("intMunicipioComarcaId") = 2101;
        q.Open();
        QList<int> ids;
        for (q.First(); !q.Eof(); q.Next()) {
            const int id = q.FieldByName("intApenadoId").AsInteger();
            if (id >= 9720 && id <= 9729) ids << id;
        }
        return ids;
    }
};

QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
    QStringList textos;
    for (int p = 0; p < doc.NumeroPaginas(); ++p)
        for (const auto& item : doc.ItensDoElemento(p, elemento)) textos.append(item.texto);
    return textos;
}

TEST_F(RelatorioBeneficioPena, ConvictosPorFracaoEmDiasInteiros) {
    // The consultation's menu shows the reports too.
    EntrarComoPapel(QStringLiteral("rolConsultaVEC"));
    const QList<int> todos{9721, 9722, 9720};
    const QList<int> ateHoje{9721, 9722};
    const QList<int> so300{9721};
    const struct {
        Fracao fracao;
        QList<int> esperado;
    } casos[] = {
        {Fracao::UmSexto, todos},     {Fracao::UmQuinto, todos},    {Fracao::UmQuarto, todos},
        {Fracao::UmTerco, ateHoje},   {Fracao::DoisQuintos, so300}, {Fracao::UmMeio, so300},
        {Fracao::TresQuintos, so300}, {Fracao::DoisTercos, so300},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(Dados(c.fracao).coluna);
        EXPECT_EQ(Listados(c.fracao), c.esperado);
    }
    EXPECT_EQ(
        Legenda(Fracao::UmTerco),
        QStringLiteral("Apenados com direito a benefícios por cumprimento de UM TERÇO da pena"));
    EXPECT_EQ(Legenda(Fracao::TresQuintos),
              QStringLiteral(
                  "Apenados com direito a benefícios por cumprimento de TRÊS QUINTOS da pena"));
}

// "A 1/3" of the menu previews the third's report: its lines, the caption,
// the grey column under "1/3" and its count.
TEST_F(RelatorioBeneficioPena, PaginaDoTercoPeloMenu) {
    EntrarComoPapel(QStringLiteral("rolVEC"));
    std::optional<relatorio::Documento> doc;
    ASSERT_TRUE(
        Imprimir(janela.get(), Fracao::UmTerco, [&](TFormRelatorioBasico& r) { doc = r.Gerar(); }));
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(doc->orientacao, QPageLayout::Landscape);
    const QStringList nomes = Textos(*doc, QStringLiteral("strApenado"));
    const int alfa = nomes.indexOf(QStringLiteral("ALFA DE TESTE"));
    const int beta = nomes.indexOf(QStringLiteral("BETA DE TESTE"));
    ASSERT_GE(alfa, 0);
    EXPECT_GT(beta, alfa);
    EXPECT_FALSE(nomes.contains(QStringLiteral("GAMA DE TESTE")));
    EXPECT_FALSE(nomes.contains(QStringLiteral("DELTA DE TESTE")));
    EXPECT_FALSE(nomes.contains(QStringLiteral("EPSILON DE TESTE")));
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(Textos(*doc, QStringLiteral("dtaUmTerco")).value(beta), hoje);
    EXPECT_EQ(Textos(*doc, QStringLiteral("intPenaEmDias")).value(beta),
              QStringLiteral("300 dias"));
    EXPECT_EQ(Textos(*doc, QStringLiteral("legenda")), QStringList{Legenda(Fracao::UmTerco)});
    EXPECT_EQ(Textos(*doc, QStringLiteral("QRExpr1")), QStringList{QString::number(nomes.size())});

    // The grey ground lies under the "1/3" heading and the line's 1/3 date.
    const auto cabecalho = doc->ItensDoElemento(0, QStringLiteral("realceCabecalho"));
    const auto linhas = doc->ItensDoElemento(0, QStringLiteral("realceLinha"));
    const auto datas = doc->ItensDoElemento(0, QStringLiteral("dtaUmTerco"));
    ASSERT_EQ(cabecalho.size(), 1);
    ASSERT_FALSE(linhas.isEmpty());
    ASSERT_FALSE(datas.isEmpty());
    EXPECT_EQ(cabecalho[0].preenchimento, QColor(0xD3, 0xD3, 0xD3));
    EXPECT_DOUBLE_EQ(linhas[0].ret.left(), datas[0].ret.left());
    EXPECT_DOUBLE_EQ(linhas[0].ret.width(), datas[0].ret.width());
    for (const char* outra : {"dtaUmSexto", "dtaUmMeio"})
        EXPECT_NE(doc->ItensDoElemento(0, QString::fromLatin1(outra)).value(0).ret.left(),
                  linhas[0].ret.left())
            << outra;

    // The menu's eight items reach the report; "A 1/3" previews it.
    AbridoresMenu abridores;
    RegistrarAberturasPenal(abridores);
    for (const char* item : {"PrximosBeneficiadosa11", "PrximosBeneficiadosa141",
                             "PrximosBeneficiados1", "A131", "A231", "A121", "A232", "A233"}) {
        const ItemMenuPrincipal* i = ItemDoMenu(item);
        ASSERT_TRUE(i) << item;
        EXPECT_TRUE(abridores.Procurar(*i)) << item;
    }
    const ItemMenuPrincipal* terco = ItemDoMenu("A131");
    JanelaDeTeste principal(janela.get());
    int previas = 0;
    AoAbrirModal<relatorio::JanelaPrevia>([&](relatorio::JanelaPrevia* previa) {
        ++previas;
        previa->reject();
    });
    (*abridores.Procurar(*terco))(principal, *terco);
    EXPECT_EQ(previas, 1);
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
}

// Nobody due: the information and no report; a profile whose menus do not
// reach the convicts: "Erro ao imprimir".
TEST_F(RelatorioBeneficioPena, NenhumResultadoEErro) {
    ExecutarAdmin(QStringLiteral(
        "update tblApenado set intApenadoStatusId = 4 where intMunicipioComarcaId = 2101"));
    EntrarComoPapel(QStringLiteral("rolVEC"));
    bool mostrado = false;
    EXPECT_FALSE(
        Imprimir(janela.get(), Fracao::UmSexto, [&](TFormRelatorioBasico&) { mostrado = true; }));
    EXPECT_FALSE(mostrado);
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Nenhum resultado encontrado")});
    mensagens.Limpar();

    EntrarComoPapel(QStringLiteral("rolCartorio"));
    EXPECT_FALSE(
        Imprimir(janela.get(), Fracao::UmSexto, [&](TFormRelatorioBasico&) { mostrado = true; }));
    EXPECT_FALSE(mostrado);
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Erro ao imprimir")});
}

}  // namespace
