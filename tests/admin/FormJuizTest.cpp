// "Cadastrar Juiz" on the offscreen platform, logged on as the test user of
// the administration menu, with the personnel service played by a fake one
// on 127.0.0.1.

#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "admin/FormJuiz.h"
#include "framework/AmbienteFormularios.h"
#include "support/DiarioFalso.h"

namespace {

// Expected for an answer that is no name and also after a failed request, where it follows the
// failure message.
const QString kInvalida =
    QStringLiteral("A matrícula informada é inválida.\rDeve ser igual à matrícula do Quirelo.");

// The installation file naming the personnel service (none when the port is 0).
class ServicoNaInstalacao {
  public:
    // The inner block destroys the settings object, which writes the file before the variable
    // points to it. With port 0 no file is created and the variable names a path that does not
    // exist, so no service is configured.
    explicit ServicoNaInstalacao(int porta) {
        const QString arquivo = pasta_.filePath(QStringLiteral("instalacao.ini"));
        if (porta) {
            QSettings ini(arquivo, QSettings::IniFormat);
            ini.setValue(QStringLiteral("pessoal/servidor"), QStringLiteral("127.0.0.1"));
            ini.setValue(QStringLiteral("pessoal/porta"), porta);
            ini.setValue(QStringLiteral("pessoal/tempoLimiteMs"), 300);
        }
        qputenv("LUMORAPG_INSTALACAO", arquivo.toUtf8());
    }
    // The variable belongs to the whole process, so it is removed before another test can read it.
    ~ServicoNaInstalacao() { qunsetenv("LUMORAPG_INSTALACAO"); }

  private:
    // Holds the file for as long as this object lives, so the object must outlast the form's use
    // of the service.
    QTemporaryDir pasta_;
};

class FormJuizTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComoPapel(QStringLiteral("rolAdministracao"));
    }

    FormCriado<TFormJuiz> Abrir() {
        auto form = TFormModelo::Criar<TFormJuiz>();
        form->show();
        QApplication::setActiveWindow(form.get());
        return form;
    }

    // Leaves the new record unsaved, so that the caller can prepare messages or change fields
    // before SalvarClick.
    static void Novo(TFormJuiz& form, const QString& nome, const QString& matricula) {
        form.InserirClick();
        form.strJuiz->setText(nome);
        form.intMatriculaId->setText(matricula);
    }

    // Gives "name|number|municipality" as stored, or an empty text when there is no such judge,
    // which the tests use to check for absence.
    QString Juiz(int id) {
        return Valor(
                   QStringLiteral("select strJuiz || '|' || intMatriculaId || '|' || intMunicipioId"
                                  " from tblJuiz where intJuizId = %1")
                       .arg(id))
            .toString();
    }
};

// The service's answer decides: a name is valid, "|" in the 14th place is
// not, a silent service fails with both messages; a refused number writes
// nothing.
TEST_F(FormJuizTest, MatriculaConferidaNoServicoDePessoal) {
    // The fake service comes first because its port goes into the installation file, and the file
    // must be ready before the form looks for the service.
    DiarioFalso servico;
    ServicoNaInstalacao instalacao(QUrl(servico.Endereco()).port());
    auto form = Abrir();
    EXPECT_EQ(form->Titulo->text(), QStringLiteral("Cadastrar Juiz"));

    form->InserirClick();
    form->intMatriculaId->setFocus();
    // Real key presses are used because filters on typing do not apply to setText. From "96a5-1 0"
    // only the digits remain: 96510.
    QTest::keyClicks(form->intMatriculaId, QStringLiteral("96a5-1 0"));
    EXPECT_EQ(form->intMatriculaId->text(), QStringLiteral("96510"));

    struct Caso {
        const char* nome;
        QByteArray resposta;
        bool silencioso;
        QStringList mensagens;
        bool gravado;
    };
    // The accepted answer comes last, since each case saves the same number and an earlier success
    // would turn the others into duplicates. The 14th place counts the leading "+:": in "+:NAO
    // ENCONTR|ADO" the bar is character 14, while in "+:ANA PAULA DE SOUZA" that character is an
    // E. "+:NADA" ends before it.
    const Caso casos[] = {
        {"barra na 14ª posição", "+:NAO ENCONTR|ADO\n", false, {kInvalida}, false},
        {"linha curta", "+:NADA\n", false, {kInvalida}, false},
        {"serviço calado",
         "",
         true,
         {QStringLiteral("Erro ao validar a matrícula do magistrado. Reinicie a aplicação.\rSe o "
                         "erro persistir, entre em contato com o setor de informática."),
          kInvalida},
         false},
        {"nome do servidor", "+:ANA PAULA DE SOUZA\n", false, {}, true},
    };
    for (const Caso& c : casos) {
        mensagens.Limpar();
        servico.Resposta = c.resposta;
        servico.Silencioso = c.silencioso;
        form->strJuiz->setText(QStringLiteral("Ana Paula de Souza"));
        form->SalvarClick();
        EXPECT_EQ(mensagens.Textos(), c.mensagens) << c.nome;
        // A refused number must leave no row behind, and an accepted one must be found under the
        // number itself.
        EXPECT_EQ(Juiz(96510).isEmpty(), !c.gravado) << c.nome;
    }
    // The number has to reach the service as typed, in the request's argument.
    EXPECT_TRUE(servico.Pedidos.last().contains("rsargs[]=96510 HTTP"));
    // Stored in capitals, keyed by the number, without municipality: 0.
    EXPECT_EQ(Juiz(96510), QStringLiteral("ANA PAULA DE SOUZA|96510|0"));
    EXPECT_EQ(form->SqlPrincipal->FieldByName(u"intJuizId").AsInteger(), 96510);
    EXPECT_EQ(form->Apagar->text(), QStringLiteral("&Apagar"));

    // The same name or number again is refused.
    Novo(*form, QStringLiteral("ANA PAULA DE SOUZA"), QStringLiteral("96511"));
    // The fake service still answers with a valid name, so the two refusals that follow come from
    // the duplicate checks and not from the number check.
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Já existe Juiz Cadastrado com este nome. Favor verificar cadastro."));
    form->strJuiz->setText(QStringLiteral("Outra Juíza"));
    form->intMatriculaId->setText(QStringLiteral("96510"));
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Já existe Juiz Cadastrado com esta matrícula. "
                                                 "Favor verificar cadastro."));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblJuiz where intJuizId = 96511")), 0);
}

// A new number changes the key, which the judge's court link follows; a
// judge with a link stays; one with a distribution in it stays for that
// first; a free one goes after the question. No service set: no check.
TEST_F(FormJuizTest, NovoNumeroEExclusao) {
    ServicoNaInstalacao instalacao(0);
    // Judge 96520 gets a court link under the same id, to show below whether the link follows a
    // change of key.
    ExecutarAdmin(QStringLiteral(
        "insert into tblJuiz (intJuizId, intMatriculaId, strJuiz) values (96520, 96520, 'JUIZ A');"
        "insert into tblVaraJuiz (intVaraJuizId, intMunicipioComarcaId, intVaraId, intJuizId,"
        " dtaInicio, dtaTermino, intTipoSituacaoJuizId) values (96520, 2101, 1, 96520,"
        " '2024-01-01', null, 2)"));
    auto form = Abrir();
    ASSERT_TRUE(form->SqlPrincipal->Locate(u"intJuizId", 96520));
    form->intMatriculaId->setText(QStringLiteral("96521"));
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    // Unlike the clerk's form, this save is expected to show nothing, neither a question nor an
    // error.
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_EQ(Juiz(96521), QStringLiteral("JUIZ A|96521|0"));
    // Contar serves here to read a single number: the judge's id in the link, which must have
    // changed from 96520 to 96521.
    EXPECT_EQ(
        Contar(QStringLiteral("select intJuizId from tblVaraJuiz where intVaraJuizId = 96520")),
        96521);

    // The key has changed, so the record is located again by its new value before the deletion.
    ASSERT_TRUE(form->SqlPrincipal->Locate(u"intJuizId", 96521));
    form->ApagarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Não foi possível excluir o juiz, pois este "
                                                 "encontra-se vinculado a uma vara."));
    // Gives the judge one distribution of court 1 while the link remains. Both reasons to refuse
    // now apply, and the message about cases must win.
    ExecutarAdmin(QStringLiteral(
        "update tblDistribuicao set intJuizId = 96521 where intDistribuicaoId = (select"
        " min(intDistribuicaoId) from tblDistribuicao where intMunicipioComarcaId = 2101"
        " and intVaraId = 1)"));
    form->ApagarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Não foi possível excluir o juiz, pois existe(m) "
                                                 "processo(s) vinculado(s) a este juiz."));

    // This judge has neither link nor distribution, so nothing stands in the way of the deletion.
    Novo(*form, QStringLiteral("Juiz Livre"), QStringLiteral("96530"));
    form->SalvarClick();
    EXPECT_EQ(Juiz(96530), QStringLiteral("JUIZ LIVRE|96530|0"));
    ASSERT_TRUE(form->SqlPrincipal->Locate(u"intJuizId", 96530));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    // One message only: the question, with no refusal or success report after it.
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Deseja apagar o registro!")});
    EXPECT_TRUE(Juiz(96530).isEmpty());
}

}  // namespace
