/*
 * Asks for one court case, by its six-part unique number or by its old number, and leaves its id
 * in ProcessoEscolhido with Cancelado false. The enabled state of btnNumeracaoUnica is the mode,
 * which handlers read through ModoNumeroUnico, so there is no separate flag to keep in step. Keys
 * typed in the edits pass through TeclaNoNumero, which moves between parts and sends Enter to
 * btnImprimirClick, where the number is checked, looked up and accepted. A 20-digit number in the
 * first edit is split by SepararNumeroCompleto and then takes that same path.
 */
#include "records/FormSelecionaProcessoCapa.h"

#include <QDateEdit>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <stdexcept>

#include "framework/EventosControles.h"
#include "framework/GeometriaJanela.h"
#include "framework/Sessao.h"
#include "platform/ConfiguracaoInstalacao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "records/FormCapaProcesso.h"
#include "records/FormFaqNumeracaoUnica.h"

namespace {

constexpr int kLarguraSequencial = 77;
constexpr int kLarguraNumeroAntigo = 246;
constexpr int kDigitosSequencial = 7;

bool SoDigitos(const QString& texto) {
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    return digitos.match(texto).hasMatch();
}

QLineEdit* NovaParte(const QString& nome, int maximo, int largura, QWidget* pai) {
    auto* edit = new QLineEdit(pai);
    edit->setObjectName(nome);
    edit->setMaxLength(maximo);
    edit->setFixedWidth(largura);
    return edit;
}

}  // namespace

TFormSelecionaProcessoCapa::TFormSelecionaProcessoCapa(QWidget* dono) : QDialog(dono) {
    // Opens where the user last left it, at a size that shows its controls.
    new TGeometriaJanela(this);
    CriarControles();
}

// Defined here, where TFormCapaProcesso is a complete type: capa_ is a unique_ptr to a class the
// header merely declares, and deleting it there would not compile.
TFormSelecionaProcessoCapa::~TFormSelecionaProcessoCapa() = default;

void TFormSelecionaProcessoCapa::CriarControles() {
    setObjectName(QStringLiteral("FormSelecionaProcessoCapa"));
    setWindowTitle(QStringLiteral("Emitir Capa do Processo"));

    const ConfiguracaoInstalacao instalacao = ConfiguracaoInstalacao::Ler();
    // The first edit is not capped at seven characters because it also receives a whole 20-digit
    // number or the old number.
    edtPesquisa = NovaParte(QStringLiteral("edtPesquisa"), 32767, kLarguraSequencial, this);
    edDV = NovaParte(QStringLiteral("edDV"), 2, 24, this);
    edAno = NovaParte(QStringLiteral("edAno"), 4, 40, this);
    edJ = NovaParte(QStringLiteral("edJ"), 1, 16, this);
    edJ->setText(instalacao.SegmentoJustica);
    edTR = NovaParte(QStringLiteral("edTR"), 2, 24, this);
    edTR->setText(instalacao.CodigoTribunal);
    edUO = NovaParte(QStringLiteral("edUO"), 4, 40, this);

    btnNumeracaoUnica = new QPushButton(QStringLiteral("Nº Único"), this);
    btnNumeracaoUnica->setObjectName(QStringLiteral("btnNumeracaoUnica"));
    btnNumeracaoUnica->setToolTip(QStringLiteral("Pesquisar pela numeração Única ( F3)"));
    btnNumeroAntigo = new QPushButton(QStringLiteral("Nº Antigo"), this);
    btnNumeroAntigo->setObjectName(QStringLiteral("btnNumeroAntigo"));
    btnNumeroAntigo->setToolTip(QStringLiteral("Pesquisar pela numeação anterior (F2)"));
    btnFaqNumeracaoUnica = new QPushButton(QStringLiteral("?"), this);
    btnFaqNumeracaoUnica->setObjectName(QStringLiteral("btnFaqNumeracaoUnica"));
    btnFaqNumeracaoUnica->setToolTip(QStringLiteral("Dúvidas Frequentes - Numeração Única"));
    btnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    // Enter is the dialog's own (it prints), never a button's default.
    for (QPushButton* botao :
         {btnNumeracaoUnica, btnNumeroAntigo, btnFaqNumeracaoUnica, btnImprimir, btnCancelar}) {
        botao->setAutoDefault(false);
        botao->setDefault(false);
    }

    dtaAutuacao = new QDateEdit(QDate::currentDate(), this);
    dtaAutuacao->setObjectName(QStringLiteral("dtaAutuacao"));
    dtaAutuacao->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtaAutuacao->hide();

    auto* numero = new QHBoxLayout;
    numero->addWidget(edtPesquisa);
    const QList<std::pair<QLineEdit*, QString>> partes{{edDV, QStringLiteral("-")},
                                                       {edAno, QStringLiteral(".")},
                                                       {edJ, QStringLiteral(".")},
                                                       {edTR, QStringLiteral(".")},
                                                       {edUO, QStringLiteral(".")}};
    // Builds the row as 0000123-45.2020.8.26.0100, each separator before its part. The labels are
    // kept in separadores_ so that MostrarPartes can hide them together with the parts.
    for (const auto& [parte, separador] : partes) {
        auto* rotulo = new QLabel(separador, this);
        rotulo->setObjectName(parte->objectName() + QStringLiteral("Separador"));
        numero->addWidget(rotulo);
        numero->addWidget(parte);
        separadores_ << rotulo;
    }
    numero->addWidget(btnNumeracaoUnica);
    numero->addWidget(btnNumeroAntigo);
    numero->addWidget(btnFaqNumeracaoUnica);
    numero->addStretch(1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnImprimir);
    botoes->addWidget(btnCancelar);

    auto* principal = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Nº Processo:"), this);
    titulo->setObjectName(QStringLiteral("lblTitulo"));
    principal->addWidget(titulo);
    principal->addLayout(numero);
    principal->addLayout(botoes);

    auto* eventos = new TEventosControles(this);
    for (QLineEdit* edit : {edtPesquisa, edDV, edAno, edJ, edTR, edUO})
        eventos->Registrar({edit->objectName(), QuandoControle::Tecla,
                            [this, edit](QKeyEvent& tecla) { return TeclaNoNumero(edit, tecla); }});
    eventos->Registrar(
        {QStringLiteral("edtPesquisa"), QuandoControle::Sair, [this] { edtPesquisaExit(); }});
    // edtPesquisa is left out because a full number may run past seven digits, and edUO because no
    // part follows it. textEdited fires for typing and not for setText, so the fills in
    // SepararNumeroCompleto do not move the focus.
    for (QLineEdit* parte : {edDV, edAno, edJ, edTR}) {
        connect(parte, &QLineEdit::textEdited, this,
                [this, parte](const QString& texto) { ParteDigitada(parte, texto); });
    }

    connect(btnNumeracaoUnica, &QPushButton::clicked, this, [this] { btnNumeracaoUnicaClick(); });
    connect(btnNumeroAntigo, &QPushButton::clicked, this, [this] { btnNumeroAntigoClick(); });
    connect(btnFaqNumeracaoUnica, &QPushButton::clicked, this,
            [this] { btnFaqNumeracaoUnicaClick(); });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });

    // Sets the starting mode here as well as in FormShow, so ModoNumeroUnico already answers true
    // on an instance that is never shown.
    btnNumeracaoUnicaClick();
}

TFormCapaProcesso& TFormSelecionaProcessoCapa::CapaProcesso() {
    if (!capa_) {
        capa_ = std::make_unique<TFormCapaProcesso>(Sessao().Conexao);
    }
    return *capa_;
}

// ---------------------------------------------------------------- showing and modes

void TFormSelecionaProcessoCapa::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // A spontaneous show comes from the window system, such as restoring a minimised window;
    // resetting then would undo the mode the user had picked.
    if (!evento->spontaneous()) FormShow();
}

void TFormSelecionaProcessoCapa::FormShow() {
    // Stays true until btnImprimirClick accepts a number, so closing the dialog in other ways
    // counts as cancelling. ProcessoEscolhido is not cleared and may hold the id of an earlier
    // showing.
    Cancelado = true;
    btnNumeracaoUnicaClick();
    dtaAutuacao->setDate(QDate::currentDate());
}

bool TFormSelecionaProcessoCapa::ModoNumeroUnico() const {
    // isEnabledTo looks at the button's state relative to the dialog, so the mode does not appear
    // to change while the dialog itself is disabled.
    return !btnNumeracaoUnica->isEnabledTo(this);
}

void TFormSelecionaProcessoCapa::MostrarPartes(bool mostrar) {
    for (QWidget* parte : {edDV, edAno, edJ, edTR, edUO}) parte->setVisible(mostrar);
    for (QWidget* separador : separadores_) separador->setVisible(mostrar);
}

void TFormSelecionaProcessoCapa::btnNumeracaoUnicaClick() {
    // The buttons change first because they are the mode: focus events raised by the lines below
    // must already see the new one through ModoNumeroUnico.
    btnNumeracaoUnica->setEnabled(false);
    btnNumeroAntigo->setEnabled(true);
    edtPesquisa->setFixedWidth(kLarguraSequencial);
    MostrarPartes(true);
    edtPesquisa->setFocus();
}

void TFormSelecionaProcessoCapa::btnNumeroAntigoClick() {
    btnNumeracaoUnica->setEnabled(true);
    btnNumeroAntigo->setEnabled(false);
    edtPesquisa->setFixedWidth(kLarguraNumeroAntigo);
    MostrarPartes(false);
    edtPesquisa->setFocus();
}

void TFormSelecionaProcessoCapa::btnFaqNumeracaoUnicaClick() {
    TFormFaqNumeracaoUnica faq(this);
    faq.exec();
}

// ---------------------------------------------------------------- choosing

void TFormSelecionaProcessoCapa::btnImprimirClick() {
    if (!ModoNumeroUnico()) {
        ProcessoEscolhido = edtPesquisa->text();
        Cancelado = false;
        accept();
        return;
    }
    for (QLineEdit* parte : {edtPesquisa, edDV, edAno, edJ, edTR, edUO})
        if (parte->text().trimmed().isEmpty()) return;

    // Pads the sequence in the edit itself: "123" becomes "0000123". A longer text is left alone
    // and fails the length test below.
    const QString sequencial = edtPesquisa->text().trimmed();
    if (sequencial.size() < kDigitosSequencial)
        edtPesquisa->setText(sequencial.rightJustified(kDigitosSequencial, QLatin1Char('0')));
    // Leading zeros are dropped for the lookup, with at least one digit kept: "0100" gives "100"
    // and "0000" gives "0".
    QString origem = edUO->text().trimmed();
    while (origem.size() > 1 && origem.startsWith(QLatin1Char('0'))) origem.remove(0, 1);

    // "-1" means no case. Starting from it lets a number that fails the checks and a lookup that
    // returns it end in the same message.
    QString id = QStringLiteral("-1");
    // Only a number the parts can hold is looked up; anything else is no case.
    const bool numeroValido = edtPesquisa->text().size() == kDigitosSequencial &&
                              SoDigitos(edtPesquisa->text()) && SoDigitos(edDV->text().trimmed()) &&
                              SoDigitos(edAno->text().trimmed()) && SoDigitos(origem);
    // edJ and edTR must be filled but are neither checked for digits nor passed to the lookup. A
    // database error leaves the dialog open with Cancelado still true.
    if (numeroValido) {
        try {
            id =
                Sessao().BuscarIdProcesso(edtPesquisa->text(), edDV->text(), edAno->text(), origem);
        } catch (const ErroBanco& erro) {
            MensagemErro(erro.mensagem());
            return;
        }
    }
    if (id == QLatin1String("-1")) {
        ShowMessage(QStringLiteral("Processo não encontrado."));
        return;
    }
    ProcessoEscolhido = id;
    Cancelado = false;
    accept();
}

void TFormSelecionaProcessoCapa::btnCancelarClick() {
    reject();
}

// Takes twenty bare digits; a number with separators is not split. "00001234520208260100" gives
// edtPesquisa 0000123, edDV 45, edAno 2020, edJ 8, edTR 26 and edUO 0100. True means the number
// was split, not that a case was found.
bool TFormSelecionaProcessoCapa::SepararNumeroCompleto() {
    static const QRegularExpression vinteDigitos(QStringLiteral("^[0-9]{20}$"));
    const QString numero = edtPesquisa->text().trimmed();
    if (!ModoNumeroUnico() || !vinteDigitos.match(numero).hasMatch()) return false;
    edUO->setText(numero.mid(16, 4));
    edTR->setText(numero.mid(14, 2));
    edJ->setText(numero.mid(13, 1));
    edAno->setText(numero.mid(9, 4));
    edDV->setText(numero.mid(7, 2));
    // Shortening the first edit keeps the split from running again: when the focus later leaves
    // it, seven digits no longer match the pattern.
    edtPesquisa->setText(numero.left(7));
    btnImprimirClick();
    return true;
}

// ---------------------------------------------------------------- keys

void TFormSelecionaProcessoCapa::ParteDigitada(QLineEdit* parte, const QString& texto) {
    if (!ModoNumeroUnico() || texto.size() < parte->maxLength()) return;
    // After the year the focus goes to edJ if that is empty, and otherwise skips edJ and edTR and
    // lands in edUO. ProximaParte cannot return null here, since edUO is not connected to this
    // handler.
    if (parte == edAno)
        (edJ->text().isEmpty() ? edJ : edUO)->setFocus();
    else
        ProximaParte(parte)->setFocus();
}

// Null for the first part and for an edit outside the list; callers leave out edtPesquisa before
// using the result, as they leave out edUO for ProximaParte.
QLineEdit* TFormSelecionaProcessoCapa::ParteAnterior(QLineEdit* parte) const {
    const QList<QLineEdit*> ordem{edtPesquisa, edDV, edAno, edJ, edTR, edUO};
    const auto indice = ordem.indexOf(parte);
    return indice > 0 ? ordem[indice - 1] : nullptr;
}

QLineEdit* TFormSelecionaProcessoCapa::ProximaParte(QLineEdit* parte) const {
    const QList<QLineEdit*> ordem{edtPesquisa, edDV, edAno, edJ, edTR, edUO};
    const auto indice = ordem.indexOf(parte);
    return indice >= 0 && indice + 1 < ordem.size() ? ordem[indice + 1] : nullptr;
}

// Handles keys the focused control did not consume. Enter returns before QDialog sees it, while
// Escape still falls to the default branch, where QDialog rejects.
void TFormSelecionaProcessoCapa::keyPressEvent(QKeyEvent* evento) {
    switch (evento->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            btnImprimirClick();
            evento->accept();
            return;
        case Qt::Key_F2:
            btnNumeroAntigoClick();
            evento->accept();
            return;
        case Qt::Key_F3:
            btnNumeracaoUnicaClick();
            evento->accept();
            return;
        default:
            QDialog::keyPressEvent(evento);
    }
}

void TFormSelecionaProcessoCapa::edtPesquisaExit() {
    if (ModoNumeroUnico())
        SepararNumeroCompleto();
    else
        btnImprimir->setFocus();
}

bool TFormSelecionaProcessoCapa::TeclaNoNumero(QLineEdit* edit, QKeyEvent& teclaRecebida) {
    QKeyEvent* tecla = &teclaRecebida;
    const bool unico = ModoNumeroUnico();
    switch (tecla->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The dialog sees Enter first and prints when it can; then the
            // edit has its own say.
            btnImprimirClick();
            if (!Cancelado) return true;
            // "123" typed with edDV empty prints nothing and is not twenty digits, so Enter simply
            // goes on to edDV.
            if (edit == edtPesquisa && unico && !SepararNumeroCompleto()) edDV->setFocus();
            return true;
        case Qt::Key_Backspace:
            if (unico && edit != edtPesquisa && edit->text().isEmpty()) {
                ParteAnterior(edit)->setFocus();
                return true;
            }
            return false;
        case Qt::Key_Left:
            if (unico && edit != edtPesquisa) {
                ParteAnterior(edit)->setFocus();
                return true;
            }
            return false;
        case Qt::Key_Right:
            if (unico && edit != edUO) {
                ProximaParte(edit)->setFocus();
                return true;
            }
            return false;
        default:
            break;
    }
    // Signs below "0", such as "-" and ".", still get through, and pasted text is not examined
    // here, so btnImprimirClick has to test for digits itself.
    if (unico) {
        // Letters, the blank and everything above "9" never enter a part.
        const QString texto = tecla->text();
        if (texto.size() == 1 && (texto[0] == u' ' || texto[0] > u'9')) return true;
    }
    return false;
}
