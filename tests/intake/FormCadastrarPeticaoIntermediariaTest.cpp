// The intermediate petition screens as the clerks use them, on the server's
// clock stopped by each test: the registry office receives a petition on
// case 123 (required fields, the save and its signed observation, a save
// refused by the office hours leaving nothing behind and its retry signed
// once), the rights of the profiles over a distribution's petition and the
// administration's variant, and the distribution desk receiving a petition
// with a slip on case 1028, printing its protocol and sending it on.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/VerificacoesBoleto.h"
#include "intake/FormCadastrarPeticaoIntermediaria.h"
#include "intake/FormCadastrarPeticaoIntermediariaAdmin.h"
#include "intake/FormCadastrarPeticaoIntermediariaExterna.h"
#include "intake/FormEnviarPeticaoIntermediaria.h"
#include "intake/FormRelatorioProtocoloPetIntermediaria.h"
#include "intake/PaginaCadastroPeticao.h"
#include "intake/PainelCustasPeticao.h"
#include "platform/db/Query.h"
#include "platform/relatorio/Relatorio.h"

namespace {

// The demonstration administrator, whose administration menu opens the
// administration's variant.
const UsuarioPapel kAdmin{
    QStringLiteral("admin"), QStringLiteral("perfil_administrador"), 1, 11, 5, -1};

const QString kTitulo = QStringLiteral("PROTOCOLO DE ENTREGA - PETIÇÃO INTERMEDIÁRIA");

class PeticaoIntermediariaForm : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        Relogio("2026-12-16 10:00");  // a Wednesday morning
    }

    void Relogio(const char* momento) {
        Admin().Executar(QStringLiteral("create or replace function getdate() returns timestamp"
                                        " language sql stable as $$ select timestamp '%1' $$")
                             .arg(QLatin1String(momento)));
    }

    template <class F = TFormCadastrarPeticaoIntermediaria>
    FormCriado<F> Abrir(int processo) {
        auto form = TFormModelo::Criar<F>(janela.get());
        form->AbrirProcesso(processo);
        form->EnviarProtocolo = [this](relatorio::Relatorio& rel) {
            impressos.push_back(rel.Gerar());
            return true;
        };
        form->show();
        return form;
    }

    int Peticoes() {
        return Contar(QStringLiteral("select count(*) from tblPeticaoIntermediaria"));
    }
    int Movimentos() { return Contar(QStringLiteral("select count(*) from tblMovimento")); }

    std::vector<relatorio::Documento> impressos;
};

int Quantas(const relatorio::Documento& documento, const QString& texto) {
    return static_cast<int>(documento.Procurar(texto).size());
}

// The check digit of a slip number, by the modulo-11 rule.
QString ComDv(const QString& numero) {
    for (int d = 0; d <= 9; ++d)
        if (ValidarDvBoleto(numero, QString::number(d)))
            return numero + QStringLiteral("-") + QString::number(d);
    return numero + QStringLiteral("-X");
}

TEST_F(PeticaoIntermediariaForm, CartorioRecebeComCamposObrigatoriosEObservacaoAssinada) {
    EntrarComo(kEscrivao);
    auto form = Abrir(123);
    // The reception form opens straight into a new petition.
    ASSERT_EQ(form->ModoTela, TFormCadastrarPeticaoIntermediaria::kModoNovo);
    EXPECT_EQ(form->PageControl->currentWidget(), form->Pagina);
    EXPECT_EQ(form->Apagar->text(), QStringLiteral("&Cancelar"));
    EXPECT_TRUE(form->DataRecebimentoValida);
    const int antes = Peticoes();

    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Os campos de cor azul tem de ser preenchidos!\n"
                                                 " * Favor preencher o campo Parte\n"
                                                 " * Favor preencher o campo Peticao"));
    EXPECT_EQ(CorDe(form->Pagina->intTipoPeticaoId), clCampoRecusado);
    EXPECT_EQ(CorDe(form->Pagina->intProcessoParteId), clCampoRecusado);
    EXPECT_EQ(Peticoes(), antes);

    form->Pagina->intProcessoParteId->SetLookupValue(QStringLiteral("1"));
    form->Pagina->intTipoPeticaoId->SetLookupValue(QStringLiteral("711"));  // "Manifestação"
    form->intTipoPeticaoIdExit();
    form->Pagina->strObservacao->setPlainText(QStringLiteral("Pede \"vista\" dos autos."));
    form->Pagina->intQuantidadeDocumentos->setValue(2);
    mensagens.Responder(Resposta::Sim);  // "Confirmar nova petição intermediária?"
    mensagens.Responder(Resposta::Nao);  // "Deseja imprimir o protocolo ...?"
    form->SalvarClick();
    ASSERT_EQ(Peticoes(), antes + 1)
        << mensagens.Textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(mensagens.Textos().contains(
        QStringLiteral("Deseja imprimir o protocolo da Petição Intermediária?")));
    EXPECT_EQ(
        Valor(QStringLiteral("select pi.strObservacao || '|' || m.strMovimento || '|' ||"
                             " pi.dtaPeticaIntermediaria from tblPeticaoIntermediaria pi"
                             " join tblMovimento m on m.intMovimentoId = pi.intMovimentoId"
                             " where pi.intProcessoId = 123 order by pi.intPeticaoIntermediariaId"
                             " desc limit 1"))
            .toString(),
        QStringLiteral("Pede vista dos autos.\r\n   Resp: escrivao|") +
            Valor(QStringLiteral("select coalesce(strMovimentoCNJDescricao, strTipoMovimentoCNJ)"
                                 " from tblTipoMovimentoCNJ where intTipoMovimentoCNJId = 118"))
                .toString() +
            QStringLiteral(" de Manifestação|2026-12-16 10:00:00"));
    // The list again, with the new petition on top and the form back in mode 0.
    EXPECT_EQ(form->ModoTela, TFormCadastrarPeticaoIntermediaria::kModoLista);
    EXPECT_EQ(form->PageControl->currentWidget(), form->tsPeticoes);
    EXPECT_EQ(form->SqlPrincipal->FieldByName("strTipoPeticao").AsString(),
              QStringLiteral("Manifestação"));
    EXPECT_TRUE(form->Inserir->isEnabled());

    // Imprimir after a new petition without the offered print: the plain title.
    form->ImprimirClick();
    ASSERT_EQ(impressos.size(), 1u);
    EXPECT_EQ(Quantas(impressos.back(), kTitulo), 3);
}

// A duty reception's moment is judged by the duty-hours rule: outside Monday to Friday
// 8:00 to 17:59, or on a holiday of the district (9 December 2026, kept as a whole day).
TEST_F(PeticaoIntermediariaForm, MomentoDoPlantaoPelaRegraDoExpediente) {
    ExecutarAdmin(QStringLiteral(
        "insert into tblFeriado (intFeriadoId, intMunicipioComarcaId, dtaInicio, dtaFim)"
        " values (900, 2101, '2026-12-09', '2026-12-09')"));
    EntrarComo(kEscrivao);
    auto form = Abrir(123);
    form->Pagina->bolPlantao->setChecked(true);
    const QString recusa = QStringLiteral("A data do plantão não é válida.");
    struct Caso {
        const char* momento;
        bool aceito;
    };
    const Caso casos[] = {
        {"16/12/2026 10:00", false},  // Wednesday morning
        {"18/12/2026 17:59", false},  // Friday, the last minute of the day
        {"16/12/2026 07:59", true},  {"16/12/2026 18:00", true},
        {"12/12/2026 10:00", true},  // Saturday
        {"13/12/2026 10:00", true},  // Sunday
        {"09/12/2026 16:30", true},  // the holiday's afternoon
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.momento);
        mensagens.Limpar();
        form->Pagina->dtaPlantao->setText(QLatin1String(c.momento));
        form->dtaPlantaoExit();
        EXPECT_EQ(mensagens.Textos(), c.aceito ? QStringList{} : QStringList{recusa});
    }

    // Saving judges the moment again and writes nothing for one in office hours.
    const int antes = Peticoes();
    form->Pagina->intProcessoParteId->SetLookupValue(QStringLiteral("1"));
    form->Pagina->intTipoPeticaoId->SetLookupValue(QStringLiteral("711"));
    form->intTipoPeticaoIdExit();
    form->Pagina->dtaPlantao->setText(QStringLiteral("16/12/2026 09:00"));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);  // "Confirmar nova petição intermediária?"
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Data e Hora de Plantão Inválidas!"));
    EXPECT_EQ(Peticoes(), antes);
}

TEST_F(PeticaoIntermediariaForm, RecusaPeloExpedienteNaoDeixaNadaENovaTentativaAssinaUmaVez) {
    EntrarComo(kEscrivao);
    // Started at 18:00 on a Friday: refused by the form itself.
    Relogio("2026-12-18 18:00");
    {
        auto form = Abrir(123);
        EXPECT_FALSE(form->DataRecebimentoValida);
        form->Pagina->intProcessoParteId->SetLookupValue(QStringLiteral("1"));
        form->Pagina->intTipoPeticaoId->SetLookupValue(QStringLiteral("711"));
        mensagens.Responder(Resposta::Sim);
        form->SalvarClick();
        EXPECT_EQ(mensagens.Ultima(),
                  QStringLiteral("A data do recebimento da Petição Intermediária "
                                 "foi 18/12/2026 18:00:00. \nEsta data não é "
                                 "valida."));
        form->ModoTela = TFormCadastrarPeticaoIntermediaria::kModoLista;
    }
    // Started at 17:50, saved at 18:05: the server refuses; nothing is written.
    Relogio("2026-12-18 17:50");
    auto form = Abrir(123);
    ASSERT_TRUE(form->DataRecebimentoValida);
    form->Pagina->intProcessoParteId->SetLookupValue(QStringLiteral("1"));
    form->Pagina->intTipoPeticaoId->SetLookupValue(QStringLiteral("711"));
    form->Pagina->strObservacao->setPlainText(QStringLiteral("Juntada de guia."));
    const int peticoes = Peticoes();
    const int movimentos = Movimentos();
    Relogio("2026-12-18 18:05");
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_TRUE(mensagens.Ultima().startsWith(
        QStringLiteral("Não foi possível Inserir/Alterar a Petição Intermediária!\nErro N.:3\n")))
        << mensagens.Ultima().toStdString();
    EXPECT_EQ(Peticoes(), peticoes);
    EXPECT_EQ(Movimentos(), movimentos);
    // The typed observation was not signed in the control.
    EXPECT_EQ(form->Pagina->strObservacao->toPlainText(), QStringLiteral("Juntada de guia."));

    // The retry within office hours signs the text once.
    Relogio("2026-12-18 17:55");
    form->InserirClick();
    form->Pagina->intProcessoParteId->SetLookupValue(QStringLiteral("1"));
    form->Pagina->intTipoPeticaoId->SetLookupValue(QStringLiteral("711"));
    form->Pagina->strObservacao->setPlainText(QStringLiteral("Juntada de guia."));
    mensagens.Responder(Resposta::Sim);
    mensagens.Responder(Resposta::Nao);
    form->SalvarClick();
    EXPECT_EQ(Peticoes(), peticoes + 1);
    EXPECT_EQ(Valor(QStringLiteral("select strObservacao from tblPeticaoIntermediaria where"
                                   " intProcessoId = 123 order by intPeticaoIntermediariaId desc"
                                   " limit 1"))
                  .toString(),
              QStringLiteral("Juntada de guia.\r\n   Resp: escrivao"));
}

TEST_F(PeticaoIntermediariaForm, DireitosDoPerfilEVarianteDaAdministracao) {
    // A petition of a distribution's type (not a secretariat's) on case 123,
    // received by the distribution desk through the procedure its screen calls.
    EntrarComo(kDistribuidor);
    Query recebida(
        sessao->Conexao,
        QStringLiteral("select * from SP_CadastrarPeticaoIntermediaria(2101, 123, 710,"
                       " null::integer, 1, null::text, 'Cumprimento', 1, 'N', null::timestamp, 'N',"
                       " 118, 'Cumprimento de Sentença', 'N', 'N', null::timestamp, 'N',"
                       " null::bigint, null::numeric, :usuario, null::timestamp, null::integer,"
                       " null::numeric, null::timestamp, 'N')"));
    recebida.ParamByName("usuario") = sessao->UsuarioId;
    recebida.Open();
    ASSERT_EQ(recebida.FieldByName("erro").AsInteger(), 0)
        << recebida.FieldByName("MSG").AsString().toStdString();
    const int daDistribuicao = recebida.FieldByName("intPeticaoIntermediariaid").AsInteger();
    EntrarComo(kEscrivao);
    {
        auto form = Abrir(123);
        mensagens.Responder(Resposta::Sim);  // "Deseja cancelar esta operação?"
        form->ApagarClick();
        ASSERT_EQ(form->ModoTela, TFormCadastrarPeticaoIntermediaria::kModoLista);
        ASSERT_TRUE(form->SqlPrincipal->Locate(QStringLiteral("intPeticaoIntermediariaId"),
                                               daDistribuicao));
        form->dbgPeticoesDblClick();
        EXPECT_EQ(mensagens.Ultima(),
                  QStringLiteral("Você não tem permissão para alterar essa petição intermediária"));
        EXPECT_EQ(form->ModoTela, TFormCadastrarPeticaoIntermediaria::kModoLista);
        form->ApagarClick();
        EXPECT_EQ(
            mensagens.Ultima(),
            QStringLiteral("Petição não pode ser apagada por não ter sido criada neste setor "));
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblPeticaoIntermediaria where "
                                        "intPeticaoIntermediariaId = %1")
                             .arg(daDistribuicao)),
                  1);
    }

    EntrarComo(kAdmin);
    auto admin = Abrir<TFormCadastrarPeticaoIntermediariaAdmin>(123);
    // The administration opens on the list and alters without the profile's right.
    EXPECT_EQ(admin->ModoTela, TFormCadastrarPeticaoIntermediaria::kModoLista);
    ASSERT_TRUE(
        admin->SqlPrincipal->Locate(QStringLiteral("intPeticaoIntermediariaId"), daDistribuicao));
    admin->dbgPeticoesDblClick();
    EXPECT_EQ(admin->ModoTela, TFormCadastrarPeticaoIntermediaria::kModoAlteracao);
    EXPECT_EQ(admin->PageControl->currentWidget(), admin->Pagina);
    admin->Pagina->intQuantidadeDocumentos->setValue(4);
    mensagens.Responder(Resposta::Sim);  // "Confirmar alteração da petição intermediária?"
    mensagens.Responder(Resposta::Sim);  // its type has costs: save without a slip
    mensagens.Responder(Resposta::Nao);  // "Deseja reimprimir ...?"
    admin->SalvarClick();
    EXPECT_EQ(Valor(QStringLiteral("select intQuantidadeDocumentos || '|' || strObservacao from"
                                   " tblPeticaoIntermediaria where intPeticaoIntermediariaId = %1")
                        .arg(daDistribuicao))
                  .toString(),
              QStringLiteral("4|Cumprimento\r\n   Resp: admin"));
    ASSERT_TRUE(
        admin->SqlPrincipal->Locate(QStringLiteral("intPeticaoIntermediariaId"), daDistribuicao));
    mensagens.Responder(Resposta::Sim);  // "Deseja apagar este registro?"
    admin->ApagarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Operação feita com sucesso"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblPeticaoIntermediaria where "
                                    "intPeticaoIntermediariaId = %1")
                         .arg(daDistribuicao)),
              0);
    EXPECT_FALSE(
        admin->SqlPrincipal->Locate(QStringLiteral("intPeticaoIntermediariaId"), daDistribuicao));
}

TEST_F(PeticaoIntermediariaForm, DistribuidorRecebeComBoletoImprimeEEnvia) {
    EntrarComo(kDistribuidor);
    auto form = Abrir(1028);
    ASSERT_EQ(form->ModoTela, TFormCadastrarPeticaoIntermediaria::kModoNovo);
    form->Pagina->intProcessoParteId->SetLookupValue(QStringLiteral("1028"));
    form->Pagina->intTipoPeticaoId->SetLookupValue(QStringLiteral("699"));  // costs; may go without
    form->intTipoPeticaoIdExit();
    EXPECT_TRUE(form->Pagina->pnlCustas->edtNumeroBoleto->isEnabled());
    EXPECT_TRUE(form->Pagina->pnlCustas->bolSemCustas->isEnabled());

    // A wrong check digit is refused; the costs of this case's later phase
    // pass and are listed.
    const QString numero = ComDv(QStringLiteral("21010000091"));
    const int dv = numero.right(1).toInt();
    form->Pagina->pnlCustas->edtNumeroBoleto->setText(numero.left(12) +
                                                      QString::number((dv + 1) % 10));
    form->edtNumeroBoletoExit();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Erro N.: -2\n Dv Inválido"));
    form->Pagina->pnlCustas->edtNumeroBoleto->setText(numero);
    mensagens.Limpar();
    form->edtNumeroBoletoExit();
    EXPECT_TRUE(mensagens.Textos().isEmpty())
        << mensagens.Textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(form->Pagina->pnlCustas->lblTotalCustas->text(), QStringLiteral("R$ 180,00"));
    EXPECT_EQ(form->SqlCustas->RecordCount(), 2);
    const int boleto = Contar(
        QStringLiteral("select intBoletoId from tblBoleto where intNumeroBoleto = 21010000091"));
    EXPECT_EQ(form->Pagina->intBoletoId->text().toInt(), boleto);

    // The payment date is required with a slip.
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_TRUE(mensagens.Ultima().endsWith(QStringLiteral(
        " * Favor preencher o campo Data Pagamento corretamente (Obrigado ao informar o boleto)")));
    form->Pagina->pnlCustas->edtPagamento->SetDate(QDateTime(QDate(2025, 2, 4), QTime(0, 0)));
    mensagens.Responder(Resposta::Sim);  // new petition
    mensagens.Responder(Resposta::Sim);  // print the protocol
    form->SalvarClick();
    const int peticao = Contar(
        QStringLiteral(
            "select intPeticaoIntermediariaId from tblPeticaoIntermediaria where intBoletoId = %1")
            .arg(boleto));
    ASSERT_GT(peticao, 0) << mensagens.Textos().join(QStringLiteral(" | ")).toStdString();
    ASSERT_EQ(impressos.size(), 1u);
    EXPECT_EQ(Quantas(impressos.back(), kTitulo), 3);
    // A re-issue carries the server's time.
    form->ImprimirClick();
    ASSERT_EQ(impressos.size(), 2u);
    EXPECT_EQ(
        Quantas(impressos.back(), kTitulo + QStringLiteral(" (REEMITIDO EM: 16/12/2026 10:00:00)")),
        3);
    // Received at the distribution for a case of the registry office: to send.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProtocoloPeticaoIntermediaria where "
                                    "intPeticaoIntermediariaId = %1 and intSetorOrigemId = 205 and "
                                    "intSetorDestinoId = 2 and intStatusProtocoloId is null")
                         .arg(peticao)),
              1);
    form->ModoTela = TFormCadastrarPeticaoIntermediaria::kModoLista;
    form->close();

    auto envio = TFormModelo::Criar<TFormEnviarPeticaoIntermediaria>(janela.get());
    std::vector<relatorio::Documento> protocolos;
    envio->MostrarProtocolo = [&protocolos](TFormRelatorioProtocoloPetIntermediaria& rel) {
        protocolos.push_back(rel.Gerar());
    };
    envio->show();
    EXPECT_EQ(envio->SqlAenviar->RecordCount(), 0);
    mensagens.Limpar();
    envio->IntSetorDestinoIdExit();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Escolha um setor de destino!"));
    envio->IntSetorDestinoId->SetLookupValue(QStringLiteral("2"));
    envio->IntSetorDestinoIdExit();
    // The demonstration's two petitions for the registry office and the new one.
    EXPECT_EQ(envio->SqlAenviar->RecordCount(), 3);
    ASSERT_TRUE(envio->SqlAenviar->Locate(QStringLiteral("intPeticaoIntermediariaId"), peticao));
    envio->dbgAEnviarDblClick();
    EXPECT_EQ(envio->SqlAenviar->RecordCount(), 2);
    ASSERT_EQ(envio->SqlEnviados->RecordCount(), 1);
    mensagens.Responder(Resposta::Sim);  // print the sending protocol
    envio->SalvarClick();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProtocoloPeticaoIntermediaria where "
                                    "intPeticaoIntermediariaId = %1 and intStatusProtocoloId = 1")
                         .arg(peticao)),
              1);
    EXPECT_EQ(envio->SqlEnviados->RecordCount(), 0);
    EXPECT_EQ(envio->SqlAenviar->RecordCount(), 2);
    ASSERT_EQ(protocolos.size(), 1u);
    EXPECT_GE(Quantas(protocolos.back(), kTitulo), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProtocolo where intTipoItem = 2")), 0);
}

}  // namespace

namespace {

// Every menu role whose item receives intermediate petitions, logged on as
// its own test user, receives one on case 123 and finds it in the list.
TEST_F(PeticaoIntermediariaForm, CadaPapelDoMenuRecebeUmaPeticao) {
    struct Caso {
        const char* papel;
        bool externa;  // the external desk's variant of the form
    };
    const Caso casos[] = {
        {"rolCartorio", false},           {"rolMagistrado", false},
        {"rolCentraldePrecatria", false}, {"rolCentralInquerito", false},
        {"rolPreDistribuicao", false},    {"rolDistribuicaoExterna", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.papel);
        EntrarComoPapel(QString::fromLatin1(c.papel));
        auto form = c.externa ? FormCriado<TFormCadastrarPeticaoIntermediaria>(
                                    Abrir<TFormCadastrarPeticaoIntermediariaExterna>(123).release())
                              : Abrir(123);
        const int antes = Peticoes();
        mensagens.Limpar();
        ASSERT_EQ(form->ModoTela, TFormCadastrarPeticaoIntermediaria::kModoNovo)
            << mensagens.Textos().join(QStringLiteral(" | ")).toStdString();
        form->Pagina->intProcessoParteId->SetLookupValue(QStringLiteral("1"));
        form->Pagina->intTipoPeticaoId->SetLookupValue(QStringLiteral("712"));  // "Contestação"
        form->intTipoPeticaoIdExit();
        mensagens.Responder(Resposta::Sim);  // "Confirmar nova petição intermediária?"
        mensagens.Responder(Resposta::Nao);  // "Deseja imprimir o protocolo ...?"
        form->SalvarClick();
        EXPECT_EQ(Peticoes(), antes + 1)
            << mensagens.Textos().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(form->SqlPrincipal->FieldByName("strTipoPeticao").AsString(),
                  QStringLiteral("Contestação"));
        form->ModoTela = TFormCadastrarPeticaoIntermediaria::kModoLista;
    }
}

}  // namespace

namespace {

// Of two petitions chosen to send, the second was sent from another desk
// meanwhile: the first goes, the second's refusal is told and stops the
// sending before the protocol is offered, and the refused one is left as
// the other desk left it.
TEST_F(PeticaoIntermediariaForm, EnvioRecusadoParaNaPeticaoJaEnviada) {
    EntrarComo(kDistribuidor);
    auto envio = TFormModelo::Criar<TFormEnviarPeticaoIntermediaria>(janela.get());
    envio->MostrarProtocolo = [](TFormRelatorioProtocoloPetIntermediaria&) {
        ADD_FAILURE() << "protocol offered after a refusal";
    };
    envio->show();
    envio->IntSetorDestinoId->SetLookupValue(QStringLiteral("2"));
    envio->IntSetorDestinoIdExit();
    ASSERT_GE(envio->SqlAenviar->RecordCount(), 2);
    for (int i = 0; i < 2; ++i) {
        envio->SqlAenviar->First();
        envio->dbgAEnviarDblClick();
    }
    QList<int> escolhidas;
    for (envio->SqlEnviados->First(); !envio->SqlEnviados->Eof(); envio->SqlEnviados->Next())
        escolhidas << envio->SqlEnviados->FieldByName("intPeticaoIntermediariaId").AsInteger();
    ASSERT_EQ(escolhidas.size(), 2);
    Admin().Executar(QStringLiteral("update tblProtocoloPeticaoIntermediaria set "
                                    "intStatusProtocoloId = 1, dtaEnvio = getdate() "
                                    "where intPeticaoIntermediariaId = %1")
                         .arg(escolhidas[1]));
    mensagens.Limpar();
    envio->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Erro no envio das petições intermediárias\nA petição "
                                         "intermediária nº %1 não está pendente de envio neste "
                                         "setor.")
                              .arg(escolhidas[1])});
    const QString enviada = QStringLiteral(
        "select count(*) from tblProtocoloPeticaoIntermediaria where intPeticaoIntermediariaId = "
        "%1 and intStatusProtocoloId = 1 and intUsuarioEnvioId is not null");
    EXPECT_EQ(Contar(enviada.arg(escolhidas[0])), 1);
    EXPECT_EQ(Contar(enviada.arg(escolhidas[1])), 0);
}

}  // namespace
