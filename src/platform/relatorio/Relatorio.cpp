/*
 * Builds a banded report in memory and hands it to the layout. Calls on the report, its sections
 * and its bands create objects owned through unique_ptr and return references for further setup;
 * those references hold until the owner is destroyed, as the vectors store pointers and may grow.
 * The totals also live here: they take row values during the layout and answer when a formula
 * asks. Gerar() then runs a Paginador over the finished description, and showing, printing and
 * saving each start from its Documento.
 */
#include "platform/relatorio/Relatorio.h"

#include "platform/db/Query.h"
#include "platform/relatorio/Formatos.h"
#include "platform/relatorio/Paginador.h"
#include "platform/relatorio/Saida.h"

namespace relatorio {

// ---------------------------------------------------------------- Banda

Banda::Banda(Relatorio& relatorio, Tipo tipo, Banda* pai)
    : relatorio_(relatorio), tipo_(tipo), pai_(pai) {}

Banda::~Banda() = default;

// Takes ownership and returns the element under its own type, so a caller can go on setting it.
// The body is in this source file, so only code here can instantiate it.
template <class E>
E& Banda::Adicionar(std::unique_ptr<E> elemento) {
    // Taken before the move, which leaves the pointer empty.
    E& referencia = *elemento;
    elementos_.push_back(std::move(elemento));
    return referencia;
}

// The text copies the report's default font at this moment: changing fontePadrao later affects
// only texts added afterwards.
Texto& Banda::Rotulo(const QString& texto, double x, double y, double largura, double altura) {
    auto& elemento =
        Adicionar(std::make_unique<Texto>(QRectF(x, y, largura, altura), relatorio_.fontePadrao));
    elemento.texto = texto;
    return elemento;
}

Texto& Banda::Campo(const QString& campo, double x, double y, double largura, double altura) {
    auto& elemento =
        Adicionar(std::make_unique<Texto>(QRectF(x, y, largura, altura), relatorio_.fontePadrao));
    elemento.campo = campo;
    return elemento;
}

Texto& Banda::Formula(relatorio::Formula formula, double x, double y, double largura,
                      double altura) {
    auto& elemento =
        Adicionar(std::make_unique<Texto>(QRectF(x, y, largura, altura), relatorio_.fontePadrao));
    elemento.formula = std::move(formula);
    return elemento;
}

Texto& Banda::Memo(const QString& campo, double x, double y, double largura, double altura) {
    return Campo(campo, x, y, largura, altura).QuebrarLinhas().Esticar();
}

// The formula keeps a reference to the total and reads it when the text is laid out, so it shows
// the value at that point, not the one at setup. The total must therefore outlive the band's use,
// as it does when it belongs to a section of the same report.
Texto& Banda::ValorTotal(const Total& total, const QString& formato, double x, double y,
                         double largura, double altura) {
    return Formula(
        [&total, formato](const Contexto&) {
            // A picture with decimals writes an exact sum of money as it is
            // (a double misses the cents of large amounts).
            const qsizetype ponto = formato.indexOf(u'.');
            // Only the character after the first point decides: "#,##0.00" has a '0' there and
            // takes the exact path, while "0" has no point and goes through the double. The size
            // test keeps a picture ending in a point from being read past its end.
            const bool decimais = ponto >= 0 && ponto + 1 < formato.size() &&
                                  (formato[ponto + 1] == u'0' || formato[ponto + 1] == u'#');
            if (const std::optional<Dinheiro> exata = total.ValorDinheiro(); exata && decimais)
                return exata->Formatar(formato);
            return FormatarNumero(formato, total.Valor());
        },
        x, y, largura, altura);
}

// Values known while a band is laid out become a formula; those that need the page count go to
// aposPaginar, which runs once the pages are known.
Texto& Banda::Sistema(ValorSistema valor, double x, double y, double largura, double altura,
                      const QString& prefixo) {
    auto& elemento =
        Adicionar(std::make_unique<Texto>(QRectF(x, y, largura, altura), relatorio_.fontePadrao));
    switch (valor) {
        case ValorSistema::Data:
        case ValorSistema::Hora:
        case ValorSistema::DataHora: {
            const QString mascara = valor == ValorSistema::Data ? QStringLiteral("dd/mm/yyyy")
                                    : valor == ValorSistema::Hora
                                        ? QStringLiteral("hh:nn:ss")
                                        : QStringLiteral("dd/mm/yyyy hh:nn:ss");
            // Momento() is fixed when the layout begins, so the pages of one run agree on the
            // time.
            elemento.formula = [prefixo, mascara](const Contexto& c) {
                return prefixo + FormatarDataHora(mascara, c.Momento());
            };
            break;
        }
        case ValorSistema::NumeroPagina:
            elemento.formula = [prefixo](const Contexto& c) {
                return prefixo + QString::number(c.Pagina());
            };
            break;
        case ValorSistema::TotalPaginas:
            elemento.aposPaginar = [prefixo](int, int total) {
                return prefixo + QString::number(total);
            };
            break;
        case ValorSistema::PaginaDeTotal:
            elemento.aposPaginar = [prefixo](int pagina, int total) {
                // The numbers are put in before the prefix is joined, so a "%1" within the prefix
                // stays as written. With "Página ", page 2 of 5 gives "Página 2 de 5".
                return prefixo + QStringLiteral("%1 de %2").arg(pagina).arg(total);
            };
            break;
    }
    return elemento;
}

Linha& Banda::Linha(double x1, double y1, double x2, double y2) {
    // The namespace is needed because inside Banda the plain name means this method, not the
    // element class. The builders below do the same.
    return Adicionar(std::make_unique<relatorio::Linha>(QLineF(x1, y1, x2, y2)));
}

Retangulo& Banda::Retangulo(double x, double y, double largura, double altura) {
    return Adicionar(std::make_unique<relatorio::Retangulo>(QRectF(x, y, largura, altura)));
}

Imagem& Banda::Imagem(const QImage& imagem, double x, double y, double largura, double altura) {
    return Adicionar(std::make_unique<relatorio::Imagem>(imagem, QRectF(x, y, largura, altura)));
}

CodigoBarras& Banda::CodigoBarras(const QString& campo, double x, double y, double largura,
                                  double altura, Simbologia simbologia) {
    auto& elemento = Adicionar(
        std::make_unique<relatorio::CodigoBarras>(QRectF(x, y, largura, altura), simbologia));
    elemento.campo = campo;
    return elemento;
}

// Each call adds another child, unlike the header and footer getters, which return the same band
// again. The constructor is private, so make_unique could not reach it.
Banda& Banda::Filha() {
    filhas_.push_back(std::unique_ptr<Banda>(new Banda(relatorio_, Tipo::Filha, this)));
    return *filhas_.back();
}

// Looks at the band's own elements first, then goes down each child in the order added; the first
// match wins when a name is repeated.
Elemento* Banda::Procurar(const QString& nome) const {
    for (const auto& elemento : elementos_)
        if (elemento->nome == nome) return elemento.get();
    for (const auto& filha : filhas_)
        if (Elemento* e = filha->Procurar(nome)) return e;
    return nullptr;
}

// ---------------------------------------------------------------- Total

double Total::Valor() const {
    switch (tipo_) {
        case Tipo::Contagem:
            return static_cast<double>(quantidade_);
        case Tipo::Soma:
            // Prefers the exact sum: three rows of 0,10 are 30 centavos and give 0.3, free of the
            // error that adding doubles builds up. The average below works from the double sum.
            if (const std::optional<Dinheiro> exata = ValorDinheiro())
                return static_cast<double>(exata->Centavos()) / 100.0;
            return soma_;
        case Tipo::Media:
            return quantidade_ ? soma_ / static_cast<double>(quantidade_) : 0.0;
        case Tipo::Minimo:
            return quantidade_ ? minimo_ : 0.0;
        case Tipo::Maximo:
            return quantidade_ ? maximo_ : 0.0;
    }
    return 0.0;
}

// An exact sum needs a summed field (no formula) whose texts have so far been plain amounts. With
// no rows it is a zero amount, not nullopt.
std::optional<Dinheiro> Total::ValorDinheiro() const {
    if (tipo_ != Tipo::Soma || valor_ || !exata_) return std::nullopt;
    return somaExata_;
}

// Makes the sum exact again too, so an unsuitable text in one group does not cost the next group
// its exact total. It does not look at acumular_; that is up to the caller.
void Total::Zerar() {
    quantidade_ = 0;
    soma_ = minimo_ = maximo_ = 0;
    somaExata_ = Dinheiro();
    exata_ = true;
}

// Feeds the exact sum beside Somar(). While exata_ holds, Valor() reads this sum for a field, so a
// value given to Somar() alone would be absent from the result.
void Total::SomarTexto(const QString& texto) {
    // An empty text adds nothing and leaves the sum exact. Once exactness is lost, later texts are
    // ignored until Zerar().
    if (!exata_ || texto.isEmpty()) return;
    // Only "-1234", "1234,5", "1234,56": a text with grouping points, more
    // decimals or an exponent is left to the double sum.
    qsizetype i = texto.startsWith(u'-') ? 1 : 0;
    const qsizetype inicioDigitos = i;
    while (i < texto.size() && texto[i].isDigit()) ++i;
    // At least one digit must come before the separator: "-" and ",50" are refused.
    bool simples = i > inicioDigitos;
    if (simples && i < texto.size()) {
        // Keeps the separator's position and steps past it. In "1234,56" it is 4 and i ends at 7,
        // so 7 - 4 - 1 = 2 decimals and the text is accepted. "1.234,56" fails because its first
        // separator is a point, "12," for having no decimals and "12,345" for having three.
        const qsizetype virgula = i++;
        while (i < texto.size() && texto[i].isDigit()) ++i;
        simples = texto[virgula] == u',' && i == texto.size() && i - virgula - 1 >= 1 &&
                  i - virgula - 1 <= 2;
    }
    const std::optional<Dinheiro> valor =
        simples ? Dinheiro::DoTexto(texto) : std::optional<Dinheiro>();
    // Also reached when the shape is right but Dinheiro cannot read the text.
    if (!valor) {
        exata_ = false;
        return;
    }
    somaExata_ += *valor;
}

// Updates count, sum and extremes whatever the total's kind; Valor() picks the one that applies.
void Total::Somar(double valor) {
    if (quantidade_ == 0) {
        // The first value sets both extremes. Starting from the 0 left by Zerar() would give a
        // minimum of 0 for the rows 5 and 3.
        minimo_ = maximo_ = valor;
    } else {
        minimo_ = std::min(minimo_, valor);
        maximo_ = std::max(maximo_, valor);
    }
    ++quantidade_;
    soma_ += valor;
}

// ---------------------------------------------------------------- Grupo

Banda& Grupo::Cabecalho() {
    if (!cabecalho_) {
        cabecalho_.reset(new Banda(relatorio_, Banda::Tipo::CabecalhoGrupo));
        // Set only on creation, so a caller's ManterComProxima(false) survives later calls to
        // Cabecalho().
        cabecalho_->manterComProxima = true;
    }
    return *cabecalho_;
}

Banda& Grupo::Rodape() {
    if (!rodape_) rodape_.reset(new Banda(relatorio_, Banda::Tipo::RodapeGrupo));
    return *rodape_;
}

// ---------------------------------------------------------------- Secao

Secao::~Secao() = default;

// The band comes into being on the first request and stays null if never asked for; code that only
// inspects the report must read the pointer instead of calling this.
Banda& Secao::Cabecalho() {
    if (!cabecalho_) cabecalho_.reset(new Banda(relatorio_, Banda::Tipo::CabecalhoSecao));
    return *cabecalho_;
}

Banda& Secao::Detalhe() {
    if (!detalhe_) detalhe_.reset(new Banda(relatorio_, Banda::Tipo::Detalhe));
    return *detalhe_;
}

Banda& Secao::Rodape() {
    if (!rodape_) rodape_.reset(new Banda(relatorio_, Banda::Tipo::RodapeSecao));
    return *rodape_;
}

// A group has either a field or a key formula, the other being left empty. The returned reference
// can be given to Contar() or Somar() as the group where the total restarts.
Grupo& Secao::AgruparPor(const QString& campo) {
    grupos_.push_back(std::unique_ptr<Grupo>(new Grupo(relatorio_, campo, {})));
    return *grupos_.back();
}

Grupo& Secao::AgruparPor(relatorio::Formula chave) {
    grupos_.push_back(std::unique_ptr<Grupo>(new Grupo(relatorio_, {}, std::move(chave))));
    return *grupos_.back();
}

Secao& Secao::SubDetalhe(Query& dados) {
    auto secao = std::unique_ptr<Secao>(new Secao(relatorio_, nullptr));
    // The section owns the wrapper, and dados_ points to it just as it would to a source passed in
    // by the caller.
    secao->dadosProprios_ = std::make_unique<DadosQuery>(dados);
    secao->dados_ = secao->dadosProprios_.get();
    subSecoes_.push_back(std::move(secao));
    return *subSecoes_.back();
}

// Only a pointer is kept: the caller's source must live as long as the section uses it.
Secao& Secao::SubDetalhe(FonteDados& dados) {
    subSecoes_.push_back(std::unique_ptr<Secao>(new Secao(relatorio_, &dados)));
    return *subSecoes_.back();
}

Secao& Secao::Ligar(const QString& campoMestre, const QString& campoDetalhe) {
    campoMestre_ = campoMestre;
    campoDetalhe_ = campoDetalhe;
    return *this;
}

Secao& Secao::AoIniciar(std::function<void(const Contexto&)> preparar) {
    aoIniciar_ = std::move(preparar);
    return *this;
}

Secao& Secao::ImprimirSeVazia(bool sim) {
    imprimirSeVazia_ = sim;
    return *this;
}

// The one place where totals are made. Field and formula are both empty for a count, and one of
// them is set for a sum. The group is referred to, not owned; null means the total follows the
// section.
Total& Secao::NovoTotal(Total::Tipo tipo, QString campo,
                        std::function<double(const Contexto&)> valor, const Grupo* grupo) {
    totais_.push_back(
        std::unique_ptr<Total>(new Total(tipo, std::move(campo), std::move(valor), grupo)));
    return *totais_.back();
}

Total& Secao::Contar(const Grupo* zerarNoGrupo) {
    return NovoTotal(Total::Tipo::Contagem, {}, {}, zerarNoGrupo);
}

Total& Secao::Somar(const QString& campo, const Grupo* zerarNoGrupo) {
    return NovoTotal(Total::Tipo::Soma, campo, {}, zerarNoGrupo);
}

Total& Secao::Somar(std::function<double(const Contexto&)> valor, const Grupo* zerarNoGrupo) {
    return NovoTotal(Total::Tipo::Soma, {}, std::move(valor), zerarNoGrupo);
}

Total& Secao::Agregar(Total::Tipo tipo, const QString& campo, const Grupo* zerarNoGrupo) {
    return NovoTotal(tipo, campo, {}, zerarNoGrupo);
}

// ---------------------------------------------------------------- Relatorio

Relatorio::Relatorio() : principal_(new Secao(*this, nullptr)) {}

Relatorio::~Relatorio() = default;

Relatorio& Relatorio::Dados(Query& query) {
    // Replacing the wrapper destroys the former one, which principal_->dados_ may still point to
    // until it is set again below.
    dadosProprios_ = std::make_unique<DadosQuery>(query);
    consultaPrincipal_ = &query;
    principal_->dados_ = dadosProprios_.get();
    return *this;
}

Relatorio& Relatorio::Dados(FonteDados& dados) {
    dadosProprios_.reset();
    // A source that wraps a query still gives ConsultaPrincipal() its query; for other kinds of
    // source that becomes null.
    auto* comoQuery = dynamic_cast<DadosQuery*>(&dados);
    consultaPrincipal_ = comoQuery ? &comoQuery->Consulta() : nullptr;
    principal_->dados_ = &dados;
    return *this;
}

Banda& Relatorio::BandaUnica(std::unique_ptr<Banda>& banda, Banda::Tipo tipo) {
    if (!banda) banda.reset(new Banda(*this, tipo));
    return *banda;
}

Banda& Relatorio::Titulo() {
    return BandaUnica(titulo_, Banda::Tipo::Titulo);
}
Banda& Relatorio::CabecalhoPagina() {
    return BandaUnica(cabecalhoPagina_, Banda::Tipo::CabecalhoPagina);
}
Banda& Relatorio::CabecalhoColunas() {
    return BandaUnica(cabecalhoColunas_, Banda::Tipo::CabecalhoColunas);
}
Banda& Relatorio::Sumario() {
    return BandaUnica(sumario_, Banda::Tipo::Sumario);
}
Banda& Relatorio::RodapePagina() {
    return BandaUnica(rodapePagina_, Banda::Tipo::RodapePagina);
}

// Names are unique regardless of case: registering "SQLCOMARCA" after "sqlComarca" swaps the query
// and keeps the first spelling. Only the address is stored, so the query must outlive its use
// through the report.
void Relatorio::RegistrarConsulta(const QString& nome, Query& query) {
    for (auto& [n, q] : consultas_)
        if (n.compare(nome, Qt::CaseInsensitive) == 0) {
            q = &query;
            return;
        }
    consultas_.emplace_back(nome, &query);
}

Query* Relatorio::Consulta(const QString& nome) const {
    for (const auto& [n, q] : consultas_)
        if (n.compare(nome, Qt::CaseInsensitive) == 0) return q;
    return nullptr;
}

// Visits the bands that exist, each followed by its children, sub-details included. Group footers
// come in the order the groups were added, the same as their headers.
void Relatorio::ParaCadaBanda(const std::function<void(const Banda&)>& fazer) const {
    // Held in a std::function so that the lambda can call itself by name; the section walk below
    // does likewise.
    std::function<void(const Banda*)> banda = [&](const Banda* b) {
        if (!b) return;
        fazer(*b);
        for (const auto& filha : b->Filhas()) banda(filha.get());
    };
    std::function<void(const Secao&)> secao = [&](const Secao& s) {
        banda(s.cabecalho_.get());
        for (const auto& g : s.grupos_) banda(g->CabecalhoExistente());
        banda(s.detalhe_.get());
        for (const auto& sub : s.subSecoes_) secao(*sub);
        for (const auto& g : s.grupos_) banda(g->RodapeExistente());
        banda(s.rodape_.get());
    };
    banda(cabecalhoPagina_.get());
    banda(titulo_.get());
    banda(cabecalhoColunas_.get());
    secao(*principal_);
    banda(sumario_.get());
    banda(rodapePagina_.get());
}

// The walk cannot be stopped midway, so later bands are skipped once something is found. When a
// name is repeated, the visiting order decides: the page header wins over the title, and the title
// over the detail.
Elemento* Relatorio::Procurar(const QString& nome) const {
    Elemento* achado = nullptr;
    ParaCadaBanda([&](const Banda& b) {
        if (!achado)
            for (const auto& e : b.Elementos())
                if (e->nome == nome) {
                    achado = e.get();
                    break;
                }
    });
    return achado;
}

// A4 is 210 x 297 mm upright and becomes 297 x 210 in landscape.
QSizeF Relatorio::TamanhoPagina() const {
    const QSizeF retrato = QPageSize(papel).size(QPageSize::Millimeter);
    return orientacao == QPageLayout::Landscape ? retrato.transposed() : retrato;
}

Documento Relatorio::Gerar() {
    // Runs before the Paginador is built, so what the handler changes in the report enters the
    // layout.
    if (antesDeGerar) antesDeGerar(*this);
    Documento documento = Paginador(*this).Executar();
    // Not reached when the layout throws, so aposGerar cannot be relied on to undo what
    // antesDeGerar did.
    if (aposGerar) aposGerar(*this);
    return documento;
}

void Relatorio::Visualizar(QWidget* pai) {
    // Qualified to reach the free function, since the plain name would find this method. Each
    // output call lays the report out afresh: previewing and then printing through these methods
    // runs the handlers twice.
    relatorio::Visualizar(Gerar(), pai);
}

bool Relatorio::Imprimir(bool escolherImpressora, QWidget* pai) {
    return relatorio::Imprimir(Gerar(), escolherImpressora, pai);
}

void Relatorio::SalvarPdf(const QString& arquivo) {
    relatorio::SalvarPdf(Gerar(), arquivo);
}

}  // namespace relatorio
