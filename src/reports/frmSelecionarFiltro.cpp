/*
 * Turns a report column into a filter by asking for the kind of comparison, its value and how it
 * links to the next filter. Preparar binds the dialog to a report and a column and resets the
 * controls; picking a row then runs EscolherTipo, which shows the controls that kind uses. "Ok"
 * closes the dialog when Confirmar accepts the input, and CriarFiltro afterwards reads the same
 * controls to build the filter. The row number of lstTipos serves as the kind throughout, so the
 * list, the Tipo enum and TipoFiltroGerador must keep the same order. The report and the column
 * are held as plain pointers and must outlive this use.
 */
#include "reports/frmSelecionarFiltro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "framework/GeometriaJanela.h"
#include "platform/Mensagens.h"
#include "reports/DesenhoGerador.h"
#include "reports/GeradorRelatorio.h"

namespace {

// A box holds nothing: empty, or a date mask with no digit typed.
bool Vazia(const QLineEdit* caixa) {
    QString resto = caixa->text();
    // An untouched masked box still returns its separators, "//" for a date, and would not look
    // empty. One typed digit, as in "1//", leaves "1" and counts as filled.
    if (!caixa->inputMask().isEmpty()) resto.remove(QRegularExpression(QStringLiteral("[\\s/:]")));
    return resto.trimmed().isEmpty();
}

}  // namespace

TfrmSelecionarFiltro::TfrmSelecionarFiltro(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("TfrmSelecionarFiltro"));
    setWindowTitle(QStringLiteral("Escolha de Tipo de Filtro"));
    resize(460, 480);
    auto* layout = new QVBoxLayout(this);
    lblCampo = new QLabel(this);
    lblCampo->setObjectName(QStringLiteral("lblCampo"));
    QFont negrito = lblCampo->font();
    negrito.setBold(true);
    lblCampo->setFont(negrito);
    layout->addWidget(lblCampo);
    layout->addWidget(new QLabel(QStringLiteral("Selecione um dos tipos de filtros abaixo"), this));
    lstTipos = new QListWidget(this);
    lstTipos->setObjectName(QStringLiteral("lstTipos"));
    // Items are added in numeric order so that the row equals the kind: row 12, for example, is
    // Intervalo.
    for (int t = 0; t < desenho_gerador::kTiposFiltroGerador; ++t)
        lstTipos->addItem(
            desenho_gerador::TextoTipoFiltro(static_cast<desenho_gerador::TipoFiltroGerador>(t)));
    layout->addWidget(lstTipos, 1);

    chkSolicitar =
        new QCheckBox(QStringLiteral("Pedir valor ao usuário na hora da impressão"), this);
    chkSolicitar->setObjectName(QStringLiteral("chkSolicitar"));
    chkObrigatorio =
        new QCheckBox(QStringLiteral("Digitação de valor é obrigatória quando solicitada"), this);
    chkObrigatorio->setObjectName(QStringLiteral("chkObrigatorio"));
    chkAgrupar = new QCheckBox(QStringLiteral("Formar única sentença lógica com o próximo"), this);
    chkAgrupar->setObjectName(QStringLiteral("chkAgrupar"));
    layout->addWidget(chkSolicitar);
    layout->addWidget(chkObrigatorio);
    layout->addWidget(chkAgrupar);

    auto* campos = new QFormLayout;
    cmbConector = new QComboBox(this);
    cmbConector->setObjectName(QStringLiteral("cmbConector"));
    cmbConector->addItems({QStringLiteral("E"), QStringLiteral("OU")});
    campos->addRow(QStringLiteral("Ligação com o próximo filtro"), cmbConector);
    lblValor = new QLabel(QStringLiteral("Valor"), this);
    lblValor->setObjectName(QStringLiteral("lblValor"));
    edtValor = new QLineEdit(this);
    edtValor->setObjectName(QStringLiteral("edtValor"));
    campos->addRow(lblValor, edtValor);
    lblValor2 = new QLabel(QStringLiteral("Terminar em"), this);
    lblValor2->setObjectName(QStringLiteral("lblValor2"));
    edtValor2 = new QLineEdit(this);
    edtValor2->setObjectName(QStringLiteral("edtValor2"));
    campos->addRow(lblValor2, edtValor2);
    lblArquivo = new QLabel(QStringLiteral("Arquivo XML"), this);
    lblArquivo->setObjectName(QStringLiteral("lblArquivo"));
    cmbArquivo = new QComboBox(this);
    cmbArquivo->setObjectName(QStringLiteral("cmbArquivo"));
    campos->addRow(lblArquivo, cmbArquivo);
    layout->addLayout(campos);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    layout->addLayout(botoes);

    connect(lstTipos, &QListWidget::currentRowChanged, this, [this] { EscolherTipo(); });
    // Whether a value is mandatory matters just when it is asked for at run time, so this box
    // follows chkSolicitar.
    connect(chkSolicitar, &QCheckBox::toggled, this,
            [this](bool sim) { chkObrigatorio->setEnabled(sim); });
    // A refusal from Confirmar leaves the dialog open with the input intact, so the user can
    // correct it.
    connect(btnOk, &QPushButton::clicked, this, [this] {
        if (Confirmar()) accept();
    });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    new TGeometriaJanela(this);
}

void TfrmSelecionarFiltro::Preparar(TGViewer& relatorio, TGField& campo) {
    relatorio_ = &relatorio;
    campo_ = &campo;
    // This happens before the dialog is shown, so the table is already part of the report while
    // the user chooses, and "Cancelar" does not take it out.
    if (!relatorio.gerador.TabelasRelatorio().contains(campo.tabela))
        campo.tabela->Selecionar(true);
    // Four-digit years: the run reads a date only as dd/mm/yyyy.
    QString mascara;
    if (campo.tipo == TipoGerador::Data)
        mascara = QStringLiteral("99/99/9999;_");
    else if (campo.tipo == TipoGerador::DataHora)
        mascara = QStringLiteral("99/99/9999 99:99:99;_");
    // Both boxes get the mask because a range uses the second one too. A column of another type
    // leaves mascara empty, which removes the mask of an earlier date column.
    for (QLineEdit* caixa : {edtValor, edtValor2}) {
        caixa->setInputMask(QString());
        caixa->setInputMask(mascara);
        caixa->clear();
    }
    lblCampo->setText(campo.tabela->titulo + QStringLiteral("->") + campo.titulo);
    chkSolicitar->setChecked(false);
    chkObrigatorio->setChecked(false);
    chkAgrupar->setChecked(false);
    // Set explicitly, because unticking chkSolicitar emits no toggled signal when it was unticked
    // already.
    chkObrigatorio->setEnabled(false);
    cmbConector->setCurrentIndex(0);
    cmbArquivo->clear();
    cmbArquivo->addItems(ListasLocaisGerador());
    // currentRowChanged fires on a change alone. Going through -1 makes row 0 a change even if it
    // was selected last time, so EscolherTipo is sure to run and the visible boxes match the kind.
    lstTipos->setCurrentRow(-1);
    lstTipos->setCurrentRow(0);
}

void TfrmSelecionarFiltro::EscolherTipo() {
    const int tipo = lstTipos->currentRow();
    const bool arquivo = tipo == ArquivoXml, intervalo = tipo == Intervalo;
    lblArquivo->setVisible(arquivo);
    cmbArquivo->setVisible(arquivo);
    lblValor2->setVisible(intervalo);
    edtValor2->setVisible(intervalo);
    // Null and not-null tests compare with no value, so there is nothing to ask for. Confirmar
    // relies on this disabled state to skip the value checks for those two kinds.
    chkSolicitar->setEnabled(tipo != Vazio && tipo != NaoVazio);
    lblValor->setText(intervalo ? QStringLiteral("Inicia em") : QStringLiteral("Valor"));
}

// Checks one box in two steps, first that it is filled and then that the column's type accepts the
// text. A failure shows a message, puts the focus on the box and returns false; `falta` is the
// message for the empty case.
bool TfrmSelecionarFiltro::ConferirValor(QLineEdit* caixa, const QString& falta, bool fimDoDia) {
    if (Vazia(caixa)) {
        MensagemErro(falta);
        caixa->setFocus();
        return false;
    }
    // Depends on the enum order: Contem to TerminaEm are the consecutive values 6 to 9. Their text
    // must still be non-empty, as that was checked above.
    const int tipo = lstTipos->currentRow();
    // A content filter reads any column as text; the others take the column's own type.
    if (tipo >= Contem && tipo <= TerminaEm) return true;
    try {
        // Called for its exception alone; the converted value is dropped, and CriarFiltro later
        // passes on the raw text.
        ValorGerador(*campo_, caixa->text(), fimDoDia);
    } catch (const ErroGerador& e) {
        MensagemErro(e.Mensagem());
        caixa->setFocus();
        return false;
    }
    return true;
}

bool TfrmSelecionarFiltro::Confirmar() {
    if (!campo_ || lstTipos->currentRow() < 0) return false;
    // A fixed value is checked here. With chkSolicitar disabled the kind needs none, and with it
    // ticked the value comes at run time.
    if (chkSolicitar->isEnabled() && !chkSolicitar->isChecked()) {
        if (!ConferirValor(edtValor, QStringLiteral("Você deve informar o valor do filtro"), false))
            return false;
        // The first value is checked before the limit, so one message appears at a time. The limit
        // passes true for fimDoDia, the start false.
        if (lstTipos->currentRow() == Intervalo &&
            !ConferirValor(edtValor2, QStringLiteral("Você deve informar o valor limite do filtro"),
                           true))
            return false;
    }
    return true;
}

TGFilter* TfrmSelecionarFiltro::CriarFiltro() {
    if (!relatorio_ || !campo_) return nullptr;
    const int tipo = lstTipos->currentRow();
    // The range check protects the cast below, since the row is -1 when nothing is selected.
    if (tipo < 0 || tipo >= desenho_gerador::kTiposFiltroGerador) return nullptr;
    desenho_gerador::EscolhaFiltroGerador escolha;
    escolha.tipo = static_cast<desenho_gerador::TipoFiltroGerador>(tipo);
    escolha.solicitar = chkSolicitar->isChecked();
    escolha.obrigatorio = chkObrigatorio->isChecked();
    escolha.agrupar = chkAgrupar->isChecked();
    escolha.ou = cmbConector->currentText() == QLatin1String("OU");
    // A value asked at run time is not kept from the boxes.
    if (!escolha.solicitar) {
        // Both texts are copied whatever the kind, even from a hidden edtValor2; escolha.tipo
        // tells which of them count.
        escolha.valor = edtValor->text();
        escolha.valor2 = edtValor2->text();
    }
    escolha.arquivo = cmbArquivo->currentText();
    TGFilter* filtro = &desenho_gerador::CriarFiltro(*relatorio_, *campo_, escolha);
    relatorio_->gerador.AvisarObjeto(filtro);
    return filtro;
}

TGFilter* TfrmSelecionarFiltro::Executar(TGViewer& relatorio, TGField& campo) {
    Preparar(relatorio, campo);
    // CriarFiltro runs after exec has returned, reading controls that are hidden but keep their
    // contents. A cancelled dialog gives null.
    TGFilter* filtro = exec() == QDialog::Accepted ? CriarFiltro() : nullptr;
    relatorio.gerador.AvisarFiltros();
    return filtro;
}
