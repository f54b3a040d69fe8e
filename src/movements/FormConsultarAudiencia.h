#pragma once

#include <functional>

#include "framework/CondicaoConsultaRegras.h"
#include "framework/FormBasico.h"

// "Consultar Audiências": the district's hearings that a condition built in
// the query-condition dialog (group "Audiencia") chooses; a double click
// opens the hearing in the hearing form. Conditions may name the case's
// parties and lawyers, so the statement joins them (hence the distinct).
class TFormConsultarAudiencia : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormConsultarAudiencia(QWidget* dono = nullptr);

    TwwDBGrid* dbgAudiencias;
    // The statement as designed, kept when the form is shown; every search
    // starts again from it.
    TEdit* edtSqlInicial;

    // Opens the hearing of a row in the hearing form; installed by the shell
    // so that a test can see what would open.
    static std::function<void(QWidget* dono, int processoId, int audienciaId)> AbrirAudiencia;

    void FormShow() override;
    void LocalizarClick() override;
    // The tool bar's "Consultar" searches the hearings too: this form has no
    // case of its own for the case chooser to pick.
    void ConsultarClick() override;
    void dbgAudienciasDblClick();

    // Runs the designed statement with a condition of the dialog (its
    // values bound), limited to the session's district.
    void Pesquisar(const QString& condicao, const ValoresCondicao& valores);
    // Lists every hearing of the session's district, newest first: what the
    // clerk sees before (or instead of) a condition.
    void ListarDaComarca();
};
