/*
 * Prints a landscape list, one line per row returned by one of two server procedures. The
 * constructor builds a single layout for both uses; PrepararSetor or PrepararVara then switches
 * the heading, the column caption and the field of the last descriptive column, and opens the
 * query itself. The wording that depends on the configured term for a case is set only when
 * printing starts.
 */
#include "reports/FormRelatorioProcessosAtivosNoSetorAnalitico.h"

#include "framework/ConfProcesso.h"
#include "framework/Sessao.h"

namespace {

// The last argument, 'A', is what sets these two calls apart from those of the summary report,
// which passes 'S' to the same procedures.
const QString kSqlSetor = QStringLiteral(
    "select * from sp_Relatorio_ProcessosAtivosnoSetor(:intMunicipioComarcaId, :intSetorId, 'A')");
const QString kSqlVara = QStringLiteral(
    "select * from sp_Relatorio_ProcessosAtivosdaVara(:intMunicipioComarcaId, :intVaraId, :intSetorId, 'A')");

// The columns add up to this width: the last starts at 261 and is 16 wide.
constexpr double kLargura = 277;

}  // namespace

TFormRelatorioProcessosAtivosNoSetorAnalitico::TFormRelatorioProcessosAtivosNoSetorAnalitico() {
    rel.Paisagem();
    // The inherited header parts are fitted to the landscape width; moveRight shifts the system
    // fields without resizing them.
    Titulo->ret.setWidth(kLargura);
    QRSysData1->ret.moveRight(kLargura);
    QRSysData2->ret.moveRight(kLargura);
    forum->ret.setWidth(kLargura);
    endereco->ret.setWidth(kLargura);

    lblSetor = &rel.Titulo()
                    .Altura(6)
                    .Rotulo(QString(), 0, 0, kLargura, 5)
                    .Nome(QStringLiteral("lblSetor"))
                    .Negrito();
    auto& colunas = rel.CabecalhoColunas().Altura(6);
    lblNumeroUnico =
        &colunas.Rotulo(QStringLiteral("Nº Único Processo"), 0, 0, 44, 5).Tamanho(8).Negrito();
    colunas.Rotulo(QStringLiteral("Status"), 45, 0, 22, 5).Tamanho(8).Negrito();
    colunas.Rotulo(QStringLiteral("Remessa"), 68, 0, 18, 5).Tamanho(8).Negrito();
    colunas.Rotulo(QStringLiteral("Recebto"), 87, 0, 18, 5).Tamanho(8).Negrito();
    colunas.Rotulo(QStringLiteral("Parte Ativa"), 106, 0, 55, 5).Tamanho(8).Negrito();
    colunas.Rotulo(QStringLiteral("Parte Passiva"), 162, 0, 55, 5).Tamanho(8).Negrito();
    lblVara = &colunas.Rotulo(QStringLiteral("Vara"), 218, 0, 42, 5)
                   .Nome(QStringLiteral("lblVara"))
                   .Tamanho(8)
                   .Negrito();
    colunas.Rotulo(QStringLiteral("NºAntigo"), 261, 0, 16, 5).Tamanho(8).Negrito();
    colunas.Linha(0, 5.5, kLargura, 5.5);

    QRBand2->Altura(5);
    // Positions and widths repeat those of the headings above, so a column must be changed in both
    // places. A gap of 1 separates neighbours: the status runs from 45 to 67 and the next column
    // starts at 68.
    const struct {
        const char* campo;
        double x, largura;
    } campos[] = {{"strNumeroUnico", 0, 44},      {"strProcessoStatus", 45, 22},
                  {"dtaRemessaDDMMAAAA", 68, 18}, {"dtaRecebimentoDDMMAAAA", 87, 18},
                  {"parteAtiva", 106, 55},        {"partePassiva", 162, 55}};
    for (const auto& c : campos)
        QRBand2->Campo(QString::fromLatin1(c.campo), c.x, 0, c.largura, 4.5)
            .Nome(QString::fromLatin1(c.campo))
            .Tamanho(7)
            .QuebrarLinhas()
            .Esticar();
    // Built outside the table because its field changes with the kind of report; the pointer is
    // kept for that.
    QRDBSetorVara = &QRBand2->Campo(QStringLiteral("strVara"), 218, 0, 42, 4.5)
                         .Nome(QStringLiteral("QRDBSetorVara"))
                         .Tamanho(7)
                         .QuebrarLinhas()
                         .Esticar();
    QRBand2->Campo(QStringLiteral("intProcessoId"), 261, 0, 16, 4.5)
        .Nome(QStringLiteral("intprocessoid"))
        .Tamanho(7)
        .Direita();
    // Moves the inherited count label and value towards the right edge, to 207 and 247, keeping
    // their widths.
    QRLabel4->ret.moveLeft(kLargura - 70);
    QRExpr1->ret.moveLeft(kLargura - 30);
}

// Sets caption and field back to the court even though the constructor already chose them, so the
// same object can be prepared again after PrepararVara.
void TFormRelatorioProcessosAtivosNoSetorAnalitico::PrepararSetor(int setor,
                                                                  const QString& nomeSetor) {
    lblSetor->texto = QStringLiteral("Setor: ") + nomeSetor;
    lblVara->texto = QStringLiteral("Vara");
    QRDBSetorVara->campo = QStringLiteral("strVara");
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlSetor);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("intSetorId") = setor;
    sqlPrincipal.Open();
}

// Caption and field must change together: within one court the court column would repeat itself,
// so the column shows the sector instead. Both ids are always bound, 0 included.
void TFormRelatorioProcessosAtivosNoSetorAnalitico::PrepararVara(int vara, const QString& nomeVara,
                                                                 int setor) {
    lblSetor->texto = QStringLiteral("Vara: ") + nomeVara;
    lblVara->texto = QStringLiteral("Setor");
    QRDBSetorVara->campo = QStringLiteral("strSetor");
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlVara);
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("intVaraId") = vara;
    sqlPrincipal.ParamByName("intSetorId") = setor;
    sqlPrincipal.Open();
}

// The base version runs first, so the title set here is the one that remains.
void TFormRelatorioProcessosAtivosNoSetorAnalitico::QuickRepBeforePrint() {
    TFormRelatorioBasico::QuickRepBeforePrint();
    const QString termo = Sessao().ObterConfProcesso().NomeProcesso();
    // Only %1 is replaced and the "s" after it stays, which forms the plural: "Processo" gives
    // "Processos". A term with another plural would not fit this text.
    Titulo->texto = QStringLiteral("Relatório de %1s Ativos no Setor - Analítico").arg(termo);
    lblNumeroUnico->texto = QStringLiteral("Nº Único %1").arg(termo);
}
