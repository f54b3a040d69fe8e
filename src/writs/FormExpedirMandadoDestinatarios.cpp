/*
 * Links recipients and a bailiff to a writ, and removes or replaces them, from two tabs. Carregar
 * fills the choosers for one case and MostrarMandado opens the two lists for one writ; both store
 * their arguments in fields that the click handlers read later. A handler gathers what is chosen,
 * lets the rules in destinos refuse it or the user confirm it, then calls one stored procedure and
 * reopens the lists, so that the screen shows what the database holds. Reopening the lists ends in
 * Habilitar, which works out again what the user may change.
 */
#include "writs/FormExpedirMandadoDestinatarios.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "records/FormVincularParteProcesso.h"
#include "records/FormVincularTestemunha.h"
#include "writs/DestinatariosMandadoRegras.h"

namespace {

// clang-format off
// The parties of the case still in it.
const QString kSqlPartes = QStringLiteral(
    "select pp.intProcessoParteId, pp.intParteId, p.strParte\n"
    "  from tblProcessoParte pp join tblParte p on p.intParteId = pp.intParteId\n"
    " where pp.intMunicipioComarcaId = :intMunicipioComarcaId and pp.intProcessoId = :intProcessoId\n"
    "   and pp.bolParteExcluida = 'N'\n"
    " order by p.strParte");

// The witnesses of the case with their address, each part left out when
// empty.
const QString kSqlTestemunhas = QStringLiteral(
    "select pt.intProcessoTestemunhaId, pt.intTestemunhaId, t.strTestemunha,\n"
    "       concat_ws(', ', nullif(ltrim(t.strEndereco), ''), nullif(ltrim(t.strBairro), ''),\n"
    "                 nullif(ltrim(t.strComplemento), ''), nullif(ltrim(t.strCEP), '')) as strEndereco\n"
    "  from tblProcessoTestemunha pt join tblTestemunha t on t.intTestemunhaId = pt.intTestemunhaId\n"
    " where pt.intMunicipioComarcaId = :intMunicipioComarcaId and pt.intProcessoId = :intProcessoId\n"
    " order by t.strTestemunha");

// Has no parameters, which is why Carregar passes a processo of 0 to Preencher. A cancelled kind
// is no longer offered here, yet a recipient already linked with it still shows it, because
// kSqlMandadoParte joins the kinds without this filter.
const QString kSqlTiposOutraParte = QStringLiteral(
    "select intTipoOutraParteId, strTipoOutraParte from tblTipoOutraParte\n"
    " where bolCancelado = 'N' order by strTipoOutraParte");

// The registry office's bailiffs whose attachment covers this moment.
const QString kSqlOficiaisCartorio = QStringLiteral(
    "select distinct o.intOficialJusticaId, o.strOficialJustica\n"
    "  from tblOficialJustica o\n"
    "  join tblCartorioOficialJustica co on co.intOficialJusticaId = o.intOficialJusticaId\n"
    " where co.intMunicipioComarcaId = :intMunicipioComarcaId and co.intCartorioId = :intCartorioId\n"
    "   and (co.dtaTermino is null or getdate() between co.dtaInicio and co.dtaTermino)\n"
    " order by o.strOficialJustica");

// The writ's recipients: another addressee by its name and kind, a party by
// its name as "Parte" (imprisoned as the case says), a witness as
// "Testemunha"; only a party is ever shown imprisoned.
const QString kSqlMandadoParte = QStringLiteral(
    "select mp.intMandadoParteId, mp.intProcessoParteId, mp.intProcessoTestemunhaId,\n"
    "       case when coalesce(mp.strOutraParte, '') <> '' then mp.strOutraParte\n"
    "            when mp.intProcessoParteId is not null then p.strParte\n"
    "            else t.strTestemunha end as strParte,\n"
    "       case when coalesce(mp.strOutraParte, '') <> '' then tp.strTipoOutraParte\n"
    "            when mp.intProcessoParteId is not null then 'Parte'\n"
    "            else 'Testemunha' end as strGrupo,\n"
    "       case when coalesce(mp.strOutraParte, '') = '' and mp.intProcessoParteId is not null\n"
    "            then coalesce(pp.bolPreso, 'N') else 'N' end as bolPreso,\n"
    "       mp.bolIntimado\n"
    "  from tblMandadoParte mp\n"
    "  left join tblProcessoParte pp on pp.intProcessoParteId = mp.intProcessoParteId\n"
    "       and pp.intMunicipioComarcaId = mp.intMunicipioComarcaId\n"
    "  left join tblParte p on p.intParteId = pp.intParteId\n"
    "  left join tblProcessoTestemunha pt on pt.intProcessoTestemunhaId = mp.intProcessoTestemunhaId\n"
    "  left join tblTestemunha t on t.intTestemunhaId = pt.intTestemunhaId\n"
    "  left join tblTipoOutraParte tp on tp.intTipoOutraParteId = mp.intTipoOutraParteId\n"
    " where mp.intMandadoId = :intMandadoId and mp.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by 4, mp.intMandadoParteId");

// The writ's bailiff: its latest assignment.
const QString kSqlMandadoOficial = QStringLiteral(
    "select mo.intOficialJusticaId, o.strOficialJustica\n"
    "  from tblMandadoOficialJustica mo\n"
    "  join tblOficialJustica o on o.intOficialJusticaId = mo.intOficialJusticaId\n"
    " where mo.intMandadoId = :intMandadoId and mo.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and mo.dtaDistribuicao = (select max(x.dtaDistribuicao) from tblMandadoOficialJustica x\n"
    "                              where x.intMandadoId = mo.intMandadoId\n"
    "                                and x.intMunicipioComarcaId = mo.intMunicipioComarcaId)\n"
    " order by o.strOficialJustica");

// The casts give the arguments that may be NULL a type of their own, since a bare NULL tells the
// server nothing about which type is meant. Vincular fills the ones that fit the kind of recipient
// and clears the others.
const QString kSqlVincular = QStringLiteral(
    "select * from sp_VincularDestinatarioMandado(:intMandadoId, :intProcessoParteId::integer,\n"
    "    :intProcessoTestemunhaId::integer, :intTipoOutraParteId::integer, :strOutraParte::text,\n"
    "    :bolConfirmaOutros::text, :intUsuarioId)");

// Works on the key of the link row itself, so a party, a witness and another addressee are removed
// by the same call.
const QString kSqlExcluir = QStringLiteral(
    "select * from sp_ExcluirDestinatarioMandado(:intMandadoParteId, :intUsuarioId)");

// Serves a first bailiff as well as a replacement: intOficialAnteriorId is NULL when the writ's
// list was empty, hence its cast.
const QString kSqlSubstituirOficial = QStringLiteral(
    "select * from sp_SubstituirOficialMandado(:intMandadoId, :intOficialJusticaId,\n"
    "    :intOficialAnteriorId::integer, :intUsuarioId)");
// clang-format on

TwwDBLookupCombo* Escolha(QWidget* pai, const char* nome, const char* chave, QStringList colunas) {
    // LookupField names the column whose value the chooser yields as its key. Each entry of
    // colunas is column name, width and heading parted by tabs, so "strParte\t40\tParte" shows
    // strParte with width 40 under "Parte". The names must match those the chooser's query
    // returns.
    auto* c = new TwwDBLookupCombo(pai, QString::fromLatin1(nome));
    c->LookupField = QString::fromLatin1(chave);
    c->Selected = std::move(colunas);
    c->Tag = 1;
    return c;
}

// A key from a chooser, NULL when nothing is chosen.
void Chave(Query& q, const char* nome, const QString& valor) {
    // NULL has to be bound explicitly: toInt() on an empty text gives 0, which would go out as if
    // it were a key. A text of " 57 " is sent as 57.
    if (valor.trimmed().isEmpty())
        q.ParamByName(nome).Clear();
    else
        q.ParamByName(nome) = valor.trimmed().toInt();
}

// Runs the query and hands its rows to the chooser. A processo of 0 means that the statement has
// no parameters and none is bound, so the queries for parties and witnesses, which name both
// parameters, need a real case number here.
void Preencher(TwwDBLookupCombo* escolha, const QString& sql, int processo) {
    Query consulta(Sessao().Conexao, sql);
    if (processo != 0) {
        consulta.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        consulta.ParamByName("intProcessoId") = processo;
    }
    consulta.Open();
    escolha->DefinirConsulta(consulta);
}

}  // namespace

// The order matters: the data sources come first because the Montar methods attach the grids to
// them, and Habilitar and the connections need the finished controls. The window is taken from the
// page once, so the page should already sit in it. This class is no QObject; the pages p and o
// serve as context of the connections, which end with them, and as the lambdas hold this, the
// object must live as long as both pages.
TDestinatariosMandado::TDestinatariosMandado(QWidget* p, QWidget* o, QTabWidget* abas)
    : tela_(p->window()), abas_(abas) {
    SqlMandadoParte =
        new TADOQuery(p, QStringLiteral("SqlMandadoParte"), Sessao().Conexao, kSqlMandadoParte);
    DsMandadoParte = new TDataSource(p, QStringLiteral("DsMandadoParte"), SqlMandadoParte);
    SqlMandadoOficial =
        new TADOQuery(o, QStringLiteral("SqlMandadoOficial"), Sessao().Conexao, kSqlMandadoOficial);
    DsMandadoOficial = new TDataSource(o, QStringLiteral("DsMandadoOficial"), SqlMandadoOficial);
    MontarParteTestemunha(p);
    MontarOficial(o);
    // With mandado_ still 0 this puts the controls in their state for no writ, before
    // MostrarMandado is first called.
    Habilitar();

    QObject::connect(btnIncluirParte, &QPushButton::clicked, p, [this] { btnIncluirParteClick(); });
    QObject::connect(btnIncluirTestemunha, &QPushButton::clicked, p,
                     [this] { btnIncluirTestemunhaClick(); });
    QObject::connect(btnIncluirOutraParte, &QPushButton::clicked, p,
                     [this] { btnIncluirOutraParteClick(); });
    QObject::connect(btnExcluirParte, &QToolButton::clicked, p, [this] { btnExcluirParteClick(); });
    QObject::connect(btnInserirOficial, &QPushButton::clicked, o,
                     [this] { btnInserirOficialClick(); });
    // The name field and its button depend on whether a kind is chosen, so they follow each change
    // of it.
    QObject::connect(IntTipoOutraParteId, &TwwDBLookupCombo::LookupValueMudou, p,
                     [this] { IntTipoOutraParteIdChange(); });
    // Ctrl+Del in the list removes the current recipient, as the button does.
    QObject::connect(dbgMandadoParte, &TwwDBGrid::TeclaPressionada, p,
                     [this](int tecla, Qt::KeyboardModifiers modificadores) {
                         // The key does not pass through the button, so the button's state is
                         // asked here; without that test Ctrl+Del would still reach the removal
                         // when Habilitar has closed the recipients to changes.
                         if (tecla == Qt::Key_Delete && (modificadores & Qt::ControlModifier) &&
                             btnExcluirParte->isEnabled())
                             btnExcluirParteClick();
                     });
}

// Rows 0 to 2 offer three ways to add a recipient, each with its own button in column 2; the
// remove button, the list and the hint follow in rows 3 to 5. Spare room goes to column 1 and to
// the list's row alone.
void TDestinatariosMandado::MontarParteTestemunha(QWidget* p) {
    auto* grade = new QGridLayout(p);
    intProcessoParteID = Escolha(p, "intProcessoParteID", "intProcessoParteId",
                                 {QStringLiteral("strParte\t40\tParte")});
    btnIncluirParte =
        BotaoTexto(p, QStringLiteral("btnIncluirParte"), QStringLiteral("Incluir &Partes"));
    LinhaRotulada(grade, 0, 0, Rotulo(p, {}, QStringLiteral("Partes do Processo:")),
                  intProcessoParteID);
    grade->addWidget(btnIncluirParte, 0, 2);
    intProcessoTestemunhaId = Escolha(p, "intProcessoTestemunhaId", "intProcessoTestemunhaId",
                                      {QStringLiteral("strTestemunha\t30\tTestemunha"),
                                       QStringLiteral("strEndereco\t30\tEndereço")});
    btnIncluirTestemunha = BotaoTexto(p, QStringLiteral("btnIncluirTestemunha"),
                                      QStringLiteral("Incluir &Testemunha"));
    LinhaRotulada(grade, 1, 0, Rotulo(p, {}, QStringLiteral("Testemunhas do Processo:")),
                  intProcessoTestemunhaId);
    grade->addWidget(btnIncluirTestemunha, 1, 2);
    IntTipoOutraParteId = Escolha(p, "IntTipoOutraParteId", "intTipoOutraParteId",
                                  {QStringLiteral("strTipoOutraParte\t25\tTipo")});
    strOutraParte = new QLineEdit(p);
    strOutraParte->setObjectName(QStringLiteral("strOutraParte"));
    // Typed in upper case, as it is stored.
    QObject::connect(strOutraParte, &QLineEdit::textEdited, strOutraParte,
                     [this](const QString& texto) {
                         // setText moves the cursor to the end, so its place is kept and put back.
                         // Typing x after AB in ABCD gives ABxCD with the cursor at 3; it becomes
                         // ABXCD with the cursor still at 3, not 5. The setText here does not
                         // start the handler again, because textEdited is emitted for the user's
                         // edits and not for text set by code.
                         const int cursor = strOutraParte->cursorPosition();
                         strOutraParte->setText(texto.toUpper());
                         strOutraParte->setCursorPosition(cursor);
                     });
    btnIncluirOutraParte =
        BotaoTexto(p, QStringLiteral("btnIncluirOutraParte"), QStringLiteral("Incluir &Outro "));
    auto* outra = new QHBoxLayout();
    outra->addWidget(IntTipoOutraParteId);
    outra->addWidget(strOutraParte, 1);
    grade->addWidget(Rotulo(p, {}, QStringLiteral("Outro Destinatário:  ")), 2, 0);
    grade->addLayout(outra, 2, 1);
    grade->addWidget(btnIncluirOutraParte, 2, 2);
    btnExcluirParte = BotaoFerramenta(p, QStringLiteral("btnExcluirParte"), QStringLiteral("X"),
                                      QStringLiteral("Apagar parte/testemunha"));
    grade->addWidget(btnExcluirParte, 3, 2, Qt::AlignRight);
    dbgMandadoParte = new TwwDBGrid(p, QStringLiteral("dbgMandadoParte"));
    // strParte, strGrupo and bolPreso are aliases computed in kSqlMandadoParte; a rename there has
    // to be made here too, and for strParte also in the duplicate check of
    // btnIncluirOutraParteClick.
    dbgMandadoParte->SetSelected({QStringLiteral("strParte\t40\tParte/Testemunha/Outros"),
                                  QStringLiteral("strGrupo\t15\tGrupo"),
                                  QStringLiteral("bolPreso\t6\tPreso\tS/N"),
                                  QStringLiteral("bolIntimado\t8\tIntimado\tS/N")});
    dbgMandadoParte->SetDataSource(DsMandadoParte);
    grade->addWidget(dbgMandadoParte, 4, 0, 1, 3);
    grade->addWidget(
        Rotulo(p, {},
               QStringLiteral("Pressione Ctrl + Del para remover a parte / testemunha do "
                              "expediente")),
        5, 0, 1, 3);
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(4, 1);
}

// The writ's bailiff is shown in a list because kSqlMandadoOficial returns each assignment that
// carries the latest dtaDistribuicao, and several may share that moment.
void TDestinatariosMandado::MontarOficial(QWidget* o) {
    auto* oficial = new QGridLayout(o);
    intOficialJusticaId = Escolha(o, "intOficialJusticaId", "intOficialJusticaId",
                                  {QStringLiteral("strOficialJustica\t40\tOficial Justiça")});
    btnInserirOficial =
        BotaoTexto(o, QStringLiteral("btnInserirOficial"), QStringLiteral("Incluir &Oficial"));
    LinhaRotulada(oficial, 0, 0, Rotulo(o, {}, QStringLiteral("Oficial de Justiça:")),
                  intOficialJusticaId);
    oficial->addWidget(btnInserirOficial, 0, 2);
    dbgMandadoOficial = new TwwDBGrid(o, QStringLiteral("dbgMandadoOficial"));
    dbgMandadoOficial->SetSelected({QStringLiteral("strOficialJustica\t40\tOficial de Justiça")});
    dbgMandadoOficial->SetDataSource(DsMandadoOficial);
    oficial->addWidget(dbgMandadoOficial, 1, 0, 1, 3);
    oficial->setColumnStretch(1, 1);
    oficial->setRowStretch(1, 1);
}

// Empties the choosers and the typed name but leaves the case, the writ and both lists as they
// are. Habilitar comes last because the emptied kind must also disable the name field and its
// button.
void TDestinatariosMandado::Limpar() {
    for (TwwDBLookupCombo* c :
         {intProcessoParteID, intProcessoTestemunhaId, IntTipoOutraParteId, intOficialJusticaId})
        c->SetLookupValue({});
    strOutraParte->clear();
    Habilitar();
}

// The case is stored first, since CarregarPartes and CarregarTestemunhas take it from processo_
// and not from an argument.
void TDestinatariosMandado::Carregar(int processoId) {
    processo_ = processoId;
    CarregarPartes();
    CarregarTestemunhas();
    Preencher(IntTipoOutraParteId, kSqlTiposOutraParte, 0);
    TSessao& sessao = Sessao();
    // Bound by hand because this query depends on the registry office of the session and not on
    // the case, so Preencher's pair of parameters does not fit it.
    Query oficiais(sessao.Conexao, kSqlOficiaisCartorio);
    oficiais.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    oficiais.ParamByName("intCartorioId") = sessao.CartorioId;
    oficiais.Open();
    intOficialJusticaId->DefinirConsulta(oficiais);
}

// Kept apart from Carregar so that AbrirVincularParte can refresh this one chooser after the
// case's parties may have changed.
void TDestinatariosMandado::CarregarPartes() {
    Preencher(intProcessoParteID, kSqlPartes, processo_);
}

void TDestinatariosMandado::CarregarTestemunhas() {
    Preencher(intProcessoTestemunhaId, kSqlTestemunhas, processo_);
}

// All three values are stored before AbrirListas, because the Habilitar at its end decides from
// them.
void TDestinatariosMandado::MostrarMandado(int mandadoId, int situacao, bool mandadoPrisao) {
    mandado_ = mandadoId;
    situacao_ = situacao;
    prisao_ = mandadoPrisao;
    AbrirListas();
}

// Both statements use the same two parameter names, so one loop serves them. It runs after an
// accepted change and after a refused one: a refusal may come from rows that changed since the
// list was read, and the user then sees the present ones.
void TDestinatariosMandado::AbrirListas() {
    for (TADOQuery* q : {SqlMandadoParte, SqlMandadoOficial}) {
        // The query may still be open for the writ shown before; it is closed so that Open runs it
        // with the new values.
        q->Close();
        q->ParamByName("intMandadoId") = mandado_;
        q->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        q->Open();
    }
    Habilitar();
}

// Passes the writ's existence, situation and kind to the rules, which answer separately for
// recipients and for the bailiff, so one tab can be open to changes while the other is not.
void TDestinatariosMandado::Habilitar() {
    const destinos::Habilitados h =
        destinos::HabilitadosNaSituacao(mandado_ > 0, situacao_, prisao_);
    // strOutraParte and btnIncluirOutraParte are left out because they also need a chosen kind;
    // the call at the end of this method settles them. The list type is written out because the
    // controls are of different classes and no common type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{intProcessoParteID, btnIncluirParte,
                                                      intProcessoTestemunhaId, btnIncluirTestemunha,
                                                      IntTipoOutraParteId, btnExcluirParte})
        w->setEnabled(h.destinatarios);
    for (QWidget* w : std::initializer_list<QWidget*>{intOficialJusticaId, btnInserirOficial})
        w->setEnabled(h.oficial);
    // Remembered because the kind may change later without the rules being asked again.
    destinatariosLivres_ = h.destinatarios;
    IntTipoOutraParteIdChange();
}

// Both conditions are needed: a kind still chosen on a writ whose recipients are locked gives
// false and true, so the field stays disabled. Without the first test, picking a kind would open
// the field on such a writ.
void TDestinatariosMandado::IntTipoOutraParteIdChange() {
    const bool tipo = destinatariosLivres_ && !IntTipoOutraParteId->LookupValue().isEmpty();
    strOutraParte->setEnabled(tipo);
    btnIncluirOutraParte->setEnabled(tipo);
}

// Searches the rows already loaded and leaves the list's current row alone. Values are compared as
// exact text, so "12" finds the key 12 but " 12" does not; callers therefore trim keys and pass
// names through NomeOutroDestinatario. NULL never matches, and an unopened list or an unknown
// column gives false.
bool TDestinatariosMandado::ListaTem(const char* campo, const QString& valor) const {
    const auto resultado = SqlMandadoParte->Result();
    if (!resultado) return false;
    const int coluna = resultado->IndiceColuna(QLatin1String(campo));
    for (int linha = 0; coluna >= 0 && linha < resultado->Linhas(); ++linha)
        if (!resultado->Nulo(linha, coluna) &&
            QString::fromUtf8(resultado->Bruto(linha, coluna)) == valor)
            return true;
    return false;
}

// Returns the keys of the rows shown, or an empty list when the query has no result. No NULL test
// is needed, because the inner join in kSqlMandadoOficial drops rows without a bailiff.
QList<int> TDestinatariosMandado::OficiaisDoMandado() const {
    QList<int> oficiais;
    const auto resultado = SqlMandadoOficial->Result();
    if (!resultado) return oficiais;
    const int coluna = resultado->IndiceColuna(QStringLiteral("intOficialJusticaId"));
    for (int linha = 0; coluna >= 0 && linha < resultado->Linhas(); ++linha)
        oficiais.append(QByteArray(resultado->Bruto(linha, coluna)).toInt());
    return oficiais;
}

// Callers fill just the arguments of one kind of recipient and leave the rest empty, which become
// NULL. A failed call and a question handed back to the caller return before the lists are
// reopened; success and a refusal both reopen them.
int TDestinatariosMandado::Vincular(const QString& parte, const QString& testemunha,
                                    const QString& tipo, const QString& nome, bool confirmaOutros,
                                    QString* pergunta) {
    Query chamada(Sessao().Conexao, kSqlVincular);
    chamada.ParamByName("intMandadoId") = mandado_;
    Chave(chamada, "intProcessoParteId", parte);
    Chave(chamada, "intProcessoTestemunhaId", testemunha);
    Chave(chamada, "intTipoOutraParteId", tipo);
    if (nome.isEmpty())
        chamada.ParamByName("strOutraParte").Clear();
    else
        chamada.ParamByName("strOutraParte") = nome;
    // "S" is sent after the user has said yes to the procedure's question, "N" on the first
    // attempt.
    chamada.ParamByName("bolConfirmaOutros") =
        confirmaOutros ? QStringLiteral("S") : QStringLiteral("N");
    chamada.ParamByName("intUsuarioId") = Sessao().UsuarioId;
    const RespostaProcedimento r = ChamarProcedimento(chamada, {"erro", "MSG"});
    // Here the call itself did not go through, unlike a refusal, which arrives as a code in
    // r.erro; -1 lets callers tell it from the success code 0.
    if (r.falhou) {
        MostrarFalha(r.falha);
        return -1;
    }
    // The question goes back to a caller that gave somewhere to put it. Without pergunta the same
    // code falls through and is shown as a refusal, so a confirmed second call cannot ask again
    // without end.
    if (r.erro == destinos::kPerguntarOutros && pergunta) {
        *pergunta = r.mensagem;
        return r.erro;
    }
    if (r.erro != 0) MostrarRecusa(r);
    AbrirListas();
    return r.erro;
}

// Adds a party in up to two calls: the first lets the procedure answer with a question, the second
// repeats the request as confirmed. The check against the list spares a call when the party is
// plainly there already.
void TDestinatariosMandado::btnIncluirParteClick() {
    destinos::DadosInclusao dados;
    dados.Escolhido = intProcessoParteID->LookupValue();
    // Trimmed because ListaTem compares exact text, and Chave trims the same value before sending
    // it.
    dados.JaNoMandado = ListaTem("intProcessoParteId", dados.Escolhido.trimmed());
    if (const std::optional<Recusa> recusa = destinos::RecusaIncluirParte(dados)) {
        MostrarRecusaNaTela(tela_, *recusa, abas_);
        return;
    }
    QString outros;
    // Any code other than the question ends the matter: Vincular has already shown a failure or
    // refusal, or reopened the lists after success.
    if (Vincular(dados.Escolhido, {}, {}, {}, false, &outros) != destinos::kPerguntarOutros) return;
    if (MessageDlg(destinos::PerguntaOutrosExpedientes(outros), TipoMensagem::Confirmacao,
                   Botoes::SimNao) != Resposta::Sim) {
        intProcessoParteID->setFocus();
        return;
    }
    // The result can be ignored, since Vincular tells the user of any refusal itself.
    Vincular(dados.Escolhido, {}, {}, {}, true);
}

// Takes one call, as no place for a question is passed; should the procedure answer with that
// code, Vincular shows its message as a refusal.
void TDestinatariosMandado::btnIncluirTestemunhaClick() {
    destinos::DadosInclusao dados;
    dados.Escolhido = intProcessoTestemunhaId->LookupValue();
    dados.JaNoMandado = ListaTem("intProcessoTestemunhaId", dados.Escolhido.trimmed());
    if (const std::optional<Recusa> recusa = destinos::RecusaIncluirTestemunha(dados)) {
        MostrarRecusaNaTela(tela_, *recusa, abas_);
        return;
    }
    Vincular({}, dados.Escolhido, {}, {}, false);
}

void TDestinatariosMandado::btnIncluirOutraParteClick() {
    destinos::DadosOutroDestinatario dados;
    dados.Tipo = IntTipoOutraParteId->LookupValue();
    dados.Nome = strOutraParte->text();
    // The name is looked up in the same form in which it is sent below, so like is compared with
    // like. The column strParte holds the shown name of parties and witnesses too, so a name equal
    // to one of theirs also counts as present.
    dados.NomeJaNoMandado = ListaTem("strParte", destinos::NomeOutroDestinatario(dados.Nome));
    if (const std::optional<Recusa> recusa = destinos::RecusaIncluirOutro(dados)) {
        MostrarRecusaNaTela(tela_, *recusa, abas_);
        return;
    }
    // On anything but success the kind and the name stay filled in, so the user can correct them
    // instead of typing them again.
    if (Vincular({}, {}, dados.Tipo, destinos::NomeOutroDestinatario(dados.Nome), false) != 0)
        return;
    IntTipoOutraParteId->SetLookupValue({});
    strOutraParte->clear();
    // AbrirListas ran while the kind was still chosen and left the field enabled; with the kind
    // now empty its state is worked out again.
    IntTipoOutraParteIdChange();
}

void TDestinatariosMandado::btnExcluirParteClick() {
    // The key is read from the current row, so there must be an open list with at least one row;
    // otherwise the click or key does nothing.
    if (mandado_ <= 0 || !SqlMandadoParte->Active() || SqlMandadoParte->IsEmpty()) return;
    if (MessageDlg(destinos::kPerguntaExcluir, TipoMensagem::Confirmacao, Botoes::SimNao) !=
        Resposta::Sim)
        return;
    Query chamada(Sessao().Conexao, kSqlExcluir);
    chamada.ParamByName("intMandadoParteId") =
        SqlMandadoParte->FieldByName("intMandadoParteId").AsInteger();
    chamada.ParamByName("intUsuarioId") = Sessao().UsuarioId;
    const RespostaProcedimento r = ChamarProcedimento(chamada, {"erro", "MSG"});
    if (!r.Ok()) MostrarRecusa(r);
    AbrirListas();
}

// Collects what the rules need, and DecidirOficial answers with a refusal, nothing to do, or a
// change, where a replacement is confirmed first. Adding and replacing then share one procedure
// call.
void TDestinatariosMandado::btnInserirOficialClick() {
    destinos::DadosOficial dados;
    dados.TemDestinatario = SqlMandadoParte->Active() && !SqlMandadoParte->IsEmpty();
    dados.Escolhido = intOficialJusticaId->LookupValue();
    dados.DoMandado = OficiaisDoMandado();
    const destinos::DecisaoOficial decisao = destinos::DecidirOficial(dados);
    if (decisao.recusa) {
        MostrarRecusaNaTela(tela_, *decisao.recusa, abas_);
        return;
    }
    if (decisao.acao == destinos::AcaoOficial::Nada) return;
    // The question names the bailiff of the list's current row, the same row whose key is sent
    // below as the previous one.
    if (decisao.acao == destinos::AcaoOficial::Substituir &&
        MessageDlg(destinos::PerguntaSubstituirOficial(
                       SqlMandadoOficial->FieldByName("strOficialJustica").AsString()),
                   TipoMensagem::Confirmacao, Botoes::SimNao) != Resposta::Sim)
        return;
    Query chamada(Sessao().Conexao, kSqlSubstituirOficial);
    chamada.ParamByName("intMandadoId") = mandado_;
    chamada.ParamByName("intOficialJusticaId") = dados.Escolhido.trimmed().toInt();
    // With bailiff 7 in the list and 12 chosen, the call carries 12 and the previous 7; with an
    // empty list it carries 12 and NULL.
    if (dados.DoMandado.isEmpty())
        chamada.ParamByName("intOficialAnteriorId").Clear();
    else
        chamada.ParamByName("intOficialAnteriorId") =
            SqlMandadoOficial->FieldByName("intOficialJusticaId").AsInteger();
    chamada.ParamByName("intUsuarioId") = Sessao().UsuarioId;
    const RespostaProcedimento r = ChamarProcedimento(chamada, {"erro", "MSG"});
    if (!r.Ok()) MostrarRecusa(r);
    AbrirListas();
}

// The window gets the case before it is run. exec() returns once it is closed, and the chooser is
// reloaded whatever the result, without touching the recipients already listed.
void TDestinatariosMandado::AbrirVincularTestemunha(QWidget* dono) {
    auto form = TFormModelo::Criar<TFormVincularTestemunha>(dono);
    form->AbrirProcesso(processo_);
    form->exec();
    CarregarTestemunhas();
}

void TDestinatariosMandado::AbrirVincularParte(QWidget* dono) {
    auto form = TFormModelo::Criar<TFormVincularParteProcesso>(dono);
    form->AbrirProcesso(processo_);
    form->exec();
    CarregarPartes();
}
