/*
 * Drives a two-sided screen in which the user looks a party up by name, picks it from a drop-down
 * and moves its cases to a second party through a database function. Each side starts as a name
 * edit; PesquisarParte swaps it for a lookup filled with the matches, and LerProcessos fills that
 * side's grid and total from the chosen id. Enter carries the user along: origin name, origin
 * lookup, destination name, destination lookup, and from there into SalvarClick. InserirClick
 * returns both sides to the first step. SalvarClick treats a hidden lookup as no choice, so
 * visibility is part of the form's state.
 */
#include "records/FormTransferirProcessoParte.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Transacao.h"
#include "records/TransferenciaProcessosRegras.h"

namespace {

// The match is on a substring, so SILVA finds MARIA DA SILVA SOUZA. Like is case-sensitive in
// PostgreSQL, which is why the name edits turn their text into capitals. A % or _ typed by the
// user acts as a wildcard.
const QString kSqlPartes = QStringLiteral(
    "select intParteId, strParte from tblParte"
    " where strParte like '%' || :strParte || '%'"
    " order by strParte");

// The cases of the district linked to the party, excluded links included,
// through the case's reference distribution.
const QString kSqlProcessos = QStringLiteral(
    "select distinct p.intProcessoId, p.dtaDistribuicao, p.strVara, p.strCartorio,"
    "       p.strCompetencia, p.strClasseCNJ,"
    "       lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico"
    "  from tblProcessoParte pp"
    "  join viewProcesso p on p.intProcessoId = pp.intProcessoId"
    "   and p.intMunicipioComarcaId = pp.intMunicipioComarcaId"
    " where pp.intParteId = :intParteId and pp.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by p.intProcessoId");

// The select runs the transfer inside the database and brings back a row, from which SalvarClick
// reads interro and MSG. The parameter names must match those SalvarClick fills in.
const QString kSqlTransferir = QStringLiteral(
    "select * from SP_TransferirParte(:IntParteIDorigem, :IntparteIDDestino,"
    " :IntMunicipioComarca, :bolExcluirParteOrigem, :intusuarioid, :bolMostraSelect)");

// Each entry holds field, width and heading, separated by tabs. The fields must be among the
// columns kSqlProcessos returns; both grids share this list.
const QStringList kColunasProcessos = {QStringLiteral("strNumeroUnico\t32\tNº Processo"),
                                       QStringLiteral("intProcessoId\t9\tNº Antigo"),
                                       QStringLiteral("dtaDistribuicao\t10\tData Distribuição"),
                                       QStringLiteral("strVara\t20\tVara"),
                                       QStringLiteral("strCartorio\t20\tCartório"),
                                       QStringLiteral("strCompetencia\t15\tCompetencia"),
                                       QStringLiteral("strClasseCNJ\t15\tClasseCNJ")};

// One keystroke produces a press and a release event, so testing for the press keeps an action
// from running twice. Key_Enter is the key on the numeric keypad.
bool Enter(const QKeyEvent& tecla) {
    return tecla.type() == QEvent::KeyPress &&
           (tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter);
}

// Names are typed as the register keeps them, in capitals.
void EmMaiusculas(QLineEdit* edit) {
    // textEdited is emitted for the user's typing and not for setText, so the replacement below
    // does not call this handler again.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& texto) {
        // setText moves the cursor to the end, so its place is saved first; otherwise a letter
        // typed in the middle of a name would throw the user to the end.
        const int cursor = edit->cursorPosition();
        edit->setText(texto.toUpper());
        edit->setCursorPosition(cursor);
    });
}

}  // namespace

TFormTransferirProcessoParte::TFormTransferirProcessoParte(QWidget* dono) : TFormBasico(dono) {
    setWindowTitle(QStringLiteral("Transferência de Processos entre Partes"));
    Titulo->setText(QStringLiteral("Transferência de Processos entre Partes"));
    Salvar->setText(QStringLiteral("&Transferir"));
    // Nothing of these screens is printed yet.
    Imprimir->hide();
    Localizar->hide();
    Apagar->hide();
    Consultar->hide();
    resize(1000, 560);

    Conexao& conexao = Sessao().Conexao;
    SqlParteOrigem = new TADOQuery(this, QStringLiteral("SqlParteOrigem"), conexao, kSqlPartes);
    SqlParteDestino = new TADOQuery(this, QStringLiteral("SqlParteDestino"), conexao, kSqlPartes);
    SqlProcessosOrigem =
        new TADOQuery(this, QStringLiteral("SqlProcessosOrigem"), conexao, kSqlProcessos);
    DsProcessosOrigem =
        new TDataSource(this, QStringLiteral("DsProcessosOrigem"), SqlProcessosOrigem);
    SqlProcessosDestino =
        new TADOQuery(this, QStringLiteral("SqlProcessosDestino"), conexao, kSqlProcessos);
    DsProcessosDestino =
        new TDataSource(this, QStringLiteral("DsProcessosDestino"), SqlProcessosDestino);
    SqlTransferir = new TADOQuery(this, QStringLiteral("SqlTransferir"), conexao, kSqlTransferir);
    for (TADOQuery* consulta : {SqlPrincipal, SqlParteOrigem, SqlParteDestino, SqlProcessosOrigem,
                                SqlProcessosDestino, SqlTransferir})
        consulta->Tag = 1;

    auto* corpo = new QVBoxLayout(AreaCliente);
    auto* lados = new QHBoxLayout;
    // Lado assigns the member pointers passed by reference, so both calls must come before the
    // SetDataSource and connect calls further down, which use those widgets.
    lados->addWidget(Lado(QStringLiteral("Origem"), QStringLiteral("Parte Origem:"), edtParteOrigem,
                          lkpParteOrigem, grdProcessosOrigem, lblTotalOrigem));
    lados->addWidget(Lado(QStringLiteral("Destino"), QStringLiteral("Parte Destino:"),
                          edtParteDestino, lkpParteDestino, grdProcessosDestino, lblTotalDestino));
    corpo->addLayout(lados);
    rgExcluirParteOrigem = new QGroupBox(QStringLiteral("Excluir Parte Origem?"), AreaCliente);
    rgExcluirParteOrigem->setObjectName(QStringLiteral("rgExcluirParteOrigem"));
    rbExcluirSim = new QRadioButton(QStringLiteral("Sim"), rgExcluirParteOrigem);
    rbExcluirSim->setObjectName(QStringLiteral("rbExcluirSim"));
    rbExcluirNao = new QRadioButton(QStringLiteral("Não"), rgExcluirParteOrigem);
    rbExcluirNao->setObjectName(QStringLiteral("rbExcluirNao"));
    // Deleting the origin is the preset answer. The InserirClick below does not touch these
    // buttons, so do not count on it to restore Sim.
    rbExcluirSim->setChecked(true);
    auto* opcoes = new QHBoxLayout(rgExcluirParteOrigem);
    opcoes->addWidget(rbExcluirSim);
    opcoes->addWidget(rbExcluirNao);
    opcoes->addStretch();
    corpo->addWidget(rgExcluirParteOrigem);
    grdProcessosOrigem->SetDataSource(DsProcessosOrigem);
    grdProcessosDestino->SetDataSource(DsProcessosDestino);

    // Choosing a party in the drop-down shows its cases.
    connect(lkpParteOrigem, qOverload<int>(&QComboBox::activated), this, [this] {
        // Errors are caught inside the handler because Qt does not support exceptions passing
        // through signal delivery.
        try {
            LerProcessos(*SqlProcessosOrigem, *lkpParteOrigem, *lblTotalOrigem);
        } catch (const std::exception& erro) {
            MensagemErro(MensagemDaExcecao(erro));
        }
    });
    // Qt emits activated when the user chooses an item, not when code changes the index, so
    // filling the lookup in PesquisarParte reads no cases here.
    connect(lkpParteDestino, qOverload<int>(&QComboBox::activated), this, [this] {
        try {
            LerProcessos(*SqlProcessosDestino, *lkpParteDestino, *lblTotalDestino);
        } catch (const std::exception& erro) {
            MensagemErro(MensagemDaExcecao(erro));
        }
    });
    // Wraps an action as a key handler: Enter runs it and returns true, other keys return false
    // without acting.
    const auto aoEnter = [](std::function<void()> acao) {
        return AcaoTecla([acao](QKeyEvent& tecla) {
            if (!Enter(tecla)) return false;
            acao();
            return true;
        });
    };
    // Handlers are attached by object name, so these strings must equal the names Lado builds: the
    // prefix edtParte plus the side Origem gives edtParteOrigem.
    Eventos->Registrar({{QStringLiteral("edtParteOrigem"), QuandoControle::Tecla,
                         aoEnter([this] { PesquisarParteOrigem(); })},
                        {QStringLiteral("edtParteDestino"), QuandoControle::Tecla,
                         aoEnter([this] { PesquisarParteDestino(); })},
                        {QStringLiteral("lkpParteOrigem"), QuandoControle::Tecla,
                         aoEnter([this] { ParteOrigemEnter(); })},
                        {QStringLiteral("lkpParteDestino"), QuandoControle::Tecla,
                         aoEnter([this] { ParteDestinoEnter(); })}});
}

// Builds one side of the screen and hands its widgets back through the reference parameters. The
// side is appended to the object names, so the same code yields lkpParteOrigem and lkpParteDestino
// without a clash.
QWidget* TFormTransferirProcessoParte::Lado(const QString& lado, const QString& titulo,
                                            QLineEdit*& nome, TwwDBLookupCombo*& lookup,
                                            TwwDBGrid*& grade, QLabel*& total) {
    auto* painel = new QWidget(AreaCliente);
    painel->setObjectName(QStringLiteral("pnl") + lado);
    auto* grid = new QGridLayout(painel);
    nome = new QLineEdit(painel);
    nome->setObjectName(QStringLiteral("edtParte") + lado);
    nome->setMaxLength(200);
    EmMaiusculas(nome);
    lookup = new TwwDBLookupCombo(painel, QStringLiteral("lkpParte") + lado);
    // The rest of the form reads LookupValue as a party id, which depends on this field being the
    // one looked up.
    lookup->LookupField = QStringLiteral("intParteId");
    lookup->Selected = {QStringLiteral("strParte\t40\tParte"),
                        QStringLiteral("intParteId\t8\tCódigo")};
    lookup->setMinimumWidth(300);
    grade = new TwwDBGrid(painel, QStringLiteral("grdProcessos") + lado);
    grade->SetSelected(kColunasProcessos);
    total = new QLabel(painel);
    total->setObjectName(QStringLiteral("lblTotal") + lado);

    grid->addWidget(Rotulo(painel, QStringLiteral("lblParte") + lado, titulo), 0, 0);
    grid->addWidget(nome, 1, 0);
    grid->addWidget(lookup, 2, 0);
    grid->addWidget(grade, 3, 0);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(
        Rotulo(painel, QStringLiteral("lblTituloTotal") + lado, QStringLiteral("Total:")));
    rodape->addWidget(total);
    grid->addLayout(rodape, 4, 0);
    return painel;
}

void TFormTransferirProcessoParte::FormShow() {
    TFormBasico::FormShow();
    InserirClick();
}

// Puts the form back to its first step. It runs when the form is shown and again from
// ParteOrigemEnter when the origin has no cases.
void TFormTransferirProcessoParte::InserirClick() {
    TFormBasico::InserirClick();
    Apagar->setText(QStringLiteral("&Apagar"));
    for (TADOQuery* consulta :
         {SqlParteOrigem, SqlParteDestino, SqlProcessosOrigem, SqlProcessosDestino})
        consulta->Close();
    lkpParteOrigem->DefinirLinhas({});
    lkpParteDestino->DefinirLinhas({});
    lkpParteOrigem->hide();
    lkpParteDestino->hide();
    lblTotalOrigem->clear();
    lblTotalDestino->clear();
    edtParteOrigem->clear();
    edtParteDestino->clear();
    edtParteOrigem->show();
    // The destination side keeps both its edit and its lookup hidden until ParteOrigemEnter has
    // accepted an origin with cases.
    edtParteDestino->hide();
    edtParteOrigem->setFocus();
    Fechar->setEnabled(true);
}

// Searches by the typed name and, on a match, replaces the edit with the lookup. Blank text or no
// match returns false and leaves the edit in place for another try.
bool TFormTransferirProcessoParte::PesquisarParte(QLineEdit& nome, TADOQuery& partes,
                                                  TwwDBLookupCombo& lookup) {
    const QString texto = nome.text().trimmed();
    if (texto.isEmpty()) return false;
    partes.Close();
    partes.ParamByName("strParte") = texto;
    partes.Open();
    if (partes.RecordCount() == 0) {
        MensagemInformacao(QStringLiteral("Não foi encontrada nenhuma parte!"));
        return false;
    }
    lookup.DefinirConsulta(partes);
    // Nothing is preselected, even for a single match: the id is emptied and the typed text is put
    // back as the visible text, so the user still has to pick a row.
    lookup.SetLookupValue(QString());
    lookup.setEditText(texto);
    nome.hide();
    lookup.show();
    lookup.setFocus();
    if (isVisible()) lookup.showPopup();
    return true;
}

void TFormTransferirProcessoParte::PesquisarParteOrigem() {
    try {
        PesquisarParte(*edtParteOrigem, *SqlParteOrigem, *lkpParteOrigem);
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
    }
}

void TFormTransferirProcessoParte::PesquisarParteDestino() {
    try {
        PesquisarParte(*edtParteDestino, *SqlParteDestino, *lkpParteDestino);
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
    }
}

// Fills one side's grid and total. It returns 0 both when no party is chosen and when the chosen
// one has no cases in the district; the total stays blank in the first case and shows 0 in the
// second.
int TFormTransferirProcessoParte::LerProcessos(TADOQuery& processos, const TwwDBLookupCombo& parte,
                                               QLabel& total) {
    // Closing first means that a side without a choice does not keep showing the previous party's
    // cases.
    processos.Close();
    total.clear();
    if (parte.LookupValue().isEmpty()) return 0;
    processos.ParamByName("intParteId") = parte.LookupValue().toInt();
    processos.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    processos.Open();
    total.setText(QString::number(processos.RecordCount()));
    return processos.RecordCount();
}

// An origin without cases has nothing to move, so the search starts over. Otherwise the
// destination's name edit appears and takes the focus.
void TFormTransferirProcessoParte::ParteOrigemEnter() {
    try {
        if (LerProcessos(*SqlProcessosOrigem, *lkpParteOrigem, *lblTotalOrigem) == 0) {
            MensagemInformacao(QStringLiteral("Não foram encontrados processos para esta Parte"));
            InserirClick();
            return;
        }
        edtParteDestino->show();
        edtParteDestino->setFocus();
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
    }
}

// Unlike the origin, a destination with no cases is accepted, as the count is not tested. A failed
// read returns before SalvarClick, so no transfer is offered after an error.
void TFormTransferirProcessoParte::ParteDestinoEnter() {
    try {
        LerProcessos(*SqlProcessosDestino, *lkpParteDestino, *lblTotalDestino);
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
        return;
    }
    SalvarClick();
}

// Exceptions pass to the caller; SalvarClick calls this inside its try block.
void TFormTransferirProcessoParte::RelerProcessos() {
    LerProcessos(*SqlProcessosOrigem, *lkpParteOrigem, *lblTotalOrigem);
    LerProcessos(*SqlProcessosDestino, *lkpParteDestino, *lblTotalDestino);
}

void TFormTransferirProcessoParte::SalvarClick() {
    // A side still at its name edit has no party chosen.
    const QString origem = lkpParteOrigem->isHidden() ? QString() : lkpParteOrigem->LookupValue();
    // isHidden tells whether the lookup itself was hidden, not whether it is on screen, so the
    // test also holds while the form is not shown.
    const QString destino =
        lkpParteDestino->isHidden() ? QString() : lkpParteDestino->LookupValue();
    // The ids are passed as strings so that a missing choice stays distinct; toInt would turn it
    // into 0.
    if (const std::optional<Recusa> recusa = RecusaTransferenciaParte({origem, destino})) {
        MostrarMensagemRecusa(*recusa);
        return;
    }
    if (!Confirmar(QStringLiteral(
            "Deseja Tranferir todos os processos da Parte Origem para a Parte Destino?")))
        return;
    try {
        SqlTransferir->Close();
        SqlTransferir->ParamByName("IntParteIDorigem") = origem.toInt();
        SqlTransferir->ParamByName("IntparteIDDestino") = destino.toInt();
        SqlTransferir->ParamByName("IntMunicipioComarca") = Sessao().ComarcaId;
        // With origin 12, destination 40 and Sim checked, the call is SP_TransferirParte(12, 40,
        // district, 'S', user, 'S').
        SqlTransferir->ParamByName("bolExcluirParteOrigem") =
            rbExcluirSim->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
        SqlTransferir->ParamByName("intusuarioid") = Sessao().UsuarioId;
        SqlTransferir->ParamByName("bolMostraSelect") = QStringLiteral("S");
        {
            // The inner block limits the transaction to the call itself, so it is over before a
            // message waits for the user. If Open throws, Confirmar is not reached and the outer
            // catch shows the error.
            Transacao transacao(Sessao().Conexao);
            SqlTransferir->Open();
            transacao.Confirmar();
        }
        // An error inside the function can come back as data rather than as an exception: 0 means
        // success, and another number is shown with the text in MSG.
        const int interro = SqlTransferir->FieldByName("interro").AsInteger();
        if (interro != 0)
            MensagemInformacao(
                QStringLiteral("Não foi possível realizar a transferencia de parte!\rErro N.:") +
                QString::number(interro) + QStringLiteral("\r") +
                QStringLiteral(" Ocorreu um erro no ") +
                SqlTransferir->FieldByName("MSG").AsString() + QStringLiteral("\r") +
                QStringLiteral(" Por favor, tente novamente."));
        else
            MensagemInformacao(QStringLiteral("Transferência realizada com sucesso!"));
        // Both sides are read again after success and after a reported error alike, so the grids
        // show what the database holds now. An exception skips this.
        RelerProcessos();
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
    }
}
