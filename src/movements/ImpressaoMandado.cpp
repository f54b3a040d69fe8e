/*
 * Builds the printable text of a writ and shows it in the preview. LerExpedienteMandado reads the
 * documents with the writ's code and bailiff, DocumentoExpediente joins them into one HTML flow
 * with a bar code heading on each, and VisualizarMandado runs both and hands the result to the
 * preview form. The district comes from the session, so the session must be set up before a writ
 * is read. Errors in reading or building pass through the first two functions and are turned into
 * a message by VisualizarMandado.
 */
#include "movements/ImpressaoMandado.h"

#include <QBuffer>
#include <QPainter>

#include "framework/Sessao.h"
#include "movements/FormVisualizarImpressao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"
#include "platform/relatorio/CodigoBarras.h"

namespace {

// Every case document of the writ with its active bailiff. The bar code
// carries the whole id, padded with zeros to eight digits and to an even
// count (Interleaved 2 of 5 codes digits in pairs): lpad alone would cut a
// longer id to its first eight digits, another writ's code.
const QString kSqlExpediente = QStringLiteral(
    "select lpad(m.intMandadoId::text,\n"
    "            greatest(8, length(m.intMandadoId::text) + length(m.intMandadoId::text) % 2),\n"
    "            '0') as strMandado, d.txtDocumento,\n"
    "       (select oj.strOficialJustica from tblMandadoOficialJustica moj\n"
    "          join tblOficialJustica oj on oj.intOficialJusticaId = moj.intOficialJusticaId\n"
    "         where moj.intMandadoId = m.intMandadoId\n"
    "           and moj.intMunicipioComarcaId = m.intMunicipioComarcaId and moj.bolAtivo = 'S'\n"
    "         limit 1) as strOficialJustica\n"
    "  from tblMandado m\n"
    "  join tblProcessoDocumento d on d.intMandadoId = m.intMandadoId\n"
    "                             and d.intMunicipioComarcaId = m.intMunicipioComarcaId\n"
    " where m.intMandadoId = :intMandadoId and m.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and coalesce(d.txtDocumento, '') <> ''\n");
// Either ordering is appended straight to kSqlExpediente, which ends in a line break after its
// where clause; further conditions would have to go before it.
const QString kOrdemTodos = QStringLiteral(" order by d.intProcessoDocumentoId");
// PostgreSQL puts nulls first in a descending order, so without "nulls last" an undated document
// would be taken as the latest. The id settles equal dates in favour of the higher one.
const QString kOrdemUltimo = QStringLiteral(
    " order by d.dtaProcessoDocumento desc nulls last, d.intProcessoDocumentoId desc limit 1");

// The inside of a stored body's <body> element, so that the documents join
// into one page flow; a fragment is taken whole.
QString DentroDoCorpo(const QString& html) {
    // The opening tag is sought without its ">" because it may carry attributes. In "<body
    // x>ab</body>" the ">" is at 7 and the closing tag at 10, so mid(8, 2) gives "ab".
    const qsizetype abre = html.indexOf(QStringLiteral("<body"), 0, Qt::CaseInsensitive);
    if (abre < 0) return html;
    const qsizetype inicio = html.indexOf(u'>', abre);
    const qsizetype fim = html.lastIndexOf(QStringLiteral("</body>"), -1, Qt::CaseInsensitive);
    if (inicio < 0) return html;
    // Without a closing tag fim is -1, and the text is taken up to the end of the string.
    return html.mid(inicio + 1, (fim > inicio ? fim : html.size()) - inicio - 1);
}

}  // namespace

// The query answers one row per document and repeats the code and the bailiff in each, so the loop
// overwrites those two with the same values and only the documents pile up. When no row comes
// back, Mandado stays empty too, not just the list.
ExpedienteMandado LerExpedienteMandado(int mandadoId, DocumentosDoMandado quais) {
    TSessao& sessao = Sessao();
    Query consulta(
        sessao.Conexao,
        kSqlExpediente + (quais == DocumentosDoMandado::Ultimo ? kOrdemUltimo : kOrdemTodos));
    consulta.ParamByName("intMandadoId") = mandadoId;
    consulta.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    consulta.Open();
    ExpedienteMandado expediente;
    for (consulta.First(); !consulta.Eof(); consulta.Next()) {
        expediente.Mandado = consulta.FieldByName("strMandado").AsString();
        expediente.OficialJustica = consulta.FieldByName("strOficialJustica").AsString();
        expediente.Documentos.append(consulta.FieldByName("txtDocumento").AsString());
    }
    return expediente;
}

// The encoder's bars are scaled here: x and width count modules and are multiplied by modulo,
// while y and height are fractions of altura. With modulo 2, a bar at module 10 that is 3 modules
// wide covers pixels 20 to 25.
QImage ImagemCodigoBarras(const QString& digitos, int modulo, int altura) {
    const relatorio::SimboloBarras simbolo =
        relatorio::CodificarBarras(relatorio::Simbologia::Interleaved2de5, digitos);
    QImage imagem(int(simbolo.modulos * modulo), altura, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, and only the dark bars are painted below, so the
    // spaces between them depend on this fill.
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    for (const QRectF& barra : simbolo.barras)
        pintor.fillRect(QRectF(barra.x() * modulo, barra.y() * altura, barra.width() * modulo,
                               barra.height() * altura),
                        Qt::black);
    return imagem;
}

// Makes the heading once and puts it before each document, since code and bailiff are the same for
// the whole writ. The picture is embedded as base64, so the HTML needs no file beside it. The
// three texts go through a single arg call, which keeps a "%1" inside a name from being replaced
// in turn, and the code and name are escaped because they land in markup.
DocumentoRico DocumentoExpediente(const ExpedienteMandado& expediente) {
    QByteArray png;
    {
        // The buffer writes straight into png; the inner block ends its life before the bytes are
        // read for the base64 text.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ImagemCodigoBarras(expediente.Mandado).save(&buffer, "PNG");
    }
    // The heading of each document: the bar code with its digits on the
    // left, the bailiff on the right.
    const QString cabecalho =
        QStringLiteral(
            "<table width=\"100%\" cellpadding=\"0\" cellspacing=\"0\"><tr>"
            "<td><img src=\"data:image/png;base64,%1\"/><br/>%2</td>"
            "<td align=\"right\" valign=\"top\">%3</td></tr></table>")
            .arg(QString::fromLatin1(png.toBase64()), expediente.Mandado.toHtmlEscaped(),
                 expediente.OficialJustica.toHtmlEscaped());
    DocumentoRico documento;
    QString corpo;
    for (qsizetype i = 0; i < expediente.Documentos.size(); ++i) {
        // The break goes before every document but the first, so the print does not open with a
        // blank page.
        if (i > 0) corpo += QStringLiteral("<div style=\"page-break-before: always\"></div>");
        corpo +=
            cabecalho + DentroDoCorpo(DocumentoRico::Carregar(expediente.Documentos[i]).corpoHtml);
    }
    documento.corpoHtml = corpo;
    return documento;
}

// Any std::exception from reading, building or showing ends in the same message here and does not
// reach the caller.
void VisualizarMandado(QWidget* dono, int mandadoId,
                       const std::function<void(TFormVisualizarImpressao&)>& mostrar,
                       DocumentosDoMandado quais) {
    try {
        const ExpedienteMandado expediente = LerExpedienteMandado(mandadoId, quais);
        // Tested before the document is built, because without rows there is no code to draw as
        // bars.
        if (expediente.Documentos.isEmpty()) {
            MensagemInformacao(QStringLiteral("Não há documento cadastrado para este mandado"));
            return;
        }
        auto previa = TFormModelo::Criar<TFormVisualizarImpressao>(dono);
        previa->Carregar(DocumentoExpediente(expediente).Salvar());
        // With a callback the form is not executed: FormShow is called directly and control
        // returns as soon as the callback ends. Otherwise exec holds the caller until the preview
        // is closed.
        if (mostrar) {
            previa->FormShow();
            mostrar(*previa);
        } else {
            previa->setWindowState(previa->windowState() | Qt::WindowMaximized);
            previa->exec();
        }
    } catch (const std::exception&) {
        MensagemErro(QStringLiteral("Erro ao carregar impressão"));
    }
}
