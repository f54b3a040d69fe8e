/*
 * Takes writs back from a bailiff with their outcome, and undoes returns already made. Choosing a
 * bailiff reruns two lists, the writs still out and those returned; moving in the first reloads
 * the recipients' grid, and the outcome chosen decides whether recipients can be picked there.
 * Saving gathers the input, lets the rules judge it, asks, and makes one procedure call; a success
 * reloads the lists and clears the input. Undoing makes one call for each selected row and stops
 * at the first that fails. FormShow has to run first, since it fills both choosers before the
 * lists are loaded.
 */
#include "writs/FormDevolverMandado.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "writs/DevolucaoMandadoRegras.h"
#include "writs/FormEntregarMandadoPesquisa.h"
#include "writs/FormEntregarMandadoSql.h"
#include "writs/FormSelecionarDataVaraOficial.h"
#include "writs/MesaMandados.h"
#include "writs/RelatoriosMandados.h"

namespace {

// Each entry holds field, width and heading, parted by tabs: "intPrazo\t6\tPrazo" shows intPrazo 6
// wide under the heading "Prazo".
const QStringList kColunasADevolver = {QStringLiteral("strNumeroUnico\t28\tProcesso"),
                                       QStringLiteral("intProcessoId\t9\tNº Antigo"),
                                       QStringLiteral("intMandadoId\t10\tExpediente"),
                                       QStringLiteral("intMandadoAntigoId\t12\tNº Exp. Antigo"),
                                       QStringLiteral("dtaMandadoExpedido\t18\tData Expedição"),
                                       QStringLiteral("dtaEntrega\t18\tData Entrega"),
                                       QStringLiteral("intPrazo\t6\tPrazo"),
                                       QStringLiteral("intDias\t8\tDias da Entrega"),
                                       QStringLiteral("bolMandadoUrgente\t7\tUrgente"),
                                       QStringLiteral("strMandadoHistoricoSituacao\t22\tSituação")};
const QStringList kColunasDevolvidos = {
    QStringLiteral("strNumeroUnico\t28\tProcesso"),
    QStringLiteral("intProcessoId\t9\tNº Antigo"),
    QStringLiteral("intMandadoId\t10\tExpediente"),
    QStringLiteral("intMandadoAntigoId\t12\tNº Exp. Antigo"),
    QStringLiteral("dtaMandadoExpedido\t18\tData Expedido"),
    QStringLiteral("dtaMandadoHistorico\t18\tData Histórico"),
    QStringLiteral("intPrazo\t8\tPrazo (dias)"),
    QStringLiteral("bolMandadoUrgente\t7\tUrgente"),
    QStringLiteral("strMandadoHistoricoSituacao\t22\tSituação")};
const QStringList kColunasPartes = {QStringLiteral("strNome\t40\tParte/Testemunha/Outros"),
                                    QStringLiteral("strGrupo\t16\tGrupo"),
                                    QStringLiteral("strSituacao\t14\tSituação")};

}  // namespace

TFormDevolverMandado::TFormDevolverMandado(QWidget* dono) : TFormBasico(dono) {
    setObjectName(QStringLiteral("FormDevolverMandado"));
    setWindowTitle(devolucao::kTituloDevolucao);
    Titulo->setText(devolucao::kTituloDevolucao);
    resize(1000, 700);
    Inserir->hide();
    Localizar->hide();
    Consultar->hide();
    ToolBar3->hide();
    QtdRegistros->hide();
    SqlPrincipal->Tag = 1;
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });

    TSessao& sessao = Sessao();
    // The queries get their SQL and the session's connection here; opening them is left to
    // FormShow, AtualizarListas and AbrirPartes, which set the parameters first where there are
    // any.
    auto consulta = [this, &sessao](const char* nome, const QString& sql) {
        auto* q = new TADOQuery(this, QString::fromLatin1(nome), sessao.Conexao, sql);
        q->Tag = 1;
        return q;
    };
    SqlOficial = consulta("SqlOficial", sqlentrega::kOficiais);
    SqlADevolver = consulta("SqlADevolver", sqlentrega::kADevolver);
    SqlDevolvido = consulta("SqlDevolvido", sqlentrega::kDevolvidosHoje);
    SqlResultado = consulta("SqlResultado", sqlentrega::kResultados);
    SqlParte = consulta("SqlParte", sqlentrega::kDestinatarios);
    // Ties the recipients to the current writ: moving to another row reruns SqlParte for it.
    SqlADevolver->AfterScroll = [this](TADOQuery&) { AbrirPartes(); };

    auto* corpo = new QGridLayout(AreaCliente);
    intOficialJusticaId = mesamandados::OficialNoTopo(AreaCliente, corpo);
    connect(intOficialJusticaId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { AtualizarListas(); });

    pesquisaRapida = new TPesquisaMandado(AreaCliente, *Eventos, true);
    pesquisaRapida->Lista = [this] { return static_cast<Query*>(SqlADevolver); };
    // A search needs rows to look through, so a list not yet open is loaded for the chosen bailiff
    // first.
    pesquisaRapida->AntesDePesquisar = [this] {
        if (!SqlADevolver->Active()) AtualizarListas();
    };
    connect(pesquisaRapida, &TPesquisaMandado::Encontrado, this,
            [this] { dbgMandadoExpedido->setFocus(); });
    corpo->addWidget(pesquisaRapida, 0, 1, 2, 2);

    // The flag varias is false for the writs to return, because SalvarClick works on the current
    // record alone, and true for the two grids whose selected rows are collected by Linhas.
    auto grade = [this](const QString& nome, const QString& titulo, TADOQuery* q,
                        const QStringList& colunas, bool varias) {
        return mesamandados::Grade(AreaCliente, nome, titulo,
                                   new TDataSource(this, QStringLiteral("Ds") + nome, q), colunas,
                                   varias);
    };
    // The helper hands back a pair: the titled group, which goes into the layout, and the grid
    // inside it, which the form keeps.
    auto [grpADevolver, aDevolver] =
        grade(QStringLiteral("dbgMandadoExpedido"), QStringLiteral("Documentos Recebidos:"),
              SqlADevolver, kColunasADevolver, false);
    dbgMandadoExpedido = aDevolver;
    corpo->addWidget(grpADevolver, 2, 0, 1, 3);

    intMandadoHistoricoSituacaoId =
        mesamandados::Escolha(AreaCliente, QStringLiteral("intMandadoHistoricoSituacaoId"),
                              QStringLiteral("intMandadoHistoricoSituacaoId"),
                              QStringLiteral("strMandadoHistoricoSituacao\t40\tSituação"));
    connect(intMandadoHistoricoSituacaoId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { SituacaoMudou(); });
    QLabel* rotuloSituacao =
        Rotulo(AreaCliente, QStringLiteral("lblSituacao"), QStringLiteral("Situação:"));
    rotuloSituacao->setBuddy(intMandadoHistoricoSituacaoId);
    strMandadoHistorico = new TMemo(AreaCliente, QStringLiteral("strMandadoHistorico"));
    QLabel* rotuloObs =
        Rotulo(AreaCliente, QStringLiteral("lblObservacao"), QStringLiteral("Observação:"));
    rotuloObs->setBuddy(strMandadoHistorico);
    auto* dados = new QVBoxLayout;
    dados->addWidget(rotuloSituacao);
    dados->addWidget(intMandadoHistoricoSituacaoId);
    dados->addWidget(rotuloObs);
    dados->addWidget(strMandadoHistorico, 1);
    corpo->addLayout(dados, 3, 0);
    auto [grpPartes, partes] =
        grade(QStringLiteral("grdMandadoParte"), QStringLiteral("Partes vinculadas ao mandado:"),
              SqlParte, kColunasPartes, true);
    grdMandadoParte = partes;
    corpo->addWidget(grpPartes, 3, 1, 1, 2);

    auto [grpDevolvidos, devolvidos] =
        grade(QStringLiteral("dbgMandadoDevolvido"), QStringLiteral("Documentos Devolvidos:"),
              SqlDevolvido, kColunasDevolvidos, true);
    dbgMandadoDevolvido = devolvidos;
    corpo->addWidget(grpDevolvidos, 4, 0, 1, 3);
    corpo->setRowStretch(2, 3);
    corpo->setRowStretch(3, 2);
    corpo->setRowStretch(4, 2);
    // Sets the first state of the recipients' grid while no outcome is chosen; it must come after
    // grdMandadoParte is created, as it enables and styles that grid.
    SituacaoMudou();
}

// The order matters: the bailiffs are loaded and one is put in the chooser, starting from
// OficialInicial, before AtualizarListas reads the choice to fill the lists.
void TFormDevolverMandado::FormShow() {
    TFormBasico::FormShow();
    mesamandados::AbrirOficiais(*SqlOficial, *intOficialJusticaId, Sessao(), OficialInicial);
    SqlResultado->Close();
    SqlResultado->Open();
    intMandadoHistoricoSituacaoId->DefinirConsulta(*SqlResultado);
    pesquisaRapida->Reiniciar();
    AtualizarListas();
}

// toInt gives 0 for an empty value, so with no bailiff chosen the lists are asked for bailiff 0.
int TFormDevolverMandado::OficialEscolhido() const {
    return intOficialJusticaId->LookupValue().toInt();
}

// Both lists are rerun together so that a writ just returned, or taken back, leaves one and shows
// up in the other. The recipients are reloaded explicitly at the end, so they match the first writ
// even if moving to it raises no scroll. Apagar is enabled only while there is a return to undo.
void TFormDevolverMandado::AtualizarListas() {
    CursorEspera ampulheta;
    sqlentrega::ReabrirListasDoOficial({SqlADevolver, SqlDevolvido}, OficialEscolhido());
    SqlADevolver->First();
    AbrirPartes();
    // A row selected in the former list could now stand for another return, and ApagarClick goes
    // by row position.
    dbgMandadoDevolvido->clearSelection();
    Apagar->setEnabled(!SqlDevolvido->IsEmpty());
}

// Reruns the recipients' query for the current writ. With the list closed or empty it runs with
// writ 0 instead of being skipped, so the grid doesn't go on showing the recipients of the writ
// that was current before.
void TFormDevolverMandado::AbrirPartes() {
    SqlParte->Close();
    SqlParte->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlParte->ParamByName("intMandadoId") =
        SqlADevolver->Active() && !SqlADevolver->IsEmpty()
            ? SqlADevolver->FieldByName("intMandadoId").AsInteger()
            : 0;
    SqlParte->Open();
    grdMandadoParte->clearSelection();
}

// Runs on each change of outcome, and also from the constructor and Terminar. Leaving the outcome
// that chooses recipients drops the selection, so coming back to it starts with nobody chosen and
// no forgotten row is sent.
void TFormDevolverMandado::SituacaoMudou() {
    // Only the outcome that serves the recipients chosen opens their grid.
    const bool escolhe =
        devolucao::SituacaoEscolheIntimados(intMandadoHistoricoSituacaoId->LookupValue().toInt());
    grdMandadoParte->setEnabled(escolhe);
    grdMandadoParte->setStyleSheet(escolhe ? QStringLiteral("background-color: white;")
                                           : QStringLiteral("background-color: lightgray;"));
    if (!escolhe) grdMandadoParte->clearSelection();
}

// Gives the selected rows as zero-based numbers in ascending order, because Qt doesn't promise any
// order: rows picked as 5, 1, 3 come back as 1, 3, 5. Callers add 1 to get the record number.
QList<int> TFormDevolverMandado::Linhas(const QTableView& grade) {
    QList<int> linhas;
    for (const QModelIndex& i : grade.selectionModel()->selectedRows()) linhas.append(i.row());
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

// Runs after a successful return and also when the question is answered no. A refusal or a failed
// call doesn't come through here, so the outcome and observation typed stay for another try.
void TFormDevolverMandado::Terminar() {
    AtualizarListas();
    strMandadoHistorico->clear();
    intMandadoHistoricoSituacaoId->SetLookupValue(QString());
    SituacaoMudou();
}

// Returns the current writ. The steps go from cheap to final: collect, let the rules refuse, ask
// the user, then call the procedure; nothing is sent before the answer to the question.
void TFormDevolverMandado::SalvarClick() {
    devolucao::DadosDevolucao dados;
    dados.HaMandado = SqlADevolver->Active() && !SqlADevolver->IsEmpty();
    dados.Situacao = intMandadoHistoricoSituacaoId->LookupValue().toInt();
    dados.NomeSituacao = intMandadoHistoricoSituacaoId->DisplayValue();
    QStringList partes;
    // Recipients are read only for the outcome that chooses them; for the others the list stays
    // empty and PartesSelecionadas is 0.
    if (devolucao::SituacaoEscolheIntimados(dados.Situacao))
        for (const int linha : Linhas(*grdMandadoParte)) {
            // Grid rows count from 0 and records from 1, so row 0 is record 1.
            SqlParte->setRecNo(linha + 1);
            partes << SqlParte->FieldByName("intMandadoParteId").AsString();
        }
    dados.PartesSelecionadas = static_cast<int>(partes.size());
    // The rules also learn through HaMandado whether there is a writ at all, so they answer before
    // the current record is read below.
    if (const std::optional<Recusa> recusa = devolucao::RecusaDevolucao(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    // Both numbers are read once, so the writ named in the question is the same one sent to the
    // procedure.
    const int mandado = SqlADevolver->FieldByName("intMandadoId").AsInteger();
    const int processo = SqlADevolver->FieldByName("intProcessoId").AsInteger();
    if (!Confirmar(devolucao::PerguntaDevolver(mandado, processo))) {
        Terminar();
        return;
    }
    Query chamada(Sessao().Conexao, sqlentrega::kDevolver);
    chamada.ParamByName("intMandadoId") = mandado;
    chamada.ParamByName("intOficialJusticaId") = OficialEscolhido();
    chamada.ParamByName("intMandadoHistoricoSituacaoId") = dados.Situacao;
    chamada.ParamByName("strMandadoHistorico") = strMandadoHistorico->toPlainText();
    // The recipients travel as the text of a database array: ids 12 and 15 become {12,15}, and
    // none becomes {}.
    chamada.ParamByName("intPartes") = u'{' + partes.join(u',') + u'}';
    chamada.ParamByName("intUsuarioId") = Sessao().UsuarioId;
    RespostaProcedimento r;
    {
        // The inner block ends the wait cursor with the call, before a message can open and wait
        // for the user.
        CursorEspera ampulheta;
        r = ChamarProcedimento(chamada, {"interro", "msg"});
    }
    // Two kinds of failure are told apart: a call that didn't go through gets a fixed text, while
    // an answer that isn't Ok gets a message built from the procedure's own code and text.
    if (r.falhou) {
        MensagemErro(QStringLiteral("Erro ao devolver o mandado para o oficial de justiça"));
        return;
    }
    if (!r.Ok()) {
        // The lists stay as they were.
        MensagemErro(devolucao::MensagemFalhaDevolucao(r.erro, r.mensagem));
        return;
    }
    Terminar();
}

// Takes the selected returns back. The ids are collected before the question and the calls, so the
// loop that writes depends neither on the grid's selection nor on the query's position.
void TFormDevolverMandado::ApagarClick() {
    if (!SqlDevolvido->Active() || SqlDevolvido->IsEmpty()) return;
    QList<int> historicos;
    for (const int linha : Linhas(*dbgMandadoDevolvido)) {
        SqlDevolvido->setRecNo(linha + 1);
        historicos.append(SqlDevolvido->FieldByName("intMandadoHistoricoId").AsInteger());
    }
    if (historicos.isEmpty()) return;
    if (!Confirmar(devolucao::kPerguntaExcluirDevolucao)) return;
    // Each return is its own call, with no transaction around them here. If the second of three is
    // refused, the first has already been sent and the third isn't tried.
    for (const int historico : historicos) {
        Query chamada(Sessao().Conexao, sqlentrega::kCancelarDevolucao);
        chamada.ParamByName("intMandadoHistoricoId") = historico;
        chamada.ParamByName("intUsuarioId") = Sessao().UsuarioId;
        const RespostaProcedimento r = ChamarProcedimento(chamada, {"interro", "msg"});
        if (!r.Ok()) {
            MostrarRecusa(r);
            break;
        }
    }
    // Also runs after a refusal, so the lists show what the calls before it changed.
    AtualizarListas();
}

// Drives the reports' filter form in code without showing it: prepares the report type, runs its
// FormShow, overwrites the filters with the user's registry and the chosen bailiff, and presses
// its print button. The filters are set after FormShow so that its own setup can't replace them.
void TFormDevolverMandado::ImprimirClick() {
    TSessao& sessao = Sessao();
    auto filtro = std::make_unique<TFormSelecionarDataVaraOficial>(this);
    filtro->PrepararTipo(relatorio_mandados::kEntreguesAoOficial,
                         QStringLiteral("EXPEDIENTES ENTREGUES AO OFICIAL DE JUSTIÇA"));
    // Without a function set here the filter keeps its own way of showing the report.
    if (MostrarRelatorio) filtro->Mostrar = MostrarRelatorio;
    filtro->FormShow();
    filtro->CkSecretaria->setChecked(false);
    filtro->intSecretariaId->SetLookupValue(QString::number(sessao.CartorioId));
    filtro->ckOficial->setChecked(false);
    filtro->intOficialJusticaId->SetLookupValue(QString::number(OficialEscolhido()));
    filtro->rdBtnTodos->setChecked(true);
    // The range is kept wide so that the date doesn't narrow the list: from 1 January 1970 to this
    // time tomorrow, so printing on 10 March at 14:00 ends on 11 March at 14:00.
    filtro->DataInicial->SetDate(QDateTime(QDate(1970, 1, 1), QTime(0, 0)));
    filtro->DataFinal->SetDate(QDateTime::currentDateTime().addDays(1));
    filtro->btnImprimirClick();
}
