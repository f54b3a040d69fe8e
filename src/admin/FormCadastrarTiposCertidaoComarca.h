#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "framework/FormBasicoAdministracao.h"
#include "framework/Recusa.h"

class QToolButton;

// What a new configuration of a certificate kind needs: the kind and both
// templates, and a kind the district has not configured yet.
struct DadosTipoCertidaoComarca {
    bool novo = false;
    QString tipo;
    QString negativa;
    QString positiva;
    bool jaConfigurado = false;  // fetched by the handler for a new row
};
std::optional<Recusa> RecusaTipoCertidaoComarca(const DadosTipoCertidaoComarca& dados);

// A template the operator chose.
struct ModeloEscolhido {
    int id = 0;
    QString titulo;
};

// "Tipos de certidão": which templates the session district answers each
// certificate kind with, the negative and the positive one, chosen only
// through the template picker.
class TFormCadastrarTiposCertidaoComarca : public TFormBasicoAdministracao {
    Q_OBJECT
  public:
    explicit TFormCadastrarTiposCertidaoComarca(QWidget* dono = nullptr);

    TwwDBEdit* intTipoCertidaoComarcaId;  // hidden; the key
    TwwDBEdit* intMunicipioId;            // hidden; the session district
    TwwDBLookupCombo* intTipoCertidaoId;
    TwwDBLookupCombo* intDocumentoModeloId_negativa;
    TwwDBLookupCombo* intDocumentoModeloId_positiva;
    QToolButton* btnModeloNegativa;
    QToolButton* btnModeloPositiva;

    // The template picker of the sector's templates; installed by the
    // program (the templates' screens live in another part of it). Nothing
    // when the operator chose none.
    static std::function<std::optional<ModeloEscolhido>(QWidget* dono)> EscolherModelo;

    void FormShow() override;
    void SalvarClick() override;
    void btnModeloNegativaClick();
    void btnModeloPositivaClick();

  private:
    void CarregarListas();
    void EscolherPara(TwwDBLookupCombo& modelo);
};
