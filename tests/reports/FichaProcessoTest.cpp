// The case sheet of the summary and the complete record of the reports
// menus, read from their page models.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "framework/AmbienteFormularios.h"
#include "framework/FormParametroConsulta.h"
#include "reports/FormRelatorioCadastroProcesso.h"
#include "reports/FormRelatorioConsulta.h"
#include "shell/LancadorFichaProcesso.h"
#include "support/PaginasTeste.h"

namespace {

// The demonstration's case 321 (sector 2): movements, newest first, on
// 20/03 (old style), 10/03 (internal national), 06/03 (national,
// cancelled), 05/03 (national), 01/03 (old style); distributed on 20/02
// to the 1st office and redistributed on 02/05 to the criminal secretariat;
// a plaintiff with two lawyers, a defendant without, a defendant with one.
// 322 is under secrecy and shares the plaintiff, TEOBALDO FICHEIRO NUNES.
// The parties and their lawyers are this fixture's, and case 921 of
// another district with the same plaintiff.
class FichaProcessoTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        ExecutarAdmin(QStringLiteral(
            "insert into tblParte (intParteId, strParte, intTipoParteId, intMunicipioComarcaId)\n"
            "values (3211, 'TEOBALDO FICHEIRO NUNES', 1, 2101),\n"
            "       (3212, 'IMOBILIÁRIA RECANTO LTDA', 2, 2101),\n"
            "       (3213, 'CLEIDE MORAIS FICHEIRO', 1, 2101);\n"
            "insert into tblProcessoParte (intProcessoParteId, intMunicipioComarcaId, "
            "intProcessoId, intParteId,\n"
            "                              bolParteExcluida, intTipoParticipacaoId)\n"
            "values (3211, 2101, 321, 3211, 'N', 1), (3212, 2101, 321, 3212, 'N', 2),\n"
            "       (3213, 2101, 321, 3213, 'N', 2), (3221, 2101, 322, 3211, 'N', 1);\n"
            "insert into tblProcessoParteAdvogado (intProcessoParteId, intAdvogadoId, "
            "intTipoAdvogadoId)\n"
            "values (3211, 1, 1), (3211, 2, 1), (3213, 2, 1), (3221, 1, 1);\n"
            // The same plaintiff in a case of another district.
            "insert into tblProcesso (intProcessoId, intMunicipioComarcaId, strNumeroUnico, "
            "dtaAbertura, intSetorId)\n"
            "values (921, 2102, '00009213020258264101', '2025-02-20', 2);\n"
            "insert into tblProcessoParte (intProcessoParteId, intMunicipioComarcaId, "
            "intProcessoId, intParteId,\n"
            "                              bolParteExcluida, intTipoParticipacaoId)\n"
            "values (9211, 2102, 921, 3211, 'N', 1);"));
        // The sheet is printed from the registry office's reports menu.
        EntrarComo(kEscrivao);
    }

    // The texts an element prints over the whole document, blanks left out.
    static QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
        QStringList textos;
        for (int p = 0; p < doc.NumeroPaginas(); ++p)
            for (const auto& item : doc.ItensDoElemento(p, elemento))
                if (!item.texto.trimmed().isEmpty()) textos.append(item.texto);
        return textos;
    }
    // The page of each printed text of an element.
    static QList<int> Paginas(const relatorio::Documento& doc, const QString& elemento) {
        QList<int> paginas;
        for (int p = 0; p < doc.NumeroPaginas(); ++p)
            for (const auto& item : doc.ItensDoElemento(p, elemento))
                if (!item.texto.trimmed().isEmpty()) paginas.append(p);
        return paginas;
    }

    // A builder row entered as the clerk does, then "&Imprimir".
    static void PedirParteContendo(TFormParametroConsulta& form, const QString& nome) {
        form.InserirClick();
        form.cboCampoEnter();
        form.cboCampo->setCurrentIndex(form.cboCampo->findText(QStringLiteral("Parte")));
        form.cboCampoChange();
        form.cboCampoExit();
        form.cboOperadorEnter();
        form.cboOperador->setCurrentIndex(form.cboOperador->findText(QStringLiteral("Contém")));
        form.cboOperadorChange();
        form.edtConteudo->setText(nome);
        form.SpeedButton1Click();
        form.ImprimirClick();
    }
};

// One report printed again and again with other settings: the limit keeps
// the newest movements with the gaps counted over the whole case; a user of
// another sector loses the internal movement; the cancelled one never
// prints; nothing of an earlier print stays in the statement.
TEST_F(FichaProcessoTest, MovimentacoesDaFicha) {
    struct Caso {
        const char* nome;
        int setor;
        int limite;
        QStringList complementos;
        QStringList dias;
    };
    const QString d20 = QStringLiteral("Conclusos para despacho.");
    const QString d10 = QStringLiteral("Remetidos ao gabinete.");
    const QString d05 = QStringLiteral("Juntado o contrato de locação.");
    const QString d01 = QStringLiteral("Autos registrados.");
    const Caso casos[] = {
        {"mesmo setor, as 3 últimas",
         2,
         3,
         {d20, d10, d05},
         {"10 dias após", "5 dias após", "4 dias após"}},
        {"outro setor, todas",
         7,
         0,
         {d20, d05, d01},
         {"10 dias após", "4 dias após", "0 dias após"}},
        {"mesmo setor, todas",
         2,
         0,
         {d20, d10, d05, d01},
         {"10 dias após", "5 dias após", "4 dias após", "0 dias após"}},
        {"outro setor, as 2 últimas", 7, 2, {d20, d05}, {"10 dias após", "4 dias após"}},
    };
    TFormRelatorioCadastroProcesso ficha;
    ficha.ProcessoId = 321;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sessao->SetorId = c.setor;
        ficha.LimiteMovimentos = c.limite;
        const relatorio::Documento doc = ficha.Gerar();
        EXPECT_EQ(Textos(doc, QStringLiteral("strMovimentacao")), c.complementos);
        EXPECT_EQ(Textos(doc, QStringLiteral("intDiasMovAnterior")), c.dias);
    }
}

// The rest of the sheet: title, legal aid, parties with the lawyer caption
// once per party, both distributions newest first.
TEST_F(FichaProcessoTest, PartesEDistribuicoesDaFicha) {
    TFormRelatorioCadastroProcesso ficha;
    ficha.ProcessoId = 321;
    const relatorio::Documento doc = ficha.Gerar();
    EXPECT_EQ(Textos(doc, QStringLiteral("Titulo")),
              QStringList{QStringLiteral("FICHA COMPLETA DO PROCESSO")});
    EXPECT_EQ(Textos(doc, QStringLiteral("lblAssistencia")),
              QStringList{QStringLiteral("ASSISTÊNCIA JUDICIÁRIA")});
    EXPECT_EQ(Textos(doc, QStringLiteral("strParte")),
              (QStringList{QStringLiteral("TEOBALDO FICHEIRO NUNES"),
                           QStringLiteral("IMOBILIÁRIA RECANTO LTDA"),
                           QStringLiteral("CLEIDE MORAIS FICHEIRO")}));
    EXPECT_EQ(Textos(doc, QStringLiteral("stradvogado")).size(), 3);
    EXPECT_EQ(Textos(doc, QStringLiteral("lblAdvogado")),
              (QStringList{QStringLiteral("Advogado(s)"), QStringLiteral("Advogado(s)")}));
    EXPECT_EQ(Textos(doc, QStringLiteral("strCartorio")),
              (QStringList{QStringLiteral("Secretaria da 2ª Vara Criminal"),
                           QStringLiteral("Cartório do 1º Ofício")}));
    EXPECT_TRUE(TextosSeparados(doc));
}

// From the menu: the cases of the district whose party contains the name,
// never one under secrecy, one a page with only its latest distribution, the secretariat's
// caption and the cancelled certificate's situation; a name that matches
// nothing says so and shows the builder again, until it is closed.
TEST_F(FichaProcessoTest, FichaCompletaPeloConstrutor) {
    QList<relatorio::Documento> impressos;
    int mostrado = 0;
    AoAbrirModal<TFormParametroConsulta>([&](TFormParametroConsulta* form) {
        ++mostrado;
        AoAbrirModal<TFormParametroConsulta>([&](TFormParametroConsulta* form) {
            ++mostrado;
            AoAbrirModal<TFormParametroConsulta>([&](TFormParametroConsulta* form) {
                ++mostrado;
                form->FecharClick();
            });
            PedirParteContendo(*form, QStringLiteral("nome que ninguém tem"));
        });
        PedirParteContendo(*form, QStringLiteral("ficheiro"));
    });
    LancarFichaCompleta(janela.get(), [&](TFormRelatorioBasico& relatorio) {
        impressos.append(relatorio.Gerar());
    });
    EXPECT_EQ(mostrado, 3);
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Nenhum registro encontrado")});
    ASSERT_EQ(impressos.size(), 1);
    const relatorio::Documento& doc = impressos.front();
    EXPECT_EQ(Textos(doc, QStringLiteral("Titulo")).value(0),
              QStringLiteral("CONSULTA DE PROCESSO"));
    EXPECT_EQ(Textos(doc, QStringLiteral("intProcessoId")), QStringList{QStringLiteral("321")});
    EXPECT_EQ(Textos(doc, QStringLiteral("strCartorio")),
              QStringList{QStringLiteral("Secretaria da 2ª Vara Criminal")});
    EXPECT_EQ(Textos(doc, QStringLiteral("lblCartorio")),
              QStringList{QStringLiteral("Sec. de Vara")});
    EXPECT_EQ(Textos(doc, QStringLiteral("lblAdvogado")),
              (QStringList{QStringLiteral("Advogado(s)"), QStringLiteral("Advogado(s)")}));
    EXPECT_EQ(Textos(doc, QStringLiteral("stradvogado")).size(), 3);
    EXPECT_EQ(Textos(doc, QStringLiteral("strMovimento")),
              (QStringList{QStringLiteral("Remetidos ao gabinete."),
                           QStringLiteral("Juntado o contrato de locação.")}));
    EXPECT_EQ(Textos(doc, QStringLiteral("StrCda")),
              (QStringList{QStringLiteral("2024000321"), QStringLiteral("2024000322")}));
    EXPECT_EQ(Textos(doc, QStringLiteral("BolCancelado")),
              QStringList{QStringLiteral("Cancelado")});
    EXPECT_TRUE(TextosSeparados(doc));
}

// Several cases, one a page, in the district only: the chosen ids are bound
// as one list; a case under secrecy among them prints nothing; the office
// that is no secretariat is a "Cartório".
TEST_F(FichaProcessoTest, ConsultaUmProcessoPorPagina) {
    EXPECT_EQ(ProcessosDaCondicao(QStringLiteral(" viewProcessoParteAdvogado.intProcessoId in "
                                                 "(:vc1, :vc2)"),
                                  {321, 322}),
              QList<int>{321});
    TFormRelatorioConsulta consulta;
    consulta.FiltrarProcessos({123, 321, 322});
    const relatorio::Documento doc = consulta.Gerar();
    EXPECT_EQ(Textos(doc, QStringLiteral("intProcessoId")),
              (QStringList{QStringLiteral("123"), QStringLiteral("321")}));
    const QList<int> paginas = Paginas(doc, QStringLiteral("intProcessoId"));
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_LT(paginas[0], paginas[1]);
    EXPECT_EQ(Textos(doc, QStringLiteral("lblCartorio")).value(0), QStringLiteral("Cartório"));
}

}  // namespace
