/*
 * Turns the inherited date dialog into the filter of the report on stalled cases: it hides the
 * period and adds the movement type, the destination, the days without movement and the case
 * status. The three radio buttons choose between old types, CNJ types and both;
 * rgTipoMovimentoClick sets the panels and boxes for the choice and then calls the other handlers,
 * which decide what is visible. A CNJ type can come from the list, from a typed code or from the
 * tree, and all three ways end in intTipoMovimentoCNJIdClick. btnImprimirClick checks the input,
 * takes the values from Filtro, adds the court's name and launches the report.
 */
#include "reports/FormSelecionarDataMovimento.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/LancamentoRelatorio.h"
#include "framework/ListasFiltro.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

const QString kSqlTipoAntigo = QStringLiteral(
    "select intTipoMovimentacaoId, StrTipoMovimentacao from tblTipoMovimentacao"
    " order by strTipoMovimentacao");
// The third column is the description, or the short name where there is none, and both the order
// and the list's text use it. The ordering goes by position, so a column inserted before it would
// change the sorting. The tree picker receives this same query.
const QString kSqlTipoCNJ = QStringLiteral(
    "select intTipoMovimentoCNJId, StrTipoMovimentoCNJ,"
    " coalesce(strTipoMovimentoCNJDescricao, StrTipoMovimentoCNJ) as strTipoMovimentoCNJDescricao"
    " from tblTipoMovimentoCNJ order by 3");
// Only sectors linked to the session's district are offered as destinations.
const QString kSqlSetor = QStringLiteral(
    "select s.intSetorId, s.strSetor from tblSetor s join tblMunicipioSetor ms"
    " on ms.intSetorId = s.intSetorId and ms.intMunicipioId = :intMunicipioComarcaId"
    " order by s.strSetor");
const QString kSqlDestinatario = QStringLiteral(
    "select intDestinatarioId, StrDestinatario from tblDestinatario order by StrDestinatario");
const QString kSqlProcessoStatus = QStringLiteral(
    "select intProcessoStatusId, strProcessoStatus from tblProcessoStatus"
    " order by strProcessoStatus");
// The court of the session's registry office, the first one linked.
const QString kSqlVaraCartorio = QStringLiteral(
    "select v.strVara from tblCartorio c"
    " join tblVaraCartorio vc on vc.intCartorioId = c.intCartorioId"
    "  and vc.intMunicipioComarcaId = c.intMunicipioComarcaId"
    " join tblVara v on v.intVaraId = vc.intVaraId and v.intMunicipioComarcaId = vc.intMunicipioComarcaId"
    " where c.intMunicipioComarcaId = :intMunicipioComarcaId and c.intCartorioId = :intCartorioId"
    " order by vc.intVaraCartorioId limit 1");

// These two CNJ type ids ask for a further choice: the first for a destination sector, the second
// for an addressee. The visibility of the fields, the caption, the filter and the validation all
// compare against them.
constexpr int kTipoEnvio = 123;
constexpr int kTipoCarga = 493;

QCheckBox* Caixa(QWidget* pai, const QString& nome, const QString& texto) {
    auto* caixa = new QCheckBox(texto, pai);
    caixa->setObjectName(nome);
    return caixa;
}

QRadioButton* Opcao(QWidget* pai, const QString& nome, const QString& texto) {
    auto* opcao = new QRadioButton(texto, pai);
    opcao->setObjectName(nome);
    return opcao;
}

// Hides and disables together, so a field that does not apply can neither be seen nor take the
// focus.
void Mostrar(QWidget* w, bool sim) {
    w->setVisible(sim);
    w->setEnabled(sim);
}

}  // namespace

TFormSelecionarDataMovimento::TFormSelecionarDataMovimento(QWidget* dono)
    : TFormSelecionarData(dono) {
    setObjectName(QStringLiteral("FormSelecionarDataMovimento"));
    setWindowTitle(QStringLiteral("Selecionar Data e Vara"));
    Cancelado = false;
    FecharAoImprimir = false;
    // The report has no period.
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(DataInicial), static_cast<QWidget*>(DataFinal)}) {
        // The period controls belong to the base dialog, so they are put out of use here rather
        // than removed.
        w->setEnabled(false);
        w->hide();
    }

    rgTipoMovimento = new QGroupBox(QStringLiteral(" Tipo Movimento "), this);
    rgTipoMovimento->setObjectName(QStringLiteral("rgTipoMovimento"));
    rbAntigo = Opcao(rgTipoMovimento, QStringLiteral("rgTipoMovimento0"), QStringLiteral("Antigo"));
    rbCNJ = Opcao(rgTipoMovimento, QStringLiteral("rgTipoMovimento1"), QStringLiteral("CNJ"));
    rbTodos = Opcao(rgTipoMovimento, QStringLiteral("rgTipoMovimento2"), QStringLiteral("Todos"));
    // No handler is connected yet, so this only sets the default; FormShow later arranges the
    // fields to match.
    rbCNJ->setChecked(true);
    auto* tipos = new QHBoxLayout(rgTipoMovimento);
    tipos->addWidget(rbAntigo);
    tipos->addWidget(rbCNJ);
    tipos->addWidget(rbTodos);

    // Each kind of movement has its own panel, so that enabling or disabling the panel reaches all
    // the controls in it at once.
    pnlAntigo = new QWidget(this);
    pnlAntigo->setObjectName(QStringLiteral("pnlAntigo"));
    lblTipoMovimentoAntigo = Rotulo(pnlAntigo, QStringLiteral("lblTipoMovimentoAntigo"),
                                    QStringLiteral("Tipo Movimento Antigo"));
    intTipoMovimentacaoId = NovaListaFiltro(
        pnlAntigo, QStringLiteral("intTipoMovimentacaoId"), QStringLiteral("intTipoMovimentacaoId"),
        {QStringLiteral("StrTipoMovimentacao\t60\tTipo Movimento Antigo")});
    chkTodosTipoMovimentoAntigo = Caixa(pnlAntigo, QStringLiteral("chkTodosTipoMovimentoAntigo"),
                                        QStringLiteral("Todos Antigos"));
    auto* antigo = new QHBoxLayout(pnlAntigo);
    antigo->setContentsMargins(0, 0, 0, 0);
    antigo->addWidget(lblTipoMovimentoAntigo);
    antigo->addWidget(intTipoMovimentacaoId, 1);
    antigo->addWidget(chkTodosTipoMovimentoAntigo);

    pnlCNJ = new QWidget(this);
    pnlCNJ->setObjectName(QStringLiteral("pnlCNJ"));
    lblTipoMovimentoCNJ =
        Rotulo(pnlCNJ, QStringLiteral("lblTipoMovimentoCNJ"), QStringLiteral("Tipo Movimento CNJ"));
    inttipomovimentocnj = new QLineEdit(pnlCNJ);
    inttipomovimentocnj->setObjectName(QStringLiteral("inttipomovimentocnj"));
    // At most nine digits are accepted, so the largest code, 999999999, still fits in a 32-bit
    // integer. An empty field is valid too.
    inttipomovimentocnj->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,9}")), inttipomovimentocnj));
    inttipomovimentocnj->setMaximumWidth(70);
    intTipoMovimentoCNJId = NovaListaFiltro(
        pnlCNJ, QStringLiteral("intTipoMovimentoCNJId"), QStringLiteral("intTipoMovimentoCNJId"),
        {QStringLiteral("strTipoMovimentoCNJDescricao\t60\tMovimento CNJ")});
    btnArvore = new QToolButton(pnlCNJ);
    btnArvore->setObjectName(QStringLiteral("btnArvore"));
    btnArvore->setText(QStringLiteral("..."));
    btnArvore->setToolTip(QStringLiteral("Consultar árvore de Tipos de Movimentos."));
    chkTodosTipoMovimento =
        Caixa(pnlCNJ, QStringLiteral("chkTodosTipoMovimento"), QStringLiteral("Todos CNJ"));
    chkTodosTipoMovimento->setToolTip(QStringLiteral("Exibe todos os tipos de movimento"));
    auto* cnj = new QHBoxLayout(pnlCNJ);
    cnj->setContentsMargins(0, 0, 0, 0);
    cnj->addWidget(lblTipoMovimentoCNJ);
    cnj->addWidget(inttipomovimentocnj);
    cnj->addWidget(intTipoMovimentoCNJId, 1);
    cnj->addWidget(btnArvore);
    cnj->addWidget(chkTodosTipoMovimento);

    lblDestino = Rotulo(this, QStringLiteral("lblDestino"), QStringLiteral("Destino"));
    intSetorId = NovaListaFiltro(this, QStringLiteral("intSetorId"), QStringLiteral("intSetorId"),
                                 {QStringLiteral("strSetor\t40\tSetor")});
    lblDestinatario =
        Rotulo(this, QStringLiteral("lblDestinatario"), QStringLiteral("Destinatario"));
    IntDestinatarioId = NovaListaFiltro(this, QStringLiteral("IntDestinatarioId"),
                                        QStringLiteral("intDestinatarioId"),
                                        {QStringLiteral("StrDestinatario\t40\tDestinatário")});

    lblDiasParado = Rotulo(this, QStringLiteral("lblDiasParado"), QStringLiteral("Dias parados"));
    edDiasParado = new QLineEdit(this);
    edDiasParado->setObjectName(QStringLiteral("edDiasParado"));
    // Five digits keep the number of days at 99999 or below; an empty field is accepted and read
    // as 0.
    edDiasParado->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,5}")), edDiasParado));
    edDiasParado->setMaximumWidth(70);
    rgDias = new QGroupBox(this);
    rgDias->setObjectName(QStringLiteral("rgDias"));
    rbMaisDe = Opcao(rgDias, QStringLiteral("rgDias0"), QStringLiteral("a Mais de "));
    rbMenosDe = Opcao(rgDias, QStringLiteral("rgDias1"), QStringLiteral("a Menos de "));
    // This pair has its own group box as parent, so it does not interfere with the movement type
    // buttons.
    rbMaisDe->setChecked(true);
    auto* dias = new QHBoxLayout(rgDias);
    dias->addWidget(rbMaisDe);
    dias->addWidget(rbMenosDe);

    lblStatus = Rotulo(this, QStringLiteral("lblStatus"), QStringLiteral("Status"));
    dblProcessoStatus = NovaListaFiltro(this, QStringLiteral("dblProcessoStatus"),
                                        QStringLiteral("intProcessoStatusId"),
                                        {QStringLiteral("strProcessoStatus\t40\tStatus")});
    pnlAguarde = Rotulo(this, QStringLiteral("pnlAguarde"), QStringLiteral("Aguarde..."));
    pnlAguarde->setAlignment(Qt::AlignCenter);
    pnlAguarde->hide();

    auto* grade = new QGridLayout;
    // The row number advances only at the last widget of a row; the days label, field and buttons
    // therefore share one.
    int linha = 0;
    grade->addWidget(rgTipoMovimento, linha++, 0, 1, 3);
    grade->addWidget(pnlAntigo, linha++, 0, 1, 3);
    grade->addWidget(pnlCNJ, linha++, 0, 1, 3);
    grade->addWidget(lblDestino, linha, 0);
    grade->addWidget(intSetorId, linha++, 1, 1, 2);
    grade->addWidget(lblDestinatario, linha, 0);
    grade->addWidget(IntDestinatarioId, linha++, 1, 1, 2);
    grade->addWidget(lblDiasParado, linha, 0);
    grade->addWidget(edDiasParado, linha, 1);
    grade->addWidget(rgDias, linha++, 2);
    grade->addWidget(lblStatus, linha, 0);
    grade->addWidget(dblProcessoStatus, linha++, 1, 1, 2);
    grade->addWidget(pnlAguarde, linha++, 0, 1, 3);
    grade->setColumnStretch(2, 1);
    // The cast relies on the base constructor having installed a QVBoxLayout. With another kind of
    // layout there, the cast would be invalid and nothing would report it.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    // The new fields go in just before the last item of the base layout, which therefore stays at
    // the bottom.
    layout->insertLayout(layout->count() - 1, grade);
    setMinimumWidth(640);

    // These handlers listen to clicked, which setChecked does not raise. They can thus change the
    // boxes without setting each other off, and whoever changes a box in code has to call its
    // handler.
    for (QRadioButton* opcao : {rbAntigo, rbCNJ, rbTodos})
        connect(opcao, &QRadioButton::clicked, this, [this] { rgTipoMovimentoClick(); });
    connect(chkTodosTipoMovimento, &QCheckBox::clicked, this,
            [this] { chkTodosTipoMovimentoClick(); });
    connect(chkTodosTipoMovimentoAntigo, &QCheckBox::clicked, this,
            [this] { chkTodosTipoMovimentoAntigoClick(); });
    connect(intTipoMovimentoCNJId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intTipoMovimentoCNJIdClick(); });
    // Fires on Enter or when the field loses the focus, so the list is not searched at each digit.
    connect(inttipomovimentocnj, &QLineEdit::editingFinished, this,
            [this] { inttipomovimentocnjExit(); });
    connect(btnArvore, &QToolButton::clicked, this, [this] { btnArvoreClick(); });
}

void TFormSelecionarDataMovimento::FormShow() {
    // The base prepares its part first, so the settings made here have the last word.
    TFormSelecionarData::FormShow();
    TSessao& sessao = Sessao();
    CarregarListaFiltro(intTipoMovimentacaoId, kSqlTipoAntigo);
    CarregarListaFiltro(intTipoMovimentoCNJId, kSqlTipoCNJ);
    CarregarListaFiltro(intSetorId, kSqlSetor, {{"intMunicipioComarcaId", sessao.ComarcaId}});
    CarregarListaFiltro(IntDestinatarioId, kSqlDestinatario);
    CarregarListaFiltro(dblProcessoStatus, kSqlProcessoStatus);
    // Runs after the lists are loaded, because it reads the chosen CNJ type and shows the fields
    // that depend on it.
    rgTipoMovimentoClick();
    // The hidden period leaves no gap.
    adjustSize();
}

void TFormSelecionarDataMovimento::rgTipoMovimentoClick() {
    // With old types, the CNJ box is ticked although hidden. Its handler, called at the end, then
    // hides the code, the list and the tree button, which leaves only the old type to choose.
    if (rbAntigo->isChecked()) {
        pnlAntigo->setEnabled(true);
        pnlCNJ->setEnabled(false);
        chkTodosTipoMovimentoAntigo->show();
        chkTodosTipoMovimentoAntigo->setChecked(false);
        chkTodosTipoMovimento->setChecked(true);
        chkTodosTipoMovimento->hide();
        btnArvore->hide();
        lblTipoMovimentoCNJ->hide();
    } else if (rbCNJ->isChecked()) {
        lblTipoMovimentoCNJ->show();
        // The mirror of the first case: the ticked and hidden box for old types makes its handler
        // hide that list and its label, while the CNJ side opens for a single type.
        chkTodosTipoMovimentoAntigo->setChecked(true);
        chkTodosTipoMovimentoAntigo->hide();
        pnlAntigo->setEnabled(false);
        pnlCNJ->setEnabled(true);
        chkTodosTipoMovimento->setChecked(false);
        chkTodosTipoMovimento->show();
        btnArvore->show();
    } else {
        // For both kinds the two boxes are ticked and shown, but their panels are disabled, so the
        // clerk sees that everything is included and cannot untick either.
        chkTodosTipoMovimentoAntigo->setChecked(true);
        chkTodosTipoMovimentoAntigo->show();
        chkTodosTipoMovimento->setChecked(true);
        chkTodosTipoMovimento->show();
        lblTipoMovimentoCNJ->show();
        pnlAntigo->setEnabled(false);
        pnlCNJ->setEnabled(false);
    }
    // setChecked above does not raise clicked, so the handlers are called here to bring the fields
    // into line with the boxes.
    chkTodosTipoMovimentoClick();
    chkTodosTipoMovimentoAntigoClick();
    dblProcessoStatus->show();
    dblProcessoStatus->setEnabled(true);
    intTipoMovimentoCNJIdClick();
}

void TFormSelecionarDataMovimento::chkTodosTipoMovimentoClick() {
    // True when a single type is to be chosen; only then are the code, the list and the tree
    // button of any use.
    const bool um = !chkTodosTipoMovimento->isChecked();
    inttipomovimentocnj->setVisible(um);
    intTipoMovimentoCNJId->setVisible(um);
    btnArvore->setVisible(um);
    // The destination and the addressee also depend on this box, so their visibility is worked out
    // again.
    intTipoMovimentoCNJIdClick();
}

void TFormSelecionarDataMovimento::chkTodosTipoMovimentoAntigoClick() {
    // The list and its label appear only when one old type is to be chosen. No other field depends
    // on the old type, so nothing else is refreshed.
    const bool um = !chkTodosTipoMovimentoAntigo->isChecked();
    intTipoMovimentacaoId->setVisible(um);
    lblTipoMovimentoAntigo->setVisible(um);
}

void TFormSelecionarDataMovimento::intTipoMovimentoCNJIdClick() {
    Mostrar(lblDestino, false);
    Mostrar(intSetorId, false);
    const std::optional<int> tipo = IdEscolhido(intTipoMovimentoCNJId);
    // The code field always mirrors the list: choosing type 123 writes 123 into it, and no choice
    // empties it. Setting the text does not raise editingFinished, so this does not lead back into
    // inttipomovimentocnjExit.
    inttipomovimentocnj->setText(tipo ? QString::number(*tipo) : QString());
    // Only a single national type narrows to a sector or an addressee.
    const bool umTipo = rbCNJ->isChecked() && !chkTodosTipoMovimento->isChecked();
    // An empty optional never equals a number, so without a choice both are false. In CNJ mode
    // with a single type, 123 shows the sector, 493 shows the addressee and any other type shows
    // neither.
    const bool envio = umTipo && tipo == kTipoEnvio;
    const bool carga = umTipo && tipo == kTipoCarga;
    Mostrar(lblDestino, envio);
    Mostrar(intSetorId, envio);
    Mostrar(lblDestinatario, carga);
    Mostrar(IntDestinatarioId, carga);
}

void TFormSelecionarDataMovimento::inttipomovimentocnjExit() {
    const QString codigo = inttipomovimentocnj->text().trimmed();
    // Leaving the field empty does not clear a type already chosen in the list.
    if (codigo.isEmpty()) return;
    intTipoMovimentoCNJId->SetLookupValue(codigo);
    // Called directly, so that the refresh does not depend on the list raising its change signal.
    // The code is then rewritten from what the list really holds.
    intTipoMovimentoCNJIdClick();
}

void TFormSelecionarDataMovimento::btnArvoreClick() {
    // Without a picker installed the button does nothing.
    if (!EscolherNaArvore) return;
    pnlAguarde->show();
    // The picker returns the chosen type or nothing, and the waiting label stays up until it does.
    // Nothing means that the current choice is left alone.
    const std::optional<int> tipo = EscolherNaArvore(this, kSqlTipoCNJ);
    pnlAguarde->hide();
    if (tipo) {
        intTipoMovimentoCNJId->SetLookupValue(QString::number(*tipo));
        intTipoMovimentoCNJIdClick();
    }
}

QString TFormSelecionarDataMovimento::LegendaMovimento() const {
    // The caption starts as the description in the list. For the two special types, the quoted
    // word in it gives way to the real name: a description ending in "destino", quotes included,
    // would end in the chosen sector's name instead. A description without that word stays as it
    // is.
    QString legenda = intTipoMovimentoCNJId->DisplayValue();
    const std::optional<int> tipo = IdEscolhido(intTipoMovimentoCNJId);
    if (tipo == kTipoEnvio)
        legenda.replace(QStringLiteral("\"destino\""), intSetorId->DisplayValue(),
                        Qt::CaseInsensitive);
    else if (tipo == kTipoCarga)
        legenda.replace(QStringLiteral("\"destinatário\""), IntDestinatarioId->DisplayValue(),
                        Qt::CaseInsensitive);
    return legenda;
}

FiltroUltimoMovimento TFormSelecionarDataMovimento::Filtro() const {
    using Origem = FiltroUltimoMovimento::Origem;
    FiltroUltimoMovimento f;
    f.origem = rbAntigo->isChecked() ? Origem::Antigo
               : rbCNJ->isChecked()  ? Origem::CNJ
                                     : Origem::Todos;
    // A type is read only for the current origin and only when its box is unticked. Values left in
    // hidden lists therefore never reach the filter.
    if (f.origem == Origem::Antigo && !chkTodosTipoMovimentoAntigo->isChecked())
        f.tipoAntigo = IdEscolhido(intTipoMovimentacaoId);
    if (f.origem == Origem::CNJ && !chkTodosTipoMovimento->isChecked()) {
        f.tipoCNJ = IdEscolhido(intTipoMovimentoCNJId);
        // The sector and the addressee are copied only for the type that asks for them, so a
        // choice made earlier under another type is not carried along.
        if (f.tipoCNJ == kTipoEnvio) f.setorDestino = IdEscolhido(intSetorId);
        if (f.tipoCNJ == kTipoCarga) f.destinatario = IdEscolhido(IntDestinatarioId);
        f.movimento = LegendaMovimento();
    } else if (f.origem == Origem::Antigo && f.tipoAntigo) {
        // With all types wanted, neither branch runs and movimento keeps its initial value.
        f.movimento = intTipoMovimentacaoId->DisplayValue();
    }
    // The status is optional; btnImprimirClick does not insist on one.
    f.status = IdEscolhido(dblProcessoStatus);
    // An empty field gives 0 days.
    f.diasParados = edDiasParado->text().trimmed().toInt();
    f.aMaisDe = rbMaisDe->isChecked();
    f.cartorioId = Sessao().CartorioId;
    return f;
}

void TFormSelecionarDataMovimento::btnImprimirClick() {
    // Shows the message and moves the focus to the field. It returns nothing, so the checks below
    // can leave the handler with a single return statement.
    const auto recusar = [](QWidget* campo, const QString& texto) {
        ShowMessage(texto);
        // A hidden or disabled field cannot take the focus, so it is left where it was.
        if (campo->isVisible() && campo->isEnabled()) campo->setFocus();
    };
    // Only the fields of the chosen kind of movement are checked; with both kinds wanted there is
    // nothing to require.
    if (rbCNJ->isChecked() && !chkTodosTipoMovimento->isChecked()) {
        const std::optional<int> tipo = IdEscolhido(intTipoMovimentoCNJId);
        // Both the code field and the list must be filled, so a code erased by the clerk is
        // refused even if the list still holds a type. After this test tipo has a value and can be
        // read below.
        if (inttipomovimentocnj->text().trimmed().isEmpty() || !tipo)
            return recusar(intTipoMovimentoCNJId,
                           QStringLiteral("Faltou Informar o Tipo de Movimento."));
        if (*tipo == kTipoEnvio && !IdEscolhido(intSetorId))
            return recusar(intSetorId, QStringLiteral("Faltou Informar o setor de destino."));
        if (*tipo == kTipoCarga && !IdEscolhido(IntDestinatarioId))
            return recusar(IntDestinatarioId, QStringLiteral("Faltou Informar o destinatário."));
    }
    if (rbAntigo->isChecked() && !chkTodosTipoMovimentoAntigo->isChecked() &&
        !IdEscolhido(intTipoMovimentacaoId))
        return recusar(intTipoMovimentacaoId, QStringLiteral("Faltou Tipo de Movimento Antigo."));
    Cancelado = false;
    TSessao& sessao = Sessao();
    // Not constant, because the court's name is still to be added from the database.
    FiltroUltimoMovimento filtro = Filtro();
    {
        // The block ends the query's life before the report is launched.
        Query vara(sessao.Conexao, kSqlVaraCartorio);
        vara.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        vara.ParamByName("intCartorioId") = sessao.CartorioId;
        vara.Open();
        // An office with no linked court stops the printing, because the filter would have no
        // court name. The query returns at most one row, the link with the lowest id.
        if (vara.IsEmpty()) {
            ShowMessage(QStringLiteral("Perfil sem vinculo ao cartório !"));
            return;
        }
        filtro.vara = vara.FieldByName("strVara").AsString();
    }
    lancamento::LancarRelatorio(
        [&filtro] {
            // The callback holds filtro by reference, so it is usable only while this method is
            // running. By now the filter has its court name.
            auto relatorio = std::make_unique<TFormRelatorioProcessosParados>();
            relatorio->Preparar(filtro);
            return relatorio;
        },
        [this](TFormRelatorioBasico& relatorio) {
            // The hook, when set, receives the finished report; otherwise it is previewed over
            // this dialog.
            if (MostrarRelatorio)
                MostrarRelatorio(relatorio);
            else
                relatorio.Visualizar(this);
        });
}
