// The national statistics functions on the hand-counted district of
// DistritoEstatistica.h.

#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>

#include "platform/db/Query.h"
#include "reports/DistritoEstatistica.h"
#include "support/AmbienteSessao.h"

namespace {

class EstatisticasNacionais : public AmbienteSessao {
  protected:
    void SetUp() override {
        AmbienteSessao::SetUp();
        if (HasFatalFailure()) return;
        ExecutarAdmin(kDistritoEstatistica);
    }

    // Every row of the statement, its columns joined by "|".
    QStringList Linhas(const QString& sql, const QVariantList& valores) {
        Query q(sessao->Conexao, sql);
        for (int i = 0; i < valores.size(); ++i)
            q.ParamByName(QStringLiteral("p%1").arg(i)) = valores[i];
        q.Open();
        QStringList linhas;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList colunas;
            for (int c = 0; c < q.FieldCount(); ++c) colunas << q.Fields(c).AsString();
            linhas << colunas.join(u'|');
        }
        return linhas;
    }
};

// The rows one per line, for a readable failure.
std::string T(const QStringList& linhas) {
    return linhas.join(u'\n').toStdString();
}

const QDate kInicio2025(2025, 1, 1);
const QDate kFim2025(2025, 12, 31);
const QVariant kTodas;

// Court, area, indicator and the two semester figures of every row, for the
// whole year, one court, the first semester and the other district.
TEST_F(EstatisticasNacionais, JusticaEmNumerosPorVaraAreaEIndicador) {
    EntrarComoPapel(QStringLiteral("rolMagistrado"));
    const QString sql = QStringLiteral(
        "select grupo1, grupo2, strGrupo2, grupo3, tipo, totalSemestre1, totalSemestre2, bolAno"
        "  from sp_est_cnj_facade(:p0::date, :p1::date, :p2::integer, :p3::integer)");
    const auto bloco = [](const QString& vara, const QString& area, const QList<int>& figuras) {
        static const char* const tipos[] = {"1|Distribuídos",
                                            "1|Redistribuídos",
                                            "1|Casos novos eletrônicos",
                                            "2|Sentenças",
                                            "3|Decisões",
                                            "3|Despachos",
                                            "4|Audiências realizadas",
                                            "5|Processos baixados",
                                            "5|Processos arquivados",
                                            "6|Processos pendentes no fim do período"};
        QStringList linhas;
        for (int i = 0; i < 10; ++i)
            linhas << QStringLiteral("%1|%2|%3|%4|%5|%6")
                          .arg(vara, area, QString::fromUtf8(tipos[i]))
                          .arg(figuras[2 * i])
                          .arg(figuras[2 * i + 1])
                          .arg(i == 9 ? QStringLiteral("S") : QStringLiteral("N"));
        return linhas;
    };
    const QString civel = QStringLiteral("1|NÃO CRIMINAL");
    const QString criminal = QStringLiteral("2|CRIMINAL");
    // 9660 criminal: 96602's distribution, sentence and write-off.
    // 9660 civil: 96601 (Feb) and 96605 (May) new, 96604 in the year's last
    // second; the judgment of 10 Sep (the cancelled one not); the 10 Sep
    // movement carries the judgment, so no decision; dispatches 3 Mar, 1 Feb
    // (96603 still under 9660) and 9 Sep; the hearing of 4 Apr; pending at
    // the end 96601, 96604 and 96605 (96603 left for 9661).
    const QStringList ano9660 =
        bloco(QStringLiteral("9660"), civel,
              {2, 1, 0, 0, -1, 0, 0, 1, 0, 0, 2, 1, 1, 0, 0, 0, 0, 0, 3, 0}) +
        bloco(QStringLiteral("9660"), criminal,
              {0, 1, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0});
    const QStringList ano9661 =
        bloco(QStringLiteral("9661"), civel,
              {0, 0, 1, 0, -1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0});
    struct Caso {
        const char* nome;
        QDate inicio, fim;
        QVariant vara;
        int comarca;
        QStringList linhas;
    };
    const Caso casos[] = {
        {"o ano, todas as varas", kInicio2025, kFim2025, kTodas, 2102, ano9660 + ano9661},
        {"uma vara", kInicio2025, kFim2025, 9661, 2102, ano9661},
        // 96604 is distributed after the first semester: no block counts it,
        // and 96603 is still pending under 9661 at the end of June.
        {"o primeiro semestre", kInicio2025, QDate(2025, 6, 30), 9660, 2102,
         bloco(QStringLiteral("9660"), civel,
               {2, 0, 0, 0, -1, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 0, 0, 0, 2, 0})},
        {"outro distrito", kInicio2025, kFim2025, 9660, 2101,
         bloco(QStringLiteral("9660"), civel,
               {1, 0, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0})},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(T(Linhas(sql, {c.inicio, c.fim, c.vara, c.comarca})), T(c.linhas));
    }
}

// The cases first distributed in the period counted under their own class,
// the ancestors listed with their own count, so the counts sum to the cases.
TEST_F(EstatisticasNacionais, ClassesContamAPropriaClasseEListamOsAncestrais) {
    EntrarComoPapel(QStringLiteral("rolCartorio"));
    const QString sql = QStringLiteral(
        "select * from sp_GerarEstCNJClasse(:p0::date, :p1::date, :p2::integer, :p3::integer,"
        " :p4::integer)");
    struct Caso {
        const char* nome;
        QDate inicio, fim;
        QVariant vara;
        int status, comarca;
        QStringList linhas;
    };
    const Caso casos[] = {
        // 96605 has no class; 96603 came in 2024 (its 2025 redistribution is
        // not a new case).
        {"o ano",
         kInicio2025,
         kFim2025,
         kTodas,
         0,
         2102,
         {"Classe A|96601|1|1", "Classe A1|96602|96601|2"}},
        {"status tramitando",
         kInicio2025,
         kFim2025,
         kTodas,
         1,
         2102,
         {"Classe A|96601|1|0", "Classe A1|96602|96601|1"}},
        {"status baixado", kInicio2025, kFim2025, kTodas, 7, 2102, {"Classe A|96601|1|1"}},
        {"o último meio segundo do dia",
         QDate(2024, 12, 31),
         QDate(2024, 12, 31),
         kTodas,
         0,
         2102,
         {"Classe B|96603|1|1"}},
        {"vara sem casos novos", kInicio2025, kFim2025, 9661, 0, 2102, {}},
        {"outro distrito",
         kInicio2025,
         kFim2025,
         9660,
         0,
         2101,
         {"Classe A|96601|1|0", "Classe A1|96602|96601|1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(T(Linhas(sql, {c.inicio, c.fim, c.vara, c.status, c.comarca})), T(c.linhas));
    }
}

// Each new case once, under its principal subject; top-level rows under 0.
TEST_F(EstatisticasNacionais, AssuntosContamOAssuntoPrincipal) {
    EntrarComoPapel(QStringLiteral("rolMagistrado"));
    const QString sql = QStringLiteral(
        "select * from sp_GerarEstCNJAssunto(:p0::date, :p1::date, :p2::integer, :p3::integer)");
    EXPECT_EQ(T(Linhas(sql, {kInicio2025, kFim2025, kTodas, 2102})),
              T(QStringList({"Assunto X|96611|0|1", "Assunto X1|96612|96611|1"})));
    EXPECT_EQ(T(Linhas(sql, {kInicio2025, QDate(2025, 6, 30), 9660, 2102})),
              T(QStringList({"Assunto X|96611|0|0", "Assunto X1|96612|96611|1"})));
    EXPECT_EQ(T(Linhas(sql, {kInicio2025, kFim2025, 9661, 2102})), "");
}

// The monthly counts of a court's year: distributions by class or action
// type, movements by type, and the RMA with each type's path.
TEST_F(EstatisticasNacionais, ContagensMensaisDaVara) {
    const QString vara = QStringLiteral("Vara de Estatística|");
    const auto meses = [](std::initializer_list<std::pair<int, int>> contagens) {
        QList<int> m(12, 0);
        for (const auto& [mes, n] : contagens) m[mes - 1] = n;
        QStringList textos;
        for (int n : m) textos << QString::number(n);
        return textos.join(u'|');
    };
    struct Caso {
        const char* nome;
        const char* papel;
        const char* funcao;
        int vara, comarca, ano;
        QStringList linhas;
    };
    const Caso casos[] = {
        // 96605 has no class: its action type; 96604 in the year's last second.
        {"classes do ano",
         "rolMagistrado",
         "sp_est_processo_por_classe_mensal",
         9660,
         2102,
         2025,
         {vara + "Classe A|" + meses({{7, 1}}), vara + "Classe A1|" + meses({{2, 1}, {12, 1}}),
          vara + "Indenização|" + meses({{5, 1}})}},
        // The redistribution counts for the court that received it.
        {"classes da outra vara",
         "rolCartorio",
         "sp_est_processo_por_classe_mensal",
         9661,
         2102,
         2025,
         {"Vara Vizinha|Classe B|" + meses({{3, 1}})}},
        {"classes do ano anterior",
         "rolCartorio",
         "sp_est_processo_por_classe_mensal",
         9660,
         2102,
         2024,
         {vara + "Classe B|" + meses({{12, 1}})}},
        // Every movement not cancelled, under the court the case was in then.
        {"movimentos",
         "rolCartorio",
         "sp_est_processo_por_movimento_mensal",
         9660,
         2102,
         2025,
         {vara + "Tipo F|" + meses({{9, 1}}), vara + "Tipo M|" + meses({{9, 1}}),
          vara + "Tipo P|" + meses({{2, 1}, {3, 1}})}},
        {"movimentos da outra vara",
         "rolCartorio",
         "sp_est_processo_por_movimento_mensal",
         9661,
         2102,
         2025,
         {"Vara Vizinha|Tipo F|" + meses({{4, 1}})}},
        {"movimentos de outro distrito",
         "rolCartorio",
         "sp_est_processo_por_movimento_mensal",
         9660,
         2101,
         2025,
         {"Vara de Estatística de Outro Distrito|Tipo P|" + meses({{3, 1}})}},
        {"RMA",
         "rolVara",
         "sp_est_processo_por_movimento_analitico_mensal",
         9660,
         2102,
         2025,
         {vara + "|||Tipo P|" + meses({{2, 1}, {3, 1}}) + "|2",
          vara + "||Tipo F|Tipo P|" + meses({{9, 1}}) + "|1",
          vara + "Tipo M|Tipo N|Tipo F|Tipo P|" + meses({{9, 1}}) + "|1"}},
        {"RMA de um ano sem movimentos",
         "rolVara",
         "sp_est_processo_por_movimento_analitico_mensal",
         9660,
         2102,
         2024,
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EntrarComoPapel(QString::fromLatin1(c.papel));
        const QString sql =
            QStringLiteral("select * from %1(:p0::integer, :p1::integer, :p2::integer)")
                .arg(QString::fromLatin1(c.funcao));
        EXPECT_EQ(T(Linhas(sql, {c.vara, c.comarca, c.ano})), T(c.linhas));
    }
}

// The magistrate's acts: judgments by their own date and kind, movements of
// groups 1 to 3 without a judgment, per court and month; the competence
// type; the listing's captions cut at 100 characters.
TEST_F(EstatisticasNacionais, AtosDoMagistradoContadosEListados) {
    EntrarComoPapel(QStringLiteral("rolMagistrado"));
    const QString quantitativo = QStringLiteral(
        "select * from fnMovimentoMagistradoQuantitativo(:p0::date, :p1::date, :p2::integer,"
        " :p3::integer, :p4::char(1))");
    const QString juizaVara = QStringLiteral("Juíza da Estatística|Vara de Estatística|");
    const QString marco = juizaVara + "03/2025|2025|3|0|1|0|1";
    const QString julho = juizaVara + "07/2025|2025|7|0|0|1|1";
    const QString setembro = juizaVara + "09/2025|2025|9|1|1|0|2";
    struct Caso {
        const char* nome;
        QDate inicio, fim;
        int comarca, juiz;
        QVariant criminal;
        QStringList linhas;
    };
    const Caso casos[] = {
        // March: the dispatch (the cancelled movement not); July: the
        // sentence without movement; September: the judgment on a decision
        // movement, and a dispatch.
        {"todas as competências",
         kInicio2025,
         kFim2025,
         2102,
         9660,
         kTodas,
         {marco, julho, setembro}},
        {"cível", kInicio2025, kFim2025, 2102, 9660, QStringLiteral("N"), {marco, setembro}},
        {"criminal", kInicio2025, kFim2025, 2102, 9660, QStringLiteral("S"), {julho}},
        {"um dia",
         QDate(2025, 9, 10),
         QDate(2025, 9, 10),
         2102,
         9660,
         kTodas,
         {juizaVara + "09/2025|2025|9|1|0|0|1"}},
        {"juiz sem atos", kInicio2025, kFim2025, 2102, 9661, kTodas, {}},
        {"outro distrito",
         kInicio2025,
         kFim2025,
         2101,
         9660,
         kTodas,
         {"Juíza da Estatística|Vara de Estatística de Outro Distrito|03/2025|2025|3|0|1|0|1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(T(Linhas(quantitativo, {c.inicio, c.fim, c.comarca, c.juiz, c.criminal})),
                  T(c.linhas));
    }

    const QString descritivo = QStringLiteral(
        "select strTipoMovimentoCNJGrupo, strVara, intmesano, intProcessoId, strTipoMovimento,"
        " strNumeroUnico from fnMovimentoMagistradoDescritivo(:p0::date, :p1::date, :p2::integer,"
        " :p3::integer, :p4::char(1))");
    const QString numero = QStringLiteral("00966012025").rightJustified(25, u'0');
    EXPECT_EQ(T(Linhas(descritivo, {kInicio2025, kFim2025, 2102, 9660, kTodas})),
              T({"Despachos|Vara de Estatística|03/2025|96601|Tipo P-Linha um " +
                     QString(91, u'x') + "...|" + numero,
                 "SENTENÇA|Vara de Estatística|07/2025|96602|Sentença de Mérito|",
                 "Decisões|Vara de Estatística|09/2025|96601|Tipo F|" + numero,
                 "Despachos|Vara de Estatística|09/2025|96601|Tipo M-" + QString(100, u'y') + "|" +
                     numero}));
}

}  // namespace
