/*
 * Builds lookup lists and turns what the user entered into values for a statement, with a null
 * variant standing for no entry.
 */
#include "records/EntradasCadastroParte.h"

#include <QLineEdit>
#include <QRegularExpression>

#include "framework/ControlesDados.h"

namespace entradas_parte {

TwwDBLookupCombo* Lookup(QWidget* pai, const QString& nome, const QString& chave,
                         const QStringList& colunas) {
    auto* lista = new TwwDBLookupCombo(pai, nome);
    lista->LookupField = chave;
    lista->Selected = colunas;
    return lista;
}

QString TextoDigitado(const QLineEdit* edit) {
    const QString texto = edit->text();
    // An untouched "  /  /    " gives empty text, but "12/  /    " holds digits and comes back as
    // "12/  /".
    static const QRegularExpression soSeparadores(QStringLiteral("^[\\s/.\\-]*$"));
    return soSeparadores.match(texto).hasMatch() ? QString() : texto.trimmed();
}

QVariant TextoOuNulo(const QString& texto) {
    return texto.isEmpty() ? QVariant() : QVariant(texto);
}

QVariant IdOuNulo(const TwwDBLookupCombo* lista) {
    bool ok = false;
    const int id = lista->LookupValue().toInt(&ok);
    // Text that is not a number, zero and negative values all become NULL.
    return ok && id > 0 ? QVariant(id) : QVariant();
}

}  // namespace entradas_parte
