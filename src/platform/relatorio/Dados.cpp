/*
 * Supplies report rows from a query, from a list filled in memory, or from a grouped view that
 * shows only the rows of one key in another source. Rows and columns count from 0, and a name is
 * turned into a column index by Coluna() before values are read. A version number rises when the
 * rows on show change, and the grouped view compares its source's number with the one it last
 * indexed to know when to rebuild. The last function gathers a column of any such source into one
 * array text.
 */
#include "platform/relatorio/Dados.h"

#include <QLocale>
#include <QSet>

#include "platform/relatorio/ErroRelatorio.h"

namespace relatorio {

// ---------------------------------------------------------------- DadosQuery

void DadosQuery::IrPara(int linha) {
    // Next() where it can, which is what walking a query does.
    if (linha == LinhaAtual() + 1 && linha > 0)
        query_.Next();
    else if (linha == 0)
        query_.First();
    else
        query_.setRecNo(linha + 1);
}

// A closed query has no result, so each name answers -1.
int DadosQuery::Coluna(QAnyStringView nome) const {
    const auto resultado = query_.Result();
    return resultado ? resultado->IndiceColuna(nome) : -1;
}

// The query must be open here, since the result is used without a null test.
TipoCampo DadosQuery::Tipo(int coluna) const {
    return query_.Result()->Tipo(coluna);
}

Campo DadosQuery::Valor(int linha, int coluna) const {
    // The current row without taking a share of the result (the common case).
    if (linha == query_.RecNo() - 1) return query_.Fields(coluna);
    // The Campo holds a bare pointer, so it is valid only while the query keeps this result.
    return Campo(query_.Result().get(), linha, coluna);
}

bool DadosQuery::Nulo(int linha, int coluna) const {
    return Valor(linha, coluna).IsNull();
}
QString DadosQuery::Texto(int linha, int coluna) const {
    return Valor(linha, coluna).AsString();
}
double DadosQuery::Numero(int linha, int coluna) const {
    return Valor(linha, coluna).AsFloat();
}
QDateTime DadosQuery::DataHora(int linha, int coluna) const {
    return Valor(linha, coluna).AsDateTime();
}

// Each run of the query yields a new result object, so a changed pointer means new rows. Keeping a
// share in visto_ stops the old address from being reused by a later result, which would hide the
// change. Several runs between two calls count as one.
quint64 DadosQuery::Versao() const {
    auto resultado = query_.Result();
    if (resultado != visto_) {
        visto_ = std::move(resultado);
        ++versao_;
    }
    return versao_;
}

// ---------------------------------------------------------------- DadosLista

void DadosLista::DefinirColunas(const QStringList& colunas) {
    colunas_ = colunas;
    // Old rows were sized for the old columns, so they cannot stay.
    linhas_.clear();
    atual_ = -1;
    ++versao_;
}

void DadosLista::AdicionarLinha(const QVector<QVariant>& valores) {
    QVector<QVariant> linha = valores;
    // Every row gets exactly one value per column, which the readers rely on when they index
    // without checking. With three columns, a row of two values gains an invalid third that reads
    // as NULL, and a fourth value would be dropped.
    linha.resize(colunas_.size());
    linhas_.append(std::move(linha));
    ++versao_;
}

void DadosLista::Limpar() {
    linhas_.clear();
    atual_ = -1;
    ++versao_;
}

void DadosLista::IrPara(int linha) {
    // A row out of range leaves the position alone and does not call AoMover.
    if (linha < 0 || linha >= linhas_.size()) return;
    atual_ = linha;
    if (AoMover) AoMover(*this);
}

int DadosLista::Coluna(QAnyStringView nome) const {
    for (int c = 0; c < colunas_.size(); ++c)
        if (QAnyStringView::compare(nome, colunas_[c], Qt::CaseInsensitive) == 0) return c;
    return -1;
}

TipoCampo DadosLista::Tipo(int coluna) const {
    // The type of the column's first value that is not NULL.
    for (const auto& linha : linhas_) {
        const QVariant& v = linha[coluna];
        if (!v.isValid() || v.isNull()) continue;
        switch (v.typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::ULongLong:
            case QMetaType::Short:
            case QMetaType::Long:
                return TipoCampo::Inteiro;
            case QMetaType::Double:
            case QMetaType::Float:
                return TipoCampo::Decimal;
            case QMetaType::QDate:
                return TipoCampo::Data;
            case QMetaType::QDateTime:
                return TipoCampo::DataHora;
            case QMetaType::QTime:
                return TipoCampo::Hora;
            case QMetaType::Bool:
                return TipoCampo::Logico;
            default:
                return TipoCampo::Texto;
        }
    }
    // A list with no rows, or a column with nothing but NULLs, counts as text.
    return TipoCampo::Texto;
}

bool DadosLista::Nulo(int linha, int coluna) const {
    const QVariant& v = linhas_[linha][coluna];
    return !v.isValid() || v.isNull();
}

QString DadosLista::Texto(int linha, int coluna) const {
    const QVariant& v = linhas_[linha][coluna];
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float: {
            // The shortest digits that read back as the same double, so 0.1 shows as "0,1" without
            // binary noise.
            QString texto = QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
            texto.replace(u'.', u',');
            return texto;
        }
        case QMetaType::QDate:
            return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        case QMetaType::QDateTime: {
            const QDateTime dt = v.toDateTime();
            // Midnight is taken to mean that there is no time to show.
            if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
            return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        }
        case QMetaType::Bool:
            return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        default:
            return v.toString();
    }
}

double DadosLista::Numero(int linha, int coluna) const {
    const QVariant& v = linhas_[linha][coluna];
    // Text may use a comma or a point as the decimal mark: "12,5" gives 12.5. Thousands separators
    // are not accepted, since "1.234,5" becomes "1.234.5" and throws, as does empty text. An
    // invalid value is not text and gives 0 below.
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const double d = v.toString().trimmed().replace(u',', u'.').toDouble(&ok);
        if (!ok)
            throw ErroRelatorio(QStringLiteral("'%1' não é um valor decimal válido (coluna %2).")
                                    .arg(v.toString(), colunas_.value(coluna)));
        return d;
    }
    return v.toDouble();
}

QDateTime DadosLista::DataHora(int linha, int coluna) const {
    const QVariant& v = linhas_[linha][coluna];
    if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    return v.toDateTime();
}

// ---------------------------------------------------------------- DadosAgrupados

const QVector<int> DadosAgrupados::kNenhuma;

// Members are initialised in the order the class declares them, so dadosProprios_ must be declared
// before dados_, which is set from it.
DadosAgrupados::DadosAgrupados(Query& query, QString campoChave)
    : dadosProprios_(std::make_unique<DadosQuery>(query)),
      dados_(*dadosProprios_),
      campoChave_(std::move(campoChave)) {}

// Brings the index up to date with the source; the other methods call it before they use the
// groups. It is const because reading methods need it too, yet it can change the groups, the
// position and the version.
void DadosAgrupados::Sincronizar() const {
    if (!dados_.Aberta()) {
        // Closed rows show nothing, and are indexed again once open.
        if (versaoIndexada_ != 0 || mostradas_ != &kNenhuma) {
            grupos_.clear();
            versaoIndexada_ = 0;
            mostradas_ = &kNenhuma;
            atual_ = -1;
            // The test above is false once this has run, so a closing raises the version once and
            // not on every call.
            ++versao_;
        }
        return;
    }
    const quint64 versao = dados_.Versao();
    if (versao == versaoIndexada_) return;
    const int coluna = dados_.Coluna(campoChave_);
    // Tested before the groups are cleared, so this throw leaves the previous index usable.
    if (coluna < 0)
        throw ErroRelatorio(
            QStringLiteral("Campo '%1' não encontrado nos dados agrupados.").arg(campoChave_));
    grupos_.clear();
    const int linhas = dados_.Linhas();
    // Groups are keyed by the text of the key column, so Filtrar() must be given the key as
    // Texto() writes it. Keys 7, 9, 7 give "7" the rows 0 and 2, and "9" the row 1.
    for (int linha = 0; linha < linhas; ++linha) grupos_[dados_.Texto(linha, coluna)].append(linha);
    versaoIndexada_ = versao;
    // mostradas_ pointed into the groups just cleared, so it must be set again before anyone reads
    // it.
    Mostrar();
    atual_ = -1;
    ++versao_;
}

void DadosAgrupados::Filtrar(const QString& chave) {
    Sincronizar();
    atual_ = -1;
    // Asking for the same key again only resets the position; the version stays, as the rows on
    // show are the same.
    if (filtrada_ && chave == chave_) return;
    chave_ = chave;
    filtrada_ = true;
    Mostrar();
    ++versao_;
}

void DadosAgrupados::MostrarNenhuma() {
    Sincronizar();
    atual_ = -1;
    if (!filtrada_) return;
    chave_.clear();
    filtrada_ = false;
    Mostrar();
    ++versao_;
}

// Points at the chosen group without copying it, so any change to grupos_ must be followed by a
// new call. With no filter, or a key that has no rows, the shared empty list is shown.
void DadosAgrupados::Mostrar() const {
    const auto grupo = filtrada_ ? grupos_.constFind(chave_) : grupos_.cend();
    mostradas_ = grupo == grupos_.cend() ? &kNenhuma : &grupo.value();
}

void DadosAgrupados::Abrir() {
    if (!dados_.Aberta()) dados_.Abrir();
    Sincronizar();
}

int DadosAgrupados::Linhas() const {
    Sincronizar();
    return static_cast<int>(mostradas_->size());
}

void DadosAgrupados::IrPara(int linha) {
    Sincronizar();
    if (linha < 0 || linha >= mostradas_->size()) return;
    atual_ = linha;
    // The row within the group is translated to the source's row: in a group holding rows 0 and 2,
    // row 1 moves the source to row 2.
    dados_.IrPara((*mostradas_)[linha]);
}

// Synchronises first, so that a source run again shows up in the number returned.
quint64 DadosAgrupados::Versao() const {
    Sincronizar();
    return versao_;
}

// Writes the distinct integers of a column as a PostgreSQL array literal, in order of first
// appearance. Values 5, NULL, 5, 8 give "{5,8}", and no rows give "{}". Values are read by row
// index, with no call to move the source's current row.
QString ArrayDeInteiros(const FonteDados& dados, QAnyStringView campo) {
    const int coluna = dados.Coluna(campo);
    if (coluna < 0)
        throw ErroRelatorio(QStringLiteral("Campo '%1' não encontrado nos dados do relatório.")
                                .arg(campo.toString()));
    QSet<qint64> vistos;
    QStringList numeros;
    const int linhas = dados.Linhas();
    for (int linha = 0; linha < linhas; ++linha) {
        const ValorCampo valor(&dados, linha, coluna);
        if (valor.IsNull()) continue;
        const qint64 numero = valor.AsLargeInt();
        if (vistos.contains(numero)) continue;
        vistos.insert(numero);
        numeros.append(QString::number(numero));
    }
    return u'{' + numeros.join(u',') + u'}';
}

}  // namespace relatorio
