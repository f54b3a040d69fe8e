#pragma once

#include "framework/FormBasico.h"

class QLabel;
struct Recusa;

// The catalogue of legal articles: each row an article of a law, optionally
// with a paragraph. New articles are numbered as the largest key plus one,
// read and written under the table's lock so that two workstations never
// take the same key.
class TFormCadastrarArtigo : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormCadastrarArtigo(QWidget* dono = nullptr);

    TwwDBEdit* intArtigoId;  // hidden; the record key
    QLabel* lblLei;
    TwwDBLookupCombo* intLeiId;
    QLabel* lblNumeroArtigo;
    TwwDBEdit* strNumeroArtigo;
    QLabel* lblNumeroParagrafo;
    TwwDBEdit* strNumeroParagrafo;

    // Handlers.
    void FormCreate() override;
    void SalvarClick() override;

  protected:
    QString TabelaNumerada() const override { return QStringLiteral("tblArtigo"); }

  private:
    void MostrarRecusa(const Recusa& recusa);
};
