#pragma once

#include "framework/FormModelo.h"
#include "penal/EscolhaProcessoVECRegras.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class TEntradaNumeroProcesso;

// "Escolher Processo VEC": finds an execution case of the district by its
// number, by the sentenced person's name or alias, or by its case of origin
// (unique or old number), and hands its id back (ProcessoEscolhido). Ids
// travel in the lines' data, not in their text. Reads only.
class TFormEscolherProcessoVEC : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormEscolherProcessoVEC(QWidget* dono = nullptr);

    // -1 until a case is chosen; set again at every showing.
    int ProcessoEscolhido = -1;
    // Set by the close button or F12: the opener's loop ends.
    bool Cancelado = false;

    escolha_vec::Modo ModoAtual() const { return modo_; }
    // The number of execution-case lines listed.
    int Contagem() const { return contagem_; }

    QPushButton* btnProcessoVEC;
    QPushButton* btnSentenciado;
    QPushButton* btnVulgo;
    QPushButton* btnProcessoConhecimento;
    QPushButton* btnPesquisar;
    QPushButton* btnSelecionar;
    QLabel* lblPesquisa;
    QLineEdit* edtPesquisa;
    TEntradaNumeroProcesso* entradaNumero;
    QRadioButton* rbTodos;
    QRadioButton* rbTramitando;
    QRadioButton* rbArquivado;
    QLabel* lblCabecalho;
    QTreeWidget* tvProcessos;
    QLabel* lblContagem;

    void EscolherModo(escolha_vec::Modo modo);
    void btnPesquisarClick();
    void btnSelecionarClick();

    void FormShow() override;
    void FecharClick() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

  private:
    QString TextoPesquisa() const;
    escolha_vec::Situacao SituacaoEscolhida() const;
    void Escolher(int id);

    escolha_vec::Modo modo_ = escolha_vec::Modo::NumeroVEC;
    bool modoDefinido_ = false;
    int contagem_ = 0;
};
