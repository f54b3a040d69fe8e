// The rules that only one profile applies, kept by the database whatever the
// statement: a new case is distributed only by the profiles of the
// distribution (the exceptional registration stays with the secretariat and
// the magistrate), a document is published on the internet only by a
// magistrate, and the base role every profile holds reads nothing of a case.
// Each profile's user logs on with his own password and takes his profile's
// role, as the main window leaves a session.

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <vector>

#include "intake/ExecutarDistribuicao.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "support/DistribuicaoTeste.h"
#include "support/EntradaDistribuicaoTeste.h"
#include "support/PapeisTeste.h"

namespace {

using distribuicao_teste::DistribuicaoTeste;
using distribuicao_teste::Resultado;

const QString kRecusaDistribuicao =
    QStringLiteral("O perfil do usuário não permite distribuir processo novo.");
const QString kRecusaPublicacao =
    QStringLiteral("Somente o perfil de magistrados pode publicar documentos na internet.");

// A user as the logon leaves him: his login, the profile role taken with
// SET ROLE, his user id and the sector he works in.
struct Usuario {
    QString login;
    QString papel;
    int id;
    int setor;
};

const Usuario kEscrivao{QStringLiteral("escrivao"), QStringLiteral("perfil_cartorio"), 3, 2};
const Usuario kJuiz{QStringLiteral("juiz"), QStringLiteral("perfil_magistrado"), 4, 4};
const Usuario kDistribuidor{QStringLiteral("distribuidor"), QStringLiteral("perfil_distribuicao"),
                            2, 205};

class RegrasPerfilBancoTest : public DistribuicaoTeste {
  protected:
    std::unique_ptr<Conexao> Entrar(const Usuario& u) {
        auto conexao = std::make_unique<Conexao>();
        conexao->Open(ParametrosUsuario(u.login, QStringLiteral("lumora")));
        conexao->Executar(QStringLiteral("set role ") + conexao->CitarIdentificador(u.papel));
        return conexao;
    }

    // The test user of one menu role (every one holds just that role).
    Usuario DoPapel(const QString& papel) {
        const UsuarioPapel u = UsuarioDoPapel(Admin(), papel);
        return {u.login, u.papel, u.usuarioId, u.setorId};
    }

    // Everything a distribution writes, counted at once.
    QString Escrito() {
        return Valor(QStringLiteral(
                         "select (select count(*) from tblProcesso) || '/' || (select count(*) "
                         "from tblDistribuicao) || '/' || (select count(*) from tblParte) || '/' "
                         "|| (select count(*) from tblProcessoParte) || '/' || (select count(*) "
                         "from tblProcessoStatusHistorico) || '/' || (select count(*) from "
                         "tblSorteioDistribuicao) || '/' || (select coalesce(sum(intQuantidade), "
                         "0) from tblQuantidadeDistribuicao)"))
            .toString();
    }
};

// An ordinary petition makes a new case: the secretariat and the magistrate,
// whose menus only register exceptional cases, are refused in words and
// leave nothing behind; the distribution's profiles and each role whose item
// distributes a new case distribute it.
TEST_F(RegrasPerfilBancoTest, DistribuicaoComumSoPelosPerfisQueDistribuem) {
    struct Caso {
        Usuario usuario;
        bool distribui;
    };
    const std::vector<Caso> casos = {
        {kEscrivao, false},
        {kJuiz, false},
        {kDistribuidor, true},
        {DoPapel(QStringLiteral("rolPreDistribuicao")), true},
        {DoPapel(QStringLiteral("rolDistribuicaoExterna")), true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.usuario.papel.toStdString());
        auto conexao = Entrar(caso.usuario);
        EntradaDistribuicao e = Peticao();
        e.UsuarioId = caso.usuario.id;
        e.ParteAtiva = QStringLiteral("AUTOR COMUM");
        e.PartePassiva = QStringLiteral("RÉU COMUM");
        const QString antes = Escrito();
        const Resultado r = Distribuir(*conexao, e);
        if (caso.distribui) {
            EXPECT_EQ(r.erro, 0) << r.msg.toStdString();
            EXPECT_GT(r.processo, 0);
            EXPECT_NE(Escrito(), antes);
        } else {
            EXPECT_EQ(r.erro, 22) << r.msg.toStdString();
            EXPECT_EQ(r.msg, kRecusaDistribuicao);
            EXPECT_EQ(Escrito(), antes);
        }
    }
}

// The exceptional registration of the secretariat and of the magistrate,
// inside the registration period of January 2021, still makes its case.
TEST_F(RegrasPerfilBancoTest, CadastroExcepcionalContinuaComCartorioEMagistrado) {
    for (const Usuario& u : {kEscrivao, kJuiz}) {
        SCOPED_TRACE(u.papel.toStdString());
        auto conexao = Entrar(u);
        EntradaDistribuicaoExcepcional e =
            ExcepcionalDeTeste(distribuicao_teste::kCompetencia, distribuicao_teste::kClasse,
                               distribuicao_teste::kPrimeiraVara, u.id);
        e.Abertura = QStringLiteral("15/01/2021");
        e.SetorID = u.setor;
        e.ParteAtiva = QStringLiteral("AUTOR EXCEPCIONAL");
        e.PartePassiva = QStringLiteral("RÉU EXCEPCIONAL");
        const Resultado r = Ler(ExecutarDistribuicaoExcepcional(*conexao, e));
        ASSERT_EQ(r.erro, 0) << r.msg.toStdString();
        EXPECT_EQ(Valor(QStringLiteral("select bolExcepcional || '/' || intSetorId from tblProcesso"
                                       " where intMunicipioComarcaId = 2101 and intProcessoId = %1")
                            .arg(r.processo))
                      .toString(),
                  QStringLiteral("S/%1").arg(u.setor));
    }
}

// The registry office cannot publish a document by any statement: a new
// published row, a row turned published, a published text rewritten, or the
// document procedure asked to publish. What its screen does stays: a text
// saved unpublished, through the procedure or straight, and a published
// document taken back. The magistrate publishes through the procedure.
TEST_F(RegrasPerfilBancoTest, SoOMagistradoPublicaDocumento) {
    const auto documento = [this](const char* titulo, const char* publicado) {
        return Valor(QStringLiteral("insert into tblProcessoDocumento (intProcessoId,"
                                    " intMunicipioComarcaId, strTitulo, bolPublicado, txtDocumento)"
                                    " values (123, 2101, '%1', '%2', '<p>texto</p>')"
                                    " returning intProcessoDocumentoId")
                         .arg(QLatin1String(titulo), QLatin1String(publicado)))
            .toInt();
    };
    const int rascunho = documento("DESPACHO EM RASCUNHO", "N");
    const int publicado = documento("DESPACHO PUBLICADO", "S");
    // The documents of the test (the demonstration's own come before).
    const auto publicados = [this, rascunho] {
        return Valor(QStringLiteral("select string_agg(strTitulo, ',' order by strTitulo)"
                                    " from tblProcessoDocumento where bolPublicado = 'S'"
                                    " and intProcessoDocumentoId >= %1")
                         .arg(rascunho))
            .toString();
    };
    const QString cadastrar = QStringLiteral(
        "select * from sp_cadastrar_documento(2101, %1, '%2', '<p>novo</p>', null, 0, '%3', %4)");

    auto escrivao = Entrar(kEscrivao);
    const struct {
        const char* nome;
        QString sql;
    } recusas[] = {
        {"linha nova publicada",
         QStringLiteral("insert into tblProcessoDocumento (intProcessoId, intMunicipioComarcaId,"
                        " strTitulo, bolPublicado, txtDocumento)"
                        " values (123, 2101, 'PUBLICADO DIRETO', 'S', '<p>x</p>')")},
        {"rascunho publicado", QStringLiteral("update tblProcessoDocumento set bolPublicado = 'S'"
                                              " where intProcessoDocumentoId = %1")
                                   .arg(rascunho)},
        {"texto publicado reescrito",
         QStringLiteral("update tblProcessoDocumento set txtDocumento = '<p>outro</p>'"
                        " where intProcessoDocumentoId = %1")
             .arg(publicado)},
    };
    for (const auto& r : recusas) {
        SCOPED_TRACE(r.nome);
        EXPECT_EQ(EstadoDe(*escrivao, r.sql), QStringLiteral("42501"));
    }
    // The procedure says why and writes nothing, new or existing.
    for (const QString& sql :
         {cadastrar.arg(QStringLiteral("123"), QStringLiteral("PELO PROCEDIMENTO"),
                        QStringLiteral("S"), QStringLiteral("null")),
          cadastrar.arg(QStringLiteral("null"), QStringLiteral("DESPACHO EM RASCUNHO"),
                        QStringLiteral("S"), QString::number(rascunho))}) {
        SCOPED_TRACE(sql.toStdString());
        Query q(*escrivao, sql);
        q.Open();
        EXPECT_EQ(q.FieldByName("interro").AsInteger(), 2);
        EXPECT_EQ(q.FieldByName("msg").AsString(), kRecusaPublicacao);
    }
    EXPECT_EQ(publicados(), QStringLiteral("DESPACHO PUBLICADO"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoDocumento"
                                    " where intProcessoDocumentoId >= %1")
                         .arg(rascunho)),
              2);

    // The clerk's own work goes on.
    Query salvar(*escrivao, cadastrar.arg(QStringLiteral("123"), QStringLiteral("CERTIDAO"),
                                          QStringLiteral("N"), QStringLiteral("null")));
    salvar.Open();
    EXPECT_EQ(salvar.FieldByName("interro").AsInteger(), 0)
        << salvar.FieldByName("msg").AsString().toStdString();
    EXPECT_EQ(
        EstadoDe(*escrivao, QStringLiteral("update tblProcessoDocumento set txtDocumento ="
                                           " '<p>revisto</p>' where intProcessoDocumentoId = %1")
                                .arg(rascunho)),
        QString());
    EXPECT_EQ(
        EstadoDe(*escrivao, QStringLiteral("update tblProcessoDocumento set bolPublicado = 'N'"
                                           " where intProcessoDocumentoId = %1")
                                .arg(publicado)),
        QString());
    EXPECT_EQ(publicados(), QString());

    auto juiz = Entrar(kJuiz);
    Query publicar(*juiz,
                   cadastrar.arg(QStringLiteral("null"), QStringLiteral("DESPACHO EM RASCUNHO"),
                                 QStringLiteral("S"), QString::number(rascunho)));
    publicar.Open();
    EXPECT_EQ(publicar.FieldByName("interro").AsInteger(), 0)
        << publicar.FieldByName("msg").AsString().toStdString();
    EXPECT_EQ(publicados(), QStringLiteral("DESPACHO EM RASCUNHO"));
}

// The base role reaches nothing of a case: no table or view holding a case's
// data (a column of the case's key, or a key that hangs from such a table),
// nor the lookups only the judgment forms read, whatever the right.
TEST_F(RegrasPerfilBancoTest, PapelBaseNaoAlcancaDadosDeProcesso) {
    Query q(Admin(), QStringLiteral(R"(
with recursive caso (oid) as (
    select c.oid
      from pg_class c
     where c.relnamespace = 'public'::regnamespace and c.relkind in ('r', 'p', 'v', 'm')
       and exists (select from pg_attribute a
                    where a.attrelid = c.oid and not a.attisdropped
                      and a.attname in ('intprocessoid', 'intprocessoparteid', 'intprocessoprincipalid'))
    union
    select f.conrelid from pg_constraint f join caso on f.confrelid = caso.oid where f.contype = 'f'
)
select c.relname::text as tabela,
       has_any_column_privilege('rollumorapg', c.oid, 'SELECT')
       or has_any_column_privilege('rollumorapg', c.oid, 'INSERT')
       or has_any_column_privilege('rollumorapg', c.oid, 'UPDATE')
       or (c.relkind <> 'v' and has_table_privilege('rollumorapg', c.oid, 'DELETE, TRUNCATE'))
           as alcanca
  from pg_class c
 where c.oid in (select oid from caso)
    or c.oid in ('tblmovimentoprocessoparte'::regclass, 'tblpublicacao'::regclass,
                 'tblprocessoclassecnjhistorico'::regclass, 'tbltiporegimebens'::regclass,
                 'tbltipoguarda'::regclass)
 order by 1)"));
    q.Open();
    QStringList tabelas;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString tabela = q.FieldByName("tabela").AsString();
        tabelas << tabela;
        EXPECT_FALSE(q.FieldByName("alcanca").AsBoolean()) << tabela.toStdString();
    }
    // The catalogue query found the case's tables, not an empty list.
    for (const char* tabela : {"tblprocesso", "tblprocessoparte", "tblmovimento", "viewprocesso",
                               "tblprocessoparteadvogado", "tblpublicacao", "tbltipoguarda"})
        EXPECT_TRUE(tabelas.contains(QLatin1String(tabela))) << tabela;
    EXPECT_GE(tabelas.size(), 35);
}

}  // namespace
