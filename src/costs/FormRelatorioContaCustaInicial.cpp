/*
 * Prints the statement of a case's initial court costs: one account's details at the top, its cost
 * items below and their total at the end. The constructor fixes the layout once, giving each
 * detail field the name of its query column. Preparar then reads the account for a costs id and
 * district, fills those fields by name and points the item query at the same pair. It has to run
 * before the report is shown, and ImprimirContaCustaInicial keeps that order.
 */
#include "costs/FormRelatorioContaCustaInicial.h"

#include "framework/Sessao.h"
#include "platform/Dinheiro.h"

using relatorio::Banda;
using relatorio::Contexto;

namespace {

// clang-format off
// The account with its receipt kind (an inner join: without one, nothing),
// its class and path, its slip number and its payer (the case party's name
// when it has one).
const QString kSqlConta = QStringLiteral(
    "select c.intCustasId, c.intCustasReceitaStatusId, c.dtaCustas, c.monAcao::text as monAcao,\n"
    "       c.strObservacao, c.intCompetenciaId, co.strCompetencia, c.intClasseCNJId, cl.strClasseCNJ,\n"
    "       FDescricaoCodClasseCNJ(c.intClasseCNJId) as strclassecnjcompleta,\n"
    "       left(b.intNumeroBoleto::text, 20) as intNumeroBoleto, r.strRecebimento, r.bolPlantao,\n"
    "       r.bolExisteProcesso, coalesce(pa.strParte, c.strPagante) as strPagante\n"
    "  from tblCustas c\n"
    "  join tblRecebimento r on r.intRecebimentoId = c.intRecebimentoId\n"
    "  left join tblCompetencia co on co.intCompetenciaId = c.intCompetenciaId\n"
    "  left join tblClasseCNJ cl on cl.intClasseCNJId = c.intClasseCNJId\n"
    "  left join tblBoleto b on b.intBoletoId = c.intBoletoId and b.intMunicipioComarcaId = c.intMunicipioComarcaId\n"
    "  left join tblProcessoParte pp on pp.intProcessoParteId = c.intProcessoParteId\n"
    "                               and pp.intMunicipioComarcaId = c.intMunicipioComarcaId\n"
    "  left join tblParte pa on pa.intParteId = pp.intParteId\n"
    " where c.intCustasId = :intCustasId and c.intMunicipioComarcaId = :intMunicipioComarcaId");
// The left join keeps an item whose cost type is not found, so its amount still gets a row, with
// no name. The item id breaks ties between items of the same type, which keeps their order the
// same from one printing to the next.
const QString kSqlItens = QStringLiteral(
    "select t.strTipoCustas, d.monCustasDiscriminacao::text as monCustasDiscriminacao, t.bolAutoInicial\n"
    "  from tblCustasDiscriminacao d\n"
    "  left join tblTipoCustas t on t.intTipoCustasId = d.intTipoCustasId\n"
    " where d.intCustasId = :intCustasId and d.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by t.strTipoCustas, d.intCustasDiscriminacaoId");
// clang-format on

const QString kMoeda = QStringLiteral("#,##0.00");

// Takes the amount as the text the queries cast it to. Text that yields no amount gives an empty
// string, so the place stays blank instead of showing a zero.
QString Moeda(const QString& numerico) {
    const auto valor = Dinheiro::DoNumeric(numerico);
    return valor ? valor->Formatar(kMoeda) : QString();
}

}  // namespace

// A replaceable function: assigning another one changes what happens to a prepared report. It
// receives a reference to a local of ImprimirContaCustaInicial, so a replacement must not keep it
// after returning.
std::function<void(TFormRelatorioContaCustaInicial&, QWidget*)> MostrarContaCustaInicial =
    [](TFormRelatorioContaCustaInicial& r, QWidget* dono) { r.Visualizar(dono); };

TFormRelatorioContaCustaInicial::TFormRelatorioContaCustaInicial()
    : sqlConta(Sessao().Conexao, kSqlConta) {
    Titulo->texto = QStringLiteral("Conta de Custas Judiciais Iniciais");
    sqlPrincipal.setSql(kSqlItens);
    Banda& dados = rel.Titulo().Altura(66);
    lblAtencao = &dados.Rotulo(QString(), 0, 0, 190, 5).Nome(QStringLiteral("lblAtencao"));
    dados.Rotulo(QStringLiteral("Dados Gerais da Custa:"), 0, 6, 80, 5).Negrito();
    // Each name serves both as the label's name and as the column of kSqlConta, and Preparar
    // repeats the same names; change all three together. Rows are 6 apart and 5 high: the last
    // runs from 54 to 59, just clear of the heading at 60, which ends at 65 inside the band's 66.
    const struct {
        const char* rotulo;
        const char* nome;
        double y;
    } linhas[] = {{"Data:", "dtaCustas", 12},
                  {"Observação:", "strObservacao", 18},
                  {"Número Boleto:", "intNumeroBoleto", 24},
                  {"Competência:", "strCompetencia", 30},
                  {"Classe CNJ::", "strclassecnjcompleta", 36},
                  {"Tipo Recebimento:", "strRecebimento", 42},
                  {"Parte Pagante:", "strPagante", 48},
                  {"Valor Ação:", "monAcao", 54}};
    for (const auto& l : linhas) {
        dados.Rotulo(QString::fromUtf8(l.rotulo), 0, l.y, 35, 5).Negrito();
        dados.Rotulo(QString(), 36, l.y, 154, 5).Nome(QString::fromLatin1(l.nome));
    }
    dados.Rotulo(QStringLiteral("Extrato dos Valores da Custa:"), 0, 60, 80, 5).Negrito();
    auto& colunas = rel.CabecalhoColunas().Altura(6);
    colunas.Rotulo(QStringLiteral("Tipo Custa"), 0, 0.5, 120, 5).Negrito();
    colunas.Rotulo(QStringLiteral("Valor"), 130, 0.5, 40, 5).Negrito().Direita();
    QRBand2->Altura(5);
    QRBand2->Campo(QStringLiteral("strTipoCustas"), 0, 0, 120, 5)
        .Nome(QStringLiteral("strTipoCustas"));
    // A formula and not a plain field, because the column holds unformatted text that must pass
    // through Moeda.
    QRBand2
        ->Formula(
            [](const Contexto& c) {
                return Moeda(c.Texto(QStringLiteral("monCustasDiscriminacao")));
            },
            130, 0, 40, 5)
        .Nome(QStringLiteral("monCustasDiscriminacao"))
        .Direita();
    // The total is created first because the footer's value takes a reference to it. That value
    // repeats the item column's 130 and 40, so the sum lines up under the amounts.
    totalItens = &rel.Somar(QStringLiteral("monCustasDiscriminacao"));
    QRBand3->Altura(12);
    QRBand3->Rotulo(QStringLiteral("Total:"), 100, 6, 28, 5).Negrito();
    QRBand3->ValorTotal(*totalItens, kMoeda, 130, 6, 40, 5)
        .Nome(QStringLiteral("monTotal"))
        .Direita();
}

// Both queries are closed before they get new parameters, and every text set here is assigned on
// each call, so nothing from an earlier account remains. The item query is left closed.
void TFormRelatorioContaCustaInicial::Preparar(int custasId, int comarca) {
    sqlConta.Close();
    sqlConta.ParamByName("intCustasId") = custasId;
    sqlConta.ParamByName("intMunicipioComarcaId") = comarca;
    sqlConta.Open();
    sqlPrincipal.Close();
    sqlPrincipal.ParamByName("intCustasId") = custasId;
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = comarca;
    const bool temConta = !sqlConta.IsEmpty();
    // Status 1 marks a draft, which changes both the title and the warning line. An account that
    // was not found counts as no draft and gets the ordinary title.
    const bool esboco =
        temConta && sqlConta.FieldByName("intCustasReceitaStatusId").AsInteger() == 1;
    Titulo->texto = esboco ? QStringLiteral("Esboço da Conta de Custas Judiciais Iniciais")
                           : QStringLiteral("Conta de Custas Judiciais Iniciais");
    lblAtencao->texto = esboco ? QStringLiteral(
                                     "ATENÇÃO: Documento somente para efeito informativo. "
                                     "Nenhum cadastro foi efetivamente concluído.")
                               : QString();
    for (const char* nome : {"dtaCustas", "strObservacao", "intNumeroBoleto", "strCompetencia",
                             "strclassecnjcompleta", "strRecebimento", "strPagante", "monAcao"}) {
        auto* texto =
            dynamic_cast<relatorio::Texto*>(rel.Titulo().Procurar(QString::fromLatin1(nome)));
        if (!texto) continue;
        QString valor;
        // Without an account the value stays empty, and the assignment below still clears the
        // label.
        if (temConta) {
            const QString campo = QString::fromLatin1(nome);
            // Court and class print their id before the name: id 7 named "X" gives "7 - X".
            // Columns without a case of their own are copied as they are.
            if (campo == u"dtaCustas")
                valor =
                    sqlConta.FieldByName(campo).AsDateTime().toString(QStringLiteral("dd/MM/yyyy"));
            else if (campo == u"monAcao")
                valor = Moeda(sqlConta.FieldByName(campo).AsString());
            else if (campo == u"strCompetencia")
                valor = sqlConta.FieldByName("intCompetenciaId").AsString() +
                        QStringLiteral(" - ") + sqlConta.FieldByName(campo).AsString();
            else if (campo == u"strclassecnjcompleta")
                valor = sqlConta.FieldByName("intClasseCNJId").AsString() + QStringLiteral(" - ") +
                        sqlConta.FieldByName(campo).AsString();
            else
                valor = sqlConta.FieldByName(campo).AsString();
        }
        texto->texto = valor;
    }
}

// The report lives only for the duration of this call.
void ImprimirContaCustaInicial(QWidget* dono, int custasId, int comarca) {
    TFormRelatorioContaCustaInicial relatorio;
    relatorio.Preparar(custasId, comarca);
    MostrarContaCustaInicial(relatorio, dono);
}
