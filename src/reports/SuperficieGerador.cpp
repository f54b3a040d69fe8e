/*
 * Draws a report's bands as strips with one label per field and caption, and turns presses and
 * drops on them into calls of AoSelecionar, AoMover and AoSoltarDaPaleta. Mostrar replaces all the
 * widgets with new ones made from the model, then Colorir and Empilhar give them colours and
 * places. For a label drag, Arrastar keeps the object in the surface and the strip under the mouse
 * asks for it there. Strips and labels hold references into the model, so a removal there has to
 * be followed by Mostrar before the next event reaches them.
 */
#include "reports/SuperficieGerador.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "reports/DesenhoGerador.h"
#include "reports/GeradorRelatorio.h"

namespace {

// Marks a drag as one of the surface's labels. The data under it stays empty, since the object
// itself is held in arrastado_.
const QString kMimeRotulo = QStringLiteral("application/x-lumorapg-rotulo-gerador");
const QColor kMarinho(0, 0, 128);
const QColor kCampoDaBandaMarcada(50, 50, 150);

QColor CorDaBanda(const TGBand& banda) {
    switch (banda.tipo) {
        case TGBand::Tipo::CabecalhoGrupo:
            return QColor(255, 251, 240);
        case TGBand::Tipo::RodapeGrupo:
            return QColor(192, 192, 192);
        default:
            return Qt::white;
    }
}

// With `opaco` false the background is not filled, so an unmarked label shows the colour of the
// strip behind it.
void Pintar(QWidget& w, const QColor& fundo, const QColor& texto, bool opaco) {
    QPalette p = w.palette();
    p.setColor(QPalette::Window, fundo);
    p.setColor(QPalette::WindowText, texto);
    w.setPalette(p);
    w.setAutoFillBackground(opaco);
}

QFont FonteQt(const FonteGerador& f) {
    QFont fonte(f.nome, f.tamanho);
    fonte.setBold(f.negrito);
    fonte.setItalic(f.italico);
    return fonte;
}

// Null is accepted: a caption without a target field counts as text and is aligned left.
bool Numerica(const TGLabel* campo) {
    return campo && campo->campo &&
           (campo->campo->tipo == TipoGerador::Inteiro ||
            campo->campo->tipo == TipoGerador::Decimal);
}

}  // namespace

// ------------------------------------------------------------------ labels

TRotuloGerador::TRotuloGerador(TSuperficieGerador& superficie, TGViewerObj& objeto, QWidget* pai)
    : QLabel(pai), objeto(objeto), superficie_(superficie) {}

// The event stays accepted, so a press on a label does not go on to the strip behind it, which
// would select the band instead.
void TRotuloGerador::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton) return;
    // The first press selects; a press on the selected label drags it.
    if (superficie_.Selecionado() != &objeto) {
        // The callback may redraw the surface, which schedules this label for deletion, so nothing
        // of it is used afterwards.
        if (superficie_.AoSelecionar) superficie_.AoSelecionar(&objeto);
        return;
    }
    superficie_.Arrastar(*this, evento->position().toPoint());
}

// ------------------------------------------------------------------ strips

TFaixaGerador::TFaixaGerador(TSuperficieGerador& superficie, TGBand& banda, QWidget* pai)
    : QFrame(pai), banda(banda), superficie_(superficie) {
    setFrameShape(QFrame::NoFrame);
    setAcceptDrops(true);
}

void TFaixaGerador::paintEvent(QPaintEvent* evento) {
    QFrame::paintEvent(evento);
    QPainter p(this);
    // The right margin: a white strip crossed by a red dash-dot line.
    const int x = desenho_gerador::MargemDireita(banda.relatorio);
    p.fillRect(QRect(x - 1, 0, 3, height()), Qt::white);
    p.setPen(QPen(Qt::red, 1, Qt::DashDotLine));
    p.drawLine(x, 0, x, height());
    if (!contorno_.isNull()) {
        p.setPen(QPen(Qt::red, 1, Qt::DotLine));
        p.drawRect(contorno_);
    }
}

void TFaixaGerador::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton && superficie_.AoSelecionar)
        superficie_.AoSelecionar(&banda);
}

// Answers the object only when it belongs to this strip's band, so a label cannot be dropped on
// another band.
TGViewerObj* TFaixaGerador::Arrastado(const QDropEvent* evento) const {
    if (evento->source() != &superficie_ || !evento->mimeData() ||
        !evento->mimeData()->hasFormat(kMimeRotulo))
        return nullptr;
    TGViewerObj* objeto = superficie_.Arrastado();
    // Stays null for an object that is neither field nor caption, and the comparison at the end
    // then fails.
    const TGBand* dono = nullptr;
    if (auto* campo = dynamic_cast<const TGLabel*>(objeto))
        dono = campo->banda;
    else if (auto* legenda = dynamic_cast<const TGText*>(objeto))
        dono = legenda->banda;
    return dono == &banda ? objeto : nullptr;
}

// `paleta` is tested for null first because a drag from another application has a null source,
// which would equal an unset palette.
bool TFaixaGerador::Aceita(const QDropEvent* evento) const {
    return (superficie_.paleta && evento->source() == superficie_.paleta) || Arrastado(evento);
}

// Fits the strip to the outline without changing banda.altura. QRect::bottom() is top + height -
// 1, so an outline 18 high at y 90 has its bottom at 107 and needs 107 + 1 + 5 = 113: a band 100
// high grows to 113, one 120 high stays. A null outline brings back the band's own height.
void TFaixaGerador::Crescer(const QRect& contorno) {
    contorno_ = contorno;
    const int altura =
        contorno.isNull() ? banda.altura : std::max(banda.altura, contorno.bottom() + 1 + 5);
    if (altura != height()) {
        setFixedHeight(altura);
        // The strips below have to move down or up with the new height.
        superficie_.Empilhar();
    }
    update();
}

void TFaixaGerador::dragEnterEvent(QDragEnterEvent* evento) {
    if (!Aceita(evento)) {
        evento->ignore();
        return;
    }
    evento->acceptProposedAction();
}

void TFaixaGerador::dragMoveEvent(QDragMoveEvent* evento) {
    if (!Aceita(evento)) {
        evento->ignore();
        return;
    }
    // A palette drag has no label to measure yet, so its outline takes a fixed 100 by 18.
    const QSize tamanho = Arrastado(evento) ? superficie_.TamanhoArrastado() : QSize(100, 18);
    Crescer(QRect(evento->position().toPoint(), tamanho));
    evento->acceptProposedAction();
}

void TFaixaGerador::dragLeaveEvent(QDragLeaveEvent*) {
    Crescer(QRect());
}

// Everything needed from the event and the surface is read first, because the callbacks may redraw
// the surface and leave this strip waiting for deletion. The outline is removed before that, so
// the strip is back at its own height when the model changes.
void TFaixaGerador::dropEvent(QDropEvent* evento) {
    const QPoint ponto = evento->position().toPoint();
    TGViewerObj* movido = Arrastado(evento);
    const bool daPaleta = superficie_.paleta && evento->source() == superficie_.paleta;
    Crescer(QRect());
    if (!movido && !daPaleta) {
        evento->ignore();
        return;
    }
    evento->acceptProposedAction();
    if (movido) {
        if (superficie_.AoMover) superficie_.AoMover(*movido, ponto);
    } else if (superficie_.AoSoltarDaPaleta) {
        superficie_.AoSoltarDaPaleta(banda, ponto);
    }
}

// ------------------------------------------------------------------ the surface

TSuperficieGerador::TSuperficieGerador(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("superficieGerador"));
}

void TSuperficieGerador::Mostrar(TGViewer* relatorio, const TGViewerObj* selecionado) {
    relatorio_ = relatorio;
    selecionado_ = selecionado;
    // Taken away later: a drop on a strip redraws the surface from inside
    // that strip's own handler.
    for (TFaixaGerador* f : faixas_) {
        f->hide();
        f->deleteLater();
    }
    faixas_.clear();
    rotulos_.clear();
    const int largura = desenho_gerador::LarguraImprimivel(relatorio && relatorio->paisagem) + 10;
    // Without a report or a principal band the surface keeps its width and shrinks to height 0.
    if (!relatorio || !relatorio->principal) {
        setFixedSize(largura, 0);
        return;
    }
    std::vector<TGBand*> bandas;
    TGDetailBand& principal = *relatorio->principal;
    if (principal.cabecalho) bandas.push_back(principal.cabecalho.get());
    bandas.push_back(&principal);
    if (principal.rodape) bandas.push_back(principal.rodape.get());
    for (TGBand* banda : bandas) {
        auto* faixa = new TFaixaGerador(*this, *banda, this);
        faixa->setObjectName(QStringLiteral("faixa_") + banda->nome);
        faixa->setFixedSize(largura, banda->altura);
        for (const auto& c : banda->campos) {
            auto* r = new TRotuloGerador(*this, *c, faixa);
            r->setText(c->titulo);
            r->setFont(FonteQt(c->fonte));
            r->setAlignment((Numerica(c.get()) ? Qt::AlignRight : Qt::AlignLeft) |
                            Qt::AlignVCenter);
            r->setGeometry(c->esquerda, c->topo, c->largura, desenho_gerador::Altura(*c));
            // Keyed by the model object, which is how Colorir and Rotulo get from a field or
            // caption to its label.
            rotulos_.insert(c.get(), r);
        }
        for (const auto& l : banda->legendas) {
            auto* r = new TRotuloGerador(*this, *l, faixa);
            r->setText(l->Texto());
            r->setFont(FonteQt(l->fonte));
            // A caption is aligned by the type of the field it points to, so a heading stands over
            // its numbers.
            r->setAlignment((Numerica(l->alvo) ? Qt::AlignRight : Qt::AlignLeft) |
                            Qt::AlignVCenter);
            r->setGeometry(l->esquerda, l->topo, desenho_gerador::Largura(*l),
                           desenho_gerador::Altura(*l));
            rotulos_.insert(l.get(), r);
        }
        faixas_.push_back(faixa);
        // A child added to a parent that is already visible stays hidden until it is shown; this
        // shows its labels too.
        faixa->show();
    }
    Colorir();
    Empilhar();
}

// exec returns only when the drag is over, and the drop and its redraw run inside it. The object
// and its size are therefore stored first, and `rotulo` is not touched after exec, when it may be
// gone.
void TSuperficieGerador::Arrastar(TRotuloGerador& rotulo, const QPoint& pegada) {
    arrastado_ = &rotulo.objeto;
    tamanhoArrastado_ = rotulo.size();
    auto* drag = new QDrag(this);
    auto* dados = new QMimeData;
    dados->setData(kMimeRotulo, QByteArray());
    drag->setMimeData(dados);
    drag->setHotSpot(pegada);
    drag->exec(Qt::MoveAction);
    arrastado_ = nullptr;
}

// Mostrar gives all strips one width, so the last one read serves. With no strips the width stays
// and the height becomes 0.
void TSuperficieGerador::Empilhar() {
    int y = 0;
    int largura = width();
    for (TFaixaGerador* f : faixas_) {
        f->move(0, y);
        y += f->height();
        largura = f->width();
    }
    setFixedSize(largura, y);
}

void TSuperficieGerador::Colorir() {
    const auto* campoMarcado = dynamic_cast<const TGLabel*>(selecionado_);
    for (TFaixaGerador* f : faixas_) {
        const bool bandaMarcada = selecionado_ == &f->banda;
        Pintar(*f, bandaMarcada ? kMarinho : CorDaBanda(f->banda),
               bandaMarcada ? Qt::white : Qt::black, true);
    }
    for (auto i = rotulos_.cbegin(); i != rotulos_.cend(); ++i) {
        TRotuloGerador& r = *i.value();
        const TGViewerObj* obj = i.key();
        const auto* legenda = dynamic_cast<const TGText*>(obj);
        // What is not a caption is a field here, since Mostrar puts only these two kinds in the
        // map.
        const TGBand* banda = legenda ? legenda->banda : dynamic_cast<const TGLabel*>(obj)->banda;
        // The first match wins: the selected object, then the captions that point to the selected
        // field, then the rest of the selected band. A caption of the selected field is thus red
        // in whatever band it stands.
        if (obj == selecionado_)
            Pintar(r, kMarinho, Qt::white, true);
        else if (legenda && campoMarcado && legenda->alvo == campoMarcado)
            Pintar(r, Qt::red, Qt::white, true);
        else if (banda == selecionado_)
            Pintar(r, kCampoDaBandaMarcada, Qt::gray, true);
        else
            Pintar(r, Qt::transparent, Qt::black, false);
    }
}

TFaixaGerador* TSuperficieGerador::Faixa(const TGBand& banda) const {
    for (TFaixaGerador* f : faixas_)
        if (&f->banda == &banda) return f;
    return nullptr;
}

TRotuloGerador* TSuperficieGerador::Rotulo(const TGViewerObj& objeto) const {
    return rotulos_.value(&objeto, nullptr);
}
