#pragma once

class AbridoresMenu;
class QWidget;

// The penal-execution screens on the main window's menus that need nothing
// of the window but an owner: the sentence calculator and the consultation
// of execution cases. The screens of the window's execution-case and convict
// loops are opened by the window itself.
void RegistrarAberturasPenal(AbridoresMenu& abridores);

// "Consultar Processo de &Execução": the execution-case chooser, then the
// summary of each case chosen that the district has, until the chooser is
// closed.
void ConsultarProcessoVEC(QWidget* dono);

// "&Processo" of the penal-execution record screens: the older case chooser,
// then the summary of each case chosen that the district has, until the
// chooser is closed.
void ConsultarProcessoAntigo(QWidget* dono);

// "Relatórios por Movimentação" and its line of the convict central's
// reports: the period and kind, then the report's preview.
void SelecionarMovimentacaoVEC(QWidget* dono);
