/*
 * Records the payment of one slip of the current case through a stored procedure. Three queries
 * hang together: the current slip decides the accounts shown, and the current account decides the
 * items, each level read again when the one above moves. estado_ tells whether a slip has been
 * picked (2 from the list or the date field, 3 by the number search, 0 none) and steers the close
 * and cancel buttons, while the save button depends on the slip's own status. SalvarClick checks
 * the date, asks, calls the procedure and reads the slips again.
 */
#include "costs/FormReceberBoleto.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

#include "costs/ReceberBoletoRegras.h"
#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/FormatosSessao.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace {

// clang-format off
// The case's slips without a payment date, with the sum of their accounts' items.
const QString kSqlBoletosProcesso = QStringLiteral(
    "select p.intProcessoId, b.intMunicipioComarcaId, b.intBoletoId,\n"
    "       b.intNumeroBoleto::varchar(20) as intNumeroBoleto, b.dtaBoleto, b.dtaPagamento,\n"
    "       s.strBoletoStatus, b.intBoletoStatusId,\n"
    "       (select coalesce(sum(cd.monCustasDiscriminacao), 0)\n"
    "          from tblCustas c2\n"
    "          join tblCustasDiscriminacao cd\n"
    "            on cd.intCustasId = c2.intCustasId and cd.intMunicipioComarcaId = c2.intMunicipioComarcaId\n"
    "         where c2.intBoletoId = b.intBoletoId and c2.intMunicipioComarcaId = b.intMunicipioComarcaId\n"
    "       ) as monTotalBoleto,\n"
    "       p.strNumeroUnico\n"
    "  from tblBoleto b\n"
    "  join tblBoletoStatus s on s.intBoletoStatusId = b.intBoletoStatusId\n"
    "  join tblProcesso p on p.intProcessoId = :intProcessoId and p.intMunicipioComarcaId = b.intMunicipioComarcaId\n"
    " where b.intMunicipioComarcaId = :intMunicipioComarcaId and b.dtaPagamento is null\n"
    "   and exists (select from tblCustas c\n"
    "                where c.intBoletoId = b.intBoletoId and c.intMunicipioComarcaId = b.intMunicipioComarcaId\n"
    "                  and c.intProcessoId = p.intProcessoId)\n"
    " order by b.dtaBoleto, b.intBoletoId");

// The slip's accounts that stem from a movement, of either movement table.
const QString kSqlCustasBoleto = QStringLiteral(
    "select c.intCustasId, c.dtaCustas, c.monAcao, c.strMotivo, m.strMovimentacao, m.dtaMovimentacao,\n"
    "       m.strTipoMovimentacao, f.strFaseCustas,\n"
    "       (select coalesce(sum(cd.monCustasDiscriminacao), 0) from tblCustasDiscriminacao cd\n"
    "         where cd.intCustasId = c.intCustasId and cd.intMunicipioComarcaId = c.intMunicipioComarcaId\n"
    "       ) as monTotalCustas\n"
    "  from tblCustas c\n"
    "  join lateral (select mv.strMovimentacao, mv.dtaMovimentacao, tm.strTipoMovimentacao\n"
    "                  from tblMovimentacao mv\n"
    "                  join tblTipoMovimentacao tm on tm.intTipoMovimentacaoId = mv.intTipoMovimentacaoId\n"
    "                 where mv.intMovimentacaoId = c.intMovimentacaoId\n"
    "                   and mv.intMunicipioComarcaId = c.intMunicipioComarcaId\n"
    "                union all\n"
    "                select mo.strMovimento, mo.dtaMovimento, t.strTipoMovimentoCNJ\n"
    "                  from tblMovimento mo\n"
    "                  join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = mo.intTipoMovimentoCNJId\n"
    "                 where mo.intMovimentoId = c.intMovimentoId\n"
    "                   and mo.intMunicipioComarcaId = c.intMunicipioComarcaId) m on true\n"
    "  left join tblFaseCustas f on f.intFaseCustasId = c.intFaseCustasId\n"
    " where c.intMunicipioComarcaId = :intMunicipioComarcaId and c.intBoletoId = :intBoletoId\n"
    " order by c.dtaCustas, c.intCustasId");

// An account is matched by id and district together, as in the other statements.
const QString kSqlCustasDiscriminadas = QStringLiteral(
    "select t.strTipoCustas, cd.monCustasDiscriminacao\n"
    "  from tblCustasDiscriminacao cd\n"
    "  join tblTipoCustas t on t.intTipoCustasId = cd.intTipoCustasId\n"
    " where cd.intCustasId = :intCustasId and cd.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by t.strTipoCustas, cd.monCustasDiscriminacao");

// Whether the day is a business day of the district, and the server's today.
const QString kSqlDiaUtil = QStringLiteral(
    "select fnDiaUtil(:intMunicipioComarcaId, :dtaPagamento) as bolDiaUtil, current_date as dtaHoje");

// The two columns are read by name in SalvarClick, so they must keep these names.
const QString kSqlReceber = QStringLiteral(
    "select erro, MSG from sp_ReceberBoleto(:intMunicipioComarcaId, :intProcessoId, :intBoletoId,\n"
    "                                       :dtaPagamento, :intUsuarioId)");
// clang-format on

bool SemDigitos(const QString& texto) {
    static const QRegularExpression digito(QStringLiteral("\\d"));
    return !texto.contains(digito);
}

}  // namespace

TFormReceberBoleto::TFormReceberBoleto(QWidget* dono) : TFormBasicoProcesso(dono) {
    setObjectName(QStringLiteral("FormReceberBoleto"));
    setWindowTitle(QStringLiteral("Receber Boleto"));
    Titulo->setText(QStringLiteral("Receber Boleto"));
    resize(1000, 720);
    // Salvar and Apagar stay in use: the first pays the slip, the second becomes the cancel button
    // in AtualizarBotoes.
    for (QToolButton* botao : {Inserir, Imprimir, Localizar}) botao->hide();
    QtdRegistros->hide();
    SqlPrincipal->Tag = 1;  // the slips come through the form's own queries
    Pesquisar = NovoBotao(ToolBar2, QStringLiteral("Pesquisar"), QStringLiteral("&Pesquisar"));
    connect(Pesquisar, &QToolButton::clicked, this, [this] { PesquisarClick(); });

    auto* layout = new QVBoxLayout(AreaCliente);
    auto* entrada = new QGridLayout;
    intNumeroBoleto = new TEdit(AreaCliente, QStringLiteral("intNumeroBoleto"));
    // Lets in up to 18 digits and also an empty field. The number is handled as text here, since
    // the search compares prefixes.
    intNumeroBoleto->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,18}")), intNumeroBoleto));
    entrada->addWidget(
        Rotulo(AreaCliente, QStringLiteral("lblNumeroBoleto"), QStringLiteral("Número Boleto:")), 0,
        0);
    entrada->addWidget(intNumeroBoleto, 0, 1);
    chkLocalizar = new TCheckBox(AreaCliente, QStringLiteral("chkLocalizar"),
                                 QStringLiteral("Localizar Automático"));
    entrada->addWidget(chkLocalizar, 0, 2);
    lblDtaPagamento =
        Rotulo(AreaCliente, QStringLiteral("lblDtaPagamento"), QStringLiteral("Data Pagamento:"));
    dtaPagamento = new TMaskEdit(AreaCliente, QStringLiteral("dtaPagamento"));
    dtaPagamento->SetEditMask(QStringLiteral("99/99/9999"));
    entrada->addWidget(lblDtaPagamento, 1, 0);
    entrada->addWidget(dtaPagamento, 1, 1);
    entrada->setColumnStretch(3, 1);
    layout->addLayout(entrada);

    layout->addWidget(Rotulo(AreaCliente, QStringLiteral("lblBoletos"),
                             QStringLiteral("Boletos de Custas do Processo:")));
    gridBoletos = new TwwDBGrid(AreaCliente, QStringLiteral("gridBoletos"));
    gridBoletos->SetSelected({QStringLiteral("strNumeroUnico\t25\tNº Processo"),
                              QStringLiteral("intProcessoId\t10\tNº Antigo"),
                              QStringLiteral("intNumeroBoleto\t18\tNúmero Boleto"),
                              QStringLiteral("dtaBoleto\t16\tData Emissão"),
                              QStringLiteral("dtaPagamento\t16\tData Pagamento"),
                              QStringLiteral("strBoletoStatus\t12\tStatus Boleto"),
                              QStringLiteral("monTotalBoleto\t12\tTotal Boleto")});
    layout->addWidget(gridBoletos, 2);
    layout->addWidget(
        Rotulo(AreaCliente, QStringLiteral("lblCustas"), QStringLiteral("Custas do Processo:")));
    gridCustas = new TwwDBGrid(AreaCliente, QStringLiteral("gridCustas"));
    gridCustas->SetSelected({QStringLiteral("dtaCustas\t16\tData Custas"),
                             QStringLiteral("strFaseCustas\t18\tFase Custas"),
                             QStringLiteral("strTipoMovimentacao\t30\tTipo Movimentação"),
                             QStringLiteral("dtaMovimentacao\t16\tDt. Moviment.")});
    layout->addWidget(gridCustas, 1);
    layout->addWidget(Rotulo(AreaCliente, QStringLiteral("lblDiscriminadas"),
                             QStringLiteral("Detalhes das Custas:")));
    gridDiscriminadas = new TwwDBGrid(AreaCliente, QStringLiteral("gridDiscriminadas"));
    gridDiscriminadas->SetSelected({QStringLiteral("strTipoCustas\t40\tTipo Custas"),
                                    QStringLiteral("monCustasDiscriminacao\t14\tValor (R$)")});
    layout->addWidget(gridDiscriminadas, 1);

    TSessao& sessao = Sessao();
    // Must not be opened before the constructor is through: its AfterScroll handler uses the two
    // queries made further down.
    SqlBoletosProcesso = new TADOQuery(this, QStringLiteral("SqlBoletosProcesso"), sessao.Conexao,
                                       kSqlBoletosProcesso);
    SqlBoletosProcesso->Tag = 1;
    DsSqlBoletosProcesso =
        new TDataSource(this, QStringLiteral("DsSqlBoletosProcesso"), SqlBoletosProcesso);
    gridBoletos->SetDataSource(DsSqlBoletosProcesso);
    // A move in the slip list reads the accounts again, which in turn reads the items, and sets
    // the buttons for the new slip's status.
    SqlBoletosProcesso->AfterScroll = [this](TADOQuery&) {
        LerCustas();
        AtualizarBotoes();
    };
    SqlCustasBoleto =
        new TADOQuery(this, QStringLiteral("SqlCustasBoleto"), sessao.Conexao, kSqlCustasBoleto);
    SqlCustasBoleto->Tag = 1;
    DsSqlCustasBoleto = new TDataSource(this, QStringLiteral("DsSqlCustasBoleto"), SqlCustasBoleto);
    gridCustas->SetDataSource(DsSqlCustasBoleto);
    // Covers moves within the accounts of one slip; a change of slip reaches the items through
    // LerCustas.
    SqlCustasBoleto->AfterScroll = [this](TADOQuery&) { LerDiscriminadas(); };
    SqlCustasDiscriminadas = new TADOQuery(this, QStringLiteral("SqlCustasDiscriminadas"),
                                           sessao.Conexao, kSqlCustasDiscriminadas);
    SqlCustasDiscriminadas->Tag = 1;
    DsSqlCustasDiscriminadas =
        new TDataSource(this, QStringLiteral("DsSqlCustasDiscriminadas"), SqlCustasDiscriminadas);
    gridDiscriminadas->SetDataSource(DsSqlCustasDiscriminadas);

    connect(gridBoletos, &QAbstractItemView::doubleClicked, this,
            [this] { gridBoletosDblClick(); });
    // While the automatic search is on, every edit of the number searches, so the button is
    // switched off.
    connect(chkLocalizar, &QCheckBox::toggled, this,
            [this](bool marcado) { Pesquisar->setEnabled(!marcado); });
    // textEdited comes only from the user's typing. The setText calls in gridBoletosDblClick and
    // dtaPagamentoEnter therefore start no search.
    connect(intNumeroBoleto, &QLineEdit::textEdited, this, [this] {
        if (chkLocalizar->isChecked()) PesquisarClick();
    });
    // The date's exit handler returns whether the day was accepted, but that result is dropped
    // here: leaving the field only informs the clerk, and SalvarClick does its own check.
    Eventos->Registrar(
        {{QStringLiteral("intNumeroBoleto"), QuandoControle::Sair,
          [this] { intNumeroBoletoExit(); }},
         {QStringLiteral("dtaPagamento"), QuandoControle::Entrar, [this] { dtaPagamentoEnter(); }},
         {QStringLiteral("dtaPagamento"), QuandoControle::Sair, [this] { dtaPagamentoExit(); }}});
}

// The slips are read before the state is set, since the buttons depend on the current slip as well
// as on the state.
void TFormReceberBoleto::FormShow() {
    TFormBasicoProcesso::FormShow();
    LerBoletos();
    MudarEstado(0);
    intNumeroBoleto->setFocus();
}

// Accounts and buttons are refreshed here directly too, so they are right for a case without slips
// even if reopening the list moves no row.
void TFormReceberBoleto::LerBoletos() {
    // Both placeholders of this query, case and district, are left to ReabrirDoProcesso; nothing
    // else in this form sets them.
    ReabrirDoProcesso(*SqlBoletosProcesso);
    LerCustas();
    AtualizarBotoes();
}

// Reads the accounts of the current slip, or an empty list when there is none.
void TFormReceberBoleto::LerCustas() {
    SqlCustasBoleto->Close();
    const bool temBoleto = SqlBoletosProcesso->Active() && !SqlBoletosProcesso->IsEmpty();
    // The cleared parameter of the other branch is null, and in SQL a comparison with null matches
    // no row. The query can thus be opened in both cases, and the grid simply becomes empty.
    if (temBoleto)
        SqlCustasBoleto->ParamByName("intBoletoId") =
            SqlBoletosProcesso->FieldByName("intBoletoId").AsInteger();
    else
        SqlCustasBoleto->ParamByName("intBoletoId").Clear();
    SqlCustasBoleto->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlCustasBoleto->Open();
    LerDiscriminadas();
}

// Last link of the chain, built like LerCustas: without a current account the null id gives an
// empty list of items.
void TFormReceberBoleto::LerDiscriminadas() {
    SqlCustasDiscriminadas->Close();
    if (SqlCustasBoleto->Active() && !SqlCustasBoleto->IsEmpty())
        SqlCustasDiscriminadas->ParamByName("intCustasId") =
            SqlCustasBoleto->FieldByName("intCustasId").AsInteger();
    else
        SqlCustasDiscriminadas->ParamByName("intCustasId").Clear();
    SqlCustasDiscriminadas->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlCustasDiscriminadas->Open();
}

// The one place where estado_ changes, so the buttons are always brought in line with it.
void TFormReceberBoleto::MudarEstado(int estado) {
    estado_ = estado;
    // Follows the check box and not the state, the same rule as in its toggled handler.
    Pesquisar->setEnabled(!chkLocalizar->isChecked());
    AtualizarBotoes();
}

// Combines two independent sources: the state for closing and cancelling, the current slip for
// paying. Saving can therefore be open in state 0 as well, when the current slip can be paid but
// none has been picked.
void TFormReceberBoleto::AtualizarBotoes() {
    // With a slip picked the form cannot be closed by this button; the choice has to be cancelled
    // or saved first.
    Fechar->setEnabled(estado_ == 0);
    const bool escolhido = estado_ == 2 || estado_ == 3;
    Apagar->setVisible(escolhido);
    Apagar->setEnabled(escolhido);
    Apagar->setText(QStringLiteral("&Cancelar"));
    bool podePagar = false;
    if (SqlBoletosProcesso->Active() && !SqlBoletosProcesso->IsEmpty()) {
        const int status = SqlBoletosProcesso->FieldByName("intBoletoStatusId").AsInteger();
        // Status 1 can be paid as it is, status 2 only while it has no payment date, and another
        // status not at all. An empty list leaves the value false.
        podePagar = status == 1 ||
                    (status == 2 && SqlBoletosProcesso->FieldByName("dtaPagamento").IsNull());
    }
    Salvar->setEnabled(podePagar);
    lblDtaPagamento->setEnabled(podePagar);
    dtaPagamento->setEnabled(podePagar);
}

// Makes the first slip whose number starts with the typed text the current one. The list runs by
// issue date, so "12" stops at 1299 before 1204 if 1299 was issued earlier.
void TFormReceberBoleto::PesquisarClick() {
    const QString numero = intNumeroBoleto->text().trimmed();
    if (numero.isEmpty() || !SqlBoletosProcesso->Active()) return;
    for (SqlBoletosProcesso->First(); !SqlBoletosProcesso->Eof(); SqlBoletosProcesso->Next()) {
        if (SqlBoletosProcesso->FieldByName("intNumeroBoleto").AsString().startsWith(numero)) {
            // Returns with the query still on the match, which is how the choice is handed to the
            // date field and to the save.
            MudarEstado(3);
            return;
        }
    }
    // Without a match the list goes back to its first slip; the state is left as it was.
    SqlBoletosProcesso->First();
}

// Searches on leaving the field even when the automatic search is off; an empty field leaves the
// current slip alone.
void TFormReceberBoleto::intNumeroBoletoExit() {
    if (!intNumeroBoleto->text().trimmed().isEmpty()) PesquisarClick();
}

// Picks the slip under the cursor and copies its full number into the field.
void TFormReceberBoleto::gridBoletosDblClick() {
    if (!SqlBoletosProcesso->Active() || SqlBoletosProcesso->IsEmpty()) return;
    intNumeroBoleto->setText(SqlBoletosProcesso->FieldByName("intNumeroBoleto").AsString());
    MudarEstado(2);
    // MudarEstado has enabled the date field for this status by now, which matters because Qt
    // gives no focus to a disabled widget.
    if (SqlBoletosProcesso->FieldByName("intBoletoStatusId").AsInteger() == 1)
        dtaPagamento->setFocus();
}

// Entering the date settles which slip is meant. If "12" was typed and the search stopped at 1204,
// the field is completed to 1204 and the state goes from 3 to 2. A slip that is merely current in
// state 0 is picked in the same way.
void TFormReceberBoleto::dtaPagamentoEnter() {
    if (estado_ == 2 || !SqlBoletosProcesso->Active() || SqlBoletosProcesso->IsEmpty()) return;
    const QString atual = SqlBoletosProcesso->FieldByName("intNumeroBoleto").AsString();
    // The full number is already there, so the state stays as it is.
    if (intNumeroBoleto->text().trimmed() == atual) return;
    intNumeroBoleto->setText(atual);
    MudarEstado(2);
}

// Checks the day as soon as the field is left. True means empty, no date or accepted; false means
// that a refusal was shown.
bool TFormReceberBoleto::dtaPagamentoExit() {
    const QString texto = dtaPagamento->text();
    if (SemDigitos(texto)) return true;
    const QDateTime data = TextoParaDataHora(texto);
    if (!data.isValid()) return true;  // the save tells a text that is no date
    TSessao& sessao = Sessao();
    DadosDataPagamento dados;
    dados.Data = data.date();
    // The workstation's date only stands in until the server's current_date replaces it below; it
    // remains in use if the lookup fails.
    dados.Hoje = QDate::currentDate();
    try {
        // One query brings both the business day answer for the district and the server's date.
        Query consulta(sessao.Conexao, kSqlDiaUtil);
        consulta.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        consulta.ParamByName("dtaPagamento") = dados.Data;
        consulta.Open();
        dados.DiaUtil = consulta.FieldByName("bolDiaUtil").AsBoolean();
        dados.Hoje = consulta.FieldByName("dtaHoje").AsDate();
    } catch (const ErroBanco&) {
        // A lookup that failed cannot say the day is a business day: the
        // refusal says so, and the procedure checks the day again anyway.
        dados.DiaUtil.reset();
    }
    if (const std::optional<Recusa> recusa = RecusaDataPagamento(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return false;
    }
    return true;
}

// Pays the current slip of the list, not the number typed in the field. Each way out before the
// end leaves the typed number and date in place, so the clerk can correct them and save again.
void TFormReceberBoleto::SalvarClick() {
    if (!SqlBoletosProcesso->Active() || SqlBoletosProcesso->IsEmpty()) return;
    DadosReceberBoleto dados;
    // The text goes to the rules as typed, mask included, so that they can tell a missing date
    // from a wrong one.
    dados.DataTexto = dtaPagamento->text();
    dados.Emissao = SqlBoletosProcesso->FieldByName("dtaBoleto").AsDateTime();
    if (const std::optional<Recusa> recusa = RecusaReceberBoleto(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    const QString numero = SqlBoletosProcesso->FieldByName("intNumeroBoleto").AsString();
    // The number in the question is read from the row that will be paid, so the clerk confirms
    // exactly that slip.
    if (!Confirmar(QStringLiteral("Tem certeza que deseja quitar o boleto de nº ") + numero +
                   QStringLiteral("?")))
        return;
    TSessao& sessao = Sessao();
    Query receber(sessao.Conexao, kSqlReceber);
    receber.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    receber.ParamByName("intProcessoId") = ProcessoId();
    receber.ParamByName("intBoletoId") = SqlBoletosProcesso->FieldByName("intBoletoId").AsInteger();
    // Relies on RecusaReceberBoleto having turned away a text that is no date. Only the day is
    // sent, without a time.
    receber.ParamByName("dtaPagamento") = TextoParaDataHora(dados.DataTexto.trimmed()).date();
    receber.ParamByName("intUsuarioId") = sessao.UsuarioId;
    RespostaProcedimento resposta;
    {
        // The inner block ends the wait cursor's life before one of the messages below can appear.
        CursorEspera espera;
        resposta = ChamarProcedimento(receber, {"erro", "MSG"});
    }
    // Here the call itself failed; the next check handles a call that went through but was
    // answered with a refusal.
    if (resposta.falhou) {
        MostrarFalha(resposta.falha);
        return;
    }
    if (!resposta.Ok()) {
        // The procedure's refusals are the screen's own texts.
        MensagemInformacao(resposta.mensagem);
        return;
    }
    intNumeroBoleto->clear();
    dtaPagamento->clear();
    // The state goes back to 0 before the new read, whose button update then fits the slip that
    // becomes current. The query takes only slips without a payment date, so one that now has a
    // date leaves the list.
    MudarEstado(0);
    LerBoletos();
}

// Serves as "&Cancelar": it empties the fields and drops the choice, and writes nothing to the
// database. The current row of the list does not move.
void TFormReceberBoleto::ApagarClick() {
    intNumeroBoleto->clear();
    dtaPagamento->clear();
    MudarEstado(0);
}

// Escape goes back one step at a time: with a slip picked it cancels the choice, and only in state
// 0, where Fechar is enabled, does it close the form.
void TFormReceberBoleto::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    if (Key == Qt::Key_Escape) {
        // Key is passed by reference; zero tells the caller that the key has been dealt with.
        Key = 0;
        if (Fechar->isEnabled())
            Close();
        else
            ApagarClick();
        return;
    }
    // The base forms' function keys do not apply here: only Enter moves on.
    TFormModelo::FormKeyDown(Key, Shift);
}
