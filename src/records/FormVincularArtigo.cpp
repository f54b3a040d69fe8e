/*
 * Shows the selected parties of a case with the articles each one holds, and links a further
 * article to the listed parties in one save. DefinirPartesSelecionadas has to be called before
 * FormShow, which opens the lists and puts the form in its new-link state. From then on the
 * current party row decides the lower grid, and the chosen law decides which articles can be
 * picked. SalvarClick checks the article and calls Vincular, which walks the party list, asks a
 * rule about each party and inserts under a lock. Afterwards the grid is read again and the
 * entries are reset for the next link.
 */
#include "records/FormVincularArtigo.h"

#include <QGridLayout>
#include <QLabel>
#include <QStringList>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/NumeracaoChaves.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "records/ArtigoRegras.h"

namespace {

// The parties the caller selected, of the session's district only; the ids
// travel as one bound array.
const QString kSqlPartesProcesso = QStringLiteral(
    "select tblProcessoParte.intProcessoParteId, tblProcessoParte.intMunicipioComarcaId,"
    "       tblParte.strParte, tblTipoParticipacao.strTipoParticipacao"
    "  from tblProcessoParte"
    "  join tblParte on tblParte.intParteId = tblProcessoParte.intParteId"
    "  left join tblTipoParticipacao"
    "    on tblTipoParticipacao.intTipoParticipacaoId = tblProcessoParte.intTipoParticipacaoId"
    " where tblProcessoParte.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and tblProcessoParte.intProcessoParteId = any(:Partes::integer[])"
    " order by tblParte.strParte");

// The requester is optional on a link, hence the left join: a link without one still appears, with
// an empty requester. Article and law are inner joins, because a row means nothing without them.
const QString kSqlArtigoVinculado = QStringLiteral(
    "select tblArtigo.strNumeroArtigo, tblArtigo.strNumeroParagrafo, tblLei.strNumeroLei,"
    "       tblLei.intAno, tblLei.strQualificacaoLei, tblTipoSolicitante.strTipoSolicitante,"
    "       tblProcessoParteArtigo.intProcessoParteArtigoId"
    "  from tblProcessoParteArtigo"
    "  join tblArtigo on tblArtigo.intArtigoId = tblProcessoParteArtigo.intArtigoId"
    "  join tblLei on tblLei.intLeiId = tblArtigo.intLeiId"
    "  left join tblTipoSolicitante"
    "    on tblTipoSolicitante.intTipoSolicitanteId = tblProcessoParteArtigo.intTipoSolicitanteId"
    " where tblProcessoParteArtigo.intProcessoParteId = :intProcessoParteId"
    "   and tblProcessoParteArtigo.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by tblProcessoParteArtigo.intProcessoParteArtigoId");

// In SQL, joining text with NULL gives NULL, so coalesce keeps the label of a law without
// qualification: number 123 then reads "123 ()" instead of vanishing.
const QString kSqlLei = QStringLiteral(
    "select intLeiId, strNumeroLei || ' (' || coalesce(strQualificacaoLei, '') || ')' as NumeroLei"
    " from tblLei order by strNumeroLei");

// A NULL intLeiId equals nothing, so the list comes back empty; LerArtigosDaLei relies on this
// when no law is chosen. The coalesce keeps the label of an article that has no paragraph.
const QString kSqlArtigo = QStringLiteral(
    "select tblArtigo.*,"
    "       'Art. ' || strNumeroArtigo || '  ' || coalesce(strNumeroParagrafo, '') as ArtigoParagrafo"
    "  from tblArtigo"
    " WHERE   tblArtigo.IntLeiId = :intLeiId"
    " order by intArtigoId");

const QString kSqlSolicitante = QStringLiteral(
    "select intTipoSolicitanteId, strTipoSolicitante from tblTipoSolicitante"
    " order by intTipoSolicitanteId");

// The requesters under which a party already holds the article (NULL: none).
const QString kSqlSolicitantesDoArtigo = QStringLiteral(
    "select intTipoSolicitanteId from tblProcessoParteArtigo"
    " where intProcessoParteId = :intProcessoParteId"
    "   and intMunicipioComarcaId = :intMunicipioComarcaId and intArtigoId = :intArtigoId");

// intTipoSolicitanteId is sent as NULL when no requester was chosen.
const QString kSqlInserirVinculo = QStringLiteral(
    "INSERT INTO tblProcessoParteArtigo (intProcessoParteId, intMunicipioComarcaId, intArtigoId,"
    "                                    intTipoSolicitanteId)"
    " values (:intProcessoParteId, :intMunicipioComarcaId, :intArtigoId, :intTipoSolicitanteId)");

// Turns the combo's text value into an id. "12" gives 12, while an empty value, text that is not a
// number, zero or a negative number give nullopt, so callers test for one "nothing chosen" case.
std::optional<int> IdEscolhido(const TwwDBLookupCombo* lista) {
    bool ok = false;
    const int id = lista->LookupValue().toInt(&ok);
    return ok && id > 0 ? std::optional<int>(id) : std::nullopt;
}

}  // namespace

TFormVincularArtigo::TFormVincularArtigo(QWidget* dono) : TFormBasico(dono) {
    setWindowTitle(QStringLiteral("Vincular Artigo"));
    Titulo->setText(QStringLiteral("Vincular Artigo"));
    Imprimir->hide();
    Localizar->hide();
    Apagar->setText(QStringLiteral("&Artigo"));
    resize(760, 520);

    Conexao& conexao = Sessao().Conexao;
    SqlPartesProcesso =
        new TADOQuery(this, QStringLiteral("SqlPartesProcesso"), conexao, kSqlPartesProcesso);
    DsPartesProcesso = new TDataSource(this, QStringLiteral("DsPartesProcesso"), SqlPartesProcesso);
    SqlArtigoVinculado =
        new TADOQuery(this, QStringLiteral("SqlArtigoVinculado"), conexao, kSqlArtigoVinculado);
    DsArtigoVinculado =
        new TDataSource(this, QStringLiteral("DsArtigoVinculado"), SqlArtigoVinculado);
    sqlLei = new TADOQuery(this, QStringLiteral("sqlLei"), conexao, kSqlLei);
    SqlArtigo = new TADOQuery(this, QStringLiteral("SqlArtigo"), conexao, kSqlArtigo);
    SqlSolicitante =
        new TADOQuery(this, QStringLiteral("SqlSolicitante"), conexao, kSqlSolicitante);
    // The form opens its lists itself, in order, when it is shown.
    for (TADOQuery* consulta :
         {SqlPrincipal, SqlPartesProcesso, SqlArtigoVinculado, sqlLei, SqlArtigo, SqlSolicitante})
        consulta->Tag = 1;
    // Moving to another party rereads the lower grid for it. Vincular takes this handler off while
    // it walks the same list.
    SqlPartesProcesso->AfterScroll = [this](TADOQuery&) { SqlPartesProcessoAfterScroll(); };

    QWidget* t = AreaCliente;
    auto* layout = new QVBoxLayout(t);
    lblPartes = Rotulo(t, QStringLiteral("lblPartes"), QStringLiteral("Partes Selecionadas:"));
    grdPartes = new TwwDBGrid(t, QStringLiteral("grdPartes"));
    grdPartes->SetSelected({QStringLiteral("strParte\t40\tParte"),
                            QStringLiteral("strTipoParticipacao\t25\tTipo Participação")});
    grdPartes->SetDataSource(DsPartesProcesso);
    lblArtigos = Rotulo(t, QStringLiteral("lblArtigos"), QStringLiteral("Artigos Vinculados:"));
    grdArtigos = new TwwDBGrid(t, QStringLiteral("grdArtigos"));
    grdArtigos->SetSelected({QStringLiteral("strNumeroArtigo\t10\tNum.Artigo"),
                             QStringLiteral("strNumeroParagrafo\t10\tNum.Parágrafo"),
                             QStringLiteral("intAno\t8\tAno Lei"),
                             QStringLiteral("strQualificacaoLei\t30\tQualificação"),
                             QStringLiteral("strTipoSolicitante\t20\tSolicitante")});
    grdArtigos->SetDataSource(DsArtigoVinculado);
    layout->addWidget(lblPartes);
    layout->addWidget(grdPartes);
    layout->addWidget(lblArtigos);
    layout->addWidget(grdArtigos);

    auto* grade = new QGridLayout;
    layout->addLayout(grade);
    lblLei = Rotulo(t, QStringLiteral("lblLei"), QStringLiteral("Lei do Artigo:"));
    intLeiId = new TwwDBLookupCombo(t, QStringLiteral("intLeiId"));
    // The combo's value is the law's id; the text shown is the NumeroLei label that kSqlLei puts
    // together.
    intLeiId->LookupField = QStringLiteral("intLeiId");
    intLeiId->Selected = {QStringLiteral("NumeroLei\t60\tLei")};
    LinhaRotulada(grade, 0, 0, lblLei, intLeiId);
    lblArtigo = Rotulo(t, QStringLiteral("lblArtigo"), QStringLiteral("Artigo:"));
    intArtigoId = new TwwDBLookupCombo(t, QStringLiteral("intArtigoId"));
    intArtigoId->LookupField = QStringLiteral("intArtigoId");
    intArtigoId->Selected = {QStringLiteral("ArtigoParagrafo\t30\tArtigo Paragrafo")};
    intArtigoId->setToolTip(QStringLiteral("Selecione  o artigo a ser vinculado"));
    LinhaRotulada(grade, 1, 0, lblArtigo, intArtigoId);
    lblSolicitante = Rotulo(t, QStringLiteral("lblSolicitante"), QStringLiteral("Solicitante:"));
    intTipoSolicitanteId = new TwwDBLookupCombo(t, QStringLiteral("intTipoSolicitanteId"));
    intTipoSolicitanteId->LookupField = QStringLiteral("intTipoSolicitanteId");
    intTipoSolicitanteId->Selected = {QStringLiteral("strTipoSolicitante\t30\tSolicitante")};
    LinhaRotulada(grade, 2, 0, lblSolicitante, intTipoSolicitanteId);
    grade->setColumnStretch(1, 1);
    intProcessoParteArtigoId = new TwwDBEdit(t, QStringLiteral("intProcessoParteArtigoId"));
    intProcessoParteArtigoId->hide();
    intProcessoParteId = new TwwDBEdit(t, QStringLiteral("intProcessoParteId"));
    intProcessoParteId->hide();

    // A new law choice makes the article chosen for another law meaningless.
    connect(intLeiId, &TwwDBLookupCombo::LookupValueMudou, this, [this] { LerArtigosDaLei(); });
    // Handlers are tied to controls by object name, so these strings must match the names given to
    // the two combos above.
    Eventos->Registrar(
        {{QStringLiteral("intLeiId"), QuandoControle::Entrar, [this] { intLeiIdEnter(); }},
         {QStringLiteral("intArtigoId"), QuandoControle::Entrar, [this] { intArtigoIdEnter(); }}});
}

void TFormVincularArtigo::DefinirPartesSelecionadas(const QList<int>& partes) {
    // Only stores the list; the parties on screen change at the next FormShow, when the query is
    // opened with it.
    partes_ = partes;
}

void TFormVincularArtigo::FormCreate() {
    TFormBasico::FormCreate();
    // The base works with whichever control CampoChave points to, here the hidden link key.
    CampoChave = intProcessoParteArtigoId;
    // Zero means that no party has been handled yet. Vincular writes the real keys here, and
    // InserirClick carries the text over.
    intProcessoParteId->setText(QStringLiteral("0"));
}

// ---------------------------------------------------------------- show

void TFormVincularArtigo::FormShow() {
    // All lists open before the base's FormShow. If any of them throws, the message is shown and
    // the method ends, so neither the base's part nor the new-link state is reached.
    try {
        QStringList ids;
        for (int id : partes_) ids.append(QString::number(id));
        SqlPartesProcesso->Close();
        SqlPartesProcesso->ParamByName("intMunicipioComarcaId") =
            intMunicipioComarcaId->text().toInt();
        // Builds a PostgreSQL array literal: parties 3 and 7 become "{3,7}". With no parties it is
        // "{}", which any() matches against nothing, so the grid is empty rather than the
        // statement failing. The ids are integers, so no quoting is needed.
        SqlPartesProcesso->ParamByName("Partes") = QStringLiteral("{%1}").arg(ids.join(u','));
        SqlPartesProcesso->Open();
        // Fills the lower grid for the party the list opened on, without counting on a scroll
        // event to do it.
        LerArtigosVinculados();
        sqlLei->Close();
        sqlLei->Open();
        intLeiId->DefinirConsulta(*sqlLei);
        SqlSolicitante->Close();
        SqlSolicitante->Open();
        intTipoSolicitanteId->DefinirConsulta(*SqlSolicitante);
    } catch (const std::exception&) {
        // The clerk gets the form's own text: without its lists the form
        // can do nothing, whatever the server's reason.
        MensagemErro(QStringLiteral("Não foi possível exibir as informações de vinculação."));
        return;
    }
    TFormBasico::FormShow();
    // The form goes straight to a new link, so InserirClick is called from here. The button is
    // visible for the length of that call and hidden afterwards, since the user has no need to
    // press it.
    Inserir->setVisible(true);
    InserirClick();
    Inserir->setVisible(false);
    Apagar->hide();
}

void TFormVincularArtigo::SqlPartesProcessoAfterScroll() {
    LerArtigosVinculados();
}

void TFormVincularArtigo::LerArtigosVinculados() {
    SqlArtigoVinculado->Close();
    // An unopened or empty party list has no current row to read a key from. Key 0 is used then,
    // so the query still opens and the grid keeps its columns, with no rows as long as no party
    // has that key.
    const bool temParte = SqlPartesProcesso->Active() && !SqlPartesProcesso->IsEmpty();
    SqlArtigoVinculado->ParamByName("intProcessoParteId") =
        temParte ? SqlPartesProcesso->FieldByName(u"intProcessoParteId").AsInteger() : 0;
    SqlArtigoVinculado->ParamByName("intMunicipioComarcaId") =
        intMunicipioComarcaId->text().toInt();
    SqlArtigoVinculado->Open();
}

// ---------------------------------------------------------------- choosing the article

void TFormVincularArtigo::LerArtigosDaLei() {
    // Runs when the law changes and each time the article combo is entered. It drops the chosen
    // article, so a caller that wants to keep the choice must save it first, as intArtigoIdEnter
    // does.
    SqlArtigo->Close();
    const std::optional<int> lei = IdEscolhido(intLeiId);
    if (lei)
        SqlArtigo->ParamByName("intLeiId") = *lei;
    else
        SqlArtigo->ParamByName("intLeiId").Clear();
    SqlArtigo->Open();
    intArtigoId->SetLookupValue(QString());
    intArtigoId->DefinirConsulta(*SqlArtigo);
}

void TFormVincularArtigo::intLeiIdEnter() {
    intLeiId->showPopup();
}

void TFormVincularArtigo::intArtigoIdEnter() {
    // Without a law there are no articles to offer, so the rule is asked before anything is read
    // and the list stays closed on a refusal.
    if (const std::optional<Recusa> recusa = RecusaEscolhaArtigo(intLeiId->LookupValue())) {
        MostrarRecusa(*recusa);
        return;
    }
    // Taken before the reread, because LerArtigosDaLei clears the combo's value.
    const QString escolhido = intArtigoId->LookupValue();
    LerArtigosDaLei();
    // The article already chosen stays chosen when it belongs to the law.
    intArtigoId->SetLookupValue(escolhido);
    // An index below zero means no row of this law carries the saved id. The value is then
    // emptied, so an article the user cannot see is not left behind for SalvarClick.
    if (intArtigoId->currentIndex() < 0) intArtigoId->SetLookupValue(QString());
    intArtigoId->showPopup();
}

void TFormVincularArtigo::MostrarRecusa(const Recusa& recusa) {
    MostrarRecusaNaTela(this, recusa);
}

// ---------------------------------------------------------------- new and save

void TFormVincularArtigo::InserirClick() {
    // The party text is kept aside and put back, so it survives whatever the base does to the
    // entries when a new record starts.
    const QString parte = intProcessoParteId->text();
    TFormBasico::InserirClick();
    intProcessoParteId->setText(parte);
    intArtigoId->SetLookupValue(QString());
    intTipoSolicitanteId->SetLookupValue(QString());
    // Lets the user leave without saving the new link.
    Fechar->setEnabled(true);
    // Moving the focus here also fires the law's Entrar event, which drops its list open at once.
    intLeiId->setFocus();
}

void TFormVincularArtigo::Vincular(int artigo, std::optional<int> solicitante) {
    // The keys come from the opened list and not from partes_, so an id of another district, which
    // the query filtered out, does not get a link.
    QList<int> partes;
    {
        // Walking the list would re-read the articles at every row.
        const auto leitura = std::exchange(SqlPartesProcesso->AfterScroll, nullptr);
        // Remembers the row the user was on. It is restored while the scroll handler is still off,
        // so going back costs no reread, and a position of 0 or less, with no row to return to, is
        // skipped.
        const int atual = SqlPartesProcesso->RecNo();
        for (SqlPartesProcesso->First(); !SqlPartesProcesso->Eof(); SqlPartesProcesso->Next())
            partes.append(SqlPartesProcesso->FieldByName(u"intProcessoParteId").AsInteger());
        if (atual > 0) SqlPartesProcesso->setRecNo(atual);
        SqlPartesProcesso->AfterScroll = leitura;
    }

    Conexao& conexao = Sessao().Conexao;
    const int comarca = intMunicipioComarcaId->text().toInt();
    // Two workstations linking the same article wait for each other, so
    // each sees the other's links before it decides.
    TravaNumeracao trava(conexao, QStringLiteral("tblProcessoParteArtigo"),
                         QString::number(artigo));
    // Both statements serve the whole loop with new values for each party. They run after the lock
    // is taken, so the links read here cannot change through another station using the same lock.
    Query vinculados(conexao, kSqlSolicitantesDoArtigo);
    Query inserir(conexao, kSqlInserirVinculo);
    for (int parte : partes) {
        intProcessoParteId->setText(QString::number(parte));
        vinculados.Close();
        vinculados.ParamByName("intProcessoParteId") = parte;
        vinculados.ParamByName("intMunicipioComarcaId") = comarca;
        vinculados.ParamByName("intArtigoId") = artigo;
        vinculados.Open();
        // A NULL requester is kept as nullopt instead of being dropped, because a link without
        // requester also counts when the rule compares.
        QList<std::optional<int>> solicitantes;
        for (vinculados.First(); !vinculados.Eof(); vinculados.Next()) {
            const Campo campo = vinculados.FieldByName(u"intTipoSolicitanteId");
            solicitantes.append(campo.IsNull() ? std::nullopt
                                               : std::optional<int>(campo.AsInteger()));
        }
        // ParteRecebeArtigo decides from the requesters already recorded. A party it turns down is
        // passed over and the loop goes on: with parties 3, 7 and 9 and only 7 turned down, rows
        // are inserted for 3 and 9.
        if (!ParteRecebeArtigo(solicitantes, solicitante)) continue;
        inserir.ParamByName("intProcessoParteId") = parte;
        inserir.ParamByName("intMunicipioComarcaId") = comarca;
        inserir.ParamByName("intArtigoId") = artigo;
        // The statement is reused, so both branches set the parameter explicitly, one of them to
        // NULL.
        if (solicitante)
            inserir.ParamByName("intTipoSolicitanteId") = *solicitante;
        else
            inserir.ParamByName("intTipoSolicitanteId").Clear();
        inserir.ExecSQL();
    }
    // Reached only after the loop has gone through the whole list. An exception leaves earlier and
    // destroys the lock object without this call, on which the promise of linking all or none
    // rests.
    trava.Concluir();
}

void TFormVincularArtigo::SalvarClick() {
    if (const std::optional<Recusa> recusa = RecusaVinculoArtigo(intArtigoId->LookupValue())) {
        MostrarRecusa(*recusa);
        return;
    }
    try {
        // The requester stays optional: with none chosen, IdEscolhido passes nullopt on and the
        // link is stored with NULL.
        Vincular(IdEscolhido(intArtigoId).value_or(0), IdEscolhido(intTipoSolicitanteId));
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
    }
    // Runs after a failure too, so the grid shows what the database really holds. InserirClick
    // then empties article and requester, which the user has to choose again in either case.
    LerArtigosVinculados();
    InserirClick();
}
