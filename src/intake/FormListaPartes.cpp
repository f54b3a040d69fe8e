#include "intake/FormListaPartes.h"

TFormListaPartes::TFormListaPartes(QWidget* dono)
    : TFormListaBasica(dono, {QStringLiteral("FormListaPartes"),
                              QStringLiteral("Partes Cadastradas"),
                              {620, 380},
                              QStringLiteral("sqlPartes"),
                              QStringLiteral("dsPartes"),
                              QStringLiteral("grdPartes"),
                              {QStringLiteral("strParte\t40\tParte"),
                               QStringLiteral("strNumeroDocumento\t20\tNúmero Documento"),
                               QStringLiteral("strTipoDocumento\t20\tTipo Documento")}}),
      sqlPartes(ConsultaLista()),
      dsPartes(FonteLista()),
      grdPartes(GradeLista()) {}
