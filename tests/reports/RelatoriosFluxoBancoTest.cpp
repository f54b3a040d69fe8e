// The database side of the flow reports over the demonstration district:
// the movement-type tree, the protocol receptions, the active and idle cases,
// each case's last movement, the remittances and the cases in carga or
// vista. Cases 127 and 128 (1ª Vara Cível, 1st office, sector 2) have no
// movement of their own, so each test writes the history it needs on them,
// in the order it happened (movement ids grow with time).

#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>

#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "support/BancoTeste.h"

namespace {

class RelatoriosFluxoBanco : public BancoTeste {
  protected:
    // A movement of the type on the case, dated; sectors and addressee 0 when none.
    void Movimento(int processo, int tipo, const char* data, int origem = 0, int destino = 0,
                   int destinatario = 0) {
        Query q(Admin(),
                QStringLiteral(
                    "select fnGravarMovimento(2101, :p, :t, 'Movimento de teste', 3, "
                    "nullif(:o, 0), nullif(:d, 0), p_dtaMovimento => :data, "
                    "p_detalhes => jsonb_build_object('intDestinatarioId', nullif(:x, 0)))"));
        q.ParamByName("p") = processo;
        q.ParamByName("t") = tipo;
        q.ParamByName("o") = origem;
        q.ParamByName("d") = destino;
        q.ParamByName("x") = destinatario;
        q.ParamByName("data") = QDateTime::fromString(QString::fromUtf8(data), Qt::ISODate);
        q.Open();
    }
    // The column of every row, as text, in the order the statement gives them.
    QStringList Coluna(const QString& sql, const char* coluna) {
        Query q(Admin(), sql);
        q.Open();
        QStringList valores;
        for (q.First(); !q.Eof(); q.Next()) valores << q.FieldByName(coluna).AsString();
        return valores;
    }
};

// The type and all below it, once each; a parent chain that loops ends; a
// code the tree does not know gives nothing (and so the report shows nothing).
TEST_F(RelatoriosFluxoBanco, ArvoreDeTiposSemLacoENadaParaCodigoDesconhecido) {
    const QString sql = QStringLiteral("select id from sp_arvore_movimento_cnj(%1) order by id");
    EXPECT_EQ(Coluna(sql.arg(977), "id"), (QStringList{"123", "132", "977"}));
    EXPECT_EQ(Coluna(sql.arg(132), "id"), (QStringList{"132"}));
    EXPECT_TRUE(Coluna(sql.arg(987654), "id").isEmpty());
    // 977 made a child of its own child 123: the walk stops at the repeat.
    ExecutarAdmin(QStringLiteral(
        "update tblTipoMovimentoCNJ set intTipoMovimentoCNJPaiId = 123 where intTipoMovimentoCNJId = 977"));
    EXPECT_EQ(Coluna(sql.arg(123), "id"), (QStringList{"123", "132", "977"}));
}

// Each status reads the case's last movement inside the period: a send
// from sector 2 to 4 on 20/05 that 4 receives on 02/06 is "not received" for
// May (the reception after the period does not count) and "received" for
// May to June; the sender sees it among its "sent and received" only then.
// The relation's selection and the counts agree.
TEST_F(RelatoriosFluxoBanco, RecebimentosPorStatusEPeriodo) {
    Movimento(127, 123, "2020-05-20T10:00:00", 2, 4);
    Movimento(127, 132, "2020-06-02T09:00:00", 2, 4);
    Movimento(128, 123, "2020-05-31T23:59:00", 2, 4);
    struct Caso {
        const char* nome;
        const char* fim;
        int origem, destino, status;
        int quantos;
    };
    const Caso casos[] = {
        {"maio: não recebidos em 4", "2020-05-31", 0, 4, 1, 2},
        {"maio: recebidos em 4", "2020-05-31", 0, 4, 0, 0},
        {"maio e junho: recebidos em 4", "2020-06-30", 0, 4, 0, 1},
        {"maio e junho: não recebidos em 4", "2020-06-30", 0, 4, 1, 1},
        {"maio e junho: não recebidos vindos do setor 3", "2020-06-30", 3, 4, 1, 0},
        {"maio e junho: enviados por 2 e recebidos", "2020-06-30", 2, 0, 2, 1},
        {"maio: enviados por 2 e recebidos", "2020-05-31", 2, 0, 2, 0},
        {"status desconhecido", "2020-06-30", 0, 4, 5, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString args =
            QStringLiteral("'2020-05-01', '%1', nullif(%2, 0), nullif(%3, 0), %4, 2101")
                .arg(QString::fromUtf8(c.fim))
                .arg(c.origem)
                .arg(c.destino)
                .arg(c.status);
        const QStringList qtd = Coluna(
            QStringLiteral("select qtd from sp_Relatorio_RecebimentoProcessosQuantitativo(%1)")
                .arg(args),
            "qtd");
        int soma = 0;
        for (const QString& q : qtd) soma += q.toInt();
        EXPECT_EQ(soma, c.quantos);
        EXPECT_EQ(
            Coluna(QStringLiteral("select intProcessoId from fnProtocoloUltimoMovimentoPeriodo(%1)")
                       .arg(args),
                   "intProcessoId")
                .size(),
            c.quantos);
    }
    const QStringList pares = Coluna(
        QStringLiteral(
            "select strSetorOrigem || ' > ' || strSetorDestino as par from "
            "sp_Relatorio_RecebimentoProcessosQuantitativo('2020-05-01', '2020-05-31', null, 4, 1, 2101)"),
        "par");
    EXPECT_EQ(pares, (QStringList{"Cartório do 1º Ofício - 1ª Vara Cível > Gabinete do Juiz"}));
}

// Active cases lie in the sector that last received them, none while they
// travel; the court's report takes one sector or (0) all; the type letter is
// checked.
TEST_F(RelatoriosFluxoBanco, AtivosNoSetorENaVara) {
    Movimento(127, 123, "2020-05-20T10:00:00", 2, 4);
    Movimento(127, 132, "2020-05-21T10:00:00", 2, 4);
    Movimento(128, 123, "2020-05-22T10:00:00", 2, 4);  // still travelling
    EXPECT_EQ(Coluna(QStringLiteral(
                         "select intProcessoId::text || ' ' || dtaRemessaDDMMAAAA || ' ' || "
                         "dtaRecebimentoDDMMAAAA || ' ' || strVara as l from "
                         "sp_Relatorio_ProcessosAtivosnoSetor(2101, 4, 'A') where intProcessoId "
                         "in (127, 128)"),
                     "l"),
              (QStringList{"127 20/05/2020 21/05/2020 1ª Vara Cível"}));
    const QString porSetor = QStringLiteral(
        "select strSetor || '=' || qtd as l from sp_Relatorio_ProcessosAtivosdaVara(2101, 1, %1, 'S')");
    const QStringList todos = Coluna(porSetor.arg(0), "l");
    EXPECT_TRUE(todos.contains(QStringLiteral("Gabinete do Juiz=2")))
        << todos.join('|').toStdString();
    EXPECT_EQ(Coluna(porSetor.arg(4), "l"), (QStringList{"Gabinete do Juiz=2"}));
    const QStringList analitico =
        Coluna(QStringLiteral(
                   "select intProcessoId from sp_Relatorio_ProcessosAtivosdaVara(2101, 1, 2, 'A')"),
               "intProcessoId");
    EXPECT_FALSE(analitico.contains(QStringLiteral("127")));
    EXPECT_FALSE(analitico.contains(QStringLiteral("128")));
    EXPECT_TRUE(analitico.contains(QStringLiteral("124")));
    try {
        Coluna(QStringLiteral("select * from sp_Relatorio_ProcessosAtivosdaVara(2101, 1, 0, 'X')"),
               "qtd");
        ADD_FAILURE() << "tipo X aceito";
    } catch (const ErroBanco& e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("Tipo de relatório inválido")));
    }
}

// The sector's and the court's reports read only their own cases, and find
// exactly those the whole district's located set places there: a case
// received in a sector, one never received (in its office's first sector),
// one travelling (in none), for every sector of the district, each court,
// and sector 0 (all).
TEST_F(RelatoriosFluxoBanco, AtivosDeUmSetorSaoOsDoDistritoNaqueleSetor) {
    Movimento(127, 123, "2020-05-20T10:00:00", 2, 4);
    Movimento(127, 132, "2020-05-21T10:00:00", 2, 4);
    Movimento(128, 123, "2020-05-22T10:00:00", 2, 4);
    ExecutarAdmin(QStringLiteral(
        "update tblProcesso set intSetorId = null where intProcessoId in (124, 128)"));
    const QStringList setores =
        Coluna(QStringLiteral(
                   "select distinct intSetorId from tblMunicipioSetor where intMunicipioId = 2101 "
                   "union select 0 union select 987654 order by 1"),
               "intSetorId");
    ASSERT_GE(setores.size(), 4);
    int comCasos = 0;
    for (const QString& setor : setores) {
        for (const char* vara : {"null", "1", "2"}) {
            SCOPED_TRACE(
                QStringLiteral("setor %1 vara %2").arg(setor, QLatin1String(vara)).toStdString());
            const QString todos =
                QStringLiteral(
                    "select intProcessoId::text || ' ' || coalesce(intSetorId, -1) as l "
                    "from fnProcessosAtivosLocalizados(2101) "
                    "where (%1 <= 0 or intSetorId = %1) and (%2 is null or intVaraId = %2) "
                    "order by 1")
                    .arg(setor, QLatin1String(vara));
            const QString doSetor =
                QStringLiteral(
                    "select intProcessoId::text || ' ' || coalesce(intSetorId, -1) as l "
                    "from fnProcessosAtivosLocalizados(2101, %2, %1) order by 1")
                    .arg(setor, QLatin1String(vara));
            const QStringList esperados = Coluna(todos, "l");
            EXPECT_EQ(Coluna(doSetor, "l"), esperados);
            // The sector's count per court is its list's.
            if (setor.toInt() > 0) {
                EXPECT_EQ(
                    Coluna(QStringLiteral("select intVaraId || ' ' || strVara || ' ' || qtd as l "
                                          "from fnQuantidadeAtivosNoSetor(2101, %2, %1) order by 1")
                               .arg(setor, QLatin1String(vara)),
                           "l"),
                    Coluna(QStringLiteral("select intVaraId || ' ' || strVara || ' ' || count(*) "
                                          "as l from fnProcessosAtivosLocalizados(2101, %2, %1) "
                                          "group by intVaraId, strVara order by 1")
                               .arg(setor, QLatin1String(vara)),
                           "l"));
            }
            if (setor.toInt() > 0 && !esperados.isEmpty()) ++comCasos;
        }
    }
    EXPECT_GE(comCasos, 2);
    // The never-received case lies in its office's first sector; the
    // travelling one in none.
    const QStringList noSetor2 = Coluna(
        QStringLiteral("select intProcessoId from fnProcessosAtivosLocalizados(2101, null, 2)"),
        "intProcessoId");
    EXPECT_TRUE(noSetor2.contains(QStringLiteral("124")));
    EXPECT_FALSE(noSetor2.contains(QStringLiteral("128")));
    EXPECT_EQ(Coluna(QStringLiteral(
                         "select intProcessoId from fnProcessosAtivosLocalizados(2101, null, 4) "
                         "where intProcessoId in (127, 128)"),
                     "intProcessoId"),
              (QStringList{"127"}));
    // Each line names the case's plaintiffs and defendants, each side apart.
    const QString lado = QStringLiteral(
        "(select string_agg(pa.strParte, ', ' order by pa.strParte) from tblProcessoParte pp "
        "join tblParte pa on pa.intParteId = pp.intParteId where pp.intProcessoId = r.intProcessoId "
        "and pp.intMunicipioComarcaId = 2101 and pp.bolParteExcluida = 'N' and pp.bolParteAutora = '%1')");
    EXPECT_EQ(
        Coluna(
            QStringLiteral(
                "select count(*) as erradas from sp_Relatorio_ProcessosAtivosnoSetor(2101, 2, 'A') r "
                "where r.parteAtiva is distinct from %1 or r.partePassiva is distinct from %2")
                .arg(lado.arg(QStringLiteral("S")), lado.arg(QStringLiteral("N"))),
            "erradas"),
        (QStringList{"0"}));
    EXPECT_NE(
        Coluna(QStringLiteral(
                   "select count(*) as n from sp_Relatorio_ProcessosAtivosnoSetor(2101, 2, 'A') "
                   "where parteAtiva is not null and partePassiva is not null"),
               "n"),
        (QStringList{"0"}));
}

// The last movement skips cancelled ones and takes the later of the two
// tables; idle days are whole days since it, and the idle report keeps only
// cases idle for at least the days asked.
TEST_F(RelatoriosFluxoBanco, UltimoMovimentoEDiasParados) {
    const QDate hoje = QDate::currentDate();
    const auto dia = [&](int atras) {
        return hoje.addDays(-atras).toString(Qt::ISODate).toUtf8() + "T00:00:00";
    };
    Movimento(127, 123, dia(40).constData(), 2, 4);
    Movimento(127, 132, dia(30).constData(), 2, 4);
    ExecutarAdmin(
        QStringLiteral("update tblMovimento set bolCancelado = 'S' where intProcessoId = 127 "
                       "and intTipoMovimentoCNJId = 132"));
    Movimento(128, 123, dia(50).constData(), 2, 4);
    ExecutarAdmin(QStringLiteral(
        "insert into tblMovimentacao (intMovimentacaoId, intMunicipioComarcaId, intProcessoId, "
        "dtaMovimentacao, intTipoMovimentacaoId, strMovimentacao) select 990001, 2101, 128, "
        "current_date - 10, min(intTipoMovimentacaoId), 'Antigo' from tblTipoMovimentacao"));
    const QStringList ultimos =
        Coluna(QStringLiteral(
                   "select intProcessoId || ' ' || tabelaOrigem || ' ' || intDiasParados as l from "
                   "viewUltimoMovimento where intProcessoId in (127, 128) order by intProcessoId"),
               "l");
    EXPECT_EQ(ultimos, (QStringList{"127 tblmovimento 40", "128 tblmovimentacao 10"}));

    const QString parados = QStringLiteral(
        "select intProcessoId from sp_ProcessosAtivosParados(%1, 2101, %2) where intProcessoId in (127, 128) "
        "order by intProcessoId");
    EXPECT_EQ(Coluna(parados.arg("1").arg(40), "intProcessoId"), (QStringList{"127"}));
    EXPECT_EQ(Coluna(parados.arg("null").arg(10), "intProcessoId"), (QStringList{"127", "128"}));
    EXPECT_TRUE(Coluna(parados.arg("2").arg(1), "intProcessoId").isEmpty());
    EXPECT_TRUE(Coluna(parados.arg("1").arg(41), "intProcessoId").isEmpty());
}

// Remitted to the police station on 02/05 and back on 10/05: not listed for
// May; remitted again on 15/05: listed with that date. A written-off case
// never shows, and the appeal court's sectors are another report.
TEST_F(RelatoriosFluxoBanco, RemessasADelegaciaEAoTribunal) {
    Movimento(127, 123, "2020-05-02T09:00:00", 2, 320);
    Movimento(127, 132, "2020-05-10T09:00:00", 320, 2);
    const QString maio = QStringLiteral(
        "select intProcessoId || ' ' || to_char(dtaRemessa, 'DD/MM') as l from "
        "sp_Relatorio_RemessaProcessos(2101, 1, '2020-05-01', '2020-05-31', '%1')");
    EXPECT_TRUE(Coluna(maio.arg("D"), "l").isEmpty());
    Movimento(127, 123, "2020-05-15T09:00:00", 2, 320);
    Movimento(128, 123, "2020-05-16T09:00:00", 2, 320);
    Movimento(128, 123, "2020-05-17T09:00:00", 2, 315);
    EXPECT_EQ(Coluna(maio.arg("D"), "l"), (QStringList{"128 16/05", "127 15/05"}));
    EXPECT_EQ(Coluna(maio.arg("T"), "l"), (QStringList{"128 17/05"}));
    ExecutarAdmin(QStringLiteral("select fnGravarStatusProcesso(2101, 128, 7, 3)"));
    EXPECT_EQ(Coluna(maio.arg("D"), "l"), (QStringList{"127 15/05"}));
    // The sector name is matched without accents or case; another office sees none.
    EXPECT_TRUE(Coluna(QStringLiteral("select 1 as l from sp_Relatorio_RemessaProcessos(2101, 2, "
                                      "'2020-05-01', '2020-05-31', 'D')"),
                       "l")
                    .isEmpty());
}

// A carga then a return: not out; two cargas: once, dated the later; a
// return from another case does not count; the filters narrow.
TEST_F(RelatoriosFluxoBanco, CargaEVista) {
    Movimento(127, 493, "2020-05-02T09:00:00", 0, 0, 1);
    Movimento(127, 132, "2020-05-05T09:00:00");
    Movimento(128, 493, "2020-05-03T09:00:00", 0, 0, 3);
    Movimento(128, 493, "2020-05-06T09:00:00", 0, 0, 3);
    const QString sql = QStringLiteral(
        "select intProcessoId || ' ' || dtaMovimento || ' ' || strDestinatario as l from "
        "sp_Relatorio_ProcessosCargaVista(2101, 1, %1) where intProcessoId in (127, 128)");
    struct Caso {
        const char* nome;
        const char* filtros;
        QStringList linhas;
    };
    const Caso casos[] = {
        {"sem filtro",
         "null, null, null, null, null, null, null, null",
         {"128 06/05/2020 Ministério Público"}},
        {"período no mesmo dia",
         "'2020-05-06', '2020-05-06', null, null, null, null, null, null",
         {"128 06/05/2020 Ministério Público"}},
        {"período antes", "'2020-05-01', '2020-05-05', null, null, null, null, null, null", {}},
        {"outro destinatário", "null, null, 1, null, null, null, null, null", {}},
        {"dias demais", "null, null, null, null, null, null, null, 999999", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Coluna(sql.arg(QString::fromUtf8(c.filtros)), "l"), c.linhas);
    }
    ExecutarAdmin(QStringLiteral("select fnGravarStatusProcesso(2101, 128, 8, 3)"));
    EXPECT_TRUE(Coluna(sql.arg("null, null, null, null, null, null, null, null"), "l").isEmpty());
}

}  // namespace
