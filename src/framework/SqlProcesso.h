#pragma once

#include <QString>

// The case through its current distribution to its registry office (aliases
// p, r, d and c), the `from` every office listing of cases starts with.
// A function, not a constant: the statements of other files are built from it
// while the program starts.
const QString& SqlProcessoNoCartorio();
