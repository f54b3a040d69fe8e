#pragma once

#include <QStringList>

#include "framework/FormModelo.h"
#include "framework/SqlVariavel.h"
#include "movements/VariaveisDocumento.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// "Substituir Variáveis no Documento": the value of one token. A free-text
// variable is typed in the memo; a database variable offers the rows of its
// statement (one row is taken without a question). Perguntar answers the
// walk of "Ins. Dados" (PercorrerVariaveis).
class TFormSubstituir : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormSubstituir(QWidget* dono = nullptr);

    ContextoVariavel Contexto;
    QString Acao;  // "Substituir", "Todos" or empty (cancelled)
    QString Resultado;
    bool ModoGrade = false;
    bool IniciaisMaiusculas = false;
    // The values picked in the grid, in the order they were picked (at most
    // 100); unpicking a row takes its value out.
    QStringList Valores;

    // Prepares the dialog for a token; true when it needs the user (false:
    // a single value was taken and Acao/Resultado are set).
    bool Preparar(const QString& token);
    RespostaVariavel Perguntar(const QString& token);

    QLabel* Label_Variavel;
    QPlainTextEdit* Memo;
    QTableWidget* Grade;
    QLabel* lblDica;
    QPushButton* btnSubstituir;
    QPushButton* btnTodos;
    QPushButton* btnCancelar;

    void SubstituirClick(bool todos = false);

  private:
    QStringList valores_;  // every value of the variable's statement
    bool multiplo_ = false;
};
