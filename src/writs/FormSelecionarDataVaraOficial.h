#pragma once

#include <QString>
#include <functional>

#include "framework/DialogoFiltroRelatorio.h"
#include "writs/RelatoriosMandados.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QWidget;
class TFormRelatorioBasico;
class TwwDBDateTimePicker;
class TwwDBLookupCombo;

// "Selecionar Data, Vara e Oficial de Justiça": the one filter of the eight
// writ reports. The opener sets the kind (TipoRelatorio) and its heading,
// and, from the bailiff's own menu, the bailiff (OficialJusticaFixo); each
// "&Imprimir" checks the filter, runs and previews one report, and the
// dialog stays open for the next until "&Cancelar".
class TFormSelecionarDataVaraOficial : public TDialogoFiltroRelatorio {
    Q_OBJECT
  public:
    explicit TFormSelecionarDataVaraOficial(QWidget* dono = nullptr);

    // The user works for the central of writs (its menu shows), read at show.
    bool CentralMandados = false;
    // A bailiff's id when the bailiff's menu opened the dialog; empty otherwise.
    QString OficialJusticaFixo;
    int TipoRelatorio = 0;
    // The office is free to choose even for a clerk of one office.
    bool SecretariaLivre = false;

    // What the preview is (tests show nothing) and how a written file is
    // opened in its program.
    std::function<void(TFormRelatorioBasico&)> Mostrar;
    std::function<void(const QString& arquivo)> AbrirArquivo;

    QLabel* lblTipoRelatorio;
    QLabel* lblSecretaria;
    TwwDBLookupCombo* intSecretariaId;
    QCheckBox* CkSecretaria;
    QLabel* lblOficial;
    TwwDBLookupCombo* intOficialJusticaId;
    QCheckBox* ckOficial;
    QLabel* lblMandados;
    QRadioButton* rdBtnUrgente;
    QRadioButton* rdBtnTodos;
    QWidget* pnlPeriodo;
    QLabel* lblPeriodo;
    QRadioButton* rbMovimentacao;
    QRadioButton* rbDistribuicao;
    TwwDBDateTimePicker* DataInicial;
    TwwDBDateTimePicker* DataFinal;
    QCheckBox* chkSituacaoAtual;
    QWidget* pnlDocumentoGrupo;
    QCheckBox* chkDocGrupoTodos;
    TwwDBLookupCombo* intDocumentoGrupoId;
    QWidget* pnlSituacao;
    QCheckBox* chkSituacaoTodas;
    TwwDBLookupCombo* intMandadoHistoricoSituacaoId;
    QPushButton*& btnPesquisar = btnImprimir;

    // What each kind's opener sets before the dialog shows: the kind, its
    // heading and the controls the kind does not use.
    void PrepararTipo(int tipo, const QString& titulo);
    // The bailiff of the logged-on user, when he is one: fixed in the dialog.
    void FixarOficialDoUsuario();

    void FormShow() override;
    void btnImprimirClick() override;
    void CkSecretariaClick();
    void ckOficialClick();

    // The filter as the controls hold it.
    relatorio_mandados::DadosFiltroMandados Dados() const;
    relatorio_mandados::FiltroMandados Filtro() const;

  private:
    void Exportar(TFormRelatorioBasico& relatorio);
};
