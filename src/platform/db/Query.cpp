/*
 * Runs SQL statements through libpq and gives row-by-row access to their results, with typed
 * reading of each value. Setting the text translates named parameters; executing turns the
 * assigned values into libpq arrays, and a row-returning answer is kept in a shared Resultado, on
 * which the cursor moves. Campo objects read from that Resultado by row and column. Results are
 * requested in text format, so the typed readers parse the server's text. A statement must be
 * opened before its rows are navigated, and closing it drops the result while keeping the SQL and
 * parameters.
 */
#include "platform/db/Query.h"

#include <libpq-fe.h>
#include <poll.h>

#include <QLocale>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/Dinheiro.h"

namespace {

// Type OIDs of the built-in types (pg_type.h).
constexpr Oid kBool = 16, kBytea = 17, kChar = 18, kName = 19, kInt8 = 20, kInt2 = 21, kInt4 = 23,
              kText = 25, kOid = 26, kFloat4 = 700, kFloat8 = 701, kMoney = 790, kBpchar = 1042,
              kVarchar = 1043, kDate = 1082, kTime = 1083, kTimestamp = 1114, kTimestamptz = 1184,
              kNumeric = 1700;

// Types without a case of their own fall to Texto, so their server text passes through unparsed.
// numeric and money share Decimal with the floating types, which decides how Campo formats and
// compares them.
TipoCampo TipoDoOid(Oid oid) {
    switch (oid) {
        case kBool:
            return TipoCampo::Logico;
        case kInt2:
        case kInt4:
        case kInt8:
        case kOid:
            return TipoCampo::Inteiro;
        case kFloat4:
        case kFloat8:
        case kNumeric:
        case kMoney:
            return TipoCampo::Decimal;
        case kDate:
            return TipoCampo::Data;
        case kTimestamp:
        case kTimestamptz:
            return TipoCampo::DataHora;
        case kTime:
            return TipoCampo::Hora;
        case kBytea:
            return TipoCampo::Binario;
        case kText:
        case kVarchar:
        case kBpchar:
        case kChar:
        case kName:
            return TipoCampo::Texto;
        default:
            return TipoCampo::Texto;
    }
}

// The cast keeps just the low 8 bits, so a caller must rule out characters beyond ASCII first:
// U+0161 would come out as 'a'.
inline char MinusculaAscii(char16_t c) {
    return static_cast<char>((c >= u'A' && c <= u'Z') ? c + 32 : c);
}

// Hash of a name with ASCII letters folded; nullopt when the name has a
// character beyond ASCII, which is then found by comparing instead.
std::optional<quint32> HashSemCaixa(QAnyStringView nome) {
    // FNV-1a over the folded bytes: xor first, then multiply, with quint32 wrapping on overflow.
    // "Nome" and "NOME" give the same hash, which the column table relies on.
    quint32 h = 2166136261u;
    bool ascii = true;
    nome.visit([&](auto vista) {
        for (auto c : vista) {
            char16_t u;
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(c)>, QChar>)
                u = c.unicode();
            else
                u = static_cast<unsigned char>(c);
            // This return leaves the visitor lambda, not the function, so the flag carries the
            // outcome out.
            if (u >= 0x80) {
                ascii = false;
                return;
            }
            h = (h ^ static_cast<quint8>(MinusculaAscii(u))) * 16777619u;
        }
    });
    if (!ascii) return std::nullopt;
    return h;
}

// Equality of an ASCII name with a column name, ASCII letters folded.
bool IgualSemCaixaAscii(QAnyStringView nome, const QString& coluna) {
    // Comparing sizes first is valid because the name is ASCII: its length in bytes equals its
    // length in characters, whatever encoding the view has. It also keeps the index into the
    // column name within bounds.
    if (nome.size() != coluna.size()) return false;
    const QChar* c = coluna.constData();
    return nome.visit([&](auto vista) {
        qsizetype i = 0;
        for (auto ch : vista) {
            char16_t u;
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(ch)>, QChar>)
                u = ch.unicode();
            else
                u = static_cast<unsigned char>(ch);
            const char16_t v = c[i++].unicode();
            // The test on v comes before the folding, which would cut a wider character down to 8
            // bits and could make it equal to an ASCII letter.
            if (u != v && (v >= 0x80 || MinusculaAscii(u) != MinusculaAscii(v))) return false;
        }
        return true;
    });
}

// Does no checking: the caller must know that the n characters exist and are digits. "07" with n =
// 2 gives 7.
int NumeroDeDigitos(const char* p, int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) v = v * 10 + (p[i] - '0');
    return v;
}

// "YYYY-MM-DD[ HH:MM:SS[.ffffff][+HH[:MM]]]" as the server writes it with
// DateStyle ISO.
QDateTime LerDataHora(const char* s, int n, bool comFuso) {
    // The length test must come first, since it guards the reads at positions 4 and 7. Any other
    // shape, such as "12/05/2024", yields an invalid QDateTime, which AsDateTime takes as the
    // signal to try the typed formats.
    if (n < 10 || s[4] != '-' || s[7] != '-') return {};
    const QDate data(NumeroDeDigitos(s, 4), NumeroDeDigitos(s + 5, 2), NumeroDeDigitos(s + 8, 2));
    // Text too short to hold a full time is taken as midnight of that date.
    if (n < 19) return QDateTime(data, QTime(0, 0));
    int ms = 0;
    int i = 19;
    if (i < n && s[i] == '.') {
        int casas = 0;
        ++i;
        while (i < n && s[i] >= '0' && s[i] <= '9') {
            // Digits past the third are skipped but still stepped over, so that i ends at the zone
            // sign: ".123456" gives 123 ms. The loop below pads short fractions, so ".5" becomes
            // 5, then 50, then 500 ms.
            if (casas < 3) ms = ms * 10 + (s[i] - '0');
            ++casas;
            ++i;
        }
        for (; casas < 3; ++casas) ms *= 10;
    }
    const QTime hora(NumeroDeDigitos(s + 11, 2), NumeroDeDigitos(s + 14, 2),
                     NumeroDeDigitos(s + 17, 2), ms);
    if (comFuso && i < n && (s[i] == '+' || s[i] == '-')) {
        // "-03" gives -10800 seconds and "+05:30" gives 19800. The moment is built at that offset
        // and then converted to local time, so both the hour and the date may differ from the
        // text.
        const int sinal = s[i] == '-' ? -1 : 1;
        int segundos = NumeroDeDigitos(s + i + 1, 2) * 3600;
        if (i + 5 < n + 1 && i + 3 < n && s[i + 3] == ':')
            segundos += NumeroDeDigitos(s + i + 4, 2) * 60;
        return QDateTime(data, hora, Qt::OffsetFromUTC, sinal * segundos).toLocalTime();
    }
    return QDateTime(data, hora);
}

bool Digitos(const char* p, int n) {
    for (int i = 0; i < n; ++i)
        if (p[i] < '0' || p[i] > '9') return false;
    return true;
}

// The screens' text of a date ("dd/MM/yyyy") or of a time stamp without zone
// ("dd/MM/yyyy HH:mm:ss", the date alone at midnight) written straight from
// the server's ISO text: through QDateTime each costs a time zone look-up and
// a pattern, several microseconds, most of what a list of thousands of rows
// takes to read. None for any other shape (a zone, a year past 9999, BC),
// which the QDateTime path reads.
std::optional<QString> TextoDataIso(const char* s, int n, bool comHora) {
    // Digits are verified here, unlike in LerDataHora, because the characters are copied into the
    // result without being converted to numbers.
    if (n < 10 || s[4] != '-' || s[7] != '-' || !Digitos(s, 4) || !Digitos(s + 5, 2) ||
        !Digitos(s + 8, 2))
        return std::nullopt;
    const char data[10] = {s[8], s[9], '/', s[5], s[6], '/', s[0], s[1], s[2], s[3]};
    if (!comHora) {
        if (n != 10) return std::nullopt;
        return QString::fromLatin1(data, 10);
    }
    if (n < 19 || s[10] != ' ' || s[13] != ':' || s[16] != ':' || !Digitos(s + 11, 2) ||
        !Digitos(s + 14, 2) || !Digitos(s + 17, 2))
        return std::nullopt;
    bool meiaNoite = std::memcmp(s + 11, "00:00:00", 8) == 0;
    if (n > 19) {
        // A zone fails this test, either as the character at position 19 or as a non-digit after
        // the fraction, so such a value goes to the slower path that converts it to local time.
        if (s[19] != '.' || n == 20 || !Digitos(s + 20, n - 20)) return std::nullopt;
        // Read to the millisecond, as a QTime holds it.
        for (int i = 20; i < n && i < 23 && meiaNoite; ++i) meiaNoite = s[i] == '0';
    }
    // "2024-05-01 00:00:00.0004" gives "01/05/2024", because its milliseconds are zero, while
    // "2024-05-01 00:00:00.5" keeps its time and gives "01/05/2024 00:00:00".
    if (meiaNoite) return QString::fromLatin1(data, 10);
    QString texto = QString::fromLatin1(data, 10);
    texto.append(u' ');
    texto.append(QLatin1StringView(s + 11, 8));
    return texto;
}

// Drops the zeros that a column's scale adds and uses a decimal comma: "12.500" becomes "12,5" and
// "3.00" becomes "3". Zeros are trimmed just when there is a point, otherwise "100" would become
// "1", and not when there is an exponent, whose final zeros count.
QString TextoDecimal(const char* s, int n) {
    QByteArray texto(s, n);
    if (texto.contains('.') && !texto.contains('e') && !texto.contains('E')) {
        while (texto.endsWith('0')) texto.chop(1);
        if (texto.endsWith('.')) texto.chop(1);
    }
    texto.replace('.', ',');
    return QString::fromLatin1(texto);
}

// Declared noreturn so that value-returning readers can end with a call to it. The raw pointer is
// read up to its terminating NUL, which libpq places after each value.
[[noreturn]] void ValorInvalido(const Campo& campo, const char* bruto, const char* tipo) {
    throw ErroBanco(
        QStringLiteral("'%1' não é um valor %2 válido (campo %3).")
            .arg(QString::fromUtf8(bruto), QString::fromLatin1(tipo), campo.FieldName()),
        ErroBanco::Tipo::Campo);
}

}  // namespace

// ---------------------------------------------------------------- Resultado

Resultado::Resultado(pg_result* resultado) : res_(resultado) {
    // Takes ownership of the libpq result, which the destructor frees. Column names and types are
    // read once here, so later look-ups and conversions do not ask libpq for them again.
    linhas_ = PQntuples(res_);
    const int colunas = PQnfields(res_);
    nomes_.reserve(colunas);
    tipos_.reserve(colunas);
    // The size is a power of two, so masking replaces a division, and at least twice the column
    // count, so a free slot ends each probe. With 5 columns it grows from 8 to 16 and the mask is
    // 15.
    quint32 tamanho = 8;
    while (tamanho < static_cast<quint32>(colunas) * 2) tamanho <<= 1;
    // -1 marks a free slot; other entries are column indexes.
    tabela_.fill(-1, static_cast<qsizetype>(tamanho));
    mascara_ = tamanho - 1;
    for (int c = 0; c < colunas; ++c) {
        nomes_.append(QString::fromUtf8(PQfname(res_, c)));
        tipos_.append(TipoDoOid(PQftype(res_, c)));
        const auto h = HashSemCaixa(nomes_.back());
        if (!h) continue;  // found by the comparing search
        quint32 pos = *h & mascara_;
        while (tabela_[pos] >= 0) pos = (pos + 1) & mascara_;
        // Columns enter in order and collisions move to the next slot, so when two columns have
        // the same name the leftmost one is met first by IndiceColuna.
        tabela_[pos] = c;
    }
}

Resultado::~Resultado() {
    PQclear(res_);
}

// Returns -1 when no column matches. The hash just picks where to start; names are still compared,
// because different names can share a slot.
int Resultado::IndiceColuna(QAnyStringView nome) const {
    if (const auto h = HashSemCaixa(nome)) {
        for (quint32 pos = *h & mascara_; tabela_[pos] >= 0; pos = (pos + 1) & mascara_) {
            const int c = tabela_[pos];
            if (IgualSemCaixaAscii(nome, nomes_[c])) return c;
        }
        return -1;  // an ASCII name is in the table whenever a column has it
    }
    // Names beyond ASCII, and names that are not in the table at all.
    for (int c = 0; c < nomes_.size(); ++c)
        if (QAnyStringView::compare(nome, nomes_[c], Qt::CaseInsensitive) == 0) return c;
    return -1;
}

// A varchar(40) column has modifier 44 and gives 40. Zero means that no length is declared, as for
// text or for a varchar without a limit, whose modifier is -1.
int Resultado::TamanhoDeclarado(int coluna) const {
    const Oid tipo = PQftype(res_, coluna);
    const int modificador = PQfmod(res_, coluna);
    // For varchar and bpchar the modifier is the length plus the 4-byte header.
    if ((tipo == kVarchar || tipo == kBpchar) && modificador > 4) return modificador - 4;
    return 0;
}

bool Resultado::Nulo(int linha, int coluna) const {
    return PQgetisnull(res_, linha, coluna);
}
const char* Resultado::Bruto(int linha, int coluna) const {
    return PQgetvalue(res_, linha, coluna);
}
int Resultado::Tamanho(int linha, int coluna) const {
    return PQgetlength(res_, linha, coluna);
}

// ---------------------------------------------------------------- Campo

bool Campo::IsNull() const {
    // A field with no result or with row -1 (an empty or not yet positioned query) counts as null.
    // The value readers test this first, which keeps a negative row from reaching libpq, and then
    // return their empty or zero value.
    return !res_ || linha_ < 0 || res_->Nulo(linha_, coluna_);
}

QString Campo::FieldName() const {
    return res_ ? res_->NomeColuna(coluna_) : QString();
}

int Campo::Size() const {
    return res_ ? res_->TamanhoDeclarado(coluna_) : 0;
}

TipoCampo Campo::DataType() const {
    return res_ ? res_->Tipo(coluna_) : TipoCampo::Desconhecido;
}

QString Campo::AsString() const {
    if (IsNull()) return {};
    const char* s = res_->Bruto(linha_, coluna_);
    const int n = res_->Tamanho(linha_, coluna_);
    switch (res_->Tipo(coluna_)) {
        case TipoCampo::Decimal:
            return TextoDecimal(s, n);
        case TipoCampo::Data:
            // The direct conversion is tried first; a shape it declines goes through the date
            // reader, which can throw ErroBanco.
            if (std::optional<QString> texto = TextoDataIso(s, n, false)) return *texto;
            return AsDate().toString(QStringLiteral("dd/MM/yyyy"));
        case TipoCampo::DataHora: {
            if (std::optional<QString> texto = TextoDataIso(s, n, true)) return *texto;
            const QDateTime dt = AsDateTime();
            if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
            return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        }
        case TipoCampo::Logico:
            return s[0] == 't' ? QStringLiteral("True") : QStringLiteral("False");
        default:
            return QString::fromUtf8(s, n);
    }
}

qint64 Campo::AsLargeInt() const {
    if (IsNull()) return 0;
    const char* s = res_->Bruto(linha_, coluna_);
    const int n = res_->Tamanho(linha_, coluna_);
    qint64 v = 0;
    const auto [fim, erro] = std::from_chars(s, s + n, v);
    // The whole text must be consumed: for "12.50" the parse stops at the point with 12, which is
    // refused here so that the fraction is not silently dropped.
    if (erro == std::errc() && fim == s + n) return v;
    // A boolean is handled before the numeric attempt, since "t" and "f" would fail there.
    if (res_->Tipo(coluna_) == TipoCampo::Logico) return s[0] == 't' ? 1 : 0;
    bool ok = false;
    const double d = QByteArray(s, n).trimmed().toDouble(&ok);
    if (!ok) ValorInvalido(*this, s, "inteiro");
    // Rounds to nearest, halves away from zero: "12.50" gives 13 and "-12.50" gives -13.
    return static_cast<qint64>(std::llround(d));
}

Dinheiro Campo::AsDinheiro() const {
    if (IsNull()) return {};
    const char* s = res_->Bruto(linha_, coluna_);
    const int n = res_->Tamanho(linha_, coluna_);
    const QString texto = QString::fromUtf8(s, n);
    // The value goes to Dinheiro as text and never through a double, so no binary rounding happens
    // on the way. The numeric form has priority over the typed form.
    if (auto valor = Dinheiro::DoNumeric(texto)) return *valor;
    if (auto valor = Dinheiro::DoTexto(texto)) return *valor;
    ValorInvalido(*this, s, "valor");
}

int Campo::AsInteger() const {
    return static_cast<int>(AsLargeInt());
}

double Campo::AsFloat() const {
    if (IsNull()) return 0.0;
    const char* s = res_->Bruto(linha_, coluna_);
    const int n = res_->Tamanho(linha_, coluna_);
    double v = 0.0;
    const auto [fim, erro] = std::from_chars(s, s + n, v);
    // The fast path needs the entire text to be a number with a decimal point. "1234,5" stops at
    // the comma and is read below as 1234.5; "1.234,50" turns into "1.234.50" there and is
    // reported as invalid.
    if (erro == std::errc() && fim == s + n) return v;
    bool ok = false;
    v = QString::fromUtf8(s, n).trimmed().replace(u',', u'.').toDouble(&ok);
    if (!ok) ValorInvalido(*this, s, "decimal");
    return v;
}

QDateTime Campo::AsDateTime() const {
    if (IsNull()) return {};
    const char* s = res_->Bruto(linha_, coluna_);
    const int n = res_->Tamanho(linha_, coluna_);
    if (res_->Tipo(coluna_) == TipoCampo::Hora) {
        // Twelve characters are "HH:mm:ss.zzz"; further fraction digits are cut off before
        // parsing.
        const QTime t = QTime::fromString(QString::fromLatin1(s, qMin(n, 12)), Qt::ISODateWithMs);
        // A time has no date of its own, so it is placed on 1899-12-30, day zero of OLE Automation
        // dates. Callers wanting the time alone take time(), as Value does.
        return QDateTime(QDate(1899, 12, 30), t);
    }
    // The zone flag is set for both timestamp types, because the type mapping merges them. A value
    // without an offset in its text is read as local time.
    QDateTime dt = LerDataHora(s, n, res_->Tipo(coluna_) == TipoCampo::DataHora);
    if (!dt.isValid()) {
        // Texts typed as dates by the screens ("dd/mm/yyyy").
        const QString texto = QString::fromUtf8(s, n).trimmed();
        // The longer pattern goes first, then the date alone at midnight. A text that fits neither
        // raises ErroBanco instead of giving an invalid date.
        dt = QDateTime::fromString(texto, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        if (!dt.isValid())
            dt = QDateTime(QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
        if (!dt.isValid()) ValorInvalido(*this, s, "de data");
    }
    return dt;
}

QDate Campo::AsDate() const {
    if (IsNull()) return {};
    const TipoCampo tipo = res_->Tipo(coluna_);
    if (tipo == TipoCampo::Data || tipo == TipoCampo::DataHora) {
        // The common case without building a QDateTime, which costs a time
        // zone look-up.
        const char* s = res_->Bruto(linha_, coluna_);
        const int n = res_->Tamanho(linha_, coluna_);
        bool semFuso = true;
        // The search starts after the seconds so that the hyphens of the date are not taken for a
        // zone sign.
        for (int i = 19; i < n && semFuso; ++i) semFuso = s[i] != '+' && s[i] != '-';
        // With an offset the local date can differ from the written one: "2024-05-01 23:30:00-03"
        // is already 2 May in UTC. Such values must go through AsDateTime.
        if (n >= 10 && s[4] == '-' && s[7] == '-' && semFuso)
            return QDate(NumeroDeDigitos(s, 4), NumeroDeDigitos(s + 5, 2),
                         NumeroDeDigitos(s + 8, 2));
    }
    return AsDateTime().date();
}

bool Campo::AsBoolean() const {
    if (IsNull()) return false;
    const char* s = res_->Bruto(linha_, coluna_);
    // Judges by the first character alone, so "true", "S" and "Yes" are true, and empty text is
    // false. Anything else is read as a number, where "0" is false and "1" is true, and text that
    // is not a number throws ErroBanco.
    switch (s[0]) {
        case 't':
        case 'T':
        case 'S':
        case 's':
        case 'Y':
        case 'y':
            return true;
        case 'f':
        case 'F':
        case 'N':
        case 'n':
        case '\0':
            return false;
        default:
            return AsFloat() != 0.0;
    }
}

QVariant Campo::Value() const {
    if (IsNull()) return {};
    switch (res_->Tipo(coluna_)) {
        case TipoCampo::Inteiro: {
            const qint64 v = AsLargeInt();
            // The variant holds an int when the value fits and a qint64 otherwise, so 3000000000
            // arrives as LongLong. Code that tests typeId must accept both.
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                return QVariant(static_cast<int>(v));
            return QVariant(v);
        }
        case TipoCampo::Decimal:
            return QVariant(AsFloat());
        case TipoCampo::Data:
            return QVariant(AsDate());
        case TipoCampo::DataHora:
            return QVariant(AsDateTime());
        case TipoCampo::Hora:
            return QVariant(AsDateTime().time());
        case TipoCampo::Logico:
            return QVariant(AsBoolean());
        case TipoCampo::Binario: {
            size_t tamanho = 0;
            // The result is in text format, so bytea arrives escaped and has to be decoded. libpq
            // allocates the decoded buffer; QByteArray copies it before PQfreemem releases it.
            unsigned char* bytes = PQunescapeBytea(
                reinterpret_cast<const unsigned char*>(res_->Bruto(linha_, coluna_)), &tamanho);
            QByteArray dados(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(tamanho));
            PQfreemem(bytes);
            return QVariant(dados);
        }
        default:
            return QVariant(
                QString::fromUtf8(res_->Bruto(linha_, coluna_), res_->Tamanho(linha_, coluna_)));
    }
}

// ---------------------------------------------------------------- Parametro

Parametro& Parametro::operator=(const QVariant& valor) {
    // Assigning an empty variant still counts as an assignment. Executar sends such a parameter as
    // NULL but refuses one that was never assigned.
    valor_ = valor;
    atribuido_ = true;
    return *this;
}

void Parametro::Clear() {
    valor_ = QVariant();
    atribuido_ = true;
}

// Writes values in the forms PostgreSQL reads, regardless of the user's locale. Nulls do not get
// here from Executar, which skips them, and byte arrays are returned unchanged because they are
// sent in binary format.
QByteArray TextoDeParametro(const QVariant& valor) {
    switch (valor.typeId()) {
        case QMetaType::Bool:
            return valor.toBool() ? "true" : "false";
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::Long:
        case QMetaType::LongLong:
            return QByteArray::number(valor.toLongLong());
        case QMetaType::UInt:
        case QMetaType::UShort:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            return QByteArray::number(valor.toULongLong());
        case QMetaType::Double:
        case QMetaType::Float: {
            const double d = valor.toDouble();
            // NaN and infinities are refused here, before anything is sent to the server.
            if (!std::isfinite(d))
                throw ErroBanco(QStringLiteral("Valor numérico inválido."),
                                ErroBanco::Tipo::Parametro);
            // The shortest text that reads back as the same double: 1234.56, not
            // 1234.5599999999999, which a numeric column would compare unequal.
            return QString::number(d, 'g', QLocale::FloatingPointShortest).toLatin1();
        }
        case QMetaType::QDate:
            return valor.toDate().toString(Qt::ISODate).toLatin1();
        // The text is local time without an offset, so for a timestamptz the server interprets it
        // in the session's time zone.
        case QMetaType::QDateTime:
            return valor.toDateTime()
                .toLocalTime()
                .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                .toLatin1();
        case QMetaType::QTime:
            return valor.toTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1();
        case QMetaType::QByteArray:
            return valor.toByteArray();
        case QMetaType::QChar:
            return QString(valor.toChar()).toUtf8();
        default:
            return valor.toString().toUtf8();
    }
}

// ---------------------------------------------------------------- Query

Query::Query(Conexao& conexao, const QString& sql) : conexao_(&conexao) {
    if (!sql.isEmpty()) setSql(sql);
}

Query::~Query() = default;

// Replaces the statement and closes any open result. Parameters whose names also occur in the new
// text keep their values. Pointers and references obtained earlier from FindParam or ParamByName
// are no longer valid afterwards, since the list is replaced.
void Query::setSql(const QString& sql) {
    Close();
    sql_ = sql;
    traduzido_ = TraduzirParametros(sql);
    QVector<Parametro> novos;
    novos.reserve(traduzido_.parametros.size());
    for (const QString& nome : traduzido_.parametros) {
        // Looks in the old list, which is why the new one is built apart and moved in after the
        // loop.
        Parametro* antigo = FindParam(nome);
        novos.append(antigo ? *antigo : Parametro(nome));
    }
    parametros_ = std::move(novos);
}

Parametro* Query::FindParam(QAnyStringView nome) {
    for (Parametro& p : parametros_)
        if (QAnyStringView::compare(nome, p.Name(), Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}

Parametro& Query::ParamByName(QAnyStringView nome) {
    if (Parametro* p = FindParam(nome)) return *p;
    throw ErroBanco(QStringLiteral("Parâmetro '%1' não encontrado.").arg(nome.toString()),
                    ErroBanco::Tipo::Parametro);
}

// Sends the statement and waits in short steps, calling AoAguardar between them, so that a long
// statement does not freeze the caller. Returns a result the caller must free; an SQL error is
// reported in its status, which Executar checks.
pg_result* Query::ExecutarSemBloquear(int n, const char* const* valores, const int* tamanhos,
                                      const int* formatos) {
    pg_conn* conn = conexao_->handle();
    if (!PQsendQueryParams(conn, traduzido_.texto.constData(), n, nullptr, valores, tamanhos,
                           formatos, 0))
        throw ErroBanco::DaConexao(QString::fromUtf8(PQerrorMessage(conn)),
                                   ErroBanco::Tipo::Comando);
    // A statement started from inside the wait blocks: the connection has
    // one statement at a time.
    std::function<void()> aguardar = std::move(conexao_->AoAguardar);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly; Executar
    // tests it to choose between the two ways of running.
    conexao_->AoAguardar = nullptr;
    // Puts the callback back on return and on exceptions alike. It refers to the local function
    // object, which therefore has to be declared before it.
    struct Restaurar {
        Conexao* conexao;
        std::function<void()>& aguardar;
        ~Restaurar() { conexao->AoAguardar = std::move(aguardar); }
    } restaurar{conexao_, aguardar};
    // The wait runs every 50 ms, not at every read: a long answer arrives in
    // thousands of reads, and a window repainted at each one made reading
    // it many times slower than the server's work.
    constexpr auto kIntervalo = std::chrono::milliseconds(50);
    auto proxima = std::chrono::steady_clock::now() + kIntervalo;
    // poll returns when data arrives or after 50 ms. Its outcome need not be examined, because
    // PQconsumeInput copes with having nothing to read and reports a lost connection.
    while (PQisBusy(conn)) {
        pollfd espera{PQsocket(conn), POLLIN, 0};
        ::poll(&espera, 1, static_cast<int>(kIntervalo.count()));
        if (!PQconsumeInput(conn))
            throw ErroBanco::DaConexao(QString::fromUtf8(PQerrorMessage(conn)),
                                       ErroBanco::Tipo::Comando);
        // Busy is tested again after reading, so the callback is skipped once the answer is
        // complete, and a statement that finishes within 50 ms never triggers it.
        if (PQisBusy(conn) && std::chrono::steady_clock::now() >= proxima) {
            conexao_->DespacharAvisos();
            aguardar();
            // Counted from the end of the callback, so a repaint that takes 200 ms is still
            // followed by 50 ms devoted to reading.
            proxima = std::chrono::steady_clock::now() + kIntervalo;
        }
    }
    // The last result is the statement's; the others (none for one
    // statement) are freed.
    pg_result* ultimo = nullptr;
    // PQgetResult must be called until it returns null; until then libpq considers the statement
    // active and refuses to send another.
    while (pg_result* r = PQgetResult(conn)) {
        if (ultimo) PQclear(ultimo);
        ultimo = r;
    }
    if (!ultimo)
        throw ErroBanco::DaConexao(QString::fromUtf8(PQerrorMessage(conn)),
                                   ErroBanco::Tipo::Comando);
    return ultimo;
}

// Common path of Open and ExecSQL. Returns a result with a successful status, owned by the caller.
// Parameters are sent by position, so the order of parametros_ has to match the placeholders in
// the translated text.
pg_result* Query::Executar() {
    if (!conexao_->Connected())
        throw ErroBanco(QStringLiteral("Conexão com o banco de dados fechada."),
                        ErroBanco::Tipo::SemConexao);
    const int n = static_cast<int>(parametros_.size());
    // Owns the bytes that valores points to, so it must live until the statement has been sent.
    QVector<QByteArray> textos(n);
    QVector<const char*> valores(n, nullptr);
    QVector<int> tamanhos(n, 0);
    QVector<int> formatos(n, 0);
    for (int i = 0; i < n; ++i) {
        const Parametro& p = parametros_[i];
        if (!p.Atribuido())
            throw ErroBanco(QStringLiteral("Parâmetro '%1' sem valor.").arg(p.Name()),
                            ErroBanco::Tipo::Parametro);
        // The pointer stays null, which libpq sends as SQL NULL; an empty string has a non-null
        // pointer and stays an empty string.
        if (p.IsNull()) continue;
        textos[i] = TextoDeParametro(p.Value());
        valores[i] = textos[i].constData();
        tamanhos[i] = static_cast<int>(textos[i].size());
        // Format 1 is binary, 0 is text. Binary needs the length from tamanhos, as the bytes may
        // contain zeros.
        formatos[i] = p.Value().typeId() == QMetaType::QByteArray ? 1 : 0;
    }
    conexao_->AjustarTempoLimite(CommandTimeout);
    // Types are left to the server (unknown), which reads each value as the
    // type its place in the statement asks for.
    pg_result* resultado = nullptr;
    if (conexao_->AoAguardar) {
        resultado =
            ExecutarSemBloquear(n, valores.constData(), tamanhos.constData(), formatos.constData());
    } else {
        resultado =
            PQexecParams(conexao_->handle(), traduzido_.texto.constData(), n, nullptr,
                         valores.constData(), tamanhos.constData(), formatos.constData(), 0);
    }
    // Delivered before the status is examined, so that notices raised ahead of an error are not
    // lost.
    conexao_->DespacharAvisos();
    const ExecStatusType estado = PQresultStatus(resultado);
    // Anything but rows or a completed command takes this branch, including an empty statement. A
    // null result does too, since PQresultStatus reports it as a fatal error.
    if (estado != PGRES_TUPLES_OK && estado != PGRES_COMMAND_OK)
        conexao_->LancarErro(resultado, QString::fromUtf8(traduzido_.texto));
    return resultado;
}

// Closes first, so a failure leaves the query closed instead of showing the former rows. A
// statement that returns no rows is reported after it has run, so its effects are not prevented by
// the error.
void Query::Open() {
    Close();
    pg_result* resultado = Executar();
    if (PQresultStatus(resultado) != PGRES_TUPLES_OK) {
        PQclear(resultado);
        throw ErroBanco(QStringLiteral("A instrução não retornou registros."),
                        ErroBanco::Tipo::Comando);
    }
    resultado_ = std::make_shared<const Resultado>(resultado);
    // Runs before the first row is current: RecNo is still 0 and fields read as null. First then
    // positions the cursor and fires AfterScroll. The handler must leave the query open, or First
    // throws.
    if (AfterOpen) AfterOpen(*this);
    First();
}

int Query::ExecSQL() {
    Close();
    pg_result* resultado = Executar();
    // Points into the result, so it has to be converted before PQclear. It is empty for commands
    // without a row count, such as CREATE TABLE, which return 0.
    const char* afetadas = PQcmdTuples(resultado);
    const int total = (afetadas && *afetadas) ? std::atoi(afetadas) : 0;
    PQclear(resultado);
    return total;
}

// Both flags become true, so a loop running until the end does nothing on a closed query.
// AfterScroll is not fired.
void Query::Close() {
    resultado_.reset();
    linha_ = -1;
    eof_ = bof_ = true;
}

void Query::ExigirAberta() const {
    if (!resultado_)
        throw ErroBanco(QStringLiteral("A consulta não está aberta."), ErroBanco::Tipo::Comando);
}

int Query::RecordCount() const {
    return resultado_ ? resultado_->Linhas() : 0;
}

int Query::RecNo() const {
    return (resultado_ && linha_ >= 0) ? linha_ + 1 : 0;
}

// Callers set eof_ and bof_ before this call, so that an AfterScroll handler sees flags and row
// that agree.
void Query::Mover(int linha) {
    linha_ = linha;
    if (AfterScroll) AfterScroll(*this);
}

void Query::setRecNo(int recNo) {
    ExigirAberta();
    // A number outside 1 to RecordCount is ignored: row and flags stay as they were and no event
    // fires.
    if (recNo < 1 || recNo > RecordCount()) return;
    eof_ = bof_ = false;
    Mover(recNo - 1);
}

void Query::First() {
    ExigirAberta();
    bof_ = true;
    eof_ = RecordCount() == 0;
    // With no rows the cursor stays at -1 and both flags are true, yet AfterScroll still fires.
    Mover(eof_ ? -1 : 0);
}

void Query::Last() {
    ExigirAberta();
    eof_ = true;
    bof_ = RecordCount() == 0;
    Mover(RecordCount() - 1);
}

void Query::Next() {
    ExigirAberta();
    // Reaching the last row does not set eof_; the next call does, leaving that row current. With
    // 3 rows, the third Next after First ends the loop, so each row is visited once.
    if (linha_ + 1 >= RecordCount()) {
        eof_ = true;
        return;
    }
    bof_ = false;
    Mover(linha_ + 1);
}

void Query::Prior() {
    ExigirAberta();
    // Mirrors Next: stepping back from the first row sets bof_ and leaves the row unchanged,
    // without an event.
    if (linha_ <= 0) {
        bof_ = true;
        return;
    }
    eof_ = false;
    Mover(linha_ - 1);
}

int Query::FieldCount() const {
    return resultado_ ? resultado_->Colunas() : 0;
}

Campo Query::Fields(int coluna) const {
    ExigirAberta();
    // Hands over a plain pointer, not a share of the ownership, so fields should not be used after
    // Close, setSql or another Open or ExecSQL.
    return Campo(resultado_.get(), linha_, coluna);
}

// Gives nullopt both for a closed query and for an unknown column, where FieldByName throws
// ErroBanco.
std::optional<Campo> Query::FindField(QAnyStringView nome) const {
    if (!resultado_) return std::nullopt;
    const int c = resultado_->IndiceColuna(nome);
    if (c < 0) return std::nullopt;
    return Campo(resultado_.get(), linha_, c);
}

Campo Query::FieldByName(QAnyStringView nome) const {
    ExigirAberta();
    const int c = resultado_->IndiceColuna(nome);
    if (c < 0)
        throw ErroBanco(QStringLiteral("Campo '%1' não encontrado.").arg(nome.toString()),
                        ErroBanco::Tipo::Campo);
    return Campo(resultado_.get(), linha_, c);
}

// Scans from the first row, whatever the current one, and stops at the first match. Without a
// match it returns false and leaves the cursor and flags alone.
bool Query::Locate(QAnyStringView nomeCampo, const QVariant& valor, bool semCaixa) {
    ExigirAberta();
    const int c = resultado_->IndiceColuna(nomeCampo);
    if (c < 0)
        throw ErroBanco(QStringLiteral("Campo '%1' não encontrado.").arg(nomeCampo.toString()),
                        ErroBanco::Tipo::Campo);
    // An invalid or null variant looks for a null field; a null field never equals an actual
    // value.
    const bool procurarNulo = !valor.isValid() || valor.isNull();
    for (int linha = 0; linha < RecordCount(); ++linha) {
        const Campo campo(resultado_.get(), linha, c);
        bool igual;
        if (procurarNulo) {
            igual = campo.IsNull();
        } else if (campo.IsNull()) {
            igual = false;
        } else {
            // Compares by the column's type, so that 5 matches "5.00" in a numeric column. Other
            // types compare as AsString text, where a boolean is "True" or "False"; semCaixa has
            // an effect just there.
            switch (campo.DataType()) {
                case TipoCampo::Inteiro:
                    igual = campo.AsLargeInt() == valor.toLongLong();
                    break;
                case TipoCampo::Decimal:
                    igual = campo.AsFloat() == valor.toDouble();
                    break;
                case TipoCampo::Data:
                    igual = campo.AsDate() == valor.toDate();
                    break;
                case TipoCampo::DataHora:
                    igual = campo.AsDateTime() == valor.toDateTime();
                    break;
                default:
                    igual = campo.AsString().compare(
                                valor.toString(),
                                semCaixa ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
            }
        }
        if (igual) {
            eof_ = bof_ = false;
            Mover(linha);
            return true;
        }
    }
    return false;
}
