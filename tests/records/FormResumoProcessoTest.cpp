// The case summary on the demonstration cases: what each page lists for
// the session, the movements of a case of another sector, excluded parties,
// hidden pages, locations, costs, and the openers of other forms.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <memory>

#include "costs/Boletos.h"
#include "framework/AmbienteFormularios.h"
#include "framework/DataSetMemoria.h"
#include "intake/ExecutarDistribuicao.h"
#include "records/AberturasRegistrosTeste.h"
#include "records/FormCadastrarParte.h"
#include "records/FormResumoProcesso.h"
#include "records/FormSelecionarMovimentacoes.h"
#include "records/PaginaDadosParte.h"
#include "records/PaginasResumoProcesso.h"
#include "support/AmbienteEscrivao.h"
#include "support/ConexaoPerfil.h"
#include "support/EntradaDistribuicaoTeste.h"

namespace {

// Opens the case summary form on numbered demonstration cases and checks what its queries, pages
// and buttons give the logged-in user. A test logs in or adjusts the session first and then calls
// Abrir, which binds the case number and the session's district to the main query and shows the
// form. The results are read through Coluna, from the controls themselves, or from the message
// texts the environment collects. Dialogs that block are answered by handlers set up before the
// click or key that opens them.
class FormResumoProcessoTest : public AmbienteEscrivao {
  protected:
    void SetUp() override {
        AmbienteEscrivao::SetUp();
        // ASSERT macros only leave the function they stand in, so a fatal failure in the base
        // SetUp comes back here; without this check the login would run on an environment that was
        // not fully prepared.
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }

    // The session's district is read here, so a test changes the session before this call. The
    // caller owns the form and it is destroyed when the pointer leaves scope; show() does not
    // block, so the test goes on with the form open.
    std::unique_ptr<TFormResumoProcesso> Abrir(int processo) {
        auto resumo = std::make_unique<TFormResumoProcesso>();
        // The query is closed while its two parameters change, so that Open runs it with the new
        // case and district.
        resumo->SqlProcesso->Close();
        resumo->SqlProcesso->ParamByName("intProcessoId") = processo;
        resumo->SqlProcesso->ParamByName("intMunicipioComarcaId") = sessao->ComarcaId;
        resumo->SqlProcesso->Open();
        resumo->show();
        return resumo;
    }

    // Where the keyboard sends a key: the focused control, or the form.
    static QWidget* Foco(TFormResumoProcesso& resumo) {
        return resumo.focusWidget() ? resumo.focusWidget() : &resumo;
    }

    // Reads one field of each row, in the order of the query, and gives an empty list when there
    // are no rows. The walk leaves the query past its last row, so a test that then needs a
    // current row, or a control that follows it, must call First or Locate again.
    static QStringList Coluna(TADOQuery* consulta, const char* campo) {
        QStringList valores;
        for (consulta->First(); !consulta->Eof(); consulta->Next())
            valores << consulta->FieldByName(QLatin1String(campo)).AsString();
        return valores;
    }
};

// A case of another sector shows only the movements its sector may see;
// the days still count from the movement before, hidden or not.
TEST_F(FormResumoProcessoTest, MovimentacoesConformeOSetor) {
    // The lists run from the newest movement to the oldest. Sector 3 loses the internal note, yet
    // the order above it keeps its count: the note came 9 days after the document and the order 10
    // days after the note, so sector 3 still reads 10 days, not the 19 since the document it sees
    // below.
    struct Caso {
        int setor;
        QStringList tipos;
        QStringList dias;
        QStringList custas;
    } casos[] = {
        {2,
         {QStringLiteral("Despacho de Mero Expediente"),
          QStringLiteral("Anotação Interna da Secretaria"),
          QStringLiteral("Expedição de Documento"), QStringLiteral("Autuação")},
         {QStringLiteral("10 dias após"), QStringLiteral("9 dias após"),
          QStringLiteral("10 dias após"), QStringLiteral("0")},
         {QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("N")}},
        {3,
         {QStringLiteral("Despacho de Mero Expediente"), QStringLiteral("Expedição de Documento"),
          QStringLiteral("Autuação")},
         {QStringLiteral("10 dias após"), QStringLiteral("10 dias após"), QStringLiteral("0")},
         {QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("N")}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.setor);
        sessao->SetorId = caso.setor;
        auto resumo = Abrir(123);
        EXPECT_EQ(Coluna(resumo->SqlMovimento, "strTipoMovimentacao"), caso.tipos);
        EXPECT_EQ(Coluna(resumo->SqlMovimento, "intDiasMovAnterior"), caso.dias);
        EXPECT_EQ(Coluna(resumo->SqlMovimento, "bolGeraCustas"), caso.custas);
        // Coluna left the query at its end; the note on the form belongs to the current movement,
        // so the newest one is made current again before the text is compared.
        resumo->SqlMovimento->First();
        EXPECT_EQ(resumo->memMovimentoObservacao->toPlainText(),
                  QStringLiteral("Intimem-se as partes."));
        // The form is closed by its button but still owned by the pointer, so its movement query
        // can be inspected afterwards.
        resumo->Fechar->click();
        // Closing puts the statement back for the next case.
        EXPECT_FALSE(
            resumo->SqlMovimento->Sql().contains(QStringLiteral("bolVisibilidadeExterna = 'S'")));
    }
}

// Excluded parties only with the right to register cases.
TEST_F(FormResumoProcessoTest, PartesExcluidasSoComDireito) {
    // The same case is opened without and with the right, so the third party can only come from
    // the change of user and right.
    for (bool direito : {false, true}) {
        // The right comes with the distribution desk's case registration.
        EntrarComo(direito ? kDistribuidor : kEscrivao);
        sessao->DireitoCadastroProcesso = direito;
        auto resumo = Abrir(123);
        QStringList esperado{QStringLiteral("JOSÉ APARECIDO DA SILVA"),
                             QStringLiteral("MARIA DAS GRAÇAS PEREIRA")};
        // The excluded party is expected after the two active ones, so this also fixes its place
        // in the list.
        if (direito) esperado << QStringLiteral("SEBASTIÃO ROCHA FILHO");
        EXPECT_EQ(Coluna(resumo->SqlParte, "strParte"), esperado);
        if (direito) {
            // Besides finding the excluded party, this makes it the current row after Coluna ran
            // to the end; the flag and the remark checked next both belong to the current party,
            // hence the fatal assertion.
            ASSERT_TRUE(resumo->SqlParte->Locate("intParteId", 6));
            EXPECT_EQ(resumo->SqlParte->FieldByName("bolParteExcluida").AsString(),
                      QStringLiteral("S"));
            EXPECT_EQ(resumo->PaginaPartes->memParteObservacao->toPlainText(),
                      QStringLiteral("Ilegitimidade passiva reconhecida"));
        }
    }
}

// Precatory letters, inquiries and related cases have a page only when the
// case has some; their keys do nothing otherwise.
TEST_F(FormResumoProcessoTest, PaginasSoComConteudo) {
    // Across the four cases each of the three pages is present at least once and missing at least
    // once, so a page that was fixed as shown or as hidden would fail some row.
    struct Caso {
        int processo;
        bool precatoria, inquerito, relacionados;
    } casos[] = {{125, false, false, false},
                 {124, true, false, true},
                 {201, false, true, false},
                 {126, false, false, true}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.processo);
        auto resumo = Abrir(caso.processo);
        EXPECT_EQ(resumo->PagResumo->isTabVisible(TFormResumoProcesso::PagCartaPrecatoria),
                  caso.precatoria);
        EXPECT_EQ(resumo->PagResumo->isTabVisible(TFormResumoProcesso::PagInquerito),
                  caso.inquerito);
        EXPECT_EQ(resumo->PagResumo->isTabVisible(TFormResumoProcesso::PagRelacionados),
                  caso.relacionados);
        EXPECT_EQ(resumo->PagResumo->currentIndex(), TFormResumoProcesso::PagProcesso);
        for (int tecla : {Qt::Key_F4, Qt::Key_F5, Qt::Key_F10}) {
            // Each key starts from the case page. Otherwise a key that does nothing would be
            // compared with the page the previous key had opened.
            resumo->PagResumo->setCurrentIndex(TFormResumoProcesso::PagProcesso);
            Tecla(Foco(*resumo), tecla);
            // Qt numbers the function keys consecutively, so the distance from F2 is the page
            // index: F4 gives 2, F5 gives 3 and F10 gives 8. This holds only while the tabs stand
            // in the order of their keys; moving a tab means changing this too.
            const int pagina = tecla - Qt::Key_F2;
            EXPECT_EQ(resumo->PagResumo->currentIndex(),
                      resumo->PagResumo->isTabVisible(pagina)
                          ? pagina
                          : int(TFormResumoProcesso::PagProcesso));
        }
    }
}

// The page of the case: data, newest location, both in the history, money,
// the judge's title, and the connected case of 124.
TEST_F(FormResumoProcessoTest, DadosDoProcessoELocalizacao) {
    // Set before the form opens, because the title expected for the judge below, "Juiz Relator:",
    // goes with this kind of district.
    sessao->ComarcaTipo3 = true;
    auto resumo = Abrir(123);
    EXPECT_EQ(resumo->PaginaProcesso->strNumeroUnico->text(),
              QStringLiteral("0000123-77.2024.8.26.4101"));
    EXPECT_EQ(resumo->PaginaProcesso->monAcao->text(), QStringLiteral("15.000,50"));
    EXPECT_EQ(resumo->PaginaProcesso->strObservacao->text(),
              QStringLiteral("Pedido de indenização por acidente de trânsito."));
    EXPECT_EQ(resumo->PaginaProcesso->strLocalizacao->text(), QStringLiteral("MESA DO ESCRIVÃO"));
    EXPECT_EQ(resumo->strPrateleira->text(), QStringLiteral("P1"));
    // The history lists both places, and its first row is the one the case page shows as the
    // current location.
    EXPECT_EQ(Coluna(resumo->SqlLocalizacao, "strLocalizacao"),
              (QStringList{QStringLiteral("MESA DO ESCRIVÃO"),
                           QStringLiteral("ARQUIVO GERAL DO CARTÓRIO")}));
    EXPECT_EQ(resumo->PaginaProcesso->lblJuiz->text(), QStringLiteral("Juiz Relator:"));
    EXPECT_EQ(resumo->PaginaProcesso->strJuiz->text(), QStringLiteral("Otávio Brandão Leal"));
    EXPECT_TRUE(resumo->PaginaProcesso->lblReuPreso->isHidden());
    EXPECT_EQ(
        Coluna(resumo->SqlAssunto, "strProcessoAssunto"),
        (QStringList{
            QStringLiteral("DIREITO CIVIL | RESPONSABILIDADE CIVIL | INDENIZAÇÃO POR DANO MORAL"),
            QStringLiteral("Indenização por Dano Material")}));
    // Case 123 has its two links in separate queries: 124 is connected to it and 126 is attached
    // to it. The first is checked from the other side below, where 124 must name the number of
    // 123.
    EXPECT_EQ(Coluna(resumo->SqlConexao, "intProcessoId"), QStringList{QStringLiteral("124")});
    EXPECT_EQ(Coluna(resumo->SqlApenso, "intProcessoApensadoId"),
              QStringList{QStringLiteral("126")});

    auto conectado = Abrir(124);
    // isHidden tells whether the widget itself was hidden. isVisible would be false here in any
    // case, since the related cases page is not the current tab.
    EXPECT_FALSE(conectado->PaginaRelacionados->grpConectadoA->isHidden());
    EXPECT_EQ(conectado->PaginaRelacionados->lblConectadoProcesso->text(),
              QStringLiteral("0000123-77.2024.8.26.4101"));
    EXPECT_EQ(conectado->PaginaProcesso->strNumeroOrigem->text(),
              QStringLiteral("0004567-12.2023.8.26.0310"));
    EXPECT_EQ(conectado->PaginaProcesso->strMunicipioComarcaOrigem->text(),
              QStringLiteral("Serra Alta"));
    EXPECT_TRUE(conectado->PaginaProcesso->bolComarcaOrigem->isChecked());
    EXPECT_EQ(Coluna(conectado->SqlDistribuicao, "strVara"),
              (QStringList{QStringLiteral("1ª Vara Cível"), QStringLiteral("2ª Vara Criminal")}));
    // The remark follows the current distribution, and Coluna left the query at its end. The first
    // row is the civil court, whose remark tells why the case left the criminal one.
    conectado->SqlDistribuicao->First();
    EXPECT_EQ(conectado->memDistribuicaoObservacao->toPlainText(),
              QStringLiteral("Incompetência do juízo criminal"));

    // The counterpart of the check on 123 above: the same label that is hidden there must show for
    // this case.
    auto preso = Abrir(201);
    EXPECT_FALSE(preso->PaginaProcesso->lblReuPreso->isHidden());
    auto plantao = Abrir(125);
    EXPECT_FALSE(plantao->PaginaProcesso->dtaPlantao->isHidden());
    EXPECT_EQ(plantao->PaginaProcesso->dtaPlantao->text(), QStringLiteral("17/03/2024 22:40:00"));
}

// A party with only a second representative shows that one alone.
TEST_F(FormResumoProcessoTest, RepresentantesDaParte) {
    // Case 203 is secret to the registry offices but another's; the
    // distribution desk sees every case.
    EntrarComo(kDistribuidor);
    auto resumo = Abrir(203);
    // Party 13 has no first representative, so the first label must go while the second stays;
    // filling the labels from the top down would fail here.
    ASSERT_TRUE(resumo->SqlParte->Locate("intParteId", 13));
    EXPECT_TRUE(resumo->PaginaPartes->lblRepresentante1->isHidden());
    EXPECT_FALSE(resumo->PaginaPartes->lblRepresentante2->isHidden());
    EXPECT_EQ(resumo->PaginaPartes->Representante2->text(),
              QStringLiteral("MARIA DAS GRAÇAS PEREIRA"));
    // The move is made within the same form, so the second label shown for party 13 must be taken
    // away again for party 14.
    ASSERT_TRUE(resumo->SqlParte->Locate("intParteId", 14));
    EXPECT_TRUE(resumo->PaginaPartes->lblRepresentante2->isHidden());
}

// The lawyers, history and articles follow the current party.
TEST_F(FormResumoProcessoTest, DetalhesDaParteAtual) {
    auto resumo = Abrir(201);
    ASSERT_TRUE(resumo->SqlParte->Locate("intParteId", 11));
    EXPECT_EQ(Coluna(resumo->SqlParteAdvogado, "strAdvogado"),
              QStringList{QStringLiteral("PAULO HENRIQUE TAVARES")});
    // The history is not read until its box is ticked, even though a party is already current.
    EXPECT_FALSE(resumo->SqlParteHistorico->Active());
    // Ticking the boxes reads the history and the articles of the party that is current at that
    // moment, number 11.
    resumo->PaginaPartes->chkHistoricoParte->setChecked(true);
    resumo->PaginaPartes->chkArtigosParte->setChecked(true);
    EXPECT_EQ(Coluna(resumo->SqlParteHistorico, "strTipoEvento"),
              QStringList{QStringLiteral("Prisão em Flagrante")});
    EXPECT_EQ(Coluna(resumo->SqlParteArtigo, "strArtigo"),
              QStringList{QStringLiteral("Art.157 § 2º")});
    // The boxes stay ticked while the party changes, so the details must be read again for party
    // 10. Its history comes back empty; rows left over from party 11 would fail the check.
    ASSERT_TRUE(resumo->SqlParte->Locate("intParteId", 10));
    EXPECT_TRUE(resumo->SqlParteHistorico->IsEmpty());
    EXPECT_EQ(Coluna(resumo->SqlParteAdvogado, "strAdvogado"),
              QStringList{QStringLiteral("MARCELO VIEIRA LOPES")});
}

// A slip with its own cost row is listed once; a slip paid online only
// shows as such.
TEST_F(FormResumoProcessoTest, CustasEBoletoPagoPelaInternet) {
    // The slip and its cost row describe one payment. If both were listed, each of the two columns
    // would hold two values instead of one.
    auto comCusta = Abrir(123);
    EXPECT_EQ(Coluna(comCusta->SqlCustas, "strPagante"),
              QStringList{QStringLiteral("JOSÉ APARECIDO DA SILVA")});
    EXPECT_EQ(Coluna(comCusta->SqlCustas, "strNumeroBoleto"),
              QStringList{QStringLiteral("12345678901")});
    // With no cost row of its own, the payment made online is listed with a fixed text in place of
    // the payer's name, next to the number of the slip.
    auto internet = Abrir(201);
    EXPECT_EQ(Coluna(internet->SqlCustas, "strPagante"),
              QStringList{QStringLiteral("PAGAMENTO PELA INTERNET")});
    EXPECT_EQ(Coluna(internet->SqlCustas, "strNumeroBoleto"),
              QStringList{QStringLiteral("12345678901234567")});
}

// The road of a new petition paid by the costs office's slip: the
// distribution desk distributes it as its petition form does, and the case's
// summary lists the slip's account as the case's costs, for the registry
// office and for the judge alike; the account now names the case, so the
// slip's lookup sees it taken.
TEST_F(FormResumoProcessoTest, CustasDoBoletoDaDistribuicao) {
    const int boleto =
        Valor(QStringLiteral("select intBoletoId from tblBoleto where intNumeroBoleto = "
                             "21010000001 and intMunicipioComarcaId = 2101"))
            .toInt();
    // The id goes into the petition below, so the test stops here if the slip is not among the
    // demonstration data.
    ASSERT_GT(boleto, 0);
    // A Wednesday morning on the server's clock: the desk distributes.
    ExecutarAdmin(
        QStringLiteral("create or replace function getdate() returns timestamp"
                       " language sql stable as $$ select timestamp '2026-12-16 10:00' $$"));
    EntradaDistribuicao peticao = PeticaoDeTeste(1, 7);
    peticao.ValorAcao = 1000.0;
    // This ties the petition to the slip; the account listed at the end of the test is reached
    // through it.
    peticao.BoletoID = boleto;
    peticao.ParteAtiva = QStringLiteral("MARIA DAS DORES PEREIRA");
    peticao.PartePassiva = QStringLiteral("JOÃO DA SILVA");
    int processo = 0;
    {
        // The distribution runs on a connection of its own under the desk's profile, apart from
        // the session's. The block ends both before the summary is opened, the result first
        // because it was declared after the connection.
        Conexao mesa;
        AbrirComoPerfil(mesa, Banco(), kDistribuidor);
        std::unique_ptr<Query> resultado = ExecutarDistribuicao(mesa, peticao);
        ASSERT_TRUE(resultado);
        // The procedure reports a refusal in its result row and not as an exception, so the code
        // is checked before the case number is taken from the same row, and its message is printed
        // on failure.
        ASSERT_EQ(resultado->FieldByName(u"intErro").AsInteger(), 0)
            << resultado->FieldByName(u"MSG").AsString().toStdString();
        processo = resultado->FieldByName(u"intProcessoId").AsInteger();
    }
    ASSERT_GT(processo, 0);

    for (const UsuarioDemonstracao& usuario : {kEscrivao, kJuiz}) {
        SCOPED_TRACE(usuario.login);
        EntrarComo(usuario);
        auto resumo = Abrir(processo);
        // Exactly one row: none would mean the account did not reach the case, two that the slip
        // was listed beside its own account.
        ASSERT_EQ(resumo->SqlCustas->RecordCount(), 1);
        EXPECT_EQ(Coluna(resumo->SqlCustas, "strPagante"),
                  QStringList{QStringLiteral("MARIA DAS DORES PEREIRA")});
        EXPECT_EQ(Coluna(resumo->SqlCustas, "strNumeroBoleto"),
                  QStringList{QStringLiteral("21010000001")});
        EXPECT_EQ(Coluna(resumo->SqlCustas, "strFaseCustas"),
                  QStringList{QStringLiteral("Iniciais")});
        EXPECT_EQ(Coluna(resumo->SqlCustas, "strCustasReceitaStatus"),
                  QStringList{QStringLiteral("Válido")});
        // The query alone does not prove that the page shows the row, so the grid's model is
        // counted as well. The grid is found by its object name, which must stay the same in the
        // form.
        EXPECT_EQ(
            resumo->findChild<QAbstractItemView*>(QStringLiteral("grdCustas"))->model()->rowCount(),
            1);
    }
    // Error -7 is the lookup's answer for a slip whose account already names a case. The session
    // used is that of the last user of the loop, the judge.
    EXPECT_EQ(
        ConsultarBoleto(sessao->Conexao, QStringLiteral("21010000001-0"), QStringLiteral("2101"))
            ->FieldByName(u"erro")
            .AsInteger(),
        -7);
}

// "Movimentar" is offered for a case of the session's sector in progress,
// to the profiles that move cases; the program installs the movement form at
// start-up.
TEST_F(FormResumoProcessoTest, MovimentarConformePerfilSetorEStatus) {
    // The three refusals each differ from the first row in one thing only: the third row changes
    // the user, the fourth the sector and the fifth the case. A failure therefore points at the
    // condition that broke.
    struct Caso {
        const UsuarioDemonstracao& usuario;  // profile 4, 1 and 3
        int setor, processo;
        bool visivel;
    } casos[] = {{kEscrivao, 2, 123, true},
                 {kJuiz, 2, 128, true},
                 {kDistribuidor, 2, 123, false},
                 {kEscrivao, 3, 123, false},
                 {kEscrivao, 2, 126, false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.processo);
        EntrarComo(caso.usuario);
        sessao->SetorId = caso.setor;
        auto resumo = Abrir(caso.processo);
        EXPECT_EQ(!resumo->Movimentar->isHidden(), caso.visivel);
        // The command is withheld by hiding it; the button is expected to be enabled in all five
        // rows, also where it is hidden.
        EXPECT_TRUE(resumo->Movimentar->isEnabled());
    }
    // The form it opens gets the case as the case loop hands it over.
    const auto instalada = TFormResumoProcesso::CriarMovimentacao;
    QString recebido;
    // A plain dialog takes the place of the movement form. It offers only the two controls the
    // summary fills, which are found by object name, so these names must match those of the real
    // form.
    TFormResumoProcesso::CriarMovimentacao = [&recebido](QWidget* dono) {
        auto* form = new QDialog(dono);
        auto* id = new QLineEdit(form);
        id->setObjectName(QStringLiteral("intProcessoId"));
        auto* marca = new QCheckBox(form);
        marca->setObjectName(QStringLiteral("BolEscolherProcesso"));
        // The values are read when the dialog ends, because the summary fills them after this
        // function has returned the form. A ticked box adds " F5", so "123 F5" means that both the
        // case and the mark arrived.
        QObject::connect(form, &QDialog::finished, [&recebido, id, marca] {
            recebido = id->text() + (marca->isChecked() ? QStringLiteral(" F5") : QString());
        });
        return form;
    };
    EntrarComo(kEscrivao);
    auto resumo = Abrir(123);
    // The handler is set before the click, since the click does not return until the modal dialog
    // has closed.
    AoAbrirModal<QDialog>([](QDialog* form) { form->reject(); });
    resumo->Movimentar->click();
    TFormResumoProcesso::CriarMovimentacao = instalada;
    EXPECT_EQ(recebido, QStringLiteral("123 F5"));
}

// A related case under secrecy of another office is not shown.
TEST_F(FormResumoProcessoTest, RelacionadoEmSegredoNaoAbre) {
    auto resumo = Abrir(123);
    // No handler for a dialog is set at this point: the refusal must come as a message, without a
    // second summary opening.
    resumo->AbrirResumoRelacionado(202, sessao->ComarcaId);
    EXPECT_EQ(
        mensagens.Textos(),
        QStringList{QStringLiteral("Processo em Segredo de Justiça ou de outra secretaria.")});
    // Zero stands for "nothing opened". The handler replaces it with the case number read from the
    // second summary, which shows that the refusal above concerns case 202 and not related cases
    // in general.
    int aberto = 0;
    AoAbrirModal<TFormResumoProcesso>([&aberto](TFormResumoProcesso* outro) {
        aberto = outro->SqlProcesso->FieldByName("intProcessoId").AsInteger();
        outro->Fechar->click();
    });
    resumo->AbrirResumoRelacionado(124, sessao->ComarcaId);
    EXPECT_EQ(aberto, 124);
}

// An unknown number gives one message and leaves the party query closed, so the form does not go
// on to read details for a case that is not there.
TEST_F(FormResumoProcessoTest, ProcessoNaoCadastrado) {
    auto resumo = Abrir(99999);
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Processo não cadastrado")});
    EXPECT_FALSE(resumo->SqlParte->Active());
}

// Clicking the number copies it.
TEST_F(FormResumoProcessoTest, CopiaONumero) {
    auto resumo = Abrir(123);
    // Only the release of the button is sent, straight to the number's control, so the copy must
    // hang on the release and not on the press. The message has a line break before the number,
    // while the clipboard must hold the number alone.
    QMouseEvent solto(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(resumo->PaginaProcesso->strNumeroUnico, &solto);
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral(
                  "Copiado para área de transferência:\r0000123-77.2024.8.26.4101")});
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("0000123-77.2024.8.26.4101"));
}

// Documents and the other items are read when their page is opened.
TEST_F(FormResumoProcessoTest, DocumentosEOutrasInformacoes) {
    auto resumo = Abrir(123);
    // Checked before the page is chosen, to prove that opening the case does not read its
    // documents yet; changing the tab is what loads them.
    EXPECT_FALSE(resumo->SqlDocumento->Active());
    resumo->PagResumo->setCurrentIndex(TFormResumoProcesso::PagDocumentos);
    EXPECT_TRUE(resumo->PaginaDocumentos->txtDocumento->toPlainText().contains(
        QStringLiteral("Cite-se o réu")));
    auto apreensoes = Abrir(201);
    // The page must be opened before its lists are walked, as they are read only then.
    apreensoes->PagResumo->setCurrentIndex(TFormResumoProcesso::PagOutras);
    EXPECT_EQ(Coluna(apreensoes->SqlObjeto, "strObjeto"),
              QStringList{QStringLiteral("Celular apreendido com o acusado")});
    EXPECT_EQ(Coluna(apreensoes->SqlArma, "strTipoArma"), QStringList{QStringLiteral("Revólver")});
    EXPECT_EQ(Coluna(apreensoes->SqlValor, "strValor"),
              QStringList{QStringLiteral("R$ 500,00 em espécie")});
    auto cda = Abrir(124);
    cda->PagResumo->setCurrentIndex(TFormResumoProcesso::PagOutras);
    EXPECT_EQ(Coluna(cda->SqlCda, "StrCda"), QStringList{QStringLiteral("2024000123")});
}

// The case sheet asks how many movements go on it; the parties open in the
// register, with the change rights of profile 3 or sector 205.
TEST_F(FormResumoProcessoTest, FichaEPartesComSeusFormularios) {
    // The starting values all differ from the expected ones, so an opener that is never called
    // makes the test fail. The count starts at -1 because 0 already means all movements, and the
    // right starts as true because false is expected.
    int ficha = -1;
    int ultimas = -1;
    QList<int> partes;
    int atual = 0;
    bool alterar = true;
    // Both openers are static and write to variables of this test, so they are cleared before it
    // ends; left in place, a later summary would write to variables that no longer exist.
    TFormResumoProcesso::ImprimirFichaProcesso = [&](QWidget*, int processo, int n) {
        ficha = processo;
        ultimas = n;
    };
    TFormResumoProcesso::AbrirCadastroPartes = [&](QWidget*, const QList<int>& ids, int parte,
                                                   bool permite) {
        partes = ids;
        atual = parte;
        alterar = permite;
    };
    auto resumo = Abrir(123);
    ASSERT_TRUE(resumo->Imprimir->isEnabled());
    // A count typed, then "all" chosen again: all (0); the count typed: that count.
    AoAbrirModal<TFormSelecionarMovimentacoes>([](TFormSelecionarMovimentacoes* dialogo) {
        dialogo->intNumMovimentacoes->setValue(7);
        dialogo->rbTodas->setChecked(true);
        dialogo->OK->click();
    });
    Tecla(Foco(*resumo), Qt::Key_F11);
    EXPECT_EQ(ficha, 123);
    EXPECT_EQ(ultimas, 0);
    AoAbrirModal<TFormSelecionarMovimentacoes>([](TFormSelecionarMovimentacoes* dialogo) {
        // Only the number is entered, without touching the choices: entering a count must by
        // itself select "the last ones", so that 5 is passed on and not 0.
        dialogo->intNumMovimentacoes->setValue(5);
        dialogo->OK->click();
    });
    Tecla(Foco(*resumo), Qt::Key_F11);
    // Party 2 is made current so that the register has to be given the current party and not
    // merely the first of the list.
    resumo->SqlParte->Locate("intParteId", 2);
    resumo->PaginaPartes->Partes->click();
    TFormResumoProcesso::ImprimirFichaProcesso = nullptr;
    TFormResumoProcesso::AbrirCadastroPartes = nullptr;
    EXPECT_EQ(ficha, 123);
    EXPECT_EQ(ultimas, 5);
    EXPECT_EQ(partes, (QList<int>{1, 2}));
    EXPECT_EQ(atual, 2);
    // The session is that of the registry clerk, profile 4, who is neither profile 3 nor in sector
    // 205, so the register opens without the right to change.
    EXPECT_FALSE(alterar);
    // Gathering the ids covers all the parties of the case, and the summary must still stand on
    // the party the user had chosen.
    EXPECT_EQ(resumo->SqlParte->FieldByName("intParteId").AsInteger(), 2);
}

// The office terms of the session in the labels and grid titles.
TEST_F(FormResumoProcessoTest, TermosDaSecretaria) {
    // The term is set before the form opens, so that the titles are built with it.
    sessao->TermoCartorio = QStringLiteral("Secretaria");
    auto resumo = Abrir(123);
    auto* grade = resumo->findChild<TwwDBGrid*>(QStringLiteral("grdDistribuicao"));
    ASSERT_NE(grade, nullptr);
    QStringList titulos;
    for (int c = 0; c < grade->model()->columnCount(); ++c)
        titulos << grade->model()->headerData(c, Qt::Horizontal).toString();
    // Both directions are checked: the session's term is present and the usual one is gone, so a
    // column added beside the old one would not pass.
    EXPECT_TRUE(titulos.contains(QStringLiteral("Secretaria")));
    EXPECT_FALSE(titulos.contains(QStringLiteral("Cartório")));
}

}  // namespace

namespace {

// "Partes" opens the party register over the case's parties, on the current
// one. A profile that may change parties gets the register's commands; one
// whose role may not (the magistrate) reads the parties without them.
TEST_F(FormResumoProcessoTest, PartesAbremOCadastroDasPartesDoProcesso) {
    // Declared first and kept for the whole test, so it outlives each summary and register opened
    // below.
    const AberturasRegistrosInstaladas aberturas;
    const struct {
        const UsuarioDemonstracao& usuario;
        bool altera;
    } casos[] = {{kEscrivao, true}, {kJuiz, false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.usuario.login);
        EntrarComo(caso.usuario);
        auto resumo = Abrir(123);
        ASSERT_TRUE(resumo->PaginaPartes->Partes->isEnabled());
        ASSERT_TRUE(resumo->SqlParte->Locate("intParteId", 2));
        QStringList listadas;
        int atual = 0;
        // Both results start as the opposite of what the row expects, so they can only match if
        // the handler really read them from the register.
        bool salva = !caso.altera;
        bool enderecoEditavel = !caso.altera;
        bool abriu = false;
        AoAbrirModal<TFormCadastrarParte>([&](TFormCadastrarParte* cadastro) {
            abriu = true;
            TADOQuery& lista = *cadastro->SqlPrincipal;
            // The current party is read before the list is walked, since the walk moves the
            // register away from it.
            atual = lista.FieldByName("intParteId").AsInteger();
            for (lista.First(); !lista.Eof(); lista.Next())
                listadas << lista.FieldByName("intParteId").AsString();
            salva = cadastro->Salvar->isEnabled();
            enderecoEditavel = !cadastro->tsDadosParte->strEndereco->isReadOnly();
            // The register is left without saving, so the second user finds the same parties as
            // the first.
            cadastro->reject();
        });
        resumo->PaginaPartes->Partes->click();
        ASSERT_TRUE(abriu);
        // The order of the register's list is not what is tested here, so the ids are sorted
        // before they are compared.
        listadas.sort();
        EXPECT_EQ(listadas, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        EXPECT_EQ(atual, 2);
        EXPECT_EQ(salva, caso.altera);
        EXPECT_EQ(enderecoEditavel, caso.altera);
        // Browsing the register's own list must not move the summary behind it, which still stands
        // on party 2.
        EXPECT_EQ(resumo->SqlParte->FieldByName("intParteId").AsInteger(), 2);
        EXPECT_TRUE(mensagens.Textos().isEmpty());
    }
}

}  // namespace
