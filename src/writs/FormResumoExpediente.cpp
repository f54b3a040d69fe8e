/*
 * Shows one writ in full and, on the last page, lets its outcome be changed. The constructor
 * builds the queries and controls; FormShow opens the two lookup queries, then reads the writ
 * through four queries that share the same two parameters. MostrarMandado copies the record to the
 * screen and decides whether it can be altered, and SituacaoMudou derives from that and from the
 * chosen situation what else is open. An alteration is validated, confirmed and sent in one
 * procedure call along with the situation read earlier, and afterwards the writ is read again.
 */
#include "writs/FormResumoExpediente.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "framework/Vocabulario.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "writs/FormRelatorioCadastroExpediente.h"
#include "writs/ResumoExpedienteRegras.h"
#include "writs/ResumoMandadoSql.h"

namespace {

// Placeholder of the value labels, both when they are built and when no writ is found. It is not
// numeric, so btnImprimirClick reads it as 0.
const QString kNaoInformado = QStringLiteral("NÃO INFORMADO");
const QString kFormatoData = QStringLiteral("dd/MM/yyyy hh:mm");

// An invalid date, which is what a missing value gives, becomes empty text. The format has no
// AM/PM marker, so hours run from 00 to 23 and half past two in the afternoon prints as 14:30.
QString TextoData(const QDateTime& data) {
    return data.isValid() ? data.toString(kFormatoData) : QString();
}

}  // namespace

// The order matters: the queries come before the panels, because the grids are bound to them while
// being built. Nothing is opened here, as the writ is not known until Abrir and the reading waits
// for FormShow.
TFormResumoExpediente::TFormResumoExpediente(QWidget* dono) : TFormModelo(dono) {
    setObjectName(QStringLiteral("FormResumoExpediente"));
    setWindowTitle(QStringLiteral("FormResumoExpediente"));
    Titulo->setText(QStringLiteral("Consultar Mandado"));
    resize(1000, 720);
    Imprimir = NovoBotao(ToolBar2, QStringLiteral("Imprimir"), QStringLiteral("&Imprimir"));
    connect(Imprimir, &QToolButton::clicked, this, [this] { btnImprimirClick(); });

    TSessao& sessao = Sessao();
    // Builds a closed query on the session's connection under the given object name. The
    // parameters of the writ queries are filled in later, by ReabrirDoMandado.
    auto consulta = [this, &sessao](const char* nome, const QString& sql) {
        auto* q = new TADOQuery(this, QString::fromLatin1(nome), sessao.Conexao, sql);
        q->Tag = 1;
        return q;
    };
    sqlMandado = consulta("sqlMandado", sqlresumo::kMandado);
    SqlPrincipal = consulta("SqlPrincipal", sqlresumo::kHistorico);
    SqlMandadoParte = consulta("SqlMandadoParte", sqlresumo::kDestinatarios);
    sqlLotes = consulta("sqlLotes", sqlresumo::kLotes);
    sqlSituacao = consulta("sqlSituacao", sqlresumo::kSituacoes);
    sqlTipoJustificativaMandado =
        consulta("sqlTipoJustificativaMandado", sqlresumo::kJustificativas);

    auto* layout = new QVBoxLayout(AreaCliente);
    CriarDados();
    layout->addWidget(grpDadosCadastrais);
    CriarPaginas();
    layout->addWidget(
        Rotulo(AreaCliente, QStringLiteral("lblHistorico"), QStringLiteral("Histórico")));
    layout->addWidget(PageControl1, 1);
    // Puts the reason list and the recipients grid in their initial state. It must come after
    // CriarPaginas, since it touches controls made there; the situation query is still closed, so
    // no reason is asked for.
    SituacaoMudou();
}

// Builds the block of caption and value pairs, with the recipients grid below it. SqlMandadoParte
// must already exist, because the grid is bound to it here.
void TFormResumoExpediente::CriarDados() {
    grpDadosCadastrais = new QGroupBox(QStringLiteral("Dados Cadastrais "), AreaCliente);
    grpDadosCadastrais->setObjectName(QStringLiteral("grpDadosCadastrais"));
    auto* grade = new QGridLayout(grpDadosCadastrais);
    // Ties a label member, through its address, to its object name and caption, so that one loop
    // can both create the label and store it in the form. A new value needs a row here and also a
    // line in each branch of MostrarMandado.
    struct Valor {
        QLabel** rotulo;
        const char* nome;
        const char* legenda;
    };
    const Valor valores[] = {
        {&lblMandado, "lblMandado", "Expediente:"},
        {&lblMandadoAntigo, "lblMandadoAntigo", "Nº Exp. Antigo:"},
        {&lblCriacao, "lblCriacao", "Criação:"},
        {&lblProcesso, "lblProcesso", "Processo:"},
        {&lblOficialJustica, "lblOficialJustica", "Oficial Justiça:"},
        {&lblSituacao, "lblSituacao", "Situação:"},
        {&lblDescricao, "lblDescricao", "Descrição:"},
        {&lblTipo, "lblTipo", "Tipo:"},
        {&lblDistrito, "lblDistrito", "Distrito:"},
        {&lblPrazo, "lblPrazo", "Prazo (dias):"},
        {&lblUrgente, "lblUrgente", "Urgente (S/N):"},
        {&lblCumprimento, "lblCumprimento", "Cumprimento:"},
        {&lblSetor, "lblSetor", "Setor:"},
    };
    int i = 0;
    for (const Valor& v : valores) {
        const QString nome = QString::fromLatin1(v.nome);
        QLabel* legenda = Rotulo(grpDadosCadastrais, nome + QStringLiteral("Legenda"),
                                 QString::fromUtf8(v.legenda));
        *v.rotulo = Rotulo(grpDadosCadastrais, nome, kNaoInformado);
        (*v.rotulo)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Two pairs go on each grid row, captions in columns 0 and 2 and values in columns 1 and
        // 3. For i = 5 the row is 5 / 2 = 2, the caption column is 2 and the value column is 3.
        grade->addWidget(legenda, i / 2, (i % 2) * 2);
        grade->addWidget(*v.rotulo, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);
    dbgMandadoParte = new TwwDBGrid(grpDadosCadastrais, QStringLiteral("dbgMandadoParte"));
    // Each entry holds the field name, the column width and the caption, separated by tabs. The
    // field name has to match a column of the query bound below.
    dbgMandadoParte->SetSelected({QStringLiteral("strParteTestemunha\t40\tParte/Testemunha/Outros"),
                                  QStringLiteral("strTipo\t16\tGrupo"),
                                  QStringLiteral("bolPreso\t6\tPreso"),
                                  QStringLiteral("bolIntimado\t8\tIntimado")});
    dbgMandadoParte->SetDataSource(
        new TDataSource(this, QStringLiteral("DsSqlMandadoParte"), SqlMandadoParte));
    // Rounding up places the grid under the last row of pairs, even when that row is half full.
    // With 13 values, i ends at 13, the last pair sits on row 6 and the grid goes to row (13 + 1)
    // / 2 = 7, across the four columns.
    grade->addWidget(dbgMandadoParte, (i + 1) / 2, 0, 1, 4);
}

// Builds the three pages and binds their grids. The receipt page is built for every sector, so the
// other methods can use its controls without checking for them; FormShow decides whether its tab
// is visible.
void TFormResumoExpediente::CriarPaginas() {
    PageControl1 = NovasAbas(AreaCliente, QStringLiteral("PageControl1"));
    tsMovimentacoes =
        NovaAba(PageControl1, QStringLiteral("tsMovimentacoes"), QStringLiteral("Movimentações"));
    dbgHistorico = new TwwDBGrid(tsMovimentacoes, QStringLiteral("dbgHistorico"));
    dbgHistorico->SetSelected({QStringLiteral("dtamandadohistorico\t18\tData Movimento"),
                               QStringLiteral("strmandadohistoricosituacao\t40\tMovimentação")});
    dbgHistorico->SetDataSource(
        new TDataSource(this, QStringLiteral("DsSqlPrincipal"), SqlPrincipal));
    (new QVBoxLayout(tsMovimentacoes))->addWidget(dbgHistorico);

    tsLotes = NovaAba(PageControl1, QStringLiteral("tsLotes"), QStringLiteral("Lotes"));
    dbgLotes = new TwwDBGrid(tsLotes, QStringLiteral("dbgLotes"));
    dbgLotes->SetSelected({QStringLiteral("intTransferenciaLoteId\t8\tNº Lote"),
                           QStringLiteral("strTipoEnvioMandado\t24\tTipo Envio"),
                           QStringLiteral("strRemetente\t24\tRemetente"),
                           QStringLiteral("dtaEnvio\t16\tEnvio"),
                           QStringLiteral("strDestinatario\t24\tDestinatário"),
                           QStringLiteral("dtaRecebimento\t16\tRecebimento")});
    dbgLotes->SetDataSource(new TDataSource(this, QStringLiteral("DssqlLotes"), sqlLotes));
    (new QVBoxLayout(tsLotes))->addWidget(dbgLotes);

    tsRecebimento = NovaAba(PageControl1, QStringLiteral("tsRecebimento"),
                            QStringLiteral("Recebimento do mandado pela central"));
    CriarRecebimento(tsRecebimento);
}

// Lays out the page where the outcome is changed: situation and reason on the left, recipients on
// the right, the observation below. The fulfilment date is read-only because it is only shown here
// and is not sent with the alteration.
void TFormResumoExpediente::CriarRecebimento(QWidget* pagina) {
    auto* grade = new QGridLayout(pagina);
    dtaCumprimento = new QLineEdit(pagina);
    dtaCumprimento->setObjectName(QStringLiteral("dtaCumprimento"));
    dtaCumprimento->setReadOnly(true);
    LinhaRotulada(
        grade, 0, 0,
        Rotulo(pagina, QStringLiteral("lblDataCumprimento"), QStringLiteral("Data Cumprimento:")),
        dtaCumprimento);

    intMandadoHistoricoSituacaoId =
        new TwwDBLookupCombo(pagina, QStringLiteral("intMandadoHistoricoSituacaoId"));
    intMandadoHistoricoSituacaoId->Tag = 1;
    intMandadoHistoricoSituacaoId->LookupField = QStringLiteral("intMandadoHistoricoSituacaoId");
    intMandadoHistoricoSituacaoId->Selected = {
        QStringLiteral("strMandadoHistoricoSituacao\t40\tTipo Situação"),
        QStringLiteral("bolTemJustificativa\t10\tTem Justificativa ?")};
    intMandadoHistoricoSituacaoId->setToolTip(QStringLiteral("Informe a Situação do Mandado."));
    intMandadoHistoricoSituacaoId->setMinimumWidth(260);
    // The handler uses the reason list, the recipients grid and btnAlterar, which are created
    // further down. No value may be set on this combo before they exist.
    connect(intMandadoHistoricoSituacaoId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { SituacaoMudou(); });
    LinhaRotulada(
        grade, 1, 0,
        Rotulo(pagina, QStringLiteral("lblSituacaoRecebimento"), QStringLiteral("Situação:")),
        intMandadoHistoricoSituacaoId);

    intTipoJustificativaMandadoId =
        new TwwDBLookupCombo(pagina, QStringLiteral("intTipoJustificativaMandadoId"));
    intTipoJustificativaMandadoId->Tag = 1;
    intTipoJustificativaMandadoId->LookupField = QStringLiteral("intTipoJustificativaMandadoId");
    intTipoJustificativaMandadoId->Selected = {
        QStringLiteral("strTipoJustificativaMandado\t40\tJustificativa")};
    lblJustificativa =
        Rotulo(pagina, QStringLiteral("lblJustificativa"), QStringLiteral("Justificativa:"));
    LinhaRotulada(grade, 2, 0, lblJustificativa, intTipoJustificativaMandadoId);

    grade->addWidget(Rotulo(pagina, QStringLiteral("lblPartesVinculadas"),
                            QStringLiteral("Partes vinculadas ao mandado:")),
                     0, 2);
    grade->addWidget(Rotulo(pagina, QStringLiteral("lblEspaco"),
                            QStringLiteral("{Pressione espaço para selecionar}")),
                     0, 3);
    grdMandadoParte = new TwwDBGrid(pagina, QStringLiteral("grdMandadoParte"));
    grdMandadoParte->SetSelected({QStringLiteral("strParteTestemunha\t40\tParte/Testemunha/Outros"),
                                  QStringLiteral("strTipo\t16\tGrupo")});
    // A second data source over the same query as dbgMandadoParte, so both grids list the same
    // recipients and one reopening refreshes them. The row numbers selected here are therefore
    // record positions in SqlMandadoParte.
    grdMandadoParte->SetDataSource(
        new TDataSource(this, QStringLiteral("DsSqlMandadoParteRecebimento"), SqlMandadoParte));
    grdMandadoParte->setSelectionBehavior(QAbstractItemView::SelectRows);
    // In this mode a click or the space bar toggles a row and leaves the others selected, which is
    // what the hint above the grid tells the user.
    grdMandadoParte->setSelectionMode(QAbstractItemView::MultiSelection);
    grade->addWidget(grdMandadoParte, 1, 2, 3, 2);

    strMandadoHistorico = new TMemo(pagina, QStringLiteral("strMandadoHistorico"));
    QLabel* rotuloObs =
        Rotulo(pagina, QStringLiteral("lblObservacao"), QStringLiteral("Observação:"));
    rotuloObs->setBuddy(strMandadoHistorico);
    grade->addWidget(rotuloObs, 4, 0);
    grade->addWidget(strMandadoHistorico, 5, 0, 1, 4);
    btnAlterar = new QToolButton(pagina);
    btnAlterar->setObjectName(QStringLiteral("btnAlterar"));
    btnAlterar->setText(QStringLiteral("Alterar"));
    btnAlterar->setToolTip(QStringLiteral("Alterar a situação de cumprimento do mandado"));
    connect(btnAlterar, &QToolButton::clicked, this, [this] { btnAlterarClick(); });
    grade->addWidget(btnAlterar, 6, 3, Qt::AlignRight);
    grade->setColumnStretch(3, 1);
}

// Only stores the number. It has to be called before the form is shown, because FormShow is what
// reads the writ.
void TFormResumoExpediente::Abrir(int mandadoId) {
    mandadoId_ = mandadoId;
}

// The two lookup queries are opened before the writ is read, because MostrarMandado sets values in
// their combos and SituacaoMudou searches sqlSituacao. Closing them first makes a later showing
// fetch the lists again.
void TFormResumoExpediente::FormShow() {
    TFormModelo::FormShow();
    sqlSituacao->Close();
    sqlSituacao->Open();
    intMandadoHistoricoSituacaoId->DefinirConsulta(*sqlSituacao);
    sqlTipoJustificativaMandado->Close();
    sqlTipoJustificativaMandado->Open();
    intTipoJustificativaMandadoId->DefinirConsulta(*sqlTipoJustificativaMandado);
    LerMandado();
    // Only the central of writs records a writ's outcome.
    const bool central = Sessao().SetorId == setor::CentralMandados;
    PageControl1->setTabVisible(PageControl1->indexOf(tsRecebimento), central);
}

// Closes the query before changing its parameters, so that opening it runs with the new values.
// Any query passed here must have both the district and the writ parameter.
void TFormResumoExpediente::ReabrirDoMandado(TADOQuery& consulta) {
    consulta.Close();
    consulta.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    consulta.ParamByName("intMandadoId") = mandadoId_;
    consulta.Open();
}

// Reopens the four queries together, so that data, steps, recipients and bundles belong to the
// same writ, and only then fills the screen. Used on showing and again after a successful
// alteration.
void TFormResumoExpediente::LerMandado() {
    for (TADOQuery* q : {sqlMandado, SqlPrincipal, SqlMandadoParte, sqlLotes}) ReabrirDoMandado(*q);
    MostrarMandado();
}

// Fills the screen from the current record and sets which controls can be used. The order of the
// second half is significant: enabled state first, then the situation, then SituacaoMudou, and the
// reason last.
void TFormResumoExpediente::MostrarMandado() {
    const bool ha = !sqlMandado->IsEmpty();
    // Both readers give empty text when there is no record, so the lines after the if/else can use
    // them without testing again.
    auto campo = [this, ha](const char* nome) {
        return ha ? sqlMandado->FieldByName(QString::fromLatin1(nome)).AsString() : QString();
    };
    auto data = [this, ha](const char* nome) {
        return ha ? TextoData(sqlMandado->FieldByName(QString::fromLatin1(nome)).AsDateTime())
                  : QString();
    };
    if (!ha) {
        for (QLabel* l :
             {lblMandado, lblMandadoAntigo, lblCriacao, lblProcesso, lblOficialJustica, lblSituacao,
              lblDescricao, lblTipo, lblDistrito, lblPrazo, lblUrgente, lblCumprimento, lblSetor})
            l->setText(kNaoInformado);
    } else {
        lblMandado->setText(campo("intMandadoId"));
        lblMandadoAntigo->setText(campo("intMandadoAntigoId"));
        lblCriacao->setText(data("dtaCriacao"));
        lblProcesso->setText(campo("strNumeroUnico"));
        lblOficialJustica->setText(campo("strOficialJustica"));
        lblSituacao->setText(campo("strMandadoHistoricoSituacao"));
        lblDescricao->setText(campo("strTitulo"));
        lblTipo->setText(campo("strGrupo"));
        lblDistrito->setText(campo("strZonaGeografica"));
        lblPrazo->setText(campo("intPrazo"));
        lblUrgente->setText(resumo_expediente::TextoUrgente(campo("bolMandadoUrgente")));
        lblCumprimento->setText(data("dtaCumprimento"));
        lblSetor->setText(campo("strSetor"));
    }
    dtaCumprimento->setText(data("dtaCumprimento"));
    strMandadoHistorico->setPlainText(campo("strMandadoHistorico"));
    // Kept to be sent with the alteration as the situation the user was looking at. It is 0 when
    // no writ was found.
    situacaoAbertura_ =
        ha ? sqlMandado->FieldByName("intMandadoHistoricoSituacaoId").AsInteger() : 0;
    const bool alteravel = resumo_expediente::SituacaoAlteravel(situacaoAbertura_);
    // Must precede SituacaoMudou, which takes the enabled state of btnAlterar as the sign that the
    // writ can be altered.
    for (QWidget* w : std::initializer_list<QWidget*>{dtaCumprimento, intMandadoHistoricoSituacaoId,
                                                      strMandadoHistorico, btnAlterar})
        w->setEnabled(alteravel);
    intMandadoHistoricoSituacaoId->SetLookupValue(alteravel ? QString::number(situacaoAbertura_)
                                                            : QString());
    SituacaoMudou();
    // SituacaoMudou empties the reason list, so the recorded reason is restored only after it has
    // run.
    if (alteravel && ha)
        intTipoJustificativaMandadoId->SetLookupValue(campo("intTipoJustificativaMandadoId"));
}

// Recomputes what depends on the chosen situation. It runs on every change of the combo and is
// also called directly, so the result is right even when setting the combo changes nothing. An
// empty combo converts to 0 and asks for no reason.
void TFormResumoExpediente::SituacaoMudou() {
    const int situacao = intMandadoHistoricoSituacaoId->LookupValue().toInt();
    bool justifica = false;
    // The query is still closed when the constructor calls this, hence the Active test. Locate
    // leaves the cursor on the situation found, and the flag is read from that record.
    if (sqlSituacao->Active() && situacao > 0 &&
        sqlSituacao->Locate("intMandadoHistoricoSituacaoId", situacao))
        justifica =
            sqlSituacao->FieldByName("bolTemJustificativa").AsString() == QLatin1String("S");
    const bool alteravel = btnAlterar->isEnabled();
    // A reason belongs to the situation it was chosen for. Without this, switching between two
    // situations that both need one would carry the old reason along.
    intTipoJustificativaMandadoId->SetLookupValue(QString());
    intTipoJustificativaMandadoId->setEnabled(alteravel && justifica);
    lblJustificativa->setEnabled(alteravel && justifica);
    // Only the outcome that serves the recipients chosen opens their grid.
    const bool escolhe = alteravel && resumo_expediente::SituacaoEscolheIntimados(situacao);
    grdMandadoParte->setEnabled(escolhe);
    grdMandadoParte->setStyleSheet(escolhe ? QStringLiteral("background-color: white;")
                                           : QStringLiteral("background-color: palette(button);"));
    // Rows left selected in a disabled grid would come back as chosen if the grid were opened
    // again.
    if (!escolhe) grdMandadoParte->clearSelection();
}

// Gathers what is on screen, has the rules accept or refuse it, asks for confirmation and calls
// the procedure. Each refusal or failure returns before the rereading, so what the user typed
// stays on screen.
void TFormResumoExpediente::btnAlterarClick() {
    resumo_expediente::DadosAlteracao dados;
    dados.TemCumprimento =
        !sqlMandado->IsEmpty() && !sqlMandado->FieldByName("dtaCumprimento").IsNull();
    dados.Situacao = intMandadoHistoricoSituacaoId->LookupValue().toInt();
    dados.NomeSituacao = intMandadoHistoricoSituacaoId->DisplayValue();
    if (dados.Situacao > 0 && sqlSituacao->Locate("intMandadoHistoricoSituacaoId", dados.Situacao))
        dados.ExigeJustificativa =
            sqlSituacao->FieldByName("bolTemJustificativa").AsString() == QLatin1String("S");
    dados.Justificativa = intTipoJustificativaMandadoId->LookupValue().toInt();
    QList<int> linhas;
    for (const QModelIndex& i : grdMandadoParte->selectionModel()->selectedRows())
        linhas.append(i.row());
    // The selection model does not promise grid order, so the rows are sorted to send the
    // recipients in the order in which they are listed.
    std::sort(linhas.begin(), linhas.end());
    QStringList partes;
    if (resumo_expediente::SituacaoEscolheIntimados(dados.Situacao))
        for (const int linha : linhas) {
            // Grid rows count from 0 and records from 1: row 2 is record 3.
            SqlMandadoParte->setRecNo(linha + 1);
            partes << SqlMandadoParte->FieldByName("intMandadoParteId").AsString();
        }
    dados.PartesSelecionadas = static_cast<int>(partes.size());
    // The rules are checked before the question, so the user is not asked to confirm something
    // that would then be refused.
    if (const std::optional<Recusa> recusa = resumo_expediente::RecusaAlteracao(dados)) {
        MostrarRecusaNaTela(this, *recusa, PageControl1);
        return;
    }
    if (!Confirmar(resumo_expediente::PerguntaAlterar(mandadoId_))) return;

    TSessao& sessao = Sessao();
    Query chamada(sessao.Conexao, sqlresumo::kAlterarRecebimento);
    chamada.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    chamada.ParamByName("intMandadoId") = mandadoId_;
    chamada.ParamByName("intSituacaoAberturaId") = situacaoAbertura_;
    chamada.ParamByName("intMandadoHistoricoSituacaoId") = dados.Situacao;
    // A null goes out when the situation asks for no reason, instead of a 0 that would look like
    // an identifier.
    chamada.ParamByName("intTipoJustificativaMandadoId") =
        dados.ExigeJustificativa ? QVariant(dados.Justificativa) : QVariant();
    chamada.ParamByName("strMandadoHistorico") = strMandadoHistorico->toPlainText();
    // The recipients travel as one text in braces: 12 and 15 give {12,15}, and no recipients give
    // {}.
    chamada.ParamByName("intPartes") = u'{' + partes.join(u',') + u'}';
    chamada.ParamByName("intUsuarioId") = sessao.UsuarioId;
    RespostaProcedimento r;
    {
        // The block ends the life of the wait cursor object before any message box is shown.
        CursorEspera ampulheta;
        r = ChamarProcedimento(chamada, {"interro", "msg"});
    }
    // A call that failed outright gets a fixed message. An answer that came back but is not Ok is
    // told below with its own code and text.
    if (r.falhou) {
        MensagemErro(
            QStringLiteral("Erro ao alterar as informações de recebimento de mandado. Tente "
                           "novamente. Se o erro persistir, entre em contato com o setor de "
                           "informática."));
        return;
    }
    if (!r.Ok()) {
        MensagemErro(resumo_expediente::MensagemFalhaAlteracao(mandadoId_, r.erro, r.mensagem));
        return;
    }
    // Rereading also renews situacaoAbertura_; otherwise a second alteration would send the
    // situation from before the first one.
    LerMandado();
    // Comes after the rereading, which fills the box with the recorded observation, so the box
    // ends up empty.
    strMandadoHistorico->clear();
}

// The writ number is taken from the label, so the sheet is of the writ on screen. The report lives
// only until the end of the try block, and a MostrarRelatorio callback must not keep the
// reference.
void TFormResumoExpediente::btnImprimirClick() {
    try {
        TFormRelatorioCadastroExpediente relatorio;
        relatorio.Abrir(lblMandado->text().toInt());
        if (MostrarRelatorio)
            MostrarRelatorio(relatorio);
        else
            relatorio.Visualizar(this);
    } catch (const std::exception&) {
        // The sheet's own failure is told in the report's words; the details
        // are of no use to the clerk.
        MensagemErro(QStringLiteral("Erro na geração do relatório!"));
    }
}
