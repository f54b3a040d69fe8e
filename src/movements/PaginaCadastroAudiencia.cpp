/*
 * Builds the form that edits one hearing and decides which of its fields accept input. The
 * constructor lays out the controls, DefinirJuizes and DefinirReferencias give the combos their
 * queries, and MostrarLinha copies a row into the fields. AjustarEdicaoPorSituacao and
 * AjustarPelaSituacao then read the situation back from its combo, so they belong after
 * MostrarLinha. Both write the enabled state of dtaRealizada and intPessoasOuvidas, so the later
 * call decides there. A change of hearing type drives the conciliator's fields through a signal.
 */
#include "movements/PaginaCadastroAudiencia.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "framework/ConfProcesso.h"
#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/Sessao.h"
#include "movements/AudienciaRegras.h"
#include "movements/AudienciaSql.h"
#include "movements/DataHoraAudiencia.h"
#include "platform/db/Query.h"

namespace {

// Takes an initializer list so that a group of different control types can be switched in one
// call; the pointers are used unchecked and must not be null.
void Habilitar(std::initializer_list<QWidget*> controles, bool sim) {
    for (QWidget* c : controles) c->setEnabled(sim);
}

}  // namespace

TPaginaCadastroAudiencia::TPaginaCadastroAudiencia(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("tsCadastrar"));
    QWidget* t = this;
    auto* grade = new QGridLayout(t);
    // The two ids stay out of the grid and hidden: they only travel with the visible fields,
    // filled by MostrarLinha.
    intAudienciaId = new TwwDBEdit(t, QStringLiteral("intAudienciaId"));
    intAudienciaId->hide();
    intMovimentoId = new TwwDBEdit(t, QStringLiteral("intMovimentoId"));
    intMovimentoId->hide();
    intJuizId = new TwwDBLookupCombo(t, QStringLiteral("intJuizId"));
    LinhaRotulada(grade, 0, 0, Rotulo(t, QStringLiteral("lblJuiz"), QStringLiteral("Juiz:")),
                  intJuizId);
    intTipoAudienciaId = new TwwDBLookupCombo(t, QStringLiteral("intTipoAudienciaId"));
    LinhaRotulada(grade, 1, 0,
                  Rotulo(t, QStringLiteral("lblTipo"), QStringLiteral("Tipo da Audiência:")),
                  intTipoAudienciaId);
    pnlConciliad = new QFrame(t);
    pnlConciliad->setObjectName(QStringLiteral("pnlConciliad"));
    auto* linha = new QHBoxLayout(pnlConciliad);
    // Without the zeroed margins the conciliator's row would sit inset from the other rows of the
    // grid.
    linha->setContentsMargins(0, 0, 0, 0);
    lblConciliador =
        Rotulo(pnlConciliad, QStringLiteral("lblConciliador"), QStringLiteral("Conciliador:"));
    intConciliadorId = new TwwDBLookupCombo(pnlConciliad, QStringLiteral("intConciliadorId"));
    intConciliadorId->Selected = {QStringLiteral("strConciliador\t30\tConciliador"),
                                  QStringLiteral("strEndereco\t30\tEndereço"),
                                  QStringLiteral("strBairro\t15\tBairro")};
    linha->addWidget(lblConciliador);
    linha->addWidget(intConciliadorId, 1);
    grade->addWidget(pnlConciliad, 2, 0, 1, 4);
    dtaDesignada = new TwwDBEdit(t, QStringLiteral("dtaDesignada"));
    // With an input mask, QLineEdit keeps the mask's separators in text(), so a date left blank
    // need not read as an empty string.
    dtaDesignada->setInputMask(data_hora_audiencia::kMascaraDataHora);
    LinhaRotulada(grade, 3, 0,
                  Rotulo(t, QStringLiteral("lblDesignada"), QStringLiteral("Data/Hora Designada:")),
                  dtaDesignada);
    dtaRealizada = new TwwDBEdit(t, QStringLiteral("dtaRealizada"));
    dtaRealizada->setInputMask(data_hora_audiencia::kMascaraDataHora);
    LinhaRotulada(grade, 3, 2,
                  Rotulo(t, QStringLiteral("lblRealizada"), QStringLiteral("Data/Hora Realizada:")),
                  dtaRealizada);
    intPessoasASeremOuvidas = new TSpinEdit(t, QStringLiteral("intPessoasASeremOuvidas"));
    intPessoasOuvidas = new TSpinEdit(t, QStringLiteral("intPessoasOuvidas"));
    for (TSpinEdit* s : {intPessoasASeremOuvidas, intPessoasOuvidas}) s->setRange(0, 999999);
    LinhaRotulada(
        grade, 4, 0,
        Rotulo(t, QStringLiteral("lblASeremOuvidas"), QStringLiteral("Pessoas a serem ouvidas:")),
        intPessoasASeremOuvidas);
    LinhaRotulada(grade, 4, 2,
                  Rotulo(t, QStringLiteral("lblOuvidas"), QStringLiteral("Pessoas ouvidas:")),
                  intPessoasOuvidas);
    strLocal = new TwwDBEdit(t, QStringLiteral("strLocal"));
    // Upper-cases the place as it is typed: "sala 2" becomes "SALA 2". textEdited fires for the
    // user's edits but not for setText, so the handler does not call itself and a stored place
    // shown by MostrarLinha keeps its case. setText moves the cursor to the end, hence the saved
    // position; without it, typing in the middle of the text would jump.
    connect(strLocal, &QLineEdit::textEdited, strLocal, [this](const QString& texto) {
        const int cursor = strLocal->cursorPosition();
        strLocal->setText(texto.toUpper());
        strLocal->setCursorPosition(cursor);
    });
    LinhaRotulada(grade, 5, 0, Rotulo(t, QStringLiteral("lblLocal"), QStringLiteral("Local:")),
                  strLocal);
    intAudienciaSituacaoId = new TwwDBLookupCombo(t, QStringLiteral("intAudienciaSituacaoId"));
    LinhaRotulada(grade, 5, 2,
                  Rotulo(t, QStringLiteral("lblSituacao"), QStringLiteral("Situação:")),
                  intAudienciaSituacaoId);
    strObservacao = new TMemo(t, QStringLiteral("strObservacao"));
    LinhaRotulada(
        grade, 6, 0,
        Rotulo(t, QStringLiteral("lblObservacao"), QStringLiteral("Observação / Justificativa:")),
        strObservacao);
    intProcessoDocumentoId = new TwwDBLookupCombo(t, QStringLiteral("intProcessoDocumentoId"));
    intProcessoDocumentoId->Selected = {QStringLiteral("strTitulo\t40\tTítulo"),
                                        QStringLiteral("dtaProcessoDocumento\t10\tData")};
    LinhaRotulada(grade, 7, 0,
                  Rotulo(t, QStringLiteral("lblDocumento"), QStringLiteral("Documento:")),
                  intProcessoDocumentoId);
    ConstruirBotoes(grade);
    // Spare width goes to columns 1 and 3 and spare height to row 6, where the remark is.
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);
    grade->setRowStretch(6, 1);
    // A combo with no LookupField yet takes its own object name, so intJuizId looks up by
    // "intJuizId". Renaming one of these objects therefore also changes its lookup field.
    for (TwwDBLookupCombo* c : {intJuizId, intTipoAudienciaId, intAudienciaSituacaoId,
                                intConciliadorId, intProcessoDocumentoId})
        if (c->LookupField.isEmpty()) c->LookupField = c->objectName();
    // Connected last, when the conciliator's label and combo that the handler touches already
    // exist.
    connect(intTipoAudienciaId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intTipoAudienciaIdChange(); });
}

// Fills row 8 across all four columns. No click is connected here; the buttons are public members
// for the owner to connect.
void TPaginaCadastroAudiencia::ConstruirBotoes(QGridLayout* grade) {
    auto* botoes = new QHBoxLayout();
    btnCadastrarDocumento = new QPushButton(QStringLiteral("Cadastrar Documento"), this);
    btnCadastrarDocumento->setObjectName(QStringLiteral("btnCadastrarDocumento"));
    btnVisualizarDocumento = new QPushButton(QStringLiteral("Visualizar Documento"), this);
    btnVisualizarDocumento->setObjectName(QStringLiteral("btnVisualizarDocumento"));
    btnSentencas = new QPushButton(QStringLiteral("Sentenças"), this);
    btnSentencas->setObjectName(QStringLiteral("btnSentencas"));
    // Nothing in this class shows the button again; that is left to whoever holds the page.
    btnSentencas->hide();
    botoes->addWidget(btnCadastrarDocumento);
    botoes->addWidget(btnVisualizarDocumento);
    botoes->addStretch(1);
    botoes->addWidget(btnSentencas);
    grade->addLayout(botoes, 8, 0, 1, 4);
}

// Kept apart from DefinirReferencias, so the judges can be replaced without touching the other
// three lists.
void TPaginaCadastroAudiencia::DefinirJuizes(const Query& juizes) {
    intJuizId->DefinirConsulta(juizes);
}

void TPaginaCadastroAudiencia::DefinirReferencias(const Query& tipos, const Query& situacoes,
                                                  const Query& conciliadores) {
    intTipoAudienciaId->DefinirConsulta(tipos);
    intAudienciaSituacaoId->DefinirConsulta(situacoes);
    intConciliadorId->DefinirConsulta(conciliadores);
}

// Fills the fields only; it calls neither of the two methods that adjust them to the situation, so
// the caller must do that afterwards.
void TPaginaCadastroAudiencia::MostrarLinha(const Query& q) {
    intAudienciaId->setText(q.FieldByName("intAudienciaId").AsString());
    intMovimentoId->setText(q.FieldByName("intMovimentoId").AsString());
    intJuizId->SetLookupValue(q.FieldByName("intJuizId").AsString());
    // The type goes in before the conciliator: a type other than 101 makes
    // intTipoAudienciaIdChange clear the conciliator, and in the opposite order that could wipe
    // the value just taken from the row.
    intTipoAudienciaId->SetLookupValue(q.FieldByName("intTipoAudienciaId").AsString());
    intConciliadorId->SetLookupValue(q.FieldByName("intConciliadorId").AsString());
    dtaDesignada->setText(data_hora_audiencia::TextoDataHora(q.FieldByName("dtaDesignada")));
    dtaRealizada->setText(data_hora_audiencia::TextoDataHora(q.FieldByName("dtaRealizada")));
    intPessoasASeremOuvidas->setValue(q.FieldByName("intPessoasASeremOuvidas").AsInteger());
    intPessoasOuvidas->setValue(q.FieldByName("intPessoasOuvidas").AsInteger());
    strLocal->setText(q.FieldByName("strLocal").AsString());
    intAudienciaSituacaoId->SetLookupValue(q.FieldByName("intAudienciaSituacaoId").AsString());
    strObservacao->setPlainText(q.FieldByName("strObservacao").AsString());
}

bool TPaginaCadastroAudiencia::AjustarEdicaoPorSituacao() {
    // An empty or non-numeric lookup value gives 0 here.
    const int situacao = intAudienciaSituacaoId->LookupValue().toInt();
    // An open exceptional period lifts the lock whatever the situation; otherwise
    // audiencia::SituacaoFinal decides.
    const bool travada = !Sessao().PeriodoExcepcionalAberto && audiencia::SituacaoFinal(situacao);
    Habilitar({intJuizId, intTipoAudienciaId, dtaDesignada, dtaRealizada, strLocal,
               intAudienciaSituacaoId, strObservacao, intProcessoDocumentoId},
              !travada);
    // The two counts need one condition more than the other fields: where EhTurmaRecursal holds
    // they stay disabled even in an unlocked hearing.
    const bool contagens = !travada && !Sessao().ObterConfProcesso().EhTurmaRecursal();
    Habilitar({intPessoasASeremOuvidas, intPessoasOuvidas}, contagens);
    return travada;
}

// Situation 104 is the one that opens the date held and the number of people heard; any other
// disables both. The deadline is then read from the database on every call, and the notice is
// returned rather than shown, so displaying it is up to the caller.
QString TPaginaCadastroAudiencia::AjustarPelaSituacao() {
    const int situacao = intAudienciaSituacaoId->LookupValue().toInt();
    dtaRealizada->setEnabled(situacao == 104);
    intPessoasOuvidas->setEnabled(situacao == 104 &&
                                  !Sessao().ObterConfProcesso().EhTurmaRecursal());
    Query q(Sessao().Conexao, audiencia_sql::kSqlSituacaoPrazo);
    q.ParamByName("intAudienciaSituacaoId") = situacao;
    q.Open();
    // A notice needs a row for the situation, a deadline other than zero, a situation to follow it
    // and a hearing type already chosen. With a deadline of 5 the text says "prazo de 5 dias" and
    // ends with the name of the following situation; with a deadline of 0 there is no notice.
    if (!q.IsEmpty() && q.FieldByName("intPrazoAtualizacao").AsInteger() != 0 &&
        !q.FieldByName("StrSituacaoAposPrazo").AsString().isEmpty() &&
        !intTipoAudienciaId->LookupValue().isEmpty()) {
        return QStringLiteral(
                   "Esta situação de audiência requer que a audiência seja atualizada no "
                   "prazo de ") +
               q.FieldByName("intPrazoAtualizacao").AsString() +
               QStringLiteral(
                   " dias, após a data designada. \rApós esse prazo, a situação da "
                   "audiência será alterada automaticamente para ") +
               q.FieldByName("StrSituacaoAposPrazo").AsString();
    }
    intProcessoDocumentoId->setEnabled(situacao == 104);
    return {};
}

void TPaginaCadastroAudiencia::intTipoAudienciaIdChange() {
    // The lookup value is compared as text, so an empty type counts as not being 101.
    const bool conciliacao = intTipoAudienciaId->LookupValue() == QStringLiteral("101");
    intConciliadorId->setEnabled(conciliacao && !Sessao().ObterConfProcesso().EhTurmaRecursal());
    lblConciliador->setEnabled(conciliacao);
    // Drops a conciliator chosen under type 101, so that none remains in the disabled combo to be
    // read along with another type.
    if (!conciliacao) intConciliadorId->SetLookupValue({});
}
