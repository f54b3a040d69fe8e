// No dead item on the main menu: every line of the menu table has something
// to open, and every item a demonstration user sees after the security step
// is enabled and, clicked, opens a window (or does what it does instead of
// one) without a refusal of rights or a failure message. Each failing item is
// named with the login and profile that showed it.

#include <gtest/gtest.h>

#include <QAction>
#include <QSettings>
#include <QStringList>
#include <memory>

#include "platform/db/Query.h"
#include "shell/FormLogon.h"
#include "shell/FormPrincipal.h"
#include "shell/MenuPrincipal.h"
#include "support/EntradaDemonstracao.h"
#include "support/EstacaoTeste.h"
#include "support/MensagensRoteiro.h"
#include "support/MotoristaMenus.h"

namespace {

// What ends the session or the program: tried by their own tests.
const QStringList kEncerram{QStringLiteral("Sair1"), QStringLiteral("EfetuarLogoff1")};

}  // namespace

// Without any logon: each line that is no submenu and no hidden namesake-less
// item has an opener, and its action is enabled once shown.
TEST(MenuSemItemMorto, CadaLinhaDaTabelaTemAbridor) {
    TFormPrincipal principal;
    for (const auto& [item, acao] : principal.Menu->Itens()) acao->setVisible(true);
    QStringList semAbridor;
    int semAcao = 0;
    for (const auto& [item, acao] : principal.Menu->Itens()) {
        if (item->despacho == Despacho::Submenu) continue;
        if (item->despacho == Despacho::SemAcao) {
            // Nothing of its own to open: never shown, whatever the profile.
            EXPECT_FALSE(item->visivel) << item->nome;
            EXPECT_EQ(AbridoresDoPrograma().Procurar(*item), nullptr) << item->nome;
            ++semAcao;
            continue;
        }
        EXPECT_NE(item->despacho, Despacho::Desabilitado) << item->nome;
        if (!AbridoresDoPrograma().Procurar(*item) || !acao->isEnabled())
            semAbridor << QString::fromUtf8(item->nome) + QStringLiteral(" \"") + acao->text() +
                              u'"';
    }
    EXPECT_EQ(semAbridor, QStringList()) << semAbridor.join(u'\n').toStdString();
    EXPECT_GT(semAcao, 0);
}

namespace {

struct Recusa {
    QString sqlState;
    QString texto;
    QString instrucao;
};

class MenuSemItemMortoPercurso : public EstacaoTeste {
  protected:
    // The demonstration logins, each with the units (installations) where it
    // holds an active profile: the users whose login role exists, the test
    // users of the menu roles apart.
    QList<QPair<QString, QString>> LoginsEUnidades() {
        Query logins(
            Admin(),
            QStringLiteral("select distinct lower(u.strUsuario), c.intConfigId from tblUsuario u "
                           "join pg_roles r on r.rolname = lower(u.strUsuario) "
                           "join tblUsuarioPerfil up on up.intUsuarioId = u.intUsuarioId "
                           " and up.bolAtivo = 'S' "
                           "join tblConfig c on c.intMunicipioId = up.intMunicipioId "
                           "where r.rolcanlogin and u.bolAtivo = 'S' "
                           "and lower(u.strUsuario) not like 'teste\\_%' order by 1, 2"));
        logins.Open();
        QList<QPair<QString, QString>> lista;
        for (; !logins.Eof(); logins.Next())
            lista.append({logins.Fields(0).AsString(), logins.Fields(1).AsString()});
        return lista;
    }

    // The unit the logon offers first.
    void Unidade(const QString& configId) {
        QSettings registro(pasta.path() + QStringLiteral("/registro.ini"), QSettings::IniFormat);
        registro.setValue(QStringLiteral("3.0/ComarcaPadrao"), configId);
    }

    // The profiles the logon offers the login in "Perfil:"; one empty text
    // when it offers no choice.
    QStringList Perfis(const QString& login) {
        TFormLogon logon;
        logon.Login->setText(login);
        logon.Senha->setText(QStringLiteral("lumora"));
        logon.Image2Click();
        QStringList perfis;
        if (logon.NaoLogado && !logon.ComboPerfil->isHidden())
            for (int i = 0; i < logon.ComboPerfil->count(); ++i)
                perfis << logon.ComboPerfil->itemText(i);
        if (perfis.isEmpty()) perfis << QString();
        return perfis;
    }

    // Every item the profile shows, clicked once: the failures, each as
    // "login (profile) > item "caption": what".
    QStringList Percorrer(const QString& login, const QString& perfil, int processoId) {
        QStringList falhas;
        const QString quem =
            perfil.isEmpty() ? login : QStringLiteral("%1 (%2)").arg(login, perfil);
        std::unique_ptr<TFormPrincipal> principal;
        const QString recusada = EntrarPelaJanela(principal, login, perfil, mensagens);
        if (!recusada.isEmpty()) return {quem + QStringLiteral(": ") + recusada};
        if (!principal->AplicarSeguranca())
            return {quem + QStringLiteral(": a segurança não abriu os menus: ") +
                    mensagens.Textos().join(u'|')};
        QList<Recusa> recusas;
        principal->Sessao.Conexao.AoFalhar = [&recusas](const DiagnosticoServidor& d,
                                                        const QString& instrucao) {
            recusas.append({d.sqlState, d.texto, instrucao.simplified().left(300)});
        };
        int clicados = 0;
        for (const auto& [item, acao] : principal->Menu->Itens()) {
            const QString nome = QString::fromUtf8(item->nome);
            if (kEncerram.contains(nome)) continue;
            const QString rotulo = QStringLiteral("%1 > %2 \"%3\"").arg(quem, nome, acao->text());
            if (VisivelSemTela(*principal, *item, acao)) {
                falhas << rotulo + QStringLiteral(": desabilitado");
                continue;
            }
            if (!AoAlcance(*principal, *item, acao)) continue;
            ++clicados;
            recusas.clear();
            mensagens.Limpar();
            MotoristaMenus motorista(processoId, rotulo);
            try {
                acao->trigger();
            } catch (const std::exception& erro) {
                falhas << rotulo + QStringLiteral(": exceção: ") + QString::fromUtf8(erro.what());
            }
            falhas += motorista.falhas;
            for (const Recusa& r : recusas)
                if (r.sqlState == u"42501")
                    falhas << rotulo + QStringLiteral(": sem direito em \"%1\": %2")
                                           .arg(r.instrucao, r.texto);
            bool avisou = !mensagens.perguntas.isEmpty();
            for (const auto& registro : mensagens.registros) {
                if (registro.tipo == TipoMensagem::Erro)
                    falhas << rotulo + QStringLiteral(": mensagem de falha: ") + registro.texto;
                else
                    avisou = true;
            }
            // Instead of a window some items ask (a question answered "Não",
            // a number asked for and not given) or tell (a list with nothing
            // to show); "Mudar Perfil" opens the window's own profile panel.
            const bool painel = !principal->PanelPerfil->isHidden();
            principal->PanelPerfil->hide();
            if (motorista.abertas.isEmpty() && !avisou && !painel)
                falhas << rotulo + QStringLiteral(": não abriu nada");
        }
        principal->Sessao.Conexao.AoFalhar = nullptr;
        if (clicados == 0) falhas << quem + QStringLiteral(": nenhum item ao alcance");
        return falhas;
    }

    MensagensRoteiro mensagens;
};

}  // namespace

// Logged on as each demonstration login, in each profile the logon offers it.
TEST_F(MenuSemItemMortoPercurso, CadaItemVisivelAbreAlgo) {
    const QList<QPair<QString, QString>> logins = LoginsEUnidades();
    QStringList nomes;
    for (const auto& [login, unidade] : logins) nomes << login;
    // The logins every earlier screen was shown with are among them.
    for (const char* login : {"distribuidor", "escrivao", "juiz", "admin", "contador", "recursal"})
        EXPECT_TRUE(nomes.contains(QString::fromLatin1(login))) << login;
    QStringList falhas;
    QStringList percorridos;
    for (const auto& [login, unidade] : logins) {
        Unidade(unidade);
        // A case of the unit's own district is the one its chooser would give.
        Query caso(Admin(), QStringLiteral("select min(p.intProcessoId) from tblProcesso p"
                                           " join tblConfig c on c.intMunicipioId = "
                                           "p.intMunicipioComarcaId where c.intConfigId = :id"));
        caso.ParamByName("id") = unidade.toInt();
        caso.Open();
        const int processoId = caso.Fields(0).AsInteger();
        for (const QString& perfil : Perfis(login)) {
            percorridos << login + u'/' + perfil;
            falhas += Percorrer(login, perfil, processoId);
            mensagens.Limpar();
        }
    }
    for (const QString& falha : falhas) ADD_FAILURE() << falha.toStdString();
    // The registry office's clerk was walked in both his sectors.
    EXPECT_EQ(percorridos.filter(QStringLiteral("escrivao/")).size(), 2)
        << percorridos.join(u' ').toStdString();
    std::cout << "[percurso] " << percorridos.join(u' ').toStdString() << "\n";
}
