#pragma once

#include <QByteArray>
#include <functional>

#include "framework/DialogoFiltroRelatorio.h"
#include "reports/FormRelatorioMovimentoCarga.h"

class QCheckBox;
class QLineEdit;
class Query;
class TwwDBDateTimePicker;
class TwwDBLookupCombo;

// "Selecionar Processos em Carga / Vista": the registry office's cases still
// out with an addressee, filtered, printed and, on request, written to a
// ';'-separated file for a spreadsheet.
class TformSelecaoProcessoCargaVista : public TDialogoFiltroRelatorio {
    Q_OBJECT
  public:
    explicit TformSelecaoProcessoCargaVista(QWidget* dono = nullptr);

    std::function<void(TFormRelatorioBasico&)> Mostrar;

    TwwDBDateTimePicker* DataInicial;
    TwwDBDateTimePicker* DataFinal;
    QCheckBox* chkTodosCompetencia;
    TwwDBLookupCombo* dbLkpCompetenciaNatureza;
    QCheckBox* chkTodosCNJTipo;
    TwwDBLookupCombo* dbLkpCNJTipo;
    QCheckBox* cbTDestinatario;
    TwwDBLookupCombo* intDestinatarioId;
    QLineEdit* edVista;
    QCheckBox* chkExportarExcel;

    void FormShow() override;
    void btnImprimirClick() override;
    void chkTodosCompetenciaClick();
    void dbLkpCompetenciaNaturezaChange();

    // The file's bytes for the report's rows: UTF-8 with a byte-order mark,
    // ';' between fields, CR LF line ends, RFC 4180 quoting, and a leading
    // apostrophe on a text a spreadsheet would run as a formula.
    static QByteArray MontarCsv(const QString& setor, Query& dados);
    // Writes MontarCsv to the file, replacing it; false when it cannot.
    static bool ExportarCsv(const QString& arquivo, const QString& setor, Query& dados);
};
