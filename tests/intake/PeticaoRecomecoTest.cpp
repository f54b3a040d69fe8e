// The petition window as the desk keeps it open all day: each distribution leaves the next
// petition clean on every tab, and every refusal on the way is reached from the keyboard (F3,
// F9) and from the button, with its message, the tab it shows and the control it focuses.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>

#include "costs/Boletos.h"
#include "framework/ArvoreClasses.h"
#include "support/AmbientePeticao.h"
#include "support/BoletoTeste.h"

namespace {

using P = TFormCadastrarPeticaoInicial;

// The demonstration slip of the costs office: a civil action of 1.000,00.
const QString kBoletoDemonstracao = QStringLiteral("21010000001");

class PeticaoRecomecoTest : public AmbientePeticao<> {
  protected:
    void SetUp() override {
        AmbientePeticao::SetUp();
        if (HasFatalFailure()) return;
        Abrir();
        QApplication::setActiveWindow(form.get());
    }

    // A key pressed where the focus is, as the keyboard sends it; the handlers of the control
    // left then run.
    void Pressionar(int tecla) {
        QApplication::setActiveWindow(form.get());
        QWidget* foco = QApplication::focusWidget();
        Tecla(foco ? foco : form.get(), tecla);
        QCoreApplication::processEvents();
    }

    // The name of the control holding the focus (of its owner, for the inner edit of a list).
    QString Foco() const {
        // The window's focus control: a modal dialog just closed may leave no window active.
        for (QWidget* w = form->focusWidget(); w; w = w->parentWidget())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"))
                return w->objectName();
        return {};
    }

    // The slip typed and left on the costs tab.
    void InformarBoleto(const QString& numero, bool internet = false) {
        form->Custas->chkInternet->setChecked(internet);
        form->Custas->chkInternetExit();
        form->Custas->intBoletoId->setText(numero);
        form->Custas->intBoletoIdExit();
    }

    // Nothing of a petition before is left on any tab.
    void ConferirPeticaoLimpa() {
        EXPECT_EQ(Ativa(), P::AbaProcesso);
        for (int aba = P::AbaClassificacao; aba <= P::AbaDistribuicao; ++aba)
            EXPECT_FALSE(form->AbaVisivel(aba)) << "aba " << aba;
        EXPECT_TRUE(form->Salvar->isEnabled());
        EXPECT_EQ(Foco(), QStringLiteral("bolPlantao"));

        // General data and parties.
        for (QLineEdit* texto :
             {static_cast<QLineEdit*>(form->Geral->Partes->strParteAtiva),
              static_cast<QLineEdit*>(form->Geral->Partes->strPartePassiva),
              static_cast<QLineEdit*>(form->Geral->Partes->strAdvogadoParteAtiva),
              static_cast<QLineEdit*>(form->Geral->Partes->strOab),
              static_cast<QLineEdit*>(form->Geral->Partes->intParteAutorId),
              static_cast<QLineEdit*>(form->Geral->Partes->intParteReuId),
              static_cast<QLineEdit*>(form->Geral->Origem->intNumeroProcesso),
              static_cast<QLineEdit*>(form->Geral->dtaPlantao),
              static_cast<QLineEdit*>(form->intPeticaoInicialId)})
            EXPECT_TRUE(texto->text().isEmpty()) << texto->objectName().toStdString();
        EXPECT_FALSE(form->Geral->Partes->bolAdvogadoNaoCadastrado->isChecked());
        EXPECT_FALSE(form->Geral->Partes->SqlOAB->Active());
        EXPECT_TRUE(form->Geral->Partes->rbAutorCPF->isChecked());
        EXPECT_TRUE(form->pnlAviso->isHidden());
        EXPECT_FALSE(form->Geral->bolAssistenciaJudiciaria->isChecked());
        EXPECT_FALSE(form->Geral->bolSegredoJustica->isChecked());
        EXPECT_FALSE(form->Geral->bolComarcaOrigem->isChecked());
        EXPECT_TRUE(form->Geral->Origem->intNumeroProcesso->isHidden());
        EXPECT_EQ(form->Geral->intQuantidadeDocumentos->value(), 0);
        EXPECT_EQ(form->Geral->intVolumes->value(), 0);
        EXPECT_EQ(form->Geral->monValorAcao->text(), QStringLiteral("0,00"));
        EXPECT_TRUE(form->Geral->strObservacao->toPlainText().isEmpty());

        // Classification.
        EXPECT_TRUE(form->Classificacao->intCompetenciaId->text().isEmpty());
        EXPECT_TRUE(form->Classificacao->strCompetencia->LookupValue().isEmpty());
        EXPECT_TRUE(form->intClasseCNJId->text().isEmpty());
        EXPECT_TRUE(form->intClassificacaoId->text().isEmpty());
        EXPECT_EQ(form->Classificacao->tv1->topLevelItemCount(), 0);
        EXPECT_TRUE(form->Classificacao->memClasseCNJ->toPlainText().isEmpty());
        EXPECT_TRUE(form->Classificacao->strValor->text().isEmpty());

        // Costs.
        EXPECT_TRUE(form->Custas->intBoletoId->text().isEmpty());
        EXPECT_FALSE(form->Custas->chkInternet->isChecked());
        EXPECT_FALSE(form->Custas->monValorBoleto->isEnabled());
        EXPECT_TRUE(form->Custas->dtaPagamento->text().trimmed().isEmpty());
        EXPECT_FALSE(form->Custas->SqlCustas.Active());
        EXPECT_EQ(form->Custas->grdCustas->model()->rowCount(), 0);
        EXPECT_EQ(form->Custas->lblValorAcao->text(), QStringLiteral("Valor da Ação:"));
        EXPECT_TRUE(form->Custas->StrEstruturaCnj->toPlainText().isEmpty());
        EXPECT_EQ(form->Custas->BoletoIdParaDistribuicao(), 0);

        // Distribution.
        EXPECT_TRUE(form->Distribuicao->lkpTipoDistribuicaoId->text().isEmpty());
        EXPECT_TRUE(form->Distribuicao->TipoDistribuicaoEscolhido().isEmpty());
        EXPECT_FALSE(form->Distribuicao->TipoDistribuicaoConfirmado);
        EXPECT_TRUE(form->Distribuicao->strMotivo->toPlainText().isEmpty());
        EXPECT_TRUE(form->Distribuicao->strMotivo->isHidden());
        EXPECT_TRUE(form->Distribuicao->intVaraId->isHidden());
        EXPECT_TRUE(form->Distribuicao->edtPesquisa->text().isEmpty());
        EXPECT_TRUE(form->Distribuicao->intProcessoReferenciaId->text().isEmpty());
    }

    int BoletoDoProcesso(int processo) {
        return Valor(QStringLiteral("select coalesce(intBoletoId, 0) from tblProcesso"
                                    " where intMunicipioComarcaId = 2101 and intProcessoId = %1")
                         .arg(processo))
            .toInt();
    }
};

// ---------------------------------------------------------------- a clean start

TEST_F(PeticaoRecomecoTest, DuasDistribuicoesSeguidasNaMesmaJanela) {
    // The first petition: costs due, paid by the demonstration slip, an origin, a document
    // count and an observation.
    Preparar(1, 7, false);
    ASSERT_EQ(Ativa(), P::AbaCustas) << Mensagens().join(u'|').toStdString();
    form->Geral->monValorAcao->setText(QStringLiteral("1000,00"));
    form->Geral->intQuantidadeDocumentos->setValue(3);
    form->Geral->strObservacao->setPlainText(QStringLiteral("primeira petição"));
    // A registered lawyer, found by the OAB.
    form->Geral->Partes->bolAdvogadoNaoCadastrado->setChecked(false);
    form->Geral->Partes->strOab->setText(QStringLiteral("12345"));
    form->Geral->Partes->intUFId->SetLookupValue(QStringLiteral("10"));
    form->Geral->Partes->btnPesquisaAdvogadoClick();
    ASSERT_EQ(form->Geral->Partes->strAdvogadoParteAtiva->text(),
              QStringLiteral("ANTÔNIO CARLOS MENDES"));
    InformarBoleto(ComDigito(kBoletoDemonstracao));
    ASSERT_TRUE(form->Custas->SqlCustas.Active());
    const int boletoDemonstracao = form->Custas->BoletoIdParaDistribuicao();
    ASSERT_GT(boletoDemonstracao, 0);
    Pressionar(Qt::Key_F9);
    ASSERT_EQ(Ativa(), P::AbaDistribuicao);
    EscolherTipo(1);
    Mensagens();
    const int primeiro = Distribuir();
    ASSERT_GT(primeiro, 0) << Mensagens().join(u'|').toStdString();
    // Only the result's own question on closing (the script answers No).
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Deseja imprimir o protocolo?")});
    EXPECT_EQ(BoletoDoProcesso(primeiro), boletoDemonstracao);

    ConferirPeticaoLimpa();
    // The lawyer found for the first petition does not answer for the second's empty OAB.
    form->Geral->Partes->strParteAtiva->setText(QStringLiteral("OUTRA AUTORA"));
    form->Geral->Partes->strPartePassiva->setText(QStringLiteral("OUTRO RÉU"));
    Pressionar(Qt::Key_F9);
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral(
                               "Por favor, digite uma OAB válida ou indique que o Advogado não "
                               "está cadastrado e digite o nome do Advogado.")});
    EXPECT_EQ(Ativa(), P::AbaProcesso);
    EXPECT_EQ(Foco(), QStringLiteral("bolAdvogadoNaoCadastrado"));

    // The second petition walks the costs tab: leaving the empty slip number says nothing and
    // lets the clerk go on to the slip bought online.
    // The same parties as the first case: the advance offers it (the clerk declines).
    mensagens.Responder(Resposta::Nao);
    Preparar(1, 7, false);
    ASSERT_EQ(Ativa(), P::AbaCustas) << Mensagens().join(u'|').toStdString();
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Existe(m) 1 processo(s) com os mesmos "
                                                      "Autor, Réu. \r\nNos.: %1.\r\n\r\n"
                                                      "Deseja exibi-lo(s)?")
                                           .arg(primeiro)});
    form->Custas->intBoletoId->setFocus();
    form->Custas->intBoletoIdExit();
    EXPECT_EQ(Mensagens(), QStringList{});
    form->Custas->chkInternet->setChecked(true);
    form->Custas->chkInternetExit();
    form->Custas->monValorBoleto->setText(QStringLiteral("120,00"));
    form->Custas->dtaPagamento->setText(QStringLiteral("15/12/2026"));
    const QString online = ComDigito(QStringLiteral("21010000077"));
    InformarBoleto(online, true);
    EXPECT_EQ(Mensagens(), QStringList{});
    Pressionar(Qt::Key_F9);
    ASSERT_EQ(Ativa(), P::AbaDistribuicao);
    EscolherTipo(1);
    const int segundo = Distribuir();
    ASSERT_GT(segundo, 0) << Mensagens().join(u'|').toStdString();
    EXPECT_NE(segundo, primeiro);
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Deseja imprimir o protocolo?")});

    // The second case went with its own slip and values, nothing of the first.
    const int boletoOnline = BoletoDoProcesso(segundo);
    EXPECT_GT(boletoOnline, 0);
    EXPECT_NE(boletoOnline, boletoDemonstracao);
    EXPECT_EQ(Valor(QStringLiteral("select intNumeroBoleto::text from tblBoleto"
                                   " where intBoletoId = %1")
                        .arg(boletoOnline))
                  .toString(),
              online.left(11));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tblProcesso where intBoletoId = %1")
                        .arg(boletoDemonstracao))
                  .toInt(),
              1);
    ConferirPeticaoLimpa();
}

// ---------------------------------------------------------------- refusals from the keyboard

TEST_F(PeticaoRecomecoTest, RecusasPeloTecladoComMensagemAbaEControle) {
    enum class Acao { F3, F9, Botao };
    struct Caso {
        const char* nome;
        std::function<void()> preencher;
        Acao acao;
        QString mensagem;
        int aba;
        QString controle;
    };
    const auto partes = [this] {
        form->Geral->Partes->strParteAtiva->setText(QStringLiteral("AUTORA DA SILVA"));
        form->Geral->Partes->strPartePassiva->setText(QStringLiteral("RÉU DE SOUZA"));
    };
    const auto comAdvogado = [this, partes] {
        partes();
        form->Geral->Partes->bolAdvogadoNaoCadastrado->setChecked(true);
        form->Geral->Partes->strAdvogadoParteAtiva->setText(
            QStringLiteral("ADVOGADA SEM CADASTRO"));
        form->Geral->IntMunicipioTermoId->SetLookupValue(QString::number(sessao->ComarcaId));
    };
    const QString semClasse = QStringLiteral("Você deve selecionar uma classe");
    const QString semTipo = QStringLiteral("Você deve selecionar um tipo de distribuição");
    const QString semAutor = QStringLiteral("Defina o nome da parte ativa.");
    const Caso casos[] = {
        // An empty petition.
        {"vazia, F3", [] {}, Acao::F3, semClasse, P::AbaProcesso, QStringLiteral("SBProcesso")},
        {"vazia, botão Distribuir", [] {}, Acao::Botao, semClasse, P::AbaProcesso,
         QStringLiteral("SBProcesso")},
        {"vazia, F9", [] {}, Acao::F9, semAutor, P::AbaProcesso, QStringLiteral("strParteAtiva")},
        // Half filled on the first tab.
        {"só o autor, F9",
         [this] { form->Geral->Partes->strParteAtiva->setText(QStringLiteral("AUTORA")); },
         Acao::F9, QStringLiteral("Defina o nome da parte passiva."), P::AbaProcesso,
         QStringLiteral("strPartePassiva")},
        {"partes sem advogado, F9", partes, Acao::F9,
         QStringLiteral("Por favor, digite uma OAB válida ou indique que o Advogado não está "
                        "cadastrado e digite o nome do Advogado."),
         P::AbaProcesso, QStringLiteral("bolAdvogadoNaoCadastrado")},
        {"plantão sem data, F9",
         [this, comAdvogado] {
             comAdvogado();
             form->Geral->bolPlantao->setChecked(true);
             form->Geral->bolPlantaoClick();
         },
         Acao::F9, QStringLiteral("Data de Plantão Inválida"), P::AbaProcesso,
         QStringLiteral("dtaPlantao")},
        {"valor da ação vazio, F9",
         [this, comAdvogado] {
             comAdvogado();
             form->Geral->monValorAcao->clear();
         },
         Acao::F9, QStringLiteral("Informações sobre o valor da ação estão inválidas"),
         P::AbaProcesso, QStringLiteral("monValorAcao")},
        // On the classification tab.
        {"classificação sem competência, F9",
         [this, comAdvogado] {
             comAdvogado();
             form->SBProcessoClick();
         },
         Acao::F9, QStringLiteral("Selecione uma Competência e uma Classe para o processo."),
         P::AbaClassificacao, QString()},
        {"classificação sem competência, F3",
         [this, comAdvogado] {
             comAdvogado();
             form->SBProcessoClick();
         },
         Acao::F3, semClasse, P::AbaClassificacao, QStringLiteral("intCompetenciaId")},
        {"classe escolhida, sem avançar, F3",
         [this, comAdvogado] {
             comAdvogado();
             form->SBProcessoClick();
             Classificar(1, 7);
         },
         Acao::F3, semTipo, P::AbaClassificacao, QStringLiteral("SBClassificacao")},
        // On the distribution tab.
        {"sem tipo, F3", [this] { Preparar(1, 7); }, Acao::F3, semTipo, P::AbaDistribuicao,
         QStringLiteral("intTipoDistribuicaoId")},
        {"sorteio sem autor, F3",
         [this] {
             Preparar(1, 7);
             EscolherTipo(1);
             form->Geral->Partes->strParteAtiva->clear();
         },
         Acao::F3, semAutor, P::AbaProcesso, QStringLiteral("strParteAtiva")},
        {"sorteio sem réu, botão",
         [this] {
             Preparar(1, 7);
             EscolherTipo(1);
             form->Geral->Partes->strPartePassiva->clear();
         },
         Acao::Botao, QStringLiteral("Defina o nome da parte passiva."), P::AbaProcesso,
         QStringLiteral("strPartePassiva")},
        {"sem termo, F3",
         [this] {
             Preparar(1, 7);
             EscolherTipo(1);
             form->Geral->IntMunicipioTermoId->SetLookupValue({});
         },
         Acao::F3, QStringLiteral("Por favor, selecione o termo do processo."), P::AbaProcesso,
         QStringLiteral("IntMunicipioTermoId")},
        {"dependência sem motivo, F3",
         [this] {
             Preparar(1, 7);
             EscolherTipo(2);
         },
         Acao::F3, QStringLiteral("Por favor informe o motivo da distribuição!"),
         P::AbaDistribuicao, QStringLiteral("strMotivo")},
        {"custas devidas sem boleto, F3",
         [this] {
             Preparar(1, 7, false);
             form->Custas->SBCustasClick();
             EscolherTipo(1);
         },
         Acao::F3, QStringLiteral("Por favor, informe o número do boleto!"), P::AbaCustas,
         QStringLiteral("intBoletoId")},
    };
    // A window smaller than the page: the control each refusal sends the clerk to is scrolled
    // into view.
    form->setWindowState(Qt::WindowNoState);
    form->resize(760, 500);
    QCoreApplication::processEvents();
    ASSERT_LT(form->height(), form->AreaCliente->sizeHint().height());
    const int antes = Contar(QStringLiteral("select count(*) from tblProcesso"));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        form->InserirClick();
        caso.preencher();
        Mensagens();
        switch (caso.acao) {
            case Acao::F3:
                Pressionar(Qt::Key_F3);
                break;
            case Acao::F9:
                Pressionar(Qt::Key_F9);
                break;
            case Acao::Botao:
                form->Salvar->click();
                QCoreApplication::processEvents();
                break;
        }
        EXPECT_EQ(Mensagens(), QStringList{caso.mensagem});
        EXPECT_EQ(Ativa(), caso.aba);
        if (!caso.controle.isEmpty()) {
            EXPECT_EQ(Foco(), caso.controle);
            ASSERT_NE(form->focusWidget(), nullptr);
            EXPECT_FALSE(form->focusWidget()->visibleRegion().isEmpty());
        }
        // A refusal gives "Distribuir" back for the next try.
        EXPECT_TRUE(form->Salvar->isEnabled());
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcesso")), antes);

    // Passing through the empty type list before any type was chosen is no refusal: the
    // clerk may go back to another tab, and "Distribuir" judges the type anyway.
    form->InserirClick();
    Preparar(1, 7);
    ASSERT_EQ(Ativa(), P::AbaDistribuicao);
    Mensagens();
    form->Distribuicao->intTipoDistribuicaoIdExit();
    EXPECT_TRUE(Mensagens().isEmpty());
    EscolherTipo(1);
    form->Distribuicao->intTipoDistribuicaoId->SetLookupValue({});
    form->Distribuicao->intTipoDistribuicaoIdExit();
    EXPECT_EQ(Mensagens(), QStringList{semTipo});
}

}  // namespace
