/*
 * Lays out a one-case cover report and loads the case it prints. The constructor sets the query
 * and places captions and fields, each field bound to a column by name; Preparar then supplies the
 * case and district and opens the query, so it has to run before printing. Before printing, the
 * total inherited from the base report is blanked.
 */
#include "penal/FormCapaProcessoVEC.h"

#include "penal/ResumoProcessoVECSql.h"

namespace {

// A caption and its field on one line of the detail.
void Linha(relatorio::Banda& banda, double y, const QString& rotulo, const QString& campo,
           double x = 0, double largura = 190) {
    // The caption takes 45 units and the field starts 46 after x, filling the rest of the width.
    // With x 95 and width 95 the field runs from 141 to 190, the right edge of a full line.
    banda.Rotulo(rotulo, x, y, 45, 5).Negrito();
    banda.Campo(campo, x + 46, y, largura - 46, 5).Nome(campo);
}

}  // namespace

TFormCapaProcessoVEC::TFormCapaProcessoVEC() {
    Titulo->texto = QStringLiteral("VARA DE EXECUÇÕES CRIMINAIS E PENAS ALTERNATIVAS ");
    rel.NomeDocumento(QStringLiteral("Capa do Processo de Execução")).Margens(10);
    sqlPrincipal.setSql(resumo_vec::kSqlCapa);

    auto& colunas = rel.CabecalhoColunas().Altura(12);
    colunas.Rotulo(QStringLiteral("Processo"), 0, 0, 95, 5).Negrito();
    colunas.Rotulo(QStringLiteral("Data do Processo"), 100, 0, 90, 5).Negrito();
    colunas.Campo(QStringLiteral("strNumeroProcessoVEC"), 0, 6, 95, 5)
        .Nome(QStringLiteral("strNumeroProcessoVEC"))
        .Tamanho(12)
        .Negrito();
    colunas.Campo(QStringLiteral("dtaProcessoVEC"), 100, 6, 90, 5)
        .Nome(QStringLiteral("dtaProcessoVEC"));

    // The last line starts at 95 and is 5 high, so it ends exactly at 100; another line below it
    // needs a taller band.
    QRBand2->Altura(100);
    relatorio::Banda& d = *QRBand2;
    Linha(d, 0, QStringLiteral("Nome Sentenciado"), QStringLiteral("strParte"));
    Linha(d, 7, QStringLiteral("Vulgo"), QStringLiteral("strVulgo"));
    Linha(d, 14, QStringLiteral("Filiação"), QStringLiteral("strPai"));
    // The mother's name has no caption and sits under the father's, aligned with the other fields
    // at 46.
    d.Campo(QStringLiteral("strMae"), 46, 20, 144, 5).Nome(QStringLiteral("strMae"));
    Linha(d, 27, QStringLiteral("Data de Nascimento"), QStringLiteral("dtaNascimento"));
    Linha(d, 34, QStringLiteral("Crime"), QStringLiteral("strCrime"));
    Linha(d, 41, QStringLiteral("Pena Aplicada"), QStringLiteral("strPenaAplicada"));
    Linha(d, 48, QStringLiteral("Regime"), QStringLiteral("strRegimePena"));
    Linha(d, 55, QStringLiteral("Status Processo"), QStringLiteral("strProcessoVECStatus"));
    d.Rotulo(QStringLiteral("Cumprimento da Pena"), 0, 63, 190, 5).Negrito();
    Linha(d, 69, QStringLiteral("Inicio "), QStringLiteral("dtaInicioPena"), 0, 95);
    Linha(d, 69, QStringLiteral("Previsão de Término"), QStringLiteral("dtaTerminoPena"), 95, 95);
    d.Rotulo(QStringLiteral("Localização  Processo"), 0, 77, 190, 5).Negrito();
    Linha(d, 83, QStringLiteral("Predio"), QStringLiteral("strPredio"), 0, 95);
    Linha(d, 83, QStringLiteral("Sala"), QStringLiteral("strSala"), 95, 95);
    Linha(d, 89, QStringLiteral("Estante"), QStringLiteral("strEstante"), 0, 95);
    Linha(d, 89, QStringLiteral("Pratileira"), QStringLiteral("strPrateleira"), 95, 95);
    Linha(d, 95, QStringLiteral("Caixa"), QStringLiteral("strCaixa"), 0, 95);
}

bool TFormCapaProcessoVEC::Preparar(int processoVECId, int comarcaId) {
    // Closed before the parameters change and reopened after, so a second call loads the new case.
    sqlPrincipal.Close();
    sqlPrincipal.ParamByName("intProcessoVECId") = processoVECId;
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = comarcaId;
    sqlPrincipal.Open();
    return !sqlPrincipal.IsEmpty();
}

void TFormCapaProcessoVEC::QuickRepBeforePrint() {
    // The base runs first; clearing before it could let it fill these again.
    TFormRelatorioBasico::QuickRepBeforePrint();
    // A cover counts nothing.
    QRLabel4->texto.clear();
    QRExpr1->formula = {};
    QRExpr1->texto.clear();
}
