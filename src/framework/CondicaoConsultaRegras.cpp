/*
 * Turns the rows a user typed (field, operator, content) into an SQL condition and the list of
 * values to bind to it. The column's prefix gives the type, which decides both the operators
 * allowed and how LerValor reads the content. MontarCondicaoConsulta passes every row through
 * ValidaDados before Montagem writes any clause, because field names and comparison operators go
 * into the text as they stand. Typed contents go into `valores` behind numbered markers, which
 * VincularValoresCondicao later fills by position.
 */
#include "framework/CondicaoConsultaRegras.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include "platform/Dinheiro.h"
#include "platform/db/Query.h"

namespace {

// These must stay equal to the codes in kOperadores: the branches that build the SQL recognise an
// operator by comparing this text.
const QString kEntre = QStringLiteral("Entre");
const QString kContem = QStringLiteral("Like");
const QString kNaoContem = QStringLiteral("NotLike");
const QString kComecaCom = QStringLiteral("Like%");

struct Operador {
    const char* legenda;
    const char* codigo;
    bool comparacao;  // int, mon, dta
    bool padrao;      // str, mem
    bool todos;
};

// The order here is the order in which OperadoresDoTipo offers them. The codes of the first six
// rows are written into the SQL unchanged; the last four are only keys, which Clausula and Entre
// translate.
const Operador kOperadores[] = {
    {"Igual", "=", true, true, true},
    {"Menor", "<", true, false, false},
    {"Maior", ">", true, false, false},
    {"Menor ou Igual", "<=", true, false, false},
    {"Maior ou Igual", ">=", true, false, false},
    {"Diferente", "<>", true, true, true},
    {"Contém", "Like", false, true, false},
    {"Não Contém", "NotLike", false, true, false},
    {"Começado com", "Like%", false, true, false},
    {"Entre", "Entre", true, false, false},
};

bool Comparavel(TipoCampoConsulta tipo) {
    return tipo == TipoCampoConsulta::Inteiro || tipo == TipoCampoConsulta::Dinheiro ||
           tipo == TipoCampoConsulta::Data;
}

bool Textual(TipoCampoConsulta tipo) {
    return tipo == TipoCampoConsulta::Texto || tipo == TipoCampoConsulta::Memo;
}

QString Coluna(const QString& strCampo) {
    // Without a dot, indexOf answers -1 and the whole name is kept; "a.strNome" gives "strNome".
    return strCampo.mid(strCampo.indexOf(QLatin1Char('.')) + 1);
}

// Slip numbers exceed the integer range.
bool NumeroBoleto(const QString& strCampo) {
    // The name compared has 15 characters, so the tail alone is checked and whatever qualifier
    // stands before it is ignored.
    return strCampo.right(15).compare(QLatin1String("intNumeroBoleto"), Qt::CaseInsensitive) == 0;
}

std::optional<QVariant> LerInteiro(const QString& texto, bool longo) {
    // The pattern comes first because Qt's conversion alone would also take a leading plus sign or
    // surrounding blanks. The conversion then catches overflow: 3000000000 is refused as a plain
    // integer but read when `longo` is true.
    static const QRegularExpression digitos(QStringLiteral("^-?[0-9]+$"));
    if (!digitos.match(texto).hasMatch()) return std::nullopt;
    bool ok = false;
    if (longo) {
        const qint64 n = texto.toLongLong(&ok);
        if (ok) return QVariant::fromValue(n);
    } else {
        const int n = texto.toInt(&ok);
        if (ok) return QVariant(n);
    }
    return std::nullopt;
}

// An amount, exact to the cent (rounded half away from zero beyond it), bound
// as the text of a numeric so that no double stands between the typed value
// and the column.
std::optional<QVariant> LerDecimal(const QString& texto) {
    // The comma is the only separator taken: "1000,15" passes, "1.000,15" and "1000.15" do not.
    static const QRegularExpression decimal(QStringLiteral("^-?[0-9]+(,[0-9]+)?$"));
    if (!decimal.match(texto).hasMatch()) return std::nullopt;
    const std::optional<Dinheiro> valor = Dinheiro::DoTexto(texto);
    if (!valor) return std::nullopt;
    return QVariant(valor->TextoNumerico());
}

// A typed date (QDate) or date and time (QDateTime), day first.
std::optional<QVariant> LerData(const QString& texto) {
    static const QRegularExpression forma(
        QStringLiteral("^[0-9]{1,2}/[0-9]{1,2}/[0-9]{4}( [0-9]{1,2}:[0-9]{2}(:[0-9]{2})?)?$"));
    if (!forma.match(texto).hasMatch()) return std::nullopt;
    const int espaco = texto.indexOf(QLatin1Char(' '));
    // The pattern checks only the shape, so 31/02/2000 gets this far and is refused by the
    // calendar. One-digit and two-digit days and months both fit this format.
    const QDate data =
        QDate::fromString(espaco < 0 ? texto : texto.left(espaco), QStringLiteral("d/M/yyyy"));
    if (!data.isValid()) return std::nullopt;
    if (espaco < 0) return QVariant(data);
    const QString hora = texto.mid(espaco + 1);
    // The number of colons picks the format: "12:00" is read without seconds, "12:00:30" with
    // them.
    const QTime tempo =
        QTime::fromString(hora, hora.count(QLatin1Char(':')) == 2 ? QStringLiteral("H:mm:ss")
                                                                  : QStringLiteral("H:mm"));
    if (!tempo.isValid()) return std::nullopt;
    return QVariant(QDateTime(data, tempo));
}

std::optional<QVariant> LerValor(TipoCampoConsulta tipo, const QString& strCampo,
                                 const QString& texto) {
    switch (tipo) {
        case TipoCampoConsulta::Inteiro:
            return LerInteiro(texto, NumeroBoleto(strCampo));
        case TipoCampoConsulta::Dinheiro:
            return LerDecimal(texto);
        case TipoCampoConsulta::Data:
            return LerData(texto);
        case TipoCampoConsulta::Logico:
            // Only capitals are taken, which is why ValidaDados raises the case of a flag before
            // calling here.
            if (texto == QLatin1String("S") || texto == QLatin1String("N")) return QVariant(texto);
            return std::nullopt;
        default:
            if (texto.isEmpty()) return std::nullopt;
            return QVariant(texto);
    }
}

// The two bounds of an "Entre" value (already folded to single blanks):
// split at the first blank; a date with times, at the second.
std::optional<std::pair<QString, QString>> PartesEntre(TipoCampoConsulta tipo,
                                                       const QString& valor) {
    // The blanks tell where a date's first bound ends. "01/02/2000 01/02/2002" has one and is cut
    // there; "31/12/2000 05:30 31/12/2000 12:00" has three and is cut at the second. With two, the
    // cut at the second allows a time on the first bound only: a date followed by a date and time
    // leaves two dates on the left, which LerData refuses. For numbers, "1 3 5" leaves "3 5" on
    // the right, refused likewise.
    const int brancos = valor.count(QLatin1Char(' '));
    if (brancos == 0 || valor.endsWith(QLatin1Char(' '))) return std::nullopt;
    int corte = valor.indexOf(QLatin1Char(' '));
    if (tipo == TipoCampoConsulta::Data) {
        if (brancos > 3) return std::nullopt;
        if (brancos >= 2) corte = valor.indexOf(QLatin1Char(' '), corte + 1);
    }
    return std::make_pair(valor.left(corte), valor.mid(corte + 1));
}

// Gathers the condition's text and its values side by side. Clausula returns its text for the
// caller to group, while Entre appends to the result directly; both take their values through
// Marcador. Both dereference what LerValor gives without testing it, so they accept only rows that
// ValidaDados has passed and tidied.
class Montagem {
  public:
    QString Marcador(const QVariant& valor) {
        // Appending before taking the size makes the first marker :vc1, the numbering that
        // VincularValoresCondicao repeats. Each call adds a value, so it must be made once per
        // marker written, in the order of the text.
        resultado.valores.append(valor);
        return QStringLiteral(":vc%1").arg(resultado.valores.size());
    }

    // The clause of one row, without its outer parentheses.
    QString Clausula(const LinhaCondicao& linha) {
        const TipoCampoConsulta tipo = TipoDoCampoConsulta(linha.campo);
        const QString& c = linha.campo;
        const QString& op = linha.operador;
        switch (tipo) {
            case TipoCampoConsulta::Inteiro:
            case TipoCampoConsulta::Dinheiro:
            case TipoCampoConsulta::Logico:
                return c + QLatin1Char(' ') + op + QLatin1Char(' ') +
                       Marcador(*LerValor(tipo, c, linha.conteudo));
            case TipoCampoConsulta::Data: {
                const QVariant data = *LerValor(tipo, c, linha.conteudo);
                // A date alone compares by day.
                const QString coluna =
                    data.typeId() == QMetaType::QDate ? c + QStringLiteral("::date") : c;
                return coluna + QLatin1Char(' ') + op + QLatin1Char(' ') + Marcador(data);
            }
            default:
                break;
        }
        // Column and typed value go through the same function, so both sides are compared in the
        // same normalised form.
        const QString normalizada = QStringLiteral("fnNormalizarNome(%1)").arg(c);
        if (op == kContem || op == kNaoContem || op == kComecaCom) {
            // The wildcards are added after the escaping, so only these act as such. Typing 50%
            // gives the pattern %50\%% for "Like" and 50\%% for "Like%".
            const QString padrao = (op == kComecaCom ? QString() : QStringLiteral("%")) +
                                   PadraoLiteral(linha.conteudo) + QStringLiteral("%");
            const QString clausula = normalizada + QStringLiteral(" like fnNormalizarNome(") +
                                     Marcador(padrao) + QLatin1Char(')');
            return op == kNaoContem ? QStringLiteral("Not(") + clausula + QLatin1Char(')')
                                    : clausula;
        }
        return normalizada + QLatin1Char(' ') + op + QStringLiteral(" fnNormalizarNome(") +
               Marcador(linha.conteudo) + QLatin1Char(')');
    }

    // Writes a range as two conditions, each opened by " And ", the low bound taking its marker
    // before the high one. The bounds are not put in order: a range typed from high to low matches
    // nothing.
    void Entre(const LinhaCondicao& linha) {
        const TipoCampoConsulta tipo = TipoDoCampoConsulta(linha.campo);
        const auto partes = *PartesEntre(tipo, linha.conteudo);
        const QVariant baixo = *LerValor(tipo, linha.campo, partes.first);
        QVariant alto = *LerValor(tipo, linha.campo, partes.second);
        resultado.texto +=
            QStringLiteral(" And ") + linha.campo + QStringLiteral(" >= ") + Marcador(baixo);
        if (alto.typeId() == QMetaType::QDate) {
            // A date alone as the end bound takes in the whole of that day.
            alto = alto.toDate().addDays(1);
            resultado.texto +=
                QStringLiteral(" And ") + linha.campo + QStringLiteral(" < ") + Marcador(alto);
        } else {
            // Numbers, amounts and dates with a time include the end exactly as typed.
            resultado.texto +=
                QStringLiteral(" And ") + linha.campo + QStringLiteral(" <= ") + Marcador(alto);
        }
    }

    CondicaoConsulta resultado;
};

}  // namespace

TipoCampoConsulta TipoDoCampoConsulta(const QString& strCampo) {
    // The case of the prefix is ignored. A column with none of these prefixes becomes Outro, which
    // has no operators, so a row on it makes MontarCondicaoConsulta refuse the condition.
    const QString prefixo = Coluna(strCampo).left(3).toLower();
    if (prefixo == QLatin1String("int")) return TipoCampoConsulta::Inteiro;
    if (prefixo == QLatin1String("mon")) return TipoCampoConsulta::Dinheiro;
    if (prefixo == QLatin1String("dta")) return TipoCampoConsulta::Data;
    if (prefixo == QLatin1String("bol")) return TipoCampoConsulta::Logico;
    if (prefixo == QLatin1String("str")) return TipoCampoConsulta::Texto;
    if (prefixo == QLatin1String("mem")) return TipoCampoConsulta::Memo;
    return TipoCampoConsulta::Outro;
}

bool CampoConsultaValido(const QString& strCampo) {
    // Both halves are required: "a.intCodigo" passes, while "intCodigo" alone or a name with two
    // dots is refused.
    static const QRegularExpression identificador(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*\\.[A-Za-z_][A-Za-z0-9_]*$"));
    return identificador.match(strCampo).hasMatch();
}

QList<OperadorConsulta> OperadoresDoTipo(TipoCampoConsulta tipo) {
    QList<OperadorConsulta> lista;
    for (const Operador& o : kOperadores) {
        // Flags get only "=" and "<>"; integers, amounts and dates get the six comparisons and
        // "Entre"; texts get "=", "<>" and the three pattern operators. Outro gets an empty list.
        const bool serve = tipo == TipoCampoConsulta::Logico ? o.todos
                           : Comparavel(tipo)                ? o.comparacao
                           : Textual(tipo)                   ? o.padrao
                                                             : false;
        if (serve) lista.append({QString::fromUtf8(o.legenda), QString::fromUtf8(o.codigo)});
    }
    return lista;
}

bool OperadorServeAoTipo(TipoCampoConsulta tipo, const QString& codigo) {
    // Codes are compared with regard to case, so "like" is not taken for "Like".
    for (const OperadorConsulta& o : OperadoresDoTipo(tipo))
        if (o.codigo == codigo) return true;
    return false;
}

QString MensagemOperadorImproprio(TipoCampoConsulta tipo) {
    if (Textual(tipo))
        return QStringLiteral("O operador Escolhido Não pode ser usado para este Tipo de Campo!");
    return QStringLiteral("O Operador Escolhido Não pode ser usado para este Tipo de Campo!");
}

QString ExemploDoOperador(TipoCampoConsulta tipo, const QString& codigo) {
    const bool entre = codigo == kEntre;
    QString exemplo;
    switch (tipo) {
        case TipoCampoConsulta::Inteiro:
            // The doubled blank is accepted when typed, since ValidaDados folds it before
            // splitting the bounds.
            exemplo = entre ? QStringLiteral("123  555") : QStringLiteral("12345");
            break;
        case TipoCampoConsulta::Texto:
        case TipoCampoConsulta::Memo:
            exemplo = QStringLiteral("texto exemplo");
            break;
        case TipoCampoConsulta::Logico:
            exemplo = QStringLiteral("S | N");
            break;
        case TipoCampoConsulta::Dinheiro:
            exemplo = entre ? QStringLiteral("1 3  |  1,1 1,95  |  1000,15 1000")
                            : QStringLiteral("1 | 1,1 | 1000,15");
            break;
        case TipoCampoConsulta::Data:
            exemplo = entre ? QStringLiteral(
                                  "01/02/2000  01/02/2002  |  31/12/2000 05:30  31/12/2000 12:00")
                            : QStringLiteral("01/02/2000  |  31/12/2000 12:00");
            break;
        case TipoCampoConsulta::Outro:
            break;
    }
    return QStringLiteral("Exemplo: ") + exemplo;
}

QString MascaraDoOperador(TipoCampoConsulta tipo, const QString& codigo) {
    if (tipo == TipoCampoConsulta::Inteiro)
        return codigo == kEntre ? QStringLiteral("#*# #*#") : QStringLiteral("#*#");
    if (tipo == TipoCampoConsulta::Logico) return QStringLiteral("!");
    return {};
}

bool ValidaDados(QString& valor, const QString& strCampo, const QString& codigo) {
    // The caller's string is changed in place, even when the answer turns out false, so a caller
    // that must keep the typed text passes a copy.
    valor = valor.trimmed();
    if (valor.isEmpty()) return false;
    const TipoCampoConsulta tipo = TipoDoCampoConsulta(strCampo);
    if (tipo == TipoCampoConsulta::Logico) valor = valor.toUpper();
    if (codigo == kEntre) {
        // One replacement can leave pairs behind, as four blanks become two, so it repeats until
        // single blanks remain. PartesEntre counts blanks and relies on this.
        while (valor.contains(QLatin1String("  ")))
            valor.replace(QLatin1String("  "), QLatin1String(" "));
        if (!Comparavel(tipo)) return false;
        const auto partes = PartesEntre(tipo, valor);
        return partes && LerValor(tipo, strCampo, partes->first) &&
               LerValor(tipo, strCampo, partes->second);
    }
    return LerValor(tipo, strCampo, valor).has_value();
}

std::optional<CondicaoConsulta> MontarCondicaoConsulta(const QList<LinhaCondicao>& linhas) {
    // One bad row refuses the whole condition, so no filter is dropped unnoticed. The check works
    // on a copy of the content. An empty list passes and gives an empty text, which differs from
    // nullopt.
    for (const LinhaCondicao& linha : linhas) {
        QString valor = linha.conteudo;
        if (!CampoConsultaValido(linha.campo) ||
            !OperadorServeAoTipo(TipoDoCampoConsulta(linha.campo), linha.operador) ||
            !ValidaDados(valor, linha.campo, linha.operador))
            return std::nullopt;
    }
    // The rows as ValidaDados leaves them (trimmed, blanks folded, flags upper case).
    QList<LinhaCondicao> validas = linhas;
    // The answer is ignored because these same rows passed just above; the call is made for its
    // tidying of the content.
    for (LinhaCondicao& linha : validas) ValidaDados(linha.conteudo, linha.campo, linha.operador);

    Montagem montagem;
    QList<bool> feito(validas.size(), false);
    // Ranges are written first and each is joined by And, even when it shares its title with other
    // rows; `feito` keeps the second pass from writing them again.
    for (qsizetype i = 0; i < validas.size(); ++i) {
        if (validas[i].operador != kEntre) continue;
        montagem.Entre(validas[i]);
        feito[i] = true;
    }
    for (qsizetype i = 0; i < validas.size(); ++i) {
        if (feito[i]) continue;
        QString grupo = montagem.Clausula(validas[i]);
        feito[i] = true;
        // Rows with the same title become alternatives. Titles A, B, A give " (A1 OR A3) And
        // (B2)", and the markers follow this written order, not the row order: row 3 holds :vc2
        // and row 2 holds :vc3.
        for (qsizetype j = i + 1; j < validas.size(); ++j) {
            if (feito[j] || validas[j].titulo != validas[i].titulo) continue;
            grupo += QStringLiteral(" OR ") + montagem.Clausula(validas[j]);
            feito[j] = true;
        }
        montagem.resultado.texto += QStringLiteral(" And (") + grupo + QLatin1Char(')');
    }
    CondicaoConsulta& condicao = montagem.resultado;
    // Every piece opens with " And ", so the five characters of the first are cut to one blank: "
    // And (x)" becomes " (x)".
    if (condicao.texto.startsWith(QLatin1String(" And ")))
        condicao.texto.replace(0, 5, QStringLiteral(" "));
    return condicao;
}

void VincularValoresCondicao(Query& consulta, const ValoresCondicao& valores) {
    // Markers count from 1 and the list from 0. The list must be the one returned with the text,
    // in the same order, or values would land on other columns.
    for (qsizetype i = 0; i < valores.size(); ++i)
        consulta.ParamByName(QStringLiteral("vc%1").arg(i + 1)) = valores[i];
}

// Typed "%", "_" and "\" are themselves, not wildcards (LIKE's escape
// character is the backslash, which fnNormalizarNome leaves alone).
QString PadraoLiteral(const QString& texto) {
    QString saida;
    // The spare 8 leaves room for a few escapes; with more, the string simply grows.
    saida.reserve(texto.size() + 8);
    for (const QChar c : texto) {
        // The backslash is escaped too, otherwise a typed one would act on the character after it.
        // The text 5%_a comes out as 5\%\_a.
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            saida.append(QLatin1Char('\\'));
        saida.append(c);
    }
    return saida;
}
