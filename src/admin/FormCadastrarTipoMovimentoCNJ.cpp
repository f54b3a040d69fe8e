/*
 * Builds a screen for looking up movement types: a grid on top, and below it the CNJ tree beside a
 * panel of details. Loading and moving between types are left to TFormArvoreCnj; the code here
 * supplies the query, the controls and the key and locate fields, and hides the save and print
 * buttons.
 */
#include "admin/FormCadastrarTipoMovimentoCNJ.h"

#include <QFormLayout>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "framework/Construtores.h"

namespace {

const QString kSqlTiposMovimento =
    QStringLiteral("select * from tblTipoMovimentoCNJ order by intTipoMovimentoCNJId");

}  // namespace

TFormCadastrarTipoMovimentoCNJ::TFormCadastrarTipoMovimentoCNJ(QWidget* dono)
    : TFormArvoreCnj(TabelaCnj::TipoMovimento, QStringLiteral("TipoMovimentoCnj"), dono) {
    setObjectName(QStringLiteral("TFormCadastrarTipoMovimentoCNJ"));
    setWindowTitle(QStringLiteral("Tipo de Movimentação CNJ"));
    Titulo->setText(QStringLiteral("Tipo de Movimentação CNJ"));
    Salvar->hide();
    Imprimir->hide();
    TipoMovimentoCnj = Arvore;

    auto* layout = new QVBoxLayout(AreaCliente);
    auto* divisao = new QSplitter(AreaCliente);
    // The tree came from the base with another parent. It is added before the detail panel, which
    // puts it first in the splitter.
    TipoMovimentoCnj->setParent(divisao);
    divisao->addWidget(TipoMovimentoCnj);
    auto* detalhe = new QWidget(divisao);
    auto* campos = new QFormLayout(detalhe);
    IntTipoMovimentoCNJId = new TwwDBEdit(detalhe, QStringLiteral("IntTipoMovimentoCNJId"));
    // Hidden yet needed: FormCreate makes it the key field.
    IntTipoMovimentoCNJId->hide();
    StrDispositivoLegal = new TwwDBEdit(detalhe, QStringLiteral("StrDispositivoLegal"));
    StrArtigo = new TwwDBEdit(detalhe, QStringLiteral("StrArtigo"));
    StrGlossario = new TMemo(detalhe, QStringLiteral("StrGlossario"));
    StrComplemento = new TwwDBEdit(detalhe, QStringLiteral("StrComplemento"));
    StrMovimentoCNJDescricao = new TwwDBEdit(detalhe, QStringLiteral("StrMovimentoCNJDescricao"));
    campos->addRow(Rotulo(detalhe, {}, QStringLiteral("Dispositivo Legal:")), StrDispositivoLegal);
    campos->addRow(Rotulo(detalhe, {}, QStringLiteral("Artigo:")), StrArtigo);
    campos->addRow(Rotulo(detalhe, {}, QStringLiteral("Glossário:")), StrGlossario);
    campos->addRow(Rotulo(detalhe, {}, QStringLiteral("Complemento:")), StrComplemento);
    campos->addRow(Rotulo(detalhe, {}, QStringLiteral("Descrição:")), StrMovimentoCNJDescricao);
    // Disabled controls take neither focus nor typing, while the program can still set their text.
    for (QWidget* controle :
         std::initializer_list<QWidget*>{StrDispositivoLegal, StrArtigo, StrGlossario,
                                         StrComplemento, StrMovimentoCNJDescricao})
        controle->setEnabled(false);
    divisao->addWidget(detalhe);
    layout->addWidget(divisao, 1);

    SqlPrincipal->setSql(kSqlTiposMovimento);
    wwDBGrid1->SetSelected({QStringLiteral("intTipoMovimentoCNJId\t8\tCódigo"),
                            QStringLiteral("strTipoMovimentoCNJ\t40\tTipo de Movimentação CNJ")});
    // The limit keeps room for the tree and the details below the grid.
    wwDBGrid1->setMaximumHeight(160);
}

void TFormCadastrarTipoMovimentoCNJ::FormCreate() {
    TFormArvoreCnj::FormCreate();
    // Set after the base's FormCreate, so nothing done there can replace the key and locate
    // fields.
    CampoChave = IntTipoMovimentoCNJId;
    CampoLocalizar = QStringLiteral("strTipoMovimentoCNJ");
}
