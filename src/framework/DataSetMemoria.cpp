/*
 * Keeps a table of typed rows in memory and serves it with a cursor, a text filter, field
 * conversions and a Qt table model. Rows arrive by hand, from a file or from a query.
 * AplicarFiltro then lists the positions of the rows that pass, and cursor movement, searches,
 * lookups and the model work through that list and not on the stored rows. Filter text is parsed
 * once into a tree, which is evaluated for each row. The dataset tells the model of new contents
 * through AoMudarDados, and its users of cursor moves through AfterScroll. Navigation needs an
 * open dataset, because the list is empty while it is closed.
 */
#include "framework/DataSetMemoria.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

#include "framework/ControlesDados.h"
#include "framework/FormatosSessao.h"

// The message is kept twice: as a standard string for what() and as a QString, so Qt code can show
// the accents without converting back.
ErroDataSetMemoria::ErroDataSetMemoria(const QString& mensagem)
    : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}

namespace {

// ---------------------------------------------------------------- values

bool EhNumero(const QVariant& valor) {
    switch (valor.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
            return true;
        // Bool is not counted as a number, so callers must test it separately; the comparisons and
        // the field conversions do so.
        default:
            return false;
    }
}

// QTime is left out: code that also accepts times checks for it by itself.
bool EhData(const QVariant& valor) {
    return valor.typeId() == QMetaType::QDate || valor.typeId() == QMetaType::QDateTime;
}

// Only the first letter decides, in either case: "Sim", "true" and "Y" are true, "Não" and "False"
// are false. Other texts are true only if they read as a number other than zero, with comma or
// point, so "0,5" is true, while "0", "abc" and an empty text are false.
bool TextoVerdadeiro(const QString& texto) {
    if (texto.isEmpty()) return false;
    switch (texto.at(0).toUpper().unicode()) {
        case u'S':
        case u'T':
        case u'Y':
            return true;
        case u'N':
        case u'F':
            return false;
        default: {
            bool ok = false;
            const double v = QString(texto).replace(u',', u'.').toDouble(&ok);
            return ok && v != 0.0;
        }
    }
}

// A typed text as the screens write dates ("dd/MM/yyyy [HH:mm[:ss]]") or in
// ISO form.
QDateTime LerDataTexto(const QString& texto) {
    const QString t = texto.trimmed();
    // Formats with a time are tried before the plain dates. Each one must match the whole text, so
    // "15/03/2024" fails all of these and is read by the second loop as that day at midnight.
    for (const char* formato : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "yyyy-MM-dd HH:mm:ss",
                                "yyyy-MM-ddTHH:mm:ss.zzz", "yyyy-MM-ddTHH:mm:ss"}) {
        const QDateTime dt = QDateTime::fromString(t, QLatin1String(formato));
        if (dt.isValid()) return dt;
    }
    for (const char* formato : {"dd/MM/yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(t, QLatin1String(formato));
        if (d.isValid()) return QDateTime(d, QTime(0, 0));
    }
    return {};
}

QDateTime ComoDataHora(const QVariant& valor) {
    if (valor.typeId() == QMetaType::QDateTime) return valor.toDateTime();
    if (valor.typeId() == QMetaType::QDate) return QDateTime(valor.toDate(), QTime(0, 0));
    // A time alone needs some day to become a QDateTime. Using the same fixed day for all of them
    // makes two times compare by the clock alone.
    if (valor.typeId() == QMetaType::QTime) return QDateTime(QDate(1899, 12, 30), valor.toTime());
    return LerDataTexto(valor.toString());
}

// Writes the fewest digits that read back as the same number, without exponent or thousands
// separators: 1234.5 becomes "1234,5" and 2.0 becomes "2".
QString TextoDecimal(double valor) {
    QString texto = QString::number(valor, 'f', QLocale::FloatingPointShortest);
    texto.replace(u'.', u',');
    return texto;
}

}  // namespace

// ---------------------------------------------------------------- filter

struct DataSetMemoria::Expressao {
    // One node of the filter tree. E and Ou use both a and b, Nao uses only a. The others are
    // leaves that read esquerda: Nulo needs nothing more, Em uses lista, Como uses padrao, and
    // Comparacao uses operador and direita. negado applies to Nulo, Em and Como.
    enum class Tipo { E, Ou, Nao, Comparacao, Nulo, Em, Como };
    struct Operando {
        bool coluna = false;
        QString nome;      // column name, lower case
        QVariant literal;  // QString or double
    };

    Tipo tipo = Tipo::Comparacao;
    std::shared_ptr<const Expressao> a, b;
    Operando esquerda, direita;
    QString operador;
    bool negado = false;
    QVector<QVariant> lista;
    QRegularExpression padrao;

    using Indices = QHash<QString, int>;

    // Decides whether a row passes. The result is plain true or false, with no "unknown" as in
    // SQL: a comparison, Em or Como on a null value is false, even when negado is set, but a Nao
    // node around it turns that false into true.
    bool Avaliar(const QVector<QVariant>& linha, const Indices& indices) const {
        switch (tipo) {
            case Tipo::E:
                return a->Avaliar(linha, indices) && b->Avaliar(linha, indices);
            case Tipo::Ou:
                return a->Avaliar(linha, indices) || b->Avaliar(linha, indices);
            case Tipo::Nao:
                return !a->Avaliar(linha, indices);
            case Tipo::Nulo: {
                const QVariant v = Valor(esquerda, linha, indices);
                return (!v.isValid() || v.isNull()) != negado;
            }
            case Tipo::Em: {
                const QVariant v = Valor(esquerda, linha, indices);
                if (!v.isValid() || v.isNull()) return false;
                bool achou = false;
                // Uses the same comparison as the = operator, so a numeric column matches both 10
                // and '10' in the list. The trailing asterisk has no special meaning here.
                for (const QVariant& item : lista) achou = achou || Comparar(v, item) == 0;
                return achou != negado;
            }
            case Tipo::Como: {
                const QVariant v = Valor(esquerda, linha, indices);
                if (!v.isValid() || v.isNull()) return false;
                return padrao.match(ComoTexto(v)).hasMatch() != negado;
            }
            case Tipo::Comparacao: {
                const QVariant x = Valor(esquerda, linha, indices);
                const QVariant y = Valor(direita, linha, indices);
                if (!x.isValid() || x.isNull() || !y.isValid() || y.isNull()) return false;
                // 'abc*' against a text: the text begins with abc.
                if ((operador == u"=" || operador == u"<>") && !direita.coluna &&
                    direita.literal.typeId() == QMetaType::QString && !EhNumero(x) && !EhData(x)) {
                    // Numbers and dates skip this branch and are compared by value. For texts,
                    // 'abc*' accepts "abcd" and "abc" but not "ABC", and <> gives the opposite.
                    // The asterisk counts only at the end of a literal on the right-hand side.
                    const QString literal = direita.literal.toString();
                    if (literal.endsWith(u'*')) {
                        const bool comeca = ComoTexto(x).startsWith(literal.chopped(1));
                        return operador == u"=" ? comeca : !comeca;
                    }
                }
                const int r = Comparar(x, y);
                if (operador == u"=") return r == 0;
                if (operador == u"<>") return r != 0;
                if (operador == u"<") return r < 0;
                if (operador == u">") return r > 0;
                if (operador == u"<=") return r <= 0;
                // The parser produces six operators and five are handled above, so what remains is
                // >=.
                return r >= 0;
            }
        }
        return false;
    }

    static QVariant Valor(const Operando& operando, const QVector<QVariant>& linha,
                          const Indices& indices) {
        if (!operando.coluna) return operando.literal;
        // A name missing from the index reads as null. AplicarFiltro rejects unknown columns
        // before any row is evaluated, so a misspelt name raises an error instead of silently
        // hiding rows.
        const int c = indices.value(operando.nome, -1);
        return c >= 0 ? linha[c] : QVariant();
    }

    static QString ComoTexto(const QVariant& v) {
        if (v.typeId() == QMetaType::Bool)
            return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        return v.toString();
    }

    // Numbers as numbers, dates as dates, logical values as logical values,
    // everything else as texts (with case).
    static int Comparar(const QVariant& x, const QVariant& y) {
        // One numeric side is enough: the other is read as a number with comma or point, so 10.5
        // equals the text "10,5". If that text is no number, the comparison falls through to the
        // rules below, and 5 against "abc" ends as a comparison of texts.
        if (EhNumero(x) || EhNumero(y)) {
            bool okX = true, okY = true;
            const double dx = EhNumero(x)
                                  ? x.toDouble()
                                  : QString(x.toString()).replace(u',', u'.').toDouble(&okX);
            const double dy = EhNumero(y)
                                  ? y.toDouble()
                                  : QString(y.toString()).replace(u',', u'.').toDouble(&okY);
            if (okX && okY) return dx < dy ? -1 : (dx > dy ? 1 : 0);
        }
        if (EhData(x) || EhData(y) || x.typeId() == QMetaType::QTime ||
            y.typeId() == QMetaType::QTime) {
            // A date without time counts as midnight. A value of 15/03/2024 10:00 is therefore
            // greater than '15/03/2024', not equal to it; selecting a whole day takes a range.
            // When either side cannot be read as a date, the later rules decide.
            const QDateTime dx = ComoDataHora(x);
            const QDateTime dy = ComoDataHora(y);
            if (dx.isValid() && dy.isValid()) return dx < dy ? -1 : (dx > dy ? 1 : 0);
        }
        if (x.typeId() == QMetaType::Bool || y.typeId() == QMetaType::Bool) {
            // A logical value against the number 1 also arrives here, because Qt's text for a bool
            // does not parse as a number. The 1 is then read as true, so a filter can compare a
            // logical column with 1 or 0. False sorts before true.
            const bool bx =
                x.typeId() == QMetaType::Bool ? x.toBool() : TextoVerdadeiro(x.toString());
            const bool by =
                y.typeId() == QMetaType::Bool ? y.toBool() : TextoVerdadeiro(y.toString());
            return bx == by ? 0 : (bx ? 1 : -1);
        }
        const int r = QString::compare(ComoTexto(x), ComoTexto(y), Qt::CaseSensitive);
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    }
};

namespace {

// A token of the filter text. Fim is the default, so a reset token means the text has ended.
struct Simbolo {
    enum class Tipo { Nome, Texto, Numero, Operador, Abre, Fecha, Virgula, Fim };
    Tipo tipo = Tipo::Fim;
    QString texto;
};

// Recursive-descent parser for filters. atual_ holds the next token not yet used; each rule
// consumes its own tokens and leaves atual_ on the one that follows. Or binds loosest, then and,
// then not, so "a = 1 or b = 2 and c = 3" groups the last two comparisons first.
class LeitorFiltro {
  public:
    using Expressao = DataSetMemoria::Expressao;
    // Reads the first token at once, since every rule expects atual_ to be filled already.
    explicit LeitorFiltro(const QString& filtro) : filtro_(filtro) { Avancar(); }

    std::shared_ptr<const Expressao> Ler() {
        auto e = Ou();
        // Text left over after a complete expression is an error, so "a = 1 b = 2" is rejected
        // rather than cut short.
        if (atual_.tipo != Simbolo::Tipo::Fim) Falhar();
        return e;
    }

  private:
    // Any syntax error ends the parse with the whole filter in the message. Being noreturn, it
    // lets callers carry on without a value to return after it.
    [[noreturn]] void Falhar() const {
        throw ErroDataSetMemoria(QStringLiteral("Filtro inválido: %1").arg(filtro_));
    }

    bool PalavraChave(const char* palavra) const {
        return atual_.tipo == Simbolo::Tipo::Nome &&
               atual_.texto.compare(QLatin1String(palavra), Qt::CaseInsensitive) == 0;
    }

    void Avancar() {
        const qsizetype n = filtro_.size();
        while (pos_ < n && filtro_.at(pos_).isSpace()) ++pos_;
        // Resetting to Fim first means that reaching the end of the text needs no further step.
        atual_ = {};
        if (pos_ >= n) return;
        const QChar c = filtro_.at(pos_);
        if (c == u'(') {
            atual_ = {Simbolo::Tipo::Abre, QStringLiteral("(")};
            ++pos_;
            return;
        }
        if (c == u')') {
            atual_ = {Simbolo::Tipo::Fecha, QStringLiteral(")")};
            ++pos_;
            return;
        }
        if (c == u',') {
            atual_ = {Simbolo::Tipo::Virgula, QStringLiteral(",")};
            ++pos_;
            return;
        }
        if (c == u'\'' || c == u'"') {
            const QChar aspa = c;
            QString texto;
            ++pos_;
            while (true) {
                if (pos_ >= n) Falhar();
                if (filtro_.at(pos_) == aspa) {
                    // A doubled quote inside a text stands for one quote: 'd''água' gives d'água.
                    // The other kind of quote needs no doubling, and a text that is never closed
                    // is an error.
                    if (pos_ + 1 < n && filtro_.at(pos_ + 1) == aspa) {
                        texto.append(aspa);
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                texto.append(filtro_.at(pos_++));
            }
            atual_ = {Simbolo::Tipo::Texto, texto};
            return;
        }
        // Two-character operators come first, otherwise "<=" would be read as "<" and leave a
        // stray "=". "!=" is stored as "<>", so the evaluation knows a single form.
        for (const char* op : {"<>", "!=", "<=", ">=", "=", "<", ">"}) {
            const QLatin1String operador(op);
            if (QStringView(filtro_).mid(pos_).startsWith(operador)) {
                atual_ = {Simbolo::Tipo::Operador, operador == QLatin1String("!=")
                                                       ? QStringLiteral("<>")
                                                       : QString(operador)};
                pos_ += operador.size();
                return;
            }
        }
        // The grammar has no arithmetic, so a sign is accepted only directly before a digit, as
        // part of the number.
        const bool sinal =
            (c == u'-' || c == u'+') && pos_ + 1 < n && filtro_.at(pos_ + 1).isDigit();
        if (c.isDigit() || sinal) {
            const qsizetype inicio = pos_;
            ++pos_;
            while (pos_ < n && (filtro_.at(pos_).isDigit() || filtro_.at(pos_) == u'.')) ++pos_;
            // The scan takes any run of digits and points. A run such as "1.2.3" is one token here
            // and is refused in Operando, when it fails to convert.
            atual_ = {Simbolo::Tipo::Numero, filtro_.mid(inicio, pos_ - inicio)};
            return;
        }
        if (c.isLetter() || c == u'_' || c == u'[') {
            if (c == u'[') {
                // Brackets allow names with spaces or other characters that an unbracketed name
                // cannot hold. Everything up to the first closing bracket is the name.
                const qsizetype fim = filtro_.indexOf(u']', pos_);
                if (fim < 0) Falhar();
                atual_ = {Simbolo::Tipo::Nome, filtro_.mid(pos_ + 1, fim - pos_ - 1)};
                pos_ = fim + 1;
                return;
            }
            const qsizetype inicio = pos_;
            // Points belong to the name, so "a.b" is one name and has to match a column name as a
            // whole.
            while (pos_ < n && (filtro_.at(pos_).isLetterOrNumber() || filtro_.at(pos_) == u'_' ||
                                filtro_.at(pos_) == u'.'))
                ++pos_;
            atual_ = {Simbolo::Tipo::Nome, filtro_.mid(inicio, pos_ - inicio)};
            return;
        }
        Falhar();
    }

    std::shared_ptr<const Expressao> Ou() {
        auto e = E();
        while (PalavraChave("or")) {
            Avancar();
            auto no = std::make_shared<Expressao>();
            no->tipo = Expressao::Tipo::Ou;
            // The tree built so far becomes the left branch, so a chain groups from the left: "x
            // or y or z" is (x or y) or z, and the rows are tested in the written order.
            no->a = e;
            no->b = E();
            e = no;
        }
        return e;
    }

    std::shared_ptr<const Expressao> E() {
        auto e = Fator();
        while (PalavraChave("and")) {
            Avancar();
            auto no = std::make_shared<Expressao>();
            no->tipo = Expressao::Tipo::E;
            no->a = e;
            no->b = Fator();
            e = no;
        }
        return e;
    }

    std::shared_ptr<const Expressao> Fator() {
        if (PalavraChave("not")) {
            Avancar();
            auto no = std::make_shared<Expressao>();
            no->tipo = Expressao::Tipo::Nao;
            // Takes a single factor, so "not a = 1 and b = 2" negates only the first comparison;
            // parentheses are needed to negate both. Recursion allows repeated "not".
            no->a = Fator();
            return no;
        }
        if (atual_.tipo == Simbolo::Tipo::Abre) {
            Avancar();
            // Parentheses restart at the loosest rule, which lets a full "or" expression stand
            // where a single comparison is expected.
            auto e = Ou();
            if (atual_.tipo != Simbolo::Tipo::Fecha) Falhar();
            Avancar();
            return e;
        }
        return Comparacao();
    }

    // Reads a column name, a quoted text or a number and moves past it. Names are lowered to one
    // spelling for the index. Whether the column exists is not checked here, as the parser does
    // not know the dataset.
    Expressao::Operando Operando() {
        Expressao::Operando operando;
        switch (atual_.tipo) {
            case Simbolo::Tipo::Nome:
                operando.coluna = true;
                operando.nome = atual_.texto.toLower();
                break;
            case Simbolo::Tipo::Texto:
                operando.literal = atual_.texto;
                break;
            case Simbolo::Tipo::Numero: {
                bool ok = false;
                operando.literal = atual_.texto.toDouble(&ok);
                if (!ok) Falhar();
                break;
            }
            default:
                Falhar();
        }
        Avancar();
        return operando;
    }

    // For the items of an "in" list, which may be texts or numbers but not columns.
    QVariant Literal() {
        auto operando = Operando();
        if (operando.coluna) Falhar();
        return operando.literal;
    }

    // Parses one condition: a left operand followed by "is [not] null", "[not] in (...)", "[not]
    // like '...'" or an operator and a right operand. Either side of an operator may be a column
    // or a literal, but "is" requires a column.
    std::shared_ptr<const Expressao> Comparacao() {
        auto no = std::make_shared<Expressao>();
        no->esquerda = Operando();
        if (PalavraChave("is")) {
            if (!no->esquerda.coluna) Falhar();
            Avancar();
            if (PalavraChave("not")) {
                no->negado = true;
                Avancar();
            }
            if (!PalavraChave("null")) Falhar();
            Avancar();
            no->tipo = Expressao::Tipo::Nulo;
            return no;
        }
        if (PalavraChave("not")) {
            no->negado = true;
            Avancar();
        }
        if (PalavraChave("in")) {
            Avancar();
            if (atual_.tipo != Simbolo::Tipo::Abre) Falhar();
            Avancar();
            no->tipo = Expressao::Tipo::Em;
            // One item is read before the loop, so an empty list "()" is an error.
            no->lista.append(Literal());
            while (atual_.tipo == Simbolo::Tipo::Virgula) {
                Avancar();
                no->lista.append(Literal());
            }
            if (atual_.tipo != Simbolo::Tipo::Fecha) Falhar();
            Avancar();
            return no;
        }
        if (PalavraChave("like")) {
            Avancar();
            if (atual_.tipo != Simbolo::Tipo::Texto) Falhar();
            QString padrao;
            for (const QChar c : atual_.texto) {
                if (c == u'%')
                    padrao += QStringLiteral(".*");
                else if (c == u'_')
                    padrao += u'.';
                else
                    padrao += QRegularExpression::escape(QString(c));
            }
            // Anchoring makes the pattern cover the whole text: 'A%' accepts "Ana" but not
            // "Mariana". The option lets the wildcards cross line breaks in multi-line texts.
            // Matching respects case.
            no->padrao = QRegularExpression(QRegularExpression::anchoredPattern(padrao),
                                            QRegularExpression::DotMatchesEverythingOption);
            Avancar();
            no->tipo = Expressao::Tipo::Como;
            return no;
        }
        // A "not" after the left operand belongs only to in and like, so "a not = 1" is refused.
        if (no->negado || atual_.tipo != Simbolo::Tipo::Operador) Falhar();
        no->operador = atual_.texto;
        Avancar();
        no->direita = Operando();
        no->tipo = Expressao::Tipo::Comparacao;
        return no;
    }

    // A reference, not a copy: the string given to the constructor must live as long as the
    // reader. SetFilter satisfies this with its local text.
    const QString& filtro_;
    qsizetype pos_ = 0;
    Simbolo atual_;
};

// Gathers the names of the columns a filter uses, so they can be resolved before the rows are
// read. Repeated names are kept; inserting them twice in the index changes nothing.
void ColunasDaExpressao(const DataSetMemoria::Expressao& e, QStringList& nomes) {
    if (e.a) ColunasDaExpressao(*e.a, nomes);
    if (e.b) ColunasDaExpressao(*e.b, nomes);
    if (e.esquerda.coluna) nomes.append(e.esquerda.nome);
    if (e.direita.coluna) nomes.append(e.direita.nome);
}

}  // namespace

// ---------------------------------------------------------------- CampoMemoria

bool CampoMemoria::IsNull() const {
    // A negative row means there is no current record. All conversions test IsNull first, so
    // reading fields of an empty or closed dataset gives empty values and never indexes linhas_
    // with -1.
    if (!dados_ || linha_ < 0) return true;
    const QVariant& v = dados_->linhas_[linha_][coluna_];
    return !v.isValid() || v.isNull();
}

QString CampoMemoria::FieldName() const {
    return dados_ ? dados_->colunas_[coluna_].Nome : QString();
}

TipoCampo CampoMemoria::DataType() const {
    return dados_ ? dados_->colunas_[coluna_].Tipo : TipoCampo::Desconhecido;
}

QVariant CampoMemoria::Value() const {
    if (IsNull()) return {};
    return dados_->linhas_[linha_][coluna_];
}

QString CampoMemoria::AsString() const {
    if (IsNull()) return {};
    const QVariant& v = dados_->linhas_[linha_][coluna_];
    // The column's declared type picks the format, not the type of the stored value. A null gives
    // an empty text.
    switch (DataType()) {
        case TipoCampo::Inteiro:
            return QString::number(v.toLongLong());
        case TipoCampo::Decimal:
            return TextoDecimal(v.toDouble());
        case TipoCampo::Data:
            return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        case TipoCampo::DataHora: {
            const QDateTime dt = v.toDateTime();
            // Midnight is taken as "no time given": 15/03/2024 00:00 is shown as "15/03/2024", and
            // 15/03/2024 08:30 as "15/03/2024 08:30:00".
            if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
            return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        }
        case TipoCampo::Hora:
            return v.toTime().toString(QStringLiteral("HH:mm:ss"));
        case TipoCampo::Logico:
            return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case TipoCampo::Binario:
            return QString::fromUtf8(v.toByteArray());
        default:
            return v.toString();
    }
}

// Null gives 0 and a logical value gives 1 or 0. Fractions round to the nearest whole number,
// halves away from zero: 2.5 and the text "2,5" give 3, -2.5 gives -3. A text is tried as a whole
// number first, which keeps long keys exact where a double would lose digits. Text that is no
// number throws.
qint64 CampoMemoria::AsLargeInt() const {
    if (IsNull()) return 0;
    const QVariant& v = dados_->linhas_[linha_][coluna_];
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? 1 : 0;
    if (EhNumero(v))
        return v.typeId() == QMetaType::Double ? std::llround(v.toDouble()) : v.toLongLong();
    bool ok = false;
    const qint64 inteiro = v.toString().trimmed().toLongLong(&ok);
    if (ok) return inteiro;
    const double d = v.toString().trimmed().replace(u',', u'.').toDouble(&ok);
    if (!ok)
        throw ErroDataSetMemoria(QStringLiteral("'%1' não é um valor inteiro válido (campo %2).")
                                     .arg(v.toString(), FieldName()));
    return std::llround(d);
}

int CampoMemoria::AsInteger() const {
    // Narrows to int; keys that may pass 2147483647 have to be read with AsLargeInt.
    return static_cast<int>(AsLargeInt());
}

double CampoMemoria::AsFloat() const {
    if (IsNull()) return 0.0;
    const QVariant& v = dados_->linhas_[linha_][coluna_];
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? 1.0 : 0.0;
    if (EhNumero(v)) return v.toDouble();
    bool ok = false;
    // Accepts comma or point as the decimal mark but no thousands separators: "1234,5" is read,
    // while "1.234,5" throws.
    const double d = v.toString().trimmed().replace(u',', u'.').toDouble(&ok);
    if (!ok)
        throw ErroDataSetMemoria(QStringLiteral("'%1' não é um valor decimal válido (campo %2).")
                                     .arg(v.toString(), FieldName()));
    return d;
}

// Null gives an invalid QDateTime without an error; a value that is present but cannot be read as
// a date throws. AsDate relies on both.
QDateTime CampoMemoria::AsDateTime() const {
    if (IsNull()) return {};
    const QDateTime dt = ComoDataHora(dados_->linhas_[linha_][coluna_]);
    if (!dt.isValid())
        throw ErroDataSetMemoria(
            QStringLiteral("'%1' não é um valor de data válido (campo %2).")
                .arg(dados_->linhas_[linha_][coluna_].toString(), FieldName()));
    return dt;
}

QDate CampoMemoria::AsDate() const {
    return IsNull() ? QDate() : AsDateTime().date();
}

// Does not throw for odd contents: a text that TextoVerdadeiro does not recognise is false, as is
// null.
bool CampoMemoria::AsBoolean() const {
    if (IsNull()) return false;
    const QVariant& v = dados_->linhas_[linha_][coluna_];
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (EhNumero(v)) return v.toDouble() != 0.0;
    return TextoVerdadeiro(v.toString());
}

// ---------------------------------------------------------------- DataSetMemoria

DataSetMemoria::DataSetMemoria(QString nome, QString arquivo)
    : Name(std::move(nome)), FileName(std::move(arquivo)) {}

DataSetMemoria::~DataSetMemoria() = default;

void DataSetMemoria::DefinirColunas(const QVector<ColunaMemoria>& colunas) {
    colunas_ = colunas;
    // Values are stored by column position, so existing rows would no longer fit the new columns
    // and are dropped.
    linhas_.clear();
    AplicarFiltro();
}

// Ignores case and returns the first match, or -1 when there is none. Where names repeat, later
// columns are reachable only by index.
int DataSetMemoria::IndiceColuna(QStringView nome) const {
    for (int c = 0; c < colunas_.size(); ++c)
        if (QStringView(colunas_[c].Nome).compare(nome, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

void DataSetMemoria::AdicionarLinha(const QVector<QVariant>& valores) {
    // Every stored row gets exactly one value per column, which lets the rest of the code index
    // rows without checking. Missing values stay null and surplus ones are ignored.
    QVector<QVariant> linha(colunas_.size());
    for (int c = 0; c < colunas_.size() && c < valores.size(); ++c) linha[c] = valores[c];
    linhas_.append(linha);
    // On an open dataset each added row filters all rows again and puts the cursor back on the
    // first. Many rows are cheaper to add before Open, but only without a FileName, since Open
    // replaces the rows of a dataset that has one.
    if (ativo_) AplicarFiltro();
}

// Copies columns and rows out of the query's result and leaves the dataset open, without calling
// BeforeOpen or reading FileName. A query with no result throws before anything is changed.
void DataSetMemoria::CarregarDaConsulta(const Query& consulta) {
    const auto resultado = consulta.Result();
    if (!resultado) throw ErroDataSetMemoria(QStringLiteral("A consulta não está aberta."));
    QVector<ColunaMemoria> colunas;
    for (int c = 0; c < resultado->Colunas(); ++c) {
        TipoCampo tipo = resultado->Tipo(c);
        // A column of unknown type is treated as text, so its values still have a format to be
        // shown in.
        if (tipo == TipoCampo::Desconhecido) tipo = TipoCampo::Texto;
        colunas.append({resultado->NomeColuna(c), tipo});
    }
    colunas_ = colunas;
    linhas_.clear();
    linhas_.reserve(resultado->Linhas());
    for (int l = 0; l < resultado->Linhas(); ++l) {
        QVector<QVariant> linha(colunas_.size());
        // The leading :: is required: inside this class, Campo alone names the member function and
        // hides the global field class.
        for (int c = 0; c < colunas_.size(); ++c) linha[c] = ::Campo(resultado.get(), l, c).Value();
        linhas_.append(linha);
    }
    ativo_ = true;
    AplicarFiltro();
}

bool DataSetMemoria::Open() {
    if (ativo_) return true;
    // The handler can refuse by returning false; the dataset then stays closed and Open reports
    // false.
    if (BeforeOpen && !BeforeOpen(*this)) return false;
    if (!FileName.isEmpty()) {
        if (QFile::exists(FileName)) {
            CarregarArquivo(FileName);
        } else {
            // With a file name but no file yet, the dataset opens empty and without columns. With
            // no file name at all, the columns and rows already in memory are kept.
            colunas_.clear();
            linhas_.clear();
        }
    }
    // Must come before AplicarFiltro, which lists no rows while the dataset is inactive.
    ativo_ = true;
    AplicarFiltro();
    return true;
}

void DataSetMemoria::Close() {
    if (!ativo_) return;
    ativo_ = false;
    // Rows that came from a file are read again by the next Open. Those of a dataset without a
    // file exist only here, so they survive closing.
    if (!FileName.isEmpty()) linhas_.clear();
    visiveis_.clear();
    atual_ = 0;
    eof_ = bof_ = true;
    if (AoMudarDados) AoMudarDados();
}

void DataSetMemoria::SetFilter(const QString& filtro) {
    const QString texto = filtro.trimmed();
    // Parsing comes before any change to the object: a syntax error throws and leaves the previous
    // filter in force. A blank text removes the filter.
    expressao_ = texto.isEmpty() ? nullptr : LeitorFiltro(texto).Ler();
    filtro_ = filtro;
    if (ativo_) AplicarFiltro();
}

void DataSetMemoria::SetFiltered(bool filtrado) {
    filtrado_ = filtrado;
    if (ativo_) AplicarFiltro();
}

// Rebuilds the list of visible rows, which holds positions in linhas_ in stored order. With
// filtrado_ set, a row must pass both the expression and OnFilterRecord; otherwise all rows are
// visible. It has to run after any change to rows, columns, filter or open state.
void DataSetMemoria::AplicarFiltro() {
    visiveis_.clear();
    if (ativo_) {
        Expressao::Indices indices;
        if (filtrado_ && expressao_) {
            QStringList nomes;
            ColunasDaExpressao(*expressao_, nomes);
            // Names are turned into positions once, not for each row. This is also where an
            // unknown column in the filter is reported.
            for (const QString& nome : nomes) {
                const int c = IndiceColuna(nome);
                if (c < 0)
                    throw ErroDataSetMemoria(
                        QStringLiteral("Campo '%1' não encontrado.").arg(nome));
                indices.insert(nome, c);
            }
        }
        for (int l = 0; l < linhas_.size(); ++l) {
            if (filtrado_) {
                if (expressao_ && !expressao_->Avaliar(linhas_[l], indices)) continue;
                // The handler receives the position in the stored rows, not among the visible
                // ones, and is called only for rows the expression accepted.
                if (OnFilterRecord && !OnFilterRecord(*this, l)) continue;
            }
            visiveis_.append(l);
        }
    }
    if (AoMudarDados) AoMudarDados();
    // The former position means nothing in the new list, so the cursor returns to the first
    // visible row. On an open dataset this also fires AfterScroll.
    Mover(0);
}

// Translates the cursor, a position among the visible rows, into a position in linhas_. The -1 for
// "no record" is what makes the fields read as null.
int DataSetMemoria::LinhaAtual() const {
    if (!ativo_ || visiveis_.isEmpty()) return -1;
    return visiveis_[atual_];
}

// All cursor moves end here. Positions outside the list are brought to its nearest end, and
// AfterScroll fires even when the row stays the same.
void DataSetMemoria::Mover(int indice) {
    if (visiveis_.isEmpty()) {
        atual_ = 0;
        eof_ = bof_ = true;
    } else {
        atual_ = qBound(0, indice, static_cast<int>(visiveis_.size()) - 1);
        // Landing on the last row does not set eof_; only a Next that cannot advance does. With
        // three rows, the third Next after First sets it, so a loop that runs until the end still
        // processes the last row.
        eof_ = bof_ = false;
    }
    if (AfterScroll && ativo_) AfterScroll(*this);
}

void DataSetMemoria::SetRecNo(int recNo) {
    // Record numbers start at 1 and positions at 0. Zero or a number past the end goes to the
    // first or last row.
    Mover(recNo - 1);
}
void DataSetMemoria::First() {
    Mover(0);
}
void DataSetMemoria::Last() {
    Mover(static_cast<int>(visiveis_.size()) - 1);
}

void DataSetMemoria::Next() {
    // At the end only the flag changes: the cursor stays on the last row and AfterScroll does not
    // fire.
    if (visiveis_.isEmpty() || atual_ >= visiveis_.size() - 1) {
        eof_ = true;
        return;
    }
    Mover(atual_ + 1);
}

void DataSetMemoria::Prior() {
    // Mirrors Next: bof_ is set by trying to go before the first row, not by reaching it.
    if (visiveis_.isEmpty() || atual_ == 0) {
        bof_ = true;
        return;
    }
    Mover(atual_ - 1);
}

// An unknown column gives nullopt. A known column with no current record still gives a field,
// whose value is null. The field is tied to the row that is current now, so it has to be fetched
// again after the cursor moves.
std::optional<CampoMemoria> DataSetMemoria::FindField(QStringView nome) const {
    const int c = IndiceColuna(nome);
    if (c < 0) return std::nullopt;
    return CampoMemoria(this, LinhaAtual(), c);
}

// For columns that must exist: throws with the dataset's name where FindField would return
// nothing.
CampoMemoria DataSetMemoria::FieldByName(QStringView nome) const {
    const auto campo = FindField(nome);
    if (!campo)
        throw ErroDataSetMemoria(
            QStringLiteral("%1: campo '%2' não encontrado.").arg(Name, nome.toString()));
    return *campo;
}

CampoMemoria DataSetMemoria::Campo(int linhaVisivel, int coluna) const {
    // A row outside the visible list becomes -1 and reads as null. The column is not checked, so
    // it must be a valid index.
    return CampoMemoria(this, visiveis_.value(linhaVisivel, -1), coluna);
}

// Searches the visible rows from the first one, wherever the cursor is, and moves to the first
// match. Without a match it returns false and the cursor stays put. Rows hidden by the filter are
// not found.
bool DataSetMemoria::Locate(QStringView campo, const QVariant& valor, bool semCaixa) {
    const int c = IndiceColuna(campo);
    if (c < 0)
        throw ErroDataSetMemoria(
            QStringLiteral("%1: campo '%2' não encontrado.").arg(Name, campo.toString()));
    for (int i = 0; i < visiveis_.size(); ++i) {
        const QVariant& v = linhas_[visiveis_[i]][c];
        bool igual;
        if (!v.isValid() || v.isNull()) {
            // Here null equals null, unlike in filters, so a search for an empty value finds the
            // first row without one.
            igual = !valor.isValid() || valor.isNull();
        } else if (!valor.isValid() || valor.isNull()) {
            igual = false;
        } else if (semCaixa && !EhNumero(v) && !EhNumero(valor)) {
            // Ignoring case makes sense only for texts; once either side is a number, the
            // comparison goes by value, so 10 still finds "10,0".
            igual = QString::compare(v.toString(), valor.toString(), Qt::CaseInsensitive) == 0;
        } else {
            igual = Expressao::Comparar(v, valor) == 0;
        }
        if (igual) {
            Mover(i);
            return true;
        }
    }
    return false;
}

// Gives the visible rows as texts, in the same column order as the names, so a lookup list follows
// the filter. Nulls become empty texts.
TabelaLookup DataSetMemoria::ParaLookup() const {
    TabelaLookup tabela;
    for (const auto& coluna : colunas_) tabela.Colunas.append(coluna.Nome);
    for (int i = 0; i < visiveis_.size(); ++i) {
        QStringList textos;
        for (int c = 0; c < colunas_.size(); ++c)
            textos.append(CampoMemoria(this, visiveis_[i], c).AsString());
        tabela.Linhas.append(textos);
    }
    return tabela;
}

// ---------------------------------------------------------------- model

DataSetMemoriaModel::DataSetMemoriaModel(QObject* pai) : QAbstractTableModel(pai) {}

DataSetMemoriaModel::~DataSetMemoriaModel() {
    // The handler captures this model, so it has to be removed before the model goes away, or the
    // next change in the dataset would call a destroyed object.
    if (dados_) dados_->AoMudarDados = nullptr;
}

void DataSetMemoriaModel::DefinirDataSet(DataSetMemoria* dados, const QStringList& colunas,
                                         const QStringList& titulos) {
    if (dados_) dados_->AoMudarDados = nullptr;
    dados_ = dados;
    nomes_ = colunas;
    titulos_ = titulos;
    // A dataset has room for one handler, so attaching this model replaces whichever was set
    // before.
    if (dados_) dados_->AoMudarDados = [this] { Atualizar(); };
    Atualizar();
}

// Resets the whole model and looks the column names up again, because loading or redefining the
// dataset may have moved its columns. With no names given, all columns are shown.
void DataSetMemoriaModel::Atualizar() {
    beginResetModel();
    colunas_.clear();
    if (dados_) {
        if (nomes_.isEmpty()) {
            for (int c = 0; c < dados_->Colunas().size(); ++c) colunas_.append(c);
        } else {
            // A name the dataset lacks is kept as -1 rather than skipped, so the later columns
            // stay in line with their titles.
            for (const QString& nome : nomes_) colunas_.append(dados_->IndiceColuna(nome));
        }
    }
    endResetModel();
}

int DataSetMemoriaModel::rowCount(const QModelIndex& pai) const {
    // A table has no child rows, so a valid parent gives 0, as does a closed dataset.
    if (pai.isValid() || !dados_ || !dados_->Active()) return 0;
    return dados_->RecordCount();
}

int DataSetMemoriaModel::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : static_cast<int>(colunas_.size());
}

QVariant DataSetMemoriaModel::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid() || !dados_ || papel != Qt::DisplayRole) return {};
    const int coluna = colunas_.value(indice.column(), -1);
    if (coluna < 0 || indice.row() >= dados_->RecordCount()) return {};
    const CampoMemoria campo = dados_->Campo(indice.row(), coluna);
    // The null test matters: AsFloat turns null into 0, and an empty cell would be shown as a zero
    // amount.
    if (ColunaDeValor(campo.FieldName(), campo.DataType()) && !campo.IsNull())
        return TextoDeValor(campo.AsFloat());
    return campo.AsString();
}

QVariant DataSetMemoriaModel::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (papel != Qt::DisplayRole || orientacao != Qt::Horizontal || !dados_) return {};
    // The given title comes first, then the dataset's own column name. A column the dataset lacks
    // falls back to the name that was asked for, so its heading is still readable.
    if (secao < titulos_.size()) return titulos_[secao];
    const int coluna = colunas_.value(secao, -1);
    if (coluna >= 0) return dados_->Colunas()[coluna].Nome;
    return nomes_.value(secao);
}
