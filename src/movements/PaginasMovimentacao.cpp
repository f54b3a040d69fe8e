#include "movements/PaginasMovimentacao.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/EntradaNumeroProcesso.h"
#include "movements/PaineisMovimento.h"

void ControlesListaMovimentos::CriarAbaMovimentacoes(QTabWidget* pgMovimentarProcesso,
                                                     TDataSource* DsSqlPrincipal) {
    tabMovimentacoes = NovaAba(pgMovimentarProcesso, QStringLiteral("tabMovimentacoes"),
                               QStringLiteral("Movimentações"));
    auto* layout = new QVBoxLayout(tabMovimentacoes);
    auto* legenda = new QHBoxLayout;
    lblLegenda =
        Rotulo(tabMovimentacoes, QStringLiteral("lblLegenda"),
               QStringLiteral("As movimentações canceladas são mostradas na cor vermelha"));
    btnCancelarMovimento = new QPushButton(QStringLiteral("Cancelar Movimento"), tabMovimentacoes);
    btnCancelarMovimento->setObjectName(QStringLiteral("btnCancelarMovimento"));
    // The cancellation with a second user's authorisation comes with its own form.
    btnCancelarMovimento->setEnabled(false);
    btnEnviarDJ = new QPushButton(QStringLiteral("Enviar DJ"), tabMovimentacoes);
    btnEnviarDJ->setObjectName(QStringLiteral("btnEnviarDJ"));
    btnEnviarDJ->setToolTip(QStringLiteral("Enviar movimentação para a Publicação no DJ"));
    ToolButton2 = new QPushButton(QStringLiteral("Publicações"), tabMovimentacoes);
    ToolButton2->setObjectName(QStringLiteral("ToolButton2"));
    btnAudiencias = new QPushButton(QStringLiteral("Audiências"), tabMovimentacoes);
    btnAudiencias->setObjectName(QStringLiteral("btnAudiencias"));
    legenda->addWidget(lblLegenda, 1);
    legenda->addWidget(btnEnviarDJ);
    legenda->addWidget(ToolButton2);
    legenda->addWidget(btnAudiencias);
    legenda->addWidget(btnCancelarMovimento);
    layout->addLayout(legenda);

    gridMovimentacoes = new TwwDBGrid(tabMovimentacoes, QStringLiteral("gridMovimentacoes"));
    gridMovimentacoes->SetSelected({QStringLiteral("dtaMovimento\t16\tData"),
                                    QStringLiteral("strTipoMovimento\t40\tTipo Movimento"),
                                    QStringLiteral("strTipoMovimentoNormal\t30\tMovimento"),
                                    QStringLiteral("bolIsentaCustas\t12\tSituação Custas"),
                                    QStringLiteral("bolVistosEmCorreicao\t6\tVistos Em Correicao"),
                                    QStringLiteral("intDiasMovAnterior\t12\tDias Mov Anterior"),
                                    QStringLiteral("temPublicacao\t6\tTem Publicação"),
                                    QStringLiteral("strRecebimento\t12\tRecebimento")});
    gridMovimentacoes->SetDataSource(DsSqlPrincipal);
    gridMovimentacoes->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridMovimentacoes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(gridMovimentacoes, 1);

    auto* observacao = new QHBoxLayout;
    observacao->addWidget(Rotulo(tabMovimentacoes, QStringLiteral("lblTituloObservacao"),
                                 QStringLiteral("Observação:")));
    lblObservacao = Rotulo(tabMovimentacoes, QStringLiteral("lblObservacao"), {});
    lblObservacao->setWordWrap(true);
    observacao->addWidget(lblObservacao, 1);
    layout->addLayout(observacao);
}

void ControlesCadastroMovimento::CriarTopoCadastro(QTabWidget* pgMovimentarProcesso) {
    tabCadastroMovimento = NovaAba(pgMovimentarProcesso, QStringLiteral("tabCadastroMovimento"),
                                   QStringLiteral("Cadastrar"));
    auto* layout = new QVBoxLayout(tabCadastroMovimento);

    auto* tipo = new QHBoxLayout;
    tipo->addWidget(
        Rotulo(tabCadastroMovimento, QStringLiteral("lblTipo"), QStringLiteral("Tipo:")));
    inttipomovimentocnj = new TEdit(tabCadastroMovimento, QStringLiteral("inttipomovimentocnj"));
    inttipomovimentocnj->setMaximumWidth(70);
    tipo->addWidget(inttipomovimentocnj);
    intTipoMovimentoCNJId = NovaLista(
        tabCadastroMovimento, QStringLiteral("intTipoMovimentoCNJId"),
        QStringLiteral("intTipoMovimentoCNJId"),
        {QStringLiteral("strMovimentoCNJDescricao\t40\tTipo Movimento"),
         QStringLiteral(
             "strTipoMovimentoCNJDescricao\t60\tCaminho Completo do Tipo Movimento CNJ")});
    intTipoMovimentoCNJId->setMinimumWidth(300);
    tipo->addWidget(intTipoMovimentoCNJId, 1);
    SpeedButton2 = new QToolButton(tabCadastroMovimento);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("..."));
    SpeedButton2->setToolTip(QStringLiteral("Consultar árvore de Tipos de Movimentos."));
    tipo->addWidget(SpeedButton2);
    tipo->addWidget(
        Rotulo(tabCadastroMovimento, QStringLiteral("lblData"), QStringLiteral("Data:")));
    dtaMovimento = new TwwDBEdit(tabCadastroMovimento, QStringLiteral("dtaMovimento"));
    dtaMovimento->setReadOnly(true);
    dtaMovimento->setMaximumWidth(140);
    tipo->addWidget(dtaMovimento);
    lblCancelado =
        Rotulo(tabCadastroMovimento, QStringLiteral("lblCancelado"), QStringLiteral("CANCELADO"));
    lblCancelado->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    lblCancelado->hide();
    tipo->addWidget(lblCancelado);
    layout->addLayout(tipo);

    Label3 = Rotulo(tabCadastroMovimento, QStringLiteral("Label3"), {});
    Label3->setWordWrap(true);
    layout->addWidget(Label3);

    corpoCadastro = new QHBoxLayout;
    pnlAreaPaineis = new QWidget(tabCadastroMovimento);
    pnlAreaPaineis->setObjectName(QStringLiteral("pnlAreaPaineis"));
    (new QVBoxLayout(pnlAreaPaineis))->setContentsMargins(0, 0, 0, 0);
    corpoCadastro->addWidget(pnlAreaPaineis, 1);
    layout->addLayout(corpoCadastro, 1);
}

void ControlesCadastroMovimento::CriarDescricaoCadastro() {
    auto* layout = static_cast<QVBoxLayout*>(tabCadastroMovimento->layout());

    GBoxMovimento = new QGroupBox(QStringLiteral(" Descrição do Movimento "), tabCadastroMovimento);
    GBoxMovimento->setObjectName(QStringLiteral("GBoxMovimento"));
    auto* descricao = new QVBoxLayout(GBoxMovimento);
    strMovimento = new TMemo(GBoxMovimento, QStringLiteral("strMovimento"));
    strMovimento->setTabChangesFocus(true);
    descricao->addWidget(strMovimento, 1);
    lblContadorMovimento = Rotulo(GBoxMovimento, QStringLiteral("lblContadorMovimento"), {});
    descricao->addWidget(lblContadorMovimento);
    corpoCadastro->addWidget(GBoxMovimento, 1);

    auto* rodape = new QHBoxLayout;
    bolVistosEmCorreicao =
        new TCheckBox(tabCadastroMovimento, QStringLiteral("bolVistosEmCorreicao"),
                      QStringLiteral("Vistos Em Correição"));
    rodape->addWidget(bolVistosEmCorreicao);
    rodape->addStretch();
    pnlAguarde =
        Rotulo(tabCadastroMovimento, QStringLiteral("pnlAguarde"), QStringLiteral("Aguarde..."));
    pnlAguarde->hide();
    rodape->addWidget(pnlAguarde);
    layout->addLayout(rodape);
}

void ControlesLoteMovimento::CriarAbaLote(QTabWidget* pgMovimentarProcesso, TEventosControles& eventos) {
    TabMovLote = NovaAba(pgMovimentarProcesso, QStringLiteral("TabMovLote"),
                         QStringLiteral("Movimento em Lote"));
    auto* layout = new QGridLayout(TabMovLote);
    entradaLote = new TEntradaNumeroProcesso(
        TabMovLote, eventos, TEntradaNumeroProcesso::Nomes{},
        {QKeySequence(Qt::CTRL | Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_F2)});
    BtnAdcionarProcesso = new QPushButton(QStringLiteral("Inserir"), TabMovLote);
    BtnAdcionarProcesso->setObjectName(QStringLiteral("BtnAdcionarProcesso"));
    BtnRemoverProcesso = new QPushButton(QStringLiteral("Remover"), TabMovLote);
    BtnRemoverProcesso->setObjectName(QStringLiteral("BtnRemoverProcesso"));
    for (QPushButton* botao : {BtnAdcionarProcesso, BtnRemoverProcesso})
        botao->setAutoDefault(false);
    btLocalizarProcesso = new QPushButton(QStringLiteral("Localizar Processo"), TabMovLote);
    btLocalizarProcesso->setObjectName(QStringLiteral("btLocalizarProcesso"));
    btLocalizarProcesso->setAutoDefault(false);
    ListaProcessos = new QListWidget(TabMovLote);
    ListaProcessos->setObjectName(QStringLiteral("ListaProcessos"));
    ListaProcessos->setFont(QFont(QStringLiteral("Monospace")));
    layout->addWidget(entradaLote, 0, 0);
    layout->addWidget(BtnAdcionarProcesso, 0, 1);
    layout->addWidget(BtnRemoverProcesso, 0, 2);
    layout->addWidget(btLocalizarProcesso, 0, 3);
    layout->addWidget(ListaProcessos, 1, 0, 1, 4);
}
