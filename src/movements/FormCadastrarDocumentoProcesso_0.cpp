/*
 * Lists the documents of a case, or the text of one certificate when ModoCertidao is set, and
 * edits the chosen one in a rich text editor. FormShow reads the hidden id fields, opens the list
 * and loads a row through CarregarLinha, or starts a new document through NovoClick. From then on
 * inserindo_, documentoId_ and mandadoLinha_ say what is being edited, and saving, deleting and
 * the toolbar depend on them. Templates bring <<variable>> tokens, which InsDadosClick has the
 * clerk fill in. The editor's modified flag decides whether leaving a row or closing the form asks
 * to save first.
 */
#include "movements/FormCadastrarDocumentoProcesso_0.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "framework/ChamadaProcedimento.h"
#include "framework/FormBasicoProcesso.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "movements/DocumentoRegras.h"
#include "movements/FormDocumentoArvoreModeloNovo.h"
#include "movements/FormSubstituir.h"
#include "movements/FormVisualizarImpressao.h"
#include "movements/FrmCadastrarSentenca.h"
#include "movements/VariaveisDocumento.h"
#include "platform/EditorTextoRico.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"

namespace {

// The %1 takes the order column and direction, which cannot be bound as parameters;
// AbrirDocumentos builds it from fixed strings, for example "dtaProcessoDocumento DESC".
const QString kSqlDocumentos = QStringLiteral(
    "select intProcessoDocumentoId, strTitulo, dtaProcessoDocumento, intMandadoId,"
    " intDocumentoModeloId, bolPublicado, txtDocumento"
    " from tblProcessoDocumento"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by %1");
// Gives the same columns and parameter names as kSqlDocumentos, so AbrirDocumentos and
// CarregarLinha read both alike. Here :intProcessoId carries the certificate's id, not a case's.
// The left join keeps a certificate whose template is not found, with a null title.
const QString kSqlCertidao = QStringLiteral(
    "select c.intCertidaoId as intProcessoDocumentoId, c.intDocumentoModeloId, m.strTitulo,"
    " null::timestamp as dtaProcessoDocumento, 0 as intMandadoId, 'N' as bolPublicado,"
    " c.txtDocumento"
    " from tblCertidao c left join tblDocumentoModelo m"
    " on m.intDocumentoModeloId = c.intDocumentoModeloId"
    " and m.intMunicipioComarcaId = c.intMunicipioId"
    " where c.intCertidaoId = :intProcessoId and c.intMunicipioId = :intMunicipioComarcaId");
const QString kSqlProcesso = QStringLiteral(
    "select strNumeroUnico from tblProcesso"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId");
const QString kSqlModelo = QStringLiteral(
    "select strTitulo, txtDocumentoModelo from tblDocumentoModelo"
    " where intDocumentoModeloId = :intDocumentoModeloId"
    " and intMunicipioComarcaId = :intMunicipioComarcaId");
const QString kSqlVariaveis = QStringLiteral(
    "select strDocumentoVariavel, strSql from tblDocumentoVariaveis order by strDocumentoVariavel");
// The last condition leaves out the document being saved, so saving it again under its own title
// is no repeat. A new document passes 0 there.
const QString kSqlTituloRepetido = QStringLiteral(
    "select 1 from tblProcessoDocumento where intProcessoId = :intProcessoId"
    " and intMunicipioComarcaId = :intMunicipioComarcaId and strTitulo = :strTitulo"
    " and intProcessoDocumentoId <> :intProcessoDocumentoId");
// Serves both a new document and a change: SalvarDocumentoProcesso passes a null document id for a
// new one, and null case, template and writ ids for a change.
const QString kSqlCadastrar = QStringLiteral(
    "select * from sp_cadastrar_documento(:intmunicipiocomarcaid, :intprocessoid, :strtitulo,"
    " :txtdocumento, :intdocumentomodeloid, :intmandadoid, :bolpublicado,"
    " :intprocessodocumentoid)");
const QString kSqlCertidaoSalvar = QStringLiteral(
    "select * from sp_salvar_documento_certidao(:intCertidaoId, :intMunicipioId, :txtDocumento,"
    " :intDocumentoModeloId)");
const QString kSqlApagar = QStringLiteral(
    "delete from tblProcessoDocumento where intProcessoDocumentoId = :intProcessoDocumentoId"
    " and intMunicipioComarcaId = :intMunicipioComarcaId");

const QString kVariaveisMalFormadas = QStringLiteral(
    "Há variáveis que não estão informadas corretamente. Verifique delimitadores << e >> !");
const QString kVisibilidade = QStringLiteral("Documento com visibilidade externa");

// Hidden line edits hold the ids as text. They are read with toInt(), so an empty or non-numeric
// field counts as 0.
QLineEdit* Entrada(QWidget* pai, const char* nome) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1StringView(nome));
    e->hide();
    return e;
}

// The variable list, reread each time it drops down.
class ComboAoAbrir : public QComboBox {
  public:
    using QComboBox::QComboBox;
    // Runs before the popup is shown, so the list drops down with the items just read; when it is
    // not set, this is a plain combo box.
    std::function<void()> AntesDeAbrir;
    void showPopup() override {
        if (AntesDeAbrir) AntesDeAbrir();
        QComboBox::showPopup();
    }
};

}  // namespace

// Builds the widgets and binds the queries but reads no data. The id fields and the mode flags are
// first read in FormShow, so they must be set between construction and showing.
TFormCadastrarDocumentoProcesso_0::TFormCadastrarDocumentoProcesso_0(QWidget* dono)
    : TFormModelo(dono),
      SqlPrincipal(Sessao().Conexao),
      sqlProcesso(Sessao().Conexao, kSqlProcesso) {
    setObjectName(QStringLiteral("FormCadastrarDocumentoProcesso_0"));
    setWindowTitle(QStringLiteral("Documentos do Processo"));
    Titulo->setText(QStringLiteral("Documentos do Processo"));
    resize(1200, 700);
    Tag = 1;  // Enter belongs to the editor
    Montar();
}

void TFormCadastrarDocumentoProcesso_0::Montar() {
    Novo = NovoBotao(ToolBar2, QStringLiteral("Novo"), QStringLiteral("&Novo"));
    Salvar = NovoBotao(ToolBar2, QStringLiteral("Salvar"), QStringLiteral("&Salvar"));
    Apagar = NovoBotao(ToolBar2, QStringLiteral("Apagar"), QStringLiteral("&Apagar"));
    Imprimir = NovoBotao(ToolBar2, QStringLiteral("Imprimir"), QStringLiteral("&Imprimir"));
    Sentenca = NovoBotao(ToolBar2, QStringLiteral("Sentenca"), QStringLiteral("Sentença"));
    Modelos = NovoBotao(ToolBar2, QStringLiteral("Modelos"), QStringLiteral("Modelos"));
    Processo = NovoBotao(ToolBar2, QStringLiteral("Processo"), QStringLiteral("Processo"));
    InsDados = NovoBotao(ToolBar2, QStringLiteral("InsDados"), QStringLiteral("Ins. Dados"));
    Localizacao =
        NovoBotao(ToolBar2, QStringLiteral("Localizacao"), QStringLiteral("&Localização"));
    // A magistrate's judgments of the case, on their own form.
    Sentenca->hide();
    connect(Sentenca, &QToolButton::clicked, this,
            &TFormCadastrarDocumentoProcesso_0::SentencaClick);
    connect(Novo, &QToolButton::clicked, this, &TFormCadastrarDocumentoProcesso_0::NovoClick);
    connect(Salvar, &QToolButton::clicked, this, &TFormCadastrarDocumentoProcesso_0::SalvarClick);
    connect(Apagar, &QToolButton::clicked, this, &TFormCadastrarDocumentoProcesso_0::ApagarClick);
    connect(Imprimir, &QToolButton::clicked, this,
            &TFormCadastrarDocumentoProcesso_0::ImprimirClick);
    connect(Modelos, &QToolButton::clicked, this, &TFormCadastrarDocumentoProcesso_0::ModelosClick);
    connect(InsDados, &QToolButton::clicked, this,
            &TFormCadastrarDocumentoProcesso_0::InsDadosClick);
    connect(Processo, &QToolButton::clicked, this,
            &TFormCadastrarDocumentoProcesso_0::ProcessoClick);
    connect(Localizacao, &QToolButton::clicked, this,
            &TFormCadastrarDocumentoProcesso_0::LocalizacaoClick);

    // Filled from outside or from the loaded row, not typed by the clerk. In certificate mode
    // intProcessoId holds the certificate's id, and everything that reads the field depends on
    // ModoCertidao to know which it is.
    intProcessoId = Entrada(AreaCliente, "intProcessoId");
    intMandadoId = Entrada(AreaCliente, "intMandadoId");
    intDocumentoModeloId = Entrada(AreaCliente, "intDocumentoModeloId");
    intProcessoDocumentoId2 = Entrada(AreaCliente, "intProcessoDocumentoId2");

    auto* raiz = new QHBoxLayout(AreaCliente);
    auto* esquerda = new QVBoxLayout;
    grdDocumentos = new QTableWidget(0, 3, AreaCliente);
    grdDocumentos->setObjectName(QStringLiteral("grdDocumentos"));
    grdDocumentos->setHorizontalHeaderLabels({QStringLiteral("Documento"),
                                              QStringLiteral("Data de Criação"),
                                              QStringLiteral("Num.Expediente")});
    grdDocumentos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDocumentos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdDocumentos->setSelectionMode(QAbstractItemView::SingleSelection);
    grdDocumentos->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdDocumentos->verticalHeader()->hide();
    grdDocumentos->setMinimumWidth(380);
    esquerda->addWidget(grdDocumentos, 1);
    auto* ordenar = new QGroupBox(QStringLiteral("Ordenar por "), AreaCliente);
    auto* lo = new QHBoxLayout(ordenar);
    rbTitulo = new QRadioButton(QStringLiteral("Título do documento"), ordenar);
    rbData = new QRadioButton(QStringLiteral("Data de Criação"), ordenar);
    rbData->setChecked(true);
    lo->addWidget(rbTitulo);
    lo->addWidget(rbData);
    auto* ordem = new QGroupBox(QStringLiteral("Ordem"), AreaCliente);
    auto* lr = new QHBoxLayout(ordem);
    rbCrescente = new QRadioButton(QStringLiteral("Crescente"), ordem);
    rbDecrescente = new QRadioButton(QStringLiteral("Decrescente"), ordem);
    rbDecrescente->setChecked(true);
    lr->addWidget(rbCrescente);
    lr->addWidget(rbDecrescente);
    esquerda->addWidget(ordenar);
    esquerda->addWidget(ordem);
    lblRegistro = new QLabel(AreaCliente);
    lblRegistro->setObjectName(QStringLiteral("lblRegistro"));
    esquerda->addWidget(lblRegistro);
    raiz->addLayout(esquerda);
    // Listens to clicked, not toggled: toggled would fire for both buttons of a pair, the one
    // turned off and the one turned on, and reload twice. Passing documentoId_ keeps the same
    // document selected after the new order moves it.
    for (QRadioButton* r : {rbTitulo, rbData, rbCrescente, rbDecrescente})
        connect(r, &QRadioButton::clicked, this, [this] { AbrirDocumentos(documentoId_); });
    // Grid rows are filled in the query's order, so the clicked row number is also the record's
    // position, counted from 0.
    connect(grdDocumentos, &QTableWidget::cellClicked, this, [this](int linha) {
        if (!PodeSairDaLinha()) return;
        CarregarLinha(linha);
    });

    auto* direita = new QGridLayout;
    direita->addWidget(new QLabel(QStringLiteral("Título"), AreaCliente), 0, 0);
    strTitulo = new QLineEdit(AreaCliente);
    strTitulo->setObjectName(QStringLiteral("strTitulo"));
    strTitulo->setMaxLength(280);
    // textEdited fires for typing but not for setText, so the call inside does not trigger itself,
    // and titles loaded from the database keep their case. The cursor is put back because setText
    // moves it to the end, which would break typing in the middle of a title.
    connect(strTitulo, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int c = strTitulo->cursorPosition();
        strTitulo->setText(t.toUpper());
        strTitulo->setCursorPosition(c);
    });
    direita->addWidget(strTitulo, 0, 1, 1, 3);
    bolPublicado = new QCheckBox(
        QStringLiteral("Publicar inteiro teor na internet - Disponível apenas para o perfil de"
                       " magistrados"),
        AreaCliente);
    bolPublicado->setObjectName(QStringLiteral("bolPublicado"));
    // clicked is not raised by setChecked, so code that changes the box itself, as CarregarLinha,
    // NovoClick and ConfirmarPublicacao do, must set this label too.
    connect(bolPublicado, &QCheckBox::clicked, this,
            [this](bool marcado) { LblVisExterna->setText(marcado ? kVisibilidade : QString()); });
    LblVisExterna = new QLabel(AreaCliente);
    LblVisExterna->setObjectName(QStringLiteral("LblVisExterna"));
    direita->addWidget(bolPublicado, 1, 0, 1, 3);
    direita->addWidget(LblVisExterna, 1, 3);
    auto* combo = new ComboAoAbrir(AreaCliente);
    combo->AntesDeAbrir = [this] { RecarregarVariaveis(); };
    lckVariaveis = combo;
    lckVariaveis->setObjectName(QStringLiteral("lckVariaveis"));
    lckVariaveis->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    btnInserirVariavel =
        new QPushButton(QStringLiteral("Adicionar Variável ao Texto"), AreaCliente);
    btnInserirVariavel->setObjectName(QStringLiteral("btnInserirVariavel"));
    // Puts the chosen name between the delimiters that mark a variable: a variable NOME goes in at
    // the cursor as <<NOME>>. With no name chosen nothing is inserted.
    connect(btnInserirVariavel, &QPushButton::clicked, this, [this] {
        if (!lckVariaveis->currentText().isEmpty())
            txtDocumento->InserirNoCursor(QStringLiteral("<<") + lckVariaveis->currentText() +
                                          QStringLiteral(">>"));
    });
    direita->addWidget(lckVariaveis, 2, 1, 1, 2);
    direita->addWidget(btnInserirVariavel, 2, 3);
    txtDocumento = new EditorTextoRico(AreaCliente, QStringLiteral("txtDocumento"));
    direita->addWidget(txtDocumento, 3, 0, 1, 4);
    direita->setRowStretch(3, 1);
    direita->setColumnStretch(1, 1);
    raiz->addLayout(direita, 1);
}

// Rebuilds the list for the document being edited, so mandadoLinha_ must already be set. The
// clerk's choice is remembered by its text because clearing the list loses the index.
void TFormCadastrarDocumentoProcesso_0::RecarregarVariaveis() {
    const QString escolhida = lckVariaveis->currentText();
    Query variaveis(Sessao().Conexao, kSqlVariaveis);
    variaveis.Open();
    const QSignalBlocker bloqueio(lckVariaveis);
    lckVariaveis->clear();
    for (variaveis.First(); !variaveis.Eof(); variaveis.Next()) {
        // A writ's variables read the writ: useless in a document of no writ.
        if (!ModoCertidao && mandadoLinha_ == 0 &&
            variaveis.FieldByName("strSql").AsString().toLower().contains(
                QStringLiteral("tblmandado")))
            continue;
        lckVariaveis->addItem(variaveis.FieldByName("strDocumentoVariavel").AsString());
    }
    // findText answers -1 when the earlier choice is gone or was filtered out; the combo then
    // stays on its first item.
    const int i = lckVariaveis->findText(escolhida);
    if (i >= 0) lckVariaveis->setCurrentIndex(i);
}

// The case summary is opened through a hook on the base form class; while no hook is set the
// button does nothing.
void TFormCadastrarDocumentoProcesso_0::ProcessoClick() {
    if (TFormBasicoProcesso::AbrirResumoProcesso)
        TFormBasicoProcesso::AbrirResumoProcesso(this, intProcessoId->text().trimmed(),
                                                 Sessao().ComarcaId);
}

void TFormCadastrarDocumentoProcesso_0::SentencaClick() {
    auto sentencas = TFormModelo::Criar<TfrmCadastrarSentenca>(this);
    sentencas->AbrirProcesso(intProcessoId->text().trimmed().toInt());
    sentencas->intMunicipioComarcaId->setText(QString::number(Sessao().ComarcaId));
    sentencas->exec();
}

void TFormCadastrarDocumentoProcesso_0::LocalizacaoClick() {
    if (TFormBasicoProcesso::AbrirLocalizacaoProcesso)
        TFormBasicoProcesso::AbrirLocalizacaoProcesso(this, intProcessoId->text().trimmed(),
                                                      QString::number(Sessao().ComarcaId));
}

// Answers 0 for an empty field, which the save methods take as no template and send as null.
int TFormCadastrarDocumentoProcesso_0::ModeloId() const {
    return intDocumentoModeloId->text().trimmed().toInt();
}

// Brings the toolbar in line with inserindo_ and ModoCertidao, so it must be called after
// inserindo_ changes. The Apagar button doubles as Cancelar while a document is being inserted,
// and ApagarClick branches on the same flag.
void TFormCadastrarDocumentoProcesso_0::Botoes() {
    Novo->setEnabled(!inserindo_ && !ModoCertidao);
    Imprimir->setEnabled(!inserindo_);
    Apagar->setText(inserindo_ ? QStringLiteral("&Cancelar") : QStringLiteral("&Apagar"));
    Modelos->setEnabled(inserindo_ && !ModoCertidao);
    grdDocumentos->setVisible(!ModoCertidao);
}

void TFormCadastrarDocumentoProcesso_0::FormShow() {
    TFormModelo::FormShow();
    TSessao& sessao = Sessao();
    // PostgreSQL answers pg_has_role with true for a superuser whatever the role, so superusers
    // are ruled out explicitly. Without a connection the query is skipped and the user counts as
    // no magistrate.
    magistrado_ = sessao.Conexao.Connected() && [&] {
        Query papel(sessao.Conexao,
                    QStringLiteral("select case when pg_has_role(current_user, 'rolMagistrado',"
                                   " 'MEMBER') and not (select rolsuper from pg_roles"
                                   " where rolname = current_user) then 1 else 0 end as m"));
        papel.Open();
        return papel.Fields(0).AsString() == QStringLiteral("t") ||
               papel.Fields(0).AsInteger() == 1;
    }();
    bolPublicado->setEnabled(magistrado_ && !ModoCertidao);
    Sentenca->setVisible(magistrado_ && !ModoCertidao);
    if (intMandadoId->text().trimmed().isEmpty()) intMandadoId->setText(QStringLiteral("0"));
    QString cabecalho;
    if (ModoCertidao) {
        cabecalho = QStringLiteral("Documento da certidão ") + intProcessoId->text();
    } else {
        // The query stays open after the heading is set: InsDadosClick takes the case number for
        // the variables from it.
        sqlProcesso.Close();
        sqlProcesso.ParamByName("intProcessoId") = intProcessoId->text().toInt();
        sqlProcesso.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        sqlProcesso.Open();
        cabecalho = QStringLiteral("Documentos do Processo: ") +
                    (sqlProcesso.IsEmpty() ? QString()
                                           : sqlProcesso.FieldByName("strNumeroUnico").AsString());
    }
    setWindowTitle(cabecalho);
    Titulo->setText(cabecalho);
    Processo->setVisible(!ModoCertidao);
    Localizacao->setVisible(!ModoCertidao);
    // The opener's template, before a loaded row replaces the field.
    const int modelo = ModeloId();
    // An empty field gives 0, which matches no listed document, so the first row is shown.
    AbrirDocumentos(intProcessoDocumentoId2->text().toInt());
    if (DocumentoAutomatico) {
        // A new document of the opener's template, not the row shown above.
        NovoClick();
        // NovoClick leaves the title and text alone while DocumentoAutomatico is set, so the
        // loaded row's are cleared here. Without this the old title would stay, since InsereModelo
        // fills in the template's title just when the field is blank.
        strTitulo->clear();
        txtDocumento->Limpar();
        InsereModelo(modelo);
        // Filled once the form is on screen.
        QTimer::singleShot(0, this, [this] {
            // InsDadosClick clears the flag, so the test keeps the filling from starting a second
            // time if it has already run. Passing this as the timer's context drops the call if
            // the form is destroyed first.
            if (DocumentoAutomatico) InsDadosClick();
        });
    } else if (SqlPrincipal.IsEmpty()) {
        NovoClick();
    }
    // Comes after the row or the new document is set up, because the list is filtered by
    // mandadoLinha_.
    RecarregarVariaveis();
    txtDocumento->Texto()->setFocus();
}

// Rereads the list and loads the document whose id is selecionar, or the first row when none
// matches. When the list comes back empty no row is loaded and the editing state stays as it was,
// which is why FormShow and ApagarClick then call NovoClick.
void TFormCadastrarDocumentoProcesso_0::AbrirDocumentos(int selecionar) {
    TSessao& sessao = Sessao();
    const QString ordem =
        QString(rbTitulo->isChecked() ? QStringLiteral("strTitulo")
                                      : QStringLiteral("dtaProcessoDocumento")) +
        (rbCrescente->isChecked() ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
    SqlPrincipal.Close();
    // The certificate query has no %1 and ignores the chosen order; both queries take the two
    // parameters bound below.
    SqlPrincipal.setSql(ModoCertidao ? kSqlCertidao : kSqlDocumentos.arg(ordem));
    SqlPrincipal.ParamByName("intProcessoId") = intProcessoId->text().toInt();
    SqlPrincipal.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    SqlPrincipal.Open();
    grdDocumentos->setRowCount(0);
    int linhaSelecionada = 0;
    for (SqlPrincipal.First(); !SqlPrincipal.Eof(); SqlPrincipal.Next()) {
        const int l = grdDocumentos->rowCount();
        grdDocumentos->insertRow(l);
        grdDocumentos->setItem(
            l, 0, new QTableWidgetItem(SqlPrincipal.FieldByName("strTitulo").AsString()));
        // A null date, as the certificate query gives, is not valid and shows as an empty cell.
        const QDateTime data = SqlPrincipal.FieldByName("dtaProcessoDocumento").AsDateTime();
        grdDocumentos->setItem(
            l, 1,
            new QTableWidgetItem(data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy hh:mm"))
                                                : QString()));
        grdDocumentos->setItem(
            l, 2, new QTableWidgetItem(SqlPrincipal.FieldByName("intMandadoId").AsString()));
        if (SqlPrincipal.FieldByName("intProcessoDocumentoId").AsInteger() == selecionar)
            linhaSelecionada = l;
    }
    if (!SqlPrincipal.IsEmpty()) CarregarLinha(linhaSelecionada);
}

// Makes a listed record the one being edited and ends an insertion. It replaces the title, the
// text and the template id without asking, so a caller that may lose edits must ask first, as the
// grid's click does through PodeSairDaLinha.
void TFormCadastrarDocumentoProcesso_0::CarregarLinha(int linha) {
    if (linha < 0 || linha >= SqlPrincipal.RecordCount()) return;
    // Records count from 1 and grid rows from 0: row 2 of the grid is record 3, shown as "Registro
    // 3".
    SqlPrincipal.setRecNo(linha + 1);
    grdDocumentos->selectRow(linha);
    lblRegistro->setText(
        QStringLiteral("Registro %1 de %2.   ").arg(linha + 1).arg(SqlPrincipal.RecordCount()));
    inserindo_ = false;
    documentoId_ = SqlPrincipal.FieldByName("intProcessoDocumentoId").AsInteger();
    mandadoLinha_ = SqlPrincipal.FieldByName("intMandadoId").AsInteger();
    intDocumentoModeloId->setText(SqlPrincipal.FieldByName("intDocumentoModeloId").AsString());
    strTitulo->setText(SqlPrincipal.FieldByName("strTitulo").AsString());
    txtDocumento->Carregar(SqlPrincipal.FieldByName("txtDocumento").AsString());
    const bool publicado =
        SqlPrincipal.FieldByName("bolPublicado").AsString() == QStringLiteral("S");
    bolPublicado->setChecked(!ModoCertidao && publicado);
    LblVisExterna->setText(!ModoCertidao && publicado ? kVisibilidade : QString());
    Botoes();
}

// Answers whether the document in the editor may be replaced. True means that nothing was changed,
// that the changes were saved, or that the clerk gave them up.
bool TFormCadastrarDocumentoProcesso_0::PodeSairDaLinha() {
    if (!txtDocumento->Modificado()) return true;
    switch (MessageDlg(QStringLiteral("Salvar o Documento Atual?"), TipoMensagem::Confirmacao,
                       Botoes::SimNaoCancelar)) {
        case Resposta::Sim:
            SalvarClick();
            // SalvarClick returns nothing, but it clears the modified flag when the save succeeds.
            // A flag still set means the save was refused or failed, and the clerk stays on the
            // document.
            return !txtDocumento->Modificado();
        case Resposta::Cancelar:
            return false;
        default:
            txtDocumento->SetModificado(false);
            return true;
    }
}

// Starts a document with no id: documentoId_ at 0 is what SalvarClick takes as new. Its writ is
// the one in the form's field, not that of the row shown before.
void TFormCadastrarDocumentoProcesso_0::NovoClick() {
    inserindo_ = true;
    documentoId_ = 0;
    mandadoLinha_ = intMandadoId->text().toInt();
    LblVisExterna->clear();
    bolPublicado->setChecked(false);
    if (intMandadoId->text().trimmed().isEmpty()) intMandadoId->setText(QStringLiteral("0"));
    if (!DocumentoAutomatico) {
        strTitulo->clear();
        txtDocumento->Limpar();
    }
    lblRegistro->clear();
    Botoes();
}

// Loads the template's text over whatever the editor holds, so asking first is up to the caller. A
// title already typed is kept, and a template not found in this district changes nothing.
void TFormCadastrarDocumentoProcesso_0::InsereModelo(int modeloId) {
    Query modelo(Sessao().Conexao, kSqlModelo);
    modelo.ParamByName("intDocumentoModeloId") = modeloId;
    modelo.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    modelo.Open();
    if (modelo.IsEmpty()) return;
    if (strTitulo->text().trimmed().isEmpty())
        strTitulo->setText(modelo.FieldByName("strTitulo").AsString());
    intDocumentoModeloId->setText(QString::number(modeloId));
    txtDocumento->Carregar(modelo.FieldByName("txtDocumentoModelo").AsString());
}

void TFormCadastrarDocumentoProcesso_0::ModelosClick() {
    auto picker = TFormModelo::Criar<TFormDocumentoArvoreModeloNovo>(this);
    picker->FecharAoEscolher = true;
    picker->exec();
    // Closing the picker without a choice, or on an entry with a blank title, leaves the document
    // as it was.
    if (!picker->Escolheu || picker->TituloEscolhido.trimmed().isEmpty()) return;
    if (!txtDocumento->TextoPlano().trimmed().isEmpty() &&
        !Confirmar(QStringLiteral("ATENÇÃO\r\rVocê está prestes a substituir o Documento Atual, por"
                                  " um Novo Modelo\r\rContinuar?")))
        return;
    try {
        InsereModelo(picker->ModeloEscolhidoId);
        // Marks the template's text as an unsaved change, so leaving the row or closing the form
        // asks to save it.
        txtDocumento->SetModificado(true);
        InsDadosClick();
    } catch (const ErroBanco&) {
        MensagemErro(QStringLiteral("Erro ao inserir modelo"));
    }
}

// Asks for a value for the tokens of the text, one after another, until they are done or the clerk
// cancels. The dialogue gets the ids it needs through its Contexto. Malformed delimiters bring a
// warning, but the walk still goes on.
void TFormCadastrarDocumentoProcesso_0::InsDadosClick() {
    // Cleared before the dialogue opens, so the timer set in FormShow finds nothing left to do and
    // a later NovoClick empties the title and text again.
    DocumentoAutomatico = false;
    QTextDocument& doc = *txtDocumento->Texto()->document();
    if (ValidaVariaveis(doc) == -1) MensagemInformacao(kVariaveisMalFormadas);
    auto dialogo = TFormModelo::Criar<TFormSubstituir>(this);
    dialogo->Contexto.intMunicipioComarcaId = Sessao().ComarcaId;
    dialogo->Contexto.intProcessoId = intProcessoId->text().toInt();
    dialogo->Contexto.intMandadoId = intMandadoId->text().toInt();
    dialogo->Contexto.intUsuarioId = Sessao().UsuarioId;
    dialogo->Contexto.certidao = ModoCertidao;
    if (!ModoCertidao && sqlProcesso.Active() && !sqlProcesso.IsEmpty())
        dialogo->Contexto.strNumeroUnico = sqlProcesso.FieldByName("strNumeroUnico").AsString();
    const bool concluiu =
        PercorrerVariaveis(doc, [&](const QString& token) { return dialogo->Perguntar(token); });
    if (!concluiu) MensagemInformacao(QStringLiteral("Cancelada!"));
    txtDocumento->Texto()->moveCursor(QTextCursor::Start);
}

// Warns about malformed or unfilled variables, but neither warning stops the save. A case document
// then goes through the publication question and the title rules; a certificate skips both.
void TFormCadastrarDocumentoProcesso_0::SalvarClick() {
    QTextDocument& doc = *txtDocumento->Texto()->document();
    const int tokens = ValidaVariaveis(doc);
    if (tokens == -1)
        MensagemInformacao(kVariaveisMalFormadas);
    else if (tokens > 0)
        MensagemInformacao(QStringLiteral("Há variáveis não substituídas no texto!"));
    if (ModoCertidao) {
        // A certificate's text has no title of its own: nothing of it is judged.
        SalvarDocumentoCertidao();
        return;
    }
    ConfirmarPublicacao();
    const bool novo = documentoId_ <= 0;
    DadosDocumentoProcesso dados;
    dados.Titulo = strTitulo->text();
    const QString titulo = TituloAGravar(dados.Titulo, novo);
    // A blank title is not looked up: for a new document the text to compare would be just the
    // suffix, such as " - 0". The rules receive the title as typed, while the lookup uses the one
    // to be stored.
    if (!dados.Titulo.trimmed().isEmpty()) dados.TituloRepetido = TituloRepetido(titulo);
    if (const std::optional<Recusa> recusa = RecusaDocumentoProcesso(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    SalvarDocumentoProcesso(titulo, novo);
}

// Asked again at every save while the box is ticked. Answering no unticks the box, and the save
// carries on with the document unpublished.
void TFormCadastrarDocumentoProcesso_0::ConfirmarPublicacao() {
    if (!bolPublicado->isChecked()) return;
    if (Confirmar(QStringLiteral(
            "Deseja realmente tornar este documento visível externamente-Internet?"))) {
        LblVisExterna->setText(kVisibilidade);
    } else {
        bolPublicado->setChecked(false);
        LblVisExterna->clear();
    }
}

QString TFormCadastrarDocumentoProcesso_0::TituloAGravar(const QString& titulo, bool novo) const {
    // The title is kept without accents, and a new document's carries its
    // writ's number; the one checked for a repeat is that one.
    QString gravado = RetiraAcento(titulo);
    // A new "AUDIÊNCIA" with no writ is stored as "AUDIENCIA - 0". A saved document's title was
    // loaded with its suffix, so adding it again would give "AUDIENCIA - 0 - 0".
    if (novo) gravado += QStringLiteral(" - ") + QString::number(intMandadoId->text().toInt());
    return gravado;
}

bool TFormCadastrarDocumentoProcesso_0::TituloRepetido(const QString& titulo) const {
    TSessao& sessao = Sessao();
    Query repetido(sessao.Conexao, kSqlTituloRepetido);
    repetido.ParamByName("intProcessoId") = intProcessoId->text().toInt();
    repetido.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    repetido.ParamByName("strTitulo") = titulo;
    repetido.ParamByName("intProcessoDocumentoId") = documentoId_;
    repetido.Open();
    return !repetido.IsEmpty();
}

// Sends the document to the procedure and tells two kinds of trouble apart: a call that failed,
// and a call that ran but answered an error number. Both return early with the editor still marked
// as modified, so the text is kept and can be saved again.
void TFormCadastrarDocumentoProcesso_0::SalvarDocumentoProcesso(const QString& titulo, bool novo) {
    TSessao& sessao = Sessao();
    const bool publicar = bolPublicado->isChecked() && (novo || magistrado_);
    Query cadastrar(sessao.Conexao, kSqlCadastrar);
    cadastrar.ParamByName("intmunicipiocomarcaid") = sessao.ComarcaId;
    cadastrar.ParamByName("intprocessoid") =
        novo ? QVariant(intProcessoId->text().toInt()) : QVariant();
    cadastrar.ParamByName("strtitulo") = titulo;
    cadastrar.ParamByName("txtdocumento") = txtDocumento->Guardar();
    cadastrar.ParamByName("intdocumentomodeloid") =
        novo && ModeloId() > 0 ? QVariant(ModeloId()) : QVariant();
    cadastrar.ParamByName("intmandadoid") =
        novo ? QVariant(intMandadoId->text().toInt()) : QVariant();
    cadastrar.ParamByName("bolpublicado") = publicar ? QStringLiteral("S") : QStringLiteral("N");
    cadastrar.ParamByName("intprocessodocumentoid") = novo ? QVariant() : QVariant(documentoId_);
    const RespostaProcedimento resposta = ChamarProcedimento(cadastrar, {"interro", "msg"});
    if (resposta.falhou) {
        MostrarFalha(resposta.falha);
        return;
    }
    if (resposta.erro != 0) {
        MensagemErro((novo ? QStringLiteral("Não foi possível gravar o documento!\rErro N.:")
                           : QStringLiteral("Não foi possível modificar o documento!\rErro N.:")) +
                     QString::number(resposta.erro) + QStringLiteral("\rOcorreu um erro no ") +
                     resposta.mensagem + QStringLiteral("\r"));
        return;
    }
    // The id comes from the procedure's answer, as a new document has none before. The reload uses
    // it to find the row wherever the order puts it, and CarregarLinha then ends the insertion.
    const int id = cadastrar.FieldByName("intprocessodocumentoid").AsInteger();
    ShowMessage(QStringLiteral("Documento salvo!"));
    txtDocumento->SetModificado(false);
    AbrirDocumentos(id);
}

// Stores the text and its template on the certificate itself. The list is not reread, since the
// grid is hidden in this mode, so inserindo_ and the buttons are updated here instead of through
// CarregarLinha.
void TFormCadastrarDocumentoProcesso_0::SalvarDocumentoCertidao() {
    Query salvar(Sessao().Conexao, kSqlCertidaoSalvar);
    salvar.ParamByName("intCertidaoId") = intProcessoId->text().toInt();
    salvar.ParamByName("intMunicipioId") = Sessao().ComarcaId;
    salvar.ParamByName("txtDocumento") = txtDocumento->Guardar();
    salvar.ParamByName("intDocumentoModeloId") = ModeloId() > 0 ? QVariant(ModeloId()) : QVariant();
    const RespostaProcedimento resposta = ChamarProcedimento(salvar, {"interro", "msg"});
    if (resposta.falhou) {
        MostrarFalha(resposta.falha);
        return;
    }
    if (resposta.erro != 0) {
        MensagemErro(resposta.mensagem);
        return;
    }
    ShowMessage(QStringLiteral("Documento salvo!"));
    txtDocumento->SetModificado(false);
    inserindo_ = false;
    Botoes();
}

// One button, two jobs: while inserting it cancels the new document, otherwise it deletes the
// loaded one. Certificates are turned away before either.
void TFormCadastrarDocumentoProcesso_0::ApagarClick() {
    if (ModoCertidao) {
        ShowMessage(
            QStringLiteral("Não é possivel apagar documento da certidão. Exclua a certidão !"));
        return;
    }
    if (inserindo_) {
        if (!Confirmar(QStringLiteral("Deseja cancelar as alterações?"))) return;
        // Cleared first, since the clerk has just agreed to drop the changes; otherwise closing
        // the form would ask to save them.
        txtDocumento->SetModificado(false);
        if (SqlPrincipal.IsEmpty()) {
            Close();
            return;
        }
        // Goes back to the record that was loaded before the insertion: RecNo 3 is grid row 2. The
        // max keeps the row from going below 0.
        CarregarLinha(std::max(0, SqlPrincipal.RecNo() - 1));
        return;
    }
    if (documentoId_ <= 0) return;
    // Uses the writ number of the loaded row, not the form's field, which may hold the writ the
    // form was opened for.
    if (mandadoLinha_ > 0) {
        ShowMessage(
            QStringLiteral("Não é possivel apagar documento.\n\rPois está relacionado com uma"
                           " Sentença ou Mandado !"));
        return;
    }
    if (!Confirmar(QStringLiteral("Deseja apagar o registro!"))) return;
    Query apagar(Sessao().Conexao, kSqlApagar);
    apagar.ParamByName("intProcessoDocumentoId") = documentoId_;
    apagar.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    try {
        apagar.ExecSQL();
    } catch (const ErroBanco& erro) {
        // A judgment or hearing that names the document keeps it.
        if (erro.sqlState() != QStringLiteral("23503")) throw;
        ShowMessage(
            QStringLiteral("Não é possivel apagar documento.\n\rPois está relacionado com uma"
                           " Sentença ou Mandado !"));
        return;
    }
    txtDocumento->SetModificado(false);
    AbrirDocumentos();
    // With no row left to load, the fields still show the deleted document and documentoId_ its
    // id; starting a new document resets both.
    if (SqlPrincipal.IsEmpty()) NovoClick();
}

void TFormCadastrarDocumentoProcesso_0::ImprimirClick() {
    if (ModoCertidao)
        ShowMessage(
            QStringLiteral("Documento de certidão será apenas visualizado e só poderá ser"
                           " impresso na opção Certidões."));
    // Previews what is in the editor at this moment, saved or not. A certificate can be viewed
    // here, but the preview's print button is disabled for it.
    auto previa = TFormModelo::Criar<TFormVisualizarImpressao>(this);
    previa->Carregar(txtDocumento->Guardar());
    previa->Imprimir->setEnabled(!ModoCertidao);
    previa->exec();
}

void TFormCadastrarDocumentoProcesso_0::FormClose(TCloseAction& Action) {
    if (txtDocumento->Modificado()) {
        const Resposta r = MessageDlg(QStringLiteral("Salvar o Documento Atual?"),
                                      TipoMensagem::Confirmacao, Botoes::SimNaoCancelar);
        if (r == Resposta::Cancelar) {
            // Returning here skips the base class's close, so the form stays open with the changes
            // still marked as unsaved.
            Action = TCloseAction::caNone;
            return;
        }
        txtDocumento->SetModificado(false);
        if (r == Resposta::Sim) SalvarClick();
    }
    TFormModelo::FormClose(Action);
}
