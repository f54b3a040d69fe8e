/*
 * Places, moves, measures and removes the fields and captions on a report's bands, and turns a
 * chosen filter kind into a filter of the report. In a drag the captions are placed against their
 * field first, which may push the field itself, and only then does `Dispor` work out band heights
 * from the final tops. New objects are handed over to their band, and the work goes on with the
 * reference it returns. No state is kept here between calls: everything read or changed is in the
 * report model passed in.
 */
#include "reports/DesenhoGerador.h"

#include <QFont>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "reports/GeradorRelatorio.h"

namespace desenho_gerador {

namespace {

QFont FonteQt(const FonteGerador& f) {
    QFont fonte(f.nome, f.tamanho);
    fonte.setBold(f.negrito);
    fonte.setItalic(f.italico);
    return fonte;
}

bool Numerica(const TGField& c) {
    return c.tipo == TipoGerador::Inteiro || c.tipo == TipoGerador::Decimal;
}

// The bands of the report from the top of the surface down.
std::vector<TGBand*> Bandas(const TGViewer& r) {
    // Without a principal band the list is empty. Header and footer are listed only when present,
    // so callers can use each pointer without a null check.
    std::vector<TGBand*> bandas;
    if (!r.principal) return bandas;
    if (r.principal->cabecalho) bandas.push_back(r.principal->cabecalho.get());
    bandas.push_back(r.principal.get());
    if (r.principal->rodape) bandas.push_back(r.principal->rodape.get());
    return bandas;
}

// True for a column heading: a caption standing on the group header while its field stands on the
// principal band. Untied captions and captions of the header's own fields do not count.
bool CabecalhoDoPrincipal(const TGText& t) {
    return t.banda && t.banda->tipo == TGBand::Tipo::CabecalhoGrupo && t.alvo && t.alvo->banda &&
           t.alvo->banda->tipo == TGBand::Tipo::Principal;
}

}  // namespace

int LarguraImprimivel(bool paisagem) {
    // A4 less the page frame's margins (6.35 mm on each side), at 96 pixels an inch.
    const double mm = (paisagem ? 297.0 : 210.0) - 2 * 6.35;
    // Upright, 210 - 12.7 = 197.3 mm gives 745.7, rounded to 746 pixels; landscape, 284.3 mm gives
    // 1074.5, rounded to 1075.
    return static_cast<int>(std::lround(mm * 96.0 / 25.4));
}

int MargemDireita(const TGViewer& r) {
    return LarguraImprimivel(r.paisagem) - 5;
}

int AlturaTexto(const FonteGerador& fonte) {
    return QFontMetrics(FonteQt(fonte)).height();
}

int LarguraTexto(const FonteGerador& fonte, const QString& texto) {
    return QFontMetrics(FonteQt(fonte)).horizontalAdvance(texto);
}

int Altura(const TGLabel& campo) {
    return AlturaTexto(campo.fonte);
}

int Altura(const TGText& legenda) {
    return AlturaTexto(legenda.fonte);
}

int Largura(const TGText& legenda) {
    if (legenda.alvo) return legenda.alvo->largura;
    return LarguraTexto(legenda.fonte, legenda.Texto()) + 4;
}

TGLabel& ColocarCampo(TGBand& banda, TGField& coluna, const QPoint& ponto) {
    TGViewer& r = banda.relatorio;
    auto novo = std::make_unique<TGLabel>();
    novo->campo = &coluna;
    novo->titulo = coluna.titulo;
    novo->fonte.nome = QStringLiteral("Arial");
    novo->fonte.tamanho = 10;
    if (Numerica(coluna)) novo->alinhamento = Qt::AlignRight;
    if (r.tabular) {
        // A column with no size still gets the width of one letter, so the field never starts from
        // the 25 pixels alone.
        int largura =
            LarguraTexto(novo->fonte, QString(std::max(1, coluna.tamanho), QLatin1Char('X'))) + 25;
        // -1 means that the band has no field yet. With one field at 5 that is 100 wide, `direita`
        // is 105 and the new field starts at 110.
        int direita = -1;
        for (const auto& c : banda.campos) direita = std::max(direita, c->esquerda + c->largura);
        const int esquerda = direita < 0 ? 5 : direita + 5;
        const int limite = MargemDireita(r) - 5;
        // On an upright page the limit is 741 - 5 = 736, so a field starting at 700 is cut to 36.
        // Once the start is at or past the limit the width stays at 1, never zero or negative.
        if (esquerda + largura > limite) largura = std::max(1, limite - esquerda);
        novo->esquerda = esquerda;
        novo->topo = 0;
        novo->largura = largura;
    } else {
        novo->esquerda = std::max(0, ponto.x());
        novo->topo = std::max(0, ponto.y());
        novo->largura = LarguraTexto(novo->fonte, novo->titulo) + 4;
    }
    // `novo` is empty after this call; only `colocado` may be used from here on.
    TGLabel& colocado = banda.AdicionarCampo(std::move(novo));
    Dispor(banda);
    // The heading is placed before its own band is laid out, because its top counts towards that
    // band's height.
    if (TGText* titulo = colocado.legenda) {
        PosicionarLegenda(*titulo);
        if (titulo->banda != &banda) Dispor(*titulo->banda);
    }
    return colocado;
}

TGText& ColocarLegenda(TGBand& banda, const QPoint& ponto) {
    auto nova = std::make_unique<TGText>();
    nova->fonte.nome = QStringLiteral("Arial");
    nova->fonte.tamanho = 10;
    nova->esquerda = std::max(0, ponto.x());
    nova->topo = std::max(0, ponto.y());
    TGText& colocada = banda.AdicionarLegenda(std::move(nova));
    Dispor(banda);
    return colocada;
}

// Negative coordinates are held at 0. Objects other than fields and captions are ignored, and the
// object must already stand on a band.
void Mover(TGViewerObj& objeto, const QPoint& ponto) {
    if (auto* campo = dynamic_cast<TGLabel*>(&objeto)) {
        campo->esquerda = std::max(0, ponto.x());
        campo->topo = std::max(0, ponto.y());
        // Captions come before any `Dispor`: placing one can push the field right or down, and the
        // heights must count the final tops. The other bands follow because headings tied to this
        // field may stand there.
        PosicionarLegendasDe(*campo);
        Dispor(*campo->banda);
        for (TGBand* b : Bandas(campo->banda->relatorio))
            if (b != campo->banda) Dispor(*b);
    } else if (auto* legenda = dynamic_cast<TGText*>(&objeto)) {
        legenda->esquerda = std::max(0, ponto.x());
        legenda->topo = std::max(0, ponto.y());
        Dispor(*legenda->banda);
    }
}

void Dispor(TGBand& banda) {
    // The largest top and the largest height may come from different objects: one at top 40 and 16
    // high with another at top 0 and 30 high give 40 + 30 + 3 = 73. A `topo` still at -1 marks an
    // empty band.
    int topo = -1, altura = 0;
    for (const auto& c : banda.campos) {
        topo = std::max(topo, c->topo);
        altura = std::max(altura, Altura(*c));
    }
    for (const auto& l : banda.legendas) {
        topo = std::max(topo, l->topo);
        altura = std::max(altura, Altura(*l));
    }
    banda.altura = topo < 0 ? kAlturaBandaVazia : topo + altura + 3;
    banda.relatorio.Modificar();
}

void DisporTodas(TGViewer& relatorio) {
    for (TGBand* b : Bandas(relatorio)) Dispor(*b);
}

void PosicionarLegenda(TGText& t) {
    if (!t.alvo || !t.banda) return;
    TGLabel& campo = *t.alvo;
    const int altura = Altura(t);
    if (CabecalhoDoPrincipal(t)) {
        t.esquerda = campo.esquerda;
        // The first other heading in list order sets the row for a tabular report; `t` itself is
        // left out, or it would only be levelled with its own old top.
        const TGText* primeira = nullptr;
        for (const auto& l : t.banda->legendas)
            if (l.get() != &t && CabecalhoDoPrincipal(*l)) {
                primeira = l.get();
                break;
            }
        if (t.banda->relatorio.tabular && primeira)
            t.topo = primeira->topo;
        else
            t.topo = std::max(0, t.banda->altura - altura - 1);
        return;
    }
    // On different bands the two tops have nothing in common, so only the left edge follows the
    // field.
    if (t.banda != campo.banda) {
        t.esquerda = campo.esquerda;
        return;
    }
    if (t.posicao == TGText::Posicao::Esquerdo) {
        const int largura = Largura(t);
        int esquerda = campo.esquerda - 5 - largura;
        // The caption is as wide as its field. For a field at 30 that is 100 wide, 30 - 5 - 100 is
        // negative, so the caption goes to 0 and the field moves to 105, which keeps the gap of 5.
        if (esquerda < 0) {
            campo.esquerda = largura + 5;
            esquerda = 0;
        }
        t.esquerda = esquerda;
        t.topo = std::max(0, campo.topo + (Altura(campo) - altura) / 2);
    } else {
        t.esquerda = campo.esquerda;
        const int topo = campo.topo - 3 - altura;
        // With a field at top 10 and a caption 16 high, 10 - 3 - 16 is negative: the caption goes
        // to 1 and the field down to 20, 3 pixels below the caption's end.
        if (topo < 0) {
            t.topo = 1;
            campo.topo = 1 + altura + 3;
        } else {
            t.topo = topo;
        }
    }
}

// May change `campo` itself as well as its captions, so a caller must lay the bands out
// afterwards.
void PosicionarLegendasDe(TGLabel& campo) {
    for (TGBand* b : Bandas(campo.banda->relatorio))
        for (const auto& l : b->legendas)
            if (l->alvo == &campo) PosicionarLegenda(*l);
}

void RemoverCampo(TGLabel& campo) {
    // The report is fetched before the removal, since `campo` must not be used after it. All bands
    // are laid out because captions of the field can leave other bands too.
    TGViewer& r = campo.banda->relatorio;
    r.RemoverCampo(campo);
    DisporTodas(r);
}

void RemoverLegenda(TGText& legenda) {
    // The band is kept by reference first; `legenda` must not be read once removed.
    TGBand& banda = *legenda.banda;
    banda.relatorio.RemoverLegenda(legenda);
    Dispor(banda);
}

void RemoverBandaGrupo(TGBand& banda) {
    banda.relatorio.DefinirBandaGrupo(banda.tipo, false);
}

void Desagrupar(TGViewer& relatorio) {
    // A report that is not grouped returns here and is not marked as modified.
    if (!relatorio.principal || !relatorio.principal->campoGrupo) return;
    relatorio.principal->campoGrupo = nullptr;
    relatorio.Modificar();
}

QString PrefixoBanda(const TGBand& banda) {
    switch (banda.tipo) {
        case TGBand::Tipo::CabecalhoGrupo:
            return QStringLiteral("Cabeçalho.");
        case TGBand::Tipo::RodapeGrupo:
            return QStringLiteral("Rodapé.");
        default:
            return QStringLiteral("Centro.");
    }
}

QString TextoTipoFiltro(TipoFiltroGerador tipo) {
    // Indexed by the enum's number, so the order here must follow `TipoFiltroGerador` and the
    // count `kTiposFiltroGerador`. A number outside the list gives an empty text.
    static const char* const kTextos[kTiposFiltroGerador] = {
        "Igual (=) a",
        "Diferente de",
        "Maior ( > ) que",
        "Menor ( < ) que",
        "Maior ou igual ( >= ) a",
        "Menor ou igual ( <= ) a",
        "Contém",
        "Não contém",
        "Inicia com",
        "Termina em",
        "É vazio (nulo)",
        "Não é vazio (nulo)",
        "===> Intervalo",
        "===> Arquivo XML",
    };
    const int i = static_cast<int>(tipo);
    return i >= 0 && i < kTiposFiltroGerador ? QString::fromUtf8(kTextos[i]) : QString();
}

TGFilter& CriarFiltro(TGViewer& r, TGField& coluna, const EscolhaFiltroGerador& e) {
    using T = TipoFiltroGerador;
    // A lookup reads a list of the local reference cache by its name, never
    // a path: refused before anything is added.
    if (e.tipo == T::ArquivoXml && !ListaLocalGerador(e.arquivo))
        throw ErroGerador(QStringLiteral("A lista \"") + e.arquivo +
                          QStringLiteral("\" não é uma tabela local conhecida."));
    TGFilter* filtro = nullptr;
    const bool nulo = e.tipo == T::Vazio || e.tipo == T::NaoVazio;
    // There is no default case and `filtro` is used right after the switch, so a new kind needs
    // its own case here.
    switch (e.tipo) {
        case T::Igual:
        case T::Diferente:
        case T::Maior:
        case T::Menor:
        case T::MaiorOuIgual:
        case T::MenorOuIgual: {
            auto& f = r.NovoFiltroComparacao();
            f.operador = static_cast<int>(e.tipo);  // the six kinds follow the operators' order
            filtro = &f;
            break;
        }
        case T::Contem:
        case T::NaoContem:
        case T::IniciaCom:
        case T::TerminaEm: {
            auto& f = r.NovoFiltroConteudo();
            f.posicao = e.tipo == T::IniciaCom   ? TGFilterLike::Posicao::IniciaEm
                        : e.tipo == T::TerminaEm ? TGFilterLike::Posicao::TerminaEm
                                                 : TGFilterLike::Posicao::Contem;
            filtro = &f;
            break;
        }
        case T::Vazio:
        case T::NaoVazio:
            filtro = &r.NovoFiltroNulo();
            break;
        case T::Intervalo: {
            auto& f = r.NovoFiltroIntervalo();
            f.valor2 = e.solicitar ? QString() : e.valor2;
            filtro = &f;
            break;
        }
        case T::ArquivoXml: {
            auto& f = r.NovoFiltroXml();
            f.arquivo = e.arquivo;
            filtro = &f;
            break;
        }
    }
    // A null test takes no typed value, so it is not marked as asked even if `solicitar` is set.
    filtro->perguntado = e.solicitar && !nulo;
    filtro->agrupado = e.agrupar;
    filtro->obrigatorio = e.obrigatorio;
    r.DefinirColunaFiltro(*filtro, coluna);
    if (!nulo) filtro->valor = e.valor;
    // "Não contém" and "Não é vazio" are their positive forms with this flag set. "Diferente de"
    // is not among them, as its operator already carries the negation.
    filtro->negativo = e.tipo == T::NaoContem || e.tipo == T::NaoVazio;
    filtro->ou = e.ou;
    return *filtro;
}

}  // namespace desenho_gerador
