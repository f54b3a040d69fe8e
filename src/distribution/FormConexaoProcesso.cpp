/*
 * Edits which cases are connected to a main case and applies the changes together. Confirming the
 * main number loads its data and its stored connections into Conectados; adding, disconnecting and
 * reconnecting then only move ids between Conectados and Desconectados, and MontarListas queries
 * both grids again from those lists. The form writes nothing until SalvarClick hands both lists to
 * AplicarConexoes, after which the screen is loaded again from the database. The main case has to
 * come first, because a case to connect is judged against it and its court.
 */
#include "distribution/FormConexaoProcesso.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include "distribution/ConexaoProcessos.h"
#include "distribution/ConexaoRegras.h"
#include "framework/EntradaNumeroProcesso.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace {

// The main case: its numbers, where it runs, its current distribution,
// phase, latest status and the sector holding it.
const QString kSqlPrincipal = QStringLiteral(
    "select v.intProcessoId, v.intProcessoPrincipalId, lpad(coalesce(v.strNumeroUnico, ''), 25, "
    "'0') as strNumeroUnico,\n"
    "       v.intVaraId, v.strVara, v.intProcessoStatusId, v.strProcessoStatus,\n"
    "       v.strMunicipioComarca, v.strMunicipioTermo, v.strCompetencia, v.strClasseCNJ,\n"
    "       v.strCartorio, v.strTipoDistribuicao, v.dtaDistribuicao, v.strProcessoFase, "
    "v.strSetor\n"
    "  from viewProcesso v\n"
    " where v.intProcessoId = :intProcessoId and v.intMunicipioComarcaId = "
    ":intMunicipioComarcaId");

// Fills Conectados with the connections already stored. The order decides how the ids stand in
// that list; the grid sorts by itself in kSqlLista.
const QString kSqlConectadosDoBanco = QStringLiteral(
    "select intProcessoConectadoId from tblConexao where intProcessoPrincipalId = "
    ":intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId order by "
    "intProcessoConectadoId");

// A case to connect: its current court, the main case it is connected to,
// its status.
const QString kSqlCandidato = QStringLiteral(
    "select v.intVaraId, v.intProcessoStatusId, v.intDistribuicaoId,\n"
    "       (select x.intProcessoPrincipalId from tblConexao x\n"
    "         where x.intProcessoConectadoId = v.intProcessoId\n"
    "           and x.intMunicipioComarcaId = v.intMunicipioComarcaId) as intPrincipalId\n"
    "  from viewProcesso v\n"
    " where v.intProcessoId = :intProcessoId and v.intMunicipioComarcaId = "
    ":intMunicipioComarcaId");

// The cases of a list, by their ids.
const QString kSqlLista = QStringLiteral(
    "select p.intProcessoId, lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico,\n"
    "       m.strMunicipio as strMunicipioComarca, t.strMunicipio as strMunicipioTermo,\n"
    "       c.strClasseCNJ, p.strObjetoAcao\n"
    "  from tblProcesso p\n"
    "  left join tblClasseCNJ c on c.intClasseCNJId = p.intClasseCNJId\n"
    "  left join tblMunicipio m on m.intMunicipioId = p.intMunicipioComarcaId\n"
    "  left join tblMunicipio t on t.intMunicipioId = p.intMunicipioId\n"
    " where p.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and p.intProcessoId = any (string_to_array(:ids, ',')::integer[])\n"
    " order by p.intProcessoId");

// Turns 12 and 15 into "12,15", the form that string_to_array splits in kSqlLista.
QString Ids(const QList<int>& ids) {
    QStringList texto;
    for (int id : ids) texto << QString::number(id);
    return texto.join(u',');
}

}  // namespace

TFormConexaoProcesso::TFormConexaoProcesso(QWidget* dono) : TFormBasico(dono) {
    setObjectName(QStringLiteral("FormConexaoProcesso"));
    setWindowTitle(QStringLiteral("Conexão de Processos"));
    Titulo->setText(QStringLiteral("Conexão de Processos"));
    resize(1000, 650);
    for (QToolButton* botao : {Inserir, Imprimir, Localizar, Apagar}) botao->hide();
    ToolBar3->hide();
    QtdRegistros->hide();
    SqlPrincipal->Tag = 1;
    TSessao& sessao = Sessao();

    auto* grade = new QGridLayout(AreaCliente);
    auto* dados = new QGroupBox(QStringLiteral("   Dados do Processo Principal   "), AreaCliente);
    auto* gradeDados = new QGridLayout(dados);
    // Makes an empty value label that can be found by its member's name. Latin-1 is enough for
    // these plain names; the captions below have accents and go through fromUtf8.
    const auto rotulo = [dados](const char* nome) {
        auto* l = new QLabel(dados);
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    lblProcesso = rotulo("lblProcesso");
    lblProcessoNumeracaoUnica = rotulo("lblProcessoNumeracaoUnica");
    lblProcessoPrincipal = rotulo("lblProcessoPrincipal");
    lblComarca = rotulo("lblComarca");
    lblTermo = rotulo("lblTermo");
    lblCompetencia = rotulo("lblCompetencia");
    lblClasse = rotulo("lblClasse");
    lblVara = rotulo("lblVara");
    lblCartorio = rotulo("lblCartorio");
    lblTipoDistribuicao = rotulo("lblTipoDistribuicao");
    lblDistribuicao = rotulo("lblDistribuicao");
    lblFase = rotulo("lblFase");
    lblStatus = rotulo("lblStatus");
    lblLocalizacao = rotulo("lblLocalizacao");
    // Two columns of captions and values: the numbers first, then where the
    // case runs, then its distribution and state.
    int linha = 0;
    // Holds the caption's column, 0 or 2, with the value one to its right; the row advances after
    // the right-hand pair. The third entry, "Processo Principal:", so lands in row 1, columns 0
    // and 1, and the fourteen entries fill rows 0 to 6.
    int coluna = 0;
    for (auto [texto, valor] : std::initializer_list<std::pair<const char*, QLabel*>>{
             {"Processo:", lblProcessoNumeracaoUnica},
             {"Nº Antigo:", lblProcesso},
             {"Processo Principal:", lblProcessoPrincipal},
             {"Comarca:", lblComarca},
             {"Termo:", lblTermo},
             {"Competência:", lblCompetencia},
             {"Classe(CNJ):", lblClasse},
             {"Vara:", lblVara},
             {"Cartório:", lblCartorio},
             {"Tipo Distribuição:", lblTipoDistribuicao},
             {"Distribuição:", lblDistribuicao},
             {"Fase Processual:", lblFase},
             {"Status Processo:", lblStatus},
             {"Localização:", lblLocalizacao}}) {
        gradeDados->addWidget(new QLabel(QString::fromUtf8(texto), dados), linha, coluna);
        gradeDados->addWidget(valor, linha, coluna + 1);
        if (coluna == 0) {
            coluna = 2;
        } else {
            coluna = 0;
            ++linha;
        }
    }
    // Only the value columns take the spare width; the captions keep their own.
    gradeDados->setColumnStretch(1, 1);
    gradeDados->setColumnStretch(3, 1);
    grade->addWidget(dados, 0, 0, 1, 2);

    // Only the number field gets its own name here. The second entry has the same parent, so it
    // names its other parts and buttons too, to keep the controls of the two apart.
    NomesEntradaNumero principal;
    principal.numero = QStringLiteral("edtProcessoPrincipal");
    OpcoesEntradaNumero atalhosPrincipal;
    atalhosPrincipal.atalhoNumeroUnico = QKeySequence(Qt::CTRL | Qt::Key_F1);
    atalhosPrincipal.atalhoNumeroAntigo = QKeySequence(Qt::CTRL | Qt::Key_F2);
    edtProcessoPrincipal =
        new TEntradaNumeroProcesso(AreaCliente, *Eventos, principal, atalhosPrincipal);
    NomesEntradaNumero segunda;
    segunda.numero = QStringLiteral("edtProcesso");
    segunda.dv = QStringLiteral("edDV2");
    segunda.ano = QStringLiteral("edAno2");
    segunda.segmento = QStringLiteral("edJ2");
    segunda.tribunal = QStringLiteral("edTR2");
    segunda.origem = QStringLiteral("edUO2");
    segunda.botaoNumeroUnico = QStringLiteral("btnNumeracaoUnica2");
    segunda.botaoNumeroAntigo = QStringLiteral("btnNumeroAntigo2");
    segunda.botaoAjuda = QStringLiteral("btnFaqNumeracaoUnica2");
    OpcoesEntradaNumero atalhosSegunda;
    // Different keys from the first entry's: in Qt the same key sequence enabled twice in one
    // window is ambiguous and triggers neither action.
    atalhosSegunda.atalhoNumeroUnico = QKeySequence(Qt::CTRL | Qt::Key_F3);
    atalhosSegunda.atalhoNumeroAntigo = QKeySequence(Qt::CTRL | Qt::Key_F4);
    edtProcesso = new TEntradaNumeroProcesso(AreaCliente, *Eventos, segunda, atalhosSegunda);
    grade->addWidget(new QLabel(QStringLiteral("Processo Principal:"), AreaCliente), 1, 0);
    grade->addWidget(edtProcessoPrincipal, 1, 1);
    grade->addWidget(new QLabel(QStringLiteral("Número Processo:"), AreaCliente), 2, 0);
    grade->addWidget(edtProcesso, 2, 1);
    // Confirming the first number loads a main case and replaces both lists; confirming the second
    // only adds a case to the pending list.
    connect(edtProcessoPrincipal, &TEntradaNumeroProcesso::Confirmado, this,
            [this] { CarregaDadosProcesso(); });
    connect(edtProcesso, &TEntradaNumeroProcesso::Confirmado, this, [this] { Conectar(); });

    // Each column is a field, a width and a caption separated by tabs. Both grids can share them
    // because both queries run kSqlLista and differ only in the ids they receive; a new column
    // needs its field in that query.
    const QStringList colunas = {QStringLiteral("strNumeroUnico\t25\tProcesso"),
                                 QStringLiteral("intProcessoId\t9\tProcesso Antigo"),
                                 QStringLiteral("strMunicipioComarca\t15\tComarca"),
                                 QStringLiteral("strMunicipioTermo\t15\tTermo"),
                                 QStringLiteral("strClasseCNJ\t20\tClasse (CNJ)"),
                                 QStringLiteral("strObjetoAcao\t20\tObjeto Ação")};
    SqlConectados = new TADOQuery(this, QStringLiteral("SqlConectados"), sessao.Conexao, kSqlLista);
    SqlConectados->Tag = 1;
    SqlDesconectados =
        new TADOQuery(this, QStringLiteral("SqlDesconectados"), sessao.Conexao, kSqlLista);
    SqlDesconectados->Tag = 1;
    wwDBGrid1 = new TwwDBGrid(AreaCliente, QStringLiteral("wwDBGrid1"));
    wwDBGrid1->SetSelected(colunas);
    wwDBGrid1->SetDataSource(new TDataSource(this, QStringLiteral("DsConectados"), SqlConectados));
    wwDBGrid2 = new TwwDBGrid(AreaCliente, QStringLiteral("wwDBGrid2"));
    wwDBGrid2->SetSelected(colunas);
    wwDBGrid2->SetDataSource(
        new TDataSource(this, QStringLiteral("DsDesconectados"), SqlDesconectados));
    lblConectados = new QLabel(QStringLiteral("Processos a Serem Conectados"), AreaCliente);
    lblDesconectados = new QLabel(QStringLiteral("Processos a Serem Desconectados"), AreaCliente);
    SpeedButton4 = new QPushButton(QStringLiteral("Desconectar"), AreaCliente);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton3 = new QPushButton(QStringLiteral("Reconectar"), AreaCliente);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    grade->addWidget(lblConectados, 3, 0, 1, 2);
    grade->addWidget(wwDBGrid1, 4, 0, 1, 2);
    grade->addWidget(SpeedButton4, 5, 0);
    grade->addWidget(SpeedButton3, 5, 1);
    grade->addWidget(lblDesconectados, 6, 0, 1, 2);
    grade->addWidget(wwDBGrid2, 7, 0, 1, 2);
    grade->setRowStretch(4, 1);
    grade->setRowStretch(7, 1);
    // Each button works on the current row of one grid: SpeedButton4 on the upper, SpeedButton3 on
    // the lower.
    connect(SpeedButton4, &QPushButton::clicked, this, [this] { Desconectar(); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { Reconectar(); });

    // Progress panel, visible only while SalvarClick is applying the lists.
    pnlLote = new QWidget(AreaCliente);
    pnlLote->setObjectName(QStringLiteral("pnlLote"));
    auto* painel = new QGridLayout(pnlLote);
    painel->addWidget(new QLabel(QStringLiteral(" Por favor, aguarde..."), pnlLote), 0, 0);
    lblMensagem1 = new QLabel(pnlLote);
    lblMensagem2 = new QLabel(pnlLote);
    pbLote = new QProgressBar(pnlLote);
    painel->addWidget(lblMensagem1, 1, 0);
    painel->addWidget(lblMensagem2, 2, 0);
    painel->addWidget(pbLote, 3, 0);
    grade->addWidget(pnlLote, 8, 0, 1, 2);
    pnlLote->hide();
}

void TFormConexaoProcesso::FormShow() {
    TFormBasico::FormShow();
    // Every showing starts without a case; moves left unsaved at the previous one are dropped.
    LimpaDadosProcesso();
}

// Goes back to having no main case: data, court, both lists and their grids. It also runs when a
// main case is refused for its status, so that nothing of the case loaded before stays on the
// screen.
void TFormConexaoProcesso::LimpaDadosProcesso() {
    for (QLabel* l : RotulosDados()) l->clear();
    varaPrincipal_ = 0;
    Conectados.clear();
    Desconectados.clear();
    SqlConectados->Close();
    SqlDesconectados->Close();
    // The captions lose the counts that MontarListas appended.
    lblConectados->setText(QStringLiteral("Processos a Serem Conectados"));
    lblDesconectados->setText(QStringLiteral("Processos a Serem Desconectados"));
    for (TEntradaNumeroProcesso* e : {edtProcessoPrincipal, edtProcesso})
        e->SetModo(TEntradaNumeroProcesso::Modo::NumeroUnico);
}

// The labels LimpaDadosProcesso has to empty. A label newly filled in CarregaDadosProcesso must be
// added here as well, or it keeps the text of the previous case after a clear.
QList<QLabel*> TFormConexaoProcesso::RotulosDados() const {
    return {lblProcesso,
            lblProcessoNumeracaoUnica,
            lblProcessoPrincipal,
            lblComarca,
            lblTermo,
            lblCompetencia,
            lblClasse,
            lblVara,
            lblCartorio,
            lblTipoDistribuicao,
            lblDistribuicao,
            lblFase,
            lblStatus,
            lblLocalizacao};
}

// The case a number entry names; -1 when it names none.
int TFormConexaoProcesso::Resolver(TEntradaNumeroProcesso& entrada) {
    // Both modes end in a case id as text: the old number is itself the id, while the unified
    // number has to be looked up by its parts.
    QString id;
    if (entrada.ModoAtual() == TEntradaNumeroProcesso::Modo::NumeroAntigo) {
        id = entrada.TextoNumero();
    } else {
        const PartesNumeroUnico partes = entrada.Partes();
        // The first part is padded on the left to seven digits, so 123 is searched as 0000123; a
        // longer one is left whole. Parts 3 and 4 take no part in the search.
        id = Sessao().BuscarIdProcesso(partes[0].trimmed().rightJustified(7, u'0'), partes[1],
                                       partes[2], SemZerosAEsquerda(partes[5]));
    }
    bool numero = false;
    // toInt fails on empty or non-numeric text, and zero or a negative number is turned down as
    // well, so callers only need to look at the sign of the result.
    const int valor = id.trimmed().toInt(&numero);
    return numero && valor > 0 ? valor : -1;
}

// Loads the main case in three steps: its row, its status check, its connections. An invalid
// number, a database error on the first query or a case not found returns before anything is
// replaced, so the labels and lists of the case loaded before remain.
void TFormConexaoProcesso::CarregaDadosProcesso() {
    const int id = Resolver(*edtProcessoPrincipal);
    if (id < 0) {
        MensagemAviso(QStringLiteral("Número de Processo Inválido."));
        edtProcessoPrincipal->FocarNumero();
        return;
    }
    TSessao& sessao = Sessao();
    Query principal(sessao.Conexao, kSqlPrincipal);
    try {
        principal.ParamByName("intProcessoId") = id;
        principal.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        principal.Open();
    } catch (const ErroBanco&) {
        MensagemErro(QStringLiteral("Não foi possível exibir os Dados do Processo."));
        return;
    }
    if (principal.IsEmpty()) {
        MensagemAviso(QStringLiteral("Processo Não Encontrado."));
        edtProcessoPrincipal->FocarNumero();
        return;
    }
    // Only a case with the status kStatusTramitando can be the main one. The clear closes the two
    // grid queries but not this local query, so the status name can still be read for the message.
    if (principal.FieldByName(u"intProcessoStatusId").AsInteger() != kStatusTramitando) {
        LimpaDadosProcesso();
        MensagemAviso(QStringLiteral("Status do Processo Inválido! - ") +
                      principal.FieldByName(u"strProcessoStatus").AsString());
        return;
    }
    // The id doubles as the old number, as in Resolver.
    lblProcesso->setText(QString::number(id));
    lblProcessoNumeracaoUnica->setText(principal.FieldByName(u"strNumeroUnico").AsString());
    lblProcessoPrincipal->setText(principal.FieldByName(u"intProcessoPrincipalId").AsString());
    for (auto [rotulo, campo] : std::initializer_list<std::pair<QLabel*, const char16_t*>>{
             {lblComarca, u"strMunicipioComarca"},
             {lblTermo, u"strMunicipioTermo"},
             {lblCompetencia, u"strCompetencia"},
             {lblClasse, u"strClasseCNJ"},
             {lblVara, u"strVara"},
             {lblCartorio, u"strCartorio"},
             {lblTipoDistribuicao, u"strTipoDistribuicao"},
             {lblFase, u"strProcessoFase"},
             {lblStatus, u"strProcessoStatus"},
             {lblLocalizacao, u"strSetor"}})
        rotulo->setText(principal.FieldByName(campo).AsString());
    // A case without a distribution date leaves the label blank. In the format MM is the month and
    // mm the minutes, so their case matters.
    const QDateTime distribuida = principal.FieldByName(u"dtaDistribuicao").AsDateTime();
    lblDistribuicao->setText(distribuida.isValid()
                                 ? distribuida.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                                 : QString());
    // Kept for Conectar, which passes it to the rules together with the court of the case being
    // added.
    varaPrincipal_ = principal.FieldByName(u"intVaraId").AsInteger();
    Query conectados(sessao.Conexao, kSqlConectadosDoBanco);
    conectados.ParamByName("intProcessoId") = id;
    conectados.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    conectados.Open();
    // Both lists start over from what is stored, so pending moves are discarded. Desconectados
    // begins empty because it holds only what was taken out since this load.
    Conectados.clear();
    Desconectados.clear();
    for (conectados.First(); !conectados.Eof(); conectados.Next())
        Conectados << conectados.Fields(0).AsInteger();
    MontarListas();
    edtProcesso->FocarNumero();
}

// The two id lists are what counts and the grids merely show them. Call this after every change to
// either list: Desconectar and Reconectar take their id from the current grid row and would
// otherwise act on an outdated one.
void TFormConexaoProcesso::MontarListas() {
    TSessao& sessao = Sessao();
    const std::pair<TADOQuery*, const QList<int>*> listas[] = {{SqlConectados, &Conectados},
                                                               {SqlDesconectados, &Desconectados}};
    for (const auto& [consulta, ids] : listas) {
        consulta->Close();
        consulta->ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        // An empty list is sent as -1, an id no case is expected to have, so the query still runs
        // and the grid comes up empty.
        consulta->ParamByName("ids") = ids->isEmpty() ? QStringLiteral("-1") : Ids(*ids);
        consulta->Open();
    }
    // Counts the rows found, not the ids in the list: an id without a case in the current district
    // is neither shown nor counted.
    lblConectados->setText(QStringLiteral("Processos a Serem Conectados - ") +
                           QString::number(SqlConectados->RecordCount()));
    lblDesconectados->setText(QStringLiteral("Processos a Serem Desconectados - ") +
                              QString::number(SqlDesconectados->RecordCount()));
}

// Gathers the facts about the case and leaves the whole judgement to RecusaConexao. Without a main
// case the second number is not even resolved, and the rules see dados with only Principal set.
void TFormConexaoProcesso::Conectar() {
    TSessao& sessao = Sessao();
    DadosConexao dados;
    dados.Principal = Principal();
    if (dados.Principal > 0) {
        dados.Processo = Resolver(*edtProcesso);
        // Looks only at Conectados. A case waiting in Desconectados is not counted as listed, and
        // typing its number can bring it back.
        dados.NaLista = Conectados.contains(dados.Processo);
        dados.VaraPrincipal = varaPrincipal_;
        if (dados.Processo > 0) {
            Query candidato(sessao.Conexao, kSqlCandidato);
            candidato.ParamByName("intProcessoId") = dados.Processo;
            candidato.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
            candidato.Open();
            // A case that is not found and a case whose distribution id is null are treated alike:
            // without a distribution, and with the remaining fields left at their defaults.
            dados.TemDistribuicao =
                !candidato.IsEmpty() && !candidato.FieldByName(u"intDistribuicaoId").IsNull();
            if (dados.TemDistribuicao) {
                // Comes from tblConexao, so it tells what is stored and not what is pending here:
                // a case just moved to Desconectados still has its main case until the save.
                dados.PrincipalDoProcesso = candidato.FieldByName(u"intPrincipalId").AsInteger();
                dados.VaraDoProcesso = candidato.FieldByName(u"intVaraId").AsInteger();
                dados.StatusDoProcesso = candidato.FieldByName(u"intProcessoStatusId").AsInteger();
            }
        }
    }
    if (const std::optional<Recusa> recusa = RecusaConexao(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    // An id must stand in one list at most, or the save would be told both to connect and to
    // disconnect it. If 40 was disconnected and is typed again, it joins Conectados and leaves
    // Desconectados.
    Conectados << dados.Processo;
    Desconectados.removeAll(dados.Processo);
    MontarListas();
    edtProcesso->LimparParaProximo();
}

// Returns 0 for "no row", when the query is closed or empty. Active() is tested first because a
// list stays closed until a main case has been loaded.
int TFormConexaoProcesso::IdDaLinha(TADOQuery& lista) const {
    return lista.Active() && !lista.IsEmpty() ? lista.FieldByName(u"intProcessoId").AsInteger() : 0;
}

void TFormConexaoProcesso::Desconectar() {
    if (Principal() <= 0) {
        MensagemAviso(QStringLiteral("Escolha o Processo Principal."));
        return;
    }
    const int id = IdDaLinha(*SqlConectados);
    if (id == 0) {
        MensagemAviso(QStringLiteral("Não Existe Processo Conectado."));
        edtProcessoPrincipal->FocarNumero();
        return;
    }
    // This moves a case added since the last load just like a stored one, so Desconectados can
    // hold ids that have no stored connection yet, and AplicarConexoes receives those too.
    Conectados.removeAll(id);
    Desconectados << id;
    MontarListas();
}

// Takes back a Desconectar. The rules are not asked again, because an id gets into Desconectados
// only by having been in Conectados.
void TFormConexaoProcesso::Reconectar() {
    if (Principal() <= 0) {
        MensagemAviso(QStringLiteral("Escolha o Processo Principal."));
        return;
    }
    const int id = IdDaLinha(*SqlDesconectados);
    if (id == 0) {
        MensagemAviso(QStringLiteral("Não Existe Processo a ser Desconectado."));
        return;
    }
    Desconectados.removeAll(id);
    Conectados << id;
    MontarListas();
}

void TFormConexaoProcesso::SalvarClick() {
    // Salvar is judged by its rules function as each case is added; here only
    // that there is something to apply.
    DadosConexao dados;
    dados.Principal = Principal();
    if (dados.Principal <= 0) {
        // Counts on RecusaConexao refusing any Principal that is not positive: the optional is
        // dereferenced directly and must not be empty.
        MostrarRecusaNaTela(this, *RecusaConexao(dados));
        return;
    }
    // Conectados also contains the connections loaded from the database, so a main case that
    // already has some passes here even when nothing was moved, and they are handed on with the
    // new ones.
    if (Conectados.isEmpty() && Desconectados.isEmpty()) {
        MensagemAviso(QStringLiteral("Nenhum processo Conectado Ou Desconectado"));
        edtProcessoPrincipal->FocarNumero();
        return;
    }
    if (!Confirmar(QStringLiteral("Executar Atividades de Conexão?"))) return;
    TSessao& sessao = Sessao();
    pnlLote->show();
    ResultadoConexao r;
    try {
        // Lives inside the try block, so it is already destroyed when a handler shows its message.
        CursorEspera espera;
        r = AplicarConexoes(
            sessao.Conexao, sessao.ComarcaId, dados.Principal, Conectados, Desconectados,
            [this](int etapa, int posicao, int processo) {
                // Stage 1 is connecting; any other value is taken as disconnecting. The stage
                // picks the list whose size gives the bar its range.
                const auto& lista = etapa == 1 ? Conectados : Desconectados;
                lblMensagem1->setText(etapa == 1 ? QStringLiteral("Conectando processos...")
                                                 : QStringLiteral("Desconectando processos..."));
                lblMensagem2->setText((etapa == 1 ? QStringLiteral("Conectando processo nº ")
                                                  : QStringLiteral("Desconectando processo nº ")) +
                                      QString::number(processo));
                // Set on each call because the two lists can differ in length. With three cases to
                // connect the range is 0 to 3, and position 2 fills two thirds of the bar.
                pbLote->setRange(0, static_cast<int>(lista.size()));
                pbLote->setValue(posicao);
            });
    } catch (const ErroBanco&) {
        pnlLote->hide();
        MensagemAviso(QStringLiteral("Não foi Possível Executar Operação."));
        edtProcessoPrincipal->FocarNumero();
        // After a database error the screen is loaded again from what is stored, which drops the
        // pending moves.
        CarregaDadosProcesso();
        return;
    }
    pnlLote->hide();
    // With a conflict nothing is loaded again: both lists stay as they were, so the user can
    // adjust them and save once more.
    if (!r.Aplicada) {
        MensagemAviso(r.Conflito);
        return;
    }
    // The focus goes to the main number first; a successful load then moves it on to the second
    // entry. The load goes by the number standing in the main entry and replaces the pending lists
    // with the stored connections.
    edtProcessoPrincipal->FocarNumero();
    CarregaDadosProcesso();
}
