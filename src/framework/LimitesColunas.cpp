/*
 * Bounds text entries by the size of their database columns and finds the caption of the field a
 * refused save is about. Limits run from LimitarPelasColunas through the cached catalogue sizes to
 * LimitarEntrada, which records each limit as a property on the widget itself. In the other
 * direction, a callback registered at program start gets the server's diagnostics, works out a
 * column name or a refused size, and lets CampoNaTela search the open windows. Both directions
 * rely on entries being named after their columns.
 */
#include "framework/LimitesColunas.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextEdit>
#include <QThread>

#include "framework/Sessao.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace {

// Every sized text column of the schema in one read: a few hundred rows,
// cheaper than one look-up per entry. pg_attribute is readable by every
// role, where information_schema would hide the columns a profile only
// reaches through a procedure.
const QString kSqlTamanhosColunas = QStringLiteral(
    "select lower(c.relname::text) as tabela, lower(a.attname::text) as coluna,\n"
    "       a.atttypmod - 4 as tamanho\n"
    "  from pg_attribute a\n"
    "  join pg_class c on c.oid = a.attrelid\n"
    " where c.relnamespace = (select oid from pg_namespace where nspname = current_schema())\n"
    "   and c.relkind in ('r', 'p')\n"
    "   and a.attnum > 0 and not a.attisdropped\n"
    "   and a.atttypid in ('varchar'::regtype, 'bpchar'::regtype)\n"
    "   and a.atttypmod > 4");

// The dynamic property that holds an entry's limit; LimitarEntrada writes it and LimiteEntrada
// reads it, also from inside the textChanged handlers.
const char* const kPropriedadeLimite = "limiteColuna";

// The sizes of one database, with the connection, server and database they were read from. The
// connection's address is only compared, not used to reach the object.
struct CacheTamanhos {
    const Conexao* conexao = nullptr;
    QString servidor;
    QString banco;
    QHash<QString, int> tamanhos;
};

CacheTamanhos& Cache() {
    static CacheTamanhos cache;
    return cache;
}

// Both parts are lowered here, as in the catalogue query, so that "tblVara" and "TBLVARA" find the
// same entry.
QString Chave(const QString& tabela, const QString& coluna) {
    return tabela.toLower() + QLatin1Char('.') + coluna.toLower();
}

// Cuts a memo's text back to `tamanho` characters (a document counts one
// more, its closing paragraph mark).
void CortarTexto(QTextDocument* documento, int tamanho) {
    // This return also ends the recursion: removing text fires textChanged again, and the second
    // call finds the text within the limit.
    if (documento->characterCount() - 1 <= tamanho) return;
    QTextCursor cursor(documento);
    // With a limit of 100 and 105 characters, the selection runs from position 100 to the end and
    // the last five go; the start of the text is kept.
    cursor.setPosition(tamanho);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

// ------------------------------------------------------------ field captions

QString LimparRotulo(QString texto) {
    texto = texto.trimmed();
    // Marks are peeled off one at a time with the blanks between them: "&Nome: *" becomes
    // "&Nome:", then "&Nome", and loses its mnemonic sign below.
    while (texto.endsWith(QLatin1Char('*')) || texto.endsWith(QLatin1Char(':')))
        texto = texto.chopped(1).trimmed();
    texto.remove(QLatin1Char('&'));
    return texto;
}

// Looks for the label that stands beside an entry in a layout, then in the layouts nested in it.
// Answers null when the entry is not there or has no label next to it.
QLabel* RotuloNaGrade(QLayout* layout, QWidget* campo) {
    if (!layout) return nullptr;
    if (auto* grade = qobject_cast<QGridLayout*>(layout)) {
        const int indice = grade->indexOf(campo);
        if (indice >= 0) {
            int linha = 0, coluna = 0, linhas = 0, colunas = 0;
            grade->getItemPosition(indice, &linha, &coluna, &linhas, &colunas);
            // The cell may be outside the grid, empty, or hold something other than a label; each
            // case gives null, so the caller can simply try the next place.
            const auto rotuloEm = [&](int l, int c) -> QLabel* {
                if (l < 0 || c < 0) return nullptr;
                QLayoutItem* item = grade->itemAtPosition(l, c);
                return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
            };
            // The label to the left wins over the one above.
            if (QLabel* rotulo = rotuloEm(linha, coluna - 1)) return rotulo;
            return rotuloEm(linha - 1, coluna);
        }
    } else if (auto* formulario = qobject_cast<QFormLayout*>(layout)) {
        if (auto* rotulo = qobject_cast<QLabel*>(formulario->labelForField(campo))) return rotulo;
    } else {
        const int indice = layout->indexOf(campo);
        // In the other layouts the label is the item just before the entry; the first item has
        // none before it.
        if (indice > 0) {
            if (auto* rotulo = qobject_cast<QLabel*>(layout->itemAt(indice - 1)->widget()))
                return rotulo;
        }
    }
    for (int i = 0; i < layout->count(); ++i) {
        if (QLabel* rotulo = RotuloNaGrade(layout->itemAt(i)->layout(), campo)) return rotulo;
    }
    return nullptr;
}

// "strNomeFantasia" -> "Nome Fantasia": the names of the columns are the
// field's words behind a lower-case type prefix.
QString NomeDoObjeto(const QString& nome) {
    int inicio = 0;
    while (inicio < nome.size() && nome[inicio].isLower()) ++inicio;
    // A name wholly in lower case has no words behind a prefix, so no caption can be made from it.
    if (inicio >= nome.size()) return {};
    QString texto;
    for (int i = inicio; i < nome.size(); ++i) {
        if (i > inicio && nome[i].isUpper()) texto += QLatin1Char(' ');
        texto += nome[i];
    }
    return texto;
}

// Tries the most explicit source first: a group's own title, a label whose buddy is the entry, a
// label next to it in a layout, and last the words of the object's name. Captions that are blank
// once cleaned are passed over.
QString RotuloDoCampo(QWidget* campo) {
    // A group of options carries its caption as its title ("Sexo *").
    if (auto* grupo = qobject_cast<QGroupBox*>(campo)) {
        if (!LimparRotulo(grupo->title()).isEmpty()) return LimparRotulo(grupo->title());
    }
    QWidget* janela = campo->window();
    for (QLabel* rotulo : janela->findChildren<QLabel*>()) {
        if (rotulo->buddy() == campo && !LimparRotulo(rotulo->text()).isEmpty())
            return LimparRotulo(rotulo->text());
    }
    // The entry may sit in a panel whose caption is laid out further up, so each parent's layout
    // is asked in turn, up to and including the window.
    for (QWidget* pai = campo->parentWidget(); pai; pai = pai->parentWidget()) {
        if (QLabel* rotulo = RotuloNaGrade(pai->layout(), campo)) {
            const QString texto = LimparRotulo(rotulo->text());
            if (!texto.isEmpty()) return texto;
        }
        if (pai == janela) break;
    }
    return NomeDoObjeto(campo->objectName());
}

// The window that was saving: the modal one, the active one, then any shown. A program
// without widgets (a benchmark, a tool) has no window to name.
QList<QWidget*> JanelasAbertas() {
    // The order matters because CampoNaTela stops at the first match; the contains tests keep a
    // window from being searched twice.
    QList<QWidget*> janelas;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return janelas;
    if (QWidget* modal = QApplication::activeModalWidget()) janelas << modal;
    if (QWidget* ativa = QApplication::activeWindow(); ativa && !janelas.contains(ativa))
        janelas << ativa;
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        if (janela->isVisible() && !janelas.contains(janela)) janelas << janela;
    }
    return janelas;
}

int TamanhoDoTexto(const QWidget* entrada) {
    if (auto* linha = qobject_cast<const QLineEdit*>(entrada)) return int(linha->text().size());
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(entrada))
        return int(memo->toPlainText().size());
    if (auto* memo = qobject_cast<const QTextEdit*>(entrada))
        return int(memo->toPlainText().size());
    // Below any refused size, so widgets that hold no text are never matched by length.
    return -1;
}

// The constant exists for its initializer, which registers the callback during static
// initialization, before any form opens; its value is not read.
[[maybe_unused]] const bool kNomeadorInstalado = [] {
    DefinirNomeadorCampo([](const DiagnosticoServidor& diagnostico) {
        // Widgets are read only from the thread that owns them.
        if (!qApp || QThread::currentThread() != qApp->thread()) return QString();
        int recusado = 0;
        // 22001 is the SQL state for a text too long for its column. From a message ending in
        // "varying(100)" the last parenthesis gives 100; when no number can be read the result is
        // 0, which turns the search by size off.
        if (diagnostico.sqlState == QLatin1String("22001")) {
            const int abre = int(diagnostico.texto.lastIndexOf(QLatin1Char('(')));
            recusado = diagnostico.texto.mid(abre + 1).section(QLatin1Char(')'), 0, 0).toInt();
        }
        return CampoNaTela(ColunaDoErro(diagnostico), recusado);
    });
    return true;
}();

}  // namespace

int TamanhoColuna(Conexao& conexao, const QString& tabela, const QString& coluna) {
    CacheTamanhos& cache = Cache();
    const ParametrosConexao& parametros = conexao.Parametros();
    // The address alone could belong to a later connection to another database, so server and
    // database are compared too. An empty map is read again on the next call.
    if (cache.conexao != &conexao || cache.servidor != parametros.servidor ||
        cache.banco != parametros.banco || cache.tamanhos.isEmpty()) {
        // Filled apart from the cache, so that a read that fails halfway leaves the earlier sizes
        // untouched.
        QHash<QString, int> tamanhos;
        try {
            Query consulta(conexao, kSqlTamanhosColunas);
            consulta.Open();
            for (consulta.First(); !consulta.Eof(); consulta.Next()) {
                tamanhos.insert(Chave(consulta.FieldByName("tabela").AsString(),
                                      consulta.FieldByName("coluna").AsString()),
                                consulta.FieldByName("tamanho").AsInteger());
            }
        } catch (const ErroBanco&) {
            // Without the catalogue (no connection yet) the entry stays
            // unbounded, and the save's refusal names the field.
            return 0;
        }
        cache = {&conexao, parametros.servidor, parametros.banco, std::move(tamanhos)};
    }
    return cache.tamanhos.value(Chave(tabela, coluna), 0);
}

void LimitarEntrada(QWidget* entrada, int tamanho) {
    if (!entrada || tamanho <= 0) return;
    // Must be read before the property is set; afterwards every entry would look bounded and no
    // handler would be connected. The handler is connected once, and a later call with another
    // size only changes the property it reads.
    const bool jaLimitada = LimiteEntrada(entrada) > 0;
    entrada->setProperty(kPropriedadeLimite, tamanho);
    if (auto* linha = qobject_cast<QLineEdit*>(entrada)) {
        // A mask already says how much fits.
        if (linha->inputMask().isEmpty()) linha->setMaxLength(tamanho);
        return;
    }
    // Multi-line entries have no maxLength: what is typed or pasted past the
    // limit is cut back at once.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(entrada)) {
        // Text already in the memo is cut now, since the handler runs only on later changes.
        CortarTexto(memo->document(), tamanho);
        if (!jaLimitada)
            QObject::connect(memo, &QPlainTextEdit::textChanged, memo,
                             [memo] { CortarTexto(memo->document(), LimiteEntrada(memo)); });
    } else if (auto* rico = qobject_cast<QTextEdit*>(entrada)) {
        CortarTexto(rico->document(), tamanho);
        if (!jaLimitada)
            QObject::connect(rico, &QTextEdit::textChanged, rico,
                             [rico] { CortarTexto(rico->document(), LimiteEntrada(rico)); });
    }
}

int LimiteEntrada(const QWidget* entrada) {
    return entrada ? entrada->property(kPropriedadeLimite).toInt() : 0;
}

void LimitarPelaColuna(QWidget* entrada, const QString& tabela, const QString& coluna) {
    // A form built with no session (a test of its layout) has no catalogue.
    TSessao* sessao = SessaoAtual();
    if (!entrada || !sessao) return;
    LimitarEntrada(entrada, TamanhoColuna(sessao->Conexao, tabela, coluna));
}

void LimitarPelasColunas(QWidget* form, const QString& tabela,
                         std::initializer_list<const char*> colunas) {
    for (const char* coluna : colunas) {
        const QString nome = QString::fromLatin1(coluna);
        // A name with no widget on the form gives null, which LimitarPelaColuna ignores; the form
        // itself must not be null.
        LimitarPelaColuna(form->findChild<QWidget*>(nome), tabela, nome);
    }
}

// A known column is matched by object name only. Without one, the first entry longer than the
// refused size is taken: for a size of 50, a text of 51 characters matches and one of 50 does not.
QString CampoNaTela(const QString& coluna, int tamanhoRecusado) {
    for (QWidget* janela : JanelasAbertas()) {
        for (QWidget* campo : janela->findChildren<QWidget*>()) {
            const bool porNome =
                !coluna.isEmpty() && campo->objectName().compare(coluna, Qt::CaseInsensitive) == 0;
            const bool porTamanho =
                coluna.isEmpty() && tamanhoRecusado > 0 && TamanhoDoTexto(campo) > tamanhoRecusado;
            if (porNome || porTamanho) return RotuloDoCampo(campo);
        }
    }
    return {};
}
