// The journal publication of a saved movement: the HTML built from the case
// and the movement, the post to a journal that the test runs on 127.0.0.1,
// what is stored of it, and the list of a movement's publications.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "framework/AmbienteFormularios.h"
#include "movements/FormDjOnline.h"
#include "movements/FormMovimentarProcessoCNJ.h"
#include "movements/FormPrePublicacao.h"
#include "support/DiarioFalso.h"

namespace {

// The two types stand at indexes 1 and 2 of the form's combo, after its empty item. Their nome and
// numero labels decide what is posted: "Nome das Partes" sends the parties and "Número do
// Processo" the case number, while "Data" sends the movement's date and "Edital nº" goes out as
// the number itself. Changing a label here changes the fields the sending test expects.
const QByteArray kTipos =
    "<tipos><versao>1</versao>"
    "<tipodocumento><id>11</id><descricao>Intimação</descricao><nome>Nome das Partes</nome>"
    "<numero>Número do Processo</numero></tipodocumento>"
    "<tipodocumento><id>12</id><descricao>Edital</descricao><nome>Data</nome>"
    "<numero>Edital nº</numero></tipodocumento></tipos>";

// The fake journal has one current answer, Resposta, used both for reading the types and for the
// post. A test therefore keeps kTipos there while a form opens, then puts the post's answer in
// place before btnEnviarClick; swapped the other way, the combo would have no types to choose
// from.
class PublicacaoDiario : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // updates and the session lines below would run on a half-built environment.
        if (HasFatalFailure()) return;
        // Case 123: "A" and "B" plaintiffs, "C<D" defendant; A's lawyer.
        ExecutarAdmin(QStringLiteral(
            "update tblParte set strParte = 'A' where intParteId = 1;"
            "update tblParte set strParte = 'C<D' where intParteId = 2;"
            "update tblParte set strParte = 'B' where intParteId = 3;"
            "insert into tblProcessoParte (intProcessoParteId, intMunicipioComarcaId, intProcessoId,"
            " intParteId, bolParteExcluida, intTipoParticipacaoId, bolParteAutora, bolPreso,"
            " bolSegredoJustica, bolTemRepresentante) values (901, 2101, 123, 3, 'N', 1, 'S', 'N',"
            " 'N', 'N');"
            "delete from tblProcessoParteAdvogado where intProcessoParteId in (1, 2);"
            "insert into tblAdvogado (intAdvogadoId, strAdvogado, strOAB) values"
            " (901, 'Dra. Ana', '1234'), (902, '', null);"
            "insert into tblProcessoParteAdvogado (intProcessoParteId, intAdvogadoId)"
            " values (1, 901), (2, 902)"));
        // The registry clerk publishes from the movement form.
        EntrarComo(kEscrivao);
        sessao->NomeSetor = QStringLiteral("Cartório");
        // Sends the form's requests to the test's own journal; the address is read from the
        // session, so it must be set before a form is shown.
        sessao->HostDiarioOnline = diario.Endereco();
        diario.Resposta = kTipos;
    }

    // Describes movement 1 of case 123, the pair that Publicacoes() and the stored-row checks look
    // for. The angle brackets in the text are there to show that it is escaped in the HTML.
    // TemEstruturaCnj is left alone; the national class test sets it.
    MovimentoParaPublicar Movimento() const {
        MovimentoParaPublicar m;
        m.MovimentoId = 1;
        m.ProcessoId = 123;
        m.ComarcaId = sessao->ComarcaId;
        m.NumeroUnico = QStringLiteral("0000123-45.2024.8.06.0001");
        m.Processo = QStringLiteral("123");
        m.DataMovimento = QStringLiteral("11/02/2024");
        m.TextoMovimento = QStringLiteral("Intime-se <já>");
        return m;
    }

    // The pre-publication form shown for movement 1 with a type chosen.
    FormCriado<TFormPrePublicacao> Aberto(int tipo = 1) {
        auto form = TFormModelo::Criar<TFormPrePublicacao>(janela.get());
        // The movement and the time limit have to be in place before show(), which already makes
        // the first request to the journal.
        form->Movimento = Movimento();
        form->TempoLimiteMs = 2000;
        form->show();  // reads the types
        form->cbTipoDocumento->setCurrentIndex(tipo);
        // The handler is called directly so that the document is built for the chosen item without
        // counting on the index change to trigger it. Index 0 is the empty item and builds
        // nothing.
        form->cbTipoDocumentoChange();
        return form;
    }

    // Counts what is stored for movement 1 only, so a test sees 0 before its first successful send
    // and one more after each.
    int Publicacoes() {
        return Contar(
            QStringLiteral("select count(*) from tblPublicacao where intMovimentoCNJId = 1"
                           " and intMunicipioComarcaId = 2101"));
    }

    DiarioFalso diario;
};

}  // namespace

TEST_F(PublicacaoDiario, HtmlDoProcessoEDoMovimento) {
    auto form = Aberto();
    ASSERT_EQ(form->cbTipoDocumento->count(), 3);  // the empty item and the two types
    // Each side's names are joined by " e " and the result keeps a trailing space: "A" and "B"
    // give "A e B ". The comparisons here are exact, so the spaces in the expected HTML matter.
    EXPECT_EQ(form->Autores, QStringLiteral("A e B "));
    EXPECT_EQ(form->NomeMateria, QStringLiteral("Nome das Partes"));
    EXPECT_EQ(form->NumeroMateria, QStringLiteral("Número do Processo"));
    const QString html = form->DocumentoHtml;
    EXPECT_TRUE(html.contains(QStringLiteral(
        " \t<div><strong>Processo nº 0000123-45.2024.8.06.0001</strong></div> \r\n")));
    EXPECT_TRUE(html.contains(QStringLiteral(" \t<div><strong>Autor: A e B </strong></div> \r\n")));
    EXPECT_TRUE(
        html.contains(QStringLiteral(" \t<div><strong>Réus: C&lt;D  </strong></div> \r\n")));
    // The plaintiffs' lawyer has a line; the defendant's, nameless and
    // without a bar number, is " ( OAB  ) ": ten characters, no line.
    EXPECT_EQ(html.count(QStringLiteral("Advogados: ")), 1);
    EXPECT_TRUE(html.contains(QStringLiteral("Advogados: Dra. Ana ( OAB 1234 ) </strong>")));
    // The movement's text is escaped like the party names, so "<já>" shows as text instead of
    // being taken for a tag.
    EXPECT_TRUE(html.contains(QStringLiteral(" \t<div>Intime-se &lt;já&gt;</div> <br>\r\n")));
    EXPECT_TRUE(html.endsWith(QStringLiteral(" </div> \r\n")));
    EXPECT_FALSE(form->Navegador->toPlainText().isEmpty());
}

// The action line is the parent class and the class in capitals, joined by " | ". With no parent
// the separator stays in front: 90003 gives "| ÓRFÃ", which also shows that accented letters are
// capitalised.
TEST_F(PublicacaoDiario, AcaoPelaClasseNacional) {
    ExecutarAdmin(QStringLiteral(
        "insert into tblClasseCNJ (intClasseCNJId, strClasseCNJ, intClasseCNJPaiId) values"
        " (90001, 'Pai', null), (90002, 'Filha', 90001), (90003, 'Órfã', null);"));
    struct Caso {
        int classe;
        const char* acao;
    };
    const Caso casos[] = {{90002, "PAI | FILHA"}, {90003, "| ÓRFÃ"}};
    for (const Caso& c : casos) {
        ExecutarAdmin(QStringLiteral("update tblProcesso set intClasseCNJId = %1"
                                     " where intProcessoId = 123 and intMunicipioComarcaId = 2101")
                          .arg(c.classe));
        auto form = TFormModelo::Criar<TFormPrePublicacao>(janela.get());
        form->Movimento = Movimento();
        form->Movimento.TemEstruturaCnj = true;
        // Builds the document without showing the form or choosing a type, so this test depends
        // only on the case's data.
        form->MontarDocumentoHtml(123);
        EXPECT_EQ(form->Acao, QString::fromUtf8(c.acao));
        EXPECT_TRUE(form->DocumentoHtml.contains(
            QStringLiteral("Ação: ") + QString::fromUtf8(c.acao) + QStringLiteral("</strong>")));
    }
}

TEST_F(PublicacaoDiario, EnviaGravaEListaAsPublicacoes) {
    diario.Resposta = kTipos;
    auto primeiro = Aberto();
    diario.Resposta = "<r><mensagem>Matéria recebida</mensagem><id>501</id></r>";
    primeiro->btnEnviarClick();
    EXPECT_TRUE(
        mensagens.Textos().contains(QStringLiteral("Publicação realizada\rMatéria recebida")))
        << mensagens.Textos().join(u'|').toStdString();
    ASSERT_EQ(Publicacoes(), 1);
    // Pedidos holds the type requests as well as the posts, so the post is the last entry, read
    // before another form opens.
    const QByteArray corpo = CorpoDe(diario.Pedidos.last());
    EXPECT_EQ(CampoDoCorpo(corpo, "matricula"), "escrivao");
    EXPECT_EQ(CampoDoCorpo(corpo, "tipodocumento"), "11");
    // The plaintiffs' trailing space followed by " e " makes the double space: "A e B " and "C<D "
    // become "A e B  e C<D ". The name is posted raw, not escaped as in the HTML.
    EXPECT_EQ(CampoDoCorpo(corpo, "strnome"), "A e B  e C<D ");
    EXPECT_EQ(CampoDoCorpo(corpo, "strnumero"), "0000123-45.2024.8.06.0001");
    // The expected text is turned into Latin-1 bytes, so the "ó" of Cartório must arrive as the
    // single byte F3 and not as the two bytes of UTF-8.
    EXPECT_EQ(CampoDoCorpo(corpo, "observacao"),
              QString(" Usuario: escrivao - Setor: Cartório - Munic. 2101").toLatin1());
    // The row is found by the id the journal answered, 501. The start date is only checked to be
    // later than an hour ago, since its exact value depends on the run.
    EXPECT_EQ(Valor(QStringLiteral("select strNome || '|' || strStatusEnvio || '|' ||"
                                   " strTipoDocumento || '|' || (dtaInicio > now() - interval"
                                   " '1 hour') from tblPublicacao where intDiarioOnlineId = 501"))
                  .toString(),
              QStringLiteral("A e B  e C<D |Enviado|Intimação|true"));

    // A second opening sends an edict: its name is the movement's date.
    diario.Resposta = kTipos;
    auto segundo = Aberto(2);
    diario.Resposta = "<r><mensagem>ok</mensagem><id>502</id></r>";
    segundo->btnEnviarClick();
    EXPECT_EQ(CampoDoCorpo(CorpoDe(diario.Pedidos.last()), "strnome"), "11/02/2024");
    EXPECT_EQ(CampoDoCorpo(CorpoDe(diario.Pedidos.last()), "strnumero"),
              QStringLiteral("Edital nº").toLatin1());
    ASSERT_EQ(Publicacoes(), 2);

    diario.Resposta = kTipos;
    auto lista = TFormModelo::Criar<TFormDjOnline>(janela.get());
    lista->CarregarPublicacoes(1);
    EXPECT_EQ(lista->SqlPrincipal->RecordCount(), 2);
    // The list starts at the newest publication: 502 is "1 de 2" and the next button goes back to
    // 501, with the labels following the type of the row shown.
    EXPECT_EQ(lista->intdiarioonlineid->text(), QStringLiteral("502"));
    EXPECT_EQ(lista->strtipodocumento->text(), QStringLiteral("Edital"));
    EXPECT_EQ(lista->lblNome->text(), QStringLiteral("Data:"));
    EXPECT_EQ(lista->lblNumero->text(), QStringLiteral("Edital nº:"));
    EXPECT_EQ(lista->Titulo->text(), QStringLiteral("Publicação no DJ - 1 de 2"));
    lista->ButtonProximoClick();
    EXPECT_EQ(lista->intdiarioonlineid->text(), QStringLiteral("501"));
    EXPECT_EQ(lista->lblNome->text(), QStringLiteral("Nome das Partes:"));
    EXPECT_TRUE(lista->Navegador->toPlainText().contains(QStringLiteral("Autor: A e B")));

    auto vazia = TFormModelo::Criar<TFormDjOnline>(janela.get());
    // Movement 2 has no publication, and the title must then read "0 de 0" rather than start at 1.
    vazia->CarregarPublicacoes(2);
    EXPECT_EQ(vazia->SqlPrincipal->RecordCount(), 0);
    EXPECT_EQ(vazia->Titulo->text(), QStringLiteral("Publicação no DJ - 0 de 0"));
}

TEST_F(PublicacaoDiario, FalhasNaoGravamNemFecham) {
    struct Caso {
        const char* nome;
        QByteArray resposta;  // empty: the journal stays silent
        QStringList mensagens;
    };
    // A blank message without an id gives both errors, in this order. When the journal does send a
    // message but the id is not a positive number, only the storing error appears.
    const Caso casos[] = {
        {"sem mensagem nem id",
         "<r><mensagem> </mensagem></r>",
         {QStringLiteral("Não foi possível publicar no diário. Favor publicar manualmente."),
          QStringLiteral("Erro ao gravar publicação")}},
        {"id que não é número",
         "<r><mensagem>ok</mensagem><id>abc</id></r>",
         {QStringLiteral("Erro ao gravar publicação")}},
        {"id zero",
         "<r><mensagem>ok</mensagem><id>0</id></r>",
         {QStringLiteral("Erro ao gravar publicação")}},
        {"silêncio", QByteArray(), {QStringLiteral("Erro ao enviar publicação")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Silence has to be lifted before the form opens, or the types could not be read; it is
        // switched on again below, just for the post of the case with an empty answer.
        diario.Silencioso = false;
        diario.Resposta = kTipos;
        auto form = Aberto();
        // Shortened only after the types were read with the longer limit, so the silent case ends
        // quickly without making the opening fragile.
        form->TempoLimiteMs = 300;
        diario.Resposta = c.resposta;
        diario.Silencioso = c.resposta.isEmpty();
        // Drops what the opening may have shown, so the exact comparison below covers the send
        // alone.
        mensagens.registros.clear();
        form->btnEnviarClick();
        EXPECT_EQ(mensagens.Textos(), c.mensagens);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(Publicacoes(), 0);
    }
}

TEST_F(PublicacaoDiario, TipoObrigatorioETiposIndisponiveis) {
    auto form = Aberto(0);
    // Opening the form already made a request, so the count is taken here; if it is unchanged
    // after the click, the refusal came before any post.
    const int pedidos = diario.Pedidos.size();
    form->btnEnviarClick();
    EXPECT_EQ(
        mensagens.Textos(),
        QStringList{QStringLiteral("É necessário preencher o tipo de documento para publicação.")});
    EXPECT_EQ(diario.Pedidos.size(), pedidos);
    EXPECT_TRUE(form->DocumentoHtml.isEmpty());  // the empty item builds nothing

    mensagens.registros.clear();
    // Port 1 of the local machine is expected to have no listener, so the connection fails without
    // waiting for a silent server.
    sessao->HostDiarioOnline = QStringLiteral("http://127.0.0.1:1/diario/");
    form->CarregarXml();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Erro ao carregar tipos de documentos")});
    // A failed reload also empties the combo: of the three items only the empty one remains, and
    // no stale type can be chosen.
    EXPECT_EQ(form->cbTipoDocumento->count(), 1);
}

// On the test server the shared administrative login posts under the test
// registration; the session's login stays what it was.
TEST_F(PublicacaoDiario, MatriculaDeTesteSoNoServidorDeTeste) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("instalacao.ini"));
    {
        // The inner block destroys the QSettings object, which writes its pending values to the
        // file before a form needs them.
        QSettings ini(arquivo, QSettings::IniFormat);
        ini.setValue(QStringLiteral("diario/loginAdministrativo"), QStringLiteral("escrivao"));
        ini.setValue(QStringLiteral("diario/matriculaTeste"), QStringLiteral("998877"));
    }
    qputenv("LUMORAPG_INSTALACAO", arquivo.toUtf8());
    struct Caso {
        bool servidorTeste;
        QByteArray matricula;
    };
    // The installation file is the same in both rounds and the login matches it in both; only the
    // test server flag decides between 998877 and the login itself.
    for (const Caso& c : {Caso{true, "998877"}, Caso{false, "escrivao"}}) {
        sessao->EmServidorTeste = c.servidorTeste;
        diario.Resposta = kTipos;
        auto form = Aberto();
        diario.Resposta = "<r><mensagem>ok</mensagem><id>7</id></r>";
        form->btnEnviarClick();
        EXPECT_EQ(CampoDoCorpo(CorpoDe(diario.Pedidos.last()), "matricula"), c.matricula);
        EXPECT_EQ(sessao->Login, QStringLiteral("escrivao"));
    }
    // The variable belongs to the whole process, and the file goes away with the temporary folder,
    // so later tests must not find it set.
    qunsetenv("LUMORAPG_INSTALACAO");
}

// The movement form: "Enviar DJ" publishes only a saved movement, reads
// "Reenviar DJ" once it has a publication, and asks before sending again.
TEST_F(PublicacaoDiario, BotoesDoFormularioDeMovimentacao) {
    auto form = TFormModelo::Criar<TFormMovimentarProcessoCNJ>(janela.get());
    form->AbrirProcesso(123);
    form->show();
    // The buttons reflect the current row, so the form is placed on movement 1 before they are
    // checked.
    ASSERT_TRUE(form->SqlPrincipal->Locate(QStringLiteral("intMovimentoId"), 1));
    EXPECT_EQ(form->btnEnviarDJ->text(), QStringLiteral("Enviar DJ"));
    EXPECT_FALSE(form->ToolButton2->isEnabled());

    int aberturas = 0;
    // This callback plays the user inside the pre-publication form. FormShow reads the types while
    // the journal still answers kTipos from SetUp, and only then is the answer replaced by the
    // post's. The counter shows later whether a click opened the form at all.
    form->AoAbrirPrePublicacao = [&](TFormPrePublicacao& pre) {
        ++aberturas;
        EXPECT_EQ(pre.Movimento.MovimentoId, 1);
        EXPECT_EQ(pre.Movimento.ProcessoId, 123);
        pre.FormShow();
        pre.cbTipoDocumento->setCurrentIndex(1);
        pre.cbTipoDocumentoChange();
        diario.Resposta = "<r><mensagem>ok</mensagem><id>88</id></r>";
        pre.btnEnviarClick();
    };
    form->btnEnviarDJClick();
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(Publicacoes(), 1);
    // Located again because the check must not rely on the row staying current after the
    // publication.
    ASSERT_TRUE(form->SqlPrincipal->Locate(QStringLiteral("intMovimentoId"), 1));
    EXPECT_EQ(form->btnEnviarDJ->text(), QStringLiteral("Reenviar DJ"));
    EXPECT_TRUE(form->ToolButton2->isEnabled());

    // Sending again is asked first; No ends it.
    mensagens.Responder(Resposta::Nao);
    form->btnEnviarDJClick();
    EXPECT_EQ(aberturas, 1);
    EXPECT_TRUE(mensagens.Textos().contains(
        QStringLiteral("Já existe publicação desta movimentação\r\nDeseja continuar?")));

    int listas = 0;
    form->AoAbrirPublicacoes = [&](TFormDjOnline& lista) {
        ++listas;
        EXPECT_EQ(lista.SqlPrincipal->RecordCount(), 1);
    };
    diario.Resposta = kTipos;
    form->ToolButton2Click();
    EXPECT_EQ(listas, 1);

    // A new movement being edited is not published.
    form->InserirClick();
    EXPECT_FALSE(form->btnEnviarDJ->isEnabled());
    mensagens.registros.clear();
    // The handler is called although the button is disabled, to show that it refuses an unsaved
    // movement by itself: one message, and the count of openings stays at 1.
    form->btnEnviarDJClick();
    EXPECT_EQ(aberturas, 1);
    ASSERT_EQ(mensagens.Textos().size(), 1);
    EXPECT_TRUE(mensagens.Textos().first().startsWith(
        QStringLiteral("Somente poderá publicar as movimentações salvas.")));
}
