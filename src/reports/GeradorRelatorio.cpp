/*
 * Keeps an editable report in memory and turns it into SQL conditions with separate parameters, an
 * XML definition, and a row of tblRelatorioGerador. TGViewer owns the bands, filters and
 * orderings; bands own their fields and captions, which point at each other with raw pointers, so
 * additions and removals must keep both ends in step. Typed filter text stays as text until
 * CondicaoSql converts it through ValorGerador and hands it to ParametrosGerador. Saving writes
 * the output of DefinicaoXml and compares the version read at opening, while opening feeds the
 * stored XML to LerDefinicao and then lets the row's own columns prevail. User errors leave as
 * ErroGerador with a message ready to show.
 */
#include "reports/GeradorRelatorio.h"

#include <QRegularExpression>
#include <QXmlStreamWriter>

#include "framework/CondicaoConsultaRegras.h"
#include "framework/DataSetMemoria.h"
#include "framework/dmXML.h"
#include "platform/db/Conexao.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

namespace {

// Filter value meaning "do not restrict". ComValor treats it like an empty value, so the filter
// yields no condition, yet Atributos can still show it differently from a value not yet chosen.
const QString kTodos = QStringLiteral("--ALL--");

QString Logico(bool sim) {
    return sim ? QStringLiteral("true") : QStringLiteral("false");
}

void GravarFonte(QXmlStreamWriter& e, const FonteGerador& f) {
    e.writeAttribute(QStringLiteral("fontname"), f.nome);
    e.writeAttribute(QStringLiteral("fontsize"), QString::number(f.tamanho));
}

void Atributo(QXmlStreamWriter& e, const QString& nome, const QString& valor) {
    e.writeAttribute(nome, valor);
}
void Atributo(QXmlStreamWriter& e, const QString& nome, int valor) {
    e.writeAttribute(nome, QString::number(valor));
}

// Strips spaces and date or time separators, so an unfilled input mask such as "  /  /    " counts
// as blank and gets its own message instead of the one for a malformed date.
bool DataEmBranco(const QString& texto) {
    QString resto = texto;
    resto.remove(QRegularExpression(QStringLiteral("[\\s/:-]")));
    return resto.isEmpty();
}

// Precondition: operador is a valid index of kOperadoresGerador, since no bounds are checked here.
QString Simbolo(int operador) {
    return QString::fromLatin1(kOperadoresGerador[operador].simbolo);
}

// NOT in front of the whole condition.
QString Negar(bool negativo, const QString& condicao) {
    // The parentheses make NOT cover the full expression: a BETWEEN becomes NOT (c BETWEEN x AND
    // y). In SQL, a null column makes both the comparison and its negation unknown, so such rows
    // match neither form.
    return negativo ? QStringLiteral("NOT (") + condicao + QLatin1Char(')') : condicao;
}

}  // namespace

// ------------------------------------------------------------------ values

bool FonteGravavel(const FonteGerador& fonte) {
    // Accepts 1 to 64 characters made of word characters, spaces, dots, underscores and hyphens,
    // and below also a size from 1 to 96.
    static const QRegularExpression forma(QStringLiteral("^[\\w ._-]{1,64}$"));
    return forma.match(fonte.nome).hasMatch() && fonte.tamanho >= 1 && fonte.tamanho <= 96;
}

// Converts typed text to the column's type or throws ErroGerador naming the column by its title,
// or by its name when the title is empty. fimDoDia matters just for DataHora without a typed time,
// where it selects the last second of the day.
QVariant ValorGerador(const TGField& campo, const QString& bruto, bool fimDoDia) {
    const QString texto = bruto.trimmed();
    const QString titulo = campo.titulo.isEmpty() ? campo.nome : campo.titulo;
    // Declared to return QVariant although it always throws, so that each case can write "return
    // recusar(...)" and end there.
    auto recusar = [&](const QString& oque) -> QVariant {
        throw ErroGerador(
            QStringLiteral("O valor informado para o campo %1 não é %2.").arg(titulo, oque));
    };
    switch (campo.tipo) {
        case TipoGerador::Inteiro: {
            // At most 18 digits: the largest such number is below the 64-bit limit of about
            // 9.22e18, so toLongLong cannot overflow.
            static const QRegularExpression forma(QStringLiteral("^-?[0-9]{1,18}$"));
            if (!forma.match(texto).hasMatch()) return recusar(QStringLiteral("um número inteiro"));
            return QVariant::fromValue(texto.toLongLong());
        }
        case TipoGerador::Decimal: {
            QString n = texto;
            // A comma marks Brazilian notation: dots are then thousands separators and go first,
            // and the comma becomes the decimal point. "1.234,50" becomes "1234.50". Without a
            // comma, a dot is read as the decimal point. Swapping the two steps would delete the
            // new decimal point as well.
            if (n.contains(QLatin1Char(','))) {
                n.remove(QLatin1Char('.'));
                n.replace(QLatin1Char(','), QLatin1Char('.'));
            }
            // Up to 15 integer digits and 6 decimals, with at least one digit on each side of the
            // point; ",5" turns into ".5" and is refused.
            static const QRegularExpression forma(
                QStringLiteral("^-?[0-9]{1,15}(\\.[0-9]{1,6})?$"));
            if (!forma.match(n).hasMatch()) return recusar(QStringLiteral("um número"));
            return QVariant(
                n);  // the numeric's text: no double between the typed value and the column
        }
        case TipoGerador::Data:
        case TipoGerador::DataHora: {
            if (DataEmBranco(texto))
                throw ErroGerador(
                    QStringLiteral("Você não informou uma data válida para o campo %1")
                        .arg(titulo));
            // Day/month/year with a four-digit year, optionally followed by hour and minute, and
            // then seconds. The time is accepted for a Data column too, but it is dropped there.
            static const QRegularExpression forma(QStringLiteral(
                "^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})(?: ([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?)?$"));
            const auto m = forma.match(texto);
            if (!m.hasMatch()) return recusar(QStringLiteral("uma data"));
            const QDate data(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
            // The pattern checks the shape alone; 31/02/2024 passes it and is stopped here.
            if (!data.isValid()) return recusar(QStringLiteral("uma data"));
            if (campo.tipo == TipoGerador::Data) return QVariant(data);
            // Default time when none was typed: 05/03/2024 gives 00:00:00 as a lower bound and
            // 23:59:59 with fimDoDia.
            QTime hora = fimDoDia ? QTime(23, 59, 59) : QTime(0, 0);
            // A typed time wins over fimDoDia. With "14:30" the seconds group is empty, toInt
            // gives 0, and the result is 14:30:00; an hour such as 25 makes an invalid QTime,
            // refused below.
            if (!m.captured(4).isEmpty())
                hora = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
            if (!hora.isValid()) return recusar(QStringLiteral("uma data"));
            return QVariant(QDateTime(data, hora));
        }
        case TipoGerador::Logico: {
            // Either letter case is accepted, but the value handed on is the uppercase letter, not
            // a boolean.
            const QString v = texto.toUpper();
            if (v != QLatin1String("S") && v != QLatin1String("N"))
                return recusar(QStringLiteral("S ou N"));
            return QVariant(v);
        }
        case TipoGerador::Texto:
            break;
    }
    // Text goes on exactly as typed, leading and trailing spaces included; trimming applied just
    // to the other types.
    return QVariant(bruto);
}

// Resolves a list name given either as the file name or as the dataset's Name, ignoring case. With
// the cache present the answer is the dataset's own Name, so both spellings lead to the same
// result; an unknown or malformed name gives nullopt.
std::optional<QString> ListaLocalGerador(const QString& arquivo) {
    // A bare name: no folder, no other extension.
    static const QRegularExpression forma(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,60}(\\.xml)?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (!forma.match(arquivo).hasMatch()) return std::nullopt;
    TdmXML* cache = dmXML();
    // Without the cache module (a test of the rules alone) the form is all
    // that can be checked.
    if (!cache) return arquivo;
    for (DataSetMemoria* lista : cache->DataSets())
        if (TdmXML::NomeArquivo(*lista).compare(arquivo, Qt::CaseInsensitive) == 0 ||
            lista->Name.compare(arquivo, Qt::CaseInsensitive) == 0)
            return lista->Name;
    return std::nullopt;
}

// Returns an empty list when there is no cache module.
QStringList ListasLocaisGerador() {
    QStringList nomes;
    if (TdmXML* cache = dmXML())
        for (DataSetMemoria* lista : cache->DataSets()) nomes << TdmXML::NomeArquivo(*lista);
    return nomes;
}

// ------------------------------------------------------------------ objects

QStringList TGViewerObj::LinhasXml() const {
    QString texto;
    QXmlStreamWriter e(&texto);
    e.writeStartElement(QStringLiteral("item"));
    GravarAtributos(e);
    e.writeEndElement();
    return {texto};
}

// Default for objects without attributes of their own; their item stays empty.
void TGViewerObj::GravarAtributos(QXmlStreamWriter&) const {}

QString TGLabel::Descricao() const {
    return campo ? campo->nome : QString();
}

void TGLabel::GravarAtributos(QXmlStreamWriter& e) const {
    Atributo(e, QStringLiteral("fontbold"), Logico(fonte.negrito));
    Atributo(e, QStringLiteral("fontitalic"), Logico(fonte.italico));
    // Indexed by the numeric value of ResumoGerador, so the order here must follow the enum.
    // Normal is not written at all, which is why its entry is empty.
    static const char* const kResumos[] = {"", "count", "sum", "average"};
    if (resumo != ResumoGerador::Normal)
        Atributo(e, QStringLiteral("type"), QLatin1String(kResumos[int(resumo)]));
    // Needs a label with a column; TGBand::AdicionarCampo refuses one without.
    Atributo(e, QStringLiteral("table"), campo->tabela->nome);
    Atributo(e, QStringLiteral("field"), campo->nome);
    Atributo(e, QStringLiteral("title"), titulo);
    Atributo(e, QStringLiteral("left"), esquerda);
    Atributo(e, QStringLiteral("top"), topo);
    Atributo(e, QStringLiteral("width"), largura);
    GravarFonte(e, fonte);
}

// An explicit description wins. Otherwise the text joins the band's word and the target's column,
// for instance "Rodapé." plus the column name; a caption not yet in a band is described as one of
// the principal band.
QString TGText::Descricao() const {
    if (!descricao.isEmpty()) return descricao;
    const char* palavra = !banda || banda->tipo == TGBand::Tipo::Principal ? "Centro."
                          : banda->tipo == TGBand::Tipo::CabecalhoGrupo    ? "Cabeçalho."
                                                                           : "Rodapé.";
    return QString::fromUtf8(palavra) + (alvo && alvo->campo ? alvo->campo->nome : QString());
}

// Text to display: a prompt when no field is tied to the caption, another when the field's title
// is blank, and otherwise the title. The caption stores no text, so changing the field's title
// changes it too.
QString TGText::Texto() const {
    if (!alvo) return QStringLiteral("Selecione o campo");
    if (alvo->titulo.trimmed().isEmpty())
        return QStringLiteral("Modifique o título do campo ") + alvo->campo->nome;
    return alvo->titulo;
}

void TGText::GravarAtributos(QXmlStreamWriter& e) const {
    Atributo(e, QStringLiteral("fontbold"), Logico(fonte.negrito));
    Atributo(e, QStringLiteral("fontitalic"), Logico(fonte.italico));
    Atributo(e, QStringLiteral("field"), alvo ? alvo->campo->nome : QString());
    Atributo(
        e, QStringLiteral("align"),
        posicao == Posicao::Esquerdo ? QStringLiteral("Esquerdo") : QStringLiteral("Superior"));
    GravarFonte(e, fonte);
    Atributo(e, QStringLiteral("left"), esquerda);
    Atributo(e, QStringLiteral("top"), topo);
}

QString TGBand::Descricao() const {
    return nome;
}

// Compares the column name alone, ignoring case and the table. Being the duplicate test of
// AdicionarCampo, it allows a given column name once per band.
TGLabel* TGBand::CampoPorNome(const QString& coluna) const {
    for (const auto& c : campos)
        if (c->campo->nome.compare(coluna, Qt::CaseInsensitive) == 0) return c.get();
    return nullptr;
}

// Takes ownership after both checks, so a refused field leaves the band unchanged. The returned
// reference is to the object held by unique_ptr and stays valid as the vector grows, until the
// field is removed.
TGLabel& TGBand::AdicionarCampo(std::unique_ptr<TGLabel> campo) {
    if (!campo || !campo->campo) throw ErroGerador(QStringLiteral("Campo sem coluna."));
    if (CampoPorNome(campo->campo->nome)) throw ErroGerador(QStringLiteral("Esse campo já existe"));
    campo->banda = this;
    campos.push_back(std::move(campo));
    TGLabel& novo = *campos.back();
    novo.campo->tabela->Selecionar(true);
    relatorio.Modificar();
    return novo;
}

TGText& TGBand::AdicionarLegenda(std::unique_ptr<TGText> legenda) {
    legenda->banda = this;
    legendas.push_back(std::move(legenda));
    TGText& nova = *legendas.back();
    // Closes the two-way link between caption and field that the removal methods of TGViewer rely
    // on. The field remembers one caption, the last one added for it; earlier ones still point to
    // the field.
    if (nova.alvo) nova.alvo->legenda = &nova;
    relatorio.Modificar();
    return nova;
}

// Creates the header on first use, named after this band: "detail1" gives "detail1header". Merely
// asking for it therefore changes the report; test the cabecalho pointer to learn whether it
// exists.
TGGroupHeaderBand& TGDetailBand::Cabecalho() {
    if (!cabecalho)
        cabecalho =
            std::make_unique<TGGroupHeaderBand>(relatorio, *this, nome + QStringLiteral("header"));
    return *cabecalho;
}

TGGroupFooterBand& TGDetailBand::Rodape() {
    if (!rodape)
        rodape =
            std::make_unique<TGGroupFooterBand>(relatorio, *this, nome + QStringLiteral("footer"));
    return *rodape;
}

// In a tabular report each new principal field also gets a bold column heading in the group
// header, aligned to the field's left edge. This creates the header band when there is none yet.
TGLabel& TGDetailBand::AdicionarCampo(std::unique_ptr<TGLabel> campo) {
    TGLabel& novo = TGBand::AdicionarCampo(std::move(campo));
    if (relatorio.tabular) {
        auto legenda = std::make_unique<TGText>();
        // The target must be set before AdicionarLegenda, which uses it to fill the field's
        // pointer back to the caption.
        legenda->alvo = &novo;
        legenda->esquerda = novo.esquerda;
        legenda->fonte = novo.fonte;
        legenda->fonte.negrito = true;
        Cabecalho().AdicionarLegenda(std::move(legenda));
    }
    return novo;
}

// The ordering is described by its single XML line.
QString TGOrderBy::Descricao() const {
    return LinhasXml().value(0);
}

QStringList TGOrderBy::LinhasXml() const {
    return {QStringLiteral("<ordem table=\"%1\" field=\"%2\" dir=\"%3\"/>")
                .arg(campo->tabela->nome, campo->nome,
                     descendente ? QStringLiteral("DESC") : QStringLiteral("ASC"))};
}

// ------------------------------------------------------------------ filters

QString TGFilter::TituloOuColuna() const {
    if (!titulo.isEmpty()) return titulo;
    if (!campo) return {};
    return campo->titulo.isEmpty() ? campo->nome : campo->titulo;
}

// Decides whether the filter takes part in the query: it needs a column and a value other than the
// "all" marker. Each CondicaoSql checks it first and returns an empty string otherwise, which also
// guards the column pointer.
bool TGFilter::ComValor() const {
    return campo && !valor.isEmpty() && valor != kTodos;
}

bool TGFilterBetween::ComValor() const {
    // Both ends are required; an interval with one end filled in produces no condition, not an
    // open range.
    return TGFilter::ComValor() && !valor2.isEmpty();
}

void TGFilter::GravarEspecificos(QXmlStreamWriter&) const {}

// Needs a column, which DefinicaoXml checks before calling. GravarEspecificos lets each kind add
// its own attributes between the column and the value.
void TGFilter::GravarAtributos(QXmlStreamWriter& e) const {
    Atributo(e, QStringLiteral("type"), Tipo());
    Atributo(e, QStringLiteral("table"), campo->tabela->nome);
    Atributo(e, QStringLiteral("field"), campo->nome);
    GravarEspecificos(e);
    // A value asked at run time belongs to one run, so it is left out of the stored definition;
    // the lazy attribute written below records that it must be asked.
    if (!perguntado) {
        Atributo(e, QStringLiteral("value"), valor);
        if (auto* b = dynamic_cast<const TGFilterBetween*>(this))
            Atributo(e, QStringLiteral("value2"), b->valor2);
    }
    Atributo(e, QStringLiteral("connector"), ou ? QStringLiteral("OR") : QStringLiteral("AND"));
    Atributo(e, QStringLiteral("connect"), Logico(agrupado));
    Atributo(e, QStringLiteral("lazy"), Logico(perguntado));
    Atributo(e, QStringLiteral("negative"), Logico(negativo));
}

// Builds the texts that show the filter to the user, not the stored form: the connector is "OU" or
// "E" here but OR or AND in the XML. The casts pick the wording per kind, and the final branch
// serves kinds not tested above, such as TGFilterXMLCombo.
TGFilterAttrib TGFilter::Atributos() const {
    TGFilterAttrib a;
    a.conector = ou ? QStringLiteral("OU") : QStringLiteral("E");
    a.negativo = negativo ? QStringLiteral("Sim") : QStringLiteral("Não");
    if (campo) a.coluna = campo->tabela->titulo + QStringLiteral(" -> ") + campo->titulo;
    a.modo = perguntado ? QStringLiteral("Informado") : QStringLiteral("Fixo");
    a.obrigatorio = obrigatorio ? QStringLiteral("Sim") : QStringLiteral("Não");
    a.agrupado = agrupado ? QStringLiteral("Sim") : QStringLiteral("Não");
    a.valor = valor;
    if (auto* d = dynamic_cast<const TGFilterDefault*>(this)) {
        a.teste = QString::fromLatin1(kOperadoresGerador[d->operador].nome);
    } else if (auto* b = dynamic_cast<const TGFilterBetween*>(this)) {
        a.teste = QStringLiteral("Entre");
        a.valor = valor + QStringLiteral(" <-> ") + b->valor2;
    } else if (auto* l = dynamic_cast<const TGFilterLike*>(this)) {
        a.teste = l->posicao == TGFilterLike::Posicao::IniciaEm ? QStringLiteral("Inicia Em")
                  : l->posicao == TGFilterLike::Posicao::Contem ? QStringLiteral("Contém")
                                                                : QStringLiteral(" TerminaEm");
        a.valor = QLatin1Char('\'') + valor + QLatin1Char('\'');
    } else if (dynamic_cast<const TGFilterNullable*>(this)) {
        a.teste = QStringLiteral("Valor Nulo");
        // The marker is tested before the negation, since with it the null test is not applied at
        // all and negativo has no effect.
        a.valor = valor == kTodos ? QStringLiteral("É INDIFERENTE A NULO E NÃO NULO")
                  : negativo      ? QStringLiteral("NÃO É NULO")
                                  : QStringLiteral("É NULO");
    } else {
        a.teste = QStringLiteral("Predefinidos");
        a.valor = valor == kTodos   ? QStringLiteral("QUALQUER VALOR")
                  : valor.isEmpty() ? QStringLiteral("AINDA NÃO DEFINIDO")
                                    : valor;
    }
    return a;
}

// Builds, for example, a qualified column, the operator's symbol and a placeholder. The typed text
// reaches SQL as a converted parameter and not as part of the statement; a value that does not fit
// the column type throws.
QString TGFilterDefault::CondicaoSql(ParametrosGerador& p) const {
    if (!ComValor()) return {};
    const QVariant v = ValorGerador(*campo, valor);
    return Negar(negativo, campo->NomeQualificado() + QLatin1Char(' ') + Simbolo(operador) +
                               QLatin1Char(' ') + p.Marcar(v));
}

void TGFilterDefault::GravarEspecificos(QXmlStreamWriter& e) const {
    Atributo(e, QStringLiteral("operator"), QString::fromLatin1(kOperadoresGerador[operador].nome));
}

QString TGFilterBetween::CondicaoSql(ParametrosGerador& p) const {
    if (!ComValor()) return {};
    // One placeholder after the other: the order of a sum's operands is not.
    const QString de = p.Marcar(ValorGerador(*campo, valor));
    // The upper end asks for the end of the day: on a DataHora column, 01/03/2024 to 31/03/2024
    // runs up to 23:59:59 on the 31st, where midnight would lose that whole day.
    const QString ate = p.Marcar(ValorGerador(*campo, valor2, true));
    return Negar(negativo, campo->NomeQualificado() + QStringLiteral(" BETWEEN ") + de +
                               QStringLiteral(" AND ") + ate);
}

// Nothing to add here: value2 is written by TGFilter::GravarAtributos beside value, under the same
// rule about values asked at run time.
void TGFilterBetween::GravarEspecificos(QXmlStreamWriter&) const {}

QString TGFilterLike::CondicaoSql(ParametrosGerador& p) const {
    if (!ComValor()) return {};
    // Typed "%", "_" and "\" are themselves, never wildcards.
    const QString literal = PadraoLiteral(valor);
    // For "ana" the pattern is "ana%" for the start, "%ana" for the end and "%ana%" for anywhere.
    // The wildcards are added after PadraoLiteral so that they keep their meaning.
    const QString padrao = posicao == Posicao::IniciaEm ? literal + QLatin1Char('%')
                           : posicao == Posicao::TerminaEm
                               ? QLatin1Char('%') + literal
                               : QLatin1Char('%') + literal + QLatin1Char('%');
    // upper() and LIKE work on text, so other column types are cast. The value skips ValorGerador
    // on purpose of matching: a fragment such as "20" need not be a complete date or number.
    const QString coluna = campo->tipo == TipoGerador::Texto
                               ? campo->NomeQualificado()
                               : QStringLiteral("CAST(%1 AS text)").arg(campo->NomeQualificado());
    // upper() on both sides makes the match ignore letter case.
    return Negar(negativo, QStringLiteral("upper(") + coluna + QStringLiteral(") LIKE upper(") +
                               p.Marcar(padrao) + QLatin1Char(')'));
}

void TGFilterLike::GravarEspecificos(QXmlStreamWriter& e) const {
    Atributo(e, QStringLiteral("position"),
             posicao == Posicao::IniciaEm ? QStringLiteral("IniciaEm")
             : posicao == Posicao::Contem ? QStringLiteral("Contem")
                                          : QStringLiteral("TerminaEm"));
}

// The value only switches the test on or off; negativo picks IS NOT NULL or IS NULL directly, so
// Negar is not needed and no parameter is used.
QString TGFilterNullable::CondicaoSql(ParametrosGerador&) const {
    if (!ComValor()) return {};
    return campo->NomeQualificado() +
           (negativo ? QStringLiteral(" IS NOT NULL") : QStringLiteral(" IS NULL"));
}

// The chosen list entry is compared for equality, after the same conversion and checks as typed
// text.
QString TGFilterXMLCombo::CondicaoSql(ParametrosGerador& p) const {
    if (!ComValor()) return {};
    return Negar(negativo, campo->NomeQualificado() + QStringLiteral(" = ") +
                               p.Marcar(ValorGerador(*campo, valor)));
}

void TGFilterXMLCombo::GravarEspecificos(QXmlStreamWriter& e) const {
    Atributo(e, QStringLiteral("filename"), arquivo);
}

// ------------------------------------------------------------------ TGViewer

TGViewer::TGViewer(TGerador& g) : gerador(g) {
    dono.intUsuarioId = g.Sessao().intUsuarioId;
    dono.strUsuario = g.Sessao().login;
    dono.dtaCriacao = QDateTime::currentDateTime();
    // The hook captures this and takes the single slot in the TGerador, so two live viewers must
    // not share one generator.
    g.AoRegistrarTabela = [this](TGTable&) { Modificar(); };
}

TGViewer::~TGViewer() {
    // Detaches the hook; otherwise registering a table later would call into a destroyed viewer.
    gerador.AoRegistrarTabela = nullptr;
}

// Starts an empty report with a principal band and no saved row: identifier 0 is what makes
// SalvarRelatorio insert instead of update. Pointers and references to the previous bands, fields,
// filters and orderings are invalid afterwards.
void TGViewer::NovoRelatorio() {
    principal = std::make_unique<TGDetailBand>(*this, QStringLiteral("detail1"));
    principal->altura = 50;
    filtros.clear();
    ordenacoes.clear();
    gerador.LimparSelecao();
    intRelatorioId = 0;
    titulo.clear();
    tabular = true;
    quebraPaginaGrupo = false;
    resumos.Limpar();
    aberto = true;
    // Cleared last, so that changes signalled by the steps above do not leave a new report marked
    // as modified.
    modificado = false;
}

// 1 selects landscape and any other number portrait. The notice goes out even when nothing
// changed, while the modified mark is set just for a real change.
void TGViewer::DefinirOrientacao(int orientacao) {
    const bool nova = orientacao == 1;
    if (nova != paisagem) {
        paisagem = nova;
        Modificar();
    }
    gerador.AvisarBandasOuOrdenacoes();
}

// Creates or removes the group header or footer. It does nothing for the principal band, which
// must exist, or when the band is already in the requested state.
void TGViewer::DefinirBandaGrupo(TGBand::Tipo tipo, bool existe) {
    if (!principal || tipo == TGBand::Tipo::Principal) return;
    const bool cabecalho = tipo == TGBand::Tipo::CabecalhoGrupo;
    TGBand* banda = cabecalho ? static_cast<TGBand*>(principal->cabecalho.get())
                              : static_cast<TGBand*>(principal->rodape.get());
    if (existe == (banda != nullptr)) return;
    if (existe) {
        if (cabecalho)
            principal->Cabecalho();
        else
            principal->Rodape();
    } else {
        // Told before anything goes, so no one keeps showing what is freed.
        gerador.AvisarSelecaoLimpa();
        // Captions in the surviving bands that point to fields of the doomed band are removed too,
        // or their target would dangle once it is freed.
        for (TGBand* outra : {static_cast<TGBand*>(principal.get()),
                              static_cast<TGBand*>(principal->cabecalho.get()),
                              static_cast<TGBand*>(principal->rodape.get())})
            if (outra && outra != banda)
                std::erase_if(outra->legendas,
                              [&](const auto& l) { return l->alvo && l->alvo->banda == banda; });
        // The reverse case: captions of this band may belong to fields that survive, as in a
        // tabular header. Those fields must forget the caption before it is destroyed.
        for (const auto& l : banda->legendas)
            if (l->alvo && l->alvo->legenda == l.get()) l->alvo->legenda = nullptr;
        // Withdraws the totals while the labels still exist; after the reset below their
        // references would be invalid.
        for (const auto& c : banda->campos) resumos.Definir(*c, ResumoGerador::Normal);
        if (cabecalho)
            principal->cabecalho.reset();
        else
            principal->rodape.reset();
    }
    Modificar();
    gerador.AvisarBandasOuOrdenacoes();
}

// Destroys the label, so the caller's reference is invalid on return. Links from captions and
// totals are undone first, and the table is released at the end if nothing else uses it.
void TGViewer::RemoverCampo(TGLabel& campo) {
    TGBand* banda = campo.banda;
    if (!principal || !banda) return;
    std::vector<TGBand*> bandas = {principal.get()};
    if (principal->cabecalho) bandas.push_back(principal->cabecalho.get());
    if (principal->rodape) bandas.push_back(principal->rodape.get());
    // Its own caption goes with it; other captions tied to it stay, untied.
    for (TGBand* b : bandas) {
        // All bands are searched because a caption may live apart from its field: in a tabular
        // report it is in the header while the field is in the principal band. A field without a
        // caption removes nothing here.
        std::erase_if(b->legendas, [&](const auto& l) { return l.get() == campo.legenda; });
        for (const auto& l : b->legendas)
            if (l->alvo == &campo) l->alvo = nullptr;
    }
    resumos.Definir(campo, ResumoGerador::Normal);
    // Fetched before the erase, since campo no longer exists after it.
    TGTable* tabela = campo.campo ? campo.campo->tabela : nullptr;
    std::erase_if(banda->campos, [&](const auto& c) { return c.get() == &campo; });
    if (tabela) {
        bool usada = false;
        for (TGBand* b : bandas)
            for (const auto& c : b->campos) usada = usada || c->campo->tabela == tabela;
        for (const auto& f : filtros) usada = usada || (f->campo && f->campo->tabela == tabela);
        for (const auto& o : ordenacoes) usada = usada || o->campo->tabela == tabela;
        // The table leaves the report just when no remaining field, filter or ordering refers to
        // it; two fields of one table mean that removing the first keeps it.
        if (!usada) {
            tabela->selecionada = false;
            gerador.RetirarTabela(*tabela);
        }
    }
    Modificar();
}

void TGViewer::RemoverLegenda(TGText& legenda) {
    // The field may already point to a newer caption, so its pointer is cleared only if it names
    // this one. This must precede the erase, which frees the caption.
    if (legenda.alvo && legenda.alvo->legenda == &legenda) legenda.alvo->legenda = nullptr;
    if (legenda.banda)
        std::erase_if(legenda.banda->legendas, [&](const auto& l) { return l.get() == &legenda; });
    Modificar();
}

void TGViewer::RemoverFiltro(TGFilter& filtro) {
    std::erase_if(filtros, [&](const auto& f) { return f.get() == &filtro; });
    Modificar();
}

// Totals are restricted to group footer fields, but Normal is accepted anywhere so that a total
// can be cleared. The label and resumos are updated together and must agree.
void TGViewer::DefinirResumo(TGLabel& campo, ResumoGerador tipo) {
    if (tipo != ResumoGerador::Normal &&
        (!campo.banda || campo.banda->tipo != TGBand::Tipo::RodapeGrupo))
        throw ErroGerador(QStringLiteral("Só os campos do rodapé de grupo totalizam."));
    if (campo.resumo != tipo) Modificar();
    campo.resumo = tipo;
    resumos.Definir(campo, tipo);
}

TGOrderBy& TGViewer::AdicionarOrdenacao(TGField& campo, bool descendente) {
    for (const auto& o : ordenacoes)
        if (o->campo == &campo)
            throw ErroGerador(QStringLiteral("Esse campo já existe na ordenação"));
    auto o = std::make_unique<TGOrderBy>();
    o->campo = &campo;
    o->descendente = descendente;
    // Ordering by a column also selects its table, even if no band shows a field of it.
    campo.tabela->Selecionar(true);
    ordenacoes.push_back(std::move(o));
    Modificar();
    return *ordenacoes.back();
}

void TGViewer::RemoverOrdenacao(TGOrderBy& ordenacao) {
    std::erase_if(ordenacoes, [&](const auto& o) { return o.get() == &ordenacao; });
    Modificar();
}

// Adds an empty filter and returns it for the caller to fill in. Until it gets a column through
// DefinirColunaFiltro, it yields no condition and is left out of the XML.
template <class F>
F& TGViewer::NovoFiltro() {
    auto f = std::make_unique<F>(*this);
    F& novo = *f;
    filtros.push_back(std::move(f));
    Modificar();
    return novo;
}

TGFilterDefault& TGViewer::NovoFiltroComparacao() {
    return NovoFiltro<TGFilterDefault>();
}
TGFilterBetween& TGViewer::NovoFiltroIntervalo() {
    return NovoFiltro<TGFilterBetween>();
}
TGFilterLike& TGViewer::NovoFiltroConteudo() {
    return NovoFiltro<TGFilterLike>();
}
TGFilterNullable& TGViewer::NovoFiltroNulo() {
    auto& f = NovoFiltro<TGFilterNullable>();
    // A null test has no typed value, but ComValor demands one; this placeholder makes the filter
    // active from the start.
    f.valor = QStringLiteral("true");
    return f;
}
TGFilterXMLCombo& TGViewer::NovoFiltroXml() {
    return NovoFiltro<TGFilterXMLCombo>();
}

void TGViewer::DefinirColunaFiltro(TGFilter& filtro, TGField& campo) {
    filtro.campo = &campo;
    campo.tabela->Selecionar(true);
    Modificar();
}

// The search runs to the end, so the last filter on that column name wins. The table is not
// compared, and nullptr means there is none.
TGFilter* TGViewer::FiltroPorColuna(const QString& coluna) const {
    TGFilter* achado = nullptr;
    for (const auto& f : filtros)
        if (f->campo && f->campo->nome.compare(coluna, Qt::CaseInsensitive) == 0) achado = f.get();
    return achado;
}

// Administrators may delete any report, other users their own.
bool TGViewer::PodeExcluir(int intUsuarioIdDono) const {
    return gerador.Sessao().administrador || intUsuarioIdDono == gerador.Sessao().intUsuarioId;
}

// Empties both ends of the filters asked at run time; until answered again, they fail ComValor and
// restrict nothing. Fixed filters keep their values.
void TGViewer::LimparPerguntados() {
    for (const auto& f : filtros) {
        if (!f->perguntado) continue;
        f->valor.clear();
        if (auto* b = dynamic_cast<TGFilterBetween*>(f.get())) b->valor2.clear();
    }
}

// Writes the whole report as XML without changing it. The sections for tables, principal band,
// groups, filters and ordering are written even when empty.
QString TGViewer::DefinicaoXml() const {
    QString texto;
    QXmlStreamWriter e(&texto);
    e.setAutoFormatting(true);
    e.setAutoFormattingIndent(1);
    e.writeStartDocument();
    e.writeStartElement(QStringLiteral("relatorio"));
    Atributo(e, QStringLiteral("title"), titulo);
    Atributo(e, QStringLiteral("filtrocomarca"), Logico(filtroComarca));
    Atributo(e, QStringLiteral("tabular"), Logico(tabular));
    Atributo(e, QStringLiteral("orientacao"),
             paisagem ? QStringLiteral("paisagem") : QStringLiteral("retrato"));
    // Added to the stored form: the page break the properties offer.
    if (quebraPaginaGrupo) Atributo(e, QStringLiteral("quebrapagina"), Logico(true));
    e.writeStartElement(QStringLiteral("tables"));
    for (TGTable* t : gerador.TabelasRelatorio()) {
        if (!t->visivel) continue;
        // QXmlStreamWriter keeps an empty element open for attributes until the next element is
        // written, so the attributes must follow immediately. The same holds for the other empty
        // elements below.
        e.writeEmptyElement(QStringLiteral("tabela"));
        Atributo(e, QStringLiteral("nome"), t->nome);
    }
    e.writeEndElement();
    auto gravarBanda = [&](const TGBand& banda, bool comLegendas) {
        e.writeStartElement(QStringLiteral("campos"));
        for (const auto& c : banda.campos) {
            e.writeEmptyElement(QStringLiteral("campo"));
            c->GravarAtributos(e);
        }
        e.writeEndElement();
        e.writeStartElement(QStringLiteral("labels"));
        // The labels element is written even when its captions are left out, which keeps the
        // structure of each band the same.
        if (comLegendas)
            for (const auto& l : banda.legendas) {
                e.writeEmptyElement(QStringLiteral("label"));
                l->GravarAtributos(e);
            }
        e.writeEndElement();
    };
    e.writeStartElement(QStringLiteral("principal"));
    if (principal) {
        Atributo(e, QStringLiteral("height"), principal->altura);
        gravarBanda(*principal, true);
    }
    e.writeEndElement();
    e.writeStartElement(QStringLiteral("grupos"));
    if (principal) {
        // The grouping column belongs to the principal band, so header and footer carry the same
        // one; without grouping the attribute is empty.
        const QString porCampo = principal->campoGrupo ? principal->campoGrupo->nome : QString();
        auto grupo = [&](const TGBand& b, const char* tipo) {
            e.writeStartElement(QStringLiteral("grupo"));
            Atributo(e, QStringLiteral("type"), QLatin1String(tipo));
            Atributo(e, QStringLiteral("height"), b.altura);
            Atributo(e, QStringLiteral("groupby"), porCampo);
            // The group column's table too: a bare name may stand in two tables.
            if (principal->campoGrupo)
                Atributo(e, QStringLiteral("groupbytable"), principal->campoGrupo->tabela->nome);
            // The header's captions are made again from the principal fields
            // in a tabular report.
            gravarBanda(b, b.tipo == TGBand::Tipo::RodapeGrupo || !tabular);
            e.writeEndElement();
        };
        if (principal->cabecalho) grupo(*principal->cabecalho, "header");
        if (principal->rodape) grupo(*principal->rodape, "footer");
    }
    e.writeEndElement();
    e.writeStartElement(QStringLiteral("filtros"));
    for (const auto& f : filtros) {
        // Skips filters without a column, which GravarAtributos could not write, and those whose
        // column is not visible.
        if (!f->campo || !f->campo->visivel) continue;
        e.writeEmptyElement(QStringLiteral("filtro"));
        f->GravarAtributos(e);
    }
    e.writeEndElement();
    e.writeStartElement(QStringLiteral("ordenacao"));
    for (const auto& o : ordenacoes) {
        e.writeEmptyElement(QStringLiteral("ordem"));
        Atributo(e, QStringLiteral("table"), o->campo->tabela->nome);
        Atributo(e, QStringLiteral("field"), o->campo->nome);
        Atributo(e, QStringLiteral("dir"),
                 o->descendente ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    }
    e.writeEndElement();
    e.writeEndElement();
    e.writeEndDocument();
    return texto;
}

QString PerguntaSobrescreverRelatorio(const QDateTime& alteracao) {
    return QStringLiteral("O relatório foi alterado por outro usuário em %1. Deseja sobrescrever?")
        .arg(alteracao.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
}

// Inserts a report without an identifier, otherwise updates it. Returns true when saved and false
// when the user declines to overwrite, or when no callback was given to ask; other refusals throw.
// The modified mark is cleared on success alone.
bool TGViewer::SalvarRelatorio(Conexao& conexao,
                               const std::function<bool(const QDateTime&)>& sobrescrever) {
    // Taken once, so every attempt below writes the same definition.
    const QString xml = DefinicaoXml();
    const SessaoGerador& s = gerador.Sessao();
    if (intRelatorioId < 1) {
        Transacao transacao(conexao);
        Query inserir(
            conexao,
            QStringLiteral(
                "insert into tblRelatorioGerador (intUsuarioId, intPerfilId, intUsuarioId_alteracao,"
                " strTitulo, strDescricao, strLogUsuarioInc, strLogHostnameInc, strXML)"
                " values (:usuario, :perfil, :usuario, :titulo, '', :login, :computador, :xml)"
                " returning intRelatorioId, intVersao, dtaCriacao, dtaAlteracao"));
        inserir.ParamByName("usuario") = s.intUsuarioId;
        inserir.ParamByName("perfil") = s.intPerfilId;
        inserir.ParamByName("titulo") = titulo.trimmed();
        inserir.ParamByName("login") = s.login;
        inserir.ParamByName("computador") = s.computador;
        inserir.ParamByName("xml") = xml;
        inserir.Open();
        transacao.Confirmar();
        // Object state is updated after the commit, so a failed insert leaves the report with
        // identifier 0 and still new. Version and dates come from the row, not from this
        // workstation.
        intRelatorioId = inserir.Fields(0).AsInteger();
        dono.intUsuarioId = s.intUsuarioId;
        dono.strUsuario = s.login;
        dono.intVersao = inserir.Fields(1).AsInteger();
        dono.dtaCriacao = inserir.Fields(2).AsDateTime();
        dono.dtaAlteracao = inserir.Fields(3).AsDateTime();
        dono.direito = 3;
        modificado = false;
        return true;
    }
    // Saved only over the version opened here, so that a save of another
    // workstation in between is never lost without asking.
    int versao = dono.intVersao;
    // Each attempt updates only if the version still matches. A miss leads to a look at the row's
    // current state; the limit of five keeps constant changes by others from looping forever.
    for (int tentativa = 0; tentativa < 5; ++tentativa) {
        Transacao transacao(conexao);
        Query alterar(
            conexao,
            QStringLiteral("update tblRelatorioGerador set strTitulo = :titulo, strXML = :xml,"
                           " intUsuarioId_alteracao = :usuario, dtaAlteracao = current_timestamp"
                           " where intRelatorioId = :id and intVersao = :versao"
                           " returning intVersao, dtaAlteracao"));
        alterar.ParamByName("titulo") = titulo.trimmed();
        alterar.ParamByName("xml") = xml;
        alterar.ParamByName("usuario") = s.intUsuarioId;
        alterar.ParamByName("id") = intRelatorioId;
        alterar.ParamByName("versao") = versao;
        alterar.Open();
        if (!alterar.IsEmpty()) {
            transacao.Confirmar();
            // The new version is read back from the row, ready for the next save to compare
            // against.
            dono.intVersao = alterar.Fields(0).AsInteger();
            dono.dtaAlteracao = alterar.Fields(1).AsDateTime();
            modificado = false;
            return true;
        }
        Query atual(conexao,
                    QStringLiteral("select intVersao, dtaAlteracao,"
                                   " fnGeradorDireito(intRelatorioId, intUsuarioId, intPerfilId)"
                                   " from tblRelatorioGerador where intRelatorioId = :id"));
        atual.ParamByName("id") = intRelatorioId;
        atual.Open();
        // Ends the transaction before any question is asked, so none stays open while the user
        // decides.
        transacao.Desfazer();
        if (atual.IsEmpty())
            throw ErroGerador(QStringLiteral(
                "O relatório não foi gravado: ele não existe mais ou o seu perfil não pode alterá-lo."));
        // A right below 2 does not allow changes; this is checked before the overwrite question,
        // which would be pointless then.
        if (atual.Fields(2).AsInteger() < 2)
            throw ErroGerador(
                QStringLiteral("Você não tem permissão para alterar esse relatório."));
        const int outra = atual.Fields(0).AsInteger();
        if (outra == versao) continue;  // changed and saved back in between: try again
        if (!sobrescrever || !sobrescrever(atual.Fields(1).AsDateTime())) return false;
        // Agreeing covers just the version the user was told about. If he opened version 4 and
        // accepts over 5, the next update requires 5; should the row reach 6 meanwhile, he is
        // asked again.
        versao = outra;
    }
    throw ErroGerador(
        QStringLiteral("O relatório não foi gravado: ele foi alterado enquanto era gravado."));
}

// Returns false when no row comes back for the identifier, leaving the current report untouched.
// The row is read in a consistent-read transaction that is rolled back, as nothing was written.
bool TGViewer::AbrirRelatorio(Conexao& conexao, int id) {
    Transacao leitura(conexao, Transacao::Modo::LeituraConsistente);
    Query q(
        conexao,
        QStringLiteral(
            "select r.intRelatorioId, r.intUsuarioId, u.strUsuario, r.strTitulo, r.dtaCriacao,"
            " r.dtaAlteracao, r.strXML, r.intVersao,"
            " fnGeradorDireito(r.intRelatorioId, r.intUsuarioId, r.intPerfilId) as direito"
            " from tblRelatorioGerador r"
            " join tblUsuario u on u.intUsuarioId = r.intUsuarioId where r.intRelatorioId = :id"));
    q.ParamByName("id") = id;
    q.Open();
    leitura.Desfazer();
    if (q.IsEmpty()) return false;
    // Runs before the assignments below, so that the identifier, title and owner from the row
    // replace whatever reading the definition left there.
    LerDefinicao(q.FieldByName("strXML").AsString());
    intRelatorioId = q.FieldByName("intRelatorioId").AsInteger();
    titulo = q.FieldByName("strTitulo").AsString();
    dono.intUsuarioId = q.FieldByName("intUsuarioId").AsInteger();
    dono.strUsuario = q.FieldByName("strUsuario").AsString();
    dono.dtaCriacao = q.FieldByName("dtaCriacao").AsDateTime();
    dono.dtaAlteracao = q.FieldByName("dtaAlteracao").AsDateTime();
    dono.intVersao = q.FieldByName("intVersao").AsInteger();
    dono.direito = q.FieldByName("direito").AsInteger();
    // Set after loading, so that building the objects does not count as an edit by the user.
    modificado = false;
    gerador.AvisarTitulo(titulo);  // the row's title is the one that counts
    return true;
}
