/*
 * Exercises the binding between a form's controls and its queries against a scratch table with one
 * row. A control is tied to a parameter and to a column by its name: running a statement takes the
 * parameter values from the controls, and the main query, opened again, fills the controls from
 * the row. The tests follow one order: build the form, add controls and set the SQL, then call
 * show(). The first test covers that round trip by control type, and the others cover a text that
 * cannot be converted, a statement that fails inside a caller's transaction, and queries opened by
 * show().
 */
#include <gtest/gtest.h>

#include <QVBoxLayout>
#include <optional>

#include "framework/AmbienteFormularios.h"
#include "framework/Componentes.h"
#include "framework/FormBasico.h"
#include "framework/VinculoControles.h"
#include "platform/db/Transacao.h"

namespace {

class TFormVinculo : public TFormBasico {
  public:
    // Set in the constructor, so the query is ready before a test calls show(). It selects all
    // columns, which lets a control named after one of them show its value.
    TFormVinculo() { SqlPrincipal->setSql(QStringLiteral("select * from vinculo where id = 1")); }
};

// Stays on the administrator's session: the bindings on a scratch table it creates.
class VinculoControlesTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal failure in the base SetUp leaves just that function, so it has to be checked
        // here before the session is used.
        if (HasFatalFailure()) return;
        // No case of the first test expects one of these starting values to be stored, so a column
        // the statement failed to change is noticed. The primary key on id is what makes the
        // duplicate insert fail in the transaction test.
        ExecutarAdmin(QStringLiteral(
            "create table vinculo (id integer primary key, intValor integer, dtaValor timestamp,"
            " strValor varchar(60), bolValor char(1));"
            "insert into vinculo values (1, 7, '2020-01-01', 'antes', 'X')"));
    }
};

enum class Controle { DataEdit, DatePicker, CheckBox, WwCheckBox, ListaComValores, Lookup, Radio };

// The control belongs to pai, which deletes it along with itself, so callers keep a plain pointer.
// nome must match the parameter the control is meant to feed.
QWidget* CriarControle(Controle tipo, QWidget* pai, const QString& nome) {
    switch (tipo) {
        case Controle::DataEdit:
            return new TwwDBEdit(pai, nome);
        case Controle::DatePicker:
            return new TwwDBDateTimePicker(pai, nome);
        case Controle::CheckBox:
            return new TCheckBox(pai, nome);
        case Controle::WwCheckBox: {
            auto* caixa = new TwwCheckBox(pai, nome);
            // Values other than "S" and "N", so that a stored "F" can have come from nowhere but
            // the box's own settings.
            caixa->ValueChecked = QStringLiteral("T");
            caixa->ValueUnchecked = QStringLiteral("F");
            return caixa;
        }
        case Controle::ListaComValores: {
            auto* lista = new TwwDBComboBox(pai, nome);
            // Each item is the label shown, a tab and the value stored: choosing "1" shows
            // "Inativo".
            lista->SetItems({QStringLiteral("Ativo\t0"), QStringLiteral("Inativo\t1")});
            return lista;
        }
        case Controle::Lookup: {
            auto* lookup = new TwwDBLookupCombo(pai, nome);
            lookup->LookupField = QStringLiteral("intValor");
            lookup->Selected = {QStringLiteral("strNome\t20\tNome")};
            // The rows are handed over directly, first the column names and then the data, so no
            // query is needed. intValor is the key that is stored and strNome the text that is
            // shown: key 3 shows "Três".
            lookup->DefinirLinhas({{QStringLiteral("intValor"), QStringLiteral("strNome")},
                                   {{QStringLiteral("3"), QStringLiteral("Três")},
                                    {QStringLiteral("7"), QStringLiteral("Sete")}}});
            return lookup;
        }
        case Controle::Radio: {
            auto* grupo = new TwwRadioGroup(pai, nome);
            grupo->SetItems({QStringLiteral("Sim"), QStringLiteral("Não")});
            grupo->SetValues({QStringLiteral("S"), QStringLiteral("N")});
            return grupo;
        }
    }
    // Reached just for a value outside the enum; with no default in the switch, a compiler can
    // warn when a new kind is left out.
    return nullptr;
}

// Sets the value through the control's own interface, without key events. Lists, lookups and
// groups take the stored value, not the label, so "1" and not "Inativo". For check boxes "S" ticks
// and any other text, the empty one included, unticks.
void Digitar(QWidget* controle, const QString& texto) {
    if (auto* lista = qobject_cast<TwwDBComboBox*>(controle))
        lista->SetValue(texto);
    else if (auto* lookup = qobject_cast<TwwDBLookupCombo*>(controle))
        lookup->SetLookupValue(texto);
    else if (auto* grupo = qobject_cast<TwwRadioGroup*>(controle))
        grupo->SetValue(texto);
    else if (auto* edit = qobject_cast<QLineEdit*>(controle))
        edit->setText(texto);
    else if (auto* caixa = qobject_cast<QCheckBox*>(controle))
        caixa->setChecked(texto == QLatin1String("S"));
}

// The list and the lookup answer with their visible text, but the group answers with its value, so
// its case expects "N" and not "Não". Check boxes have no text and give an empty string; their
// cases leave mostrado unset.
QString Mostrado(QWidget* controle) {
    if (auto* lista = qobject_cast<TwwDBComboBox*>(controle)) return lista->currentText();
    if (auto* lookup = qobject_cast<TwwDBLookupCombo*>(controle)) return lookup->DisplayValue();
    if (auto* grupo = qobject_cast<TwwRadioGroup*>(controle)) return grupo->Value();
    auto* edit = qobject_cast<QLineEdit*>(controle);
    return edit ? edit->text() : QString();
}

// What a statement stores from a control, and what the control shows
// afterwards (the statement reopens the main query, which reloads the
// controls).
TEST_F(VinculoControlesTest, InstrucaoGravaOQueOControleTem) {
    const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    // Two kinds of nothing must be kept apart. An invalid gravado means NULL, while QString("")
    // means an empty text was stored; an unset mostrado skips the check, while "" demands that the
    // control be empty.
    struct Caso {
        const char* descricao;
        Controle tipo;
        const char* nome;
        QString digitado;
        int tag;
        TipoCampo declarado;
        AtributosParametro atributos;
        QVariant valorDoFormulario;  // given by the form's own code (invalid: none)
        QVariant gravado;            // invalid: NULL
        std::optional<QString> mostrado;
    };
    using A = AtributosParametro;
    const auto T = TipoCampo::Inteiro;
    const auto D = TipoCampo::Desconhecido;
    // For an empty integer the attributes decide: with Assinado or AssinadoAnulavel it is stored
    // as 0, with Anulavel alone as NULL, and there even a typed "0" becomes NULL. An empty date in
    // a plain edit is stored as NULL, but an empty date picker leaves the value the form's code
    // gave, as does a control with Tag 1. The date 30/12/1899 is stored as typed and yet shown as
    // empty.
    const Caso casos[] = {
        {"inteiro vazio, assinado",
         Controle::DataEdit,
         "intValor",
         "",
         0,
         T,
         A::Assinado,
         {},
         0,
         "0"},
        {"inteiro vazio, assinado e anulável",
         Controle::DataEdit,
         "intValor",
         "",
         0,
         T,
         A::AssinadoAnulavel,
         {},
         0,
         "0"},
        {"inteiro vazio, só anulável",
         Controle::DataEdit,
         "intValor",
         "",
         0,
         T,
         A::Anulavel,
         {},
         {},
         ""},
        {"inteiro \"0\", só anulável",
         Controle::DataEdit,
         "intValor",
         "0",
         0,
         T,
         A::Anulavel,
         {},
         {},
         ""},
        {"inteiro vazio sem tipo declarado",
         Controle::DataEdit,
         "intValor",
         "",
         0,
         D,
         A::Assinado,
         {},
         0,
         "0"},
        {"inteiro digitado",
         Controle::DataEdit,
         "intValor",
         " 42",
         0,
         D,
         A::Assinado,
         {},
         42,
         "42"},
        {"data vazia", Controle::DataEdit, "dtaValor", "", 0, D, A::Assinado, {}, {}, ""},
        {"data com hora",
         Controle::DataEdit,
         "dtaValor",
         "05/03/2024 14:30",
         0,
         D,
         A::Assinado,
         {},
         QDateTime(QDate(2024, 3, 5), QTime(14, 30)),
         "05/03/2024 14:30:00"},
        {"data zero é mostrada vazia",
         Controle::DataEdit,
         "dtaValor",
         "30/12/1899",
         0,
         D,
         A::Assinado,
         {},
         zero,
         ""},
        {"seletor de data vazio mantém o valor do formulário", Controle::DatePicker, "dtaValor", "",
         0, D, A::Assinado, QDate(2021, 6, 1), QDateTime(QDate(2021, 6, 1), QTime(0, 0)),
         "01/06/2021"},
        {"texto vazio é texto vazio",
         Controle::DataEdit,
         "strValor",
         "",
         0,
         D,
         A::Assinado,
         {},
         QString(""),
         ""},
        {"apóstrofo",
         Controle::DataEdit,
         "strValor",
         "O'Brien",
         0,
         D,
         A::Assinado,
         {},
         QString("O'Brien"),
         "O'Brien"},
        {"brancos reduzidos",
         Controle::DataEdit,
         "strValor",
         "  a   b ",
         0,
         D,
         A::Assinado,
         {},
         QString("a b"),
         "a b"},
        {"controle de Tag 1 é ignorado", Controle::DataEdit, "strValor", "digitado", 1, D,
         A::Assinado, QString("do formulário"), QString("do formulário"), "digitado"},
        {"check box desmarcada",
         Controle::CheckBox,
         "bolValor",
         "",
         0,
         D,
         A::Assinado,
         {},
         QString("N"),
         {}},
        {"check box marcada",
         Controle::CheckBox,
         "bolValor",
         "S",
         0,
         D,
         A::Assinado,
         {},
         QString("S"),
         {}},
        {"TwwCheckBox grava seu próprio valor",
         Controle::WwCheckBox,
         "bolValor",
         "",
         0,
         D,
         A::Assinado,
         {},
         QString("F"),
         {}},
        {"lista grava o valor do item",
         Controle::ListaComValores,
         "intValor",
         "1",
         0,
         D,
         A::Assinado,
         {},
         1,
         "Inativo"},
        {"lookup grava a chave",
         Controle::Lookup,
         "intValor",
         "3",
         0,
         D,
         A::Assinado,
         {},
         3,
         "Três"},
        {"lookup vazio, só anulável",
         Controle::Lookup,
         "intValor",
         "",
         0,
         D,
         A::Anulavel,
         {},
         {},
         ""},
        {"grupo grava o valor do item",
         Controle::Radio,
         "bolValor",
         "N",
         0,
         D,
         A::Assinado,
         {},
         QString("N"),
         "N"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        // The cases share one row, so it is put back before the new form reads it; otherwise a
        // value left by the previous case could pass for this one's result.
        ExecutarAdmin(QStringLiteral(
            "update vinculo set intValor = 7, dtaValor = '2020-01-01', strValor = 'antes',"
            " bolValor = 'X' where id = 1"));
        auto form = TFormModelo::Criar<TFormVinculo>();
        const QString nome = QLatin1String(caso.nome);
        QWidget* controle = CriarControle(caso.tipo, form->AreaCliente, nome);
        DefinirTag(controle, caso.tag);
        // arg() replaces both markers, giving for example "update vinculo set intValor = :intValor
        // where id = 1". The SQL has to be set before ParamByName, since the parameters come from
        // its text.
        form->SqlSalvar->setSql(
            QStringLiteral("update vinculo set %1 = :%1 where id = 1").arg(nome));
        Parametro& parametro = form->SqlSalvar->ParamByName(nome);
        parametro.DataType = caso.declarado;
        // An invalid variant means that the form's code gave nothing, so the parameter is then
        // left untouched.
        if (caso.valorDoFormulario.isValid()) parametro = caso.valorDoFormulario;
        form->SqlSalvar->DefinirAtributos(nome, caso.atributos);
        form->show();

        // Typed after show(), so that the row loaded by the main query does not replace the text.
        Digitar(controle, caso.digitado);
        form->ExecutarSql(*form->SqlSalvar);

        EXPECT_TRUE(form->OperacaoOk) << mensagens.Textos().join(u'|').toStdString();
        // Read back from the table and not from the form, to check what was really stored apart
        // from how it is shown.
        EXPECT_EQ(Valor(QStringLiteral("select %1 from vinculo where id = 1").arg(nome)),
                  caso.gravado);
        if (caso.mostrado) {
            // By now the control has been reloaded: "  a   b " typed shows "a b". The control with
            // Tag 1 still shows "digitado", although the column holds the form's value.
            EXPECT_EQ(Mostrado(controle), *caso.mostrado);
        }
    }
}

// A text its parameter cannot take stops before anything is sent.
TEST_F(VinculoControlesTest, TextoInconversivelNaoExecuta) {
    auto form = TFormModelo::Criar<TFormVinculo>();
    auto* valor = new TwwDBEdit(form->AreaCliente, QStringLiteral("intValor"));
    form->SqlSalvar->setSql(QStringLiteral("update vinculo set intValor = :intValor where id = 1"));
    form->show();
    valor->setText(QStringLiteral("abc"));
    // Unlike an error from the database, which ends as a message with OperacaoOk false, a failed
    // conversion reaches the caller as an exception and shows no message. The row keeps its
    // starting 7.
    EXPECT_THROW(form->ExecutarSql(*form->SqlSalvar), ErroConversao);
    EXPECT_EQ(Valor(QStringLiteral("select intValor from vinculo")), QVariant(7));
    EXPECT_TRUE(mensagens.registros.isEmpty());
}

// A failing statement inside a transaction of its caller says why in the
// clerk's words and undoes only itself: the caller's transaction stays usable with
// its own work, for the caller to keep or undo; the form stays open.
TEST_F(VinculoControlesTest, FalhaDesfazSoAInstrucaoNaTransacaoDoChamador) {
    auto form = TFormModelo::Criar<TFormVinculo>();
    auto* texto = new TwwDBEdit(form->AreaCliente, QStringLiteral("strValor"));
    // The row made in SetUp already has id 1, so this insert breaks the primary key.
    form->SqlInserir->setSql(
        QStringLiteral("insert into vinculo (id, strValor) values (1, :strValor)"));
    form->show();
    Transacao chamador(sessao->Conexao);
    // The caller's own work, on the same connection and before the failure; it must outlive the
    // failed statement.
    Query(sessao->Conexao, QStringLiteral("insert into vinculo (id) values (2)")).ExecSQL();
    texto->setText(QStringLiteral("repetido"));

    form->ExecutarSql(*form->SqlInserir);

    EXPECT_FALSE(form->OperacaoOk);
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Erro);
    EXPECT_TRUE(mensagens.registros[0].texto.contains(
        QStringLiteral("Já existe um registro com estes dados.")))
        << mensagens.Ultima().toStdString();
    // One open transaction means that the caller's is still there and nothing nested was left
    // behind. It must not be in error either, because PostgreSQL refuses further statements in a
    // failed transaction and the counts below could not run.
    EXPECT_EQ(sessao->Conexao.TransacoesAbertas(), 1);
    EXPECT_FALSE(sessao->Conexao.TransacaoComErro());
    // Read inside the caller's transaction, which is where its work lives.
    const auto contarNaTransacao = [this](const QString& sql) {
        // Uses the session's connection, because another one would not see the uncommitted row 2.
        Query contagem(sessao->Conexao, sql);
        contagem.Open();
        return contagem.Fields(0).AsInteger();
    };
    EXPECT_EQ(contarNaTransacao(QStringLiteral("select count(*) from vinculo where id = 2")), 1);
    EXPECT_EQ(contarNaTransacao(
                  QStringLiteral("select count(*) from vinculo where strValor = 'repetido'")),
              0);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->SqlPrincipal->Active());

    // Undoing takes row 2 away as well, so the count returns to the single row from SetUp. This
    // shows that the failed statement had not committed the caller's work.
    chamador.Desfazer();
    EXPECT_EQ(sessao->Conexao.TransacoesAbertas(), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from vinculo")), 1);
}

// Queries being opened take the controls' query values: check boxes give
// "S"/"N" whatever their own values, and the district parameter always comes
// from the session.
TEST_F(VinculoControlesTest, ConsultasRecebemValoresDosControles) {
    auto form = TFormModelo::Criar<TFormVinculo>();
    // Ticked with "T" as its own value, yet the query must receive "S"; a statement would store
    // the box's own value instead, as the first test shows.
    auto* marcado = new TwwCheckBox(form->AreaCliente, QStringLiteral("bolOutro"));
    marcado->ValueChecked = QStringLiteral("T");
    marcado->setChecked(true);
    auto* numero = new TwwDBEdit(form->AreaCliente, QStringLiteral("intOutro"));
    numero->setText(QStringLiteral("5"));
    auto* ignorado = new TwwDBEdit(form->AreaCliente, QStringLiteral("strOutro"));
    ignorado->setText(QStringLiteral("do controle"));
    ignorado->Tag = 1;
    // Created before show(), which opens it without a call to Open() here. The casts give each
    // bare placeholder a type, as there is no column to take one from. :INTOUTRO is filled from
    // the control intOutro, so names match whatever their case.
    auto* consulta =
        new TADOQuery(form.get(), QStringLiteral("SqlOutros"), sessao->Conexao,
                      QStringLiteral("select :bolOutro::text as b, :INTOUTRO::int as i, "
                                     ":intMunicipioComarcaId::int as c, :strOutro::text as s"));
    // The control of the same name has Tag 1 and is passed over, so this value must reach the
    // query instead of "do controle".
    consulta->ParamByName("strOutro") = QStringLiteral("do formulário");
    // A district typed on the form must not reach the query: the result has to be the session's
    // ComarcaId and not 999.
    form->intMunicipioComarcaId->setText(QStringLiteral("999"));

    form->show();

    ASSERT_TRUE(consulta->Active());
    EXPECT_EQ(consulta->FieldByName("b").AsString(), QStringLiteral("S"));
    EXPECT_EQ(consulta->FieldByName("i").AsInteger(), 5);
    EXPECT_EQ(consulta->FieldByName("c").AsInteger(), sessao->ComarcaId);
    EXPECT_EQ(consulta->FieldByName("s").AsString(), QStringLiteral("do formulário"));
}

}  // namespace
