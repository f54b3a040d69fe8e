// The forms that link witnesses and jurors to a demonstration case: the
// searches, the refusals of Save in the clerk's words, order numbers that are
// not given again, a person linked again keeping its one link, unlinking, and
// which sectors may write.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QToolButton>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "platform/db/Query.h"
#include "records/FormVincularJurado.h"
#include "records/FormVincularTestemunha.h"
#include "records/VincularTestemunhaRegras.h"

namespace {

// Exercises the witness and juror forms on case 123 with people registered afresh for each test.
// The fixture signs in the clerk, inserts three witnesses and two jurors through the clerk's own
// session and keeps their ids; tests search by name, choose a row, queue an answer and call the
// form's handlers. Outcomes are read from the recorded messages, the form's datasets and the link
// tables. One plain test checks the witness refusal rule without a form or a database.
constexpr int kSetorDoProcesso = 2;  // the sector of case 123

class VincularTestemunhaJuradoTest : public AmbienteFormularios {
  protected:
    // The sign-in comes first because DoPerfil and Jurado run on the session's connection and so
    // need the clerk's rights to write these rows.
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);  // in the sector of case 123
        // The witnesses and jurors registered as the clerk's register screens
        // register them.
        silva =
            DoPerfil(QStringLiteral(
                         "insert into tblTestemunha (strTestemunha, strEndereco, strBairro)"
                         " values ('JOANA QUIRINO', 'RUA UM, 5', '  ') returning intTestemunhaId"))
                .toInt();
        // Two documents for one witness make the search list her twice, which the search test
        // counts on.
        sessao->Conexao.Executar(
            QStringLiteral("insert into tblTestemunhaDocumento (intTestemunhaId, "
                           "intTipoDocumentoId, strNumeroDocumento) values (%1, 1, "
                           "'11144477735'), (%1, 1, '52998224725')")
                .arg(silva));
        souza = DoPerfil(QStringLiteral("insert into tblTestemunha (strTestemunha) values "
                                        "('PAULO QUIRINOS SOUZA') returning intTestemunhaId"))
                    .toInt();
        costa = DoPerfil(QStringLiteral("insert into tblTestemunha (strTestemunha) values "
                                        "('RITA COSTA') returning intTestemunhaId"))
                    .toInt();
        // Both juror names contain ZULEICA but only this one begins with it, which separates a
        // search by beginning from a search by any part.
        ana = Jurado(QStringLiteral("ZULEICA MOTA"));
        mariana = Jurado(QStringLiteral("MARIA ZULEICA ROCHA"));
    }

    // One value of a statement run on the clerk's own session.
    QVariant DoPerfil(const QString& sql) {
        Query consulta(sessao->Conexao, sql);
        consulta.Open();
        return consulta.Fields(0).Value();
    }

    // Registers through the stored function, which reports a refusal in its erro column, so the
    // column is checked and msg printed. The check is EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    int Jurado(const QString& nome) {
        Query q(sessao->Conexao,
                QStringLiteral("select intJuradoId, erro, msg from sp_CadastrarJurado(:nome, null,"
                               " null, null, null, null, null, null, null, null, null, null, null,"
                               " null, null, null, null, null, null, 'F', null, :usuario, null)"));
        q.ParamByName("nome") = nome;
        q.ParamByName("usuario") = sessao->UsuarioId;
        q.Open();
        EXPECT_EQ(q.FieldByName("erro").AsInteger(), 0)
            << q.FieldByName("msg").AsString().toStdString();
        return q.FieldByName("intJuradoId").AsInteger();
    }

    // Works for either form and uses case 123 unless told otherwise. The case is opened before the
    // form is shown, so checks made at opening have already run when the test gets the form.
    template <typename Form>
    FormCriado<Form> Abrir(int processo = 123) {
        auto form = TFormModelo::Criar<Form>(janela.get());
        form->AbrirProcesso(processo);
        form->show();
        return form;
    }

    // Finds witnesses by name and makes the given one current, with its listing.
    static void Escolher(TFormVincularTestemunha& form, const QString& nome, int testemunha,
                         int arrolamento) {
        form.strTestemunha->setText(nome);
        form.PesquisarTestemunha();
        // A failure here leaves only this helper; the calling test goes on. A witness listed twice
        // has two rows with the same id, and either will do.
        ASSERT_TRUE(form.SqlTestemunha->Locate("intTestemunhaId", testemunha));
        // Zero stands for no listing chosen and becomes an empty key; 3 becomes "3".
        form.intTipoArrolamentoID->SetLookupValue(arrolamento ? QString::number(arrolamento)
                                                              : QString());
    }

    // Expects one link of the witness in the case, as it reads a single value.
    int OrdemTestemunha(int testemunha) {
        return Contar(
            QStringLiteral("select intNumeroSequenciaTestemunha from tblProcessoTestemunha"
                           " where intProcessoId = 123 and intTestemunhaId = %1")
                .arg(testemunha));
    }
    int LinksTestemunha() {
        return Contar(
            QStringLiteral("select count(*) from tblProcessoTestemunha where intProcessoId = 123"));
    }
    // Joins the flags of every link the juror has in the case, so it also reveals duplicates: one
    // link gives "N" or "S", two would give something like "N,S", and none gives null, read as an
    // empty string.
    QString SegredoJurado(int jurado) {
        return Valor(
                   QStringLiteral("select string_agg(bolSegredoJustica, ',') from tblProcessoJurado"
                                  " where intProcessoId = 123 and intJuradoId = %1")
                       .arg(jurado))
            .toString();
    }

    int silva = 0, souza = 0, costa = 0, ana = 0, mariana = 0;
};

TEST(VincularTestemunhaRegrasTest, RecusasDoSalvar) {
    // An empty Recusa still refuses, only without words of its own, while nullopt lets the save go
    // on. The id 7 is merely non-zero; no table is consulted.
    const struct {
        const char* nome;
        DadosVinculoTestemunha dados;
        std::optional<Recusa> esperada;
    } casos[] = {
        {"nenhuma testemunha encontrada", {0, QStringLiteral("1")}, Recusa{}},
        {"sem arrolamento",
         {7, QString()},
         Recusa{QStringLiteral("Campo Arrolamento tem de ser preenchido!"), TipoMensagem::Simples,
                -1, QStringLiteral("intTipoArrolamentoID")}},
        {"tudo informado", {7, QStringLiteral("2")}, std::nullopt},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(RecusaVinculoTestemunha(caso.dados), caso.esperada);
    }
}

TEST_F(VincularTestemunhaJuradoTest, PesquisaDeTestemunhasPorParteDoNome) {
    auto form = Abrir<TFormVincularTestemunha>();
    EXPECT_EQ(form->SqlTestemunha->RecordCount(), 0);
    // Part of the name, in any case: a witness with two documents is listed twice.
    form->strTestemunha->setText(QStringLiteral("quirin"));
    form->PesquisarTestemunha();
    // Two rows for JOANA QUIRINO, one per document, and one for PAULO QUIRINOS SOUZA.
    EXPECT_EQ(form->SqlTestemunha->RecordCount(), 3);
    ASSERT_TRUE(form->SqlTestemunha->Locate("intTestemunhaId", silva));
    EXPECT_EQ(form->SqlTestemunha->FieldByName("Endereço").AsString(), QStringLiteral("RUA UM, 5"));
    EXPECT_TRUE(mensagens.Textos().isEmpty());

    form->strTestemunha->setText(QStringLiteral("ninguém assim"));
    form->PesquisarTestemunha();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Não foram encontradas testemunhas."));
    mensagens.Limpar();
    // Blanks count as no name at all. The check is reached through the button's handler, so this
    // step calls LocalizarClick and not the search itself.
    form->strTestemunha->setText(QStringLiteral("  "));
    form->LocalizarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral(
                  "Favor informar o nome da Testemunha a ser vinculada ao Processo!")});
}

TEST_F(VincularTestemunhaJuradoTest, TestemunhasRecebemOrdensQueNaoSeRepetem) {
    auto form = Abrir<TFormVincularTestemunha>();
    // No listing chosen: refused, nothing written.
    Escolher(*form, QStringLiteral("QUIRINO"), silva, 0);
    form->SalvarClick();
    // A refused save speaks twice: first the reason, then the closing notice that nothing was
    // linked.
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{QStringLiteral("Campo Arrolamento tem de ser preenchido!"),
                           QStringLiteral("A testemunha não fora vinculada!")}));
    EXPECT_EQ(LinksTestemunha(), 0);
    // The user answers No to the question.
    mensagens.Limpar();
    Escolher(*form, QStringLiteral("QUIRINO"), silva, 1);
    // No answer was queued with Responder, and the question then counts as answered No.
    form->SalvarClick();
    EXPECT_EQ(
        mensagens.Textos(),
        (QStringList{QStringLiteral("Deseja vincular a testemunha JOANA QUIRINO ao processo ?"),
                     QStringLiteral("A testemunha não fora vinculada!")}));
    EXPECT_EQ(LinksTestemunha(), 0);

    for (int testemunha : {silva, souza}) {
        // "I" is found in all three witness names, so the right one has to be located by id. The
        // loop links JOANA first and PAULO second, which fixes the orders 1 and 2 checked below.
        Escolher(*form, QStringLiteral("I"), testemunha, 1);
        mensagens.Responder(Resposta::Sim);
        form->SalvarClick();
    }
    EXPECT_EQ(OrdemTestemunha(silva), 1);
    EXPECT_EQ(OrdemTestemunha(souza), 2);
    EXPECT_EQ(form->SQLTestemunhaVinculada->RecordCount(), 2);
    // A successful save empties the search field, ready for the next witness.
    EXPECT_TRUE(form->strTestemunha->text().isEmpty());

    // Unlinking the second ("PAULO..." sorts after "JOANA..."), then linking another.
    ASSERT_TRUE(
        form->SQLTestemunhaVinculada->Locate("Testemunha", QStringLiteral("PAULO QUIRINOS SOUZA")));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral(
                  "Deseja desvincular a testemunha PAULO QUIRINOS SOUZA do processo ?")});
    EXPECT_EQ(form->SQLTestemunhaVinculada->RecordCount(), 1);
    Escolher(*form, QStringLiteral("COSTA"), costa, 2);
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    // With order 2 unlinked only order 1 remains, so counting the links or taking the highest
    // remaining number would give 2 again. The expected 3 shows that a freed number stays used.
    EXPECT_EQ(OrdemTestemunha(costa), 3);

    // Linking the first again changes who listed it; no second link.
    Escolher(*form, QStringLiteral("JOANA"), silva, 3);
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    // JOANA and RITA remain. Linking JOANA again updated her row: her listing went from 1 to 3
    // while her order stayed 1.
    EXPECT_EQ(LinksTestemunha(), 2);
    EXPECT_EQ(OrdemTestemunha(silva), 1);
    EXPECT_EQ(Contar(QStringLiteral("select intTipoArrolamentoId from tblProcessoTestemunha"
                                    " where intTestemunhaId = %1")
                         .arg(silva)),
              3);
}

TEST_F(VincularTestemunhaJuradoTest, AbreNoPrimeiroVinculoEDesvincularSemVinculos) {
    {
        auto form = Abrir<TFormVincularTestemunha>();
        // With nothing linked, unlinking stops at a notice and asks no question.
        form->ApagarClick();
        EXPECT_EQ(mensagens.Textos(),
                  QStringList{QStringLiteral("Não existem testemunhas vinculadas ao processo!")});
        Escolher(*form, QStringLiteral("COSTA"), costa, 4);
        mensagens.Responder(Resposta::Sim);
        form->SalvarClick();
    }
    // A second form on the same case, opened after the first one's block has ended, must bring the
    // saved link into its fields without any search.
    auto form = Abrir<TFormVincularTestemunha>();
    EXPECT_EQ(form->strTestemunha->text(), QStringLiteral("RITA COSTA"));
    EXPECT_EQ(form->intTipoArrolamentoID->LookupValue(), QStringLiteral("4"));
    EXPECT_EQ(form->ProcessoId(), 123);
    // Answering No keeps the link.
    mensagens.Limpar();
    mensagens.Responder(Resposta::Nao);
    form->ApagarClick();
    EXPECT_EQ(LinksTestemunha(), 1);
}

TEST_F(VincularTestemunhaJuradoTest, RegistroDeTestemunhasPesquisaONomeQueDevolve) {
    // The hook is a static member shared by every form in the program, so the real one is kept
    // here to be put back later.
    const auto cadastro = TFormVincularTestemunha::AbrirCadastroTestemunha;
    ASSERT_TRUE(cadastro) << "the witness register opens from the link form";
    TFormVincularTestemunha::AbrirCadastroTestemunha = nullptr;
    // The button's state is looked at on a form opened after the hook was cleared; likewise a new
    // form is opened below once the hook has been replaced.
    EXPECT_FALSE(Abrir<TFormVincularTestemunha>()->btnTestemunhas->isEnabled());
    TFormVincularTestemunha::AbrirCadastroTestemunha = [](QWidget*) {
        return QStringLiteral("rita");
    };
    auto form = Abrir<TFormVincularTestemunha>();
    EXPECT_TRUE(form->btnTestemunhas->isEnabled());
    form->btnTestemunhas->click();
    // Put back before the checks. A fatal assertion added between the replacement and this line
    // would return early and leave the false register in place for later tests.
    TFormVincularTestemunha::AbrirCadastroTestemunha = cadastro;
    EXPECT_EQ(form->strTestemunha->text(), QStringLiteral("rita"));
    // The returned name was searched at once: the click alone filled the field, found RITA COSTA
    // and made her current.
    EXPECT_EQ(form->SqlTestemunha->RecordCount(), 1);
    EXPECT_EQ(form->intTestemunhaID->text(), QString::number(costa));
}

TEST_F(VincularTestemunhaJuradoTest, JuradoVinculadoDeNovoMudaSoOSegredo) {
    auto form = Abrir<TFormVincularJurado>();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Vincular Jurado"));
    // No juror found: refused.
    form->SalvarClick();
    // Unlike the witness form, the refusal here is a single message.
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("O Jurado não fora vinculado!")});
    mensagens.Limpar();
    form->LocalizarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{
                  QStringLiteral("Favor informar o nome do Jurado a ser vinculado ao Processo!")});

    // Names that begin with the text: "MARIA ZULEICA ROCHA" is not one of them.
    form->strJurado->setText(QStringLiteral("zul"));
    form->LocalizarClick();
    ASSERT_EQ(form->SqlJurado->RecordCount(), 1);
    EXPECT_EQ(form->intJuradoID->text(), QString::number(ana));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(
        mensagens.Textos(),
        QStringList{QStringLiteral("Deseja vincular o Jurado: 'ZULEICA MOTA' ao processo ?")});
    // The box was not ticked, so the link is stored with 'N'.
    EXPECT_EQ(SegredoJurado(ana), QStringLiteral("N"));
    EXPECT_FALSE(form->bolSegredoJustica->isChecked());

    // Again, with the secrecy box: the one link changes its flag and keeps its number.
    form->strJurado->setText(QStringLiteral("ZULEICA M"));
    form->LocalizarClick();
    form->bolSegredoJustica->setChecked(true);
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(SegredoJurado(ana), QStringLiteral("S"));
    // Still 1 after the second save: the existing link was updated, not replaced by one with a new
    // number.
    EXPECT_EQ(Contar(QStringLiteral("select intNumeroSequenciaJurado from tblProcessoJurado"
                                    " where intJuradoId = %1")
                         .arg(ana)),
              1);

    form->strJurado->setText(QStringLiteral("MARIA ZUL"));
    form->LocalizarClick();
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(Contar(QStringLiteral("select intNumeroSequenciaJurado from tblProcessoJurado"
                                    " where intJuradoId = %1")
                         .arg(mariana)),
              2);
    // Three saves, but ZULEICA was saved twice, so two links are listed.
    EXPECT_EQ(form->SQLJuradoVinculado->RecordCount(), 2);

    // The secrecy of the linked jurors reads as a check box, ticked for 'S',
    // and shows no letter.
    QAbstractItemModel* vinculados = form->wwDBGrid2->model();
    // Fatal, because the loop below reads exactly two rows.
    ASSERT_EQ(vinculados->rowCount(), 2);
    QStringList marcados;
    for (int linha = 0; linha < 2; ++linha) {
        const QModelIndex segredo = vinculados->index(linha, 1);
        EXPECT_TRUE(vinculados->data(segredo, Qt::DisplayRole).toString().isEmpty());
        // Column 0 holds the name and column 1 the secrecy. Each row becomes text such as "ZULEICA
        // MOTA:S", so a flag shown beside the wrong juror would fail the comparison.
        marcados << vinculados->data(vinculados->index(linha, 0)).toString() +
                        (vinculados->data(segredo, Qt::CheckStateRole).toInt() == Qt::Checked
                             ? QStringLiteral(":S")
                             : QStringLiteral(":N"));
    }
    // Sorting makes the comparison independent of the order in which the grid lists the jurors.
    marcados.sort();
    EXPECT_EQ(marcados, (QStringList{QStringLiteral("MARIA ZULEICA ROCHA:N"),
                                     QStringLiteral("ZULEICA MOTA:S")}));

    // Unlinking the current linked juror.
    ASSERT_TRUE(form->SQLJuradoVinculado->Locate("Jurado", QStringLiteral("ZULEICA MOTA")));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    EXPECT_EQ(
        mensagens.Textos(),
        QStringList{QStringLiteral("Deseja desvincular o jurado ZULEICA MOTA do processo ?")});
    // No link left in the case: the aggregate is null and reads as an empty string.
    EXPECT_EQ(SegredoJurado(ana), QString());
    EXPECT_EQ(form->SQLJuradoVinculado->RecordCount(), 1);
}

// Who may write: witnesses of a case of another sector only from sector 205;
// jurors only from the case's own sector, 205 included in the check.
TEST_F(VincularTestemunhaJuradoTest, SetoresQuePodemVincular) {
    // Sector 205 is the row that tells the two forms apart: it may link a witness to a case of
    // sector 2, but not a juror.
    const struct {
        const char* nome;
        bool testemunha;
        int setor;
        bool pode;
    } casos[] = {
        {"testemunha no setor do processo", true, kSetorDoProcesso, true},
        {"testemunha pelo setor 205", true, 205, true},
        {"testemunha por outro setor", true, 3, false},
        {"jurado no setor do processo", false, kSetorDoProcesso, true},
        {"jurado pelo setor 205", false, 205, false},
        {"jurado por outro setor", false, 3, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The sector is changed on the session before the form opens, as the buttons and the
        // notice are checked right after opening.
        sessao->SetorId = caso.setor;
        mensagens.Limpar();
        // Held through the base form, so that one set of checks on the three buttons serves both
        // kinds.
        FormCriado<TFormBasicoProcesso> form;
        if (caso.testemunha)
            form = Abrir<TFormVincularTestemunha>();
        else
            form = Abrir<TFormVincularJurado>();
        for (QToolButton* botao : {form->Inserir, form->Salvar, form->Apagar})
            EXPECT_EQ(botao->isEnabled(), caso.pode) << botao->objectName().toStdString();
        if (caso.pode) {
            EXPECT_TRUE(mensagens.Textos().isEmpty());
        } else {
            // Fatal, so that Ultima is not read from an empty list; it also ends the remaining
            // cases. Only the fixed beginning of the notice is compared.
            ASSERT_EQ(mensagens.Textos().size(), 1);
            EXPECT_TRUE(mensagens.Ultima().startsWith(QStringLiteral("O processo está no setor ")))
                << mensagens.Ultima().toStdString();
        }
    }
}

}  // namespace
