/*
 * Builds the printed page of each of the eight writ reports and fills it from a filter. The base
 * constructor adds the caption lines shared by all kinds, then each derived constructor lays out
 * its own bands, groups and totals on the inherited members, so it can hide or rename what the
 * base made. Preparar comes after construction: it puts the statement on sqlPrincipal and writes
 * the captions over whatever the constructors left there. Bands name query columns by string, so a
 * layout and the statement of its kind must change together. NovoRelatorioMandados picks the class
 * for a kind, and the productivity report can also turn its rows into CSV.
 */
#include "writs/RelatoriosMandadosLayouts.h"

#include <stdexcept>

#include "framework/ArquivoCsv.h"

using namespace relatorio_mandados;

namespace {

using relatorio::Banda;
using relatorio::Contexto;
using relatorio::Grupo;
using relatorio::Texto;

// Width of the printable A4 page, portrait and landscape, in mm.
constexpr double kRetrato = 190;
// A4 is 210 by 297 mm, so both widths leave 20 mm for the two side margins together. The column
// widths of a report have to add up to no more than the width of its orientation.
constexpr double kPaisagem = 277;

// Bold label 5 mm high. It returns the element itself, so a caller can go on chaining, as the
// numeric headings do with Direita(). A null nome leaves the element unnamed.
Texto& Negrito(Banda& banda, const QString& texto, double x, double y, double largura,
               const char* nome = nullptr) {
    Texto& t = banda.Rotulo(texto, x, y, largura, 5).Negrito();
    if (nome) t.Nome(QString::fromLatin1(nome));
    return t;
}

// Detail cell for one query column; the column name also becomes the element's name. At 0.5 mm
// down and 4 mm high it ends at 4.5 mm, inside the 5 mm detail bands used below.
Texto& Coluna(Banda& banda, const char* campo, double x, double largura) {
    return banda.Campo(QString::fromLatin1(campo), x, 0.5, largura, 4)
        .Nome(QString::fromLatin1(campo));
}

}  // namespace

// ---------------------------------------------------------------- the common page

TFormRelatorioMandados::TFormRelatorioMandados() {
    // The captions sit on a child band of QRBand1. Three lines of 5 mm at 0, 5 and 10 fill 15 of
    // its 16 mm, so a fourth line needs more height.
    bndFiltro = &QRBand1->Filha().Altura(16);
    // The labels start empty and are kept as pointers, because Preparar fills them later and
    // derived constructors hide, rename or alias them.
    lblSecretaria =
        &bndFiltro->Rotulo(QString(), 0, 0, 130, 5).Nome(QStringLiteral("lblSecretaria"));
    TipoMandado = &bndFiltro->Rotulo(QString(), 0, 5, 130, 5).Nome(QStringLiteral("TipoMandado"));
    lblPeriodo = &bndFiltro->Rotulo(QString(), 0, 10, 130, 5).Nome(QStringLiteral("lblPeriodo"));
    // Starting point for the closing total line. Kinds 1, 4, 6 and 7 hide QRExpr1 and put sums of
    // their own on QRBand3; the others keep it.
    QRLabel4->texto = QStringLiteral("TOTAL GERAL:");
    QRLabel4->ret.setWidth(30);
    QRExpr1->ret.moveLeft(32);
}

// filtro.Tipo must be the kind this object was built for, since the bands name the columns of that
// kind's statement. MontarConsulta runs first and throws for a kind outside 1 to 8, so in that
// case neither the query nor the captions have been touched.
void TFormRelatorioMandados::Preparar(const FiltroMandados& filtro) {
    AplicarConsulta(MontarConsulta(filtro), sqlPrincipal);
    lblSecretaria->texto = LegendaSecretaria(filtro);
    TipoMandado->texto = LegendaTipoMandado(filtro);
    lblPeriodo->texto = LegendaPeriodo(filtro);
}

// Lays bold titles side by side from the left edge; each one starts where the widths before it
// end. Widths 16, 12 and 20 give x = 0, 16 and 28, and the next title starts at 48. The detail
// cells repeat these positions by hand, so a changed width means moving every later Coluna of that
// report too.
void TFormRelatorioMandados::Cabecalhos(
    Banda& banda, double y, std::initializer_list<std::pair<const char*, double>> titulos) {
    double x = 0;
    for (const auto& [titulo, largura] : titulos) {
        // The titles come from UTF-8 literals because they carry accents, unlike the plain column
        // names that Coluna reads as Latin-1.
        banda.Rotulo(QString::fromUtf8(titulo), x, y, largura, 4).Negrito().Tamanho(8);
        x += largura;
    }
}

// ---------------------------------------------------------------- 1

TFormRelatorioOficiaisJusticaMandados::TFormRelatorioOficiaisJusticaMandados() {
    Titulo->texto = QStringLiteral("Relatório de Quantitativo de Mandados por Oficial de Justiça");
    Banda& colunas = rel.CabecalhoColunas().Altura(6);
    Negrito(colunas, QStringLiteral("Oficial de Justiça"), 0, 0.5, 120);
    Negrito(colunas, QStringLiteral("Quantidade"), 150, 0.5, 40).Direita();
    // One group per bailiff, whose rows are his geographic zones with a ready-made quantity in
    // TOTAL. The group must exist before Somar, which takes its address.
    Grupo& porOficial = rel.AgruparPor(QStringLiteral("strOficialJustica")).RepetirCabecalho();
    Banda& cabecalho = porOficial.Cabecalho().Altura(6);
    Negrito(cabecalho, QStringLiteral("QUANT."), 0, 0.5, 20);
    cabecalho.Campo(QStringLiteral("strOficialJustica"), 20, 0.5, 150, 5)
        .Nome(QStringLiteral("strOficialJustica"))
        .Negrito();
    QRBand2->Altura(5);
    Coluna(*QRBand2, "strZonaGeografica", 20, 120);
    Coluna(*QRBand2, "TOTAL", 150, 40).Direita();
    // Passing the group keeps this sum to one bailiff, while the sum made further down without a
    // group covers the whole report. Rows of 3 and 5 give 8 here, where a count of rows would give
    // 2.
    relatorio::Total& doOficial = rel.Somar(QStringLiteral("TOTAL"), &porOficial);
    Banda& rodape = porOficial.Rodape().Altura(7);
    rodape.ValorTotal(doOficial, QStringLiteral("0"), 150, 0.5, 40, 5)
        .Nome(QStringLiteral("TotalOficial"))
        .Negrito()
        .Direita();
    rodape.Linha(0, 6, kRetrato, 6);
    relatorio::Total& geral = rel.Somar(QStringLiteral("TOTAL"));
    // The general sum of TOTAL takes the place of the inherited expression on the same band.
    QRExpr1->Visivel(false);
    QRBand3->ValorTotal(geral, QStringLiteral("0"), 150, 1, 40, 5)
        .Nome(QStringLiteral("TotalGeral"))
        .Negrito()
        .Direita();
}

// The suffix is added to the title set by the constructor, not to a fresh one, so Preparar is
// meant to run once per object.
void TFormRelatorioOficiaisJusticaMandados::Preparar(const FiltroMandados& filtro) {
    TFormRelatorioMandados::Preparar(filtro);
    if (filtro.Urgentes) Titulo->texto += QStringLiteral(" - Urgentes");
}

// ---------------------------------------------------------------- 2

TFormRelatorioSecretariaMandadosNaoDevolvidos::TFormRelatorioSecretariaMandadosNaoDevolvidos() {
    // The title was sized by the base page, so it has to be widened along with the turn to
    // landscape.
    rel.Paisagem();
    Titulo->ret.setWidth(kPaisagem);
    Titulo->texto = QStringLiteral("Relatório de Mandados não Devolvidos pelo Oficial de Justiça");
    // Groups nest in the order they are created: the office outside, its bailiffs inside. Swapping
    // the two calls would turn the report around.
    Grupo& porCartorio = rel.AgruparPor(QStringLiteral("strCartorio")).RepetirCabecalho();
    porCartorio.Cabecalho()
        .Altura(6)
        .Campo(QStringLiteral("strCartorio"), 0, 0.5, 200, 5)
        .Nome(QStringLiteral("strCartorio"))
        .Negrito();
    Grupo& porOficial = rel.AgruparPor(QStringLiteral("strOficialJustica")).RepetirCabecalho();
    // The 11 mm hold two lines: the name from 0.5 to 5.5 and the column titles from 6 to 10.
    Banda& oficial = porOficial.Cabecalho().Altura(11);
    // A formula instead of a plain field, because the printed name depends on two columns: the
    // bailiff's name and whether he takes part in the central of writs.
    oficial
        .Formula(
            [](const Contexto& c) {
                return NomeOficialDoRelatorio(c.Texto(u"strOficialJustica"),
                                              c.Texto(u"bolParticipaCentralMandados"));
            },
            0, 0.5, 200, 5)
        .Nome(QStringLiteral("lblOficialJustica"))
        .Negrito();
    // These twelve widths add up to exactly 277 mm, the full landscape page, so widening one
    // column means narrowing another.
    Cabecalhos(oficial, 6,
               {{"Mandado", 16},
                {"Data Envio", 20},
                {"Prazo", 12},
                {"Atraso", 12},
                {"Dias AA", 12},
                {"Processo", 45},
                {"Num. Antigo", 18},
                {"Distrito", 25},
                {"Grupo Documento", 30},
                {"Título Documento", 35},
                {"Distribuição", 22},
                {"Última situação", 30}});
    QRBand2->Altura(5);
    Coluna(*QRBand2, "intMandadoId", 0, 16);
    Coluna(*QRBand2, "dtaEnvio", 16, 20);
    Coluna(*QRBand2, "intPrazo", 36, 12);
    // The delay shows only once there is one.
    QRBand2
        ->Formula(
            [](const Contexto& c) {
                // Null, zero and negative values all leave the cell empty: 3 prints "3", while 0
                // or -2 prints nothing. The null test comes first, so the number is read only when
                // there is one.
                const auto atraso = c.Campo(u"IntDiasCriacao");
                return !atraso.IsNull() && atraso.AsInteger() > 0 ? atraso.AsString() : QString();
            },
            48, 0.5, 12, 4)
        .Nome(QStringLiteral("IntDiasCriacao"));
    Coluna(*QRBand2, "IntDiasParaAudiencia", 60, 12);
    Coluna(*QRBand2, "strNumeroUnico", 72, 45);
    Coluna(*QRBand2, "intProcessoId", 117, 18);
    Coluna(*QRBand2, "strZonaGeografica", 135, 25);
    Coluna(*QRBand2, "strGrupo", 160, 30);
    Coluna(*QRBand2, "strTitulo", 190, 35);
    // The format leaves out the time of day.
    Coluna(*QRBand2, "dtaDistribuicao", 225, 22).Formato(QStringLiteral("dd/mm/yyyy"));
    Coluna(*QRBand2, "strMandadoHistoricoSituacao", 247, 30);
    Banda& rodapeOficial = porOficial.Rodape().Altura(6);
    Negrito(rodapeOficial, QStringLiteral("Total oficial:"), 0, 0.5, 30);
    // Counts the rows of the group instead of summing a column, because here a row is one writ and
    // not a quantity.
    rodapeOficial.ValorTotal(rel.Contar(&porOficial), QStringLiteral("0"), 30, 0.5, 20, 5)
        .Nome(QStringLiteral("TotalOficial"))
        .Negrito();
    Banda& rodapeCartorio = porCartorio.Rodape().Altura(6);
    Negrito(rodapeCartorio, QStringLiteral("Total secretaria:"), 0, 0.5, 30);
    rodapeCartorio.ValorTotal(rel.Contar(&porCartorio), QStringLiteral("0"), 30, 0.5, 20, 5)
        .Nome(QStringLiteral("TotalSecretaria"))
        .Negrito();
    // Hung on QRBand3 as a child band, so the legend goes with the closing total and not with
    // every page heading.
    Banda& legenda = QRBand3->Filha().Altura(10);
    legenda.Rotulo(QStringLiteral("Legenda: Dias AA = Dias até a audiência"), 0, 0, kPaisagem, 4)
        .Tamanho(8);
    legenda
        .Rotulo(QStringLiteral("Atraso calculado conforme data do envio da sercretaria ao Oficial "
                               "de Justiça ou  Central de Mandados (quando houver)."),
                0, 5, kPaisagem, 4)
        .Tamanho(8);
}

// ---------------------------------------------------------------- 3

TFormRelatorioOficiaisJusticaMandadosUrgentes::TFormRelatorioOficiaisJusticaMandadosUrgentes() {
    Titulo->texto = QStringLiteral("Relatório de Mandados por Oficial de Justiça");
    // The office is a column of each row in this report, so the caption line is hidden. The base
    // Preparar still writes its text, which does no more than stay unseen.
    lblSecretaria->Visivel(false);
    Grupo& porOficial = rel.AgruparPor(QStringLiteral("strOficialJustica")).RepetirCabecalho();
    Banda& oficial = porOficial.Cabecalho().Altura(11);
    oficial.Campo(QStringLiteral("strOficialJustica"), 0, 0.5, kRetrato, 5)
        .Nome(QStringLiteral("strOficialJustica"))
        .Negrito();
    // The widths add up to 190 mm, the full portrait page, and their running sums are the x
    // positions of the detail cells below: 16, 28, 48, 93, 110, 145 and 165.
    Cabecalhos(oficial, 6,
               {{"Mandado", 16},
                {"Prazo", 12},
                {"Distrib.", 20},
                {"Processo", 45},
                {"Nº Antigo", 17},
                {"Secretaria", 35},
                {"Distrito", 20},
                {"Situação Atual", 25}});
    QRBand2->Altura(5);
    Coluna(*QRBand2, "intMandadoId", 0, 16);
    Coluna(*QRBand2, "intPrazo", 16, 12);
    Coluna(*QRBand2, "dtaDistribuicao", 28, 20).Formato(QStringLiteral("dd/mm/yyyy"));
    Coluna(*QRBand2, "strNumeroUnico", 48, 45);
    Coluna(*QRBand2, "intProcessoId", 93, 17);
    Coluna(*QRBand2, "strcartorio", 110, 35);
    Coluna(*QRBand2, "strZonaGeografica", 145, 20);
    Coluna(*QRBand2, "ultimasituacao", 165, 25);
    Banda& rodape = porOficial.Rodape().Altura(6);
    Negrito(rodape, QStringLiteral("Total oficial:"), 0, 0.5, 30);
    rodape.ValorTotal(rel.Contar(&porOficial), QStringLiteral("0"), 30, 0.5, 20, 5)
        .Nome(QStringLiteral("TotalOficial"))
        .Negrito();
}

// ---------------------------------------------------------------- 4

TFormRelatorioQuantidadePartesIntimadas::TFormRelatorioQuantidadePartesIntimadas() {
    Titulo->texto = QStringLiteral("Quantitativo de Partes Intimadas por Oficial de Justiça");
    // No groups here: each row already carries a bailiff's two quantities, so a single heading
    // over the columns is enough.
    Banda& colunas = rel.CabecalhoColunas().Altura(6);
    Negrito(colunas, QStringLiteral("Oficial de Justiça"), 0, 0.5, 100);
    Negrito(colunas, QStringLiteral("Intimadas"), 100, 0.5, 30).Direita();
    Negrito(colunas, QStringLiteral("Não Intimadas"), 130, 0.5, 30).Direita();
    Negrito(colunas, QStringLiteral("Total"), 160, 0.5, 30).Direita();
    QRBand2->Altura(5);
    Coluna(*QRBand2, "strOficialJustica", 0, 100);
    Coluna(*QRBand2, "QtdIntimada", 100, 30).Direita();
    Coluna(*QRBand2, "QtdNaoIntimada", 130, 30).Direita();
    // The row total is not read from a column; it is added up from the two quantities as the row
    // prints. A row with 5 and 2 shows 7.
    QRBand2
        ->Formula(
            [](const Contexto& c) {
                return QString::number(c.Campo(u"QtdIntimada").AsInteger() +
                                       c.Campo(u"QtdNaoIntimada").AsInteger());
            },
            160, 0.5, 30, 4)
        .Nome(QStringLiteral("TotalLinha"))
        .Direita();
    // The grand total of both columns is gathered by hand, one printed row at a time. Rows of 5
    // and 2, then 3 and 0, take somaTotal_ to 7 and then 10. The lambda holds this, so the object
    // must stay at the same address while the report runs; the unique_ptr from
    // NovoRelatorioMandados gives it that.
    QRBand2->AposImprimir([this](relatorio::EventoBanda& e) {
        somaTotal_ += e.contexto.Campo(u"QtdIntimada").AsInteger() +
                      e.contexto.Campo(u"QtdNaoIntimada").AsInteger();
    });
    QRExpr1->Visivel(false);
    QRBand3
        ->ValorTotal(rel.Somar(QStringLiteral("QtdIntimada")), QStringLiteral("0"), 100, 1, 30, 5)
        .Nome(QStringLiteral("TotalIntimadas"))
        .Negrito()
        .Direita();
    QRBand3
        ->ValorTotal(rel.Somar(QStringLiteral("QtdNaoIntimada")), QStringLiteral("0"), 130, 1, 30,
                     5)
        .Nome(QStringLiteral("TotalNaoIntimadas"))
        .Negrito()
        .Direita();
    // The "0" is a placeholder. The real figure is known only after the last row, so the handler
    // below writes it just before the band prints.
    SomaTotal = &QRBand3->Rotulo(QStringLiteral("0"), 160, 1, 30, 5)
                     .Nome(QStringLiteral("SomaTotal"))
                     .Negrito()
                     .Direita();
    QRBand3->AntesDeImprimir(
        [this](relatorio::EventoBanda&) { SomaTotal->texto = QString::number(somaTotal_); });
}

// Clears the sum at the start of a run. Without this a second run of the same object, such as a
// print after a preview, would go on from the first one's total and show 20 instead of 10.
void TFormRelatorioQuantidadePartesIntimadas::QuickRepBeforePrint() {
    TFormRelatorioMandados::QuickRepBeforePrint();
    somaTotal_ = 0;
}

// ---------------------------------------------------------------- 5

TFormRelatorioExpedienteEntregueOficial::TFormRelatorioExpedienteEntregueOficial() {
    rel.Paisagem();
    Titulo->ret.setWidth(kPaisagem);
    Titulo->texto = QStringLiteral("EXPEDIENTES ENTREGUES AO OFICIAL DE JUSTIÇA");
    Grupo& porOficial = rel.AgruparPor(QStringLiteral("strOficialJustica")).RepetirCabecalho();
    Banda& oficial = porOficial.Cabecalho().Altura(11);
    Negrito(oficial, QStringLiteral("Oficial(a) de Justiça:"), 0, 0.5, 40);
    oficial.Campo(QStringLiteral("strOficialJustica"), 40, 0.5, 200, 5)
        .Nome(QStringLiteral("strOficialJustica"))
        .Negrito();
    // The widths add up to 272 mm, 5 short of the landscape page, which is all the room left for
    // widening a column.
    Cabecalhos(oficial, 6,
               {{"Processo", 50},
                {"Número Antigo", 25},
                {"Expediente", 22},
                {"Grupo", 40},
                {"Dta Geração Expediente", 40},
                {"Data da Entrega", 35},
                {"Dias Entrega", 22},
                {"Prazo", 18},
                {"Urgente", 20}});
    QRBand2->Altura(5);
    Coluna(*QRBand2, "strNumeroUnico", 0, 50);
    Coluna(*QRBand2, "intProcessoId", 50, 25);
    Coluna(*QRBand2, "intMandadoId", 75, 22);
    Coluna(*QRBand2, "strGrupo", 97, 40);
    // In this notation mm is the month, so the minutes are written nn.
    Coluna(*QRBand2, "dtaMandadoExpedido", 137, 40).Formato(QStringLiteral("dd/mm/yyyy hh:nn"));
    Coluna(*QRBand2, "dtaMandadoHistorico", 177, 35).Formato(QStringLiteral("dd/mm/yyyy hh:nn"));
    Coluna(*QRBand2, "intDias", 212, 22);
    Coluna(*QRBand2, "intPrazo", 234, 18);
    Coluna(*QRBand2, "bolMandadoUrgente", 252, 20);
    Banda& rodape = porOficial.Rodape().Altura(6);
    Negrito(rodape, QStringLiteral("Total oficial:"), 0, 0.5, 30);
    rodape.ValorTotal(rel.Contar(&porOficial), QStringLiteral("0"), 30, 0.5, 20, 5)
        .Nome(QStringLiteral("TotalOficial"))
        .Negrito();
    // Replaces only the base page's wording; QRExpr1 stays visible beside it.
    QRLabel4->texto = QStringLiteral("Total:");
}

// ---------------------------------------------------------------- 6

TFormRelatorioSituacaoMandadosVara::TFormRelatorioSituacaoMandadosVara() {
    Titulo->texto = QStringLiteral("Relatório Quantitativo de Situação Mandados por Secretaria");
    // Of the three caption lines only the period remains. The office is the group heading here,
    // and the base Preparar goes on writing the two hidden labels.
    lblSecretaria->Visivel(false);
    TipoMandado->Visivel(false);
    // Only the element's name changes. The pointer is the same, so the base Preparar still finds
    // the label.
    lblPeriodo->Nome(QStringLiteral("periodo"));
    Grupo& porVara = rel.AgruparPor(QStringLiteral("strVara"));
    Banda& vara = porVara.Cabecalho().Altura(11);
    vara.Campo(QStringLiteral("strVara"), 0, 0.5, kRetrato, 5)
        .Nome(QStringLiteral("strVara"))
        .Negrito();
    Negrito(vara, QStringLiteral("Situação Mandado"), 0, 6, 120);
    Negrito(vara, QStringLiteral("Quantidade"), 150, 6, 40).Direita();
    QRBand2->Altura(5);
    Coluna(*QRBand2, "strMandadoHistoricoSituacao", 0, 150);
    Coluna(*QRBand2, "Quantidade", 150, 40).Direita();
    Banda& rodape = porVara.Rodape().Altura(6);
    Negrito(rodape, QStringLiteral("Total Vara"), 0, 0.5, 40);
    // Each row is a situation with its own Quantidade, so the office total sums that column;
    // counting rows would give the number of situations.
    rodape
        .ValorTotal(rel.Somar(QStringLiteral("Quantidade"), &porVara), QStringLiteral("0"), 150,
                    0.5, 40, 5)
        .Nome(QStringLiteral("TotalVara"))
        .Negrito()
        .Direita();
    QRLabel4->texto = QStringLiteral("Total Geral");
    QRExpr1->Visivel(false);
    QRBand3->ValorTotal(rel.Somar(QStringLiteral("Quantidade")), QStringLiteral("0"), 150, 1, 40, 5)
        .Nome(QStringLiteral("TotalGeral"))
        .Negrito()
        .Direita();
}

// Adds nothing to the base: the period, its only visible caption, is already filled there.
void TFormRelatorioSituacaoMandadosVara::Preparar(const FiltroMandados& filtro) {
    TFormRelatorioMandados::Preparar(filtro);
}

// ---------------------------------------------------------------- 7

TFormRelatorioExpedienteOficialJustica::TFormRelatorioExpedienteOficialJustica() {
    Titulo->texto =
        QStringLiteral("RELATÓRIO QUANTITATIVO DE SITUAÇÃO  MANDADOS POR OFICIAL DE JUSTIÇA");
    // A second pointer to the same label, not a new element, so what the base Preparar writes
    // through lblSecretaria shows up here.
    strCartorio = lblSecretaria;
    strCartorio->Nome(QStringLiteral("strCartorio"));
    // This text, like the period text below, lasts only until Preparar, which writes the captions
    // of the filter over both.
    strCartorio->texto = QStringLiteral("SECRETARIA");
    TipoMandado->Visivel(false);
    lblPeriodo->texto = QStringLiteral("PERÍODO DE MOVIMENTAÇÃO DO EXPEDIENTE");
    // Office by office: the office's name heads its bailiffs, and its total
    // closes them.
    Grupo& porCartorio = rel.AgruparPor(QStringLiteral("intCartorioId"));
    // The group breaks on the office's id but prints its name, so two offices with the same name
    // keep separate totals. The field is called strCartorioGrupo because the caption label above
    // already took the name strCartorio.
    porCartorio.Cabecalho()
        .Altura(7)
        .Campo(QStringLiteral("strCartorio"), 0, 1, kRetrato, 5)
        .Nome(QStringLiteral("strCartorioGrupo"))
        .Negrito();
    // Created second, so it nests inside the office: a bailiff who has writs in two offices
    // appears under each, with a total for each.
    Grupo& porOficial = rel.AgruparPor(QStringLiteral("strOficialJustica"));
    Banda& oficial = porOficial.Cabecalho().Altura(11);
    Negrito(oficial, QStringLiteral("Oficial de Justiça:"), 0, 0.5, 35);
    oficial.Campo(QStringLiteral("strOficialJustica"), 35, 0.5, 155, 5)
        .Nome(QStringLiteral("strOficialJustica"))
        .Negrito();
    Negrito(oficial, QStringLiteral("Situação Mandado"), 10, 6, 120);
    Negrito(oficial, QStringLiteral("Quantidade"), 150, 6, 40).Direita();
    QRBand2->Altura(5);
    Coluna(*QRBand2, "strMandadoHistoricoSituacao", 10, 140);
    Coluna(*QRBand2, "Total", 150, 40).Direita();
    Banda& rodapeOficial = porOficial.Rodape().Altura(6);
    Negrito(rodapeOficial, QStringLiteral("Total Oficial"), 10, 0.5, 40);
    // The same column is summed at three levels: bailiff, office and report. Bailiffs with 10 and
    // 5 in one office give it 15, and the offices together give the general total.
    rodapeOficial
        .ValorTotal(rel.Somar(QStringLiteral("Total"), &porOficial), QStringLiteral("0"), 150, 0.5,
                    40, 5)
        .Nome(QStringLiteral("TotalOficial"))
        .Negrito()
        .Direita();
    Banda& rodapeCartorio = porCartorio.Rodape().Altura(7);
    Negrito(rodapeCartorio, QStringLiteral("Total"), 0, 1, 40);
    rodapeCartorio
        .ValorTotal(rel.Somar(QStringLiteral("Total"), &porCartorio), QStringLiteral("0"), 150, 1,
                    40, 5)
        .Nome(QStringLiteral("TotalSecretaria"))
        .Negrito()
        .Direita();
    QRLabel4->texto = QStringLiteral("Total Geral");
    QRExpr1->Visivel(false);
    QRBand3->ValorTotal(rel.Somar(QStringLiteral("Total")), QStringLiteral("0"), 150, 1, 40, 5)
        .Nome(QStringLiteral("TotalGeral"))
        .Negrito()
        .Direita();
}

// The clearing has to follow the base call, which has just written this caption.
void TFormRelatorioExpedienteOficialJustica::Preparar(const FiltroMandados& filtro) {
    TFormRelatorioMandados::Preparar(filtro);
    TipoMandado->texto.clear();
}

// ---------------------------------------------------------------- 8

TFormRelatorioProdutividadePorOficialJustica::TFormRelatorioProdutividadePorOficialJustica() {
    Titulo->texto = QStringLiteral("Relatório da Produtividade por Oficial de Justiça");
    // Grouped by id and not by name, so bailiffs who share a name are not merged; the heading
    // prints the registration number beside the name to tell them apart.
    Grupo& porOficial = rel.AgruparPor(QStringLiteral("intOficialJusticaId")).RepetirCabecalho();
    Banda& oficial = porOficial.Cabecalho().Altura(6);
    Negrito(oficial, QStringLiteral("Oficial de Justiça:"), 0, 0.5, 35);
    oficial.Campo(QStringLiteral("intMatricula"), 35, 0.5, 20, 5)
        .Nome(QStringLiteral("intmatricula"))
        .Negrito();
    oficial.Campo(QStringLiteral("strOficialJustica"), 55, 0.5, 135, 5)
        .Nome(QStringLiteral("strOficialJustica"))
        .Negrito();
    // The nesting is the reverse of kinds 2 and 7: here the bailiff is outside and his offices
    // inside, so the office total covers that bailiff's writs alone.
    Grupo& porCartorio = rel.AgruparPor(QStringLiteral("strCartorio")).RepetirCabecalho();
    Banda& cartorio = porCartorio.Cabecalho().Altura(11);
    cartorio.Campo(QStringLiteral("strCartorio"), 0, 0.5, kRetrato, 5)
        .Nome(QStringLiteral("strCartorio"))
        .Negrito();
    // These widths fill the 190 mm of the portrait page, and the detail cells start at their
    // running sums: 16, 61, 79, 109, 139 and 155.
    Cabecalhos(cartorio, 6,
               {{"Mandado", 16},
                {"Processo", 45},
                {"Num. Antigo", 18},
                {"Data Entrega", 30},
                {"Data Devolução", 30},
                {"Qtd. de Dias", 16},
                {"Última situação", 35}});
    QRBand2->Altura(5);
    Coluna(*QRBand2, "intMandadoId", 0, 16);
    Coluna(*QRBand2, "strNumeroUnico", 16, 45);
    Coluna(*QRBand2, "intProcessoId", 61, 18);
    Coluna(*QRBand2, "dtaEntregaAoOficial", 79, 30);
    Coluna(*QRBand2, "dtaDevolucaoDoOficial", 109, 30);
    Coluna(*QRBand2, "intDifDias", 139, 16);
    Coluna(*QRBand2, "strMandadoHistoricoSituacao", 155, 35);
    Banda& rodapeCartorio = porCartorio.Rodape().Altura(6);
    Negrito(rodapeCartorio, QStringLiteral("Total secretaria:"), 0, 0.5, 30);
    rodapeCartorio.ValorTotal(rel.Contar(&porCartorio), QStringLiteral("0"), 30, 0.5, 20, 5)
        .Nome(QStringLiteral("TotalSecretaria"))
        .Negrito();
    Banda& rodapeOficial = porOficial.Rodape().Altura(6);
    Negrito(rodapeOficial, QStringLiteral("Total oficial:"), 0, 0.5, 30);
    rodapeOficial.ValorTotal(rel.Contar(&porOficial), QStringLiteral("0"), 30, 0.5, 20, 5)
        .Nome(QStringLiteral("TotalOficial"))
        .Negrito();
}

void TFormRelatorioProdutividadePorOficialJustica::Preparar(const FiltroMandados& filtro) {
    TFormRelatorioMandados::Preparar(filtro);
    TipoMandado->texto = LegendaTipoMandado(filtro);
}

// Needs Preparar first, which gives sqlPrincipal its statement. A result without rows still yields
// the header line, so content that is not empty does not mean there were rows. The walk leaves the
// query open at its end, and whoever reads it next has to go back to the first row.
QByteArray TFormRelatorioProdutividadePorOficialJustica::ConteudoCsv() {
    // A query already open is reused and not run again, so the file gets the rows the report has
    // loaded.
    if (!sqlPrincipal.Active()) sqlPrincipal.Open();
    // The header goes in as it stands, without csv::Linha, so the constant must already hold its
    // separators.
    QStringList linhas{kCabecalhoCsvProdutividade};
    // First() matters when the query was open: printing may have left it at any row.
    for (sqlPrincipal.First(); !sqlPrincipal.Eof(); sqlPrincipal.Next()) {
        QStringList campos;
        // The order of this array is the order of the columns in the file, so it must change
        // together with the header constant.
        for (const char* campo : kCamposCsvProdutividade)
            campos << sqlPrincipal.FieldByName(campo).AsString();
        linhas << csv::Linha(campos);
    }
    return csv::Conteudo(linhas);
}

// ---------------------------------------------------------------- by kind

std::unique_ptr<TFormRelatorioMandados> NovoRelatorioMandados(int tipo) {
    // The caller owns the new report and still has to call Preparar, with a filter of this same
    // kind. The result is never null, because an unknown kind throws.
    switch (tipo) {
        case kQuantitativoPorOficial:
            return std::make_unique<TFormRelatorioOficiaisJusticaMandados>();
        case kNaoDevolvidos:
            return std::make_unique<TFormRelatorioSecretariaMandadosNaoDevolvidos>();
        // Despite the class name, this is the general list of writs by bailiff; whether it covers
        // only urgent ones is up to the filter.
        case kPorOficial:
            return std::make_unique<TFormRelatorioOficiaisJusticaMandadosUrgentes>();
        case kPartesIntimadas:
            return std::make_unique<TFormRelatorioQuantidadePartesIntimadas>();
        case kEntreguesAoOficial:
            return std::make_unique<TFormRelatorioExpedienteEntregueOficial>();
        case kSituacaoPorSecretaria:
            return std::make_unique<TFormRelatorioSituacaoMandadosVara>();
        case kSituacaoPorOficial:
            return std::make_unique<TFormRelatorioExpedienteOficialJustica>();
        case kProdutividade:
            return std::make_unique<TFormRelatorioProdutividadePorOficialJustica>();
        // The parameter is a plain int, so values such as 0 or 9 can get here; the cases above
        // cover the same range that TipoValido accepts.
        default:
            throw std::logic_error("Tipo de relatório de mandados desconhecido.");
    }
}
