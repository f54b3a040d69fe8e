/*
 * Takes in the writs of a returned bundle one at a time, working on two queries that belong to the
 * desk and arrive through Abrir before the form is shown. FormShow fills the two combos, and
 * MostrarMandado copies the current writ to the labels and opens its recipients. Choosing an
 * outcome runs SituacaoMudou, which decides whether the justification and the recipients can be
 * filled in. Saving checks the input, asks for confirmation, runs the receiving statement and
 * reopens the desk's lists to go on with the next writ; with none left, the form closes. The
 * cursors are shared, so moving here moves the desk's row too.
 */
#include "writs/FormReceberMandadoSecretaria.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "writs/ReceberMandadoRegras.h"
#include "writs/ReceberMandadoSql.h"
#include "writs/ResumoExpedienteRegras.h"
#include "writs/ResumoMandadoSql.h"

namespace {

// Shared by the date labels and the dtaCumprimento picker, so both read alike: 5 March 2024 at
// 14:07 shows as 05/03/2024 14:07. Upper-case MM is the month and lower-case mm the minutes.
const QString kFormatoData = QStringLiteral("dd/MM/yyyy hh:mm");

}  // namespace

// The queries are built before the widgets because CriarEntrada ties SqlMandadoParte to its grid.
// They stay closed here: FormShow opens the two behind the combos and MostrarMandado the
// recipients.
TFormReceberMandadoSecretaria::TFormReceberMandadoSecretaria(QWidget* dono) : TFormModelo(dono) {
    setObjectName(QStringLiteral("FormReceberMandadoSecretaria"));
    setWindowTitle(QStringLiteral("Recebimento de Mandado"));
    Titulo->setText(QStringLiteral("Recebimento de Mandado"));
    resize(860, 620);

    TSessao& sessao = Sessao();
    auto consulta = [this, &sessao](const char* nome, const QString& sql) {
        auto* q = new TADOQuery(this, QString::fromLatin1(nome), sessao.Conexao, sql);
        q->Tag = 1;
        return q;
    };
    sqlSituacao = consulta("sqlSituacao", sqlresumo::kSituacoes);
    sqlTipoJustificativaMandado =
        consulta("sqlTipoJustificativaMandado", sqlresumo::kJustificativas);
    SqlMandadoParte = consulta("SqlMandadoParte", sqlrecebimento::kDestinatarios);

    // The three parts share one four-column grid. CriarRodape asks the grid how many rows it has,
    // so it must come last.
    auto* grade = new QGridLayout(AreaCliente);
    CriarCabecalho(AreaCliente, grade);
    CriarEntrada(AreaCliente, grade);
    CriarRodape(AreaCliente, grade);
}

// Builds the label pairs from a table, so a new value needs one entry here, its member in the
// class and its line in MostrarMandado.
void TFormReceberMandadoSecretaria::CriarCabecalho(QWidget* pai, QGridLayout* grade) {
    struct Valor {
        // Address of the class member, so the loop below can store the new label in it.
        QLabel** rotulo;
        const char* nome;
        const char* legenda;
        bool negrito;
    };
    const Valor valores[] = {
        {&intMandadoId, "intMandadoId", "Mandado:", true},
        {&intMandadoAntigoId, "intMandadoAntigoId", "Nº Mandado Antigo:", true},
        {&strNumeroUnico, "strNumeroUnico", "Processo:", false},
        {&intProcessoId, "intProcessoId", "Nº Processo Antigo:", false},
        {&strOficialJustica, "strOficialJustica", "Oficial de Justiça:", true},
        {&strTitulo, "strTitulo", "Título Documento:", false},
        {&strGrupo, "strGrupo", "Grupo Documento:", false},
        {&intPrazo, "intPrazo", "Prazo:", false},
        {&bolMandadoUrgente, "bolMandadoUrgente", "Urgente ?", false},
        {&dtaCriacao, "dtaCriacao", "Data de Criação:", false},
        {&dtaEnvio, "dtaEnvio", "Data de Envio:", false},
    };
    int i = 0;
    for (const Valor& v : valores) {
        const QString nome = QString::fromLatin1(v.nome);
        QLabel* legenda = Rotulo(pai, QStringLiteral("lbl") + nome, QString::fromUtf8(v.legenda));
        *v.rotulo = Rotulo(pai, nome, QString());
        (*v.rotulo)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        if (v.negrito) {
            QFont fonte = (*v.rotulo)->font();
            fonte.setBold(true);
            (*v.rotulo)->setFont(fonte);
        }
        // Two pairs go on each row. For i = 3 (intProcessoId) the row is 3 / 2 = 1, the legend's
        // column (3 % 2) * 2 = 2 and the value's column 3. The last pair, i = 10, stands alone on
        // row 5.
        grade->addWidget(legenda, i / 2, (i % 2) * 2);
        grade->addWidget(*v.rotulo, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);
}

void TFormReceberMandadoSecretaria::CriarEntrada(QWidget* pai, QGridLayout* grade) {
    // First row under the header, whose eleven pairs fill rows 0 to 5. A twelfth pair would still
    // fit, but a thirteenth would land on row 6 and this number would have to grow.
    const int base = 6;
    dtaCumprimento = new TwwDBDateTimePicker(pai, QStringLiteral("dtaCumprimento"));
    dtaCumprimento->DisplayFormat = kFormatoData;
    dtaCumprimento->setEnabled(false);
    LinhaRotulada(
        grade, base, 0,
        Rotulo(pai, QStringLiteral("lblDataCumprimento"), QStringLiteral("Data Cumprimento:")),
        dtaCumprimento);

    intMandadoHistoricoSituacaoId =
        new TwwDBLookupCombo(pai, QStringLiteral("intMandadoHistoricoSituacaoId"));
    intMandadoHistoricoSituacaoId->LookupField = QStringLiteral("intMandadoHistoricoSituacaoId");
    intMandadoHistoricoSituacaoId->Selected = {
        QStringLiteral("strMandadoHistoricoSituacao\t40\tTipo Situação"),
        QStringLiteral("bolTemJustificativa\t10\tTem Justificativa ?")};
    intMandadoHistoricoSituacaoId->setToolTip(QStringLiteral("Informe a Situação do Mandado."));
    intMandadoHistoricoSituacaoId->setMinimumWidth(260);
    // The handler uses the justification combo, its label and the recipients' grid, which are
    // created further down, so no outcome may be set on this combo before CriarEntrada is done.
    connect(intMandadoHistoricoSituacaoId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { SituacaoMudou(); });
    LinhaRotulada(grade, base + 1, 0,
                  Rotulo(pai, QStringLiteral("lblSituacao"), QStringLiteral("Situação:")),
                  intMandadoHistoricoSituacaoId);

    intTipoJustificativaMandadoId =
        new TwwDBLookupCombo(pai, QStringLiteral("intTipoJustificativaMandadoId"));
    intTipoJustificativaMandadoId->LookupField = QStringLiteral("intTipoJustificativaMandadoId");
    intTipoJustificativaMandadoId->Selected = {
        QStringLiteral("strTipoJustificativaMandado\t40\tJustificativa")};
    lblJustificativa =
        Rotulo(pai, QStringLiteral("lblJustificativa"), QStringLiteral("Justificativa:"));
    LinhaRotulada(grade, base + 2, 0, lblJustificativa, intTipoJustificativaMandadoId);

    grade->addWidget(Rotulo(pai, QStringLiteral("lblPartesVinculadas"),
                            QStringLiteral("Partes vinculadas ao mandado:")),
                     base + 3, 0, 1, 4);
    grdMandadoParte = new TwwDBGrid(pai, QStringLiteral("grdMandadoParte"));
    grdMandadoParte->SetSelected({QStringLiteral("strParte\t40\tParte/Testemunha/Outros"),
                                  QStringLiteral("strTipo\t16\tGrupo"),
                                  QStringLiteral("strMandadoParteSituacao\t16\tSituação")});
    grdMandadoParte->SetDataSource(
        new TDataSource(this, QStringLiteral("DsSqlMandadoParte"), SqlMandadoParte));
    grdMandadoParte->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A click or the space bar toggles one row and leaves the others marked; PartesSelecionadas
    // reads the marked rows when the writ is saved.
    grdMandadoParte->setSelectionMode(QAbstractItemView::MultiSelection);
    grade->addWidget(grdMandadoParte, base + 4, 0, 1, 4);
    grade->addWidget(Rotulo(pai, QStringLiteral("lblEspaco"),
                            QStringLiteral("{Pressione espaço para selecionar}")),
                     base + 5, 0, 1, 4);

    strMandadoHistorico = new TMemo(pai, QStringLiteral("strMandadoHistorico"));
    strMandadoHistorico->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QLabel* rotuloObs = Rotulo(pai, QStringLiteral("lblObservacao"), QStringLiteral("Observação:"));
    rotuloObs->setBuddy(strMandadoHistorico);
    grade->addWidget(rotuloObs, base + 6, 0);
    grade->addWidget(strMandadoHistorico, base + 7, 0, 1, 4);
}

void TFormReceberMandadoSecretaria::CriarRodape(QWidget* pai, QGridLayout* grade) {
    auto* rodape = new QHBoxLayout;
    // Makes one navigation button: the reference fills the class member, and the same step picks
    // the icon and is bound to the click, so the picture and the movement agree.
    auto navegar = [this, pai, rodape](QPushButton*& botao, const char* nome, const char* dica,
                                       void (Query::*passo)()) {
        botao = BotaoTexto(pai, QString::fromLatin1(nome), QString());
        botao->setToolTip(QString::fromUtf8(dica));
        botao->setIcon(style()->standardIcon(passo == &Query::First   ? QStyle::SP_MediaSkipBackward
                                             : passo == &Query::Prior ? QStyle::SP_MediaSeekBackward
                                             : passo == &Query::Next
                                                 ? QStyle::SP_MediaSeekForward
                                                 : QStyle::SP_MediaSkipForward));
        connect(botao, &QPushButton::clicked, this, [this, passo] { Mover(passo); });
        rodape->addWidget(botao);
    };
    navegar(btnPrimeiro, "btnPrimeiro", "Primeiro mandado", &Query::First);
    navegar(btnVoltar, "btnVoltar", "Mandado anterior", &Query::Prior);
    navegar(btnAvancar, "btnAvancar", "Próximo mandado", &Query::Next);
    navegar(btnUltimo, "btnUltimo", "Último mandado", &Query::Last);
    rodape->addStretch(1);
    btnSalvar = BotaoTexto(pai, QStringLiteral("btnSalvar"), QStringLiteral("Salvar"));
    connect(btnSalvar, &QPushButton::clicked, this, [this] { btnSalvarClick(); });
    btnCancelar = BotaoTexto(pai, QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"));
    connect(btnCancelar, &QPushButton::clicked, this, [this] { close(); });
    rodape->addWidget(btnSalvar);
    rodape->addWidget(btnCancelar);
    // The observation sits on row 13, so rowCount() gives 14 and the buttons land under everything
    // laid out before.
    grade->addLayout(rodape, grade->rowCount(), 0, 1, 4);
}

// Keeps the desk's pointers without opening or checking the queries. The desk still owns them, so
// they have to outlive their use here.
void TFormReceberMandadoSecretaria::Abrir(const ListasRecebimento& listas) {
    listas_ = listas;
}

// Reads both combo lists again at each showing and starts with no outcome chosen.
void TFormReceberMandadoSecretaria::FormShow() {
    TFormModelo::FormShow();
    sqlSituacao->Close();
    sqlSituacao->Open();
    intMandadoHistoricoSituacaoId->DefinirConsulta(*sqlSituacao);
    sqlTipoJustificativaMandado->Close();
    sqlTipoJustificativaMandado->Open();
    intTipoJustificativaMandadoId->DefinirConsulta(*sqlTipoJustificativaMandado);
    intMandadoHistoricoSituacaoId->SetLookupValue(QString());
    // Called directly so that the justification and the grid match the empty outcome even when the
    // reset above changes nothing and raises no signal.
    SituacaoMudou();
    MostrarMandado();
}

// Redraws the form from the desk's current writ. Without an open list or a current row the fields
// are read as empty, the recipients stay closed and Salvar is disabled. The outcome, the
// justification and the observation are not touched, so they survive a move to another writ.
void TFormReceberMandadoSecretaria::MostrarMandado() {
    TADOQuery* m = listas_.mandados;
    const bool ha = m && m->Active() && m->RecNo() > 0;
    auto campo = [m, ha](const char* nome) {
        return ha ? m->FieldByName(QString::fromLatin1(nome)).AsString() : QString();
    };
    auto data = [m, ha](const char* nome) {
        if (!ha) return QString();
        const QDateTime d = m->FieldByName(QString::fromLatin1(nome)).AsDateTime();
        return d.isValid() ? d.toString(kFormatoData) : QString();
    };
    intMandadoId->setText(campo("intMandadoId"));
    intMandadoAntigoId->setText(campo("intMandadoAntigoId"));
    strNumeroUnico->setText(campo("strNumeroUnico"));
    intProcessoId->setText(campo("intProcessoId"));
    strOficialJustica->setText(campo("strOficialJustica"));
    strTitulo->setText(campo("strTitulo"));
    strGrupo->setText(campo("strGrupo"));
    intPrazo->setText(campo("intPrazo"));
    bolMandadoUrgente->setText(resumo_expediente::TextoUrgente(campo("bolMandadoUrgente")));
    dtaCriacao->setText(data("dtaCriacao"));
    dtaEnvio->setText(data("dtaEnvio"));
    // The date the bailiff's return gave the writ: shown, never typed over.
    dtaCumprimento->SetDate(ha ? m->FieldByName("dtaCumprimento").AsDateTime() : QDateTime());

    SqlMandadoParte->Close();
    if (ha) {
        SqlMandadoParte->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        SqlMandadoParte->ParamByName("intMandadoId") = campo("intMandadoId").toInt();
        SqlMandadoParte->Open();
    }
    // The marks are row positions of the previous writ's recipients; kept, they could stand for
    // other people.
    grdMandadoParte->clearSelection();
    btnSalvar->setEnabled(ha);
}

// Applies one of Query::First, Prior, Next or Last to the desk's own query. With no list, or a
// closed one, nothing is redrawn.
void TFormReceberMandadoSecretaria::Mover(void (Query::*passo)()) {
    if (!listas_.mandados || !listas_.mandados->Active()) return;
    (listas_.mandados->*passo)();
    MostrarMandado();
}

// Brings the justification and the recipients' grid in line with the chosen outcome. An empty
// choice converts to 0, which skips the lookup and leaves the justification disabled.
void TFormReceberMandadoSecretaria::SituacaoMudou() {
    const int situacao = intMandadoHistoricoSituacaoId->LookupValue().toInt();
    bool justifica = false;
    if (sqlSituacao->Active() && situacao > 0 &&
        sqlSituacao->Locate("intMandadoHistoricoSituacaoId", situacao))
        justifica =
            sqlSituacao->FieldByName("bolTemJustificativa").AsString() == QLatin1String("S");
    // Cleared at each change of outcome, so a justification picked for an earlier one is not
    // carried over.
    intTipoJustificativaMandadoId->SetLookupValue(QString());
    intTipoJustificativaMandadoId->setEnabled(justifica);
    lblJustificativa->setEnabled(justifica);
    // Only the outcome that serves the recipients chosen opens their grid.
    const bool escolhe = resumo_expediente::SituacaoEscolheIntimados(situacao);
    grdMandadoParte->setEnabled(escolhe);
    grdMandadoParte->setStyleSheet(escolhe ? QStringLiteral("background-color: white;")
                                           : QStringLiteral("background-color: palette(button);"));
    if (!escolhe) grdMandadoParte->clearSelection();
}

// Returns the ids of the marked recipients in grid order. It moves SqlMandadoParte to read them
// and leaves it on the last marked row.
QStringList TFormReceberMandadoSecretaria::PartesSelecionadas() {
    QList<int> linhas;
    for (const QModelIndex& i : grdMandadoParte->selectionModel()->selectedRows())
        linhas.append(i.row());
    // selectedRows() promises no order, so the rows are sorted first: marks made on rows 4 and
    // then 0 are read as 0, 4.
    std::sort(linhas.begin(), linhas.end());
    QStringList partes;
    for (const int linha : linhas) {
        // Grid rows count from 0 and records from 1, so row 4 is record 5. This relies on the grid
        // showing the query's rows in their own order.
        SqlMandadoParte->setRecNo(linha + 1);
        partes << SqlMandadoParte->FieldByName("intMandadoParteId").AsString();
    }
    return partes;
}

// Loads the writs of the current bundle. Both pointers are used unchecked; btnSalvarClick, where
// the calls start, has tested them.
void TFormReceberMandadoSecretaria::ReabrirMandados() {
    TADOQuery& m = *listas_.mandados;
    TADOQuery& l = *listas_.lotes;
    m.Close();
    m.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    // Without a current bundle the query still runs, with bundle 0, so the callers can ask it
    // whether it is empty.
    m.ParamByName("intTransferenciaLoteId") =
        l.Active() && !l.IsEmpty() ? l.FieldByName("intTransferenciaLoteId").AsInteger() : 0;
    m.Open();
}

// Tries the same bundle first. If a bundle had three writs and one was taken in, two remain and
// the bundles are not read again. When the last one goes, the bundles are reopened and the writs
// of the one then current are loaded. On false both callers close the form.
bool TFormReceberMandadoSecretaria::ReabrirListas() {
    ReabrirMandados();
    if (!listas_.mandados->IsEmpty()) return true;
    TADOQuery& l = *listas_.lotes;
    l.Close();
    l.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    l.Open();
    if (l.IsEmpty()) return false;
    ReabrirMandados();
    return !listas_.mandados->IsEmpty();
}

// Validates, confirms, calls the procedure and then handles its answer. Each early return before
// the call leaves the database and the typed input as they were.
void TFormReceberMandadoSecretaria::btnSalvarClick() {
    TADOQuery* m = listas_.mandados;
    if (!m || !listas_.lotes || !m->Active() || m->IsEmpty()) return;
    recebimento_mandado::DadosResultado dados;
    dados.Situacao = intMandadoHistoricoSituacaoId->LookupValue().toInt();
    dados.NomeSituacao = intMandadoHistoricoSituacaoId->DisplayValue();
    // The justification rule is read again from the situation's own row, the same test
    // SituacaoMudou makes, and not from the enabled state of the combo.
    if (dados.Situacao > 0 && sqlSituacao->Locate("intMandadoHistoricoSituacaoId", dados.Situacao))
        dados.ExigeJustificativa =
            sqlSituacao->FieldByName("bolTemJustificativa").AsString() == QLatin1String("S");
    dados.Justificativa = intTipoJustificativaMandadoId->LookupValue().toInt();
    // Marked rows count just for an outcome that chooses recipients; for the others an empty list
    // goes to the check and to the call.
    const QStringList partes = resumo_expediente::SituacaoEscolheIntimados(dados.Situacao)
                                   ? PartesSelecionadas()
                                   : QStringList();
    dados.PartesSelecionadas = static_cast<int>(partes.size());
    if (const std::optional<Recusa> recusa = recebimento_mandado::RecusaResultado(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    // Both numbers come from the writ's row, before the lists are reopened and the row changes.
    const int mandado = m->FieldByName("intMandadoId").AsInteger();
    const int lote = m->FieldByName("intTransferenciaLoteId").AsInteger();
    if (!Confirmar(resumo_expediente::PerguntaAlterar(mandado))) return;

    TSessao& sessao = Sessao();
    Query chamada(sessao.Conexao, sqlrecebimento::kReceber);
    chamada.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    chamada.ParamByName("intTransferenciaLoteId") = lote;
    chamada.ParamByName("intMandadoId") = mandado;
    chamada.ParamByName("intMandadoHistoricoSituacaoId") = dados.Situacao;
    // Sent as null when the outcome asks for no justification.
    chamada.ParamByName("intTipoJustificativaMandadoId") =
        dados.ExigeJustificativa ? QVariant(dados.Justificativa) : QVariant();
    chamada.ParamByName("strMandadoHistorico") = strMandadoHistorico->toPlainText();
    // The ids travel as one text in braces: 12 and 15 give {12,15}, and no recipient gives {}.
    chamada.ParamByName("intPartes") = u'{' + partes.join(u',') + u'}';
    chamada.ParamByName("intUsuarioId") = sessao.UsuarioId;
    RespostaProcedimento r;
    {
        // Lives in its own block so that it is gone before a message box opens.
        CursorEspera ampulheta;
        r = ChamarProcedimento(chamada, {"interro", "msg"});
    }
    if (r.falhou) {
        MensagemErro(recebimento_mandado::kErroRecebimento);
        return;
    }
    // These two codes are tested before the general failure below, which returns without reading
    // the lists again and would leave the outdated writ on the screen.
    if (r.erro == recebimento_mandado::kLoteInexistente ||
        r.erro == recebimento_mandado::kJaRecebido) {
        // Another user removed the bundle or took the writ in meanwhile: the
        // desk's lists are read again.
        MensagemInformacao(r.mensagem);
        if (!ReabrirListas()) {
            close();
            return;
        }
        MostrarMandado();
        return;
    }
    // Other refusals keep the writ and the input on the screen, so the user can correct them and
    // save again.
    if (!r.Ok()) {
        MensagemErro(recebimento_mandado::MensagemFalhaRecebimento(mandado, r.erro, r.mensagem));
        return;
    }
    // Reopening drops the writ just received and brings up the next one, from this bundle or from
    // another.
    if (!ReabrirListas()) {
        close();
        return;
    }
    // The observation belongs to the writ just saved. The outcome and the justification stay
    // chosen for the next one.
    strMandadoHistorico->clear();
    MostrarMandado();
}
