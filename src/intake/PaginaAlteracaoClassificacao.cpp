/*
 * Adds to the shared class selection what the alteration needs: the old classification in labels,
 * a reason for the change and a competence list narrowed to the district. The competence has two
 * controls, a code edit and a list. A choice in the list is written to the edit and moves the
 * class tree, while a typed code is checked in the database before it is given to the list. The
 * tree controller is fetched through a getter at each use, so it may still be absent when the page
 * is built.
 */
#include "intake/PaginaAlteracaoClassificacao.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "framework/ArvoreClasses.h"
#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/PesquisaClasse.h"
#include "framework/Sessao.h"
#include "framework/dmXML.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

// Serves as a test of existence: intCompetenciaIdExit counts the rows and doesn't read the name.
const QString kSqlCompetencia = QStringLiteral(
    "select strCompetencia from tblCompetencia where intCompetenciaId = :intCompetenciaId");

// The competences the district's cases already have: the list offers those.
// Each competence is looked up in the district's cases (one probe of their
// competence index each) rather than every case read for its competence.
const QString kSqlCompetenciasDaComarca = QStringLiteral(
    "select c.intCompetenciaId from tblCompetencia c"
    " where exists (select from tblProcesso p where p.intMunicipioComarcaId = :intMunicipioComarcaId"
    "                  and p.intCompetenciaId = c.intCompetenciaId)"
    " order by c.intCompetenciaId");

}  // namespace

// The base class is built first and gets its own copy of the getter; only then is the parameter
// moved into arvore_. The body relies on that order too, since Coluna, Detalhes and
// gbClassificacao come from the base.
TPaginaAlteracaoClassificacao::TPaginaAlteracaoClassificacao(
    QWidget* aba, std::function<TArvoreClasses*()> arvore)
    : TSelecaoClasse(aba,
                     {FormaSelecaoClasse::Disposicao::Alteracao, {}, QStringLiteral("Competência")},
                     arvore),
      arvore_(std::move(arvore)) {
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
    // Position 0 puts the old classification ahead of what the base class has already placed in
    // the column.
    Coluna->insertWidget(0, antiga);

    QWidget* cnj = gbClassificacao;
    Detalhes->addWidget(Rotulo(cnj, {}, QStringLiteral("Motivo da Alteração da Classe CNJ:")));
    strMotivo = new TEdit(cnj, QStringLiteral("strMotivo"));
    Detalhes->addWidget(strMotivo);
    // The stretch comes last, so it takes the spare height below the reason and keeps the fields
    // together.
    Detalhes->addStretch();

    connect(strCompetencia, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { strCompetenciaChange(); });
}

// The details are bound before the class list is attached. The list is passed on by address and
// stays the caller's.
void TPaginaAlteracaoClassificacao::LigarArvore(TArvoreClasses& arvore, DataSetMemoria& classes) {
    LigarDetalhes(arvore);
    arvore.LigarDataSet(&classes);
}

void TPaginaAlteracaoClassificacao::OferecerCompetenciasDaComarca(TdmXML& cache) {
    TSessao& sessao = Sessao();
    Query competencias(sessao.Conexao, kSqlCompetenciasDaComarca);
    competencias.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    competencias.Open();
    QStringList ids;
    for (competencias.First(); !competencias.Eof(); competencias.Next())
        ids << competencias.FieldByName(u"intCompetenciaId").AsString();
    // The codes become one filter on the cached list: 3, 7 and 12 give "intCompetenciaId IN ( 3,
    // 7, 12 )". A district without cases gives an empty filter instead, since an IN with no values
    // would not be a usable condition.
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
    // An empty or non-numeric value converts to 0 and ends the call, leaving the code and the tree
    // as they were.
    const int competencia = strCompetencia->LookupValue().trimmed().toInt();
    if (competencia <= 0) return;
    intCompetenciaId->setText(QString::number(competencia));
    // Emptied before the tree changes, so that a search made for the former competence doesn't
    // stand beside the new classes.
    PesquisaClasse->strValor->clear();
    try {
        // The getter may answer null, and then only the edit changes. If the tree fails, its
        // message is shown and the code already written to the edit remains.
        if (TArvoreClasses* arvore = arvore_()) arvore->SetCompetencia(competencia);
    } catch (const ErroArvoreClasses& erro) {
        MensagemErro(erro.mensagem());
    }
}

void TPaginaAlteracaoClassificacao::intCompetenciaIdExit() {
    const QString codigo = intCompetenciaId->text().trimmed();
    // Leaving the field empty, or with the code the list already holds, costs no query.
    if (codigo.isEmpty() || codigo == strCompetencia->LookupValue()) return;
    Query consulta(Sessao().Conexao, kSqlCompetencia);
    consulta.ParamByName("intCompetenciaId") = codigo.toInt();
    consulta.Open();
    // An unknown code leaves the list on its former competence and returns the focus to the edit,
    // where the typed text remains to be corrected.
    if (consulta.RecordCount() == 0) {
        MensagemInformacao(QStringLiteral("Competência inexistente. Tente novamente."));
        intCompetenciaId->setFocus();
        return;
    }
    // The list is connected to strCompetenciaChange, so the tree follows from the change the list
    // announces and is not moved here.
    strCompetencia->SetLookupValue(codigo);
}
