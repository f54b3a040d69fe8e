#pragma once

#include <QHash>
#include <QString>
#include <memory>

#include "framework/FormBasicoProcesso.h"

class Query;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// "Alterar Competência e Classe CNJ": sets or corrects the competence and the
// national class of one case, for the screens that find a case without a
// class. The class tree of the chosen competence is built from the paths of
// its classes, read in one statement; a search by code or by texts walks its
// hits on the tree. The save checks what the case's registry office may take
// and asks the reason of a class change; the procedure checks it all again
// under the case's lock.
class TFormAlterarCompetenciaClasseCNJ : public TFormBasicoProcesso {
    Q_OBJECT
  public:
    explicit TFormAlterarCompetenciaClasseCNJ(QWidget* dono = nullptr);
    ~TFormAlterarCompetenciaClasseCNJ() override;

    // The case the opener chose; a save for any other case is refused.
    int ProcessoEsperadoId = 0;
    // True once a change was saved: the opener reloads the case's class.
    bool ClasseAlterada = false;

    // Hands the window its district and case before it is shown.
    void Preparar(int comarcaId, int processoId);

    QGroupBox* grpClassificacao;
    QGroupBox* grpCompetencia;
    TEdit* intCompetenciaId;
    TwwDBLookupCombo* strCompetencia;
    QTreeWidget* ArvoreClasseCNJ;
    QPlainTextEdit* strClasseCNJDescricao;
    TEdit* strDispositivoLegal;
    TEdit* strArtigo;
    TEdit* strSigla;
    QPlainTextEdit* strGlossario;
    QPlainTextEdit* strMotivo;
    TEdit* intClasseCNJId;  // hidden
    TEdit* strClasseCNJ;    // hidden
    QGroupBox* grpPesquisa;
    TEdit* strValor;
    QRadioButton* rbCodigo;
    QRadioButton* rbTexto;
    QListWidget* cklPesquisa2;
    QPushButton* btnPesquisar;
    QWidget* panNumOcorrencias;
    QLabel* lblNumOcorrencias;
    QPushButton* btnVoltar;
    QPushButton* btnAvancar;

    TADOQuery* qryCompetencia;  // Tag 1

    // Handlers.
    void FormCreate() override;
    void FormShow() override;
    void intCompetenciaIdExit();
    void strCompetenciaCloseUp();
    void ArvoreClasseCNJClick();
    void rbCodigoClick();
    void btnPesquisarClick();
    void btnVoltarClick();
    void btnAvancarClick();
    void SalvarClick() override;
    // F5 loads another case into the window (the save then refuses it).
    void AlternarClick() override;

    // Builds the tree of a competence's classes, selects its first node.
    void MontarArvoreClasseCNJ(int competenciaId);
    // The tree node of a class, or null.
    QTreeWidgetItem* NoDaClasse(int classeId) const;
    // The class id a node carries.
    static int ClasseDoNo(const QTreeWidgetItem* no);

  private:
    void ConstruirCompetencia(QWidget* pai);
    void ConstruirDetalhes(QWidget* pai);
    void ConstruirPesquisa(QWidget* pai);
    void CarregarProcesso();
    void LimparDetalhes();
    void AceitarCompetencia(int competenciaId, const QString& nome);
    void PesquisaRolou();
    bool CompetenciaDoCartorio(int competenciaId) const;

    QString competenciaAceita_;  // the code last accepted by leaving the edit
    int classeAtual_ = 0;        // the case's class when it was loaded
    int cartorioId_ = 0;         // the case's registry office
    QHash<int, QTreeWidgetItem*> nosDaClasse_;
    std::unique_ptr<Query> pesquisa_;
};
