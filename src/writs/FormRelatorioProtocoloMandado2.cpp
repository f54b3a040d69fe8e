/*
 * Prints the receipt for writs handed over to one bailiff, with both names at the head and under
 * the signature lines. The statement is fixed in the constructor, so Abrir has nothing to build:
 * it closes the query, binds the names, the session's district and the two ids, and opens it.
 * Because it closes first, it can be called again on the same form for another office or bailiff.
 */
#include "writs/FormRelatorioProtocoloMandado2.h"

#include "framework/Sessao.h"
#include "writs/FormEntregarMandadoSql.h"

TFormRelatorioProtocoloMandado2::TFormRelatorioProtocoloMandado2() {
    sqlPrincipal.setSql(sqlentrega::kProtocolo);
    sqlPrincipal.CommandTimeout = 300;
    rel.Paisagem();
    Titulo->texto = QStringLiteral("PROTOCOLO ELETRÔNICO");
    // The base lays the head out for portrait pages.
    Titulo->ret.setWidth(272);
    QRSysData1->ret.moveLeft(222);
    QRSysData2->ret.moveLeft(222);
    QRBand1->Altura(30);
    QRBand1->Rotulo(QStringLiteral("Setor Origem"), 0, 22, 25, 5).Negrito();
    QRBand1->Campo(QStringLiteral("strSetorOrigem"), 26, 22, 110, 5)
        .Nome(QStringLiteral("strSetorOrigem"));
    QRBand1->Rotulo(QStringLiteral("Oficial Destino"), 140, 22, 28, 5).Negrito();
    QRBand1->Campo(QStringLiteral("strSetorDestino"), 169, 22, 103, 5)
        .Nome(QStringLiteral("strSetorDestino"));

    struct Coluna {
        const char* titulo;
        const char* campo;
        double x, largura;
    };
    // The last column ends at 258 + 14 = 272, the width of the title and of the rule below.
    const Coluna colunas[] = {
        {"Mandado nº", "intMandadoId", 0, 22}, {"Processo nº", "strNumeroUnico", 23, 55},
        {"", "intProcessoId", 79, 15},         {"Oficial de justiça", "strOficialJustica", 95, 60},
        {"Grupo", "strGrupo", 156, 40},        {"Documento", "strTitulo", 197, 60},
        {"Prazo", "intPrazo", 258, 14}};
    auto& cabecalho = rel.CabecalhoColunas().Altura(6);
    QRBand2->Altura(5);
    for (const Coluna& c : colunas) {
        // intProcessoId has an empty title: its first character is the terminator, so no caption
        // is made and the value stands bare beside strNumeroUnico.
        if (*c.titulo)
            cabecalho.Rotulo(QString::fromUtf8(c.titulo), c.x, 0, c.largura, 5).Negrito();
        QRBand2->Campo(QString::fromLatin1(c.campo), c.x, 0, c.largura, 5)
            .Nome(QString::fromLatin1(c.campo))
            .Tamanho(8);
    }
    cabecalho.Linha(0, 5.5, 272, 5.5);

    // The two sides sign under their names.
    QRBand3->Altura(30);
    QRBand3->Linha(10, 22, 120, 22);
    QRBand3->Linha(152, 22, 262, 22);
    QRBand3->Campo(QStringLiteral("strSetorOrigem"), 10, 23, 110, 5).Centro();
    QRBand3->Campo(QStringLiteral("strSetorDestino"), 152, 23, 110, 5).Centro();
}

void TFormRelatorioProtocoloMandado2::Abrir(const QString& setorOrigem,
                                            const QString& oficialDestino, int cartorioId,
                                            int oficialId) {
    sqlPrincipal.Close();
    sqlPrincipal.ParamByName("strSetorOrigem") = setorOrigem;
    // The layout has no field called strOficialDestino; it prints both names from the columns
    // strSetorOrigem and strSetorDestino, which the statement has to return.
    sqlPrincipal.ParamByName("strOficialDestino") = oficialDestino;
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("intCartorioId") = cartorioId;
    sqlPrincipal.ParamByName("intOficialJusticaId") = oficialId;
    sqlPrincipal.Open();
}
