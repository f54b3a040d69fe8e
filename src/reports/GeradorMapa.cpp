/*
 * Turns the XML map of a report generator into linked table, field and join objects, and offers
 * them to the designer through lookups, a palette and change hooks. CarregarMapa drives the load:
 * it fetches the text, LerMapa parses it into a local list and installs that list only when every
 * check passes, and ConferirEsquema then compares it with the database catalogue and drops what
 * the role cannot read. TGerador owns the tables and each table owns its fields and joins; the
 * links back, the report list and the palette nodes are raw pointers, so they die with the map
 * they came from.
 */
#include "reports/GeradorMapa.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QSet>

#include "platform/db/Conexao.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

namespace {

// LerMapa refuses a map without this table or either of the two columns below, and ConferirEsquema
// refuses one whose role cannot read the table.
const QString kTabelaProcesso = QStringLiteral("tblProcesso");
const QString kSegredo = QStringLiteral("bolSegredoJustica");
const QString kComarca = QStringLiteral("intMunicipioComarcaId");

// The comparison is exact, so "Integer" with a capital falls through to Texto just as an absent
// attribute does.
TipoGerador TipoDoTexto(const QString& texto) {
    if (texto == QLatin1String("integer")) return TipoGerador::Inteiro;
    if (texto == QLatin1String("float")) return TipoGerador::Decimal;
    if (texto == QLatin1String("boolean")) return TipoGerador::Logico;
    if (texto == QLatin1String("date")) return TipoGerador::Data;
    if (texto == QLatin1String("datetime")) return TipoGerador::DataHora;
    return TipoGerador::Texto;  // "string", "money" and anything else
}

QString Tabs(int n) {
    return QString(n, QLatin1Char('\t'));
}

// A required attribute that must be a plain identifier.
std::optional<QString> LerNome(const QDomElement& e, const QString& atributo, QString& nome) {
    // An absent attribute and a bad one get different messages; name="" counts as present and is
    // refused by the identifier check below.
    if (!e.hasAttribute(atributo))
        return QStringLiteral("Falta o atributo \"%1\" no elemento <%2> do mapa de tabelas.")
            .arg(atributo, e.tagName());
    // Assigned before the check, so after a refusal the output holds the rejected text. Callers
    // must stop on a returned message; nullopt means the name was accepted.
    nome = e.attribute(atributo);
    if (!IdentificadorGerador(nome))
        return QStringLiteral("O mapa de tabelas tem um nome inválido: \"%1\".").arg(nome);
    return std::nullopt;
}

// Lists direct child elements whatever their tag, skipping text and XML comments. A null element
// gives an empty list, which is why LerMapa can pass a missing "fields" or "joins" section
// straight in.
QList<QDomElement> Filhos(const QDomElement& e) {
    QList<QDomElement> filhos;
    for (QDomElement f = e.firstChildElement(); !f.isNull(); f = f.nextSiblingElement())
        filhos << f;
    return filhos;
}

}  // namespace

bool IdentificadorGerador(const QString& nome) {
    // Static, so the pattern is built on the first call and reused for each name of the map.
    static const QRegularExpression forma(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    return forma.match(nome).hasMatch();
}

QString CitarGerador(const QString& nome) {
    // Only identifiers reach here; the check stays so that a fault of the
    // program can never put other text into a statement.
    if (!IdentificadorGerador(nome))
        throw ErroGerador(QStringLiteral("Nome inválido no gerador de relatórios: %1").arg(nome));
    // PostgreSQL folds unquoted names to lower case but matches quoted ones exactly, so
    // "tblProcesso" in quotes would not find a table created unquoted; the folding makes both
    // agree.
    return QLatin1Char('"') + nome.toLower() + QLatin1Char('"');
}

// ------------------------------------------------------------------ TGField

QStringList TGField::TextoXml() const {
    // The key is recognised by pointer, not by a flag on the field: the owning table's campoChave
    // must point at this very object. A field with no table is written without ispk.
    return {Tabs(4) + QStringLiteral("<field type=\"%1\" name=\"%2\"%3/>")
                          .arg(TipoTexto(), nome,
                               tabela && tabela->campoChave == this
                                   ? QStringLiteral(" ispk=\"true\"")
                                   : QString())};
}

// Needs tabela set, as does NomeResultado; LerMapa links it before the field is filled in.
QString TGField::NomeQualificado() const {
    return CitarGerador(tabela->alias) + QLatin1Char('.') + CitarGerador(nome);
}

// Alias and column form one result name with a point inside it, for example p.strnumerounico, and
// carry no quotes, unlike NomeQualificado.
QString TGField::NomeResultado() const {
    return tabela->alias.toLower() + QLatin1Char('.') + nome.toLower();
}

// The inverse of TipoDoTexto except for what that function folded into Texto: a column mapped as
// "money" comes back as "string".
QString TGField::TipoTexto() const {
    switch (tipo) {
        case TipoGerador::Inteiro:
            return QStringLiteral("integer");
        case TipoGerador::Decimal:
            return QStringLiteral("float");
        case TipoGerador::Logico:
            return QStringLiteral("boolean");
        case TipoGerador::Data:
            return QStringLiteral("date");
        case TipoGerador::DataHora:
            return QStringLiteral("datetime");
        case TipoGerador::Texto:
            break;
    }
    return QStringLiteral("string");
}

// An empty answer means no special format, which is what integers, booleans and text get. In the
// date patterns mm is the month, so minutes are written nn.
QString TGField::FormatoExibicao() const {
    switch (tipo) {
        case TipoGerador::Decimal:
            return QStringLiteral("###,##0.00");
        case TipoGerador::Data:
            return QStringLiteral("dd/mm/yyyy");
        case TipoGerador::DataHora:
            return QStringLiteral("dd/mm/yyyy hh:nn:ss");
        default:
            return {};
    }
}

// ------------------------------------------------------------------ TGJoin

QStringList TGJoin::TextoXml() const {
    // The cross text is free text from the map and is escaped here; the table and field names
    // passed LerNome as identifiers and hold nothing to escape. The multi-argument arg fills the
    // places in one pass, so a "%1" inside the cross text stays as it is.
    return {Tabs(4) +
            QStringLiteral("<join table=\"%1\" field=\"%2\"%3/>")
                .arg(tabelaDestino, campo,
                     cruzamento.isEmpty()
                         ? QString()
                         : QStringLiteral(" cross=\"%1\"").arg(cruzamento.toHtmlEscaped()))};
}

// ------------------------------------------------------------------ TGTable

QStringList TGTable::TextoXml() const {
    // Empty sections are left out altogether, so a table with neither fields nor joins yields just
    // its opening and closing lines.
    QStringList linhas{
        Tabs(2) + QStringLiteral("<table name=\"%1\" alias=\"%2\" visibility=\"%3\">")
                      .arg(nome, alias, visivel ? QStringLiteral("show") : QStringLiteral("hide"))};
    if (!campos.empty()) {
        linhas << Tabs(3) + QStringLiteral("<fields>");
        for (const auto& c : campos) linhas << c->TextoXml();
        linhas << Tabs(3) + QStringLiteral("</fields>");
    }
    if (!juncoes.empty()) {
        linhas << Tabs(3) + QStringLiteral("<joins>");
        for (const auto& j : juncoes) linhas << j->TextoXml();
        linhas << Tabs(3) + QStringLiteral("</joins>");
    }
    linhas << Tabs(2) + QStringLiteral("</table>");
    return linhas;
}

TGField* TGTable::CampoPorNome(const QString& n) const {
    for (const auto& c : campos)
        if (c->nome.compare(n, Qt::CaseInsensitive) == 0) return c.get();
    return nullptr;
}

// Titles are compared exactly and the map may repeat them within a table; the first field in map
// order wins.
TGField* TGTable::CampoPorTitulo(const QString& t) const {
    for (const auto& c : campos)
        if (c->titulo == t) return c.get();
    return nullptr;
}

// The exact comparison works because LerMapa rewrites each tabelaDestino to the spelling of the
// target's nome. Pass a table's nome, not text typed by a user.
TGJoin* TGTable::JuncaoPara(const QString& t) const {
    for (const auto& j : juncoes)
        if (j->tabelaDestino == t) return j.get();
    return nullptr;
}

// Hidden columns are included too; visivel is not looked at. A table without fields gives an empty
// string.
QString TGTable::ListaDeCampos() const {
    QStringList lista;
    for (const auto& c : campos) lista << c->NomeQualificado();
    return lista.join(QStringLiteral(" , "));
}

void TGTable::Selecionar(bool sim) {
    // The flag must be set first, because RegistrarTabela ignores a table that is not selected.
    // Deselecting leaves the table in the report list; RetirarTabela is the call that takes it
    // out.
    selecionada = sim;
    if (sim && gerador) gerador->RegistrarTabela(*this);
    AvisarObservadores();
}

void TGTable::AvisarObservadores() {
    // A copy: an observer may take itself off while it is told.
    const QList<ObservadorTabela*> observadores = observadores_;
    // The copy keeps the loop valid while the real list changes, and the check against the real
    // list skips an observer that an earlier one removed or destroyed during this round.
    for (ObservadorTabela* o : observadores)
        if (observadores_.contains(o)) o->ObservableUpdate();
}

// Clears the back pointers so that an observer outliving the table does not call RetirarObservador
// on a destroyed object from its own destructor.
TGTable::~TGTable() {
    for (ObservadorTabela* o : observadores_) o->observada_ = nullptr;
}

void TGTable::AdicionarObservador(ObservadorTabela& o) {
    // An observer watches one table at a time. Adding it again to the same table does nothing, so
    // it is not told twice, and adding it to another table first takes it off the old one.
    if (o.observada_ == this) return;
    if (o.observada_) o.observada_->RetirarObservador(o);
    o.observada_ = this;
    observadores_ << &o;
}

void TGTable::RetirarObservador(ObservadorTabela& o) {
    observadores_.removeAll(&o);
    // The test keeps the link intact when the call is made on a table the observer is not
    // watching.
    if (o.observada_ == this) o.observada_ = nullptr;
}

ObservadorTabela::~ObservadorTabela() {
    if (observada_) observada_->RetirarObservador(*this);
}

// ------------------------------------------------------------------ TGerador

std::optional<QString> TGerador::LerMapa(const QString& xml) {
    // The old map goes before the new text is looked at, so a refusal leaves the generator with no
    // tables. The report list must be emptied along with it, since it points into the destroyed
    // tables; no hook or observer update is fired for this.
    tabelas_.clear();
    tabelasRelatorio_.clear();
    visiveis_ = 0;
    if (xml.trimmed().isEmpty())
        return QStringLiteral(
            "Essa funcionalidade não foi configurada. Não existem tabelas mapeadas.");
    QDomDocument documento;
    QString erro;
    int linha = 0;
    if (!documento.setContent(xml, &erro, &linha))
        return QStringLiteral("O mapa de tabelas não é um XML válido (linha %1): %2")
            .arg(linha)
            .arg(erro);

    // Everything is built in this local list, and each early return below simply discards it.
    std::vector<std::unique_ptr<TGTable>> tabelas;
    QSet<QString> nomes, aliases;
    int visiveis = 0;
    // The root element's own name is not checked. Without a "tables" child the loop does not run
    // and the map is refused at the end for lacking tblProcesso.
    const QDomElement raizTabelas = documento.documentElement().firstChildElement("tables");
    for (const QDomElement& e : Filhos(raizTabelas)) {
        auto t = std::make_unique<TGTable>();
        t->gerador = this;
        if (auto falha = LerNome(e, QStringLiteral("name"), t->nome)) return falha;
        if (auto falha = LerNome(e, QStringLiteral("alias"), t->alias)) return falha;
        // Names and aliases are compared in lower case because CitarGerador folds them that way;
        // "P" and "p" would become the same alias in a statement.
        if (nomes.contains(t->nome.toLower()))
            return QStringLiteral("A tabela %1 aparece mais de uma vez no mapa de tabelas.")
                .arg(t->nome);
        if (aliases.contains(t->alias.toLower()))
            return QStringLiteral("O apelido %1 é usado por mais de uma tabela do mapa.")
                .arg(t->alias);
        nomes.insert(t->nome.toLower());
        aliases.insert(t->alias.toLower());
        // The defaults differ: a table is hidden unless it says "show", while a field below is
        // shown unless it says "hide".
        t->visivel = e.attribute(QStringLiteral("visibility")) == QLatin1String("show");
        if (t->visivel) ++visiveis;
        // Hidden tables take the number of the last visible one before them: show, hide, show
        // gives 1, 1, 2, and a hidden table at the start gets 0. TabelaPorPosicao relies on the
        // visible one coming first within each number.
        t->posicao = visiveis;
        t->titulo = e.attribute(QStringLiteral("title"), t->nome);
        QSet<QString> colunas;
        for (const QDomElement& f : Filhos(e.firstChildElement("fields"))) {
            auto c = std::make_unique<TGField>();
            c->tabela = t.get();
            if (auto falha = LerNome(f, QStringLiteral("name"), c->nome)) return falha;
            if (colunas.contains(c->nome.toLower()))
                return QStringLiteral("O campo %1.%2 aparece mais de uma vez no mapa de tabelas.")
                    .arg(t->nome, c->nome);
            colunas.insert(c->nome.toLower());
            c->tipo = TipoDoTexto(f.attribute(QStringLiteral("type")));
            bool ok = false;
            const int tamanho = f.attribute(QStringLiteral("size")).toInt(&ok);
            // A missing, non-numeric, zero or negative size becomes 15.
            c->tamanho = ok && tamanho > 0 ? tamanho : 15;
            c->titulo = f.attribute(QStringLiteral("title"));
            c->visivel = f.attribute(QStringLiteral("visibility")) != QLatin1String("hide");
            // The presence of ispk is what counts, not its value, and the last field carrying it
            // becomes the key. The pointer stays valid after the move below, since only ownership
            // passes to the list.
            if (f.hasAttribute(QStringLiteral("ispk"))) t->campoChave = c.get();
            t->campos.push_back(std::move(c));
        }
        for (const QDomElement& j : Filhos(e.firstChildElement("joins"))) {
            auto juncao = std::make_unique<TGJoin>();
            juncao->tabela = t.get();
            if (auto falha = LerNome(j, QStringLiteral("table"), juncao->tabelaDestino))
                return falha;
            if (auto falha = LerNome(j, QStringLiteral("field"), juncao->campo)) return falha;
            // The fields have to be read before the joins for this lookup to find the column.
            if (!t->CampoPorNome(juncao->campo))
                return QStringLiteral("A junção de %1 com %2 usa o campo %3, que não está no mapa.")
                    .arg(t->nome, juncao->tabelaDestino, juncao->campo);
            juncao->cruzamento = j.attribute(QStringLiteral("cross"));
            juncao->exigeId = j.attribute(QStringLiteral("requireid")) == QLatin1String("true");
            t->juncoes.push_back(std::move(juncao));
        }
        tabelas.push_back(std::move(t));
    }
    // TabelaPorNome cannot serve here, as it searches tabelas_, which is still empty at this
    // point.
    auto achar = [&](const QString& nome) -> TGTable* {
        for (const auto& t : tabelas)
            if (t->nome.compare(nome, Qt::CaseInsensitive) == 0) return t.get();
        return nullptr;
    };
    // A second pass is needed because a join may name a table that comes later in the map.
    for (const auto& t : tabelas) {
        for (const auto& j : t->juncoes) {
            TGTable* destino = achar(j->tabelaDestino);
            if (!destino)
                return QStringLiteral("A junção de %1 leva à tabela %2, que não está no mapa.")
                    .arg(t->nome, j->tabelaDestino);
            if (destino == t.get())
                return QStringLiteral("A tabela %1 tem uma junção consigo mesma.").arg(t->nome);
            j->tabelaDestino = destino->nome;  // the map's own spelling from here on
            bool volta = false;
            // Compared without regard to case, because the target's own joins may not have been
            // rewritten to the map's spelling yet.
            for (const auto& k : destino->juncoes)
                volta = volta || k->tabelaDestino.compare(t->nome, Qt::CaseInsensitive) == 0;
            if (!volta)
                return QStringLiteral("A junção de %1 com %2 não está declarada também em %2.")
                    .arg(t->nome, destino->nome);
        }
    }
    TGTable* processo = achar(kTabelaProcesso);
    if (!processo || !processo->CampoPorNome(kSegredo) || !processo->CampoPorNome(kComarca))
        return QStringLiteral(
            "O mapa de tabelas deve ter a tabela tblProcesso com os campos bolSegredoJustica e "
            "intMunicipioComarcaId.");
    // The only place where a new map is installed, reached after the last check.
    tabelas_ = std::move(tabelas);
    visiveis_ = visiveis;
    return std::nullopt;
}

// Run it straight after LerMapa: it erases tables without taking them out of tabelasRelatorio_,
// which LerMapa has just emptied. On a fault it returns with tabelas_ still filled, and
// CarregarMapa does the clearing.
std::optional<QString> TGerador::ConferirEsquema(Conexao& conexao) {
    // Lists the columns of one relation with the role's right to read each. The relkind letters
    // admit ordinary tables, views, materialized views and partitioned tables; attnum above 0
    // leaves out system columns. The one query is reopened for each table.
    Query colunas(conexao, QStringLiteral(
                               "select a.attname::text as coluna,"
                               "       has_column_privilege(c.oid, a.attnum, 'SELECT') as pode"
                               "  from pg_class c"
                               "  join pg_namespace n on n.oid = c.relnamespace and n.nspname = "
                               "'public'"
                               "  join pg_attribute a on a.attrelid = c.oid and a.attnum > 0"
                               "       and not a.attisdropped"
                               " where c.relkind in ('r', 'v', 'm', 'p') and c.relname = :tabela"));
    QSet<QString> fora;
    for (const auto& t : tabelas_) {
        colunas.Close();
        colunas.ParamByName("tabela") = t->nome.toLower();
        colunas.Open();
        // No rows means that no relation of that name and kind exists in public; a relation the
        // role cannot read still returns rows, with pode false.
        if (colunas.IsEmpty())
            return QStringLiteral("A tabela %1 do mapa de tabelas não existe no banco de dados.")
                .arg(t->nome);
        QHash<QString, bool> existentes;
        for (colunas.First(); !colunas.Eof(); colunas.Next())
            existentes.insert(colunas.FieldByName("coluna").AsString(),
                              colunas.FieldByName("pode").AsBoolean());
        bool legivel = true;
        for (const auto& c : t->campos) {
            const auto achada = existentes.constFind(c->nome.toLower());
            if (achada == existentes.constEnd())
                return QStringLiteral(
                           "O campo %1.%2 do mapa de tabelas não existe no banco de dados.")
                    .arg(t->nome, c->nome);
            // The loop goes on after the first unreadable column so that the remaining ones are
            // still checked for existence: a missing column refuses the whole map, an unreadable
            // one merely drops the table.
            legivel = legivel && achada.value();
        }
        if (!legivel) fora.insert(t->nome);
    }
    if (fora.contains(kTabelaProcesso) || fora.contains(kTabelaProcesso.toLower()))
        return QStringLiteral("O perfil não pode ler a tabela tblProcesso do mapa de tabelas.");
    // What the role cannot read is not offered at all, nor joined to.
    std::erase_if(tabelas_,
                  [&](const std::unique_ptr<TGTable>& t) { return fora.contains(t->nome); });
    // Positions are numbered afresh so that they have no gaps: visible tables 1, 2, 3 become 1, 2
    // when the second is dropped. The join filter can compare names exactly because both sides
    // carry the map's spelling.
    visiveis_ = 0;
    for (const auto& t : tabelas_) {
        std::erase_if(t->juncoes, [&](const std::unique_ptr<TGJoin>& j) {
            return fora.contains(j->tabelaDestino);
        });
        if (t->visivel) ++visiveis_;
        t->posicao = visiveis_;
    }
    return std::nullopt;
}

// Configurar must have been called first, as the district comes from the session.
void TGerador::CarregarMapa(Conexao& conexao) {
    QString xml;
    {
        Transacao leitura(conexao, Transacao::Modo::LeituraConsistente);
        Query mapa(conexao, QStringLiteral("select strXMLTabelasGeradorRelatorio from tblConfig"
                                           " where intMunicipioId = :comarca"
                                           " order by intConfigId limit 1"));
        mapa.ParamByName("comarca") = sessao_.intComarcaId;
        mapa.Open();
        // With no configuration row the text stays empty, and LerMapa answers that the feature has
        // not been configured.
        if (!mapa.IsEmpty()) xml = mapa.Fields(0).AsString();
        std::optional<QString> falha = LerMapa(xml);
        if (!falha) falha = ConferirEsquema(conexao);
        // Nothing was written, so the transaction is rolled back whether or not the map was
        // accepted.
        leitura.Desfazer();
        if (falha) {
            // A fault from ConferirEsquema arrives after LerMapa has installed the map, so it is
            // removed here before the throw.
            tabelas_.clear();
            visiveis_ = 0;
            throw ErroGerador(*falha);
        }
    }
    // Called after the transaction's scope has closed, so the window's hook does not run inside
    // it; a refused map does not get this far.
    AvisarBandasOuOrdenacoes();
}

TGTable* TGerador::TabelaPorNome(const QString& nome) const {
    for (const auto& t : tabelas_)
        if (t->nome.compare(nome, Qt::CaseInsensitive) == 0) return t.get();
    return nullptr;
}

// Titles may repeat between tables. The loop does not stop at a match, so the last table in map
// order wins, whereas CampoPorTitulo takes the first.
TGTable* TGerador::TabelaPorTitulo(const QString& titulo) const {
    TGTable* achada = nullptr;
    for (const auto& t : tabelas_)
        if (t->titulo == titulo) achada = t.get();
    return achada;
}

TGTable* TGerador::TabelaPorPosicao(int posicao) const {
    for (const auto& t : tabelas_)
        if (t->posicao == posicao) return t.get();
    return nullptr;
}

// The left part is a table name, not an alias. In "tblProcesso.bolSegredoJustica" the point is at
// 11, so the first 11 characters name the table and the text from 12 on names the column.
TGField* TGerador::CampoPorNomeQualificado(const QString& nome) const {
    const qsizetype ponto = nome.indexOf(QLatin1Char('.'));
    if (ponto < 0) return nullptr;
    TGTable* t = TabelaPorNome(nome.left(ponto));
    return t ? t->CampoPorNome(nome.mid(ponto + 1)) : nullptr;
}

QList<TGTable*> TGerador::TabelasSelecionadas() const {
    QList<TGTable*> lista;
    for (const auto& t : tabelas_)
        if (t->selecionada) lista << t.get();
    return lista;
}

void TGerador::RegistrarTabela(TGTable& tabela) {
    // A table already listed returns here, so selecting it again does not fire the hooks a second
    // time.
    if (!tabela.selecionada || tabelasRelatorio_.contains(&tabela)) return;
    tabelasRelatorio_ << &tabela;
    // The table is in the list before either hook runs, and the report model's hook comes before
    // the window's.
    if (AoRegistrarTabela) AoRegistrarTabela(tabela);
    if (avisos.tabelasRelatorio) avisos.tabelasRelatorio(tabela);
}

void TGerador::AvisarTitulo(const QString& titulo) const {
    if (avisos.titulo) avisos.titulo(titulo);
}
void TGerador::AvisarObjeto(TGViewerObj* objeto) const {
    if (avisos.objeto) avisos.objeto(objeto);
}
void TGerador::AvisarBandasOuOrdenacoes() const {
    if (avisos.bandasOuOrdenacoes) avisos.bandasOuOrdenacoes();
}
void TGerador::AvisarSelecaoLimpa() const {
    if (avisos.selecaoLimpa) avisos.selecaoLimpa();
}
void TGerador::AvisarFiltros() const {
    if (avisos.filtros) avisos.filtros();
}
void TGerador::AvisarAntesDeImprimir() const {
    if (avisos.antesDeImprimir) avisos.antesDeImprimir();
}

// Nodes hold raw pointers into the map, so a palette must be built again after a new one is
// loaded. A visible table whose columns are all hidden still gets a node, without children.
NoPaletaGerador TGerador::Paleta() const {
    using Tipo = NoPaletaGerador::Tipo;
    NoPaletaGerador raiz{.tipo = Tipo::Raiz, .texto = QStringLiteral("Tabelas"), .imagem = 0};
    NoPaletaGerador rotulos{.tipo = Tipo::Rotulos, .texto = QStringLiteral("Rótulos"), .imagem = 5};
    rotulos.filhos.push_back(
        {.tipo = Tipo::TituloCampo, .texto = QStringLiteral("Título de Campo"), .imagem = 6});
    raiz.filhos.push_back(std::move(rotulos));
    for (const auto& t : tabelas_) {
        if (!t->visivel) continue;
        NoPaletaGerador no{
            .tipo = Tipo::Tabela, .texto = t->titulo, .imagem = 2, .tabela = t.get()};
        for (const auto& c : t->campos)
            if (c->visivel)
                no.filhos.push_back({.tipo = Tipo::Campo,
                                     .texto = c->titulo,
                                     .imagem = 1,
                                     .tabela = t.get(),
                                     .campo = c.get()});
        raiz.filhos.push_back(std::move(no));
    }
    return raiz;
}

void TGerador::LimparSelecao() {
    // Emptied first, so observers told below already see a report without tables. The flag is set
    // directly, and only tables that were selected tell their observers.
    tabelasRelatorio_.clear();
    for (const auto& t : tabelas_) {
        const bool era = t->selecionada;
        t->selecionada = false;
        if (era) t->AvisarObservadores();
    }
}
