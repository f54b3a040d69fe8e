// The documents of a case as the registry clerk writes them: a template's
// variables filled by "Ins. Dados" and saved, the title rules, the deletions
// a writ forbids, the certificate text, and the print preview.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>

#include "framework/AmbienteFormularios.h"
#include "framework/FormBasicoProcesso.h"
#include "movements/FormCadastrarDocumentoProcesso_0.h"
#include "movements/FormSubstituir.h"
#include "movements/FormVisualizarImpressao.h"
#include "movements/FrmCadastrarSentenca.h"
#include "platform/EditorTextoRico.h"
#include "support/ImpressaoQt.h"
#include "support/MensagensRoteiro.h"
#include "support/OutraEstacao.h"

namespace {

// Drives the document form through its own widgets and click handlers, then checks the messages it
// gives and the rows it leaves in the database. The fixture logs on as the clerk, and Abrir hands
// each test a form already shown on a case. A modal dialog blocks the click that opens it, so its
// handler is registered with AoAbrirModal before that click. The certificate test has a fixture of
// its own without that logon, and the last test logs on again as the judge.
class FormCadastrarDocumentoProcessoTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal failure in the base SetUp leaves only that function, so this check keeps the
        // logon from running on an environment that was not built.
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }

    // The ids go into the form's fields before show(), so the form comes up already on its case.
    // With modelo above 0 it opens as a new document from that template; with 0 a test that wants
    // a new document calls NovoClick itself. A mandado of 0 means a document without a writ.
    FormCriado<TFormCadastrarDocumentoProcesso_0> Abrir(int processo, int modelo = 0,
                                                        int mandado = 0) {
        auto form = TFormModelo::Criar<TFormCadastrarDocumentoProcesso_0>();
        form->intProcessoId->setText(QString::number(processo));
        form->intMandadoId->setText(QString::number(mandado));
        if (modelo > 0) {
            form->intDocumentoModeloId->setText(QString::number(modelo));
            form->DocumentoAutomatico = true;
        }
        form->show();
        QApplication::setActiveWindow(form.get());
        return form;
    }
    // Reads the stored text back through the Admin() connection, so it checks what reached the
    // table and not what the editor shows. The title must be the stored one, suffix included, and
    // the case is fixed at 123.
    QString Texto(const QString& titulo) {
        Query q(Admin(), QStringLiteral("select txtDocumento from tblProcessoDocumento"
                                        " where intProcessoId = 123 and strTitulo = :t"));
        q.ParamByName("t") = titulo;
        q.Open();
        // The marker makes a missing row readable in a failed comparison, and different from a row
        // whose text is empty.
        if (q.IsEmpty()) return QStringLiteral("<nenhum>");
        // The column holds a serialized rich document: its body HTML is extracted and reduced to
        // plain text, so formatting does not affect the comparison.
        QTextDocument d;
        d.setHtml(DocumentoRico::Carregar(q.Fields(0).AsString()).corpoHtml);
        return d.toPlainText();
    }
    // A variable registered on the configuration profile's variable form,
    // at another workstation.
    void RegistrarVariavel(const QString& nome, const QString& tipo, const QString& sql) {
        const UsuarioPapel configuracao =
            UsuarioDoPapel(Admin(), QStringLiteral("rolConfiguracao"));
        // A connection of its own, opened and logged on before the insert, keeps the form's
        // session out of the change. The form can learn of the variable only by reading the table
        // again.
        Conexao estacao;
        estacao.Open(ParametrosUsuario(configuracao.login, QStringLiteral("lumora")));
        EntrarNaConexao(estacao, configuracao);
        // An empty sql is stored as null by nullif, so a variable without a query has no query
        // text at all.
        Query q(estacao, QStringLiteral("insert into tblDocumentoVariaveis (strDocumentoVariavel,"
                                        " bolTipo, bolMultiplo, strSql)"
                                        " values (:nome, :tipo, 'N', nullif(:sql, ''))"));
        q.ParamByName("nome") = nome;
        q.ParamByName("tipo") = tipo;
        q.ParamByName("sql") = sql;
        q.ExecSQL();
    }
    // Hides the inherited member of the same name: the tests of this fixture read this one, while
    // the certificate fixture uses the inherited one.
    MensagensRoteiro mensagens;
};

TEST_F(FormCadastrarDocumentoProcessoTest, ModeloComDuasVariaveisPreenchidoESalvo) {
    // Template 1: "Cite-se <<NOME DO REU>> no processo <<NUMERO DO PROCESSO>>."
    auto f = Abrir(123, 1);
    EXPECT_EQ(f->windowTitle(),
              QStringLiteral("Documentos do Processo: 0000123-77.2024.8.26.4101"));
    EXPECT_TRUE(f->Inserindo());
    EXPECT_EQ(f->strTitulo->text(), QStringLiteral("DESPACHO DE CITACAO"));
    EXPECT_FALSE(f->Sentenca->isVisible());
    EXPECT_FALSE(f->bolPublicado->isEnabled());
    // Three parties: two are picked; the case number has one value and is taken alone.
    AoAbrirModal<TFormSubstituir>([](TFormSubstituir* d) {
        EXPECT_EQ(d->Label_Variavel->text(), QStringLiteral("<<NOME DO REU>>"));
        EXPECT_EQ(d->Grade->rowCount(), 3);
        // The second selectRow adds to the first instead of replacing it; the text expected below
        // needs both names.
        d->Grade->selectRow(0);
        d->Grade->selectRow(1);
        d->btnSubstituir->click();
    });
    // One call handles both variables. The dialog's handler runs inside it, and the text can be
    // checked as soon as it returns.
    f->InsDadosClick();
    EXPECT_EQ(f->txtDocumento->TextoPlano(),
              QStringLiteral("Vistos.\nCite-se José Aparecido da Silva, Maria das Graças Pereira"
                             " no processo 0000123-77.2024.8.26.4101."));
    f->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Documento salvo!"));
    // The stored title is the typed one plus " - " and the writ id. Abrir left that id at 0, hence
    // "DESPACHO DE CITACAO - 0".
    EXPECT_TRUE(Texto(QStringLiteral("DESPACHO DE CITACAO - 0"))
                    .contains(QStringLiteral("Maria das Graças")));
    // Saving turns the new document into an existing one, so the form must leave insert mode.
    EXPECT_FALSE(f->Inserindo());
    EXPECT_EQ(Valor(QStringLiteral("select intDocumentoModeloId from tblProcessoDocumento"
                                   " where strTitulo = 'DESPACHO DE CITACAO - 0'"))
                  .toInt(),
              1);
}

// Each variable is replaced as soon as its dialog is confirmed, so cancelling a later one does not
// undo the earlier ones. The cancelled token stays in the text as it was.
TEST_F(FormCadastrarDocumentoProcessoTest, CancelarNaSegundaVariavelGuardaAPrimeira) {
    auto f = Abrir(123);
    f->NovoClick();
    f->txtDocumento->Texto()->setPlainText(QStringLiteral("Prazo de <<PRAZO>> dias, <<OUTRA>>."));
    AoAbrirModal<TFormSubstituir>([](TFormSubstituir* d) {
        d->Memo->setPlainText(QStringLiteral("15"));
        d->btnSubstituir->click();
        // Both dialogs open within the single InsDadosClick below, so the second handler has to be
        // registered from inside the first. Registering it after the click leaves it for the next
        // dialog.
        AoAbrirModal<TFormSubstituir>([](TFormSubstituir* d2) { d2->btnCancelar->click(); });
    });
    f->InsDadosClick();
    EXPECT_EQ(f->txtDocumento->TextoPlano(), QStringLiteral("Prazo de 15 dias, <<OUTRA>>."));
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Cancelada!"));
}

TEST_F(FormCadastrarDocumentoProcessoTest, TitulosEExclusoes) {
    auto f = Abrir(123);
    // Creates and saves one document and returns the last message, so a refusal comes back the
    // same way as a success. The writ id is set before NovoClick because the new document takes it
    // from the field, and it ends up in the title suffix.
    auto novo = [&](const QString& titulo, const QString& mandado = QStringLiteral("0")) {
        f->intMandadoId->setText(mandado);
        f->NovoClick();
        f->strTitulo->setText(titulo);
        f->txtDocumento->Texto()->setPlainText(QStringLiteral("Texto"));
        f->SalvarClick();
        return mensagens.Ultima();
    };
    EXPECT_EQ(novo(QStringLiteral("certidão de juntada")), QStringLiteral("Documento salvo!"));
    // The title is stored in capitals without accents: "certidão de juntada" becomes "CERTIDAO DE
    // JUNTADA - 0".
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tblProcessoDocumento"
                                   " where strTitulo = 'CERTIDAO DE JUNTADA - 0'"))
                  .toInt(),
              1);
    // Typed differently from the first title but equal once normalized, so it counts as a
    // duplicate.
    EXPECT_EQ(novo(QStringLiteral("CERTIDAO DE JUNTADA")),
              QStringLiteral("Já existe um outro Documento com este mesmo Título.\r\n\r\n"
                             "Por favor informe outro Título"));
    EXPECT_EQ(novo(QStringLiteral(" ")), QStringLiteral("Título Inválido"));
    // A malformed token is reported and the document is still saved.
    f->intMandadoId->setText(QStringLiteral("0"));
    f->NovoClick();
    f->strTitulo->setText(QStringLiteral("OFICIO"));
    // The token is opened and not closed. The warning comes before the save message, which is why
    // the whole list of messages is searched for it and only the save is expected last.
    f->txtDocumento->Texto()->setPlainText(QStringLiteral("Ao <<JUIZO"));
    f->SalvarClick();
    EXPECT_TRUE(mensagens.Textos().contains(QStringLiteral(
        "Há variáveis que não estão informadas corretamente. Verifique delimitadores << e >> !")));
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Documento salvo!"));

    // A writ's document stays; a plain one goes after the confirmation.
    ExecutarAdmin(
        QStringLiteral("insert into tblMandado (intMandadoId, intMunicipioComarcaId, intProcessoId)"
                       " values (77, 2101, 123) on conflict do nothing"));
    EXPECT_EQ(novo(QStringLiteral("MANDADO"), QStringLiteral("77")),
              QStringLiteral("Documento salvo!"));
    // Acts on the document just saved, which is still the current one. The refusal must leave its
    // row in the table, as the count below confirms.
    f->ApagarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Não é possivel apagar documento.\n\rPois está"
                                                 " relacionado com uma Sentença ou Mandado !"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tblProcessoDocumento"
                                   " where strTitulo = 'MANDADO - 77'"))
                  .toInt(),
              1);
    f->rbTitulo->click();  // by title, descending: OFICIO - 0 first
    // Sorting reorders the list but keeps the current document, so row 0 has to be loaded
    // explicitly before the deletion. Otherwise ApagarClick would meet the writ's document again.
    ASSERT_EQ(f->strTitulo->text(), QStringLiteral("MANDADO - 77"));
    f->CarregarLinha(0);
    ASSERT_EQ(f->strTitulo->text(), QStringLiteral("OFICIO - 0"));
    // The answer is queued first because the confirmation is asked inside ApagarClick.
    mensagens.Responder(Resposta::Sim);
    f->ApagarClick();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tblProcessoDocumento"
                                   " where strTitulo = 'OFICIO - 0'"))
                  .toInt(),
              0);
}

// No screen opens the form on a certificate yet, so no profile holds the
// certificate's rights: the form runs on the owner's session.
class FormCadastrarDocumentoCertidaoTest : public AmbienteFormularios {};

TEST_F(FormCadastrarDocumentoCertidaoTest, CertidaoGuardaTextoComResumo) {
    ExecutarAdmin(QStringLiteral(
        "insert into tblCertidao (intCertidaoId, intMunicipioId) values (501, 2101)"));
    auto f = TFormModelo::Criar<TFormCadastrarDocumentoProcesso_0>();
    // The mode is set before show() and changes what the form's fields mean: intProcessoId now
    // carries the certificate's id, 501, and the window title names the certificate instead of a
    // case.
    f->ModoCertidao = true;
    f->intProcessoId->setText(QStringLiteral("501"));
    f->intDocumentoModeloId->setText(QStringLiteral("3"));
    f->show();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Documento da certidão 501"));
    EXPECT_FALSE(f->Novo->isEnabled());
    EXPECT_FALSE(f->Processo->isVisible());
    EXPECT_FALSE(f->Localizacao->isVisible());
    f->InsereModelo(3);
    f->SalvarClick();
    // Template 3 still holds its token: a notice, and the text is kept all the same.
    EXPECT_TRUE(
        mensagens.Textos().contains(QStringLiteral("Há variáveis não substituídas no texto!")));
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Documento salvo!"));
    // The text is saved with a hash in the certificate's own row; the test checks its length, not
    // its value.
    EXPECT_EQ(Valor(QStringLiteral("select length(strHashCode) from tblCertidao"
                                   " where intCertidaoId = 501"))
                  .toInt(),
              64);
    f->ApagarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Não é possivel apagar documento da certidão. Exclua a certidão !"));
}

TEST_F(FormCadastrarDocumentoProcessoTest, VisualizacaoNaoGravaOCabecalho) {
    auto vazio = TFormModelo::Criar<TFormVisualizarImpressao>();
    // An empty text still makes one page, and that page carries the court's heading in its top
    // part, apart from the body.
    vazio->Carregar(QString());
    vazio->show();
    EXPECT_EQ(vazio->NumPagina->text(), QStringLiteral("Núm. Páginas: 1"));
    const PaginaRica pagina = vazio->Paginador()->Modelo().value(0);
    EXPECT_TRUE(pagina.topo.contains(QStringLiteral("PODER JUDICIÁRIO")));
    EXPECT_TRUE(pagina.topo.contains(QStringLiteral("COMARCA DE ")));
    // Taken before the form opens, to be compared with the same query after the preview closes.
    const QString antes = Valor(QStringLiteral("select txtDocumento from tblProcessoDocumento"
                                               " where intProcessoId = 123"))
                              .toString();
    auto f = Abrir(123);
    AoAbrirModal<TFormVisualizarImpressao>([](TFormVisualizarImpressao* p) {
        EXPECT_TRUE(p->Imprimir->isEnabled());
        p->btnFechar->click();
    });
    f->ImprimirClick();
    // The heading belongs to the preview's pages. It must not flow back into the editor, from
    // where a later save would store it.
    EXPECT_FALSE(f->txtDocumento->TextoPlano().contains(QStringLiteral("PODER JUDICIÁRIO")));
    EXPECT_EQ(Valor(QStringLiteral("select txtDocumento from tblProcessoDocumento"
                                   " where intProcessoId = 123"))
                  .toString(),
              antes);
}

// The values follow the order of marking, not the order of the grid. Row 0 is José and row 1 is
// Maria, so marking 1 and then 0 gives "Maria, José". In the second case row 2 is marked first and
// then unmarked, and it leaves no trace in the result.
TEST_F(FormCadastrarDocumentoProcessoTest, ValoresEscolhidosNaOrdemEmQueForamMarcados) {
    const struct {
        QList<int> marcar;
        int desmarcar;  // -1: none
        // Chooses the button: btnSubstituir joins the marked values with commas, btnTodos puts
        // each in a paragraph of its own.
        bool todos;
        const char* esperado;
    } casos[] = {
        {{1, 0}, -1, false, "Maria das Graças Pereira, José Aparecido da Silva no processo"},
        {{2, 1, 0}, 2, false, "Maria das Graças Pereira, José Aparecido da Silva no processo"},
        {{1, 0}, -1, true, "Maria das Graças Pereira\rJosé Aparecido da Silva no processo"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esperado);
        auto f = Abrir(123);
        f->NovoClick();
        f->txtDocumento->Texto()->setPlainText(
            QStringLiteral("Cite-se <<NOME DO REU>> no processo"));
        AoAbrirModal<TFormSubstituir>([&c](TFormSubstituir* d) {
            ASSERT_EQ(d->Grade->rowCount(), 3);
            for (int linha : c.marcar) d->Grade->selectRow(linha);
            if (c.desmarcar >= 0)
                d->Grade->selectionModel()->select(
                    d->Grade->model()->index(c.desmarcar, 0),
                    QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
            (c.todos ? d->btnTodos : d->btnSubstituir)->click();
        });
        f->InsDadosClick();
        // toRawText keeps the paragraph separator U+2029, which toPlainText would turn into the
        // same newline as a soft line break. Mapping it to \r shows that the values are separate
        // paragraphs.
        EXPECT_EQ(f->txtDocumento->Texto()->document()->toRawText().replace(QChar(0x2029), u'\r'),
                  QStringLiteral("Cite-se ") + QString::fromUtf8(c.esperado));
        // The text was not saved; with the flag cleared the form is destroyed as unmodified before
        // the next case opens its own.
        f->txtDocumento->SetModificado(false);
    }
}

TEST_F(FormCadastrarDocumentoProcessoTest, ListaDeVariaveisRelidaACadaAbertura) {
    // The query takes :intmandadoid, which ties this variable to documents that have a writ.
    RegistrarVariavel(QStringLiteral("NUMERO DO MANDADO"), QStringLiteral("S"),
                      QStringLiteral("select intMandadoId::text as campo from tblMandado"
                                     " where intMandadoId = :intmandadoid"));
    ExecutarAdmin(
        QStringLiteral("insert into tblMandado (intMandadoId, intMunicipioComarcaId, intProcessoId)"
                       " values (78, 2101, 123) on conflict do nothing"));
    auto f = Abrir(123);
    auto lista = [&] {
        // Opening the popup is what makes the form read the list again, so the items are collected
        // only after it.
        f->lckVariaveis->showPopup();
        QStringList nomes;
        for (int i = 0; i < f->lckVariaveis->count(); ++i) nomes << f->lckVariaveis->itemText(i);
        f->lckVariaveis->hidePopup();
        return nomes;
    };
    EXPECT_TRUE(lista().contains(QStringLiteral("PRAZO")));
    EXPECT_FALSE(lista().contains(QStringLiteral("NUMERO DO MANDADO")));
    // A variable registered while the form is open shows at the next drop-down.
    RegistrarVariavel(QStringLiteral("JUIZO"), QStringLiteral("N"), QString());
    EXPECT_TRUE(lista().contains(QStringLiteral("JUIZO")));

    // On the writ's document the writ's variables are offered; back on a
    // plain document, not any more.
    f->intMandadoId->setText(QStringLiteral("78"));
    f->NovoClick();
    f->strTitulo->setText(QStringLiteral("MANDADO DE CITACAO"));
    f->txtDocumento->Texto()->setPlainText(QStringLiteral("Texto"));
    f->SalvarClick();
    ASSERT_EQ(mensagens.Ultima(), QStringLiteral("Documento salvo!"));
    ASSERT_EQ(f->strTitulo->text(), QStringLiteral("MANDADO DE CITACAO - 78"));
    EXPECT_TRUE(lista().contains(QStringLiteral("NUMERO DO MANDADO")));
    f->intMandadoId->setText(QStringLiteral("0"));
    f->NovoClick();
    EXPECT_FALSE(lista().contains(QStringLiteral("NUMERO DO MANDADO")));
}

TEST_F(FormCadastrarDocumentoProcessoTest, ProcessoELocalizacaoAbremResumoELocal) {
    // The two hooks are static and shared by every form of the program, so the originals are kept
    // here and put back after the clicks. The replacements capture the local aberturas by
    // reference and must not outlive this test. Only EXPECT checks stand in between, because a
    // failed ASSERT would return before the restoring.
    auto resumo = TFormBasicoProcesso::AbrirResumoProcesso;
    auto localizacao = TFormBasicoProcesso::AbrirLocalizacaoProcesso;
    QStringList aberturas;
    TFormBasicoProcesso::AbrirResumoProcesso = [&](QWidget*, const QString& processo, int comarca) {
        aberturas << QStringLiteral("resumo %1 %2").arg(processo).arg(comarca);
    };
    TFormBasicoProcesso::AbrirLocalizacaoProcesso = [&](QWidget*, const QString& processo,
                                                        const QString& comarca) {
        aberturas << QStringLiteral("local %1 %2").arg(processo, comarca);
    };
    auto f = Abrir(123);
    EXPECT_TRUE(f->Processo->isVisible());
    EXPECT_EQ(f->Localizacao->text(), QStringLiteral("&Localização"));
    f->Processo->click();
    f->Localizacao->click();
    TFormBasicoProcesso::AbrirResumoProcesso = resumo;
    TFormBasicoProcesso::AbrirLocalizacaoProcesso = localizacao;
    // The test gives the form only the case. The district, 2101, is supplied by the form itself,
    // and the list also fixes the order of the two clicks.
    EXPECT_EQ(aberturas,
              QStringList({QStringLiteral("resumo 123 2101"), QStringLiteral("local 123 2101")}));
}

// The magistrate, who reaches the documents from the hearing form, has
// "Sentença": it opens the judgments of the same case.
TEST_F(FormCadastrarDocumentoProcessoTest, SentencaAbreOsJulgamentosDoProcesso) {
    // Replaces the clerk's logon made by SetUp and must precede Abrir, since the form shows or
    // hides its buttons by the user's rights.
    EntrarComo(kJuiz);
    auto f = Abrir(123);
    ASSERT_TRUE(f->Sentenca->isVisible());
    EXPECT_EQ(f->Sentenca->text(), QStringLiteral("Sentença"));
    EXPECT_TRUE(f->bolPublicado->isEnabled());
    QString aberto;
    AoAbrirModal<TfrmCadastrarSentenca>([&aberto](TfrmCadastrarSentenca* sentencas) {
        // Read before close(), while the form is still open. If the form does not open, aberto
        // stays empty and the comparison below fails.
        aberto = sentencas->intProcessoId->text() + u'/' + sentencas->intMunicipioComarcaId->text();
        sentencas->close();
    });
    f->Sentenca->click();
    EXPECT_EQ(aberto.toStdString(), "123/2101");
}

}  // namespace
