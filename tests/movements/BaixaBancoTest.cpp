// Writing cases off, one by one and in a batch: the refusals the procedures
// make for every caller, what a write-off leaves behind, each batch case
// written off entirely or not at all, and two workstations on one case.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/db/Query.h"
#include "support/BancoTeste.h"
#include "support/DuasEstacoes.h"
#include "support/EntradaPerfil.h"

namespace {

const QString kSqlBaixar = QStringLiteral(
    "select * from SP_BaixarProcesso(:processo, 2101, :juiz, :motivo, 'N', :usuario, :custas, "
    "'S')");
const QString kSqlLote = QStringLiteral(
    "select string_agg(processo || ':' || erro, ',') as resumo, "
    "       string_agg(retorno, '|') as retornos "
    "  from SP_BaixarProcesso_Lote(2101, 1, :ids::integer[], :motivo, 'N', :usuario, "
    ":custas::text[])");
const QString kMotivo = QStringLiteral("Baixa de teste\r\n\r\n   Resp: distribuidor");

struct Resposta {
    int interro = -1;
    QString msg;
};

class BaixaBanco : public BancoTeste {
  protected:
    // The distribution desk as the logon leaves it.
    std::unique_ptr<Conexao> Distribuidor() {
        auto conexao = std::make_unique<Conexao>();
        AbrirComoPerfil(*conexao, Banco(), kDistribuidor);
        return conexao;
    }
    static constexpr int kUsuarioDistribuidor = 2;

    static Resposta Baixar(Conexao& c, int processo, const QString& custas = QStringLiteral("N"),
                           int juiz = 1, const QString& motivo = kMotivo,
                           int usuario = kUsuarioDistribuidor) {
        Query q(c, kSqlBaixar);
        q.ParamByName("processo") = processo;
        q.ParamByName("juiz") = juiz;
        q.ParamByName("motivo") = motivo;
        q.ParamByName("usuario") = usuario;
        q.ParamByName("custas") = custas;
        q.Open();
        return {q.FieldByName("interro").AsInteger(), q.FieldByName("msg").AsString()};
    }
    // "id:erro,..." in the rows' order, and the messages joined by '|'.
    static std::pair<QString, QString> Lote(Conexao& c, const QString& ids, const QString& custas,
                                            int usuario = kUsuarioDistribuidor) {
        Query q(c, kSqlLote);
        q.ParamByName("ids") = ids;
        q.ParamByName("motivo") = QStringLiteral("Baixa em lote\r\r   Resp: distribuidor");
        q.ParamByName("usuario") = usuario;
        q.ParamByName("custas") = custas;
        q.Open();
        return {q.FieldByName("resumo").AsString(), q.FieldByName("retornos").AsString()};
    }

    QString Texto(const QString& sql) {
        Query q(Admin(), sql);
        q.Open();
        return q.RecordCount() ? q.Fields(0).AsString() : QString();
    }
    int Contar(const QString& sql) { return Texto(sql).toInt(); }
    int StatusAtual(int processo) {
        return Contar(QStringLiteral("select fnStatusAtualProcesso(2101, %1)").arg(processo));
    }
    int Escritos(int processo) {
        return Contar(QStringLiteral("select (select count(*) from tblMovimento where "
                                     "intProcessoId = %1 and intMunicipioComarcaId = 2101 and "
                                     "intTipoMovimentoCNJId = 22) + (select count(*) from "
                                     "tblProcessoStatusHistorico where intProcessoId = %1 and "
                                     "intMunicipioComarcaId = 2101 and intProcessoStatusId = 7)")
                          .arg(processo));
    }
    QString Marca(int processo) {
        return Texto(QStringLiteral("select bolBaixadoComCustasPendente from tblProcesso where "
                                    "intProcessoId = %1 and intMunicipioComarcaId = 2101")
                         .arg(processo));
    }
    void MudarStatus(int processo, int status) {
        ExecutarAdmin(QStringLiteral("select fnGravarStatusProcesso(2101, %1, %2, 1)")
                          .arg(processo)
                          .arg(status));
    }
};

const QString kEstados = QStringLiteral(
    "Este processo já se encontra em um desses estados: \n#sobrestado/extinto/baixado\n"
    "#arquivado definitivamente\n#ou com a distribuição cancelada");

// Every refusal writes nothing: the states 3, 4, 5, 7 and 8; a case with the
// judge; a case in transit; an open slip not confirmed; no judge; a blank
// justification; a user id that is not the connected user's.
TEST_F(BaixaBanco, Recusas) {
    auto d = Distribuidor();
    ExecutarAdmin(QStringLiteral(
        "update tblProtocoloProcessoConcluso set intMagistradoMovimentoId = null, dtaMagistrado = "
        "null where intProcessoId = 313;"));
    const int movimentos = Contar(QStringLiteral("select count(*) from tblMovimento"));
    const int historico = Contar(QStringLiteral("select count(*) from tblProcessoStatusHistorico"));
    for (int status : {3, 4, 5, 7, 8}) {
        MudarStatus(128, status);
        const int antes = Contar(QStringLiteral("select count(*) from tblProcessoStatusHistorico"));
        const Resposta r = Baixar(*d, 128);
        EXPECT_EQ(r.interro, 5) << status;
        EXPECT_EQ(r.msg, kEstados) << status;
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoStatusHistorico")), antes);
    }
    struct Caso {
        int processo;
        int interro;
        const char* trecho;
        int juiz;
        const char* motivo;
        int usuario;
    };
    const Caso casos[] = {
        {313, 6, "está concluso ao juiz.  \nPor favor, solicite ao juiz", 1, "x", 2},
        {312, 7, "não se encontra disponível para baixa.", 1, "x", 2},
        {304, 8, "As custas judiciais devem ser pagas ou canceladas antes do processo ser baixado",
         1, "x", 2},
        {123, 1, "Informe o juiz", 0, "x", 2},
        {123, 2, "Informe a justificativa", 1, "  \r\n ", 2},
        {123, 3, "Usuário ou setor da sessão não reconhecido.", 1, "x", 3},
        {999999, 4, "Processo não encontrado.", 1, "x", 2},
    };
    for (const Caso& c : casos) {
        const Resposta r = Baixar(*d, c.processo, QStringLiteral("N"), c.juiz,
                                  QString::fromUtf8(c.motivo), c.usuario);
        EXPECT_EQ(r.interro, c.interro) << c.processo << " " << r.msg.toStdString();
        EXPECT_TRUE(r.msg.contains(QString::fromUtf8(c.trecho))) << r.msg.toStdString();
    }
    // Only the status entries the test itself wrote.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoStatusHistorico")),
              historico + 5);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMovimento")), movimentos);
}

// Active, reactivated and provisionally archived cases are written off:
// status 7, one movement 22 with the judge and the justification, the
// appending links ended; the open slip confirmed marks the case; a slip of
// another district does not count as the case's.
TEST_F(BaixaBanco, Baixar) {
    auto d = Distribuidor();
    ASSERT_EQ(
        Contar(QStringLiteral("select count(*) from tblProcessoApenso where "
                              "intProcessoPrincipalId = 123 and intMunicipioComarcaId = 2101")),
        1);
    MudarStatus(128, 2);
    MudarStatus(124, 6);
    for (int processo : {123, 128, 124}) {
        const Resposta r = Baixar(*d, processo);
        EXPECT_EQ(r.interro, 0) << processo << " " << r.msg.toStdString();
        EXPECT_EQ(r.msg, QStringLiteral("Operação feita com sucesso"));
        EXPECT_EQ(StatusAtual(processo), 7);
        EXPECT_EQ(Escritos(processo), 2);
        EXPECT_EQ(Marca(processo), QStringLiteral("N"));
    }
    EXPECT_EQ(Texto(QStringLiteral("select strMovimento || '/' || intJuizId || '/' || "
                                   "bolIsentaCustas from tblMovimento where intProcessoId = 123 "
                                   "and intTipoMovimentoCNJId = 22")),
              kMotivo + QStringLiteral("/1/N"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoApenso where "
                                    "(intProcessoPrincipalId = 123 or intProcessoApensadoId = 123) "
                                    "and intMunicipioComarcaId = 2101")),
              0);

    const Resposta custas = Baixar(*d, 304, QStringLiteral("S"));
    EXPECT_EQ(custas.interro, 0) << custas.msg.toStdString();
    EXPECT_EQ(Marca(304), QStringLiteral("S"));

    // An open slip of another district referred to by the case's cost row.
    ExecutarAdmin(QStringLiteral(
        "insert into tblBoleto (intNumeroBoleto, intMunicipioComarcaId, intBoletoStatusId, "
        "bolInternet, dtaEmissao, monValor) values (77700000001, 2103, 1, 'N', now(), 10);"
        "insert into tblCustas (intCustasId, intMunicipioComarcaId, intProcessoId, dtaCustas, "
        "strPagante, intBoletoId, intFaseCustasId, intCustasReceitaStatusId, monTotalCustas) "
        "select 777, 2101, 127, now(), 'X', intBoletoId, 1, 2, 10 from tblBoleto "
        " where intNumeroBoleto = 77700000001;"));
    const Resposta outra = Baixar(*d, 127);
    EXPECT_EQ(outra.interro, 0) << outra.msg.toStdString();
    EXPECT_EQ(Marca(127), QStringLiteral("N"));
}

// The batch: one row per case in the list's order; a case whose writing
// fails half-way keeps neither its status entry nor its movement while the
// others are written off; each case carries its own pending-costs answer.
TEST_F(BaixaBanco, Lote) {
    auto d = Distribuidor();
    ExecutarAdmin(QStringLiteral(
        "create function fnFalharTeste() returns trigger language plpgsql as $$ begin "
        "if new.intProcessoId = 128 then raise exception 'msg'; end if; return new; end $$;"
        "create trigger falhar_teste before insert on tblMovimento for each row "
        "execute function fnFalharTeste();"));
    MudarStatus(128, 2);
    const auto [resumo, retornos] =
        Lote(*d, QStringLiteral("{127,128,2303,304,123}"), QStringLiteral("{N,N,N,S}"));
    EXPECT_EQ(resumo, QStringLiteral("127:0,128:99,2303:5,304:0,123:0"));
    const QStringList partes = retornos.split('|');
    ASSERT_EQ(partes.size(), 5);
    EXPECT_EQ(partes[1], QStringLiteral("msg"));
    EXPECT_EQ(partes[2], kEstados);
    EXPECT_EQ(Escritos(128), 0);
    EXPECT_EQ(StatusAtual(128), 2);
    for (int processo : {127, 304, 123}) EXPECT_EQ(Escritos(processo), 2) << processo;
    EXPECT_EQ(Marca(304), QStringLiteral("S"));
    EXPECT_EQ(Texto(QStringLiteral("select strMovimento from tblMovimento where intProcessoId = "
                                   "127 and intTipoMovimentoCNJId = 22")),
              QStringLiteral("Baixa em lote\r\r   Resp: distribuidor"));

    // A case past the answers' end counts as 'N'; an empty list answers
    // nothing; another user's id refuses every case.
    ExecutarAdmin(QStringLiteral("drop trigger falhar_teste on tblMovimento"));
    ExecutarAdmin(QStringLiteral(
        "update tblProtocoloProcessoConcluso set bolFinalizado = 'S' where intProcessoId = 313"));
    EXPECT_EQ(Lote(*d, QStringLiteral("{}"), QStringLiteral("{}")).first, QString());
    EXPECT_EQ(Lote(*d, QStringLiteral("{313}"), QStringLiteral("{}"), 3).first,
              QStringLiteral("313:3"));
    EXPECT_EQ(Lote(*d, QStringLiteral("{313,128}"), QStringLiteral("{}")).first,
              QStringLiteral("313:0,128:0"));
}

// Two workstations writing off one case: the second waits for the first and
// is then told the case is written off; one status entry, one movement.
TEST_F(BaixaBanco, DuasEstacoes) {
    auto a = Distribuidor();
    auto b = Distribuidor();
    Resposta ra, rb;
    a->Executar(QStringLiteral("begin"));
    ra = Baixar(*a, 123);
    EXPECT_TRUE(SegundaEsperaAPrimeira(
        ParametrosAdmin(), PidDoServidor(*b), [&] { a->Executar(QStringLiteral("commit")); },
        [&] { rb = Baixar(*b, 123); }));
    EXPECT_EQ(ra.interro, 0);
    EXPECT_EQ(rb.interro, 5);
    EXPECT_EQ(Escritos(123), 2);

    // A batch against a single write-off of one of its cases.
    a->Executar(QStringLiteral("begin"));
    ra = Baixar(*a, 127);
    QString lote;
    EXPECT_TRUE(SegundaEsperaAPrimeira(
        ParametrosAdmin(), PidDoServidor(*b), [&] { a->Executar(QStringLiteral("commit")); },
        [&] { lote = Lote(*b, QStringLiteral("{127}"), QStringLiteral("{N}")).first; }));
    EXPECT_EQ(ra.interro, 0);
    EXPECT_EQ(lote, QStringLiteral("127:5"));
    EXPECT_EQ(Escritos(127), 2);
}

}  // namespace
