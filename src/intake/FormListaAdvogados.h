#pragma once

#include <QDialog>
#include <QString>

#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"

class QLabel;
class QPushButton;

// "Advogados Cadastrados": the lawyers a search of an intake form found,
// to pick one. The caller puts the list's statement in SqlAdvogados (rows
// with intadvogadoid, stradvogado, stroab, intufid, strsigla), with a line
// "--1" where the name filter goes (inside the where clause, before the
// order by), opens it, shows the form modally and reads Selecionado and
// the chosen lawyer afterwards.
class TFormListaAdvogados : public QDialog {
    Q_OBJECT
  public:
    explicit TFormListaAdvogados(QWidget* dono = nullptr);
    ~TFormListaAdvogados() override;

    // The place of the name filter in the caller's statement.
    static const QString MarcadorFiltro;  // "--1"

    QLabel* lblLocalizar;
    TEdit* edtLocalizar;          // "Localizar:"
    QPushButton* btnLocalizar;
    TADOQuery* SqlAdvogados;
    TDataSource* dsAdvogados;
    TwwDBGrid* grdAdvogados;      // "OAB No.", "Advogado", "UF"
    QPushButton* btnSelecionar;   // "Selecionar"

    // The choice: false until the user picks a row.
    bool Selecionado = false;
    QString Oab;
    int UfId = 0;
    int AdvogadoId = 0;
    QString NomeAdvogado;

    // The caller's statement as it stood when the form was shown.
    const QString& SqlSemFiltro() const { return sqlSemFiltro_; }

    // Handlers.
    virtual void FormShow();
    virtual void SqlAdvogadosAfterScroll();
    // Narrows the list to the names that begin with the typed text; an
    // empty box brings the whole list back.
    virtual void LocalizarClick();
    virtual void SelecionarClick();

  protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void Reabrir(const QString& sql, const QString& inicioNome);

    QString sqlSemFiltro_;
};
