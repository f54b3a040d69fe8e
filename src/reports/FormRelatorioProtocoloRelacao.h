#pragma once

#include <QDate>
#include <optional>

#include "framework/FormRelatorioBasico.h"

// The choices of the reception reports. Status 0: cases received by the
// session's sector; 1: sent to it and not received; 2: sent by it and
// received. `outroSetor` is the other sector (none: any).
struct FiltroProtocolo {
    QDate inicio;
    QDate fim;
    int status = 0;
    std::optional<int> outroSetor;
    int setorSessao = 0;
    QString nomeSetorSessao;
    bool mostrarPartes = true;

    std::optional<int> Origem() const {
        return status == 2 ? std::optional<int>(setorSessao) : outroSetor;
    }
    std::optional<int> Destino() const {
        return status == 2 ? outroSetor : std::optional<int>(setorSessao);
    }
    QString LinhaSetor() const;
    QString LinhaStatus() const;
};

// "RELAÇÃO DE PROCESSOS VIA PROTOCOLO ELETRÔNICO": the same cases, one line
// per case with its parties, grouped by the other sector.
class TFormRelatorioProtocoloRelacao : public TFormRelatorioBasico {
  public:
    TFormRelatorioProtocoloRelacao();

    void Preparar(const FiltroProtocolo& filtro);

    relatorio::Texto* lblPeriodo;
    relatorio::Texto* lblSetor;
    relatorio::Texto* lblStatus;
    relatorio::Banda* bandaPartes;
};
