/*
 * Creates the controls of the movement form's tabs and holds the actions that need little more
 * than those controls: the movements' list, the entry of a movement and the batch of cases. Each
 * group has a method that creates its controls and must run before its others, which use the
 * pointers without checking them; the entry tab takes two, CriarTopoCadastro and then
 * CriarDescricaoCadastro. In the list, a delegate passes each cell to PintarCelulaMovimento. In
 * the batch, typed and searched cases alike go through AdicionarAoLote, and the row texts of
 * ListaProcessos are where ProcessosDoLote later finds the ids.
 */
#include "movements/PaginasMovimentacao.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/EntradaNumeroProcesso.h"
#include "framework/Sessao.h"
#include "movements/ConsultasMovimentacao.h"
#include "movements/MovimentacaoRegras.h"
#include "movements/PaineisMovimento.h"
#include "platform/Mensagens.h"
#include "records/FormEscolherProcessoNovo2.h"

namespace {

// Paints the movement grid's cells by the rule of the movements' list.
class DelegadoMovimentacoes : public QStyledItemDelegate {
  public:
    // The grid becomes the delegate's parent and deletes it. The query is only pointed to, so it
    // must outlive the grid's last painting.
    DelegadoMovimentacoes(const TADOQuery* movimentos, TwwDBGrid* grid)
        : QStyledItemDelegate(grid), movimentos_(movimentos), grid_(grid) {}

  protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override {
        // The base class goes first because it fills the option from the model; run afterwards, it
        // could undo the colours and the alignment set here.
        QStyledItemDelegate::initStyleOption(opcao, indice);
        // The view's column is turned into its field name, so the rule holds wherever the column
        // stands. The row is used directly as a row of the result, so the grid must show the rows
        // in the query's order.
        PintarCelulaMovimento(*movimentos_, indice.row(), grid_->CampoDaColuna(indice.column()),
                              *opcao);
    }

  private:
    const TADOQuery* movimentos_;
    TwwDBGrid* grid_;
};

}  // namespace

// Reads the result by row number and does not move the query's cursor, which matters because
// painting happens at any time and for every visible row.
void PintarCelulaMovimento(const Query& movimentos, int linha, const QString& campo,
                           QStyleOptionViewItem& opcao) {
    const auto resultado = movimentos.Result();
    // Without a result, as before the query is opened, the cell keeps its normal look.
    if (!resultado) return;
    const int coluna = resultado->IndiceColuna(QStringLiteral("bolCancelado"));
    // The tests run from left to right and each protects the next: the column must exist, the row
    // must be inside the result and the value must not be null before its first character is read.
    // Only "S" marks a cancelled movement.
    if (coluna >= 0 && linha >= 0 && linha < resultado->Linhas() &&
        !resultado->Nulo(linha, coluna) && resultado->Bruto(linha, coluna)[0] == 'S') {
        opcao.palette.setColor(QPalette::Text, Qt::red);
        // Selected rows are drawn with this other colour; without it, a cancelled movement would
        // lose its red while selected.
        opcao.palette.setColor(QPalette::HighlightedText, Qt::red);
    }
    if (campo.compare(u"intDiasMovAnterior", Qt::CaseInsensitive) == 0)
        opcao.displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
}

// Needs the grid from CriarAbaMovimentacoes. A view does not take ownership of its delegate, so
// the delegate is freed through its parent, the same grid.
void ControlesListaMovimentos::PintarCanceladas(const TADOQuery* movimentos) {
    gridMovimentacoes->setItemDelegate(new DelegadoMovimentacoes(movimentos, gridMovimentacoes));
}

// Lays out the tab from top to bottom: the legend with the buttons, the grid, and the observation
// of the current movement. Nothing is filled in here; the rows come from the data source given,
// and MostrarMovimento sets the texts and states that depend on a movement.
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
    // The stretch belongs to the legend alone, which pushes the buttons to the right edge.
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
    // Starts empty and wraps, because MostrarMovimento puts a movement's text in it, which may be
    // longer than the tab is wide.
    lblObservacao = Rotulo(tabMovimentacoes, QStringLiteral("lblObservacao"), {});
    lblObservacao->setWordWrap(true);
    observacao->addWidget(lblObservacao, 1);
    layout->addLayout(observacao);
}

// Creates the upper half of the entry tab and leaves corpoCadastro with only its left side filled.
// CriarDescricaoCadastro adds the right side and the footer, so this method has to run first.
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
    // Created hidden, so the tab opens without the cancelled mark until something shows it.
    lblCancelado->hide();
    tipo->addWidget(lblCancelado);
    layout->addLayout(tipo);

    Label3 = Rotulo(tabCadastroMovimento, QStringLiteral("Label3"), {});
    Label3->setWordWrap(true);
    layout->addWidget(Label3);

    corpoCadastro = new QHBoxLayout;
    // A holder with an empty layout for the panels that change with the movement. Enabling or
    // disabling it carries over to everything placed inside, which is what HabilitarCadastro
    // relies on.
    pnlAreaPaineis = new QWidget(tabCadastroMovimento);
    pnlAreaPaineis->setObjectName(QStringLiteral("pnlAreaPaineis"));
    (new QVBoxLayout(pnlAreaPaineis))->setContentsMargins(0, 0, 0, 0);
    corpoCadastro->addWidget(pnlAreaPaineis, 1);
    layout->addLayout(corpoCadastro, 1);
}

// Completes the tab begun by CriarTopoCadastro: the description goes to the right of the panel
// area, with equal stretch, and the footer below both.
void ControlesCadastroMovimento::CriarDescricaoCadastro() {
    // The cast is not checked; it holds because CriarTopoCadastro gives the tab a QVBoxLayout.
    // Changing the layout there means changing this line too.
    auto* layout = static_cast<QVBoxLayout*>(tabCadastroMovimento->layout());

    GBoxMovimento = new QGroupBox(QStringLiteral(" Descrição do Movimento "), tabCadastroMovimento);
    GBoxMovimento->setObjectName(QStringLiteral("GBoxMovimento"));
    auto* descricao = new QVBoxLayout(GBoxMovimento);
    strMovimento = new TMemo(GBoxMovimento, QStringLiteral("strMovimento"));
    // Tab moves on to the next control instead of typing a tab character into the description.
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
    // Hidden from the start; it keeps its place in the footer for when a wait has to be shown.
    pnlAguarde->hide();
    rodape->addWidget(pnlAguarde);
    layout->addLayout(rodape);
}

// Builds the batch tab on a grid: the entry and its buttons in row 0, the list across the four
// columns of row 1. Row 2 is left free for the button that CriarBotoesLaterais adds.
void ControlesLoteMovimento::CriarAbaLote(QTabWidget* pgMovimentarProcesso,
                                          TEventosControles& eventos) {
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
    // Without auto-default, Enter pressed in the number entry does not set off one of these
    // buttons by itself when the tab is in a dialog.
    for (QPushButton* botao : {BtnAdcionarProcesso, BtnRemoverProcesso})
        botao->setAutoDefault(false);
    btLocalizarProcesso = new QPushButton(QStringLiteral("Localizar Processo"), TabMovLote);
    btLocalizarProcesso->setObjectName(QStringLiteral("btLocalizarProcesso"));
    btLocalizarProcesso->setAutoDefault(false);
    ListaProcessos = new QListWidget(TabMovLote);
    ListaProcessos->setObjectName(QStringLiteral("ListaProcessos"));
    // All characters have the same width, so the parts of the rows line up wherever the texts
    // before them are equally long.
    ListaProcessos->setFont(QFont(QStringLiteral("Monospace")));
    layout->addWidget(entradaLote, 0, 0);
    layout->addWidget(BtnAdcionarProcesso, 0, 1);
    layout->addWidget(BtnRemoverProcesso, 0, 2);
    layout->addWidget(btLocalizarProcesso, 0, 3);
    layout->addWidget(ListaProcessos, 1, 0, 1, 4);
}

// Answers the ids in the order of the list, the main case in row 0 included. Each id is read back
// out of the row's text, so the format written by LinhaLoteProcesso and the one read by
// IdDaLinhaLote must change together.
QList<int> ControlesLoteMovimento::ProcessosDoLote() const {
    QList<int> ids;
    for (int i = 0; i < ListaProcessos->count(); ++i)
        ids.append(IdDaLinhaLote(ListaProcessos->item(i)->text()));
    return ids;
}

// Finds the case's id and unique number, then applies the checks in turn: already in the list, not
// found, not active in the sector, refused by the remittance condition. The first one that fails
// shows its message and returns with the entry untouched, so the user can correct the number; only
// an accepted case clears it.
void ControlesLoteMovimento::AdicionarAoLote(bool principalEnviado, int tipoMovimento) {
    if (entradaLote->Vazio()) {
        ShowMessage(QStringLiteral("Entre com o número do processo!"));
        entradaLote->FocarNumero();
        return;
    }
    TSessao& sessao = Sessao();
    QString id;
    QString numero;
    // Both branches end with the same pair. A unique number is looked up by four of its parts to
    // get the id; in the other mode the text typed is itself the id, and the unique number is
    // looked up from it.
    if (entradaLote->ModoAtual() == TEntradaNumeroProcesso::Modo::NumeroUnico) {
        const PartesNumeroUnico partes = entradaLote->Partes();
        id = sessao.BuscarIdProcesso(SemZerosAEsquerda(partes[0]), partes[1], partes[2],
                                     SemZerosAEsquerda(partes[5]));
        numero = entradaLote->NumeroUnico();
    } else {
        id = entradaLote->TextoNumero();
        numero = sessao.BuscarNumeroUnico(id);
    }
    // A trial row, made only to compare numbers, so its id can be 0. Both sides of the comparison
    // pass through the same formatting, and a difference in how the number was typed does not hide
    // a repeated case.
    const QString linhaNova = LinhaLoteProcesso(numero, 0);
    for (int i = 0; i < ListaProcessos->count(); ++i) {
        // The search starts at row 0, so the main case cannot be added a second time either.
        if (NumeroDaLinhaLote(ListaProcessos->item(i)->text()) == NumeroDaLinhaLote(linhaNova)) {
            ShowMessage(QStringLiteral("Processo já adicionado à lista."));
            return;
        }
    }
    // The lookup may answer an empty text or "-1" for a case it does not find. Both are stopped
    // here, before the id is turned into a number for the checks that follow.
    if (id.isEmpty() || id == u"-1") {
        ShowMessage(QStringLiteral("Processo não encontrado. Tente novamente."));
        return;
    }
    if (!ProcessoAtivoNoSetor(id.toInt())) {
        ShowMessage(
            QStringLiteral("Processo não localizado ou não pertence à vara. Verifique o número."));
        return;
    }
    // Weighs the main case's state, the last protocol of this case and the type of movement. An
    // empty optional lets the case in; otherwise it carries the message to show.
    const std::optional<QString> recusa =
        RecusaCondicaoRemessa(principalEnviado, LerUltimoProtocolo(id.toInt()), tipoMovimento);
    if (recusa) {
        ShowMessage(*recusa);
        return;
    }
    // This row carries the real id, unlike the trial row, because ProcessosDoLote will read it
    // from here.
    ListaProcessos->addItem(LinhaLoteProcesso(numero, id.toInt()));
    entradaLote->LimparParaProximo();
}

// Removes the current row. Row 0 is the main case and is refused, which keeps the first id of
// ProcessosDoLote that of the main case.
void ControlesLoteMovimento::RemoverDoLote() {
    const int linha = ListaProcessos->currentRow();
    // The current row is -1 when the list has none, and then there is nothing to do.
    if (linha < 0) return;
    if (linha == 0) {
        ShowMessage(QStringLiteral("O processo principal não pode ser removido!"));
        return;
    }
    // takeItem only detaches the item and leaves its ownership to the caller, so it has to be
    // deleted here.
    delete ListaProcessos->takeItem(linha);
}

// Runs after CriarAbaLote, because the new button is placed in the layout made there. The menu
// belongs to dono and its actions to the menu, so none of them needs deleting by hand.
void ControlesFuncoesLaterais::CriarBotoesLaterais(QWidget* dono, QWidget* TabMovLote) {
    btnCadastroProcesso = new QPushButton(QStringLiteral("Cadastrar Processo"), TabMovLote);
    btnCadastroProcesso->setObjectName(QStringLiteral("btnCadastroProcesso"));
    btnCadastroProcesso->setAutoDefault(false);
    // If the tab has no grid layout the cast gives null and the button is left out of the layout,
    // though it still exists as a child of the tab.
    if (auto* lote = qobject_cast<QGridLayout*>(TabMovLote->layout()))
        lote->addWidget(btnCadastroProcesso, 2, 3);

    PPmOpcoes = new QMenu(dono);
    PPmOpcoes->setObjectName(QStringLiteral("PPmOpcoes"));
    PPmniCancelarMovimentacao = PPmOpcoes->addAction(QStringLiteral("Cancelar Movimentação"));
    PPmniCancelarMovimentacao->setObjectName(QStringLiteral("PPmniCancelarMovimentacao"));
    PPmniImprimirRecibo =
        PPmOpcoes->addAction(QStringLiteral("Imprimir recibo de entrega dos autos"));
    PPmniImprimirRecibo->setObjectName(QStringLiteral("PPmniImprimirRecibo"));
}

// Lets the user pick several cases one after the other: the search opens again after each choice
// and the loop ends when it is cancelled or closed without one. A choice that AdicionarAoLote
// refuses does not end it.
void ControlesLoteMovimento::LocalizarParaLote(
    QWidget* pai, bool principalEnviado, int tipoMovimento,
    const std::function<void(TFormEscolherProcessoNovo2&)>& AoEscolherProcesso) {
    // One form serves the whole loop, so its settings are made once and only the outcome of each
    // round is reset.
    auto escolha = TFormModelo::Criar<TFormEscolherProcessoNovo2>(pai);
    escolha->ModoEscolha = true;
    escolha->ConsultaAmpliada = false;
    escolha->ConsultaExcepcional = false;
    escolha->FiltrarPorSetor = false;
    for (;;) {
        // Without this reset, closing the form with nothing chosen would leave the previous
        // round's case in place, and it would be taken as a new choice.
        escolha->ProcessoEscolhido = -1;
        escolha->Cancelado = false;
        // A function given by the caller takes the place of the modal dialog; it must set
        // ProcessoEscolhido or Cancelado on the form, as the dialog would, or the loop ends for
        // lack of a choice.
        if (AoEscolherProcesso)
            AoEscolherProcesso(*escolha);
        else
            escolha->exec();
        if (escolha->Cancelado || escolha->ProcessoEscolhido < 0) break;
        // The form answers an id, and this is the mode in which AdicionarAoLote takes the text as
        // an id: case 4521 is entered as "4521" and checked like a typed one.
        entradaLote->SetModo(TEntradaNumeroProcesso::Modo::NumeroAntigo);
        entradaLote->SetTextoNumero(QString::number(escolha->ProcessoEscolhido));
        AdicionarAoLote(principalEnviado, tipoMovimento);
    }
}

// Opens or closes the entry tab for editing. The description is treated apart from the rest: it
// becomes read only, so its text can still be scrolled and copied.
void ControlesCadastroMovimento::HabilitarCadastro(bool habilitado) {
    strMovimento->setReadOnly(!habilitado);
    for (QWidget* controle :
         tabCadastroMovimento->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Disabling the group box would also disable the description inside it, and disabled
        // labels would turn grey, so both are passed over.
        if (controle == GBoxMovimento || qobject_cast<QLabel*>(controle)) continue;
        controle->setEnabled(habilitado);
    }
    // These are switched by name as well, so they follow the state even when they are not direct
    // children of the tab. The casts give the list a single pointer type, which the loop needs.
    for (QWidget* controle :
         {static_cast<QWidget*>(inttipomovimentocnj), static_cast<QWidget*>(intTipoMovimentoCNJId),
          static_cast<QWidget*>(SpeedButton2), static_cast<QWidget*>(bolVistosEmCorreicao),
          static_cast<QWidget*>(pnlAreaPaineis)})
        controle->setEnabled(habilitado);
}

// Keeps the description within its maximum and refreshes the counter. A text ten characters too
// long loses its last ten, wherever the extra ones were typed.
void ControlesCadastroMovimento::LimitarDescricao() {
    if (strMovimento->toPlainText().size() > kTamanhoMaximoMovimento) {
        QString texto = strMovimento->toPlainText().left(kTamanhoMaximoMovimento);
        // Setting the text again emits the change signal; blocked here, it cannot bring a handler
        // of that signal back into this method.
        const QSignalBlocker bloqueio(strMovimento);
        strMovimento->setPlainText(texto);
        // Replacing the text sends the cursor to the start, so it is moved to the end for typing
        // to go on there.
        strMovimento->moveCursor(QTextCursor::End);
    }
    // Goes back to the application's palette, dropping any colours given to the field before.
    strMovimento->setPalette(QApplication::palette(strMovimento));
    // The text is read again because it may just have been cut, so the counter shows what is
    // really in the field.
    lblContadorMovimento->setText(
        ContadorMovimento(static_cast<int>(strMovimento->toPlainText().size())));
}

// Opens the catalogue with the statement given and refills the type list, keeping the type already
// chosen. It can be called again with another statement, since the query is closed before its text
// changes.
void ControlesCadastroMovimento::AbrirCatalogoTipos(TADOQuery* SqlTipoMovimentoCNJ,
                                                    const QString& sql) {
    TSessao& sessao = Sessao();
    SqlTipoMovimentoCNJ->Close();
    SqlTipoMovimentoCNJ->setSql(sql);
    const QList<QPair<const char*, int>> valores = {{"IntUsuarioId", sessao.UsuarioId},
                                                    {"intsetorid", sessao.SetorId},
                                                    {"intMunicipioId", sessao.ComarcaId},
                                                    {"intPerfilId", sessao.PerfilId}};
    // The statements need not use the same parameters: one that a statement does not name is not
    // found and is skipped, so the four values can be offered to each of them.
    for (const auto& [nome, valor] : valores)
        if (Parametro* parametro = SqlTipoMovimentoCNJ->FindParam(nome)) *parametro = valor;
    SqlTipoMovimentoCNJ->Open();
    // Read before the list gets its new rows and put back after, so that a change of catalogue
    // does not lose the user's choice.
    const QString valor = intTipoMovimentoCNJId->LookupValue();
    // With the signals blocked, neither the new rows nor the restored value is taken for a choice
    // made by the user.
    const QSignalBlocker bloqueio(intTipoMovimentoCNJId);
    intTipoMovimentoCNJId->DefinirConsulta(*SqlTipoMovimentoCNJ);
    intTipoMovimentoCNJId->SetLookupValue(valor);
}

// Brings the observation and the publication buttons in line with the movement under the query's
// cursor, so it is to be called whenever that movement changes.
void ControlesListaMovimentos::MostrarMovimento(const Query& movimentos) {
    lblObservacao->setText(movimentos.FieldByName("strMovimentoTruncado").AsString());
    // Only "S" counts as published. Such a movement can be sent again, hence the other caption,
    // and has publications to open; any other value leaves that second button disabled.
    const bool publicado = movimentos.FieldByName("temPublicacao").AsString() == u"S";
    btnEnviarDJ->setText(publicado ? QStringLiteral("Reenviar DJ") : QStringLiteral("Enviar DJ"));
    btnEnviarDJ->setEnabled(true);
    ToolButton2->setEnabled(publicado);
}

// Handles only whether the two buttons are seen. Their enabled state is left to MostrarMovimento,
// so they come back as it last set them.
void ControlesListaMovimentos::MostrarPublicacao(bool visivel) {
    btnEnviarDJ->setVisible(visivel);
    ToolButton2->setVisible(visivel);
}

// Empties the type, the description and the explanatory label for a new entry.
void ControlesCadastroMovimento::LimparCadastro() {
    {
        // Emptying the list must not look like the user choosing a type. The block ends the
        // silence as soon as the value is cleared.
        const QSignalBlocker bloqueio(intTipoMovimentoCNJId);
        inttipomovimentocnj->clear();
        intTipoMovimentoCNJId->SetLookupValue({});
    }
    // The description is cleared with its signals on, so whatever follows its text learns that it
    // is now empty.
    strMovimento->clear();
    Label3->clear();
}
