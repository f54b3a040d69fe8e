// The hearing lookup as a clerk of the registry office uses it: each field
// of the "Audiencia" catalogue finds the hearing it names (once, whatever
// the number of parties and lawyers), the condition dialog closed leaves the
// list alone, an empty result and an empty list are told, and a double
// click opens the row's hearing.

#include <gtest/gtest.h>

#include <QApplication>

#include "framework/AmbienteFormularios.h"
#include "framework/CondicaoConsultaRegras.h"
#include "framework/FormParametroConsulta.h"
#include "movements/FormConsultarAudiencia.h"

namespace {

class ConsultarAudiencia : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
        sessao->ComarcaTipo2 = true;
        // Hearing 9201 of case 123 (two parties, each with a lawyer) and
        // hearing 9202 of case 201, different in every field; both long past,
        // which the hearing form cannot designate.
        ExecutarAdmin(QStringLiteral(
            "insert into tblAudiencia (intAudienciaId, intMunicipioComarcaId, intProcessoId, "
            "intJuizId, dtaDesignada, intTipoAudienciaId, strLocal, dtaRealizada, "
            "intAudienciaSituacaoId, intConciliadorId) values "
            "(9201, 2101, 123, 1, '2025-03-10 09:30', 100, 'SALA 7', '2025-03-10 10:00', 104, 1), "
            "(9202, 2101, 201, 2, '2025-05-20 15:00', 101, 'AUDITÓRIO', null, 100, 2)"));
        abertas.clear();
        TFormConsultarAudiencia::AbrirAudiencia = [this](QWidget*, int processo, int audiencia) {
            abertas.append({processo, audiencia});
        };
    }

    void TearDown() override {
        TFormConsultarAudiencia::AbrirAudiencia = nullptr;
        AmbienteFormularios::TearDown();
    }

    FormCriado<TFormConsultarAudiencia> Criar() {
        return TFormModelo::Criar<TFormConsultarAudiencia>(janela.get());
    }

    QStringList Audiencias(TFormConsultarAudiencia& f) {
        QStringList ids;
        for (f.SqlPrincipal->First(); !f.SqlPrincipal->Eof(); f.SqlPrincipal->Next())
            ids.append(f.SqlPrincipal->FieldByName("intAudienciaId").AsString());
        return ids;
    }

    QList<QPair<int, int>> abertas;
};

TEST_F(ConsultarAudiencia, CadaCampoDoCatalogoEncontraAAudiencia) {
    const QString numero =
        Valor(QStringLiteral("select strNumeroUnico from tblProcesso where intProcessoId = 123"))
            .toString();
    const QString juiz =
        Valor(QStringLiteral("select strJuiz from tblJuiz where intJuizId = 1")).toString();
    const QList<LinhaCondicao> linhas = {
        {"Processo", "tblProcesso.strNumeroUnico", "Like", numero},
        {"Processo Antigo", "tblProcesso.intProcessoId", "=", "123"},
        {"Juiz", "tblJuiz.strJuiz", "Like", juiz},
        {"Data Designada", "tblAudiencia.dtaDesignada", "=", "10/03/2025"},
        {"Data Realizada", "tblAudiencia.dtaRealizada", "=", "10/03/2025"},
        {"Tipo de Audiência", "tblTipoAudiencia.strTipoAudiencia", "Like", "Instrução"},
        {"Local", "tblAudiencia.strLocal", "Like", "SALA 7"},
        {"Situação", "tblAudienciaSituacao.strAudienciaSituacao", "Like%", "Realizada"},
        {"Parte", "tblParte.strParte", "Like", "JOSÉ APARECIDO"},
        {"Advogado", "tblAdvogado.strAdvogado", "Like", "ANTÔNIO CARLOS"},
        {"OAB", "tblAdvogado.strOAB", "Like", "12345"},
        {"Conciliador", "tblConciliador.strConciliador", "Like", "MARTA"},
    };
    auto form = Criar();
    for (const LinhaCondicao& linha : linhas) {
        SCOPED_TRACE(linha.campo.toStdString());
        const std::optional<CondicaoConsulta> condicao = MontarCondicaoConsulta({linha});
        ASSERT_TRUE(condicao.has_value());
        form->Pesquisar(condicao->texto, condicao->valores);
        EXPECT_EQ(Audiencias(*form), QStringList{QStringLiteral("9201")});
    }
    // Two rows of one field are alternatives: both hearings, newest first.
    const auto ambas =
        MontarCondicaoConsulta({{"Local", "tblAudiencia.strLocal", "Like", "SALA"},
                                {"Local", "tblAudiencia.strLocal", "Like", "AUDIT"}});
    ASSERT_TRUE(ambas.has_value());
    form->Pesquisar(ambas->texto, ambas->valores);
    EXPECT_EQ(Audiencias(*form), (QStringList{"9202", "9201"}));
    form->SqlPrincipal->First();
    form->dbgAudienciasDblClick();
    EXPECT_EQ(abertas, (QList<QPair<int, int>>{{201, 9202}}));
}

TEST_F(ConsultarAudiencia, DialogoFechadoResultadoVazioEListaVazia) {
    auto form = Criar();
    // Nothing listed yet: the double click only tells the clerk.
    mensagens.Limpar();
    form->dbgAudienciasDblClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Nenhuma audiência para alterar. Clique no botão "
                                         "Localizar (Local.) novamente.")});
    EXPECT_TRUE(abertas.isEmpty());

    const auto condicao =
        MontarCondicaoConsulta({{"Processo Antigo", "tblProcesso.intProcessoId", "=", "123"}});
    form->Pesquisar(condicao->texto, condicao->valores);
    ASSERT_EQ(Audiencias(*form), QStringList{QStringLiteral("9201")});

    // The dialog left without a condition: the list stays as it was.
    AoAbrirModal<TFormParametroConsulta>([](TFormParametroConsulta* d) { d->reject(); });
    form->LocalizarClick();
    EXPECT_EQ(Audiencias(*form), QStringList{QStringLiteral("9201")});

    // A condition that finds nothing.
    mensagens.Limpar();
    AoAbrirModal<TFormParametroConsulta>([](TFormParametroConsulta* d) {
        d->Condicao = QStringLiteral(" tblProcesso.intProcessoId = :vc1");
        d->ValoresCondicao = {999999};
        d->accept();
    });
    form->LocalizarClick();
    EXPECT_TRUE(form->SqlPrincipal->IsEmpty());
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Nenhuma audiência para alterar. Clique no botão "
                                         "Localizar (Local.) para tentar novamente.")});
}

// Opened from the menu the grid already lists the district's hearings behind
// the condition dialog; leaving the dialog keeps them, and the tool bar's
// "Consultar" brings the condition dialog back instead of the case chooser.
TEST_F(ConsultarAudiencia, AbertaListaAsAudienciasEConsultarPesquisa) {
    auto form = Criar();
    int dialogos = 0;
    AoAbrirModal<TFormParametroConsulta>([&dialogos](TFormParametroConsulta* d) {
        ++dialogos;
        d->reject();
    });
    form->show();
    for (int i = 0; i < 200 && dialogos == 0; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(dialogos, 1);
    EXPECT_EQ(Audiencias(*form), (QStringList{"9202", "9201"}));

    mensagens.Limpar();
    AoAbrirModal<TFormParametroConsulta>([&dialogos](TFormParametroConsulta* d) {
        ++dialogos;
        EXPECT_EQ(d->Grupo, QStringLiteral("Audiencia"));
        d->Condicao = QStringLiteral(" tblAudiencia.strLocal like :vc1");
        d->ValoresCondicao = {QStringLiteral("AUDIT%")};
        d->accept();
    });
    form->Consultar->click();
    EXPECT_EQ(dialogos, 2);
    EXPECT_EQ(Audiencias(*form), QStringList{QStringLiteral("9202")});
    EXPECT_TRUE(mensagens.Textos().isEmpty());
}

}  // namespace
