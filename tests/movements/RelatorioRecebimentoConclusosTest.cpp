// The main window's report of conclusions: one step (sent to the judge, or
// returned to the secretariat), received or not, of the chosen court's
// office, within the period of the step's movement and of one judge. Run
// as the registry office's and the magistrate's profiles, whose menus
// reach it, over the demonstration conclusions:
//   2303 (court 1, judge 1) concluded 03/11/2025 09:10, not received
//   304  (court 1, judge 1) concluded 01/10/2025, received, returned by the
//        judge 02/10/2025 11:20, not received back
//   313  (court 2, judge 2) concluded 20/10/2025, received

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>

#include "framework/AmbienteFormularios.h"
#include "framework/FormSelecionarDataVaraJuiz.h"
#include "movements/FormRelatorioReceberProcessosConclusos.h"

namespace {

constexpr int kRecebidos = 0;
constexpr int kNaoRecebidos = 1;
constexpr int kTodos = 2;

class RelatorioRecebimentoConclusos : public AmbienteFormularios {
  protected:
    // The report of the filter, laid out as printed.
    relatorio::Documento Gerar(const FiltroPeriodoVaraJuiz& filtro) {
        TFormRelatorioReceberProcessosConclusos relatorio;
        relatorio.Preparar(sessao->ComarcaId, filtro);
        return relatorio.Gerar();
    }

    static QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
        QStringList r;
        for (int p = 0; p < doc.NumeroPaginas(); ++p)
            for (const auto& item : doc.ItensDoElemento(p, elemento)) r << item.texto;
        return r;
    }

    static FiltroPeriodoVaraJuiz Filtro(bool conclusos, int recebimento, std::optional<int> vara,
                                        std::optional<int> juiz = std::nullopt,
                                        std::optional<QDate> inicio = std::nullopt,
                                        std::optional<QDate> fim = std::nullopt) {
        FiltroPeriodoVaraJuiz f;
        f.conclusos = conclusos;
        f.recebimento = recebimento;
        f.vara = vara;
        f.juiz = juiz;
        f.inicio = inicio;
        f.fim = fim;
        return f;
    }
};

// Each step and reception choice lists its cases; the period is the step's
// own movement from the first day's midnight to the end of the last day;
// the judge is the one the case is with; without a court every office.
TEST_F(RelatorioRecebimentoConclusos, PassoRecebimentoPeriodoEJuiz) {
    EntrarComo(kEscrivao);
    const QDate d0110(2025, 10, 1), d0210(2025, 10, 2), d0211(2025, 11, 2), d0311(2025, 11, 3);
    const struct {
        const char* nome;
        FiltroPeriodoVaraJuiz filtro;
        QStringList processos;
    } casos[] = {
        {"conclusos não recebidos", Filtro(true, kNaoRecebidos, 1), {"2303"}},
        {"conclusos recebidos", Filtro(true, kRecebidos, 1), {"304"}},
        {"conclusos todos", Filtro(true, kTodos, 1), {"2303", "304"}},
        {"devolvidos não recebidos", Filtro(false, kNaoRecebidos, 1), {"304"}},
        {"devolvidos recebidos", Filtro(false, kRecebidos, 1), {}},
        {"devolvidos todos", Filtro(false, kTodos, 1), {"304"}},
        {"outra vara", Filtro(true, kRecebidos, 2), {"313"}},
        {"todas as varas", Filtro(true, kTodos, std::nullopt), {"2303", "304", "313"}},
        {"juiz 1", Filtro(true, kTodos, std::nullopt, 1), {"2303", "304"}},
        {"juiz 2", Filtro(true, kTodos, std::nullopt, 2), {"313"}},
        {"período no último dia", Filtro(true, kTodos, 1, std::nullopt, d0311, d0311), {"2303"}},
        {"período antes", Filtro(true, kTodos, 1, std::nullopt, d0110, d0211), {"304"}},
        // The returned step's date is the judge's movement, not the conclusion.
        {"devolução no período", Filtro(false, kTodos, 1, std::nullopt, d0210, d0210), {"304"}},
        {"só a conclusão no período", Filtro(false, kTodos, 1, std::nullopt, d0110, d0110), {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const relatorio::Documento doc = Gerar(caso.filtro);
        QStringList processos = Textos(doc, QStringLiteral("intProcessoId"));
        processos.sort();
        QStringList esperados = caso.processos;
        esperados.sort();
        EXPECT_EQ(processos, esperados);
        EXPECT_EQ(Textos(doc, QStringLiteral("QRExpr1")),
                  QStringList{QString::number(caso.processos.size())});
    }
}

// Titles, subtitle and period line follow the choices.
TEST_F(RelatorioRecebimentoConclusos, LegendasDasEscolhas) {
    EntrarComo(kEscrivao);
    const QDate dia(2025, 10, 2);
    const struct {
        FiltroPeriodoVaraJuiz filtro;
        const char* titulo;
        const char* subtitulo;
        const char* periodo;
    } casos[] = {
        {Filtro(true, kNaoRecebidos, 1), "RELATÓRIO DE PROCESSOS CONCLUSOS AO JUIZ",
         "-- Não recebidos --", "Sem período definido"},
        {Filtro(true, kRecebidos, 1), "RELATÓRIO DE PROCESSOS CONCLUSOS AO JUIZ", "-- Recebidos --",
         "Sem período definido"},
        {Filtro(false, kTodos, 1, std::nullopt, dia, dia.addDays(30)),
         "RELATÓRIO DE PROCESSOS DEVOLVIDOS PARA A SECRETARIA", "Recebidos e não recebidos",
         "Período de movimentações de 02/10/2025 e 01/11/2025"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.subtitulo);
        const relatorio::Documento doc = Gerar(caso.filtro);
        EXPECT_EQ(Textos(doc, QStringLiteral("Titulo")),
                  QStringList{QString::fromUtf8(caso.titulo)});
        EXPECT_EQ(Textos(doc, QStringLiteral("subTitulo")),
                  QStringList{QString::fromUtf8(caso.subtitulo)});
        EXPECT_EQ(Textos(doc, QStringLiteral("lblPeriodo")),
                  QStringList{QString::fromUtf8(caso.periodo)});
    }
}

// A conclusion the secretariat received back is finished, and still listed
// among the returned cases received, with its judge; the magistrate's
// profile reads the report as well.
TEST_F(RelatorioRecebimentoConclusos, DevolvidoRecebidoDeVoltaNoPerfilDoJuiz) {
    ExecutarAdmin(QStringLiteral(
        "update tblProtocoloProcessoConcluso set dtaMagistradoRecebimento = "
        "timestamp '2025-10-03 08:00', bolFinalizado = 'S' where intProcessoId = 304"));
    EntrarComo(kJuiz);
    const relatorio::Documento recebidos = Gerar(Filtro(false, kRecebidos, 1, 1));
    EXPECT_EQ(Textos(recebidos, QStringLiteral("intProcessoId")), QStringList{"304"});
    EXPECT_EQ(Textos(recebidos, QStringLiteral("Juiz")),
              QStringList{QStringLiteral("Otávio Brandão Leal")});
    EXPECT_EQ(Textos(recebidos, QStringLiteral("dtaMovimento")),
              QStringList{QStringLiteral("02/10/2025 11:20")});
    EXPECT_TRUE(Textos(Gerar(Filtro(false, kNaoRecebidos, 1, 1)), QStringLiteral("intProcessoId"))
                    .isEmpty());
}

// A court linked to no registry office lists nothing; every court still
// lists the case of that office.
TEST_F(RelatorioRecebimentoConclusos, VaraSemSecretariaNaoListaNada) {
    ExecutarAdmin(QStringLiteral(
        "delete from tblVaraCartorio where intVaraId = 2 and intMunicipioComarcaId = 2101"));
    EntrarComo(kEscrivao);
    const relatorio::Documento vara = Gerar(Filtro(true, kTodos, 2));
    EXPECT_TRUE(Textos(vara, QStringLiteral("intProcessoId")).isEmpty());
    EXPECT_EQ(Textos(vara, QStringLiteral("QRExpr1")), QStringList{"0"});
    EXPECT_TRUE(Textos(Gerar(Filtro(true, kTodos, std::nullopt)), QStringLiteral("intProcessoId"))
                    .contains(QStringLiteral("313")));
}

}  // namespace
