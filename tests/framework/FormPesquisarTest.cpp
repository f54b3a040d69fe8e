/*
 * Drives the search dialog against a scratch table and checks what it binds, what it finds and
 * what it leaves behind. The fixture builds the table and a caller form, then hands each dialog
 * the statement, the prompt and a pointer to that caller. The search runs on the caller's
 * SqlPrincipal, so results and parameters are read there and not from the dialog. One test walks a
 * table of prompts and typed texts; the other follows a chosen row back to the caller's edits.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "framework/AmbienteFormularios.h"
#include "framework/FormBasico.h"
#include "framework/FormPesquisar.h"

namespace {

// A register that searches its people through the search dialog.
class TFormCadastrarPessoa : public TFormBasico {
  public:
    TFormCadastrarPessoa() {
        intPessoaId = new TwwDBEdit(AreaCliente, QStringLiteral("intPessoaId"));
        strNome = new TwwDBEdit(AreaCliente, QStringLiteral("strNome"));
        SqlPrincipal->Tag = 1;  // opened by the searches only
    }
    TwwDBEdit* intPessoaId;
    TwwDBEdit* strNome;
};

// The parameter is spelled in three ways and each spelling has to receive the typed text: the CPF
// cases match through :nome, and 123 finds Carla Nunes through :NOME.
const QString kComando = QStringLiteral(
    "select * from tblPessoaTeste where intMunicipioComarcaId = :intMunicipioComarcaId"
    " and (strNome like :Nome or strCPF like :nome or cast(intPessoaId as text) = :NOME) order by "
    "strNome");

// Stays on the administrator's session: the search dialog on a scratch table it creates.
class FormPesquisarTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so this one has to
        // stop by itself before using the session.
        if (HasFatalFailure()) return;
        // The single arg fills every %1, putting three people in the session's comarca. The
        // fourth, in 2102, matches both "Silva" and "111.222", so it would turn up if the comarca
        // filter were lost.
        ExecutarAdmin(QStringLiteral("create table tblPessoaTeste (intPessoaId integer, "
                                     "intMunicipioComarcaId integer, strNome varchar(60),"
                                     " strCPF varchar(14));"
                                     "insert into tblPessoaTeste values"
                                     " (1, %1, 'Ana Silva Souza', '111.222.333-44'),"
                                     " (2, %1, 'Silva Pedro', '555.666.777-88'),"
                                     " (123, %1, 'Carla Nunes', '999.888.777-66'),"
                                     " (4, 2102, 'Silva Outra Comarca', '111.222.999-00')")
                          .arg(sessao->ComarcaId));
        chamador = TFormModelo::Criar<TFormCadastrarPessoa>();
        chamador->show();
    }

    // The dialog keeps a raw pointer to the caller. That holds because the fixture's caller
    // outlives the dialogs, which are locals of the test bodies.
    FormCriado<TFormPesquisar> AbrirPesquisa(const QString& prompt) {
        auto dialogo = TFormModelo::Criar<TFormPesquisar>(chamador.get());
        dialogo->Titulo->setText(QStringLiteral("Pesquisar pelo Nome da Pessoa"));
        dialogo->ComandoPesquisa = kComando;
        dialogo->Label1->setText(prompt);
        dialogo->FormChamador = chamador.get();
        dialogo->wwDBGrid1->SetSelected(
            {QStringLiteral("strNome\t60\tNome"), QStringLiteral("strCPF\t14\tCPF")});
        dialogo->show();
        return dialogo;
    }

    // Record numbers run from 1 to RecordCount. Reading moves the caller's cursor, so it goes back
    // to the first row at the end; a closed query gives an empty list.
    QStringList Nomes() {
        QStringList nomes;
        TADOQuery& consulta = *chamador->SqlPrincipal;
        if (!consulta.Active()) return nomes;
        for (int linha = 1; linha <= consulta.RecordCount(); ++linha) {
            consulta.setRecNo(linha);
            nomes.append(consulta.FieldByName("strNome").AsString());
        }
        consulta.First();
        return nomes;
    }

    FormCriado<TFormCadastrarPessoa> chamador;
};

// The prompt decides how the typed text is compared; fewer than three
// characters are refused before anything runs.
TEST_F(FormPesquisarTest, PromptDecideAComparacao) {
    const QString recusa =
        QStringLiteral("São necessários pelo menos 3(três) caracteres p/ realizar esta consulta");
    const QString nenhum = QStringLiteral("Nenhum Registro Encontrado!");
    struct Caso {
        const char* prompt;
        QString digitado;
        QString textoFinal;  // the edit after the search
        QVariant valorNome;  // invalid: no search ran
        QStringList encontrados;
        QString mensagem;  // empty: none
    };
    // "00123" under Boleto stays text and finds nobody, as the id reads '123', while "123" under
    // Nome becomes a number and finds that id. "ab " has three characters typed but two once
    // trimmed, so it is refused.
    const Caso casos[] = {
        {"CPF:", "111.222", "111.222", QString("111.222%"), {"Ana Silva Souza"}, {}},
        {"CPF: ", "111", "111", QString("111%"), {"Ana Silva Souza"}, {}},
        {"Boleto:", "00123", "00123", QString("00123"), {}, nenhum},
        {"Boleto: ",
         "12345678901234567",
         "12345678901234567",
         QString("12345678901234567"),
         {},
         nenhum},
        {"OAB: ", "ilva", "ilva", QString("%ilva%"), {"Ana Silva Souza", "Silva Pedro"}, {}},
        {"SOBRENOME:",
         "Silva",
         "Silva",
         QString("%Silva%"),
         {"Ana Silva Souza", "Silva Pedro"},
         {}},
        {"Nome: ", "Silva", "Silva", QString("Silva%"), {"Silva Pedro"}, {}},
        {"Nome: ", "123", "123", 123.0, {"Carla Nunes"}, {}},
        {"NOME:", "  Silva   Pedro ", "Silva Pedro", QString("Silva Pedro%"), {"Silva Pedro"}, {}},
        {"Nome: ", "abc", "abc", QString("abc%"), {}, nenhum},
        {"Nome: ", "ab ", "ab", {}, {}, recusa},
        {"Nome: ", "  x", "x", {}, {}, recusa},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.prompt) + " / " + caso.digitado.toStdString());
        // Without this, the query left open by the previous case would make a refused search look
        // as if it had run.
        chamador->SqlPrincipal->Close();
        chamador->SqlPrincipal->setSql(QString());
        mensagens.Limpar();
        auto dialogo = AbrirPesquisa(QLatin1String(caso.prompt));
        dialogo->edtNome->setText(caso.digitado);

        dialogo->PesquisaClick();

        EXPECT_EQ(dialogo->edtNome->text(), caso.textoFinal);
        EXPECT_EQ(mensagens.Textos(),
                  caso.mensagem.isEmpty() ? QStringList() : QStringList{caso.mensagem});
        if (!caso.valorNome.isValid()) {
            EXPECT_FALSE(chamador->SqlPrincipal->Active());
            continue;
        }
        // Fatal, because the parameter and row checks below mean nothing on a closed query.
        ASSERT_TRUE(chamador->SqlPrincipal->Active());
        EXPECT_EQ(chamador->SqlPrincipal->ParamByName("Nome").Value(), caso.valorNome);
        EXPECT_EQ(chamador->SqlPrincipal->ParamByName("intMunicipioComarcaId").Value(),
                  QVariant(sessao->ComarcaId));
        EXPECT_EQ(Nomes(), caso.encontrados);
    }
}

// Double-clicking a row closes the dialog and the caller shows that row.
TEST_F(FormPesquisarTest, EscolhaFicaNoChamador) {
    chamador->SqlPrincipal->Tag = 0;
    auto dialogo = AbrirPesquisa(QStringLiteral("SOBRENOME:"));
    EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Pesquisar pelo Nome da Pessoa"));
    dialogo->edtNome->setText(QStringLiteral("Silva"));
    Tecla(dialogo->edtNome, Qt::Key_Return);
    ASSERT_EQ(dialogo->wwDBGrid1->model()->rowCount(), 2);

    // Grid rows count from 0 and RecNo from 1: ordered by name, row 1 is Silva Pedro, record 2.
    dialogo->wwDBGrid1->selectRow(1);
    dialogo->wwDBGrid1DblClick();

    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_EQ(dialogo->FormChamador, nullptr);
    EXPECT_EQ(chamador->SqlPrincipal->RecNo(), 2);
    EXPECT_EQ(chamador->strNome->text(), QStringLiteral("Silva Pedro"));
    EXPECT_EQ(chamador->intPessoaId->text(), QStringLiteral("2"));
}

}  // namespace
