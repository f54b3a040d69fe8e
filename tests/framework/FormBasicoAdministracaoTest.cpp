/*
 * Drives the administration forms the way a clerk does, by keys, buttons and dialogs, and checks
 * the outcome with direct queries on a PostgreSQL database. Small form classes bind controls to
 * columns by name; the base forms turn those controls into the statements that read, number, write
 * and delete rows. The fixture creates the reference table and fills a second district, so
 * numbering or deletion that strays across districts shows up in the counts. A separate test
 * compares the generated SQL text, and the last one lets two connections number the same table at
 * once. Message answers and dialog handlers must be set before the click that opens the dialog.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFormLayout>
#include <QLabel>
#include <QToolButton>
#include <atomic>
#include <chrono>
#include <thread>

#include "framework/AmbienteFormularios.h"
#include "framework/FormBasicoAdministracao.h"
#include "framework/FormBasicoAdministracao2.h"
#include "framework/FormLocalizar.h"
#include "framework/InstrucoesTabela.h"
#include "framework/NumeracaoChaves.h"

namespace {

// District of the rows seeded in SetUp. It has to differ from the session's district, or the form
// would not start empty and its first key would not be 1.
constexpr int kOutraComarca = 2102;

// A reference table as the administration screens keep them.
class TFormCadastrarTipoTeste : public TFormBasicoAdministracao {
  public:
    // The name given to each control is a column of tblTipoTeste. The insert, update and delete
    // statements are built from these names, so renaming a control means changing the table and
    // the queries too.
    TFormCadastrarTipoTeste() {
        Titulo->setText(QStringLiteral("Cadastrar Tipo de Teste"));
        auto* layout = new QFormLayout(AreaCliente);
        intTipoTesteId = new TwwDBEdit(AreaCliente, QStringLiteral("intTipoTesteId"));
        // Hiding is more than appearance: a hidden column control becomes a condition of the
        // update, while a visible one becomes a value to set.
        intTipoTesteId->hide();
        strTipoTeste = new TwwDBEdit(AreaCliente, QStringLiteral("strTipoTeste"));
        bolAtivo =
            new TwwCheckBox(AreaCliente, QStringLiteral("bolAtivo"), QStringLiteral("Ativo"));
        // The column is a char(1), so the check state is stored as one of these two letters; an
        // unchecked box saves 'N', as row 3 shows later.
        bolAtivo->ValueChecked = QStringLiteral("S");
        bolAtivo->ValueUnchecked = QStringLiteral("N");
        layout->addRow(QStringLiteral("Tipo:"), strTipoTeste);
        layout->addRow(bolAtivo);
        // Ordering by the key makes the position in the list equal the key while the numbering has
        // no gaps. The counter checks rely on it: key 7 is expected at "Registro 7 de 10".
        SqlPrincipal->setSql(
            QStringLiteral("select * from tblTipoTeste where intMunicipioComarcaId = "
                           ":intMunicipioComarcaId order by intTipoTesteId"));
        // Each entry begins with the column name and ends with the title after the second tab. The
        // title is what the Find label and its prompt display.
        wwDBGrid1->SetSelected({QStringLiteral("strTipoTeste\t40\tTipo de teste"),
                                QStringLiteral("bolAtivo\t5\tAtivo")});
    }

    void FormCreate() override {
        TFormBasicoAdministracao::FormCreate();
        // Set after the base step, so these are the values in force once FormCreate returns.
        // CampoChave marks the control whose column is numbered; CampoLocalizar is the column that
        // Find searches first.
        CampoChave = intTipoTesteId;
        CampoLocalizar = QStringLiteral("strTipoTeste");
    }

    TwwDBEdit* intTipoTesteId;
    TwwDBEdit* strTipoTeste;
    TwwCheckBox* bolAtivo;
};

// Stays on the administrator's session: the base forms on scratch tables it creates.
class FormBasicoAdministracaoTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal failure inside the base SetUp returns from that function alone, so it has to be
        // tested here before the database is used.
        if (HasFatalFailure()) return;
        // The key is composite, so both districts may hold the same intTipoTesteId. The other
        // district gets keys 1 to 5: numbering that ignored the district would give 6 as the
        // clerk's first key instead of 1.
        ExecutarAdmin(
            QStringLiteral("create table tblTipoTeste (intTipoTesteId integer not null, "
                           "intMunicipioComarcaId integer not null,"
                           " strTipoTeste varchar(60) not null, bolAtivo char(1) not null,"
                           " primary key (intTipoTesteId, intMunicipioComarcaId));"
                           "insert into tblTipoTeste select g, %1, 'Outra comarca ' || g, 'S' from "
                           "generate_series(1, 5) g")
                .arg(kOutraComarca));
    }

    int Comarca() const { return sessao->ComarcaId; }

    // Types a text in the find dialog that the next Find opens.
    void LocalizarTexto(TFormBasico& form, const QString& texto, QString* prompt = nullptr) {
        // Registered before LocalizarClick because a modal dialog holds that call until it closes.
        // The text is captured by copy, but prompt is a bare pointer and must stay alive until the
        // dialog has been handled.
        AoAbrirModal<TFormLocalizar>([texto, prompt](TFormLocalizar* dialogo) {
            if (prompt) *prompt = dialogo->Label1->text();
            dialogo->Texto->setText(texto);
            dialogo->SpeedButton1->click();
        });
        form.LocalizarClick();
    }
};

// A clerk keeps a reference table from an empty district: numbering per
// district, the New/Cancel cycle, navigation and its counter, Find, update
// with its confirmation and delete.
TEST_F(FormBasicoAdministracaoTest, EscrivaoMantemTabelaDeReferencia) {
    auto form = TFormModelo::Criar<TFormCadastrarTipoTeste>();
    form->show();
    // Qt gives keyboard focus to a widget only inside the active window, so the form is activated
    // before setFocus.
    QApplication::setActiveWindow(form.get());
    form->strTipoTeste->setFocus();

    // The name is taken from the text of SqlPrincipal and comes back in lower case, unlike the
    // spelling in the query.
    EXPECT_EQ(form->NomeTabelaPrincipal(), QStringLiteral("tbltipoteste"));
    EXPECT_EQ(form->lblLocaliza->text(), QStringLiteral("Localiza por Tipo de teste"));
    // The five seeded rows belong to the other district and must not be counted here.
    EXPECT_EQ(form->QtdRegistros->text(), QStringLiteral("Registro 0 de 0.   "));

    // F2: New. The district edit comes back with the session's district.
    form->intMunicipioComarcaId->clear();
    Tecla(form->strTipoTeste, Qt::Key_F2);
    EXPECT_EQ(form->Apagar->text(), QStringLiteral("&Cancelar"));
    // Starting a record locks the actions that would leave it. The button's name is streamed so
    // that a failure tells which one was wrong.
    for (QToolButton* botao : {form->Inserir, form->Localizar, form->Imprimir, form->Fechar})
        EXPECT_FALSE(botao->isEnabled()) << botao->objectName().toStdString();
    for (QToolButton* botao : {form->Salvar, form->Apagar, form->Consultar})
        EXPECT_TRUE(botao->isEnabled()) << botao->objectName().toStdString();
    // The edit was emptied before F2, so a value here proves that New filled it in again.
    EXPECT_EQ(form->intMunicipioComarcaId->text(), QString::number(Comarca()));

    // While New is disabled, F2 clears nothing and F12 does not close.
    form->strTipoTeste->setText(QStringLiteral("Tipo 01"));
    form->bolAtivo->setChecked(true);
    Tecla(form->strTipoTeste, Qt::Key_F2);
    EXPECT_EQ(form->strTipoTeste->text(), QStringLiteral("Tipo 01"));
    Tecla(form->strTipoTeste, Qt::Key_F12);
    EXPECT_TRUE(form->isVisible());

    // F3: Save. The first key of a district without rows is 1, whatever the
    // keys of the other district.
    Tecla(form->strTipoTeste, Qt::Key_F3);
    EXPECT_TRUE(form->OperacaoOk);
    // Text and flag are joined into one value, so a single query checks both columns as well as
    // the key and district of the row.
    EXPECT_EQ(Valor(QStringLiteral("select strTipoTeste || '/' || bolAtivo from tblTipoTeste "
                                   "where intTipoTesteId = 1 and intMunicipioComarcaId = %1")
                        .arg(Comarca())),
              QVariant(QStringLiteral("Tipo 01/S")));
    // Saving a new record asks nothing, whereas the update further down needs a confirmation.
    EXPECT_TRUE(mensagens.registros.isEmpty()) << mensagens.Textos().join(u'|').toStdString();
    EXPECT_TRUE(form->Inserir->isEnabled());
    EXPECT_TRUE(form->Fechar->isEnabled());

    // Save leaves the mode caption; Cancel asks, and No changes nothing.
    EXPECT_EQ(form->Apagar->text(), QStringLiteral("&Cancelar"));
    // The answer is set first because the click does not return until its question has been
    // answered.
    mensagens.Responder(Resposta::Nao);
    form->Apagar->click();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Deseja cancelar as alterações?"));
    EXPECT_EQ(form->Apagar->text(), QStringLiteral("&Cancelar"));
    mensagens.Responder(Resposta::Sim);
    form->Apagar->click();
    EXPECT_EQ(form->Apagar->text(), QStringLiteral("&Apagar"));
    EXPECT_EQ(form->strTipoTeste->text(), QStringLiteral("Tipo 01"));

    // Adds keys 2 to 10 with names padded to two digits, "Tipo 02" to "Tipo 10". Even numbers are
    // checked, so row 3 is stored with 'N'. The assertion stops the test at the first failed save,
    // since the steps below need exactly ten rows.
    for (int i = 2; i <= 10; ++i) {
        form->Inserir->click();
        form->strTipoTeste->setText(QStringLiteral("Tipo %1").arg(i, 2, 10, QLatin1Char('0')));
        form->bolAtivo->setChecked(i % 2 == 0);
        form->Salvar->click();
        ASSERT_TRUE(form->OperacaoOk) << i;
    }
    // The primary key excludes duplicates, so ten rows between 1 and 10 mean that each number was
    // given once, without gaps.
    EXPECT_EQ(Contar(QStringLiteral(
                         "select count(*) from tblTipoTeste where intMunicipioComarcaId = %1 and "
                         "intTipoTesteId between 1 and 10")
                         .arg(Comarca())),
              10);
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblTipoTeste where intMunicipioComarcaId = %1")
                   .arg(kOutraComarca)),
        5);
    EXPECT_EQ(Valor(QStringLiteral("select bolAtivo from tblTipoTeste where intTipoTesteId = 3 and "
                                   "intMunicipioComarcaId = %1")
                        .arg(Comarca())),
              QVariant(QStringLiteral("N")));
    // Back to browsing.
    EXPECT_EQ(form->Apagar->text(), QStringLiteral("&Cancelar"));
    mensagens.Responder(Resposta::Sim);
    form->Apagar->click();
    EXPECT_EQ(form->Apagar->text(), QStringLiteral("&Apagar"));

    // Navigation and the counter.
    form->ButtonPrimeiro->click();
    // From row 1, two steps lead to row 3, an odd row and therefore unchecked.
    form->ButtonProximo->click();
    form->ButtonProximo->click();
    EXPECT_EQ(form->QtdRegistros->text(), QStringLiteral("Registro 3 de 10.   "));
    EXPECT_EQ(form->strTipoTeste->text(), QStringLiteral("Tipo 03"));
    EXPECT_FALSE(form->bolAtivo->isChecked());
    // A page step stops at the end of the list: from row 3 it reaches row 10, and the step back
    // reaches row 1.
    form->ButtonPaginaProximo->click();
    EXPECT_EQ(form->QtdRegistros->text(), QStringLiteral("Registro 10 de 10.   "));
    form->ButtonPaginaAnterior->click();
    EXPECT_EQ(form->QtdRegistros->text(), QStringLiteral("Registro 1 de 10.   "));

    // Next on the last row marks the end without moving; the click after
    // that disables the forward buttons.
    for (int i = 0; i < 9; ++i) form->ButtonProximo->click();
    // Nine steps from row 1 end on row 10 with the end not yet marked; the tenth click marks it
    // and the eleventh disables the buttons.
    EXPECT_EQ(form->QtdRegistros->text(), QStringLiteral("Registro 10 de 10.   "));
    form->ButtonProximo->click();
    EXPECT_TRUE(form->ButtonProximo->isEnabled());
    form->ButtonProximo->click();
    EXPECT_EQ(form->QtdRegistros->text(), QStringLiteral("Registro 10 de 10.   "));
    for (QToolButton* botao : {form->ButtonProximo, form->ButtonPaginaProximo, form->ButtonUltimo})
        EXPECT_FALSE(botao->isEnabled()) << botao->objectName().toStdString();
    // Moving back from 10 to 9 must also lift the end state, or the user could not go forward
    // again.
    form->ButtonAnterior->click();
    EXPECT_EQ(form->QtdRegistros->text(), QStringLiteral("Registro 9 de 10.   "));
    EXPECT_TRUE(form->ButtonProximo->isEnabled());

    // Find: the beginning of the column, any case; no match, or an empty
    // text (a blank), leaves the row.
    QString prompt;
    // Lower case on purpose, to match the stored "Tipo 07". This also puts the form on the row
    // that the update and delete steps below work on.
    LocalizarTexto(*form, QStringLiteral("tipo 07"), &prompt);
    EXPECT_EQ(prompt, QStringLiteral("Localiza por Tipo de teste:"));
    EXPECT_EQ(form->QtdRegistros->text(), QStringLiteral("Registro 7 de 10.   "));
    LocalizarTexto(*form, QStringLiteral("zzz"));
    EXPECT_EQ(form->QtdRegistros->text(), QStringLiteral("Registro 7 de 10.   "));
    LocalizarTexto(*form, QString());
    EXPECT_EQ(form->QtdRegistros->text(), QStringLiteral("Registro 7 de 10.   "));

    // A grid title chooses the column Find searches.
    form->wwDBGrid1TitleButtonClick(QStringLiteral("bolAtivo"));
    EXPECT_EQ(form->lblLocaliza->text(), QStringLiteral("Localiza por Ativo"));
    EXPECT_EQ(form->CampoLocalizar, QStringLiteral("bolAtivo"));
    form->wwDBGrid1TitleButtonClick(QStringLiteral("strTipoTeste"));

    // Update: No keeps the typed text and the row; Yes writes it and keeps
    // the record current.
    form->strTipoTeste->setText(QStringLiteral("Tipo sete"));
    // Earlier messages are dropped, so the question read next comes from this save.
    mensagens.Limpar();
    mensagens.Responder(Resposta::Nao);
    form->Salvar->click();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Deseja alterar o registro de ID = 7 ?"));
    EXPECT_EQ(form->strTipoTeste->text(), QStringLiteral("Tipo sete"));
    // Run before and after the update and again around the delete. Valor gives an invalid QVariant
    // once the row is gone, which is how the deletion is detected.
    const QString tipo7 = QStringLiteral(
                              "select strTipoTeste from tblTipoTeste where intTipoTesteId = 7 and "
                              "intMunicipioComarcaId = %1")
                              .arg(Comarca());
    EXPECT_EQ(Valor(tipo7), QVariant(QStringLiteral("Tipo 07")));
    mensagens.Responder(Resposta::Sim);
    form->Salvar->click();
    EXPECT_TRUE(form->OperacaoOk);
    EXPECT_EQ(Valor(tipo7), QVariant(QStringLiteral("Tipo sete")));
    EXPECT_EQ(form->QtdRegistros->text(), QStringLiteral("Registro 7 de 10.   "));
    EXPECT_EQ(form->intTipoTesteId->text(), QStringLiteral("7"));

    // Delete: No keeps the row, Yes removes it and nothing of the other
    // district.
    mensagens.Limpar();
    mensagens.Responder(Resposta::Nao);
    // The form is browsing a stored row, so this button now asks about deleting; with the New
    // caption it asked about cancelling.
    form->Apagar->click();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Deseja apagar o registro!"));
    EXPECT_TRUE(Valor(tipo7).isValid());
    mensagens.Responder(Resposta::Sim);
    form->Apagar->click();
    EXPECT_FALSE(Valor(tipo7).isValid());
    // After a delete the list is read as nine rows and the first one becomes current, not the
    // neighbour of the deleted row.
    EXPECT_EQ(form->QtdRegistros->text(), QStringLiteral("Registro 1 de 9.   "));
    EXPECT_EQ(
        Contar(QStringLiteral("select count(*) from tblTipoTeste where intMunicipioComarcaId = %1")
                   .arg(kOutraComarca)),
        5);

    // F12 with Fechar enabled closes the screen.
    Tecla(form->strTipoTeste, Qt::Key_F12);
    EXPECT_FALSE(form->isVisible());
    // Closing the screen must also close its main query, not just hide the window.
    EXPECT_FALSE(form->SqlPrincipal->Active());
}

// A Tag 1 column control is neither written nor a condition; a hidden column
// control other than the key narrows update, delete and the key's scope; the
// two tables whose keys do not depend on the district leave it out of the
// key's scope.
TEST_F(FormBasicoAdministracaoTest, InstrucoesSaemDosControlesDoFormulario) {
    auto form = TFormModelo::Criar<TFormCadastrarTipoTeste>();
    // Two extra columns are added to the form: one excluded by its Tag, and one whose hidden
    // control has to turn up as a condition.
    auto* observacao = new TwwDBEdit(form->AreaCliente, QStringLiteral("strObservacao"));
    observacao->Tag = 1;
    auto* municipio = new TwwDBEdit(form->AreaCliente, QStringLiteral("intMunicipioId"));
    municipio->hide();
    const ColunasTabela colunas = ColunasDoFormulario(form.get());
    // The order is that in which the controls were created: the district edit from the base form,
    // then those of the derived form, then the one added here. The generated statements below keep
    // this order.
    EXPECT_EQ(colunas.todas, (QStringList{"intMunicipioComarcaId", "intTipoTesteId", "strTipoTeste",
                                          "bolAtivo", "intMunicipioId"}));
    EXPECT_EQ(
        MontarUpdate(QStringLiteral("tbltipoteste"), colunas),
        QStringLiteral(
            "update tbltipoteste set strTipoTeste = :strTipoTeste,bolAtivo = :bolAtivo Where "
            "intMunicipioComarcaId = :intMunicipioComarcaId and intTipoTesteId = :intTipoTesteId "
            "and intMunicipioId = :intMunicipioId"));
    EXPECT_EQ(
        MontarDelete(QStringLiteral("tbltipoteste"), colunas),
        QStringLiteral(
            "delete from tbltipoteste Where intMunicipioComarcaId = :intMunicipioComarcaId and "
            "intTipoTesteId = :intTipoTesteId and intMunicipioId = :intMunicipioId"));
    // The last argument lists columns to leave out of the key's scope, so the where clause keeps
    // intMunicipioId and drops the district. The key comes from max + 1 inside the statement; an
    // aggregate without grouping returns a row even when nothing matches, so an empty scope gives
    // coalesce(null, 0) + 1 = 1.
    EXPECT_EQ(
        MontarInsert(QStringLiteral("tbltipoteste"), colunas, QStringLiteral("intTipoTesteId"),
                     {QStringLiteral("intMunicipioComarcaId")}),
        QStringLiteral(
            "insert into tbltipoteste (intMunicipioComarcaId,intTipoTesteId,strTipoTeste,bolAtivo,"
            "intMunicipioId) select  :intMunicipioComarcaId, coalesce(max(intTipoTesteId),0) + 1, "
            ":strTipoTeste, :bolAtivo, :intMunicipioId from tbltipoteste where "
            "intMunicipioId = :intMunicipioId"));

    // The table's name, whatever follows it.
    EXPECT_EQ(NomeTabelaPrincipal(QStringLiteral("Select * from tblCartorio")),
              QStringLiteral("tblcartorio"));
    // The name ends at a line break as well as at a blank, and the case of "from" does not matter;
    // the next check adds two blanks before the name.
    EXPECT_EQ(NomeTabelaPrincipal(QStringLiteral("select * FROM tblVara\r\nwhere x = 1")),
              QStringLiteral("tblvara"));
    EXPECT_EQ(NomeTabelaPrincipal(QStringLiteral("select *\nfrom  tblJuiz\norder by strJuiz")),
              QStringLiteral("tbljuiz"));
    // Only plain identifiers reach the text.
    EXPECT_THROW(MontarDelete(QStringLiteral("tblx;drop table tblconfig"), colunas), ErroBanco);
}

// Per table of the two kinds of numbering: the client's ProximoCodigo under
// TabelaChave, and the key the insert statement computes. Another
// workstation numbers the same table at the same moment on its own
// connection; both rows are kept, each with its own key.
class TFormNumerado : public TFormBasico {
  public:
    TFormNumerado() {
        intNumeradaId = new TwwDBEdit(AreaCliente, QStringLiteral("intNumeradaId"));
        intNumeradaId->hide();
        strNome = new TwwDBEdit(AreaCliente, QStringLiteral("strNome"));
        SqlPrincipal->setSql(
            QStringLiteral("select * from tblNumerada where intMunicipioComarcaId = "
                           ":intMunicipioComarcaId order by intNumeradaId"));
        // The key is an ordinary parameter here, so it must be known before the insert runs. That
        // is why this form also needs TabelaChave.
        SqlInserir->setSql(QStringLiteral(
            "insert into tblNumerada (intNumeradaId, intMunicipioComarcaId, strNome) "
            "values (:intNumeradaId, :intMunicipioComarcaId, :strNome)"));
    }
    void FormCreate() override {
        TFormBasico::FormCreate();
        CampoChave = intNumeradaId;
        // Names the table under which the client side numbers the key; the two administration
        // forms below leave it unset.
        TabelaChave = QStringLiteral("tblNumerada");
    }
    TwwDBEdit* intNumeradaId;
    TwwDBEdit* strNome;
};

// Has no insert statement of its own and no TabelaChave: the key is computed by the statement
// built from the controls.
class TFormNumeradoAdministracao : public TFormBasicoAdministracao {
  public:
    TFormNumeradoAdministracao() {
        intNumeradaId = new TwwDBEdit(AreaCliente, QStringLiteral("intNumeradaId"));
        intNumeradaId->hide();
        strNome = new TwwDBEdit(AreaCliente, QStringLiteral("strNome"));
        SqlPrincipal->setSql(
            QStringLiteral("select * from tblNumerada where intMunicipioComarcaId = "
                           ":intMunicipioComarcaId order by intNumeradaId"));
    }
    void FormCreate() override {
        TFormBasicoAdministracao::FormCreate();
        CampoChave = intNumeradaId;
    }
    TwwDBEdit* intNumeradaId;
    TwwDBEdit* strNome;
};

// Same controls and query as the form above on the other administration base, so that its way of
// numbering goes through the same contest.
class TFormNumeradoAdministracao2 : public TFormBasicoAdministracao2 {
  public:
    TFormNumeradoAdministracao2() {
        intNumeradaId = new TwwDBEdit(AreaCliente, QStringLiteral("intNumeradaId"));
        intNumeradaId->hide();
        strNome = new TwwDBEdit(AreaCliente, QStringLiteral("strNome"));
        SqlPrincipal->setSql(
            QStringLiteral("select * from tblNumerada where intMunicipioComarcaId = "
                           ":intMunicipioComarcaId order by intNumeradaId"));
    }
    void FormCreate() override {
        TFormBasicoAdministracao2::FormCreate();
        CampoChave = intNumeradaId;
    }
    TwwDBEdit* intNumeradaId;
    TwwDBEdit* strNome;
};

TEST_F(FormBasicoAdministracaoTest, DuasEstacoesNumeramAoMesmoTempo) {
    // The composite primary key would reject a second row with the same number in the district, so
    // a numbering clash could not pass unnoticed.
    ExecutarAdmin(QStringLiteral(
        "create table tblNumerada (intNumeradaId integer not null, intMunicipioComarcaId integer "
        "not null,"
        " strNome varchar(60) not null, primary key (intNumeradaId, intMunicipioComarcaId))"));
    struct Caso {
        const char* nome;
        // Returns the form as its common base, which lets one loop run the same steps on three
        // different classes.
        std::function<FormCriado<TFormBasico>()> criar;
    };
    const Caso casos[] = {
        {"chave do cliente (TabelaChave)",
         [] { return FormCriado<TFormBasico>(TFormModelo::Criar<TFormNumerado>()); }},
        {"chave da instrução de inserção",
         [] { return FormCriado<TFormBasico>(TFormModelo::Criar<TFormNumeradoAdministracao>()); }},
        {"chave da instrução de inserção, tabelas nacionais",
         [] { return FormCriado<TFormBasico>(TFormModelo::Criar<TFormNumeradoAdministracao2>()); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case starts from an empty table, so the expected keys are 1 and 2 in all three.
        ExecutarAdmin(QStringLiteral("delete from tblNumerada"));
        auto form = caso.criar();
        form->show();
        form->InserirClick();
        // The derived type is not known here, so the edit is found by its object name, which is
        // the column name.
        form->findChild<TwwDBEdit*>(QStringLiteral("strNome"))
            ->setText(QStringLiteral("desta estação"));

        // The other workstation takes the numbering first and keeps its
        // transaction open for a moment.
        std::atomic<bool> numerou{false};
        // Carries an error out of the thread, because an exception that escaped it would end the
        // whole program. It is read after join, when the thread can no longer write to it.
        QString falhaOutra;
        std::thread outra([&] {
            try {
                // A connection of its own gives the thread its own transaction, so it really
                // competes with the form's session.
                Conexao conexao;
                conexao.Open(ParametrosAdmin());
                // Taken before the highest key is read, so that no one else can number the table
                // between that reading and the insert.
                TravaNumeracao trava(conexao, QStringLiteral("tblNumerada"));
                Query rascunho(conexao);
                const int chave = ProximoCodigo(rascunho, QStringLiteral("tblNumerada"),
                                                QStringLiteral("intNumeradaId"),
                                                QStringLiteral("intMunicipioComarcaId = :comarca"),
                                                {{QStringLiteral("comarca"), sessao->ComarcaId}});
                Query insercao(
                    conexao,
                    QStringLiteral("insert into tblNumerada values (:k, :comarca, 'da outra')"));
                insercao.ParamByName("k") = chave;
                insercao.ParamByName("comarca") = sessao->ComarcaId;
                insercao.ExecSQL();
                // Raised after the insert but before the transaction ends, so the form's save
                // starts while the numbering is still held.
                numerou = true;
                // Holds the numbering for 400 ms, twice the shortest wait accepted below.
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                trava.Concluir();
            } catch (const std::exception& erro) {
                falhaOutra = QString::fromUtf8(erro.what());
                // Also raised on failure, or the loop that waits for it would never end.
                numerou = true;
            }
        });
        while (!numerou) std::this_thread::sleep_for(std::chrono::milliseconds(5));

        // Started once the other side holds the numbering. The polling may use up a few of the 400
        // ms, hence the lower limit of 200 in the check.
        QElapsedTimer relogio;
        relogio.start();
        form->SalvarClick();
        // Read before join, so that waiting for the thread is not counted as waiting by the save.
        const qint64 esperou = relogio.elapsed();
        outra.join();

        // Placed after join because a fatal assertion leaves the function, and destroying a thread
        // not yet joined terminates the program.
        ASSERT_TRUE(falhaOutra.isEmpty()) << falhaOutra.toStdString();
        EXPECT_TRUE(form->OperacaoOk) << mensagens.Textos().join(u'|').toStdString();
        EXPECT_GE(esperou, 200) << "o salvamento não esperou a outra estação";
        // Both rows in key order as one text. The form must get 2: had it read the highest key
        // before the other row was kept, it would have computed 1 as well.
        EXPECT_EQ(
            Valor(QStringLiteral(
                "select string_agg(intNumeradaId || ':' || strNome, ',' order by intNumeradaId) "
                "from tblNumerada")),
            QVariant(QStringLiteral("1:da outra,2:desta estação")));
        // Saving must close its own transaction in every case, or the numbering could stay held
        // for other workstations.
        EXPECT_EQ(sessao->Conexao.TransacoesAbertas(), 0);
    }
}

}  // namespace
