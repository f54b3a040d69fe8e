#pragma once

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>
#include <QStringList>
#include <QTableView>
#include <QTextEdit>
#include <QVariant>

#include "framework/ConsultaAdo.h"
#include "platform/db/Query.h"

class QButtonGroup;
class QVBoxLayout;
class DataSetModel;

// The data controls of the screens. Each one is named after the column or
// parameter it edits (objectName) and carries a Tag: with Tag 0 the form's
// binding loads it from the main query's current row, clears it, and hands
// its contents to the parameters of the form's queries and statements; any
// other Tag leaves it to the form's own code.

// Colours the screens give to edits: required inputs are drawn
// clCampoObrigatorio; an input that stops a save is painted clCampoRecusado, or
// clCampoAzul on the screens whose message asks for the blue fields.
inline const QColor clMoneyGreen{0xC0, 0xDC, 0xC0};
inline const QColor clMaroon{0x80, 0x00, 0x00};
inline const QColor clCampoObrigatorio{0xFE, 0xFF, 0xFF};
inline const QColor clCampoRecusado{0xFF, 0xAE, 0xAE};
inline const QColor clCampoAzul{0x87, 0xCE, 0xEB};

// The background colour of an input.
QColor CorDe(const QWidget* controle);
void DefinirCor(QWidget* controle, const QColor& cor);

// A text as statements receive it from an edit: no blanks or control
// characters at either end, no two blanks in a row.
QString TextoLimpo(const QString& texto);

// How a control's contents become a parameter's value.
struct ValorControle {
    enum class Forma {
        Manter,     // the parameter keeps the value it has
        Converter,  // the text, converted by the parameter's type
        Direto      // this value as it is
    };
    Forma forma = Forma::Manter;
    QString texto;
    QVariant valor;

    static ValorControle Mantido() { return {}; }
    static ValorControle Convertido(const QString& texto) { return {Forma::Converter, texto, {}}; }
    static ValorControle Direto(const QVariant& valor) { return {Forma::Direto, {}, valor}; }
};

// What every data control adds to its widget: the Tag, its place in the
// creation order and its part in the binding.
class ControleDados {
  public:
    ControleDados();
    virtual ~ControleDados() = default;

    int Tag = 0;
    quint64 OrdemCriacao() const { return ordem_; }

    // False for the controls that the binding never touches (plain edits and
    // data-aware memos), which the reference-table statements still use.
    virtual bool Gerenciado() const { return true; }
    // Shows the column of the current row.
    virtual void CarregarCampo(const Campo& campo) = 0;
    virtual void Limpar() = 0;
    // The value for a parameter of a query being opened.
    virtual ValorControle ValorConsulta() const = 0;
    // The value for a parameter of a statement being run; edits clean their
    // text first and show the cleaned text.
    virtual ValorControle ValorInstrucao() = 0;

  private:
    quint64 ordem_;
};

// A control the binding leaves alone.
class ControleNaoVinculado : public ControleDados {
  public:
    bool Gerenciado() const override { return false; }
    void CarregarCampo(const Campo&) override {}
    void Limpar() override {}
    ValorControle ValorConsulta() const override { return ValorControle::Mantido(); }
    ValorControle ValorInstrucao() override { return ValorControle::Mantido(); }
};

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// Data edit.
class TwwDBEdit : public QLineEdit, public ControleDados {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
  public:
    explicit TwwDBEdit(QWidget* pai, const QString& nome = {});
    void CarregarCampo(const Campo& campo) override;
    void Limpar() override;
    ValorControle ValorConsulta() const override;
    ValorControle ValorInstrucao() override;
};

// Plain single-line edit, with the text alignment the report filters use.
class TEdit : public QLineEdit, public ControleNaoVinculado {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
  public:
    explicit TEdit(QWidget* pai, const QString& nome = {});
    TAlignment Alignment() const { return alinhamento_; }
    void SetAlignment(TAlignment alinhamento);

  private:
    TAlignment alinhamento_ = TAlignment::taLeftJustify;
};

// Masked edit (EditMask in Qt's input-mask notation), with alignment.
class TMaskEdit : public QLineEdit, public ControleDados {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
  public:
    explicit TMaskEdit(QWidget* pai, const QString& nome = {});
    TAlignment Alignment() const { return alinhamento_; }
    void SetAlignment(TAlignment alinhamento);
    QString EditMask() const { return inputMask(); }
    // Without a mask the entry takes its column's bound again.
    void SetEditMask(const QString& mascara);

    void CarregarCampo(const Campo& campo) override;
    void Limpar() override;
    ValorControle ValorConsulta() const override;
    ValorControle ValorInstrucao() override;

  private:
    TAlignment alinhamento_ = TAlignment::taLeftJustify;
};

// Multi-line memo. Enter inserts a new line in it.
class TMemo : public QPlainTextEdit, public ControleDados {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
  public:
    explicit TMemo(QWidget* pai, const QString& nome = {});
    QString Text() const { return toPlainText(); }
    void CarregarCampo(const Campo& campo) override;
    void Limpar() override;
    ValorControle ValorConsulta() const override;
    ValorControle ValorInstrucao() override;
};

// Data-aware memo: shown and edited by the form's own code only.
class TDBMemo : public QPlainTextEdit, public ControleNaoVinculado {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
  public:
    explicit TDBMemo(QWidget* pai, const QString& nome = {});
};

// Rich-text edit; the binding moves its plain text.
class TwwDBRichEdit : public QTextEdit, public ControleDados {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
  public:
    explicit TwwDBRichEdit(QWidget* pai, const QString& nome = {});
    void CarregarCampo(const Campo& campo) override;
    void Limpar() override;
    ValorControle ValorConsulta() const override;
    ValorControle ValorInstrucao() override;
};

// Drop-down list whose items each show a text and store a value. Items are
// given as "text\tvalue" (a line without a tab stores its own text).
class TwwDBComboBox : public QComboBox, public ControleDados {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
  public:
    explicit TwwDBComboBox(QWidget* pai, const QString& nome = {});
    void SetItems(const QStringList& itens);
    // The stored value of the selected item; empty when none is selected.
    QString Value() const;
    // Selects the item that stores this value; none when no item does.
    void SetValue(const QString& valor);

    void CarregarCampo(const Campo& campo) override;
    void Limpar() override;
    ValorControle ValorConsulta() const override;
    ValorControle ValorInstrucao() override;

  private:
    QStringList valores_;
};

// Date (and time) entry: an edit that takes "dd/mm/yyyy" with a calendar
// to pick from.
class TwwDBDateTimePicker : public QLineEdit, public ControleDados {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
  public:
    explicit TwwDBDateTimePicker(QWidget* pai, const QString& nome = {});
    // Format of the shown text (Qt notation).
    QString DisplayFormat = QStringLiteral("dd/MM/yyyy");
    // The typed date; invalid when the text is empty or no date.
    QDateTime Date() const;
    void SetDate(const QDateTime& data);
    // The day at midnight; an invalid day leaves the field empty.
    void SetDate(const QDate& data) { SetDate(QDateTime(data, QTime(0, 0))); }

    void CarregarCampo(const Campo& campo) override;
    void Limpar() override;
    ValorControle ValorConsulta() const override;
    ValorControle ValorInstrucao() override;

  private:
    void MostrarCalendario();
};

// Whole-number spin edit.
class TSpinEdit : public QSpinBox, public ControleDados {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
  public:
    explicit TSpinEdit(QWidget* pai, const QString& nome = {});
    void CarregarCampo(const Campo& campo) override;
    void Limpar() override;
    ValorControle ValorConsulta() const override;
    ValorControle ValorInstrucao() override;
};

// Data-aware spin edit (a floating value, whole by default).
class TwwDBSpinEdit : public QDoubleSpinBox, public ControleDados {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
  public:
    explicit TwwDBSpinEdit(QWidget* pai, const QString& nome = {});
    // The value written as the screens write numbers (decimal comma).
    QString TextoValor() const;
    void CarregarCampo(const Campo& campo) override;
    void Limpar() override;
    ValorControle ValorConsulta() const override;
    ValorControle ValorInstrucao() override;
};

// The rows a lookup list offers: column names and, per row, the texts of
// the columns in that order.
struct TabelaLookup {
    QStringList Colunas;
    QList<QStringList> Linhas;
    // The rows of a query's current result.
    static TabelaLookup DaConsulta(const Query& consulta);
};

// Lookup list: shows a column of its rows and holds the key (LookupField)
// of the chosen row as its lookup value. Its rows come from the caller
// (DefinirLinhas), whether read from a query or from a local cache.
class TwwDBLookupCombo : public QComboBox, public ControleDados {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
  public:
    explicit TwwDBLookupCombo(QWidget* pai, const QString& nome = {});

    // The key column of the rows.
    QString LookupField;
    // The shown columns, "column\twidth\ttitle"; the first is the text.
    QStringList Selected;

    void DefinirLinhas(const TabelaLookup& tabela);
    void DefinirConsulta(const Query& consulta) {
        DefinirLinhas(TabelaLookup::DaConsulta(consulta));
    }
    const TabelaLookup& Linhas() const { return tabela_; }

    QString LookupValue() const { return valor_; }
    // Chooses the row with this key; a key no row has is kept and nothing
    // is shown.
    void SetLookupValue(const QString& valor);
    // The shown text of the chosen row.
    QString DisplayValue() const { return currentText(); }
    // A column of the chosen row; empty when none is chosen.
    QString ValorDaColuna(const QString& coluna) const;

    void CarregarCampo(const Campo& campo) override;
    void Limpar() override;
    ValorControle ValorConsulta() const override;
    ValorControle ValorInstrucao() override;

  signals:
    void LookupValueMudou(const QString& valor);

  private:
    int ColunaDaChave() const;
    int ColunaMostrada() const;

    TabelaLookup tabela_;
    QString valor_;
};

// Lookup chosen in a dialog; the binding hands its shown text to statements.
class TwwDBLookupComboDlg : public TwwDBLookupCombo {
    Q_OBJECT
  public:
    explicit TwwDBLookupComboDlg(QWidget* pai, const QString& nome = {});
    ValorControle ValorConsulta() const override;
    ValorControle ValorInstrucao() override;
};

// Drop-down list of texts.
class TComboBox : public QComboBox, public ControleDados {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
  public:
    explicit TComboBox(QWidget* pai, const QString& nome = {});
    void CarregarCampo(const Campo& campo) override;
    void Limpar() override;
    ValorControle ValorConsulta() const override;
    ValorControle ValorInstrucao() override;
};

// Check box of an 'S'/'N' column.
class TCheckBox : public QCheckBox, public ControleDados {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
  public:
    explicit TCheckBox(QWidget* pai, const QString& nome = {}, const QString& texto = {});
    void CarregarCampo(const Campo& campo) override;
    void Limpar() override;
    ValorControle ValorConsulta() const override;
    ValorControle ValorInstrucao() override;
};

// Check box that writes its own checked and unchecked values to statements.
class TwwCheckBox : public TCheckBox {
    Q_OBJECT
  public:
    explicit TwwCheckBox(QWidget* pai, const QString& nome = {}, const QString& texto = {});
    QString ValueChecked = QStringLiteral("True");
    QString ValueUnchecked = QStringLiteral("False");
    ValorControle ValorInstrucao() override;
};

// Group of radio buttons; each item stores a value (its caption when no
// value is given).
class TwwRadioGroup : public QGroupBox, public ControleDados {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
  public:
    explicit TwwRadioGroup(QWidget* pai, const QString& nome = {}, const QString& titulo = {});
    void SetItems(const QStringList& itens);
    QStringList Items() const { return itens_; }
    void SetValues(const QStringList& valores) { valores_ = valores; }
    int ItemIndex() const;
    void SetItemIndex(int indice);  // -1: none
    // The items side by side instead of one under the other.
    void SetEmLinha(bool emLinha);
    QString Value() const;
    void SetValue(const QString& valor);

    void CarregarCampo(const Campo& campo) override;
    void Limpar() override;
    ValorControle ValorConsulta() const override;
    ValorControle ValorInstrucao() override;

  private:
    QStringList itens_;
    QStringList valores_;
    QButtonGroup* grupo_;
    QVBoxLayout* layout_;
};

// Grid over a data source: one row per row of its query, the current row
// following the query's cursor both ways. Columns come from Selected
// ("column\twidth\ttitle", width in characters), or all columns when empty;
// the titles also become the fields' display labels.
class TwwDBGrid : public QTableView {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
  public:
    TwwDBGrid(QWidget* pai, const QString& nome = {});
    int Tag = 0;

    void SetDataSource(TDataSource* fonte);
    TDataSource* DataSource() const { return fonte_.data(); }
    void SetSelected(const QStringList& colunas);
    QStringList Selected() const { return selected_; }
    // Column titles act as buttons (TitleButtonClick).
    void SetTitleButtons(bool ativos);
    // The field shown in a column of the grid.
    QString CampoDaColuna(int coluna) const;

  signals:
    void TitleButtonClick(const QString& campo);
    void TeclaPressionada(int tecla, Qt::KeyboardModifiers modificadores);

  protected:
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    void LigarConsulta(TADOQuery* consulta);
    void AtualizarDados();
    void AcompanharCursor();
    void LinhaEscolhida(const QModelIndex& atual);

    DataSetModel* modelo_;
    QPointer<TDataSource> fonte_;
    QPointer<TADOQuery> consulta_;
    QList<QMetaObject::Connection> ligacoes_;
    QStringList selected_;
    QStringList campos_;
    bool titleButtons_ = false;
    bool sincronizando_ = false;
};
