// A case the registry office concludes stays in the office's sector; once
// the judge's office has received the conclusion the case is with the judge,
// who decides it from his own office (sector 4) without the case being sent
// there: the magistrate's movements and the judgment are his until his step
// is recorded, which returns the case to the registry office. Anyone else,
// and the judge before the reception or after his step, keeps the rule of
// the case's sector, in the forms and in the procedures alike.

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include "framework/AmbienteFormularios.h"
#include "movements/FormArquivarProcesso.h"
#include "movements/FormMovimentarProcessoCNJ.h"
#include "movements/FormReceberProcessosConclusos.h"
#include "movements/FrmCadastrarSentenca.h"
#include "support/ArquivarTela.h"
#include "support/EscolhaLista.h"
#include "support/GravacoesTela.h"

namespace {

const QString kAvisoSetor = QStringLiteral(
    "O processo está no setor Cartório do 1º Ofício - 1ª Vara Cível. Algumas funcionalidades "
    "foram inativadas.");

class ConclusaoJuiz : public AmbienteFormularios {
  protected:
    void Movimentar(int processo, int tipo, int destino = -1) {
        const GravacaoTela r =
            MovimentarNaTela(sessao->Conexao, QString::number(processo), tipo,
                             QStringLiteral("Movimento de teste"), sessao->UsuarioId, destino);
        ASSERT_EQ(r.erro, 0) << tipo << " " << r.mensagem.toStdString();
    }
    // Receives the case on the reception form of the given step: 1 the
    // judge's office, 4 the registry office.
    void Receber(int processo, int perfilRecebimento) {
        auto form = TFormModelo::Criar<TFormReceberProcessosConclusos>(janela.get());
        form->ModoMagistrado = perfilRecebimento == 1;
        form->PerfilRecebimento = perfilRecebimento;
        form->show();
        Escolher(form->intCartorioId, QStringLiteral("1"));
        if (perfilRecebimento == 4) Escolher(form->intJuizId, QStringLiteral("1"));
        form->Pesquisar();
        ASSERT_TRUE(form->SqlPrincipal->Locate("intProcessoId", processo));
        form->AlternarSelecao();
        mensagens.Limpar();
        mensagens.Responder(Resposta::Sim);
        form->SalvarClick();
        ASSERT_EQ(mensagens.Ultima(), QStringLiteral("Processo(s) recebido(s)!"));
    }
    // The conclusion's steps: office reception / magistrate / registry
    // reception / finished.
    QString Passos(int processo) {
        return Valor(QStringLiteral("select (dtaConclusoRecebimento is not null) || '/' || "
                                    "(dtaMagistrado is not null) || '/' || "
                                    "(dtaMagistradoRecebimento is not null) || '/' || "
                                    "bolFinalizado from tblProtocoloProcessoConcluso "
                                    "where intProcessoId = %1")
                         .arg(processo))
            .toString();
    }
    FormCriado<TFormMovimentarProcessoCNJ> Movimentacao(int processo) {
        auto form = TFormModelo::Criar<TFormMovimentarProcessoCNJ>(janela.get());
        form->AbrirProcesso(processo);
        mensagens.Limpar();
        form->show();
        return form;
    }
};

// The rule, step by step of one conclusion of case 123 (lying in the
// registry office's sector 2): whether the case is with the judge, and
// whether the judge's session may record a magistrate's act (11010) and a
// send (123) on it, the database checking again whatever a form showed.
TEST_F(ConclusaoJuiz, ComOJuizSoEntreORecebimentoEOPassoDoMagistrado) {
    EntrarComo(kEscrivao);
    ASSERT_NO_FATAL_FAILURE(Movimentar(123, 51));
    const QString kRegra = QStringLiteral("select fnProcessoComMagistrado(2101, 123)");
    const struct {
        const char* estado;
        bool recebido, magistrado, finalizado;  // the conclusion's steps done
        bool remetido;                          // sent on to the accounting office since
        bool comJuiz;
    } casos[] = {
        {"aguardando o gabinete", false, false, false, false, false},
        {"com o juiz", true, false, false, false, true},
        {"devolvido", true, true, false, false, false},
        {"finalizado", true, true, true, false, false},
        {"com o juiz, mas remetido", true, false, false, true, false},
    };
    auto momento = [](bool feito) { return feito ? "now()" : "null"; };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.estado);
        ExecutarAdmin(QStringLiteral("update tblProtocoloProcessoConcluso set "
                                     "dtaConclusoRecebimento = %1, dtaMagistrado = %2, "
                                     "intMagistradoMovimentoId = null, "
                                     "dtaMagistradoRecebimento = %3, bolFinalizado = '%4' "
                                     "where intProcessoId = 123")
                          .arg(QString::fromLatin1(momento(caso.recebido)),
                               QString::fromLatin1(momento(caso.magistrado)),
                               QString::fromLatin1(momento(caso.finalizado)),
                               caso.finalizado ? QStringLiteral("S") : QStringLiteral("N")));
        if (caso.remetido) {
            EntrarComo(kEscrivao);
            ASSERT_NO_FATAL_FAILURE(Movimentar(123, 123, 6));
        }
        EXPECT_EQ(Valor(kRegra).toBool(), caso.comJuiz);

        EntrarComo(kJuiz);
        const GravacaoTela remessa =
            MovimentarNaTela(sessao->Conexao, QStringLiteral("123"), 123, QStringLiteral("Remessa"),
                             sessao->UsuarioId, 2);
        EXPECT_NE(remessa.erro, 0);  // the judge's office sends what it holds only
        const GravacaoTela ato = MovimentarNaTela(sessao->Conexao, QStringLiteral("123"), 11010,
                                                  QStringLiteral("Cite-se."), sessao->UsuarioId);
        EXPECT_EQ(ato.erro == 0, caso.comJuiz) << ato.mensagem.toStdString();
        if (caso.comJuiz) {
            // The act is the magistrate's step: the case is back with the office.
            EXPECT_EQ(Passos(123), QStringLiteral("true/true/false/N"));
            EXPECT_FALSE(Valor(kRegra).toBool());
        }
    }
}

// The movement form as the judge, on a case the distribution sent to the
// registry office, which received it and concluded it: before the judge's
// office receives the conclusion the form restricts him as before; "Rec.
// Conc." makes the case his, and the form records his act; with his step
// done the form restricts him again, while the clerk is never restricted.
TEST_F(ConclusaoJuiz, FormularioDeMovimentacaoDoJuiz) {
    EntrarComo(kEscrivao);
    ASSERT_NO_FATAL_FAILURE(Movimentar(2401, 132));  // the distribution's send received
    ASSERT_NO_FATAL_FAILURE(Movimentar(2401, 51));

    EntrarComo(kJuiz);
    {
        auto form = Movimentacao(2401);
        EXPECT_EQ(mensagens.Textos().join(u'|'), kAvisoSetor);
        EXPECT_FALSE(form->Inserir->isEnabled());
        ASSERT_TRUE(form->btnReceberConclusos->isEnabled());
        mensagens.Limpar();
        mensagens.Responder(Resposta::Sim);
        form->btnReceberConclusos->click();
        EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Processo recebido!"));
        EXPECT_EQ(Passos(2401), QStringLiteral("true/false/false/N"));
        EXPECT_TRUE(form->Inserir->isEnabled());
        EXPECT_TRUE(form->btnAudiencias->isEnabled());
    }
    {
        // Shown again, the case with the judge opens as it stands.
        auto form = Movimentacao(2401);
        EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
        ASSERT_TRUE(form->Inserir->isEnabled());
        form->InserirClick();
        form->inttipomovimentocnj->setText(QStringLiteral("11010"));
        form->inttipomovimentocnjExit();
        Escolher(form->intjuizid, QStringLiteral("1"));
        form->strMovimento->setPlainText(QStringLiteral("Cite-se."));
        mensagens.Limpar();
        form->SalvarClick();
        EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Processos movimentados com sucesso."))
            << mensagens.Textos().join(u'|').toStdString();
        EXPECT_EQ(Passos(2401), QStringLiteral("true/true/false/N"));
    }
    {
        auto form = Movimentacao(2401);
        EXPECT_EQ(mensagens.Textos().join(u'|'), kAvisoSetor);
        EXPECT_FALSE(form->Inserir->isEnabled());
    }
    EntrarComo(kEscrivao);
    auto form = Movimentacao(2401);
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_TRUE(form->Inserir->isEnabled());
}

// The day's road of one conclusion on screen: the clerk concludes case 123;
// the judge, greyed out until his office receives it, receives it, writes
// the judgment's document and records a judgment that names a party; the
// judgment returns the case; the clerk receives it back and archives it.
TEST_F(ConclusaoJuiz, JulgamentoDevolveOProcessoQueEntaoSeArquiva) {
    EntrarComo(kEscrivao);
    ASSERT_NO_FATAL_FAILURE(Movimentar(123, 51));

    EntrarComo(kJuiz);
    auto abrir = [this] {
        auto form = TFormModelo::Criar<TfrmCadastrarSentenca>(janela.get());
        form->AbrirProcesso(123);
        mensagens.Limpar();
        form->show();
        return form;
    };
    {
        auto form = abrir();
        EXPECT_TRUE(mensagens.Textos().contains(kAvisoSetor));
        EXPECT_FALSE(form->Inserir->isEnabled());
    }
    ASSERT_NO_FATAL_FAILURE(Receber(123, 1));
    const GravacaoTela documento = DocumentoNaTela(
        sessao->Conexao, 123, QStringLiteral("Sentença condenatória"), QStringLiteral("Texto"));
    ASSERT_EQ(documento.erro, 0) << documento.mensagem.toStdString();

    auto form = abrir();
    EXPECT_FALSE(mensagens.Textos().contains(kAvisoSetor));
    ASSERT_TRUE(form->Inserir->isEnabled());
    form->Inserir->click();
    form->intjuizid->SetLookupValue(form->intjuizid->Linhas().Linhas.value(0).value(0));
    Escolher(form->IntTipoMovimentoCNJId, QStringLiteral("221"));  // names a party
    form->intDocumentoId->SetLookupValue(form->intDocumentoId->Linhas().Linhas.value(0).value(0));
    form->strDescritiva->setPlainText(QStringLiteral("Condeno a ré."));
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos().join(u'|').toStdString(),
              "Parte não selecionada. Informe a Parte!");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblSentenca")), 0);

    Escolher(form->intProcessoParteId, QStringLiteral("2"));
    // Saved while the judge looks at the document.
    form->btnVisualizarDocumento->click();
    ASSERT_EQ(form->pgcSentenca->currentWidget(), form->tsDocumento);
    mensagens.Limpar();
    form->SalvarClick();  // "Não" to the connected case and to the articles
    ASSERT_EQ(Contar(QStringLiteral("select count(*) from tblSentenca where intProcessoId = 123")),
              1)
        << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Valor(QStringLiteral("select m.strTipoMovimento from tblSentenca s join "
                                   "tblMovimento m on m.intMovimentoId = s.intMovimentoId "
                                   "where s.intProcessoId = 123"))
                  .toString(),
              QStringLiteral("Condenação de MARIA DAS GRAÇAS PEREIRA (pendente)"));
    EXPECT_EQ(Passos(123), QStringLiteral("true/true/false/N"));

    EntrarComo(kEscrivao);
    ASSERT_NO_FATAL_FAILURE(Receber(123, 4));
    EXPECT_EQ(Passos(123), QStringLiteral("true/true/true/S"));
    EXPECT_EQ(ArquivarDefinitivamenteNaTela(janela.get(), 123, QStringLiteral("Sentença cumprida"),
                                            mensagens),
              QStringLiteral("Operação feita com sucesso"))
        << mensagens.Textos().join(u'|').toStdString();
}

}  // namespace
