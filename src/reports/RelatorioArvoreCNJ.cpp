/*
 * Builds the page for statistics listed as a tree of codes and fills its filter captions. The
 * constructor creates the bands and registers a callback that restyles the detail band before each
 * row prints, using the row's parent code to tell top-level entries from the rest. A derived
 * report supplies the query with the columns named here and calls Legendas to fill the court and
 * period lines, which start empty.
 */
#include "reports/RelatorioArvoreCNJ.h"

#include <QApplication>
#include <QPalette>

#include "framework/LancamentoRelatorio.h"

namespace {

const QColor kAzulNivel(0, 128, 255);

}  // namespace

TRelatorioArvoreCNJ::TRelatorioArvoreCNJ(const QString& titulo, const QString& raiz) {
    Titulo->texto = titulo;

    auto& faixaTitulo = rel.Titulo().Altura(23);
    JusticaEstadual = &faixaTitulo.Rotulo(QStringLiteral(" JUSTIÇA ESTADUAL"), 0, 0, 190, 5)
                           .Nome(QStringLiteral("JusticaEstadual"))
                           .Negrito()
                           .Centro();
    Vara = &faixaTitulo.Rotulo({}, 0, 6, 190, 5).Nome(QStringLiteral("Vara")).Centro();
    Periodo = &faixaTitulo.Rotulo({}, 0, 11.5, 190, 5).Nome(QStringLiteral("Periodo")).Centro();
    // Starts empty and hidden, and Legendas does not touch it: a report that needs this line must
    // set both its text and its visibility.
    ProcessoStatus = &faixaTitulo.Rotulo({}, 0, 17, 190, 5)
                          .Nome(QStringLiteral("ProcessoStatus"))
                          .Centro()
                          .Visivel(false);

    auto& colunas = rel.CabecalhoColunas().Altura(6);
    colunas.Rotulo(QStringLiteral("Descrição"), 0, 0, 110, 5).Negrito();
    colunas.Rotulo(QStringLiteral("Código"), 112, 0, 24, 5).Negrito().Direita();
    colunas.Rotulo(QStringLiteral("Código Pai"), 138, 0, 24, 5).Negrito().Direita();
    colunas.Rotulo(QStringLiteral("1º Grau"), 164, 0, 26, 5).Negrito().Direita();
    colunas.Linha(0, 5.5, 190, 5.5);

    QRBand2->Altura(5);
    Faixa = &QRBand2->Retangulo(0, 0, 190, 5).Espessura(0).Preenchimento(kAzulNivel);
    Faixa->Nome(QStringLiteral("Faixa"));
    Descricao = &QRBand2->Campo(QStringLiteral("Descricao"), 1, 0.3, 109, 4.5)
                     .Nome(QStringLiteral("Descricao"));
    Codigo = &QRBand2->Campo(QStringLiteral("Codigo"), 112, 0.3, 24, 4.5)
                  .Nome(QStringLiteral("Codigo"))
                  .Direita();
    Codigo_Pai = &QRBand2->Campo(QStringLiteral("Codigo_Pai"), 138, 0.3, 24, 4.5)
                      .Nome(QStringLiteral("Codigo_Pai"))
                      .Direita();
    // Ends at 189, 1 mm inside the band, exactly like the total in the footer, so the digits line
    // up.
    QuantidadePG = &QRBand2->Campo(QStringLiteral("QuantidadePG"), 164, 0.3, 25, 4.5)
                        .Nome(QStringLiteral("QuantidadePG"))
                        .Direita();
    // The lambda outlives the constructor, so `raiz` is captured by value, and the field pointers
    // are read through `this` when a row prints.
    QRBand2->AntesDeImprimir([this, raiz](relatorio::EventoBanda& e) {
        // Compared as text and in full: with `raiz` "1", a row whose parent is "1" is top level
        // and one whose parent is "12" is not.
        const bool topo = e.contexto.Texto(QStringLiteral("Codigo_Pai")) == raiz;
        const QColor cor =
            topo ? QColor(Qt::white) : QApplication::palette().color(QPalette::WindowText);
        // The same objects serve every row, so band, colour and weight are set in both cases;
        // otherwise an ordinary row after a top-level one would stay white and bold.
        Faixa->visivel = topo;
        for (relatorio::Texto* texto : {Descricao, Codigo, Codigo_Pai, QuantidadePG}) {
            texto->cor = cor;
            texto->fonte.negrito = topo;
        }
    });

    // The sum of the counts, not the count of rows.
    QRLabel4->visivel = false;
    // The base's own label and total are hidden because the footer gets its own pair below.
    QRExpr1->visivel = false;
    auto& soma = rel.Somar(QStringLiteral("QuantidadePG"));
    QRBand3->Altura(12);
    QRBand3->Rotulo(QStringLiteral("Total:"), 138, 1, 24, 5).Negrito().Direita();
    Total = &QRBand3->ValorTotal(soma, QStringLiteral("0"), 164, 1, 25, 5)
                 .Nome(QStringLiteral("Total"))
                 .Negrito()
                 .Direita();
}

void TRelatorioArvoreCNJ::Legendas(const FiltroEstatisticaPeriodo& filtro) {
    Vara->texto =
        QStringLiteral("Vara: ") + lancamento::EscolhaVara(filtro.vara, filtro.nomeVara).legenda;
    Periodo->texto = lancamento::LegendaPeriodo(QStringLiteral("PERÍODO DE "), filtro.inicio,
                                                QStringLiteral(" A "), filtro.fim);
}
