#include <gtest/gtest.h>

#include <QGuiApplication>
#include <stdexcept>

#include "framework/AmbienteFormularios.h"
#include "framework/FormRelatorioBasico.h"
#include "framework/LancamentoRelatorio.h"

namespace {

using namespace lancamento;

// Choice to value: "all" is a database NULL with the "all" caption, one item
// its id and its name.
TEST(LancamentoRelatorio, EscolhaDaValorELegenda) {
    struct Caso {
        const char* nome;
        Escolha escolha;
        QVariant valor;
        QString legenda;
    };
    const QString nome = QStringLiteral("2ª Vara Criminal");
    const Caso casos[] = {
        {"todas as varas", EscolhaVara(std::nullopt, nome), QVariant(),
         QStringLiteral("TODAS AS VARAS")},
        {"uma vara", EscolhaVara(2, nome), QVariant(2), nome},
        {"todos os juízes", EscolhaJuiz(std::nullopt, nome), QVariant(),
         QStringLiteral("TODOS OS JUÍZES")},
        {"um juiz", EscolhaJuiz(7, nome), QVariant(7), nome},
        {"todas as secretarias", EscolhaCartorio(std::nullopt, nome), QVariant(),
         QStringLiteral("TODAS AS SECRETARIAS")},
        {"uma secretaria", EscolhaCartorio(0, nome), QVariant(0), nome},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.escolha.valor.isNull(), c.valor.isNull());
        EXPECT_EQ(c.escolha.valor.isValid(), c.valor.isValid());
        if (c.valor.isValid()) {
            EXPECT_EQ(c.escolha.valor.toInt(), c.valor.toInt());
        }
        EXPECT_EQ(c.escolha.legenda, c.legenda);
    }
}

// A date-only end bound covers the whole last day, across a month and a year.
TEST(LancamentoRelatorio, PeriodoCobreOUltimoDiaInteiro) {
    const Periodo p = LimitesPeriodo(QDate(2024, 2, 1), QDate(2024, 12, 31));
    EXPECT_EQ(p.inicio, QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
    EXPECT_EQ(p.fimExclusivo, QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
    EXPECT_EQ(LimitesPeriodo(QDate(2024, 2, 29), QDate(2024, 2, 29)).fimExclusivo,
              QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    EXPECT_EQ(LegendaPeriodo(QStringLiteral("PERÍODO DE "), QDate(2024, 2, 1),
                             QStringLiteral(" A "), QDate(2024, 12, 31)),
              QStringLiteral("PERÍODO DE 01/02/2024 A 31/12/2024"));
}

// Markers are whole lines: "--1" never touches "--10" nor a marker within a
// line; numbered markers keep their case, named ones do not; every line of
// the marker is replaced.
TEST(LancamentoRelatorio, MarcadorSoComoLinhaInteira) {
    const QString sql = QStringLiteral(
        "select 1\n"
        "--1\n"
        "--10\n"
        "  --1  \n"
        "and x = 1 --1\n"
        "--PESQUISA1\n"
        "--Pesquisa1");
    struct Caso {
        const char* marcador;
        const char* esperado;
    };
    const Caso casos[] = {
        {"--1", "select 1\nand a = :a\n--10\nand a = :a\nand x = 1 --1\n--PESQUISA1\n--Pesquisa1"},
        {"--10", "select 1\n--1\nand a = :a\n  --1  \nand x = 1 --1\n--PESQUISA1\n--Pesquisa1"},
        {"--pesquisa1", "select 1\n--1\n--10\n  --1  \nand x = 1 --1\nand a = :a\nand a = :a"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.marcador);
        EXPECT_EQ(TrocarMarcador(sql, QString::fromUtf8(c.marcador), QStringLiteral("and a = :a")),
                  QString::fromUtf8(c.esperado));
    }
    // A statement that lacks the marker is the program's fault, and so is a
    // numbered marker asked for in another case ("--01" is not "--1").
    EXPECT_THROW(TrocarMarcador(sql, QStringLiteral("--2"), QStringLiteral("and b = :b")),
                 std::logic_error);
    EXPECT_THROW(TrocarMarcador(sql, QStringLiteral("--01"), QStringLiteral("and b = :b")),
                 std::logic_error);
}

// The dialog is shown until it is cancelled; a failed report ends the loop.
TEST(LancamentoRelatorio, RepeteAteCancelarOuFalhar) {
    struct Caso {
        const char* nome;
        int aceites;     // times the dialog returns "Imprimir" before "cancel"
        int falhaNaVez;  // the launch that fails (0: none)
        int lancados;
        int dialogos;
    };
    const Caso casos[] = {
        {"cancelado de início", 0, 0, 0, 1},
        {"três relatórios", 3, 0, 3, 4},
        {"falha no segundo", 3, 2, 1, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        int dialogos = 0, tentativas = 0;
        const int lancados = RepetirAteCancelar([&] { return ++dialogos <= c.aceites; },
                                                [&] { return ++tentativas != c.falhaNaVez; });
        EXPECT_EQ(lancados, c.lancados);
        EXPECT_EQ(dialogos, c.dialogos);
    }
}

// What a log line says, for the launch test to read.
QStringList* registroLog = nullptr;
void GuardarLog(QtMsgType, const QMessageLogContext&, const QString& texto) {
    if (registroLog) registroLog->append(texto);
}

// The launch machinery over a reference table, as the owner: no menu's
// profile is involved.
class LancamentoRelatorioBanco : public AmbienteFormularios {};

// A report whose destruction the test sees.
class TRelatorioVigiado : public TFormRelatorioBasico {
  public:
    explicit TRelatorioVigiado(bool& vivo) : vivo_(vivo) { vivo_ = true; }
    ~TRelatorioVigiado() override { vivo_ = false; }

  private:
    bool& vivo_;
};

// The statement runs under the hourglass; the preview comes with the cursor
// restored; the report is gone when the launch returns.
TEST_F(LancamentoRelatorioBanco, RelatorioLiberadoAntesDeVoltar) {
    bool vivo = false;
    bool ampulhetaAoMontar = false, cursorLivreAoMostrar = false, vivoAoMostrar = false;
    const bool ok = LancarRelatorio(
        [&] {
            const QCursor* cursor = QGuiApplication::overrideCursor();
            ampulhetaAoMontar = cursor && cursor->shape() == Qt::WaitCursor;
            auto r = std::make_unique<TRelatorioVigiado>(vivo);
            r->sqlPrincipal.setSql(QStringLiteral("select strMunicipio from tblMunicipio"));
            r->sqlPrincipal.Open();
            return r;
        },
        [&](TFormRelatorioBasico& r) {
            cursorLivreAoMostrar = QGuiApplication::overrideCursor() == nullptr;
            vivoAoMostrar = vivo && r.sqlPrincipal.Active();
        });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(ampulhetaAoMontar);
    EXPECT_TRUE(cursorLivreAoMostrar);
    EXPECT_TRUE(vivoAoMostrar);
    EXPECT_FALSE(vivo);
    EXPECT_TRUE(mensagens.registros.isEmpty());
}

// A failing statement: the clerk reads the system's text, never the
// server's English, which goes to the log; nothing is previewed, the cursor
// is back and the report freed.
TEST_F(LancamentoRelatorioBanco, FalhaAvisaEmPortuguesEVaiAoLog) {
    QStringList log;
    registroLog = &log;
    const QtMessageHandler anterior = qInstallMessageHandler(GuardarLog);
    bool vivo = false, mostrou = false;
    const bool ok = LancarRelatorio(
        [&] {
            auto r = std::make_unique<TRelatorioVigiado>(vivo);
            r->sqlPrincipal.setSql(QStringLiteral("select * from tblQueNaoExiste"));
            r->sqlPrincipal.Open();
            return r;
        },
        [&](TFormRelatorioBasico&) { mostrou = true; });
    qInstallMessageHandler(anterior);
    registroLog = nullptr;

    EXPECT_FALSE(ok);
    EXPECT_FALSE(mostrou);
    EXPECT_FALSE(vivo);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Erro);
    EXPECT_TRUE(mensagens.Ultima().startsWith(kFalhaRelatorio)) << mensagens.Ultima().toStdString();
    EXPECT_FALSE(mensagens.Ultima().contains(QStringLiteral("does not exist")));
    EXPECT_TRUE(log.join('\n').contains(QStringLiteral("tblquenaoexiste")))
        << log.join('\n').toStdString();
}

}  // namespace
