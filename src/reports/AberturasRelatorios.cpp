#include "reports/AberturasRelatorios.h"

#include "framework/AbridoresMenu.h"
#include "reports/FormSelecaoProcessoCargaVista.h"
#include "reports/FormSelecionaDataProtocolo.h"
#include "reports/FormSelecionaRelatorioCNJ.h"
#include "reports/FormSelecionarParte.h"
#include "reports/FormSelecionarParte2.h"
#include "reports/FormSelecionarProcessosParados.h"
#include "reports/frmMain.h"

namespace {

// A dialog that lives on the stack while it is shown.
template <class TDialogo>
AbridorItem Dialogo() {
    return [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
        TDialogo dialogo(j.JanelaPrincipal());
        dialogo.exec();
    };
}

// The reception reports' period dialog, of one kind and with its title.
AbridorItem Protocolo(int tipo, const QString& titulo) {
    return [tipo, titulo](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
        TFormSelecionaDataProtocolo dialogo(j.JanelaPrincipal());
        dialogo.TipoRelatorio = tipo;
        dialogo.lblTipoRelatorio->setText(titulo);
        dialogo.exec();
    };
}

}  // namespace

void RegistrarAberturasRelatorios(AbridoresMenu& a) {
    // The party case reports: the dialog searches and prints itself.
    a.Registrar(QStringLiteral("TFormSelecionarParte"), AbrirCriado<TFormSelecionarParte>());
    a.Registrar(QStringLiteral("TFormSelecionarParte2"), AbrirCriado<TFormSelecionarParte2>());
    a.Registrar(QStringLiteral("TFormSelecionarProcessosParados"),
                Dialogo<TFormSelecionarProcessosParados>());
    // The reception reports: counts (1) or the relation of cases (2).
    for (const char* nome : {"RelatrioQuantitativodeProcessosporSetor1Click",
                             "RelatrioQuantitativodeProcessosporSetor2Click",
                             "RelatrioQuantitativodeProcessosporSecretaria1Click",
                             "RelatrioQuantitativodeProcessosporSecretaria2Click",
                             "RelatrioQuantitativodeProcessosporSecretaria3Click"})
        a.Registrar(
            QString::fromLatin1(nome),
            Protocolo(1, QStringLiteral("Relatório Quantitativo de Processos por Secretaria")));
    for (const char* nome :
         {"RelaodeProcessosporSetor1Click", "RelaodeProcessosporSecretaria2Click",
          "RelaodeProcessosporSecretaria3Click", "RelaodeprocessosporSecretaria1Click"})
        a.Registrar(QString::fromLatin1(nome),
                    Protocolo(2, QStringLiteral("Relação de Processos por Secretaria")));
    // The cases still with the judge, by days since their conclusion.
    a.Registrar(QStringLiteral("TFormSelecionaRelatorioCNJ"),
                Dialogo<TFormSelecionaRelatorioCNJ>());
    a.Registrar(QStringLiteral("TformSelecaoProcessoCargaVista"),
                Dialogo<TformSelecaoProcessoCargaVista>());
    // The report generator's designer, for every profile: what each may see,
    // save or delete there the database decides.
    a.Registrar(QStringLiteral("TfrmMain"),
                [](ServicosJanelaPrincipal& j, const ItemMenuPrincipal&) {
                    TfrmMain form(j.JanelaPrincipal());
                    form.setWindowState(form.windowState() | Qt::WindowMaximized);
                    form.exec();
                });
}
