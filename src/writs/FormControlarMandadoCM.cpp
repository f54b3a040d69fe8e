/*
 * Lets the user consult the writs of one case, with tabs for the list, the details, the history
 * and the document text. SqlPrincipal holds the list, and SqlPrincipalAfterScroll turns its
 * current row into everything else: it reopens the three dependent queries for that writ and
 * refills the labels and texts, or has FecharDetalhes empty them when there is no writ. Loading
 * and searching both end in that handler, so the tabs follow the cursor. A double click opens the
 * summary of the current writ in a window of its own.
 */
#include "writs/FormControlarMandadoCM.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "writs/FormResumoExpediente.h"
#include "writs/ResumoMandadoSql.h"

TFormControlarMandadoCM::TFormControlarMandadoCM(QWidget* dono) : TFormBasicoProcesso(dono) {
    setObjectName(QStringLiteral("FormControlarMandadoCM"));
    setWindowTitle(QStringLiteral("Consultar Mandado"));
    Titulo->setText(QStringLiteral("Consultar Mandado"));
    // The buttons that would add, save, print or delete are hidden, because the screen only
    // consults.
    for (QToolButton* oculto : {Inserir, Salvar, Imprimir, Apagar}) oculto->hide();
    resize(1100, 720);

    SqlPrincipal->setSql(sqlresumo::kMandadosDoProcesso);
    SqlPrincipal->Tag = 1;
    TSessao& sessao = Sessao();
    // Creates a query owned by the form, with its SQL set but not opened: each of the three needs
    // a writ number, known only once a row is current.
    auto consulta = [this, &sessao](const char* nome, const QString& sql) {
        auto* q = new TADOQuery(this, QString::fromLatin1(nome), sessao.Conexao, sql);
        q->Tag = 1;
        return q;
    };
    SqlMandadoParte = consulta("SqlMandadoParte", sqlresumo::kDestinatarios);
    sqlMandadoOficialJustica = consulta("sqlMandadoOficialJustica", sqlresumo::kOficiaisDoMandado);
    SqlMandadoHistorico = consulta("SqlMandadoHistorico", sqlresumo::kHistoricoDoMandado);

    auto* layout = new QVBoxLayout(AreaCliente);
    PageControl1 = NovasAbas(AreaCliente, QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1);
    CriarExpediente(
        NovaAba(PageControl1, QStringLiteral("tsExpediente"), QStringLiteral("Expediente")));
    // The dependent queries must exist by this point, since the page attaches two of them to its
    // grids.
    CriarDetalhes(NovaAba(PageControl1, QStringLiteral("tsDetalhes"), QStringLiteral("Detalhes")));

    QWidget* historico =
        NovaAba(PageControl1, QStringLiteral("tsHistorico"), QStringLiteral("Histórico"));
    grdHistorico = new TwwDBGrid(historico, QStringLiteral("grdHistorico"));
    grdHistorico->SetSelected({QStringLiteral("dtaMandadoHistorico\t18\tData Histórico"),
                               QStringLiteral("strMandadoHistoricoSituacao\t40\tSituação")});
    grdHistorico->SetDataSource(
        new TDataSource(this, QStringLiteral("DsSqlMandadoHistorico"), SqlMandadoHistorico));
    (new QVBoxLayout(historico))->addWidget(grdHistorico);

    QWidget* documento =
        NovaAba(PageControl1, QStringLiteral("tsDocumento"), QStringLiteral("Documento"));
    txtDocumento = new QTextEdit(documento);
    txtDocumento->setObjectName(QStringLiteral("txtDocumento"));
    txtDocumento->setReadOnly(true);
    (new QVBoxLayout(documento))->addWidget(txtDocumento);

    // The step that shows the summary is kept in a member, so it can be replaced without touching
    // AbrirResumo. This default is modal: AbrirResumo goes on only after the window is closed.
    MostrarResumo = [](TFormResumoExpediente& resumo) { resumo.exec(); };
}

// Builds the first page: the number to search for above the list of writs.
void TFormControlarMandadoCM::CriarExpediente(QWidget* pagina) {
    auto* layout = new QVBoxLayout(pagina);
    auto* linha = new QHBoxLayout;
    edtMandado = new QLineEdit(pagina);
    edtMandado->setObjectName(QStringLiteral("edtMandado"));
    QLabel* rotulo =
        Rotulo(pagina, QStringLiteral("lblNumeroExpediente"), QStringLiteral("Número Expediente:"));
    rotulo->setBuddy(edtMandado);
    linha->addWidget(rotulo);
    linha->addWidget(edtMandado);
    linha->addStretch(1);
    layout->addLayout(linha);
    // Return and the keypad's Enter start the search and report the key as handled; for any other
    // key the answer is false, so typing goes on as usual.
    Eventos->Registrar(
        {{QStringLiteral("edtMandado"), QuandoControle::Tecla, [this](QKeyEvent& tecla) {
              if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter) return false;
              LocalizarClick();
              return true;
          }}});
    wwDBGrid1 = new TwwDBGrid(pagina, QStringLiteral("wwDBGrid1"));
    wwDBGrid1->SetSelected(
        {QStringLiteral("intMandadoId\t10\tN. Expediente"),
         QStringLiteral("intMandadoAntigoId\t10\tNº Exp. Antigo"),
         QStringLiteral("strGrupo\t16\tGrupo"),
         QStringLiteral("dtaMandadoHistorico\t16\tData Historico"),
         QStringLiteral("strMandadoHistoricoSituacao\t24\tSituação"),
         QStringLiteral("bolMandadoUrgente\t4\tUrg."), QStringLiteral("intPrazo\t5\tPrazo"),
         QStringLiteral("strTitulo\t24\tTipo"), QStringLiteral("strSubGrupo\t14\tSub-Grupo"),
         QStringLiteral("strZonaGeografica\t16\tZona Geografica")});
    // The grid sits directly on SqlPrincipal, so a row picked in it and a row found by
    // LocalizarClick move the same cursor.
    wwDBGrid1->SetDataSource(
        new TDataSource(this, QStringLiteral("DsSqlPrincipalMandados"), SqlPrincipal));
    // The clicked index is not passed on; AbrirResumo works from the current row of the query.
    connect(wwDBGrid1, &QAbstractItemView::doubleClicked, this, [this] { AbrirResumo(); });
    layout->addWidget(wwDBGrid1, 1);
}

// Builds the details page: captions and values on the left, the two grids on the right. The values
// are filled in later by SqlPrincipalAfterScroll.
void TFormControlarMandadoCM::CriarDetalhes(QWidget* pagina) {
    auto* grade = new QGridLayout(pagina);
    // Adds a caption in column 0 and an empty label beside it, and returns the latter for the
    // value. The caption's object name gets the suffix "Legenda", so the plain name belongs to the
    // value.
    auto valor = [pagina, grade](const char* nome, const char* legenda, int linha) {
        grade->addWidget(Rotulo(pagina, QString::fromLatin1(nome) + QStringLiteral("Legenda"),
                                QString::fromUtf8(legenda)),
                         linha, 0);
        QLabel* l = Rotulo(pagina, QString::fromLatin1(nome), QString());
        grade->addWidget(l, linha, 1);
        return l;
    };
    lblModelo = valor("lblModelo", "Modelo Mandado:", 0);
    lblSituacao = valor("lblSituacao", "Situação:", 1);
    lblPrazo = valor("lblPrazo", "Prazo (em dias)", 2);
    bolMandadoUrgente = new QCheckBox(QStringLiteral("Mandado Urgente"), pagina);
    bolMandadoUrgente->setObjectName(QStringLiteral("bolMandadoUrgente"));
    // Disabled so that it reports the writ's urgency without letting the user change it.
    bolMandadoUrgente->setEnabled(false);
    grade->addWidget(bolMandadoUrgente, 3, 1);
    lblDistrito = valor("lblDistrito", "Distrito:", 4);
    grade->addWidget(Rotulo(pagina, QStringLiteral("lblObservacao"), QStringLiteral("Observação:")),
                     5, 0);
    strObservacao = new QTextEdit(pagina);
    strObservacao->setObjectName(QStringLiteral("strObservacao"));
    strObservacao->setReadOnly(true);
    grade->addWidget(strObservacao, 5, 1);
    grdPartes = new TwwDBGrid(pagina, QStringLiteral("grdPartes"));
    grdPartes->SetSelected({QStringLiteral("strParteTestemunha\t36\tParte/Testemunha"),
                            QStringLiteral("strTipo\t14\tTipo"),
                            QStringLiteral("bolIntimado\t8\tIntimado"),
                            QStringLiteral("bolPreso\t6\tPreso")});
    grdPartes->SetDataSource(
        new TDataSource(this, QStringLiteral("DsSqlMandadoParte"), SqlMandadoParte));
    // Takes rows 0 to 3 of column 2; the officers' grid takes rows 4 and 5, so together they stand
    // beside all six rows of fields.
    grade->addWidget(grdPartes, 0, 2, 4, 1);
    grdOficiais = new TwwDBGrid(pagina, QStringLiteral("grdOficiais"));
    grdOficiais->SetSelected({QStringLiteral("strOficialJustica\t36\tOficail Justiça"),
                              QStringLiteral("bolPago\t6\tPago")});
    grdOficiais->SetDataSource(new TDataSource(this, QStringLiteral("DssqlMandadoOficialJustica"),
                                               sqlMandadoOficialJustica));
    grade->addWidget(grdOficiais, 4, 2, 2, 1);
    // The values and the grids share the spare width equally, while the captions keep their
    // natural size.
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(2, 1);
}

// After the case's writs are loaded, the handler is called by hand, even for an empty list,
// because it is also what clears the details of a case shown before. Then the first tab is brought
// up, so the grid that takes the focus is visible.
void TFormControlarMandadoCM::FormShow() {
    TFormBasicoProcesso::FormShow();
    ReabrirDoProcesso(*SqlPrincipal);
    SqlPrincipalAfterScroll();
    PageControl1->setCurrentIndex(0);
    wwDBGrid1->setFocus();
}

void TFormControlarMandadoCM::SqlPrincipalAfterScroll() {
    TFormBasicoProcesso::SqlPrincipalAfterScroll();
    // The order of the tests matters: the field is read only when the query is open and has a row.
    // A row with a null intMandadoId counts as no writ.
    const bool ha = SqlPrincipal->Active() && !SqlPrincipal->IsEmpty() &&
                    !SqlPrincipal->FieldByName("intMandadoId").IsNull();
    if (!ha) {
        FecharDetalhes();
        return;
    }
    const int mandado = SqlPrincipal->FieldByName("intMandadoId").AsInteger();
    for (TADOQuery* q : {SqlMandadoParte, sqlMandadoOficialJustica, SqlMandadoHistorico}) {
        // Each query is closed before the new values are bound, so that it runs again for this
        // writ instead of keeping the rows of the last one. The three statements share the same
        // two parameters.
        q->Close();
        q->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        q->ParamByName("intMandadoId") = mandado;
        q->Open();
    }
    auto texto = [this](const char* campo) {
        return SqlPrincipal->FieldByName(QString::fromLatin1(campo)).AsString();
    };
    lblModelo->setText(texto("strTitulo"));
    lblSituacao->setText(texto("strMandadoHistoricoSituacao"));
    lblPrazo->setText(texto("intPrazo"));
    // The flag arrives as text: "S" ticks the box, and any other value, empty included, clears it.
    bolMandadoUrgente->setChecked(texto("bolMandadoUrgente") == QLatin1String("S"));
    lblDistrito->setText(texto("strZonaGeografica"));
    // The note and the document are loaded as HTML, so their formatting is shown instead of their
    // tags.
    strObservacao->setHtml(texto("strObservacao"));
    txtDocumento->setHtml(texto("txtDocumento"));
}

// Labels, box and texts hold copies of the last row, so closing the queries would not empty them;
// each is cleared by hand. It serves both a list without writs and the closing of the form.
void TFormControlarMandadoCM::FecharDetalhes() {
    for (TADOQuery* q : {SqlMandadoParte, sqlMandadoOficialJustica, SqlMandadoHistorico})
        q->Close();
    for (QLabel* l : {lblModelo, lblSituacao, lblPrazo, lblDistrito}) l->clear();
    bolMandadoUrgente->setChecked(false);
    strObservacao->clear();
    txtDocumento->clear();
}

// Searches only among the writs already loaded for this case and does not query the database for
// others.
void TFormControlarMandadoCM::LocalizarClick() {
    const QString numero = edtMandado->text().trimmed();
    if (numero.isEmpty()) {
        MensagemInformacao(QStringLiteral("Digite o nº do expediente!"));
        return;
    }
    bool ok = false;
    const int mandado = numero.toInt(&ok);
    // The position is noted before the search so that a failed one can put the cursor back,
    // keeping the list in step with the details on screen. Input such as "12a" fails the
    // conversion and never reaches Locate.
    const int atual = SqlPrincipal->RecNo();
    if (!ok || !SqlPrincipal->Active() || !SqlPrincipal->Locate("intMandadoId", mandado)) {
        if (atual > 0) SqlPrincipal->setRecNo(atual);
        MensagemInformacao(QStringLiteral("Expediente não localizado!"));
        return;
    }
    // Refreshes the other tabs for the writ just found.
    SqlPrincipalAfterScroll();
}

// Does nothing without a current row. The summary receives the writ's number through Abrir before
// it is shown.
void TFormControlarMandadoCM::AbrirResumo() {
    if (!SqlPrincipal->Active() || SqlPrincipal->IsEmpty()) return;
    auto resumo = TFormModelo::Criar<TFormResumoExpediente>(this);
    resumo->Abrir(SqlPrincipal->FieldByName("intMandadoId").AsInteger());
    MostrarResumo(*resumo);
}

// The base sees the key first. Key is a reference, so setting it to 0 marks Escape as used before
// the form closes.
void TFormControlarMandadoCM::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    TFormBasicoProcesso::FormKeyDown(Key, Shift);
    if (Key == Qt::Key_Escape) {
        Key = 0;
        Close();
    }
}

// Closes the list and its dependents after the base has run, so the next FormShow starts from
// freshly loaded rows and empty details.
void TFormControlarMandadoCM::FormClose(TCloseAction& Action) {
    TFormBasicoProcesso::FormClose(Action);
    SqlPrincipal->Close();
    FecharDetalhes();
}
