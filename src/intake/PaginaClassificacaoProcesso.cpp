/*
 * Lets the clerk choose a competence, by list or by code, and a class in the tree, and writes both
 * to the case. A choice in the list goes through strCompetenciaChange, which copies the code and
 * sets the tree's competence; a typed code goes through intCompetenciaIdExit, which selects it in
 * the list. RegistrarEventos must be called for the code field's key filter and exit check to
 * work. Gravar then reads the code field and the current tree node.
 */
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

#include "framework/ArvoreClasses.h"
#include "framework/ControlesDados.h"
#include "framework/EventosControles.h"
#include "framework/PesquisaClasse.h"
#include "framework/Sessao.h"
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

// The district is part of the condition, so a case id belonging to another district changes no
// row.
const QString kSqlSalvarClassificacao = QStringLiteral(
    "update tblProcesso set intCompetenciaId = :intCompetenciaId, intClasseCNJId = :intClasseCNJId"
    " where intProcessoId = :intProcessoId and intMunicipioComarcaId = :intMunicipioComarcaId");

}  // namespace

// The tree is received as a function and asked for at each use, not stored as a pointer. The base
// class is initialised before the member, so it gets the function before std::move empties the
// parameter.
TPaginaClassificacaoProcesso::TPaginaClassificacaoProcesso(QWidget* aba,
                                                           std::function<TArvoreClasses*()> arvore)
    : TSelecaoClasse(aba,
                     {FormaSelecaoClasse::Disposicao::Compacta,
                      QStringLiteral(" Selecione uma Competência "), QStringLiteral("Competencia")},
                     arvore),
      arvore_(std::move(arvore)) {
    // Beside the competence, where the clerk sees it whatever the tree's length.
    btnSalvarClassificacao =
        new QPushButton(QStringLiteral("Salvar dados da Classificação"), gbCompetencia);
    btnSalvarClassificacao->setObjectName(QStringLiteral("btnSalvarClassificacao"));
    LinhaCompetencia->addSpacing(12);
    LinhaCompetencia->addWidget(btnSalvarClassificacao);

    connect(strCompetencia, &TwwDBLookupCombo::LookupValueMudou, this,
            [this] { strCompetenciaChange(); });
}

void TPaginaClassificacaoProcesso::RegistrarEventos(TEventosControles& eventos) {
    eventos.Registrar({{intCompetenciaId->objectName(), QuandoControle::Tecla,
                        [](QKeyEvent& tecla) {
                            // Digits and backspace only; Enter is swallowed.
                            if (tecla.text().isEmpty()) return false;
                            // Returning true swallows the key: "7" gives false and is typed, "a"
                            // gives true and is dropped. Keys without text, such as the arrows,
                            // were let through above.
                            const QChar caractere = tecla.text().at(0);
                            return !(caractere.isDigit() || caractere == QChar(u'\b'));
                        }},
                       {intCompetenciaId->objectName(), QuandoControle::Sair, [this] {
                            // The check waits for the next turn of the event loop, when the focus
                            // change has finished, so its own setFocus is not undone by it. With
                            // this as context, the call is dropped if the page is destroyed first.
                            QTimer::singleShot(0, this, [this] { intCompetenciaIdExit(); });
                        }}});
}

// Competences 3 and 7 give "intCompetenciaId IN ( 3, 7 )". With none the result is empty, since an
// IN without values is not valid SQL, and the caller must be ready for an empty filter.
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
    // An empty or non-numeric value converts to 0, so clearing the list leaves the code and the
    // tree as they were.
    if (competencia.toInt() <= 0) return;
    intCompetenciaId->setText(competencia);
    arvore_()->SetCompetencia(competencia.toInt());
    strValor->setFocus();
}

void TPaginaClassificacaoProcesso::intCompetenciaIdExit() {
    const QString codigo = intCompetenciaId->text().trimmed();
    if (codigo.isEmpty()) return;
    if (codigo == strCompetencia->LookupValue()) return;
    // Selecting the code would otherwise emit LookupValueMudou and run strCompetenciaChange, which
    // writes the code back into the field just left.
    QSignalBlocker bloqueio(strCompetencia);
    strCompetencia->SetLookupValue(codigo);
    // An unknown code is recognised by the list showing no text after the selection.
    if (strCompetencia->currentText().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("A competência informada não foi encontrada."));
        return;
    }
    strValor->setFocus();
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
        // After a failure the group stays enabled, so the clerk can try again.
        return;
    }
    // The save button is a child of this group and is disabled with it, so a second save needs the
    // group enabled again.
    gbCompetencia->setEnabled(false);
    MensagemInformacao(QStringLiteral("Operação feita com sucesso"));
}
