/*
 * Adds an event to the history of one or more parties of a case, or changes the complement of the
 * latest event of a single party. The opener sets the case and calls SelecionarPartes, and
 * SoEventosDeCustodia if wanted, before the form is shown, because FormShow opens the queries with
 * those texts. Moving in the party grid reads that party's history again, and modo_ decides which
 * of two stored procedures SalvarClick calls. After a successful save Recomecar reads everything
 * again and returns to a blank new event.
 */
#include "records/FormVincularHistorico.h"

#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QToolButton>

#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/LimitesColunas.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "records/HistoricoParteRegras.h"

namespace {

// clang-format off
const QString kSqlPartesProcesso = QStringLiteral(
    "select tblProcessoParte.intProcessoParteId, tblProcessoParte.intMunicipioComarcaId, tblParte.strParte,\n"
    "       tblTipoParticipacao.strTipoParticipacao, tblProcessoParte.intTipoParticipacaoId\n"
    "  from tblProcessoParte\n"
    "  join tblParte on tblParte.intParteId = tblProcessoParte.intParteId\n"
    "  left join tblTipoParticipacao on tblTipoParticipacao.intTipoParticipacaoId = tblProcessoParte.intTipoParticipacaoId\n"
    " where tblProcessoParte.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and tblProcessoParte.intProcessoId = :intProcessoId\n"
    "--01\n"
    "--02\n"
    " order by tblParte.strParte");

// The history of one party of the district, the latest event first.
const QString kSqlHistorico = QStringLiteral(
    "select h.intProcessoParteHistoricoId, h.intProcessoParteId, h.dtaEvento, h.intTipoEventoId,\n"
    "       h.strComplemento, pp.intMunicipioComarcaId, te.strTipoEvento, m.strMunicipio\n"
    "  from tblProcessoParteHistorico h\n"
    "  join tblProcessoParte pp on pp.intProcessoParteId = h.intProcessoParteId\n"
    "                          and pp.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "  join tblTipoEvento te on te.intTipoEventoId = h.intTipoEventoId\n"
    "  left join tblMunicipio m on m.intMunicipioId = pp.intMunicipioComarcaId\n"
    " WHERE   h.intProcessoParteId = :intProcessoParteId\n"
    " order by h.dtaEvento desc, h.intProcessoParteHistoricoId desc, te.strTipoEvento");

// Both lists return the same columns, since the combo is filled from either and
// intTipoEventoIdChange reads chrGuiaVEP from it.
const QString kSqlTiposEvento = QStringLiteral(
    "select intTipoEventoId, strTipoEvento, bolPresoSolto, chrGuiaVEP from tblTipoEvento\n"
    " where bolAtivo = 'S' order by strTipoEvento");
const QString kSqlTiposEventoCustodia = QStringLiteral(
    "select intTipoEventoId, strTipoEvento, bolPresoSolto, chrGuiaVEP from tblTipoEvento\n"
    " where bolAtivo = 'S' and bolPresoSolto is not null order by strTipoEvento");

// The chosen parties travel as one text that the database turns into an array: "12,15" becomes
// {12,15}. The procedure answers with one row, where erro 0 means success and msg carries the text
// for the user.
const QString kSqlVincular = QStringLiteral(
    "select erro, msg from sp_VincularHistoricoParte(:intProcessoId, :intMunicipioComarcaId,\n"
    "       string_to_array(:partes, ',')::integer[], :intTipoEventoId, :dtaEvento,\n"
    "       :dtaTransitoEmJulgado, :intGuiaVEP, :strComplemento)");
// Only the complement can be changed: type, date and time have no parameter here, which is why
// they are locked during a change.
const QString kSqlAlterar = QStringLiteral(
    "select erro, msg from sp_AlterarHistoricoParte(:intProcessoParteHistoricoId,\n"
    "       :intMunicipioComarcaId, :strComplemento)");
// clang-format on

const QString kAvisoAlterar =
    QStringLiteral(">>> ATENÇÃO: Click Duplo para alterar este historico.");

}  // namespace

// The lines --01 and --02 are places for extra conditions. Left in, they are plain SQL comments,
// so the unchanged text is valid and lists the parties of the whole case.
QString TFormVincularHistorico::TextoSqlPartesProcesso() {
    return kSqlPartesProcesso;
}

TFormVincularHistorico::TFormVincularHistorico(QWidget* dono) : TFormBasico(dono) {
    setWindowTitle(QStringLiteral("Vincular Histórico"));
    Titulo->setText(QStringLiteral(" Vincular Histórico"));
    // The form starts in insert mode and returns to it after a save, so these toolbar buttons are
    // not needed on screen.
    for (QToolButton* oculto : {Inserir, Imprimir, Localizar, Apagar, Consultar}) oculto->hide();
    resize(760, 560);

    auto* grade = new QGridLayout(AreaCliente);
    grade->addWidget(
        Rotulo(AreaCliente, QStringLiteral("lblHistorico"), QStringLiteral("Histórico:")), 0, 0, 1,
        4);
    dbgHistorico = new TwwDBGrid(AreaCliente, QStringLiteral("dbgHistorico"));
    dbgHistorico->SetSelected({QStringLiteral("dtaEvento\t18\tData"),
                               QStringLiteral("strTipoEvento\t30\tEvento"),
                               QStringLiteral("strComplemento\t40\tComplemento")});
    dbgHistorico->SetDataSource(DsSqlPrincipal);
    grade->addWidget(dbgHistorico, 1, 0, 1, 4);

    intTipoEventoId = new TwwDBLookupCombo(AreaCliente, QStringLiteral("intTipoEventoId"));
    intTipoEventoId->Tag = 1;
    intTipoEventoId->LookupField = QStringLiteral("intTipoEventoId");
    intTipoEventoId->Selected = {QStringLiteral("strTipoEvento\t40\tEvento")};
    intTipoEventoId->setMaxVisibleItems(4);
    LinhaRotulada(grade, 2, 0,
                  Rotulo(AreaCliente, QStringLiteral("lblEvento"), QStringLiteral("Evento: ")),
                  intTipoEventoId, 3);

    dtaDtaEvento = new TwwDBDateTimePicker(AreaCliente, QStringLiteral("dtaDtaEvento"));
    dtaDtaEvento->Tag = 1;
    LinhaRotulada(
        grade, 3, 0,
        Rotulo(AreaCliente, QStringLiteral("lblDataEvento"), QStringLiteral("Data Evento:")),
        dtaDtaEvento);
    HorEvento = new TMaskEdit(AreaCliente, QStringLiteral("HorEvento"));
    HorEvento->Tag = 1;
    // The mask fixes only the shape, two digits on each side of the colon. 29:75 fits it, so the
    // range is left to HorEventoExit.
    HorEvento->SetEditMask(QStringLiteral("99:99;_"));
    LinhaRotulada(
        grade, 3, 2,
        Rotulo(AreaCliente, QStringLiteral("lblHoraEvento"), QStringLiteral("Hora Evento:")),
        HorEvento);

    strComplemento = new TwwDBEdit(AreaCliente, QStringLiteral("strComplemento"));
    strComplemento->Tag = 1;
    LimitarPelaColuna(strComplemento, QStringLiteral("tblProcessoParteHistorico"),
                      QStringLiteral("strComplemento"));
    LinhaRotulada(
        grade, 4, 0,
        Rotulo(AreaCliente, QStringLiteral("lblComplemento"), QStringLiteral("Complemento:")),
        strComplemento, 3);

    intGuiaVEP = new TwwDBEdit(AreaCliente, QStringLiteral("intGuiaVEP"));
    intGuiaVEP->Tag = 1;
    // Stays closed, like the date of final judgment below, until intTipoEventoIdChange finds an
    // event type that takes a guide.
    intGuiaVEP->setEnabled(false);
    // Nine digits at most keep the number within a 32-bit int, which SalvarClick relies on when it
    // converts the text. The edit owns the validator and frees it.
    intGuiaVEP->setValidator(new QIntValidator(0, 999999999, intGuiaVEP));
    LinhaRotulada(grade, 5, 0,
                  Rotulo(AreaCliente, QStringLiteral("lblGuiaVEP"), QStringLiteral("Guia VEP")),
                  intGuiaVEP);
    dtaTransitoEmJulgado =
        new TwwDBDateTimePicker(AreaCliente, QStringLiteral("dtaTransitoEmJulgado"));
    dtaTransitoEmJulgado->Tag = 1;
    dtaTransitoEmJulgado->setEnabled(false);
    LinhaRotulada(grade, 5, 2,
                  Rotulo(AreaCliente, QStringLiteral("lblTransitoEmJulgado"),
                         QStringLiteral("Data de Trânsito em Julgado:")),
                  dtaTransitoEmJulgado);

    grade->addWidget(Rotulo(AreaCliente, QStringLiteral("lblPartesSelecionadas"),
                            QStringLiteral("Partes Selecionadas:")),
                     6, 0, 1, 4);
    dbgPartes = new TwwDBGrid(AreaCliente, QStringLiteral("dbgPartes"));
    dbgPartes->SetSelected({QStringLiteral("strParte\t40\tParte"),
                            QStringLiteral("strTipoParticipacao\t20\tTipo Participação")});
    grade->addWidget(dbgPartes, 7, 0, 1, 4);
    lblAviso = Rotulo(AreaCliente, QStringLiteral("lblAviso"), QString());
    grade->addWidget(lblAviso, 8, 0, 1, 4);

    // Never shown: SalvarClick joins the separate date and time here before sending them.
    dtaEvento = new TwwDBDateTimePicker(AreaCliente, QStringLiteral("dtaEvento"));
    dtaEvento->Tag = 1;
    dtaEvento->DisplayFormat = QStringLiteral("dd/MM/yyyy HH:mm:ss");
    dtaEvento->hide();
    intProcessoParteId = new TwwDBEdit(AreaCliente, QStringLiteral("intProcessoParteId"));
    intProcessoParteId->Tag = 1;
    intProcessoParteId->hide();
    // Hidden key of the event being changed. A double click in the history fills it, SalvarClick
    // reads it and InserirClick empties it.
    intProcessoParteHistoricoId =
        new TwwDBEdit(AreaCliente, QStringLiteral("intProcessoParteHistoricoId"));
    intProcessoParteHistoricoId->Tag = 1;
    intProcessoParteHistoricoId->hide();

    SqlPrincipal->Tag = 1;
    SqlPrincipal->setSql(kSqlHistorico);
    SqlPartesProcesso = new TADOQuery(this, QStringLiteral("SqlPartesProcesso"), Sessao().Conexao,
                                      kSqlPartesProcesso);
    SqlPartesProcesso->Tag = 1;
    DsSqlPartesProcesso =
        new TDataSource(this, QStringLiteral("DsSqlPartesProcesso"), SqlPartesProcesso);
    dbgPartes->SetDataSource(DsSqlPartesProcesso);
    // Makes the history follow the party grid: a move to another party runs LerHistorico for the
    // row that is now current.
    SqlPartesProcesso->AfterScroll = [this](TADOQuery&) { SqlPartesProcessoAfterScroll(); };
    SqlTipoEvento =
        new TADOQuery(this, QStringLiteral("SqlTipoEvento"), Sessao().Conexao, kSqlTiposEvento);
    SqlTipoEvento->Tag = 1;

    connect(dbgHistorico, &QAbstractItemView::doubleClicked, this,
            [this] { dbgHistoricoDblClick(); });
    connect(intTipoEventoId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intTipoEventoIdChange(); });
    // The names must equal those given to the controls above, because the handlers are registered
    // by name.
    Eventos->Registrar(
        {{QStringLiteral("intTipoEventoId"), QuandoControle::Entrar,
          [this] { intTipoEventoIdEnter(); }},
         {QStringLiteral("HorEvento"), QuandoControle::Sair, [this] { HorEventoExit(); }},
         {QStringLiteral("dtaDtaEvento"), QuandoControle::Sair, [this] { dtaDtaEventoExit(); }},
         {QStringLiteral("strComplemento"), QuandoControle::Sair, [this] { strComplementoExit(); }},
         {QStringLiteral("intGuiaVEP"), QuandoControle::Sair, [this] { intGuiaVEPExit(); }}});
}

void TFormVincularHistorico::FormCreate() {
    TFormBasico::FormCreate();
    // While this is true, strComplementoExit asks nothing. It turns false when the user enters the
    // event type.
    perguntar_ = true;
    CampoChave = intProcessoParteHistoricoId;
}

// Rewrites the party query for the chosen ids but does not run it; the new text takes effect at
// the next LerPartes. For the ids 12 and 15 the filter becomes "in (:Parte0, :Parte1)", with the
// values bound later under the same names.
void TFormVincularHistorico::SelecionarPartes(const QList<int>& processoParteIds) {
    partes_ = processoParteIds;
    QStringList lugares;
    for (int i = 0; i < partes_.size(); ++i) lugares << QStringLiteral(":Parte%1").arg(i);
    // No party chosen: nothing is listed.
    const QString filtro = lugares.isEmpty()
                               ? QStringLiteral(" AND false")
                               : QStringLiteral(" AND tblProcessoParte.intProcessoParteId in (") +
                                     lugares.join(QStringLiteral(", ")) + u')';
    QString texto = TextoSqlPartesProcesso();
    // The filter has to take the place of the marker itself, since text put after the two dashes
    // would be read as a comment.
    texto.replace(QStringLiteral("--01"), filtro);
    texto.remove(QStringLiteral("--02"));
    SqlPartesProcesso->setSql(texto);
}

// Changes only the text of the query. FormShow opens it, so this has to be called before the form
// is shown.
void TFormVincularHistorico::SoEventosDeCustodia() {
    SqlTipoEvento->setSql(kSqlTiposEventoCustodia);
}

void TFormVincularHistorico::FormShow() {
    TFormBasico::FormShow();
    SqlTipoEvento->Close();
    // Opened again on each showing, so the combo offers the event types active at that moment. It
    // must be open before the combo takes its rows from it.
    SqlTipoEvento->Open();
    intTipoEventoId->DefinirConsulta(*SqlTipoEvento);
    intTipoEventoId->SetLookupValue({});
    LerPartes();
    modo_ = Modo::Incluindo;
}

void TFormVincularHistorico::LerPartes() {
    SqlPartesProcesso->Close();
    SqlPartesProcesso->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlPartesProcesso->ParamByName("intProcessoId") = IdProcesso.toInt();
    // Binds one value for each placeholder that SelecionarPartes wrote. Both number them from 0
    // over partes_, so the two loops must stay in step.
    for (int i = 0; i < partes_.size(); ++i)
        SqlPartesProcesso->ParamByName(QStringLiteral("Parte%1").arg(i)) = partes_[i];
    SqlPartesProcesso->Open();
    // Called directly, so that reading the history does not depend on whether opening the query
    // raises AfterScroll.
    SqlPartesProcessoAfterScroll();
}

void TFormVincularHistorico::SqlPartesProcessoAfterScroll() {
    LerHistorico();
}

void TFormVincularHistorico::LerHistorico() {
    SqlPrincipal->Close();
    SqlPrincipal->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    // With no current party the key is 0. The query is still opened, so the rows of the party
    // shown before do not stay in the grid.
    SqlPrincipal->ParamByName("intProcessoParteId") =
        SqlPartesProcesso->Active() && !SqlPartesProcesso->IsEmpty()
            ? SqlPartesProcesso->FieldByName("intProcessoParteId").AsInteger()
            : 0;
    SqlPrincipal->Open();
    SqlPrincipalAfterScroll();
}

void TFormVincularHistorico::SqlPrincipalAfterScroll() {
    TFormBasico::SqlPrincipalAfterScroll();
    // Lifts the lock that dbgHistoricoDblClick puts on type, date and time. It follows the base
    // call, so that this state has the last word.
    for (QWidget* campo :
         std::initializer_list<QWidget*>{intTipoEventoId, dtaDtaEvento, HorEvento, strComplemento})
        campo->setEnabled(true);
    // The hint appears under the conditions in which a double click is accepted: one party listed
    // and the cursor on its latest event. With three events it shows on row 1 and goes away on row
    // 2.
    const bool ultimo = SqlPartesProcesso->Active() && SqlPartesProcesso->RecordCount() == 1 &&
                        SqlPrincipal->Active() && !SqlPrincipal->IsEmpty() &&
                        SqlPrincipal->RecNo() == 1;
    lblAviso->setText(ultimo ? kAvisoAlterar : QString());
}

void TFormVincularHistorico::dbgHistoricoDblClick() {
    // The entries are emptied before the checks, so a refused double click leaves them blank and
    // does not leave half of an earlier entry.
    intTipoEventoId->SetLookupValue({});
    dtaDtaEvento->clear();
    HorEvento->clear();
    strComplemento->clear();
    if (SqlPartesProcesso->RecordCount() > 1) {
        ShowMessage(QStringLiteral(
            "Alteração do histórico somente é possível quando se tem selecionada apenas uma parte."));
        return;
    }
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) {
        ShowMessage(QStringLiteral("Não há histórico disponível para alteração."));
        return;
    }
    // kSqlHistorico sorts by date and then by key, both descending, so row 1 is the latest event.
    // A change to that order would open the wrong event for changing.
    if (SqlPrincipal->RecNo() != 1) {
        ShowMessage(
            QStringLiteral("Alteração somente é possível para o último histórico cadastrado."));
        return;
    }
    const QDateTime data = SqlPrincipal->FieldByName("dtaEvento").AsDateTime();
    intTipoEventoId->SetLookupValue(SqlPrincipal->FieldByName("intTipoEventoId").AsString());
    // Splits the stored moment over two entries: 05/03/2024 14:30:20 gives the date 05/03/2024 and
    // the time "14:30". The seconds are not lost, because a change sends only the complement.
    dtaDtaEvento->SetDate(QDateTime(data.date(), QTime(0, 0)));
    HorEvento->setText(data.toString(QStringLiteral("HH:mm")));
    strComplemento->setText(SqlPrincipal->FieldByName("strComplemento").AsString());
    intProcessoParteHistoricoId->setText(
        SqlPrincipal->FieldByName("intProcessoParteHistoricoId").AsString());
    // kSqlAlterar cannot store these three, so they are shown but closed.
    for (QWidget* campo : std::initializer_list<QWidget*>{intTipoEventoId, dtaDtaEvento, HorEvento})
        campo->setEnabled(false);
    strComplemento->setEnabled(true);
    strComplemento->setFocus();
    // Set last, after the checks have passed, so a refused double click does not switch
    // SalvarClick to changing.
    modo_ = Modo::Alterando;
}

void TFormVincularHistorico::intTipoEventoIdEnter() {
    // From here on, leaving the complement offers to save. The offer lasts until the next call of
    // SalvarClick, whether that save works or not.
    perguntar_ = false;
}

void TFormVincularHistorico::intTipoEventoIdChange() {
    // The execution guide and the final judgment belong to the events that issue a guide.
    const bool comGuia =
        !intTipoEventoId->LookupValue().isEmpty() &&
        intTipoEventoId->ValorDaColuna(QStringLiteral("chrGuiaVEP")) != QStringLiteral("N");
    intGuiaVEP->setEnabled(comGuia);
    dtaTransitoEmJulgado->setEnabled(comGuia);
}

void TFormVincularHistorico::HorEventoExit() {
    // A wrong time brings the focus back, so the user cannot move on from the entry until it holds
    // a valid one.
    if (HoraEventoValida(HorEvento->text())) return;
    ShowMessage(kHoraEventoInvalida);
    HorEvento->setFocus();
}

void TFormVincularHistorico::dtaDtaEventoExit() {
    // The message also covers a date that was left blank, as no valid date can be read from it.
    if (dtaDtaEvento->Date().isValid()) return;
    ShowMessage(QStringLiteral("Data Inválida. Por favor, informe um data válida."));
    dtaDtaEvento->setFocus();
}

void TFormVincularHistorico::intGuiaVEPExit() {
    // Sends the user on to the date of final judgment, whichever entry was meant to be next. The
    // two are enabled and disabled together.
    dtaTransitoEmJulgado->setFocus();
}

void TFormVincularHistorico::strComplementoExit() {
    // Keeps the question away until the event type has been entered since the form was created or
    // last saved, so merely passing through the complement does not ask.
    if (perguntar_) return;
    if (MessageDlg(QStringLiteral("Deseja Salvar"), TipoMensagem::Informacao, Botoes::SimNao) !=
        Resposta::Sim)
        return;
    SalvarClick();
    // SalvarClick returns nothing, so its outcome is read from OperacaoOk. After a refusal the
    // form stays open with the entries for correction.
    if (!OperacaoOk) return;
    if (MessageDlg(QStringLiteral("Deseja Vincular outro evento às partes selecionadas?"),
                   TipoMensagem::Informacao, Botoes::SimNao) == Resposta::Sim)
        InserirClick();
    else
        Close();
}

void TFormVincularHistorico::InserirClick() {
    TFormBasico::InserirClick();
    // Comes after the base call, which may set the toolbar its own way, so that saving and closing
    // stay possible during an insert.
    for (QToolButton* botao : {Inserir, Salvar, Fechar}) botao->setEnabled(true);
    intTipoEventoId->SetLookupValue({});
    dtaDtaEvento->clear();
    HorEvento->clear();
    strComplemento->clear();
    intGuiaVEP->clear();
    dtaTransitoEmJulgado->clear();
    // Drops the key of an event opened earlier by double click, so that a new event does not carry
    // the key of an old one.
    intProcessoParteHistoricoId->clear();
    for (QWidget* campo :
         std::initializer_list<QWidget*>{intTipoEventoId, dtaDtaEvento, HorEvento, strComplemento})
        campo->setEnabled(true);
    intTipoEventoId->setFocus();
    modo_ = Modo::Incluindo;
}

void TFormVincularHistorico::Recomecar() {
    // The reading comes first because it ends in SqlPrincipalAfterScroll, which works on the same
    // entries. InserirClick then leaves them blank, open and in insert mode.
    LerPartes();
    InserirClick();
    Apagar->setText(QStringLiteral("&Apagar"));
}

void TFormVincularHistorico::SalvarClick() {
    // Cleared before any check, so each early return below counts as a failed save for
    // strComplementoExit and does not bring its question up again.
    perguntar_ = true;
    OperacaoOk = false;
    DadosEventoHistorico dados;
    // Taken once at the start. Recomecar sets modo_ back to insert, so the rest of the method
    // works from this copy.
    dados.Alterando = modo_ == Modo::Alterando;
    dados.TipoEventoId = intTipoEventoId->LookupValue().toInt();
    dados.Data = dtaDtaEvento->Date().date();
    dados.Hora = HorEvento->text();
    // Today's date is passed in with the entries, so the rules judge the event date against a
    // value fixed by the caller.
    dados.Hoje = QDate::currentDate();
    // The rules run before any database call. A refusal is shown on the form and nothing is sent.
    if (const std::optional<Recusa> recusa = RecusaEventoHistorico(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    TSessao& sessao = Sessao();
    QString erroTexto;
    int erro = 0;
    try {
        if (dados.Alterando) {
            Query alterar(sessao.Conexao, kSqlAlterar);
            alterar.ParamByName("intProcessoParteHistoricoId") =
                intProcessoParteHistoricoId->text().toInt();
            alterar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
            alterar.ParamByName("strComplemento") = TextoLimpo(strComplemento->text());
            alterar.Open();
            erro = alterar.FieldByName("erro").AsInteger();
            erroTexto = alterar.FieldByName("msg").AsString();
        } else {
            // Joins both entries into one moment: 05/03/2024 and "14:30" become 05/03/2024
            // 14:30:00.
            const QTime hora =
                QTime::fromString(HorEvento->text().trimmed(), QStringLiteral("HH:mm"));
            dtaEvento->SetDate(QDateTime(dados.Data, hora));
            // Takes the ids from the rows listed, not from partes_, so a chosen id that is no
            // party of this case is not sent. Rows with the keys 12 and 15 give "12,15", the form
            // that kSqlVincular splits.
            QStringList partes;
            for (SqlPartesProcesso->First(); !SqlPartesProcesso->Eof(); SqlPartesProcesso->Next())
                partes << SqlPartesProcesso->FieldByName("intProcessoParteId").AsString();
            Query vincular(sessao.Conexao, kSqlVincular);
            vincular.ParamByName("intProcessoId") = IdProcesso.toInt();
            vincular.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
            vincular.ParamByName("partes") = partes.join(u',');
            vincular.ParamByName("intTipoEventoId") = dados.TipoEventoId;
            vincular.ParamByName("dtaEvento") = dtaEvento->Date();
            // A closed entry may still hold a date from an event type chosen before, so it is sent
            // only while enabled. Otherwise the parameter goes as null.
            if (dtaTransitoEmJulgado->isEnabled() && dtaTransitoEmJulgado->Date().isValid())
                vincular.ParamByName("dtaTransitoEmJulgado") = dtaTransitoEmJulgado->Date();
            else
                vincular.ParamByName("dtaTransitoEmJulgado").Clear();
            // Follows the same rule as the date. A blank number is sent as null, because toInt
            // would turn it into guide 0.
            if (intGuiaVEP->isEnabled() && !intGuiaVEP->text().trimmed().isEmpty())
                vincular.ParamByName("intGuiaVEP") = intGuiaVEP->text().trimmed().toInt();
            else
                vincular.ParamByName("intGuiaVEP").Clear();
            vincular.ParamByName("strComplemento") = TextoLimpo(strComplemento->text());
            vincular.Open();
            erro = vincular.FieldByName("erro").AsInteger();
            erroTexto = vincular.FieldByName("msg").AsString();
        }
    } catch (const ErroBanco& falha) {
        // A database failure ends here with OperacaoOk still false, and the entries are kept for
        // another try.
        MensagemErro(falha.mensagem());
        return;
    }
    if (erro != 0) {
        // The procedure ran but refused the event. Code 6 puts the focus on the time, any other
        // code on the event type; the cast gives both branches one common pointer type.
        MensagemAviso(erroTexto);
        (erro == 6 ? static_cast<QWidget*>(HorEvento) : intTipoEventoId)->setFocus();
        return;
    }
    OperacaoOk = true;
    // After a change the text of the procedure is shown as confirmation; a new event is saved
    // without a message. It has to come before Recomecar only in the order the user sees things,
    // as erroTexto is a local copy.
    if (dados.Alterando) MensagemInformacao(erroTexto);
    Recomecar();
}
