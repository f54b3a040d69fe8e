#include <gtest/gtest.h>

#include <QGuiApplication>
#include <map>

#include "framework/AmbienteFormularios.h"
#include "framework/LancamentoRelatorio.h"
#include "reports/FormRelatorioDivorcioIBGE.h"
#include "reports/FormRelatorioImprobidadeAdministrativa.h"
#include "reports/FormRelatorioQuantitativoMovimentoCNJ.h"
#include "reports/FormRelatorioTotalDistribuicaoVara.h"
#include "reports/FormRelatoriodeCrimesContraVida.h"
#include "support/PaginasTeste.h"

namespace {

// The demonstration district's thematic cases: improbity actions 301 (1st
// office, final), 302 (2nd office, legal aid, its final judgment cancelled),
// 303 (2nd office, final), 304 (opened in 2023); crimes cases 311 (two
// movements), 312 (one), 313 (none), all in the criminal secretariat. The
// reports of the registry office's menu, printed by its clerk.
class RelatoriosTematicosTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }

    static FiltroPeriodoVara Ano2024() {
        FiltroPeriodoVara f;
        f.inicio = QDate(2024, 1, 1);
        f.fim = QDate(2024, 12, 31);
        return f;
    }

    // The texts every page of the document shows, for one element.
    static QStringList Textos(const relatorio::Documento& doc, const QString& elemento) {
        QStringList textos;
        for (int p = 0; p < doc.NumeroPaginas(); ++p)
            for (const auto& item : doc.ItensDoElemento(p, elemento)) textos.append(item.texto);
        return textos;
    }
    static QString Unico(const relatorio::Documento& doc, const QString& elemento) {
        const QStringList t = Textos(doc, elemento);
        return t.size() == 1 ? t[0] : QStringLiteral("<%1 vezes>").arg(t.size());
    }
};

// Improbity: every class-64 case opened in the period, or only the final
// ones; per office with its total; the court filter goes through the
// offices that serve the court; legal aid; the captions.
TEST_F(RelatoriosTematicosTest, ImprobidadePorSecretaria) {
    struct Caso {
        const char* nome;
        std::optional<int> vara;
        int assistencia;
        bool transito;
        QStringList processos;
        QStringList totaisSecretaria;
        QString totalGeral;
    };
    const Caso casos[] = {
        {"todos do ano", std::nullopt, 0, false, {"301", "302", "303"}, {"1", "2"}, "3"},
        {"só transitados", std::nullopt, 0, true, {"301", "303"}, {"1", "1"}, "2"},
        {"vara de família", 11, 0, false, {"302", "303"}, {"2"}, "2"},
        {"com assistência", std::nullopt, 1, false, {"302"}, {"1"}, "1"},
        {"sem assistência, transitados", std::nullopt, 2, true, {"301", "303"}, {"1", "1"}, "2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TFormRelatorioImprobidadeAdministrativa rel;
        FiltroPeriodoVara f = Ano2024();
        f.vara = c.vara;
        f.nomeVara = QStringLiteral("Vara de Família, Infância e Juventude");
        f.assistencia = c.assistencia;
        f.somenteTransitoJulgado = c.transito;
        rel.Preparar(f);
        const relatorio::Documento doc = rel.Gerar();
        EXPECT_EQ(Textos(doc, QStringLiteral("intProcessoId")), c.processos);
        EXPECT_EQ(Textos(doc, QStringLiteral("QRExprTotalSecretaria")), c.totaisSecretaria);
        EXPECT_EQ(Unico(doc, QStringLiteral("QRExpr1")), c.totalGeral);
        EXPECT_EQ(Unico(doc, QStringLiteral("QRLabel4")), QStringLiteral("TOTAL GERAL:"));
        EXPECT_EQ(Unico(doc, QStringLiteral("qrlMovimentacao")),
                  c.transito
                      ? QStringLiteral("Movimentação 848 | Serventuário | Escrivão/Diretor "
                                       "de Secretaria/Secretário Jurídico | Trânsito em julgado")
                      : QStringLiteral("Movimentação de Transito em Julgado: Ignorado"));
        EXPECT_EQ(Unico(doc, QStringLiteral("qrlSecretaria")),
                  c.vara ? f.nomeVara : QStringLiteral("Todas Secretarias"));
        EXPECT_TRUE(TextosSeparados(doc));
    }

    // The row itself: padded number, status of the newest history row,
    // the action type as "Classe", the office as its group.
    TFormRelatorioImprobidadeAdministrativa rel;
    rel.Preparar(Ano2024());
    const relatorio::Documento doc = rel.Gerar();
    EXPECT_EQ(Textos(doc, QStringLiteral("strCartorio")),
              (QStringList{"Cartório do 1º Ofício", "Cartório do 2º Ofício"}));
    EXPECT_EQ(Textos(doc, QStringLiteral("strProcessoStatus")).value(0),
              QStringLiteral("Arquivado Definitivamente"));
    EXPECT_EQ(Textos(doc, QStringLiteral("strClasse")).value(0),
              QStringLiteral("Improbidade Administrativa"));
    EXPECT_EQ(Textos(doc, QStringLiteral("dtaAbertura")).value(0), QStringLiteral("10/03/2024"));
    const QString numero = Textos(doc, QStringLiteral("strNumeroUnico")).value(0);
    EXPECT_EQ(numero.size(), 25);
    EXPECT_TRUE(numero.endsWith(QStringLiteral(".2024.8.26.4101"))) << numero.toStdString();
    EXPECT_EQ(Unico(doc, QStringLiteral("lblPeriodo")),
              QStringLiteral("Período de Abertura: de 01/01/2024 a 31/12/2024"));
    EXPECT_EQ(Unico(doc, QStringLiteral("lblClasseCNJ")),
              QStringLiteral("Classe CNJ: 64 - Processo Cível e do Trabalho / Processo de "
                             "Conhecimento / Procedimentos Especiais / Ação Civil de Improbidade "
                             "Administrativa"));
}

// Nothing found: the page still prints, with "TOTAL GERAL:" and "0", in each
// of the case reports.
TEST_F(RelatoriosTematicosTest, ResultadoVazioTotalZero) {
    FiltroPeriodoVara f;
    f.inicio = QDate(2010, 1, 1);
    f.fim = QDate(2010, 12, 31);
    TFormRelatorioImprobidadeAdministrativa improbidade;
    improbidade.Preparar(f);
    TFormRelatoriodeCrimesContraVida crimes;
    crimes.Preparar(f);
    for (TRelatorioProcessosSecretaria* rel :
         {static_cast<TRelatorioProcessosSecretaria*>(&improbidade),
          static_cast<TRelatorioProcessosSecretaria*>(&crimes)}) {
        SCOPED_TRACE(rel->Titulo->texto.toStdString());
        const relatorio::Documento doc = rel->Gerar();
        ASSERT_EQ(doc.NumeroPaginas(), 1);
        EXPECT_TRUE(Textos(doc, QStringLiteral("intProcessoId")).isEmpty());
        EXPECT_EQ(Unico(doc, QStringLiteral("QRLabel4")), QStringLiteral("TOTAL GERAL:"));
        EXPECT_EQ(Unico(doc, QStringLiteral("QRExpr1")), QStringLiteral("0"));
    }
}

// Crimes against life: each case once, ordered by case, with every
// pronouncement and judgment movement on its movement line; a case without
// them has no movement line.
TEST_F(RelatoriosTematicosTest, CrimesContraVidaUmaLinhaPorProcesso) {
    TFormRelatoriodeCrimesContraVida rel;
    rel.Preparar(Ano2024());
    const relatorio::Documento doc = rel.Gerar();
    EXPECT_EQ(Textos(doc, QStringLiteral("intProcessoId")), (QStringList{"311", "312", "313"}));
    EXPECT_EQ(Textos(doc, QStringLiteral("qrlMovimentos")),
              (QStringList{"Movimento(s) do Processo: 311 --> 01/06/2024 Pronúncia, 15/08/2024 "
                           "Julgamento pelo Júri",
                           "Movimento(s) do Processo: 312 --> 20/07/2024 Julgamento pelo Júri"}));
    EXPECT_EQ(Textos(doc, QStringLiteral("strProcessoAssunto")).value(0),
              QStringLiteral("Crimes contra o Patrimônio"));
    EXPECT_EQ(Unico(doc, QStringLiteral("strCartorio")),
              QStringLiteral("Secretaria da 2ª Vara Criminal"));
    EXPECT_EQ(Unico(doc, QStringLiteral("QRExprTotalSecretaria")), QStringLiteral("3"));
    EXPECT_EQ(Unico(doc, QStringLiteral("QRExpr1")), QStringLiteral("3"));
    EXPECT_TRUE(TextosSeparados(doc));

    // A court the secretariat does not serve finds none of them.
    FiltroPeriodoVara f = Ano2024();
    f.vara = 1;
    rel.Preparar(f);
    EXPECT_EQ(Unico(rel.Gerar(), QStringLiteral("QRExpr1")), QStringLiteral("0"));
}

// Distribution per court: the cases of the current distribution of each
// court in the period, by court kind, with the total; one court; legal aid.
// The distribution desk's statistics, every case of the district counted
// (the clerk does not see the other offices' secret cases).
TEST_F(RelatoriosTematicosTest, DistribuicaoPorVara) {
    EntrarComo(kDistribuidor);
    struct Caso {
        const char* nome;
        std::optional<int> vara;
        int assistencia;
        QStringList varas;
        QStringList quantidades;
        QString total;
        QString processo;
    };
    const Caso casos[] = {
        {"todas as varas",
         std::nullopt,
         0,
         {"1ª Vara Cível", "2ª Vara Cível", "Vara de Família, Infância e Juventude",
          "2ª Vara Criminal"},
         {"5", "1", "1", "8"},
         "15",
         "TODOS OS PROCESSOS"},
        {"uma vara", 2, 0, {"2ª Vara Criminal"}, {"8"}, "8", "TODOS OS PROCESSOS"},
        {"com assistência",
         std::nullopt,
         1,
         {"1ª Vara Cível", "2ª Vara Cível"},
         {"1", "1"},
         "2",
         "PROCESSOS COM ASSISTÊNCIA JUDICIÁRIA"},
        {"sem assistência, uma vara",
         1,
         2,
         {"1ª Vara Cível"},
         {"4"},
         "4",
         "PROCESSOS SEM ASSISTÊNCIA JUDICIÁRIA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TFormRelatorioTotalDistribuicaoVara rel;
        FiltroPeriodoVara f = Ano2024();
        f.vara = c.vara;
        f.assistencia = c.assistencia;
        rel.Preparar(f);
        const relatorio::Documento doc = rel.Gerar();
        EXPECT_EQ(Textos(doc, QStringLiteral("strVara")), c.varas);
        EXPECT_EQ(Textos(doc, QStringLiteral("qtdDistribuidos")), c.quantidades);
        EXPECT_EQ(Unico(doc, QStringLiteral("total")), c.total);
        EXPECT_EQ(Unico(doc, QStringLiteral("processo")), c.processo);
        EXPECT_EQ(Unico(doc, QStringLiteral("periodo")),
                  QStringLiteral("PERÍODO DE 01/01/2024 A 31/12/2024"));
        EXPECT_TRUE(TextosSeparados(doc));
    }
}

// Movements per registry office: one office, or all of them ("Todas" counts
// every office); cancelled movements and internal types left out; the
// movement at the last second of the last day counts, the next day's not.
TEST_F(RelatoriosTematicosTest, MovimentosPorSecretaria) {
    ExecutarAdmin(QStringLiteral(
        "insert into tblMovimento (intMovimentoId, intMunicipioComarcaId, intProcessoId, "
        "dtaMovimento, intTipoMovimentoCNJId, strTipoMovimento) values "
        "(9901, 2101, 123, '2024-12-31 23:59:59.5', 9002, 'Despacho'), "
        "(9902, 2101, 123, '2025-01-01 00:00:00', 9002, 'Despacho')"));
    struct Caso {
        const char* nome;
        std::optional<int> cartorio;
        QString secretaria;
        std::map<QString, QString> quantidades;  // movement wording -> count
        QString total;
    };
    const Caso casos[] = {
        {"1º ofício",
         1,
         QStringLiteral("Cartório do 1º Ofício"),
         {{"Expedição de Documento", "1"},
          {"Expedição de Mandado", "1"},
          {"Despacho de Mero Expediente", "1"},
          {"Despacho", "1"},
          {"Trânsito em Julgado", "1"}},
         "5"},
        {"secretaria criminal",
         2,
         QStringLiteral("Secretaria da 2ª Vara Criminal"),
         {{"Expedição de Alvará", "1"},
          {"Despacho de Mero Expediente", "1"},
          {"Pronúncia", "1"},
          {"Julgamento pelo Júri", "2"}},
         "5"},
        {"todas", std::nullopt, QStringLiteral("TODAS AS SECRETARIAS"), {}, "11"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TFormRelatorioQuantitativoMovimentoCNJ rel;
        FiltroPeriodoCartorio f;
        f.inicio = QDate(2024, 1, 1);
        f.fim = QDate(2024, 12, 31);
        f.cartorio = c.cartorio;
        f.nomeCartorio = c.secretaria;
        rel.Preparar(f);
        const relatorio::Documento doc = rel.Gerar();
        EXPECT_EQ(Unico(doc, QStringLiteral("total")), c.total);
        EXPECT_EQ(Unico(doc, QStringLiteral("Secretaria")), c.secretaria);
        EXPECT_EQ(Unico(doc, QStringLiteral("Periodo")),
                  QStringLiteral("Período: 01/01/2024 a 31/12/2024"));
        if (!c.quantidades.empty()) {
            std::map<QString, QString> lidas;
            const QStringList textos = Textos(doc, QStringLiteral("strTipoMovimento"));
            const QStringList quantidades = Textos(doc, QStringLiteral("intQuantidade"));
            ASSERT_EQ(textos.size(), quantidades.size());
            for (int i = 0; i < textos.size(); ++i) lidas[textos[i]] = quantidades[i];
            EXPECT_EQ(lidas, c.quantidades);
        }
        EXPECT_FALSE(Textos(doc, QStringLiteral("intTipoMovimentoCNJId")).contains("9003"));
        EXPECT_TRUE(TextosSeparados(doc));
    }
}

// Every value the filters bring travels bound: neither the district, nor
// the ids nor the dates appear in the statements' text.
TEST_F(RelatoriosTematicosTest, FiltrosSoComoParametros) {
    FiltroPeriodoVara f = Ano2024();
    f.vara = 11;
    f.assistencia = 1;
    f.somenteTransitoJulgado = true;
    // Names reach the captions only.
    const QString malicioso = QStringLiteral("'; drop table tblProcesso; --");
    f.nomeVara = malicioso;
    FiltroPeriodoCartorio fc;
    fc.inicio = f.inicio;
    fc.fim = f.fim;
    fc.cartorio = 10;
    fc.nomeCartorio = malicioso;

    TFormRelatorioTotalDistribuicaoVara distribuicao;
    distribuicao.Preparar(f);
    TFormRelatorioImprobidadeAdministrativa improbidade;
    improbidade.Preparar(f);
    TFormRelatoriodeCrimesContraVida crimes;
    crimes.Preparar(f);
    TFormRelatorioDivorcioIBGE divorcio;
    divorcio.Preparar(f);
    TFormRelatorioQuantitativoMovimentoCNJ movimentos;
    movimentos.Preparar(fc);
    for (TFormRelatorioBasico* rel : std::initializer_list<TFormRelatorioBasico*>{
             &distribuicao, &improbidade, &crimes, &divorcio, &movimentos}) {
        const QString sql = rel->sqlPrincipal.Sql();
        SCOPED_TRACE(sql.toStdString());
        for (const char* valor :
             {"2101", "2024", "2025", "= 11", "= 10", "bolAssistenciaJudiciaria = '"})
            EXPECT_FALSE(sql.contains(QString::fromUtf8(valor))) << valor;
        EXPECT_FALSE(sql.contains(QStringLiteral("drop table")));
        EXPECT_GE(rel->sqlPrincipal.ParamCount(), 4);
    }
    EXPECT_EQ(improbidade.sqlPrincipal.ParamByName("intVaraId").Value().toInt(), 11);
    EXPECT_EQ(movimentos.sqlPrincipal.ParamByName("IntCartorioId").Value().toInt(), 10);
    EXPECT_EQ(divorcio.sqlPrincipal.ParamByName("dataInicial").Value().toString(),
              QStringLiteral("01/01/2024"));
    EXPECT_EQ(movimentos.Secretaria->texto, malicioso);
    EXPECT_EQ(movimentos.Gerar().NumeroPaginas(), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcesso where intProcessoId = 301")),
              1);
}

// Divorces: all courts go to the procedure as NULL with the caption "TODAS
// AS VARAS"; while the procedure is missing the launch says the system's
// words; the spouses' columns follow the applicant's sex.
TEST_F(RelatoriosTematicosTest, DivorcioIBGE) {
    {
        TFormRelatorioDivorcioIBGE rel;
        rel.Preparar(Ano2024());
        EXPECT_TRUE(rel.sqlPrincipal.ParamByName("intVaraId").IsNull());
        EXPECT_EQ(rel.lblVara->texto, QStringLiteral("TODAS AS VARAS"));
        EXPECT_EQ(rel.lblPeriodo->texto, QStringLiteral("PERÍODO DE 01/01/2024 A 31/12/2024"));
    }
    const bool procedimentoExiste =
        Contar(QStringLiteral("select count(*) from pg_proc where proname = 'sp_divorcioibge'")) >
        0;
    if (!procedimentoExiste) {
        bool mostrou = false;
        const bool ok = lancamento::LancarRelatorio(
            [] {
                auto rel = std::make_unique<TFormRelatorioDivorcioIBGE>();
                rel->Preparar(Ano2024());
                rel->sqlPrincipal.Open();
                return rel;
            },
            [&](TFormRelatorioBasico&) { mostrou = true; });
        EXPECT_FALSE(ok);
        EXPECT_FALSE(mostrou);
        EXPECT_TRUE(mensagens.Ultima().startsWith(lancamento::kFalhaRelatorio));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }

    // The layout over rows of the procedure's shape, given by the test.
    TFormRelatorioDivorcioIBGE rel;
    rel.Preparar(Ano2024());
    rel.sqlPrincipal.setSql(QStringLiteral(
        "select * from (values "
        "('01/02/2024', 'P1', 'M', 'SP', 'Santos', '01/01/1980', 'MG', 'Uberaba', '02/02/1982'), "
        "('03/04/2024', 'P2', 'F', 'BA', 'Ilhéus', '03/03/1985', 'PE', 'Olinda', '04/04/1983')) "
        "as v(dtaAbertura, strProcesso, bolSexo_REQUERENTE, strSigla_REQUERENTE, "
        "strMunicipioNaturalidade_REQUERENTE, dtaNascimento_REQUERENTE, strSigla_REQUERIDO, "
        "strMunicipioNaturalidade_REQUERIDO, dtaNascimento_REQUERIDO), "
        "(select null::text as strNaturezaDivorcio, null::text as dtaProlatacao, "
        "null::text as strSituacaoSentenca, null::text as strHouveRecurso, "
        "null::text as dtacasamento, null::int as intTipoRegimeBensId, "
        "null::int as intQtdefilhosmaior, null::int as intqtdefilhosmenor, "
        "null::int as intTipoGuardaId) x"));
    const relatorio::Documento doc = rel.Gerar();
    EXPECT_EQ(Textos(doc, QStringLiteral("numero")), (QStringList{"1", "2"}));
    EXPECT_EQ(Textos(doc, QStringLiteral("numero2")), (QStringList{"1", "2"}));
    EXPECT_EQ(Textos(doc, QStringLiteral("ufMarido")), (QStringList{"SP", "PE"}));
    EXPECT_EQ(Textos(doc, QStringLiteral("naturalidadeMulher")),
              (QStringList{"Uberaba", "Ilhéus"}));
    EXPECT_EQ(Textos(doc, QStringLiteral("nascimentoMulher")),
              (QStringList{"02/02/1982", "03/03/1985"}));
    EXPECT_FALSE(doc.ProcurarTrecho(QStringLiteral("Comunhão Parcial = 2")).isEmpty());
}

}  // namespace
