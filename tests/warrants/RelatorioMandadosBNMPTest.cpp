// The lists of the exchange with the national warrant database, printed by
// the clerk of the 1st registry office: demonstration cases 127 (2023) and
// 123 (2024) are the office's, 201 and 204 the criminal office's (2nd).

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QWidget>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "platform/relatorio/JanelaPrevia.h"
#include "support/ItemMenuTeste.h"
#include "warrants/AberturasMandadosPrisao.h"
#include "warrants/FormRelatorioMandadosPendentesBNMP.h"
#include "warrants/FormSelecionaPeriodo.h"
#include "warrants/MandadosBNMPTeste.h"

namespace {

QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
    QStringList textos;
    for (int p = 0; p < doc.NumeroPaginas(); ++p)
        for (const auto& item : doc.ItensDoElemento(p, elemento)) textos.append(item.texto);
    return textos;
}

// The fixture's writs among the printed ones, each with its send date and
// error, in printed order (the demonstration has warrants of its own).
QStringList Linhas(const relatorio::Documento& doc) {
    const QSet<QString> nossos{"97101", "97102", "97103", "97104", "97105",
                               "97106", "97107", "97108", "97109"};
    const QStringList mandados = Textos(doc, QStringLiteral("intmandadoid"));
    const QStringList datas = Textos(doc, QStringLiteral("dtaenvio"));
    const QStringList erros = Textos(doc, QStringLiteral("strerro"));
    QStringList linhas;
    for (qsizetype i = 0; i < mandados.size(); ++i)
        if (nossos.contains(mandados[i]))
            linhas << mandados[i] + u'|' + datas.value(i) + u'|' + erros.value(i);
    return linhas;
}

class RelatorioMandadosBNMP : public AmbienteBNMP {
  protected:
    void SetUp() override {
        AmbienteBNMP::SetUp();
        if (HasFatalFailure()) return;
        const QString f = QStringLiteral("strErro = '%1', dtaEnvio = timestamp '%2'");
        // Sent in March 2026: the period's first instant and the last
        // seconds of its last day count, the next midnight does not; the
        // other office's does not.
        CriarMandado(97101, QStringLiteral("BNMP-REL-1"), QStringLiteral("E"),
                     f.arg(QString(), QStringLiteral("2026-03-10 23:59:30")), 123);
        CriarMandado(97102, QStringLiteral("BNMP-REL-2"), QStringLiteral("E"),
                     f.arg(QString(), QStringLiteral("2026-03-11 00:00:00")), 123);
        CriarMandado(97103, QStringLiteral("BNMP-REL-3"), QStringLiteral("E"),
                     f.arg(QString(), QStringLiteral("2026-03-01 00:00:00")), 127);
        CriarMandado(97104, QStringLiteral("BNMP-REL-4"), QStringLiteral("E"),
                     f.arg(QString(), QStringLiteral("2026-03-05 12:00:00")), 201);
        // Pending: a failed send, a failed status change; not pending: a
        // warrant never sent, a status change still to send, another
        // office's failure.
        CriarMandado(
            97105, QStringLiteral("BNMP-REL-5"), QStringLiteral("N"),
            f.arg(QStringLiteral("Falha de validação"), QStringLiteral("2026-03-09 10:15:42")),
            123);
        CriarMandado(97106, QStringLiteral("BNMP-REL-6"), QStringLiteral("N"), {}, 127);
        CriarMandado(
            97107, QStringLiteral("BNMP-REL-7"), QStringLiteral("R"),
            f.arg(QStringLiteral("Situação recusada"), QStringLiteral("2026-03-08 08:00:00")), 123);
        CriarMandado(97108, QStringLiteral("BNMP-REL-8"), QStringLiteral("R"),
                     f.arg(QString(), QStringLiteral("2026-03-07 08:00:00")), 127);
        CriarMandado(97109, QStringLiteral("BNMP-REL-9"), QStringLiteral("N"),
                     f.arg(QStringLiteral("Falha"), QStringLiteral("2026-03-09 10:00:00")), 201);
        EntrarComo(kEscrivao);
    }
};

}  // namespace

TEST_F(RelatorioMandadosBNMP, EnviadosNoPeriodoEPendentesDaSecretaria) {
    TFormRelatorioMandadosPendentesBNMP enviados;
    enviados.PrepararEnviados(QDate(2026, 3, 1), QDate(2026, 3, 10));
    const relatorio::Documento docEnviados = enviados.Gerar();
    // By year, then case: 127 (2023) before 123 (2024); no error shown.
    EXPECT_EQ(Linhas(docEnviados),
              (QStringList{"97103|01/03/2026 00:00|", "97101|10/03/2026 23:59|"}));
    EXPECT_EQ(Textos(docEnviados, QStringLiteral("Titulo")),
              QStringList{QStringLiteral("RELATÓRIO DE MANDADOS ENVIADOS AO BNMP")});
    EXPECT_EQ(Textos(docEnviados, QStringLiteral("strvara")),
              QStringList{QStringLiteral("1ª Vara Cível")});
    EXPECT_TRUE(Textos(docEnviados, QStringLiteral("lblErro")).join(QString()).isEmpty());

    TFormRelatorioMandadosPendentesBNMP pendentes;
    pendentes.PrepararPendentes();
    const relatorio::Documento docPendentes = pendentes.Gerar();
    EXPECT_EQ(Linhas(docPendentes), (QStringList{"97105|09/03/2026 10:15|Falha de validação",
                                                 "97107|08/03/2026 08:00|Situação recusada"}));
    EXPECT_EQ(Textos(docPendentes, QStringLiteral("Titulo")),
              QStringList{QStringLiteral("RELATÓRIO DE MANDADOS PENDENTES DE ENVIO AO BNMP")});
    EXPECT_EQ(Textos(docPendentes, QStringLiteral("lblErro")).value(0),
              QStringLiteral("Mensagem de Erro"));

    // A period without warrants: the heading and a total of 0.
    TFormRelatorioMandadosPendentesBNMP vazio;
    vazio.PrepararEnviados(QDate(2020, 1, 1), QDate(2020, 1, 31));
    const relatorio::Documento docVazio = vazio.Gerar();
    EXPECT_GE(docVazio.NumeroPaginas(), 1);
    EXPECT_TRUE(Textos(docVazio, QStringLiteral("intmandadoid")).isEmpty());
    EXPECT_EQ(Textos(docVazio, QStringLiteral("QRExpr1")), QStringList{QStringLiteral("0")});
}

// The registry office is the current distribution's, not a court whose id
// happens to equal it: case 204 of the 2nd office, now distributed to court
// 1 but still with the 2nd office, stays out of the 1st office's list, and
// case 127 handed to court 2 with the 1st office stays in it.
TEST_F(RelatorioMandadosBNMP, SecretariaDaDistribuicaoAtual) {
    CriarMandado(97110, QStringLiteral("BNMP-REL-10"), QStringLiteral("E"),
                 QStringLiteral("strErro = '', dtaEnvio = timestamp '2026-03-02 09:00'"), 204);
    ExecutarAdmin(QStringLiteral(
        "insert into tblDistribuicao (intDistribuicaoId, intMunicipioComarcaId, intProcessoId,"
        " dtaDistribuicao, intTipoDistribuicaoId, intVaraId, intCartorioId, intJuizId,"
        " bolDistribuicaoOuRedistribuicao) values"
        " (97204, 2101, 204, '2025-01-10 10:00', 3, 1, 2, 1, 'R'),"
        " (97127, 2101, 127, '2025-01-10 10:00', 3, 2, 1, 2, 'R');"
        " update tblProcessoReferencia set intDistribuicaoId = 97000 + intProcessoId"
        " where intMunicipioComarcaId = 2101 and intProcessoId in (127, 204)"));
    TFormRelatorioMandadosPendentesBNMP enviados;
    enviados.PrepararEnviados(QDate(2026, 3, 1), QDate(2026, 3, 10));
    const relatorio::Documento doc = enviados.Gerar();
    const QStringList mandados = Textos(doc, QStringLiteral("intmandadoid"));
    EXPECT_FALSE(mandados.contains(QStringLiteral("97110")));
    EXPECT_TRUE(mandados.contains(QStringLiteral("97103")));
    EXPECT_TRUE(mandados.contains(QStringLiteral("97101")));
}

// "Selecionar datas": the last fifteen days proposed; a reversed period
// refused; each "&Consultar" previews the sent list and the dialog stays
// for another period. The menu's two items: the dialog in the sent mode,
// the pending list at once without it.
TEST_F(RelatorioMandadosBNMP, DialogoEItensDoMenu) {
    QWidget dono;
    auto dialogo = TFormSelecionarData::Criar<TfrmSelecionaPeriodo>(&dono);
    EXPECT_FALSE(dialogo->Enviados);
    EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Selecionar datas"));
    EXPECT_EQ(dialogo->dtaInicio->Date().date(), QDate::currentDate().addDays(-15));
    EXPECT_EQ(dialogo->dtaFinal->Date().date(), QDate::currentDate());
    EXPECT_EQ(dialogo->btnConsultar->text(), QStringLiteral("&Consultar"));
    EXPECT_EQ(dialogo->btnFechar->text(), QStringLiteral("&Fechar"));

    dialogo->Enviados = true;
    QStringList vistos;
    dialogo->MostrarRelatorio = [&](TFormRelatorioBasico& relatorio) {
        vistos << Linhas(relatorio.Gerar()).join(u';');
    };
    dialogo->show();
    dialogo->dtaInicio->SetDate(QDate(2026, 3, 10).startOfDay());
    dialogo->dtaFinal->SetDate(QDate(2026, 3, 1).startOfDay());
    dialogo->btnConsultar->click();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("A data inicial NÃO pode ser maior que a data final.")});
    EXPECT_TRUE(vistos.isEmpty());
    mensagens.Limpar();
    dialogo->dtaInicio->SetDate(QDate(2026, 3, 1).startOfDay());
    dialogo->dtaFinal->SetDate(QDate(2026, 3, 10).startOfDay());
    dialogo->btnConsultar->click();
    dialogo->dtaInicio->SetDate(QDate(2026, 3, 11).startOfDay());
    dialogo->dtaFinal->SetDate(QDate(2026, 3, 11).startOfDay());
    dialogo->btnConsultar->click();
    EXPECT_EQ(vistos,
              (QStringList{QStringLiteral("97103|01/03/2026 00:00|;97101|10/03/2026 23:59|"),
                           QStringLiteral("97102|11/03/2026 00:00|")}));
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_TRUE(mensagens.Textos().isEmpty());
    dialogo->btnFechar->click();
    EXPECT_FALSE(dialogo->isVisible());

    AbridoresMenu abridores;
    RegistrarAberturasMandadosPrisao(abridores);
    const ItemMenuPrincipal* itemEnviados = ItemDoMenu("RelatriodeMandadosenviadosaoBNMP1");
    const ItemMenuPrincipal* itemPendentes =
        ItemDoMenu("RelatriodeMandadospendentesdeenvioaoBNMP1");
    ASSERT_TRUE(itemEnviados && itemPendentes);
    ASSERT_TRUE(abridores.Procurar(*itemEnviados) && abridores.Procurar(*itemPendentes));
    JanelaDeTeste janela(&dono);

    bool enviadosAberto = false;
    AoAbrirModal<TfrmSelecionaPeriodo>([&](TfrmSelecionaPeriodo* d) {
        enviadosAberto = d->Enviados;
        d->btnFechar->click();
    });
    (*abridores.Procurar(*itemEnviados))(janela, *itemEnviados);
    EXPECT_TRUE(enviadosAberto);

    int previas = 0;
    AoAbrirModal<relatorio::JanelaPrevia>([&](relatorio::JanelaPrevia* previa) {
        ++previas;
        previa->reject();
    });
    (*abridores.Procurar(*itemPendentes))(janela, *itemPendentes);
    EXPECT_EQ(previas, 1);
    EXPECT_TRUE(mensagens.Textos().isEmpty());
}
