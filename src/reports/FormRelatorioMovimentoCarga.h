#pragma once

#include <QDate>
#include <optional>

#include "framework/FormRelatorioBasico.h"

// What the carga and vista list is asked for; an empty optional is "all".
struct FiltroCargaVista {
    std::optional<QDate> inicio;
    std::optional<QDate> fim;
    std::optional<int> destinatario;
    std::optional<int> competencia;
    std::optional<int> natureza;
    std::optional<int> classe;
    std::optional<int> tipoAcao;
    int diasMinimos = 0;
};

// "RELATÓRIO DE PROCESSOS EM  CARGA/VISTA": the cases of the session's
// registry office still out with an addressee, a page per addressee.
class TFormRelatorioMovimentoCarga : public TFormRelatorioBasico {
  public:
    TFormRelatorioMovimentoCarga();

    void Preparar(const FiltroCargaVista& filtro);

    relatorio::Texto* Periodo;
    relatorio::Texto* Vara;
    relatorio::Texto* TipoMovimento;
    relatorio::Grupo* porDestinatario;
};
