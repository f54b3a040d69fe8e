#pragma once

#include <QByteArray>
#include <memory>

#include "framework/FormRelatorioBasico.h"
#include "writs/RelatoriosMandados.h"

// The pages of the eight writ reports. Each takes the filter (Preparar): its
// statement, its title and the lines under the title (office, kind of writ,
// period); the groups, totals and computed fields are its own.
class TFormRelatorioMandados : public TFormRelatorioBasico {
  public:
    TFormRelatorioMandados();

    // The lines under the title.
    relatorio::Banda* bndFiltro;
    relatorio::Texto* lblSecretaria;
    relatorio::Texto* TipoMandado;
    relatorio::Texto* lblPeriodo;

    virtual void Preparar(const relatorio_mandados::FiltroMandados& filtro);

  protected:
    // The column headings of a group's header, at the given height.
    static void Cabecalhos(relatorio::Banda& banda, double y,
                           std::initializer_list<std::pair<const char*, double>> titulos);
};

// 1. Writs of each bailiff by zone.
class TFormRelatorioOficiaisJusticaMandados : public TFormRelatorioMandados {
  public:
    TFormRelatorioOficiaisJusticaMandados();
    void Preparar(const relatorio_mandados::FiltroMandados& filtro) override;
};

// 2. Writs not yet back from their bailiff.
class TFormRelatorioSecretariaMandadosNaoDevolvidos : public TFormRelatorioMandados {
  public:
    TFormRelatorioSecretariaMandadosNaoDevolvidos();
};

// 3. Writs of each bailiff, one by one.
class TFormRelatorioOficiaisJusticaMandadosUrgentes : public TFormRelatorioMandados {
  public:
    TFormRelatorioOficiaisJusticaMandadosUrgentes();
};

// 4. Recipients served and not served, per bailiff.
class TFormRelatorioQuantidadePartesIntimadas : public TFormRelatorioMandados {
  public:
    TFormRelatorioQuantidadePartesIntimadas();
    relatorio::Texto* SomaTotal;
    void QuickRepBeforePrint() override;

  private:
    // Both counts of every printed line, added as the lines print.
    double somaTotal_ = 0;
};

// 5. Writs handed to the bailiffs.
class TFormRelatorioExpedienteEntregueOficial : public TFormRelatorioMandados {
  public:
    TFormRelatorioExpedienteEntregueOficial();
};

// 6. Writs of each office by situation.
class TFormRelatorioSituacaoMandadosVara : public TFormRelatorioMandados {
  public:
    TFormRelatorioSituacaoMandadosVara();
    void Preparar(const relatorio_mandados::FiltroMandados& filtro) override;
};

// 7. Writs of each bailiff by situation, office by office.
class TFormRelatorioExpedienteOficialJustica : public TFormRelatorioMandados {
  public:
    TFormRelatorioExpedienteOficialJustica();
    relatorio::Texto* strCartorio;
    void Preparar(const relatorio_mandados::FiltroMandados& filtro) override;
};

// 8. The writs each bailiff brought back, with the days he kept them; the
// same rows go to the spreadsheet file.
class TFormRelatorioProdutividadePorOficialJustica : public TFormRelatorioMandados {
  public:
    TFormRelatorioProdutividadePorOficialJustica();
    void Preparar(const relatorio_mandados::FiltroMandados& filtro) override;
    // The file's bytes for the rows of the open query: the header line,
    // then one line a writ.
    QByteArray ConteudoCsv();
};

// The report of a kind; throws std::logic_error outside 1 to 8.
std::unique_ptr<TFormRelatorioMandados> NovoRelatorioMandados(int tipo);
