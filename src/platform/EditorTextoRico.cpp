/*
 * Edits formatted text in a QTextEdit under a bar of buttons, with centimetre rulers above and to
 * the left. The page measures, the headers and footers and the zoom live in members beside the
 * text document; Carregar fills the first two with the text, and Documento gathers them again for
 * saving, counting pages and printing. Page and zoom changes meet in AplicarLarguraTexto, which
 * lays the text out and then refreshes the rulers and the page label. Page measures are kept in
 * twips, 1440 to the inch, and turned into pixels where they are used.
 */
#include "platform/EditorTextoRico.h"

#include <QAbstractTextDocumentLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTextList>
#include <QTextTable>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

#include "platform/Mensagens.h"

namespace {

// An inch is 1440 twips and 2.54 cm, so a centimetre is about 566.9 twips.
constexpr double kTwipsPorCm = 1440.0 / 2.54;
constexpr int kZoomMinimo = 10;
constexpr int kZoomMaximo = 500;

// The outline levels' numbering styles, level 1 first.
QTextListFormat::Style EstiloDoNivel(QTextListFormat::Style estilo, int nivel) {
    static const QTextListFormat::Style kMarcadores[] = {
        QTextListFormat::ListDisc, QTextListFormat::ListCircle, QTextListFormat::ListSquare};
    static const QTextListFormat::Style kNumeros[] = {QTextListFormat::ListDecimal,
                                                      QTextListFormat::ListLowerAlpha,
                                                      QTextListFormat::ListLowerRoman};
    // Any style that is not one of the three bullets counts as numbered, so a list in another
    // numbering joins the decimal, letter, roman cycle when its level changes.
    const bool marcador = estilo == QTextListFormat::ListDisc ||
                          estilo == QTextListFormat::ListCircle ||
                          estilo == QTextListFormat::ListSquare;
    // The three styles repeat with depth: level 4 gives (4 - 1) % 3 = 0, the style of level 1
    // again. A level below 1 is taken as 1.
    const int i = (std::max(1, nivel) - 1) % 3;
    return marcador ? kMarcadores[i] : kNumeros[i];
}

QTextDocument::FindFlags Opcoes(bool diferenciarMaiusculas) {
    return diferenciarMaiusculas ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
}

}  // namespace

// Only the thickness is fixed here; the length comes from the layout, which stretches the ruler
// along the text box.
ReguaCentimetros::ReguaCentimetros(QWidget* pai, Qt::Orientation orientacao)
    : QWidget(pai), orientacao_(orientacao) {
    if (orientacao == Qt::Horizontal)
        setFixedHeight(20);
    else
        setFixedWidth(22);
}

// The lengths and margins are in twips, while inicio and periodo are in pixels of the widget.
// inicio is where the paper's edge falls and is negative once that edge lies before the ruler's
// start. A periodo of zero or less means a single page; a positive one repeats the page's body at
// that distance.
void ReguaCentimetros::Definir(int comprimentoTwips, int margemAntes, int margemDepois,
                               double pixelsPorCm, double inicio, double periodo) {
    comprimento_ = comprimentoTwips;
    margemAntes_ = margemAntes;
    margemDepois_ = margemDepois;
    pixelsPorCm_ = pixelsPorCm;
    inicio_ = inicio;
    periodo_ = periodo;
    update();
}

double ReguaCentimetros::ComprimentoCm() const {
    return comprimento_ / kTwipsPorCm;
}

void ReguaCentimetros::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    // Until Definir has given a scale and a length, the ruler shows just its background.
    if (pixelsPorCm_ <= 0 || comprimento_ <= 0) return;
    const bool horizontal = orientacao_ == Qt::Horizontal;
    const int espessura = horizontal ? height() : width();
    const int extensao = horizontal ? width() : height();
    // The same scale serves margins and ticks, so a margin of 1440 twips at 40 pixels per
    // centimetre ends at 101.6 pixels, a little past the tick for 2.5 cm.
    auto px = [&](int twips) { return twips / kTwipsPorCm * pixelsPorCm_; };
    // Takes positions along the ruler and fills its whole thickness, so the drawing below need not
    // care about the orientation.
    auto faixa = [&](double de, double ate, const QColor& cor) {
        const QRectF r =
            horizontal ? QRectF(de, 0, ate - de, espessura) : QRectF(0, de, espessura, ate - de);
        p.fillRect(r, cor);
    };
    QFont fonte = p.font();
    fonte.setPixelSize(9);
    p.setFont(fonte);
    p.setPen(palette().color(QPalette::WindowText));
    // One page, or on the vertical ruler one page's body after another.
    const double papel = px(comprimento_);
    // Enough pages to cover the visible length, with one to spare: an extent of 600, a start of
    // -100 and a period of 300 give ceil(700 / 300) + 1 = 4. The break below stops at the first
    // page that starts beyond the widget.
    const int repeticoes = periodo_ > 0 ? int(std::ceil((extensao - inicio_) / periodo_)) + 1 : 1;
    for (int k = 0; k < std::max(1, repeticoes); ++k) {
        const double topo = inicio_ + k * periodo_;
        if (topo > extensao) break;
        // With a period, topo + margin is where a page's body begins, and adding the period
        // reaches the start of the next body. A single page instead ends at its full paper length,
        // with both margins included.
        const double fimPapel = periodo_ > 0 ? topo + px(margemAntes_) + periodo_ : topo + papel;
        // Pages scrolled wholly out before the ruler's start are skipped, which keeps the cost
        // down to painting what can be seen.
        if (fimPapel < 0) continue;
        faixa(topo, fimPapel, Qt::white);
        // The text box runs the bodies together without gaps between pages, so only the first page
        // has a leading margin to shade. The trailing margin is shaded only on a ruler without a
        // period.
        if (k == 0) {
            faixa(topo, topo + px(margemAntes_), QColor(200, 200, 200));
            if (periodo_ <= 0)
                faixa(topo + papel - px(margemDepois_), topo + papel, QColor(200, 200, 200));
        }
        // Ticks every half centimetre, the number every centimetre.
        for (int meio = 1; topo + meio * pixelsPorCm_ / 2 < fimPapel; ++meio) {
            // meio counts half centimetres from the paper's edge, margin included: 5 falls at 2.5
            // cm and gets a tick, 6 falls at 3 cm and gets the number 3.
            const double pos = topo + meio * pixelsPorCm_ / 2;
            if (k > 0 && pos < topo + px(margemAntes_)) continue;
            if (meio % 2 == 0) {
                const QString numero = QString::number(meio / 2);
                if (horizontal)
                    p.drawText(QRectF(pos - 10, 0, 20, espessura), Qt::AlignCenter, numero);
                else
                    p.drawText(QRectF(0, pos - 6, espessura, 12), Qt::AlignCenter, numero);
            } else if (horizontal) {
                p.drawLine(QPointF(pos, espessura - 5), QPointF(pos, espessura - 1));
            } else {
                p.drawLine(QPointF(espessura - 5, pos), QPointF(espessura - 1, pos));
            }
        }
        // Marks where the body of each page after the first begins, that is, the page break in the
        // running text.
        if (k > 0) {
            const double quebra = topo + px(margemAntes_);
            p.drawLine(QPointF(0, quebra), QPointF(espessura, quebra));
        }
    }
}

// Builds the bar, the rulers and the text box, then connects them. The text box and rulers are
// created before the buttons because the handlers act on texto_, and the closing DefinirZoom
// writes to lblZoom and both rulers, so it has to stay after all of them.
EditorTextoRico::EditorTextoRico(QWidget* pai, const QString& nome) : QWidget(pai) {
    setObjectName(nome + QStringLiteral("Painel"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(2);
    auto* barra = new QWidget(this);
    barra->setObjectName(nome + QStringLiteral("Barra"));
    // Three rows (formatting, editing, page), so the whole bar fits beside the
    // template tree and the document list at 1366 pixels.
    auto* linhas = new QVBoxLayout(barra);
    linhas->setContentsMargins(0, 0, 0, 0);
    linhas->setSpacing(1);
    auto* linha = new QHBoxLayout;
    linha->setSpacing(1);
    auto* linha2 = new QHBoxLayout;
    linha2->setSpacing(1);
    auto* linha3 = new QHBoxLayout;
    linha3->setSpacing(1);
    linhas->addLayout(linha);
    linhas->addLayout(linha2);
    linhas->addLayout(linha3);
    coluna->addWidget(barra);
    texto_ = new QTextEdit(this);
    texto_->setObjectName(nome);
    texto_->setAcceptRichText(true);
    ReguaHorizontal = new ReguaCentimetros(this, Qt::Horizontal);
    ReguaHorizontal->setObjectName(nome + QStringLiteral("ReguaH"));
    ReguaVertical = new ReguaCentimetros(this, Qt::Vertical);
    ReguaVertical->setObjectName(nome + QStringLiteral("ReguaV"));
    auto* area = new QGridLayout;
    area->setSpacing(0);
    area->addWidget(ReguaHorizontal, 0, 1);
    area->addWidget(ReguaVertical, 1, 0);
    area->addWidget(texto_, 1, 1);
    coluna->addLayout(area, 1);

    fonte_ = new QFontComboBox(barra);
    fonte_->setObjectName(QStringLiteral("cbxFonte"));
    fonte_->setMaximumWidth(160);
    tamanho_ = new QComboBox(barra);
    tamanho_->setObjectName(QStringLiteral("cbxTamanhoFonte"));
    tamanho_->setEditable(true);
    for (int t : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36})
        tamanho_->addItem(QString::number(t));
    tamanho_->setCurrentText(QStringLiteral("12"));
    linha->addWidget(fonte_);
    linha->addWidget(tamanho_);
    connect(fonte_, &QFontComboBox::currentFontChanged, this,
            [this](const QFont& f) { texto_->setFontFamily(f.family()); });
    connect(tamanho_, &QComboBox::textActivated, this, [this](const QString& t) {
        if (t.toDouble() > 0) texto_->setFontPointSize(t.toDouble());
    });

    // Captures by reference because it is called only while the constructor runs. The handlers
    // given to it outlive the constructor, which is why they capture this and no local variable.
    auto alternar = [&](const QString& nomeBotao, const QString& rotulo, const QString& dica,
                        auto aplicar) {
        QToolButton* b = Botao(nomeBotao, rotulo, dica);
        b->setCheckable(true);
        connect(b, &QToolButton::toggled, this, aplicar);
        linha->addWidget(b);
        return b;
    };
    QToolButton* negrito = alternar(
        QStringLiteral("btnNegrito"), QStringLiteral("N"), QStringLiteral("Negrito"),
        [this](bool ligado) { texto_->setFontWeight(ligado ? QFont::Bold : QFont::Normal); });
    QToolButton* italico =
        alternar(QStringLiteral("btnItalico"), QStringLiteral("I"), QStringLiteral("Itálico"),
                 [this](bool ligado) { texto_->setFontItalic(ligado); });
    QToolButton* sublinhado =
        alternar(QStringLiteral("btnSublinhado"), QStringLiteral("S"), QStringLiteral("Sublinhado"),
                 [this](bool ligado) { texto_->setFontUnderline(ligado); });
    // Copies the three button pointers, since this handler runs long after the constructor's
    // variables are gone.
    connect(texto_, &QTextEdit::currentCharFormatChanged, this, [=](const QTextCharFormat& f) {
        // Without the blockers, setChecked would fire toggled and apply the format of the cursor's
        // position to the text. With a selection of mixed formatting, merely selecting it could
        // turn all of it bold or plain.
        const QSignalBlocker b1(negrito), b2(italico), b3(sublinhado);
        negrito->setChecked(f.fontWeight() >= QFont::Bold);
        italico->setChecked(f.fontItalic());
        sublinhado->setChecked(f.fontUnderline());
    });
    QToolButton* cor =
        Botao(QStringLiteral("btnCorFonte"), QStringLiteral("Cor"), QStringLiteral("Cor da fonte"));
    connect(cor, &QToolButton::clicked, this, [this] {
        // The dialog returns an invalid colour when it is cancelled, and the text then keeps its
        // own.
        const QColor c = QColorDialog::getColor(texto_->textColor(), this);
        if (c.isValid()) texto_->setTextColor(c);
    });
    linha->addWidget(cor);
    QToolButton* fundo = Botao(QStringLiteral("btnCorFundo"), QStringLiteral("Fundo"),
                               QStringLiteral("Cor de fundo do texto"));
    connect(fundo, &QToolButton::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(texto_->textBackgroundColor(), this);
        if (c.isValid()) texto_->setTextBackgroundColor(c);
    });
    linha->addWidget(fundo);

    const struct {
        const char* nome;
        const char* rotulo;
        const char* dica;
        Qt::Alignment alinhamento;
    } alinhamentos[] = {{"btnEsquerda", "Esq.", "Alinhar à esquerda", Qt::AlignLeft},
                        {"btnCentro", "Centro", "Centralizar", Qt::AlignHCenter},
                        {"btnDireita", "Dir.", "Alinhar à direita", Qt::AlignRight},
                        {"btnJustificar", "Just.", "Justificar", Qt::AlignJustify}};
    for (const auto& a : alinhamentos) {
        QToolButton* b = Botao(QString::fromLatin1(a.nome), QString::fromUtf8(a.rotulo),
                               QString::fromUtf8(a.dica));
        // Copied into a local so that the handler holds the value itself and not a reference to
        // the table, which ends with the constructor.
        const Qt::Alignment alinhamento = a.alinhamento;
        connect(b, &QToolButton::clicked, this,
                [this, alinhamento] { texto_->setAlignment(alinhamento); });
        linha->addWidget(b);
    }
    const struct {
        const char* nome;
        const char* rotulo;
        const char* dica;
        QTextListFormat::Style estilo;
    } listas[] = {{"btnMarcadores", "•", "Marcadores", QTextListFormat::ListDisc},
                  {"btnNumeracao", "1.", "Numeração", QTextListFormat::ListDecimal}};
    for (const auto& l : listas) {
        QToolButton* b = Botao(QString::fromLatin1(l.nome), QString::fromUtf8(l.rotulo),
                               QString::fromUtf8(l.dica));
        const QTextListFormat::Style estilo = l.estilo;
        connect(b, &QToolButton::clicked, this,
                [this, estilo] { texto_->textCursor().createList(estilo); });
        linha->addWidget(b);
    }
    QToolButton* nivelMais = Botao(QStringLiteral("btnNivelMais"), QStringLiteral("→"),
                                   QStringLiteral("Aumentar nível"));
    QToolButton* nivelMenos = Botao(QStringLiteral("btnNivelMenos"), QStringLiteral("←"),
                                    QStringLiteral("Diminuir nível"));
    connect(nivelMais, &QToolButton::clicked, this, &EditorTextoRico::AumentarNivel);
    connect(nivelMenos, &QToolButton::clicked, this, &EditorTextoRico::DiminuirNivel);
    linha->addWidget(nivelMenos);
    linha->addWidget(nivelMais);

    linha->addStretch(1);

    QToolButton* imprimir = Botao(QStringLiteral("btnImprimirTexto"), QStringLiteral("Imprimir"),
                                  QStringLiteral("Imprimir"));
    QToolButton* configurar = Botao(QStringLiteral("btnConfigurarImpressao"),
                                    QStringLiteral("Config."), QStringLiteral("Configurar página"));
    connect(imprimir, &QToolButton::clicked, this, &EditorTextoRico::ImprimirDocumento);
    connect(configurar, &QToolButton::clicked, this, &EditorTextoRico::ConfigurarImpressao);
    linha3->addWidget(imprimir);
    linha3->addWidget(configurar);
    QToolButton* largura = Botao(QStringLiteral("btnLarguraPagina"), QStringLiteral("↔"),
                                 QStringLiteral("Ajustar à largura da página"));
    QToolButton* altura = Botao(QStringLiteral("btnAlturaPagina"), QStringLiteral("↕"),
                                QStringLiteral("Ajustar à altura da página"));
    connect(largura, &QToolButton::clicked, this, &EditorTextoRico::AjustarLarguraPagina);
    connect(altura, &QToolButton::clicked, this, &EditorTextoRico::AjustarAlturaPagina);
    QToolButton* mais =
        Botao(QStringLiteral("btnZoomMais"), QStringLiteral("+"), QStringLiteral("Zoom +"));
    QToolButton* menos =
        Botao(QStringLiteral("btnZoomMenos"), QStringLiteral("-"), QStringLiteral("Zoom -"));
    // The steps need no limit of their own: DefinirZoom clamps the result.
    connect(mais, &QToolButton::clicked, this, [this] { DefinirZoom(zoom_ + 10); });
    connect(menos, &QToolButton::clicked, this, [this] { DefinirZoom(zoom_ - 10); });
    lblZoom = new QLabel(barra);
    lblZoom->setObjectName(QStringLiteral("lblZoom"));
    QToolButton* anterior = Botao(QStringLiteral("btnPaginaAnterior"), QStringLiteral("▲"),
                                  QStringLiteral("Página anterior"));
    QToolButton* proxima = Botao(QStringLiteral("btnProximaPagina"), QStringLiteral("▼"),
                                 QStringLiteral("Próxima página"));
    connect(anterior, &QToolButton::clicked, this, &EditorTextoRico::PaginaAnterior);
    connect(proxima, &QToolButton::clicked, this, &EditorTextoRico::ProximaPagina);
    lblPagina = new QLabel(barra);
    lblPagina->setObjectName(QStringLiteral("lblPagina"));
    for (QWidget* w : {static_cast<QWidget*>(largura), static_cast<QWidget*>(altura),
                       static_cast<QWidget*>(menos), static_cast<QWidget*>(lblZoom),
                       static_cast<QWidget*>(mais), static_cast<QWidget*>(anterior),
                       static_cast<QWidget*>(lblPagina), static_cast<QWidget*>(proxima)})
        linha3->addWidget(w);

    // These actions are plain slots of QTextEdit, so the table holds member pointers and each
    // button is connected straight to texto_ without a lambda.
    const struct {
        const char* nome;
        const char* rotulo;
        void (QTextEdit::*acao)();
    } acoes[] = {{"btnDesfazer", "Desfazer", &QTextEdit::undo},
                 {"btnRefazer", "Refazer", &QTextEdit::redo},
                 {"btnRecortar", "Recortar", &QTextEdit::cut},
                 {"btnCopiar", "Copiar", &QTextEdit::copy},
                 {"btnColar", "Colar", &QTextEdit::paste}};
    for (const auto& a : acoes) {
        QToolButton* b = Botao(QString::fromLatin1(a.nome), QString::fromUtf8(a.rotulo),
                               QString::fromUtf8(a.rotulo));
        connect(b, &QToolButton::clicked, texto_, a.acao);
        linha2->addWidget(b);
    }
    QToolButton* localizar = Botao(QStringLiteral("btnLocalizar"), QStringLiteral("Localizar"),
                                   QStringLiteral("Localizar"));
    QToolButton* substituir = Botao(QStringLiteral("btnSubstituirTexto"),
                                    QStringLiteral("Substituir"), QStringLiteral("Substituir"));
    connect(localizar, &QToolButton::clicked, this, [this] { AbrirLocalizar(false); });
    connect(substituir, &QToolButton::clicked, this, [this] { AbrirLocalizar(true); });
    linha2->addWidget(localizar);
    linha2->addWidget(substituir);
    // Each lambda has a type of its own; std::function gives them one type so they can share a
    // table. connect copies the function, so the buttons go on working after the table is gone.
    const struct {
        const char* nome;
        const char* rotulo;
        const char* dica;
        std::function<void()> acao;
    } tabelas[] = {
        {"btnTabela", "Tabela", "Inserir tabela", [this] { PedirTabela(); }},
        {"btnLinhaTabela", "+Lin.", "Inserir linha na tabela", [this] { InserirLinhaTabela(); }},
        {"btnColunaTabela", "+Col.", "Inserir coluna na tabela", [this] { InserirColunaTabela(); }},
        {"btnBordas", "Bordas", "Bordas da tabela", [this] { AlternarBordas(); }}};
    for (const auto& t : tabelas) {
        QToolButton* b = Botao(QString::fromLatin1(t.nome), QString::fromUtf8(t.rotulo),
                               QString::fromUtf8(t.dica));
        connect(b, &QToolButton::clicked, this, t.acao);
        linha2->addWidget(b);
    }

    BotaoA4 = Botao(QStringLiteral("btnA4"), QStringLiteral("A4"), QStringLiteral("Página A4"));
    BotaoCarta =
        Botao(QStringLiteral("btnCa"), QStringLiteral("Ca"), QStringLiteral("Página carta"));
    BotaoCabecalhos = Botao(QStringLiteral("btnCR"), QStringLiteral("C / R"),
                            QStringLiteral("Cabeçalhos e rodapés"));
    connect(BotaoA4, &QToolButton::clicked, this,
            [this] { DefinirPagina(ConfiguracaoPagina::A4()); });
    connect(BotaoCarta, &QToolButton::clicked, this,
            [this] { DefinirPagina(ConfiguracaoPagina::Carta()); });
    connect(BotaoCabecalhos, &QToolButton::clicked, this, &EditorTextoRico::EditarCabecalhos);
    linha2->addStretch(1);
    linha3->addWidget(BotaoA4);
    linha3->addWidget(BotaoCarta);
    linha3->addWidget(BotaoCabecalhos);
    linha3->addStretch(1);

    // Passes typing and formatting on as Alterado. Page and header changes are not part of the
    // text document and go out as PaginaAlterada instead.
    connect(texto_->document(), &QTextDocument::contentsChanged, this, &EditorTextoRico::Alterado);
    connect(texto_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &EditorTextoRico::AtualizarReguas);
    connect(texto_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &EditorTextoRico::AtualizarReguas);
    connect(texto_, &QTextEdit::cursorPositionChanged, this, &EditorTextoRico::AtualizarPagina);
    // The first pass through AplicarLarguraTexto: it sets up the layout device, the wrap width,
    // the rulers and the page timer, so the editor is usable before Carregar is called.
    DefinirZoom(100);
}

QToolButton* EditorTextoRico::Botao(const QString& nome, const QString& texto,
                                    const QString& dica) {
    auto* b = new QToolButton(this);
    b->setObjectName(nome);
    b->setText(texto);
    b->setToolTip(dica);
    // Without focus the button leaves the keyboard in the text, so the user can go on typing after
    // a click.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Replaces text, page and headers together and leaves an unmodified document with no undo history.
// The page must be set before AplicarLarguraTexto, which reads pagina_ for the wrap width.
void EditorTextoRico::Carregar(const QString& guardado) {
    const DocumentoRico doc = DocumentoRico::Carregar(guardado);
    pagina_ = doc.pagina;
    cabecalhos_ = doc.cabecalhos;
    {
        // Holds back the document's change signals while the HTML goes in, so that listeners do
        // not hear of a half-loaded state. The single Alterado at the end comes once page, layout
        // and modified flag agree.
        const QSignalBlocker bloqueio(texto_->document());
        texto_->setHtml(doc.corpoHtml);
    }
    // Otherwise undo could reach back past the load into the previous document.
    texto_->document()->clearUndoRedoStacks();
    AplicarLarguraTexto();
    SetModificado(false);
    emit Alterado();
}

DocumentoRico EditorTextoRico::Documento() const {
    DocumentoRico doc;
    // toHtml gives a whole HTML skeleton even for an empty text, so emptiness is tested on the
    // plain text and kept as an empty string. Blanks are not trimmed and count as content.
    doc.corpoHtml = texto_->toPlainText().isEmpty() ? QString() : texto_->toHtml();
    doc.pagina = pagina_;
    doc.cabecalhos = cabecalhos_;
    return doc;
}

QString EditorTextoRico::Guardar() const {
    return Documento().Salvar();
}
QString EditorTextoRico::TextoPlano() const {
    return texto_->toPlainText();
}
bool EditorTextoRico::Modificado() const {
    return texto_->document()->isModified();
}
void EditorTextoRico::SetModificado(bool modificado) {
    texto_->document()->setModified(modificado);
}

// The page is set after Carregar because loading overwrites pagina_; the layout then has to be
// applied a second time for the A4 width.
void EditorTextoRico::Limpar() {
    Carregar(QString());
    pagina_ = ConfiguracaoPagina::A4();
    AplicarLarguraTexto();
}

// The modified flag is set by hand because the page is not part of the QTextDocument, which would
// not notice the change. For the same reason undo does not bring the old page back. With avisar
// false the page is applied without the flag and the signal.
void EditorTextoRico::DefinirPagina(const ConfiguracaoPagina& pagina, bool avisar) {
    pagina_ = pagina;
    AplicarLarguraTexto();
    if (avisar) {
        SetModificado(true);
        emit PaginaAlterada();
    }
}

// Takes the complete list, not additions to it. The body's layout does not depend on headers, so
// nothing is laid out again here.
void EditorTextoRico::DefinirCabecalhos(const QList<CabecalhoRodape>& cabecalhos) {
    cabecalhos_ = cabecalhos;
    SetModificado(true);
    emit PaginaAlterada();
}

void EditorTextoRico::InserirNoCursor(const QString& texto) {
    // textCursor returns a copy, but inserting through it changes the shared document. A
    // selection, if there is one, is replaced by the text.
    texto_->textCursor().insertText(texto);
    texto_->setFocus();
}

// The header and footer manager: one text per range and kind; an empty text
// removes it.
void EditorTextoRico::EditarCabecalhos() {
    QDialog dialogo(this);
    dialogo.setObjectName(QStringLiteral("FormCabecalhosRodapes"));
    dialogo.setWindowTitle(QStringLiteral("Cabeçalhos e Rodapés"));
    dialogo.resize(560, 360);
    auto* forma = new QFormLayout(&dialogo);
    auto* faixa = new QComboBox(&dialogo);
    faixa->setObjectName(QStringLiteral("cbxFaixa"));
    for (FaixaPaginas f :
         {FaixaPaginas::Todas, FaixaPaginas::Impares, FaixaPaginas::Pares, FaixaPaginas::Primeira,
          FaixaPaginas::Ultima, FaixaPaginas::NemPrimeiraNemUltima, FaixaPaginas::NaoNaUltima})
        faixa->addItem(NomeFaixa(f), int(f));
    auto* cabecalho = new QRadioButton(QStringLiteral("Cabeçalho"), &dialogo);
    auto* rodape = new QRadioButton(QStringLiteral("Rodapé"), &dialogo);
    cabecalho->setChecked(true);
    auto* tipo = new QHBoxLayout;
    tipo->addWidget(cabecalho);
    tipo->addWidget(rodape);
    auto* texto = new QTextEdit(&dialogo);
    texto->setObjectName(QStringLiteral("txtCabecalho"));
    forma->addRow(QStringLiteral("Páginas:"), faixa);
    forma->addRow(QStringLiteral("Tipo:"), tipo);
    forma->addRow(texto);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
    forma->addRow(botoes);
    // The dialog works on a copy, so Cancel leaves cabecalhos_ as it was.
    QList<CabecalhoRodape> lista = cabecalhos_;
    // Reads the range and kind from the controls as a key; the HTML in it stays empty and is not
    // compared.
    auto atual = [&]() -> CabecalhoRodape {
        return {FaixaPaginas(faixa->currentData().toInt()), rodape->isChecked(), {}};
    };
    auto mostrar = [&] {
        const CabecalhoRodape chave = atual();
        texto->clear();
        for (const CabecalhoRodape& c : lista)
            if (c.faixa == chave.faixa && c.rodape == chave.rodape) texto->setHtml(c.html);
    };
    // Removes the entry with this key before adding the new one, so a key stored twice ends up
    // with one entry. Text made only of blanks is not added back, which is how an entry is
    // deleted.
    auto guardar = [&] {
        const CabecalhoRodape chave = atual();
        lista.removeIf([&](const CabecalhoRodape& c) {
            return c.faixa == chave.faixa && c.rodape == chave.rodape;
        });
        if (!texto->toPlainText().trimmed().isEmpty())
            lista << CabecalhoRodape{chave.faixa, chave.rodape, texto->toHtml()};
    };
    // The text shown belongs to the range and kind chosen before the change.
    CabecalhoRodape anterior = atual();
    // When this runs, the controls already show the new choice while the text still belongs to the
    // old one. guardar takes its key from the controls, so they are set back to anterior for the
    // save and then forward to nova. The blockers keep these moves from calling trocar again.
    auto trocar = [&] {
        const CabecalhoRodape nova = atual();
        const QSignalBlocker b1(faixa), b2(cabecalho), b3(rodape);
        faixa->setCurrentIndex(faixa->findData(int(anterior.faixa)));
        (anterior.rodape ? rodape : cabecalho)->setChecked(true);
        guardar();
        faixa->setCurrentIndex(faixa->findData(int(nova.faixa)));
        (nova.rodape ? rodape : cabecalho)->setChecked(true);
        anterior = nova;
        mostrar();
    };
    connect(faixa, &QComboBox::currentIndexChanged, &dialogo, trocar);
    // The two radio buttons exclude each other, so the footer's toggled signal reports a change in
    // either direction. Connecting both would run trocar twice for one click.
    connect(rodape, &QRadioButton::toggled, &dialogo, trocar);
    connect(botoes, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    mostrar();
    if (dialogo.exec() != QDialog::Accepted) return;
    // The text on screen enters the list only when the choice changes, so the last one edited has
    // to be stored before the list is applied.
    guardar();
    DefinirCabecalhos(lista);
}

// ---------------------------------------------------------------- zoom and pages

void EditorTextoRico::DefinirZoom(int percentual) {
    // Whatever the caller asks for, the zoom stays between 10 and 500 percent; the fit commands
    // and the step buttons rely on this.
    zoom_ = std::clamp(percentual, kZoomMinimo, kZoomMaximo);
    lblZoom->setText(QStringLiteral("Zoom: %1%").arg(zoom_));
    AplicarLarguraTexto();
}

// The text is laid out on a device of the zoom's resolution: point sizes,
// the page's width and the rulers grow together, and the lines break where
// the printed page breaks them.
void EditorTextoRico::AplicarLarguraTexto() {
    // The zoom is a change of resolution, not of font sizes, so the stored text stays as it is. At
    // 96 dpi and 150 percent this gives 144 dpi, or 5669 dots per metre.
    const double dpi = texto_->logicalDpiX() * zoom_ / 100.0;
    QTextDocument* doc = texto_->document();
    const int pontosPorMetro = qRound(dpi / 0.0254);
    // The layout is redone when there is no device yet, when the resolution differs, or when the
    // document's layout does not use this device. A mere change of page width skips it and goes on
    // to the wrap width below.
    if (dispositivo_.isNull() || dispositivo_.dotsPerMeterX() != pontosPorMetro ||
        doc->documentLayout()->paintDevice() != &dispositivo_) {
        // The image is never drawn on; one pixel is enough to carry a resolution. The layout keeps
        // a pointer to it, so it has to be a member that lives on between calls.
        dispositivo_ = QImage(1, 1, QImage::Format_RGB32);
        dispositivo_.setDotsPerMeterX(pontosPorMetro);
        dispositivo_.setDotsPerMeterY(pontosPorMetro);
        doc->documentLayout()->setPaintDevice(&dispositivo_);
        // Only a new resolution needs the text laid out again.
        const bool modificado = doc->isModified();
        doc->markContentsDirty(0, doc->characterCount());
        // Laying the text out again is not an edit, so the flag is put back to what it was and
        // zooming does not make the document look changed.
        doc->setModified(modificado);
    }
    const int largura = pagina_.largura - pagina_.margemEsquerda - pagina_.margemDireita;
    texto_->setLineWrapMode(QTextEdit::FixedPixelWidth);
    // A page 11906 twips wide with margins of 1440 on both sides leaves 9026, which is 602 pixels
    // at 96 dpi. The floor of 20 keeps a usable column when the margins take up nearly all the
    // paper.
    texto_->setLineWrapColumnOrWidth(std::max(20, qRound(largura / 1440.0 * dpi)));
    texto_->viewport()->update();
    AtualizarReguas();
    AtualizarPagina();
}

// The page is measured at 100 percent, so the result does not depend on the current zoom. With 96
// dpi, 11906 twips are about 793.7 pixels, and a view of 1000 gives 125 percent; dropping the
// fraction keeps the page from coming out wider than the view.
void EditorTextoRico::AjustarLarguraPagina() {
    const double pagina = pagina_.largura / 1440.0 * texto_->logicalDpiX();
    DefinirZoom(int(texto_->viewport()->width() * 100 / pagina));
}

void EditorTextoRico::AjustarAlturaPagina() {
    // Once the page fits, no horizontal scroll bar takes height from the view.
    const double pagina = pagina_.altura / 1440.0 * texto_->logicalDpiY();
    DefinirZoom(int(texto_->contentsRect().height() * 100 / pagina));
}

// The wrap width is a fixed number of pixels, so a new widget size moves no line break; only the
// rulers are refreshed.
void EditorTextoRico::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    AtualizarReguas();
}

void EditorTextoRico::AtualizarReguas() {
    // Has to be the same resolution as in AplicarLarguraTexto, or the rulers would drift away from
    // the text as the zoom changes.
    const double dpi = texto_->logicalDpiX() * zoom_ / 100.0;
    auto px = [&](int twips) { return twips / 1440.0 * dpi; };
    // The rulers sit right above and left of the text box, so the text's
    // origin in the box is the page's margin on the ruler.
    const double origem = texto_->frameWidth() + texto_->document()->documentMargin();
    // Subtracting the margin puts the paper's edge left of the text, and subtracting the scroll
    // value makes the ruler move with it. With an origin of 5, no scroll and a margin of 96 pixels
    // the paper starts at -91, so the margin ends at 5, where the text begins.
    ReguaHorizontal->Definir(
        pagina_.largura, pagina_.margemEsquerda, pagina_.margemDireita, dpi / 2.54,
        origem - texto_->horizontalScrollBar()->value() - px(pagina_.margemEsquerda));
    // The period is the height of the page's body without its margins, because the text in the box
    // runs on from one page to the next with no gap.
    ReguaVertical->Definir(
        pagina_.altura, pagina_.margemSuperior, pagina_.margemInferior, dpi / 2.54,
        origem - texto_->verticalScrollBar()->value() - px(pagina_.margemSuperior),
        px(pagina_.altura - pagina_.margemSuperior - pagina_.margemInferior));
}

// Gives the number of the first paragraph of each page, with a negative value for a page on which
// no paragraph starts. Each call builds the document afresh and paginates all of it, so call it
// once and keep the list where possible.
QList<int> EditorTextoRico::InicioPaginas() const {
    return PaginadorRico(Documento()).PrimeiroBlocoDasPaginas();
}

int EditorTextoRico::TotalPaginas() const {
    return int(InicioPaginas().size());
}

// The page is the last one whose first paragraph is not after the cursor's. With starts 0, 4, -1,
// 9 and the cursor in paragraph 6 the result is 2. A paragraph that runs over several pages counts
// as being on the page where it starts.
int EditorTextoRico::PaginaAtual() const {
    const QList<int> inicios = InicioPaginas();
    const int bloco = texto_->textCursor().blockNumber();
    int pagina = 1;
    for (int i = 0; i < inicios.size(); ++i)
        if (inicios[i] >= 0 && inicios[i] <= bloco) pagina = i + 1;
    return pagina;
}

void EditorTextoRico::IrParaPagina(int pagina) {
    const QList<int> inicios = InicioPaginas();
    pagina = std::clamp(pagina, 1, int(inicios.size()));
    // A page that no paragraph starts on belongs to the paragraph before it.
    int bloco = -1;
    // Walks back from the wanted page to the nearest one with a paragraph start: with starts 0, 4,
    // -1, 9, page 3 finds -1, then 4, and goes to paragraph 4.
    for (int i = pagina - 1; i >= 0 && bloco < 0; --i) bloco = inicios[i];
    const QTextBlock alvo = texto_->document()->findBlockByNumber(std::max(0, bloco));
    QTextCursor cursor(alvo);
    texto_->setTextCursor(cursor);
    // Setting the cursor only scrolls far enough to make it visible; this brings the paragraph to
    // the top of the view, as far as the scroll range allows.
    texto_->verticalScrollBar()->setValue(
        int(texto_->document()->documentLayout()->blockBoundingRect(alvo).top()));
    texto_->setFocus();
}

// Skips pages on which no paragraph starts. IrParaPagina would go back to an earlier paragraph for
// them, PaginaAtual would report the same page as before, and the button would be stuck there.
// After the last page with a start it does nothing.
void EditorTextoRico::ProximaPagina() {
    const QList<int> inicios = InicioPaginas();
    const int atual = PaginaAtual();
    for (int p = atual + 1; p <= inicios.size(); ++p)
        if (inicios[p - 1] >= 0) {
            IrParaPagina(p);
            return;
        }
}

void EditorTextoRico::PaginaAnterior() {
    // Going back needs no search: for a page without a paragraph start IrParaPagina already moves
    // to an earlier one, and below page 1 it stays on page 1.
    IrParaPagina(PaginaAtual() - 1);
}

// The page label follows the cursor once typing pauses: laying the whole
// text out again on every key would slow long documents down.
void EditorTextoRico::AtualizarPagina() {
    static const char* kTemporizador = "temporizadorPagina";
    // The timer is found by its object name among the children and created on the first call, so
    // later calls share one timer.
    auto* temporizador = findChild<QTimer*>(QString::fromLatin1(kTemporizador));
    if (!temporizador) {
        temporizador = new QTimer(this);
        temporizador->setObjectName(QString::fromLatin1(kTemporizador));
        temporizador->setSingleShot(true);
        temporizador->setInterval(300);
        // Both numbers are worked out when the timer fires, so they reflect the text and cursor of
        // that moment and not those of the call that started it.
        connect(temporizador, &QTimer::timeout, this, [this] {
            lblPagina->setText(
                QStringLiteral("Página %1 de %2").arg(PaginaAtual()).arg(TotalPaginas()));
        });
    }
    // Starting a running timer begins its 300 ms again, so a run of quick cursor moves ends in one
    // pagination pass after the last of them.
    temporizador->start();
}

// ---------------------------------------------------------------- find and replace

bool EditorTextoRico::Localizar(const QString& texto, bool diferenciarMaiusculas) {
    if (texto.isEmpty()) return false;
    QTextDocument* doc = texto_->document();
    // With a selection the search begins after it, so repeated calls step from one match to the
    // next.
    QTextCursor achado = doc->find(texto, texto_->textCursor(), Opcoes(diferenciarMaiusculas));
    // Nothing was found below the cursor, so the search wraps round to the beginning. A sole match
    // is therefore found again on each call.
    if (achado.isNull()) achado = doc->find(texto, 0, Opcoes(diferenciarMaiusculas));
    if (achado.isNull()) return false;
    // The match becomes the selection, which is what Substituir later checks before it replaces
    // anything.
    texto_->setTextCursor(achado);
    return true;
}

// Replaces the selection only if it is the searched text, then moves on to the next match. The
// first call on a fresh search therefore just selects a match, and the next one replaces it. The
// result says whether a replacement was made, not whether another match follows.
bool EditorTextoRico::Substituir(const QString& texto, const QString& por,
                                 bool diferenciarMaiusculas) {
    if (texto.isEmpty()) return false;
    QTextCursor cursor = texto_->textCursor();
    const bool ehOAchado =
        cursor.hasSelection() &&
        cursor.selectedText().compare(
            texto, diferenciarMaiusculas ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
    if (ehOAchado) {
        cursor.insertText(por);
        // textCursor gave a copy, so it is handed back. It now stands after the inserted text, and
        // the search below goes on from there.
        texto_->setTextCursor(cursor);
    }
    Localizar(texto, diferenciarMaiusculas);
    return ehOAchado;
}

int EditorTextoRico::SubstituirTodos(const QString& texto, const QString& por,
                                     bool diferenciarMaiusculas) {
    if (texto.isEmpty()) return 0;
    QTextDocument* doc = texto_->document();
    QTextCursor bloco(doc);
    // Groups the replacements into one undo step; endEditBlock has to be reached for the group to
    // close.
    bloco.beginEditBlock();
    int quantos = 0;
    // Starts at the top, whatever the cursor's position, and does not wrap. After each insertion c
    // stands behind the new text, so that text is not searched again: replacing "a" by "aa" comes
    // to an end.
    for (QTextCursor c = doc->find(texto, 0, Opcoes(diferenciarMaiusculas)); !c.isNull();
         c = doc->find(texto, c, Opcoes(diferenciarMaiusculas))) {
        c.insertText(por);
        ++quantos;
    }
    bloco.endEditBlock();
    return quantos;
}

void EditorTextoRico::AbrirLocalizar(bool substituir) {
    auto* dialogo = new QDialog(this);
    // The dialog is shown without blocking and outlives this method, so it deletes itself when
    // closed.
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->setObjectName(QStringLiteral("FormLocalizarTexto"));
    dialogo->setWindowTitle(substituir ? QStringLiteral("Substituir")
                                       : QStringLiteral("Localizar"));
    auto* forma = new QFormLayout(dialogo);
    auto* de = new QLineEdit(dialogo);
    de->setObjectName(QStringLiteral("edtLocalizar"));
    de->setText(texto_->textCursor().selectedText());
    auto* por = new QLineEdit(dialogo);
    por->setObjectName(QStringLiteral("edtSubstituirPor"));
    auto* maiusculas =
        new QCheckBox(QStringLiteral("Diferenciar maiúsculas e minúsculas"), dialogo);
    forma->addRow(QStringLiteral("Localizar:"), de);
    if (substituir) forma->addRow(QStringLiteral("Substituir por:"), por);
    forma->addRow(maiusculas);
    auto* botoes = new QHBoxLayout;
    auto* proxima = new QPushButton(QStringLiteral("&Próxima"), dialogo);
    proxima->setDefault(true);
    botoes->addWidget(proxima);
    // Copies the widget pointers because the method has returned by the time the button is
    // clicked; references to its local variables would be dangling.
    connect(proxima, &QPushButton::clicked, dialogo, [=, this] {
        if (!Localizar(de->text(), maiusculas->isChecked()))
            ShowMessage(QStringLiteral("Texto não encontrado."));
    });
    if (substituir) {
        auto* uma = new QPushButton(QStringLiteral("&Substituir"), dialogo);
        auto* todas = new QPushButton(QStringLiteral("Substituir &todas"), dialogo);
        botoes->addWidget(uma);
        botoes->addWidget(todas);
        connect(uma, &QPushButton::clicked, dialogo,
                [=, this] { Substituir(de->text(), por->text(), maiusculas->isChecked()); });
        connect(todas, &QPushButton::clicked, dialogo, [=, this] {
            // Takes the whole text, not just the part after the cursor, and reports the count; an
            // empty search text gives 0 and the not-found message.
            const int n = SubstituirTodos(de->text(), por->text(), maiusculas->isChecked());
            ShowMessage(n == 0 ? QStringLiteral("Texto não encontrado.")
                               : QStringLiteral("Substituições feitas: %1.").arg(n));
        });
    }
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), dialogo);
    botoes->addWidget(fechar);
    connect(fechar, &QPushButton::clicked, dialogo, &QDialog::close);
    forma->addRow(botoes);
    dialogo->show();
}

// ---------------------------------------------------------------- tables and levels

void EditorTextoRico::InserirTabela(int linhas, int colunas) {
    QTextTableFormat formato;
    formato.setBorder(1);
    formato.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    formato.setBorderCollapse(true);
    formato.setCellPadding(3);
    formato.setCellSpacing(0);
    // The width is a share of the text column, so the table follows the page when its size or
    // margins change.
    formato.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QTextCursor cursor = texto_->textCursor();
    // At least one row and one column, whatever the caller passes. The upper limit of 100 is
    // applied in PedirTabela and not here.
    cursor.insertTable(std::max(1, linhas), std::max(1, colunas), formato);
    texto_->setTextCursor(cursor);  // in the first cell
    texto_->setFocus();
}

bool EditorTextoRico::InserirLinhaTabela() {
    const QTextCursor cursor = texto_->textCursor();
    QTextTable* tabela = cursor.currentTable();
    if (!tabela) return false;
    // insertRows puts the new row before the given index, so the cursor's row plus one means just
    // below it; from the last row this adds to the end of the table.
    tabela->insertRows(tabela->cellAt(cursor).row() + 1, 1);
    return true;
}

bool EditorTextoRico::InserirColunaTabela() {
    const QTextCursor cursor = texto_->textCursor();
    QTextTable* tabela = cursor.currentTable();
    if (!tabela) return false;
    // Like the row insertion, the index after the cursor's column puts the new column to its
    // right.
    tabela->insertColumns(tabela->cellAt(cursor).column() + 1, 1);
    return true;
}

bool EditorTextoRico::AlternarBordas() {
    QTextTable* tabela = texto_->textCursor().currentTable();
    if (!tabela) return false;
    QTextTableFormat formato = tabela->format();
    // The border width in the table's own format is the state that is toggled, so nothing has to
    // be remembered in the editor.
    const bool comBorda = formato.border() > 0;
    formato.setBorder(comBorda ? 0 : 1);
    formato.setBorderStyle(comBorda ? QTextFrameFormat::BorderStyle_None
                                    : QTextFrameFormat::BorderStyle_Solid);
    formato.setBorderCollapse(true);
    tabela->setFormat(formato);
    return true;
}

// Asks for both numbers before it touches the text; cancelling either question leaves the document
// as it was.
void EditorTextoRico::PedirTabela() {
    QString linhas = QStringLiteral("2");
    QString colunas = QStringLiteral("2");
    if (!InputQuery(QStringLiteral("Inserir tabela"), QStringLiteral("Número de linhas:"), linhas))
        return;
    if (!InputQuery(QStringLiteral("Inserir tabela"), QStringLiteral("Número de colunas:"),
                    colunas))
        return;
    bool ok1 = false, ok2 = false;
    const int l = linhas.trimmed().toInt(&ok1);
    const int c = colunas.trimmed().toInt(&ok2);
    // The flags reject text that is not a whole number, and the bounds keep a mistyped number from
    // creating a huge table.
    if (!ok1 || !ok2 || l < 1 || c < 1 || l > 100 || c > 100) {
        ShowMessage(QStringLiteral("Informe de 1 a 100 linhas e colunas."));
        return;
    }
    InserirTabela(l, c);
}

// Moves the selected paragraphs one level deeper. In a list both the indent and the marker change:
// a disc item at level 1 becomes a circle at level 2, and a decimal one gets a lower-case letter.
void EditorTextoRico::AumentarNivel() {
    QTextCursor cursor = texto_->textCursor();
    if (QTextList* lista = cursor.currentList()) {
        QTextListFormat formato = lista->format();
        formato.setIndent(formato.indent() + 1);
        formato.setStyle(EstiloDoNivel(formato.style(), formato.indent()));
        // createList puts the cursor's paragraphs into a new list. Setting the format on the
        // existing list would instead move all of its items.
        cursor.createList(formato);
        return;
    }
    QTextBlockFormat bloco = cursor.blockFormat();
    bloco.setIndent(bloco.indent() + 1);
    cursor.setBlockFormat(bloco);
}

void EditorTextoRico::DiminuirNivel() {
    QTextCursor cursor = texto_->textCursor();
    if (QTextList* lista = cursor.currentList()) {
        QTextListFormat formato = lista->format();
        // Level 1 is the outermost list level, so one step less means leaving the list.
        if (formato.indent() <= 1) {
            // Out of the list: a plain paragraph again.
            lista->remove(cursor.block());
            QTextBlockFormat bloco = cursor.blockFormat();
            // Qt adds the list's indent to a paragraph it removes from the list; without this
            // reset the text would stay indented.
            bloco.setIndent(0);
            cursor.setBlockFormat(bloco);
            return;
        }
        formato.setIndent(formato.indent() - 1);
        formato.setStyle(EstiloDoNivel(formato.style(), formato.indent()));
        cursor.createList(formato);
        return;
    }
    QTextBlockFormat bloco = cursor.blockFormat();
    // Outside a list the indent stops at 0, where a further call changes nothing.
    bloco.setIndent(std::max(0, bloco.indent() - 1));
    cursor.setBlockFormat(bloco);
}

// ---------------------------------------------------------------- printing

void EditorTextoRico::AplicarLayoutImpressao(const QPageLayout& layout) {
    // Starts from the current page, so that whatever the print layout does not supply keeps its
    // value.
    ConfiguracaoPagina pagina = pagina_;
    const QRectF papel = layout.fullRect(QPageLayout::Point);
    const QMarginsF margens = layout.margins(QPageLayout::Point);
    // A point is 20 twips, so a width of 595 points becomes 11900. The paper size is the full
    // sheet, not the printable area, because the margins are stored separately.
    auto twips = [](double pontos) { return qRound(pontos * 20); };
    pagina.largura = twips(papel.width());
    pagina.altura = twips(papel.height());
    pagina.margemEsquerda = twips(margens.left());
    pagina.margemDireita = twips(margens.right());
    pagina.margemSuperior = twips(margens.top());
    pagina.margemInferior = twips(margens.bottom());
    DefinirPagina(pagina);
}

void EditorTextoRico::ConfigurarImpressao() {
    QPrinter impressora;
    // The orientation stays Portrait because the stored width and height are already those of the
    // page as it is used; Landscape would swap them. Twenty twips make a point, hence the
    // divisions.
    impressora.setPageLayout(QPageLayout(
        QPageSize(QSizeF(pagina_.largura / 20.0, pagina_.altura / 20.0), QPageSize::Point),
        QPageLayout::Portrait,
        QMarginsF(pagina_.margemEsquerda / 20.0, pagina_.margemSuperior / 20.0,
                  pagina_.margemDireita / 20.0, pagina_.margemInferior / 20.0),
        QPageLayout::Point));
    QPageSetupDialog dialogo(&impressora, this);
    // The dialog changes only the printer object; the editor's page follows when the user accepts.
    if (dialogo.exec() == QDialog::Accepted) AplicarLayoutImpressao(impressora.pageLayout());
}

void EditorTextoRico::ImprimirDocumento() {
    QPrinter impressora;
    // Done before the dialog opens, so that it starts out with the document's own page.
    PaginadorRico::AjustarDispositivo(&impressora, pagina_);
    QPrintDialog dialogo(&impressora, this);
    if (dialogo.exec() != QDialog::Accepted) return;
    // Prints the text as it stands in the editor, saved or not, through the same class that finds
    // the page starts for the page label.
    PaginadorRico(Documento()).Pintar(&impressora);
}
