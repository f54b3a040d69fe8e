#pragma once

#include <QList>
#include <optional>

#include "framework/FormBasico.h"
#include "framework/Recusa.h"

class QLabel;

// The settlement needs at least one marked case.
std::optional<Recusa> RecusaQuitarProcessos(qsizetype selecionados);

// "Quitação de Processos Baixados com Custas Pendentes": the written-off
// cases of the user's registry office whose costs were pending; the clerk
// marks some (a double click or space) and saves them as settled, in one
// statement over their ids.
class TFormQuitarProcessosCustasPendentes : public TFormBasico {
    Q_OBJECT
  public:
    explicit TFormQuitarProcessosCustasPendentes(QWidget* dono = nullptr);

    TwwDBGrid* gridProcessos;
    QLabel* lblNota;
    QLabel* lblSelecionados;

    // The marked cases, in the order they were marked.
    QList<int> Selecionados() const { return selecionados_; }
    // Marks or unmarks the current case.
    void AlternarSelecao();

    // Handlers.
    void FormShow() override;
    void SalvarClick() override;
    void LocalizarClick() override;
    // The find step after its dialog: a number is sought among the ids, any
    // other text among the unique numbers, both as a prefix.
    bool LocalizarTexto(const QString& texto);

  private:
    void LerProcessos();
    void MostrarSelecionados();
    QList<int> selecionados_;
};
