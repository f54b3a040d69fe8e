#include "platform/relatorio/Fonte.h"

#include <QFontMetricsF>
#include <QHash>
#include <array>
#include <cmath>
#include <memory>

namespace relatorio {

namespace {

constexpr double kMmPorPonto = 25.4 / 72.0;
// The narrow Helvetica is the regular one at 82 % of its width.
constexpr int kEscalaEstreita = 82;

// Line extents of the faces the layouts were drawn with (Arial, Times New
// Roman, Courier New), in em: where their lines stand, so that a 10-point
// label keeps to its 4 mm.
struct Extensao {
    double ascendente;
    double descendente;
};
Extensao ExtensaoDe(FamiliaImpressa familia) {
    switch (familia) {
        case FamiliaImpressa::Times:
            return {0.891, 0.216};
        case FamiliaImpressa::Courier:
            return {0.833, 0.300};
        default:
            return {0.905, 0.212};
    }
}

}  // namespace

// Advance widths of one face in em, read once from the installed face at a
// size where rounding plays no part; the Latin range in a table, anything
// else asked of the face on first use.
class Larguras {
  public:
    explicit Larguras(const QFont& qfonte) : metricas_(qfonte) {
        for (char16_t c = 0; c < kTabela; ++c)
            tabela_[c] = QChar::isPrint(c)
                             ? static_cast<float>(metricas_.horizontalAdvance(QChar(c)) / kTamanho)
                             : 0.f;
    }

    double Medir(QStringView texto) {
        double soma = 0;
        const qsizetype n = texto.size();
        const QChar* p = texto.data();
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = p[i].unicode();
            if (c < kTabela) {
                soma += tabela_[c];
            } else if (QChar::isHighSurrogate(c) && i + 1 < n) {
                soma += Outro(texto.mid(i, 2));
                ++i;
            } else {
                soma += Outro(texto.mid(i, 1));
            }
        }
        return soma;
    }

    static constexpr double kTamanho = 1000.0;

  private:
    double Outro(QStringView caractere) {
        const QString chave = caractere.toString();
        auto it = outros_.constFind(chave);
        if (it == outros_.cend())
            it = outros_.insert(chave, metricas_.horizontalAdvance(chave) / kTamanho);
        return *it;
    }

    static constexpr char16_t kTabela = 0x250;
    QFontMetricsF metricas_;
    std::array<float, kTabela> tabela_{};
    QHash<QString, double> outros_;
};

namespace {

QString FamiliaQt(FamiliaImpressa familia) {
    switch (familia) {
        case FamiliaImpressa::Times:
            return QStringLiteral("Times");
        case FamiliaImpressa::Courier:
            return QStringLiteral("Courier");
        default:
            return QStringLiteral("Helvetica");
    }
}

QFont FonteBase(FamiliaImpressa familia, bool negrito, bool italico) {
    QFont qfonte(FamiliaQt(familia));
    qfonte.setStyleHint(familia == FamiliaImpressa::Times     ? QFont::Serif
                        : familia == FamiliaImpressa::Courier ? QFont::Monospace
                                                              : QFont::SansSerif);
    qfonte.setBold(negrito);
    qfonte.setItalic(italico);
    qfonte.setKerning(false);
    qfonte.setHintingPreference(QFont::PreferNoHinting);
    if (familia == FamiliaImpressa::HelveticaEstreita) qfonte.setStretch(kEscalaEstreita);
    return qfonte;
}

// One measurer per printing face, made on first use and kept for the life of
// the program (never destroyed: Qt's fonts must not outlive the application
// object, which goes before static objects do).
Larguras& LargurasDe(const Fonte& fonte) {
    static auto& faces = *new std::array<std::unique_ptr<Larguras>, 16>;
    const FamiliaImpressa familia = FamiliaDeImpressao(fonte.familia);
    const int indice =
        static_cast<int>(familia) * 4 + (fonte.negrito ? 2 : 0) + (fonte.italico ? 1 : 0);
    if (!faces[indice]) {
        QFont qfonte = FonteBase(familia, fonte.negrito, fonte.italico);
        qfonte.setPixelSize(static_cast<int>(Larguras::kTamanho));
        faces[indice] = std::make_unique<Larguras>(qfonte);
    }
    return *faces[indice];
}

}  // namespace

FamiliaImpressa FamiliaDeImpressao(const QString& familia) {
    // The layout asks this for every text; the families of a report are few
    // and their strings shared, so the last answers are kept by identity.
    struct Lembrada {
        QString familia;
        FamiliaImpressa impressa;
    };
    static auto& lembradas = *new std::array<Lembrada, 8>{};
    static int proxima = 0;
    for (const Lembrada& l : lembradas)
        if (!l.familia.isNull() && l.familia.constData() == familia.constData() &&
            l.familia.size() == familia.size())
            return l.impressa;

    const QString nome = familia.toLower();
    FamiliaImpressa impressa = FamiliaImpressa::Helvetica;
    const bool semSerifa = nome.contains(u"sans");
    if (nome.contains(u"courier") || nome.contains(u"mono") || nome.contains(u"console") ||
        nome.contains(u"fixed"))
        impressa = FamiliaImpressa::Courier;
    else if (!semSerifa &&
             (nome.contains(u"times") || nome.contains(u"serif") || nome.contains(u"roman") ||
              nome.contains(u"georgia") || nome.contains(u"garamond") || nome.contains(u"book")))
        impressa = FamiliaImpressa::Times;
    else if (nome.contains(u"narrow") || nome.contains(u"condensed"))
        impressa = FamiliaImpressa::HelveticaEstreita;
    lembradas[proxima] = {familia, impressa};
    proxima = (proxima + 1) % static_cast<int>(lembradas.size());
    return impressa;
}

MedidaFonte::MedidaFonte(const Fonte& fonte)
    : larguras_(&LargurasDe(fonte)), mmPorEm_(fonte.tamanho * kMmPorPonto) {
    const Extensao extensao = ExtensaoDe(FamiliaDeImpressao(fonte.familia));
    ascendente_ = extensao.ascendente * mmPorEm_;
    descendente_ = extensao.descendente * mmPorEm_;
}

double MedidaFonte::Largura(QStringView texto) const {
    return texto.isEmpty() ? 0.0 : larguras_->Medir(texto) * mmPorEm_;
}

double LarguraTexto(const Fonte& fonte, QStringView texto) {
    return MedidaFonte(fonte).Largura(texto);
}

double Ascendente(const Fonte& fonte) {
    return MedidaFonte(fonte).Ascendente();
}

double Descendente(const Fonte& fonte) {
    return MedidaFonte(fonte).Descendente();
}

double AlturaLinha(const Fonte& fonte) {
    return MedidaFonte(fonte).AlturaLinha();
}

QFont FonteQt(const Fonte& fonte) {
    QFont qfonte = FonteBase(FamiliaDeImpressao(fonte.familia), fonte.negrito, fonte.italico);
    qfonte.setPointSizeF(fonte.tamanho);
    qfonte.setUnderline(fonte.sublinhado);
    return qfonte;
}

QByteArray NomeFontePdf(const Fonte& fonte) {
    const bool n = fonte.negrito, i = fonte.italico;
    switch (FamiliaDeImpressao(fonte.familia)) {
        case FamiliaImpressa::Times:
            return n && i ? "Times-BoldItalic"
                   : n    ? "Times-Bold"
                   : i    ? "Times-Italic"
                          : "Times-Roman";
        case FamiliaImpressa::Courier:
            return n && i ? "Courier-BoldOblique"
                   : n    ? "Courier-Bold"
                   : i    ? "Courier-Oblique"
                          : "Courier";
        default:
            return n && i ? "Helvetica-BoldOblique"
                   : n    ? "Helvetica-Bold"
                   : i    ? "Helvetica-Oblique"
                          : "Helvetica";
    }
}

int EscalaHorizontalPdf(const Fonte& fonte) {
    return FamiliaDeImpressao(fonte.familia) == FamiliaImpressa::HelveticaEstreita ? kEscalaEstreita
                                                                                   : 100;
}

}  // namespace relatorio
