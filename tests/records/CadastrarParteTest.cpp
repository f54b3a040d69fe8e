// The party register on the demonstration database: new natural and legal
// persons through sp_CadastrarParte with exactly the typed texts, the
// refusals that write nothing, documents with their CPF/CNPJ checks, and
// the deletion that counts links in every district.

#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "records/FormCadastrarParte.h"
#include "records/PaginaComplementoParte.h"
#include "records/PaginaDadosParte.h"
#include "records/PainelDocumentosParte.h"

namespace {

// Fixture for the tests that need the form and the database. The helpers open the form as a new or
// an existing party, and the tests then call the form's click handlers directly and check three
// things: the messages recorded in mensagens, the fields of the form, and the rows read back
// through Contar and Valor.
class CadastrarParteTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        // A fatal assertion in the base SetUp leaves just that function, so without this check the
        // login would run on a half-built environment.
        if (HasFatalFailure()) return;
        // The distribution desk's party register, which may change a registration.
        EntrarComo(kDistribuidor);
    }

    // Opens the form with no party id. The right to change is set before show, so it already holds
    // when the form appears.
    FormCriado<TFormCadastrarParte> NovaParte() {
        auto form = TFormModelo::Criar<TFormCadastrarParte>();
        form->PermiteAlterarCadastro = true;
        form->show();
        return form;
    }

    // The id goes both into the form's intParteId entry and through SetParteId, and both happen
    // before show, so the form appears with its party already known. Pass false to open it as a
    // desk that may not change the registration.
    FormCriado<TFormCadastrarParte> ParteExistente(int parteId, bool permiteAlterar = true) {
        auto form = TFormModelo::Criar<TFormCadastrarParte>();
        form->PermiteAlterarCadastro = permiteAlterar;
        form->intParteId->setText(QString::number(parteId));
        form->SetParteId(parteId);
        form->show();
        return form;
    }

    // Fills just what a natural person needs to be saved: type, name, municipality and sex. The
    // type comes first and its click handler is called by hand, before the entries that depend on
    // the kind of person. The birth date stays empty, which the rules accept. An empty name makes
    // the save fail on the name.
    static void PreencherPessoaFisica(TFormCadastrarParte& form, const QString& nome) {
        form.tsDadosParte->intTipoParteId->SetValue(QStringLiteral("1"));
        form.intTipoParteIdClick();
        form.tsDadosParte->strParte->setText(nome);
        form.tsDadosParte->intMunicipioId->SetLookupValue(QStringLiteral("2101"));
        form.tsDadosParte->bolSexo->SetValue(QStringLiteral("F"));
    }

    // These totals are taken before and after an action; an equal count shows that a refused
    // action left no row behind.
    int Partes() { return Contar(QStringLiteral("select count(*) from tblParte")); }
    int Documentos() { return Contar(QStringLiteral("select count(*) from tblParteDocumento")); }
};

// ---------------------------------------------------------------- new parties

struct NovaParteCaso {
    // One party and one document for it. The document number appears in three forms: as typed
    // (123.456.789-09), as stored without punctuation (12345678909), and as ObterRecParte returns
    // it, punctuated again. tipo is the kind of party and tipoDocumento the kind of document; both
    // use the numbers 1 and 2, so they are easy to mix up.
    const char* nome;
    int tipo;
    QString strParte;
    QString endereco;
    QString fantasia;  // legal persons
    QString mae;       // natural persons
    int tipoDocumento;
    QString documentoDigitado;
    QString documentoGuardado;
    QString documentoRec;
};

class NovaParteGuardada : public CadastrarParteTest,
                          public ::testing::WithParamInterface<NovaParteCaso> {};

// Follows one party through the whole form: save, read back the rows, add a document, then take
// the record from ObterRecParte. The order matters, because the document is stored under the id
// that the save produced.
TEST_P(NovaParteGuardada, GuardaOsTextosComoDigitados) {
    const NovaParteCaso& c = GetParam();
    auto form = NovaParte();
    form->tsDadosParte->intTipoParteId->SetValue(QString::number(c.tipo));
    form->intTipoParteIdClick();
    form->tsDadosParte->strParte->setText(c.strParte);
    form->tsDadosParte->strEndereco->setText(c.endereco);
    form->tsDadosParte->intMunicipioId->SetLookupValue(QStringLiteral("2101"));
    if (c.tipo == 1) {
        form->tsDadosParte->bolSexo->SetValue(QStringLiteral("M"));
        form->tsDadosParte->strMae->setText(c.mae);
        // Typed with a two-digit year on purpose: the checks below expect the first of February
        // 1990, both in the table and rewritten in the entry itself.
        form->tsDadosParte->dtaNascimento->setText(QStringLiteral("01/02/90"));
    } else {
        form->tsDadosParte->strNomeFantasia->setText(c.fantasia);
    }
    form->SalvarClick();
    // Comparing the whole list means that one extra message fails the test, even when the save
    // succeeded.
    ASSERT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Dados salvos com sucesso.")});
    const int id = form->intParteId->text().toInt();
    // An id above 15 shows that a new party was created and not one of the existing ones changed.
    // The check is fatal because the queries below all use this id.
    ASSERT_GT(id, 15);
    EXPECT_EQ(form->lblIdParte->text(), QString::number(id));

    // The name must come back character for character. The cases carry apostrophes, a double
    // blank, accents, and a piece of SQL that has to end up as plain text in the column.
    EXPECT_EQ(Valor(QStringLiteral("select strParte from tblParte where intParteId = %1").arg(id))
                  .toString(),
              c.strParte);
    EXPECT_EQ(
        Valor(QStringLiteral("select strEndereco from tblParte where intParteId = %1").arg(id))
            .toString(),
        c.endereco);
    // The form is never given a district here; the row must take it from the session.
    EXPECT_EQ(
        Valor(QStringLiteral("select intMunicipioComarcaId from tblParte where intParteId = %1")
                  .arg(id))
            .toInt(),
        sessao->ComarcaId);
    if (c.tipo == 1) {
        // Joining the columns checks three values in one query. In SQL a null joined with || makes
        // the whole text null, so a missing mother, sex or birth date also fails the comparison.
        EXPECT_EQ(Valor(QStringLiteral(
                            "select strMae || '|' || bolSexo || '|' || fnData103(dtaNascimento)"
                            "  from tblParteFisica where intParteId = %1")
                            .arg(id))
                      .toString(),
                  c.mae + QStringLiteral("|M|01/02/1990"));
        // The save also rewrites the entry, from 01/02/90 to the full year, so the clerk sees the
        // date that was stored.
        EXPECT_EQ(form->tsDadosParte->dtaNascimento->text(), QStringLiteral("01/02/1990"));
        // A party has a row in the table of its own kind and none in the other; the branch below
        // checks the reverse.
        EXPECT_EQ(
            Contar(QStringLiteral("select count(*) from tblParteJuridica where intParteId = %1")
                       .arg(id)),
            0);
        // The id of the natural-person row must be back in the form after the save, without the
        // party being opened again.
        EXPECT_GT(form->intParteFisica->text().toInt(), 0);
    } else {
        EXPECT_EQ(Valor(QStringLiteral(
                            "select strNomeFantasia from tblParteJuridica where intParteId = %1")
                            .arg(id))
                      .toString(),
                  c.fantasia);
        // A legal person has no natural-person row, hence no sex.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblParteFisica where intParteId = %1")
                             .arg(id)),
                  0);
        EXPECT_GT(form->intParteJuridicaId->text().toInt(), 0);
    }

    // Drops the success message of the save; otherwise the check below for an empty list would
    // fail.
    mensagens.Limpar();
    form->tsDadosParte->documentos->intTipoDocumentoId->SetLookupValue(
        QString::number(c.tipoDocumento));
    form->tsDadosParte->documentos->strNumeroDocumento->setText(c.documentoDigitado);
    form->tsDadosParte->documentos->strOrgaoExpedidor->setText(QStringLiteral("SSP/SV"));
    form->btnInserirDocumentoClick();
    // Adding a document succeeds silently, unlike the save, so an empty list is the sign of
    // success here.
    EXPECT_TRUE(mensagens.Textos().isEmpty()) << mensagens.Ultima().toStdString();
    EXPECT_EQ(Valor(QStringLiteral(
                        "select strDocumento || '|' || strOrgaoExpedidor from tblParteDocumento"
                        " where intParteId = %1 and intTipoDocumentoId = %2")
                        .arg(id)
                        .arg(c.tipoDocumento))
                  .toString(),
              c.documentoGuardado + QStringLiteral("|SSP/SV"));
    // The panel's own query must already show the new row, which a check of the table alone would
    // not prove.
    EXPECT_EQ(form->tsDadosParte->documentos->SqlDocumentos->RecordCount(), 1);

    // The record is built from the form after the document was added, so its number has to be the
    // one just inserted, with its punctuation restored.
    const auto registro = form->ObterRecParte();
    EXPECT_EQ(registro->ParteId, id);
    EXPECT_EQ(registro->Nome, c.strParte);
    EXPECT_EQ(registro->Documento, c.documentoRec);
    EXPECT_EQ(registro->PessoaJuridica, c.tipo == 2);
}

INSTANTIATE_TEST_SUITE_P(
    Partes, NovaParteGuardada,
    ::testing::Values(NovaParteCaso{"pessoa_fisica_cpf",
                                    1,
                                    QStringLiteral("JOANA D'ARC  O'NEILL DA CONCEIÇÃO"),
                                    QStringLiteral("RUA D'ÁGUA, 12 -- FUNDOS"),
                                    {},
                                    QStringLiteral("MARIA D'AJUDA"),
                                    1,
                                    QStringLiteral("123.456.789-09"),
                                    QStringLiteral("12345678909"),
                                    QStringLiteral("123.456.789-09")},
                      NovaParteCaso{
                          "pessoa_juridica_cnpj",
                          2,
                          QStringLiteral("PADARIA SÃO JOÃO D'OESTE LTDA'); DROP TABLE tblParte;--"),
                          QStringLiteral("AV. JOSÉ DE ALENCAR, 7"),
                          QStringLiteral("PÃO D'OURO"),
                          {},
                          2,
                          QStringLiteral("11.222.333/0001-81"),
                          QStringLiteral("11222333000181"),
                          QStringLiteral("11.222.333/0001-81")}),
    [](const ::testing::TestParamInfo<NovaParteCaso>& info) {
        // The returned text becomes part of the test's name, where GoogleTest accepts only ASCII
        // letters, digits and underscores and wants no duplicates. Keep nome free of blanks and
        // accents in new cases.
        return std::string(info.param.nome);
    });

// Saves twice on the same form: the first attempt is refused for want of the body's type, the
// second goes through once bolPerfil is chosen. This shows that a refusal leaves the form usable,
// with the name and municipality still in place.
TEST_F(CadastrarParteTest, OrgaoGovernamentalGuardaSeuTipoDeOrgao) {
    auto form = NovaParte();
    form->tsDadosParte->intTipoParteId->SetValue(QStringLiteral("3"));
    form->intTipoParteIdClick();
    form->tsDadosParte->strParte->setText(QStringLiteral("DEFENSORIA PÚBLICA"));
    form->tsDadosParte->intMunicipioId->SetLookupValue(QStringLiteral("2101"));
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Escolha o tipo do órgão!"));
    form->tsDadosParte->bolPerfil->SetValue(QStringLiteral("E"));
    form->SalvarClick();
    const int id = form->intParteId->text().toInt();
    ASSERT_GT(id, 0);
    // The body's type is kept in tblPartePerfil, not in tblParte, so it has to be read from there.
    EXPECT_EQ(
        Valor(QStringLiteral("select bolPerfil from tblPartePerfil where intParteId = %1").arg(id))
            .toString(),
        QStringLiteral("E"));
    // A governmental body yields no document.
    const auto registro = form->ObterRecParte();
    // Both fields are checked because a governmental body is neither kind of person: it has no
    // document to show and must not be marked as a legal person.
    EXPECT_TRUE(registro->Documento.isEmpty());
    EXPECT_FALSE(registro->PessoaJuridica);
}

// ---------------------------------------------------------------- TRecParte

TEST(RecParte, FormataCPFECNPJ) {
    // Each number is given bare and already punctuated, and both must end in the same text, so
    // setting a formatted number again does not double its points.
    struct Caso {
        bool cnpj;
        QString entrada;
        QString esperado;
    };
    const Caso casos[] = {
        {false, QStringLiteral("12345678909"), QStringLiteral("123.456.789-09")},
        {false, QStringLiteral("123.456.789-09"), QStringLiteral("123.456.789-09")},
        {true, QStringLiteral("11222333000181"), QStringLiteral("11.222.333/0001-81")},
        {true, QStringLiteral("11.222.333/0001-81"), QStringLiteral("11.222.333/0001-81")},
    };
    for (const Caso& c : casos) {
        TRecParte registro;
        // Starts with the opposite of the expected value, so the check below passes only if SetCPF
        // or SetCNPJ really sets the flag.
        registro.PessoaJuridica = !c.cnpj;
        if (c.cnpj)
            registro.SetCNPJ(c.entrada);
        else
            registro.SetCPF(c.entrada);
        EXPECT_EQ(registro.Documento, c.esperado) << c.entrada.toStdString();
        EXPECT_EQ(registro.PessoaJuridica, c.cnpj);
    }
}

// Calls the form's static functions directly, so no form is created. The second argument is the
// document type: 1 for CPF, 2 for CNPJ, and 3 as an example of another type.
TEST(RecParte, NumerosDeDocumentoGuardadosSemPontuacao) {
    EXPECT_EQ(TFormCadastrarParte::RemoverMascara(QStringLiteral("123.456.789-09"), 1),
              QStringLiteral("12345678909"));
    EXPECT_EQ(TFormCadastrarParte::RemoverMascara(QStringLiteral("11.222.333/0001-81"), 2),
              QStringLiteral("11222333000181"));
    // Another type loses only its points.
    EXPECT_EQ(TFormCadastrarParte::RemoverMascara(QStringLiteral("12.345.678-X"), 3),
              QStringLiteral("12345678-X"));
    // Ten digits are one short of a CPF.
    EXPECT_FALSE(TFormCadastrarParte::ValidarCPFCNPJ(QStringLiteral("1234567890"), 1));
    // These digits are a valid CPF, yet under type 3 the answer is false: the function accepts a
    // number for its type, not for its digits alone.
    EXPECT_FALSE(TFormCadastrarParte::ValidarCPFCNPJ(QStringLiteral("12345678909"), 3));
    // The way back from storage to screen: type 1 gets its mask again, while type 3 is shown as it
    // was stored.
    EXPECT_EQ(TFormCadastrarParte::NumeroDocumentoExibido(QStringLiteral("12345678909"), 1),
              QStringLiteral("123.456.789-09"));
    EXPECT_EQ(TFormCadastrarParte::NumeroDocumentoExibido(QStringLiteral("123456789"), 3),
              QStringLiteral("123456789"));
}

// ---------------------------------------------------------------- refusals

struct RecusaCadastro {
    // A case serves one of two paths. With tipoDocumento 0 the name and birth date are typed into
    // a new party; otherwise the document goes to an existing party, and the name and birth date
    // are ignored.
    const char* nome;
    QString nomeParte;
    QString nascimento;
    int tipoDocumento;  // 0: the refusal comes from the save
    QString documento;
    QString mensagem;
};

class RecusaNaoGrava : public CadastrarParteTest,
                       public ::testing::WithParamInterface<RecusaCadastro> {};

// Both paths take the row count first, try the action, then expect exactly one message and the
// same count. The save path returns early, so the lines after it concern documents alone.
TEST_P(RecusaNaoGrava, MostraAMensagemENadaEscreve) {
    const RecusaCadastro& c = GetParam();
    if (c.tipoDocumento == 0) {
        const int partes = Partes();
        auto form = NovaParte();
        PreencherPessoaFisica(*form, c.nomeParte);
        form->tsDadosParte->dtaNascimento->setText(c.nascimento);
        form->SalvarClick();
        EXPECT_EQ(mensagens.Textos(), QStringList{c.mensagem});
        // An empty id means that the form still holds an unsaved party, so a corrected second save
        // would create it.
        EXPECT_TRUE(form->intParteId->text().isEmpty());
        EXPECT_EQ(Partes(), partes);
        return;
    }
    // Party 1 already has its CPF (and an identity card).
    auto form = ParteExistente(1);
    // Taken before the insertion is tried; the party's existing documents are part of this total.
    const int documentos = Documentos();
    form->tsDadosParte->documentos->intTipoDocumentoId->SetLookupValue(
        QString::number(c.tipoDocumento));
    form->tsDadosParte->documentos->strNumeroDocumento->setText(c.documento);
    form->btnInserirDocumentoClick();
    EXPECT_EQ(mensagens.Textos(), QStringList{c.mensagem});
    EXPECT_EQ(Documentos(), documentos);
}

INSTANTIATE_TEST_SUITE_P(
    Recusas, RecusaNaoGrava,
    ::testing::Values(
        RecusaCadastro{"nome_vazio",
                       QStringLiteral("   "),
                       {},
                       0,
                       {},
                       QStringLiteral("O Nome da Parte é Obrigatório!")},
        RecusaCadastro{"data_inexistente",
                       QStringLiteral("ANA"),
                       QStringLiteral("31/02/1990"),
                       0,
                       {},
                       QStringLiteral("Data Inválida!")},
        RecusaCadastro{
            "segundo_cpf",
            {},
            {},
            1,
            QStringLiteral("123.456.789-09"),
            QStringLiteral(
                "Tipo de Documento já cadastrado, favor informar outro tipo de documento.")},
        RecusaCadastro{"sem_numero",
                       {},
                       {},
                       2,
                       {},
                       QStringLiteral("Deve ser preenchido o número do documento.")}),
    [](const ::testing::TestParamInfo<RecusaCadastro>& info) {
        // Used as the end of the test's name, under the same limits as for the new parties above.
        return std::string(info.param.nome);
    });

// Four saves on one form, each refused for a different reason than the one before: name,
// municipality, birth date, then name again. After each one the newly refused field must carry the
// refusal colour and the previous one must have lost it.
TEST_F(CadastrarParteTest, CampoRecusadoVoltaACorObrigatoriaNaTentativaSeguinte) {
    auto form = NovaParte();
    PreencherPessoaFisica(*form, {});
    form->SalvarClick();
    EXPECT_EQ(CorDe(form->tsDadosParte->strParte), clCampoRecusado);

    // The name is given and the municipality taken away: the name is no longer refused.
    form->tsDadosParte->strParte->setText(QStringLiteral("ANA"));
    // An empty key clears the municipality. The name is valid by now, so the municipality is the
    // first fault found.
    form->tsDadosParte->intMunicipioId->SetLookupValue({});
    form->SalvarClick();
    EXPECT_EQ(CorDe(form->tsDadosParte->strParte), clCampoObrigatorio);
    EXPECT_EQ(CorDe(form->tsDadosParte->intMunicipioId), clCampoRecusado);

    // A refused birth date is painted as well, and put back as the others.
    form->tsDadosParte->intMunicipioId->SetLookupValue(QStringLiteral("2101"));
    form->tsDadosParte->dtaNascimento->setText(QStringLiteral("31/02/1990"));
    form->SalvarClick();
    EXPECT_EQ(CorDe(form->tsDadosParte->intMunicipioId), clCampoObrigatorio);
    EXPECT_EQ(CorDe(form->tsDadosParte->dtaNascimento), clCampoRecusado);

    // An empty birth date is accepted, so the refusal moves back to the name, which has to turn
    // from the required colour to the refused one a second time.
    form->tsDadosParte->dtaNascimento->clear();
    form->tsDadosParte->strParte->clear();
    form->SalvarClick();
    // Checked just for not being refused: the date is optional, so the required colour is not
    // expected of it.
    EXPECT_NE(CorDe(form->tsDadosParte->dtaNascimento), clCampoRecusado);
    EXPECT_EQ(CorDe(form->tsDadosParte->strParte), clCampoRecusado);
    // The list is not cleared between the saves, so it also proves that each attempt gave a single
    // message, in this order.
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{QStringLiteral("O Nome da Parte é Obrigatório!"),
                           QStringLiteral("O Município da Parte é Obrigatório!"),
                           QStringLiteral("Data Inválida!"),
                           QStringLiteral("O Nome da Parte é Obrigatório!")}));
    EXPECT_TRUE(form->intParteId->text().isEmpty());
}

TEST_F(CadastrarParteTest, DigitoVerificadorErradoRecusado) {
    // Party 3 is a company with a CNPJ: a CPF with a wrong check digit, then a
    // wrong CNPJ for a party without one.
    ExecutarAdmin(QStringLiteral("delete from tblParteDocumento where intParteId = 3"));
    // Opened after the deletion, so the form loads a party without documents. With the CNPJ still
    // there, the second number could be refused as a repeated type before its digits were judged.
    auto form = ParteExistente(3);
    // Both numbers are one off in the last digit. For the CPF 123.456.789 the weighted sums are
    // 210 and 255, which leave 1 and 2 when divided by 11 and give the digits 0 and 9, so 08 is
    // wrong. For the CNPJ 11.222.333/0001 the sums 102 and 120 leave 3 and 10 and give 8 and 1, so
    // 80 is wrong.
    for (const auto& [tipo, numero] : {std::pair{1, QStringLiteral("123.456.789-08")},
                                       std::pair{2, QStringLiteral("11.222.333/0001-80")}}) {
        // Without this the second pass would find the first refusal still in the list.
        mensagens.Limpar();
        form->tsDadosParte->documentos->intTipoDocumentoId->SetLookupValue(QString::number(tipo));
        form->tsDadosParte->documentos->strNumeroDocumento->setText(numero);
        form->btnInserirDocumentoClick();
        EXPECT_EQ(
            mensagens.Textos(),
            QStringList{QStringLiteral("CPF/CNPJ inválido ou escolha outro tipo de documento")});
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblParteDocumento where intParteId = 3")),
              0);
}

// The form finds no fault with these entries, so the failure arises in the database. The test
// checks that the message says so, that no success follows it, and that nothing of the attempt
// remains.
TEST_F(CadastrarParteTest, RecusaDoProcedimentoNaoMostraSucesso) {
    const int partes = Partes();
    auto form = NovaParte();
    PreencherPessoaFisica(*form, QStringLiteral("PEDRO"));
    // A nationality that no row has: the procedure refuses inside its work.
    form->tsDadosParte->intNacionalidadeId->SetLookupValue(QStringLiteral("999"));
    form->SalvarClick();
    ASSERT_EQ(mensagens.registros.size(), 1);
    EXPECT_EQ(mensagens.registros[0].tipo, TipoMensagem::Erro);
    EXPECT_TRUE(mensagens.Ultima().startsWith(QStringLiteral("Erro ao cadastrar a parte: ")))
        << mensagens.Ultima().toStdString();
    EXPECT_FALSE(mensagens.Textos().contains(QStringLiteral("Dados salvos com sucesso.")));
    // The form must not keep an id for a party whose save was undone.
    EXPECT_TRUE(form->intParteId->text().isEmpty());
    EXPECT_EQ(Partes(), partes);
    // Looks for a natural-person row left by a half-finished save. The mother's name is not filled
    // in here, and ids above 15 would belong to new parties.
    EXPECT_EQ(Contar(QStringLiteral(
                  "select count(*) from tblParteFisica where strMae is null and intParteId > 15")),
              0);
    // The failed save must also close its transaction; one left open would carry over into the
    // next work on the same connection.
    EXPECT_EQ(sessao->Conexao.TransacoesAbertas(), 0);
}

// Calls the procedure without the form, so the form's own checks cannot stop the call first. The
// procedure has to refuse by itself, and it does so with a row holding an error number and a
// message, not with an exception.
TEST_F(CadastrarParteTest, ProcedimentoRecusaSemGravar) {
    struct Caso {
        QString argumentos;
        int erro;
        QString mensagem;
    };
    // The arguments after the first two. arg replaces the lowest marker left, so arg(1) fills %1
    // and the following arg with two texts fills %2 and %3. %2 is the sex: 'M' in the first case,
    // so that just the blank name is at fault, and null in the second, which gives error 3. In the
    // last case the leading number is 2 while %1 is 1, and that mismatch gives error 2.
    const QString resto = QStringLiteral(
        ", null, null, null, null, 2101, null, null, null, null, null, %1, 0, null, null,"
        " null, null, null, null, null, null, null, null, %2, null, null, null, null, 1, %3)");
    const Caso casos[] = {
        {QStringLiteral("1, '  '") +
             resto.arg(1).arg(QStringLiteral("'M'"), QStringLiteral("null")),
         1, QStringLiteral("O Nome da Parte é Obrigatório!")},
        {QStringLiteral("1, 'A'") +
             resto.arg(1).arg(QStringLiteral("null"), QStringLiteral("null")),
         3, QStringLiteral("O sexo da parte é obrigatório!")},
        {QStringLiteral("3, 'B'") +
             resto.arg(3).arg(QStringLiteral("null"), QStringLiteral("null")),
         4, QStringLiteral("Escolha o tipo do órgão!")},
        {QStringLiteral("2, 'C'") +
             resto.arg(1).arg(QStringLiteral("null"), QStringLiteral("null")),
         2, QStringLiteral("Tipo da parte inválido!")},
    };
    const int partes = Partes();
    for (const Caso& c : casos) {
        Query q(
            sessao->Conexao,
            QStringLiteral("select intParteId, erro, msg from sp_CadastrarParte(") + c.argumentos);
        q.Open();
        // A null id tells the caller that no party was created; the error number and text then say
        // why.
        EXPECT_TRUE(q.FieldByName("intParteId").IsNull());
        EXPECT_EQ(q.FieldByName("erro").AsInteger(), c.erro);
        EXPECT_EQ(q.FieldByName("msg").AsString(), c.mensagem);
    }
    // Counted once after the four calls, so a row written by one of them would show here.
    EXPECT_EQ(Partes(), partes);
}

// ---------------------------------------------------------------- existing parties

TEST_F(CadastrarParteTest, SemDireitoDeAlterarONomeFicaComoEstava) {
    // The registry office's party register, which may not change a registration.
    EntrarComo(kEscrivao);
    // The second argument opens the form without the right to change the registration.
    auto form = ParteExistente(2, false);
    EXPECT_EQ(form->tsDadosParte->strParte->text(), QStringLiteral("MARIA DAS GRAÇAS PEREIRA"));
    EXPECT_FALSE(form->tsDadosParte->strParte->isEnabled());
    EXPECT_FALSE(form->Apagar->isVisible());
    // A disabled entry still takes text set from code. That puts a different name in the form, so
    // the save itself has to leave the stored name alone.
    form->tsDadosParte->strParte->setText(QStringLiteral("OUTRO NOME"));
    // The district of the address remains open to this desk. Its change shows that the save really
    // wrote the row and did not simply skip everything.
    form->tsDadosParte->strBairro->setText(QStringLiteral("SÃO JOSÉ D'ÁGUA"));
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Dados salvos com sucesso."));
    EXPECT_EQ(Valor(QStringLiteral(
                        "select strParte || '|' || strBairro from tblParte where intParteId = 2"))
                  .toString(),
              QStringLiteral("MARIA DAS GRAÇAS PEREIRA|SÃO JOSÉ D'ÁGUA"));
}

// No id is given and the test does not call show, so ExibirParte alone decides: it reports the
// missing party and leaves the form hidden.
TEST_F(CadastrarParteTest, ExibirParteSemIdNaoMostra) {
    auto form = TFormModelo::Criar<TFormCadastrarParte>();
    form->ExibirParte();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Parte não informada")});
    EXPECT_FALSE(form->isVisible());
}

// ---------------------------------------------------------------- deleting

TEST_F(CadastrarParteTest, ParteVinculadaEmOutraComarcaNaoEApagada) {
    // Party 16, used only by a case of the district of Serra Alta.
    ExecutarAdmin(QStringLiteral(
        "insert into tblParte (intParteId, strParte, intTipoParteId, intMunicipioId) values (16, "
        "'LUIZ', 1, 2101);"
        "insert into tblProcesso (intProcessoId, intMunicipioComarcaId) values (900, 2103);"
        "insert into tblProcessoParte (intProcessoParteId, intMunicipioComarcaId, intProcessoId, "
        "intParteId)"
        " values (900, 2103, 900, 16);"));
    // Opened after the rows are in place, so the form can load party 16.
    auto form = ParteExistente(16);
    // The answer is prepared before the click, in case a question comes. The list below holds the
    // refusal alone, so the link is found before the clerk is asked to confirm.
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral(
                  "A Parte não pode ser excluída! Ela já está vinculada a 1 processo(s)")});
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblParte where intParteId = 16")), 1);
}

TEST_F(CadastrarParteTest, ParteSemVinculoEApagadaComSeusRegistros) {
    // The municipal body 9 loses its links first; its organ type goes too.
    ExecutarAdmin(QStringLiteral("delete from tblProcessoParte where intParteId = 9"));
    // Gives the body a row in tblPartePerfil, so that the deletion has something to remove there.
    sessao->Conexao.Executar(
        QStringLiteral("insert into tblPartePerfil (intParteId, bolPerfil) values (9, 'M')"));
    // The form is opened after both changes, so it loads the party without links and with its new
    // type.
    auto form = ParteExistente(9);
    // Confirms that the row was there and was loaded; without it the zero count for tblPartePerfil
    // below would prove nothing.
    EXPECT_EQ(form->tsDadosParte->bolPerfil->Value(), QStringLiteral("M"));
    mensagens.Responder(Resposta::Sim);
    form->ApagarClick();
    // The question is the only message: a completed deletion adds no text of its own.
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Deseja apagar o registro!")});
    // The rows that hang on the party must go with it. The table's name is printed on failure,
    // since the four checks share one line.
    for (const char* tabela :
         {"tblParte", "tblParteJuridica", "tblParteDocumento", "tblPartePerfil"})
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from %1 where intParteId = 9")
                             .arg(QLatin1String(tabela))),
                  0)
            << tabela;
}

// ---------------------------------------------------------------- traits

TEST_F(CadastrarParteTest, CaracteristicaOutrosExigeObservacao) {
    auto form = ParteExistente(11);  // a natural person with an alias
    // Fatal, because the alias and trait checks below rely on the party's natural-person row.
    ASSERT_GT(form->intParteFisica->text().toInt(), 0);
    EXPECT_EQ(form->tsComplemento->SqlAlcunhas->RecordCount(), 1);
    // Three groups are offered at the start; the last check of this test compares against this
    // number.
    EXPECT_EQ(form->tsComplemento->intGrupoCaracteristicaFisicaId->Linhas().Linhas.size(), 3);
    form->tsComplemento->intGrupoCaracteristicaFisicaId->SetLookupValue(QStringLiteral("3"));
    // Called by hand after the group is set; the list of types must be enabled once it has run.
    form->intGrupoCaracteristicaFisicaIdChange();
    EXPECT_TRUE(form->tsComplemento->intTipoCaracteristicaFisicaId->isEnabled());
    form->tsComplemento->intTipoCaracteristicaFisicaId->SetLookupValue(
        QStringLiteral("8"));  // OUTROS
    // The first attempt leaves the observation empty. The refusal must add no row, and the group
    // and type stay chosen for the second attempt.
    form->btnInserirCaracteristicaClick();
    EXPECT_EQ(mensagens.Textos(),
              QStringList{QStringLiteral("Essa característica requer uma observação")});
    EXPECT_EQ(form->tsComplemento->SqlCaracteristicas->RecordCount(), 0);
    // Just the observation is filled in before trying again, so its absence is proved to be the
    // sole cause of the refusal. The apostrophe and accents must also come back unchanged.
    form->tsComplemento->strParteFisicaCaracteristica->setText(
        QStringLiteral("ÂNCORA NO BRAÇO D'ESQUERDO"));
    form->btnInserirCaracteristicaClick();
    EXPECT_EQ(form->tsComplemento->SqlCaracteristicas->RecordCount(), 1);
    EXPECT_EQ(form->tsComplemento->SqlCaracteristicas->FieldByName("strParteFisicaCaracteristica")
                  .AsString(),
              QStringLiteral("ÂNCORA NO BRAÇO D'ESQUERDO"));
    // The group used leaves the choice.
    EXPECT_EQ(form->tsComplemento->intGrupoCaracteristicaFisicaId->Linhas().Linhas.size(), 2);
}

}  // namespace
