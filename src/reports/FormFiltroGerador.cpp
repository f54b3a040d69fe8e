/*
 * Asks the user for the filter values a report wants at run time and checks them before the run.
 * `Preparar` makes one panel for each asked filter, and the editors write straight into the
 * filter's own value while the user types, so no values are copied on "Ok". `Confirmar` only
 * checks what is already there. The editors hold references into the filters, so the filters must
 * stay in place until `Limpar` has deleted the panels.
 */
#include "reports/FormFiltroGerador.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "framework/DataSetMemoria.h"
#include "framework/dmXML.h"
#include "platform/Mensagens.h"
#include "reports/GeradorRelatorio.h"

namespace {

const QString kTodos = QStringLiteral("--ALL--");

// Needs a filter with a column; the callers pass over those without one.
QString TituloColuna(const TGFilter& f) {
    return f.campo->titulo.isEmpty() ? f.campo->nome : f.campo->titulo;
}

bool EhData(const TGField& c) {
    return c.tipo == TipoGerador::Data || c.tipo == TipoGerador::DataHora;
}

// One editor of the column's type, writing its text into `destino`; dates
// as day/month/year with the given time.
QWidget* Editor(QWidget* pai, const TGField& campo, QString& destino, const QString& hora,
                const QString& nome) {
    // `destino` is held by reference and must outlive the widget. `hora` is copied, because the
    // caller's text is gone when the date changes later.
    if (EhData(campo)) {
        auto* data = new QDateEdit(QDate::currentDate(), pai);
        data->setObjectName(nome);
        data->setCalendarPopup(true);
        data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        auto escrever = [&destino, hora](QDate d) {
            destino = d.toString(QStringLiteral("dd/MM/yyyy")) + hora;
        };
        // Written once by hand, as `dateChanged` is not emitted for the starting date. Without it,
        // accepting today's date untouched would leave the value empty.
        escrever(data->date());
        QObject::connect(data, &QDateEdit::dateChanged, data, escrever);
        return data;
    }
    // A logical column gets no editor; callers test for null before adding the widget to a layout.
    if (campo.tipo == TipoGerador::Logico) return nullptr;
    auto* texto = new QLineEdit(pai);
    texto->setObjectName(nome);
    // The patterns only limit what can be typed: a lone "-" passes both, and the decimal one takes
    // "1.234,5" but not a second comma. Whether the text is a usable value is found out in
    // `Confirmar`.
    if (campo.tipo == TipoGerador::Inteiro)
        texto->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("^-?[0-9]*$")), texto));
    else if (campo.tipo == TipoGerador::Decimal)
        texto->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("^-?[0-9.]*(,[0-9]*)?$")), texto));
    QObject::connect(texto, &QLineEdit::textChanged, texto,
                     [&destino](const QString& t) { destino = t; });
    return texto;
}

}  // namespace

TGFilterForm::TGFilterForm(TGViewer& relatorio)
    : relatorio_(relatorio), janela_(std::make_unique<QDialog>()) {
    janela_->setObjectName(QStringLiteral("TGFilterForm"));
    janela_->setWindowTitle(QStringLiteral("Refine o relatório"));
    janela_->resize(400, 300);
    auto* layout = new QVBoxLayout(janela_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    area_ = new QWidget(janela_.get());
    area_->setLayout(new QVBoxLayout);
    layout->addWidget(area_);
    auto* base = new QFrame(janela_.get());
    base->setFixedHeight(30);
    auto* botoes = new QHBoxLayout(base);
    auto* ok = new QPushButton(QStringLiteral("&Ok"), base);
    ok->setObjectName(QStringLiteral("btnOk"));
    auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"), base);
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    botoes->addStretch();
    layout->addWidget(base);
    // The window closes as accepted only when the check passes; otherwise it stays open with
    // everything typed so far.
    QObject::connect(ok, &QPushButton::clicked, janela_.get(), [this] {
        if (Confirmar()) janela_->accept();
    });
    QObject::connect(cancelar, &QPushButton::clicked, janela_.get(), &QDialog::reject);
}

TGFilterForm::~TGFilterForm() = default;

// Deleting a panel also deletes its editors and their connections, and with them the references
// into the filters. The filter values themselves are not touched.
void TGFilterForm::Limpar() {
    for (QFrame* p : paineis_) delete p;
    paineis_.clear();
    alturaPaineis_ = 0;
}

void TGFilterForm::Preparar() {
    Limpar();
    confirmado = false;
    // Counts every filter, not only the asked ones, so widget names follow the position in the
    // report's list: if only the second filter is asked, its editor is "ed1".
    int indice = 0;
    for (const auto& f : relatorio_.filtros) {
        if (f->perguntado && f->campo) Painel(*f, indice);
        ++indice;
    }
    // The 30 is the fixed height of the button strip; three panels give 3 * 70 + 30 = 240.
    janela_->resize(400, alturaPaineis_ + 30);
}

// The filter's class decides the panel. Ranges, comparisons and text searches start empty, while
// null tests and lists show the value the filter already has.
void TGFilterForm::Painel(TGFilter& f, int indice) {
    auto* painel = new QFrame(area_);
    painel->setObjectName(QStringLiteral("f%1%2").arg(f.campo->nome).arg(indice));
    painel->setMinimumHeight(70);
    auto* l = new QVBoxLayout(painel);
    l->setContentsMargins(5, 5, 5, 5);
    area_->layout()->addWidget(painel);
    paineis_.insert(painel->objectName(), painel);
    alturaPaineis_ += 70;
    const QString titulo = TituloColuna(f);
    const QString sufixo = QString::number(indice);

    if (auto* entre = dynamic_cast<TGFilterBetween*>(&f)) {
        // Both ends are cleared before the editors are made, because a date editor writes its
        // starting date at once and a later clear would wipe it.
        f.valor.clear();
        entre->valor2.clear();
        l->addWidget(new QLabel(QStringLiteral("Informe ") + titulo +
                                    QStringLiteral(" (Início e Final) obrigatoriamente"),
                                painel));
        auto* linha = new QHBoxLayout;
        linha->addWidget(new QLabel(QStringLiteral("Início"), painel));
        if (QWidget* e = Editor(painel, *f.campo, f.valor, QStringLiteral(" 00:00:00"),
                                QStringLiteral("ed") + sufixo))
            linha->addWidget(e);
        linha->addWidget(new QLabel(QStringLiteral("Final"), painel));
        // The final date carries 23:59:59, so the whole last day falls within the range.
        if (QWidget* e = Editor(painel, *f.campo, entre->valor2, QStringLiteral(" 23:59:59"),
                                QStringLiteral("ed2_") + sufixo))
            linha->addWidget(e);
        l->addLayout(linha);
        return;
    }
    if (dynamic_cast<TGFilterNullable*>(&f)) {
        auto* grupo = new QGroupBox(f.TituloOuColuna(), painel);
        grupo->setObjectName(QStringLiteral("rg") + sufixo);
        auto* linha = new QHBoxLayout(grupo);
        auto* botoes = new QButtonGroup(grupo);
        const QString valores[] = {kTodos, QStringLiteral("false"), QStringLiteral("true")};
        const QString nomes[] = {QStringLiteral("Nenhum"), QStringLiteral("Falso"),
                                 QStringLiteral("Verdadeiro")};
        for (int i = 0; i < 3; ++i) {
            auto* r = new QRadioButton(nomes[i], grupo);
            r->setObjectName(QStringLiteral("rg%1_%2").arg(sufixo).arg(i));
            // Any value other than "false" or "true", an empty one included, shows as "Nenhum".
            // Showing it writes nothing; the filter changes only on a click.
            r->setChecked(f.valor == valores[i] ||
                          (i == 0 && f.valor != valores[1] && f.valor != valores[2]));
            botoes->addButton(r, i);
            linha->addWidget(r);
        }
        // `valores` is captured by copy, since the local array no longer exists when a button is
        // clicked.
        QObject::connect(botoes, &QButtonGroup::idClicked, grupo,
                         [&f, valores](int i) { f.valor = valores[i]; });
        l->addWidget(grupo);
        return;
    }
    if (auto* lista = dynamic_cast<TGFilterXMLCombo*>(&f)) {
        const std::optional<QString> nome = ListaLocalGerador(lista->arquivo);
        TdmXML* cache = dmXML();
        DataSetMemoria* dados = cache && nome ? cache->DataSetPeloNome(*nome) : nullptr;
        // With no cache, an unknown list or no file on disk, the user is told, the panel stays
        // empty and the filter keeps its value.
        if (!dados || !QFile::exists(dados->FileName)) {
            MensagemErro(QStringLiteral("Base de dados (\"%1\") não existe").arg(lista->arquivo));
            return;
        }
        l->addWidget(new QLabel(f.TituloOuColuna(), painel));
        auto* combo = new QComboBox(painel);
        combo->setObjectName(QStringLiteral("cb") + sufixo);
        // A second data set reads the same file, so walking its rows does not move the current row
        // of the cache's own.
        DataSetMemoria local;
        local.FileName = dados->FileName;
        local.Open();
        // The combo shows the filter's column but stores the table's key, or the column itself
        // when the table has no key. Rows lacking either field are left out.
        const TGField* chave = f.campo->tabela->campoChave;
        for (local.First(); !local.Eof(); local.Next()) {
            const auto mostrar = local.FindField(f.campo->nome);
            const auto valor = local.FindField(chave ? chave->nome : f.campo->nome);
            if (mostrar && valor) combo->addItem(mostrar->AsString(), valor->AsString());
        }
        // A value not in the list gives -1, which leaves the combo with nothing selected. The
        // signal is connected only afterwards, as filling and selecting would otherwise overwrite
        // the filter's value.
        const int atual = combo->findData(f.valor);
        combo->setCurrentIndex(atual);
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo,
                         [&f, combo](int) { f.valor = combo->currentData().toString(); });
        auto* todos = new QCheckBox(QStringLiteral("Todos"), painel);
        todos->setObjectName(QStringLiteral("chk") + sufixo);
        QObject::connect(todos, &QCheckBox::clicked, todos, [&f, combo](bool marcado) {
            f.valor = kTodos;
            combo->setEnabled(!marcado);
        });
        l->addWidget(combo);
        l->addWidget(todos);
        return;
    }
    // Cleared ahead of `Editor` for the same reason as in a range: a date column gets its value
    // while the editor is being made.
    f.valor.clear();
    QString rotulo;
    if (auto* c = dynamic_cast<TGFilterDefault*>(&f)) {
        painel->setStyleSheet(QStringLiteral("background: white"));
        l->addWidget(new QLabel(QStringLiteral("Infome ") + titulo, painel));
        // `operador` is used directly as an index, so it must be a valid position in the operator
        // table.
        rotulo = QString::fromLatin1(kOperadoresGerador[c->operador].nome);
    } else if (auto* c = dynamic_cast<TGFilterLike*>(&f)) {
        l->addWidget(new QLabel(QStringLiteral("Informe ") + titulo, painel));
        rotulo = c->posicao == TGFilterLike::Posicao::IniciaEm ? QStringLiteral("IniciaEm")
                 : c->posicao == TGFilterLike::Posicao::Contem ? QStringLiteral("Contem")
                                                               : QStringLiteral("TerminaEm");
    }
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(rotulo, painel));
    if (QWidget* e = Editor(painel, *f.campo, f.valor, QStringLiteral(" 00:00:00"),
                            QStringLiteral("ed") + sufixo))
        linha->addWidget(e);
    l->addLayout(linha);
}

// Goes through the same filters as `Preparar` and stops at the first problem, so the user sees one
// message at a time. A filter left without a value passes unless it is marked as required.
bool TGFilterForm::Confirmar() {
    for (const auto& f : relatorio_.filtros) {
        if (!f->perguntado || !f->campo) continue;
        const QString titulo = TituloColuna(*f);
        // A range needs both ends whether or not it is marked as required.
        if (auto* entre = dynamic_cast<TGFilterBetween*>(f.get());
            entre && (entre->valor.isEmpty() || entre->valor2.isEmpty())) {
            MensagemErro(
                QStringLiteral("O campo \"%1\" é obrigatório no ínicio e final.\nFavor informe-o.")
                    .arg(titulo));
            return false;
        }
        if (f->ComValor()) {
            try {
                // A trial run: the condition is built into parameters that are thrown away, just
                // to have a value its column cannot take refused while the dialog is still open.
                ParametrosGerador conferir;
                f->CondicaoSql(conferir);
            } catch (const ErroGerador& e) {
                MensagemErro(e.Mensagem());
                return false;
            }
        } else if (f->obrigatorio) {
            MensagemErro(QStringLiteral(
                             "O campo \"%1\" é obrigatório e não foi informado.\nFavor informe-o.")
                             .arg(titulo));
            return false;
        }
    }
    confirmado = true;
    return true;
}

// True only when the values were confirmed. After a cancel, what was typed is still in the
// filters; `ExecutarRelatorioGerador` clears it at the end of its run.
bool TGFilterForm::Executar(QWidget* pai) {
    Preparar();
    // The window flag must be given again, because `setParent` without it would turn the dialog
    // into a plain child widget of `pai`.
    janela_->setParent(pai, Qt::Dialog);
    janela_->exec();
    const bool sim = confirmado && janela_->result() == QDialog::Accepted;
    Limpar();
    // Taken off `pai` again, since a Qt parent deletes its children and this window belongs to
    // `janela_`.
    janela_->setParent(nullptr);
    return sim;
}
