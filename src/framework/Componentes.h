#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>
#include <QWidget>
#include <algorithm>

// The components of a form as the form framework sees them: every object
// below the form's window that belongs to no other window (a dialog that the
// form owns keeps its own controls), each with a Tag, found by name.

// A number that grows with every data control and query created, so that
// "in component order" means in the order the screen created them.
quint64 ProximaOrdemDeCriacao();

// The Tag of any component: the Tag property of the framework's classes, or
// a dynamic property "Tag" given to any other object; 0 when none.
int TagDe(const QObject* objeto);
void DefinirTag(QObject* objeto, int tag);

// The window a component belongs to.
QWidget* JanelaDona(const QObject* objeto);

// Names compared as the framework compares them: only the letters a to z
// without regard to case, every other character as it is.
bool MesmoNome(QStringView a, QStringView b);

// Every object of the form's window, in tree order.
QList<QObject*> ComponentesDoFormulario(const QWidget* formulario);

// The components of a class T, in the order they were created. T must have
// OrdemCriacao().
template <typename T>
QList<T*> ComponentesEmOrdem(const QWidget* formulario) {
    QList<T*> lista;
    for (QObject* objeto : ComponentesDoFormulario(formulario))
        if (T* componente = dynamic_cast<T*>(objeto)) lista.append(componente);
    std::stable_sort(lista.begin(), lista.end(),
                     [](const T* a, const T* b) { return a->OrdemCriacao() < b->OrdemCriacao(); });
    return lista;
}

// The first component of the form with this name (compared as MesmoNome) and
// Tag 0; null when none.
QObject* ComponentePeloNome(const QWidget* formulario, QStringView nome);

// True for a name made only of letters, digits and underscores, not starting
// with a digit: the only names the program writes into SQL text.
bool IdentificadorValido(const QString& nome);
// Throws ErroBanco (kind Parametro) when the name is not a valid identifier.
void ExigirIdentificador(const QString& nome);
