/*
 * Runs the petition page where a competence, a class and, if asked for, a national subject are
 * chosen. The constructor only builds and wires controls; Ligar then points the data sets at the
 * cached reference tables and creates the class tree's controller, so it has to run before a
 * competence is chosen or Limpar is called. A competence arrives either as a typed code or from
 * the list, and both ways end in strCompetenciaChange, which loads that competence's classes and
 * moves the focus to the search. The page decides nothing about the rest of the petition: it emits
 * CompetenciaDigitada and Avancar.
 */
#include "intake/PaginaPeticaoClassificacao.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "admin/ArvoreAssuntos.h"
#include "admin/PesquisaAssunto.h"
#include "framework/ArvoreClasses.h"
#include "framework/ControlesDados.h"
#include "framework/EventosControles.h"
#include "framework/PesquisaClasse.h"
#include "framework/Sessao.h"
#include "framework/dmXML.h"
#include "intake/AbaPeticao.h"
#include "intake/SelecaoClasse.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

// The base receives a getter instead of a pointer because Arvore is still null here and Ligar
// creates it later; reading it at call time also follows a replacement if Ligar runs again.
TPaginaPeticaoClassificacao::TPaginaPeticaoClassificacao(QWidget* aba, TEventosControles& eventos)
    : TSelecaoClasse(aba,
                     {FormaSelecaoClasse::Disposicao::Peticao, {}, QStringLiteral("Competência")},
                     [this] { return Arvore.get(); }) {
    Detalhes->addWidget(new QLabel(QStringLiteral("Pesquisa Rápida:"), aba));
    PesquisaRapida = new TEdit(aba, QStringLiteral("PesquisaRapida"));
    Detalhes->addWidget(PesquisaRapida);
    MontarAssunto(aba);
    Corpo->addWidget(gbAssunto, 3);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    SBClassificacao = new QPushButton(QStringLiteral("Avançar (F9)"), aba);
    SBClassificacao->setObjectName(QStringLiteral("SBClassificacao"));
    rodape->addWidget(SBClassificacao);
    Coluna->addLayout(rodape);

    // The handler's result is the reverse of intCompetenciaIdKeyPress: true means the key is
    // consumed. "5" gives false and reaches the edit, "a" gives true and is dropped. Keys without
    // text, such as the arrows, are tested first because at(0) needs at least one character.
    eventos.Registrar({intCompetenciaId->objectName(), QuandoControle::Tecla, [](QKeyEvent& tecla) {
                           return !tecla.text().isEmpty() &&
                                  !intCompetenciaIdKeyPress(tecla.text().at(0));
                       }});
    eventos.Registrar({intCompetenciaId->objectName(), QuandoControle::Sair,
                       AdiadoNaPeticao(this, [this] { intCompetenciaIdExit(); })});
    eventos.Registrar({strCompetencia->objectName(), QuandoControle::Entrar,
                       AdiadoNaPeticao(this, [this] { strCompetenciaEnter(); })});
    connect(strCompetencia, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { strCompetenciaChange(); });
    eventos.Registrar({strCompetencia->objectName(), QuandoControle::Sair,
                       AdiadoNaPeticao(this, [this] { strCompetenciaExit(); })});
    connect(SBClassificacao, &QPushButton::clicked, this, [this] { emit Avancar(); });
}

// Defined here and not in the header because the unique_ptr needs the complete TArvoreClasses to
// delete it, and the header only declares that class.
TPaginaPeticaoClassificacao::~TPaginaPeticaoClassificacao() = default;

// The subject controller is created before the search box, which takes it as an argument. The tree
// stays empty until Ligar attaches it and loads the rows.
void TPaginaPeticaoClassificacao::MontarAssunto(QWidget* aba) {
    gbAssunto = new QGroupBox(QStringLiteral("Assunto CNJ"), aba);
    gbAssunto->setObjectName(QStringLiteral("gbAssunto"));
    auto* coluna = new QVBoxLayout(gbAssunto);
    ArvoreAssuntos = new TArvoreAssuntos(this);
    PesquisaAssunto = new TCaixaPesquisaAssunto(gbAssunto, ArvoreAssuntos);
    coluna->addWidget(PesquisaAssunto);
    tvAssuntos = new QTreeWidget(gbAssunto);
    tvAssuntos->setObjectName(QStringLiteral("tvAssuntos"));
    tvAssuntos->setHeaderHidden(true);
    coluna->addWidget(tvAssuntos, 1);
    memAssunto = new TDBMemo(gbAssunto, QStringLiteral("memAssunto"));
    memAssunto->setReadOnly(true);
    memAssunto->setMaximumHeight(60);
    coluna->addWidget(memAssunto);
}

// Without the reference cache the class controller is still created, so later calls through Arvore
// have an object to work on, but no file is set and no subject tree is built.
void TPaginaPeticaoClassificacao::Ligar(bool pedeAssunto) {
    TdmXML* cache = dmXML();
    if (cache) {
        cache->FiltrarLookup(strCompetencia, cache->cdsXMLCompetencia, QString());
        cdsClasses.FileName = cache->CaminhoArquivo(cache->cdsXMLCompetenciaClasse);
        // The lambda keeps the raw cache pointer and runs at each opening, so the cache must
        // outlive these data sets.
        cdsClasses.BeforeOpen = [cache](DataSetMemoria& dados) {
            return cache->VerificarIntegridade(dados);
        };
        // A second data set on the same file lets ClassificacaoDaClasse filter by one class
        // without disturbing the rows the tree reads from cdsClasses.
        cdsClassificacaoClasse_.FileName = cdsClasses.FileName;
        cdsClassificacaoClasse_.BeforeOpen = cdsClasses.BeforeOpen;
    }
    Arvore = std::make_unique<TArvoreClasses>(Sessao().Conexao);
    LigarDetalhes(*Arvore);
    Arvore->LigarDataSet(&cdsClasses);

    ArvoreAssuntos->LigarArvore(tvAssuntos);
    ArvoreAssuntos->MemoAssunto = memAssunto;
    // Set before the early return, so the subject box is hidden or shown correctly even when there
    // is no cache.
    gbAssunto->setVisible(pedeAssunto);
    if (!cache || !pedeAssunto) return;
    cdsAssuntos.FileName = cache->CaminhoArquivo(cache->cdsXMLAssuntoCNJ);
    cdsAssuntos.BeforeOpen = [cache](DataSetMemoria& dados) {
        return cache->VerificarIntegridade(dados);
    };
    ArvoreAssuntos->LigarDataSet(&cdsAssuntos);
    // A subject tree that can't be built is reported and goes no further; the competence and class
    // parts are already wired by then.
    try {
        ArvoreAssuntos->MontarArvore();
    } catch (const ErroArvoreAssuntos& erro) {
        MensagemErro(erro.mensagem());
    }
}

void TPaginaPeticaoClassificacao::FiltrarCompetencias() {
    if (TdmXML* cache = dmXML())
        cache->FiltrarLookup(strCompetencia, cache->cdsXMLCompetencia, FiltroCompetenciasVaras());
}

// Grouping gives one row per competence even when several courts share it. Rows 3, 7 and 12 become
// "intCompetenciaId IN ( 3, 7, 12 )". No rows return an empty string, since an IN with an empty
// list would be no usable filter; FiltrarCompetencias then passes the same empty filter that Ligar
// uses for the whole list.
QString TPaginaPeticaoClassificacao::FiltroCompetenciasVaras() {
    Query consulta(
        Sessao().Conexao,
        QStringLiteral("select c.intCompetenciaId"
                       "  from tblCompetenciaVara cv"
                       "  join tblCompetencia c on c.intCompetenciaId = cv.intCompetenciaId"
                       " where cv.intMunicipioComarcaId = :intMunicipioComarcaId"
                       " group by c.intCompetenciaId"
                       " order by c.intCompetenciaId"
                       " limit 100"));
    consulta.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    consulta.Open();
    QStringList competencias;
    for (consulta.First(); !consulta.Eof(); consulta.Next())
        competencias.append(QString::number(consulta.FieldByName("intCompetenciaId").AsInteger()));
    if (competencias.isEmpty()) return {};
    return QStringLiteral("intCompetenciaId IN ( ") + competencias.join(QStringLiteral(", ")) +
           QStringLiteral(" )");
}

// The data set is closed and its old filter switched off before the new one is set, so each call
// starts afresh and nothing of the previous class remains. An unopened file and a class without
// rows both give an empty string.
QString TPaginaPeticaoClassificacao::ClassificacaoDaClasse(int classeId) {
    cdsClassificacaoClasse_.Close();
    cdsClassificacaoClasse_.SetFiltered(false);
    cdsClassificacaoClasse_.SetFilter(QStringLiteral("IntClasseCNJId = %1").arg(classeId));
    cdsClassificacaoClasse_.SetFiltered(true);
    if (!cdsClassificacaoClasse_.Open() || cdsClassificacaoClasse_.IsEmpty()) return {};
    return cdsClassificacaoClasse_.FieldByName(u"intclassificacaoid").AsString();
}

// A current node is not enough: Qt can keep one that is no longer selected, and a node with
// children is a group, not a subject. Each of these cases answers 0.
int TPaginaPeticaoClassificacao::AssuntoEscolhido() const {
    const QTreeWidgetItem* no = tvAssuntos->currentItem();
    if (!no || !no->isSelected() || no->childCount() > 0) return 0;
    return TArvoreAssuntos::AssuntoDoNo(no);
}

void TPaginaPeticaoClassificacao::Limpar() {
    intCompetenciaId->clear();
    strCompetencia->SetLookupValue({});
    Arvore->Limpar();
    strValor->clear();
    // setChecked raises no clicked signal, so the handler is called by hand to put the search
    // itself back in text mode.
    rbTexto->setChecked(true);
    rbTextoClick();
    LimparAssunto();
}

void TPaginaPeticaoClassificacao::LimparAssunto() {
    // Clearing the selection can leave a current item behind, so that is reset too. The rows stay
    // loaded and are only collapsed.
    tvAssuntos->clearSelection();
    tvAssuntos->setCurrentItem(nullptr);
    tvAssuntos->collapseAll();
    memAssunto->clear();
    PesquisaAssunto->strValorAssunto->clear();
}

QString TPaginaPeticaoClassificacao::Competencia() const {
    return intCompetenciaId->text().trimmed();
}

bool TPaginaPeticaoClassificacao::ClasseEscolhida() const {
    return !memClasseCNJ->toPlainText().isEmpty();
}

// ---------------------------------------------------------------- competence

bool TPaginaPeticaoClassificacao::intCompetenciaIdKeyPress(QChar Key) {
    // Tab and Backtab move on, as from any edit; leaving the code chooses the competence.
    return Key.isDigit() || Key == QChar(u'\b') || Key == QChar(u'\t') || Key == QChar(0x19);
}

// The code is read first because strCompetenciaChange overwrites the edit with the list's value.
// Typing 12 sets the list to 12, loads its classes and then emits 12; an empty edit does nothing.
void TPaginaPeticaoClassificacao::intCompetenciaIdExit() {
    const QString codigo = Competencia();
    if (codigo.isEmpty()) return;
    strCompetencia->SetLookupValue(codigo);
    strCompetenciaChange();
    emit CompetenciaDigitada(codigo.toInt());
}

void TPaginaPeticaoClassificacao::strCompetenciaEnter() {
    // A code typed and left has chosen the competence and moved on to the class search by the
    // time this runs: no list then.
    if (strCompetencia->hasFocus()) strCompetencia->showPopup();
}

void TPaginaPeticaoClassificacao::strCompetenciaChange() {
    const QString competencia = strCompetencia->LookupValue();
    intCompetenciaId->setText(competencia);
    // An empty or non-numeric value converts to 0 and stops here, leaving the tree and the search
    // text as they were.
    if (competencia.toInt() <= 0) return;
    Arvore->SetCompetencia(competencia.toInt());
    strValor->clear();
    strValor->setFocus();
}

// Both the code and the list's text must be filled. Focus returns to the code edit; sending it to
// the list would open its popup through strCompetenciaEnter.
void TPaginaPeticaoClassificacao::strCompetenciaExit() {
    if (Competencia().isEmpty() || strCompetencia->currentText().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("Você deve selecionar uma competência."));
        intCompetenciaId->setFocus();
    }
}

// ---------------------------------------------------------------- class search

void TPaginaPeticaoClassificacao::rbCodigoClick() {
    PesquisaClasse->PorCodigo();
}

void TPaginaPeticaoClassificacao::rbTextoClick() {
    PesquisaClasse->PorTexto();
}

// This handler and the ones for the previous and next match only forward to PesquisaClasse; the
// page keeps no search position of its own.
void TPaginaPeticaoClassificacao::btnPesquisarClick() {
    PesquisaClasse->Pesquisar();
}

void TPaginaPeticaoClassificacao::btn1Click() {
    PesquisaClasse->Anterior();
}

void TPaginaPeticaoClassificacao::btn2Click() {
    PesquisaClasse->Proximo();
}
