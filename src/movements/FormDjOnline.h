#pragma once

#include <QList>

#include "framework/FormBasico.h"
#include "platform/DiarioOnline.h"

class QTextBrowser;

// "Publicação no DJ": the journal publications of one movement, newest
// first, one at a time through the record navigator; nothing is edited here.
// The form that opens it hands in the movement through CarregarPublicacoes.
class TFormDjOnline : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormDjOnline(QWidget* dono = nullptr);

    // How long the journal may take to list its matter types.
    int TempoLimiteMs = 30000;

    QLabel* lblDtaInicio;
    QLabel* dtainicio;
    QLabel* dtafim;  // the journal's dates: kept, not shown
    QLabel* dtaintermediaria1;
    QLabel* dtaintermediaria2;
    QLabel* lblTipoDocumento;
    QLabel* strtipodocumento;
    QLabel* lblNome;
    QLabel* strnome;
    QLabel* lblNumero;
    QLabel* strnumero;
    QLabel* lblCodigoPublicacao;
    QLabel* intdiarioonlineid;
    QTextBrowser* Navegador;

    QList<diario::TipoMateria> TiposMateria;

    void FormShow() override;
    void SqlPrincipalAfterScroll() override;
    // The matter types and the movement's publications.
    void CarregarPublicacoes(int movimentoId);
};
