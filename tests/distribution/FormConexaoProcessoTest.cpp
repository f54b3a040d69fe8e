// Connecting cases on screen, as the secretariat does: the refusals while a
// case is added, the lists moved both ways, and the apply that writes only
// what the lists hold when it runs.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>

#include "distribution/ConexaoRegras.h"
#include "distribution/FormConexaoProcesso.h"
#include "framework/AmbienteFormularios.h"
#include "framework/EntradaNumeroProcesso.h"

namespace {

TEST(ConexaoRegras, RecusasNaOrdem) {
    const auto texto = [](DadosConexao d) { return RecusaConexao(d).value_or(Recusa{}).Mensagem; };
    DadosConexao d{10, 11, false, true, 0, 5, 5, kStatusTramitando};
    EXPECT_TRUE(texto(d).isEmpty());
    const struct {
        void (*muda)(DadosConexao&);
        QString mensagem;
    } casos[] = {
        {[](DadosConexao& x) { x.Principal = 0; }, QStringLiteral("Escolha o Processo Principal.")},
        {[](DadosConexao& x) { x.Processo = -1; }, QStringLiteral("Número de Processo Inválido.")},
        {[](DadosConexao& x) { x.Processo = 10; },
         QStringLiteral("O Processo Principal não pode se conectado a ele mesmo.")},
        {[](DadosConexao& x) { x.NaLista = true; }, QStringLiteral("Processo Já Conectado.")},
        {[](DadosConexao& x) { x.TemDistribuicao = false; },
         QStringLiteral("Processo 11 Não Existe!")},
        {[](DadosConexao& x) { x.PrincipalDoProcesso = 77; },
         QStringLiteral("Processo Já Está Conectado ao Processo 77")},
        {[](DadosConexao& x) { x.VaraDoProcesso = 6; },
         QStringLiteral("Este Processo é de Outra Vara.")},
        // By the status's code, whatever its name.
        {[](DadosConexao& x) { x.StatusDoProcesso = 2; },
         QStringLiteral("Status do Processo Inválido!!")},
    };
    for (const auto& c : casos) {
        DadosConexao x = d;
        c.muda(x);
        EXPECT_EQ(texto(x), c.mensagem);
    }
}

class FormConexaoProcesso : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
        form = TFormModelo::Criar<TFormConexaoProcesso>(janela.get());
        form->show();
    }
    void TearDown() override {
        form.reset();
        AmbienteFormularios::TearDown();
    }

    static void Digitar(TEntradaNumeroProcesso* entrada, int processo) {
        entrada->SetModo(TEntradaNumeroProcesso::Modo::NumeroAntigo);
        entrada->SetTextoNumero(QString::number(processo));
    }

    // Two cases in progress in the same court, with the same status history
    // as the first: the cases the clerk works with.
    QList<int> CasosDaVara(int principal) {
        QList<int> casos;
        Query q(Admin(), QStringLiteral("select v.intProcessoId from viewProcesso v join "
                                        "viewProcesso p on p.intVaraId = v.intVaraId and "
                                        "p.intMunicipioComarcaId = v.intMunicipioComarcaId where "
                                        "p.intProcessoId = %1 and p.intMunicipioComarcaId = 2101 "
                                        "and v.intProcessoId <> p.intProcessoId and "
                                        "v.intProcessoStatusId = 1 and v.bolSegredoJustica = 'N' "
                                        "and not exists (select from tblConexao x where "
                                        "x.intProcessoConectadoId = v.intProcessoId) order by 1")
                             .arg(principal));
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) casos << q.Fields(0).AsInteger();
        return casos;
    }

    QString ConexoesDe(int principal) {
        return Valor(QStringLiteral("select coalesce(string_agg(intProcessoConectadoId::text, ',' "
                                    "order by intProcessoConectadoId), '') from tblConexao where "
                                    "intProcessoPrincipalId = %1 and intMunicipioComarcaId = 2101")
                         .arg(principal))
            .toString();
    }

    FormCriado<TFormConexaoProcesso> form;
};

TEST_F(FormConexaoProcesso, ConectaDesconectaEAplica) {
    const int principal =
        Valor(QStringLiteral("select min(intProcessoId) from viewProcesso where "
                             "intMunicipioComarcaId = 2101 and "
                             "intProcessoStatusId = 1 and bolSegredoJustica = 'N' "
                             "and intVaraId is not null"))
            .toInt();
    const QList<int> casos = CasosDaVara(principal);
    ASSERT_GE(casos.size(), 2);
    const QString antes = ConexoesDe(principal);

    form->Conectar();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Escolha o Processo Principal."));
    Digitar(form->edtProcessoPrincipal, principal);
    form->CarregaDadosProcesso();
    ASSERT_EQ(form->Principal(), principal) << mensagens.Ultima().toStdString();

    mensagens.Limpar();
    Digitar(form->edtProcesso, principal);
    form->Conectar();
    EXPECT_EQ(
        mensagens.Textos(),
        QStringList{QStringLiteral("O Processo Principal não pode se conectado a ele mesmo.")});

    // Both added; the second moved to the disconnect list before applying.
    for (int caso : casos.mid(0, 2)) {
        Digitar(form->edtProcesso, caso);
        form->Conectar();
    }
    mensagens.Limpar();
    Digitar(form->edtProcesso, casos[0]);
    form->Conectar();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Processo Já Conectado.")});
    EXPECT_TRUE(
        form->lblConectados->text().endsWith(QStringLiteral(" - %1").arg(form->Conectados.size())));
    form->SqlConectados->Last();
    ASSERT_EQ(form->SqlConectados->FieldByName(u"intProcessoId").AsInteger(),
              form->Conectados.last());
    const int movido = form->Conectados.last();
    form->Desconectar();
    EXPECT_EQ(form->Desconectados, QList<int>{movido});
    EXPECT_FALSE(form->Conectados.contains(movido));

    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Executar Atividades de Conexão?")});
    QStringList esperado = antes.isEmpty() ? QStringList() : antes.split(u',');
    for (int c : form->Conectados)
        if (!esperado.contains(QString::number(c))) esperado << QString::number(c);
    std::sort(esperado.begin(), esperado.end(),
              [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(ConexoesDe(principal), esperado.join(u','));
    EXPECT_FALSE(ConexoesDe(principal).split(u',').contains(QString::number(movido)));
    // The lists are read again from the database.
    EXPECT_TRUE(form->Desconectados.isEmpty());
}

TEST_F(FormConexaoProcesso, AplicarSemNadaERecusado) {
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Escolha o Processo Principal.")});
}

}  // namespace
