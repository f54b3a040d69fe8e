/*
 * Lists the phase 2 and 3 cost accounts of one case and creates, changes, prints, cancels or
 * deletes one of them at a time. The constructor builds the controls and queries, FormShow opens
 * them, and CarregarConta or InserirClick then sets the state the other handlers share:
 * IdCustaAtual, StatusAtual, BoletoAtual and CalculoAlterado. Gravar writes an account in one
 * transaction, letting database procedures calculate its items. After a successful save the
 * callers reopen the list and load the account again, so the screen shows what was stored. Items
 * are corrected or deleted straight in the database, outside that save.
 */
#include "costs/FormCadastrarCustasIntermediariasManual.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "costs/CampoBoletoCustas.h"
#include "costs/ContasCustas.h"
#include "costs/ContasCustasRegras.h"
#include "costs/FormRelatorioContaCustaIntermediaria.h"
#include "costs/PainelContagensCustas.h"
#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/EdicaoNaGrade.h"
#include "framework/EventosControles.h"
#include "framework/FormModelo.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"

namespace {

// clang-format off
// The case's accounts, once through each movement table.
const QString kSqlContas = QStringLiteral(
    "select c.intCustasId, c.intCustasReceitaStatusId, c.intFaseCustasId, c.strObservacao,"
    "       m.dtaMovimentacao, m.strTipoMovimentacao, m.strMovimentacao, f.strFaseCustas,"
    "       s.strCustasReceitaStatus, b.intNumeroBoleto::varchar(20) as intNumeroBoleto, c.dtaCustas"
    "  from tblCustas c"
    "  join (select mv.intMovimentacaoId as id, 'A' as tabela, mv.dtaMovimentacao,"
    "               tv.strTipoMovimentacao, mv.strMovimentacao, mv.intMunicipioComarcaId"
    "          from tblMovimentacao mv join tblTipoMovimentacao tv"
    "            on tv.intTipoMovimentacaoId = mv.intTipoMovimentacaoId"
    "        union all"
    "        select mo.intMovimentoId, 'N', mo.dtaMovimento, t.strTipoMovimentoCNJ, mo.strMovimento,"
    "               mo.intMunicipioComarcaId"
    "          from tblMovimento mo join tblTipoMovimentoCNJ t"
    "            on t.intTipoMovimentoCNJId = mo.intTipoMovimentoCNJId"
    "         where mo.intProcessoId = :intProcessoId) m"
    "    on m.intMunicipioComarcaId = c.intMunicipioComarcaId"
    "   and ((m.tabela = 'A' and m.id = c.intMovimentacaoId) or (m.tabela = 'N' and m.id = c.intMovimentoId))"
    "  left join tblFaseCustas f on f.intFaseCustasId = c.intFaseCustasId"
    "  left join tblCustasReceitaStatus s on s.intCustasReceitaStatusId = c.intCustasReceitaStatusId"
    "  left join tblBoleto b on b.intBoletoId = c.intBoletoId and b.intMunicipioComarcaId = c.intMunicipioComarcaId"
    " where c.intProcessoId = :intProcessoId and c.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and c.intFaseCustasId in (2, 3)"
    " order by c.dtaCustas desc, c.intCustasId desc");
// The case is part of the filter, so an account of another case gives no row and CarregarConta
// leaves the form alone. The movement is a left join: an account tied to tblMovimentacao instead
// of tblMovimento still loads, with a null movement type.
const QString kSqlConta = QStringLiteral(
    "select c.intCustasId, c.intCustasReceitaStatusId, c.intFaseCustasId, c.intRecebimentoId,"
    "       c.strObservacao, c.intProcessoParteId, c.strParteNaoVinculada, c.intBoletoId,"
    "       c.IntTipoCalculoId, c.IntCitacoesUrbanas, c.IntCitacoesRurais, c.IntOutras,"
    "       m.intTipoMovimentoCNJId, b.intNumeroBoleto::varchar(20) as intNumeroBoleto"
    "  from tblCustas c"
    "  left join tblMovimento m on m.intMovimentoId = c.intMovimentoId"
    "                          and m.intMunicipioComarcaId = c.intMunicipioComarcaId"
    "  left join tblBoleto b on b.intBoletoId = c.intBoletoId and b.intMunicipioComarcaId = c.intMunicipioComarcaId"
    " where c.intCustasId = :intCustasId and c.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and c.intProcessoId = :intProcessoId");
// The left join keeps an item whose cost type has no row. The item id breaks ties between equal
// descriptions, so the order stays the same each time the list is reopened.
const QString kSqlItens = QStringLiteral(
    "select d.intCustasDiscriminacaoId, d.intTipoCustasId, t.strTipoCustas, d.monCustasDiscriminacao"
    "  from tblCustasDiscriminacao d left join tblTipoCustas t on t.intTipoCustasId = d.intTipoCustasId"
    " where d.intCustasId = :intCustasId and d.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by t.strTipoCustas, d.intCustasDiscriminacaoId");
// The amount is bound as text and cast to numeric by the database, so it does not pass through
// floating point. Account and comarca are in the filter with the item id: an id that belongs to
// another account updates nothing.
const QString kSqlGravarItem = QStringLiteral(
    "update tblCustasDiscriminacao set monCustasDiscriminacao = :valor::numeric"
    " where intCustasDiscriminacaoId = :item and intCustasId = :intCustasId"
    "   and intMunicipioComarcaId = :intMunicipioComarcaId");
const QString kSqlApagarItem = QStringLiteral(
    "delete from tblCustasDiscriminacao where intCustasDiscriminacaoId = :item"
    "   and intCustasId = :intCustasId and intMunicipioComarcaId = :intMunicipioComarcaId");
// The value of the action leaves the database as text, with null as 0, and goes back as text to
// the :valor::numeric of the calculation procedures, so no digits are lost on the way.
// InserirClick uses the same query for the legal aid flag.
const QString kSqlCaso = QStringLiteral(
    "select coalesce(monAcao, 0)::text as monAcao, intCompetenciaId, intClasseCNJId,"
    "       bolAssistenciaJudiciaria from tblProcesso"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId");
// Only movement types flagged as generating costs are offered.
const QString kSqlTipoMovimento = QStringLiteral(
    "select intTipoMovimentoCNJId, strTipoMovimentoCNJ from tblTipoMovimentoCNJ"
    " where bolGeraCustas = 'S' order by strTipoMovimentoCNJ");
// Phases 2 and 3 are the ones this form handles. The same pair filters kSqlContas and
// kSqlContaDoBoleto and bounds the phase in Gravar, so a change here has to be made there too.
const QString kSqlFase = QStringLiteral(
    "select intFaseCustasId, strFaseCustas from tblFaseCustas where intFaseCustasId in (2, 3)"
    " order by intFaseCustasId");
// Excluded parties are not offered; a null exclusion flag also fails the = 'N' test. The alias
// Parte is the column name that the IntProcessoParteId combo is built with.
const QString kSqlPartes = QStringLiteral(
    "select pp.intProcessoParteId, pa.strParte as Parte from tblProcessoParte pp"
    "  join tblParte pa on pa.intParteId = pp.intParteId"
    " where pp.intProcessoId = :intProcessoId and pp.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and pp.bolParteExcluida = 'N' order by pa.strParte");
const QString kSqlRecebimento = QStringLiteral(
    "select intRecebimentoId, strRecebimento from tblRecebimento order by strRecebimento");
const QString kSqlTipoCalculo = QStringLiteral(
    "select intTipoCalculoId, strTipoCalculo from tblTIpoCalculo where bolIntermediaria = 'S'"
    " order by intTipoCalculoId");
// The arguments are positional, so the literal nulls and the 1 hold places and cannot be dropped.
// Eight of the parameters are bound by the contagens lambda in Gravar, and the other nine only
// when an account is created.
const QString kSqlCadastrar = QStringLiteral(
    "select intCustasId, erro, MSG from SP_CadastrarCustas(:comarca, :tipo, :valor::numeric,"
    " :urbanas, :rurais, :outras, :usuario, :competencia, null, :recebimento, :processo, :parte,"
    " :pagante, :observacao, null, :fase, :classe, null, 1, null, :tipoMovimento,"
    " 'Realizado cálculo de custas', :livre)");
// Its parameter names match those of kSqlCadastrar on purpose of use: one lambda in Gravar binds
// both, and only :conta is added here. Renaming a parameter in one query means renaming it in the
// other.
const QString kSqlAlterar = QStringLiteral(
    "select erro, MSG from SP_AlterarCustas(:conta, :comarca, :tipo, :valor::numeric, :urbanas,"
    " :rurais, :outras, :usuario, :fase)");
const QString kSqlSituacaoBoleto = QStringLiteral(
    "select erro, MSG from SP_SituacaoBoletoCustas(:comarca, :conta, :status, :usuario)");
// The ::integer cast gives the parameter a type even when it is bound as null, and the origin then
// becomes null as well instead of 'B'. dtaCustas takes the current time on each update, so a saved
// account moves to the top of the list, which is ordered by that date descending.
const QString kSqlAtualizar = QStringLiteral(
    "update tblCustas set strPagante = :strPagante, intProcessoParteId = :intProcessoParteId,"
    "       dtaCustas = localtimestamp, intRecebimentoId = :intRecebimentoId,"
    "       strObservacao = :strObservacao, intBoletoId = :intBoletoId,"
    "       intNumeroBoletoid = :intNumeroBoletoid::bigint,"
    "       bolOrigemBoleto = case when :intBoletoId::integer is null then null else 'B' end,"
    "       intCustasReceitaStatusId = :status, intFaseCustasId = :fase"
    " where intCustasId = :intCustasId and intMunicipioComarcaId = :intMunicipioComarcaId");
// The intermediate account a slip number pays, with its case.
const QString kSqlContaDoBoleto = QStringLiteral(
    "select c.intCustasId, c.intProcessoId from tblCustas c"
    "  join tblBoleto b on b.intBoletoId = c.intBoletoId and b.intMunicipioComarcaId = c.intMunicipioComarcaId"
    " where c.intMunicipioComarcaId = :intMunicipioComarcaId and c.intFaseCustasId in (2, 3)"
    "   and c.intProcessoId is not null"
    "   and b.intNumeroBoleto = case when :numero::text ~ '^[0-9]{1,18}$' then :numero::text::bigint end"
    " order by c.intCustasId desc limit 1");
// clang-format on

// The status group's items and the status each one writes.
const int kStatusDoItem[] = {statuscustas::Rascunho, statuscustas::Valido, statuscustas::Pendente,
                             statuscustas::Cancelado};

// Anything other than "Sim", such as closing the dialog with another answer, counts as a no, so
// callers can simply return on false.
bool Perguntar(const QString& texto) {
    return Mensagens().Mostrar(TipoMensagem::Confirmacao, texto, Botoes::SimNao,
                               QStringLiteral("Confirmação")) == Resposta::Sim;
}

// Separates two kinds of failure: a call that itself failed shows the failure it carries, while a
// procedure that ran and answered an error shows its code and message under the caller's title.
void MostrarErro(const RespostaProcedimento& r, const QString& titulo) {
    if (r.falhou)
        MostrarFalha(r.falha);
    else
        MensagemErro(MensagemErroCustas(titulo, r.erro, r.mensagem));
}

}  // namespace

// Only builds the form; no query is opened here. The reference lists, the parties and the accounts
// are opened in FormShow, when the case is known.
TFormCadastrarCustasIntermediariasManual::TFormCadastrarCustasIntermediariasManual(QWidget* dono)
    : TFormBasicoProcesso(dono) {
    setObjectName(QStringLiteral("FormCadastrarCustasIntermediariasManual"));
    setWindowTitle(QStringLiteral("Cadastrar Custas Intermediárias"));
    Titulo->setText(QStringLiteral("Cadastrar Custas Intermediárias"));
    resize(1000, 720);
    Localizar->hide();
    SqlPrincipal->Tag = 1;
    Construir();
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
}

// The order of construction matters: queries come before the data sources that wrap them, and
// those before the grids they feed. Later steps also look up or capture controls created by
// earlier ones.
void TFormCadastrarCustasIntermediariasManual::Construir() {
    TSessao& sessao = Sessao();
    // Each query is created with the form as owner and with the object name it is known by; it
    // stays closed until FormShow or AbrirItens opens it.
    const auto consulta = [&](const char* nome, const QString& sql) {
        auto* q = new TADOQuery(this, QString::fromLatin1(nome), sessao.Conexao, sql);
        q->Tag = 1;
        return q;
    };
    SqlContas = consulta("SqlContas", kSqlContas);
    SqlItens = consulta("SqlItens", kSqlItens);
    SqlTipoMovimento = consulta("SqlTipoMovimento", kSqlTipoMovimento);
    SqlFase = consulta("SqlFase", kSqlFase);
    SqlPartes = consulta("SqlPartes", kSqlPartes);
    SqlRecebimento = consulta("SqlRecebimento", kSqlRecebimento);
    SqlTipoCalculo = consulta("SqlTipoCalculo", kSqlTipoCalculo);
    DsSqlContas = new TDataSource(this, QStringLiteral("DsSqlContas"), SqlContas);
    DsSqlItens = new TDataSource(this, QStringLiteral("DsSqlItens"), SqlItens);

    auto* layout = new QVBoxLayout(AreaCliente);
    abas = NovasAbas(AreaCliente, QStringLiteral("abas"));
    layout->addWidget(abas, 1);
    tsMovimentacao =
        NovaAba(abas, QStringLiteral("tsMovimentacao"), QStringLiteral("Movimentação"));
    tsCustas = NovaAba(abas, QStringLiteral("tsCustas"), QStringLiteral("Custas"));
    auto* lista = new QVBoxLayout(tsMovimentacao);
    grdContas = new TwwDBGrid(tsMovimentacao, QStringLiteral("grdContas"));
    grdContas->SetSelected({QStringLiteral("dtaMovimentacao\t16\tData"),
                            QStringLiteral("strTipoMovimentacao\t30\tTipo Movimentação"),
                            QStringLiteral("strMovimentacao\t30\tMovimentação"),
                            QStringLiteral("strFaseCustas\t18\tFase"),
                            QStringLiteral("strCustasReceitaStatus\t12\tStatus da Custa"),
                            QStringLiteral("intNumeroBoleto\t18\tNumero Boleto"),
                            QStringLiteral("strObservacao\t30\tObservação")});
    grdContas->SetDataSource(DsSqlContas);
    lista->addWidget(grdContas);
    // tabBarClicked reports a click by the user, not a tab change made by code. The
    // setCurrentWidget calls in InserirClick, FormShow and the double click below therefore do not
    // run EscolherAbaCustas, which would replace the account just prepared with another one.
    connect(abas->tabBar(), &QTabBar::tabBarClicked, this, [this](int aba) {
        if (abas->widget(aba) == tsCustas) EscolherAbaCustas();
    });
    // Unlike a click on the tab, a double click loads exactly the account of the current row. An
    // empty or closed list does nothing.
    connect(grdContas, &QAbstractItemView::doubleClicked, this, [this] {
        if (!SqlContas->Active() || SqlContas->IsEmpty()) return;
        CarregarConta(SqlContas->FieldByName("intCustasId").AsInteger());
        abas->setCurrentWidget(tsCustas);
    });

    auto* grade = new QGridLayout(tsCustas);
    // Makes one labelled combo on a grid row: label in column 0, combo across columns 1 to 3. The
    // display column is described as name, width and title separated by tabs, for example
    // "strFaseCustas", 40 and "Fase:". The label is named "lbl" plus the combo's name, and the
    // payer's label is found by that name further down.
    const auto lookup = [&](const char* nome, const char* chave, const char* coluna,
                            const char* rotulo, int linha) {
        auto* combo = new TwwDBLookupCombo(tsCustas, QString::fromLatin1(nome));
        combo->LookupField = QString::fromLatin1(chave);
        combo->Selected = {QString::fromLatin1(coluna) + QStringLiteral("\t40\t") +
                           QString::fromUtf8(rotulo)};
        grade->addWidget(Rotulo(tsCustas, QStringLiteral("lbl") + QString::fromLatin1(nome),
                                QString::fromUtf8(rotulo)),
                         linha, 0);
        grade->addWidget(combo, linha, 1, 1, 3);
        return combo;
    };
    IntTipoMovimentoCNJId = lookup("IntTipoMovimentoCNJId", "intTipoMovimentoCNJId",
                                   "strTipoMovimentoCNJ", "Mov. :", 0);
    intFaseCustasId = lookup("intFaseCustasId", "intFaseCustasId", "strFaseCustas", "Fase:", 1);
    IntProcessoParteId =
        lookup("IntProcessoParteId", "intProcessoParteId", "Parte", "Autor da Ação:", 2);
    chkNaoVinculada = new QCheckBox(QStringLiteral("Pessoa Não Vinculada ao Processo"), tsCustas);
    chkNaoVinculada->setObjectName(QStringLiteral("chkNaoVinculada"));
    grade->addWidget(chkNaoVinculada, 3, 0);
    strParteNaoVinculada = new TEdit(tsCustas, QStringLiteral("strParteNaoVinculada"));
    strParteNaoVinculada->setMaxLength(200);
    strParteNaoVinculada->hide();
    grade->addWidget(strParteNaoVinculada, 3, 1, 1, 3);
    // Depends on the name the lookup lambda gave the label. If that naming changes, this returns
    // null and the toggle handler below would use a null pointer.
    lblPagante = tsCustas->findChild<QLabel*>(QStringLiteral("lblIntProcessoParteId"));
    // The payer is either a party of the case or a typed name, and just one of the two fields is
    // visible. Going back to a party clears the typed name, which is why CarregarConta sets the
    // check box first and the text after it.
    connect(chkNaoVinculada, &QCheckBox::toggled, this, [this](bool livre) {
        lblPagante->setText(livre ? QStringLiteral("Recorrente:")
                                  : QStringLiteral("Autor da Ação:"));
        strParteNaoVinculada->setVisible(livre);
        IntProcessoParteId->setVisible(!livre);
        if (!livre) strParteNaoVinculada->clear();
    });
    IntRecebimentoId =
        lookup("IntRecebimentoId", "intRecebimentoId", "strRecebimento", "Recebimento :", 4);
    strObservacao = new TEdit(tsCustas, QStringLiteral("strObservacao"));
    grade->addWidget(
        Rotulo(tsCustas, QStringLiteral("lblObservacao"), QStringLiteral("Observação :")), 5, 0);
    grade->addWidget(strObservacao, 5, 1, 1, 3);
    IntTipoCalculoId =
        lookup("IntTipoCalculoId", "intTipoCalculoId", "strTipoCalculo", "Tipo de Cálculo :", 6);
    // The type change has two listeners: this one marks the calculation as outdated, and the one
    // connected after the counts panel exists adjusts that panel. Gravar recalculates an existing
    // account only when the flag is set.
    connect(IntTipoCalculoId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { CalculoAlterado = true; });
    // The counts sit on one panel that the calculation type shows or hides,
    // with the caption of its extra count.
    const PainelContagensCustas contagens = MontarPainelContagensCustas(tsCustas);
    pnlContagens = contagens.painel;
    IntCitacoesUrbanas = contagens.urbanas;
    IntCitacoesRurais = contagens.rurais;
    IntOutras = contagens.outras;
    lblOutras = contagens.rotuloOutras;
    grade->addWidget(pnlContagens, 7, 0, 2, 4);
    connect(IntTipoCalculoId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { TipoCalculoMudou(); });
    // textEdited is emitted for typing but not for setText, so filling the counts while an account
    // is loaded or a new one is started does not mark the calculation as changed.
    for (TEdit* e : {IntCitacoesUrbanas, IntCitacoesRurais, IntOutras})
        connect(e, &QLineEdit::textEdited, this, [this] { CalculoAlterado = true; });
    rdgStatus =
        new TwwRadioGroup(tsCustas, QStringLiteral("rdgStatus"), QStringLiteral(" Status "));
    // The order of these items is a contract: kStatusDoItem turns the index into a status and
    // CarregarConta turns the status back into an index. Index 1, for example, has to stay
    // "Válido" in all three places.
    rdgStatus->SetItems({QStringLiteral("Rascunho"), QStringLiteral("Válido"),
                         QStringLiteral("Pendente"), QStringLiteral("Cancelado")});
    rdgStatus->SetEmLinha(true);
    grade->addWidget(rdgStatus, 9, 0, 1, 2);
    const CampoBoletoCustas boleto = MontarCampoBoletoCustas(tsCustas);
    rdgTipoBoleto = boleto.tipo;
    intNumeroBoleto = boleto.numero;
    grade->addWidget(rdgTipoBoleto, 9, 2);
    grade->addWidget(intNumeroBoleto, 9, 3);
    grdItens = new TwwDBGrid(tsCustas, QStringLiteral("grdItens"));
    grdItens->SetSelected({QStringLiteral("strTipoCustas\t50\tDiscriminação"),
                           QStringLiteral("monCustasDiscriminacao\t15\tValor (R$)")});
    grdItens->SetDataSource(DsSqlItens);
    grade->addWidget(grdItens, 10, 0, 1, 4);
    // The period key on the grid deletes the current item, after the confirmation asked by
    // ApagarItem.
    connect(grdItens, &TwwDBGrid::TeclaPressionada, this, [this](int tecla, Qt::KeyboardModifiers) {
        if (tecla == Qt::Key_Period) ApagarItem();
    });
    edtValorItem = new TEdit(tsCustas, QStringLiteral("edtValorItem"));
    EdicaoItens = new TEdicaoNaGrade(grdItens);
    EdicaoItens->Editor(QStringLiteral("monCustasDiscriminacao"), edtValorItem);
    // ItemAlterado tells the grid editor whether the row holds unsaved typing, and
    // SairDoItemAlterado settles that typing when the row is to be left.
    EdicaoItens->Editando = [this] { return ItemAlterado(); };
    EdicaoItens->TerminarLinha = [this] { SairDoItemAlterado(); };
    // Each move in the item list puts the new row's amount into the editor. The handler uses both
    // edtValorItem and EdicaoItens, so it is assigned only after both exist.
    SqlItens->AfterScroll = [this](TADOQuery&) { MostrarValorDoItem(); };
    // "." deletes the item from the amount editor too, where the grid hands
    // its focus (amounts are typed with the decimal comma alone).
    Eventos->Registrar(
        {QStringLiteral("edtValorItem"), QuandoControle::Tecla, [this](QKeyEvent& tecla) {
             // The typed text is compared rather than a key code, so whichever key produces "." is
             // taken. For other keys the handler answers false and does nothing.
             if (tecla.text() != u".") return false;
             ApagarItem();
             return true;
         }});
    // The result is not used here: leaving the field only lets the user see the fault early.
    // SalvarClick runs the same check again and does stop on false.
    Eventos->Registrar({QStringLiteral("intNumeroBoleto"), QuandoControle::Sair,
                        [this] { BoletoDigitadoValido(); }});
    btnGravarItem = new QPushButton(QStringLiteral("Gravar valor"), tsCustas);
    btnGravarItem->setObjectName(QStringLiteral("btnGravarItem"));
    // Clicking it saves the row being edited: the focus stays in the grid,
    // so the click is not leaving the row.
    btnGravarItem->setFocusPolicy(Qt::NoFocus);
    grade->addWidget(btnGravarItem, 11, 1);
    connect(btnGravarItem, &QPushButton::clicked, this, [this] { GravarItem(); });
    // Starts empty; AbrirItens fills it and InserirClick clears it, so a new account shows no
    // total until it has been saved and loaded.
    lblTotal = Rotulo(tsCustas, QStringLiteral("lblTotal"), QString());
    grade->addWidget(
        Rotulo(tsCustas, QStringLiteral("lblTotalCustas"), QStringLiteral("Total Custas:")), 11, 2);
    grade->addWidget(lblTotal, 11, 3);
}

// Answers true also when there is nothing to check: another status than valid, a slip already
// registered for the account, or a blank number. A true result thus does not mean that a slip was
// typed.
bool TFormCadastrarCustasIntermediariasManual::BoletoDigitadoValido() {
    // Only a new slip of a valid account is checked; the check told the fault.
    if (StatusEscolhido() != statuscustas::Valido || BoletoAtual > 0 ||
        DigitosBoleto().trimmed().isEmpty())
        return true;
    return BoletoNovoValido(Sessao().Conexao, Sessao().ComarcaId, intNumeroBoleto->text());
}

// Passes the panel's controls and the type to the shared rule that shows or hides the counts. With
// no type chosen the empty value converts to 0.
void TFormCadastrarCustasIntermediariasManual::TipoCalculoMudou() {
    AplicarTipoCalculoCustas(
        {pnlContagens, IntCitacoesUrbanas, IntCitacoesRurais, IntOutras, lblOutras},
        IntTipoCalculoId->LookupValue().toInt());
}

// Picks which account a click on the "Custas" tab opens. With movements dated 10 March, 2 January
// and 15 February, the account of 2 January is loaded, wherever the cursor was.
void TFormCadastrarCustasIntermediariasManual::EscolherAbaCustas() {
    if (!SqlContas->Active() || SqlContas->IsEmpty()) return;
    // The account of the case's earliest movement, when the list has one;
    // else the current row's.
    int conta = SqlContas->FieldByName("intCustasId").AsInteger();
    QDateTime primeira;
    // The search walks the same data set the grid shows, so the current row is remembered first
    // and restored after the loop, which ends past the last record.
    const int linha = SqlContas->RecNo();
    for (SqlContas->First(); !SqlContas->Eof(); SqlContas->Next()) {
        const QDateTime data = SqlContas->FieldByName("dtaMovimentacao").AsDateTime();
        // Rows without a date are skipped; if none has one, the account of the current row stays
        // chosen. The strict comparison keeps the first row found among equal dates, which by the
        // list's order is the account with the latest dtaCustas.
        if (data.isValid() && (!primeira.isValid() || data < primeira)) {
            primeira = data;
            conta = SqlContas->FieldByName("intCustasId").AsInteger();
        }
    }
    SqlContas->setRecNo(linha);
    // Puts the grid on the chosen account, so that the list and the loaded account agree when the
    // user returns to the first tab.
    SqlContas->Locate("intCustasId", conta);
    CarregarConta(conta);
}

// Translates the selected item into a status code. With nothing selected the index is negative,
// and the answer is draft rather than a read outside the array.
int TFormCadastrarCustasIntermediariasManual::StatusEscolhido() const {
    const int item = rdgStatus->ItemIndex();
    return item >= 0 && item < 4 ? kStatusDoItem[item] : statuscustas::Rascunho;
}

QString TFormCadastrarCustasIntermediariasManual::DigitosBoleto() const {
    return DigitosBoletoCustas({rdgTipoBoleto, intNumeroBoleto});
}

// Opens the data the form depends on, each time it is shown. The lookup queries are closed and
// opened again so that they are read afresh, and the combos receive them only once they are open.
// All this has to come before an account is loaded, because CarregarConta sets combo values.
void TFormCadastrarCustasIntermediariasManual::FormShow() {
    TFormBasicoProcesso::FormShow();
    for (TADOQuery* q : {SqlTipoMovimento, SqlFase, SqlRecebimento, SqlTipoCalculo}) {
        q->Close();
        q->Open();
    }
    // The parties depend on the case, so they are reopened through the case helper instead of in
    // the loop above.
    ReabrirDoProcesso(*SqlPartes);
    IntTipoMovimentoCNJId->DefinirConsulta(*SqlTipoMovimento);
    intFaseCustasId->DefinirConsulta(*SqlFase);
    IntProcessoParteId->DefinirConsulta(*SqlPartes);
    IntRecebimentoId->DefinirConsulta(*SqlRecebimento);
    IntTipoCalculoId->DefinirConsulta(*SqlTipoCalculo);
    ReabrirContas();
    abas->setCurrentWidget(tsMovimentacao);
    Inserir->setEnabled(true);
    Imprimir->setEnabled(true);
    // Set by ConsultarCustasIntermediariaPorBoleto when the form is opened for a single account:
    // it goes straight to that account and offers no new one. With 0 the form stays on the list.
    if (ContaInicial > 0) {
        Inserir->hide();
        CarregarConta(ContaInicial);
        abas->setCurrentWidget(tsCustas);
    }
}

// Prints the stored account, not the fields on the screen, which is why an editable account goes
// through Gravar first.
void TFormCadastrarCustasIntermediariasManual::ImprimirClick() {
    // While the account can change, printing saves it first.
    if (EstadoDaConta(StatusAtual).SalvarAntesDeImprimir && tsCustas->isEnabled()) {
        // The refusal is used only as a stop here and its message is not shown; SalvarClick shows
        // it for the same rule.
        if (RecusaBoletoIntermediaria(StatusEscolhido(), DigitosBoleto())) return;
        if (!Gravar()) return;
        ReabrirContas();
        // Loading again matters after the save: Gravar stores an account without a slip as a draft
        // whatever status was chosen, and the draft argument passed to the print below is read
        // from the status group.
        CarregarConta(IdCustaAtual);
    }
    // An id of 0 means that no stored account is shown, so there is nothing to print.
    if (IdCustaAtual <= 0) return;
    ImprimirContaCustaIntermediaria(this, IdCustaAtual, Sessao().ComarcaId, ProcessoId(),
                                    StatusEscolhido() == statuscustas::Rascunho);
}

// Without a case the list is left as it is instead of being opened with an invalid id.
void TFormCadastrarCustasIntermediariasManual::ReabrirContas() {
    if (ProcessoId() <= 0) return;
    ReabrirDoProcesso(*SqlContas);
}

// Prepares the fields for a new account without writing anything to the database; the account
// comes into being in Gravar.
void TFormCadastrarCustasIntermediariasManual::InserirClick() {
    Query caso(Sessao().Conexao, kSqlCaso);
    caso.ParamByName("intProcessoId") = ProcessoId();
    caso.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    caso.Open();
    // The question about legal aid comes before any field is touched, so a "Não" leaves the
    // account on the screen exactly as it was.
    if (!caso.IsEmpty() && caso.FieldByName("bolAssistenciaJudiciaria").AsString() == u"S" &&
        !Perguntar(QStringLiteral("Processo do tipo Assistencia Judiciário!\r"
                                  "Deseja realmente cadastrar Custas Intermediária?")))
        return;
    // An id of 0 is what makes Gravar create an account instead of updating one. Clearing
    // BoletoAtual too keeps the previous account's slip from being taken for the new one's.
    IdCustaAtual = 0;
    StatusAtual = 0;
    BoletoAtual = 0;
    CalculoAlterado = false;
    for (TwwDBLookupCombo* c : {IntTipoMovimentoCNJId, IntProcessoParteId, IntTipoCalculoId})
        c->Limpar();
    // Starting values: phase 2, the same one Gravar falls back to, and receipt kind 1. The user
    // can change both.
    intFaseCustasId->SetLookupValue(QStringLiteral("2"));
    IntRecebimentoId->SetLookupValue(QStringLiteral("1"));
    chkNaoVinculada->setChecked(false);
    strObservacao->clear();
    for (TEdit* e : {IntCitacoesUrbanas, IntCitacoesRurais, IntOutras})
        e->setText(QStringLiteral("0"));
    rdgStatus->SetItemIndex(0);
    MostrarBoletoCustas({rdgTipoBoleto, intNumeroBoleto}, QString());
    // The items of the previous account are closed first; MostrarValorDoItem then finds no item,
    // forgets the one it remembered and hides the amount editor.
    SqlItens->Close();
    MostrarValorDoItem();
    lblTotal->clear();
    tsCustas->setEnabled(true);
    Salvar->setEnabled(true);
    // This caption is more than a label: ApagarClick compares it, accelerator mark included, to
    // decide that the button abandons the edit instead of deleting.
    Apagar->setText(QStringLiteral("C&ancelar"));
    Apagar->show();
    Apagar->setEnabled(true);
    abas->setCurrentWidget(tsCustas);
}

// The checks run from cheapest to most binding: the rule on status and slip, then the check of a
// newly typed slip, then the user's confirmation. Any of them ends the save before a write.
void TFormCadastrarCustasIntermediariasManual::SalvarClick() {
    if (const std::optional<Recusa> recusa =
            RecusaBoletoIntermediaria(StatusEscolhido(), DigitosBoleto())) {
        MostrarRecusaNaTela(this, *recusa, abas);
        return;
    }
    if (!BoletoDigitadoValido()) return;
    // Asked only when the account is becoming valid with a slip not yet registered. An account
    // that already has one (BoletoAtual > 0) is saved without the question.
    if (StatusEscolhido() == statuscustas::Valido && BoletoAtual <= 0 &&
        !Perguntar(QStringLiteral("As Custas serão salvas com o status válido! Você tem certeza?\r"
                                  " Com o status válido não será permitido :\r"
                                  " * Alterar o dados da custa;\r"
                                  " * Inserir/Alterar items da custa.")))
        return;
    // Only a successful save reloads. After a failure the fields keep what the user typed, so it
    // can be corrected and saved again.
    if (Gravar()) {
        ReabrirContas();
        CarregarConta(IdCustaAtual);
    }
}

// Creates the account when IdCustaAtual is 0 or less, otherwise updates it: recalculation if
// needed, slip, account row, slip status. Answers true only after the transaction is confirmed;
// every failure is shown here, so callers just stop on false.
bool TFormCadastrarCustasIntermediariasManual::Gravar() {
    TSessao& sessao = Sessao();
    const int status = StatusEscolhido();
    const bool livre = chkNaoVinculada->isChecked();
    // Anything but phase 3, an empty combo included, is saved as phase 2, so no other phase can be
    // written.
    const int fase = intFaseCustasId->LookupValue().toInt() == 3 ? 3 : 2;
    Query caso(sessao.Conexao, kSqlCaso);
    caso.ParamByName("intProcessoId") = ProcessoId();
    caso.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    caso.Open();
    // The value of the action is read from the case at the moment of saving; this form has no
    // field for it.
    const QString valorAcao = caso.FieldByName("monAcao").AsString();
    // Binds the eight parameters that the create and recalculate procedures have in common, so
    // both calculate from the same inputs. A blank or unreadable count converts to 0.
    const auto contagens = [&](Query& q) {
        q.ParamByName("tipo") = IntTipoCalculoId->LookupValue().toInt();
        q.ParamByName("valor") = valorAcao;
        q.ParamByName("urbanas") = IntCitacoesUrbanas->text().toInt();
        q.ParamByName("rurais") = IntCitacoesRurais->text().toInt();
        q.ParamByName("outras") = IntOutras->text().toInt();
        q.ParamByName("usuario") = sessao.UsuarioId;
        q.ParamByName("fase") = fase;
        q.ParamByName("comarca") = sessao.ComarcaId;
    };
    try {
        // From here on, each return before Confirmar leaves the steps already done unconfirmed. A
        // new step that can fail should keep to this and return false without confirming.
        Transacao transacao(sessao.Conexao);
        // Creation is complete in itself: the procedure stores the account, the transaction is
        // confirmed and the method returns. The steps after this block are for accounts that
        // already exist.
        if (IdCustaAtual <= 0) {
            Query criar(sessao.Conexao, kSqlCadastrar);
            contagens(criar);
            criar.ParamByName("competencia") = caso.FieldByName("intCompetenciaId").AsInteger();
            criar.ParamByName("classe") = caso.FieldByName("intClasseCNJId").AsInteger();
            criar.ParamByName("recebimento") = IntRecebimentoId->LookupValue().toInt();
            criar.ParamByName("processo") = ProcessoId();
            // The party id is null when a free name is used or no party is chosen. Converting the
            // empty value instead would send 0 as if it were a party.
            if (livre || IntProcessoParteId->LookupValue().isEmpty())
                criar.ParamByName("parte").Clear();
            else
                criar.ParamByName("parte") = IntProcessoParteId->LookupValue().toInt();
            // The payer is also stored as a name: the typed one, or the text the party combo
            // displays.
            criar.ParamByName("pagante") =
                livre ? strParteNaoVinculada->text().trimmed() : IntProcessoParteId->DisplayValue();
            criar.ParamByName("observacao") = strObservacao->text();
            criar.ParamByName("tipoMovimento") = IntTipoMovimentoCNJId->LookupValue().toInt();
            if (livre)
                criar.ParamByName("livre") = strParteNaoVinculada->text().trimmed();
            else
                criar.ParamByName("livre").Clear();
            const RespostaProcedimento r = ChamarProcedimento(criar, {"erro", "MSG"});
            if (!r.Ok()) {
                MostrarErro(r,
                            QStringLiteral("Não foi possível Inserir as Custas Intermediárias!"));
                return false;
            }
            // The new id is kept so that SalvarClick and ImprimirClick can load the account
            // straight after the save.
            IdCustaAtual = criar.FieldByName("intCustasId").AsInteger();
            transacao.Confirmar();
            CalculoAlterado = false;
            return true;
        }
        // Skipping this when neither type nor counts changed is what preserves amounts corrected
        // by hand: GravarItem and ApagarItem clear the flag, so the next save leaves the items
        // alone.
        if (CalculoAlterado) {
            Query alterar(sessao.Conexao, kSqlAlterar);
            contagens(alterar);
            alterar.ParamByName("conta") = IdCustaAtual;
            const RespostaProcedimento r = ChamarProcedimento(alterar, {"erro", "MSG"});
            if (!r.Ok()) {
                MostrarErro(
                    r, QStringLiteral("Não foi possível recalcular as Custas Intermediárias!"));
                return false;
            }
        }
        // An account that has a slip keeps it, whatever status is chosen; an invalid QVariant
        // stands for "no slip" in the steps below.
        QVariant boleto = BoletoAtual > 0 ? QVariant(BoletoAtual) : QVariant();
        // A slip is registered only for an account without one, with a status other than draft and
        // a number typed. With BoletoAtual 0, "Válido" and a number, novo receives the slip's id;
        // with BoletoAtual 812, nothing is registered and 812 is written again. It runs after the
        // recalculation, so what it reads of the account is already the new result.
        if (BoletoAtual <= 0 && status != statuscustas::Rascunho && !DigitosBoleto().isEmpty()) {
            int novo = 0;
            const RespostaProcedimento r = RegistrarBoletoDaConta(
                sessao.Conexao, sessao.ComarcaId, IdCustaAtual, DigitosBoleto(), &novo);
            if (!r.Ok()) {
                MostrarErro(r, QStringLiteral("Não foi possível Inserir a Custa Intermediária!"));
                return false;
            }
            boleto = novo;
        }
        Query atualizar(sessao.Conexao, kSqlAtualizar);
        atualizar.ParamByName("strPagante") =
            livre ? strParteNaoVinculada->text().trimmed() : IntProcessoParteId->DisplayValue();
        if (livre || IntProcessoParteId->LookupValue().isEmpty())
            atualizar.ParamByName("intProcessoParteId").Clear();
        else
            atualizar.ParamByName("intProcessoParteId") = IntProcessoParteId->LookupValue().toInt();
        atualizar.ParamByName("intRecebimentoId") = IntRecebimentoId->LookupValue().toInt();
        atualizar.ParamByName("strObservacao") = strObservacao->text();
        // The chosen status is stored only together with a slip. Without one the account is
        // written as a draft, so "Pendente" with no number ends as "Rascunho", and the reload
        // after the save shows it.
        if (boleto.isValid()) {
            atualizar.ParamByName("intBoletoId") = boleto;
            atualizar.ParamByName("intNumeroBoletoid") = DigitosBoleto();
            atualizar.ParamByName("status") = status;
        } else {
            atualizar.ParamByName("intBoletoId").Clear();
            atualizar.ParamByName("intNumeroBoletoid").Clear();
            atualizar.ParamByName("status") = statuscustas::Rascunho;
        }
        atualizar.ParamByName("fase") = fase;
        atualizar.ParamByName("intCustasId") = IdCustaAtual;
        atualizar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        // The account row is written before the slip's status is changed, so the procedure called
        // next finds the slip already linked to the account.
        atualizar.ExecSQL();
        // "Válido" marks the slip valid (not paid: no payment date); "Cancelado" cancels it.
        if (boleto.isValid() &&
            (status == statuscustas::Valido || status == statuscustas::Cancelado)) {
            Query situacao(sessao.Conexao, kSqlSituacaoBoleto);
            situacao.ParamByName("comarca") = sessao.ComarcaId;
            situacao.ParamByName("conta") = IdCustaAtual;
            // The procedure has its own codes for the slip, separate from the account's status
            // constants: 2 for valid and 3 for cancelled. The condition above lets only these two
            // statuses through, so the second branch is always "Cancelado".
            situacao.ParamByName("status") = status == statuscustas::Valido ? 2 : 3;
            situacao.ParamByName("usuario") = sessao.UsuarioId;
            const RespostaProcedimento r = ChamarProcedimento(situacao, {"erro", "MSG"});
            // A refusal returns before Confirmar, so the account's new status is not confirmed
            // without the matching change of its slip.
            if (!r.Ok()) {
                MostrarErro(r, QStringLiteral("Não foi possível atualizar o boleto!"));
                return false;
            }
        }
        transacao.Confirmar();
    } catch (const std::exception& erro) {
        MostrarFalha(erro);
        return false;
    }
    // Cleared only after success. If a save fails, the flag remains set and the next attempt
    // calculates again.
    CalculoAlterado = false;
    return true;
}

// Fills the whole form from the database and is the one place where a stored account's id, status
// and slip enter the form's state. It serves opening, undoing an edit and refreshing after a save.
void TFormCadastrarCustasIntermediariasManual::CarregarConta(int custasId) {
    TSessao& sessao = Sessao();
    Query conta(sessao.Conexao, kSqlConta);
    conta.ParamByName("intCustasId") = custasId;
    conta.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    conta.ParamByName("intProcessoId") = ProcessoId();
    conta.Open();
    // When the account is not found in this case, the form keeps the account it had, with its id,
    // instead of showing a half-filled one.
    if (conta.IsEmpty()) return;
    IdCustaAtual = custasId;
    StatusAtual = conta.FieldByName("intCustasReceitaStatusId").AsInteger();
    BoletoAtual = conta.FieldByName("intBoletoId").AsInteger();
    IntTipoMovimentoCNJId->SetLookupValue(conta.FieldByName("intTipoMovimentoCNJId").AsString());
    intFaseCustasId->SetLookupValue(conta.FieldByName("intFaseCustasId").AsString());
    IntRecebimentoId->SetLookupValue(conta.FieldByName("intRecebimentoId").AsString());
    IntTipoCalculoId->SetLookupValue(conta.FieldByName("IntTipoCalculoId").AsString());
    // Called directly so that the counts panel fits the loaded type even if the combo already held
    // that value and reported no change.
    TipoCalculoMudou();
    const QString livre = conta.FieldByName("strParteNaoVinculada").AsString();
    // The check box goes first: its handler clears the typed name when it is unchecked, and would
    // wipe a name set before it.
    chkNaoVinculada->setChecked(!livre.isEmpty());
    strParteNaoVinculada->setText(livre);
    IntProcessoParteId->SetLookupValue(conta.FieldByName("intProcessoParteId").AsString());
    strObservacao->setText(conta.FieldByName("strObservacao").AsString());
    MostrarContagensDaConta(
        {pnlContagens, IntCitacoesUrbanas, IntCitacoesRurais, IntOutras, lblOutras}, conta);
    MostrarBoletoCustas({rdgTipoBoleto, intNumeroBoleto},
                        conta.FieldByName("intNumeroBoleto").AsString());
    // The inverse of kStatusDoItem. A draft, and any status without an item of its own, selects
    // index 0.
    const int item = StatusAtual == statuscustas::Valido      ? 1
                     : StatusAtual == statuscustas::Pendente  ? 2
                     : StatusAtual == statuscustas::Cancelado ? 3
                                                              : 0;
    rdgStatus->SetItemIndex(item);
    // Reset after the controls are filled, because setting the calculation type can raise the flag
    // through its change signal. Otherwise the next save could recalculate an untouched account
    // and overwrite corrected amounts.
    CalculoAlterado = false;
    AbrirItens();
    AplicarStatus();
}

// Reads the current account's items again after loading or after a change to one of them, and
// refreshes the editor and the total with them.
void TFormCadastrarCustasIntermediariasManual::AbrirItens() {
    SqlItens->Close();
    SqlItens->ParamByName("intCustasId") = IdCustaAtual;
    SqlItens->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlItens->Open();
    MostrarValorDoItem();
    // The total comes from a separate read, not from walking SqlItens, so the grid's cursor does
    // not move. The second part of the format puts negative totals in parentheses.
    lblTotal->setText(LerItensDaConta(Sessao().Conexao, IdCustaAtual, Sessao().ComarcaId)
                          .Total.Formatar(u"#,##0.00;(#,##0.00)"));
}

// Remembers the item's id and its formatted amount before showing it. ItemAlterado compares the
// typed text with this pair, so calling this method also discards whatever was typed on the row.
void TFormCadastrarCustasIntermediariasManual::MostrarValorDoItem() {
    const bool temItem = SqlItens->Active() && !SqlItens->IsEmpty();
    itemNoCampo_ = temItem ? SqlItens->FieldByName("intCustasDiscriminacaoId").AsInteger() : 0;
    valorNoCampo_ =
        temItem ? SqlItens->FieldByName("monCustasDiscriminacao").AsDinheiro().Formatar(u"#,##0.00")
                : QString();
    edtValorItem->setText(valorNoCampo_);
    // Records count from 1 and the editor's rows from 0: record 3 is row 2. With no item the row
    // is -1.
    EdicaoItens->EditarLinha(temItem ? SqlItens->RecNo() - 1 : -1);
    // No item, nothing to edit.
    if (!temItem) edtValorItem->hide();
}

// Tells whether the editor differs from the amount last shown. With "35,00" remembered, "36" gives
// 3600 against 3500 cents and counts as a change; so does text that cannot be read as an amount,
// so that it is not dropped unnoticed.
bool TFormCadastrarCustasIntermediariasManual::ItemAlterado() const {
    if (itemNoCampo_ <= 0) return false;
    // The same amount typed another way ("35" for "35,00") is no change.
    const std::optional<Dinheiro> digitado = Dinheiro::DoTexto(edtValorItem->text());
    const std::optional<Dinheiro> doItem = Dinheiro::DoTexto(valorNoCampo_);
    return !digitado || !doItem || digitado->Centavos() != doItem->Centavos();
}

// Asks what to do with an unsaved amount. "Sim" saves, and on success the reload makes
// ItemAlterado false; "Cancelar" restores the stored amount and returns; "Não" keeps the typed
// text on the row.
void TFormCadastrarCustasIntermediariasManual::SairDoItemAlterado() {
    switch (Mensagens().Mostrar(
        TipoMensagem::Confirmacao,
        QStringLiteral("Deseja salvar as alterações na grade de discriminações?"),
        Botoes::SimNaoCancelar, QStringLiteral("Confirmação"))) {
        case Resposta::Sim:
            GravarItem();  // a refused amount keeps the row as typed
            break;
        case Resposta::Cancelar:  // the row's changes are dropped
            MostrarValorDoItem();
            return;
        default:
            break;
    }
    // "Não", or a refused amount: kept on the row, a focus that left the
    // grid comes back to the amount.
    if (ItemAlterado() && !EdicaoItens->FocoNaGrade()) edtValorItem->setFocus();
}

// Deletes the item on the grid's current row, directly and without waiting for "Salvar". It is
// reached from the period key both in the grid and in the amount editor.
void TFormCadastrarCustasIntermediariasManual::ApagarItem() {
    if (!SqlItens->Active() || SqlItens->IsEmpty()) return;
    if (!Perguntar(QStringLiteral("Deseja deletar a discriminação?"))) return;
    TSessao& sessao = Sessao();
    try {
        Query apagar(sessao.Conexao, kSqlApagarItem);
        apagar.ParamByName("item") = SqlItens->FieldByName("intCustasDiscriminacaoId").AsInteger();
        apagar.ParamByName("intCustasId") = IdCustaAtual;
        apagar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        apagar.ExecSQL();
    } catch (const std::exception& erro) {
        // A valid account's items are frozen by the database.
        MostrarFalha(erro);
        return;
    }
    // Reopening the list also brings the editor and the total in line with the items that remain.
    AbrirItens();
    // With the flag cleared, the next save does not calculate the items again, so the deletion
    // stands until the type or a count is changed.
    CalculoAlterado = false;
}

// Saves the typed amount of the current item at once, independently of "Salvar". It serves both
// the button and the "Sim" answer of SairDoItemAlterado, which detects a refusal by the row still
// being changed afterwards.
void TFormCadastrarCustasIntermediariasManual::GravarItem() {
    if (!SqlItens->Active() || SqlItens->IsEmpty()) return;
    const std::optional<Dinheiro> valor = Dinheiro::DoTexto(edtValorItem->text());
    // The amount may be absent when the text could not be read. The dereference of valor below
    // depends on this rule answering a refusal in that case.
    if (const std::optional<Recusa> recusa = RecusaItemIntermediaria(true, valor)) {
        MostrarRecusaNaTela(this, *recusa, abas);
        return;
    }
    TSessao& sessao = Sessao();
    // The id is taken before the list is reopened, because the reopening loses the position;
    // Locate then returns to the same item.
    const int item = SqlItens->FieldByName("intCustasDiscriminacaoId").AsInteger();
    try {
        Query gravar(sessao.Conexao, kSqlGravarItem);
        gravar.ParamByName("valor") = valor->TextoNumerico();
        gravar.ParamByName("item") = item;
        gravar.ParamByName("intCustasId") = IdCustaAtual;
        gravar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        gravar.ExecSQL();
    } catch (const std::exception& erro) {
        MostrarFalha(erro);
        return;
    }
    AbrirItens();
    SqlItens->Locate("intCustasDiscriminacaoId", item);
    // The corrected amount is kept: the next save does not compute again.
    CalculoAlterado = false;
}

// Works from the stored status, not from the one selected in the group, so choosing "Válido" locks
// nothing until it has been saved and loaded. An empty caption hides the button, and the "Custas"
// tab and "Salvar" are enabled or disabled together.
void TFormCadastrarCustasIntermediariasManual::AplicarStatus() {
    const EstadoConta estado = EstadoDaConta(StatusAtual);
    Apagar->setText(estado.Apagar);
    Apagar->setVisible(!estado.Apagar.isEmpty());
    Apagar->setEnabled(true);
    tsCustas->setEnabled(estado.Editavel);
    Salvar->setEnabled(estado.Editavel);
}

// One button with three roles: with the "C&ancelar" caption it abandons the edit, on a valid
// account it cancels the costs, and otherwise it deletes the account. Each asks for confirmation
// first.
void TFormCadastrarCustasIntermediariasManual::ApagarClick() {
    if (Apagar->text() == QStringLiteral("C&ancelar")) {
        if (!Perguntar(QStringLiteral("Deseja cancelar as alterações?"))) return;
        // A stored account is read again to undo the typing. A new one has nothing stored, so the
        // form only goes back to the list.
        if (IdCustaAtual > 0) CarregarConta(IdCustaAtual);
        abas->setCurrentWidget(tsMovimentacao);
        return;
    }
    if (StatusAtual == statuscustas::Valido) {
        CancelarCustas();
        return;
    }
    if (!Perguntar(QStringLiteral("Deseja apagar o registro!"))) return;
    TSessao& sessao = Sessao();
    try {
        Transacao transacao(sessao.Conexao);
        // Items go before their account, so no item is left pointing to an account that is gone,
        // and both deletions are confirmed together.
        for (const char* sql :
             {"delete from tblCustasDiscriminacao where intCustasId = :intCustasId"
              " and intMunicipioComarcaId = :intMunicipioComarcaId",
              "delete from tblCustas where intCustasId = :intCustasId"
              " and intMunicipioComarcaId = :intMunicipioComarcaId"}) {
            Query apagar(sessao.Conexao, QString::fromLatin1(sql));
            apagar.ParamByName("intCustasId") = IdCustaAtual;
            apagar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
            apagar.ExecSQL();
        }
        transacao.Confirmar();
    } catch (const std::exception& erro) {
        MostrarFalha(erro);
        return;
    }
    // The deleted id is forgotten, so a later print or save does not address an account that no
    // longer exists.
    IdCustaAtual = 0;
    ReabrirContas();
    abas->setCurrentWidget(tsMovimentacao);
}

// Cancels the account and its slip through one shared call, then reloads so that the buttons and
// the tab follow the new status. On failure the form stays as it was.
void TFormCadastrarCustasIntermediariasManual::CancelarCustas() {
    if (StatusAtual == statuscustas::Cancelado) {
        ShowMessage(QStringLiteral("Custas já canceladas anteriormente!"));
        return;
    }
    if (!Perguntar(QStringLiteral("Você deseja cancelar as Custas?"))) return;
    TSessao& sessao = Sessao();
    if (!CancelarContaEBoleto(sessao.Conexao, sessao.ComarcaId, IdCustaAtual, sessao.UsuarioId)) {
        MensagemErro(QStringLiteral("Não foi possível Cancelar as Custas!"));
        return;
    }
    ReabrirContas();
    CarregarConta(IdCustaAtual);
}

// Opens the form on the account paid by a slip, starting from its number alone; the query supplies
// both the account and its case. Leaving the input dialog without confirming does nothing.
void ConsultarCustasIntermediariaPorBoleto(QWidget* dono) {
    QString numero;
    if (!InputQuery(QStringLiteral("Consultar Custas Intermediária por Boleto"),
                    QStringLiteral("Número do Boleto:"), numero))
        return;
    Query consulta(Sessao().Conexao, kSqlContaDoBoleto);
    consulta.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    // Only the part before the first hyphen is searched: "123456-7" becomes "123456", and a number
    // without a hyphen is used whole. Text that is not 1 to 18 digits matches no slip, because the
    // query turns it into null instead of failing on the cast.
    consulta.ParamByName("numero") = numero.section(u'-', 0, 0).trimmed();
    consulta.Open();
    if (consulta.IsEmpty()) {
        ShowMessage(QStringLiteral("Nenhum Registro Encontrado!"));
        return;
    }
    auto form = TFormModelo::Criar<TFormCadastrarCustasIntermediariasManual>(dono);
    // Set before the form is shown, because FormShow reads it to decide which account to open. The
    // case is needed as well, since CarregarConta filters by it.
    form->ContaInicial = consulta.FieldByName("intCustasId").AsInteger();
    form->AbrirProcesso(consulta.FieldByName("intProcessoId").AsInteger());
    form->exec();
}
