/*
 * Lays out a case's delivery receipt as one or more identical copies stacked in a single detail
 * band. The constructor builds the static layout and keeps pointers to the few elements whose text
 * or field depends on the case. Before the report is generated, the hook set in the constructor
 * runs QuickRepBeforePrint, which reads the case and fills those elements in each copy. The caller
 * must therefore set IdProcesso before calling Gerar, Visualizar, Imprimir or SalvarPdf, which
 * just hand over to the report.
 */
#include "intake/FormComprovante.h"

#include <utility>

#include "framework/FormModelo.h"
#include "framework/Sessao.h"
#include "intake/FormSelecionaProcesso.h"

namespace {

const QString kTituloRedistribuicao = QStringLiteral("PROTOCOLO DE ENTREGA - REDISTRIBUIÇÃO");

// Letter paper with 10 mm margins: 195.9 mm by 259.4 mm to print on; three
// copies share the height.
constexpr double kMargem = 10;
constexpr double kLarguraUtil = 215.9 - 2 * kMargem;
// Three copies take 3 * 86 = 258 mm of the 259.4 mm available, so a larger value would push the
// third copy off the page. One copy's content ends 67 mm below its top, and the rest is the gap
// before the next.
constexpr double kAlturaCopia = 86;
constexpr double kLinha = 4;
constexpr double kColunaDireita = 98;
// The captions' column: the widest caption ("Processo Referência", 28 mm in
// bold) and a gap, so that no caption runs into its value.
constexpr double kLarguraRotulo = 31;

// Adds two columns to the shared case query. The case number is left-padded with zeros to 25
// characters: a 20-character number gets 5 zeros, and greatest(0, ...) leaves one longer than 25
// as it is. DataAtual is the database's clock, not the workstation's.
QString SqlReciboProcesso() {
    return TFormSelecionaProcesso::SqlProcessoProtocolo(
        QStringLiteral(
            ", repeat('0', greatest(0, 25 - length(vp.strNumeroUnico))) || vp.strNumeroUnico as strNumeroUnico"
            ", to_char(getdate(), 'DD/MM/YYYY') || ' ' || to_char(getdate(), 'HH24:MI:SS') as DataAtual"),
        true, true);
}

// Puts a bold caption and its value side by side. The width covers both: with 98 mm, the caption
// takes 31 and the value the other 67. The value's element is returned so that the caller can
// refine it, as the "Valor Ação" line does with its number format.
relatorio::Texto& Par(relatorio::Banda& banda, const QString& rotulo, const QString& campo,
                      double x, double y, double largura) {
    banda.Rotulo(rotulo, x, y, kLarguraRotulo, kLinha).Negrito();
    return banda.Campo(campo, x + kLarguraRotulo, y, largura - kLarguraRotulo, kLinha);
}

}  // namespace

// The single empty suffix gives one copy whose element names stay bare, such as "lblUsuario".
TformComprovante::TformComprovante() : TformComprovante(QStringList{QString()}) {}

// The list of suffixes must not be empty, because the first copy's title is taken at the end.
// SqlProcesso is declared before rel in the class, so it already exists when the report is given
// it as data source and outlives the report on destruction.
TformComprovante::TformComprovante(const QStringList& sufixos)
    : SqlProcesso(Sessao().Conexao, SqlReciboProcesso()) {
    rel.Dados(SqlProcesso)
        .Papel(QPageSize::Letter)
        .Margens(kMargem)
        .FontePadrao(relatorio::Fonte::Arial(8))
        .NomeDocumento(QStringLiteral("Comprovante"));
    rel.imprimirSeVazio = false;
    // One band holds the copies together, so a single case row prints them all on the same page.
    auto& banda = rel.Detalhe().Altura(kAlturaCopia * sufixos.size());
    const double metade = kColunaDireita;
    const double direita = kLarguraUtil - kColunaDireita;
    double topo = 0;
    for (const QString& sufixo : sufixos) {
        const auto nome = [&sufixo](const char* base) {
            return QString::fromLatin1(base) + sufixo;
        };
        // The pointers kept here refer to elements that belong to the band, and they are used
        // again at each layout.
        Copia copia{};
        banda.Rotulo(QStringLiteral("PODER JUDICIÁRIO DO ESTADO DO SERRAVELA"), 0, topo, 120, 4.5)
            .Negrito()
            .Tamanho(10);
        copia.dataImpressao =
            &banda.Rotulo(QStringLiteral("Impresso em: "), 120, topo, kLarguraUtil - 120, 4)
                 .Nome(nome("lblDataImpressao"))
                 .Direita();
        copia.titulo = &banda.Rotulo(QStringLiteral("PROTOCOLO DE ENTREGA"), 0, topo + 5, 130, 4.5)
                            .Nome(QStringLiteral("Titulo") + sufixo)
                            .Negrito()
                            .Tamanho(10);
        copia.usuario =
            &banda.Rotulo(QStringLiteral("Usuário:"), 130, topo + 5, kLarguraUtil - 130, 4)
                 .Nome(nome("lblUsuario"))
                 .Direita();
        double linha = topo + 11;
        // Returns the current line's position and moves on to the next: the first call gives topo
        // + 11, the second topo + 15. Two columns on the same line must share one call's result,
        // which is why it is stored in l first.
        const auto proxima = [&linha] { return std::exchange(linha, linha + kLinha); };
        double l = proxima();
        Par(banda, QStringLiteral("Nº Antigo"), QStringLiteral("intProcessoId"), 0, l, metade);
        Par(banda, QStringLiteral("Nº Processo"), QStringLiteral("strNumeroUnico"), metade, l,
            direita);
        l = proxima();
        Par(banda, QStringLiteral("Distribuição"), QStringLiteral("dtaDistribuicao"), 0, l, metade);
        Par(banda, QStringLiteral("Comarca"), QStringLiteral("strMunicipio"), metade, l, direita);
        l = proxima();
        Par(banda, QStringLiteral("Valor Ação"), QStringLiteral("monAcao"), 0, l, metade)
            .Formato(QStringLiteral("#,##0.00"));
        Par(banda, QStringLiteral("Qtde Docs"), QStringLiteral("intQuantidadeDocumentos"), metade,
            l, direita);
        l = proxima();
        Par(banda, QStringLiteral("Volumes"), QStringLiteral("intVolumes"), 0, l, metade);
        Par(banda, QStringLiteral("Competência"), QStringLiteral("strCompetencia"), metade, l,
            direita);
        Par(banda, QStringLiteral("Classe CNJ"), QStringLiteral("strClasseCNJDescricao"), 0,
            proxima(), kLarguraUtil);
        Par(banda, QStringLiteral("Autor da ação"), QStringLiteral("strParteAtiva"), 0, proxima(),
            kLarguraUtil);
        Par(banda, QStringLiteral("Advogado "), QStringLiteral("strAdvogadoParteAtiva"), 0,
            proxima(), kLarguraUtil);
        Par(banda, QStringLiteral("Réu da ação"), QStringLiteral("strPartePassiva"), 0, proxima(),
            kLarguraUtil);
        l = proxima();
        Par(banda, QStringLiteral("Vara"), QStringLiteral("strVara"), 0, l, metade);
        // This pair is placed by hand instead of through Par, which returns the value's element,
        // while here the caption is the one that changes later.
        copia.cartorio =
            &banda.Rotulo(QStringLiteral("Cartório"), metade, l, kLarguraRotulo, kLinha)
                 .Nome(nome("lblCartorio"))
                 .Negrito();
        banda.Campo(QStringLiteral("strCartorio"), metade + kLarguraRotulo, l,
                    direita - kLarguraRotulo, kLinha);
        l = proxima();
        Par(banda, QStringLiteral("Oficial Justiça"), QStringLiteral("strOficialJustica"), 0, l,
            metade);
        Par(banda, QStringLiteral("Boleto"), QStringLiteral("intNumeroBoleto"), metade, l, direita);
        l = proxima();
        Par(banda, QStringLiteral("Tipo Distribuição"), QStringLiteral("strTipoDistribuicao"), 0, l,
            metade);
        Par(banda, QStringLiteral("Processo Referência"), QStringLiteral("intProcessoReferenciaId"),
            metade, l, direita);
        l = proxima();
        banda.Rotulo(QStringLiteral("Observação"), 0, l, kLarguraRotulo, kLinha).Negrito();
        // The observation wraps over two lines, from topo + 55 to topo + 63.
        copia.observacao = &banda
                                .Campo(QStringLiteral("strObservacao"), kLarguraRotulo, l,
                                       kLarguraUtil - kLarguraRotulo, 2 * kLinha)
                                .Nome(nome("dbObservacao"))
                                .QuebrarLinhas();
        // Skips the observation's second line, so that the legal-aid and secrecy marks start below
        // it at topo + 63.
        linha += kLinha;
        l = proxima();
        copia.assistencia =
            &banda.Rotulo(QString(), 0, l, metade, kLinha).Nome(nome("lblAssistencia")).Negrito();
        copia.segredo =
            &banda.Rotulo(QString(), metade, l, direita, kLinha).Nome(nome("lblSegredo")).Negrito();
        copias_.push_back(copia);
        topo += kAlturaCopia;
    }
    Titulo = copias_.front().titulo;
    // The parameters are bound in this hook and not here because IdProcesso is still 0 during
    // construction. The hook captures this, which stays valid because the class cannot be copied.
    rel.antesDeGerar = [this](relatorio::Relatorio&) { QuickRepBeforePrint(); };
}

TformComprovante::~TformComprovante() = default;

// Reads the case and writes what varies into the copies. The query is closed first because the
// same object serves repeated layouts, possibly with another IdProcesso.
void TformComprovante::QuickRepBeforePrint() {
    TSessao& sessao = Sessao();
    SqlProcesso.Close();
    SqlProcesso.ParamByName("intProcessoId") = IdProcesso;
    SqlProcesso.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    SqlProcesso.Open();
    // Stops the layout before an element is touched, so a wrong number gives a message instead of
    // an empty receipt.
    if (SqlProcesso.IsEmpty())
        throw relatorio::ErroRelatorio(
            QStringLiteral("Processo inexistente. Favor verifique o número !"));
    // Gives the mark's text when the column holds "S" and a single space for other values, null
    // included, which also clears a mark left by an earlier layout.
    const auto marca = [this](const char* campo, const QString& texto) {
        return SqlProcesso.FieldByName(campo).AsString() == QLatin1String("S")
                   ? texto
                   : QStringLiteral(" ");
    };
    const bool redistribuicao =
        SqlProcesso.FieldByName("bolDistribuicaoOuRedistribuicao").AsString() == QLatin1String("R");
    const bool secretaria = SqlProcesso.FieldByName("bolSecretaria").AsInteger() == 1;
    const QString dataAtual = SqlProcesso.FieldByName("DataAtual").AsString();
    for (Copia& copia : copias_) {
        copia.dataImpressao->texto = QStringLiteral("Impresso em: ") + dataAtual;
        copia.usuario->texto = QStringLiteral("Usuário: ") + sessao.Login;
        copia.assistencia->texto =
            marca("bolAssistenciaJudiciaria", QStringLiteral("ASSISTÊNCIA JUDICIÁRIA"));
        copia.segredo->texto = marca("bolSegredoJustica", QStringLiteral("SEGREDO DE JUSTIÇA"));
        // The caller's title stays unless the case was redistributed, whose
        // reason then takes the observation's place.
        if (redistribuicao) copia.titulo->texto = kTituloRedistribuicao;
        // The field is chosen in both cases, so a layout for another case does not keep the
        // previous choice.
        copia.observacao->campo =
            redistribuicao ? QStringLiteral("strMotivo") : QStringLiteral("strObservacao");
        copia.cartorio->texto =
            secretaria ? QStringLiteral("Sec. de Vara") : QStringLiteral("Cartório");
    }
}

relatorio::Documento TformComprovante::Gerar() {
    return rel.Gerar();
}

void TformComprovante::Visualizar(QWidget* pai) {
    rel.Visualizar(pai);
}

bool TformComprovante::Imprimir(bool escolherImpressora, QWidget* pai) {
    return rel.Imprimir(escolherImpressora, pai);
}

void TformComprovante::SalvarPdf(const QString& arquivo) {
    rel.SalvarPdf(arquivo);
}
