#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "framework/FormBasicoAdministracao.h"
#include "framework/FormRelatorioBasico.h"
#include "framework/Recusa.h"

class QLabel;
class TFormTabelaSimples;

// The reference tables whose form is nothing but the list, a hidden key and
// one control per column: each is a declaration here, and one form class
// builds any of them. The base form derives the insert, update and delete
// statements from the controls, so a declaration only says what the table
// holds.
struct ColunaTabelaSimples {
    // Texto: an edit; Marca: an 'S'/'N' check box; Opcoes: a radio group;
    // Numero: a whole number; Data: a date and time; Lista: a selector over
    // the rows of sqlLista (key, text); Escolha: a selector of fixed items
    // (opcoes, a number column storing the item's position, as valores say);
    // Rico: rich text.
    enum class Tipo { Texto, Marca, Opcoes, Numero, Data, Lista, Escolha, Rico };
    QString nome;    // the column; the control is named after it
    QString rotulo;  // the caption (a check box's own text, a radio group's title)
    Tipo tipo = Tipo::Texto;
    int tamanho = 100;        // most characters a text takes
    QString tituloGrade;      // the list's column title; empty: not listed
    QString tituloRelatorio;  // the printed list's column title; empty: not printed
    // A radio group's items and the one-character codes they store.
    QStringList opcoes;
    QStringList valores;
    // A Lista's rows: its key first, its text second.
    QString sqlLista;
    // What is typed is kept in capitals.
    bool maiusculas = false;
    // A text typed through an input mask ("#####-###"); nothing typed is
    // stored as an empty text, not as the mask's separators.
    QString mascara;
    // A selector narrowed, when its list opens, to the rows whose third
    // column holds the value of this other column's selector; while that
    // value is missing the rule refuses the opening. Moving through the
    // list offers every row again.
    QString filtroAoAbrir;
    std::function<std::optional<Recusa>(const QString& valor)> recusaSemFiltro;
};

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
    // The menu whose role keeps the table, and that role.
    QString menu = QStringLiteral("menuSistema");
    QString papel = QStringLiteral("rolConfiguracao");
    // The rows belong to a district: the list shows the session's, and a new
    // row's key is the largest of that district plus one, unless the key is
    // numbered over the whole table.
    bool comarca = false;
    bool numeradaNaTabela = false;
    // The rows are only browsed: nothing is added, changed or deleted.
    bool somenteLeitura = false;
    // The list's statement when it is not the key and the columns, and the
    // grid's columns then ("column\twidth\ttitle").
    QString sqlLista;
    QStringList grade;
    // The menu item's target when it is not the form's class name.
    QString alvo;
    // The caption over the search; empty: "Localiza por " and the column.
    QString rotuloLocalizar;
    // The printed list when it is not the table's own.
    std::function<RelatorioLista()> relatorio;
    // The question before a loaded row is changed; empty: the base's.
    QString confirmacaoAlteracao;
    // Shown after a save went through; empty: nothing.
    QString mensagemSucesso;
    // A selector left empty stores no value; otherwise it stores 0.
    bool vaziosNulos = false;
    // Shown instead of the database's own text when a save fails; empty:
    // the database's text.
    QString mensagemFalha;
    // After a save the list stands on the row whose columns hold what the
    // saved controls held: texts without regard to case, dates by their
    // day. Empty: the first column's text.
    QStringList posicionarPor;
    // The row's own rules, before the save: the first refusal stops it.
    std::function<std::optional<Recusa>(TFormTabelaSimples&)> antesDeSalvar;
    // What the form does when it is shown, and when a row is loaded.
    std::function<void(TFormTabelaSimples&)> aoMostrar;
    std::function<void(TFormTabelaSimples&)> aoCarregar;
    // What "&Local." does after the search of the base.
    std::function<void(TFormTabelaSimples&)> aposLocalizar;
};

// Every declared table, in the order of the menu.
std::span<const TabelaSimples> TabelasSimples();
// The declaration of a form by its class name; nullptr when there is none.
const TabelaSimples* TabelaSimplesDoFormulario(const QString& formulario);

// The statement of the form's list, and of its printed list: the key and
// the columns, ordered by the first column (the district's rows for a table
// of a district).
QString SqlListaTabelaSimples(const TabelaSimples& tabela);

// ---------------------------------------------------------------- rules of rows

// A holiday's dates: no start is refused; no end takes the start; an end
// before the start is refused.
struct DatasFeriado {
    QDateTime inicio;
    QDateTime fim;
};
std::optional<Recusa> RecusaDatasFeriado(DatasFeriado& datas);
// The Monday and the Friday of the week of a day, a week running from
// Sunday to Saturday.
std::pair<QDate, QDate> SemanaUtilDoDia(QDate dia);

// A profession needs its name.
std::optional<Recusa> RecusaProfissao(const QString& nome);

// The main municipality can be chosen only once the state is: the refusal
// when there is no state.
std::optional<Recusa> RecusaMunicipioPrincipal(const QString& uf);

// A conciliator needs a name longer than four characters (blanks at the
// ends not counted) and a municipality.
std::optional<Recusa> RecusaConciliador(const QString& nome, const QString& municipio);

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
    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    void ApagarClick() override;
    void SqlPrincipalAfterScroll() override;
    void LocalizarClick() override;
    void ImprimirClick();

  private:
    // The first row whose columns hold these values.
    void PosicionarNaLinha(const QStringList& colunas, const QVariantList& valores);

    const TabelaSimples& tabela_;
};
