/*
 * Turns a report definition into pages of positioned items. Executar lays out the copies one after
 * another, each from the first page in its own share of the printable area. Within a copy,
 * ProcessarSecao walks the rows, opens and closes groups and recurses into sub-sections, sending
 * its bands through ImprimirBanda. That evaluates a band into items relative to its own corner
 * (Montar), then finds their place (Colocar), breaking or splitting at the page limit. The current
 * page, y_, limite_ and the flags about an empty body or a page being started are shared by these
 * steps, and page starts print bands through the same path.
 */
#include "platform/relatorio/Paginador.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/relatorio/Formatos.h"

namespace relatorio {

namespace {

// The innermost watcher alive on this thread; reports laid out on other threads do not see it.
thread_local AcompanhamentoPaginas* acompanhamentoAtual = nullptr;

constexpr double kFolga = 0.01;  // mm: what two positions may differ by and still be one

// The lines of a text within a width: broken at line breaks, then at blanks
// (a word wider than the width is broken where it no longer fits).
QStringList QuebrarEmLinhas(const QString& texto, const MedidaFonte& fonte, double largura) {
    QString normalizado = texto;
    // The pair goes first: replacing a lone "\r" before it would turn one Windows line break into
    // two.
    normalizado.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalizado.replace(u'\r', u'\n');
    QStringList linhas;
    for (const QString& paragrafo : normalizado.split(u'\n')) {
        // A width of 0 or less means no wrapping, just the breaks present in the text. Empty
        // paragraphs are kept as empty lines.
        if (largura <= 0 || fonte.Largura(paragrafo) <= largura + kFolga) {
            linhas.append(paragrafo);
            continue;
        }
        const qsizetype n = paragrafo.size();
        qsizetype inicio = 0;
        while (inicio < n) {
            double ocupado = 0;
            qsizetype ultimoBranco = -1;
            qsizetype i = inicio;
            for (; i < n; ++i) {
                const QChar c = paragrafo[i];
                // Widths are added character by character, so the scan can stop at the first one
                // past the edge.
                const double avanco = fonte.Largura(QStringView(paragrafo).mid(i, 1));
                if (c == u' ') ultimoBranco = i;
                // Blanks may run past the edge; anything else breaks the line.
                if (c != u' ' && i > inicio && ocupado + avanco > largura + kFolga) break;
                ocupado += avanco;
            }
            if (i >= n) {
                linhas.append(paragrafo.mid(inicio));
                break;
            }
            // Cuts at the last blank after the start, or in mid-word when there is none; either
            // way at least one character is consumed, so the loop advances. With room for five
            // equal characters, "abcd efgh" gives "abcd" and "efgh", and "abcdefg" gives "abcde"
            // and "fg".
            qsizetype fim = ultimoBranco > inicio ? ultimoBranco : i;
            qsizetype proximo = fim;
            while (fim > inicio && paragrafo[fim - 1] == u' ') --fim;
            linhas.append(paragrafo.mid(inicio, fim - inicio));
            while (proximo < n && paragrafo[proximo] == u' ') ++proximo;
            // The next line starts past the blanks at the cut, so they appear neither at the end
            // of one line nor at the start of the next.
            inicio = proximo;
        }
    }
    return linhas;
}

// Gives the left edge of a text in its box; flags other than right and horizontal centre count as
// left. A text 30 wide in a box from 10 to 60 starts at 30 when right-aligned and at 20 when
// centred. One wider than its box starts left of it in both cases.
double XAlinhado(Qt::Alignment alinhamento, const QRectF& caixa, double largura) {
    if (alinhamento & Qt::AlignRight) return caixa.right() - largura;
    if (alinhamento & Qt::AlignHCenter) return caixa.left() + (caixa.width() - largura) / 2;
    return caixa.left();
}

// Top and bottom of an item as a page break sees it.
double Topo(const ItemPagina& item) {
    // A line drawn upwards has its bottom above its top, hence the minimum here and the maximum in
    // Fundo.
    return std::min(item.ret.top(), item.ret.bottom());
}
double Fundo(const ItemPagina& item) {
    return std::max(item.ret.top(), item.ret.bottom());
}

// The text origin is stored as a point of its own and has to move together with the box.
void Deslocar(ItemPagina& item, double dx, double dy) {
    item.ret.translate(dx, dy);
    item.origem += QPointF(dx, dy);
}

}  // namespace

// ---------------------------------------------------------------- Contexto

int Contexto::Linha() const {
    // -1 stands for no data, the same row number that LinhasDaSecao gives a main section without a
    // source.
    return dados_ ? dados_->LinhaAtual() : -1;
}

// Looks the column up by name at each call and binds the result to the row current at that moment.
// A missing source or an unknown name throws, so the caller does not get an empty value in its
// place.
ValorCampo Contexto::Campo(QAnyStringView nome) const {
    if (!dados_)
        throw ErroRelatorio(QStringLiteral("O campo '%1' foi pedido a um relatório sem dados.")
                                .arg(nome.toString()));
    const int coluna = dados_->Coluna(nome);
    if (coluna < 0)
        throw ErroRelatorio(QStringLiteral("Campo '%1' não encontrado nos dados do relatório.")
                                .arg(nome.toString()));
    return ValorCampo(dados_, dados_->LinhaAtual(), coluna);
}

int Contexto::Pagina() const {
    return paginador_->PaginaAtual();
}
int Contexto::Via() const {
    return paginador_->ViaAtual();
}
const QDateTime& Contexto::Momento() const {
    return paginador_->Momento();
}

// ---------------------------------------------------------------- Paginador

namespace {
// Numbers the paginators so that font data cached in the elements by one run is not taken for
// another's. It is atomic because reports may be laid out on several threads.
std::atomic<quint64> geracoes{0};
}

Paginador::Paginador(Relatorio& relatorio) : rel_(relatorio), geracao_(++geracoes) {}

// Puts itself on top of the thread's watchers and remembers the one below. Watchers must be
// destroyed in reverse order on the thread that made them, as scoped objects are, or the pointer
// restored would be the wrong one.
AcompanhamentoPaginas::AcompanhamentoPaginas(std::function<void(int paginas)> aoTerminarPagina)
    : aoTerminarPagina_(std::move(aoTerminarPagina)), anterior_(acompanhamentoAtual) {
    acompanhamentoAtual = this;
}

AcompanhamentoPaginas::~AcompanhamentoPaginas() {
    acompanhamentoAtual = anterior_;
}

// Calls the innermost watcher and no outer one; an empty callback is skipped.
void AcompanhamentoPaginas::PaginaTerminada(int paginas) {
    if (acompanhamentoAtual && acompanhamentoAtual->aoTerminarPagina_)
        acompanhamentoAtual->aoTerminarPagina_(paginas);
}

// Meant for one run per object: the document is moved out at the end. Margins that leave no width
// or height throw before a page is made.
Documento Paginador::Executar() {
    // Taken once, so that every page and copy shows the same moment.
    momento_ = QDateTime::currentDateTime();
    doc_.titulo = rel_.nomeDocumento;
    doc_.papel = rel_.papel;
    doc_.orientacao = rel_.orientacao;
    doc_.tamanho = rel_.TamanhoPagina();
    doc_.copias = std::max(1, rel_.copias);

    const QRectF imprimivel(rel_.margens.left(), rel_.margens.top(),
                            doc_.tamanho.width() - rel_.margens.left() - rel_.margens.right(),
                            doc_.tamanho.height() - rel_.margens.top() - rel_.margens.bottom());
    const int vias = std::max(1, rel_.vias);
    if (imprimivel.width() <= 0 || imprimivel.height() <= 0)
        throw ErroRelatorio(QStringLiteral("As margens do relatório não deixam espaço na página."));
    // The copies share the same sheets, side by side or one above the other. A printable height of
    // 277 split into two gives 138.5 each, the second starting 138.5 below the first.
    for (via_ = 0; via_ < vias; ++via_) {
        if (rel_.disposicaoVias == Qt::Vertical) {
            const double altura = imprimivel.height() / vias;
            area_ = QRectF(imprimivel.left(), imprimivel.top() + via_ * altura, imprimivel.width(),
                           altura);
        } else {
            const double largura = imprimivel.width() / vias;
            area_ = QRectF(imprimivel.left() + via_ * largura, imprimivel.top(), largura,
                           imprimivel.height());
        }
        ExecutarVia();
    }
    return std::move(doc_);
}

void Paginador::ExecutarVia() {
    // IniciarPagina increments before use, so -1 makes the first page index 0. The later copies
    // thereby start again on the document's first page.
    paginaDaVia_ = -1;
    paginasDaVia_ = 0;
    gruposAtivos_.clear();
    adiados_.clear();
    quebraPendente_ = false;
    alturaProxima_ = 0;

    // Clears the totals of the whole section tree, including the accumulating ones that
    // ZerarTotais leaves alone; otherwise a second copy would continue the sums of the first.
    std::function<void(Secao&)> zerarTudo = [&](Secao& secao) {
        for (auto& total : secao.totais_) total->Zerar();
        for (auto& sub : secao.subSecoes_) zerarTudo(*sub);
    };
    Secao& principal = rel_.Principal();
    zerarTudo(principal);

    FonteDados* dados = principal.dados_;
    if (dados) {
        if (!dados->Aberta()) dados->Abrir();
        // Leaves before IniciarPagina, so an empty report that must not print adds no page.
        if (dados->Linhas() == 0 && !rel_.imprimirSeVazio) return;
        // The previous copy left the source on a later row, and the title and page headers printed
        // next have to see the first one.
        if (dados->Linhas() > 0 && dados->LinhaAtual() != 0) dados->IrPara(0);
    }
    Contexto contexto(this, dados, nullptr);
    // Points to a local variable, valid until it is cleared below. Page starts and ends use it for
    // the page bands, whichever section caused the break.
    contextoPrincipal_ = &contexto;
    IniciarPagina();
    ProcessarSecao(principal, contexto);
    if (rel_.sumario_) ImprimirBanda(*rel_.sumario_, contexto);
    FinalizarPagina(true);
    contextoPrincipal_ = nullptr;
    // Reported for the first copy alone, because the others fill the same sheets and would count
    // them again.
    if (via_ == 0) AcompanhamentoPaginas::PaginaTerminada(paginaDaVia_ + 1);

    // "Page n of m": now that this copy's pages are known.
    for (const Adiado& adiado : adiados_) {
        // Items are appended to a page and not removed, so the index noted when the text was
        // placed still finds it.
        ItemPagina& item = doc_.paginas[adiado.pagina].itens[adiado.item];
        const Texto& texto = *adiado.elemento;
        item.texto = texto.aposPaginar(adiado.pagina + 1, paginasDaVia_);
        // The width was unknown when the item was placed, so the origin and the clipping that
        // depend on it are settled here.
        item.largura = LarguraTexto(texto.fonte, item.texto);
        item.origem.setX(XAlinhado(texto.alinhamento, item.ret, item.largura));
        item.recortar = item.largura > item.ret.width() + kFolga;
    }
}

// ---------------------------------------------------------------- sections

QVector<int> Paginador::LinhasDaSecao(Secao& secao, const Contexto& contexto) {
    FonteDados* dados = secao.dados_;
    const bool principal = &secao == &rel_.Principal();
    // A main section without data gets one pseudo row, -1, so its detail prints once; a
    // sub-section without data has no rows.
    if (!dados) return principal ? QVector<int>{-1} : QVector<int>{};
    // Runs before the source is opened and the rows are read, with the master's context, so the
    // handler can prepare the detail data for the current master row.
    if (!principal && secao.aoIniciar_) secao.aoIniciar_(*contexto.Mestre());
    if (!dados->Aberta()) dados->Abrir();
    if (principal || secao.campoDetalhe_.isEmpty()) {
        QVector<int> todas(dados->Linhas());
        for (int i = 0; i < todas.size(); ++i) todas[i] = i;
        return todas;
    }
    // Maps the detail field's text to its rows, so a master row costs a lookup and not a scan. It
    // is rebuilt when the source or its version changes. Keys A, B, A give A: 0, 2 and B: 1, with
    // the rows in source order.
    Indice& indice = indices_[&secao];
    if (indice.fonte != dados || indice.versao != dados->Versao()) {
        indice.fonte = dados;
        indice.versao = dados->Versao();
        indice.coluna = dados->Coluna(secao.campoDetalhe_);
        if (indice.coluna < 0)
            throw ErroRelatorio(
                QStringLiteral("Campo '%1' não encontrado nos dados do sub-detalhe.")
                    .arg(secao.campoDetalhe_));
        indice.linhas.clear();
        for (int linha = 0; linha < dados->Linhas(); ++linha)
            indice.linhas[dados->Texto(linha, indice.coluna)].append(linha);
    }
    // Master and detail are matched as text, so both sides must be written alike. A master value
    // with no match gives an empty list.
    return indice.linhas.value(contexto.Mestre()->Texto(secao.campoMestre_));
}

// The group's own function comes first, otherwise the text of its field on the current row. The
// column is kept in the group until the source or its version changes, which saves a lookup by
// name on each row.
QString Paginador::ChaveDoGrupo(const Grupo& grupo, const Contexto& contexto) const {
    if (grupo.chave_) return grupo.chave_(contexto);
    FonteDados* dados = contexto.Dados();
    if (grupo.fonteLida_ != dados || grupo.versaoLida_ != dados->Versao()) {
        grupo.colunaLida_ = dados->Coluna(grupo.campo_);
        if (grupo.colunaLida_ < 0)
            throw ErroRelatorio(
                QStringLiteral("Campo '%1' do grupo não encontrado nos dados do relatório.")
                    .arg(grupo.campo_));
        grupo.fonteLida_ = dados;
        grupo.versaoLida_ = dados->Versao();
    }
    return dados->Texto(dados->LinhaAtual(), grupo.colunaLida_);
}

// A null group selects the totals of the whole section. Accumulating totals are passed over and
// keep running from group to group.
void Paginador::ZerarTotais(Secao& secao, const Grupo* grupo) {
    for (auto& total : secao.totais_)
        if (total->grupo_ == grupo && !total->acumular_) total->Zerar();
}

// Adds the current row to the section's totals, so the source must stand on that row and be added
// once. ProcessarSecao calls it for printed rows, or for the row itself when the section has no
// detail band.
void Paginador::AtualizarTotais(Secao& secao, const Contexto& contexto) {
    for (auto& total : secao.totais_) {
        if (total->tipo_ == Total::Tipo::Contagem) {
            // A count needs no value, so no column is looked up and it works without a data
            // source.
            total->Somar(0);
        } else if (total->valor_) {
            total->Somar(total->valor_(contexto));
        } else {
            FonteDados* dados = contexto.Dados();
            if (!dados)
                throw ErroRelatorio(
                    QStringLiteral("O total de '%1' foi pedido a um relatório sem dados.")
                        .arg(total->campo_));
            if (total->fonteLida_ != dados || total->versaoLida_ != dados->Versao()) {
                total->colunaLida_ = dados->Coluna(total->campo_);
                if (total->colunaLida_ < 0)
                    throw ErroRelatorio(
                        QStringLiteral("Campo '%1' do total não encontrado nos dados do relatório.")
                            .arg(total->campo_));
                total->fonteLida_ = dados;
                total->versaoLida_ = dados->Versao();
            }
            const int linha = dados->LinhaAtual();
            const bool nulo = linha < 0 || dados->Nulo(linha, total->colunaLida_);
            // A null cell is handed on as 0 and not skipped, so the row still reaches the total.
            total->Somar(nulo ? 0.0 : dados->Numero(linha, total->colunaLida_));
            if (total->tipo_ == Total::Tipo::Soma)
                total->SomarTexto(nulo ? QString() : dados->Texto(linha, total->colunaLida_));
        }
    }
}

// Prints a section for the row its master stands on, and calls itself for the sub-sections of each
// printed row. The main section prints its header and footer even without rows; a sub-section does
// so only when imprimirSeVazia_ is set.
void Paginador::ProcessarSecao(Secao& secao, Contexto& contexto) {
    const QVector<int> linhas = LinhasDaSecao(secao, contexto);
    const bool principal = &secao == &rel_.Principal();
    if (linhas.isEmpty() && !principal && !secao.imprimirSeVazia_) return;
    FonteDados* dados = secao.dados_;
    ZerarTotais(secao, nullptr);
    contexto.ordem_ = 0;
    contexto.ordemNoGrupo_ = 0;
    if (secao.cabecalho_) ImprimirBanda(*secao.cabecalho_, contexto);

    const int grupos = dados ? static_cast<int>(secao.grupos_.size()) : 0;
    const auto fecharGrupos = [&](int ateNivel) {
        // Closes from the innermost group outwards. A group stays active while its footer prints,
        // so a page break caused by the footer can still repeat the group's header.
        for (int g = grupos - 1; g >= ateNivel; --g) {
            Grupo& grupo = *secao.grupos_[g];
            if (grupo.rodape_) ImprimirBanda(*grupo.rodape_, contexto);
            gruposAtivos_.pop_back();
        }
    };
    const auto abrirGrupo = [&](int g) {
        Grupo& grupo = *secao.grupos_[g];
        ZerarTotais(secao, &grupo);
        contexto.ordemNoGrupo_ = 0;
        // The test on corpoVazio_ avoids an empty page when the group already starts at the top of
        // one.
        if (grupo.novaPagina && !corpoVazio_) NovaPagina();
        if (grupo.cabecalho_) {
            // What must fit below the header: the inner headers and a row.
            double seguinte = 0;
            for (int interno = g + 1; interno < grupos; ++interno)
                if (Banda* cabecalho = secao.grupos_[interno]->cabecalho_.get();
                    cabecalho && cabecalho->visivel)
                    seguinte += cabecalho->altura;
            if (secao.detalhe_ && secao.detalhe_->visivel) seguinte += secao.detalhe_->altura;
            // Colocar adds this to the header's own height when the band asks to stay with the
            // next one. A header of 8 above an inner header of 6 and a detail of 5 needs 19 free,
            // or it moves to the next page.
            alturaProxima_ = seguinte;
            ImprimirBanda(*grupo.cabecalho_, contexto);
            alturaProxima_ = 0;
        }
        // Pushed after the header was printed: were the group active earlier, a page break caused
        // by that header would print it twice. The context pointer stays valid because
        // fecharGrupos pops the entry before this section returns.
        gruposAtivos_.push_back({&grupo, &contexto});
    };

    QVector<QString> chaves(grupos);
    QVector<QString> novas(grupos);
    bool primeira = true;
    int anterior = -1;
    for (const int linha : linhas) {
        if (linha >= 0 && dados->LinhaAtual() != linha) dados->IrPara(linha);
        int nivel = grupos;
        for (int g = 0; g < grupos; ++g) novas[g] = ChaveDoGrupo(*secao.grupos_[g], contexto);
        if (primeira) {
            nivel = 0;
        } else {
            // The outermost changed key decides, and the groups inside it close too. Going from
            // (A, 1) to (B, 1) gives level 0, so the inner group restarts although its own key is
            // the same.
            for (int g = 0; g < grupos; ++g)
                if (novas[g] != chaves[g]) {
                    nivel = g;
                    break;
                }
        }
        if (!primeira && nivel < grupos) {
            // The footers show the group's last row.
            dados->IrPara(anterior);
            fecharGrupos(nivel);
            // Back to the new row before the headers below are printed, since they show the group
            // being opened.
            dados->IrPara(linha);
        }
        for (int g = nivel; g < grupos; ++g) abrirGrupo(g);
        // The keys of this row become the ones to compare with next; the old buffer is overwritten
        // in the following turn.
        std::swap(chaves, novas);
        primeira = false;

        ++contexto.ordem_;
        ++contexto.ordemNoGrupo_;
        // Handed to ImprimirBanda, which calls it once the detail is certain to print and before
        // its texts are evaluated. A running total in the detail thus includes its own row, and a
        // suppressed row is not added.
        const auto somar = [&] { AtualizarTotais(secao, contexto); };
        bool impresso = true;
        if (secao.detalhe_)
            impresso = ImprimirBanda(*secao.detalhe_, contexto, somar);
        else
            somar();
        if (impresso) {
            for (auto& sub : secao.subSecoes_) {
                // The sub-section gets this context as its master, through which it finds its
                // matching rows.
                Contexto filho(this, sub->dados_, &contexto);
                ProcessarSecao(*sub, filho);
            }
        } else {
            // A suppressed row gives its number back, so the printed rows are numbered without
            // gaps.
            --contexto.ordem_;
            --contexto.ordemNoGrupo_;
        }
        anterior = linha;
    }
    // The source still stands on the last row, so the closing footers need no repositioning.
    // Without rows no group was opened and none is closed.
    if (!primeira) fecharGrupos(0);
    if (secao.rodape_) ImprimirBanda(*secao.rodape_, contexto);
}

// ---------------------------------------------------------------- bands

Paginador::Zona Paginador::ZonaDe(const Banda& banda) const {
    // Child bands take the zone of their outermost parent, so a child of the page header is placed
    // like the header and causes no page break.
    const Banda* raiz = &banda;
    while (raiz->Pai()) raiz = raiz->Pai();
    switch (raiz->tipo()) {
        case Banda::Tipo::CabecalhoPagina:
        case Banda::Tipo::CabecalhoColunas:
        case Banda::Tipo::RodapePagina:
        case Banda::Tipo::Titulo:
            return Zona::Pagina;
        default:
            return Zona::Corpo;
    }
}

bool Paginador::EhDetalheEmColunas(const Banda& banda) const {
    // The comparison is by address: the main section's own detail goes into columns, while its
    // child bands and the details of sub-sections take the full width.
    return rel_.colunas > 1 && &banda == rel_.Principal().detalhe_.get();
}

// Prints a band and then its children. False means it was suppressed: nothing was placed,
// aoImprimir was not called and the children are skipped too.
bool Paginador::ImprimirBanda(Banda& banda, Contexto& contexto,
                              const std::function<void()>& aoImprimir) {
    if (!banda.visivel) return false;
    if (banda.imprimirSe && !banda.imprimirSe(contexto)) return false;
    if (banda.antesDeImprimir) {
        EventoBanda evento{banda, contexto};
        banda.antesDeImprimir(evento);
        // The handler may cancel through the event or hide the band itself, so visibility is
        // tested again.
        if (!evento.imprimir || !banda.visivel) return false;
    }
    if (aoImprimir) aoImprimir();
    const Zona zona = ZonaDe(banda);
    // Breaks are made here, before the band is evaluated, and not while a page is being started,
    // where a repeated group header could otherwise open yet another page.
    if (zona == Zona::Corpo && !iniciandoPagina_) {
        // A break asked for after a band waits until the next body band arrives, so one requested
        // by the last band leaves no blank page at the end.
        if (quebraPendente_)
            NovaPagina();
        else if (banda.novaPaginaAntes && !corpoVazio_)
            NovaPagina();
    }

    // Bands print inside one another (a page break prints headers while a
    // band waits to be placed): each level has its own buffer.
    if (profundidade_ >= static_cast<int>(montagens_.size()))
        montagens_.push_back(std::make_unique<Montagem>());
    // The reference survives a nested call that grows the list, because the list holds pointers
    // and the buffers themselves do not move.
    Montagem& montagem = *montagens_[profundidade_];
    ++profundidade_;
    // Lowers the depth on leaving, by return or by exception. The children below are printed
    // before that, so they use deeper buffers.
    struct Saida {
        int& profundidade;
        ~Saida() { --profundidade; }
    } saida{profundidade_};

    Montar(banda, contexto, montagem);
    Colocar(banda, montagem);
    if (banda.aposImprimir) {
        EventoBanda evento{banda, contexto};
        banda.aposImprimir(evento);
    }
    if (banda.novaPaginaDepois && zona == Zona::Corpo) quebraPendente_ = true;
    for (const auto& filha : banda.Filhas()) ImprimirBanda(*filha, contexto);
    return true;
}

// ---------------------------------------------------------------- pages

void Paginador::IniciarPagina() {
    ++paginaDaVia_;
    paginasDaVia_ = std::max(paginasDaVia_, paginaDaVia_ + 1);
    // A later copy reuses the sheets the earlier ones made and adds one only when it runs longer.
    if (doc_.paginas.size() <= paginaDaVia_) {
        // A page holds about as many items as the one before.
        const qsizetype anterior = doc_.paginas.isEmpty() ? 0 : doc_.paginas.back().itens.size();
        doc_.paginas.resize(paginaDaVia_ + 1);
        // The spare eighth lets a slightly fuller page avoid growing the list: 80 items on the
        // last page reserve 90.
        doc_.paginas.back().itens.reserve(anterior + anterior / 8);
    }
    y_ = area_.top();
    corpoVazio_ = true;
    quebraPendente_ = false;
    coluna_ = 0;
    alturaLinhaColunas_ = 0;

    // The footer's space is set aside before anything is printed, from the designed heights of the
    // band and its direct children. With the area ending at 287, a footer of 10 and a child of 5
    // put the limit at 272.
    alturaRodape_ = 0;
    if (const Banda* rodape = rel_.rodapePagina_.get(); rodape && rodape->visivel) {
        alturaRodape_ = rodape->altura;
        for (const auto& filha : rodape->Filhas())
            if (filha->visivel) alturaRodape_ += filha->altura;
    }
    limite_ = area_.bottom() - alturaRodape_;

    // While this is set, bands are placed at y_ with no check of the limit. Without it a band
    // printed at the page start could ask for a new page from inside this one. It also leaves
    // corpoVazio_ true, since headers do not count as body.
    iniciandoPagina_ = true;
    if (rel_.cabecalhoPagina_ && (paginaDaVia_ > 0 || rel_.cabecalhoNaPrimeiraPagina))
        ImprimirBanda(*rel_.cabecalhoPagina_, *contextoPrincipal_);
    // Remembered because the title takes room that the next page will have free, which Colocar
    // weighs before giving up on moving a band.
    tituloNaPagina_ =
        paginaDaVia_ == 0 && rel_.titulo_ && ImprimirBanda(*rel_.titulo_, *contextoPrincipal_);
    if (rel_.cabecalhoColunas_) ImprimirBanda(*rel_.cabecalhoColunas_, *contextoPrincipal_);
    // The active groups are stored from outer to inner, so the repeated headers come out in their
    // original order, each with the context of its own section.
    for (const GrupoAtivo& ativo : gruposAtivos_)
        if (ativo.grupo->repetirCabecalho && ativo.grupo->cabecalho_)
            ImprimirBanda(*ativo.grupo->cabecalho_, *ativo.contexto);
    iniciandoPagina_ = false;
}

void Paginador::FinalizarPagina(bool ultima) {
    Banda* rodape = rel_.rodapePagina_.get();
    if (!rodape || (ultima && !rel_.rodapeNaUltimaPagina)) return;
    const double antes = y_;
    // The footer starts at the limit, in the strip kept free for it, however short the body is.
    // The position is put back because the body's y_ is not the footer's.
    y_ = limite_;
    iniciandoPagina_ = true;
    ImprimirBanda(*rodape, *contextoPrincipal_);
    iniciandoPagina_ = false;
    y_ = antes;
}

void Paginador::NovaPagina() {
    // The footer comes before IniciarPagina, which moves the page index on; in the reverse order
    // it would land on the new page.
    FinalizarPagina(false);
    if (via_ == 0) AcompanhamentoPaginas::PaginaTerminada(paginaDaVia_ + 1);
    IniciarPagina();
}

void Paginador::FecharLinhaDeColunas() {
    // Resetting the column is enough: y_ already stands below the tallest band of the row.
    coluna_ = 0;
}

// ---------------------------------------------------------------- evaluating a band

QString Paginador::TextoDoCampo(const Elemento& elemento, const QString& campo,
                                const QString& formato, const Contexto& contexto) const {
    FonteDados* dados = contexto.Dados();
    if (!dados)
        throw ErroRelatorio(
            QStringLiteral("O campo '%1' foi pedido a um relatório sem dados.").arg(campo));
    // The version is asked once per band and source, not once per field.
    if (dados != fonteDaVersao_) {
        fonteDaVersao_ = dados;
        versaoDaFonte_ = dados->Versao();
    }
    // The column index is kept in the element and looked up again only when the source or its
    // version differs, so most rows cost no search by name.
    if (elemento.fonteLida_ != dados || elemento.versaoLida_ != versaoDaFonte_) {
        elemento.colunaLida_ = dados->Coluna(campo);
        if (elemento.colunaLida_ < 0)
            throw ErroRelatorio(
                QStringLiteral("Campo '%1' não encontrado nos dados do relatório.").arg(campo));
        elemento.fonteLida_ = dados;
        elemento.versaoLida_ = versaoDaFonte_;
    }
    const int linha = dados->LinhaAtual();
    const int coluna = elemento.colunaLida_;
    // A null cell, or no current row, gives an empty text whatever the mask, so a null number is
    // not written as zero.
    if (linha < 0 || dados->Nulo(linha, coluna)) return {};
    if (!formato.isEmpty()) {
        // The mask applies to numbers and dates; other types fall through to the cell's own text.
        switch (dados->Tipo(coluna)) {
            case TipoCampo::Inteiro:
            case TipoCampo::Decimal:
                return FormatarNumero(formato, dados->Numero(linha, coluna));
            case TipoCampo::Data:
            case TipoCampo::DataHora:
            case TipoCampo::Hora:
                return FormatarDataHora(formato, dados->DataHora(linha, coluna));
            default:
                break;
        }
    }
    return dados->Texto(linha, coluna);
}

QString Paginador::ValorDoTexto(const Texto& texto, const Contexto& contexto) const {
    // A formula wins over a field, and a field over the fixed text. The mask is used for the field
    // alone, so a formula returns its text already formatted.
    if (texto.formula) return texto.formula(contexto);
    if (!texto.campo.isEmpty()) return TextoDoCampo(texto, texto.campo, texto.formato, contexto);
    return texto.texto;
}

Paginador::FonteDoElemento Paginador::FonteDe(const Elemento* elemento, const Fonte& fonte) {
    // The index belongs to this run's document, hence the check on the generation; the font is
    // compared too, because an event handler may change it between two bands.
    if (elemento->geracaoFonte_ != geracao_ || !(elemento->fonteRegistrada_ == fonte)) {
        elemento->geracaoFonte_ = geracao_;
        elemento->fonteRegistrada_ = fonte;
        elemento->indiceFonte_ = doc_.IndiceFonte(fonte);
        elemento->medidaFonte_.emplace(fonte);
    }
    return {elemento->indiceFonte_, *elemento->medidaFonte_};
}

void Paginador::AdicionarLinhaDeTexto(Montagem& montagem, const Texto& texto, const QString& linha,
                                      const QRectF& caixa, double topoLinha, bool adiado) {
    // An empty line leaves no item, but a text waiting for the page count has to be added to hold
    // its place.
    if (linha.isEmpty() && !adiado) return;
    const FonteDoElemento fonte = FonteDe(&texto, texto.fonte);
    ItemPagina item;
    item.tipo = ItemPagina::Tipo::Texto;
    item.ret = caixa;
    item.texto = linha;
    item.fonte = fonte.indice;
    item.alinhamento = texto.alinhamento;
    item.cor = texto.cor;
    item.elemento = texto.nome;
    item.largura = adiado ? 0 : fonte.medida.Largura(linha);
    // The origin is on the baseline: the top of the line plus the font's ascent.
    item.origem = QPointF(XAlinhado(texto.alinhamento, caixa, item.largura),
                          topoLinha + fonte.medida.Ascendente());
    item.recortar = item.largura > caixa.width() + kFolga;
    // The index is noted before the append, so it is the position the item is about to take.
    if (adiado) montagem.adiados.append({static_cast<int>(montagem.itens.size()), &texto});
    montagem.itens.append(std::move(item));
    // This list runs parallel to the items, and PontoDeCorte and Dividir read both by the same
    // index. Whoever appends an item must append its entry here as well.
    montagem.divisivel.append(false);
}

void Paginador::MontarTexto(const Texto& texto, const Contexto& contexto,
                            const QStringList* linhasProntas, double deslocamento,
                            double alturaFinal, Montagem& montagem) {
    const QRectF caixa = texto.ret.translated(0, deslocamento);
    const double alturaLinha = FonteDe(&texto, texto.fonte).medida.AlturaLinha();
    const Qt::Alignment vertical = texto.alinhamento & Qt::AlignVertical_Mask;
    // The text depends on the page count, so an empty item aligned to the top of the box is
    // placed, and ExecutarVia fills it in.
    if (texto.aposPaginar) {
        AdicionarLinhaDeTexto(montagem, texto, {}, caixa, caixa.top(), true);
        return;
    }
    QStringList calculadas;
    const QStringList* linhas = linhasProntas;
    // A stretching text arrives with the lines Montar measured, so its formula is not evaluated a
    // second time.
    if (!linhas) {
        const QString valor = ValorDoTexto(texto, contexto);
        if (valor.isEmpty()) return;
        // The common case: one line in its box.
        if (!texto.quebrarLinhas && !valor.contains(u'\n') && !valor.contains(u'\r')) {
            const double topo = vertical & Qt::AlignVCenter
                                    ? caixa.top() + (caixa.height() - alturaLinha) / 2
                                : vertical & Qt::AlignBottom ? caixa.bottom() - alturaLinha
                                                             : caixa.top();
            AdicionarLinhaDeTexto(montagem, texto, valor, caixa, topo, false);
            return;
        }
        calculadas = QuebrarEmLinhas(valor, FonteDe(&texto, texto.fonte).medida,
                                     texto.quebrarLinhas ? caixa.width() : 0);
        linhas = &calculadas;
    }
    const double altura = texto.esticar ? alturaFinal : caixa.height();
    int mostrar = static_cast<int>(linhas->size());
    // A text that does not stretch shows the whole lines that fit, and at least one. A height of
    // 10 with lines of 4 shows two.
    if (!texto.esticar)
        mostrar = std::min(mostrar, std::max(1, static_cast<int>((altura + kFolga) / alturaLinha)));
    const double bloco = mostrar * alturaLinha;
    double topo = caixa.top();
    // The block of lines is aligned as one when there is room to spare: two lines of 4 in a height
    // of 10 leave 2, so centring moves them down by 1.
    if (bloco < altura) {
        if (vertical & Qt::AlignVCenter)
            topo += (altura - bloco) / 2;
        else if (vertical & Qt::AlignBottom)
            topo += altura - bloco;
    }
    for (int i = 0; i < mostrar; ++i) {
        // Each line gets a box of its own height, which lets a page break fall between two lines
        // of the same text.
        const QRectF linhaCaixa(caixa.left(), topo + i * alturaLinha, caixa.width(), alturaLinha);
        AdicionarLinhaDeTexto(montagem, texto, linhas->at(i), linhaCaixa, linhaCaixa.top(), false);
    }
}

void Paginador::MontarCodigoBarras(const relatorio::CodigoBarras& codigo, const Contexto& contexto,
                                   double deslocamento, Montagem& montagem) {
    const QString dados = codigo.formula ? codigo.formula(contexto)
                          : !codigo.campo.isEmpty()
                              ? TextoDoCampo(codigo, codigo.campo, {}, contexto)
                              : codigo.texto;
    if (dados.isEmpty()) return;
    // The last symbol is kept, so a code repeated from band to band is encoded once.
    if (!ultimoSimbolo_ || ultimaSimbologia_ != codigo.simbologia || ultimosDados_ != dados) {
        ultimoSimbolo_ = std::make_unique<SimboloBarras>(CodificarBarras(codigo.simbologia, dados));
        ultimaSimbologia_ = codigo.simbologia;
        ultimosDados_ = dados;
    }
    const SimboloBarras& simbolo = *ultimoSimbolo_;
    const QRectF caixa = codigo.ret.translated(0, deslocamento);
    const double alturaTexto = codigo.mostrarTexto ? AlturaLinha(codigo.fonteTexto) : 0;
    // The bars give up the legend's height but keep at least half the box: a box of 20 with text
    // of 4 leaves 16, and a box of 6 leaves 3 and not 2.
    const double alturaBarras = std::max(caixa.height() - alturaTexto, caixa.height() / 2);
    // Without a fixed module width the symbol fills the box: 50 wide for 100 modules gives 0.5
    // each. A fixed width is centred in the box instead.
    const double modulo =
        codigo.larguraModulo > 0 ? codigo.larguraModulo : caixa.width() / simbolo.modulos;
    const double x0 = caixa.left() + (caixa.width() - simbolo.modulos * modulo) / 2;
    for (const QRectF& barra : simbolo.barras) {
        ItemPagina item;
        item.tipo = ItemPagina::Tipo::Retangulo;
        // The symbol's x and width count modules, while its y and height are fractions of the bar
        // height.
        item.ret = QRectF(x0 + barra.x() * modulo, caixa.top() + barra.y() * alturaBarras,
                          barra.width() * modulo, barra.height() * alturaBarras);
        item.preenchimento = Qt::black;
        item.espessura = 0;
        item.elemento = codigo.nome;
        montagem.itens.append(std::move(item));
        // Marked as not divisible, so a page break does not cut through the bars.
        montagem.divisivel.append(false);
    }
    if (codigo.mostrarTexto) {
        Texto legenda(QRectF(caixa.left(), caixa.top() + alturaBarras, caixa.width(), alturaTexto),
                      codigo.fonteTexto);
        legenda.nome = codigo.nome;
        legenda.alinhamento = Qt::AlignHCenter | Qt::AlignTop;
        // The legend is a text of the bar code: its font index is the bar code's.
        ItemPagina item;
        item.tipo = ItemPagina::Tipo::Texto;
        item.ret = legenda.ret;
        item.texto = simbolo.texto;
        const FonteDoElemento fonte = FonteDe(&codigo, codigo.fonteTexto);
        item.fonte = fonte.indice;
        item.alinhamento = legenda.alinhamento;
        item.elemento = codigo.nome;
        item.largura = fonte.medida.Largura(item.texto);
        item.origem = QPointF(XAlinhado(item.alinhamento, item.ret, item.largura),
                              item.ret.top() + fonte.medida.Ascendente());
        item.recortar = item.largura > item.ret.width() + kFolga;
        montagem.itens.append(std::move(item));
        montagem.divisivel.append(false);
    }
}

// Evaluates the band's elements into items measured from its top left corner and finds its final
// height. It works in two passes, because what lies below a stretching text cannot be placed until
// the growth above it is known.
void Paginador::Montar(const Banda& banda, const Contexto& contexto, Montagem& montagem) {
    montagem.Limpar();
    // Makes TextoDoCampo ask for the version again, since the source may have changed since the
    // last band.
    fonteDaVersao_ = nullptr;
    montagem.altura = banda.altura;
    if (banda.altura <= 0) return;

    const auto imprime = [&contexto](const Elemento& e) {
        return e.visivel && (!e.imprimirSe || e.imprimirSe(contexto));
    };

    // Stretching texts first: how many lines each needs decides how far it
    // grows and how far what lies below it moves.
    struct Esticado {
        const Texto* texto;
        QStringList linhas;
        double fundo;        // of its box as designed
        double crescimento;  // beyond its designed height
        double deslocamento = 0;
    };
    std::vector<Esticado> esticados;
    for (const auto& elemento : banda.Elementos()) {
        if (elemento->tipo() != Elemento::Tipo::Texto) continue;
        const auto& texto = static_cast<const Texto&>(*elemento);
        // Texts that wait for the page count have nothing to measure yet and keep their designed
        // height. The print condition of a stretching text is evaluated here and again in the
        // second pass.
        if (!texto.esticar || texto.aposPaginar || !imprime(texto)) continue;
        const MedidaFonte medida = FonteDe(&texto, texto.fonte).medida;
        Esticado e{&texto,
                   QuebrarEmLinhas(ValorDoTexto(texto, contexto), medida, texto.ret.width()),
                   texto.ret.bottom(), 0};
        if (e.linhas.size() == 1 && e.linhas.front().isEmpty()) e.linhas.clear();
        // Growth does not go below zero, so a short text leaves its box as designed. Five lines of
        // 4 in a box of 12 grow by 8.
        e.crescimento = std::max(0.0, e.linhas.size() * medida.AlturaLinha() - texto.ret.height());
        esticados.push_back(std::move(e));
    }
    // Sorted from the top down so that the texts above have their final displacement when those
    // below are computed from it.
    std::sort(esticados.begin(), esticados.end(), [](const Esticado& a, const Esticado& b) {
        return a.texto->ret.top() < b.texto->ret.top();
    });
    // An element moves by the largest shift among the stretching texts that end above its top;
    // those beside it do not push it. If a text from 0 to 5 grows by 8 and one from 6 to 10 grows
    // by 3, the second moves by 8 and an element at 12 moves by 11.
    const auto deslocamentoEm = [&esticados](double topo, const Texto* proprio) {
        double d = 0;
        for (const Esticado& e : esticados)
            if (e.texto != proprio && e.fundo <= topo + kFolga)
                d = std::max(d, e.deslocamento + e.crescimento);
        return d;
    };
    double crescimentoBanda = 0;
    for (Esticado& e : esticados) {
        e.deslocamento = deslocamentoEm(e.texto->ret.top(), e.texto);
        crescimentoBanda = std::max(crescimentoBanda, e.deslocamento + e.crescimento);
    }
    montagem.altura = banda.altura + crescimentoBanda;
    // Growth is what allows Colocar to split the band; one at its designed height is not cut.
    montagem.cresceu = crescimentoBanda > kFolga;

    for (const auto& elemento : banda.Elementos()) {
        if (!imprime(*elemento)) continue;
        const double deslocamento =
            esticados.empty() ? 0 : deslocamentoEm(elemento->ret.top(), nullptr);
        // Boxes and upright lines that reach the band's bottom stretch with it.
        const bool ateOFundo =
            std::max(elemento->ret.top(), elemento->ret.bottom()) >= banda.altura - kFolga;
        // What has already moved down stretches by the remainder alone, so its end stays on the
        // band's new bottom. With a growth of 11, a box moved by 8 becomes 3 taller.
        const double alongar = ateOFundo ? crescimentoBanda - deslocamento : 0;
        switch (elemento->tipo()) {
            case Elemento::Tipo::Texto: {
                const auto& texto = static_cast<const Texto&>(*elemento);
                const Esticado* esticado = nullptr;
                for (const Esticado& e : esticados)
                    if (e.texto == &texto) esticado = &e;
                if (esticado)
                    MontarTexto(texto, contexto, &esticado->linhas, esticado->deslocamento,
                                texto.ret.height() + esticado->crescimento, montagem);
                else
                    MontarTexto(texto, contexto, nullptr, deslocamento, texto.ret.height(),
                                montagem);
                break;
            }
            case Elemento::Tipo::Linha: {
                const auto& linha = static_cast<const relatorio::Linha&>(*elemento);
                ItemPagina item;
                item.tipo = ItemPagina::Tipo::Linha;
                QPointF inicio = linha.ret.topLeft() + QPointF(0, deslocamento);
                QPointF fim = linha.ret.bottomRight() + QPointF(0, deslocamento);
                // The lower end is pulled down, whichever way the line was drawn. A horizontal
                // line is moved but not stretched, since lengthening it would tilt it.
                if (std::abs(fim.y() - inicio.y()) > kFolga)
                    (fim.y() > inicio.y() ? fim : inicio).ry() += alongar;
                item.ret = QRectF(inicio, fim);
                item.cor = linha.cor;
                item.espessura = linha.espessura;
                item.elemento = linha.nome;
                montagem.itens.append(std::move(item));
                montagem.divisivel.append(true);
                break;
            }
            case Elemento::Tipo::Retangulo: {
                const auto& retangulo = static_cast<const relatorio::Retangulo&>(*elemento);
                ItemPagina item;
                item.tipo = ItemPagina::Tipo::Retangulo;
                item.ret = retangulo.ret.translated(0, deslocamento).adjusted(0, 0, 0, alongar);
                item.cor = retangulo.cor;
                item.espessura = retangulo.espessura;
                item.preenchimento = retangulo.preenchimento;
                item.elemento = retangulo.nome;
                montagem.itens.append(std::move(item));
                montagem.divisivel.append(true);
                break;
            }
            case Elemento::Tipo::Imagem: {
                const auto& imagem = static_cast<const relatorio::Imagem&>(*elemento);
                if (imagem.imagem.isNull()) break;
                QRectF alvo = imagem.ret.translated(0, deslocamento);
                // The picture is scaled to fit and centred: 40 x 20 in a box of 30 x 30 becomes 30
                // x 15, with 7.5 free above and below.
                if (imagem.manterProporcao) {
                    const QSizeF tamanho =
                        QSizeF(imagem.imagem.size()).scaled(alvo.size(), Qt::KeepAspectRatio);
                    alvo = QRectF(alvo.left() + (alvo.width() - tamanho.width()) / 2,
                                  alvo.top() + (alvo.height() - tamanho.height()) / 2,
                                  tamanho.width(), tamanho.height());
                }
                ItemPagina item;
                item.tipo = ItemPagina::Tipo::Imagem;
                item.ret = alvo;
                item.imagem = doc_.IndiceImagem(imagem.imagem);
                item.elemento = imagem.nome;
                montagem.itens.append(std::move(item));
                montagem.divisivel.append(false);
                break;
            }
            case Elemento::Tipo::CodigoBarras:
                MontarCodigoBarras(static_cast<const relatorio::CodigoBarras&>(*elemento), contexto,
                                   deslocamento, montagem);
                break;
        }
    }
}

// ---------------------------------------------------------------- placing a band

void Paginador::Assentar(Montagem& montagem, double x, double y) {
    QVector<ItemPagina>& itens = doc_.paginas[paginaDaVia_].itens;
    // The waiting texts are indexed from the start of the band; adding the page's item count turns
    // that into the index on the page.
    const int base = static_cast<int>(itens.size());
    for (ItemPagina& item : montagem.itens) {
        Deslocar(item, x, y);
        itens.append(std::move(item));
    }
    for (const auto& [indice, texto] : montagem.adiados)
        adiados_.append({paginaDaVia_, base + indice, texto});
}

// Finds where a band can be cut within the space available. The cut moves up to the top of an item
// that may not be split, and the scan repeats because the new cut may cross another one. With 20
// available, an item from 18 to 22 moves it to 18, and one from 15 to 19 then moves it to 15. A
// result of 0 means there is nothing to cut.
double Paginador::PontoDeCorte(const Montagem& montagem, double disponivel) const {
    double corte = disponivel;
    for (bool mudou = true; mudou;) {
        mudou = false;
        for (int i = 0; i < montagem.itens.size(); ++i) {
            if (montagem.divisivel[i]) continue;
            const ItemPagina& item = montagem.itens[i];
            if (Fundo(item) > corte + kFolga && Topo(item) < corte - kFolga) {
                corte = Topo(item);
                mudou = true;
            }
        }
    }
    return std::max(corte, 0.0);
}

// Puts what lies above the cut into primeira and leaves the rest in montagem, measured from the
// cut as its new top. Boxes and lines crossing it are divided; other items go whole to one side.
void Paginador::Dividir(Montagem& montagem, double corte, Montagem& primeira) const {
    primeira.Limpar();
    primeira.altura = corte;
    Montagem resto;
    resto.altura = montagem.altura - corte;
    resto.cresceu = montagem.cresceu;
    // Old positions mapped to new ones, with -1 for an item not in that part, so that the waiting
    // texts can follow their items.
    QVector<int> indiceNaPrimeira(montagem.itens.size(), -1),
        indiceNoResto(montagem.itens.size(), -1);
    for (int i = 0; i < montagem.itens.size(); ++i) {
        const ItemPagina& item = montagem.itens[i];
        const bool divisivel = montagem.divisivel[i];
        if (Fundo(item) <= corte + kFolga) {
            indiceNaPrimeira[i] = static_cast<int>(primeira.itens.size());
            primeira.itens.append(item);
            primeira.divisivel.append(divisivel);
            continue;
        }
        if (Topo(item) >= corte - kFolga || !divisivel) {
            ItemPagina movido = item;
            Deslocar(movido, 0, -corte);
            indiceNoResto[i] = static_cast<int>(resto.itens.size());
            resto.itens.append(std::move(movido));
            resto.divisivel.append(divisivel);
            continue;
        }
        // A box or an upright line across the break: a piece on each page.
        ItemPagina cima = item, baixo = item;
        if (item.tipo == ItemPagina::Tipo::Linha) {
            const bool desce = item.ret.bottom() >= item.ret.top();
            const QPointF alto = desce ? item.ret.topLeft() : item.ret.bottomRight();
            const QPointF fundo = desce ? item.ret.bottomRight() : item.ret.topLeft();
            // The share of the line that lies above the cut: from 10 to 30 with the cut at 15 it
            // is 0.25, and the pieces meet at that point, which keeps the slope of an inclined
            // line.
            const double t = (corte - alto.y()) / (fundo.y() - alto.y());
            const QPointF meio = alto + (fundo - alto) * t;
            cima.ret = QRectF(alto, meio);
            baixo.ret = QRectF(meio - QPointF(0, corte), fundo - QPointF(0, corte));
        } else {
            cima.ret.setBottom(corte);
            baixo.ret = QRectF(item.ret.left(), 0, item.ret.width(), item.ret.bottom() - corte);
        }
        primeira.itens.append(std::move(cima));
        primeira.divisivel.append(true);
        resto.itens.append(std::move(baixo));
        resto.divisivel.append(true);
    }
    // Texts waiting for the page count are single lines: never split.
    for (const auto& [indice, texto] : montagem.adiados) {
        if (indiceNoResto[indice] >= 0)
            resto.adiados.append({indiceNoResto[indice], texto});
        else
            primeira.adiados.append({indiceNaPrimeira[indice], texto});
    }
    montagem = std::move(resto);
}

// Places an evaluated band at the current position and moves y_ past it. Page bands, and bands
// printed while a page starts, go where they are; body bands may open a new page first or be split
// over several.
void Paginador::Colocar(const Banda& banda, Montagem& montagem) {
    if (ZonaDe(banda) == Zona::Pagina || iniciandoPagina_) {
        Assentar(montagem, area_.left(), y_);
        y_ += montagem.altura;
        return;
    }
    if (EhDetalheEmColunas(banda)) {
        // The gaps are taken out before dividing: an area of 190 with three columns and gaps of 5
        // gives 60 each, starting at 0, 65 and 130.
        const double largura =
            (area_.width() - (rel_.colunas - 1) * rel_.espacoColunas) / rel_.colunas;
        // The first band of a row decides whether the row goes to a new page, and sets the top
        // that the others share.
        if (coluna_ == 0) {
            if (montagem.altura > limite_ - y_ + kFolga && (!corpoVazio_ || tituloNaPagina_))
                NovaPagina();
            topoLinhaColunas_ = y_;
            alturaLinhaColunas_ = 0;
        }
        Assentar(montagem, area_.left() + coluna_ * (largura + rel_.espacoColunas),
                 topoLinhaColunas_);
        alturaLinhaColunas_ = std::max(alturaLinhaColunas_, montagem.altura);
        // Kept below the tallest band so far, so that a band following an unfinished row starts
        // underneath it.
        y_ = topoLinhaColunas_ + alturaLinhaColunas_;
        corpoVazio_ = false;
        coluna_ = (coluna_ + 1) % rel_.colunas;
        return;
    }
    FecharLinhaDeColunas();

    const auto assentarAqui = [&] {
        Assentar(montagem, area_.left(), y_);
        y_ += montagem.altura;
        corpoVazio_ = false;
    };
    // The extra height is set while a group header prints and is 0 otherwise. It counts in the
    // decision to stay on this page and not in the height the band takes.
    const double comProxima = montagem.altura + (banda.manterComProxima ? alturaProxima_ : 0);
    if (comProxima <= limite_ - y_ + kFolga) return assentarAqui();
    // It does not fit. A band that only grew with its texts may be split
    // here; anything else starts on a new page, where it is placed whole.
    // A page holding the title counts as used: the next one has more room.
    const auto paginaOcupada = [&] { return !corpoVazio_ || tituloNaPagina_; };
    // Splitting on the spot needs a band that grew, is not marked manterJunto and is itself too
    // tall for the space left. One that lacks room just for what follows it moves to the next
    // page.
    const bool dividirAqui =
        montagem.cresceu && !banda.manterJunto && montagem.altura > limite_ - y_ + kFolga;
    if (paginaOcupada() && !dividirAqui) {
        NovaPagina();
        if (montagem.altura <= limite_ - y_ + kFolga) return assentarAqui();
    }
    Montagem primeira;
    // Repeats until the rest fits. With 40 free and pages of 80, a band of 100 that can be cut
    // anywhere leaves 40 here and 60 on the next page. A band marked manterJunto arrives here
    // after its move to a new page and is still cut if it grew beyond one.
    while (montagem.altura > limite_ - y_ + kFolga) {
        const double corte = montagem.cresceu ? PontoDeCorte(montagem, limite_ - y_) : 0;
        // With no possible cut, one new page is tried for its extra room. If the page was already
        // unused, the loop ends there, which keeps it from opening pages without end.
        if (corte <= kFolga) {
            // Taller than a page and nothing to cut: printed as it is.
            if (!paginaOcupada()) break;
            NovaPagina();
            continue;
        }
        Dividir(montagem, corte, primeira);
        Assentar(primeira, area_.left(), y_);
        y_ += corte;
        // Marks the page as used before leaving it; IniciarPagina sets the flag again for the next
        // one.
        corpoVazio_ = false;
        NovaPagina();
    }
    assentarAqui();
}

}  // namespace relatorio
