/*
 * A scope guard over six static hooks of three form classes. Member initialisers copy the current
 * hooks, the constructor body then runs the installer, and the destructor writes the copies back.
 * Guards that overlap must end in reverse order of creation, as nested scopes do, or an older copy
 * is overwritten by a newer one.
 */
#pragma once

#include "framework/FormBasicoProcesso.h"
#include "records/FormEscolherProcessoNovo2.h"
#include "records/FormResumoProcesso.h"
#include "records/InstalacaoRegistros.h"

// Installs the case records' openers as the program does at start-up, for
// one test, and puts back what was there before when it ends.
class AberturasRegistrosInstaladas {
  public:
    AberturasRegistrosInstaladas() { InstalarAberturasRegistros(); }
    ~AberturasRegistrosInstaladas() {
        TFormBasicoProcesso::AbrirResumoProcesso = resumo_;
        TFormBasicoProcesso::AbrirLocalizacaoProcesso = localizacao_;
        TFormBasicoProcesso::EntregarProcessoEscolhido = entregar_;
        TFormResumoProcesso::ImprimirCapaProcesso = capa_;
        TFormResumoProcesso::AbrirCadastroPartes = partes_;
        TFormEscolherProcessoNovo2::AlterarCadastroParte = parte_;
    }
    // A copied guard would write the same hooks back a second time, at its own end.
    AberturasRegistrosInstaladas(const AberturasRegistrosInstaladas&) = delete;
    AberturasRegistrosInstaladas& operator=(const AberturasRegistrosInstaladas&) = delete;

  private:
    // decltype follows each hook's declared type. A further hook needs both a copy here and a line
    // in the destructor.
    decltype(TFormBasicoProcesso::AbrirResumoProcesso) resumo_ =
        TFormBasicoProcesso::AbrirResumoProcesso;
    decltype(TFormBasicoProcesso::AbrirLocalizacaoProcesso) localizacao_ =
        TFormBasicoProcesso::AbrirLocalizacaoProcesso;
    decltype(TFormBasicoProcesso::EntregarProcessoEscolhido) entregar_ =
        TFormBasicoProcesso::EntregarProcessoEscolhido;
    decltype(TFormResumoProcesso::ImprimirCapaProcesso) capa_ =
        TFormResumoProcesso::ImprimirCapaProcesso;
    decltype(TFormResumoProcesso::AbrirCadastroPartes) partes_ =
        TFormResumoProcesso::AbrirCadastroPartes;
    decltype(TFormEscolherProcessoNovo2::AlterarCadastroParte) parte_ =
        TFormEscolherProcessoNovo2::AlterarCadastroParte;
};
