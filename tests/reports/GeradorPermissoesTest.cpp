// Who sees, opens, saves over, deletes and shares a stored generator report,
// as the server decides it for each login and profile role, and two
// workstations working on one report at once.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "reports/GeradorPermissoes.h"
#include "reports/GeradorRelatorio.h"
#include "reports/MapaGeradorTeste.h"
#include "support/ConexaoPerfil.h"
#include "support/DuasEstacoes.h"

namespace {

class GeradorPermissoesTest : public BancoTestePerfil {
  protected:
    void SetUp() override {
        BancoTestePerfil::SetUp();
        if (HasFatalFailure()) return;
        ExecutarAdmin(QString::fromLatin1(kSemRelatoriosDemonstracao));
    }
    std::unique_ptr<Conexao> EstacaoDe(const UsuarioPapel& u) { return Estacao(Banco(), u); }

    // A generator over the test map for one workstation's user.
    static std::unique_ptr<TGerador> GeradorDe(const UsuarioPapel& u) {
        auto g = std::make_unique<TGerador>();
        g->Configurar({.intUsuarioId = u.usuarioId,
                       .intPerfilId = u.perfilId,
                       .login = u.login,
                       .intComarcaId = 2101});
        const auto falha = g->LerMapa(QString::fromUtf8(kMapaGeradorTeste));
        EXPECT_FALSE(falha.has_value());
        return g;
    }

    // A report saved by the user on his own workstation.
    int Criar(Conexao& conexao, const UsuarioPapel& u, const QString& titulo) {
        auto g = GeradorDe(u);
        TGViewer r(*g);
        r.NovoRelatorio();
        r.titulo = titulo;
        Colocar(r, "tblProcesso.strNumeroUnico");
        EXPECT_TRUE(r.SalvarRelatorio(conexao));
        return r.intRelatorioId;
    }

    QVariant Valor(const QString& sql) {
        Query consulta(Admin(), sql);
        consulta.Open();
        return consulta.RecordCount() ? consulta.Fields(0).Value() : QVariant();
    }
    int Contar(const QString& sql) { return Valor(sql).toInt(); }

    int PerfilDoPapel(const QString& papel) { return UsuarioDoPapel(Admin(), papel).perfilId; }
};

// The rows one statement touched, or the SQLSTATE it failed with, rolled back.
QString Tenta(Conexao& conexao, const QString& sql) {
    Transacao t(conexao);
    try {
        Query q(conexao, sql);
        const int linhas = q.ExecSQL();
        t.Desfazer();
        return QString::number(linhas);
    } catch (const ErroBanco& e) {
        return e.sqlState();
    }
}

TEST_F(GeradorPermissoesTest, TabelaDeAcessoPorLoginEPerfil) {
    const UsuarioPapel criador = UsuarioDe(kEscrivao);
    const UsuarioPapel mesmoPerfil = UsuarioDe(kEscrivaoCM);  // another clerk, same profile
    const UsuarioPapel alterar = UsuarioDoPapel(Admin(), QStringLiteral("rolDistribuicao"));
    const UsuarioPapel usar = UsuarioDe(kJuiz);
    const UsuarioPapel administrador = UsuarioDoPapel(Admin(), QStringLiteral("rolAdministracao"));
    const UsuarioPapel outro = UsuarioDoPapel(Admin(), QStringLiteral("rolVara"));
    ASSERT_EQ(mesmoPerfil.perfilId, criador.perfilId);
    ASSERT_NE(mesmoPerfil.usuarioId, criador.usuarioId);

    auto estacao = EstacaoDe(criador);
    const int id = Criar(*estacao, criador, QStringLiteral("Compartilhado"));
    ASSERT_GT(id, 0);
    EXPECT_TRUE(ConcederPerfilRelatorio(*estacao, id, alterar.perfilId, true));
    EXPECT_TRUE(ConcederPerfilRelatorio(*estacao, id, usar.perfilId, false));
    // The stamps are the server's: the login that granted, whatever the insert could say.
    EXPECT_EQ(Valor(QStringLiteral("select string_agg(distinct strLogUsuarioInc, ',')"
                                   " from tblRelatorioGeradorPerfil"))
                  .toString(),
              QStringLiteral("escrivao"));
    // A profile to grant in the table below, shared with nobody yet.
    const int novoPerfil = PerfilDoPapel(QStringLiteral("rolConsulta"));

    const QString sId = QString::number(id);
    const struct {
        const char* acao;
        QString sql;
    } acoes[] = {
        {"listar",
         QStringLiteral("select 1 from tblRelatorioGerador where intRelatorioId = %1").arg(sId)},
        {"abrir", QStringLiteral("select r.strXML from tblRelatorioGerador r join tblUsuario u"
                                 " on u.intUsuarioId = r.intUsuarioId where r.intRelatorioId = %1")
                      .arg(sId)},
        {"salvar", QStringLiteral("update tblRelatorioGerador set strTitulo = strTitulo,"
                                  " intUsuarioId_alteracao = fnGeradorUsuarioSessao()"
                                  " where intRelatorioId = %1")
                       .arg(sId)},
        {"excluir",
         QStringLiteral("delete from tblRelatorioGerador where intRelatorioId = %1").arg(sId)},
        {"conceder", QStringLiteral("insert into tblRelatorioGeradorPerfil (intRelatorioId,"
                                    " intPerfilId, bolPodeAlterar) values (%1, %2, 'N')")
                         .arg(sId)
                         .arg(novoPerfil)},
        {"revogar", QStringLiteral("delete from tblRelatorioGeradorPerfil"
                                   " where intRelatorioId = %1 and intPerfilId = %2")
                        .arg(sId)
                        .arg(usar.perfilId)},
    };
    // listar, abrir, salvar, excluir, conceder, revogar: rows touched or SQLSTATE.
    const struct {
        const char* quem;
        UsuarioPapel usuario;
        QStringList esperado;
    } casos[] = {
        {"criador", criador, {"1", "1", "1", "1", "1", "1"}},
        {"mesmo perfil", mesmoPerfil, {"1", "1", "0", "0", "42501", "0"}},
        {"perfil 'S'", alterar, {"1", "1", "1", "0", "1", "1"}},
        {"perfil 'N'", usar, {"1", "1", "0", "0", "42501", "0"}},
        {"administrador", administrador, {"1", "1", "1", "1", "1", "1"}},
        {"outro", outro, {"0", "0", "0", "0", "42501", "0"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.quem);
        auto conexao = EstacaoDe(c.usuario);
        for (size_t k = 0; k < std::size(acoes); ++k) {
            QString obtido;
            if (k < 2) {
                Query q(*conexao, acoes[k].sql);
                q.Open();
                obtido = QString::number(q.RecordCount());
            } else {
                obtido = Tenta(*conexao, acoes[k].sql);
            }
            EXPECT_EQ(obtido, c.esperado[k]) << acoes[k].acao;
        }
    }
    // The same login under a profile role the user does not hold is refused by the server.
    {
        auto conexao = EstacaoDe(outro);
        EXPECT_EQ(EstadoDe(*conexao, QStringLiteral("set role perfil_cartorio")),
                  QStringLiteral("42501"));
    }
    // Nothing of the table above stayed.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblRelatorioGeradorPerfil")), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblRelatorioGerador")), 1);

    // Through the client: the 'N' profile opens it and may not save over it.
    {
        auto conexao = EstacaoDe(usar);
        auto g = GeradorDe(usar);
        TGViewer r(*g);
        ASSERT_TRUE(r.AbrirRelatorio(*conexao, id));
        EXPECT_EQ(r.dono.direito, 1);
        r.titulo = QStringLiteral("Do juiz");
        try {
            r.SalvarRelatorio(*conexao);
            ADD_FAILURE() << "gravado";
        } catch (const ErroGerador& e) {
            EXPECT_EQ(e.Mensagem(),
                      QStringLiteral("Você não tem permissão para alterar esse relatório."));
        }
        EXPECT_FALSE(ExcluirRelatorioGerador(*conexao, id));
        // He sees whom it is shared with, as the permissions dialog lists them.
        std::map<int, TPerfil> perfis;
        for (const TPerfil& p : LerPerfisRelatorio(*conexao, id)) perfis[p.intPerfilId] = p;
        EXPECT_TRUE(perfis.at(alterar.perfilId).permitido);
        EXPECT_TRUE(perfis.at(alterar.perfilId).podeAlterar);
        EXPECT_TRUE(perfis.at(usar.perfilId).permitido);
        EXPECT_FALSE(perfis.at(usar.perfilId).podeAlterar);
        EXPECT_FALSE(perfis.at(novoPerfil).permitido);
    }
    // The 'S' profile saves over it; the creator stays.
    {
        auto conexao = EstacaoDe(alterar);
        auto g = GeradorDe(alterar);
        TGViewer r(*g);
        ASSERT_TRUE(r.AbrirRelatorio(*conexao, id));
        EXPECT_EQ(r.dono.direito, 2);
        r.titulo = QStringLiteral("Da distribuição");
        EXPECT_TRUE(r.SalvarRelatorio(*conexao));
        EXPECT_FALSE(ExcluirRelatorioGerador(*conexao, id));
    }
    EXPECT_EQ(
        Valor(QStringLiteral(
                  "select strTitulo || ':' || intUsuarioId || ':' || intUsuarioId_alteracao"
                  " from tblRelatorioGerador"))
            .toString(),
        QStringLiteral("Da distribuição:%1:%2").arg(criador.usuarioId).arg(alterar.usuarioId));
    // An administrator deletes it, and its permission rows go with it.
    {
        auto conexao = EstacaoDe(administrador);
        EXPECT_TRUE(ExcluirRelatorioGerador(*conexao, id));
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblRelatorioGeradorPerfil")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblRelatorioGerador")), 0);
}

// Two reports of one title: the row chosen is the report deleted; the creator
// of one may not delete the other's.
TEST_F(GeradorPermissoesTest, ExclusaoPeloIdDaLinha) {
    const UsuarioPapel a = UsuarioDe(kEscrivao);
    const UsuarioPapel b = UsuarioDoPapel(Admin(), QStringLiteral("rolVara"));
    auto ea = EstacaoDe(a);
    auto eb = EstacaoDe(b);
    const int ra = Criar(*ea, a, QStringLiteral("Mesmo título"));
    const int rb = Criar(*eb, b, QStringLiteral("Mesmo título"));
    ASSERT_TRUE(ConcederPerfilRelatorio(*eb, rb, a.perfilId, true));
    // A sees B's report and may save over it, still not delete it.
    EXPECT_FALSE(ExcluirRelatorioGerador(*ea, rb));
    const int rb2 = Criar(*eb, b, QStringLiteral("Mesmo título"));
    EXPECT_TRUE(ExcluirRelatorioGerador(*eb, rb2));
    EXPECT_EQ(
        Contar(QStringLiteral(
                   "select count(*) from tblRelatorioGerador where intRelatorioId in (%1, %2)")
                   .arg(ra)
                   .arg(rb)),
        2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblRelatorioGerador")), 2);
}

// Two workstations granting one profile at once leave one row, and neither fails.
TEST_F(GeradorPermissoesTest, DuasEstacoesConcedemOMesmoPerfil) {
    const UsuarioPapel criador = UsuarioDe(kEscrivao);
    const UsuarioPapel administrador = UsuarioDoPapel(Admin(), QStringLiteral("rolAdministracao"));
    auto primeira = EstacaoDe(criador);
    auto segunda = EstacaoDe(administrador);
    const int id = Criar(*primeira, criador, QStringLiteral("Concorrido"));
    const int perfil = kJuiz.perfilId;
    Transacao aberta(*primeira);
    ASSERT_TRUE(ConcederPerfilRelatorio(*primeira, id, perfil, false));
    bool segundaInseriu = true;
    const bool esperou = SegundaEsperaAPrimeira(
        ParametrosAdmin(), PidDoServidor(*segunda), [&] { aberta.Confirmar(); },
        [&] { segundaInseriu = ConcederPerfilRelatorio(*segunda, id, perfil, true); });
    EXPECT_TRUE(esperou);
    EXPECT_FALSE(segundaInseriu);
    EXPECT_EQ(
        Valor(QStringLiteral("select count(*) || bolPodeAlterar from tblRelatorioGeradorPerfil"
                             " group by bolPodeAlterar"))
            .toString(),
        QStringLiteral("1N"));
}

// Saving over a report another workstation saved since it was opened asks
// first; "Não" saves nothing and keeps the report modified. Deleted in
// between, the save says so.
TEST_F(GeradorPermissoesTest, DuasEstacoesGravamOMesmoRelatorio) {
    const UsuarioPapel criador = UsuarioDe(kEscrivao);
    const UsuarioPapel administrador = UsuarioDoPapel(Admin(), QStringLiteral("rolAdministracao"));
    auto ea = EstacaoDe(criador);
    auto eb = EstacaoDe(administrador);
    const int id = Criar(*ea, criador, QStringLiteral("Original"));
    auto ga = GeradorDe(criador);
    auto gb = GeradorDe(administrador);
    TGViewer a(*ga), b(*gb);
    ASSERT_TRUE(a.AbrirRelatorio(*ea, id));
    ASSERT_TRUE(b.AbrirRelatorio(*eb, id));
    b.titulo = QStringLiteral("Do administrador");
    b.modificado = true;
    int perguntas = 0;
    EXPECT_TRUE(b.SalvarRelatorio(*eb, [&](const QDateTime&) { return ++perguntas, true; }));
    EXPECT_EQ(perguntas, 0);  // nobody saved in between
    // Saving twice from the same workstation asks nothing either.
    EXPECT_TRUE(b.SalvarRelatorio(*eb, [&](const QDateTime&) { return ++perguntas, true; }));
    EXPECT_EQ(perguntas, 0);
    const QDateTime gravado =
        Valor(QStringLiteral("select dtaAlteracao from tblRelatorioGerador")).toDateTime();

    a.titulo = QStringLiteral("Do criador");
    a.modificado = true;
    QString pergunta;
    auto responder = [&](bool sim) {
        return [&pergunta, sim](const QDateTime& quando) {
            pergunta = PerguntaSobrescreverRelatorio(quando);
            return sim;
        };
    };
    EXPECT_FALSE(a.SalvarRelatorio(*ea, responder(false)));
    EXPECT_EQ(
        pergunta,
        QStringLiteral("O relatório foi alterado por outro usuário em %1. Deseja sobrescrever?")
            .arg(gravado.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))));
    EXPECT_TRUE(a.modificado);
    EXPECT_FALSE(a.SalvarRelatorio(*ea));  // without anyone to ask, nothing is overwritten
    EXPECT_EQ(Valor(QStringLiteral("select strTitulo from tblRelatorioGerador")).toString(),
              QStringLiteral("Do administrador"));
    pergunta.clear();
    EXPECT_TRUE(a.SalvarRelatorio(*ea, responder(true)));
    EXPECT_FALSE(pergunta.isEmpty());
    EXPECT_FALSE(a.modificado);
    EXPECT_EQ(Valor(QStringLiteral("select strTitulo from tblRelatorioGerador")).toString(),
              QStringLiteral("Do criador"));

    // Deleted by the other while this one was still open.
    ASSERT_TRUE(ExcluirRelatorioGerador(*eb, id));
    a.titulo = QStringLiteral("Tarde demais");
    try {
        a.SalvarRelatorio(*ea, responder(true));
        ADD_FAILURE() << "gravado";
    } catch (const ErroGerador& e) {
        EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("não existe mais"))) << e.what();
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblRelatorioGerador")), 0);
}

}  // namespace
