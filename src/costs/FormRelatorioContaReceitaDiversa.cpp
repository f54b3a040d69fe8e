/*
 * Prints the revenue items of one payer on one day, with their sum. The constructor lays out the
 * bands and gives sqlPrincipal its text; Preparar then binds the parameters, opens the query and
 * sets the title, the note and the header labels. One query serves both the detail rows and the
 * draft decision, which is read from its first row. ImprimirContaReceitaDiversa runs the whole
 * path and hands the prepared report to a replaceable display function.
 */
#include "costs/FormRelatorioContaReceitaDiversa.h"

#include "platform/Dinheiro.h"

using relatorio::Banda;
using relatorio::Contexto;
using relatorio::Texto;

namespace {

// The items of the payer's day; the report sums their values to the cent.
const QString kSqlConta = QStringLiteral(
    "select t.strTipoReceita, d.monReceitaDiscriminacao, b.intNumeroBoleto::varchar(20) as intNumeroBoleto,\n"
    "       r.intCustasReceitaStatusId\n"
    "  from tblReceita r\n"
    "  join tblReceitaDiscriminacao d on d.intReceitaId = r.intReceitaId\n"
    "  join tblTipoReceita t on t.intTipoReceitaId = d.intTipoReceitaId\n"
    "  left join tblBoleto b on b.intBoletoId = r.intBoletoId and b.intMunicipioComarcaId = r.intMunicipioComarcaId\n"
    " where r.intMunicipioComarcaId = :intMunicipioComarcaId and r.strPagante = :strPagante\n"
    "   and r.dtaReceita between :dtaReceita::date and :dtaReceita::date + time '23:59:00'\n"
    "   and r.intCustasReceitaStatusId <> 3\n"
    " order by r.intReceitaId, d.intReceitaDiscriminacaoId");

// Shared by the item values and the total, so that both are written alike.
const QString kMascara = QStringLiteral("#,##0.00");

// A money field written through the money type, never through a double.
relatorio::Formula Valor(const char* campo) {
    // The lambda copies the pointer and not the characters, and runs later, when the row is
    // printed. The name passed in must therefore outlive the report, as a string literal does. A
    // text that yields no money value prints blank.
    return [campo](const Contexto& c) {
        const auto valor = Dinheiro::DoTexto(c.Texto(QString::fromLatin1(campo)));
        return valor ? valor->Formatar(kMascara) : QString();
    };
}

// Adds a bold caption of the standard height 5 and returns it, so that the caller can go on to
// align it.
Texto& Negrito(Banda& banda, const QString& texto, double x, double y, double largura) {
    return banda.Rotulo(texto, x, y, largura, 5).Negrito();
}

}  // namespace

// Must hold a callable when the report is printed; an empty std::function would throw.
std::function<void(TFormRelatorioContaReceitaDiversa&, QWidget*)> MostrarContaReceitaDiversa =
    [](TFormRelatorioContaReceitaDiversa& r, QWidget* dono) { r.Visualizar(dono); };

TFormRelatorioContaReceitaDiversa::TFormRelatorioContaReceitaDiversa() {
    Titulo->texto = QStringLiteral("Conta de Receita Diversa");
    sqlPrincipal.setSql(kSqlConta);
    // The column headings belong to this title band and not to a column header band. They start at
    // 27 and end at 32, within the height of 34, and their left edges of 0, 100 and 140 must agree
    // with the detail fields below.
    Banda& dados = rel.Titulo().Altura(34);
    Negrito(dados, QStringLiteral("Dados Gerais da Receita:"), 0, 1, 80);
    Negrito(dados, QStringLiteral("Data:"), 0, 7, 20);
    lblData = &dados.Rotulo(QString(), 22, 7, 40, 5).Nome(QStringLiteral("lblData"));
    Negrito(dados, QStringLiteral("Nome Pagante:"), 0, 13, 30);
    lblPagante = &dados.Rotulo(QString(), 32, 13, 150, 5).Nome(QStringLiteral("lblPagante"));
    Negrito(dados, QStringLiteral("Extrato dos Valores da Custa:"), 0, 20, 80);
    Negrito(dados, QStringLiteral("Tipo Receita"), 0, 27, 100);
    Negrito(dados, QStringLiteral("Valor"), 100, 27, 35).Direita();
    Negrito(dados, QStringLiteral("Numero do Boleto"), 140, 27, 50);
    QRBand2->Altura(5);
    QRBand2->Campo(QStringLiteral("strTipoReceita"), 0, 0, 100, 5)
        .Nome(QStringLiteral("strTipoReceita"));
    QRBand2->Formula(Valor("monReceitaDiscriminacao"), 100, 0, 35, 5)
        .Nome(QStringLiteral("monReceitaDiscriminacao"))
        .Direita();
    QRBand2->Campo(QStringLiteral("intNumeroBoleto"), 140, 0, 50, 5)
        .Nome(QStringLiteral("intNumeroBoleto"));
    QRBand3->Altura(20);
    Negrito(*QRBand3, QStringLiteral("Total:"), 70, 7, 28);
    QRBand3
        ->ValorTotal(rel.Somar(QStringLiteral("monReceitaDiscriminacao")), kMascara, 100, 7, 35, 5)
        .Nome(QStringLiteral("monTotalReceita"))
        .Direita();
    // The note sits under the total, from 13 to 18 in a band of height 20. It stays blank until
    // Preparar finds a draft.
    lblAtencao = &QRBand3->Rotulo(QString(), 0, 13, 190, 5).Nome(QStringLiteral("lblAtencao"));
}

// Opens the items query itself, because the title depends on the rows, and may be called again
// since it closes the query first.
void TFormRelatorioContaReceitaDiversa::Preparar(const QDate& data, const QString& pagante,
                                                 int comarca) {
    sqlPrincipal.Close();
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = comarca;
    sqlPrincipal.ParamByName("strPagante") = pagante;
    sqlPrincipal.ParamByName("dtaReceita") = data;
    sqlPrincipal.Open();
    // The emptiness test comes first so that no field is read without a row. The query sorts by
    // intReceitaId, so the first row is that of the lowest id: with revenue 10 in status 1 and
    // revenue 11 in status 2, the report is a draft.
    const bool esboco = !sqlPrincipal.IsEmpty() &&
                        sqlPrincipal.FieldByName("intCustasReceitaStatusId").AsInteger() == 1;
    Titulo->texto = esboco ? QStringLiteral("Esboço da Conta de Receita Diversa")
                           : QStringLiteral("Conta de Receita Diversa");
    lblAtencao->texto = esboco ? QStringLiteral(
                                     "ATENÇÃO: Documento somente para efeito informativo. "
                                     "Nenhum cadastro foi efetivamente concluído.")
                               : QString();
    // Both labels repeat the search arguments and not the rows, so they are filled even when
    // nothing was found.
    lblData->texto = data.toString(QStringLiteral("dd/MM/yyyy"));
    lblPagante->texto = pagante;
}

void ImprimirContaReceitaDiversa(QWidget* dono, const QDate& data, const QString& pagante,
                                 int comarca) {
    // A local object: the display function must finish with it before returning.
    TFormRelatorioContaReceitaDiversa relatorio;
    relatorio.Preparar(data, pagante, comarca);
    MostrarContaReceitaDiversa(relatorio, dono);
}
