/*
 * Collects an arrest warrant's data in a dialog of three tabs and hands it back as a
 * DadosMandadoPrisao. The constructor builds the tabs and fills the lists; the opener then sets
 * the public state, calling Preencher for a stored warrant, and the first show runs FormShow,
 * which numbers a new warrant or restricts the fields of one already sent. Choosing a party
 * reloads its grids, and what they hold feeds the check made on Ok while SituacaoEnvio is "N". The
 * opener reads Valores once the dialog has closed.
 */
#include "warrants/FormInformacoesMandadoPrisao.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "admin/FormListarAssuntoCNJ.h"
#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/GeometriaJanela.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"
#include "records/AberturasCadastroParte.h"
#include "warrants/InformacoesMandadoPrisaoRegras.h"

namespace {

const QString kSqlSituacoes = QStringLiteral(
    "select intTipoSituacaoMandadoPrisaoId, strTipoSituacaoMandadoPrisao from tblTipoSituacaoMandadoPrisao"
    " order by strTipoSituacaoMandadoPrisao");

// Leaf subjects only: a warrant's crime is a leaf of the national tree.
const QString kSqlAssuntos = QStringLiteral(
    "select intAssuntoCNJId, strAssuntoCNJ from tblAssuntoCNJ where bolFolha = 'S' order by strAssuntoCNJ");

const QString kSqlOrigens = QStringLiteral(
    "select intTipoProcedimentoOrigemId, strTipoProcedimentoOrigem from tblTipoProcedimentoOrigem"
    " order by strTipoProcedimentoOrigem");

const QString kSqlPrisoes = QStringLiteral(
    "select intTipoPrisaoId, strTipoPrisao from tblTipoPrisao order by strTipoPrisao");

// The judges of the courts of the writ's registry office, the active first.
const QString kSqlJuizes = QStringLiteral(
    "select j.strJuiz, j.intJuizId, min(v.strVara) as strVara,"
    "       case when bool_and(vj.dtaTermino < localtimestamp) then 'Inativo' else 'Ativo' end as strStatus"
    "  from tblVaraCartorio vc"
    "  join tblVara v on v.intVaraId = vc.intVaraId and v.intMunicipioComarcaId = vc.intMunicipioComarcaId"
    "  join tblVaraJuiz vj on vj.intVaraId = v.intVaraId and vj.intMunicipioComarcaId = v.intMunicipioComarcaId"
    "  join tblJuiz j on j.intJuizId = vj.intJuizId"
    " where vc.intCartorioId = :intCartorioId and vc.intMunicipioComarcaId = :intMunicipioComarcaId"
    " group by j.strJuiz, j.intJuizId"
    " order by strStatus, j.strJuiz");

// Both ids are needed: intProcessoParteId is the value handed back for the warrant, while
// intParteId, read through ValorDaColuna, is what the grid queries and the party's register take.
const QString kSqlPartes = QStringLiteral(
    "select pp.intProcessoParteId, pp.intParteId, pa.strParte"
    "  from tblProcessoParte pp join tblParte pa on pa.intParteId = pp.intParteId"
    " where pp.intProcessoId = :intProcessoId and pp.intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by pa.strParte");

// EncherGrade fills cells by position, so these four columns must keep the order of the headings
// given to grdDocumentos. The left join keeps a document whose type is missing, and to_char turns
// 5 March 2020 into the text 05/03/2020.
const QString kSqlDocumentos = QStringLiteral(
    "select td.strTipoDocumento, pd.strDocumento as strNumeroDocumento, pd.strOrgaoExpedidor,"
    "       to_char(pd.dtaEmissaoDocumento, 'DD/MM/YYYY') as dtaEmissaoDocumento"
    "  from tblParteDocumento pd left join tblTipoDocumento td on td.intTipoDocumentoId = pd.intTipoDocumentoId"
    " where pd.intParteId = :intParteId order by pd.intParteDocumentoId");

// Nicknames hang from the individual's record, so the join goes through tblParteFisica to reach
// intParteId. A party without that record gives no rows.
const QString kSqlAlcunhas = QStringLiteral(
    "select a.strParteFisicaAlcunha from tblParteFisicaAlcunha a"
    "  join tblParteFisica pf on pf.intParteFisicaId = a.intParteFisicaId"
    " where pf.intParteId = :intParteId order by a.intParteFisicaAlcunhaId");

const QString kSqlCaracteristicas = QStringLiteral(
    "select t.StrTipoCaracteristicaFisica, c.strParteFisicaCaracteristica from tblParteFisicaCaracteristica c"
    "  join tblParteFisica pf on pf.intParteFisicaId = c.intParteFisicaId"
    "  join tblTipoCaracteristicaFisica t on t.intTipoCaracteristicaFisicaId = c.intTipoCaracteristicaFisicaId"
    " where pf.intParteId = :intParteId order by c.intParteFisicaCaracteristicaId");

const QString kSqlParteFisica =
    QStringLiteral("select count(*) as n from tblParteFisica where intParteId = :intParteId");

// The next warrant sequence of the case: above the highest number given, so
// a number never comes back after a writ is gone.
const QString kSqlSequencia = QStringLiteral(
    "select coalesce(max(substring(mp.strNumeroMandadoPrisao from '\\.([0-9]{4})[^.]*$')::integer), 0) + 1"
    "       as intSequencia"
    "  from tblMandadoPrisao mp"
    "  join tblMandado md on md.intMandadoId = mp.intMandadoId and md.intMunicipioComarcaId = mp.intMunicipioComarcaId"
    " where md.intProcessoId = :intProcessoId and md.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and md.bolMandadoPrisao = 'S'");

// Today comes from the database server, so the date checks do not depend on the workstation's
// clock.
const QString kSqlHoje = QStringLiteral("select current_date as dtaHoje");

TwwDBLookupCombo* Lista(QWidget* pai, const char* nome, const char* chave) {
    auto* lista = new TwwDBLookupCombo(pai, QString::fromLatin1(nome));
    lista->LookupField = QString::fromLatin1(chave);
    return lista;
}

// The object name has a use: FormShow passes it to ControleHabilitadoMandadoEnviado to decide
// which fields of a sent warrant stay open.
QLineEdit* Texto(QWidget* pai, const char* nome) {
    auto* edit = new QLineEdit(pai);
    edit->setObjectName(QString::fromLatin1(nome));
    return edit;
}

QTableWidget* Grade(QWidget* pai, const char* nome, const QStringList& titulos) {
    auto* grade = new QTableWidget(0, static_cast<int>(titulos.size()), pai);
    grade->setObjectName(QString::fromLatin1(nome));
    grade->setHorizontalHeaderLabels(titulos);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->horizontalHeader()->setStretchLastSection(true);
    grade->verticalHeader()->hide();
    return grade;
}

// The caller binds the parameters first, because the query is opened here. Rows are sized before
// the loop since setItem needs an existing cell: two documents in the four-column grid make 2 rows
// and 8 items, which the table then owns. The query must select at least as many columns as the
// grid shows.
void EncherGrade(QTableWidget* grade, Query& consulta) {
    consulta.Open();
    grade->setRowCount(consulta.RecordCount());
    int linha = 0;
    for (consulta.First(); !consulta.Eof(); consulta.Next(), ++linha)
        for (int coluna = 0; coluna < grade->columnCount(); ++coluna)
            grade->setItem(linha, coluna, new QTableWidgetItem(consulta.Fields(coluna).AsString()));
}

// An empty selection converts to 0, the value DadosMandadoPrisao starts with for nothing chosen.
int Inteiro(const TwwDBLookupCombo* lista) {
    return lista->LookupValue().toInt();
}

}  // namespace

// Only builds and fills the controls. What depends on MandadoExistente and SituacaoEnvio waits for
// FormShow, because the opener sets them after construction.
TFormInformacoesMandadoPrisao::TFormInformacoesMandadoPrisao(QWidget* dono,
                                                             const OrigemMandadoPrisao& origem)
    : QDialog(dono), origem_(origem) {
    setObjectName(QStringLiteral("FormInformacoesMandadoPrisao"));
    setWindowTitle(
        QStringLiteral("Informações para o BNMP de acordo com a Resolução nº 137 do CNJ"));
    pgInformacoes = NovasAbas(this, QStringLiteral("pgInformacoes"));
    pgInformacoes->addTab(CriarAbaMandado(), QStringLiteral("Dados do Mandado de Prisão"));
    pgInformacoes->addTab(CriarAbaPena(), QStringLiteral("Dados da Pena e Prisão"));
    pgInformacoes->addTab(CriarAbaParte(), QStringLiteral("Dados da Parte"));
    // Connected after the tabs are added: the first addTab changes the current index, and the
    // handler would then use btnVoltar and btnAvancar before they exist.
    connect(pgInformacoes, &QTabWidget::currentChanged, this, [this] { pgInformacoesChange(); });

    lblSituacaoEnvio = Rotulo(this, QStringLiteral("lblSituacaoEnvio"), QString());
    btnVerErros = BotaoTexto(this, QStringLiteral("btnVerErros"), QStringLiteral("Ver erros"));
    btnVoltar = BotaoTexto(this, QStringLiteral("btnVoltar"), QStringLiteral("&Voltar"));
    btnAvancar = BotaoTexto(this, QStringLiteral("btnAvancar"), QStringLiteral("&Avançar"));
    btnOk = BotaoTexto(this, QStringLiteral("btnOk"), QStringLiteral("&Ok"));
    btnCancelar = BotaoTexto(this, QStringLiteral("btnCancelar"), QStringLiteral("&Cancelar"));
    connect(btnVerErros, &QPushButton::clicked, this, [this] { btnVerErrosClick(); });
    connect(btnVoltar, &QPushButton::clicked, this, [this] { btnVoltarClick(); });
    connect(btnAvancar, &QPushButton::clicked, this, [this] { btnAvancarClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(lblSituacaoEnvio);
    botoes->addWidget(btnVerErros);
    botoes->addStretch(1);
    for (QPushButton* b : {btnVoltar, btnAvancar, btnOk, btnCancelar}) {
        // Push buttons in a QDialog are auto-default, so without this Enter in a field could press
        // one of these four.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    auto* corpo = new QVBoxLayout(this);
    corpo->addWidget(pgInformacoes);
    corpo->addLayout(botoes);
    resize(720, 480);
    new TGeometriaJanela(this);

    // Needs all three tabs built: setting a list's value can run the change handlers, which use
    // strNomeProcedimentoOrigem and the party's grids.
    AbrirListas();
}

TFormInformacoesMandadoPrisao::~TFormInformacoesMandadoPrisao() = default;

// The page is created without a parent; addTab in the constructor takes ownership. Row 0 holds the
// warrant's number and the label and control pairs follow from row 1.
QWidget* TFormInformacoesMandadoPrisao::CriarAbaMandado() {
    auto* aba = new QWidget;
    auto* grade = new QGridLayout(aba);
    lblNumero[0] = Rotulo(aba, QStringLiteral("lblNumeroMandado1"), QString());
    grade->addWidget(lblNumero[0], 0, 0, 1, 2);
    intTipoSituacaoMandadoPrisaoId =
        Lista(aba, "intTipoSituacaoMandadoPrisaoId", "intTipoSituacaoMandadoPrisaoId");
    intAssuntoCNJId = Lista(aba, "intAssuntoCNJId", "intAssuntoCNJId");
    btnPesquisarAssuntoClasseCNJ =
        BotaoTexto(aba, QStringLiteral("btnPesquisarAssuntoClasseCNJ"), QStringLiteral("..."));
    btnPesquisarAssuntoClasseCNJ->setToolTip(QStringLiteral("Ver árvore de assuntos"));
    connect(btnPesquisarAssuntoClasseCNJ, &QPushButton::clicked, this,
            [this] { btnPesquisarAssuntoClasseCNJClick(); });
    dtaValidade = new TwwDBDateTimePicker(aba, QStringLiteral("dtaValidade"));
    dtaDelito = new TwwDBDateTimePicker(aba, QStringLiteral("dtaDelito"));
    bolRecapturado = new QCheckBox(QStringLiteral("Recapturado?"), aba);
    bolRecapturado->setObjectName(QStringLiteral("bolRecapturado"));
    strNumeroMandadoPrisaoAnterior = Texto(aba, "strNumeroMandadoPrisaoAnterior");
    strNumeroMandadoPrisaoAnterior->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*")), strNumeroMandadoPrisaoAnterior));
    intJuizId = Lista(aba, "intJuizId", "intJuizId");
    intJuizId->Selected = {QStringLiteral("strJuiz\t40\tJuiz"),
                           QStringLiteral("strStatus\t10\tStatus")};
    strSinteseDecisao = new QTextEdit(aba);
    strSinteseDecisao->setObjectName(QStringLiteral("strSinteseDecisao"));
    // The asterisk is only label text. The check is made by RecusaInformacoesMandadoPrisao in
    // btnOkClick, so a change to one calls for a look at the other.
    const struct {
        const char* rotulo;
        QWidget* controle;
    } linhas[] = {
        {"Situação do Mandado de Prisão *", intTipoSituacaoMandadoPrisaoId},
        {"Assunto CNJ principal do delito *", intAssuntoCNJId},
        {"Data de Validade *", dtaValidade},
        {"Data do Delito *", dtaDelito},
        {"", bolRecapturado},
        {"Número Mandado de Prisão Anterior", strNumeroMandadoPrisaoAnterior},
        {"Juiz Expedidor *", intJuizId},
        {"Síntese Decisão *", strSinteseDecisao},
    };
    int linha = 1;
    for (const auto& l : linhas) {
        grade->addWidget(new QLabel(QString::fromUtf8(l.rotulo), aba), linha, 0);
        grade->addWidget(l.controle, linha++, 1);
    }
    // Row 2 is the subject's row, second in the table after the situation in row 1. A new line
    // above it means moving this button as well.
    grade->addWidget(btnPesquisarAssuntoClasseCNJ, 2, 2);
    return aba;
}

QWidget* TFormInformacoesMandadoPrisao::CriarAbaPena() {
    auto* aba = new QWidget;
    auto* grade = new QGridLayout(aba);
    lblNumero[1] = Rotulo(aba, QStringLiteral("lblNumeroMandado2"), QString());
    grade->addWidget(lblNumero[1], 0, 0, 1, 2);
    intTipoProcedimentoOrigemId =
        Lista(aba, "intTipoProcedimentoOrigemId", "intTipoProcedimentoOrigemId");
    connect(intTipoProcedimentoOrigemId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intTipoProcedimentoOrigemIdChange(); });
    strNumeroProcedimentoOrigem = Texto(aba, "strNumeroProcedimentoOrigem");
    strNomeProcedimentoOrigem = Texto(aba, "strNomeProcedimentoOrigem");
    strNomeProcedimentoOrigem->setEnabled(false);
    intTipoPrisaoid = Lista(aba, "intTipoPrisaoid", "intTipoPrisaoId");
    intPrazoPrisao = Texto(aba, "intPrazoPrisao");
    intPrazoPrisao->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*")), intPrazoPrisao));
    numValorFianca = Texto(aba, "numValorFianca");
    // Digits and commas are accepted and a dot is not, so 1500,50 can be typed but 1.500,50
    // cannot.
    numValorFianca->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9,]*")), numValorFianca));
    strPenaImposta = Texto(aba, "strPenaImposta");
    strRegimeCumprimentoPena = Texto(aba, "strRegimeCumprimentoPena");
    const struct {
        const char* rotulo;
        QWidget* controle;
    } linhas[] = {
        {"Tipo do Procedimento de Origem *", intTipoProcedimentoOrigemId},
        {"Número do Procedimento de Origem", strNumeroProcedimentoOrigem},
        {"Nome do Procedimento de Origem", strNomeProcedimentoOrigem},
        {"Tipo da Prisão *", intTipoPrisaoid},
        {"Prazo da Prisão (qtd dias)", intPrazoPrisao},
        {"Valor Fiança", numValorFianca},
        {"Pena Imposta", strPenaImposta},
        {"Regime de Cumprimento da Pena", strRegimeCumprimentoPena},
    };
    int linha = 1;
    for (const auto& l : linhas) {
        grade->addWidget(new QLabel(QString::fromUtf8(l.rotulo), aba), linha, 0);
        grade->addWidget(l.controle, linha++, 1);
    }
    // linha is 9 after the eight pairs: an empty row that takes the spare height and keeps the
    // fields together at the top.
    grade->setRowStretch(linha, 1);
    return aba;
}

QWidget* TFormInformacoesMandadoPrisao::CriarAbaParte() {
    auto* aba = new QWidget;
    auto* grade = new QGridLayout(aba);
    lblNumero[2] = Rotulo(aba, QStringLiteral("lblNumeroMandado3"), QString());
    grade->addWidget(lblNumero[2], 0, 0, 1, 3);
    intProcessoParteId = Lista(aba, "intProcessoParteId", "intProcessoParteId");
    intProcessoParteId->Selected = {QStringLiteral("strParte\t40\tParte")};
    connect(intProcessoParteId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intProcessoParteIdChange(); });
    btn3 = BotaoTexto(aba, QStringLiteral("btn3"), QStringLiteral("Cadastro da Parte"));
    connect(btn3, &QPushButton::clicked, this, [this] { btn3Click(); });
    grade->addWidget(new QLabel(QStringLiteral("Parte *"), aba), 1, 0);
    grade->addWidget(intProcessoParteId, 1, 1);
    grade->addWidget(btn3, 1, 2);
    grdDocumentos = Grade(aba, "grdDocumentos",
                          {QStringLiteral("Documento"), QStringLiteral("Número"),
                           QStringLiteral("Órgão Expedidor"), QStringLiteral("Emissão")});
    grdAlcunhas = Grade(aba, "grdAlcunhas", {QStringLiteral("Alcunha")});
    grdCaracteristicas = Grade(aba, "grdCaracteristicas",
                               {QStringLiteral("Característica"), QStringLiteral("Descrição")});
    grade->addWidget(grdDocumentos, 2, 0, 1, 3);
    grade->addWidget(grdAlcunhas, 3, 0, 1, 3);
    grade->addWidget(grdCaracteristicas, 4, 0, 1, 3);
    return aba;
}

// FormCreate: the lists, the judges of the writ's office, the case's parties.
void TFormInformacoesMandadoPrisao::AbrirListas() {
    TSessao& sessao = Sessao();
    // Binds each name and value pair before Open; with no pairs, as for the first four lists, the
    // fold does nothing. The closing empty value leaves no choice made, so Inteiro gives 0 until
    // one is picked.
    const auto encher = [&](TwwDBLookupCombo* lista, const QString& sql, auto&&... parametros) {
        Query consulta(sessao.Conexao, sql);
        (..., (consulta.ParamByName(parametros.first) = parametros.second));
        consulta.Open();
        lista->DefinirConsulta(consulta);
        lista->SetLookupValue(QString());
    };
    encher(intTipoSituacaoMandadoPrisaoId, kSqlSituacoes);
    encher(intAssuntoCNJId, kSqlAssuntos);
    encher(intTipoProcedimentoOrigemId, kSqlOrigens);
    encher(intTipoPrisaoid, kSqlPrisoes);
    encher(intJuizId, kSqlJuizes, std::pair{"intCartorioId", QVariant(origem_.CartorioId)},
           std::pair{"intMunicipioComarcaId", QVariant(sessao.ComarcaId)});
    encher(intProcessoParteId, kSqlPartes, std::pair{"intProcessoId", QVariant(origem_.ProcessoId)},
           std::pair{"intMunicipioComarcaId", QVariant(sessao.ComarcaId)});
}

// Qt can send more than one show event to the same dialog. The flag limits FormShow to the first,
// so a later one does not return the user to the first tab or renumber a new warrant.
void TFormInformacoesMandadoPrisao::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!mostrado_) {
        mostrado_ = true;
        FormShow();
    }
}

// Applies the opener's state, so Preencher, SituacaoEnvio and ErrosEnvio must come before the
// dialog is shown. A stored warrant keeps the number Preencher wrote.
void TFormInformacoesMandadoPrisao::FormShow() {
    // Set here too, so that a direct call before showing is not repeated by showEvent.
    mostrado_ = true;
    if (MandadoExistente) {
        btnOk->setText(QStringLiteral("Alterar"));
        btnOk->setEnabled(true);
        // Any value but "N" counts as sent. The situation list is left out of these controls and
        // so stays as it was; for the others the object name decides.
        if (SituacaoEnvio != u"N") {
            const QList<QWidget*> controles = {intAssuntoCNJId,
                                               dtaValidade,
                                               dtaDelito,
                                               bolRecapturado,
                                               strSinteseDecisao,
                                               strNumeroMandadoPrisaoAnterior,
                                               intJuizId,
                                               intTipoProcedimentoOrigemId,
                                               strNumeroProcedimentoOrigem,
                                               strNomeProcedimentoOrigem,
                                               intTipoPrisaoid,
                                               intPrazoPrisao,
                                               numValorFianca,
                                               strPenaImposta,
                                               strRegimeCumprimentoPena,
                                               intProcessoParteId,
                                               btn3};
            for (QWidget* controle : controles)
                controle->setEnabled(ControleHabilitadoMandadoEnviado(controle->objectName()));
        }
    } else {
        // The query takes the four digits after the last dot of each stored number: if the case's
        // highest is .0003, intSequencia is 4. With no warrants max is null, coalesce makes it 0
        // and the first gets 1.
        Query sequencia(Sessao().Conexao, kSqlSequencia);
        sequencia.ParamByName("intProcessoId") = origem_.ProcessoId;
        sequencia.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        sequencia.Open();
        const QString numero = NumeroMandadoPrisao(
            origem_.NumeroUnico, sequencia.FieldByName("intSequencia").AsInteger());
        for (QLabel* rotulo : lblNumero) rotulo->setText(numero);
    }
    lblSituacaoEnvio->setText(SituacaoEnvio != u"N" ? QStringLiteral("Mandado já enviado")
                                                    : QStringLiteral("Mandado ainda não enviado"));
    btnVerErros->setVisible(!ErrosEnvio.trimmed().isEmpty());
    pgInformacoes->setCurrentIndex(0);
    // Called by hand because setCurrentIndex emits nothing when the first tab is already current,
    // and the two navigation buttons would keep their initial state.
    pgInformacoesChange();
}

// With three tabs, index 0 disables Voltar, index 1 leaves both on and index 2 disables Avançar.
void TFormInformacoesMandadoPrisao::pgInformacoesChange() {
    btnVoltar->setEnabled(pgInformacoes->currentIndex() > 0);
    btnAvancar->setEnabled(pgInformacoes->currentIndex() < pgInformacoes->count() - 1);
}

void TFormInformacoesMandadoPrisao::btnVoltarClick() {
    pgInformacoes->setCurrentIndex(std::max(0, pgInformacoes->currentIndex() - 1));
}

void TFormInformacoesMandadoPrisao::btnAvancarClick() {
    pgInformacoes->setCurrentIndex(
        std::min(pgInformacoes->count() - 1, pgInformacoes->currentIndex() + 1));
}

// The origin's name belongs to kOrigemOutro alone. For another type it is cleared as well as
// disabled, so Valores does not return a name left from an earlier choice. For a stored warrant
// already sent this handler keeps the field disabled whatever the type.
void TFormInformacoesMandadoPrisao::intTipoProcedimentoOrigemIdChange() {
    const bool outro = Inteiro(intTipoProcedimentoOrigemId) == kOrigemOutro;
    strNomeProcedimentoOrigem->setEnabled(outro && (SituacaoEnvio == u"N" || !MandadoExistente));
    if (!outro) strNomeProcedimentoOrigem->clear();
}

// Runs on a change of party, and Preencher and btn3Click call it to load the current one. The old
// data is cleared before the early return, so an empty choice leaves nothing of the previous party
// for ParteTemDados to count.
void TFormInformacoesMandadoPrisao::intProcessoParteIdChange() {
    const QString parte = intProcessoParteId->ValorDaColuna(QStringLiteral("intParteId"));
    parteFisica_ = false;
    for (QTableWidget* grade : {grdDocumentos, grdAlcunhas, grdCaracteristicas})
        grade->setRowCount(0);
    if (parte.isEmpty()) return;
    TSessao& sessao = Sessao();
    for (const auto& [grade, sql] :
         {std::pair{grdDocumentos, kSqlDocumentos}, std::pair{grdAlcunhas, kSqlAlcunhas},
          std::pair{grdCaracteristicas, kSqlCaracteristicas}}) {
        Query consulta(sessao.Conexao, sql);
        consulta.ParamByName("intParteId") = parte.toInt();
        EncherGrade(grade, consulta);
    }
    // Records whether the party has an individual's record, which empty grids cannot tell. A count
    // returns one row even with no match, so n can be read without testing for an empty result.
    Query fisica(sessao.Conexao, kSqlParteFisica);
    fisica.ParamByName("intParteId") = parte.toInt();
    fisica.Open();
    parteFisica_ = fisica.FieldByName("n").AsInteger() > 0;
}

// One source is enough: an individual's record with three empty grids gives true, and so does a
// single document without that record. The answer reflects the last intProcessoParteIdChange, not
// a new read of the database.
bool TFormInformacoesMandadoPrisao::ParteTemDados() const {
    return parteFisica_ || grdDocumentos->rowCount() > 0 || grdAlcunhas->rowCount() > 0 ||
           grdCaracteristicas->rowCount() > 0;
}

// The register can change the party's data while the selection stays the same, so no change signal
// would refresh the grids; hence the explicit reload.
void TFormInformacoesMandadoPrisao::btn3Click() {
    const QString parte = intProcessoParteId->ValorDaColuna(QStringLiteral("intParteId"));
    if (parte.isEmpty()) return;
    AbrirCadastroDaParte(this, parte.toInt());
    intProcessoParteIdChange();
}

// When Selecionar answers false the current subject stays. A chosen id goes in as text, so subject
// 123 is set as "123".
void TFormInformacoesMandadoPrisao::btnPesquisarAssuntoClasseCNJClick() {
    auto picker = TFormModelo::Criar<TFormListarAssuntoCNJ>(this);
    picker->PermitirSelecao = true;
    if (picker->Selecionar())
        intAssuntoCNJId->SetLookupValue(QString::number(picker->AssuntoSelecionado()));
}

void TFormInformacoesMandadoPrisao::btnVerErrosClick() {
    MensagemInformacao(QStringLiteral("Erros detectados ao enviar esse mandado de prisão:\n\n") +
                       ErrosEnvio);
}

// Gathers the values for RecusaInformacoesMandadoPrisao, which decides. A refusal is shown and
// returns early, so the dialog stays open and Confirmado is not set.
void TFormInformacoesMandadoPrisao::btnOkClick() {
    // A warrant already sent changes its situation only: nothing to check.
    if (SituacaoEnvio == u"N") {
        DadosInformacoesMandadoPrisao dados;
        dados.SituacaoId = Inteiro(intTipoSituacaoMandadoPrisaoId);
        dados.AssuntoId = Inteiro(intAssuntoCNJId);
        dados.Validade = dtaValidade->Date().date();
        dados.Delito = dtaDelito->Date().date();
        Query hoje(Sessao().Conexao, kSqlHoje);
        hoje.Open();
        dados.Hoje = hoje.FieldByName("dtaHoje").AsDate();
        dados.Sintese = strSinteseDecisao->toPlainText();
        dados.JuizId = Inteiro(intJuizId);
        dados.TipoOrigemId = Inteiro(intTipoProcedimentoOrigemId);
        dados.NomeOrigem = strNomeProcedimentoOrigem->text();
        dados.TipoPrisaoId = Inteiro(intTipoPrisaoid);
        dados.Prazo = intPrazoPrisao->text();
        dados.ProcessoParteId = Inteiro(intProcessoParteId);
        dados.ParteTemDados = ParteTemDados();
        if (const std::optional<Recusa> recusa = RecusaInformacoesMandadoPrisao(dados)) {
            MostrarRecusaNaTela(this, *recusa, pgInformacoes);
            return;
        }
    }
    Confirmado = true;
    accept();
}

// Esc goes straight to reject without this method and relies on the flag's initial false.
void TFormInformacoesMandadoPrisao::btnCancelarClick() {
    Confirmado = false;
    reject();
}

// Call it after construction, when the lists are filled, and before showing: FormShow reads
// MandadoExistente and would otherwise replace d.Numero with a new number. SituacaoEnvio and
// ErrosEnvio are not part of d and remain the opener's to set.
void TFormInformacoesMandadoPrisao::Preencher(const DadosMandadoPrisao& d) {
    MandadoExistente = true;
    for (QLabel* rotulo : lblNumero) rotulo->setText(d.Numero);
    // The reverse of Inteiro: 7 becomes "7" and 0 becomes an empty value, so a missing id shows as
    // no choice instead of a search for key 0.
    const auto id = [](int valor) { return valor ? QString::number(valor) : QString(); };
    intTipoSituacaoMandadoPrisaoId->SetLookupValue(id(d.SituacaoId));
    intAssuntoCNJId->SetLookupValue(id(d.AssuntoId));
    // The pickers work with date and time, so a date goes in at the start of its day and Valores
    // takes only the date back out.
    dtaValidade->SetDate(d.Validade.startOfDay());
    dtaDelito->SetDate(d.Delito.startOfDay());
    bolRecapturado->setChecked(d.Recapturado);
    strNumeroMandadoPrisaoAnterior->setText(d.NumeroAnterior);
    intJuizId->SetLookupValue(id(d.JuizId));
    strSinteseDecisao->setPlainText(d.Sintese);
    intTipoProcedimentoOrigemId->SetLookupValue(id(d.TipoOrigemId));
    strNumeroProcedimentoOrigem->setText(d.NumeroOrigem);
    // Comes after the origin type, whose change handler can disable and clear this field; the
    // stored name, written last, survives it.
    strNomeProcedimentoOrigem->setEnabled(d.TipoOrigemId == kOrigemOutro);
    strNomeProcedimentoOrigem->setText(d.NomeOrigem);
    intTipoPrisaoid->SetLookupValue(id(d.TipoPrisaoId));
    intPrazoPrisao->setText(d.Prazo);
    numValorFianca->setText(d.Fianca);
    strPenaImposta->setText(d.Pena);
    strRegimeCumprimentoPena->setText(d.Regime);
    intProcessoParteId->SetLookupValue(id(d.ProcessoParteId));
    // Loads the party's grids even if setting the value raised no change, so ParteTemDados is up
    // to date for btnOkClick.
    intProcessoParteIdChange();
}

// Reads the controls as they stand, with no check, so the opener looks at Confirmado first and
// calls this while the dialog object still exists. Disabled fields are read as well, which carries
// a sent warrant's untouched values back. A new warrant has its number only after FormShow has
// run.
DadosMandadoPrisao TFormInformacoesMandadoPrisao::Valores() const {
    DadosMandadoPrisao d;
    d.Numero = lblNumero[0]->text();
    d.SituacaoId = Inteiro(intTipoSituacaoMandadoPrisaoId);
    d.AssuntoId = Inteiro(intAssuntoCNJId);
    d.Validade = dtaValidade->Date().date();
    d.Delito = dtaDelito->Date().date();
    d.Recapturado = bolRecapturado->isChecked();
    d.NumeroAnterior = strNumeroMandadoPrisaoAnterior->text();
    d.JuizId = Inteiro(intJuizId);
    d.Sintese = strSinteseDecisao->toPlainText();
    d.TipoOrigemId = Inteiro(intTipoProcedimentoOrigemId);
    d.NumeroOrigem = strNumeroProcedimentoOrigem->text();
    d.NomeOrigem = strNomeProcedimentoOrigem->text();
    d.TipoPrisaoId = Inteiro(intTipoPrisaoid);
    d.Prazo = intPrazoPrisao->text();
    d.Fianca = numValorFianca->text();
    d.Pena = strPenaImposta->text();
    d.Regime = strRegimeCumprimentoPena->text();
    d.ProcessoParteId = Inteiro(intProcessoParteId);
    return d;
}
