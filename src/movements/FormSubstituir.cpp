/*
 * Asks for the value of one document token and hands back that value with the chosen action.
 * Perguntar runs Preparar, which clears what the previous token left, looks the name up in the
 * database and offers either the grid or the memo. SubstituirClick reads whichever of the two is
 * in use and fills Resultado and Acao. Acao starts empty for each token, so a dialog closed
 * without a choice counts as cancelled.
 */
#include "movements/FormSubstituir.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

namespace {

const QString kSqlVariavel = QStringLiteral(
    "select strSql, bolMultiplo from tblDocumentoVariaveis"
    " where bolTipo = 'S' and strDocumentoVariavel = :strDocumentoVariavel");

constexpr int kMaximoValores = 100;

}  // namespace

TFormSubstituir::TFormSubstituir(QWidget* dono) : TFormModelo(dono) {
    setObjectName(QStringLiteral("FormSubstituir"));
    setWindowTitle(QStringLiteral("Substituir Variáveis no Documento"));
    Titulo->setText(QStringLiteral("Substituir Variáveis no Documento"));
    resize(700, 300);
    Tag = 1;  // Enter belongs to the memo
    auto* grade = new QGridLayout(AreaCliente);
    grade->addWidget(new QLabel(QStringLiteral("Variável:"), AreaCliente), 0, 0);
    Label_Variavel = new QLabel(AreaCliente);
    Label_Variavel->setObjectName(QStringLiteral("Label_Variavel"));
    grade->addWidget(Label_Variavel, 0, 1, 1, 3);
    grade->addWidget(new QLabel(QStringLiteral("Substituir:"), AreaCliente), 1, 0);
    Memo = new QPlainTextEdit(AreaCliente);
    Memo->setObjectName(QStringLiteral("Memo"));
    grade->addWidget(Memo, 1, 1, 1, 3);
    Grade = new QTableWidget(0, 1, AreaCliente);
    Grade->setObjectName(QStringLiteral("Grade"));
    Grade->setHorizontalHeaderLabels({QStringLiteral("campo")});
    Grade->horizontalHeader()->setStretchLastSection(true);
    Grade->setSelectionMode(QAbstractItemView::MultiSelection);
    Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->addWidget(Grade, 2, 1, 1, 3);
    lblDica =
        new QLabel(QStringLiteral("{Pressione espaço para selecionar o registro}"), AreaCliente);
    lblDica->setObjectName(QStringLiteral("lblDica"));
    grade->addWidget(lblDica, 3, 1, 1, 3);
    btnSubstituir = new QPushButton(QStringLiteral("&Substituir"), AreaCliente);
    btnSubstituir->setObjectName(QStringLiteral("btnSubstituir"));
    btnTodos = new QPushButton(QStringLiteral("Sub. &Todos"), AreaCliente);
    btnTodos->setObjectName(QStringLiteral("btnTodos"));
    btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), AreaCliente);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    grade->addWidget(btnSubstituir, 4, 1);
    grade->addWidget(btnTodos, 4, 2);
    grade->addWidget(btnCancelar, 4, 3);
    // The signal brings just the rows that changed, so Valores grows in the order of the picks:
    // row 4 and then row 1 gives the text of row 4 first. Rows let go are taken out before new
    // ones go in, which frees places under the limit.
    connect(Grade->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& marcadas, const QItemSelection& desmarcadas) {
                for (const QModelIndex& i : desmarcadas.indexes())
                    if (const QTableWidgetItem* item = Grade->item(i.row(), 0))
                        Valores.removeAll(item->text());
                for (const QModelIndex& i : marcadas.indexes()) {
                    const QTableWidgetItem* item = Grade->item(i.row(), 0);
                    if (item && Valores.size() < kMaximoValores) Valores << item->text();
                }
            });
    connect(btnSubstituir, &QPushButton::clicked, this, [this] { SubstituirClick(false); });
    connect(btnTodos, &QPushButton::clicked, this, [this] { SubstituirClick(true); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] {
        Acao.clear();
        Close();
    });
}

bool TFormSubstituir::Preparar(const QString& token) {
    Acao.clear();
    Resultado.clear();
    ModoGrade = false;
    Label_Variavel->setText(token);
    Memo->clear();
    Grade->setRowCount(0);
    Valores.clear();
    valores_.clear();
    // Drops two characters at each end of the token, so a token of ten characters is looked up by
    // the six in the middle.
    const QString nome = token.mid(2, token.size() - 4);
    Query variavel(Sessao().Conexao, kSqlVariavel);
    variavel.ParamByName("strDocumentoVariavel") = nome;
    variavel.Open();
    const bool doBanco = !variavel.IsEmpty();
    if (doBanco) {
        multiplo_ = variavel.FieldByName("bolMultiplo").AsString() == QStringLiteral("S");
        valores_ = ExecutarSqlVariavel(Sessao().Conexao, variavel.FieldByName("strSql").AsString(),
                                       &Contexto);
    }
    // A name without a row in the table and a statement that returns no values both end in the
    // memo.
    const bool grade = doBanco && !valores_.isEmpty();
    Memo->setVisible(!grade);
    Grade->setVisible(grade);
    lblDica->setVisible(grade);
    if (!grade) {
        Memo->setFocus();
        return true;
    }
    for (const QString& v : valores_) {
        const int linha = Grade->rowCount();
        Grade->insertRow(linha);
        Grade->setItem(linha, 0, new QTableWidgetItem(v));
    }
    Grade->clearSelection();
    // NoUpdate moves the current cell without selecting it. Valores stays empty, and
    // SubstituirClick then falls back on the current row, here the first.
    Grade->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
    if (!multiplo_) ModoGrade = true;
    Grade->setFocus();
    if (valores_.size() == 1) {
        // A single value is taken without a question.
        SubstituirClick(false);
        return false;
    }
    return true;
}

void TFormSubstituir::SubstituirClick(bool todos) {
    IniciaisMaiusculas = !Label_Variavel->text().contains(u'#');
    // isVisibleTo goes by whether the memo was hidden within the dialog, so the choice made in
    // Preparar holds even before the dialog is on screen.
    if (Memo->isVisibleTo(this)) {
        if (Memo->toPlainText().isEmpty()) {
            ShowMessage(QStringLiteral("Nenhum valor Atriuido"));
            Memo->setFocus();
            return;
        }
        Resultado = Memo->toPlainText();
    } else {
        if (!Valores.isEmpty()) {
            Resultado = JuntarValoresEscolhidos(Valores, todos, IniciaisMaiusculas);
        } else {
            const int atual = std::max(0, Grade->currentRow());
            const QString valor = Grade->item(atual, 0)->text();
            // A single replacement gets capital initials unless the token has a '#'; a replacement
            // of all takes the value as it stands.
            Resultado = todos || !IniciaisMaiusculas ? valor : IniciaisMaiuscula(valor);
        }
        // This sets off the selection handler, which takes values out of Valores, so Resultado has
        // to be built before it.
        Grade->clearSelection();
        Valores.clear();
    }
    Acao = todos ? QStringLiteral("Todos") : QStringLiteral("Substituir");
    // Preparar calls this for a single value before exec, when there is no open dialog to close.
    if (isVisible()) Close();
}

RespostaVariavel TFormSubstituir::Perguntar(const QString& token) {
    if (Preparar(token)) exec();
    RespostaVariavel r;
    r.resultado = Resultado;
    // Acao is still empty when Preparar returned true and the user confirmed nothing, and that
    // falls through to Cancelar with an empty Resultado.
    r.acao = Acao == QStringLiteral("Todos")        ? RespostaVariavel::Acao::Todos
             : Acao == QStringLiteral("Substituir") ? RespostaVariavel::Acao::Substituir
                                                    : RespostaVariavel::Acao::Cancelar;
    return r;
}
