// One writ's whole road through the central of writs, offscreen, each desk as
// its own user: the clerk's desk sends it (102); the writ query finds it
// there, its summary and the case's writs show it; the central's desk
// receives it and sends it to its bailiff; the bailiff's desk receives it
// and returns it in his bundle; the central's desk takes it in with its
// outcome and sends it back; the clerk's desk receives it (115); the summary
// then shows the whole history and the four bundles it travelled in, and the
// bailiffs' productivity counts it.

#include <gtest/gtest.h>

#include <QTabWidget>

#include "framework/AmbienteFormularios.h"
#include "framework/ConsultaAdo.h"
#include "framework/FormRelatorioBasico.h"
#include "platform/db/Query.h"
#include "support/ConexaoPerfil.h"
#include "writs/FormControlarMandadoCM.h"
#include "writs/FormERMandadoCentral.h"
#include "writs/FormERMandadoOficialJustica.h"
#include "writs/FormERMandadoSecretaria.h"
#include "writs/FormEscolherExpediente.h"
#include "writs/FormReceberMandadoSecretaria.h"
#include "writs/FormResumoExpediente.h"
#include "writs/MandadoDeTeste.h"
#include "writs/PaginasMesaCentral.h"
#include "writs/PaginasMesaSecretaria.h"

namespace {

class CaminhoMandadoCentral : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        escrivao = Estacao(Banco(), kEscrivao);
        central = Estacao(Banco(), kCentral);
    }

    // One engine step on a workstation, refused by nothing; answers the
    // column asked for.
    int Passo(Conexao& c, const QString& chamada, const char* coluna = "erro",
              const char* erro = "erro") {
        Query q(c, QStringLiteral("select * from ") + chamada);
        q.Open();
        EXPECT_EQ(q.FieldByName(erro).AsInteger(), 0)
            << chamada.toStdString() << ": " << q.FieldByName("msg").AsString().toStdString();
        return q.FieldByName(coluna).AsInteger();
    }
    int Situacao(int mandado) {
        return Contar(QStringLiteral("select intMandadoHistoricoSituacaoId from tblMandado"
                                     " where intMandadoId = %1")
                          .arg(mandado));
    }
    QString Historico(int mandado) {
        return Valor(QStringLiteral("select string_agg(intMandadoHistoricoSituacaoId::text, ','"
                                    " order by intMandadoHistoricoId) from tblMandadoHistorico"
                                    " where intMandadoId = %1")
                         .arg(mandado))
            .toString();
    }
    static QList<int> Coluna(TADOQuery& q, const char* campo) {
        QList<int> v;
        if (!q.Active()) return v;
        for (q.First(); !q.Eof(); q.Next()) v << q.FieldByName(campo).AsInteger();
        return v;
    }

    std::unique_ptr<Conexao> escrivao, central;
};

TEST_F(CaminhoMandadoCentral, DaSecretariaAoOficialEDeVoltaASecretaria) {
    // Issued for the central, with a party of the case as its recipient.
    Query expedir(*escrivao, kSqlExpedirMandadoCentral);
    expedir.ParamByName("usuario") = kEscrivao.usuarioId;
    expedir.Open();
    ASSERT_EQ(expedir.FieldByName("erro").AsInteger(), 0)
        << expedir.FieldByName("MSG").AsString().toStdString();
    const int m = expedir.FieldByName("intMandadoId").AsInteger();
    ExecutarAdmin(QStringLiteral("insert into tblMandadoParte (intMandadoId, intMunicipioComarcaId,"
                                 " intProcessoParteId, bolIntimado) select %1, 2101,"
                                 " min(intProcessoParteId), 'N' from tblProcessoParte"
                                 " where intProcessoId = 123 and intMunicipioComarcaId = 2101")
                      .arg(m));
    const int oficial = Contar(QStringLiteral("select intOficialJusticaId from"
                                              " tblMandadoOficialJustica where intMandadoId = %1"
                                              " and bolAtivo = 'S'")
                                   .arg(m));
    ASSERT_GT(oficial, 0);
    ASSERT_EQ(Situacao(m), 101);

    // The clerk's desk: into his bundle and out to the central.
    EntrarComo(kEscrivao);
    int ida = 0;
    {
        auto mesa = TFormModelo::Criar<TFormERMandadoSecretaria>(janela.get());
        int protocolos = 0;
        mesa->MostrarRelatorio = [&](TFormRelatorioBasico&) { ++protocolos; };
        mesa->show();
        TPaginaEnviarSecretaria& p = *mesa->paginaEnviar;
        ASSERT_TRUE(p.sqlAEnviar->Locate("intMandadoId", m));
        mesa->btnAdicionarClick();
        ASSERT_EQ(Coluna(*p.sqlPendenteDeEnvio, "intMandadoId"), QList<int>{m});
        ida = p.LotePendente();
        mensagens.Responder(Resposta::Sim);
        mesa->btnEnviarClick();
        EXPECT_EQ(protocolos, 1);
    }
    EXPECT_EQ(Situacao(m), 102);

    // Found there by the writ query; its summary and the case's writs.
    {
        auto consulta = TFormModelo::Criar<TFormEscolherExpediente>(janela.get());
        consulta->show();
        consulta->IntMandadoId->setText(QString::number(m));
        consulta->BtnPesquisarClick();
        ASSERT_EQ(consulta->sqlPrincipal->RecordCount(), 1);
        EXPECT_EQ(consulta->sqlPrincipal->FieldByName("strmandadohistoricosituacao").AsString(),
                  QStringLiteral("Enviado para Central de Mandados"));
        int resumos = 0;
        consulta->MostrarResumo = [&](TFormResumoExpediente& resumo) {
            ++resumos;
            resumo.show();
            EXPECT_EQ(resumo.MandadoId(), m);
            EXPECT_TRUE(resumo.lblSituacao->text().contains(QStringLiteral("Enviado para Central")))
                << resumo.lblSituacao->text().toStdString();
        };
        consulta->dbgPrincipalDblClick();
        EXPECT_EQ(resumos, 1);
    }
    {
        auto doProcesso = TFormModelo::Criar<TFormControlarMandadoCM>(janela.get());
        doProcesso->AbrirProcesso(123);
        doProcesso->show();
        EXPECT_EQ(Coluna(*doProcesso->SqlPrincipal, "intMandadoId").count(m), 1);
    }

    // The central's desk receives it and sends it to its bailiff.
    EntrarComo(kCentral);
    int paraOficial = 0;
    {
        auto mesa = TFormModelo::Criar<TFormERMandadoCentral>(janela.get());
        mesa->MostrarRelatorio = [](TFormRelatorioBasico&) {};
        mesa->show();
        TPaginaRecepcaoCentral& r = *mesa->paginaReceberSec;
        ASSERT_TRUE(r.sqlLotes->Locate("intTransferenciaLoteId", ida));
        mensagens.Responder(Resposta::Sim);
        mesa->btnReceberLoteSecClick();
        EXPECT_EQ(Situacao(m), 103);
        mesa->pcMandados->setCurrentWidget(mesa->tsEnviarOJ);
        TPaginaEnvioCentral& e = *mesa->paginaEnviarOJ;
        ASSERT_TRUE(e.sqlCandidatos->Locate("intMandadoId", m));
        mesa->btnPorMandadoListaOJClick();
        paraOficial = e.LoteAberto();
        mensagens.Responder(Resposta::Sim);
        mesa->btnEnviarOficialClick();
    }
    EXPECT_EQ(Situacao(m), 104);

    // The bailiff's desk, as the user his row names: received, and returned
    // in his bundle.
    const UsuarioPapel usuarioOficial =
        UsuarioDoPapel(Admin(), QStringLiteral("rolOficialJustica"));
    ExecutarAdmin(QStringLiteral("update tblOficialJustica set intUsuarioId = null"
                                 " where intUsuarioId = %1;"
                                 " update tblOficialJustica set intUsuarioId = %1"
                                 " where intOficialJusticaId = %2")
                      .arg(usuarioOficial.usuarioId)
                      .arg(oficial));
    EntrarComo(usuarioOficial);
    int volta = 0;
    {
        auto mesa = TFormModelo::Criar<TFormERMandadoOficialJustica>(janela.get());
        mesa->MostrarRelatorio = [](TFormRelatorioBasico&) {};
        mesa->show();
        ASSERT_EQ(Coluna(*mesa->sqlLoteAReceber, "intTransferenciaLoteId"),
                  QList<int>{paraOficial});
        mensagens.Responder(Resposta::Sim);
        mesa->btnReceberTodosClick();
        EXPECT_EQ(Situacao(m), 105);
        mesa->pcMandados->setCurrentWidget(mesa->tsAEnviar);
        ASSERT_TRUE(mesa->sqlAEnviar->Locate("intMandadoId", m));
        mesa->btnAdicionarClick();
        ASSERT_EQ(Coluna(*mesa->sqlPendenteDeEnvio, "intMandadoId"), QList<int>{m});
        volta = mesa->sqlPendenteDeEnvio->FieldByName("intTransferenciaLoteId").AsInteger();
        mensagens.Responder(Resposta::Sim);
        mesa->btnEnviarClick();
    }
    EXPECT_EQ(Situacao(m), 106);

    // The central's desk takes the return in with its outcome (served) and
    // sends it back to the clerk's sector.
    EntrarComo(kCentral);
    int paraSecretaria = 0;
    {
        auto mesa = TFormModelo::Criar<TFormERMandadoCentral>(janela.get());
        mesa->MostrarRelatorio = [](TFormRelatorioBasico&) {};
        int resultados = 0;
        mesa->MostrarResultado = [&](TFormReceberMandadoSecretaria& resultado) {
            ++resultados;
            resultado.show();
            resultado.intMandadoHistoricoSituacaoId->SetLookupValue(QStringLiteral("109"));
            resultado.SituacaoMudou();
            mensagens.Responder(Resposta::Sim);
            resultado.btnSalvarClick();
        };
        mesa->show();
        mesa->pcMandados->setCurrentWidget(mesa->tsReceberOJ);
        TPaginaRecepcaoCentral& r = *mesa->paginaReceberOJ;
        ASSERT_TRUE(r.sqlLotes->Locate("intTransferenciaLoteId", volta));
        ASSERT_TRUE(r.sqlMandados->Locate("intMandadoId", m));
        mesa->btnReceberMandadoOJdevClick();
        EXPECT_EQ(resultados, 1);
        EXPECT_EQ(Situacao(m), 109);
        mesa->pcMandados->setCurrentWidget(mesa->tsEnviarSEC);
        TPaginaEnvioCentral& v = *mesa->paginaEnviarSec;
        ASSERT_TRUE(v.sqlCandidatos->Locate("intMandadoId", m));
        mesa->btnPorMandadoSecEnvClick();
        paraSecretaria = v.PrimeiroLote();
        mensagens.Responder(Resposta::Sim);
        mesa->btnEnviaSecretariaClick();
    }
    // Sent back with the step recorded; the outcome stays its situation.
    EXPECT_EQ(Historico(m), QStringLiteral("101,102,103,104,105,106,109,108"));
    EXPECT_EQ(Situacao(m), 109);

    // The clerk's desk receives it back.
    EntrarComo(kEscrivao);
    {
        auto mesa = TFormModelo::Criar<TFormERMandadoSecretaria>(janela.get());
        mesa->MostrarRelatorio = [](TFormRelatorioBasico&) {};
        mesa->show();
        mesa->pcMandados->setCurrentWidget(mesa->tsAReceber);
        TPaginaReceberSecretaria& r = *mesa->paginaReceber;
        ASSERT_TRUE(r.sqlLoteAReceber->Locate("intTransferenciaLoteId", paraSecretaria));
        mensagens.Responder(Resposta::Sim);
        mesa->btnReceberLoteClick();
    }
    EXPECT_EQ(Situacao(m), 115);
    EXPECT_EQ(Historico(m), QStringLiteral("101,102,103,104,105,106,109,108,115"));

    // The summary: the whole history, and the four bundles.
    auto resumo = TFormModelo::Criar<TFormResumoExpediente>(janela.get());
    resumo->Abrir(m);
    resumo->show();
    const QList<int> lotes = Coluna(*resumo->sqlLotes, "intTransferenciaLoteId");
    EXPECT_EQ(lotes.size(), 4);
    for (int lote : {ida, paraOficial, volta, paraSecretaria}) EXPECT_TRUE(lotes.contains(lote));
    EXPECT_EQ(resumo->SqlPrincipal->RecordCount(), 9);

    // The bailiffs' productivity counts it once, its one recipient served.
    Query produtividade(*central,
                        QStringLiteral("select intQtdeIntimadoPositivo, intQtdeIntimado"
                                       "  from sp_ProdutividadeOficialAnalitico(current_date,"
                                       "       current_date, :cartorio, :oficial, 2101)"
                                       " where intMandadoId = :mandado"));
    produtividade.ParamByName("cartorio") = kEscrivao.cartorioId;
    produtividade.ParamByName("oficial") = oficial;
    produtividade.ParamByName("mandado") = m;
    produtividade.Open();
    ASSERT_EQ(produtividade.RecordCount(), 1);
    EXPECT_EQ(produtividade.FieldByName("intQtdeIntimadoPositivo").AsInteger(), 1);
    EXPECT_EQ(produtividade.FieldByName("intQtdeIntimado").AsInteger(), 1);
}

}  // namespace
