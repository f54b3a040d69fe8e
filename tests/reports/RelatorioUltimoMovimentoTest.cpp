// The last-movement report and its dialog over the demonstration district:
// the test gives cases 127 and 128 (1st registry office) a fresh last
// movement some days ago, and reads the report's page model.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "reports/FormRelatorioProcessosParados.h"
#include "reports/FormSelecionarDataMovimento.h"

namespace {

class RelatorioUltimoMovimentoTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        // The report of the registry office's menu, printed by its clerk.
        EntrarComo(kEscrivao);
    }

    // A movement `dias` days ago (at this moment of that day): dated in the
    // past, which no screen writes, so the administrator records it.
    void Movimento(int processo, int tipo, const QString& texto, int dias, int setorDestino = 0,
                   int destinatario = 0) {
        Query q(Admin(),
                QStringLiteral(
                    "select fnGravarMovimento(2101, :p, :t, :texto, 3, 2, nullif(:s, 0),"
                    " p_dtaMovimento => :d,"
                    " p_detalhes => jsonb_build_object('intDestinatarioId', nullif(:x, 0)))"));
        q.ParamByName("p") = processo;
        q.ParamByName("t") = tipo;
        q.ParamByName("texto") = texto;
        q.ParamByName("s") = setorDestino;
        q.ParamByName("d") = QDateTime::currentDateTime().addDays(-dias).addSecs(-60);
        q.ParamByName("x") = destinatario;
        q.Open();
    }

    std::unique_ptr<TFormSelecionarDataMovimento> Abrir() {
        auto dialogo = TFormSelecionarData::Criar<TFormSelecionarDataMovimento>(janela.get());
        dialogo->MostrarRelatorio = [this](TFormRelatorioBasico& relatorio) {
            documentos.push_back(relatorio.Gerar());
        };
        dialogo->show();
        return dialogo;
    }

    static void EscolherTipo(TFormSelecionarDataMovimento& d, int tipo) {
        d.inttipomovimentocnj->setText(QString::number(tipo));
        d.inttipomovimentocnjExit();
    }

    static QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
        QStringList textos;
        for (int p = 0; p < doc.NumeroPaginas(); ++p)
            for (const auto& item : doc.ItensDoElemento(p, elemento)) textos.append(item.texto);
        return textos;
    }

    std::vector<relatorio::Documento> documentos;
};

// A send to the police station 40 days ago and one to another sector: type
// 123 with the station lists only the first, with the station's name in the
// caption; the day count narrows both ways; the description is cut at 200.
TEST_F(RelatorioUltimoMovimentoTest, EnvioParaSetorComDiasParados) {
    ExecutarAdmin(QStringLiteral(
        "update tblTipoMovimentoCNJ set strTipoMovimentoCNJDescricao = 'Remessa ao \"Destino\"'"
        " where intTipoMovimentoCNJId = 123"));
    const QString longo = QString(150, u'x') + QStringLiteral("\r\n") + QString(60, u'y');
    Movimento(127, 123, longo, 40, 320);
    Movimento(128, 123, QStringLiteral("Remetidos."), 10, 315);

    auto dialogo = Abrir();
    EXPECT_TRUE(dialogo->rbCNJ->isChecked());
    EXPECT_FALSE(dialogo->DataInicial->isVisible());
    EscolherTipo(*dialogo, 123);
    EXPECT_TRUE(dialogo->intSetorId->isVisible());
    EXPECT_FALSE(dialogo->IntDestinatarioId->isVisible());
    dialogo->intSetorId->SetLookupValue(QStringLiteral("320"));
    // The demonstration's own remittances to the station are younger.
    dialogo->edDiasParado->setText(QStringLiteral("30"));
    dialogo->btnImprimir->click();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join('|').toStdString();
    ASSERT_EQ(documentos.size(), 1u);
    const relatorio::Documento& doc = documentos[0];
    EXPECT_EQ(Textos(doc, QStringLiteral("intprocessoid")), QStringList{QStringLiteral("127")});
    EXPECT_EQ(Textos(doc, QStringLiteral("IntDiasParados")), QStringList{QStringLiteral("40")});
    EXPECT_EQ(
        Textos(doc, QStringLiteral("lblMovimento")),
        QStringList{QStringLiteral("MOVIMENTO: Remessa ao Delegacia Regional de Polícia Civil")});
    EXPECT_EQ(Textos(doc, QStringLiteral("lblVara")).value(0).left(6), QStringLiteral("VARA: "));
    EXPECT_TRUE(Textos(doc, QStringLiteral("lblAviso")).isEmpty());
    EXPECT_TRUE(dialogo->isVisible());

    // The description itself, whole, from the report's data.
    FiltroUltimoMovimento f = dialogo->Filtro();
    TFormRelatorioProcessosParados relatorio;
    relatorio.Preparar(f);
    ASSERT_EQ(relatorio.sqlPrincipal.RecordCount(), 1);
    const QString esperado = QString(150, u'x') + u' ' + QString(49, u'y') + QStringLiteral("...");
    EXPECT_EQ(relatorio.sqlPrincipal.FieldByName("descMovimento").AsString(), esperado);

    // Without the sector, both sends; then by days idle.
    struct Caso {
        int dias;
        bool aMaisDe;
        QStringList processos;
    };
    const Caso casos[] = {{0, true, {"127", "128"}},
                          {30, true, {"127"}},
                          {30, false, {"128"}},
                          {40, true, {}},
                          {10, false, {}}};
    f.setorDestino.reset();
    for (const Caso& c : casos) {
        f.diasParados = c.dias;
        f.aMaisDe = c.aMaisDe;
        relatorio.Preparar(f);
        // Only this test's cases: the demonstration remits others too.
        QStringList processos;
        for (Query& q = relatorio.sqlPrincipal; !q.Eof(); q.Next()) {
            const QString id = q.FieldByName("intProcessoId").AsString();
            if (id == QStringLiteral("127") || id == QStringLiteral("128")) processos << id;
        }
        processos.sort();
        EXPECT_EQ(processos, c.processos) << c.dias << (c.aMaisDe ? " a mais" : " a menos");
    }
}

// The refusals print nothing and leave the dialog open; a type 493 with its
// addressee lists the case lent to it.
TEST_F(RelatorioUltimoMovimentoTest, RecusasECarga) {
    Movimento(127, 493, QStringLiteral("Carga ao MP"), 5, 0, 3);
    auto dialogo = Abrir();
    struct Caso {
        std::function<void()> preparar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {[&] { dialogo->inttipomovimentocnj->clear(); }, "Faltou Informar o Tipo de Movimento."},
        {[&] { EscolherTipo(*dialogo, 123); }, "Faltou Informar o setor de destino."},
        {[&] { EscolherTipo(*dialogo, 493); }, "Faltou Informar o destinatário."},
        {[&] {
             dialogo->rbAntigo->click();
             EXPECT_TRUE(dialogo->intTipoMovimentacaoId->isVisible());
         },
         "Faltou Tipo de Movimento Antigo."},
    };
    for (const Caso& c : casos) {
        mensagens.Limpar();
        c.preparar();
        dialogo->btnImprimir->click();
        EXPECT_EQ(mensagens.Textos(), QStringList{QString::fromUtf8(c.mensagem)});
    }
    EXPECT_TRUE(documentos.empty());

    mensagens.Limpar();
    dialogo->rbCNJ->click();
    EscolherTipo(*dialogo, 493);
    ASSERT_TRUE(dialogo->IntDestinatarioId->isVisible());
    dialogo->IntDestinatarioId->SetLookupValue(QStringLiteral("3"));
    dialogo->btnImprimir->click();
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join('|').toStdString();
    ASSERT_EQ(documentos.size(), 1u);
    EXPECT_EQ(Textos(documentos[0], QStringLiteral("intprocessoid")),
              QStringList{QStringLiteral("127")});

    // "Todos": both kinds, the old module's cases of the office too.
    dialogo->rbTodos->click();
    EXPECT_TRUE(dialogo->chkTodosTipoMovimento->isChecked());
    EXPECT_TRUE(dialogo->chkTodosTipoMovimentoAntigo->isChecked());
    EXPECT_FALSE(dialogo->intSetorId->isVisible());
    dialogo->btnImprimir->click();
    ASSERT_EQ(documentos.size(), 2u);
    EXPECT_TRUE(Textos(documentos[1], QStringLiteral("intprocessoid")).contains("127"));
}

// A national code the tree does not know matches nothing, never all; a
// profile without a registry office gets the message and no report.
TEST_F(RelatorioUltimoMovimentoTest, CodigoDesconhecidoESemCartorio) {
    FiltroUltimoMovimento f;
    f.cartorioId = 1;
    f.tipoCNJ = 987654;
    TFormRelatorioProcessosParados relatorio;
    relatorio.Preparar(f);
    EXPECT_EQ(relatorio.sqlPrincipal.RecordCount(), 0);

    sessao->CartorioId = 0;
    auto dialogo = Abrir();
    dialogo->rbTodos->click();
    dialogo->btnImprimir->click();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Perfil sem vinculo ao cartório !")});
    EXPECT_TRUE(documentos.empty());
}

// More cases than the limit: the report lists the limit and shows the
// notice; at most the limit, no notice.
TEST_F(RelatorioUltimoMovimentoTest, AvisoDoLimite) {
    Movimento(127, 11383, QStringLiteral("Ato ordinatório."), 3);
    const int antes =
        Contar(QStringLiteral("select count(*) from viewUltimoMovimento where intCartorioId = 1"
                              " and intMunicipioComarcaId = 2101"));
    // Copies of case 127 (its record, reference and movements) until the
    // office has one case more than the limit.
    ExecutarAdmin(
        QStringLiteral(
            "do $$ declare n integer := %1; begin"
            " insert into tblProcesso select (jsonb_populate_record(null::tblProcesso, to_jsonb(p)"
            "  || jsonb_build_object('intprocessoid', 900000 + g, 'strnumerounico', null))).*"
            "  from tblProcesso p, generate_series(1, n) g"
            "  where p.intProcessoId = 127 and p.intMunicipioComarcaId = 2101;"
            " insert into tblProcessoReferencia select (jsonb_populate_record(null::tblProcessoReferencia,"
            "  to_jsonb(r) || jsonb_build_object('intprocessoid', 900000 + g))).*"
            "  from tblProcessoReferencia r, generate_series(1, n) g"
            "  where r.intProcessoId = 127 and r.intMunicipioComarcaId = 2101;"
            " insert into tblMovimento select (jsonb_populate_record(null::tblMovimento, to_jsonb(m)"
            "  || jsonb_build_object('intprocessoid', 900000 + g, 'intmovimentoid', 9000000 + g))).*"
            "  from (select * from tblMovimento where intProcessoId = 127 and intMunicipioComarcaId = 2101"
            "  and bolCancelado = 'N' limit 1) m, generate_series(1, n) g;"
            " end $$")
            .arg(TFormRelatorioProcessosParados::kLimite - antes + 1));
    FiltroUltimoMovimento f;
    f.origem = FiltroUltimoMovimento::Origem::Todos;
    f.cartorioId = 1;
    TFormRelatorioProcessosParados relatorio;
    relatorio.Preparar(f);
    EXPECT_EQ(relatorio.sqlPrincipal.RecordCount(), TFormRelatorioProcessosParados::kLimite);
    EXPECT_TRUE(relatorio.Truncado());
    const relatorio::Documento doc = relatorio.Gerar();
    EXPECT_FALSE(Textos(doc, QStringLiteral("lblAviso")).isEmpty());

    ExecutarAdmin(QStringLiteral("delete from tblProcessoReferencia where intProcessoId = 900001"));
    relatorio.Preparar(f);
    EXPECT_EQ(relatorio.sqlPrincipal.RecordCount(), TFormRelatorioProcessosParados::kLimite);
    EXPECT_FALSE(relatorio.Truncado());
    EXPECT_TRUE(Textos(relatorio.Gerar(), QStringLiteral("lblAviso")).isEmpty());
}

}  // namespace
