/*
 * Runs two searches: one for cost accounts or miscellaneous revenue by a condition composed in a
 * dialog, the other for slips by typed numbers. In the first form the radio group decides the
 * dialog's field group, the view read, the sort order and the result tab. PesquisarClick resets
 * the shared dialog, shows it, then builds the statement from its text and binds its values
 * afterwards. In the second form ConsultaClick splits the typed text with NumerosDeBoletos and
 * sends the numbers as one array parameter. Both take the district from the session at the moment
 * of the search.
 */
#include "costs/FormPesquisasCustas.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/Sessao.h"
#include "framework/VerificacoesBoleto.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace {

// clang-format off
const QString kSqlPesquisaCustas = QStringLiteral(
    "select intMunicipioId, strMunicipio, intProcessoId, intCustasId, monAcao, dtaCustas, IntRecebimentoId,\n"
    "       strPagante, bolOrigemBoleto, strMotivo, intBoletoId, intNumeroBoleto, dtaBoleto, bolCustasOuReceita,\n"
    "       intBoletoStatusId, intPrazoValidade, dtaPagamento, monCustas, strRecebimento, bolPlantao,\n"
    "       bolExisteProcesso, strVara, dtaDistribuicao, strBoletoStatus, strNumeroUnico\n"
    "  from viewPesquisaCustas");
const QString kSqlPesquisaReceitas = QStringLiteral(
    "select intMunicipioId, strMunicipio, intNumeroBoleto, dtaBoleto, bolCustasOuReceita, intBoletoStatusId,\n"
    "       intPrazoValidade, dtaPagamento, intReceitaId, bolOrigemBoleto, strPagante, strObservacao, dtaReceita,\n"
    "       intCustasReceitaStatusId, strTipoReceita, intReceitaDiscriminacaoId, monReceitaDiscriminacao\n"
    "  from viewPesquisaReceitas");

// The due date is the issue date plus the validity in days: a slip of 1 March with 10 days falls
// due on 11 March, and a null validity counts as 0 days. The left joins keep a slip that has no
// cost account, and its phase is then shown as '-', as it is for a slip whose kind is not 'C'. The
// text ends without an order so that one of the two below can be appended.
const QString kSqlBoletos = QStringLiteral(
    "select b.intNumeroBoleto as \"Boleto\", b.dtaBoleto as \"Emissao\", b.bolCustasOuReceita as \"C/R\",\n"
    "       s.strBoletoStatus as \"Status\", b.intPrazoValidade as \"Validade\",\n"
    "       b.dtaBoleto + make_interval(days => coalesce(b.intPrazoValidade, 0)) as \"Vencimento\",\n"
    "       b.dtaPagamento as \"Data Pagamento\",\n"
    "       case when b.bolCustasOuReceita = 'C' then coalesce(f.strFaseCustas, '-') else '-' end as \"Fase\"\n"
    "  from tblBoleto b\n"
    "  join tblBoletoStatus s on s.intBoletoStatusId = b.intBoletoStatusId\n"
    "  left join tblCustas c on c.intBoletoId = b.intBoletoId and c.intMunicipioComarcaId = b.intMunicipioComarcaId\n"
    "  left join tblFaseCustas f on f.intFaseCustasId = c.intFaseCustasId\n"
    "  left join tblReceita r on r.intBoletoId = b.intBoletoId and r.intMunicipioComarcaId = b.intMunicipioComarcaId\n"
    " where b.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and b.intNumeroBoleto = any(:intNumeros::bigint[])\n");
// Both orders start with the kind of slip, so slips of one kind stay together; the choice only
// swaps number and issue date behind it.
const QString kOrdemBoleto = QStringLiteral(" order by b.bolCustasOuReceita, b.intNumeroBoleto, b.dtaBoleto");
const QString kOrdemEmissao = QStringLiteral(" order by b.bolCustasOuReceita, b.dtaBoleto, b.intNumeroBoleto");
// clang-format on

}  // namespace

// Splits at the commas and gives up at the first part that fails, so the caller gets either the
// whole list or nothing. If both numbers pass, "10001, 10002" gives the two texts without the
// blank. A number typed twice stays twice in the list, which does no harm to the "= any" of
// kSqlBoletos.
std::optional<QStringList> NumerosDeBoletos(const QString& texto) {
    QStringList numeros;
    for (const QString& parte : texto.split(u',')) {
        // An empty part, such as the one after a closing comma, is kept by split and goes through
        // the same test as the others.
        const QString numero = parte.trimmed();
        if (!EhNumeroDeBoleto(numero)) return std::nullopt;
        numeros << numero;
    }
    return numeros;
}

// ---------------------------------------------------------------- costs and revenue

TformPesquisarCustasReceitas::TformPesquisarCustasReceitas(QWidget* dono) : TFormModelo(dono) {
    setObjectName(QStringLiteral("formPesquisarCustasReceitas"));
    setWindowTitle(QStringLiteral("Pesquisar Custas e Receitas"));
    Titulo->setText(QStringLiteral("Pesquisar Custas e Receitas"));
    resize(1150, 620);
    Pesquisar = NovoBotao(ToolBar2, QStringLiteral("Pesquisar"), QStringLiteral("&Pesquisar"));
    connect(Pesquisar, &QToolButton::clicked, this, [this] { PesquisarClick(); });

    auto* layout = new QVBoxLayout(AreaCliente);
    rdgCustasReceitas = new TwwRadioGroup(AreaCliente, QStringLiteral("rdgCustasReceitas"));
    rdgCustasReceitas->SetItems({QStringLiteral("  Custas"), QStringLiteral("  Receitas")});
    rdgCustasReceitas->SetEmLinha(true);
    // Index 0 is costs and index 1 revenue; the handlers compare with 1, so the order of the items
    // above must stay.
    rdgCustasReceitas->SetItemIndex(0);
    layout->addWidget(rdgCustasReceitas);
    // The buttons are looked up after SetItems, which supplies the items. Qt emits clicked for a
    // press and not for setChecked, so FormShow sets the tabs by itself and does not count on this
    // handler.
    for (QAbstractButton* botao : rdgCustasReceitas->findChildren<QAbstractButton*>())
        connect(botao, &QAbstractButton::clicked, this, [this] { rdgCustasReceitasClick(); });
    pgcResultado = NovasAbas(AreaCliente, QStringLiteral("pgcResultado"));
    tsCustas =
        NovaAba(pgcResultado, QStringLiteral("tsCustas"), QStringLiteral("Resultado de Custas"));
    tsReceitas = NovaAba(pgcResultado, QStringLiteral("tsReceitas"),
                         QStringLiteral("Resultado de Receitas"));
    layout->addWidget(pgcResultado, 1);

    grdCustas = new TwwDBGrid(tsCustas, QStringLiteral("grdCustas"));
    // Each entry holds the field's name, the column's width and its title, parted by tabs; the
    // names must be columns of kSqlPesquisaCustas.
    grdCustas->SetSelected(
        {QStringLiteral("strMunicipio\t18\tMunicípio"),
         QStringLiteral("strNumeroUnico\t25\tNº Processo"),
         QStringLiteral("intProcessoId\t10\tNº Antigo"), QStringLiteral("monAcao\t14\tValor Ação"),
         QStringLiteral("intNumeroBoleto\t18\tNº Boleto"),
         QStringLiteral("dtaBoleto\t16\tEmissão Boleto"),
         QStringLiteral("strBoletoStatus\t12\tStatus Boleto"),
         QStringLiteral("intPrazoValidade\t8\tValidade"),
         QStringLiteral("dtaPagamento\t16\tData Pagamento"),
         QStringLiteral("strPagante\t30\tPagante"),
         QStringLiteral("strRecebimento\t14\tRecebimento"), QStringLiteral("strMotivo\t30\tMotivo"),
         QStringLiteral("dtaCustas\t16\tData da Custas"),
         QStringLiteral("monCustas\t14\tValor Custas")});
    (new QVBoxLayout(tsCustas))->addWidget(grdCustas);
    grdReceitas = new TwwDBGrid(tsReceitas, QStringLiteral("grdReceitas"));
    grdReceitas->SetSelected({QStringLiteral("strMunicipio\t18\tMunicípio"),
                              QStringLiteral("dtaBoleto\t16\tData Boleto"),
                              QStringLiteral("intNumeroBoleto\t18\tNúmero Boleto"),
                              QStringLiteral("intPrazoValidade\t8\tValidade"),
                              QStringLiteral("strTipoReceita\t30\tTipo Receita"),
                              QStringLiteral("dtaReceita\t16\tData Receita"),
                              QStringLiteral("monReceitaDiscriminacao\t14\tValor Receita"),
                              QStringLiteral("strPagante\t30\tPagante"),
                              QStringLiteral("dtaPagamento\t16\tData Pagamento")});
    (new QVBoxLayout(tsReceitas))->addWidget(grdReceitas);

    TSessao& sessao = Sessao();
    // Neither search query is opened here. The plain select has no placeholder yet; PesquisarClick
    // puts in the full statement before it binds and opens.
    sqlPesquisaCustas = new TADOQuery(this, QStringLiteral("sqlPesquisaCustas"), sessao.Conexao,
                                      kSqlPesquisaCustas);
    sqlPesquisaCustas->Tag = 1;
    DsSqlPesquisaCustas =
        new TDataSource(this, QStringLiteral("DsSqlPesquisaCustas"), sqlPesquisaCustas);
    grdCustas->SetDataSource(DsSqlPesquisaCustas);
    sqlPesquisaReceitas = new TADOQuery(this, QStringLiteral("sqlPesquisaReceitas"), sessao.Conexao,
                                        kSqlPesquisaReceitas);
    sqlPesquisaReceitas->Tag = 1;
    DsSqlPesquisaReceitas =
        new TDataSource(this, QStringLiteral("DsSqlPesquisaReceitas"), sqlPesquisaReceitas);
    grdReceitas->SetDataSource(DsSqlPesquisaReceitas);

    // One dialog serves all searches of this form, so what an earlier showing left in it has to be
    // reset before the next.
    Condicoes = TFormModelo::Criar<TFormParametroConsulta>(this);
    MostrarCondicoes = [](TFormParametroConsulta& d) { d.exec(); };
}

// Starts without a condition and shows only the tab of the chosen group; an index other than 1,
// even no choice at all, shows the costs tab.
void TformPesquisarCustasReceitas::FormShow() {
    TFormModelo::FormShow();
    Condicoes->Condicao.clear();
    Condicoes->ValoresCondicao.clear();
    pgcResultado->setTabVisible(pgcResultado->indexOf(tsCustas),
                                rdgCustasReceitas->ItemIndex() != 1);
    pgcResultado->setTabVisible(pgcResultado->indexOf(tsReceitas),
                                rdgCustasReceitas->ItemIndex() == 1);
}

// Drops what the dialog holds for the former group, because a field of one view need not exist in
// the other. The search queries are not touched, so earlier rows stay in their grid until the next
// search.
void TformPesquisarCustasReceitas::rdgCustasReceitasClick() {
    // The dialog loads the other group's fields at its next showing.
    Condicoes->InserirClick();
    Condicoes->cboCampo->clear();
    Condicoes->SqlPrincipal->Close();
    const bool receitas = rdgCustasReceitas->ItemIndex() == 1;
    pgcResultado->setTabVisible(pgcResultado->indexOf(tsCustas), !receitas);
    pgcResultado->setTabVisible(pgcResultado->indexOf(tsReceitas), receitas);
}

// Takes one search from the dialog to the grid. Closing the dialog or leaving the condition empty
// ends it before the queries are closed, so the former result stays on the screen.
void TformPesquisarCustasReceitas::PesquisarClick() {
    const bool receitas = rdgCustasReceitas->ItemIndex() == 1;
    // Text and values are emptied together: the values belong to the placeholders in the text, and
    // a leftover from the last search would no longer match.
    Condicoes->Condicao.clear();
    Condicoes->ValoresCondicao.clear();
    // Reset by hand, since a value left true by an earlier showing would end this search at the
    // check below.
    Condicoes->Fechado = false;
    Condicoes->Grupo =
        receitas ? QStringLiteral("PesquisaReceitas") : QStringLiteral("PesquisaCustas");
    // The dialog's own buttons are adapted to a search: Inserir is hidden and Imprimir is labelled
    // as the one that starts it.
    Condicoes->Inserir->hide();
    Condicoes->Imprimir->setText(QStringLiteral("Pesquisar"));
    MostrarCondicoes(*Condicoes);
    if (Condicoes->Fechado || Condicoes->Condicao.isEmpty()) return;
    TSessao& sessao = Sessao();
    // Both are closed, not just the one about to run, so the other tab does not keep rows of an
    // older search.
    sqlPesquisaCustas->Close();
    sqlPesquisaReceitas->Close();
    // Every statement keeps to the session's district, the costs too.
    TADOQuery* consulta = receitas ? sqlPesquisaReceitas : sqlPesquisaCustas;
    // With a condition X on costs the text becomes the select, then "WHERE intMunicipioId =
    // :intMunicipioComarcaId AND X order by dtaCustas". Revenue is sorted by the slip's date
    // instead.
    consulta->setSql(
        (receitas ? kSqlPesquisaReceitas : kSqlPesquisaCustas) +
        QStringLiteral(" WHERE intMunicipioId = :intMunicipioComarcaId AND ") +
        Condicoes->Condicao +
        (receitas ? QStringLiteral(" order by dtaBoleto") : QStringLiteral(" order by dtaCustas")));
    // Binding comes after setSql because the placeholders exist only in the new text; those inside
    // the condition are filled from the dialog's values on the next line.
    consulta->ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    VincularValoresCondicao(*consulta, Condicoes->ValoresCondicao);
    consulta->Open();
    pgcResultado->setCurrentWidget(receitas ? tsReceitas : tsCustas);
}

// ---------------------------------------------------------------- slips

TformPesquisaBoleto::TformPesquisaBoleto(QWidget* dono) : TFormModelo(dono) {
    setObjectName(QStringLiteral("formPesquisaBoleto"));
    setWindowTitle(QStringLiteral(" Consulta Boletos"));
    Titulo->setText(QStringLiteral(" Consulta Boletos"));
    resize(980, 520);
    Consulta = NovoBotao(ToolBar2, QStringLiteral("Consulta"), QStringLiteral("&Consulta"));
    connect(Consulta, &QToolButton::clicked, this, [this] { ConsultaClick(); });

    auto* layout = new QVBoxLayout(AreaCliente);
    auto* linha = new QHBoxLayout;
    edBoletos = new TEdit(AreaCliente, QStringLiteral("edBoletos"));
    linha->addWidget(
        Rotulo(AreaCliente, QStringLiteral("lblBoletos"), QStringLiteral("Boleto(s) :")));
    linha->addWidget(edBoletos, 1);
    grpOrdem =
        new TwwRadioGroup(AreaCliente, QStringLiteral("grpOrdem"), QStringLiteral(" Ordem "));
    grpOrdem->SetItems({QStringLiteral("Boleto"), QStringLiteral("Emissao")});
    grpOrdem->SetEmLinha(true);
    grpOrdem->SetItemIndex(0);
    linha->addWidget(grpOrdem);
    layout->addLayout(linha);
    grdBoletos = new TwwDBGrid(AreaCliente, QStringLiteral("grdBoletos"));
    grdBoletos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(grdBoletos, 1);
    // Opens nothing yet; the order by number matches the radio group's first item, and
    // ConsultaClick sets the text again on each run.
    qryBoletos = new TADOQuery(this, QStringLiteral("qryBoletos"), Sessao().Conexao,
                               kSqlBoletos + kOrdemBoleto);
    qryBoletos->Tag = 1;
    DsQryBoletos = new TDataSource(this, QStringLiteral("DsQryBoletos"), qryBoletos);
    grdBoletos->SetDataSource(DsQryBoletos);
}

// Checks the text in two steps before the database is asked, then replaces the former result.
void TformPesquisaBoleto::ConsultaClick() {
    const QString texto = edBoletos->text().trimmed();
    // The length is that of the whole trimmed text, commas included: "1234" is turned away here,
    // while "12345" and "12,34" go on to the check of each number.
    if (texto.size() <= 4) {
        ShowMessage(
            QStringLiteral("Favor preencher o campo boletos com o número de boleto válido!"));
        return;
    }
    const std::optional<QStringList> numeros = NumerosDeBoletos(texto);
    if (!numeros) {
        ShowMessage(QStringLiteral("Erro na acesso a base de dados."));
        return;
    }
    try {
        qryBoletos->Close();
        // An index other than 1 falls back to the order by slip number.
        qryBoletos->setSql(kSqlBoletos +
                           (grpOrdem->ItemIndex() == 1 ? kOrdemEmissao : kOrdemBoleto));
        qryBoletos->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        // Builds a PostgreSQL array literal: 10001 and 10002 become "{10001,10002}", which the
        // statement casts to bigint[]. One parameter thus carries a list of any length, and the
        // SQL text stays the same.
        qryBoletos->ParamByName("intNumeros") = u'{' + numeros->join(u',') + u'}';
        qryBoletos->Open();
    } catch (const ErroBanco&) {
        // The screen's own words for any failure of the lookup.
        ShowMessage(QStringLiteral("Erro na acesso a base de dados."));
    }
}
