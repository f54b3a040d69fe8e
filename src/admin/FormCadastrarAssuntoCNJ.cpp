/*
 * Shows the national subject tree beside the details of the chosen subject, for reading only. The
 * constructor moves the base's tree into a splitter, adds the detail controls and sets the record
 * list's statement. FormCreate then names the key control, after which a change of node in the
 * base's ArvoreChange can find the subject's row.
 */
#include "admin/FormCadastrarAssuntoCNJ.h"

#include <QFormLayout>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "framework/Construtores.h"

namespace {

// Unlike the tree's statement, this one reads the whole table, so the row of a node at any level
// can be found by its id.
const QString kSqlAssuntos = QStringLiteral(
    "select intAssuntoCNJId, strAssuntoCNJ, intAssuntoCNJPaiId, strDispositivoLegal, strArtigo,"
    " strGlossario from tblAssuntoCNJ order by intAssuntoCNJId");

}  // namespace

TFormCadastrarAssuntoCNJ::TFormCadastrarAssuntoCNJ(QWidget* dono)
    : TFormArvoreCnj(TabelaCnj::Assunto, QStringLiteral("AssuntoCnj"), dono) {
    setObjectName(QStringLiteral("TFormCadastrarAssuntoCNJ"));
    setWindowTitle(QStringLiteral("Cadastrar Classe CNJ"));
    Titulo->setText(QStringLiteral("Assunto CNJ"));
    Salvar->hide();
    Imprimir->hide();
    // A second name for the base's tree, not another widget.
    AssuntoCnj = Arvore;

    auto* layout = new QVBoxLayout(AreaCliente);
    auto* divisao = new QSplitter(AreaCliente);
    AssuntoCnj->setParent(divisao);
    divisao->addWidget(AssuntoCnj);
    auto* detalhe = new QWidget(divisao);
    auto* campos = new QFormLayout(detalhe);
    IntAssuntoCNJId = new TwwDBEdit(detalhe, QStringLiteral("IntAssuntoCNJId"));
    // Hidden but needed: it becomes CampoChave, whose object name tells ArvoreChange which column
    // to search.
    IntAssuntoCNJId->hide();
    StrDispositivoLegal = new TwwDBEdit(detalhe, QStringLiteral("StrDispositivoLegal"));
    StrArtigo = new TwwDBEdit(detalhe, QStringLiteral("StrArtigo"));
    StrGlossario = new TMemo(detalhe, QStringLiteral("StrGlossario"));
    campos->addRow(Rotulo(detalhe, {}, QStringLiteral("Dispositivo Legal:")), StrDispositivoLegal);
    campos->addRow(Rotulo(detalhe, {}, QStringLiteral("Artigo:")), StrArtigo);
    campos->addRow(Rotulo(detalhe, {}, QStringLiteral("Glossário:")), StrGlossario);
    divisao->addWidget(detalhe);
    layout->addWidget(divisao, 1);

    SqlPrincipal->setSql(kSqlAssuntos);
    wwDBGrid1->SetSelected({QStringLiteral("strAssuntoCNJ\t40\tAssunto CNJ"),
                            QStringLiteral("intAssuntoCNJId\t8\tCódigo")});
    wwDBGrid1->hide();
}

void TFormCadastrarAssuntoCNJ::FormCreate() {
    TFormArvoreCnj::FormCreate();
    // The caption is not the title here.
    setWindowTitle(QStringLiteral("Cadastrar Classe CNJ"));
    // Until this is set, ArvoreChange returns without moving the record list.
    CampoChave = IntAssuntoCNJId;
    CampoLocalizar = QStringLiteral("strAssuntoCNJ");
}
