/*
 * Prints a landscape list of writs for callers whose statements may return differing sets of
 * columns. The constructor places ten columns and guards each cell with a field lookup, so one
 * layout serves the different statements. Abrir replaces the title and the situation line, applies
 * the statement and opens it.
 */
#include "writs/FormRelatorioListagemMandados.h"

TFormRelatorioListagemMandados::TFormRelatorioListagemMandados() {
    rel.Paisagem();
    Titulo->texto = QStringLiteral("LISTAGEM DE MANDADOS");
    Titulo->ret.setWidth(277);
    QRSysData1->ret.moveLeft(227);
    QRSysData2->ret.moveLeft(227);
    QRBand1->Altura(28);
    Situacao = &QRBand1->Rotulo(QStringLiteral("Situação: "), 0, 21, 277, 5)
                    .Nome(QStringLiteral("Situacao"))
                    .Negrito();

    // The ten columns fill the landscape width exactly: the last starts at 250 and is 27 wide,
    // which gives 277. Widening one means taking the room from another.
    struct Coluna {
        const char* titulo;
        const char* campo;
        double x, largura;
    } const colunas[] = {{"Mandado", "intMandadoId", 0, 18},
                         {"Nº Processo", "strNumeroUnico", 19, 50},
                         {"Prazo", "intPrazo", 70, 12},
                         {"Dias (criação)", "IntDiasCriacao", 83, 22},
                         {"Dias (setor)", "IntDiasParado", 106, 20},
                         {"Urgente?", "bolMandadoUrgente", 127, 16},
                         {"Recebimento", "dtaMandadoHistorico", 144, 30},
                         {"Oficial de Justiça", "strOficialJustica", 175, 45},
                         {"Distrito", "strZonaGeografica", 221, 28},
                         {"Tipo Documento", "strGrupo", 250, 27}};
    auto& cabecalho = rel.CabecalhoColunas().Altura(6);
    QRBand2->Altura(5);
    for (const Coluna& c : colunas) {
        cabecalho.Rotulo(QString::fromUtf8(c.titulo), c.x, 0, c.largura, 5).Negrito();
        const QString campo = QString::fromLatin1(c.campo);
        QRBand2
            ->Formula(
                [this, campo](const relatorio::Contexto& ctx) {
                    // The lookup is made against the query itself, so a statement without
                    // intPrazo, say, leaves that column blank under its caption. The captured this
                    // means the form must outlive the laying out of the report.
                    return sqlPrincipal.FindField(campo) ? ctx.Texto(campo) : QString();
                },
                c.x, 0, c.largura, 5)
            .Nome(campo)
            .Tamanho(8);
    }
    cabecalho.Linha(0, 5.5, 277, 5.5);
    // Makes room for the note, which runs from 7 to 12.
    QRBand3->Altura(13);
    QRBand3
        ->Rotulo(QStringLiteral("OBS: os mandados incluídos em lotes ainda não enviados não "
                                "aparecem na pesquisa."),
                 0, 7, 277, 5)
        .Nome(QStringLiteral("lblObs"));
}

void TFormRelatorioListagemMandados::Abrir(const lotes_mandados::ConsultaMontada& consulta,
                                           const QString& titulo, const QString& situacao) {
    Titulo->texto = titulo;
    Situacao->texto = situacao;
    relatorio_mandados::AplicarConsulta(consulta, sqlPrincipal);
    sqlPrincipal.Open();
}
