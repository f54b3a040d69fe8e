/*
 * Builds a landscape list of cases out with an addressee, starting a new page for each addressee,
 * and fills it from one database function. The constructor first widens what the base class
 * placed, then adds captions, group header and detail fields. Preparar takes district and registry
 * office from the session and the rest from the filter, opens the query itself and then writes the
 * captions. Row texts pass through SemQuebras as they print.
 */
#include "reports/FormRelatorioMovimentoCarga.h"

#include "framework/Sessao.h"

namespace {

const QString kSqlPrincipal = QStringLiteral(
    "select * from sp_Relatorio_ProcessosCargaVista(:intMunicipioComarcaId, :intCartorioId, :dtaInicial,"
    " :dtaFinal, :intDestinatarioId, :intCompetenciaId, :intNaturezaId, :intClasseCNJId, :intTipoAcaoId,"
    " :intDias)");

constexpr double kLargura = 277;

// Both overloads turn an empty optional into an invalid QVariant, so "all" stays distinct from a
// real 0.
QVariant Valor(const std::optional<int>& v) {
    return v ? QVariant(*v) : QVariant();
}
QVariant Valor(const std::optional<QDate>& v) {
    return v ? QVariant(*v) : QVariant();
}

// Takes out just the pair CR LF and puts nothing in its place, so "a\r\nb" becomes "ab" while a
// lone line feed stays. The text is taken by value, so the caller's copy is unchanged.
QString SemQuebras(QString texto) {
    return texto.remove(QStringLiteral("\r\n"), Qt::CaseInsensitive);
}

}  // namespace

TFormRelatorioMovimentoCarga::TFormRelatorioMovimentoCarga() {
    rel.Paisagem();
    Titulo->ret.setWidth(kLargura);
    // moveRight keeps the width and shifts the field until its right edge lies on the new page
    // width, whereas the centred texts are widened instead.
    QRSysData1->ret.moveRight(kLargura);
    QRSysData2->ret.moveRight(kLargura);
    forum->ret.setWidth(kLargura);
    endereco->ret.setWidth(kLargura);
    Titulo->texto = QStringLiteral("RELATÓRIO DE PROCESSOS EM  CARGA/VISTA");
    auto& titulo = rel.Titulo().Altura(16);
    Periodo = &titulo.Rotulo(QString(), 0, 0, kLargura, 5).Nome(QStringLiteral("Periodo")).Centro();
    TipoMovimento = &titulo.Rotulo(QString(), 0, 5.5, kLargura, 5)
                         .Nome(QStringLiteral("TipoMovimento"))
                         .Centro();
    Vara = &titulo.Rotulo(QString(), 0, 11, kLargura, 5)
                .Nome(QStringLiteral("Vara"))
                .Centro()
                .Negrito();

    // Breaks on the id and not on the printed name, so two addressees with the same name get
    // separate pages.
    porDestinatario = &rel.AgruparPor(QStringLiteral("intDestinatarioId"));
    porDestinatario->NovaPagina();
    auto& cab = porDestinatario->Cabecalho().Altura(12);
    cab.Formula(
           [](const relatorio::Contexto& c) {
               return QStringLiteral("Carga ao(a) ") + c.Texto("strDestinatario");
           },
           0, 0.5, kLargura, 5)
        .Nome(QStringLiteral("CargaAo"))
        .Negrito();
    // One table places both heading and field. Each column begins 1 after the end of the one
    // before (0 + 20 + 1 = 21) and the last ends at 259 + 18 = 277, the full width, so widening
    // one means shrinking another.
    const struct {
        const char* titulo;
        const char* campo;
        double x, largura;
    } colunas[] = {{"Data", "dtaMovimento", 0, 20},
                   {"Número Único", "strNumeroUnico", 21, 44},
                   {"Núm.Antigo", "intProcessoId", 66, 18},
                   {"Competência/Natureza", "strCompetencia", 85, 45},
                   {"Classe CNJ/Tipo Ação", "strClasseCNJ", 131, 45},
                   {"Tipo Movimento", "strTipoMovimento", 177, 40},
                   {"Destinatario", "strDestinatario", 218, 40},
                   {"Dias em Vista", "IntDiasVista", 259, 18}};
    // Holds two lines: the columns from 0 to 4.5 and the note from 5 to 9.5, which may stretch
    // further.
    QRBand2->Altura(10);
    for (const auto& c : colunas) {
        cab.Rotulo(QString::fromUtf8(c.titulo), c.x, 6.5, c.largura, 4.5).Tamanho(7).Negrito();
        const QString campo = QString::fromLatin1(c.campo);
        // The field name is captured by value, because the formula runs at print time, long after
        // the loop's variable is gone.
        QRBand2
            ->Formula(
                [campo](const relatorio::Contexto& ctx) { return SemQuebras(ctx.Texto(campo)); },
                c.x, 0, c.largura, 4.5)
            .Nome(campo)
            .Tamanho(7);
    }
    cab.Linha(0, 11.5, kLargura, 11.5);
    QRBand2
        ->Formula(
            [](const relatorio::Contexto& c) {
                return QStringLiteral("Obs.:") + SemQuebras(c.Texto("observacao"));
            },
            0, 5, kLargura, 4.5)
        .Nome(QStringLiteral("observacao"))
        .Tamanho(7)
        .QuebrarLinhas()
        .Esticar();
    QRLabel4->texto = QStringLiteral("Total:");
    // Label and count are shifted to the right end of the wide page, at 207 and 247; moveLeft
    // keeps their sizes.
    QRLabel4->ret.moveLeft(kLargura - 70);
    QRExpr1->ret.moveLeft(kLargura - 30);
}

void TFormRelatorioMovimentoCarga::Preparar(const FiltroCargaVista& f) {
    TSessao& sessao = Sessao();
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlPrincipal);
    // District and office come from the session, so the filter cannot ask for another office's
    // cases.
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    sqlPrincipal.ParamByName("intCartorioId") = sessao.CartorioId;
    sqlPrincipal.ParamByName("dtaInicial") = Valor(f.inicio);
    sqlPrincipal.ParamByName("dtaFinal") = Valor(f.fim);
    sqlPrincipal.ParamByName("intDestinatarioId") = Valor(f.destinatario);
    sqlPrincipal.ParamByName("intCompetenciaId") = Valor(f.competencia);
    sqlPrincipal.ParamByName("intNaturezaId") = Valor(f.natureza);
    sqlPrincipal.ParamByName("intClasseCNJId") = Valor(f.classe);
    sqlPrincipal.ParamByName("intTipoAcaoId") = Valor(f.tipoAcao);
    // A plain number and not an optional: with no minimum chosen, 0 is bound, not null.
    sqlPrincipal.ParamByName("intDias") = f.diasMinimos;
    sqlPrincipal.Open();
    Periodo->texto.clear();
    Vara->texto = QStringLiteral("SECRETARIA: ") + sessao.NomeSetor;
    TipoMovimento->texto = QStringLiteral("PROCESSOS EM CARGA / VISTA");
}
