// Distribution certificates on screen, as the distribution desk keeps them:
// the rules of the record, a certificate that gains two cases and turns
// positive by itself, its document, its emission, and what an emitted
// certificate refuses.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>

#include "distribution/CertidaoRegras.h"
#include "distribution/FormCadastrarCertidao.h"
#include "distribution/MarcacaoGrade.h"
#include "framework/AmbienteFormularios.h"
#include "movements/FormCadastrarDocumentoProcesso_0.h"
#include "movements/FormSubstituir.h"
#include "movements/FormVisualizarImpressao.h"
#include "platform/TextoRico.h"
#include "shell/InstalacaoCertidoes.h"
#include "support/EscolhaLista.h"

namespace {

// Check handed to ErrosCertidao in place of real check-digit arithmetic: it accepts one number and
// refuses every other, so the tests of the rules know each outcome beforehand. The second argument
// is ignored.
bool CpfDeTeste(const QString& digitos, int) {
    return digitos == QLatin1String("52998224725");
}

// One record is altered step by step, so each expectation depends on the fields left by the steps
// before it. Every error is a line that begins with "- " and ends with a carriage return, and they
// come joined in one text.
TEST(CertidaoRegras, ErrosNumaSoCaixa) {
    DadosCertidao d;
    // Three faults at once: the requester's name is missing, the CPF is refused by the check, and
    // kind 2, a couple, has no spouse. The first line names the whole group of required fields,
    // although only the name is absent.
    d.Data = QStringLiteral("10/03/2026");
    d.TipoComarcaId = QStringLiteral("1");
    d.TipoSolicitante = QStringLiteral("2");
    d.Periodo = QStringLiteral("20");
    d.Cpf = QStringLiteral("11111111111");
    EXPECT_EQ(ErrosCertidao(d, &CpfDeTeste),
              QStringLiteral("- Campos obrigatórios: data, tipo e período da certidão; tipo e "
                             "nome do solicitante\r- CPF/CNPJ do solicitante inválido\r- Cônjuge "
                             "deve ser informado para certidão de casal\r"));
    d.Solicitante = QStringLiteral("MARIA");
    // With the CPF gone, only the identity card is left to identify the requester, and for kind 4
    // it does not count.
    d.Cpf.clear();
    d.TipoSolicitante = QStringLiteral("4");
    d.Rg = QStringLiteral("123");  // a legal person keeps no identity card
    EXPECT_EQ(ErrosCertidao(d, &CpfDeTeste),
              QStringLiteral("- Deve ser informado pelo menos um dos dados a seguir: CPF, RG, "
                             "nome do pai ou nome da mãe\r"));
    // The same record passes once the requester is kind 1, for whom the identity card alone is
    // enough.
    d.TipoSolicitante = QStringLiteral("1");
    EXPECT_TRUE(ErrosCertidao(d, &CpfDeTeste).isEmpty());
    // A filled date is not enough, it must exist in the calendar: 31 February is refused.
    d.Data = QStringLiteral("31/02/2026");
    EXPECT_FALSE(ErrosCertidao(d, &CpfDeTeste).isEmpty());

    // The list holds the certificates without a document and the second argument is the count to
    // be generated. With an empty list the first sentence disappears and only the count remains.
    EXPECT_EQ(MensagemEmissao({12, 15}, 2),
              QStringLiteral("A(s) certidão(ões) (12, 15) está(ão) sem documento gerado. Será(ão) "
                             "gerada(s) 2 certidão(ões)."));
    EXPECT_EQ(MensagemEmissao({}, 0), QStringLiteral("Será(ão) gerada(s) 0 certidão(ões)."));

    // A number replaces every other condition of the list.
    FiltroCertidoes f{QStringLiteral("01/01/2026"), QStringLiteral("31/01/2026"),
                      QStringLiteral("Emitidas"), QStringLiteral("7"), QStringLiteral("ana")};
    EXPECT_EQ(CondicoesCertidoes(f),
              QStringList{QStringLiteral("c.intCertidaoId = :intCertidaoId")});
    // Without the number the four other filled fields count again: both dates, the situation and
    // the name give four conditions.
    f.Numero.clear();
    EXPECT_EQ(CondicoesCertidoes(f).size(), 4);
}

// The emission's preview: each certificate starts a page of its own and no
// page holds lines of two, also when one runs over a page.
TEST(CertidoesEmPaginas, CadaCertidaoNaSuaPagina) {
    // Builds a stored certificate whose lines read "UM linha 1", "UM linha 2" and so on, so that
    // any line found on a page tells which certificate it came from and its place in it.
    const auto guardado = [](const QString& nome, int linhas) {
        QString corpo;
        for (int i = 1; i <= linhas; ++i)
            corpo += QStringLiteral("<p>%1 linha %2</p>").arg(nome).arg(i);
        QTextDocument editado;  // as the document form stores a template's text
        editado.setHtml(corpo);
        DocumentoRico d;
        // toHtml returns a complete HTML document with its own head and styles, not the bare
        // paragraphs, so joining several of them is tested with the form they really have.
        d.corpoHtml = editado.toHtml();
        return d.Salvar();
    };
    const QStringList nomes{QStringLiteral("UM"), QStringLiteral("DOIS"), QStringLiteral("TRES")};
    const QList<PaginaRica> paginas =
        PaginadorRico(CertidoesEmPaginas(
                          {guardado(nomes[0], 3), guardado(nomes[1], 150), guardado(nomes[2], 2)}))
            .Modelo();
    // One page for the first, at least two for the 150 lines of the second and one for the third
    // make four. Fatal, because the last page is read below.
    ASSERT_GE(paginas.size(), 4) << "the long one takes more than a page";

    QStringList primeiraLinha;
    for (const PaginaRica& pagina : paginas) {
        // The owner of a line is its first word. Exactly one owner is required, so a page mixing
        // two certificates fails, and so does a blank page, which has none.
        QStringList donos;
        for (const QString& linha : pagina.corpo.split(u'\n', Qt::SkipEmptyParts)) {
            const QString dono = linha.section(u' ', 0, 0);
            if (!donos.contains(dono)) donos << dono;
        }
        ASSERT_EQ(donos.size(), 1)
            << "page " << pagina.numero << ": " << donos.join(u',').toStdString();
        const QString primeira = pagina.corpo.split(u'\n', Qt::SkipEmptyParts).value(0);
        if (primeira.endsWith(QStringLiteral(" linha 1"))) primeiraLinha << donos[0];
    }
    EXPECT_EQ(primeiraLinha, nomes);
    // The last certificate starts at the top of the last page, so its two lines were neither split
    // nor put after the end of the long one.
    EXPECT_TRUE(paginas.last().corpo.startsWith(QStringLiteral("TRES linha 1")));
}

// Fixture with the form open in a session of the distribution desk and one certificate kind,
// 95790, added for the tests. The helpers create a certificate through the screen and read its
// state back from the tables.
class FormCadastrarCertidao : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kDistribuidor);
        InstalarCertidoes();
        const QString modelo = Valor(QStringLiteral("select min(intDocumentoModeloId) from "
                                                    "tblDocumentoModelo where "
                                                    "intMunicipioComarcaId = 2101"))
                                   .toString();
        // min over no rows gives null, hence an empty text; the insert below would then have no
        // template number to write.
        ASSERT_FALSE(modelo.isEmpty());
        // The same template serves the positive and the negative certificate: a single arg call
        // replaces both %1 marks. The number 95790 is used for the kind and for its link to the
        // district, and the link is what the form's list offers.
        ExecutarAdmin(QStringLiteral(
                          "insert into tblTipoCertidao (intTipoCertidaoId, strTipoCertidao) values "
                          "(95790, 'Certidão Cível de Teste');"
                          "insert into tblTipoCertidaoComarca (intTipoCertidaoComarcaId, "
                          "intTipoCertidaoId, intMunicipioId, intDocumentoModeloId_positiva, "
                          "intDocumentoModeloId_negativa) values (95790, 95790, 2101, %1, %1);")
                          .arg(modelo));
        form = TFormModelo::Criar<TFormCadastrarCertidao>(janela.get());
        form->show();
    }

    // A new certificate of a person, saved.
    int NovaCertidao(const QString& nome) {
        // Answers the question that InserirClick asks before it starts a new certificate; the save
        // that follows asks nothing.
        mensagens.Responder(Resposta::Sim);
        form->InserirClick();
        Escolher(form->intTipoCertidaoComarcaId, QStringLiteral("95790"));
        form->strSolicitante->setText(nome);
        form->strCPFSolicitante->setText(QStringLiteral("529.982.247-25"));
        form->SalvarClick();
        // The number field is empty until a save succeeds, and an empty text converts to 0.
        // Callers therefore take a number above zero as proof that the certificate was stored.
        return form->intCertidaoId->text().toInt();
    }

    // Sums up a certificate in one text: positive or not, number of cases, has a document, was
    // emitted. "S|2|true|false" is a positive one with two cases and a document, not yet emitted.
    // The coalesce is needed because a null document would turn the whole concatenation into null.
    QString Linha(int certidao) {
        return Valor(
                   QStringLiteral("select bolPositiva || '|' || (select count(*) from "
                                  "tblCertidaoProcesso p where p.intCertidaoId = c.intCertidaoId) "
                                  "|| '|' || (btrim(coalesce(txtDocumento, '')) <> '') || '|' || "
                                  "(dtaEmissao is not null) from tblCertidao c where "
                                  "intCertidaoId = %1")
                       .arg(certidao))
            .toString();
    }

    // The form goes before the window that owns it.
    void TearDown() override {
        form.reset();
        AmbienteFormularios::TearDown();
    }

    FormCriado<TFormCadastrarCertidao> form;
};

// Follows one certificate from creation to emission. The steps cannot be reordered: each one
// checks the state that the previous one left in the table.
TEST_F(FormCadastrarCertidao, DoisProcessosDocumentoEEmissao) {
    const int numero = NovaCertidao(QStringLiteral("maria da silva"));
    ASSERT_GT(numero, 0) << mensagens.Textos().join(u'|').toStdString();
    // The first save of a new certificate says nothing.
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Deseja Iniciar Uma Nova Certidão ?")});
    EXPECT_EQ(Linha(numero), QStringLiteral("N|0|false|false"));
    // The name was typed in lower case and the CPF with punctuation; the record keeps capitals and
    // digits alone.
    EXPECT_EQ(Valor(QStringLiteral("select strSolicitante || strCPFSolicitante from tblCertidao "
                                   "where intCertidaoId = %1")
                        .arg(numero))
                  .toString(),
              QStringLiteral("MARIA DA SILVA52998224725"));

    // Two cases, one of them twice: the negative certificate turns positive silently.
    QString nomeProcurado;
    // Takes the place of the search for cases, keeps the name it was asked for and returns case
    // 123 twice to see that it enters once.
    form->EscolherProcessos = [&](const QString& nome) {
        nomeProcurado = nome;
        return QList<int>{123, 124, 123};
    };
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->InsereCertidaoProcesso(1);
    EXPECT_EQ(nomeProcurado, QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Incluir o(s) processo(s) selecionados na lista de "
                                         "processos desta certidão?")});
    // Three numbers were returned but two cases are stored, and the flag went from N to S with no
    // message beyond the question about including them.
    EXPECT_EQ(Linha(numero), QStringLiteral("S|2|false|false"));
    EXPECT_EQ(form->sqlCertidaoProcesso->RecordCount(), 2);
    // The certificate shown must still be the same one after its data changed, since the steps
    // below act on the current record.
    EXPECT_EQ(form->intCertidaoId->text().toInt(), numero);

    // The document: the certificate mode of the document form, from the kind's template,
    // whose variables are substituted as it opens.
    bool certidao = false;
    // btDocumentoClick opens modal windows and returns only when they are closed, so nothing after
    // the call could operate them. The timer fires inside their event loop and deals with
    // whichever window is on top at that moment.
    QTimer documento;
    QObject::connect(&documento, &QTimer::timeout, [&] {
        // Null when no modal window is open; both casts then give null and the tick does nothing.
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* substituir = qobject_cast<TFormSubstituir*>(modal)) {
            // The substitution window comes over the document form and must go first. It may close
            // by itself after the button, so it is closed here only if still visible.
            substituir->btnTodos->click();
            if (substituir->isVisible()) substituir->close();
        } else if (auto* doc = qobject_cast<TFormCadastrarDocumentoProcesso_0*>(modal)) {
            // In certificate mode the field named for the case holds the certificate's number. It
            // is read before saving and closing, while the window still shows it.
            certidao = doc->ModoCertidao && doc->intProcessoId->text().toInt() == numero;
            doc->SalvarClick();
            doc->close();
        }
    });
    documento.start(10);
    mensagens.Limpar();
    form->btDocumentoClick();
    // Stopped once the document is done, so that no tick touches the modal windows opened later in
    // the test.
    documento.stop();
    EXPECT_TRUE(certidao);
    EXPECT_EQ(Linha(numero), QStringLiteral("S|2|true|false"))
        << mensagens.Textos().join(u'|').toStdString();
    EXPECT_TRUE(Valor(QStringLiteral("select fnCertidaoConfere(%1, 2101)").arg(numero)).toBool());

    // Emission of it and of a certificate without a document.
    const int semDocumento = NovaCertidao(QStringLiteral("jose"));
    ASSERT_GT(semDocumento, 0);
    // The list is refreshed before marking, so that the certificate just created is among the rows
    // that MarcarTodas marks.
    form->PageControl1->setCurrentIndex(0);
    form->AtualizaSQL();
    form->CertidoesMarcadas->MarcarTodas();
    int paginas = 0;
    // Registered before ImprimirClick because the preview is modal too: its pages can be counted,
    // and the window closed, only while that call is still running.
    AoAbrirModal<TFormVisualizarImpressao>([&](TFormVisualizarImpressao* previa) {
        paginas = previa->NumeroPaginas();
        previa->close();
    });
    mensagens.Limpar();
    // One answer for two messages: the first asks for confirmation, the second reports the
    // certificate that has no document and the one that will be generated.
    mensagens.Responder(Resposta::Sim);
    form->ImprimirClick();
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{QStringLiteral("Após a emissão, a certidão não poderá mais ser "
                                          "alterada. Confirma emissão?"),
                           MensagemEmissao({semDocumento}, 1)}));
    EXPECT_GE(paginas, 1);
    // Both were marked, but only the one with a document receives an emission date; the other
    // stays exactly as it was.
    EXPECT_EQ(Linha(numero), QStringLiteral("S|2|true|true"));
    EXPECT_EQ(Linha(semDocumento), QStringLiteral("N|0|false|false"));

    // Emitted: neither saved nor deleted.
    ASSERT_TRUE(form->SelecionarCertidao(numero));
    // No answer is prepared for the three clicks: each is refused with its own message before any
    // question is asked.
    mensagens.Limpar();
    form->SalvarClick();
    form->ApagarClick();
    form->btDocumentoClick();
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{QStringLiteral("Certidão já emitida. Impossível alterar!"),
                           QStringLiteral("Certidão já emitida não pode ser excluída!"),
                           QStringLiteral("Certidão já emitida. Impossível editar documento!")}));
    // The one without a document is deleted.
    ASSERT_TRUE(form->SelecionarCertidao(semDocumento));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tblCertidao where intCertidaoId = %1")
                        .arg(semDocumento))
                  .toInt(),
              0);
}

// The CPF/CNPJ fields show the punctuation of the requester's kind and keep
// the digits across a change of kind; leaving a wrong number warns without
// blocking; the digits alone are stored.
TEST_F(FormCadastrarCertidao, MascarasEAvisosDeCpfCnpj) {
    mensagens.Responder(Resposta::Sim);
    form->InserirClick();
    // Only digits are set; the field adds the punctuation itself, for the spouse as well as for
    // the requester.
    form->strCPFSolicitante->setText(QStringLiteral("52998224725"));
    EXPECT_EQ(form->strCPFSolicitante->text(), QStringLiteral("529.982.247-25"));
    form->strCPFConjuge->setText(QStringLiteral("52998224725"));
    EXPECT_EQ(form->strCPFConjuge->text(), QStringLiteral("529.982.247-25"));
    // The list index is one less than the stored code: index 3 is kind 4, and index 1 is stored as
    // 2. The mask changes with the kind.
    form->chrTipoSolicitante->setCurrentIndex(3);  // a legal person
    form->strCPFSolicitante->setText(QStringLiteral("11222333000181"));
    EXPECT_EQ(form->strCPFSolicitante->text(), QStringLiteral("11.222.333/0001-81"));
    form->chrTipoSolicitante->setCurrentIndex(0);
    // Back to a person, the CPF mask has room for 11 of the 14 digits: 11222333000181 is cut to
    // 11222333000 and shown as 112.223.330-00.
    EXPECT_EQ(form->strCPFSolicitante->text(), QStringLiteral("112.223.330-00"));

    // Each kind of number appears correct and with its last digit changed. The empty ones expect
    // no warning, since leaving a blank field is not an error at this point.
    const struct {
        int tipo;  // index of the requester's kind
        const char* numero;
        bool conjuge;
        QStringList avisos;
    } casos[] = {
        {0, "52998224725", false, {}},
        {0, "52998224724", false, {QStringLiteral("CPF inválido")}},
        {3, "11222333000181", false, {}},
        {3, "11222333000182", false, {QStringLiteral("CNPJ inválido")}},
        {1, "52998224724", true, {QStringLiteral("CPF inválido")}},
        {1, "", true, {}},
        {0, "", false, {}},
    };
    for (const auto& c : casos) {
        // The kind is set before the number because the mask depends on it: a CNPJ set while a
        // person is chosen would lose its last three digits.
        form->chrTipoSolicitante->setCurrentIndex(c.tipo);
        QLineEdit* campo = c.conjuge ? form->strCPFConjuge : form->strCPFSolicitante;
        campo->setText(QString::fromLatin1(c.numero));
        // Cleared after the field is filled, so that the texts compared come from the exit handler
        // alone.
        mensagens.Limpar();
        if (c.conjuge)
            form->strCPFConjugeExit();
        else
            form->strCPFSolicitanteExit();
        EXPECT_EQ(mensagens.Textos(), c.avisos) << c.numero;
    }
    // Left by the clerk (a click in, Tab out): the warning comes and the
    // focus moves on all the same.
    QApplication::setActiveWindow(form.get());
    form->chrTipoSolicitante->setCurrentIndex(1);
    form->strCPFConjuge->setText(QStringLiteral("52998224724"));
    QTest::mouseClick(form->strCPFConjuge, Qt::LeftButton);
    QApplication::processEvents();
    // Fatal, because if the click had not put the focus in the field, pressing Tab would not be
    // leaving it and the checks below would mean nothing.
    ASSERT_TRUE(form->strCPFConjuge->hasFocus());
    mensagens.Limpar();
    QTest::keyClick(form->strCPFConjuge, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("CPF inválido")});
    EXPECT_FALSE(form->strCPFConjuge->hasFocus());

    // The certificate begun at the top of the test is still unsaved; it is now completed as a
    // legal person to see what reaches the table. Again the kind goes before the number.
    form->chrTipoSolicitante->setCurrentIndex(3);
    form->strCPFSolicitante->setText(QStringLiteral("11222333000181"));
    Escolher(form->intTipoCertidaoComarcaId, QStringLiteral("95790"));
    form->strSolicitante->setText(QStringLiteral("EMPRESA DE TESTE"));
    mensagens.Limpar();
    form->SalvarClick();
    const int numero = form->intCertidaoId->text().toInt();
    ASSERT_GT(numero, 0) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Valor(QStringLiteral("select strCPFSolicitante from tblCertidao where "
                                   "intCertidaoId = %1")
                        .arg(numero))
                  .toString(),
              QStringLiteral("11222333000181"));
}

// "Clonar" starts a new certificate with the requester and period of the one
// shown, without asking; saved, it is a certificate of its own.
TEST_F(FormCadastrarCertidao, ClonarGuardaOSolicitante) {
    mensagens.Responder(Resposta::Sim);
    form->InserirClick();
    Escolher(form->intTipoCertidaoComarcaId, QStringLiteral("95790"));
    // Chosen before the fields are filled, so that the CPF masks are already those of a couple.
    form->chrTipoSolicitante->setCurrentIndex(1);  // a couple
    form->intPeriodoConsulta->setValue(30);
    // One table fills the fields and later checks them after cloning. The texts are written as the
    // screen shows them, in capitals and with punctuation, so they can be compared literally.
    const std::pair<QLineEdit*, QString> campos[] = {
        {form->strSolicitante, QStringLiteral("ANA PEREIRA")},
        {form->strCPFSolicitante, QStringLiteral("529.982.247-25")},
        {form->strRGSolicitante, QStringLiteral("12345")},
        {form->strMaeSolicitante, QStringLiteral("JOANA PEREIRA")},
        {form->strPaiSolicitante, QStringLiteral("JOSE PEREIRA")},
        {form->strConjuge, QStringLiteral("PEDRO PEREIRA")},
        {form->strCPFConjuge, QStringLiteral("111.444.777-35")},
        {form->strRGConjuge, QStringLiteral("67890")},
    };
    for (const auto& [campo, texto] : campos) campo->setText(texto);
    form->SalvarClick();
    const int primeira = form->intCertidaoId->text().toInt();
    ASSERT_GT(primeira, 0) << mensagens.Textos().join(u'|').toStdString();

    mensagens.Limpar();
    form->ClonarClick();
    // Unlike InserirClick, cloning asks nothing, so no answer is prepared and no text may appear.
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Ultima().toStdString();
    // The copy has no number until it is saved, and while it has none it cannot be cloned again.
    EXPECT_TRUE(form->intCertidaoId->text().isEmpty());
    EXPECT_FALSE(form->Clonar->isEnabled());
    EXPECT_EQ(form->chrTipoSolicitante->currentIndex(), 1);
    EXPECT_EQ(form->intPeriodoConsulta->value(), 30);
    for (const auto& [campo, texto] : campos)
        EXPECT_EQ(campo->text(), texto) << campo->objectName().toStdString();

    // Nothing is filled in again, not even the certificate kind, which is required; the save works
    // only if cloning kept it.
    form->SalvarClick();
    const int segunda = form->intCertidaoId->text().toInt();
    ASSERT_GT(segunda, primeira) << mensagens.Textos().join(u'|').toStdString();
    // A certificate begun with InserirClick is silent on its first save, but a cloned one reports
    // success.
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Certidão Salva Com Sucesso.")});
    // concat_ws skips null columns, so a lost field would shorten the text instead of blanking it.
    const QString requerente = QStringLiteral(
        "select concat_ws('|', chrTipoSolicitante, strSolicitante, strCPFSolicitante, "
        "strRGSolicitante, strMaeSolicitante, strPaiSolicitante, strConjuge, strCPFConjuge, "
        "strRGConjuge, intPeriodoConsulta) from tblCertidao where intCertidaoId = %1");
    EXPECT_EQ(Valor(requerente.arg(segunda)).toString(),
              Valor(requerente.arg(primeira)).toString());
    // The comparison between the two records would also pass if both had lost the same field; the
    // literal text rules that out. The leading 2 is the couple, index 1 in the list.
    EXPECT_EQ(Valor(requerente.arg(segunda)).toString(),
              QStringLiteral("2|ANA PEREIRA|52998224725|12345|JOANA PEREIRA|JOSE PEREIRA|PEDRO "
                             "PEREIRA|11144477735|67890|30"));
}

// Cases under secrecy among the chosen ones are asked about once: declined,
// only the others enter; accepted, they enter too.
TEST_F(FormCadastrarCertidao, ProcessosEmSegredoPerguntados) {
    // Takes the two lowest numbered cases under secrecy in the district, as one text such as
    // "a,b", so the test does not depend on fixed numbers.
    const QString sigilosos =
        Valor(QStringLiteral("select string_agg(intProcessoId::text, ',' order by "
                             "intProcessoId) from (select intProcessoId from "
                             "tblProcesso where intMunicipioComarcaId = 2101 and "
                             "bolSegredoJustica = 'S' order by 1 limit 2) s"))
            .toString();
    const QStringList partes = sigilosos.split(u',', Qt::SkipEmptyParts);
    ASSERT_EQ(partes.size(), 2);
    const int numero = NovaCertidao(QStringLiteral("maria da silva"));
    ASSERT_GT(numero, 0) << mensagens.Textos().join(u'|').toStdString();
    const QString pergunta = QStringLiteral(
        "Há processo(s) em segredo de justiça entre o(s) selecionado(s).\rConfirmar inclusão "
        "dos mesmos (S/N) ?");
    // Reads the stored cases anew at each call, in numeric order, so that the comparisons do not
    // depend on the order of insertion.
    const auto casos = [&] {
        return Valor(QStringLiteral("select string_agg(intProcessoId::text, ',' order by "
                                    "intProcessoId) from tblCertidaoProcesso where "
                                    "intCertidaoId = %1")
                         .arg(numero))
            .toString();
    };

    form->EscolherProcessos = [&](const QString&) {
        // The ordinary case stands between the two secret ones, so leaving those out must not
        // disturb the one in the middle.
        return QList<int>{partes[0].toInt(), 123, partes[1].toInt()};
    };
    mensagens.Limpar();
    // The answers are used in the order given: Yes to including the selection, then No to the
    // cases under secrecy.
    mensagens.Responder(Resposta::Sim);
    mensagens.Responder(Resposta::Nao);
    form->InsereCertidaoProcesso(1);
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{QStringLiteral("Incluir o(s) processo(s) selecionados na lista de "
                                          "processos desta certidão?"),
                           pergunta}));
    EXPECT_EQ(casos(), QStringLiteral("123"));

    form->EscolherProcessos = [&](const QString&) {
        return QList<int>{partes[0].toInt(), partes[1].toInt()};
    };
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    mensagens.Responder(Resposta::Sim);
    form->InsereCertidaoProcesso(1);
    // Two secret cases, one question: it is asked for the whole selection and not for each case.
    EXPECT_EQ(mensagens.Textos().count(pergunta), 1);
    QStringList todos = partes;
    todos << QStringLiteral("123");
    // Sorted as numbers to match the query's order; as text, 1027 would come before 123. Case 123
    // is still there from the first inclusion.
    std::sort(todos.begin(), todos.end(),
              [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(casos(), todos.join(u','));

    // Two of them chosen by the mouse, the first alone then the last with
    // Ctrl, are removed; the middle one stays.
    TwwDBGrid* grade = form->dbgProcessos;
    ASSERT_EQ(grade->model()->rowCount(), 3);
    // The click goes to the viewport, which is the widget that receives a grid's mouse events, at
    // the centre of the row's first cell.
    const auto clicar = [&](int linha, Qt::KeyboardModifiers teclas) {
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, teclas,
                          grade->visualRect(grade->model()->index(linha, 0)).center());
    };
    // The middle row is clicked first on purpose: the plain click on row 0 must drop that mark,
    // and Ctrl must add row 2 without dropping row 0.
    clicar(1, {});
    clicar(0, {});
    clicar(2, Qt::ControlModifier);
    // Case numbers in the order of the grid, taken before the removal because the one in the
    // middle is needed afterwards to name the case that stays.
    const QList<int> linhas = form->ProcessosMarcados->Linhas();
    EXPECT_EQ(form->ProcessosMarcados->Marcadas(), (QList<int>{linhas[0], linhas[2]}));
    mensagens.Responder(Resposta::Sim);
    form->SpeedButton1Click();
    EXPECT_EQ(casos(), QString::number(linhas[1]));
}

TEST_F(FormCadastrarCertidao, PositivaSemProcessosEErrosJuntos) {
    mensagens.Responder(Resposta::Sim);
    form->InserirClick();
    // The required fields are left empty too, yet only the question about a positive certificate
    // without cases appears: it is asked before the fields are checked.
    form->bolPositiva->setChecked(true);
    mensagens.Limpar();
    mensagens.Responder(Resposta::Nao);
    form->SalvarClick();
    EXPECT_EQ(
        mensagens.Textos(),
        QStringList{QStringLiteral("Certidão Ppositiva Sem Processos.\rSalvar Assim Mesmo ?")});
    // Answering No clears the positive mark and ends the save, so there is still no number.
    EXPECT_FALSE(form->bolPositiva->isChecked());
    EXPECT_TRUE(form->intCertidaoId->text().isEmpty());

    mensagens.Limpar();
    // With the mark cleared, the second save gets past the question and reaches the field rules.
    // The missing data and the wrong CPF must come together in a single error box, and nothing is
    // stored.
    form->strCPFSolicitante->setText(QStringLiteral("111.111.111-12"));
    form->SalvarClick();
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Erro);
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("- Campos obrigatórios: data, tipo e período da certidão; tipo e "
                             "nome do solicitante\r- CPF/CNPJ do solicitante inválido\r"));
    EXPECT_TRUE(form->intCertidaoId->text().isEmpty());
}

}  // namespace
