// The variables of documents: name normalisation, capitalisation of picked
// values, the token check, the "Ins. Dados" walk.

#include <gtest/gtest.h>

#include <QTextDocument>

#include "movements/VariaveisDocumento.h"

namespace {

// Runs the text functions over tables of input and expected output, and the functions that work on
// a document over a QTextDocument built for the case. ValidaVariaveis is judged both by the number
// it returns and by the text it leaves in the document. PercorrerVariaveis is driven by Roteiro, a
// callable that plays the user: it hands out prepared answers in order and keeps the tokens it was
// asked about.
TEST(VariaveisDocumento, RetiraAcento) {
    const struct {
        const char* entrada;
        const char* saida;
    } casos[] = {
        {"  São   João ", "SAO JOAO"},
        {"ação à vista", "ACAO A VISTA"},
        {"pôr-do-sol ümlaut", "PÔR-DO-SOL ÜMLAUT"},  // only the common accents go
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(RetiraAcento(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.saida))
            << c.entrada;
}

// The table pins what stays or becomes lower case: "da", "de", "do", a leading "a", a month name,
// and an address with an at sign, which even loses its capital. Repeated spaces shrink to one.
TEST(VariaveisDocumento, IniciaisMaiuscula) {
    const struct {
        const char* entrada;
        const char* saida;
    } casos[] = {
        {"comarca da capital", "Comarca da Capital"},
        {"empresa s/a", "Empresa S/A"},
        {"JOSÉ DE SOUZA", "José de Souza"},
        {"10 de janeiro de 2010", "10 de janeiro de 2010"},
        {"a casa", "a Casa"},
        {"Fulano@Exemplo.com", "fulano@exemplo.com"},
        {"MARÇO", "março"},
        {"ENDEREÇO  DO   réu", "endereço do Réu"},
        {"representante LEGAL,", "representante LEGAL,"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(IniciaisMaiuscula(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.saida))
            << c.entrada;
}

TEST(VariaveisDocumento, ValidaVariaveis) {
    // The longest name the table accepts: with one more N, 103 in all, the same token gives -1.
    const QString nome102(102, u'N');
    const struct {
        QString texto;
        int tokens;
        QString depois;
    } casos[] = {
        {QStringLiteral("sem variáveis"), 0, QStringLiteral("sem variáveis")},
        {QStringLiteral("Ao <<  nome  da  ré >> e <<ação>>."), 2,
         QStringLiteral("Ao <<NOME DA RE>> e <<ACAO>>.")},
        {QStringLiteral("<<") + nome102 + QStringLiteral(">>"), 1,
         QStringLiteral("<<") + nome102 + QStringLiteral(">>")},
        {QStringLiteral("<<") + nome102 + QStringLiteral("N>>"), -1, {}},
        {QStringLiteral("<<ok>> e <<aberto"), -1, QStringLiteral("<<OK>> e <<aberto")},
        {QStringLiteral("só fecha>>"), -1, QStringLiteral("só fecha>>")},
    };
    for (const auto& c : casos) {
        QTextDocument doc;
        doc.setPlainText(c.texto);
        // A result of -1 does not mean an untouched document: "<<ok>>" has already become "<<OK>>"
        // when the unclosed "<<aberto" is met.
        EXPECT_EQ(ValidaVariaveis(doc), c.tokens) << c.texto.toStdString();
        // The 103-letter case leaves depois empty, so there the number alone is checked.
        if (!c.depois.isEmpty()) {
            EXPECT_EQ(doc.toPlainText(), c.depois);
        }
    }
}

// The walk, answered by a script of answers; records the tokens asked.
struct Roteiro {
    QList<RespostaVariavel> respostas;
    QStringList perguntados;
    RespostaVariavel operator()(const QString& token) {
        perguntados << token;
        // Once the script runs out a default answer is given, and the walk takes it as a
        // cancellation; the block with "<<UM>>" and "<<DOIS>>" relies on this.
        return respostas.isEmpty() ? RespostaVariavel{} : respostas.takeFirst();
    }
};

TEST(VariaveisDocumento, PercorrerVariaveis) {
    using A = RespostaVariavel::Acao;
    {  // "A", "B" picked and "Sub. Todos": every occurrence gets "A", a return, "B".
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("<<X>> e <<Y>> e <<X>>"));
        Roteiro r{{{A::Todos, JuntarValoresEscolhidos({"A", "B"}, true, false)},
                   {A::Substituir, QStringLiteral("y")}}};
        // std::ref makes the walk record into r itself, so perguntados can be read afterwards even
        // if the callable is copied on the way.
        EXPECT_TRUE(PercorrerVariaveis(doc, std::ref(r)));
        EXPECT_EQ(r.perguntados, QStringList({"<<X>>", "<<Y>>"}));
        // The values are joined by "\r", which the document gives back as "\n".
        EXPECT_EQ(doc.toPlainText(), QStringLiteral("A\nB e y e A\nB"));
        EXPECT_TRUE(doc.isModified());
    }
    {  // Cancelled at the second token: the first stays replaced.
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("<<UM>>, <<DOIS>>"));
        Roteiro r{{{A::Substituir, QStringLiteral("1")}}};
        EXPECT_FALSE(PercorrerVariaveis(doc, std::ref(r)));
        EXPECT_EQ(doc.toPlainText(), QStringLiteral("1, <<DOIS>>"));
    }
    {  // A value holding a token is not walked again; ", , " closes up; "<<" alone ends.
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("<<A>> <<B>> <<fim"));
        Roteiro r{{{A::Substituir, QStringLiteral("<<A>>")},
                   {A::Substituir, QStringLiteral("x, , , y")}}};
        EXPECT_TRUE(PercorrerVariaveis(doc, std::ref(r)));
        EXPECT_EQ(r.perguntados.size(), 2);
        EXPECT_EQ(doc.toPlainText(), QStringLiteral("<<A>> x, y <<fim"));
    }
}

TEST(VariaveisDocumento, JuntarValoresEscolhidos) {
    // The empty value is dropped, so no doubled comma appears. The first flag picks the separator:
    // ", " when false, a return when true.
    EXPECT_EQ(JuntarValoresEscolhidos({"joão silva", "", "maria"}, false, true),
              QStringLiteral("João Silva, Maria"));
    EXPECT_EQ(JuntarValoresEscolhidos({"A", "B"}, true, false), QStringLiteral("A\rB"));
}

}  // namespace
