#pragma once

#include <QList>
#include <QString>

#include "framework/FormRelatorioBasico.h"

// The heading the batch reports share below the title: the date, the
// registry office, the user, the judge and the justification of the batch.
// Preparar fills the office and the user from the database.
class TCabecalhoLote {
  public:
    explicit TCabecalhoLote(TFormRelatorioBasico& relatorio);

    relatorio::Texto* lblData;
    relatorio::Texto* lblCartorio;
    relatorio::Texto* lblUsuario;
    relatorio::Texto* lblJuiz;
    relatorio::Texto* lblJustificativa;

    // The office's name and "login - name" of the user.
    void Preparar(int comarcaId, int cartorioId, int usuarioId, const QString& juiz,
                  const QString& justificativa);
    // Where the heading ends on the page header band.
    static constexpr double kFim = 52;
};

// "PROCESSOS ARQUIVADOS EM LOTE": the cases of a batch archive of the
// user's office, in two groups (definitive, provisional), each case with its
// newest location.
class TFormRelatorioProcessosArquivadosEmLote : public TFormRelatorioBasico {
  public:
    TFormRelatorioProcessosArquivadosEmLote();

    TCabecalhoLote cabecalho;

    // Binds both groups' cases, the office and the district, and opens.
    void Abrir(int comarcaId, int cartorioId, const QList<int>& definitivos,
               const QList<int>& provisorios);
};
