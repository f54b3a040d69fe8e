/*
 * Builds the hearings list tab and turns the state of its filters into an SQL statement with bound
 * values. The constructor lays out the switches, the count and the grid, and has ConstruirFiltro
 * make the filter panel before it connects the switches to it. The lookup lists get their rows
 * later, through DefinirJuizes and DefinirReferencias, and MostrarConciliador gives the grid its
 * columns. MontarFiltro reads the controls as they stand at the call and only answers the
 * statement: whoever runs it hands the number of hearings back through MostrarContagem.
 */
#include "movements/PaginaListaAudiencias.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <utility>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/Sessao.h"
#include "platform/db/Query.h"

namespace {

// A caption beside a filter that empties it when clicked.
QToolButton* RotuloLimpar(QWidget* pai, const char* nome, const char* texto) {
    // The name is read as Latin-1 and the text as UTF-8, so a caption may carry accents while a
    // name has to stay within ASCII.
    QToolButton* rotulo = BotaoFerramenta(pai, QString::fromLatin1(nome), QString::fromUtf8(texto));
    rotulo->setAutoRaise(true);
    rotulo->setCursor(Qt::PointingHandCursor);
    // A click does not move the keyboard focus to the caption, so it stays in the field the user
    // was editing.
    rotulo->setFocusPolicy(Qt::NoFocus);
    return rotulo;
}

}  // namespace

TPaginaListaAudiencias::TPaginaListaAudiencias(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("tsAudiencias"));
    auto* coluna = new QVBoxLayout(this);
    chkAudienciasProcessoSelecionado =
        new QCheckBox(QStringLiteral("Mostrar somente audiências do processo selecionado"), this);
    chkAudienciasProcessoSelecionado->setObjectName(
        QStringLiteral("chkAudienciasProcessoSelecionado"));
    // Set before any connection is made, so no handler runs for it; ConstruirFiltro leaves the
    // panel hidden, which agrees with a checked switch.
    chkAudienciasProcessoSelecionado->setChecked(true);
    coluna->addWidget(chkAudienciasProcessoSelecionado);
    // This has to come before the connections below: they use chkAudienciasMes, which is created
    // there, and pnlFiltro is null to the layout until then.
    ConstruirFiltro();
    coluna->addWidget(pnlFiltro);
    lblAudiencias = Rotulo(this, QStringLiteral("lblAudiencias"), QStringLiteral("0 audiência(s)"));
    coluna->addWidget(lblAudiencias);
    dbgAudiencias = new TwwDBGrid(this, QStringLiteral("dbgAudiencias"));
    // The stretch of 1 gives the grid the spare height of the tab; the widgets above keep their
    // own.
    coluna->addWidget(dbgAudiencias, 1);

    // The switches show their own filters; the form connects after these,
    // so the list is read again with the filter already in place.
    connect(chkAudienciasProcessoSelecionado, &QCheckBox::toggled, this, [this](bool marcado) {
        // Hiding the panel does not empty it. MontarFiltro passes over the free filters while the
        // switch is checked, and finds them as they were once it is unchecked.
        pnlFiltro->setVisible(!marcado);
        if (!marcado) medtProcessoId->setFocus();
    });
    // The month can be edited only while its switch is on; the picker starts disabled because the
    // switch starts unchecked.
    connect(chkAudienciasMes, &QCheckBox::toggled, this,
            [this](bool marcado) { dtaPesquisa->setEnabled(marcado); });
}

// Creates the filter controls row by row, then sets in common passes what they share: the tag, the
// key columns and the clearing actions. The passes use the pointers, so a new filter must be
// created above them and added to each list that concerns it.
void TPaginaListaAudiencias::ConstruirFiltro() {
    pnlFiltro = new QFrame(this);
    pnlFiltro->setObjectName(QStringLiteral("pnlFiltro"));
    // Columns: caption, control, its clearing caption; twice.
    auto* grade = new QGridLayout(pnlFiltro);
    // The pattern accepts zero digits as well, because an empty field is how this filter says that
    // no case is asked for.
    medtProcessoId = new TEdit(pnlFiltro, QStringLiteral("medtProcessoId"));
    // Digits only, also for what the context menu pastes; the keys
    // turn a pasted number with separators into its digits.
    medtProcessoId->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d*")), medtProcessoId));
    LinhaRotulada(grade, 0, 0,
                  Rotulo(pnlFiltro, QStringLiteral("lblProcesso2"), QStringLiteral("Processo:")),
                  medtProcessoId);
    lblTodosProcessos = RotuloLimpar(pnlFiltro, "lblTodosProcessos", "Todos processos");
    grade->addWidget(lblTodosProcessos, 0, 2);
    chkAudienciasMes =
        new QCheckBox(QStringLiteral("Mostrar audiências agendadas para o mês:"), pnlFiltro);
    chkAudienciasMes->setObjectName(QStringLiteral("chkAudienciasMes"));
    grade->addWidget(chkAudienciasMes, 0, 3);
    dtaPesquisa = new TwwDBDateTimePicker(pnlFiltro, QStringLiteral("dtaPesquisa"));
    // Only month and year are shown, and MontarFiltro truncates the date to its month, so the day
    // the picker holds has no effect on the list.
    dtaPesquisa->DisplayFormat = QStringLiteral("MMMM 'de' yyyy");
    // Tagged here because this picker is not in the list of controls tagged further down.
    dtaPesquisa->Tag = 1;
    dtaPesquisa->setEnabled(false);
    grade->addWidget(dtaPesquisa, 0, 4);
    DataInicial = new TwwDBDateTimePicker(pnlFiltro, QStringLiteral("DataInicial"));
    DataFinal = new TwwDBDateTimePicker(pnlFiltro, QStringLiteral("DataFinal"));
    LinhaRotulada(grade, 1, 0,
                  Rotulo(pnlFiltro, QStringLiteral("lblDataInicial"), QStringLiteral("Período:")),
                  DataInicial);
    LinhaRotulada(grade, 1, 3,
                  Rotulo(pnlFiltro, QStringLiteral("lblDataFinal"), QStringLiteral("a")),
                  DataFinal);
    lblTodasDatas = RotuloLimpar(pnlFiltro, "lblTodasDatas", "Vazio assume todas");
    grade->addWidget(lblTodasDatas, 1, 5);
    // The key column of each lookup comes from its object name in a loop below, when none is set
    // yet: intJuizId2 looks up by intJuizId. The removal takes out every 2 in the name, so a new
    // filter's name should have that digit only as its suffix.
    intJuizId2 = new TwwDBLookupCombo(pnlFiltro, QStringLiteral("intJuizId2"));
    LinhaRotulada(grade, 2, 0,
                  Rotulo(pnlFiltro, QStringLiteral("lblJuiz2"), QStringLiteral("Juiz:")),
                  intJuizId2);
    lblTodosJuizes = RotuloLimpar(pnlFiltro, "lblTodosJuizes", "Vazio assume todos");
    grade->addWidget(lblTodosJuizes, 2, 2);
    intTipoAudienciaId2 = new TwwDBLookupCombo(pnlFiltro, QStringLiteral("intTipoAudienciaId2"));
    LinhaRotulada(grade, 2, 3,
                  Rotulo(pnlFiltro, QStringLiteral("lblTipo2"), QStringLiteral("Tipo:")),
                  intTipoAudienciaId2);
    lblTodosTipos = RotuloLimpar(pnlFiltro, "lblTodosTipos", "Vazio assume todos");
    grade->addWidget(lblTodosTipos, 2, 5);
    intAudienciaSituacaoId2 =
        new TwwDBLookupCombo(pnlFiltro, QStringLiteral("intAudienciaSituacaoId2"));
    LinhaRotulada(grade, 3, 0,
                  Rotulo(pnlFiltro, QStringLiteral("lblSituacao2"), QStringLiteral("Situação:")),
                  intAudienciaSituacaoId2);
    lblTodasSituacoes = RotuloLimpar(pnlFiltro, "lblTodasSituacoes", "Vazio assume todas");
    grade->addWidget(lblTodasSituacoes, 3, 2);
    // The conciliator's caption, list and clearing caption sit in a frame of their own, so that
    // MostrarConciliador can show or hide the three with one call.
    pnlConciliador = new QFrame(pnlFiltro);
    pnlConciliador->setObjectName(QStringLiteral("pnlConciliador"));
    auto* linhaConciliador = new QHBoxLayout(pnlConciliador);
    linhaConciliador->setContentsMargins(0, 0, 0, 0);
    intConciliadorId2 = new TwwDBLookupCombo(pnlConciliador, QStringLiteral("intConciliadorId2"));
    linhaConciliador->addWidget(
        Rotulo(pnlConciliador, QStringLiteral("lblConciliador2"), QStringLiteral("Conciliador:")));
    linhaConciliador->addWidget(intConciliadorId2, 1);
    lblTodosConciliadores =
        RotuloLimpar(pnlConciliador, "lblTodosConciliadores", "Vazio assume todos");
    linhaConciliador->addWidget(lblTodosConciliadores);
    // The frame covers columns 3 to 5, the place that caption, control and clearing caption take
    // in the rows above.
    grade->addWidget(pnlConciliador, 3, 3, 1, 3);
    btnPesquisar = new QPushButton(QStringLiteral("Pesquisar"), pnlFiltro);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    grade->addWidget(btnPesquisar, 4, 4);
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(4, 1);
    // The element type is written out because the pointers belong to different control classes,
    // from which a bare brace list could not deduce a common one.
    for (ControleDados* c : std::initializer_list<ControleDados*>{
             medtProcessoId, DataInicial, DataFinal, intJuizId2, intConciliadorId2,
             intTipoAudienciaId2, intAudienciaSituacaoId2})
        c->Tag = 1;
    // The filters' lists have the editing tab's key columns.
    for (TwwDBLookupCombo* c :
         {intJuizId2, intTipoAudienciaId2, intAudienciaSituacaoId2, intConciliadorId2})
        if (c->LookupField.isEmpty()) c->LookupField = c->objectName().remove(QLatin1Char('2'));
    // Each clearing caption empties the filter beside it; the period's
    // empties both of its dates.
    const std::pair<QToolButton*, std::function<void()>> limpezas[] = {
        {lblTodosProcessos, [this] { medtProcessoId->clear(); }},
        {lblTodasDatas,
         [this] {
             DataFinal->Limpar();
             DataInicial->Limpar();
         }},
        {lblTodosJuizes, [this] { intJuizId2->Limpar(); }},
        {lblTodosTipos, [this] { intTipoAudienciaId2->Limpar(); }},
        {lblTodasSituacoes, [this] { intAudienciaSituacaoId2->Limpar(); }},
        {lblTodosConciliadores, [this] { intConciliadorId2->Limpar(); }}};
    // Each connection keeps its own copy of the function, so the local table may go away when the
    // method ends.
    for (const auto& [rotulo, limpar] : limpezas)
        connect(rotulo, &QToolButton::clicked, this, limpar);
    pnlFiltro->hide();
}

// Tells the caller whether the key has been dealt with here. A "7" gives false and goes on to the
// field, an "a" gives true and is dropped, and a copy, cut or paste gives true because its work is
// already done.
bool TPaginaListaAudiencias::TeclaNumeroProcesso(QKeyEvent& tecla) {
    // The whole number is copied or cut, whatever is selected: the clerk
    // takes it to another screen's case search.
    if (tecla.matches(QKeySequence::Copy) || tecla.matches(QKeySequence::Cut)) {
        QApplication::clipboard()->setText(medtProcessoId->text());
        if (tecla.matches(QKeySequence::Cut)) medtProcessoId->clear();
        return true;
    }
    // A number copied with its separators ("0001234-56.2026...") pastes as digits.
    if (tecla.matches(QKeySequence::Paste)) {
        // The digits are taken out before the insertion because the validator would refuse a text
        // that still has separators. The insertion replaces the selected part of the field, if
        // any.
        medtProcessoId->insert(Sessao().SomenteDigitos(QApplication::clipboard()->text()));
        return true;
    }
    const QString texto = tecla.text();
    // Keys without text, such as the arrows, and the remaining Ctrl combinations, such as Ctrl+A,
    // are left to the field.
    if (texto.isEmpty() || (tecla.modifiers() & Qt::ControlModifier)) return false;
    const QChar c = texto.at(0);
    return !(c.isDigit() || c == QChar(u'\b') || tecla.key() == Qt::Key_Backspace);
}

// Three modes exclude one another, in this order: the case-only switch, the month switch, the free
// filters. The first two return early, so a period or a judge left in the panel does not narrow
// them; free filters add up, each with its own "and" clause.
TPaginaListaAudiencias::Filtro TPaginaListaAudiencias::MontarFiltro(
    const QString& modelo, int comarca, int processoDoForm, const QString& textoProcessoDoForm) {
    Filtro filtro{modelo, {}};
    // Puts the clause in place of the marker and records its value, so the name after the colon in
    // the clause must equal the key stored here. A marker that is not replaced begins with two
    // hyphens, which SQL reads as a comment, and so a filter that is not used adds no condition.
    auto marcar = [&filtro](const char* marcador, const QString& clausula, const char* parametro,
                            const QVariant& valor) {
        filtro.sql.replace(QString::fromLatin1(marcador), clausula);
        filtro.valores.insert(QString::fromLatin1(parametro), valor);
    };
    // The district clause goes in before any mode is chosen, so it limits all three.
    marcar("--01",
           QStringLiteral("   and tblAudiencia.intMunicipioComarcaId = :intMunicipioComarcaId01"),
           "intMunicipioComarcaId01", comarca);
    if (chkAudienciasProcessoSelecionado->isChecked()) {
        marcar("--02", QStringLiteral("   and tblAudiencia.intProcessoId = :intProcessoId02"),
               "intProcessoId02", processoDoForm);
        return filtro;
    }
    // Both sides are cut to the first instant of their month: a hearing on 17 March at 14:00 and a
    // picker on 5 March both become 1 March 00:00 and match.
    if (chkAudienciasMes->isChecked()) {
        marcar("--02",
               QStringLiteral("   and date_trunc('month', tblAudiencia.dtaDesignada) = "
                              "date_trunc('month', :dtaPesquisa02::timestamp)"),
               "dtaPesquisa02", dtaPesquisa->Date());
        return filtro;
    }
    // With nothing filled in, the search would cover the whole district. The header's text is
    // written into the field itself, so the user sees which case was used, and the next call finds
    // that filter already filled.
    if (medtProcessoId->text().trimmed().isEmpty() && !DataInicial->Date().isValid() &&
        !DataFinal->Date().isValid() && intJuizId2->LookupValue().isEmpty() &&
        intConciliadorId2->LookupValue().isEmpty() &&
        intTipoAudienciaId2->LookupValue().isEmpty() &&
        intAudienciaSituacaoId2->LookupValue().isEmpty())
        medtProcessoId->setText(textoProcessoDoForm);
    // Reduced to digits again because setText does not go through the validator, so the header's
    // text may have brought separators. If no digit is left, the case clause is not added.
    const QString processo = Sessao().SomenteDigitos(medtProcessoId->text());
    if (!processo.isEmpty())
        marcar("--02", QStringLiteral("   and tblAudiencia.intProcessoId = :intProcessoId02"),
               "intProcessoId02", processo.toInt());
    // The period includes both of its days: the first counts from 00:00:00 and the last up to
    // 23:59:59, so the same date in both fields lists that whole day. Either date also works
    // alone, leaving the other end open.
    if (DataInicial->Date().isValid())
        marcar("--03", QStringLiteral("   and tblAudiencia.dtaDesignada >= :DataInicial03"),
               "DataInicial03", QDateTime(DataInicial->Date().date(), QTime(0, 0)));
    if (DataFinal->Date().isValid())
        marcar("--04", QStringLiteral("   and tblAudiencia.dtaDesignada <= :DataFinal04"),
               "DataFinal04", QDateTime(DataFinal->Date().date(), QTime(23, 59, 59)));
    // Adds the equality clause of one lookup filter; an empty lookup leaves its marker alone,
    // which means all values.
    auto lista = [&marcar](const char* marcador, const char* coluna, const char* parametro,
                           TwwDBLookupCombo* c) {
        if (c->LookupValue().isEmpty()) return;
        // Only the column and parameter names, constants of the calls below, enter the text; the
        // value is bound. With judge 12 chosen, the clause reads "and tblAudiencia.intJuizId =
        // :intJuizId05" and 12 is stored under intJuizId05.
        marcar(marcador,
               QStringLiteral("   and tblAudiencia.%1 = :%2")
                   .arg(QString::fromLatin1(coluna), QString::fromLatin1(parametro)),
               parametro, c->LookupValue().toInt());
    };
    lista("--05", "intJuizId", "intJuizId05", intJuizId2);
    lista("--06", "intConciliadorId", "intConciliadorId06", intConciliadorId2);
    lista("--07", "intTipoAudienciaId", "intTipoAudienciaId07", intTipoAudienciaId2);
    lista("--08", "intAudienciaSituacaoId", "intAudienciaSituacaoId08", intAudienciaSituacaoId2);
    return filtro;
}

void TPaginaListaAudiencias::DefinirJuizes(const Query& juizes) {
    intJuizId2->DefinirConsulta(juizes);
}

// The three queries have the same type, so the compiler does not notice arguments given in the
// wrong order.
void TPaginaListaAudiencias::DefinirReferencias(const Query& tipos, const Query& situacoes,
                                                const Query& conciliadores) {
    intTipoAudienciaId2->DefinirConsulta(tipos);
    intAudienciaSituacaoId2->DefinirConsulta(situacoes);
    intConciliadorId2->DefinirConsulta(conciliadores);
}

// The constructor sets no columns on the grid, so this must be called at least once, with either
// value, before the list is shown. It sets the complete column list each time, and can therefore
// be called again when the district changes.
void TPaginaListaAudiencias::MostrarConciliador(bool sim) {
    pnlConciliador->setVisible(sim);
    // Each entry holds the field name, the width and the title, separated by tabs.
    QStringList colunas = {QStringLiteral("strNumeroUnico\t25\tNúmero Unico"),
                           QStringLiteral("intProcessoId\t10\tNº Processo"),
                           QStringLiteral("intAudienciaId\t10\tNº Audiência"),
                           QStringLiteral("dtaDesignada\t18\tData Designada"),
                           QStringLiteral("strDiaSemana\t13\tDia da Semana"),
                           QStringLiteral("strLocal\t20\tLocal"),
                           QStringLiteral("strTipoAudiencia\t20\tTipo Audiência"),
                           QStringLiteral("strJuiz\t25\tJuiz")};
    // The conciliator goes between the judge and the situation, which is why the list is put
    // together in steps.
    if (sim) colunas << QStringLiteral("strConciliador\t25\tConciliador");
    colunas << QStringLiteral("strAudienciaSituacao\t18\tSituação")
            << QStringLiteral("dtaRealizada\t18\tData Realizada");
    dbgAudiencias->SetSelected(colunas);
}

void TPaginaListaAudiencias::MostrarContagem(int audiencias) {
    lblAudiencias->setText(QString::number(audiencias) + QStringLiteral(" Audiência(s)"));
}
