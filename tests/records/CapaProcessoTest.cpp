// The cover sheet of a case and its back cover on the demonstration cases:
// the page model (bar code, party lines, the filing term, the prisoner
// label), the PDF, the main window's printing with its question and its
// failures, the picking dialog, the menu loop and the help window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "framework/AmbienteFormularios.h"
#include "platform/db/Query.h"
#include "platform/relatorio/JanelaPrevia.h"
#include "records/FormCapaProcesso.h"
#include "records/FormEscolherProcessoNovo2.h"
#include "records/FormFaqNumeracaoUnica.h"
#include "records/FormResumoProcesso.h"
#include "records/FormSelecionaProcessoCapa.h"
#include "records/ImpressaoCapaProcesso.h"
#include "support/AmbienteEscrivao.h"
#include "support/PaginasTeste.h"

namespace {

const QString kProcessoNaoEncontrado = QStringLiteral("Processo não encontrado.");
const QString kPerguntaContraCapa = QStringLiteral(
    "Deseja imprimir a contra-capa do processo com informações das partes e o artigos vinculados "
    "a essas partes?");

// Answers the modal windows that the code under test opens: each print
// preview is counted and closed, each picking dialog is handed to `escolher`
// (with its 1-based order), anything else fails the test.
class JanelasModais {
  public:
    explicit JanelasModais(std::function<void(TFormSelecionaProcessoCapa&, int)> escolher = {})
        : escolher_(std::move(escolher)) {
        relogio_.setInterval(5);
        QObject::connect(&relogio_, &QTimer::timeout, [this] { Atender(); });
        relogio_.start();
    }
    int previas = 0;
    int dialogos = 0;

  private:
    void Atender() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        if (auto* previa = qobject_cast<relatorio::JanelaPrevia*>(modal)) {
            ++previas;
            previa->close();
        } else if (auto* dialogo = qobject_cast<TFormSelecionaProcessoCapa*>(modal)) {
            ++dialogos;
            if (escolher_) escolher_(*dialogo, dialogos);
            if (dialogo->isVisible()) dialogo->reject();
        } else {
            ADD_FAILURE() << "janela modal inesperada: " << modal->metaObject()->className();
            modal->close();
        }
    }
    std::function<void(TFormSelecionaProcessoCapa&, int)> escolher_;
    QTimer relogio_;
};

// Keys typed on a control, each with its text, as the keyboard sends them.
void Digitar(QWidget* alvo, const QString& texto) {
    for (const QChar c : texto) {
        const int tecla = c.isDigit() ? Qt::Key_0 + c.digitValue() : c.toUpper().unicode();
        QKeyEvent pressionada(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
        QApplication::sendEvent(alvo, &pressionada);
    }
}

QString Juntar(const QVector<relatorio::ItemPagina>& itens) {
    QStringList textos;
    for (const auto& item : itens)
        if (item.tipo == relatorio::ItemPagina::Tipo::Texto) textos << item.texto;
    return textos.join(QLatin1Char('\n'));
}

class CapaProcessoTest : public AmbienteEscrivao {
  protected:
    void SetUp() override {
        AmbienteEscrivao::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }

    std::unique_ptr<TFormCapaProcesso> NovaCapa() {
        auto capa = std::make_unique<TFormCapaProcesso>(sessao->Conexao);
        capa->SegmentoJustica = QStringLiteral("8");
        capa->CodigoTribunal = QStringLiteral("26");
        return capa;
    }

    // The cover of a case laid out, with the filing date fixed.
    relatorio::Documento Capa(TFormCapaProcesso& capa, int processo, bool turmaRecursal = false) {
        EXPECT_TRUE(capa.Preparar(processo, sessao->ComarcaId, turmaRecursal, QDate(2026, 3, 5)));
        return capa.Capa.Gerar();
    }

    QString NumeroUnico(int processo) {
        return Valor(
                   QStringLiteral("select strNumeroUnico from tblProcesso where intProcessoId = %1")
                       .arg(processo))
            .toString();
    }

    // Rows for the line compositions, from a fixed statement.
    std::unique_ptr<Query> Linhas(const QString& sql) {
        auto consulta = std::make_unique<Query>(sessao->Conexao, sql);
        consulta->Open();
        return consulta;
    }
};

// The bar code under the emblem is the unique number's 20 digits in its own
// order (sequence, check digits, year, segment, court, origin), also for a
// number stored without its leading zeros.
TEST_F(CapaProcessoTest, CodigoDeBarrasComOsDigitosDoNumeroUnico) {
    auto capa = NovaCapa();
    for (int processo : {123, 127, 201}) {
        SCOPED_TRACE(processo);
        const QString numero = NumeroUnico(processo);
        const QString esperado =
            numero.section(QLatin1Char('-'), 0, 0).rightJustified(7, QLatin1Char('0')) +
            numero.section(QLatin1Char('-'), 1).remove(QLatin1Char('.'));
        ASSERT_EQ(esperado.size(), 20);

        const relatorio::Documento doc = Capa(*capa, processo);
        ASSERT_EQ(doc.NumeroPaginas(), 1);
        const auto itens = doc.ItensDoElemento(0, QStringLiteral("intCodigoBarras"));
        EXPECT_EQ(Juntar(itens), esperado);
        // The bars are there too, not just the digits.
        EXPECT_GT(std::count_if(
                      itens.begin(), itens.end(),
                      [](const auto& i) { return i.tipo != relatorio::ItemPagina::Tipo::Texto; }),
                  20);
        EXPECT_FALSE(doc.Procurar(numero + QStringLiteral(" (%1)").arg(processo)).isEmpty());
    }
}

// 20 lines of parties print 19 and "e Outros..."; the excluded party never
// shows.
TEST_F(CapaProcessoTest, PartesAteDezenoveLinhasNaCapa) {
    sessao->Conexao.Executar(QStringLiteral(
        "insert into tblParte (intParteId, strParte) "
        "select 900 + g, 'PARTE ' || lpad(g::text, 2, '0') from generate_series(1, 18) g;"
        "insert into tblProcessoParte (intProcessoParteId, intMunicipioComarcaId, intProcessoId, intParteId, "
        "                              bolParteExcluida, intTipoParticipacaoId) "
        "select 900 + g, 2101, 127, 900 + g, 'N', 4 from generate_series(1, 18) g;"));
    // Autor, its party, Interessado and 18 parties, Réu and its party: 23 lines.
    auto capa = NovaCapa();
    const relatorio::Documento doc = Capa(*capa, 127);
    const QStringList linhas =
        Juntar(doc.ItensDoElemento(0, QStringLiteral("mmPartes"))).split('\n');
    ASSERT_EQ(linhas.size(), 20);
    EXPECT_EQ(linhas.first(), QStringLiteral("Autor"));
    EXPECT_EQ(linhas[1], QStringLiteral(" - JOANA D'ARC MENEZES"));
    EXPECT_EQ(linhas[2], QStringLiteral("Interessado"));
    EXPECT_EQ(linhas[18], QStringLiteral(" - PARTE 16"));
    EXPECT_EQ(linhas.last(), QStringLiteral("e Outros..."));
}

// The party lines: a type line when the participation changes (the party is
// named again under it), one line per party, one per lawyer, and at most 19
// lines before "e Outros..." when rows are left over.
TEST_F(CapaProcessoTest, LinhasDasPartes) {
    const QString colunas = QStringLiteral(
        "select t as strtipoparticipacao, p as strparte, a as stradvogado, o as stroab from (values %1) "
        "as v(t, p, a, o)");
    const QString partes = QStringLiteral(
        "select 'Autor'::text as strtipoparticipacao, 'PARTE ' || lpad(g::text, 2, '0') as strparte, "
        "case when g = %2 then 'ADVOGADO' end as stradvogado, case when g = %2 then '1' end as stroab "
        "from generate_series(1, %1) g order by g");
    auto nomes = [](int de, int ate) {
        QStringList linhas;
        for (int i = de; i <= ate; ++i)
            linhas << QStringLiteral(" - PARTE %1").arg(i, 2, 10, QLatin1Char('0'));
        return linhas;
    };
    const struct {
        const char* caso;
        QString sql;
        QStringList esperado;
    } casos[] = {
        {"dois advogados da mesma parte",
         colunas.arg("('Autor', 'ANA', 'LUIZ', '10'), ('Autor', 'ANA', 'RUI', null)"),
         {"Autor", " - ANA", "    Advogado(a): LUIZ OAB: 10", "    Advogado(a): RUI OAB: "}},
        {"a mesma parte sob outra participação",
         colunas.arg(
             "('Autor', 'ANA', null, null), ('Réu', 'ANA', null, null), ('Réu', 'BIA', null, null)"),
         {"Autor", " - ANA", "Réu", " - ANA", " - BIA"}},
        {"19 linhas exatas", partes.arg(18).arg(0), QStringList{"Autor"} + nomes(1, 18)},
        {"20 linhas", partes.arg(19).arg(0),
         QStringList{"Autor"} + nomes(1, 18) + QStringList{"e Outros..."}},
        // The row that passes 19 prints whole.
        {"advogado que passa de 19", partes.arg(25).arg(18),
         QStringList{"Autor"} + nomes(1, 18) +
             QStringList{"    Advogado(a): ADVOGADO OAB: 1", "e Outros..."}},
        {"sem partes", colunas.arg("(null, null, null, null)") + " where false", {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        auto linhas = Linhas(caso.sql);
        EXPECT_EQ(TFormCapaProcesso::LinhasPartes(*linhas), caso.esperado);
    }
}

// The back cover: a party, its law and articles; another party names the
// law again, even when it is the same law.
TEST_F(CapaProcessoTest, LinhasDaContraCapa) {
    const QString artigos = QStringLiteral(
        "select p as strParte, q as strQualificacaoLei, l as strNumeroLei, a as strNumeroArtigo, "
        "g as strNumeroParagrafo from (values %1) as v(p, q, l, a, g)");
    const QString qualificacao = QStringLiteral("        - Qualificação Lei: ");
    const QString lei = QStringLiteral("                - Lei: ");
    const QString artigo = QStringLiteral("                        - Artigo: ");
    auto linhas = Linhas(artigos.arg(
        "('ANA', 'Código Penal', '2.848', '121', '§ 2º'), ('ANA', 'Código Penal', '2.848', '157', null), "
        "('ANA', 'Drogas', '11.343', '33', 'caput'), ('BIA', 'Drogas', '11.343', '33', 'caput')"));
    EXPECT_EQ(
        TFormCapaProcesso::LinhasPartesArtigos(*linhas),
        (QStringList{"ANA", qualificacao + "Código Penal", lei + "2.848", artigo + "121 § 2º",
                     artigo + "157 ", qualificacao + "Drogas", lei + "11.343", artigo + "33 caput",
                     "BIA", qualificacao + "Drogas", lei + "11.343", artigo + "33 caput"}));

    // The demonstration's convict and his article, on the back cover's page.
    auto capa = NovaCapa();
    ASSERT_TRUE(capa->Preparar(201, sessao->ComarcaId, false, QDate(2026, 3, 5)));
    ASSERT_TRUE(capa->PrepararContraCapa());
    const relatorio::Documento doc = capa->ContraCapa.Gerar();
    EXPECT_EQ(Juntar(doc.ItensDoElemento(0, QStringLiteral("mmPartesArtigos"))).split('\n'),
              (QStringList{"CARLOS EDUARDO NUNES", qualificacao + "Código Penal", lei + "2.848",
                           artigo + "157 § 2º"}));
    // No article on a current party: no back cover to offer.
    ASSERT_TRUE(capa->Preparar(123, sessao->ComarcaId, false, QDate(2026, 3, 5)));
    EXPECT_FALSE(capa->PrepararContraCapa());
}

// On the covers of the demonstration's cases (for a court and for an
// appeals panel) and on a back cover, no caption runs into its value.
TEST_F(CapaProcessoTest, NenhumRotuloEncontraSeuValor) {
    for (const int processo : {123, 201})
        for (const bool turmaRecursal : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "processo " << processo << ", turma recursal " << turmaRecursal);
            auto capa = NovaCapa();
            const relatorio::Documento doc = Capa(*capa, processo, turmaRecursal);
            ASSERT_GE(doc.NumeroPaginas(), 1);
            EXPECT_TRUE(TextosSeparados(doc));
        }
    auto capa = NovaCapa();
    ASSERT_TRUE(capa->Preparar(201, sessao->ComarcaId, false, QDate(2026, 3, 5)));
    ASSERT_TRUE(capa->PrepararContraCapa());
    EXPECT_TRUE(TextosSeparados(capa->ContraCapa.Gerar()));
}

// What the cover prints around the parties: the district caption, the
// subjects, the filing term in the small memo, the precatory letter and the
// prisoner label (also when only a party is in custody).
TEST_F(CapaProcessoTest, TextosDaCapa) {
    auto capa = NovaCapa();
    relatorio::Documento doc = Capa(*capa, 123);
    EXPECT_EQ(Juntar(doc.ItensDoElemento(0, QStringLiteral("lblComarca"))),
              QStringLiteral("DA COMARCA DE VILA QUIRAZ"));
    EXPECT_EQ(capa->mmAssunto->texto,
              QStringLiteral("DIREITO CIVIL | RESPONSABILIDADE CIVIL | INDENIZAÇÃO POR DANO MORAL, "
                             "INDENIZAÇÃO POR DANO MATERIAL"));
    EXPECT_EQ(
        capa->mmTermo->texto,
        QStringLiteral("Aos 5 dias do mês de Março do ano de 2026, nesta cidade de Vila Quiraz do "
                       "Estado do Serravela,  neste Cartório , autuo a petição e documentos que a "
                       "instruem conforme se segue;  e, para constar, lavro este termo."));
    // The term is printed, not left empty.
    EXPECT_TRUE(Juntar(doc.ItensDoElemento(0, QStringLiteral("mmTermo")))
                    .startsWith(QStringLiteral("Aos 5 dias do mês de Março")));
    EXPECT_EQ(Juntar(doc.ItensDoElemento(0, QStringLiteral("lblPrecatoria"))), QString());
    EXPECT_EQ(Juntar(doc.ItensDoElemento(0, QStringLiteral("lblReuPreso"))), QStringLiteral(" "));

    doc = Capa(*capa, 124, true);
    EXPECT_EQ(Juntar(doc.ItensDoElemento(0, QStringLiteral("lblComarca"))),
              QStringLiteral("Vila Quiraz"));
    EXPECT_EQ(
        Juntar(doc.ItensDoElemento(0, QStringLiteral("lblPrecatoria"))),
        QStringLiteral("Processo de origem 0457/2024  Juiz Deprecante: JUÍZO DA 3ª VARA CÍVEL DE "
                       "SERRA ALTA  Origem: Serra Alta/") +
            Valor("select strSigla from tblUF u join tblMunicipio m on m.intUFId = u.intUFId "
                  "where m.intMunicipioId = 2103")
                .toString());

    doc = Capa(*capa, 201);
    EXPECT_TRUE(
        capa->mmTermo->texto.contains(QStringLiteral("Serravela,  nesta Secretaria, autuo")));
    EXPECT_EQ(Juntar(doc.ItensDoElemento(0, QStringLiteral("lblReuPreso"))),
              QStringLiteral("Réu Preso"));

    ExecutarAdmin(
        QStringLiteral("update tblProcessoParte set bolPreso = 'S' where intProcessoParteId = 2"));
    ASSERT_EQ(Valor("select bolReuPreso from tblProcesso where intProcessoId = 123").toString(),
              QStringLiteral("N"));
    doc = Capa(*capa, 123);
    EXPECT_EQ(Juntar(doc.ItensDoElemento(0, QStringLiteral("lblReuPreso"))),
              QStringLiteral("Réu Preso"));
}

TEST_F(CapaProcessoTest, CapaEmPdf) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString arquivo = pasta.filePath(QStringLiteral("capa-201.pdf"));
    auto capa = NovaCapa();
    ASSERT_TRUE(capa->Preparar(201, sessao->ComarcaId, false, QDate(2026, 3, 5)));
    capa->Capa.SalvarPdf(arquivo);
    QFile pdf(arquivo);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray conteudo = pdf.readAll();
    EXPECT_TRUE(conteudo.startsWith("%PDF-"));
    EXPECT_TRUE(conteudo.contains("/Count 1"));
}

// The printing: a case the district lacks, the cover alone, the back cover
// refused or accepted, and a failure, which is told.
TEST_F(CapaProcessoTest, ImprimirCapaProcesso) {
    const struct {
        const char* caso;
        int processo;
        std::optional<Resposta> resposta;  // to the back-cover question, when asked
        int previas;
        QStringList mensagens;
    } casos[] = {
        {"processo de outra comarca ou inexistente", 99999, {}, 0, {kProcessoNaoEncontrado}},
        {"sem artigos: só a capa", 123, {}, 1, {}},
        {"contra-capa recusada", 201, Resposta::Nao, 1, {kPerguntaContraCapa}},
        {"contra-capa aceita", 201, Resposta::Sim, 2, {kPerguntaContraCapa}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        mensagens.Limpar();
        if (caso.resposta) mensagens.Responder(*caso.resposta);
        JanelasModais modais;
        ImprimirCapaProcesso(janela.get(), caso.processo);
        EXPECT_EQ(modais.previas, caso.previas);
        EXPECT_EQ(mensagens.Textos(), caso.mensagens);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    // A failure of the database stops the printing and says so.
    ExecutarAdmin(
        QStringLiteral("alter table tblProcessoAssunto rename to tblProcessoAssuntoAusente"));
    mensagens.Limpar();
    JanelasModais modais;
    ImprimirCapaProcesso(janela.get(), 123);
    EXPECT_EQ(modais.previas, 0);
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Erro);
    EXPECT_TRUE(mensagens.registros[0].texto.startsWith(
        QStringLiteral("Não foi possível imprimir a capa do processo.\n")));
    EXPECT_TRUE(mensagens.registros[0].texto.contains(QStringLiteral("(código 42P01)")))
        << mensagens.Ultima().toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The summary's "Imprimir capa " goes to the same printing.
TEST_F(CapaProcessoTest, ResumoImprimeACapa) {
    ASSERT_TRUE(TFormResumoProcesso::ImprimirCapaProcesso);
    JanelasModais modais;
    TFormResumoProcesso::ImprimirCapaProcesso(123);
    EXPECT_EQ(modais.previas, 1);
}

// The menus' loop: pick, print, pick again, until the dialog is cancelled;
// an old number that is no number is no case.
TEST_F(CapaProcessoTest, LacoDosMenus) {
    {
        JanelasModais modais([](TFormSelecionaProcessoCapa& dialogo, int ordem) {
            if (ordem == 3) return dialogo.btnCancelarClick();
            dialogo.btnNumeroAntigoClick();
            dialogo.edtPesquisa->setText(ordem == 1 ? QStringLiteral("abc")
                                                    : QStringLiteral("123"));
            dialogo.btnImprimirClick();
        });
        EmitirCapasProcesso(janela.get());
        EXPECT_EQ(modais.dialogos, 3);
        EXPECT_EQ(modais.previas, 1);
        EXPECT_EQ(mensagens.Textos(), QStringList{kProcessoNaoEncontrado});
    }
}

// ---------------------------------------------------------------- the picking dialog

class SelecionaProcessoCapaTest : public CapaProcessoTest {
  protected:
    void SetUp() override {
        CapaProcessoTest::SetUp();
        if (HasFatalFailure()) return;
        dialogo = std::make_unique<TFormSelecionaProcessoCapa>(janela.get());
        dialogo->edJ->setText(QStringLiteral("8"));
        dialogo->edTR->setText(QStringLiteral("26"));
        dialogo->show();
    }
    void TearDown() override {
        dialogo.reset();
        CapaProcessoTest::TearDown();
    }
    std::unique_ptr<TFormSelecionaProcessoCapa> dialogo;
};

// A scanned bar code in the first edit fills the six parts and chooses the
// case at once.
TEST_F(SelecionaProcessoCapaTest, CodigoDeBarrasLidoEscolheOProcesso) {
    const QString numero = NumeroUnico(123);
    const QString digitos = QString(numero).remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    dialogo->edtPesquisa->setText(digitos);
    Tecla(dialogo->edtPesquisa, Qt::Key_Return);
    EXPECT_EQ(dialogo->edtPesquisa->text(), QStringLiteral("0000123"));
    EXPECT_EQ(dialogo->edDV->text(), numero.mid(8, 2));
    EXPECT_EQ(dialogo->edAno->text(), QStringLiteral("2024"));
    EXPECT_EQ(dialogo->edJ->text(), QStringLiteral("8"));
    EXPECT_EQ(dialogo->edTR->text(), QStringLiteral("26"));
    EXPECT_EQ(dialogo->edUO->text(), QStringLiteral("4101"));
    EXPECT_FALSE(dialogo->Cancelado);
    EXPECT_EQ(dialogo->ProcessoEscolhido, QStringLiteral("123"));
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_TRUE(mensagens.Textos().isEmpty());
}

// Typed parts: the sequence is padded to its seven digits; an unknown number keeps the dialog open
// with its message; a missing part does nothing.
TEST_F(SelecionaProcessoCapaTest, NumeroDigitadoEmPartes) {
    const QString dv = NumeroUnico(123).mid(8, 2);
    const struct {
        const char* caso;
        QStringList partes;  // sequence, DV, year, origin
        QString escolhido;
        QStringList mensagens;
    } casos[] = {
        {"parte vazia", {"123", dv, "2024", ""}, {}, {}},
        {"número de outro processo", {"123", dv, "2023", "4101"}, {}, {kProcessoNaoEncontrado}},
        {"sequência longa demais", {"123456789", dv, "2024", "4101"}, {}, {kProcessoNaoEncontrado}},
        {"encontrado", {"123", dv, "2024", "4101"}, "123", {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        mensagens.Limpar();
        dialogo->show();
        dialogo->edtPesquisa->setText(caso.partes[0]);
        dialogo->edDV->setText(caso.partes[1]);
        dialogo->edAno->setText(caso.partes[2]);
        dialogo->edUO->setText(caso.partes[3]);
        dialogo->btnImprimir->click();
        EXPECT_EQ(dialogo->Cancelado, caso.escolhido.isEmpty());
        EXPECT_EQ(dialogo->ProcessoEscolhido, caso.escolhido);
        EXPECT_EQ(dialogo->isVisible(), caso.escolhido.isEmpty());
        EXPECT_EQ(mensagens.Textos(), caso.mensagens);
    }
}

// F2 and F3 switch the modes; the old number is taken as typed.
TEST_F(SelecionaProcessoCapaTest, NumeroAntigo) {
    EXPECT_FALSE(dialogo->btnNumeracaoUnica->isEnabled());
    EXPECT_EQ(dialogo->edtPesquisa->width(), 77);
    Tecla(dialogo->edtPesquisa, Qt::Key_F2);
    EXPECT_FALSE(dialogo->btnNumeroAntigo->isEnabled());
    EXPECT_TRUE(dialogo->btnNumeracaoUnica->isEnabled());
    EXPECT_EQ(dialogo->edtPesquisa->width(), 246);
    EXPECT_FALSE(dialogo->edUO->isVisible());
    Tecla(dialogo->edtPesquisa, Qt::Key_F3);
    EXPECT_EQ(dialogo->edtPesquisa->width(), 77);
    EXPECT_TRUE(dialogo->edUO->isVisible());

    Tecla(dialogo->edtPesquisa, Qt::Key_F2);
    Digitar(dialogo->edtPesquisa, QStringLiteral("201"));
    Tecla(dialogo->edtPesquisa, Qt::Key_Return);
    EXPECT_FALSE(dialogo->Cancelado);
    EXPECT_EQ(dialogo->ProcessoEscolhido, QStringLiteral("201"));
}

// Only digits enter the parts, and a full part hands over to the next.
TEST_F(SelecionaProcessoCapaTest, DigitosEPassagemEntrePartes) {
    dialogo->edJ->clear();
    dialogo->edDV->setFocus();
    Digitar(dialogo->edDV, QStringLiteral("a1 x2"));
    EXPECT_EQ(dialogo->edDV->text(), QStringLiteral("12"));
    EXPECT_EQ(dialogo->focusWidget(), dialogo->edAno);
    Digitar(dialogo->edAno, QStringLiteral("2024"));
    EXPECT_EQ(dialogo->focusWidget(), dialogo->edJ);
    Tecla(dialogo->edJ, Qt::Key_Backspace);
    EXPECT_EQ(dialogo->focusWidget(), dialogo->edAno);

    dialogo->edJ->setText(QStringLiteral("8"));
    dialogo->edAno->clear();
    dialogo->edAno->setFocus();
    Digitar(dialogo->edAno, QStringLiteral("2024"));
    EXPECT_EQ(dialogo->focusWidget(), dialogo->edUO);
    EXPECT_TRUE(dialogo->Cancelado);
}

// ---------------------------------------------------------------- help window

TEST_F(CapaProcessoTest, JanelaDeDuvidasDaNumeracaoUnica) {
    TFormFaqNumeracaoUnica faq;
    EXPECT_EQ(faq.size(), QSize(527, 613));
    EXPECT_EQ(faq.windowTitle(), QStringLiteral("FAQ - Numeração Única"));
    EXPECT_EQ(faq.lblTitulo->text(), QStringLiteral("Dúvidas Frequentes - Numeração Única"));
    EXPECT_TRUE(faq.txtFaq->isReadOnly());
    const QString texto = faq.txtFaq->toPlainText();
    EXPECT_TRUE(texto.contains(QStringLiteral("10. ")));
    EXPECT_FALSE(texto.contains(QStringLiteral("11. ")));
    EXPECT_TRUE(texto.contains(QStringLiteral("NNNNNNN-DD.AAAA.J.TR.OOOO")));

    // The picking dialog and the case chooser open it.
    int abertas = 0;
    auto fechar = [&abertas](TFormFaqNumeracaoUnica* janela) {
        ++abertas;
        janela->close();
    };
    AoAbrirModal<TFormFaqNumeracaoUnica>(fechar);
    TFormSelecionaProcessoCapa dialogo(janela.get());
    dialogo.btnFaqNumeracaoUnica->click();
    ASSERT_TRUE(TFormEscolherProcessoNovo2::AbrirFaqNumeracaoUnica);
    AoAbrirModal<TFormFaqNumeracaoUnica>(fechar);
    TFormEscolherProcessoNovo2::AbrirFaqNumeracaoUnica(janela.get());
    EXPECT_EQ(abertas, 2);
}

}  // namespace
