/*
 * Turns a report design into a printable report object. Montar sets up the document, the data and
 * the fixed page header and footer, then calls MontarCorpo, which places the fields, captions,
 * group and totals the user designed and can also run alone on a report prepared elsewhere. The
 * design is only read; its pixel positions go through Mm, its fonts through FonteDe and its column
 * kinds through Mascara. Names of the placed elements join a prefix such as txtd, rb or rbSum to
 * the column's result name.
 */
#include "reports/GeradorImpressao.h"

#include "reports/GeradorRelatorio.h"

namespace {

using relatorio::Banda;
using relatorio::Fonte;

// Millimetres, like the positions in Montar. The frame must fit its bands: the title ends at 11 +
// 5 = 16 of 18.521, and the address memo at 6.5 + 10 = 16.5 of 18.785.
constexpr double kMargem = 6.35;
constexpr double kAlturaCabecalho = 18.521;
constexpr double kAlturaRodape = 18.785;

Fonte FonteDe(const FonteGerador& f) {
    Fonte fonte;
    fonte.familia = f.nome;
    fonte.tamanho = f.tamanho;
    fonte.negrito = f.negrito;
    fonte.italico = f.italico;
    return fonte;
}

double Mm(int px) {
    return TGPrinter::Milimetros(px);
}

// The height of one line of a font, mm.
double AlturaLinha(const FonteGerador& f) {
    // 0.3528 is 25.4 / 72, the millimetres in a point, and 1.3 adds room between lines; size 10
    // gives about 4.59 mm.
    return f.tamanho * 0.3528 * 1.3;
}

// The mask of a column on the page: amounts with two decimals and
// thousands, dates day first.
QString Mascara(const TGField& c) {
    // Kinds without a case here get an empty mask. In the date masks mm is the month, so minutes
    // are written nn.
    switch (c.tipo) {
        case TipoGerador::Decimal:
            return QStringLiteral("#,##0.00");
        case TipoGerador::Data:
            return QStringLiteral("dd/mm/yyyy");
        case TipoGerador::DataHora:
            return QStringLiteral("dd/mm/yyyy hh:nn:ss");
        default:
            return {};
    }
}

void Legendas(Banda& banda, const TGBand& origem, const char* prefixo) {
    for (const auto& l : origem.legendas) {
        // A caption takes its width and its name from the field it describes, so one without a
        // target cannot be placed and is skipped.
        if (!l->alvo) continue;
        banda
            .Rotulo(l->Texto(), Mm(l->esquerda), Mm(l->topo), Mm(l->alvo->largura),
                    AlturaLinha(l->fonte))
            .Nome(QLatin1String(prefixo) + l->alvo->campo->NomeResultado())
            .ComFonte(FonteDe(l->fonte));
    }
}

void Alinhar(relatorio::Texto& t, Qt::Alignment a) {
    if (a & Qt::AlignRight)
        t.Direita();
    else if (a & Qt::AlignHCenter)
        t.Centro();
}

}  // namespace

std::unique_ptr<relatorio::Relatorio> TGPrinter::Montar(relatorio::FonteDados& dados,
                                                        const MolduraGerador& moldura) const {
    auto rel = std::make_unique<relatorio::Relatorio>();
    rel->NomeDocumento(relatorio_.titulo.trimmed()).Margens(kMargem).Paisagem(relatorio_.paisagem);
    rel->Dados(dados);
    // Read once orientation and margins are set, because the frame is laid out across this width.
    // A page 210 mm wide leaves 210 - 12.7 = 197.3 mm.
    const double largura = rel->TamanhoPagina().width() - 2 * kMargem;

    Banda& cab = rel->CabecalhoPagina().Altura(kAlturaCabecalho);
    // The right-hand 45 mm are kept free for the time and the page number, so these two lines stop
    // short of them; the title sits below both and may use the full width.
    cab.Rotulo(QStringLiteral("PODER JUDICIÁRIO DO ESTADO DO SERRAVELA"), 0, 0, largura - 45, 4.5)
        .ComFonte(Fonte::Arial(10, true));
    cab.Rotulo(QStringLiteral("COMARCA DE ") + moldura.comarca.toUpper(), 0, 5, largura - 45, 4.5)
        .Nome(QStringLiteral("ppLblComarca"))
        .ComFonte(Fonte::Arial(10, true));
    cab.Rotulo(relatorio_.titulo.trimmed(), 0, 11, largura, 5)
        .Nome(QStringLiteral("rbTitulo"))
        .ComFonte(Fonte::Arial(10, true))
        .Centro();
    cab.Sistema(relatorio::ValorSistema::DataHora, largura - 45, 0, 45, 4)
        .Nome(QStringLiteral("ppDataHora"))
        .ComFonte(Fonte::Arial(8))
        .Direita();
    cab.Sistema(relatorio::ValorSistema::PaginaDeTotal, largura - 45, 5, 45, 4,
                QStringLiteral("Página "))
        .Nome(QStringLiteral("ppNumeroPagina"))
        .ComFonte(Fonte::Arial(8))
        .Direita();

    Banda& rod = rel->RodapePagina().Altura(kAlturaRodape);
    rod.Rotulo(moldura.forum, 0, 2, largura, 4)
        .Nome(QStringLiteral("ppLblForum"))
        .ComFonte(Fonte::Arial(8))
        .Centro();
    rod.Rotulo(moldura.endereco, 0, 6.5, largura, 10)
        .Nome(QStringLiteral("ppMemo1"))
        .ComFonte(Fonte::Arial(8))
        .Centro()
        .QuebrarLinhas();

    MontarCorpo(*rel);
    return rel;
}

void TGPrinter::MontarCorpo(relatorio::Relatorio& relat) const {
    relatorio::Relatorio* rel = &relat;
    // Repeated from Montar because this method may be called on a report that Montar did not
    // build.
    rel->Paisagem(relatorio_.paisagem);
    const TGDetailBand* principal = relatorio_.principal.get();
    // Without a detail band the report keeps its frame and gets no body.
    if (!principal) return;

    // The rows: each placed field a stretching memo at its place.
    Banda& det = rel->Detalhe().Altura(Mm(principal->altura));
    Legendas(det, *principal, "txtd");
    for (const auto& l : principal->campos) {
        relatorio::Texto& t = det.Memo(l->campo->NomeResultado(), Mm(l->esquerda), Mm(l->topo),
                                       Mm(l->largura), AlturaLinha(l->fonte))
                                  .Nome(QStringLiteral("rb") + l->campo->NomeResultado())
                                  .ComFonte(FonteDe(l->fonte));
        t.Formato(Mascara(*l->campo));
        Alinhar(t, l->alinhamento);
    }

    // A null grupo is meaningful below: bands fall back to the page or report ones, and totals are
    // asked for without a group. The page break setting then has no effect.
    relatorio::Grupo* grupo =
        principal->campoGrupo ? &rel->AgruparPor(principal->campoGrupo->NomeResultado()) : nullptr;
    if (grupo) grupo->RepetirCabecalho().NovaPagina(relatorio_.quebraPaginaGrupo);
    if (const TGBand* h = principal->cabecalho.get()) {
        // Without a group field the header is the column heading of every page.
        Banda& banda = grupo ? grupo->Cabecalho() : rel->CabecalhoColunas();
        banda.Altura(Mm(h->altura));
        Legendas(banda, *h, "txth");
        for (const auto& l : h->campos) {
            relatorio::Texto& t = banda
                                      .Campo(l->campo->NomeResultado(), Mm(l->esquerda),
                                             Mm(l->topo), Mm(l->largura), AlturaLinha(l->fonte))
                                      .Nome(QStringLiteral("rb") + l->campo->NomeResultado())
                                      .ComFonte(FonteDe(l->fonte));
            t.Formato(Mascara(*l->campo));
        }
    }
    if (const TGBand* f = principal->rodape.get()) {
        // Without a group field the footer closes the whole report.
        Banda& banda = grupo ? grupo->Rodape() : rel->Sumario();
        banda.Altura(Mm(f->altura));
        Legendas(banda, *f, "txtf");
        for (const auto& l : f->campos) {
            const QString coluna = l->campo->NomeResultado();
            const double x = Mm(l->esquerda), y = Mm(l->topo), w = Mm(l->largura),
                         a = AlturaLinha(l->fonte);
            relatorio::Texto* t = nullptr;
            // The switch has to set t for whatever summary kind a field can hold, since t is
            // dereferenced right after it; a new kind needs its own case.
            switch (l->resumo) {
                case ResumoGerador::Normal:
                    t = &banda.Campo(coluna, x, y, w, a).Nome(QStringLiteral("rb") + coluna);
                    t->Formato(Mascara(*l->campo));
                    break;
                case ResumoGerador::Contagem:
                    // The count is not given the column, so it counts rows; the column only goes
                    // into the element's name.
                    t = &banda.ValorTotal(rel->Contar(grupo), QStringLiteral("0"), x, y, w, a)
                             .Nome(QStringLiteral("rbCount") + coluna);
                    break;
                case ResumoGerador::Soma:
                    t = &banda
                             .ValorTotal(rel->Somar(coluna, grupo), QStringLiteral("#,##0.00"), x,
                                         y, w, a)
                             .Nome(QStringLiteral("rbSum") + coluna);
                    break;
                case ResumoGerador::Media:
                    t = &banda
                             .ValorTotal(rel->Principal().Agregar(relatorio::Total::Tipo::Media,
                                                                  coluna, grupo),
                                         QStringLiteral("#,##0.00"), x, y, w, a)
                             .Nome(QStringLiteral("rbAvg") + coluna);
                    break;
            }
            t->ComFonte(FonteDe(l->fonte));
            Alinhar(*t, l->alinhamento);
        }
    }
}
