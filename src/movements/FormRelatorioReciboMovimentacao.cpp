/*
 * Prints one movement of a case as a receipt with two copies on the same page, one signed by the
 * sender and one by the receiver. DefinirMovimento sets and binds the statement but leaves it
 * closed. The hook that runs before generation opens it and then calls sqlPrincipalAfterScroll,
 * which words the titles and signature captions by the type of the movement.
 */
#include "movements/FormRelatorioReciboMovimentacao.h"

#include "framework/Sessao.h"

namespace {

// The join to the CNJ type is inner, so a movement without a type yields no row, and a row found
// here has a type to compare with kTipoRemessa.
const QString kSqlReciboMovimento = QStringLiteral(
    "select p.intProcessoId, p.strNumeroUnico, p.dtaAbertura, m.dtaMovimento,\n"
    "       m.strTipoMovimento, tmcnj.intTipoMovimentoCNJId, tmcnj.strTipoMovimentoCNJ,\n"
    "       m.strMovimento\n"
    "  from viewProcesso p\n"
    " inner join tblMovimento m\n"
    "    on m.intProcessoId = p.intProcessoId\n"
    "   and m.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
    " inner join tblTipoMovimentoCNJ tmcnj\n"
    "    on tmcnj.intTipoMovimentoCNJId = m.intTipoMovimentoCNJId\n"
    " where m.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and m.intMovimentoId = :intMovimentoId");

const QString kTituloCarga = QStringLiteral("RECIBO -  CARGA DE AUTOS ");
// Differs from kTituloCarga only in its spacing.
const QString kTituloCarga2 = QStringLiteral("RECIBO - CARGA DE AUTOS ");
const QString kTituloRemessa = QStringLiteral("RECIBO - REMESSA DE AUTOS");
const QString kAssinaturaServentia = QStringLiteral("Assinatura - Serventia");
const QString kAssinaturaRecebedor = QStringLiteral("Assinatura - Recebedor do processo");

constexpr int kTipoRemessa = 123;

// The five fields of one copy, from the top y of the copy, with its
// signature line and caption; returns the caption.
relatorio::Texto& Via(relatorio::Banda& banda, double y, const QString& sufixo,
                      const QString& assinatura) {
    struct Linha {
        const char* rotulo;
        const char* campo;
    };
    static constexpr Linha kLinhas[] = {{"Número do processo:", "intProcessoId"},
                                        {"Número único:", "strNumeroUnico"},
                                        {"Data da movimentação:", "dtaMovimento"},
                                        {"Tipo de movimentação:", "strTipoMovimento"}};
    for (const Linha& l : kLinhas) {
        banda.Rotulo(QString::fromUtf8(l.rotulo), 0, y, 50, 5).Negrito();
        // The suffix keeps the item names of the two copies apart, as in dtaMovimento1 and
        // dtaMovimento2, although both read the same field.
        auto& valor = banda.Campo(QString::fromLatin1(l.campo), 52, y, 138, 5)
                          .Nome(QString::fromLatin1(l.campo) + sufixo);
        if (QLatin1StringView(l.campo) == QLatin1StringView("dtaMovimento"))
            valor.Formato(QStringLiteral("dd/mm/yyyy"));
        // For the copy that starts at 4, the fields fall at 4, 10, 16 and 22, and the memo at 28
        // reaches 58. Adding 44 puts the signature line at 72 and its caption at 73. The copy that
        // starts at 142 signs at 210, inside the band's 250.
        y += 6;
    }
    banda.Rotulo(QStringLiteral("Movimentação:"), 0, y, 50, 5).Negrito();
    banda.Memo(QStringLiteral("strMovimento"), 52, y, 138, 30)
        .Nome(QStringLiteral("strMovimento") + sufixo);
    y += 44;
    banda.Linha(50, y, 140, y);
    return banda.Rotulo(assinatura, 50, y + 1, 90, 5).Centro();
}

}  // namespace

TFormRelatorioReciboMovimentacao::TFormRelatorioReciboMovimentacao() {
    Titulo->texto = kTituloCarga;
    // One receipt, not a listing: no page number, count or forum footer.
    QRSysData2->Visivel(false);
    QRBand3->Visivel(false);
    rodape->Visivel(false);

    QRBand2->Altura(250);
    lblAssinaturaRemetente = &Via(*QRBand2, 4, QStringLiteral("1"), kAssinaturaServentia)
                                  .Nome(QStringLiteral("lblAssinaturaRemetente"));
    QRBand2->Linha(0, 112, 190, 112);
    QRBand2->Rotulo(QStringLiteral("PODER JUDICIÁRIO DO ESTADO DO SERRAVELA"), 0, 118, 130, 5)
        .Negrito();
    // A formula reads the town when the band is laid out, not now, and gives an empty text while
    // sqlComarca is closed or has no rows.
    StrMunicipio2 = &QRBand2
                         ->Formula(
                             [this](const relatorio::Contexto&) {
                                 return sqlComarca.Active() && !sqlComarca.IsEmpty()
                                            ? sqlComarca.FieldByName("StrMunicipio").AsString()
                                            : QString();
                             },
                             0, 124, 130, 5)
                         .Nome(QStringLiteral("StrMunicipio2"))
                         .Negrito();
    Titulo2 = &QRBand2->Rotulo(kTituloCarga2, 0, 132, 190, 6)
                   .Nome(QStringLiteral("Titulo2"))
                   .Tamanho(12)
                   .Negrito()
                   .Centro();
    lblAssinaturaDestino = &Via(*QRBand2, 142, QStringLiteral("2"), kAssinaturaRecebedor)
                                .Nome(QStringLiteral("lblAssinaturaDestino"));
    // The heading is laid out before the first row's band: the captions
    // follow the movement as soon as the statement is open.
    auto abrir = rel.antesDeGerar;
    // The earlier hook is kept by copy and must run first, since the captions need the open
    // statement. The document name comes last because it takes the title just chosen.
    rel.antesDeGerar = [this, abrir](relatorio::Relatorio& r) {
        abrir(r);
        sqlPrincipalAfterScroll();
        r.nomeDocumento = Titulo->texto;
    };
}

// Only sets and binds the statement; titles and captions keep their earlier wording until the
// report is generated.
void TFormRelatorioReciboMovimentacao::DefinirMovimento(int movimentoId) {
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlReciboMovimento);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("intMovimentoId") = movimentoId;
}

// A closed or empty query counts as not being a remessa, and the field is read only after both
// checks. Both wordings are written on each call, so a report reused for another movement does not
// keep the earlier captions.
void TFormRelatorioReciboMovimentacao::sqlPrincipalAfterScroll() {
    const bool remessa =
        sqlPrincipal.Active() && !sqlPrincipal.IsEmpty() &&
        sqlPrincipal.FieldByName("intTipoMovimentoCNJId").AsInteger() == kTipoRemessa;
    Titulo->texto = remessa ? kTituloRemessa : kTituloCarga;
    Titulo2->texto = remessa ? kTituloRemessa : kTituloCarga2;
    lblAssinaturaRemetente->texto =
        remessa ? QStringLiteral("Assinatura - Setor remetente") : kAssinaturaServentia;
    lblAssinaturaDestino->texto =
        remessa ? QStringLiteral("Assinatura - Setor ou órgão de destino") : kAssinaturaRecebedor;
}
