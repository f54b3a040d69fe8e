/*
 * Prints the full record of one writ from three queries that take the same two parameters. The
 * constructor assigns their SQL, taken from the sqlresumo constants, and places the writ's data in
 * the main band, with recipients and steps as two separate sub-details below it. Abrir then binds
 * the writ and district and opens the queries, which must happen before printing.
 */
#include "writs/FormRelatorioCadastroExpediente.h"

#include "framework/Sessao.h"
#include "writs/ResumoMandadoSql.h"

TFormRelatorioCadastroExpediente::TFormRelatorioCadastroExpediente()
    : sqlDestinatarios(Sessao().Conexao, sqlresumo::kDestinatarios),
      sqlHistorico(Sessao().Conexao, sqlresumo::kHistorico) {
    sqlPrincipal.setSql(sqlresumo::kMandado);
    Titulo->texto = QStringLiteral("FICHA COMPLETA DO MANDADO");

    // The writ's block: a caption and its value on each line, two columns.
    struct Linha {
        const char* rotulo;
        const char* campo;
        double x, y;
        const char* formato;
    };
    // The columns start at x 0 and 95. A value begins 31 after its caption and is 64 wide, so the
    // left one ends at 95, where the right column starts, and the right one at 95 + 31 + 64 = 190.
    // A longer caption or value needs both widths rebalanced.
    const Linha linhas[] = {
        {"Mandado", "intMandadoId", 0, 0, ""},
        {"Nº Processso:", "strNumeroUnico", 95, 0, ""},
        {"Nº Antigo:", "intProcessoId", 0, 6, ""},
        {"Setor:", "strSetor", 95, 6, ""},
        {"Criação:", "dtaCriacao", 0, 12, "dd/mm/yyyy hh:nn"},
        {"Cumprimento:", "dtaCumprimento", 95, 12, "dd/mm/yyyy hh:nn"},
        {"Oficial Justiça:", "strOficialJustica", 0, 18, ""},
        {"Distrito:", "strZonaGeografica", 95, 18, ""},
        {"Tipo:", "strGrupo", 0, 24, ""},
        {"Descrição", "strTitulo", 95, 24, ""},
        {"Prazo (dias):", "intPrazo", 0, 30, ""},
        {"Urgente (S/N):", "bolMandadoUrgente", 95, 30, ""},
        {"Situação:", "strMandadoHistoricoSituacao", 0, 36, ""},
    };
    // Seven rows, 6 apart, end at 36 + 5 = 41; another row would need a taller band.
    QRBand2->Altura(44);
    for (const Linha& l : linhas) {
        QRBand2->Rotulo(QString::fromUtf8(l.rotulo), l.x, l.y, 30, 5).Negrito();
        auto& valor = QRBand2->Campo(QString::fromLatin1(l.campo), l.x + 31, l.y, 64, 5)
                          .Nome(QString::fromLatin1(l.campo));
        if (*l.formato) valor.Formato(QString::fromLatin1(l.formato));
    }

    auto& destinatarios = rel.Principal().SubDetalhe(sqlDestinatarios).ImprimirSeVazia();
    // The captions repeat the x positions and widths of the detail fields below (0, 101, 147,
    // 168), so a column has to be moved in both places.
    auto& cabDest = destinatarios.Cabecalho().Altura(12);
    cabDest.Rotulo(QStringLiteral("DESTINATÁRIOS"), 0, 0, 190, 5).Negrito();
    cabDest.Rotulo(QStringLiteral("Parte / Testemunha / Outro"), 0, 6, 100, 5).Negrito();
    cabDest.Rotulo(QStringLiteral("Grupo"), 101, 6, 45, 5).Negrito();
    cabDest.Rotulo(QStringLiteral("Preso"), 147, 6, 20, 5).Negrito();
    cabDest.Rotulo(QStringLiteral("Intimado"), 168, 6, 22, 5).Negrito();
    auto& dest = destinatarios.Detalhe().Altura(5);
    dest.Campo(QStringLiteral("strParteTestemunha"), 0, 0, 100, 5)
        .Nome(QStringLiteral("strParteTestemunha"));
    dest.Campo(QStringLiteral("strTipo"), 101, 0, 45, 5);
    dest.Campo(QStringLiteral("bolPreso"), 147, 0, 20, 5);
    dest.Campo(QStringLiteral("bolIntimado"), 168, 0, 22, 5);

    // Unlike the recipients, this block does not ask to be printed when empty, so a writ without
    // steps shows no heading for them.
    auto& historico = rel.Principal().SubDetalhe(sqlHistorico);
    auto& cabHist = historico.Cabecalho().Altura(12);
    cabHist.Rotulo(QStringLiteral("MOVIMENTAÇÕES"), 0, 0, 190, 5).Negrito();
    cabHist.Rotulo(QStringLiteral("Data"), 0, 6, 40, 5).Negrito();
    cabHist.Rotulo(QStringLiteral("Tipo"), 41, 6, 149, 5).Negrito();
    auto& passo = historico.Detalhe().Altura(5);
    passo.Campo(QStringLiteral("dtamandadohistorico"), 0, 0, 40, 5)
        .Formato(QStringLiteral("dd/mm/yyyy hh:nn"));
    passo.Campo(QStringLiteral("strmandadohistoricosituacao"), 41, 0, 149, 5)
        .Nome(QStringLiteral("strmandadohistoricosituacao"));
}

// The district is read once, so the three queries share the same one. Each SQL text must declare
// both parameters, as the loop sets them on every query. The main query opens first, then its
// details.
void TFormRelatorioCadastroExpediente::Abrir(int mandadoId) {
    const int comarca = Sessao().ComarcaId;
    for (Query* q : {&sqlPrincipal, &sqlDestinatarios, &sqlHistorico}) {
        q->Close();
        q->ParamByName("intMunicipioComarcaId") = comarca;
        q->ParamByName("intMandadoId") = mandadoId;
        q->Open();
    }
}
