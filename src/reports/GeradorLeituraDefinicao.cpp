/*
 * Rebuilds a viewer's design from its stored XML text. LerDefinicao checks the outline of the
 * document, selects the tables, sets the options, reads bands, filters and ordering into new
 * objects, and only then swaps those into the viewer. Names are looked up in the map held by
 * gerador, so the design ends up pointing at that map's own fields. The helpers throw ErroGerador
 * on an unacceptable name or value, and the catch block puts the viewer's options back before
 * passing the error on. The order of reading matters, because captions and the group field may
 * refer to fields read before them.
 */
#include <QDomDocument>

#include "reports/GeradorRelatorio.h"

// Reading a stored design back: every table, column, caption target, kind,
// operator, position and direction checked against the map, anything unknown
// refusing the whole design.

namespace {

// Marked noreturn so that callers can use a looked-up pointer right after the null check.
[[noreturn]] void ForaDoMapa(const QString& nome) {
    throw ErroGerador(
        QStringLiteral("O relatório não pode ser aberto: %1 não está no mapa de tabelas.")
            .arg(nome));
}

[[noreturn]] void Desconhecido(const QString& oque, const QString& valor) {
    throw ErroGerador(QStringLiteral("O relatório não pode ser aberto: %1 \"%2\" desconhecido.")
                          .arg(oque, valor));
}

// A whole number attribute within bounds, or the default when absent.
int Inteiro(const QDomElement& e, const QString& nome, int padrao, int minimo, int maximo) {
    // Only an absent attribute gives the default; one that is present but empty, fractional or out
    // of range is refused. For fontsize, limited to 1 to 96, "96" passes while "97" and "12.5" do
    // not.
    if (!e.hasAttribute(nome)) return padrao;
    bool ok = false;
    const int n = e.attribute(nome).toInt(&ok);
    if (!ok || n < minimo || n > maximo)
        Desconhecido(QStringLiteral("valor de %1").arg(nome), e.attribute(nome));
    return n;
}

// Absent means false. A present value has to be exactly true or false in lower case, so "1",
// "True" and an empty value refuse the design.
bool Sim(const QDomElement& e, const QString& nome) {
    if (!e.hasAttribute(nome)) return false;
    const QString v = e.attribute(nome);
    if (v == QLatin1String("true")) return true;
    if (v == QLatin1String("false")) return false;
    Desconhecido(QStringLiteral("valor de %1").arg(nome), v);
}

FonteGerador LerFonte(const QDomElement& e) {
    FonteGerador f;
    if (e.hasAttribute(QStringLiteral("fontname"))) {
        f.nome = e.attribute(QStringLiteral("fontname"));
        if (!FonteGravavel({.nome = f.nome})) Desconhecido(QStringLiteral("fonte"), f.nome);
    }
    f.tamanho = Inteiro(e, QStringLiteral("fontsize"), f.tamanho, 1, 96);
    f.negrito = Sim(e, QStringLiteral("fontbold"));
    f.italico = Sim(e, QStringLiteral("fontitalic"));
    return f;
}

// Finds the column by table and name; a miss throws, naming the table alone or table and column
// joined by a dot. The reference is to the map's own object, not a copy, so the map must outlive
// the design that points at it.
TGField& CampoDoMapa(TGerador& gerador, const QDomElement& e) {
    const QString tabela = e.attribute(QStringLiteral("table"));
    const QString coluna = e.attribute(QStringLiteral("field"));
    TGTable* t = gerador.TabelaPorNome(tabela);
    if (!t) ForaDoMapa(tabela);
    TGField* c = t->CampoPorNome(coluna);
    if (!c) ForaDoMapa(tabela + QLatin1Char('.') + coluna);
    return *c;
}

// With no tag, child elements of any name are taken. A null element has no children, so a section
// missing from the XML gives an empty list and its loop is simply skipped.
QList<QDomElement> Filhos(const QDomElement& e, const QString& tag = {}) {
    QList<QDomElement> filhos;
    for (QDomElement f = e.firstChildElement(tag); !f.isNull(); f = f.nextSiblingElement(tag))
        filhos << f;
    return filhos;
}

}  // namespace

// The checks up to the missing tables throw before the viewer is touched. Failures while the
// content is being read go through the catch block.
void TGViewer::LerDefinicao(const QString& xml) {
    QDomDocument d;
    if (!d.setContent(xml))
        throw ErroGerador(
            QStringLiteral("O relatório não pode ser aberto: o texto gravado não é XML."));
    const QDomElement raiz = d.documentElement();
    if (raiz.tagName() != QLatin1String("relatorio"))
        Desconhecido(QStringLiteral("elemento"), raiz.tagName());
    const QDomElement tabelas = raiz.firstChildElement(QStringLiteral("tables"));
    if (tabelas.isNull())
        throw ErroGerador(
            QStringLiteral("O relatório não pode ser aberto: faltam as suas tabelas."));

    // Built aside and taken only when all of it is known.
    gerador.LimparSelecao();
    // Options are written straight into the viewer while reading, so their old values are saved
    // for the catch block. The bands, filters and ordering need no copy, since the old ones stay
    // in place until the end.
    const bool eraExecutando = executando;
    const bool eraTabular = tabular, eraPaisagem = paisagem, eraFiltroComarca = filtroComarca,
               eraQuebra = quebraPaginaGrupo;
    const QString eraTitulo = titulo;
    // Held true for the whole reading and put back on both the success and the failure path.
    executando = true;
    try {
        for (const QDomElement& t : Filhos(tabelas)) {
            TGTable* tabela = gerador.TabelaPorNome(t.attribute(QStringLiteral("nome")));
            if (!tabela) ForaDoMapa(t.attribute(QStringLiteral("nome")));
            tabela->Selecionar(true);
        }
        tabular = raiz.attribute(QStringLiteral("tabular")) == QLatin1String("true");
        // Without the attribute the district filter is on, whereas tabular and quebrapagina count
        // as off when absent.
        filtroComarca = !raiz.hasAttribute(QStringLiteral("filtrocomarca")) ||
                        raiz.attribute(QStringLiteral("filtrocomarca")) == QLatin1String("true");
        const QString orientacao =
            raiz.attribute(QStringLiteral("orientacao"), QStringLiteral("retrato"));
        if (orientacao != QLatin1String("retrato") && orientacao != QLatin1String("paisagem"))
            Desconhecido(QStringLiteral("orientação"), orientacao);
        paisagem = orientacao == QLatin1String("paisagem");
        quebraPaginaGrupo = Sim(raiz, QStringLiteral("quebrapagina"));
        titulo = raiz.attribute(QStringLiteral("title"));

        auto novoPrincipal = std::make_unique<TGDetailBand>(*this, QStringLiteral("detailband"));
        // Holds the stored setting while tabular is switched off; it decides below whether
        // headings are made, and is put back once they are.
        const bool tabularLido = tabular;
        tabular = false;  // headings are read or remade below, not made twice
        auto lerCampos = [&](TGBand& banda, const QDomElement& e) {
            for (const QDomElement& c : Filhos(e.firstChildElement(QStringLiteral("campos")))) {
                auto l = std::make_unique<TGLabel>();
                l->campo = &CampoDoMapa(gerador, c);
                l->titulo = c.attribute(QStringLiteral("title"));
                l->esquerda = Inteiro(c, QStringLiteral("left"), 0, 0, 5000);
                l->topo = Inteiro(c, QStringLiteral("top"), 0, 0, 5000);
                l->largura = Inteiro(c, QStringLiteral("width"), 100, 1, 5000);
                l->fonte = LerFonte(c);
                // A summary belongs to a group footer, so a type on a field of the detail or
                // header band is refused. Without the attribute the label keeps its initial
                // resumo.
                if (c.hasAttribute(QStringLiteral("type"))) {
                    const QString tipo = c.attribute(QStringLiteral("type"));
                    if (banda.tipo != TGBand::Tipo::RodapeGrupo)
                        Desconhecido(QStringLiteral("resumo"), tipo);
                    if (tipo == QLatin1String("count"))
                        l->resumo = ResumoGerador::Contagem;
                    else if (tipo == QLatin1String("sum"))
                        l->resumo = ResumoGerador::Soma;
                    else if (tipo == QLatin1String("average"))
                        l->resumo = ResumoGerador::Media;
                    else
                        Desconhecido(QStringLiteral("resumo"), tipo);
                }
                banda.AdicionarCampo(std::move(l));
            }
        };
        // Must run after lerCampos for the same band, because a caption is tied to an existing
        // label. The column is looked for in its own band first, then in the detail band, the
        // header and the footer. Groups are read in document order, so a header caption aimed at a
        // footer field needs the footer stored first.
        auto lerLegendas = [&](TGBand& banda, const QDomElement& e) {
            for (const QDomElement& c : Filhos(e.firstChildElement(QStringLiteral("labels")))) {
                // A caption that names no field has nothing to be tied to and is passed over
                // instead of refused.
                if (!c.hasAttribute(QStringLiteral("field"))) continue;
                const QString coluna = c.attribute(QStringLiteral("field"));
                TGLabel* alvo = banda.CampoPorNome(coluna);
                if (!alvo) alvo = novoPrincipal->CampoPorNome(coluna);
                if (!alvo && novoPrincipal->cabecalho)
                    alvo = novoPrincipal->cabecalho->CampoPorNome(coluna);
                if (!alvo && novoPrincipal->rodape)
                    alvo = novoPrincipal->rodape->CampoPorNome(coluna);
                if (!alvo) ForaDoMapa(coluna);
                auto l = std::make_unique<TGText>();
                l->alvo = alvo;
                const QString alinhamento =
                    c.attribute(QStringLiteral("align"), QStringLiteral("Superior"));
                if (alinhamento == QLatin1String("Esquerdo"))
                    l->posicao = TGText::Posicao::Esquerdo;
                else if (alinhamento != QLatin1String("Superior"))
                    Desconhecido(QStringLiteral("alinhamento"), alinhamento);
                l->esquerda = Inteiro(c, QStringLiteral("left"), 0, 0, 5000);
                l->topo = Inteiro(c, QStringLiteral("top"), 0, 0, 5000);
                l->fonte = LerFonte(c);
                banda.AdicionarLegenda(std::move(l));
            }
        };
        // If the element is missing, p is null: the height becomes 50 and no fields or captions
        // are read, and the design is still accepted.
        const QDomElement p = raiz.firstChildElement(QStringLiteral("principal"));
        novoPrincipal->altura = Inteiro(p, QStringLiteral("height"), 50, 1, 5000);
        lerCampos(*novoPrincipal, p);
        lerLegendas(*novoPrincipal, p);
        QString porCampo, porTabela;
        for (const QDomElement& g : Filhos(raiz.firstChildElement(QStringLiteral("grupos")))) {
            const QString tipo = g.attribute(QStringLiteral("type"));
            TGBand* banda = nullptr;
            if (tipo == QLatin1String("header"))
                banda = &novoPrincipal->Cabecalho();
            else if (tipo == QLatin1String("footer"))
                banda = &novoPrincipal->Rodape();
            else
                Desconhecido(QStringLiteral("grupo"), tipo);
            banda->altura = Inteiro(g, QStringLiteral("height"), 50, 1, 5000);
            lerCampos(*banda, g);
            lerLegendas(*banda, g);
            // Header and footer serve one group field, so the last non-empty groupby wins and
            // brings its own table name, even an empty one.
            if (!g.attribute(QStringLiteral("groupby")).isEmpty()) {
                porCampo = g.attribute(QStringLiteral("groupby"));
                porTabela = g.attribute(QStringLiteral("groupbytable"));
            }
        }
        if (!porCampo.isEmpty()) {
            TGField* campo = nullptr;
            if (!porTabela.isEmpty()) {
                TGTable* t = gerador.TabelaPorNome(porTabela);
                if (!t) ForaDoMapa(porTabela);
                campo = t->CampoPorNome(porCampo);
            } else {
                // Without a table name the column is looked for among the placed fields, and the
                // first match in the order detail, header, footer wins. The casts give the braced
                // list a single pointer type.
                for (TGBand* b : {static_cast<TGBand*>(novoPrincipal.get()),
                                  static_cast<TGBand*>(novoPrincipal->cabecalho.get()),
                                  static_cast<TGBand*>(novoPrincipal->rodape.get())})
                    if (!campo && b)
                        if (TGLabel* l = b->CampoPorNome(porCampo)) campo = l->campo;
            }
            if (!campo) ForaDoMapa(porCampo);
            // The group field's table may be absent from the stored list, so it is selected here
            // as well.
            campo->tabela->Selecionar(true);
            novoPrincipal->campoGrupo = campo;
        }
        if (tabularLido) {
            // A tabular design gets one bold caption per detail field, at the field's own left
            // edge; a field at left 120 gets its heading at left 120.
            for (const auto& c : novoPrincipal->campos) {
                auto l = std::make_unique<TGText>();
                // The label is owned by novoPrincipal, and moving that pointer into principal
                // later does not move the label, so this address stays valid.
                l->alvo = c.get();
                l->esquerda = c->esquerda;
                l->fonte = c->fonte;
                l->fonte.negrito = true;
                novoPrincipal->Cabecalho().AdicionarLegenda(std::move(l));
            }
        }
        tabular = tabularLido;

        std::vector<std::unique_ptr<TGFilter>> novosFiltros;
        for (const QDomElement& f : Filhos(raiz.firstChildElement(QStringLiteral("filtros")))) {
            const QString tipo = f.attribute(QStringLiteral("type"));
            std::unique_ptr<TGFilter> filtro;
            if (tipo == QLatin1String("default")) {
                auto d2 = std::make_unique<TGFilterDefault>(*this);
                const QString op = f.attribute(QStringLiteral("operator"), QStringLiteral("Igual"));
                // -1 marks a name not found. An absent operator is read as Igual, but a present
                // one that matches no entry leaves -1 and is refused. What is kept is the index
                // into kOperadoresGerador, not the name.
                d2->operador = -1;
                for (int i = 0; i < int(std::size(kOperadoresGerador)); ++i)
                    if (op == QLatin1String(kOperadoresGerador[i].nome)) d2->operador = i;
                if (d2->operador < 0) Desconhecido(QStringLiteral("operador"), op);
                filtro = std::move(d2);
            } else if (tipo == QLatin1String("between")) {
                auto b = std::make_unique<TGFilterBetween>(*this);
                b->valor2 = f.attribute(QStringLiteral("value2"));
                filtro = std::move(b);
            } else if (tipo == QLatin1String("like")) {
                auto l = std::make_unique<TGFilterLike>(*this);
                // Unlike the operator, the position has no default: a missing attribute reads as
                // empty text and is refused.
                const QString pos = f.attribute(QStringLiteral("position"));
                if (pos == QLatin1String("IniciaEm"))
                    l->posicao = TGFilterLike::Posicao::IniciaEm;
                else if (pos == QLatin1String("Contem"))
                    l->posicao = TGFilterLike::Posicao::Contem;
                else if (pos == QLatin1String("TerminaEm"))
                    l->posicao = TGFilterLike::Posicao::TerminaEm;
                else
                    Desconhecido(QStringLiteral("posição"), pos);
                filtro = std::move(l);
            } else if (tipo == QLatin1String("nullable")) {
                filtro = std::make_unique<TGFilterNullable>(*this);
            } else if (tipo == QLatin1String("lookup")) {
                auto x = std::make_unique<TGFilterXMLCombo>(*this);
                x->arquivo = f.attribute(QStringLiteral("filename"));
                if (!ListaLocalGerador(x->arquivo))
                    Desconhecido(QStringLiteral("arquivo"), x->arquivo);
                filtro = std::move(x);
            } else {
                Desconhecido(QStringLiteral("filtro"), tipo);
            }
            TGField& campo = CampoDoMapa(gerador, f);
            filtro->campo = &campo;
            campo.tabela->Selecionar(true);
            filtro->valor = f.attribute(QStringLiteral("value"));
            const QString conector =
                f.attribute(QStringLiteral("connector"), QStringLiteral("AND"));
            if (conector != QLatin1String("AND") && conector != QLatin1String("OR"))
                Desconhecido(QStringLiteral("conector"), conector);
            filtro->ou = conector == QLatin1String("OR");
            filtro->titulo = f.attribute(QStringLiteral("title"));
            filtro->agrupado = Sim(f, QStringLiteral("connect"));
            filtro->perguntado = Sim(f, QStringLiteral("lazy"));
            filtro->negativo = Sim(f, QStringLiteral("negative"));
            // An asked filter drops stored values, including the second bound of a between, and
            // skips the check. A fixed one has its condition built only to see whether it throws;
            // conferir is discarded.
            if (filtro->perguntado) {
                filtro->valor.clear();
                if (auto* b = dynamic_cast<TGFilterBetween*>(filtro.get())) b->valor2.clear();
            } else if (filtro->ComValor()) {
                ParametrosGerador conferir;  // a fixed value its column cannot take is refused now
                filtro->CondicaoSql(conferir);
            }
            novosFiltros.push_back(std::move(filtro));
        }
        std::vector<std::unique_ptr<TGOrderBy>> novasOrdens;
        for (const QDomElement& o : Filhos(raiz.firstChildElement(QStringLiteral("ordenacao")))) {
            auto ordem = std::make_unique<TGOrderBy>();
            ordem->campo = &CampoDoMapa(gerador, o);
            const QString dir = o.attribute(QStringLiteral("dir"), QStringLiteral("ASC"));
            if (dir != QLatin1String("ASC") && dir != QLatin1String("DESC"))
                Desconhecido(QStringLiteral("direção"), dir);
            ordem->descendente = dir == QLatin1String("DESC");
            // Comparing addresses is enough because a table and column give the same map object:
            // one column stored twice is refused even with different directions, while equal
            // column names from two tables pass.
            for (const auto& outra : novasOrdens)
                if (outra->campo == ordem->campo)
                    Desconhecido(QStringLiteral("ordenação repetida"), ordem->campo->nome);
            ordem->campo->tabela->Selecionar(true);
            novasOrdens.push_back(std::move(ordem));
        }
        // From here the new design replaces the old. resumos is refilled after principal is in
        // place, from the labels it now owns.
        principal = std::move(novoPrincipal);
        filtros = std::move(novosFiltros);
        ordenacoes = std::move(novasOrdens);
        resumos.Limpar();
        if (principal->rodape)
            for (const auto& c : principal->rodape->campos) resumos.Definir(*c, c->resumo);
    } catch (...) {
        executando = eraExecutando;
        tabular = eraTabular;
        paisagem = eraPaisagem;
        filtroComarca = eraFiltroComarca;
        quebraPaginaGrupo = eraQuebra;
        titulo = eraTitulo;
        gerador.LimparSelecao();
        throw;
    }
    executando = eraExecutando;
    aberto = true;
    // These calls come after the swap, so that they run with the new design in place and
    // executando back at its old value.
    gerador.AvisarFiltros();
    gerador.AvisarTitulo(titulo);
    DefinirOrientacao(Orientacao());
    // Cleared last, so that whatever the calls above set, a design just read counts as unmodified.
    modificado = false;
}
