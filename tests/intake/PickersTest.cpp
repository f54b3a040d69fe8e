// The intake pickers: the lawyer list with its name filter inside the
// caller's statement, the party list, and the case summary over several
// cases, all opened by the petitions' parties at the distribution desk.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "framework/AmbienteFormularios.h"
#include "intake/FormListaAdvogados.h"
#include "intake/FormListaPartes.h"
#include "intake/FormResumoProcessos.h"
#include "records/PaginasResumoProcesso.h"

namespace {

// What an intake form asks for: the lawyers of one OAB number and state.
const QString kSqlAdvogadosDaOab = QStringLiteral(
    "select tblAdvogado.intAdvogadoId, tblAdvogado.strAdvogado, tblAdvogado.strOAB,\n"
    "       tblAdvogado.intUFOABId as intUFId, u.strSigla, u.strUF\n"
    "  from tblAdvogado\n"
    "  join tblUF u on u.intUFId = tblAdvogado.intUFOABId\n"
    " where tblAdvogado.strOAB = :strOAB and tblAdvogado.intUFOABId = :intUFId\n"
    "    --1\n"
    " order by tblAdvogado.strAdvogado, u.strSigla");

// Reads one column from the first row to the last, in the order the query returns them; an empty
// result gives an empty list. It moves the query's own cursor and leaves it past the last row, so
// a test that then needs a current row must place it again.
QStringList Coluna(TADOQuery* consulta, const char* campo) {
    QStringList valores;
    for (consulta->First(); !consulta->Eof(); consulta->Next())
        valores << consulta->FieldByName(QLatin1String(campo)).AsString();
    return valores;
}

// The session of the pickers: the distribution desk's.
class AmbienteSeletores : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the login would run on a half-built environment.
        if (HasFatalFailure()) return;
        EntrarComo(kDistribuidor);
    }
};

class ListaAdvogados : public AmbienteSeletores {
  protected:
    void SetUp() override {
        AmbienteSeletores::SetUp();
        if (HasFatalFailure()) return;
        // Same OAB number: four in this state (two names that begin alike,
        // and names with the LIKE wildcards), one in another state.
        ExecutarAdmin(QStringLiteral(
            "insert into tblUF (intUFId, strUF, strSigla) values (11, 'VALE DO NORTE', 'VN');"
            "insert into tblAdvogado (intAdvogadoId, strAdvogado, strOAB, intUFOABId) values "
            "  (901, 'MARIA CLARA DUARTE', '9001', 10), (902, 'MARIANA TORRES', '9001', 10),"
            "  (903, 'JOSÉ AUGUSTO LIMA', '9001', 10), (904, 'MARIA DO CARMO FREITAS', '9001', 11),"
            "  (905, '100% CONSULTORIA JURÍDICA', '9001', 10), (906, 'A_B ADVOGADOS', '9001', 10);"));
    }

    // Plays the calling form: the dialog gets its statement, then its parameters, and the query is
    // already open when the window shows. State 10 leaves out lawyer 904, who has the same OAB
    // number in state 11.
    std::unique_ptr<TFormListaAdvogados> Abrir() {
        auto lista = std::make_unique<TFormListaAdvogados>();
        lista->SqlAdvogados->setSql(kSqlAdvogadosDaOab);
        lista->SqlAdvogados->ParamByName("strOAB") = QStringLiteral("9001");
        lista->SqlAdvogados->ParamByName("intUFId") = 10;
        lista->SqlAdvogados->Open();
        lista->show();
        return lista;
    }

    // Kept in the order of the caller's "order by", because the tests compare whole lists and a
    // changed order fails them too.
    const QStringList kTodos{"100% CONSULTORIA JURÍDICA", "A_B ADVOGADOS", "JOSÉ AUGUSTO LIMA",
                             "MARIA CLARA DUARTE", "MARIANA TORRES"};
};

TEST_F(ListaAdvogados, AbreComOsAdvogadosDoChamadorEAcompanhaALinha) {
    auto lista = Abrir();
    EXPECT_EQ(lista->windowTitle(), QStringLiteral("Advogados Cadastrados"));
    EXPECT_FALSE(lista->Selecionado);
    EXPECT_EQ(lista->SqlSemFiltro(), kSqlAdvogadosDaOab);
    EXPECT_EQ(Coluna(lista->SqlAdvogados, "stradvogado"), kTodos);
    // Coluna has just run the cursor off the end, so the row is placed again here. The id, OAB
    // number and state then follow the current row without any choice being made.
    lista->SqlAdvogados->Locate(u"intadvogadoid", 903);
    EXPECT_EQ(lista->AdvogadoId, 903);
    EXPECT_EQ(lista->Oab, QStringLiteral("9001"));
    EXPECT_EQ(lista->UfId, 10);
    EXPECT_TRUE(lista->NomeAdvogado.isEmpty());  // only a choice names the lawyer
}

// The name narrows the caller's list by its start; the typed text is a
// value, never part of the statement, and its wildcards are letters.
TEST_F(ListaAdvogados, FiltroPeloInicioDoNome) {
    // Each row pairs a typed text with the names left. "  MARIA C " finds MARIA CLARA only if the
    // outer blanks are dropped, "clara" finds nothing because it is not at the start of a name,
    // and "%" finds nothing where a live wildcard would match every lawyer.
    struct Caso {
        const char* texto;
        QStringList nomes;
    } casos[] = {
        {"maria", {"MARIA CLARA DUARTE", "MARIANA TORRES"}},
        {"  MARIA C ", {"MARIA CLARA DUARTE"}},
        {"josé", {"JOSÉ AUGUSTO LIMA"}},
        {"clara", {}},
        {"%", {}},
        {"100%", {"100% CONSULTORIA JURÍDICA"}},
        {"A_", {"A_B ADVOGADOS"}},
        {"AB", {}},
        {"x' or '1'='1", {}},
    };
    // One dialog serves every row, so each filter must replace the one before: if they piled up,
    // "josé" after "maria" would find nobody.
    auto lista = Abrir();
    QString sqlFiltrado;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        lista->edtLocalizar->setText(QString::fromUtf8(c.texto));
        Tecla(lista->edtLocalizar, Qt::Key_Return);
        EXPECT_EQ(Coluna(lista->SqlAdvogados, "stradvogado"), c.nomes);
        // One statement whatever the text.
        if (sqlFiltrado.isEmpty()) sqlFiltrado = lista->SqlAdvogados->Sql();
        // The first round records the filtered statement and the later ones must equal it, which
        // shows that the typed text travels outside the SQL.
        EXPECT_EQ(lista->SqlAdvogados->Sql(), sqlFiltrado);
        // Return in a dialog's edit box can also press a default button; here it must filter and
        // leave the window open.
        EXPECT_TRUE(lista->isVisible());
    }
    // The "--1" line is a plain SQL comment while there is no filter. It stands after the last
    // condition and before "order by", where one more condition fits, and it is gone once a filter
    // is applied.
    EXPECT_FALSE(sqlFiltrado.contains(QStringLiteral("--1")));
    // Emptying the box brings the caller's whole list back.
    lista->edtLocalizar->clear();
    // Clearing the box is enough, with no Return: the statement is again the caller's text, marker
    // included, and the query can be read at once.
    EXPECT_EQ(lista->SqlAdvogados->Sql(), kSqlAdvogadosDaOab);
    EXPECT_EQ(Coluna(lista->SqlAdvogados, "stradvogado"), kTodos);
}

TEST_F(ListaAdvogados, EscolhaPeloGridOuPeloBotao) {
    auto lista = Abrir();
    lista->edtLocalizar->setText(QStringLiteral("mariana"));
    lista->LocalizarClick();
    // After a search the focus passes to the grid, so a second Return chooses the row found.
    // "mariana" leaves only lawyer 902, which makes that the current row.
    EXPECT_EQ(lista->focusWidget(), lista->grdAdvogados);
    Tecla(lista->grdAdvogados, Qt::Key_Return);
    EXPECT_TRUE(lista->Selecionado);
    EXPECT_EQ(lista->AdvogadoId, 902);
    EXPECT_EQ(lista->NomeAdvogado, QStringLiteral("MARIANA TORRES"));
    EXPECT_EQ(lista->Oab, QStringLiteral("9001"));
    EXPECT_EQ(lista->UfId, 10);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(lista->result(), QDialog::Accepted);

    // Shown modally, as the intake forms do.
    auto modal = std::make_unique<TFormListaAdvogados>();
    modal->SqlAdvogados->setSql(kSqlAdvogadosDaOab);
    modal->SqlAdvogados->ParamByName("strOAB") = QStringLiteral("9001");
    modal->SqlAdvogados->ParamByName("intUFId") = 11;
    modal->SqlAdvogados->Open();
    // exec() blocks until the dialog closes, so the click has to be arranged beforehand. State 11
    // has a single lawyer under this number, so the row current on opening is 904.
    AoAbrirModal<TFormListaAdvogados>([](TFormListaAdvogados* d) { d->btnSelecionar->click(); });
    EXPECT_EQ(modal->exec(), QDialog::Accepted);
    EXPECT_TRUE(modal->Selecionado);
    EXPECT_EQ(modal->AdvogadoId, 904);
    EXPECT_EQ(modal->NomeAdvogado, QStringLiteral("MARIA DO CARMO FREITAS"));
    EXPECT_EQ(modal->UfId, 11);
}

TEST_F(ListaAdvogados, FecharOuListaVaziaNaoEscolhem) {
    auto lista = Abrir();
    lista->edtLocalizar->setText(QStringLiteral("ninguém"));
    lista->LocalizarClick();
    // With no row under the cursor the choice does nothing: the window stays open and nothing is
    // marked as selected. Closing it afterwards counts as a rejection.
    lista->SelecionarClick();
    EXPECT_TRUE(lista->isVisible());
    EXPECT_FALSE(lista->Selecionado);
    EXPECT_TRUE(lista->NomeAdvogado.isEmpty());
    lista->close();
    EXPECT_FALSE(lista->Selecionado);
    EXPECT_TRUE(lista->NomeAdvogado.isEmpty());
    EXPECT_EQ(lista->result(), QDialog::Rejected);
}

// ---------------------------------------------------------------- parties

class ListaPartes : public AmbienteSeletores {
  protected:
    // Builds a party list from literal rows, with no table behind it. An empty "values" list is
    // not valid SQL, so the condition on intParteId lets a test pass a row with id 0 and still get
    // an empty result with its columns.
    std::unique_ptr<TFormListaPartes> Abrir(const QString& linhas) {
        auto lista = std::make_unique<TFormListaPartes>();
        lista->sqlPartes->setSql(
            QStringLiteral(
                "select * from (values %1) as p(intParteId, strParte, strNumeroDocumento, "
                "strTipoDocumento) where p.intParteId > 0 order by p.strParte")
                .arg(linhas));
        // Unlike the lawyer list, the query is not opened here; the first test finds it active
        // once the window has been shown.
        lista->show();
        return lista;
    }
};

TEST_F(ListaPartes, EscolheALinhaCorrente) {
    auto lista =
        Abrir(QStringLiteral("(7, 'JOÃO PEREIRA', '111.222.333-96', 'CPF'), "
                             "(8, 'JOANA PEREIRA', '222.333.444-05', 'CPF')"));
    EXPECT_EQ(lista->windowTitle(), QStringLiteral("Partes Cadastradas"));
    ASSERT_TRUE(lista->sqlPartes->Active());
    EXPECT_FALSE(lista->Selecionado);
    EXPECT_EQ(lista->focusWidget(), lista->grdPartes);
    // JOANA sorts before JOÃO, so party 7 is on the second row. Moving there first proves that the
    // button takes the current row and not simply the first.
    lista->sqlPartes->Locate(u"intParteId", 7);
    lista->btnSelecionar->click();
    EXPECT_TRUE(lista->Selecionado);
    EXPECT_FALSE(lista->isVisible());
    // The caller reads the chosen party from the query itself, so the query must stay open and on
    // that row after the window hides.
    EXPECT_EQ(lista->sqlPartes->FieldByName("intParteId").AsInteger(), 7);
    EXPECT_EQ(lista->sqlPartes->FieldByName("strParte").AsString(), QStringLiteral("JOÃO PEREIRA"));
}

TEST_F(ListaPartes, FecharOuListaVaziaNaoEscolhem) {
    auto lista = Abrir(QStringLiteral("(0, 'NINGUÉM', '', '')"));
    lista->SelecionarClick();
    EXPECT_TRUE(lista->isVisible());
    EXPECT_FALSE(lista->Selecionado);
    lista->close();
    EXPECT_FALSE(lista->Selecionado);
}

// ---------------------------------------------------------------- several cases

using ResumoProcessos = AmbienteSeletores;

TEST_F(ResumoProcessos, NavegaPelosProcessosEncontrados) {
    TFormResumoProcessos resumo;
    // Kept to compare after closing: whatever the form does with the movements' statement while it
    // navigates, it must leave the text as it was.
    const QString movimentos = resumo.SqlMovimento->Sql();
    // The ids go in out of order, yet the steps below expect 123, 124, 125: the order comes from
    // the query, not from this list.
    resumo.RestringirProcessos({125, 123, 124});
    resumo.SqlProcesso->ParamByName("intMunicipioComarcaId") = sessao->ComarcaId;
    resumo.SqlProcesso->Open();
    resumo.show();

    QStringList rotulos;
    for (QLabel* rotulo : resumo.findChildren<QLabel*>()) rotulos << rotulo->text();
    EXPECT_TRUE(rotulos.contains(QStringLiteral("Nº Processo Principal:")));
    EXPECT_TRUE(rotulos.contains(QStringLiteral("Nº Antigo Processo:")));
    EXPECT_EQ(resumo.Imprimir->text(), QStringLiteral("(F11)"));
    EXPECT_EQ(resumo.btnProximo->toolTip(), QStringLiteral("Próximo Registro"));

    // Each move shows the case reached, with its own flags.
    struct Passo {
        // A null button stands for the state on opening, before any click. Next on the last case
        // and Previous on the first stay where they are; the Previous after the extra Next must
        // reach 124, so that Next may not have moved past the end.
        QToolButton* botao;
        const char* processo;
        bool plantao;
    } passos[] = {
        {nullptr, "123", false},
        {resumo.btnProximo, "124", false},
        {resumo.btnUltimo, "125", true},
        {resumo.btnProximo, "125", true},
        {resumo.btnAnterior, "124", false},
        {resumo.btnPrimeiro, "123", false},
        {resumo.btnAnterior, "123", false},
    };
    for (const Passo& p : passos) {
        if (p.botao) p.botao->click();
        EXPECT_EQ(resumo.PaginaProcesso->intProcessoId->text(), QString::fromLatin1(p.processo));
        // Only 125 has this flag set, so stepping back to 124 also shows that the box is cleared
        // and does not keep the last case's value.
        EXPECT_EQ(resumo.PaginaProcesso->bolPlantao->isChecked(), p.plantao) << p.processo;
    }

    resumo.close();
    EXPECT_EQ(resumo.SqlMovimento->Sql(), movimentos);
}

TEST_F(ResumoProcessos, SoOsProcessosDaListaEDaComarca) {
    TFormResumoProcessos resumo;
    resumo.RestringirProcessos({201, 999999});
    resumo.SqlProcesso->ParamByName("intMunicipioComarcaId") = sessao->ComarcaId;
    resumo.SqlProcesso->Open();
    // An id that matches no case is simply absent from the result and raises no error.
    EXPECT_EQ(Coluna(resumo.SqlProcesso, "intProcessoId"), QStringList{"201"});
    resumo.SqlProcesso->Close();
    // The same list under another comarca returns nothing, so being listed is not enough: both
    // conditions must hold. The query is closed before the parameter changes and opened again to
    // apply it.
    resumo.SqlProcesso->ParamByName("intMunicipioComarcaId") = 2102;
    resumo.SqlProcesso->Open();
    EXPECT_TRUE(resumo.SqlProcesso->IsEmpty());

    // An empty list means no case at all. It must not be taken as "no restriction", which would
    // show every case of the comarca.
    resumo.RestringirProcessos({});
    resumo.SqlProcesso->ParamByName("intMunicipioComarcaId") = sessao->ComarcaId;
    resumo.SqlProcesso->Open();
    EXPECT_TRUE(resumo.SqlProcesso->IsEmpty());
}

}  // namespace
