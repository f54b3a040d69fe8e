/*
 * Builds the tab pages of a case summary and fills them from queries handed in by the caller.
 * Constructors create the widgets, bind the grids to their queries and add the page to the tab
 * widget; none of them opens a query. Grids show their own query through a data source, while
 * labels, memos and check boxes hold text copied through Texto, so they change only when a loading
 * method or an AfterScroll handler runs. AbrirDoProcesso and AbrirDaParte reopen a detail query
 * for the current case or party, so the case or party query has to stand on its row before them.
 */
#include "records/PaginasResumoProcesso.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <initializer_list>

#include "framework/Construtores.h"
#include "framework/FormatosSessao.h"
#include "framework/Sessao.h"

namespace resumo_processo {

namespace {

// Each entry is field name, width and title, separated by tabs; NovaGrade splits on those tabs to
// adapt the title. Three lists of the related cases page share this set, so a change here reaches
// all three.
const QStringList kColunasRelacionados{QStringLiteral("strNumeroUnico\t25\tProcesso nº"),
                                       QStringLiteral("dtaAbertura\t18\tData Abertura"),
                                       QStringLiteral("strClasseCNJ\t30\tClasse (CNJ)")};

// The box is left clickable. The case flags are made inert later, in Carregar, while the two boxes
// of the parties page depend on clicks to open their lists.
QCheckBox* Marca(QWidget* pai, const QString& nome, const QString& texto) {
    auto* marca = new QCheckBox(texto, pai);
    marca->setObjectName(nome);
    return marca;
}

// Read-only still lets the user select and copy the text. The height limit of 60 pixels keeps the
// memo from taking room from the grids it shares a layout with.
QPlainTextEdit* Observacao(QWidget* pai, const QString& nome) {
    auto* memo = new QPlainTextEdit(pai);
    memo->setObjectName(nome);
    memo->setReadOnly(true);
    memo->setMaximumHeight(60);
    return memo;
}

// A caption and its value, on the next row of a grid.
struct LinhaValor {
    QLabel* rotulo;
    QWidget* valor;
};

// Puts the rows from `primeira` on, caption in column 0; returns the row after them.
int LinhasDeValores(QGridLayout* grade, int primeira, std::initializer_list<LinhaValor> linhas) {
    // The returned row lets the caller go on below the block without counting: 16 entries starting
    // at row 0 fill rows 0 to 15 and give back 16.
    int linha = primeira;
    for (const LinhaValor& l : linhas) LinhaRotulada(grade, linha++, 0, l.rotulo, l.valor);
    return linha;
}

// A page of its own widget class, put at the end of `abas`.
void NovaPagina(QWidget* pagina, QTabWidget* abas, const QString& nome, const QString& titulo) {
    // addTab puts the page under the tab widget, which then owns it. Tabs appear in the order in
    // which the pages are constructed, since each one is appended.
    pagina->setObjectName(nome);
    abas->addTab(pagina, titulo);
}

}  // namespace

// ---------------------------------------------------------------- shared pieces

QLabel* Valor(QWidget* pai, const QString& nome) {
    // Makes the bold label that shows a value, with text the user can select with the mouse. The
    // font is copied, changed and set back because font() gives only read access to the label's
    // own.
    auto* rotulo = new QLabel(pai);
    rotulo->setObjectName(nome);
    rotulo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    rotulo->setFont(fonte);
    return rotulo;
}

// Gives an empty string when the query is closed, has no current row or lacks the field. Callers
// rely on this to blank a label with the same call that fills it, so nothing of the previous
// record stays on screen. A misspelled field name also ends up as a blank, with no error.
QString Texto(const TADOQuery* consulta, const char* campo) {
    if (!consulta->Active() || consulta->RecNo() < 1) return {};
    const auto valor = consulta->FindField(QLatin1String(campo));
    return valor ? valor->AsString() : QString();
}

// Swaps the two office words for the terms of the session, in whatever case they were written. The
// spellings with and without accent are listed apart because a case-insensitive match still tells
// "ó" from "o". The replacement keeps the session term's own capitals, so "CARTÓRIO" and
// "cartório" give the same result.
QString ComTermos(QString texto) {
    const TSessao& sessao = Sessao();
    // fromUtf8 is needed because the words are plain char literals holding accented letters. Each
    // pass works on the result of the one before, including any term already put in.
    for (const char* palavra : {"Cartório", "Cartorio"})
        texto.replace(QString::fromUtf8(palavra), sessao.TermoCartorio, Qt::CaseInsensitive);
    for (const char* palavra : {"Escrivão", "Escrivao"})
        texto.replace(QString::fromUtf8(palavra), sessao.TermoEscrivao, Qt::CaseInsensitive);
    return texto;
}

// Makes a grid with its columns and ties it to the query. The column list is taken by value
// because the titles are rewritten in place, which leaves shared lists such as
// kColunasRelacionados untouched. The query must already have its object name, as the data
// source's name is built from it here, once.
TwwDBGrid* NovaGrade(QWidget* pai, const QString& nome, TADOQuery* consulta, QStringList colunas) {
    auto* grade = new TwwDBGrid(pai, nome);
    // The titles (third part of each column) take the office terms.
    for (QString& coluna : colunas) {
        // "strClasseCNJ\t30\tClasse (CNJ)" splits into three parts and only partes[2], the title,
        // is changed; the field name must stay as the query gives it. An entry with fewer than
        // three parts is joined back as it was.
        QStringList partes = coluna.split(u'\t');
        if (partes.size() > 2) partes[2] = ComTermos(partes[2]);
        coluna = partes.join(u'\t');
    }
    grade->SetSelected(colunas);
    grade->SetDataSource(
        new TDataSource(grade, QStringLiteral("ds") + consulta->objectName(), consulta));
    return grade;
}

// Reopens a detail query for the case on which `processo` stands. It closes first so that the new
// parameter values take effect on opening. Parameters are looked up with FindParam and skipped
// when absent, which lets queries with different parameter sets share this one routine. The case
// fields are read without the guards of Texto, so `processo` must be open on a case.
void AbrirDoProcesso(TADOQuery* consulta, TADOQuery* processo) {
    consulta->Close();
    const int id = processo->FieldByName("intProcessoId").AsInteger();
    // The same id goes into each of these names the query has. For case 42, a query with both
    // intProcessoPrincipalId and intProcessoApensadoId gets 42 in the two, and can so look for the
    // case on either side of the link.
    for (const char* nome : {"intProcessoId", "intProcessoPrincipalId", "intProcessoApensadoId"})
        if (Parametro* parametro = consulta->FindParam(QLatin1String(nome))) *parametro = id;
    if (Parametro* comarca = consulta->FindParam(u"intMunicipioComarcaId"))
        *comarca = processo->FieldByName("intMunicipioComarcaId").AsInteger();
    consulta->Open();
}

// Reopens a detail query for the current party. The party parameter is required, being fetched by
// ParamByName, while the case and district ones are filled only if the query has them.
void AbrirDaParte(TADOQuery* consulta, TADOQuery* parte, TADOQuery* processo) {
    consulta->Close();
    if (!parte->Active() || parte->RecNo() < 1) {
        // Without a current party the parameter becomes null instead of keeping the last party's
        // id. The query is still opened below, and an SQL equality test against null matches no
        // row, so the previous party's details are not read again.
        consulta->ParamByName("intProcessoParteId").Clear();
    } else {
        consulta->ParamByName("intProcessoParteId") =
            parte->FieldByName("intProcessoParteId").AsInteger();
    }
    if (Parametro* id = consulta->FindParam(u"intProcessoId"))
        *id = processo->FieldByName("intProcessoId").AsInteger();
    if (Parametro* comarca = consulta->FindParam(u"intMunicipioComarcaId"))
        *comarca = processo->FieldByName("intMunicipioComarcaId").AsInteger();
    consulta->Open();
}

// ---------------------------------------------------------------- the case

TPaginaProcesso::TPaginaProcesso(QTabWidget* abas, TADOQuery* assunto, TADOQuery* localizacao,
                                 TADOQuery* dependentes) {
    // Lays the page out in one grid: captions and values on the left, and the old classification,
    // subjects and location in column 2. The labels stay empty until Carregar runs; the flags are
    // set apart, by MostrarMarcas.
    NovaPagina(this, abas, QStringLiteral("TabProcesso"), QStringLiteral("&Processo (F2)"));
    auto* dados = new QGridLayout(this);
    strNumeroUnico = Valor(this, QStringLiteral("strNumeroUnico"));
    intProcessoId = Valor(this, QStringLiteral("intProcessoId"));
    for (QLabel* numero : {strNumeroUnico, intProcessoId}) {
        numero->setToolTip(QStringLiteral("Copiar"));
        numero->setCursor(Qt::PointingHandCursor);
    }
    strSetor = Valor(this, QStringLiteral("strSetor"));
    // This caption is a member, unlike most of the others, because Carregar rewrites it according
    // to the session.
    lblJuiz = Rotulo(this, QStringLiteral("lblJuiz"), QStringLiteral("Juiz:"));
    strJuiz = Valor(this, QStringLiteral("strJuiz"));
    strCompetencia = Valor(this, QStringLiteral("strCompetencia"));
    strClasseCNJ = Valor(this, QStringLiteral("strClasseCNJ"));
    strProcessoFase = Valor(this, QStringLiteral("strProcessoFase"));
    strProcessoStatus = Valor(this, QStringLiteral("strProcessoStatus"));
    monAcao = Valor(this, QStringLiteral("monAcao"));
    intQuantidadeDocumentos = Valor(this, QStringLiteral("intQuantidadeDocumentos"));
    intVolumes = Valor(this, QStringLiteral("intVolumes"));
    // The object name is that of the field and not of the member. The same holds for
    // strNumeroOrigem here and strSituacao in CriarLocalizacao, so a lookup by object name must
    // use the longer field name.
    strProcessoPrincipal = Valor(this, QStringLiteral("strProcessoPrincipalNumeracaoUnica"));
    strNumeroOrigem = Valor(this, QStringLiteral("tblProcessoOrigemintNumeroProcesso"));
    strMunicipioTermoOrigem = Valor(this, QStringLiteral("strMunicipioTermoOrigem"));
    strMunicipioComarcaOrigem = Valor(this, QStringLiteral("strMunicipioComarcaOrigem"));
    strObservacao = Valor(this, QStringLiteral("strObservacao"));
    // Notes can be long; wrapping lets them grow downwards instead of widening the whole page.
    strObservacao->setWordWrap(true);
    const auto rotulo = [this](const QString& texto) { return Rotulo(this, {}, texto); };
    int linha =
        LinhasDeValores(dados, 0,
                        {{rotulo(QStringLiteral("Nº Processo:")), strNumeroUnico},
                         {rotulo(QStringLiteral("Nº Antigo:")), intProcessoId},
                         {rotulo(QStringLiteral("Setor:")), strSetor},
                         {lblJuiz, strJuiz},
                         {rotulo(QStringLiteral("Competência:")), strCompetencia},
                         {rotulo(QStringLiteral("Classe CNJ:")), strClasseCNJ},
                         {rotulo(QStringLiteral("Fase:")), strProcessoFase},
                         {rotulo(QStringLiteral("Status:")), strProcessoStatus},
                         {rotulo(QStringLiteral("Valor Ação:")), monAcao},
                         {rotulo(QStringLiteral("Qtd de Documentos:")), intQuantidadeDocumentos},
                         {rotulo(QStringLiteral("Volumes:")), intVolumes},
                         {rotulo(QStringLiteral("Nº Proc. Principal:")), strProcessoPrincipal},
                         {rotulo(QStringLiteral("Número Processo Original:")), strNumeroOrigem},
                         {rotulo(QStringLiteral("Termo de Origem:")), strMunicipioTermoOrigem},
                         {rotulo(QStringLiteral("Comarca de Origem:")), strMunicipioComarcaOrigem},
                         {rotulo(QStringLiteral("Observação:")), strObservacao}});
    // The 16 rows above end at row 15, so the flags take row 16 and linha moves on to 17 for the
    // dependents. A caption added to the list pushes both down by itself.
    dados->addLayout(CriarMarcas(), linha++, 0, 1, 2);
    // Unlike the left side, column 2 uses fixed rows: the box spans 0 to 4, the caption sits on 5,
    // the subjects span 6 to 9 and the location 10 to 13. Changing one span means shifting the
    // ones below it.
    dados->addWidget(CriarClassificacaoAntiga(), 0, 2, 5, 1);
    dados->addWidget(rotulo(QStringLiteral("Assuntos CNJ:")), 5, 2);
    dados->addWidget(NovaGrade(this, QStringLiteral("grdAssunto"), assunto,
                               {QStringLiteral("intOrdem\t5\tOrdem"),
                                QStringLiteral("strProcessoAssunto\t50\tAssunto")}),
                     6, 2, 4, 1);
    dados->addWidget(CriarLocalizacao(localizacao), 10, 2, 4, 1);
    dados->addWidget(CriarDependentes(dependentes), linha, 0, 1, 2);
}

// Returns a layout without a parent; the constructor hands it to the page's grid, which then owns
// it. The widgets themselves are children of the page from the start.
QLayout* TPaginaProcesso::CriarMarcas() {
    auto* marcas = new QHBoxLayout;
    bolPlantao = Marca(this, QStringLiteral("bolPlantao"), QStringLiteral("Plantão"));
    bolAssistenciaJudiciaria = Marca(this, QStringLiteral("bolAssistenciaJudiciaria"),
                                     QStringLiteral("Assistência Jurídica"));
    bolParteIsentaCustas =
        Marca(this, QStringLiteral("bolParteIsentaCustas"), QStringLiteral("Parte Isenta Custas"));
    bolSegredoJustica =
        Marca(this, QStringLiteral("bolSegredoJustica"), QStringLiteral("Segredo Justiça"));
    bolComarcaOrigem =
        Marca(this, QStringLiteral("bolComarcaOrigem"), QStringLiteral("Oriundo de Outra Comarca"));
    for (QCheckBox* marca : {bolPlantao, bolAssistenciaJudiciaria, bolParteIsentaCustas,
                             bolSegredoJustica, bolComarcaOrigem})
        marcas->addWidget(marca);
    // Visible as created, like the duty date and its caption below; MostrarMarcas decides for each
    // case whether they show.
    lblReuPreso = Rotulo(this, QStringLiteral("lblReuPreso"), QStringLiteral("RÉU PRESO"));
    lblReuPreso->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    marcas->addWidget(lblReuPreso);
    lblDataPlantao =
        Rotulo(this, QStringLiteral("lblDataPlantao"), QStringLiteral("Data Plantão:"));
    dtaPlantao = Valor(this, QStringLiteral("dtaPlantao"));
    marcas->addWidget(lblDataPlantao);
    marcas->addWidget(dtaPlantao);
    // The stretch at the end takes the spare width, keeping the flags together on the left when
    // some of the labels are hidden.
    marcas->addStretch(1);
    return marcas;
}

// Children and layout belong to the group box, so the block can be placed as one widget. Carregar
// fills its values from the case query along with the rest of the page.
QWidget* TPaginaProcesso::CriarClassificacaoAntiga() {
    auto* antiga = new QGroupBox(QStringLiteral(" Classificação Antiga "), this);
    antiga->setObjectName(QStringLiteral("grpClassificacaoAntiga"));
    strNatureza = Valor(antiga, QStringLiteral("strNatureza"));
    strProcedimento = Valor(antiga, QStringLiteral("strProcedimento"));
    strTipoAcao = Valor(antiga, QStringLiteral("strTipoAcao"));
    strDescricaoTipoAcao = Valor(antiga, QStringLiteral("strDescricaoTipoAcao"));
    auto* grade = new QGridLayout(antiga);
    LinhasDeValores(
        grade, 0,
        {{Rotulo(antiga, {}, QStringLiteral("Natureza:")), strNatureza},
         {Rotulo(antiga, {}, QStringLiteral("Procedimento:")), strProcedimento},
         {Rotulo(antiga, {}, QStringLiteral("Tipo da Ação:")), strTipoAcao},
         {Rotulo(antiga, {}, QStringLiteral("Desc. do Tipo da Ação:")), strDescricaoTipoAcao}});
    return antiga;
}

// The two tabs have different sources. The current location is a set of labels that Carregar fills
// from the case query, while the history grid shows `localizacao`, which has to be opened for the
// case on its own.
QWidget* TPaginaProcesso::CriarLocalizacao(TADOQuery* localizacao) {
    PagLocalizacao = new QTabWidget(this);
    PagLocalizacao->setObjectName(QStringLiteral("PagLocalizacao"));
    QWidget* atual =
        NovaAba(PagLocalizacao, QStringLiteral("TabLocalizacao"), QStringLiteral("Localização"));
    strLocalizacao = Valor(atual, QStringLiteral("strLocalizacao"));
    strSituacao = Valor(atual, QStringLiteral("strObservacaoLocalizacao"));
    dtaLocalizacao = Valor(atual, QStringLiteral("dtaProcessoLocalizacao"));
    auto* grade = new QGridLayout(atual);
    LinhasDeValores(grade, 0,
                    {{Rotulo(atual, {}, QStringLiteral("Localização:")), strLocalizacao},
                     {Rotulo(atual, {}, QStringLiteral("Situação")), strSituacao},
                     {Rotulo(atual, {}, QStringLiteral("Data cadastro:")), dtaLocalizacao}});
    QWidget* historico = NovaAba(PagLocalizacao, QStringLiteral("TabHistoricoLocalizacao"),
                                 QStringLiteral("Histórico Localização"));
    (new QVBoxLayout(historico))
        ->addWidget(NovaGrade(historico, QStringLiteral("grdLocalizacao"), localizacao,
                              {QStringLiteral("strLocalizacao\t30\tLocalização"),
                               QStringLiteral("strObservacao\t30\tSituação"),
                               QStringLiteral("dtaProcessoLocalizacao\t18\tData Operação"),
                               QStringLiteral("strUsuario\t15\tUsuário")}));
    return PagLocalizacao;
}

// Lists the dependent cases with the columns of kColunasRelacionados plus the old number, which is
// why it has its own column set. The grid is kept in a member so that it can be reached after
// construction.
QWidget* TPaginaProcesso::CriarDependentes(TADOQuery* dependentes) {
    auto* grupo = new QGroupBox(QStringLiteral(" Dependentes"), this);
    grupo->setObjectName(QStringLiteral("grpDependentes"));
    grdDependentes = NovaGrade(grupo, QStringLiteral("grdDependentes"), dependentes,
                               {QStringLiteral("strNumeroUnico\t25\tProcesso nº"),
                                QStringLiteral("intProcessoId\t8\tNúmero Antigo"),
                                QStringLiteral("dtaAbertura\t18\tData Abertura"),
                                QStringLiteral("strClasseCNJ\t30\tClasse (CNJ)")});
    (new QVBoxLayout(grupo))->addWidget(grdDependentes);
    return grupo;
}

// Sets the flags and the labels that depend on them. Carregar does not call this, so showing
// another case takes both calls.
void TPaginaProcesso::MostrarMarcas(TADOQuery* processo) {
    const auto marcar = [processo](QCheckBox* marca, const char* campo) {
        // Only an exact "S" ticks the box. "N", a lowercase "s", a null or a query without a row
        // all leave it unticked, as Texto then gives some other text or none.
        marca->setChecked(Texto(processo, campo) == QLatin1String("S"));
    };
    marcar(bolPlantao, "bolPlantao");
    marcar(bolAssistenciaJudiciaria, "bolAssistenciaJudiciaria");
    marcar(bolParteIsentaCustas, "bolParteIsentaCustas");
    marcar(bolSegredoJustica, "bolSegredoJustica");
    marcar(bolComarcaOrigem, "bolComarcaOrigem");
    lblReuPreso->setVisible(Texto(processo, "bolReuPreso") == QLatin1String("S"));
    // Read from the box, so this must come after bolPlantao was marked above; earlier, it would
    // give the state of the previous case.
    const bool plantao = bolPlantao->isChecked();
    lblDataPlantao->setVisible(plantao);
    dtaPlantao->setVisible(plantao);
    // The date is cleared as well as hidden, so no old date is left in the label when the case has
    // no duty flag.
    dtaPlantao->setText(plantao ? Texto(processo, "dtaPlantao") : QString());
}

// Copies the current row of the case query into the labels. Most fields go through Texto and turn
// blank when there is nothing to show, but the main case id and the value of the action are read
// directly, so the query must be open on a case.
void TPaginaProcesso::Carregar(TADOQuery* processo) {
    const auto mostrar = [processo](QLabel* rotulo, const char* campo) {
        rotulo->setText(Texto(processo, campo));
    };
    mostrar(strNumeroUnico, "strNumeroUnico");
    mostrar(intProcessoId, "intProcessoId");
    mostrar(strSetor, "strSetor");
    mostrar(strCompetencia, "strCompetencia");
    // The label takes the field strclassecnjcompleta, not the strClasseCNJ used by the lists,
    // although its own name suggests the latter.
    mostrar(strClasseCNJ, "strclassecnjcompleta");
    mostrar(strProcessoFase, "strProcessoFase");
    mostrar(strProcessoStatus, "strProcessoStatus");
    mostrar(intQuantidadeDocumentos, "intQuantidadeDocumentos");
    mostrar(intVolumes, "intVolumes");
    // The main case number is shown only for an id above zero. With an id of 0 the label is
    // emptied, whatever the number field holds.
    strProcessoPrincipal->setText(processo->FieldByName("intProcessoPrincipalId").AsInteger() > 0
                                      ? Texto(processo, "strProcessoPrincipalNumeracaoUnica")
                                      : QString());
    mostrar(strNumeroOrigem, "tblProcessoOrigemintNumeroProcesso");
    mostrar(strMunicipioTermoOrigem, "strMunicipioTermoOrigem");
    mostrar(strMunicipioComarcaOrigem, "strMunicipioComarcaOrigem");
    mostrar(strObservacao, "strObservacao");
    mostrar(strNatureza, "strNatureza");
    mostrar(strProcedimento, "strProcedimento");
    mostrar(strTipoAcao, "strTipoAcao");
    mostrar(strDescricaoTipoAcao, "strDescricaoTipoAcao");
    mostrar(strLocalizacao, "strLocalizacao");
    mostrar(strSituacao, "strObservacaoLocalizacao");
    mostrar(dtaLocalizacao, "dtaProcessoLocalizacao");
    // The amount is passed on as a number and formatted by TextoDeValor; Texto would give the
    // field's plain string instead.
    monAcao->setText(TextoDeValor(processo->FieldByName("monAcao").AsFloat()));
    // Goes back to the current location, so that a history tab left open for one case is not the
    // first thing seen for the next.
    PagLocalizacao->setCurrentIndex(0);
    // The flags only show the case; they take no click and no focus.
    for (QCheckBox* marca : {bolPlantao, bolAssistenciaJudiciaria, bolParteIsentaCustas,
                             bolSegredoJustica, bolComarcaOrigem}) {
        // Disabling the boxes would grey them out; these two settings keep their normal look, and
        // setChecked in MostrarMarcas still works. They are set again on each load, with no
        // further effect.
        marca->setAttribute(Qt::WA_TransparentForMouseEvents);
        marca->setFocusPolicy(Qt::NoFocus);
    }
    // Chosen at each load and not at construction, so the caption follows the session in force
    // when the case is shown.
    lblJuiz->setText(Sessao().ComarcaTipo3 ? QStringLiteral("Juiz Relator:")
                                           : QStringLiteral("Juiz:"));
    mostrar(strJuiz, "strJuiz");
}

// ---------------------------------------------------------------- a page of one list

TPaginaLista::TPaginaLista(QTabWidget* abas, const QString& pagina, const QString& titulo,
                           const QString& nome, TADOQuery* consulta, const QStringList& colunas)
    : consulta_(consulta) {
    // One grid filling a vertical layout. The query is also kept in consulta_, since
    // AdicionarObservacao, called later if the page needs a memo, has to hook into it.
    NovaPagina(this, abas, pagina, titulo);
    auto* coluna = new QVBoxLayout(this);
    Grade = NovaGrade(this, nome, consulta, colunas);
    coluna->addWidget(Grade);
}

// Adds a memo below the grid that follows its current row. It is a separate step because not every
// list has a notes field; `campo` names the one to show.
QPlainTextEdit* TPaginaLista::AdicionarObservacao(const QString& nome, const char* campo) {
    // The cast is unchecked and holds only because the constructor installs a QVBoxLayout. Another
    // kind of layout there requires a change here too.
    auto* coluna = static_cast<QVBoxLayout*>(layout());
    coluna->addWidget(Rotulo(this, {}, QStringLiteral("Observação:")));
    QPlainTextEdit* memo = Observacao(this, nome);
    coluna->addWidget(memo);
    // The assignment takes the place of any handler the query had, so one query can feed one memo
    // this way. The lambda keeps the `campo` pointer itself, not a copy of the text: pass a string
    // literal or something that lives as long. The memo, too, must outlive the query's scrolling.
    consulta_->AfterScroll = [memo, campo](TADOQuery& consulta) {
        memo->setPlainText(Texto(&consulta, campo));
    };
    return memo;
}

// ---------------------------------------------------------------- parties

TPaginaPartes::TPaginaPartes(QTabWidget* abas, TADOQuery* processo, TADOQuery* parte,
                             TADOQuery* advogado, TADOQuery* historico, TADOQuery* artigo)
    : processo_(processo),
      parte_(parte),
      advogado_(advogado),
      historico_(historico),
      artigo_(artigo) {
    // Parties span the top; lawyers and the details of the current party sit below them, and the
    // optional history and articles further down. The queries are stored because ParteMudou and
    // the two check boxes reopen them long after construction.
    NovaPagina(this, abas, QStringLiteral("TabPartes"), QStringLiteral("P&artes (F7)"));
    auto* partesLayout = new QGridLayout(this);
    grdParte = NovaGrade(
        this, QStringLiteral("grdParte"), parte,
        {QStringLiteral("intParteId\t6\tCódigo"), QStringLiteral("strParte\t30\tNome Parte"),
         QStringLiteral("bolParteExcluida\t6\tParte Excluída"),
         QStringLiteral("Participacao\t15\tParticipação"),
         QStringLiteral("TipoParte\t15\tTipo Parte"), QStringLiteral("Documento\t30\tDocumento"),
         QStringLiteral("NomeFantasiaAlcunha\t20\tNomeFantasia / Alcunha"),
         QStringLiteral("Mae\t25\tMãe"), QStringLiteral("Pai\t25\tPai"),
         QStringLiteral("Nascimento\t10\tNascimento")});
    partesLayout->addWidget(grdParte, 0, 0, 1, 3);
    partesLayout->addWidget(Rotulo(this, {}, QStringLiteral("Advogados")), 1, 0);
    partesLayout->addWidget(
        NovaGrade(this, QStringLiteral("grdParteAdvogado"), advogado,
                  {QStringLiteral("strAdvogado\t30\tAdvogado"), QStringLiteral("strOAB\t10\tOAB"),
                   QStringLiteral("strSigla\t4\tUF")}),
        2, 0);
    auto* detalhesParte = new QVBoxLayout;
    detalhesParte->addWidget(Rotulo(this, {}, QStringLiteral("Observação:")));
    memParteObservacao = Observacao(this, QStringLiteral("memParteObservacao"));
    detalhesParte->addWidget(memParteObservacao);
    lblRepresentante1 =
        Rotulo(this, QStringLiteral("lblRepresentante1"), QStringLiteral("Representante 1"));
    Representante1 = Valor(this, QStringLiteral("Representante1"));
    lblRepresentante2 =
        Rotulo(this, QStringLiteral("lblRepresentante2"), QStringLiteral("Representante 2"));
    Representante2 = Valor(this, QStringLiteral("Representante2"));
    for (QWidget* w : std::initializer_list<QWidget*>{lblRepresentante1, Representante1,
                                                      lblRepresentante2, Representante2})
        detalhesParte->addWidget(w);
    partesLayout->addLayout(detalhesParte, 2, 1);
    chkHistoricoParte =
        Marca(this, QStringLiteral("chkHistoricoParte"), QStringLiteral("Histórico da Parte"));
    chkArtigosParte =
        Marca(this, QStringLiteral("chkArtigosParte"), QStringLiteral("Artigos da Parte"));
    auto* grdHistorico = NovaGrade(
        this, QStringLiteral("grdParteHistorico"), historico,
        {QStringLiteral("dtaEvento\t18\tData"), QStringLiteral("strTipoEvento\t25\tEvento"),
         QStringLiteral("intGuiaVEP\t8\tGuia VEP"),
         QStringLiteral("dtaTransitoEmJulgado\t18\tTrânsito em Julgado"),
         QStringLiteral("strComplemento\t30\tComplemento")});
    auto* grdArtigos = NovaGrade(
        this, QStringLiteral("grdParteArtigo"), artigo,
        {QStringLiteral("strArtigo\t20\tArtigo"), QStringLiteral("strQualificacaoLei\t30\tLei"),
         QStringLiteral("strNumeroLei\t10\tNúmero da Lei")});
    // Hidden to agree with the boxes, which start unticked. The toggled signal fires only on a
    // change, so it would not hide them at the start.
    grdHistorico->hide();
    grdArtigos->hide();
    partesLayout->addWidget(chkHistoricoParte, 3, 0);
    partesLayout->addWidget(chkArtigosParte, 3, 1);
    partesLayout->addWidget(grdHistorico, 4, 0);
    partesLayout->addWidget(grdArtigos, 4, 1);
    partesLayout->addWidget(
        Rotulo(
            this, {},
            QStringLiteral(
                "Clique no botão 'Partes' para alterar dados das partes (inclusive documentos)")),
        5, 0, 1, 2);
    Partes = BotaoTexto(this, QStringLiteral("Partes"), QStringLiteral("Partes"));
    partesLayout->addWidget(Partes, 5, 2);
    // The party's history and articles are read only when asked for.
    connect(chkHistoricoParte, &QCheckBox::toggled, this, [this, grdHistorico](bool marcado) {
        grdHistorico->setVisible(marcado);
        // Ticking reads the list for the party current at that moment. Unticking only hides the
        // grid and leaves the query as it was; ParteMudou skips it meanwhile, and the next tick
        // reopens it for whichever party is then current.
        if (marcado) AbrirDaParte(historico_, parte_, processo_);
    });
    connect(chkArtigosParte, &QCheckBox::toggled, this, [this, grdArtigos](bool marcado) {
        grdArtigos->setVisible(marcado);
        if (marcado) AbrirDaParte(artigo_, parte_, processo_);
    });
}

// Brings the details in line with the party query's current row, so it has to run after that query
// moves or is reopened. Lawyers are read again each time; history and articles only while their
// boxes are ticked, which spares two queries per move.
void TPaginaPartes::ParteMudou() {
    AbrirDaParte(advogado_, parte_, processo_);
    if (chkHistoricoParte->isChecked()) AbrirDaParte(historico_, parte_, processo_);
    if (chkArtigosParte->isChecked()) AbrirDaParte(artigo_, parte_, processo_);
    // The memo under the caption "Observação:" shows strJustificativaExclusao, the field to look
    // at when its text is in question.
    memParteObservacao->setPlainText(Texto(parte_, "strJustificativaExclusao"));
    const QString primeiro = Texto(parte_, "Representante1");
    const QString segundo = Texto(parte_, "Representante2");
    // The row test comes first so that the field is not read without a current party. Visibility
    // depends on null and not on empty text: a representative stored as an empty string still
    // shows its caption, with a blank beside it.
    const bool temPrimeiro = parte_->RecNo() > 0 && !parte_->FieldByName("Representante1").IsNull();
    const bool temSegundo = parte_->RecNo() > 0 && !parte_->FieldByName("Representante2").IsNull();
    lblRepresentante1->setVisible(temPrimeiro);
    Representante1->setVisible(temPrimeiro);
    Representante1->setText(primeiro);
    lblRepresentante2->setVisible(temSegundo);
    Representante2->setVisible(temSegundo);
    Representante2->setText(segundo);
}

// ---------------------------------------------------------------- related cases

TPaginaRelacionados::TPaginaRelacionados(QTabWidget* abas, TADOQuery* desmembrado,
                                         TADOQuery* dependencia, TADOQuery* conexao,
                                         TADOQuery* apenso) {
    // Four lists in two columns, with the box of the main case underneath. Three of them share one
    // column set; the attached cases have their own, showing both ids of the link.
    NovaPagina(this, abas, QStringLiteral("TabRelacionados"),
               QStringLiteral("Processos &Relacionados (F10)"));
    auto* relacionadosLayout = new QGridLayout(this);
    grdDesmembrado =
        NovaGrade(this, QStringLiteral("grdDesmembrado"), desmembrado, kColunasRelacionados);
    grdDependencia =
        NovaGrade(this, QStringLiteral("grdDependencia"), dependencia, kColunasRelacionados);
    grdConexao = NovaGrade(this, QStringLiteral("grdConexao"), conexao, kColunasRelacionados);
    TwwDBGrid* apensos =
        NovaGrade(this, QStringLiteral("grdApenso"), apenso,
                  {QStringLiteral("intProcessoPrincipalId\t10\tProcesso Princicpal"),
                   QStringLiteral("intProcessoApensadoId\t10\tProcesso Apensado"),
                   QStringLiteral("intVolumes\t6\tQtde. Volumes")});
    // Each list under its caption, two to a row.
    const struct {
        // Kept as a char literal, so it goes through QString::fromUtf8 below for its accents to
        // come out right.
        const char* titulo;
        TwwDBGrid* grade;
    } listas[] = {{"Desmembrado:", grdDesmembrado},
                  {"Distribuído por dependência de ", grdDependencia},
                  {"Conexão:", grdConexao},
                  {"Processos apensados:", apensos}};
    // The bound repeats the number of entries in listas and must change with it. A fifth list
    // would land on row 4, which grpConectadoA occupies.
    for (int i = 0; i < 4; ++i) {
        // Each pair of lists uses two grid rows, captions above grids. For i = 0 and 1 the caption
        // row is 0 and the grid row 1; for i = 2 and 3 they are 2 and 3. The remainder i % 2 picks
        // the column.
        const int linha = 2 * (i / 2);
        relacionadosLayout->addWidget(Rotulo(this, {}, QString::fromUtf8(listas[i].titulo)), linha,
                                      i % 2);
        relacionadosLayout->addWidget(listas[i].grade, linha + 1, i % 2);
    }
    grpConectadoA = new QGroupBox(this);
    grpConectadoA->setObjectName(QStringLiteral("grpConectadoA"));
    lblConectadoProcesso = Valor(grpConectadoA, QStringLiteral("lblConectadoProcesso"));
    lblConectadoAbertura = Valor(grpConectadoA, QStringLiteral("lblConectadoAbertura"));
    lblConectadoClasse = Valor(grpConectadoA, QStringLiteral("lblConectadoClasse"));
    auto* conectado = new QGridLayout(grpConectadoA);
    LinhasDeValores(
        conectado, 0,
        {{Rotulo(grpConectadoA, {}, QStringLiteral("Processo Principal:")), lblConectadoProcesso},
         {Rotulo(grpConectadoA, {}, QStringLiteral("Data Abertura:")), lblConectadoAbertura},
         {Rotulo(grpConectadoA, {}, QStringLiteral("Classe (CNJ):")), lblConectadoClasse}});
    relacionadosLayout->addWidget(grpConectadoA, 4, 0, 1, 2);
}

// Shows the box only when the query found a main case. The labels are written in either case, and
// without a row Texto empties them, so no earlier case waits behind the hidden box.
void TPaginaRelacionados::MostrarConectadoA(TADOQuery* conectadoA) {
    grpConectadoA->setVisible(!conectadoA->IsEmpty());
    lblConectadoProcesso->setText(Texto(conectadoA, "strNumeroUnico"));
    lblConectadoAbertura->setText(Texto(conectadoA, "dtaAbertura"));
    lblConectadoClasse->setText(Texto(conectadoA, "strClasseCNJ"));
}

// ---------------------------------------------------------------- documents and other items

TPaginaDocumentos::TPaginaDocumentos(QTabWidget* abas, TADOQuery* documento) {
    // The list and the preview share the width one to two, by the stretch factors given to
    // addWidget.
    NovaPagina(this, abas, QStringLiteral("TabDocumentos"), QStringLiteral("Documentos"));
    auto* documentosLayout = new QHBoxLayout(this);
    documentosLayout->addWidget(
        NovaGrade(this, QStringLiteral("grdDocumento"), documento,
                  {QStringLiteral("strTitulo\t30\tDocumento"),
                   QStringLiteral("dtaProcessoDocumento\t18\tData de Criação"),
                   QStringLiteral("bolPublicado\t6\tPublicado")}),
        1);
    txtDocumento = new QTextBrowser(this);
    txtDocumento->setObjectName(QStringLiteral("txtDocumento"));
    documentosLayout->addWidget(txtDocumento, 2);
    // The preview follows the list's current row and turns blank when there is none. This takes
    // the query's single AfterScroll slot and holds the page by pointer, so the page must exist
    // for as long as the query scrolls.
    documento->AfterScroll = [this](TADOQuery& q) {
        txtDocumento->setHtml(Texto(&q, "txtDocumento"));
    };
}

TPaginaOutras::TPaginaOutras(QTabWidget* abas, TADOQuery* objeto, TADOQuery* arma, TADOQuery* valor,
                             TADOQuery* cda) {
    // Four independent lists, each with its own query, built by one local helper; opening the
    // queries is left to the caller.
    NovaPagina(this, abas, QStringLiteral("TabOutras"), QStringLiteral("&Outras informações."));
    auto* outrasLayout = new QGridLayout(this);
    // Each list in a box of its own, two to a row.
    const auto caixa = [this, outrasLayout](int posicao, const QString& titulo, const QString& nome,
                                            TADOQuery* consulta, const QStringList& colunas) {
        // Created under the page, but the layout of the group box takes the grid over on the next
        // line but one, so it ends up as a child of the box.
        TwwDBGrid* grade = NovaGrade(this, nome, consulta, colunas);
        auto* grupo = new QGroupBox(titulo, this);
        (new QVBoxLayout(grupo))->addWidget(grade);
        // Position 0 goes to row 0, column 0; 1 to row 0, column 1; 2 to row 1, column 0; 3 to row
        // 1, column 1. Positions must differ, or two boxes share a cell.
        outrasLayout->addWidget(grupo, posicao / 2, posicao % 2);
    };
    caixa(0, QStringLiteral("Objetos"), QStringLiteral("grdObjeto"), objeto,
          {QStringLiteral("strNumeroInquerito\t12\tNúm. Inquérito"),
           QStringLiteral("strObjeto\t30\tObjeto"),
           QStringLiteral("strTipoObjeto\t15\tTipo do Objeto"),
           QStringLiteral("strMarca\t12\tMarca"), QStringLiteral("strModelo\t12\tModelo")});
    caixa(1, QStringLiteral("Armas"), QStringLiteral("grdArma"), arma,
          {QStringLiteral("strNumeroInquerito\t12\tNúm. Inquérito"),
           QStringLiteral("strArma\t30\tArma"), QStringLiteral("strTipoArma\t15\tTipo de Arma"),
           QStringLiteral("strModelo\t12\tModelo"), QStringLiteral("strMarca\t12\tMarca"),
           QStringLiteral("strNumeroSerie\t12\tNúm. Série")});
    caixa(2, QStringLiteral("Valores"), QStringLiteral("grdValor"), valor,
          {QStringLiteral("strNumeroInquerito\t12\tNúm. Inquérito"),
           QStringLiteral("strValor\t40\tValor")});
    caixa(3, QStringLiteral("CDAs"), QStringLiteral("grdCda"), cda,
          {QStringLiteral("StrCda\t15\tCDA (No.)"), QStringLiteral("DtaEmissao\t12\tEmissão"),
           QStringLiteral("DtaCadastro\t12\tCadastro"), QStringLiteral("MonDivida\t12\tValor (R$)"),
           QStringLiteral("BolCancelado\t10\tSituação"),
           QStringLiteral("StrObservacao\t30\tObservação"),
           QStringLiteral("IntProcessoCdaId\t8\tSequencial")});
}

}  // namespace resumo_processo
