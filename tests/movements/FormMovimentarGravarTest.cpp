// Salvar on the movement form, as the registry office's clerk (escrivao,
// sector 2, profile 4) logged on as himself: the validation messages in
// their order, a send of a batch recorded for every case, and a batch whose
// case fails once: the retry records only that case.

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTabWidget>
#include <functional>
#include <vector>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/EntradaNumeroProcesso.h"
#include "movements/FormMovimentarProcessoCNJ.h"
#include "platform/db/Query.h"
#include "records/FormEscolherProcessoNovo2.h"
#include "support/EscolhaLista.h"

namespace {

class GravarMovimento : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }

    FormCriado<TFormMovimentarProcessoCNJ> Novo(int processo, const QString& tipo) {
        auto form = TFormModelo::Criar<TFormMovimentarProcessoCNJ>(janela.get());
        form->AbrirProcesso(processo);
        form->show();
        form->InserirClick();
        form->inttipomovimentocnj->setText(tipo);
        form->inttipomovimentocnjExit();
        return form;
    }

    static void Adicionar(TFormMovimentarProcessoCNJ& form, int processo) {
        form.entradaLote->SetModo(TEntradaNumeroProcesso::Modo::NumeroAntigo);
        form.entradaLote->SetTextoNumero(QString::number(processo));
        form.BtnAdcionarProcessoClick();
    }

    int Movimentos(int processo, int tipo) {
        return Contar(
            QStringLiteral("select count(*) from tblMovimento where intProcessoId = %1 "
                           "and intMunicipioComarcaId = 2101 and intTipoMovimentoCNJId = %2")
                .arg(processo)
                .arg(tipo));
    }
};

// Each missing detail stops Salvar with its message, in the fixed order, its
// field painted refused on the editing tab, and nothing is recorded.
TEST_F(GravarMovimento, MensagensDeValidacaoEmOrdem) {
    struct Caso {
        const char* nome;
        const char* tipo;
        std::function<void(TFormMovimentarProcessoCNJ&)> preparar;
        QStringList mensagens;
        const char* recusado;  // the field painted refused; none for the empty list
    };
    const QString vermelho = QStringLiteral("Você deve preencher os campos em vermelho.");
    const std::vector<Caso> casos = {
        {"lista vazia",
         "11383",
         [](TFormMovimentarProcessoCNJ& f) { f.ListaProcessos->clear(); },
         {QStringLiteral("Nenhum processo na lista para movimentar.\rClique na aba Movimento em "
                         "Lote e digite o(s) processo(s).")},
         nullptr},
        {"sem tipo", "", [](TFormMovimentarProcessoCNJ&) {}, {vermelho}, "intTipoMovimentoCNJId"},
        {"secretário",
         "11383",
         [](TFormMovimentarProcessoCNJ& f) {
             f.strMovimento->setPlainText(QStringLiteral("Texto"));
         },
         {vermelho, QStringLiteral("É necessário informar o Secretário.")},
         "intjuizid"},
        {"descrição em branco",
         "11383",
         [](TFormMovimentarProcessoCNJ& f) {
             Escolher(f.intjuizid, QStringLiteral("1"));
             f.strMovimento->setPlainText(QStringLiteral("   "));
         },
         {vermelho, QStringLiteral("É necessário preencher a descrição do movimento.")},
         "strMovimento"},
        {"setor de destino",
         "123",
         [](TFormMovimentarProcessoCNJ& f) {
             f.strMovimento->setPlainText(QStringLiteral("Envio"));
         },
         {vermelho, QStringLiteral("É necessário informar o setor de destino.")},
         "intSetorDestinoId"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto form = Novo(124, QString::fromLatin1(c.tipo));
        c.preparar(*form);
        mensagens.Limpar();
        form->SalvarClick();
        EXPECT_EQ(mensagens.Textos(), c.mensagens);
        if (c.recusado) {
            auto* recusado = form->findChild<QWidget*>(QString::fromLatin1(c.recusado));
            ASSERT_NE(recusado, nullptr);
            EXPECT_EQ(CorDe(recusado), clCampoRecusado);
            EXPECT_EQ(form->pgMovimentarProcesso->currentWidget(), form->tabCadastroMovimento);
        }
        EXPECT_FALSE(form->ModoConsulta);
        EXPECT_EQ(Movimentos(124, QString::fromLatin1(c.tipo).toInt()), 0);
    }
}

// Salvar's questions before it records: a case back from the judge and not
// yet received by the secretariat (304) asks the registry office's movement
// whether to receive it now, and No records nothing, Yes records the
// movement; a delivery of a case appended to an active principal (126,
// appended to 123) is refused with the principal's number and the question
// whether to drop the changes, whose No keeps the form editing.
TEST_F(GravarMovimento, PerguntasAntesDeGravar) {
    const QString recebimento = QStringLiteral(
        "O processo se encontra pendente de recebimento após conclusão. Deseja fazer esse "
        "recebimento agora e já cadastrar a movimentação?");
    auto form = Novo(304, QStringLiteral("11383"));
    Escolher(form->intjuizid, QStringLiteral("1"));
    form->strMovimento->setPlainText(QStringLiteral("Certifico."));
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{recebimento});
    EXPECT_FALSE(form->ModoConsulta);
    EXPECT_EQ(Movimentos(304, 11383), 0);

    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{recebimento, QStringLiteral("Processos movimentados com sucesso.")}));
    EXPECT_EQ(Movimentos(304, 11383), 1);
    form.reset();

    const QString principal =
        Valor(QStringLiteral("select lpad(coalesce(strNumeroUnico, ''), 25, '0') from tblProcesso"
                             " where intProcessoId = 123 and intMunicipioComarcaId = 2101"))
            .toString();
    auto apensado = Novo(126, QStringLiteral("493"));
    Escolher(apensado->intdestinatarioid, QStringLiteral("2"));
    apensado->strMovimento->setPlainText(QStringLiteral("Carga à Defensoria."));
    mensagens.Limpar();
    apensado->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{QStringLiteral("Este processo está apensado a outro.\rVocê deve "
                                          "movimentar primeiro o processo principal No. ") +
                               principal + u'.',
                           QStringLiteral("Deseja cancelar as alterações?")}));
    EXPECT_FALSE(apensado->ModoConsulta);
    EXPECT_EQ(Movimentos(126, 493), 0);
}

// A writ's document (type 581, group of writs) asks for the writ, then joins
// the one chosen: the description names it on top and the writ leaves the
// list of writs still to join.
TEST_F(GravarMovimento, DocumentoDoMandadoJuntaOMandadoEscolhido) {
    const int mandado =
        Valor(QStringLiteral("insert into tblMandado (intMunicipioComarcaId, intProcessoId)"
                             " values (2101, 124) returning intMandadoId"))
            .toInt();
    ASSERT_GT(mandado, 0);
    auto form = Novo(124, QStringLiteral("581"));
    Escolher(form->intdocumentogrupoid, QStringLiteral("2"));
    form->strMovimento->setPlainText(QStringLiteral("Mandado juntado."));
    ASSERT_TRUE(form->intmandadoid->isVisibleTo(form.get()));
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{QStringLiteral("Você deve preencher os campos em vermelho."),
                           QStringLiteral("É necessário informar o mandado")}));
    EXPECT_EQ(CorDe(form->intmandadoid), clCampoRecusado);
    EXPECT_EQ(Movimentos(124, 581), 0);

    Escolher(form->intmandadoid, QString::number(mandado));
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_TRUE(form->ModoConsulta) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(
        Valor(QStringLiteral("select m.strMovimento from tblMovimento m"
                             " join tblMandado md on md.intMovimentoJuntadaId = m.intMovimentoId"
                             " and md.intMunicipioComarcaId = m.intMunicipioComarcaId"
                             " where md.intMandadoId = %1")
                  .arg(mandado))
            .toString(),
        QStringLiteral("Mandado: %1\nMandado juntado.\n\n   Resp: escrivao").arg(mandado));
}

// A send of 123 and 124 to the judge's office: recorded for both cases, the
// text with the clerk's login, and the form back to viewing with the new
// movement on top.
TEST_F(GravarMovimento, RemessaDoLote) {
    auto form = Novo(123, QStringLiteral("123"));
    Adicionar(*form, 124);
    ASSERT_EQ(form->ListaProcessos->count(), 2);
    Escolher(form->intSetorDestinoId, QStringLiteral("4"));
    form->strMovimento->setPlainText(QStringLiteral("Ao gabinete."));
    mensagens.Limpar();
    form->SalvarClick();
    // The receipt question, unanswered (No): nothing is built.
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{QStringLiteral("Processos movimentados com sucesso."),
                           QStringLiteral("Deseja imprimir o recibo dessa movimentação "
                                          "referente ao(s) processo(s) nº 123,124?")}));
    EXPECT_TRUE(form->ModoConsulta);
    EXPECT_EQ(
        Valor(QStringLiteral("select string_agg(strMovimento || '|' || intSetorDestinoId, ';' "
                             "order by intProcessoId) from tblMovimento where "
                             "intTipoMovimentoCNJId = 123 and intProcessoId in (123, 124)"))
            .toString(),
        QStringLiteral("Ao gabinete.\n\n   Resp: escrivao|4;Ao gabinete.\n\n   Resp: escrivao|4"));
    EXPECT_TRUE(form->SqlPrincipal->Locate("intTipoMovimentoCNJId", 123));
    EXPECT_EQ(form->ListaProcessos->count(), 1);
}

// Case 125 fails once (its movement is refused by a check the test adds);
// the others are recorded, the form stays editing with the message, and the
// retry sends only 125.
TEST_F(GravarMovimento, FalhaParcialERepeticao) {
    auto form = Novo(123, QStringLiteral("11383"));
    Adicionar(*form, 125);
    Adicionar(*form, 127);
    Escolher(form->intjuizid, QStringLiteral("1"));
    form->strMovimento->setPlainText(QStringLiteral("Certifico."));
    ExecutarAdmin(QStringLiteral(
        "alter table tblMovimento add constraint ckTeste check (intProcessoId <> 125) not valid"));
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Ocorreu erro no(s) processo(s): \rProcesso: 125 Erro: Um dos valores "
                             "informados não é aceito.,\r"));
    EXPECT_FALSE(form->ModoConsulta);
    EXPECT_EQ(Movimentos(123, 11383) + Movimentos(127, 11383), 2);
    EXPECT_EQ(Movimentos(125, 11383), 0);

    ExecutarAdmin(QStringLiteral("alter table tblMovimento drop constraint ckTeste"));
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Processos movimentados com sucesso."));
    EXPECT_EQ(Movimentos(123, 11383), 1);
    EXPECT_EQ(Movimentos(125, 11383), 1);
    EXPECT_EQ(Movimentos(127, 11383), 1);
}

// A failure of the batch call itself (here the profile refused the procedure)
// records nothing, tells the clerk in words and leaves the form editing, with
// no transaction left open on the session.
TEST_F(GravarMovimento, FalhaDaChamadaNaoGravaNada) {
    auto form = Novo(123, QStringLiteral("11383"));
    Adicionar(*form, 125);
    Escolher(form->intjuizid, QStringLiteral("1"));
    form->strMovimento->setPlainText(QStringLiteral("Certifico."));
    ExecutarAdmin(QStringLiteral(
        "revoke execute on function sp_MovimentarProcesso_Lote from \"rolCartorio\""));
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Houve um erro ao executar a ação.\r\rDetalhes: O seu perfil não tem "
                             "permissão para esta operação."));
    EXPECT_FALSE(form->ModoConsulta);
    EXPECT_EQ(Movimentos(123, 11383) + Movimentos(125, 11383), 0);
    EXPECT_EQ(sessao->Conexao.TransacoesAbertas(), 0);
}

// After a partial failure the clerk changes what the form holds before
// saving again: another type (the list back to the loaded case, which has
// the first type but not this one) or the failed case taken off the list
// (every case left already has the movement). The retry sends what the form
// shows, never an empty list.
TEST_F(GravarMovimento, RepeticaoSegueOEstadoDoFormulario) {
    struct Caso {
        const char* nome;
        std::function<void(TFormMovimentarProcessoCNJ&)> mudar;
        // Movements of type 11383 and of type 893 of cases 123, 125 and 127,
        // before the first attempt and after the retry.
        QString esperados;
    };
    const std::vector<Caso> casos = {
        {"outro tipo",
         [](TFormMovimentarProcessoCNJ& f) {
             f.inttipomovimentocnj->setText(QStringLiteral("893"));
             f.inttipomovimentocnjExit();
             f.strMovimento->setPlainText(QStringLiteral("Juntada."));
         },
         QStringLiteral("123:0/0 125:0/0 127:0/0>123:1/1 125:0/0 127:1/0")},
        {"sem o processo que falhou",
         [](TFormMovimentarProcessoCNJ& f) {
             f.ListaProcessos->setCurrentRow(1);
             f.BtnRemoverProcessoClick();
         },
         QStringLiteral("123:1/1 125:0/0 127:1/0>123:2/1 125:0/0 127:2/0")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto contagem = [this] {
            QStringList movimentos;
            for (int processo : {123, 125, 127})
                movimentos << QStringLiteral("%1:%2/%3")
                                  .arg(processo)
                                  .arg(Movimentos(processo, 11383))
                                  .arg(Movimentos(processo, 893));
            return movimentos.join(u' ');
        };
        const QString antes = contagem();
        auto form = Novo(123, QStringLiteral("11383"));
        Adicionar(*form, 125);
        Adicionar(*form, 127);
        Escolher(form->intjuizid, QStringLiteral("1"));
        form->strMovimento->setPlainText(QStringLiteral("Certifico."));
        ExecutarAdmin(
            QStringLiteral("alter table tblMovimento add constraint ckTeste check "
                           "(intProcessoId <> 125) not valid"));
        form->SalvarClick();
        ExecutarAdmin(QStringLiteral("alter table tblMovimento drop constraint ckTeste"));
        ASSERT_FALSE(form->ModoConsulta);

        c.mudar(*form);
        mensagens.Limpar();
        form->SalvarClick();
        EXPECT_EQ(mensagens.Ultima().toStdString(), "Processos movimentados com sucesso.");
        EXPECT_TRUE(form->ModoConsulta);
        EXPECT_EQ((antes + u'>' + contagem()).toStdString(), c.esperados.toStdString());
    }
}

// "Localizar Processo": each case the chooser returns joins the batch; the
// chooser closed ends the loop.
TEST_F(GravarMovimento, LocalizarProcessoAteFecharOEscolhedor) {
    auto form = Novo(123, QStringLiteral("11383"));
    QList<int> escolhas{124, 127, -1};
    int vezes = 0;
    form->AoEscolherProcesso = [&](TFormEscolherProcessoNovo2& escolha) {
        ++vezes;
        EXPECT_TRUE(escolha.ModoEscolha);
        escolha.ProcessoEscolhido = escolhas.takeFirst();
    };
    form->btLocalizarProcessoClick();
    EXPECT_EQ(vezes, 3);
    EXPECT_EQ(form->ListaProcessos->count(), 3);
    EXPECT_TRUE(form->ListaProcessos->item(2)->text().trimmed().endsWith(QStringLiteral("127")));
}

}  // namespace
