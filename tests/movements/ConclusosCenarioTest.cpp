// A conclusion from start to archive on screen, two users taking turns at
// one workstation: the clerk concludes case 123 and sends it to the judge's
// sector; the judge receives it, receives the conclusion, decides and sends
// it back; the clerk receives the return, receives it and archives the case.
// The conclusos report of the registry office lists the case while it waits
// at each step, and no longer once it is archived. Before it, the clerk moves
// case 124, which came without any subject: the movement form offers to link
// one, the clerk links it on the subject form and records the movement, and
// the form shown again no longer asks.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>

#include "admin/ArvoreAssuntos.h"
#include "framework/AmbienteFormularios.h"
#include "framework/dmXML.h"
#include "movements/FormArquivarProcesso.h"
#include "movements/FormMovimentarProcessoCNJ.h"
#include "movements/FormReceberProcessosConclusos.h"
#include "movements/FormRelatorioReceberProcessosConclusos.h"
#include "records/FormVincularAssunto.h"
#include "support/ArquivarTela.h"
#include "support/EscolhaLista.h"
#include "support/GravacoesTela.h"

namespace {

class ConclusosCenario : public AmbienteFormularios {
  protected:
    void Escrivao() { EntrarComo(kEscrivao); }
    void Juiz() { EntrarComo(kJuiz); }
    void Movimentar(int tipo, int destino = -1) {
        const GravacaoTela r =
            MovimentarNaTela(sessao->Conexao, QStringLiteral("123"), tipo,
                             QStringLiteral("Movimento do cenário"), sessao->UsuarioId, destino);
        ASSERT_EQ(r.erro, 0) << r.mensagem.toStdString();
    }
    // The cases of the office's report for one waiting step, as printed.
    QStringList Relatorio(const QString& condicao) {
        TFormRelatorioReceberProcessosConclusos relatorio;
        relatorio.Filtrar(condicao);
        relatorio.Abrir(2101, 1);
        const relatorio::Documento doc = relatorio.Gerar();
        QStringList r;
        for (int p = 0; p < doc.NumeroPaginas(); ++p)
            for (const auto& i : doc.ItensDoElemento(p, QStringLiteral("intProcessoId")))
                r << i.texto;
        return r;
    }
    // Receives case 123 on the reception form of the given step.
    void Receber(int perfilRecebimento) {
        auto form = TFormModelo::Criar<TFormReceberProcessosConclusos>(janela.get());
        form->ModoMagistrado = perfilRecebimento == 1;
        form->PerfilRecebimento = perfilRecebimento;
        form->show();
        Escolher(form->intCartorioId, QStringLiteral("1"));
        // The conclusion names no judge: the case's judge stands for it.
        if (perfilRecebimento == 4) Escolher(form->intJuizId, QStringLiteral("1"));
        form->Pesquisar();
        ASSERT_TRUE(form->SqlPrincipal->Locate("intProcessoId", 123));
        form->AlternarSelecao();
        mensagens.Limpar();
        mensagens.Responder(Resposta::Sim);
        form->SalvarClick();
        EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Processo(s) recebido(s)!"));
        EXPECT_FALSE(form->SqlPrincipal->Locate("intProcessoId", 123));
    }
    // The movement form on case 124, the subject offer answered as told; Yes
    // links subject 10439 on the subject form. Returns the messages shown.
    QStringList MostrarMovimentacao(FormCriado<TFormMovimentarProcessoCNJ>& form, bool vincular) {
        form = TFormModelo::Criar<TFormMovimentarProcessoCNJ>(janela.get());
        form->AoAbrirVincularAssunto = [this](TFormVincularAssunto& assunto) {
            assunto.show();
            QTreeWidgetItem* no = assunto.Arvore()->NoDoAssunto(10439);
            ASSERT_NE(no, nullptr);
            assunto.tvAssuntos->setCurrentItem(no);
            mensagens.Responder(Resposta::Nao);  // no other subject
            assunto.SalvarClick();
            EXPECT_FALSE(assunto.isVisible());
        };
        form->AbrirProcesso(124);
        mensagens.Limpar();
        if (vincular) mensagens.Responder(Resposta::Sim);
        form->show();
        return mensagens.Textos();
    }
    QString Passos() {
        return Valor(
                   QStringLiteral(
                       "select (dtaConclusoRecebimento is not null) || '/' || (dtaMagistrado is "
                       "not null) || '/' || (dtaMagistradoRecebimento is not null) || '/' || "
                       "bolFinalizado from tblProtocoloProcessoConcluso where intProcessoId = 123"))
            .toString();
    }
};

TEST_F(ConclusosCenario, DaConclusaoAoArquivamento) {
    using R = TFormRelatorioReceberProcessosConclusos;
    Escrivao();
    {
        // The subject tree reads the reference cache, kept for this walk.
        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        const QByteArray cacheAnterior = qgetenv("LUMORAPG_CACHE_DIR");
        qputenv("LUMORAPG_CACHE_DIR", pasta.filePath(QStringLiteral("xml")).toUtf8());
        new TdmXML(janela.get(), sessao->Conexao, sessao->ComarcaId, QStringLiteral("3.0.0"));
        FormCriado<TFormMovimentarProcessoCNJ> form;
        EXPECT_EQ(MostrarMovimentacao(form, true).join(u'|').toStdString(),
                  "Este processo deve ter pelo menos um Assunto Vinculado. Deseja vincular "
                  "Assunto Agora?|Assunto vinculado com sucesso. Deseja vincular mais um assunto?");
        qputenv("LUMORAPG_CACHE_DIR", cacheAnterior);
        EXPECT_EQ(Valor(QStringLiteral("select string_agg(intAssuntoId::text, ' ') from "
                                       "tblProcessoAssunto where intProcessoId = 124 and "
                                       "intMunicipioComarcaId = 2101"))
                      .toString()
                      .toStdString(),
                  "10439");
        form->InserirClick();
        form->inttipomovimentocnj->setText(QStringLiteral("893"));
        form->inttipomovimentocnjExit();
        form->strMovimento->setPlainText(QStringLiteral("Juntada da petição."));
        mensagens.Limpar();
        form->SalvarClick();
        EXPECT_EQ(mensagens.Ultima().toStdString(), "Processos movimentados com sucesso.");
        EXPECT_TRUE(form->SqlPrincipal->Locate("intTipoMovimentoCNJId", 893));
        form.reset();
        EXPECT_TRUE(MostrarMovimentacao(form, false).isEmpty());
    }
    Movimentar(51);
    Movimentar(123, 4);  // to the judge's sector
    EXPECT_EQ(Relatorio(R::kAguardandoGabinete),
              (QStringList{QStringLiteral("2303"), QStringLiteral("123")}));

    Juiz();
    Movimentar(132);  // received in the judge's sector
    Receber(1);
    EXPECT_EQ(Passos(), QStringLiteral("true/false/false/N"));
    EXPECT_EQ(Relatorio(R::kAguardandoGabinete), QStringList{QStringLiteral("2303")});
    Movimentar(11010);  // the judge's act returns the conclusion
    Movimentar(123, 2);
    EXPECT_EQ(Relatorio(R::kAguardandoSecretaria),
              (QStringList{QStringLiteral("304"), QStringLiteral("123")}));

    Escrivao();
    Receber(4);
    EXPECT_EQ(Passos(), QStringLiteral("true/true/true/S"));
    EXPECT_EQ(Relatorio(R::kAguardandoSecretaria), QStringList{QStringLiteral("304")});
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tblMovimento where intProcessoId = 123 "
                                   "and strTipoMovimento like '%(pendente)%'"))
                  .toInt(),
              0);
    Movimentar(132);  // back in the secretariat

    EXPECT_EQ(ArquivarDefinitivamenteNaTela(janela.get(), 123, QStringLiteral("Decisão cumprida"),
                                            mensagens),
              QStringLiteral("Operação feita com sucesso"))
        << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Valor(QStringLiteral("select intProcessoStatusId from viewProcesso where "
                                   "intProcessoId = 123 and intMunicipioComarcaId = 2101"))
                  .toInt(),
              8);
}

}  // namespace
