/*
 * Checks the protocols and receipts printed for a case by generating them from seeded rows and
 * counting the texts on the resulting pages. The fixture writes two contrasting cases, a plain
 * distribution and a redistribution, and fixes the clock so the printed time can be compared. Most
 * tests set a case on a dialog or receipt, generate the document in memory and look up texts or
 * bar codes in it; others write a PDF or drive the dialog by keys. The expected values mirror the
 * seeded SQL, so a change to a row has to be followed through the tests that read it.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <vector>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "intake/FormComprovante.h"
#include "intake/FormComprovante3Vias.h"
#include "intake/FormSelecionaProcesso.h"
#include "platform/relatorio/JanelaPrevia.h"
#include "shell/FormPrincipal.h"
#include "support/ConexaoPerfil.h"
#include "support/InstalacaoTeste.h"
#include "support/PaginasTeste.h"

namespace {

// These repeat the numbers typed in the SQL of SetUp, and the bar code texts expected below are
// the same digits; change them together.
const QString kNumero9001 = QStringLiteral("0000123-04.2026.8.26.0001");
const QString kNumero9002 = QStringLiteral("0000456-07.2026.8.26.0002");

// Two distributed cases of Vila Quiraz, written as the distribution leaves
// them: 9001 distributed to the registry office (legal aid, an Internet
// slip, nothing else); 9002 redistributed to the secretariat, under
// secrecy, with two hearings, two origin rows, two precatory letters, two
// attached cases and a party in custody. The server clock is fixed.
class Comprovantes : public AmbienteFormularios {
  protected:
    // The base fixture comes first because the SQL below needs its connection and the
    // demonstration rows, such as cases 123 and 124 and courts 1 and 2. The ids are fixed, so each
    // test has to start from a database without the rows of the one before.
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal assertion in the base only returns from the base's own function, so without this
        // check the setup would go on with a half-built environment.
        if (HasFatalFailure()) return;
        instalacao.emplace(QStringLiteral("8"), QStringLiteral("26"));
        // The distribution desk, whose pre-distribution menu re-issues the protocols.
        EntrarComo(kDistribuidor);
        // Replacing getdate() makes the printed time constant: 2026-12-18 17:59 appears as
        // "18/12/2026 17:59:00". Several rows are laid out to tell one selection rule from
        // another. Hearing 9005 has the higher id but the earlier date, attached case 124 is
        // inserted before 123, and case 9002 is not marked as in custody although its party is.
        // The observation of 9001 holds a line break, which the printed text shows as a single
        // space.
        ExecutarAdmin(QStringLiteral(
            "create or replace function getdate() returns timestamp language sql stable as "
            "$$ select timestamp '2026-12-18 17:59' $$;"
            "insert into tblUsuario (intUsuarioId, strUsuario, strNome) values (9001, 'DISTRIB9', 'Dora Lima');"
            "insert into tblEscrivao (intEscrivaoId, strEscrivao) values (9001, 'Célia Escrivã');"
            "insert into tblTipoAudiencia (intTipoAudienciaId, strTipoAudiencia) values (9001, 'Instrução e Julgamento');"
            "insert into tblBoleto (intBoletoId, intNumeroBoleto, intMunicipioComarcaId, bolInternet)"
            "  values (9001, 12345009001, 2101, 'S');"
            "insert into tblProcesso (intProcessoId, intMunicipioComarcaId, strNumeroUnico, intNSequencial, intNDV,"
            "  intNAno, intNUnidadeOrigemId, dtaAbertura, intCompetenciaId, intClasseCNJId, strObservacao,"
            "  intQuantidadeDocumentos, intVolumes, monAcao, bolAssistenciaJudiciaria, bolSegredoJustica, bolReuPreso,"
            "  strParteAtiva, strAdvogadoParteAtiva, strPartePassiva, intBoletoId) values"
            " (9001, 2101, '0000123-04.2026.8.26.0001', 123, 4, 2026, 1, '2026-12-18 09:00', 1, 7,"
            "  'Pedido liminar' || chr(13) || chr(10) || 'de urgência', 3, 1, 1500.25, 'S', 'N', 'N',"
            "  'JOÃO AUTOR', 'ANA ADVOGADA', 'MARIA RÉ', 9001),"
            " (9002, 2101, '0000456-07.2026.8.26.0002', 456, 7, 2026, 2, '2026-12-18 09:10', 1, 7,"
            "  'Observação da petição', 5, 2, null, 'N', 'S', 'N', 'PEDRO AUTOR', 'LUIZ ADVOGADO', 'CARLA RÉ', null);"
            "insert into tblDistribuicao (intDistribuicaoId, intMunicipioComarcaId, intProcessoId, dtaDistribuicao,"
            "  intTipoDistribuicaoId, intVaraId, intCartorioId, intOficialJusticaId, intJuizId, intProcessoReferenciaId,"
            "  strMotivo, intUsuarioId, bolDistribuicaoOuRedistribuicao, intEscrivaoId) values"
            " (9001, 2101, 9001, '2026-12-18 09:30', 1, 1, 1, 1, 1, null, null, 9001, 'D', 9001),"
            " (9002, 2101, 9002, '2026-12-18 09:40', 3, 2, 2, null, 2, 123, 'Impedimento do juiz titular', 9001, 'R', null);"
            "insert into tblProcessoReferencia (intProcessoId, intMunicipioComarcaId, intDistribuicaoId) values"
            " (9001, 2101, 9001), (9002, 2101, 9002);"
            "insert into tblAudiencia (intAudienciaId, intMunicipioComarcaId, intProcessoId, dtaDesignada, intTipoAudienciaId)"
            "  values (9003, 2101, 9002, '2027-02-01 10:00', 9001), (9005, 2101, 9002, '2027-01-20 14:30', 9001);"
            "insert into tblProcessoOrigem (intProcessoId, intMunicipioComarcaId, intNumeroProcesso) values"
            " (9002, 2101, '0001111-22.2025.8.26.0100');"
            "insert into tblProcessoOrigem (intProcessoId, intMunicipioComarcaId, intNumeroProcesso) values"
            " (9002, 2101, '0002222-33.2025.8.26.0100');"
            "insert into tblCartaPrecatoria (intProcessoId, intMunicipioComarcaId, strNumero) values (9002, 2101, 'CP 10/2026');"
            "insert into tblCartaPrecatoria (intProcessoId, intMunicipioComarcaId, strNumero) values (9002, 2101, 'CP 99/2026');"
            "insert into tblProcessoApenso (intMunicipioComarcaId, intProcessoPrincipalId, intProcessoApensadoId) values"
            " (2101, 9002, 124), (2101, 9002, 123);"
            "insert into tblParte (intParteId, strParte) values (9001, 'CARLA RÉ');"
            "insert into tblProcessoParte (intProcessoParteId, intMunicipioComarcaId, intProcessoId, intParteId, bolPreso)"
            "  values (9001, 2101, 9002, 9001, 'S');"));
    }

    // Reverse order of SetUp: the installation goes before the environment it was built on.
    void TearDown() override {
        instalacao.reset();
        AmbienteFormularios::TearDown();
    }

    // The protocol dialog holding a case it was given, as a caller that
    // already knows the case uses it.
    std::unique_ptr<TFormSelecionaProcesso> Dialogo(const QString& id, int copias) {
        // The case is assigned before the print handler is called directly, so nothing is typed
        // and no modal loop runs. The caller owns the dialog, which stays usable for preparing
        // further documents.
        auto dialogo = std::make_unique<TFormSelecionaProcesso>(janela.get());
        dialogo->SomenteVias = true;
        dialogo->IdProcesso = id;
        // Index 1 is the three-copy choice; any count other than 3 falls back to index 0, a single
        // copy.
        dialogo->rdgImpressao->SetItemIndex(copias == 3 ? 1 : 0);
        dialogo->btnImprimirClick();
        // A print request that was accepted leaves Cancelado false; a refused one would make the
        // documents prepared afterwards meaningless.
        EXPECT_FALSE(dialogo->Cancelado);
        return dialogo;
    }

    // Reads the number from the demonstration data instead of repeating it, so the tests hold
    // whatever number those cases carry.
    QString NumeroDoDemo(int id) {
        return Valor(
                   QStringLiteral(
                       "select strNumeroUnico from tblProcesso where intMunicipioComarcaId = 2101 "
                       "and intProcessoId = %1")
                       .arg(id))
            .toString();
    }

    QTemporaryDir pasta;
    // Optional so that it can be built after the base SetUp and destroyed before the base
    // TearDown, rather than with the fixture object.
    std::optional<InstalacaoTeste> instalacao;
};

// The tests need a count of whole texts, not of fragments: the number of case 123 is expected once
// in the redistribution although it also stands inside the "Processos apensados: " text. The cast
// allows comparison with plain int literals.
int Quantas(const relatorio::Documento& documento, const QString& texto) {
    return static_cast<int>(documento.Procurar(texto).size());
}

// The bar code's text and the top of its bars on a page.
struct Barras {
    QString texto;
    int barras = 0;
    // Starts above any real position so that the first bar replaces it. If no bar is found it
    // stays at 1e9 and fails the check against the sheet's height.
    double topo = 1e9;
};
// Looks at the first page only, which suffices because the tests first assert a single page. The
// element name selects one copy's bar code.
Barras LerBarras(const relatorio::Documento& documento, const QString& elemento) {
    Barras b;
    for (const auto& item : documento.ItensDoElemento(0, elemento)) {
        // The element yields both the readable text and the rectangles of the bars, told apart by
        // the item's type; with more than one text the last would be kept.
        if (item.tipo == relatorio::ItemPagina::Tipo::Texto) b.texto = item.texto;
        if (item.tipo == relatorio::ItemPagina::Tipo::Retangulo) {
            ++b.barras;
            // Page coordinates grow downwards, so the smallest top is the upper edge of the bar
            // code.
            b.topo = std::min(b.topo, item.ret.top());
        }
    }
    return b;
}

// ---------------------------------------------------------------- distribution protocol

TEST_F(Comprovantes, ProtocoloDeUmaViaDaDistribuicao) {
    auto dialogo = Dialogo(QStringLiteral("9001"), 1);
    const relatorio::Documento doc = dialogo->PrepararProtocolo({}).Gerar();
    ASSERT_EQ(doc.NumeroPaginas(), 1);
    EXPECT_EQ(doc.papel, QPageSize::A4);
    // The preview window and the print job are named for the clerk.
    EXPECT_EQ(doc.titulo, QStringLiteral("Protocolo de Entrega"));
    for (const char* texto :
         {"PODER JUDICIÁRIO DO ESTADO DO SERRAVELA",
          "PROTOCOLO DE ENTREGA - RESULTADO DA DISTRIBUIÇÃO", "Impresso em: 18/12/2026 17:59:00",
          "Usuário: distribuidor", "JOÃO AUTOR", "ANA ADVOGADA", "MARIA RÉ", "12345009001",
          "Boleto Gerado na Internet", "Pedido liminar de urgência", "DISTRIB9",
          "Rogério Pimentel Vasconcelos", "Cartório", "ASSISTÊNCIA JUDICIÁRIA",
          "Sem audiência cadastrada."}) {
        // Exactly one, not at least one: a text printed twice on a single copy is a failure too.
        EXPECT_EQ(Quantas(doc, QString::fromUtf8(texto)), 1) << texto;
    }
    EXPECT_EQ(Quantas(doc, kNumero9001 + QStringLiteral("/9001")), 1);
    // Two lines have nothing to show for this plain distribution. The three-copy sheet therefore
    // expects 2 x 3 = 6, and the redistribution, which has those data, expects 0.
    EXPECT_EQ(Quantas(doc, QStringLiteral("Não se aplica")), 2);
    EXPECT_EQ(Quantas(doc, QStringLiteral("SEGREDO DE JUSTIÇA")), 0);
    EXPECT_EQ(Quantas(doc, QStringLiteral("RÉU PRESO")), 0);
    EXPECT_EQ(Quantas(doc, QStringLiteral("Sec. de Vara")), 0);

    // The unique number's 20 digits, without separators or check digit.
    const Barras barras = LerBarras(doc, QStringLiteral("CodigoBarras"));
    // 0000123-04.2026.8.26.0001 loses its hyphen and dots and keeps the rest in order: 0000123,
    // 04, 2026, 8, 26, 0001.
    EXPECT_EQ(barras.texto, QStringLiteral("00001230420268260001"));
    EXPECT_TRUE(barras.texto.startsWith(QStringLiteral("000012304")));
    // A floor rather than an exact count: it shows that bars are really drawn beside the text
    // without tying the test to one encoding.
    EXPECT_GT(barras.barras, 20);
}

TEST_F(Comprovantes, TresViasNumaFolha) {
    auto dialogo = Dialogo(QStringLiteral("9001"), 3);
    const relatorio::Documento doc = dialogo->PrepararProtocolo({}).Gerar();
    ASSERT_EQ(doc.NumeroPaginas(), 1);
    EXPECT_EQ(doc.titulo, QStringLiteral("Protocolo de Entrega (3 vias)"));
    EXPECT_EQ(Quantas(doc, QStringLiteral("PROTOCOLO DE ENTREGA - RESULTADO DA DISTRIBUIÇÃO")), 3);
    EXPECT_EQ(Quantas(doc, QStringLiteral("Usuário: distribuidor")), 3);
    EXPECT_EQ(Quantas(doc, QStringLiteral("Sem audiência cadastrada.")), 3);
    EXPECT_EQ(Quantas(doc, QStringLiteral("Não se aplica")), 6);
    // Starting from zero, the first copy's bars must lie lower than 80, and each following copy
    // more than 80 below the one before.
    double topoAnterior = 0;
    for (const QString& via : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
        // The three-copy layout numbers its bar code elements 1 to 3, whereas the single copy uses
        // the name without a suffix.
        const Barras barras = LerBarras(doc, QStringLiteral("CodigoBarras") + via);
        EXPECT_EQ(barras.texto, QStringLiteral("00001230420268260001")) << via.toStdString();
        // Each copy lies below the one before, within the sheet.
        EXPECT_GT(barras.topo, topoAnterior + 80) << via.toStdString();
        EXPECT_LT(barras.topo, doc.tamanho.height());
        topoAnterior = barras.topo;
    }
}

// A redistribution: its title and reason, the newest hearing, the newest
// origin row, the first precatory letter and the attached cases; the
// custody mark by the case or by its parties, the office's caption as each
// printer names a secretariat.
TEST_F(Comprovantes, RedistribuicaoComAudienciaOrigemCartaEApensos) {
    auto dialogo = Dialogo(QStringLiteral("9002"), 1);
    // The rows were inserted as 124 and then 123, so this order comes from sorting and not from
    // insertion.
    EXPECT_EQ(dialogo->ProcessosApensos,
              NumeroDoDemo(123) + QStringLiteral(", ") + NumeroDoDemo(124));

    struct Caso {
        bool reuPresoPelasPartes;
        QString rotuloSecretaria;
        int reuPreso;
    };
    // The case itself is not marked as in custody, only its party is. The first options ignore the
    // parties and expect no mark; the second take them into account and expect one.
    for (const Caso& caso : {Caso{false, QStringLiteral("Sec. de Vara"), 0},
                             Caso{true, QStringLiteral("Secretaria"), 1}}) {
        SCOPED_TRACE(caso.rotuloSecretaria.toStdString());
        // Both passes use the same dialog, so the second also shows that the caption and mark
        // follow the options of each call.
        const relatorio::Documento doc =
            dialogo->PrepararProtocolo({caso.reuPresoPelasPartes, caso.rotuloSecretaria}).Gerar();
        ASSERT_EQ(doc.NumeroPaginas(), 1);
        EXPECT_EQ(Quantas(doc, QStringLiteral("PROTOCOLO DE ENTREGA - REDISTRIBUIÇÃO")), 1);
        // The redistribution title has to replace the usual one, not be added to it.
        EXPECT_EQ(Quantas(doc, QStringLiteral("PROTOCOLO DE ENTREGA - RESULTADO DA DISTRIBUIÇÃO")),
                  0);
        EXPECT_EQ(Quantas(doc, QStringLiteral("Impedimento do juiz titular")), 1);
        // The reason of the redistribution takes the observation's place, so the observation
        // stored for this case must not be found.
        EXPECT_EQ(doc.ProcurarTrecho(QStringLiteral("Observação da petição")).size(), 0);
        EXPECT_EQ(Quantas(doc, QStringLiteral("Processos apensados: ") + dialogo->ProcessosApensos),
                  1);
        // Newest means the highest id, not the latest date: hearing 9005 on 20/01/2027 is chosen
        // over 9003 on 01/02/2027.
        EXPECT_EQ(Quantas(doc, QStringLiteral("20/01/2027 14:30   (Instrução e Julgamento)")), 1);
        // Of the two origin rows the later insert is printed, while for the precatory letters on
        // the next line it is the first. The two rules are opposite and must not be merged.
        EXPECT_EQ(Quantas(doc, QStringLiteral("0002222-33.2025.8.26.0100")), 1);
        EXPECT_EQ(Quantas(doc, QStringLiteral("CP 10/2026")), 1);
        EXPECT_EQ(Quantas(doc, QStringLiteral("Não se aplica")), 0);
        EXPECT_EQ(Quantas(doc, NumeroDoDemo(123)), 1);  // the reference case
        EXPECT_EQ(Quantas(doc, QStringLiteral("SEGREDO DE JUSTIÇA")), 1);
        EXPECT_EQ(Quantas(doc, QStringLiteral("RÉU PRESO")), caso.reuPreso);
        EXPECT_EQ(Quantas(doc, caso.rotuloSecretaria), 1);
        EXPECT_EQ(LerBarras(doc, QStringLiteral("CodigoBarras")).texto,
                  QStringLiteral("00004560720268260002"));
    }

    // The same dialog afterwards on a plain distribution: the design title
    // and the observation are back.
    dialogo->IdProcesso = QStringLiteral("9001");
    // Changing IdProcesso is enough to switch cases, since the data are read again at each
    // preparation. What the redistribution altered in the layout has to be restored, or its title
    // and reason would carry over.
    const relatorio::Documento doc = dialogo->PrepararProtocolo({}).Gerar();
    EXPECT_EQ(Quantas(doc, QStringLiteral("PROTOCOLO DE ENTREGA - RESULTADO DA DISTRIBUIÇÃO")), 1);
    EXPECT_EQ(doc.ProcurarTrecho(QStringLiteral("Pedido liminar de urgência")).size(), 1);
}

TEST_F(Comprovantes, ProtocoloEmPdf) {
    auto dialogo = Dialogo(QStringLiteral("9001"), 3);
    const QString arquivo = pasta.filePath(QStringLiteral("protocolo.pdf"));
    // Writes the file straight from the prepared protocol, without a preview window or a printer.
    dialogo->PrepararProtocolo({}).SalvarPdf(arquivo);
    QFile pdf(arquivo);
    // Fatal, because the checks on the content mean nothing if the file was not written.
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray conteudo = pdf.readAll();
    EXPECT_TRUE(conteudo.startsWith("%PDF"));
    // A lower bound that rules out a file holding little more than the PDF header.
    EXPECT_GT(conteudo.size(), 2000);
}

// ---------------------------------------------------------------- intermediate petition

TEST_F(Comprovantes, ProtocoloDePeticaoIntermediaria) {
    // Petition 9001 names its filer as free text; 9002 has none and points to party row 9002,
    // which leads to person 9001, CARLA RÉ. Its own person id is set to 1 on purpose, so that
    // reading the wrong column would print another name.
    ExecutarAdmin(QStringLiteral(
        "insert into tblPeticaoIntermediaria (intPeticaoIntermediariaId, intMunicipioComarcaId, intProcessoId,"
        "  intTipoPeticaoId, dtaPeticaIntermediaria, strObservacao, intQuantidadeDocumentos, bolSemCustas,"
        "  strParteNaoVinculada) values"
        " (9001, 2101, 9001, 1, '2026-12-18 10:00', 'Juntada de procuração', 2, 'S', 'PETICIONÁRIO LIVRE'),"
        " (9002, 2101, 9001, 1, '2026-12-18 11:00', null, 1, 'N', null);"
        "insert into tblProcessoParte (intProcessoParteId, intMunicipioComarcaId, intProcessoId, intParteId)"
        "  values (9002, 2101, 9001, 9001);"
        // The filer is read through the case's party row; a stale person id is not.
        "update tblPeticaoIntermediaria set intProcessoParteId = 9002, intParteId = 1"
        " where intPeticaoIntermediariaId = 9002"));
    // No case is assigned to this dialog: the petition's id is enough, and the case number is
    // reached through the petition.
    TFormSelecionaProcesso dialogo(janela.get());
    const relatorio::Documento tres =
        dialogo.PrepararProtocoloIntermediaria(9001, QStringLiteral("PROTOCOLO DE PETIÇÃO"), true)
            .Gerar();
    ASSERT_EQ(tres.NumeroPaginas(), 1);
    EXPECT_EQ(tres.titulo, QStringLiteral("Protocolo de Petição Intermediária (3 vias)"));
    for (const char* texto :
         {"PROTOCOLO DE PETIÇÃO", "Impresso em: 18/12/2026 17:59:00", "Usuário: distribuidor",
          "Peticionário", "PETICIONÁRIO LIVRE", "Adv não juntou custas pagas",
          "0000123-04.2026.8.26.0001 / 9001", "Juntada de Documentos", "Juntada de procuração"})
        EXPECT_EQ(Quantas(tres, QString::fromUtf8(texto)), 3) << texto;
    // In the petition's layout the three copies use elements 5 to 7, not the 1 to 3 of the
    // distribution protocol.
    for (const char* via : {"CodigoBarras5", "CodigoBarras6", "CodigoBarras7"})
        EXPECT_EQ(LerBarras(tres, QString::fromLatin1(via)).texto,
                  QStringLiteral("00001230420268260001"));

    const relatorio::Documento uma =
        dialogo.PrepararProtocoloIntermediaria(9002, QStringLiteral("PROTOCOLO DE PETIÇÃO"), false)
            .Gerar();
    EXPECT_EQ(Quantas(uma, QStringLiteral("Parte Autora")), 1);
    EXPECT_EQ(Quantas(uma, QStringLiteral("CARLA RÉ")), 1);
    // The notice follows bolSemCustas: 'S' on petition 9001 prints it, 'N' on 9002 does not.
    EXPECT_EQ(Quantas(uma, QStringLiteral("Adv não juntou custas pagas")), 0);

    // An unknown petition already fails in the preparation; Gerar is not called here.
    EXPECT_THROW(dialogo.PrepararProtocoloIntermediaria(987654, QStringLiteral("X"), false),
                 relatorio::ErroRelatorio);
}

// ---------------------------------------------------------------- simple receipts

TEST_F(Comprovantes, ReciboSimplesMantemOTituloDoChamador) {
    // The caller writes its title into the receipt before generating. A plain distribution such as
    // 9001 keeps that title, while a redistribution overrides it, as the three-copy test shows.
    TformComprovante recibo;
    recibo.IdProcesso = 9001;
    recibo.Titulo->texto = QStringLiteral("PROTOCOLO DE ENTREGA - DESMEMBRAMENTO");
    const relatorio::Documento doc = recibo.Gerar();
    ASSERT_EQ(doc.NumeroPaginas(), 1);
    // The simple receipt has its own paper size; the distribution protocol above is A4.
    EXPECT_EQ(doc.papel, QPageSize::Letter);
    for (const char* texto : {"PROTOCOLO DE ENTREGA - DESMEMBRAMENTO",
                              "Impresso em: 18/12/2026 17:59:00", "Usuário: distribuidor", "9001",
                              "0000123-04.2026.8.26.0001", "JOÃO AUTOR", "ANA ADVOGADA", "MARIA RÉ",
                              "Cartório", "ASSISTÊNCIA JUDICIÁRIA", "Pedido liminar de urgência"})
        EXPECT_EQ(Quantas(doc, QString::fromUtf8(texto)), 1) << texto;
    // No bar code on these receipts.
    for (const auto& item : doc.paginas[0].itens)
        EXPECT_NE(item.tipo, relatorio::ItemPagina::Tipo::Retangulo);
}

TEST_F(Comprovantes, ReciboDeTresViasDeUmaRedistribuicao) {
    TFormComprovante3Vias recibo;
    recibo.IdProcesso = 9002;
    // The title elements of the three copies are numbered 1, 3 and 4. All of them get the caller's
    // text, so the zero count below proves that each one was replaced.
    for (relatorio::Texto* titulo : {recibo.Titulo1, recibo.Titulo3, recibo.Titulo4})
        titulo->texto = QStringLiteral("PROTOCOLO DE ENTREGA - DESMEMBRAMENTO");
    const relatorio::Documento doc = recibo.Gerar();
    ASSERT_EQ(doc.NumeroPaginas(), 1);
    EXPECT_EQ(Quantas(doc, QStringLiteral("PROTOCOLO DE ENTREGA - REDISTRIBUIÇÃO")), 3);
    EXPECT_EQ(Quantas(doc, QStringLiteral("PROTOCOLO DE ENTREGA - DESMEMBRAMENTO")), 0);
    EXPECT_EQ(Quantas(doc, QStringLiteral("Impedimento do juiz titular")), 3);
    EXPECT_EQ(Quantas(doc, QStringLiteral("Sec. de Vara")), 3);
    EXPECT_EQ(Quantas(doc, QStringLiteral("SEGREDO DE JUSTIÇA")), 3);
    EXPECT_EQ(Quantas(doc, kNumero9002), 3);

    const QString arquivo = pasta.filePath(QStringLiteral("recibo.pdf"));
    // Uses the receipt that has already generated a document, so it also covers a second output
    // from the same object.
    recibo.SalvarPdf(arquivo);
    QFile pdf(arquivo);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
}

TEST_F(Comprovantes, ReciboDeProcessoInexistenteDizPorque) {
    TformComprovante recibo;
    recibo.IdProcesso = 987654;
    // The message is checked as well as the type, hence try and catch instead of EXPECT_THROW.
    // FAIL returns from the test rather than throwing, so the handler cannot swallow it.
    try {
        recibo.Gerar();
        FAIL() << "sem exceção";
    } catch (const relatorio::ErroRelatorio& erro) {
        EXPECT_EQ(erro.mensagem(),
                  QStringLiteral("Processo inexistente. Favor verifique o número !"));
    }
}

// ---------------------------------------------------------------- captions and values

// On every protocol and receipt, in one copy and in three, for a
// distribution and a redistribution, every caption keeps apart from its
// value and its neighbours on the line.
TEST_F(Comprovantes, NenhumRotuloEncontraSeuValor) {
    // The petition is needed only by the two intermediate-petition cases, so it is seeded here and
    // not in SetUp.
    ExecutarAdmin(QStringLiteral(
        "insert into tblPeticaoIntermediaria (intPeticaoIntermediariaId, intMunicipioComarcaId, intProcessoId,"
        "  intTipoPeticaoId, dtaPeticaIntermediaria, strObservacao, intQuantidadeDocumentos, bolSemCustas,"
        "  strParteNaoVinculada) values"
        " (9001, 2101, 9001, 1, '2026-12-18 10:00', 'Juntada de procuração', 2, 'S', 'PETICIONÁRIO LIVRE')"));
    struct Caso {
        const char* nome;
        // A std::function, since most of the lambdas capture the fixture or the local dialog. The
        // document is returned by value and so outlives the dialog or receipt that made it;
        // generation is delayed until the loop, under the trace of its own case.
        std::function<relatorio::Documento()> gerar;
    };
    // Declared before the table because two of the lambdas hold it by reference and run later, in
    // the loop.
    TFormSelecionaProcesso intermediaria(janela.get());
    const std::vector<Caso> casos = {
        {"protocolo de uma via, distribuição",
         [&] { return Dialogo(QStringLiteral("9001"), 1)->PrepararProtocolo({}).Gerar(); }},
        {"protocolo de três vias, redistribuição",
         [&] { return Dialogo(QStringLiteral("9002"), 3)->PrepararProtocolo({}).Gerar(); }},
        {"protocolo de petição intermediária, três vias",
         [&] {
             return intermediaria
                 .PrepararProtocoloIntermediaria(9001, QStringLiteral("PROTOCOLO DE PETIÇÃO"), true)
                 .Gerar();
         }},
        {"protocolo de petição intermediária, uma via",
         [&] {
             return intermediaria
                 .PrepararProtocoloIntermediaria(9001, QStringLiteral("PROTOCOLO DE PETIÇÃO"),
                                                 false)
                 .Gerar();
         }},
        {"recibo simples",
         [] {
             TformComprovante recibo;
             recibo.IdProcesso = 9001;
             return recibo.Gerar();
         }},
        {"recibo de três vias",
         [] {
             TFormComprovante3Vias recibo;
             recibo.IdProcesso = 9002;
             return recibo.Gerar();
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const relatorio::Documento doc = caso.gerar();
        // A document with no pages has no captions to compare and must not count as separated.
        ASSERT_GE(doc.NumeroPaginas(), 1);
        EXPECT_TRUE(TextosSeparados(doc));
    }
}

// ---------------------------------------------------------------- re-issue from the main window

TEST_F(Comprovantes, ReemissaoPeloMenuMostraAPrevia) {
    // A modal window blocks the call that opens it, so both handlers are registered beforehand:
    // the dialog's before the menu click, and the preview's inside it, before the Enter that leads
    // to the preview.
    bool previaAberta = false;
    AoAbrirModal<TFormSelecionaProcesso>([&previaAberta](TFormSelecionaProcesso* dialogo) {
        AoAbrirModal<relatorio::JanelaPrevia>([&previaAberta](relatorio::JanelaPrevia* previa) {
            previaAberta = true;
            // Closes the preview so that the nested modal calls can return and the menu click can
            // finish.
            previa->reject();
        });
        // F2 leaves the unique-number mode, so the "9002" typed next is taken as the case's id.
        Tecla(dialogo->edtPesquisa, Qt::Key_F2);
        dialogo->edtPesquisa->setText(QStringLiteral("9002"));
        Tecla(dialogo->edtPesquisa, Qt::Key_Return);
    });
    // The menu item is the main window's; its session is the distribution desk's.
    TFormPrincipal principal;
    // The session must be ready before the click, because the menu handler works with the main
    // window's session and not with the fixture's.
    PrepararSessaoPerfil(principal.Sessao, Banco(), kDistribuidor);
    principal.Reemissodeprotocolo1Click();
    // Without this flag the test would pass even if the preview never opened, as the checks inside
    // a handler run only when its window appears.
    EXPECT_TRUE(previaAberta);
    EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Ultima().toStdString();
}

}  // namespace

namespace {

// The dialog's keys reach it from the copies and the buttons as from the edits, each found by
// its name: F2 and F3 change the numbering, Enter prints.
TEST_F(Comprovantes, TeclasDoDialogoNasViasENosBotoes) {
    TFormSelecionaProcesso dialogo(janela.get());
    dialogo.show();
    // The two radio buttons are listed besides their group, because a key goes to the control
    // holding the focus and that may be a child of the group.
    for (const char* nome :
         {"rdgImpressao1Via", "rdgImpressao3Vias", "rdgImpressao", "btnImprimir", "btnCancelar"}) {
        SCOPED_TRACE(nome);
        auto* controle = dialogo.findChild<QWidget*>(QLatin1String(nome));
        // The lookup is by object name, so renaming a control in the dialog stops the test here
        // instead of sending a key to null.
        ASSERT_NE(controle, nullptr);
        Tecla(controle, Qt::Key_F2);
        EXPECT_FALSE(dialogo.ModoNumeroUnico());
        // Ending each round in unique-number mode means that the F2 of the next control has a real
        // change to make.
        Tecla(controle, Qt::Key_F3);
        EXPECT_TRUE(dialogo.ModoNumeroUnico());
    }
    auto* umaVia = dialogo.findChild<QWidget*>(QStringLiteral("rdgImpressao1Via"));
    // The loop left the dialog in unique-number mode; F2 returns it to ids so that "9002" can be
    // found.
    Tecla(umaVia, Qt::Key_F2);
    dialogo.edtPesquisa->setText(QStringLiteral("9002"));
    // Enter is sent to the radio button, not to the edit that holds the text, and must still
    // search for the case and accept it.
    Tecla(umaVia, Qt::Key_Return);
    EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Ultima().toStdString();
    EXPECT_FALSE(dialogo.Cancelado);
    EXPECT_EQ(dialogo.IdProcesso, QStringLiteral("9002"));
}

}  // namespace
