/*
 * Lists the conclusions of one office's cases, lets the user mark several and receives the marked
 * ones through one database call, or prints the same list. The filter controls feed one bound
 * statement shared by screen and print, and opening it for the screen also fills idsLinhas_, which
 * ties a grid row to its conclusion id. Marks are kept as ids in Selecionados, apart from the
 * grid's own selection, and a delegate paints them. The opener sets ModoMagistrado and
 * PerfilRecebimento before FormShow, which loads the offices, then the judges, then searches. A
 * search that runs drops the marks, since they belong to the list it replaces.
 */
#include "movements/FormReceberProcessosConclusos.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "framework/EventosControles.h"
#include "framework/JuizesDaVara.h"
#include "framework/PesquisaRapida.h"
#include "framework/Sessao.h"
#include "framework/Vocabulario.h"
#include "movements/FormRelatorioReceberProcessosConclusos.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"

namespace {

// The offices of the session's district; FormShow binds the district and opens it.
const QString kSqlCartorio = QStringLiteral(
    "select * from tblCartorio where intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by strCartorio");

// The conclusions of the office's cases, the step shown being the
// magistrate's when there is one. "Recebimento" is the reception of the
// step the form receives; Juiz and dtaConclusoRecebimento feed the print.
// Every filter is a bound value: the reception ('N' not received, 'S'
// received, 'T' all), the period of the step's date (null: none) and the
// judge (0: any).
const QString kSqlPrincipal = QStringLiteral(
    "select lpad(v.strNumeroUnico, 25, '0') as strNumeroUnico,\n"
    "       v.strNumeroUnico as strNumeroUnicoPuro, v.strCartorio, v.intProcessoId,\n"
    "       v.strProcessoStatus, j.strJuiz, coalesce(j.strJuiz, v.strJuiz) as Juiz,\n"
    "       coalesce(c.intJuizId, v.intJuizId) as intJuizId,\n"
    "       case when mov2.strTipoMovimento is not null then mov2.strTipoMovimento\n"
    "            else mov1.strTipoMovimento end as strTipoMovimento,\n"
    "       case when mov2.strTipoMovimento is not null then mov2.strMovimento\n"
    "            else mov1.strTipoMovimento end as strMovimento,\n"
    "       case when mov2.strTipoMovimento is not null then mov2.dtaMovimento\n"
    "            else mov1.dtaMovimento end as dtaMovimento,\n"
    "       case when mov2.strTipoMovimento is not null then t2.strTipoMovimentoCNJ\n"
    "            else t1.strTipoMovimentoCNJ end as strTipoMovimentoCNJ,\n"
    "       case when :intPerfilRecebimento = 1 then c.dtaConclusoRecebimento\n"
    "            else c.dtaMagistradoRecebimento end as dtaRecebimentoConcluso,\n"
    "       c.dtaConclusoRecebimento, c.intProtocoloProcessoConclusoId,\n"
    "       c.intMagistradoMovimentoId, c.intConclusoMovimentoId\n"
    "  from viewProcesso v\n"
    "  join tblProtocoloProcessoConcluso c on c.intProcessoId = v.intProcessoId\n"
    "   and c.intMunicipioComarcaId = v.intMunicipioComarcaId\n"
    "  left join tblJuiz j on j.intJuizId = c.intJuizId\n"
    "  left join tblMovimento mov1 on mov1.intMovimentoId = c.intConclusoMovimentoId\n"
    "   and mov1.intMunicipioComarcaId = c.intMunicipioComarcaId\n"
    "  left join tblMovimento mov2 on mov2.intMovimentoId = c.intMagistradoMovimentoId\n"
    "   and mov2.intMunicipioComarcaId = c.intMunicipioComarcaId\n"
    "  left join tblTipoMovimentoCNJ t1 on t1.intTipoMovimentoCNJId = mov1.intTipoMovimentoCNJId\n"
    "  left join tblTipoMovimentoCNJ t2 on t2.intTipoMovimentoCNJId = mov2.intTipoMovimentoCNJId\n"
    " where v.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and v.intCartorioId = :intCartorioId\n"
    "   and v.intProcessoStatusId not in (4, 5, 7)\n"
    "   and (:bolRecebido = 'T'\n"
    "        or ((case when :intPerfilRecebimento = 1 then c.dtaConclusoRecebimento\n"
    "                  else c.dtaMagistradoRecebimento end) is null) = (:bolRecebido = 'N'))\n"
    "   and (:dtaInicial::timestamp is null\n"
    "        or (case when :intPerfilRecebimento = 1 then c.dtaConcluso else c.dtaMagistrado end)\n"
    "           between :dtaInicial::timestamp and :dtaFinal::timestamp)\n"
    "   and (:intJuizId = 0 or coalesce(c.intJuizId, v.intJuizId) = :intJuizId)\n"
    " order by v.strCartorio, Juiz, c.intProtocoloProcessoConclusoId");

// The receiving itself happens inside the function this select calls, so opening the query changes
// data. Each returned row tells in bolRecebido whether that conclusion was received, and the join
// adds the case number with which SalvarClick names the refused ones.
const QString kSqlReceber = QStringLiteral(
    "select r.intProtocoloProcessoConclusoId, r.intProcessoId, r.bolRecebido,"
    "       p.strNumeroUnico"
    "  from sp_ReceberProcessosConclusos(:ids::integer[], :intMunicipioComarcaId,"
    "                                    :intPerfilRecebimento, :intUsuarioId) r"
    "  join tblProcesso p on p.intProcessoId = r.intProcessoId"
    "   and p.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by r.intProtocoloProcessoConclusoId");

// Selected rows in bold white on blue, the others as the grid draws them.
class DelegadoSelecao : public QStyledItemDelegate {
  public:
    // The predicate is asked again at each painting, so after a change of marks a repaint of the
    // viewport is enough and the model need not be touched.
    DelegadoSelecao(QObject* pai, std::function<bool(int)> selecionado)
        : QStyledItemDelegate(pai), selecionado_(std::move(selecionado)) {}

    // Draws one cell. The colour comes from the form's marks and not from the view's selection, so
    // several rows can stand out while the grid keeps a single current record.
    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao,
               const QModelIndex& indice) const override {
        // The option arrives const, so the changes go into a copy.
        QStyleOptionViewItem o = opcao;
        initStyleOption(&o, indice);
        // Without this the clicked row would get the style's own highlight and look marked when it
        // is not.
        o.state &= ~QStyle::State_Selected;
        if (selecionado_(indice.row())) {
            // The background goes first because the base paint below draws the text over it.
            pintor->fillRect(o.rect, QColor(Qt::blue));
            o.font.setBold(true);
            o.palette.setColor(QPalette::Text, Qt::white);
        }
        o.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        // The base paint fills its own copy of the option from the model again, so a font,
        // alignment or text colour that the model supplies for the cell wins over those set here.
        QStyledItemDelegate::paint(pintor, o, indice);
    }

  private:
    // Takes a row number counted from 0 and answers whether that row is marked.
    std::function<bool(int)> selecionado_;
};

}  // namespace

// Builds the controls and wires them. ModoMagistrado and PerfilRecebimento still hold their
// defaults here, because the opener sets them later; what depends on them belongs in FormShow,
// Pesquisar or the actions.
TFormReceberProcessosConclusos::TFormReceberProcessosConclusos(QWidget* dono) : TFormBasico(dono) {
    setObjectName(QStringLiteral("FormReceberProcessosConclusos"));
    setWindowTitle(QStringLiteral("Recebimento de Processos Conclusos"));
    Titulo->setText(QStringLiteral("Recebimento de Processos Conclusos"));
    resize(1000, 620);
    // Rows are neither inserted nor deleted here, and locating is done by pesquisaRapida further
    // down.
    for (QToolButton* botao : {Inserir, Localizar, Apagar}) botao->hide();
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
    ToolBar3->hide();
    QtdRegistros->hide();

    TSessao& sessao = Sessao();
    // Only the text is set: the statement has parameters that VincularFiltro fills from the
    // controls just before the opening.
    SqlPrincipal->setSql(kSqlPrincipal);
    SqlPrincipal->Tag = 1;  // opened by the search, not by the base's show
    sqlCartorio = new TADOQuery(this, QStringLiteral("sqlCartorio"), sessao.Conexao, kSqlCartorio);
    sqlCartorio->Tag = 1;
    // The judges depend on the chosen office, so CartorioMudou opens this query again each time
    // the office changes.
    sqlJuiz = new TADOQuery(this, QStringLiteral("sqlJuiz"), sessao.Conexao, SqlJuizesDoCartorio());
    sqlJuiz->Tag = 1;

    auto* corpo = new QVBoxLayout(AreaCliente);
    auto* filtro = new QGridLayout;
    lblCartorio = new QLabel(QStringLiteral("Secretaria"), AreaCliente);
    intCartorioId = new TwwDBLookupCombo(AreaCliente, QStringLiteral("intCartorioId"));
    intCartorioId->Tag = 1;
    intCartorioId->LookupField = QStringLiteral("intCartorioId");
    // An entry gives field, width and title, separated by tabs; the grid's columns below use the
    // same form.
    intCartorioId->Selected = {QStringLiteral("strCartorio\t40\tScretaria")};
    intCartorioId->setMinimumWidth(260);
    lblCartorio->setBuddy(intCartorioId);
    lblJuiz = new QLabel(QStringLiteral("Juiz"), AreaCliente);
    intJuizId = new TwwDBLookupCombo(AreaCliente, QStringLiteral("intJuizId"));
    intJuizId->Tag = 1;
    intJuizId->LookupField = QStringLiteral("intJuizId");
    intJuizId->Selected = {QStringLiteral("strJuiz\t40\tJuiz"),
                           QStringLiteral("status\t8\tSituação")};
    intJuizId->setMinimumWidth(260);
    lblJuiz->setBuddy(intJuizId);
    filtro->addWidget(lblCartorio, 0, 0);
    filtro->addWidget(intCartorioId, 1, 0);
    filtro->addWidget(lblJuiz, 0, 1);
    filtro->addWidget(intJuizId, 1, 1);

    auto* recebimento = new QHBoxLayout;
    rbNaoRecebidos = new QRadioButton(QStringLiteral("Não recebidos"), AreaCliente);
    rbNaoRecebidos->setObjectName(QStringLiteral("rbNaoRecebidos"));
    // The first search from FormShow therefore lists what still waits to be received.
    rbNaoRecebidos->setChecked(true);
    rbRecebidos = new QRadioButton(QStringLiteral("Recebidos"), AreaCliente);
    rbRecebidos->setObjectName(QStringLiteral("rbRecebidos"));
    rbTodos = new QRadioButton(QStringLiteral("Todos"), AreaCliente);
    rbTodos->setObjectName(QStringLiteral("rbTodos"));
    for (QRadioButton* r : {rbNaoRecebidos, rbRecebidos, rbTodos}) recebimento->addWidget(r);
    filtro->addLayout(recebimento, 1, 2);

    auto* periodo = new QHBoxLayout;
    ckPeriodo = new QCheckBox(QStringLiteral("Período movimento"), AreaCliente);
    ckPeriodo->setObjectName(QStringLiteral("ckPeriodo"));
    dtaInicial = new TwwDBDateTimePicker(AreaCliente, QStringLiteral("dtaInicial"));
    dtaInicial->Tag = 1;
    lbla = new QLabel(QStringLiteral("a"), AreaCliente);
    lbla->setObjectName(QStringLiteral("lbla"));
    dtaFinal = new TwwDBDateTimePicker(AreaCliente, QStringLiteral("dtaFinal"));
    dtaFinal->Tag = 1;
    // ckPeriodo starts unchecked and toggled fires only on a change, so the initial disabled state
    // has to be set by hand.
    for (QWidget* w : std::initializer_list<QWidget*>{dtaInicial, lbla, dtaFinal})
        w->setEnabled(false);
    connect(ckPeriodo, &QCheckBox::toggled, this, [this](bool marcado) {
        for (QWidget* w : std::initializer_list<QWidget*>{dtaInicial, lbla, dtaFinal})
            w->setEnabled(marcado);
    });
    btnPesquisar = new QPushButton(QStringLiteral("Pesquisar"), AreaCliente);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    btnPesquisar->setToolTip(QStringLiteral("Pesquisar"));
    // Inside a dialog an auto-default button can answer Enter typed in another field; here Enter
    // in the judge field has its own handler.
    btnPesquisar->setAutoDefault(false);
    connect(btnPesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    periodo->addWidget(ckPeriodo);
    periodo->addWidget(dtaInicial);
    periodo->addWidget(lbla);
    periodo->addWidget(dtaFinal);
    periodo->addWidget(btnPesquisar);
    periodo->addStretch();
    filtro->addLayout(periodo, 2, 0, 1, 3);
    corpo->addLayout(filtro);

    TPesquisaRapida::Opcoes opcoes;
    opcoes.nomeBotao = QStringLiteral("btnLocalizarProcesso");
    opcoes.atalhos = false;
    pesquisaRapida = new TPesquisaRapida(AreaCliente, *Eventos, opcoes);
    pesquisaRapida->Lista = [this] { return SqlPrincipal; };
    // Locating needs an open list with at least one row; otherwise the user is told to search
    // first and the answer is false.
    pesquisaRapida->AntesDePesquisar = [this] {
        if (SqlPrincipal->Active() && !SqlPrincipal->IsEmpty()) return true;
        MensagemAviso(QStringLiteral(
            "Informe a secretaria, o juiz e pesquise. Após isso, localize o processo."));
        return false;
    };
    // A found case is toggled, not just marked, so locating the same case twice unmarks it.
    // AlternarSelecao works on the query's current record, hence the found row has to be the
    // current one by then.
    connect(pesquisaRapida, &TPesquisaRapida::Encontrado, this, [this] { AlternarSelecao(); });
    corpo->addWidget(pesquisaRapida);

    auto* obs = new QLabel(QStringLiteral("Obs: dê dois cliques para selecionar os processos que "
                                          "serão recebidos e clique no botão \"Salvar\" para "
                                          "concluir"),
                           AreaCliente);
    obs->setObjectName(QStringLiteral("lblObs"));
    obs->setWordWrap(true);
    corpo->addWidget(obs);

    gbMovimentacoes = new TwwDBGrid(AreaCliente, QStringLiteral("gbMovimentacoes"));
    gbMovimentacoes->SetSelected({QStringLiteral("strNumeroUnico\t27\tProcesso"),
                                  QStringLiteral("intProcessoId\t9\tNº Antigo"),
                                  QStringLiteral("strProcessoStatus\t16\tStatus Processo"),
                                  QStringLiteral("dtaMovimento\t16\tData"),
                                  QStringLiteral("strTipoMovimento\t34\tTipo Movimento"),
                                  QStringLiteral("dtaRecebimentoConcluso\t16\tRecebimento")});
    gbMovimentacoes->SetDataSource(DsSqlPrincipal);
    // A view does not take ownership of its delegate, so the grid is passed as parent too and
    // frees it.
    gbMovimentacoes->setItemDelegate(
        new DelegadoSelecao(gbMovimentacoes, [this](int linha) { return Selecionado(linha); }));
    // The clicked index is ignored, because the toggle reads the position from SqlPrincipal, whose
    // current record follows the grid.
    connect(gbMovimentacoes, &QAbstractItemView::doubleClicked, this,
            [this] { AlternarSelecao(); });
    corpo->addWidget(gbMovimentacoes, 1);

    pnlStatus = new QLabel(AreaCliente);
    pnlStatus->setObjectName(QStringLiteral("pnlStatus"));
    corpo->addWidget(pnlStatus);

    // Keeps the "row of total" text in step as the user moves through the list.
    SqlPrincipal->AfterScroll = [this](TADOQuery&) { AtualizarStatus(); };
    // The activated signal comes only from a choice made by the user. Code that sets the office
    // itself, as FormShow does, must call CartorioMudou afterwards.
    connect(intCartorioId, qOverload<int>(&QComboBox::activated), this,
            [this] { CartorioMudou(); });
    // Enter in the judge field lists that judge's conclusions at once,
    // instead of moving on.
    Eventos->Registrar(EventoControle(
        QStringLiteral("intJuizId"), QuandoControle::Tecla, AcaoTecla([this](QKeyEvent& tecla) {
            // Key_Return is the main Enter key and Key_Enter the one on the numeric keypad. Other
            // keys answer false and keep their normal handling.
            if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter) return false;
            Pesquisar();
            return true;
        })));
}

// Prepares the filter from the session and the opener's settings. The order matters: the offices
// must be loaded before one is chosen, and the office chosen before its judges are read and the
// first search runs.
void TFormReceberProcessosConclusos::FormShow() {
    TFormBasico::FormShow();
    TSessao& sessao = Sessao();
    // Closed first so that a second showing reads the offices again with the current district.
    sqlCartorio->Close();
    sqlCartorio->ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    sqlCartorio->Open();
    intCartorioId->DefinirConsulta(*sqlCartorio);
    intJuizId->setEnabled(!sqlCartorio->IsEmpty());
    // A user tied to an office sees only that one and cannot change it; with CartorioId 0 the
    // office is left to choose.
    if (sessao.CartorioId > 0) {
        intCartorioId->SetLookupValue(QString::number(sessao.CartorioId));
        intCartorioId->setEnabled(false);
    }
    // Setting the office by code sends no activated signal, so the judges are loaded here.
    CartorioMudou();
    lblJuiz->setEnabled(!ModoMagistrado);
    // In magistrate mode the judge is no part of the filter, so the field stays disabled even when
    // there are offices.
    intJuizId->setEnabled(!ModoMagistrado && !sqlCartorio->IsEmpty());
    // In magistrate mode this lists at once. Otherwise Pesquisar returns without doing anything
    // until a judge is chosen.
    Pesquisar();
}

// Reloads the judges for the chosen office. It leaves the case list alone, which changes only at
// the next search.
void TFormReceberProcessosConclusos::CartorioMudou() {
    sqlJuiz->Close();
    const QString cartorio = intCartorioId->LookupValue();
    if (cartorio.isEmpty() || sqlCartorio->IsEmpty()) {
        // With no office the closed query is handed to the combo, and Pesquisar, finding sqlJuiz
        // inactive, does not search outside magistrate mode.
        intJuizId->DefinirConsulta(*sqlJuiz);
        return;
    }
    sqlJuiz->ParamByName("intCartorioId") = cartorio.toInt();
    sqlJuiz->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    sqlJuiz->Open();
    intJuizId->DefinirConsulta(*sqlJuiz);
}

// Takes a snapshot of the controls as plain values and judges nothing; the rule functions decide
// whether to refuse, so the same reading serves both printing and saving.
FiltroConclusos TFormReceberProcessosConclusos::LerFiltro() const {
    // Drops the time of day; an empty or invalid field becomes a null QDate, which the rules can
    // tell from a real date.
    const auto data = [](const TwwDBDateTimePicker* campo) {
        return campo->Date().isValid() ? campo->Date().date() : QDate();
    };
    FiltroConclusos filtro;
    filtro.TemCartorio = !intCartorioId->LookupValue().isEmpty();
    // The judge is demanded only outside magistrate mode, matching the 0 that VincularFiltro binds
    // in that mode.
    filtro.ExigeJuiz = !ModoMagistrado;
    filtro.TemJuiz = !intJuizId->LookupValue().isEmpty();
    filtro.Periodo = ckPeriodo->isChecked();
    filtro.Inicial = data(dtaInicial);
    filtro.Final = data(dtaFinal);
    return filtro;
}

// Shows the reason for a refusal itself, so a caller only has to stop on false.
bool TFormReceberProcessosConclusos::ValidarFiltro() {
    if (const std::optional<Recusa> recusa = RecusaFiltroConclusos(LerFiltro())) {
        MostrarMensagemRecusa(*recusa);
        return false;
    }
    return true;
}

// Runs the filter and rebuilds the list, the row-to-id table and the status text. Without a judge,
// outside magistrate mode, it returns silently and leaves the present list and marks as they were.
void TFormReceberProcessosConclusos::Pesquisar() {
    if (!ModoMagistrado &&
        (!sqlJuiz->Active() || sqlJuiz->IsEmpty() || intJuizId->LookupValue().isEmpty()))
        return;
    // Override cursors are stacked, so this one needs exactly one restore. The single call after
    // the catch serves both success and failure.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        SqlPrincipal->Close();
        // The marks go with the old list; otherwise Salvar could receive conclusions that the new
        // filter no longer shows.
        Selecionados.clear();
        idsLinhas_.clear();
        VincularFiltro(*SqlPrincipal);
        SqlPrincipal->Open();
        // Walks the whole result once so that painting can turn a row into an id without moving
        // the query's current record. The ids are appended in row order, so index 0 belongs to the
        // first grid row.
        for (SqlPrincipal->First(); !SqlPrincipal->Eof(); SqlPrincipal->Next())
            idsLinhas_.append(
                SqlPrincipal->FieldByName("intProtocoloProcessoConclusoId").AsInteger());
        // The walk ended past the last row; this puts the user back on the first.
        SqlPrincipal->First();
    } catch (const std::exception&) {
        // A failed search leaves the list closed and empty; the clerk searches again.
        SqlPrincipal->Close();
    }
    QApplication::restoreOverrideCursor();
    AtualizarStatus();
    // The marks were cleared outside the model, so the view has to be told to repaint.
    gbMovimentacoes->viewport()->update();
}

// Binds all seven parameters of kSqlPrincipal, also those whose filter is off, so no value from an
// earlier search remains. A parameter added to the statement must be bound here, which covers the
// list and the print together.
void TFormReceberProcessosConclusos::VincularFiltro(Query& consulta) {
    TSessao& sessao = Sessao();
    consulta.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    consulta.ParamByName("intCartorioId") = intCartorioId->LookupValue().toInt();
    // Decides which step the statement looks at: with 1 it tests dtaConclusoRecebimento and the
    // period on dtaConcluso, otherwise dtaMagistradoRecebimento and dtaMagistrado.
    consulta.ParamByName("intPerfilRecebimento") = PerfilRecebimento;
    // The statement compares "reception date is null" with "parameter is 'N'". With 'N' the date
    // must be null, with 'S' both sides must be false and so the date must be filled, and 'T'
    // skips the comparison.
    consulta.ParamByName("bolRecebido") = rbNaoRecebidos->isChecked() ? QStringLiteral("N")
                                          : rbRecebidos->isChecked()  ? QStringLiteral("S")
                                                                      : QStringLiteral("T");
    if (ckPeriodo->isChecked() && dtaInicial->Date().isValid() && dtaFinal->Date().isValid()) {
        // The period includes both days: 1 to 3 March becomes 1 March 00:00:00 to 3 March
        // 23:59:59, and the same day twice covers that one day.
        consulta.ParamByName("dtaInicial") = QDateTime(dtaInicial->Date().date(), QTime(0, 0, 0));
        consulta.ParamByName("dtaFinal") = QDateTime(dtaFinal->Date().date(), QTime(23, 59, 59));
    } else {
        // A null that still carries the date-time type; the statement's "is null" test then lets
        // rows of all dates through.
        consulta.ParamByName("dtaInicial") = QVariant(QMetaType(QMetaType::QDateTime));
        consulta.ParamByName("dtaFinal") = QVariant(QMetaType(QMetaType::QDateTime));
    }
    // 0 switches the judge condition off, so magistrate mode lists the conclusions of all the
    // office's judges.
    consulta.ParamByName("intJuizId") = ModoMagistrado ? 0 : intJuizId->LookupValue().toInt();
}

// Shows the position as, for example, "3 de 12", and nothing when the list is closed or empty.
void TFormReceberProcessosConclusos::AtualizarStatus() {
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) {
        pnlStatus->clear();
        return;
    }
    pnlStatus->setText(QString::number(SqlPrincipal->RecNo()) + QStringLiteral(" de ") +
                       QString::number(SqlPrincipal->RecordCount()));
}

// Answers 0 for a row outside the list, so callers treat 0 as no conclusion. With ids {31, 45},
// row 1 gives 45 and row 2 gives 0.
int TFormReceberProcessosConclusos::ConclusaoDaLinha(int linha) const {
    return linha >= 0 && linha < idsLinhas_.size() ? idsLinhas_[linha] : 0;
}

// Called by the delegate while painting, so it must stay quick and must not move the query.
bool TFormReceberProcessosConclusos::Selecionado(int linha) const {
    const int id = ConclusaoDaLinha(linha);
    return id != 0 && Selecionados.contains(id);
}

void TFormReceberProcessosConclusos::AlternarSelecao() {
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    // RecNo counts from 1 and idsLinhas_ from 0, so record 3 reads index 2.
    const int id = ConclusaoDaLinha(SqlPrincipal->RecNo() - 1);
    if (id == 0) return;
    // removeOne answers true when the id was there and has been taken out; only when it was absent
    // is it appended, which keeps the order of marking and prevents duplicates.
    if (!Selecionados.removeOne(id)) Selecionados.append(id);
    gbMovimentacoes->viewport()->update();
}

// Checks the filter and the number of marks, asks for confirmation, receives the marked
// conclusions, reports which were refused and searches again.
void TFormReceberProcessosConclusos::SalvarClick() {
    if (const std::optional<Recusa> recusa =
            RecusaRecebimentoConclusos({LerFiltro(), static_cast<int>(Selecionados.size())})) {
        MostrarMensagemRecusa(*recusa);
        return;
    }
    if (!Confirmar(QStringLiteral("Receber os processos abaixo selecionados?"))) return;
    TSessao& sessao = Sessao();
    QStringList ids;
    for (int id : Selecionados) ids << QString::number(id);
    QStringList naoRecebidos;
    int recebidos = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        Query receber(sessao.Conexao, kSqlReceber);
        // The ids travel as one array literal in a bound value: marks 12 and 15 become "{12,15}",
        // which the statement casts to integer[].
        receber.ParamByName("ids") = QStringLiteral("{%1}").arg(ids.join(','));
        receber.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        receber.ParamByName("intPerfilRecebimento") = PerfilRecebimento;
        receber.ParamByName("intUsuarioId") = sessao.UsuarioId;
        // This call carries out the reception; the loop below only reads its outcome.
        receber.Open();
        for (receber.First(); !receber.Eof(); receber.Next()) {
            if (receber.FieldByName("bolRecebido").AsString() == QLatin1String("S"))
                ++recebidos;
            else
                naoRecebidos << receber.FieldByName("strNumeroUnico").AsString();
        }
    } catch (const std::exception& erro) {
        // The normal cursor comes back before the message box opens. Returning here keeps the
        // marks, so the user can try again with the same choice.
        QApplication::restoreOverrideCursor();
        MensagemErro(MensagemDaExcecao(erro));
        return;
    }
    QApplication::restoreOverrideCursor();
    // Clears the grid's own highlight, which is separate from the marks cleared next.
    gbMovimentacoes->clearSelection();
    Selecionados.clear();
    QString texto;
    if (recebidos > 0) texto = QStringLiteral("Processo(s) recebido(s)!");
    // Both parts can appear: with three marks and one refused, the success line comes first, then
    // a blank line and the number of the refused case.
    if (!naoRecebidos.isEmpty()) {
        if (!texto.isEmpty()) texto += QStringLiteral("\r\r");
        texto += QStringLiteral("Não foram recebidos, por não aguardarem este recebimento:\r") +
                 naoRecebidos.join(QStringLiteral("\r"));
    }
    ShowMessage(texto);
    // Reads the list again so that it shows the reception just recorded.
    Pesquisar();
}

// Prints from a fresh run of the list's statement, after the same filter check that saving builds
// on. The marks have no influence: the whole list is printed.
void TFormReceberProcessosConclusos::ImprimirClick() {
    if (!ValidarFiltro()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The report lives only inside this block, so whoever shows it must be done with it on
        // return.
        TFormRelatorioReceberProcessosConclusos relatorio;
        // The title follows PerfilRecebimento, the step being received; ModoMagistrado plays no
        // part in it.
        relatorio.Titulo->texto =
            PerfilRecebimento == perfil::Magistrado
                ? QStringLiteral("RELATÓRIO DE PROCESSOS CONCLUSOS AO JUIZ")
                : QStringLiteral("RELATÓRIO DE PROCESSOS DEVOLVIDOS PARA A SECRETARIA");
        relatorio.subTitulo->texto =
            rbNaoRecebidos->isChecked() ? QStringLiteral("Processos ainda não recebidos")
            : rbRecebidos->isChecked()  ? QStringLiteral("Processos já recebidos")
                                        : QStringLiteral("Todos os processos");
        if (ckPeriodo->isChecked())
            relatorio.lblPeriodo->texto =
                QStringLiteral("Período de ") + dtaInicial->Date().date().toString("dd/MM/yyyy") +
                QStringLiteral(" e ") + dtaFinal->Date().date().toString("dd/MM/yyyy");
        else
            relatorio.EncurtarCabecalho();
        // The list's own statement with its values: the print shows what the
        // clerk sees, grouped by the conclusion's judge.
        relatorio.sqlPrincipal.setSql(kSqlPrincipal);
        VincularFiltro(relatorio.sqlPrincipal);
        relatorio.sqlPrincipal.Open();
        // The report is ready, so the wait cursor goes before the preview hands control to the
        // user.
        QApplication::restoreOverrideCursor();
        if (MostrarRelatorio)
            MostrarRelatorio(relatorio);
        else
            relatorio.Visualizar(this);
    } catch (const std::exception& erro) {
        QApplication::restoreOverrideCursor();
        MensagemErro(MensagemDaExcecao(erro));
    }
}
