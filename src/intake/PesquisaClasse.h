#pragma once

#include <QString>

class QListWidget;
class TArvoreClasses;

// The class search shared by the screens that classify a case on the class
// tree: which texts a search by text reads, and the search itself.

// Creates the checkable choices "Artigo", "Classe", "Dispositivo legal" and
// "Termo do glossário" in the list, "Classe" checked.
void PreencherCamposPesquisaClasse(QListWidget* campos);

// A search by code reads no texts: the choices are hidden and unchecked; a
// search by text shows them again with "Classe" checked.
void MostrarCamposPesquisaClasse(QListWidget* campos, bool porTexto);

// Searches the tree by code (a valor that is no number finds nothing) or by
// the checked texts, shows the found class's details, and tells the tree's
// refusal in a message.
void PesquisarClasse(TArvoreClasses& arvore, bool porCodigo, const QString& valor,
                     const QListWidget& campos);
