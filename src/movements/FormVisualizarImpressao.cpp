/*
 * Shows a rich-text document one painted page at a time and prints it. Two things must be known
 * before the pages can be laid out: the document, given to Carregar, and the district's heading,
 * read by InsereBrasao or at the latest when the form shows. Paginar then builds the pager from
 * both, and Mostrar paints the current page at the current zoom. Screen and printer are both
 * painted by that same pager.
 */
#include "movements/FormVisualizarImpressao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Sessao.h"
#include "platform/db/Query.h"

namespace {

// The heading of the district's printed pages.
const QString kSqlComarca = QStringLiteral(
    "select 'COMARCA DE ' || upper(strMunicipio) as strComarca from tblMunicipio"
    " where intMunicipioId = :intMunicipioComarcaId");
const QString kJudiciario = QStringLiteral("PODER JUDICIÁRIO DO ESTADO DO SERRAVELA");

constexpr int kPassoZoom = 10;

}  // namespace

TFormVisualizarImpressao::TFormVisualizarImpressao(QWidget* dono) : TFormModelo(dono) {
    setObjectName(QStringLiteral("FormVisualizarImpressao"));
    setWindowTitle(QStringLiteral("Visualizar impressão"));
    Titulo->setText(QStringLiteral("Visualizar impressão"));
    resize(900, 700);
    Montar();
}

void TFormVisualizarImpressao::Montar() {
    ZoomMais = NovoBotao(ToolBar2, QStringLiteral("ZoomMais"), QStringLiteral("Zoom +"));
    ZoomMenos = NovoBotao(ToolBar2, QStringLiteral("ZoomMenos"), QStringLiteral("Zoom -"));
    Anterior = NovoBotao(ToolBar2, QStringLiteral("Anterior"), QStringLiteral("Anterior"));
    Proxima = NovoBotao(ToolBar2, QStringLiteral("Proxima"), QStringLiteral("Próxima"));
    Imprimir = NovoBotao(ToolBar2, QStringLiteral("Imprimir"), QStringLiteral("Imprimir"));
    btnFechar = NovoBotao(ToolBar2, QStringLiteral("btnFechar"), QStringLiteral("Fechar"));
    connect(ZoomMais, &QToolButton::clicked, this, [this] { MudarZoom(kPassoZoom); });
    connect(ZoomMenos, &QToolButton::clicked, this, [this] { MudarZoom(-kPassoZoom); });
    connect(Anterior, &QToolButton::clicked, this, [this] {
        if (pagina_ > 0) --pagina_;
        Mostrar();
    });
    connect(Proxima, &QToolButton::clicked, this, [this] {
        if (pagina_ + 1 < NumeroPaginas()) ++pagina_;
        Mostrar();
    });
    connect(Imprimir, &QToolButton::clicked, this, &TFormVisualizarImpressao::ImprimirClick);
    connect(btnFechar, &QToolButton::clicked, this, [this] { Close(); });

    auto* coluna = new QVBoxLayout(AreaCliente);
    txtImprime = new QScrollArea(AreaCliente);
    txtImprime->setObjectName(QStringLiteral("txtImprime"));
    txtImprime->setAlignment(Qt::AlignHCenter);
    Pagina = new QLabel(txtImprime);
    Pagina->setObjectName(QStringLiteral("Pagina"));
    txtImprime->setWidget(Pagina);
    coluna->addWidget(txtImprime, 1);
    auto* status = new QHBoxLayout;
    NumPagina = new QLabel(AreaCliente);
    NumPagina->setObjectName(QStringLiteral("NumPagina"));
    Zoom = new QLabel(AreaCliente);
    Zoom->setObjectName(QStringLiteral("Zoom"));
    status->addWidget(NumPagina);
    status->addWidget(Zoom);
    status->addStretch(1);
    coluna->addLayout(status);
}

void TFormVisualizarImpressao::Carregar(const QString& guardado) {
    documento_ = DocumentoRico::Carregar(guardado);
    carregado_ = true;
    pagina_ = 0;
    // The old pager was built from the previous document. Until Paginar makes a new one,
    // NumeroPaginas answers 1 and Mostrar updates the labels and buttons without painting.
    paginador_.reset();
    // A long document is laid out once, under the heading: now when the
    // heading is known, otherwise when the form shows and reads it.
    if (brasaoLido_) Paginar();
}

void TFormVisualizarImpressao::InsereBrasao() {
    TSessao& sessao = Sessao();
    Query comarca(sessao.Conexao, kSqlComarca);
    comarca.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    comarca.Open();
    const QString nome =
        comarca.IsEmpty() ? QString() : comarca.FieldByName("strComarca").AsString();
    // Both texts are escaped because they go into HTML: a '&' in a district's name has to appear
    // as a character. A district that is not found leaves the second line empty.
    brasao_ = QStringLiteral("<p align=\"center\"><b>%1</b><br/><b>%2</b></p>")
                  .arg(kJudiciario.toHtmlEscaped(), nome.toHtmlEscaped());
    brasaoLido_ = true;
    Paginar();
}

void TFormVisualizarImpressao::Paginar() {
    paginador_ = std::make_unique<PaginadorRico>(documento_, brasao_);
    // A new layout may have fewer pages than the old one: with index 4 current and 3 pages now,
    // the preview moves to index 2, the last page.
    pagina_ = std::min(pagina_, NumeroPaginas() - 1);
    Mostrar();
}

int TFormVisualizarImpressao::NumeroPaginas() const {
    return paginador_ ? paginador_->NumeroPaginas() : 1;
}

void TFormVisualizarImpressao::FormShow() {
    TFormModelo::FormShow();
    // The first zoom follows the window: 900 pixels wide gives 100%, and 270 or less gives 30%. It
    // is worked out again each time the form shows.
    zoom_ = std::max(30, width() / 9);
    if (!carregado_) documento_ = DocumentoRico::Carregar(QString());
    carregado_ = true;
    // InsereBrasao lays the pages out itself, so Paginar is called here just for a heading that is
    // known and a document that has no pager yet.
    if (!brasaoLido_)
        InsereBrasao();
    else if (!paginador_)
        Paginar();
}

void TFormVisualizarImpressao::MudarZoom(int passo) {
    // Held between 10% and 400%: a step of 10 up from 395 stops at 400, and the next step down
    // gives 390.
    zoom_ = std::clamp(zoom_ + passo, 10, 400);
    Mostrar();
}

void TFormVisualizarImpressao::Mostrar() {
    NumPagina->setText(QStringLiteral("Núm. Páginas: %1").arg(NumeroPaginas()));
    Zoom->setText(QStringLiteral("Zoom: %1%").arg(zoom_));
    Anterior->setEnabled(pagina_ > 0);
    Proxima->setEnabled(pagina_ + 1 < NumeroPaginas());
    if (!paginador_) return;
    // Points to screen pixels at the chosen zoom.
    const double escala = zoom_ / 100.0 * logicalDpiX() / 72.0;
    const ConfiguracaoPagina& p = documento_.pagina;
    // The page size is divided by 20 to get points: a width of 12240 is 612 points, which at 100%
    // on a screen of 144 dpi makes 1224 pixels.
    QImage imagem(QSize(int(p.largura / 20.0 * escala), int(p.altura / 20.0 * escala)),
                  QImage::Format_RGB32);
    imagem.fill(Qt::white);
    {
        // The inner block ends the painter before the image is converted; an image should not be
        // read while a painter is still open on it.
        QPainter pintor(&imagem);
        paginador_->PintarPagina(pintor, pagina_, escala);
    }
    Pagina->setPixmap(QPixmap::fromImage(imagem));
    // The scroll area does not resize its widget by itself, so the label has to take the image's
    // size for the scroll bars to follow the zoom.
    Pagina->resize(imagem.size());
}

void TFormVisualizarImpressao::ImprimirClick() {
    // The method is public, so it checks the button too: a caller that disabled Imprimir gets no
    // printing by this way either.
    if (!Imprimir->isEnabled() || !paginador_) return;
    QPrinter impressora(QPrinter::HighResolution);
    // The document's page settings go to the printer before the dialog opens, so that the dialog
    // starts from them.
    PaginadorRico::AjustarDispositivo(&impressora, documento_.pagina);
    QPrintDialog dialogo(&impressora, this);
    if (dialogo.exec() != QDialog::Accepted) return;
    paginador_->Pintar(&impressora);
}
