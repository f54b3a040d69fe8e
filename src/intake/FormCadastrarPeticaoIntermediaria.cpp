#include "intake/FormCadastrarPeticaoIntermediaria.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "costs/Boletos.h"
#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/DataSetMemoria.h"
#include "framework/EventosControles.h"
#include "framework/FormatosSessao.h"
#include "framework/Sessao.h"
#include "framework/VerificacoesBoleto.h"
#include "framework/dmXML.h"
#include "intake/FormSelecionaProcesso.h"
#include "intake/PeticaoIntermediariaRegras.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/relatorio/Relatorio.h"

namespace pi = peticao_intermediaria;

namespace {

// clang-format off
// The case's petitions, newest first, with their filer, slip and type.
const QString kSqlPrincipal = QStringLiteral(
    "select pi.intProcessoId as intProcessoID, p.intSetorId as intsetorid,\n"
    "       pi.intPeticaoIntermediariaId, pi.intMunicipioComarcaId, pi.dtaPeticaIntermediaria,\n"
    "       pi.bolPlantao, pi.dtaPlantao, pi.intProcessoParteId, pi.intQuantidadeDocumentos,\n"
    "       pi.strObservacao, pi.intTipoPeticaoId, pi.intBoletoId, pi.bolCartorio, pi.intMovimentoId,\n"
    "       pi.monValorDJO as valorDJO, pi.dtaDJO, pi.bolSemCustas, na.intPeticaoIntermediariaAntigoId,\n"
    "       coalesce(pi.strParteNaoVinculada, '') as strParteNaoVinculada,\n"
    "       case when coalesce(btrim(pi.strParteNaoVinculada), '') <> '' then pi.strParteNaoVinculada\n"
    "            else pa.strParte end as strParte,\n"
    "       left(b.intNumeroBoleto::text, 20) as intNumeroBoleto, b.bolInternet, b.monValorBoleto,\n"
    "       b.dtaPagamento, tp.strTipoPeticao, tp.bolDistribuidor, tp.bolSecretario, tp.bolGeraCustas\n"
    "  from tblPeticaoIntermediaria pi\n"
    "  join tblProcesso p on p.intProcessoId = pi.intProcessoId\n"
    "   and p.intMunicipioComarcaId = pi.intMunicipioComarcaId\n"
    "  join tblTipoPeticao tp on tp.intTipoPeticaoId = pi.intTipoPeticaoId\n"
    "  left join tblPeticaoIntermediariaNumeroAntigo na\n"
    "       on na.intPeticaoIntermediariaId = pi.intPeticaoIntermediariaId\n"
    "      and na.intMunicipioComarcaId = pi.intMunicipioComarcaId\n"
    "  left join tblProcessoParte pp on pp.intProcessoParteId = pi.intProcessoParteId\n"
    "       and pp.intProcessoId = pi.intProcessoId and pp.intMunicipioComarcaId = pi.intMunicipioComarcaId\n"
    "  left join tblParte pa on pa.intParteId = pp.intParteId\n"
    "  left join tblBoleto b on b.intBoletoId = pi.intBoletoId\n"
    "       and b.intMunicipioComarcaId = pi.intMunicipioComarcaId\n"
    " where pi.intMunicipioComarcaId = :intMunicipioComarcaId and pi.intProcessoId = :intProcessoId\n"
    " order by pi.dtaPeticaIntermediaria desc, pi.intPeticaoIntermediariaId desc");

// The case's parties that were not excluded.
const QString kSqlParte = QStringLiteral(
    "select pp.intProcessoParteId, pa.strParte, tpp.strTipoParticipacao\n"
    "  from tblProcessoParte pp\n"
    "  join tblParte pa on pa.intParteId = pp.intParteId\n"
    "  left join tblTipoParticipacao tpp on tpp.intTipoParticipacaoId = pp.intTipoParticipacaoId\n"
    " where pp.intMunicipioComarcaId = :intMunicipioComarcaId and pp.intProcessoId = :intProcessoId\n"
    "   and pp.bolParteExcluida = 'N'\n"
    " order by pa.strParte");

// The petition types, as the reference cache keeps them; one fixed filter
// replaces the marker.
const QString kSqlTipoPeticao = QStringLiteral(
    "select intTipoPeticaoId, strTipoPeticao, bolTemPrazo, bolGeraCustas as GeraCustas,\n"
    "       bolDistribuidor, bolSecretario\n"
    "  from tblTipoPeticao where bolCancelado = 'N' --FILTRO\n"
    " order by strTipoPeticao");

// The items of a slip's costs in the district.
const QString kSqlCustas = QStringLiteral(
    "select tc.strTipoCustas, cd.monCustasDiscriminacao\n"
    "  from tblCustas c\n"
    "  join tblCustasDiscriminacao cd on cd.intCustasId = c.intCustasId\n"
    "   and cd.intMunicipioComarcaId = c.intMunicipioComarcaId\n"
    "  join tblTipoCustas tc on tc.intTipoCustasId = cd.intTipoCustasId\n"
    " where c.intMunicipioComarcaId = :intMunicipioComarcaId and c.intBoletoId = :intBoletoId\n"
    " order by tc.strTipoCustas");

const QString kSqlBoletoDoNumero = QStringLiteral(
    "select intBoletoId from tblBoleto\n"
    " where intNumeroBoleto = :intNumeroBoleto and intMunicipioComarcaId = :intMunicipioComarcaId\n"
    " order by intBoletoId limit 1");

// Whether the case's latest status is the write-off (7).
const QString kSqlBaixado = QStringLiteral(
    "select 1 from tblProcessoStatusHistorico h\n"
    " where h.intProcessoId = :intProcessoId and h.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and h.intProcessoStatusId = 7\n"
    "   and h.dtaProcessoStatusHistorico = (select max(u.dtaProcessoStatusHistorico)\n"
    "                                         from tblProcessoStatusHistorico u\n"
    "                                        where u.intProcessoId = h.intProcessoId\n"
    "                                          and u.intMunicipioComarcaId = h.intMunicipioComarcaId)");

// The server's now and whether it lies in the district's office hours
// (Monday to Friday, 8:00 to 17:59, no holiday; a holiday ending at
// midnight covers its whole day).
const QString kSqlAgora = QStringLiteral(
    "select getdate() as datasistema, extract(dow from getdate())::integer + 1 as diasemana,\n"
    "       extract(hour from getdate())::integer as hora,\n"
    "       (select count(f.intFeriadoId) from tblFeriado f\n"
    "         where f.intMunicipioComarcaId = :intMunicipioComarcaId and f.dtaInicio <= getdate()\n"
    "           and (getdate() <= f.dtaFim\n"
    "                or (f.dtaFim::time = time '00:00' and getdate()::date <= f.dtaFim::date)))::integer as qtd");

const QString kSqlDescricaoRecebimento = QStringLiteral(
    "select strTipoMovimentoCNJ, strMovimentoCNJDescricao from tblTipoMovimentoCNJ\n"
    " where intTipoMovimentoCNJId = 118");

const QString kSqlTipoDaPeticao = QStringLiteral(
    "select tp.bolDistribuidor, tp.bolSecretario\n"
    "  from tblPeticaoIntermediaria pi\n"
    "  join tblTipoPeticao tp on tp.intTipoPeticaoId = pi.intTipoPeticaoId\n"
    " where pi.intPeticaoIntermediariaId = :intPeticaoIntermediariaId\n"
    "   and pi.intMunicipioComarcaId = :intMunicipioComarcaId");

const QString kSqlCadastrar = QStringLiteral(
    "select * from SP_CadastrarPeticaoIntermediaria(:intMunicipioComarcaId, :intProcessoId,\n"
    "       :intTipoPeticaoId, :intBoletoId::integer, :intProcessoParteId::integer,\n"
    "       :strParteNaoVinculada::text, :strObservacao::text, :intQuantidadeDocumentos::integer,\n"
    "       :bolPlantao::text, :dtaPlantao::timestamp, :bolCartorio::text, :intTipoMovimentoCNJId,\n"
    "       :strMovimento::text, :bolSemBoleto::text, 'N', :dtaPagamento::timestamp, :bolInternet::text,\n"
    "       :intNumeroBoleto::bigint, :monValorBoleto::numeric, :intUsuarioId, getdate(),\n"
    "       :intPeticaoIntermediariaId::integer, :monValorDJO::numeric, :dtaDJO::timestamp,\n"
    "       :bolSemCustas::text)");

const QString kSqlExcluir = QStringLiteral(
    "select * from SP_ExcluirPeticaoIntermediaria(:intMunicipioComarcaId, :intProcessoId,\n"
    "       :intPeticaoIntermediariaid, :intUsuarioId)");

const QString kSqlDataSistema = QStringLiteral("select getdate() as datasistema");
// clang-format on

const QString kFormatoDataHora = QStringLiteral("dd/MM/yyyy HH:mm");
const QString kMascara11 = QStringLiteral("00000000000-0;_");
const QString kMascara17 = QStringLiteral("00000000000000000-0;_");
// clSkyBlue, the colour of a required field left empty.
const QString kCorObrigatorio = QStringLiteral("background-color: #A6CAF0;");

void Habilitar(std::initializer_list<QWidget*> controles, bool sim) {
    for (QWidget* c : controles) c->setEnabled(sim);
}

// The typed slip number: what the mask shows, without its blanks; empty
// when nothing was typed.
QString NumeroDigitado(const QLineEdit* edit) {
    QString texto = edit->text();
    texto.remove(u'_');
    texto = texto.trimmed();
    return texto == QStringLiteral("-") ? QString() : texto;
}

// A money text as typed ("1.234,5" or "1234,50"); nullopt when no number.
std::optional<double> LerValor(const QString& texto) {
    QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    t.remove(u'.');
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

QString TextoValor(double valor) {
    return TextoDeValor(valor);
}

QString TextoMoeda(double valor) {
    return TextoDeMoeda(valor);
}

void Pintar(QWidget* controle, bool falhou) {
    controle->setStyleSheet(falhou ? kCorObrigatorio : QString());
}

// The moment typed as the server reads it: its weekday (Sunday = 1), its hour and the
// district's holidays that cover it (a holiday kept as whole days ends at the midnight that
// stands for its last day). No row's weekday when the text is blank.
const QString kSqlMomentoPlantao = QStringLiteral(
    "select extract(dow from m.momento)::integer + 1 as diasemana,"
    "       extract(hour from m.momento)::integer as hora,"
    "       (select count(*) from tblFeriado f"
    "         where f.intMunicipioComarcaId = :intMunicipioComarcaId"
    "           and f.dtaInicio <= m.momento"
    "           and (m.momento <= f.dtaFim"
    "                or (f.dtaFim = date_trunc('day', f.dtaFim)"
    "                    and m.momento < f.dtaFim + interval '1 day'))) as feriados"
    "  from (select fnConverterData103(:dataHora) as momento) m");

// Whether a duty reception at that moment is one (1) or not (0), by the duty-hours rule;
// -1 when the text names no moment.
int PlantaoNoMomento(Conexao& conexao, const QString& texto, int comarca) {
    try {
        Query momento(conexao, kSqlMomentoPlantao);
        momento.ParamByName("intMunicipioComarcaId") = comarca;
        momento.ParamByName("dataHora") = texto.trimmed();
        momento.Open();
        if (momento.FieldByName("diasemana").IsNull()) return -1;
        return peticao_intermediaria::MomentoDePlantao(
                   momento.FieldByName("diasemana").AsInteger(),
                   momento.FieldByName("hora").AsInteger(),
                   momento.FieldByName("feriados").AsInteger() > 0)
                   ? 1
                   : 0;
    } catch (const ErroBanco&) {
        // The server refuses a text that is no date: the callers tell the clerk in their own
        // words that the moment is invalid.
        return -1;
    }
}

}  // namespace

TFormCadastrarPeticaoIntermediaria::TFormCadastrarPeticaoIntermediaria(QWidget* dono)
    : TFormBasicoProcesso(dono) {
    setWindowTitle(QStringLiteral("Receber Petição Intemediária"));
    Titulo->setText(QStringLiteral("Receber Petição Intemediária"));
    resize(980, 700);
    Localizar->hide();
    ToolBar3->hide();

    PageControl = NovasAbas(AreaCliente, QStringLiteral("PageControl"));
    tsPeticoes = NovaAba(PageControl, QStringLiteral("tsPeticoes"),
                         QStringLiteral("Petições Intermediárias"));
    tsCadastrar = NovaAba(PageControl, QStringLiteral("tsCadastrar"), QStringLiteral("Cadastrar"));
    ConstruirLista();
    ConstruirCadastro();

    Conexao& conexao = Sessao().Conexao;
    SqlPrincipal->Tag = 1;
    SqlPrincipal->setSql(kSqlPrincipal);
    dbgPeticoes->SetDataSource(DsSqlPrincipal);
    SqlParte = new TADOQuery(this, QStringLiteral("SqlParte"), conexao, kSqlParte);
    SqlTipoPeticao = new TADOQuery(this, QStringLiteral("SqlTipoPeticao"), conexao);
    SqlCustas = new TADOQuery(this, QStringLiteral("SqlCustas"), conexao, kSqlCustas);
    for (TADOQuery* q : {SqlParte, SqlTipoPeticao, SqlCustas}) q->Tag = 1;
    DsSqlCustas = new TDataSource(this, QStringLiteral("DsSqlCustas"), SqlCustas);
    GridCustas->SetDataSource(DsSqlCustas);

    EnviarProtocolo = [this](relatorio::Relatorio& rel) { return rel.Imprimir(false, this); };
    LigarEventos();
}

void TFormCadastrarPeticaoIntermediaria::ConstruirLista() {
    auto* coluna = new QVBoxLayout(tsPeticoes);
    dbgPeticoes = new TwwDBGrid(tsPeticoes, QStringLiteral("dbgPeticoes"));
    dbgPeticoes->SetSelected(
        {QStringLiteral("intPeticaoIntermediariaId\t10\tPetição nº"),
         QStringLiteral("intPeticaoIntermediariaAntigoId\t12\tNº Petição Antigo"),
         QStringLiteral("dtaPeticaIntermediaria\t16\tData Petiçao"),
         QStringLiteral("strTipoPeticao\t25\tTipo Petição"),
         QStringLiteral("valorDJO\t10\tR$ (DJO)"), QStringLiteral("dtaDJO\t10\tData (DJO)"),
         QStringLiteral("strParte\t30\tParte"),
         QStringLiteral("intQuantidadeDocumentos\t8\tQtde Doc"),
         QStringLiteral("strObservacao\t40\tObservação"), QStringLiteral("bolPlantao\t7\tPlantão"),
         QStringLiteral("dtaPlantao\t16\tData Plantão")});
    coluna->addWidget(dbgPeticoes, 1);
}

void TFormCadastrarPeticaoIntermediaria::ConstruirCadastro() {
    auto* grade = new QGridLayout(tsCadastrar);
    auto* linhaPlantao = new QHBoxLayout;
    bolPlantao = new TCheckBox(tsCadastrar, QStringLiteral("bolPlantao"),
                               QStringLiteral("Petição entrou no Plantão"));
    lblPlantao = Rotulo(tsCadastrar, QStringLiteral("lblPlantao"), QStringLiteral("Data / Hora:"));
    dtaPlantao = new TwwDBDateTimePicker(tsCadastrar, QStringLiteral("dtaPlantao"));
    dtaPlantao->DisplayFormat = kFormatoDataHora;
    dtaPlantao->setPlaceholderText(QStringLiteral("dd/mm/aaaa hh:mm"));
    linhaPlantao->addWidget(bolPlantao);
    linhaPlantao->addWidget(lblPlantao);
    linhaPlantao->addWidget(dtaPlantao);
    linhaPlantao->addStretch(1);
    grade->addLayout(linhaPlantao, 0, 0, 1, 2);

    bolParteNaoVinculada = new TCheckBox(tsCadastrar, QStringLiteral("bolParteNaoVinculada"),
                                         QStringLiteral("Pessoa Não Vinculada ao Processo "));
    grade->addWidget(bolParteNaoVinculada, 1, 1);
    lblParte = Rotulo(tsCadastrar, QStringLiteral("lblParte"), QStringLiteral("Parte Autora:"));
    intProcessoParteId = new TwwDBLookupCombo(tsCadastrar, QStringLiteral("intProcessoParteId"));
    intProcessoParteId->LookupField = QStringLiteral("intProcessoParteId");
    intProcessoParteId->Selected = {QStringLiteral("strParte\t40\tParte"),
                                    QStringLiteral("strTipoParticipacao\t20\tParticipação")};
    strParteNaoVinculada = new TwwDBEdit(tsCadastrar, QStringLiteral("strParteNaoVinculada"));
    strParteNaoVinculada->setMaxLength(200);
    auto* linhaParte = new QHBoxLayout;
    linhaParte->addWidget(intProcessoParteId, 1);
    linhaParte->addWidget(strParteNaoVinculada, 1);
    grade->addWidget(lblParte, 2, 0);
    grade->addLayout(linhaParte, 2, 1);

    lblTipoPeticao =
        Rotulo(tsCadastrar, QStringLiteral("lblTipoPeticao"), QStringLiteral("Tipo Petição:"));
    intTipoPeticaoId = new TwwDBLookupCombo(tsCadastrar, QStringLiteral("intTipoPeticaoId"));
    intTipoPeticaoId->LookupField = QStringLiteral("intTipoPeticaoId");
    intTipoPeticaoId->Selected = {QStringLiteral("strTipoPeticao\t40\tTipo Petição")};
    grade->addWidget(lblTipoPeticao, 3, 0);
    grade->addWidget(intTipoPeticaoId, 3, 1);

    lblQuantidadeDocumentos = Rotulo(tsCadastrar, QStringLiteral("lblQuantidadeDocumentos"),
                                     QStringLiteral("Qtde. Documentos:"));
    intQuantidadeDocumentos = new TSpinEdit(tsCadastrar, QStringLiteral("intQuantidadeDocumentos"));
    intQuantidadeDocumentos->setRange(0, 10000);
    grade->addWidget(lblQuantidadeDocumentos, 4, 0);
    grade->addWidget(intQuantidadeDocumentos, 4, 1, Qt::AlignLeft);

    lblObservacao =
        Rotulo(tsCadastrar, QStringLiteral("lblObservacao"), QStringLiteral("Observação:"));
    strObservacao = new TMemo(tsCadastrar, QStringLiteral("strObservacao"));
    strObservacao->setMaximumHeight(90);
    grade->addWidget(lblObservacao, 5, 0, Qt::AlignTop);
    grade->addWidget(strObservacao, 5, 1);

    pnlDjo = new QGroupBox(QStringLiteral("Depósito Judicial"), tsCadastrar);
    pnlDjo->setObjectName(QStringLiteral("pnlDjo"));
    auto* linhaDjo = new QHBoxLayout(pnlDjo);
    ValorDJO = new TwwDBEdit(pnlDjo, QStringLiteral("ValorDJO"));
    dtaDJO = new TwwDBDateTimePicker(pnlDjo, QStringLiteral("dtaDJO"));
    linhaDjo->addWidget(
        Rotulo(pnlDjo, QStringLiteral("lblValorDJO"), QStringLiteral("Valor  (R$):")));
    linhaDjo->addWidget(ValorDJO);
    linhaDjo->addWidget(Rotulo(pnlDjo, QStringLiteral("lblDataDJO"), QStringLiteral("Data:")));
    linhaDjo->addWidget(dtaDJO);
    linhaDjo->addStretch(1);
    grade->addWidget(pnlDjo, 6, 0, 1, 2);

    ConstruirCustas(tsCadastrar);
    grade->addWidget(pnlCustas, 7, 0, 1, 2);
    grade->setRowStretch(8, 1);

    intBoletoId = new TwwDBEdit(tsCadastrar, QStringLiteral("intBoletoId"));
    intPeticaoIntermediariaId =
        new TwwDBEdit(tsCadastrar, QStringLiteral("intPeticaoIntermediariaId"));
    dtaPeticaIntermediaria = new TwwDBEdit(tsCadastrar, QStringLiteral("dtaPeticaIntermediaria"));
    bolCartorio = new TwwDBEdit(tsCadastrar, QStringLiteral("bolCartorio"));
    for (TwwDBEdit* e :
         {intBoletoId, intPeticaoIntermediariaId, dtaPeticaIntermediaria, bolCartorio})
        e->hide();
    for (ControleDados* c : std::initializer_list<ControleDados*>{
             bolPlantao, dtaPlantao, bolParteNaoVinculada, intProcessoParteId, strParteNaoVinculada,
             intTipoPeticaoId, intQuantidadeDocumentos, strObservacao, ValorDJO, dtaDJO,
             intBoletoId, intPeticaoIntermediariaId, dtaPeticaIntermediaria, bolCartorio})
        c->Tag = 1;
}

void TFormCadastrarPeticaoIntermediaria::ConstruirCustas(QWidget* pai) {
    pnlCustas = new QGroupBox(QStringLiteral("Custas"), pai);
    pnlCustas->setObjectName(QStringLiteral("pnlCustas"));
    auto* grade = new QGridLayout(pnlCustas);
    bolSemCustas = new TCheckBox(pnlCustas, QStringLiteral("bolSemCustas"),
                                 QStringLiteral("Sem Custas (Advogado não juntou custas pagas)"));
    bolSemCustas->setToolTip(
        QStringLiteral("Advogado não juntou custas pagas no momento da interposição"));
    grade->addWidget(bolSemCustas, 0, 0, 1, 4);
    rgTipoBoleto = new TwwRadioGroup(pnlCustas, QStringLiteral("rgTipoBoleto"),
                                     QStringLiteral("Tipo de Boleto"));
    rgTipoBoleto->SetItems({QStringLiteral("11 Números"), QStringLiteral("17 Números")});
    rgTipoBoleto->SetEmLinha(true);
    rgTipoBoleto->SetItemIndex(0);
    grade->addWidget(rgTipoBoleto, 1, 0, 1, 2);
    chkInternet =
        new TCheckBox(pnlCustas, QStringLiteral("chkInternet"), QStringLiteral("Internet"));
    grade->addWidget(chkInternet, 1, 2);
    lblNumeroBoleto =
        Rotulo(pnlCustas, QStringLiteral("lblNumeroBoleto"), QStringLiteral("Número Boleto:"));
    edtNumeroBoleto = new TMaskEdit(pnlCustas, QStringLiteral("edtNumeroBoleto"));
    edtNumeroBoleto->SetEditMask(kMascara11);
    edtNumeroBoleto->setFixedWidth(120);
    grade->addWidget(lblNumeroBoleto, 2, 0);
    grade->addWidget(edtNumeroBoleto, 2, 1);
    lblValorBoleto = Rotulo(pnlCustas, QStringLiteral("lblValorBoleto"),
                            QStringLiteral("Valor do Boleto (R$):"));
    monValorBoleto = new TwwDBEdit(pnlCustas, QStringLiteral("monValorBoleto"));
    monValorBoleto->Tag = 1;
    grade->addWidget(lblValorBoleto, 2, 2);
    grade->addWidget(monValorBoleto, 2, 3);
    lblPagamento =
        Rotulo(pnlCustas, QStringLiteral("lblPagamento"), QStringLiteral("Data Pagamento:"));
    edtPagamento = new TwwDBDateTimePicker(pnlCustas, QStringLiteral("edtPagamento"));
    edtPagamento->Tag = 1;
    grade->addWidget(lblPagamento, 3, 0);
    grade->addWidget(edtPagamento, 3, 1);
    GridCustas = new TwwDBGrid(pnlCustas, QStringLiteral("GridCustas"));
    GridCustas->SetSelected({QStringLiteral("strTipoCustas\t30\tTipo Custa"),
                             QStringLiteral("monCustasDiscriminacao\t12\tValor")});
    GridCustas->setMinimumHeight(90);
    grade->addWidget(GridCustas, 4, 0, 1, 4);
    lblTituloTotalCustas =
        Rotulo(pnlCustas, QStringLiteral("lblTituloTotalCustas"), QStringLiteral("TOTAL CUSTAS"));
    lblTotalCustas = Rotulo(pnlCustas, QStringLiteral("lblTotalCustas"), QStringLiteral("R$ 0,00"));
    grade->addWidget(lblTituloTotalCustas, 5, 2, Qt::AlignRight);
    grade->addWidget(lblTotalCustas, 5, 3);
    for (ControleDados* c : std::initializer_list<ControleDados*>{bolSemCustas, rgTipoBoleto,
                                                                  chkInternet, edtNumeroBoleto})
        c->Tag = 1;
}

void TFormCadastrarPeticaoIntermediaria::LigarEventos() {
    connect(dbgPeticoes, &QAbstractItemView::doubleClicked, this,
            [this] { dbgPeticoesDblClick(); });
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { PageControlChange(); });
    connect(bolPlantao, &QCheckBox::toggled, this, [this] { bolPlantaoClick(); });
    connect(bolParteNaoVinculada, &QCheckBox::toggled, this,
            [this] { bolParteNaoVinculadaClick(); });
    connect(chkInternet, &QCheckBox::toggled, this, [this] { chkInternetClick(); });
    connect(bolSemCustas, &QCheckBox::toggled, this, [this] { bolSemCustasClick(); });
    for (QRadioButton* item : rgTipoBoleto->findChildren<QRadioButton*>())
        connect(item, &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado) rgTipoBoletoClick();
        });
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
    for (QLineEdit* valor :
         {static_cast<QLineEdit*>(ValorDJO), static_cast<QLineEdit*>(monValorBoleto)})
        connect(valor, &QLineEdit::textEdited, valor, [valor](const QString& texto) {
            if (!texto.contains(u'.')) return;
            const int cursor = valor->cursorPosition();
            QString corrigido = texto;
            valor->setText(corrigido.replace(u'.', u','));
            valor->setCursorPosition(cursor);
        });
    // The observation takes at most 480 typed characters.
    connect(strObservacao, &QPlainTextEdit::textChanged, this, [this] {
        const QString texto = strObservacao->toPlainText();
        if (ModoTela == kModoLista || texto.size() <= 480) return;
        const QSignalBlocker bloqueio(strObservacao);
        strObservacao->setPlainText(texto.left(480));
        strObservacao->moveCursor(QTextCursor::End);
    });
    Eventos->Registrar(
        {{QStringLiteral("dtaPlantao"), QuandoControle::Sair, [this] { dtaPlantaoExit(); }},
         {QStringLiteral("intTipoPeticaoId"), QuandoControle::Entrar,
          [this] {
              pnlDjo->setVisible(intTipoPeticaoId->LookupValue().toInt() ==
                                 pi::kTipoDepositoJudicial);
          }},
         {QStringLiteral("intTipoPeticaoId"), QuandoControle::Sair,
          [this] { intTipoPeticaoIdExit(); }},
         {QStringLiteral("ValorDJO"), QuandoControle::Sair, [this] { ValorDJOExit(); }},
         {QStringLiteral("dtaDJO"), QuandoControle::Sair, [this] { dtaDJOExit(); }},
         {QStringLiteral("monValorBoleto"), QuandoControle::Sair, [this] { monValorBoletoExit(); }},
         {QStringLiteral("edtNumeroBoleto"), QuandoControle::Sair,
          [this] { edtNumeroBoletoExit(); }}});
}

void TFormCadastrarPeticaoIntermediaria::FormCreate() {
    PageControl->setCurrentWidget(tsPeticoes);
    CampoChave = intPeticaoIntermediariaId;
    TFormBasicoProcesso::FormCreate();
    ModoRecepcao = true;
}

// ---------------------------------------------------------------- opening

void TFormCadastrarPeticaoIntermediaria::AbrirTipos() {
    TSessao& sessao = Sessao();
    QString filtro;
    QString clausula;
    if (sessao.CartorioId <= 0 || sessao.MenuVisivel(QStringLiteral("menuPreDistribuicao"))) {
        filtro = QStringLiteral("bolDistribuidor='S'");
        clausula = QStringLiteral(" and bolDistribuidor = 'S'");
    } else if (!sessao.MenuVisivel(QStringLiteral("menuDistribuicaoExterna"))) {
        filtro = QStringLiteral("bolSecretario='S'");
        clausula = QStringLiteral(" and bolSecretario = 'S'");
    }
    // The reference cache exists once the logon ran; without it (a form
    // opened on its own connection) the types come from the server.
    if (TdmXML* cache = dmXML()) {
        cache->FiltrarLookup(intTipoPeticaoId, cache->cdsXMLTipoPeticao, filtro);
        return;
    }
    SqlTipoPeticao->Close();
    SqlTipoPeticao->setSql(QString(kSqlTipoPeticao).replace(QStringLiteral("--FILTRO"), clausula));
    SqlTipoPeticao->Open();
    intTipoPeticaoId->DefinirConsulta(*SqlTipoPeticao);
}

void TFormCadastrarPeticaoIntermediaria::AbrirLista() {
    SqlPrincipal->Close();
    SqlPrincipal->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlPrincipal->ParamByName("intProcessoId") = intProcessoId->text().toInt();
    SqlPrincipal->Open();
    if (ModoTela == kModoLista) CarregarPeticao(false);
}

void TFormCadastrarPeticaoIntermediaria::FormShow() {
    TSessao& sessao = Sessao();
    edtNumeroBoleto->setFixedWidth(120);
    edtNumeroBoleto->SetEditMask(kMascara11);
    ProcessoBaixado = false;
    ProtocoloReemitido = true;
    auto fechar = [this] { QTimer::singleShot(0, this, [this] { close(); }); };
    try {
        SqlParte->Close();
        SqlParte->ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        SqlParte->ParamByName("intProcessoId") = intProcessoId->text().toInt();
        SqlParte->Open();
        intProcessoParteId->DefinirConsulta(*SqlParte);
    } catch (const std::exception&) {
        MensagemAviso(QStringLiteral("Não foi possível Abrir a Tabela de Partes"));
        fechar();
        return;
    }
    try {
        AbrirTipos();
    } catch (const std::exception&) {
        MensagemAviso(QStringLiteral("Não foi possível Abrir a Tabela de Tipo Petição"));
        fechar();
        return;
    }
    AbrirLista();
    TFormBasicoProcesso::FormShow();
    if (sessao.ComarcaTipo2) {
        pnlCustas->hide();
        bolSemCustas->setChecked(true);
    }
    DataSource(kModoLista);
    Inserir->setEnabled(true);

    Query baixado(sessao.Conexao, kSqlBaixado);
    baixado.ParamByName("intProcessoId") = intProcessoId->text().toInt();
    baixado.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    baixado.Open();
    if (!baixado.IsEmpty()) {
        Inserir->setEnabled(false);
        ProcessoBaixado = true;
        MensagemAviso(
            QStringLiteral("Processo baixado.\nPor definição, um processo baixado não pode "
                           "receber petição intermediária."));
    } else if (ModoRecepcao) {
        InserirClick();
    }
}

void TFormCadastrarPeticaoIntermediaria::FormActivate() {
    TFormBasicoProcesso::FormActivate();
    const bool faseVedada = SqlProcesso->Active() && !SqlProcesso->IsEmpty() && !FasePermitida();
    if (faseVedada)
        MensagemInformacao(QStringLiteral(
            "Não pode cadastrar petições intermediarias em processos CANCELADOS ou EXTINTOS!"));
    if (faseVedada || ProcessoBaixado) {
        DataSource(kModoLista);
        for (QToolButton* b : {Inserir, Salvar}) {
            b->setEnabled(false);
            b->hide();
        }
    }
}

void TFormCadastrarPeticaoIntermediaria::FormClose(TCloseAction& Action) {
    TFormBasicoProcesso::FormClose(Action);
    if (ModoTela == kModoAlteracao || ModoTela == kModoNovo) {
        MensagemAviso(QStringLiteral(
            "Para fechar esta tela, é nescessário concluir ou cancelar a operação!"));
        Action = TCloseAction::caNone;
    }
}

bool TFormCadastrarPeticaoIntermediaria::FasePermitida() const {
    if (!SqlProcesso->Active() || SqlProcesso->IsEmpty()) return false;
    const QString fase = SqlProcesso->FieldByName("strProcessoFase").AsString().trimmed().toUpper();
    return fase != QStringLiteral("EXTINTO") && fase != QStringLiteral("CANCELADO");
}

bool TFormCadastrarPeticaoIntermediaria::Dezessete() const {
    return rgTipoBoleto->ItemIndex() == 1;
}

bool TFormCadastrarPeticaoIntermediaria::GeraCustasDoTipo() const {
    return intTipoPeticaoId->ValorDaColuna(QStringLiteral("GeraCustas")) == QStringLiteral("S");
}

// ---------------------------------------------------------------- modes

void TFormCadastrarPeticaoIntermediaria::DataSource(int modo) {
    ModoTela = modo;
    const bool lista = modo == kModoLista;
    const bool edicao = modo == kModoAlteracao || modo == kModoNovo;
    Inserir->setEnabled(lista && !ProcessoBaixado);
    Fechar->setEnabled(lista);
    Salvar->setEnabled(edicao);
    for (QToolButton* b : {Imprimir, Apagar}) {
        b->setVisible(true);
        b->setEnabled(true);
    }
    Apagar->setText(edicao ? QStringLiteral("&Cancelar") : QStringLiteral("&Apagar"));
    const bool editavel = edicao && FasePermitida();
    Habilitar({bolPlantao, dtaPlantao, lblPlantao, bolParteNaoVinculada, lblParte,
               strParteNaoVinculada, intProcessoParteId, lblTipoPeticao, intTipoPeticaoId,
               strObservacao, lblObservacao, intQuantidadeDocumentos, lblQuantidadeDocumentos},
              editavel);
    pnlDjo->setEnabled(edicao);
    // The cost controls follow the type's cost flag from the start, as
    // choosing the type sets them.
    const bool custas = editavel && GeraCustasDoTipo();
    Habilitar({lblNumeroBoleto, edtNumeroBoleto, lblValorBoleto, chkInternet, lblPagamento,
               edtPagamento, lblTituloTotalCustas, lblTotalCustas, rgTipoBoleto},
              custas && !bolSemCustas->isChecked());
    monValorBoleto->setEnabled(custas && chkInternet->isChecked());
    GridCustas->setEnabled(custas && !chkInternet->isChecked());
    bolSemCustas->setEnabled(editavel && custas &&
                             pi::PermiteSemCustas(intTipoPeticaoId->LookupValue().toInt()));
    MostrarAbas();
}

void TFormCadastrarPeticaoIntermediaria::MostrarAbas() {
    const bool cadastro = ModoTela == kModoAlteracao || ModoTela == kModoNovo;
    const QSignalBlocker bloqueio(PageControl);
    PageControl->setTabVisible(PageControl->indexOf(tsCadastrar), cadastro);
    PageControl->setTabVisible(PageControl->indexOf(tsPeticoes), !cadastro);
    PageControl->setCurrentWidget(cadastro ? tsCadastrar : tsPeticoes);
    if (!cadastro && SqlPrincipal->Active() && !SqlPrincipal->IsEmpty())
        intPeticaoIntermediariaId->setText(
            SqlPrincipal->FieldByName("intPeticaoIntermediariaId").AsString());
}

void TFormCadastrarPeticaoIntermediaria::PageControlChange() {
    ValidarBoletoAoSair = PageControl->currentWidget() == tsCadastrar;
    if (PageControl->currentWidget() == tsPeticoes) {
        DataSource(kModoLista);
        dbgPeticoes->setFocus();
    } else {
        DataSource(kModoAlteracao);
    }
}

void TFormCadastrarPeticaoIntermediaria::FecharCustas() {
    SqlCustas->Close();
    lblTotalCustas->setText(QStringLiteral("R$ 0,00"));
}

void TFormCadastrarPeticaoIntermediaria::MostrarTotal(double total) {
    lblTotalCustas->setText(TextoMoeda(total));
}

void TFormCadastrarPeticaoIntermediaria::Cancelar() {
    {
        const QSignalBlocker b1(bolPlantao);
        const QSignalBlocker b2(bolParteNaoVinculada);
        bolPlantao->setChecked(false);
        bolParteNaoVinculada->setChecked(false);
    }
    intPeticaoIntermediariaId->clear();
    dtaPlantao->clear();
    dtaPlantao->hide();
    lblPlantao->hide();
    strParteNaoVinculada->clear();
    strParteNaoVinculada->hide();
    intProcessoParteId->show();
    lblParte->setText(QStringLiteral("Parte Autora:"));
    intProcessoParteId->SetLookupValue({});
    strObservacao->clear();
    intQuantidadeDocumentos->setValue(0);
    edtNumeroBoleto->clear();
    intBoletoId->clear();
    edtPagamento->clear();
    ValorDJO->clear();
    dtaDJO->clear();
    FecharCustas();
    if (!chkInternet->isChecked()) monValorBoleto->setText(QStringLiteral("0,00"));
    bolCartorio->setText(Sessao().CartorioId < 1 ? QStringLiteral("N") : QStringLiteral("S"));
    for (QWidget* c :
         std::initializer_list<QWidget*>{strParteNaoVinculada, intProcessoParteId, intTipoPeticaoId,
                                         intQuantidadeDocumentos, edtPagamento})
        Pintar(c, false);
    DataSource(kModoLista);
}

void TFormCadastrarPeticaoIntermediaria::InserirClick() {
    const bool daLista = PageControl->currentWidget() == tsPeticoes;
    Cancelar();
    if (daLista) ValidarBoletoAoSair = true;
    edtNumeroBoleto->clear();
    edtPagamento->clear();
    lblTotalCustas->setText(QStringLiteral("R$ 0,00"));
    {
        const QSignalBlocker bloqueio(chkInternet);
        chkInternet->setChecked(false);
    }
    SqlCustas->Close();
    GridCustas->setEnabled(true);
    monValorBoleto->setEnabled(false);
    monValorBoleto->setText(QStringLiteral("0,00"));
    rgTipoBoleto->SetItemIndex(0);
    rgTipoBoletoClick();
    intTipoPeticaoId->SetLookupValue({});
    pnlDjo->hide();

    TFormBasicoProcesso::InserirClick();
    DataSource(kModoNovo);
    bolCartorio->setText(Sessao().CartorioId < 1 ? QStringLiteral("N") : QStringLiteral("S"));
    intProcessoParteId->setFocus();

    Query agora(Sessao().Conexao, kSqlAgora);
    agora.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    agora.Open();
    DataRecebimento = agora.FieldByName("datasistema").AsDateTime();
    const int dia = agora.FieldByName("diasemana").AsInteger();
    const int hora = agora.FieldByName("hora").AsInteger();
    DataRecebimentoValida = dia >= 2 && dia <= 6 && hora >= 8 && hora <= 17 &&
                            agora.FieldByName("qtd").AsInteger() == 0;
}

// ---------------------------------------------------------------- loading a petition

void TFormCadastrarPeticaoIntermediaria::SqlPrincipalAfterScroll() {
    TFormBasicoProcesso::SqlPrincipalAfterScroll();
    if (ModoTela != kModoLista) return;
    CarregarPeticao(true);
}

void TFormCadastrarPeticaoIntermediaria::CarregarPeticao(bool aposRolagem) {
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    const Query& q = *SqlPrincipal;
    intPeticaoIntermediariaId->setText(q.FieldByName("intPeticaoIntermediariaId").AsString());
    {
        const QSignalBlocker b1(bolPlantao);
        const QSignalBlocker b2(bolParteNaoVinculada);
        const QSignalBlocker b3(chkInternet);
        const bool plantao = q.FieldByName("bolPlantao").AsString() == QStringLiteral("S");
        bolPlantao->setChecked(plantao);
        lblPlantao->setVisible(plantao);
        dtaPlantao->setVisible(plantao);
        dtaPlantao->setText(
            plantao && !q.FieldByName("dtaPlantao").IsNull()
                ? q.FieldByName("dtaPlantao").AsDateTime().toString(kFormatoDataHora)
                : QString());
        const QString nome = q.FieldByName("strParteNaoVinculada").AsString();
        bolParteNaoVinculada->setChecked(!nome.isEmpty());
        strParteNaoVinculada->setText(nome);
        strParteNaoVinculada->setVisible(!nome.isEmpty());
        intProcessoParteId->setVisible(nome.isEmpty());
        lblParte->setText(nome.isEmpty() ? QStringLiteral("Parte Autora:")
                                         : QStringLiteral("Peticionário:"));
        if (aposRolagem)
            chkInternet->setChecked(q.FieldByName("bolInternet").AsString() == QStringLiteral("S"));
    }
    intProcessoParteId->SetLookupValue(q.FieldByName("intProcessoParteId").AsString());
    strObservacao->setPlainText(q.FieldByName("strObservacao").AsString());
    intTipoPeticaoId->SetLookupValue(q.FieldByName("intTipoPeticaoId").AsString());
    if (intTipoPeticaoId->currentIndex() < 0)
        intTipoPeticaoId->setEditText(q.FieldByName("strTipoPeticao").AsString());
    intQuantidadeDocumentos->setValue(q.FieldByName("intQuantidadeDocumentos").AsInteger());
    intBoletoId->setText(q.FieldByName("intBoletoId").AsString());
    const QString numero = q.FieldByName("intNumeroBoleto").AsString();
    if (aposRolagem && !numero.isEmpty()) {
        rgTipoBoleto->SetItemIndex(numero.size() == 11 ? 0 : 1);
        rgTipoBoletoClick();
    }
    edtNumeroBoleto->setText(numero);
    edtPagamento->SetDate(q.FieldByName("dtaPagamento").IsNull()
                              ? QDateTime()
                              : q.FieldByName("dtaPagamento").AsDateTime());
    ValorDJO->setText(q.FieldByName("valorDJO").IsNull()
                          ? QString()
                          : TextoValor(q.FieldByName("valorDJO").AsFloat()));
    dtaDJO->SetDate(q.FieldByName("dtaDJO").IsNull() ? QDateTime()
                                                     : q.FieldByName("dtaDJO").AsDateTime());
    pnlDjo->setVisible(q.FieldByName("intTipoPeticaoId").AsInteger() == pi::kTipoDepositoJudicial);

    const bool gera = q.FieldByName("bolGeraCustas").AsString() == QStringLiteral("S");
    const bool internet = chkInternet->isChecked();
    if (!numero.isEmpty()) {
        SqlCustas->Close();
        SqlCustas->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        SqlCustas->ParamByName("intBoletoId") = q.FieldByName("intBoletoId").AsInteger();
        SqlCustas->Open();
        double total = 0;
        for (SqlCustas->First(); !SqlCustas->Eof(); SqlCustas->Next())
            total += SqlCustas->FieldByName("monCustasDiscriminacao").AsFloat();
        SqlCustas->First();
        MostrarTotal(total);
        if (!aposRolagem || !internet) monValorBoleto->setText(TextoValor(total));
        if (internet && !q.FieldByName("monValorBoleto").IsNull())
            monValorBoleto->setText(TextoValor(q.FieldByName("monValorBoleto").AsFloat()));
    } else {
        FecharCustas();
        if (!aposRolagem || !internet) monValorBoleto->setText(QStringLiteral("0,00"));
    }
    if (!gera) intBoletoId->clear();
    const bool semPagamento = q.FieldByName("dtaPagamento").IsNull();
    edtNumeroBoleto->setEnabled(gera && numero.isEmpty());
    edtPagamento->setEnabled(gera && semPagamento);
    monValorBoleto->setEnabled(gera && semPagamento && numero.isEmpty());
    Habilitar({lblTituloTotalCustas, lblTotalCustas, GridCustas, rgTipoBoleto, chkInternet,
               lblNumeroBoleto, lblValorBoleto, lblPagamento},
              gera);
    {
        const QSignalBlocker bloqueio(bolSemCustas);
        bolSemCustas->setChecked(q.FieldByName("bolSemCustas").AsString() == QStringLiteral("S") ||
                                 Sessao().ComarcaTipo2);
    }
}

// ---------------------------------------------------------------- alteration

bool TFormCadastrarPeticaoIntermediaria::PodeAlterarPeticao() {
    const int id = intPeticaoIntermediariaId->text().toInt();
    if (id < 1) return false;
    Query q(Sessao().Conexao, kSqlTipoDaPeticao);
    q.ParamByName("intPeticaoIntermediariaId") = id;
    q.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    q.Open();
    if (q.IsEmpty()) return false;
    return pi::PodeAlterar(Sessao().PerfilId,
                           q.FieldByName("bolDistribuidor").AsString() == QStringLiteral("S"),
                           q.FieldByName("bolSecretario").AsString() == QStringLiteral("S"));
}

void TFormCadastrarPeticaoIntermediaria::dbgPeticoesDblClick() {
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    intPeticaoIntermediariaId->setText(
        SqlPrincipal->FieldByName("intPeticaoIntermediariaId").AsString());
    if (ModoRecepcao && !PodeAlterarPeticao()) {
        MensagemErro(
            QStringLiteral("Você não tem permissão para alterar essa petição intermediária"));
        return;
    }
    CarregarPeticao(true);
    DataSource(kModoAlteracao);
}

// ---------------------------------------------------------------- entry

void TFormCadastrarPeticaoIntermediaria::bolPlantaoClick() {
    const bool marcado = bolPlantao->isChecked();
    lblPlantao->setVisible(marcado);
    dtaPlantao->setVisible(marcado);
    if (marcado)
        dtaPlantao->setText(QDateTime::currentDateTime().toString(kFormatoDataHora));
    else
        dtaPlantao->clear();
}

void TFormCadastrarPeticaoIntermediaria::dtaPlantaoExit() {
    if (dtaPlantao->text().trimmed().isEmpty()) return;
    if (!dtaPlantao->Date().isValid()) {
        MensagemAviso(QStringLiteral("Data inválida!"));
        dtaPlantao->setFocus();
        return;
    }
    const int plantao = PlantaoNoMomento(Sessao().Conexao, dtaPlantao->text(), Sessao().ComarcaId);
    if (plantao == 0) {
        MensagemInformacao(QStringLiteral("A data do plantão não é válida."));
        dtaPlantao->setFocus();
    } else if (plantao < 0) {
        MensagemAviso(QStringLiteral("Data inválida!"));
        dtaPlantao->setFocus();
    }
}

void TFormCadastrarPeticaoIntermediaria::bolParteNaoVinculadaClick() {
    const bool marcado = bolParteNaoVinculada->isChecked();
    lblParte->setText(marcado ? QStringLiteral("Peticionário:") : QStringLiteral("Parte Autora:"));
    intProcessoParteId->setVisible(!marcado);
    strParteNaoVinculada->setVisible(marcado);
    if (!marcado) strParteNaoVinculada->clear();
}

void TFormCadastrarPeticaoIntermediaria::intTipoPeticaoIdExit() {
    const int tipo = intTipoPeticaoId->LookupValue().toInt();
    pnlDjo->setVisible(tipo == pi::kTipoDepositoJudicial);
    if (intTipoPeticaoId->LookupValue().isEmpty()) return;
    const bool gera = GeraCustasDoTipo();
    const bool tipo2 = Sessao().ComarcaTipo2;
    if (!gera) {
        intBoletoId->setText(QStringLiteral("0"));
        monValorBoleto->clear();
        edtNumeroBoleto->clear();
        edtPagamento->clear();
        const QSignalBlocker bloqueio(chkInternet);
        chkInternet->setChecked(false);
        if (!tipo2) bolSemCustas->setChecked(false);
    }
    Habilitar({lblNumeroBoleto, edtNumeroBoleto, lblValorBoleto, chkInternet, lblPagamento,
               edtPagamento, lblTituloTotalCustas, lblTotalCustas, rgTipoBoleto},
              gera && !bolSemCustas->isChecked());
    monValorBoleto->setEnabled(gera && chkInternet->isChecked());
    if (tipo2) return;
    bolSemCustas->setEnabled(gera && pi::PermiteSemCustas(tipo));
    GridCustas->setEnabled(gera && !chkInternet->isChecked());
}

void TFormCadastrarPeticaoIntermediaria::ValorDJOExit() {
    if (ModoTela != kModoNovo) return;
    const std::optional<double> valor = LerValor(ValorDJO->text());
    if (!valor) {
        MensagemAviso(QStringLiteral("Valor inválido."));
        ValorDJO->setFocus();
        return;
    }
    ValorDJO->setText(TextoValor(*valor));
}

void TFormCadastrarPeticaoIntermediaria::dtaDJOExit() {
    if (ModoTela != kModoNovo || dtaDJO->Date().isValid()) return;
    MensagemAviso(QStringLiteral("Valor inválido."));
    dtaDJO->setFocus();
}

// ---------------------------------------------------------------- costs

void TFormCadastrarPeticaoIntermediaria::rgTipoBoletoClick() {
    edtNumeroBoleto->SetEditMask(Dezessete() ? kMascara17 : kMascara11);
    edtNumeroBoleto->setFixedWidth(Dezessete() ? 150 : 120);
}

void TFormCadastrarPeticaoIntermediaria::chkInternetClick() {
    const bool internet = chkInternet->isChecked();
    if (internet) SqlCustas->Close();
    GridCustas->setEnabled(!internet);
    monValorBoleto->setEnabled(internet);
}

void TFormCadastrarPeticaoIntermediaria::bolSemCustasClick() {
    Habilitar({lblNumeroBoleto, edtNumeroBoleto, lblValorBoleto, chkInternet, lblPagamento,
               edtPagamento, lblTituloTotalCustas, lblTotalCustas, rgTipoBoleto},
              !bolSemCustas->isChecked());
}

void TFormCadastrarPeticaoIntermediaria::monValorBoletoExit() {
    const std::optional<double> valor = LerValor(monValorBoleto->text());
    if (!valor) {
        MensagemAviso(QStringLiteral("Valor inválido."));
        monValorBoleto->setFocus();
        return;
    }
    monValorBoleto->setText(TextoValor(*valor));
}

void TFormCadastrarPeticaoIntermediaria::edtNumeroBoletoExit() {
    FecharCustas();
    const bool internet = chkInternet->isChecked();
    if (!internet) monValorBoleto->setText(QStringLiteral("0,00"));
    const QString numero = NumeroDigitado(edtNumeroBoleto);
    if (numero.isEmpty()) return;
    TSessao& sessao = Sessao();
    const QString comarca = QString::number(sessao.ComarcaId);
    const std::unique_ptr<DataSetMemoria> consulta =
        ConsultarBoleto(sessao.Conexao, numero, comarca);
    int codigo = 0;
    int processoDoBoleto = 0;
    int fase = 0;
    if (consulta->TotalLinhas() > 0) {
        codigo = consulta->ValorBruto(0, 0).toInt();
        const int colProcesso = consulta->IndiceColuna(u"intProcessoId");
        const int colFase = consulta->IndiceColuna(u"intFaseCustasId");
        if (colProcesso >= 0) processoDoBoleto = consulta->ValorBruto(0, colProcesso).toInt();
        if (colFase >= 0) fase = consulta->ValorBruto(0, colFase).toInt();
    }
    codigo = pi::CodigoBoletoEfetivo(codigo, internet, processoDoBoleto,
                                     intProcessoId->text().toInt(), fase);
    if (codigo < 0) {
        ShowMessage(pi::MensagemErroBoleto(codigo));
        edtNumeroBoleto->setFocus();
        return;
    }
    if (internet) {
        Query existente(sessao.Conexao, kSqlBoletoDoNumero);
        existente.ParamByName("intNumeroBoleto") =
            pi::NumeroBoletoSemDv(numero, Dezessete()).toLongLong();
        existente.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        existente.Open();
        if (!existente.IsEmpty()) {
            Salvar->setEnabled(true);
            ShowMessage(
                QStringLiteral("O número de boleto já está cadastrado para outro processo."));
            edtNumeroBoleto->setFocus();
        }
        return;
    }
    TBoletoValidoCartorio boleto(sessao.Conexao, numero, comarca, intProcessoId->text());
    if (!ValidarBoletoAoSair) return;
    if (boleto.Validar())
        ListaCustas();
    else
        edtNumeroBoleto->setFocus();
}

void TFormCadastrarPeticaoIntermediaria::ListaCustas() {
    TSessao& sessao = Sessao();
    const QString digitado = NumeroDigitado(edtNumeroBoleto);
    try {
        Query boleto(sessao.Conexao, kSqlBoletoDoNumero);
        boleto.ParamByName("intNumeroBoleto") =
            pi::NumeroBoletoSemDv(digitado, Dezessete()).toLongLong();
        boleto.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        boleto.Open();
        if (boleto.IsEmpty()) {
            ShowMessage(QStringLiteral("Boleto de nº ") + digitado +
                        QStringLiteral(" não encontrado."));
            edtNumeroBoleto->setFocus();
            return;
        }
        intBoletoId->setText(boleto.FieldByName("intBoletoId").AsString());
        SqlCustas->Close();
        SqlCustas->ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        SqlCustas->ParamByName("intBoletoId") = boleto.FieldByName("intBoletoId").AsInteger();
        SqlCustas->Open();
        double total = 0;
        for (SqlCustas->First(); !SqlCustas->Eof(); SqlCustas->Next())
            total += SqlCustas->FieldByName("monCustasDiscriminacao").AsFloat();
        SqlCustas->First();
        MostrarTotal(total);
        monValorBoleto->setText(TextoValor(total));
    } catch (const std::exception&) {
        MensagemAviso(QStringLiteral("Não foi possível Listar as Custas."));
    }
}

// ---------------------------------------------------------------- saving

bool TFormCadastrarPeticaoIntermediaria::ValidarCampos() {
    falhas_.clear();
    const QString parte = QStringLiteral(" * Favor preencher o campo Parte");
    if (bolParteNaoVinculada->isChecked()) {
        const bool falta = strParteNaoVinculada->text().trimmed().isEmpty();
        Pintar(strParteNaoVinculada, falta);
        Pintar(intProcessoParteId, false);
        if (falta) falhas_ << parte;
    } else {
        const bool falta = intProcessoParteId->LookupValue().isEmpty();
        Pintar(intProcessoParteId, falta);
        Pintar(strParteNaoVinculada, false);
        if (falta) falhas_ << parte;
    }
    const bool semTipo = intTipoPeticaoId->LookupValue().isEmpty();
    Pintar(intTipoPeticaoId, semTipo);
    if (semTipo) falhas_ << QStringLiteral(" * Favor preencher o campo Peticao");
    const bool documentos = intQuantidadeDocumentos->value() < 0;
    Pintar(intQuantidadeDocumentos, documentos);
    if (documentos)
        falhas_ << QStringLiteral(
            " * Favor preencher o campo Quantidade de Documentos corretamente");
    const bool pagamento =
        !NumeroDigitado(edtNumeroBoleto).isEmpty() && !edtPagamento->Date().isValid();
    Pintar(edtPagamento, pagamento);
    if (pagamento)
        falhas_ << QStringLiteral(
            " * Favor preencher o campo Data Pagamento corretamente (Obrigado "
            "ao informar o boleto)");
    if (falhas_.isEmpty()) return true;
    ShowMessage(pi::MensagemCamposObrigatorios(falhas_));
    return false;
}

QString TFormCadastrarPeticaoIntermediaria::TextoMovimentoRecebimento(int tipo,
                                                                      const QString& nomeTipo) {
    Query q(Sessao().Conexao, kSqlDescricaoRecebimento);
    q.Open();
    QString descricao;
    if (!q.IsEmpty()) {
        descricao = q.FieldByName("strMovimentoCNJDescricao").AsString();
        if (descricao.isEmpty()) descricao = q.FieldByName("strTipoMovimentoCNJ").AsString();
    }
    return pi::TextoMovimento(tipo, descricao, nomeTipo);
}

void TFormCadastrarPeticaoIntermediaria::SalvarClick() {
    TSessao& sessao = Sessao();
    if (!ValidarCampos()) return;
    const bool novo = ModoTela == kModoNovo;
    if (novo) {
        if (!Confirmar(QStringLiteral("Confirmar nova petição intermediária?"))) return;
        ProtocoloReemitido = false;
        if (!DataRecebimentoValida) {
            ShowMessage(pi::MensagemRecebimentoInvalido(DataRecebimento));
            return;
        }
        dtaPeticaIntermediaria->setText(DataRecebimento.toString(kFormatoDataHora));
    } else {
        if (!Confirmar(QStringLiteral("Confirmar alteração da petição intermediária?"))) return;
        ProtocoloReemitido = true;
    }
    const int tipo = intTipoPeticaoId->LookupValue().toInt();
    if (tipo == pi::kTipoDepositoJudicial) {
        const std::optional<double> valor = LerValor(ValorDJO->text());
        if (!valor) {
            MensagemAviso(QStringLiteral("Valor inválido para o depósito Judicial."));
            ValorDJO->setFocus();
            return;
        }
        ValorDJO->setText(TextoValor(*valor));
        if (!dtaDJO->Date().isValid()) {
            MensagemAviso(
                QStringLiteral("Data do depósito judicial inválida para o depósito Judicial."));
            dtaDJO->setFocus();
            return;
        }
    }
    const QString comarca = QString::number(sessao.ComarcaId);
    const bool plantao = bolPlantao->isChecked();
    if (!plantao) dtaPlantao->clear();
    // Only a duty reception has a moment to judge.
    const int ehPlantao =
        plantao ? PlantaoNoMomento(sessao.Conexao, dtaPlantao->text(), sessao.ComarcaId) : 1;
    if (ehPlantao < 0) {
        MensagemAviso(
            QStringLiteral("Falha na Validação de Data e Hora. Não Foi Possível Salvar."));
        return;
    }
    if (plantao) {
        // A duty reception cannot lie after the server's now.
        Query agora(sessao.Conexao, kSqlDataSistema);
        agora.Open();
        if (ehPlantao == 0 || dtaPlantao->Date() > agora.FieldByName("datasistema").AsDateTime()) {
            MensagemAviso(QStringLiteral("Data e Hora de Plantão Inválidas!"));
            return;
        }
    }
    const bool gera = GeraCustasDoTipo();
    const QString numero = NumeroDigitado(edtNumeroBoleto);
    const bool internet = chkInternet->isChecked();
    const bool semBoleto = numero.isEmpty() || intBoletoId->text() == QStringLiteral("0") ||
                           intBoletoId->text().isEmpty();
    if (!bolSemCustas->isChecked() && !internet && semBoleto && gera &&
        !Confirmar(QStringLiteral("Este Tipo de Petição Intermediária requer que seja digitado o "
                                  "número do boleto referente às suas custas. \nTem certeza que "
                                  "deseja salvar a Petição sem informar o número do boleto?")))
        return;

    const bool naoVinculada =
        bolParteNaoVinculada->isChecked() && !strParteNaoVinculada->text().trimmed().isEmpty();
    if (naoVinculada) intProcessoParteId->SetLookupValue({});
    if (!bolParteNaoVinculada->isChecked() && !intProcessoParteId->LookupValue().isEmpty())
        strParteNaoVinculada->clear();
    const int peticaoAlterada = novo ? 0 : intPeticaoIntermediariaId->text().toInt();

    int idGravado = 0;
    try {
        const QString movimento = TextoMovimentoRecebimento(tipo, intTipoPeticaoId->DisplayValue());
        // The signature goes on the text sent: a refused save and its retry
        // leave one line.
        const QString observacao =
            pi::ObservacaoAssinada(strObservacao->toPlainText(), sessao.Login);
        Query chamada(sessao.Conexao, kSqlCadastrar);
        auto nulo = [&chamada](const char* nome) { chamada.ParamByName(nome) = QVariant(); };
        chamada.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        chamada.ParamByName("intProcessoId") = intProcessoId->text().toInt();
        chamada.ParamByName("intTipoPeticaoId") = tipo;
        if (semBoleto || internet)
            nulo("intBoletoId");
        else
            chamada.ParamByName("intBoletoId") = intBoletoId->text().toInt();
        if (intProcessoParteId->LookupValue().isEmpty())
            nulo("intProcessoParteId");
        else
            chamada.ParamByName("intProcessoParteId") = intProcessoParteId->LookupValue().toInt();
        if (naoVinculada)
            chamada.ParamByName("strParteNaoVinculada") = strParteNaoVinculada->text().trimmed();
        else
            nulo("strParteNaoVinculada");
        chamada.ParamByName("strObservacao") = observacao;
        chamada.ParamByName("intQuantidadeDocumentos") = intQuantidadeDocumentos->value();
        chamada.ParamByName("bolPlantao") = plantao ? QStringLiteral("S") : QStringLiteral("N");
        if (plantao)
            chamada.ParamByName("dtaPlantao") = dtaPlantao->Date();
        else
            nulo("dtaPlantao");
        chamada.ParamByName("bolCartorio") = bolCartorio->text();
        chamada.ParamByName("intTipoMovimentoCNJId") = pi::kMovimentoRecebimento;
        chamada.ParamByName("strMovimento") = movimento;
        chamada.ParamByName("bolSemBoleto") =
            pi::FlagSemBoleto(semBoleto, gera, sessao.ComarcaTipo2, bolSemCustas->isChecked());
        if (edtPagamento->Date().isValid())
            chamada.ParamByName("dtaPagamento") =
                QDateTime(edtPagamento->Date().date(), QTime(0, 0));
        else
            nulo("dtaPagamento");
        chamada.ParamByName("bolInternet") = internet ? QStringLiteral("S") : QStringLiteral("N");
        if (internet && !numero.isEmpty())
            chamada.ParamByName("intNumeroBoleto") =
                pi::NumeroBoletoSemDv(numero, Dezessete()).toLongLong();
        else
            nulo("intNumeroBoleto");
        if (const std::optional<double> valor = LerValor(monValorBoleto->text()))
            chamada.ParamByName("monValorBoleto") = *valor;
        else
            nulo("monValorBoleto");
        chamada.ParamByName("intUsuarioId") = sessao.UsuarioId;
        if (novo)
            nulo("intPeticaoIntermediariaId");
        else
            chamada.ParamByName("intPeticaoIntermediariaId") = peticaoAlterada;
        if (const std::optional<double> djo = LerValor(ValorDJO->text()))
            chamada.ParamByName("monValorDJO") = *djo;
        else
            nulo("monValorDJO");
        if (dtaDJO->Date().isValid())
            chamada.ParamByName("dtaDJO") = dtaDJO->Date();
        else
            nulo("dtaDJO");
        chamada.ParamByName("bolSemCustas") =
            bolSemCustas->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
        const RespostaProcedimento resposta = ChamarProcedimento(chamada, {"erro", "MSG"});
        if (resposta.falhou) {
            MostrarFalha(resposta.falha);
            DataSource(kModoLista);
            return;
        }
        if (resposta.erro != 0) {
            ShowMessage(pi::MensagemFalhaGravar(resposta.erro, resposta.mensagem));
            DataSource(kModoLista);
            return;
        }
        idGravado = chamada.FieldByName("intPeticaoIntermediariaid").AsInteger();
    } catch (const std::exception& falha) {
        MostrarFalha(falha);
        DataSource(kModoLista);
        return;
    }
    if (CampoChave->text().isEmpty()) CampoChave->setText(QString::number(idGravado));
    ModoTela = kModoLista;
    AbrirLista();
    const QString pergunta =
        novo ? QStringLiteral("Deseja imprimir o protocolo da Petição Intermediária?")
             : QStringLiteral("Deseja reimprimir o protocolo da Petição Intermediária?");
    if (Confirmar(pergunta)) {
        SqlPrincipal->Locate(QStringLiteral("intPeticaoIntermediariaId"), idGravado);
        CarregarPeticao(true);
        ImprimirProtocolo();
        ProtocoloReemitido = true;
    }
    DataSource(kModoLista);
    Inserir->setEnabled(!ProcessoBaixado);
}

// ---------------------------------------------------------------- cancel and delete

void TFormCadastrarPeticaoIntermediaria::ApagarClick() {
    TSessao& sessao = Sessao();
    if (Apagar->text() == QStringLiteral("&Cancelar")) {
        if (!Confirmar(QStringLiteral("Deseja cancelar esta operação?"))) return;
        Cancelar();
        AbrirLista();
        return;
    }
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    const bool distribuidor =
        SqlPrincipal->FieldByName("bolDistribuidor").AsString() == QStringLiteral("S");
    const bool secretario =
        SqlPrincipal->FieldByName("bolSecretario").AsString() == QStringLiteral("S");
    if (!pi::PodeApagar(sessao.PerfilId, distribuidor, secretario)) {
        ShowMessage(
            QStringLiteral("Petição não pode ser apagada por não ter sido criada neste setor "));
        return;
    }
    if (!Confirmar(QStringLiteral("Deseja apagar este registro?"))) return;
    try {
        Query chamada(sessao.Conexao, kSqlExcluir);
        chamada.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        chamada.ParamByName("intProcessoId") = intProcessoId->text().toInt();
        chamada.ParamByName("intPeticaoIntermediariaid") =
            SqlPrincipal->FieldByName("intPeticaoIntermediariaId").AsInteger();
        chamada.ParamByName("intUsuarioId") = sessao.UsuarioId;
        const RespostaProcedimento resposta = ChamarProcedimento(chamada, {"erro", "MSG"});
        if (resposta.falhou) {
            MostrarFalha(resposta.falha);
            return;
        }
        if (resposta.erro != 0) {
            ShowMessage(pi::MensagemFalhaExcluir(resposta.erro, resposta.mensagem));
            return;
        }
        MensagemInformacao(QStringLiteral("Operação feita com sucesso"));
        AbrirLista();
    } catch (const std::exception& falha) {
        MostrarFalha(falha);
    }
}

// ---------------------------------------------------------------- protocol

void TFormCadastrarPeticaoIntermediaria::ImprimirClick() {
    if (ModoTela == kModoNovo) {
        MensagemInformacao(
            QStringLiteral("É preciso salvar a petição intermediária antes de imprimir."));
        return;
    }
    ImprimirProtocolo();
}

bool TFormCadastrarPeticaoIntermediaria::ImprimirProtocolo() {
    QDateTime impressao = QDateTime::currentDateTime();
    try {
        Query agora(Sessao().Conexao, kSqlDataSistema);
        agora.Open();
        impressao = agora.FieldByName("datasistema").AsDateTime();
    } catch (const std::exception&) {
        // The workstation's clock dates the re-issue when the server's cannot be read.
    }
    const QString titulo = pi::TituloProtocolo(
        ProtocoloReemitido, impressao.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    if (intPeticaoIntermediariaId->text().trimmed().isEmpty()) {
        MensagemInformacao(QStringLiteral("É preciso salvar a petição intermediária!"));
        return false;
    }
    try {
        TFormSelecionaProcesso selecao(this);
        selecao.setWindowTitle(QStringLiteral("Selecione Vias de Impressão"));
        relatorio::Relatorio& rel = selecao.PrepararProtocoloIntermediaria(
            intPeticaoIntermediariaId->text().toInt(), titulo, true);
        if (EnviarProtocolo(rel)) return true;
    } catch (const std::exception&) {
        // Told below: the clerk must know the filer has no protocol yet.
    }
    MensagemErro(QStringLiteral("Não foi possível imprimir o protocolo da Petição Intermediária."));
    return false;
}
