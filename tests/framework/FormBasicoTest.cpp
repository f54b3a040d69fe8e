/*
 * Exercises the services of the base form through a small form on a scratch table: numbering and
 * saving a record, checking dates and texts, moving between rows and closing with a change
 * pending. The tests mostly call the form's handlers directly. They then compare the form's
 * inputs, the recorded messages and the rows in the table. Answers to prompts are queued before
 * the action that asks, and the recorder is cleared where earlier messages would spoil a count.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "framework/AmbienteFormularios.h"
#include "framework/FormBasico.h"

namespace {

class TFormCadastrarSimples : public TFormBasico {
  public:
    // The inputs are named after the columns, and the parameters of the insert repeat those names.
    // The key is hidden because the user does not type it. strApelido has no column in the table;
    // it gives the colour test an input of a third class.
    TFormCadastrarSimples() {
        intSimplesId = new TwwDBEdit(AreaCliente, QStringLiteral("intSimplesId"));
        intSimplesId->hide();
        strNome = new TwwDBEdit(AreaCliente, QStringLiteral("strNome"));
        intQuantidade = new TSpinEdit(AreaCliente, QStringLiteral("intQuantidade"));
        strApelido = new TEdit(AreaCliente, QStringLiteral("strApelido"));
        SqlPrincipal->setSql(QStringLiteral("select * from tblSimples order by intSimplesId"));
        SqlInserir->setSql(
            QStringLiteral("insert into tblSimples (intSimplesId, strNome, intQuantidade) values "
                           "(:intSimplesId, :strNome, "
                           ":intQuantidade)"));
    }
    // The base runs first, so these assignments stand whatever it sets. They name the input and
    // the table of the key: in TabelaVaziaComecaEmUm nobody types a key, and the saved record gets
    // 1.
    void FormCreate() override {
        TFormBasico::FormCreate();
        CampoChave = intSimplesId;
        TabelaChave = QStringLiteral("tblSimples");
    }
    TwwDBEdit* intSimplesId;
    TwwDBEdit* strNome;
    TSpinEdit* intQuantidade;
    TEdit* strApelido;
};

// Stays on the administrator's session: the base form on a scratch table it creates.
class FormBasicoTest : public AmbienteFormularios {
  protected:
    // The table is created for each test, so each one starts with no rows and numbers from 1.
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        ExecutarAdmin(
            QStringLiteral("create table tblSimples (intSimplesId integer primary key, strNome "
                           "varchar(40), intQuantidade integer)"));
    }
};

// An empty table: New then Save numbers the record 1, and the form shows it.
TEST_F(FormBasicoTest, TabelaVaziaComecaEmUm) {
    auto form = TFormModelo::Criar<TFormCadastrarSimples>();
    form->show();
    EXPECT_EQ(form->ProximoCodigo(QStringLiteral("tblSimples"), QStringLiteral("intSimplesId")), 1);
    form->InserirClick();
    form->strNome->setText(QStringLiteral("Primeiro"));
    form->intQuantidade->setValue(4);
    form->SalvarClick();
    EXPECT_TRUE(form->OperacaoOk);
    // Joining with || gives null if one of the columns is null, so this single comparison also
    // proves that all three were written.
    EXPECT_EQ(Valor(QStringLiteral(
                  "select intSimplesId || '/' || strNome || '/' || intQuantidade from tblSimples")),
              QVariant(QStringLiteral("1/Primeiro/4")));
    EXPECT_EQ(form->intSimplesId->text(), QStringLiteral("1"));
    EXPECT_EQ(form->QtdRegistros->text(), QStringLiteral("Registro 1 de 1.   "));
    EXPECT_EQ(form->ProximoCodigo(QStringLiteral("tblSimples"), QStringLiteral("intSimplesId")), 2);
    // The condition limits the rows that are numbered. No row is called "Outro", so the answer is
    // 1 although the table already holds record 1.
    EXPECT_EQ(form->ProximoCodigo(QStringLiteral("tblSimples"), QStringLiteral("intSimplesId"),
                                  QStringLiteral("strNome = :nome"),
                                  {{QStringLiteral("nome"), QStringLiteral("Outro")}}),
              1);
    // An empty table name gives 1 and does not throw, unlike the names refused below.
    EXPECT_EQ(form->ProximoCodigo(QString(), QStringLiteral("intSimplesId")), 1);
    // Names go into the text only when they are plain identifiers.
    EXPECT_THROW(form->ProximoCodigo(QStringLiteral("tblSimples; delete from tblSimples"),
                                     QStringLiteral("x")),
                 ErroBanco);
    EXPECT_THROW(form->ProximoCodigo(QStringLiteral("tblSimples"), QStringLiteral("max(1)")),
                 ErroBanco);
    // Neither the accepted nor the refused calls leave a statement in SqlExecutar, and the row
    // that is still there shows that the delete written into the table name did not run.
    EXPECT_EQ(form->SqlExecutar->Sql(), QString());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblSimples")), 1);
}

TEST_F(FormBasicoTest, ServicosDoFormulario) {
    auto form = TFormModelo::Criar<TFormCadastrarSimples>();

    // Day, month and year in that order, with an optional time and no need for leading zeros. The
    // day must exist in its year: 29/02/2024 passes since 2024 is a leap year, and 31/02/2024 does
    // not. An empty text counts as invalid.
    struct Data {
        const char* texto;
        bool valida;
    };
    for (const Data& data :
         {Data{"29/02/2024", true}, Data{"29/02/2024 10:30", true}, Data{"1/2/2024", true},
          Data{"31/02/2024", false}, Data{"", false}, Data{"2024-02-01", false}}) {
        SCOPED_TRACE(data.texto);
        mensagens.Limpar();
        EXPECT_EQ(form->ValidaData(QString::fromUtf8(data.texto)), data.valida);
        EXPECT_EQ(mensagens.Textos(),
                  data.valida ? QStringList() : QStringList{QStringLiteral("Data Inválida!")});
    }

    // Takes what lies between the first and the last delimiter, so the inner one in "Ação
    // Civil|Pública" is kept. With one delimiter or none there is nothing between, and the result
    // is empty.
    EXPECT_EQ(
        TFormBasico::TextoEntreDelimitadores(QStringLiteral("101|Ação Civil|Pública|x"), u'|'),
        QStringLiteral("Ação Civil|Pública"));
    EXPECT_EQ(TFormBasico::TextoEntreDelimitadores(QStringLiteral("sem|fim"), u'|'), QString());
    EXPECT_EQ(TFormBasico::TextoEntreDelimitadores(QStringLiteral("nada"), u'|'), QString());

    // Refused inputs go back to the colour of required inputs; others keep
    // their colour.
    form->CamposObrigatorios.Declarar({{form->strNome, QStringLiteral("Nome")},
                                       {form->intQuantidade, QStringLiteral("Quantidade")},
                                       {form->strApelido, QStringLiteral("Apelido")}});
    // Three classes of input are marked as refused, since each has to be recoloured. The yellow
    // input was neither declared nor refused and must come out as it went in.
    DefinirCor(form->strNome, clCampoRecusado);
    DefinirCor(form->intQuantidade, clCampoRecusado);
    DefinirCor(form->strApelido, clCampoRecusado);
    DefinirCor(form->intSimplesId, Qt::yellow);
    form->RestaurarCorCampos();
    EXPECT_EQ(CorDe(form->strNome), clCampoObrigatorio);
    EXPECT_EQ(CorDe(form->intQuantidade), clCampoObrigatorio);
    EXPECT_EQ(CorDe(form->strApelido), clCampoObrigatorio);
    EXPECT_EQ(CorDe(form->intSimplesId), QColor(Qt::yellow));

    // Query cases: the district edit is filled when empty and the installed
    // case query opens with this form as its owner.
    QWidget* dono = nullptr;
    // The hook is shared by all forms and this lambda refers to a local variable. It must be
    // emptied after the click, or a later query would write to a variable that no longer exists.
    TFormBasico::AbrirConsultaProcessos = [&dono](QWidget* formulario) { dono = formulario; };
    form->intMunicipioComarcaId->clear();
    form->Consultar->click();
    TFormBasico::AbrirConsultaProcessos = nullptr;
    EXPECT_EQ(dono, form.get());
    EXPECT_EQ(form->intMunicipioComarcaId->text(), QString::number(sessao->ComarcaId));
}

// The navigator: what fails while moving to another row (here the form's
// reaction to the new row) reaches the user as an error; on a list that is
// not open the buttons do nothing.
TEST_F(FormBasicoTest, NavegadorInformaFalhaAoMover) {
    ExecutarAdmin(QStringLiteral("insert into tblSimples values (1, 'Um', 1), (2, 'Dois', 2)"));
    auto form = TFormModelo::Criar<TFormCadastrarSimples>();
    form->show();
    ASSERT_TRUE(form->SqlPrincipal->Active());
    // Installed after show(), so the opening of the list does not trigger it. Next goes from row 1
    // to row 2 and First goes back: two real moves, hence two errors.
    form->SqlPrincipal->AfterScroll = [](TADOQuery&) {
        throw ErroBanco(QStringLiteral("linha recusada"));
    };
    mensagens.Limpar();
    form->ButtonProximoClick();
    form->ButtonPrimeiroClick();
    ASSERT_EQ(mensagens.registros.size(), 2);
    for (const auto& registro : mensagens.registros) {
        EXPECT_EQ(registro.tipo, TipoMensagem::Erro);
        EXPECT_EQ(registro.texto, QStringLiteral("linha recusada"));
    }

    form->SqlPrincipal->Close();
    mensagens.Limpar();
    EXPECT_NO_THROW(form->ButtonAnteriorClick());
    EXPECT_NO_THROW(form->ButtonUltimoClick());
    EXPECT_TRUE(mensagens.Textos().isEmpty());
}

// Closing writes nothing. A user's close in the middle of a new record asks
// first only when something was typed into it; No keeps the form open.
TEST_F(FormBasicoTest, FecharNoMeioDaAlteracao) {
    const QString pergunta = QStringLiteral("Deseja cancelar as alterações?");
    enum class Via { Moldura, Fechar };
    // One way of closing a new record. The field perguntas is how many times the question must
    // appear, and fechou tells whether the form is gone afterwards.
    struct Caso {
        const char* nome;
        const char* digitado;  // empty: nothing typed
        bool cancelarAntes;    // the change given up with Cancelar before closing
        Via via;
        Resposta resposta;
        int perguntas;
        bool fechou;
    };
    const Caso casos[] = {
        {"nada digitado", "", false, Via::Moldura, Resposta::Sim, 0, true},
        {"digitado, Não fica aberto", "Novo nome", false, Via::Moldura, Resposta::Nao, 1, false},
        {"digitado, Sim fecha", "Novo nome", false, Via::Moldura, Resposta::Sim, 1, true},
        {"pelo Fechar pergunta uma vez", "x", false, Via::Fechar, Resposta::Sim, 1, true},
        {"já cancelado", "x", true, Via::Moldura, Resposta::Nao, 0, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto form = TFormModelo::Criar<TFormCadastrarSimples>();
        form->show();
        QApplication::setActiveWindow(form.get());
        form->InserirClick();
        form->strNome->setFocus();
        // Sent as key presses, as from a user, because the question depends on something having
        // been typed. An empty text sends no key at all.
        QTest::keyClicks(form->strNome, QString::fromUtf8(caso.digitado));
        if (caso.cancelarAntes) {
            // Giving up the change asks for confirmation too. Its answer is queued here and its
            // message cleared below, so the counts cover the closing alone.
            mensagens.Responder(Resposta::Sim);
            form->ApagarClick();
        }
        mensagens.Limpar();
        // Queued just when a question is expected, so that no unused answer is left for the next
        // round.
        if (caso.perguntas > 0) mensagens.Responder(caso.resposta);
        if (caso.via == Via::Moldura)
            form->close();
        else
            form->FecharClick();
        // Two counts: the question came the expected number of times, and no other message came
        // with it.
        EXPECT_EQ(mensagens.Textos().count(pergunta), caso.perguntas);
        EXPECT_EQ(mensagens.registros.size(), caso.perguntas);
        EXPECT_EQ(form->isVisible(), !caso.fechou);
        // The form is freed before the table is read, so the checks also cover its destruction: no
        // row written and no transaction left open.
        form.reset();
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblSimples")), 0);
        EXPECT_EQ(sessao->Conexao.TransacoesAbertas(), 0);
    }
}

}  // namespace
