/*
 * Lets the user look up a case by either of two numberings and hands back the keys of the row
 * picked. EscolherProcessoJuizado runs the dialog modally; a search, started by the button or by
 * the number entry itself, swaps the statement of sqlBusca and opens it again. Moving to a row
 * copies its keys into Comarca and Processo, so these follow the grid before anything is chosen.
 * The private flag escolhido_ tells a real choice from a mere look: a double click or Enter sets
 * it, a new search or "Fechar" clears it.
 */
#include "intake/FormBuscaProcessoJE.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "records/BuscaProcesso.h"

namespace busca_recurso {

// Small-claims cases in either active state (a new case is in state 1):
// of competence 21 or 22, or of the natures of the former small-claims
// courts. No district condition: an appeal comes from any district.
#define LUMORAPG_BUSCA_RECURSO                                                                 \
    "select p.intProcessoId, p.strNumeroUnico,"                                                \
    "       coalesce(p.strCompetencia, p.strNatureza) as strCompetencia,"                      \
    "       coalesce(p.strClasseCNJ, p.strTipoAcao) as strClasseCNJDescricao,"                 \
    "       p.strSetor, p.strVara, p.strCartorio, p.strProcessoStatus as strPSH,"              \
    "       p.strProcessoFase, p.intMunicipioComarcaId, p.strMunicipioComarca as strMunicipio" \
    "  from viewProcesso p"                                                                    \
    " where p.intProcessoStatusId in (1, 2)"                                                   \
    "   and (p.intCompetenciaId in (21, 22) or p.intNaturezaId in (15, 16, 20, 26))"

// The tail starts with spaces because the compiler joins adjacent literals as they are. Both
// statements name their parameter processo, so btPesquisarClick binds the same name in either
// mode: here as text, in the statement below as an integer, since it is compared with the case id.
const QString kSqlPorNumeroUnico = QStringLiteral(
    LUMORAPG_BUSCA_RECURSO "   and p.strNumeroUnico = :processo order by p.intMunicipioComarcaId");
const QString kSqlPorNumeroAntigo = QStringLiteral(
    LUMORAPG_BUSCA_RECURSO "   and p.intProcessoId = :processo order by p.intMunicipioComarcaId");

#undef LUMORAPG_BUSCA_RECURSO

}  // namespace busca_recurso

namespace {

// The origin unit of the session's court (of its registry office, when the
// session has one).
const QString kSqlUnidadeOrigem = QStringLiteral(
    "select v.intUnidadeOrigemId from tblVara v"
    " where v.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and (:intCartorioId <= 0 or v.intVaraId in (select vc.intVaraId from tblVaraCartorio vc"
    "        where vc.intCartorioId = :intCartorioId"
    "          and vc.intMunicipioComarcaId = v.intMunicipioComarcaId))"
    " order by v.intVaraId limit 1");

QPushButton* Botao(QWidget* pai, const QString& nome, const QString& texto) {
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(nome);
    return botao;
}

// The part's text with zeros before it up to its length.
QString Parte(const TEdit* edit, int tamanho) {
    // rightJustified pads but does not cut: "123" to length 7 gives "0000123", while a text
    // already longer than the length is kept whole.
    return edit->text().trimmed().rightJustified(tamanho, u'0');
}

}  // namespace

TFormBuscaProcessoJE::TFormBuscaProcessoJE(QWidget* dono) : TFormModelo(dono) {
    setWindowTitle(QStringLiteral("Busca por Processos de Juizados para Recurso"));
    Titulo->setText(QStringLiteral("Escolher Processo de Juizados"));
    resize(1100, 600);
    sqlBusca = new TADOQuery(this, QStringLiteral("sqlBusca"), Sessao().Conexao,
                             busca_recurso::kSqlPorNumeroUnico);
    sqlBusca->Tag = 1;
    dsBusca = new TDataSource(this, QStringLiteral("dsBusca"), sqlBusca);
    sqlBusca->AfterScroll = [this](TADOQuery&) { sqlBuscaAfterScroll(); };
    CriarControles();
}

void TFormBuscaProcessoJE::CriarControles() {
    auto* layout = new QVBoxLayout(AreaCliente);
    pgBusca = new QTabWidget(AreaCliente);
    pgBusca->setObjectName(QStringLiteral("pgBusca"));
    auto* tabNumero = new QWidget(pgBusca);
    tabNumero->setObjectName(QStringLiteral("tabNumero"));
    auto* numero = new QHBoxLayout(tabNumero);
    numero->addWidget(
        Rotulo(tabNumero, QStringLiteral("lblNumero"), QStringLiteral("Número do processo")));
    pnlBuscaProcesso = new QFrame(tabNumero);
    pnlBuscaProcesso->setObjectName(QStringLiteral("pnlBuscaProcesso"));
    pnlBuscaProcesso->setFixedSize(230, 50);
    const auto parte = [this](const char* nome) {
        return new TEdit(pnlBuscaProcesso, QString::fromLatin1(nome));
    };
    edtNumero = parte("edtNumero");
    edtDV = parte("edtDV");
    edtAno = parte("edtAno");
    edtJ = parte("edtJ");
    edtTR = parte("edtTR");
    edtSequencial = parte("edtSequencial");
    edtNumeroAntigo = parte("edtNumeroAntigo");
    edtLeitor = parte("edtLeitor");
    numero->addWidget(pnlBuscaProcesso);
    btnNumeroAntigo =
        Botao(tabNumero, QStringLiteral("btnNumeroAntigo"), QStringLiteral("Nº Antigo (F2)"));
    btnNumeroAntigo->setToolTip(
        QStringLiteral("Pesquisar pela numeração Anterior (Simplificada ) - [F2]"));
    btnNumeracaoUnica =
        Botao(tabNumero, QStringLiteral("btnNumeracaoUnica"), QStringLiteral("Nº Único (F3)"));
    btnNumeracaoUnica->setToolTip(QStringLiteral("Pesquisar pela numeração  Única - [F3]"));
    btPesquisar = Botao(tabNumero, QStringLiteral("btPesquisar"), QStringLiteral("Pesquisar"));
    Button1 = Botao(tabNumero, QStringLiteral("Button1"), QStringLiteral("Fechar"));
    numero->addWidget(btnNumeroAntigo);
    numero->addWidget(btnNumeracaoUnica);
    numero->addWidget(btPesquisar);
    numero->addWidget(Button1);
    numero->addWidget(Rotulo(tabNumero, QStringLiteral("lblLeitor"),
                             QStringLiteral("F7 para usar leitor de código")));
    numero->addStretch(1);
    pgBusca->addTab(tabNumero, QStringLiteral("Por número"));
    pgBusca->setFixedHeight(100);
    layout->addWidget(pgBusca);

    gridResultado = new TwwDBGrid(AreaCliente, QStringLiteral("gridResultado"));
    gridResultado->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridResultado->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridResultado->SetSelected(
        {QStringLiteral("intprocessoid\t10\tProcesso"),
         QStringLiteral("strNumeroUnico\t25\tNúmero Único"),
         QStringLiteral("strMunicipio\t40\tJuizado de Origem"),
         QStringLiteral("strPSH\t40\tStatus"), QStringLiteral("strSetor\t40\tSetor"),
         QStringLiteral("strCartorio\t40\tCartorio"), QStringLiteral("strVara\t40\tVara"),
         QStringLiteral("strCompetencia\t40\tCompetência/Natureza"),
         QStringLiteral("strClasseCNJDescricao\t100\tClasse CNJ/Tipo da Ação")});
    gridResultado->SetDataSource(dsBusca);
    layout->addWidget(gridResultado, 1);
    lbQtProcessos = Rotulo(AreaCliente, QStringLiteral("lbQtProcessos"), QString());
    layout->addWidget(lbQtProcessos);

    connect(btPesquisar, &QPushButton::clicked, this, [this] { btPesquisarClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // BuscaProcesso is still null when these connections are made. The handlers read the member at
    // the click, and both FormShow and EscolherProcessoJuizado fill it before the user can press a
    // button.
    connect(btnNumeroAntigo, &QPushButton::clicked, this,
            [this] { BuscaProcesso->SetModoNumeracao(TBuscaProcesso::ModoNumeroAntigo); });
    connect(btnNumeracaoUnica, &QPushButton::clicked, this,
            [this] { BuscaProcesso->SetModoNumeracao(TBuscaProcesso::ModoNumeroUnico); });
    connect(gridResultado, &QAbstractItemView::doubleClicked, this,
            [this] { FecharSeEscolhido(); });
    connect(gridResultado, &TwwDBGrid::TeclaPressionada, this,
            [this](int tecla, Qt::KeyboardModifiers) {
                if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) FecharSeEscolhido();
            });
}

void TFormBuscaProcessoJE::PrepararBusca() {
    const TSessao& sessao = Sessao();
    // A query local to this method, gone at its end. With a CartorioId of 0 or less the registry
    // condition drops out and the district's court with the lowest intVaraId supplies the unit;
    // with one above 0, the lowest among that office's courts does.
    TADOQuery unidade(this, QStringLiteral("sqlUnidadeOrigem"), Sessao().Conexao,
                      kSqlUnidadeOrigem);
    unidade.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    unidade.ParamByName("intCartorioId") = sessao.CartorioId;
    unidade.Open();
    BuscaProcesso = new TBuscaProcesso(this);
    BuscaProcesso->UnidadeOrigemPadrao =
        unidade.IsEmpty() ? 0 : unidade.FieldByName(u"intUnidadeOrigemId").AsInteger();
    BuscaProcesso->SetPainel(pnlBuscaProcesso);
    // The names cross here: edtNumero carries the sequential part, and edtSequencial, further
    // down, goes in as the origin unit. btPesquisarClick composes the number in the same sense.
    BuscaProcesso->SetEditSequencial(edtNumero);
    BuscaProcesso->SetEditDV(edtDV);
    BuscaProcesso->SetEditAno(edtAno);
    BuscaProcesso->SetEditJ(edtJ);
    BuscaProcesso->SetEditTR(edtTR);
    BuscaProcesso->SetEditUO(edtSequencial);
    BuscaProcesso->SetEditNumeroAntigo(edtNumeroAntigo);
    BuscaProcesso->SetEditLeitor(edtLeitor);
    // The number entry can start a search itself through this callback, which ends in the same
    // btPesquisarClick as the button.
    BuscaProcesso->OnPesquisar = [this](TBuscaProcesso&) { PesquisarNumeroCompleto(); };
    BuscaProcesso->OnModoAlterado = [](TBuscaProcesso&) {};
}

bool TFormBuscaProcessoJE::EscolherProcessoJuizado() {
    // Made once and kept, so a second use of the same form object reuses the entry; FormShow makes
    // the same test for a form shown without this method.
    if (!BuscaProcesso) PrepararBusca();
    BuscaProcesso->SetModoNumeracao(TBuscaProcesso::ModoNumeroUnico);
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
    // All three conditions count. The keys alone are filled as soon as a search finds a row, and
    // the flag alone is set by Enter on an empty grid, where the keys are 0.
    return escolhido_ && Comarca > 0 && Processo > 0;
}

void TFormBuscaProcessoJE::FormShow() {
    TFormModelo::FormShow();
    if (!BuscaProcesso) PrepararBusca();
    BuscaProcesso->Ativar();
}

void TFormBuscaProcessoJE::PesquisarNumeroCompleto() {
    if (BuscaProcesso->GetNumeroProcesso().isEmpty()) return;
    btPesquisar->setFocus();
    btPesquisarClick();
    // btPesquisarClick marks the search only after opening the query. Its early returns, on a
    // blank part or an invalid old number, skip that, so the mark is made here as well.
    BuscaProcesso->MarcarPesquisaRealizada();
}

// The unique number is compared as the cases keep it, written in full; the
// old number is the case id, and what is no id finds nothing.
void TFormBuscaProcessoJE::btPesquisarClick() {
    // The former result is dropped before any check, so a refused or incomplete number leaves no
    // rows and both keys at 0 rather than the previous case.
    escolhido_ = false;
    sqlBusca->Close();
    lbQtProcessos->clear();
    LimparEscolha();
    const int modo = BuscaProcesso->ModoNumeracao();
    if (modo == TBuscaProcesso::ModoNumeroAntigo) {
        // At most nine digits: 999999999 still fits a 32-bit int, whereas ten digits may not, and
        // toInt would then give 0. An empty text fails the match too.
        static const QRegularExpression kId(QStringLiteral("^[0-9]{1,9}$"));
        const QString antigo = BuscaProcesso->GetNumeroProcesso().trimmed();
        if (!kId.match(antigo).hasMatch()) {
            MensagemInformacao(QStringLiteral("Número de processo inválido!"));
            edtNumeroAntigo->setFocus();
            return;
        }
        sqlBusca->setSql(busca_recurso::kSqlPorNumeroAntigo);
        sqlBusca->ParamByName("processo") = antigo.toInt();
    } else {
        for (const TEdit* parte : {edtNumero, edtDV, edtAno, edtJ, edtTR, edtSequencial}) {
            if (parte->text().trimmed().isEmpty()) return;  // nothing to look up yet
        }
        // Parts 123, 4, 2020, 8, 5 and 1 become "0000123-04.2020.8.05.0001". The six texts go into
        // one arg call, which replaces the places in one pass, so a percent sign typed in a part
        // is not taken for a place.
        const QString numero = QStringLiteral("%1-%2.%3.%4.%5.%6")
                                   .arg(Parte(edtNumero, 7), Parte(edtDV, 2), Parte(edtAno, 4),
                                        Parte(edtJ, 1), Parte(edtTR, 2), Parte(edtSequencial, 4));
        sqlBusca->setSql(busca_recurso::kSqlPorNumeroUnico);
        sqlBusca->ParamByName("processo") = numero;
    }
    sqlBusca->Open();
    BuscaProcesso->SetModoNumeracao(modo);
    BuscaProcesso->MarcarPesquisaRealizada();
    // With no rows the counter stays blank, the keys stay 0 and the focus is not moved.
    if (sqlBusca->RecordCount() > 0) {
        lbQtProcessos->setText(QStringLiteral("%1 ocorrências").arg(sqlBusca->RecordCount()));
        sqlBusca->First();
        // Called directly so the keys are those of the first row whether or not First raises
        // AfterScroll.
        sqlBuscaAfterScroll();
        gridResultado->setFocus();
    }
}

void TFormBuscaProcessoJE::sqlBuscaAfterScroll() {
    if (!sqlBusca->Active() || sqlBusca->IsEmpty()) return;
    Comarca = sqlBusca->FieldByName(u"intMunicipioComarcaId").AsInteger();
    Processo = sqlBusca->FieldByName(u"intProcessoId").AsInteger();
}

void TFormBuscaProcessoJE::FecharSeEscolhido() {
    // Set before the row test; with no rows the dialog stays open, and the next search clears the
    // flag again.
    escolhido_ = true;
    if (sqlBusca->Active() && sqlBusca->RecordCount() > 0) Close();
}

void TFormBuscaProcessoJE::LimparEscolha() {
    Comarca = 0;
    Processo = 0;
}

void TFormBuscaProcessoJE::Button1Click() {
    // Cleared although a row may be current, so that EscolherProcessoJuizado returns false and a
    // caller reading the keys finds 0.
    LimparEscolha();
    escolhido_ = false;
    Close();
}
