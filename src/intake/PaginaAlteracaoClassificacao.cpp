#include "intake/PaginaAlteracaoClassificacao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/Sessao.h"
#include "framework/dmXML.h"
#include "intake/ArvoreClasses.h"
#include "intake/PesquisaClasse.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

const QString kSqlCompetencia = QStringLiteral(
    "select strCompetencia from tblCompetencia where intCompetenciaId = :intCompetenciaId");

// The competences the district's cases already have: the list offers those.
const QString kSqlCompetenciasDaComarca = QStringLiteral(
    "select distinct intCompetenciaId from tblProcesso"
    " where intMunicipioComarcaId = :intMunicipioComarcaId and intCompetenciaId is not null"
    " order by intCompetenciaId");

}  // namespace

TPaginaAlteracaoClassificacao::TPaginaAlteracaoClassificacao(
    QWidget* aba, std::function<TArvoreClasses*()> arvore)
    : QObject(aba), arvore_(std::move(arvore)) {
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
    auto* linha = new QHBoxLayout;
    linha->setSpacing(4);
    colunaCnj->addLayout(linha);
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
    PesquisaClasse = new TCaixaPesquisaClasse(cnj, arvore_);
    colunaCnj->addWidget(PesquisaClasse);

    auto* corpo = new QHBoxLayout;
    colunaCnj->addLayout(corpo, 1);
    auto* colunaArvore = new QVBoxLayout;
    tv1 = new QTreeWidget(cnj);
    tv1->setObjectName(QStringLiteral("tv1"));
    tv1->setHeaderHidden(true);
    lblResultado = Rotulo(cnj, QStringLiteral("lblResultado"), {});
    lblTotal = Rotulo(cnj, QStringLiteral("lblTotal"), {});
    colunaArvore->addWidget(tv1, 1);
    colunaArvore->addWidget(lblResultado);
    colunaArvore->addWidget(lblTotal);
    corpo->addLayout(colunaArvore, 3);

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

    connect(strCompetencia, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { strCompetenciaChange(); });
}

void TPaginaAlteracaoClassificacao::LigarArvore(TArvoreClasses& arvore, DataSetMemoria& classes) {
    arvore.LigarArvore(tv1);
    arvore.LigarDataSet(&classes);
    arvore.LigarDetalhes(lblResultado, lblTotal, memClasseCNJ, strGlossario, strArtigo,
                         strDispositivoLegal, strSigla);
}

void TPaginaAlteracaoClassificacao::OferecerCompetenciasDaComarca(TdmXML& cache) {
    TSessao& sessao = Sessao();
    Query competencias(sessao.Conexao, kSqlCompetenciasDaComarca);
    competencias.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    competencias.Open();
    QStringList ids;
    for (competencias.First(); !competencias.Eof(); competencias.Next())
        ids << competencias.FieldByName(u"intCompetenciaId").AsString();
    cache.FiltrarLookup(strCompetencia, cache.cdsXMLCompetencia,
                        ids.isEmpty() ? QString()
                                      : QStringLiteral("intCompetenciaId IN ( ") +
                                            ids.join(QStringLiteral(", ")) + QStringLiteral(" )"));
}

void TPaginaAlteracaoClassificacao::MostrarClassificacaoAntiga(const QString& natureza,
                                                               const QString& tipoAcao,
                                                               const QString& descricaoTipoAcao,
                                                               const QString& procedimento) {
    lblNatureza->setText(natureza);
    lblTipoAcao->setText(tipoAcao);
    lblDescricaoTipoAcao->setText(descricaoTipoAcao);
    lblProcedimento->setText(procedimento);
}

void TPaginaAlteracaoClassificacao::strCompetenciaChange() {
    const int competencia = strCompetencia->LookupValue().trimmed().toInt();
    if (competencia <= 0) return;
    intCompetenciaId->setText(QString::number(competencia));
    PesquisaClasse->strValor->clear();
    try {
        if (TArvoreClasses* arvore = arvore_()) arvore->SetCompetencia(competencia);
    } catch (const ErroArvoreClasses& erro) {
        MensagemErro(erro.mensagem());
    }
}

void TPaginaAlteracaoClassificacao::intCompetenciaIdExit() {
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
