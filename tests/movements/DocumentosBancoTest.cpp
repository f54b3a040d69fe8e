// Documents of a case, templates and certificate texts on the real database:
// what sp_cadastrar_documento accepts and refuses, the deletions a writ
// forbids, who may write which template, the certificate digest, and two
// workstations saving at once.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <memory>

#include "platform/db/Conexao.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "support/BancoTeste.h"
#include "support/DuasEstacoes.h"
#include "support/EntradaPerfil.h"
#include "support/PapeisTeste.h"

namespace {

// Runs the document procedures and direct SQL, mostly over connections opened under profile roles,
// then reads the tables back through the admin connection to see what was stored. Refusals arrive
// in two ways: sp_cadastrar_documento answers with a row holding a code and a message, while a
// forbidden statement raises a database error whose SQLSTATE EstadoDe returns. Cadastrar fills the
// parameters from a Documento whose defaults suit a new document in all but the title. The last
// test keeps a transaction open on one connection while another saves the same title.
const QString kSqlCadastrar = QStringLiteral(
    "select * from sp_cadastrar_documento(:comarca, :processo, :titulo, :texto, :modelo,"
    " :mandado, :publicado, :id)");

struct Resposta {
    // Starts at -1, a code no test here expects, so a Resposta that was never filled cannot pass
    // for an acceptance (0) or for one of the refusals (1 to 5).
    int erro = -1;
    QString msg;
    int id = 0;
};

struct Documento {
    QVariant comarca = 2101;
    // A QVariant rather than an int so that a test can send SQL null, as the change of an existing
    // document does.
    QVariant processo = 123;
    QString titulo;
    QVariant mandado = 0;
    QString publicado = QStringLiteral("N");
    QVariant id;  // null: a new document
};

// The procedure is selected from like a table, so a refusal comes back as an ordinary row and not
// as an error. Text and template 1 are fixed here; a test that depends on either needs its own
// call. The save belongs to whatever transaction is open on the connection.
Resposta Cadastrar(Conexao& c, const Documento& d) {
    Query q(c, kSqlCadastrar);
    q.ParamByName("comarca") = d.comarca;
    q.ParamByName("processo") = d.processo;
    q.ParamByName("titulo") = d.titulo;
    q.ParamByName("texto") = QStringLiteral("<p>Texto</p>");
    q.ParamByName("modelo") = 1;
    q.ParamByName("mandado") = d.mandado;
    q.ParamByName("publicado") = d.publicado;
    q.ParamByName("id") = d.id;
    q.Open();
    return {q.FieldByName("interro").AsInteger(), q.FieldByName("msg").AsString(),
            q.FieldByName("intprocessodocumentoid").AsInteger()};
}

class DocumentosBancoTest : public BancoTeste {
  protected:
    // Gives the first column of the first row, or a null QVariant when there is no row, which
    // toString() turns into an empty string. It reads over the admin connection, so rows another
    // connection has not committed yet are not seen.
    QVariant Valor(const QString& sql) {
        Query q(Admin(), sql);
        q.Open();
        return q.RecordCount() ? q.Fields(0).Value() : QVariant();
    }

    // A demonstration user under his profile's role, with the registry
    // office and sector the logon claimed.
    std::unique_ptr<Conexao> Conectar(const QString& login, const QString& papel, int cartorio,
                                      int setor) {
        auto c = std::make_unique<Conexao>();
        // The sector goes before the registry office here, the reverse of Conectar's own
        // parameters. Both are ints, so swapping them would compile and claim the wrong place.
        AbrirComoPerfil(*c, Banco(), UsuarioPapel{login, papel, 0, 0, setor, cartorio});
        return c;
    }
    std::unique_ptr<Conexao> Escrivao() {
        return Conectar(QStringLiteral("escrivao"), QStringLiteral("perfil_cartorio"), 1, 2);
    }
};

TEST_F(DocumentosBancoTest, TituloUnicoPorProcessoEAlteracao) {
    auto escrivao = Escrivao();
    const Resposta novo = Cadastrar(*escrivao, {.titulo = QStringLiteral("OFICIO - 0")});
    ASSERT_EQ(novo.erro, 0) << novo.msg.toStdString();
    // Joins writ 0, template 1 and the unpublished flag into one value to compare. In SQL a null
    // operand makes the whole concatenation null, so a column left empty fails the check too.
    EXPECT_EQ(Valor(QStringLiteral("select intMandadoId::text || '/' || intDocumentoModeloId"
                                   " || '/' || bolPublicado from tblProcessoDocumento"
                                   " where strTitulo = 'OFICIO - 0'"))
                  .toString(),
              QStringLiteral("0/1/N"));

    // The same title in the same case is refused; in another case it is allowed.
    const Resposta repetido = Cadastrar(*escrivao, {.titulo = QStringLiteral("OFICIO - 0")});
    EXPECT_EQ(repetido.erro, 4);
    EXPECT_EQ(repetido.msg, QStringLiteral("Já existe um outro Documento com este mesmo Título."));
    EXPECT_EQ(Cadastrar(*escrivao, {.processo = 124, .titulo = QStringLiteral("OFICIO - 0")}).erro,
              0);

    // Changing: the title and text of the district's row; another district's
    // id is not found.
    Documento alterar{.comarca = 2101,
                      .processo = QVariant(),
                      .titulo = QStringLiteral("OFICIO REVISTO"),
                      .id = novo.id};
    // With an id given, the change is accepted although the case is null: the id and the district
    // are enough to find the row.
    EXPECT_EQ(Cadastrar(*escrivao, alterar).erro, 0);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tblProcessoDocumento"
                                   " where strTitulo = 'OFICIO REVISTO'"))
                  .toInt(),
              1);
    // Only the district changes and the id stays valid, so code 3 shows that the id alone does not
    // reach the row.
    alterar.comarca = 9999;
    EXPECT_EQ(Cadastrar(*escrivao, alterar).erro, 3);

    // An empty title and an unknown case change nothing.
    EXPECT_EQ(Cadastrar(*escrivao, {.titulo = QStringLiteral("  ")}).erro, 1);
    EXPECT_EQ(Cadastrar(*escrivao, {.processo = 987654, .titulo = QStringLiteral("X")}).erro, 5);
}

TEST_F(DocumentosBancoTest, SomenteMagistradoPublica) {
    auto escrivao = Escrivao();
    const Resposta recusado =
        Cadastrar(*escrivao, {.titulo = QStringLiteral("SENTENCA"), .publicado = "S"});
    EXPECT_EQ(recusado.erro, 2);
    // The refused save must leave no row. A leftover would also make the magistrate's save below
    // fail with code 4, since it uses the same title in the same case.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tblProcessoDocumento"
                                   " where strTitulo = 'SENTENCA'"))
                  .toInt(),
              0);

    // The magistrate writes the judgment's document from the hearing form.
    auto juiz = Conectar(QStringLiteral("juiz"), QStringLiteral("perfil_magistrado"), -1, 4);
    EXPECT_EQ(Cadastrar(*juiz, {.titulo = QStringLiteral("SENTENCA"), .publicado = "S"}).erro, 0);
    EXPECT_EQ(Valor(QStringLiteral("select bolPublicado from tblProcessoDocumento"
                                   " where strTitulo = 'SENTENCA'"))
                  .toString(),
              QStringLiteral("S"));
}

TEST_F(DocumentosBancoTest, DocumentoDeMandadoNaoSeApaga) {
    auto escrivao = Escrivao();
    const int comMandado =
        Cadastrar(*escrivao, {.titulo = QStringLiteral("MANDADO - 7"), .mandado = 7}).id;
    const int semMandado = Cadastrar(*escrivao, {.titulo = QStringLiteral("AVULSO - 0")}).id;
    const QString apagar =
        QStringLiteral("delete from tblProcessoDocumento where intProcessoDocumentoId = %1");
    // 23503 is the SQLSTATE of a foreign key violation. The document saved with writ 7 is held
    // back, while the one with writ 0 is deleted without error, which the empty state shows; one
    // of the two rows remains.
    EXPECT_EQ(EstadoDe(*escrivao, apagar.arg(comMandado)), QStringLiteral("23503"));
    EXPECT_EQ(EstadoDe(*escrivao, apagar.arg(semMandado)), QString());
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tblProcessoDocumento where strTitulo in"
                                   " ('MANDADO - 7', 'AVULSO - 0')"))
                  .toInt(),
              1);
}

TEST_F(DocumentosBancoTest, QuemEscreveCadaModelo) {
    auto escrivao = Escrivao();
    auto admin = Conectar(QStringLiteral("admin"), QStringLiteral("perfil_administrador"), 0, 5);
    // Demonstration templates: 1 of sector 2 (the clerk's), 4 generic, 6 of sector 3.
    const QString mudar = QStringLiteral(
        "update tblDocumentoModelo set strTitulo = strTitulo || '!'"
        " where intDocumentoModeloId = %1");
    // The sector is put into the SQL as text, so the word null can stand in its place and make the
    // template generic.
    const QString inserir = QStringLiteral(
        "insert into tblDocumentoModelo (intMunicipioComarcaId, intSetorId, intGrupoId,"
        " strTitulo) values (2101, %1, 1, 'NOVO')");
    struct Caso {
        // Borrowed from the unique_ptrs at the top of the test, which outlive the table.
        Conexao* quem;
        QString sql;
        QString estado;
    };
    // 42501 is the SQLSTATE for insufficient privilege, and an empty state means the statement
    // ran. An update or delete that merely matched no row would also succeed, so these cases
    // demand a real error and not a silent miss.
    const Caso casos[] = {
        {escrivao.get(), mudar.arg(1), {}},
        {escrivao.get(), mudar.arg(4), QStringLiteral("42501")},
        {escrivao.get(), mudar.arg(6), QStringLiteral("42501")},
        {escrivao.get(), inserir.arg(2), {}},
        {escrivao.get(), inserir.arg(QStringLiteral("null")), QStringLiteral("42501")},
        {escrivao.get(), inserir.arg(3), QStringLiteral("42501")},
        // Moving one's own template into another sector is writing that sector's.
        {escrivao.get(),
         QStringLiteral(
             "update tblDocumentoModelo set intSetorId = 3 where intDocumentoModeloId = 1"),
         QStringLiteral("42501")},
        {escrivao.get(),
         QStringLiteral("delete from tblDocumentoModelo where intDocumentoModeloId = 6"),
         QStringLiteral("42501")},
        {admin.get(), mudar.arg(4), {}},
        {admin.get(), inserir.arg(QStringLiteral("null")), {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql.toStdString());
        EXPECT_EQ(EstadoDe(*c.quem, c.sql), c.estado);
    }
    // Confirms from the table itself that the clerk's refused update and delete left template 6
    // with its title.
    EXPECT_EQ(Valor(QStringLiteral("select strTitulo from tblDocumentoModelo"
                                   " where intDocumentoModeloId = 6"))
                  .toString(),
              QStringLiteral("DESPACHO DA SECRETARIA CRIMINAL"));
}

// No screen opens the document form on a certificate yet, so no profile runs
// the procedure: the owner calls it.
TEST_F(DocumentosBancoTest, ResumoDaCertidaoCobreIdComarcaETexto) {
    ExecutarAdmin(QStringLiteral(
        "insert into tblCertidao (intCertidaoId, intMunicipioId) values (41, 2101)"));
    const QString texto = QStringLiteral("<p>Certifico que não há ação.</p>");
    // Saves a text for certificate 41 and returns the digest the procedure stored, so both calls
    // below work on the same row and the second replaces the first.
    auto salvar = [&](const QString& t) {
        Query q(Admin(), QStringLiteral("select * from sp_salvar_documento_certidao(41, 2101,"
                                        " :texto, 3)"));
        q.ParamByName("texto") = t;
        q.Open();
        EXPECT_EQ(q.FieldByName("interro").AsInteger(), 0);
        return Valor(QStringLiteral("select strHashCode from tblCertidao where intCertidaoId = 41"))
            .toString();
    };
    // The digest is rebuilt outside the database: SHA-256 over the UTF-8 bytes of id, district and
    // text joined by bars, here 41|2101| followed by the text, written in lowercase hex. A change
    // of separator, order or encoding in the procedure breaks the match.
    const QString esperado = QString::fromLatin1(
        QCryptographicHash::hash(QStringLiteral("41|2101|").toUtf8() + texto.toUtf8(),
                                 QCryptographicHash::Sha256)
            .toHex());
    EXPECT_EQ(salvar(texto), esperado);
    // Same length, other text: another digest (a length-based digest would not tell).
    EXPECT_NE(salvar(QStringLiteral("<p>Certifico que não há açao!</p>")), esperado);
}

TEST_F(DocumentosBancoTest, DuasEstacoesMesmoTituloUmaRecusada) {
    auto primeira = Escrivao();
    auto segunda = Escrivao();
    // The transaction stays open after the first save, so its title is taken but not yet committed
    // when the second station tries the same one.
    primeira->Executar(QStringLiteral("begin"));
    ASSERT_EQ(Cadastrar(*primeira, {.titulo = QStringLiteral("CONCORRENTE - 0")}).erro, 0);
    // A template of each, too: the sequence gives each its own id.
    Query modelo(*primeira,
                 QStringLiteral("insert into tblDocumentoModelo (intMunicipioComarcaId, intSetorId,"
                                " intGrupoId, strTitulo) values (2101, 2, 1, 'A')"
                                " returning intDocumentoModeloId"));
    modelo.Open();
    const int idPrimeira = modelo.Fields(0).AsInteger();
    Resposta daSegunda;
    // The commit and the second save are passed as actions instead of being run in line.
    // Committing first would leave nothing to wait for, and saving first would block this thread
    // before it could reach the commit.
    const bool esperou = SegundaEsperaAPrimeira(
        ParametrosAdmin(), PidDoServidor(*segunda),
        [&] { primeira->Executar(QStringLiteral("commit")); },
        [&] { daSegunda = Cadastrar(*segunda, {.titulo = QStringLiteral("CONCORRENTE - 0")}); });
    EXPECT_TRUE(esperou);
    // Once the first commits, the second gets the ordinary repeated-title answer, code 4, and not
    // a raised database error.
    EXPECT_EQ(daSegunda.erro, 4);
    Query outro(*segunda,
                QStringLiteral("insert into tblDocumentoModelo (intMunicipioComarcaId, intSetorId,"
                               " intGrupoId, strTitulo) values (2101, 2, 1, 'A')"
                               " returning intDocumentoModeloId"));
    outro.Open();
    // Both templates have the same sector, group and title, and both are accepted: unlike a case's
    // documents, they are told apart by the id alone.
    EXPECT_NE(outro.Fields(0).AsInteger(), idPrimeira);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from tblProcessoDocumento"
                                   " where strTitulo = 'CONCORRENTE - 0'"))
                  .toInt(),
              1);
}

}  // namespace
