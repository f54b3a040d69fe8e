#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "platform/db/Query.h"

// What a statement says about one of its parameters beyond its type. The
// binding of controls decides on them whether an empty integer becomes NULL
// (exactly "nullable") or 0 (anything else). A parameter nobody declared is
// "signed", as a new parameter of the old data access was.
enum class AtributosParametro { Nenhum, Assinado, Anulavel, AssinadoAnulavel };

// A query of a form: a Query that is also a component of the form, with its
// name (objectName), its Tag and the notices that grids and the form's own
// handlers need.
//
// The form's handlers are AfterScroll and AfterOpen of this class (they hide
// the data layer's callbacks of the same name, which this class keeps for
// itself to tell the grids). Grids listen to DadosMudaram and Rolou, which
// stay quiet between DisableControls and EnableControls.
class TADOQuery : public QObject, public Query {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
  public:
    TADOQuery(QObject* dono, const QString& nome, Conexao& conexao, const QString& sql = {});

    int Tag = 0;

    std::function<void(TADOQuery&)> AfterScroll;
    std::function<void(TADOQuery&)> AfterOpen;

    // Hide Query's own, so that the grids hear of them.
    void Close();
    void setSql(const QString& sql);

    // Attributes of a parameter, by name without regard to case.
    void DefinirAtributos(const QString& parametro, AtributosParametro atributos);
    AtributosParametro Atributos(const QString& parametro) const;

    // The title of a field where the screens show it ("Localiza por ...");
    // the field's name unless a grid or the form gave one.
    QString DisplayLabel(const QString& campo) const;
    void DefinirDisplayLabel(const QString& campo, const QString& titulo);

    // Moves to the first row whose field begins with the text, without
    // regard to case; false leaves the cursor where it was.
    bool LocalizarInicio(const QString& campo, const QString& texto);

    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return controlesDesligados_ > 0; }

    // Creation order among the components of a form.
    quint64 OrdemCriacao() const { return ordem_; }

  signals:
    void DadosMudaram();  // opened, closed, or controls attached again
    void Rolou();         // the current row changed

  private:
    void NotificarDados();
    void NotificarRolagem();

    QHash<QString, AtributosParametro> atributos_;
    QHash<QString, QString> titulos_;
    int controlesDesligados_ = 0;
    quint64 ordem_;
};

// The data source between a query and the grids and forms that show it; the
// query it points to can change (the search dialog points its own at the
// caller's main query).
class TDataSource : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
  public:
    TDataSource(QObject* dono, const QString& nome, TADOQuery* dataSet = nullptr);

    int Tag = 0;
    TADOQuery* DataSet() const { return dataSet_.data(); }
    void setDataSet(TADOQuery* dataSet);

  signals:
    void DataSetMudou(TADOQuery* dataSet);

  private:
    QPointer<TADOQuery> dataSet_;
};
