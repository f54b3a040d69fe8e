// "Cadastrar Usuário" on the offscreen platform: a restricted administrator
// of the demonstration district makes a user, gives him a profile and
// resets his password; the unrestricted one sees and grants what the
// restricted cannot.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "admin/FormCadastrarUsuario.h"
#include "framework/AmbienteFormularios.h"
#include "platform/db/Conexao.h"
#include "platform/db/ErroBanco.h"

namespace {

const QString kJaExiste =
    QStringLiteral("Você está informando um(a) LOGIN/MATRÍCULA JÁ EXISTENTE no sistema.");
// Only the beginning of the sentence: the login, " é " and the password follow it.
const QString kSenhaZerada = QStringLiteral("Senha zerada com sucesso. A nova senha de ");

class FormCadastrarUsuarioTest : public AmbienteFormularios {
  protected:
    void TearDown() override {
        // The form goes first, while the environment it works in still stands.
        form_.reset();
        // A PostgreSQL role belongs to the server and not to one database, so it has to be dropped
        // by name. The name is put in lower case because the role is, while login_ is kept in
        // capitals, and a quoted identifier respects case. "if exists" covers a test that stopped
        // before the role was made.
        if (!login_.isEmpty())
            ExecutarAdmin(QStringLiteral("drop role if exists ") +
                          Admin().CitarIdentificador(login_.toLower()));
        AmbienteFormularios::TearDown();
    }

    // The fixture keeps ownership and the caller gets a reference, good until TearDown or the next
    // call. Log on first, and call this before Logins, which reads form_.
    TFormCadastrarUsuario& Abrir() {
        form_ = TFormModelo::Criar<TFormCadastrarUsuario>();
        form_->show();
        // Qt gives keyboard focus only inside the active window, so the form is made active by
        // hand.
        QApplication::setActiveWindow(form_.get());
        return *form_;
    }

    // Walks the form's own dataset and leaves it past the last row, so the form no longer stands
    // on the record it had. Locate a row again before editing.
    QStringList Logins() {
        QStringList logins;
        TADOQuery& lista = *form_->SqlPrincipal;
        for (lista.First(); !lista.Eof(); lista.Next())
            logins << lista.FieldByName(u"strUsuario").AsString();
        return logins;
    }

    // Finds the key column by the combo's LookupField, ignoring case, and returns its value for
    // each row. If no column has that name, coluna stays -1 and QStringList::value gives an empty
    // string per row rather than failing.
    static QStringList Chaves(const TwwDBLookupCombo& combo) {
        QStringList chaves;
        const QStringList& colunas = combo.Linhas().Colunas;
        qsizetype coluna = -1;
        for (qsizetype i = 0; i < colunas.size(); ++i)
            if (colunas[i].compare(combo.LookupField, Qt::CaseInsensitive) == 0) coluna = i;
        for (const QStringList& linha : combo.Linhas().Linhas) chaves << linha.value(coluna);
        return chaves;
    }

    // The password the last message handed out for the login.
    QString SenhaMostrada(const QString& login) {
        // For JOSE the message must begin "Senha zerada com sucesso. A nova senha de JOSE é " and
        // what remains is the password. The check is not fatal, since gtest's ASSERT macros cannot
        // be used in a function that returns a value. A new user and a reset show the same
        // sentence, so it serves both.
        const QString texto = mensagens.Ultima();
        const QString inicio = kSenhaZerada + login + QStringLiteral(" é ");
        EXPECT_TRUE(texto.startsWith(inicio)) << texto.toStdString();
        return texto.mid(inicio.size());
    }

    // Opens a real connection as the user under test, by the lower-case role name. Only a database
    // error counts as a refusal; another exception would fail the test. login_ must be filled
    // first.
    bool Conecta(const QString& senha) {
        try {
            Conexao c;
            c.Open(ParametrosUsuario(login_.toLower(), senha));
            return true;
        } catch (const ErroBanco&) {
            return false;
        }
    }

    FormCriado<TFormCadastrarUsuario> form_;
    // Stays empty until the test chooses a new login, which tells TearDown whether there is a role
    // to drop.
    QString login_;
};

TEST_F(FormCadastrarUsuarioTest, AdministradorRestritoCadastraUsuarioEPerfil) {
    EntrarComoPapel(QStringLiteral("rolAdministracao"));
    TFormCadastrarUsuario& form = Abrir();
    // It opens quietly, its search column shown.
    EXPECT_EQ(mensagens.Textos(), QStringList());
    EXPECT_EQ(form.lblLocaliza->text(), QStringLiteral("Localiza por Login"));
    EXPECT_EQ(form.Titulo->text(), QStringLiteral("Cadastrar Usuário"));
    const QStringList lista = Logins();
    EXPECT_TRUE(lista.contains(QStringLiteral("ESCRIVAO")));
    // ADMIN and RECURSAL are missing only for the restricted administrator; the second test finds
    // both in the same list.
    EXPECT_FALSE(lista.contains(QStringLiteral("ADMIN")));
    EXPECT_FALSE(lista.contains(QStringLiteral("RECURSAL")));
    EXPECT_FALSE(Chaves(*form.cbPerfil).contains(QStringLiteral("11")));
    EXPECT_TRUE(Chaves(*form.cbPerfil).contains(QStringLiteral("4")));
    EXPECT_EQ(Chaves(*form.cbComarcaPerfil), QStringList{QStringLiteral("2101")});
    EXPECT_FALSE(form.Salvar->isEnabled());

    // A login already taken is refused before anything is written.
    form.InserirClick();
    EXPECT_TRUE(form.strUsuario->isEnabled());
    EXPECT_TRUE(form.bolAtivo->isChecked());
    // Typed key by key, because the next line checks that small letters turn into capitals as they
    // are entered.
    QTest::keyClicks(form.strUsuario, QStringLiteral("escrivao"));
    EXPECT_EQ(form.strUsuario->text(), QStringLiteral("ESCRIVAO"));
    // The login is already taken, yet the blank number is what gets reported: it is judged before
    // the duplicate.
    form.SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("É preciso informar a Matrícula do Usuário!"));
    form.strMatricula->setText(QStringLiteral("F-") + Banco());
    form.SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), kJaExiste);

    // A new one: shown his temporary password once, listed, not editable.
    login_ = (QStringLiteral("FORM_") + Banco()).left(63).toUpper();
    // The refused saves left the insertion open, so only the login and name change and the number
    // typed above stays. The login carries the database's name and is cut to 63 characters, the
    // longest the rule accepts.
    form.strUsuario->setText(login_);
    form.strNome->setText(QStringLiteral("Usuário da Tela"));
    form.SalvarClick();
    const QString senha = SenhaMostrada(login_);
    EXPECT_EQ(senha.size(), 12);
    // Saving has also made the database role, with the very password shown.
    EXPECT_TRUE(Conecta(senha));
    EXPECT_EQ(form.strUsuario->text(), login_);
    EXPECT_FALSE(form.strUsuario->isEnabled());
    EXPECT_FALSE(form.Inserindo());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblUsuario where strUsuario = '%1'"
                                    " and bolSenhaTemporaria = 'S'")
                         .arg(login_)),
              1);

    // His profile: the sector asks for the comarca first; the same row twice is refused.
    mensagens.Limpar();
    form.btnIncluirPerfilClick();
    EXPECT_TRUE(form.EditandoPerfil());
    // Emptied on purpose, so that entering the sector box has no comarca to work with.
    form.cbComarcaPerfil->SetLookupValue({});
    form.cbSetorPerfilEnter();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Favor selecione a Comarca antes."));
    form.cbComarcaPerfil->SetLookupValue(QStringLiteral("2101"));
    form.cbPerfil->SetLookupValue(QStringLiteral("4"));
    form.cbSetorPerfil->SetLookupValue(QStringLiteral("2"));
    form.btnSalvarPerfilClick();
    EXPECT_FALSE(form.EditandoPerfil());
    EXPECT_EQ(form.SqlPerfis->RecordCount(), 1);
    // Counts active profiles only, so the same query gives 1 now and 0 once the user is switched
    // off.
    const QString linha = QStringLiteral(
        "select count(*) from tblUsuarioPerfil up join tblUsuario u using (intUsuarioId)"
        " where u.strUsuario = '%1' and up.intPerfilId = 4 and up.intSetorId = 2"
        " and up.bolAtivo = 'S'");
    EXPECT_EQ(Contar(linha.arg(login_)), 1);
    form.btnIncluirPerfilClick();
    form.cbPerfil->SetLookupValue(QStringLiteral("4"));
    form.cbSetorPerfil->SetLookupValue(QStringLiteral("2"));
    form.btnSalvarPerfilClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Perfil já está cadastrado nesta comarca, neste setor.\rFavor altere "
                             "o perfil do usuário e tente salvar novamente."));
    // A refused save keeps the profile in editing, so it has to be cancelled before going on.
    EXPECT_TRUE(form.EditandoPerfil());
    form.btnCancelarPerfilClick();

    // The reset hands out another password; the first stops working.
    form.btnZerarSenhaClick();
    const QString nova = SenhaMostrada(login_);
    EXPECT_NE(nova, senha);
    EXPECT_FALSE(Conecta(senha));
    EXPECT_TRUE(Conecta(nova));

    // Switched off from the screen: the confirmation names him, his row goes off.
    form.bolAtivo->click();
    // A click, as the user would make, marks the form as changed; a new insertion is barred while
    // the change is unsaved.
    EXPECT_TRUE(form.Alterado());
    EXPECT_FALSE(form.Inserir->isEnabled());
    // The answer is queued beforehand because the question is asked and answered inside
    // SalvarClick.
    mensagens.Responder(Resposta::Sim);
    form.SalvarClick();
    // Searched among all messages, as the list still holds those given since the last Limpar.
    EXPECT_TRUE(mensagens.Textos().contains(
        QStringLiteral("O usuário '") + login_ +
        QStringLiteral("' - 'Usuário da Tela' teve seus dados alterados.\rDeseja alterar o "
                       "registro desse usuário?")));
    // Switching the user off reaches further than his row: his password stops working, his profile
    // is no longer active and he leaves the list.
    EXPECT_FALSE(Conecta(nova));
    EXPECT_EQ(Contar(linha.arg(login_)), 0);
    EXPECT_FALSE(Logins().contains(login_));

    // His own record is not his to change.
    form.rbInativosSim->setChecked(true);
    // Fatal if not found, because the edit below would otherwise fall on whatever row is current.
    ASSERT_TRUE(form.SqlPrincipal->Locate(u"strUsuario", sessao->Login.toUpper()));
    form.strNome->setText(QStringLiteral("Outro Nome"));
    form.SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Operação não permitida."));
}

TEST_F(FormCadastrarUsuarioTest, AdministradorIrrestritoVeTodosEConcedeTodos) {
    EntrarComo(UsuarioPapel{QStringLiteral("admin"), QStringLiteral("perfil_administrador"), 1, 11,
                            5, -1});
    TFormCadastrarUsuario& form = Abrir();
    // The checks mirror those of the restricted administrator: the two logins, profile 11 and
    // comarca 2110 that he is not given all appear here.
    const QStringList lista = Logins();
    EXPECT_TRUE(lista.contains(QStringLiteral("ADMIN")));
    EXPECT_TRUE(lista.contains(QStringLiteral("RECURSAL")));
    EXPECT_TRUE(Chaves(*form.cbPerfil).contains(QStringLiteral("11")));
    EXPECT_TRUE(Chaves(*form.cbComarcaPerfil).contains(QStringLiteral("2110")));
}

}  // namespace
