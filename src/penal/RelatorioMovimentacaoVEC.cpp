/*
 * Asks for a period and a kind of movement, then prints the execution cases whose latest movement
 * inside that period is of that kind. The dialog loads the kinds when shown, and its print button
 * gathers the input into DadosFiltro, which RecusaFiltro checks before a report is made. The
 * report's constructor lays out the bands with an empty period line; the dialog fills in the
 * period and title, calls Abrir to run the query and only then shows the result.
 */
#include "penal/RelatorioMovimentacaoVEC.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "framework/ControlesDados.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace {

// Each case with its movements of the kind whose date is the case's latest
// movement date within the period.
const QString kSqlPrincipal = QStringLiteral(
    "select v.*, m.intMovimentacaoVECId, m.strMovimentacaoVEC, m.dtaInicio, m.dtaTermino,"
    "       m.dtaMovimentacaoVEC, p.strParte"
    "  from tblProcessoVEC v"
    "  left join tblMovimentacaoVEC m"
    "    on m.intProcessoVECId = v.intProcessoVECId and m.intMunicipioComarcaId = v.intMunicipioComarcaId"
    "  left join tblParte p on p.intParteId = v.intParteId"
    " where m.intTipoMovimentacaoVECId = :intTipoMovimentacaoVECId"
    "   and v.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and m.dtaMovimentacaoVEC = (select max(u.dtaMovimentacaoVEC) from tblMovimentacaoVEC u"
    "                                where u.intProcessoVECId = v.intProcessoVECId"
    "                                  and u.intMunicipioComarcaId = v.intMunicipioComarcaId"
    "                                  and u.dtaMovimentacaoVEC between :dtaInicial and :dtaFinal)"
    " order by m.dtaInicio desc nulls last, v.intProcessoVECId");

const QString kSqlTipos = QStringLiteral(
    "select intTipoMovimentacaoVECId, strTipoMovimentacaoVEC from tblTipoMovimentacaoVEC"
    " order by strTipoMovimentacaoVEC");

}  // namespace

TFormRelatorioMovimentacaoVEC::TFormRelatorioMovimentacaoVEC() {
    Titulo->texto = QStringLiteral("RELATÓRIO POR MOVIMENTAÇÃO");
    QRBand1->Altura(35);
    periodo = &QRBand1->Rotulo(QString(), 0, 21, 190, 5).Nome(QStringLiteral("periodo"));
    // Each column leaves a gap of 2 before the next, and the last ends at 176 + 14 = 190, level
    // with the period label and the rule under the headings.
    const struct {
        const char* legenda;
        const char* campo;
        double x;
        double largura;
        bool data;
    } colunas[] = {{"Nº do Processo VEC", "strNumeroProcessoVEC", 0, 28, false},
                   {"Nome do Apenado", "strParte", 30, 50, false},
                   {"Assunto", "strMovimentacaoVEC", 82, 48, false},
                   {"Data Enviada", "dtaInicio", 132, 20, true},
                   {"Data de Devolução", "dtaTermino", 154, 20, true},
                   {"Nº da Caixa", "strCaixa", 176, 14, false}};
    QRBand2->Altura(5);
    for (const auto& c : colunas) {
        QRBand1->Rotulo(QString::fromUtf8(c.legenda), c.x, 28, c.largura, 5).Negrito().Tamanho(8);
        auto& campo = QRBand2->Campo(QString::fromLatin1(c.campo), c.x, 0, c.largura, 4.5)
                          .Nome(QString::fromLatin1(c.campo))
                          .Tamanho(8);
        if (c.data) campo.Formato(QStringLiteral("dd/mm/yyyy"));
    }
    QRBand1->Linha(0, 34, 190, 34);
}

// The latest date is sought among movements of every kind, and the kind is tested on the movement
// found. With kind 5 on 10 March and kind 7 on 20 March, a period of the whole of March lists the
// case under 7 only, while 1 to 15 March lists it under 5. A case without movements in the period
// gives a null maximum and drops out, and two movements of the kind that share the latest date
// give two lines.
void TFormRelatorioMovimentacaoVEC::Abrir(int tipoMovimentacaoVECId, const QDate& inicial,
                                          const QDate& final) {
    sqlPrincipal.Close();
    sqlPrincipal.setSql(kSqlPrincipal);
    sqlPrincipal.ParamByName("intTipoMovimentacaoVECId") = tipoMovimentacaoVECId;
    sqlPrincipal.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlPrincipal.ParamByName("dtaInicial") = inicial.startOfDay();
    // The statement's between takes in both ends, so the end is the last second of the day: with
    // plain midnight, a movement on the final day at 14:00 would be left out.
    sqlPrincipal.ParamByName("dtaFinal") = QDateTime(final, QTime(23, 59, 59));
    sqlPrincipal.Open();
}

namespace relatorio_movimentacao_vec {

// Only the first failed check is answered. The dates are tested for validity before they are
// compared, because comparing an invalid QDate says nothing about the period. Equal dates pass and
// give a period of one day.
std::optional<Recusa> RecusaFiltro(const DadosFiltro& d) {
    if (!d.inicial.isValid())
        return Recusa{QStringLiteral("A Data Inicial deve ser preenchida"), TipoMensagem::Simples,
                      -1, QStringLiteral("DataInicial")};
    if (!d.final.isValid())
        return Recusa{QStringLiteral("A Data Final deve ser preenchida"), TipoMensagem::Simples, -1,
                      QStringLiteral("DataFinal")};
    if (d.final < d.inicial)
        return Recusa{QStringLiteral("A data inicial NÃO pode ser maior que a data final."),
                      TipoMensagem::Simples, -1, QStringLiteral("DataInicial")};
    if (!d.tipo)
        return Recusa{QStringLiteral("O Tipo de Movimentação deve ser informado"),
                      TipoMensagem::Simples, -1, QStringLiteral("intTipoMovimentacaoVECId")};
    return std::nullopt;
}

}  // namespace relatorio_movimentacao_vec

TFormSelecionarMovimentacaoVEC::TFormSelecionarMovimentacaoVEC(QWidget* dono)
    : TFormSelecionarData(dono) {
    setObjectName(QStringLiteral("FormSelecionarMovimentacaoVEC"));
    setWindowTitle(QStringLiteral("Selecionar Movimentação"));
    lblTitulo->setText(QStringLiteral("Selecionar Movimentação"));
    intTipoMovimentacaoVECId =
        new TwwDBLookupCombo(this, QStringLiteral("intTipoMovimentacaoVECId"));
    intTipoMovimentacaoVECId->LookupField = QStringLiteral("intTipoMovimentacaoVECId");
    intTipoMovimentacaoVECId->Selected = {
        QStringLiteral("strTipoMovimentacaoVEC\t40\tTipo de Movimentação")};
    // Below the dates, above the buttons.
    if (auto* corpo = qobject_cast<QVBoxLayout*>(layout())) {
        // Each insertion goes just before the last item. With 4 items the label goes in at 3, the
        // count becomes 5 and the combo goes in at 4, so the label stays above its combo and the
        // last item stays last.
        corpo->insertWidget(corpo->count() - 1,
                            new QLabel(QStringLiteral("Tipo de Movimentação"), this));
        corpo->insertWidget(corpo->count() - 1, intTipoMovimentacaoVECId);
    }
}

void TFormSelecionarMovimentacaoVEC::FormShow() {
    TFormSelecionarData::FormShow();
    // The kinds are read again each time this method runs, and the query object lives only until
    // it returns.
    Query tipos(Sessao().Conexao, kSqlTipos);
    tipos.Open();
    intTipoMovimentacaoVECId->DefinirConsulta(tipos);
    DataInicial->setFocus();
}

void TFormSelecionarMovimentacaoVEC::btnImprimirClick() {
    relatorio_movimentacao_vec::DadosFiltro dados;
    dados.inicial = DataInicial->Date().date();
    dados.final = DataFinal->Date().date();
    dados.tipo = !intTipoMovimentacaoVECId->LookupValue().isEmpty();
    if (const std::optional<Recusa> recusa = relatorio_movimentacao_vec::RecusaFiltro(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    try {
        // The report is a local of this block, so whatever shows it must be done with it before
        // returning.
        TFormRelatorioMovimentacaoVEC relatorio;
        relatorio.periodo->texto = QStringLiteral("PERÍODO DE ") + DataInicial->text() +
                                   QStringLiteral(" A ") + DataFinal->text();
        relatorio.Titulo->texto = QStringLiteral("RELATÓRIO POR MOVIMENTAÇÃO - ") +
                                  intTipoMovimentacaoVECId->DisplayValue();
        relatorio.Abrir(intTipoMovimentacaoVECId->LookupValue().toInt(), dados.inicial,
                        dados.final);
        if (MostrarRelatorio)
            MostrarRelatorio(relatorio);
        else
            relatorio.Visualizar(this);
    } catch (const std::exception& erro) {
        // The clerk is told why nothing was printed; the dialog closes all the same.
        MensagemErro(QStringLiteral("Não foi possível gerar o relatório.\n") +
                     MensagemDaExcecao(erro));
    }
    // Reached after a shown report and after a failure alike, but not after a refusal, which
    // returns earlier and leaves the dialog open for correction. Both flags are set first so that
    // they already hold while close() runs.
    Cancelado = false;
    FecharCancela = false;
    close();
}
