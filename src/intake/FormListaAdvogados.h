#pragma once

#include <QString>

#include "framework/FormListaBasica.h"

// "Advogados Cadastrados": the lawyers a search of an intake form found,
// to pick one. The caller puts the list's statement in SqlAdvogados (rows
// with intadvogadoid, stradvogado, stroab, intufid, strsigla), with a line
// "--1" where the name filter goes (inside the where clause, before the
// order by), opens it, shows the form modally and reads Selecionado and
// the chosen lawyer afterwards.
class TFormListaAdvogados : public TFormListaBasica {
    Q_OBJECT
  public:
    explicit TFormListaAdvogados(QWidget* dono = nullptr);

    // The place of the name filter in the caller's statement.
    static const QString MarcadorFiltro;  // "--1"

    QLabel* lblLocalizar;
    TEdit* edtLocalizar;  // "Localizar:"
    QPushButton* btnLocalizar;
    TADOQuery* SqlAdvogados;
    TDataSource* dsAdvogados;
    TwwDBGrid* grdAdvogados;  // "OAB No.", "Advogado", "UF"

    // The choice, when Selecionado.
    QString Oab;
    int UfId = 0;
    int AdvogadoId = 0;
    QString NomeAdvogado;

    // The caller's statement as it stood when the form was shown.
    const QString& SqlSemFiltro() const { return sqlSemFiltro_; }

    // Handlers.
    void FormShow() override;
    virtual void SqlAdvogadosAfterScroll();
    // Narrows the list to the names that begin with the typed text; an
    // empty box brings the whole list back.
    void LocalizarClick() override;

  protected:
    void LerEscolha() override;
    QWidget* FocoAoMostrar() const override;

  private:
    void Reabrir(const QString& sql, const QString& inicioNome);

    QString sqlSemFiltro_;
};
