#pragma once

#include <QWidget>
#include <initializer_list>
#include <utility>

// The screens whose refusal asks for "the fields in blue" paint each field
// the refusal means (an empty one) in clCampoAzul and every other back in
// the required colour, so that the fields filled since the last try lose
// the blue. The form's rule says which ones are empty: each pair is a field
// and whether it is empty.
void PintarCamposAzuis(std::initializer_list<std::pair<QWidget*, bool>> campos);
