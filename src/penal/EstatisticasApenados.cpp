/*
 * Turns a Criterio into two printed statistics: convicts listed by name under band headers, and a
 * count per band with its sum. FormaDe supplies the join, the band expression and the sort key,
 * and SqlNominal and SqlQuantitativo set these on the same base query. ImprimirNominal and
 * ImprimirQuantitativo go through Lancar, which builds the report, opens its query with Abrir and
 * then shows it. The constructors lay out the page and fix the criterion that Abrir uses later;
 * the district is read from the session on opening.
 */
#include "penal/EstatisticasApenados.h"

#include <memory>

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace estatisticas_apenados {

namespace {

// The district's convicts not in liberty with the whole days of their age
// and their age in completed years.
const QString kSqlBase = QStringLiteral(
    "with base as (\n"
    "  select a.intApenadoId, a.strApenado, a.strPai, a.strMae, a.strRG, a.strCPF,\n"
    "         a.dtaInicioPena as dtainicioPena, a.dtaTerminoPena, a.intPenaAno, a.intPenaMes,\n"
    "         a.intPenaDia, r.strRegimePena, l.strLocalCumprimentoPena, s.strApenadoStatus,\n"
    "         a.bolSexo, current_date - a.dtaDataNascimento::date as dias,\n"
    "         extract(year from age(current_date, a.dtaDataNascimento::date))::integer as Idade\n"
    "    from tblApenado a\n"
    "    left join tblApenadoStatus s on s.intApenadoStatusId = a.intApenadoStatusId\n"
    "    left join tblLocalCumprimentoPena l\n"
    "      on l.intLocalCumprimentoPenaId = a.intLocalCumprimentoPenaId\n"
    "    left join tblRegimePena r on r.intRegimePenaId = a.intRegimePenaId\n"
    "   where a.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "     and a.intApenadoStatusId is distinct from 4)\n");

// An inner join, so a null dias matches no band and the convict drops out. The limits are years of
// 365 days (20 x 365 = 7300) while Idade counts calendar years: three days before the twentieth
// birthday a convict has 7302 days and is listed under "De 20 a 30 anos" with Idade 19. between
// takes both ends, so the ranges must neither overlap, which would repeat a convict, nor leave a
// gap, which would lose one.
const QString kJuncaoFaixas = QStringLiteral(
    "  join (values (1, 0, 7300, 'Até 20 anos'), (2, 7301, 10950, 'De 20 a 30 anos'),\n"
    "               (3, 10951, 14600, 'De 30 a 40 anos'), (4, 14601, 18250, 'De 40 a 50 anos'),\n"
    "               (5, 18251, 23725, 'De 50 a 65 anos'),\n"
    "               (6, 23726, 2147483647, 'Maiores de 65 anos'))\n"
    "       as f(ordem, de, ate, faixa) on b.dias between f.de and f.ate\n");

// The parts of a statement that vary with the criterion: an extra join, empty when base already
// has the band, the expression shown as Faixa and the sort key. The last two differ for ages
// alone, where the band number gives the sequence.
struct Forma {
    QString juncao;
    QString faixa;
    QString ordem;
};

Forma FormaDe(Criterio criterio, bool quantitativo) {
    switch (criterio) {
        case Criterio::FaixaEtaria:
            return {kJuncaoFaixas, QStringLiteral("f.faixa"), QStringLiteral("f.ordem")};
        case Criterio::LocalCumprimento:
            return {QString(), QStringLiteral("b.strLocalCumprimentoPena"),
                    QStringLiteral("b.strLocalCumprimentoPena")};
        // Quantitative labels end in a colon ("Masculino:"), nominal ones do not; arg puts the
        // suffix in both %1 marks. A null or a code other than M or F gives a null band, which the
        // statements sort last.
        case Criterio::Sexo: {
            const QString sufixo = quantitativo ? QStringLiteral(":") : QString();
            const QString faixa = QStringLiteral(
                                      "case upper(b.bolSexo) when 'M' then 'Masculino%1'"
                                      " when 'F' then 'Feminino%1' end")
                                      .arg(sufixo);
            return {QString(), faixa, faixa};
        }
    }
    return {};
}

}  // namespace

QString SqlNominal(Criterio criterio) {
    const Forma f = FormaDe(criterio, false);
    // arg binds before +, so %1 is replaced just in the literal it follows. The id at the end of
    // the sort settles convicts of the same name.
    return kSqlBase +
           QStringLiteral(
               "select %1 as Faixa, b.Idade, b.intApenadoId, b.strApenado, b.strPai,\n"
               "       b.strMae, b.strRG, b.strCPF, b.dtainicioPena, b.dtaTerminoPena,\n"
               "       b.intPenaAno, b.intPenaMes, b.intPenaDia, b.strRegimePena,\n"
               "       b.strLocalCumprimentoPena, b.strApenadoStatus\n"
               "  from base b\n")
               .arg(f.faixa) +
           f.juncao +
           QStringLiteral(" order by %1 nulls last, b.strApenado, b.intApenadoId").arg(f.ordem);
}

QString SqlQuantitativo(Criterio criterio) {
    const Forma f = FormaDe(criterio, true);
    // The sort key is grouped too, because PostgreSQL refuses to order by a column that is neither
    // grouped nor aggregated. Each age label has one ordem, so no band is split. A band without
    // convicts gets no line.
    return kSqlBase +
           QStringLiteral("select %1 as Faixa, count(*)::integer as quantidade\n  from base b\n")
               .arg(f.faixa) +
           f.juncao +
           QStringLiteral(" group by %1, %2 order by %2 nulls last").arg(f.faixa, f.ordem);
}

QString TituloNominal(Criterio criterio) {
    switch (criterio) {
        case Criterio::FaixaEtaria:
            return QStringLiteral("RELATÓRIO NOMINAL DE APENADOS POR FAIXA-ETÁRIA");
        case Criterio::LocalCumprimento:
            return QStringLiteral("RELATÓRIO NOMINAL DE APENADOS POR LOCAL DE CUMPRIMENTO DE PENA");
        case Criterio::Sexo:
            return QStringLiteral("RELATÓRIO NOMINAL DE APENADOS POR TIPO DE SEXO");
    }
    return {};
}

QString TituloQuantitativo(Criterio criterio) {
    switch (criterio) {
        case Criterio::FaixaEtaria:
            return QStringLiteral("RELATÓRIO QUANTITATIVO DE APENADOS POR FAIXA-ETÁRIA");
        case Criterio::LocalCumprimento:
            return QStringLiteral(
                "RELATÓRIO QUANTITATIVO DE APENADOS POR LOCAL DE CUMPRIMENTO DE PENA");
        case Criterio::Sexo:
            return QStringLiteral("RELATÓRIO QUANTITATIVO DE APENADOS POR TIPO DE SEXO");
    }
    return {};
}

namespace {

// With a mostrar the caller takes over the display; otherwise the report is previewed with dono.
// The result tells whether the display step was reached, so a failure while building or opening
// gives false.
bool Lancar(QWidget* dono, const std::function<std::unique_ptr<TFormRelatorioBasico>()>& montar,
            const std::function<void(TFormRelatorioBasico&)>& mostrar) {
    bool mostrado = false;
    lancamento::LancarRelatorio(
        montar,
        [&](TFormRelatorioBasico& r) {
            mostrado = true;
            if (mostrar)
                mostrar(r);
            else
                r.Visualizar(dono);
        },
        [](const QString&) { return QStringLiteral("Erro ao imprimir"); });
    return mostrado;
}

}  // namespace

bool ImprimirNominal(QWidget* dono, Criterio criterio,
                     const std::function<void(TFormRelatorioBasico&)>& mostrar) {
    return Lancar(
        dono,
        [criterio]() -> std::unique_ptr<TFormRelatorioBasico> {
            auto r = std::make_unique<TFormRelatorioNominalApenadosPorFaixaEtaria>(criterio);
            // Opened while still building, so that a failing query comes up before there is a
            // report to show.
            r->Abrir();
            return r;
        },
        mostrar);
}

bool ImprimirQuantitativo(QWidget* dono, Criterio criterio,
                          const std::function<void(TFormRelatorioBasico&)>& mostrar) {
    return Lancar(
        dono,
        [criterio]() -> std::unique_ptr<TFormRelatorioBasico> {
            auto r = std::make_unique<TFormRelatorioApenadoEstatistico>(criterio);
            r->Abrir();
            return r;
        },
        mostrar);
}

}  // namespace estatisticas_apenados

using namespace estatisticas_apenados;

TFormRelatorioApenadoEstatistico::TFormRelatorioApenadoEstatistico(Criterio c) : criterio(c) {
    Titulo->texto = TituloQuantitativo(c);
    QRBand2->Altura(6);
    QRBand2->Campo(QStringLiteral("Faixa"), 10, 0, 120, 5).Nome(QStringLiteral("Faixa"));
    QRBand2->Campo(QStringLiteral("quantidade"), 130, 0, 30, 5)
        .Nome(QStringLiteral("quantidade"))
        .Direita();
    // "Total" is the sum of the counts, not the count of the bands.
    soma = &rel.Somar(QStringLiteral("quantidade"));
    QRExpr1->Visivel(false);
    QRBand3->ValorTotal(*soma, QStringLiteral("0"), 20, 1, 30, 5).Nome(QStringLiteral("soma"));
}

void TFormRelatorioApenadoEstatistico::Abrir() {
    // The parameter belongs to the statement, so it is set after setSql and before Open runs the
    // query.
    sqlPrincipal.Close();
    sqlPrincipal.setSql(SqlQuantitativo(criterio));
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.Open();
}

TFormRelatorioNominalApenadosPorFaixaEtaria::TFormRelatorioNominalApenadosPorFaixaEtaria(Criterio c)
    : criterio(c) {
    rel.Paisagem();
    Titulo->texto = TituloNominal(c);
    // The base lays the head out for portrait pages.
    Titulo->ret.setWidth(277);
    QRSysData1->ret.moveLeft(227);
    QRSysData2->ret.moveLeft(227);
    // Relies on SqlNominal sorting by band first, which keeps the rows of one header together.
    auto& porFaixa = rel.AgruparPor(QStringLiteral("Faixa"));
    auto& cabecalhoFaixa = porFaixa.Cabecalho().Altura(7);
    cabecalhoFaixa.Rotulo(QStringLiteral("Faixa: "), 0, 1, 14, 5).Negrito();
    cabecalhoFaixa.Campo(QStringLiteral("Faixa"), 14, 1, 150, 5)
        .Nome(QStringLiteral("Faixa"))
        .Negrito();
    // Columns leave a gap of 1 between them: "Nome" ends at 15 + 62 = 77 and "Pai" starts at 78.
    // The last ends at 245 + 32 = 277, the width given to the title, so widening one means
    // narrowing another.
    const struct {
        const char* titulo;
        const char* campo;
        double x, largura;
    } colunas[] = {{"Id", "intApenadoId", 0, 14}, {"Nome", "strApenado", 15, 62},
                   {"Pai", "strPai", 78, 50},     {"Mãe", "strMae", 129, 50},
                   {"Idade", "Idade", 180, 12},   {"RG", "strRG", 193, 24},
                   {"CPF", "strCPF", 218, 26},    {"Status", "strApenadoStatus", 245, 32}};
    auto& cabecalho = rel.CabecalhoColunas().Altura(6);
    QRBand2->Altura(5);
    for (const auto& col : colunas) {
        // Captions hold accents ("Mãe") and are read as UTF-8; field names are plain ASCII.
        // Caption and field share x and width, which keeps them aligned.
        cabecalho.Rotulo(QString::fromUtf8(col.titulo), col.x, 0, col.largura, 5)
            .Negrito()
            .Tamanho(8);
        QRBand2->Campo(QString::fromLatin1(col.campo), col.x, 0, col.largura, 4.5)
            .Nome(QString::fromLatin1(col.campo))
            .Tamanho(8);
    }
    cabecalho.Linha(0, 5.5, 277, 5.5);
}

// Takes the statement from criterio as it stands now, while the title was set in the constructor;
// changing the field in between would part the two.
void TFormRelatorioNominalApenadosPorFaixaEtaria::Abrir() {
    sqlPrincipal.Close();
    sqlPrincipal.setSql(SqlNominal(criterio));
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.Open();
}
