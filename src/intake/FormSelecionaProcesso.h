#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "framework/ConsultaAdo.h"
#include "platform/relatorio/Relatorio.h"

class QKeyEvent;

class QLabel;
class QLineEdit;
class QPushButton;
class TEdit;
class TwwRadioGroup;

// "Seleciona Processo": identifies a case by its unique number (six parts)
// or its old number (the internal id), lets the user choose one copy or three
// copies on one sheet, and owns the delivery protocols of a distribution and
// of an intermediate petition with their receipt queries.
//
// As a dialog: the caller may preset the number edits (the dialog then
// starts on "&Imprimir"), or set SomenteVias and IdProcesso when it already
// knows the case; it shows the dialog modally. Cancelado false afterwards
// means IdProcesso holds the case, ProcessosApensos its attached cases,
// rdgImpressao the copies, and SqlComprovante1Via its non-empty row; then
// ImprimirProtocolo prints the chosen protocol.
//
// Without showing it: PrepararProtocoloIntermediaria fills the
// intermediate-petition protocol, which the caller prints.
class TFormSelecionaProcesso : public QDialog {
    Q_OBJECT
  public:
    explicit TFormSelecionaProcesso(QWidget* dono = nullptr);
    ~TFormSelecionaProcesso() override;

    // True from creation until a case is accepted.
    bool Cancelado = true;
    // Set by a caller that already knows the case (IdProcesso).
    bool SomenteVias = false;
    QString IdProcesso;
    // The unique numbers of the cases attached to the chosen one, ", "-joined.
    QString ProcessosApensos;
    const QString& ProcessoEncontradoId() const { return IdProcesso; }
    // True: the protocols go straight to the default printer; false: the
    // print preview (maximised).
    bool ImprimirDireto = false;

    // Number entry.
    TEdit* edtPesquisa;
    TEdit* edDV;
    TEdit* edAno;
    TEdit* edJ;
    TEdit* edTR;
    TEdit* edUO;
    QLabel* Label1;
    QLabel* Label14;
    QLabel* Label15;
    QLabel* Label16;
    QLabel* Label17;
    QLabel* Label18;
    QPushButton* btnNumeracaoUnica;
    QPushButton* btnNumeroAntigo;
    QPushButton* btnFaqNumeracaoUnica;
    // "1 Via" (0), "3 Vias" (1).
    TwwRadioGroup* rdgImpressao;
    QPushButton* btnImprimir;
    QPushButton* btnCancelar;

    // Receipt rows. SqlComprovante1Via and SqlReuPreso take intProcessoId and
    // intMunicipioComarcaId, in this order; the intermediate-petition row
    // takes intPeticaoIntermediariaId and intMunicipioComarcaId.
    TADOQuery SqlComprovante1Via;
    TADOQuery SqlReuPreso;
    TADOQuery sqlProcessosApensos;
    TADOQuery sqlComprovanteIntermediaria1Via;
    TADOQuery SqlUnidadeOrigem;

    // The protocols of a distribution (one copy, three copies on one A4
    // sheet) and of an intermediate petition. The blocks' variable elements
    // are named with their block's suffix: Titulo, lblDataImpressao,
    // lbllogin, lblAssistencia, lblSegredo, lblReuPreso, lblCartorio,
    // lblObservacao, lblAudiencia, lblProcessoOrigem, lblCartaPrecatoria,
    // CodigoBarras (suffix "" in the one-copy protocol, 1 to 3 in the
    // three-copy one; 4 and 5 to 7 in the intermediate-petition ones).
    relatorio::Relatorio Comprovante1Via;
    relatorio::Relatorio Comprovante3Vias;
    relatorio::Relatorio ComprovanteIntermediaria1Via;
    relatorio::Relatorio ComprovanteIntermediaria3Vias;

    // How the protocol of a distribution is filled, by who prints it.
    struct OpcoesProtocolo {
        // "RÉU PRESO" by the case's own flag, or by its parties in custody
        // (SqlReuPreso, as the petition's re-issue reads it).
        bool reuPresoPelasPartes = false;
        // The office caption when the office is a secretariat.
        QString rotuloSecretaria = QStringLiteral("Sec. de Vara");
    };
    // The report of the copies chosen in rdgImpressao, filled for IdProcesso:
    // the receipt row read again, and in every block the printing time, the
    // user, the legal-aid, secrecy and custody marks, the redistribution
    // title with its reason as observation, and the office caption. Throws
    // ErroBanco when the row cannot be read, ErroRelatorio when there is none.
    relatorio::Relatorio& PrepararProtocolo(const OpcoesProtocolo& opcoes);
    // PrepararProtocolo, then the printer or the preview (ImprimirDireto).
    // A failure is shown to the user; false then.
    bool ImprimirProtocolo(const OpcoesProtocolo& opcoes);
    // The intermediate-petition protocol (three copies or one) of the
    // petition, with the printing time, the user and the title in every
    // block. Throws like PrepararProtocolo.
    relatorio::Relatorio& PrepararProtocoloIntermediaria(int peticaoIntermediariaId,
                                                         const QString& titulo, bool tresVias);

    // The case, its current distribution and the user who distributed it,
    // as the result of a distribution and the receipts read them, filtered by
    // :intProcessoId and :intMunicipioComarcaId (the first two parameters).
    // A case without a distribution (or a user) has no row unless allowed.
    static QString SqlProcessoProtocolo(const QString& colunasAdicionais, bool semDistribuicao,
                                        bool semUsuario);
    // The bar-code digits of the unique number: sequence, check digits,
    // year, the installation's segment and court (parameter
    // :strSegmentoTribunal) and origin unit, as the column intCodigoBarras.
    static QString ColunaCodigoBarras(const QString& tabela);
    // The installation's segment and court digits.
    static QString SegmentoTribunalInstalacao();

    // Handlers.
    void FormShow();
    void btnImprimirClick();
    void btnCancelarClick();
    void btnNumeracaoUnicaClick();
    void btnNumeroAntigoClick();
    void btnFaqNumeracaoUnicaClick();
    bool ModoNumeroUnico() const { return modoNumeroUnico_; }

    // The variable elements of one block of a protocol.
    struct BlocoProtocolo;

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    void CriarControles();
    void CriarRelatorios();
    void MudarModo(bool numeroUnico);
    QList<TEdit*> Campos() const;
    bool ConferirCampos(int ate);
    void MarcarInvalido(TEdit* campo);
    void DividirNumeroCompleto();
    void AceitarProcesso();
    void LigarEventos();
    // The form's own keys (F2, F3, Enter), from any of its controls; `origem` is the control
    // the key was pressed in. True when the key was the form's.
    bool TeclaDoFormulario(const QWidget* origem, const QKeyEvent& tecla);
    bool TeclaNoCampo(TEdit* campo, int tecla, const QString& texto);
    void SairDaPesquisa();
    void AposDigitar(TEdit* campo);

    bool modoNumeroUnico_ = true;
    std::vector<std::unique_ptr<BlocoProtocolo>> blocos1Via_, blocos3Vias_,
        blocosIntermediaria1Via_, blocosIntermediaria3Vias_;
};
