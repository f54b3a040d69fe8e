#include "records/FormEscolherProcessoNovo2.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/FormBasico.h"
#include "framework/PainelAvisoGp412012.h"
#include "framework/Sessao.h"
#include "platform/Documentos.h"
#include "platform/Mensagens.h"
#include "records/BuscaProcesso.h"
#include "records/FormResumoProcesso.h"

std::function<void(QWidget*)> TFormEscolherProcessoNovo2::AbrirFaqNumeracaoUnica;
std::function<void(QWidget*, const FiltroRelatorioParte&)>
    TFormEscolherProcessoNovo2::ImprimirRelatorioParte;
std::function<void(QWidget*, int, int)> TFormEscolherProcessoNovo2::ImprimirRelatorioAdvogado;
std::function<void(QWidget*, int)> TFormEscolherProcessoNovo2::AlterarCadastroParte;

// clang-format off
namespace escolha_processo {

const QString kSqlPesquisaNumeroUnico = QStringLiteral(
    "select * from SP_EscolherProcesso_NumeroUnico_1(:intNSequencial, :intNDV, :intNAno,"
    " :intNUnidadeOrigemId, :intMunicipioComarcaId, :intLayout, :intAbrangencia, :intCartorioId, :intSetorId, :bolExcepcional)");

const QString kSqlPesquisaParte = QStringLiteral(
    "select * from SP_EscolherProcesso_Parte_1(:strParte, :intMunicipioComarcaId, :bolParteExcluida,"
    " :bolAtivoPassivo, :intCompetenciaId, :intProcessoStatusId,"
    " :intLayout, :intAbrangencia, :intCartorioId, :intSetorId, :bolExcepcional,"
    " :intTipoDocumentoId, :strNumeroDocumento, :dtaNascimento)");

const QString kSqlEscopoSessao = QStringLiteral("select fnDefinirEscopoSessao(:intCartorioId, :intSetorId)");

}  // namespace escolha_processo
// clang-format on

namespace {

using namespace escolha_processo;

QPointer<TFormEscolherProcessoNovo2> escolhaDoLaco;

const QString kSegredo = QStringLiteral(" SEGREDO DE JUSTIÇA ");
// The competence whose secret cases still show their sector, court and
// registry office.
constexpr int kCompetenciaSemMascaraDeLocal = 6;
const QString kSegredoCompetenciaSemLocal = QStringLiteral(" SEGREDO DE JUSTIÇA");
// The sector that sees every secret case.
constexpr int kSetorIrrestrito = 205;

const QString kMascaraCPF = QStringLiteral("000.000.000-00; ");
const QString kMascaraCNPJ = QStringLiteral("00.000.000/0000-00; ");

// The result grid's columns, with their titles.
const QStringList kColunasProcessos{
    QStringLiteral("Item\t30\tCritério de Pesquisa"),
    QStringLiteral("intProcessoId\t8\tProcesso"),
    QStringLiteral("strNumeroUnico\t25\tNumeração Unica"),
    QStringLiteral("dtaDistribuicao\t18\tDistribuição"),
    QStringLiteral("strCompetencia\t20\tCompetência / Natureza"),
    QStringLiteral("strClasseCNJ\t25\tClasse CNJ / Tipo Ação"),
    QStringLiteral("strVara\t20\tVara"),
    QStringLiteral("strCartorio\t20\tCartório"),
    QStringLiteral("strSetor\t20\tSetor"),
    QStringLiteral("strSegredoJustica\t8\tSegredo Justiça"),
    QStringLiteral("NumDocto\t18\tDocum.(CPF/CNPJ)"),
    QStringLiteral("dtaNascimento\t10\tDt.Nascim."),
    QStringLiteral("Mae\t25\tMae"),
    QStringLiteral("strEndereco\t25\tEndereço"),
    QStringLiteral("strComplemento\t15\tComplemento"),
    QStringLiteral("strBairro\t15\tBairro"),
};

const QStringList kColunasPartes{
    QStringLiteral("strParte\t30\tNome da parte"),
    QStringLiteral("Participacao\t15\tParticipação"),
    QStringLiteral("TipoParte\t15\tTipo"),
    QStringLiteral("Mae\t25\tMãe"),
    QStringLiteral("Pai\t25\tPai"),
    QStringLiteral("Nascimento\t10\tNascimento"),
    QStringLiteral("NomeFantasiaAlcunha\t20\tFantasia / Alcunha"),
    QStringLiteral("Representante1\t25\tRepresentante 1"),
    QStringLiteral("Representante2\t25\tRepresentante 2"),
    QStringLiteral("bolParteExcluida\t8\tExcluída?"),
    QStringLiteral("strJustificativaExclusao\t30\tMotivo da exclusão"),
};

// clang-format off
// The searches of the tabs; every one ends with the session's scope (layout,
// reach, registry office, sector, exceptional distribution).
const QString kSqlPesquisaNumeroAntigo = QStringLiteral(
    "select * from SP_EscolherProcesso_NumeroAntigo_1(:intProcessoId, :intMunicipioComarcaId,"
    " :intLayout, :intAbrangencia, :intCartorioId, :intSetorId, :bolExcepcional)");

const QString kSqlPesquisaAdvogado = QStringLiteral(
    "select * from SP_EscolherProcesso_Advogado_1(:intTipo, :strPesquisa, :intMunicipioComarcaId,"
    " :bolParteExcluida, :intLayout, :intAbrangencia, :intCartorioId, :intSetorId, :bolExcepcional)");

const QString kSqlPesquisaOutros = QStringLiteral(
    "select * from SP_EscolherProcesso_Outros_1(:intTipo, :strPesquisa, :intMunicipioComarcaId,"
    " :intLayout, :intAbrangencia, :intCartorioId, :intSetorId, :bolExcepcional)");

const QString kSqlCompetencias = QStringLiteral(
    "select intCompetenciaId, strCompetencia from tblCompetencia order by strCompetencia");

const QString kSqlProcessoStatus = QStringLiteral(
    "select intProcessoStatusId, strProcessoStatus from tblProcessoStatus order by strProcessoStatus");

// clang-format on

// The parties of a case. For a case under secrecy every value leaves the
// server masked, whoever asks: the list shows them masked for every user.
const QString kSqlParteVinculada = QStringLiteral(
    "select case when s.segredo then null else pp.intParteId end as intParteId,\n"
    "       case when s.segredo then s.mascara else pa.strParte end as strParte,\n"
    "       pp.intProcessoParteId,\n"
    "       case when s.segredo then s.mascara else pp.bolParteExcluida end as bolParteExcluida,\n"
    "       case when s.segredo then s.mascara else pp.strJustificativaExclusao end as "
    "strJustificativaExclusao,\n"
    "       case when s.segredo then s.mascara else tp.strTipoParticipacao end as Participacao,\n"
    "       case when s.segredo then s.mascara else tpa.strTipoParte end as TipoParte,\n"
    "       case when s.segredo then s.mascara else pf.strMae end as Mae,\n"
    "       case when s.segredo then s.mascara else pf.strPai end as Pai,\n"
    "       case when s.segredo then s.mascara else to_char(pf.dtaNascimento, 'DD/MM/YYYY') end as "
    "Nascimento,\n"
    "       case when s.segredo then s.mascara\n"
    "            when coalesce(pf.strMae, '') = '' then pj.strNomeFantasia\n"
    "            else al.strParteFisicaAlcunha end as NomeFantasiaAlcunha,\n"
    "       case when s.segredo then s.mascara else r1.strParte end as Representante1,\n"
    "       case when s.segredo then s.mascara else r2.strParte end as Representante2\n"
    "  from tblProcessoParte pp\n"
    "  join tblProcesso pr\n"
    "    on pr.intProcessoId = pp.intProcessoId and pr.intMunicipioComarcaId = "
    "pp.intMunicipioComarcaId\n"
    " cross join lateral (select pr.bolSegredoJustica = 'S' as segredo,\n"
    "                            ' SEGREDO DE JUSTIÇA '::text as mascara) s\n"
    "  join tblParte pa on pa.intParteId = pp.intParteId\n"
    "  left join tblTipoParte tpa on tpa.intTipoParteId = pa.intTipoParteId\n"
    "  left join tblTipoParticipacao tp on tp.intTipoParticipacaoId = pp.intTipoParticipacaoId\n"
    "  left join tblParte r1 on r1.intParteId = pp.intParteId_Representante1\n"
    "  left join tblParte r2 on r2.intParteId = pp.intParteId_Representante2\n"
    "  left join lateral (select j.strNomeFantasia from tblParteJuridica j\n"
    "                      where j.intParteId = pa.intParteId order by j.intParteJuridicaId limit "
    "1) pj on true\n"
    "  left join lateral (select f.intParteFisicaId, f.strMae, f.strPai, f.dtaNascimento from "
    "tblParteFisica f\n"
    "                      where f.intParteId = pa.intParteId order by f.intParteFisicaId limit 1) "
    "pf on true\n"
    "  left join lateral (select a.strParteFisicaAlcunha from tblParteFisicaAlcunha a\n"
    "                      where a.intParteFisicaId = pf.intParteFisicaId\n"
    "                      order by a.intParteFisicaAlcunhaId limit 1) al on true\n"
    " where pp.intProcessoId = :intProcessoId\n"
    "   and pp.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by pp.intTipoParticipacaoId, pa.strParte");

// The default origin unit of the number entry: that of the session's
// registry office's first court, or of the district's first court.
const QString kSqlUnidadeOrigem = QStringLiteral(
    "select v.intUnidadeOrigemId from tblVara v\n"
    " where v.intMunicipioComarcaId = :intMunicipioComarcaId --1\n"
    " order by v.intVaraId");
const QString kFiltroVaraDoCartorio = QStringLiteral(
    "and v.intVaraId in (select vc.intVaraId from tblVaraCartorio vc\n"
    "                     where vc.intCartorioId = :intCartorioId\n"
    "                       and vc.intMunicipioComarcaId = v.intMunicipioComarcaId)");

// Shows the cells of a grid through a function of the row and the field;
// the search criterion of the result grid is written once per group.
class DelegadoCelulas : public QStyledItemDelegate {
  public:
    DelegadoCelulas(TwwDBGrid* grid, std::function<QString(int, const QString&)> texto,
                    bool agrupar)
        : QStyledItemDelegate(grid), grid_(grid), texto_(std::move(texto)), agrupar_(agrupar) {}

  protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override {
        QStyledItemDelegate::initStyleOption(opcao, indice);
        const QString campo = grid_->CampoDaColuna(indice.column());
        opcao->text = texto_(indice.row(), campo);
        if (agrupar_ && indice.row() > 0 && indice.column() == 0 &&
            texto_(indice.row() - 1, campo) == opcao->text)
            opcao->text.clear();
    }

  private:
    TwwDBGrid* grid_;
    std::function<QString(int, const QString&)> texto_;
    bool agrupar_;
};

QPushButton* Botao(const QString& nome, const QString& texto, QWidget* pai) {
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(nome);
    botao->setAutoDefault(false);
    return botao;
}

// The hourglass and the "Carregando" panel while a search runs; both come
// back whether the search succeeds or fails.
class EsperaPesquisa {
  public:
    explicit EsperaPesquisa(QLabel* painel) : painel_(painel) {
        painel_->show();
        painel_->raise();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~EsperaPesquisa() {
        QApplication::restoreOverrideCursor();
        painel_->hide();
    }

  private:
    QLabel* painel_;
};

}  // namespace

TFormEscolherProcessoNovo2* FormEscolherProcessoNovo2() {
    return escolhaDoLaco.data();
}

void DefinirFormEscolherProcessoNovo2(TFormEscolherProcessoNovo2* escolha) {
    escolhaDoLaco = escolha;
}

// The "Consultar" button of every record-editing screen opens the case query.
static void InstalarConsultaProcessos() {
    TFormBasico::AbrirConsultaProcessos = &TFormEscolherProcessoNovo2::AbrirConsulta;
}
Q_COREAPP_STARTUP_FUNCTION(InstalarConsultaProcessos)

// ---------------------------------------------------------------- creation

TFormEscolherProcessoNovo2::TFormEscolherProcessoNovo2(QWidget* dono) : TFormModelo(dono) {
    Tag = 1;
    setObjectName(QStringLiteral("FormEscolherProcessoNovo2"));
    Titulo->setText(QStringLiteral("Consultar Processos"));
    setWindowTitle(QStringLiteral("Consultar Processos"));
    resize(1000, 640);
    CriarControles();
}

TFormEscolherProcessoNovo2::~TFormEscolherProcessoNovo2() {
    if (escolhaDoLaco == this) escolhaDoLaco = nullptr;
}

void TFormEscolherProcessoNovo2::CriarControles() {
    Conexao& conexao = Sessao().Conexao;
    auto* layout = new QVBoxLayout(AreaCliente);
    layout->setContentsMargins(4, 4, 4, 4);

    pgConsulta = new QTabWidget(AreaCliente);
    pgConsulta->setObjectName(QStringLiteral("pgConsulta"));
    pgConsulta->setFixedHeight(150);

    // Number page.
    tabNumero = new QWidget(pgConsulta);
    tabNumero->setObjectName(QStringLiteral("tabNumero"));
    auto* numero = new QHBoxLayout(tabNumero);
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
    btnNumeroAntigo =
        Botao(QStringLiteral("btnNumeroAntigo"), QStringLiteral("Nº Antigo (F2)"), tabNumero);
    btnNumeroAntigo->setToolTip(QStringLiteral("Pesquisar pela numeração antiga"));
    btnNumeracaoUnica =
        Botao(QStringLiteral("btnNumeracaoUnica"), QStringLiteral("Nº Único (F3)"), tabNumero);
    btnNumeracaoUnica->setToolTip(QStringLiteral("Pesquisar pela numeração única"));
    btnFaqNumeracaoUnica =
        Botao(QStringLiteral("btnFaqNumeracaoUnica"), QStringLiteral("?"), tabNumero);
    btnFaqNumeracaoUnica->setToolTip(QStringLiteral("Dúvidas sobre a numeração única"));
    numero->addWidget(pnlBuscaProcesso);
    numero->addWidget(btnNumeroAntigo);
    numero->addWidget(btnNumeracaoUnica);
    numero->addWidget(btnFaqNumeracaoUnica);
    auto* dicaLeitor = Rotulo(tabNumero, {}, QStringLiteral("F7 para usar leitor de código"));
    dicaLeitor->setObjectName(QStringLiteral("lblLeitor"));
    numero->addWidget(dicaLeitor);
    numero->addStretch(1);
    pgConsulta->addTab(tabNumero, QStringLiteral("Por Número (F2/F3)"));

    // Party page.
    tabParte = new QWidget(pgConsulta);
    tabParte->setObjectName(QStringLiteral("tabParte"));
    auto* parteLayout = new QGridLayout(tabParte);
    EdtParte = new TEdit(tabParte, QStringLiteral("EdtParte"));
    dtaNascimento = new TwwDBDateTimePicker(tabParte, QStringLiteral("dtaNascimento"));
    dtaNascimento->Tag = 1;
    intTipoDocumentoId = new QComboBox(tabParte);
    intTipoDocumentoId->setObjectName(QStringLiteral("intTipoDocumentoId"));
    intTipoDocumentoId->addItems({QStringLiteral("CPF"), QStringLiteral("CNPJ")});
    StrNumeroDocumento = new TMaskEdit(tabParte, QStringLiteral("StrNumeroDocumento"));
    StrNumeroDocumento->Tag = 1;
    StrNumeroDocumento->SetEditMask(kMascaraCPF);
    Todos = new QRadioButton(QStringLiteral("Todos"), tabParte);
    Todos->setObjectName(QStringLiteral("Todos"));
    Todos->setChecked(true);
    Autor = new QRadioButton(QStringLiteral("Autor"), tabParte);
    Autor->setObjectName(QStringLiteral("Autor"));
    Reu = new QRadioButton(QStringLiteral("Réu"), tabParte);
    Reu->setObjectName(QStringLiteral("Reu"));
    chkCompetencia = new QCheckBox(QStringLiteral("Todas as Competências"), tabParte);
    chkCompetencia->setObjectName(QStringLiteral("chkCompetencia"));
    chkCompetencia->setChecked(true);
    dbLkpCompetencia = new TwwDBLookupCombo(tabParte, QStringLiteral("dbLkpCompetencia"));
    dbLkpCompetencia->Tag = 1;
    dbLkpCompetencia->LookupField = QStringLiteral("intCompetenciaId");
    dbLkpCompetencia->Selected = {QStringLiteral("strCompetencia\t40\tCompetência")};
    dbLkpCompetencia->setEnabled(false);
    chkProcessoStatus = new QCheckBox(QStringLiteral("Todos os Status"), tabParte);
    chkProcessoStatus->setObjectName(QStringLiteral("chkProcessoStatus"));
    chkProcessoStatus->setChecked(true);
    dbLkpProcessoStatus = new TwwDBLookupCombo(tabParte, QStringLiteral("dbLkpProcessoStatus"));
    dbLkpProcessoStatus->Tag = 1;
    dbLkpProcessoStatus->LookupField = QStringLiteral("intProcessoStatusId");
    dbLkpProcessoStatus->Selected = {QStringLiteral("strProcessoStatus\t30\tStatus")};
    dbLkpProcessoStatus->setEnabled(false);
    cbSelecionaTudo = new QCheckBox(QStringLiteral("Seleciona tudo"), tabParte);
    cbSelecionaTudo->setObjectName(QStringLiteral("cbSelecionaTudo"));
    parteLayout->addWidget(Rotulo(tabParte, {}, QStringLiteral("Nome:")), 0, 0);
    parteLayout->addWidget(EdtParte, 0, 1, 1, 3);
    parteLayout->addWidget(Rotulo(tabParte, {}, QStringLiteral("Nascimento:")), 0, 4);
    parteLayout->addWidget(dtaNascimento, 0, 5);
    parteLayout->addWidget(intTipoDocumentoId, 1, 0);
    parteLayout->addWidget(Rotulo(tabParte, {}, QStringLiteral("Docto: ")), 1, 1);
    parteLayout->addWidget(StrNumeroDocumento, 1, 2);
    parteLayout->addWidget(Todos, 1, 3);
    parteLayout->addWidget(Autor, 1, 4);
    parteLayout->addWidget(Reu, 1, 5);
    parteLayout->addWidget(chkCompetencia, 2, 0, 1, 2);
    parteLayout->addWidget(dbLkpCompetencia, 2, 2, 1, 2);
    parteLayout->addWidget(chkProcessoStatus, 2, 4);
    parteLayout->addWidget(dbLkpProcessoStatus, 2, 5);
    parteLayout->addWidget(cbSelecionaTudo, 3, 0, 1, 2);
    pgConsulta->addTab(tabParte, QStringLiteral("Por Parte (F4)"));

    // Lawyer page.
    tabAdvogado = new QWidget(pgConsulta);
    tabAdvogado->setObjectName(QStringLiteral("tabAdvogado"));
    auto* advogado = new QGridLayout(tabAdvogado);
    edtAdvogado = new TEdit(tabAdvogado, QStringLiteral("edtAdvogado"));
    edtOAB = new TEdit(tabAdvogado, QStringLiteral("edtOAB"));
    advogado->addWidget(Rotulo(tabAdvogado, {}, QStringLiteral("Nome:")), 0, 0);
    advogado->addWidget(edtAdvogado, 0, 1);
    advogado->addWidget(Rotulo(tabAdvogado, {}, QStringLiteral("OAB:")), 1, 0);
    advogado->addWidget(edtOAB, 1, 1);
    advogado->setRowStretch(2, 1);
    pgConsulta->addTab(tabAdvogado, QStringLiteral("Por Advogado (F5)"));

    // Other-information page.
    tabOutros = new QWidget(pgConsulta);
    tabOutros->setObjectName(QStringLiteral("tabOutros"));
    auto* outros = new QGridLayout(tabOutros);
    edtBoleto = new TMaskEdit(tabOutros, QStringLiteral("edtBoleto"));
    edtBoleto->Tag = 1;
    edtBoleto->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,17}")), edtBoleto));
    edtPrecatoria = new TEdit(tabOutros, QStringLiteral("edtPrecatoria"));
    outros->addWidget(Rotulo(tabOutros, {}, QStringLiteral("No. Boleto:")), 0, 0);
    outros->addWidget(edtBoleto, 0, 1);
    outros->addWidget(
        Rotulo(tabOutros, {}, QStringLiteral("(Apenas  números - sem pontuação e  sem DVs)")), 0,
        2);
    outros->addWidget(Rotulo(tabOutros, {}, QStringLiteral("No. Precatória:")), 1, 0);
    outros->addWidget(edtPrecatoria, 1, 1);
    outros->addWidget(Rotulo(tabOutros, {}, QStringLiteral("No da Precatória na Origem")), 1, 2);
    outros->setRowStretch(2, 1);
    pgConsulta->addTab(tabOutros, QStringLiteral("Por Outras Informações"));
    layout->addWidget(pgConsulta);

    // Commands.
    auto* comandos = new QHBoxLayout;
    btPesquisar = Botao(QStringLiteral("btPesquisar"), QStringLiteral("Pesquisar"), AreaCliente);
    btnSelecionar =
        Botao(QStringLiteral("btnSelecionar"), QStringLiteral("&Selecionar (F9)"), AreaCliente);
    btDetalhar = Botao(QStringLiteral("btDetalhar"), QStringLiteral("Detalhar"), AreaCliente);
    btnImprimir = Botao(QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir"), AreaCliente);
    cbListaPartes = new QCheckBox(QStringLiteral("Visualizar Partes do Processo"), AreaCliente);
    cbListaPartes->setObjectName(QStringLiteral("cbListaPartes"));
    lbQtProcessos = Rotulo(AreaCliente, QStringLiteral("lbQtProcessos"), {});
    for (QWidget* w : std::initializer_list<QWidget*>{btPesquisar, btnSelecionar, btDetalhar,
                                                      btnImprimir, cbListaPartes, lbQtProcessos})
        comandos->addWidget(w);
    comandos->addStretch(1);
    layout->addLayout(comandos);
    btnSelecionar->setEnabled(false);
    btDetalhar->setEnabled(false);
    cbListaPartes->setEnabled(false);
    btnImprimir->setEnabled(false);

    pnlAviso = Rotulo(AreaCliente, QStringLiteral("pnlAviso"), {});
    pnlAviso->setWordWrap(true);
    pnlAviso->setAlignment(Qt::AlignCenter);
    layout->addWidget(pnlAviso);

    // Results.
    SqlPrincipal = new TADOQuery(this, QStringLiteral("SqlPrincipal"), conexao);
    SqlPrincipal->CommandTimeout = 300;
    dsPrincipal = new TDataSource(this, QStringLiteral("dsPrincipal"), SqlPrincipal);
    grdProcessos = new TwwDBGrid(AreaCliente, QStringLiteral("grdProcessos"));
    grdProcessos->SetSelected(kColunasProcessos);
    grdProcessos->SetDataSource(dsPrincipal);
    grdProcessos->setItemDelegate(new DelegadoCelulas(
        grdProcessos, [this](int linha, const QString& campo) { return TextoCelula(linha, campo); },
        true));
    grdProcessos->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(grdProcessos, 3);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    AlterarCadastrodaParte1 = PopupMenu1->addAction(QStringLiteral("Alterar Cadastro da Parte"));
    AlterarCadastrodaParte1->setObjectName(QStringLiteral("AlterarCadastrodaParte1"));
    AlterarCadastrodaParte1->setVisible(false);

    pnlCarregando = Rotulo(this, QStringLiteral("pnlCarregando"), QStringLiteral("Carregando"));
    pnlCarregando->setAlignment(Qt::AlignCenter);
    pnlCarregando->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlCarregando->setAutoFillBackground(true);
    pnlCarregando->resize(200, 40);
    pnlCarregando->hide();

    // Parties of the current case.
    SqlParteVinculada =
        new TADOQuery(this, QStringLiteral("SqlParteVinculada"), conexao, kSqlParteVinculada);
    dsParteVinculada = new TDataSource(this, QStringLiteral("dsParteVinculada"), SqlParteVinculada);
    grpPartes = new QGroupBox(QStringLiteral(" PARTES VINCULADAS AO PROCESSO "), AreaCliente);
    grpPartes->setObjectName(QStringLiteral("grpPartes"));
    auto* partes = new QVBoxLayout(grpPartes);
    grdPartes = new TwwDBGrid(grpPartes, QStringLiteral("grdPartes"));
    grdPartes->SetSelected(kColunasPartes);
    grdPartes->SetDataSource(dsParteVinculada);
    grdPartes->setItemDelegate(new DelegadoCelulas(
        grdPartes,
        [this](int linha, const QString& campo) -> QString {
            const auto resultado = SqlParteVinculada->Result();
            const int coluna = resultado ? resultado->IndiceColuna(campo) : -1;
            if (coluna < 0 || linha >= resultado->Linhas()) return {};
            // The parties of a secret case are masked for every user.
            if (SqlPrincipal->RecordCount() > 0 &&
                SqlPrincipal->FieldByName("bolSegredoJustica").AsString() == QLatin1String("S"))
                return kSegredo;
            return Campo(resultado.get(), linha, coluna).AsString();
        },
        false));
    partes->addWidget(grdPartes);
    grpPartes->hide();
    layout->addWidget(grpPartes, 2);

    SqlCompetencia =
        new TADOQuery(this, QStringLiteral("SqlCompetencia"), conexao, kSqlCompetencias);
    SqlProcessoStatus =
        new TADOQuery(this, QStringLiteral("SqlProcessoStatus"), conexao, kSqlProcessoStatus);

    // Wiring.
    connect(btPesquisar, &QPushButton::clicked, this, [this] { btPesquisarClick(); });
    connect(btnSelecionar, &QPushButton::clicked, this, [this] { btnSelecionarClick(); });
    connect(btDetalhar, &QPushButton::clicked, this, [this] { btDetalharClick(); });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    connect(cbListaPartes, &QCheckBox::clicked, this, [this] { cbListaPartesClick(); });
    connect(cbSelecionaTudo, &QCheckBox::clicked, this, [this] { cbSelecionaTudoClick(); });
    connect(pgConsulta, &QTabWidget::currentChanged, this, [this] { pgConsultaChange(); });
    connect(pgConsulta, &QTabWidget::tabBarClicked, this, [this](int indice) {
        if (indice == pgConsulta->indexOf(tabNumero))
            BuscaProcesso->SetModoNumeracao(TBuscaProcesso::ModoNumeroUnico);
    });
    connect(intTipoDocumentoId, &QComboBox::currentIndexChanged, this,
            [this] { intTipoDocumentoIdChange(); });
    connect(chkCompetencia, &QCheckBox::toggled, dbLkpCompetencia,
            [this](bool todas) { dbLkpCompetencia->setEnabled(!todas); });
    connect(chkProcessoStatus, &QCheckBox::toggled, dbLkpProcessoStatus,
            [this](bool todos) { dbLkpProcessoStatus->setEnabled(!todos); });
    connect(btnNumeroAntigo, &QPushButton::clicked, this,
            [this] { BuscaProcesso->SetModoNumeracao(TBuscaProcesso::ModoNumeroAntigo); });
    connect(btnNumeracaoUnica, &QPushButton::clicked, this,
            [this] { BuscaProcesso->SetModoNumeracao(TBuscaProcesso::ModoNumeroUnico); });
    connect(btnFaqNumeracaoUnica, &QPushButton::clicked, this, [this] {
        if (AbrirFaqNumeracaoUnica) AbrirFaqNumeracaoUnica(this);
    });
    connect(AlterarCadastrodaParte1, &QAction::triggered, this,
            [this] { AlterarCadastrodaParte1Click(); });
    connect(grdProcessos, &QWidget::customContextMenuRequested, this, [this](const QPoint& ponto) {
        // A context click on the number page takes the print away.
        if (pgConsulta->currentWidget() == tabNumero) btnImprimir->setEnabled(false);
        if (AlterarCadastrodaParte1->isVisible())
            PopupMenu1->popup(grdProcessos->viewport()->mapToGlobal(ponto));
    });
    connect(grdProcessos, &QAbstractItemView::doubleClicked, this, [this] {
        if (SqlPrincipal->RecordCount() == 0) return;
        if (ModoEscolha)
            btnSelecionar->click();
        else
            btDetalhar->click();
    });
    connect(grdProcessos->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& marcadas, const QItemSelection& desmarcadas) {
                for (const QModelIndex& indice : desmarcadas.indexes())
                    if (indice.column() == 0) ordemSelecao_.removeAll(indice.row());
                for (const QModelIndex& indice : marcadas.indexes())
                    if (indice.column() == 0 && !ordemSelecao_.contains(indice.row()))
                        ordemSelecao_.append(indice.row());
            });
    connect(SqlPrincipal, &TADOQuery::DadosMudaram, this, [this] { ordemSelecao_.clear(); });
    Eventos->Registrar({
        {QStringLiteral("grdProcessos"), QuandoControle::Tecla,
         [this](QKeyEvent& tecla) {
             // An upper-case P typed at the end of the list is ignored.
             return tecla.text() == QLatin1String("P") && SqlPrincipal->RecordCount() > 0 &&
                    SqlPrincipal->RecNo() == SqlPrincipal->RecordCount();
         }},
        {QStringLiteral("StrNumeroDocumento"), QuandoControle::Sair,
         [this] { StrNumeroDocumentoExit(); }},
    });
    SqlPrincipal->AfterScroll = [this](TADOQuery&) { SqlPrincipalAfterScroll(); };
}

void TFormEscolherProcessoNovo2::FormCreate() {
    // Replaces the root form's creation step.
    Cancelado = false;
    ConsultaAmpliada = false;
    const TSessao& sessao = Sessao();
    AcessoIrrestrito = (sessao.SetorId >= 203 && sessao.SetorId <= 206) ||
                       MenuVisivel("menuContadoria") || MenuVisivel("menuPreDistribuicao") ||
                       MenuVisivel("menuAdministracao");
    PainelAviso = std::make_unique<TPainelAvisoGp412012>();
    PainelAviso->SetPainel(pnlAviso);
    PainelAviso->Piscar = false;
    PrepararNumero();
}

void TFormEscolherProcessoNovo2::PrepararNumero() {
    TSessao& sessao = Sessao();
    Query unidade(sessao.Conexao);
    QString sql = kSqlUnidadeOrigem;
    if (sessao.CartorioId > 0) sql.replace(QStringLiteral("--1"), kFiltroVaraDoCartorio);
    unidade.setSql(sql);
    unidade.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    if (sessao.CartorioId > 0) unidade.ParamByName("intCartorioId") = sessao.CartorioId;
    unidade.Open();

    BuscaProcesso = new TBuscaProcesso(this);
    BuscaProcesso->UnidadeOrigemPadrao =
        unidade.IsEmpty() ? 0 : unidade.FieldByName("intUnidadeOrigemId").AsInteger();
    BuscaProcesso->SetPainel(pnlBuscaProcesso);
    BuscaProcesso->SetEditSequencial(edtNumero);
    BuscaProcesso->SetEditDV(edtDV);
    BuscaProcesso->SetEditAno(edtAno);
    BuscaProcesso->SetEditJ(edtJ);
    BuscaProcesso->SetEditTR(edtTR);
    BuscaProcesso->SetEditUO(edtSequencial);
    BuscaProcesso->SetEditNumeroAntigo(edtNumeroAntigo);
    BuscaProcesso->SetEditLeitor(edtLeitor);
    BuscaProcesso->OnPesquisar = [this](TBuscaProcesso& busca) { PesquisarNumeroCompleto(busca); };
}

void TFormEscolherProcessoNovo2::AbrirConsulta(QWidget* dono) {
    auto consulta = TFormModelo::Criar<TFormEscolherProcessoNovo2>(dono);
    consulta->exec();
}

// ---------------------------------------------------------------- session rules

bool TFormEscolherProcessoNovo2::MenuVisivel(const char* nome) {
    const TSessao* sessao = SessaoAtual();
    return sessao && sessao->MenuVisivel(QLatin1String(nome));
}

bool TFormEscolherProcessoNovo2::SessaoVeProcesso(const QString& bolSegredoJustica, int cartorioId,
                                                  int setorId) {
    if (bolSegredoJustica != QLatin1String("S")) return true;
    const TSessao& sessao = Sessao();
    if (cartorioId == sessao.CartorioId || sessao.SetorId == kSetorIrrestrito) return true;
    if (MenuVisivel("menuContadoria") || MenuVisivel("menuPreDistribuicao") ||
        MenuVisivel("menuDistribuicaoExterna"))
        return true;
    return MenuVisivel("menuPsicossocial") && setorId == sessao.SetorId;
}

bool TFormEscolherProcessoNovo2::PodeAbrirProcesso(const QString& bolSegredoJustica, int cartorioId,
                                                   int setorId) {
    if (SessaoVeProcesso(bolSegredoJustica, cartorioId, setorId)) return true;
    MensagemAviso(QStringLiteral("Processo em Segredo de Justiça ou de outra secretaria."));
    return false;
}

bool TFormEscolherProcessoNovo2::ValidaEscolhaProcesso() {
    if (!SqlPrincipal->Active() || SqlPrincipal->RecordCount() == 0) return false;
    return PodeAbrirProcesso(SqlPrincipal->FieldByName("bolSegredoJustica").AsString(),
                             SqlPrincipal->FieldByName("intCartorioId").AsInteger(),
                             SqlPrincipal->FieldByName("intSetorId").AsInteger());
}

QString TFormEscolherProcessoNovo2::TextoCelula(int linha, const QString& campo) const {
    const auto resultado = SqlPrincipal->Result();
    if (!resultado || linha < 0 || linha >= resultado->Linhas()) return {};
    const int coluna = resultado->IndiceColuna(campo);
    if (coluna < 0) return {};
    const auto valor = [&](const char* nome) {
        return Campo(resultado.get(), linha, resultado->IndiceColuna(QLatin1String(nome)));
    };
    const QString texto = Campo(resultado.get(), linha, coluna).AsString();
    if (SessaoVeProcesso(valor("bolSegredoJustica").AsString(), valor("intCartorioId").AsInteger(),
                         valor("intSetorId").AsInteger()))
        return texto;
    static const QStringList mascaradas{QStringLiteral("strSetor"),
                                        QStringLiteral("strVara"),
                                        QStringLiteral("strCompetencia"),
                                        QStringLiteral("strClasseCNJ"),
                                        QStringLiteral("dtaDistribuicao"),
                                        QStringLiteral("strCartorio"),
                                        QStringLiteral("Mae"),
                                        QStringLiteral("dtaNascimento")};
    static const QStringList mascaradasSemLocal{
        QStringLiteral("strCompetencia"), QStringLiteral("strClasseCNJ"),
        QStringLiteral("dtaDistribuicao"), QStringLiteral("Mae"), QStringLiteral("dtaNascimento")};
    if (valor("intCompetenciaId").AsInteger() == kCompetenciaSemMascaraDeLocal)
        return mascaradasSemLocal.contains(campo, Qt::CaseInsensitive) ? kSegredoCompetenciaSemLocal
                                                                       : texto;
    return mascaradas.contains(campo, Qt::CaseInsensitive) ? kSegredo : texto;
}

QString TFormEscolherProcessoNovo2::PrefixoPadrao() const {
    const bool qualquerPosicao = Sessao().CartorioId < 1 || MenuVisivel("menuPreDistribuicao") ||
                                 MenuVisivel("menuDistribuicaoExterna");
    return qualquerPosicao ? QStringLiteral("%") : QString();
}

// ---------------------------------------------------------------- show and close

void TFormEscolherProcessoNovo2::FormShow() {
    BuscaProcesso->Ativar();
    textoParteVinculada_ = SqlParteVinculada->Sql();
    ProcessoEscolhido = -1;
    if (!SqlCompetencia->Active()) {
        SqlCompetencia->Open();
        dbLkpCompetencia->DefinirConsulta(*SqlCompetencia);
    }
    if (!SqlProcessoStatus->Active()) {
        SqlProcessoStatus->Open();
        dbLkpProcessoStatus->DefinirConsulta(*SqlProcessoStatus);
    }
    pgConsulta->setCurrentIndex(0);
    cbSelecionaTudo->setVisible(SelecaoMultipla);
    if (SelecaoMultipla) {
        grdProcessos->setSelectionMode(QAbstractItemView::ExtendedSelection);
        pgConsulta->setCurrentWidget(tabParte);
        if (!EdtParte->text().trimmed().isEmpty()) btPesquisar->click();
    } else {
        grdProcessos->setSelectionMode(QAbstractItemView::SingleSelection);
        pgConsulta->setCurrentWidget(tabNumero);
        BuscaProcesso->SetModoNumeracao(TBuscaProcesso::ModoNumeroUnico);
    }
}

void TFormEscolherProcessoNovo2::FecharClick() {
    // Replaces the root form's close step.
    Cancelado = true;
    SqlPrincipal->Close();
    SqlParteVinculada->Close();
    SqlProcessoStatus->Close();
    SqlCompetencia->Close();
    Close();
}

// ---------------------------------------------------------------- keys

void TFormEscolherProcessoNovo2::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    QWidget* focado = focusWidget();
    switch (Key) {
        case Qt::Key_F2:
            pgConsulta->setCurrentWidget(tabNumero);
            BuscaProcesso->SetModoNumeracao(TBuscaProcesso::ModoNumeroAntigo);
            Key = 0;
            return;
        case Qt::Key_F3:
            pgConsulta->setCurrentWidget(tabNumero);
            BuscaProcesso->SetModoNumeracao(TBuscaProcesso::ModoNumeroUnico);
            Key = 0;
            return;
        case Qt::Key_F4:
            pgConsulta->setCurrentWidget(tabParte);
            EdtParte->setFocus();
            Key = 0;
            return;
        case Qt::Key_F5:
            pgConsulta->setCurrentWidget(tabAdvogado);
            edtAdvogado->setFocus();
            Key = 0;
            return;
        case Qt::Key_F7:
            pgConsulta->setCurrentWidget(tabNumero);
            BuscaProcesso->SetModoNumeracao(TBuscaProcesso::ModoLeitor);
            Key = 0;
            return;
        case Qt::Key_F8:
            btPesquisar->click();
            Key = 0;
            return;
        case Qt::Key_F9:
            if (btnSelecionar->isEnabled()) btnSelecionar->click();
            Key = 0;
            return;
        case Qt::Key_Escape:
            LimparCampos();
            Key = 0;
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            const QList<QWidget*> pesquisam{EdtParte,
                                            dtaNascimento,
                                            intTipoDocumentoId,
                                            StrNumeroDocumento,
                                            dbLkpProcessoStatus,
                                            edtAdvogado,
                                            edtOAB,
                                            edtBoleto,
                                            edtPrecatoria};
            if (focado && pesquisam.contains(focado)) {
                Key = 0;
                if (focado == StrNumeroDocumento && !StrNumeroDocumentoExit()) return;
                btPesquisar->click();
                return;
            }
            if (focado == grdProcessos && SqlPrincipal->RecordCount() > 0) {
                Key = 0;
                if (ModoEscolha)
                    btnSelecionar->click();
                else
                    btDetalhar->click();
                return;
            }
            break;
        }
        default:
            break;
    }
    TFormModelo::FormKeyDown(Key, Shift);
}

void TFormEscolherProcessoNovo2::LimparCampos() {
    EdtParte->clear();
    dtaNascimento->clear();
    StrNumeroDocumento->clear();
    dbLkpCompetencia->SetLookupValue({});
    dbLkpProcessoStatus->SetLookupValue({});
    edtAdvogado->clear();
    edtOAB->clear();
    edtBoleto->clear();
    edtPrecatoria->clear();
    if (pgConsulta->currentWidget() == tabNumero)
        BuscaProcesso->SetModoNumeracao(TBuscaProcesso::ModoNumeroUnico);
    else
        FocarCampoDaPagina();
}

void TFormEscolherProcessoNovo2::FocarCampoDaPagina() {
    QWidget* pagina = pgConsulta->currentWidget();
    if (pagina == tabParte)
        EdtParte->setFocus();
    else if (pagina == tabAdvogado)
        edtAdvogado->setFocus();
    else if (pagina == tabOutros)
        edtBoleto->setFocus();
}

void TFormEscolherProcessoNovo2::AtualizarImprimir() {
    QWidget* pagina = pgConsulta->currentWidget();
    btnImprimir->setEnabled((pagina == tabParte && ImprimirRelatorioParte) ||
                            (pagina == tabAdvogado && ImprimirRelatorioAdvogado));
}

void TFormEscolherProcessoNovo2::pgConsultaChange() {
    AtualizarImprimir();
    if (pgConsulta->currentWidget() != tabNumero) FocarCampoDaPagina();
}

// ---------------------------------------------------------------- documents

void TFormEscolherProcessoNovo2::intTipoDocumentoIdChange() {
    const QString digitos = SomenteDigitos(StrNumeroDocumento->text());
    if (intTipoDocumentoId->currentIndex() == 1) {
        StrNumeroDocumento->SetEditMask(kMascaraCNPJ);
        StrNumeroDocumento->setText(digitos);
    } else {
        StrNumeroDocumento->SetEditMask(kMascaraCPF);
        StrNumeroDocumento->setText(digitos.left(11));
    }
}

bool TFormEscolherProcessoNovo2::StrNumeroDocumentoExit() {
    static bool validando = false;
    const QString digitos = SomenteDigitos(StrNumeroDocumento->text());
    if (digitos.isEmpty() || validando) return true;
    if (ValidarDigitosCPFCNPJ(digitos, intTipoDocumentoId->currentIndex() + 1)) return true;
    validando = true;
    MensagemErro(intTipoDocumentoId->currentText() + QStringLiteral(" inválido !"));
    StrNumeroDocumento->setFocus();
    validando = false;
    return false;
}

// ---------------------------------------------------------------- search

void TFormEscolherProcessoNovo2::PesquisarNumeroCompleto(TBuscaProcesso& busca) {
    if (busca.GetNumeroProcesso().isEmpty()) return;
    btPesquisar->setFocus();
    btPesquisar->click();
    busca.MarcarPesquisaRealizada();
}

void TFormEscolherProcessoNovo2::btPesquisarClick() {
    TSessao& sessao = Sessao();
    lbQtProcessos->setText(QStringLiteral("Realizando consulta"));
    pesquisaPorParte_ = false;
    AlterarCadastrodaParte1->setVisible(false);

    // The scope of the search: the consultation sees the whole district; the
    // chooser is narrowed to the session's registry office or sector.
    const int abrangencia = ModoEscolha ? (ConsultaAmpliada ? 9 : 2) : 8;
    const bool semCartorio =
        !ModoEscolha || AcessoIrrestrito || FiltrarPorSetor || sessao.CartorioId < 1;
    const QVariant cartorio = semCartorio ? QVariant() : QVariant(sessao.CartorioId);
    const QVariant setor = (ModoEscolha && FiltrarPorSetor && !AcessoIrrestrito)
                               ? QVariant(sessao.SetorId)
                               : QVariant();
    const QVariant excepcional = ConsultaExcepcional ? QVariant(QStringLiteral("S")) : QVariant();
    QWidget* pagina = pgConsulta->currentWidget();
    QVariantMap parametros;
    if (pagina == tabNumero) {
        if (BuscaProcesso->GetNumeroProcesso().isEmpty()) {
            MensagemAviso(QStringLiteral("Informe o número do processo a pesquisar."));
            BuscaProcesso->SetModoNumeracao(BuscaProcesso->ModoNumeracao());
            return;
        }
        const QStringList valores = BuscaProcesso->ParametrosNumero().Valores;
        const int modo = BuscaProcesso->ModoNumeracao();
        BuscaProcesso->SetModoNumeracao(modo);
        BuscaProcesso->MarcarPesquisaRealizada();
        if (modo == TBuscaProcesso::ModoNumeroAntigo) {
            bool inteiro = false;
            const int numero = valores.value(0).trimmed().toInt(&inteiro);
            if (!inteiro) {
                MensagemAviso(
                    QStringLiteral("O número antigo do processo deve conter apenas dígitos."));
                return;
            }
            SqlPrincipal->setSql(kSqlPesquisaNumeroAntigo);
            parametros.insert(QStringLiteral("intProcessoId"), numero);
        } else {
            SqlPrincipal->setSql(kSqlPesquisaNumeroUnico);
            const char* nomes[] = {"intNSequencial", "intNDV", "intNAno", "intNUnidadeOrigemId"};
            for (int i = 0; i < 4; ++i)
                parametros.insert(QLatin1String(nomes[i]), valores.value(i).toInt());
        }
    } else if (pagina == tabParte) {
        const QString nome = EdtParte->text().trimmed();
        const QString documento = SomenteDigitos(StrNumeroDocumento->text());
        const QDateTime nascimento = dtaNascimento->Date();
        if (nome.size() < 3 && documento.isEmpty() && dtaNascimento->text().trimmed().isEmpty()) {
            MensagemAviso(
                QStringLiteral("São necessários pelo menos 3(três) caracteres para pesquisar."));
            EdtParte->setFocus();
            return;
        }
        if (chkCompetencia->isVisible() && !chkCompetencia->isChecked() &&
            dbLkpCompetencia->LookupValue().isEmpty()) {
            MensagemAviso(
                QStringLiteral("Escolha uma competência ou marque a opção Todas as Competências."));
            return;
        }
        if (chkProcessoStatus->isVisible() && !chkProcessoStatus->isChecked() &&
            dbLkpProcessoStatus->LookupValue().isEmpty()) {
            MensagemAviso(QStringLiteral("Escolha um status ou marque a opção Todos os Status."));
            return;
        }
        if (!documento.isEmpty() && !StrNumeroDocumentoExit()) return;
        pesquisaPorParte_ = true;
        SqlPrincipal->setSql(kSqlPesquisaParte);
        parametros.insert(QStringLiteral("strParte"), PrefixoPadrao() + nome + u'%');
        parametros.insert(QStringLiteral("bolParteExcluida"), sessao.DireitoCadastroProcesso
                                                                  ? QVariant()
                                                                  : QVariant(QStringLiteral("N")));
        parametros.insert(QStringLiteral("bolAtivoPassivo"),
                          Autor->isChecked() ? QVariant(QStringLiteral("A"))
                          : Reu->isChecked() ? QVariant(QStringLiteral("P"))
                                             : QVariant());
        parametros.insert(QStringLiteral("intCompetenciaId"),
                          chkCompetencia->isChecked()
                              ? QVariant()
                              : QVariant(dbLkpCompetencia->LookupValue().toInt()));
        parametros.insert(QStringLiteral("intProcessoStatusId"),
                          chkProcessoStatus->isChecked()
                              ? QVariant()
                              : QVariant(dbLkpProcessoStatus->LookupValue().toInt()));
        parametros.insert(
            QStringLiteral("intTipoDocumentoId"),
            documento.isEmpty() ? QVariant() : QVariant(intTipoDocumentoId->currentIndex() + 1));
        parametros.insert(QStringLiteral("strNumeroDocumento"),
                          documento.isEmpty() ? QVariant() : QVariant(documento));
        parametros.insert(QStringLiteral("dtaNascimento"),
                          nascimento.isValid()
                              ? QVariant(nascimento.toString(QStringLiteral("dd/MM/yyyy")) +
                                         QStringLiteral(" 00:00:00"))
                              : QVariant());
    } else if (pagina == tabAdvogado) {
        const QString nome = edtAdvogado->text().trimmed();
        const QString oab = edtOAB->text().trimmed();
        if (nome.size() < 3 && oab.isEmpty()) {
            MensagemAviso(
                QStringLiteral("São necessários pelo menos 3(três) caracteres para pesquisar."));
            edtAdvogado->setFocus();
            return;
        }
        if (!nome.isEmpty() && !oab.isEmpty()) {
            MensagemAviso(QStringLiteral("Informe somente um dos campos (nome ou OAB)."));
            edtAdvogado->setFocus();
            return;
        }
        SqlPrincipal->setSql(kSqlPesquisaAdvogado);
        parametros.insert(QStringLiteral("intTipo"), nome.isEmpty() ? 2 : 1);
        parametros.insert(QStringLiteral("strPesquisa"),
                          nome.isEmpty() ? u'%' + oab + u'%' : PrefixoPadrao() + nome + u'%');
        // The lawyer search never lists excluded parties, whatever the session's rights.
        parametros.insert(QStringLiteral("bolParteExcluida"), QStringLiteral("N"));
    } else {
        const QString boleto = edtBoleto->text().trimmed();
        const QString precatoria = edtPrecatoria->text().trimmed();
        if (boleto.isEmpty() == precatoria.isEmpty()) {
            MensagemAviso(QStringLiteral(
                "Informe o Número do Boleto ou Número da Precatória para pesquisar."));
            edtBoleto->setFocus();
            return;
        }
        if (!boleto.isEmpty() && boleto.size() != 11 && boleto.size() != 17) {
            MensagemAviso(QStringLiteral(
                "Para pesquisar pelo Número Boleto, informe apenas os 11 ou 17 dígitos básicos,\r"
                "Não informe o traço, nem os digitos de verificação."));
            return;
        }
        SqlPrincipal->setSql(kSqlPesquisaOutros);
        parametros.insert(QStringLiteral("intTipo"), boleto.isEmpty() ? 2 : 3);
        parametros.insert(QStringLiteral("strPesquisa"),
                          u'%' + (boleto.isEmpty() ? precatoria : boleto) + u'%');
    }

    parametros.insert(QStringLiteral("intMunicipioComarcaId"), sessao.ComarcaId);
    parametros.insert(QStringLiteral("intLayout"), 1);
    parametros.insert(QStringLiteral("intAbrangencia"), abrangencia);
    parametros.insert(QStringLiteral("intCartorioId"), cartorio);
    parametros.insert(QStringLiteral("intSetorId"), setor);
    parametros.insert(QStringLiteral("bolExcepcional"), excepcional);
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it) {
        Parametro& parametro = SqlPrincipal->ParamByName(it.key());
        if (it.value().isValid())
            parametro = it.value();
        else
            parametro.Clear();
    }
    AbrirPesquisa();
}

void TFormEscolherProcessoNovo2::AbrirPesquisa() {
    TSessao& sessao = Sessao();
    pnlCarregando->move((width() - pnlCarregando->width()) / 2,
                        (height() - pnlCarregando->height()) / 2);
    {
        const EsperaPesquisa espera(pnlCarregando);
        // The registry office and sector by which the database applies the
        // secrecy rule; it believes them only when they are the user's own.
        Query escopo(sessao.Conexao, kSqlEscopoSessao);
        escopo.ParamByName("intCartorioId") = sessao.CartorioId;
        escopo.ParamByName("intSetorId") = sessao.SetorId;
        escopo.Open();
        SqlPrincipal->Open();
    }
    // The grid marks the row it stands on; in the multiple chooser only the
    // rows the user selects count.
    if (SelecaoMultipla) {
        grdProcessos->clearSelection();
        ordemSelecao_.clear();
    }

    const int linhas = SqlPrincipal->RecordCount();
    cbListaPartes->setEnabled(linhas > 0);
    btnSelecionar->setEnabled(linhas > 0);
    btDetalhar->setEnabled(linhas > 0);
    AlterarCadastrodaParte1->setVisible(pesquisaPorParte_ &&
                                        pgConsulta->currentWidget() == tabParte);
    AlterarCadastrodaParte1->setEnabled(static_cast<bool>(AlterarCadastroParte));
    if (linhas > 0) {
        lbQtProcessos->setText(QStringLiteral("Foram encontrados ") + QString::number(linhas) +
                               QStringLiteral(" processos."));
        if (pgConsulta->currentWidget() == tabNumero) {
            if (linhas == 1) {
                if (ModoEscolha)
                    btnSelecionar->click();
                else
                    btDetalhar->click();
            }
        } else {
            grdProcessos->setFocus();
        }
    } else {
        lbQtProcessos->setText(QStringLiteral("Não foram encontrados processos."));
        PainelAviso->Exibir(false);
        if (cbListaPartes->isChecked()) SqlParteVinculada->Close();
    }
}

// ---------------------------------------------------------------- current row and parties

void TFormEscolherProcessoNovo2::SqlPrincipalAfterScroll() {
    if (SqlPrincipal->RecNo() < 1) return;
    const int processo = SqlPrincipal->FieldByName("intProcessoId").AsInteger();
    const int comarca = SqlPrincipal->FieldByName("intMunicipioComarcaId").AsInteger();
    PainelAviso->Exibir(
        TPainelAvisoGp412012::ExistemPartesSemDocumento(comarca, processo, Sessao().Conexao));
    if (!grpPartes->isHidden()) ReabrirPartes();
}

void TFormEscolherProcessoNovo2::ReabrirPartes() {
    SqlParteVinculada->Close();
    SqlParteVinculada->setSql(textoParteVinculada_.isEmpty() ? kSqlParteVinculada
                                                             : textoParteVinculada_);
    SqlParteVinculada->ParamByName("intProcessoId") =
        SqlPrincipal->FieldByName("intProcessoId").AsInteger();
    SqlParteVinculada->ParamByName("intMunicipioComarcaId") =
        SqlPrincipal->FieldByName("intMunicipioComarcaId").AsInteger();
    SqlParteVinculada->Open();
}

void TFormEscolherProcessoNovo2::MostrarPartes(bool mostrar) {
    if (!mostrar) {
        SqlParteVinculada->Close();
        grpPartes->hide();
        return;
    }
    grpPartes->show();
    // One row forward and back runs the row step, which loads the parties.
    if (SqlPrincipal->RecNo() < SqlPrincipal->RecordCount()) {
        SqlPrincipal->Next();
        SqlPrincipal->Prior();
    } else if (SqlPrincipal->RecNo() > 1) {
        SqlPrincipal->Prior();
        SqlPrincipal->Next();
    } else {
        SqlPrincipalAfterScroll();
    }
}

void TFormEscolherProcessoNovo2::cbListaPartesClick() {
    MostrarPartes(cbListaPartes->isChecked() && SqlPrincipal->RecordCount() > 0);
}

// ---------------------------------------------------------------- choosing

void TFormEscolherProcessoNovo2::btDetalharClick() {
    if (ValidaEscolhaProcesso()) {
        auto resumo = std::make_unique<TFormResumoProcesso>(this);
        resumo->SqlProcesso->Close();
        resumo->SqlProcesso->ParamByName("intProcessoId") =
            SqlPrincipal->FieldByName("intProcessoId").AsInteger();
        resumo->SqlProcesso->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        resumo->SqlProcesso->Open();
        if (!resumo->SqlProcesso->IsEmpty()) resumo->exec();
    }
    if (pgConsulta->currentWidget() == tabNumero)
        BuscaProcesso->SetModoNumeracao(BuscaProcesso->ModoNumeracao());
    else
        FocarCampoDaPagina();
}

void TFormEscolherProcessoNovo2::btnSelecionarClick() {
    if (!ModoEscolha) {
        btDetalharClick();
        return;
    }
    if (!SelecaoMultipla) {
        if (!SqlPrincipal->Active() || SqlPrincipal->RecNo() < 1) {
            MensagemAviso(QStringLiteral("Selecione um número de processo!"));
            return;
        }
        if (!ValidaEscolhaProcesso()) return;
        ProcessoEscolhido = SqlPrincipal->FieldByName("intProcessoId").AsInteger();
        Close();
        return;
    }
    if (ordemSelecao_.isEmpty()) {
        MensagemAviso(QStringLiteral("Nenhum processo selecionado!"));
        return;
    }
    const auto resultado = SqlPrincipal->Result();
    const int coluna = resultado->IndiceColuna(QLatin1String("intProcessoId"));
    ProcessosEscolhidos.clear();
    for (int linha : ordemSelecao_)
        ProcessosEscolhidos += Campo(resultado.get(), linha, coluna).AsString() + u',';
    Close();
}

void TFormEscolherProcessoNovo2::cbSelecionaTudoClick() {
    if (cbSelecionaTudo->isChecked())
        grdProcessos->selectAll();
    else
        grdProcessos->clearSelection();
}

// ---------------------------------------------------------------- printing and the party register

void TFormEscolherProcessoNovo2::btnImprimirClick() {
    const bool paginaParte = pgConsulta->currentWidget() == tabParte;
    if (!SqlPrincipal->Active() || SqlPrincipal->RecNo() < 1 ||
        SqlPrincipal->FieldByName("ItemId").IsNull()) {
        MensagemAviso(
            paginaParte
                ? QStringLiteral("Selecione uma parte para imprimir o relatório de processos.")
                : QStringLiteral("Selecione um advogado para imprimir o relatório de processos."));
        return;
    }
    const int itemId = SqlPrincipal->FieldByName("ItemId").AsInteger();
    const int comarca = Sessao().ComarcaId;
    if (paginaParte && ImprimirRelatorioParte) {
        FiltroRelatorioParte filtro;
        filtro.ParteId = itemId;
        filtro.ComarcaId = comarca;
        filtro.Polo = Autor->isChecked() ? QStringLiteral("A")
                      : Reu->isChecked() ? QStringLiteral("P")
                                         : QStringLiteral("%");
        if (!chkCompetencia->isChecked() && !dbLkpCompetencia->LookupValue().isEmpty()) {
            filtro.CompetenciaId = dbLkpCompetencia->LookupValue().toInt();
            filtro.Competencia = dbLkpCompetencia->DisplayValue();
        }
        if (!chkProcessoStatus->isChecked() && !dbLkpProcessoStatus->LookupValue().isEmpty()) {
            filtro.StatusId = dbLkpProcessoStatus->LookupValue().toInt();
            filtro.Status = dbLkpProcessoStatus->DisplayValue();
        }
        ImprimirRelatorioParte(this, filtro);
    } else if (!paginaParte && ImprimirRelatorioAdvogado) {
        ImprimirRelatorioAdvogado(this, itemId, comarca);
    }
}

void TFormEscolherProcessoNovo2::AlterarCadastrodaParte1Click() {
    if (!AlterarCadastroParte || !SqlPrincipal->Active() || SqlPrincipal->RecNo() < 1) return;
    const Campo parte = SqlPrincipal->FieldByName("ItemId");
    if (parte.IsNull()) return;
    AlterarCadastroParte(this, parte.AsInteger());
}
