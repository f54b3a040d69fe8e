/*
 * Builds and drives the tabbed window that shows one convict: header data, sentence summary,
 * benefit dates, linked parties, cases, movements, covers, certificates and a page of reports. The
 * constructor creates the queries and the pages without opening anything; CarregarApenado then
 * takes the id from the intApenadoId edit, reopens the queries and copies the columns listed in
 * campos_ into read-only edits, while the grids show their queries directly. Button handlers first
 * check that the row they need is there, then open a dialog or print. Handlers that may change
 * data afterwards reload the whole convict or just the list concerned. Some screens are reached
 * through static callbacks that may be empty.
 */
#include "penal/FormCentralApenados.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>
#include <optional>

#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/Sessao.h"
#include "penal/AtestadoRegras.h"
#include "penal/CentralApenadosSql.h"
#include "penal/EstatisticasApenados.h"
#include "penal/FormCadastrarProcessoVEC.h"
#include "penal/FormCadastrarProcessoVECAtestado.h"
#include "penal/FormMovimentarApenado.h"
#include "penal/FormResumoProcessoVEC.h"
#include "penal/MovimentacaoApenadoRegras.h"
#include "penal/RelatorioApenadosSintetico.h"
#include "penal/RelatorioAtestadoVEC.h"
#include "penal/RelatorioSituacaoVEC.h"
#include "penal/RelatoriosApenado.h"
#include "penal/RelatoriosProcessoVECAntigos.h"
#include "platform/ConfiguracaoInstalacao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "records/FormResumoProcesso.h"

using namespace central_apenados;

// These callbacks are shared by all instances and stay empty until some other code assigns them.
// Calling an empty std::function throws, so each use here tests it first. This one is tested again
// whenever the general report list changes, while the other three also decide in FormCreate which
// buttons are enabled, so they must be assigned before the form is created.
std::function<void(QWidget*)> TFormCentralApenados::AbrirRelatorioMovimentacao;
// The two numbers are the id of the selected case and the session's comarca id, in that order.
std::function<void(QWidget*, int, int)> TFormCentralApenados::AbrirLocalizacao;
std::function<void(QWidget*, int)> TFormCentralApenados::AbrirCadastroApenado;
// Receives the convict id, the cover id and the mode: 'N' for a copy, 'E' for an edit. The cover
// id is 0 when a copy starts with no cover listed.
std::function<void(QWidget*, int, int, QChar)> TFormCentralApenados::AbrirCapa;

namespace {

// The caption is decoded as UTF-8 because captions carry accents, while the object name is plain
// ASCII. Auto-default is switched off because in a dialog an auto-default button can be pressed by
// Enter typed in another control; the report lists handle Enter themselves.
QPushButton* Botao(QWidget* pai, const char* nome, const char* texto, bool habilitado = true) {
    auto* b = new QPushButton(QString::fromUtf8(texto), pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setAutoDefault(false);
    b->setEnabled(habilitado);
    return b;
}

// The position in this array is the line number used everywhere else: it becomes the combo index,
// which the kLinha constants and OrdemDaLinha test. The empty text holds index 4 as a gap between
// the old and the newer reports and has no action. Inserting or removing an entry shifts the later
// ones, so the constants and the switch must change with it.
const char* const kRelatoriosGerais[] = {
    "Relatório Geral de Processos por Situação (ANTIGO)",
    "Relatório Geral de Processos por Tipo Processo (ANTIGO)",
    "Relatório Geral de Processos por Movimentação (ANTIGO)",
    "Relatório Geral de Apenados (ANTIGO)",
    "",
    "Relatório Geral de Apenados por Ordem Alfabética",
    "Relatório Geral de Apenados por Data de Nascimento",
    "Relatório Geral de Apenados por Tipo de Sexo",
    "Relatório Geral de Apenados por Situação",
    "Relatório Geral de Apenados por Tempo de Cumprimento",
    "Relatório Geral de Apenados por Previção de Soltura",
    "Relatório Geral de Apenados por Movimentação",
    "Relatório Geral de Apenados por Local de Cumprimento de Pena",
};
// The general list's lines of the old module's dialogs.
constexpr int kLinhaSituacao = 0;
// These numbers are indexes into kRelatoriosGerais, counted from 0: this one is the second entry,
// "por Tipo Processo (ANTIGO)".
constexpr int kLinhaTipoProcesso = 1;
constexpr int kLinhaMovimentacao = 2;
constexpr int kLinhaGeralAntigo = 3;
// The convicts by movement print only from the general search.
constexpr int kLinhaApenadosPorMovimentacao = 11;

// The synthetic report's order of a line of the general list, if it has one.
std::optional<relatorio_apenados_sintetico::Ordem> OrdemDaLinha(int linha) {
    using relatorio_apenados_sintetico::Ordem;
    switch (linha) {
        case 5:
            return Ordem::Alfabetica;
        case 6:
            return Ordem::Nascimento;
        case 7:
            return Ordem::Sexo;
        case 8:
            return Ordem::Situacao;
        case 9:
            return Ordem::Tempo;
        case 10:
            return Ordem::Soltura;
        case 12:
            return Ordem::Local;
        default:
            return std::nullopt;
    }
}

// The benefit fractions: date and day columns, legend and legal use.
struct Fracao {
    // Inserted into both captions of the row, so "1/6" gives "Data Término para 1/6:" and "Dias
    // Término para 1/6:".
    const char* fracao;
    // This name and the one in dias do two jobs: object name of the edit and column read from
    // sqlBeneficiosPena. The dta prefix matters as well, since CarregarApenado uses it to format
    // the value as a date.
    const char* data;
    const char* dias;
    const char* legenda;
    const char* uso;
};
// The order of the rows is the order on the page. A new row adds two edits, and both of its
// columns must come from the benefits query; a column that is not found there leaves its edit
// blank instead of raising an error.
const Fracao kFracoes[] = {
    {"1/6", "dtaUmSexto", "intDiasUmSexto", "Aplicação de 1/6",
     "Progresão de Regime e Saída Temporária (Primário)"},
    {"2º 1/6", "dtaUmSexto2", "intDiasUmSexto2", "Aplicação de 2º 1/6", "2ª Progresão de Regime"},
    {"1/5", "dtaUmQuinto", "intDiasUmQuinto", "Aplicação de 1/5", "NÃO INFORMADO"},
    {"1/4", "dtaUmQuarto", "intDiasUmQuarto", "Aplicação de 1/4",
     "Progresão de Regime e Saída Temporária (Reincidente)"},
    {"1/3", "dtaUmTerco", "intDiasUmTerco", "Aplicação de 1/3",
     "Livramento Condicional (Primário)"},
    {"2/5", "dtaDoisQuintos", "intDiasDoisQuintos", "Aplicação de 2/5", "NÃO INFORMADO"},
    {"1/2", "dtaUmMeio", "intDiasUmMeio", "Aplicação de 1/2",
     "Livramento Condicional (Reincidente)"},
    {"3/5", "dtaTresQuintos", "intDiasTresQuintos", "Aplicação de 3/5", "NÃO INFORMADO"},
    {"2/3", "dtaDoisTercos", "intDiasDoisTercos", "Aplicação de 2/3",
     "Livramento Condicional (Crime Hediondo)"},
};

}  // namespace

// The order of the steps matters. The queries are created before CriarListas, which binds the
// grids to them; the tabs exist before the methods that fill them; and CriarBeneficios runs before
// CriarListas, which connects the benefit report button made there. No query is opened here,
// because the convict's id is not read until FormShow.
TFormCentralApenados::TFormCentralApenados(QWidget* dono) : TFormBasicoVEC(dono) {
    setObjectName(QStringLiteral("FormCentralApenados"));
    setWindowTitle(QStringLiteral("Central de Apenados"));
    Titulo->setText(QStringLiteral("Central de Apenados"));
    resize(1000, 680);
    for (QToolButton* b : {Salvar, Imprimir, VEC, Processo}) b->hide();
    ToolBar3->hide();
    Editar = NovoBotao(ToolBar2, QStringLiteral("Editar"), QStringLiteral("&Editar"));
    // Nothing of the convict row is written from here.
    Editar->setEnabled(false);
    Apagar->setEnabled(false);
    SqlPrincipal->Tag = 1;
    SqlPrincipal->setSql(kSqlApenado);

    Conexao& conexao = Sessao().Conexao;
    // The form is the owner of each query, so they live as long as the window. The name given here
    // is used again in CriarListas, where "ds" is put before it to name the grid's data source.
    const auto consulta = [&](const char* nome, const QString& sql) {
        auto* q = new TADOQuery(this, QString::fromLatin1(nome), conexao, sql);
        q->Tag = 1;
        return q;
    };
    sqlBeneficiosPena = consulta("sqlBeneficiosPena", kSqlBeneficios);
    sqlProcessoVEC = consulta("sqlProcessoVEC", kSqlProcessos);
    sqlVinculados = consulta("sqlVinculados", kSqlVinculados);
    sqlMovimentacao = consulta("sqlMovimentacao", kSqlMovimentacao);
    sqlLocalizacao = consulta("sqlLocalizacao", kSqlLocalizacao);
    sqlProcessoVECCapa = consulta("sqlProcessoVECCapa", kSqlCapas);
    sqlProcessoVECAtestado = consulta("sqlProcessoVECAtestado", kSqlAtestados);
    // Makes the location list follow the case selected in the grid above it: moving to another row
    // closes sqlLocalizacao and opens it again for that case.
    sqlProcessoVEC->AfterScroll = [this](TADOQuery&) { AbrirLocalizacaoDoProcesso(); };

    auto* corpo = new QVBoxLayout(AreaCliente);
    CriarInformacoes(AreaCliente);
    corpo->addWidget(grpApenado);
    pgCentral = NovasAbas(AreaCliente, QStringLiteral("pgCentral"));
    corpo->addWidget(pgCentral, 1);
    // The order of the NovaAba calls is the order of the tabs. This page comes first, and FormShow
    // relies on that when it selects index 0.
    tsResumoPena =
        NovaAba(pgCentral, QStringLiteral("tsResumoPena"), QStringLiteral("Resumo da Pena"));
    tsBeneficios = NovaAba(pgCentral, QStringLiteral("tsBeneficios"),
                           QStringLiteral("Resumo de Benefícios de Pena"));
    tsVinculacoes =
        NovaAba(pgCentral, QStringLiteral("tsVinculacoes"), QStringLiteral("Vinculações"));
    tsProcessos = NovaAba(pgCentral, QStringLiteral("tsProcessos"), QStringLiteral("Processos"));
    tsMovimentacoes = NovaAba(pgCentral, QStringLiteral("tsMovimentacoes"),
                              QStringLiteral("Movimentações do Apenado"));
    tsCapas = NovaAba(pgCentral, QStringLiteral("tsCapas"), QStringLiteral("Capas"));
    tsGuias = new QWidget(this);  // a page without data: not shown
    tsGuias->setObjectName(QStringLiteral("tsGuias"));
    tsGuias->hide();
    tsAtestados = NovaAba(pgCentral, QStringLiteral("tsAtestados"), QStringLiteral("Atestados"));
    tsRelatorios = NovaAba(pgCentral, QStringLiteral("tsRelatorios"), QStringLiteral("Relatórios"));
    CriarResumo();
    CriarBeneficios();
    CriarListas();
    CriarRelatorios();
}

// Creates a label and its read-only edit and registers the edit for loading. The label takes the
// given grid column and the edit the next one, so callers step by two: 0, 2, 4. The object name is
// also the name of the source column unless colunaFonte gives another. calculo chooses the source
// in CarregarApenado: sqlBeneficiosPena when true, SqlPrincipal when false.
QLineEdit* TFormCentralApenados::NovoCampo(QWidget* pai, QGridLayout* g, int linha, int coluna,
                                           const QString& rotulo, const char* nome, bool calculo,
                                           const char* colunaFonte) {
    g->addWidget(new QLabel(rotulo, pai), linha, coluna);
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    g->addWidget(e, linha, coluna + 1);
    // The list keeps plain pointers, since the edits belong to their parent widget. An edit
    // missing from this list would never be filled by CarregarApenado.
    campos_.append({e, calculo, QString::fromLatin1(colunaFonte ? colunaFonte : nome)});
    return e;
}

void TFormCentralApenados::CriarInformacoes(QWidget* pai) {
    grpApenado = new QGroupBox(QStringLiteral(" Informações do Apenado "), pai);
    grpApenado->setObjectName(QStringLiteral("grpApenado"));
    auto* g = new QGridLayout(grpApenado);
    QWidget* p = grpApenado;
    // This edit is an input as well as a display: CarregarApenado parses its text to know which
    // convict to load. It is read-only for the user, so the id has to be set by code before the
    // form is shown.
    intApenadoId = NovoCampo(p, g, 0, 0, QStringLiteral("Nº Apenado:"), "intApenadoId");
    intApenadoId->setStyleSheet(QStringLiteral("background-color: yellow"));
    QLineEdit* status =
        NovoCampo(p, g, 0, 2, QStringLiteral("Status do Apenado:"), "strApenadoStatus");
    status->setStyleSheet(QStringLiteral("color: red"));
    NovoCampo(p, g, 1, 0, QStringLiteral("Nome Apenado:"), "strApenado");
    NovoCampo(p, g, 1, 2, QStringLiteral("Vulgo:"), "strVulgo");
    NovoCampo(p, g, 2, 0, QStringLiteral("Pai:"), "strPai");
    NovoCampo(p, g, 2, 2, QStringLiteral("Mãe"), "strMae");
    NovoCampo(p, g, 3, 0, QStringLiteral("Data de Nascimento:"), "dtaDataNascimento");
    NovoCampo(p, g, 3, 2, QStringLiteral("CPF:"), "strCPF");
    NovoCampo(p, g, 4, 0, QStringLiteral("RG:"), "strRG");
    // Here and in the next two fields the column holds the text to display. The stored codes are
    // in bolSexo, bolEscolaridade and bolEstadoCivil, which btnNovoAtestadoClick reads straight
    // from the row.
    NovoCampo(p, g, 4, 2, QStringLiteral("Sexo:"), "sexo");
    NovoCampo(p, g, 5, 0, QStringLiteral("Escolaridade:"), "escolaridade");
    NovoCampo(p, g, 5, 2, QStringLiteral("Estado Civil:"), "estadocivil");
    NovoCampo(p, g, 6, 0, QStringLiteral("Endereço Residencial:"), "strEnderecoResidencial");
    NovoCampo(p, g, 6, 2, QStringLiteral("Profissão:"), "strProfissao");
}

// Mixes two sources on one page. The fields passed with true come from the benefits query, so they
// stay blank when that query returns no row, even though the convict's own row fills the others.
void TFormCentralApenados::CriarResumo() {
    auto* g = new QGridLayout(tsResumoPena);
    QWidget* p = tsResumoPena;
    NovoCampo(p, g, 0, 0, QStringLiteral("Regime da Pena:"), "strRegimePena");
    NovoCampo(p, g, 0, 2, QStringLiteral("Início Pena:"), "dtaInicioPena");
    NovoCampo(p, g, 1, 0, QStringLiteral("Início Pena para cálculo de benefícios:"),
              "dtaParaCalculo", true);
    NovoCampo(p, g, 1, 2, QStringLiteral("Término Pena Normal:"), "dtaTerminoPena");
    NovoCampo(p, g, 2, 0, QStringLiteral("Término Pena Re-calculado:"), "dtaTerminoPenaRecalculado",
              true);
    NovoCampo(p, g, 2, 2, QStringLiteral("Data de Soltura:"), "dtaSoltura");
    NovoCampo(p, g, 3, 0, QStringLiteral("Anos"), "intPenaAno");
    NovoCampo(p, g, 3, 2, QStringLiteral("Meses"), "intPenaMes");
    NovoCampo(p, g, 4, 0, QStringLiteral("Dias"), "intPenaDia");
    NovoCampo(p, g, 4, 2, QStringLiteral("Pena em Dias:"), "intPenaEmDias");
    NovoCampo(p, g, 5, 0, QStringLiteral("Total de Dias/Multa:"), "intDiasMulta");
    NovoCampo(p, g, 5, 2, QStringLiteral("Local de Cumprimento de Pena:"),
              "strLocalCumprimentoPena");
    g->setRowStretch(6, 1);
}

void TFormCentralApenados::CriarBeneficios() {
    auto* g = new QGridLayout(tsBeneficios);
    QWidget* p = tsBeneficios;
    NovoCampo(p, g, 0, 0, QStringLiteral("Total de Dias Remidos:"), "intDiasRemidos");
    NovoCampo(p, g, 0, 2, QStringLiteral("Total de Dias Foragido:"), "intDiasForagido");
    NovoCampo(p, g, 0, 4, QStringLiteral("Total de Dias em Sursis:"), "intDiasSursis");
    NovoCampo(p, g, 1, 0, QStringLiteral("Dias Sem Cumprir Pena:"), "intDiasNaoCumpridos");
    // Shows the benefits query's intDiasNaoCumpridos column under a name of its own. That name is
    // already taken by the edit just before, and two children with one name could not be told
    // apart by TextoDe, which looks edits up by name.
    NovoCampo(p, g, 1, 2, QStringLiteral("Total Dias Não Cumpridos:"), "intTotalDiasNaoCumpridos",
              true, "intDiasNaoCumpridos");
    NovoCampo(p, g, 1, 4, QStringLiteral("Total Dias Cumpridos:"), "intDiasCumpridos", true);
    NovoCampo(p, g, 2, 0, QStringLiteral("Total Dias a Cumprir:"), "intDiasQueFaltam", true);
    auto* calculo = new QGroupBox(QStringLiteral(" Cálculo de Benefícios "), p);
    calculo->setObjectName(QStringLiteral("grpCalculoBeneficios"));
    auto* gc = new QGridLayout(calculo);
    int linha = 0;
    // Each fraction fills one grid row: date label and edit in columns 0 and 1, days label and
    // edit in 2 and 3, then "DIA(S)", the legend and the legal use in 4 to 6. The first row, for
    // example, gets the edits dtaUmSexto and intDiasUmSexto.
    for (const Fracao& f : kFracoes) {
        const QString fracao = QString::fromUtf8(f.fracao);
        NovoCampo(calculo, gc, linha, 0, QStringLiteral("Data Término para %1:").arg(fracao),
                  f.data, true);
        NovoCampo(calculo, gc, linha, 2, QStringLiteral("Dias Término para %1:").arg(fracao),
                  f.dias, true);
        gc->addWidget(new QLabel(QStringLiteral("DIA(S)"), calculo), linha, 4);
        gc->addWidget(new QLabel(QString::fromUtf8(f.legenda), calculo), linha, 5);
        gc->addWidget(new QLabel(QString::fromUtf8(f.uso), calculo), linha, 6);
        ++linha;
    }
    // Spans six columns because the rows above it are three pairs of label and edit.
    g->addWidget(calculo, 3, 0, 1, 6);
    // The benefit report waits for the penal-execution reports.
    btnRelatorioBeneficios = Botao(p, "btnRelatorioBeneficios", "Visualizar");
    g->addWidget(btnRelatorioBeneficios, 4, 5);
    g->setRowStretch(5, 1);
}

// Fills the five list pages in the same way: a grid bound to one query and a row of buttons under
// it, with the cases page holding a second grid for locations. The connections stand together at
// the end, once the buttons of these pages and the benefit report button exist; connecting a
// button that has not been created yet would use an invalid pointer.
void TFormCentralApenados::CriarListas() {
    // Each entry of colunas packs three parts separated by tabs: column name, width and heading.
    // "strParte\t40\tNome Parte" shows strParte with width 40 under "Nome Parte". The name must
    // match a column or alias of the query exactly, accents included, as in "Período". The data
    // source is created with the grid as its owner, so the two go away together.
    const auto grade = [this](QWidget* pai, const char* nome, TADOQuery* consulta,
                              QStringList colunas) {
        auto* g = new TwwDBGrid(pai, QString::fromLatin1(nome));
        g->SetSelected(colunas);
        g->SetDataSource(
            new TDataSource(g, QStringLiteral("ds") + consulta->objectName(), consulta));
        return g;
    };
    // The final stretch takes the spare width, which keeps the buttons together on the left at
    // their natural size.
    const auto linhaBotoes = [](QVBoxLayout* v, std::initializer_list<QPushButton*> botoes) {
        auto* h = new QHBoxLayout;
        for (QPushButton* b : botoes) h->addWidget(b);
        h->addStretch(1);
        v->addLayout(h);
    };

    auto* v = new QVBoxLayout(tsVinculacoes);
    grdVinculados = grade(tsVinculacoes, "grdVinculados", sqlVinculados,
                          {QStringLiteral("strParte\t40\tNome Parte"),
                           QStringLiteral("strPai\t30\tPai"), QStringLiteral("strMae\t30\tMãe")});
    v->addWidget(grdVinculados);
    // Linking a party to the convict is a screen of its own; the lists' reports
    // wait for the penal-execution reports.
    btVincular = Botao(tsVinculacoes, "btVincular", "&Vincular", false);
    btDesvincular = Botao(tsVinculacoes, "btDesvincular", "&Desvincular", false);
    btnRelatorioVinculacoes = Botao(tsVinculacoes, "btnRelatorioVinculacoes", "&Visualizar Lista");
    linhaBotoes(v, {btVincular, btDesvincular, btnRelatorioVinculacoes});

    v = new QVBoxLayout(tsProcessos);
    // The current row of this grid is what BitBtn1Click, BitBtn2Click and btnLocalizacaoClick act
    // on, and it also decides what grdLocalizacao shows below. The stretch factors 2 and 1 give
    // this list about twice the spare height of the other.
    grdProcessos = grade(
        tsProcessos, "grdProcessos", sqlProcessoVEC,
        {QStringLiteral("strNumeroProcessoVEC\t12\tNº VEC"),
         QStringLiteral("dtaProcessoVEC\t12\tData Instauração"),
         QStringLiteral("strProcessoVECStatus\t15\tStatus"),
         QStringLiteral("strNumeroUnico\t27\tNº Proc. Origem"),
         QStringLiteral("ProcessoOrigem\t15\tNº Antigo"),
         QStringLiteral("strMunicipio\t20\tComarca Origem"), QStringLiteral("strParte\t30\tParte"),
         QStringLiteral("strVulgo\t15\tVulgo"), QStringLiteral("strCrime\t20\tCrime"),
         QStringLiteral("intPenaAno\t5\tPena (ano)"), QStringLiteral("intPenaMes\t5\tPena (mês)"),
         QStringLiteral("intPenaDia\t5\tPena (dia)"),
         QStringLiteral("strObservacao\t30\tObservação")});
    v->addWidget(grdProcessos, 2);
    grdLocalizacao = grade(
        tsProcessos, "grdLocalizacao", sqlLocalizacao,
        {QStringLiteral("strPredio\t15\tPrédio"), QStringLiteral("strSala\t10\tSala"),
         QStringLiteral("strEstante\t10\tEstante"), QStringLiteral("strPrateleira\t10\tPrateleira"),
         QStringLiteral("strCaixa\t10\tCaixa"), QStringLiteral("strObservacao\t30\tObservação"),
         QStringLiteral("strUsuario\t15\tUsuário"),
         QStringLiteral("dtaProcessoVECLocalizacao\t18\tData")});
    v->addWidget(grdLocalizacao, 1);
    btNovoProcesso = Botao(tsProcessos, "btNovoProcesso", "&Novo");
    btnRelatorioProcessos = Botao(tsProcessos, "btnRelatorioProcessos", "&Visualizar Lista");
    btEditarProcesso = Botao(tsProcessos, "btEditarProcesso", "&Editar", false);
    btMovimentarProcesso = Botao(tsProcessos, "btMovimentarProcesso", "Movimentar", false);
    BitBtn2 = Botao(tsProcessos, "BitBtn2", "Processo de Origem");
    BitBtn1 = Botao(tsProcessos, "BitBtn1", "Processo VEC");
    btnLocalizacao = Botao(tsProcessos, "btnLocalizacao", "&Localização");
    linhaBotoes(v, {btNovoProcesso, btnRelatorioProcessos, btEditarProcesso, btMovimentarProcesso,
                    BitBtn2, BitBtn1, btnLocalizacao});

    v = new QVBoxLayout(tsMovimentacoes);
    grdMovimentacao =
        grade(tsMovimentacoes, "grdMovimentacao", sqlMovimentacao,
              {QStringLiteral("intMovimentacaoVECId\t8\tCódigo"),
               QStringLiteral("dtaMovimentacaoVEC\t18\tData da Movimentação"),
               QStringLiteral("strTipoMovimentacaoVEC\t25\tTipo de Movimentação"),
               QStringLiteral("strRegimePena\t12\tRegime da Pena"),
               QStringLiteral("strMovimentacaoVEC\t30\tDescrição"),
               QStringLiteral("dtaInicio\t12\tData Início"),
               QStringLiteral("dtaTermino\t12\tData Término"),
               QStringLiteral("intDiasRemidos\t8\tQtde Dias Remidos"),
               QStringLiteral("Remicao\t6\tRemição?"), QStringLiteral("Período\t6\tPeríodo?"),
               QStringLiteral("Regime\t6\tRegime?")});
    v->addWidget(grdMovimentacao);
    btMovimentarApenado = Botao(tsMovimentacoes, "btMovimentarApenado", "Nova");
    btnRelatorioMovimentacoes =
        Botao(tsMovimentacoes, "btnRelatorioMovimentacoes", "Visualizar Lista");
    linhaBotoes(v, {btMovimentarApenado, btnRelatorioMovimentacoes});

    v = new QVBoxLayout(tsCapas);
    // The current row here supplies the cover id for copying, editing and printing. Two of the
    // buttons below start disabled, while FormCreate sets Copiar and Editar according to the
    // AbrirCapa callback.
    grdCapas =
        grade(tsCapas, "grdCapas", sqlProcessoVECCapa,
              {QStringLiteral("intSequencialId\t5\tNº"), QStringLiteral("strVaraOrigem\t25\tVara"),
               QStringLiteral("strAcusado\t30\tAcusado"), QStringLiteral("strArtigo\t20\tArtigo"),
               QStringLiteral("strPena\t25\tPena")});
    v->addWidget(grdCapas);
    // A cover is copied or edited in the cover data form; new covers start
    // from a copy, and a cover stays as the file's history.
    btnNovaCapa = Botao(tsCapas, "btnNovaCapa", "Novo", false);
    btnApagarCapa = Botao(tsCapas, "btnApagarCapa", "Apagar", false);
    btnCopiarCapa = Botao(tsCapas, "btnCopiarCapa", "Copiar");
    btnEditarCapa = Botao(tsCapas, "btnEditarCapa", "Editar");
    btnImprimirCapa = Botao(tsCapas, "btnImprimirCapa", "Imprimir");
    linhaBotoes(v, {btnNovaCapa, btnApagarCapa, btnCopiarCapa, btnEditarCapa, btnImprimirCapa});

    v = new QVBoxLayout(tsAtestados);
    grdAtestados =
        grade(tsAtestados, "grdAtestados", sqlProcessoVECAtestado,
              {QStringLiteral("intSequencialId\t5\tNº"),
               QStringLiteral("strLocalCumprimentoPena\t30\tLocal de Cumprimento de Pena"),
               QStringLiteral("strPena\t20\tPena"), QStringLiteral("strRegimePena\t15\tRegime"),
               QStringLiteral("strLocalData\t30\tLocal e Data")});
    v->addWidget(grdAtestados);
    btnNovoAtestado = Botao(tsAtestados, "btnNovoAtestado", "Novo");
    btnApagarAtestado = Botao(tsAtestados, "btnApagarAtestado", "Apagar");
    btnCopiarAtestado = Botao(tsAtestados, "btnCopiarAtestado", "Copiar");
    btnEditarAtestado = Botao(tsAtestados, "btnEditarAtestado", "Editar");
    btnImprimirAtestado = Botao(tsAtestados, "btnImprimirAtestado", "Imprimir");
    linhaBotoes(v, {btnNovoAtestado, btnApagarAtestado, btnCopiarAtestado, btnEditarAtestado,
                    btnImprimirAtestado});

    // Passing this as the context object makes Qt drop the connection when the form is destroyed,
    // so the captured pointer is not used after that.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(btnLocalizacao, &QPushButton::clicked, this, [this] { btnLocalizacaoClick(); });
    connect(btNovoProcesso, &QPushButton::clicked, this, [this] { btNovoProcessoClick(); });
    connect(btMovimentarApenado, &QPushButton::clicked, this,
            [this] { btMovimentarApenadoClick(); });
    connect(btnCopiarCapa, &QPushButton::clicked, this, [this] { btnCopiarCapaClick(); });
    // The number is an index into the array in ImprimirLista: 0 parties, 1 cases, 2 movements, 3
    // benefits. It is not the line of the individual report combo, which puts benefits first.
    connect(btnRelatorioBeneficios, &QPushButton::clicked, this, [this] { ImprimirLista(3); });
    connect(btnRelatorioVinculacoes, &QPushButton::clicked, this, [this] { ImprimirLista(0); });
    connect(btnRelatorioProcessos, &QPushButton::clicked, this, [this] { ImprimirLista(1); });
    connect(btnRelatorioMovimentacoes, &QPushButton::clicked, this, [this] { ImprimirLista(2); });
    connect(btnEditarCapa, &QPushButton::clicked, this, [this] { btnEditarCapaClick(); });
    connect(btnImprimirCapa, &QPushButton::clicked, this, [this] { btnImprimirCapaClick(); });
    connect(btnNovoAtestado, &QPushButton::clicked, this, [this] { btnNovoAtestadoClick(); });
    connect(btnCopiarAtestado, &QPushButton::clicked, this, [this] { btnCopiarAtestadoClick(); });
    connect(btnEditarAtestado, &QPushButton::clicked, this, [this] { btnEditarAtestadoClick(); });
    connect(btnApagarAtestado, &QPushButton::clicked, this, [this] { btnApagarAtestadoClick(); });
    connect(btnImprimirAtestado, &QPushButton::clicked, this,
            [this] { btnImprimirAtestadoClick(); });
}

void TFormCentralApenados::CriarRelatorios() {
    auto* g = new QGridLayout(tsRelatorios);
    QWidget* p = tsRelatorios;
    // Builds one row with a label, a combo and a disabled print button. The button is handed back
    // through a reference to the member pointer, so the member is already set when the connections
    // and key handlers further down copy it.
    const auto lista = [&](int linha, const char* rotulo, const char* nome, QStringList itens,
                           QPushButton*& botao, const char* nomeBotao) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), p), linha, 0);
        auto* c = new QComboBox(p);
        c->setObjectName(QString::fromLatin1(nome));
        c->addItems(itens);
        c->setCurrentIndex(-1);
        g->addWidget(c, linha, 1);
        botao = Botao(p, nomeBotao, "&Imprimir", false);
        g->addWidget(botao, linha, 2);
        return c;
    };
    QStringList gerais;
    for (const char* r : kRelatoriosGerais) gerais << QString::fromUtf8(r);
    cbRelatorioGeral = lista(0, "Relatórios Gerais:", "cbRelatorioGeral", gerais, btnImprimirGeral,
                             "btnImprimirGeral");
    // Equals the number of entries in kRelatoriosGerais, the gap included, so the open list needs
    // no scrolling.
    cbRelatorioGeral->setMaxVisibleItems(13);
    cbRelatorioIndividual = lista(1, "Relatórios Individuais (apenado):", "cbRelatorioIndividual",
                                  {QStringLiteral("Relatório de Benefícios de Pena"),
                                   QStringLiteral("Relatório de Partes Vinculadas ao Apenado"),
                                   QStringLiteral("Relatório de Processos Vinculados ao Apenado"),
                                   QStringLiteral("Relatório de Movimentações do Apenado")},
                                  btnImprimirIndividual, "btnImprimirIndividual");
    cbRelatorioEstatisticoNominal =
        lista(2, "Relatórios Estatísticos Nominais:", "cbRelatorioEstatisticoNominal",
              {QStringLiteral("Relatório Estatistico Nominal por Faixa-etária"),
               QStringLiteral("Relatório Estatistico Nominal por Local de Cumprimento de Pena"),
               QStringLiteral("Relatório Estatistico Nominal por Tipo de Sexo")},
              btnImprimirNominal, "btnImprimirNominal");
    cbRelatorioEstatisticoQuantitativo = lista(
        3, "Relatórios Estatísticos Quantitativos:", "cbRelatorioEstatisticoQuantitativo",
        {QStringLiteral("Relatório Estatístico Quantitativo por Faixa-etária"),
         QStringLiteral("Relatório Estatístico Quantitativo por Local de Cumprimento de Pena"),
         QStringLiteral("Relatório Estatístico Quantitativo por Tipo de Sexo")},
        btnImprimirQuantitativo, "btnImprimirQuantitativo");
    g->setRowStretch(4, 1);
    g->setColumnStretch(1, 1);
    connect(cbRelatorioGeral, &QComboBox::currentIndexChanged, this,
            [this] { AtualizarRelatorioGeral(); });
    connect(btnImprimirGeral, &QPushButton::clicked, this, [this] { btnImprimirGeralClick(); });
    // The nominal and quantitative lines, in the order of their criteria.
    const auto criterio = [](QComboBox* c) {
        // The combo index is cast straight to the enum, so the items of both statistics lists must
        // keep the enum's order. An index of -1 is no criterion, which is why the print handlers
        // test for a selection before they call this.
        return static_cast<estatisticas_apenados::Criterio>(c->currentIndex());
    };
    for (QComboBox* c : {cbRelatorioEstatisticoNominal, cbRelatorioEstatisticoQuantitativo}) {
        QPushButton* b =
            c == cbRelatorioEstatisticoNominal ? btnImprimirNominal : btnImprimirQuantitativo;
        // The combo and button pointers are captured by value because the lambda outlives this
        // turn of the loop; references to the loop variables would dangle.
        connect(c, &QComboBox::currentIndexChanged, this,
                [c, b] { b->setEnabled(c->currentIndex() >= 0); });
    }
    connect(btnImprimirNominal, &QPushButton::clicked, this, [this, criterio] {
        if (cbRelatorioEstatisticoNominal->currentIndex() >= 0)
            estatisticas_apenados::ImprimirNominal(this, criterio(cbRelatorioEstatisticoNominal),
                                                   MostrarRelatorio);
    });
    connect(btnImprimirQuantitativo, &QPushButton::clicked, this, [this, criterio] {
        if (cbRelatorioEstatisticoQuantitativo->currentIndex() >= 0)
            estatisticas_apenados::ImprimirQuantitativo(
                this, criterio(cbRelatorioEstatisticoQuantitativo), MostrarRelatorio);
    });
    connect(cbRelatorioIndividual, &QComboBox::currentIndexChanged, this,
            [this] { AtualizarRelatorioIndividual(); });
    connect(btnImprimirIndividual, &QPushButton::clicked, this,
            [this] { btnImprimirIndividualClick(); });
    // Enter in the general, nominal or quantitative list presses its button.
    const auto enter = [this](QPushButton* botao) {
        // Return and the keypad's Enter have different key codes in Qt, so both are tested. Other
        // keys give false. Enter gives true even when the button is disabled, in which case
        // nothing is printed. Clicking the button, instead of calling the handler, keeps one path
        // for mouse and keyboard.
        return [botao](QKeyEvent& tecla) {
            if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter) return false;
            if (botao->isEnabled()) botao->click();
            return true;
        };
    };
    // The controls are found by their object names, so these strings must change together with the
    // names given to lista above. The buttons must also exist by now, because enter copies their
    // pointers.
    Eventos->Registrar(
        {{QStringLiteral("cbRelatorioGeral"), QuandoControle::Tecla, enter(btnImprimirGeral)},
         {QStringLiteral("cbRelatorioEstatisticoNominal"), QuandoControle::Tecla,
          enter(btnImprimirNominal)},
         {QStringLiteral("cbRelatorioEstatisticoQuantitativo"), QuandoControle::Tecla,
          enter(btnImprimirQuantitativo)}});
}

// ---------------------------------------------------------------- loading

QString TFormCentralApenados::TextoDe(const QString& nome) const {
    // Returns what the edit displays, not the database value, so dates come as dd/MM/yyyy. A name
    // that matches no edit gives an empty string, the same as an empty field, so a misspelled name
    // passes silently.
    const auto* e = findChild<QLineEdit*>(nome);
    return e ? e->text() : QString();
}

int TFormCentralApenados::ApenadoId() const {
    // The id comes from the loaded row and not from the intApenadoId edit, because that edit keeps
    // the number asked for even when no convict was found. The result 0 means that no convict is
    // loaded, and callers use it as that test.
    return SqlPrincipal->Active() && !SqlPrincipal->IsEmpty()
               ? SqlPrincipal->FieldByName("intApenadoId").AsInteger()
               : 0;
}

void TFormCentralApenados::FormCreate() {
    // The base class goes first, so the button states set below are the ones that remain. The
    // callbacks are looked at just once here; assigning one later does not enable its button in a
    // form already created.
    TFormBasicoVEC::FormCreate();
    // What another screen does is offered once that screen is there.
    Inserir->setEnabled(static_cast<bool>(AbrirCadastroApenado));
    btnLocalizacao->setEnabled(static_cast<bool>(AbrirLocalizacao));
    btnCopiarCapa->setEnabled(static_cast<bool>(AbrirCapa));
    btnEditarCapa->setEnabled(static_cast<bool>(AbrirCapa));
    // Nothing is selected yet, so this leaves the general print button disabled.
    AtualizarRelatorioGeral();
}

void TFormCentralApenados::FormShow() {
    TFormBasicoVEC::FormShow();
    // The load happens when the form is shown, which gives the code that opens it time to write
    // the convict's id into intApenadoId after creating the form.
    CarregarApenado();
    pgCentral->setCurrentIndex(0);
}

// Loads or reloads the whole window from the id in the header. It runs on show and again after
// dialogs that may have changed the convict, so it has to work from any earlier state: first
// everything is closed, then parameters are set and queries opened, then the edits are filled.
void TFormCentralApenados::CarregarApenado() {
    const int comarca = Sessao().ComarcaId;
    bool ok = false;
    // Empty text or text such as "12a" leaves ok false. The method then ends with all the queries
    // closed, so ApenadoId returns 0 and the handlers that depend on a row do nothing.
    const int apenado = intApenadoId->text().trimmed().toInt(&ok);
    for (TADOQuery* q :
         {SqlPrincipal, sqlBeneficiosPena, sqlProcessoVEC, sqlVinculados, sqlMovimentacao,
          sqlLocalizacao, sqlProcessoVECCapa, sqlProcessoVECAtestado})
        q->Close();
    if (!ok) return;
    // These seven share the same two parameters. sqlLocalizacao was closed with them but is not
    // opened here, since it depends on a case and not on the convict. For that reason
    // sqlProcessoVEC must be open before AbrirLocalizacaoDoProcesso is called.
    for (TADOQuery* q : {SqlPrincipal, sqlBeneficiosPena, sqlVinculados, sqlMovimentacao,
                         sqlProcessoVECCapa, sqlProcessoVECAtestado, sqlProcessoVEC}) {
        q->ParamByName("intApenadoId") = apenado;
        q->ParamByName("intMunicipioComarcaId") = comarca;
        q->Open();
    }
    AbrirLocalizacaoDoProcesso();
    const bool temApenado = !SqlPrincipal->IsEmpty();
    // A field is filled only when the convict was found, its source query has a row, the column
    // exists there and the value is not null. Otherwise the edit is cleared, so that nothing of a
    // convict shown earlier remains beside the new one.
    for (const CampoPagina& c : campos_) {
        TADOQuery* fonte = c.calculo ? sqlBeneficiosPena : SqlPrincipal;
        const std::optional<Campo> campo =
            (temApenado && !fonte->IsEmpty()) ? fonte->FindField(c.coluna) : std::nullopt;
        if (!campo || campo->IsNull()) {
            // The id field keeps the convict asked for.
            if (c.edit != intApenadoId) c.edit->clear();
            continue;
        }
        // The format is chosen by the column's name and not by its type: a name starting with dta,
        // in upper or lower case, is read as a date. A dtaSoltura of 9 May 2031 shows as
        // "09/05/2031", while intPenaAno goes through AsString unchanged. A date column without
        // that prefix would skip this formatting.
        c.edit->setText(c.coluna.startsWith(QLatin1String("dta"), Qt::CaseInsensitive)
                            ? campo->AsDateTime().toString(QStringLiteral("dd/MM/yyyy"))
                            : campo->AsString());
    }
}

void TFormCentralApenados::AbrirLocalizacaoDoProcesso() {
    // Closing comes before the test, so a convict without cases ends with an empty location list
    // instead of the rows of the case shown before. It also makes repeated calls harmless, which
    // matters because both the scroll event and CarregarApenado call this.
    sqlLocalizacao->Close();
    if (!sqlProcessoVEC->Active() || sqlProcessoVEC->IsEmpty()) return;
    sqlLocalizacao->ParamByName("intProcessoVECId") =
        sqlProcessoVEC->FieldByName("intProcessoVECId").AsInteger();
    // The comarca is taken from the case's own row and not from the session, so that both parts of
    // the key describe the same case.
    sqlLocalizacao->ParamByName("intMunicipioComarcaId") =
        sqlProcessoVEC->FieldByName("intMunicipioComarcaId").AsInteger();
    sqlLocalizacao->Open();
}

// ---------------------------------------------------------------- the tool bar

void TFormCentralApenados::InserirClick() {
    // The callback receives 0 when no convict is loaded.
    if (AbrirCadastroApenado) AbrirCadastroApenado(this, ApenadoId());
}

void TFormCentralApenados::LocalizarClick() {
    if (Confirmar(QStringLiteral("Deixar o cadastro atual?"))) Close();
}

// ---------------------------------------------------------------- the pages' buttons

void TFormCentralApenados::btMovimentarApenadoClick() {
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    // The rule function returns the text of a refusal, or nothing when the convict's status allows
    // a movement. It is asked before the form is created, so a refused user sees only the message.
    if (const std::optional<QString> recusa = movimentacao_apenado::RecusaAbrirMovimentacao(
            SqlPrincipal->FieldByName("intApenadoStatusId").AsInteger())) {
        ShowMessage(*recusa);
        return;
    }
    auto movimento = TFormModelo::Criar<TFormMovimentarApenado>(this);
    movimento->DefinirApenado(ApenadoId());
    movimento->exec();
    movimento.reset();
    // Reloads the whole convict and not just the movement list, so the status, the sentence dates
    // and the benefit figures are read again too. The result of exec is not looked at, so this
    // also happens after a cancel.
    CarregarApenado();
}

void TFormCentralApenados::btNovoProcessoClick() {
    // Follows the same steps as btMovimentarApenadoClick but without a test of the convict's
    // status: the form gets its convict before exec, is released, and then everything is reloaded
    // so the new case appears in the grid.
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    auto cadastro = TFormModelo::Criar<TFormCadastrarProcessoVEC>(this);
    cadastro->DefinirApenado(ApenadoId());
    cadastro->exec();
    cadastro.reset();
    CarregarApenado();
}

void TFormCentralApenados::BitBtn1Click() {
    if (!sqlProcessoVEC->Active() || sqlProcessoVEC->IsEmpty()) return;
    auto resumo = TFormModelo::Criar<TFormResumoProcessoVEC>(this);
    // The summary opens only if Carregar reports success for the selected case. No reload follows
    // this dialog.
    if (resumo->Carregar(sqlProcessoVEC->FieldByName("intProcessoVECId").AsInteger()))
        resumo->exec();
}

void TFormCentralApenados::BitBtn2Click() {
    if (!sqlProcessoVEC->Active() || sqlProcessoVEC->IsEmpty()) return;
    // Only a case of origin of this system has a summary here.
    if (sqlProcessoVEC->FieldByName("intProcessoOrigemSistemaId").IsNull()) return;
    auto resumo = std::make_unique<TFormResumoProcesso>(this);
    // The other form's query is closed before it is given new values, then opened again. The
    // parameters are set by position, case number first and municipality second, so this depends
    // on the order in which they appear in that form's SQL.
    resumo->SqlProcesso->Close();
    resumo->SqlProcesso->Params(0) = sqlProcessoVEC->FieldByName("ProcessoOrigem").AsString();
    resumo->SqlProcesso->Params(1) =
        sqlProcessoVEC->FieldByName("municipioProcessoOrigem").AsString();
    resumo->SqlProcesso->Open();
    // Eof right after opening means that the case of origin was not found; the form is then
    // discarded without being shown.
    if (!resumo->SqlProcesso->Eof()) resumo->exec();
}

void TFormCentralApenados::btnLocalizacaoClick() {
    // Without a case listed there is no file to place.
    if (!AbrirLocalizacao || !sqlProcessoVEC->Active() || sqlProcessoVEC->IsEmpty()) return;
    AbrirLocalizacao(this, sqlProcessoVEC->FieldByName("intProcessoVECId").AsInteger(),
                     Sessao().ComarcaId);
    // Reopens the cases as well, and through them the locations of whichever case is then current.
    CarregarApenado();
}

// Serves both copying and editing. With no cover listed the id is 0: mode 'N' still goes on and
// passes 0 to the callback, while mode 'E' returns. The test of ApenadoId keeps a cover from being
// opened for no convict.
void TFormCentralApenados::AbrirCapaSelecionada(QChar modo) {
    if (!AbrirCapa || !sqlProcessoVECCapa->Active() || ApenadoId() == 0) return;
    const int capa = sqlProcessoVECCapa->IsEmpty()
                         ? 0
                         : sqlProcessoVECCapa->FieldByName("intProcessoVECCapaId").AsInteger();
    // Editing asks for a cover; a copy may start from none.
    if (modo == u'E' && capa == 0) return;
    AbrirCapa(this, ApenadoId(), capa, modo);
    // Only the cover list is refreshed. Reopening relies on the parameters that CarregarApenado
    // set for the current convict.
    sqlProcessoVECCapa->Close();
    sqlProcessoVECCapa->Open();
}

void TFormCentralApenados::btnCopiarCapaClick() {
    AbrirCapaSelecionada(u'N');
}

void TFormCentralApenados::btnEditarCapaClick() {
    AbrirCapaSelecionada(u'E');
}

void TFormCentralApenados::btnImprimirCapaClick() {
    if (!sqlProcessoVECCapa->Active() || sqlProcessoVECCapa->IsEmpty()) return;
    atestado_vec::ImprimirCapa(this,
                               sqlProcessoVECCapa->FieldByName("intProcessoVECCapaId").AsInteger(),
                               Sessao().ComarcaId, MostrarRelatorio);
}

// ---------------------------------------------------------------- certificates

int TFormCentralApenados::AtestadoSelecionado() const {
    // Copying, editing, deleting and printing a certificate all start here and treat 0 as nothing
    // selected.
    if (!sqlProcessoVECAtestado->Active() || sqlProcessoVECAtestado->IsEmpty()) return 0;
    return sqlProcessoVECAtestado->FieldByName("intProcessoVECAtestadoId").AsInteger();
}

void TFormCentralApenados::ReabrirAtestados() {
    // Runs the query again with the parameters left by CarregarApenado, so a convict must have
    // been loaded before this is called.
    sqlProcessoVECAtestado->Close();
    sqlProcessoVECAtestado->Open();
}

void TFormCentralApenados::btnNovoAtestadoClick() {
    // Builds a new certificate from what the window shows, so its text agrees with the page the
    // user is looking at, with dates already in dd/MM/yyyy. It depends on the object names given
    // to NovoCampo: after a rename there, the matching field here would come out empty without an
    // error.
    if (ApenadoId() == 0) return;
    const QDate hoje = QDate::currentDate();
    const int comarca = Sessao().ComarcaId;
    atestado_vec::ApenadoDoAtestado a;
    a.Nome = TextoDe(QStringLiteral("strApenado"));
    a.LocalCumprimento = TextoDe(QStringLiteral("strLocalCumprimentoPena"));
    a.Vulgo = TextoDe(QStringLiteral("strVulgo"));
    a.Pai = TextoDe(QStringLiteral("strPai"));
    a.Mae = TextoDe(QStringLiteral("strMae"));
    a.Nascimento = TextoDe(QStringLiteral("dtaDataNascimento"));
    // Sex, schooling and marital status are taken from the row as stored codes, because their
    // edits show the descriptive columns instead.
    a.Sexo = SqlPrincipal->FieldByName("bolSexo").AsString();
    a.Escolaridade = SqlPrincipal->FieldByName("bolEscolaridade").AsString();
    a.EstadoCivil = SqlPrincipal->FieldByName("bolEstadoCivil").AsString();
    a.Endereco = TextoDe(QStringLiteral("strEnderecoResidencial"));
    a.Profissao = TextoDe(QStringLiteral("strProfissao"));
    a.RG = TextoDe(QStringLiteral("strRG"));
    a.CPF = TextoDe(QStringLiteral("strCPF"));
    a.Regime = TextoDe(QStringLiteral("strRegimePena"));
    a.InicioPena = TextoDe(QStringLiteral("dtaInicioPena"));
    a.InicioCalculo = TextoDe(QStringLiteral("dtaParaCalculo"));
    a.TerminoPena = TextoDe(QStringLiteral("dtaTerminoPena"));
    a.Anos = TextoDe(QStringLiteral("intPenaAno"));
    a.Meses = TextoDe(QStringLiteral("intPenaMes"));
    a.Dias = TextoDe(QStringLiteral("intPenaDia"));
    a.DiasCumpridos = TextoDe(QStringLiteral("intDiasCumpridos"));
    a.DiasQueFaltam = TextoDe(QStringLiteral("intDiasQueFaltam"));
    const ConfiguracaoInstalacao instalacao = ConfiguracaoInstalacao::Ler();
    // The values are matched by position: text, signature, place and date, address. Reordering the
    // members of the struct would put them in the wrong places without a compile error if their
    // types are the same.
    const atestado_vec::TextosPadraoAtestado textos{
        instalacao.TextoAtestado, instalacao.AssinaturaAtestado, instalacao.LocalDataAtestado,
        instalacao.EnderecoAtestado};
    // Looks up the name of the session's comarca for the certificate. If there is no such row the
    // name is left empty and the certificate can still be opened.
    Query municipio(Sessao().Conexao, kSqlNomeComarca);
    municipio.ParamByName("intMunicipioId") = comarca;
    municipio.Open();
    const QString nomeComarca =
        municipio.Eof() ? QString() : municipio.FieldByName("strMunicipio").AsString();
    auto atestado = TFormModelo::Criar<TFormCadastrarProcessoVECAtestado>(this);
    // Mode and owner are set before the content. Preencher gets no id or sequence number here,
    // unlike in AbrirAtestadoSelecionado, because this certificate does not come from a stored
    // one.
    atestado->Preparar(u'N', ApenadoId(), comarca);
    atestado->Preencher(atestado_vec::AtestadoDoApenado(a, textos, nomeComarca, hoje));
    atestado->exec();
    atestado.reset();
    ReabrirAtestados();
}

void TFormCentralApenados::AbrirAtestadoSelecionado(QChar modo) {
    // Opens the stored certificate, read again from the database by its id, since the grid's query
    // lists only some of what the form needs. Copying and editing differ just in the mode handed
    // to Preparar.
    const int id = AtestadoSelecionado();
    if (id == 0 || ApenadoId() == 0) return;
    const int comarca = Sessao().ComarcaId;
    // Declared outside the try block because the form is still needed after it. exec is also
    // outside, so an exception raised while the dialog is in use is not reported as a failure to
    // open it.
    FormCriado<TFormCadastrarProcessoVECAtestado> atestado;
    try {
        const std::optional<atestado_vec::AtestadoLido> lido =
            atestado_vec::LerAtestado(Sessao().Conexao, id, comarca);
        // A certificate that is no longer stored, for example one deleted elsewhere since the list
        // was loaded, is turned into an exception so that it ends in the same handler as a
        // database error. The user sees the general message below, not this text.
        if (!lido) throw ErroBanco(QStringLiteral("O atestado não foi encontrado."));
        atestado = TFormModelo::Criar<TFormCadastrarProcessoVECAtestado>(this);
        atestado->Preparar(modo, ApenadoId(), comarca);
        atestado->Preencher(lido->Dados, lido->Chave.Id, lido->Chave.Sequencial);
    } catch (const std::exception&) {
        // The list keeps its state: nothing was opened.
        ShowMessage(QStringLiteral("Erro ao abrir formulário de cadastro de atestados."));
        return;
    }
    atestado->exec();
    atestado.reset();
    ReabrirAtestados();
}

void TFormCentralApenados::btnCopiarAtestadoClick() {
    AbrirAtestadoSelecionado(u'N');
}

void TFormCentralApenados::btnEditarAtestadoClick() {
    AbrirAtestadoSelecionado(u'E');
}

void TFormCentralApenados::btnApagarAtestadoClick() {
    const int id = AtestadoSelecionado();
    if (id == 0) return;
    // The question shows the sequence number the user sees in the grid, while the deletion uses
    // the internal id. For a row with number 3 and id 120 the user is asked about nº 3 and record
    // 120 is removed.
    const QString numero = sqlProcessoVECAtestado->FieldByName("intSequencialId").AsString();
    if (!Confirmar(QStringLiteral("Excluir o atestado nº ") + numero + QStringLiteral(" ?")))
        return;
    try {
        atestado_vec::ExcluirAtestado(Sessao().Conexao, id, Sessao().ComarcaId);
    } catch (const std::exception&) {
        // One transaction: the certificate stays whole.
        ShowMessage(QStringLiteral("Erro ao apagar atestado."));
    }
    // Runs after success and after failure alike, so the grid shows what the database really
    // holds.
    ReabrirAtestados();
}

void TFormCentralApenados::btnImprimirAtestadoClick() {
    const int id = AtestadoSelecionado();
    if (id == 0) return;
    atestado_vec::ImprimirAtestado(this, id, Sessao().ComarcaId, MostrarRelatorio);
}

void TFormCentralApenados::AtualizarRelatorioGeral() {
    const int linha = cbRelatorioGeral->currentIndex();
    btnImprimirGeral->setEnabled(
        (linha == kLinhaMovimentacao && static_cast<bool>(AbrirRelatorioMovimentacao)) ||
        linha == kLinhaSituacao || linha == kLinhaTipoProcesso || linha == kLinhaGeralAntigo ||
        linha == kLinhaApenadosPorMovimentacao || OrdemDaLinha(linha));
}

void TFormCentralApenados::AtualizarRelatorioIndividual() {
    btnImprimirIndividual->setEnabled(cbRelatorioIndividual->currentIndex() >= 0);
}

// The individual lines: benefits, parties, cases, movements.
void TFormCentralApenados::btnImprimirIndividualClick() {
    const int linha = cbRelatorioIndividual->currentIndex();
    if (linha >= 0) ImprimirLista(linha == 0 ? 3 : linha - 1);
}

void TFormCentralApenados::ImprimirLista(int lista) {
    using relatorios_apenado::Lista;
    // The argument is used as an array index without a range check, so callers must pass 0 to 3.
    // Without a loaded convict nothing is printed.
    const int apenado = ApenadoId();
    if (apenado == 0) return;
    // The order here gives meaning to the numbers passed by the page buttons and by
    // btnImprimirIndividualClick. Changing it means changing those callers too.
    const Lista listas[] = {Lista::Partes, Lista::Processos, Lista::Movimentacoes,
                            Lista::Beneficios};
    relatorios_apenado::Imprimir(this, listas[lista], apenado, MostrarRelatorio);
}

void TFormCentralApenados::btnImprimirGeralClick() {
    const int linha = cbRelatorioGeral->currentIndex();
    if (linha == kLinhaMovimentacao && AbrirRelatorioMovimentacao)
        AbrirRelatorioMovimentacao(this);
    else if (linha == kLinhaSituacao)
        TFormSelecionarData::Criar<TFormSelecionarSituacaoVEC>(this)->exec();
    else if (linha == kLinhaTipoProcesso)
        TFormSelecionarData::Criar<TFormSelecionarTipoProcessoVEC>(this)->exec();
    else if (linha == kLinhaGeralAntigo)
        TFormSelecionarData::Criar<TFormSelecionarDataVEC>(this)->exec();
    else if (linha == kLinhaApenadosPorMovimentacao)
        ShowMessage(QStringLiteral("Entre em relatórios gerais para imprimir esse relatório"));
    else if (const auto ordem = OrdemDaLinha(linha))
        relatorio_apenados_sintetico::Imprimir(this, *ordem, MostrarRelatorio);
}
