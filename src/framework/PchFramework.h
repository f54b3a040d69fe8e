#pragma once

// The precompiled header of the framework and of every layer above it: the
// platform's, plus the Qt and standard headers that the framework's headers
// use. Only headers that do not change with the program's screens belong
// here: the forms' base classes, the data controls and the lookup lists grow
// with every form, so each file includes them itself and a change to one of
// them rebuilds only the files that use it.

#include <QAbstractTableModel>
#include <QColor>
#include <QDoubleSpinBox>
#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTableView>
#include <QTextEdit>
#include <QVariantMap>
#include <QVector>
#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "platform/PchPlataforma.h"
