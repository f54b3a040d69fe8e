// The origin-case search of the appeals: small-claims cases of every
// district in either active state, by the unique number as the case keeps
// it or by the old number, and the chosen row's district and case.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <utility>
#include <vector>

#include "framework/AmbienteFormularios.h"
#include "intake/FormBuscaProcessoJE.h"
#include "records/BuscaProcesso.h"
#include "support/ConexaoPerfil.h"

namespace {

using Achado = std::pair<int, int>;  // district, case

// Vila Quiraz: case 123 of competence 21, case 124 of competence 22, both
// in state 1; case 126 of competence 21 but archived provisionally (state
// 6); case 125 keeps its civil competence. Serra Alta has its own case 124
// of competence 21 in state 2.
class FormBuscaProcessoJETest : public AmbienteFormularios {
  protected:
    // The script's order matters: the Serra Alta case row goes in before its state history, and
    // the reference row comes last because it picks the history id with max(). Going through the
    // temp table carries over the columns of case 2101/124 that the update does not change, so the
    // two cases share the case id 124 and differ in district, competence and unique number.
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the script would run on a half-built environment.
        if (HasFatalFailure()) return;
        ExecutarAdmin(QStringLiteral(
            "insert into tblCompetencia (intCompetenciaId, strCompetencia) values "
            "(21, 'Juizado Especial Cível'), (22, 'Juizado Especial Criminal') on conflict do "
            "nothing;"
            "update tblProcesso set intCompetenciaId = 21 where intMunicipioComarcaId = 2101 and "
            "intProcessoId in (123, 126);"
            "update tblProcesso set intCompetenciaId = 22 where intMunicipioComarcaId = 2101 and "
            "intProcessoId = 124;"
            "create temp table serra as select * from tblProcesso where intMunicipioComarcaId = "
            "2101 and intProcessoId = 124;"
            "update serra set intMunicipioComarcaId = 2103, intCompetenciaId = 21, "
            "strNumeroUnico = '0000124-09.2022.8.26.4301';"
            "insert into tblProcesso select * from serra;"
            "insert into tblProcessoStatusHistorico (intMunicipioComarcaId, intProcessoId, "
            "intProcessoStatusId) values (2103, 124, 2);"
            "insert into tblProcessoReferencia (intProcessoId, intMunicipioComarcaId, "
            "intProcessoStatusHistoricoId) select 124, 2103, max(intProcessoStatusHistoricoId) "
            "from tblProcessoStatusHistorico where intMunicipioComarcaId = 2103;"));
        // The appeal panel's distribution login, whose "Distribuir Recurso" opens the search.
        EntrarComo(UsuarioRecursal());
        // The script never writes the state of case 126, so this confirms it before the tests rely
        // on it. In an active state, 126 would be a legitimate hit and the inactive case would
        // prove nothing.
        ASSERT_EQ(Contar(QStringLiteral(
                      "select intProcessoStatusId from viewProcesso where intProcessoId = 126 and "
                      "intMunicipioComarcaId = 2101")),
                  6);
    }

    FormCriado<TFormBuscaProcessoJE> Abrir() {
        auto form = TFormModelo::Criar<TFormBuscaProcessoJE>();
        form->PrepararBusca();
        return form;
    }

    // The parts follow the order of the printed number: 0000123-77.2024.8.26.4101 is passed as
    // 0000123, 77, 2024, 8, 26, 4101. A list shorter than six clears the remaining boxes, since
    // value() gives an empty string past the end.
    static void NumeroUnico(TFormBuscaProcessoJE& form, const QStringList& partes) {
        form.BuscaProcesso->SetModoNumeracao(TBuscaProcesso::ModoNumeroUnico);
        TEdit* edits[] = {form.edtNumero, form.edtDV, form.edtAno,
                          form.edtJ,      form.edtTR, form.edtSequencial};
        for (int i = 0; i < 6; ++i) edits[i]->setText(partes.value(i));
    }

    static void NumeroAntigo(TFormBuscaProcessoJE& form, const QString& numero) {
        form.BuscaProcesso->SetModoNumeracao(TBuscaProcesso::ModoNumeroAntigo);
        form.edtNumeroAntigo->setText(numero);
    }

    // Pairs come back in the order of the query's rows. A closed query and one without rows both
    // give an empty list, so a test that must tell them apart checks Active() itself. The walk
    // leaves the cursor past the last row, so a test that depends on the current row should not
    // call this first.
    static std::vector<Achado> Achados(TFormBuscaProcessoJE& form) {
        std::vector<Achado> achados;
        if (!form.sqlBusca->Active()) return achados;
        for (form.sqlBusca->First(); !form.sqlBusca->Eof(); form.sqlBusca->Next())
            achados.emplace_back(form.sqlBusca->FieldByName(u"intMunicipioComarcaId").AsInteger(),
                                 form.sqlBusca->FieldByName(u"intProcessoId").AsInteger());
        return achados;
    }
};

TEST_F(FormBuscaProcessoJETest, AchaJuizadosAtivosDeQualquerComarcaPorNumeroUnicoOuAntigo) {
    struct Caso {
        const char* nome;
        std::function<void(TFormBuscaProcessoJE&)> digitar;
        std::vector<Achado> esperados;
        // Left empty for searches without hits: the label must then be blank, not show a count of
        // zero.
        QString contagem;
    };
    // The order of the cases counts, because they run on one form. The two without hits follow the
    // search that finds two, so rows or a count left over from it would fail them.
    const std::vector<Caso> casos = {
        {"número único completo",
         [](auto& f) {
             NumeroUnico(f,
                         {QStringLiteral("0000123"), QStringLiteral("77"), QStringLiteral("2024"),
                          QStringLiteral("8"), QStringLiteral("26"), QStringLiteral("4101")});
         },
         {{2101, 123}},
         QStringLiteral("1 ocorrências")},
        {"número único sem os zeros à esquerda",
         [](auto& f) {
             // Typed as 124 while the row keeps 0000124, so the match depends on the number being
             // filled up to seven digits.
             NumeroUnico(f, {QStringLiteral("124"), QStringLiteral("09"), QStringLiteral("2022"),
                             QStringLiteral("8"), QStringLiteral("26"), QStringLiteral("4301")});
         },
         {{2103, 124}},
         QStringLiteral("1 ocorrências")},
        {"número antigo de duas comarcas",
         [](auto& f) { NumeroAntigo(f, QStringLiteral("124")); },
         {{2101, 124}, {2103, 124}},
         QStringLiteral("2 ocorrências")},
        {"competência cível", [](auto& f) { NumeroAntigo(f, QStringLiteral("125")); }, {}, {}},
        {"juizado inativo", [](auto& f) { NumeroAntigo(f, QStringLiteral("126")); }, {}, {}},
    };
    auto form = Abrir();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        caso.digitar(*form);
        form->btPesquisarClick();
        // The comparison is sensitive to order: for old number 124, district 2101 must come before
        // 2103.
        EXPECT_EQ(Achados(*form), caso.esperados);
        EXPECT_EQ(form->lbQtProcessos->text(), caso.contagem);
    }
    // Messages pile up over the loop, so this one check covers every search in it, including those
    // that find nothing. It also lets the next check expect exactly one message.
    EXPECT_TRUE(mensagens.Textos().isEmpty());

    // What is no case id is refused before anything is asked of the server.
    NumeroAntigo(*form, QStringLiteral("12a4"));
    form->btPesquisarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Número de processo inválido!")});
    // With the query closed, no row of an earlier search is left to be chosen.
    EXPECT_FALSE(form->sqlBusca->Active());
}

TEST_F(FormBuscaProcessoJETest, EscolhaDevolveAComarcaEOProcessoDaLinha) {
    auto form = TFormModelo::Criar<TFormBuscaProcessoJE>();
    // The steps are registered beforehand because EscolherProcessoJuizado returns only once the
    // dialog has closed.
    AoAbrirModal<TFormBuscaProcessoJE>([](TFormBuscaProcessoJE* dialogo) {
        NumeroAntigo(*dialogo, QStringLiteral("124"));
        dialogo->btPesquisar->click();
        // Moves from the row of district 2101 to that of 2103, so a form that always returned the
        // first row would fail.
        dialogo->sqlBusca->Next();
        dialogo->FecharSeEscolhido();
    });
    EXPECT_TRUE(form->EscolherProcessoJuizado());
    EXPECT_EQ(form->Comarca, 2103);
    EXPECT_EQ(form->Processo, 124);

    // A new form is needed, since the first still holds 2103 and 124 and could not show that
    // nothing was chosen.
    auto outro = TFormModelo::Criar<TFormBuscaProcessoJE>();
    AoAbrirModal<TFormBuscaProcessoJE>([](TFormBuscaProcessoJE* dialogo) {
        // An empty result does not close the form; "Fechar" does, with no choice.
        NumeroAntigo(*dialogo, QStringLiteral("125"));
        dialogo->btPesquisar->click();
        dialogo->FecharSeEscolhido();
        EXPECT_TRUE(dialogo->isVisible());
        NumeroAntigo(*dialogo, QStringLiteral("123"));
        dialogo->btPesquisar->click();
        // The search alone already fills Processo from the current row, before any choice. Closing
        // by the button therefore has to bring it from 123 back to 0, which the checks after the
        // dialog confirm.
        EXPECT_EQ(dialogo->Processo, 123);
        dialogo->Button1->click();
    });
    EXPECT_FALSE(outro->EscolherProcessoJuizado());
    EXPECT_EQ(outro->Comarca, 0);
    EXPECT_EQ(outro->Processo, 0);
}

}  // namespace
