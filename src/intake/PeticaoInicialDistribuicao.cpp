// The distribution tab of the initial petition: the type of distribution and
// what it needs (a reference case, a court and office, a motive),
// "Distribuir", which checks the whole petition once more and distributes
// the new case, and the re-issue of a delivery protocol.

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "framework/FormatosSessao.h"
#include "framework/Sessao.h"
#include "intake/AbaPeticaoCustas.h"
#include "intake/ArvoreClasses.h"
#include "intake/ExecutarDistribuicao.h"
#include "intake/FormCadastrarPeticaoInicial.h"
#include "intake/FormResultadoDistribuicao.h"
#include "intake/FormSelecionaProcesso.h"
#include "platform/ConfiguracaoInstalacao.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Transacao.h"

namespace {

// The courts of the district that serve the competence.
const QString kSqlVaras = QStringLiteral(
    "select distinct v.intVaraId, v.strVara"
    "  from tblVara v"
    "  join tblCompetenciaVara cv"
    "    on cv.intVaraId = v.intVaraId and cv.intMunicipioComarcaId = v.intMunicipioComarcaId"
    " where v.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and cv.intCompetenciaId = :intCompetenciaId"
    " order by v.strVara");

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

const QString kTagSalvar = QStringLiteral("formCadastrarPeticaoInicial.SalvarClick");

// The server's clock, for the opening date of the case.
const QString kSqlAgora = QStringLiteral("select getdate() as datasistema");

// What the form keeps as text, in the types the distribution takes. A text
// that is no such value stops the distribution before anything is sent.
[[noreturn]] void ValorInvalido(const QString& nome, const QString& texto) {
    throw ErroBanco(QStringLiteral("Valor inválido para %1: \"%2\".").arg(nome, texto),
                    ErroBanco::Tipo::Parametro);
}

// An id or count; an empty text is 0.
int Inteiro(const QString& nome, const QString& texto) {
    const QString limpo = texto.trimmed();
    if (limpo.isEmpty()) return 0;
    bool ok = false;
    const int numero = limpo.toInt(&ok);
    if (!ok) ValorInvalido(nome, texto);
    return numero;
}

std::optional<int> IdOpcional(const QString& nome, const QString& texto) {
    if (texto.trimmed().isEmpty()) return std::nullopt;
    return Inteiro(nome, texto);
}

// A date typed as "dd/mm/yyyy" (with the time of day); a masked edit with no
// digit holds none.
QDateTime DataHora(const QString& nome, const QString& texto) {
    if (!texto.contains(QRegularExpression(QStringLiteral("\\d")))) return {};
    const QDateTime valor = TextoParaDataHora(texto);
    if (!valor.isValid()) ValorInvalido(nome, texto);
    return valor;
}

// An amount typed as "1.234,56"; empty is none.
double Valor(const QString& nome, const QString& texto) {
    if (texto.trimmed().isEmpty()) return 0.0;
    double valor = 0.0;
    if (!TextoParaNumero(texto, valor)) ValorInvalido(nome, texto);
    return valor;
}

}  // namespace

// ---------------------------------------------------------------- building

void TFormCadastrarPeticaoInicial::MontarDistribuicao() {
    Conexao& conexao = Sessao().Conexao;
    SqlTipoDistribuicao = new TADOQuery(this, QStringLiteral("SqlTipoDistribuicao"), conexao);
    SqlVara = new TADOQuery(this, QStringLiteral("SqlVara"), conexao, kSqlVaras);
    SqlCartorio = new TADOQuery(this, QStringLiteral("SqlCartorio"), conexao, kSqlCartorios);
    SqlProcessoReferencia = new TADOQuery(this, QStringLiteral("SqlProcessoReferencia"), conexao,
                                          kSqlProcessoReferencia);
    for (TADOQuery* consulta : {SqlTipoDistribuicao, SqlVara, SqlCartorio, SqlProcessoReferencia})
        consulta->Tag = 1;
    for (const char* parametro : {"intMunicipioComarcaId", "intCompetenciaId", "intVaraId"}) {
        if (Parametro* p = SqlCartorio->FindParam(parametro)) p->DataType = TipoCampo::Inteiro;
        if (Parametro* p = SqlVara->FindParam(parametro)) p->DataType = TipoCampo::Inteiro;
        if (Parametro* p = SqlProcessoReferencia->FindParam(parametro))
            p->DataType = TipoCampo::Inteiro;
    }
    SqlProcessoReferencia->ParamByName("intProcessoId").DataType = TipoCampo::Inteiro;

    QWidget* aba = TabDistribuicao;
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
    const QList<TEdit*> referencia = MontarNumeroUnico(
        aba, linhaReferencia,
        {QStringLiteral("edtPesquisa"), QStringLiteral("edDV"), QStringLiteral("edAno"),
         QStringLiteral("edJ"), QStringLiteral("edTR"), QStringLiteral("edUO")},
        25, SeparadoresReferencia);
    edtPesquisa = referencia[0];
    edDV = referencia[1];
    edAno = referencia[2];
    edJ = referencia[3];
    edTR = referencia[4];
    edUO = referencia[5];
    const ConfiguracaoInstalacao instalacao = ConfiguracaoInstalacao::Ler();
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
    strMotivo->setAcceptRichText(false);
    strMotivo->setMaximumHeight(90);
    grade->addWidget(lblMotivo, 4, 0, Qt::AlignTop);
    grade->addWidget(strMotivo, 4, 1, 1, 2);
    coluna->addStretch(1);

    for (QWidget* controle : std::initializer_list<QWidget*>{lblVara, intVaraId, lblCartorio,
                                                             intCartorioId, lblMotivo, strMotivo})
        controle->hide();
    ExibirNumeroReferencia(false);

    // The two hot keys, for the form's own window.
    AtalhoNumeracaoUnica = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), this);
    AtalhoNumeracaoUnica->setObjectName(QStringLiteral("AtalhoNumeracaoUnica"));
    AtalhoNumeracaoUnica->setContext(Qt::WindowShortcut);
    AtalhoNumeroAntigo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F2), this);
    AtalhoNumeroAntigo->setObjectName(QStringLiteral("AtalhoNumeroAntigo"));
    AtalhoNumeroAntigo->setContext(Qt::WindowShortcut);
}

void TFormCadastrarPeticaoInicial::LigarEventosDistribuicao() {
    Eventos->Registrar(
        {lkpTipoDistribuicaoId->objectName(), QuandoControle::Tecla,
         TeclaDeCaractere([this](QChar tecla) { return lkpTipoDistribuicaoIdKeyPress(tecla); })});
    Eventos->Registrar({lkpTipoDistribuicaoId->objectName(), QuandoControle::Sair,
                        Adiado([this] { lkpTipoDistribuicaoIdExit(); })});
    Eventos->Registrar({intTipoDistribuicaoId->objectName(), QuandoControle::Entrar,
                        Adiado([this] { intTipoDistribuicaoIdEnter(); })});
    connect(intTipoDistribuicaoId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intTipoDistribuicaoIdChange(); });
    Eventos->Registrar({intTipoDistribuicaoId->objectName(), QuandoControle::Sair,
                        Adiado([this] { intTipoDistribuicaoIdExit(); })});
    Eventos->Registrar({intProcessoReferenciaId->objectName(), QuandoControle::Sair,
                        Adiado([this] { intProcessoReferenciaIdExit(); })});
    Eventos->Registrar(
        {intVaraId->objectName(), QuandoControle::Entrar, Adiado([this] { intVaraIdEnter(); })});
    Eventos->Registrar(
        {intVaraId->objectName(), QuandoControle::Sair, Adiado([this] { intVaraIdExit(); })});
    Eventos->Registrar({intCartorioId->objectName(), QuandoControle::Entrar,
                        Adiado([this] { intCartorioIdEnter(); })});
    Eventos->Registrar(
        {strMotivo->objectName(), QuandoControle::Sair, Adiado([this] { strMotivoExit(); })});
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
}

void TFormCadastrarPeticaoInicial::LimparDistribuicao() {
    intProcessoReferenciaId->clear();
    lkpTipoDistribuicaoId->clear();
    intTipoDistribuicaoId->SetLookupValue({});
    strMotivo->clear();
    intVaraId->SetLookupValue({});
    intCartorioId->SetLookupValue({});
}

// ---------------------------------------------------------------- the tab

void TFormCadastrarPeticaoInicial::TabDistribuicaoEnter() {
    DistribuicaoFeita = false;
    SqlVara->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    const QString competencia = intCompetenciaId->text().trimmed();
    if (competencia.isEmpty())
        SqlVara->ParamByName("intCompetenciaId").Clear();
    else
        SqlVara->ParamByName("intCompetenciaId") = competencia.toInt();
    ReabrirLookup(SqlVara, intVaraId);
    CarregarTiposDistribuicao();
}

void TFormCadastrarPeticaoInicial::CarregarTiposDistribuicao() {
    const QString competencia = intCompetenciaId->text().trimmed();
    Query varas(Sessao().Conexao, kSqlQuantidadeVaras);
    varas.ParamByName("intCompetenciaId").DataType = TipoCampo::Inteiro;
    if (competencia.isEmpty())
        varas.ParamByName("intCompetenciaId").Clear();
    else
        varas.ParamByName("intCompetenciaId") = competencia.toInt();
    varas.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    varas.Open();
    const int quantidade = varas.FieldByName("quantidade").AsInteger();

    SqlTipoDistribuicao->Close();
    lkpTipoDistribuicaoId->clear();
    intTipoDistribuicaoId->SetLookupValue({});
    // Only fixed fragments go into the text.
    QString sql = kSqlTiposDistribuicao;
    if (quantidade > 1) {
        sql += competencia.toInt() == kCompetenciaInfancia
                   ? QStringLiteral(" and intTipoDistribuicaoId not in (4) ")
                   : QStringLiteral(" and intTipoDistribuicaoId not in (4,3) ");
    } else if (quantidade == 1) {
        sql += QStringLiteral(" and intTipoDistribuicaoId in (4,2) ");
    } else {
        Salvar->setEnabled(false);
    }
    sql += QStringLiteral(" Order By strTipoDistribuicao");
    SqlTipoDistribuicao->setSql(sql);
    SqlTipoDistribuicao->Open();
    intTipoDistribuicaoId->DefinirConsulta(*SqlTipoDistribuicao);
}

QString TFormCadastrarPeticaoInicial::TipoDistribuicaoEscolhido() const {
    return intTipoDistribuicaoId->currentIndex() < 0 ? QString()
                                                     : intTipoDistribuicaoId->LookupValue();
}

bool TFormCadastrarPeticaoInicial::lkpTipoDistribuicaoIdKeyPress(QChar Key) {
    if (Key != QChar(u'\r')) return false;
    intTipoDistribuicaoId->SetLookupValue(lkpTipoDistribuicaoId->text().trimmed());
    intTipoDistribuicaoIdChange();
    return true;
}

void TFormCadastrarPeticaoInicial::lkpTipoDistribuicaoIdExit() {
    const QString tipo = lkpTipoDistribuicaoId->text().trimmed();
    if (tipo.isEmpty()) return;
    intTipoDistribuicaoId->SetLookupValue(tipo);
    intTipoDistribuicaoIdChange();
}

void TFormCadastrarPeticaoInicial::intTipoDistribuicaoIdEnter() {
    intTipoDistribuicaoId->showPopup();
}

void TFormCadastrarPeticaoInicial::intTipoDistribuicaoIdChange() {
    lkpTipoDistribuicaoId->clear();
    const QString escolhido = TipoDistribuicaoEscolhido();
    const int tipo = escolhido.toInt();

    const bool dependencia = tipo == kTipoDependencia;
    lblProcessoReferencia->setVisible(dependencia);
    ExibirNumeroReferencia(dependencia);

    const bool dirigida = tipo == kTipoDirigida;
    for (QWidget* controle :
         std::initializer_list<QWidget*>{lblVara, intVaraId, lblCartorio, intCartorioId})
        controle->setVisible(dirigida);

    intProcessoReferenciaId->clear();
    strMotivo->clear();
    intVaraId->SetLookupValue({});
    intCartorioId->SetLookupValue({});

    const bool comMotivo = !escolhido.isEmpty() && tipo != kTipoSorteio && tipo != kTipoVaraUnica;
    lblMotivo->setVisible(comMotivo);
    strMotivo->setVisible(comMotivo);

    // A type that is no row of the list chooses nothing.
    if (escolhido.isEmpty()) return;
    lkpTipoDistribuicaoId->setText(escolhido);
    Salvar->setEnabled(true);
}

bool TFormCadastrarPeticaoInicial::ConferirTipoDistribuicao() {
    if (!TipoDistribuicaoEscolhido().isEmpty() &&
        !intTipoDistribuicaoId->currentText().trimmed().isEmpty())
        return true;
    ShowMessage(QStringLiteral("Você deve selecionar um tipo de distribuição"));
    AtivarAba(AbaDistribuicao);
    intTipoDistribuicaoId->setFocus();
    return false;
}

void TFormCadastrarPeticaoInicial::intTipoDistribuicaoIdExit() {
    if (!Salvar->isEnabled()) return;
    if (ConferirTipoDistribuicao()) TipoDistribuicaoConfirmado = true;
}

std::optional<int> TFormCadastrarPeticaoInicial::VaraDoProcessoReferencia(const QString& id) {
    bool numero = false;
    const qint64 processo = id.toLongLong(&numero);
    if (!numero) return std::nullopt;
    SqlProcessoReferencia->Close();
    SqlProcessoReferencia->ParamByName("intProcessoId") = processo;
    SqlProcessoReferencia->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlProcessoReferencia->ParamByName("intCompetenciaId") =
        intCompetenciaId->text().trimmed().toInt();
    SqlProcessoReferencia->Open();
    std::optional<int> vara;
    if (!SqlProcessoReferencia->IsEmpty())
        vara = SqlProcessoReferencia->FieldByName("intVaraId").AsInteger();
    SqlProcessoReferencia->Close();
    return vara;
}

void TFormCadastrarPeticaoInicial::intProcessoReferenciaIdExit() {
    const QString id = intProcessoReferenciaId->text().trimmed();
    if (id.isEmpty() || VaraDoProcessoReferencia(id)) return;
    MensagemInformacao(
        QStringLiteral("Não existe nenhum processo com este número ou o processo referência possui "
                       "outra competência!\r"
                       "Por favor digite um número de processo válido!"));
    intProcessoReferenciaId->setFocus();
}

void TFormCadastrarPeticaoInicial::intVaraIdEnter() {
    intVaraId->showPopup();
}

void TFormCadastrarPeticaoInicial::intVaraIdExit() {
    SqlCartorio->ParamByName("intCompetenciaId") = intCompetenciaId->text().trimmed().toInt();
    SqlCartorio->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlCartorio->ParamByName("intVaraId") = intVaraId->LookupValue().toInt();
    ReabrirLookup(SqlCartorio, intCartorioId);
}

void TFormCadastrarPeticaoInicial::intCartorioIdEnter() {
    intCartorioId->showPopup();
}

void TFormCadastrarPeticaoInicial::strMotivoExit() {
    // Leaving the motive because "Distribuir" runs is no reason to ask.
    if (!DistribuicaoFeita && !distribuindo_) ConfirmarDistribuicao();
}

void TFormCadastrarPeticaoInicial::ConfirmarDistribuicao() {
    if (Confirmar(QStringLiteral("Deseja distribuir?"))) SalvarClick();
}

// ---------------------------------------------------------------- distributing

bool TFormCadastrarPeticaoInicial::AvisoAmbientalAceito() {
    const ConfiguracaoInstalacao instalacao = ConfiguracaoInstalacao::Ler();
    const QString& comarcas = instalacao.ComarcasAvisoAmbiental;
    const QString& competencia = instalacao.CompetenciaAvisoAmbiental;
    const QString& texto = instalacao.TextoAvisoAmbiental;
    if (comarcas.isEmpty() || competencia.isEmpty() || texto.isEmpty()) return true;
    const QString comarca = QStringLiteral("%1").arg(Sessao().ComarcaId, 3, 10, QChar(u'0'));
    bool listada = false;
    for (const QString& item : comarcas.split(u'-')) listada = listada || item.trimmed() == comarca;
    if (!listada || intCompetenciaId->text().trimmed() != competencia) return true;
    return Confirmar(texto);
}

QString TFormCadastrarPeticaoInicial::IdProcessoReferencia() {
    const QString primeiro = edtPesquisa->text().trimmed();
    if (!ReferenciaEmModoNumeroUnico()) return primeiro;
    if (primeiro.isEmpty()) return {};
    const QString sequencial = primeiro.rightJustified(7, u'0');
    QString origem = edUO->text().trimmed();
    while (origem.size() > 1 && origem.startsWith(u'0')) origem.remove(0, 1);
    return Sessao().BuscarIdProcesso(sequencial, edDV->text().trimmed(), edAno->text().trimmed(),
                                     origem);
}

DadosDistribuicaoPeticao TFormCadastrarPeticaoInicial::LerDadosDistribuicao() {
    DadosDistribuicaoPeticao d;
    d.ClassificacaoEscolhida = !intClassificacaoId->text().trimmed().isEmpty();
    d.ClasseCnjValida = Arvore->ClasseValidaSelecionada();
    d.TermoEscolhido = !IntMunicipioTermoId->LookupValue().trimmed().isEmpty();
    d.NumeroOrigemPorValidar =
        !btnChecarProcessoNumeroUnico->isHidden() && btnChecarProcessoNumeroUnico->isEnabled();
    d.ComarcaOrigem = bolComarcaOrigem->isChecked();
    d.NumeroProcessoOrigem = intNumeroProcesso->text();
    d.ComarcaOrigemEscolhida = !intMunicipioComarcaOrigemId->LookupValue().isEmpty();
    d.TermoOrigemEscolhido = !IntMunicipioTermoOrigemId->LookupValue().isEmpty();
    d.TipoConfirmado = TipoDistribuicaoConfirmado;
    const QString tipo = TipoDistribuicaoEscolhido();
    if (!tipo.isEmpty() && !intTipoDistribuicaoId->currentText().trimmed().isEmpty())
        d.TipoDistribuicao = tipo.toInt();
    else if (TipoDistribuicaoConfirmado && !tipo.isEmpty())
        d.TipoDistribuicao = tipo.toInt();
    d.Motivo = strMotivo->toPlainText();
    d.ComCartaPrecatoria = AbaVisivel(AbaCartaPrecatoria);
    d.NumeroCartaPrecatoria = strNumeroCartaPrecatoria->text();
    d.ComInquerito = AbaVisivel(AbaInquerito);
    d.NumeroInquerito = strNumeroInquerito->text();
    LerDadosBoleto(d);
    // The reference case is looked up only for a dependency (a read, which
    // shows nothing).
    if (d.TipoDistribuicao == kTipoDependencia) {
        d.ProcessoReferenciaId = IdProcessoReferencia();
        d.ProcessoReferenciaExiste =
            !d.ProcessoReferenciaId.isEmpty() && VaraDoProcessoReferencia(d.ProcessoReferenciaId);
    }
    return d;
}

void TFormCadastrarPeticaoInicial::MostrarRecusa(const Recusa& recusa) {
    MostrarMensagemRecusa(recusa);
    if (recusa.Aba < 0) return;
    // The costs tab is hidden while no costs are due; a refused slip shows it.
    if (recusa.Aba == AbaCustas) MostrarAba(AbaCustas, true);
    AtivarAba(recusa.Aba);
    if (recusa.Controle.isEmpty()) return;
    if (auto* controle = findChild<QWidget*>(recusa.Controle)) controle->setFocus();
}

void TFormCadastrarPeticaoInicial::SalvarClick() {
    // One distribution at a time: leaving the motive, or F3 pressed again
    // while this one runs, does not start another.
    if (distribuindo_) return;
    TSessao& sessao = Sessao();
    Conexao& conexao = sessao.Conexao;

    // The pending exit handlers of the control being left run first.
    distribuindo_ = true;
    if (QWidget* ativo = focusWidget()) ativo->clearFocus();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);

    // Every way out but a success gives "Distribuir" back.
    Salvar->setEnabled(false);
    bool distribuido = false;
    const auto aoSair = qScopeGuard([&] {
        distribuindo_ = false;
        if (!distribuido) Salvar->setEnabled(true);
    });

    try {
        const DadosDistribuicaoPeticao dados = LerDadosDistribuicao();
        PassosDistribuicaoPeticao passos;
        passos.AvisoAmbientalAceito = [this] { return AvisoAmbientalAceito(); };
        passos.CamposObrigatoriosPreenchidos = [this] { return PintarCamposObrigatorios(); };
        // Office hours are judged when the petition starts and again by the
        // server's clock now: a petition kept open across the closing time
        // is not distributed after it.
        passos.DentroDoExpediente = [&] {
            return DentroExpediente && DentroDoExpediente(conexao, sessao.ComarcaId);
        };
        passos.BoletoConsultado = [this] { return Custas->BoletoAindaConsultado(); };
        const std::optional<Recusa> recusa = RecusaDistribuicaoPeticao(dados, passos);
        // The type is judged again next time unless its list is left again.
        TipoDistribuicaoConfirmado = false;
        if (recusa) {
            MostrarRecusa(*recusa);
            return;
        }
        Distribuir(dados, distribuido);
    } catch (const std::exception& excecao) {
        DistribuicaoFeita = false;
        distribuido = false;
        // A failure before anything is written (reading the tabs, the
        // checks' reads): the transaction check tells it. The write has a
        // handler of its own.
        sessao.TratarErroTransacao(kTagSalvar, MensagemDaExcecao(excecao));
    }
}

void TFormCadastrarPeticaoInicial::Distribuir(const DadosDistribuicaoPeticao& dados,
                                              bool& distribuido) {
    TSessao& sessao = Sessao();
    Conexao& conexao = sessao.Conexao;
    CursorEspera cursor;
    MensagemErro.clear();
    intPeticaoInicialId->setText(QStringLiteral("0"));

    int boletoId = Custas->BoletoIdParaDistribuicao();
    if (DataServidor.time() < QTime(18, 0)) {
        Query agora(conexao, kSqlAgora);
        agora.Open();
        DataServidor = agora.FieldByName("datasistema").AsDateTime();
    }
    if (dados.TipoDistribuicao == kTipoDependencia)
        intProcessoReferenciaId->setText(QString::number(dados.ProcessoReferenciaId.toLongLong()));

    // The online slip, the case and everything the procedure writes are one
    // transaction: a distribution that fails or is refused leaves no slip
    // behind.
    Transacao transacao(conexao);
    try {
        if (Custas->DeveRegistrarBoletoInternet()) boletoId = Custas->RegistrarBoletoInternet();
        const std::unique_ptr<Query> resultado =
            ExecutarDistribuicao(conexao, EntradaDaPeticao(dados, boletoId));
        // A batch that broke the transaction is rolled back and reported.
        if (conexao.TransacaoComErro() && sessao.TratarErroTransacao(kTagSalvar, QString())) return;
        if (!resultado)
            throw std::runtime_error("O procedimento de distribuição não devolveu o resultado.");

        const int erro = resultado->FieldByName("intErro").AsInteger();
        MensagemErro = resultado->FieldByName("MSG").AsString();
        if (MensagemErro.isEmpty()) {
            transacao.Confirmar();
            const int novoProcesso = resultado->FieldByName("intProcessoId").AsInteger();
            MensagemErro.clear();
            distribuido = true;
            MostrarResultado(novoProcesso);
            intPeticaoInicialId->setText(QString::number(novoProcesso));
            if (objectName() == QLatin1String("FormCadastrarPeticaoInicial")) InserirClick();
            DistribuicaoFeita = true;
        } else {
            transacao.Desfazer();
            ShowMessage(QStringLiteral("Não foi possível distribuir o processo!\rErro N.:") +
                        QString::number(erro) + QStringLiteral("\r") + MensagemErro +
                        QStringLiteral("\r") + QStringLiteral(" Por favor, tente novamente."));
        }
        Arvore->Limpar();
        strValor->clear();
    } catch (const std::exception& excecao) {
        DistribuicaoFeita = false;
        distribuido = false;
        // Told while the transaction is still open, so that the message is
        // the one of a failed write; the check rolls it back, and the guard
        // then finds nothing left to undo.
        sessao.TratarErroTransacao(kTagSalvar, MensagemDaExcecao(excecao));
    }
}

EntradaDistribuicao TFormCadastrarPeticaoInicial::EntradaDaPeticao(
    const DadosDistribuicaoPeticao& dados, int boletoId) {
    const TSessao& sessao = Sessao();
    EntradaDistribuicao e;
    e.Abertura = DataServidor;
    e.MunicipioComarcaID =
        Inteiro(QStringLiteral("MunicipioComarcaID"), intMunicipioComarcaId->text());
    e.ParteAtiva = strParteAtiva->text();
    e.AdvogadoParteAtiva = strAdvogadoParteAtiva->text();
    e.PartePassiva = strPartePassiva->text();
    e.Observacao = strObservacao->toPlainText();
    e.QuantidadeDocumentos = intQuantidadeDocumentos->value();
    e.Volumes = intVolumes->value();
    e.BoletoID = boletoId;
    e.ValorAcao = Valor(QStringLiteral("ValorAcao"), monValorAcao->text());
    e.Plantao = bolPlantao->isChecked();
    e.DataPlantao = DataHora(QStringLiteral("DataPlantao"), dtaPlantao->text());
    e.AssistenciaJudiciaria = bolAssistenciaJudiciaria->isChecked();
    e.ParteIsentaCustas = bolParteIsentaCustas->isChecked();
    e.SegredoJustica = bolSegredoJustica->isChecked();
    e.ClassificacaoID = Inteiro(QStringLiteral("ClassificacaoID"), intClassificacaoId->text());
    e.Excepcional = false;
    e.SetorID = sessao.SetorId;
    e.ComarcaOrigem = bolComarcaOrigem->isChecked();
    e.DataPagamento =
        DataHora(QStringLiteral("DataPagamento"), Custas->dtaPagamento->text()).date();
    // The letter's and the inquiry's data go only with a class that asks for
    // them: what was typed for a class chosen before stays behind.
    if (dados.ComCartaPrecatoria) {
        e.MunicipioCartaPrecatoriaID = Inteiro(QStringLiteral("MunicipioCartaPrecatoriaID"),
                                               intMunicipioCartaPrecatoriaId->LookupValue());
        e.Expedicao = DataHora(QStringLiteral("Expedicao"), dtaExpedicao->text()).date();
        e.NumeroCartaPrecatoria = strNumeroCartaPrecatoria->text();
        e.Deprecante = strDeprecante->text();
        e.PrazoCumprimento = strPrazoCumprimento->value();
    }
    if (dados.ComInquerito) {
        e.DistritoPolicialID =
            Inteiro(QStringLiteral("DistritoPolicialID"), intDistritoPolicialId->LookupValue());
        e.DataInquerito = DataHora(QStringLiteral("DataInquerito"), dtaInquerito->text()).date();
        e.dtaFato = DataHora(QStringLiteral("dtaFato"), dtaFato->text()).date();
        e.strOrigem = strOrigem->text();
        e.NumeroInquerito = strNumeroInquerito->text();
    }
    e.TipoDistribuicao = Inteiro(QStringLiteral("TipoDistribuicao"), TipoDistribuicaoEscolhido());
    e.ProcessoIDOriginal = intNumeroProcesso->text();
    e.MunicipioComarcaIDOriginal = Inteiro(QStringLiteral("MunicipioComarcaIDOriginal"),
                                           intMunicipioComarcaOrigemId->LookupValue());
    e.MunicipioTermoIDOriginal = Inteiro(QStringLiteral("MunicipioTermoIDOriginal"),
                                         IntMunicipioTermoOrigemId->LookupValue());
    e.ProcessoReferenciaID =
        Inteiro(QStringLiteral("ProcessoReferenciaID"), intProcessoReferenciaId->text());
    e.VaraID = Inteiro(QStringLiteral("VaraID"), intVaraId->LookupValue());
    e.SecretariaID = Inteiro(QStringLiteral("SecretariaID"), intCartorioId->LookupValue());
    e.Motivo = strMotivo->toPlainText();
    e.RedistribuicaoNormal = false;
    e.DistribuicaoouRedistribuicao = true;
    e.NumeroProcessoAntigo = strNumeroProcessoAntigo->text();
    e.CompetenciaId = Inteiro(QStringLiteral("CompetenciaId"), intCompetenciaId->text());
    e.ClasseCNJId = Inteiro(QStringLiteral("ClasseCNJId"), intClasseCNJId->text());
    e.UsuarioId = sessao.UsuarioId;
    e.ReuPreso = bolReuPreso->isChecked();
    e.intParteAutorId = IdOpcional(QStringLiteral("intParteAutorId"), intParteAutorId->text());
    e.intAdvogadoAutorId =
        IdOpcional(QStringLiteral("intAdvogadoAutorId"), intAdvogadoAutorId->text());
    e.intParteReuId = IdOpcional(QStringLiteral("intParteReuId"), intParteReuId->text());
    e.strNumeroUnico = NumeroUnicoOrigem();
    e.intMunicipioTermoId =
        Inteiro(QStringLiteral("intMunicipioTermoId"), IntMunicipioTermoId->LookupValue());
    e.JuizExcluidoId = 0;
    return e;
}

void TFormCadastrarPeticaoInicial::MostrarResultado(int processo) {
    auto resultadoForm = TFormModelo::Criar<TFormResultadoDistribuicao>(this);
    resultadoForm->SqlProcesso.Close();
    resultadoForm->SqlProcesso.Params(0) = processo;
    resultadoForm->SqlProcesso.Params(1) = Sessao().ComarcaId;
    resultadoForm->SqlProcesso.Open();
    resultadoForm->Label20->setVisible(bolSegredoJustica->isChecked());
    resultadoForm->lblReuPreso->setVisible(bolReuPreso->isChecked());
    QApplication::restoreOverrideCursor();
    resultadoForm->exec();
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

// ---------------------------------------------------------------- protocol

void TFormCadastrarPeticaoInicial::ImprimirClick() {
    TFormSelecionaProcesso dialogo(this);
    dialogo.ImprimirDireto = true;
    dialogo.exec();
    if (dialogo.Cancelado) return;
    // The custody mark by the case's parties in custody; a failure to print
    // is told, not dropped.
    dialogo.ImprimirProtocolo({true, QStringLiteral("Sec. de Vara")});
}
