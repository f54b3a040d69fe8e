/*
 * Prints the cases sent out by the session's registry office in a period, with the date of
 * remittance, the days since and the movement text. A database function selects the rows; the
 * constructor places the columns, two of them computed per row to tidy the date and the text, and
 * Preparar binds the session's values with the period and fills the captions.
 */
#include "reports/FormRelatorioRemessaProcessosDelegacia.h"

#include "framework/LancamentoRelatorio.h"
#include "framework/Sessao.h"

namespace {

// The date comes as text in a fixed format, and DataRemessa depends on it: it looks for the exact
// midnight ending and cuts by character positions.
const QString kSqlPrincipal = QStringLiteral(
    "select intProcessoId, to_char(dtaRemessa, 'DD/MM/YYYY HH24:MI:SS') as dtaRemessa, dias, strMovimento,"
    " strNumeroUnico from sp_Relatorio_RemessaProcessos(:intMunicipioComarcaId, :intCartorioId, :dtaInicial,"
    " :dtaFinal, :chrDestino)");

// A remittance at midnight prints its date alone; otherwise without seconds.
QString DataRemessa(const QString& texto) {
    // The first ten characters are the DD/MM/YYYY part.
    if (texto.endsWith(QStringLiteral(" 00:00:00"))) return texto.left(10);
    // The full text has 19 characters, and dropping the last three (":SS") leaves 16. A text of 17
    // characters or fewer, such as an empty one, has no seconds to drop and is returned unchanged.
    return texto.size() > 17 ? texto.chopped(3) : texto;
}

}  // namespace

TFormRelatorioRemessaProcessosDelegacia::TFormRelatorioRemessaProcessosDelegacia() {
    Titulo->texto = QStringLiteral("RELATÓRIO DE PROCESSOS REMETIDOS À DELEGACIA");
    auto& titulo = rel.Titulo().Altura(11);
    Periodo = &titulo.Rotulo(QStringLiteral("PERÍODO"), 0, 0, 190, 5)
                   .Nome(QStringLiteral("Periodo"))
                   .Centro();
    Secretaria =
        &titulo.Rotulo(QString(), 0, 5.5, 190, 5).Nome(QStringLiteral("Secretaria")).Centro();

    auto& colunas = rel.CabecalhoColunas().Altura(6);
    colunaNumero_ =
        &colunas.Rotulo(QStringLiteral("NºÚnico Processo"), 0, 0, 46, 5).Tamanho(8).Negrito();
    colunaData_ =
        &colunas.Rotulo(QStringLiteral("Data Remessa"), 48, 0, 28, 5).Tamanho(8).Negrito();
    colunas.Rotulo(QStringLiteral("Dias Remessa"), 78, 0, 20, 5).Tamanho(8).Negrito();
    colunas.Rotulo(QStringLiteral("Movimento"), 100, 0, 72, 5).Tamanho(8).Negrito();
    colunaAntigo_ = &colunas.Rotulo(QStringLiteral("NºAntigo"), 174, 0, 16, 5).Tamanho(8).Negrito();
    colunas.Linha(0, 5.5, 190, 5.5);

    QRBand2->Altura(5);
    QRBand2->Campo(QStringLiteral("strNumeroUnico"), 0, 0, 46, 4.5)
        .Nome(QStringLiteral("strNumeroUnico"))
        .Tamanho(8);
    // A formula is used instead of a plain field because the text has to be reshaped for each row.
    QRBand2
        ->Formula([](const relatorio::Contexto& c) { return DataRemessa(c.Texto("dtaRemessa")); },
                  48, 0, 28, 4.5)
        .Nome(QStringLiteral("dtaremessa"))
        .Tamanho(8);
    QRBand2->Campo(QStringLiteral("dias"), 78, 0, 20, 4.5)
        .Nome(QStringLiteral("dias"))
        .Tamanho(8)
        .Direita();
    // The text with its line breaks removed.
    QRBand2
        ->Formula(
            [](const relatorio::Contexto& c) {
                // The carriage return goes first and the line feed then becomes a blank, so a
                // "\r\n" pair leaves one blank and not two. A carriage return on its own vanishes
                // without a blank.
                return c.Texto("strMovimento").remove(u'\r').replace(u'\n', u' ');
            },
            100, 0, 72, 4.5)
        .Nome(QStringLiteral("qrlMovimento"))
        .Tamanho(8)
        .QuebrarLinhas()
        .Esticar();
    QRBand2->Campo(QStringLiteral("intProcessoId"), 174, 0, 16, 4.5)
        .Nome(QStringLiteral("intprocessoid"))
        .Tamanho(8)
        .Direita();
    QRLabel4->texto = QStringLiteral("Total:");
}

// Takes only the period; district, office and the sector name in the caption come from the
// session, so the report covers the user's own office.
void TFormRelatorioRemessaProcessosDelegacia::Preparar(const QDate& inicio, const QDate& fim) {
    TSessao& sessao = Sessao();
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlPrincipal);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    sqlPrincipal.ParamByName("intCartorioId") = sessao.CartorioId;
    sqlPrincipal.ParamByName("dtaInicial") = inicio;
    sqlPrincipal.ParamByName("dtaFinal") = fim;
    // The destination is not an argument: it is read from a member, which must hold its value
    // before this call.
    sqlPrincipal.ParamByName("chrDestino") = destino_;
    sqlPrincipal.Open();
    Secretaria->texto = QStringLiteral("Secretaria: ") + sessao.NomeSetor;
    Periodo->texto = lancamento::LegendaPeriodo(QStringLiteral("Período de "), inicio,
                                                QStringLiteral(" a "), fim);
}
