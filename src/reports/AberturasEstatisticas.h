#pragma once

class AbridoresMenu;
class QWidget;

// The national statistics and case-status reports of the secretariat's, the magistrate's and
// the court's report menus: each launcher shows its filter dialog set up for
// its report and, when the clerk asks for it, previews the report.
void LancarJusticaEmNumeros(QWidget* dono);
void LancarEstatisticaClasses(QWidget* dono);
void LancarEstatisticaAssuntos(QWidget* dono);
void LancarEstatisticaMensalClasses(QWidget* dono);
void LancarEstatisticaMensalMovimentos(QWidget* dono);
void LancarEstatisticaRMA(QWidget* dono);
void LancarMagistradoQuantitativo(QWidget* dono);
void LancarMagistradoDescritivo(QWidget* dono);
// The case-status dialog in its three modes.
void LancarStatusAtual(QWidget* dono);
void LancarStatusEpoca(QWidget* dono);
void LancarMudancaStatus(QWidget* dono);

void RegistrarAberturasEstatisticas(AbridoresMenu& abridores);
