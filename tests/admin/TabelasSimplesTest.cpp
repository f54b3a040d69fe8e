// The simple reference tables of the system configuration menu on the
// offscreen platform, logged on as the test user of that menu: every declared
// form adds, changes and deletes its rows and prints its list.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>
#include <optional>

#include "admin/FormCadastrarUsuario.h"
#include "admin/FormRelatorioVaraJuiz.h"
#include "admin/FormVara.h"
#include "admin/TabelasSimples.h"
#include "framework/AbridoresMenu.h"
#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/GeometriaJanela.h"
#include "shell/MenuPrincipal.h"

namespace {

using Tipo = ColunaTabelaSimples::Tipo;

// Every declared form is opened by an item of its menu (the system
// configuration's or the administration's), the menu whose role its table's
// rights are granted to, and that item has the program's opener.
TEST(TabelasSimples, CadaFormularioTemItemNoMenuDeConfiguracao) {
    // The openers are installed once and then only looked up; the test asks whether an item has
    // one and never calls it, so no form is created here.
    AbridoresMenu abridores;
    InstalarAbridoresDoPrograma(abridores);
    const auto itens = ItensMenuPrincipal();
    // Climbs from an item to the menu at its root by following the parent names. An item under
    // "B", where the item "B" has parent "A" and "A" has none, gives "A"; an item without a parent
    // gives an empty string. The links must not form a circle, or the climb would not end.
    auto menuDe = [&itens](const ItemMenuPrincipal& item) {
        const char* pai = item.pai;
        QString raiz;
        while (pai) {
            raiz = QString::fromUtf8(pai);
            // Starts at null for each step, so a parent name that no item carries ends the climb
            // and is itself taken as the root.
            const char* acima = nullptr;
            for (const ItemMenuPrincipal& i : itens)
                if (raiz == QLatin1String(i.nome)) acima = i.pai;
            pai = acima;
        }
        return raiz;
    };
    // Without this check an empty list would let the loop below pass without having compared
    // anything.
    ASSERT_FALSE(TabelasSimples().empty());
    for (const TabelaSimples& tabela : TabelasSimples()) {
        SCOPED_TRACE(tabela.formulario.toStdString());
        int encontrados = 0;
        // A table may be opened under another target than its form name; only when it declares
        // none does the form name serve as the target.
        const QString alvo = tabela.alvo.isEmpty() ? tabela.formulario : tabela.alvo;
        for (const ItemMenuPrincipal& item : itens) {
            if (!item.alvo || alvo != QLatin1String(item.alvo)) continue;
            ++encontrados;
            EXPECT_EQ(menuDe(item), tabela.menu) << item.nome;
            EXPECT_NE(abridores.Procurar(item), nullptr) << item.nome;
        }
        // Exactly one item must lead to the table: 0 means that the menu cannot reach it, 2 that
        // it is offered twice.
        EXPECT_EQ(encontrados, 1);
        // Compares addresses, not contents: the lookup has to return the very element of the list,
        // so a lookup that handed out a copy would fail here.
        EXPECT_EQ(TabelaSimplesDoFormulario(tabela.formulario), &tabela);
    }
    EXPECT_EQ(TabelaSimplesDoFormulario(QStringLiteral("TFormInexistente")), nullptr);
}

// The report menus' lists of movement types and petition kinds have their
// openers.
TEST(TabelasSimples, ListasDosMenusDeRelatorioTemAbertura) {
    AbridoresMenu abridores;
    InstalarAbridoresDoPrograma(abridores);
    // Counts the matching items, so that the check after the loop fails when neither target, or
    // only a single item, is found in the menu.
    int itens = 0;
    for (const ItemMenuPrincipal& item : ItensMenuPrincipal()) {
        if (!item.alvo) continue;
        const QString alvo = QString::fromUtf8(item.alvo);
        if (alvo != u"TFormRelatorioTipoMovimentacao" && alvo != u"TFormRelatorioTipoPeticao")
            continue;
        ++itens;
        EXPECT_NE(abridores.Procurar(item), nullptr) << item.nome;
    }
    EXPECT_GT(itens, 1);
}

// The texts a named element printed over the pages of a document.
QStringList Impressos(const relatorio::Documento& documento, const QString& elemento) {
    // Texts come page by page and, within a page, in the order the document gives them. An element
    // repeated on three pages yields three entries, which lets the tests check how often something
    // was printed as well as what.
    QStringList lidos;
    for (int p = 0; p < documento.NumeroPaginas(); ++p)
        for (const auto& item : documento.ItensDoElemento(p, elemento)) lidos << item.texto;
    return lidos;
}

// Drives the one form class through the declaration of each table and reads the result back with
// SQL of its own, so what the form claims to have saved is compared with the database and not with
// the form's controls.
class TabelasSimplesTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal assertion in the base set-up only returns from that function. Without this check
        // the logon would go on in an environment that was not fully prepared.
        if (HasFatalFailure()) return;
        EntrarComoPapel(QStringLiteral("rolConfiguracao"));
    }

    // Shows the form and makes it the active window, since no user does so on the offscreen
    // platform. The caller holds the form through the returned object, so each use lasts until
    // that variable leaves its scope.
    FormCriado<TFormTabelaSimples> Abrir(const TabelaSimples& tabela) {
        auto form = TFormModelo::Criar<TFormTabelaSimples>(tabela);
        form->show();
        QApplication::setActiveWindow(form.get());
        return form;
    }

    // The rows of the session district, for a table of a district.
    QString Escopo(const TabelaSimples& tabela) {
        // The clause brings its own leading space and "where", so it can be appended straight to a
        // table name. Callers that add a further condition must then continue with "and".
        return tabela.comarca
                   ? QStringLiteral(" where intMunicipioComarcaId = %1").arg(sessao->ComarcaId)
                   : QString();
    }

    // The row of the key as the columns hold it, "|"-separated; empty when
    // there is no such row.
    QString Linha(const TabelaSimples& tabela, int chave) {
        // The columns are selected in declared order, the same order in which the tests build the
        // text they expect.
        QStringList colunas;
        for (const ColunaTabelaSimples& coluna : tabela.colunas) colunas.append(coluna.nome);
        const QString escopo = Escopo(tabela);
        // With a district the query ends in "where intMunicipioComarcaId = 5 and key = 12",
        // without one in "where key = 12". concat_ws skips nulls, so a null column shortens the
        // text instead of leaving an empty place: "A", null, "7" reads "A|7". The first arg call
        // fills %1 to %5 and leaves %6 for the number.
        return Valor(QStringLiteral("select concat_ws('|', %1) from %2 %3 %4 %5 = %6")
                         .arg(colunas.join(u','), tabela.tabela, escopo,
                              escopo.isEmpty() ? QStringLiteral("where") : QStringLiteral("and"),
                              tabela.chave)
                         .arg(chave))
            .toString();
    }

    int Linhas(const TabelaSimples& tabela) {
        return Contar(QStringLiteral("select count(*) from ") + tabela.tabela + Escopo(tabela));
    }

    // The key a new row takes: the largest of its district, or of the whole
    // table, plus one.
    int Proxima(const TabelaSimples& tabela) {
        // Must be read before the row is inserted. If the district's largest key is 4 and the
        // whole table's is 9, the result is 5, or 10 for a table numbered as a whole; coalesce
        // makes it 1 when there are no rows.
        return Contar(QStringLiteral("select coalesce(max(%1), 0) + 1 from %2%3")
                          .arg(tabela.chave, tabela.tabela,
                               tabela.numeradaNaTabela ? QString() : Escopo(tabela)));
    }
};

// Each form lists its whole table; a new row takes the largest key of the
// table plus one with what the controls hold; a change asks for the key
// first and No keeps the row; Yes writes it; a deletion removes only that
// row.
TEST_F(TabelasSimplesTest, IncluirAlterarApagarEmCadaTabela) {
    for (const TabelaSimples& tabela : TabelasSimples()) {
        if (tabela.somenteLeitura) continue;
        SCOPED_TRACE(tabela.formulario.toStdString());
        // The rights to a table belong to the role it names, so the logon is repeated for each
        // table before its form is opened.
        EntrarComoPapel(tabela.papel);
        // The next key and the row count are taken before the form can write; the checks below are
        // all relative to these two values.
        const int proxima = Proxima(tabela);
        const int antes = Linhas(tabela);
        auto form = Abrir(tabela);
        EXPECT_EQ(form->windowTitle(), tabela.titulo);
        // The count uses the same district restriction as the query behind it, so a form that
        // listed rows of other districts would show too many.
        EXPECT_EQ(form->SqlPrincipal->RecordCount(), antes);
        EXPECT_EQ(form->Imprimir->isHidden(), tabela.tituloRelatorio.isEmpty());
        EXPECT_EQ(form->lblLocaliza->text(),
                  tabela.rotuloLocalizar.isEmpty()
                      ? QStringLiteral("Localiza por ") + tabela.colunas.front().tituloGrade
                      : tabela.rotuloLocalizar);

        // Insertion mode shows in the delete button, which turns into the cancel button until the
        // row is saved.
        form->InserirClick();
        EXPECT_EQ(form->Apagar->text(), QStringLiteral("&Cancelar"));
        // Gathers the stored form of each value, not what the control displays, one entry per
        // column, so that joining it with "|" gives the same text as Linha.
        QStringList esperado;
        for (const ColunaTabelaSimples& coluna : tabela.colunas) {
            QWidget* controle = form->Coluna(coluna.nome);
            ASSERT_NE(controle, nullptr) << coluna.nome.toStdString();
            if (coluna.tipo == Tipo::Marca) {
                // A ticked box is stored as the letter S.
                qobject_cast<QCheckBox*>(controle)->setChecked(true);
                esperado << QStringLiteral("S");
            } else if (coluna.tipo == Tipo::Opcoes) {
                // The group is set by position while the table stores the value declared at that
                // position. Taking the second one needs at least two declared values and exposes a
                // save that just stores the first.
                qobject_cast<TwwRadioGroup*>(controle)->SetItemIndex(1);
                esperado << coluna.valores.at(1);
            } else if (coluna.tipo == Tipo::Escolha) {
                // Unlike the radio group, the combo box is set by the stored value itself, not by
                // its position.
                qobject_cast<TwwDBComboBox*>(controle)->SetValue(coluna.valores.at(1));
                esperado << coluna.valores.at(1);
            } else if (coluna.tipo == Tipo::Numero) {
                qobject_cast<TSpinEdit*>(controle)->setValue(7);
                esperado << QStringLiteral("7");
            } else if (coluna.tipo == Tipo::Data) {
                qobject_cast<TwwDBDateTimePicker*>(controle)->SetDate(
                    QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
                esperado << QStringLiteral("2026-03-02 00:00:00");
            } else if (coluna.tipo == Tipo::Lista) {
                auto* lista = qobject_cast<TwwDBLookupCombo*>(controle);
                // The list needs at least one row to choose from. The first field of a row is its
                // key, and the key is what the column stores, not the text shown beside it.
                ASSERT_FALSE(lista->Linhas().Linhas.isEmpty()) << coluna.nome.toStdString();
                const QString chave = lista->Linhas().Linhas.front().value(0);
                lista->SetLookupValue(chave);
                esperado << chave;
            } else if (coluna.tipo == Tipo::Rico) {
                qobject_cast<QTextEdit*>(controle)->setPlainText(QStringLiteral("Observação"));
                esperado << QStringLiteral("Observação");
            } else if (!coluna.mascara.isEmpty()) {
                // A masked edit takes digits and keeps the mask's separators.
                const QString digitos = QStringLiteral("9876543210987");
                // Only digits are entered, and the expected text is built from the mask: "###.###"
                // becomes "987.654". There are 13 digits, so a mask may hold at most 13 "#"
                // places.
                qobject_cast<QLineEdit*>(controle)->setText(digitos);
                QString mascarado;
                qsizetype d = 0;
                for (const QChar c : coluna.mascara) mascarado += c == u'#' ? digitos.at(d++) : c;
                esperado << mascarado;
            } else {
                // The text has 13 characters: a column of size 10 keeps "Novo Regis", while one of
                // 13 or more keeps it whole. Upper case is applied before the cut.
                qobject_cast<QLineEdit*>(controle)->setText(QStringLiteral("Novo Registro"));
                // An edit takes no more than its column holds.
                esperado << (coluna.maiusculas ? QStringLiteral("NOVO REGISTRO")
                                               : QStringLiteral("Novo Registro"))
                                .left(coluna.tamanho);
            }
        }
        // Inserting writes without an answer having been prepared for it; the row must then exist
        // under the key computed beforehand.
        form->SalvarClick();
        EXPECT_EQ(Linha(tabela, proxima).toStdString(), esperado.join(u'|').toStdString());
        EXPECT_EQ(Linhas(tabela), antes + 1);
        EXPECT_EQ(form->Apagar->text(), QStringLiteral("&Apagar"));
        EXPECT_TRUE(form->Inserir->isEnabled());

        // Moves the form to the new row, whose key the form then shows. The assertion is fatal
        // because the steps below change and delete whichever row is current.
        ASSERT_TRUE(form->SqlPrincipal->Locate(tabela.chave, proxima));
        EXPECT_EQ(form->Chave->text(), QString::number(proxima));
        // The cast relies on the first column of an editable table being a text edit. The new text
        // has 17 characters and is later expected uncut, so that column must hold at least as
        // many.
        auto* nome = qobject_cast<QLineEdit*>(form->Coluna(tabela.colunas.front().nome));
        nome->setText(QStringLiteral("Registro Alterado"));
        mensagens.Limpar();
        form->SalvarClick();  // No: nothing is written
        // With no answer prepared, the question counts as refused. The default question names the
        // key, so for key 12 it reads "Deseja alterar o registro de ID = 12 ?"; a table may
        // declare its own wording instead.
        EXPECT_EQ(mensagens.Ultima(),
                  tabela.confirmacaoAlteracao.isEmpty()
                      ? QStringLiteral("Deseja alterar o registro de ID = %1 ?").arg(proxima)
                      : tabela.confirmacaoAlteracao);
        EXPECT_EQ(Linha(tabela, proxima).toStdString(), esperado.join(u'|').toStdString());
        // The answer is set before the messages are cleared, so clearing must leave a prepared
        // answer in place. Clearing also keeps the earlier question from being taken for the
        // message of this save.
        mensagens.Responder(Resposta::Sim);
        mensagens.Limpar();
        form->SalvarClick();
        if (!tabela.mensagemSucesso.isEmpty()) {
            EXPECT_EQ(mensagens.Ultima(), tabela.mensagemSucesso);
        }
        // The list stays on the row just saved.
        EXPECT_EQ(form->Chave->text(), QString::number(proxima));
        // Only the first entry changes. The comparison that follows therefore also shows that
        // saving left the other columns as they were, and the count shows that the row was updated
        // in place and not added again.
        esperado[0] = tabela.colunas.front().maiusculas ? QStringLiteral("REGISTRO ALTERADO")
                                                        : QStringLiteral("Registro Alterado");
        EXPECT_EQ(Linha(tabela, proxima).toStdString(), esperado.join(u'|').toStdString());
        EXPECT_EQ(Linhas(tabela), antes + 1);

        // The deletion acts on the current row, so the row is located again first, and a new
        // answer is prepared for its question.
        ASSERT_TRUE(form->SqlPrincipal->Locate(tabela.chave, proxima));
        mensagens.Responder(Resposta::Sim);
        form->ApagarClick();
        EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Deseja apagar o registro!"));
        EXPECT_TRUE(Linha(tabela, proxima).isEmpty());
        // Back at the starting count, the deletion took one row and no more, and the next table
        // starts from unchanged data.
        EXPECT_EQ(Linhas(tabela), antes);
    }
}

// The forms that print print their whole table, in the order of its first
// column, under their own title; the others have nothing to print.
// Every table is one form class; each keeps the size the operator gave it,
// and a table never opens at another's.
TEST_F(TabelasSimplesTest, CadaTabelaGuardaOSeuTamanho) {
    ASSERT_GE(TabelasSimples().size(), 2u);
    const TabelaSimples& primeira = TabelasSimples()[0];
    const TabelaSimples& segunda = TabelasSimples()[1];
    // Sizes remembered from earlier tests or runs would be taken for the default below. The file
    // is removed again at the end so that the size chosen here does not reach other tests.
    QFile::remove(ArquivoGeometriaJanelas());
    QSize padraoDaSegunda;
    {
        // Each block ends the life of its form before the next one opens, so a size can only pass
        // between them through what was stored.
        auto form = Abrir(segunda);
        padraoDaSegunda = form->size();
        form->hide();
    }
    // Built from the second table's default, so it is sure to differ from it: 640 by 480 would
    // give 737 by 541. If the size were kept per form class, the second table would open with it.
    const QSize escolhido = padraoDaSegunda + QSize(97, 61);
    {
        auto form = Abrir(primeira);
        form->resize(escolhido);
        form->hide();
    }
    {
        auto form = Abrir(segunda);
        EXPECT_EQ(form->size(), padraoDaSegunda) << segunda.formulario.toStdString();
        form->hide();
    }
    {
        // The other half of the rule: the first table gets its own size back, even though another
        // table was opened in between.
        auto form = Abrir(primeira);
        EXPECT_EQ(form->size(), escolhido) << primeira.formulario.toStdString();
        form->hide();
    }
    QFile::remove(ArquivoGeometriaJanelas());
}

TEST_F(TabelasSimplesTest, ListasImpressas) {
    int impressas = 0;
    for (const TabelaSimples& tabela : TabelasSimples()) {
        SCOPED_TRACE(tabela.formulario.toStdString());
        EntrarComoPapel(tabela.papel);
        auto form = Abrir(tabela);
        std::optional<relatorio::Documento> documento;
        // Replaces the display of the report: the document is generated inside the callback and
        // stored outside it, because the report is only passed in by reference.
        form->MostrarRelatorio = [&documento](TFormRelatorioBasico& r) { documento = r.Gerar(); };
        // Calls the handler directly, so it also runs for tables whose print button is hidden; for
        // those no document may come out.
        form->ImprimirClick();
        if (tabela.tituloRelatorio.isEmpty()) {
            EXPECT_FALSE(documento);
            continue;
        }
        ++impressas;
        ASSERT_TRUE(documento);
        auto textos = [&documento](const QString& elemento) {
            QStringList lidos;
            for (int p = 0; p < documento->NumeroPaginas(); ++p)
                for (const auto& item : documento->ItensDoElemento(p, elemento))
                    lidos << item.texto;
            return lidos;
        };
        // Looks at the first title only, as a separate list may repeat its title over its pages.
        // value(0) yields an empty text when nothing was printed, so the check fails without
        // reading outside the list.
        EXPECT_EQ(textos(QStringLiteral("Titulo")).value(0), tabela.tituloRelatorio);
        // A form that prints another list than its rows: that list's own
        // test reads its lines.
        if (tabela.relatorio) continue;
        // Stricter than the check above: a plain table list prints its title once in the whole
        // document.
        EXPECT_EQ(textos(QStringLiteral("Titulo")), QStringList{tabela.tituloRelatorio});
        // The list's own query provides the expected rows and their order. Field 0 is compared
        // with the printed key and field 1 with the printed first column, so the query must keep
        // those two in front.
        Query lista(Admin(), SqlListaTabelaSimples(tabela));
        lista.Open();
        QStringList codigos;
        QStringList nomes;
        for (; !lista.Eof(); lista.Next()) {
            codigos << lista.Fields(0).AsString();
            nomes << lista.Fields(1).AsString();
        }
        ASSERT_FALSE(codigos.isEmpty());
        EXPECT_EQ(textos(tabela.chave), codigos);
        EXPECT_EQ(textos(tabela.colunas.front().nome), nomes);
        // The closing total appears once and equals the number of rows: 12 rows print "12".
        EXPECT_EQ(textos(QStringLiteral("QRExpr1")), QStringList{QString::number(codigos.size())});
        for (const ColunaTabelaSimples& coluna : tabela.colunas)
            if (!coluna.tituloRelatorio.isEmpty()) {
                EXPECT_FALSE(documento->Procurar(coluna.tituloRelatorio).isEmpty())
                    << coluna.tituloRelatorio.toStdString();
            }
        EXPECT_FALSE(documento->Procurar(QStringLiteral("Código")).isEmpty());
        // Checks the layout: no two printed texts may run into each other.
        EXPECT_TRUE(documento->TextosQueSeEncontram().isEmpty());
    }
    EXPECT_GT(impressas, 0);
}

// For lists that have a form or report class of their own. No logon is done in the set-up, so each
// test must enter with its role before it opens anything.
class ListasAdministracaoTest : public AmbienteFormularios {
  protected:
    // Works for a form class that has the Imprimir button and the MostrarRelatorio callback; the
    // document is caught in that callback instead of being displayed.
    template <class F>
    relatorio::Documento Imprimir() {
        auto form = TFormModelo::Criar<F>();
        form->show();
        QApplication::setActiveWindow(form.get());
        std::optional<relatorio::Documento> documento;
        form->MostrarRelatorio = [&documento](TFormRelatorioBasico& r) { documento = r.Gerar(); };
        EXPECT_FALSE(form->Imprimir->isHidden());
        // Clicks the real button, so its connection and enabled state are tested too: a disabled
        // button ignores the click and leaves no document.
        form->Imprimir->click();
        EXPECT_TRUE(documento.has_value());
        // A function that returns a value cannot use the fatal assertions, so a missing document
        // is reported above and replaced by an empty one, on which the caller's checks can still
        // run.
        return documento.value_or(relatorio::Documento{});
    }
};

// The court list prints the courts of every district, not only the
// session's, with the captions of its columns.
TEST_F(ListasAdministracaoTest, ListaDeVarasDeTodasAsComarcas) {
    EntrarComoPapel(QStringLiteral("rolConfiguracao"));
    // With courts in a single district, a list limited to the session's district would look the
    // same as the full one.
    ASSERT_GT(Contar(QStringLiteral("select count(distinct intMunicipioComarcaId) from tblVara")),
              1);
    const relatorio::Documento doc = Imprimir<TFormVara>();
    EXPECT_EQ(Impressos(doc, QStringLiteral("Titulo")),
              QStringList{QStringLiteral("Relatório de Vara")});
    // Courts of different districts may share a name, so both sides are reduced to distinct names,
    // and both are sorted because the query sets no order.
    QStringList varas = Impressos(doc, QStringLiteral("strVara"));
    varas.removeDuplicates();
    QStringList esperadas;
    Query todas(Admin(), QStringLiteral("select distinct strVara from tblVara"));
    for (todas.Open(); !todas.Eof(); todas.Next()) esperadas << todas.Fields(0).AsString();
    varas.sort();
    esperadas.sort();
    EXPECT_EQ(varas, esperadas);
    for (const char* titulo : {"Código", "Vara", "Natureza"})
        EXPECT_FALSE(doc.Procurar(QString::fromUtf8(titulo)).isEmpty()) << titulo;
}

// The national movement types print in the order of their description, each
// with its code, whether it makes costs and both descriptions.
TEST_F(ListasAdministracaoTest, ListaDeTiposDeMovimento) {
    EntrarComoPapel(QStringLiteral("rolCartorio"));
    // Adds a row with known values in the printed columns before the report is generated, so that
    // its line can be checked text by text.
    ExecutarAdmin(QStringLiteral(
        "insert into tblTipoMovimentoCNJ (intTipoMovimentoCNJId, strTipoMovimentoCNJ,"
        " strTipoMovimentoCNJDescricao, strMovimentoCNJDescricao, bolGeraCustas)"
        " values (990001, 'Movimento de Teste', 'AAAA primeira descrição', 'Geral', 'S')"));
    TFormRelatorioLista relatorio(RelatorioTiposMovimento());
    const relatorio::Documento doc = relatorio.Gerar();
    // The title check that follows expects one title per page, which says something about
    // repetition only when there are at least two pages.
    ASSERT_GT(doc.NumeroPaginas(), 1);
    // Every page is headed by the title.
    EXPECT_EQ(Impressos(doc, QStringLiteral("Titulo")),
              QStringList(doc.NumeroPaginas(), QStringLiteral("RELATÓRIO TIPO DE MOVIMENTO")));
    QStringList esperados;
    // The key breaks ties between equal descriptions. Without it their order would be open, and
    // the exact comparison of the codes could fail by chance.
    Query todos(Admin(), QStringLiteral("select intTipoMovimentoCNJId from tblTipoMovimentoCNJ"
                                        " order by strTipoMovimentoCNJDescricao,"
                                        " intTipoMovimentoCNJId"));
    for (todos.Open(); !todos.Eof(); todos.Next()) esperados << todos.Fields(0).AsString();
    const QStringList codigos = Impressos(doc, QStringLiteral("intTipoMovimentoCNJId"));
    EXPECT_EQ(codigos, esperados);
    // The position of the code serves as the position in the other elements too, which holds as
    // long as each of them prints one text per row. The general description comes first: "Geral",
    // a space, then the type's own text.
    const qsizetype linha = codigos.indexOf(QStringLiteral("990001"));
    ASSERT_GE(linha, 0);
    EXPECT_EQ(Impressos(doc, QStringLiteral("strDescricao")).value(linha),
              QStringLiteral("Geral AAAA primeira descrição"));
    EXPECT_EQ(Impressos(doc, QStringLiteral("bolGeraCustas")).value(linha), QStringLiteral("S"));
    for (const char* titulo : {"Código", "Tipo Movimento", "Gera Custas", "Descrição"})
        EXPECT_FALSE(doc.Procurar(QString::fromUtf8(titulo)).isEmpty()) << titulo;
}

// The judges per court: only the links of the session district, grouped by
// court, counted at the end.
TEST_F(ListasAdministracaoTest, JuizesPorVaraDaComarcaDaSessao) {
    EntrarComoPapel(QStringLiteral("rolDistribuicao"));
    const int comarca = sessao->ComarcaId;
    // Links of other districts must exist, or the test could not tell a restricted report from an
    // unrestricted one.
    ASSERT_GT(Contar(QStringLiteral("select count(*) from tblVaraJuiz"
                                    " where intMunicipioComarcaId <> %1")
                         .arg(comarca)),
              0);
    TFormRelatorioVaraJuiz relatorio;
    const relatorio::Documento doc = relatorio.Gerar();
    EXPECT_EQ(Impressos(doc, QStringLiteral("Titulo")).value(0),
              QStringLiteral("RELATÓRIO DE VARAS E JUÍZES"));
    QStringList juizes;
    QStringList varas;
    // The court is matched by number and district together; by number alone, a court with the same
    // number in another district would add rows that the report does not have.
    Query vinculos(Admin(),
                   QStringLiteral("select j.strJuiz, v.strVara from tblVaraJuiz vj"
                                  " join tblJuiz j on j.intJuizId = vj.intJuizId"
                                  " join tblVara v on v.intVaraId = vj.intVaraId"
                                  "  and v.intMunicipioComarcaId = vj.intMunicipioComarcaId"
                                  " where vj.intMunicipioComarcaId = %1")
                       .arg(comarca));
    for (vinculos.Open(); !vinculos.Eof(); vinculos.Next()) {
        juizes << vinculos.Fields(0).AsString();
        varas << vinculos.Fields(1).AsString();
    }
    ASSERT_FALSE(juizes.isEmpty());
    // Judges keep their duplicates, courts do not. The links A in X, B in X and A in Y print the
    // judges A, A, B, the group headings X and Y, and a total of 3.
    QStringList impressos = Impressos(doc, QStringLiteral("strJuiz"));
    impressos.sort();
    juizes.sort();
    EXPECT_EQ(impressos, juizes);
    QStringList grupos = Impressos(doc, QStringLiteral("strVara"));
    grupos.sort();
    varas.removeDuplicates();
    varas.sort();
    EXPECT_EQ(grupos, varas);
    EXPECT_EQ(Impressos(doc, QStringLiteral("QRExpr1")),
              QStringList{QString::number(juizes.size())});
    for (const char* titulo : {"Situação", "Juiz", "Data Inicial", "Data Final"})
        EXPECT_FALSE(doc.Procurar(QString::fromUtf8(titulo)).isEmpty()) << titulo;
}

// The user list prints what the operator may see: a district administrator
// neither the holders of the unrestricted profile nor the users of other
// districts; the unrestricted administrator everyone.
TEST_F(ListasAdministracaoTest, ListaDeUsuariosDoQueOOperadorVe) {
    // One logon together with what it may see; the same checks run for both cases, with the flag
    // as the expected answer.
    struct Caso {
        std::optional<UsuarioPapel> usuario;  // empty: the administration menu's test user
        bool veTodos;
    };
    const Caso casos[] = {
        {std::nullopt, false},
        {UsuarioPapel{QStringLiteral("admin"), QStringLiteral("perfil_administrador"), 1, 11, 5,
                      -1},
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.veTodos);
        if (c.usuario)
            EntrarComo(*c.usuario);
        else
            EntrarComoPapel(QStringLiteral("rolAdministracao"));
        const relatorio::Documento doc = Imprimir<TFormCadastrarUsuario>();
        EXPECT_EQ(Impressos(doc, QStringLiteral("Titulo")),
                  QStringList{QStringLiteral("Relatório de Usuários")});
        QStringList logins;
        // Logins are compared in upper case, so the case in which they are stored does not matter.
        for (const QString& login : Impressos(doc, QStringLiteral("strUsuario")))
            logins << login.toUpper();
        // This user must be visible in both cases, so the absence of the others below cannot come
        // from an empty list.
        EXPECT_TRUE(logins.contains(QStringLiteral("ESCRIVAO")));
        // Comparing with the flag tests both directions: the login must be missing for the
        // restricted operator and present for the unrestricted one.
        EXPECT_EQ(logins.contains(QStringLiteral("ADMIN")), c.veTodos);
        EXPECT_EQ(logins.contains(QStringLiteral("RECURSAL")), c.veTodos);
        if (c.veTodos) {
            // The exact number is checked only for the unrestricted operator, whose list must
            // match the whole user table.
            EXPECT_EQ(logins.size(), Contar(QStringLiteral("select count(*) from tblUsuario")));
        }
        EXPECT_TRUE(doc.Procurar(QStringLiteral("Matrícula")).size() > 0);
    }
}

}  // namespace
