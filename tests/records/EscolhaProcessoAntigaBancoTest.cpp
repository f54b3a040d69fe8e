// The older case chooser's procedures as the penal-execution court's clerk
// (execucao: sector 9610, no registry office) runs them: the case query's
// searches reshaped into case lines and person groups, the cases he may not
// see masked by the database (no id, a text that is no number), the lawyer
// searches kept to the district given, and no other menu role running them.

#include <gtest/gtest.h>

#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "records/EscolhaProcessoAntigaRegras.h"
#include "support/ConexaoPerfil.h"

namespace {

struct Linha {
    int pai = 0;
    QString item;
    QString subitem;
    std::optional<int> processo;
    bool mascarado = false;
};

QList<Linha> Linhas(Conexao& conexao, const QString& sql) {
    Query q(conexao, sql);
    q.Open();
    QList<Linha> linhas;
    for (q.First(); !q.Eof(); q.Next()) {
        Linha l;
        l.pai = q.FieldByName("intCodigoPai").AsInteger();
        l.item = q.FieldByName("item").AsString();
        l.subitem = q.FieldByName("subitem").AsString();
        if (!q.FieldByName("intProcessoId").IsNull())
            l.processo = q.FieldByName("intProcessoId").AsInteger();
        l.mascarado = q.FieldByName("bolMascarado").AsString() == QLatin1String("S");
        linhas << l;
    }
    return linhas;
}

// A line's case id as the chooser reads it must be the row's own, and none
// on a masked row.
void ConferirCoerencia(const QList<Linha>& linhas, bool porNumero) {
    for (const Linha& l : linhas) {
        const QString texto = porNumero ? l.item : l.subitem;
        SCOPED_TRACE(texto.toStdString());
        EXPECT_EQ(l.mascarado, !l.processo.has_value());
        EXPECT_EQ(escolha_antiga::IdDaLinha(texto), l.processo);
    }
}

class EscolhaProcessoAntigaBanco : public BancoTeste {};

TEST_F(EscolhaProcessoAntigaBanco, NumerosMascaramOQueASessaoNaoVe) {
    auto execucao = Estacao(Banco(), kExecucao);
    // Case 123 by its unique number: one open line.
    QList<Linha> linhas = Linhas(
        *execucao,
        QStringLiteral(
            "select * from SP_EscolherProcesso_NumeroUnico(123, 77, 2024, 4101, 2101, 1, 8, null, null)"));
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_TRUE(linhas[0].item.startsWith(QStringLiteral("123 - 0000123-77.2024.8.26.4101 - ")))
        << linhas[0].item.toStdString();
    EXPECT_EQ(linhas[0].processo, 123);
    ConferirCoerencia(linhas, true);

    // 125 is secret, of registry office 1; 203 secret and of childhood and
    // youth, whose line names its court.
    linhas =
        Linhas(*execucao,
               QStringLiteral(
                   "select * from SP_EscolherProcesso_NumeroAntigo(125, 2101, 1, 8, null, null)"));
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0].item, QStringLiteral("Processo em Segredo de Justiça "));
    EXPECT_TRUE(linhas[0].mascarado);
    ConferirCoerencia(linhas, true);
    Query vara(
        Admin(),
        QStringLiteral(
            "select upper(strVara) from SP_EscolherProcesso_NumeroAntigo_1(203, 2101, 1, 8, null, null, null)"));
    vara.Open();
    linhas =
        Linhas(*execucao,
               QStringLiteral(
                   "select * from SP_EscolherProcesso_NumeroAntigo(203, 2101, 1, 8, null, null)"));
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0].item,
              QStringLiteral("Processo em Segredo de Justiça na ") + vara.Fields(0).AsString());
    ConferirCoerencia(linhas, true);
    // A number the district lacks lists nothing.
    EXPECT_EQ(
        Linhas(
            *execucao,
            QStringLiteral(
                "select * from SP_EscolherProcesso_NumeroAntigo(999999, 2101, 1, 8, null, null)"))
            .size(),
        0);
}

TEST_F(EscolhaProcessoAntigaBanco, PessoasAgrupamProcessosESegredoNaoSeEscolhe) {
    auto execucao = Estacao(Banco(), kExecucao);
    const QList<Linha> partes = Linhas(
        *execucao,
        QStringLiteral(
            "select * from SP_EscolherProcesso_Parte('%jose aparecido da silva%', 2101, 'N', null, null, null,"
            " 1, 8, null, null, null)"));
    ASSERT_FALSE(partes.isEmpty());
    ConferirCoerencia(partes, false);
    QList<int> abertos;
    bool mascarado202 = false;
    for (const Linha& l : partes) {
        if (l.processo) abertos << *l.processo;
        // A group with an open case names its person's id; a masked one none.
        EXPECT_EQ(escolha_antiga::IdDoGrupo(l.item).has_value(), !l.mascarado)
            << l.item.toStdString();
        if (l.mascarado) {
            EXPECT_TRUE(l.subitem.startsWith(QStringLiteral("Segredo de Justiça na ")))
                << l.subitem.toStdString();
            mascarado202 = mascarado202 || l.subitem.endsWith(QStringLiteral(" - 202 - 000020"));
        }
    }
    EXPECT_TRUE(abertos.contains(123));
    EXPECT_TRUE(abertos.contains(124));
    EXPECT_FALSE(abertos.contains(202));
    EXPECT_TRUE(mascarado202);
    // One group line per person: every row of a group has the group's text.
    for (const Linha& a : partes)
        for (const Linha& b : partes)
            if (a.pai == b.pai) {
                EXPECT_EQ(a.item, b.item);
            }

    // The lawyer of 202 by name: that case is masked; in another district
    // the same name finds nothing of this one.
    const QList<Linha> advogado = Linhas(
        *execucao,
        QStringLiteral(
            "select * from SP_EscolherProcesso_Advogado(1, '%beatriz souza%', 'N', 2101, 1, 8, null, null, null)"));
    ASSERT_FALSE(advogado.isEmpty());
    ConferirCoerencia(advogado, false);
    for (const Linha& l : advogado) EXPECT_NE(l.processo, 202);
    EXPECT_TRUE(
        Linhas(
            *execucao,
            QStringLiteral(
                "select * from SP_EscolherProcesso_Advogado(1, '%beatriz souza%', 'N', 2103, 1, 8, null, null, null)"))
            .isEmpty());

    // A slip number finds its case, one group per datum.
    const QList<Linha> boleto = Linhas(
        *execucao,
        QStringLiteral(
            "select * from SP_EscolherProcesso_Outros(3, '12345678901%', 2101, 1, 8, null, null, null)"));
    ASSERT_FALSE(boleto.isEmpty());
    ConferirCoerencia(boleto, false);
    EXPECT_EQ(boleto[0].processo, 123);
    EXPECT_TRUE(boleto[0].item.startsWith(QStringLiteral("Boleto: 12345678901")))
        << boleto[0].item.toStdString();
}

TEST_F(EscolhaProcessoAntigaBanco, SoOMenuDeExecucaoPesquisa) {
    auto consulta = Estacao(Banco(), kConsultaExecucao);
    auto cartorio = Estacao(Banco(), kEscrivao);
    for (Conexao* c : {consulta.get(), cartorio.get()}) {
        try {
            Linhas(
                *c,
                QStringLiteral(
                    "select * from SP_EscolherProcesso_NumeroAntigo(123, 2101, 1, 8, null, null)"));
            ADD_FAILURE() << "pesquisa antiga aceita";
        } catch (const ErroBanco& erro) {
            EXPECT_EQ(erro.sqlState(), QStringLiteral("42501")) << erro.what();
        }
    }
}

}  // namespace
