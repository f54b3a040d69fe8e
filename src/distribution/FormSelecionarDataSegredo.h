#pragma once

#include "framework/FormSelecionarData.h"

class QCheckBox;

// "Selecionar Datas" of the distributed-cases report with parties: the
// period and whether the secret cases are listed too.
class TFormSelecionarDataSegredo : public TFormSelecionarData {
    Q_OBJECT
  public:
    explicit TFormSelecionarDataSegredo(QWidget* dono = nullptr);

    QCheckBox* chkSegredo;
};
