/*
 * Records the consolidation of one of the district's requests and offers to print it. FormCreate
 * fills the two lookups from queries bound to the session's district. btnConsolidarClick then
 * passes the fields through the rules in comissarios, checks the diligences in the database and
 * inserts the row. The insert tests the district again and a database constraint reports a
 * duplicate, so the form can work from a request list that has gone stale. After an insert
 * attempt, whether it succeeds or throws ErroBanco, that list is queried again.
 */
#include "writs/FormSolicitacaoConsolidada.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "writs/ComissariosRegras.h"
#include "writs/FormRelSolicitacaoConsolidada.h"

namespace {

// The district's requests still without their consolidation.
const QString kSqlSolicitacoes = QStringLiteral(
    "select s.intSolicitacaoId,"
    " s.intSolicitacaoId::text || ' - ' || s.strDescricaoSolicitacaoCurta as Descricao"
    " from tblCMJSolicitacao s"
    " where s.intMunicipioComarcaId = :intMunicipioComarcaId"
    " and not exists (select from tblCMJSolicitacaoConsolidada c"
    " where c.intSolicitacaoId = s.intSolicitacaoId)"
    " order by s.intSolicitacaoId limit 1000");

// The judges of the district's courts in the situations that consolidate,
// each once however many such links he has.
const QString kSqlJuizes = QStringLiteral(
    "select j.intJuizId, j.strJuiz from tblJuiz j"
    " where exists (select from tblVaraJuiz vj where vj.intJuizId = j.intJuizId"
    " and vj.intMunicipioComarcaId = :intMunicipioComarcaId"
    " and vj.intTipoSituacaoJuizId in (11, 12))"
    " order by j.strJuiz");

// Counts what a request still lacks. The left joins repeat a diligence for its destinations and
// their commissioners, hence the distinct in the first count. A diligence without destination
// still gives one row, with a null destination id. For example, one diligence with no destination
// and another with two, only one of which has a commissioner, give 2, 1 and 1. A request with no
// diligences gives three zeros.
const QString kSqlDiligencias = QStringLiteral(
    "select count(distinct dil.intDiligenciaId) as diligencias,"
    " count(*) filter (where dd.intDiligenciaDestinoId is null) as semdestino,"
    " count(*) filter (where dd.intDiligenciaDestinoId is not null"
    " and ddcom.intComissarioJusticaId is null) as semcomissario"
    " from tblCMJDiligencia dil"
    " left join tblCMJDiligenciaDestino dd on dd.intDiligenciaId = dil.intDiligenciaId"
    " left join tblCMJDiligenciaDestinoComissario ddcom"
    " on ddcom.intDiligenciaDestinoId = dd.intDiligenciaDestinoId"
    " where dil.intSolicitacaoId = :intSolicitacaoId");

// Inserts from a select so that a request outside the session's district matches no row: nothing
// is written and the returning clause gives an empty result instead of an error.
// btnConsolidarClick tells the two outcomes apart by that.
const QString kSqlInserir = QStringLiteral(
    "insert into tblCMJSolicitacaoConsolidada (intSolicitacaoId, dtaConsolidacao,"
    " strObservacaoJuiz, bolAprovado, intJuizId, dtaLogInclusao)"
    " select s.intSolicitacaoId, :dtaConsolidacao, :strObservacaoJuiz, :bolAprovado, :intJuizId,"
    " localtimestamp from tblCMJSolicitacao s where s.intSolicitacaoId = :intSolicitacaoId"
    " and s.intMunicipioComarcaId = :intMunicipioComarcaId"
    " returning intSolicitacaoConsolidadaId");

const QString kJaConsolidada = QStringLiteral("Solicitação já consolidada.");

}  // namespace

// Builds the widgets and connects the buttons. The two queries only get their SQL here; they stay
// closed until FormCreate binds the district and opens them.
TFormSolicitacaoConsolidada::TFormSolicitacaoConsolidada(QWidget* dono) : TFormModelo(dono) {
    setWindowTitle(QStringLiteral("Gerar Solicitação Consolidada"));
    Titulo->setText(QStringLiteral("Gerar Solicitação Consolidada"));
    resize(560, 400);
    TSessao& sessao = Sessao();
    qrySolicitacao = new TADOQuery(this, QStringLiteral("qrySolicitacao"), sessao.Conexao);
    qrySolicitacao->Tag = 1;
    qrySolicitacao->setSql(kSqlSolicitacoes);
    qryJuiz = new TADOQuery(this, QStringLiteral("qryJuiz"), sessao.Conexao);
    qryJuiz->Tag = 1;
    qryJuiz->setSql(kSqlJuizes);

    auto* grade = new QGridLayout(AreaCliente);
    intSolicitacaoId = new TwwDBLookupCombo(AreaCliente, QStringLiteral("intSolicitacaoId"));
    intSolicitacaoId->LookupField = QStringLiteral("intSolicitacaoId");
    intSolicitacaoId->Selected = {QStringLiteral("Descricao\t50\tDescricao")};
    grade->addWidget(
        Rotulo(AreaCliente, QStringLiteral("lblSolicitacao"), QStringLiteral("Solicitação")), 0, 0);
    grade->addWidget(intSolicitacaoId, 0, 1, 1, 2);
    strObservacaoJuiz = new TMemo(AreaCliente, QStringLiteral("strObservacaoJuiz"));
    grade->addWidget(
        Rotulo(AreaCliente, QStringLiteral("lblObservacao"), QStringLiteral("Observação do Juiz")),
        1, 0);
    grade->addWidget(strObservacaoJuiz, 1, 1, 1, 2);
    IntJuizId = new TwwDBLookupCombo(AreaCliente, QStringLiteral("IntJuizId"));
    IntJuizId->LookupField = QStringLiteral("intJuizId");
    IntJuizId->Selected = {QStringLiteral("strJuiz\t40\tNome do Juiz")};
    grade->addWidget(Rotulo(AreaCliente, QStringLiteral("lblJuiz"), QStringLiteral("Juiz")), 2, 0);
    grade->addWidget(IntJuizId, 2, 1, 1, 2);
    rgAprovado = new TwwRadioGroup(AreaCliente, QStringLiteral("rgAprovado"));
    rgAprovado->setTitle(QStringLiteral("Aprovado"));
    rgAprovado->SetItems({QStringLiteral("Sim"), QStringLiteral("Não")});
    // The values run parallel to the items, but btnConsolidarClick decides by index, where 1 is
    // "Não". Reordering the items means changing that test too.
    rgAprovado->SetValues({QStringLiteral("S"), QStringLiteral("N")});
    rgAprovado->SetEmLinha(true);
    grade->addWidget(rgAprovado, 3, 1);
    auto* grpData = new QGroupBox(QStringLiteral("Data da Consolidação"), AreaCliente);
    grpData->setObjectName(QStringLiteral("grpDataConsolidacao"));
    auto* layoutData = new QHBoxLayout(grpData);
    dtaConsolidacao = new TwwDBDateTimePicker(grpData, QStringLiteral("dtaConsolidacao"));
    dtaConsolidacao->DisplayFormat = QStringLiteral("dd/MM/yyyy HH:mm");
    layoutData->addWidget(dtaConsolidacao);
    grade->addWidget(grpData, 3, 2);
    auto* botoes = new QHBoxLayout;
    btnConsolidar =
        BotaoTexto(AreaCliente, QStringLiteral("btnConsolidar"), QStringLiteral("Consolidar"));
    btnCancelar =
        BotaoTexto(AreaCliente, QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"));
    botoes->addStretch();
    botoes->addWidget(btnConsolidar);
    botoes->addWidget(btnCancelar);
    grade->addLayout(botoes, 4, 0, 1, 3);
    connect(btnConsolidar, &QPushButton::clicked, this, [this] { btnConsolidarClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { Close(); });

    // Set here so that Imprimir can call it without a test: calling an empty std::function throws
    // std::bad_function_call.
    MostrarRelatorio = [this](TFormRelSolicitacaoConsolidada& relatorio) {
        relatorio.Visualizar(this);
    };
}

void TFormSolicitacaoConsolidada::FormCreate() {
    TFormModelo::FormCreate();
    LimparCampos();
    ReabrirSolicitacoes();
    // The judges are read once, when the form is created, while the requests are read again after
    // each insert attempt.
    qryJuiz->Close();
    qryJuiz->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    qryJuiz->Open();
    IntJuizId->DefinirConsulta(*qryJuiz);
    // Blanked again after the list is attached, so the form opens without a judge whatever
    // attaching the query did to the combo.
    IntJuizId->SetLookupValue(QString());
}

// Gives the starting state, both at opening and after a successful consolidation: the current date
// and time, blank lookups and index 0, "Sim". The refusals and failures in btnConsolidarClick
// return before reaching it, so what the user typed survives them.
void TFormSolicitacaoConsolidada::LimparCampos() {
    strObservacaoJuiz->clear();
    dtaConsolidacao->SetDate(QDateTime::currentDateTime());
    intSolicitacaoId->SetLookupValue(QString());
    IntJuizId->SetLookupValue(QString());
    rgAprovado->SetItemIndex(0);
}

void TFormSolicitacaoConsolidada::ReabrirSolicitacoes() {
    qrySolicitacao->Close();
    qrySolicitacao->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    qrySolicitacao->Open();
    // The chosen id is saved before the combo gets the refreshed rows and put back afterwards, so
    // a failed attempt keeps the user's choice. After a success the query no longer returns that
    // request, and the LimparCampos at the end of btnConsolidarClick blanks it.
    const QString escolhida = intSolicitacaoId->LookupValue();
    intSolicitacaoId->DefinirConsulta(*qrySolicitacao);
    intSolicitacaoId->SetLookupValue(escolhida);
}

// Hands the three counts to comissarios::MotivoNaoConsolidavel, where an empty reason means the
// request may go on. Otherwise the reason is shown here, so the caller just returns on false.
bool TFormSolicitacaoConsolidada::ValidarDiligencias(int solicitacaoId) {
    Query consulta(Sessao().Conexao, kSqlDiligencias);
    consulta.ParamByName("intSolicitacaoId") = solicitacaoId;
    consulta.Open();
    comissarios::DiligenciasDaSolicitacao d;
    // Read without an IsEmpty test, because an aggregate without group by returns exactly one row
    // even for an unknown request.
    d.Diligencias = consulta.FieldByName("diligencias").AsInteger();
    d.SemDestino = consulta.FieldByName("semdestino").AsInteger();
    d.DestinosSemComissario = consulta.FieldByName("semcomissario").AsInteger();
    const QString motivo = comissarios::MotivoNaoConsolidavel(d);
    if (motivo.isEmpty()) return true;
    MensagemErro(motivo);
    return false;
}

// Tests run from the cheapest to the dearest: the field rules, the date, the query on the
// diligences and last the insert. Each of the first three shows its own message and returns with
// nothing written.
void TFormSolicitacaoConsolidada::btnConsolidarClick() {
    comissarios::DadosConsolidacao dados;
    dados.SolicitacaoId = intSolicitacaoId->LookupValue();
    dados.Observacao = strObservacaoJuiz->toPlainText();
    dados.JuizId = IntJuizId->LookupValue();
    if (const std::optional<Recusa> recusa = comissarios::RecusaConsolidacao(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    // The date is not part of DadosConsolidacao as filled above, so it is tested apart, with its
    // own message and focus.
    const QDateTime data = dtaConsolidacao->Date();
    if (!data.isValid()) {
        MensagemErro(QStringLiteral("Data da consolidação inválida"));
        dtaConsolidacao->setFocus();
        return;
    }
    // The lookup holds the id as text. It is converted only after RecusaConsolidacao has judged
    // that text, since toInt turns anything that is not a number into 0.
    const int solicitacao = dados.SolicitacaoId.toInt();
    if (!ValidarDiligencias(solicitacao)) return;
    TSessao& sessao = Sessao();
    Query inserir(sessao.Conexao, kSqlInserir);
    inserir.ParamByName("intSolicitacaoId") = solicitacao;
    inserir.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    inserir.ParamByName("dtaConsolidacao") = data;
    // The rules above saw the note as typed; it is stored without the blanks around it.
    inserir.ParamByName("strObservacaoJuiz") = dados.Observacao.trimmed();
    // Index 1 is "Não" in the constructor's item order and gives N; the starting index 0 gives S.
    inserir.ParamByName("bolAprovado") =
        rgAprovado->ItemIndex() == 1 ? QStringLiteral("N") : QStringLiteral("S");
    inserir.ParamByName("intJuizId") = dados.JuizId.toInt();
    try {
        // Opened as a query because the statement returns the new id.
        inserir.Open();
        // No row means the request is not of this district. Throwing ErroBanco sends the case
        // through the handler below, which reopens the list and shows this text after "Erro: ".
        if (inserir.IsEmpty())
            throw ErroBanco(QStringLiteral("A solicitação não é desta comarca."));
    } catch (const ErroBanco& falha) {
        // Refreshed before either message, so the list behind it is already current. The
        // constraint name tested next is in lower case, as PostgreSQL folds unquoted names;
        // renaming the constraint in the database would send duplicates to the general message.
        ReabrirSolicitacoes();
        // Consolidated meanwhile at another workstation.
        if (falha.diagnostico().restricao == u"tblcmjsolicitacaoconsolidada_solicitacao") {
            MensagemErro(kJaConsolidada);
            return;
        }
        MensagemErro(QStringLiteral("Aconteceu um erro ao consolidar a solicitação\rErro: ") +
                     falha.mensagem());
        return;
    }
    // The new row makes kSqlSolicitacoes leave this request out. Printing below uses the local id
    // and not the combo, so the refresh does not disturb it.
    ReabrirSolicitacoes();
    MensagemInformacao(QStringLiteral("Solicitação consolidada com sucesso"));
    if (Confirmar(QStringLiteral("Deseja imprimir a consolidação dessa solicitação?")))
        Imprimir(solicitacao);
    LimparCampos();
}

// The report is a local object, destroyed on return. Whatever is put in MostrarRelatorio must
// finish with it before returning and must not keep the reference.
void TFormSolicitacaoConsolidada::Imprimir(int solicitacaoId) {
    TFormRelSolicitacaoConsolidada relatorio;
    relatorio.Abrir(solicitacaoId);
    MostrarRelatorio(relatorio);
}
