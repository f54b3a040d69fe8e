/*
 * Lists, names and tags the components of a form by walking Qt's object tree. JanelaDona decides
 * which window an object belongs to, ComponentesDoFormulario filters by it, and ComponentePeloNome
 * searches that list. The identifier checks stand apart and guard names meant for SQL text.
 */
#include "framework/Componentes.h"

#include <QAtomicInteger>
#include <QVariant>

#include "platform/db/ErroBanco.h"

quint64 ProximaOrdemDeCriacao() {
    // The counter starts at 0 and the fetch returns the old value, so the first number is 1.
    // Relaxed order is enough for distinct, growing numbers.
    static QAtomicInteger<quint64> contador;
    return contador.fetchAndAddRelaxed(1) + 1;
}

int TagDe(const QObject* objeto) {
    return objeto ? objeto->property("Tag").toInt() : 0;
}

void DefinirTag(QObject* objeto, int tag) {
    objeto->setProperty("Tag", tag);
}

QWidget* JanelaDona(const QObject* objeto) {
    for (const QObject* o = objeto; o; o = o->parent()) {
        // Objects that are not widgets are passed over on the way up to their parent.
        if (o->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(const_cast<QObject*>(o));
            if (widget->isWindow()) return widget;
        }
    }
    return nullptr;
}

bool MesmoNome(QStringView a, QStringView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        // Adding 32 turns 'A' (65) into 'a' (97); "É" and "é" stay different.
        if (x >= u'A' && x <= u'Z') x += 32;
        if (y >= u'A' && y <= u'Z') y += 32;
        if (x != y) return false;
    }
    return true;
}

QList<QObject*> ComponentesDoFormulario(const QWidget* formulario) {
    QList<QObject*> lista;
    // findChildren also descends into owned dialogs, so their contents are filtered out here. A
    // `formulario` that is not itself a window yields an empty list.
    for (QObject* objeto : formulario->findChildren<QObject*>())
        if (JanelaDona(objeto) == formulario) lista.append(objeto);
    return lista;
}

QObject* ComponentePeloNome(const QWidget* formulario, QStringView nome) {
    for (QObject* objeto : ComponentesDoFormulario(formulario))
        if (TagDe(objeto) == 0 && MesmoNome(objeto->objectName(), nome)) return objeto;
    return nullptr;
}

bool IdentificadorValido(const QString& nome) {
    if (nome.isEmpty()) return false;
    for (qsizetype i = 0; i < nome.size(); ++i) {
        const char16_t c = nome[i].unicode();
        const bool letra = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
        const bool digito = c >= u'0' && c <= u'9';
        if (!letra && !(digito && i > 0)) return false;
    }
    return true;
}

void ExigirIdentificador(const QString& nome) {
    if (!IdentificadorValido(nome))
        throw ErroBanco(QStringLiteral("Nome de tabela ou coluna inválido: \"%1\".").arg(nome),
                        ErroBanco::Tipo::Parametro);
}
