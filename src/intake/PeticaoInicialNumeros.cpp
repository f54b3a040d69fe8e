// The two case numbers of the initial petition, each typed in six parts:
// the reference case of a distribution by dependency (which may also be
// given by its old number) and the number of the case a petition from
// another district comes from, whose check digits the database verifies.
// Ctrl+F1 and Ctrl+F2 switch the reference entry between its modes.

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>

#include "framework/Sessao.h"
#include "intake/FormCadastrarPeticaoInicial.h"
#include "platform/Mensagens.h"
#include "records/FormFaqNumeracaoUnica.h"

namespace {

// The check digits of a unique number.
const QString kSqlDigitoNumeroUnico = QStringLiteral(
    "select lpad(fnCalculaMOD97((lpad(:sequencial, 7, '0') || :ano || :segmento"
    " || :tribunal)::numeric, (:origem)::numeric)::text, 2, '0') as DV");

// Widths of the reference entry's first part: the sequence alone, or the
// old number over the place of the other parts.
constexpr int kLarguraSequencial = 77;
constexpr int kLarguraNumeroAntigo = 246;

// Indices of the six parts.
enum ParteNumero { Sequencial = 0, Digito = 1, Ano = 2, Segmento = 3, Tribunal = 4, Origem = 5 };

bool SoDigitos(const QString& texto) {
    if (texto.isEmpty()) return false;
    for (const QChar c : texto)
        if (c < u'0' || c > u'9') return false;
    return true;
}

}  // namespace

// ---------------------------------------------------------------- building

QList<TEdit*> TFormCadastrarPeticaoInicial::MontarNumeroUnico(QWidget* pai, QHBoxLayout* linha,
                                                              const QStringList& nomes,
                                                              int tamanhoSequencial,
                                                              QList<QLabel*>& separadores) {
    struct Parte {
        int tamanho;
        int largura;
        const char* separadorAntes;
    };
    const Parte formato[] = {
        {tamanhoSequencial, kLarguraSequencial, nullptr},
        {2, 25, "-"},
        {4, 40, "."},
        {1, 18, "."},
        {2, 25, "."},
        {4, 40, "."},
    };
    QList<TEdit*> partes;
    for (int indice = Sequencial; indice <= Origem; ++indice) {
        const Parte& parte = formato[indice];
        if (parte.separadorAntes) {
            auto* separador = new QLabel(QString::fromLatin1(parte.separadorAntes), pai);
            separadores.append(separador);
            linha->addWidget(separador);
        }
        auto* edit = new TEdit(pai, nomes.value(indice));
        edit->setMaxLength(parte.tamanho);
        edit->setFixedWidth(parte.largura);
        linha->addWidget(edit);
        partes.append(edit);
    }
    return partes;
}

// ---------------------------------------------------------------- wiring

QList<TEdit*> TFormCadastrarPeticaoInicial::PartesReferencia() const {
    return {edtPesquisa, edDV, edAno, edJ, edTR, edUO};
}

QList<TEdit*> TFormCadastrarPeticaoInicial::PartesOrigem() const {
    return {edPesquisa2, edDV2, edAno2, edJ2, edTR2, edUO2};
}

void TFormCadastrarPeticaoInicial::LigarEventosNumeros() {
    for (const QList<TEdit*>& partes : {PartesReferencia(), PartesOrigem()}) {
        for (int indice = 0; indice < partes.size(); ++indice) {
            Eventos->Registrar({partes[indice]->objectName(), QuandoControle::Tecla,
                                AcaoTecla([this, partes, indice](QKeyEvent& tecla) {
                                    return TeclaNumero(partes, indice, &tecla);
                                })});
            connect(partes[indice], &QLineEdit::textEdited, this,
                    [this, partes, indice] { AvancarAposDigitar(partes, indice); });
        }
    }
    for (TEdit* parte : PartesOrigem())
        connect(parte, &QLineEdit::textChanged, this, [this] { edPesquisa2Change(); });
    Eventos->Registrar(
        {edtPesquisa->objectName(), QuandoControle::Sair, Adiado([this] { edtPesquisaExit(); })});
    Eventos->Registrar(
        {edPesquisa2->objectName(), QuandoControle::Sair, Adiado([this] { edPesquisa2Exit(); })});
    connect(btnNumeracaoUnica, &QToolButton::clicked, this, [this] { btnNumeracaoUnicaClick(); });
    connect(btnNumeroAntigo, &QToolButton::clicked, this, [this] { btnNumeroAntigoClick(); });
    connect(btnFaqNumeracaoUnica, &QToolButton::clicked, this,
            [this] { btnFaqNumeracaoUnicaClick(); });
    connect(btnChecarProcessoNumeroUnico, &QToolButton::clicked, this,
            [this] { btnChecarProcessoNumeroUnicoClick(); });
    connect(AtalhoNumeracaoUnica, &QShortcut::activated, this, [this] { WMHotKey(1); });
    connect(AtalhoNumeroAntigo, &QShortcut::activated, this, [this] { WMHotKey(2); });
}

void TFormCadastrarPeticaoInicial::WMHotKey(int id) {
    if (id == 1) btnNumeracaoUnicaClick();
    if (id == 2) btnNumeroAntigoClick();
}

// ---------------------------------------------------------------- reference entry

bool TFormCadastrarPeticaoInicial::ReferenciaEmModoNumeroUnico() const {
    return !btnNumeracaoUnica->isEnabled() && btnNumeroAntigo->isEnabled();
}

void TFormCadastrarPeticaoInicial::ExibirNumeroReferencia(bool Exibir) {
    for (TEdit* parte : PartesReferencia()) parte->setVisible(Exibir);
    for (QLabel* separador : SeparadoresReferencia) separador->setVisible(Exibir);
    for (QToolButton* botao : {btnNumeracaoUnica, btnNumeroAntigo, btnFaqNumeracaoUnica})
        botao->setVisible(Exibir);
    if (Exibir) ModoNumeroUnicoReferencia();
}

void TFormCadastrarPeticaoInicial::ModoNumeroUnicoReferencia() {
    btnNumeracaoUnica->setEnabled(false);
    btnNumeroAntigo->setEnabled(true);
    edtPesquisa->setFixedWidth(kLarguraSequencial);
    for (TEdit* parte : PartesReferencia().mid(Digito)) parte->show();
    for (QLabel* separador : SeparadoresReferencia) separador->show();
    // Segment and court stay: they are the installation's own.
    for (TEdit* parte : {edtPesquisa, edDV, edAno, edUO}) parte->clear();
    if (!intTipoDistribuicaoId->hasFocus()) edtPesquisa->setFocus();
}

void TFormCadastrarPeticaoInicial::ModoNumeroAntigoReferencia() {
    btnNumeracaoUnica->setEnabled(true);
    btnNumeroAntigo->setEnabled(false);
    edtPesquisa->setFixedWidth(kLarguraNumeroAntigo);
    // The old number covers the place of the other parts.
    for (TEdit* parte : PartesReferencia().mid(Digito)) parte->hide();
    for (QLabel* separador : SeparadoresReferencia) separador->hide();
    edtPesquisa->setFocus();
}

void TFormCadastrarPeticaoInicial::btnNumeracaoUnicaClick() {
    if (PagPeticaoInicial->currentIndex() != AbaDistribuicao || edtPesquisa->isHidden()) return;
    ModoNumeroUnicoReferencia();
}

void TFormCadastrarPeticaoInicial::btnNumeroAntigoClick() {
    if (PagPeticaoInicial->currentIndex() != AbaDistribuicao || edtPesquisa->isHidden()) return;
    ModoNumeroAntigoReferencia();
}

void TFormCadastrarPeticaoInicial::btnFaqNumeracaoUnicaClick() {
    TFormFaqNumeracaoUnica faq(this);
    faq.exec();
}

void TFormCadastrarPeticaoInicial::edtPesquisaExit() {
    if (!ReferenciaEmModoNumeroUnico()) {
        if (!edtPesquisa->isHidden()) strMotivo->setFocus();
        return;
    }
    DividirNumeroCompleto(PartesReferencia());
}

// ---------------------------------------------------------------- typing in either entry

// Digits, control characters and the punctuation before "0" in the
// character set; everything else a part refuses.
bool TFormCadastrarPeticaoInicial::CaractereDeNumero(QChar caractere) {
    const char16_t c = caractere.unicode();
    return (c >= u'0' && c <= u'9') || c < 0x20 || (c >= u'!' && c <= u'/');
}

bool TFormCadastrarPeticaoInicial::DividirNumeroCompleto(const QList<TEdit*>& partes) {
    const QString numero = partes[Sequencial]->text().trimmed();
    if (numero.size() != 20 || !SoDigitos(numero)) return false;
    partes[Sequencial]->setText(numero.left(7));
    partes[Digito]->setText(numero.mid(7, 2));
    partes[Ano]->setText(numero.mid(9, 4));
    partes[Segmento]->setText(numero.mid(13, 1));
    partes[Tribunal]->setText(numero.mid(14, 2));
    partes[Origem]->setText(numero.mid(16, 4));
    return true;
}

bool TFormCadastrarPeticaoInicial::TeclaNumero(const QList<TEdit*>& partes, int indice,
                                               QKeyEvent* tecla) {
    const bool referencia = partes.first() == edtPesquisa;
    const bool porPartes = !referencia || ReferenciaEmModoNumeroUnico();
    TEdit* parte = partes[indice];
    switch (tecla->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (indice == Sequencial) {
                // In the old-number mode Enter leaves the edit like any other.
                if (!porPartes) return false;
                if (DividirNumeroCompleto(partes)) {
                    if (!referencia) btnChecarProcessoNumeroUnicoClick();
                    return true;
                }
                partes[Digito]->setFocus();
                return true;
            }
            if (indice < Origem) {
                partes[indice + 1]->setFocus();
                return true;
            }
            if (!referencia) {
                btnChecarProcessoNumeroUnicoClick();
                return true;
            }
            return false;
        case Qt::Key_Backspace:
            if (indice > Sequencial && parte->text().isEmpty()) {
                partes[indice - 1]->setFocus();
                return true;
            }
            return false;
        case Qt::Key_Left:
            if (porPartes && indice > Sequencial) {
                partes[indice - 1]->setFocus();
                return true;
            }
            return false;
        case Qt::Key_Right:
            if (porPartes && indice < Origem) {
                partes[indice + 1]->setFocus();
                return true;
            }
            return false;
        default:
            break;
    }
    const QString texto = tecla->text();
    return !texto.isEmpty() && !CaractereDeNumero(texto.at(0));
}

void TFormCadastrarPeticaoInicial::AvancarAposDigitar(const QList<TEdit*>& partes, int indice) {
    if (partes.first() == edtPesquisa && !ReferenciaEmModoNumeroUnico()) return;
    const int tamanho = partes[indice]->text().size();
    switch (indice) {
        case Digito:
            if (tamanho == 2) partes[Ano]->setFocus();
            break;
        case Ano:
            if (tamanho == 4)
                (partes[Segmento]->text().isEmpty() ? partes[Segmento] : partes[Origem])
                    ->setFocus();
            break;
        case Segmento:
            if (tamanho == 1) partes[Tribunal]->setFocus();
            break;
        case Tribunal:
            if (tamanho == 2) partes[Origem]->setFocus();
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- origin entry

void TFormCadastrarPeticaoInicial::edPesquisa2Change() {
    bool algumaParte = false;
    for (TEdit* parte : PartesOrigem()) algumaParte = algumaParte || !parte->text().isEmpty();
    btnChecarProcessoNumeroUnico->setEnabled(algumaParte);
}

void TFormCadastrarPeticaoInicial::edPesquisa2Exit() {
    if (DividirNumeroCompleto(PartesOrigem())) btnChecarProcessoNumeroUnicoClick();
}

QString TFormCadastrarPeticaoInicial::NumeroUnicoOrigem() const {
    return edPesquisa2->text().trimmed() + u'-' + edDV2->text().trimmed() + u'.' +
           edAno2->text().trimmed() + u'.' + edJ2->text().trimmed() + u'.' +
           edTR2->text().trimmed() + u'.' + edUO2->text().trimmed();
}

void TFormCadastrarPeticaoInicial::btnChecarProcessoNumeroUnicoClick() {
    struct Tamanho {
        TEdit* parte;
        int digitos;  // 0: any, but not empty
        const char* mensagem;
    };
    const Tamanho tamanhos[] = {
        {edPesquisa2, 0, "O sequencial precisa ser digitado."},
        {edDV2, 2, "O dígito verificador precisa ter 2 dígitos."},
        {edAno2, 4, "O ano precisa ter 4 dígitos."},
        {edJ2, 1, "O segmento do judiciário precisa ter 1 dígito."},
        {edTR2, 2, "O tribunal ou conselho precisa ter 2 dígitos."},
        {edUO2, 4, "A unidade de origem precisa ter 4 dígitos."},
    };
    for (const Tamanho& t : tamanhos) {
        const int tamanho = t.parte->text().size();
        if (t.digitos == 0 ? tamanho > 0 : tamanho == t.digitos) continue;
        MensagemInformacao(QString::fromUtf8(t.mensagem));
        t.parte->setFocus();
        return;
    }

    // The check digits as the database computes them. Parts that are no
    // digits, or a sequence longer than its seven places, have none.
    QString calculado;
    const QString sequencial = edPesquisa2->text();
    bool numerico = sequencial.size() <= 7;
    for (TEdit* parte : PartesOrigem()) numerico = numerico && SoDigitos(parte->text());
    if (numerico) {
        try {
            Query digito(Sessao().Conexao, kSqlDigitoNumeroUnico);
            digito.ParamByName("sequencial") = sequencial;
            digito.ParamByName("ano") = edAno2->text();
            digito.ParamByName("segmento") = edJ2->text();
            digito.ParamByName("tribunal") = edTR2->text();
            digito.ParamByName("origem") = edUO2->text();
            digito.Open();
            calculado = digito.FieldByName("DV").AsString();
        } catch (const ErroBanco& erro) {
            ::MensagemErro(erro.mensagem());
            return;
        }
    }
    if (calculado.isEmpty() || calculado != edDV2->text())
        MensagemAviso(QStringLiteral("O dígito verificador do número único digitado é inválido"));
    else
        btnChecarProcessoNumeroUnico->setEnabled(false);
    edPesquisa2->setFocus();
}
