/*
 * Shows one sentence-execution case read-only, on tabs for the case, the sentence calculation, the
 * articles, the movements and the related cases. Carregar has to run before FormShow: it opens the
 * case row, and FormShow then opens the dependent queries with the keys of that row and fills the
 * controls. Labels and check boxes on the case tab are bound by name: a control whose object name
 * equals a column of the case query receives that column. Scrolling the movements reopens a detail
 * query for the current movement. Closing the form closes the dependent queries but leaves the
 * case row open.
 */
#include "penal/FormResumoProcessoVEC.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/Sessao.h"
#include "penal/FormCapaProcessoVEC.h"
#include "penal/ResumoProcessoVECSql.h"
#include "platform/Mensagens.h"

using namespace resumo_vec;

namespace {

// Shown by FormShow when Carregar was not called or found no row.
const QString kNaoCadastrado = QStringLiteral("Processo não cadastrado");

// A null field gives an empty string, so the label goes blank. A date-time such as 2 March 2021
// 14:30 comes out as "02/03/2021"; other types use the field's own text.
QString Texto(const Campo& campo) {
    if (campo.IsNull()) return {};
    // Dates without their time of day.
    if (campo.DataType() == TipoCampo::DataHora || campo.DataType() == TipoCampo::Data)
        return campo.AsDate().toString(QStringLiteral("dd/MM/yyyy"));
    return campo.AsString();
}

// The object name is the column MostrarCaso looks up to tick the box, so it has to be spelled as
// the case query spells it.
QCheckBox* Marca(QWidget* pai, const QString& nome, const QString& texto) {
    auto* marca = new QCheckBox(texto, pai);
    marca->setObjectName(nome);
    return marca;
}

}  // namespace

// The queries are created before the tabs because the Montar methods pass their pointers to the
// grids' data sources.
TFormResumoProcessoVEC::TFormResumoProcessoVEC(QWidget* dono) : TFormModelo(dono) {
    setObjectName(QStringLiteral("FormResumoProcessoVEC"));
    setWindowTitle(QStringLiteral("Resumo Processo de Execução"));
    Titulo->setText(QStringLiteral("Resumo Processo de Execução"));
    resize(900, 600);
    // Taken once at construction and passed by FormShow as dtaHoje. Showing the form again on a
    // later day does not refresh it.
    Hoje = QDate::currentDate();
    Conexao& conexao = Sessao().Conexao;
    // Each query goes into consultas_ as it is created; FormClose walks that list, so a query made
    // without this helper would stay open after the form closes.
    const auto consulta = [&](const char* nome, const QString& sql) {
        auto* q = new TADOQuery(this, QString::fromLatin1(nome), conexao, sql);
        consultas_ << q;
        return q;
    };
    SqlProcessoVEC = consulta("SqlProcessoVEC", kSqlProcessoVEC);
    SqlMovimentacaoVEC = consulta("SqlMovimentacaoVEC", kSqlMovimentacaoVEC);
    SqlAdicionalMovimentacaoVEC =
        consulta("SqlAdicionalMovimentacaoVEC", kSqlAdicionalMovimentacaoVEC);
    SqlArtigoVEC = consulta("SqlArtigoVEC", kSqlArtigoVEC);
    // This query and SqlUnificacaoVEC share one SQL text. What separates them is the bolUnificado
    // parameter, which FormShow sets to "N" here and "S" there.
    SqlProcessoConhecimento = consulta("SqlProcessoConhecimento", kSqlProcessosRelacionados);
    SqlUnificacaoVEC = consulta("SqlUnificacaoVEC", kSqlProcessosRelacionados);
    SqlProcessoApensoVEC = consulta("SqlProcessoApensoVEC", kSqlProcessoApensoVEC);
    SqlCalculoPena = consulta("SqlCalculoPena", kSqlCalculoPena);
    SqlValoresCalculados = consulta("SqlValoresCalculados", kSqlValoresCalculados);

    auto* imprimir =
        NovoBotao(ToolBar2, QStringLiteral("Imprimir"), QStringLiteral("&Imprimir (F11)"));
    connect(imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });

    auto* corpo = new QVBoxLayout(AreaCliente);
    auto* cabecalho = new QGridLayout;
    // Each header pair takes two grid columns: coluna 1 puts its caption in column 2 and its value
    // in column 3. These labels do not enter valores_, so MostrarCaso has to fill them one by one.
    const auto valorCabecalho = [&](int coluna, const QString& rotulo, const QString& nome) {
        cabecalho->addWidget(new QLabel(rotulo, AreaCliente), 0, coluna * 2);
        auto* valor = new QLabel(AreaCliente);
        valor->setObjectName(nome);
        cabecalho->addWidget(valor, 0, coluna * 2 + 1);
        return valor;
    };
    strNumeroProcessoVEC =
        valorCabecalho(0, QStringLiteral("Número:"), QStringLiteral("strNumeroProcessoVEC"));
    dtaProcessoVEC =
        valorCabecalho(1, QStringLiteral("Data da Instauração:"), QStringLiteral("dtaProcessoVEC"));
    strMunicipioComarca =
        valorCabecalho(2, QStringLiteral("Município:"), QStringLiteral("strMunicipioComarca"));
    corpo->addLayout(cabecalho);
    pgResumo = NovasAbas(AreaCliente, QStringLiteral("pgResumo"));
    corpo->addWidget(pgResumo, 1);
    // The order of these calls is the order of the tabs, and FormKeyDown turns F2 to F6 into tab
    // positions 0 to 4. Moving a call means changing the keys and the captions that announce them.
    MontarProcesso();
    MontarCalculo();
    MontarArtigos();
    MontarMovimentacoes();
    MontarRelacionados();
    // Connected after the tabs are built, because MostrarMovimento writes to labels that
    // MontarMovimentacoes creates.
    SqlMovimentacaoVEC->AfterScroll = [this](TADOQuery&) { MostrarMovimento(); };
    // Default way of showing the cover. ImprimirClick calls whatever is held here, so a caller can
    // put another action in its place.
    MostrarCapa = [](TFormCapaProcessoVEC& capa) { capa.Visualizar(); };
}

// Puts the caption at the given cell and the value in the next column, so pairs on one row need
// starting columns two apart. The nome argument doubles as the column name: registering the label
// in valores_ is what lets MostrarCaso fill it without further code.
QLabel* TFormResumoProcessoVEC::ValorRotulado(QWidget* pai, QGridLayout* grade, int linha,
                                              int coluna, const QString& rotulo,
                                              const QString& nome) {
    grade->addWidget(new QLabel(rotulo, pai), linha, coluna);
    auto* valor = new QLabel(pai);
    valor->setObjectName(nome);
    grade->addWidget(valor, linha, coluna + 1);
    valores_ << valor;
    return valor;
}

// Linear search by object name that returns the first match, or null when there is none.
// MostrarCaso uses the result without testing it, so the names it asks for must stay in step with
// those given in MontarCalculo.
QLabel* TFormResumoProcessoVEC::Valor(const QString& coluna) const {
    for (QLabel* v : valores_)
        if (v->objectName() == coluna) return v;
    return nullptr;
}

// Adding a plain value from the case row here takes only a ValorRotulado call named after its
// column. The observation box and the provisional-execution label are not in valores_ and are
// handled separately in MostrarCaso.
void TFormResumoProcessoVEC::MontarProcesso() {
    tsProcesso = NovaAba(pgResumo, QStringLiteral("tsProcesso"), QStringLiteral("&Processo (F2)"));
    auto* g = new QGridLayout(tsProcesso);
    QWidget* p = tsProcesso;
    ValorRotulado(p, g, 0, 0, QStringLiteral("Sentenciado:"), QStringLiteral("strParte"));
    ValorRotulado(p, g, 1, 0, QStringLiteral("Filiação:"), QStringLiteral("strPai"));
    // No caption, because the mother's name continues the "Filiação:" row begun by the father's.
    ValorRotulado(p, g, 1, 2, QString(), QStringLiteral("strMae"));
    ValorRotulado(p, g, 2, 0, QStringLiteral("Nascimento:"), QStringLiteral("dtaNascimento"));
    ValorRotulado(p, g, 2, 2, QStringLiteral("Vulgo:"), QStringLiteral("strVulgo"));
    ValorRotulado(p, g, 3, 0, QStringLiteral("Pena Aplicada:"), QStringLiteral("strPenaAplicada"));
    ValorRotulado(p, g, 3, 2, QStringLiteral("Regime:"), QStringLiteral("strRegimePena"));
    ValorRotulado(p, g, 4, 0, QStringLiteral("Crime:"), QStringLiteral("strCrime"));
    ValorRotulado(p, g, 4, 2, QStringLiteral("Status Processo:"),
                  QStringLiteral("strProcessoVECStatus"));
    g->addWidget(new QLabel(QStringLiteral("Observação:"), p), 5, 0);
    strObservacao = new QTextEdit(p);
    strObservacao->setObjectName(QStringLiteral("strObservacao"));
    strObservacao->setReadOnly(true);
    strObservacao->setMaximumHeight(60);
    g->addWidget(strObservacao, 5, 1, 1, 3);
    // The text is fixed; MostrarCaso only shows or hides the label according to
    // bolExecucaoProvisoria.
    lblExecucaoProvisoria = new QLabel(QStringLiteral("EXECUÇÃO PROVISÓRIA"), p);
    lblExecucaoProvisoria->setObjectName(QStringLiteral("lblExecucaoProvisoria"));
    lblExecucaoProvisoria->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    g->addWidget(lblExecucaoProvisoria, 6, 0, 1, 2);

    auto* cumprimento = new QGroupBox(QStringLiteral("Cumprimento da Pena"), p);
    auto* gc = new QGridLayout(cumprimento);
    ValorRotulado(cumprimento, gc, 0, 0, QStringLiteral("Início:"),
                  QStringLiteral("dtaInicioPena"));
    ValorRotulado(cumprimento, gc, 1, 0, QStringLiteral("Previsão de Término:"),
                  QStringLiteral("dtaTerminoPena"));
    g->addWidget(cumprimento, 7, 0, 1, 2);
    auto* localizacao = new QGroupBox(QStringLiteral("Localização"), p);
    auto* gl = new QGridLayout(localizacao);
    ValorRotulado(localizacao, gl, 0, 0, QStringLiteral("Prédio:"), QStringLiteral("strPredio"));
    ValorRotulado(localizacao, gl, 0, 2, QStringLiteral("Sala:"), QStringLiteral("strSala"));
    ValorRotulado(localizacao, gl, 1, 0, QStringLiteral("Estante:"), QStringLiteral("strEstante"));
    ValorRotulado(localizacao, gl, 1, 2, QStringLiteral("Prateleira:"),
                  QStringLiteral("strPrateleira"));
    ValorRotulado(localizacao, gl, 2, 0, QStringLiteral("Caixa:"), QStringLiteral("strCaixa"));
    g->addWidget(localizacao, 7, 2, 1, 2);

    auto* marcas = new QGridLayout;
    bolPreso = Marca(p, QStringLiteral("bolPreso"), QStringLiteral("Preso"));
    bolForagido = Marca(p, QStringLiteral("bolForagido"), QStringLiteral("Foragido"));
    bolPrisaoDomiciliar =
        Marca(p, QStringLiteral("bolPrisaoDomiciliar"), QStringLiteral("Prisão Domiciliar"));
    bolLivramentoCondicional = Marca(p, QStringLiteral("bolLivramentoCondicional"),
                                     QStringLiteral("Livramento Condicional"));
    bolSuspensaoCondicionalProcesso = Marca(p, QStringLiteral("bolSuspensaoCondicionalProcesso"),
                                            QStringLiteral("Suspensão Condicional Processo"));
    int coluna = 0;
    for (QCheckBox* m : {bolPreso, bolForagido, bolPrisaoDomiciliar, bolLivramentoCondicional,
                         bolSuspensaoCondicionalProcesso})
        marcas->addWidget(m, 0, coluna++);
    g->addLayout(marcas, 8, 0, 1, 4);
    auto* alternativa = new QGroupBox(QStringLiteral("Pena Alternativa"), p);
    auto* ga = new QHBoxLayout(alternativa);
    bolPenaAlternativaPecunia = Marca(alternativa, QStringLiteral("bolPenaAlternativaPecunia"),
                                      QStringLiteral("Pecunia ?"));
    bolPenaAlternativaServicos = Marca(alternativa, QStringLiteral("bolPenaAlternativaServicos"),
                                       QStringLiteral("Servicos ?"));
    bolPenaAlternativaInterdicaoDireito =
        Marca(alternativa, QStringLiteral("bolPenaAlternativaInterdicaoDireito"),
              QStringLiteral("Interdição de Direitos ?"));
    bolPenaAlternativaFimSemana = Marca(alternativa, QStringLiteral("bolPenaAlternativaFimSemana"),
                                        QStringLiteral("Fim de Semana ?"));
    bolPenaAlternativaMulta =
        Marca(alternativa, QStringLiteral("bolPenaAlternativaMulta"), QStringLiteral("Multa ?"));
    for (QCheckBox* m : {bolPenaAlternativaPecunia, bolPenaAlternativaServicos,
                         bolPenaAlternativaInterdicaoDireito, bolPenaAlternativaFimSemana,
                         bolPenaAlternativaMulta})
        ga->addWidget(m);
    g->addWidget(alternativa, 9, 0, 1, 3);
    auto* medida = new QGroupBox(QStringLiteral("Medida de Segurança"), p);
    auto* gm = new QVBoxLayout(medida);
    bolMedidaSegurancaTratamentoAmbulatorial =
        Marca(medida, QStringLiteral("bolMedidaSegurancaTratamentoAmbulatorial"),
              QStringLiteral("Tratamento Ambulatorial"));
    bolMedidaSegurancaInternacao =
        Marca(medida, QStringLiteral("bolMedidaSegurancaInternacao"), QStringLiteral("Internação"));
    gm->addWidget(bolMedidaSegurancaTratamentoAmbulatorial);
    gm->addWidget(bolMedidaSegurancaInternacao);
    g->addWidget(medida, 9, 3);
    // Row 10 holds nothing and absorbs the spare height, which keeps rows 0 to 9 together at the
    // top when the window grows.
    g->setRowStretch(10, 1);
}

// Repeats the sentence and its dates from the first tab. The "Calculo" suffix keeps these object
// names distinct from the first tab's labels, and since the suffixed names differ from the source
// columns, MostrarCaso copies the values across explicitly.
void TFormResumoProcessoVEC::MontarCalculo() {
    tsCalculo =
        NovaAba(pgResumo, QStringLiteral("tsCalculo"), QStringLiteral("&Calculo da Pena (F3)"));
    auto* g = new QGridLayout(tsCalculo);
    QWidget* p = tsCalculo;
    ValorRotulado(p, g, 0, 0, QStringLiteral("Pena Aplicada:"),
                  QStringLiteral("strPenaAplicadaCalculo"));
    auto* cumprimento = new QGroupBox(QStringLiteral("Cumprimento da Pena"), p);
    auto* gc = new QGridLayout(cumprimento);
    ValorRotulado(cumprimento, gc, 0, 0, QStringLiteral("Início:"),
                  QStringLiteral("dtaInicioPenaCalculo"));
    ValorRotulado(cumprimento, gc, 1, 0, QStringLiteral("Previsão de Término:"),
                  QStringLiteral("dtaTerminoPenaCalculo"));
    gc->addWidget(new QLabel(QStringLiteral("Dias Término:"), cumprimento), 2, 0);
    // Built by hand rather than through ValorRotulado because its value comes from
    // SqlValoresCalculados, not from the case row, and so it must stay out of valores_.
    intDiasTermino = new QLabel(cumprimento);
    intDiasTermino->setObjectName(QStringLiteral("intDiasTermino"));
    gc->addWidget(intDiasTermino, 2, 1);
    gc->addWidget(new QLabel(QStringLiteral("DIA(S)"), cumprimento), 2, 2);
    g->addWidget(cumprimento, 1, 0, 1, 2);
    auto* aviso = new QLabel(
        QStringLiteral("ATENÇÃO:\n\nPara visualização dos cálculos de benefícios de pena e "
                       "movimentações de apenados,\nentre na Central de Apenados"),
        p);
    aviso->setObjectName(QStringLiteral("lblAtencao"));
    g->addWidget(aviso, 2, 0, 1, 2);
    g->setRowStretch(3, 1);
}

void TFormResumoProcessoVEC::MontarArtigos() {
    tsArtigos = NovaAba(pgResumo, QStringLiteral("tsArtigos"), QStringLiteral("&Artigos (F4)"));
    auto* l = new QVBoxLayout(tsArtigos);
    grdArtigos = new TwwDBGrid(tsArtigos, QStringLiteral("grdArtigos"));
    // Each entry is the column name, the display width and the title, separated by tabs: strArtigo
    // is 20 wide under the heading "Artigo".
    grdArtigos->SetSelected({QStringLiteral("strArtigo\t20\tArtigo"),
                             QStringLiteral("strcomplemento\t30\tComplemento"),
                             QStringLiteral("strNumeroLei\t15\tNúmero Lei"),
                             QStringLiteral("strQualificacaoLei\t40\tQualificacao Lei")});
    grdArtigos->SetDataSource(
        new TDataSource(this, QStringLiteral("DsSqlArtigoVEC"), SqlArtigoVEC));
    l->addWidget(grdArtigos);
}

// The grid lists the movements and the labels under it describe the current one. Those labels stay
// out of valores_, since they belong to a movement and not to the case; MostrarMovimento is what
// fills them.
void TFormResumoProcessoVEC::MontarMovimentacoes() {
    tsMovimentacoes =
        NovaAba(pgResumo, QStringLiteral("tsMovimentacoes"), QStringLiteral("&Movimentações (F5)"));
    auto* g = new QGridLayout(tsMovimentacoes);
    QWidget* p = tsMovimentacoes;
    grdMovimentacoes = new TwwDBGrid(p, QStringLiteral("grdMovimentacoes"));
    grdMovimentacoes->SetSelected({QStringLiteral("strTipoMovimentacaoVEC\t50\tTipo Movimentação"),
                                   QStringLiteral("dtaMovimentacaoVEC\t18\tData")});
    grdMovimentacoes->SetDataSource(
        new TDataSource(this, QStringLiteral("DsSqlMovimentacaoVEC"), SqlMovimentacaoVEC));
    g->addWidget(grdMovimentacoes, 0, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Complemento:"), p), 1, 0);
    strMovimentacaoVEC = new QLabel(p);
    strMovimentacaoVEC->setObjectName(QStringLiteral("strMovimentacaoVEC"));
    g->addWidget(strMovimentacaoVEC, 1, 1, 1, 3);
    // This caption is kept as a member, like the one for the regime, because MostrarMovimento
    // hides it together with its value. The "Complemento:" caption stays visible and needs no
    // pointer.
    lblDiasRemidos = new QLabel(QStringLiteral("Dias Remidos:"), p);
    intDiasRemidos = new QLabel(p);
    intDiasRemidos->setObjectName(QStringLiteral("intDiasRemidos"));
    g->addWidget(lblDiasRemidos, 2, 0);
    g->addWidget(intDiasRemidos, 2, 1);
    lblRegimePena = new QLabel(QStringLiteral("Regime da Pena:"), p);
    strRegimePenaMovimento = new QLabel(p);
    strRegimePenaMovimento->setObjectName(QStringLiteral("strRegimePenaMovimento"));
    g->addWidget(lblRegimePena, 2, 2);
    g->addWidget(strRegimePenaMovimento, 2, 3);
    grpPeriodo = new QGroupBox(QStringLiteral("Período"), p);
    grpPeriodo->setObjectName(QStringLiteral("grpPeriodo"));
    auto* gp = new QGridLayout(grpPeriodo);
    gp->addWidget(new QLabel(QStringLiteral("Data Inicio:"), grpPeriodo), 0, 0);
    dtaInicio = new QLabel(grpPeriodo);
    dtaInicio->setObjectName(QStringLiteral("dtaInicio"));
    gp->addWidget(dtaInicio, 0, 1);
    gp->addWidget(new QLabel(QStringLiteral("Data Término:"), grpPeriodo), 0, 2);
    dtaTermino = new QLabel(grpPeriodo);
    dtaTermino->setObjectName(QStringLiteral("dtaTermino"));
    gp->addWidget(dtaTermino, 0, 3);
    g->addWidget(grpPeriodo, 3, 0, 1, 4);
    // The grid's row takes all the spare height, so the detail rows keep their size and the grid
    // does not shift when some of them are hidden.
    g->setRowStretch(0, 1);
}

void TFormResumoProcessoVEC::MontarRelacionados() {
    tsRelacionados = NovaAba(pgResumo, QStringLiteral("tsRelacionados"),
                             QStringLiteral("&Processos Relacionados (F6)"));
    auto* l = new QVBoxLayout(tsRelacionados);
    QWidget* p = tsRelacionados;
    // Column layout shared by the first two grids on this tab, whose queries run the same SQL.
    const QStringList origem = {QStringLiteral("strNumeroUnico\t25\tProcesso"),
                                QStringLiteral("strTipoOrigem\t20\tTipo de Origem"),
                                QStringLiteral("strVaraOrigem\t20\tVara"),
                                QStringLiteral("strMunicipioOrigem\t20\tComarca"),
                                QStringLiteral("strUFOrigem\t4\tUF"),
                                QStringLiteral("strPenaAplicada\t30\tPena Aplicada")};
    l->addWidget(new QLabel(QStringLiteral("Processos de Conhecimento:"), p));
    grdConhecimento = new TwwDBGrid(p, QStringLiteral("grdConhecimento"));
    grdConhecimento->SetSelected(origem);
    grdConhecimento->SetDataSource(new TDataSource(
        this, QStringLiteral("DsSqlProcessoConhecimento"), SqlProcessoConhecimento));
    l->addWidget(grdConhecimento);
    l->addWidget(new QLabel(QStringLiteral("Unificações:"), p));
    grdUnificacao = new TwwDBGrid(p, QStringLiteral("grdUnificacao"));
    QStringList unificacao = origem;
    // Drops "Tipo de Origem" by position, leaving five of the six columns. Reordering origem or
    // inserting a column ahead of it would remove a different one.
    unificacao.removeAt(1);
    grdUnificacao->SetSelected(unificacao);
    grdUnificacao->SetDataSource(
        new TDataSource(this, QStringLiteral("DsSqlUnificacaoVEC"), SqlUnificacaoVEC));
    l->addWidget(grdUnificacao);
    l->addWidget(new QLabel(QStringLiteral("Apensos:"), p));
    grdApensos = new TwwDBGrid(p, QStringLiteral("grdApensos"));
    grdApensos->SetSelected({QStringLiteral("strNumeroProcessoVEC\t15\tProcesso"),
                             QStringLiteral("strTipo\t10\tTipo"),
                             QStringLiteral("strTipoApensoVEC\t25\tTipo de Apenso"),
                             QStringLiteral("dtaApensoVEC\t12\tData "),
                             QStringLiteral("strObservacao\t40\tObservação")});
    grdApensos->SetDataSource(
        new TDataSource(this, QStringLiteral("DsSqlProcessoApensoVEC"), SqlProcessoApensoVEC));
    l->addWidget(grdApensos);
}

// Looks the case up within the session's district, so an id that exists only in another district
// returns false. The query is closed before its parameters change, which lets the same form be
// loaded again with another case. Only the case row is read here; the tabs are not filled until
// FormShow.
bool TFormResumoProcessoVEC::Carregar(int processoVECId) {
    SqlProcessoVEC->Close();
    SqlProcessoVEC->ParamByName("intProcessoVECId") = processoVECId;
    SqlProcessoVEC->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlProcessoVEC->Open();
    return !SqlProcessoVEC->IsEmpty();
}

// Reopens a query for the loaded case. The keys come from the case row, so SqlProcessoVEC must be
// open and not empty, and the query given must declare both parameters. Any further parameter has
// to be set by the caller beforehand.
void TFormResumoProcessoVEC::AbrirDoCaso(TADOQuery* consulta) {
    consulta->Close();
    consulta->ParamByName("intProcessoVECId") =
        SqlProcessoVEC->FieldByName("intProcessoVECId").AsInteger();
    consulta->ParamByName("intMunicipioComarcaId") =
        SqlProcessoVEC->FieldByName("intMunicipioComarcaId").AsInteger();
    consulta->Open();
}

void TFormResumoProcessoVEC::FormShow() {
    TFormModelo::FormShow();
    // Each showing starts on the case tab, whatever tab was current before.
    pgResumo->setCurrentIndex(0);
    // Makes the boxes display-only: clicks pass through them and they take no focus, yet they are
    // not greyed as disabled ones would be. setChecked still works from code. The search is
    // recursive, so it also reaches the boxes inside the group boxes.
    for (QCheckBox* m : findChildren<QCheckBox*>()) {
        m->setAttribute(Qt::WA_TransparentForMouseEvents);
        m->setFocusPolicy(Qt::NoFocus);
    }
    // Without a case row AbrirDoCaso would have no keys to read, so the form warns and leaves
    // before opening anything.
    if (!SqlProcessoVEC->Active() || SqlProcessoVEC->IsEmpty()) {
        MensagemAviso(kNaoCadastrado);
        return;
    }
    // These values go in before the loop below, because AbrirDoCaso sets only the two key
    // parameters and then opens the query.
    SqlProcessoConhecimento->ParamByName("bolUnificado") = QStringLiteral("N");
    SqlUnificacaoVEC->ParamByName("bolUnificado") = QStringLiteral("S");
    SqlValoresCalculados->ParamByName("dtaHoje") = Hoje;
    // SqlAdicionalMovimentacaoVEC is left out on purpose of its key: it depends on a movement
    // rather than on the case, and MostrarMovimento opens it.
    for (TADOQuery* q :
         {SqlMovimentacaoVEC, SqlArtigoVEC, SqlProcessoConhecimento, SqlUnificacaoVEC,
          SqlProcessoApensoVEC, SqlCalculoPena, SqlValoresCalculados})
        AbrirDoCaso(q);
    MostrarCaso();
    // Called directly so that the detail is right even for a case with no movements, without
    // relying on a scroll event from the opening.
    MostrarMovimento();
}

// Needs SqlProcessoVEC on a row and SqlValoresCalculados already open, which FormShow ensures by
// calling it after the loop. Columns read with FieldByName are expected in the query, whereas the
// lookups by control name go through FindField and tolerate a missing one.
void TFormResumoProcessoVEC::MostrarCaso() {
    const Query& caso = *SqlProcessoVEC;
    strNumeroProcessoVEC->setText(caso.FieldByName("strNumeroProcessoVEC").AsString());
    dtaProcessoVEC->setText(Texto(caso.FieldByName("dtaProcessoVEC")));
    strMunicipioComarca->setText(caso.FieldByName("strMunicipioComarca").AsString());
    // A label with no matching column, such as strPenaAplicadaCalculo when the query has none, is
    // skipped here and keeps its text.
    for (QLabel* v : valores_)
        if (const auto campo = caso.FindField(v->objectName())) v->setText(Texto(*campo));
    Valor(QStringLiteral("strPenaAplicadaCalculo"))
        ->setText(caso.FieldByName("strPenaAplicada").AsString());
    Valor(QStringLiteral("dtaInicioPenaCalculo"))
        ->setText(Texto(caso.FieldByName("dtaInicioPena")));
    Valor(QStringLiteral("dtaTerminoPenaCalculo"))
        ->setText(Texto(caso.FieldByName("dtaTerminoPena")));
    // Set as HTML, so markup stored in the column is rendered instead of appearing as text.
    strObservacao->setHtml(caso.FieldByName("strObservacao").AsString());
    // Flags are stored as text and only "S" counts as set; "N" or an empty value hides the label.
    // The check boxes below follow the same rule.
    lblExecucaoProvisoria->setVisible(caso.FieldByName("bolExecucaoProvisoria").AsString() == u"S");
    for (QCheckBox* m : findChildren<QCheckBox*>())
        if (const auto campo = caso.FindField(m->objectName()))
            m->setChecked(campo->AsString() == u"S");
    const Query& valores = *SqlValoresCalculados;
    // When the calculation returns no row the day count is left blank rather than shown as zero.
    intDiasTermino->setText(valores.IsEmpty() ? QString()
                                              : valores.FieldByName("intDiasTermino").AsString());
}

// Runs from FormShow and on each scroll of the movements. The flags of the detail row decide which
// fields are seen: with bolRemicao "S" and intDiasRemidos 12 the remitted days appear as "12",
// while the period and the regime stay hidden unless their own flags are also "S".
void TFormResumoProcessoVEC::MostrarMovimento() {
    // Closed before anything else, so that a case without movements cannot go on showing the
    // detail of the previous one.
    SqlAdicionalMovimentacaoVEC->Close();
    const bool tem = SqlMovimentacaoVEC->Active() && !SqlMovimentacaoVEC->IsEmpty();
    if (tem) {
        SqlAdicionalMovimentacaoVEC->ParamByName("intMovimentacaoVECId") =
            SqlMovimentacaoVEC->FieldByName("intMovimentacaoVECId").AsInteger();
        SqlAdicionalMovimentacaoVEC->ParamByName("intMunicipioComarcaId") =
            SqlMovimentacaoVEC->FieldByName("intMunicipioComarcaId").AsInteger();
        SqlAdicionalMovimentacaoVEC->Open();
    }
    // True only when there is a current movement and it has a detail row. The order matters: the
    // detail query is tested for emptiness only if it was opened above.
    const bool linha = tem && !SqlAdicionalMovimentacaoVEC->IsEmpty();
    // Gives an empty string when there is no detail row. That blanks the texts, and as an empty
    // string is not "S" it also hides the optional fields, so no separate branch is needed for the
    // empty case.
    const auto campo = [&](const char* nome) {
        return linha ? Texto(SqlAdicionalMovimentacaoVEC->FieldByName(nome)) : QString();
    };
    strMovimentacaoVEC->setText(campo("strMovimentacaoVEC"));
    intDiasRemidos->setText(campo("intDiasRemidos"));
    strRegimePenaMovimento->setText(campo("strRegimePena"));
    dtaInicio->setText(campo("dtaInicio"));
    dtaTermino->setText(campo("dtaTermino"));
    const bool remicao = campo("bolRemicao") == u"S";
    lblDiasRemidos->setVisible(remicao);
    intDiasRemidos->setVisible(remicao);
    grpPeriodo->setVisible(campo("bolPeriodo") == u"S");
    const bool regime = campo("bolRegimePena") == u"S";
    lblRegimePena->setVisible(regime);
    strRegimePenaMovimento->setVisible(regime);
}

// The base class runs first because it may set Action to caNone, which keeps the form open; its
// grids then still need their queries. SqlProcessoVEC is spared, so showing the form again without
// Carregar reopens the dependent queries for the same case.
void TFormResumoProcessoVEC::FormClose(TCloseAction& Action) {
    TFormModelo::FormClose(Action);
    if (Action == TCloseAction::caNone) return;
    for (TADOQuery* q : consultas_)
        if (q != SqlProcessoVEC) q->Close();
}

// Subtracting Key_F2 turns the key into a tab position: F4 gives 2, the articles. Keys pressed
// with a modifier, and the rest of the keyboard, go on to the base class.
void TFormResumoProcessoVEC::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    if (Shift == Qt::NoModifier && Key >= Qt::Key_F2 && Key <= Qt::Key_F6) {
        QWidget* aba = pgResumo->widget(Key - Qt::Key_F2);
        if (aba && pgResumo->isTabVisible(Key - Qt::Key_F2)) pgResumo->setCurrentWidget(aba);
        // Zero marks the key as handled. It is set even when the tab is hidden and no change
        // happens, so F2 to F6 without modifiers do not reach the base class.
        Key = 0;
        return;
    }
    if (Shift == Qt::NoModifier && Key == Qt::Key_F11) {
        ImprimirClick();
        Key = 0;
        return;
    }
    TFormModelo::FormKeyDown(Key, Shift);
}

// Shared by the toolbar button and F11. With no case loaded it does nothing, silently, since
// FormShow has already given the warning.
void TFormResumoProcessoVEC::ImprimirClick() {
    if (!SqlProcessoVEC->Active() || SqlProcessoVEC->IsEmpty()) return;
    try {
        // The cover is a local object, destroyed when the block ends, so whatever MostrarCapa does
        // with it has to finish before returning and must not keep the reference. The try also
        // covers its construction, and an exception not derived from std::exception would pass
        // through.
        TFormCapaProcessoVEC capa;
        capa.Preparar(SqlProcessoVEC->FieldByName("intProcessoVECId").AsInteger(),
                      SqlProcessoVEC->FieldByName("intMunicipioComarcaId").AsInteger());
        MostrarCapa(capa);
    } catch (const std::exception& erro) {
        // A cover that cannot be prepared or shown is told, not dropped.
        MensagemErro(QStringLiteral("Não foi possível imprimir a capa do processo: ") +
                     QString::fromUtf8(erro.what()));
    }
}
