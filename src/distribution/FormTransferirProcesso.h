#pragma once

#include <array>

#include "distribution/TransferenciaRegras.h"
#include "framework/FormBasico.h"

class QLabel;
class QPushButton;
class QTabWidget;

// "Transferência de Processos": moves the current distributions of the
// district from one judge, clerk or bailiff to another (one page each),
// through fnTransferirDistribuicoes. Each side lists its person's cases in
// progress, 200 at a time.
class TFormTransferirProcesso : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormTransferirProcesso(QWidget* dono = nullptr);

    // One side of a page: the person, the person's cases in progress.
    struct Lado {
        TwwDBLookupCombo* pessoa = nullptr;
        TADOQuery* pessoas = nullptr;
        TADOQuery* processos = nullptr;
        TwwDBGrid* grade = nullptr;
        QPushButton* pesquisar = nullptr;
        QPushButton* mais = nullptr;
        QLabel* total = nullptr;
        int limite = kPassoTransferencia;
        QString ultimaPessoa;
    };
    static constexpr int kOrigem = 0;
    static constexpr int kDestino = 1;

    QTabWidget* pgTransferencia;
    std::array<std::array<Lado, 2>, 3> Lados;
    Lado& LadoDe(PaginaTransferencia pagina, int lado) {
        return Lados[static_cast<int>(pagina)][lado];
    }
    PaginaTransferencia PaginaAtiva() const;

    void FormShow() override;
    void InserirClick() override;
    void SalvarClick() override;
    // The search of one side (its search button, Enter in its combo).
    void Pesquisar(PaginaTransferencia pagina, int lado);
    // "Mostrar estes e próximos 200 processos".
    void MaisProcessos(PaginaTransferencia pagina, int lado);

  private:
    void CriarPagina(PaginaTransferencia pagina);
    void AbrirProcessos(PaginaTransferencia pagina, int lado, const QVariant& pessoa);
    void PessoaMudou(PaginaTransferencia pagina, int lado);
    void LimparEscolhas();
};
