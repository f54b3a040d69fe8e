// The progress window of a long statement: a statement stopped by its
// time-out is a failure, not a cancel; one that ends runs through, the window
// painting meanwhile; neither leaves the connection waiting.

#include <gtest/gtest.h>

#include "framework/AmbienteFormularios.h"
#include "framework/ProgressoRelatorio.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace {

using ProgressoRelatorio = AmbienteFormularios;

TEST_F(ProgressoRelatorio, TempoLimiteFalhaEConsultaQueTerminaAbre) {
    EntrarComoPapel(QStringLiteral("rolCartorio"));
    {
        Query lenta(sessao->Conexao, QStringLiteral("select pg_sleep(3)"));
        lenta.CommandTimeout = 1;
        bool falhou = false;
        try {
            AbrirComProgresso(janela.get(), QStringLiteral("Lento"), lenta);
        } catch (const ErroBanco& erro) {
            falhou = erro.sqlState() == u"57014";
        }
        EXPECT_TRUE(falhou);
        EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    }
    Query rapida(
        sessao->Conexao,
        QStringLiteral("select n from generate_series(1, 3) n where pg_sleep(0.1) is not null"));
    EXPECT_TRUE(AbrirComProgresso(janela.get(), QStringLiteral("Rápido"), rapida));
    EXPECT_EQ(rapida.RecordCount(), 3);
    // The wait is over: the connection blocks again for the next statement.
    EXPECT_FALSE(sessao->Conexao.AoAguardar);
}

}  // namespace
