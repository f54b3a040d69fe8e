// The judgments form on case 123 as the registry office uses it: a new
// judgment recorded with its movement text, also for the connected case,
// and an article linked to it; a
// divorce class whose divorce data are cancelled records nothing and stays
// entering the judgment.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTextEdit>

#include "framework/AmbienteFormularios.h"
#include "movements/FrmCadastrarSentenca.h"
#include "records/FormDadosDivorcio.h"

namespace {

class CadastrarSentenca : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        ExecutarAdmin(QStringLiteral(
            "insert into tblProcessoDocumento (intProcessoId, intMunicipioComarcaId, strTitulo, "
            "txtDocumento) values (123, 2101, 'Sentença de mérito', 'Texto')"));
        sessao->Conexao.Close();
        sessao->Conexao.Open(
            ParametrosUsuario(QStringLiteral("escrivao"), QStringLiteral("lumora")));
        sessao->Conexao.Executar(QStringLiteral("set role perfil_cartorio"));
        sessao->Conexao.Executar(QStringLiteral("select fnDefinirEscopoSessao(1, 2)"));
        sessao->UsuarioId = Contar(QStringLiteral(
            "select intUsuarioId from tblUsuario where lower(strUsuario) = 'escrivao'"));
        sessao->SetorId = 2;
        sessao->Login = QStringLiteral("escrivao");
    }

    FormCriado<TfrmCadastrarSentenca> Abrir() {
        auto form = TFormModelo::Criar<TfrmCadastrarSentenca>(janela.get());
        form->intProcessoId->setText(QStringLiteral("123"));
        form->show();
        return form;
    }
    static void Preencher(TfrmCadastrarSentenca& f) {
        f.Inserir->click();
        f.intjuizid->SetLookupValue(f.intjuizid->Linhas().Linhas.value(0).value(0));
        f.IntTipoMovimentoCNJId->SetLookupValue(QStringLiteral("219"));
        f.intDocumentoId->SetLookupValue(f.intDocumentoId->Linhas().Linhas.value(0).value(0));
        f.strDescritiva->setPlainText(QStringLiteral("Julgo procedente o pedido d'ele."));
    }
};

TEST_F(CadastrarSentenca, NovaSentencaComArtigo) {
    auto form = Abrir();
    Preencher(*form);
    ASSERT_EQ(form->EstadoEdicao, 3);
    mensagens.Responder(Resposta::Sim);  // also for the connected case 124
    mensagens.Responder(Resposta::Sim);  // articles follow
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos().value(0),
              QStringLiteral("O Processo 123 está conectado ao(s) seguinte(s) processo(s): 124.\r"
                             "Deseja gerar esta sentença para o(s) processo(s) conectado(s)?"));
    ASSERT_EQ(Valor(QStringLiteral("select string_agg(intProcessoId::text, ',' order by "
                                   "intProcessoId) from tblSentenca"))
                  .toString(),
              QStringLiteral("123,124"))
        << mensagens.Textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(
        Valor(QStringLiteral("select m.strMovimento from tblSentenca s join tblMovimento m "
                             "on m.intMovimentoId = s.intMovimentoId where s.intProcessoId = 123"))
            .toString(),
        QString::fromUtf8("Julgo procedente o pedido d´ele.\r\n\r\n   Resp: escrivao"));
    EXPECT_EQ(form->pgcSentenca->currentWidget(), form->tsArtigo);

    const QString lei = Valor(QStringLiteral("select min(intLeiId) from tblArtigo")).toString();
    ASSERT_FALSE(lei.isEmpty());
    form->intLeiId->SetLookupValue(lei);
    emit form->intLeiId->activated(form->intLeiId->currentIndex());  // as the clerk picks it
    form->intArtigoId->SetLookupValue(form->intArtigoId->Linhas().Linhas.value(0).value(0));
    mensagens.Responder(Resposta::Nao);  // no other article
    form->SalvarClick();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblSentencaArtigo sa join tblSentenca s "
                                    "using (intSentencaId) where s.intProcessoId = 123")),
              1)
        << mensagens.Textos().join(QStringLiteral(" | ")).toStdString();
}

TEST_F(CadastrarSentenca, DivorcioCanceladoNaoGravaNada) {
    ExecutarAdmin(
        QStringLiteral("update tblProcesso set intClasseCNJId = 99 where intProcessoId = 123"));
    auto form = Abrir();
    Preencher(*form);
    AoAbrirModal<TFormDadosDivorcio>([](TFormDadosDivorcio* d) { d->btnCancelar->click(); });
    form->SalvarClick();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblSentenca")), 0);
    EXPECT_EQ(form->EstadoEdicao, 3);
    EXPECT_TRUE(mensagens.Textos().contains(QStringLiteral(
        "Para setenciar um divórcio, são necessárias algumas informações adicionais que deverão "
        "ser preenchidas na janela a seguir.")));
}

}  // namespace
