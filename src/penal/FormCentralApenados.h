#pragma once

#include <QString>
#include <functional>

#include "framework/FormBasicoVEC.h"

class QComboBox;
class TFormRelatorioBasico;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "Central de Apenados": everything the district holds about one convict,
// loaded from the convict id the convict loop puts into intApenadoId. The
// convict's data and sentence, the benefit dates the database computes, the
// linked parties, the execution cases with where their files lie, the
// movements, covers and certificates, and the report shortcuts. It writes
// nothing itself but the deletion of a certificate: "Nova" opens the
// movement of the convict, "&Localização" the location of the current case,
// the covers' and certificates' buttons their forms, and each closes by
// reloading what it changed.
class TFormCentralApenados : public TFormBasicoVEC {
    Q_OBJECT
  public:
    explicit TFormCentralApenados(QWidget* dono = nullptr);

    QToolButton* Editar;
    QGroupBox* grpApenado;
    QLineEdit* intApenadoId;  // the convict's id as text (yellow, read-only)
    QTabWidget* pgCentral;
    QWidget* tsResumoPena;
    QWidget* tsBeneficios;
    QWidget* tsVinculacoes;
    QWidget* tsProcessos;
    QWidget* tsMovimentacoes;
    QWidget* tsCapas;
    QWidget* tsGuias;
    QWidget* tsAtestados;
    QWidget* tsRelatorios;

    TADOQuery* sqlBeneficiosPena;
    TADOQuery* sqlProcessoVEC;
    TADOQuery* sqlVinculados;
    TADOQuery* sqlMovimentacao;
    TADOQuery* sqlLocalizacao;
    TADOQuery* sqlProcessoVECCapa;
    TADOQuery* sqlProcessoVECAtestado;
    TwwDBGrid* grdVinculados;
    TwwDBGrid* grdProcessos;
    TwwDBGrid* grdLocalizacao;
    TwwDBGrid* grdMovimentacao;
    TwwDBGrid* grdCapas;
    TwwDBGrid* grdAtestados;

    QPushButton* btnRelatorioBeneficios;
    QPushButton* btVincular;
    QPushButton* btDesvincular;
    QPushButton* btnRelatorioVinculacoes;
    QPushButton* btNovoProcesso;
    QPushButton* btnRelatorioProcessos;
    QPushButton* btEditarProcesso;
    QPushButton* btMovimentarProcesso;
    QPushButton* BitBtn2;  // "Processo de Origem"
    QPushButton* BitBtn1;  // "Processo VEC"
    QPushButton* btnLocalizacao;
    QPushButton* btMovimentarApenado;  // "Nova"
    QPushButton* btnRelatorioMovimentacoes;
    QPushButton* btnNovaCapa;
    QPushButton* btnApagarCapa;
    QPushButton* btnCopiarCapa;
    QPushButton* btnEditarCapa;
    QPushButton* btnImprimirCapa;
    QPushButton* btnNovoAtestado;
    QPushButton* btnApagarAtestado;
    QPushButton* btnCopiarAtestado;
    QPushButton* btnEditarAtestado;
    QPushButton* btnImprimirAtestado;
    QComboBox* cbRelatorioGeral;
    QComboBox* cbRelatorioIndividual;
    QComboBox* cbRelatorioEstatisticoNominal;
    QComboBox* cbRelatorioEstatisticoQuantitativo;
    QPushButton* btnImprimirGeral;
    QPushButton* btnImprimirIndividual;
    QPushButton* btnImprimirNominal;
    QPushButton* btnImprimirQuantitativo;

    // The movement report's dialog, which the general reports list also
    // runs; installed by the layer that has it. Without it that line prints
    // nothing and its button stays disabled.
    static std::function<void(QWidget* dono)> AbrirRelatorioMovimentacao;
    // The location of an execution case (case id, district), the convict's
    // register and the cover data form (convict, cover id, mode 'E' or 'N');
    // each installed by the layer that has it.
    static std::function<void(QWidget* dono, int processoVECId, int comarcaId)> AbrirLocalizacao;
    static std::function<void(QWidget* dono, int apenadoId)> AbrirCadastroApenado;
    static std::function<void(QWidget* dono, int apenadoId, int capaId, QChar modo)> AbrirCapa;

    // Shows a list the central prints of the convict; the preview unless a
    // caller sets another.
    std::function<void(TFormRelatorioBasico&)> MostrarRelatorio;

    // The text of a field of the convict pages (by its control's name).
    QString TextoDe(const QString& nome) const;
    // The convict's id, 0 when none is loaded.
    int ApenadoId() const;

    void FormCreate() override;
    void FormShow() override;
    void InserirClick() override;
    void LocalizarClick() override;
    // Reads the convict of intApenadoId again, with every page.
    void CarregarApenado();
    void btMovimentarApenadoClick();
    void btNovoProcessoClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void btnLocalizacaoClick();
    void btnCopiarCapaClick();
    void btnEditarCapaClick();
    void btnImprimirCapaClick();
    void btnNovoAtestadoClick();
    void btnCopiarAtestadoClick();
    void btnEditarAtestadoClick();
    void btnApagarAtestadoClick();
    void btnImprimirAtestadoClick();
    void btnImprimirGeralClick();
    void btnImprimirIndividualClick();

  private:
    // A read-only field of the pages: its value comes from a column of the
    // convict row or, with `calculo`, of the benefit row.
    struct CampoPagina {
        QLineEdit* edit;
        bool calculo;
        QString coluna;
    };
    QLineEdit* NovoCampo(QWidget* pai, QGridLayout* g, int linha, int coluna, const QString& rotulo,
                         const char* nome, bool calculo = false, const char* colunaFonte = nullptr);
    QList<CampoPagina> campos_;

    void CriarInformacoes(QWidget* pai);
    void CriarResumo();
    void CriarBeneficios();
    void CriarListas();
    void CriarRelatorios();
    void AbrirLocalizacaoDoProcesso();
    void AtualizarRelatorioGeral();
    void AtualizarRelatorioIndividual();
    // The list of the loaded convict (0 parties, 1 cases, 2 movements,
    // 3 the benefit report).
    void ImprimirLista(int lista);
    void AbrirCapaSelecionada(QChar modo);
    // The selected certificate copied ('N') or edited ('E') in its form.
    void AbrirAtestadoSelecionado(QChar modo);
    int AtestadoSelecionado() const;
    void ReabrirAtestados();
};
