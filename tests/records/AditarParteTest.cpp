// Amending the parties of demonstration case 123: a new link, the
// re-activation of an excluded link on its own row, a witness turned into a
// party, and the refusals and failures that write nothing.

#include <gtest/gtest.h>

#include <QRadioButton>

#include "framework/AmbienteFormularios.h"
#include "records/FormAditarParteProcesso.h"

namespace {

class AditarParteTest : public AmbienteFormularios {
  protected:
    // Prepares the data before the clerk logs in. The return after the base call is needed because
    // a fatal gtest failure inside AmbienteFormularios::SetUp() ends only that function, and the
    // lines below would otherwise run without its environment.
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        // The 123 here is the key of the status history row, not a case number; the first test, by
        // contrast, filters its update by intProcessoId.
        ExecutarAdmin(QStringLiteral(
            "update tblProcessoStatusHistorico set intProcessoStatusId = 1"
            " where intProcessoStatusHistoricoId = 123 and intMunicipioComarcaId = 2101"));
        EntrarComo(kEscrivao);
    }

    // Loads the case before show(), so a case the form refuses has already been judged when the
    // window is asked to appear. The form is returned in either situation, and the caller can
    // still read its state after a refusal.
    FormCriado<TFormAditarParteProcesso> Abrir(int processo) {
        auto form = TFormModelo::Criar<TFormAditarParteProcesso>();
        form->AbrirProcesso(processo);
        form->show();
        return form;
    }

    // Links of case 123 as "id:party:excluded:amendment:exclusion", by id.
    QString Vinculos() {
        // The justifications need coalesce because in SQL a null joined with || makes the whole
        // text null, and string_agg skips nulls: a link without a justification would vanish from
        // the list. Party 6's excluded link reads "24:6:S:-:Ilegitimidade passiva reconhecida",
        // the dash standing for the null amendment text. Ordering by key keeps the comparison
        // stable.
        return Valor(
                   QStringLiteral(
                       "select string_agg(intProcessoParteId || ':' || intParteId || ':' || bolParteExcluida || ':'"
                       " || coalesce(strJustificativaAditamento, '-') || ':' || coalesce(strJustificativaExclusao, '-'),"
                       " ',' order by intProcessoParteId)"
                       "  from tblProcessoParte where intProcessoId = 123 and intMunicipioComarcaId = 2101"))
            .toString();
    }
};

TEST_F(AditarParteTest, ProcessoQueNaoTramitaFechaOFormulario) {
    // A suspended case does not move.
    ExecutarAdmin(
        QStringLiteral("update tblProcessoStatusHistorico set intProcessoStatusId = 3"
                       " where intProcessoId = 124 and intMunicipioComarcaId = 2101"));
    auto form = Abrir(124);
    EXPECT_TRUE(form->StatusInvalido);
    // Comparing the whole list, not just the last text, also fails the test if the form tells the
    // refusal twice or adds another message.
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Status do processo inválido para esta operação.")});
    // Abrir() has already called show(), so the refused form must end up hidden in spite of that
    // call.
    EXPECT_FALSE(form->isVisible());
}

// One attempt at amending case 123: what is searched and filled in, then the message and the links
// expected afterwards. In vinculos the mark {nova} stands for a key known only when the test runs.
struct CasoAditamento {
    const char* nome;
    bool juridica;
    QString busca;
    int participacao;
    QString justificativa;
    QString mensagem;  // the last message
    QString vinculos;  // afterwards; empty: as before
};

class Aditamento : public AditarParteTest, public ::testing::WithParamInterface<CasoAditamento> {};

// Follows the clerk's path: choose the kind of person, search, fill in the participation and the
// justification, save. The links and the next key are read before saving, since a successful save
// changes both.
TEST_P(Aditamento, GravaOuRecusa) {
    const CasoAditamento& c = GetParam();
    auto form = Abrir(123);
    const QString antes = Vinculos();
    // The new link takes the next key of the district's party links, which
    // other demonstration cases move.
    const QString proxima = QString::number(
        Contar(QStringLiteral("select max(intProcessoParteId) + 1 from tblProcessoParte")));
    (c.juridica ? form->rbParteJuridica : form->rbParteFisica)->setChecked(true);
    form->edtNome->setText(c.busca);
    // The search depends on the radio button set above, so the kind of person has to be chosen
    // first.
    form->Pesquisar();
    form->intTipoParticipacaoId->SetLookupValue(QString::number(c.participacao));
    form->strJustificativaAditamento->setPlainText(c.justificativa);
    // The answer is queued before the click because SalvarClick() runs to its end before
    // returning, leaving no later moment to reply.
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), c.mensagem);
    // The replacement works on a copy because QString::replace changes its object and c is const.
    // If the highest link key was 30, {nova} becomes 31 and the last link expected is
    // "31:7:N:Litisconsórcio:-". Texts without the mark pass through unchanged.
    EXPECT_EQ(Vinculos(), c.vinculos.isEmpty()
                              ? antes
                              : QString(c.vinculos).replace(QStringLiteral("{nova}"), proxima));
    // Holds for refusals as well as successes: no path through SalvarClick() may leave a
    // transaction open.
    EXPECT_EQ(sessao->Conexao.TransacoesAbertas(), 0);
}

// The first two rows write and the other three must leave the links alone. Re-activation turns
// link 24 from S to N and adds no link; its justification holds an apostrophe, which must reach
// the table intact. The second row expects link 24 still excluded, so each case has to start from
// the demonstration data and not from the result of the one before. A justification of two spaces
// counts as blank, and participation 0 is refused.
INSTANTIATE_TEST_SUITE_P(
    Aditamentos, Aditamento,
    ::testing::Values(
        // Party 6 was excluded: its own row (24) comes back, keeping the old justification.
        CasoAditamento{
            "reativa_excluida", false, QStringLiteral("SEBASTIÃO"), 2,
            QStringLiteral("Citação d'ofício"), QStringLiteral("Parte Aditada!"),
            QStringLiteral(
                "1:1:N:-:-,2:2:N:-:-,24:6:N:Citação d'ofício:Ilegitimidade passiva reconhecida")},
        CasoAditamento{
            "nova_juridica", true, QStringLiteral("BANCO SERRA"), 4,
            QStringLiteral("Litisconsórcio"), QStringLiteral("Parte Aditada!"),
            QStringLiteral("1:1:N:-:-,2:2:N:-:-,24:6:S:-:Ilegitimidade passiva reconhecida,"
                           "{nova}:7:N:Litisconsórcio:-")},
        CasoAditamento{"ja_vinculada",
                       false,
                       QStringLiteral("JOSÉ APARECIDO"),
                       1,
                       QStringLiteral("Motivo"),
                       QStringLiteral("Esta parte ja esta vinculada ao processo!"),
                       {}},
        CasoAditamento{"sem_justificativa",
                       false,
                       QStringLiteral("CARLOS EDUARDO"),
                       2,
                       QStringLiteral("  "),
                       QStringLiteral("É Necessário Preencher a Justificativa."),
                       {}},
        CasoAditamento{"sem_participacao",
                       false,
                       QStringLiteral("CARLOS EDUARDO"),
                       0,
                       QStringLiteral("Motivo"),
                       QStringLiteral("Tipo de Participação inválido!"),
                       {}}),
    [](const ::testing::TestParamInfo<CasoAditamento>& info) {
        // gtest appends this to the test's name, so nome must be unique within the list and keep
        // to plain letters, digits and underscores.
        return std::string(info.param.nome);
    });

// Party 16 gets no row in tblParteDocumento, and the search must then leave it out although the
// name matches. Saving after the empty search has to be refused for want of a selection.
TEST_F(AditarParteTest, ParteSemDocumentoNaoEEncontrada) {
    ExecutarAdmin(
        QStringLiteral("insert into tblParte (intParteId, strParte, intTipoParteId, intMunicipioId)"
                       " values (16, 'LUCAS SEM DOCUMENTO', 1, 2101)"));
    auto form = Abrir(123);
    form->edtNome->setText(QStringLiteral("LUCAS SEM"));
    form->Pesquisar();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Nenhum registro Encontrado!")});
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Nenhuma parte selecionada!"));
}

// ---------------------------------------------------------------- witnesses

// Witness 901 has three documents, two of them of one type; witness 902 has
// none and is never offered.
class AditarTestemunhaTest : public AditarParteTest {
  protected:
    // Adds the two witnesses on top of the parent's data and login. Witness 901 has null fax and
    // birth date, to show that nulls are carried as nulls, and two documents of type 3, rows 7001
    // and 7003, to show which one is picked.
    void SetUp() override {
        AditarParteTest::SetUp();
        // The return in the parent's SetUp() leaves only that function, so the check is repeated
        // before the session is used.
        if (HasFatalFailure()) return;
        // Registered as the clerk's witness register screen registers them.
        sessao->Conexao.Executar(QStringLiteral(
            "insert into tblTestemunha (intTestemunhaId, strTestemunha, strEndereco, strComplemento,"
            "   strBairro, strCEP, intMunicipioId, strFoneResidencial, strFoneComercial, strCelular,"
            "   strFax, strEmail, strPai, strMae, dtaNascimento, intEstadoCivilId, intProfissaoId,"
            "   strLocalTrabalho, bolSexo, intMunicipioNaturalidadeId, strResponsavel) values"
            " (901, 'ROSÁLIA TESTEMUNHA', 'Rua das Flores, 10', 'Casa 2', 'Centro', '78000-000', 2101,"
            // The office number is longer than a party's used to hold.
            "  '6533221100', '(65) 3322-1101 ramal 2040', '65999887766', null, 'rosalia@dominio.com.br',"
            "  'JOÃO PAI', 'MARIA MÃE', null, 2, 3, 'Escola Estadual', 'F', 2101, 'TUTORA'),"
            " (902, 'ROSÁLIA SEM DOCUMENTO', null, null, null, null, null, null, null, null, null,"
            "  null, null, null, '1970-05-04', null, null, null, 'F', null, null);"
            "insert into tblTestemunhaDocumento (intTestemunhaDocumentoId, intTestemunhaId,"
            "   intTipoDocumentoId, strNumeroDocumento, strOrgaoExpedidor, dtaEmissaoDocumento) values"
            " (7001, 901, 3, '1234567', 'SSP/MT', '2001-02-03'),"
            " (7002, 901, 1, '52998224725', null, null),"
            " (7003, 901, 3, '7654321', 'SSP/GO', null)"));
    }

    // Rows of every table an amendment writes, as counts.
    QString Contagens() {
        // Whole tables are counted, not just the rows of case 123, so a stray row left anywhere
        // shows up. The order of the six counts is the order of the increments in the success
        // test; change both together.
        return Valor(QStringLiteral("select (select count(*) from tblParte) || '/' ||"
                                    " (select count(*) from tblParteFisica) || '/' ||"
                                    " (select count(*) from tblParteDocumento) || '/' ||"
                                    " (select count(*) from tblProcessoParte) || '/' ||"
                                    " (select count(*) from tblTestemunha) || '/' ||"
                                    " (select count(*) from tblTestemunhaDocumento)"))
            .toString();
    }

    // Searches "ROSÁLIA" and picks the witness's row, as a clerk would.
    void EscolherTestemunha(TFormAditarParteProcesso& form) {
        // Leaves the form ready for SalvarClick(). Locate() matters for its effect as well as its
        // result: it makes the witness's row the current one. A failed ASSERT_TRUE ends only this
        // helper, so the caller goes on and fails later, on the message it expects.
        form.edtNome->setText(QStringLiteral("ROSÁLIA"));
        form.Pesquisar();
        ASSERT_TRUE(form.SqlPesquisa->Locate(QStringLiteral("Tipo"), QStringLiteral("Testemunha")));
        form.intTipoParticipacaoId->SetLookupValue(QStringLiteral("2"));
        form.strJustificativaAditamento->setPlainText(QStringLiteral("Testemunha passa a ré"));
    }

    // The search result as "Codigo:Nome:Documento:Tipo" lines, in its order.
    static QStringList Linhas(TFormAditarParteProcesso& form) {
        QStringList linhas;
        // The walk moves the form's own result set and leaves it past the last row. A test that
        // saves afterwards has to position it again first.
        for (form.SqlPesquisa->First(); !form.SqlPesquisa->Eof(); form.SqlPesquisa->Next())
            linhas << QStringList{form.SqlPesquisa->FieldByName("Codigo").AsString(),
                                  form.SqlPesquisa->FieldByName("Nome").AsString(),
                                  form.SqlPesquisa->FieldByName("Documento").AsString(),
                                  form.SqlPesquisa->FieldByName("Tipo").AsString()}
                          .join(u':');
        return linhas;
    }
};

TEST_F(AditarTestemunhaTest, PesquisaListaSoTestemunhasComDocumento) {
    auto form = Abrir(123);
    form->edtNome->setText(QStringLiteral("ROSÁLIA"));
    form->Pesquisar();
    // Witness 901 appears once despite its three documents, and 902, whose name also matches, is
    // absent. The number shown is that of row 7003, whereas the amendment carries the card of row
    // 7001.
    EXPECT_EQ(Linhas(*form),
              QStringList{QStringLiteral("901:ROSÁLIA TESTEMUNHA:Registro Geral (Carteira de "
                                         "Identidade)-7654321:Testemunha")});
    EXPECT_TRUE(mensagens.Textos().isEmpty());

    // The legal-person search never offers a witness.
    form->rbParteJuridica->setChecked(true);
    form->Pesquisar();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Nenhum registro Encontrado!")});
}

// Amends case 123 with the witness, then checks each table written: the party, its person row, its
// documents and the link, and last the counts and a new search.
TEST_F(AditarTestemunhaTest, TestemunhaViraParteComDocumentosEVinculo) {
    auto form = Abrir(123);
    const QString antes = Contagens();
    EscolherTestemunha(*form);
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    // Fatal on purpose: the queries below read rows that exist only if the save succeeded.
    ASSERT_EQ(mensagens.Ultima(), QStringLiteral("Parte Aditada!"));
    EXPECT_EQ(sessao->Conexao.TransacoesAbertas(), 0);

    // max() gives null when no party has this name, and the assertion after it stops the test
    // before such a result is used as a key. Taking the highest key picks the newest party of that
    // name.
    const int parte =
        Contar(QStringLiteral("select max(intParteId) from tblParte where strParte = 'ROSÁLIA "
                              "TESTEMUNHA'"));
    ASSERT_GT(parte, 0);
    const QString id = QString::number(parte);
    // concat_ws drops null arguments together with their separator, so a lost field shortens the
    // text and fails the comparison. The fax is expected to be null, hence its coalesce to a dash.
    EXPECT_EQ(
        Valor(QStringLiteral(
                  "select concat_ws('|', intTipoParteId, strEndereco, strComplemento, strBairro,"
                  " strCEP, intMunicipioId, strFoneResidencial, strFoneComercial, strCelular,"
                  " coalesce(strFax, '-'), strEmail, intMunicipioComarcaId)"
                  "  from tblParte where intParteId = ") +
              id)
            .toString(),
        QStringLiteral("1|Rua das Flores, 10|Casa 2|Centro|78000-000|2101|6533221100|"
                       "(65) 3322-1101 ramal 2040|65999887766|-|rosalia@dominio.com.br|2101"));
    // No birth date stays none.
    EXPECT_EQ(Valor(QStringLiteral(
                        "select concat_ws('|', strPai, strMae, strResponsavel,"
                        " coalesce(dtaNascimento::text, '-'), intEstadoCivilId, intProfissaoId,"
                        " strLocalTrabalho, bolSexo, intMunicipioNaturalidadeId,"
                        " intMunicipioComarcaId)"
                        "  from tblParteFisica where intParteId = ") +
                    id)
                  .toString(),
              QStringLiteral("JOÃO PAI|MARIA MÃE|TUTORA|-|2|3|Escola Estadual|F|2101|2101"));
    // Of the two identity cards the first registered is carried; issuing
    // body and date come along.
    EXPECT_EQ(
        Valor(QStringLiteral(
                  "select string_agg(concat_ws(':', intTipoDocumentoId, strDocumento,"
                  " coalesce(strOrgaoExpedidor, '-'), coalesce(dtaEmissaoDocumento::date::text, "
                  "'-')), ',' order by intTipoDocumentoId)"
                  "  from tblParteDocumento where intParteId = ") +
              id)
            .toString(),
        QStringLiteral("1:52998224725:-:-,3:1234567:SSP/MT:2001-02-03"));
    // The aggregate has no order because exactly one link is expected; a second one would add a
    // comma and fail the comparison.
    EXPECT_EQ(Valor(QStringLiteral(
                        "select string_agg(concat_ws(':', intTipoParticipacaoId, bolParteExcluida,"
                        " bolSobrestamento, strJustificativaAditamento), ',')"
                        "  from tblProcessoParte where intProcessoId = 123"
                        "   and intMunicipioComarcaId = 2101 and intParteId = ") +
                    id)
                  .toString(),
              QStringLiteral("2:N:N:Testemunha passa a ré"));
    // One party, its person row, two documents and one link more; the witness
    // and its documents stay.
    const QStringList a = antes.split(u'/'), d = Contagens().split(u'/');
    // Increments in the order of Contagens(): party, person, party documents, links, witnesses,
    // witness documents. Counts of 10/8/12/20/2/3 must become 11/9/14/21/2/3. Two documents are
    // added, not three, because only one of the two of type 3 is carried.
    const int mais[] = {1, 1, 2, 1, 0, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(d[i].toInt(), a[i].toInt() + mais[i]) << i;

    // The same name now finds both the new party and the witness.
    form->edtNome->setText(QStringLiteral("ROSÁLIA TESTEMUNHA"));
    form->Pesquisar();
    // The new party shows 1234567, the only identity card it received, while the witness still
    // shows 7654321. The parentheses round the list keep the macro from splitting its arguments at
    // the comma inside the braces.
    EXPECT_EQ(Linhas(*form),
              (QStringList{id + QStringLiteral(":ROSÁLIA TESTEMUNHA:Registro Geral (Carteira de "
                                               "Identidade)-1234567:Parte Fisica"),
                           QStringLiteral("901:ROSÁLIA TESTEMUNHA:Registro Geral (Carteira de "
                                          "Identidade)-7654321:Testemunha")}));
}

struct CasoFalhaTestemunha {
    const char* nome;
    QString falha;  // run after the search, before saving
};

class FalhaTestemunha : public AditarTestemunhaTest,
                        public ::testing::WithParamInterface<CasoFalhaTestemunha> {};

// Saves a witness under a fault introduced after the search, when the form already holds the
// chosen row. In all three cases the clerk must see the same general message, not the database's
// own text, and no partial record may remain.
TEST_P(FalhaTestemunha, NaoDeixaNada) {
    auto form = Abrir(123);
    EscolherTestemunha(*form);
    ExecutarAdmin(GetParam().falha);
    // Counted after the fault is in place: deleting witness 901 itself lowers a count, which would
    // otherwise look like a change made by the save.
    const QString antes = Contagens();
    mensagens.Responder(Resposta::Sim);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Não foi possível inserir a testemunha como parte!"));
    // Equal counts show that whatever was inserted before the fault struck has been rolled back,
    // the party's own row included.
    EXPECT_EQ(Contagens(), antes);
    EXPECT_EQ(sessao->Conexao.TransacoesAbertas(), 0);
}

// The first case removes the source row; the other two make PostgreSQL raise an error on inserting
// a document or the link, so the save breaks at different steps. Both triggers use a plain "create
// function fnFalhar", which fails if the function exists, so no case may inherit the schema
// changes of another.
INSTANTIATE_TEST_SUITE_P(
    Falhas, FalhaTestemunha,
    ::testing::Values(
        // Deleted by another workstation between the search and the saving.
        CasoFalhaTestemunha{
            "testemunha_apagada",
            QStringLiteral("delete from tblTestemunha where intTestemunhaId = 901")},
        CasoFalhaTestemunha{
            "nos_documentos",
            QStringLiteral("create function fnFalhar() returns trigger language plpgsql as $$"
                           " begin raise exception 'documento recusado'; end $$;"
                           "create trigger trgFalhar before insert on tblParteDocumento"
                           " for each row execute function fnFalhar();")},
        CasoFalhaTestemunha{
            "no_vinculo",
            QStringLiteral("create function fnFalhar() returns trigger language plpgsql as $$"
                           " begin raise exception 'vínculo recusado'; end $$;"
                           "create trigger trgFalhar before insert on tblProcessoParte"
                           " for each row execute function fnFalhar();")}),
    [](const ::testing::TestParamInfo<CasoFalhaTestemunha>& info) {
        return std::string(info.param.nome);
    });

}  // namespace
