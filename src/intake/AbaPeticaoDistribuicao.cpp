/*
 * Lets the clerk choose how a new petition is distributed: the type and, depending on it, a
 * reference case, a court with its registry office, or a motive. The constructor builds the
 * queries and controls and then binds their events. Entering the tab loads the courts and the
 * types that fit the petition's current competence. From there a change of type drives the page,
 * deciding which controls show, emptying the dependent ones and enabling "Distribuir". The offices
 * are loaded only when the court is left, because they depend on it. The rest of the petition is
 * reached through the callbacks in ligacoes_, which must be installed before the tab is used.
 */
#include "intake/AbaPeticaoDistribuicao.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/ControlesDados.h"
#include "framework/EventosControles.h"
#include "framework/JuizesDaVara.h"
#include "framework/LimitesColunas.h"
#include "framework/Sessao.h"
#include "intake/AbaPeticao.h"
#include "intake/PeticaoInicialRegras.h"
#include "platform/ConfiguracaoInstalacao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"
#include "records/FormFaqNumeracaoUnica.h"

namespace {

// The courts of the district that serve the competence and may take a case now: in service,
// not closed by an exceptional period of their own, and without the judge left out of the
// distribution sitting there (who sits is the judges' one question). The sector's
// join goes between the two parts for the external desk.
const QString kSqlVarasInicio = QStringLiteral(
    "select distinct v.intVaraId, v.strVara"
    "  from tblVara v"
    "  join tblCompetenciaVara cv"
    "    on cv.intVaraId = v.intVaraId and cv.intMunicipioComarcaId = v.intMunicipioComarcaId");
// Keeps only courts with a row for the given sector. intSetorId exists only in the text that
// includes this part, so code touching that parameter has to allow for its absence.
const QString kSqlVarasDoSetor = QStringLiteral(
    "  join tblsetorvaradistribuicao s"
    "    on s.intVaraId = v.intVaraId and s.intMunicipioComarcaId = v.intMunicipioComarcaId"
    "   and s.intSetorId = :intSetorId");
// The text stops at "and not ", so a single predicate must follow directly; SqlVaras appends the
// judge's there. BETWEEN includes both ends, so a court in an exceptional period is left out from
// the very moment of dtaInicio up to and including dtaTermino.
const QString kSqlVarasFim = QStringLiteral(
    " where v.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and cv.intCompetenciaId = :intCompetenciaId"
    "   and v.bolAtiva = 'S'"
    "   and not exists (select 1 from tblPeriodoExcepcionalVara pv"
    "                    where pv.intMunicipioComarcaId = v.intMunicipioComarcaId"
    "                      and pv.intVaraId = v.intVaraId"
    "                      and getdate() between pv.dtaInicio and pv.dtaTermino)"
    "   and not ");
const QString kSqlVarasOrdem = QStringLiteral(" order by v.strVara");

// The registry offices of a court for the competence.
const QString kSqlCartorios = QStringLiteral(
    "select distinct cv.intCompetenciaId, cv.intMunicipioComarcaId, cv.intVaraId,"
    "       c.intCartorioId, c.strCartorio"
    "  from tblCompetenciaVara cv"
    "  join tblVara v on v.intVaraId = cv.intVaraId and v.intMunicipioComarcaId = "
    "cv.intMunicipioComarcaId"
    "  join tblVaraCartorio vc"
    "    on vc.intVaraId = cv.intVaraId and vc.intMunicipioComarcaId = cv.intMunicipioComarcaId"
    "  join tblCartorio c"
    "    on c.intCartorioId = vc.intCartorioId and c.intMunicipioComarcaId = "
    "vc.intMunicipioComarcaId"
    " where cv.intCompetenciaId = :intCompetenciaId"
    "   and cv.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and cv.intVaraId = :intVaraId"
    " order by c.strCartorio");

// The reference case of a dependency, with its court.
const QString kSqlProcessoReferencia = QStringLiteral(
    "select p.intProcessoId, p.intVaraId, cv.intCompetenciaId"
    "  from viewProcesso p"
    "  left join tblCompetenciaVara cv"
    "    on cv.intVaraId = p.intVaraId and cv.intMunicipioComarcaId = p.intMunicipioComarcaId"
    " where p.intProcessoId = :intProcessoId"
    "   and p.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and (cv.intCompetenciaId = :intCompetenciaId or cv.intCompetenciaId is null)");

// How many courts of the district serve the competence.
const QString kSqlQuantidadeVaras = QStringLiteral(
    "select Count(distinct intVaraId) as quantidade from tblcompetenciavara"
    " where intCompetenciaId = :intCompetenciaId"
    "   and intMunicipioComarcaId = :intMunicipioComarcaId");

// The types of distribution; fixed fragments narrow them by the number of courts.
const QString kSqlTiposDistribuicao = QStringLiteral(
    "select distinct intTipoDistribuicaoId, strTipoDistribuicao from tblTipoDistribuicao"
    " where bolDistribuicao = 'S' ");

// In the competence of childhood and youth a distribution may be directed
// to a court even where several serve it.
constexpr int kCompetenciaInfancia = 6;

// Widths of the reference entry's first part: the sequence alone, or the
// old number over the place of the other parts.
constexpr int kLarguraSequencial = 77;
constexpr int kLarguraNumeroAntigo = 246;

// The index of the check-digit part, the first one the old number hides.
constexpr int kParteDigito = 1;

}  // namespace

// ---------------------------------------------------------------- building

TAbaPeticaoDistribuicao::TAbaPeticaoDistribuicao(TEventosControles& eventos,
                                                 LigacoesAbaDistribuicao ligacoes)
    : ligacoes_(std::move(ligacoes)) {
    setObjectName(QStringLiteral("TabDistribuicao"));
    Montar();
    // Needs the controls Montar has just created: it reads their object names and connects to
    // their signals, so the two calls cannot change places.
    LigarEventos(eventos);
}

TAbaPeticaoDistribuicao::~TAbaPeticaoDistribuicao() = default;

// Creates the four queries without opening them, then lays out one grid row for each question:
// type, reference case, court, office and motive. The lists stay empty until TabDistribuicaoEnter
// and intVaraIdExit open their queries.
void TAbaPeticaoDistribuicao::Montar() {
    Conexao& conexao = Sessao().Conexao;
    SqlTipoDistribuicao = new TADOQuery(this, QStringLiteral("SqlTipoDistribuicao"), conexao);
    // Starts with the courts of the whole district, without the sector's join.
    SqlVara = new TADOQuery(this, QStringLiteral("SqlVara"), conexao, SqlVaras(false));
    SqlCartorio = new TADOQuery(this, QStringLiteral("SqlCartorio"), conexao, kSqlCartorios);
    SqlProcessoReferencia = new TADOQuery(this, QStringLiteral("SqlProcessoReferencia"), conexao,
                                          kSqlProcessoReferencia);
    for (TADOQuery* consulta : {SqlTipoDistribuicao, SqlVara, SqlCartorio, SqlProcessoReferencia})
        consulta->Tag = 1;
    // The types are fixed before there are any values, because a parameter may later be sent as
    // null, which carries no type of its own. FindParam gives a null pointer for a name the text
    // lacks: kSqlProcessoReferencia has no intVaraId, so that one is skipped.
    for (const char* parametro : {"intMunicipioComarcaId", "intCompetenciaId", "intVaraId"}) {
        if (Parametro* p = SqlCartorio->FindParam(parametro)) p->DataType = TipoCampo::Inteiro;
        if (Parametro* p = SqlProcessoReferencia->FindParam(parametro))
            p->DataType = TipoCampo::Inteiro;
    }
    TiparParametrosVaras();
    SqlProcessoReferencia->ParamByName("intProcessoId").DataType = TipoCampo::Inteiro;

    QWidget* aba = this;
    auto* coluna = new QVBoxLayout(aba);
    auto* grade = new QGridLayout;
    grade->setColumnStretch(2, 1);
    coluna->addLayout(grade);

    lkpTipoDistribuicaoId = new TwwDBEdit(aba, QStringLiteral("lkpTipoDistribuicaoId"));
    lkpTipoDistribuicaoId->setFixedWidth(50);
    intTipoDistribuicaoId = new TwwDBLookupCombo(aba, QStringLiteral("intTipoDistribuicaoId"));
    intTipoDistribuicaoId->LookupField = QStringLiteral("intTipoDistribuicaoId");
    intTipoDistribuicaoId->Selected = {
        QStringLiteral("strTipoDistribuicao\t40\tTipo Distribuição")};
    intTipoDistribuicaoId->setMinimumWidth(300);
    grade->addWidget(new QLabel(QStringLiteral("Tipo Distribuição:"), aba), 0, 0);
    auto* linhaTipo = new QHBoxLayout;
    linhaTipo->addWidget(lkpTipoDistribuicaoId);
    linhaTipo->addWidget(intTipoDistribuicaoId);
    linhaTipo->addStretch(1);
    grade->addLayout(linhaTipo, 0, 1, 1, 2);

    lblProcessoReferencia = new QLabel(QStringLiteral("Processo Referência:"), aba);
    lblProcessoReferencia->setObjectName(QStringLiteral("lblProcessoReferencia"));
    lblProcessoReferencia->hide();  // shown with the number, for a dependency only
    grade->addWidget(lblProcessoReferencia, 1, 0);
    auto* linhaReferencia = new QHBoxLayout;
    linhaReferencia->setSpacing(2);
    // The first part also takes the 20 digits of a whole number (a paste or
    // a bar-code reader) and, in the old-number mode, the old number.
    const QList<TEdit*> referencia = MontarNumeroUnicoNaPeticao(
        aba, linhaReferencia,
        {QStringLiteral("edtPesquisa"), QStringLiteral("edDV"), QStringLiteral("edAno"),
         QStringLiteral("edJ"), QStringLiteral("edTR"), QStringLiteral("edUO")},
        25, SeparadoresReferencia);
    // The indexes follow the order of the names passed above. PartesReferencia lists the parts in
    // the same order, and kParteDigito counts on it, so a new or moved part has to change in all
    // these places.
    edtPesquisa = referencia[0];
    edDV = referencia[1];
    edAno = referencia[2];
    edJ = referencia[3];
    edTR = referencia[4];
    edUO = referencia[5];
    const ConfiguracaoInstalacao instalacao = ConfiguracaoInstalacao::Ler();
    // Filled only here. Limpar and ModoNumeroUnicoReferencia leave these two parts out when they
    // empty the others, since nothing would fill them again.
    edJ->setText(instalacao.SegmentoJustica);
    edTR->setText(instalacao.CodigoTribunal);
    const auto botao = [&](const QString& nome, const QString& texto, const QString& dica) {
        auto* b = new QToolButton(aba);
        b->setObjectName(nome);
        b->setText(texto);
        b->setToolTip(dica);
        linhaReferencia->addWidget(b);
        return b;
    };
    btnNumeracaoUnica = botao(QStringLiteral("btnNumeracaoUnica"), QStringLiteral("Nº Único"),
                              QStringLiteral("Pesquisar pela numeração nova (Ctrl + F1)"));
    btnNumeroAntigo = botao(QStringLiteral("btnNumeroAntigo"), QStringLiteral("Nº Antigo"),
                            QStringLiteral("Pesquisar pela numeação antiga (Ctrl + F2)"));
    btnFaqNumeracaoUnica = botao(QStringLiteral("btnFaqNumeracaoUnica"), QStringLiteral("?"),
                                 QStringLiteral("Dúvidas Frequentes - Numeração Única"));
    linhaReferencia->addStretch(1);
    grade->addLayout(linhaReferencia, 1, 1, 1, 2);
    // Hidden and outside the layout: the clerk types the reference in the parts above, and
    // IdProcessoReferencia reads those, not this control.
    intProcessoReferenciaId = new TwwDBEdit(aba, QStringLiteral("intProcessoReferenciaId"));
    intProcessoReferenciaId->hide();

    lblVara = new QLabel(QStringLiteral("Vara:"), aba);
    lblVara->setObjectName(QStringLiteral("lblVara"));
    intVaraId = new TwwDBLookupCombo(aba, QStringLiteral("intVaraId"));
    intVaraId->LookupField = QStringLiteral("intVaraId");
    intVaraId->Selected = {QStringLiteral("strVara\t40\tVara")};
    intVaraId->setMinimumWidth(300);
    grade->addWidget(lblVara, 2, 0);
    grade->addWidget(intVaraId, 2, 1);
    lblCartorio = new QLabel(QStringLiteral("Cartório:"), aba);
    lblCartorio->setObjectName(QStringLiteral("lblCartorio"));
    intCartorioId = new TwwDBLookupCombo(aba, QStringLiteral("intCartorioId"));
    intCartorioId->LookupField = QStringLiteral("intCartorioId");
    intCartorioId->Selected = {QStringLiteral("strCartorio\t40\tCartório")};
    intCartorioId->setMinimumWidth(300);
    grade->addWidget(lblCartorio, 3, 0);
    grade->addWidget(intCartorioId, 3, 1);

    lblMotivo = new QLabel(QStringLiteral("Motivo:"), aba);
    lblMotivo->setObjectName(QStringLiteral("lblMotivo"));
    strMotivo = new TwwDBRichEdit(aba, QStringLiteral("strMotivo"));
    // Formatting in pasted text is dropped, so the motive holds plain text only.
    strMotivo->setAcceptRichText(false);
    LimitarPelaColuna(strMotivo, QStringLiteral("tblDistribuicao"), QStringLiteral("strMotivo"));
    strMotivo->setMaximumHeight(90);
    grade->addWidget(lblMotivo, 4, 0, Qt::AlignTop);
    grade->addWidget(strMotivo, 4, 1, 1, 2);
    coluna->addStretch(1);

    // No type is chosen yet, so nothing that depends on one may show. intTipoDistribuicaoIdChange
    // brings these controls back for the types that use them.
    for (QWidget* controle : std::initializer_list<QWidget*>{lblVara, intVaraId, lblCartorio,
                                                             intCartorioId, lblMotivo, strMotivo})
        controle->hide();
    // Passing false hides the parts and buttons without choosing a mode. Both mode buttons are
    // still enabled at this point, so ReferenciaEmModoNumeroUnico answers false until a dependency
    // is first chosen.
    ExibirNumeroReferencia(false);
}

// Binds each control, by object name, to its handler in the form's event table; signals the table
// does not cover are connected directly. The enter and leave actions are wrapped by
// AdiadoNaPeticao, while the key actions are registered bare because they return whether they took
// the key.
void TAbaPeticaoDistribuicao::LigarEventos(TEventosControles& eventos) {
    const auto adiado = [this](AcaoControle acao) {
        return AdiadoNaPeticao(this, std::move(acao));
    };
    // Keys such as Shift or the arrows carry no text. The empty test comes first because at(0) on
    // an empty string is out of range.
    eventos.Registrar({lkpTipoDistribuicaoId->objectName(), QuandoControle::Tecla,
                       AcaoTecla([this](QKeyEvent& tecla) {
                           return !tecla.text().isEmpty() &&
                                  lkpTipoDistribuicaoIdKeyPress(tecla.text().at(0));
                       })});
    eventos.Registrar({lkpTipoDistribuicaoId->objectName(), QuandoControle::Sair,
                       adiado([this] { lkpTipoDistribuicaoIdExit(); })});
    eventos.Registrar({intTipoDistribuicaoId->objectName(), QuandoControle::Entrar,
                       adiado([this] { intTipoDistribuicaoIdEnter(); })});
    connect(intTipoDistribuicaoId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intTipoDistribuicaoIdChange(); });
    eventos.Registrar({intTipoDistribuicaoId->objectName(), QuandoControle::Sair,
                       adiado([this] { intTipoDistribuicaoIdExit(); })});
    eventos.Registrar({intProcessoReferenciaId->objectName(), QuandoControle::Sair,
                       adiado([this] { intProcessoReferenciaIdExit(); })});
    eventos.Registrar(
        {intVaraId->objectName(), QuandoControle::Entrar, adiado([this] { intVaraIdEnter(); })});
    eventos.Registrar(
        {intVaraId->objectName(), QuandoControle::Sair, adiado([this] { intVaraIdExit(); })});
    eventos.Registrar({intCartorioId->objectName(), QuandoControle::Entrar,
                       adiado([this] { intCartorioIdEnter(); })});
    eventos.Registrar(
        {strMotivo->objectName(), QuandoControle::Sair, adiado([this] { strMotivoExit(); })});

    // The list and the index are captured by value below, because the lambdas outlive this loop.
    // Each one keeps its own position and can therefore find its neighbours.
    const QList<TEdit*> partes = PartesReferencia();
    for (int indice = 0; indice < partes.size(); ++indice) {
        eventos.Registrar({partes[indice]->objectName(), QuandoControle::Tecla,
                           AcaoTecla([this, partes, indice](QKeyEvent& tecla) {
                               return TeclaNumeroUnicoNaPeticao(partes, indice, tecla,
                                                                ReferenciaEmModoNumeroUnico(), {});
                           })});
        // textEdited fires only for the user's typing, not for setText or clear. Filling or
        // emptying the parts from code therefore never moves the focus from one to the next.
        connect(partes[indice], &QLineEdit::textEdited, this, [this, partes, indice] {
            // The old number is typed whole: its length moves nothing.
            if (ReferenciaEmModoNumeroUnico()) AvancarNumeroUnicoNaPeticao(partes, indice);
        });
    }
    // Only the first part has a leave action, because it is the one that can receive a whole
    // number to be divided among the others.
    eventos.Registrar(
        {edtPesquisa->objectName(), QuandoControle::Sair, adiado([this] { edtPesquisaExit(); })});
    connect(btnNumeracaoUnica, &QToolButton::clicked, this, [this] { btnNumeracaoUnicaClick(); });
    connect(btnNumeroAntigo, &QToolButton::clicked, this, [this] { btnNumeroAntigoClick(); });
    connect(btnFaqNumeracaoUnica, &QToolButton::clicked, this,
            [this] { btnFaqNumeracaoUnicaClick(); });
}

// The combo is emptied before its change handler is called, as the handler reads the combo to
// learn the type. With no type the handler hides the reference parts but leaves their text, which
// is why they are cleared separately afterwards.
void TAbaPeticaoDistribuicao::Limpar() {
    lkpTipoDistribuicaoId->clear();
    intTipoDistribuicaoId->SetLookupValue({});
    // No type: the reference, court, office and motive are emptied and hidden.
    intTipoDistribuicaoIdChange();
    // Segment and court are the installation's own and stay.
    for (TEdit* parte : {edtPesquisa, edDV, edAno, edUO}) parte->clear();
    tipoEscolhido_ = false;
}

// Runs a list's query again and hands the result to its combo. Callers assign only the parameters
// they know; those never assigned are sent as null, while values assigned earlier are kept and
// used again. The combo receives the query only if it really opened.
void TAbaPeticaoDistribuicao::ReabrirLookup(TADOQuery* consulta, TwwDBLookupCombo* lista) {
    consulta->Close();
    for (int i = 0; i < consulta->ParamCount(); ++i)
        if (!consulta->Params(i).Atribuido()) consulta->Params(i).Clear();
    consulta->Open();
    if (consulta->Active()) lista->DefinirConsulta(*consulta);
}

// ---------------------------------------------------------------- the type

QString TAbaPeticaoDistribuicao::SqlVaras(bool SoDoSetor) {
    // The order is fixed by the syntax: joins first, then the conditions, then the judge's
    // predicate that completes the trailing "and not ", and the ordering last. The fragments bring
    // their own leading spaces, so a new one needs its own too.
    return kSqlVarasInicio + (SoDoSetor ? kSqlVarasDoSetor : QString()) + kSqlVarasFim +
           SqlJuizExcluidoSentaNaVara() + kSqlVarasOrdem;
}

// Uses FindParam instead of ParamByName because the text varies: SqlVaras(false) has no
// intSetorId, and that name is then passed over.
void TAbaPeticaoDistribuicao::TiparParametrosVaras() {
    for (const char* parametro :
         {"intMunicipioComarcaId", "intCompetenciaId", "intJuizExcluidoId", "intSetorId"})
        if (Parametro* p = SqlVara->FindParam(parametro)) p->DataType = TipoCampo::Inteiro;
}

// Reads the district, the judge left out and the competence afresh on each entry, as they may have
// changed on the other tabs. The courts are reloaded first and then the types, which also drops
// the type chosen before.
void TAbaPeticaoDistribuicao::TabDistribuicaoEnter() {
    SqlVara->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    // With nobody left out the parameter is null, which matches no judge.
    if (JuizExcluidoId > 0)
        SqlVara->ParamByName("intJuizExcluidoId") = JuizExcluidoId;
    else
        SqlVara->ParamByName("intJuizExcluidoId").Clear();
    const QString competencia = ligacoes_.Competencia().trimmed();
    // An empty competence is sent as null. In SQL nothing equals null, so the list of courts comes
    // back empty; toInt would have sent 0 as if it were a real code.
    if (competencia.isEmpty())
        SqlVara->ParamByName("intCompetenciaId").Clear();
    else
        SqlVara->ParamByName("intCompetenciaId") = competencia.toInt();
    ReabrirLookup(SqlVara, intVaraId);
    CarregarTiposDistribuicao();
}

// Counts the district's courts for the competence and narrows the types by that number. With three
// courts, types 4 and 3 are left out, but in competence 6 only type 4 is. With exactly one court,
// only types 4 and 2 remain.
void TAbaPeticaoDistribuicao::CarregarTiposDistribuicao() {
    const QString competencia = ligacoes_.Competencia().trimmed();
    Query varas(Sessao().Conexao, kSqlQuantidadeVaras);
    varas.ParamByName("intCompetenciaId").DataType = TipoCampo::Inteiro;
    if (competencia.isEmpty())
        varas.ParamByName("intCompetenciaId").Clear();
    else
        varas.ParamByName("intCompetenciaId") = competencia.toInt();
    varas.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    varas.Open();
    // A count without grouping returns one row even when nothing matches, so the field can be read
    // without an IsEmpty test. An empty competence, sent as null, counts 0.
    const int quantidade = varas.FieldByName("quantidade").AsInteger();

    // The earlier choice is forgotten along with the old list, since the new one may no longer
    // offer that type. Clearing tipoEscolhido_ also lets the clerk pass through the empty list
    // without being stopped by intTipoDistribuicaoIdExit.
    SqlTipoDistribuicao->Close();
    lkpTipoDistribuicaoId->clear();
    intTipoDistribuicaoId->SetLookupValue({});
    tipoEscolhido_ = false;
    // Only fixed fragments go into the text.
    QString sql = kSqlTiposDistribuicao;
    if (quantidade > 1) {
        sql += competencia.toInt() == kCompetenciaInfancia
                   ? QStringLiteral(" and intTipoDistribuicaoId not in (4) ")
                   : QStringLiteral(" and intTipoDistribuicaoId not in (4,3) ");
    } else if (quantidade == 1) {
        sql += QStringLiteral(" and intTipoDistribuicaoId in (4,2) ");
    } else {
        // Reached when no court of the district serves the competence, and equally when no
        // competence has been given yet.
        ligacoes_.HabilitarDistribuir(false);
    }
    sql += QStringLiteral(" Order By strTipoDistribuicao");
    SqlTipoDistribuicao->setSql(sql);
    SqlTipoDistribuicao->Open();
    intTipoDistribuicaoId->DefinirConsulta(*SqlTipoDistribuicao);
}

// A code typed by hand may match no row. The row index decides, so with only types 4 and 2 listed,
// typing 9 gives an empty string and not "9".
QString TAbaPeticaoDistribuicao::TipoDistribuicaoEscolhido() const {
    return intTipoDistribuicaoId->currentIndex() < 0 ? QString()
                                                     : intTipoDistribuicaoId->LookupValue();
}

// Gives the type to send, or nothing. A row must be selected in either case; beyond that, the
// combo must show its text or the type must have been confirmed when the clerk left the list.
std::optional<int> TAbaPeticaoDistribuicao::TipoParaDistribuicao() const {
    const QString tipo = TipoDistribuicaoEscolhido();
    if (tipo.isEmpty()) return std::nullopt;
    if (!intTipoDistribuicaoId->currentText().trimmed().isEmpty() || TipoDistribuicaoConfirmado)
        return tipo.toInt();
    return std::nullopt;
}

// Only Enter is taken: it selects the typed code in the combo, and true reports the key as
// handled. Any other key gets false and goes on to the edit as usual.
bool TAbaPeticaoDistribuicao::lkpTipoDistribuicaoIdKeyPress(QChar Key) {
    if (Key != QChar(u'\r')) return false;
    intTipoDistribuicaoId->SetLookupValue(lkpTipoDistribuicaoId->text().trimmed());
    intTipoDistribuicaoIdChange();
    return true;
}

void TAbaPeticaoDistribuicao::lkpTipoDistribuicaoIdExit() {
    const QString tipo = lkpTipoDistribuicaoId->text().trimmed();
    // An empty box says nothing about the type. Going on would wipe a choice made directly in the
    // combo.
    if (tipo.isEmpty()) return;
    intTipoDistribuicaoId->SetLookupValue(tipo);
    intTipoDistribuicaoIdChange();
}

void TAbaPeticaoDistribuicao::intTipoDistribuicaoIdEnter() {
    intTipoDistribuicaoId->showPopup();
}

// Brings the whole page into line with the selected type. The code box is cleared first and filled
// again only at the end, so a typed code that is not in the list disappears from it. Visibility
// and emptying come before the early return because they must also happen when no type is left.
void TAbaPeticaoDistribuicao::intTipoDistribuicaoIdChange() {
    lkpTipoDistribuicaoId->clear();
    const QString escolhido = TipoDistribuicaoEscolhido();
    const int tipo = escolhido.toInt();

    const bool dependencia = tipo == kTipoDependencia;
    lblProcessoReferencia->setVisible(dependencia);
    // For a dependency this also puts the entry back in the single-number mode and empties it, so
    // a reference typed earlier does not survive.
    ExibirNumeroReferencia(dependencia);

    const bool dirigida = tipo == kTipoDirigida;
    for (QWidget* controle :
         std::initializer_list<QWidget*>{lblVara, intVaraId, lblCartorio, intCartorioId})
        controle->setVisible(dirigida);

    // Values are emptied even where their controls have just been hidden. Otherwise a court picked
    // for a directed distribution would remain in intVaraId after the clerk changed to a
    // dependency.
    intProcessoReferenciaId->clear();
    strMotivo->clear();
    intVaraId->SetLookupValue({});
    intCartorioId->SetLookupValue({});

    // The empty test is needed because no choice converts to 0, which could otherwise pass for a
    // type that asks for a motive.
    const bool comMotivo = !escolhido.isEmpty() && tipo != kTipoSorteio && tipo != kTipoVaraUnica;
    lblMotivo->setVisible(comMotivo);
    strMotivo->setVisible(comMotivo);

    // A type that is no row of the list chooses nothing.
    if (escolhido.isEmpty()) return;
    lkpTipoDistribuicaoId->setText(escolhido);
    // From here on, leaving the list without a valid type is questioned by
    // intTipoDistribuicaoIdExit. Only a type that is a row of the list gets this far.
    tipoEscolhido_ = true;
    ligacoes_.HabilitarDistribuir(true);
}

// Answers true when a row is selected and its text shows. Otherwise it tells the clerk and returns
// false with the focus on the list; the tab is activated before setFocus because a control can
// take the keyboard only while its page is shown.
bool TAbaPeticaoDistribuicao::ConferirTipoDistribuicao() {
    if (!TipoDistribuicaoEscolhido().isEmpty() &&
        !intTipoDistribuicaoId->currentText().trimmed().isEmpty())
        return true;
    ShowMessage(QStringLiteral("Você deve selecionar um tipo de distribuição"));
    ligacoes_.Ativar();
    intTipoDistribuicaoId->setFocus();
    return false;
}

void TAbaPeticaoDistribuicao::intTipoDistribuicaoIdExit() {
    // Only a type once chosen on this visit of the tab is insisted on: the clerk may pass
    // through the empty list (back to another tab, say), and "Distribuir" judges it anyway.
    if (!tipoEscolhido_ || !ligacoes_.DistribuirHabilitado()) return;
    if (ConferirTipoDistribuicao()) TipoDistribuicaoConfirmado = true;
}

// Looks up the court of a case in this district. The case counts if its court serves the
// petition's competence, or if that court has no competence recorded at all. An id that is not
// entirely a number, such as "12a", gives nothing without running the query; nothing is also the
// answer when no row matches.
std::optional<int> TAbaPeticaoDistribuicao::VaraDoProcessoReferencia(const QString& id) {
    bool numero = false;
    const qint64 processo = id.toLongLong(&numero);
    if (!numero) return std::nullopt;
    SqlProcessoReferencia->Close();
    SqlProcessoReferencia->ParamByName("intProcessoId") = processo;
    SqlProcessoReferencia->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlProcessoReferencia->ParamByName("intCompetenciaId") =
        ligacoes_.Competencia().trimmed().toInt();
    SqlProcessoReferencia->Open();
    std::optional<int> vara;
    if (!SqlProcessoReferencia->IsEmpty())
        vara = SqlProcessoReferencia->FieldByName("intVaraId").AsInteger();
    SqlProcessoReferencia->Close();
    return vara;
}

// When ConferirProcessoReferencia is installed, it replaces the whole check below and does not
// merely add to it.
void TAbaPeticaoDistribuicao::intProcessoReferenciaIdExit() {
    if (ConferirProcessoReferencia) {
        ConferirProcessoReferencia();
        return;
    }
    const QString id = intProcessoReferenciaId->text().trimmed();
    // An empty reference passes without a message. The optional is tested for having a value, not
    // for which court it holds, since here it only matters that the case was found.
    if (id.isEmpty() || VaraDoProcessoReferencia(id)) return;
    MensagemInformacao(
        QStringLiteral("Não existe nenhum processo com este número ou o processo referência possui "
                       "outra competência!\r"
                       "Por favor digite um número de processo válido!"));
    intProcessoReferenciaId->setFocus();
}

void TAbaPeticaoDistribuicao::intVaraIdEnter() {
    intVaraId->showPopup();
}

// Loads the offices of the court just left, so the office list matches the court as it stood at
// that moment. An empty competence or court is sent as 0, not as null.
void TAbaPeticaoDistribuicao::intVaraIdExit() {
    SqlCartorio->ParamByName("intCompetenciaId") = ligacoes_.Competencia().trimmed().toInt();
    SqlCartorio->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlCartorio->ParamByName("intVaraId") = intVaraId->LookupValue().toInt();
    ReabrirLookup(SqlCartorio, intCartorioId);
}

void TAbaPeticaoDistribuicao::intCartorioIdEnter() {
    intCartorioId->showPopup();
}

void TAbaPeticaoDistribuicao::strMotivoExit() {
    ligacoes_.MotivoDeixado();
}

// ---------------------------------------------------------------- reference entry

QList<TEdit*> TAbaPeticaoDistribuicao::PartesReferencia() const {
    // The order is that of the number as written. Moving between parts, dividing a pasted number
    // and mid(kParteDigito) all work by position in this list.
    return {edtPesquisa, edDV, edAno, edJ, edTR, edUO};
}

// Emptying the first part is enough in both modes: it holds the whole old number, and in the
// single-number mode IdProcessoReferencia returns nothing when it is empty.
void TAbaPeticaoDistribuicao::LimparNumeroReferencia() {
    edtPesquisa->clear();
}

// The mode has no field of its own: the disabled button marks the one in use. Any code that
// enables or disables these buttons therefore changes how the reference is read.
bool TAbaPeticaoDistribuicao::ReferenciaEmModoNumeroUnico() const {
    return !btnNumeracaoUnica->isEnabled() && btnNumeroAntigo->isEnabled();
}

// Hiding keeps the mode and the typed text. Showing always starts again in the single-number mode,
// with the entry emptied and possibly focused.
void TAbaPeticaoDistribuicao::ExibirNumeroReferencia(bool Exibir) {
    for (TEdit* parte : PartesReferencia()) parte->setVisible(Exibir);
    for (QLabel* separador : SeparadoresReferencia) separador->setVisible(Exibir);
    for (QToolButton* botao : {btnNumeracaoUnica, btnNumeroAntigo, btnFaqNumeracaoUnica})
        botao->setVisible(Exibir);
    if (Exibir) ModoNumeroUnicoReferencia();
}

void TAbaPeticaoDistribuicao::ModoNumeroUnicoReferencia() {
    btnNumeracaoUnica->setEnabled(false);
    btnNumeroAntigo->setEnabled(true);
    edtPesquisa->setFixedWidth(kLarguraSequencial);
    for (TEdit* parte : PartesReferencia().mid(kParteDigito)) parte->show();
    for (QLabel* separador : SeparadoresReferencia) separador->show();
    // Segment and court stay: they are the installation's own.
    for (TEdit* parte : {edtPesquisa, edDV, edAno, edUO}) parte->clear();
    // The clerk may still be moving through the type list with the keyboard when a dependency
    // comes up. Taking the focus then would pull them out of the list before they had finished
    // choosing.
    if (!intTipoDistribuicaoId->hasFocus()) edtPesquisa->setFocus();
}

// The text of the first part stays as it was. The hidden parts keep theirs too, but
// IdProcessoReferencia ignores them in this mode.
void TAbaPeticaoDistribuicao::ModoNumeroAntigoReferencia() {
    btnNumeracaoUnica->setEnabled(true);
    btnNumeroAntigo->setEnabled(false);
    edtPesquisa->setFixedWidth(kLarguraNumeroAntigo);
    // The old number covers the place of the other parts.
    for (TEdit* parte : PartesReferencia().mid(kParteDigito)) parte->hide();
    for (QLabel* separador : SeparadoresReferencia) separador->hide();
    edtPesquisa->setFocus();
}

void TAbaPeticaoDistribuicao::btnNumeracaoUnicaClick() {
    // Hidden buttons cannot be clicked, so the test matters for calls that arrive another way,
    // such as the shortcut named in the tooltip. isHidden looks at the control's own state,
    // whereas isVisible would also depend on its page being shown.
    if (!ligacoes_.AbaAtiva() || edtPesquisa->isHidden()) return;
    ModoNumeroUnicoReferencia();
}

void TAbaPeticaoDistribuicao::btnNumeroAntigoClick() {
    if (!ligacoes_.AbaAtiva() || edtPesquisa->isHidden()) return;
    ModoNumeroAntigoReferencia();
}

void TAbaPeticaoDistribuicao::btnFaqNumeracaoUnicaClick() {
    TFormFaqNumeracaoUnica faq(this);
    // Modal: the petition waits here until the window is closed, so the local object lives long
    // enough.
    faq.exec();
}

void TAbaPeticaoDistribuicao::edtPesquisaExit() {
    if (!ReferenciaEmModoNumeroUnico()) {
        // The old number has no further parts to visit, so the focus goes straight to the motive.
        // If the entry has been hidden in the meantime, because the type changed, the focus is
        // left alone.
        if (!edtPesquisa->isHidden()) strMotivo->setFocus();
        return;
    }
    // A whole number has 20 digits in the standard layout of 7, 2, 4, 1, 2 and 4. For example,
    // 00012345620238260100 stands for 0001234, 56, 2023, 8, 26 and 0100.
    DividirNumeroUnicoNaPeticao(PartesReferencia());
}

// Turns the typed reference into a case id. The old number is returned as typed, without a lookup;
// the single number is looked up by its sequence, check digits, year and origin. Segment and court
// are not passed on.
QString TAbaPeticaoDistribuicao::IdProcessoReferencia() {
    const QString primeiro = edtPesquisa->text().trimmed();
    if (!ReferenciaEmModoNumeroUnico()) return primeiro;
    if (primeiro.isEmpty()) return {};
    // Pads to the full width of the sequence: "1234" becomes "0001234".
    const QString sequencial = primeiro.rightJustified(7, u'0');
    // The origin goes the other way and loses its leading zeros: "0100" becomes "100". The loop
    // below stops at one character, so "0000" becomes "0" and not an empty string.
    QString origem = edUO->text().trimmed();
    while (origem.size() > 1 && origem.startsWith(u'0')) origem.remove(0, 1);
    return Sessao().BuscarIdProcesso(sequencial, edDV->text().trimmed(), edAno->text().trimmed(),
                                     origem);
}
