#pragma once

#include <gtest/gtest.h>

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "framework/ArvoreClasses.h"
#include "framework/ControlesDados.h"

// Chooses a competence in the competence list, as the user would.
inline void EscolherCompetenciaNaLista(TwwDBLookupCombo* combo, const QString& competencia) {
    const TabelaLookup& linhas = combo->Linhas();
    int chave = -1;
    for (int c = 0; c < linhas.Colunas.size(); ++c)
        if (linhas.Colunas[c].compare(u"intCompetenciaId", Qt::CaseInsensitive) == 0) chave = c;
    ASSERT_GE(chave, 0);
    for (int i = 0; i < linhas.Linhas.size(); ++i) {
        if (linhas.Linhas[i].value(chave) != competencia) continue;
        combo->setCurrentIndex(i);
        emit combo->activated(i);
        return;
    }
    FAIL() << "competência fora da lista: " << competencia.toStdString();
}

// Clicks the node of a class in the class tree, as the user would.
inline void EscolherClasseNaArvore(QTreeWidget* arvore, TArvoreClasses& controle, int classe) {
    QTreeWidgetItem* no = nullptr;
    for (QTreeWidgetItemIterator it(arvore); *it && !no; ++it)
        if (TArvoreClasses::EstadoDoNo(*it) == classe) no = *it;
    ASSERT_NE(no, nullptr) << classe;
    arvore->setCurrentItem(no);
    no->setSelected(true);
    controle.ArvoreClick();
}
