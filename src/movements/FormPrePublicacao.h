#pragma once

#include <QString>

#include "framework/FormModelo.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTextBrowser;
class QTreeWidget;

// The saved movement a publication is built from, handed in by the form that
// shows it: the movement, its case and district, the case's header labels, the
// movement's date and text, and what names the case's action.
struct MovimentoParaPublicar {
    int MovimentoId = 0;
    int ProcessoId = 0;
    int ComarcaId = 0;
    QString NumeroUnico;  // lblNumeroUnico
    QString Processo;     // lblProcesso
    QString DataMovimento;
    QString TextoMovimento;
    bool TemEstruturaCnj = false;  // the case is classified by the national class table
};

// "Envio de documento para publicação": the journal's matter types, the
// publication's HTML built from the case and the movement, its preview, and
// the post to the journal, recorded in tblPublicacao when the journal
// answers with the matter's id.
class TFormPrePublicacao : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormPrePublicacao(QWidget* dono = nullptr);

    MovimentoParaPublicar Movimento;
    // How long the journal may take to answer.
    int TempoLimiteMs = 30000;

    QComboBox* cbTipoDocumento;
    QTreeWidget* lvTiposMateria;  // hidden: id, descricao, nome, numero
    QTextBrowser* Navegador;
    QLabel* pnlAguarde;
    QPushButton* btnEnviar;
    QPushButton* btnCancelar;

    bool Enviando = false;
    QString NomeMateria;
    QString NumeroMateria;
    QString DocumentoHtml;
    QString Acao;
    QString Autores;
    QString Reus;
    QString AdvogadosAutores;
    QString AdvogadosReus;
    QString MensagemDiario;
    QString IdDiario;

    void FormShow() override;
    void CarregarXml();
    void SelecionarTipoMateria();
    void cbTipoDocumentoChange();
    void MontarDocumentoHtml(int processoId);
    QString DescricaoClasseCNJ();
    // True when the journal took the matter and its row is stored.
    bool PublicarNoDiario(int movimentoId, int processoId);
    void btnEnviarClick();
    void CarregarVisualizacao(const QString& html);

  private:
    void MostrarAguarde(const QString& texto);
    // The sides' names as text, for the matter's name field; Autores and
    // Reus hold them escaped for the HTML.
    QString autoresTexto_;
    QString reusTexto_;
};
