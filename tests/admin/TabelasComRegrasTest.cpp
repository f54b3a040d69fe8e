// The reference tables whose rows have rules of their own: the rules as
// plain functions, then the forms on the offscreen platform, logged on as the
// test user of the menu that opens each.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "admin/FormRelatorioCartorioOficialJustica.h"
#include "admin/TabelasSimples.h"
#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "framework/FormLocalizar.h"

namespace {

// ---------------------------------------------------------------- rules

TEST(RegrasTabelas, DatasDoFeriado) {
    const QDateTime dia1(QDate(2026, 4, 21), QTime(0, 0));
    const QDateTime dia2(QDate(2026, 4, 22), QTime(0, 0));
    // An accepted case is judged by fimGravado, a refused one by the message and the control; the
    // other fields are then not looked at.
    struct Caso {
        QDateTime inicio, fim;
        QString mensagem;  // empty: accepted
        QString controle;
        QDateTime fimGravado;
    };
    const Caso casos[] = {
        {{},
         dia2,
         QStringLiteral("Favor informar a Data Inicial."),
         QStringLiteral("dtaInicio"),
         {}},
        {dia1, {}, {}, {}, dia1},  // no end: the holiday ends on its start
        {dia1, dia1, {}, {}, dia1},
        {dia1, dia2, {}, {}, dia2},
        {dia2,
         dia1,
         QStringLiteral("Favor informar uma Data Final maior ou igual à Data Inicial."),
         QStringLiteral("dtaFim"),
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString() + " " + c.inicio.toString().toStdString());
        // The rule may change what it is given, so each case works on its own copy. With a start
        // of dia1 and no end, datas.fim comes back as dia1.
        DatasFeriado datas{c.inicio, c.fim};
        const auto recusa = RecusaDatasFeriado(datas);
        if (c.mensagem.isEmpty()) {
            EXPECT_FALSE(recusa);
            EXPECT_EQ(datas.fim, c.fimGravado);
        } else {
            // This has to be fatal, because the lines below dereference the refusal.
            ASSERT_TRUE(recusa);
            EXPECT_EQ(recusa->Mensagem, c.mensagem);
            EXPECT_EQ(recusa->Tipo, TipoMensagem::Informacao);
            // The refusal names the column at fault: the start when it is missing, the end when it
            // comes too early.
            EXPECT_EQ(recusa->Controle, c.controle);
        }
    }
}

// The week runs from Sunday to Saturday: a Sunday belongs to the week that
// follows it, a Saturday to the one before.
TEST(RegrasTabelas, SemanaUtilDoFeriado) {
    // 20 April 2026 is a Monday and 24 April the Friday of the same week.
    const QDate segunda(2026, 4, 20);
    const QDate sexta(2026, 4, 24);
    // The Sunday is the 19th and the Saturday the 25th, and all five days give the 20th to the
    // 24th. Counting weeks from Monday would put the 19th in the week before, with the 13th to the
    // 17th.
    for (const QDate dia :
         {QDate(2026, 4, 19), segunda, QDate(2026, 4, 22), sexta, QDate(2026, 4, 25)}) {
        SCOPED_TRACE(dia.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(SemanaUtilDoDia(dia), std::make_pair(segunda, sexta));
    }
}

TEST(RegrasTabelas, NomesObrigatorios) {
    // A name made of blanks alone counts as missing. The refusal is compared as a whole, so its
    // text, type and control are all checked.
    EXPECT_EQ(RecusaProfissao(QStringLiteral("   ")),
              (Recusa{QStringLiteral("Você deve informar uma profissão"), TipoMensagem::Erro, -1,
                      QStringLiteral("StrProfissao")}));
    EXPECT_FALSE(RecusaProfissao(QStringLiteral("PEDREIRO")));

    struct Caso {
        const char* nome;
        const char* municipio;
        const char* mensagem;  // empty: accepted
    };
    // The limit lies between four and five letters, counted after trimming: "Joao" is refused, and
    // "  Joao  " too, although it has eight characters, while "Maria" passes. The last case has a
    // good name, so its refusal comes from the empty municipality.
    const Caso casos[] = {
        {"Joao", "1", "Informe o nome do conciliador"},
        {"  Joao  ", "1", "Informe o nome do conciliador"},  // the blanks do not count
        {"Maria", "1", ""},
        {"Maria", "", "Informe o municipio"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto recusa = RecusaConciliador(QString::fromUtf8(c.nome), c.municipio);
        // Tests the first character, which is the terminator when the expected message is empty;
        // such a case ends here.
        if (!*c.mensagem) {
            EXPECT_FALSE(recusa);
            continue;
        }
        ASSERT_TRUE(recusa);
        EXPECT_EQ(recusa->Mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(recusa->Tipo, TipoMensagem::Aviso);
    }
}

// ---------------------------------------------------------------- forms

class TabelasComRegrasTest : public AmbienteFormularios {
  protected:
    // Goes from the form's name to its table description, logs on under the role that the
    // description names, and builds the generic form from the same description. The name must be
    // one that TabelaSimplesDoFormulario knows. Tests prepare rows with sessao->ComarcaId before
    // calling this, so they count on the log-on keeping the same district.
    FormCriado<TFormTabelaSimples> Abrir(const char* formulario) {
        const TabelaSimples* tabela = TabelaSimplesDoFormulario(QString::fromUtf8(formulario));
        // The ASSERT macros need a function that returns void, so this one reports with EXPECT and
        // adds the form's name to the failure.
        EXPECT_NE(tabela, nullptr) << formulario;
        EntrarComoPapel(tabela->papel);
        auto form = TFormModelo::Criar<TFormTabelaSimples>(*tabela);
        form->show();
        QApplication::setActiveWindow(form.get());
        return form;
    }

    // Gives the control of a column as the class the test expects. The cast yields null both for a
    // column that is not there and for a control of another class, and either is reported with the
    // column's name.
    template <class C>
    static C* Controle(const TFormTabelaSimples& form, const char* nome) {
        auto* controle = qobject_cast<C*>(form.Coluna(QString::fromUtf8(nome)));
        EXPECT_NE(controle, nullptr) << nome;
        return controle;
    }

    // The lowest district, other than the session's, that has courts. Tests put rows there to see
    // that they are neither listed nor touched.
    int OutraComarca() {
        return Contar(QStringLiteral("select min(intMunicipioComarcaId) from tblVara"
                                     " where intMunicipioComarcaId <> %1")
                          .arg(sessao->ComarcaId));
    }
};

// A holiday saved without its end ends on its start; one whose end comes
// before its start is refused and nothing is written. Its key is the
// largest of the session district plus one, whatever another district holds.
// After the save the list stands on it, not on last year's holiday of the
// same name.
TEST_F(TabelasComRegrasTest, FeriadoDatasENumeracaoNaComarca) {
    const int outra = OutraComarca();
    ASSERT_GT(outra, 0);
    // The second insert takes the next free key of the session district; coalesce makes it 1 when
    // the district has no holidays yet. Its name equals that of the holiday saved further down, so
    // a search by name alone could stop on the wrong row.
    ExecutarAdmin(QStringLiteral("insert into tblFeriado (intFeriadoId, intMunicipioComarcaId,"
                                 " strDescricao, dtaInicio, dtaFim)"
                                 " values (96700, %1, 'OUTRA', '2026-01-01', '2026-01-01');"
                                 "insert into tblFeriado (intFeriadoId, intMunicipioComarcaId,"
                                 " strDescricao, dtaInicio, dtaFim)"
                                 " select coalesce(max(intFeriadoId), 0) + 1, %2, 'Tiradentes',"
                                 " '2025-04-21', '2025-04-21' from tblFeriado"
                                 " where intMunicipioComarcaId = %2")
                      .arg(outra)
                      .arg(sessao->ComarcaId));
    // Worked out after the inserts above, so it is the key that the form has to give: if last
    // year's holiday took 5, this is 6.
    const int proxima = Contar(QStringLiteral("select coalesce(max(intFeriadoId), 0) + 1"
                                              " from tblFeriado where intMunicipioComarcaId = %1")
                                   .arg(sessao->ComarcaId));
    // Keeps the two ways of numbering apart. Over the whole table the next key would be at least
    // 96701, which can then never equal proxima.
    ASSERT_LT(proxima, 96700);
    const QString contagem =
        QStringLiteral("select count(*) from tblFeriado where intMunicipioComarcaId = %1")
            .arg(sessao->ComarcaId);
    const int antes = Contar(contagem);

    auto form = Abrir("TFormFeriado");
    // The form lists the session district's holidays alone; with the other district's row it would
    // count at least one more.
    EXPECT_EQ(form->SqlPrincipal->RecordCount(), antes);
    auto* inicio = Controle<TwwDBDateTimePicker>(*form, "dtaInicio");
    auto* fim = Controle<TwwDBDateTimePicker>(*form, "dtaFim");

    form->InserirClick();
    Controle<QLineEdit>(*form, "strDescricao")->setText(QStringLiteral("Tiradentes"));
    inicio->SetDate(QDateTime(QDate(2026, 4, 21), QTime(0, 0)));
    // One day before the start, the smallest distance in days that must be refused.
    fim->SetDate(QDateTime(QDate(2026, 4, 20), QTime(0, 0)));
    // Earlier messages are dropped, so that the comparison below sees just those of this save.
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{
                  QStringLiteral("Favor informar uma Data Final maior ou igual à Data Inicial.")});
    EXPECT_EQ(Contar(contagem), antes);

    // The refused row is still being inserted with its name and start, so only the end changes
    // before the second attempt.
    fim->clear();
    form->SalvarClick();
    EXPECT_EQ(Contar(contagem), antes + 1);
    // concat_ws skips nulls, so an end stored as null would shorten the text and fail the
    // comparison.
    EXPECT_EQ(Valor(QStringLiteral("select concat_ws('|', strDescricao, dtaInicio, dtaFim)"
                                   " from tblFeriado where intFeriadoId = %1"
                                   " and intMunicipioComarcaId = %2")
                        .arg(proxima)
                        .arg(sessao->ComarcaId))
                  .toString(),
              QStringLiteral("Tiradentes|2026-04-21 00:00:00|2026-04-21 00:00:00"));
    EXPECT_EQ(form->Chave->text(), QString::number(proxima));
    // The year tells the new holiday from last year's, which has the same name.
    EXPECT_EQ(inicio->Date().date(), QDate(2026, 4, 21));
}

// Police districts and conciliators belong to a district but are numbered
// over the whole table; a police district records who added it.
TEST_F(TabelasComRegrasTest, NumeradosSobreATabelaInteira) {
    const int outra = OutraComarca();
    // These rows carry high keys in another district. The new ones must then get 96702 and 96703;
    // numbering within the session district would ignore them. This needs 96701 and 96702 to be
    // the largest keys of their tables.
    ExecutarAdmin(QStringLiteral("insert into tblDistritoPolicial (intDistritoPolicialId,"
                                 " intMunicipioComarcaId, strDistritoPolicial)"
                                 " values (96701, %1, 'DP DE OUTRA COMARCA')")
                      .arg(outra));
    ExecutarAdmin(QStringLiteral("insert into tblConciliador (intConciliadorId,"
                                 " intMunicipioComarcaId, strConciliador)"
                                 " values (96702, %1, 'Conciliador de outra comarca')")
                      .arg(outra));
    {
        auto form = Abrir("TFormDistritoPolicial");
        form->InserirClick();
        Controle<QLineEdit>(*form, "strDistritoPolicial")->setText(QStringLiteral("1º dp"));
        form->SalvarClick();
        // The key looked up is 96701 + 1. The name typed as "1º dp" is stored in capitals, and the
        // last part must be the login of the test user that the form was opened under.
        EXPECT_EQ(Valor(QStringLiteral("select concat_ws('|', intMunicipioComarcaId,"
                                       " strDistritoPolicial, strLogUsuarioInc)"
                                       " from tblDistritoPolicial"
                                       " where intDistritoPolicialId = 96702"))
                      .toString(),
                  QStringLiteral("%1|1º DP|%2")
                      .arg(sessao->ComarcaId)
                      .arg(UsuarioDoPapel(Admin(), QStringLiteral("rolAdministracao")).login));
    }
    {
        auto form = Abrir("TFormConciliador");
        EXPECT_EQ(form->lblLocaliza->text(), QStringLiteral("Informe o nome do conciliador"));
        // Only the session district's conciliators are listed.
        EXPECT_FALSE(form->SqlPrincipal->Locate(QStringLiteral("intConciliadorId"), 96702));
        form->InserirClick();
        auto* nome = Controle<QLineEdit>(*form, "strConciliador");
        auto* municipio = Controle<TwwDBLookupCombo>(*form, "intMunicipioId");
        // The first row is used just below, so an empty lookup list has to stop the test here.
        ASSERT_FALSE(municipio->Linhas().Linhas.isEmpty());
        // Three letters in six characters: a length taken before trimming would let this name
        // through.
        nome->setText(QStringLiteral(" Ana  "));
        // The first column of a lookup row is its key, which is what the combo stores.
        municipio->SetLookupValue(municipio->Linhas().Linhas.front().value(0));
        mensagens.Limpar();
        form->SalvarClick();
        EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Informe o nome do conciliador")});
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblConciliador"
                                        " where intConciliadorId > 96702")),
                  0);
        // Only the name is typed again; the municipality chosen before the refusal must still be
        // there and reach the stored row.
        nome->setText(QStringLiteral("Anita"));
        // The CEP and the fax are typed as digits and kept in their masks.
        QTest::keyClicks(Controle<QLineEdit>(*form, "strCEP"), QStringLiteral("66050123"));
        QTest::keyClicks(Controle<QLineEdit>(*form, "strFax"), QStringLiteral("9132224455"));
        form->SalvarClick();
        // The refused attempt used up no number, so the row is 96703. The digits 66050123 are
        // stored as 66050-123, and 9132224455 as (91)3222-4455.
        EXPECT_EQ(Valor(QStringLiteral("select concat_ws('|', intMunicipioComarcaId,"
                                       " strConciliador, intMunicipioId, strCEP, strFax)"
                                       " from tblConciliador where intConciliadorId = 96703"))
                      .toString(),
                  QStringLiteral("%1|Anita|%2|66050-123|(91)3222-4455")
                      .arg(sessao->ComarcaId)
                      .arg(municipio->LookupValue()));
        // Nothing typed in them stores no value, not the masks' separators.
        form->InserirClick();
        nome->setText(QStringLiteral("Bruno Lima"));
        municipio->SetLookupValue(municipio->Linhas().Linhas.front().value(0));
        form->SalvarClick();
        // Joining a null with || gives null, hence the coalesce on each side. A bare "|" means
        // that both columns are null or empty; a leftover mask character would appear beside it.
        EXPECT_EQ(Valor(QStringLiteral("select coalesce(strCEP, '') || '|' || coalesce(strFax, '')"
                                       " from tblConciliador where intConciliadorId = 96704"))
                      .toString(),
                  QStringLiteral("|"));
    }
}

// A profession without a name is refused and nothing is written.
TEST_F(TabelasComRegrasTest, ProfissaoSemNome) {
    const int antes = Contar(QStringLiteral("select count(*) from tblProfissao"));
    auto form = Abrir("TFormProfissao");
    form->InserirClick();
    // Saved straight after starting the insertion, with the name still empty.
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Você deve informar uma profissão"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProfissao")), antes);
}

// The days of a movement type can be typed only while it has a term, also
// when a row is loaded.
TEST_F(TabelasComRegrasTest, DiasDoTipoDeMovimentacao) {
    // The two rows differ in the flag that rules the days field: 'S' with 15 days and 'N' with
    // none.
    ExecutarAdmin(QStringLiteral(
        "insert into tblTipoMovimentacao (intTipoMovimentacaoId, strTipoMovimentacao, bolPrazo,"
        " intDiasPrazo) values (96704, 'AAA COM PRAZO', 'S', 15),"
        " (96705, 'AAA SEM PRAZO', 'N', null)"));
    auto form = Abrir("TFormTipoMovimentacao");
    auto* prazo = Controle<QCheckBox>(*form, "bolPrazo");
    QWidget* dias = form->Coluna(QStringLiteral("intDiasPrazo"));
    // Moving the cursor loads the row into the controls, and the days field must follow the loaded
    // flag without a click.
    ASSERT_TRUE(form->SqlPrincipal->Locate(QStringLiteral("intTipoMovimentacaoId"), 96704));
    EXPECT_TRUE(prazo->isChecked());
    EXPECT_TRUE(dias->isEnabled());
    ASSERT_TRUE(form->SqlPrincipal->Locate(QStringLiteral("intTipoMovimentacaoId"), 96705));
    EXPECT_FALSE(dias->isEnabled());
    // Ticking the box has to enable the field at once, with nothing saved.
    prazo->setChecked(true);
    EXPECT_TRUE(dias->isEnabled());
}

// The situation after the term offers only the situations not cancelled;
// a save tells that it went through and stands on the saved row; a failed
// one tells it in the form's own words and writes nothing.
TEST_F(TabelasComRegrasTest, SituacaoDaAudiencia) {
    // The trigger makes the database itself reject one chosen name, so the form meets a real
    // failure in the middle of a save. Other rows pass because the function returns new; a before
    // trigger for each row that returned null would silently skip the insert. Situation 96706 is
    // the cancelled one that must not be offered.
    ExecutarAdmin(QStringLiteral(
        "insert into tblAudienciaSituacao (intAudienciaSituacaoId, strAudienciaSituacao,"
        " bolCancelado) values (96706, 'SITUACAO CANCELADA', 'S');"
        "create function fnFalharTeste() returns trigger language plpgsql as $$ begin"
        " if new.strAudienciaSituacao = 'RECUSADA' then raise exception 'recusada'; end if;"
        " return new; end $$;"
        "create trigger falhar_teste before insert on tblAudienciaSituacao for each row"
        " execute function fnFalharTeste()"));
    auto form = Abrir("TFormSituacaoAudiencia");
    auto* apos = Controle<TwwDBLookupCombo>(*form, "intAudienciaSituacaoAposPrazoId");
    QStringList oferecidas;
    // The first column holds the situation's key, so this collects the ids the combo offers.
    for (const QStringList& linha : apos->Linhas().Linhas) oferecidas << linha.value(0);
    EXPECT_EQ(oferecidas.size(),
              Contar(QStringLiteral(
                  "select count(*) from tblAudienciaSituacao where bolCancelado = 'N'")));
    EXPECT_FALSE(oferecidas.contains(QStringLiteral("96706")));

    const QString contagem = QStringLiteral("select count(*) from tblAudienciaSituacao");
    const int antes = Contar(contagem);
    auto* nome = Controle<QLineEdit>(*form, "strAudienciaSituacao");
    form->InserirClick();
    nome->setText(QStringLiteral("RECUSADA"));
    mensagens.Limpar();
    form->SalvarClick();
    // Exactly one message: the database's own text must not come as a second one. The check is
    // fatal because front() needs an entry.
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(mensagens.registros.front().tipo, TipoMensagem::Erro);
    EXPECT_EQ(mensagens.registros.front().texto,
              QStringLiteral("ERRO ao tentar, salvar o registro, repita a operação"));
    EXPECT_EQ(Contar(contagem), antes);

    // A new insertion is started after the failure, and the name is typed again.
    form->InserirClick();
    nome->setText(QStringLiteral("AAA ADIADA POR CHUVA"));
    mensagens.Limpar();
    form->SalvarClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Operação feita com sucesso")});
    // The condition on null also checks that a combo left empty is stored as null and not as some
    // number.
    const int nova =
        Contar(QStringLiteral("select intAudienciaSituacaoId from tblAudienciaSituacao"
                              " where strAudienciaSituacao = 'AAA ADIADA POR CHUVA'"
                              " and intAudienciaSituacaoAposPrazoId is null"));
    EXPECT_GT(nova, 0);
    // The key shown is compared with the one the database holds, so the form must stand on the new
    // row and not on the one it was on before.
    EXPECT_EQ(form->Chave->text(), QString::number(nova));
}

// The municipalities are only browsed: every row with its state, main
// municipality and entrância; nothing is added, changed or deleted. The main
// municipality's list opens only on a state, with that state's
// municipalities; the next row offers them all again. The name search stands
// on the municipality whose name begins with what was typed.
TEST_F(TabelasComRegrasTest, MunicipiosSoLeitura) {
    // A row with no state is needed twice: for the refusal to open the list, and as the last row
    // of the form.
    ExecutarAdmin(
        QStringLiteral("insert into tblMunicipio (intMunicipioId, strMunicipio)"
                       " values (96790, 'AAA MUNICIPIO SEM UF')"));
    // Counted after the insert above, so it includes that row.
    const int municipios = Contar(QStringLiteral("select count(*) from tblMunicipio"));
    auto form = Abrir("TFormMunicipio");
    EXPECT_EQ(form->SqlPrincipal->RecordCount(), municipios);
    EXPECT_TRUE(form->Inserir->isHidden());
    EXPECT_TRUE(form->Salvar->isHidden());
    EXPECT_TRUE(form->Apagar->isHidden());
    auto* nome = Controle<QLineEdit>(*form, "strMunicipio");
    EXPECT_TRUE(nome->isReadOnly());
    ASSERT_FALSE(nome->text().isEmpty());
    // The handlers are called directly because their buttons are hidden. They must do nothing and
    // also say nothing: the empty message list is what the popup check further down starts from.
    form->InserirClick();
    form->ApagarClick();
    form->SalvarClick();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblMunicipio")), municipios);
    EXPECT_TRUE(mensagens.Textos().isEmpty());

    auto* principal = Controle<TwwDBLookupCombo>(*form, "intMunicipioPrincipalId");
    ASSERT_TRUE(form->SqlPrincipal->Locate(QStringLiteral("intMunicipioId"), 96790));
    // Without a state the combo answers with the message and leaves its list closed.
    principal->showPopup();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Selecione primeiro a UF do município.")});
    EXPECT_FALSE(principal->view()->isVisible());

    // This row must have a state; the assertion on uf checks that before the value goes into the
    // query below.
    ASSERT_TRUE(form->SqlPrincipal->Locate(QStringLiteral("intMunicipioId"), 2120));
    const QString uf = Controle<TwwDBLookupCombo>(*form, "intUFId")->LookupValue();
    ASSERT_FALSE(uf.isEmpty());
    // Opening the list is what narrows it to the state. It is closed again at once, and the
    // narrowed rows stay until the cursor moves.
    principal->showPopup();
    principal->hidePopup();
    EXPECT_EQ(
        principal->Linhas().Linhas.size(),
        Contar(QStringLiteral("select count(*) from tblMunicipio where intUFId = %1").arg(uf)));
    // Shows that the list was really narrowed: if every municipality were in this state, the
    // equality above would hold without a filter.
    EXPECT_LT(principal->Linhas().Linhas.size(), municipios);
    // Narrowing the list must not lose the name shown for the stored main municipality.
    EXPECT_EQ(principal->DisplayValue(), QStringLiteral("Porto das Garças"));
    // The last row is the one without a state.
    form->ButtonUltimoClick();
    EXPECT_EQ(form->Chave->text(), QStringLiteral("96790"));
    EXPECT_EQ(principal->Linhas().Linhas.size(), municipios);

    // The handler is set before the click because the dialog is modal and LocalizarClick does not
    // return until it closes. The text is typed in small letters and has to find "Porto das
    // Garças", so case does not count.
    AoAbrirModal<TFormLocalizar>([](TFormLocalizar* dialogo) {
        dialogo->Texto->setText(QStringLiteral("porto das"));
        dialogo->SpeedButton1->click();
    });
    form->LocalizarClick();
    EXPECT_EQ(nome->text(), QStringLiteral("Porto das Garças"));
}

}  // namespace

namespace {

// Gathers the printed texts of one element, page after page. Lists of two elements can be matched
// by position only if both print on every line. An element that was never printed gives an empty
// list.
QStringList Impressos(const relatorio::Documento& documento, const QString& elemento) {
    QStringList lidos;
    for (int p = 0; p < documento.NumeroPaginas(); ++p)
        for (const auto& item : documento.ItensDoElemento(p, elemento)) lidos << item.texto;
    return lidos;
}

// The bailiffs per office: only the session district's links, never those of
// an office numbered 0 or below, grouped by office with each link's period.
TEST_F(TabelasComRegrasTest, OficiaisPorCartorioDaComarcaDaSessao) {
    // The report is built directly, not through Abrir, so the test logs on by itself under this
    // role, and does so before reading the district.
    EntrarComoPapel(QStringLiteral("rolDistribuicao"));
    const int comarca = sessao->ComarcaId;
    const int outra = OutraComarca();
    // Must be above 0, since the report leaves out the offices numbered 0 or below.
    const int cartorio = Contar(QStringLiteral("select min(intCartorioId) from tblCartorio"
                                               " where intCartorioId > 0"
                                               " and intMunicipioComarcaId = %1")
                                    .arg(comarca));
    ASSERT_GT(cartorio, 0);
    // Three links, of which one may be printed. 96711 is in the right district but at office 0;
    // 96712 is at the same office number but in the other district, so matching offices by number
    // alone would let it in. The offices may exist already, hence the on conflict clauses.
    ExecutarAdmin(
        QStringLiteral(
            "insert into tblCartorio (intCartorioId, intMunicipioComarcaId, strCartorio)"
            " values (0, %1, 'SEM CARTORIO') on conflict do nothing;"
            "insert into tblCartorio (intCartorioId, intMunicipioComarcaId, strCartorio)"
            " values (%3, %2, 'CARTORIO DE OUTRA') on conflict do nothing;"
            "insert into tblOficialJustica (intOficialJusticaId, strOficialJustica) values"
            " (96710, 'OFICIAL DA COMARCA'), (96711, 'OFICIAL SEM CARTORIO'),"
            " (96712, 'OFICIAL DE OUTRA');"
            "insert into tblCartorioOficialJustica (intOficialJusticaId, intCartorioId,"
            " intMunicipioComarcaId, dtaInicio, dtaTermino) values"
            " (96710, %3, %1, '2026-02-01', '2026-03-31'), (96711, 0, %1, '2026-02-01', null),"
            " (96712, %3, %2, '2026-02-01', null)")
            .arg(comarca)
            .arg(outra)
            .arg(cartorio));
    TFormRelatorioCartorioOficialJustica relatorio;
    // Builds the document without opening a window; the district comes from the session.
    const relatorio::Documento doc = relatorio.Gerar();
    EXPECT_EQ(Impressos(doc, QStringLiteral("Titulo")).value(0),
              QStringLiteral("Relatório de Cartório e Oficial de Justiça"));
    const QStringList oficiais = Impressos(doc, QStringLiteral("strOficialJustica"));
    // The bailiff is printed as name and id. The position found here is used to read the same line
    // in the start column.
    const qsizetype linha = oficiais.indexOf(QStringLiteral("OFICIAL DA COMARCA (96710)"));
    ASSERT_GE(linha, 0) << oficiais.join(u',').toStdString();
    // The start column can be read by position because these links have a start. The end column
    // has gaps where a link is open, so below it is only searched for the date.
    EXPECT_EQ(Impressos(doc, QStringLiteral("dtaInicio")).value(linha),
              QStringLiteral("01/02/2026"));
    // An open link prints no end.
    EXPECT_TRUE(
        Impressos(doc, QStringLiteral("dtaTermino")).contains(QStringLiteral("31/03/2026")));
    // Compared by the beginning, as the printed text goes on with the id.
    for (const QString& oficial : oficiais) {
        EXPECT_FALSE(oficial.startsWith(QStringLiteral("OFICIAL SEM CARTORIO")));
        EXPECT_FALSE(oficial.startsWith(QStringLiteral("OFICIAL DE OUTRA")));
    }
    // The total covers the links that were there before the test too, so one missing or printed
    // twice is noticed.
    EXPECT_EQ(oficiais.size(),
              Contar(QStringLiteral("select count(*) from tblCartorioOficialJustica"
                                    " where intCartorioId > 0 and intMunicipioComarcaId = %1")
                         .arg(comarca)));
    // An office with no printed link must not leave an empty group heading behind.
    const QStringList grupos = Impressos(doc, QStringLiteral("strCartorio"));
    EXPECT_FALSE(grupos.contains(QStringLiteral("SEM CARTORIO")));
    // The column headings are searched in the whole document, and a missing one is named in the
    // failure.
    for (const char* titulo : {"Oficial de Justiça", "Data Início", "Data Término"})
        EXPECT_FALSE(doc.Procurar(QString::fromUtf8(titulo)).isEmpty()) << titulo;
}

}  // namespace
