/*
 * Prints the delivery receipt of a writ bundle, from the bundle's data at the head to two
 * signature lines at the foot. The constructor fixes the layout and the timeout. AbrirMandados and
 * AbrirLote build a statement for the session's district and hand it to AbrirConsulta, which
 * applies and opens it; a caller with a statement of its own goes there directly. The head, the
 * rows and the signatures all read from that one query.
 */
#include "writs/FormRelatorioProtocoloMandado.h"

#include "framework/Sessao.h"

TFormRelatorioProtocoloMandado::TFormRelatorioProtocoloMandado() {
    sqlPrincipal.CommandTimeout = 300;
    rel.Paisagem();
    Titulo->texto = QStringLiteral("PROTOCOLO ELETRÔNICO");
    // The base lays the head out for portrait pages.
    Titulo->ret.setWidth(277);
    QRSysData1->ret.moveLeft(227);
    QRSysData2->ret.moveLeft(227);

    QRBand1->Altura(36);
    struct Cabeca {
        const char* rotulo;
        const char* campo;
        double x, y, largura, larguraCampo;
    };
    // Label and field share a row, the field starting 1 after the label ends: Lote has its label
    // at 0 to 12 and its field at 13 to 33, clear of Setor Origem at 34. The second row, at 28,
    // ends at 33, within the band's 36.
    const Cabeca cabeca[] = {
        {"Lote", "intTransferenciaLoteId", 0, 22, 12, 20},
        {"Setor Origem", "strSetorOrigem", 34, 22, 25, 90},
        {"Usuário Origem", "strUsuarioOrigem", 152, 22, 28, 60},
        {"Setor Destino", "strSetorDestino", 34, 28, 25, 90},
        {"Data Envio", "dtaEnvio", 152, 28, 28, 60},
    };
    for (const Cabeca& c : cabeca) {
        QRBand1->Rotulo(QString::fromUtf8(c.rotulo), c.x, c.y, c.largura, 5).Negrito();
        QRBand1->Campo(QString::fromLatin1(c.campo), c.x + c.largura + 1, c.y, c.larguraCampo, 5)
            .Nome(QString::fromLatin1(c.campo));
    }

    struct Coluna {
        const char* titulo;
        const char* campo;
        double x, largura;
    };
    const Coluna colunas[] = {{"Mandado nº", "intMandadoId", 0, 20},
                              {"Processo nº", "strNumeroUnico", 21, 52},
                              {"Grupo", "strGrupo", 74, 38},
                              {"Documento", "strTitulo", 113, 60},
                              {"Oficial de justiça", "strOficialJustica", 174, 55},
                              {"Prazo", "intPrazo", 230, 12},
                              {"Distrito", "strZonaGeografica", 243, 34}};
    auto& cabecalho = rel.CabecalhoColunas().Altura(6);
    // Room for two lines of 4, the second of which holds intProcessoId.
    QRBand2->Altura(9);
    for (const Coluna& c : colunas) {
        cabecalho.Rotulo(QString::fromUtf8(c.titulo), c.x, 0, c.largura, 5).Negrito();
        QRBand2->Campo(QString::fromLatin1(c.campo), c.x, 0, c.largura, 4)
            .Nome(QString::fromLatin1(c.campo))
            .Tamanho(8);
    }
    // The case's old number under its unique number.
    QRBand2->Campo(QStringLiteral("intProcessoId"), 21, 4, 52, 4)
        .Nome(QStringLiteral("intProcessoId"))
        .Tamanho(8);
    cabecalho.Linha(0, 5.5, 277, 5.5);

    // The two ends sign under their names.
    QRBand3->Altura(30);
    QRBand3->Linha(10, 22, 125, 22);
    QRBand3->Linha(152, 22, 267, 22);
    // Same left edge and width as the rule above it (10 to 125), so the centred name sits in the
    // middle of the line.
    QRBand3->Campo(QStringLiteral("strSetorOrigem"), 10, 23, 115, 5).Centro();
    QRBand3->Campo(QStringLiteral("strSetorDestino"), 152, 23, 115, 5).Centro();
}

void TFormRelatorioProtocoloMandado::AbrirMandados(const QList<int>& mandados, int tipoLote) {
    AbrirConsulta(
        lotes_mandados::ConsultaProtocoloMandados(Sessao().ComarcaId, mandados, tipoLote));
}

void TFormRelatorioProtocoloMandado::AbrirLote(int lote) {
    AbrirConsulta(lotes_mandados::ConsultaProtocoloLote(Sessao().ComarcaId, lote));
}

void TFormRelatorioProtocoloMandado::AbrirConsulta(
    const lotes_mandados::ConsultaMontada& consulta) {
    relatorio_mandados::AplicarConsulta(consulta, sqlPrincipal);
    sqlPrincipal.Open();
}
