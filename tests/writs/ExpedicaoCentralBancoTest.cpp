// Issuing and cancelling writs through the central of writs, in the database,
// as the registry office's clerk: a writ to the central reaches 101 with the
// bailiff its zone's choice gives (the raise, the record and the assignment
// kept on the bailiff row), a writ outside the central stays at 1 with no
// bailiff, a warrant keeps its origin procedure's name and number apart; a
// refusal, the zone without a candidate included, leaves nothing; the cancel
// from 101 or 102 only, with its reason, giving the raise back to the right
// assignment, cancelling the account, revoking the warrant and taking the
// writ out of its bundle; and sixteen workstations issuing to one zone.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "support/ConexaoPerfil.h"
#include "support/DuasEstacoes.h"
#include "writs/SorteioOficiaisTeste.h"

namespace {

const QString kSqlExpedirCM = QStringLiteral(
    "select * from sp_CadastrarExpedirMandadoCM(2101, :processo, 60, 2, 'texto do cliente',"
    " :movimento, :justIsencao, :isento, :modelo::integer, 7, :urgente, :observacao,"
    " :zona::integer, :justUrgencia, 'S', 'S', null::text, 999, :central, :prisao,"
    " :dtaCliente, 1.5, 999, 999, :numPrisao, null::text, null::integer, null::integer,"
    " null::numeric, :parte::integer, null::integer, null::text, null::text, null::integer,"
    " :nomeOrigem, :numeroOrigem, null::integer, null::timestamp, null::timestamp,"
    " :validade::timestamp, 'N', 1, null::text, :envio, :prisaoOk, :intimado, :usuario)");

const QString kSqlCancelarCM = QStringLiteral(
    "select * from sp_CancelarExpedirMandadoCM(2101, :mandado, :motivo, :usuario, 'S', 2,"
    " 999, 999, '01/01/2001 08:00:00', 999, 'N', 'escrivao', :usuario, null::integer)");

const QString kNaoCancela = QStringLiteral(
    "O expediente não pode ser cancelado.\rPara ser cancelado, não deve ser recedido pelo oficial"
    " de justiça.");
const QString kSemOficial = QStringLiteral(
    "Não foi possível gerar este expediente! Não há Oficial de Justiça para o Distrito! Entre em"
    " contato com a Central de Mandados.");

// What the screen sends; the defaults are a writ of template 3 to the
// central, zone 901, on case 123 of the clerk's sector, with costs.
struct Pedido {
    int modelo = 3;
    int zona = 901;
    QString central = QStringLiteral("S");
    QString urgente = QStringLiteral("N");
    QString justUrgencia;
    QString isento = QStringLiteral("N");
    QString justIsencao;
    QString prisao = QStringLiteral("N");
    int parte = 0;
    QString nomeOrigem;
    QString numeroOrigem;
};

struct Emissao {
    int mandado = 0;
    int custas = 0;
    int erro = -1;
    QString msg;
};

Emissao ExpedirCM(Conexao& c, const Pedido& p) {
    Query q(c, kSqlExpedirCM);
    q.ParamByName("processo") = 123;
    q.ParamByName("movimento") = QStringLiteral("Citar.\r\n\r\n   Resp: escrivao");
    q.ParamByName("justIsencao") = p.justIsencao;
    q.ParamByName("isento") = p.isento;
    if (p.modelo)
        q.ParamByName("modelo") = p.modelo;
    else
        q.ParamByName("modelo").Clear();
    q.ParamByName("urgente") = p.urgente;
    q.ParamByName("observacao") = QStringLiteral("Citar.");
    if (p.zona)
        q.ParamByName("zona") = p.zona;
    else
        q.ParamByName("zona").Clear();
    q.ParamByName("justUrgencia") = p.justUrgencia;
    q.ParamByName("central") = p.central;
    q.ParamByName("prisao") = p.prisao;
    // A workstation whose clock is far behind: the server's clock counts.
    q.ParamByName("dtaCliente") = QDateTime(QDate(2001, 1, 1), QTime(8, 0));
    const bool prisao = p.prisao == u"S";
    q.ParamByName("numPrisao") = prisao ? QStringLiteral("0000123-45.2024") : QString();
    if (p.parte)
        q.ParamByName("parte") = p.parte;
    else
        q.ParamByName("parte").Clear();
    q.ParamByName("nomeOrigem") = p.nomeOrigem;
    q.ParamByName("numeroOrigem") = p.numeroOrigem;
    if (prisao)
        q.ParamByName("validade") = QDateTime(QDate(2040, 12, 31), QTime(0, 0));
    else
        q.ParamByName("validade").Clear();
    // The warrant's state as the caller claims it: never trusted.
    q.ParamByName("envio") = prisao ? QStringLiteral("E") : QString();
    q.ParamByName("prisaoOk") = prisao ? QStringLiteral("S") : QStringLiteral("N");
    q.ParamByName("intimado") = prisao ? QStringLiteral("N") : QString();
    q.ParamByName("usuario") = UsuarioDaConexao(c);
    q.Open();
    return Emissao{q.FieldByName("intMandadoId").AsInteger(),
                   q.FieldByName("intCustasId").AsInteger(), q.FieldByName("erro").AsInteger(),
                   q.FieldByName("MSG").AsString()};
}

struct Cancelamento {
    int erro = -1;
    QString msg;
};

Cancelamento CancelarCM(Conexao& c, int mandado, const QString& motivo) {
    Query q(c, kSqlCancelarCM);
    q.ParamByName("mandado") = mandado;
    q.ParamByName("motivo") = motivo;
    q.ParamByName("usuario") = UsuarioDaConexao(c);
    q.Open();
    return Cancelamento{q.FieldByName("erro").AsInteger(), q.FieldByName("MSG").AsString()};
}

// One bundle step as the workstation's user; answers erro (interro) and
// the new bundle's number when the step makes one.
std::pair<int, int> PassoLote(Conexao& c, const QString& sql) {
    Query q(c,
            QString(sql).replace(QStringLiteral(":usuario"), QString::number(UsuarioDaConexao(c))));
    q.Open();
    const bool recebe = sql.contains(QStringLiteral("Receber"));
    const int erro =
        q.FieldByName(recebe ? QStringLiteral("interro") : QStringLiteral("erro")).AsInteger();
    const int lote = sql.contains(QStringLiteral("LoteCriar"))
                         ? q.FieldByName("intTransferenciaLoteId").AsInteger()
                         : 0;
    return {erro, lote};
}

class ExpedicaoCentralBanco : public AmbienteSorteioOficiais {
  protected:
    void SetUp() override {
        AmbienteSorteioOficiais::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
        ExecutarAdmin(QStringLiteral("delete from tblAfastamentoOficialJustica"));
        Oficiais(90001, 20);
        // Zone 901: three bailiffs; zone 902: none; zone 903: the same three
        // again, so a raise given back to the wrong assignment shows.
        Zona(901, QStringLiteral("CENTRO"), 0);
        Zona(902, QStringLiteral("VAZIA"), 0);
        Zona(903, QStringLiteral("NORTE"), 0);
        for (int i = 0; i < 3; ++i) {
            Alocar(9010 + i, 90001 + i, 901, 4);
            Alocar(9030 + i, 90001 + i, 903, 4);
        }
        escrivao = Estacao(Banco(), kEscrivao);
    }

    void Alocar(int id, int oficial, int zona, int qtde) {
        ExecutarAdmin(
            QStringLiteral(
                "insert into tblZonaGeograficaOficialJustica"
                " (intZonaGeograficaOficialJusticaId, intZonaGeograficaId, intOficialJusticaId,"
                " dtaInicio, dtaTermino, intMunicipioComarcaId, intQtde)"
                " values (%1, %2, %3, current_date - 30, current_date + 60, %4, %5)")
                .arg(id)
                .arg(zona)
                .arg(oficial)
                .arg(comarca)
                .arg(qtde));
    }

    QString Texto(const QString& sql) { return Valor(sql).toString(); }

    int SomaZona(int zona) {
        return Contar(QStringLiteral("select sum(intQtde) from tblZonaGeograficaOficialJustica"
                                     " where intZonaGeograficaId = %1")
                          .arg(zona));
    }

    // The counters of every assignment, in id order.
    QString Contadores() {
        return Texto(QStringLiteral(
            "select string_agg(intZonaGeograficaOficialJusticaId || ':' ||"
            " coalesce(intQtde::text, '-'), ',' order by"
            " intZonaGeograficaOficialJusticaId) from tblZonaGeograficaOficialJustica"));
    }

    // Every row an issue may write.
    QString Contagens() {
        return Texto(QStringLiteral(
                   "select (select count(*) from tblMandado) || '/' || (select count(*) from tblMandadoHistorico)"
                   " || '/' || (select count(*) from tblMovimento) || '/' || (select count(*) from tblCustas)"
                   " || '/' || (select count(*) from tblMandadoPrisao) || '/' || (select count(*) from"
                   " tblMandadoOficialJustica) || '/' || (select count(*) from tblMandadoParte) || '/' ||"
                   " (select count(*) from tblEscolhaOficialRegistro)")) +
               QLatin1Char('|') + Contadores();
    }

    // Every row a cancel may write or change for the writ.
    QString EstadoMandado(int mandado) {
        return Texto(
                   QStringLiteral(
                       "select coalesce((select string_agg(intMandadoHistoricoSituacaoId || '=' ||"
                       " coalesce(strMandadoHistorico, ''), ',' order by intMandadoHistoricoId)"
                       " from tblMandadoHistorico where intMandadoId = %1), '') || '|' ||"
                       " coalesce((select string_agg(intOficialJusticaId || bolAtivo, ',')"
                       " from tblMandadoOficialJustica where intMandadoId = %1), '') || '|' ||"
                       " coalesce((select c.intCustasReceitaStatusId::text from tblCustas c"
                       " join tblMandado m on m.intCustasId = c.intCustasId"
                       " and m.intMunicipioComarcaId = c.intMunicipioComarcaId"
                       " where m.intMandadoId = %1), '') || '|' ||"
                       " coalesce((select intTipoSituacaoMandadoPrisaoId || chrEnvio from tblMandadoPrisao"
                       " where intMandadoId = %1), '') || '|' ||"
                       " coalesce((select string_agg(intTransferenciaLoteId || bolRecebido, ',')"
                       " from tblTransferenciaDocumento where intNumeroDocumentoId = %1), '')")
                       .arg(mandado)) +
               QLatin1Char('|') + Contadores();
    }

    int Qtde(int alocacao) {
        return Contar(QStringLiteral("select intQtde from tblZonaGeograficaOficialJustica"
                                     " where intZonaGeograficaOficialJusticaId = %1")
                          .arg(alocacao));
    }

    // The assignment recorded on the writ's bailiff row, 0 when none.
    int AlocacaoDoMandado(int mandado) {
        return Contar(QStringLiteral("select coalesce(max(intZonaGeograficaOficialJusticaId), 0)"
                                     " from tblMandadoOficialJustica where intMandadoId = %1")
                          .arg(mandado));
    }

    int Parte() {
        return Contar(QStringLiteral(
            "select min(intProcessoParteId) from tblProcessoParte where intProcessoId = 123"
            " and intMunicipioComarcaId = 2101"));
    }

    std::unique_ptr<Conexao> escrivao;
};

// A writ to the central, one outside it, and a warrant to the central whose
// origin procedure's name and number must land in their own columns.
TEST_F(ExpedicaoCentralBanco, ExpedirComESemCentral) {
    struct Caso {
        const char* nome;
        Pedido pedido;
        QString esperado;  // situation/zone/central flag/urgent
        bool oficial;      // a bailiff chosen
    };
    Pedido central;
    Pedido fora;
    fora.central = QStringLiteral("N");
    fora.zona = 901;  // a zone typed and then left: not kept
    fora.isento = QStringLiteral("S");
    fora.justIsencao = QStringLiteral("Assistência judiciária");
    Pedido prisao;
    prisao.prisao = QStringLiteral("S");
    prisao.parte = Parte();
    prisao.nomeOrigem = QStringLiteral("Inquérito Policial");
    prisao.numeroOrigem = QStringLiteral("IP 77/2024");
    prisao.urgente = QStringLiteral("S");
    prisao.justUrgencia = QStringLiteral("Réu foragido.");
    const Caso casos[] = {
        {"para a central", central, QStringLiteral("101/901/S/N"), true},
        {"sem a central", fora, QStringLiteral("1/0/N/N"), false},
        {"mandado de prisão para a central", prisao, QStringLiteral("101/901/S/S"), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString contadoresAntes = Contadores();
        const int registrosAntes =
            Contar(QStringLiteral("select count(*) from tblEscolhaOficialRegistro"));
        const Emissao e = ExpedirCM(*escrivao, c.pedido);
        ASSERT_EQ(e.erro, 0) << e.msg.toStdString();
        ASSERT_GT(e.mandado, 0);
        const QString w = QString::number(e.mandado);
        EXPECT_EQ(
            Texto("select intMandadoHistoricoSituacaoId || '/' || intZonaGeograficaId || '/' ||"
                  " bolDistribuirParaCentral || '/' || bolMandadoUrgente from tblMandado"
                  " where intMandadoId = " +
                  w),
            c.esperado);
        // One step, with the server's date, and the issuing movement.
        EXPECT_EQ(
            Texto(
                "select string_agg(intMandadoHistoricoSituacaoId::text, ',') from tblMandadoHistorico"
                " where intMandadoId = " +
                w),
            c.esperado.section('/', 0, 0));
        EXPECT_EQ(Contar("select count(*) from tblMandadoHistorico where intMandadoId = " + w +
                         " and dtaMandadoHistorico > now() - interval '1 hour'"),
                  1);
        EXPECT_EQ(
            Contar("select count(*) from tblMovimento mv join tblMandado m on m.intMovimentoId ="
                   " mv.intMovimentoId where mv.intTipoMovimentoCNJId = 60 and m.intMandadoId = " +
                   w),
            1);
        EXPECT_EQ(e.custas != 0, c.pedido.isento == u"N");

        const int registros =
            Contar(QStringLiteral("select count(*) from tblEscolhaOficialRegistro"));
        if (c.oficial) {
            EXPECT_EQ(Contar("select count(*) from tblMandadoOficialJustica where bolAtivo = 'S'"
                             " and intTipoDistribuicaoId = 1 and intMandadoId = " +
                             w),
                      1);
            const int alocacao = AlocacaoDoMandado(e.mandado);
            ASSERT_NE(alocacao, 0);
            // The raise and the record are the choice's, for this writ and
            // the bailiff the row names.
            EXPECT_EQ(Qtde(alocacao), 5);
            EXPECT_EQ(registros, registrosAntes + 1);
            EXPECT_EQ(
                Texto(
                    "select (r.intZonaGeograficaOficialJusticaId = mo.intZonaGeograficaOficialJusticaId"
                    " and r.intOficialJusticaId = mo.intOficialJusticaId)::text"
                    " from tblEscolhaOficialRegistro r join tblMandadoOficialJustica mo"
                    " on mo.intMandadoId = r.intMandadoId where r.intMandadoId = " +
                    w),
                QStringLiteral("true"));
            // Put back, so the next case starts from equal counters.
            ExecutarAdmin(QStringLiteral("update tblZonaGeograficaOficialJustica set intQtde = 4"));
        } else {
            EXPECT_EQ(
                Contar("select count(*) from tblMandadoOficialJustica where intMandadoId = " + w),
                0);
            EXPECT_EQ(registros, registrosAntes);
            EXPECT_EQ(Contadores(), contadoresAntes);
        }
        if (c.pedido.prisao == u"S") {
            EXPECT_EQ(
                Texto(
                    "select strNomeProcedimentoOrigem || '|' || strNumeroProcedimentoOrigem || '|' ||"
                    " chrEnvio || '|' || intProcessoParteId from tblMandadoPrisao"
                    " where intMandadoId = " +
                    w),
                QStringLiteral("Inquérito Policial|IP 77/2024|N|%1").arg(c.pedido.parte));
            // The warrant's party is its recipient, not yet served.
            EXPECT_EQ(
                Texto(
                    "select string_agg(intProcessoParteId || bolIntimado, ',') from tblMandadoParte"
                    " where intMandadoId = " +
                    w),
                QStringLiteral("%1N").arg(c.pedido.parte));
        }
    }
}

// A refusal leaves every row and counter as it was: the direct issue's own
// checks, the zone a writ to the central needs, and a zone whose choice finds
// nobody (all on leave, or no assignment), which undoes the whole issue.
TEST_F(ExpedicaoCentralBanco, RecusasNaoDeixamNada) {
    ExecutarAdmin(QStringLiteral(
        "insert into tblAfastamentoOficialJustica (intAfastamentoOficialJusticaId, intMunicipioComarcaId,"
        " intOficialJusticaId, intTipoAfastamentoId, dtaInicio, dtaTermino)"
        " values (1, 2101, 90001, 3, current_date - 1, current_date + 5)"));
    // Zone 904's only bailiff is on leave.
    Zona(904, QStringLiteral("SUL"), 0);
    Alocar(9040, 90001, 904, 4);
    struct Caso {
        const char* nome;
        Pedido pedido;
        int erro;
        QString msg;
    };
    Pedido semModelo;
    semModelo.modelo = 0;
    Pedido urgenteSemJustificativa;
    urgenteSemJustificativa.urgente = QStringLiteral("S");
    urgenteSemJustificativa.justUrgencia = QStringLiteral("   ");
    Pedido semZona;
    semZona.zona = 0;
    Pedido zonaDeOutraComarca;
    zonaDeOutraComarca.zona = 555;
    Pedido zonaSemOficial;
    zonaSemOficial.zona = 902;
    Pedido todosAfastados;
    todosAfastados.zona = 904;
    const Caso casos[] = {
        {"sem modelo", semModelo, 3,
         QStringLiteral("Informe o Modelo de Documento do Expediente.")},
        {"urgente sem justificativa", urgenteSemJustificativa, 3,
         QStringLiteral(
             "A justificativa deve ser informada quando o Expediente é Urgente ou quando o"
             " Expediente é com Prazo Especial.")},
        {"central sem distrito", semZona, 5, QStringLiteral("Informe o Distrito do Expediente.")},
        {"distrito inexistente", zonaDeOutraComarca, 5,
         QStringLiteral("Informe o Distrito do Expediente.")},
        {"distrito sem oficial", zonaSemOficial, 6, kSemOficial},
        {"oficiais afastados", todosAfastados, 6, kSemOficial},
    };
    const QString antes = Contagens();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Emissao e = ExpedirCM(*escrivao, c.pedido);
        EXPECT_EQ(e.erro, c.erro);
        EXPECT_EQ(e.msg, c.msg);
        EXPECT_EQ(e.mandado, 0);
        EXPECT_EQ(Contagens(), antes);
    }
}

// The cancel, by where the writ stands. What a refusal leaves is compared
// whole; an accepted cancel ends at 112 with its reason, the bailiff row
// inactive, the raise given back to the assignment that took it (never below
// 0), the account cancelled, a sent warrant marked changed, and the writ out
// of its bundle.
TEST_F(ExpedicaoCentralBanco, CancelarPorSituacao) {
    auto central = Estacao(Banco(), kCentral);
    struct Caso {
        const char* nome;
        bool prisao;
        // Takes the issued writ where the case needs it; answers the bundle.
        std::function<int(int mandado)> levar;
        QString motivo;
        int erro;
        QString msg;
    };
    const auto enviar = [&](int mandado, bool receber) {
        // A second writ travels in the same bundle and stays in it.
        const Emissao outro = ExpedirCM(*escrivao, Pedido());
        EXPECT_EQ(outro.erro, 0);
        const int lote =
            PassoLote(*escrivao, QStringLiteral("select * from LoteCriar(2101, 1, null, null, %1,"
                                                " :usuario)")
                                     .arg(mandado))
                .second;
        EXPECT_EQ(
            PassoLote(*escrivao, QStringLiteral("select * from LoteIncluir(%1, %2, 2101, :usuario)")
                                     .arg(lote)
                                     .arg(outro.mandado))
                .first,
            0);
        EXPECT_EQ(
            PassoLote(*escrivao,
                      QStringLiteral("select * from sp_EnviarLoteMandado(%1, 1, 2101, :usuario)")
                          .arg(lote))
                .first,
            0);
        if (receber) {
            EXPECT_EQ(PassoLote(*central,
                                QStringLiteral("select * from sp_ReceberMandado(%1, 103, %2, 2101,"
                                               " :usuario)")
                                    .arg(lote)
                                    .arg(mandado))
                          .first,
                      0);
        }
        return lote;
    };
    const auto nada = [](int) { return 0; };
    const Caso casos[] = {
        {"101", false, nada, QStringLiteral("Expedido por engano."), 0, QString()},
        {"101 num lote ainda aberto", false,
         [&](int mandado) {
             return PassoLote(*escrivao,
                              QStringLiteral("select * from LoteCriar(2101, 1, null, null, %1,"
                                             " :usuario)")
                                  .arg(mandado))
                 .second;
         },
         QStringLiteral("Parte já intimada."), 0, QString()},
        {"102 enviado à central", false, [&](int m) { return enviar(m, false); },
         QStringLiteral("Erro no endereço."), 0, QString()},
        {"103 recebido na central", false, [&](int m) { return enviar(m, true); },
         QStringLiteral("Tarde demais."), 3, kNaoCancela},
        {"motivo em branco", false, nada, QStringLiteral("  \t "), 4,
         QStringLiteral("É necessário informar o motivo do cancelamento.")},
        {"contador já zerado", false,
         [&](int mandado) {
             ExecutarAdmin(QStringLiteral("update tblZonaGeograficaOficialJustica set intQtde = 0"
                                          " where intZonaGeograficaOficialJusticaId = %1")
                               .arg(AlocacaoDoMandado(mandado)));
             return 0;
         },
         QStringLiteral("Cancelado."), 0, QString()},
        {"mandado de prisão já enviado ao banco nacional", true,
         [&](int mandado) {
             ExecutarAdmin(QStringLiteral(
                               "update tblMandadoPrisao set chrEnvio = 'E' where intMandadoId = %1")
                               .arg(mandado));
             return 0;
         },
         QStringLiteral("Prisão revogada."), 0, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Pedido pedido;
        if (c.prisao) {
            pedido.prisao = QStringLiteral("S");
            pedido.parte = Parte();
        }
        const Emissao e = ExpedirCM(*escrivao, pedido);
        ASSERT_EQ(e.erro, 0) << e.msg.toStdString();
        const int lote = c.levar(e.mandado);
        const int alocacao = AlocacaoDoMandado(e.mandado);
        ASSERT_NE(alocacao, 0);
        const int qtdeAntes = Qtde(alocacao);
        const int outraAntes = SomaZona(903);
        const QString antes = EstadoMandado(e.mandado);
        const int docsAntes =
            lote ? Contar(QStringLiteral("select count(*) from tblTransferenciaDocumento"
                                         " where intTransferenciaLoteId = %1")
                              .arg(lote))
                 : 0;

        const Cancelamento r = CancelarCM(*escrivao, e.mandado, c.motivo);
        EXPECT_EQ(r.erro, c.erro);
        EXPECT_EQ(r.msg, c.msg);
        const QString w = QString::number(e.mandado);
        if (c.erro != 0) {
            EXPECT_EQ(EstadoMandado(e.mandado), antes);
            continue;
        }
        EXPECT_EQ(
            Texto(
                "select h.intMandadoHistoricoSituacaoId || '=' || h.strMandadoHistorico from tblMandado m"
                " join tblMandadoHistorico h on h.intMandadoId = m.intMandadoId"
                " and h.intMandadoHistoricoSituacaoId = m.intMandadoHistoricoSituacaoId"
                " where m.intMandadoId = " +
                w),
            QStringLiteral("112=") + c.motivo);
        EXPECT_EQ(
            Texto(
                "select string_agg(bolAtivo, ',') from tblMandadoOficialJustica where intMandadoId = " +
                w),
            QStringLiteral("N"));
        EXPECT_EQ(Qtde(alocacao), std::max(qtdeAntes - 1, 0));
        EXPECT_EQ(SomaZona(903), outraAntes);  // the same bailiff's other zone keeps its count
        EXPECT_EQ(
            Contar(
                "select c.intCustasReceitaStatusId from tblCustas c join tblMandado m"
                " on m.intCustasId = c.intCustasId and m.intMunicipioComarcaId = c.intMunicipioComarcaId"
                " where m.intMandadoId = " +
                w),
            3);
        if (c.prisao) {
            EXPECT_EQ(
                Texto("select intTipoSituacaoMandadoPrisaoId || chrEnvio from tblMandadoPrisao"
                      " where intMandadoId = " +
                      w),
                QStringLiteral("2R"));
        }
        EXPECT_EQ(
            Contar("select count(*) from tblTransferenciaDocumento where intNumeroDocumentoId = " +
                   w),
            0);
        if (lote) {
            // The bundle keeps its other writs; a bundle left empty goes.
            const int docs = Contar(QStringLiteral("select count(*) from tblTransferenciaDocumento"
                                                   " where intTransferenciaLoteId = %1")
                                        .arg(lote));
            EXPECT_EQ(docs, docsAntes - 1);
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblTransferenciaLote"
                                            " where intTransferenciaLoteId = %1")
                                 .arg(lote)),
                      docs > 0 ? 1 : 0);
        }
        // A second cancel finds it cancelled.
        EXPECT_EQ(CancelarCM(*escrivao, e.mandado, c.motivo).msg, kNaoCancela);
        ExecutarAdmin(QStringLiteral("update tblZonaGeograficaOficialJustica set intQtde = 4"));
    }
}

// Sixteen workstations issue to one zone at once: each writ gets exactly one
// bailiff, each issue raises exactly one counter once, and the zone's
// counters stay within the band the choice keeps.
TEST_F(ExpedicaoCentralBanco, DezesseisEstacoesNaMesmaZona) {
    constexpr int kEstacoes = 16;
    std::vector<std::unique_ptr<Conexao>> estacoes;
    for (int i = 0; i < kEstacoes; ++i) estacoes.push_back(Estacao(Banco(), kEscrivao));
    std::atomic<int> prontas{0};
    std::mutex guarda;
    std::vector<int> mandados;
    std::vector<std::string> falhas;
    std::vector<std::thread> fios;
    for (int i = 0; i < kEstacoes; ++i) {
        fios.emplace_back([&, i] {
            try {
                ++prontas;
                while (prontas < kEstacoes) std::this_thread::yield();
                const Emissao e = ExpedirCM(*estacoes[i], Pedido());
                std::lock_guard<std::mutex> trava(guarda);
                if (e.erro != 0)
                    falhas.push_back(e.msg.toStdString());
                else
                    mandados.push_back(e.mandado);
            } catch (const std::exception& erro) {
                std::lock_guard<std::mutex> trava(guarda);
                falhas.push_back(erro.what());
            }
        });
    }
    for (std::thread& f : fios) f.join();
    EXPECT_TRUE(falhas.empty()) << falhas.front();
    ASSERT_EQ(int(mandados.size()), kEstacoes);
    QStringList ids;
    for (int m : mandados) ids << QString::number(m);
    const QString lista = ids.join(',');
    EXPECT_EQ(
        Contar(
            "select count(*) from tblMandadoOficialJustica where bolAtivo = 'S' and intMandadoId in (" +
            lista + ")"),
        kEstacoes);
    EXPECT_EQ(
        Contar(
            "select count(distinct intMandadoId) from tblMandadoOficialJustica where intMandadoId in (" +
            lista + ")"),
        kEstacoes);
    EXPECT_EQ(Contar("select count(*) from tblEscolhaOficialRegistro where intMandadoId in (" +
                     lista + ")"),
              kEstacoes);
    EXPECT_EQ(SomaZona(901), 3 * 4 + kEstacoes);
    // Each assignment rose once per writ recorded on it.
    EXPECT_EQ(
        Contar(
            "select count(*) from tblZonaGeograficaOficialJustica z where z.intZonaGeograficaId = 901"
            " and z.intQtde <> 4 + (select count(*) from tblMandadoOficialJustica mo"
            " where mo.intZonaGeograficaOficialJusticaId = z.intZonaGeograficaOficialJusticaId"
            " and mo.intMandadoId in (" +
            lista + "))"),
        0);
    EXPECT_LE(Contar(QStringLiteral(
                  "select max(intQtde) - min(intQtde) from tblZonaGeograficaOficialJustica"
                  " where intZonaGeograficaId = 901")),
              6);
    EXPECT_EQ(SomaZona(903), 3 * 4);
}

// The central receives a sent writ while its clerk cancels it: the cancel
// waits for the receipt and then finds the writ received, and refuses.
TEST_F(ExpedicaoCentralBanco, CancelarEsperaORecebimento) {
    auto central = Estacao(Banco(), kCentral);
    const Emissao e = ExpedirCM(*escrivao, Pedido());
    ASSERT_EQ(e.erro, 0) << e.msg.toStdString();
    const int lote =
        PassoLote(*escrivao,
                  QStringLiteral("select * from LoteCriar(2101, 1, null, null, %1, :usuario)")
                      .arg(e.mandado))
            .second;
    ASSERT_EQ(
        PassoLote(
            *escrivao,
            QStringLiteral("select * from sp_EnviarLoteMandado(%1, 1, 2101, :usuario)").arg(lote))
            .first,
        0);
    const int qtde = Qtde(AlocacaoDoMandado(e.mandado));
    Cancelamento r;
    {
        auto transacao = std::make_unique<Transacao>(*central);
        ASSERT_EQ(
            PassoLote(*central,
                      QStringLiteral("select * from sp_ReceberLoteMandado(%1, 103, 2101, :usuario)")
                          .arg(lote))
                .first,
            0);
        const bool esperou = SegundaEsperaAPrimeira(
            ParametrosAdmin(), PidDoServidor(*escrivao), [&] { transacao->Confirmar(); },
            [&] { r = CancelarCM(*escrivao, e.mandado, QStringLiteral("Engano.")); });
        EXPECT_TRUE(esperou);
    }
    EXPECT_EQ(r.erro, 3);
    EXPECT_EQ(r.msg, kNaoCancela);
    EXPECT_EQ(Texto(QStringLiteral(
                        "select string_agg(intMandadoHistoricoSituacaoId::text, ',' order by"
                        " intMandadoHistoricoId) from tblMandadoHistorico where intMandadoId = %1")
                        .arg(e.mandado)),
              QStringLiteral("101,102,103"));
    EXPECT_EQ(Qtde(AlocacaoDoMandado(e.mandado)), qtde);
}

}  // namespace
