#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/db/Query.h"
#include "platform/relatorio/Relatorio.h"

class QWidget;

// The simple delivery receipt of a case (Letter paper, no bar code): the
// case's numbers, distribution, parties, court and office, slip and
// observation, with the legal-aid and secrecy marks. The caller creates it,
// sets IdProcesso, may set the title (Titulo), prints or previews it and
// frees it. Every layout reads the case again for the session's district;
// a redistribution prints "PROTOCOLO DE ENTREGA - REDISTRIBUIÇÃO" with its
// reason as observation, whatever title the caller set.
class TformComprovante {
  public:
    TformComprovante();
    virtual ~TformComprovante();
    TformComprovante(const TformComprovante&) = delete;
    TformComprovante& operator=(const TformComprovante&) = delete;

    int IdProcesso = 0;
    // The case row: "intProcessoId" and "intMunicipioComarcaId".
    Query SqlProcesso;
    relatorio::Relatorio rel;
    // The title of the (first) copy.
    relatorio::Texto* Titulo;

    relatorio::Documento Gerar();
    void Visualizar(QWidget* pai = nullptr);
    // Through the printer dialog (false when cancelled) or straight to the
    // default printer. Failures throw ErroRelatorio (or ErroBanco).
    bool Imprimir(bool escolherImpressora = true, QWidget* pai = nullptr);
    void SalvarPdf(const QString& arquivo);

  protected:
    // One copy per suffix, down the page; the copies' elements carry the
    // suffix in their names (Titulo + suffix, lblDataImpressao + suffix...).
    explicit TformComprovante(const QStringList& sufixos);

    struct Copia {
        relatorio::Texto* titulo;
        relatorio::Texto* dataImpressao;
        relatorio::Texto* usuario;
        relatorio::Texto* assistencia;
        relatorio::Texto* segredo;
        relatorio::Texto* cartorio;
        relatorio::Texto* observacao;
    };
    std::vector<Copia> copias_;

  private:
    void QuickRepBeforePrint();
};
