#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "framework/FormBasicoAdministracao.h"
#include "framework/FormRelatorioBasico.h"

class QLabel;

// The reference tables whose form is nothing but the list, a hidden key and
// one control per column: each is a declaration here, and one form class
// builds any of them. The base form derives the insert, update and delete
// statements from the controls, so a declaration only says what the table
// holds.
struct ColunaTabelaSimples {
    enum class Tipo { Texto, Marca, Opcoes };
    QString nome;    // the column; the control is named after it
    QString rotulo;  // the caption (a check box's own text, a radio group's title)
    Tipo tipo = Tipo::Texto;
    int tamanho = 100;        // most characters a text takes
    QString tituloGrade;      // the list's column title; empty: not listed
    QString tituloRelatorio;  // the printed list's column title; empty: not printed
    // A radio group's items and the one-character codes they store.
    QStringList opcoes;
    QStringList valores;
};

struct TabelaSimples {
    QString formulario;  // the class name the menu opens it by
    QString titulo;
    QString tabela;
    QString chave;
    std::vector<ColunaTabelaSimples> colunas;
    // The printed list's title; empty when the form prints nothing.
    QString tituloRelatorio;
    // The printed list shows the code after the columns instead of first.
    bool codigoNoFim = false;
};

// Every declared table, in the order of the menu.
std::span<const TabelaSimples> TabelasSimples();
// The declaration of a form by its class name; nullptr when there is none.
const TabelaSimples* TabelaSimplesDoFormulario(const QString& formulario);

// The statement of the form's list, and of its printed list: the key and
// the columns, ordered by the first column.
QString SqlListaTabelaSimples(const TabelaSimples& tabela);

// A printed list: its title, its statement (a ":intMunicipioComarcaId" in
// it takes the session district) and its columns, each a field of the
// statement under its caption; a narrow column holds a code or a mark.
struct ColunaRelatorioLista {
    QString campo;
    QString titulo;
    bool estreita = false;
};

struct RelatorioLista {
    QString titulo;
    QString sql;
    std::vector<ColunaRelatorioLista> colunas;
};

// The printed list of a declared table: "Código" and the printed columns,
// in the order of the table's first column.
RelatorioLista RelatorioDaTabela(const TabelaSimples& tabela);

// A list report: one line per row of its statement under the standard
// heading, with the count of rows.
// "Relatório de Vara": every court of every district with its nature.
RelatorioLista RelatorioVaras();
// "Relatório de Usuários": the users the operator may see (all of them with
// the unrestricted profile, else those of the session district), by name.
RelatorioLista RelatorioUsuarios();

// "RELATÓRIO TIPO DE MOVIMENTO": the national movement types by their
// description.
RelatorioLista RelatorioTiposMovimento();

class TFormRelatorioLista : public TFormRelatorioBasico {
  public:
    explicit TFormRelatorioLista(RelatorioLista lista);
    void QuickRepBeforePrint() override;

  private:
    RelatorioLista lista_;
};

class TFormTabelaSimples : public TFormBasicoAdministracao {
    Q_OBJECT
  public:
    explicit TFormTabelaSimples(const TabelaSimples& tabela, QWidget* dono = nullptr);

    const TabelaSimples& Tabela() const { return tabela_; }
    TwwDBEdit* Chave;  // hidden; the record key
    // The control of a declared column.
    QWidget* Coluna(const QString& nome) const;

    // How the printed list is shown; the print preview unless a test looks
    // at the pages instead.
    std::function<void(TFormRelatorioBasico&)> MostrarRelatorio;

    // Handlers.
    void FormCreate() override;
    void SalvarClick() override;
    void ImprimirClick();

  private:
    const TabelaSimples& tabela_;
};
