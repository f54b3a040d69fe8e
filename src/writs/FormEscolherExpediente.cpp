/*
 * Searches writs by the criteria on screen, lists them, and lets the user open one, print the
 * result or cancel a writ. FormShow must run first: it finds out whether the sector acts as
 * central or as issuing sector and whether the profile may cancel, and the situations offered and
 * the cancel button depend on that. Filtro turns the controls into one filter, from which
 * Pesquisar and btnImprimirClick each have their statement built. Moving through the list updates
 * the cancel button, and a cancellation the server answered ends in a new search.
 */
#include "writs/FormEscolherExpediente.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <exception>

#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/EntradaNumeroProcesso.h"
#include "framework/EventosControles.h"
#include "framework/ListasFiltro.h"
#include "framework/Sessao.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"
#include "writs/FormRelatorioEscolherExpediente.h"
#include "writs/FormResumoExpediente.h"

using namespace consulta_mandados;

namespace {

// Whether the session's sector works as the central of writs in the district.
const QString kSqlModo = QStringLiteral(
    "select fnSetorCentralMandados(:intMunicipioComarcaId, :intSetorId) as bolCentral");
// Whether the session's profile may cancel at all (the bailiff's may not).
const QString kSqlPodeCancelar = QStringLiteral(
    "select has_function_privilege('sp_CancelarMandadoConsulta(integer, integer, text, integer)',"
    " 'execute') as bolPode");
const QString kSqlOficiais = QStringLiteral(
    "select intOficialJusticaId, strOficialJustica from tblOficialJustica"
    " where intMunicipioComarcaId = :intMunicipioComarcaId order by strOficialJustica");
// The value of :codigo comes from the mode, so this list can be loaded only after FormShow has
// settled it.
const QString kSqlSituacoes = QStringLiteral(
    "select intMandadoHistoricoSituacaoId, strMandadoHistoricoSituacao, bolTemJustificativa"
    " from tblMandadoHistoricoSituacao"
    " where bolMostraSituacao = 'S' and bolAtivo = 'S' and bolSecretariaOuCentral = :codigo"
    " order by strMandadoHistoricoSituacao");
const QString kSqlSetores =
    QStringLiteral("select intSetorId, strSetor from tblSetor order by strSetor");
// PostgreSQL folds the unquoted MSG to lower case, which is why btnApagarClick reads it as "msg".
const QString kSqlCancelar = QStringLiteral(
    "select erro, MSG from sp_CancelarMandadoConsulta(:intMunicipioComarcaId, :intMandadoId,"
    " :strJustificativa, :intUsuarioId)");

// Field, width and heading, split by tabs. The situation's id is not shown, yet AtualizarCancelar
// and btnApagarClick read intMandadoHistoricoSituacaoId from the same rows, so the query must go
// on returning it.
const QStringList kColunas = {QStringLiteral("intMandadoId\t9\tMandado"),
                              QStringLiteral("intMandadoAntigoId\t9\tNº Mandado Antigo"),
                              QStringLiteral("dtacriacao\t16\tCriação"),
                              QStringLiteral("strNumeroUnico\t31\tNº Processo"),
                              QStringLiteral("IntProcessoId\t9\tNº Antigo  "),
                              QStringLiteral("strNumeroMandadoPrisao\t18\tNúmero Mandado Prisão"),
                              QStringLiteral("strOficialJustica\t28\tOficial de Justiça"),
                              QStringLiteral("strTitulo\t28\tDescrição"),
                              QStringLiteral("strGrupo\t18\tTipo Expediente"),
                              QStringLiteral("strZonaGeografica\t18\tDistrito"),
                              QStringLiteral("strmandadohistoricosituacao\t22\tSituação")};

// Keeps the text shown beside the id, so the filter carries both and the name need not be looked
// up again. Nothing chosen gives no value, which is different from an id of 0.
std::optional<Escolha> Escolhido(const TwwDBLookupCombo* lista) {
    const std::optional<int> id = IdEscolhido(lista);
    if (!id) return std::nullopt;
    return Escolha{*id, lista->DisplayValue()};
}

// An empty picker means no limit on that side; a filled one gives its day without the time.
std::optional<QDate> DataDe(const TwwDBDateTimePicker* data) {
    if (!DataPreenchida(data)) return std::nullopt;
    return data->Date().date();
}

}  // namespace

TFormEscolherExpediente::TFormEscolherExpediente(QWidget* dono) : TFormModelo(dono) {
    setObjectName(QStringLiteral("FormEscolherExpediente"));
    setWindowTitle(QStringLiteral("Escolher Expediente"));
    Titulo->setText(QStringLiteral("Consultar Mandado"));
    resize(1180, 640);
    MostrarResumo = [](TFormResumoExpediente& resumo) { resumo.exec(); };

    TSessao& sessao = Sessao();
    sqlPrincipal = new TADOQuery(this, QStringLiteral("sqlPrincipal"), sessao.Conexao);
    sqlOficiais = new TADOQuery(this, QStringLiteral("sqlOficiais"), sessao.Conexao, kSqlOficiais);
    sqlSituacoes =
        new TADOQuery(this, QStringLiteral("sqlSituacoes"), sessao.Conexao, kSqlSituacoes);
    sqlSetores = new TADOQuery(this, QStringLiteral("sqlSetores"), sessao.Conexao, kSqlSetores);
    // Opening and moving both lead to the same check: the button has to suit the first row of a
    // new result as well as a row reached later.
    sqlPrincipal->AfterOpen = [this](TADOQuery&) { AtualizarCancelar(); };
    sqlPrincipal->AfterScroll = [this](TADOQuery&) { AtualizarCancelar(); };

    // Creates pnlMandado, so it must come before the layout below that takes the panel in.
    MontarCriterios();

    auto* corpo = new QVBoxLayout(AreaCliente);
    corpo->addWidget(pnlMandado);
    label1 = Rotulo(AreaCliente, QStringLiteral("label1"), QStringLiteral(" "));
    corpo->addWidget(label1);
    corpo->addWidget(
        Rotulo(AreaCliente, QStringLiteral("lblDica"),
               QStringLiteral("Click duplo para acessar as movimentações do mandado.")));
    dbgPrincipal = new TwwDBGrid(AreaCliente, QStringLiteral("dbgPrincipal"));
    dbgPrincipal->SetSelected(kColunas);
    dbgPrincipal->SetDataSource(new TDataSource(this, QStringLiteral("dsPrincipal"), sqlPrincipal));
    dbgPrincipal->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgPrincipal->setSelectionMode(QAbstractItemView::SingleSelection);
    corpo->addWidget(dbgPrincipal, 1);

    auto* botoes = new QHBoxLayout;
    BtnPesquisar =
        BotaoTexto(AreaCliente, QStringLiteral("BtnPesquisar"), QStringLiteral("Pesquisar"));
    btnNovaPesquisa =
        BotaoTexto(AreaCliente, QStringLiteral("btnNovaPesquisa"), QStringLiteral("Nova Pesquisa"));
    btnImprimir =
        BotaoTexto(AreaCliente, QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"));
    btnApagar = BotaoTexto(AreaCliente, QStringLiteral("btnApagar"), QStringLiteral("&Cancelar"));
    // Stays off until a row has been read and AtualizarCancelar allows it.
    btnApagar->setEnabled(false);
    for (QPushButton* b : {BtnPesquisar, btnNovaPesquisa, btnImprimir, btnApagar}) {
        // In a dialog an auto-default button would be pressed by Enter in an edit. Here Enter
        // belongs to the handlers of the number edits, and the search would otherwise compete with
        // a button's click.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    botoes->addStretch(1);
    corpo->addLayout(botoes);

    connect(BtnPesquisar, &QPushButton::clicked, this, [this] { BtnPesquisarClick(); });
    connect(btnNovaPesquisa, &QPushButton::clicked, this, [this] { btnNovaPesquisaClick(); });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    connect(btnApagar, &QPushButton::clicked, this, [this] { btnApagarClick(); });
    connect(dbgPrincipal, &QAbstractItemView::doubleClicked, this,
            [this] { dbgPrincipalDblClick(); });
    MostrarRelatorio = [this](TFormRelatorioBasico& r) { r.Visualizar(this); };
}

// Builds the criteria panel and ties its signals; the lists stay empty until FormShow loads them,
// since their contents depend on the session.
void TFormEscolherExpediente::MontarCriterios() {
    pnlMandado = new QWidget(AreaCliente);
    pnlMandado->setObjectName(QStringLiteral("pnlMandado"));
    auto* grade = new QGridLayout(pnlMandado);

    IntMandadoId = new QLineEdit(pnlMandado);
    IntMandadoId->setObjectName(QStringLiteral("IntMandadoId"));
    // At most nine digits: the largest entry, 999999999, is below the 2147483647 a 32-bit int
    // holds, so toInt() in Filtro cannot overflow. Zero digits are allowed so that the edit can be
    // emptied.
    IntMandadoId->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,9}")), IntMandadoId));
    strOficialJustica = NovaListaFiltro(pnlMandado, QStringLiteral("strOficialJustica"),
                                        QStringLiteral("intOficialJusticaId"),
                                        {QStringLiteral("strOficialJustica")});
    strSituacao = NovaListaFiltro(pnlMandado, QStringLiteral("strSituacao"),
                                  QStringLiteral("intMandadoHistoricoSituacaoId"),
                                  {QStringLiteral("strMandadoHistoricoSituacao")});
    strSetor = NovaListaFiltro(pnlMandado, QStringLiteral("strSetor"), QStringLiteral("intSetorId"),
                               {QStringLiteral("strSetor")});
    // The lambda is called on the spot, just to name the number edit before the names are passed
    // on.
    entradaNumero = new TEntradaNumeroProcesso(
        pnlMandado, *Eventos,
        [] {
            TEntradaNumeroProcesso::Nomes nomes;
            nomes.numero = QStringLiteral("edProcesso");
            return nomes;
        }(),
        {QKeySequence(Qt::CTRL | Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_F2)});
    edProcesso = entradaNumero->EditNumero();
    strParte = new QLineEdit(pnlMandado);
    strParte->setObjectName(QStringLiteral("strParte"));
    DtaInicial = new TwwDBDateTimePicker(pnlMandado, QStringLiteral("DtaInicial"));
    DtaFinal = new TwwDBDateTimePicker(pnlMandado, QStringLiteral("DtaFinal"));

    // The texts carry accents and are read as UTF-8, while the object names are plain ASCII.
    auto rotulo = [this](const char* nome, const char* texto) {
        return Rotulo(pnlMandado, QString::fromLatin1(nome), QString::fromUtf8(texto));
    };
    grade->addWidget(rotulo("lblMandado", "Número Mandado"), 0, 0);
    grade->addWidget(IntMandadoId, 0, 1);
    grade->addWidget(rotulo("lblOficial", "Oficial de Justiça"), 0, 2);
    grade->addWidget(strOficialJustica, 0, 3);
    grade->addWidget(rotulo("lblSituacao", "Situação"), 0, 4);
    grade->addWidget(strSituacao, 0, 5);
    grade->addWidget(rotulo("lblProcesso", "Número Processo"), 1, 0);
    grade->addWidget(entradaNumero, 1, 1, 1, 3);
    grade->addWidget(rotulo("lblParte", "Nome da Parte"), 1, 4);
    grade->addWidget(strParte, 1, 5);
    auto* datas = new QHBoxLayout;
    datas->addWidget(DtaInicial);
    datas->addWidget(rotulo("lblAte", "até"));
    datas->addWidget(DtaFinal);
    grade->addWidget(rotulo("lblCriacao", "Criação: de"), 2, 0);
    grade->addLayout(datas, 2, 1);
    grade->addWidget(rotulo("lblSetor", "Setor"), 2, 2);
    grade->addWidget(strSetor, 2, 3);
    grade->setColumnStretch(3, 1);
    grade->setColumnStretch(5, 1);

    connect(IntMandadoId, &QLineEdit::textChanged, this, [this] { IntMandadoIdChange(); });
    connect(entradaNumero, &TEntradaNumeroProcesso::Confirmado, this,
            [this] { BtnPesquisarClick(); });
    // A number typed in one mode would be read by other rules in the next, so it is not carried
    // over.
    connect(entradaNumero, &TEntradaNumeroProcesso::ModoMudou, this,
            [this] { edProcesso->clear(); });
    Eventos->Registrar(EventoControle(
        QStringLiteral("IntMandadoId"), QuandoControle::Tecla, AcaoTecla([this](QKeyEvent& tecla) {
            // Key_Return is the main key and Key_Enter the one on the keypad; both start the
            // search.
            if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter) return false;
            BtnPesquisarClick();
            return true;
        })));
}

void TFormEscolherExpediente::FormShow() {
    TFormModelo::FormShow();
    TSessao& sessao = Sessao();
    // Asked on each showing, so the window follows the sector and district the session has at that
    // moment.
    Query modo(sessao.Conexao, kSqlModo);
    modo.ParamByName("intSetorId") = sessao.SetorId;
    modo.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    modo.Open();
    modo_ = modo.FieldByName("bolCentral").AsBoolean() ? ModoConsulta::Central
                                                       : ModoConsulta::Secretaria;
    // The database itself is asked for the right to execute the procedure, so the button follows
    // the grants there and no list of profiles has to be kept here.
    Query pode(sessao.Conexao, kSqlPodeCancelar);
    pode.Open();
    podeCancelar_ = pode.FieldByName("bolPode").AsBoolean();

    CarregarListaFiltro(strOficialJustica, kSqlOficiais,
                        {{"intMunicipioComarcaId", sessao.ComarcaId}});
    // Needs modo_, set above: loaded earlier, it would offer the situations of the wrong side.
    CarregarListaFiltro(strSituacao, kSqlSituacoes, {{"codigo", CodigoSituacoesDoModo(modo_)}});
    CarregarListaFiltro(strSetor, kSqlSetores);
    IntMandadoId->setFocus();
}

void TFormEscolherExpediente::IntMandadoIdChange() {
    // A writ's number says it all: the other criteria wait (the sector too
    // may narrow it).
    const bool livre = IntMandadoId->text().isEmpty();
    // The controls are disabled but keep their contents. After a name is typed and then a writ
    // number, the name is greyed out and ignored by Filtro; emptying the number brings it back
    // into use.
    for (QWidget* w : std::initializer_list<QWidget*>{strOficialJustica, strSituacao, entradaNumero,
                                                      strParte, DtaInicial, DtaFinal})
        w->setEnabled(livre);
}

// Reads the controls as they stand at the call. A writ number shuts out the other criteria here as
// well, so values left in disabled controls never reach the statement; without it, each criterion
// left blank stays unset.
FiltroConsultaMandados TFormEscolherExpediente::Filtro() {
    FiltroConsultaMandados f;
    const QString numero = IntMandadoId->text().trimmed();
    if (!numero.isEmpty()) {
        f.Mandado = numero.toInt();
    } else {
        f.Oficial = Escolhido(strOficialJustica);
        f.Situacao = Escolhido(strSituacao);
        f.Parte = strParte->text().trimmed();
        f.DataInicial = DataDe(DtaInicial);
        f.DataFinal = DataDe(DtaFinal);
        if (!entradaNumero->Vazio()) {
            if (entradaNumero->ModoAtual() == TEntradaNumeroProcesso::Modo::NumeroUnico) {
                const PartesNumeroUnico p = entradaNumero->Partes();
                // The six-part number is first resolved to the case's id. The first part is
                // brought to seven places, so 1234 is looked up as 0001234, and the last one goes
                // without its leading zeros, so 0045 becomes 45. The fourth and fifth parts are
                // not passed on.
                f.ProcessoId =
                    Sessao().BuscarIdProcesso(PreencherComZeros(p[0].trimmed(), 7), p[1].trimmed(),
                                              p[2].trimmed(), SemZerosAEsquerda(p[5]));
            } else {
                // In the other mode the text is taken as the case's id directly, with no lookup.
                f.ProcessoId = entradaNumero->TextoNumero();
            }
        }
    }
    // Stands outside the branches because the sector narrows a search by writ number too.
    f.Setor = Escolhido(strSetor);
    return f;
}

// Refuses a filter without criteria, which would ask for the whole district, and returns false
// with the current list untouched. Otherwise the statement is replaced and opened; the opening
// fires AfterOpen, which sets the cancel button for the first row.
bool TFormEscolherExpediente::Pesquisar() {
    const FiltroConsultaMandados f = Filtro();
    if (!TemParametro(f)) {
        MensagemInformacao(kSemParametro);
        return false;
    }
    label1->setText(kPesquisando);
    CursorEspera ampulheta;
    relatorio_mandados::AplicarConsulta(MontarConsultaMandados(f, Sessao().ComarcaId),
                                        *sqlPrincipal);
    sqlPrincipal->Open();
    // Takes the place of the "searching" text in either case: a message for an empty result, a
    // blank for a filled one.
    label1->setText(sqlPrincipal->IsEmpty() ? kNenhumEncontrado : QStringLiteral(" "));
    return true;
}

void TFormEscolherExpediente::BtnPesquisarClick() {
    Pesquisar();
}

void TFormEscolherExpediente::btnNovaPesquisaClick() {
    // Emptying the number fires IntMandadoIdChange, which enables the criteria cleared next.
    IntMandadoId->clear();
    strOficialJustica->SetLookupValue(QString());
    strSituacao->SetLookupValue(QString());
    strSetor->SetLookupValue(QString());
    strParte->clear();
    DtaInicial->clear();
    DtaFinal->clear();
    for (int i = 0; i < 6; ++i) entradaNumero->EditParte(i)->clear();
    label1->setText(QString());
    sqlPrincipal->Close();
    // AtualizarCancelar does nothing while the list is closed, so the button is switched off here.
    btnApagar->setEnabled(false);
}

void TFormEscolherExpediente::AtualizarCancelar() {
    if (!sqlPrincipal->Active() || sqlPrincipal->IsEmpty()) return;
    // Two conditions must hold: the profile's right, fixed when the window was shown, and the
    // current row's situation, judged for the mode. With the right missing the button stays off
    // whatever the row.
    btnApagar->setEnabled(
        podeCancelar_ &&
        CancelarHabilitado(modo_,
                           sqlPrincipal->FieldByName("intMandadoHistoricoSituacaoId").AsInteger()));
}

void TFormEscolherExpediente::btnImprimirClick() {
    // The report does not print the grid's rows: it runs its own statement, built from the
    // criteria as they are now. The list is consulted only to know that there is something to
    // print.
    const FiltroConsultaMandados f = Filtro();
    if (!TemParametro(f)) {
        MensagemInformacao(kSemParametro);
        return;
    }
    if (!sqlPrincipal->Active() || sqlPrincipal->IsEmpty()) {
        MensagemInformacao(QStringLiteral("Filtro Vazio. Sem dados para impressão."));
        return;
    }
    // Covers the opening of the report and its showing, so a failure in either ends in the message
    // below and not in the caller.
    try {
        TFormRelatorioEscolherExpediente relatorio;
        relatorio.Abrir(MontarConsultaMandados(f, Sessao().ComarcaId), TextoParametros(f));
        MostrarRelatorio(relatorio);
    } catch (const std::exception&) {
        // The report's failure is told in its words; the list stays.
        MensagemErro(QStringLiteral("Erro na geração do relatório!"));
    }
}

// Checks the row again on its own, asks for confirmation and a reason, and leaves the decision to
// the procedure. Nothing is changed before the call, so each earlier return leaves the writ as it
// was.
void TFormEscolherExpediente::btnApagarClick() {
    if (!sqlPrincipal->Active() || sqlPrincipal->IsEmpty()) return;
    const int mandado = sqlPrincipal->FieldByName("intMandadoId").AsInteger();
    const int situacao = sqlPrincipal->FieldByName("intMandadoHistoricoSituacaoId").AsInteger();
    // Must come before the range test: 112 also lies outside 101 to 104 and would get the general
    // message instead of the one for a writ already cancelled. So 103 goes on to the confirmation,
    // while 105 is turned down by the next test.
    if (situacao == 112) {
        MensagemInformacao(kJaCancelado);
        return;
    }
    if (situacao < 101 || situacao > 104) {
        MensagemInformacao(kNaoPodeCancelar);
        return;
    }
    if (!Confirmar(QStringLiteral("Deseja cancelar o expediente gerado nº %1?").arg(mandado)))
        return;
    QString motivo;
    // Closing the box and confirming it with blanks count alike: without a reason the cancellation
    // is not sent.
    if (!InputQuery(QStringLiteral("Cancelamento - %1").arg(mandado),
                    QStringLiteral("Justificativa : "), motivo) ||
        motivo.trimmed().isEmpty()) {
        MensagemInformacao(kSemMotivo);
        return;
    }
    TSessao& sessao = Sessao();
    Query chamada(sessao.Conexao, kSqlCancelar);
    chamada.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    chamada.ParamByName("intMandadoId") = mandado;
    chamada.ParamByName("strJustificativa") = motivo.trimmed();
    chamada.ParamByName("intUsuarioId") = sessao.UsuarioId;
    const RespostaProcedimento r = ChamarProcedimento(chamada, {"erro", "msg"});
    // No answer came from the procedure, so the list is left alone; a refusal further down does
    // come with an answer and leads to a new search.
    if (r.falhou) {
        MensagemErro(QStringLiteral("Não foi possível cancelar este expediente!"));
        return;
    }
    // A refusal is the server's reading of the writ under its lock: the
    // list may be older than that.
    if (r.erro != 0) MensagemInformacao(r.mensagem);
    // Run after success and refusal alike, to show the situation the server now has. It uses the
    // criteria on screen, so a search by situation may no longer include the writ.
    Pesquisar();
    // The new search loses the user's place; this returns to the same writ if it is still listed.
    sqlPrincipal->Locate(QStringLiteral("intMandadoId"), mandado);
}

void TFormEscolherExpediente::dbgPrincipalDblClick() {
    if (!sqlPrincipal->Active() || sqlPrincipal->IsEmpty()) return;
    const int mandado = sqlPrincipal->FieldByName("intMandadoId").AsInteger();
    // A row without a positive writ number has nothing to open.
    if (mandado <= 0) return;
    auto resumo = TFormModelo::Criar<TFormResumoExpediente>(this);
    // The summary is loaded before it is shown, because MostrarResumo by default blocks in exec()
    // until the user closes it.
    resumo->Abrir(mandado);
    MostrarResumo(*resumo);
}
