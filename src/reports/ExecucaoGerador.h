#pragma once

#include <functional>

class TFormRelatorioBasico;
class TGViewer;

// The run of a generator report ("Visualizar"): the values asked at run time
// first (`perguntar` answers whether the run was confirmed; not confirmed,
// nothing runs), then the statement on the session's connection and the
// printed report through the launch pattern, which `mostrar` previews. A
// refused or failed run tells the user "Não foi possível gerar o relatório."
// and why (a table that does not join, a value its column cannot take, the
// database's refusal or time-out). The asked values are cleared afterwards,
// so the next run asks again. Answers whether the report was shown.
bool ExecutarRelatorioGerador(TGViewer& relatorio, const std::function<bool()>& perguntar,
                              const std::function<void(TFormRelatorioBasico&)>& mostrar);
