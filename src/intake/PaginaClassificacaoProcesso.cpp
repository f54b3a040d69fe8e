#include "intake/PaginaClassificacaoProcesso.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <exception>

#include "framework/ControlesDados.h"
#include "framework/EventosControles.h"
#include "framework/Sessao.h"
#include "intake/ArvoreClasses.h"
#include "intake/PesquisaClasse.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace {

// The competences that the district's cases carry.
const QString kSqlCompetenciasComarca = QStringLiteral(
    "select distinct p.intCompetenciaId"
    "  from tblProcesso p"
    "  join tblCompetencia c on c.intCompetenciaId = p.intCompetenciaId"
    " where p.intMunicipioComarcaId = :intMunicipioComarcaId and p.intCompetenciaId is not null"
    " order by p.intCompetenciaId");

const QString kSqlSalvarClassificacao = QStringLiteral(
    "update tblProcesso set intCompetenciaId = :intCompetenciaId, intClasseCNJId = :intClasseCNJId"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId");

}  // namespace

TPaginaClassificacaoProcesso::TPaginaClassificacaoProcesso(QWidget* aba,
                                                           std::function<TArvoreClasses*()> arvore)
    : QObject(aba), arvore_(std::move(arvore)) {
    auto* coluna = new QVBoxLayout(aba);

    gbCompetencia = new QGroupBox(QStringLiteral(" Selecione uma Competência "), aba);
    gbCompetencia->setObjectName(QStringLiteral("gbCompetencia"));
    auto* linha = new QHBoxLayout(gbCompetencia);
    intCompetenciaId = new TwwDBEdit(gbCompetencia, QStringLiteral("intCompetenciaId"));
    intCompetenciaId->setFixedWidth(60);
    strCompetencia = new TwwDBLookupCombo(gbCompetencia, QStringLiteral("strCompetencia"));
    strCompetencia->LookupField = QStringLiteral("intCompetenciaId");
    strCompetencia->Selected = {QStringLiteral("strCompetencia\t80\tCompetencia")};
    strCompetencia->setMinimumWidth(300);
    strCompetencia->view()->setMinimumWidth(550);
    linha->addWidget(strCompetencia, 1);
    linha->addWidget(new QLabel(QStringLiteral("Código:"), gbCompetencia));
    linha->addWidget(intCompetenciaId);
    coluna->addWidget(gbCompetencia);

    PesquisaClasse = new TCaixaPesquisaClasse(aba, arvore_);
    PesquisaClasse->Expor(gbPesquisaClasse, strValor, btnPesquisar, rbCodigo, rbTexto, cklPesquisa,
                          btn1, btn2);
    strValor->setPlaceholderText(QStringLiteral("Texto ou valor a pesquisar"));
    cklPesquisa->setToolTip(QStringLiteral("Campos selecionados"));
    // The four fields side by side: one line of the page, not four.
    PesquisaClasse->CamposEmLinha();
    btn1->setText(QStringLiteral("<"));
    btn2->setText(QStringLiteral(">"));
    lblResultado = PesquisaClasse->AcrescentarResultado();
    coluna->addWidget(gbPesquisaClasse);

    auto* corpo = new QHBoxLayout;
    coluna->addLayout(corpo, 1);
    auto* colunaArvore = new QVBoxLayout;
    tv1 = new QTreeWidget(aba);
    tv1->setObjectName(QStringLiteral("tv1"));
    tv1->setHeaderHidden(true);
    lblTotal = new QLabel(aba);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    colunaArvore->addWidget(tv1, 1);
    colunaArvore->addWidget(lblTotal);
    corpo->addLayout(colunaArvore, 3);

    auto* detalhes = new QVBoxLayout;
    memClasseCNJ = new TDBMemo(aba, QStringLiteral("memClasseCNJ"));
    memClasseCNJ->setReadOnly(true);
    memClasseCNJ->setMaximumHeight(44);
    strGlossario = new TDBMemo(aba, QStringLiteral("strGlossario"));
    strGlossario->setReadOnly(true);
    strArtigo = new TEdit(aba, QStringLiteral("strArtigo"));
    strDispositivoLegal = new TEdit(aba, QStringLiteral("strDispositivoLegal"));
    strSigla = new TEdit(aba, QStringLiteral("strSigla"));
    for (TEdit* detalhe : {strArtigo, strDispositivoLegal, strSigla}) detalhe->setReadOnly(true);
    detalhes->addWidget(new QLabel(QStringLiteral("Classe CNJ:"), aba));
    detalhes->addWidget(memClasseCNJ);
    // Caption beside each one-line detail: the page stays short on the clerks' screen.
    auto* linhas = new QFormLayout;
    linhas->addRow(new QLabel(QStringLiteral("Artigo"), aba), strArtigo);
    linhas->addRow(new QLabel(QStringLiteral("Dispositivo legal"), aba), strDispositivoLegal);
    linhas->addRow(new QLabel(QStringLiteral("Sigla:"), aba), strSigla);
    detalhes->addLayout(linhas);
    detalhes->addWidget(new QLabel(QStringLiteral("Glossário:"), aba));
    strGlossario->setMinimumHeight(40);
    detalhes->addWidget(strGlossario, 1);
    corpo->addLayout(detalhes, 2);

    // Beside the competence, where the clerk sees it whatever the tree's length.
    btnSalvarClassificacao =
        new QPushButton(QStringLiteral("Salvar dados da Classificação"), gbCompetencia);
    btnSalvarClassificacao->setObjectName(QStringLiteral("btnSalvarClassificacao"));
    linha->addSpacing(12);
    linha->addWidget(btnSalvarClassificacao);

    connect(strCompetencia, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { strCompetenciaChange(); });
}

void TPaginaClassificacaoProcesso::RegistrarEventos(TEventosControles& eventos) {
    eventos.Registrar({{intCompetenciaId->objectName(), QuandoControle::Tecla,
                        [](QKeyEvent& tecla) {
                            // Digits and backspace only; Enter is swallowed.
                            if (tecla.text().isEmpty()) return false;
                            const QChar caractere = tecla.text().at(0);
                            return !(caractere.isDigit() || caractere == QChar(u'\b'));
                        }},
                       {intCompetenciaId->objectName(), QuandoControle::Sair, [this] {
                            QTimer::singleShot(0, this, [this] { intCompetenciaIdExit(); });
                        }}});
}

QString TPaginaClassificacaoProcesso::FiltroCompetenciasComarca() {
    Query consulta(Sessao().Conexao, kSqlCompetenciasComarca);
    consulta.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    consulta.Open();
    QStringList competencias;
    for (consulta.First(); !consulta.Eof(); consulta.Next())
        competencias.append(QString::number(consulta.FieldByName("intCompetenciaId").AsInteger()));
    if (competencias.isEmpty()) return {};
    return QStringLiteral("intCompetenciaId IN ( ") + competencias.join(QStringLiteral(", ")) +
           QStringLiteral(" )");
}

void TPaginaClassificacaoProcesso::strCompetenciaChange() {
    const QString competencia = strCompetencia->LookupValue();
    if (competencia.toInt() <= 0) return;
    intCompetenciaId->setText(competencia);
    arvore_()->SetCompetencia(competencia.toInt());
    strValor->setFocus();
}

void TPaginaClassificacaoProcesso::intCompetenciaIdExit() {
    const QString codigo = intCompetenciaId->text().trimmed();
    if (codigo.isEmpty()) return;
    if (codigo == strCompetencia->LookupValue()) return;
    QSignalBlocker bloqueio(strCompetencia);
    strCompetencia->SetLookupValue(codigo);
    if (strCompetencia->currentText().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("A competência informada não foi encontrada."));
        return;
    }
    strValor->setFocus();
}

bool TPaginaClassificacaoProcesso::EscolhaCompleta() {
    QTreeWidgetItem* no = tv1->currentItem();
    if (intCompetenciaId->text().trimmed().isEmpty() ||
        memClasseCNJ->toPlainText().trimmed().isEmpty() || !no || !no->isSelected()) {
        MensagemInformacao(
            QStringLiteral("Selecione uma Competência e uma Classe para o processo."));
        strCompetencia->setFocus();
        return false;
    }
    if (strCompetencia->LookupValue().isEmpty()) {
        MensagemInformacao(
            QStringLiteral("Informe a competencia do processo. Competência não pode ser nula."));
        strCompetencia->setFocus();
        return false;
    }
    return true;
}

void TPaginaClassificacaoProcesso::Gravar(int processoId) {
    try {
        Query salvar(Sessao().Conexao, kSqlSalvarClassificacao);
        salvar.ParamByName("intCompetenciaId") = intCompetenciaId->text().trimmed().toInt();
        salvar.ParamByName("intClasseCNJId") = TArvoreClasses::EstadoDoNo(tv1->currentItem());
        salvar.ParamByName("intProcessoId") = processoId;
        salvar.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        salvar.ExecSQL();
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
        return;
    }
    gbCompetencia->setEnabled(false);
    MensagemInformacao(QStringLiteral("Operação feita com sucesso"));
}
