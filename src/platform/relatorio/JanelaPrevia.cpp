/*
 * Shows the pages of a laid-out document on screen in a dialog with a tool bar over a scrolling
 * view. The vertical scroll bar holds the reading position: the current page is worked out from
 * its value, and moving to a page means setting that value. The view owns the zoom and the
 * geometry derived from it, while the dialog remembers whether the zoom follows the window width,
 * the whole page or neither. Resizes and Ctrl+wheel in the view come back to the dialog through
 * two callbacks, and the page box is kept in step with the scroll bar under a signal blocker so
 * the two do not drive each other.
 */
#include "platform/relatorio/JanelaPrevia.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/relatorio/Saida.h"

namespace relatorio {

namespace {

// Around the sheets and between them, in pixels.
constexpr int kMargem = 12;
constexpr int kEspaco = 12;
// FolhasPrevia::DefinirZoom clamps to this range, so the fits, the buttons and the wheel may ask
// for a value outside it.
constexpr double kZoomMinimo = 0.1;
constexpr double kZoomMaximo = 8.0;
// The factor of one click or one wheel notch: three steps in from zoom 1 give about 1.95, and
// three steps out bring it back.
constexpr double kPassoZoom = 1.25;

}  // namespace

// The sheets, at the window's zoom, one under the other: the scroll bars
// range over them all, and the view paints the ones it shows. (A widget as
// tall as every sheet would be capped at the toolkit's widget height, short
// of a long report zoomed in.)
class FolhasPrevia : public QAbstractScrollArea {
  public:
    FolhasPrevia(const Documento& documento, QWidget* pai)
        : QAbstractScrollArea(pai), documento_(documento) {
        // Qt no longer clears the background before painting, so paintEvent has to fill the whole
        // exposed area itself.
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
        // With the bar permanently shown, the width left for the sheets does not depend on how
        // tall they are. Otherwise fitting to the width could make the bar come or go, which would
        // change the width just fitted.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setFrameShape(QFrame::NoFrame);
        // Arrows and page keys scroll the sheets from the start.
        setFocusPolicy(Qt::StrongFocus);
    }

    // Receives the signed number of wheel notches turned with Ctrl held. While it is empty,
    // Ctrl+wheel scrolls like a plain wheel.
    std::function<void(int passos)> aoZoomPelaRoda;
    std::function<void()> aoRedimensionar;

    // Pixels per millimetre at zoom 1: the screen's own.
    double PixelsPorMm() const { return logicalDpiX() / 25.4; }
    // A document without a usable size is shown as 210 x 297 mm, so both sides are above zero and
    // the fits can divide by them.
    QSizeF FolhaMm() const {
        return documento_.tamanho.isValid() && !documento_.tamanho.isEmpty() ? documento_.tamanho
                                                                             : QSizeF(210, 297);
    }
    // Rounded to whole pixels and at least 1 x 1. At 96 dpi and zoom 1 a sheet of 210 x 297 mm
    // gives 794 x 1123.
    QSize Folha() const {
        const double escala = PixelsPorMm() * zoom_;
        return QSize(std::max(1, qRound(FolhaMm().width() * escala)),
                     std::max(1, qRound(FolhaMm().height() * escala)));
    }
    // Where the sheet (0-based) starts, from the top of the first margin.
    qint64 TopoDaPagina(int indice) const {
        // Multiplied in 64 bits, since many pages at a high zoom can pass the range of int. With
        // sheets 1123 pixels high, index 2 starts at 12 + 2 * 1135 = 2282.
        return kMargem + qint64(indice) * (Folha().height() + kEspaco);
    }
    // The page (0-based) whose sheet, or the space after it, holds `y`.
    int PaginaEm(qint64 y) const {
        const qint64 passo = std::max(1, Folha().height() + kEspaco);
        // Half the gap is added so that the change of page falls in the middle of the space
        // between two sheets. With a pitch of 1135, y = 1140 gives index 0 and y = 1141 gives
        // index 1, whose sheet starts at 1147.
        const qint64 indice = (y - kMargem + kEspaco / 2) / passo;
        return static_cast<int>(
            std::clamp<qint64>(indice, 0, std::max(0, documento_.NumeroPaginas() - 1)));
    }
    // The sheet on the view, in the view's coordinates.
    QRect RetanguloNaVista(int indice) const {
        const QSize folha = Folha();
        const int largura = folha.width() + 2 * kMargem;
        // A sheet narrower than the view is centred; a wider one follows the horizontal bar. In a
        // view of 1000 pixels a sheet of 794 leaves 91 outside the margins and starts at x = 103.
        const int esquerda = largura < viewport()->width() ? (viewport()->width() - largura) / 2
                                                           : -horizontalScrollBar()->value();
        // The scroll value is subtracted while still in 64 bits; for sheets near the view the
        // difference is small enough for the int it becomes.
        const qint64 topo = TopoDaPagina(indice) - verticalScrollBar()->value();
        return QRect(QPoint(esquerda + kMargem, static_cast<int>(topo)), folha);
    }

    double Zoom() const { return zoom_; }
    // Keeps the scroll value as a number, not the page being read, which shifts as the sheets
    // change height; JanelaPrevia::Ampliar puts the page back.
    void DefinirZoom(double zoom) {
        zoom_ = std::clamp(zoom, kZoomMinimo, kZoomMaximo);
        AtualizarBarras();
        viewport()->update();
    }

  protected:
    void paintEvent(QPaintEvent* evento) override {
        QPainter pintor(viewport());
        const QRect area = evento->rect();
        pintor.fillRect(area, palette().color(QPalette::Dark));
        const int paginas = documento_.NumeroPaginas();
        if (paginas == 0) return;
        const double escala = PixelsPorMm();
        // Starts at the sheet under the top of the exposed area and stops at the first one below
        // it, so the cost follows what is visible and not the length of the document.
        for (int i = PaginaEm(verticalScrollBar()->value() + area.top()); i < paginas; ++i) {
            const QRect ret = RetanguloNaVista(i);
            if (ret.top() > area.bottom()) break;
            // The two extra pixels are the shadow, which must be repainted even when the sheet
            // itself lies outside the exposed area.
            if (!ret.adjusted(0, 0, 2, 2).intersects(area)) continue;
            pintor.fillRect(ret.translated(2, 2), QColor(0, 0, 0, 60));
            pintor.fillRect(ret, Qt::white);
            pintor.save();
            // Keeps content that runs past the sheet from being drawn over the gap or the next
            // sheet. The restore below undoes the clip and the transform before the next turn.
            pintor.setClipRect(ret);
            pintor.translate(ret.topLeft());
            // The zoom is applied by the painter, after the origin was moved to the sheet's
            // corner, so PintarPagina gets the pixels per millimetre of zoom 1. Passing a scale
            // that already held the zoom would apply it twice.
            pintor.scale(zoom_, zoom_);
            PintarPagina(documento_, i, pintor, escala);
            pintor.restore();
        }
    }

    void resizeEvent(QResizeEvent* evento) override {
        QAbstractScrollArea::resizeEvent(evento);
        // The bars take the new viewport size before the callback, because the refit reads the
        // current page from them.
        AtualizarBarras();
        if (aoRedimensionar) aoRedimensionar();
    }

    void scrollContentsBy(int, int) override { viewport()->update(); }

    void wheelEvent(QWheelEvent* evento) override {
        if (evento->modifiers() & Qt::ControlModifier && aoZoomPelaRoda) {
            // Qt reports 120 units for one notch of a common wheel: 240 gives 2, -120 gives -1,
            // and 60 gives 0, which leaves the zoom alone but is still accepted so the view does
            // not scroll.
            const int passos = evento->angleDelta().y() / 120;
            if (passos != 0) aoZoomPelaRoda(passos);
            evento->accept();
            return;
        }
        QAbstractScrollArea::wheelEvent(evento);
    }

  private:
    void AtualizarBarras() {
        const QSize folha = Folha();
        const int paginas = documento_.NumeroPaginas();
        // Margins above and below, the sheets, and a gap between neighbours. Three sheets of 1123
        // give 24 + 3369 + 24 = 3417, so a view 800 high scrolls from 0 to 2617. The range is
        // clamped because the scroll bar counts in int.
        const qint64 altura = 2LL * kMargem + qint64(paginas) * folha.height() +
                              qint64(std::max(0, paginas - 1)) * kEspaco;
        const QSize vista = viewport()->size();
        QScrollBar* vertical = verticalScrollBar();
        vertical->setRange(0, static_cast<int>(std::clamp<qint64>(
                                  altura - vista.height(), 0, std::numeric_limits<int>::max())));
        vertical->setPageStep(std::max(1, vista.height()));
        vertical->setSingleStep(std::max(1, folha.height() / 20));
        QScrollBar* horizontal = horizontalScrollBar();
        horizontal->setRange(0, std::max(0, folha.width() + 2 * kMargem - vista.width()));
        horizontal->setPageStep(std::max(1, vista.width()));
        horizontal->setSingleStep(std::max(1, folha.width() / 20));
    }

    const Documento& documento_;
    double zoom_ = 1.0;
};

JanelaPrevia::JanelaPrevia(const Documento& documento, QWidget* pai)
    : QDialog(pai), documento_(documento) {
    setObjectName(QStringLiteral("JanelaPrevia"));
    setWindowTitle(documento.titulo.isEmpty() ? QStringLiteral("Visualizar impressão")
                                              : documento.titulo);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    auto* barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("barraPrevia"));
    barra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Makes one tool bar action: object name, tooltip with the shortcut in the platform's
    // spelling, and the slot. It returns the action so that the caller can disable it.
    const auto acao = [this, barra](const char* nome, const QString& texto, const QIcon& icone,
                                    const QKeySequence& atalho, std::function<void()> ao) {
        auto* a = barra->addAction(icone, texto);
        a->setObjectName(QString::fromLatin1(nome));
        a->setToolTip(atalho.isEmpty()
                          ? texto
                          : texto + QStringLiteral(" (") +
                                atalho.toString(QKeySequence::NativeText) + QLatin1Char(')'));
        if (!atalho.isEmpty()) a->setShortcut(atalho);
        connect(a, &QAction::triggered, this, std::move(ao));
        return a;
    };
    // Takes the desktop theme's icon and falls back to the style's own where the theme lacks it.
    const auto icone = [this](const char* tema, QStyle::StandardPixmap padrao) {
        return QIcon::fromTheme(QString::fromLatin1(tema), style()->standardIcon(padrao));
    };

    acao("acaoPrimeiraPagina", QStringLiteral("Primeira"),
         icone("go-first", QStyle::SP_MediaSkipBackward), QKeySequence(Qt::CTRL | Qt::Key_Home),
         [this] { IrParaPagina(1); });
    // On the first page this asks for page 0, and the next-page action asks for one past the last;
    // IrParaPagina clamps both, so neither action has to be disabled at the ends.
    acao("acaoPaginaAnterior", QStringLiteral("Anterior"),
         icone("go-previous", QStyle::SP_MediaSeekBackward),
         QKeySequence(Qt::CTRL | Qt::Key_PageUp), [this] { IrParaPagina(PaginaAtual() - 1); });
    numeroPagina_ = new QSpinBox(barra);
    numeroPagina_->setObjectName(QStringLiteral("numeroPagina"));
    numeroPagina_->setRange(documento.NumeroPaginas() > 0 ? 1 : 0, documento.NumeroPaginas());
    // The value is reported when the typing is finished, so entering 12 does not jump to page 1 on
    // the way.
    numeroPagina_->setKeyboardTracking(false);
    numeroPagina_->setToolTip(QStringLiteral("Página"));
    barra->addWidget(numeroPagina_);
    auto* total = new QLabel(QStringLiteral(" de %1 ").arg(documento.NumeroPaginas()), barra);
    total->setObjectName(QStringLiteral("totalPaginas"));
    barra->addWidget(total);
    acao("acaoProximaPagina", QStringLiteral("Próxima"),
         icone("go-next", QStyle::SP_MediaSeekForward), QKeySequence(Qt::CTRL | Qt::Key_PageDown),
         [this] { IrParaPagina(PaginaAtual() + 1); });
    acao("acaoUltimaPagina", QStringLiteral("Última"),
         icone("go-last", QStyle::SP_MediaSkipForward), QKeySequence(Qt::CTRL | Qt::Key_End),
         [this] { IrParaPagina(Paginas()); });
    barra->addSeparator();
    acao("acaoAjustarLargura", QStringLiteral("Largura da página"),
         QIcon::fromTheme(QStringLiteral("zoom-fit-width")), {}, [this] { AjustarLargura(); });
    acao("acaoPaginaInteira", QStringLiteral("Página inteira"),
         QIcon::fromTheme(QStringLiteral("zoom-fit-best")), {}, [this] { AjustarPagina(); });
    acao("acaoAmpliar", QStringLiteral("Ampliar"), icone("zoom-in", QStyle::SP_ArrowUp),
         QKeySequence::ZoomIn, [this] { DefinirZoom(Zoom() * kPassoZoom); });
    acao("acaoReduzir", QStringLiteral("Reduzir"), icone("zoom-out", QStyle::SP_ArrowDown),
         QKeySequence::ZoomOut, [this] { DefinirZoom(Zoom() / kPassoZoom); });
    barra->addSeparator();
    QAction* imprimir = acao("acaoImprimir", QStringLiteral("Imprimir"),
                             QIcon::fromTheme(QStringLiteral("document-print")),
                             QKeySequence::Print, [this] { ImprimirDaPrevia(documento_, this); });
    imprimir->setEnabled(documento.NumeroPaginas() > 0);
    // The file is written from the page model by the program's own writer,
    // the same PDF that SalvarPdf gives; with no printer it is the way out.
    QAction* salvar = acao("acaoSalvarPdf", QStringLiteral("Salvar em PDF"),
                           icone("document-save", QStyle::SP_DialogSaveButton), {},
                           [this] { SalvarPdfEscolhido(documento_); });
    salvar->setEnabled(documento.NumeroPaginas() > 0);
    barra->addSeparator();
    acao("acaoFecharPrevia", QStringLiteral("Fechar"),
         icone("window-close", QStyle::SP_DialogCloseButton), {}, [this] { reject(); });

    // Created after the actions, whose slots use it: they run on a trigger, by which time the
    // pointer is set.
    folhas_ = new FolhasPrevia(documento, this);
    folhas_->setObjectName(QStringLiteral("folhasPrevia"));
    // The sign of the notches gives the direction: 2 multiplies the zoom by 1.5625 and -1 by 0.8.
    folhas_->aoZoomPelaRoda = [this](int passos) {
        DefinirZoom(Zoom() * std::pow(kPassoZoom, passos));
    };
    folhas_->aoRedimensionar = [this] { Reajustar(); };
    folhas_->setFocus();

    auto* disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->setSpacing(0);
    disposicao->addWidget(barra);
    disposicao->addWidget(folhas_, 1);

    connect(folhas_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { AtualizarPagina(); });
    // The test leaves the view where it is when the page is already the current one; without it, a
    // sheet scrolled halfway would jump back to its top.
    connect(numeroPagina_, &QSpinBox::valueChanged, this, [this](int pagina) {
        if (pagina != PaginaAtual()) IrParaPagina(pagina);
    });
    // Sets the zoom on the view and not through the window's own DefinirZoom, which would switch
    // to Ajuste::Livre. The initial Ajuste::Largura thus survives and takes effect in showEvent.
    folhas_->DefinirZoom(1.0);
    AtualizarPagina();
}

int JanelaPrevia::Paginas() const {
    return documento_.NumeroPaginas();
}

int JanelaPrevia::PaginaAtual() const {
    if (Paginas() == 0) return 0;
    // Scrolled to the end, the last sheet is the one being read even when the
    // one above it still shows at the top.
    const QScrollBar* barra = folhas_->verticalScrollBar();
    // When everything fits, the maximum is 0 and the test fails, so the answer is the first page
    // and not the last.
    if (barra->maximum() > 0 && barra->value() >= barra->maximum()) return Paginas();
    // A page brought into view shows the margin above it.
    return folhas_->PaginaEm(barra->value() + kMargem) + 1;
}

void JanelaPrevia::IrParaPagina(int pagina) {
    if (Paginas() == 0) return;
    const int indice = std::clamp(pagina, 1, Paginas()) - 1;
    // The sheet's top margin lands on the edge of the view: index 1 with a pitch of 1135 sets
    // 1135. The bar limits the value to its range, so a page near the end may stay below the top.
    folhas_->verticalScrollBar()->setValue(folhas_->TopoDaPagina(indice) - kMargem);
    // Needed besides the valueChanged connection, which stays silent when the bar does not move.
    // The page box then returns to the page really shown.
    AtualizarPagina();
}

double JanelaPrevia::Zoom() const {
    return folhas_->Zoom();
}

// A zoom chosen by hand ends the fit, so later resizes leave it as it is.
void JanelaPrevia::DefinirZoom(double zoom) {
    Ampliar(zoom, Ajuste::Livre);
}

void JanelaPrevia::AjustarLargura() {
    const QSizeF folha = folhas_->FolhaMm() * folhas_->PixelsPorMm();
    const int largura = folhas_->viewport()->width() - 2 * kMargem;
    // The free width over the sheet's width at zoom 1: in a view of 1000 pixels, 976 / 793.7 gives
    // about 1.23. The lower limit of 1 keeps a tiny window from yielding zero or a negative zoom.
    Ampliar(std::max(1, largura) / folha.width(), Ajuste::Largura);
}

void JanelaPrevia::AjustarPagina() {
    const QSizeF folha = folhas_->FolhaMm() * folhas_->PixelsPorMm();
    const QSize vista = folhas_->viewport()->size() - QSize(2 * kMargem, 2 * kMargem);
    // The tighter direction wins. For a view of 1000 x 800 and a sheet of 793.7 x 1122.5, the
    // width allows 1.23 and the height 0.69, so 0.69 is used.
    Ampliar(std::min(std::max(1, vista.width()) / folha.width(),
                     std::max(1, vista.height()) / folha.height()),
            Ajuste::Pagina);
}

void JanelaPrevia::Ampliar(double zoom, Ajuste ajuste) {
    // Read before the zoom changes, because the same scroll value means another page once the
    // sheets have a new height.
    const int pagina = PaginaAtual();
    folhas_->DefinirZoom(zoom);
    ajuste_ = ajuste;
    IrParaPagina(pagina);
}

QRect JanelaPrevia::RetanguloDaPagina(int pagina) const {
    // The page is kept within 1 and the last page; an empty document still yields the rectangle of
    // index 0.
    return folhas_->RetanguloNaVista(std::clamp(pagina, 1, std::max(1, Paginas())) - 1);
}

void JanelaPrevia::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // The fit depends on the viewport's size, which the layout has settled by the time the window
    // is shown, so it is computed again here.
    Reajustar();
}

void JanelaPrevia::Reajustar() {
    if (ajuste_ == Ajuste::Largura)
        AjustarLargura();
    else if (ajuste_ == Ajuste::Pagina)
        AjustarPagina();
}

void JanelaPrevia::AtualizarPagina() {
    // Without the blocker, setting the number would fire the box's valueChanged and could scroll
    // the view in answer to a scroll.
    const QSignalBlocker bloqueio(numeroPagina_);
    numeroPagina_->setValue(PaginaAtual());
}

}  // namespace relatorio
