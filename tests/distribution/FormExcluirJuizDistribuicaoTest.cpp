// The judge left out of an appeal's draw: the judge of the case's latest
// judgment is proposed among the district's judges in office, each listed
// once; the clerk confirms, changes or refuses the exclusion.

#include <gtest/gtest.h>

#include <QListWidget>
#include <QStringList>

#include "distribution/FormExcluirJuizDistribuicao.h"
#include "distribution/InstalacaoDistribuicao.h"
#include "framework/AmbienteFormularios.h"
#include "intake/ExclusaoJuizRecurso.h"
#include "platform/db/Query.h"
#include "support/ConexaoPerfil.h"

namespace {

// Compared word for word with the recorded messages, accents included, so a change of wording in
// the form must be made here too.
const QString kNenhumJuiz = QStringLiteral("Você não selecionou nenhum Juiz. Tem certeza disso?");

// Case 123 of the demonstration district; movement types of the judgment
// branch (90193) and of another branch (90194).
constexpr int kProcesso = 123;

// Two database users work side by side: the registry clerk records movements through the separate
// connection escrivao, while the form runs in the session that EntrarComo opens for the
// distribution desk. A test therefore calls Movimento first and Preparar afterwards, because the
// proposal is read when the form is prepared.
class FormExcluirJuizDistribuicaoTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal assertion in the base SetUp only returns from that function. Without this check
        // the inserts below would run on a half-built environment.
        if (HasFatalFailure()) return;
        // Both types are registered for profile 4, so the registry office may record either. What
        // separates them is the branch in the description: only 90193 has Julgamento in its path.
        ExecutarAdmin(QStringLiteral(
            "insert into tblTipoMovimentoCNJ (intTipoMovimentoCNJId, strTipoMovimentoCNJ, "
            "strTipoMovimentoCNJDescricao) values "
            "(90193, 'Procedência', 'Magistrado | Julgamento | Com Resolução do Mérito | "
            "Procedência'), (90194, 'Mero expediente', 'Magistrado | Despacho | Mero expediente');"
            // In the registry office's catalogue of movement types.
            "insert into tblTipoMovimentoCNJPerfil (intTipoMovimentoCNJId, intPerfilId) values "
            "(90193, 4), (90194, 4)"));
        // The judgments are movements the registry office records, each
        // with its judge, at its own workstation.
        AbrirComoUsuario(escrivao,
                         ParametrosUsuario(QStringLiteral("escrivao"), QStringLiteral("lumora")),
                         UsuarioDe(kEscrivao));
        // The appeal's reception at the distribution desk draws the judges.
        EntrarComo(kDistribuidor);
    }

    // A movement of the case signed by a judge, later than the ones before,
    // recorded as the movement screen records it.
    void Movimento(int tipo, int juiz) {
        // The procedure reports a refusal as a row with erro and retorno instead of failing the
        // query, so erro has to be read. The ASSERT leaves only this helper, and a test that calls
        // it carries on with the failure recorded.
        Query q(escrivao,
                QStringLiteral(
                    "select erro, retorno from sp_MovimentarProcesso_Lote(:lista, 2101, :tipo,"
                    " 'Ato do juiz', 'N', '', :juiz, '', -1, null, -1, -1, -1, -1, '', null, -1,"
                    " null, '', -1, -1, 'N', -1, 'N', '', '', 'N', -1, -1, '', null, null, null,"
                    " :usuario, 'S')"));
        q.ParamByName("lista") = QString::number(kProcesso);
        q.ParamByName("tipo") = tipo;
        q.ParamByName("juiz") = juiz;
        q.ParamByName("usuario") = kEscrivao.usuarioId;
        q.Open();
        ASSERT_EQ(q.FieldByName("erro").AsInteger(), 0)
            << q.FieldByName("retorno").AsString().toStdString();
    }

    // Opened in SetUp and kept as a member so that every movement of a test goes through the same
    // clerk's connection.
    Conexao escrivao;

    // The form comes back prepared but not shown: PrepararSelecao already fills the list and
    // JuizExcluido, and the tests then call the click handlers directly.
    FormCriado<TFormExcluirJuizDistribuicao> Preparar() {
        auto form = TFormModelo::Criar<TFormExcluirJuizDistribuicao>();
        form->PrepararSelecao(2101, kProcesso);
        return form;
    }

    // Texts come back in row order with the fixed first entry included, so an index in this list
    // is also a row number of ListaJuizes.
    static QStringList Itens(const TFormExcluirJuizDistribuicao& form) {
        QStringList itens;
        for (int i = 0; i < form.ListaJuizes->count(); ++i)
            itens.append(form.ListaJuizes->item(i)->text());
        return itens;
    }

    // Names are read from the database so that the expectations depend on judge numbers and not on
    // the names in the demonstration data.
    QString NomeDoJuiz(int juiz) {
        return Valor(QStringLiteral("select strJuiz from tblJuiz where intJuizId = %1").arg(juiz))
            .toString();
    }
};

TEST_F(FormExcluirJuizDistribuicaoTest, ListaCadaJuizEmExercicioUmaVezEPropoeOUltimoJulgamento) {
    // Judge 1 holds a second open-ended assignment; judge 3's has ended.
    ExecutarAdmin(QStringLiteral(
        "insert into tblVaraJuiz (intVaraId, intMunicipioComarcaId, intJuizId, dtaInicio) "
        "values (2, 2101, 1, '2022-01-01')"));
    // The order of the three calls decides the result. The latest movement belongs to judge 10,
    // but the latest one in the judgment branch belongs to judge 2, who must be proposed.
    Movimento(90193, 1);
    Movimento(90193, 2);
    Movimento(90194, 10);  // later, but no judgment

    auto form = Preparar();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Excluir Juiz da Distribuicao do Recurso"));
    EXPECT_EQ(form->Salvar->text(), QStringLiteral("&Selecionar"));
    // The expected list uses exists, which yields a judge once however many assignments match.
    // Equal names are ordered by number, and the row that excludes nobody comes before them all.
    const QStringList esperados =
        QStringList{QStringLiteral("NÃO EXCLUIR")} +
        Valor(QStringLiteral(
                  "select string_agg(strJuiz, '|' order by strJuiz, intJuizId) from tblJuiz j "
                  "where exists (select from tblVaraJuiz v where v.intJuizId = j.intJuizId and "
                  "v.intMunicipioComarcaId = 2101 and (v.dtaTermino is null or v.dtaTermino >= "
                  "now()))"))
            .toString()
            .split(u'|');
    EXPECT_EQ(Itens(*form), esperados);
    EXPECT_EQ(Itens(*form).count(NomeDoJuiz(1)), 1);
    EXPECT_FALSE(Itens(*form).contains(NomeDoJuiz(3)));
    // The proposal is already in JuizExcluido before any click, and the current row agrees with
    // it.
    EXPECT_EQ(form->JuizExcluido, 2);
    EXPECT_EQ(form->ListaJuizes->currentItem()->text(), NomeDoJuiz(2));

    // With a judge selected, saving asks nothing and keeps the proposed number.
    form->SalvarClick();
    EXPECT_TRUE(mensagens.Textos().isEmpty());
    EXPECT_EQ(form->JuizExcluido, 2);
}

TEST_F(FormExcluirJuizDistribuicaoTest, NaoExcluirPerguntaEZeraSoComSim) {
    struct Caso {
        const char* nome;
        int juizDoJulgamento;  // 0: no judgment
        Resposta resposta;
        int esperado;
    };
    // In all three cases the first row is current. Judge 3 is remembered in JuizExcluido although
    // absent from the list, so Sim brings 3 down to 0 while Nao leaves 3 in place.
    const std::vector<Caso> casos = {
        {"sem julgamento, confirma", 0, Resposta::Sim, 0},
        {"juiz que deixou a comarca, confirma", 3, Resposta::Sim, 0},
        {"juiz que deixou a comarca, desiste", 3, Resposta::Nao, 3},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Removes the judgment of the previous round, so that each round sees at most the one it
        // records itself.
        ExecutarAdmin(
            QStringLiteral("delete from tblMovimento where intMunicipioComarcaId = 2101 "
                           "and intTipoMovimentoCNJId = 90193"));
        if (caso.juizDoJulgamento) Movimento(90193, caso.juizDoJulgamento);
        auto form = Preparar();
        EXPECT_EQ(form->ListaJuizes->currentRow(), 0);
        EXPECT_EQ(form->JuizExcluido, caso.juizDoJulgamento);
        mensagens.Limpar();
        // The answer is queued before the click because the question is asked and answered inside
        // SalvarClick.
        mensagens.Responder(caso.resposta);
        form->SalvarClick();
        EXPECT_EQ(mensagens.Textos(), QStringList{kNenhumJuiz});
        EXPECT_EQ(form->JuizExcluido, caso.esperado);
    }
}

TEST_F(FormExcluirJuizDistribuicaoTest, HomonimosSeDistinguemPeloItemEscolhido) {
    // Two judges with the same name, numbered 9901 and 9902, each with an open assignment in a
    // different court, so the text of a row cannot tell which one was chosen.
    ExecutarAdmin(QStringLiteral(
        "insert into tblJuiz (intJuizId, strJuiz) values (9901, 'Aurélio Homônimo'), "
        "(9902, 'Aurélio Homônimo');"
        "insert into tblVaraJuiz (intVaraId, intMunicipioComarcaId, intJuizId, dtaInicio) values "
        "(1, 2101, 9901, '2022-01-01'), (2, 2101, 9902, '2022-01-01')"));
    auto form = Preparar();
    const QStringList itens = Itens(*form);
    // indexOf gives the upper of the two rows, which is 9901 because equal names are ordered by
    // number; the next row is 9902. A result of -1 would mean the name is missing, and row 0 is
    // the entry that excludes nobody.
    const int primeiro = static_cast<int>(itens.indexOf(QStringLiteral("Aurélio Homônimo")));
    ASSERT_GT(primeiro, 0);
    form->ListaJuizes->setCurrentRow(primeiro + 1);
    // Changing the current row from code is not a mouse click in Qt, so the click handler is
    // called by hand to take the choice over.
    form->ListaJuizesClick();
    EXPECT_EQ(form->JuizExcluido, 9902);
    form->ListaJuizes->setCurrentRow(primeiro);
    form->ListaJuizesClick();
    EXPECT_EQ(form->JuizExcluido, 9901);
    // Closing discards the choice just made: JuizExcluido goes from 9901 to 0.
    form->FecharClick();
    EXPECT_EQ(form->JuizExcluido, 0);
}

// The intake reaches the dialog through the opener installed at start-up.
TEST_F(FormExcluirJuizDistribuicaoTest, AberturaInstaladaMostraAListaEDevolveOJuizEscolhido) {
    Movimento(90193, 2);
    InstalarAberturasDistribuicao();
    // Fatal on purpose: without an installed opener the call further down would have nothing to
    // run.
    ASSERT_TRUE(ExclusaoJuizRecurso::SelecionarJuizExcluido);
    bool mostrada = false;
    // Registered before the call, since SelecionarJuizExcluido returns only after the modal dialog
    // ends. The double click accepts the current row, which is the proposed judge 2, and mostrada
    // shows afterwards that the handler ran on a visible dialog.
    AoAbrirModal<TFormExcluirJuizDistribuicao>([&](TFormExcluirJuizDistribuicao* dialogo) {
        mostrada = dialogo->isVisible();
        dialogo->ListaJuizesDblClick();
    });
    EXPECT_EQ(ExclusaoJuizRecurso::SelecionarJuizExcluido(janela.get(), 2101, kProcesso), 2);
    EXPECT_TRUE(mostrada);
}

}  // namespace
