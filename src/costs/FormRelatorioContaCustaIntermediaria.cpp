/*
 * Prints one cost account of a case as a banded report. The constructor lays out fixed captions
 * and empty value labels, and Preparar then fills them from sqlConta and binds the items query to
 * the same account and district. The table kLinhas joins the two halves: each row's column name is
 * also the name of its label, so Preparar finds the label by the column it reads. The items reach
 * the detail band through sqlPrincipal, and their sum is printed in the band below. Prepare a
 * report before it is shown, as ImprimirContaCustaIntermediaria does.
 */
#include "costs/FormRelatorioContaCustaIntermediaria.h"

#include "framework/Sessao.h"
#include "platform/Dinheiro.h"

using relatorio::Banda;
using relatorio::Contexto;

namespace {

// clang-format off
// The case with the account (phase 2 or 3) and its receipt kind, its movement
// from either movement table, its payer and its slip; the clerk and the
// bailiff are those of the case's current distribution.
const QString kSqlConta = QStringLiteral(
    "select lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico, p.strCompetencia,\n"
    "       p.strClasseCNJ, FDescricaoCodClasseCNJ(p.intClasseCNJId) as strclassecnjcompleta,\n"
    "       p.dtaDistribuicao, p.strTipoDistribuicao, p.strVara, p.strJuiz, p.strCartorio,\n"
    "       r.strRecebimento, c.monAcao::text as monAcao, c.intCustasId,\n"
    "       coalesce(m.dtaMovimento, mv.dtaMovimentacao) as dtaMovimentacao,\n"
    "       coalesce(tm.strTipoMovimentoCNJ, tv.strTipoMovimentacao) as strTipoMovimentacao,\n"
    "       coalesce(pa.strParte, c.strPagante) as strParte, c.dtaCustas, c.strObservacao,\n"
    "       f.strFaseCustas, left(b.intNumeroBoleto::text, 20) as intNumeroBoleto,\n"
    "       e.strEscrivao, o.strOficialJustica\n"
    "  from viewProcesso p\n"
    "  join tblCustas c on c.intProcessoId = p.intProcessoId and c.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
    "  left join tblProcessoReferencia pr on pr.intProcessoId = p.intProcessoId\n"
    "                                    and pr.intMunicipioComarcaId = p.intMunicipioComarcaId\n"
    "  left join tblDistribuicao d on d.intDistribuicaoId = pr.intDistribuicaoId\n"
    "                             and d.intMunicipioComarcaId = pr.intMunicipioComarcaId\n"
    "  left join tblEscrivao e on e.intEscrivaoId = d.intEscrivaoId\n"
    "  left join tblOficialJustica o on o.intOficialJusticaId = d.intOficialJusticaId\n"
    "  left join tblRecebimento r on r.intRecebimentoId = c.intRecebimentoId\n"
    "  left join tblMovimento m on m.intMovimentoId = c.intMovimentoId and m.intMunicipioComarcaId = c.intMunicipioComarcaId\n"
    "  left join tblTipoMovimentoCNJ tm on tm.intTipoMovimentoCNJId = m.intTipoMovimentoCNJId\n"
    "  left join tblMovimentacao mv on mv.intMovimentacaoId = c.intMovimentacaoId\n"
    "                              and mv.intMunicipioComarcaId = c.intMunicipioComarcaId\n"
    "  left join tblTipoMovimentacao tv on tv.intTipoMovimentacaoId = mv.intTipoMovimentacaoId\n"
    "  left join tblProcessoParte pp on pp.intProcessoParteId = c.intProcessoParteId\n"
    "                               and pp.intMunicipioComarcaId = c.intMunicipioComarcaId\n"
    "  left join tblParte pa on pa.intParteId = pp.intParteId\n"
    "  left join tblFaseCustas f on f.intFaseCustasId = c.intFaseCustasId\n"
    "  left join tblBoleto b on b.intBoletoId = c.intBoletoId and b.intMunicipioComarcaId = c.intMunicipioComarcaId\n"
    " where p.intProcessoId = :intProcessoId and p.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and c.intCustasId = :intCustasId and c.intFaseCustasId in (2, 3)");
// The value travels as text, so Moeda can parse the exact decimal digits. The left join keeps an
// item whose type is not found: its name prints blank but its value still counts in the sum. The
// item id as second sort key gives items of the same type a fixed order.
const QString kSqlItens = QStringLiteral(
    "select t.strTipoCustas, d.monCustasDiscriminacao::text as monCustasDiscriminacao\n"
    "  from tblCustasDiscriminacao d\n"
    "  left join tblTipoCustas t on t.intTipoCustasId = d.intTipoCustasId\n"
    " where d.intCustasId = :intCustasId and d.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by t.strTipoCustas, d.intCustasDiscriminacaoId");
// clang-format on

const QString kMoeda = QStringLiteral("#,##0.00");

// Parses the numeric's text into the money type and writes it with the common mask. A text that
// yields no value comes back as an empty string, so the report shows a blank and not a zero.
QString Moeda(const QString& numerico) {
    const auto valor = Dinheiro::DoNumeric(numerico);
    return valor ? valor->Formatar(kMoeda) : QString();
}

// One line of the title band: the bold caption, the column of kSqlConta that fills it, and its
// vertical position. The campo must match a column alias of that query. The captions carry accents
// and are read as UTF-8, while the column names are plain ASCII and are read as Latin-1.
struct Linha {
    const char* rotulo;
    const char* campo;
    double y;
};
// "Dados Gerais do Processo:" and "Dados Gerais da Custa:".
const Linha kLinhas[] = {{"Número Processo:", "strNumeroUnico", 12},
                         {"Competência:", "strCompetencia", 18},
                         {"Classe CNJ:", "strclassecnjcompleta", 24},
                         {"Distribuição:", "dtaDistribuicao", 30},
                         {"Tipo Distribuição:", "strTipoDistribuicao", 36},
                         {"Vara:", "strVara", 42},
                         {"Juiz:", "strJuiz", 48},
                         {"Secretaria:", "strCartorio", 54},
                         {"Secretário(a):", "strEscrivao", 60},
                         {"Oficial Justiça:", "strOficialJustica", 66},
                         {"Tipo Recebimento:", "strRecebimento", 72},
                         {"Valor Ação:", "monAcao", 78},
                         {"Dt. Movimentação:", "dtaMovimentacao", 92},
                         {"Movimentação:", "strTipoMovimentacao", 98},
                         {"Parte Pagante:", "strParte", 104},
                         {"Data Custa:", "dtaCustas", 110},
                         {"Observação:", "strObservacao", 116},
                         {"Fase das Custas:", "strFaseCustas", 122},
                         {"Número Boleto:", "intNumeroBoleto", 128}};

}  // namespace

// What is done with a prepared report, held in a variable so that it can be exchanged at run time.
// It must hold a callable: invoking an empty std::function throws std::bad_function_call.
std::function<void(TFormRelatorioContaCustaIntermediaria&, QWidget*)>
    MostrarContaCustaIntermediaria =
        [](TFormRelatorioContaCustaIntermediaria& r, QWidget* dono) { r.Visualizar(dono); };

// Builds the layout only; no query is opened here. sqlConta takes its connection from the session
// at this moment, while the items' text is given to the inherited sqlPrincipal.
TFormRelatorioContaCustaIntermediaria::TFormRelatorioContaCustaIntermediaria()
    : sqlConta(Sessao().Conexao, kSqlConta) {
    Titulo->texto = QStringLiteral("Conta de Custas Judiciais Intermediárias");
    sqlPrincipal.setSql(kSqlItens);
    // The height follows from the rows below: the last line of kLinhas starts at 128 and ends at
    // 133, and the items' heading takes 134 to 139. A new line in the table means moving that
    // heading and raising this height.
    Banda& dados = rel.Titulo().Altura(140);
    lblAtencao = &dados.Rotulo(QString(), 0, 0, 190, 5).Nome(QStringLiteral("lblAtencao"));
    dados.Rotulo(QStringLiteral("Dados Gerais do Processo:"), 0, 6, 80, 5).Negrito();
    dados.Rotulo(QStringLiteral("Dados Gerais da Custa:"), 0, 86, 80, 5).Negrito();
    // Captions take 0 to 38 and values 39 to 190, the same right edge as lblAtencao. The two
    // headings fit in the gaps of the table: the case's at 6, before the first line at 12, and the
    // account's at 86, between the lines at 78 and 92.
    for (const Linha& l : kLinhas) {
        dados.Rotulo(QString::fromUtf8(l.rotulo), 0, l.y, 38, 5).Negrito();
        dados.Rotulo(QString(), 39, l.y, 151, 5).Nome(QString::fromLatin1(l.campo));
    }
    dados.Rotulo(QStringLiteral("Extrato dos Valores da Custa:"), 0, 134, 80, 5).Negrito();
    auto& colunas = rel.CabecalhoColunas().Altura(6);
    colunas.Rotulo(QStringLiteral("Tipo Custa"), 0, 0.5, 120, 5).Negrito();
    colunas.Rotulo(QStringLiteral("Valor"), 130, 0.5, 40, 5).Negrito().Direita();
    QRBand2->Altura(5);
    QRBand2->Campo(QStringLiteral("strTipoCustas"), 0, 0, 120, 5)
        .Nome(QStringLiteral("strTipoCustas"));
    // A formula and not a plain field, because the query delivers the value as bare numeric text
    // that still has to pass through Moeda.
    QRBand2
        ->Formula(
            [](const Contexto& c) {
                return Moeda(c.Texto(QStringLiteral("monCustasDiscriminacao")));
            },
            130, 0, 40, 5)
        .Nome(QStringLiteral("monCustasDiscriminacao"))
        .Direita();
    // The sum has to be registered before the footer is laid out, since ValorTotal below is given
    // this very total.
    totalItens = &rel.Somar(QStringLiteral("monCustasDiscriminacao"));
    QRBand3->Altura(12);
    QRBand3->Rotulo(QStringLiteral("Total:"), 100, 6, 28, 5).Negrito();
    QRBand3->ValorTotal(*totalItens, kMoeda, 130, 6, 40, 5)
        .Nome(QStringLiteral("monTotal"))
        .Direita();
}

// May be called again on the same report: both queries are closed and rebound, and the title, the
// note and the values found by name are written anew. Whether it is a draft comes only from the
// argument; nothing read from the database changes it.
void TFormRelatorioContaCustaIntermediaria::Preparar(int custasId, int comarca, int processoId,
                                                     bool rascunho) {
    sqlConta.Close();
    sqlConta.ParamByName("intCustasId") = custasId;
    sqlConta.ParamByName("intMunicipioComarcaId") = comarca;
    sqlConta.ParamByName("intProcessoId") = processoId;
    sqlConta.Open();
    // The items query is only closed and given its parameters here; unlike sqlConta it is not
    // opened, as nothing in this method needs its rows.
    sqlPrincipal.Close();
    sqlPrincipal.ParamByName("intCustasId") = custasId;
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = comarca;
    Titulo->texto = rascunho ? QStringLiteral("Esboço da Conta de Custas Judiciais Intermediárias")
                             : QStringLiteral("Conta de Custas Judiciais Intermediárias");
    lblAtencao->texto = rascunho ? QStringLiteral(
                                       "ATENÇÃO: Documento somente para efeito informativo. "
                                       "Nenhum cadastro foi efetivamente concluído.")
                                 : QString();
    // No row comes back when the account is not in phase 2 or 3, or does not belong to this case
    // and district. The values then print blank, but the items do not depend on it, since their
    // query checks neither phase nor case.
    const bool temConta = !sqlConta.IsEmpty();
    for (const Linha& l : kLinhas) {
        auto* texto =
            dynamic_cast<relatorio::Texto*>(rel.Titulo().Procurar(QString::fromLatin1(l.campo)));
        // The search gives no usable label when the name is absent or belongs to another kind of
        // element; that line is then left out.
        if (!texto) continue;
        const QString campo = QString::fromLatin1(l.campo);
        // Starts empty for each line, so without an account the text of an earlier call is wiped.
        QString valor;
        if (temConta) {
            // The column's name decides the format: the prefix "dta" gives a date without its
            // time, monAcao goes through Moeda, and the rest prints as read. For example,
            // dtaCustas takes the first branch and strTipoDistribuicao the last. Another money
            // column in kLinhas would need its own case here.
            if (campo.startsWith(u"dta"))
                valor =
                    sqlConta.FieldByName(campo).AsDateTime().toString(QStringLiteral("dd/MM/yyyy"));
            else if (campo == u"monAcao")
                valor = Moeda(sqlConta.FieldByName(campo).AsString());
            else
                valor = sqlConta.FieldByName(campo).AsString();
        }
        texto->texto = valor;
    }
}

void ImprimirContaCustaIntermediaria(QWidget* dono, int custasId, int comarca, int processoId,
                                     bool rascunho) {
    // The report lives only until this function returns, so whatever
    // MostrarContaCustaIntermediaria holds must be done with it by then and must not keep the
    // reference.
    TFormRelatorioContaCustaIntermediaria relatorio;
    relatorio.Preparar(custasId, comarca, processoId, rascunho);
    MostrarContaCustaIntermediaria(relatorio, dono);
}
