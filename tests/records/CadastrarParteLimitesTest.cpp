// The party register bounds each text entry by the column it is saved to:
// a paste of 10,000 characters keeps what the column stores, the save goes
// through, and no message carries the server's English. A refusal the
// entries could not prevent names the field by its caption.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/LimitesColunas.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "records/FormCadastrarParte.h"
#include "records/PaginaDadosParte.h"
#include "records/PainelDocumentosParte.h"

namespace {

bool TemTextoDoServidor(const QString& texto) {
    for (const char* frase :
         {"value too long", "violates", "null value", "duplicate key", "permission denied",
          "character varying", "does not exist", "syntax error", "ERROR", "invalid input"}) {
        if (texto.contains(QLatin1String(frase), Qt::CaseInsensitive)) return true;
    }
    return false;
}

class CadastrarParteLimitesTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        // The distribution desk's party register, which may change a registration.
        EntrarComo(kDistribuidor);
    }

    FormCriado<TFormCadastrarParte> NovaParte(int tipo) {
        auto form = TFormModelo::Criar<TFormCadastrarParte>();
        form->PermiteAlterarCadastro = true;
        form->show();
        form->tsDadosParte->intTipoParteId->SetValue(QString::number(tipo));
        form->intTipoParteIdClick();
        return form;
    }

    // Types or pastes the text into the entry the way a clerk does: through
    // the clipboard, at the cursor.
    static void Colar(QWidget* entrada, const QString& texto) {
        QGuiApplication::clipboard()->setText(texto);
        if (auto* linha = qobject_cast<QLineEdit*>(entrada)) {
            linha->clear();
            linha->paste();
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(entrada)) {
            memo->clear();
            memo->paste();
        }
    }

    int Tamanho(const char* tabela, const char* coluna) {
        return Contar(QStringLiteral("select character_maximum_length from "
                                     "information_schema.columns where table_name = '%1' and "
                                     "column_name = '%2'")
                          .arg(QLatin1String(tabela).toString().toLower(),
                               QLatin1String(coluna).toString().toLower()));
    }
};

struct Destino {
    const char* entrada;
    const char* tabela;
    const char* coluna;
};

// Every free text entry of the register, with the column its value goes to.
const Destino kEntradasParte[] = {
    {"strParte", "tblParte", "strParte"},
    {"strEndereco", "tblParte", "strEndereco"},
    {"strComplemento", "tblParte", "strComplemento"},
    {"strBairro", "tblParte", "strBairro"},
    {"strFoneResidencial", "tblParte", "strFoneResidencial"},
    {"strFoneComercial", "tblParte", "strFoneComercial"},
    {"strCelular", "tblParte", "strCelular"},
    {"strFax", "tblParte", "strFax"},
    {"strEmail", "tblParte", "strEmail"},
};
const Destino kEntradasFisica[] = {
    {"strPai", "tblParteFisica", "strPai"},
    {"strMae", "tblParteFisica", "strMae"},
    {"strResponsavel", "tblParteFisica", "strResponsavel"},
    {"strLocalTrabalho", "tblParteFisica", "strLocalTrabalho"},
};
const Destino kEntradasJuridica[] = {
    {"strNomeFantasia", "tblParteJuridica", "strNomeFantasia"},
};
const Destino kEntradasComplemento[] = {
    {"strOrgaoExpedidor", "tblParteDocumento", "strOrgaoExpedidor"},
    {"strParteFisicaAlcunha", "tblParteFisicaAlcunha", "strParteFisicaAlcunha"},
    {"strParteFisicaCaracteristica", "tblParteFisicaCaracteristica",
     "strParteFisicaCaracteristica"},
};

TEST_F(CadastrarParteLimitesTest, ColagemLongaGuardaOTamanhoDaColuna) {
    struct Caso {
        int tipo;
        const char* tabelaPropria;
        std::vector<Destino> proprias;
    } casos[] = {
        {1, "tblParteFisica", {std::begin(kEntradasFisica), std::end(kEntradasFisica)}},
        {2, "tblParteJuridica", {std::begin(kEntradasJuridica), std::end(kEntradasJuridica)}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        mensagens.Limpar();
        auto form = NovaParte(c.tipo);
        // Another letter for each party, so no name is taken for a repeat.
        const QString longo = QString(10000, QLatin1Char(c.tipo == 1 ? 'A' : 'B'));
        std::vector<Destino> todas(std::begin(kEntradasParte), std::end(kEntradasParte));
        todas.insert(todas.end(), c.proprias.begin(), c.proprias.end());
        for (const Destino& d : todas) {
            SCOPED_TRACE(d.entrada);
            auto* entrada = form->findChild<QWidget*>(QString::fromLatin1(d.entrada));
            ASSERT_NE(entrada, nullptr);
            Colar(entrada, longo);
            const int tamanho = Tamanho(d.tabela, d.coluna);
            ASSERT_GT(tamanho, 0);
            EXPECT_EQ(qobject_cast<QLineEdit*>(entrada)->text().size(), tamanho);
        }
        form->tsDadosParte->intMunicipioId->SetLookupValue(QStringLiteral("2101"));
        if (c.tipo == 1) form->tsDadosParte->bolSexo->SetValue(QStringLiteral("F"));
        form->SalvarClick();
        for (const QString& texto : mensagens.Textos())
            EXPECT_FALSE(TemTextoDoServidor(texto)) << texto.toStdString();
        ASSERT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Dados salvos com sucesso.")});

        // What reached the database is exactly what the entries kept.
        const int id = form->intParteId->text().toInt();
        ASSERT_GT(id, 0);
        for (const Destino& d : todas) {
            SCOPED_TRACE(d.coluna);
            EXPECT_EQ(Contar(QStringLiteral("select length(%1) from %2 where intParteId = %3")
                                 .arg(QLatin1String(d.coluna), QLatin1String(d.tabela))
                                 .arg(id)),
                      Tamanho(d.tabela, d.coluna));
        }
    }
}

// The entries of the complement page (documents, aliases, traits) and the
// plain-text memos stay bounded too, also after a document type without mask.
TEST_F(CadastrarParteLimitesTest, EntradasDoComplementoLimitadas) {
    auto form = NovaParte(1);
    for (const Destino& d : kEntradasComplemento) {
        SCOPED_TRACE(d.entrada);
        auto* entrada = form->findChild<QLineEdit*>(QString::fromLatin1(d.entrada));
        ASSERT_NE(entrada, nullptr);
        Colar(entrada, QString(10000, QLatin1Char('B')));
        EXPECT_EQ(entrada->text().size(), Tamanho(d.tabela, d.coluna));
    }
    const int documento = Tamanho("tblParteDocumento", "strDocumento");
    form->tsDadosParte->documentos->strNumeroDocumento->SetEditMask(
        QStringLiteral("000.000.000-00"));
    form->tsDadosParte->documentos->strNumeroDocumento->SetEditMask(QString());
    Colar(form->tsDadosParte->documentos->strNumeroDocumento, QString(10000, QLatin1Char('7')));
    EXPECT_EQ(form->tsDadosParte->documentos->strNumeroDocumento->text().size(), documento);
}

// A multi-line entry has no maxLength: it is cut back on change, whether the
// text is pasted or set, and a load of a field never lifts the bound.
TEST_F(CadastrarParteLimitesTest, MemoCortadoNoLimite) {
    TMemo memo(nullptr, QStringLiteral("strObservacao"));
    LimitarEntrada(&memo, 30);
    Colar(&memo, QString(10000, QLatin1Char('C')));
    EXPECT_EQ(memo.toPlainText().size(), 30);
    memo.setPlainText(QStringLiteral("linha um\nlinha dois\nlinha três que passa do limite"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("linha um\nlinha dois\nlinha três"));
    EXPECT_EQ(LimiteEntrada(&memo), 30);

    TwwDBEdit edit(nullptr, QStringLiteral("strParte"));
    LimitarEntrada(&edit, 12);
    Query semTamanho(sessao->Conexao, QStringLiteral("select 'X'::text as strParte"));
    semTamanho.Open();
    edit.CarregarCampo(semTamanho.FieldByName("strParte"));
    EXPECT_EQ(edit.maxLength(), 12);
}

// A refusal the entries could not prevent is said with the field's caption,
// never with the server's words.
TEST_F(CadastrarParteLimitesTest, RecusaNomeiaOCampoDaTela) {
    auto form = NovaParte(1);
    // The bound taken away, as on an entry the form forgot to bound.
    form->tsDadosParte->strParte->setMaxLength(32767);
    form->tsDadosParte->strParte->setText(QString(300, QLatin1Char('D')));
    form->tsDadosParte->intMunicipioId->SetLookupValue(QStringLiteral("2101"));
    form->tsDadosParte->bolSexo->SetValue(QStringLiteral("M"));
    const int partes = Contar(QStringLiteral("select count(*) from tblParte"));
    form->SalvarClick();
    // The procedure hands its failure back as its message, in Portuguese.
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral(
                  "Erro ao cadastrar a parte: Um texto informado é maior do que o campo aceita."));
    EXPECT_FALSE(TemTextoDoServidor(mensagens.Ultima())) << mensagens.Ultima().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblParte")), partes);

    struct Caso {
        const char* sql;
        const char* mensagem;
    } casos[] = {
        {"insert into tblParte (strParte) values (null)",
         "O campo \"Nome Completo\" deve ser informado."},
        {"insert into tblParte (strParte) values (repeat('D', 300))",
         "O texto informado em \"Nome Completo\" é maior do que o campo aceita (no máximo 200 "
         "caracteres)."},
        {"update tblParteFisica set bolSexo = 'X'", "O valor informado em \"Sexo\" não é aceito."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        try {
            sessao->Conexao.Executar(QString::fromUtf8(c.sql));
            ADD_FAILURE() << "a instrução passou";
        } catch (const ErroBanco& erro) {
            EXPECT_EQ(erro.mensagem(), QString::fromUtf8(c.mensagem));
        }
    }
}

}  // namespace
