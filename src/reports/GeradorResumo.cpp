/*
 * Keeps a running total for each summarised column of a group footer, either a count or a floating
 * sum. Definir registers a column's total, Acumular adds one row's value to it, and Inteiro and
 * Flutuante find it by the lower-cased column name. Definir clears the other map first, so a
 * column sits in at most one.
 */
#include "reports/GeradorResumo.h"

#include <QLocale>

#include "reports/GeradorRelatorio.h"

namespace {

QString Chave(const QString& coluna) {
    return coluna.toLower();
}

}  // namespace

void TGIntSummary::Acumular(const QVariant& v) {
    if (!v.isNull()) ++valor;
}

QString TGFloatSummary::ValorTexto() const {
    return QString::number(valor, 'g', QLocale::FloatingPointShortest);
}

void TGFloatSummary::Acumular(const QVariant& v) {
    if (v.isNull()) return;
    bool ok = false;
    const double n = v.toDouble(&ok);
    // The check comes before the addition, so a refused value leaves the total as it was.
    if (!ok)
        throw ErroGerador(QStringLiteral("O valor \"%1\" do campo %2 não é um número.")
                              .arg(v.toString(), coluna));
    valor += n;
}

// Each entry keeps the address of campo, so the field must outlive it or be set to Normal first.
// Defining a kind again replaces the entry and starts its total at zero.
void ResumosGerador::Definir(const TGLabel& campo, ResumoGerador tipo) {
    const QString coluna = campo.campo ? campo.campo->nome : QString();
    const QString chave = Chave(coluna);
    switch (tipo) {
        case ResumoGerador::Contagem:
            flutuantes_.erase(chave);
            inteiros_[chave] = std::make_unique<TGIntSummary>(campo, coluna);
            break;
        case ResumoGerador::Soma:
        case ResumoGerador::Media:
            inteiros_.erase(chave);
            flutuantes_[chave] = std::make_unique<TGFloatSummary>(campo, coluna);
            break;
        case ResumoGerador::Normal:
            inteiros_.erase(chave);
            flutuantes_.erase(chave);
            break;
    }
}

void ResumosGerador::Limpar() {
    inteiros_.clear();
    flutuantes_.clear();
}

TGIntSummary* ResumosGerador::Inteiro(const QString& coluna) const {
    const auto i = inteiros_.find(Chave(coluna));
    return i == inteiros_.end() ? nullptr : i->second.get();
}

TGFloatSummary* ResumosGerador::Flutuante(const QString& coluna) const {
    const auto i = flutuantes_.find(Chave(coluna));
    return i == flutuantes_.end() ? nullptr : i->second.get();
}
