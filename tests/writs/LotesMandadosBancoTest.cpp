// Writ bundles in the database: a registry office's bundle to the central
// built, sent and received writ by writ and whole; the central's bundle to a
// bailiff with the situations it gives; every guard of the bundle steps with
// its message, each refusal writing nothing; a cancelled sending and the
// bundle it leaves without owner; and two workstations on one destination,
// on one bundle's receipt, and a cancel racing a receipt.

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "support/AmbienteSessao.h"
#include "support/ConexaoPerfil.h"
#include "support/DuasEstacoes.h"
#include "writs/MandadoDeTeste.h"

namespace {

struct Resposta {
    int erro = -1;
    QString msg;
    int lote = 0;
    QString resultado;
};

// One step of a bundle, on a workstation, as the user it logged on as (or
// `usuario` when given). Every step answers one row.
Resposta Passo(Conexao& c, const QString& sql, const std::vector<int>& valores, int usuario = 0) {
    Query q(c, sql);
    for (size_t i = 0; i < valores.size(); ++i)
        q.ParamByName(QStringLiteral("p%1").arg(i)) = valores[i];
    q.ParamByName(QStringLiteral("usuario")) = usuario ? usuario : UsuarioDaConexao(c);
    q.Open();
    Resposta r;
    const bool recebe = sql.contains(QStringLiteral("Receber"));
    r.erro = q.FieldByName(recebe ? QStringLiteral("interro") : QStringLiteral("erro")).AsInteger();
    r.msg = q.FieldByName(recebe ? QStringLiteral("msg") : QStringLiteral("MSG")).AsString();
    if (sql.contains(QStringLiteral("LoteCriar")) || sql.contains(QStringLiteral("LoteIncluir")))
        r.lote = q.FieldByName(QStringLiteral("intTransferenciaLoteId")).AsInteger();
    if (sql.contains(QStringLiteral("sp_EnviarLoteMandado")))
        r.resultado = q.FieldByName(QStringLiteral("resultado")).AsString();
    return r;
}

// kind, bailiff, destination sector, writ
Resposta Criar(Conexao& c, int tipo, int oficial, int setor, int mandado, int usuario = 0) {
    return Passo(c,
                 QStringLiteral("select * from LoteCriar(2101, :p0, nullif(:p1, 0), nullif(:p2, 0),"
                                " :p3, :usuario)"),
                 {tipo, oficial, setor, mandado}, usuario);
}
Resposta Incluir(Conexao& c, int lote, int mandado, int usuario = 0) {
    return Passo(c, QStringLiteral("select * from LoteIncluir(:p0, :p1, 2101, :usuario)"),
                 {lote, mandado}, usuario);
}
Resposta Retirar(Conexao& c, int lote, int mandado) {
    return Passo(c, QStringLiteral("select * from LoteRetirar(:p0, :p1, 2101, :usuario)"),
                 {lote, mandado});
}
Resposta CancelarAberto(Conexao& c, int lote) {
    return Passo(c, QStringLiteral("select * from LoteCancelarAberto(:p0, 2101, :usuario)"),
                 {lote});
}
Resposta Enviar(Conexao& c, int lote, int tipo) {
    return Passo(c, QStringLiteral("select * from sp_EnviarLoteMandado(:p0, :p1, 2101, :usuario)"),
                 {lote, tipo});
}
Resposta CancelarEnvio(Conexao& c, int lote) {
    return Passo(c, QStringLiteral("select * from LoteCancelarEnvio(:p0, 2101, :usuario)"), {lote});
}
Resposta ReceberLote(Conexao& c, int lote, int situacao) {
    return Passo(c, QStringLiteral("select * from sp_ReceberLoteMandado(:p0, :p1, 2101, :usuario)"),
                 {lote, situacao});
}
Resposta ReceberMandado(Conexao& c, int lote, int situacao, int mandado) {
    return Passo(c,
                 QStringLiteral("select * from sp_ReceberMandado(:p0, :p1, :p2, 2101, :usuario)"),
                 {lote, situacao, mandado});
}

QString N(int n) {
    return QString::number(n);
}

class LotesMandadosBanco : public AmbienteSessao {
  protected:
    void SetUp() override {
        AmbienteSessao::SetUp();
        if (HasFatalFailure()) return;
        escrivao = Estacao(Banco(), kEscrivao);
        central = Estacao(Banco(), kCentral);
        // Another clerk of the same registry office.
        outroCartorio = Estacao(Banco(), UsuarioDoPapel(Admin(), QStringLiteral("rolCartorio")));
        // The bailiff 1 of the district logs on as the bailiff role's user.
        const UsuarioPapel oficialUsuario =
            UsuarioDoPapel(Admin(), QStringLiteral("rolOficialJustica"));
        ExecutarAdmin(QStringLiteral("update tblOficialJustica set intUsuarioId = %1"
                                     " where intOficialJusticaId = 1")
                          .arg(oficialUsuario.usuarioId));
        oficial = Estacao(Banco(), oficialUsuario);
    }

    QString Texto(const QString& sql) { return Valor(sql).toString(); }

    // A writ issued by the clerk and sent on to the central's road: its
    // issue for the central is another step's, so the test gives it the
    // situation 101 that step leaves, and bailiff 1 as the choice.
    int Mandado101() {
        const int mandado = ExpedirMandadoDeTeste(*escrivao, kEscrivao.usuarioId);
        ExecutarAdmin(QStringLiteral("insert into tblMandadoHistorico (intMandadoId,"
                                     " intMunicipioComarcaId, intMandadoHistoricoSituacaoId)"
                                     " values (%1, 2101, 101);"
                                     " insert into tblMandadoOficialJustica (intMandadoId,"
                                     " intMunicipioComarcaId, intOficialJusticaId)"
                                     " values (%1, 2101, 1)")
                          .arg(mandado));
        return mandado;
    }

    int Situacao(int mandado) {
        return Contar(QStringLiteral("select intMandadoHistoricoSituacaoId from tblMandado"
                                     " where intMandadoId = %1")
                          .arg(mandado));
    }
    // The writ's steps, oldest first.
    QString Historico(int mandado) {
        return Texto(QStringLiteral("select string_agg(intMandadoHistoricoSituacaoId::text, ','"
                                    " order by intMandadoHistoricoId) from tblMandadoHistorico"
                                    " where intMandadoId = %1")
                         .arg(mandado));
    }
    // kind, owner, sent, received, receiver of the bundle; "-" when it is gone.
    QString Lote(int lote) {
        const QString t =
            Texto(QStringLiteral(
                      "select coalesce(intTipoEnvioMandadoId::text, 'x') || '/' ||"
                      " coalesce(intUsuarioOrigemId::text, 'x') || '/' ||"
                      " (dtaEnvio is not null) || '/' || (dtaRecebimento is not null) || '/' ||"
                      " coalesce(intUsuarioDestinoId::text, 'x')"
                      " from tblTransferenciaLote where intTransferenciaLoteId = %1")
                      .arg(lote));
        return t.isEmpty() ? QStringLiteral("-") : t;
    }
    QString Documentos(int lote) {
        return Texto(QStringLiteral("select string_agg(intNumeroDocumentoId || bolRecebido, ','"
                                    " order by intNumeroDocumentoId) from tblTransferenciaDocumento"
                                    " where intTransferenciaLoteId = %1")
                         .arg(lote));
    }
    // Every row a bundle step may write or change.
    QString Estado() {
        return Texto(QStringLiteral(
            "select coalesce((select string_agg(row(l.*)::text, ';' order by"
            " intTransferenciaLoteId) from tblTransferenciaLote l), '') || '|' ||"
            " coalesce((select string_agg(row(d.*)::text, ';' order by intTransferenciaDocumentoId)"
            " from tblTransferenciaDocumento d), '') || '|' ||"
            " (select string_agg(row(m.intMandadoId, m.intMandadoHistoricoSituacaoId,"
            " m.dtaCumprimento)::text, ';' order by intMandadoId) from tblMandado m) || '|' ||"
            " (select string_agg(intMandadoHistoricoId::text, ',' order by intMandadoHistoricoId)"
            " from tblMandadoHistorico)"));
    }
    QString Dono(int usuario) {
        return Texto(QStringLiteral("select strUsuario || ' - ' || strNome from tblUsuario"
                                    " where intUsuarioId = %1")
                         .arg(usuario));
    }

    std::unique_ptr<Conexao> escrivao, central, outroCartorio, oficial;
};

// The registry office builds a bundle of two writs and sends it: both reach
// 102 with their step, the answer lists them. The central receives one writ,
// then the rest: each 103 with its step, the bundle received by the central
// once its last writ is. The central then puts a writ in a bundle for its
// bailiff (104 without a step), takes it out (back to 103, the emptied bundle
// gone), bundles it again and sends it (the 104 step); the bailiff receives
// it (105).
TEST_F(LotesMandadosBanco, DoCartorioAoOficial) {
    const int a = Mandado101(), b = Mandado101();
    const Resposta criado = Criar(*escrivao, 1, 0, 0, a);
    ASSERT_EQ(criado.erro, 0) << criado.msg.toStdString();
    const int lote = criado.lote;
    EXPECT_EQ(Lote(lote), QStringLiteral("1/%1/false/false/x").arg(kEscrivao.usuarioId));
    EXPECT_EQ(Texto(QStringLiteral("select intSetorOrigemId || '>' || intSetorDestinoId ||"
                                   " coalesce(intOficialJusticaId::text, '') || strSituacao"
                                   " from tblTransferenciaLote where intTransferenciaLoteId = %1")
                        .arg(lote)),
              QStringLiteral("2>206Pendente"));
    ASSERT_EQ(Incluir(*escrivao, lote, b).erro, 0);
    EXPECT_EQ(Situacao(a), 101);

    const Resposta enviado = Enviar(*escrivao, lote, 1);
    ASSERT_EQ(enviado.erro, 0) << enviado.msg.toStdString();
    EXPECT_EQ(enviado.resultado, N(a) + "," + N(b));
    for (int m : {a, b}) {
        EXPECT_EQ(Situacao(m), 102);
        EXPECT_EQ(Historico(m), QStringLiteral("1,101,102"));
    }
    EXPECT_EQ(Lote(lote), QStringLiteral("1/%1/true/false/x").arg(kEscrivao.usuarioId));

    ASSERT_EQ(ReceberMandado(*central, lote, 103, a).erro, 0);
    EXPECT_EQ(Situacao(a), 103);
    EXPECT_EQ(Situacao(b), 102);
    EXPECT_EQ(Documentos(lote), N(a) + "S," + N(b) + "N");
    EXPECT_EQ(Lote(lote), QStringLiteral("1/%1/true/false/x").arg(kEscrivao.usuarioId));
    const Resposta resto = ReceberLote(*central, lote, 103);
    ASSERT_EQ(resto.erro, 0) << resto.msg.toStdString();
    EXPECT_EQ(Historico(a), QStringLiteral("1,101,102,103"));
    EXPECT_EQ(Historico(b), QStringLiteral("1,101,102,103"));
    EXPECT_EQ(Lote(lote),
              QStringLiteral("1/%1/true/true/%2").arg(kEscrivao.usuarioId).arg(kCentral.usuarioId));

    // To the bailiff.
    const Resposta paraOficial = Criar(*central, 2, 1, 0, a);
    ASSERT_EQ(paraOficial.erro, 0) << paraOficial.msg.toStdString();
    EXPECT_EQ(Situacao(a), 104);
    EXPECT_EQ(Historico(a), QStringLiteral("1,101,102,103"));
    ASSERT_EQ(Retirar(*central, paraOficial.lote, a).erro, 0);
    EXPECT_EQ(Situacao(a), 103);
    EXPECT_EQ(Lote(paraOficial.lote), QStringLiteral("-"));
    const Resposta denovo = Criar(*central, 2, 1, 0, a);
    ASSERT_EQ(denovo.erro, 0);
    const Resposta enviadoOficial = Enviar(*central, denovo.lote, 2);
    ASSERT_EQ(enviadoOficial.erro, 0) << enviadoOficial.msg.toStdString();
    EXPECT_EQ(enviadoOficial.resultado, N(a));
    EXPECT_EQ(Historico(a), QStringLiteral("1,101,102,103,104"));
    // The central cannot take the bailiff's receipt for him.
    EXPECT_EQ(ReceberLote(*central, denovo.lote, 105).erro, 7);
    const Resposta recebeu = ReceberLote(*oficial, denovo.lote, 105);
    ASSERT_EQ(recebeu.erro, 0) << recebeu.msg.toStdString();
    EXPECT_EQ(Situacao(a), 105);
    EXPECT_EQ(Historico(a), QStringLiteral("1,101,102,103,104,105"));
}

// The way back: the bailiff's return bundle marks his writ 106 without a
// step; sending it records the step and the fulfilment date, cancelling the
// sending takes both away and keeps 106. With the central's outcome (the
// outcome form's step, given here), the central's bundle to the registry
// office records 108 and keeps the outcome as the writ's situation; the
// office receives it (115).
TEST_F(LotesMandadosBanco, DoOficialDeVoltaAoCartorio) {
    const int a = Mandado101();
    const int lote = Criar(*escrivao, 1, 0, 0, a).lote;
    ASSERT_EQ(Enviar(*escrivao, lote, 1).erro, 0);
    ASSERT_EQ(ReceberLote(*central, lote, 103).erro, 0);
    const int paraOficial = Criar(*central, 2, 1, 0, a).lote;
    ASSERT_EQ(Enviar(*central, paraOficial, 2).erro, 0);
    ASSERT_EQ(ReceberLote(*oficial, paraOficial, 105).erro, 0);

    const QString cumprimento = QStringLiteral(
                                    "select (dtaCumprimento is not null)::text from tblMandado"
                                    " where intMandadoId = %1")
                                    .arg(a);
    const Resposta volta = Criar(*oficial, 3, 0, 0, a);
    ASSERT_EQ(volta.erro, 0) << volta.msg.toStdString();
    EXPECT_EQ(Situacao(a), 106);
    EXPECT_EQ(Texto(cumprimento), QStringLiteral("false"));
    ASSERT_EQ(Enviar(*oficial, volta.lote, 3).erro, 0);
    EXPECT_EQ(Historico(a), QStringLiteral("1,101,102,103,104,105,106"));
    EXPECT_EQ(Texto(cumprimento), QStringLiteral("true"));
    ASSERT_EQ(CancelarEnvio(*oficial, volta.lote).erro, 0);
    EXPECT_EQ(Situacao(a), 106);
    EXPECT_EQ(Historico(a), QStringLiteral("1,101,102,103,104,105"));
    EXPECT_EQ(Texto(cumprimento), QStringLiteral("false"));
    EXPECT_EQ(Lote(volta.lote), QStringLiteral("3/x/false/false/x"));

    // The outcome recorded at the central.
    ExecutarAdmin(
        QStringLiteral("delete from tblTransferenciaLote where intTransferenciaLoteId = %1;"
                       " insert into tblMandadoHistorico (intMandadoId,"
                       " intMunicipioComarcaId, intMandadoHistoricoSituacaoId)"
                       " values (%2, 2101, 109)")
            .arg(volta.lote)
            .arg(a));
    // Only to the writ's own registry office.
    EXPECT_EQ(Criar(*central, 4, 0, 5, a).erro, 6);
    const Resposta paraCartorio = Criar(*central, 4, 0, 2, a);
    ASSERT_EQ(paraCartorio.erro, 0) << paraCartorio.msg.toStdString();
    EXPECT_EQ(Situacao(a), 109);
    ASSERT_EQ(Enviar(*central, paraCartorio.lote, 4).erro, 0);
    EXPECT_EQ(Situacao(a), 109);
    EXPECT_EQ(Historico(a), QStringLiteral("1,101,102,103,104,105,109,108"));
    const Resposta recebido = ReceberLote(*escrivao, paraCartorio.lote, 115);
    ASSERT_EQ(recebido.erro, 0) << recebido.msg.toStdString();
    EXPECT_EQ(Situacao(a), 115);
}

// Every guard of the bundle steps, on bundles in each state: one received
// whole, one sent with one writ received, one open of the clerk's. Each
// refusal answers its message and leaves every row as it was.
TEST_F(LotesMandadosBanco, GuardasRecusamSemGravar) {
    const int d = Mandado101(), b = Mandado101(), c = Mandado101(), a = Mandado101(),
              livre = Mandado101();
    const int emitido = ExpedirMandadoDeTeste(*escrivao, kEscrivao.usuarioId);  // situation 1
    const int recebido = Criar(*escrivao, 1, 0, 0, d).lote;
    ASSERT_EQ(Enviar(*escrivao, recebido, 1).erro, 0);
    ASSERT_EQ(ReceberLote(*central, recebido, 103).erro, 0);
    const int enviado = Criar(*escrivao, 1, 0, 0, b).lote;
    ASSERT_EQ(Incluir(*escrivao, enviado, c).erro, 0);
    ASSERT_EQ(Enviar(*escrivao, enviado, 1).erro, 0);
    ASSERT_EQ(ReceberMandado(*central, enviado, 103, c).erro, 0);
    const int aberto = Criar(*escrivao, 1, 0, 0, a).lote;
    ASSERT_GT(aberto, 0);
    const int outroUsuario = UsuarioDaConexao(*outroCartorio);

    const QString kDono = QStringLiteral(
                              "O usuário %1 possui o lote nº %2 em aberto.\r"
                              "Cada usuário monta e envia o seu lote.")
                              .arg(Dono(kEscrivao.usuarioId))
                              .arg(aberto);
    const QString kLado = QStringLiteral("Este usuário não monta nem envia lotes deste tipo.");
    struct Caso {
        const char* nome;
        std::function<Resposta()> passo;
        int erro;
        QString msg;
    };
    const std::vector<Caso> casos = {
        {"lote que não existe", [&] { return Incluir(*escrivao, 99999999, livre); }, 2,
         QStringLiteral("O lote nº 99999999 não existe mais. Tente novamente.")},
        {"outro usuário cria para o mesmo destino",
         [&] { return Criar(*outroCartorio, 1, 0, 0, livre); }, 5, kDono},
        {"outro usuário inclui no lote aberto",
         [&] { return Incluir(*outroCartorio, aberto, livre); }, 5, kDono},
        {"outro usuário envia o lote aberto", [&] { return Enviar(*outroCartorio, aberto, 1); }, 5,
         kDono},
        {"outro usuário cancela o lote aberto",
         [&] { return CancelarAberto(*outroCartorio, aberto); }, 5, kDono},
        {"mandado já no lote aberto", [&] { return Incluir(*escrivao, aberto, a); }, 6,
         QStringLiteral("Mandado já utilizado no lote nº %1. Tente novamente").arg(aberto)},
        {"mandado num lote já enviado", [&] { return Incluir(*escrivao, aberto, b); }, 6,
         QStringLiteral("Mandado já utilizado no lote nº %1. Tente novamente").arg(enviado)},
        {"incluir em lote enviado", [&] { return Incluir(*escrivao, enviado, livre); }, 4,
         QStringLiteral("O lote nº %1 já foi enviado. Por favor, confirme no botão \"Visualizar "
                        "lotes antigos\".")
             .arg(enviado)},
        {"reenviar lote enviado", [&] { return Enviar(*escrivao, enviado, 1); }, 4,
         QStringLiteral("O lote nº %1 já foi enviado. Por favor, confirme no botão \"Visualizar "
                        "lotes antigos\".")
             .arg(enviado)},
        {"mandado fora da situação 101", [&] { return Incluir(*escrivao, aberto, emitido); }, 6,
         QStringLiteral("O mandado nº %1 não pode ser incluído neste lote.").arg(emitido)},
        {"retirar mandado que não está no lote", [&] { return Retirar(*escrivao, aberto, livre); },
         8, QStringLiteral("O mandado nº %1 não está no lote nº %2.").arg(livre).arg(aberto)},
        {"enviar com outro tipo", [&] { return Enviar(*escrivao, aberto, 2); }, 7,
         QStringLiteral("O lote nº %1 não é deste tipo.").arg(aberto)},
        {"a central monta no lote do cartório", [&] { return Incluir(*central, aberto, livre); }, 7,
         kLado},
        {"o cartório monta lote para oficial", [&] { return Criar(*escrivao, 2, 1, 0, livre); }, 7,
         kLado},
        {"usuário que não é o da sessão",
         [&] { return Incluir(*escrivao, aberto, livre, outroUsuario); }, 1,
         QStringLiteral("Usuário da sessão não reconhecido.")},
        {"receber lote já recebido", [&] { return ReceberLote(*central, recebido, 103); }, 8,
         QStringLiteral("O lote nº %1 já foi recebido por outro usuário").arg(recebido)},
        {"receber mandado já recebido", [&] { return ReceberMandado(*central, enviado, 103, c); },
         8, QStringLiteral("O mandado nº %1 já foi recebido por outro usuário").arg(c)},
        {"receber lote ainda aberto", [&] { return ReceberLote(*central, aberto, 103); }, 4,
         QStringLiteral("O lote nº %1 não foi enviado.").arg(aberto)},
        {"receber com a situação de outro tipo",
         [&] { return ReceberLote(*central, enviado, 105); }, 7,
         QStringLiteral("Situação de recebimento não corresponde ao lote.")},
        {"o cartório recebe o próprio lote", [&] { return ReceberLote(*escrivao, enviado, 103); },
         7, QStringLiteral("Este usuário não recebe este lote.")},
        {"cancelar envio com mandado recebido", [&] { return CancelarEnvio(*escrivao, enviado); },
         8,
         QStringLiteral("Impossível cancelar o lote selecionado uma vez que pelo menos um mandado "
                        "que compõe esse lote já foi recebido")},
        {"cancelar envio de lote aberto", [&] { return CancelarEnvio(*escrivao, aberto); }, 4,
         QStringLiteral("O lote nº %1 não foi enviado.").arg(aberto)},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString antes = Estado();
        const Resposta r = caso.passo();
        EXPECT_EQ(r.erro, caso.erro);
        EXPECT_EQ(r.msg, caso.msg);
        EXPECT_EQ(Estado(), antes);
    }
}

// A sending cancelled before any receipt: the writs back at 101 without the
// 102 step, the bundle open, without owner and without kind. Another clerk
// acting on it claims it (the action not done, the claim kept); his next
// step goes on, and his sending gives the bundle its kind again. A bailiff's
// bundle cancelled keeps its writs at 104 without the step.
TEST_F(LotesMandadosBanco, EnvioCanceladoEAssumido) {
    const int a = Mandado101(), b = Mandado101(), e = Mandado101();
    const int lote = Criar(*escrivao, 1, 0, 0, a).lote;
    ASSERT_EQ(Incluir(*escrivao, lote, b).erro, 0);
    ASSERT_EQ(Enviar(*escrivao, lote, 1).erro, 0);
    const Resposta cancelado = CancelarEnvio(*escrivao, lote);
    ASSERT_EQ(cancelado.erro, 0) << cancelado.msg.toStdString();
    for (int m : {a, b}) {
        EXPECT_EQ(Situacao(m), 101);
        EXPECT_EQ(Historico(m), QStringLiteral("1,101"));
    }
    EXPECT_EQ(Lote(lote), QStringLiteral("x/x/false/false/x"));

    const int outro = UsuarioDaConexao(*outroCartorio);
    const Resposta assumido = Incluir(*outroCartorio, lote, e);
    EXPECT_EQ(assumido.erro, 3);
    EXPECT_EQ(assumido.msg, QStringLiteral("O Lote nº %1 foi atualizado para o usuário %2. Tente "
                                           "novamente.")
                                .arg(lote)
                                .arg(outro));
    EXPECT_EQ(Lote(lote), QStringLiteral("x/%1/false/false/x").arg(outro));
    EXPECT_EQ(Documentos(lote), N(a) + "N," + N(b) + "N");
    // Now the clerk who built it is the one turned away.
    EXPECT_EQ(Incluir(*escrivao, lote, e).erro, 5);
    ASSERT_EQ(Incluir(*outroCartorio, lote, e).erro, 0);
    const Resposta reenviado = Enviar(*outroCartorio, lote, 1);
    ASSERT_EQ(reenviado.erro, 0) << reenviado.msg.toStdString();
    EXPECT_EQ(reenviado.resultado, N(a) + "," + N(b) + "," + N(e));
    EXPECT_EQ(Lote(lote), QStringLiteral("1/%1/true/false/x").arg(outro));
    EXPECT_EQ(Historico(a), QStringLiteral("1,101,102"));

    // The central's bundle for the bailiff.
    ASSERT_EQ(ReceberLote(*central, lote, 103).erro, 0);
    const int paraOficial = Criar(*central, 2, 1, 0, a).lote;
    ASSERT_EQ(Enviar(*central, paraOficial, 2).erro, 0);
    ASSERT_EQ(CancelarEnvio(*central, paraOficial).erro, 0);
    EXPECT_EQ(Situacao(a), 104);
    EXPECT_EQ(Historico(a), QStringLiteral("1,101,102,103"));
    EXPECT_EQ(Lote(paraOficial), QStringLiteral("2/x/false/false/x"));

    // A desk closing removes its user's open bundles, the writs back in place.
    const Resposta assumiu = CancelarAberto(*central, paraOficial);
    EXPECT_EQ(assumiu.erro, 3);
    const Resposta removidos =
        Passo(*central, QStringLiteral("select * from LoteRemoverAbertos(2, 2101, :usuario)"), {});
    EXPECT_EQ(removidos.erro, 0);
    EXPECT_EQ(Lote(paraOficial), QStringLiteral("-"));
    EXPECT_EQ(Situacao(a), 103);
}

// Two workstations start a bundle for one destination at once: the second
// waits for the first and is told whose bundle it is, nothing of its own
// written. Two adding the same writ to one bundle: the writ goes in once.
TEST_F(LotesMandadosBanco, DuasEstacoesMontandoParaUmDestino) {
    const int a = Mandado101(), b = Mandado101(), c = Mandado101();
    Resposta primeira, segunda;
    {
        auto transacao = std::make_unique<Transacao>(*escrivao);
        primeira = Criar(*escrivao, 1, 0, 0, a);
        ASSERT_EQ(primeira.erro, 0);
        EXPECT_TRUE(SegundaEsperaAPrimeira(
            ParametrosAdmin(), PidDoServidor(*outroCartorio), [&] { transacao->Confirmar(); },
            [&] { segunda = Criar(*outroCartorio, 1, 0, 0, b); }));
    }
    EXPECT_EQ(segunda.erro, 5);
    EXPECT_TRUE(segunda.msg.contains(QStringLiteral("possui o lote nº %1").arg(primeira.lote)));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblTransferenciaLote"
                                    " where intTipoLote = 1 and intSetorOrigemId = 2")),
              1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblTransferenciaDocumento"
                                    " where intNumeroDocumentoId = %1")
                         .arg(b)),
              0);

    // The same clerk on two workstations adding one writ.
    auto outraEstacao = Estacao(Banco(), kEscrivao);
    Resposta depois;
    {
        auto transacao = std::make_unique<Transacao>(*escrivao);
        ASSERT_EQ(Incluir(*escrivao, primeira.lote, c).erro, 0);
        EXPECT_TRUE(SegundaEsperaAPrimeira(
            ParametrosAdmin(), PidDoServidor(*outraEstacao), [&] { transacao->Confirmar(); },
            [&] { depois = Incluir(*outraEstacao, primeira.lote, c); }));
    }
    EXPECT_EQ(depois.erro, 6);
    EXPECT_EQ(Documentos(primeira.lote), N(a) + "N," + N(c) + "N");
}

// One sent bundle and two steps at once on it, the first holding its
// transaction open: two receipts (one receipt, one step each writ); a cancel
// then a receipt, and a receipt then a cancel (whichever comes first wins,
// the other is refused and writes nothing).
TEST_F(LotesMandadosBanco, DuasEstacoesNoMesmoLoteEnviado) {
    auto outraCentral = Estacao(Banco(), kCentral);
    struct Corrida {
        const char* nome;
        Conexao* primeira;
        std::function<Resposta(int)> primeiro;
        Conexao* segunda;
        std::function<Resposta(int)> segundo;
        int erroSegundo;
        int situacaoFinal;
    };
    const std::vector<Corrida> corridas = {
        {"dois recebimentos", central.get(), [&](int l) { return ReceberLote(*central, l, 103); },
         outraCentral.get(), [&](int l) { return ReceberLote(*outraCentral, l, 103); }, 8, 103},
        {"cancelamento antes do recebimento", escrivao.get(),
         [&](int l) { return CancelarEnvio(*escrivao, l); }, central.get(),
         [&](int l) { return ReceberLote(*central, l, 103); }, 4, 101},
        {"recebimento antes do cancelamento", central.get(),
         [&](int l) { return ReceberLote(*central, l, 103); }, escrivao.get(),
         [&](int l) { return CancelarEnvio(*escrivao, l); }, 8, 103},
    };
    for (const Corrida& corrida : corridas) {
        SCOPED_TRACE(corrida.nome);
        // Each race on a bundle of its own; an earlier race's bundle left
        // open without owner is taken out of the way first.
        ExecutarAdmin(QStringLiteral("delete from tblTransferenciaLote where dtaEnvio is null"));
        const int m = Mandado101();
        const int lote = Criar(*escrivao, 1, 0, 0, m).lote;
        ASSERT_EQ(Enviar(*escrivao, lote, 1).erro, 0);
        Resposta segunda;
        {
            auto transacao = std::make_unique<Transacao>(*corrida.primeira);
            ASSERT_EQ(corrida.primeiro(lote).erro, 0);
            EXPECT_TRUE(SegundaEsperaAPrimeira(
                ParametrosAdmin(), PidDoServidor(*corrida.segunda), [&] { transacao->Confirmar(); },
                [&] { segunda = corrida.segundo(lote); }));
        }
        EXPECT_EQ(segunda.erro, corrida.erroSegundo) << segunda.msg.toStdString();
        EXPECT_EQ(Situacao(m), corrida.situacaoFinal);
        EXPECT_EQ(Historico(m), corrida.situacaoFinal == 103 ? QStringLiteral("1,101,102,103")
                                                             : QStringLiteral("1,101"));
    }
}

}  // namespace
