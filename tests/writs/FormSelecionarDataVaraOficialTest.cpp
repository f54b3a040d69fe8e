// The writ reports run from their filter dialog on the demonstration writs,
// logged on as the profiles whose menus open them: the registry office's
// clerk (his office fixed), the central of writs (only its courts' writs) and
// the bailiff's role. The pages are read from the laid-out document.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/FormRelatorioBasico.h"
#include "support/EscolhaArquivoRoteiro.h"
#include "writs/FormSelecionarDataVaraOficial.h"

using namespace relatorio_mandados;

namespace {

QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
    QStringList textos;
    for (int p = 0; p < doc.NumeroPaginas(); ++p)
        for (const auto& item : doc.ItensDoElemento(p, elemento)) textos.append(item.texto);
    return textos;
}

class FormSelecionarDataVaraOficialTest : public AmbienteFormularios {
  protected:
    // The dialog of a kind, shown, its reports laid out instead of previewed.
    std::unique_ptr<TFormSelecionarDataVaraOficial> Abrir(int tipo, const char* titulo = "") {
        auto dialogo = std::make_unique<TFormSelecionarDataVaraOficial>(janela.get());
        dialogo->PrepararTipo(tipo, QString::fromUtf8(titulo));
        dialogo->Mostrar = [this](TFormRelatorioBasico& relatorio) {
            documentos.push_back(relatorio.Gerar());
        };
        dialogo->AbrirArquivo = [this](const QString& arquivo) { abertos << arquivo; };
        dialogo->show();
        return dialogo;
    }
    static void Periodo(TFormSelecionarDataVaraOficial& d, QDate inicio, QDate fim) {
        d.DataInicial->SetDate(inicio.startOfDay());
        d.DataFinal->SetDate(fim.startOfDay());
    }
    const relatorio::Documento& Ultimo() { return documentos.back(); }

    std::vector<relatorio::Documento> documentos;
    QStringList abertos;
};

const QDate kMaio1(2024, 5, 1);
const QDate kMaio31(2024, 5, 31);

// The clerk's own office is fixed; his writs are counted by bailiff and zone,
// the cancelled one left out; "Urgentes" and a shorter period narrow them.
// A missing period stops the report with its message.
TEST_F(FormSelecionarDataVaraOficialTest, QuantitativoPorOficialDoEscrivao) {
    EntrarComo(kEscrivao);
    auto d = Abrir(kQuantitativoPorOficial,
                   "Relatório de Quantitativo de Mandados por Oficial de Justiça");
    EXPECT_EQ(d->intSecretariaId->LookupValue(), QStringLiteral("1"));
    EXPECT_FALSE(d->intSecretariaId->isEnabled());
    EXPECT_FALSE(d->CkSecretaria->isEnabled());
    EXPECT_TRUE(d->ckOficial->isChecked());

    d->btnImprimirClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Informe o período.")});
    EXPECT_TRUE(documentos.empty());

    mensagens.Limpar();
    Periodo(*d, kMaio1, kMaio31);
    d->btnImprimirClick();
    ASSERT_EQ(documentos.size(), 1u) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("strOficialJustica")),
              (QStringList{"Marta Ribeiro Azevedo", "Rogério Pimentel Vasconcelos"}));
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("strZonaGeografica")),
              (QStringList{"Zona Rural", "Centro", "Zona Rural"}));
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("TOTAL")), (QStringList{"1", "2", "1"}));
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("TotalOficial")), (QStringList{"1", "3"}));
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("TotalGeral")), QStringList{"4"});
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("lblSecretaria")).value(0),
              QStringLiteral("Cartório do 1º Ofício"));
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("lblPeriodo")).value(0),
              QStringLiteral("Período de Movimentação Expediente: de: 01/05/2024 a 31/05/2024"));

    // The dialog stays open for the next report.
    d->rdBtnUrgente->setChecked(true);
    d->btnImprimirClick();
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("TotalGeral")), QStringList{"1"});
    EXPECT_TRUE(Textos(Ultimo(), QStringLiteral("Titulo")).value(0).endsWith(u" - Urgentes"));
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("TipoMandado")).value(0),
              QStringLiteral("Mandados Urgentes"));

    d->rdBtnTodos->setChecked(true);
    Periodo(*d, kMaio1, QDate(2024, 5, 10));
    d->btnImprimirClick();
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("TotalGeral")), QStringList{"2"});
    EXPECT_TRUE(mensagens.Textos().isEmpty());
}

// The writs still with their bailiffs, for the central of writs: the
// central's bailiff is named as such, a writ not yet due shows no delay.
TEST_F(FormSelecionarDataVaraOficialTest, NaoDevolvidosPelaCentral) {
    EntrarComoPapel(QStringLiteral("rolCentralMandados"));
    sessao->AoConsultarMenuVisivel = [](const QString& menu) {
        return menu == QStringLiteral("menuCentraldeMandados");
    };
    // The first office's court works with the central from now on.
    ExecutarAdmin(
        QStringLiteral("update tblVara set bolUsaCentralMandados = 'S' where intVaraId = 1"
                       " and intMunicipioComarcaId = 2101"));
    auto central = Abrir(kNaoDevolvidos);
    ASSERT_FALSE(central->chkSituacaoAtual->isHidden());
    central->chkSituacaoAtual->setChecked(true);
    central->btnImprimirClick();
    ASSERT_EQ(documentos.size(), 1u) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("intMandadoId")),
              (QStringList{"9107", "9160", "9102"}));
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("lblOficialJustica")),
              (QStringList{"MARTA RIBEIRO AZEVEDO (central de mandados)",
                           "ROGÉRIO PIMENTEL VASCONCELOS"}));
    const QStringList atrasos = Textos(Ultimo(), QStringLiteral("IntDiasCriacao"));
    // 9107 was sent yesterday with 30 days to go: its cell prints nothing; 9160
    // had five days, ten days ago; 9102 one day, in 2024.
    ASSERT_EQ(atrasos.size(), 2);
    EXPECT_GT(atrasos[0].toInt(), 0);
    EXPECT_GT(atrasos[1].toInt(), atrasos[0].toInt());
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("TotalSecretaria")), QStringList{"3"});
    EXPECT_TRUE(mensagens.Textos().isEmpty());
}

// Type 4's grand total is the sum of its two columns; type 7 groups and
// totals by office, and both leave the office free for the clerk.
TEST_F(FormSelecionarDataVaraOficialTest, PartesIntimadasESituacaoPorOficialPorSecretaria) {
    EntrarComo(kEscrivao);
    auto partes = Abrir(kPartesIntimadas);
    EXPECT_TRUE(partes->CkSecretaria->isChecked());
    Periodo(*partes, kMaio1, QDate(2024, 5, 12));
    partes->btnImprimirClick();
    ASSERT_EQ(documentos.size(), 1u) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("QtdIntimada")), (QStringList{"1", "1"}));
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("QtdNaoIntimada")), (QStringList{"1", "2"}));
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("TotalLinha")), (QStringList{"2", "3"}));
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("TotalIntimadas")), QStringList{"2"});
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("TotalNaoIntimadas")), QStringList{"3"});
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("SomaTotal")), QStringList{"5"});
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("lblPeriodo")).value(0),
              QStringLiteral("Período de Distribuição Expediente: de 01/05/2024 a 12/05/2024"));

    auto situacao = Abrir(kSituacaoPorOficial);
    EXPECT_TRUE(situacao->CkSecretaria->isChecked());
    Periodo(*situacao, kMaio1, kMaio31);
    situacao->btnImprimirClick();
    ASSERT_EQ(documentos.size(), 2u) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("strCartorioGrupo")),
              (QStringList{"Cartório do 1º Ofício", "Secretaria da 2ª Vara Criminal"}));
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("TotalSecretaria")), (QStringList{"4", "1"}));
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("TotalOficial")), (QStringList{"1", "3", "1"}));
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("TotalGeral")), QStringList{"5"});
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("strCartorio")).value(0),
              QStringLiteral("Todas as Secretarias"));
    EXPECT_TRUE(mensagens.Textos().isEmpty());
}

// From the bailiff's own menu the bailiff is the user's: his name alone in
// the list, "Todos" off, and only his writs counted.
TEST_F(FormSelecionarDataVaraOficialTest, OficialDoMenuDoOficialFicaFixo) {
    const UsuarioPapel oficial = UsuarioDoPapel(Admin(), QStringLiteral("rolOficialJustica"));
    ExecutarAdmin(QStringLiteral("update tblOficialJustica set intUsuarioId = %1"
                                 " where intOficialJusticaId = 1")
                      .arg(oficial.usuarioId));
    EntrarComo(oficial);
    auto d = std::make_unique<TFormSelecionarDataVaraOficial>(janela.get());
    d->PrepararTipo(kQuantitativoPorOficial, QString());
    d->FixarOficialDoUsuario();
    d->Mostrar = [this](TFormRelatorioBasico& relatorio) {
        documentos.push_back(relatorio.Gerar());
    };
    d->show();
    EXPECT_EQ(d->OficialJusticaFixo, QStringLiteral("1"));
    EXPECT_FALSE(d->ckOficial->isEnabled());
    EXPECT_FALSE(d->ckOficial->isChecked());
    EXPECT_FALSE(d->intOficialJusticaId->isEnabled());
    EXPECT_EQ(d->intOficialJusticaId->Linhas().Linhas.size(), 1);
    EXPECT_EQ(d->intOficialJusticaId->DisplayValue(),
              QStringLiteral("ROGÉRIO PIMENTEL VASCONCELOS"));
    // The role's clerk works in the 1st office, which he then reports on
    // alone; otherwise every office counts (9108 is of the 2nd).
    const bool cartorioFixo = !d->CkSecretaria->isEnabled();
    if (!cartorioFixo) {
        d->CkSecretaria->setChecked(true);
        d->CkSecretariaClick();
    }
    Periodo(*d, kMaio1, kMaio31);
    d->btnImprimirClick();
    ASSERT_EQ(documentos.size(), 1u) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("strOficialJustica")),
              QStringList{"Rogério Pimentel Vasconcelos"});
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("TotalGeral")),
              QStringList{cartorioFixo ? QStringLiteral("3") : QStringLiteral("4")});
}

// The productivity report as the bailiff's role: every returned writ of the
// period, and the file the user picks with the exact header, one line a
// writ, the question that opens it.
TEST_F(FormSelecionarDataVaraOficialTest, ProdutividadeGravaOArquivoEPerguntaSeAbre) {
    EntrarComoPapel(QStringLiteral("rolOficialJustica"));
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    EscolhaArquivoRoteiro escolha;
    escolha.resposta = pasta.filePath(QStringLiteral("produtividade"));
    mensagens.Responder(Resposta::Sim);

    auto d = Abrir(kProdutividade);
    EXPECT_TRUE(d->rbMovimentacao->isHidden());
    d->CkSecretaria->setChecked(false);
    d->CkSecretariaClick();
    d->intSecretariaId->SetLookupValue(QStringLiteral("1"));
    Periodo(*d, kMaio1, kMaio31);
    d->btnImprimirClick();
    ASSERT_EQ(documentos.size(), 1u) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("intMandadoId")),
              (QStringList{"9106", "9103", "9105"}));
    EXPECT_EQ(Textos(Ultimo(), QStringLiteral("intDifDias")), (QStringList{"10", "4", "4"}));

    const QString arquivo = escolha.resposta + QStringLiteral(".csv");
    EXPECT_EQ(escolha.filtros, QStringList{QStringLiteral("Arquivo do Excel (*.csv)")});
    EXPECT_EQ(mensagens.Textos(), QStringList{PerguntaAbrirCsv(arquivo)});
    EXPECT_EQ(abertos, QStringList{arquivo});
    QFile lido(arquivo);
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    const QByteArray bytes = lido.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList linhas =
        QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas[0], kCabecalhoCsvProdutividade);
    EXPECT_EQ(linhas[1].split(u';'),
              (QStringList{"Vila Quiraz", "3077", "Marta Ribeiro Azevedo", "128",
                           linhas[1].split(u';').value(4), "Cartório do 1º Ofício", "9106",
                           "10/05/2024 08:00:00", "20/05/2024 09:00:00", "10",
                           "Cumprido - Intimados os Selecionados"}));

    // No rows: no file is asked for and no question.
    mensagens.Limpar();
    Periodo(*d, QDate(2020, 1, 1), QDate(2020, 1, 31));
    d->btnImprimirClick();
    EXPECT_EQ(escolha.filtros.size(), 1);
    EXPECT_TRUE(mensagens.Textos().isEmpty());
}

}  // namespace
