/*
 * Builds the tab that links articles of law to the parties of a case, and keeps its two grids in
 * step with the database. Mostrar and Iniciar open the parties through AbrirPartes; moving through
 * them calls ParteMudou, which loads the articles of the current party. LeiEscolhida fills the
 * article list for the law chosen, Vincular then writes the links and Desvincular removes one, and
 * both reload the articles at the end. The buttons and lookups are not connected here: the
 * object's user calls these methods.
 */
#include "movements/PaginaVincularArtigo.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/Sessao.h"
#include "movements/MovimentacaoSql.h"
#include "movements/PaineisMovimento.h"
#include "platform/Mensagens.h"
#include "platform/db/Transacao.h"

using namespace SqlMovimentacao;

// The queries are created before the grids because the data sources take their pointers. The
// member abas is set ahead of the body, which already needs it to add the tab.
TPaginaVincularArtigo::TPaginaVincularArtigo(QTabWidget* abas_) : abas(abas_) {
    Conexao& conexao = Sessao().Conexao;
    TabVincularArtigo =
        NovaAba(abas, QStringLiteral("TabVincularArtigo"), QStringLiteral("Vincular Artigo"));
    SqlPartesProcesso = new TADOQuery(TabVincularArtigo, QStringLiteral("SqlPartesProcesso"),
                                      conexao, kSqlPartesProcesso);
    SqlPartesProcesso->Tag = 1;
    SqlArtigoVinculado = new TADOQuery(TabVincularArtigo, QStringLiteral("SqlArtigoVinculado"),
                                       conexao, kSqlArtigoVinculado);
    SqlArtigoVinculado->Tag = 1;
    // The function keeps a pointer to this object, so the object must live for as long as the
    // query can still scroll.
    SqlPartesProcesso->AfterScroll = [this](Query&) { ParteMudou(); };

    auto* layout = new QVBoxLayout(TabVincularArtigo);
    gridPartesProcesso = new TwwDBGrid(TabVincularArtigo, QStringLiteral("gridPartesProcesso"));
    gridPartesProcesso->SetSelected({QStringLiteral("strParte\t40\tParte"),
                                     QStringLiteral("strTipoParticipacao\t20\tTipo Participação")});
    gridPartesProcesso->SetDataSource(new TDataSource(
        TabVincularArtigo, QStringLiteral("DsSqlPartesProcesso"), SqlPartesProcesso));
    gridPartesProcesso->setSelectionBehavior(QAbstractItemView::SelectRows);
    // In this mode a plain click turns one row on or off and leaves the others selected.
    gridPartesProcesso->setSelectionMode(QAbstractItemView::MultiSelection);
    gridPartesProcesso->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(gridPartesProcesso, 1);

    pnlVincularArtigo = new QWidget(TabVincularArtigo);
    pnlVincularArtigo->setObjectName(QStringLiteral("pnlVincularArtigo"));
    auto* painel = new QGridLayout(pnlVincularArtigo);
    painel->setContentsMargins(0, 0, 0, 0);
    intLeiId = NovaLista(pnlVincularArtigo, QStringLiteral("intLeiId"), QStringLiteral("intLeiId"),
                         {QStringLiteral("NumeroLei\t40\tLei")});
    // This list stays empty until LeiEscolhida fills it, since its articles depend on the law.
    intArtigoId =
        NovaLista(pnlVincularArtigo, QStringLiteral("intArtigoId"), QStringLiteral("intArtigoId"),
                  {QStringLiteral("strArtigo\t30\tArtigo")});
    btnVincularParteArtigo =
        new QPushButton(QStringLiteral("Vincular às Partes o Artigo"), pnlVincularArtigo);
    btnVincularParteArtigo->setObjectName(QStringLiteral("btnVincularParteArtigo"));
    // In a dialog, an auto-default button can be pressed by Enter from another field; turning this
    // off keeps Enter in a lookup from writing links.
    btnVincularParteArtigo->setAutoDefault(false);
    Button1 = new QPushButton(QStringLiteral("Desvincular artigo"), pnlVincularArtigo);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    painel->addWidget(
        Rotulo(pnlVincularArtigo, QStringLiteral("lblLei"), QStringLiteral("Lei do Artigo:")), 0,
        0);
    painel->addWidget(intLeiId, 0, 1);
    painel->addWidget(
        Rotulo(pnlVincularArtigo, QStringLiteral("lblArtigo"), QStringLiteral("Artigo:")), 0, 2);
    painel->addWidget(intArtigoId, 0, 3);
    painel->addWidget(btnVincularParteArtigo, 0, 4);
    gridArtigoVinculado = new TwwDBGrid(pnlVincularArtigo, QStringLiteral("gridArtigoVinculado"));
    gridArtigoVinculado->SetSelected({QStringLiteral("strNumeroArtigo\t10\tNum.Artigo"),
                                      QStringLiteral("strNumeroParagrafo\t10\tNum.Parágrafo"),
                                      QStringLiteral("intAno\t8\tAno Lei"),
                                      QStringLiteral("strQualificacaoLei\t30\tQualificação")});
    gridArtigoVinculado->SetDataSource(new TDataSource(
        TabVincularArtigo, QStringLiteral("DsSqlArtigoVinculado"), SqlArtigoVinculado));
    gridArtigoVinculado->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridArtigoVinculado->setEditTriggers(QAbstractItemView::NoEditTriggers);
    painel->addWidget(gridArtigoVinculado, 1, 0, 1, 5);
    painel->addWidget(Button1, 2, 4);
    painel->setColumnStretch(1, 1);
    painel->setColumnStretch(3, 1);
    layout->addWidget(pnlVincularArtigo, 1);

    abas->setTabVisible(abas->indexOf(TabVincularArtigo), false);
}

// The query is closed first, so that the new parameter values take effect when it opens again. The
// movement is a variant because Mostrar has none to give and passes a null one, while Iniciar
// passes the number of the movement.
void TPaginaVincularArtigo::AbrirPartes(int processo, const QVariant& movimentoId) {
    SqlPartesProcesso->Close();
    SqlPartesProcesso->ParamByName("intProcessoId") = processo;
    SqlPartesProcesso->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlPartesProcesso->ParamByName("intMovimentoId") = movimentoId;
    SqlPartesProcesso->Open();
}

// The linking panel is hidden on both paths: this call shows at most the list of parties, and only
// Iniciar brings the panel up.
void TPaginaVincularArtigo::Mostrar(bool pendente, int processo) {
    const int aba = abas->indexOf(TabVincularArtigo);
    if (!pendente) {
        pnlVincularArtigo->hide();
        abas->setTabVisible(aba, false);
        return;
    }
    AbrirPartes(processo, QVariant());
    abas->setTabVisible(aba, true);
    pnlVincularArtigo->hide();
}

void TPaginaVincularArtigo::Iniciar(int processo, int movimentoId) {
    abas->setTabVisible(abas->indexOf(TabVincularArtigo), true);
    MensagemInformacao(
        QStringLiteral("Por favor, agora proceda a vinculação dos artigos às partes denunciadas"));
    AbrirPartes(processo, movimentoId);
    PreencherLista(intLeiId, kSqlLeis, {});
    // The rows can be selected only after AbrirPartes has loaded them.
    gridPartesProcesso->selectAll();
    abas->setCurrentWidget(TabVincularArtigo);
    pnlVincularArtigo->show();
    // Called directly so that the articles are loaded for the current party even if opening the
    // list or selecting its rows made no scroll.
    ParteMudou();
    gridPartesProcesso->setFocus();
}

// Loads the articles of the party under the cursor. The query is closed before the check, so that
// with no party the lower grid is left empty and does not keep the articles of the previous one.
void TPaginaVincularArtigo::ParteMudou() {
    SqlArtigoVinculado->Close();
    if (!SqlPartesProcesso->Active() || SqlPartesProcesso->IsEmpty()) return;
    SqlArtigoVinculado->ParamByName("intProcessoParteId") =
        SqlPartesProcesso->FieldByName("intProcessoParteId").AsInteger();
    SqlArtigoVinculado->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlArtigoVinculado->Open();
}

void TPaginaVincularArtigo::LeiEscolhida() {
    const QString lei = intLeiId->LookupValue();
    // With no law there is nothing to list, so the focus goes back to the law; otherwise it moves
    // on to the article, the next choice to make.
    if (lei.isEmpty()) {
        intLeiId->setFocus();
        return;
    }
    PreencherLista(intArtigoId, kSqlArtigosDaLei, {{"intLeiId", lei.toInt()}});
    intArtigoId->setFocus();
}

// A missing article is reported to the user, while a missing movement or a closed list of parties
// ends the call silently. Nothing has been written at either point.
void TPaginaVincularArtigo::Vincular(int movimentoId) {
    const QString artigo = intArtigoId->LookupValue();
    if (artigo.isEmpty()) {
        MensagemInformacao(QStringLiteral(
            "Favor escolher o Artigo a ser vinculado à(s) parte(s) selecionada(s)."));
        return;
    }
    if (movimentoId <= 0 || !SqlPartesProcesso->Active()) return;
    // Every party of the list, whatever the selection.
    QStringList partes;
    // The loop moves the query's own cursor, so the position is kept and put back afterwards; the
    // user then returns to the same party. A position of zero or less is not restored.
    const int atual = SqlPartesProcesso->RecNo();
    for (SqlPartesProcesso->First(); !SqlPartesProcesso->Eof(); SqlPartesProcesso->Next())
        partes << SqlPartesProcesso->FieldByName("intProcessoParteId").AsString();
    if (atual > 0) SqlPartesProcesso->setRecNo(atual);
    TSessao& sessao = Sessao();
    try {
        // The links are confirmed only after the statement has run; an exception leaves the block
        // before that point and is shown as a message.
        Transacao transacao(sessao.Conexao);
        Query vincular(sessao.Conexao, kSqlVincularArtigo);
        vincular.ParamByName("intMovimentoId") = movimentoId;
        vincular.ParamByName("intArtigoId") = artigo.toInt();
        // Parties 11, 12 and 15 become "{11,12,15}", a PostgreSQL array literal, so one statement
        // covers them all without a loop.
        vincular.ParamByName("partes") =
            QLatin1Char('{') + partes.join(QLatin1Char(',')) + QLatin1Char('}');
        vincular.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        vincular.Open();
        transacao.Confirmar();
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Não foi possível vincular o artigo.\r\rMensagem: ") +
                     QString::fromUtf8(e.what()));
    }
    // Runs after a failure as well, so the grid shows what the database holds and not what was
    // asked for.
    ParteMudou();
    gridPartesProcesso->setFocus();
}

// Acts on the article under the cursor of the lower grid. For number 121 and qualification "CP"
// the question reads "Desvincular o art.121-CP?", and any answer but yes leaves the link alone.
void TPaginaVincularArtigo::Desvincular() {
    if (!SqlArtigoVinculado->Active() || SqlArtigoVinculado->IsEmpty()) return;
    if (!Confirmar(
            QStringLiteral("Desvincular o art.") +
                SqlArtigoVinculado->FieldByName("strNumeroArtigo").AsString() + QLatin1Char('-') +
                SqlArtigoVinculado->FieldByName("strQualificacaoLei").AsString() + QLatin1Char('?'),
            TipoMensagem::Informacao))
        return;
    TSessao& sessao = Sessao();
    try {
        Query desvincular(sessao.Conexao, kSqlDesvincularArtigo);
        // The link's own key is read from the open query, so this must come before ParteMudou,
        // which closes it.
        desvincular.ParamByName("id") =
            SqlArtigoVinculado->FieldByName("intProcessoParteArtigoId").AsInteger();
        desvincular.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        desvincular.ExecSQL();
    } catch (const std::exception& e) {
        MensagemErro(QStringLiteral("Não foi possível desvincular o artigo.\r\rMensagem: ") +
                     QString::fromUtf8(e.what()));
    }
    ParteMudou();
}
