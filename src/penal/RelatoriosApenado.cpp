/*
 * Lays out and runs the printed reports about one convict. The base constructor places the
 * heading, the register block and the section caption; each derived constructor then adds its own
 * columns or lines to the same bands. Two queries feed a page: sqlApenado holds the convict's
 * register and is read through formulas, while sqlPrincipal holds the rows of the list or the
 * benefit row. The constructors open neither query, so Abrir has to run before a report is shown.
 * Imprimir keeps that order: it makes the report for the chosen list, opens it and leaves the
 * display to the launcher.
 */
#include "penal/RelatoriosApenado.h"

#include <memory>

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"
#include "penal/CentralApenadosSql.h"

namespace {

// One column of a list, placed by its left edge and width on both the heading band and the line
// band, so heading and value stay aligned.
struct Coluna {
    const char* titulo;
    // Null for a column that gets a heading alone; the report then places the value itself.
    const char* campo;
    double x, largura;
    // Defaults to false, so the column tables below mark the date columns and leave the flag out
    // elsewhere.
    bool data = false;
};

}  // namespace

// The list's statement is just kept here; Abrir hands it to sqlPrincipal. The column tables of the
// derived reports are laid out for the width chosen by `paisagem`, so the flag and the tables have
// to change together.
TFormRelatorioListaApenado::TFormRelatorioListaApenado(const QString& titulo, const QString& nome,
                                                       const QString& sql, bool paisagem)
    : sqlApenado(Sessao().Conexao, central_apenados::kSqlApenado), sqlLista_(sql) {
    const double largura = paisagem ? 277 : 190;
    if (paisagem) {
        rel.Paisagem();
        // The base lays the head out for portrait pages.
        Titulo->ret.setWidth(largura);
        // The two system fields keep 50 units up to the right edge: 277 - 50 = 227 on a landscape
        // page.
        QRSysData1->ret.moveLeft(largura - 50);
        QRSysData2->ret.moveLeft(largura - 50);
    }
    Titulo->texto = titulo;
    QRBand1->Altura(52);
    QRBand1->Rotulo(QStringLiteral("Informações do Apenado"), 0, 23, 80, 5).Negrito();
    // Left edge of the block's right half: 114 on a portrait page, 166.2 on a landscape one. The
    // widths below derive from it so that the block fits both. In portrait the RG caption starts
    // at 114 + 42 = 156, its value at 164, and the value's width of 190 - 114 - 50 = 26 ends it
    // exactly at 190.
    const double meio = largura * 0.6;
    const struct {
        const char* rotulo;
        const char* coluna;
        double x, y, larguraRotulo, larguraValor;
        bool data;
    } blocos[] = {
        {"Nome:", "strApenado", 0, 29, 24, meio - 26, false},
        {"CPF:", "strCPF", meio, 29, 10, 30, false},
        {"RG:", "strRG", meio + 42, 29, 8, largura - meio - 50, false},
        {"Nome do Pai:", "strPai", 0, 34, 24, meio - 26, false},
        {"Data de Nascimento:", "dtaDataNascimento", meio, 34, 34, 20, true},
        {"Nome da Mãe:", "strMae", 0, 39, 24, meio - 26, false},
        {"Status:", "strApenadoStatus", meio, 39, 14, largura - meio - 14, false},
    };
    for (const auto& b : blocos) {
        QRBand1->Rotulo(QString::fromUtf8(b.rotulo), b.x, b.y, b.larguraRotulo, 5)
            .Negrito()
            .Tamanho(8);
        // A formula, because the value comes from sqlApenado and not from the list's row. The
        // "apenado." prefix keeps the name distinct from a list column of the same name: the list
        // of parties also has strPai and strMae.
        QRBand1
            ->Formula(CampoApenado(b.coluna, b.data), b.x + b.larguraRotulo, b.y, b.larguraValor, 5)
            .Nome(QStringLiteral("apenado.") + QString::fromLatin1(b.coluna))
            .Tamanho(8);
    }
    // Kept in a member so that the caption stays reachable after construction. It ends at 46 + 5 =
    // 51, inside the band's height of 52.
    secao = &QRBand1->Rotulo(nome, 0, 46, largura, 5).Negrito().Nome(QStringLiteral("secao"));
    rel.CabecalhoColunas().Altura(6).Linha(0, 5.5, largura, 5.5);
    QRBand2->Altura(5);
}

// The convict's register, from its own query.
relatorio::Formula TFormRelatorioListaApenado::CampoApenado(const char* coluna, bool data) {
    // The lambda keeps `this` and the bare pointer `coluna`, and is evaluated later. It must not
    // outlive the report, and the column name has to be a string that lives as long, such as the
    // literals passed here.
    return [this, coluna, data](const relatorio::Contexto&) -> QString {
        // A register not opened yet, or a convict not found, prints as blanks.
        if (!sqlApenado.Active() || sqlApenado.IsEmpty()) return {};
        const auto campo = sqlApenado.FieldByName(QString::fromLatin1(coluna));
        // A null date prints blank. The pattern belongs to QDateTime, where MM is the month and mm
        // the minutes, unlike the "dd/mm/yyyy" given to Formato on the fields.
        if (data)
            return campo.IsNull() ? QString()
                                  : campo.AsDateTime().toString(QStringLiteral("dd/MM/yyyy"));
        return campo.AsString();
    };
}

// May be called again for another convict: both queries are closed before the statement and the
// parameters change. The register is opened first, then the list.
void TFormRelatorioListaApenado::Abrir(int apenadoId) {
    for (Query* q : {&sqlApenado, &sqlPrincipal}) q->Close();
    sqlPrincipal.setSql(sqlLista_);
    // Both statements get the same two parameters, so a new list statement needs :intApenadoId and
    // :intMunicipioComarcaId even if one of them matters little to it.
    for (Query* q : {&sqlApenado, &sqlPrincipal}) {
        q->ParamByName("intApenadoId") = apenadoId;
        q->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        q->Open();
    }
}

namespace {

void Colunas(TFormRelatorioListaApenado& r, std::initializer_list<Coluna> colunas) {
    auto& cabecalho = r.rel.CabecalhoColunas();
    for (const Coluna& c : colunas) {
        cabecalho.Rotulo(QString::fromUtf8(c.titulo), c.x, 0, c.largura, 5).Negrito().Tamanho(8);
        // The heading is already placed at this point; without a field there is nothing to add to
        // the line.
        if (!c.campo) continue;
        auto& campo = r.QRBand2->Campo(QString::fromLatin1(c.campo), c.x, 0, c.largura, 4.5)
                          .Nome(QString::fromLatin1(c.campo))
                          .Tamanho(8);
        if (c.data) campo.Formato(QStringLiteral("dd/mm/yyyy"));
    }
}

}  // namespace

TFormRelatorioListaDePartesVinculadas::TFormRelatorioListaDePartesVinculadas()
    : TFormRelatorioListaApenado(QStringLiteral("RELATÓRIO DE PARTES VINCULADAS A APENADO"),
                                 QStringLiteral("Partes Vinculados ao Apenado"),
                                 central_apenados::kSqlVinculados, false) {
    // Neighbouring columns are one unit apart (0 + 18 = 18, the next starts at 19) and the last
    // ends at 143 + 47 = 190, the portrait width. Widening one means taking the space from
    // another.
    Colunas(*this, {{"Código", "intParteId", 0, 18},
                    {"Nome Parte", "strParte", 19, 75},
                    {"Nome Pai", "strPai", 95, 47},
                    {"Nome Mãe", "strMae", 143, 47}});
}

TFormRelatorioListaProcessosVinculados::TFormRelatorioListaProcessosVinculados()
    : TFormRelatorioListaApenado(QStringLiteral("RELATÓRIO DE PROCESSOS VINCULADOS A APENADO"),
                                 QStringLiteral("Processos Vinculados"),
                                 central_apenados::kSqlProcessos, true) {
    // The columns fill the landscape width: the last ends at 227 + 50 = 277. Anos, Meses and Dias
    // run from 143 to 173, the 30 units that the "Pena" caption is centred over, so moving them
    // means moving that caption too.
    Colunas(*this, {{"Nº Processo", "strNumeroProcessoVEC", 0, 30},
                    {"Nº Proc Origem", "ProcessoOrigem", 31, 34},
                    {"Status", "strProcessoVECStatus", 66, 26},
                    {"Origem", "strMunicipio", 93, 30},
                    {"Instauração", "dtaProcessoVEC", 124, 18, true},
                    {"Anos", "intPenaAno", 143, 9},
                    {"Meses", "intPenaMes", 153, 10},
                    {"Dias", "intPenaDia", 164, 9},
                    {"Parte", "strParte", 174, 52},
                    {"Obs:", "strObservacao", 227, 50}});
    // "Pena" over its three columns.
    QRBand1->Rotulo(QStringLiteral("Pena"), 143, 46, 30, 5).Negrito().Tamanho(8).Centro();
}

TFormRelatorioListaMovimentacaoApenado::TFormRelatorioListaMovimentacaoApenado()
    : TFormRelatorioListaApenado(QStringLiteral("RELATÓRIO DE MOVIMENTAÇÕES DE APENADO"),
                                 QStringLiteral("Movimentações do Apenado"),
                                 central_apenados::kSqlMovimentacao, true) {
    // The third column has no field: its value joins two dates and comes from the formula below,
    // which has to repeat the same position, 83, and width, 40.
    Colunas(*this, {{"Tipo Movimentacao", "strTipoMovimentacaoVEC", 0, 55},
                    {"Data Movimentacao", "dtaMovimentacaoVEC", 56, 26, true},
                    {"Data ou Período", nullptr, 83, 40},
                    {"Dias Remidos", "intDiasRemidos", 124, 18},
                    {"Regime Pena", "strRegimePena", 143, 35},
                    {"Complemento", "strMovimentacaoVEC", 179, 98}});
    // A movement of one day shows it; one of a period both ends.
    QRBand2
        ->Formula(
            [](const relatorio::Contexto& c) {
                // Turns a null date into an empty text, which the test on `termino` relies on.
                const auto dia = [&](QAnyStringView coluna) {
                    const auto campo = c.Campo(coluna);
                    return campo.IsNull()
                               ? QString()
                               : campo.AsDateTime().toString(QStringLiteral("dd/MM/yyyy"));
                };
                const QString inicio = dia(u"dtaInicio");
                const QString termino = dia(u"dtaTermino");
                // With a start of 01/03/2020 and no end the line shows "01/03/2020"; with an end
                // of 10/03/2020 it shows "01/03/2020 / 10/03/2020".
                if (termino.isEmpty()) return inicio;
                return inicio + QStringLiteral(" / ") + termino;
            },
            83, 0, 40, 4.5)
        .Nome(QStringLiteral("periodo"))
        .Tamanho(8);
}

// Uses the line band as a whole page of captions and values instead of a table, which works
// because the benefit query gives one row.
TFormRelatorioBeneficioPenaApenado::TFormRelatorioBeneficioPenaApenado()
    : TFormRelatorioListaApenado(QStringLiteral("RELATÓRIO DE BENFÍCIOS DE PENA"),
                                 QStringLiteral("Resumo da Pena"), central_apenados::kSqlBeneficios,
                                 false) {
    // One row, the convict's: no count under it.
    QRLabel4->Visivel(false);
    QRExpr1->Visivel(false);
    // Each line: a label and its value, from the register (apenado) or from
    // the benefit row.
    const struct {
        const char* rotulo;
        const char* coluna;
        // True reads the column from sqlApenado through CampoApenado, false from the row of
        // sqlPrincipal. A column moved from one statement to the other needs this flag changed as
        // well.
        bool doApenado;
        bool data;
    } resumo[] = {
        {"Regime Pena:", "strRegimePena", true, false},
        {"Início Pena:", "dtaInicioPena", true, true},
        {"Término Pena:", "dtaTerminoPena", true, true},
        {"Anos:", "intPenaAno", true, false},
        {"Meses:", "intPenaMes", true, false},
        {"Dias:", "intPenaDia", true, false},
        {"Pena em Dias:", "intPenaEmDias", false, false},
        {"Local de Cumprimento da Pena:", "strLocalCumprimentoPena", true, false},
        {"Total de Dias Remidos:", "intDiasRemidos", true, false},
        {"Total de Dias Foragido:", "intDiasForagido", true, false},
        {"Total de Dias em Sursis:", "intDiasSursis", true, false},
        {"Dias Cumpridos:", "intDiasCumpridos", false, false},
        {"Dias a Cumprir:", "intDiasQueFaltam", false, false},
        {"Início Pena para Cálculo de Benefícios:", "dtaParaCalculo", false, true},
        {"Término Pena Recalculado:", "dtaTerminoPenaRecalculado", false, true},
    };
    // Running top of the next line; everything below is placed from it, so a line added to a table
    // pushes the rest down. The 15 lines of the summary take it to 75, the benefits caption lands
    // on 78 and the first fraction on 84.
    double y = 0;
    for (const auto& r : resumo) {
        QRBand2->Rotulo(QString::fromUtf8(r.rotulo), 0, y, 70, 5).Negrito().Tamanho(8);
        auto& valor = r.doApenado ? QRBand2->Formula(CampoApenado(r.coluna, r.data), 71, y, 119, 5)
                                  : QRBand2->Campo(QString::fromLatin1(r.coluna), 71, y, 119, 5);
        valor.Nome(QString::fromLatin1(r.coluna)).Tamanho(8);
        // CampoApenado already answers a date as finished text, so only a date read straight from
        // the benefit row needs the format.
        if (r.data && !r.doApenado) valor.Formato(QStringLiteral("dd/mm/yyyy"));
        y += 5;
    }
    y += 3;
    QRBand2->Rotulo(QStringLiteral("Cálculo de Benefícios"), 0, y, 190, 5).Negrito();
    y += 6;
    const struct {
        const char* fracao;
        const char* data;
        const char* dias;
    } fracoes[] = {{"1/6", "dtaUmSexto", "intDiasUmSexto"},
                   {"2º 1/6", "dtaUmSexto2", "intDiasUmSexto2"},
                   {"1/5", "dtaUmQuinto", "intDiasUmQuinto"},
                   {"1/4", "dtaUmQuarto", "intDiasUmQuarto"},
                   {"1/3", "dtaUmTerco", "intDiasUmTerco"},
                   {"2/5", "dtaDoisQuintos", "intDiasDoisQuintos"},
                   {"1/2", "dtaUmMeio", "intDiasUmMeio"},
                   {"3/5", "dtaTresQuintos", "intDiasTresQuintos"},
                   {"2/3", "dtaDoisTercos", "intDiasDoisTercos"}};
    // Each fraction takes one line with two pairs: the date on the left and the days on the right,
    // both named after their columns.
    for (const auto& f : fracoes) {
        QRBand2
            ->Rotulo(QStringLiteral("Data Término para %1:").arg(QString::fromUtf8(f.fracao)), 0, y,
                     45, 5)
            .Negrito()
            .Tamanho(8);
        QRBand2->Campo(QString::fromLatin1(f.data), 46, y, 25, 5)
            .Nome(QString::fromLatin1(f.data))
            .Formato(QStringLiteral("dd/mm/yyyy"))
            .Tamanho(8);
        QRBand2
            ->Rotulo(QStringLiteral("Dias Término para %1:").arg(QString::fromUtf8(f.fracao)), 80,
                     y, 45, 5)
            .Negrito()
            .Tamanho(8);
        QRBand2->Campo(QString::fromLatin1(f.dias), 126, y, 25, 5)
            .Nome(QString::fromLatin1(f.dias))
            .Tamanho(8);
        y += 5;
    }
    y += 3;
    // Left empty here; QuickRepBeforePrint fills it when the report is about to run.
    impresso =
        &QRBand2->Rotulo(QString(), 0, y, 190, 5).Nome(QStringLiteral("impresso")).Tamanho(8);
    // Set last, since the height depends on all the lines placed: with nine fractions the note
    // lies at 132 and the band is 138 high.
    QRBand2->Altura(y + 6);
}

// The date and time of printing are the server's.
void TFormRelatorioBeneficioPenaApenado::QuickRepBeforePrint() {
    TFormRelatorioListaApenado::QuickRepBeforePrint();
    // Both texts come from a single statement, so date and time belong to the same instant even
    // around midnight. A select without a table gives one row, so no test for an empty result is
    // needed.
    Query agora(Sessao().Conexao, QStringLiteral("select to_char(now(), 'DD/MM/YYYY') as data,"
                                                 " to_char(now(), 'HH24:MI:SS') as hora"));
    agora.Open();
    // Replaces the whole text, so printing again shows the new time and does not add to the old
    // one.
    impresso->texto = QStringLiteral("Observação: Impresso em ") +
                      agora.FieldByName("data").AsString() + QStringLiteral(" às ") +
                      agora.FieldByName("hora").AsString();
}

namespace relatorios_apenado {

// Both lambdas use this function's locals by reference, so they have to run before LancarRelatorio
// returns.
bool Imprimir(QWidget* dono, Lista lista, int apenadoId,
              const std::function<void(TFormRelatorioBasico&)>& mostrar) {
    bool mostrado = false;
    lancamento::LancarRelatorio(
        [&]() -> std::unique_ptr<TFormRelatorioBasico> {
            std::unique_ptr<TFormRelatorioListaApenado> r;
            // Each value of Lista needs its case: `r` starts out null and is used right after the
            // switch.
            switch (lista) {
                case Lista::Partes:
                    r = std::make_unique<TFormRelatorioListaDePartesVinculadas>();
                    break;
                case Lista::Processos:
                    r = std::make_unique<TFormRelatorioListaProcessosVinculados>();
                    break;
                case Lista::Movimentacoes:
                    r = std::make_unique<TFormRelatorioListaMovimentacaoApenado>();
                    break;
                case Lista::Beneficios:
                    r = std::make_unique<TFormRelatorioBeneficioPenaApenado>();
                    break;
            }
            // Opened inside the maker, so that a failing query counts as a failure to make the
            // report and `mostrado` stays false.
            r->Abrir(apenadoId);
            return r;
        },
        [&](TFormRelatorioBasico& r) {
            // Set before the display starts: the answer tells that a report was made and handed
            // over, not how the display ended.
            mostrado = true;
            if (mostrar)
                mostrar(r);
            else
                r.Visualizar(dono);
        });
    return mostrado;
}

}  // namespace relatorios_apenado
