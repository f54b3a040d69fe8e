// The list of a DataSetMemoria as a file of its own: a small XML document
// with the columns (name and type) and one element per row, each value an
// attribute by column position, written exactly and independently of the
// locale, so that a reference-table cache reads back what it wrote.

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QTime>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <limits>

#include "framework/DataSetMemoria.h"

namespace {

// The text of a value in the file: exact and independent of the locale.
QString TextoArquivo(const QVariant& valor, TipoCampo tipo) {
    // Each case has its counterpart in ValorArquivo, so a format changed here must be changed
    // there too, or saved lists stop loading. SalvarArquivo skips NULL values before calling, so
    // no case has to represent them.
    switch (tipo) {
        case TipoCampo::Inteiro:
            return QString::number(valor.toLongLong());
        case TipoCampo::Decimal:
            // Writes the fewest digits that still read back as the same double, with a point as
            // decimal separator: 0.1 becomes "0.1", not a long tail of digits.
            return QString::number(valor.toDouble(), 'g', QLocale::FloatingPointShortest);
        case TipoCampo::Data:
            return valor.toDate().toString(Qt::ISODate);
        case TipoCampo::DataHora:
            // Keeps the milliseconds, which the default text form would drop. No offset or zone is
            // written, so the value reads back as local time.
            return valor.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
        case TipoCampo::Hora:
            return valor.toTime().toString(QStringLiteral("HH:mm:ss.zzz"));
        case TipoCampo::Logico:
            return valor.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        case TipoCampo::Binario:
            // Raw bytes may hold values that XML cannot carry; Base64 is plain ASCII, so it passes
            // the later character filter unchanged.
            return QString::fromLatin1(valor.toByteArray().toBase64());
        default:
            return valor.toString();
    }
}

// Turns an attribute's text back into a value of the column's type. Text that does not parse as a
// number, date or time throws, and CarregarArquivo adds the file's path to that error.
QVariant ValorArquivo(const QString& texto, TipoCampo tipo) {
    bool ok = true;
    QVariant valor;
    switch (tipo) {
        case TipoCampo::Inteiro: {
            const qlonglong v = texto.toLongLong(&ok);
            // A number that fits an int is held as an int, a larger one as a 64-bit value: 5
            // becomes int, 2147483648 stays qlonglong. Text that is no number gives 0 here, but
            // the check after the switch rejects it.
            valor = (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                        ? QVariant(static_cast<int>(v))
                        : QVariant(v);
            break;
        }
        case TipoCampo::Decimal:
            valor = texto.toDouble(&ok);
            break;
        case TipoCampo::Data:
            valor = QDate::fromString(texto, Qt::ISODate);
            ok = valor.toDate().isValid();
            break;
        case TipoCampo::DataHora:
            valor = QDateTime::fromString(texto, QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
            ok = valor.toDateTime().isValid();
            break;
        case TipoCampo::Hora:
            valor = QTime::fromString(texto, QStringLiteral("HH:mm:ss.zzz"));
            ok = valor.toTime().isValid();
            break;
        case TipoCampo::Logico:
            // Exact match, with case: any other text reads as false and raises no error.
            valor = texto == QLatin1String("true");
            break;
        case TipoCampo::Binario:
            valor = QByteArray::fromBase64(texto.toLatin1());
            break;
        default:
            valor = texto;
            break;
    }
    // Shared by the numeric, date and time cases; the logical, binary and text cases leave ok
    // true.
    if (!ok)
        throw ErroDataSetMemoria(QStringLiteral("Valor \"%1\" inválido no arquivo.").arg(texto));
    return valor;
}

struct NomeTipo {
    TipoCampo tipo;
    const char* nome;
};
// Read in both directions, by NomeDoTipo when saving and TipoDoNome when loading. The names are
// part of the file format: renaming one makes files already saved with it fail to load.
constexpr NomeTipo kNomesTipos[] = {
    {TipoCampo::Texto, "texto"},       {TipoCampo::Inteiro, "inteiro"},
    {TipoCampo::Decimal, "decimal"},   {TipoCampo::Data, "data"},
    {TipoCampo::DataHora, "datahora"}, {TipoCampo::Hora, "hora"},
    {TipoCampo::Logico, "logico"},     {TipoCampo::Binario, "binario"},
};

QString NomeDoTipo(TipoCampo tipo) {
    for (const auto& par : kNomesTipos)
        if (par.tipo == tipo) return QLatin1String(par.nome);
    // A type without an entry in the table is saved as text, so its column comes back as Texto.
    return QStringLiteral("texto");
}

// Unlike NomeDoTipo there is no fallback: an unknown or missing type name makes the whole load
// fail, because the values could not be interpreted.
TipoCampo TipoDoNome(QStringView nome) {
    for (const auto& par : kNomesTipos)
        if (nome == QLatin1String(par.nome)) return par.tipo;
    throw ErroDataSetMemoria(QStringLiteral("Tipo de coluna \"%1\" desconhecido.").arg(nome));
}

// XML 1.0 cannot carry most control characters; a text keeps the others.
QString SemCaracteresProibidos(const QString& texto) {
    QString limpo;
    limpo.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto.at(i).unicode();
        // A character beyond U+FFFF takes two units, which are kept together; the extra increment
        // steps over the second one. A surrogate without its partner falls through to the test
        // below and is dropped, since its range is left out there.
        if (QChar::isHighSurrogate(c) && i + 1 < texto.size() &&
            QChar::isLowSurrogate(texto.at(i + 1).unicode())) {
            limpo.append(texto.at(i));
            limpo.append(texto.at(++i));
            continue;
        }
        const bool permitido = c == u'\t' || c == u'\n' || c == u'\r' ||
                               (c >= 0x20 && c < 0xD800) || (c >= 0xE000 && c <= 0xFFFD);
        if (permitido) limpo.append(QChar(c));
    }
    return limpo;
}

// Root element name, written by SalvarArquivo and required by CarregarArquivo.
const QString kElementoLista = QStringLiteral("lumorapg-lista");

}  // namespace

void DataSetMemoria::SalvarArquivo(const QString& caminho) const {
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves the previous file intact.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw ErroDataSetMemoria(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                                     .arg(caminho, arquivo.errorString()));
    QXmlStreamWriter xml(&arquivo);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeStartElement(kElementoLista);
    xml.writeAttribute(QStringLiteral("versao"), QStringLiteral("1"));
    xml.writeStartElement(QStringLiteral("colunas"));
    for (const auto& coluna : colunas_) {
        xml.writeEmptyElement(QStringLiteral("coluna"));
        xml.writeAttribute(QStringLiteral("nome"), coluna.Nome);
        xml.writeAttribute(QStringLiteral("tipo"), NomeDoTipo(coluna.Tipo));
    }
    xml.writeEndElement();
    // One element per row, one attribute per value by column position; a
    // NULL value has no attribute.
    xml.writeStartElement(QStringLiteral("linhas"));
    for (const auto& linha : linhas_) {
        xml.writeEmptyElement(QStringLiteral("l"));
        for (int c = 0; c < colunas_.size(); ++c) {
            const QVariant& v = linha[c];
            if (!v.isValid() || v.isNull()) continue;
            // Named by position, so the third column is "c2" and the column's own name, which may
            // not be a legal XML name, appears only as an attribute value. The index matches the
            // order of the "coluna" elements.
            xml.writeAttribute(QStringLiteral("c%1").arg(c),
                               SemCaracteresProibidos(TextoArquivo(v, colunas_[c].Tipo)));
        }
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // The writer's error is tested first: if it failed, commit is not reached and the temporary
    // file is discarded.
    if (xml.hasError() || !arquivo.commit())
        throw ErroDataSetMemoria(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                                     .arg(caminho, arquivo.errorString()));
}

void DataSetMemoria::CarregarArquivo(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw ErroDataSetMemoria(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2")
                                     .arg(caminho, arquivo.errorString()));
    QXmlStreamReader xml(&arquivo);
    // Everything is read into locals, so any exception leaves the list's current columns and rows
    // as they were.
    QVector<ColunaMemoria> colunas;
    QVector<QVector<QVariant>> linhas;
    bool raiz = false;
    try {
        // The first pass checks the root and goes on without skipping it, so the following passes
        // walk its children. The call returns false both at the closing tag and on malformed XML,
        // hence the hasError test after the loop.
        while (xml.readNextStartElement()) {
            if (!raiz) {
                if (xml.name() != kElementoLista) break;
                raiz = true;
                continue;
            }
            if (xml.name() == QLatin1String("colunas")) {
                while (xml.readNextStartElement()) {
                    const auto atributos = xml.attributes();
                    colunas.append({atributos.value(QLatin1String("nome")).toString(),
                                    TipoDoNome(atributos.value(QLatin1String("tipo")))});
                    // Moves to the element's end tag; without it the next readNextStartElement
                    // would meet that tag, return false and end the loop after one column.
                    xml.skipCurrentElement();
                }
            } else if (xml.name() == QLatin1String("linhas")) {
                while (xml.readNextStartElement()) {
                    // Starts with one invalid value per column, so a column without an attribute
                    // stays NULL. The width comes from the columns read so far, which is why
                    // "colunas" must precede "linhas".
                    QVector<QVariant> linha(colunas.size());
                    for (const auto& atributo : xml.attributes()) {
                        const QStringView nome = atributo.name();
                        bool ok = false;
                        // "c12" gives 12; a name without the leading c, or without a number after
                        // it, leaves ok false. With three columns only indexes 0 to 2 pass the
                        // next test.
                        const int c = nome.startsWith(u'c') ? nome.mid(1).toInt(&ok) : -1;
                        if (!ok || c < 0 || c >= colunas.size())
                            throw ErroDataSetMemoria(
                                QStringLiteral("Coluna \"%1\" desconhecida.").arg(nome));
                        linha[c] = ValorArquivo(atributo.value().toString(), colunas[c].Tipo);
                    }
                    linhas.append(linha);
                    xml.skipCurrentElement();
                }
            } else {
                // Skips an unknown element with all its content, so extra sections under the root
                // do not stop the load.
                xml.skipCurrentElement();
            }
        }
    } catch (const ErroDataSetMemoria& erro) {
        // Rethrows column, type and value errors with the file's path in front of the specific
        // message.
        throw ErroDataSetMemoria(QStringLiteral("O arquivo \"%1\" não é uma lista válida: %2")
                                     .arg(caminho, erro.mensagem()));
    }
    if (xml.hasError() || !raiz)
        throw ErroDataSetMemoria(
            QStringLiteral("O arquivo \"%1\" não é uma lista válida: %2")
                .arg(caminho, xml.hasError() ? xml.errorString() : QStringLiteral("sem lista")));
    colunas_ = colunas;
    linhas_ = linhas;
}
