#pragma once

#include <QPoint>
#include <QString>

class TGBand;
class TGField;
class TGFilter;
class TGLabel;
class TGText;
class TGViewer;
class TGViewerObj;
struct FonteGerador;

// The layout rules of the generator's design surface, on the report model
// alone (the window draws what they decide): where a dropped field or
// caption lands, how high a band grows, where a caption stands beside its
// field, and what goes with a field, a caption or a group band when it is
// removed. Geometry is in surface pixels, as stored.

namespace desenho_gerador {

// A band with nothing on it.
inline constexpr int kAlturaBandaVazia = 43;

// The printable width of the page, in surface pixels (A4 less the page
// frame's margins).
int LarguraImprimivel(bool paisagem);
// Where the right-margin line stands: the printable width less 5.
int MargemDireita(const TGViewer& relatorio);

// One line of text in a font, in surface pixels.
int AlturaTexto(const FonteGerador& fonte);
int LarguraTexto(const FonteGerador& fonte, const QString& texto);
// A placed field's or caption's height on the surface.
int Altura(const TGLabel& campo);
int Altura(const TGText& legenda);
// A tied caption takes its field's width; an untied one its text's.
int Largura(const TGText& legenda);

// A column dropped on a band at `ponto`: a field titled with the column's
// title, Arial 10. In a tabular report it is as wide as the column's size in
// letters "X" plus 25, at the top of the band 5 pixels right of the
// rightmost field (5 on an empty band), narrowed to end 5 pixels before the
// right margin. Throws ErroGerador ("Esse campo já existe") for a second
// field of one column name on the band. The band is laid out again; a
// heading made on the group header is placed too.
TGLabel& ColocarCampo(TGBand& banda, TGField& coluna, const QPoint& ponto);
// The "Título de Campo" node dropped on a band: an untied caption there.
TGText& ColocarLegenda(TGBand& banda, const QPoint& ponto);
// A field or caption of a band dragged to `ponto` within it.
void Mover(TGViewerObj& objeto, const QPoint& ponto);

// Height from what the band holds: the largest top plus the largest height
// plus 3, or kAlturaBandaVazia when empty. Marks the report modified.
void Dispor(TGBand& banda);
// Every band of the report, in order.
void DisporTodas(TGViewer& relatorio);

// A tied caption beside its field. "Esquerdo": 5 pixels left of it,
// vertically centred, the field moving right when there is no room.
// "Superior": 3 pixels above it at its left, or at top 1 with the field
// below it. A column heading (on the group header, tied to a principal
// field) stands at its field's left, level with the first other heading in
// a tabular report, else at the bottom of the header.
void PosicionarLegenda(TGText& legenda);
// Every caption tied to `campo`, after it moved or changed.
void PosicionarLegendasDe(TGLabel& campo);

// A placed field leaves its band with its caption; captions elsewhere tied
// to it become untied. When nothing of the report uses its table any more
// (no field on any band, no filter, no ordering) the table leaves the
// report's tables.
void RemoverCampo(TGLabel& campo);
void RemoverLegenda(TGText& legenda);
// A group header or footer goes with everything on it, and so do the
// captions elsewhere tied to its fields; the principal fields lose their
// headings on the header.
void RemoverBandaGrupo(TGBand& banda);
// "Desagrupar": no group field any more.
void Desagrupar(TGViewer& relatorio);

// The band's fields as the caption's "Campo" choice names them:
// "Centro." (principal), "Cabeçalho." (group header), "Rodapé." (group
// footer) followed by the column name.
QString PrefixoBanda(const TGBand& banda);

// ------------------------------------------------------------------ filter kinds

// The kinds a column dropped on the filter list may become, in the order the
// filter-kind dialog lists them.
enum class TipoFiltroGerador {
    Igual = 0,
    Diferente,
    Maior,
    Menor,
    MaiorOuIgual,
    MenorOuIgual,
    Contem,
    NaoContem,
    IniciaCom,
    TerminaEm,
    Vazio,
    NaoVazio,
    Intervalo,
    ArquivoXml,
};
inline constexpr int kTiposFiltroGerador = 14;
// The dialog's text of each kind, in list order.
QString TextoTipoFiltro(TipoFiltroGerador tipo);

// What the filter-kind dialog answers on "Ok".
struct EscolhaFiltroGerador {
    TipoFiltroGerador tipo = TipoFiltroGerador::Igual;
    bool solicitar = false;    // "Pedir valor ao usuário na hora da impressão"
    bool obrigatorio = false;  // "Digitação de valor é obrigatória quando solicitada"
    bool agrupar = false;      // "Formar única sentença lógica com o próximo"
    bool ou = false;           // "Ligação com o próximo filtro": "OU" (else "E")
    QString valor;             // the first box ("Valor" or "Inicia em")
    QString valor2;            // "Terminar em", for a range
    QString arquivo;           // the chosen file, for "===> Arquivo XML"
};

// The chosen kind as a new filter on `coluna`, appended to the report's
// filters (its table selected). Null tests hold "true" and no typed value;
// a range asked at run time keeps no second value.
TGFilter& CriarFiltro(TGViewer& relatorio, TGField& coluna, const EscolhaFiltroGerador& escolha);

}  // namespace desenho_gerador
