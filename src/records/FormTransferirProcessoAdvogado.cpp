/*
 * Moves the cases of one lawyer, the origin, to another, the destination, and then offers to
 * delete the origin. Each side has a lookup, a search and a grid, and LerProcessos fills the grids
 * with the cases of the session's district. The searches come before saving, because SalvarClick
 * passes the state of both case queries to RecusaTransferenciaAdvogado; it then runs the transfer
 * in one transaction and the deletion in a second. A completed save and InserirClick both close
 * the lists through EsvaziarListas, so the next transfer starts with new searches.
 */
#include "records/FormTransferirProcessoAdvogado.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Transacao.h"
#include "records/TransferenciaProcessosRegras.h"

namespace {

// Lawyers with a link in any district may be the origin.
const QString kSqlAdvogadosOrigem = QStringLiteral(
    "select a.intAdvogadoId, a.strAdvogado, a.strOAB, uf.strSigla"
    "  from tblAdvogado a left join tblUF uf on uf.intUFId = a.intUFOABId"
    " where coalesce(btrim(a.strAdvogado), '') <> ''"
    "   and exists (select from tblProcessoParteAdvogado ppa where ppa.intAdvogadoId = a.intAdvogadoId)"
    " order by a.strAdvogado");
// Same columns as the origin list but without the link test, so a lawyer who has no case yet can
// receive cases.
const QString kSqlAdvogadosDestino = QStringLiteral(
    "select a.intAdvogadoId, a.strAdvogado, a.strOAB, uf.strSigla"
    "  from tblAdvogado a left join tblUF uf on uf.intUFId = a.intUFOABId"
    " where coalesce(btrim(a.strAdvogado), '') <> ''"
    " order by a.strAdvogado");

// The cases of the district in which the lawyer acts for any party.
const QString kSqlProcessos = QStringLiteral(
    "select p.intProcessoId, max(p.dtaDistribuicao) as dtaDistribuicao, max(p.strVara) as strVara,"
    "       max(p.strCartorio) as strCartorio, max(p.strNatureza) as strNatureza,"
    "       max(p.strTipoAcao) as strTipoAcao,"
    "       lpad(coalesce(max(p.strNumeroUnico), ''), 25, '0') as strNumeroUnico"
    "  from tblProcessoParteAdvogado ppa"
    "  join tblProcessoParte pp on pp.intProcessoParteId = ppa.intProcessoParteId"
    "  join viewProcesso p on p.intProcessoId = pp.intProcessoId"
    "   and p.intMunicipioComarcaId = pp.intMunicipioComarcaId"
    " where ppa.intAdvogadoId = :intAdvogadoId and pp.intMunicipioComarcaId = :intMunicipioComarcaId"
    " group by p.intProcessoId"
    " order by p.intProcessoId");

// Called through select because it answers with a row: SalvarClick reads erro, where nonzero is a
// refusal, and MSG, its text. It takes no district, whereas the grids show the cases of one.
const QString kSqlTransferir =
    QStringLiteral("select * from sp_TransferirAdvogado(:intAdvogadoOrigem, :intAdvogadoDestino)");
const QString kSqlExcluirOrigem =
    QStringLiteral("select * from sp_ExcluirAdvogadoSemVinculo(:intAdvogadoOrigem)");

const QStringList kColunasAdvogado = {QStringLiteral("strAdvogado\t40\tAdvogado"),
                                      QStringLiteral("strOAB\t10\tOAB"),
                                      QStringLiteral("strSigla\t4\tUF")};
// These names come from kSqlProcessos, which pads strNumeroUnico on the left with zeros to 25
// characters, so a case without a unique number shows 25 zeros. The heading "Nº Antigo" belongs to
// the internal id.
const QStringList kColunasProcessos = {QStringLiteral("strNumeroUnico\t32\tNº Processo"),
                                       QStringLiteral("intProcessoId\t9\tNº Antigo"),
                                       QStringLiteral("strVara\t20\tVara"),
                                       QStringLiteral("strCartorio\t20\tCartorio"),
                                       QStringLiteral("strNatureza\t15\tNatureza"),
                                       QStringLiteral("strTipoAcao\t15\tTipo Ação")};

}  // namespace

TFormTransferirProcessoAdvogado::TFormTransferirProcessoAdvogado(QWidget* dono)
    : TFormBasico(dono) {
    setWindowTitle(QStringLiteral("Transferência de Processo entre Advogados"));
    Titulo->setText(QStringLiteral("Transferência de Processos entre Advogados"));
    // Nothing of these screens is printed yet.
    Imprimir->hide();
    Localizar->hide();
    Apagar->hide();
    Consultar->hide();
    resize(1000, 560);

    Conexao& conexao = Sessao().Conexao;
    SqlAdvogadoOrigem =
        new TADOQuery(this, QStringLiteral("SqlAdvogadoOrigem"), conexao, kSqlAdvogadosOrigem);
    SqlAdvogadoDestino =
        new TADOQuery(this, QStringLiteral("SqlAdvogadoDestino"), conexao, kSqlAdvogadosDestino);
    // Both case queries use the same SQL but are separate objects with their own parameters, so
    // the two lists can be open side by side.
    SqlProcessosOrigem =
        new TADOQuery(this, QStringLiteral("SqlProcessosOrigem"), conexao, kSqlProcessos);
    DsProcessosOrigem =
        new TDataSource(this, QStringLiteral("DsProcessosOrigem"), SqlProcessosOrigem);
    SqlProcessosDestino =
        new TADOQuery(this, QStringLiteral("SqlProcessosDestino"), conexao, kSqlProcessos);
    DsProcessosDestino =
        new TDataSource(this, QStringLiteral("DsProcessosDestino"), SqlProcessosDestino);
    // Nothing here is a record of SqlPrincipal: every list is read on demand.
    for (TADOQuery* consulta : {SqlPrincipal, SqlAdvogadoOrigem, SqlAdvogadoDestino,
                                SqlProcessosOrigem, SqlProcessosDestino})
        consulta->Tag = 1;

    auto* lados = new QHBoxLayout(AreaCliente);
    // Lado creates the controls and stores them in the members passed by reference, so both calls
    // must come before the lines below that use those pointers.
    lados->addWidget(Lado(QStringLiteral("Origem"), QStringLiteral("Advogado Origem:"),
                          lkpAdvogadoOrigem, lblOABOrigem, lblUFOrigem, btnPesquisarOrigem,
                          grdProcessosOrigem, lblTotalOrigem));
    lados->addWidget(Lado(QStringLiteral("Destino"), QStringLiteral("Advogado Destino:"),
                          lkpAdvogadoDestino, lblOABDestino, lblUFDestino, btnPesquisarDestino,
                          grdProcessosDestino, lblTotalDestino));
    grdProcessosOrigem->SetDataSource(DsProcessosOrigem);
    grdProcessosDestino->SetDataSource(DsProcessosDestino);

    connect(btnPesquisarOrigem, &QToolButton::clicked, this, [this] { PesquisarOrigemClick(); });
    connect(btnPesquisarDestino, &QToolButton::clicked, this, [this] { PesquisarDestinoClick(); });
    connect(lkpAdvogadoOrigem, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { MostrarOAB(*lkpAdvogadoOrigem, *lblOABOrigem, *lblUFOrigem); });
    connect(lkpAdvogadoDestino, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { MostrarOAB(*lkpAdvogadoDestino, *lblOABDestino, *lblUFDestino); });
    // Wraps a search as a key handler that consumes Enter and lets other keys through. The
    // function is captured by value because the returned handler outlives this parameter.
    const auto enterPesquisa = [](const std::function<void()>& pesquisar) {
        return [pesquisar](QKeyEvent& tecla) {
            if (tecla.type() != QEvent::KeyPress ||
                (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter))
                return false;
            pesquisar();
            return true;
        };
    };
    // The names must equal the object names Lado builds, such as "lkpAdvogado" followed by
    // "Origem".
    Eventos->Registrar({{QStringLiteral("lkpAdvogadoOrigem"), QuandoControle::Tecla,
                         AcaoTecla(enterPesquisa([this] { PesquisarOrigemClick(); }))},
                        {QStringLiteral("lkpAdvogadoDestino"), QuandoControle::Tecla,
                         AcaoTecla(enterPesquisa([this] { PesquisarDestinoClick(); }))}});
}

// Builds one half of the screen. lado, "Origem" or "Destino", ends the object name of each
// control, so "btnPesquisar" gives btnPesquisarOrigem; the panel is returned, and the controls
// used later go out through the reference parameters.
QWidget* TFormTransferirProcessoAdvogado::Lado(const QString& lado, const QString& titulo,
                                               TwwDBLookupCombo*& lookup, QLabel*& oab, QLabel*& uf,
                                               QToolButton*& pesquisar, TwwDBGrid*& grade,
                                               QLabel*& total) {
    auto* painel = new QWidget(AreaCliente);
    painel->setObjectName(QStringLiteral("pnl") + lado);
    auto* grid = new QGridLayout(painel);
    lookup = new TwwDBLookupCombo(painel, QStringLiteral("lkpAdvogado") + lado);
    lookup->LookupField = QStringLiteral("intAdvogadoId");
    lookup->Selected = kColunasAdvogado;
    lookup->setMinimumWidth(260);
    pesquisar = new QToolButton(painel);
    pesquisar->setObjectName(QStringLiteral("btnPesquisar") + lado);
    pesquisar->setText(QStringLiteral("Pesquisar"));
    oab = new QLabel(painel);
    oab->setObjectName(QStringLiteral("lblOAB") + lado);
    uf = new QLabel(painel);
    uf->setObjectName(QStringLiteral("lblUF") + lado);
    grade = new TwwDBGrid(painel, QStringLiteral("grdProcessos") + lado);
    grade->SetSelected(kColunasProcessos);
    total = new QLabel(painel);
    total->setObjectName(QStringLiteral("lblTotal") + lado);

    grid->addWidget(Rotulo(painel, QStringLiteral("lblAdvogado") + lado, titulo), 0, 0, 1, 4);
    grid->addWidget(lookup, 1, 0, 1, 3);
    grid->addWidget(pesquisar, 1, 3);
    grid->addWidget(Rotulo(painel, QStringLiteral("lblTituloOAB") + lado, QStringLiteral("OAB:")),
                    2, 0);
    grid->addWidget(oab, 2, 1);
    grid->addWidget(Rotulo(painel, QStringLiteral("lblTituloUF") + lado, QStringLiteral("UF:")), 2,
                    2);
    grid->addWidget(uf, 2, 3);
    grid->addWidget(
        Rotulo(painel, QStringLiteral("lblProcessos") + lado, QStringLiteral("Processos:")), 3, 0,
        1, 4);
    grid->addWidget(grade, 4, 0, 1, 4);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(
        Rotulo(painel, QStringLiteral("lblTituloTotal") + lado, QStringLiteral("Total:")));
    rodape->addWidget(total);
    grid->addLayout(rodape, 5, 0, 1, 4);
    return painel;
}

void TFormTransferirProcessoAdvogado::FormCreate() {
    TFormBasico::FormCreate();
    LerAdvogados();
}

void TFormTransferirProcessoAdvogado::FormShow() {
    TFormBasico::FormShow();
    InserirClick();
}

void TFormTransferirProcessoAdvogado::LerAdvogados() {
    // Closing first forces a fresh read: a transfer changes which lawyers have links, and the
    // deletion may remove one from both lists. Each query is open before it is handed to its
    // lookup.
    SqlAdvogadoOrigem->Close();
    SqlAdvogadoOrigem->Open();
    lkpAdvogadoOrigem->DefinirConsulta(*SqlAdvogadoOrigem);
    SqlAdvogadoDestino->Close();
    SqlAdvogadoDestino->Open();
    lkpAdvogadoDestino->DefinirConsulta(*SqlAdvogadoDestino);
}

void TFormTransferirProcessoAdvogado::MostrarOAB(const TwwDBLookupCombo& advogado, QLabel& oab,
                                                 QLabel& uf) {
    oab.setText(advogado.ValorDaColuna(QStringLiteral("strOAB")));
    uf.setText(advogado.ValorDaColuna(QStringLiteral("strSigla")));
}

// Closing the queries does more than empty the grids: SalvarClick then sees neither an origin with
// cases nor a destination that was read.
void TFormTransferirProcessoAdvogado::EsvaziarListas() {
    SqlProcessosOrigem->Close();
    SqlProcessosDestino->Close();
    lblTotalOrigem->clear();
    lblTotalDestino->clear();
}

void TFormTransferirProcessoAdvogado::InserirClick() {
    TFormBasico::InserirClick();
    lkpAdvogadoOrigem->SetLookupValue(QString());
    lkpAdvogadoDestino->SetLookupValue(QString());
    EsvaziarListas();
    Apagar->setText(QStringLiteral("&Apagar"));
}

// Returns true when at least one case was found. False covers two outcomes: no lawyer chosen,
// where the query stays closed and the total blank, and a lawyer without cases in the district,
// where the query is open and the total is 0.
bool TFormTransferirProcessoAdvogado::LerProcessos(TADOQuery& processos,
                                                   const TwwDBLookupCombo& advogado,
                                                   QLabel& total) {
    processos.Close();
    total.clear();
    if (advogado.LookupValue().isEmpty()) return false;
    processos.ParamByName("intAdvogadoId") = advogado.LookupValue().toInt();
    processos.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    processos.Open();
    // Counts cases and not links: kSqlProcessos groups by intProcessoId, so a lawyer acting for
    // two parties of one case adds one row.
    total.setText(QString::number(processos.RecordCount()));
    return processos.RecordCount() > 0;
}

void TFormTransferirProcessoAdvogado::PesquisarOrigemClick() {
    // Without this test LerProcessos would return false and the message would speak of a selected
    // lawyer when there is none.
    if (lkpAdvogadoOrigem->LookupValue().isEmpty()) return;
    try {
        if (!LerProcessos(*SqlProcessosOrigem, *lkpAdvogadoOrigem, *lblTotalOrigem))
            MensagemInformacao(QStringLiteral("Não existem processos para o advogado selecionado"));
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
    }
}

// No message for an empty result: a destination without cases is normal, and the open query is
// what SalvarClick looks for.
void TFormTransferirProcessoAdvogado::PesquisarDestinoClick() {
    try {
        LerProcessos(*SqlProcessosDestino, *lkpAdvogadoDestino, *lblTotalDestino);
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
    }
}

void TFormTransferirProcessoAdvogado::SalvarClick() {
    DadosTransferenciaAdvogado dados;
    // Active is tested first so that RecordCount is read from an open query. An origin needs rows,
    // while for the destination it is enough to have been read.
    dados.OrigemComProcessos =
        SqlProcessosOrigem->Active() && SqlProcessosOrigem->RecordCount() != 0;
    dados.DestinoLido = SqlProcessosDestino->Active();
    dados.Origem = lkpAdvogadoOrigem->LookupValue();
    dados.Destino = lkpAdvogadoDestino->LookupValue();
    if (const std::optional<Recusa> recusa = RecusaTransferenciaAdvogado(dados)) {
        MostrarMensagemRecusa(*recusa);
        return;
    }
    if (!Confirmar(QStringLiteral("Deseja Tranferir todos os processos do Advogado Origem para o "
                                  "Advogado Destino"))) {
        InserirClick();
        return;
    }
    // Kept for both procedures, so the lawyer offered for deletion is the one whose cases were
    // moved.
    const int origem = lkpAdvogadoOrigem->LookupValue().toInt();
    // The move commits before anything is asked: a question waiting on the
    // clerk would otherwise hold the lawyer's links of every district locked.
    QString recusa;
    try {
        Transacao transacao(Sessao().Conexao);
        Query transferir(Sessao().Conexao, kSqlTransferir);
        transferir.ParamByName("intAdvogadoOrigem") = origem;
        transferir.ParamByName("intAdvogadoDestino") = lkpAdvogadoDestino->LookupValue().toInt();
        transferir.Open();
        // A refusal is stored and shown after the block, because a message box here would keep the
        // transaction open until the clerk answers. Confirmar is skipped, so this branch commits
        // nothing.
        if (transferir.FieldByName("erro").AsInteger() != 0)
            recusa = transferir.FieldByName("MSG").AsString();
        else
            transacao.Confirmar();
    } catch (const std::exception& erro) {
        // The block has been left by the time this runs, so the transaction object is already
        // destroyed and does not wait on the message.
        MensagemErro(MensagemDaExcecao(erro));
        return;
    }
    if (!recusa.isEmpty()) {
        MensagemInformacao(recusa);
        return;
    }
    // From here on the move is committed: an error below does not undo it, and the code still goes
    // on to reset the lists. Both lists are read again so that the clerk sees the result before
    // being asked.
    try {
        LerProcessos(*SqlProcessosOrigem, *lkpAdvogadoOrigem, *lblTotalOrigem);
        LerProcessos(*SqlProcessosDestino, *lkpAdvogadoDestino, *lblTotalDestino);
        if (Confirmar(QStringLiteral("Transferência realizada com sucesso!\r\rDeseja excluir o "
                                     "Advogado Origem?"))) {
            // Its own short transaction: the procedure locks the origin and
            // deletes it only while no link of any district names it.
            Transacao transacao(Sessao().Conexao);
            Query excluir(Sessao().Conexao, kSqlExcluirOrigem);
            excluir.ParamByName("intAdvogadoOrigem") = origem;
            excluir.Open();
            transacao.Confirmar();
        }
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
    }
    // Reached whether the deletion was done, declined or failed, and leaves both lists closed for
    // the next transfer.
    EsvaziarListas();
    try {
        // The lookup values are noted before LerAdvogados reopens the queries behind them and are
        // put back once both are read.
        const QString destino = lkpAdvogadoDestino->LookupValue();
        const QString origemAtual = lkpAdvogadoOrigem->LookupValue();
        LerAdvogados();
        lkpAdvogadoDestino->SetLookupValue(destino);
        lkpAdvogadoOrigem->SetLookupValue(origemAtual);
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
    }
}
