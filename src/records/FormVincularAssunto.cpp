/*
 * Keeps the ordered subjects of a case: one tab lists them and moves them up or down, the other
 * offers a subject tree with search, details and linking. FormCreate builds the tree from a local
 * data file through TArvoreAssuntos, which writes straight into the form's labels and text boxes.
 * The case's own list comes from the database through LerAssuntos, at each showing and again after
 * each link or move. Linking and moving are done by database functions, and the screen follows
 * their answer. Searching and saving both use arvore_, so FormCreate has to run first.
 */
#include "records/FormVincularAssunto.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "admin/ArvoreAssuntos.h"
#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/Sessao.h"
#include "framework/dmXML.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "records/VincularAssuntoRegras.h"

namespace {

// The case's subjects in their order.
const QString kSqlProcessoAssunto = QStringLiteral(
    "select intOrdem, FDescricaoAssuntoCNJ(intAssuntoId) as strProcessoAssunto, intAssuntoId,"
    "       intProcessoAssuntoId"
    "  from tblProcessoAssunto"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId"
    " order by intOrdem");

// How many times the case has the subject.
const QString kSqlAssuntoVinculado = QStringLiteral(
    "select count(*) from tblProcessoAssunto"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and intAssuntoId = :intAssuntoId");

// Answers with a row whose erro and MSG columns SalvarClick reads; an erro other than 0 means the
// subject was not accepted.
const QString kSqlCadastrarProcessoAssunto = QStringLiteral(
    "select * from sp_CadastrarProcessoAssunto(:intProcessoId, :intMunicipioComarcaId,"
    " :intAssuntoId, :strProcessoAssunto, :intusuarioid)");

// Swaps a subject with its neighbour under the lock of the case's subjects.
const QString kSqlMoverProcessoAssunto = QStringLiteral(
    "select fnMoverProcessoAssunto(:intProcessoId, :intMunicipioComarcaId, :intOrdem, :intPasso)"
    " as intOrdem");

const QString kPerguntaMais =
    QStringLiteral("Assunto vinculado com sucesso. Deseja vincular mais um assunto?");

}  // namespace

TFormVincularAssunto::TFormVincularAssunto(QWidget* dono) : TFormBasicoProcesso(dono) {
    Titulo->setText(QStringLiteral("Vincular Assunto ao Processo"));
    resize(900, 680);
    // Only builds the widgets and their connections. The tree is filled in FormCreate and the
    // case's list in FormShow.
    CriarControles();
}

TFormVincularAssunto::~TFormVincularAssunto() = default;

void TFormVincularAssunto::CriarControles() {
    Apagar->hide();
    Imprimir->hide();
    // The qualified name reaches the member declared by TFormBasico even if a class in between has
    // one of the same name.
    TFormBasico::Localizar->hide();
    SqlPrincipal->Tag = 1;
    qryProcessoAssunto = new TADOQuery(this, QStringLiteral("qryProcessoAssunto"), Sessao().Conexao,
                                       kSqlProcessoAssunto);
    // The same mark the article form puts on lists it opens itself. This query needs the case and
    // the district, which LerAssuntos sets before opening it.
    qryProcessoAssunto->Tag = 1;

    auto* layout = new QVBoxLayout(AreaCliente);
    PageControl1 = NovasAbas(AreaCliente, QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);

    // ---- the linked subjects
    tsVinculados = NovaAba(PageControl1, QStringLiteral("tsVinculados"),
                           QStringLiteral("Assuntos Já Vinculados"));
    auto* vinculados = new QHBoxLayout(tsVinculados);
    grdAssuntos = new TwwDBGrid(tsVinculados, QStringLiteral("grdAssuntos"));
    // The query also returns the subject's id and the link's key; they are left out of the grid
    // because only order and description help the user.
    grdAssuntos->SetSelected(
        {QStringLiteral("intOrdem\t6\tOrdem"), QStringLiteral("strProcessoAssunto\t70\tAssunto")});
    grdAssuntos->SetDataSource(
        new TDataSource(this, QStringLiteral("dsProcessoAssunto"), qryProcessoAssunto));
    vinculados->addWidget(grdAssuntos, 1);
    auto* botoes = new QVBoxLayout;
    btnUp = BotaoTexto(tsVinculados, QStringLiteral("btnUp"), QStringLiteral("▲"));
    btnUp->setToolTip(QStringLiteral("Subir um nível."));
    btnDown = BotaoTexto(tsVinculados, QStringLiteral("btnDown"), QStringLiteral("▼"));
    btnDown->setToolTip(QStringLiteral("Descer um nível."));
    BitBtn2 = BotaoTexto(tsVinculados, QStringLiteral("BitBtn2"), QStringLiteral("Remover"));
    BitBtn2->setEnabled(false);
    BitBtn2->hide();
    botoes->addWidget(btnUp);
    botoes->addWidget(btnDown);
    botoes->addStretch(1);
    vinculados->addLayout(botoes);

    // ---- the tree and the search
    tsVincular = NovaAba(PageControl1, QStringLiteral("tsVincular"), QStringLiteral("Vincular"));
    auto* vincular = new QGridLayout(tsVincular);
    tvAssuntos = new QTreeWidget(tsVincular);
    tvAssuntos->setObjectName(QStringLiteral("tvAssuntos"));
    // The tree spans six rows of the first column, while details and search sit in rows 0 and 1 of
    // the second. The stretch factors below share the width about 3 to 2, so 1000 pixels give
    // roughly 600 and 400.
    vincular->addWidget(tvAssuntos, 0, 0, 6, 1);
    vincular->setColumnStretch(0, 3);
    vincular->setColumnStretch(1, 2);

    auto* detalhes = new QGridLayout;
    mmAssunto = new QPlainTextEdit(tsVincular);
    mmAssunto->setObjectName(QStringLiteral("mmAssunto"));
    mmAssunto->setReadOnly(true);
    mmAssunto->setProperty("Tag", 1);
    mmGlossario = new QPlainTextEdit(tsVincular);
    mmGlossario->setObjectName(QStringLiteral("mmGlossario"));
    // The tree takes the height; the details need a few lines each.
    for (QPlainTextEdit* memo : {mmAssunto, mmGlossario})
        memo->setMaximumHeight(memo->fontMetrics().lineSpacing() * 4 + 12);
    edtArtigo = new QLineEdit(tsVincular);
    edtArtigo->setObjectName(QStringLiteral("edtArtigo"));
    edtDispositivoLegal = new QLineEdit(tsVincular);
    edtDispositivoLegal->setObjectName(QStringLiteral("edtDispositivoLegal"));
    detalhes->addWidget(
        Rotulo(tsVincular, QStringLiteral("lblAssunto"), QStringLiteral("Assunto:")), 0, 0);
    detalhes->addWidget(mmAssunto, 1, 0, 1, 2);
    detalhes->addWidget(
        Rotulo(tsVincular, QStringLiteral("lblGlossario"), QStringLiteral("Glossário:")), 2, 0);
    detalhes->addWidget(mmGlossario, 3, 0, 1, 2);
    detalhes->addWidget(Rotulo(tsVincular, QStringLiteral("lblArtigo"), QStringLiteral("Artigo")),
                        4, 0);
    detalhes->addWidget(edtArtigo, 4, 1);
    detalhes->addWidget(
        Rotulo(tsVincular, QStringLiteral("lblDispositivo"), QStringLiteral("Dispositivo legal")),
        5, 0);
    detalhes->addWidget(edtDispositivoLegal, 5, 1);
    lblTotal = Rotulo(tsVincular, QStringLiteral("lblTotal"), QString());
    detalhes->addWidget(lblTotal, 6, 0, 1, 2);
    vincular->addLayout(detalhes, 0, 1);

    gbPesquisa = new QGroupBox(QStringLiteral("Pesquisa"), tsVincular);
    gbPesquisa->setObjectName(QStringLiteral("gbPesquisa"));
    auto* pesquisa = new QGridLayout(gbPesquisa);
    strValorAssunto = new QLineEdit(gbPesquisa);
    strValorAssunto->setObjectName(QStringLiteral("strValorAssunto"));
    strValorAssunto->setPlaceholderText(QStringLiteral("Digite aqui"));
    btnPesquisar =
        BotaoTexto(gbPesquisa, QStringLiteral("btnPesquisar"), QStringLiteral("Pesquisar"));
    btn1 = BotaoTexto(gbPesquisa, QStringLiteral("btn1"), QStringLiteral("<<"));
    btn2 = BotaoTexto(gbPesquisa, QStringLiteral("btn2"), QStringLiteral(">>"));
    lblItem = Rotulo(gbPesquisa, QStringLiteral("lblItem"), QString());
    rbCodigo = new QRadioButton(QStringLiteral("Código"), gbPesquisa);
    rbCodigo->setObjectName(QStringLiteral("rbCodigo"));
    rbTexto = new QRadioButton(QStringLiteral("Texto"), gbPesquisa);
    rbTexto->setObjectName(QStringLiteral("rbTexto"));
    rbTexto->setChecked(true);
    pesquisa->addWidget(strValorAssunto, 0, 0, 1, 2);
    pesquisa->addWidget(btnPesquisar, 0, 2);
    pesquisa->addWidget(btn1, 0, 3);
    pesquisa->addWidget(btn2, 0, 4);
    pesquisa->addWidget(lblItem, 1, 0, 1, 5);
    pesquisa->addWidget(rbCodigo, 2, 0);
    pesquisa->addWidget(rbTexto, 2, 1);
    gbCampos = new QGroupBox(QStringLiteral("Campos selecionados"), gbPesquisa);
    gbCampos->setObjectName(QStringLiteral("gbCampos"));
    lstCampos = new QListWidget(gbCampos);
    lstCampos->setObjectName(QStringLiteral("lstCampos"));
    // The order of these entries matters: btnPesquisarClick reads the check marks by position, 0
    // to 3, and passes them to PesquisarTexto in that order. A new field has to be added in both
    // places.
    for (const QString& campo :
         {QStringLiteral("Assunto"), QStringLiteral("Artigo"), QStringLiteral("Dispositivo legal"),
          QStringLiteral("Termo do glossário")}) {
        auto* item = new QListWidgetItem(campo, lstCampos);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    // Measured once the items exist, since an empty list has no row height to give. With rows of
    // 20 pixels and a frame of 1 the limit is 20 * 4 + 2 * 1 + 4 = 86. The 4 in the product is the
    // number of fields.
    lstCampos->setMaximumHeight(lstCampos->sizeHintForRow(0) * 4 + 2 * lstCampos->frameWidth() + 4);
    (new QVBoxLayout(gbCampos))->addWidget(lstCampos);
    pesquisa->addWidget(gbCampos, 3, 0, 1, 5);
    vincular->addWidget(gbPesquisa, 1, 1);

    connect(btnUp, &QPushButton::clicked, this, [this] { btnUpClick(); });
    connect(btnDown, &QPushButton::clicked, this, [this] { btnDownClick(); });
    connect(btnPesquisar, &QPushButton::clicked, this, [this] { btnPesquisarClick(); });
    connect(btn1, &QPushButton::clicked, this, [this] { btn1Click(); });
    connect(btn2, &QPushButton::clicked, this, [this] { btn2Click(); });
    // clicked comes from the user's click and not from setChecked. Code that selects a radio
    // button itself must therefore call MostrarOpcoesPesquisa too, as FormShow and SalvarClick do.
    connect(rbCodigo, &QRadioButton::clicked, this, [this] { rbCodigoClick(); });
    connect(rbTexto, &QRadioButton::clicked, this, [this] { rbTextoClick(); });

    Eventos->Registrar(
        EventoControle(QStringLiteral("strValorAssunto"), QuandoControle::Tecla,
                       AcaoTecla([this](QKeyEvent& tecla) {
                           // Return true means the key is dealt with and goes no further. Enter,
                           // on the main keys or the keypad, starts the search as the button does.
                           if (tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) {
                               btnPesquisarClick();
                               return true;
                           }
                           const QString texto = tecla.text();
                           // Holds back characters that cannot be part of a code, and only while
                           // searching by code. Keys without a printable character, such as
                           // Backspace or the arrows, fail the isPrint test and reach the box as
                           // usual.
                           return rbCodigo->isChecked() && texto.size() == 1 &&
                                  texto.at(0).isPrint() && !CaractereAceitoNoCodigo(texto.at(0));
                       })));
}

// ---------------------------------------------------------------- creation and show

void TFormVincularAssunto::FormCreate() {
    TFormBasicoProcesso::FormCreate();
    // dmXML may give no cache. The data set then gets neither file name nor integrity check, but
    // the tree object is still created, so arvore_ is set for the other methods.
    if (TdmXML* cache = dmXML()) {
        cdsAssuntoCNJ.FileName = cache->CaminhoArquivo(cache->cdsXMLAssuntoCNJ);
        // Hooked up before the data set is handed to the tree, so the check is in place by the
        // first opening. The lambda keeps the plain cache pointer, so the cache must live as long
        // as the data set can still be opened.
        cdsAssuntoCNJ.BeforeOpen = [cache](DataSetMemoria& dados) {
            return cache->VerificarIntegridade(dados);
        };
    }
    arvore_ = new TArvoreAssuntos(this);
    // The tree object is told which widgets to write to before it gets its data. MontarArvore
    // comes last because it needs the tree widget, the outputs and the data set all in place.
    arvore_->LigarArvore(tvAssuntos);
    arvore_->LabelTotal = lblTotal;
    arvore_->LabelResultado = lblItem;
    arvore_->MemoAssunto = mmAssunto;
    arvore_->MemoGlossario = mmGlossario;
    arvore_->EditArtigo = edtArtigo;
    arvore_->EditDispositivoLegal = edtDispositivoLegal;
    arvore_->LigarDataSet(&cdsAssuntoCNJ);
    arvore_->MontarArvore();
}

void TFormVincularAssunto::FormShow() {
    TFormBasicoProcesso::FormShow();
    // F5 switches to another case whoever opened the form.
    BolEscolherProcesso->setChecked(true);
    // No order is passed, so the cursor stays where opening the list puts it.
    LerAssuntos();
    rbTexto->setChecked(true);
    // Needed next to setChecked, which does not fire clicked: it shows the field box, ticks all
    // four fields and puts the focus in the search box.
    MostrarOpcoesPesquisa(true);
}

void TFormVincularAssunto::LerAssuntos(int ordemAtual) {
    // The query is closed so that it runs again with the present case, which may have changed
    // since the last read.
    qryProcessoAssunto->Close();
    qryProcessoAssunto->ParamByName("intProcessoId") = ProcessoId();
    qryProcessoAssunto->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    qryProcessoAssunto->Open();
    // Puts the cursor back on the subject at the given order. Mover uses this so that the moved
    // subject stays current and can be moved again with the next click.
    if (ordemAtual > 0) qryProcessoAssunto->Locate(u"intOrdem", ordemAtual);
}

void TFormVincularAssunto::InserirClick() {
    // A new link starts with finding a subject, so no record is begun here. The tab is switched
    // first, so the search box is visible when it gets the focus.
    PageControl1->setCurrentWidget(tsVincular);
    strValorAssunto->setFocus();
}

// ---------------------------------------------------------------- search

void TFormVincularAssunto::MostrarOpcoesPesquisa(bool mostrar) {
    // The fields apply to a text search alone, so a code search hides them and removes the ticks.
    // Going back to text ticks all four again, and an earlier choice of fields is not remembered.
    gbCampos->setVisible(mostrar);
    for (int i = 0; i < lstCampos->count(); ++i)
        lstCampos->item(i)->setCheckState(mostrar ? Qt::Checked : Qt::Unchecked);
    strValorAssunto->setFocus();
}

void TFormVincularAssunto::rbCodigoClick() {
    MostrarOpcoesPesquisa(false);
}

void TFormVincularAssunto::rbTextoClick() {
    MostrarOpcoesPesquisa(true);
}

void TFormVincularAssunto::Pesquisar(const std::function<void()>& busca) {
    // Shared by the search and its two step buttons, so an error raised by the tree becomes a
    // message in one place. Only ErroArvoreAssuntos is caught; anything else passes on to the
    // caller.
    try {
        busca();
    } catch (const ErroArvoreAssuntos& erro) {
        MensagemErro(erro.mensagem());
    }
}

void TFormVincularAssunto::btnPesquisarClick() {
    Pesquisar([this] {
        // The two modes take different input: a code goes through CodigoDaPesquisa first, while
        // text is passed as typed, with the fields to look in.
        if (rbCodigo->isChecked()) {
            arvore_->PesquisarCodigo(CodigoDaPesquisa(strValorAssunto->text()));
        } else {
            const auto marcado = [this](int i) {
                return lstCampos->item(i)->checkState() == Qt::Checked;
            };
            // Positions 0 to 3 are subject, article, legal provision and glossary term, as filled
            // in CriarControles.
            arvore_->PesquisarTexto(strValorAssunto->text(), marcado(0), marcado(1), marcado(2),
                                    marcado(3));
        }
        // Serves both kinds of search, and is skipped when the search throws, so the details on
        // screen then stay as they were.
        arvore_->MostrarDetalhesAssunto();
    });
}

void TFormVincularAssunto::btn1Click() {
    Pesquisar([this] { arvore_->Anterior(); });
}

void TFormVincularAssunto::btn2Click() {
    Pesquisar([this] { arvore_->Proximo(); });
}

// ---------------------------------------------------------------- save

void TFormVincularAssunto::SalvarClick() {
    TSessao& sessao = Sessao();
    // There may be no current item, so the child test below checks the pointer first.
    const QTreeWidgetItem* no = tvAssuntos->currentItem();
    DadosVinculoAssunto dados;
    // An id of 0 stands for no subject selected. The facts are gathered in one structure, so the
    // decision itself is left to RecusaVinculoAssunto.
    dados.AssuntoId = arvore_->AssuntoSelecionado();
    dados.TemFilhos = no && no->childCount() > 0;
    // Without a subject there is nothing to count, so the database is asked only when an id is
    // known.
    if (dados.AssuntoId != 0) {
        Query vinculado(sessao.Conexao, kSqlAssuntoVinculado);
        vinculado.ParamByName("intProcessoId") = ProcessoId();
        vinculado.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        vinculado.ParamByName("intAssuntoId") = dados.AssuntoId;
        vinculado.Open();
        dados.JaVinculados = vinculado.Fields(0).AsInteger();
    }
    if (const std::optional<Recusa> recusa = RecusaVinculoAssunto(dados)) {
        MostrarMensagemRecusa(*recusa);
        return;
    }

    Query vincular(sessao.Conexao, kSqlCadastrarProcessoAssunto);
    vincular.ParamByName("intProcessoId") = ProcessoId();
    vincular.ParamByName("intMunicipioComarcaId") = intMunicipioComarcaId->text().toInt();
    vincular.ParamByName("intAssuntoId") = dados.AssuntoId;
    // This reads the current item directly, so a save without one must already have ended at the
    // refusal above.
    vincular.ParamByName("strProcessoAssunto") = no->text(0);
    vincular.ParamByName("intusuarioid") = sessao.UsuarioId;
    const RespostaProcedimento resposta = ChamarProcedimento(vincular, {"erro", "MSG"});
    // Two outcomes are kept apart. A call that failed reports the failure and leaves the form open
    // for another try; a call that worked but answered with an erro other than 0 shows the
    // function's message and closes the form.
    if (resposta.falhou) {
        MostrarFalha(resposta.falha);
        return;
    }
    if (resposta.erro != 0) {
        ShowMessage(resposta.mensagem);
        close();
        return;
    }
    // Read before the question, so the new subject is already in the list whichever answer
    // follows.
    LerAssuntos();
    if (MessageDlg(kPerguntaMais, TipoMensagem::Confirmacao, Botoes::SimNao) != Resposta::Sim) {
        close();
        return;
    }
    // Reached when the user wants another subject: the old details are emptied and the search
    // returns to text mode, with all fields ticked and the focus in the search box.
    mmGlossario->clear();
    edtArtigo->clear();
    edtDispositivoLegal->clear();
    rbTexto->setChecked(true);
    MostrarOpcoesPesquisa(true);
}

// ---------------------------------------------------------------- moving

void TFormVincularAssunto::Mover(int passo) {
    // With no subjects there is no current row to take an order from.
    if (qryProcessoAssunto->IsEmpty()) return;
    const int ordem = qryProcessoAssunto->FieldByName("intOrdem").AsInteger();
    // OrdemMovida works out the place after the step within the number of subjects. The same place
    // means there is nowhere to go, as for the first subject moved up, so the database is not
    // called.
    if (OrdemMovida(ordem, qryProcessoAssunto->RecordCount(), passo) == ordem) return;
    TSessao& sessao = Sessao();
    Query mover(sessao.Conexao, kSqlMoverProcessoAssunto);
    mover.ParamByName("intProcessoId") = ProcessoId();
    mover.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    mover.ParamByName("intOrdem") = ordem;
    mover.ParamByName("intPasso") = passo;
    try {
        // A failed move shows the reason and returns before the reread, so the list and its
        // current row stay untouched.
        mover.Open();
    } catch (const std::exception& falha) {
        MensagemErro(MensagemDaExcecao(falha));
        return;
    }
    // The order to return to is the one the database answers with, not a local sum. Moving the
    // subject at order 3 up sends 3 and -1; an answer of 2 makes LerAssuntos stop on order 2,
    // where the subject now is.
    LerAssuntos(mover.Fields(0).AsInteger());
}

void TFormVincularAssunto::btnUpClick() {
    // The list is sorted by rising intOrdem, so a step of -1 moves the subject towards the top.
    Mover(-1);
}

void TFormVincularAssunto::btnDownClick() {
    // A step of 1 raises the order, which places the subject one row lower.
    Mover(1);
}
