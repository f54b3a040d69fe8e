/*
 * Seeds one freshly distributed case and drives the form that shows its result, then the dialog
 * that form opens to print the protocol. The first fixture writes the rows with administrator
 * rights and logs in as the distribution desk; its tests open the form by rerunning the form's
 * query for that case. The second fixture builds on the first and adds the number dialog, shown
 * and active, so what is typed there is looked up against the same case. Replies and modal
 * handlers are queued before the click or key that needs them, because the windows open inside
 * that call.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <optional>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "intake/FormResultadoDistribuicao.h"
#include "intake/FormSelecionaProcesso.h"
#include "platform/relatorio/JanelaPrevia.h"
#include "support/ImpressorasTeste.h"
#include "support/InstalacaoTeste.h"

namespace {

// A case just distributed in Vila Quiraz (sequence 123, check digits 04,
// year 2026, origin 0001): its row, distribution, user, clerk and slip,
// written as the distribution leaves them.
class ResultadoDistribuicao : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the inserts would run on a half-built environment.
        if (HasFatalFailure()) return;
        instalacao.emplace(QStringLiteral("8"), QStringLiteral("26"));
        // The distribution desk, whose petition shows the result.
        EntrarComo(kDistribuidor);
        // The user, clerk and slip come before the case and distribution that point at them. The
        // number 123 has two meanings here: it is the new case's sequence, and in tblDistribuicao
        // it is the id of another case, the one referred to. The check digit is stored as the
        // integer 4, while the full number carries it as 04.
        ExecutarAdmin(QStringLiteral(
            "insert into tblUsuario (intUsuarioId, strUsuario, strNome) values (9001, 'DISTRIB9', 'Dora Lima');"
            "insert into tblEscrivao (intEscrivaoId, strEscrivao) values (9001, 'Célia Escrivã');"
            "insert into tblBoleto (intBoletoId, intNumeroBoleto, intMunicipioComarcaId) values (9001, 12345009001, 2101);"
            "insert into tblProcesso (intProcessoId, intMunicipioComarcaId, strNumeroUnico, intNSequencial, intNDV,"
            "  intNAno, intNUnidadeOrigemId, intCompetenciaId, intClasseCNJId, strParteAtiva, strAdvogadoParteAtiva,"
            "  strPartePassiva, intBoletoId) values"
            " (9001, 2101, '0000123-04.2026.8.26.0001', 123, 4, 2026, 1, 1, 7, 'JOÃO AUTOR', 'ANA ADVOGADA',"
            "  'MARIA RÉ', 9001);"
            "insert into tblDistribuicao (intDistribuicaoId, intMunicipioComarcaId, intProcessoId, dtaDistribuicao,"
            "  intTipoDistribuicaoId, intVaraId, intCartorioId, intOficialJusticaId, intJuizId, intProcessoReferenciaId,"
            "  strMotivo, intUsuarioId, bolDistribuicaoOuRedistribuicao, intEscrivaoId) values"
            " (9001, 2101, 9001, '2026-12-18 09:30', 3, 1, 1, 1, 1, 123, 'Conexão com ação anterior', 9001, 'R', 9001);"
            "insert into tblProcessoReferencia (intProcessoId, intMunicipioComarcaId, intDistribuicaoId) values"
            " (9001, 2101, 9001);"));
    }

    // GoogleTest runs this even when SetUp stopped early; resetting an optional that was never
    // filled does nothing. The installation is released before the base environment it was created
    // on.
    void TearDown() override {
        instalacao.reset();
        AmbienteFormularios::TearDown();
    }

    // The result form as the distributing form opens it.
    FormCriado<TFormResultadoDistribuicao> Resultado() {
        auto form = TFormModelo::Criar<TFormResultadoDistribuicao>(janela.get());
        // The query is closed before its parameters change and reopened after, so the form shows
        // this case. The parameters go by position: case id first, then the session's district,
        // which must match the 2101 of the seeded rows.
        form->SqlProcesso.Close();
        form->SqlProcesso.Params(0) = 9001;
        form->SqlProcesso.Params(1) = sessao->ComarcaId;
        form->SqlProcesso.Open();
        return form;
    }

    QString Texto(QWidget* form, const char* nome) {
        // Fields are found by their Qt object name. A missing one gives a text such as "<sem
        // strJuiz>" instead of a null pointer, so the comparison fails and names the field.
        auto* edit = form->findChild<QLineEdit*>(QString::fromLatin1(nome));
        return edit ? edit->text() : QStringLiteral("<sem %1>").arg(QString::fromLatin1(nome));
    }

    std::optional<InstalacaoTeste> instalacao;
};

TEST_F(ResultadoDistribuicao, MostraADistribuicaoLidaDoBanco) {
    auto form = Resultado();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Resultado da Distribuição"));
    // The case referred to is not among the rows inserted by SetUp, so its number is read from the
    // database rather than written here.
    const QString referencia =
        Valor(
            QStringLiteral(
                "select strNumeroUnico from tblProcesso where intProcessoId = 123 and intMunicipioComarcaId = 2101"))
            .toString();
    const std::pair<const char*, QString> esperados[] = {
        {"strNumeroUnico", QStringLiteral("0000123-04.2026.8.26.0001")},
        {"intProcessoId", QStringLiteral("9001")},
        {"strTipoDistribuicao", QStringLiteral("Redistribuição")},
        {"strCartorio", QStringLiteral("Cartório do 1º Ofício")},
        {"strOficialJustica", QStringLiteral("Rogério Pimentel Vasconcelos")},
        {"strJuiz", QStringLiteral("Otávio Brandão Leal")},
        {"strEscrivao", QStringLiteral("Célia Escrivã")},
        {"strMotivo", QStringLiteral("Conexão com ação anterior")},
        {"strProcessoReferenciaNumeracaoUnica", referencia},
        {"intNumeroBoleto", QStringLiteral("12345009001")},
        {"strParteAtiva", QStringLiteral("JOÃO AUTOR")},
        {"strAdvogadoParteAtiva", QStringLiteral("ANA ADVOGADA")},
        {"strPartePassiva", QStringLiteral("MARIA RÉ")},
        {"strLogon", QStringLiteral("DISTRIB9")},
    };
    for (const auto& [campo, valor] : esperados)
        EXPECT_EQ(Texto(form.get(), campo), valor) << campo;
    // Only the beginning is compared, so the form may show seconds after the minutes. The seeded
    // 2026-12-18 09:30 has to appear with the day first.
    EXPECT_TRUE(
        Texto(form.get(), "dtaDistribuicao").startsWith(QStringLiteral("18/12/2026 09:30")));
    EXPECT_FALSE(form->strClasseCNJDescricao->toPlainText().isEmpty());
    // Shown only when the caller says so.
    EXPECT_TRUE(form->Label20->isHidden());
    // The form is not shown in this test, so isVisible() would be false for every child;
    // isHidden() tells whether the label itself was hidden.
    EXPECT_TRUE(form->lblReuPreso->isHidden());
}

TEST_F(ResultadoDistribuicao, CliqueNoNumeroCopia) {
    auto form = Resultado();
    const std::pair<QWidget*, QString> numeros[] = {
        {form->strNumeroUnico, QStringLiteral("0000123-04.2026.8.26.0001")},
        {form->intProcessoId, QStringLiteral("9001")}};
    for (const auto& [numero, texto] : numeros) {
        // Clearing on each pass lets the check below require exactly one message for each number
        // clicked.
        mensagens.Limpar();
        // A release alone is enough to trigger the copy. No button is listed as still held,
        // because the left one has just gone up. sendEvent delivers it synchronously, so the
        // clipboard can be read on the next line.
        QMouseEvent solto(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(numero, &solto);
        EXPECT_EQ(QApplication::clipboard()->text(), texto);
        EXPECT_EQ(mensagens.Textos(),
                  QStringList{QStringLiteral("Copiado para área de transferência:\r") + texto});
    }
}

TEST_F(ResultadoDistribuicao, FecharPerguntaUmaVezSeImprime) {
    auto form = Resultado();
    form->show();
    // The answer is queued first, since the question is asked while F12 is closing the form.
    // Comparing with a one-item list also fails if the question comes twice.
    mensagens.Responder(Resposta::Nao);
    Tecla(form.get(), Qt::Key_F12);
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Deseja imprimir o protocolo?")});
    EXPECT_EQ(mensagens.registros.value(0).tipo, TipoMensagem::Informacao);
    EXPECT_FALSE(form->isVisible());
}

// "Sim" opens the dialog with the case's number; the print goes to the
// printer, and on a computer without one the protocol opens in the preview.
TEST_F(ResultadoDistribuicao, ImprimirSemImpressoraAbreAPrevia) {
    const ImpressorasDoTeste nenhuma({});
    auto form = Resultado();
    form->show();
    QStringList numero;
    // The value -1 tells a preview that did not open from one with no pages.
    int paginasNaPrevia = -1;
    AoAbrirModal<TFormSelecionaProcesso>([&](TFormSelecionaProcesso* dialogo) {
        for (QLineEdit* parte :
             {static_cast<QLineEdit*>(dialogo->edtPesquisa), static_cast<QLineEdit*>(dialogo->edDV),
              static_cast<QLineEdit*>(dialogo->edAno), static_cast<QLineEdit*>(dialogo->edJ),
              static_cast<QLineEdit*>(dialogo->edTR), static_cast<QLineEdit*>(dialogo->edUO)})
            numero.append(parte->text());
        // Registered inside the outer handler and before the click, because the preview opens
        // while btnImprimir is still being handled. Rejecting it lets the click, and then the
        // dialog, return.
        AoAbrirModal<relatorio::JanelaPrevia>([&paginasNaPrevia](relatorio::JanelaPrevia* previa) {
            paginasNaPrevia = previa->Paginas();
            previa->reject();
        });
        dialogo->btnImprimir->click();
    });
    mensagens.Responder(Resposta::Sim);
    form->FecharClick();
    // The sequence and check digit arrive without padding, 123 and 4, while the origin, stored as
    // 1, arrives as 0001.
    EXPECT_EQ(numero, (QStringList{"123", "4", "2026", "8", "26", "0001"}));
    EXPECT_EQ(paginasNaPrevia, 1);
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Deseja imprimir o protocolo?")});
}

// ---------------------------------------------------------------- the dialog's number entry

class SelecionaProcesso : public ResultadoDistribuicao {
  protected:
    void SetUp() override {
        ResultadoDistribuicao::SetUp();
        if (HasFatalFailure()) return;
        dialogo = std::make_unique<TFormSelecionaProcesso>(janela.get());
        Mostrar(*dialogo);
    }
    // Shown and active, so that focus moves as the user sees it.
    static void Mostrar(QWidget& janela) {
        janela.show();
        janela.activateWindow();
        // Activation is asynchronous, so events are pumped until the window becomes active, for at
        // most three seconds. Without an active window focusWidget() would not reflect the dialog,
        // and the focus checks would mean nothing.
        QElapsedTimer relogio;
        relogio.start();
        while (QApplication::activeWindow() != &janela && relogio.elapsed() < 3000)
            QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &janela);
    }
    void TearDown() override {
        // The dialog goes first, while the window it was built on and the installation still
        // exist.
        dialogo.reset();
        ResultadoDistribuicao::TearDown();
    }
    void Numero(const QStringList& partes) {
        const QList<TEdit*> edits{dialogo->edtPesquisa, dialogo->edDV, dialogo->edAno,
                                  dialogo->edJ,         dialogo->edTR, dialogo->edUO};
        // value(i) gives an empty string past the end of the list, so a one-item list such as
        // {"987654"} fills the first edit and clears the other five.
        for (int i = 0; i < edits.size(); ++i) edits[i]->setText(partes.value(i));
    }
    // A character typed into a focused edit.
    static void Digitar(QWidget* campo, int tecla) {
        campo->setFocus();
        // A line edit inserts the event's text, not its key code, so the text is derived from the
        // key: Qt::Key_A gives "a" and Qt::Key_4 gives "4". This suits only keys that stand for a
        // single character.
        const QString texto = QKeySequence(tecla).toString().toLower();
        QKeyEvent evento(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
        QApplication::sendEvent(campo, &evento);
    }
    std::unique_ptr<TFormSelecionaProcesso> dialogo;
};

TEST_F(SelecionaProcesso, NumerosRecusadosDeixamODialogoAberto) {
    struct Caso {
        const char* nome;
        QStringList partes;
        bool numeroAntigo;
        QString mensagem;
        const char* focado;  // painted sky blue as well; nullptr when none
    };
    const Caso casos[] = {
        {"origem zero",
         {"123", "04", "2026", "8", "26", "0000"},
         false,
         QStringLiteral("6º  Campo invalido!"),
         "edUO"},
        {"dv vazio",
         {"123", "", "2026", "8", "26", "0001"},
         false,
         QStringLiteral("Valor Inválido no 2º Campo !"),
         "edDV"},
        {"desconhecido",
         {"124", "04", "2026", "8", "26", "0001"},
         false,
         QStringLiteral("Processo não encontrado."),
         nullptr},
        {"antigo vazio",
         {""},
         true,
         QStringLiteral("Informe um Número de Processo Válido!"),
         "edtPesquisa"},
        {"antigo inexistente",
         {"987654"},
         true,
         QStringLiteral("Processo inexistente. Favor verifique o número !"),
         nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        mensagens.Limpar();
        // One dialog serves all the cases, so each sets its own mode before filling the edits: F2
        // for the old number, F3 for the unique number.
        Tecla(dialogo->edtPesquisa, caso.numeroAntigo ? Qt::Key_F2 : Qt::Key_F3);
        Numero(caso.partes);
        dialogo->btnImprimir->click();
        EXPECT_EQ(mensagens.Textos(), QStringList{caso.mensagem});
        // A refusal must leave Cancelado true and the dialog open, which also lets the next case
        // reuse it.
        EXPECT_TRUE(dialogo->Cancelado);
        EXPECT_TRUE(dialogo->isVisible());
        if (caso.focado) {
            auto* campo = dialogo->findChild<QLineEdit*>(QString::fromLatin1(caso.focado));
            EXPECT_EQ(QApplication::focusWidget(), campo);
            EXPECT_EQ(CorDe(campo), QColor(0xA6, 0xCA, 0xF0));
            // Typing takes the colour away.
            campo->selectAll();
            // With the text selected, the digit replaces what the field holds instead of being
            // added to it, so the edit changes even if it was already full.
            Digitar(campo, Qt::Key_1);
            EXPECT_NE(CorDe(campo), QColor(0xA6, 0xCA, 0xF0));
        }
    }
}

// A bar-code reader types the 20 digits and Enter: the number is taken
// apart and the case accepted.
TEST_F(SelecionaProcesso, NumeroLidoDoCodigoDeBarrasAceita) {
    dialogo->edtPesquisa->setFocus();
    // The digits split by width as 7, 2, 4, 1, 2 and 4: 0000123, 04, 2026, 8, 26 and 0001. Unlike
    // the prefilled dialog, the sequence keeps its leading zeros.
    dialogo->edtPesquisa->setText(QStringLiteral("00001230420268260001"));
    Tecla(dialogo->edtPesquisa, Qt::Key_Return);
    EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Ultima().toStdString();
    EXPECT_EQ(dialogo->edtPesquisa->text(), QStringLiteral("0000123"));
    EXPECT_EQ(dialogo->edUO->text(), QStringLiteral("0001"));
    EXPECT_FALSE(dialogo->Cancelado);
    EXPECT_EQ(dialogo->IdProcesso, QStringLiteral("9001"));
    EXPECT_TRUE(dialogo->ProcessosApensos.isEmpty());
    // Acceptance leaves the receipt query open on the single row of the case found.
    EXPECT_TRUE(dialogo->SqlComprovante1Via.Active());
    EXPECT_EQ(dialogo->SqlComprovante1Via.RecordCount(), 1);
    EXPECT_FALSE(dialogo->isVisible());
}

TEST_F(SelecionaProcesso, DigitacaoAvancaEFiltra) {
    // Digitar puts the focus back on edDV before each key, so the focus check below reflects only
    // the move made after the 4.
    for (const int tecla : {Qt::Key_0, Qt::Key_A, Qt::Key_4}) Digitar(dialogo->edDV, tecla);
    EXPECT_EQ(dialogo->edDV->text(), QStringLiteral("04"));  // the letter refused
    EXPECT_EQ(QApplication::focusWidget(), dialogo->edAno);  // after the 2nd digit
    Tecla(dialogo->edAno, Qt::Key_Backspace);
    EXPECT_EQ(QApplication::focusWidget(), dialogo->edDV);  // backspace in an empty edit
}

TEST_F(SelecionaProcesso, OrigemDoCartorioDaSessao) {
    dialogo.reset();
    // The registry office is set before a new dialog is built, since the one from SetUp was
    // created without it. Office 2 must give 4102 as the origin.
    sessao->CartorioId = 2;
    TFormSelecionaProcesso comCartorio(janela.get());
    Mostrar(comCartorio);
    EXPECT_EQ(comCartorio.edUO->text(), QStringLiteral("4102"));
    EXPECT_TRUE(comCartorio.ModoNumeroUnico());
}

}  // namespace
