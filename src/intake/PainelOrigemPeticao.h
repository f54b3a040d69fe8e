#pragma once

#include <QList>
#include <QObject>
#include <QString>

struct EntradaDistribuicao;
class QLabel;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TEdit;
class TEventosControles;
class TwwDBEdit;
class TwwDBLookupCombo;

// The case a petition from another district or term comes from, on the general page: its old
// number, its unique number typed in six parts (whose check digits the database verifies), its
// district and term. Shown only while the petition comes from elsewhere. It builds and owns
// its controls on two lines it adds to the page's column; choosing the district and term is
// the form's, which reads the term's list again.
class TPainelOrigemPeticao : public QObject {
    Q_OBJECT
  public:
    TPainelOrigemPeticao(QWidget* aba, QVBoxLayout* coluna, TEventosControles& eventos);

    QLabel* lblNumeroProcesso;
    TwwDBEdit* intNumeroProcesso;
    QLabel* lblNumeroUnicoOrigem;
    TEdit* edPesquisa2;
    TEdit* edDV2;
    TEdit* edAno2;
    TEdit* edJ2;
    TEdit* edTR2;
    TEdit* edUO2;
    QList<QLabel*> SeparadoresOrigem;
    QToolButton* btnChecarProcessoNumeroUnico;
    QLabel* lblComarcaOrigem;
    TwwDBLookupCombo* intMunicipioComarcaOrigemId;
    QLabel* lblTermoOrigem;
    TwwDBLookupCombo* IntMunicipioTermoOrigemId;

    // Everything emptied, and shown or hidden.
    void Mostrar(bool visivel);
    // The origin's unique number as the distribution receives it:
    // sequence "-" check digits "." year "." segment "." court "." origin.
    QString NumeroUnicoOrigem() const;
    // What the distribution takes of the case of origin.
    void LerEntrada(EntradaDistribuicao& e) const;
    // A unique number typed and not yet checked.
    bool NumeroUnicoPendente() const;

    void edPesquisa2Change();
    void edPesquisa2Exit();
    // Each part's length, then the check digits as the database computes them; a failure is
    // told, and a number that passes needs no check again.
    void btnChecarProcessoNumeroUnicoClick();

  private:
    QList<TEdit*> PartesOrigem() const;
};
