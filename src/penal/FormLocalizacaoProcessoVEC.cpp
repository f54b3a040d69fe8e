/*
 * Keeps the record of where an execution case's file is stored, as a history that only grows. Each
 * showing runs AbrirHistorico for the current case and district, and the query's scroll event then
 * copies the current row into the edit fields. Those fields are plain copies, not bound to the
 * query: text typed over them reaches the database only through SalvarClick, and moving to another
 * row replaces it. Saving inserts the whole set of fields as a new row and reads the history
 * again.
 */
#include "penal/FormLocalizacaoProcessoVEC.h"

#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

// Newest first, with the id breaking ties between equal times, so First() in AbrirHistorico lands
// on the latest location. The left join keeps a row in the history even when its user is not
// found.
const QString kSqlHistorico = QStringLiteral(
    "select l.intProcessoVECLocalizacaoId, l.strPredio, l.strSala, l.strEstante, l.strPrateleira,"
    " l.strCaixa, l.strObservacao, u.strUsuario, l.dtaProcessoVECLocalizacao"
    " from tblProcessoVECLocalizacao l"
    " left join tblUsuario u on u.intUsuarioId = l.intUsuarioId"
    " where l.intProcessoVECId = :intProcessoVECId and l.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by l.dtaProcessoVECLocalizacao desc, l.intProcessoVECLocalizacaoId desc");

// The time is the database's now(), so a workstation's clock has no part in it. The five place
// parameters carry the same names as the edit controls, which SalvarClick relies on.
const QString kSqlInserir = QStringLiteral(
    "insert into tblProcessoVECLocalizacao (intProcessoVECId, intMunicipioComarcaId, strPredio,"
    " strSala, strEstante, strPrateleira, strCaixa, strObservacao, intItemId, bolTipo, intUsuarioId,"
    " dtaProcessoVECLocalizacao)"
    " values (:intProcessoVECId, :intMunicipioComarcaId, :strPredio, :strSala, :strEstante,"
    " :strPrateleira, :strCaixa, :strObservacao, 0, 'P', :intUsuarioId, now())");

}  // namespace

TFormLocalizacaoProcessoVEC::TFormLocalizacaoProcessoVEC(QWidget* dono)
    : TFormBasicoProcessoVEC(dono) {
    setObjectName(QStringLiteral("FormLocalizacaoProcessoVEC"));
    setWindowTitle(QStringLiteral("Localização de Processo VEC"));
    Titulo->setText(QStringLiteral("Localização de Processo VEC"));
    resize(860, 620);
    // With Apagar hidden, the form offers no deletion: a wrong entry is answered by saving a newer
    // one.
    for (QToolButton* b : {Inserir, Imprimir, Localizar, Apagar, VEC, Processo, Calculadora})
        b->hide();
    // The history grid moves between the rows.
    ToolBar3->hide();
    SqlPrincipal->Tag = 1;

    auto* corpo = new QVBoxLayout(AreaProcesso);
    corpo->setContentsMargins(0, 0, 0, 0);
    pgLocalizacao = NovasAbas(AreaProcesso, QStringLiteral("pgLocalizacao"));
    corpo->addWidget(pgLocalizacao);
    tsLocalizacao =
        NovaAba(pgLocalizacao, QStringLiteral("tsLocalizacao"), QStringLiteral("Localização"));
    auto* g = new QGridLayout(tsLocalizacao);
    QWidget* p = tsLocalizacao;
    // Puts a label at the given column and its edit in the next one: texto(1, 2, ...) fills
    // columns 2 and 3 of row 1. The name passed here must match a parameter of kSqlInserir,
    // because the save looks the parameter up by it.
    const auto texto = [&](int linha, int coluna, const char* rotulo, const char* nome) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), p), linha, coluna);
        auto* e = new TEdit(p, QString::fromLatin1(nome));
        e->setMaxLength(100);
        g->addWidget(e, linha, coluna + 1);
        return e;
    };
    strPredio = texto(0, 0, "Prédio:", "strPredio");
    strSala = texto(0, 2, "Sala:", "strSala");
    strEstante = texto(1, 0, "Estante:", "strEstante");
    strPrateleira = texto(1, 2, "Prateleira:", "strPrateleira");
    strCaixa = texto(2, 0, "Caixa:", "strCaixa");
    g->addWidget(new QLabel(QStringLiteral("Observação:"), p), 3, 0);
    strObservacao = new TDBMemo(p, QStringLiteral("strObservacao"));
    g->addWidget(strObservacao, 3, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Usuário:"), p), 4, 0);
    lblUsuario = new QLabel(p);
    lblUsuario->setObjectName(QStringLiteral("lblUsuario"));
    g->addWidget(lblUsuario, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Data Operação:"), p), 4, 2);
    lblDataOperacao = new QLabel(p);
    lblDataOperacao->setObjectName(QStringLiteral("lblDataOperacao"));
    g->addWidget(lblDataOperacao, 4, 3);

    SqlHistorico =
        new TADOQuery(this, QStringLiteral("SqlHistorico"), Sessao().Conexao, kSqlHistorico);
    SqlHistorico->Tag = 1;
    // Ties the fields to the grid: moving to another row there refills them.
    SqlHistorico->AfterScroll = [this](TADOQuery&) { SqlHistoricoAfterScroll(); };
    grdHistorico = new TwwDBGrid(AreaProcesso, QStringLiteral("grdHistorico"));
    // Each entry is column, width and title, separated by tabs. The date is left out of the grid
    // and shows only in lblDataOperacao.
    grdHistorico->SetSelected(
        {QStringLiteral("strPredio\t15\tPrédio"), QStringLiteral("strSala\t10\tSala"),
         QStringLiteral("strEstante\t10\tEstante"), QStringLiteral("strPrateleira\t10\tPrateleira"),
         QStringLiteral("strCaixa\t10\tCaixa"), QStringLiteral("strObservacao\t30\tObservação"),
         QStringLiteral("strUsuario\t15\tUsuário")});
    grdHistorico->SetDataSource(new TDataSource(this, QStringLiteral("dsHistorico"), SqlHistorico));
    corpo->addWidget(grdHistorico, 1);
}

void TFormLocalizacaoProcessoVEC::FormShow() {
    TFormBasicoProcessoVEC::FormShow();
    AbrirHistorico();
}

// Called at each showing and after each save. The query is closed first so that it runs again with
// the case and district of the moment.
void TFormLocalizacaoProcessoVEC::AbrirHistorico() {
    SqlHistorico->Close();
    SqlHistorico->ParamByName("intProcessoVECId") = ProcessoVECId();
    SqlHistorico->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlHistorico->Open();
    SqlHistorico->First();
    // Called directly as well, so that an empty history clears the fields whether or not opening
    // it raised a scroll event.
    SqlHistoricoAfterScroll();
}

// With the query closed or without rows, each value becomes an empty text, so nothing of a case
// shown earlier stays on screen.
void TFormLocalizacaoProcessoVEC::SqlHistoricoAfterScroll() {
    const bool linha = SqlHistorico->Active() && !SqlHistorico->IsEmpty();
    const auto valor = [&](const char* coluna) {
        return linha ? SqlHistorico->FieldByName(coluna).AsString() : QString();
    };
    strPredio->setText(valor("strPredio"));
    strSala->setText(valor("strSala"));
    strEstante->setText(valor("strEstante"));
    strPrateleira->setText(valor("strPrateleira"));
    strCaixa->setText(valor("strCaixa"));
    strObservacao->setPlainText(valor("strObservacao"));
    lblUsuario->setText(valor("strUsuario"));
    lblDataOperacao->setText(linha ? SqlHistorico->FieldByName("dtaProcessoVECLocalizacao")
                                         .AsDateTime()
                                         .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                                   : QString());
}

// Inserts, never updates: changing the shelf of an older row on screen and saving adds a new row
// with all the texts shown, and the older row stays as it was. Answering no to the question writes
// nothing.
void TFormLocalizacaoProcessoVEC::SalvarClick() {
    // Salvar refuses nothing: every text may stay empty; the case is the one shown.
    if (!Confirmar(QStringLiteral("Deseja incluir um novo registro?"))) return;
    TSessao& sessao = Sessao();
    Query inserir(sessao.Conexao, kSqlInserir);
    inserir.ParamByName("intProcessoVECId") = ProcessoVECId();
    inserir.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    // The control's object name doubles as the parameter name, so renaming one of these edits
    // means renaming its parameter too.
    for (TEdit* e : {strPredio, strSala, strEstante, strPrateleira, strCaixa})
        inserir.ParamByName(e->objectName()) = e->text();
    inserir.ParamByName("strObservacao") = strObservacao->toPlainText();
    inserir.ParamByName("intUsuarioId") = sessao.UsuarioId;
    inserir.ExecSQL();
    // Brings the new row back as the current one, with the user and the server's time that the
    // insert gave it.
    AbrirHistorico();
}
