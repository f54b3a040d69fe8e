#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <optional>
#include <vector>

#include "framework/AmbienteFormularios.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/LancamentoRelatorio.h"
#include "records/FormEscolherProcessoNovo2.h"
#include "reports/FormRelatorioAdvogado.h"
#include "reports/FormRelatorioOrigemTipificacao.h"
#include "reports/FormSelecionarParte.h"
#include "reports/FormSelecionarParte2.h"
#include "support/PaginasTeste.h"

namespace {

// The demonstration district: JOSÉ APARECIDO DA SILVA (party 1) is the
// plaintiff of case 123 (1st office, where SEBASTIÃO ROCHA FILHO was
// excluded), the defendant of case 124 (1st office) and the victim (an
// active side) of case 202 (2nd criminal office). CARLOS EDUARDO NUNES
// (party 11) is the defendant of case 201 with article 157 § 2º.
// The party reports of the registry office's menu, printed by its clerk.
class RelatoriosPartesTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }

    static QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
        QStringList textos;
        for (int p = 0; p < doc.NumeroPaginas(); ++p)
            for (const auto& item : doc.ItensDoElemento(p, elemento)) textos.append(item.texto);
        return textos;
    }
    static QString Unico(const relatorio::Documento& doc, const QString& elemento) {
        const QStringList t = Textos(doc, elemento);
        return t.size() == 1 ? t[0] : QStringLiteral("<%1 vezes>").arg(t.size());
    }

    // Searches the name in the dialog and keeps the documents its
    // "&Imprimir" lays out, twice each (a second layout must repeat nothing).
    template <typename Dialogo>
    FormCriado<Dialogo> Dialogo_(const QString& nome) {
        auto dialogo = TFormModelo::Criar<Dialogo>(janela.get());
        dialogo->MostrarRelatorio = [this](TFormRelatorioBasico& r, QWidget*) {
            documentos.push_back(r.Gerar());
            documentos.push_back(r.Gerar());
        };
        dialogo->edtParte->setText(nome);
        dialogo->btnPesquisarClick();
        return dialogo;
    }

    std::vector<relatorio::Documento> documentos;
};

// "PROCESSOS POR PARTE" from its dialog: the side keeps the cases where the
// party takes it, each with all its parties not excluded; "Somente processos
// desta vara" keeps the office's cases (the clerk's; the distribution desk,
// with no office, is not offered the box); the summary counts cases, not
// party lines, and a second layout counts the same.
TEST_F(RelatoriosPartesTest, ProcessosPorParte) {
    struct Caso {
        const char* nome;
        const char* polo;
        std::optional<int> cartorio;  // the clerk's office, with the box checked
        QStringList processos;
        QStringList partes;
    };
    const Caso casos[] = {
        {"todos",
         "Todos",
         std::nullopt,
         {"123", "202", "124"},
         {"JOSÉ APARECIDO DA SILVA", "MARIA DAS GRAÇAS PEREIRA",
          "MINISTÉRIO PÚBLICO DO ESTADO DE SERRAVELA", "JOSÉ APARECIDO DA SILVA",
          "JOÃO BATISTA FERREIRA", "COMERCIAL QUIRAZ LTDA", "JOSÉ APARECIDO DA SILVA"}},
        {"autor (a vítima também)",
         "Autor",
         std::nullopt,
         {"123", "202"},
         {"JOSÉ APARECIDO DA SILVA", "MARIA DAS GRAÇAS PEREIRA",
          "MINISTÉRIO PÚBLICO DO ESTADO DE SERRAVELA", "JOSÉ APARECIDO DA SILVA",
          "JOÃO BATISTA FERREIRA"}},
        {"réu, com todas as partes do processo",
         "Reu",
         std::nullopt,
         {"124"},
         {"COMERCIAL QUIRAZ LTDA", "JOSÉ APARECIDO DA SILVA"}},
        {"só o 1º ofício",
         "Todos",
         1,
         {"123", "124"},
         {"JOSÉ APARECIDO DA SILVA", "MARIA DAS GRAÇAS PEREIRA", "COMERCIAL QUIRAZ LTDA",
          "JOSÉ APARECIDO DA SILVA"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        documentos.clear();
        EntrarComo(c.cartorio ? kEscrivao : kDistribuidor);
        auto dialogo = Dialogo_<TFormSelecionarParte>(QStringLiteral("josé aparecido"));
        ASSERT_EQ(dialogo->SqlPartes->RecordCount(), 1);
        EXPECT_EQ(dialogo->lblPartes->text(), QStringLiteral("Partes encontradas: 1"));
        EXPECT_EQ(dialogo->chkSomenteVara->isHidden(), !c.cartorio.has_value());
        dialogo->findChild<QRadioButton*>(QString::fromLatin1(c.polo))->setChecked(true);
        dialogo->chkSomenteVara->setChecked(c.cartorio.has_value());
        dialogo->btnImprimirClick();
        EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Ultima().toStdString();
        ASSERT_EQ(documentos.size(), 2u);
        for (const relatorio::Documento& doc : documentos) {
            EXPECT_EQ(Textos(doc, QStringLiteral("intProcessoId")), c.processos);
            EXPECT_EQ(Textos(doc, QStringLiteral("strParte")), c.partes);
            EXPECT_EQ(Unico(doc, QStringLiteral("QRExprProcessos")),
                      QString::number(c.processos.size()));
            EXPECT_EQ(Textos(doc, QStringLiteral("strParteEscolhida")).value(0),
                      QStringLiteral("JOSÉ APARECIDO DA SILVA - Id: 1"));
            EXPECT_EQ(Unico(doc, QStringLiteral("Titulo")), QStringLiteral("PROCESSOS POR PARTE"));
        }
        // The unique numbers, padded to 25 characters, head each case.
        QStringList numeros;
        for (const QString& processo : c.processos)
            numeros.append(QStringLiteral("0000") + processo);
        QStringList impressos = Textos(documentos[0], QStringLiteral("strNumeroUnico"));
        for (QString& numero : impressos) {
            EXPECT_EQ(numero.size(), 25) << numero.toStdString();
            numero.truncate(7);
        }
        EXPECT_EQ(impressos, numeros);
    }
}

// The dialogs' refusals: no name, a status asked for but not chosen, nothing
// to print; none of them searches or prints.
TEST_F(RelatoriosPartesTest, RecusasDosDialogos) {
    struct Caso {
        const char* nome;
        QString parte;
        bool umStatus;
        bool imprimir;
        QString mensagem;
    };
    const Caso casos[] = {
        {"nome em branco", QStringLiteral("   "), false, false,
         QStringLiteral("Por favor, informe o nome a ser pesquisado.")},
        {"status sem escolha", QStringLiteral("josé"), true, false,
         QStringLiteral("Por favor, selecione o status do processo.")},
        {"imprimir sem parte", QString(), false, true,
         QStringLiteral("Por favor, selecione uma parte para impressão do relatório.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        mensagens.Limpar();
        TFormSelecionarParte dialogo(janela.get());
        bool mostrou = false;
        dialogo.MostrarRelatorio = [&mostrou](TFormRelatorioBasico&, QWidget*) { mostrou = true; };
        dialogo.edtParte->setText(c.parte);
        dialogo.chkTodosStatus->setChecked(!c.umStatus);
        if (c.imprimir)
            dialogo.btnImprimirClick();
        else
            dialogo.btnPesquisarClick();
        EXPECT_EQ(mensagens.Textos(), QStringList{c.mensagem});
        EXPECT_FALSE(dialogo.SqlPartes->Active());
        EXPECT_FALSE(mostrou);
    }

    // A status chosen narrows the search to parties with a case in it.
    TFormSelecionarParte dialogo(janela.get());
    dialogo.edtParte->setText(QStringLiteral("josé aparecido"));
    dialogo.chkTodosStatus->setChecked(false);
    dialogo.IntProcessoStatusId->DefinirLinhas(
        {{QStringLiteral("intProcessoStatusId"), QStringLiteral("strProcessoStatus")},
         {{QStringLiteral("3"), QStringLiteral("Suspenso")},
          {QStringLiteral("1"), QStringLiteral("Tramitando")}}});
    for (const auto& [status, partes] : {std::pair{"3", 0}, std::pair{"1", 1}}) {
        dialogo.IntProcessoStatusId->SetLookupValue(QString::fromLatin1(status));
        dialogo.btnPesquisarClick();
        EXPECT_EQ(dialogo.SqlPartes->RecordCount(), partes) << status;
    }
}

// A name borne by 600 natural persons lists 500 of them, and the legal
// persons of that name besides; both dialogs count the same.
TEST_F(RelatoriosPartesTest, QuinhentasPessoasDeCadaTipo) {
    ExecutarAdmin(QStringLiteral(
        "insert into tblParte (intParteId, strParte)\n"
        "select 900000 + i, 'HOMONIMO DE TESTE ' || lpad(i::text, 3, '0')\n"
        "  from generate_series(1, 600) i;\n"
        "insert into tblParteFisica (intParteId) select 900000 + i from generate_series(1, 600) i;\n"
        "insert into tblParte (intParteId, strParte) values (900999, 'HOMONIMO DE TESTE LTDA');\n"
        "insert into tblParteJuridica (intParteId) values (900999);\n"
        "insert into tblProcessoParte (intProcessoParteId, intMunicipioComarcaId, intProcessoId,\n"
        "                              intParteId, intTipoParticipacaoId)\n"
        "select 900000 + i, 2101, 123, 900000 + i, 4 from generate_series(1, 600) i\n"
        "union all select 900999, 2101, 123, 900999, 4;"));
    auto primeiro = Dialogo_<TFormSelecionarParte>(QStringLiteral("homonimo de"));
    auto segundo = Dialogo_<TFormSelecionarParte2>(QStringLiteral("homonimo de"));
    for (TFormSelecionarParte* dialogo :
         std::initializer_list<TFormSelecionarParte*>{primeiro.get(), segundo.get()}) {
        SCOPED_TRACE(dialogo->objectName().toStdString());
        ASSERT_EQ(dialogo->SqlPartes->RecordCount(), 501);
        int fisicas = 0;
        for (dialogo->SqlPartes->First(); !dialogo->SqlPartes->Eof(); dialogo->SqlPartes->Next())
            fisicas += dialogo->SqlPartes->FieldByName("tipoParte").AsString() ==
                       QStringLiteral("Pessoa Física");
        EXPECT_EQ(fisicas, 500);
    }
    EXPECT_EQ(primeiro->lblPartes->text(), QStringLiteral("Partes encontradas: 501"));
    EXPECT_TRUE(primeiro->chkSomenteVara->isHidden() == (sessao->CartorioId < 0));
    EXPECT_TRUE(segundo->chkSomenteVara->isHidden());
    EXPECT_TRUE(segundo->pnlStatus->isHidden());
}

// The typification: the party's articles on the chosen side, grouped by
// court and case, with where the article came from when it is known.
TEST_F(RelatoriosPartesTest, TipificacaoDaParte) {
    ExecutarAdmin(
        QStringLiteral("insert into tblOrigemTipificacao values (5, 'Movimentação');\n"
                       "update tblProcessoParteArtigo set intOrigemTipificacaoId = 5\n"
                       " where intProcessoParteArtigoId = 1;"));
    for (const auto& [polo, artigos] : {std::pair{"Reu", 1}, std::pair{"Autor", 0}}) {
        SCOPED_TRACE(polo);
        documentos.clear();
        auto dialogo = Dialogo_<TFormSelecionarParte2>(QStringLiteral("carlos eduardo"));
        ASSERT_EQ(dialogo->SqlPartes->RecordCount(), 1);
        dialogo->findChild<QRadioButton*>(QString::fromLatin1(polo))->setChecked(true);
        dialogo->btnImprimirClick();
        ASSERT_EQ(documentos.size(), 2u);
        const relatorio::Documento& doc = documentos[1];
        EXPECT_EQ(Textos(doc, QStringLiteral("strNumeroLei")).size(), artigos);
        EXPECT_EQ(Unico(doc, QStringLiteral("QRExprGrupos")), QString::number(artigos));
        if (artigos) {
            EXPECT_EQ(Unico(doc, QStringLiteral("strNumeroLei")),
                      QStringLiteral("ARTIGO 157 § 2º 2.848"));
            EXPECT_EQ(Unico(doc, QStringLiteral("strOrigemTipificacao")),
                      QStringLiteral("Movimentação"));
            EXPECT_EQ(Unico(doc, QStringLiteral("strvara")), QStringLiteral("2ª Vara Criminal"));
            EXPECT_EQ(Unico(doc, QStringLiteral("strnumerounico")),
                      QStringLiteral("0000201-68.2024.8.26.4102"));
        }
    }
}

// The lawyer's cases, each once although the lawyer stands for two parties
// of one case, under the lawyer's heading.
TEST_F(RelatoriosPartesTest, ProcessosDoAdvogado) {
    ExecutarAdmin(QStringLiteral(
        "insert into tblProcessoParteAdvogado (intProcessoParteId, intAdvogadoId) values (2, 1)"));
    TFormRelatorioAdvogado rel;
    rel.Preparar(1);
    const relatorio::Documento doc = rel.Gerar();
    EXPECT_EQ(Textos(doc, QStringLiteral("strNumeroUnico")),
              (QStringList{"0000123-77.2024.8.26.4101", "0000124-62.2024.8.26.4101"}));
    EXPECT_EQ(Textos(doc, QStringLiteral("strAdvogado")).value(0),
              QStringLiteral("ANTÔNIO CARLOS MENDES - OAB: 12345/SV - Id: 1"));
    EXPECT_EQ(Unico(doc, QStringLiteral("QRExpr1")), QStringLiteral("2"));
    EXPECT_EQ(Unico(doc, QStringLiteral("Titulo")), QStringLiteral("Pesquisa por Advogado"));
}

// A report that cannot be built tells the clerk so, from the dialog and from
// the case query alike, and shows nothing.
TEST_F(RelatoriosPartesTest, RelatorioQueFalhaAvisa) {
    ExecutarAdmin(
        QStringLiteral("alter table tblOrigemTipificacao rename to tblOrigemAusente;\n"
                       "alter table tblAdvogado rename to tblAdvogadoAusente;"));
    auto dialogo = Dialogo_<TFormSelecionarParte2>(QStringLiteral("carlos eduardo"));
    ASSERT_EQ(dialogo->SqlPartes->RecordCount(), 1);
    dialogo->btnImprimirClick();
    EXPECT_TRUE(documentos.empty());
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Erro ao imprimir.")});

    mensagens.Limpar();
    // The program installs the case query's printing when it starts.
    ASSERT_TRUE(TFormEscolherProcessoNovo2::ImprimirRelatorioAdvogado);
    TFormEscolherProcessoNovo2::ImprimirRelatorioAdvogado(janela.get(), 1, sessao->ComarcaId);
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_TRUE(mensagens.Ultima().startsWith(lancamento::kFalhaRelatorio))
        << mensagens.Ultima().toStdString();
}

}  // namespace
