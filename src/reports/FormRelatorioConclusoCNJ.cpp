#include "reports/FormRelatorioConclusoCNJ.h"

TFormRelatorioConclusoCNJ::TFormRelatorioConclusoCNJ() {
    rel.Paisagem();
    Titulo->texto = QStringLiteral("RELATÓRIO DE PROCESSOS CONCLUSOS AO JUIZ");
    Titulo->ret.setWidth(277);
    QRSysData1->ret.moveLeft(227);
    QRSysData2->ret.moveLeft(227);

    auto& cabecalho = rel.CabecalhoColunas().Altura(19);
    cabecalho.Rotulo(QStringLiteral("Secretaria:"), 0, 1, 22, 5).Negrito();
    cabecalho.Campo(QStringLiteral("strcartorio"), 23, 1, 120, 5)
        .Nome(QStringLiteral("strcartorio"));
    cabecalho.Rotulo(QStringLiteral("Juiz:"), 0, 7, 22, 5).Negrito();
    cabecalho.Campo(QStringLiteral("strjuiz"), 23, 7, 120, 5).Nome(QStringLiteral("strjuiz"));

    struct Coluna {
        const char* titulo;
        const char* campo;
        double x, largura;
    };
    const Coluna colunas[] = {{"      Data Movimento", "dtamovimento", 0, 32},
                              {"Tipo de Movimento", "strtipomovimento", 33, 48},
                              {"Número Único", "strNumeroUnico", 82, 50},
                              {"Dias Conc", "intDiasConcluso", 133, 16},
                              {"Competência / Natureza", "strcompetencia", 150, 50},
                              {"Classe CNJ / Tipo Ação", "strclassecnj", 201, 52},
                              {"Num Antigo", "intprocessoid", 254, 23}};
    QRBand2->Altura(5);
    for (const Coluna& c : colunas) {
        auto& titulo = cabecalho.Rotulo(QString::fromUtf8(c.titulo), c.x, 13, c.largura, 5)
                           .Negrito()
                           .Tamanho(8);
        auto& valor = QRBand2->Campo(QString::fromLatin1(c.campo), c.x, 0, c.largura, 5)
                          .Nome(QString::fromLatin1(c.campo))
                          .Tamanho(8);
        const QLatin1String campo(c.campo);
        // The conclusion's date to the minute.
        if (campo == QLatin1String("dtamovimento"))
            valor.Formato(QStringLiteral("dd/mm/yyyy hh:nn"));
        if (campo == QLatin1String("intDiasConcluso")) {
            titulo.Centro();
            valor.Centro();
        }
        if (campo == QLatin1String("intprocessoid")) {
            titulo.Direita();
            valor.Direita();
        }
    }
    cabecalho.Linha(0, 18.5, 277, 18.5);
}
