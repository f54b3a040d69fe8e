// The stored reports' list dialog and the permissions dialog on the
// offscreen platform, logged on as the profiles that reach the generator:
// the list the server lets each see, deletion by the row's own report, and
// shares granted and taken back.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "framework/AmbienteFormularios.h"
#include "reports/GLoader.h"
#include "reports/GeradorPermissoes.h"
#include "reports/GeradorRelatorio.h"
#include "reports/GeradorSql.h"
#include "reports/MapaGeradorTeste.h"
#include "reports/frmPermissoes.h"

namespace {

// Drives the stored-report list and the permissions dialog against the test database, with message
// boxes answered in advance. The helper saves reports under whichever login is current, and the
// dialogs then work on that same session's connection, so the order of log-ons decides who owns a
// report and what each dialog may list or change. The outcome is checked twice: in the dialog's
// widgets and by counting rows in the tables. Counts carry over from step to step within a test,
// so moving or adding a step shifts the numbers after it.
class GLoaderTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        // The counts below are exact, such as three rows after three calls to Criar, so the table
        // has to start empty.
        ExecutarAdmin(QString::fromLatin1(kSemRelatoriosDemonstracao));
    }
    // A report saved by the logged-on user, as the designer saves it.
    int Criar(const QString& titulo) {
        // The creator is the user logged on at the time of the call, so EntrarComo comes first.
        // The generator and the viewer die with this call; the report lives on as its stored row,
        // known by the id returned.
        TGerador g;
        g.Configurar(SessaoGeradorDe(*sessao));
        // An empty optional is the good answer here. These are EXPECTs because a fatal assertion
        // returns without a value, which a function returning int does not allow.
        EXPECT_FALSE(g.LerMapa(QString::fromUtf8(kMapaGeradorTeste)).has_value());
        TGViewer r(g);
        r.NovoRelatorio();
        r.titulo = titulo;
        Colocar(r, "tblProcesso.strNumeroUnico");
        EXPECT_TRUE(r.SalvarRelatorio(sessao->Conexao));
        return r.intRelatorioId;
    }

    // Reads one column of the top-level rows in the order shown. Column 0 holds the title or the
    // profile; in the permitted list column 1 holds the "Sim" or "Não" of the right to change.
    static QStringList Titulos(QTreeWidget* lista, int coluna = 0) {
        QStringList t;
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            t << lista->topLevelItem(i)->text(coluna);
        return t;
    }
};

// Follows one table through its rows: three after the saves, two once the clerk deletes his older
// report, still two after the refused deletion, and one after the administrator's.
TEST_F(GLoaderTest, ListaEExclusao) {
    const UsuarioPapel vara = UsuarioDoPapel(Admin(), QStringLiteral("rolVara"));
    EntrarComo(vara);
    const int deOutro = Criar(QStringLiteral("Da vara"));
    EntrarComo(kEscrivao);
    {
        TGLoader vazio(sessao->Conexao);
        vazio.Preencher();
        EXPECT_EQ(vazio.lvRelatorios->topLevelItemCount(), 0);  // the other's is not his
        EXPECT_FALSE(vazio.btnAbrir->isEnabled());
    }
    const int antigo = Criar(QStringLiteral("Mesmo título"));
    const int novo = Criar(QStringLiteral("Mesmo título"));  // saved later: listed first
    TGLoader loader(sessao->Conexao);
    loader.Preencher();
    ASSERT_EQ(Titulos(loader.lvRelatorios), QStringList({"Mesmo título", "Mesmo título"}));
    // With equal titles, the ids alone tell the rows apart. Position n in itens is row n of the
    // list, which the searches by id below rely on.
    EXPECT_EQ(loader.itens[0].intRelatorioId, novo);
    EXPECT_EQ(loader.itens[1].intRelatorioId, antigo);
    EXPECT_TRUE(loader.btnAbrir->isEnabled());
    EXPECT_TRUE(loader.lvRelatorios->topLevelItem(0)->isSelected());
    EXPECT_FALSE(loader.btnNovo->isVisible());

    // "Não" deletes nothing; "Sim" deletes the second row's own report.
    loader.lvRelatorios->setCurrentItem(loader.lvRelatorios->topLevelItem(1));
    // The answer has to be set before the call, since the question is asked and answered inside
    // ExcluirSelecionado.
    mensagens.Responder(Resposta::Nao);
    loader.ExcluirSelecionado();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Tem certeza que deseja excluir este relatório?"));
    // Three includes the other profile's report, which the clerk's list does not show: the count
    // is not limited to what he may see.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblRelatorioGerador")), 3);
    mensagens.Responder(Resposta::Sim);
    loader.ExcluirSelecionado();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Relatório excluído"));
    // Zero is the loader's value for no report chosen, so the deleted id does not linger in it.
    EXPECT_EQ(loader.intRelatorioId, 0);
    // Looked up by id, because the title is shared by both rows and could not show which of them
    // went.
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblRelatorioGerador where intRelatorioId = %1")
                   .arg(antigo)),
        0);
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblRelatorioGerador where intRelatorioId = %1")
                   .arg(novo)),
        1);

    // No row selected.
    loader.Preencher();
    // Preencher leaves the first row selected, as checked above, so the selection is cleared to
    // reach the case of no row.
    loader.lvRelatorios->clearSelection();
    loader.ExcluirSelecionado();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Relatório não encontrado"));

    // Another creator's report, shared with his profile to change: listed, not his to delete.
    EntrarComo(vara);
    // Granted under the creator's login. The loader made earlier is then used again: it works on
    // the session's connection, which by that time belongs to the clerk once more.
    ASSERT_TRUE(ConcederPerfilRelatorio(sessao->Conexao, deOutro, kEscrivao.perfilId, true));
    EntrarComo(kEscrivao);
    loader.Preencher();
    ASSERT_EQ(loader.itens.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        // The row is found by its report id, so the test does not depend on where the shared
        // report is listed.
        if (loader.itens[static_cast<size_t>(i)].intRelatorioId != deOutro) continue;
        loader.lvRelatorios->setCurrentItem(loader.lvRelatorios->topLevelItem(i));
    }
    mensagens.Responder(Resposta::Sim);
    loader.ExcluirSelecionado();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Você não tem permissão para excluir esse relatório."));
    // The two rows left are the clerk's newer report and the shared one; the "Sim" was given, so
    // it is the refusal that kept the second.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblRelatorioGerador")), 2);

    // An administrator sees and deletes it, its shares with it.
    EntrarComoPapel(QStringLiteral("rolAdministracao"));
    TGLoader administrador(sessao->Conexao);
    administrador.Preencher();
    // The same two reports, though neither was shared with the administrator's profile.
    ASSERT_EQ(administrador.itens.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        if (administrador.itens[static_cast<size_t>(i)].intRelatorioId != deOutro) continue;
        administrador.lvRelatorios->setCurrentItem(administrador.lvRelatorios->topLevelItem(i));
    }
    mensagens.Responder(Resposta::Sim);
    administrador.ExcluirSelecionado();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Relatório excluído"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblRelatorioGerador")), 1);
    // The share granted to the clerk's profile above was the one row of this table.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblRelatorioGeradorPerfil")), 0);
}

// Cancelled, the list chooses nothing; "&Abrir" chooses the selected row.
TEST_F(GLoaderTest, EscolhaOuCancelamento) {
    EntrarComo(kEscrivao);
    const int id = Criar(QStringLiteral("Escolhido"));
    TGLoader loader(sessao->Conexao);
    // EscolherRelatorio does not return until the dialog closes, so the click is scheduled
    // beforehand; a zero-delay timer fires once the dialog's own event loop runs.
    QTimer::singleShot(0, loader.btnCancelar, [&] { loader.btnCancelar->click(); });
    EXPECT_FALSE(loader.EscolherRelatorio(janela.get()).has_value());
    EXPECT_EQ(loader.intRelatorioId, 0);
    QTimer::singleShot(0, loader.btnAbrir, [&] { loader.btnAbrir->click(); });
    // The same loader serves again after a cancelled choice. With value_or(0) an empty answer
    // shows up as a failed comparison instead of an exception.
    EXPECT_EQ(loader.EscolherRelatorio(janela.get()).value_or(0), id);
    EXPECT_EQ(loader.strTitulo, QStringLiteral("Escolhido"));
}

// One report's shares followed through three logins: the clerk grants two and revokes one, the
// magistrate uses his right to change to grant another, and the distribution's user, without that
// right, is refused. The share table therefore goes from two rows to one and back to two.
TEST_F(GLoaderTest, PermissoesConcedidasERevogadas) {
    EntrarComo(kEscrivao);
    const int id = Criar(QStringLiteral("Compartilhado"));
    TGerador g;
    g.Configurar(SessaoGeradorDe(*sessao));
    ASSERT_FALSE(g.LerMapa(QString::fromUtf8(kMapaGeradorTeste)).has_value());
    TGViewer r(g);
    // Opening the report fills r.dono with its creator and creation date, which the permissions
    // dialog is given to display.
    ASSERT_TRUE(r.AbrirRelatorio(sessao->Conexao, id));
    TfrmPermissoes form(sessao->Conexao, id, r.dono, janela.get());
    EXPECT_EQ(form.lblCriador->text().toLower(), QStringLiteral("escrivao"));
    EXPECT_EQ(form.lblDataCriacao->text(),
              r.dono.dtaCriacao.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    EXPECT_EQ(form.lvPermitidos->topLevelItemCount(), 0);
    const int todos = Contar(QStringLiteral("select count(*) from tblPerfil"));
    // Nothing is shared yet, so the available list holds as many rows as there are profiles; each
    // grant moves one out of it.
    EXPECT_EQ(form.lvDisponiveis->topLevelItemCount(), todos);
    EXPECT_FALSE(form.btnConceder->isEnabled());
    EXPECT_FALSE(form.btnRevogar->isEnabled());

    // The magistrate's profile, "Sim"; then the distribution's, "Não".
    const QString magistrado =
        Valor(QStringLiteral("select strPerfil from tblPerfil where intPerfilId = %1")
                  .arg(kJuiz.perfilId))
            .toString();
    const QString distribuicao =
        Valor(QStringLiteral("select strPerfil from tblPerfil where intPerfilId = %1")
                  .arg(kDistribuidor.perfilId))
            .toString();
    // Marks the row and makes it current, as a click would. The name must match one row exactly;
    // the assertion leaves just this lambda, so the test goes on after a failure here.
    auto escolher = [&](QTreeWidget* lista, const QString& nome) {
        const auto achados = lista->findItems(nome, Qt::MatchExactly, 0);
        ASSERT_EQ(achados.size(), 1) << nome.toStdString();
        achados.front()->setSelected(true);
        lista->setCurrentItem(achados.front());
    };
    escolher(form.lvDisponiveis, magistrado);
    EXPECT_TRUE(form.btnConceder->isEnabled());
    EXPECT_FALSE(form.btnRevogar->isEnabled());
    mensagens.Responder(Resposta::Sim);
    // The click raises the question whether the profile may change the report: "Sim" stores S and
    // "Não" stores N, and both grant the share.
    form.btnConceder->click();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Esse perfil pode alterar o relatório?"));
    escolher(form.lvDisponiveis, distribuicao);
    mensagens.Responder(Resposta::Nao);
    form.btnConceder->click();
    // Rows come in order of profile name without regard to case, so the expected flags follow the
    // names: "Sim,Não" when the magistrate's profile sorts first, "Não,Sim" otherwise.
    EXPECT_EQ(Titulos(form.lvPermitidos, 1).join(','),
              (magistrado.toLower() < distribuicao.toLower()) ? QStringLiteral("Sim,Não")
                                                              : QStringLiteral("Não,Sim"));
    EXPECT_EQ(form.lvDisponiveis->topLevelItemCount(), todos - 2);
    // The flag as answered, and the login that granted, as the server stamps it.
    EXPECT_EQ(
        Valor(QStringLiteral(
                  "select string_agg(intPerfilId || bolPodeAlterar || strLogUsuarioInc, ','"
                  " order by intPerfilId) from tblRelatorioGeradorPerfil"))
            .toString(),
        QStringLiteral("%1Sescrivao,%2Nescrivao").arg(kJuiz.perfilId).arg(kDistribuidor.perfilId));

    // Selecting a permitted profile clears the other list's selection.
    escolher(form.lvDisponiveis, form.lvDisponiveis->topLevelItem(0)->text(0));
    escolher(form.lvPermitidos, distribuicao);
    EXPECT_TRUE(form.lvDisponiveis->selectedItems().isEmpty());
    EXPECT_TRUE(form.btnRevogar->isEnabled());
    EXPECT_FALSE(form.btnConceder->isEnabled());
    // Revoking is confirmed with Ok or Cancelar, unlike granting, which asks Sim or Não.
    mensagens.Responder(Resposta::Cancelar);
    form.btnRevogar->click();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Deseja realmente excluir essa permissão?"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblRelatorioGeradorPerfil")), 2);
    // Selected anew, so the second click does not depend on what the cancelled one left selected.
    escolher(form.lvPermitidos, distribuicao);
    mensagens.Responder(Resposta::Ok);
    form.btnRevogar->click();
    EXPECT_EQ(Titulos(form.lvPermitidos), QStringList({magistrado}));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblRelatorioGeradorPerfil")), 1);

    // The magistrate, who may change it, shares it; a profile that only uses a
    // report is refused by the server and told so.
    EntrarComo(kJuiz);
    {
        // His right comes from the S stored above. The distribution's profile was just revoked, so
        // it is available again and the permitted list goes from one row to two.
        TfrmPermissoes dele(sessao->Conexao, id, r.dono, janela.get());
        escolher(dele.lvDisponiveis, distribuicao);
        mensagens.Responder(Resposta::Nao);
        dele.btnConceder->click();
        EXPECT_EQ(dele.lvPermitidos->topLevelItemCount(), 2);
    }
    EntrarComo(kDistribuidor);
    {
        TfrmPermissoes dele(sessao->Conexao, id, r.dono, janela.get());
        ASSERT_EQ(dele.lvPermitidos->topLevelItemCount(), 2);
        // This profile's own share was granted with "Não", so it may open the dialog and see both
        // shares. The confirmation is given and the refusal comes afterwards, with both rows still
        // listed.
        escolher(dele.lvPermitidos, magistrado);
        mensagens.Responder(Resposta::Ok);
        dele.btnRevogar->click();
        EXPECT_EQ(mensagens.Ultima(),
                  QStringLiteral("Você não tem permissão para alterar esse relatório."));
        EXPECT_EQ(dele.lvPermitidos->topLevelItemCount(), 2);
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblRelatorioGeradorPerfil")), 2);
}

}  // namespace
