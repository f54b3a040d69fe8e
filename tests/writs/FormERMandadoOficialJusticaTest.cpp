// The bailiff's writ desk: the bailiff receives a writ of the central's
// bundle, then the rest of it (each 104 -> 105), puts two of them in his
// return bundle (106 while there), takes one out, sends the other (its 106
// step, fulfilment date and protocol), finds it among his past bundles and
// cancels its sending there, claims the bundle back and leaves it open at
// closing, which removes it.
// The refusals, each writing nothing, among them a bundle another
// workstation received first; and the two menu items for a user who is no
// bailiff.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <memory>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/FormRelatorioBasico.h"
#include "platform/db/Query.h"
#include "platform/relatorio/Relatorio.h"
#include "support/ConexaoPerfil.h"
#include "support/ItemMenuTeste.h"
#include "writs/AberturasEntrega.h"
#include "writs/FormERMandadoOficialJustica.h"
#include "writs/FormLotesRecebidosEnviadosCM.h"
#include "writs/MandadoDeTeste.h"

namespace {

class MesaOficial : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        // The demonstration's writs and bundles stand on the same bailiff.
        ExecutarAdmin(QStringLiteral("delete from tblTransferenciaLote"));
        ExecutarAdmin(kApagarMandadosDemonstracao);
        escrivao = Estacao(Banco(), kEscrivao);
        central = Estacao(Banco(), kCentral);
        // Bailiff 1 is the bailiff role's test user.
        oficialUsuario = UsuarioDoPapel(Admin(), QStringLiteral("rolOficialJustica"));
        ExecutarAdmin(QStringLiteral("update tblOficialJustica set intUsuarioId = %1"
                                     " where intOficialJusticaId = 1")
                          .arg(oficialUsuario.usuarioId));
    }

    int Passo(Conexao& c, const QString& sql, const QString& coluna = QStringLiteral("erro")) {
        Query q(c, sql);
        q.Open();
        EXPECT_EQ(q.FieldByName(coluna).AsInteger(), 0) << sql.toStdString();
        return q.FindField("intTransferenciaLoteId")
                   ? q.FieldByName("intTransferenciaLoteId").AsInteger()
                   : 0;
    }

    // Writs of the registry office, drawn to bailiff 1, carried to the
    // central in a bundle and sent by the central to the bailiff in another:
    // answers that bundle; the writs in `mandados`.
    int LoteParaOficial(int quantos, QList<int>& mandados) {
        mandados.clear();
        for (int i = 0; i < quantos; ++i) {
            const int m = ExpedirMandadoDeTeste(*escrivao, kEscrivao.usuarioId);
            ExecutarAdmin(
                QStringLiteral(
                    "insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId,"
                    " intMandadoHistoricoSituacaoId) values (%1, 2101, 101);"
                    " insert into tblMandadoOficialJustica (intMandadoId,"
                    " intMunicipioComarcaId, intOficialJusticaId) values (%1, 2101, 1)")
                    .arg(m));
            mandados << m;
        }
        int doCartorio = 0;
        int paraOficial = 0;
        for (const int m : mandados) {
            doCartorio =
                doCartorio
                    ? Passo(*escrivao, QStringLiteral("select * from LoteIncluir(%1, %2, 2101, %3)")
                                           .arg(doCartorio)
                                           .arg(m)
                                           .arg(kEscrivao.usuarioId))
                    : Passo(*escrivao, QStringLiteral("select * from LoteCriar(2101, 1, null, null,"
                                                      " %1, %2)")
                                           .arg(m)
                                           .arg(kEscrivao.usuarioId));
        }
        Passo(*escrivao, QStringLiteral("select * from sp_EnviarLoteMandado(%1, 1, 2101, %2)")
                             .arg(doCartorio)
                             .arg(kEscrivao.usuarioId));
        Passo(*central,
              QStringLiteral("select * from sp_ReceberLoteMandado(%1, 103, 2101, %2)")
                  .arg(doCartorio)
                  .arg(kCentral.usuarioId),
              QStringLiteral("interro"));
        for (const int m : mandados) {
            paraOficial =
                paraOficial
                    ? Passo(*central, QStringLiteral("select * from LoteIncluir(%1, %2, 2101, %3)")
                                          .arg(paraOficial)
                                          .arg(m)
                                          .arg(kCentral.usuarioId))
                    : Passo(*central, QStringLiteral("select * from LoteCriar(2101, 2, 1, null,"
                                                     " %1, %2)")
                                          .arg(m)
                                          .arg(kCentral.usuarioId));
        }
        Passo(*central, QStringLiteral("select * from sp_EnviarLoteMandado(%1, 2, 2101, %2)")
                            .arg(paraOficial)
                            .arg(kCentral.usuarioId));
        return paraOficial;
    }

    QString Texto(const QString& sql) { return Valor(sql).toString(); }
    int Situacao(int mandado) {
        return Contar(QStringLiteral("select intMandadoHistoricoSituacaoId from tblMandado"
                                     " where intMandadoId = %1")
                          .arg(mandado));
    }
    QString Historico(int mandado) {
        return Texto(QStringLiteral("select string_agg(intMandadoHistoricoSituacaoId::text, ','"
                                    " order by intMandadoHistoricoId) from tblMandadoHistorico"
                                    " where intMandadoId = %1")
                         .arg(mandado));
    }
    // Every row a bundle step may write or change.
    QString Estado() {
        return Texto(QStringLiteral(
            "select coalesce((select string_agg(row(l.*)::text, ';' order by"
            " intTransferenciaLoteId) from tblTransferenciaLote l), '') || '|' ||"
            " coalesce((select string_agg(row(d.*)::text, ';' order by intTransferenciaDocumentoId)"
            " from tblTransferenciaDocumento d), '') || '|' ||"
            " (select string_agg(row(m.intMandadoId, m.intMandadoHistoricoSituacaoId,"
            " m.dtaCumprimento)::text, ';' order by intMandadoId) from tblMandado m) || '|' ||"
            " (select string_agg(intMandadoHistoricoId::text, ',' order by intMandadoHistoricoId)"
            " from tblMandadoHistorico)"));
    }
    static QList<int> Ids(Query& lista, const char* campo = "intMandadoId") {
        QList<int> ids;
        if (!lista.Active()) return ids;
        for (lista.First(); !lista.Eof(); lista.Next()) ids << lista.FieldByName(campo).AsInteger();
        lista.First();
        return ids;
    }

    std::unique_ptr<Conexao> escrivao, central;
    UsuarioPapel oficialUsuario;
};

}  // namespace

TEST_F(MesaOficial, RecebeDaCentralEDevolveEmLote) {
    QList<int> m;
    const int lote = LoteParaOficial(3, m);
    EntrarComo(oficialUsuario);
    auto mesa = TFormModelo::Criar<TFormERMandadoOficialJustica>(janela.get());
    mesa->show();
    EXPECT_EQ(mesa->OficialJusticaId(), 1);
    EXPECT_FALSE(mesa->txtOficialJustica->text().isEmpty());
    ASSERT_EQ(Ids(*mesa->sqlLoteAReceber, "intTransferenciaLoteId"), QList<int>{lote});
    ASSERT_EQ(Ids(*mesa->sqlMandadoAReceber), m);
    EXPECT_TRUE(mesa->sqlAEnviar->IsEmpty());
    EXPECT_FALSE(mesa->btnAdicionar->isEnabled());

    // One writ, after its question; No leaves it.
    mesa->btnReceberClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Receber o mandado nº %1 do lote nº %2 ?").arg(m[0]).arg(lote));
    EXPECT_EQ(Situacao(m[0]), 104);
    mensagens.Responder(Resposta::Sim);
    mesa->btnReceberClick();
    EXPECT_EQ(Situacao(m[0]), 105);
    EXPECT_EQ(Historico(m[0]), QStringLiteral("1,101,102,103,104,105"));
    EXPECT_EQ(Ids(*mesa->sqlMandadoAReceber), (QList<int>{m[1], m[2]}));
    EXPECT_EQ(Ids(*mesa->sqlAEnviar), QList<int>{m[0]});

    // The rest of the bundle.
    mensagens.Responder(Resposta::Sim);
    mesa->btnReceberTodosClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Receber o lote nº %1 ?").arg(lote));
    EXPECT_EQ(Situacao(m[1]), 105);
    EXPECT_EQ(Situacao(m[2]), 105);
    EXPECT_TRUE(mesa->sqlLoteAReceber->IsEmpty());
    EXPECT_FALSE(mesa->btnReceberTodos->isEnabled());
    EXPECT_EQ(Texto(QStringLiteral("select (dtaRecebimento is not null)::text from"
                                   " tblTransferenciaLote where intTransferenciaLoteId = %1")
                        .arg(lote)),
              QStringLiteral("true"));
    ASSERT_EQ(Ids(*mesa->sqlAEnviar).size(), 3);

    // Two writs into the return bundle, the first found by its number typed
    // with zeros before it; one taken out again.
    mesa->pcMandados->setCurrentWidget(mesa->tsAEnviar);
    mesa->edtPesquisaEnviar->setText(QStringLiteral("000") + QString::number(m[1]));
    mensagens.Responder(Resposta::Sim);
    mesa->btnPesquisarEnviarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Mandado encontrado. Inserir na lista de mandados a serem enviados?"));
    ASSERT_EQ(Ids(*mesa->sqlPendenteDeEnvio), QList<int>{m[1]});
    const int volta = mesa->sqlPendenteDeEnvio->FieldByName("intTransferenciaLoteId").AsInteger();
    EXPECT_EQ(Situacao(m[1]), 106);
    EXPECT_EQ(Historico(m[1]), QStringLiteral("1,101,102,103,104,105"));
    ASSERT_TRUE(mesa->sqlAEnviar->Locate("intMandadoId", m[2]));
    mesa->btnAdicionarClick();
    EXPECT_EQ(Ids(*mesa->sqlPendenteDeEnvio), (QList<int>{m[1], m[2]}));
    EXPECT_EQ(Ids(*mesa->sqlAEnviar), QList<int>{m[0]});
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblTransferenciaLote where intTipoLote = 3")),
        1);
    ASSERT_TRUE(mesa->sqlPendenteDeEnvio->Locate("intMandadoId", m[2]));
    mesa->btnCancelarClick();
    EXPECT_EQ(Situacao(m[2]), 105);
    EXPECT_EQ(Ids(*mesa->sqlPendenteDeEnvio), QList<int>{m[1]});

    // Sent after its question: the step 106, the fulfilment date, and the
    // bundle's protocol with its writ.
    std::vector<relatorio::Documento> protocolos;
    mesa->MostrarRelatorio = [&](TFormRelatorioBasico& r) { protocolos.push_back(r.Gerar()); };
    mensagens.Responder(Resposta::Sim);
    mesa->btnEnviarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Deseja enviar o lote nº %1 para a Central de Mandados?").arg(volta));
    EXPECT_EQ(Historico(m[1]), QStringLiteral("1,101,102,103,104,105,106"));
    EXPECT_EQ(Texto(QStringLiteral("select (dtaCumprimento is not null)::text from tblMandado"
                                   " where intMandadoId = %1")
                        .arg(m[1])),
              QStringLiteral("true"));
    EXPECT_EQ(Texto(QStringLiteral("select (dtaEnvio is not null)::text from tblTransferenciaLote"
                                   " where intTransferenciaLoteId = %1")
                        .arg(volta)),
              QStringLiteral("true"));
    EXPECT_TRUE(mesa->sqlPendenteDeEnvio->IsEmpty());
    EXPECT_FALSE(mesa->btnEnviar->isEnabled());
    ASSERT_EQ(protocolos.size(), 1u);
    EXPECT_EQ(protocolos[0].Procurar(QString::number(m[1])).size(), 1);
    EXPECT_EQ(protocolos[0].Procurar(QString::number(m[2])).size(), 0);

    // The past bundles sent list it; its sending cancelled there brings the
    // writ back to the pending list, in a bundle without owner.
    QList<int> vistos;
    mesa->MostrarLotesAntigos = [&](TFormLotesRecebidosEnviadosCM& f) {
        f.show();
        vistos = Ids(*f.sqlLotes, "intTransferenciaLoteId");
        mensagens.Responder(Resposta::Sim);
        f.btnCancelarEnvioClick();
        f.close();
    };
    mesa->btnPesquisarLotesOfiCenClick();
    EXPECT_EQ(vistos, QList<int>{volta});
    EXPECT_EQ(Ids(*mesa->sqlPendenteDeEnvio), QList<int>{m[1]});
    EXPECT_EQ(Historico(m[1]), QStringLiteral("1,101,102,103,104,105"));

    // The first action on that bundle claims it and stops; the next adds.
    ASSERT_TRUE(mesa->sqlAEnviar->Locate("intMandadoId", m[0]));
    mesa->btnAdicionarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("O Lote nº %1 foi atualizado para o usuário %2. Tente novamente.")
                  .arg(volta)
                  .arg(oficialUsuario.usuarioId));
    EXPECT_EQ(Situacao(m[0]), 105);
    ASSERT_TRUE(mesa->sqlAEnviar->Locate("intMandadoId", m[0]));
    mesa->btnAdicionarClick();
    EXPECT_EQ(Ids(*mesa->sqlPendenteDeEnvio), (QList<int>{m[0], m[1]}))
        << mensagens.Textos().join("|").toStdString();
    EXPECT_EQ(Situacao(m[0]), 106);

    // The bundle left open goes at closing, its writs back to 105.
    mensagens.Limpar();
    mesa->Close();
    EXPECT_EQ(
        mensagens.Ultima(),
        QStringLiteral("Existem lotes de mandados criados e não enviados. Eles foram removidos."));
    EXPECT_EQ(Situacao(m[0]), 105);
    EXPECT_EQ(Situacao(m[1]), 105);
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblTransferenciaLote where intTipoLote = 3")),
        0);
}

// Each refusal shows its message and leaves every row as it was.
TEST_F(MesaOficial, RecusasNaoGravam) {
    QList<int> m;
    const int lote = LoteParaOficial(2, m);
    auto outraEstacao = Estacao(Banco(), oficialUsuario);
    EntrarComo(oficialUsuario);
    auto mesa = TFormModelo::Criar<TFormERMandadoOficialJustica>(janela.get());
    mesa->show();
    // The second writ received, the first still in the central's bundle.
    ASSERT_TRUE(mesa->sqlMandadoAReceber->Locate("intMandadoId", m[1]));
    mensagens.Responder(Resposta::Sim);
    mesa->btnReceberClick();
    ASSERT_EQ(Situacao(m[1]), 105);

    struct Caso {
        const char* nome;
        std::function<void()> preparar;
        std::function<void()> agir;
        QString mensagem;
    };
    const std::vector<Caso> casos = {
        {"página 1, só zeros", [&] { mesa->edtPesquisaReceber->setText(QStringLiteral("000")); },
         [&] { mesa->btnPesquisarReceberClick(); }, QStringLiteral("Erro ao realizar pesquisa.")},
        {"página 2, só zeros", [&] { mesa->edtPesquisaEnviar->setText(QStringLiteral("0")); },
         [&] { mesa->btnPesquisarEnviarClick(); }, QStringLiteral("Erro ao realizar pesquisa.")},
        {"página 2, mandado ainda não recebido",
         [&] { mesa->edtPesquisaEnviar->setText(QString::number(m[0])); },
         [&] { mesa->btnPesquisarEnviarClick(); }, QStringLiteral("Nada encontrado.")},
        {"página 1, mandado já recebido",
         [&] { mesa->edtPesquisaReceber->setText(QString::number(m[1])); },
         [&] { mesa->btnPesquisarReceberClick(); }, QStringLiteral("Nada encontrado.")},
        {"envio de lote cujo mandado mudou de lugar",
         [&] {
             mesa->btnAdicionarClick();
             ExecutarAdmin(
                 QStringLiteral("update tblMandado set intMandadoHistoricoSituacaoId = 105"
                                " where intMandadoId = %1")
                     .arg(m[1]));
         },
         [&] {
             mensagens.Responder(Resposta::Sim);
             mesa->btnEnviarClick();
         },
         QStringLiteral("Erro ao processar o envio dos expedientes. Tente novamente!")},
        {"lote recebido antes por outra estação",
         [&] {
             Query q(*outraEstacao,
                     QStringLiteral("select interro from sp_ReceberLoteMandado(%1, 105, 2101, %2)")
                         .arg(lote)
                         .arg(oficialUsuario.usuarioId));
             q.Open();
             ASSERT_EQ(q.FieldByName("interro").AsInteger(), 0);
         },
         [&] {
             mensagens.Responder(Resposta::Sim);
             mesa->btnReceberTodosClick();
         },
         QStringLiteral("O lote nº %1 já foi recebido por outro usuário").arg(lote)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.preparar();
        const QString antes = Estado();
        mensagens.Limpar();
        c.agir();
        EXPECT_EQ(mensagens.Ultima(), c.mensagem);
        EXPECT_EQ(Estado(), antes);
    }
    // The bundle received twice took its writ to 105 once.
    EXPECT_EQ(Historico(m[0]), QStringLiteral("1,101,102,103,104,105"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMandadoHistorico where"
                                    " intMandadoHistoricoSituacaoId = 105 and intMandadoId = %1")
                         .arg(m[0])),
              1);
}

// A user who is no bailiff: the bailiff's own item warns and opens nothing;
// the magistrate's item opens the desk, which warns and closes itself.
TEST_F(MesaOficial, UsuarioSemOficial) {
    EntrarComoPapel(QStringLiteral("rolMagistrado"));
    AbridoresMenu abridores;
    RegistrarAberturasEntrega(abridores);
    const auto abrir = [&](const char* nome) {
        const ItemMenuPrincipal* item = ItemDoMenu(nome);
        ASSERT_NE(item, nullptr) << nome;
        const AbridorItem* abridor = abridores.Procurar(*item);
        ASSERT_NE(abridor, nullptr) << nome;
        JanelaDeTeste janelaOficial(janela.get());
        (*abridor)(janelaOficial, *item);
    };
    abrir("ProtocoloEletrnico13");
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Usuário não está vinculado a um oficial de justiça. Entre"
                                         " em contato com a Central de Mandados")});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    mensagens.Limpar();
    bool abriu = false;
    QObject guarda;
    QTimer::singleShot(2000, &guarda, [&] {
        // Fails the test instead of hanging when the desk stays open.
        if (auto* f =
                qobject_cast<TFormERMandadoOficialJustica*>(QApplication::activeModalWidget())) {
            abriu = true;
            f->close();
        }
    });
    abrir("ProtocoloEletrnico12");
    EXPECT_FALSE(abriu);
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Não existe oficial de justiça associado ao seu usuário."
                                         " Entre contato com o administrador!")});
}

// The magistrate's item opens the desk for a user linked to a bailiff
// without asking whether he works as one: the desk lists that bailiff's
// bundle, and the bundle step refuses the magistrate's session, writing
// nothing.
TEST_F(MesaOficial, MagistradoVinculadoVeMasNaoRecebe) {
    QList<int> m;
    const int lote = LoteParaOficial(1, m);
    EntrarComoPapel(QStringLiteral("rolMagistrado"));
    ExecutarAdmin(QStringLiteral("update tblOficialJustica set intUsuarioId = %1"
                                 " where intOficialJusticaId = 1")
                      .arg(sessao->UsuarioId));
    auto mesa = TFormModelo::Criar<TFormERMandadoOficialJustica>(janela.get());
    mesa->show();
    ASSERT_EQ(Ids(*mesa->sqlLoteAReceber, "intTransferenciaLoteId"), QList<int>{lote});
    EXPECT_EQ(Ids(*mesa->sqlMandadoAReceber), m);
    const QString antes = Estado();
    mensagens.Responder(Resposta::Sim);
    mesa->btnReceberTodosClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Este usuário não recebe este lote."));
    EXPECT_EQ(Estado(), antes);
}
