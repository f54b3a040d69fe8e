// A hearing from the petition to the judgment, each step by the profile that
// does it in the court, logged on as itself: the distribution desk
// distributes a petition in a court of type 2, accepts the hearing offer and
// records the hearing in the form that the offer opens, and sends the case
// to its registry office; the office receives it, finds the hearing by each
// field of the "Audiencia" catalogue, prints it in its hearings report and
// sends the case to the judge (the office cannot publish a document); the
// judge receives it and, from the hearing form, records the judgment with its
// document written from a template on the judgment form and published on the
// internet, which only the magistrate may, and an article.

#include <gtest/gtest.h>

#include <QTextEdit>

#include "framework/CondicaoConsultaRegras.h"
#include "intake/FormCadastrarPeticaoInicial.h"
#include "movements/FormCadastrarAudiencia.h"
#include "movements/FormCadastrarDocumentoProcesso_0.h"
#include "movements/FormConsultarAudiencia.h"
#include "movements/FormDocumentoArvoreModeloNovo.h"
#include "movements/FormSubstituir.h"
#include "movements/FrmCadastrarSentenca.h"
#include "movements/PaginaCadastroAudiencia.h"
#include "reports/FormRelatorioAudienciaMarcada.h"
#include "support/AmbientePeticao.h"
#include "support/GravacoesTela.h"
#include "support/PaginasTeste.h"

namespace {

class AudienciaPontaAPonta : public AmbientePeticao<> {
  protected:
    // A movement of the new case recorded by the session's user.
    void Movimentar(int processo, int tipo, int destino = -1) {
        const GravacaoTela r =
            MovimentarNaTela(sessao->Conexao, QString::number(processo), tipo,
                             QStringLiteral("Movimento da audiência"), sessao->UsuarioId, destino);
        ASSERT_EQ(r.erro, 0) << tipo << " " << r.mensagem.toStdString();
    }
};

TEST_F(AudienciaPontaAPonta, DaDistribuicaoAoJulgamento) {
    EntrarComo(kDistribuidor);
    // The district holds hearings (court type 2), its seat the principal municipality.
    sessao->ComarcaTipo2 = true;
    sessao->MunicipioPrincipalId = sessao->ComarcaId;
    Abrir();
    const QDateTime designada(QDate::currentDate().addDays(7), QTime(14, 0));
    bool aberta = false;
    // The hearing form the offer opens, filled while the petition waits.
    AoAbrirModal<TFormCadastrarAudiencia>([&](TFormCadastrarAudiencia* f) {
        aberta = true;
        // Opened after a distribution: a new hearing at once.
        EXPECT_EQ(f->pgcAudiencia->currentWidget(), f->tsCadastrar);
        EXPECT_TRUE(f->AbertaAposDistribuicao);
        f->tsCadastrar->intJuizId->SetLookupValue(
            f->tsCadastrar->intJuizId->Linhas().Linhas.value(0).value(0));
        f->tsCadastrar->intTipoAudienciaId->SetLookupValue(QStringLiteral("101"));
        f->tsCadastrar->intConciliadorId->SetLookupValue(QStringLiteral("1"));
        f->tsCadastrar->dtaDesignada->setText(
            designada.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
        f->tsCadastrar->strLocal->setText(QStringLiteral("SALA DE CONCILIAÇÃO"));
        mensagens.Responder(Resposta::Sim);  // "Deseja salvar o registro?"
        f->SalvarClick();
        EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Operação feita com sucesso"))
            << mensagens.Textos().join(QStringLiteral(" | ")).toStdString();
        f->Close();
    });
    Preparar(1, 7);
    EscolherTipo(1);
    Mensagens();
    mensagens.Responder(Resposta::Sim);  // "Deseja cadastrar audiência para essa petição?"
    const int novo = Distribuir();
    ASSERT_GT(novo, 0) << Mensagens().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(aberta);
    EXPECT_EQ(Mensagens().value(0),
              QStringLiteral("Deseja cadastrar audiência para essa petição?"));
    ASSERT_EQ(
        Contar(
            QStringLiteral("select count(*) from tblAudiencia where intProcessoId = %1").arg(novo)),
        1);
    const int audiencia =
        Contar(QStringLiteral("select intAudienciaId from tblAudiencia where intProcessoId = %1")
                   .arg(novo));
    // Recorded with its movement, by the distribution desk's user.
    EXPECT_EQ(Contar(QStringLiteral("select m.intUsuarioId from tblAudiencia a join tblMovimento "
                                    "m on m.intMovimentoId = a.intMovimentoId and "
                                    "m.intMunicipioComarcaId = a.intMunicipioComarcaId where "
                                    "a.intAudienciaId = %1")
                         .arg(audiencia)),
              2);
    form.reset();

    // The desk sends the case to the registry office's sector, whose clerk
    // receives it and finds the hearing by every field of the catalogue.
    ASSERT_NO_FATAL_FAILURE(Movimentar(novo, 123, kEscrivao.setorId));
    EntrarComo(kEscrivao);
    ASSERT_NO_FATAL_FAILURE(Movimentar(novo, 132));
    const QString numero =
        Valor(QStringLiteral("select strNumeroUnico from tblProcesso where intProcessoId = %1")
                  .arg(novo))
            .toString();
    const QString juiz = Valor(QStringLiteral("select j.strJuiz from tblAudiencia a join tblJuiz j "
                                              "on j.intJuizId = a.intJuizId where a.intProcessoId "
                                              "= %1")
                                   .arg(novo))
                             .toString();
    const QList<LinhaCondicao> linhas = {
        {"Processo", "tblProcesso.strNumeroUnico", "Like", numero},
        {"Processo Antigo", "tblProcesso.intProcessoId", "=", QString::number(novo)},
        {"Juiz", "tblJuiz.strJuiz", "Like", juiz},
        {"Data Designada", "tblAudiencia.dtaDesignada", "=",
         designada.date().toString(QStringLiteral("dd/MM/yyyy"))},
        {"Tipo de Audiência", "tblTipoAudiencia.strTipoAudiencia", "Like", "Conciliação"},
        {"Local", "tblAudiencia.strLocal", "Like", "SALA DE CONCILIAÇÃO"},
        {"Situação", "tblAudienciaSituacao.strAudienciaSituacao", "Like%", "Designada"},
        {"Parte", "tblParte.strParte", "Like", "AUTORA DA SILVA"},
        {"Conciliador", "tblConciliador.strConciliador", "Like", "MARTA"},
    };
    auto consulta = TFormModelo::Criar<TFormConsultarAudiencia>(janela.get());
    for (const LinhaCondicao& linha : linhas) {
        SCOPED_TRACE(linha.campo.toStdString());
        const auto condicao = MontarCondicaoConsulta({linha});
        ASSERT_TRUE(condicao.has_value());
        consulta->Pesquisar(condicao->texto, condicao->valores);
        ASSERT_EQ(consulta->SqlPrincipal->RecordCount(), 1);
        EXPECT_EQ(consulta->SqlPrincipal->FieldByName("intAudienciaId").AsInteger(), audiencia);
    }
    consulta.reset();

    // Printed in the hearings report of the case's registry office.
    FiltroAudienciaMarcada filtro;
    filtro.inicio = designada.date().addDays(-1);
    filtro.fim = designada.date().addDays(1);
    filtro.cartorio =
        Contar(QStringLiteral("select intCartorioId from tblDistribuicao where intProcessoId = %1")
                   .arg(novo));
    {
        TFormRelatorioAudienciaMarcada relatorio;
        relatorio.QRBand5->Visivel(false);
        relatorio.Preparar(filtro);
        const relatorio::Documento doc = relatorio.Gerar();
        QStringList processos;
        for (int p = 0; p < doc.NumeroPaginas(); ++p)
            for (const auto& item : doc.ItensDoElemento(p, QStringLiteral("intProcessoId")))
                processos.append(item.texto);
        EXPECT_TRUE(processos.contains(QString::number(novo)))
            << processos.join(u',').toStdString();
    }

    // The office may not publish a document: the box is the magistrate's.
    {
        auto documentos = TFormModelo::Criar<TFormCadastrarDocumentoProcesso_0>(janela.get());
        documentos->intProcessoId->setText(QString::number(novo));
        documentos->show();
        EXPECT_FALSE(documentos->bolPublicado->isEnabled());
    }

    // The office sends the case to the judge's office. The judge receives
    // it and, from the hearing form's "Sentenças", records the judgment: its
    // document written from the district's generic order on the judgment
    // form's own "Cadastrar Documento" and published on the internet, then
    // an article applied.
    ASSERT_NO_FATAL_FAILURE(Movimentar(novo, 123, kJuiz.setorId));
    EntrarComo(kJuiz);
    ASSERT_NO_FATAL_FAILURE(Movimentar(novo, 132));
    auto audiencias = TFormModelo::Criar<TFormCadastrarAudiencia>(janela.get());
    audiencias->AbrirProcesso(novo);
    audiencias->show();
    ASSERT_FALSE(audiencias->tsCadastrar->btnSentencas->isHidden());  // the magistrate's
    Mensagens();
    bool julgou = false;
    AoAbrirModal<TfrmCadastrarSentenca>([&](TfrmCadastrarSentenca* sentenca) {
        julgou = true;
        EXPECT_EQ(sentenca->intProcessoId->text(), QString::number(novo));
        sentenca->Inserir->click();
        ASSERT_EQ(sentenca->EstadoEdicao, 3);
        sentenca->intjuizid->SetLookupValue(sentenca->intjuizid->Linhas().Linhas.value(0).value(0));
        sentenca->IntTipoMovimentoCNJId->SetLookupValue(QStringLiteral("220"));
        AoAbrirModal<TFormCadastrarDocumentoProcesso_0>([&](TFormCadastrarDocumentoProcesso_0* d) {
            EXPECT_TRUE(d->Inserindo());  // the case has no document yet
            AoAbrirModal<TFormDocumentoArvoreModeloNovo>([&](TFormDocumentoArvoreModeloNovo* m) {
                TDocNode* modelo = m->ArvoreModelos()->NoPorCaminho(
                    {QStringLiteral("Modelos Genéricos"), QStringLiteral("Gabinete"),
                     QStringLiteral("DESPACHOS"), QStringLiteral("DESPACHO GENERICO")});
                ASSERT_NE(modelo, nullptr);
                m->ArvoreModelos()->Selecionar(modelo);
                m->SelecionarNo();
                // Its one variable, filled as the template is taken.
                AoAbrirModal<TFormSubstituir>([](TFormSubstituir* s) {
                    EXPECT_EQ(s->Label_Variavel->text(), QStringLiteral("<<PROVIDENCIA>>"));
                    s->Memo->setPlainText(QStringLiteral("intimar as partes da sentença"));
                    s->btnSubstituir->click();
                });
                m->EscolherClick();
            });
            d->ModelosClick();
            d->strTitulo->setText(QStringLiteral("SENTENCA"));
            ASSERT_TRUE(d->bolPublicado->isEnabled());  // the judge's to publish
            d->bolPublicado->click();
            mensagens.Responder(Resposta::Sim);  // visible on the internet
            d->SalvarClick();
            EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Documento salvo!"))
                << mensagens.Textos().join(QStringLiteral(" | ")).toStdString();
            d->Close();
        });
        sentenca->btnCadastrarDocumento->click();
        // The document just written is the judgment's, its text on "Documento".
        EXPECT_FALSE(sentenca->intDocumentoId->LookupValue().isEmpty());
        EXPECT_TRUE(sentenca->txtDocumento->toPlainText().contains(
            QStringLiteral("Ao cartório para intimar as partes da sentença.")))
            << sentenca->txtDocumento->toPlainText().toStdString();
        sentenca->strDescritiva->setPlainText(QStringLiteral("Julgo improcedente o pedido."));
        mensagens.Responder(Resposta::Sim);  // articles follow
        sentenca->SalvarClick();
        ASSERT_EQ(sentenca->pgcSentenca->currentWidget(), sentenca->tsArtigo)
            << Mensagens().join(QStringLiteral(" | ")).toStdString();
        const QString lei = Valor(QStringLiteral("select min(intLeiId) from tblArtigo")).toString();
        sentenca->intLeiId->SetLookupValue(lei);
        emit sentenca->intLeiId->activated(sentenca->intLeiId->currentIndex());
        mensagens.Responder(Resposta::Nao);  // no other article
        sentenca->SalvarClick();
        sentenca->Close();
    });
    audiencias->tsCadastrar->btnSentencas->click();
    ASSERT_TRUE(julgou);
    // One judgment, on the published document the judge wrote from the
    // template, with its movement by the judge and its article.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) || '|' || min(d.strTitulo) || '|' || "
                                   "min(d.intDocumentoModeloId) || '|' || min(d.bolPublicado) "
                                   "from tblSentenca s join tblProcessoDocumento d on "
                                   "d.intProcessoDocumentoId = s.intDocumentoId and "
                                   "d.intMunicipioComarcaId = s.intMunicipioComarcaId where "
                                   "s.intProcessoId = %1")
                        .arg(novo))
                  .toString(),
              QStringLiteral("1|SENTENCA - 0|4|S"))
        << Mensagens().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblSentencaArtigo sa join tblSentenca s "
                                    "using (intSentencaId) where s.intProcessoId = %1")
                         .arg(novo)),
              1)
        << Mensagens().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select m.intUsuarioId from tblSentenca s join tblMovimento m "
                                    "on m.intMovimentoId = s.intMovimentoId and "
                                    "m.intMunicipioComarcaId = s.intMunicipioComarcaId where "
                                    "s.intProcessoId = %1")
                         .arg(novo)),
              4);
}

}  // namespace
