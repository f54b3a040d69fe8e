/*
 * Edits the requests of the session's district and also serves as a chooser for a caller that
 * needs one. The hidden key field is the shared state: empty or 0 means a new request, a positive
 * number a saved one, and saving, deleting and choosing all go by it. Saving checks the input,
 * resolves the case number to a key, writes the row and reopens the list on it. modoEscolha_
 * changes what the form shows on opening and makes a successful save close it.
 */
#include "writs/FormSolicitacao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "writs/ComissariosRegras.h"

namespace {

// One row per diligence of the request, so that the list tells them apart.
const QString kSqlPrincipal = QStringLiteral(
    "select s.intSolicitacaoId, s.dtaSolicitacao, s.bolOrigemSolicitacao,"
    " s.strObservacaoOrigem, s.intProcessoId, s.intMunicipioComarcaId,"
    " s.strDescricaoSolicitacaoCurta as strDescSolicitacaoCurta, s.strDescricaoSolicitacao,"
    " d.strDescricaoDiligencia, p.strNumeroUnico"
    " from tblCMJSolicitacao s"
    " left join tblCMJDiligencia d on d.intSolicitacaoId = s.intSolicitacaoId"
    " and d.intMunicipioComarcaId = s.intMunicipioComarcaId"
    " left join tblProcesso p on p.intProcessoId = s.intProcessoId"
    " and p.intMunicipioComarcaId = s.intMunicipioComarcaId"
    " where s.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by s.intSolicitacaoId desc, d.intDiligenciaId limit 1000");

// The register keeps the sequence padded to seven digits; a number typed
// without its leading zeros finds it as well.
const QString kSqlProcesso = QStringLiteral(
    "select intProcessoId from tblProcesso"
    " where strNumeroUnico in (:strNumeroUnico::text, lpad(:strNumeroUnico::text, 25, '0'))"
    " and intMunicipioComarcaId = :intMunicipioComarcaId limit 1");

// The key is the identity column's, read back by the insert itself.
const QString kSqlInserir = QStringLiteral(
    "insert into tblCMJSolicitacao (dtaSolicitacao, bolOrigemSolicitacao, strObservacaoOrigem,"
    " intProcessoId, intMunicipioComarcaId, strDescricaoSolicitacaoCurta,"
    " strDescricaoSolicitacao) values (:dtaSolicitacao, :bolOrigemSolicitacao,"
    " :strObservacaoOrigem, :intProcessoId, :intMunicipioComarcaId, :strDescricaoSolicitacaoCurta,"
    " :strDescricaoSolicitacao) returning intSolicitacaoId");

// Returns the key although the caller knows it: an update that matches no row then gives an empty
// result, which Gravar reports. The district in the condition keeps a request of another district
// from being changed.
const QString kSqlAlterar = QStringLiteral(
    "update tblCMJSolicitacao set dtaSolicitacao = :dtaSolicitacao,"
    " bolOrigemSolicitacao = :bolOrigemSolicitacao, strObservacaoOrigem = :strObservacaoOrigem,"
    " intProcessoId = :intProcessoId, strDescricaoSolicitacaoCurta = :strDescricaoSolicitacaoCurta,"
    " strDescricaoSolicitacao = :strDescricaoSolicitacao"
    " where intSolicitacaoId = :intSolicitacaoId and intMunicipioComarcaId = :intMunicipioComarcaId"
    " returning intSolicitacaoId");

// One row is enough, since ApagarClick only asks whether a diligence exists.
const QString kSqlComDiligencias = QStringLiteral(
    "select 1 from tblCMJDiligencia where intSolicitacaoId = :intSolicitacaoId limit 1");

const QString kSqlApagar = QStringLiteral(
    "delete from tblCMJSolicitacao where intSolicitacaoId = :intSolicitacaoId"
    " and intMunicipioComarcaId = :intMunicipioComarcaId");

// The origins of a request: the text shown and the letter kept.
const QStringList kOrigens = {QStringLiteral("Externa\tE"), QStringLiteral("Interna\tI"),
                              QStringLiteral("Processual\tP")};

}  // namespace

// Builds the controls and sets the list's SQL without opening it. The hidden key and case fields
// are real controls because the other methods read and write their text as the record's state.
TFormSolicitacao::TFormSolicitacao(QWidget* dono) : TFormBasico(dono) {
    setWindowTitle(QStringLiteral("Solicitação"));
    Titulo->setText(QStringLiteral("Solicitação"));
    Imprimir->hide();
    Consultar->hide();
    ToolButton7->hide();

    auto* painel = new QWidget(AreaCliente);
    painel->setObjectName(QStringLiteral("pnlSolicitacao"));
    auto* grade = new QGridLayout(painel);
    intSolicitacaoId = new TwwDBEdit(painel, QStringLiteral("intSolicitacaoId"));
    intSolicitacaoId->hide();
    intProcessoId = new TwwDBEdit(painel, QStringLiteral("intProcessoId"));
    intProcessoId->hide();
    auto rotulo = [&](const char* nome, const char* texto, int linha, int coluna) {
        grade->addWidget(Rotulo(painel, QString::fromLatin1(nome), QString::fromUtf8(texto)), linha,
                         coluna);
    };
    DtaSolicitacao = new TwwDBDateTimePicker(painel, QStringLiteral("DtaSolicitacao"));
    DtaSolicitacao->DisplayFormat = QStringLiteral("dd/MM/yyyy HH:mm");
    rotulo("lblDtaSolicitacao", "Data da Solicitação", 0, 0);
    grade->addWidget(DtaSolicitacao, 0, 1);
    BolOrigemSolicitacao = new TwwDBComboBox(painel, QStringLiteral("BolOrigemSolicitacao"));
    BolOrigemSolicitacao->SetItems(kOrigens);
    // A letter, not the flag its prefix would make of it: loaded by hand.
    BolOrigemSolicitacao->Tag = 1;
    rotulo("lblBolOrigemSolicitacao", "Origem da Solicitação", 0, 2);
    grade->addWidget(BolOrigemSolicitacao, 0, 3);
    strObservacaoOrigem = new TwwDBEdit(painel, QStringLiteral("strObservacaoOrigem"));
    rotulo("lblstrObservacaoOrigem", "Observação a respeito da Origem", 1, 0);
    grade->addWidget(strObservacaoOrigem, 1, 1, 1, 3);
    strNumeroProcesso = new TMaskEdit(painel, QStringLiteral("strNumeroProcesso"));
    // Also filled by hand: MostrarNumeroProcesso writes it from strNumeroUnico, a column with
    // another name.
    strNumeroProcesso->Tag = 1;
    // A full number is 25 characters long with its separators, the same length used for padding in
    // MostrarNumeroProcesso and in the case lookup.
    strNumeroProcesso->SetEditMask(QStringLiteral("0000009-99.9999.9.99.9999;_"));
    rotulo("lblstrNumeroProcesso", "Número Único do Processo", 2, 0);
    grade->addWidget(strNumeroProcesso, 2, 1);
    // The name matches the alias that the list query gives to strDescricaoSolicitacaoCurta; the
    // grid and CampoLocalizar use the alias too, so the three must change together.
    strDescSolicitacaoCurta = new TwwDBEdit(painel, QStringLiteral("strDescSolicitacaoCurta"));
    strDescSolicitacaoCurta->setMaxLength(150);
    rotulo("lblstrDescSolicitacaoCurta", "Descrição resumida", 3, 0);
    grade->addWidget(strDescSolicitacaoCurta, 3, 1, 1, 3);
    strDescricaoSolicitacao = new TMemo(painel, QStringLiteral("strDescricaoSolicitacao"));
    strDescricaoSolicitacao->setMaximumHeight(90);
    rotulo("lblstrDescricaoSolicitacao", "Descrição da Solicitação", 4, 0);
    grade->addWidget(strDescricaoSolicitacao, 4, 1, 1, 3);
    btnSelecionar = BotaoTexto(painel, QStringLiteral("btnSelecionar"),
                               QStringLiteral("Escolher esta Solicitação"));
    btnSelecionar->hide();
    grade->addWidget(btnSelecionar, 5, 3);
    connect(btnSelecionar, &QPushButton::clicked, this, [this] { btnSelecionarClick(); });

    grpOutras = new QGroupBox(QStringLiteral("Outras solicitações"), AreaCliente);
    grpOutras->setObjectName(QStringLiteral("grpOutras"));
    auto* layoutOutras = new QVBoxLayout(grpOutras);
    dgSolicitacoes = new TwwDBGrid(grpOutras, QStringLiteral("dgSolicitacoes"));
    dgSolicitacoes->SetDataSource(DsSqlPrincipal);
    dgSolicitacoes->SetSelected({QStringLiteral("strDescSolicitacaoCurta\t35\tResumo"),
                                 QStringLiteral("strDescricaoDiligencia\t35\tDiligencia")});
    layoutOutras->addWidget(dgSolicitacoes);
    auto* layout = new QVBoxLayout(AreaCliente);
    layout->addWidget(painel);
    layout->addWidget(grpOutras, 1);

    SqlPrincipal->setSql(kSqlPrincipal);
}

void TFormSolicitacao::FormCreate() {
    TFormBasico::FormCreate();
    CampoChave = intSolicitacaoId;
    TabelaChave.clear();
    CampoLocalizar = QStringLiteral("strDescSolicitacaoCurta");
    intMunicipioComarcaId->setText(QString::number(Sessao().ComarcaId));
}

// The after-scroll step is called by hand so that the origin letter and case number of the current
// row are shown at once. In chooser mode InserirClick comes after it, and so clears what that row
// loaded.
void TFormSolicitacao::FormShow() {
    TFormBasico::FormShow();
    if (!SqlPrincipal->IsEmpty()) SqlPrincipalAfterScroll();
    // A chooser opens on a new request.
    if (modoEscolha_) InserirClick();
}

// caNone means that the close was refused and the form stays open, so the chooser mode must
// survive it. A close that goes ahead ends the mode.
void TFormSolicitacao::FormClose(TCloseAction& Action) {
    TFormBasico::FormClose(Action);
    if (Action != TCloseAction::caNone) modoEscolha_ = false;
}

// The base form runs first, then the origin letter is set by hand. Chooser mode leaves the case
// number alone; SalvarClick lifts the mode for a moment when it needs the number shown.
void TFormSolicitacao::SqlPrincipalAfterScroll() {
    TFormBasico::SqlPrincipalAfterScroll();
    if (SqlPrincipal->Active() && !SqlPrincipal->IsEmpty())
        BolOrigemSolicitacao->SetValue(
            SqlPrincipal->FieldByName("bolOrigemSolicitacao").AsString());
    if (!modoEscolha_) MostrarNumeroProcesso();
    AtualizarSelecionar();
}

// Clears the number first, so that a row without a case does not keep the previous one. The key
// comparison covers a new request: the list may still rest on an old row while the key field is
// empty, and that row's number must not appear.
void TFormSolicitacao::MostrarNumeroProcesso() {
    strNumeroProcesso->clear();
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    if (SqlPrincipal->FieldByName("intSolicitacaoId").AsString() != intSolicitacaoId->text())
        return;
    const QString numero = SqlPrincipal->FieldByName("strNumeroUnico").AsString();
    if (numero.isEmpty()) return;
    // A stored number that lacks leading zeros would slip to the left in the mask. One of 23
    // characters gets two zeros and reaches 25; one already that long is unchanged.
    strNumeroProcesso->setText(numero.rightJustified(25, u'0'));
}

// The button needs both the chooser mode and a saved request; empty text converts to 0 and hides
// it.
void TFormSolicitacao::AtualizarSelecionar() {
    btnSelecionar->setVisible(modoEscolha_ && intSolicitacaoId->text().toInt() > 0);
}

// Empties the key, which is what makes the next save an insert, along with the case and origin.
// The district and the current date and time are filled in as starting values, after the base form
// has run.
void TFormSolicitacao::InserirClick() {
    TFormBasico::InserirClick();
    btnSelecionar->hide();
    intSolicitacaoId->clear();
    intProcessoId->clear();
    strNumeroProcesso->clear();
    BolOrigemSolicitacao->SetValue(QString());
    intMunicipioComarcaId->setText(QString::number(Sessao().ComarcaId));
    DtaSolicitacao->SetDate(QDateTime::currentDateTime());
    strDescSolicitacaoCurta->setFocus();
    EsquecerDigitado();
}

// Reads the district's list again, then loads the current row by hand. A positive key is looked up
// first; 0 skips the lookup, as after a deletion. A request with several diligences has several
// rows, and any of them carries the same request fields.
void TFormSolicitacao::Reabrir(int manter) {
    SqlPrincipal->Close();
    SqlPrincipal->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlPrincipal->Open();
    if (manter > 0) SqlPrincipal->Locate("intSolicitacaoId", manter);
    if (!SqlPrincipal->IsEmpty()) SqlPrincipalAfterScroll();
}

// Nothing is written until the rules accept the text and the case number, if given, is found. Each
// refusal returns with the form still open.
void TFormSolicitacao::SalvarClick() {
    comissarios::DadosSolicitacao dados;
    dados.ResumoDescricao = strDescSolicitacaoCurta->text();
    dados.Descricao = strDescricaoSolicitacao->toPlainText();
    dados.Origem = BolOrigemSolicitacao->Value();
    if (const std::optional<Recusa> recusa = comissarios::RecusaSolicitacao(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    TSessao& sessao = Sessao();
    const QString numero = comissarios::NumeroUnicoDigitado(strNumeroProcesso->text());
    int processo = 0;
    // A blank number is allowed and leaves the case key at 0. A number not found in this district
    // is cleared and refused, so the request is not saved under a wrong case.
    if (!numero.isEmpty()) {
        Query achar(sessao.Conexao, kSqlProcesso);
        achar.ParamByName("strNumeroUnico") = numero;
        achar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        achar.Open();
        if (achar.IsEmpty()) {
            strNumeroProcesso->clear();
            strNumeroProcesso->setFocus();
            MensagemErro(comissarios::kProcessoDeOutraComarca);
            return;
        }
        processo = achar.Fields(0).AsInteger();
    }
    // Must precede Gravar, which takes the case key from this field and not from a parameter.
    intProcessoId->setText(QString::number(processo));
    // Decided before Gravar, because a successful insert fills the key field; asked afterwards,
    // the closing message would call a new request an updated one.
    const bool novo = intSolicitacaoId->text().toInt() <= 0;
    if (!Gravar(novo)) return;
    OperacaoOk = true;
    Inserir->setEnabled(true);
    Localizar->setEnabled(true);
    Fechar->setEnabled(true);
    Apagar->setText(QStringLiteral("&Apagar"));
    EsquecerDigitado();
    // SqlPrincipalAfterScroll skips the case number in chooser mode, so the mode is switched off
    // while Reabrir runs. It is put back before AtualizarSelecionar, which reads it, and before
    // the test that closes the form.
    const bool escolhendo = modoEscolha_;
    modoEscolha_ = false;  // the case number is shown again
    Reabrir(intSolicitacaoId->text().toInt());
    modoEscolha_ = escolhendo;
    AtualizarSelecionar();
    MensagemInformacao(novo ? QStringLiteral("Solicitação inserida com sucesso")
                            : QStringLiteral("Solicitação atualizada com sucesso"));
    // In chooser mode a successful save is also the choice: the key stays in its field, where
    // EscolherSolicitacao finds it once the form has closed.
    if (modoEscolha_) Close();
}

// Writes the fields as an insert or an update and returns whether a row was written. Both
// statements return the key, so one path serves the two: Open runs them and the first field is the
// key. On failure the message is shown here and the key field is unchanged.
bool TFormSolicitacao::Gravar(bool novo) {
    TSessao& sessao = Sessao();
    Query gravar(sessao.Conexao, novo ? kSqlInserir : kSqlAlterar);
    // Only the update has this parameter; the insert gets its key from the database.
    if (!novo) gravar.ParamByName("intSolicitacaoId") = intSolicitacaoId->text().toInt();
    const QDateTime data = DtaSolicitacao->Date();
    // An empty or invalid date is replaced by the current moment.
    gravar.ParamByName("dtaSolicitacao") =
        data.isValid() ? QVariant(data) : QVariant(QDateTime::currentDateTime());
    gravar.ParamByName("bolOrigemSolicitacao") = BolOrigemSolicitacao->Value();
    gravar.ParamByName("strObservacaoOrigem") = strObservacaoOrigem->text().trimmed();
    gravar.ParamByName("intProcessoId") = intProcessoId->text().toInt();
    gravar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    gravar.ParamByName("strDescricaoSolicitacaoCurta") = strDescSolicitacaoCurta->text().trimmed();
    gravar.ParamByName("strDescricaoSolicitacao") =
        strDescricaoSolicitacao->toPlainText().trimmed();
    try {
        gravar.Open();
    } catch (const ErroBanco& falha) {
        MensagemErro(falha.mensagem());
        return false;
    }
    // Expected of the update only: no request with this key exists in the district, for instance
    // because it was deleted meanwhile.
    if (gravar.IsEmpty()) {
        MensagemErro(QStringLiteral("A solicitação não foi encontrada."));
        return false;
    }
    intSolicitacaoId->setText(gravar.Fields(0).AsString());
    return true;
}

// Under a caption other than "&Apagar" the click belongs to the base form. If the caption is back
// to "&Apagar" afterwards, the chooser mode ends too, and the case number and the choose button
// are brought up to date with the record shown.
void TFormSolicitacao::ApagarClick() {
    if (Apagar->text() != QLatin1String("&Apagar")) {
        TFormBasico::ApagarClick();
        if (Apagar->text() == QLatin1String("&Apagar")) modoEscolha_ = false;
        MostrarNumeroProcesso();
        AtualizarSelecionar();
        return;
    }
    const int chave = intSolicitacaoId->text().toInt();
    if (chave <= 0) return;
    TSessao& sessao = Sessao();
    // Checked before the user is asked to confirm: a request that still has diligences is refused,
    // as deleting it would leave them pointing to nothing.
    Query diligencias(sessao.Conexao, kSqlComDiligencias);
    diligencias.ParamByName("intSolicitacaoId") = chave;
    diligencias.Open();
    if (!diligencias.IsEmpty()) {
        MensagemErro(comissarios::kSolicitacaoComDiligencias);
        return;
    }
    if (!Confirmar(QStringLiteral("Deseja apagar o registro!"))) return;
    Query apagar(sessao.Conexao, kSqlApagar);
    apagar.ParamByName("intSolicitacaoId") = chave;
    apagar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    try {
        apagar.ExecSQL();
    } catch (const ErroBanco& falha) {
        MensagemErro(falha.mensagem());
        return;
    }
    // The key is emptied before the list is read again, so the deleted request is no longer the
    // current record. If other rows remain, Reabrir loads one of them; otherwise the form stays
    // blank.
    LimparCampos();
    intSolicitacaoId->clear();
    Reabrir(0);
}

// Needs no result of its own, since the chosen key is already in the hidden field.
void TFormSolicitacao::btnSelecionarClick() {
    Close();
}

// The mode is set before exec because FormShow reads it to open on a new request. exec returns
// when the form closes, and the key field gives the answer: empty text counts as 0 and returns
// false, while 42 returns true. The mode and the button are then reset for an ordinary opening.
bool TFormSolicitacao::EscolherSolicitacao() {
    modoEscolha_ = true;
    exec();
    const bool escolhida = intSolicitacaoId->text().toInt() > 0;
    modoEscolha_ = false;
    btnSelecionar->hide();
    return escolhida;
}
