/*
 * Fills static callback members of the base form and of two record forms with the functions that
 * open the other windows, so those forms can call them through the members alone. It has to run
 * before any of these callbacks is used.
 */
#include "records/InstalacaoRegistros.h"

#include <QApplication>
#include <memory>

#include "framework/FormBasicoProcesso.h"
#include "records/AberturasCadastroParte.h"
#include "records/FormEscolherProcessoNovo2.h"
#include "records/FormLocalizacaoProcesso.h"
#include "records/FormResumoProcesso.h"
#include "records/ImpressaoCapaProcesso.h"

void InstalarAberturasRegistros() {
    TFormBasicoProcesso::AbrirResumoProcesso = [](QWidget* dono, const QString& processoId,
                                                  int comarcaId) {
        // The unique_ptr destroys the dialog as soon as exec returns, instead of leaving it to its
        // parent.
        auto resumo = std::make_unique<TFormResumoProcesso>(dono);
        resumo->SqlProcesso->Close();
        // The parameters go by position, case first and district second, and must be set before
        // Open runs the query.
        resumo->SqlProcesso->Params(0) = processoId;
        resumo->SqlProcesso->Params(1) = QString::number(comarcaId);
        resumo->SqlProcesso->Open();
        resumo->exec();
    };
    TFormBasicoProcesso::AbrirLocalizacaoProcesso = [](QWidget* dono, const QString& processoId,
                                                       const QString& comarcaId) {
        FormCriado<TFormLocalizacaoProcesso> localizacao =
            TFormModelo::Criar<TFormLocalizacaoProcesso>(dono);
        // Text that is not a number becomes 0 here, with no message.
        localizacao->AbrirProcesso(processoId.trimmed().toInt());
        localizacao->intMunicipioComarcaId->setText(comarcaId);
        localizacao->exec();
    };
    TFormBasicoProcesso::EntregarProcessoEscolhido = [](int processoId) {
        // With no choice form to receive it, the number is dropped.
        if (TFormEscolherProcessoNovo2* escolha = FormEscolherProcessoNovo2())
            escolha->ProcessoEscolhido = processoId;
    };
    // The previews belong to the window the user is working in.
    TFormResumoProcesso::ImprimirCapaProcesso = [](int processoId) {
        // The active window is looked up at each call, not at installation; it is null when no
        // window of the application has the focus.
        ImprimirCapaProcesso(QApplication::activeWindow(), processoId);
    };
    TFormResumoProcesso::AbrirCadastroPartes = AbrirCadastroPartesDoProcesso;
    TFormEscolherProcessoNovo2::AlterarCadastroParte = AbrirCadastroDaParte;
}
