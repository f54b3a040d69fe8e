#pragma once

#include "framework/CamposObrigatorios.h"
#include "framework/FormModelo.h"

struct Recusa;

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

// "Variaveis de Documento": the register of the variables that templates
// name between "<<" and ">>": free text, or a database statement returning
// its values in "campo" ("Variável de Banco"), of which several may be picked
// ("Resultado Múltiplo"). "&Testa SQL" runs the statement with its
// placeholders empty.
class TFormDocumentoVariaveis : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormDocumentoVariaveis(QWidget* dono = nullptr);

    QTableWidget* grdVariaveis;
    QLineEdit* intdocumentovariavelid;  // hidden; the record key
    QLineEdit* strdocumentovariavel;
    QPlainTextEdit* strsql;
    QCheckBox* boltipo;
    QCheckBox* bolmultiplo;
    QToolButton* Novo;
    QToolButton* Salvar;
    QToolButton* Apagar;
    QToolButton* TestaSql;
    TCamposObrigatorios CamposObrigatorios;

    void FormShow() override;
    void NovoClick();
    void SalvarClick();
    void MostrarRecusa(const Recusa& recusa);
    void ApagarClick();
    void TestaSqlClick();
    void boltipoClick();
    void Abrir(int selecionar = 0);
    void CarregarLinha(int linha);
};
