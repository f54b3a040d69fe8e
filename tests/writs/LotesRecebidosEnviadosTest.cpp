// The past-bundles viewer and the bundle prints, on registry-office bundles
// to the central built and sent by the clerk: the registry office's view
// lists its bundle with its writs and cancels the sending (writs back at 101,
// the bundle out of the list); the refusals and the empty list as one table;
// the report of past bundles and its row limit, the protocol of the writs
// given, and the listing that prints empty what its statement lacks.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>
#include <vector>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/FormRelatorioBasico.h"
#include "platform/db/Query.h"
#include "platform/relatorio/Documento.h"
#include "support/CaminhoTela.h"
#include "support/ConexaoPerfil.h"
#include "writs/FormLotesRecebidosEnviadosCM.h"
#include "writs/FormRelatorioListagemMandados.h"
#include "writs/FormRelatorioLotesMandadosAntigos.h"
#include "writs/FormRelatorioProtocoloMandado.h"
#include "writs/LotesMandadosConsultas.h"
#include "writs/MandadoDeTeste.h"

using namespace lotes_mandados;

namespace {

// Drives the past-bundles viewer and the bundle reports against a real database, over data that
// the fixture builds through the database's own bundle functions. Two connections, the clerk's and
// the central's, prepare the bundles; the forms then run under the login each test makes with
// EntrarComo or EntrarComoPapel. A form is opened through Visualizador, which diverts its reports
// into a list of generated documents, while its questions and refusals go to the recorded
// messages. A test therefore acts on the form, then compares the messages, the documents and the
// rows read back from the tables.
const QString kImpossivel = QStringLiteral(
    "Impossível cancelar o lote selecionado uma vez que pelo menos um mandado que compõe esse "
    "lote já foi recebido");

// Fixture whose starting state the tests count on: two sent bundles to the central, the first
// wholly unreceived and the second received in part. The bundles are made by calling the database
// functions directly, so a viewer test depends on no other form.
class LotesRecebidosEnviados : public AmbienteFormularios {
  protected:
    // Builds and sends the first bundle before it starts the second, so the second is the newer by
    // creation and by sending alike. The order of the calls within a bundle matters too: a bundle
    // already sent takes no more writs, so LoteIncluir has to come before Enviar.
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal assertion in the base SetUp returns only from that method, so without this check
        // the lines below would go on with a half-made environment.
        if (HasFatalFailure()) return;
        escrivao = Estacao(Banco(), kEscrivao);
        central = Estacao(Banco(), kCentral);
        // Two bundles of the clerk to the central, both sent; the central has
        // received the first writ of the second.
        m1 = Mandado101();
        m2 = Mandado101();
        // The two nulls are the bailiff and the destination sector. A bundle of kind 1 is created
        // without either, and the database fills in the central as its destination.
        lote1 = Passo(*escrivao,
                      QStringLiteral("LoteCriar(2101, 1, null, null, %1, %2)")
                          .arg(m1)
                          .arg(kEscrivao.usuarioId),
                      QStringLiteral("intTransferenciaLoteId"));
        Passo(*escrivao, QStringLiteral("LoteIncluir(%1, %2, 2101, %3)")
                             .arg(lote1)
                             .arg(m2)
                             .arg(kEscrivao.usuarioId));
        Enviar(lote1);
        m3 = Mandado101();
        m4 = Mandado101();
        lote2 = Passo(*escrivao,
                      QStringLiteral("LoteCriar(2101, 1, null, null, %1, %2)")
                          .arg(m3)
                          .arg(kEscrivao.usuarioId),
                      QStringLiteral("intTransferenciaLoteId"));
        Passo(*escrivao, QStringLiteral("LoteIncluir(%1, %2, 2101, %3)")
                             .arg(lote2)
                             .arg(m4)
                             .arg(kEscrivao.usuarioId));
        Enviar(lote2);
        // The receipt answers in interro and msg, not in erro and MSG as the other steps do, so it
        // can't go through Passo. It must also run on the central's connection, since the office
        // that sent a bundle is refused as its receiver.
        Query receber(*central, QStringLiteral("select interro, msg from sp_ReceberMandado(:lote,"
                                               " 103, :mandado, 2101, :usuario)"));
        receber.ParamByName("lote") = lote2;
        receber.ParamByName("mandado") = m3;
        // The user given has to be the one the connection logged on as; a step with another user's
        // number is refused.
        receber.ParamByName("usuario") = kCentral.usuarioId;
        receber.Open();
        // Receiving m3 alone takes it to 103, leaves m4 at 102 and leaves the bundle itself not
        // yet received.
        ASSERT_EQ(receber.FieldByName("interro").AsInteger(), 0)
            << receber.FieldByName("msg").AsString().toStdString();
    }

    // A writ the clerk issued, at the situation 101 its issue through the
    // central leaves, with bailiff 1 chosen (another step's work).
    int Mandado101() {
        const int mandado = ExpedirMandadoDeTeste(*escrivao, kEscrivao.usuarioId);
        // arg replaces each occurrence of %1, so the one number reaches both inserts.
        ExecutarAdmin(QStringLiteral("insert into tblMandadoHistorico (intMandadoId,"
                                     " intMunicipioComarcaId, intMandadoHistoricoSituacaoId)"
                                     " values (%1, 2101, 101);"
                                     " insert into tblMandadoOficialJustica (intMandadoId,"
                                     " intMunicipioComarcaId, intOficialJusticaId)"
                                     " values (%1, 2101, 1)")
                          .arg(mandado));
        return mandado;
    }
    // One bundle step on the clerk's workstation; answers `coluna`.
    int Passo(Conexao& c, const QString& chamada, const QString& coluna = QStringLiteral("erro")) {
        // `chamada` is pasted into the statement as it is, so callers put their values in with arg
        // before the call.
        Query q(c, QStringLiteral("select * from ") + chamada);
        q.Open();
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        // After a refusal the method still returns the column asked for, so a failed LoteCriar
        // shows up here first and again in whatever uses its number.
        EXPECT_EQ(q.FieldByName("erro").AsInteger(), 0)
            << q.FieldByName("MSG").AsString().toStdString();
        return q.FieldByName(coluna).AsInteger();
    }
    // Sends with the fixed kind 1, which must match the kind the bundle was created with, so it
    // serves only for bundles to the central. A failed assertion leaves this method alone; SetUp
    // goes on after it.
    void Enviar(int lote) {
        Query q(*escrivao, QStringLiteral("select * from sp_EnviarLoteMandado(:lote, 1, 2101,"
                                          " :usuario)"));
        q.ParamByName("lote") = lote;
        q.ParamByName("usuario") = kEscrivao.usuarioId;
        q.Open();
        ASSERT_EQ(q.FieldByName("erro").AsInteger(), 0);
    }

    // Opens the viewer as its caller would: the opening data goes in first and the window is shown
    // last. `setor` is given for the registry office's views and stays 0 for the central's.
    FormCriado<TFormLotesRecebidosEnviadosCM> Visualizador(VisaoLotes visao, int setor = 0) {
        auto form = TFormModelo::Criar<TFormLotesRecebidosEnviadosCM>(janela.get());
        AberturaLotes abertura;
        abertura.Visao = visao;
        abertura.Setor = setor;
        form->Abrir(abertura);
        // Generates the report instead of showing it and keeps the document, so the size of
        // `impressos` is the number of reports the form asked to print. The lambda holds the
        // fixture's pointer, so the form must not outlive the fixture.
        form->MostrarRelatorio = [this](TFormRelatorioBasico& r) {
            impressos.push_back(r.Gerar());
        };
        form->show();
        return form;
    }
    // Walks the query from its first row to its end and leaves it there. Code that needs a current
    // row afterwards has to call Locate again, as the tests do before they click.
    static QList<int> Coluna(Query& q, const char* campo) {
        QList<int> v;
        for (q.First(); !q.Eof(); q.Next()) v << q.FieldByName(campo).AsInteger();
        return v;
    }
    // Reads the sending date, which a cancelled sending clears. A bundle that no longer exists
    // also answers false.
    bool Enviado(int lote) {
        return Contar(QStringLiteral("select count(*) from tblTransferenciaLote"
                                     " where intTransferenciaLoteId = %1 and dtaEnvio is not null")
                          .arg(lote)) == 1;
    }
    int Situacao(int mandado) {
        return Contar(QStringLiteral("select intMandadoHistoricoSituacaoId from tblMandado"
                                     " where intMandadoId = %1")
                          .arg(mandado));
    }
    // The writ numbers printed in the detail lines of the document.
    static int Impressoes(const relatorio::Documento& doc, int numero) {
        return doc.Procurar(QString::number(numero)).size();
    }

    std::unique_ptr<Conexao> escrivao, central;
    // After SetUp: lote1 holds m1 and m2, both at 102; lote2 holds m3 at 103 and m4 at 102.
    int m1 = 0, m2 = 0, m3 = 0, m4 = 0, lote1 = 0, lote2 = 0;
    // Documents in the order they were printed. It gathers over the whole test, so a test with
    // several acts has to clear it between them.
    std::vector<relatorio::Documento> impressos;
};

}  // namespace

TEST_F(LotesRecebidosEnviados, SecretariaVeOLoteComSeusMandadosECancelaOEnvio) {
    EntrarComo(kEscrivao);
    auto form = Visualizador(VisaoLotes::SecretariaEnviadosParaCentral, kEscrivao.setorId);
    EXPECT_EQ(
        form->Titulo->text(),
        QStringLiteral("Visualização de lotes antigos - ENVIADOS PARA A CENTRAL DE MANDADOS"));
    EXPECT_EQ(form->cmbQtdRegistros->currentText(), QStringLiteral("10"));
    const QList<int> lotes = Coluna(*form->sqlLotes, "intTransferenciaLoteId");
    // The demonstration data has bundles of its own in this view, so the test asks for at least
    // two and compares only the first two.
    ASSERT_GE(lotes.size(), 2);
    EXPECT_EQ(lotes.mid(0, 2), (QList<int>{lote2, lote1}));  // newest first
    // The list of writs follows the current bundle: once lote1 is located, sqlMandados holds its
    // two writs, the higher number first.
    ASSERT_TRUE(form->sqlLotes->Locate("intTransferenciaLoteId", lote1));
    EXPECT_EQ(Coluna(*form->sqlMandados, "intMandadoId"), (QList<int>{m2, m1}));
    EXPECT_EQ(form->sqlMandados->FieldByName("strNumeroUnico").AsString().size(), 25);
    EXPECT_TRUE(form->btnCancelarEnvio->isVisible());
    CapturarJanela(form.get());

    // The writ search lists the bundles holding it; clearing it restores the list.
    form->intMandadoId->setText(QString::number(m4));
    form->btnLocalizarMandadoClick();
    // m4 is only in lote2, so here the whole list is compared and not just its beginning.
    EXPECT_EQ(Coluna(*form->sqlLotes, "intTransferenciaLoteId"), QList<int>{lote2});
    // Blanks alone count as no search, where a text such as "12a" is refused with a message.
    form->intMandadoId->setText(QStringLiteral("  "));
    form->btnLocalizarMandadoClick();
    EXPECT_EQ(Coluna(*form->sqlLotes, "intTransferenciaLoteId").mid(0, 2),
              (QList<int>{lote2, lote1}));

    // The search and the walk through the list have moved the current row, and the cancel acts on
    // the selected bundle.
    ASSERT_TRUE(form->sqlLotes->Locate("intTransferenciaLoteId", lote1));
    // The answer is queued before the click because the question is asked and answered inside it.
    mensagens.Responder(Resposta::Sim);
    form->btnCancelarEnvioClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Cancelar o envio do lote nº %1?").arg(lote1)});
    EXPECT_TRUE(form->EnvioCancelado);
    EXPECT_FALSE(Enviado(lote1));
    EXPECT_EQ(Situacao(m1), 101);
    EXPECT_EQ(Situacao(m2), 101);
    // The situation alone wouldn't prove the cancel complete: the 102 steps must be gone from the
    // history as well, 0 rows for the two writs together.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMandadoHistorico where intMandadoId"
                                    " in (%1, %2) and intMandadoHistoricoSituacaoId = 102")
                         .arg(m1)
                         .arg(m2)),
              0);
    // Without its kind the bundle leaves the list.
    EXPECT_FALSE(Coluna(*form->sqlLotes, "intTransferenciaLoteId").contains(lote1));
}

// Each case logs on, opens a viewer, selects a bundle or empties the list, does one act and
// compares the exact messages and the number of prints. No case may write, so all of them share
// the bundles of SetUp and can stand in any order.
TEST_F(LotesRecebidosEnviados, RecusasEListaVaziaComSuasMensagens) {
    enum class Acao { Cancelar, Listagem, Protocolo, Localizar };
    struct Caso {
        const char* nome;
        bool comoCentral;
        VisaoLotes visao;
        int* lote;  // selected; nullptr: the list is empty
        Acao acao;
        std::vector<Resposta> respostas;
        QStringList mensagens;
        int impressos;
    };
    // Built inside the test because the bundle's number is known only once SetUp has run.
    const QString pergunta1 = QStringLiteral("Cancelar o envio do lote nº %1?").arg(lote1);
    // The messages show how far a cancel gets. For lote2, with m3 received, the refusal comes
    // without a question, so no answer is queued. For lote1 the question comes first: a No ends
    // there, while a Yes given by the central reaches the database, which refuses because kind 1
    // belongs to the registry office. On an empty list the listing stays silent and the protocol
    // gives an error; neither prints.
    const Caso casos[] = {
        {"parte do lote já recebida",
         false,
         VisaoLotes::SecretariaEnviadosParaCentral,
         &lote2,
         Acao::Cancelar,
         {},
         {kImpossivel},
         0},
        {"resposta Não",
         false,
         VisaoLotes::SecretariaEnviadosParaCentral,
         &lote1,
         Acao::Cancelar,
         {Resposta::Nao},
         {pergunta1},
         0},
        {"lote de outra mesa",
         true,
         VisaoLotes::CentralRecebidosDasSecretarias,
         &lote1,
         Acao::Cancelar,
         {Resposta::Sim},
         {pergunta1, QStringLiteral("Este usuário não monta nem envia lotes deste tipo.")},
         0},
        {"lista vazia não imprime",
         true,
         VisaoLotes::CentralRecebidosDeOficiais,
         nullptr,
         Acao::Listagem,
         {},
         {},
         0},
        {"protocolo de lista vazia",
         true,
         VisaoLotes::CentralRecebidosDeOficiais,
         nullptr,
         Acao::Protocolo,
         {},
         {QStringLiteral("Erro na geração do protocolo eletrônico!")},
         0},
        {"mandado que não é número",
         false,
         VisaoLotes::SecretariaEnviadosParaCentral,
         &lote1,
         Acao::Localizar,
         {},
         {QStringLiteral("'12a' não é um valor inteiro válido.")},
         0},
        {"protocolo do lote",
         true,
         VisaoLotes::CentralRecebidosDasSecretarias,
         &lote1,
         Acao::Protocolo,
         {},
         {},
         1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EntrarComo(c.comoCentral ? kCentral : kEscrivao);
        auto form = Visualizador(c.visao, c.comoCentral ? 0 : kEscrivao.setorId);
        if (c.lote) {
            ASSERT_TRUE(form->sqlLotes->Locate("intTransferenciaLoteId", *c.lote));
        } else {
            // The demonstration's bundles fill every view: a writ no bundle
            // holds empties it.
            form->intMandadoId->setText(QStringLiteral("999999"));
            form->btnLocalizarMandadoClick();
            ASSERT_TRUE(form->sqlLotes->IsEmpty());
        }
        impressos.clear();
        // Clears what the login, the opening and the search may have left, so that only the
        // messages of the act below are compared.
        mensagens.Limpar();
        for (Resposta r : c.respostas) mensagens.Responder(r);
        switch (c.acao) {
            case Acao::Cancelar:
                form->btnCancelarEnvioClick();
                break;
            case Acao::Listagem:
                form->Listagem1Click();
                break;
            case Acao::Protocolo:
                form->Protocolo1Click();
                break;
            case Acao::Localizar:
                form->intMandadoId->setText(QStringLiteral("12a"));
                form->btnLocalizarMandadoClick();
                break;
        }
        // The comparison covers the order too: the question has to come before the database's
        // refusal.
        EXPECT_EQ(mensagens.Textos(), c.mensagens);
        EXPECT_EQ(static_cast<int>(impressos.size()), c.impressos);
        EXPECT_FALSE(form->EnvioCancelado);
        // Nothing refused wrote anything.
        EXPECT_TRUE(Enviado(lote1));
        EXPECT_TRUE(Enviado(lote2));
        // m1 stands for the unreceived bundle and m3 for the writ already received; each must keep
        // the situation SetUp left it in.
        EXPECT_EQ(Situacao(m1), 102);
        EXPECT_EQ(Situacao(m3), 103);
    }
}

// The button follows the receipt of the whole bundle. SetUp received m3 and this test receives m4,
// the last writ, which makes lote2 received and hides the button; lote1, with nothing received,
// shows it. A visible button doesn't mean the cancel will be accepted: the central sees it for
// lote1 and is still refused by the database.
TEST_F(LotesRecebidosEnviados, BotaoCancelarSoParaLoteNaoRecebido) {
    // The rest of the second bundle received: it is received whole.
    Query receber(*central, QStringLiteral("select interro from sp_ReceberMandado(:lote, 103,"
                                           " :mandado, 2101, :usuario)"));
    receber.ParamByName("lote") = lote2;
    receber.ParamByName("mandado") = m4;
    receber.ParamByName("usuario") = kCentral.usuarioId;
    receber.Open();
    ASSERT_EQ(receber.FieldByName("interro").AsInteger(), 0);
    EntrarComo(kCentral);
    auto form = Visualizador(VisaoLotes::CentralRecebidosDasSecretarias);
    ASSERT_TRUE(form->sqlLotes->Locate("intTransferenciaLoteId", lote2));
    EXPECT_FALSE(form->btnCancelarEnvio->isVisible());
    ASSERT_TRUE(form->sqlLotes->Locate("intTransferenciaLoteId", lote1));
    EXPECT_TRUE(form->btnCancelarEnvio->isVisible());
    // SetUp gave no destination sector, so this also checks the one the database chose for kind 1,
    // sector 206.
    EXPECT_EQ(
        form->sqlLotes->FieldByName("strSetorDestino").AsString(),
        Valor(QStringLiteral("select strSetor from tblSetor where intSetorId = 206")).toString());
}

TEST_F(LotesRecebidosEnviados, RelatorioDeLotesAntigosEProtocoloDosMandadosDados) {
    EntrarComo(kCentral);
    AberturaLotes abertura;
    abertura.Visao = VisaoLotes::CentralRecebidosDasSecretarias;
    // ConsultaLotes is called here without a viewer, so the opening data has to name the district
    // itself.
    abertura.Comarca = 2101;
    const QString titulo = QStringLiteral("Visualização de lotes antigos - TESTE");

    // One line per writ of the bundle; the row limit limits lines.
    for (const auto& [limite, linhas] : {std::pair<std::optional<int>, int>{std::nullopt, 2},
                                         std::pair<std::optional<int>, int>{1, 1}}) {
        FiltroLotes f;
        f.Finalidade = FinalidadeLotes::RelatorioAntigos;
        f.Lote = lote2;
        f.Limite = limite;
        TFormRelatorioLotesMandadosAntigos relatorio;
        relatorio.Abrir(ConsultaLotes(abertura, f), titulo);
        EXPECT_EQ(relatorio.sqlPrincipal.RecordCount(), linhas);
        EXPECT_EQ(relatorio.sqlPrincipal.FieldByName("intMandadoId").AsInteger(), m4);
        EXPECT_EQ(relatorio.sqlPrincipal.FieldByName("strOficialJustica").AsString(),
                  Valor(QStringLiteral("select strOficialJustica from tblOficialJustica"
                                       " where intOficialJusticaId = 1"))
                      .toString());
        const relatorio::Documento doc = relatorio.Gerar();
        EXPECT_EQ(doc.Procurar(titulo).size(), 1);
        EXPECT_EQ(doc.Procurar(QStringLiteral("LOTES DE MANDADOS ANTIGOS")).size(), 1);
        EXPECT_EQ(Impressoes(doc, m4), 1);
        // m3 is on the second line, so it is printed only when the limit lets both lines through.
        EXPECT_EQ(Impressoes(doc, m3), linhas == 2 ? 1 : 0);
        EXPECT_EQ(Impressoes(doc, m1), 0);
    }

    // The protocol lists exactly the writs given, with the bundle's head.
    TFormRelatorioProtocoloMandado protocolo;
    // One writ from each bundle: m2 and m3, their companions, must stay out, which shows that the
    // selection goes by writ and not by bundle.
    protocolo.AbrirMandados({m1, m4});
    EXPECT_EQ(protocolo.sqlPrincipal.RecordCount(), 2);
    const relatorio::Documento doc = protocolo.Gerar();
    EXPECT_EQ(doc.Procurar(QStringLiteral("PROTOCOLO ELETRÔNICO")).size(), 1);
    EXPECT_EQ(Impressoes(doc, m1), 1);
    EXPECT_EQ(Impressoes(doc, m4), 1);
    EXPECT_EQ(Impressoes(doc, m2), 0);
    EXPECT_EQ(Impressoes(doc, m3), 0);
    EXPECT_EQ(doc.Procurar(QStringLiteral("ESCRIVAO")).size(), 1);             // the sending user
    EXPECT_EQ(doc.Procurar(QStringLiteral("Central de Mandados")).size(), 2);  // head and signature

    // The same report is opened again, now by bundle; the rows of the earlier opening must be
    // replaced, not added to.
    protocolo.AbrirLote(lote1);
    EXPECT_EQ(Coluna(protocolo.sqlPrincipal, "intMandadoId"), (QList<int>{m2, m1}));
    EXPECT_EQ(Coluna(protocolo.sqlPrincipal, "intTransferenciaLoteId"), (QList<int>{lote1, lote1}));
}

TEST_F(LotesRecebidosEnviados, ListagemImprimeVazioOQueAConsultaNaoTraz) {
    EntrarComo(kCentral);
    TFormRelatorioListagemMandados listagem;
    ConsultaMontada consulta;
    // Returns just the writ and its term, so the listing's other columns have no field behind
    // them. The report has to print all the same, without failing on the missing fields.
    consulta.Sql = QStringLiteral(
        "select intMandadoId, intPrazo from tblMandado"
        " where intMunicipioComarcaId = 2101 and intMandadoId = :m");
    consulta.Parametros = {{QStringLiteral("m"), m1}};
    listagem.Abrir(consulta, QStringLiteral("LISTAGEM DE TESTE"), QStringLiteral("Situação: X"));
    const relatorio::Documento doc = listagem.Gerar();
    EXPECT_EQ(Impressoes(doc, m1), 1);
    // The term it returns, nothing in the columns it lacks.
    const QStringList textos = doc.Textos(0);
    // "Tipo Documento" is the last heading, so the texts after it belong to the first detail line.
    // If the heading weren't found, indexOf would give -1 and the position would be 0, and the
    // comparison would fail on the first texts of the page.
    const qsizetype depoisDoCabecalho = textos.indexOf(QStringLiteral("Tipo Documento")) + 1;
    // The number, the term 10 and then at once the total: a missing column adds no text between
    // them.
    EXPECT_EQ(textos.mid(depoisDoCabecalho, 3),
              (QStringList{QString::number(m1), QStringLiteral("10"), QStringLiteral("Total")}));
    EXPECT_EQ(doc.Procurar(QStringLiteral("LISTAGEM DE TESTE")).size(), 1);
    EXPECT_EQ(doc.Procurar(QStringLiteral("Situação: X")).size(), 1);
    EXPECT_EQ(doc.ProcurarTrecho(QStringLiteral("OBS: os mandados incluídos em lotes")).size(), 1);
}

// Runs the statements under each desk's own login, so a table or function the role can't read
// fails here. Only the execution is checked, not the rows. A new view has to be added to the desk
// that uses it.
TEST_F(LotesRecebidosEnviados, CadaMesaLeAsConsultasDasSuasVisoes) {
    const struct {
        const char* papel;
        std::vector<VisaoLotes> visoes;
    } mesas[] = {
        {"rolCartorio",
         {VisaoLotes::SecretariaEnviadosParaCentral, VisaoLotes::SecretariaRecebidosDaCentral}},
        {"rolCentralMandados",
         {VisaoLotes::CentralRecebidosDasSecretarias, VisaoLotes::CentralEnviadosParaOficiais,
          VisaoLotes::CentralRecebidosDeOficiais, VisaoLotes::CentralEnviadosParaSecretarias}},
        {"rolOficialJustica",
         {VisaoLotes::OficialRecebidosDaCentral, VisaoLotes::OficialEnviadosParaCentral}},
    };
    for (const auto& mesa : mesas) {
        SCOPED_TRACE(mesa.papel);
        EntrarComoPapel(QString::fromLatin1(mesa.papel));
        // These three are run by every desk. With three purposes for each view, the registry
        // office and the bailiff run 3 + 2 x 3 = 9 statements each and the central 3 + 4 x 3 = 15.
        std::vector<ConsultaMontada> consultas = {ConsultaMandadosDoLote(2101, lote1),
                                                  ConsultaProtocoloMandados(2101, {m1, m3}),
                                                  ConsultaProtocoloLote(2101, lote1)};
        for (VisaoLotes visao : mesa.visoes) {
            // The values go in by position, so reordering fields of the same type in AberturaLotes
            // would still compile and change what is asked.
            AberturaLotes abertura{visao, 2101, 2, 1};
            for (FinalidadeLotes f : {FinalidadeLotes::Lista, FinalidadeLotes::RelatorioAntigos,
                                      FinalidadeLotes::Protocolo}) {
                FiltroLotes filtro;
                filtro.Finalidade = f;
                // The limit and the writ are both set so that the statements are built with these
                // optional parts too.
                filtro.Limite = 10;
                filtro.Mandado = m1;
                consultas.push_back(ConsultaLotes(abertura, filtro));
            }
        }
        for (const ConsultaMontada& c : consultas) {
            // Uses the session's connection, the one EntrarComoPapel logged on; the fixture's own
            // connections would test the wrong role.
            Query q(sessao->Conexao);
            relatorio_mandados::AplicarConsulta(c, q);
            // Not fatal, so one failing statement is shown with its SQL and the rest still run.
            EXPECT_NO_THROW(q.Open()) << c.Sql.toStdString();
        }
    }
}
