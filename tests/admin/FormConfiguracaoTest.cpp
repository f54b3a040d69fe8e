/*
 * Drives the configuration form and its database rules through a logged-on session, then checks
 * the outcome in PostgreSQL through a separate admin connection. The fixture seeds a second
 * district beside the session's own, so that a save which touches too many rows shows up there.
 * Entrar logs on and builds the main window, Abrir creates the form on that window, and the tests
 * then fill fields and call the click handlers directly. Answers to questions are queued in the
 * message script before the click that asks them, and the recorded messages are compared
 * afterwards. Counts of references per column, taken before and after a save, show which rows
 * moved.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "admin/FormConfiguracao.h"
#include "platform/db/Query.h"
#include "shell/FormLogon.h"
#include "shell/FormPrincipal.h"
#include "shell/Inicializacao.h"
#include "support/BancoTeste.h"
#include "support/EstacaoTeste.h"
#include "support/MensagensRoteiro.h"

namespace {

// Shared by the form logon in Entrar and by the direct connections of DireitosDaConfiguracao, so
// the demonstration users must have the same password.
const QString kSenhaDemo = QStringLiteral("lumora");
constexpr int kComarca = 2101;        // Vila Quiraz, the session's district
constexpr int kMunicipioNovo = 2102;  // Arraial de Santa Luzia, without a configuration
constexpr int kOutraComarca = 2103;   // Serra Alta, a district of its own here

// A test database with a second district (Serra Alta, configuration 3, a
// registry office, a clerk, an installation period and a case received from
// Vila Quiraz), and the session of a demonstration user logged on through
// PostgreSQL with the profile's role.
class FormConfiguracaoTest : public EstacaoTeste {
  protected:
    // A fatal failure in the base set-up only returns from that function, so it is tested here
    // before the database is used.
    void SetUp() override {
        EstacaoTeste::SetUp();
        if (HasFatalFailure()) return;
        // The logon reads its default district from this station file. It has to be written out by
        // sync before Entrar creates the logon form, since the settings object otherwise writes at
        // a time of its own choosing.
        QSettings registro(pasta.path() + QStringLiteral("/registro.ini"), QSettings::IniFormat);
        registro.setValue(QStringLiteral("3.0/ComarcaPadrao"), QStringLiteral("1"));
        registro.sync();

        // Only the municipality tolerates an existing row; a clash on the other keys raises an
        // error and stops the test. Case 900 belongs to district 2103 but has 2101 as its origin,
        // which makes it the one seeded row of Serra Alta that names the session's district.
        ExecutarAdmin(QStringLiteral(
            "insert into tblMunicipio (intMunicipioId, strMunicipio, intUFId, intTipoComarcaId)"
            "  values (2103, 'Serra Alta', 10, 1) on conflict do nothing;"
            "insert into tblConfig (intConfigId, intMunicipioId, strForum) values (3, 2103, 'Fórum de Serra Alta');"
            "insert into tblCartorio (intCartorioId, intMunicipioComarcaId, strCartorio) values (5, 2103, 'Ofício Único');"
            "insert into tblEscrivao (intEscrivaoId, strEscrivao, intMunicipioId) values"
            "  (100, 'Escrivã de Vila Quiraz', 2101), (101, 'Escrivão de Serra Alta', 2103);"
            "insert into tblPeriodoExcepcional (intMunicipioComarcaId, dtaInicio, dtaTermino, strMotivo, chrTipo) values"
            "  (2101, '2020-01-02', '2020-03-31 18:00', 'Instalação do Sistema', 'A'),"
            "  (2103, '2021-01-02', '2021-03-31 18:00', 'Instalação do Sistema', 'A');"
            "insert into tblProcesso (intProcessoId, intMunicipioComarcaId) values (900, 2103);"
            "insert into tblProcessoOrigem (intProcessoId, intMunicipioComarcaId, intMunicipioComarcaOrigemId) "
            "  values (900, 2103, 2101)"));
    }

    // The main window holds the session and its connection, so it is destroyed before the database
    // fixture is taken down.
    void TearDown() override {
        principal.reset();
        BancoTeste::TearDown();
    }

    // Goes through the real logon form, then starts the session and applies the profile's
    // permissions, in that order, because the permissions need a session. The messages are cleared
    // at the end so that a test can compare the complete list of what its own clicks produced. It
    // returns void because the ASSERT macros require it.
    void Entrar(const QString& login) {
        TFormLogon logon;
        logon.Login->setText(login);
        logon.Senha->setText(kSenhaDemo);
        logon.Image2Click();
        ASSERT_FALSE(logon.NaoLogado) << mensagens.Textos().join(u'|').toStdString();
        principal = std::make_unique<TFormPrincipal>();
        ASSERT_TRUE(IniciarSessao(*principal, logon.Dados))
            << mensagens.Textos().join(u'|').toStdString();
        ASSERT_TRUE(principal->AplicarSeguranca()) << mensagens.Textos().join(u'|').toStdString();
        mensagens.Limpar();
    }

    // The main window is passed as the owner, so Entrar must have run first; without it the
    // pointer is null.
    FormCriado<TFormConfiguracao> Abrir() {
        auto form = TFormModelo::Criar<TFormConfiguracao>(principal.get());
        form->show();
        return form;
    }

    // Returns the first field of the first row as text, so numbers are compared as strings such as
    // "2101". It reads through the admin connection and therefore sees only what the form's
    // session has committed.
    QString Valor(const QString& sql) {
        Query consulta(Admin(), sql);
        consulta.Open();
        return consulta.Fields(0).AsString();
    }

    // How many rows of every district column name the municipality: a
    // picture of the whole database's references to it.
    QMap<QString, int> Referencias(int municipio) {
        QMap<QString, int> contagem;
        // The list of columns comes from the database itself, so a district column that the
        // function reports is covered here without a change to the test.
        Query colunas(Admin(),
                      QStringLiteral("select strTabela, strColuna from fnColunasComarca()"));
        colunas.Open();
        for (colunas.First(); !colunas.Eof(); colunas.Next()) {
            const QString tabela = colunas.Fields(0).AsString();
            const QString coluna = colunas.Fields(1).AsString();
            // The key is "table.column" and a count of zero is stored too. Two pictures therefore
            // have the same keys, and comparing the maps compares every column. The names are
            // filled in by one arg call and the number by the next, which takes the remaining %3.
            contagem.insert(tabela + u'.' + coluna,
                            Valor(QStringLiteral("select count(*) from %1 where %2 = %3")
                                      .arg(tabela, coluna)
                                      .arg(municipio))
                                .toInt());
        }
        return contagem;
    }

    // Plays the user: it hands out the queued answers and records each message shown, in order.
    MensagensRoteiro mensagens;
    // Empty until Entrar succeeds, and released in TearDown.
    std::unique_ptr<TFormPrincipal> principal;
};

// Four steps on one open form: what it shows, a save without the date, a save of the date alone,
// and a new row. The later steps rely on the values saved by the earlier ones.
TEST_F(FormConfiguracaoTest, MostraAConfiguracaoDaComarcaESalvaSemMoverNada) {
    Entrar(QStringLiteral("admin"));
    auto form = Abrir();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Configuração"));
    // Only the session's district.
    ASSERT_EQ(form->SqlPrincipal->RecordCount(), 1);
    EXPECT_EQ(form->intConfigId->text(), QStringLiteral("1"));
    EXPECT_EQ(form->strForum->text(),
              QStringLiteral("Fórum Desembargador Anselmo Tavares Quiroga"));
    EXPECT_EQ(form->intMunicipioId->LookupValue(), QStringLiteral("2101"));
    EXPECT_EQ(form->intMunicipioId->DisplayValue(), QStringLiteral("Vila Quiraz"));
    // The field shows the day alone, while the stored end also has a time, 18:00. The saves below
    // must not lose it.
    EXPECT_EQ(form->dtaTermino->text(), QStringLiteral("31/03/2020"));
    EXPECT_EQ(form->wwDBGrid1->model()->headerData(0, Qt::Horizontal).toString(),
              QStringLiteral("Fórum"));
    EXPECT_EQ(form->wwDBGrid1->model()->headerData(2, Qt::Horizontal).toString(),
              QStringLiteral("Path Atualização"));
    // Taken before the first save and compared after both updates: as the municipality stays 2101,
    // no count may change.
    const QMap<QString, int> antes = Referencias(kComarca);

    // Another forum name, path, address and the central of writs.
    form->strForum->setText(QStringLiteral("Fórum Novo"));
    form->strPathAtualizacao->setText(QStringLiteral("/srv/atualizacao"));
    form->strEndereco->setText(QStringLiteral("Praça da Matriz, 1"));
    form->bolUsaCentralMandados->setChecked(true);
    // Saving an existing row asks for confirmation, so the answer has to be waiting before the
    // click.
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    // Comparing the whole list also proves that no error followed the question.
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Deseja alterar o registro de ID = 1 ?")});
    // Joining the columns checks them in one comparison. The ticked box is stored as the letter S,
    // and the municipality must still be 2101.
    EXPECT_EQ(Valor(QStringLiteral(
                  "select concat_ws('|', strForum, strPathAtualizacao, strEndereco, "
                  "bolUsaCentralMandados, intMunicipioId) from tblConfig where intConfigId = 1")),
              QStringLiteral("Fórum Novo|/srv/atualizacao|Praça da Matriz, 1|S|2101"));
    EXPECT_EQ(Referencias(kComarca), antes);
    // The date was not edited, so the period keeps both its day and its time.
    EXPECT_EQ(
        Valor(QStringLiteral(
            "select dtaTermino::text from tblPeriodoExcepcional where intMunicipioComarcaId = 2101")),
        QStringLiteral("2020-03-31 18:00:00"));

    // Only the installation date: the period's end moves (its time of day
    // kept), that of the other district does not, nor anything else.
    mensagens.Limpar();
    // 30/06/2020 is typed without a time and 2020-06-30 18:00:00 is expected: the new day joined
    // to the old 18:00.
    form->dtaTermino->setText(QStringLiteral("30/06/2020"));
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Deseja alterar o registro de ID = 1 ?")});
    EXPECT_EQ(
        Valor(QStringLiteral(
            "select dtaTermino::text from tblPeriodoExcepcional where intMunicipioComarcaId = 2101")),
        QStringLiteral("2020-06-30 18:00:00"));
    EXPECT_EQ(
        Valor(QStringLiteral(
            "select dtaTermino::text from tblPeriodoExcepcional where intMunicipioComarcaId = 2103")),
        QStringLiteral("2021-03-31 18:00:00"));
    // The name from the first save must survive a save in which only the date changed.
    EXPECT_EQ(Valor(QStringLiteral("select strForum from tblConfig where intConfigId = 1")),
              QStringLiteral("Fórum Novo"));
    EXPECT_EQ(Referencias(kComarca), antes);
    // Every save has to end its transaction, or the session would keep locks and hide its changes
    // from the admin connection.
    EXPECT_EQ(principal->Sessao.Conexao.TransacoesAbertas(), 0);

    // A new configuration row takes the next key of the whole table.
    const QString proxima = Valor(QStringLiteral("select max(intConfigId) + 1 from tblConfig"));
    mensagens.Limpar();
    // No answer is queued, because inserting a row asks nothing; the message list must stay empty.
    form->InserirClick();
    form->strForum->setText(QStringLiteral("Anexo do Fórum"));
    form->intMunicipioId->SetLookupValue(QStringLiteral("2101"));
    form->SalvarClick();
    EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Ultima().toStdString();
    EXPECT_EQ(
        Valor(
            QStringLiteral(
                "select intMunicipioId from tblConfig where intConfigId = %1 and strForum = 'Anexo do Fórum'")
                .arg(proxima)),
        QStringLiteral("2101"));
    // The new row was given the session's municipality, so it joins row 1 in the form's filtered
    // list.
    EXPECT_EQ(form->SqlPrincipal->RecordCount(), 2);
}

// A new municipality moves the district's rows to its id, and only them: the
// other district keeps every row and every reference, also its case received
// from the district that moved. The session goes on in the district under
// its new id.
TEST_F(FormConfiguracaoTest, NovoMunicipioMoveSoAsLinhasDaComarca) {
    Entrar(QStringLiteral("admin"));
    // The three pictures are taken before the save, because the expected results below are
    // computed from them.
    const QMap<QString, int> daComarca = Referencias(kComarca);
    const QMap<QString, int> daOutra = Referencias(kOutraComarca);
    const QMap<QString, int> doNovo = Referencias(kMunicipioNovo);
    auto form = Abrir();

    form->intMunicipioId->SetLookupValue(QString::number(kMunicipioNovo));
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    // Only the confirmation appears: the move itself reports nothing when it succeeds.
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Deseja alterar o registro de ID = 1 ?")});
    // The waiting panel must be gone once the save returns.
    EXPECT_TRUE(form->pnlAguarde->isHidden());
    EXPECT_EQ(principal->Sessao.Conexao.TransacoesAbertas(), 0);

    // Everything that named the district now names the new id.
    QMap<QString, int> esperado = doNovo;
    for (auto it = daComarca.cbegin(); it != daComarca.cend(); ++it)
        esperado[it.key()] += it.value();
    // Case 900 is included in the district's old count but belongs to Serra Alta, so it is taken
    // off again.
    esperado[QStringLiteral("tblprocessoorigem.intmunicipiocomarcaorigemid")] -=
        1;  // Serra Alta's case
    EXPECT_EQ(Referencias(kMunicipioNovo), esperado);
    // The old id must be left with zero in each column, except for the single origin of case 900.
    // The zeros are entered explicitly because Referencias reports them as well.
    QMap<QString, int> restante;
    for (auto it = daComarca.cbegin(); it != daComarca.cend(); ++it) restante.insert(it.key(), 0);
    restante[QStringLiteral("tblprocessoorigem.intmunicipiocomarcaorigemid")] = 1;
    EXPECT_EQ(Referencias(kComarca), restante);
    EXPECT_EQ(Referencias(kOutraComarca), daOutra);
    // Guards against an empty proof: with no cases in the district, the comparisons above could
    // hold without a single case having moved.
    EXPECT_GT(daComarca.value(QStringLiteral("tblprocesso.intmunicipiocomarcaid")), 0);
    EXPECT_EQ(
        Valor(QStringLiteral(
            "select intMunicipioComarcaOrigemId from tblProcessoOrigem where intProcessoId = 900")),
        QStringLiteral("2101"));

    // The session must follow the move, since the form filters by the session's district; with the
    // old id it would no longer find its row.
    EXPECT_EQ(principal->Sessao.ComarcaId, kMunicipioNovo);
    ASSERT_EQ(form->SqlPrincipal->RecordCount(), 1);
    EXPECT_EQ(form->intMunicipioId->LookupValue(), QString::number(kMunicipioNovo));
    // The form's remembered municipality has to match the saved one too, not just the visible
    // field.
    EXPECT_EQ(form->MunicipioLembrado, QString::number(kMunicipioNovo));
}

// A move that cannot be completed leaves nothing of the save: neither the
// row, nor any moved row, nor the session's district.
TEST_F(FormConfiguracaoTest, MudancaQueFalhaNaoDeixaNadaPelaMetade) {
    // Here preparo is SQL run before the attempt, or nullptr when the seeded data already causes
    // the failure, and erro is a fragment of the expected message.
    struct Caso {
        const char* nome;
        int municipio;
        const char* preparo;
        const char* erro;
    } casos[] = {
        {"um cartório com a mesma chave no destino", kMunicipioNovo,
         "insert into tblCartorio (intCartorioId, intMunicipioComarcaId, strCartorio) values (1, 2102, 'Ocupado')",
         "Já existe um registro com estes dados."},
        {"o município de outra configuração", kOutraComarca, nullptr,
         "O município 2103 já é a comarca de outra configuração."},
    };
    Entrar(QStringLiteral("admin"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.preparo) ExecutarAdmin(QString::fromUtf8(c.preparo));
        // Taken after the preparation, so that the prepared row belongs to the expected state.
        const QMap<QString, int> daComarca = Referencias(kComarca);
        const QMap<QString, int> doDestino = Referencias(c.municipio);
        mensagens.Limpar();
        auto form = Abrir();
        // The name changes together with the municipality, to show that the row's own update is
        // undone along with the move.
        form->strForum->setText(QStringLiteral("Nome que não fica"));
        form->intMunicipioId->SetLookupValue(QString::number(c.municipio));
        mensagens.Responder(Resposta::Sim);
        form->SalvarClick();

        // Entry 0 is the confirmation and entry 1 the error. The size is asserted because entry 1
        // is read next.
        ASSERT_EQ(mensagens.registros.size(), 2);
        EXPECT_EQ(mensagens.registros[1].tipo, TipoMensagem::Erro);
        EXPECT_TRUE(mensagens.registros[1].texto.contains(QString::fromUtf8(c.erro)))
            << mensagens.registros[1].texto.toStdString();
        // Both edited columns must hold their old values, which shows the save was undone as a
        // whole.
        EXPECT_EQ(
            Valor(QStringLiteral(
                "select concat_ws('|', strForum, intMunicipioId) from tblConfig where intConfigId = 1")),
            QStringLiteral("Fórum Desembargador Anselmo Tavares Quiroga|2101"));
        EXPECT_EQ(Referencias(kComarca), daComarca);
        EXPECT_EQ(Referencias(c.municipio), doDestino);
        EXPECT_EQ(principal->Sessao.ComarcaId, kComarca);
        EXPECT_EQ(principal->Sessao.Conexao.TransacoesAbertas(), 0);
        EXPECT_TRUE(form->pnlAguarde->isHidden());
        // The form must also show the stored municipality again, not the refused choice.
        EXPECT_EQ(form->intMunicipioId->LookupValue(), QStringLiteral("2101"));
    }
}

// The database decides who may change the configuration and move a
// district: the profiles of the system-configuration menu, and only for a
// district where the user works.
TEST_F(FormConfiguracaoTest, DireitosDaConfiguracao) {
    // The statements go straight to the database without the form, so what is tested is the rights
    // held there and not disabled controls.
    struct Caso {
        const char* login;
        const char* instrucao;
        const char* erro;  // nullptr: allowed
    } casos[] = {
        {"juiz", "update tblConfig set strForum = 'Tomado' where intConfigId = 1",
         "O seu perfil não tem permissão para esta operação."},
        {"juiz", "select sp_ReconfigurarComarca(1, 2101, 2102)",
         "O seu perfil não tem permissão para esta operação."},
        {"juiz", "update tblPeriodoExcepcional set dtaTermino = dtaTermino",
         "O seu perfil não tem permissão para esta operação."},
        {"admin", "select sp_ReconfigurarComarca(3, 2103, 2102)",
         "Usuário sem perfil na comarca 2103."},
        {"admin", "update tblConfig set strForum = strForum where intConfigId = 1", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.login) + ": " + c.instrucao);
        ::Conexao conexao;
        // A new connection per case keeps the role and any failed statement from reaching the next
        // one.
        conexao.Open(ParametrosUsuario(QString::fromUtf8(c.login), kSenhaDemo));
        // The role is set explicitly because this connection bypasses the logon form, where Entrar
        // would have started the session.
        conexao.Executar(QStringLiteral("set role ") +
                         (QLatin1String(c.login) == QLatin1String("juiz")
                              ? QStringLiteral("perfil_magistrado")
                              : QStringLiteral("perfil_administrador")));
        // Checks both directions: a statement that succeeds must be one without an expected error,
        // and one that fails must have an error to compare with.
        try {
            conexao.Executar(QString::fromUtf8(c.instrucao));
            EXPECT_EQ(c.erro, nullptr);
        } catch (const ErroBanco& erro) {
            ASSERT_NE(c.erro, nullptr) << erro.mensagem().toStdString();
            EXPECT_TRUE(erro.mensagem().contains(QString::fromUtf8(c.erro)))
                << erro.mensagem().toStdString();
        }
    }
    // Configuration 3 must still name 2103, so the refused move of Serra Alta left it where it
    // was.
    EXPECT_EQ(Referencias(kOutraComarca).value(QStringLiteral("tblconfig.intmunicipioid")), 1);
    EXPECT_EQ(Valor(QStringLiteral("select strForum from tblConfig where intConfigId = 1")),
              QStringLiteral("Fórum Desembargador Anselmo Tavares Quiroga"));

    // Through the form, a magistrate's save is refused and changes nothing.
    Entrar(QStringLiteral("juiz"));
    auto form = Abrir();
    form->strForum->setText(QStringLiteral("Tomado"));
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    ASSERT_EQ(mensagens.registros.size(), 2);
    EXPECT_EQ(mensagens.registros[1].tipo, TipoMensagem::Erro);
    EXPECT_EQ(Valor(QStringLiteral("select strForum from tblConfig where intConfigId = 1")),
              QStringLiteral("Fórum Desembargador Anselmo Tavares Quiroga"));
    EXPECT_EQ(principal->Sessao.Conexao.TransacoesAbertas(), 0);
}

// Delete never deletes: the security warning, whatever the answer.
TEST_F(FormConfiguracaoTest, ApagarSoAvisa) {
    Entrar(QStringLiteral("admin"));
    auto form = Abrir();
    // Counted before the click, so the test does not depend on how many configurations the
    // database holds.
    const auto configuracoes = Valor(QStringLiteral("select count(*) from tblConfig"));
    // Yes is the answer most likely to lead to a deletion, so it is the one tried.
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Erro);
    // The text is compared in full, including today's date as dd/MM/yyyy and the login of the
    // current session.
    EXPECT_EQ(
        mensagens.registros[0].texto,
        QStringLiteral(
            "*** ATENÇÃO: Você tentou apagar um registro fundamental ao funcionamento do Lumora PG, "
            "\r\nesta operação NÃO será executada. Por favor, tenha cuidado ao utilizar a função "
            "\r\nApagar em qualquer rotina do módulo administração, para não causar instabilidade ao "
            "Sistema.\r\n\r\nLOG DE SEGURANÇA DO SISTEMA\r\n===========================\r\nData/hora "
            "Ocorrência: ") +
            QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) +
            QStringLiteral(
                "\r\nTipo de Ocorrência: Deleçao de registro básico do Sistema ( Registro de "
                "Configuração )\r\nUsuário: admin\r\n\r\nReportar tentativa de violação da base de "
                "dados?"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tblConfig")), configuracoes);
}

// The path's button opens a file dialog titled in plain words; closing it
// leaves the path as it was.
TEST_F(FormConfiguracaoTest, BotaoDoPathAbreOSeletorComTituloClaro) {
    Entrar(QStringLiteral("admin"));
    auto form = Abrir();
    const QString antes = form->strPathAtualizacao->text();
    QString titulo;
    // The click below blocks in the dialog's own event loop, so the timer must be set first; its
    // function then runs inside that loop. If no dialog opens, the title stays empty and the
    // comparison fails.
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            titulo = modal->windowTitle();
            modal->close();
        }
    });
    form->btnPathAtualizacaoClick();
    EXPECT_EQ(titulo, QStringLiteral("Escolher o manifesto de atualização"));
    EXPECT_EQ(form->strPathAtualizacao->text(), antes);
}

// "Configuração Sistema > Configuração" opens the form modally.
TEST_F(FormConfiguracaoTest, MenuAbreAConfiguracao) {
    Entrar(QStringLiteral("admin"));
    QAction* item = principal->ItemMenu("Configurao1");
    ASSERT_TRUE(item->isEnabled());
    QString titulo;
    // Starts at -1 so that a form that never opened cannot be taken for one with no rows.
    int registros = -1;
    // Runs while the trigger below is blocked by the modal form, reads what is needed and closes
    // it. Without the close, trigger would not return.
    QTimer::singleShot(10, [&] {
        if (auto* form = qobject_cast<TFormConfiguracao*>(QApplication::activeModalWidget())) {
            titulo = form->windowTitle();
            registros = form->SqlPrincipal->RecordCount();
            form->FecharClick();
        }
    });
    item->trigger();
    EXPECT_EQ(titulo, QStringLiteral("Configuração"));
    EXPECT_EQ(registros, 1);
}

}  // namespace
