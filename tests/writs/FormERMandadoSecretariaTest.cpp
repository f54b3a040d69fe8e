// The registry office's writ desk, offscreen, as the clerk of a court that
// issues through the central of writs: writs issued for the central go into
// the clerk's bundle and out to the central (102, the protocol printed once
// with exactly the writs sent); a writ leaves the central's flow; the central
// sends them back in its bundles, received here writ by writ and whole
// (115); the refusals leave nothing; two workstations at once build one
// bundle and receive one bundle once.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/FormRelatorioBasico.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "support/ConexaoPerfil.h"
#include "support/DuasEstacoes.h"
#include "writs/FormERMandadoSecretaria.h"
#include "writs/FormLotesRecebidosEnviadosCM.h"
#include "writs/FormRelatorioProtocoloMandado.h"
#include "writs/MandadoDeTeste.h"
#include "writs/PaginasMesaSecretaria.h"

namespace {

const QString kSemParte = QStringLiteral(
    "O mandado nº %1 não possui pelo menos uma parte associada. Entre no cadastro do mandado e "
    "faça a inclusão.");

class FormERMandadoSecretaria : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
        escrivao = Estacao(Banco(), kEscrivao);
        central = Estacao(Banco(), kCentral);
        parte = Contar(QStringLiteral(
            "select min(intProcessoParteId) from tblProcessoParte where intProcessoId = 123"
            " and intMunicipioComarcaId = 2101"));
    }

    // Issued as "Gerar Expediente" of a court with the central issues it,
    // by the clerk on his own workstation: 101 with bailiff 11.
    int Expedir(bool comParte = true) {
        Query q(*escrivao, kSqlExpedirMandadoCentral);
        q.ParamByName("usuario") = kEscrivao.usuarioId;
        q.Open();
        EXPECT_EQ(q.FieldByName("erro").AsInteger(), 0)
            << q.FieldByName("MSG").AsString().toStdString();
        const int mandado = q.FieldByName("intMandadoId").AsInteger();
        // The recipients of a writ for the central are the issue form's
        // tab's work (not this desk's): a party of the case.
        if (comParte)
            ExecutarAdmin(QStringLiteral("insert into tblMandadoParte (intMandadoId,"
                                         " intMunicipioComarcaId, intProcessoParteId, bolIntimado)"
                                         " values (%1, 2101, %2, 'N')")
                              .arg(mandado)
                              .arg(parte));
        return mandado;
    }

    // One engine step on a workstation; answers its first column named.
    int Passo(Conexao& c, const QString& chamada, const char* coluna = "erro",
              const char* erro = "erro") {
        Query q(c, QStringLiteral("select * from ") + chamada);
        q.Open();
        EXPECT_EQ(q.FieldByName(erro).AsInteger(), 0)
            << chamada.toStdString() << ": " << q.FieldByName("msg").AsString().toStdString();
        return q.FieldByName(coluna).AsInteger();
    }

    // The writs back from the central in a sent kind-4 bundle: the clerk
    // sends them, the central receives them and sends them back.
    int LoteDeVolta(const QList<int>& mandados) {
        const int ida = Passo(*escrivao,
                              QStringLiteral("LoteCriar(2101, 1, null, null, %1, %2)")
                                  .arg(mandados[0])
                                  .arg(kEscrivao.usuarioId),
                              "intTransferenciaLoteId");
        for (int i = 1; i < mandados.size(); ++i)
            Passo(*escrivao, QStringLiteral("LoteIncluir(%1, %2, 2101, %3)")
                                 .arg(ida)
                                 .arg(mandados[i])
                                 .arg(kEscrivao.usuarioId));
        Passo(*escrivao, QStringLiteral("sp_EnviarLoteMandado(%1, 1, 2101, %2)")
                             .arg(ida)
                             .arg(kEscrivao.usuarioId));
        Passo(*central,
              QStringLiteral("sp_ReceberLoteMandado(%1, 103, 2101, %2)")
                  .arg(ida)
                  .arg(kCentral.usuarioId),
              "interro", "interro");
        // The central recorded each outcome (another desk's work).
        for (int m : mandados)
            ExecutarAdmin(QStringLiteral("insert into tblMandadoHistorico (intMandadoId,"
                                         " intMunicipioComarcaId, intMandadoHistoricoSituacaoId)"
                                         " values (%1, 2101, 109)")
                              .arg(m));
        const int volta = Passo(*central,
                                QStringLiteral("LoteCriar(2101, 4, null, %1, %2, %3)")
                                    .arg(kEscrivao.setorId)
                                    .arg(mandados[0])
                                    .arg(kCentral.usuarioId),
                                "intTransferenciaLoteId");
        for (int i = 1; i < mandados.size(); ++i)
            Passo(*central, QStringLiteral("LoteIncluir(%1, %2, 2101, %3)")
                                .arg(volta)
                                .arg(mandados[i])
                                .arg(kCentral.usuarioId));
        Passo(*central, QStringLiteral("sp_EnviarLoteMandado(%1, 4, 2101, %2)")
                            .arg(volta)
                            .arg(kCentral.usuarioId));
        return volta;
    }

    FormCriado<TFormERMandadoSecretaria> Mesa() {
        auto form = TFormModelo::Criar<TFormERMandadoSecretaria>(janela.get());
        form->MostrarRelatorio = [this](TFormRelatorioBasico& r) {
            QList<int> ids;
            if (auto* p = dynamic_cast<TFormRelatorioProtocoloMandado*>(&r))
                for (p->sqlPrincipal.First(); !p->sqlPrincipal.Eof(); p->sqlPrincipal.Next())
                    ids << p->sqlPrincipal.FieldByName("intMandadoId").AsInteger();
            impressos.push_back(ids);
        };
        form->show();
        return form;
    }

    static QList<int> Coluna(TADOQuery& q, const char* campo) {
        QList<int> v;
        if (!q.Active()) return v;
        const int linha = q.RecNo();
        for (q.First(); !q.Eof(); q.Next()) v << q.FieldByName(campo).AsInteger();
        q.setRecNo(linha);
        return v;
    }
    static void Escolher(TADOQuery& q, int mandado) {
        ASSERT_TRUE(q.Locate("intMandadoId", mandado)) << mandado;
    }

    int Situacao(int mandado) {
        return Contar(QStringLiteral("select intMandadoHistoricoSituacaoId from tblMandado"
                                     " where intMandadoId = %1")
                          .arg(mandado));
    }
    QString Texto(const QString& sql) { return Valor(sql).toString(); }

    // Every row a desk's step may write: bundles with their owner and send
    // date, their writ rows, the writs' steps, bailiff rows and counters.
    QString Estado() {
        return Texto(QStringLiteral(
            "select coalesce((select string_agg(intTransferenciaLoteId || ':' ||"
            " coalesce(intUsuarioOrigemId::text, '-') || ':' || (dtaEnvio is null)::text || ':' ||"
            " (dtaRecebimento is null)::text, ',' order by intTransferenciaLoteId)"
            " from tblTransferenciaLote), '') || '|' ||"
            " coalesce((select string_agg(intTransferenciaLoteId || '/' || intNumeroDocumentoId ||"
            " bolRecebido, ',' order by intTransferenciaDocumentoId) from tblTransferenciaDocumento),"
            " '') || '|' || (select count(*) from tblMandadoHistorico) || '|' ||"
            " (select count(*) from tblMandadoOficialJustica) || '|' ||"
            " (select string_agg(intQtde::text, ',' order by intZonaGeograficaOficialJusticaId)"
            " from tblZonaGeograficaOficialJustica)"));
    }
    // The bundles the clerk's desk builds: his sector's to the central (the
    // demonstration's other bundles stand apart).
    int Lotes() {
        return Contar(QStringLiteral("select count(*) from tblTransferenciaLote"
                                     " where intTipoEnvioMandadoId = 1 and intSetorOrigemId = %1")
                          .arg(kEscrivao.setorId));
    }

    std::unique_ptr<Conexao> escrivao, central;
    int parte = 0;
    std::vector<QList<int>> impressos;
};

}  // namespace

// The clerk builds his bundle (a writ without recipient refused by name,
// one taken out and put back), sends it: both writs at 102 and out of both
// lists, the protocol printed once with exactly those writs. Then a writ
// leaves the central's flow: back at 1 with its step, no bailiff, the
// assignment its choice raised lowered again.
TEST_F(FormERMandadoSecretaria, MontaEnviaEImprimeOProtocoloECancelaADistribuicao) {
    const int m1 = Expedir(), m2 = Expedir(), semParte = Expedir(false), m4 = Expedir();
    auto mesa = Mesa();
    TPaginaEnviarSecretaria& p = *mesa->paginaEnviar;
    EXPECT_FALSE(mesa->txtSetor->text().isEmpty());
    for (int m : {m1, m2, semParte, m4})
        EXPECT_TRUE(Coluna(*p.sqlAEnviar, "intMandadoId").contains(m));
    EXPECT_TRUE(p.btnAdicionar->isEnabled());
    EXPECT_FALSE(p.btnEnviar->isEnabled());

    Escolher(*p.sqlAEnviar, semParte);
    mesa->btnAdicionarClick();
    EXPECT_EQ(mensagens.Ultima(), kSemParte.arg(semParte));
    EXPECT_EQ(Lotes(), 0);

    for (int m : {m1, m2}) {
        Escolher(*p.sqlAEnviar, m);
        mesa->btnAdicionarClick();
    }
    EXPECT_EQ(Coluna(*p.sqlPendenteDeEnvio, "intMandadoId"), (QList<int>{m1, m2}));
    EXPECT_FALSE(Coluna(*p.sqlAEnviar, "intMandadoId").contains(m1));
    EXPECT_EQ(p.sqlPendenteDeEnvio->FieldByName("strUsuario").AsString().toLower(),
              QStringLiteral("escrivao"));
    EXPECT_TRUE(p.btnEnviar->isEnabled());
    const int lote = p.LotePendente();
    EXPECT_EQ(Lotes(), 1);
    // Out again, and back: still the one bundle, the writ stays at 101.
    Escolher(*p.sqlPendenteDeEnvio, m2);
    mesa->btnRemoverClick();
    EXPECT_EQ(Coluna(*p.sqlPendenteDeEnvio, "intMandadoId"), (QList<int>{m1}));
    EXPECT_TRUE(Coluna(*p.sqlAEnviar, "intMandadoId").contains(m2));
    Escolher(*p.sqlAEnviar, m2);
    mesa->btnAdicionarClick();
    EXPECT_EQ(Situacao(m2), 101);

    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    mesa->btnEnviarClick();
    EXPECT_EQ(
        mensagens.Textos(),
        QStringList{
            QStringLiteral("Confirmar envio do Lote Nº %1 para a Central de Mandados?").arg(lote)});
    EXPECT_EQ(Situacao(m1), 102);
    EXPECT_EQ(Situacao(m2), 102);
    ASSERT_EQ(impressos.size(), 1u);
    EXPECT_EQ(std::set<int>(impressos[0].begin(), impressos[0].end()), (std::set<int>{m1, m2}));
    EXPECT_TRUE(p.sqlPendenteDeEnvio->IsEmpty());
    EXPECT_FALSE(p.btnEnviar->isEnabled());
    EXPECT_FALSE(Coluna(*p.sqlAEnviar, "intMandadoId").contains(m1));

    // Out of the central's flow, asked first.
    const int alocacao = Contar(
        QStringLiteral("select intZonaGeograficaOficialJusticaId from tblMandadoOficialJustica"
                       " where intMandadoId = %1 and bolAtivo = 'S'")
            .arg(m4));
    ASSERT_GT(alocacao, 0);
    const QString qtde =
        QStringLiteral(
            "select intQtde from tblZonaGeograficaOficialJustica where intZonaGeograficaOficialJusticaId = %1")
            .arg(alocacao);
    const int antes = Contar(qtde);
    Escolher(*p.sqlAEnviar, m4);
    mensagens.Limpar();
    mensagens.Responder(Resposta::Nao);
    mesa->btnCancelarDistribuicaoClick();
    EXPECT_EQ(Situacao(m4), 101);
    Escolher(*p.sqlAEnviar, m4);
    mensagens.Responder(Resposta::Sim);
    mesa->btnCancelarDistribuicaoClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Operação realizada"));
    EXPECT_TRUE(mensagens.Textos()[0].startsWith(
        QStringLiteral("Deseja cancelar a distribuição do expediente %1?").arg(m4)));
    EXPECT_EQ(Situacao(m4), 1);
    EXPECT_EQ(Texto(QStringLiteral("select string_agg(intMandadoHistoricoSituacaoId::text, ','"
                                   " order by intMandadoHistoricoId) from tblMandadoHistorico"
                                   " where intMandadoId = %1")
                        .arg(m4)),
              QStringLiteral("101,1"));
    EXPECT_EQ(Contar(QStringLiteral(
                         "select count(*) from tblMandadoOficialJustica where intMandadoId = %1")
                         .arg(m4)),
              0);
    EXPECT_EQ(Texto(QStringLiteral(
                        "select bolDistribuirParaCentral from tblMandado where intMandadoId = %1")
                        .arg(m4)),
              QStringLiteral("N"));
    EXPECT_EQ(Contar(qtde), antes - 1);
    EXPECT_FALSE(Coluna(*p.sqlAEnviar, "intMandadoId").contains(m4));
}

// What the desk refuses, each against a state another workstation or an
// earlier step left: the message, and not one row written or changed.
TEST_F(FormERMandadoSecretaria, RecusasNaoDeixamNada) {
    struct Caso {
        const char* nome;
        // Prepares the state on the open desk; answers the expected message.
        std::function<QString(TFormERMandadoSecretaria&)> preparar;
        std::function<void(TFormERMandadoSecretaria&)> agir;
    };
    auto adicionar = [](TFormERMandadoSecretaria& f) { f.btnAdicionarClick(); };
    const std::vector<Caso> casos = {
        {"sem destinatário",
         [&](TFormERMandadoSecretaria& f) {
             const int m = Expedir(false);
             f.btnAtualizar1Click();
             Escolher(*f.paginaEnviar->sqlAEnviar, m);
             return kSemParte.arg(m);
         },
         adicionar},
        {"lote aberto por outra estação depois da leitura",
         [&](TFormERMandadoSecretaria& f) {
             const int m = Expedir();
             f.btnAtualizar1Click();
             Escolher(*f.paginaEnviar->sqlAEnviar, m);
             const int lote = Passo(*escrivao,
                                    QStringLiteral("LoteCriar(2101, 1, null, null, %1, %2)")
                                        .arg(m)
                                        .arg(kEscrivao.usuarioId),
                                    "intTransferenciaLoteId");
             return QStringLiteral("O lote nº %1 já está em aberto. Tente novamente.").arg(lote);
         },
         adicionar},
        {"posto no lote por outra estação depois da leitura",
         [&](TFormERMandadoSecretaria& f) {
             const int a = Expedir(), b = Expedir();
             f.btnAtualizar1Click();
             Escolher(*f.paginaEnviar->sqlAEnviar, a);
             f.btnAdicionarClick();
             const int lote = f.paginaEnviar->LotePendente();
             Escolher(*f.paginaEnviar->sqlAEnviar, b);
             Passo(*escrivao, QStringLiteral("LoteIncluir(%1, %2, 2101, %3)")
                                  .arg(lote)
                                  .arg(b)
                                  .arg(kEscrivao.usuarioId));
             return QStringLiteral("Mandado já utilizado no lote nº %1. Tente novamente").arg(lote);
         },
         adicionar},
        {"lote enviado por outra estação",
         [&](TFormERMandadoSecretaria& f) {
             const int m = Expedir();
             f.btnAtualizar1Click();
             Escolher(*f.paginaEnviar->sqlAEnviar, m);
             f.btnAdicionarClick();
             const int lote = f.paginaEnviar->LotePendente();
             Passo(*escrivao, QStringLiteral("sp_EnviarLoteMandado(%1, 1, 2101, %2)")
                                  .arg(lote)
                                  .arg(kEscrivao.usuarioId));
             return QStringLiteral(
                        "O lote nº %1 já foi enviado. Por favor, confirme no botão "
                        "\"Visualizar lotes antigos\".")
                 .arg(lote);
         },
         [](TFormERMandadoSecretaria& f) { f.btnRemoverClick(); }},
        {"envio sem resultado",
         [&](TFormERMandadoSecretaria& f) {
             const int m = Expedir();
             f.btnAtualizar1Click();
             Escolher(*f.paginaEnviar->sqlAEnviar, m);
             f.btnAdicionarClick();
             // Another step moved the writ on meanwhile: nothing of the
             // bundle may be sent.
             ExecutarAdmin(QStringLiteral("insert into tblMandadoHistorico (intMandadoId,"
                                          " intMunicipioComarcaId, intMandadoHistoricoSituacaoId)"
                                          " values (%1, 2101, 112)")
                               .arg(m));
             mensagens.Responder(Resposta::Sim);
             return QStringLiteral("Erro ao processar o envio dos expedientes. Tente novamente!");
         },
         [](TFormERMandadoSecretaria& f) { f.btnEnviarClick(); }},
        {"pesquisa só de zeros",
         [&](TFormERMandadoSecretaria& f) {
             Expedir();
             f.btnAtualizar1Click();
             f.paginaEnviar->edtPesquisaEnviar->setText(QStringLiteral("000"));
             return QStringLiteral("Erro ao realizar pesquisa.");
         },
         [](TFormERMandadoSecretaria& f) { f.btnPesquisarEnviarClick(); }},
        {"pesquisa de outro número",
         [&](TFormERMandadoSecretaria& f) {
             Expedir();
             f.btnAtualizar1Click();
             f.paginaEnviar->edtPesquisaEnviar->setText(QStringLiteral("0987654"));
             return QStringLiteral("Nada encontrado.");
         },
         [](TFormERMandadoSecretaria& f) { f.btnPesquisarEnviarClick(); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto mesa = Mesa();
        const QString esperada = caso.preparar(*mesa);
        const QString antes = Estado();
        mensagens.Limpar();
        caso.agir(*mesa);
        EXPECT_EQ(mensagens.Ultima(), esperada);
        EXPECT_EQ(Estado(), antes);
        // Each case starts without bundles.
        ExecutarAdmin(QStringLiteral("delete from tblTransferenciaLote"));
    }
}

// A writ found by its number is offered for the bundle; closing the desk
// removes the clerk's own unsent bundle, not another user's.
TEST_F(FormERMandadoSecretaria, PesquisaEFechamento) {
    const int m = Expedir(), outro = Expedir();
    {
        auto mesa = Mesa();
        mesa->paginaEnviar->edtPesquisaEnviar->setText(QStringLiteral("00") + QString::number(m));
        mensagens.Responder(Resposta::Sim);
        mesa->btnPesquisarEnviarClick();
        EXPECT_EQ(
            mensagens.Textos().value(0),
            QStringLiteral("Mandado encontrado. Inserir na lista de mandados a serem enviados?"));
        EXPECT_EQ(Coluna(*mesa->paginaEnviar->sqlPendenteDeEnvio, "intMandadoId"), QList<int>{m});
        mensagens.Limpar();
        mesa->close();
        EXPECT_EQ(mensagens.Textos(),
                  QStringList{QStringLiteral(
                      "Existem lotes de mandados criados e não enviados. Eles foram removidos.")});
    }
    EXPECT_EQ(Lotes(), 0);
    EXPECT_EQ(Situacao(m), 101);

    // Another user's bundle of the sector stays.
    const UsuarioPapel colega = UsuarioDoPapel(Admin(), QStringLiteral("rolCartorio"));
    auto outraEstacao = Estacao(Banco(), colega);
    Passo(
        *outraEstacao,
        QStringLiteral("LoteCriar(2101, 1, null, null, %1, %2)").arg(outro).arg(colega.usuarioId));
    {
        auto mesa = Mesa();
        mensagens.Limpar();
        mesa->close();
        EXPECT_TRUE(mensagens.Textos().isEmpty());
    }
    EXPECT_EQ(Lotes(), 1);
}

// Two clerks of the sector add its first writ at once: one bundle, the
// second told whose it is; his writ stays out.
TEST_F(FormERMandadoSecretaria, DoisUsuariosMontamOPrimeiroLote) {
    const int a = Expedir(), b = Expedir();
    const UsuarioPapel colega = UsuarioDoPapel(Admin(), QStringLiteral("rolCartorio"));
    ASSERT_EQ(colega.setorId, kEscrivao.setorId);
    auto outraEstacao = Estacao(Banco(), colega);
    auto mesa = Mesa();
    Escolher(*mesa->paginaEnviar->sqlAEnviar, b);
    int lote = 0;
    {
        auto transacao = std::make_unique<Transacao>(*outraEstacao);
        lote = Passo(
            *outraEstacao,
            QStringLiteral("LoteCriar(2101, 1, null, null, %1, %2)").arg(a).arg(colega.usuarioId),
            "intTransferenciaLoteId");
        EXPECT_TRUE(SegundaEsperaAPrimeira(
            ParametrosAdmin(), PidDoServidor(sessao->Conexao), [&] { transacao->Confirmar(); },
            [&] { mesa->btnAdicionarClick(); }));
    }
    EXPECT_TRUE(mensagens.Ultima().startsWith(QStringLiteral("O usuário ")));
    EXPECT_TRUE(
        mensagens.Ultima().contains(QStringLiteral(" possui o lote nº %1 em aberto.").arg(lote)));
    EXPECT_EQ(Lotes(), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblTransferenciaDocumento"
                                    " where intNumeroDocumentoId = %1")
                         .arg(b)),
              0);
    // The other user's bundle is listed, with its owner.
    EXPECT_EQ(Coluna(*mesa->paginaEnviar->sqlPendenteDeEnvio, "intMandadoId"), QList<int>{a});
}

// The central's bundle back: writ by writ (the bundle leaves the list with
// its last writ), and a whole one; each writ at 115 with one step.
TEST_F(FormERMandadoSecretaria, RecebeDaCentralMandadoAMandadoEInteiro) {
    const int m1 = Expedir(), m2 = Expedir(), m3 = Expedir();
    const int porMandado = LoteDeVolta({m1, m2});
    const int inteiro = LoteDeVolta({m3});
    auto mesa = Mesa();
    TPaginaReceberSecretaria& r = *mesa->paginaReceber;
    mesa->pcMandados->setCurrentWidget(mesa->tsAReceber);
    EXPECT_FALSE(mesa->Listagem1->isEnabled());
    EXPECT_EQ(Coluna(*r.sqlLoteAReceber, "intTransferenciaLoteId"),
              (QList<int>{porMandado, inteiro}));
    ASSERT_TRUE(r.sqlLoteAReceber->Locate("intTransferenciaLoteId", porMandado));
    EXPECT_EQ(Coluna(*r.sqlMandadoAReceber, "intMandadoId"), (QList<int>{m1, m2}));

    for (int m : {m1, m2}) {
        Escolher(*r.sqlMandadoAReceber, m);
        mensagens.Limpar();
        mensagens.Responder(Resposta::Sim);
        mesa->btnReceberClick();
        EXPECT_EQ(mensagens.Textos().value(0),
                  QStringLiteral("Receber o mandado nº %1 do lote nº %2 ?").arg(m).arg(porMandado));
        EXPECT_EQ(Situacao(m), 115);
    }
    EXPECT_EQ(Coluna(*r.sqlLoteAReceber, "intTransferenciaLoteId"), QList<int>{inteiro});

    ASSERT_TRUE(r.sqlLoteAReceber->Locate("intTransferenciaLoteId", inteiro));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    mesa->btnReceberLoteClick();
    EXPECT_EQ(
        mensagens.Textos(),
        QStringList{QStringLiteral("Confirmar o recebimento de TODOS os mandados do lote nº %1?")
                        .arg(inteiro)});
    EXPECT_EQ(Situacao(m3), 115);
    EXPECT_TRUE(r.sqlLoteAReceber->IsEmpty());
    EXPECT_FALSE(r.btnReceberLote->isEnabled());
    EXPECT_FALSE(r.btnReceber->isEnabled());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMandadoHistorico where intMandadoId in"
                                    " (%1, %2, %3) and intMandadoHistoricoSituacaoId = 115")
                         .arg(m1)
                         .arg(m2)
                         .arg(m3)),
              3);
}

// A bundle another clerk of the sector receives while the desk receives it
// too: received once, the desk told so. Then the desk offscreen, grabbed.
TEST_F(FormERMandadoSecretaria, LoteRecebidoDuasVezesUmaSo) {
    const int m = Expedir();
    const int lote = LoteDeVolta({m});
    auto mesa = Mesa();
    mesa->pcMandados->setCurrentWidget(mesa->tsAReceber);
    ASSERT_EQ(mesa->paginaReceber->Lote(), lote);
    auto outraEstacao = Estacao(Banco(), kEscrivao);
    {
        auto transacao = std::make_unique<Transacao>(*outraEstacao);
        Passo(*outraEstacao,
              QStringLiteral("sp_ReceberLoteMandado(%1, 115, 2101, %2)")
                  .arg(lote)
                  .arg(kEscrivao.usuarioId),
              "interro", "interro");
        mensagens.Responder(Resposta::Sim);
        EXPECT_TRUE(SegundaEsperaAPrimeira(
            ParametrosAdmin(), PidDoServidor(sessao->Conexao), [&] { transacao->Confirmar(); },
            [&] { mesa->btnReceberLoteClick(); }));
    }
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("O lote nº %1 já foi recebido por outro usuário").arg(lote));
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblMandadoHistorico where intMandadoId = %1"
                              " and intMandadoHistoricoSituacaoId = 115")
                   .arg(m)),
        1);
    EXPECT_TRUE(mesa->paginaReceber->sqlLoteAReceber->IsEmpty());

    // The sending page with a writ in each list, as the clerk sees it.
    const int a = Expedir(), b = Expedir();
    mesa->pcMandados->setCurrentWidget(mesa->tsAEnviar);
    mesa->btnAtualizar1Click();
    Escolher(*mesa->paginaEnviar->sqlAEnviar, a);
    mesa->btnAdicionarClick();
    EXPECT_TRUE(Coluna(*mesa->paginaEnviar->sqlAEnviar, "intMandadoId").contains(b));
    const QString caminho = QDir::temp().filePath(QStringLiteral("mesa_secretaria.png"));
    EXPECT_TRUE(mesa->grab().save(caminho));
}

// Every role whose menu opens the desk reads its lists, its searches, its
// listing and both views of past bundles with their prints.
TEST_F(FormERMandadoSecretaria, CadaPapelDaMesaLeSuasListas) {
    const int m = Expedir();
    LoteDeVolta({m});
    Expedir();
    for (const char* papel :
         {"rolCartorio", "rolMagistrado", "rolCentraldePrecatria", "rolCentralInquerito"}) {
        SCOPED_TRACE(papel);
        EntrarComoPapel(QString::fromLatin1(papel));
        mensagens.Limpar();
        auto mesa = Mesa();
        mesa->paginaEnviar->edtPesquisaEnviar->setText(QStringLiteral("987654"));
        mesa->btnPesquisarEnviarClick();
        mesa->Listagem1Click();
        mesa->pcMandados->setCurrentWidget(mesa->tsAReceber);
        mesa->paginaReceber->edtPesquisaReceber->setText(QStringLiteral("987654"));
        mesa->btnPesquisarReceberClick();
        mesa->MostrarVisualizador = [](TFormLotesRecebidosEnviadosCM& v) {
            v.MostrarRelatorio = [](TFormRelatorioBasico& r) { r.Gerar(); };
            v.FormShow();
            v.Listagem1Click();
            if (!v.sqlLotes->IsEmpty()) v.Protocolo1Click();
        };
        mesa->btnPesquisarLotesSecCenClick();
        mesa->btnPesquisarLotesCenSecClick();
        mesa->close();
        for (const auto& r : mensagens.registros)
            EXPECT_NE(r.tipo, TipoMensagem::Erro) << r.texto.toStdString();
    }
}

// Taking a writ out of the central's flow refuses, and writes nothing, a
// writ a bundle holds, one already taken out, and a call for another user.
TEST_F(FormERMandadoSecretaria, CancelarDistribuicaoRecusa) {
    const int emLote = Expedir(), duasVezes = Expedir(), alheio = Expedir();
    const int lote = Passo(*escrivao,
                           QStringLiteral("LoteCriar(2101, 1, null, null, %1, %2)")
                               .arg(emLote)
                               .arg(kEscrivao.usuarioId),
                           "intTransferenciaLoteId");
    Passo(*escrivao, QStringLiteral("sp_CancelarDistribuicaoMandado(2101, %1, %2)")
                         .arg(duasVezes)
                         .arg(kEscrivao.usuarioId));
    const struct {
        int mandado;
        int usuario;
        int erro;
        QString msg;
    } casos[] = {
        {emLote, kEscrivao.usuarioId, 3,
         QStringLiteral("Mandado já utilizado no lote nº %1. Tente novamente").arg(lote)},
        {duasVezes, kEscrivao.usuarioId, 4,
         QStringLiteral("A distribuição do expediente nº %1 não pode ser cancelada.")
             .arg(duasVezes)},
        {alheio, kCentral.usuarioId, 1,
         QStringLiteral("Usuário da sessão não reconhecido ou expediente não encontrado.")},
    };
    // With each writ's flag and zone, which the cancel changes.
    auto estado = [this] {
        return Estado() + Texto(QStringLiteral(
                              "select string_agg(intMandadoId || bolDistribuirParaCentral ||"
                              " intZonaGeograficaId, ',' order by intMandadoId) from tblMandado"));
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mandado);
        const QString antes = estado();
        Query q(*escrivao,
                QStringLiteral("select erro, MSG from sp_CancelarDistribuicaoMandado(2101,"
                               " :mandado, :usuario)"));
        q.ParamByName("mandado") = caso.mandado;
        q.ParamByName("usuario") = caso.usuario;
        q.Open();
        EXPECT_EQ(q.FieldByName("erro").AsInteger(), caso.erro);
        EXPECT_EQ(q.FieldByName("msg").AsString(), caso.msg);
        EXPECT_EQ(estado(), antes);
    }
}
