#include "intake/FormAlterarPeticaoInicial.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <exception>

#include "admin/ArvoreAssuntos.h"
#include "admin/PesquisaAssunto.h"
#include "costs/Boletos.h"
#include "framework/ConfProcesso.h"
#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/FormBasicoProcesso.h"
#include "framework/Sessao.h"
#include "framework/dmXML.h"
#include "intake/AbaPeticao.h"
#include "intake/AbaPeticaoCustas.h"
#include "intake/AlterarPeticaoInicial.h"
#include "intake/ArvoreClasses.h"
#include "intake/FormSelecionaProcesso.h"
#include "intake/PartesPeticao.h"
#include "intake/PesquisaClasse.h"
#include "platform/ConfiguracaoInstalacao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "records/FormEscolherProcessoNovo2.h"

namespace {

// The case as the alteration edits it: its row of the case view with the origin, letter,
// inquiry and slip rows of the district.
const QString kSqlPrincipal = QStringLiteral(
    "select p.intProcessoId, p.intMunicipioComarcaId, p.strNumeroUnico, p.intNSequencial,"
    "       p.intNDV, p.intNAno, p.intNUnidadeOrigemId, p.bolPlantao, p.dtaPlantao,"
    "       p.bolAssistenciaJudiciaria, p.bolParteIsentaCustas, p.strNumeroProcessoAntigo,"
    "       p.bolExcepcional, p.bolSegredoJustica, p.bolComarcaOrigem, p.strParteAtiva,"
    "       p.intParteAutorId, p.strAdvogadoParteAtiva, p.intAdvogadoAutorId, p.strPartePassiva,"
    "       p.intParteReuId, p.bolReuPreso, p.intQuantidadeDocumentos, p.intVolumes, p.monAcao,"
    "       p.strObservacao, p.intCompetenciaId, p.intClasseCNJId, v.strClasseCNJ, v.intVaraId,"
    "       v.intCartorioId, v.intProcessoStatusId, v.strNatureza, v.strTipoAcao,"
    "       v.strDescricaoTipoAcao, v.strProcedimento, p.intBoletoId,"
    "       coalesce(p.intMunicipioId, p.intMunicipioComarcaId) as intMunicipioTermoId,"
    "       (select cl.intClassificacaoId from tblClasseCNJ cl"
    "         where cl.intClasseCNJId = p.intClasseCNJId) as intClassificacaoId,"
    "       o.intNumeroProcesso, o.intMunicipioComarcaOrigemId,"
    "       o.intMunicipioTermoId as tblprocessoOrigemintMunicipioTermoId,"
    "       c.intMunicipioId as intMunicipioCartaPrecatoriaId,"
    "       c.strNumero as strNumeroCartaPrecatoria, c.dtaExpedicao, c.strDeprecante,"
    "       c.strPrazoCumprimento, i.strNumero as strNumeroInquerito, i.dtaInquerito,"
    "       i.intDistritoPolicialId, i.dtaFato, i.strOrigem,"
    "       b.intNumeroBoleto::text as intNumeroBoleto, b.bolInternet, b.monValorBoleto,"
    "       b.dtaPagamento"
    "  from viewProcesso v"
    "  join tblProcesso p"
    "    on p.intProcessoId = v.intProcessoId and p.intMunicipioComarcaId = v.intMunicipioComarcaId"
    "  left join tblProcessoOrigem o"
    "    on o.intProcessoId = p.intProcessoId and o.intMunicipioComarcaId = p.intMunicipioComarcaId"
    "  left join tblCartaPrecatoria c"
    "    on c.intProcessoId = p.intProcessoId and c.intMunicipioComarcaId = p.intMunicipioComarcaId"
    "  left join tblInquerito i"
    "    on i.intProcessoId = p.intProcessoId and i.intMunicipioComarcaId = p.intMunicipioComarcaId"
    "  left join tblBoleto b"
    "    on b.intBoletoId = p.intBoletoId and b.intMunicipioComarcaId = p.intMunicipioComarcaId"
    " where v.intProcessoId = :intProcessoId and v.intMunicipioComarcaId = :intMunicipioComarcaId");

// The districts (not the terms) of the state.
const QString kSqlComarcas = QStringLiteral(
    "select m.intMunicipioId, m.strMunicipio, u.strSigla"
    "  from tblMunicipio m left join tblUF u on u.intUFId = m.intUFId"
    " where m.intTipoComarcaId not in (2, 3) or m.intTipoComarcaId is null"
    " order by m.strMunicipio");

// The terms of a district of origin.
const QString kSqlTermos = QStringLiteral(
    "select m.intMunicipioId, m.strMunicipio, u.strSigla"
    "  from tblMunicipio m left join tblUF u on u.intUFId = m.intUFId"
    " where m.intMunicipioPrincipalId = :intMunicipioPrincipalId"
    " order by m.strMunicipio");

const QString kSqlDistritos = QStringLiteral(
    "select intDistritoPolicialId, strDistritoPolicial from tblDistritoPolicial"
    " where intMunicipioComarcaId = :intMunicipioComarcaId order by strDistritoPolicial");

const QString kSqlUFs = QStringLiteral("select intUFId, strSigla from tblUF order by strSigla");

// The competences the district's cases already have: the list offers those.
const QString kSqlCompetenciasDaComarca = QStringLiteral(
    "select distinct intCompetenciaId from tblProcesso"
    " where intMunicipioComarcaId = :intMunicipioComarcaId and intCompetenciaId is not null"
    " order by intCompetenciaId");

const QString kSqlCompetencia = QStringLiteral(
    "select strCompetencia from tblCompetencia where intCompetenciaId = :intCompetenciaId");

const QString kSqlClasse = QStringLiteral(
    "select bolExigeCustas, intClassificacaoId from tblClasseCNJ"
    " where intClasseCNJId = :intClasseCNJId");

const QString kSqlPlantaoValido =
    QStringLiteral("select fnDataPlantaoValida(:intMunicipioComarcaId, :dtaPlantao) as valida");

const QString kSqlCompetenciaVara = QStringLiteral(
    "select count(*) as quantidade from tblCompetenciaVara"
    " where intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and intCompetenciaId = :intCompetenciaId and intVaraId = :intVaraId");

// Whether a distribution quota row of the case's office takes the class.
const QString kSqlRedistribuir = QStringLiteral(
    "select distinct q.intCartorioId from tblQuantidadeDistribuicao q"
    "  join tblCompetenciaClasseCNJ cc on cc.intCompetenciaId = q.intCompetenciaId"
    " where cc.intClasseCNJId = :intClasseCNJId and q.intCartorioId = :intCartorioId"
    "   and q.intMunicipioComarcaId = :intMunicipioComarcaId");

// A slip of the district already tied to another case.
const QString kSqlBoletoOutroProcesso = QStringLiteral(
    "select 1 from tblProcesso p"
    "  join tblBoleto b on b.intBoletoId = p.intBoletoId"
    "   and b.intMunicipioComarcaId = p.intMunicipioComarcaId"
    " where b.intNumeroBoleto = :intNumeroBoleto and p.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and p.intProcessoId <> :intProcessoId");

const QString kSqlAssuntos = QStringLiteral(
    "select intOrdem, FDescricaoAssuntoCNJ(intAssuntoId) as strProcessoAssunto,"
    "       intProcessoAssuntoId"
    "  from tblProcessoAssunto"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by intOrdem");

// Adds a subject at the end, its order taken under the lock of the case's subjects.
const QString kSqlCadastrarAssunto = QStringLiteral(
    "select * from sp_CadastrarProcessoAssunto(:intProcessoId, :intMunicipioComarcaId,"
    " :intAssuntoId, :strProcessoAssunto, :intUsuarioId)");

// Removes a subject and closes the gap in the order, under the same lock.
const QString kSqlRemoverAssunto = QStringLiteral(
    "select fnRemoverProcessoAssunto(:intProcessoAssuntoId, :intMunicipioComarcaId)");

const QString kSqlMoverAssunto = QStringLiteral(
    "select fnMoverProcessoAssunto(:intProcessoId, :intMunicipioComarcaId, :intOrdem, :intPasso)"
    " as intOrdem");

// The costs account of a slip of the district, one row per item: what the slip pays for.
const QString kSqlCustas = QStringLiteral(
    "select c.intCustasId, c.monAcao,"
    "       sum(d.monCustasDiscriminacao) over (partition by c.intCustasId) as monTotalCustas,"
    "       d.monCustasDiscriminacao, t.strTipoCustas, c.intBoletoId, c.intTipoAcaoId,"
    "       ta.strTipoAcao, 0 as erro, c.intNaturezaId, n.strNatureza, ta.intProcedimentoId,"
    "       pr.strProcedimento, b.dtaPagamento as dtapagamento"
    "  from tblCustas c"
    "  join tblBoleto b on b.intBoletoId = c.intBoletoId"
    "                  and b.intMunicipioComarcaId = c.intMunicipioComarcaId"
    "  join tblCustasDiscriminacao d on d.intCustasId = c.intCustasId"
    "                               and d.intMunicipioComarcaId = c.intMunicipioComarcaId"
    "  left join tblTipoCustas t on t.intTipoCustasId = d.intTipoCustasId"
    "  left join tblTipoAcao ta on ta.intTipoAcaoId = c.intTipoAcaoId"
    "  left join tblNatureza n on n.intNaturezaId = c.intNaturezaId"
    "  left join tblProcedimento pr on pr.intProcedimentoId = ta.intProcedimentoId"
    " where c.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and b.intNumeroBoleto = :intNumeroBoleto"
    " order by t.strTipoCustas, d.intCustasDiscriminacaoId");

// The competence of childhood and youth, whose cases are secret.
constexpr int kCompetenciaSegredo = 6;

const QString kMudouProcesso = QStringLiteral(
    "Não foi possível salvar a alteração. O número de processo carregado para esta tela é "
    "diferente do processo escolhido na tela anterior. Por favor, tente novamente, refazendo a "
    "pesquisa!");
const QString kRefacaPesquisa =
    QStringLiteral("\nPor favor, feche esta tela, refaça e pesquisa e tente novamente!");

QHBoxLayout* Linha(QVBoxLayout* coluna) {
    auto* linha = new QHBoxLayout;
    linha->setSpacing(4);
    coluna->addLayout(linha);
    return linha;
}

QPushButton* Botao(QWidget* pai, const QString& nome, const QString& texto) {
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(nome);
    botao->setAutoDefault(false);
    return botao;
}

int Inteiro(const QString& texto) {
    return texto.trimmed().toInt();
}

QDate DataDe(const TwwDBDateTimePicker* campo) {
    return campo->text().trimmed().isEmpty() ? QDate() : campo->Date().date();
}

QDateTime DataHoraPlantao(const QString& texto) {
    return QDateTime::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy hh:mm"));
}

// The loading's wait cursor, restored however the loading ends.
struct CursorEspera {
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// ---------------------------------------------------------------- building

TFormAlterarPeticaoInicial::TFormAlterarPeticaoInicial(QWidget* dono) : TFormBasico(dono) {
    setObjectName(QStringLiteral("FormAlterarPeticaoInicial"));
    Titulo->setText(QStringLiteral("Alterar Petição Inicial"));
    setWindowTitle(Titulo->text());
    UFPadrao = ConfiguracaoInstalacao::Ler().UFPadrao;
    for (QToolButton* oculto : {Inserir, Localizar, Apagar}) {
        oculto->hide();
        oculto->setEnabled(false);
    }
    Imprimir->setText(QStringLiteral("&Imprimir"));
    ToolBar3->hide();
    QtdRegistros->hide();
    SqlPrincipal->Tag = 1;
    SqlPrincipal->setSql(kSqlPrincipal);

    Conexao& conexao = Sessao().Conexao;
    SqlComarcaOrigem =
        new TADOQuery(this, QStringLiteral("SqlComarcaOrigem"), conexao, kSqlComarcas);
    SqlTermoOrigem = new TADOQuery(this, QStringLiteral("SqlTermoOrigem"), conexao, kSqlTermos);
    SqlTermoOrigem->Tag = 1;
    SqlComarcaPrecatoria =
        new TADOQuery(this, QStringLiteral("SqlComarcaPrecatoria"), conexao, kSqlComarcas);
    SqlDistrito = new TADOQuery(this, QStringLiteral("SqlDistrito"), conexao, kSqlDistritos);
    sqlUF = new TADOQuery(this, QStringLiteral("sqlUF"), conexao, kSqlUFs);

    ArvoreAssuntos = new TArvoreAssuntos(this);
    Montar();
    LigarEventos();
    // Opens at the size of its tabs rather than over the whole screen: the clerk keeps the
    // case chooser in sight behind it.
    setWindowState(windowState() & ~Qt::WindowMaximized);
    resize(1100, 720);
}

TFormAlterarPeticaoInicial::~TFormAlterarPeticaoInicial() = default;

void TFormAlterarPeticaoInicial::Montar() {
    auto* coluna = new QVBoxLayout(AreaCliente);
    auto* ocultos = new QHBoxLayout;
    coluna->addLayout(ocultos);
    intProcessoId = new TwwDBEdit(AreaCliente, QStringLiteral("intProcessoId"));
    intClassificacaoId = new TwwDBEdit(AreaCliente, QStringLiteral("intClassificacaoId"));
    intClasseCNJId = new TwwDBEdit(AreaCliente, QStringLiteral("intClasseCNJId"));
    intClasseCNJId->Tag = 1;
    for (TwwDBEdit* oculto : {intProcessoId, intClassificacaoId, intClasseCNJId}) oculto->hide();

    PagPeticaoInicial = NovasAbas(AreaCliente, QStringLiteral("PagPeticaoInicial"));
    TabProcesso =
        NovaAba(PagPeticaoInicial, QStringLiteral("TabProcesso"), QStringLiteral("Processo"));
    TabClassificacao = NovaAba(PagPeticaoInicial, QStringLiteral("TabClassificacao"),
                               QStringLiteral("Classificação"));
    TabAssunto =
        NovaAba(PagPeticaoInicial, QStringLiteral("TabAssunto"), QStringLiteral("Assunto"));
    TabCartaPrecatoria = NovaAba(PagPeticaoInicial, QStringLiteral("TabCartaPrecatoria"),
                                 QStringLiteral("Carta Precatória/Ordem"));
    TabInquerito =
        NovaAba(PagPeticaoInicial, QStringLiteral("TabInquerito"), QStringLiteral("Inquérito"));
    TabCustas = NovaAba(PagPeticaoInicial, QStringLiteral("TabCustas"), QStringLiteral("Custas"));
    MontarProcesso();
    MontarClassificacao();
    MontarAssunto();
    MontarCartaInquerito();
    MontarCustas();
}

void TFormAlterarPeticaoInicial::MontarProcesso() {
    QWidget* aba = TabProcesso;
    auto* coluna = new QVBoxLayout(aba);

    QHBoxLayout* linha = Linha(coluna);
    bolPlantao = new TCheckBox(aba, QStringLiteral("bolPlantao"),
                               QStringLiteral("Petição entrou no Plantão ? "));
    lblDataPlantao = Rotulo(aba, QStringLiteral("lblDataPlantao"), QStringLiteral("Data/Hora:"));
    dtaPlantao = new TwwDBEdit(aba, QStringLiteral("dtaPlantao"));
    dtaPlantao->setInputMask(QStringLiteral("99/99/9999 99:99;_"));
    dtaPlantao->setFixedWidth(130);
    lblExemploPlantao =
        Rotulo(aba, QStringLiteral("lblExemploPlantao"), QStringLiteral("(ex: 01/01/1900 12:00)"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{bolPlantao, lblDataPlantao, dtaPlantao, lblExemploPlantao})
        linha->addWidget(w);
    linha->addStretch();
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblDataPlantao, dtaPlantao, lblExemploPlantao})
        w->hide();

    linha = Linha(coluna);
    intMunicipioTermoId = new TwwDBLookupCombo(aba, QStringLiteral("intMunicipioTermoId"));
    intMunicipioTermoId->LookupField = QStringLiteral("intMunicipioId");
    intMunicipioTermoId->Selected = {QStringLiteral("strMunicipio\t40\tMunicípio"),
                                     QStringLiteral("strSigla\t4\tUF")};
    intMunicipioTermoId->setMinimumWidth(220);
    linha->addWidget(Rotulo(aba, {}, QStringLiteral("Termo Processo:")));
    linha->addWidget(intMunicipioTermoId);
    lblNumeroProcessoAntigo = Rotulo(aba, QStringLiteral("lblNumeroProcessoAntigo"),
                                     QStringLiteral("Número Processo Antigo:"));
    strNumeroProcessoAntigo = new TwwDBEdit(aba, QStringLiteral("strNumeroProcessoAntigo"));
    strNumeroProcessoAntigo->setMaxLength(50);
    linha->addWidget(lblNumeroProcessoAntigo);
    linha->addWidget(strNumeroProcessoAntigo);
    linha->addStretch();

    linha = Linha(coluna);
    bolAssistenciaJudiciaria =
        new TCheckBox(aba, QStringLiteral("bolAssistenciaJudiciaria"),
                      QStringLiteral("Benefício da Assistência Judiciária (Justiça Gratuita) ?"));
    const QString lei = ConfiguracaoInstalacao::Ler().LeiCustas;
    bolParteIsentaCustas = new TCheckBox(
        aba, QStringLiteral("bolParteIsentaCustas"),
        QStringLiteral("Parte Isenta de Custas de Acordo com a Lei ") + lei + QStringLiteral(" ?"));
    bolSegredoJustica = new TCheckBox(aba, QStringLiteral("bolSegredoJustica"),
                                      QStringLiteral("Segredo de Justiça ?"));
    linha->addWidget(bolAssistenciaJudiciaria);
    linha->addWidget(bolParteIsentaCustas);
    linha->addWidget(bolSegredoJustica);
    linha->addStretch();

    linha = Linha(coluna);
    bolComarcaOrigem = new TCheckBox(aba, QStringLiteral("bolComarcaOrigem"),
                                     QStringLiteral("Processo Oriundo de outra Comarca / Termo ?"));
    lblNumeroProcesso = Rotulo(aba, QStringLiteral("lblNumeroProcesso"),
                               QStringLiteral("Número Original Processo:"));
    intNumeroProcesso = new TwwDBEdit(aba, QStringLiteral("intNumeroProcesso"));
    lblComarcaOrigem = Rotulo(aba, QStringLiteral("lblComarcaOrigem"), QStringLiteral("Comarca:"));
    intMunicipioComarcaOrigemId =
        new TwwDBLookupCombo(aba, QStringLiteral("intMunicipioComarcaOrigemId"));
    lblTermoOrigem = Rotulo(aba, QStringLiteral("lblTermoOrigem"), QStringLiteral("Termo:"));
    intMunicipioTermoOrigemId =
        new TwwDBLookupCombo(aba, QStringLiteral("intMunicipioTermoOrigemId"));
    for (TwwDBLookupCombo* lista : {intMunicipioComarcaOrigemId, intMunicipioTermoOrigemId}) {
        lista->LookupField = QStringLiteral("intMunicipioId");
        lista->Selected = {QStringLiteral("strMunicipio\t40\tMunicípio"),
                           QStringLiteral("strSigla\t4\tUF")};
        lista->setMinimumWidth(180);
    }
    linha->addWidget(bolComarcaOrigem);
    for (QWidget* w : std::initializer_list<QWidget*>{lblNumeroProcesso, intNumeroProcesso,
                                                      lblComarcaOrigem, intMunicipioComarcaOrigemId,
                                                      lblTermoOrigem, intMunicipioTermoOrigemId}) {
        linha->addWidget(w);
        w->hide();
    }
    linha->addStretch();

    auto* grade = new QGridLayout;
    coluna->addLayout(grade);
    LigacoesPartesPeticao ligacoes;
    ligacoes.UFPadrao = [this] { return UFPadrao; };
    Partes = new TPartesPeticao(aba, *Eventos, std::move(ligacoes));
    grade->addWidget(Partes->gbAutor, 0, 0);
    grade->addWidget(Partes->gbAdvogado, 0, 1);
    grade->addWidget(Partes->gbReu, 1, 0, 1, 2);

    linha = Linha(coluna);
    intQuantidadeDocumentos = new TSpinEdit(aba, QStringLiteral("intQuantidadeDocumentos"));
    intVolumes = new TSpinEdit(aba, QStringLiteral("intVolumes"));
    for (TSpinEdit* contagem : {intQuantidadeDocumentos, intVolumes})
        contagem->setRange(-999999, 999999);
    monAcao = new TwwDBEdit(aba, QStringLiteral("monAcao"));
    monAcao->setFixedWidth(120);
    linha->addWidget(Rotulo(aba, {}, QStringLiteral("Qtde Documentos:")));
    linha->addWidget(intQuantidadeDocumentos);
    linha->addWidget(Rotulo(aba, {}, QStringLiteral("Volumes:")));
    linha->addWidget(intVolumes);
    linha->addWidget(Rotulo(aba, {}, QStringLiteral("Valor da Ação:")));
    linha->addWidget(monAcao);
    linha->addStretch();

    coluna->addWidget(Rotulo(aba, {}, QStringLiteral("Observação:")));
    strObservacao = new TwwDBRichEdit(aba, QStringLiteral("strObservacao"));
    strObservacao->setMaximumHeight(70);
    coluna->addWidget(strObservacao);
}

void TFormAlterarPeticaoInicial::MontarClassificacao() {
    QWidget* aba = TabClassificacao;
    auto* coluna = new QVBoxLayout(aba);

    auto* antiga = new QGroupBox(QStringLiteral("Classificação Antiga "), aba);
    auto* gradeAntiga = new QGridLayout(antiga);
    lblNatureza = Rotulo(antiga, QStringLiteral("lblNatureza"), {});
    lblTipoAcao = Rotulo(antiga, QStringLiteral("lblTipoAcao"), {});
    lblDescricaoTipoAcao = Rotulo(antiga, QStringLiteral("lblDescricaoTipoAcao"), {});
    lblProcedimento = Rotulo(antiga, QStringLiteral("lblProcedimento"), {});
    LinhaRotulada(gradeAntiga, 0, 0, Rotulo(antiga, {}, QStringLiteral("Natureza")), lblNatureza);
    LinhaRotulada(gradeAntiga, 0, 2, Rotulo(antiga, {}, QStringLiteral("Tipo Ação")), lblTipoAcao);
    LinhaRotulada(gradeAntiga, 1, 0, Rotulo(antiga, {}, QStringLiteral("Descrição do Tipo Ação:")),
                  lblDescricaoTipoAcao);
    LinhaRotulada(gradeAntiga, 1, 2, Rotulo(antiga, {}, QStringLiteral("Procedimento:")),
                  lblProcedimento);
    coluna->addWidget(antiga);

    auto* cnj = new QGroupBox(QStringLiteral("Classificação CNJ "), aba);
    auto* colunaCnj = new QVBoxLayout(cnj);
    coluna->addWidget(cnj, 1);
    QHBoxLayout* linha = Linha(colunaCnj);
    intCompetenciaId = new TwwDBEdit(cnj, QStringLiteral("intCompetenciaId"));
    intCompetenciaId->setFixedWidth(60);
    strCompetencia = new TwwDBLookupCombo(cnj, QStringLiteral("strCompetencia"));
    strCompetencia->Tag = 1;
    strCompetencia->LookupField = QStringLiteral("intCompetenciaId");
    strCompetencia->Selected = {QStringLiteral("strCompetencia\t80\tCompetência")};
    strCompetencia->setMinimumWidth(300);
    linha->addWidget(Rotulo(cnj, {}, QStringLiteral("Código:")));
    linha->addWidget(intCompetenciaId);
    linha->addWidget(strCompetencia, 1);
    PesquisaClasse = new TCaixaPesquisaClasse(cnj, [this] { return ArvoreClasses.get(); });
    colunaCnj->addWidget(PesquisaClasse);

    auto* corpo = new QHBoxLayout;
    colunaCnj->addLayout(corpo, 1);
    auto* arvore = new QVBoxLayout;
    tv1 = new QTreeWidget(cnj);
    tv1->setObjectName(QStringLiteral("tv1"));
    tv1->setHeaderHidden(true);
    lblResultado = Rotulo(cnj, QStringLiteral("lblResultado"), {});
    lblTotal = Rotulo(cnj, QStringLiteral("lblTotal"), {});
    arvore->addWidget(tv1, 1);
    arvore->addWidget(lblResultado);
    arvore->addWidget(lblTotal);
    corpo->addLayout(arvore, 3);

    auto* detalhes = new QVBoxLayout;
    memClasseCNJ = new TDBMemo(cnj, QStringLiteral("memClasseCNJ"));
    strGlossario = new TDBMemo(cnj, QStringLiteral("strGlossario"));
    for (TDBMemo* memo : {memClasseCNJ, strGlossario}) {
        memo->setReadOnly(true);
        memo->setMaximumHeight(70);
    }
    strArtigo = new TEdit(cnj, QStringLiteral("strArtigo"));
    strDispositivoLegal = new TEdit(cnj, QStringLiteral("strDispositivoLegal"));
    strSigla = new TEdit(cnj, QStringLiteral("strSigla"));
    for (TEdit* detalhe : {strArtigo, strDispositivoLegal, strSigla}) detalhe->setReadOnly(true);
    detalhes->addWidget(memClasseCNJ);
    detalhes->addWidget(Rotulo(cnj, {}, QStringLiteral("Dispositivo legal")));
    detalhes->addWidget(strDispositivoLegal);
    detalhes->addWidget(Rotulo(cnj, {}, QStringLiteral("Artigo")));
    detalhes->addWidget(strArtigo);
    detalhes->addWidget(Rotulo(cnj, {}, QStringLiteral("Sigla")));
    detalhes->addWidget(strSigla);
    detalhes->addWidget(Rotulo(cnj, {}, QStringLiteral("Glossário:")));
    detalhes->addWidget(strGlossario);
    detalhes->addWidget(Rotulo(cnj, {}, QStringLiteral("Motivo da Alteração da Classe CNJ:")));
    strMotivo = new TEdit(cnj, QStringLiteral("strMotivo"));
    detalhes->addWidget(strMotivo);
    detalhes->addStretch();
    corpo->addLayout(detalhes, 2);
}

void TFormAlterarPeticaoInicial::MontarAssunto() {
    QWidget* aba = TabAssunto;
    auto* corpo = new QHBoxLayout(aba);
    auto* esquerda = new QVBoxLayout;
    tvAssuntos = new QTreeWidget(aba);
    tvAssuntos->setObjectName(QStringLiteral("tvAssuntos"));
    tvAssuntos->setHeaderHidden(true);
    memAssunto = new TDBMemo(aba, QStringLiteral("memAssunto"));
    memAssunto->setReadOnly(true);
    memAssunto->setMaximumHeight(60);
    strDispositivoLegalAssunto = new TEdit(aba, QStringLiteral("strDispositivoLegalAssunto"));
    strArtigoAssunto = new TEdit(aba, QStringLiteral("strArtigoAssunto"));
    strGlossarioAssunto = new TDBMemo(aba, QStringLiteral("strGlossarioAssunto"));
    strGlossarioAssunto->setMaximumHeight(50);
    for (TEdit* detalhe : {strDispositivoLegalAssunto, strArtigoAssunto})
        detalhe->setReadOnly(true);
    strGlossarioAssunto->setReadOnly(true);
    esquerda->addWidget(tvAssuntos, 1);
    esquerda->addWidget(memAssunto);
    auto* detalhes = new QGridLayout;
    LinhaRotulada(detalhes, 0, 0, Rotulo(aba, {}, QStringLiteral("Dispositivo legal")),
                  strDispositivoLegalAssunto);
    LinhaRotulada(detalhes, 0, 2, Rotulo(aba, {}, QStringLiteral("Artigo")), strArtigoAssunto);
    esquerda->addLayout(detalhes);
    esquerda->addWidget(Rotulo(aba, {}, QStringLiteral("Glossário:")));
    esquerda->addWidget(strGlossarioAssunto);
    corpo->addLayout(esquerda, 3);

    auto* direita = new QVBoxLayout;
    PesquisaAssunto = new TCaixaPesquisaAssunto(aba, ArvoreAssuntos);
    direita->addWidget(PesquisaAssunto);
    direita->addWidget(Rotulo(aba, {}, QStringLiteral("Assuntos cadastrados:")));
    grdAssuntos = new QTableWidget(0, 2, aba);
    grdAssuntos->setObjectName(QStringLiteral("grdAssuntos"));
    grdAssuntos->setHorizontalHeaderLabels({QStringLiteral("Ordem"), QStringLiteral("Assunto")});
    grdAssuntos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdAssuntos->setSelectionMode(QAbstractItemView::SingleSelection);
    grdAssuntos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdAssuntos->horizontalHeader()->setStretchLastSection(true);
    grdAssuntos->verticalHeader()->hide();
    direita->addWidget(grdAssuntos, 1);
    auto* botoes = new QHBoxLayout;
    btnAdicionarAssunto =
        Botao(aba, QStringLiteral("btnAdicionarAssunto"), QStringLiteral("Adicionar"));
    btnRemoverAssunto = Botao(aba, QStringLiteral("btnRemoverAssunto"), QStringLiteral("Remover"));
    btnSubirAssunto = Botao(aba, QStringLiteral("btnSubirAssunto"), QStringLiteral("▲"));
    btnSubirAssunto->setToolTip(QStringLiteral("Subir um nível."));
    btnDescerAssunto = Botao(aba, QStringLiteral("btnDescerAssunto"), QStringLiteral("▼"));
    btnDescerAssunto->setToolTip(QStringLiteral("Descer um nível."));
    for (QPushButton* b :
         {btnAdicionarAssunto, btnRemoverAssunto, btnSubirAssunto, btnDescerAssunto})
        botoes->addWidget(b);
    direita->addLayout(botoes);
    corpo->addLayout(direita, 2);
}

void TFormAlterarPeticaoInicial::MontarCartaInquerito() {
    {
        QWidget* aba = TabCartaPrecatoria;
        auto* grade = new QGridLayout(aba);
        strNumeroCartaPrecatoria = new TwwDBEdit(aba, QStringLiteral("strNumeroCartaPrecatoria"));
        dtaExpedicao = new TwwDBDateTimePicker(aba, QStringLiteral("dtaExpedicao"));
        intMunicipioCartaPrecatoriaId =
            new TwwDBLookupCombo(aba, QStringLiteral("intMunicipioCartaPrecatoriaId"));
        intMunicipioCartaPrecatoriaId->LookupField = QStringLiteral("intMunicipioId");
        intMunicipioCartaPrecatoriaId->Selected = {QStringLiteral("strMunicipio\t40\tMunicípio"),
                                                   QStringLiteral("strSigla\t4\tUF")};
        strDeprecante = new TwwDBEdit(aba, QStringLiteral("strDeprecante"));
        strPrazoCumprimento = new TwwDBEdit(aba, QStringLiteral("strPrazoCumprimento"));
        LinhaRotulada(grade, 0, 0, Rotulo(aba, {}, QStringLiteral("Número:")),
                      strNumeroCartaPrecatoria);
        LinhaRotulada(grade, 1, 0, Rotulo(aba, {}, QStringLiteral("Data de Expedição:")),
                      dtaExpedicao);
        LinhaRotulada(grade, 2, 0, Rotulo(aba, {}, QStringLiteral("Comarca de Origem:")),
                      intMunicipioCartaPrecatoriaId);
        LinhaRotulada(grade, 3, 0, Rotulo(aba, {}, QStringLiteral("Juiz da Comarca:")),
                      strDeprecante);
        LinhaRotulada(grade, 4, 0, Rotulo(aba, {}, QStringLiteral("Prazo para Cumprimento:")),
                      strPrazoCumprimento);
        grade->setRowStretch(5, 1);
        grade->setColumnStretch(2, 1);
    }
    QWidget* aba = TabInquerito;
    auto* grade = new QGridLayout(aba);
    intDistritoPolicialId = new TwwDBLookupCombo(aba, QStringLiteral("intDistritoPolicialId"));
    intDistritoPolicialId->LookupField = QStringLiteral("intDistritoPolicialId");
    intDistritoPolicialId->Selected = {QStringLiteral("strDistritoPolicial\t40\tDistrito")};
    dtaInquerito = new TwwDBDateTimePicker(aba, QStringLiteral("dtaInquerito"));
    strNumeroInquerito = new TwwDBEdit(aba, QStringLiteral("strNumeroInquerito"));
    dtaFato = new TwwDBDateTimePicker(aba, QStringLiteral("dtaFato"));
    strOrigem = new TwwDBEdit(aba, QStringLiteral("strOrigem"));
    LinhaRotulada(grade, 0, 0, Rotulo(aba, {}, QStringLiteral("Distrito Policial:")),
                  intDistritoPolicialId);
    LinhaRotulada(grade, 1, 0, Rotulo(aba, {}, QStringLiteral("Data do Inquérito:")), dtaInquerito);
    LinhaRotulada(grade, 2, 0, Rotulo(aba, {}, QStringLiteral("Número do Inquérito:")),
                  strNumeroInquerito);
    LinhaRotulada(grade, 3, 0, Rotulo(aba, {}, QStringLiteral("Data do Fato:")), dtaFato);
    LinhaRotulada(grade, 4, 0, Rotulo(aba, {}, QStringLiteral("Origem:")), strOrigem);
    grade->setRowStretch(5, 1);
    grade->setColumnStretch(2, 1);
}

void TFormAlterarPeticaoInicial::MontarCustas() {
    QWidget* aba = TabCustas;
    auto* grade = new QGridLayout(aba);
    rdgTipoBoleto =
        new TwwRadioGroup(aba, QStringLiteral("rdgTipoBoleto"), QStringLiteral("Tipo de Boleto"));
    rdgTipoBoleto->Tag = 1;
    rdgTipoBoleto->SetItems({QStringLiteral("11 Números"), QStringLiteral("17 Números")});
    rdgTipoBoleto->SetEmLinha(true);
    chkInternet = new TCheckBox(aba, QStringLiteral("chkInternet"), QStringLiteral("Internet"));
    chkInternet->Tag = 1;
    intNumeroBoleto = new TwwDBEdit(aba, QStringLiteral("intNumeroBoleto"));
    intNumeroBoleto->Tag = 1;
    monValorBoleto = new TwwDBEdit(aba, QStringLiteral("monValorBoleto"));
    monValorBoleto->setFixedWidth(120);
    monValorBoleto->setEnabled(false);
    dtaPagamento = new TwwDBDateTimePicker(aba, QStringLiteral("dtaPagamento"));
    grade->addWidget(rdgTipoBoleto, 0, 0, 1, 2);
    grade->addWidget(chkInternet, 0, 2);
    LinhaRotulada(grade, 1, 0, Rotulo(aba, {}, QStringLiteral("Número Boleto:")), intNumeroBoleto);
    LinhaRotulada(grade, 2, 0, Rotulo(aba, {}, QStringLiteral("Valor do Boleto (R$):")),
                  monValorBoleto);
    LinhaRotulada(grade, 3, 0, Rotulo(aba, {}, QStringLiteral("Data Pagamento:")), dtaPagamento);
    grade->addWidget(Rotulo(aba, {}, QStringLiteral("(ex: 01/01/1900)")), 3, 2);

    gbInformacoesCustas = new QGroupBox(QStringLiteral("Informações das Custas "), aba);
    gbInformacoesCustas->setObjectName(QStringLiteral("gbInformacoesCustas"));
    auto* resumo = new QVBoxLayout(gbInformacoesCustas);
    lblValorAcaoCustas = Rotulo(gbInformacoesCustas, QStringLiteral("lblValorAcaoCustas"),
                                QStringLiteral("Valor da Ação:"));
    lblNaturezaCustas = Rotulo(gbInformacoesCustas, QStringLiteral("lblNaturezaCustas"),
                               QStringLiteral("Natureza: "));
    lblTipoAcaoCustas = Rotulo(gbInformacoesCustas, QStringLiteral("lblTipoAcaoCustas"),
                               QStringLiteral("Tipo Ação: "));
    lblProcedimentoCustas = Rotulo(gbInformacoesCustas, QStringLiteral("lblProcedimentoCustas"),
                                   QStringLiteral("Procedimento: "));
    grdCustas = new QTableWidget(0, 2, gbInformacoesCustas);
    grdCustas->setObjectName(QStringLiteral("grdCustas"));
    grdCustas->setHorizontalHeaderLabels(
        {QStringLiteral("Tipo Custas"), QStringLiteral("Valor Tipo Custas")});
    grdCustas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCustas->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdCustas->verticalHeader()->hide();
    lblTotalCustas = Rotulo(gbInformacoesCustas, QStringLiteral("lblTotalCustas"),
                            QStringLiteral("Total: R$0,00"));
    for (QWidget* w : std::initializer_list<QWidget*>{lblValorAcaoCustas, lblNaturezaCustas,
                                                      lblTipoAcaoCustas, lblProcedimentoCustas})
        resumo->addWidget(w);
    grdCustas->setMaximumHeight(220);
    resumo->addWidget(grdCustas);
    resumo->addWidget(lblTotalCustas, 0, Qt::AlignRight);
    resumo->addStretch();
    grade->addWidget(gbInformacoesCustas, 0, 4, 5, 1);
    grade->setRowStretch(4, 1);
    grade->setColumnStretch(4, 1);
    rdgTipoBoleto->SetItemIndex(0);
    rdgTipoBoletoClick();
}

void TFormAlterarPeticaoInicial::LigarEventos() {
    connect(bolPlantao, &QCheckBox::clicked, this, [this] { bolPlantaoClick(); });
    connect(bolComarcaOrigem, &QCheckBox::clicked, this, [this] { bolComarcaOrigemClick(); });
    connect(bolAssistenciaJudiciaria, &QCheckBox::clicked, this,
            [this] { bolAssistenciaJudiciariaClick(); });
    connect(bolParteIsentaCustas, &QCheckBox::clicked, this,
            [this] { bolParteIsentaCustasClick(); });
    connect(strCompetencia, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { strCompetenciaChange(); });
    connect(chkInternet, &QCheckBox::toggled, this,
            [this](bool marcado) { monValorBoleto->setEnabled(marcado); });
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
    connect(PagPeticaoInicial, &QTabWidget::currentChanged, this,
            [this](int nova) { PagPeticaoInicialChange(abaAtual_, nova); });
    connect(intMunicipioComarcaOrigemId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { ComarcaOrigemAlterada = true; });
    connect(btnAdicionarAssunto, &QPushButton::clicked, this,
            [this] { btnAdicionarAssuntoClick(); });
    connect(btnRemoverAssunto, &QPushButton::clicked, this, [this] { btnRemoverAssuntoClick(); });
    connect(btnSubirAssunto, &QPushButton::clicked, this, [this] { btnSubirAssuntoClick(); });
    connect(btnDescerAssunto, &QPushButton::clicked, this, [this] { btnDescerAssuntoClick(); });
    Eventos->Registrar(
        {{QStringLiteral("dtaPlantao"), QuandoControle::Sair,
          AdiadoNaPeticao(this, [this] { dtaPlantaoExit(); })},
         {QStringLiteral("intMunicipioComarcaOrigemId"), QuandoControle::Entrar,
          [this] { ComarcaOrigemAlterada = false; }},
         {QStringLiteral("intMunicipioComarcaOrigemId"), QuandoControle::Sair,
          AdiadoNaPeticao(this, [this] { intMunicipioComarcaOrigemIdExit(); })},
         {QStringLiteral("strNumeroCartaPrecatoria"), QuandoControle::Sair,
          AdiadoNaPeticao(this, [this] { CampoCartaObrigatorioExit(strNumeroCartaPrecatoria); })},
         {QStringLiteral("strDeprecante"), QuandoControle::Sair,
          AdiadoNaPeticao(this, [this] { CampoCartaObrigatorioExit(strDeprecante); })},
         {QStringLiteral("strPrazoCumprimento"), QuandoControle::Sair,
          AdiadoNaPeticao(this, [this] { CampoCartaObrigatorioExit(strPrazoCumprimento); })},
         {QStringLiteral("intMunicipioCartaPrecatoriaId"), QuandoControle::Sair,
          AdiadoNaPeticao(this, [this] { intMunicipioCartaPrecatoriaIdExit(); })},
         {QStringLiteral("intCompetenciaId"), QuandoControle::Sair,
          AdiadoNaPeticao(this, [this] { intCompetenciaIdExit(); })},
         {QStringLiteral("intNumeroBoleto"), QuandoControle::Sair,
          AdiadoNaPeticao(this, [this] { intNumeroBoletoExit(); })},
         {QStringLiteral("monAcao"), QuandoControle::Sair,
          AdiadoNaPeticao(this, [this] { ReescreverValorNaPeticao(monAcao); })},
         {QStringLiteral("monValorBoleto"), QuandoControle::Sair,
          AdiadoNaPeticao(this, [this] { ReescreverValorNaPeticao(monValorBoleto); })}});
}

// ---------------------------------------------------------------- life

void TFormAlterarPeticaoInicial::FormCreate() {
    CampoChave = intProcessoId;
    TFormBasico::FormCreate();
    TdmXML* cache = dmXML();
    if (cache) {
        cdsClasses.FileName = cache->CaminhoArquivo(cache->cdsXMLCompetenciaClasse);
        cdsClasses.BeforeOpen = [cache](DataSetMemoria& dados) {
            return cache->VerificarIntegridade(dados);
        };
        cdsXMLAssuntoCNJ.FileName = cache->CaminhoArquivo(cache->cdsXMLAssuntoCNJ);
        cdsXMLAssuntoCNJ.BeforeOpen = [cache](DataSetMemoria& dados) {
            return cache->VerificarIntegridade(dados);
        };
    }
    ArvoreClasses = std::make_unique<TArvoreClasses>(Sessao().Conexao);
    ArvoreClasses->LigarArvore(tv1);
    ArvoreClasses->LigarDataSet(&cdsClasses);
    ArvoreClasses->LigarDetalhes(lblResultado, lblTotal, memClasseCNJ, strGlossario, strArtigo,
                                 strDispositivoLegal, strSigla);
    ArvoreClasses->OnClasseSelecionada = [this](QTreeWidget* arvore) { ClasseSelecionada(arvore); };
    ArvoreClasses->OnClasseDefinida = [this](QTreeWidget* arvore) { ClasseDefinida(arvore); };

    ArvoreAssuntos->LigarArvore(tvAssuntos);
    ArvoreAssuntos->MemoAssunto = memAssunto;
    ArvoreAssuntos->MemoGlossario = strGlossarioAssunto;
    ArvoreAssuntos->EditArtigo = strArtigoAssunto;
    ArvoreAssuntos->EditDispositivoLegal = strDispositivoLegalAssunto;
    if (cache) {
        ArvoreAssuntos->LigarDataSet(&cdsXMLAssuntoCNJ);
        try {
            ArvoreAssuntos->MontarArvore();
        } catch (const ErroArvoreAssuntos& erro) {
            MensagemErro(erro.mensagem());
        }
    }
}

void TFormAlterarPeticaoInicial::FormShow() {
    Carregado = false;
    Salvar->setEnabled(false);
    Imprimir->setEnabled(false);
    CursorEspera espera;
    try {
        TFormBasico::FormShow();
        CarregarProcesso();
        Carregado = true;
    } catch (const std::exception& erro) {
        MensagemErro(QStringLiteral("Erro ao carregar informações do processo"));
        Q_UNUSED(erro);
    }
    Salvar->setEnabled(Carregado);
    Imprimir->setEnabled(Carregado);
    PagPeticaoInicial->setCurrentWidget(TabProcesso);
    bolPlantao->setFocus();
    if (Carregado)
        AvisarSomenteAtualizacaoCadastral(
            SqlPrincipal->FieldByName(u"intProcessoStatusId").AsInteger());
}

void TFormAlterarPeticaoInicial::CarregarProcesso() {
    TSessao& sessao = Sessao();
    PagPeticaoInicial->setCurrentWidget(TabProcesso);

    // The terms of the district (of its principal municipality in a court of type 2).
    if (TdmXML* cache = dmXML()) {
        const int municipio = sessao.ComarcaTipo2 ? sessao.MunicipioPrincipalId : sessao.ComarcaId;
        cache->FiltrarLookup(intMunicipioTermoId, cache->cdsXMLTermoOrigem,
                             QStringLiteral(" intMunicipioPrincipalId = ") +
                                 QString::number(municipio) +
                                 QStringLiteral(" AND intTipoComarcaId = 1"));
        Query competencias(sessao.Conexao, kSqlCompetenciasDaComarca);
        competencias.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        competencias.Open();
        QStringList ids;
        for (competencias.First(); !competencias.Eof(); competencias.Next())
            ids << competencias.FieldByName(u"intCompetenciaId").AsString();
        cache->FiltrarLookup(strCompetencia, cache->cdsXMLCompetencia,
                             ids.isEmpty()
                                 ? QString()
                                 : QStringLiteral("intCompetenciaId IN ( ") +
                                       ids.join(QStringLiteral(", ")) + QStringLiteral(" )"));
    }
    intMunicipioComarcaOrigemId->DefinirConsulta(*SqlComarcaOrigem);
    intMunicipioCartaPrecatoriaId->DefinirConsulta(*SqlComarcaPrecatoria);
    SqlDistrito->Close();
    SqlDistrito->ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    SqlDistrito->Open();
    intDistritoPolicialId->DefinirConsulta(*SqlDistrito);
    Partes->intUFId->DefinirConsulta(*sqlUF);
    for (QLabel* rotulo : {lblNatureza, lblTipoAcao, lblDescricaoTipoAcao, lblProcedimento})
        rotulo->clear();
    grdAssuntos->setRowCount(0);
    strMotivo->clear();
    SqlCustas.reset();
    grdCustas->setRowCount(0);
    // Each case starts with both searches blank.
    PesquisaClasse->strValor->clear();
    PesquisaAssunto->strValorAssunto->clear();
    lblTotalCustas->setText(QStringLiteral("Total: R$0,00"));
    abaAtual_ = PagPeticaoInicial->currentIndex();

    SqlPrincipal->Close();
    SqlPrincipal->ParamByName("intProcessoId") = Inteiro(intProcessoId->text());
    SqlPrincipal->ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    SqlPrincipal->Open();
    if (SqlPrincipal->RecordCount() == 0) throw std::runtime_error("processo não encontrado");
    const auto campo = [this](const char16_t* nome) { return SqlPrincipal->FieldByName(nome); };

    const QString boleto = campo(u"intNumeroBoleto").AsString();
    if (!boleto.isEmpty())
        rdgTipoBoleto->SetItemIndex(boleto.size() == 11 ? 0 : 1);
    else
        rdgTipoBoleto->SetItemIndex(0);
    rdgTipoBoletoClick();
    CarregarCampos();
    intNumeroBoleto->setText(boleto);
    chkInternet->setChecked(campo(u"bolInternet").AsString() == QLatin1String("S"));
    TabCustas->setEnabled(boleto.isEmpty() || boleto == QLatin1String("0"));

    // Amounts and the duty moment in the way the clerk types them.
    monAcao->setText(TextoDeValorNaPeticao(campo(u"monAcao").AsFloat()));
    monValorBoleto->setText(campo(u"monValorBoleto").IsNull()
                                ? QString()
                                : TextoDeValorNaPeticao(campo(u"monValorBoleto").AsFloat()));
    dtaPlantao->setText(
        campo(u"dtaPlantao").IsNull()
            ? QString()
            : campo(u"dtaPlantao").AsDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm")));
    bolPlantaoClick();

    Titulo->setText(QStringLiteral("Alterar Petição Inicial - Processo nº ") +
                    campo(u"strNumeroUnico").AsString() + QStringLiteral(" - ") +
                    campo(u"intProcessoId").AsString());
    setWindowTitle(Titulo->text());

    lblNatureza->setText(campo(u"strNatureza").AsString());
    lblTipoAcao->setText(campo(u"strTipoAcao").AsString());
    lblDescricaoTipoAcao->setText(campo(u"strDescricaoTipoAcao").AsString());
    // The procedure of the case's own action type.
    lblProcedimento->setText(campo(u"strProcedimento").AsString());

    const bool origem = campo(u"bolComarcaOrigem").AsString() == QLatin1String("S");
    bolComarcaOrigem->setChecked(origem);
    for (QWidget* w : std::initializer_list<QWidget*>{lblNumeroProcesso, intNumeroProcesso,
                                                      lblComarcaOrigem, intMunicipioComarcaOrigemId,
                                                      lblTermoOrigem, intMunicipioTermoOrigemId})
        w->setVisible(origem);
    SqlTermoOrigem->Close();
    SqlTermoOrigem->ParamByName("intMunicipioPrincipalId") =
        origem ? campo(u"intMunicipioComarcaOrigemId").AsInteger() : 0;
    SqlTermoOrigem->Open();
    intMunicipioTermoOrigemId->DefinirConsulta(*SqlTermoOrigem);
    if (origem) {
        intMunicipioComarcaOrigemId->SetLookupValue(
            campo(u"intMunicipioComarcaOrigemId").AsString());
        intMunicipioTermoOrigemId->SetLookupValue(
            campo(u"tblprocessoOrigemintMunicipioTermoId").AsString());
    }

    const bool excepcional = campo(u"bolExcepcional").AsString() == QLatin1String("S");
    lblNumeroProcessoAntigo->setVisible(excepcional);
    strNumeroProcessoAntigo->setVisible(excepcional);
    strNumeroProcessoAntigo->setEnabled(excepcional);

    ClasseCNJCarregada = campo(u"intClasseCNJId").AsInteger();
    CustasDispensadas = CustasDispensadasPara(ClasseCNJCarregada, origem);
    competenciaCarregada_ = campo(u"intCompetenciaId").AsInteger();
    varaId_ = campo(u"intVaraId").AsInteger();
    cartorioId_ = campo(u"intCartorioId").AsInteger();

    const int classificacao = Inteiro(intClassificacaoId->text());
    MostrarAbasDaClassificacao(classificacao);
    MostrarAba(AbaAlteracaoCustas,
               campo(u"bolAssistenciaJudiciaria").AsString() == QLatin1String("N") &&
                   campo(u"bolParteIsentaCustas").AsString() == QLatin1String("N") &&
                   !CustasDispensadas);
    bolParteIsentaCustas->setEnabled(!bolAssistenciaJudiciaria->isChecked());
    bolAssistenciaJudiciaria->setEnabled(!bolParteIsentaCustas->isChecked());

    intCompetenciaId->setText(competenciaCarregada_ ? QString::number(competenciaCarregada_)
                                                    : QString());
    intClasseCNJId->setText(ClasseCNJCarregada ? QString::number(ClasseCNJCarregada) : QString());
    if (competenciaCarregada_) {
        strCompetencia->SetLookupValue(QString::number(competenciaCarregada_));
        try {
            ArvoreClasses->SetCompetencia(competenciaCarregada_);
            ArvoreClasses->SelecionarClasse(ClasseCNJCarregada);
        } catch (const ErroArvoreClasses& erro) {
            MensagemErro(erro.mensagem());
        }
        memClasseCNJ->setPlainText(campo(u"strClasseCNJ").AsString());
        if (competenciaCarregada_ == kCompetenciaSegredo) bolSegredoJustica->setChecked(true);
    }
    intMunicipioTermoId->SetLookupValue(campo(u"intMunicipioTermoId").AsString());
    AbrirAssuntos();
}

// Costs are not owed by a case from another district nor by a class that asks for none.
bool TFormAlterarPeticaoInicial::CustasDispensadasPara(int classe, bool comarcaOrigem) {
    if (comarcaOrigem) return true;
    Query consulta(Sessao().Conexao, kSqlClasse);
    consulta.ParamByName("intClasseCNJId") = classe;
    consulta.Open();
    return consulta.RecordCount() > 0 &&
           consulta.FieldByName(u"bolExigeCustas").AsString() == QLatin1String("N");
}

bool TFormAlterarPeticaoInicial::AbaVisivel(int indice) const {
    return PagPeticaoInicial->isTabVisible(indice);
}

void TFormAlterarPeticaoInicial::MostrarAba(int indice, bool visivel) {
    PagPeticaoInicial->setTabVisible(indice, visivel);
}

void TFormAlterarPeticaoInicial::MostrarAbasDaClassificacao(int classificacao) {
    MostrarAba(AbaAlteracaoCartaPrecatoria, classificacao == 3);
    MostrarAba(AbaAlteracaoInquerito, classificacao == 2);
}

void TFormAlterarPeticaoInicial::MostrarCustasSeDevidas() {
    const bool devidas = !bolAssistenciaJudiciaria->isChecked() &&
                         !bolParteIsentaCustas->isChecked() && !CustasDispensadas;
    MostrarAba(AbaAlteracaoCustas, devidas);
    if (!devidas) intNumeroBoleto->clear();
    if (intNumeroBoleto->text().trimmed().isEmpty()) TabCustas->setEnabled(true);
}

void TFormAlterarPeticaoInicial::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    if (Key == Qt::Key_F9) {
        const QScopedValueRollback<bool> programa(abaPeloPrograma_, true);
        const int aba = PagPeticaoInicial->currentIndex();
        const bool custas = !bolAssistenciaJudiciaria->isChecked() &&
                            !bolParteIsentaCustas->isChecked() && AbaVisivel(AbaAlteracaoCustas);
        if (aba == AbaAlteracaoProcesso && ValidarDadosPeticao()) {
            const int classificacao = Inteiro(intClassificacaoId->text());
            if (classificacao == 2) {
                PagPeticaoInicial->setCurrentIndex(AbaAlteracaoInquerito);
                intDistritoPolicialId->setFocus();
            } else if (classificacao == 3) {
                PagPeticaoInicial->setCurrentIndex(AbaAlteracaoCartaPrecatoria);
                strNumeroCartaPrecatoria->setFocus();
            } else if (custas) {
                PagPeticaoInicial->setCurrentIndex(AbaAlteracaoCustas);
                intNumeroBoleto->setFocus();
            }
        } else if (aba == AbaAlteracaoClassificacao && custas) {
            PagPeticaoInicial->setCurrentIndex(AbaAlteracaoCustas);
            intNumeroBoleto->setFocus();
        }
        Key = 0;
        return;
    }
    TFormBasico::FormKeyDown(Key, Shift);
}

// ---------------------------------------------------------------- field handlers

void TFormAlterarPeticaoInicial::bolPlantaoClick() {
    const bool plantao = bolPlantao->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblDataPlantao, dtaPlantao, lblExemploPlantao})
        w->setVisible(plantao);
}

void TFormAlterarPeticaoInicial::dtaPlantaoExit() {
    const QString texto = dtaPlantao->text();
    if (texto.count(QRegularExpression(QStringLiteral("\\d"))) == 0) return;
    const QDateTime data = DataHoraPlantao(texto);
    if (!data.isValid()) {
        ShowMessage(QStringLiteral("Data invália"));
        dtaPlantao->setFocus();
        return;
    }
    Query valida(Sessao().Conexao, kSqlPlantaoValido);
    valida.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    valida.ParamByName("dtaPlantao") = data;
    valida.Open();
    if (!valida.FieldByName(u"valida").AsBoolean()) {
        ShowMessage(QStringLiteral("A data do plantão não é válida."));
        dtaPlantao->setFocus();
    }
}

void TFormAlterarPeticaoInicial::bolComarcaOrigemClick() {
    intNumeroProcesso->clear();
    intMunicipioComarcaOrigemId->SetLookupValue({});
    intMunicipioTermoOrigemId->SetLookupValue({});
    const bool origem = bolComarcaOrigem->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{lblNumeroProcesso, intNumeroProcesso,
                                                      lblComarcaOrigem, intMunicipioComarcaOrigemId,
                                                      lblTermoOrigem, intMunicipioTermoOrigemId})
        w->setVisible(origem);
    CustasDispensadas = CustasDispensadasPara(ClasseCNJCarregada, origem);
    MostrarCustasSeDevidas();
}

void TFormAlterarPeticaoInicial::bolAssistenciaJudiciariaClick() {
    bolParteIsentaCustas->setEnabled(!bolAssistenciaJudiciaria->isChecked());
    MostrarCustasSeDevidas();
}

void TFormAlterarPeticaoInicial::bolParteIsentaCustasClick() {
    bolAssistenciaJudiciaria->setEnabled(!bolParteIsentaCustas->isChecked());
    MostrarCustasSeDevidas();
}

void TFormAlterarPeticaoInicial::strCompetenciaChange() {
    const int competencia = Inteiro(strCompetencia->LookupValue());
    if (competencia <= 0) return;
    intCompetenciaId->setText(QString::number(competencia));
    PesquisaClasse->strValor->clear();
    try {
        ArvoreClasses->SetCompetencia(competencia);
    } catch (const ErroArvoreClasses& erro) {
        MensagemErro(erro.mensagem());
    }
}

void TFormAlterarPeticaoInicial::intCompetenciaIdExit() {
    const QString codigo = intCompetenciaId->text().trimmed();
    if (codigo.isEmpty() || codigo == strCompetencia->LookupValue()) return;
    Query consulta(Sessao().Conexao, kSqlCompetencia);
    consulta.ParamByName("intCompetenciaId") = codigo.toInt();
    consulta.Open();
    if (consulta.RecordCount() == 0) {
        MensagemInformacao(QStringLiteral("Competência inexistente. Tente novamente."));
        intCompetenciaId->setFocus();
        return;
    }
    strCompetencia->SetLookupValue(codigo);
}

void TFormAlterarPeticaoInicial::ClasseSelecionada(QTreeWidget* arvore) {
    QTreeWidgetItem* no = arvore ? arvore->currentItem() : nullptr;
    if (!no) return;
    const int classe = TArvoreClasses::EstadoDoNo(no);
    Query consulta(Sessao().Conexao, kSqlClasse);
    consulta.ParamByName("intClasseCNJId") = classe;
    consulta.Open();
    intClassificacaoId->setText(consulta.RecordCount()
                                    ? consulta.FieldByName(u"intClassificacaoId").AsString()
                                    : QString());
    intClasseCNJId->setText(QString::number(classe));
    MostrarAba(AbaAlteracaoCartaPrecatoria, false);
    MostrarAba(AbaAlteracaoInquerito, false);
}

void TFormAlterarPeticaoInicial::ClasseDefinida(QTreeWidget* arvore) {
    Q_UNUSED(arvore);
    MostrarAbasDaClassificacao(Inteiro(intClassificacaoId->text()));
    if (Inteiro(intCompetenciaId->text()) == kCompetenciaSegredo)
        bolSegredoJustica->setChecked(true);
}

void TFormAlterarPeticaoInicial::rdgTipoBoletoClick() {
    const bool onze = rdgTipoBoleto->ItemIndex() != 1;
    intNumeroBoleto->setFixedWidth(onze ? 120 : 150);
    intNumeroBoleto->setInputMask(onze ? QStringLiteral("99999999999-9;_")
                                       : QStringLiteral("99999999999999999-9;_"));
}

// The typed slip, looked up as the petition looks it up; a slip of another case is refused.
void TFormAlterarPeticaoInicial::intNumeroBoletoExit() {
    const QString numero = intNumeroBoleto->text().trimmed();
    if (numero.count(QRegularExpression(QStringLiteral("\\d"))) == 0) return;
    TSessao& sessao = Sessao();
    const QString comarca = QString::number(sessao.ComarcaId);
    const bool internet = chkInternet->isChecked();
    std::unique_ptr<DataSetMemoria> resultado =
        internet ? ConsultarBoletoProcesso(sessao.Conexao, numero, comarca)
                 : ConsultarBoleto(sessao.Conexao, numero, comarca);
    const bool comItens = resultado->RecordCount() > 0 && !internet &&
                          resultado->FindField(u"intProcessoId").has_value();
    int codigo = resultado->RecordCount() ? resultado->FieldByName(u"erro").AsInteger() : 0;
    // The initial costs of this very case in phase 1: the slip is already its own.
    if (codigo == -7 && comItens &&
        resultado->FieldByName(u"intProcessoId").AsInteger() == Inteiro(intProcessoId->text()) &&
        resultado->FieldByName(u"intFaseCustasId").AsString() == QLatin1String("1"))
        codigo = 0;
    SqlCustas = std::move(resultado);
    if (codigo >= 0 && comItens) SqlCustasAfterOpen();
    const int digitos = rdgTipoBoleto->ItemIndex() == 1 ? 17 : 11;
    Query outro(sessao.Conexao, kSqlBoletoOutroProcesso);
    outro.ParamByName("intNumeroBoleto") = NumeroBoletoEnviado(numero, digitos);
    outro.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    outro.ParamByName("intProcessoId") = Inteiro(intProcessoId->text());
    outro.Open();
    SqlCustas.reset();
    if (outro.RecordCount() > 0) {
        ShowMessage(
            QStringLiteral("O número de boleto informado já está cadastrado para outro processo."));
        intNumeroBoleto->setFocus();
        return;
    }
    if (codigo < 0) {
        const QString texto = TAbaPeticaoCustas::TextoCodigoBoleto(codigo, internet);
        ShowMessage(QStringLiteral("Erro N.: ") + QString::number(codigo) + QLatin1Char('\n') +
                    texto);
    }
}

// ---------------------------------------------------------------- costs summary

double TFormAlterarPeticaoInicial::SomarCustas() {
    double total = 0.0;
    if (!SqlCustas || !SqlCustas->FindField(u"monCustasDiscriminacao")) return total;
    for (SqlCustas->First(); !SqlCustas->Eof(); SqlCustas->Next())
        total += SqlCustas->FieldByName(u"monCustasDiscriminacao").AsFloat();
    SqlCustas->First();
    return total;
}

void TFormAlterarPeticaoInicial::SqlCustasAfterOpen() {
    if (!SqlCustas || SqlCustas->RecordCount() == 0 ||
        !SqlCustas->FindField(u"monCustasDiscriminacao") ||
        SqlCustas->FieldByName(u"erro").AsInteger() < 0)
        return;
    grdCustas->setRowCount(0);
    for (SqlCustas->First(); !SqlCustas->Eof(); SqlCustas->Next()) {
        const int linha = grdCustas->rowCount();
        grdCustas->insertRow(linha);
        grdCustas->setItem(
            linha, 0, new QTableWidgetItem(SqlCustas->FieldByName(u"strTipoCustas").AsString()));
        grdCustas->setItem(linha, 1,
                           new QTableWidgetItem(TextoDeValorNaPeticao(
                               SqlCustas->FieldByName(u"monCustasDiscriminacao").AsFloat())));
    }
    const double total = SomarCustas();
    lblTotalCustas->setText(QStringLiteral("Total: R$") + TextoDeValorNaPeticao(total));
    const auto texto = [this](const char16_t* nome) {
        const auto campo = SqlCustas->FindField(nome);
        return campo ? campo->AsString() : QString();
    };
    if (!chkInternet->isChecked())
        monValorBoleto->setText(
            TextoDeValorNaPeticao(SqlCustas->FieldByName(u"monTotalCustas").AsFloat()));
    const QString acaoCustas = TextoDeValorNaPeticao(SqlCustas->FieldByName(u"monAcao").AsFloat());
    lblValorAcaoCustas->setText(QStringLiteral("Valor da Ação: R$ ") + acaoCustas);
    lblNaturezaCustas->setText(QStringLiteral("Natureza: ") + texto(u"strNatureza"));
    lblTipoAcaoCustas->setText(QStringLiteral("Tipo Ação: ") + texto(u"strTipoAcao"));
    lblProcedimentoCustas->setText(QStringLiteral("Procedimento: ") + texto(u"strProcedimento"));
    if (const auto pago = SqlCustas->FindField(u"dtapagamento"))
        dtaPagamento->SetDate(pago->IsNull() ? QDateTime() : pago->AsDateTime());
    // The petition keeps its own value; the clerk is only told of the difference.
    const std::optional<double> valorPeticao = ValorDigitado(monAcao->text());
    const QString acaoPeticao =
        valorPeticao ? TextoDeValorNaPeticao(*valorPeticao) : monAcao->text().trimmed();
    if (acaoCustas != acaoPeticao)
        ShowMessage(QStringLiteral("ATENÇÃO: \nO Valor da Ação informado nas Custas Iniciais é "
                                   "diferente do Valor da Ação informado nesta Petição Inicial."
                                   "\n  Valor da Ação nas Custas = R$ ") +
                    acaoCustas + QStringLiteral("\n  Valor da Ação na Petição = R$ ") +
                    acaoPeticao);
}

// The recorded slip's account, the first time the tab is entered.
void TFormAlterarPeticaoInicial::TabCustasShow() {
    if (SqlCustas || intNumeroBoleto->text().count(QRegularExpression(QStringLiteral("\\d"))) == 0)
        return;
    const QString gravado = SqlPrincipal->FieldByName(u"intNumeroBoleto").AsString();
    if (gravado.isEmpty()) return;
    Query consulta(Sessao().Conexao, kSqlCustas);
    consulta.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    consulta.ParamByName("intNumeroBoleto") = gravado.toLongLong();
    consulta.Open();
    SqlCustas = std::make_unique<DataSetMemoria>(QStringLiteral("SqlCustas"));
    SqlCustas->CarregarDaConsulta(consulta);
    SqlCustasAfterOpen();
}

// ---------------------------------------------------------------- tabs and field exits

void TFormAlterarPeticaoInicial::PagPeticaoInicialChange(int anterior, int nova) {
    if (voltandoAba_) return;
    if (anterior == AbaAlteracaoInquerito && nova != anterior && Carregado && !abaPeloPrograma_ &&
        AbaVisivel(AbaAlteracaoInquerito) && !PodeSairDoInquerito()) {
        voltandoAba_ = true;
        PagPeticaoInicial->setCurrentIndex(AbaAlteracaoInquerito);
        voltandoAba_ = false;
        return;
    }
    abaAtual_ = nova;
    if (nova == AbaAlteracaoClassificacao) {
        CompetenciaAnterior = intCompetenciaId->text().trimmed();
        PesquisaClasse->PorTexto();
    } else if (nova == AbaAlteracaoCustas && Carregado) {
        TabCustasShow();
    }
}

bool TFormAlterarPeticaoInicial::PodeSairDoInquerito() {
    if (strNumeroInquerito->text().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("O campo NÚMERO DO INQUÉRITO é obrigatório."));
        strNumeroInquerito->setFocus();
        return false;
    }
    if (intDistritoPolicialId->LookupValue().isEmpty()) {
        ShowMessage(QStringLiteral("Deve ser selecionado o distrito policial."));
        intDistritoPolicialId->setFocus();
        return false;
    }
    return true;
}

void TFormAlterarPeticaoInicial::CampoCartaObrigatorioExit(QWidget* campo) {
    auto* edicao = qobject_cast<QLineEdit*>(campo);
    if (!edicao || !edicao->text().trimmed().isEmpty()) return;
    ShowMessage(QStringLiteral("O campo é obrigatório."));
    campo->setFocus();
}

void TFormAlterarPeticaoInicial::intMunicipioCartaPrecatoriaIdExit() {
    if (!intMunicipioCartaPrecatoriaId->LookupValue().isEmpty()) return;
    ShowMessage(QStringLiteral("Deve ser selecionado uma comarca de origem."));
    intMunicipioCartaPrecatoriaId->setFocus();
}

// The terms of the origin district chosen now.
void TFormAlterarPeticaoInicial::intMunicipioComarcaOrigemIdExit() {
    if (!ComarcaOrigemAlterada) return;
    ComarcaOrigemAlterada = false;
    SqlTermoOrigem->Close();
    SqlTermoOrigem->ParamByName("intMunicipioPrincipalId") =
        Inteiro(intMunicipioComarcaOrigemId->LookupValue());
    SqlTermoOrigem->Open();
    intMunicipioTermoOrigemId->DefinirConsulta(*SqlTermoOrigem);
    intMunicipioTermoOrigemId->SetLookupValue({});
}

// ---------------------------------------------------------------- subjects

bool TFormAlterarPeticaoInicial::ProcessoDoEscolhedor(const QString& recusa) {
    TFormEscolherProcessoNovo2* escolha = FormEscolherProcessoNovo2();
    if (!escolha || escolha->ProcessoEscolhido == Inteiro(intProcessoId->text())) return true;
    ShowMessage(recusa);
    return false;
}

void TFormAlterarPeticaoInicial::AbrirAssuntos() {
    Query consulta(Sessao().Conexao, kSqlAssuntos);
    consulta.ParamByName("intProcessoId") = Inteiro(intProcessoId->text());
    consulta.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    consulta.Open();
    grdAssuntos->setRowCount(0);
    for (consulta.First(); !consulta.Eof(); consulta.Next()) {
        const int linha = grdAssuntos->rowCount();
        grdAssuntos->insertRow(linha);
        auto* ordem = new QTableWidgetItem(consulta.FieldByName(u"intOrdem").AsString());
        ordem->setData(Qt::UserRole, consulta.FieldByName(u"intProcessoAssuntoId").AsInteger());
        grdAssuntos->setItem(linha, 0, ordem);
        grdAssuntos->setItem(
            linha, 1, new QTableWidgetItem(consulta.FieldByName(u"strProcessoAssunto").AsString()));
    }
}

int TFormAlterarPeticaoInicial::OrdemAtual() const {
    const int linha = grdAssuntos->currentRow();
    if (linha < 0 || !grdAssuntos->item(linha, 0)) return 0;
    return grdAssuntos->item(linha, 0)->text().toInt();
}

void TFormAlterarPeticaoInicial::btnAdicionarAssuntoClick() {
    if (!ProcessoDoEscolhedor(QStringLiteral("Não foi possível incluir o assunto. O número de "
                                             "processo carregado para esta tela é diferente do "
                                             "processo escolhido na tela anterior.") +
                              kRefacaPesquisa))
        return;
    QTreeWidgetItem* no = tvAssuntos->currentItem();
    if (!no || no->childCount() > 0) return;
    const int assunto = TArvoreAssuntos::AssuntoDoNo(no);
    if (assunto <= 0) return;
    TSessao& sessao = Sessao();
    Query cadastrar(sessao.Conexao, kSqlCadastrarAssunto);
    cadastrar.ParamByName("intProcessoId") = Inteiro(intProcessoId->text());
    cadastrar.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    cadastrar.ParamByName("intAssuntoId") = assunto;
    cadastrar.ParamByName("strProcessoAssunto") = no->text(0);
    cadastrar.ParamByName("intUsuarioId") = sessao.UsuarioId;
    cadastrar.Open();
    if (cadastrar.FieldByName(u"erro").AsInteger() != 0)
        ShowMessage(cadastrar.FieldByName(u"MSG").AsString());
    AbrirAssuntos();
}

void TFormAlterarPeticaoInicial::btnRemoverAssuntoClick() {
    if (!ProcessoDoEscolhedor(QStringLiteral("Não foi possível remover o assunto. O número de "
                                             "processo carregado para esta tela é diferente do "
                                             "processo escolhido na tela anterior.") +
                              kRefacaPesquisa))
        return;
    const int linha = grdAssuntos->currentRow();
    if (linha < 0) return;
    if (!Confirmar(QStringLiteral("Deseja realmente excluir o assunto selecionado?"))) return;
    Query remover(Sessao().Conexao, kSqlRemoverAssunto);
    remover.ParamByName("intProcessoAssuntoId") =
        grdAssuntos->item(linha, 0)->data(Qt::UserRole).toInt();
    remover.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    remover.Open();
    AbrirAssuntos();
}

void TFormAlterarPeticaoInicial::Mover(int passo) {
    const int ordem = OrdemAtual();
    if (ordem <= 0) return;
    Query mover(Sessao().Conexao, kSqlMoverAssunto);
    mover.ParamByName("intProcessoId") = Inteiro(intProcessoId->text());
    mover.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    mover.ParamByName("intOrdem") = ordem;
    mover.ParamByName("intPasso") = passo;
    mover.Open();
    const int nova = mover.FieldByName(u"intOrdem").AsInteger();
    AbrirAssuntos();
    if (nova >= 1 && nova <= grdAssuntos->rowCount()) grdAssuntos->selectRow(nova - 1);
}

void TFormAlterarPeticaoInicial::btnSubirAssuntoClick() {
    Mover(-1);
}

void TFormAlterarPeticaoInicial::btnDescerAssuntoClick() {
    Mover(1);
}

// ---------------------------------------------------------------- saving

void TFormAlterarPeticaoInicial::MostrarRecusa(const Recusa& recusa) {
    const QScopedValueRollback<bool> programa(abaPeloPrograma_, true);
    MostrarMensagemRecusa(recusa);
    if (recusa.Aba >= 0) PagPeticaoInicial->setCurrentIndex(recusa.Aba);
    if (!recusa.Controle.isEmpty())
        if (auto* controle = findChild<QWidget*>(recusa.Controle)) controle->setFocus();
}

bool TFormAlterarPeticaoInicial::ValidarDadosPeticao() {
    const QScopedValueRollback<bool> programa(abaPeloPrograma_, true);
    PagPeticaoInicial->setCurrentIndex(AbaAlteracaoProcesso);
    DadosValidacaoAlteracao d;
    d.ParteAtiva = Partes->strParteAtiva->text();
    d.PartePassiva = Partes->strPartePassiva->text();
    d.QuantidadeDocumentos = intQuantidadeDocumentos->text();
    d.ValorQuantidadeDocumentos = intQuantidadeDocumentos->value();
    d.Volumes = intVolumes->text();
    d.ValorVolumes = intVolumes->value();
    d.ValorAcao = monAcao->text();
    d.Plantao = bolPlantao->isChecked();
    d.DataPlantao = dtaPlantao->text().count(QRegularExpression(QStringLiteral("\\d"))) == 0
                        ? QString()
                        : dtaPlantao->text();
    d.CompetenciaEscolhida = Inteiro(strCompetencia->LookupValue()) > 0;
    d.ClasseValida = ArvoreClasses->ClasseValidaSelecionada();
    QTreeWidgetItem* assunto = tvAssuntos->currentItem();
    d.ArvoreAssuntosComNos = tvAssuntos->topLevelItemCount() > 0;
    d.AssuntoSelecionadoComFilhos = assunto && assunto->childCount() > 0;
    d.ProcessoComAssunto = grdAssuntos->rowCount() > 0;
    d.AbaCartaVisivel = AbaVisivel(AbaAlteracaoCartaPrecatoria);
    d.NumeroCartaPrecatoria = strNumeroCartaPrecatoria->text();
    d.ExpedicaoValida = DataDe(dtaExpedicao).isValid();
    d.ComarcaCartaEscolhida = !intMunicipioCartaPrecatoriaId->LookupValue().isEmpty();
    d.Deprecante = strDeprecante->text();
    d.PrazoCumprimento = strPrazoCumprimento->text();
    d.AbaInqueritoVisivel = AbaVisivel(AbaAlteracaoInquerito);
    d.DistritoEscolhido = !intDistritoPolicialId->LookupValue().isEmpty();
    d.DataInqueritoValida = DataDe(dtaInquerito).isValid();
    d.NumeroInquerito = strNumeroInquerito->text();
    if (const std::optional<Recusa> recusa = RecusaValidacaoAlteracao(d)) {
        MostrarRecusa(*recusa);
        return false;
    }
    return true;
}

bool TFormAlterarPeticaoInicial::CompetenciaDaVara() {
    Query consulta(Sessao().Conexao, kSqlCompetenciaVara);
    consulta.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    consulta.ParamByName("intCompetenciaId") = Inteiro(strCompetencia->LookupValue());
    consulta.ParamByName("intVaraId") = varaId_;
    consulta.Open();
    return consulta.FieldByName(u"quantidade").AsInteger() == 1;
}

void TFormAlterarPeticaoInicial::SalvarClick() {
    if (!Carregado) return;
    if (!ProcessoDoEscolhedor(kMudouProcesso)) return;
    TSessao& sessao = Sessao();
    if (intMunicipioTermoId->LookupValue().isEmpty()) {
        MensagemAviso(QStringLiteral("Por favor, informe o termo do processo."));
        return;
    }
    if (strCompetencia->LookupValue().isEmpty()) {
        MensagemAviso(QStringLiteral("Informe a competência."));
        return;
    }
    const int classe = Inteiro(intClasseCNJId->text());
    if (!sessao.PeriodoExcepcionalAberto) {
        DadosRegrasAlteracao regras;
        regras.CompetenciaEscolhida = Inteiro(strCompetencia->LookupValue());
        regras.CompetenciaCarregada = competenciaCarregada_;
        regras.VaraId = varaId_;
        regras.CompetenciaDaVara =
            regras.CompetenciaEscolhida != regras.CompetenciaCarregada && CompetenciaDaVara();
        Query redistribuir(sessao.Conexao, kSqlRedistribuir);
        redistribuir.ParamByName("intClasseCNJId") = classe;
        redistribuir.ParamByName("intCartorioId") = cartorioId_;
        redistribuir.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        redistribuir.Open();
        regras.ClasseDistribuivel = redistribuir.RecordCount() > 0;
        if (const std::optional<Recusa> recusa = RecusaForaDoPeriodoExcepcional(regras)) {
            MostrarRecusa(*recusa);
            return;
        }
    }
    if (!ValidarDadosPeticao()) return;
    if (!bolPlantao->isChecked()) dtaPlantao->clear();

    const bool custasExigidas = !CustasDispensadasPara(classe, bolComarcaOrigem->isChecked());
    const int digitos = rdgTipoBoleto->ItemIndex() == 1 ? 17 : 11;
    const qint64 boleto = NumeroBoletoEnviado(intNumeroBoleto->text(), digitos);
    if (boleto == 0 && !bolAssistenciaJudiciaria->isChecked() &&
        !bolParteIsentaCustas->isChecked() && custasExigidas) {
        MensagemInformacao(QStringLiteral("Por favor, informe o número do boleto!"));
        return;
    }
    if (classe != ClasseCNJCarregada && strMotivo->text().trimmed().isEmpty()) {
        MensagemInformacao(QStringLiteral(
            "A Classe CNJ foi alterada, mas não foi informado o motivo. Por favor, informe o "
            "motivo da alteração e salve novamente."));
        const QScopedValueRollback<bool> programa(abaPeloPrograma_, true);
        PagPeticaoInicial->setCurrentIndex(AbaAlteracaoClassificacao);
        strMotivo->setFocus();
        return;
    }

    EntradaAlteracaoPeticao e;
    e.MunicipioComarcaId = sessao.ComarcaId;
    e.ProcessoId = Inteiro(intProcessoId->text());
    e.NovaClasseCNJId = classe;
    e.NovaCompetenciaId = Inteiro(intCompetenciaId->text());
    e.Motivo = strMotivo->text().trimmed();
    e.NumeroProcessoAntigo = strNumeroProcessoAntigo->text();
    e.NumeroProcessoComarca = intNumeroProcesso->text().trimmed();
    e.ParteAtiva = Partes->strParteAtiva->text();
    e.AdvogadoParteAtiva = Partes->strAdvogadoParteAtiva->text();
    e.PartePassiva = Partes->strPartePassiva->text();
    e.QuantidadeDocumentos = intQuantidadeDocumentos->value();
    e.Volumes = intVolumes->value();
    e.Plantao = bolPlantao->isChecked();
    e.DataPlantao = e.Plantao ? DataHoraPlantao(dtaPlantao->text()) : QDateTime();
    e.AssistenciaJudiciaria = bolAssistenciaJudiciaria->isChecked();
    e.ParteIsentaCustas = bolParteIsentaCustas->isChecked();
    e.SegredoJustica = bolSegredoJustica->isChecked();
    e.ReuPreso = Partes->bolReuPreso->isChecked();
    e.ComarcaOrigem = bolComarcaOrigem->isChecked();
    e.ValorAcao = ValorDigitado(monAcao->text());
    if (e.ComarcaOrigem) {
        e.MunicipioComarcaOrigemId = Inteiro(intMunicipioComarcaOrigemId->LookupValue());
        e.MunicipioTermoOrigemId = Inteiro(intMunicipioTermoOrigemId->LookupValue());
    }
    e.MunicipioTermoId = Inteiro(intMunicipioTermoId->LookupValue());
    e.ParteAutorId = Inteiro(Partes->intParteAutorId->text());
    e.AdvogadoAutorId = Inteiro(Partes->intAdvogadoAutorId->text());
    e.ParteReuId = Inteiro(Partes->intParteReuId->text());
    e.Observacao = strObservacao->toPlainText();
    e.ClassificacaoId = Inteiro(intClassificacaoId->text());
    if (AbaVisivel(AbaAlteracaoCartaPrecatoria)) {
        e.NumeroCartaPrecatoria = strNumeroCartaPrecatoria->text().trimmed();
        e.Expedicao = DataDe(dtaExpedicao);
        e.MunicipioCartaPrecatoriaId = Inteiro(intMunicipioCartaPrecatoriaId->LookupValue());
        e.Deprecante = strDeprecante->text().trimmed();
        e.PrazoCumprimento = strPrazoCumprimento->text().trimmed();
    }
    if (AbaVisivel(AbaAlteracaoInquerito)) {
        e.NumeroInquerito = strNumeroInquerito->text().trimmed();
        e.DataInquerito = DataDe(dtaInquerito);
        e.DataFato = DataDe(dtaFato);
        e.Origem = strOrigem->text();
        e.DistritoPolicialId = Inteiro(intDistritoPolicialId->LookupValue());
    }
    e.NumeroBoleto = boleto;
    e.DataPagamento = DataDe(dtaPagamento);
    e.Internet = chkInternet->isChecked();
    e.ValorBoleto = ValorDigitado(monValorBoleto->text());
    e.UsuarioId = sessao.UsuarioId;

    int erro = 0;
    QString msg;
    try {
        CursorEspera espera;
        std::unique_ptr<Query> resposta = ExecutarAlteracaoPeticao(sessao.Conexao, e);
        erro = resposta->FieldByName(u"erro").AsInteger();
        msg = resposta->FieldByName(u"MSG").AsString();
    } catch (const std::exception& falha) {
        MensagemErro(MensagemDaExcecao(falha));
        return;
    }
    if (erro != 0)
        MensagemErro(QStringLiteral("Não foi possível alterar a petição inicial do processo!\n"
                                    "Erro N.:") +
                     QString::number(erro) + QStringLiteral("\n Ocorreu um erro no ") + msg +
                     QStringLiteral("\n Por favor, tente novamente."));
    else
        MensagemInformacao(QStringLiteral("Operação feita com sucesso"));
    close();
}

// ---------------------------------------------------------------- re-issue

void TFormAlterarPeticaoInicial::PrepararReemissao(TFormSelecionaProcesso& dialogo) {
    dialogo.ImprimirDireto = true;
    const auto campo = [this](const char16_t* nome) {
        return SqlPrincipal->FieldByName(nome).AsString();
    };
    dialogo.edtPesquisa->setText(campo(u"intNSequencial"));
    dialogo.edDV->setText(campo(u"intNDV"));
    dialogo.edAno->setText(campo(u"intNAno"));
    dialogo.edUO->setText(campo(u"intNUnidadeOrigemId"));
    for (TEdit* parte : {dialogo.edtPesquisa, dialogo.edDV, dialogo.edAno, dialogo.edJ,
                         dialogo.edTR, dialogo.edUO})
        parte->setReadOnly(true);
    dialogo.btnNumeracaoUnica->setEnabled(false);
}

void TFormAlterarPeticaoInicial::ImprimirClick() {
    if (!Carregado) return;
    TFormSelecionaProcesso dialogo(this);
    PrepararReemissao(dialogo);
    dialogo.exec();
    if (dialogo.Cancelado) return;
    dialogo.ImprimirProtocolo({true, QStringLiteral("Sec. de Vara")});
}
