// The printed protocol of a sending of intermediate petitions: only the
// petitions of that sending, with their sectors, filers and cases.

#include <gtest/gtest.h>

#include <QStringList>

#include "framework/AmbienteFormularios.h"
#include "intake/FormRelatorioProtocoloPetIntermediaria.h"
#include "platform/db/Query.h"

namespace {

QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
    QStringList textos;
    for (int p = 0; p < doc.NumeroPaginas(); ++p)
        for (const auto& item : doc.ItensDoElemento(p, elemento)) textos.append(item.texto);
    return textos;
}

using ProtocoloPetIntermediaria = AmbienteFormularios;

// Demonstration petitions 2 (case 123, filed by a party of the case)
// and 3 (case 124, a filer not linked to the case) wait at the distribution
// for the registry office; the desk, whose menu sends them, sends 2 and 3
// and leaves 4 pending.
TEST_F(ProtocoloPetIntermediaria, SoAsPeticoesDoEnvio) {
    ExecutarAdmin(
        QStringLiteral("create or replace function getdate() returns timestamp"
                       " language sql stable as $$ select timestamp '2026-12-16 10:00' $$"));
    EntrarComo(kDistribuidor);
    for (int peticao : {2, 3}) {
        Query envio(sessao->Conexao,
                    QStringLiteral("select * from SP_EnviarPeticaoIntermediaria(2101, :p, :u)"));
        envio.ParamByName("p") = peticao;
        envio.ParamByName("u") = sessao->UsuarioId;
        envio.Open();
        ASSERT_EQ(envio.FieldByName("erro").AsInteger(), 0)
            << envio.FieldByName("MSG").AsString().toStdString();
    }
    TFormRelatorioProtocoloPetIntermediaria relatorio;
    relatorio.Preparar({2, 3, 4});
    const relatorio::Documento doc = relatorio.Gerar();
    ASSERT_EQ(doc.NumeroPaginas(), 1);
    EXPECT_EQ(Textos(doc, QStringLiteral("intPeticaoIntermediariaId")),
              (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(Textos(doc, QStringLiteral("intProcessoId")),
              (QStringList{QStringLiteral("123"), QStringLiteral("124")}));
    // The filer's whole name, however many lines it takes.
    const QString partes = Textos(doc, QStringLiteral("strParte")).join(u' ');
    EXPECT_TRUE(partes.contains(QStringLiteral("CARLOS EDUARDO MENDES"))) << partes.toStdString();
    EXPECT_EQ(Textos(doc, QStringLiteral("strNumeroUnico")).value(0).size(), 25);
    EXPECT_EQ(Textos(doc, QStringLiteral("strSetorOrigem")),
              QStringList{QStringLiteral("Distribuição")});
    EXPECT_EQ(Textos(doc, QStringLiteral("strSetorDestinoResumo")),
              QStringList{QStringLiteral("Cartório do 1º Ofício - 1ª Vara Cível")});
    EXPECT_EQ(Textos(doc, QStringLiteral("QRExpr1")), QStringList{QStringLiteral("2")});

    // Nothing sent, nothing listed.
    relatorio.Preparar({});
    EXPECT_EQ(Textos(relatorio.Gerar(), QStringLiteral("intPeticaoIntermediariaId")),
              QStringList{});
}

}  // namespace
