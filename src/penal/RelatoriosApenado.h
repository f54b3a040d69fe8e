#pragma once

#include <QString>
#include <functional>

#include "framework/FormRelatorioBasico.h"

class QWidget;

// The lists the convict central prints of the convict it shows: under the
// heading, the block "Informações do Apenado" of the convict's register, then
// one line per linked party, execution case or movement of the session's
// district, and the count.
class TFormRelatorioListaApenado : public TFormRelatorioBasico {
  public:
    // The list's statement binds :intApenadoId and :intMunicipioComarcaId.
    TFormRelatorioListaApenado(const QString& titulo, const QString& secao, const QString& sql,
                               bool paisagem);

    Query sqlApenado;
    relatorio::Texto* secao;

    // Reads the convict and the list.
    void Abrir(int apenadoId);
    // A column of the convict's register as the page shows it.
    relatorio::Formula CampoApenado(const char* coluna, bool data = false);

  private:
    QString sqlLista_;
};

// "RELATÓRIO DE PARTES VINCULADAS A APENADO" (portrait).
class TFormRelatorioListaDePartesVinculadas : public TFormRelatorioListaApenado {
  public:
    TFormRelatorioListaDePartesVinculadas();
};

// "RELATÓRIO DE PROCESSOS VINCULADOS A APENADO" (landscape).
class TFormRelatorioListaProcessosVinculados : public TFormRelatorioListaApenado {
  public:
    TFormRelatorioListaProcessosVinculados();
};

// "RELATÓRIO DE MOVIMENTAÇÕES DE APENADO" (landscape).
class TFormRelatorioListaMovimentacaoApenado : public TFormRelatorioListaApenado {
  public:
    TFormRelatorioListaMovimentacaoApenado();
};

// "RELATÓRIO DE BENFÍCIOS DE PENA" (portrait): the convict's sentence, the
// date of each benefit and the server's date and time of printing.
class TFormRelatorioBeneficioPenaApenado : public TFormRelatorioListaApenado {
  public:
    TFormRelatorioBeneficioPenaApenado();
    relatorio::Texto* impresso;
    void QuickRepBeforePrint() override;
};

namespace relatorios_apenado {

enum class Lista { Partes, Processos, Movimentacoes, Beneficios };

// Makes the list of the convict, previews it (or hands it to `mostrar`) and
// frees it; a failure reaches the clerk as "Não foi possível gerar o
// relatório." with the server's words. Answers whether it was shown.
bool Imprimir(QWidget* dono, Lista lista, int apenadoId,
              const std::function<void(TFormRelatorioBasico&)>& mostrar = {});

}  // namespace relatorios_apenado
