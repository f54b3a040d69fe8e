/*
 * Shows one case's last distribution with its payment slip, and saves the chosen judge, clerk,
 * bailiff, dates, motive and slip through a single database function. Carregar must come before
 * Salvar: it empties the page, keeps the case and distribution ids that the save sends, and fills
 * the lists before choosing values in them. Leaving the slip number runs a lookup whose verdict
 * stays in shared flags, together with the number and the internet mark it was made for. Salvar
 * accepts a required slip only while that verdict still matches the screen, and looks the number
 * up itself otherwise.
 */
#include "intake/AbaUltimaDistribuicaoProcesso.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "costs/Boletos.h"
#include "framework/ControlesDados.h"
#include "framework/FormatosSessao.h"
#include "framework/Sessao.h"
#include "framework/VerificacoesBoleto.h"
#include "intake/UltimaDistribuicaoRegras.h"
#include "intake/ValidadorNumeroBoleto.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

// The case is sought by id and district together. An id that belongs to another district finds no
// row, and Carregar then goes on with no legal aid and competence 0.
const QString kSqlProcesso = QStringLiteral(
    "select p.bolAssistenciaJudiciaria, p.intCompetenciaId"
    "  from tblProcesso p"
    " where p.intProcessoId = :intProcessoId and p.intMunicipioComarcaId = :intMunicipioComarcaId");

// No condition on the court's state: this list turns the stored court id into a name, so it has to
// include courts that may no longer take cases.
const QString kSqlVaras = QStringLiteral(
    "select intVaraId, strVara from tblVara"
    " where intMunicipioComarcaId = :intMunicipioComarcaId order by strVara");

const QString kSqlCartorios = QStringLiteral(
    "select intCartorioId, strCartorio from tblCartorio"
    " where intMunicipioComarcaId = :intMunicipioComarcaId order by strCartorio");

// Judges are listed without a district, so this is the one list query that takes no parameter.
const QString kSqlJuizes =
    QStringLiteral("select intJuizId, strJuiz from tblJuiz order by strJuiz");

// The case's last distribution: the one its reference row names.
const QString kSqlUltimaDistribuicao = QStringLiteral(
    "select d.intDistribuicaoId, d.dtaDistribuicao, d.intVaraId, d.intCartorioId,"
    "       d.intOficialJusticaId, d.intJuizId, d.dtaDesignada, d.intEscrivaoId,"
    "       d.intTipoDistribuicaoId, d.strMotivo, d.intProcessoReferenciaId,"
    "       case when d.bolRedistribuicaoNormal = 'S' and d.bolDistribuicaoOuRedistribuicao = 'D'"
    "            then 'Distribuição Normal'"
    "            when d.bolRedistribuicaoNormal = 'S' then 'Redistribuição Normal'"
    "            else 'Redistribuição por Erro' end as bolRedistribuicaoNormal,"
    "       case when d.bolDistribuicaoOuRedistribuicao = 'D' then 'Distribuição'"
    "            else 'Redistribuição' end as bolDistribuicaoOuRedistribuicao,"
    "       v.strTipoDistribuicao, v.strVara, v.strCartorio, v.strJuiz, v.strNumeroUnico,"
    "       r.strNumeroUnico as strNumeroUnicoReferencia"
    "  from tblProcessoReferencia pr"
    "  join tblDistribuicao d"
    "    on d.intDistribuicaoId = pr.intDistribuicaoId"
    "   and d.intMunicipioComarcaId = pr.intMunicipioComarcaId"
    "  join viewProcesso v"
    "    on v.intProcessoId = pr.intProcessoId and v.intMunicipioComarcaId = pr.intMunicipioComarcaId"
    "  left join tblProcesso r"
    "    on r.intProcessoId = d.intProcessoReferenciaId"
    "   and r.intMunicipioComarcaId = d.intMunicipioComarcaId"
    " where pr.intProcessoId = :intProcessoId and pr.intMunicipioComarcaId = :intMunicipioComarcaId");

// Clerks and bailiffs attached today to the registry office in the district.
const QString kSqlEscrivaes = QStringLiteral(
    "select distinct e.intEscrivaoId, e.strEscrivao"
    "  from tblCartorioEscrivao ce"
    "  join tblEscrivao e on e.intEscrivaoId = ce.intEscrivaoId"
    " where ce.intCartorioId = :intCartorioId and ce.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and (ce.dtaInicio is null or ce.dtaInicio::date <= current_date)"
    "   and (ce.dtaTermino is null or ce.dtaTermino::date >= current_date)"
    " order by e.strEscrivao");

// A missing start or end date leaves that side open. The cast to date drops the hour, so an
// attachment ending today at 09:00 still counts at 15:00. "distinct" keeps a bailiff with two
// overlapping attachments from appearing twice.
const QString kSqlOficiais = QStringLiteral(
    "select distinct o.intOficialJusticaId, o.strOficialJustica"
    "  from tblCartorioOficialJustica co"
    "  join tblOficialJustica o on o.intOficialJusticaId = co.intOficialJusticaId"
    " where co.intCartorioId = :intCartorioId and co.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and (co.dtaInicio is null or co.dtaInicio::date <= current_date)"
    "   and (co.dtaTermino is null or co.dtaTermino::date >= current_date)"
    " order by o.strOficialJustica");

// The inner join gives no row for a case without a slip, which Carregar takes as "no slip yet".
// The number is cast to text because the helpers that find its type and add its digit work on
// text.
const QString kSqlBoletoProcesso = QStringLiteral(
    "select b.intBoletoId, b.intNumeroBoleto::text as strNumeroBoleto, b.dtaPagamento,"
    "       b.monValorBoleto, b.bolInternet"
    "  from tblProcesso p"
    "  join tblBoleto b"
    "    on b.intBoletoId = p.intBoletoId and b.intMunicipioComarcaId = p.intMunicipioComarcaId"
    " where p.intProcessoId = :intProcessoId and p.intMunicipioComarcaId = :intMunicipioComarcaId");

// Any slip of the district with the number, cancelled ones included.
const QString kSqlBoletoDaComarca = QStringLiteral(
    "select count(*) from tblBoleto"
    " where intMunicipioComarcaId = :intMunicipioComarcaId and intNumeroBoleto = :intNumeroBoleto");

// Changes the distribution, the legal aid and the slip in one call, and answers with a row that
// Salvar reads: erro (0 when saved), MSG and intBoletoId. Optional values are sent as null, not as
// 0 or empty text.
const QString kSqlSalvar = QStringLiteral(
    "select * from sp_SalvarUltimaDistribuicao(:intProcessoId, :intMunicipioComarcaId,"
    " :intDistribuicaoId, :intJuizId, :intEscrivaoId, :intOficialJusticaId, :dtaDesignada,"
    " :strMotivo, :bolRetirarAssistencia, :intNumeroBoletoInternet, :dtaPagamento,"
    " :monValorBoleto, :intBoletoId)");

// Refusal for a slip marked as internet, whose number must be new to the district; the next
// message is for the other slips, whose number may exist but not under another case.
const QString kBoletoJaCadastrado =
    QStringLiteral("Boleto já cadastrado ou vinculado a outro processo.");
const QString kBoletoDeOutroProcesso =
    QStringLiteral("O número de boleto informado já está cadastrado para outro processo.");

// Columns and titles are paired by position, so both lists must change together. The first column
// also serves as the test of whether a lookup result carries cost items at all.
const QStringList kColunasCustas{QStringLiteral("strTipoCustas"),
                                 QStringLiteral("monCustasDiscriminacao")};
const QStringList kTitulosCustas{QStringLiteral("Tipo Custas"),
                                 QStringLiteral("Valor Tipo Custas")};

// The lookup lists take and return their values as text, so ids are read this way too.
QString TextoDe(const Query& consulta, const char* campo) {
    return consulta.FieldByName(campo).AsString();
}

// The query's parameters must be set before the call, because it is opened here.
void Preencher(TwwDBLookupCombo* lista, Query& consulta) {
    consulta.Open();
    lista->DefinirConsulta(consulta);
}

}  // namespace

// Runs a handler once the focus has left a control (and the move is complete, so the handler
// may put the focus back).
class TAbaUltimaDistribuicaoProcesso::Saida final : public QObject {
  public:
    // The watched control becomes the parent, so the filter is deleted with it and nobody has to
    // keep the pointer that "new" returns.
    Saida(QWidget* controle, std::function<void()> acao)
        : QObject(controle), acao_(std::move(acao)) {
        controle->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* evento) override {
        // A zero delay queues the action until the current focus change has been processed.
        // Passing this object as context drops a queued call if the control is destroyed first. Qt
        // also sends FocusOut when the whole window loses activation, so an action may run again
        // over unchanged text.
        if (evento->type() == QEvent::FocusOut) QTimer::singleShot(0, this, acao_);
        // The event is only observed; returning true would keep it from the control, which needs
        // it for its own focus handling.
        return false;
    }

  private:
    std::function<void()> acao_;
};

// ---------------------------------------------------------------- building

TAbaUltimaDistribuicaoProcesso::TAbaUltimaDistribuicaoProcesso(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("AbaUltimaDistribuicaoProcesso"));
    // The controls have to exist before Limpar, which writes to nearly all of them.
    Montar();
    Limpar();
}

TAbaUltimaDistribuicaoProcesso::~TAbaUltimaDistribuicaoProcesso() = default;

// Every control gets a Qt parent, so the members are plain pointers that are never deleted by
// hand. Signals are connected at the end, after the starting values are set, so building the page
// runs no handler by accident.
void TAbaUltimaDistribuicaoProcesso::Montar() {
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);

    auto* distribuicao = new QGroupBox(QStringLiteral("Última Distribuição"), this);
    distribuicao->setObjectName(QStringLiteral("gbUltimaDistribuicao"));
    auto* grade = new QGridLayout(distribuicao);
    const auto rotulo = [distribuicao](const QString& texto) {
        return new QLabel(texto, distribuicao);
    };
    const auto somenteLeitura = [distribuicao](const QString& nome) {
        auto* edit = new TwwDBEdit(distribuicao, nome);
        edit->setReadOnly(true);
        return edit;
    };
    const auto lista = [distribuicao](const QString& nome, const QString& chave,
                                      const QString& coluna, const QString& titulo) {
        auto* combo = new TwwDBLookupCombo(distribuicao, nome);
        combo->LookupField = chave;
        // Field and title are joined by tabs in one entry: for the court list it reads
        // "strVara\t40\tVara". The key given in LookupField is what SetLookupValue and LookupValue
        // deal in, not the name on screen.
        combo->Selected = {coluna + QStringLiteral("\t40\t") + titulo};
        combo->setMinimumWidth(200);
        return combo;
    };
    dtaDistribuicao = somenteLeitura(QStringLiteral("dtaDistribuicao"));
    strTipoDistribuicao = somenteLeitura(QStringLiteral("strTipoDistribuicao"));
    cmbVara = lista(QStringLiteral("cmbVara"), QStringLiteral("intVaraId"),
                    QStringLiteral("strVara"), QStringLiteral("Vara"));
    // Court and office are display only: Salvar sends neither of them.
    cmbVara->setEnabled(false);
    cmbCartorio = lista(QStringLiteral("cmbCartorio"), QStringLiteral("intCartorioId"),
                        QStringLiteral("strCartorio"), QStringLiteral("Cartório"));
    cmbCartorio->setEnabled(false);
    cmbJuiz = lista(QStringLiteral("cmbJuiz"), QStringLiteral("intJuizId"),
                    QStringLiteral("strJuiz"), QStringLiteral("Juiz"));
    cmbEscrivao = lista(QStringLiteral("cmbEscrivao"), QStringLiteral("intEscrivaoId"),
                        QStringLiteral("strEscrivao"), QStringLiteral("Escrivão"));
    cmbOficialJustica =
        lista(QStringLiteral("cmbOficialJustica"), QStringLiteral("intOficialJusticaId"),
              QStringLiteral("strOficialJustica"), QStringLiteral("Oficial Justiça"));
    bolDistribuicaoOuRedistribuicao =
        somenteLeitura(QStringLiteral("bolDistribuicaoOuRedistribuicao"));
    bolRedistribuicaoNormal = somenteLeitura(QStringLiteral("bolRedistribuicaoNormal"));
    strProcessoReferencia = somenteLeitura(QStringLiteral("strProcessoReferencia"));
    dtaDesignada = new TwwDBDateTimePicker(distribuicao, QStringLiteral("dtaDesignada"));
    dtaDesignada->DisplayFormat = QStringLiteral("dd/MM/yyyy hh:mm:ss");
    dtaDesignada->setToolTip(QStringLiteral("(ex: 01/01/2024 14:30:00)"));
    strMotivo = new TwwDBRichEdit(distribuicao, QStringLiteral("strMotivo"));
    // Pasted text loses its formatting, in line with the save, which takes the plain text.
    strMotivo->setAcceptRichText(false);
    strMotivo->setFixedHeight(52);

    // Three captioned fields a row, so that the page fits under the case's
    // header on the clerks' screen without scrolling.
    const auto campo = [&](int linha, int par, const QString& texto, QWidget* controle) {
        // Pair n takes grid columns 2n and 2n+1: the third field of a row (par 2) has its caption
        // in column 4 and its control in column 5.
        grade->addWidget(rotulo(texto), linha, par * 2);
        grade->addWidget(controle, linha, par * 2 + 1);
    };
    auto* tipo = new QWidget(distribuicao);
    auto* tipoLinha = new QHBoxLayout(tipo);
    tipoLinha->setContentsMargins(0, 0, 0, 0);
    tipoLinha->addWidget(bolDistribuicaoOuRedistribuicao);
    tipoLinha->addWidget(bolRedistribuicaoNormal);
    campo(0, 0, QStringLiteral("Data:"), dtaDistribuicao);
    campo(0, 1, QStringLiteral("Tipo Distribuição:"), strTipoDistribuicao);
    campo(0, 2, QStringLiteral("Distrib./Redistrib.:"), tipo);
    campo(1, 0, QStringLiteral("Vara:"), cmbVara);
    campo(1, 1, QStringLiteral("Cartório:"), cmbCartorio);
    campo(1, 2, QStringLiteral("Processo Referência:"), strProcessoReferencia);
    campo(2, 0, QStringLiteral("Juiz:"), cmbJuiz);
    campo(2, 1, QStringLiteral("Escrivão:"), cmbEscrivao);
    campo(2, 2, QStringLiteral("Oficial Justiça:"), cmbOficialJustica);
    campo(3, 0, QStringLiteral("Data Designada:"), dtaDesignada);
    grade->addWidget(rotulo(QStringLiteral("Motivo:")), 3, 2, Qt::AlignTop);
    // The motive spans columns 3 to 5, the room of the second field and the whole third pair, so
    // nothing else may be placed in that row.
    grade->addWidget(strMotivo, 3, 3, 1, 3);
    // The odd columns hold the controls; they share the spare width while the captions keep their
    // own size.
    for (int c : {1, 3, 5}) grade->setColumnStretch(c, 1);
    coluna->addWidget(distribuicao);

    auto* boleto = new QGroupBox(QStringLiteral("Boleto"), this);
    boleto->setObjectName(QStringLiteral("gbBoleto"));
    auto* linhas = new QVBoxLayout(boleto);
    auto* linha1 = new QHBoxLayout;
    chkAssistenciaJudiciaria = new TCheckBox(boleto, QStringLiteral("chkAssistenciaJudiciaria"),
                                             QStringLiteral("Assistência Judiciária?"));
    chkBoletoInternet = new TCheckBox(boleto, QStringLiteral("chkBoletoInternet"),
                                      QStringLiteral("Boleto Internet"));
    rdgTipoBoleto =
        new TwwRadioGroup(boleto, QStringLiteral("rdgTipoBoleto"), QStringLiteral("Tipo Boleto:"));
    // The order matters: the item index is what DigitosDoTipoBoleto turns into a number of digits
    // and what TipoDoNumeroBoleto returns for a stored number.
    rdgTipoBoleto->SetItems({QStringLiteral("11 Números"), QStringLiteral("17 Números")});
    rdgTipoBoleto->SetItemIndex(0);
    rdgTipoBoleto->SetEmLinha(true);
    edtNumeroBoleto = new TwwDBEdit(boleto, QStringLiteral("edtNumeroBoleto"));
    dtaPagamentoBoleto = new TwwDBDateTimePicker(boleto, QStringLiteral("dtaPagamentoBoleto"));
    dtaPagamentoBoleto->setToolTip(QStringLiteral("(ex: 01/01/1900)"));
    dtaPagamentoBoleto->setFixedWidth(110);
    edtValorBoleto = new TwwDBEdit(boleto, QStringLiteral("edtValorBoleto"));
    edtValorBoleto->setFixedWidth(110);
    linha1->addWidget(chkAssistenciaJudiciaria);
    linha1->addWidget(chkBoletoInternet);
    linha1->addWidget(rdgTipoBoleto);
    linha1->addStretch(1);
    linhas->addLayout(linha1);
    auto* linha2 = new QHBoxLayout;
    linha2->addWidget(new QLabel(QStringLiteral("No. Boleto: "), boleto));
    linha2->addWidget(edtNumeroBoleto);
    linha2->addWidget(new QLabel(QStringLiteral("Data Pagto:"), boleto));
    linha2->addWidget(dtaPagamentoBoleto);
    linha2->addWidget(new QLabel(QStringLiteral("Valor do Boleto (R$):"), boleto));
    linha2->addWidget(edtValorBoleto);
    linha2->addStretch(1);
    btnSalvarUltimaDistribuicao =
        new QPushButton(QStringLiteral("Salvar Dados da Última Distribuição"), this);
    btnSalvarUltimaDistribuicao->setObjectName(QStringLiteral("btnSalvarUltimaDistribuicao"));
    linha2->addWidget(btnSalvarUltimaDistribuicao);
    linhas->addLayout(linha2);
    grdCustas = new QTableView(boleto);
    grdCustas->setObjectName(QStringLiteral("grdCustas"));
    grdCustas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCustas->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCustas->horizontalHeader()->setStretchLastSection(true);
    grdCustas->setMinimumHeight(60);
    // The model starts with no data set; each slip lookup attaches SqlCustas to it or detaches it.
    modeloCustas_ = new DataSetMemoriaModel(grdCustas);
    grdCustas->setModel(modeloCustas_);
    linhas->addWidget(grdCustas, 1);
    coluna->addWidget(boleto, 1);

    for (QRadioButton* item : rdgTipoBoleto->findChildren<QRadioButton*>())
        connect(item, &QRadioButton::toggled, this, [this](bool marcado) {
            // Changing the type toggles two buttons, one off and one on; reacting only to the one
            // switched on runs the handler once per change.
            if (marcado) rdgTipoBoletoClick();
        });
    // "clicked" comes from the user alone. Limpar and Carregar tick this box by code, and with
    // "toggled" they would run the handler and upset the enabled state they are setting.
    connect(chkAssistenciaJudiciaria, &QCheckBox::clicked, this,
            [this] { chkAssistenciaJudiciariaClick(); });
    // "textEdited" is not sent for setText, so the correction below does not call itself again.
    connect(edtValorBoleto, &QLineEdit::textEdited, this, [this](const QString& texto) {
        // The decimal comma is what the clerk means with a point.
        if (!texto.contains(u'.')) return;
        // setText moves the cursor to the end. One character replaces one character, so the saved
        // position still fits: "12.5" with the cursor after the point becomes "12,5" with the
        // cursor after the comma.
        const int posicao = edtValorBoleto->cursorPosition();
        edtValorBoleto->setText(QString(texto).replace(u'.', u','));
        edtValorBoleto->setCursorPosition(posicao);
    });
    new Saida(edtNumeroBoleto, [this] {
        // The save that took the focus has just looked the number up.
        const bool consultado = consultadoAoSalvar_ == edtNumeroBoleto->text().trimmed();
        // The remembered number silences one exit only; leaving the field again later repeats the
        // lookup. An empty field equals the cleared memory and is skipped too, which changes
        // nothing because the lookup ignores an empty number.
        consultadoAoSalvar_.clear();
        if (!consultado) edtNumeroBoletoExit();
    });
    new Saida(edtValorBoleto, [this] { edtValorBoletoExit(); });
    new Saida(dtaPagamentoBoleto, [this] { dtaPagamentoBoletoExit(); });
    connect(btnSalvarUltimaDistribuicao, &QPushButton::clicked, this, [this] { Salvar(); });

    // The starting type was set before the signals were connected, so the first validator and
    // field width are installed by this direct call.
    rdgTipoBoletoClick();
}

// ---------------------------------------------------------------- loading

void TAbaUltimaDistribuicaoProcesso::Limpar() {
    // Ids of 0 mean that no case and no distribution are loaded. Every value that belongs to one
    // case is reset here, so nothing of the previous case can reach the next save.
    processoId_ = 0;
    distribuicaoId_ = 0;
    assistenciaDoProcesso_ = false;
    for (TwwDBEdit* edit :
         {dtaDistribuicao, strTipoDistribuicao, bolDistribuicaoOuRedistribuicao,
          bolRedistribuicaoNormal, strProcessoReferencia, edtNumeroBoleto, edtValorBoleto})
        edit->clear();
    for (TwwDBLookupCombo* lista : {cmbVara, cmbCartorio, cmbJuiz, cmbEscrivao, cmbOficialJustica})
        lista->Limpar();
    // Carregar may have locked the judge for the previous case.
    cmbJuiz->setEnabled(true);
    dtaDesignada->Limpar();
    dtaPagamentoBoleto->Limpar();
    // The motive rests at two spaces, not at an empty text, and Salvar sends the box's text
    // untrimmed.
    strMotivo->setPlainText(QStringLiteral("  "));
    chkAssistenciaJudiciaria->setChecked(false);
    chkBoletoInternet->setChecked(false);
    rdgTipoBoleto->SetItemIndex(0);
    rdgTipoBoleto->SetEmLinha(true);
    SqlCustas.Close();
    // The model lets go of the data set, so the grid keeps no cost rows of the previous case.
    modeloCustas_->DefinirDataSet(nullptr);
    numeroConferido_.clear();
    InserirBoletoInternet = false;
    VincularBoleto = false;
    BoletoIdSelecionado = 0;
    HabilitarBoleto(true);
}

// Courts, offices and judges do not depend on the case, but clerks and bailiffs are those of its
// registry office; a case without a distribution passes 0. Carregar calls this before choosing any
// value, so each choice is made on a list already filled for this case.
void TAbaUltimaDistribuicaoProcesso::CarregarListas(int cartorioId) {
    Conexao& conexao = Sessao().Conexao;
    const int comarca = Sessao().ComarcaId;
    Query varas(conexao, kSqlVaras);
    varas.ParamByName("intMunicipioComarcaId") = comarca;
    Preencher(cmbVara, varas);
    Query cartorios(conexao, kSqlCartorios);
    cartorios.ParamByName("intMunicipioComarcaId") = comarca;
    Preencher(cmbCartorio, cartorios);
    Query juizes(conexao, kSqlJuizes);
    Preencher(cmbJuiz, juizes);
    Query escrivaes(conexao, kSqlEscrivaes);
    escrivaes.ParamByName("intCartorioId") = cartorioId;
    escrivaes.ParamByName("intMunicipioComarcaId") = comarca;
    Preencher(cmbEscrivao, escrivaes);
    Query oficiais(conexao, kSqlOficiais);
    oficiais.ParamByName("intCartorioId") = cartorioId;
    oficiais.ParamByName("intMunicipioComarcaId") = comarca;
    Preencher(cmbOficialJustica, oficiais);
}

void TAbaUltimaDistribuicaoProcesso::Carregar(int intProcessoId) {
    Limpar();
    processoId_ = intProcessoId;
    Conexao& conexao = Sessao().Conexao;
    const int comarca = Sessao().ComarcaId;

    Query processo(conexao, kSqlProcesso);
    processo.ParamByName("intProcessoId") = intProcessoId;
    processo.ParamByName("intMunicipioComarcaId") = comarca;
    processo.Open();
    // A case not found counts as one without legal aid, and the loading continues.
    assistenciaDoProcesso_ =
        processo.RecordCount() > 0 && TextoDe(processo, "bolAssistenciaJudiciaria") == u"S";
    const int competencia =
        processo.RecordCount() > 0 ? processo.FieldByName("intCompetenciaId").AsInteger() : 0;
    chkAssistenciaJudiciaria->setChecked(assistenciaDoProcesso_);
    chkAssistenciaJudiciaria->setEnabled(assistenciaDoProcesso_);

    Query ultima(conexao, kSqlUltimaDistribuicao);
    ultima.ParamByName("intProcessoId") = intProcessoId;
    ultima.ParamByName("intMunicipioComarcaId") = comarca;
    ultima.Open();
    const bool temDistribuicao = ultima.RecordCount() > 0;
    // The lists are filled even without a distribution, so the judge at least can still be picked
    // from its list.
    CarregarListas(temDistribuicao ? ultima.FieldByName("intCartorioId").AsInteger() : 0);
    if (temDistribuicao) {
        distribuicaoId_ = ultima.FieldByName("intDistribuicaoId").AsInteger();
        const QDateTime data = ultima.FieldByName("dtaDistribuicao").AsDateTime();
        dtaDistribuicao->setText(data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy"))
                                                : QString());
        // A null date is passed on as an invalid QDateTime, which stands for "no date" on this
        // page, as in the payment date below.
        dtaDesignada->SetDate(ultima.FieldByName("dtaDesignada").IsNull()
                                  ? QDateTime()
                                  : ultima.FieldByName("dtaDesignada").AsDateTime());
        strTipoDistribuicao->setText(TextoDe(ultima, "strTipoDistribuicao"));
        cmbVara->SetLookupValue(TextoDe(ultima, "intVaraId"));
        const QString juiz = TextoDe(ultima, "intJuizId");
        cmbJuiz->SetLookupValue(juiz);
        // The judge is locked only when the case already has one and its competence is 50. Judge
        // "12" under 50 is locked; an empty judge or "0" stays open, since Salvar refuses to go on
        // without a judge.
        cmbJuiz->setEnabled(!(!juiz.isEmpty() && juiz != u"0" && competencia == 50));
        cmbCartorio->SetLookupValue(TextoDe(ultima, "intCartorioId"));
        cmbEscrivao->SetLookupValue(TextoDe(ultima, "intEscrivaoId"));
        cmbOficialJustica->SetLookupValue(TextoDe(ultima, "intOficialJusticaId"));
        bolDistribuicaoOuRedistribuicao->setText(
            TextoDe(ultima, "bolDistribuicaoOuRedistribuicao"));
        bolRedistribuicaoNormal->setText(TextoDe(ultima, "bolRedistribuicaoNormal"));
        // The reference case is shown by its unique number; when it has none, its id is shown, and
        // with no reference case at all both are empty.
        const QString referencia = TextoDe(ultima, "strNumeroUnicoReferencia");
        strProcessoReferencia->setText(
            referencia.isEmpty() ? TextoDe(ultima, "intProcessoReferenciaId") : referencia);
    }

    Query boleto(conexao, kSqlBoletoProcesso);
    boleto.ParamByName("intProcessoId") = intProcessoId;
    boleto.ParamByName("intMunicipioComarcaId") = comarca;
    boleto.Open();
    const QString numero =
        boleto.RecordCount() > 0 ? TextoDe(boleto, "strNumeroBoleto") : QString();
    if (!numero.isEmpty()) {
        chkBoletoInternet->setChecked(TextoDe(boleto, "bolInternet") == u"S");
        // The type comes before the number: choosing it installs the validator and the width that
        // suit the number set on the next line.
        rdgTipoBoleto->SetItemIndex(TipoDoNumeroBoleto(numero));
        edtNumeroBoleto->setText(NumeroBoletoComDigito(numero));
        dtaPagamentoBoleto->SetDate(boleto.FieldByName("dtaPagamento").IsNull()
                                        ? QDateTime()
                                        : boleto.FieldByName("dtaPagamento").AsDateTime());
        // The database text has a decimal point and the formatter works on a comma, so "150.5"
        // goes in as "150,5". A value the formatter refuses leaves the field empty.
        edtValorBoleto->setText(
            boleto.FieldByName("monValorBoleto").IsNull()
                ? QString()
                : ValorBoletoFormatado(
                      boleto.FieldByName("monValorBoleto").AsString().replace(u'.', u','))
                      .value_or(QString()));
        // A case with its slip keeps it: legal aid and the slip are read only.
        chkAssistenciaJudiciaria->setEnabled(false);
        HabilitarBoleto(false);
    } else {
        // Without a slip the clerk may tick or untick legal aid; left unticked, it makes the slip
        // compulsory in Salvar.
        chkAssistenciaJudiciaria->setEnabled(true);
        HabilitarBoleto(true);
    }
    // A slip that was loaded has not been looked up, so it carries no verdict and the save sends
    // no slip number or id for it.
    InserirBoletoInternet = false;
    VincularBoleto = false;
}

// The legal aid box is left out, because callers switch it by rules of their own. Disabling the
// number also stops its lookup, which does nothing on a disabled field.
void TAbaUltimaDistribuicaoProcesso::HabilitarBoleto(bool habilitar) {
    for (QWidget* controle : std::initializer_list<QWidget*>{
             chkBoletoInternet, edtNumeroBoleto, dtaPagamentoBoleto, rdgTipoBoleto, edtValorBoleto})
        controle->setEnabled(habilitar);
}

// Only the save button follows the read-only state; the fields keep what loading decided for them.
void TAbaUltimaDistribuicaoProcesso::SetSomenteLeitura(bool somenteLeitura) {
    btnSalvarUltimaDistribuicao->setEnabled(!somenteLeitura);
}

// ---------------------------------------------------------------- slip

int TAbaUltimaDistribuicaoProcesso::DigitosBoleto() const {
    // The digit count is always derived from the chosen type and never stored, so it cannot drift
    // from the radio group.
    return DigitosDoTipoBoleto(rdgTipoBoleto->ItemIndex());
}

void TAbaUltimaDistribuicaoProcesso::rdgTipoBoletoClick() {
    const int digitos = DigitosBoleto();
    // setValidator does not delete the validator it replaces. The old one is kept here and deleted
    // only after the swap, so the field never points to a deleted object. The first call finds
    // none, and deleting null does nothing.
    const QValidator* anterior = edtNumeroBoleto->validator();
    edtNumeroBoleto->setValidator(new ValidadorNumeroBoleto(digitos, edtNumeroBoleto));
    delete anterior;
    edtNumeroBoleto->setFixedWidth(LarguraNumeroBoleto(digitos));
}

void TAbaUltimaDistribuicaoProcesso::chkAssistenciaJudiciariaClick() {
    if (chkAssistenciaJudiciaria->isChecked()) {
        // Legal aid dispenses with the slip: the verdict of an earlier lookup is dropped, so the
        // save sends neither a number to insert nor a slip to link.
        InserirBoletoInternet = false;
        VincularBoleto = false;
        HabilitarBoleto(false);
        return;
    }
    HabilitarBoleto(true);
    // Must follow the line above, which opens all five slip controls; the value alone stays closed
    // after legal aid is unticked.
    edtValorBoleto->setEnabled(false);
}

bool TAbaUltimaDistribuicaoProcesso::BoletoConferido() const {
    // A verdict is good only for the exact number and internet mark it was given for. A number
    // accepted with the mark off stops counting as soon as the mark is ticked, even if the digits
    // are the same, because the two kinds of slip are judged by different rules.
    return (InserirBoletoInternet || VincularBoleto) &&
           numeroConferido_ == edtNumeroBoleto->text().trimmed() &&
           conferidoInternet_ == chkBoletoInternet->isChecked();
}

// Looks the typed number up, shows its cost items and decides what the save will do: insert an
// internet slip, link an existing one, or neither. It reports through the shared flags and returns
// nothing, so Salvar calls BoletoConferido afterwards.
void TAbaUltimaDistribuicaoProcesso::edtNumeroBoletoExit() {
    const QString digitado = edtNumeroBoleto->text().trimmed();
    if (digitado.isEmpty() || !edtNumeroBoleto->isEnabled()) return;
    // The previous verdict is withdrawn before anything is asked. Each refusal below can then
    // simply return, leaving no flag from an earlier number.
    InserirBoletoInternet = false;
    VincularBoleto = false;
    BoletoIdSelecionado = 0;
    numeroConferido_.clear();

    Conexao& conexao = Sessao().Conexao;
    const QString comarca = QString::number(Sessao().ComarcaId);
    // The district's own tables are searched by the number without its check digit, while
    // ConsultarBoleto receives it as typed.
    const QString numero = NumeroBoletoSemDigito(digitado, DigitosBoleto());
    const bool internet = chkBoletoInternet->isChecked();

    const std::unique_ptr<DataSetMemoria> consulta = ConsultarBoleto(conexao, digitado, comarca);
    // The result is copied into the member data set because the grid goes on reading it after this
    // method ends, when the local result is gone. Columns are defined while the set is closed, and
    // First puts it on the row whose "erro" is read.
    SqlCustas.Close();
    SqlCustas.DefinirColunas(consulta->Colunas());
    for (int linha = 0; linha < consulta->TotalLinhas(); ++linha) {
        QVector<QVariant> valores;
        for (int c = 0; c < consulta->Colunas().size(); ++c)
            valores.append(consulta->ValorBruto(linha, c));
        SqlCustas.AdicionarLinha(valores);
    }
    SqlCustas.Open();
    SqlCustas.First();
    const auto campoErro = SqlCustas.FindField(u"erro");
    // A result without an "erro" column, or without rows, counts as code 0, which is no error.
    int codigo = (campoErro && !SqlCustas.IsEmpty()) ? campoErro->AsInteger() : 0;
    // An error result has no cost items to show, so the grid is detached instead of displaying the
    // error row.
    const bool comItens = codigo >= 0 && SqlCustas.IndiceColuna(kColunasCustas[0]) >= 0;
    modeloCustas_->DefinirDataSet(comItens ? &SqlCustas : nullptr, kColunasCustas, kTitulosCustas);

    // Giving the focus back works here because the exit handler runs only after the focus has
    // finished moving.
    const auto recusar = [this](const QString& texto) {
        ShowMessage(texto);
        edtNumeroBoleto->setFocus();
    };

    if (internet && (codigo == -6 || codigo == -5 || codigo == -4)) {
        // A slip bought online: the district must not know its number yet.
        Query existente(conexao, kSqlBoletoDaComarca);
        existente.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        // The number can have up to 17 digits, too many for a 32-bit integer but within a 64-bit
        // one.
        existente.ParamByName("intNumeroBoleto") = numero.toLongLong();
        existente.Open();
        if (existente.Fields(0).AsInteger() > 0) {
            recusar(kBoletoJaCadastrado);
            return;
        }
        // For an internet slip these three codes are no refusal once the district is known not to
        // have the number. Code -5 with a count of 0 marks the slip for insertion; with a count of
        // 1 it was refused above. The code is then set to 0 so that the general error test below
        // lets it through.
        InserirBoletoInternet = true;
        codigo = 0;
    } else if (!internet && codigo >= 0) {
        // Finding the number under the case on screen is fine; only another case's slip is
        // refused.
        const std::optional<int> outro = ProcessoDoNumeroBoleto(conexao, comarca, numero);
        if (outro && *outro != processoId_) {
            recusar(kBoletoDeOutroProcesso);
            return;
        }
        // With no uncancelled slip of that number the id stays 0 and nothing is linked, so
        // BoletoConferido remains false.
        BoletoIdSelecionado = BoletoNaoCanceladoDaComarca(conexao, numero, comarca).value_or(0);
        VincularBoleto = BoletoIdSelecionado > 0;
    }

    // Arrives here with every negative code of an ordinary slip, and with those of an internet
    // slip other than the three accepted above.
    if (codigo < 0) {
        recusar(QStringLiteral("Erro N.: ") + QString::number(codigo) + QStringLiteral("\r") +
                TextoCodigoBoletoUltimaDistribuicao(codigo));
        return;
    }
    // Recorded last, so a refused number is never remembered as checked.
    numeroConferido_ = digitado;
    conferidoInternet_ = internet;
}

void TAbaUltimaDistribuicaoProcesso::edtValorBoletoExit() {
    // No value means the text is not an amount; otherwise the text is replaced by its formatted
    // form.
    const std::optional<QString> valor = ValorBoletoFormatado(edtValorBoleto->text());
    if (!valor) {
        ShowMessage(QStringLiteral("Valor inválido."));
        edtValorBoleto->setFocus();
        return;
    }
    edtValorBoleto->setText(*valor);
}

void TAbaUltimaDistribuicaoProcesso::dtaPagamentoBoletoExit() {
    const QString texto = dtaPagamentoBoleto->text().trimmed();
    // An empty date may be left here; Salvar asks for it when a slip is required.
    if (texto.isEmpty() || TextoParaDataHora(texto).isValid()) return;
    ShowMessage(QStringLiteral("Data Inválida!"));
    dtaPagamentoBoleto->setFocus();
}

// ---------------------------------------------------------------- saving

bool TAbaUltimaDistribuicaoProcesso::Salvar() {
    // "0" counts as nothing chosen, just like an empty value.
    const auto exigir = [](TwwDBLookupCombo* lista, const QString& mensagem) {
        if (!lista->LookupValue().isEmpty() && lista->LookupValue() != u"0") return true;
        ShowMessage(mensagem);
        lista->setFocus();
        return false;
    };
    // The chain stops at the first list without a choice, so the clerk gets one message at a time:
    // with a judge but no clerk chosen, the bailiff is not examined yet.
    if (!exigir(cmbJuiz,
                QStringLiteral("Deve ser selecionado um Juiz para designar ao Processo.")) ||
        !exigir(cmbEscrivao,
                QStringLiteral("Deve ser selecionado um Escrivão para designar ao Processo.")) ||
        !exigir(cmbOficialJustica,
                QStringLiteral(
                    "Deve ser selecionado um Oficial de Justiça para designar ao Processo.")))
        return false;

    // A slip is required when legal aid is open to change and unticked. A case loaded with its
    // slip has the box disabled, so it can be saved again without a new lookup.
    const bool exigeBoleto =
        chkAssistenciaJudiciaria->isEnabled() && !chkAssistenciaJudiciaria->isChecked();
    if (exigeBoleto) {
        if (edtNumeroBoleto->text().trimmed().isEmpty()) {
            ShowMessage(QStringLiteral("Deve ser informado o número do boleto."));
            edtNumeroBoleto->setFocus();
            return false;
        }
        if (!dtaPagamentoBoleto->Date().isValid()) {
            ShowMessage(QStringLiteral(
                "Deve ser informada uma data de pagamento para o boleto informado."));
            dtaPagamentoBoleto->setFocus();
            return false;
        }
        // A number typed but not judged yet (or changed since) is looked up now: the case
        // never takes a slip its lookup refused.
        if (edtNumeroBoleto->isEnabled() && !BoletoConferido()) {
            // Noted before the lookup, whose message may take the focus from the number; the exit
            // this causes then finds the same number and does not look it up a second time.
            consultadoAoSalvar_ = edtNumeroBoleto->text().trimmed();
            edtNumeroBoletoExit();
            if (!BoletoConferido()) return false;
        }
    }
    // The designated date is optional: empty text is accepted and sent as null, while text that is
    // no date stops the save.
    const QString designada = dtaDesignada->text().trimmed();
    if (!designada.isEmpty() && !TextoParaDataHora(designada).isValid()) {
        ShowMessage(QStringLiteral("Data Inválida!"));
        dtaDesignada->setFocus();
        return false;
    }
    // No value comes back for an amount that cannot be read, so the text is tested too: an empty
    // field is allowed and sent as null, and only typed text that fails is refused.
    const std::optional<double> valor = ValorBoletoParaBanco(edtValorBoleto->text());
    if (!edtValorBoleto->text().trimmed().isEmpty() && !valor) {
        ShowMessage(QStringLiteral("Valor inválido."));
        edtValorBoleto->setFocus();
        return false;
    }

    // Asked after all the checks, so the clerk confirms only a save that can go ahead. It concerns
    // a case that had legal aid when loaded and has the box unticked now; any answer but yes
    // leaves the database untouched.
    if (!chkAssistenciaJudiciaria->isChecked() && assistenciaDoProcesso_ &&
        MessageDlg(QStringLiteral("Você está retirando o benefício da Assistência Judiciária, "
                                  "\r\nConfirma retirada do benefício quando salvar os dados da "
                                  "última distribuição ?"),
                   TipoMensagem::Confirmacao, Botoes::SimNao) != Resposta::Sim)
        return false;

    Query salvar(Sessao().Conexao, kSqlSalvar);
    salvar.ParamByName("intProcessoId") = processoId_;
    salvar.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    // Stays 0 when the case was loaded without a distribution.
    salvar.ParamByName("intDistribuicaoId") = distribuicaoId_;
    // The three ids were checked at the top, so the conversions do not meet an empty text.
    salvar.ParamByName("intJuizId") = cmbJuiz->LookupValue().toInt();
    salvar.ParamByName("intEscrivaoId") = cmbEscrivao->LookupValue().toInt();
    salvar.ParamByName("intOficialJusticaId") = cmbOficialJustica->LookupValue().toInt();
    if (designada.isEmpty())
        salvar.ParamByName("dtaDesignada").Clear();
    else
        salvar.ParamByName("dtaDesignada") = TextoParaDataHora(designada);
    salvar.ParamByName("strMotivo") = strMotivo->toPlainText();
    // The same condition that requires a slip tells the function to withdraw legal aid, so the two
    // cannot disagree.
    salvar.ParamByName("bolRetirarAssistencia") = exigeBoleto;
    // At most one of the two slip parameters is filled: the number of an internet slip to insert,
    // or further down the id of an existing slip to link. Both are null when no lookup gave a
    // verdict.
    if (InserirBoletoInternet)
        salvar.ParamByName("intNumeroBoletoInternet") =
            NumeroBoletoSemDigito(edtNumeroBoleto->text(), DigitosBoleto()).toLongLong();
    else
        salvar.ParamByName("intNumeroBoletoInternet").Clear();
    const QDateTime pagamento = dtaPagamentoBoleto->Date();
    if (pagamento.isValid())
        salvar.ParamByName("dtaPagamento") = pagamento;
    else
        salvar.ParamByName("dtaPagamento").Clear();
    if (valor)
        salvar.ParamByName("monValorBoleto") = *valor;
    else
        salvar.ParamByName("monValorBoleto").Clear();
    if (!InserirBoletoInternet && VincularBoleto && BoletoIdSelecionado > 0)
        salvar.ParamByName("intBoletoId") = BoletoIdSelecionado;
    else
        salvar.ParamByName("intBoletoId").Clear();
    // Opened rather than executed, because the function answers with a row.
    salvar.Open();

    // On failure the page keeps its values, ids and verdict, so the clerk can correct the entry
    // and save again.
    if (salvar.FieldByName("erro").AsInteger() != 0) {
        ShowMessage(salvar.FieldByName("MSG").AsString());
        if (InserirBoletoInternet || VincularBoleto) edtNumeroBoleto->setFocus();
        return false;
    }
    // The function may return the slip's id, as for one it has just inserted; a null leaves the
    // current id alone.
    if (!salvar.FieldByName("intBoletoId").IsNull())
        BoletoIdSelecionado = salvar.FieldByName("intBoletoId").AsInteger();
    // The verdict is used up by this save, so a later one cannot insert or link the same slip on
    // the strength of it.
    InserirBoletoInternet = false;
    VincularBoleto = false;
    numeroConferido_.clear();
    if (exigeBoleto) {
        // The benefit is now withdrawn and the slip settled. Closing the box makes the next save
        // ask for neither a slip nor the confirmation.
        assistenciaDoProcesso_ = false;
        chkAssistenciaJudiciaria->setEnabled(false);
        HabilitarBoleto(false);
    } else {
        chkAssistenciaJudiciaria->setEnabled(true);
        HabilitarBoleto(true);
    }
    // The motive belongs to the save just made; back at its resting text, it is not sent again
    // with the next one.
    strMotivo->setPlainText(QStringLiteral("  "));
    return true;
}
