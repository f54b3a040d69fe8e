// The bailiff productivity: the database's two functions on the
// demonstration's year of the central of writs (2025: three writs a month,
// two of Marta, who takes part in the central, one of Rogério, who does not),
// and the filter dialog of the three menus that open it, with its reports
// laid out instead of previewed.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/FormRelatorioBasico.h"
#include "platform/db/Query.h"
#include "writs/FormSelecionarDataSecretaria.h"

namespace {

QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
    QStringList textos;
    for (int p = 0; p < doc.NumeroPaginas(); ++p)
        for (const auto& item : doc.ItensDoElemento(p, elemento)) textos.append(item.texto);
    return textos;
}

class ProdutividadeOficiais : public AmbienteFormularios {
  protected:
    // "name IP/IN/total" per line of the synthetic function.
    QStringList Sintetico(const QDate& inicio, const QDate& fim, const QVariant& cartorio,
                          const QVariant& oficial, char central, int comarca = 2101) {
        Query q(sessao->Conexao,
                QStringLiteral("select * from sp_ProdutividadeOficialSintetico(:i, :f,"
                               " :c::integer, :o::integer, :m, :s)"));
        q.ParamByName("i") = inicio;
        q.ParamByName("f") = fim;
        q.ParamByName("c") = cartorio;
        q.ParamByName("o") = oficial;
        q.ParamByName("m") = comarca;
        q.ParamByName("s") = QString(QChar::fromLatin1(central));
        q.Open();
        QStringList linhas;
        for (q.First(); !q.Eof(); q.Next())
            linhas << QStringLiteral("%1 %2/%3/%4")
                          .arg(q.FieldByName("strOficialJustica").AsString(),
                               q.FieldByName("QtdIntimacaoPositiva").AsString(),
                               q.FieldByName("QtdIntimacaoNegativa").AsString(),
                               q.FieldByName("QtdIntimacao").AsString());
        return linhas;
    }
    // "writ:situation:IP/IN" per line of the analytic function, all offices and bailiffs.
    QStringList Analitico(const QDate& inicio, const QDate& fim) {
        Query q(sessao->Conexao,
                QStringLiteral("select * from sp_ProdutividadeOficialAnalitico(:i, :f,"
                               " null, null, 2101)"));
        q.ParamByName("i") = inicio;
        q.ParamByName("f") = fim;
        q.Open();
        QStringList linhas;
        for (q.First(); !q.Eof(); q.Next())
            linhas << QStringLiteral("%1:%2:%3/%4")
                          .arg(q.FieldByName("intMandadoId").AsString(),
                               q.FieldByName("strMandadoHistoricoSituacao").AsString(),
                               q.FieldByName("intQtdeIntimadoPositivo").AsString(),
                               q.FieldByName("intQtdeIntimadoNegativo").AsString());
        return linhas;
    }

    std::unique_ptr<TFormSelecionarDataSecretaria> Dialogo() {
        return std::make_unique<TFormSelecionarDataSecretaria>(janela.get());
    }
    static void Periodo(TFormSelecionarDataSecretaria& d, QDate inicio, QDate fim) {
        d.DataInicial->SetDate(inicio.startOfDay());
        d.DataFinal->SetDate(fim.startOfDay());
    }
    // The accepted dialog's report, laid out.
    relatorio::Documento Imprimir(TFormSelecionarDataSecretaria& d) {
        std::optional<relatorio::Documento> doc;
        EXPECT_TRUE(ImprimirProdutividadeOficial(d, [&](TFormRelatorioBasico& relatorio) {
            doc = relatorio.Gerar();
        })) << mensagens.Textos().join(u'|').toStdString();
        return doc.value_or(relatorio::Documento{});
    }
};

const QDate kJan1(2025, 1, 1);
const QDate kJan31(2025, 1, 31);
const QVariant kTodos;
const QString kMarta = QStringLiteral("Marta Ribeiro Azevedo");
const QString kRogerio = QStringLiteral("Rogério Pimentel Vasconcelos");

// Whole days, the office, the bailiff, the central's bailiffs and the
// district narrow the synthetic lines; a year sums them.
TEST_F(ProdutividadeOficiais, SinteticoPorPeriodoSecretariaOficialECentral) {
    EntrarComoPapel(QStringLiteral("rolCentralMandados"));
    struct Caso {
        const char* nome;
        QDate inicio, fim;
        QVariant cartorio, oficial;
        char central;
        int comarca;
        QStringList linhas;
    };
    const Caso casos[] = {
        {"janeiro",
         kJan1,
         kJan31,
         kTodos,
         kTodos,
         'N',
         2101,
         {kMarta + " 3/1/4", kRogerio + " 1/1/2"}},
        // 9301 came back on 5 January at 11:00; a one-day period holds it.
        {"um dia",
         QDate(2025, 1, 5),
         QDate(2025, 1, 5),
         kTodos,
         kTodos,
         'N',
         2101,
         {kMarta + " 2/0/2"}},
        {"dia anterior", QDate(2025, 1, 1), QDate(2025, 1, 4), kTodos, kTodos, 'N', 2101, {}},
        {"so a central", kJan1, kJan31, kTodos, kTodos, 'S', 2101, {kMarta + " 3/1/4"}},
        {"um oficial", kJan1, kJan31, kTodos, 1, 'N', 2101, {kRogerio + " 1/1/2"}},
        {"oficial fora da central", kJan1, kJan31, kTodos, 1, 'S', 2101, {}},
        {"a secretaria dos processos",
         kJan1,
         kJan31,
         1,
         kTodos,
         'N',
         2101,
         {kMarta + " 3/1/4", kRogerio + " 1/1/2"}},
        {"outra secretaria", kJan1, kJan31, 2, kTodos, 'N', 2101, {}},
        {"outro distrito", kJan1, kJan31, kTodos, kTodos, 'N', 2102, {}},
        {"o ano da central",
         kJan1,
         QDate(2025, 12, 31),
         kTodos,
         kTodos,
         'S',
         2101,
         {kMarta + " 36/12/48"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Sintetico(c.inicio, c.fim, c.cartorio, c.oficial, c.central, c.comarca),
                  c.linhas);
    }
}

// A writ counts once, on its latest return: recorded again in February, it
// leaves January and comes back under its new outcome.
TEST_F(ProdutividadeOficiais, AnaliticoContaADevolucaoMaisRecente) {
    EntrarComoPapel(QStringLiteral("rolOficialJustica"));
    EXPECT_EQ(Analitico(kJan1, kJan31),
              (QStringList{"9301:Cumprido (Central):2/0", "9302:Não Cumprido (Central):1/1",
                           "9303:Cumprido (Central):1/1"}));
    ExecutarAdmin(QStringLiteral(
        "insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId,"
        " dtaMandadoHistorico, intMandadoHistoricoSituacaoId, strMandadoHistorico)"
        " values (9302, 2101, '2025-02-20 10:00', 109, 'Cumprido na segunda tentativa')"));
    EXPECT_EQ(Analitico(kJan1, kJan31),
              (QStringList{"9301:Cumprido (Central):2/0", "9303:Cumprido (Central):1/1"}));
    const QStringList fevereiro = Analitico(QDate(2025, 2, 1), QDate(2025, 2, 28));
    EXPECT_TRUE(fevereiro.contains(QStringLiteral("9302:Cumprido (Central):1/1")))
        << fevereiro.join(u'|').toStdString();
    EXPECT_EQ(fevereiro.size(), 4);
}

// The registry office's clerk reports on his own office; the refusals stop
// the dialog, an accepted filter closes it and prints the synthetic lines.
TEST_F(ProdutividadeOficiais, EscrivaoTemASuaSecretariaFixa) {
    EntrarComo(kEscrivao);
    auto d = Dialogo();
    d->PrepararSecretaria();
    EXPECT_EQ(d->DataInicial->Date().date().day(), 1);
    EXPECT_EQ(d->DataInicial->Date().date().daysTo(d->DataFinal->Date().date()), 30);
    d->show();
    EXPECT_FALSE(d->bolTodasSecretarias->isChecked());
    EXPECT_FALSE(d->bolTodasSecretarias->isEnabled());
    EXPECT_EQ(d->intCartorioId->LookupValue(), QStringLiteral("1"));
    EXPECT_FALSE(d->intCartorioId->isEnabled());
    EXPECT_TRUE(d->bolTodosOficiasJustica->isChecked());
    EXPECT_FALSE(d->intOficialJusticaId->isEnabled());

    d->DataInicial->Limpar();
    d->cmdImprimirClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("A data inicial deve ser preenchida")});
    EXPECT_TRUE(d->Cancelado);
    mensagens.Limpar();
    Periodo(*d, kJan31, kJan1);
    d->cmdImprimirClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("A data final deve ser maior ou igual a data inicial")});
    EXPECT_TRUE(d->Cancelado);
    mensagens.Limpar();

    // Unticking "all bailiffs" asks for one.
    d->bolTodosOficiasJustica->setChecked(false);
    d->bolTodosOficiasJusticaClick();
    EXPECT_TRUE(d->intOficialJusticaId->isEnabled());
    Periodo(*d, kJan1, kJan31);
    d->cmdImprimirClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("O oficial de justiça deve ser informado")});
    mensagens.Limpar();
    d->bolTodosOficiasJustica->setChecked(true);
    d->bolTodosOficiasJusticaClick();

    d->cmdImprimirClick();
    EXPECT_FALSE(d->Cancelado);
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    const relatorio::Documento doc = Imprimir(*d);
    EXPECT_EQ(Textos(doc, QStringLiteral("strOficialJustica")), (QStringList{kMarta, kRogerio}));
    EXPECT_EQ(Textos(doc, QStringLiteral("QtdIntimacaoPositiva")), (QStringList{"3", "1"}));
    EXPECT_EQ(Textos(doc, QStringLiteral("QtdIntimacao")), (QStringList{"4", "2"}));
    EXPECT_EQ(Textos(doc, QStringLiteral("lblSecretaria")).value(0),
              d->intCartorioId->DisplayValue());
    EXPECT_EQ(Textos(doc, QStringLiteral("lblPeriodo")).value(0),
              QStringLiteral("Período: 01/01/2025 de 31/01/2025"));
}

// The central's analytic report lists every returned writ, the bailiff
// outside the central too, each bailiff on a page of his own with his totals.
TEST_F(ProdutividadeOficiais, AnaliticoDaCentralUmOficialPorPagina) {
    EntrarComo(kCentral);
    auto d = Dialogo();
    d->PrepararCentral();
    EXPECT_TRUE(d->chkSomenteCentral->isChecked());
    d->show();
    EXPECT_TRUE(d->bolTodasSecretarias->isChecked());
    EXPECT_TRUE(d->bolTodasSecretarias->isEnabled());
    d->rbAnalitico->setChecked(true);
    Periodo(*d, kJan1, kJan31);
    d->cmdImprimirClick();
    ASSERT_FALSE(d->Cancelado) << mensagens.Textos().join(u'|').toStdString();
    const relatorio::Documento doc = Imprimir(*d);
    EXPECT_EQ(Textos(doc, QStringLiteral("intMandadoId")), (QStringList{"9301", "9302", "9303"}));
    EXPECT_EQ(Textos(doc, QStringLiteral("lblOficialJustica")), (QStringList{kMarta, kRogerio}));
    EXPECT_EQ(Textos(doc, QStringLiteral("TotalDevolvidos")), (QStringList{"2", "1"}));
    EXPECT_EQ(Textos(doc, QStringLiteral("TotalIP")), (QStringList{"3", "1"}));
    EXPECT_EQ(Textos(doc, QStringLiteral("TotalIntimados")), (QStringList{"4", "2"}));
    EXPECT_EQ(doc.NumeroPaginas(), 2);
    EXPECT_EQ(doc.ItensDoElemento(1, QStringLiteral("lblOficialJustica")).value(0).texto, kRogerio);
}

// From the bailiff's menu his own bailiff is fixed, with every office, and the
// central's box follows whether he takes part in it; a user who is no
// bailiff gets the dialog free.
TEST_F(ProdutividadeOficiais, OficialDoMenuDoOficialFicaFixo) {
    EntrarComoPapel(QStringLiteral("rolOficialJustica"));
    {
        auto livre = Dialogo();
        livre->PrepararOficialJustica();
        EXPECT_FALSE(livre->FixarOficialJustica);
        EXPECT_FALSE(livre->chkSomenteCentral->isChecked());
    }
    ExecutarAdmin(QStringLiteral("update tblOficialJustica set intUsuarioId = %1"
                                 " where intOficialJusticaId = 7")
                      .arg(UsuarioDoPapel(Admin(), QStringLiteral("rolOficialJustica")).usuarioId));
    auto d = Dialogo();
    d->PrepararOficialJustica();
    EXPECT_TRUE(d->FixarOficialJustica);
    EXPECT_EQ(d->OficialJusticaFixo, QStringLiteral("7"));
    EXPECT_TRUE(d->chkSomenteCentral->isChecked());
    d->show();
    EXPECT_TRUE(d->bolTodasSecretarias->isChecked());
    EXPECT_FALSE(d->bolTodasSecretarias->isEnabled());
    EXPECT_FALSE(d->bolTodosOficiasJustica->isChecked());
    EXPECT_FALSE(d->bolTodosOficiasJustica->isEnabled());
    EXPECT_FALSE(d->intOficialJusticaId->isEnabled());
    EXPECT_EQ(d->intOficialJusticaId->LookupValue(), QStringLiteral("7"));
    Periodo(*d, kJan1, kJan31);
    d->cmdImprimirClick();
    ASSERT_FALSE(d->Cancelado) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Textos(Imprimir(*d), QStringLiteral("strOficialJustica")), QStringList{kMarta});
}

}  // namespace
