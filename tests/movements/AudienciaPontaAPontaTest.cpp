// A hearing from the petition to the judgment, each step by the profile that
// does it in the court, logged on as itself: the distribution desk
// distributes a petition in a court of type 2, accepts the hearing offer and
// records the hearing in the form that the offer opens; the registry office
// finds it by each field of the "Audiencia" catalogue and prints it in its
// hearings report; the judge records the judgment with an article.

#include <gtest/gtest.h>

#include <QTextEdit>

#include "framework/CondicaoConsultaRegras.h"
#include "intake/FormCadastrarPeticaoInicial.h"
#include "movements/FormCadastrarAudiencia.h"
#include "movements/FormConsultarAudiencia.h"
#include "movements/FrmCadastrarSentenca.h"
#include "reports/FormRelatorioAudienciaMarcada.h"
#include "support/AmbientePeticao.h"
#include "support/PaginasTeste.h"

namespace {

class AudienciaPontaAPonta : public AmbientePeticao<> {
  protected:
    // The session on the user's own connection with the profile's role, in
    // the sector and registry office the district registers for that
    // profile, as the logon leaves it: the procedures recognise the user
    // only so.
    void Entrar(const char* login, const char* papel, int perfil) {
        const QString usuario = QString::fromLatin1(login);
        Query perfilUsuario(Admin(),
                            QStringLiteral("select up.intUsuarioId, up.intSetorId, "
                                           "coalesce(up.intCartorioId, -1) as intCartorioId from "
                                           "tblUsuarioPerfil up join tblUsuario u using "
                                           "(intUsuarioId) where lower(u.strUsuario) = :login and "
                                           "up.intPerfilId = :perfil and up.bolAtivo = 'S' order "
                                           "by up.intUsuarioPerfilId limit 1"));
        perfilUsuario.ParamByName("login") = usuario;
        perfilUsuario.ParamByName("perfil") = perfil;
        perfilUsuario.Open();
        ASSERT_FALSE(perfilUsuario.IsEmpty()) << login;
        sessao->Conexao.Close();
        sessao->Conexao.Open(ParametrosUsuario(usuario, QStringLiteral("lumora")));
        sessao->Conexao.Executar(QStringLiteral("set role %1").arg(QLatin1String(papel)));
        sessao->UsuarioId = perfilUsuario.FieldByName("intUsuarioId").AsInteger();
        sessao->SetorId = perfilUsuario.FieldByName("intSetorId").AsInteger();
        sessao->CartorioId = perfilUsuario.FieldByName("intCartorioId").AsInteger();
        sessao->PerfilId = perfil;
        sessao->Login = usuario;
        sessao->Conexao.Executar(QStringLiteral("select fnDefinirEscopoSessao(%1, %2)")
                                     .arg(sessao->CartorioId)
                                     .arg(sessao->SetorId));
    }
};

TEST_F(AudienciaPontaAPonta, DaDistribuicaoAoJulgamento) {
    ASSERT_NO_FATAL_FAILURE(Entrar("distribuidor", "perfil_distribuicao", 3));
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
        f->intJuizId->SetLookupValue(f->intJuizId->Linhas().Linhas.value(0).value(0));
        f->intTipoAudienciaId->SetLookupValue(QStringLiteral("101"));
        f->intConciliadorId->SetLookupValue(QStringLiteral("1"));
        f->dtaDesignada->setText(designada.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
        f->strLocal->setText(QStringLiteral("SALA DE CONCILIAÇÃO"));
        mensagens.Responder(Resposta::Ok);   // the deadline warning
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

    // The registry office finds it by every field of the catalogue.
    ASSERT_NO_FATAL_FAILURE(Entrar("escrivao", "perfil_cartorio", 4));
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

    // The case goes to the judge, who records the judgment on a document of
    // the case and applies an article.
    ExecutarAdmin(
        QStringLiteral("update tblProcesso set intSetorId = (select intSetorId from "
                       "tblUsuarioPerfil where intUsuarioId = 4 and intPerfilId = 1) where "
                       "intProcessoId = %1;"
                       "insert into tblProcessoDocumento (intProcessoId, intMunicipioComarcaId, "
                       "strTitulo, txtDocumento) values (%1, %2, 'Sentença', 'Texto')")
            .arg(novo)
            .arg(sessao->ComarcaId));
    ASSERT_NO_FATAL_FAILURE(Entrar("juiz", "perfil_magistrado", 1));
    auto sentenca = TFormModelo::Criar<TfrmCadastrarSentenca>(janela.get());
    sentenca->intProcessoId->setText(QString::number(novo));
    sentenca->show();
    Mensagens();
    sentenca->Inserir->click();
    ASSERT_EQ(sentenca->EstadoEdicao, 3);
    sentenca->intjuizid->SetLookupValue(sentenca->intjuizid->Linhas().Linhas.value(0).value(0));
    sentenca->IntTipoMovimentoCNJId->SetLookupValue(QStringLiteral("220"));
    sentenca->intDocumentoId->SetLookupValue(
        sentenca->intDocumentoId->Linhas().Linhas.value(0).value(0));
    sentenca->strDescritiva->setPlainText(QStringLiteral("Julgo improcedente o pedido."));
    mensagens.Responder(Resposta::Sim);  // articles follow
    sentenca->SalvarClick();
    ASSERT_EQ(
        Contar(
            QStringLiteral("select count(*) from tblSentenca where intProcessoId = %1").arg(novo)),
        1)
        << Mensagens().join(QStringLiteral(" | ")).toStdString();
    ASSERT_EQ(sentenca->pgcSentenca->currentWidget(), sentenca->tsArtigo);
    const QString lei = Valor(QStringLiteral("select min(intLeiId) from tblArtigo")).toString();
    sentenca->intLeiId->SetLookupValue(lei);
    emit sentenca->intLeiId->activated(sentenca->intLeiId->currentIndex());
    sentenca->intArtigoId->SetLookupValue(sentenca->intArtigoId->Linhas().Linhas.value(0).value(0));
    mensagens.Responder(Resposta::Nao);  // no other article
    sentenca->SalvarClick();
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
