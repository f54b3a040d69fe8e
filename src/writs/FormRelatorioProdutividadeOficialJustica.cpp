/*
 * Builds two reports on the notifications bailiffs brought back: one line per bailiff, or the
 * writs in detail with totals per bailiff. The shared base class adds the office and period lines
 * to the head, and the helpers place captions and fields the same way in both. Each Preparar
 * closes the query, sets its own statement, binds the shared arguments and fills the captions, but
 * does not open the query. The statement must be set before Argumentos runs, as that is what
 * brings the parameters it looks up.
 */
#include "writs/FormRelatorioProdutividadeOficialJustica.h"

#include <QMetaType>
#include <QVariant>

using produtividade::FiltroProdutividade;
using relatorio::Banda;
using relatorio::Grupo;
using relatorio::Texto;

namespace {

// The arguments as the functions take them; "all" travels as a typed NULL.
const QString kSqlSintetico = QStringLiteral(
    "select * from sp_ProdutividadeOficialSintetico(:DataInicial, :DataFinal,"
    " :intCartorioId, :intOficialJusticaId, :intMunicipioComarcaId,"
    " :bolParticipaCentralMandados)");
// Takes one argument fewer than the synthetic function: there is no bolParticipaCentralMandados
// here, so that choice of the filter has no effect on the detailed report.
const QString kSqlAnalitico = QStringLiteral(
    "select * from sp_ProdutividadeOficialAnalitico(:DataInicial, :DataFinal,"
    " :intCartorioId, :intOficialJusticaId, :intMunicipioComarcaId)");

// An empty optional becomes a null that still carries the int type, which a plain QVariant() would
// lack. A filled one passes its value as it is: 7 gives 7, and 0 gives 0, not null.
QVariant Inteiro(const std::optional<int>& valor) {
    return valor ? QVariant(*valor) : QVariant(QMetaType::fromType<int>());
}

void Argumentos(Query& q, const FiltroProdutividade& f) {
    q.ParamByName("DataInicial") = f.Inicio;
    q.ParamByName("DataFinal") = f.Fim;
    q.ParamByName("intCartorioId") = Inteiro(f.Cartorio);
    q.ParamByName("intOficialJusticaId") = Inteiro(f.Oficial);
    q.ParamByName("intMunicipioComarcaId") = f.Comarca;
}

Texto& Negrito(Banda& banda, const QString& texto, double x, double y, double largura) {
    return banda.Rotulo(texto, x, y, largura, 5).Negrito();
}

Texto& Coluna(Banda& banda, const char* campo, double x, double largura) {
    return banda.Campo(QString::fromLatin1(campo), x, 0.5, largura, 4)
        .Nome(QString::fromLatin1(campo));
}

// Needs 8 of height from y: the synthetic report starts it at 7 in a band of 16, the analytic one
// at 6 in a footer of 15.
void Legenda(Banda& banda, double y) {
    banda.Rotulo(QStringLiteral("IP = Intimações Positivas"), 0, y, 80, 4).Tamanho(8);
    banda.Rotulo(QStringLiteral("IN = Intimações Negativas"), 0, y + 4, 80, 4).Tamanho(8);
}

}  // namespace

TFormRelatorioProdutividadeOficialJustica::TFormRelatorioProdutividadeOficialJustica() {
    Titulo->texto = QStringLiteral("PRODUTIVIDADE DE OFICIAL DE JUSTIÇA");
    Banda& filtro = QRBand1->Filha().Altura(11);
    lblSecretaria = &filtro.Rotulo(QStringLiteral("Secretaria: "), 0, 0, 180, 5)
                         .Nome(QStringLiteral("lblSecretaria"));
    lblPeriodo = &filtro.Rotulo(QStringLiteral("Periodo: "), 0, 5, 180, 5)
                      .Nome(QStringLiteral("lblPeriodo"));
}

void TFormRelatorioProdutividadeOficialJustica::Legendas(const FiltroProdutividade& f) {
    lblSecretaria->texto = f.NomeCartorio;
    lblPeriodo->texto = produtividade::LegendaPeriodoProdutividade(f.Inicio, f.Fim);
}

// ---------------------------------------------------------------- synthetic

TFormRelatorioProdutividadeOficialJusticaSintetico::
    TFormRelatorioProdutividadeOficialJusticaSintetico() {
    Banda& colunas = rel.CabecalhoColunas().Altura(6);
    Negrito(colunas, QStringLiteral("Matrícula"), 0, 0.5, 25);
    Negrito(colunas, QStringLiteral("Oficial de Justiça"), 25, 0.5, 105);
    Negrito(colunas, QStringLiteral("IP"), 130, 0.5, 20).Direita();
    Negrito(colunas, QStringLiteral("IN"), 150, 0.5, 20).Direita();
    Negrito(colunas, QStringLiteral("Total"), 170, 0.5, 20).Direita();
    QRBand2->Altura(5);
    Coluna(*QRBand2, "intMatricula", 0, 25);
    Coluna(*QRBand2, "strOficialJustica", 25, 105);
    Coluna(*QRBand2, "QtdIntimacaoPositiva", 130, 20).Direita();
    Coluna(*QRBand2, "QtdIntimacaoNegativa", 150, 20).Direita();
    Coluna(*QRBand2, "QtdIntimacao", 170, 20).Direita();
    QRBand3->Altura(16);
    Legenda(*QRBand3, 7);
}

void TFormRelatorioProdutividadeOficialJusticaSintetico::Preparar(const FiltroProdutividade& f) {
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlSintetico);
    Argumentos(sqlPrincipal, f);
    // Bound here and not in Argumentos, because the analytic statement has no such parameter. The
    // flag travels as the text S or N.
    sqlPrincipal.ParamByName("bolParticipaCentralMandados") =
        f.SomenteCentral ? QStringLiteral("S") : QStringLiteral("N");
    Legendas(f);
}

// ---------------------------------------------------------------- analytic

TFormRelatorioProdutividadeOficialJusticaAnalitico::
    TFormRelatorioProdutividadeOficialJusticaAnalitico() {
    rel.Paisagem();
    constexpr double kLargura = 277;
    Titulo->ret.setWidth(kLargura);
    // Groups by id, so two bailiffs of the same name are totalled apart; each group starts a page
    // and repeats its head when it runs on to another.
    Grupo& porOficial =
        rel.AgruparPor(QStringLiteral("intOficialJusticaId")).RepetirCabecalho().NovaPagina();
    Banda& oficial = porOficial.Cabecalho().Altura(12);
    Negrito(oficial, QStringLiteral("Oficial de Justiça: "), 0, 0.5, 35);
    oficial.Campo(QStringLiteral("intMatricula"), 35, 0.5, 20, 5)
        .Nome(QStringLiteral("lblMatricula"))
        .Negrito();
    oficial.Campo(QStringLiteral("strOficialJustica"), 55, 0.5, 150, 5)
        .Nome(QStringLiteral("lblOficialJustica"))
        .Negrito();
    struct Cabecalho {
        const char* titulo;
        const char* campo;
        double largura;
    };
    // The widths add up to kLargura: the first seven columns take 232 and the three counts 15
    // each, 277 in all. The counts must stay last and 15 wide, since the footer places its totals
    // on that assumption.
    static const Cabecalho kColunas[] = {
        {"Número Único", "strNumeroUnico", 45},
        {"Nº Antigo", "intProcessoId", 18},
        {"Nº Expediente", "intMandadoId", 20},
        {"Data Expedição", "dtaMandadoExpedido", 30},
        {"Tipo Expediente", "strGrupo", 40},
        {"Data Devolução", "dtaMandadoHistorico", 30},
        {"Situação da Devolução", "strMandadoHistoricoSituacao", 49},
        {"IP", "intQtdeIntimadoPositivo", 15},
        {"IN", "intQtdeIntimadoNegativo", 15},
        {"Total", "intQtdeIntimado", 15},
    };
    QRBand2->Altura(5);
    // Running left edge, moved on by each column's width: 0, 45, 63, 83 and so on, so captions and
    // fields stay aligned when a width changes.
    double x = 0;
    for (const Cabecalho& c : kColunas) {
        oficial.Rotulo(QString::fromUtf8(c.titulo), x, 6.5, c.largura, 4).Negrito().Tamanho(8);
        Texto& campo = Coluna(*QRBand2, c.campo, x, c.largura).Tamanho(8);
        // Date columns are told by the dta prefix of their name; here that is dtaMandadoExpedido
        // and dtaMandadoHistorico, which print without a time.
        if (QByteArray(c.campo).startsWith("dta")) campo.Formato(QStringLiteral("dd/mm/yyyy"));
        x += c.largura;
    }
    Banda& rodape = porOficial.Rodape().Altura(15);
    Negrito(rodape, QStringLiteral("Total de Expedientes Devolvidos:"), 0, 0.5, 60);
    rodape.ValorTotal(rel.Contar(&porOficial), QStringLiteral("0"), 60, 0.5, 20, 5)
        .Nome(QStringLiteral("TotalDevolvidos"))
        .Negrito();
    // 277 - 45 = 232, the left edge of the IP column, so the three totals fall under IP, IN and
    // Total.
    const double xIp = kLargura - 45;
    rodape
        .ValorTotal(rel.Somar(QStringLiteral("intQtdeIntimadoPositivo"), &porOficial),
                    QStringLiteral("0"), xIp, 0.5, 15, 5)
        .Nome(QStringLiteral("TotalIP"));
    rodape
        .ValorTotal(rel.Somar(QStringLiteral("intQtdeIntimadoNegativo"), &porOficial),
                    QStringLiteral("0"), xIp + 15, 0.5, 15, 5)
        .Nome(QStringLiteral("TotalIN"));
    rodape
        .ValorTotal(rel.Somar(QStringLiteral("intQtdeIntimado"), &porOficial), QStringLiteral("0"),
                    xIp + 30, 0.5, 15, 5)
        .Nome(QStringLiteral("TotalIntimados"));
    Legenda(rodape, 6);
}

void TFormRelatorioProdutividadeOficialJusticaAnalitico::Preparar(const FiltroProdutividade& f) {
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlAnalitico);
    Argumentos(sqlPrincipal, f);
    Legendas(f);
}
