#pragma once

#include <QObject>

class QWidget;
class TADOQuery;
class TwwDBGrid;

// The read-only lists of a registered case, each on its own tab of the case registration: its
// subjects, objects, weapons, values and debt certificates. The lists are the linking forms'
// to change; these pages only show them. Each query and its source belong to `dono`, the form
// that opens and reopens them with the case.
class TPaginasListasProcesso : public QObject {
    Q_OBJECT
  public:
    TPaginasListasProcesso(QObject* dono, QWidget* abaAssuntos, QWidget* abaObjetos,
                           QWidget* abaArmas, QWidget* abaValores, QWidget* abaCda);

    TADOQuery* qryAssuntos;
    TADOQuery* qryObjetos;
    TADOQuery* qryArmas;
    TADOQuery* qryValores;
    TADOQuery* qryCda;
    TwwDBGrid* grdAssuntos;
    TwwDBGrid* grdObjetos;
    TwwDBGrid* grdArmas;
    TwwDBGrid* grdValores;
    TwwDBGrid* grdCda;
};
