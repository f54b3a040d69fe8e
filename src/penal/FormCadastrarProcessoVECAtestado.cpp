/*
 * Builds and runs the form for a convict's certificate of sentence still to serve: its tabs are
 * filled from a DadosAtestado, read back into one and stored through SalvarAtestado. Most controls
 * are found again by object name, so the names given when they are created must match those in
 * kCamposTexto and kColunasData. Preparar has to run before Preencher and FormShow, since it sets
 * the mode, convict and district and opens the case list they rely on. Choosing a case copies its
 * texts into the edits, where the clerk may change them. Saving an existing certificate closes the
 * form; saving a new one keeps it open for its imprisonments and remissions.
 */
#include "penal/FormCadastrarProcessoVECAtestado.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

#include "framework/Construtores.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "penal/AtestadoRegras.h"
#include "penal/GradeDetalheAtestado.h"
#include "platform/Mensagens.h"

using namespace atestado_vec;

namespace {

// The convict's running cases in the district, each with what the
// certificate copies of it.
const QString kSqlProcessos = QStringLiteral(
    "select r.intProcessoVECPrincipalId, v.strNumeroProcessoVEC as strNumeroProcessoVECPrincipal,"
    " r.strProcessoOrigem, r.strProcessoOutraOrigem, r.strNumeroUnico, r.strVaraOrigem,"
    " v.strArtigo, v.strJuizOrigem, to_char(v.dtaSentenca, 'DD/MM/YYYY') as dtaSentenca"
    " from viewProcessoRelacionadoVEC r"
    " join tblProcessoVEC v on v.intProcessoVECId = r.intProcessoVECPrincipalId"
    "  and v.intMunicipioComarcaId = r.intMunicipioComarcaId"
    " where v.intApenadoId = :intApenadoId and v.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and v.intProcessoVECStatusId = 1 and r.intProcessoVECUnificadoId is null"
    " order by v.strNumeroProcessoVEC");

// The three code lists, each in the order of its descriptions, but for the
// two marital states that share S: S reads back as "Solteiro", as every
// list that decodes the code shows it.
const QStringList kSexos = {QStringLiteral("Feminino\tF"), QStringLiteral("Masculino\tM")};
// A code has meaning only within its own list: D is Divorciado here but Doutorado in
// kEscolaridades, and M is Masculino in kSexos but Mestrado there. The part after the tab is the
// code, the part before it what the clerk sees.
const QStringList kEstadosCivis = {
    QStringLiteral("Casado\tC"),        QStringLiteral("Divorciado\tD"),
    QStringLiteral("Não informado\tN"), QStringLiteral("Solteiro\tS"),
    QStringLiteral("Separado\tS"),      QStringLiteral("Viúvo\tV")};
const QStringList kEscolaridades = {
    QStringLiteral("Doutorado\tD"),       QStringLiteral("Ensino Fundamental\tEF"),
    QStringLiteral("Ensino Médio\tEM"),   QStringLiteral("Graduação\tG"),
    QStringLiteral("Livre Docência\tLD"), QStringLiteral("MBA\tMB"),
    QStringLiteral("Mestrado\tM"),        QStringLiteral("Não Alfabetizado\tNA"),
    QStringLiteral("Não Informado\tNI"),  QStringLiteral("Pós-Graduação\tPG"),
    QStringLiteral("Técnico\tT")};

// The line edits by column; the profession's edit keeps its old lower-case name.
struct CampoTexto {
    // Key of the text in DadosAtestado::Textos.
    const char* coluna;
    // Object name of the line edit, exactly as passed to NovaLinha; the lookup is case-sensitive.
    const char* controle;
};
// Drives both Preencher and Dados, so a new line edit needs a row here and a NovaLinha call with
// the same control name. A row without its control makes CampoDe return null, which both loops
// dereference. The four multi-line texts of the last tab are not listed, because they are
// QTextEdits and CampoDe finds only QLineEdits; they are copied one by one.
const CampoTexto kCamposTexto[] = {{"strLocalCumprimentoPena", "strLocalCumprimentoPena"},
                                   {"strAcusado", "strAcusado"},
                                   {"strVulgo", "strVulgo"},
                                   {"strPai", "strPai"},
                                   {"strMae", "strMae"},
                                   {"strNaturalidade", "strNaturalidade"},
                                   {"strProfissao", "strprofissao"},
                                   {"strEnderecoResidencial", "strEnderecoResidencial"},
                                   {"strRG", "strRG"},
                                   {"strCPF", "strCPF"},
                                   {"strProcessoVEC", "strProcessoVEC"},
                                   {"strVaraOrigem", "strVaraOrigem"},
                                   {"strArtigo", "strArtigo"},
                                   {"strJuizProlator", "strJuizProlator"},
                                   {"strPena", "strPena"},
                                   {"strRegimePena", "strRegimePena"},
                                   {"strPenaCumprida", "strPenaCumprida"},
                                   {"strPenaACumprir", "strPenaACumprir"},
                                   {"strAdvogado", "strAdvogado"},
                                   {"strAdvogadoEndereco", "strAdvogadoEndereco"},
                                   {"strDefensor", "strDefensor"},
                                   {"strDefensorEndereco", "strDefensorEndereco"}};

// Holds plain text in spite of its name: formatting is dropped on paste, which matches the
// setPlainText and toPlainText calls that fill and read these boxes.
QTextEdit* TextoRico(QWidget* pai, const char* nome) {
    auto* t = new QTextEdit(pai);
    t->setObjectName(QString::fromLatin1(nome));
    t->setAcceptRichText(false);
    t->setMinimumHeight(60);
    return t;
}

// Creates a code list with nothing chosen, so a field the clerk never touches is not stored with
// the first item's code.
TwwDBComboBox* Lista(QWidget* pai, const char* nome, const QStringList& itens) {
    auto* c = new TwwDBComboBox(pai, QString::fromLatin1(nome));
    c->Tag = 1;
    c->SetItems(itens);
    c->SetValue({});
    return c;
}

// The title is decoded as UTF-8 because titles carry accents, as in "Prisões e Solturas"; object
// names are plain ASCII, for which Latin-1 is enough.
QGroupBox* Grupo(QWidget* pai, const char* nome, const char* titulo) {
    auto* g = new QGroupBox(QString::fromUtf8(titulo), pai);
    g->setObjectName(QString::fromLatin1(nome));
    return g;
}

}  // namespace

// The order matters: the tabs are made before the Criar methods, which use them as parents, and
// the case combo is connected only after CriarProcesso has made it.
TFormCadastrarProcessoVECAtestado::TFormCadastrarProcessoVECAtestado(QWidget* dono)
    : TFormModelo(dono) {
    setObjectName(QStringLiteral("FormCadastrarProcessoVECAtestado"));
    setWindowTitle(QStringLiteral("Cadastro de Atestado de Pena a Cumprir"));
    Titulo->setText(QStringLiteral("Cadastro de Atestado de Pena a Cumprir"));
    resize(900, 620);
    Salvar = NovoBotao(ToolBar2, QStringLiteral("Salvar"), QStringLiteral("&Salvar"));
    connect(Salvar, &QToolButton::clicked, this, [this] { SalvarClick(); });
    // Its two parameters are still unknown here; Preparar supplies them and opens the query.
    sqlProcessos =
        new TADOQuery(this, QStringLiteral("sqlProcessos"), Sessao().Conexao, kSqlProcessos);
    sqlProcessos->Tag = 1;

    pgAtestado = NovasAbas(AreaCliente, QStringLiteral("pgAtestado"));
    tsApenado = NovaAba(pgAtestado, QStringLiteral("tsApenado"), QStringLiteral("Apenado"));
    tsProcesso = NovaAba(pgAtestado, QStringLiteral("tsProcesso"),
                         QStringLiteral("Processo e Execução da Pena"));
    tsPrisoes =
        NovaAba(pgAtestado, QStringLiteral("tsPrisoes"), QStringLiteral("Prisões e Remição"));
    tsAtestado =
        NovaAba(pgAtestado, QStringLiteral("tsAtestado"), QStringLiteral("Atestado e Assinatura"));
    CriarApenado();
    CriarProcesso();
    CriarPrisoes();
    CriarAtestado();
    // The handler writes to edits found by name, so it is connected once they all exist.
    connect(intProcessoVECId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intProcessoVECIdChange(); });
}

// Creates a line edit that CampoDe can find by nome. The limit also cuts text set by code: a
// 520-character article copied from a case into strArtigo, limited to 500, loses its last 20
// characters.
QLineEdit* TFormCadastrarProcessoVECAtestado::NovaLinha(QWidget* pai, const char* nome,
                                                        int tamanho) {
    auto* e = new TwwDBEdit(pai, QString::fromLatin1(nome));
    e->Tag = 1;
    e->setMaxLength(tamanho);
    return e;
}

// The name must be the column's name as kColunasData lists it, because Preencher, Dados and
// SalvarClick look the pickers up by it.
TwwDBDateTimePicker* TFormCadastrarProcessoVECAtestado::NovaData(QWidget* pai, const char* nome) {
    auto* d = new TwwDBDateTimePicker(pai, QString::fromLatin1(nome));
    d->Tag = 1;
    return d;
}

// Lays the personal data out in label and control pairs, the left pair starting at column 0 and
// the right one at column 2.
void TFormCadastrarProcessoVECAtestado::CriarApenado() {
    auto* v = new QVBoxLayout(tsApenado);
    QGroupBox* local = Grupo(tsApenado, "grpLocal", "Estabelecimento de cumprimento de pena");
    auto* gl = new QGridLayout(local);
    gl->addWidget(NovaLinha(local, "strLocalCumprimentoPena", 200), 0, 0);
    v->addWidget(local);

    QGroupBox* pessoais = Grupo(tsApenado, "grpPessoais", " Dados Pessoais do Apenado ");
    auto* g = new QGridLayout(pessoais);
    int linha = 0;
    // Captures linha by reference, so each ++linha below moves the following pairs down; captured
    // by value, every pair would land on row 0.
    const auto par = [&](int coluna, const char* rotulo, QWidget* controle) {
        LinhaRotulada(g, linha, coluna, Rotulo(pessoais, {}, QString::fromUtf8(rotulo)), controle);
    };
    par(0, "Nome", NovaLinha(pessoais, "strAcusado", 200));
    par(2, "Apelido", NovaLinha(pessoais, "strVulgo", 200));
    ++linha;
    par(0, "Pai", NovaLinha(pessoais, "strPai", 200));
    par(2, "Mãe", NovaLinha(pessoais, "strMae", 200));
    ++linha;
    par(0, "Naturalidade", NovaLinha(pessoais, "strNaturalidade", 200));
    par(2, "Data de Nascimento", NovaData(pessoais, "dtaNascimento"));
    ++linha;
    // These lists carry text codes, not true or false, whatever their prefix suggests. They are
    // kept in members because Preencher and Dados reach them directly rather than through
    // kCamposTexto.
    bolEstadoCivil = Lista(pessoais, "bolEstadoCivil", kEstadosCivis);
    bolSexo = Lista(pessoais, "bolSexo", kSexos);
    par(0, "Estado Civil", bolEstadoCivil);
    par(2, "Sexo", bolSexo);
    ++linha;
    bolEscolaridade = Lista(pessoais, "bolEscolaridade", kEscolaridades);
    par(0, "Escolaridade", bolEscolaridade);
    // Spelled as in the control column of kCamposTexto; with a capital P the edit would not be
    // found.
    par(2, "Profissão", NovaLinha(pessoais, "strprofissao", 100));
    ++linha;
    par(0, "Endereço Residencial", NovaLinha(pessoais, "strEnderecoResidencial", 300));
    ++linha;
    par(0, "R.G.", NovaLinha(pessoais, "strRG", 30));
    par(2, "C.P.F.", NovaLinha(pessoais, "strCPF", 14));
    v->addWidget(pessoais);
    v->addStretch(1);
}

// Builds two groups, each with its own grid. The par helper therefore takes the grid and the
// parent as arguments, while both groups share the one row counter.
void TFormCadastrarProcessoVECAtestado::CriarProcesso() {
    auto* v = new QVBoxLayout(tsProcesso);
    QGroupBox* criminal = Grupo(tsProcesso, "grpProcesso", " Dados do Processo Criminal ");
    auto* g = new QGridLayout(criminal);
    int linha = 0;
    const auto par = [&](QGridLayout* grade, QWidget* pai, int coluna, const char* rotulo,
                         QWidget* controle) {
        LinhaRotulada(grade, linha, coluna, Rotulo(pai, {}, QString::fromUtf8(rotulo)), controle);
    };
    intProcessoVECId = new TwwDBLookupCombo(criminal, QStringLiteral("intProcessoVECId"));
    intProcessoVECId->Tag = 1;
    // The combo's value is the case's id, which Dados stores as ProcessoVECId. The columns in
    // Selected are those shown in the list; intProcessoVECIdChange also reads others of the query,
    // such as strJuizOrigem, so a column missing here may still be needed in the select.
    intProcessoVECId->LookupField = QStringLiteral("intProcessoVECPrincipalId");
    intProcessoVECId->Selected = {
        QStringLiteral("strNumeroProcessoVECPrincipal\t15\tProcesso VEC"),
        QStringLiteral("strProcessoOrigem\t15\tProcesso Origem"),
        QStringLiteral("strProcessoOutraOrigem\t20\tProcesso Outra Origem"),
        QStringLiteral("strNumeroUnico\t25\tNúmero Único")};
    par(g, criminal, 0, "Processo", intProcessoVECId);
    // The number is kept as text of the certificate's own beside the case id, so editing it does
    // not change which case is chosen.
    par(g, criminal, 2, "Nº do Processo", NovaLinha(criminal, "strProcessoVEC", 200));
    ++linha;
    par(g, criminal, 0, "Vara de Origem", NovaLinha(criminal, "strVaraOrigem", 200));
    par(g, criminal, 2, "Artigo", NovaLinha(criminal, "strArtigo", 500));
    ++linha;
    par(g, criminal, 0, "Juiz Prolator", NovaLinha(criminal, "strJuizProlator", 200));
    par(g, criminal, 2, "Data da Sentença", NovaData(criminal, "dtaSentenca"));
    ++linha;
    par(g, criminal, 0, "Trânsito em Julgado", NovaData(criminal, "dtaTransitoEmJulgado"));
    par(g, criminal, 2, "Pena", NovaLinha(criminal, "strPena", 200));
    ++linha;
    par(g, criminal, 0, "Regime Atual", NovaLinha(criminal, "strRegimePena", 100));
    v->addWidget(criminal);

    QGroupBox* execucao = Grupo(tsProcesso, "grpExecucao", " Dados da Execução da Pena Imposta ");
    auto* e = new QGridLayout(execucao);
    // The second grid starts again at row 0; par sees the reset because it holds linha by
    // reference.
    linha = 0;
    par(e, execucao, 0, "Início de Cumprimento", NovaData(execucao, "dtaInicioCumprimentoPena"));
    bolFlagrante = new TCheckBox(execucao, QStringLiteral("bolFlagrante"),
                                 QStringLiteral("Prisão em flagrante ?"));
    static_cast<TCheckBox*>(bolFlagrante)->Tag = 1;
    // Added without par because the box carries its own caption; it spans columns 2 and 3, the
    // place of a label and its control.
    e->addWidget(bolFlagrante, linha, 2, 1, 2);
    ++linha;
    par(e, execucao, 0, "Reinício Cumprimento", NovaData(execucao, "dtaReinicioCumprimentoPena"));
    par(e, execucao, 2, "Data Término Pena", NovaData(execucao, "dtaTerminoCumprimentoPena"));
    ++linha;
    // Spans all four columns as a heading for the three dates below it.
    e->addWidget(Rotulo(execucao, {},
                        QStringLiteral("A partir da qual o apenado poderá, em tese, postular;")),
                 linha, 0, 1, 4);
    ++linha;
    par(e, execucao, 0, "Progressão de Regime", NovaData(execucao, "dtaProgressaoRegime"));
    par(e, execucao, 2, "Livramento Condicional", NovaData(execucao, "dtaLivramentoCondicional"));
    ++linha;
    par(e, execucao, 0, "Liberdade Definitiva", NovaData(execucao, "dtaLiberdadeDefinitiva"));
    ++linha;
    par(e, execucao, 0, "Pena cumprida até então", NovaLinha(execucao, "strPenaCumprida", 200));
    par(e, execucao, 2, "Restante Pena a Cumprir", NovaLinha(execucao, "strPenaACumprir", 200));
    v->addWidget(execucao);
    v->addStretch(1);
}

// Only creates the two detail grids. Their rows belong to a stored certificate, so they are opened
// later with its id, by Preencher when editing or by SalvarClick after a first save.
void TFormCadastrarProcessoVECAtestado::CriarPrisoes() {
    auto* v = new QVBoxLayout(tsPrisoes);
    grpPrisoes = Grupo(tsPrisoes, "grpPrisoes", " Prisões e Solturas ");
    auto* gp = new QVBoxLayout(grpPrisoes);
    dbPrisao = new TGradeDetalheAtestado(grpPrisoes, DetalheAtestado::Prisao);
    gp->addWidget(dbPrisao);
    v->addWidget(grpPrisoes, 1);
    grpRemicao = Grupo(tsPrisoes, "grpRemicao", " Remição ");
    auto* gr = new QVBoxLayout(grpRemicao);
    dbRemicao = new TGradeDetalheAtestado(grpRemicao, DetalheAtestado::Remicao);
    gr->addWidget(dbRemicao);
    v->addWidget(grpRemicao, 1);
}

// The names and addresses go through kCamposTexto; the four larger texts are kept in members, for
// Preencher and Dados to copy by hand.
void TFormCadastrarProcessoVECAtestado::CriarAtestado() {
    auto* v = new QVBoxLayout(tsAtestado);
    QGroupBox* nomes = Grupo(tsAtestado, "grpNomes", " Nome e Endereço ");
    auto* g = new QGridLayout(nomes);
    const auto par = [&](int linha, int coluna, const char* rotulo, QWidget* controle) {
        LinhaRotulada(g, linha, coluna, Rotulo(nomes, {}, QString::fromUtf8(rotulo)), controle);
    };
    par(0, 0, "Advogado", NovaLinha(nomes, "strAdvogado", 200));
    par(0, 2, "Endereço", NovaLinha(nomes, "strAdvogadoEndereco", 300));
    par(1, 0, "Defensor", NovaLinha(nomes, "strDefensor", 200));
    par(1, 2, "Endereço", NovaLinha(nomes, "strDefensorEndereco", 300));
    v->addWidget(nomes);
    QGroupBox* atestado = Grupo(tsAtestado, "grpAtestado", " Atestado e Assinatura ");
    auto* a = new QGridLayout(atestado);
    strAtestado = TextoRico(atestado, "strAtestado");
    strAssinatura = TextoRico(atestado, "strAssinatura");
    strLocalData = TextoRico(atestado, "strLocalData");
    strEndereco = TextoRico(atestado, "strEndereco");
    a->addWidget(strAtestado, 0, 0, 1, 2);
    a->addWidget(strAssinatura, 1, 0);
    a->addWidget(strLocalData, 1, 1);
    a->addWidget(strEndereco, 2, 0, 1, 2);
    v->addWidget(atestado, 1);
}

// ---------------------------------------------------------------- filling

QLineEdit* TFormCadastrarProcessoVECAtestado::CampoDe(const QString& nome) const {
    // Searches all descendants, so the tab and group a control sits in do not matter. It gives
    // null for an unknown name, and the callers do not test for that. It also serves for date
    // pickers, whose typed text SalvarClick checks.
    return findChild<QLineEdit*>(nome);
}

// Sets what the form works on. Any mode other than E becomes N, so an unexpected letter such as X
// is treated as a new certificate.
void TFormCadastrarProcessoVECAtestado::Preparar(QChar modo, int apenadoId, int comarcaId) {
    modo_ = modo == u'E' ? u'E' : u'N';
    apenadoId_ = apenadoId;
    comarcaId_ = comarcaId;
    // Closed before the parameters change and opened afterwards, so the rows are those of this
    // convict and district; the combo receives the query only once it is open.
    sqlProcessos->Close();
    sqlProcessos->ParamByName("intApenadoId") = apenadoId;
    sqlProcessos->ParamByName("intMunicipioComarcaId") = comarcaId;
    sqlProcessos->Open();
    intProcessoVECId->DefinirConsulta(*sqlProcessos);
    // No case is chosen to begin with; Preencher selects the certificate's own, if it has one.
    intProcessoVECId->SetLookupValue({});
}

// Loads a certificate into the controls and keeps its id for a later save. It depends on Preparar
// for the mode, the district and the case list.
void TFormCadastrarProcessoVECAtestado::Preencher(const DadosAtestado& d, int atestadoId,
                                                  int sequencial) {
    atestadoId_ = atestadoId;
    sequencial_ = sequencial;
    // The chosen case first: choosing it copies its texts, which the
    // certificate's own then replace.
    intProcessoVECId->SetLookupValue(d.ProcessoVECId > 0 ? QString::number(d.ProcessoVECId)
                                                         : QString());
    // A text absent from the map comes back empty and clears its edit. If the chosen case has just
    // filled strArtigo and the certificate holds none, the edit ends up blank, not with the case's
    // article.
    for (const CampoTexto& c : kCamposTexto)
        CampoDe(QLatin1String(c.controle))->setText(d.Textos.value(QLatin1String(c.coluna)));
    for (const char* c : kColunasData)
        findChild<TwwDBDateTimePicker*>(QLatin1String(c))->SetDate(d.Datas.value(QLatin1String(c)));
    bolEstadoCivil->SetValue(d.EstadoCivil);
    bolSexo->SetValue(d.Sexo);
    bolEscolaridade->SetValue(d.Escolaridade);
    bolFlagrante->setChecked(d.Flagrante);
    strAtestado->setPlainText(d.Textos.value(QStringLiteral("strAtestado")));
    strAssinatura->setPlainText(d.Textos.value(QStringLiteral("strAssinatura")));
    strLocalData->setPlainText(d.Textos.value(QStringLiteral("strLocalData")));
    strEndereco->setPlainText(d.Textos.value(QStringLiteral("strEndereco")));
    // A new certificate has no id to open the grids with, so they wait for its first save.
    if (modo_ == u'E' && atestadoId > 0) {
        dbPrisao->Abrir(atestadoId, comarcaId_);
        dbRemicao->Abrir(atestadoId, comarcaId_);
    }
}

// The reverse of Preencher, through the same tables, so whatever one writes to the controls the
// other reads back.
DadosAtestado TFormCadastrarProcessoVECAtestado::Dados() const {
    DadosAtestado d;
    d.ComarcaId = comarcaId_;
    d.ApenadoId = apenadoId_;
    // With no row of the list selected, whatever the combo contains counts as no case and gives 0.
    d.ProcessoVECId =
        intProcessoVECId->currentIndex() >= 0 ? intProcessoVECId->LookupValue().toInt() : 0;
    // Single-line texts lose their surrounding blanks; the four multi-line ones below are kept
    // just as typed.
    for (const CampoTexto& c : kCamposTexto)
        d.Textos[QLatin1String(c.coluna)] = CampoDe(QLatin1String(c.controle))->text().trimmed();
    // An empty or invalid date leaves no entry in Datas, so a missing key means no date.
    // Unreadable typing would look the same here, which is why SalvarClick checks the typed text
    // before it calls this method.
    for (const char* c : kColunasData) {
        const QDateTime data = findChild<TwwDBDateTimePicker*>(QLatin1String(c))->Date();
        if (data.isValid()) d.Datas[QLatin1String(c)] = data.date();
    }
    d.EstadoCivil = bolEstadoCivil->Value();
    d.Sexo = bolSexo->Value();
    d.Escolaridade = bolEscolaridade->Value();
    d.Flagrante = bolFlagrante->isChecked();
    d.Textos[QStringLiteral("strAtestado")] = strAtestado->toPlainText();
    d.Textos[QStringLiteral("strAssinatura")] = strAssinatura->toPlainText();
    d.Textos[QStringLiteral("strLocalData")] = strLocalData->toPlainText();
    d.Textos[QStringLiteral("strEndereco")] = strEndereco->toPlainText();
    return d;
}

void TFormCadastrarProcessoVECAtestado::MostrarDetalhes(bool visiveis) {
    // Hiding keeps the page in the tab widget and the other tabs at their indexes, so the index
    // SalvarClick works out for a refused field stays right in either mode.
    pgAtestado->setTabVisible(pgAtestado->indexOf(tsPrisoes), visiveis);
}

void TFormCadastrarProcessoVECAtestado::FormShow() {
    TFormModelo::FormShow();
    // A new certificate gets its imprisonments and remissions once it is stored.
    MostrarDetalhes(modo_ == u'E');
}

bool TFormCadastrarProcessoVECAtestado::EdicaoPendente() const {
    // The enabled save button doubles as the sign that the certificate itself can still be stored.
    // Once a new one is saved the button is off and typed text no longer counts as pending, but a
    // row being edited in either grid still does.
    return (Salvar->isEnabled() && Digitado()) || dbPrisao->Editando() || dbRemicao->Editando();
}

void TFormCadastrarProcessoVECAtestado::intProcessoVECIdChange() {
    // With no row chosen there is nothing to copy, and the texts already in the edits stay.
    if (intProcessoVECId->currentIndex() < 0 || intProcessoVECId->count() == 0) return;
    const auto coluna = [this](const char* nome) {
        return intProcessoVECId->ValorDaColuna(QString::fromLatin1(nome));
    };
    CampoDe(QStringLiteral("strVaraOrigem"))->setText(coluna("strVaraOrigem"));
    // Case 123 with origin 45/99 gives "123 - VEC (45/99)".
    CampoDe(QStringLiteral("strProcessoVEC"))
        ->setText(coluna("strNumeroProcessoVECPrincipal") + QStringLiteral(" - VEC (") +
                  coluna("strProcessoOrigem") + u')');
    CampoDe(QStringLiteral("strArtigo"))->setText(coluna("strArtigo"));
    CampoDe(QStringLiteral("strJuizProlator"))->setText(coluna("strJuizOrigem"));
    // The query already delivers this date as DD/MM/YYYY text, so it goes in as text and not
    // through SetDate.
    CampoDe(QStringLiteral("dtaSentenca"))->setText(coluna("dtaSentenca"));
}

// ---------------------------------------------------------------- saving

void TFormCadastrarProcessoVECAtestado::SalvarClick() {
    // A value alone is not enough: it must also belong to a row of the list, the same condition
    // under which Dados keeps the id.
    const bool escolhido =
        !intProcessoVECId->LookupValue().isEmpty() && intProcessoVECId->currentIndex() >= 0;
    // Only the first refusal is reported: the missing case comes before the dates, and the dates
    // follow the order of kColunasData. Once one is found the loop checks no further.
    std::optional<Recusa> recusa = RecusaAtestado(escolhido);
    for (const char* c : kColunasData)
        if (!recusa)
            recusa = RecusaDataDigitada(QLatin1String(c), CampoDe(QLatin1String(c))->text());
    if (recusa) {
        // The refused field's page comes to the front.
        if (const QWidget* controle = findChild<QWidget*>(recusa->Controle))
            for (int i = 0; i < pgAtestado->count(); ++i)
                if (pgAtestado->widget(i)->isAncestorOf(controle)) recusa->Aba = i;
        MostrarRecusaNaTela(this, *recusa, pgAtestado);
        return;
    }
    const bool novo = modo_ != u'E';
    AtestadoGravado gravado;
    try {
        // An id of 0 asks for a new certificate; otherwise the stored one is updated.
        gravado = SalvarAtestado(Sessao().Conexao, Dados(), novo ? 0 : atestadoId_);
    } catch (const std::exception&) {
        // The save's guard has undone it; the form stays as it was.
        ShowMessage(QStringLiteral("Erro ao inserir / atualizar atestado."));
        return;
    }
    if (!novo) {
        ShowMessage(QStringLiteral("Atestado atualizado."));
        Close();
        return;
    }
    // The id the save returned is what the grids are opened with. The mode stays N, so running
    // this method again would pass 0 and store a second certificate; disabling the button below
    // prevents that.
    atestadoId_ = gravado.Id;
    sequencial_ = gravado.Sequencial;
    // The certificate is written once; what follows are its rows.
    Salvar->setEnabled(false);
    // Brings back the tab FormShow hid and opens both grids on the new id before moving there, so
    // the clerk lands on a page ready for rows.
    MostrarDetalhes(true);
    dbPrisao->Abrir(atestadoId_, comarcaId_);
    dbRemicao->Abrir(atestadoId_, comarcaId_);
    pgAtestado->setCurrentWidget(tsPrisoes);
    dbPrisao->Grade->setFocus();
    ShowMessage(
        QStringLiteral("Atestado cadastrado. Agora você pode cadastrar as prisões e remições."));
}
