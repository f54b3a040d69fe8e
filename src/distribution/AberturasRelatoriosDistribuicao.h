#pragma once

#include <functional>

class AbridoresMenu;
class QWidget;
class TFormRelatorioBasico;

// The distribution listings and statistics on the main window's menus.
void RegistrarAberturasRelatoriosDistribuicao(AbridoresMenu& abridores);

// The period dialog, then (unless it was cancelled) the report previewed, or
// handed to `mostrar`; false when nothing was shown.
bool LancarDistribuicoesCanceladas(QWidget* dono,
                                   const std::function<void(TFormRelatorioBasico&)>& mostrar = {});
bool LancarProcessosDistribuidos(QWidget* dono,
                                 const std::function<void(TFormRelatorioBasico&)>& mostrar = {});
bool LancarDistribuicaoAnualCompetencia(
    QWidget* dono, const std::function<void(TFormRelatorioBasico&)>& mostrar = {});
bool LancarProcessosTramitandoCompetencia(
    QWidget* dono, const std::function<void(TFormRelatorioBasico&)>& mostrar = {});
