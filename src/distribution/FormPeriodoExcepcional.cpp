/*
 * Lists the exceptional periods of a district and lets the clerk create or delete them. The form
 * is either browsing, with its fields locked by Navegar, or entering a period, with them opened by
 * InserirClick. SalvarClick checks the data, asks for confirmation and calls the stored procedure;
 * on success it returns to browsing and reloads the list. ApagarClick deletes the current row
 * while browsing and serves as the cancel button during entry. The state of Salvar marks entry for
 * the handler that unlocks the district choice.
 */
#include "distribution/FormPeriodoExcepcional.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include "distribution/PeriodoExcepcionalRegras.h"
#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

// clang-format off
const QString kSqlPeriodos = QStringLiteral(
    "select case when chrTipo = 'P' then 'Cadastro de Processos' else 'Atualização Cadastral' end as strTipo,\n"
    "       tblPeriodoExcepcional.*\n"
    "  from tblPeriodoExcepcional\n"
    " where intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by dtaInicio desc, intPeriodoExcepcionalId desc");

// Only municipalities with a row in tblConfig are offered; distinct keeps one line for each even
// if the join finds several.
const QString kSqlMunicipios = QStringLiteral(
    "select distinct m.intMunicipioId, m.strMunicipio from tblMunicipio m\n"
    "  join tblConfig c on c.intMunicipioId = m.intMunicipioId\n"
    " order by m.strMunicipio");

// The procedure answers with a row whose erro and msg columns SalvarClick reads. The letter's
// number and date have no parameters of their own: they reach it only as part of strMotivo.
const QString kSqlCadastrar = QStringLiteral(
    "select * from sp_CadastrarPeriodoExcepcional(:dtaInicio, :dtaTermino, :strMotivo, :chrTipo,\n"
    "    :intMunicipioComarcaId, :bolReplicar, :strLogin, :intUsuarioId, null, null)");

// One period of the session's district.
const QString kSqlApagar = QStringLiteral(
    "delete from tblPeriodoExcepcional\n"
    " where intPeriodoExcepcionalId = :intPeriodoExcepcionalId and intMunicipioComarcaId = :intMunicipioComarcaId");
// clang-format on

}  // namespace

TFormPeriodoExcepcional::TFormPeriodoExcepcional(QWidget* dono) : TFormBasicoAdministracao(dono) {
    setObjectName(QStringLiteral("FormPeriodoExcepcional"));
    setWindowTitle(QStringLiteral("Período Excepcional"));
    Titulo->setText(QStringLiteral("Período Excepcional"));
    resize(1000, 640);
    for (QToolButton* botao : {Imprimir, Localizar, Consultar}) botao->hide();

    auto* grade = new QGridLayout(AreaCliente);
    // Hidden, but needed: FormCreate names it as the form's key field, and InserirClick empties it
    // so that a new period does not carry the id of the row last shown.
    intPeriodoExcepcionalId = new TwwDBEdit(AreaCliente, QStringLiteral("intPeriodoExcepcionalId"));
    intPeriodoExcepcionalId->hide();
    // Puts the label in row l and its control in row l + 1, so each call uses two grid rows. For
    // example, linha(3, 0, ...) fills rows 3 and 4, which is why chkTodos sits beside the combo in
    // row 4.
    auto linha = [&](int l, int c, const QString& legenda, QWidget* controle) {
        auto* rotulo = new QLabel(legenda, AreaCliente);
        rotulo->setBuddy(controle);
        grade->addWidget(rotulo, l, c);
        grade->addWidget(controle, l + 1, c);
    };
    dtaInicio = new TwwDBDateTimePicker(AreaCliente, QStringLiteral("dtaInicio"));
    dtaTermino = new TwwDBDateTimePicker(AreaCliente, QStringLiteral("dtaTermino"));
    strNumeroOficio = new TwwDBEdit(AreaCliente, QStringLiteral("strNumeroOficio"));
    strNumeroOficio->Tag = 1;
    dtaOficio = new TwwDBDateTimePicker(AreaCliente, QStringLiteral("dtaOficio"));
    dtaOficio->Tag = 1;
    linha(0, 0, QStringLiteral("Início Período"), dtaInicio);
    linha(0, 1, QStringLiteral("Fim Período"), dtaTermino);
    linha(0, 2, QStringLiteral("Nº Ofício"), strNumeroOficio);
    linha(0, 3, QStringLiteral("Data do Ofício"), dtaOficio);

    auto* objetivo = new QGroupBox(QStringLiteral("Objetivo"), AreaCliente);
    auto* radios = new QHBoxLayout(objetivo);
    bolPeriodoExcepcional = new QRadioButton(QStringLiteral("Cadastro de Processos"), objetivo);
    bolPeriodoExcepcional->setObjectName(QStringLiteral("bolPeriodoExcepcional"));
    bolPeriodoExcepcional->setChecked(true);
    bolPeriodoExcepcionalAtualizacao =
        new QRadioButton(QStringLiteral("Atualização Cadastral"), objetivo);
    bolPeriodoExcepcionalAtualizacao->setObjectName(
        QStringLiteral("bolPeriodoExcepcionalAtualizacao"));
    radios->addWidget(bolPeriodoExcepcional);
    radios->addWidget(bolPeriodoExcepcionalAtualizacao);
    grade->addWidget(objetivo, 2, 0, 1, 2);

    intMunicipioExcecaoId =
        new TwwDBLookupCombo(AreaCliente, QStringLiteral("intMunicipioExcecaoId"));
    intMunicipioExcecaoId->Tag = 1;
    intMunicipioExcecaoId->LookupField = QStringLiteral("intMunicipioId");
    intMunicipioExcecaoId->Selected = {QStringLiteral("strMunicipio\t30\tComarca")};
    linha(3, 0, QStringLiteral("Comarca"), intMunicipioExcecaoId);
    chkTodos = new TCheckBox(AreaCliente, QStringLiteral("chkTodos"),
                             QStringLiteral("Replicar para todas as comarcas"));
    chkTodos->Tag = 1;
    grade->addWidget(chkTodos, 4, 1, 1, 2);
    strMotivo = new TwwDBEdit(AreaCliente, QStringLiteral("strMotivo"));
    // The clerk does not type the reason: SalvarClick builds it from the letter's number and date.
    strMotivo->setReadOnly(true);
    linha(5, 0, QStringLiteral("Motivo"), strMotivo);
    // The helper has already placed this field in one column; adding it again moves it to the same
    // row across all four.
    grade->addWidget(strMotivo, 6, 0, 1, 4);
    grade->setRowStretch(7, 1);

    sqlMunicipio =
        new TADOQuery(this, QStringLiteral("sqlMunicipio"), Sessao().Conexao, kSqlMunicipios);
    sqlMunicipio->Tag = 1;
    SqlPrincipal->setSql(kSqlPeriodos);
    wwDBGrid1->SetSelected(
        {QStringLiteral("strTipo\t22\tTipo"), QStringLiteral("dtaInicio\t12\tInício"),
         QStringLiteral("dtaTermino\t12\tTérmino"), QStringLiteral("strMotivo\t40\tMotivo")});

    // Qt emits clicked for the user's action and not for setChecked. Thus SqlPrincipalAfterScroll
    // and InserirClick can set the radios without running these handlers, and must set the
    // district controls themselves where that matters.
    connect(bolPeriodoExcepcional, &QRadioButton::clicked, this,
            [this] { bolPeriodoExcepcionalClick(); });
    connect(bolPeriodoExcepcionalAtualizacao, &QRadioButton::clicked, this,
            [this] { bolPeriodoExcepcionalAtualizacaoClick(); });
    connect(chkTodos, &QCheckBox::clicked, this, [this] { chkTodosClick(); });
}

void TFormPeriodoExcepcional::FormCreate() {
    TFormBasicoAdministracao::FormCreate();
    CampoChave = intPeriodoExcepcionalId;
}

// The combo gets its rows before the base FormShow, so that a record shown during that call can
// already be matched to a municipality. Navegar comes last, so the form opens locked whatever
// state the base call left.
void TFormPeriodoExcepcional::FormShow() {
    sqlMunicipio->Close();
    sqlMunicipio->Open();
    intMunicipioExcecaoId->DefinirConsulta(*sqlMunicipio);
    TFormBasicoAdministracao::FormShow();
    Navegar();
}

void TFormPeriodoExcepcional::MostrarComarcaDaSessao() {
    // The combo is keyed by intMunicipioId, so the district's id serves as a municipality id here;
    // the lookup value is text, hence the conversion.
    intMunicipioExcecaoId->SetLookupValue(QString::number(Sessao().ComarcaId));
}

// Browsing: nothing editable but the choice of a row.
void TFormPeriodoExcepcional::Navegar() {
    for (QLineEdit* campo :
         std::initializer_list<QLineEdit*>{dtaInicio, dtaTermino, strNumeroOficio, dtaOficio})
        campo->setReadOnly(true);
    for (QWidget* controle :
         std::initializer_list<QWidget*>{bolPeriodoExcepcional, bolPeriodoExcepcionalAtualizacao,
                                         intMunicipioExcecaoId, chkTodos})
        controle->setEnabled(false);
    PintarOficio(false);
    Salvar->setEnabled(false);
    // Undoes the "Cancelar" caption InserirClick gives this button, since the same button ends an
    // entry.
    Apagar->setText(QStringLiteral("Apagar"));
    Apagar->setEnabled(true);
    Inserir->setEnabled(true);
}

// While a period is entered the letter is typed (white) and the reason, built
// from it, only shown (green); while browsing the other way round.
void TFormPeriodoExcepcional::PintarOficio(bool editando) {
    const QColor digitado(Qt::white);
    for (QWidget* oficio : std::initializer_list<QWidget*>{strNumeroOficio, dtaOficio})
        DefinirCor(oficio, editando ? digitado : clMoneyGreen);
    DefinirCor(strMotivo, editando ? clMoneyGreen : digitado);
}

// Brings the controls in line with the current row. Type A checks the update radio; anything else,
// an empty list included, checks registration. The base call comes first, and what it shows is
// then completed here.
void TFormPeriodoExcepcional::SqlPrincipalAfterScroll() {
    TFormBasicoAdministracao::SqlPrincipalAfterScroll();
    const bool atualizacao = SqlPrincipal->Active() && SqlPrincipal->RecordCount() > 0 &&
                             SqlPrincipal->FieldByName("chrTipo").AsString() == QLatin1String("A");
    bolPeriodoExcepcionalAtualizacao->setChecked(atualizacao);
    bolPeriodoExcepcional->setChecked(!atualizacao);
    // With an empty list there is no district to read, so the combo keeps its last value.
    if (SqlPrincipal->Active() && SqlPrincipal->RecordCount() > 0)
        intMunicipioExcecaoId->SetLookupValue(
            SqlPrincipal->FieldByName("intMunicipioComarcaId").AsString());
    // The letter is saved only inside the reason text, so its two fields have nothing to show for
    // a stored row.
    strNumeroOficio->clear();
    dtaOficio->clear();
}

// Opens an empty entry. It begins as a registration period, so the district is fixed to the
// session's and replication is off, the same state bolPeriodoExcepcionalClick sets; it is repeated
// here because setChecked does not trigger that handler.
void TFormPeriodoExcepcional::InserirClick() {
    for (QLineEdit* campo :
         std::initializer_list<QLineEdit*>{dtaInicio, dtaTermino, strNumeroOficio, dtaOficio}) {
        campo->clear();
        campo->setReadOnly(false);
    }
    strMotivo->clear();
    PintarOficio(true);
    intPeriodoExcepcionalId->clear();
    bolPeriodoExcepcional->setEnabled(true);
    bolPeriodoExcepcionalAtualizacao->setEnabled(true);
    bolPeriodoExcepcional->setChecked(true);
    Salvar->setEnabled(true);
    // Stays enabled during entry because it is the way out: ApagarClick then skips the deletion
    // and goes back to browsing.
    Apagar->setEnabled(true);
    Apagar->setText(QStringLiteral("Cancelar"));
    Inserir->setEnabled(false);
    MostrarComarcaDaSessao();
    intMunicipioExcecaoId->setEnabled(false);
    chkTodos->setChecked(false);
    chkTodos->setEnabled(false);
    dtaInicio->setFocus();
}

// A registration period is the session district's own, never replicated.
void TFormPeriodoExcepcional::bolPeriodoExcepcionalClick() {
    chkTodos->setChecked(false);
    chkTodos->setEnabled(false);
    MostrarComarcaDaSessao();
    intMunicipioExcecaoId->setEnabled(false);
}

void TFormPeriodoExcepcional::bolPeriodoExcepcionalAtualizacaoClick() {
    // Salvar is enabled only during entry, so it tells the two states apart. Without this test a
    // call while browsing would unlock the district and replication choices.
    if (!Salvar->isEnabled()) return;
    chkTodos->setEnabled(true);
    // One district or all of them: the combo is open only while replication is unchecked.
    intMunicipioExcecaoId->setEnabled(!chkTodos->isChecked());
}

void TFormPeriodoExcepcional::chkTodosClick() {
    // The combo is only locked, not emptied, so its district is still sent along with the
    // replication flag, and it is there again when the box is unchecked.
    intMunicipioExcecaoId->setEnabled(!chkTodos->isChecked());
}

// Runs in a fixed order: the rule, the replication warning, the final question, then the
// procedure. Every return before Navegar leaves the form in entry, so the clerk can correct the
// data and save again.
void TFormPeriodoExcepcional::SalvarClick() {
    TSessao& sessao = Sessao();
    DadosPeriodoExcepcional dados{dtaInicio->Date().date(), dtaTermino->Date().date(),
                                  strNumeroOficio->text(), dtaOficio->Date().date()};
    if (const std::optional<Recusa> recusa = RecusaPeriodoExcepcional(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    if (chkTodos->isChecked() &&
        !Confirmar(QStringLiteral("Ao selecionar a opção \"Replicar para todas as comarcas do "
                                  "servidor logado\", esse período será cadastrado, realmente, "
                                  "para todas as comarcas listadas, porém, a exclusão deverá ser "
                                  "individual. Deseja continuar?"),
                   TipoMensagem::Aviso))
        return;
    // Both dates become day/month/year text, used in the question and as the procedure's
    // parameters: 5 March 2024 gives 05/03/2024. In Qt formats MM is the month, while mm would be
    // minutes.
    const QString inicio = dados.Inicio.toString(QStringLiteral("dd/MM/yyyy"));
    const QString termino = dados.Termino.toString(QStringLiteral("dd/MM/yyyy"));
    if (!Confirmar(QStringLiteral("Confirmar criação do período excepcional de ") + inicio +
                   QStringLiteral(" a ") + termino + QStringLiteral("?"))) {
        // Answering no does not end the entry: the dates and the letter's date stay, only the
        // letter's number is emptied, and the cursor returns to the start date.
        strNumeroOficio->clear();
        dtaInicio->setFocus();
        return;
    }
    // The text is built once, then both shown and sent, so the clerk sees the reason exactly as
    // the procedure gets it.
    const QString motivo = MotivoPeriodoExcepcional(dados.NumeroOficio, dados.DataOficio);
    strMotivo->setText(motivo);

    Query cadastrar(sessao.Conexao, kSqlCadastrar);
    cadastrar.ParamByName("dtaInicio") = inicio;
    cadastrar.ParamByName("dtaTermino") = termino;
    cadastrar.ParamByName("strMotivo") = motivo;
    // The letters must agree with kSqlPeriodos, which names P as registration, and with
    // SqlPrincipalAfterScroll, which looks for A.
    cadastrar.ParamByName("chrTipo") =
        bolPeriodoExcepcionalAtualizacao->isChecked() ? QStringLiteral("A") : QStringLiteral("P");
    // With nothing chosen the period goes to the session's district: an empty value gives
    // sessao.ComarcaId, while "37" gives 37.
    const QString comarca = intMunicipioExcecaoId->LookupValue();
    cadastrar.ParamByName("intMunicipioComarcaId") =
        comarca.isEmpty() ? sessao.ComarcaId : comarca.toInt();
    cadastrar.ParamByName("bolReplicar") =
        chkTodos->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    cadastrar.ParamByName("strLogin") = sessao.Login;
    cadastrar.ParamByName("intUsuarioId") = sessao.UsuarioId;
    RespostaProcedimento resposta;
    {
        CursorEspera espera;
        resposta = ChamarProcedimento(cadastrar, {"erro", "msg"});
    }
    // A call that could not be completed brings an exception-like failure to show; a completed one
    // may still report an error number and message, handled next. Neither path touches the list.
    if (resposta.falhou) {
        MostrarFalha(resposta.falha);
        return;
    }
    if (!resposta.Ok()) {
        ShowMessage(QStringLiteral("Não foi possível cadastrar o período excepcional!\rErro N.:") +
                    QString::number(resposta.erro) + QStringLiteral("\rOcorreu um erro no ") +
                    resposta.mensagem + QStringLiteral("\r"));
        return;
    }
    // The fields are locked before the list is reloaded, so the reloaded rows appear in browsing
    // state. The explicit SqlPrincipalAfterScroll further down empties the letter and sets type
    // and district from the current row.
    Navegar();
    SqlPrincipal->Close();
    SqlPrincipal->Open();
    ShowMessage(QStringLiteral("Período excepcional criado com sucesso."));
    SqlPrincipalAfterScroll();
    dtaInicio->setFocus();
}

void TFormPeriodoExcepcional::ApagarClick() {
    // While Editando() is true the button means cancel, so the whole block is skipped. An empty
    // list or a refused confirmation also skips it, and every path ends in the two calls at the
    // bottom.
    if (!Editando() && SqlPrincipal->Active() && SqlPrincipal->RecordCount() > 0 &&
        Confirmar(QStringLiteral("Deseja apagar o registro?"))) {
        Query apagar(Sessao().Conexao, kSqlApagar);
        apagar.ParamByName("intPeriodoExcepcionalId") =
            SqlPrincipal->FieldByName("intPeriodoExcepcionalId").AsInteger();
        // Limits the deletion to the session's district, so copies replicated to other districts
        // stay and have to be deleted there.
        apagar.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        bool apagou = false;
        try {
            apagar.ExecSQL();
            apagou = true;
        } catch (const std::exception& erro) {
            MostrarFalha(erro);
        }
        // Reloaded even after a failed deletion, so the grid shows what the table really holds;
        // apagou keeps the success message for the case where the command went through.
        SqlPrincipal->Close();
        SqlPrincipal->Open();
        if (apagou) ShowMessage(QStringLiteral("Registro apagado."));
    }
    // Also the whole of a cancel: the fields are locked again and the type and district return to
    // those of the current row.
    Navegar();
    SqlPrincipalAfterScroll();
}
