#include "intake/FormListarClasseCNJ.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "framework/ArvoreClasses.h"
#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/GeometriaJanela.h"
#include "framework/PesquisaClasse.h"
#include "framework/Sessao.h"
#include "framework/dmXML.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

const QString kSqlCompetencias = QStringLiteral(
    "select intCompetenciaId, strCompetencia from tblCompetencia order by strCompetencia");

QLineEdit* Detalhe(QWidget* pai, const char* nome) {
    auto* edit = new QLineEdit(pai);
    edit->setObjectName(QString::fromLatin1(nome));
    edit->setReadOnly(true);
    return edit;
}

}  // namespace

TFormListarClasseCNJ::TFormListarClasseCNJ(QWidget* dono) : TFormModelo(dono) {
    setObjectName(QStringLiteral("FormListarClasseCNJ"));
    setWindowTitle(QStringLiteral("Lista de Classes CNJ"));
    Titulo->setText(QStringLiteral("Lista de Classes CNJ"));
    btnSelecionar =
        NovoBotao(ToolBar2, QStringLiteral("btnSelecionar"), QStringLiteral("&Selecionar (F11)"));
    connect(btnSelecionar, &QToolButton::clicked, this, [this] { btnSelecionarClick(); });
    arvore_ = std::make_unique<TArvoreClasses>(Sessao().Conexao);
    lblCompetencia = Rotulo(AreaCliente, QStringLiteral("lblCompetencia"), QString());
    ArvoreClasseCNJ = new QTreeWidget(AreaCliente);
    ArvoreClasseCNJ->setObjectName(QStringLiteral("ArvoreClasseCNJ"));
    ArvoreClasseCNJ->setHeaderHidden(true);
    connect(ArvoreClasseCNJ, &QTreeWidget::itemDoubleClicked, this,
            [this] { ArvoreClasseCNJDblClick(); });
    gbPesquisa = new TCaixaPesquisaClasse(AreaCliente, [this] { return arvore_.get(); });
    strDispositivoLegal = Detalhe(AreaCliente, "strDispositivoLegal");
    strArtigo = Detalhe(AreaCliente, "strArtigo");
    strSigla = Detalhe(AreaCliente, "strSigla");
    strGlossario = new QPlainTextEdit(AreaCliente);
    strGlossario->setObjectName(QStringLiteral("strGlossario"));
    strGlossario->setReadOnly(true);
    memClasseCNJ = new QPlainTextEdit(AreaCliente);
    memClasseCNJ->setObjectName(QStringLiteral("memClasseCNJ"));
    memClasseCNJ->setReadOnly(true);

    auto* grade = new QGridLayout(AreaCliente);
    grade->addWidget(lblCompetencia, 0, 0, 1, 2);
    grade->addWidget(gbPesquisa, 1, 0, 1, 2);
    grade->addWidget(ArvoreClasseCNJ, 2, 0, 9, 1);
    const struct {
        const char* rotulo;
        QWidget* controle;
    } detalhes[] = {{"Classe", memClasseCNJ},
                    {"Dispositivo Legal", strDispositivoLegal},
                    {"Artigo", strArtigo},
                    {"Sigla", strSigla},
                    {"Glossário", strGlossario}};
    int linha = 2;
    for (const auto& d : detalhes) {
        grade->addWidget(new QLabel(QString::fromUtf8(d.rotulo), AreaCliente), linha++, 1);
        grade->addWidget(d.controle, linha++, 1);
    }
    grade->setColumnStretch(0, 3);
    grade->setColumnStretch(1, 2);
    resize(860, 560);
}

TFormListarClasseCNJ::~TFormListarClasseCNJ() = default;

void TFormListarClasseCNJ::FormCreate() {
    TFormModelo::FormCreate();
    if (TdmXML* cache = dmXML()) {
        cdsXMLClasseCNJ.FileName = cache->CaminhoArquivo(cache->cdsXMLCompetenciaClasse);
        cdsXMLClasseCNJ.BeforeOpen = [cache](DataSetMemoria& dados) {
            return cache->VerificarIntegridade(dados);
        };
    }
    arvore_->ComarcaId = Sessao().ComarcaId;
    arvore_->LigarArvore(ArvoreClasseCNJ);
    arvore_->LigarDetalhes(gbPesquisa->AcrescentarResultado(), nullptr, memClasseCNJ, strGlossario,
                           strArtigo, strDispositivoLegal, strSigla);
    arvore_->LigarDataSet(&cdsXMLClasseCNJ);
    arvore_->OnClasseSelecionada = [this](QTreeWidget*) { ArvoreClasseCNJClick(); };
}

void TFormListarClasseCNJ::FormShow() {
    TFormModelo::FormShow();
    if (Competencia > 0) arvore_->SetCompetencia(Competencia);
    gbPesquisa->strValor->setFocus();
}

void TFormListarClasseCNJ::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    if (Key == Qt::Key_F11 && btnSelecionar->isEnabled()) {
        Key = 0;
        btnSelecionarClick();
        return;
    }
    TFormModelo::FormKeyDown(Key, Shift);
}

// A leaf is a class to choose; a node with children shows nothing.
void TFormListarClasseCNJ::ArvoreClasseCNJClick() {
    if (arvore_->ClasseValidaSelecionada()) {
        ClasseSelecionada =
            QString::number(TArvoreClasses::EstadoDoNo(ArvoreClasseCNJ->currentItem()));
        arvore_->MostrarDetalhesClasse();
    } else {
        for (QLineEdit* e : {strDispositivoLegal, strArtigo, strSigla}) e->clear();
        strGlossario->clear();
        memClasseCNJ->clear();
    }
}

void TFormListarClasseCNJ::ArvoreClasseCNJDblClick() {
    if (btnSelecionar->isEnabled()) btnSelecionarClick();
}

void TFormListarClasseCNJ::btnSelecionarClick() {
    Selecionado = true;
    Close();
}

// ---------------------------------------------------------------- the competence chooser

TFormEscolherCompetencia::TFormEscolherCompetencia(QWidget* dono) : QDialog(dono) {
    setObjectName(QStringLiteral("FormEscolherCompetencia"));
    setWindowTitle(QStringLiteral("Escolher Competência"));
    edtCodigo = new QLineEdit(this);
    edtCodigo->setObjectName(QStringLiteral("edtCodigo"));
    edtCodigo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtCodigo));
    connect(edtCodigo, &QLineEdit::editingFinished, this, [this] { edtCodigoExit(); });
    intCompetenciaId = new TwwDBLookupCombo(this, QStringLiteral("intCompetenciaId"));
    intCompetenciaId->LookupField = QStringLiteral("intCompetenciaId");
    connect(intCompetenciaId, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { intCompetenciaIdCloseUp(); });
    btnListar = BotaoTexto(this, QStringLiteral("btnListar"), QStringLiteral("&Listar"));
    btnCancelar = BotaoTexto(this, QStringLiteral("btnCancelar"), QStringLiteral("&Cancelar"));
    connect(btnListar, &QPushButton::clicked, this, [this] { btnListarClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* grade = new QGridLayout;
    grade->addWidget(new QLabel(QStringLiteral("Código:"), this), 0, 0);
    grade->addWidget(edtCodigo, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Competência:"), this), 1, 0);
    grade->addWidget(intCompetenciaId, 1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton* b : {btnListar, btnCancelar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    auto* corpo = new QVBoxLayout(this);
    corpo->addLayout(grade);
    corpo->addLayout(botoes);
    resize(420, 140);
    new TGeometriaJanela(this);
}

void TFormEscolherCompetencia::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    FormShow();
}

void TFormEscolherCompetencia::FormShow() {
    Query competencias(Sessao().Conexao, kSqlCompetencias);
    competencias.Open();
    intCompetenciaId->DefinirConsulta(competencias);
}

void TFormEscolherCompetencia::edtCodigoExit() {
    if (edtCodigo->text().trimmed().isEmpty()) return;
    intCompetenciaId->SetLookupValue(edtCodigo->text().trimmed());
}

void TFormEscolherCompetencia::intCompetenciaIdCloseUp() {
    edtCodigo->setText(intCompetenciaId->LookupValue());
    intCompetenciaId->setStyleSheet(QString());
}

void TFormEscolherCompetencia::btnListarClick() {
    if (edtCodigo->text().trimmed().isEmpty() ||
        intCompetenciaId->currentText().trimmed().isEmpty() ||
        intCompetenciaId->LookupValue().trimmed().isEmpty() ||
        intCompetenciaId->currentIndex() < 0) {
        ShowMessage(QStringLiteral("Você deve selecionar uma competência !"));
        intCompetenciaId->setStyleSheet(QStringLiteral("background-color: #87CEEB"));
        return;
    }
    auto classes = TFormModelo::Criar<TFormListarClasseCNJ>(this);
    classes->Competencia = intCompetenciaId->LookupValue().toInt();
    classes->btnSelecionar->setEnabled(false);
    classes->lblCompetencia->setText(intCompetenciaId->currentText());
    classes->exec();
}
