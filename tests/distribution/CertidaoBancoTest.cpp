// Distribution certificates on the database, as the distribution desk writes
// them: the record's procedure, its numbers from two workstations at once,
// the cases of a certificate, the emission and what an emitted certificate
// refuses, and the digest of its document.

#include <gtest/gtest.h>

#include <QString>
#include <QVariant>
#include <memory>

#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "support/BancoTeste.h"
#include "support/ConexaoPerfil.h"
#include "support/PapeisTeste.h"

namespace {

// What sp_CadastrarCertidao answers. The initial -1000 is neither success (0) nor one of the
// refusal codes tested here, so a call that returned no row cannot pass for a saved record.
struct Salvo {
    int id = 0;
    int erro = -1000;
    QString msg;
};

// The defaults make a record that is accepted as it stands, so a test sets just the fields it is
// about. The QVariant fields can be sent as null, which the tests for a missing date and a missing
// period need.
struct DadosCertidao {
    // Null asks for a new certificate; the number of an existing one saves over it, and an unknown
    // number gives error 10.
    QVariant id;
    QVariant tipoComarca = 95790;
    QVariant data = QDate(2026, 3, 10);
    QString tipoSolicitante = QStringLiteral("1");
    QString nome = QStringLiteral("maria da silva");
    QString cpf = QStringLiteral("52998224725");
    QString rg, oab, mae, pai, conjuge, cpfConjuge, rgConjuge;
    QString positiva = QStringLiteral("N");
    QVariant periodo = 20;
};

// Tests act as the distribution desk through Mesa() and check or prepare data through the Admin
// connection. The two are separate sessions, so Admin sees the desk's work once it is committed.
class CertidaoBancoTest : public BancoTeste {
  protected:
    void SetUp() override {
        BancoTeste::SetUp();
        // A fatal failure in the base set-up merely returns from that function, so without this
        // check the inserts would run on a fixture that is not ready.
        if (HasFatalFailure()) return;
        // The same certificate type is registered for two districts: 95790 for district 2101,
        // where the tests save, and 95791 for 2110, which gives the "tipo de outra comarca" row
        // its error 9.
        ExecutarAdmin(QStringLiteral(
            "insert into tblTipoCertidao (intTipoCertidaoId, strTipoCertidao) values (95790, "
            "'Certidão Cível de Teste');"
            "insert into tblTipoCertidaoComarca (intTipoCertidaoComarcaId, intTipoCertidaoId, "
            "intMunicipioId) values (95790, 95790, 2101), (95791, 95790, 2110);"));
    }

    // Opened on first use and then kept, so all calls within one test share a session; a test that
    // never calls it opens no desk connection.
    Conexao& Mesa() {
        if (!mesa_) {
            mesa_ = std::make_unique<Conexao>();
            AbrirComoPerfil(*mesa_, Banco(), kDistribuidor);
        }
        return *mesa_;
    }

    void TearDown() override {
        // The fixture object outlives TearDown, so the connection has to be closed by hand to be
        // gone before the base class tears down.
        mesa_.reset();
        BancoTeste::TearDown();
    }

    // Takes the connection as a parameter so that the test with two workstations can save through
    // each of its own. District 2101 and the user are fixed in the statement; the rest comes from
    // the record.
    static Salvo Salvar(Conexao& conexao, const DadosCertidao& d) {
        Query q(conexao,
                QStringLiteral("select * from sp_CadastrarCertidao(:id, 2101, :tipo, :data, :ts, "
                               ":nome, :cpf, :rg, :oab, :mae, :pai, :conjuge, :cpfc, :rgc, :pos, "
                               ":periodo, 'distribuidor', 2)"));
        q.ParamByName(u"id") = d.id;
        q.ParamByName(u"tipo") = d.tipoComarca;
        q.ParamByName(u"data") = d.data;
        q.ParamByName(u"ts") = d.tipoSolicitante;
        q.ParamByName(u"nome") = d.nome;
        q.ParamByName(u"cpf") = d.cpf;
        q.ParamByName(u"rg") = d.rg;
        q.ParamByName(u"oab") = d.oab;
        q.ParamByName(u"mae") = d.mae;
        q.ParamByName(u"pai") = d.pai;
        q.ParamByName(u"conjuge") = d.conjuge;
        q.ParamByName(u"cpfc") = d.cpfConjuge;
        q.ParamByName(u"rgc") = d.rgConjuge;
        q.ParamByName(u"pos") = d.positiva;
        q.ParamByName(u"periodo") = d.periodo;
        q.Open();
        // Anything but exactly one row yields the default Salvo, whose -1000 fails the callers'
        // checks on erro.
        if (q.RecordCount() != 1) return {};
        return {q.FieldByName(u"intCertidaoId").AsInteger(), q.FieldByName(u"erro").AsInteger(),
                q.FieldByName(u"MSG").AsString()};
    }
    Salvo Salvar(const DadosCertidao& d) { return Salvar(Mesa(), d); }

    // Answers the first column of the first row, or an invalid QVariant when there is no row.
    QVariant Valor(const QString& sql) {
        Query q(Admin(), sql);
        q.Open();
        return q.RecordCount() ? q.Fields(0).Value() : QVariant();
    }
    // An invalid or null value turns into 0, so a query without rows looks the same as a count of
    // zero.
    int Contar(const QString& sql) { return Valor(sql).toInt(); }

    // Runs a statement of the desk; answers the server's message when it refuses.
    QString Recusa(const QString& sql) {
        // An empty answer means the statement was accepted. The message is decoded as UTF-8 so
        // that its accents match the expected Portuguese texts.
        try {
            Query q(Mesa(), sql);
            q.ExecSQL();
        } catch (const std::exception& erro) {
            return QString::fromUtf8(erro.what());
        }
        return {};
    }

    // The helper must return void because it uses ASSERT_EQ, and a failure there leaves the
    // helper, not the test that called it. The procedure reports its result in the first column, 0
    // for success, and the message in the second.
    void Documento(int id, const QString& texto) {
        Query q(Mesa(), QStringLiteral("select * from sp_salvar_documento_certidao(:id, 2101, "
                                       ":texto, null)"));
        q.ParamByName(u"id") = id;
        q.ParamByName(u"texto") = texto;
        q.Open();
        ASSERT_EQ(q.Fields(0).AsInteger(), 0) << q.Fields(1).AsString().toStdString();
    }

    // Taking the lowest number makes the choice repeatable within a test. With no public case in
    // the district, min gives null and the answer is 0.
    int UmCaso() {
        return Contar(
            QStringLiteral("select min(intProcessoId) from tblProcesso where "
                           "intMunicipioComarcaId = 2101 and bolSegredoJustica = 'N'"));
    }

  private:
    std::unique_ptr<Conexao> mesa_;
};

// Each row spoils the valid default record and expects the procedure's error code together with
// some message. The checks on each row do not stop the loop, so one run reports every wrong row.
TEST_F(CertidaoBancoTest, RecusasDoCadastro) {
    const int antes = Contar(QStringLiteral("select count(*) from tblCertidao"));
    // Builds a default record, applies the change and returns it, which lets each row of the table
    // show just what differs.
    const auto com = [](auto muda) {
        DadosCertidao d;
        muda(d);
        return d;
    };
    const struct {
        DadosCertidao dados;
        int erro;
        const char* caso;
    } casos[] = {
        {com([](DadosCertidao& d) { d.data = QVariant(); }), 1, "sem data"},
        {com([](DadosCertidao& d) { d.nome = QStringLiteral("  "); }), 1, "sem nome"},
        {com([](DadosCertidao& d) { d.periodo = QVariant(); }), 1, "sem período"},
        {com([](DadosCertidao& d) { d.tipoSolicitante = QStringLiteral("5"); }), 2, "tipo 5"},
        {com([](DadosCertidao& d) { d.cpf = QStringLiteral("529.982.247-25"); }), 5,
         "CPF com pontuação"},
        {com([](DadosCertidao& d) { d.tipoSolicitante = QStringLiteral("4"); }), 5,
         "CPF para pessoa jurídica"},
        {com([](DadosCertidao& d) {
             // The spouse's name is filled in so that the row does not also lack a spouse, which
             // is error 8; what remains wrong is the three-digit CPF.
             d.tipoSolicitante = QStringLiteral("2");
             d.conjuge = QStringLiteral("JOSE");
             d.cpfConjuge = QStringLiteral("123");
         }),
         6, "CPF do cônjuge"},
        {com([](DadosCertidao& d) { d.cpf.clear(); }), 7, "nenhum documento"},
        {com([](DadosCertidao& d) {
             // For type 4 the RG and the mother's name do not make up for the missing number, so
             // the result is the same 7 as with no document at all.
             d.tipoSolicitante = QStringLiteral("4");
             d.cpf.clear();
             d.rg = QStringLiteral("123");
             d.mae = QStringLiteral("MAE");
         }),
         7, "pessoa jurídica só com RG e mãe"},
        {com([](DadosCertidao& d) { d.tipoSolicitante = QStringLiteral("2"); }), 8,
         "casal sem cônjuge"},
        {com([](DadosCertidao& d) { d.tipoComarca = 95791; }), 9, "tipo de outra comarca"},
        {com([](DadosCertidao& d) { d.id = 987654; }), 10, "certidão inexistente"},
    };
    for (const auto& c : casos) {
        const Salvo s = Salvar(c.dados);
        EXPECT_EQ(s.erro, c.erro) << c.caso << ": " << s.msg.toStdString();
        EXPECT_FALSE(s.msg.isEmpty()) << c.caso;
    }
    // None of the refused calls may have left a row behind.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblCertidao")), antes);
}

// A type 4 applicant is saved with every extra field filled, and the row must keep the name, in
// capitals, and the 14-digit number, while RG, mother, bar number and spouse come back as null.
TEST_F(CertidaoBancoTest, CadastroGuardaSoOQueOTipoPede) {
    DadosCertidao d;
    d.tipoSolicitante = QStringLiteral("4");
    d.nome = QStringLiteral("acme comercio ltda");
    d.cpf = QStringLiteral("11222333000181");
    d.rg = QStringLiteral("999");
    d.mae = QStringLiteral("MAE");
    d.oab = QStringLiteral("OAB1");
    d.conjuge = QStringLiteral("CONJUGE");
    const Salvo s = Salvar(d);
    ASSERT_EQ(s.erro, 0) << s.msg.toStdString();
    // In SQL a single null would turn the whole concatenation into null, so the optional columns
    // are written as '-' instead. The last part is true while the certificate has no emission
    // date.
    const QString linha = QStringLiteral(
        "select chrTipoSolicitante || '|' || strSolicitante || '|' || coalesce(strCPFSolicitante, "
        "'-') || '|' || coalesce(strRGSolicitante, '-') || '|' || coalesce(strMaeSolicitante, "
        "'-') || '|' || coalesce(strOABSolicitante, '-') || '|' || coalesce(strConjuge, '-') || "
        "'|' || bolPositiva || '|' || intPeriodoConsulta || '|' || dtaCertidao || '|' || "
        "(dtaEmissao is null) from tblCertidao where intCertidaoId = %1 and intMunicipioId = 2101");
    EXPECT_EQ(Valor(linha.arg(s.id)).toString(),
              QStringLiteral("4|ACME COMERCIO LTDA|11222333000181|-|-|-|-|N|20|2026-03-10|true"));

    // Saved again as a couple: the same number, the spouse kept, the bar number not.
    d.id = s.id;
    // The record still carries the RG, mother, bar number and spouse set above. They are sent
    // again, so 999, MAE and CONJUGE appear now because type 2 keeps them, not because the first
    // save had stored them.
    d.tipoSolicitante = QStringLiteral("2");
    d.cpf = QStringLiteral("52998224725");
    d.nome = QStringLiteral("joao e maria");
    d.periodo = 30;
    const Salvo s2 = Salvar(d);
    ASSERT_EQ(s2.erro, 0) << s2.msg.toStdString();
    EXPECT_EQ(s2.id, s.id);
    EXPECT_EQ(Valor(linha.arg(s.id)).toString(),
              QStringLiteral("2|JOAO E MARIA|52998224725|999|MAE|-|CONJUGE|N|30|2026-03-10|true"));
}

// Both transactions are open at once, on one thread. If the first save held a lock that the second
// needed until commit, the second call would wait forever, since the commit of t1 comes later in
// this same thread.
TEST_F(CertidaoBancoTest, DuasEstacoesSalvamAoMesmoTempo) {
    Conexao primeira;
    AbrirComoPerfil(primeira, Banco(), kDistribuidor);
    Conexao segunda;
    AbrirComoPerfil(segunda, Banco(), kDistribuidor);
    // Declared after the connections, so the transactions are destroyed first, while their
    // connections still exist.
    Transacao t1(primeira);
    Transacao t2(segunda);
    const Salvo a = Salvar(primeira, DadosCertidao{});
    const Salvo b = Salvar(segunda, DadosCertidao{});
    ASSERT_EQ(a.erro, 0) << a.msg.toStdString();
    ASSERT_EQ(b.erro, 0) << b.msg.toStdString();
    // The later save commits first, so a number must hold whatever the order of the commits. The
    // count below goes through Admin and needs both commits to find two rows.
    t2.Confirmar();
    t1.Confirmar();
    EXPECT_NE(a.id, b.id);
    EXPECT_EQ(Contar(QStringLiteral("select count(distinct intCertidaoId) from tblCertidao "
                                    "where intCertidaoId in (%1, %2)")
                         .arg(a.id)
                         .arg(b.id)),
              2);
}

TEST_F(CertidaoBancoTest, CasosDaCertidaoENegativa) {
    DadosCertidao d;
    d.positiva = QStringLiteral("S");
    const Salvo s = Salvar(d);
    ASSERT_EQ(s.erro, 0) << s.msg.toStdString();
    const QString inserir =
        QStringLiteral(
            "insert into tblCertidaoProcesso (intCertidaoId, intProcessoId, "
            "intMunicipioId, strLogUsuarioInc) values (%1, %2, 2101, 'distribuidor') "
            "on conflict (intCertidaoId, intMunicipioId, intProcessoId) do nothing")
            .arg(s.id)
            .arg(UmCaso());
    // The same insert runs twice: the conflict clause makes the repeat pass without a message, and
    // the count stays at 1.
    EXPECT_EQ(Recusa(inserir), QString());
    EXPECT_EQ(Recusa(inserir), QString());
    const QString casos =
        QStringLiteral("select count(*) from tblCertidaoProcesso where intCertidaoId = %1")
            .arg(s.id);
    EXPECT_EQ(Contar(casos), 1);
    // Saved negative, it loses its cases.
    d.id = s.id;
    // The save itself removes the linked cases; the test deletes nothing, yet the count falls from
    // 1 to 0.
    d.positiva = QStringLiteral("N");
    ASSERT_EQ(Salvar(d).erro, 0);
    EXPECT_EQ(Contar(casos), 0);
}

// Three certificates are saved and two get a document. Emission must stamp those two, return the
// third without a date, keep a date already given, and from then on lock the certificate against
// changes.
TEST_F(CertidaoBancoTest, EmissaoCarimbaSoComDocumentoEUmaVez) {
    const Salvo a = Salvar(DadosCertidao{});
    const Salvo b = Salvar(DadosCertidao{});
    const Salvo c = Salvar(DadosCertidao{});
    // Refusals give positive codes up to 11 and a missing row gives -1000, so three results add up
    // to 0 when all were saved.
    ASSERT_EQ(a.erro + b.erro + c.erro, 0);
    Documento(a.id, QStringLiteral("<p>Certifico A.</p>"));
    Documento(c.id, QStringLiteral("<p>Certifico C.</p>"));
    // Emits the given certificates in one call and writes each returned row as
    // number:document:date, with '-' for null, joined by spaces in the order the function returns
    // them.
    const auto emitir = [&](std::initializer_list<int> ids) {
        QStringList lista;
        for (int id : ids) lista << QString::number(id);
        Query q(Mesa(), QStringLiteral("select intCertidaoId, txtDocumento, dtaEmissao from "
                                       "fnEmitirCertidoes(2101, '{%1}'::integer[])")
                            .arg(lista.join(u',')));
        q.Open();
        QStringList linhas;
        for (q.First(); !q.Eof(); q.Next())
            linhas << QStringLiteral("%1:%2:%3")
                          .arg(q.Fields(0).AsInteger())
                          .arg(q.Fields(1).IsNull() ? QStringLiteral("-") : q.Fields(1).AsString())
                          .arg(q.Fields(2).IsNull() ? QStringLiteral("-")
                                                    : q.Fields(2).AsDate().toString(Qt::ISODate));
        return linhas.join(u' ');
    };
    // The expected stamp is the client's local date, so the database has to be on the same day.
    const QString hoje = QDate::currentDate().toString(Qt::ISODate);
    // The numbers are asked for as C, B, A, against the order of saving, and the rows must come
    // back in the order asked. With numbers 3, 2 and 1 the text starts with 3, then has "2:-:-"
    // for the one without a document, then 1. Both %4 take today's date.
    EXPECT_EQ(emitir({c.id, b.id, a.id}), QStringLiteral("%1:<p>Certifico C.</p>:%4 %2:-:- "
                                                         "%3:<p>Certifico A.</p>:%4")
                                              .arg(c.id)
                                              .arg(b.id)
                                              .arg(a.id)
                                              .arg(hoje));
    // Emitted once on an earlier day, emitted again: the first date stays.
    ExecutarAdmin(QStringLiteral("set session_replication_role = replica;"
                                 "update tblCertidao set dtaEmissao = '2026-01-05' where "
                                 "intCertidaoId = %1;"
                                 "set session_replication_role = origin;")
                      .arg(a.id));
    EXPECT_EQ(emitir({a.id}), QStringLiteral("%1:<p>Certifico A.</p>:2026-01-05").arg(a.id));

    // An emitted certificate refuses every change, its cases and its deletion.
    DadosCertidao d;
    // The rest of the record is the valid default, so error 11 comes from the emission alone.
    d.id = a.id;
    const Salvo s = Salvar(d);
    EXPECT_EQ(s.erro, 11);
    EXPECT_EQ(s.msg, QStringLiteral("Certidão já emitida. Impossível alterar!"));
    // The statement goes straight to the table, so the refusal arrives as an exception from the
    // server. Its text may hold more than the message, hence contains and not equality.
    EXPECT_TRUE(Recusa(QStringLiteral("update tblCertidao set strSolicitante = 'X' where "
                                      "intCertidaoId = %1")
                           .arg(a.id))
                    .contains(QStringLiteral("Certidão já emitida. Impossível alterar!")));
    EXPECT_TRUE(Recusa(QStringLiteral("insert into tblCertidaoProcesso (intCertidaoId, "
                                      "intProcessoId, intMunicipioId) values (%1, %2, 2101)")
                           .arg(a.id)
                           .arg(UmCaso()))
                    .contains(QStringLiteral("Certidão já emitida. Impossível alterar!")));
    EXPECT_TRUE(Recusa(QStringLiteral("delete from tblCertidao where intCertidaoId = %1").arg(a.id))
                    .contains(QStringLiteral("Certidão já emitida não pode ser excluída!")));
    // Any message will do here; the point is that a new document cannot replace the emitted one.
    EXPECT_FALSE(Recusa(QStringLiteral("select * from sp_salvar_documento_certidao(%1, 2101, "
                                       "'outro', null)")
                            .arg(a.id))
                     .isEmpty());
    // One not emitted is deleted with its cases.
    EXPECT_EQ(Recusa(QStringLiteral("delete from tblCertidao where intCertidaoId = %1").arg(b.id)),
              QString());
}

// The document is stored through its procedure and must match its digest. Changing the final full
// stop to an exclamation mark directly in the table, without that procedure, must make the check
// fail.
TEST_F(CertidaoBancoTest, TextoAlteradoNaoConfereComODigest) {
    const Salvo s = Salvar(DadosCertidao{});
    ASSERT_EQ(s.erro, 0);
    Documento(s.id, QStringLiteral("<p>Certifico que nada consta.</p>"));
    // Queries the database on each call, so the second answer reflects the changed text.
    const auto confere = [&] {
        Query q(Mesa(), QStringLiteral("select fnCertidaoConfere(:id, 2101)"));
        q.ParamByName(u"id") = s.id;
        q.Open();
        return q.Fields(0).AsBoolean();
    };
    EXPECT_TRUE(confere());
    // The certificate has not been emitted, so this direct update is not refused as it would be on
    // an emitted one.
    ExecutarAdmin(QStringLiteral("update tblCertidao set txtDocumento = '<p>Certifico que nada "
                                 "consta!</p>' where intCertidaoId = %1")
                      .arg(s.id));
    EXPECT_FALSE(confere());
}

}  // namespace
